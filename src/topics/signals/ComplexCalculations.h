// The calculations of the DC power and complex numbers pages, in single precision as the pages show them. A value
// whose arithmetic fails (a zero divisor, a result beyond single precision) keeps the value it had.
#pragma once

#include <QString>
#include "values/Constants.h"
#include <array>
#include <initializer_list>
#include <optional>

namespace topics::signalcircuits {

// Degrees to radians, and the pi of the circuit formulas.
inline constexpr double kDegreeFactor = values::kRadiansPerDegree;
inline constexpr double kCircuitPi = values::kPi;

// Stores value in target when it is a finite single-precision number; false (target unchanged) otherwise.
bool settle(double& target, double value);

// ---- DC power ----

// The circuit of the first three DC power pages.
struct PowerCircuit {
    double V = 0, I = 0, R = 0, P = 0;
    // A quantity found by a division whose divisor was zero keeps its value and is marked here: an open circuit
    // (I = 0) leaves R unknown, a short circuit (R = 0) leaves I and P unknown.
    bool rUnknown = false, iUnknown = false, pUnknown = false;
};
// Given V and I: R = V / I, P = V × I.
void powerFromVoltageAndCurrent(PowerCircuit& c);
// Given I and R: V = I × R, P = I² × R.
void powerFromCurrentAndResistance(PowerCircuit& c);
// Given V and R: I = V / R, P = V² / R.
void powerFromVoltageAndResistance(PowerCircuit& c);

// Three resistors in series carrying I: each takes I² × Rn; the total is I² × (R1 + R2 + R3).
struct SeriesPower {
    std::array<double, 3> power{};
    double total = 0;
};
SeriesPower seriesPower(double current, const std::array<double, 3>& ohms);

// Three resistors in parallel across V: each carries V / Rn and takes V² / Rn; the total is V² / Rp.
struct ParallelPower {
    std::array<std::optional<double>, 3> current{};
    std::array<double, 3> power{};
    double parallel = 0;  // Rp = 1 / (1/R1 + 1/R2 + 1/R3)
    double total = 0;
};
ParallelPower parallelPower(double voltage, const std::array<double, 3>& ohms);

// ---- Complex numbers ----

// One part of a complex number: the magnitude to two decimals at most and one at least, with no 0 before the point
// (.5, .0, 12.0, 4.38). imaginary -1: "+" or "-" by the sign (zero counts as positive), "j" and the number; 0: the
// number, bracketed with a minus sign when negative. Any other flag leaves text as it was.
void ComplexNumberText(double value, QString& text, int imaginary);
QString realText(double value);
QString imaginaryText(double value);

// A number in polar form. The angle comes from both parts (atan2), so a real part of 0 gives +90° or -90° by the
// sign of the imaginary part; a zero imaginary part counts as positive, so a negative real number lies at 180°.
struct Polar {
    double amplitude = 0;
    double principal = 0;  // the arctangent of imaginary / real, between -90° and 90°
    double angle = 0;      // the phase angle, between -180° and 180°
    int correction = 0;   // what the quadrant adds to the principal angle: 180, -180 or 0
};
Polar toPolar(double real, double imaginary);

struct Rectangular {
    double real = 0, imaginary = 0;
};
Rectangular toRectangular(double amplitude, double degrees);

// The units per unit of magnitude that make the magnitudes' lengths add up to span; none when they are all 0.
std::optional<double> sharedScale(std::initializer_list<double> magnitudes, double span);
// The scale of the three phasors on the complex plane: their lengths add up to 300 units, but none is longer than
// the 100 units of an axis' half, so a phasor much longer than the others still ends on its axis.
std::optional<double> planeScale(std::initializer_list<double> magnitudes);

// The sum or difference of two numbers in rectangular form, part by part, with the polar form of all three.
struct RectangularResult {
    Polar first, second;
    double real = 0, imaginary = 0;
    Polar result;
    std::optional<double> scale;  // 300 units shared by the three phasors
};
RectangularResult combine(double real1, double imaginary1, double real2, double imaginary2, bool subtract);

// The product or quotient of two numbers in polar form: the amplitudes multiplied (divided), the angles added
// (subtracted) and left unreduced, with that sum as a polar angle, reduced to more than -180° and at most 180°.
struct PolarResult {
    Rectangular a, b;
    double amplitude = 0, angle = 0, reduced = 0;
    Rectangular result;
    double scale = 0;  // 300 units shared by the three phasors; 0 when it cannot be formed
};
PolarResult multiply(double amplitudeA, double angleA, double amplitudeB, double angleB);
PolarResult divide(double amplitudeA, double angleA, double amplitudeB, double angleB);

// A resistor and capacitor in series on an AC supply.
struct RcSeries {
    double Xc = 0, Z = 0, I = 0, Vr = 0, Vc = 0;
    double phi = 0;  // degrees by which the current leads the voltage
};
RcSeries rcSeries(double volts, double ohms, double farads, double hertz);

// The circuit of an impedance r + jX on a supply: an inductor for X at or above 0, a capacitor below. C starts
// at capacitance, which it keeps when it cannot be found.
struct ComplexCircuit {
    double X = 0, C = 0, L = 0, Z = 0, I = 0, theta = 0;
    bool inductive = true;
};
ComplexCircuit circuitFromComplex(double volts, double hertz, double real, double imaginary, double capacitance);

}  // namespace topics::signalcircuits
