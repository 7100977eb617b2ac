// The pure computations of the number calculators: triangles, angles, complex numbers, number bases, binary.
#pragma once

#include "toolbox/Calculator.h"

#include <optional>

namespace toolbox {

// Slots 0 and 1 are the two sides the option's buttons stand for (single precision, centimetres).
Outcome triangleSides(const Inputs& in);
// Slots 0 and 1: the two sides of the option's fraction (height/hypotenuse, base/hypotenuse, height/base).
Outcome sineAngle(const Inputs& in);
// Slot 0: degrees (option 0) or radians (option 1).
Outcome degreesRadians(const Inputs& in);
// Slots 0 to 3: first real, first imaginary, second real, second imaginary.
Outcome rectangularAddition(const Inputs& in);
// Option 0, slots 0 and 1: real and imaginary; option 1: amplitude and phase in degrees.
Outcome rectangularPolar(const Inputs& in);
// Options: decimal to hexadecimal, hexadecimal to decimal, decimal to octal, octal to decimal. The decimal value
// is slot 0, the hexadecimal or octal digits the text of slot 0.
Outcome hexDecimal(const Inputs& in);
// Slots 0 and 1: numbers A and B.
Outcome binaryAddition(const Inputs& in);
// Slot 0: the signed number.
Outcome complement(const Inputs& in);
// Options: decimal to BCD, decimal to binary (slot 0), binary to decimal (the text of slot 0).
Outcome decimalBcd(const Inputs& in);

// The value of hexadecimal (16) or octal (8) digits, every digit read; none when the integer part is 2^53 or
// more, beyond the whole numbers a double holds exactly.
std::optional<double> BaseTextToDecimal(const QString& text, int base);
// The binary digits of a decimal text: at most 14 integer digits and 12 steps in all while the fraction lasts;
// none for an integer part of 2^31 or more.
std::optional<QString> decimalToBinary(const QString& decimal);
// The value of binary digits with an optional fraction; none for a text that is not such a number.
std::optional<double> binaryToDecimal(const QString& binary);

}  // namespace toolbox
