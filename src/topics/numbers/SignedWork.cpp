// Signed sums of the number-systems pages, without widgets.
#include "topics/numbers/SignedWork.h"

#include "topics/kit/WorkedFactors.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>

namespace topics::numbers {

double barScale(double span, double total) {
    const double k = span / total;
    return total != 0 && std::isfinite(k) ? k : 0;
}

QString signPrefix(double value) {
    return value > 0 ? QStringLiteral("+") : QString();
}

QString signedText(double value) {
    return values::DecimalText(value, -1);
}

std::array<QString, 2> signedTerms(double x, double y, bool adding, const QString& shown) {
    const auto through = [adding](const std::array<double, 2>& f) { return adding ? f[0] + f[1] : f[0] - f[1]; };
    const auto gives = [&](double worked) { return signedText(worked) == shown; };
    const std::array<QString, 2> rounded = {signedText(x), signedText(y)};
    if (gives(through({kit::worked_detail::valueOf(rounded[0]), kit::worked_detail::valueOf(rounded[1])})))
        return rounded;
    return kit::workedFactorsUntil<2>({x, y}, through, gives, 7).texts;
}

QString directedAnswer(double x, double y, bool adding) {
    const double r = adding ? x + y : x - y;
    const auto terms = signedTerms(x, y, adding, signedText(r));
    return QStringLiteral("Answer = ") + signPrefix(x) + terms[0] + (adding ? QStringLiteral(" + ") : QStringLiteral(" - ")) +
           signPrefix(y) + terms[1] + QStringLiteral(" = ") + signPrefix(r) + signedText(r);
}

std::optional<DecimalDigits> decimalDigits(double value) {
    const QString plain = values::PlainText(value).trimmed();
    const qsizetype point = plain.indexOf(u'.');
    if (point < 0 || plain.contains(u'E', Qt::CaseInsensitive)) return std::nullopt;
    QString digits = plain;
    digits.remove(point, 1);
    return DecimalDigits{QString::number(digits.toLongLong()), int(plain.size() - point - 1)};
}

QString pointedProduct(long long product, int places) {
    QString digits = QString::number(product < 0 ? -product : product);
    if (places <= 0) return (product < 0 ? QStringLiteral("-") : QString()) + digits;
    if (digits.size() <= places) digits = QString(places - digits.size() + 1, u'0') + digits;
    digits.insert(digits.size() - places, u'.');
    return (product < 0 ? QStringLiteral("-") : QString()) + digits;
}

WholeTimes wholeTimes(double a, double b) {
    const QString top = values::PlainText(std::fabs(a)).trimmed(), bottom = values::PlainText(std::fabs(b)).trimmed();
    const auto placesOf = [](const QString& t) {
        const qsizetype point = t.indexOf(u'.');
        return point < 0 ? 0 : int(t.size() - point - 1);
    };
    const double scale = std::pow(10.0, std::max(placesOf(top), placesOf(bottom)));
    const double A = std::round(top.toDouble() * scale), B = std::round(bottom.toDouble() * scale);
    // Whole numbers of the smallest decimal place, exact while they stay within double's integers.
    if (A < 9e15 && B < 9e15 && B > 0 && !top.contains(u'E') && !bottom.contains(u'E')) {
        const auto whole = static_cast<long long>(A), divisor = static_cast<long long>(B);
        return {double(whole / divisor), double(whole % divisor) / scale};
    }
    const double times = std::floor(double(std::fabs(a)) / double(std::fabs(b)));
    return {times, double(std::fabs(a)) - times * double(std::fabs(b))};
}

SequenceWork arithmeticSequence(double first, double difference, int count) {
    SequenceWork work;
    double term = first;
    for (int i = 0; i < count; ++i) {
        work.terms.push_back(term);
        work.sum += term;
        term += difference;
    }
    return work;
}

}  // namespace topics::numbers
