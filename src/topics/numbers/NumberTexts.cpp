// The digit-string working of rounding, significant figures, exponent and standard form.
#include "topics/numbers/NumberTexts.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace topics::numbers {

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
    // Worked on the digits as typed, halves away from zero: 1.005 is 1.01 (its double, 1.00499..., would give 1.00),
    // and the places asked for are all written, zeros too (1.99567 is 2.00 to two places).
    const QString text = r.number.trimmed();
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString unsigned_ = negative ? text.mid(1) : text;
    const qsizetype dot = unsigned_.indexOf(QLatin1Char('.'));
    QString wholeDigits = dot < 0 ? unsigned_ : unsigned_.left(dot);
    const QString fractionDigits = dot < 0 ? QString() : unsigned_.mid(dot + 1);
    QString kept = wholeDigits + fractionDigits.left(places);
    if (fractionDigits.size() > places && fractionDigits[places] >= QLatin1Char('5')) {
        int i = int(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[i] == QLatin1Char('9')) {
                kept[i] = QLatin1Char('0');
                continue;
            }
            kept[i] = QChar(kept[i].unicode() + 1);
            break;
        }
        if (i < 0) kept.prepend(QLatin1Char('1'));
    }
    const int wholeCount = int(kept.size()) - places;
    QString whole = kept.left(wholeCount);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
    const QString decimals = kept.mid(wholeCount);
    const bool zero = !kept.contains(QRegularExpression(QStringLiteral("[1-9]")));
    // The program's plain form: no 0 before the point of a value below one (.5), no sign on zero.
    QString out = places == 0 ? whole : (whole == QLatin1String("0") ? QString() : whole) + QLatin1Char('.') + decimals;
    if (negative && !zero) out.prepend(QLatin1Char('-'));
    r.rounded = out;
    r.roundedPlaces = places;
    return r;
}

namespace {

// A magnitude's decimal digits as its shortest round-trip text gives them: the digits from the first that is not 0
// and the place of the decimal point among them (12.3: "123", 2; 0.0046: "46", -2).
struct DecimalDigits {
    QString digits;
    int point = 0;
};

DecimalDigits decimalDigits(double magnitude) {
    char text[400];
    const char* end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed).ptr;
    const QString plain = QString::fromLatin1(text, end - text);
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? plain : plain.left(dot), fraction = dot < 0 ? QString() : plain.mid(dot + 1);
    QString all = whole + fraction;
    int point = int(whole.size());
    while (!all.isEmpty() && all[0] == QLatin1Char('0')) {
        all.remove(0, 1);
        --point;
    }
    return {all, point};
}

// Digits with the decimal point at its place, written as the pages write numbers (no "0" before the point).
QString placed(const QString& digits, int point) {
    if (point <= 0) return QLatin1Char('.') + QString(-point, QLatin1Char('0')) + digits;
    if (point >= digits.size()) return digits + QString(point - digits.size(), QLatin1Char('0'));
    return digits.left(point) + QLatin1Char('.') + digits.mid(point);
}

// The number's text moved by half a unit of its last figure, down or up, in exact decimals (6842.561: 6842.5605,
// 6842.5615).
QString halfUnitAway(const QString& digits, int point, bool up) {
    // The digits with a 0 appended, as a whole number of tenths of the last place; 5 of them is the half unit.
    QString d = digits + QLatin1Char('0');
    int carry = up ? 5 : -5;
    for (qsizetype i = d.size() - 1; i >= 0 && carry != 0; --i) {
        int v = d[i].digitValue() + carry;
        carry = 0;
        while (v < 0) {
            v += 10;
            --carry;
        }
        while (v > 9) {
            v -= 10;
            ++carry;
        }
        d[i] = QChar(u'0' + v);
    }
    if (carry > 0) {
        d.prepend(QLatin1Char('1'));
        ++point;
    }
    while (d.size() > 1 && d[0] == QLatin1Char('0')) {
        d.remove(0, 1);
        --point;
    }
    QString out = placed(d, point);
    if (out.contains(QLatin1Char('.')))
        while (out.endsWith(QLatin1Char('0'))) out.chop(1);
    if (out.endsWith(QLatin1Char('.'))) out.chop(1);
    return out;
}

}  // namespace

SignificantFigures toSignificantFigures(double number, int figures) {
    SignificantFigures out;
    out.number = values::PlainText(number);
    if (!std::isfinite(number)) return out;
    const bool negative = number < 0;
    const QString sign = negative ? QStringLiteral("-") : QString();
    const DecimalDigits n = decimalDigits(std::fabs(number));
    if (n.digits.isEmpty()) {
        out.low = QStringLiteral("-.5");
        out.high = QStringLiteral(".5");
        out.result = QStringLiteral("0");
        return out;
    }
    // The range the digits stand for: half a unit of the last figure either side (of the units for a whole number).
    const QString digits = n.point > n.digits.size() ? n.digits + QString(n.point - n.digits.size(), QLatin1Char('0'))
                                                     : n.digits;
    const QString down = halfUnitAway(digits, n.point, false), up = halfUnitAway(digits, n.point, true);
    out.low = negative ? sign + up : down;
    out.high = negative ? sign + down : up;

    // Rounded half away from zero at the m-th figure; the figures kept are all shown, the zeros among them too
    // (1.996 is 2.00 to three figures), and a whole number keeps its place-holding zeros (12300).
    const int m = std::clamp(std::abs(figures), 1, kMostSignificantFigures);
    QString kept = n.digits.left(m);
    int point = n.point;
    if (kept.size() < m) kept += QString(m - kept.size(), QLatin1Char('0'));
    if (n.digits.size() > m && n.digits[m].digitValue() >= 5) {
        qsizetype i = kept.size() - 1;
        for (; i >= 0 && kept[i] == QLatin1Char('9'); --i) kept[i] = QLatin1Char('0');
        if (i >= 0) {
            kept[i] = QChar(char16_t(kept[i].unicode() + 1));
        } else {
            // The rounding carried into a new leading figure: the last kept figure moves out (9.96 is 10).
            kept = QLatin1Char('1') + kept.left(m - 1);
            ++point;
        }
    }
    out.result = sign + placed(kept, point);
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
