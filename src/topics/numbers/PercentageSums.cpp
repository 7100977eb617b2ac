// The sums of the percentages window.
#include "topics/numbers/PercentageSums.h"

#include <charconv>
#include <cmath>

namespace topics::numbers::percent {

double currencyRound(double value) {
    const double scaled = double(value) * 10000.0;
    // Beyond the 64-bit fixed-point range the sum cannot be held to four places: keep it unrounded.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) return value;
    return double(std::nearbyint(scaled) / 10000.0);
}

double wholePence(double value) {
    const double scaled = double(value) * 100.0;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) return value;
    return double(std::round(scaled) / 100.0);
}

namespace {

// The decimal a single-precision value was typed as (13.59, not 13.5900001525...), in double precision: the
// difference of two close measurements then keeps the digits it has.
double typedDecimal(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double d = value;
    std::from_chars(text, end, d);
    return d;
}

// rate % of a sum of whole pence, to the penny, halves away from zero, worked in exact decimals from the rate as typed
// (5.5 % of £1055 is £58.025, which is £58.03); beyond the fixed-point range, in double precision.
double percentOfPence(double ratePercent, double pence) {
    const double millionths = typedDecimal(ratePercent) * pence * 1e4;  // the amount in millionths of a penny
    if (!std::isfinite(millionths) || std::fabs(millionths) >= 9e18) return std::round(millionths / 1e6);
    const long long m = std::llround(millionths);
    const long long half = m < 0 ? -500000 : 500000;
    return double((m + half) / 1000000);
}

}  // namespace

double pennyProduct(double factor, double sum) {
    const double pence = std::round(wholePence(sum) * 100);
    const double millionths = typedDecimal(factor) * pence * 1e6;  // the product in millionths of a penny
    if (!std::isfinite(millionths) || std::fabs(millionths) >= 9e18) return wholePence(factor * sum);
    const long long m = std::llround(millionths);
    const long long half = m < 0 ? -500000 : 500000;
    return double((m + half) / 1000000) / 100;
}

YearTable yearlyTable(double start, double ratePercent, double years, Growth growth) {
    double pence = std::round(double(wholePence(start)) * 100);
    YearTable table{{}, pence / 100};
    for (int k = 1; k <= 8 && double(k) <= years; ++k) {
        // Each year's amount is worked from the opening value as shown and carried on to the penny, so every row
        // adds to the next one as printed.
        const double amount = percentOfPence(ratePercent, pence);
        const double next = growth == Growth::Depreciation ? pence - amount : pence + amount;
        if (!std::isfinite(double(amount / 100)) || !std::isfinite(double(next / 100))) {
            table.complete = false;
            break;
        }
        table.rows.push_back({pence / 100, amount / 100});
        pence = next;
    }
    table.end = pence / 100;
    return table;
}

double closedFormula(double start, double ratePercent, int years, Growth growth) {
    const double r = double(ratePercent) / 100;
    const double v = double(wholePence(start)) * std::pow(growth == Growth::Depreciation ? 1 - r : 1 + r, years);
    return std::isfinite(v) && std::fabs(v) < 9e15 ? std::round(v * 100) / 100 : v;
}

std::optional<double> percentError(double actual, double correct) {
    if (correct == 0) return std::nullopt;
    const double c = typedDecimal(correct);
    const double e = double((typedDecimal(actual) - c) / c * 100);
    if (!std::isfinite(e)) return std::nullopt;
    return e;
}

double systemFactor(const std::array<double, 4>& factors) {
    return factors[0] * factors[1] * factors[2] * factors[3];
}

double operationalPercent(double factor) {
    return double(std::nearbyint(double(factor * 100) * 100.0) / 100.0);
}

}  // namespace topics::numbers::percent
