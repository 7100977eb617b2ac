// Hexadecimal and binary text rules of the processor model.
#include "processor/HexText.h"

#include "platform/vb/Vb.h"

#include <limits>

namespace processor::detail {

int32_t hexValue(const QString& text) {
    const QString t = vb::Trim(text).toUpper();
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    int64_t sum = 0;
    int64_t previousTerm = 0;
    double weight = 1.0;
    for (qsizetype i = t.size() - 1; i >= 0; --i, weight *= 16.0) {
        const QChar c = t[i];
        int digit = -1;
        if (c >= u'0' && c <= u'9') digit = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'F') digit = c.unicode() - u'A' + 10;
        // Computed in double: the weight of a long text exceeds every integer type long before the loop ends.
        // A zero digit adds nothing even where the weight has grown past every finite double.
        const double exact = digit < 0 ? double(previousTerm) : digit == 0 ? 0.0 : digit * weight;
        const int64_t term = exact > double(limit) ? previousTerm : int64_t(exact);
        if (sum + term <= limit) sum += term;
        previousTerm = term;
    }
    return int32_t(sum);
}

QString hexText(int64_t value) {
    if (value < 0) return QString::number(uint32_t(int32_t(value)), 16).toUpper();
    return QString::number(value, 16).toUpper();
}

QString binaryText(int64_t value, int digits) {
    const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    const QString bits = QString::number(magnitude, 2);
    if (bits.size() >= digits) return bits.right(digits);
    return QString(digits - bits.size(), u'0') + bits;
}

int64_t binaryValue(const QString& text) {
    int64_t sum = 0;
    int64_t weight = 1;
    // Only the rightmost 62 places fit the sum; the model never passes more than nine.
    for (qsizetype i = text.size() - 1; i >= 0 && text.size() - i <= 62; --i, weight *= 2) {
        if (text[i].isDigit()) sum += text[i].digitValue() * weight;
    }
    return sum;
}

QString lastDigits(const QString& text, int n) { return vb::Right(QStringLiteral("0000") + text, n); }

}  // namespace processor::detail
