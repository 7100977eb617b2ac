// The sums of the percentages window.
#include "topics/numbers/PercentageSums.h"

#include <charconv>
#include <cmath>

namespace topics::numbers::percent {

float currencyRound(float value) {
    const double scaled = double(value) * 10000.0;
    // Beyond the 64-bit fixed-point range the sum cannot be held to four places: keep it unrounded.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) return value;
    return float(std::nearbyint(scaled) / 10000.0);
}

float wholePence(float value) {
    const double scaled = double(value) * 100.0;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) return value;
    return float(std::round(scaled) / 100.0);
}

YearTable yearlyTable(float start, float ratePercent, float years, Growth growth) {
    YearTable table{{}, start};
    float v = start;
    for (int k = 1; k <= 8 && float(k) <= years; ++k) {
        if (growth != Growth::Depreciation) v = currencyRound(v);
        const float amount = currencyRound(ratePercent / 100 * v);
        const float next = growth == Growth::Depreciation ? v - amount : v + amount;
        if (!std::isfinite(amount) || !std::isfinite(next)) {
            table.complete = false;
            break;
        }
        table.rows.push_back({v, amount});
        v = next;
    }
    table.end = v;
    return table;
}

namespace {

// The decimal a single-precision value was typed as (13.59, not 13.5900001525...), in double precision: the
// difference of two close measurements then keeps the digits it has.
double typedDecimal(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double d = value;
    std::from_chars(text, end, d);
    return d;
}

}  // namespace

std::optional<float> percentError(float actual, float correct) {
    if (correct == 0) return std::nullopt;
    const double c = typedDecimal(correct);
    const float e = float((typedDecimal(actual) - c) / c * 100);
    if (!std::isfinite(e)) return std::nullopt;
    return e;
}

float systemFactor(const std::array<float, 4>& factors) {
    return factors[0] * factors[1] * factors[2] * factors[3];
}

float operationalPercent(float factor) {
    return float(std::nearbyint(double(factor * 100) * 100.0) / 100.0);
}

}  // namespace topics::numbers::percent
