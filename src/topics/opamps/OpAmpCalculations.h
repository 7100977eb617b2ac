// The arithmetic of the op-amp pages, free of widgets: gains, outputs, wave scales and the graph's geometry.
#pragma once

#include <QString>

namespace topics::opamps {

// Every value starts at 0 and stays 0 when its step fails (a zero divisor, a logarithm out of its domain).

// An inverting stage: gain Rf / Rin, output magnitude gain × Vin (drawn as -M), both waves on one scale of
// 60 units for the two amplitudes together.
struct InvertingStage {
    double gain = 0, magnitude = 0, scale = 0, inputAmplitude = 0, outputAmplitude = 0;
};
InvertingStage invertingStage(double rin, double rf, double vin);

// A non-inverting stage: gain Rf / R1 + 1, output gain × Vin, the same 60-unit common scale.
struct NonInvertingStage {
    double gain = 0, output = 0, scale = 0, inputAmplitude = 0, outputAmplitude = 0;
};
NonInvertingStage nonInvertingStage(double r1, double rf, double vin);

// The comparator between the ±6 V rails: the output rail's text and the diode pair's state.
struct ComparatorState {
    QString output;
    int diodeState;
};
ComparatorState comparatorState(double wiperVoltage);

// The transistor input pair as drawn: a 12 V supply, R1 = 4.7k in T2's collector, 470R in each emitter and a
// 1k tail R4, each base-emitter junction 0.6 V. At equal inputs (their mean) each transistor carries half the tail
// current, IE; each emitter adds its own re = 25 mV / IE to its 470R, so while both conduct the output at T2's
// collector is its equal-input level plus R1 / 2(470R + re) times V1 - V2. A larger difference cuts T2 off (the
// output stands at the supply) or T1 off (T2 takes all of R4's current); T2's collector cannot fall below its
// emitter, so it saturates there.
struct InputDifference {
    enum State { BothConduct, T2CutOff, T1CutOff, PairOff };
    double difference = 0, commonMode = 0;
    // At equal inputs: each emitter's current (0 or less: the pair does not conduct), re, the gain, the output.
    double emitterCurrent = 0, re = 0, gain = 0, quiescent = 0;
    // The output while both conduct (the linear value), T2's current alone when T1 is cut off, and the output.
    double linear = 0, t2Current = 0, output = 0;
    State state = PairOff;
    bool saturated = false;
};
inline constexpr double kPairSupply = 12, kPairCollector = 4700, kPairEmitter = 470, kPairTail = 1000;
inline constexpr double kPairVbe = 0.6, kPairThermal = 0.025, kPairSaturation = 0.2;
InputDifference inputDifference(double v1, double v2);

// An op-amp's output cannot pass its supply rails: run from +/-12 V, an ideal output beyond a rail stands at that
// rail (saturated). The page shows the ideal value as worked, then the output the rail allows.
inline constexpr double kSupplyRail = 12;
struct RailedOutput {
    double ideal = 0, output = 0, rail = kSupplyRail;
    bool saturated = false;
};
// A page that names another supply passes its rail.
RailedOutput railed(double ideal, double rail = kSupplyRail);
// The worked line's ending for a saturated output: "beyond the -12V rail: the output saturates at -12V".
QString saturationText(const RailedOutput& r);

// The integrator: the time constant R × C and the output reached after t.
struct IntegratorRamp {
    double timeConstant = 0, output = 0;
};
IntegratorRamp integratorRamp(double vin, double r, double c, double t);

// The four-resistor differential amplifier: gain R2 / R1 and R2 / R1 × (Vin B - Vin A).
struct DifferentialStage {
    double gain = 0, output = 0;
};
DifferentialStage differentialStage(double vinA, double vinB, double r1, double r2);

// The long-tailed pair: the gain as shown (two decimals) and used, the output (inverted on the (-) input, held
// within the rails) and the waves' common scale of 80 units for the input counted twice and the output, the input
// wave never taller than a third of those 80 units.
struct LongTailedPair {
    QString gainText;
    double gain = 0, output = 0, scale = 0, inputAmplitude = 0, outputAmplitude = 0;
    // The joined emitters move with the mean of the two bases: half the signal on one base, the other held at 0.
    double emitterAmplitude = 0;
    RailedOutput railed;
};
LongTailedPair longTailedPair(double vin, double av, bool inverting);

// Feedback of F percent of the output: the original output, the waves' base, the new gain and output, the
// feedback (that share of the new output) and the effective input (newGainValid false, and the four left at 0,
// when the new gain is a division by zero) and the wave scale.
// Positive feedback with a loop gain Av × ß of 1 or more has no closed-loop gain: the fed-back signal alone
// sustains the output, which runs to a rail or oscillates, so runaway is set and the new gain is not valid.
struct FeedbackStage {
    double original = 0, base = 0, feedback = 0, effective = 0, newGain = 0, newOutput = 0, scale = 0, loop = 0;
    bool newGainValid = false, runaway = false;
};
FeedbackStage feedbackStage(double vin, double av, double percent, bool positive);

// The virtual earth: Iin = Vin / Rin in single precision and the voltage left at the (-) input.
struct VirtualEarth {
    double current = 0, earth = 0;
};
VirtualEarth virtualEarth(double vin, double rin);

// The gain-frequency graph: the gain plotted (at most 10^6), the closed-loop line's height above the frequency
// axis and its length to where it meets the open-loop line. R1 is never larger than R2 here.
struct GainFrequency {
    double plottedGain = 0, height = 0, length = 0;
};
GainFrequency gainFrequency(double r1, double r2);
// R1 as the gain page uses it: never larger than R2.
double limitedInputResistor(double r1, double r2);
// A decade of the graph's axes: 10, 100, 1k, ..., 10M.
QString DecadeText(double value);

// The common mode rejection: Acm = Vo / Vcm, Aol / Acm and 20 log10 of it in decibels.
struct CommonModeRejection {
    double commonGain = 0, ratio = 0, decibels = 0;
};
CommonModeRejection commonModeRejection(double vo, double vcm, double openLoopGain);

}  // namespace topics::opamps
