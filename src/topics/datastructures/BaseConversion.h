// The text working of the binary numbers window: entered digits, the split at the point, bit groups looked up in
// the nibble table, and digit values in bases 2, 8 and 16.
#pragma once

#include <QString>
#include <array>

namespace topics::datastructures {

// Entry d: the hexadecimal digit of d followed by its four bits, "00000" ... "F1111".
using NibbleCodes = std::array<QString, 16>;

// The digits of the number an entry spells (blanks skipped, digits with at most one point), in their plain form:
// no zeros before the first integer digit, a "0" before the point of a value below 1, no trailing fraction zeros
// and no trailing point; "0" when the entry spells none. Every digit is kept, however many there are.
QString entryDigits(const QString& entry);
// The same digits without the "0" before the point of a value below 1 ("0.5" gives ".5").
QString withoutLeadingZero(const QString& digits);

// A number text split at its first point: everything before it, and everything after it.
struct PointSplit {
    QString integer;
    QString fraction;
    bool hasPoint = false;
};
PointSplit splitAtPoint(const QString& text);

// Bits cut into groups of size from the right, after padding with "0" to a whole number of groups (on the left
// for an integer, on the right for a fraction): groups is a blank before each group, digits the group's digit of
// the nibble table.
struct BitGroups {
    QString groups;
    QString digits;
};
BitGroups integerGroups(const QString& bits, int size, const NibbleCodes& table);
BitGroups fractionGroups(const QString& bits, int size, const NibbleCodes& table);

// The value of a digit of a base-16 text: "A" to "F" 10 to 15 (capitals only), "0" to "9" their own, anything
// else 0.
int hexDigitValue(QChar c);
// The value of a digit of a decimal-digit text: "0" to "9" their own, anything else 0.
int digitValue(QChar c);

}  // namespace topics::datastructures
