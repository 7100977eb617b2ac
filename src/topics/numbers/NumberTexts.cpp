// The digit-string working of rounding, significant figures, exponent and standard form.
#include "topics/numbers/NumberTexts.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <QRegularExpression>
#include <cmath>

namespace topics::numbers {

namespace {

// Ten to a power as a single; none where a single cannot hold it (the statement failed, its result stays).
std::optional<double> powerOfTen(double power) {
    const double f = double(std::pow(10.0, power));
    if (!std::isfinite(f) || f == 0) return std::nullopt;
    return f;
}

// Int(product + 0.5) / divisor in single precision; none when it fails.
std::optional<double> roundedQuotient(double product, double divisor) {
    if (divisor == 0 || !std::isfinite(product)) return std::nullopt;
    const double r = double(std::floor(double(product) + 0.5) / double(divisor));
    if (!std::isfinite(r)) return std::nullopt;
    return r;
}

// The signed text of a single without its leading blank.
QString leftTrimmed(double value) {
    return vb::LTrim(values::PlainText(value));
}

}  // namespace

Rounding roundToPlaces(double number, int places) {
    Rounding r;
    r.number = values::PlainText(number);
    const int point = int(r.number.indexOf(QLatin1Char('.'))) + 1;
    r.places = int(r.number.size()) - point;
    const double v = double(vb::Val(r.number));
    if (std::floor(v) == v || !std::isfinite(v)) {
        r.whole = true;
        return r;
    }
    if (places > r.places) {
        r.tooMany = true;
        return r;
    }
    double rounded = 0;
    if (const auto f = powerOfTen(places))
        if (const auto q = roundedQuotient(v * *f, *f)) rounded = *q;
    r.rounded = leftTrimmed(rounded);
    const qsizetype p = r.rounded.indexOf(QLatin1Char('.'));
    r.roundedPlaces = p < 0 || places == 0 ? 0 : int(r.rounded.size() - p - 1);
    return r;
}

SignificantFigures toSignificantFigures(double number, int figures) {
    SignificantFigures out;
    const QString s = values::PlainText(number);
    out.number = s;
    const bool whole = std::floor(number) == number;
    const int L = int(s.size());

    const QString t = vb::Trim(values::PlainText(vb::Val(s)));
    const int D = int(t.size());
    const int P = int(t.indexOf(QLatin1Char('.'))) + 1;
    const QString I = P > 1 ? t.left(P - 1) : QString();
    const QString F = P > 0 ? t.mid(P) : t;
    const QString G = I + F;

    const int m = std::abs(figures);
    const int k = P > 0 ? int(F.size()) : 0;
    const double u = vb::Val(QStringLiteral("1") + QString(k, QLatin1Char('0')));
    const double g = vb::Val(G);
    if (u != 0) {
        out.low = vb::Trim(values::PlainText(double((g - 0.5) / u)));
        out.high = vb::Trim(values::PlainText(double((g + 0.5) / u)));
    }

    // The first figure that is not 0: the leading zeros of a value below 1 count before the figures asked for.
    int z = D + 1;
    for (int i = 1; i <= D; ++i)
        if (vb::Mid(G, i, 1) != QStringLiteral("0")) {
            z = i;
            break;
        }
    const double c = double(m + z - 1);

    // The digit string rounded as a fraction ".G".
    const double fraction = double(vb::Val(QStringLiteral(".") + G));
    double r = 0;
    if (const auto q = powerOfTen(c))
        if (const auto rounded = roundedQuotient(fraction * *q, *q)) r = *rounded;

    QString result;
    if (r >= 1) {
        // The rounding carried into a new leading figure.
        result = QStringLiteral("1") + QString(P > 0 ? I.size() : D, QLatin1Char('0'));
    } else {
        QString R = leftTrimmed(r).mid(1);
        if (R.size() < D) R += QString(D - R.size(), QLatin1Char('0'));
        const QString H = R.left(I.size());
        const QString T = vb::Right(R, int(F.size()) + 1);
        result = P > 0 ? H + QStringLiteral(".") + T : T;
        while (result.endsWith(QLatin1Char('0'))) result.chop(1);
        if (result.endsWith(QLatin1Char('.'))) result.chop(1);
    }
    // The zeros of a whole number come back.
    if (whole)
        while (result.size() < L - 1) result += QLatin1Char('0');
    out.result = result;
    return out;
}

std::optional<double> numberOfText(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    const double v = vb::Val(text);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

int exponentMarks(const QString& text) {
    return int(text.count(QLatin1Char('E'), Qt::CaseInsensitive));
}

StandardForm toStandardForm(const QString& plain) {
    StandardForm out;
    QString s = plain;
    const double v = vb::Val(s);
    // Each step rewrites the text as the plain text of its value divided or multiplied by ten.
    auto divide = [&s] { s = values::GeneralText(vb::Val(s) / 10); };
    auto multiply = [&s] { s = values::GeneralText(vb::Val(s) * 10); };
    if (v > 1) {
        for (int i = 0; i <= 100 && std::floor(vb::Val(s)) >= 10; ++i) {
            divide();
            ++out.index;
        }
    } else if (v > -1) {
        for (int i = 0; i <= 100 && std::floor(vb::Val(s)) == 0 && vb::Val(s) != 0; ++i) {
            multiply();
            --out.index;
        }
    }
    out.mantissa = s;
    return out;
}

QString ordinaryFormText(double value) {
    const QString plain = values::PlainText(value);
    const qsizetype e = plain.indexOf(QLatin1Char('E'));
    if (e < 0 || !std::isfinite(value)) return plain;
    const QString mantissa = plain.left(e).trimmed();
    const int exponent = plain.mid(e + 1).toInt();
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    QString digits = negative ? mantissa.mid(1) : mantissa;
    qsizetype point = digits.indexOf(QLatin1Char('.'));
    if (point < 0) point = digits.size();
    digits.remove(QLatin1Char('.'));
    const qsizetype at = point + exponent;  // where the point stands among the digits
    QString out;
    if (at <= 0)
        out = QLatin1Char('.') + QString(-at, QLatin1Char('0')) + digits;
    else if (at >= digits.size())
        out = digits + QString(at - digits.size(), QLatin1Char('0'));
    else
        out = digits.left(at) + QLatin1Char('.') + digits.mid(at);
    while (out.contains(QLatin1Char('.')) && (out.endsWith(QLatin1Char('0')) || out.endsWith(QLatin1Char('.'))))
        out.chop(1);
    while (out.size() > 1 && out.startsWith(QLatin1Char('0')) && out[1] != QLatin1Char('.')) out.remove(0, 1);
    if (out.startsWith(QStringLiteral("0."))) out.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + out;
}

}  // namespace topics::numbers
