// The arithmetic of the AC power and thyristor pages, in single precision as the pages show it. Every figure that
// cannot be worked out (a zero divisor, the logarithm of a ratio that is not positive) stays 0.
#pragma once

namespace topics::power {

// Degrees to radians as the pages convert them.
inline constexpr float kRadiansPerDegree = 0.017453292f;

// A number written with two decimals and read back, as the decibel pages round.
float roundedToTwoPlaces(float value);

// Gain or loss of an amplifier in decibels, rounded to two places: 10 log(out / in).
float amplifierGain(float powerIn, float powerOut);

// The power ratio as a number, its logarithm and its decibels: the exact ratio and the three shown figures,
// each rounded to two places (the logarithm and decibels from the exact ratio).
struct DecibelLevels {
    float ratio = 0;
    float shownRatio = 0;
    float logarithm = 0;
    float decibels = 0;
};
DecibelLevels decibelLevels(float powerIn, float powerOut);

// A series circuit of a resistor and a reactance fed with a current: the component voltages, the phase angle in
// degrees, the supply voltage and the true, apparent and reactive power.
struct SeriesPower {
    float resistorVoltage = 0;
    float reactance = 0;
    float reactiveVoltage = 0;
    float angle = 0;
    float supplyVoltage = 0;
    float truePower = 0;
    float apparentPower = 0;
    float reactivePower = 0;
};
// The capacitor's angle is negative and unrounded; the inductor's is positive and rounded to a whole degree.
SeriesPower rcSeriesPower(float current, float resistance, float capacitance, float frequency);
SeriesPower rlSeriesPower(float current, float resistance, float inductance, float frequency);

// A capacitor across a voltage, or an inductor carrying a current: voltage, reactance, current, reactive power.
struct ReactivePower {
    float voltage = 0;
    float reactance = 0;
    float current = 0;
    float power = 0;
};
ReactivePower capacitiveReactivePower(float voltage, float capacitance, float frequency);
ReactivePower inductiveReactivePower(float current, float inductance, float frequency);

// A parallel RL load with a compensating capacitor across it.
struct PowerFactorCorrection {
    float inductiveReactance = 0;
    float capacitiveReactance = 0;
    float resistorCurrent = 0;
    float inductorCurrent = 0;
    float capacitorCurrent = 0;
    float supplyCurrent = 0;
    float phase = 0;  // magnitude of the phase angle in degrees
    bool capacitive = false;  // the capacitor current has reached the inductor current
    float truePower = 0;
    float apparentPower = 0;
    float powerFactor = 0;
    // The angle shown: positive when capacitive, negative (lagging) otherwise.
    float shownAngle() const { return capacitive ? phase : -phase; }
};
PowerFactorCorrection powerFactorCorrection(float voltage, float frequency, float resistance, float inductance,
                                            float capacitance);

// ---- The thyristor pages ----

// One row of the latch table: the switch states, the latch before the page is drawn (-1: any), the latch after
// and whether the output (lamp or LED) is lit.
struct LatchRow {
    bool resetPressed;
    bool triggerPressed;
    int latchBefore;
    bool latchAfter;
    bool lit;
};
// The row for the switch states and the latch as it stands.
const LatchRow& latchRow(bool resetPressed, bool triggerPressed, bool latched);

// The delay of the R-C time-delay switch in seconds.
float timeDelay(float resistance, float capacitance);

// The firing angle of the SCR phase control from the load (0 to 1000 ohms gives 0 to 180 degrees), rounded to a
// whole degree.
int phaseFiringAngle(float loadResistance);

// The triac's R1-C1 network: the time constant, its length on the graphs' time axis, the firing angle with its
// whole-degree form, and the power delivered in per cent.
inline constexpr float kTriacCapacitance = 0.00001f;
struct TriacFiring {
    float timeConstant = 0;
    float halfLength = 0;
    float angle = 0;
    int wholeAngle = 0;
    float power = 0;
};
TriacFiring triacFiring(float timingResistance);

}  // namespace topics::power
