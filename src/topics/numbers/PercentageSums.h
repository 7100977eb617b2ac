// The sums the percentages window works: yearly tables of growth and decay, percentage error, system reliability.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace topics::numbers::percent {

// A sum of money to the nearest ten-thousandth, halves to even; a value beyond that precision's range stays as it is.
double currencyRound(double value);

// A sum of money to whole pence, halves away from zero, from the value itself rather than from its seven-digit text;
// the money pages show and work with this, so every worked line adds up. A value beyond double range stays as it is.
double wholePence(double value);

// factor × a sum of money, to whole pence, halves away from zero, worked in exact decimals from the factor as typed
// and the sum's whole pence (17.5 % of £1.40 is £0.245, which is £0.25; 37.5 hours at £0.41 is £15.375, which is
// £15.38), so a half penny goes up as it does on paper where binary fractions would put it just below. Beyond the
// fixed-point range, in double precision.
double pennyProduct(double factor, double sum);

// How a sum changes from year to year: interest and appreciation add, depreciation takes off.
enum class Growth { Interest, Appreciation, Depreciation };

// In double precision, so a sum beyond single precision's pennies keeps them.
struct YearRow {
    double opening;  // the value at the start of the year
    double amount;   // the year's interest, appreciation or depreciation
};

struct YearTable {
    std::vector<YearRow> rows;
    double end;  // the value after the last year (the start value with no years)
    // False when a year's sum went beyond single precision: the rows stop before it and there is no end value.
    bool complete = true;
};

// The table of whole years 1 to years (at most 8 rows are ever needed; years is capped there). Every opening value and
// yearly amount is in whole pence, each year's amount worked from the opening value to the penny, so the rows add up
// as shown; the end value can then differ by a few pence from the closed formula's.
YearTable yearlyTable(double start, double ratePercent, double years, Growth growth);

// start × (1 ± rate / 100) ^ years worked in one step, to the penny.
double closedFormula(double start, double ratePercent, int years, Growth growth);

// (actual - correct) / correct × 100; none when the correct value is 0 or the result is not finite.
std::optional<double> percentError(double actual, double correct);

// The product of the units' reliability factors, in single precision.
double systemFactor(const std::array<double, 4>& factors);
// The factor as a percentage rounded to two decimals (halves to even), from the unrounded product.
double operationalPercent(double factor);

}  // namespace topics::numbers::percent
