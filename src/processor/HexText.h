// Hexadecimal and binary text rules of the processor model, kept here until the shared conversions land.
#pragma once

#include <QString>
#include <cstdint>

namespace processor::detail {

// Value of a hexadecimal text: trimmed and upper-cased; a character that is not a hex digit repeats the term
// of the character to its right; a term or a sum that would leave 32 bits is dropped. Never negative.
int32_t hexValue(const QString& text);

// Upper-case hexadecimal digits without leading zeros; a negative value gives its eight-digit two's complement.
QString hexText(int64_t value);

// Binary digits of the whole part of |value|, left-padded with zeros to digits or cut to the rightmost digits.
QString binaryText(int64_t value, int digits);

// Sum of each character's digit value times 2^k, k counting from 0 at the right; a non-digit counts 0.
int64_t binaryValue(const QString& text);

// The last n characters of "0000" followed by the text: a short text padded with zeros on the left.
QString lastDigits(const QString& text, int n);

}  // namespace processor::detail
