// Number-to-text formatting on exact decimal digits, so that rounding never depends on binary fractions or locale.
#include "values/Formatting.h"

#include "platform/vb/Vb.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace values {

bool FullPrecision = false;

namespace {

// A finite value as decimal digits: value = 0.digits × 10^point. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool isZero() const { return digits.empty(); }
    int exponent() const { return point - 1; }  // as in d.ddd × 10^e
};

void stripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Digits and exponent of to_chars' scientific text ("d.ddde±x") into d.
void readScientific(Decimal& d, const std::string& text) {
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits.push_back(text[i]);
    d.point = std::stoi(text.substr(e + 1)) + 1;
    stripTrailingZeros(d);
}

// The value rounded to `significant` digits (round half to even on the exact binary value, as the runtime's own
// conversion does), read back as digits.
Decimal toDecimal(double value, int significant) {
    Decimal d;
    if (value == 0.0) return d;
    d.negative = value < 0;
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, significant - 1);
    readScientific(d, std::string(buffer, result.ptr));
    return d;
}

// The fewest digits that read back to the same value in its own precision: the decimal a fixed pattern rounds,
// once, so a single-precision 3421.1943 is never first cut to 3421.194 and then rounded again.
template <class T>
Decimal shortestDecimal(T value) {
    Decimal d;
    if (value == T(0)) return d;
    d.negative = value < 0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    readScientific(d, std::string(buffer, result.ptr));
    return d;
}

void roundUpDigits(Decimal& d) {
    for (auto i = d.digits.size(); i-- > 0;) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    d.digits.insert(d.digits.begin(), '1');
    ++d.point;
}

// Keeps `keep` leading digits, halves away from zero.
void roundToDigits(Decimal& d, int keep) {
    if (d.isZero() || keep >= int(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[std::size_t(keep)] >= '5';
    d.digits.resize(std::size_t(keep));
    if (up) roundUpDigits(d);
    stripTrailingZeros(d);
}

QString integerDigits(const Decimal& d, bool zeroBeforePoint) {
    if (d.isZero() || d.point <= 0) return zeroBeforePoint ? QStringLiteral("0") : QString();
    std::string s = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), std::size_t(d.point)));
    if (int(s.size()) < d.point) s.append(std::size_t(d.point) - s.size(), '0');
    return QString::fromStdString(s);
}

std::string fractionDigits(const Decimal& d) {
    if (d.isZero()) return {};
    if (d.point < 0) return std::string(std::size_t(-d.point), '0') + d.digits;
    if (std::size_t(d.point) >= d.digits.size()) return {};
    return d.digits.substr(std::size_t(d.point));
}

QString positional(const Decimal& d, bool zeroBeforePoint, int minFraction) {
    std::string fraction = fractionDigits(d);
    if (int(fraction.size()) < minFraction) fraction.append(std::size_t(minFraction) - fraction.size(), '0');
    QString text = integerDigits(d, zeroBeforePoint);
    if (!fraction.empty()) text += QLatin1Char('.') + QString::fromStdString(fraction);
    // A value that rounds to zero is written without a sign.
    if (d.negative && !d.isZero()) text.prepend(QLatin1Char('-'));
    return text;
}

