// The binary working of signed numbers, BCD, column addition and subtraction and floating-point registers, done on
// texts of the digits "0" and "1" as the binary-arithmetic pages show it.
#pragma once

#include <QString>

namespace topics::datastructures {

// A number's digits in fixed-point form: an exponent text such as "1.5E+10" or "-2.5E-05" becomes
// "15000000000" or "-.000025"; a text without an exponent comes back unchanged.
QString fixedPointText(const QString& text);

// The binary digits of a whole number by repeated halving (the rounded remainder in front, then the floor of half),
// with no leading zeros: 0 gives "0".
QString halvingBits(double n);
// "0" digits in front up to the given length.
QString padBits(const QString& bits, int length);
// The truncated binary expansion of the fractional part of f, at most maxDigits digits, stopping when nothing is
// left: 0.125 gives "001", 0.1 gives "000110011001" at 12 digits.
QString fractionDigits(double f, int maxDigits);

// A decimal number taken apart as the sign-and-magnitude pages show it.
struct SignMagnitude {
    QString valueText;  // the blank-signed text shown after "Decimal Value = "
    bool negative = false;
    QString signBit;  // "0" or "1"
    QString integerBits;
    bool hasFraction = false;
    QString fractionBits;  // at most 12 digits
    bool fractionCut = false;  // the binary fraction goes on beyond its 12 digits (0.1 = 0.000110011001 1001 ...)
    // The magnitude as the page shows it: the integer bits, with "." and the fraction bits when there are any.
    QString magnitude() const;
};
// padTo4: the ones-complement page pads integer bits that read above 0 to at least four digits.
SignMagnitude signMagnitude(double value, bool padTo4 = false);
// The ones complement of that magnitude: every digit inverted for a negative number, unchanged otherwise.
QString onesComplement(const SignMagnitude& number);

// The rows of the twos-complement page for a whole number of magnitude at most 255.
struct TwosComplement {
    QString valueText;
    bool negative = false;
    QString signBit;
    QString magnitude;  // eight digits
    QString ones;       // the ones complement of the eight digits (unchanged for zero and above)
    QString twos;       // the ones complement plus one (unchanged for zero and above)
};
TwosComplement twosComplement(double value);

// The pure binary and BCD forms of a whole number of 0 to 99999.
struct BcdForm {
    QString digits;  // the decimal digits, left to right
    QString binary;
    QString bcdText;  // a blank and four bits per decimal digit
};
BcdForm bcdForm(double value);
// The four-bit code of a decimal or hexadecimal digit value 0 to 15.
QString nibble(int d);

// Two binary texts of equal length added column by column from the right with a carry.
struct ColumnSum {
    QString sum;      // one digit longer than the numbers when the first column carries
    QString carries;  // the carry out of each column, most significant first, "1" or "0"
};
ColumnSum addColumns(const QString& top, const QString& bottom);

// The working of the addition page: the larger number first (A when equal).
struct AdditionWork {
    double first = 0, second = 0;
    QString firstBits, secondBits;  // at least four digits each
    QString top, bottom;            // the second padded to the first's length
    ColumnSum result;
};
AdditionWork binaryAddition(double a, double b);

// The working of the subtraction page: a - b by adding the twos complement of b to a, in words of at least eight
// digits, as many as the larger number needs. A final carry is discarded; with none (b above a) the sum is the
// negative result in twos complement, and its own twos complement gives the result's size.
struct SubtractionWork {
    double first = 0, second = 0;  // a and b, in the order entered
    int width = 8;
    QString firstBits, secondBits, complement;
    ColumnSum result;   // carries as "1" or a blank
    QString discarded;  // the sum without its final carry
    bool negative = false;
    QString size;       // the result's size: the discarded sum, or its twos complement when negative
};
SubtractionWork binarySubtraction(double a, double b);

// A 16-bit floating-point register: a mantissa of a sign bit and nine fraction digits (fractional twos
// complement, the binary point after the sign bit) and an exponent of a sign bit and five digits (integer twos
// complement, -32 to 31), holding mantissa x 2^exponent.
struct FloatRegister {
    QString mantissaSign, mantissaBits;  // "0" or "1", nine digits
    int exponent = 0;                    // the power of two
    bool fits = true;                    // whether the exponent lies in -32 ... 31
    QString exponentSign, exponentBits;  // "0" or "1", five digits; both empty when the exponent does not fit
};

// The floating-point page's working for a mantissa and a power-of-ten exponent: the decimal number in standard and
// ordinary form, its decimal normalisation, and the same number as binary floating point, m x 2^e.
struct FloatingPoint {
    QString signText;  // "-" for a negative mantissa, else empty
    QString mantissaText, exponentText;
    QString ordinary;                        // the ordinary form's bare text, without the sign
    QString normalMantissa, normalExponent;  // after decimal normalisation
    int exponent = 0;                        // the decimal exponent after normalisation
    double value = 0;                        // the number the texts show
    // The number in binary with the binary point moved to the front of its whole-number digits (a number below 1
    // keeps its point and the exponent 0), nine fraction digits kept.
    FloatRegister first;
    // Normalised: the mantissa's leading digits that repeat the sign bit shifted out, the exponent lowered by as
    // many places; the digits shifted in are the number's own further binary digits.
    FloatRegister normal;
    // The number as sign and magnitude m x 2^e with 0.5 <= m < 1, m's nine digits as the register keeps them
    // without trailing zeros ("-0.110101"; zero is "0" with the exponent 0).
    QString binaryMantissa;
    int binaryExponent = 0;
    // Whether m has binary digits beyond the nine kept, so the registers hold less than the number (1023 keeps
    // 0.111111111, which is 1022).
    bool mantissaCut = false;
};
// The register of a signed mantissa's nine truncated fraction digits (magnitude below 1) and a power of two.
FloatRegister floatRegister(bool negative, const QString& magnitudeBits, int exponent);
// FractionBits: the binary digits, at most 16, of the fraction of a value below 1 as its rounded label text shows it.
QString FractionBits(double value);
FloatingPoint floatingPoint(double mantissa, double exponent);

}  // namespace topics::datastructures
