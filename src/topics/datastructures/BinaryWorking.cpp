// The binary working of the binary-arithmetic pages, on texts of the digits "0" and "1".
#include "topics/datastructures/BinaryWorking.h"

#include "platform/vb/Vb.h"
#include "values/Conversions.h"
#include "values/Formatting.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace topics::datastructures {

namespace {

// A whole number of any double size has at most 128 binary digits; the bound only guards the loop.
constexpr int kMaxHalvings = 1100;

QString withoutBlanks(QString s) {
    return s.remove(u' ');
}

QString inverted(QString bits) {
    values::InvertBinary(bits);
    return bits;
}

// The twos complement of a word, kept to the word's width (a carry out of the first digit is discarded).
QString twosOf(const QString& bits) {
    QString out = inverted(bits);
    values::IncrementBinary(out);
    return out.right(bits.size());
}

// The 6-bit exponent field of a floating-point register: integer twos complement.
constexpr int kLowestExponent = -32;
constexpr int kHighestExponent = 31;
constexpr int kMantissaDigits = 9;

// The first digits of the binary fraction of f (0 <= f < 1), truncated; exact in double precision.
QString truncatedFraction(double f, int digits) {
    QString out;
    for (int i = 0; i < digits; ++i) {
        f *= 2;
        const bool one = f >= 1;
        out += one ? u'1' : u'0';
        if (one) f -= 1;
    }
    return out;
}

}  // namespace

QString fixedPointText(const QString& text) {
    const qsizetype e = text.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e < 0) return text;
    QString mantissa = text.left(e).trimmed();
    const int exponent = text.mid(e + 1).toInt();
    QString sign;
    if (mantissa.startsWith(u'-')) {
        sign = QStringLiteral("-");
        mantissa.remove(0, 1);
    }
    const qsizetype dot = mantissa.indexOf(u'.');
    const qsizetype intDigits = dot < 0 ? mantissa.size() : dot;
    const QString digits = QString(mantissa).remove(u'.');
    const qsizetype point = intDigits + exponent;
    QString out;
    if (point <= 0)
        out = QStringLiteral(".") + QString(-point, u'0') + digits;
    else if (point >= digits.size())
        out = digits + QString(point - digits.size(), u'0');
    else
        out = digits.left(point) + u'.' + digits.mid(point);
    if (out.contains(u'.')) {
        while (out.endsWith(u'0')) out.chop(1);
        if (out.endsWith(u'.')) out.chop(1);
    }
    return sign + out;
}

QString halvingBits(double n) {
    QString bits;
    int guard = 0;
    do {
        const double whole = std::nearbyint(n);
        bits.prepend(std::fmod(whole, 2.0) != 0 ? u'1' : u'0');
        n = std::floor(n / 2);
    } while (n >= 1 && ++guard < kMaxHalvings);
    return bits;
}

QString padBits(const QString& bits, int length) {
    return bits.size() >= length ? bits : QString(length - bits.size(), u'0') + bits;
}

QString fractionDigits(double f, int maxDigits) {
    QString bits;
    for (int i = 0; i < maxDigits; ++i) {
        f = f - std::floor(f);
        const double twice = 2 * f;
        if (twice == 0) break;
        bits += twice >= 1 ? u'1' : u'0';
        f = twice;
    }
    return bits;
}

QString SignMagnitude::magnitude() const {
    return hasFraction ? integerBits + u'.' + fractionBits : integerBits;
}

SignMagnitude signMagnitude(double value, bool padTo4) {
    SignMagnitude s;
    s.valueText = values::PlainText(value);
    s.negative = value < 0;
    s.signBit = s.negative ? QStringLiteral("1") : QStringLiteral("0");
    // A very large or very small number is worked from its digits in fixed-point form, never from its exponent.
    QString digits = fixedPointText(s.valueText.trimmed());
    if (s.negative) digits.remove(0, 1);
    const qsizetype dot = digits.indexOf(u'.');
    const QString integerPart = dot < 0 ? digits : digits.left(dot);
    s.integerBits = halvingBits(vb::Val(integerPart));
    if (padTo4 && vb::Val(s.integerBits) > 0) s.integerBits = padBits(s.integerBits, 4);
    if (dot >= 0) {
        s.hasFraction = true;
        s.fractionBits = fractionDigits(double(vb::Val(digits.mid(dot))), 12);
        // The decimal fraction n / 10^k ends within 12 binary digits only when n × 4096 is a whole multiple of 10^k.
        const QString decimals = digits.mid(dot + 1).left(15);
        long long numerator = 0, denominator = 1;
        for (QChar c : decimals) {
            numerator = numerator * 10 + (c.unicode() - u'0');
            denominator *= 10;
        }
        s.fractionCut = (numerator * 4096) % denominator != 0;
    }
    return s;
}

