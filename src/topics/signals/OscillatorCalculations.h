// The calculations of the oscillator pages, in single precision as the pages show them. A value whose division,
// root or logarithm fails is empty, and the page leaves out (or keeps) what is built from it.
#pragma once

#include <QString>
#include <optional>

namespace topics::signalcircuits {

// The pi of the oscillator formulas: 3.14, as their worked lines show it, so that the results follow from the
// numbers shown.
inline constexpr double kPi = 3.14;

// An amplifier with positive feedback: input vin (volts peak to peak), stage gain, feedback in per cent.
struct PositiveFeedback {
    double output = 0;          // the original output, vin × gain
    bool closed = false;       // the closed-loop gain could be formed: the loop gain is not exactly 1
    double newGain = 0;         // gain / (1 - gain × percent / 100); 0 where the loop gain is exactly 1
    double newOutput = 0;       // newGain × vin
    double feedback = 0;        // newOutput × percent / 100, read back from its plain number text
    QString feedbackText;      // that text, which labels the feedback marker
    double effectiveInput = 0;  // vin + feedback, which the stage gain makes the new output
    double scale = 40;          // the waves' units per volt: 40 / |output|, 40 when there is no output
};
PositiveFeedback positiveFeedback(double vin, double gain, double percent);

// f = 1 / (2 pi sqrt(L C)) of the tuned circuit.
std::optional<double> lcFrequency(double henries, double farads);
// f = 1 / (2 pi R C sqrt 6) of the three-section RC ladder, and the phase of one section at that frequency.
std::optional<double> phaseShiftFrequency(double ohms, double farads);
std::optional<double> sectionPhaseDegrees(double hertz, double ohms, double farads);

// The Wien network: its natural frequency, and the divider it forms when driven by vin at a forced frequency.
std::optional<double> wienFrequency(double ohms, double farads);
struct WienDivider {
    double reactance = 0;   // Xc of one capacitor
    double seriesArm = 0;   // Z1, R1 in series with C1
    double parallelArm = 0; // Z2, R2 parallel with C2
    double current = 0;     // I = vin / (Z1 + Z2)
    double output = 0;      // Vout = I × Z2, the voltage fed back
    double scale = 0;       // 80 / (Vout + vin): the sine cycles' units per volt
};
WienDivider wienDivider(double vin, double hertz, double ohms, double farads);

// The astable's half-periods t = 0.7 C R, its frequency 1 / (t1 + t2), and the two half-cycles' lengths in a
// 100-unit cycle. The frequency is empty, and the lengths 0, when the sums do not give a number.
struct AstableTiming {
    double t1 = 0;
    double t2 = 0;
    std::optional<double> frequency;
    double mark = 0;   // m: t1 in the 100-unit cycle
    double space = 0;  // o: t2 in it
};
AstableTiming astableTiming(double r1, double c1, double r2, double c2);

// The unijunction transistor of intrinsic stand-off ratio 0.7, diode drop 0.6 V and base resistances 7k and 3k.
double ujtPeakVoltage(double vbb);
double ujtBaseCurrent(double vbb);
// The relaxation oscillator's period t = C R ln((VBB - 2.5) / (VBB - 0.7 VBB - 0.6)): empty where the ratio is not
// above 1, where the capacitor never reaches the peak voltage and the circuit does not oscillate.
std::optional<double> ujtPeriod(double vbb, double ohms, double farads);

}  // namespace topics::signalcircuits
