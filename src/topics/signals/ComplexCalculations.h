// The calculations of the DC power and complex numbers pages, in single precision as the pages show them. A value
// whose arithmetic fails (a zero divisor, a result beyond single precision) keeps the value it had.
#pragma once

#include <QString>
#include <array>
#include <initializer_list>
#include <optional>

namespace topics::signalcircuits {

// Degrees to radians, and the pi of the circuit formulas, in single precision.
inline constexpr float kDegreeFactor = 0.017453292f;
inline constexpr float kCircuitPi = 3.14159274f;

// Stores value in target when it is a finite single-precision number; false (target unchanged) otherwise.
bool settle(float& target, double value);

// ---- DC power ----

// The circuit of the first three DC power pages.
struct PowerCircuit {
    float V = 0, I = 0, R = 0, P = 0;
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
    std::array<float, 3> power{};
    float total = 0;
};
SeriesPower seriesPower(float current, const std::array<float, 3>& ohms);

// Three resistors in parallel across V: each carries V / Rn and takes V² / Rn; the total is V² / Rp.
struct ParallelPower {
    std::array<std::optional<float>, 3> current{};
    std::array<float, 3> power{};
    float parallel = 0;  // Rp = 1 / (1/R1 + 1/R2 + 1/R3)
    float total = 0;
};
ParallelPower parallelPower(float voltage, const std::array<float, 3>& ohms);

// ---- Complex numbers ----

// One part of a complex number: the magnitude to two decimals at most and one at least, with no 0 before the point
// (.5, .0, 12.0, 4.38). imaginary -1: "+" or "-" by the sign (zero counts as positive), "j" and the number; 0: the
// number, bracketed with a minus sign when negative. Any other flag leaves text as it was.
void ComplexNumberText(float value, QString& text, int imaginary);
QString realText(float value);
QString imaginaryText(float value);

// A number in polar form. The angle comes from both parts (atan2), so a real part of 0 gives +90° or -90° by the
// sign of the imaginary part; a zero imaginary part counts as positive, so a negative real number lies at 180°.
struct Polar {
    float amplitude = 0;
    float principal = 0;  // the arctangent of imaginary / real, between -90° and 90°
    float angle = 0;      // the phase angle, between -180° and 180°
    int correction = 0;   // what the quadrant adds to the principal angle: 180, -180 or 0
};
Polar toPolar(float real, float imaginary);

struct Rectangular {
    float real = 0, imaginary = 0;
};
Rectangular toRectangular(float amplitude, float degrees);

// The units per unit of magnitude that make the magnitudes' lengths add up to span; none when they are all 0.
std::optional<float> sharedScale(std::initializer_list<float> magnitudes, float span);
// The scale of the three phasors on the complex plane: their lengths add up to 300 units, but none is longer than
// the 100 units of an axis' half, so a phasor much longer than the others still ends on its axis.
std::optional<float> planeScale(std::initializer_list<float> magnitudes);

// The sum or difference of two numbers in rectangular form, part by part, with the polar form of all three.
struct RectangularResult {
    Polar first, second;
    float real = 0, imaginary = 0;
    Polar result;
    std::optional<float> scale;  // 300 units shared by the three phasors
};
RectangularResult combine(float real1, float imaginary1, float real2, float imaginary2, bool subtract);

// The product or quotient of two numbers in polar form: the amplitudes multiplied (divided), the angles added
// (subtracted) and left unreduced.
struct PolarResult {
    Rectangular a, b;
    float amplitude = 0, angle = 0;
    Rectangular result;
    float scale = 0;  // 300 units shared by the three phasors; 0 when it cannot be formed
};
PolarResult multiply(float amplitudeA, float angleA, float amplitudeB, float angleB);
PolarResult divide(float amplitudeA, float angleA, float amplitudeB, float angleB);

// A resistor and capacitor in series on an AC supply.
struct RcSeries {
    float Xc = 0, Z = 0, I = 0, Vr = 0, Vc = 0;
    float phi = 0;  // degrees by which the current leads the voltage
};
RcSeries rcSeries(float volts, float ohms, float farads, float hertz);

// The circuit of an impedance r + jX on a supply: an inductor for X at or above 0, a capacitor below. C starts
// at capacitance, which it keeps when it cannot be found.
struct ComplexCircuit {
    float X = 0, C = 0, L = 0, Z = 0, I = 0, theta = 0;
    bool inductive = true;
};
ComplexCircuit circuitFromComplex(float volts, float hertz, float real, float imaginary, float capacitance);

}  // namespace topics::signalcircuits
