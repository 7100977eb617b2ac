// Binary words as decimal digits, and the adder, decoder, encoder, multiplexer, mask, parity and shift arithmetic.
#include "topics/digital/BinaryWord.h"

#include "platform/vb/Vb.h"
#include "values/Conversions.h"

#include <algorithm>
#include <cmath>

namespace topics::digital {

namespace {

bool digitSet(QChar c) {
    return c != QLatin1Char('0');
}

QChar digitOf(bool level) {
    return level ? QLatin1Char('1') : QLatin1Char('0');
}

}  // namespace

bool BinaryWord::bit(int n) const {
    if (n < 0 || n > 7 || digits.size() < 8) return false;
    return digitSet(digits.at(7 - n));
}

BinaryWord binaryWord(double word) {
    // EightBitText keeps at most ten digits, so a larger magnitude reads as the largest it shows.
    const double magnitude = std::isfinite(word) ? std::min(std::fabs(word), 1111111111.0) : 0.0;
    return {values::EightBitText(vb::clng(magnitude))};
}

QString binaryWordText(double word) {
    return binaryWord(word).digits;
}

HalfAdderLevels halfAdder(bool a, bool b) {
    return {a != b, a && b};
}

FullAdderLevels fullAdder(bool a, bool b, bool carryIn) {
    const HalfAdderLevels first = halfAdder(a, b);
    const HalfAdderLevels second = halfAdder(first.sum, carryIn);
    return {first.sum, first.carry, second.carry, second.sum, first.carry || second.carry};
}

int fullAdderRow(bool a, bool b, bool carryIn) {
    return (a ? 1 : 0) + (b ? 2 : 0) + (carryIn ? 4 : 0);
}

ColumnSum addColumns(const QString& first, const QString& second) {
    ColumnSum out;
    bool carry = false;
    for (qsizetype i = first.size() - 1; i >= 0; --i) {
        const bool a = digitSet(first.at(i));
        const bool b = i < second.size() && digitSet(second.at(i));
        const FullAdderLevels column = fullAdder(a, b, carry);
        carry = column.carryOut;
        out.sum.prepend(digitOf(column.sum));
        out.carries.prepend(digitOf(carry));
    }
    if (carry) out.sum.prepend(QLatin1Char('1'));
    return out;
}

int decoderLine(bool a0, bool a1) {
    return (a1 ? 2 : 0) + (a0 ? 1 : 0);
}

QString bcdDigits(double digit) {
    if (!(digit >= 0 && digit <= 9) || digit != std::floor(digit)) return {};
    const int d = int(digit);
    QString bits;
    for (int weight = 8; weight >= 1; weight /= 2) bits += digitOf((d & weight) != 0);
    return bits;
}

bool multiplexerOutput(const BinaryWord& data, bool a0, bool a1) {
    return data.bit(decoderLine(a0, a1));
}

BinaryWord maskedWord(const BinaryWord& data, const BinaryWord& mask) {
    QString digits;
    for (int n = 7; n >= 0; --n) digits += digitOf(data.bit(n) && mask.bit(n));
    return {digits};
}

ParityLevels parityOf(const BinaryWord& data) {
    const bool x1 = data.bit(0) != data.bit(1);
    const bool x2 = data.bit(2) != data.bit(3);
    return {x1, x2, x1 != x2};
}

std::array<bool, 4> shiftStages(ShiftKind kind, const BinaryWord& word, int count) {
    // b(n), n = 1 to 8, is the n-th digit from the right of the serial word; p(k), k = 0 to 3, of the parallel one.
    const auto b = [&](int n) { return n >= 1 && n <= 8 && word.bit(n - 1); };
    const auto p = [&](int k) { return k >= 0 && k <= 3 && word.bit(k); };
    std::array<bool, 4> q{};
    for (int k = 0; k < 4; ++k) {
        switch (kind) {
            case ShiftKind::Right:
                q[size_t(k)] = b(count - k);
                break;
            case ShiftKind::Left:
                q[size_t(k)] = b(count - 3 + k);
                break;
            case ShiftKind::ParallelLoad:
                // The register holds nothing until the first pulse loads the word; each later pulse shifts it.
                q[size_t(k)] = count >= 1 && p(k + 1 - count);
                break;
        }
    }
    return q;
}

bool serialInput(const BinaryWord& word, int count) {
    return count >= 0 && count < 8 && word.bit(count);
}

}  // namespace topics::digital