QString onesComplement(const SignMagnitude& number) {
    if (!number.negative) return number.magnitude();
    const QString integer = inverted(number.integerBits);
    return number.hasFraction ? integer + u'.' + inverted(number.fractionBits) : integer;
}

TwosComplement twosComplement(double value) {
    TwosComplement t;
    t.valueText = values::PlainText(value);
    t.negative = value < 0;
    t.signBit = t.negative ? QStringLiteral("1") : QStringLiteral("0");
    t.magnitude = (QStringLiteral("00000000") + halvingBits(std::fabs(double(value)))).right(8);
    t.ones = t.negative ? inverted(t.magnitude) : t.magnitude;
    if (t.negative) {
        t.twos = t.ones;
        values::IncrementBinary(t.twos);
    } else {
        t.twos = t.magnitude;
    }
    return t;
}

QString nibble(int d) {
    return values::HexDigitTable[d].right(4);
}

BcdForm bcdForm(double value) {
    BcdForm b;
    b.digits = withoutBlanks(values::PlainText(value));
    b.binary = halvingBits(vb::Val(b.digits));
    for (const QChar c : b.digits) b.bcdText += u' ' + nibble(std::clamp(c.digitValue(), 0, 15));
    return b;
}

ColumnSum addColumns(const QString& top, const QString& bottom) {
    ColumnSum r;
    int carry = 0;
    const qsizetype n = std::min(top.size(), bottom.size());
    for (qsizetype i = n - 1; i >= 0; --i) {
        const int total = (top.at(i) == u'1') + (bottom.at(i) == u'1') + carry;
        r.sum.prepend(total % 2 ? u'1' : u'0');
        carry = total / 2;
        r.carries.prepend(carry ? u'1' : u'0');
    }
    if (carry) r.sum.prepend(u'1');
    return r;
}

AdditionWork binaryAddition(double a, double b) {
    AdditionWork w;
    w.first = b > a ? b : a;
    w.second = b > a ? a : b;
    w.firstBits = padBits(halvingBits(w.first), 4);
    w.secondBits = padBits(halvingBits(w.second), 4);
    w.top = w.firstBits;
    w.bottom = padBits(w.secondBits, int(w.top.size()));
    w.result = addColumns(w.top, w.bottom);
    return w;
}

SubtractionWork binarySubtraction(double a, double b) {
    SubtractionWork w;
    w.first = a;
    w.second = b;
    // An eight-digit word, or as many digits as the larger number needs, so the complement lines up.
    w.width = std::max({8, int(halvingBits(a).size()), int(halvingBits(b).size())});
    w.firstBits = padBits(halvingBits(a), w.width);
    w.secondBits = padBits(halvingBits(b), w.width);
    w.complement = twosOf(w.secondBits);
    w.result = addColumns(w.firstBits, w.complement);
    w.result.carries.replace(u'0', u' ');
    w.discarded = w.result.sum.size() > w.width ? w.result.sum.mid(1) : w.result.sum;
    w.negative = b > a;
    w.size = w.negative ? twosOf(w.discarded) : w.discarded;
    return w;
}

QString FractionBits(double value) {
    const QString shown = values::DecimalText(value, 1);
    const qsizetype dot = shown.indexOf(u'.');
    if (dot < 0) return {};
    return fractionDigits(double(vb::Val(shown.mid(dot))), 16);
}

