// The statistics the data-analysis pages work, without widgets: averages, standard deviation, slice factors,
// quartiles, class intervals, even distributions, sampling, correlation, moving averages and seasonal trends.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace topics::statistics {

// A value rounded to two decimal places, halves to even, in single precision.
double round2(double value);
// A whole number, halves to even.
int roundEven(double value);

// ---- Frequency distribution ----

// The counts of the values 0 to 9 in a list (entries outside 0 to 9 are not counted).
std::array<int16_t, 10> countValues(std::span<const int16_t> values);
struct Averages {
    double sumX = 0, sumF = 0, sumFX = 0;
    double mean = 0;
    int mode = 0;
    // Every value with the highest count: two or more when counts tie, each of them a mode.
    std::vector<int> modes;
    // (2 × mean + mode) / 3.
    double estimatedMedian = 0;
};
// The averages of the values 0 to 9 from their counts; mode is the highest of the tied modes.
Averages frequencyAverages(std::span<const int16_t, 10> counts);
// The modes as a list: "5", "2 and 5", "2, 5 and 7".
QString modesText(const std::vector<int>& modes);
// The median of an ascending list of 100: the average of the 50th and 51st values.
double middleMedian(std::span<const int16_t> sorted);

// ---- Standard deviation ----

struct Deviations {
    double total = 0;
    double mean = 0;  // rounded to two places
    std::array<double, 12> deviations{};
    std::array<double, 12> squares{};
    double sumSquares = 0;
    double variance = 0;
    double deviation = 0;
};
// The seven steps on twelve values, dividing by the number of values.
Deviations standardDeviation(std::span<const double, 12> values);
// Heights of the drawn normal curve of mean 50 and deviation 14, entries 1 to 50 (entry 0 is 0).
std::array<double, 51> curveTable();

// ---- Pie chart ----

// 360 / total, in single precision (0 for a total of 0).
double sliceFactor(int total);
// The slice factor as the working shows it: four decimals, trailing zeros dropped (0.6883, 0.36, 36), or the
// fewest further decimals with which every slice's value times the shown factor gives its shown angle (0.55988 for
// 96 slices of 643, where 96 × 0.5599 would read 53.8 for 53.7).
QString sliceFactorText(std::span<const int16_t, 10> slices);
// A slice's angle as the working shows it: its share of 360 degrees of the total, to one decimal.
QString workedSliceAngle(int value, int total);
// Each slice's angle in whole degrees: its share of 360 rounded down, the degrees left over going to the slices
// with the largest remainders, so the ten angles total exactly 360 (all zero when every value is 0).
std::array<int, 10> sliceAngles(std::span<const int16_t, 10> values);
// The running ends of the ten sectors in degrees from 0, each sector its slice's whole-degree angle; the last ends
// at 360.
std::array<int, 10> sectorEnds(std::span<const int16_t, 10> values);

// ---- Probability ----

// n / 8 in lowest terms, and whether that differs from n / 8 in both parts (so is worth showing).
struct Reduced {
    int numerator, denominator;
    bool shown;
};
// n / d in lowest terms (d at least 1); shown when it differs from n / d.
Reduced reducedFraction(int n, int d);
Reduced reducedEighths(int n);

// The share of successful throws as the dice page writes it, with a leading blank and a "0" before the point: 0
// with no throws; with five or six dice, whose shares are tiny, four significant figures (2.143E-05, not 0 at four
// places); with fewer, single precision's seven (0.1666667).
QString diceRatioText(int successes, int throws, double dice);

// ---- Quartiles, cumulative frequency ----

// The four quarter ranges (first and last value) of 48 values in descending order.
std::array<std::array<int, 2>, 4> quarterRanges(std::span<const int16_t, 48> descending);
// The three quartiles of the same 48 values, lower (Q1), median (Q2) and upper (Q3): each the average of the two
// values either side of its division, the 12th and 13th, 24th and 25th, 36th and 37th from the lowest.
std::array<double, 3> quartiles(std::span<const int16_t, 48> descending);

struct Classes {
    std::array<int, 10> lower{}, upper{};
};
// Ten classes of width range / 10 over 1 to range, upper bounds rounded halves to even, each class starting one
// after the last one's upper bound, so every whole value from 1 to range lies in exactly one class.
Classes classIntervals(double range);
// How many of the values lie in each class.
std::array<int, 10> classCounts(std::span<const int16_t> values, const Classes& classes);
// A value from 1 to range whose distribution approaches a normal curve: the mean of four even random fractions
// (range below 1 gives 0).
int16_t normalishValue(double range, std::span<const double, 4> fractions);
// The running totals of the counts.
std::array<int, 10> cumulativeCounts(const std::array<int, 10>& counts);
// The box plot scale: 1100 / the sum of the five values (0 when that sum is 0).
double boxPlotScale(const std::array<int, 5>& fiveValues);

// ---- Continuous even distribution ----

double exactValue(double lower, double upper, double r);
double roundedValue(double lower, double upper, double r);
// The whole numbers the rounded method can give: from the first whole number at or inside the lower limit to the last
// one at or inside the upper (limits 1.5 and 4.25 give 2 and 4; reversed limits are taken as they stand, 40 and -10
// staying 40 and -10). None when no whole number lies between the limits (1.2 and 1.8).
struct WholeLimits {
    double lower, upper;
};
std::optional<WholeLimits> wholeLimits(double lower, double upper);

// ---- Sampling theory ----

// The area under the standard normal curve between the mean and z standard deviations from it.
double areaFromMean(double z);
struct Sampling {
    double mean = 0, sumSquares = 0, deviation = 0;
    double rootN = 0;
    double p = 0;     // tolerance × √N / deviation: the tolerance in standard errors (0 with no spread)
    bool worked = false;  // the sample has a spread, so P and the probability can be worked
    double area = 0;  // areaFromMean(p)
    QString probability;  // 2 × area × 100 and "%": the chance the population mean is within the tolerance; empty
                          // when P cannot be worked
};
Sampling sampling(std::span<const int16_t> sales, double tolerance);

// ---- Correlation ----

struct Correlation {
    double sumX = 0, sumY = 0, sumX2 = 0, sumY2 = 0, sumXY = 0, sumXplusY = 0, sumXplusY2 = 0;
    double r = 0;
};
// The sums of the pairs and the product-moment coefficient, as computed (negative values included).
Correlation correlation(std::span<const double> x, std::span<const double> y);

// ---- Moving average ----

struct MovingAverage {
    std::vector<double> sums;      // entry i: the sum of the window ending at week i (0 before the first window)
    std::vector<double> averages;  // entry i: the average of the window centred there, NaN where none is
};
// Windows of points weeks over weeks 1 to weeks of values (entries 0 to weeks); a window's average stands at its
// middle week (for an even count the week before the half-way point).
MovingAverage movingAverage(std::span<const double> values, int weeks, int points);

// ---- Seasonality ----

struct Trend {
    double sumX = 0, sumY = 0, sumXY = 0, sumX2 = 0;
    double m = 0, c = 0;
    std::vector<double> trend, deviations;  // entries 0 to n
    std::array<double, 4> corrections{};    // quarter averages of the deviations
    std::array<double, 4> quarterSums{};
};
// The least-squares trend of the quarterly values (X from 0), its deviations and the seasonal correction factors.
Trend seasonalTrend(std::span<const double> values);

}  // namespace topics::statistics