QString exponentText(int e) {
    QString digits = QString::number(std::abs(e));
    if (digits.size() < 2) digits.prepend(QLatin1Char('0'));
    return (e < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + digits;
}

// Mantissa with at least `minFraction` decimals, then the exponent.
QString scientific(const Decimal& d, int minFraction) {
    std::string rest = d.digits.size() > 1 ? d.digits.substr(1) : std::string();
    if (int(rest.size()) < minFraction) rest.append(std::size_t(minFraction) - rest.size(), '0');
    QString text = d.isZero() ? QStringLiteral("0") : QString(QLatin1Char(d.digits[0]));
    if (!rest.empty()) text += QLatin1Char('.') + QString::fromStdString(rest);
    text += exponentText(d.isZero() ? 0 : d.exponent());
    if (d.negative && !d.isZero()) text.prepend(QLatin1Char('-'));
    return text;
}

QString generalOf(double value, int significant, bool plain) {
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    if (value == 0.0) return plain ? QStringLiteral(" 0") : QStringLiteral("0");
    const Decimal d = toDecimal(value, significant);
    const int e = d.exponent();
    const QString text = (e >= -4 && e < significant) ? positional(d, !plain, 0) : scientific(d, 0);
    return (plain && !d.negative) ? QLatin1Char(' ') + text : text;
}

// Whether value, whose shortest decimal is d, lies one unit in the last place below (in magnitude) a half at digit
// keep that its own type holds exactly: 2.30 - 1.20 = 1.0999999 in single precision, times 1.25 gives 1.3749999, one
// bit short of the 1.375 the arithmetic means. A half the type cannot hold (3421.195) is no such case.
template <class T>
bool bitShortOfHalf(T value, const Decimal& d, int keep) {
    if (keep < 0 || keep >= int(d.digits.size())) return false;
    const std::string half = "0." + d.digits.substr(0, std::size_t(keep)) + "5e" + std::to_string(d.point);
    const double exact = std::strtod(half.c_str(), nullptr);
    const T held = T(exact);
    if (double(held) != exact) return false;
    return std::nextafter(held, T(0)) == std::fabs(value);
}

// Rounds d, the shortest decimal of value, once to keep digits, halves away from zero.
template <class T>
void roundOnce(T value, Decimal& d, int keep) {
    if (bitShortOfHalf(value, d, keep)) {
        d.digits.resize(std::size_t(keep));
        d.digits.push_back('5');
    }
    roundToDigits(d, keep);
}

template <class T>
QString formatOf(T value, const QString& pattern) {
    const QString mark = nonFiniteText(double(value));
    if (!mark.isEmpty()) return mark;
    Decimal d = shortestDecimal(value);
    // A double holds 15.95 significant digits: a fixed pattern writes no digit past the sixteenth (the seventeenth
    // that the shortest decimal may need is the last bit's noise, 3599999963999999.5 for 3.599999964E+15); the
    // places past it read as zeros.
    const auto places = [&](int n) {
        int keep = d.point + n;
        if constexpr (std::is_same_v<T, double>) keep = std::min(keep, 16);
        roundOnce(value, d, keep);
    };
    if (pattern == QLatin1String("0.00") || pattern == QLatin1String("#0.00")) {
        places(2);
        return positional(d, true, 2);
    }
    if (pattern == QLatin1String("#.00")) {
        places(2);
        return positional(d, false, 2);
    }
    if (pattern == QLatin1String("0.##")) {
        places(2);
        return positional(d, true, 0);
    }
    if (pattern == QLatin1String("0.0")) {
        places(1);
        return positional(d, true, 1);
    }
    if (pattern == QLatin1String("0.0#######")) {
        places(8);
        return positional(d, true, 1);
    }
    if (pattern == QLatin1String("Scientific")) {
        roundOnce(value, d, 3);
        return scientific(d, 2);
    }
    vb::raise(vb::ErrorCode::InvalidCall, QStringLiteral("Unknown number format: ") + pattern);
}

QString bracketed(bool negative, const QString& text) {
    return negative && !showsZero(text) ? QStringLiteral("(-") + text + QLatin1Char(')') : text;
}

// A whole number, or one that reads as a whole number in its fifteen significant digits: an angle of 90 worked
// through atan (90.00000000000001) is the 90 it means.
bool isWhole(double value) {
    if (std::floor(value) == value) return true;
    if (!std::isfinite(value)) return false;
    const Decimal d = toDecimal(value, 15);
    return int(d.digits.size()) <= d.point;
}

}  // namespace

Currency Currency::fromDouble(double value) {
    const double scaled = vb::roundHalfEven(value * 10000.0);
    // The largest double below 2^63 is the bound; anything at or beyond it does not fit the type.
    if (scaled >= 9223372036854775807.0 || scaled < -9223372036854775807.0) vb::raise(vb::ErrorCode::Overflow);
    return Currency{static_cast<int64_t>(scaled)};
}

bool showsZero(const QString& text) {
    bool digit = false;
    for (const QChar c : text) {
        if (c == u'E' || c == u'e') break;
        if (c >= u'1' && c <= u'9') return false;
        if (c == u'0') digit = true;
    }
    return digit;
}

QString nonFiniteText(double value) {
    if (std::isnan(value)) return QStringLiteral("?");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("\u221E") : QStringLiteral("-\u221E");
    return {};
}

QString GeneralText(float value) {
    return generalOf(double(value), 7, false);
}
QString GeneralText(double value) {
    return generalOf(value, 15, false);
}

