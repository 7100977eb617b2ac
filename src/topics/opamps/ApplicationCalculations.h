// The arithmetic of the op-amp application, summing and converter pages, free of widgets.
#pragma once

#include <QString>
#include <array>

namespace topics::opamps {

// ---- The application circuits ----

// The output state of the comparators: 0 high, -1 low.
inline constexpr int kOutputHigh = 0;
inline constexpr int kOutputLow = -1;

// The relaxation oscillator: R1 to 12 V, R2 and R3 to 0 V and R5 from the output, all 100k, hold the (+) input
// at 6 V while the output is high (12 V) and at 3 V while it is low (0 V). C1 charges through R4 from 3 V towards
// 12 V until 6 V, for R4 C1 ln((12 - 3) / (12 - 6)) = R4 C1 ln 1.5, then discharges from 6 V towards 0 V until
// 3 V, for R4 C1 ln(6 / 3) = R4 C1 ln 2: the output is high for ln 1.5 / ln 3, 36.9 % of each period.
inline constexpr double kRelaxationUpper = 6, kRelaxationLower = 3, kRelaxationSupply = 12;
struct RelaxationTiming {
    double high = 0, low = 0, period = 0, duty = 0;  // seconds, and the high part of the period
};
RelaxationTiming relaxationTiming(double timeConstant);

// The Schmitt trigger: R1, R2 and the feedback resistor R3, all 10k on 12 V, hold the non-inverting input at 8 V
// while the output is high (R1 and R3 in parallel above R2) and at 4 V while it is low. The output goes low when
// the inverting input rises above the 8 V, high again when it falls to the 4 V or below, and keeps its state in
// between.
inline constexpr double kSchmittUpper = 8;
inline constexpr double kSchmittLower = 4;
int schmittState(double wiperVoltage, int remembered);
// The non-inverting input the output state holds: 8 V while high, 4 V while low.
double schmittReference(int state);

// The loaded comparator: a wiper at half the supply or above sinks current into the low output. The conducting
// diode's 0.6 V takes the R3-R4 junction to 0.6 V above the low output (or below the high one), so the diode
// carries R3's current less R4's when sinking, R4's less R3's when sourcing: (12 - 0.6) / 1k - 0.6 / 1k.
inline constexpr double kLoadResistor = 1000, kDiodeDrop = 0.6;
struct OutputCurrent {
    int state = kOutputHigh;
    QString output;  // "0V" or "12V"
    bool sinking = false;
    double current = 0, junction = 0;
};
OutputCurrent outputCurrent(double wiperVoltage);

// The light-dependent divider: the LDR used in the sum (1k lit, 10M dark), the inverting input's voltage, the colours and texts.
struct LightComparator {
    double ldr = 0, voltage = 0;
    int colour = 15;
    QString trigger, output;
    int outputColour = 1;
};
inline constexpr double kLitLdr = 1000;
inline constexpr double kDarkLdr = 10000000;
LightComparator lightComparator(bool lit);

// One step of the timer's charge or discharge animation (0 to kTimerSteps - 1): the step value, the capacitor
// voltage, the lamp's fill, whether the comparator's output switches at this step (the capacitor crosses the
// threshold on the inverting input) and the output it then shows, and the curve point in picture units (before the
// offset and scale are applied).
inline constexpr int kTimerSteps = 161;
inline constexpr double kTimerThreshold = 3.15;
struct TimerStep {
    double d = 0, voltage = 0;
    int lampColour = 15;
    bool outputSwitches = false;
    QString output;
    double x = 0, y = 0;
};
TimerStep timerStep(int step, bool discharging);
// The height of the graph's dotted threshold line, in picture units.
double timerThresholdLevel();

// ---- Summing, difference and integrating amplifiers ----

// The difference amplifier: D = Rf / R × (Va - Vb); the output is -D, shown as |D| with "-" when Va > Vb.
struct DifferenceStage {
    double d = 0;
    bool negative = false;
};
DifferenceStage differenceStage(double r, double rf, double va, double vb);

// The summing amplifier: gain Rf / R, the three input currents and their sum, W = (V1 + V2 + V3) × Rf / R.
// While the output is within the rails the summing point is a virtual earth and each current is V / R. An output
// held at a rail leaves the point free: it rises to the voltage node at which the input currents and the current
// through Rf to the rail balance, and each current is (V - node) / R.
struct SummingStage {
    double gain = 0, i1 = 0, i2 = 0, i3 = 0, sum = 0, w = 0, node = 0;
    bool saturated = false;
};
SummingStage summingStage(double r, double rf, double v1, double v2, double v3);

// The integrator: the input made negative, t = R1 × C1, the output -Vin × t / (R1 × C1) after t and its slope
// per millisecond.
struct IntegratorStage {
    double vin = 0, t = 0, vout = 0, slope = 0;
};
IntegratorStage integratorStage(double vin, double r1, double c1);

// ---- The converters ----

// The binary-weighted converter: the eight bits of D (MSB first), the sum of the switched-in conductances in
// 1/kOhm (the open-circuit value when none is in), their parallel resistance and the output voltage of the
// inverting summing amplifier, -Rf / Rin x 5 V (0 V when no input resistor is switched in).
inline constexpr double kDacBaseResistance = 10000;
inline constexpr double kDacFeedbackResistance = 5000;
inline constexpr double kDacSupply = 5;
inline constexpr double kOpenConductance = 1e-7;
struct WeightedDac {
    QString bits;
    std::array<double, 8> resistors{};  // R × 1 to R × 128, MSB first
    double conductance = 0, rin = 0, vout = 0;
    bool open = false;
};
WeightedDac weightedDac(int data);

// The R-2R ladder converter: the data text (eight digits, MSB first), the switch text (1 where a switch goes to
// earth), the data value and the magnitude of the inverted output D / 256 × VREF: each stage of the ladder halves
// the current, so the MSB alone gives half of VREF and full scale is 255/256 of it.
struct LadderDac {
    QString data, switches;
    int value = 0;
    double vout = 0;
};
LadderDac ladderDac(int dataInput, double reference);

}  // namespace topics::opamps