FloatRegister floatRegister(bool negative, const QString& magnitudeBits, int exponent) {
    FloatRegister r;
    r.mantissaBits = magnitudeBits;
    // A value that keeps no digit is zero, which has no sign.
    negative = negative && magnitudeBits.contains(u'1');
    r.mantissaSign = negative ? QStringLiteral("1") : QStringLiteral("0");
    if (negative) r.mantissaBits = twosOf(magnitudeBits);
    r.exponent = exponent;
    r.fits = exponent >= kLowestExponent && exponent <= kHighestExponent;
    if (r.fits) {
        r.exponentSign = exponent < 0 ? QStringLiteral("1") : QStringLiteral("0");
        r.exponentBits = padBits(QString::number(exponent & 31, 2), 5);
    }
    return r;
}

FloatingPoint floatingPoint(double mantissa, double exponent) {
    FloatingPoint f;
    double m = double(mantissa);
    int e = int(std::nearbyint(exponent));
    f.signText = m < 0 ? QStringLiteral("-") : QString();
    m = std::fabs(m);
    f.mantissaText = withoutBlanks(values::PlainText(m));
    f.exponentText = withoutBlanks(values::PlainText(e));
    const double ordinary = std::pow(10.0, e) * vb::Val(f.mantissaText);
    f.ordinary = values::GeneralText(vb::Val(values::GeneralText(ordinary)));

    // Normalised, the mantissa lies from 0.1 up to below 1: 13.25 x 10^0 is 0.1325 x 10^2 and 0.05 x 10^0 is
    // 0.5 x 10^-1. The point moves along the shown mantissa's own decimal digits, so no shift adds a rounding error.
    const double shownMantissa = vb::Val(f.mantissaText);
    if (shownMantissa > 0 && std::isfinite(shownMantissa)) {
        char buffer[40];
        const char* end =
            std::to_chars(buffer, buffer + sizeof buffer, shownMantissa, std::chars_format::scientific).ptr;
        const QString scientific = QString::fromLatin1(buffer, end - buffer);  // "1.325e+01"
        const qsizetype mark = scientific.indexOf(u'e');
        e += scientific.mid(mark + 1).toInt() + 1;
        f.normalMantissa = QStringLiteral("0.") + scientific.left(mark).remove(u'.');
    } else {
        f.normalMantissa = values::GeneralText(m);
    }
    f.exponent = e;
    f.normalExponent = withoutBlanks(values::PlainText(e));

    // The number the decimal texts show, read from its digits so that 2.56 x 10^2 is 256 exactly; the normalised
    // pair reads back even where the mantissa is shown in scientific form (5E-05).
    const double magnitude = QString(f.normalMantissa + u'e' + f.normalExponent).toDouble();
    const bool negative = !f.signText.isEmpty();
    f.value = negative ? -magnitude : magnitude;
    if (!(magnitude > 0) || !std::isfinite(magnitude)) {
        // Zero is held as all zeros; it has no normalised form.
        f.first = f.normal = floatRegister(false, QString(kMantissaDigits, u'0'), 0);
        f.binaryMantissa = QStringLiteral("0");
        f.binaryExponent = 0;
        return f;
    }
    int power = 0;
    const double fraction = std::frexp(magnitude, &power);  // 0.5 <= fraction < 1
    const QString digits = truncatedFraction(fraction, kMantissaDigits);
    if (power >= 1) {
        f.first = floatRegister(negative, digits, power);
    } else {
        // Below 1 the point is already at the front: the leading zeros stay in the mantissa.
        f.first = floatRegister(negative, (QString(-power, u'0') + digits).left(kMantissaDigits), 0);
    }
    f.normal = floatRegister(negative, digits, power);
    // A negative mantissa is normalised when its first digit differs from the sign bit: -0.1 x 2^e in twos
    // complement, 1.100000000, becomes 1.000000000 x 2^(e-1), which is -1 x 2^(e-1).
    if (f.normal.mantissaSign == u'1' && f.normal.mantissaBits.startsWith(u'1')) {
        FloatRegister shifted = floatRegister(false, f.normal.mantissaBits.mid(1) + u'0', power - 1);
        shifted.mantissaSign = QStringLiteral("1");
        f.normal = shifted;
    }
    f.binaryExponent = power;
    const double kept = std::ldexp(fraction, kMantissaDigits);
    f.mantissaCut = kept != std::floor(kept);
    QString shown = digits;
    while (shown.endsWith(u'0')) shown.chop(1);
    f.binaryMantissa = f.signText + QStringLiteral("0.") + shown;
    return f;
}

}  // namespace topics::datastructures
