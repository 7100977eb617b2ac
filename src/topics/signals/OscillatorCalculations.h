// The calculations of the oscillator pages, in single precision as the pages show them. A value whose division,
// root or logarithm fails is empty, and the page leaves out (or keeps) what is built from it.
#pragma once

#include <QString>
#include <optional>

namespace topics::signalcircuits {

// The pi of the oscillator formulas: 3.14, as their worked lines show it, so that the results follow from the
// numbers shown.
inline constexpr float kPi = 3.14f;

// An amplifier with positive feedback: input vin (volts peak to peak), stage gain, feedback in per cent.
struct PositiveFeedback {
    float output = 0;          // the original output, vin × gain
    bool closed = false;       // the closed-loop gain could be formed: the loop gain is not exactly 1
    float newGain = 0;         // gain / (1 - gain × percent / 100); 0 where the loop gain is exactly 1
    float newOutput = 0;       // newGain × vin
    float feedback = 0;        // newOutput × percent / 100, read back from its plain number text
    QString feedbackText;      // that text, which labels the feedback marker
    float effectiveInput = 0;  // vin + feedback, which the stage gain makes the new output
    float scale = 40;          // the waves' units per volt: 40 / |output|, 40 when there is no output
};
PositiveFeedback positiveFeedback(float vin, float gain, float percent);

// f = 1 / (2 pi sqrt(L C)) of the tuned circuit.
std::optional<float> lcFrequency(float henries, float farads);
// f = 1 / (2 pi R C sqrt 6) of the three-section RC ladder, and the phase of one section at that frequency.
std::optional<float> phaseShiftFrequency(float ohms, float farads);
std::optional<float> sectionPhaseDegrees(float hertz, float ohms, float farads);

// The Wien network: its natural frequency, and the divider it forms when driven by vin at a forced frequency.
std::optional<float> wienFrequency(float ohms, float farads);
struct WienDivider {
    float reactance = 0;   // Xc of one capacitor
    float seriesArm = 0;   // Z1, R1 in series with C1
    float parallelArm = 0; // Z2, R2 parallel with C2
    float current = 0;     // I = vin / (Z1 + Z2)
    float output = 0;      // Vout = I × Z2, the voltage fed back
    float scale = 0;       // 80 / (Vout + vin): the sine cycles' units per volt
};
WienDivider wienDivider(float vin, float hertz, float ohms, float farads);

// The astable's half-periods t = 0.7 C R, its frequency 1 / (t1 + t2), and the two half-cycles' lengths in a
// 100-unit cycle. The frequency is empty, and the lengths 0, when the sums do not give a number.
struct AstableTiming {
    float t1 = 0;
    float t2 = 0;
    std::optional<float> frequency;
    float mark = 0;   // m: t1 in the 100-unit cycle
    float space = 0;  // o: t2 in it
};
AstableTiming astableTiming(float r1, float c1, float r2, float c2);

// The unijunction transistor of intrinsic stand-off ratio 0.7, diode drop 0.6 V and base resistances 7k and 3k.
float ujtPeakVoltage(float vbb);
float ujtBaseCurrent(float vbb);
// The relaxation oscillator's period t = C R ln((VBB - 2.5) / (VBB - 0.7 VBB - 0.6)): empty where the ratio is not
// above 1, where the capacitor never reaches the peak voltage and the circuit does not oscillate.
std::optional<float> ujtPeriod(float vbb, float ohms, float farads);

}  // namespace topics::signalcircuits
