// The factors of a worked line written with the digits its result needs: where the two-decimal texts of the
// factors would give another result than the one the line shows (8.40 - 1.80 for 6.59), every rounded factor is
// written with one more decimal until the shown factors give the shown result.
#pragma once

#include "topics/kit/Statements.h"
#include "values/Formatting.h"

#include <QString>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace topics::kit {

namespace worked_detail {

// The value's shortest round-trip decimal, as a double (a double's 1.8018018 stays 1.8018018, not 1.80180180073).
inline double shortestOf(double value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, value);
    if (ec != std::errc()) return double(value);
    *end = '\0';
    return std::strtod(buffer.data(), nullptr);
}

// The value rounded once, half away from zero, to the given decimals.
inline double roundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(shortestOf(value) * scale) / scale;
}

// The number a worked-line text stands for ("(-2.5)" is -2.5).
inline double valueOf(QString text) {
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) text = text.mid(1, text.size() - 2);
    return text.toDouble();
}

}  // namespace worked_detail

// Whether a worked value reads as a line's shown number text ("0.4114", "(-37.66)", "6.1725E-06"): it lies within
// half a unit of the text's last place (in an exponent form, of its mantissa's) from the number the text stands for,
// and not on the half itself, so that it reads so however a half is rounded (25 / 0.00956994578 is 2612.345).
inline bool readsAs(double worked, const QString& shown) {
    QString text = shown;
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) text = text.mid(1, text.size() - 2);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(worked)) return false;
    const qsizetype e = text.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    const QString mantissa = e < 0 ? text : text.left(e);
    const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
    const double scale = e < 0 ? 1.0 : std::pow(10.0, double(text.mid(e + 1).toInt()));
    return std::fabs(worked / scale - value / scale) < (0.5 - 1e-9) * std::pow(10.0, -decimals);
}

// Whether a text is an exact value N writes with more places than it rounds a long one to (12.345, not 12.35).
inline bool fullWorkedText(const QString& shown) {
    return values::RoundedWorkedText(worked_detail::valueOf(shown)) != shown;
}

// Whether a worked value reads as the number text a line shows: N writes it so, or rounded as N rounds a long value
// (8.396 - 1.802 is 6.594, which N writes in full, and reads as 6.59 where 6.594594 does), or, where the text is an
// exact value N writes in full, it rounds to that text at its places (0.001691096 × 7300 = 12.345).
inline bool readsAsN(double worked, const QString& shown) {
    return N(worked) == shown || values::RoundedWorkedText(worked) == shown ||
           (fullWorkedText(shown) && readsAs(worked, shown));
}
// The same for the text N writes a result with.
inline bool givesN(double worked, double result) {
    return readsAsN(worked, N(result));
}
// The same by value, brackets aside: a worked 0.300 reads as the 0.30 shown.
inline bool valueReadsN(double worked, const QString& shown) {
    const double value = worked_detail::valueOf(shown);
    return worked_detail::valueOf(N(worked)) == value ||
           worked_detail::valueOf(values::RoundedWorkedText(worked)) == value ||
           (fullWorkedText(shown) && readsAs(worked, shown));
}

// A result as a worked line writes it: N's text, or where N rounds away an exact last half (a sum of 2612.345 that N
// writes 2612.35, while a quotient worked back to it reads 2612.34 as often as 2612.35) its exact text, one place
// longer.
inline QString halfText(double value) {
    const QString own = N(value);
    if (!std::isfinite(value)) return own;
    const QString exact = QString::number(std::fabs(value), 'g', 10);
    if (exact.contains(QLatin1Char('e')) || !exact.endsWith(QLatin1Char('5'))) return own;
    const QString plain = own.startsWith(QLatin1Char('(')) ? own.mid(2, own.size() - 3) : own;
    if (plain.contains(QLatin1Char('E'))) return own;
    const auto placesOf = [](const QString& text) {
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        return point < 0 ? 0 : int(text.size() - point - 1);
    };
    if (placesOf(exact) != placesOf(plain) + 1) return own;
    return value < 0 ? QStringLiteral("(-") + exact + QLatin1Char(')') : exact;
}

// The texts of the factors and the values they stand for, decimals at least the worked line's own (N).
template <size_t Count>
struct WorkedFactors {
    std::array<QString, Count> texts;
    std::array<double, Count> shown;
};