QString GeneralText(Currency value) {
    const bool negative = value.units < 0;
    // Magnitude in unsigned arithmetic: the type's most negative value has no positive counterpart.
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(value.units) : uint64_t(value.units);
    QString text = QString::number(magnitude / 10000u);
    QString fraction = QStringLiteral("%1").arg(magnitude % 10000u, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    if (!fraction.isEmpty()) text += QLatin1Char('.') + fraction;
    return negative ? QLatin1Char('-') + text : text;
}

QString PlainText(float value) {
    return generalOf(double(value), 7, true);
}
QString PlainText(double value) {
    return generalOf(value, 15, true);
}

QString Format(float value, const QString& pattern) {
    return formatOf(value, pattern);
}
QString Format(double value, const QString& pattern) {
    return formatOf(value, pattern);
}

QString NumberText(double value, int fullForm) {
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    const bool negative = value < 0;
    const double m = std::fabs(value);
    if (fullForm != 0) return bracketed(negative, PlainText(m).trimmed());
    // A whole number reads as its plain text: its two decimals are zeros, and the plain text reads at least 1.
    if (m >= 1 && m < 1e15 && std::floor(m) == m) return bracketed(negative, PlainText(m).trimmed());

    QString t = Format(m, QStringLiteral("0.00"));
    if (t.endsWith(QLatin1String(".00"))) {
        t.chop(3);
        t = PlainText(t.toDouble()).trimmed();
    }
    if (vb::Val(t) < 0.1) {
        // Three decimals, rounded once from the value's own digits, halves away from zero (0.0625 reads 0.063).
        Decimal d = shortestDecimal(m);
        roundOnce(m, d, d.point + 3);
        t = positional(d, true, 0);
    }
    // Below 0.0001 the general form, to the seven significant figures a rounded text shows, with the leading zero
    // every other number has (0.0002112407, not .0002112407).
    if (vb::Val(t) < 0.0001) t = generalOf(m, 7, false);
    return bracketed(negative, t);
}

QString RoundedWorkedText(double value) {
    const QString text = NumberText(value, 0);
    const double m = std::fabs(value);
    // Below 0.0005 the general form would carry a single's seventh digit, its last-place noise (8.999999E-05 for a
    // product that means 9E-05): six significant figures, still enough for the line's result (1.1988E-06 x 10M),
    // and the leading zero every other worked number has (0.00022, not .00022).
    if (std::isfinite(m) && m > 0.0 && m < 0.0005) return bracketed(value < 0, generalOf(double(m), 6, false));
    if (!std::isfinite(m) || m >= 1.0 || m < 0.0005) return text;
    // The value as the seven-digit general form reads it, so that a double's last-place noise (0.0040000002 for
    // 0.02² × 10) counts as the 0.004 it denotes.
    const Decimal general = toDecimal(double(m), 7);
    // Digits after the point the rounded text keeps: two, or three below 0.095 (see NumberText).
    const int kept = vb::Val(Format(m, QStringLiteral("0.00"))) < 0.1 ? 3 : 2;
    if (int(general.digits.size()) - general.point <= kept) return text;  // nothing was rounded away
    Decimal d = shortestDecimal(m);
    roundOnce(m, d, 3);
    // Three significant figures, or the value's own fewer (0.0005): 0.700001 reads 0.700.
    const int figures = std::min<int>(3, int(general.digits.size()));
    return bracketed(value < 0, positional(d, true, figures - d.point));
}

QString WorkedText(double value) {
    const QString rounded = RoundedWorkedText(value);
    const double m = std::fabs(value);
    // A value whose exact decimal is short (an entry typed 1.2345, 12.345 or 0.07453) reads with all its places, so
    // that a line worked from it gives the result it shows: at most six significant figures and four places, or
    // below 0.1 five. Exact means within ten significant figures, so that a double's noise (0.30000000000000004)
    // counts as the 0.3 it denotes; a value of more figures (a single's 2180.2047, a long 1833296666.85) keeps its
    // rounded text. Below 0.0005 the rounded text already carries six figures.
    if (!std::isfinite(m) || m < 0.0005) return rounded;
    Decimal exact = toDecimal(double(m), 10);
    stripTrailingZeros(exact);
    const int places = int(exact.digits.size()) - exact.point;
    if (exact.digits.size() > 6 || places <= 0 || places > (m < 0.1 ? 5 : 4)) return rounded;
    const QString full = positional(exact, true, 0);
    return vb::Val(NumberText(m, 0)) == vb::Val(full) ? rounded : bracketed(value < 0, full);
}

QString DecimalText(double value, int rounded) {
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    const bool negative = value < 0;
    const double m = std::fabs(value);
    if (FullPrecision) return bracketed(negative, GeneralText(m).trimmed());
    if (isWhole(m) || rounded != 0) return bracketed(negative, NumberText(m, 0));
    // Below half the eighth decimal the eight places would read 0.0: such a value keeps its figures (1E-09).
    if (m < 0.5e-8) return bracketed(negative, GeneralText(m).trimmed());
    return bracketed(negative, Format(m, QStringLiteral("0.0#######")));
}

QString AngleText(double degrees) {
    const QString mark = nonFiniteText(degrees);
    if (!mark.isEmpty()) return mark;
    const QString degree = vb::Chr(176);
    if (FullPrecision) return GeneralText(degrees) + degree;
    if (isWhole(degrees)) return PlainText(degrees) + degree;
    return Format(degrees, QStringLiteral("0.00")) + degree;
}

QString ScientificText(double value) {
    return Format(value, QStringLiteral("Scientific"));
}

}  // namespace values
