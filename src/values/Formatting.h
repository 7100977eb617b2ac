// The basic text forms of a number, the fixed-decimal patterns and the rounded formatters built on them.
#pragma once

#include <QString>
#include <concepts>
#include <cstdint>

namespace values {

// Off: values show rounded, with an SI prefix where the formatter has one. On: the full value in the base unit.
// Only the toolbox calculators' formatting button turns it on.
extern bool FullPrecision;

// A 64-bit fixed-point value with four decimal places, as the program's currency type holds it.
struct Currency {
    int64_t units = 0;  // value × 10000
    // Rounds to four places, halves to even; out of the type's range raises Overflow.
    static Currency fromDouble(double value);
};

// Whether a number text shows the value zero: it has a "0" and no other digit before any exponent ("0.00", ".0",
// "0.00E+00"). Such a text is written without a minus sign.
bool showsZero(const QString& text);

// "∞", "-∞" or "?" for a value that is not finite, else an empty text.
QString nonFiniteText(double value);

// The form a number takes when it is joined into a text: 7 significant digits for single precision, 15 for
// double, scientific outside 0.0001 to below 10^7 (10^15), "0" before the point below 1.
QString GeneralText(float value);
QString GeneralText(double value);
QString GeneralText(Currency value);
template <std::integral T>
QString GeneralText(T value) {
    return QString::number(static_cast<long long>(value));
}

// GeneralText with a leading space at or above zero and no "0" before the point: " 4.7", " .5", "-.25".
QString PlainText(float value);
QString PlainText(double value);
template <std::integral T>
QString PlainText(T value) {
    return value >= 0 ? QStringLiteral(" ") + GeneralText(value) : GeneralText(value);
}

// The fixed patterns "0.00", "#0.00", "#.00" (no digit before the point below 1), "0.##", "0.0", "0.0#######" and
// "Scientific", rounded once, half away from zero, on the value's shortest decimal that reads back to it in its own
// precision (single or double). A value that rounds to zero has no sign. Any other pattern raises InvalidCall.
QString Format(float value, const QString& pattern);
QString Format(double value, const QString& pattern);

// Two decimals with ".00" dropped, three decimals below 0.095, negatives as "(-x)". A non-zero fullForm gives
// the full plain form instead. Does not read FullPrecision.
QString NumberText(double value, int fullForm = 0);

// NumberText for the numbers of a worked line: where NumberText rounds a value below 1 to fewer than three
// significant figures (0.0496 to 0.05, 0.7071 to 0.71), three significant figures (0.0496, 0.707), so that the
// numbers a line shows give the result it shows. A value whose exact decimal has at most six significant figures
// and four places (1.2345, 12.345), or below 0.1 five (0.07453), reads with all of them. Exact values and all
// others read as NumberText writes them.
QString WorkedText(double value);
// WorkedText without the exact short decimals: 1.2345 reads 1.23 and 6.594 reads 6.59, as a line shows a worked
// value it rounds.
QString RoundedWorkedText(double value);

// The formatters of the decimal, integer, angle and exponent input kinds.
QString DecimalText(double value, int rounded);
QString AngleText(double degrees);
QString ScientificText(double value);

}  // namespace values
