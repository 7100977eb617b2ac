// The bit patterns, decoders and 8-bit register instructions the micro-computer, bus and addressing pages show.
#pragma once

#include <QString>
#include <cstdint>

namespace topics::micro {

// The value as digits binary digits (its rightmost ones when longer), from the shared conversions.
QString bitsOf(int64_t value, int digits);
// Bit i (0 the least significant) of a word of binary digits, as its digit; '0' beyond the word.
QChar bitAt(const QString& bits, int i);
// Upper-case hexadecimal digits without leading zeros ("0" for zero).
QString hexDigits(int64_t value);

// The enabled latch of the memory-cell page, counted from the left (0 the first), for address lines A1 A0.
int enabledLatch(bool a0, bool a1);
// The control decoder of an R/W-bar line and an active-low chip enable: read at logic 1 for R/W 1 and CE 0, write
// for R/W 0 and CE 0.
struct ControlLines {
    bool write = false;
    bool read = false;
};
ControlLines controlDecode(bool readWrite, bool chipEnable);

// The chip-select page's address as entered: the text itself, or "FFF" when its value is beyond 12 bits.
QString cappedAddress(const QString& hex);
// The device address lines A11 A10 select: 0 ROM, 1 RAM, 2 I/O, 3 another device.
int selectedDevice(int32_t address);

// An 8-bit register result and the flags an instruction shows.
struct RegisterResult {
    QString bits;  // eight binary digits
    bool carry = false;
    bool zero = false;
};
// Loads a word of binary digits: its value as eight digits, zero set for 0. A load leaves the carry as it was, so
// the carry given is passed through.
RegisterResult loadBits(const QString& bits, bool carry);
// Add with carry: the accumulator, the operand and the carry in; the register keeps the low eight bits of the sum and
// the carry out of bit 7 sets the carry.
RegisterResult addWithCarry(const QString& acc, const QString& operand, bool carryIn);
// The bitwise AND; like a load it leaves the carry as it was.
RegisterResult andBits(const QString& acc, const QString& operand, bool carry);
// One more, 11111111 wrapping to 00000000.
QString incremented(const QString& bits);
// The next program counter: four upper-case hexadecimal digits, FFFF wrapping to 0000.
QString nextCounter(const QString& hex);

// The four binary digits of the low four bits of a sum.
QString lowNibble(int sum);

}  // namespace topics::micro
