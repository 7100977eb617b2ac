// The arithmetic of the op-amp pages, free of widgets: gains, outputs, wave scales and the graph's geometry.
#pragma once

#include <QString>

namespace topics::opamps {

// Every value starts at 0 and stays 0 when its step fails (a zero divisor, a logarithm out of its domain).

// An inverting stage: gain Rf / Rin, output magnitude gain × Vin (drawn as -M), both waves on one scale of
// 60 units for the two amplitudes together.
struct InvertingStage {
    float gain = 0, magnitude = 0, scale = 0, inputAmplitude = 0, outputAmplitude = 0;
};
InvertingStage invertingStage(float rin, float rf, float vin);

// A non-inverting stage: gain Rf / R1 + 1, output gain × Vin, the same 60-unit common scale.
struct NonInvertingStage {
    float gain = 0, output = 0, scale = 0, inputAmplitude = 0, outputAmplitude = 0;
};
NonInvertingStage nonInvertingStage(float r1, float rf, float vin);

// The comparator between the ±6 V rails: the output rail's text and the diode pair's state.
struct ComparatorState {
    QString output;
    int diodeState;
};
ComparatorState comparatorState(float wiperVoltage);

// The transistor input pair: the difference and 1.25 times its magnitude, clamped to the 12 V rail.
struct InputDifference {
    float difference = 0, output = 0;
    bool clamped = false;
};
InputDifference inputDifference(float v1, float v2);

// The integrator: the time constant R × C and the output reached after t.
struct IntegratorRamp {
    float timeConstant = 0, output = 0;
};
IntegratorRamp integratorRamp(float vin, float r, float c, float t);

// The four-resistor differential amplifier: gain R2 / R1 and R2 / R1 × (Vin B - Vin A).
struct DifferentialStage {
    float gain = 0, output = 0;
};
DifferentialStage differentialStage(float vinA, float vinB, float r1, float r2);

// The long-tailed pair: the gain as shown (two decimals) and used, the output (inverted on the (-) input) and the
// waves' common scale of 80 units for the input counted twice and the output.
struct LongTailedPair {
    QString gainText;
    float gain = 0, output = 0, scale = 0, inputAmplitude = 0, outputAmplitude = 0;
};
LongTailedPair longTailedPair(float vin, float av, bool inverting);

// Feedback of F percent of the output: the original output, the waves' base, the new gain and output, the
// feedback (that share of the new output) and the effective input (newGainValid false, and the four left at 0,
// when the new gain is a division by zero) and the wave scale.
struct FeedbackStage {
    float original = 0, base = 0, feedback = 0, effective = 0, newGain = 0, newOutput = 0, scale = 0;
    bool newGainValid = false;
};
FeedbackStage feedbackStage(float vin, float av, float percent, bool positive);

// The virtual earth: Iin = Vin / Rin in single precision and the voltage left at the (-) input.
struct VirtualEarth {
    float current = 0, earth = 0;
};
VirtualEarth virtualEarth(float vin, float rin);

// The gain-frequency graph: the gain plotted (at most 10^6), the closed-loop line's height above the frequency
// axis and its length. R1 is never larger than R2 here.
struct GainFrequency {
    float plottedGain = 0, height = 0, length = 0;
};
GainFrequency gainFrequency(float r1, float r2);
// R1 as the gain page uses it: never larger than R2.
float limitedInputResistor(float r1, float r2);
// A decade of the graph's axes: 10, 100, 1k, ..., 10M.
QString DecadeText(float value);

// The common mode rejection: Acm = Vo / Vcm, Aol / Acm and 20 log10 of it in decibels.
struct CommonModeRejection {
    float commonGain = 0, ratio = 0, decibels = 0;
};
CommonModeRejection commonModeRejection(float vo, float vcm, float openLoopGain);

}  // namespace topics::opamps
