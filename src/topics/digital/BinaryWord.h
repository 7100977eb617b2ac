// Binary words held as numbers whose decimal digits are their bits, and the combinational and shift-register
// arithmetic the digital pages show: no widgets, so every result is tested directly.
#pragma once

#include <QString>
#include <array>

namespace topics::digital {

// A word entered as "Binary No." (1101 stands for the bits 1 1 0 1), read as its eight-digit text.
struct BinaryWord {
    // Eight digits with leading zeros; character 8 is bit 0, character 1 bit 7.
    QString digits;
    // Bit n (0 to 7) of the word: a digit other than 0 counts as logic 1; any other n is 0.
    bool bit(int n) const;
    // The last count digits (bit count - 1 first), as the pages print a 4-bit word.
    QString lastDigits(int count) const { return digits.right(count); }
};
// The word of a number whose decimal digits are its bits, rounded to a whole number.
BinaryWord binaryWord(double word);
// Its eight digits, as a value label shows the word.
QString binaryWordText(double word);

// ---- Adders ----

struct HalfAdderLevels {
    bool sum, carry;
};
HalfAdderLevels halfAdder(bool a, bool b);

// The two half adders of a full adder joined by a gate on their carries.
struct FullAdderLevels {
    bool firstSum, firstCarry, secondCarry;
    bool sum, carryOut;
};
FullAdderLevels fullAdder(bool a, bool b, bool carryIn);
// The truth-table row of the inputs: A + 2 B + 4 Carry in.
int fullAdderRow(bool a, bool b, bool carryIn);

// Two digit texts added column by column as on paper: sum and carries one digit per column, the carry out of a
// column standing in front of that column's sum digit's place; a final carry puts a "1" in front of the sum.
struct ColumnSum {
    QString sum;
    QString carries;
};
ColumnSum addColumns(const QString& first, const QString& second);

// ---- Decoder, encoder, multiplexer, mask, parity ----

// The output line a 2-4 decoder selects: 2 A1 + A0.
int decoderLine(bool a0, bool a1);
// The four BCD bits of a decimal digit 0 to 9, 8's first ("0110" for 6); empty for any other value.
QString bcdDigits(double digit);
// The data bit the multiplexer's address selects: bit 2 A1 + A0 of the word.
bool multiplexerOutput(const BinaryWord& data, bool a0, bool a1);
// The data bits that pass the mask, bit by bit, as an eight-digit word.
BinaryWord maskedWord(const BinaryWord& data, const BinaryWord& mask);

struct ParityLevels {
    bool x1, x2;  // D0 xor D1, D2 xor D3
    bool even;    // the even parity bit: 1 when D3 to D0 hold an odd number of 1s
    bool odd() const { return !even; }
};
ParityLevels parityOf(const BinaryWord& data);

// ---- Shift registers ----

enum class ShiftKind { Right, Left, ParallelLoad };
// Q0 to Q3 after count clock pulses. The serial pages clock the eight bits in last digit first; the parallel page
// loads bits 0 to 3 on the first pulse and shifts them right.
std::array<bool, 4> shiftStages(ShiftKind kind, const BinaryWord& word, int count);
// The serial input's level after count pulses: the bit the next pulse clocks in, as a D input must present it
// before the edge; 0 once all eight have gone in.
bool serialInput(const BinaryWord& word, int count);

}  // namespace topics::digital