// The factors as N writes them, or each rounded factor with the fewest further decimals (further figures in an
// exponent form), up to most, four unless a result of many decimals needs more, whose values, put through op, give a
// result that reads as the line shows it: same takes that worked value and says whether it does. A factor N writes
// exactly keeps its text. op takes the shown values as an array.
template <size_t Count, typename Op, typename Same>
WorkedFactors<Count> workedFactorsUntil(const std::array<double, Count>& factors, Op op, Same same, int most = 4) {
    WorkedFactors<Count> out;
    for (size_t k = 0; k < Count; ++k) {
        out.texts[k] = N(factors[k]);
        out.shown[k] = worked_detail::valueOf(out.texts[k]);
    }
    for (int extra = 1; extra <= most && !same(double(op(out.shown))); ++extra) {
        for (size_t k = 0; k < Count; ++k) {
            const QString own = N(factors[k]);
            const double exact = worked_detail::shortestOf(factors[k]);
            // An exact text, or an infinite factor's mark, keeps its digits.
            if (!std::isfinite(exact) || worked_detail::valueOf(own) == exact) continue;
            // One in exponent form (1.09914E-06) carries further figures in its mantissa (1.099153E-06).
            if (const qsizetype e = own.indexOf(QLatin1Char('E')); e >= 0) {
                const qsizetype dot = own.indexOf(QLatin1Char('.'));
                const int ownFigures = dot < 0 || dot > e ? 0 : int(e - dot - 1);
                const int figures = ownFigures + extra;
                QString text = QString::number(std::fabs(factors[k]), 'E', figures);
                const qsizetype at = text.indexOf(QLatin1Char('E'));
                QString mantissa = text.left(at);
                for (int d = figures; d > ownFigures && mantissa.endsWith(QLatin1Char('0')); --d) mantissa.chop(1);
                if (mantissa.endsWith(QLatin1Char('.'))) mantissa.chop(1);
                text = mantissa + text.mid(at);
                out.shown[k] = factors[k] < 0 ? -text.toDouble() : text.toDouble();
                out.texts[k] = factors[k] < 0 ? QStringLiteral("(-") + text + QLatin1Char(')') : text;
                continue;
            }
            const qsizetype point = own.indexOf(QLatin1Char('.'));
            const int ownDecimals = point < 0 ? 0 : int(own.size() - point - 1 - (own.endsWith(QLatin1Char(')')) ? 1 : 0));
            const int decimals = ownDecimals + extra;
            out.shown[k] = worked_detail::roundedTo(factors[k], decimals);
            // Trailing zeros dropped, but never below N's own decimals.
            QString text = QString::number(std::fabs(out.shown[k]), 'f', decimals);
            for (int d = decimals; d > ownDecimals && text.endsWith(QLatin1Char('0')); --d) text.chop(1);
            if (text.endsWith(QLatin1Char('.'))) text.chop(1);
            out.texts[k] = out.shown[k] < 0 ? QStringLiteral("(-") + text + QLatin1Char(')') : text;
        }
    }
    return out;
}

// The same where the line shows its result as N writes it: the shown factors give a result that reads N(result).
template <size_t Count, typename Op>
WorkedFactors<Count> workedFactors(const std::array<double, Count>& factors, Op op, double result) {
    const QString target = N(result);
    return workedFactorsUntil<Count>(factors, op, [&](double worked) { return readsAsN(worked, target); });
}

// The same where the line shows its result in its unit as well (= 0.0741 = 74.07mA), or in its unit alone when plain
// is false (= 74.07mA): the factors carry the digits (up to seven more) that give both forms as shown.
template <size_t Count, typename Op>
WorkedFactors<Count> workedFactors(const std::array<double, Count>& factors, Op op, double result,
                                   QString (*unitText)(double), bool plain = true) {
    const QString number = N(result), inUnit = unitText(result);
    return workedFactorsUntil<Count>(
        factors, op, [&](double worked) { return (!plain || readsAsN(worked, number)) && unitText(worked) == inUnit; }, 7);
}

// An entered value as a worked line writes it: its own text (N's by default) where that is exact, else the digits it
// was entered with (12.345, not 12.35), so that the line's result follows from the figures it shows. A value whose
// shortest form is an exponent one keeps its own text.
inline QString enteredText(double value, const QString& own) {
    const double exact = worked_detail::shortestOf(value);
    if (!std::isfinite(value) || worked_detail::valueOf(own) == exact) return own;
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, std::fabs(value));
    if (ec != std::errc()) return own;
    const QString digits = QString::fromLatin1(buffer.data(), int(end - buffer.data()));
    if (digits.contains(QLatin1Char('e'))) return own;
    return value < 0 ? QStringLiteral("(-") + digits + QLatin1Char(')') : digits;
}
inline QString enteredText(double value) {
    return enteredText(value, N(value));
}

// The texts a worked line writes its factors with (own, their values read back from them) where those already give
// the shown result, else the factors with the digits that result needs, as workedFactorsUntil writes them.
template <size_t Count, typename Op, typename Same>
std::array<QString, Count> shownFactors(const std::array<QString, Count>& own, const std::array<double, Count>& factors,
                                        Op op, Same same, int most = 4) {
    std::array<double, Count> values{};
    for (size_t k = 0; k < Count; ++k) values[k] = worked_detail::valueOf(own[k]);
    if (same(double(op(values)))) return own;
    return workedFactorsUntil<Count>(factors, op, same, most).texts;
}

