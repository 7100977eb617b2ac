// The arithmetic of the fraction pages.
#include "topics/numbers/FractionWork.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>

namespace topics::numbers {

namespace {

// A whole number for a divisibility test, while a double holds it exactly (up to 2^53).
std::optional<int64_t> exactWhole(double value) {
    const double r = std::nearbyint(value);
    if (!std::isfinite(r) || std::fabs(r) > 9007199254740992.0) return std::nullopt;
    return int64_t(r);
}

// The highest common factor of the two whole numbers, or 0 when both are 0. However large it is: a fraction is
// simplified only when nothing but 1 divides both its parts (3125/100000 is 1/32, not 5/160). A part too large to
// test exactly claims no common factor (1): read as 0 it would make the other part the factor.
int commonDivisor(double a, double b) {
    const std::optional<int64_t> x = exactWhole(a), y = exactWhole(b);
    if (!x || !y) return 1;
    const int64_t g = std::gcd(*x, *y);
    return g > std::numeric_limits<int>::max() ? 1 : int(g);
}

// A number text in the general form's exponent notation (1.2345E-09, 1E+20) written out with its point
// (0.0000000012345, 100000000000000000000), so that its digits after the point are its decimal places.
QString positionalText(const QString& text) {
    const qsizetype e = text.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e < 0) return text;
    bool ok = false;
    const int exponent = text.mid(e + 1).toInt(&ok);
    if (!ok) return text;
    QString mantissa = text.left(e);
    qsizetype point = mantissa.indexOf(u'.');
    if (point < 0) point = mantissa.size();
    const QString digits = QString(mantissa).remove(u'.');
    const qsizetype at = point + exponent;
    if (at <= 0) return QStringLiteral("0.") + QString(-at, u'0') + digits;
    if (at >= digits.size()) return digits + QString(at - digits.size(), u'0');
    return digits.left(at) + u'.' + digits.mid(at);
}

}  // namespace

QString twoDecimals(double value) {
    return values::NumberText(value).trimmed();
}

double readBack(const QString& text) {
    return double(vb::Val(text));
}

DecimalFraction decimalFraction(const QString& number) {
    DecimalFraction d;
    const QString trimmed = positionalText(number.trimmed());
    const qsizetype point = trimmed.indexOf(u'.');
    // No point, or nothing but zeros after it (1.000000001 reads 1.0 at eight places): a whole number.
    if (point < 0 || trimmed.mid(point + 1).count(u'0') == trimmed.size() - point - 1) {
        d.whole = true;
        d.wholeText = point < 0 ? trimmed : trimmed.left(point);
        return d;
    }
    d.wholeText = trimmed.left(point);
    const QString digits = trimmed.mid(point + 1);
    d.places = int(digits.size());
    d.f = vb::Val(digits);
    d.D = vb::Val(QStringLiteral("1") + QString(d.places, u'0'));
    const double w = vb::Val(d.wholeText);
    d.I = readBack(twoDecimals(double(d.f + d.D * w)));
    d.sN = d.f;
    d.sD = d.D;
    d.g = commonDivisor(d.f, d.D);
    if (d.g > 0) {
        d.sN = readBack(twoDecimals(double(d.f / d.g)));
        d.sD = readBack(twoDecimals(double(d.D / d.g)));
    }
    return d;
}

SimplifiedResult simplifiedResult(double N, double D) {
    SimplifiedResult s;
    if (D == 0) return s;
    const double q = N / D;
    if (!std::isfinite(q)) return s;
    s.valid = true;
    s.quotient = twoDecimals(q);
    // Whole numerator and denominator: worked exactly, so 401/400 is 1 1/400 (its quotient only reads 1 at two
    // decimals) and the fraction part is cancelled by its highest common factor, however large.
    const auto isWhole = [](double v) { return std::fabs(v) < 9e15 && std::nearbyint(v) == v; };
    if (isWhole(N) && isWhole(D)) {
        const int64_t n = std::llabs(int64_t(N)), d = std::llabs(int64_t(D));
        if (n % d == 0) {
            s.whole = true;
            s.quotient = twoDecimals(q);
            return s;
        }
        const int64_t whole = n / d, remainder = n % d, h = std::gcd(remainder, d);
        // The sign goes with the whole part, or with the numerator when there is none (-11/40, -1 3/8).
        const QString sign = (N < 0) != (D < 0) ? QStringLiteral("-") : QString();
        s.w = whole == 0 ? QString() : sign + QString::number(whole);
        const QString fractionSign = whole == 0 ? sign : QString();
        s.r = fractionSign + QString::number(remainder);
        s.t = QString::number(d);
        s.g = int(std::min<int64_t>(h, std::numeric_limits<int>::max()));
        s.rs = fractionSign + QString::number(remainder / h);
        s.ts = QString::number(d / h);
        s.differs = remainder / h != n || d / h != d;
        return s;
    }
    if (!s.quotient.contains(u'.')) {
        s.whole = true;
        return s;
    }
    s.w = s.quotient.left(s.quotient.indexOf(u'.'));
    const double w = readBack(s.w);
    s.r = twoDecimals(std::fabs(N - w * D));
    s.t = twoDecimals(D);
    if (w == 0) s.w.clear();
    s.rs = s.r;
    s.ts = s.t;
    const double r = readBack(s.r), t = readBack(s.t);
    s.g = commonDivisor(r, t);
    if (s.g > 0) {
        s.rs = twoDecimals(r / double(s.g));
        s.ts = twoDecimals(t / double(s.g));
    }
    s.differs = readBack(s.rs) != N || readBack(s.ts) != D;
    return s;
}

std::vector<double> pieLineAngles(int d) {
    constexpr int kMostParts = 60;
    const int parts = std::abs(d);
    std::vector<double> angles;
    if (parts == 0 || parts > kMostParts) return angles;
    for (int m = 0; m <= parts; ++m) angles.push_back(360.0 * double(m) / double(parts));
    return angles;
}

}  // namespace topics::numbers
