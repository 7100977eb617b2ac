// Signed sums of the number-systems pages, without widgets.
#include "topics/numbers/SignedWork.h"

#include "values/Formatting.h"

#include <cmath>

namespace topics::numbers {

float barScale(float span, float total) {
    const float k = span / total;
    return total != 0 && std::isfinite(k) ? k : 0;
}

QString signPrefix(float value) {
    return value > 0 ? QStringLiteral("+") : QString();
}

QString signedText(float value) {
    return values::DecimalText(value, -1);
}

QString directedAnswer(float x, float y, bool adding) {
    const float r = adding ? x + y : x - y;
    const auto term = [](float v) { return signPrefix(v) + signedText(v); };
    return QStringLiteral("Answer = ") + term(x) + (adding ? QStringLiteral(" + ") : QStringLiteral(" - ")) + term(y) +
           QStringLiteral(" = ") + term(r);
}

std::optional<DecimalDigits> decimalDigits(float value) {
    const QString plain = values::PlainText(value).trimmed();
    const qsizetype point = plain.indexOf(u'.');
    if (point < 0 || plain.contains(u'E', Qt::CaseInsensitive)) return std::nullopt;
    QString digits = plain;
    digits.remove(point, 1);
    return DecimalDigits{QString::number(digits.toLongLong()), int(plain.size() - point - 1)};
}

SequenceWork arithmeticSequence(float first, float difference, int count) {
    SequenceWork work;
    float term = first;
    for (int i = 0; i < count; ++i) {
        work.terms.push_back(term);
        work.sum += term;
        term += difference;
    }
    return work;
}

}  // namespace topics::numbers