// The texts of a worked line's factors with the digits its shown result needs (an entered 12.345 stays 12.345 where
// 12.35 would not give it): the result reads the same from them as from the page's values, written by shown, and by
// unitText too where the line gives its unit form; up to most further decimals. A failed step (a division by zero)
// keeps the factors as the page writes them.
template <size_t Count, typename Op>
std::array<QString, Count> shownFactors(const std::array<double, Count>& factors, Op op, double result,
                                        QString (*shown)(double), QString (*unitText)(double) = nullptr,
                                        int most = 7) {
    std::array<QString, Count> texts;
    for (size_t k = 0; k < Count; ++k) texts[k] = N(factors[k]);
    if (!std::isfinite(double(op(factors)))) return texts;
    return workedFactorsUntil<Count>(
               factors, op,
               [&](double worked) {
                   return shown(worked) == shown(result) && (!unitText || unitText(worked) == unitText(result));
               },
               most)
        .texts;
}

// A factor of a worked line's product with the decimals the shown product needs: its worked-line text first, then
// one decimal more at a time (up to seven) until the factor as shown times the other gives the product as shown.
inline QString factorText(double factor, double other, double product) {
    const QString shown = N(product);
    QString text = N(factor);
    for (int decimals = 3; decimals <= 7 && !readsAsN(double(text.toDouble() * double(other)), shown); ++decimals)
        text = QString::number(double(factor), 'f', decimals);
    return text;
}

// The same where the line also shows the product in its unit form (0.797 = 797.47mV): the factor carries the
// digits that form needs too (0.0079747 × 100, not 0.00797 × 100).
inline QString factorText(double factor, double other, double product, QString (*unitText)(double)) {
    const QString shown = N(product), unitShown = unitText(product);
    const auto gives = [&](const QString& text) {
        const double worked = text.toDouble() * double(other);
        return readsAsN(worked, shown) && unitText(worked) == unitShown;
    };
    QString text = N(factor);
    for (int decimals = 3; decimals <= 9 && !gives(text); ++decimals)
        text = QString::number(double(factor), 'f', decimals);
    return text;
}

// The same for a result worked from the factor and another value by worked.
inline QString factorText(double factor, double result, double (*worked)(double, double), double other) {
    const QString shown = N(result);
    QString text = N(factor);
    for (int decimals = 3; decimals <= 7 && !readsAsN(worked(double(text.toDouble()), other), shown); ++decimals)
        text = QString::number(double(factor), 'f', decimals);
    return text;
}

// A worked line with pi among its factors: pi written 3.142 as the examples teach, or with the further digits the
// line's result needs (a large result such as a sphere's 220893.23 needs 3.14159265), and the other factors with
// theirs (up to most further decimals). op takes pi and the other factors' shown values.
template <size_t Count>
struct PiLine {
    QString pi;
    WorkedFactors<Count> rest;
};

// The same until same takes the worked value as the line shows it. Beyond ten figures pi is written only where those
// further digits give the result (a circle of radius 2200 is 15205308.44, not 3.141592654's 15205308.45; 194091394.01
// needs them too); a line no pi text gives as shown keeps the ten-figure one.
template <size_t Count, typename Op, typename Same>
PiLine<Count> piLineUntil(const std::array<double, Count>& rest, Op op, Same same, int most = 4) {
    static constexpr std::array<const char*, 11> kPiTexts = {
        "3.142",       "3.1416",       "3.14159",       "3.141593",        "3.1415927",       "3.14159265",
        "3.141592654", "3.1415926536", "3.14159265359", "3.1415926535898", "3.14159265358979"};
    static constexpr size_t kTenFigures = 6;
    const auto lineAt = [&](size_t k) {
        PiLine<Count> line;
        const double pi = QString::fromLatin1(kPiTexts[k]).toDouble();
        line.pi = QString::fromLatin1(kPiTexts[k]);
        line.rest = workedFactorsUntil<Count>(
            rest, [&](const std::array<double, Count>& f) { return op(pi, f); }, same, most);
        return line;
    };
    for (size_t k = 0; k < kPiTexts.size(); ++k) {
        PiLine<Count> line = lineAt(k);
        if (same(double(op(line.pi.toDouble(), line.rest.shown)))) return line;
    }
    return lineAt(kTenFigures);
}
template <size_t Count, typename Op>
PiLine<Count> piLine(const std::array<double, Count>& rest, Op op, double result, int most = 4) {
    const QString target = N(result);
    return piLineUntil<Count>(rest, op, [&](double worked) { return readsAsN(worked, target); }, most);
}

// The same where the line shows its result in its unit as well, or in its unit alone when plain is false
// (= .0002112407cm²): pi and the factors carry the digits that give both forms as shown.
template <size_t Count, typename Op>
PiLine<Count> piLine(const std::array<double, Count>& rest, Op op, double result, QString (*unitText)(double),
                     bool plain = true) {
    const QString number = N(result), inUnit = unitText(result);
    return piLineUntil<Count>(
        rest, op, [&](double worked) { return (!plain || readsAsN(worked, number)) && unitText(worked) == inUnit; }, 7);
}

}  // namespace topics::kit
