// The calculations of the oscillator pages. A value whose division,
// root or logarithm fails is empty, and the page leaves out (or keeps) what is built from it.
#pragma once

#include "values/Constants.h"

#include <QString>
#include <array>
#include <optional>

namespace topics::signalcircuits {

// The pi of the oscillator formulas, exact; the worked lines write it as π.
inline constexpr double kPi = values::kPi;

// An amplifier with positive feedback: input vin (volts peak to peak), stage gain, feedback in per cent.
struct PositiveFeedback {
    double output = 0;          // the original output, vin × gain
    double loopGain = 0;        // Av × β, gain × percent / 100
    // The closed-loop gain has a value: the loop gain is below 1. At 1 the loop sustains its own output (the
    // condition for oscillation, an unbounded gain); above 1 the output grows every time round until the amplifier
    // limits it.
    bool closed = false;
    double newGain = 0;         // gain / (1 - loop gain); 0 where the loop gain is 1 or more
    double newOutput = 0;       // newGain × vin
    double feedback = 0;        // newOutput × percent / 100, read back from its plain number text
    QString feedbackText;      // that text, which labels the feedback marker
    double effectiveInput = 0;  // vin + feedback, which the stage gain makes the new output
    double scale = 40;          // the waves' units per volt: 40 / |output|, 40 when there is no output, and less
                                // where the input would pass 40 units or the new output 60
};
PositiveFeedback positiveFeedback(double vin, double gain, double percent);

// f = 1 / (2 pi sqrt(L C)) of the tuned circuit.
std::optional<double> lcFrequency(double henries, double farads);
// f = 1 / (2 pi R C sqrt 6) of the three-section RC ladder, and the phase of one section at that frequency.
std::optional<double> phaseShiftFrequency(double ohms, double farads);
std::optional<double> sectionPhaseDegrees(double hertz, double ohms, double farads);
// The phase lead of each of the three sections of the ladder (series C, shunt R) at a frequency, from the first,
// driven one to the last, unloaded one: each section is loaded by those after it, so they differ; at the ladder's
// own frequency they are about 55.8, 56.4 and 67.8 degrees, 180 together.
std::optional<std::array<double, 3>> sectionPhases(double hertz, double ohms, double farads);

// The Wien network: its natural frequency, and the divider it forms when driven by vin at a forced frequency.
std::optional<double> wienFrequency(double ohms, double farads);
struct WienDivider {
    double reactance = 0;   // Xc of one capacitor
    double seriesArm = 0;   // Z1, R1 in series with C1
    double parallelArm = 0; // Z2, R2 parallel with C2
    // Z1 + Z2 added as phasors (R - jXc and R in parallel with -jXc): their sizes do not simply add away from
    // the natural frequency.
    double sumReal = 0, sumImaginary = 0, total = 0;
    double current = 0;     // I = vin / |Z1 + Z2|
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

// The unijunction transistor drawn as its equivalent circuit, RB1 7k and RB2 3k: its intrinsic stand-off ratio
// RB1 / (RB1 + RB2) is 0.7, within the 0.5 to 0.85 of real devices (the emitter sits nearer B2, so RB1 is the
// larger part of the bar), and the relaxation oscillator's device is the same. It has a 0.6 V junction, and the
// oscillator's emitter falls to VEB1sat = 2.5 V when it fires.
inline constexpr double kUjtStandOff = 0.7;
inline constexpr double kOscillatorStandOff = kUjtStandOff;
inline constexpr double kUjtSaturation = 2.5;
// VEpeak = Vd + n VBB, the emitter voltage at which the junction fires.
double ujtPeakVoltage(double vbb, double standOff = kUjtStandOff);
double ujtBaseCurrent(double vbb);
// Whether the relaxation oscillator runs: C1 charges towards VBB from VEB1sat, so VBB must be above the firing
// voltage (or C1 never fires the UJT) and the firing voltage above VEB1sat (or there is no range to charge over).
enum class UjtStart { Oscillates, BelowFiringVoltage, FiringBelowSaturation };
UjtStart ujtStart(double vbb);
// Its period t = C R ln((VBB - VEB1sat) / (VBB - VEpeak)), empty where it does not oscillate.
std::optional<double> ujtPeriod(double vbb, double ohms, double farads);

}  // namespace topics::signalcircuits
