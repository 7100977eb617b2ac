// The statistics editor's arithmetic and charts: the table as data, the rounded frequency scale, densities,
// cumulative frequencies, quartiles, the box plot's positions and the pie's angles (pure), and the seven charts
// drawn from them on the current picture (581 x 445 units).
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace editors {

constexpr int kStatsRows = 16;
constexpr int kStatsKinds = 7;
constexpr int kStatsTopic = 126;
// The largest frequency a cell holds.
constexpr int kMaxFrequency = 32767;

enum StatsKind : int {
    FrequencyPolygon = 0,
    GroupedPolygon = 1,
    BarChart = 2,
    Histogram = 3,
    UnequalHistogram = 4,
    CumulativeFrequency = 5,
    PieChart = 6,
};

// The name of each chart kind, as the chart list and the window caption show it.
const std::array<QString, kStatsKinds>& statsKindNames();
// The column heading of the table for each kind.
QString statsColumnHeading(int kind);
// Whether the kind's classes are equal intervals derived from row 0 (kinds 1, 3 and 5).
bool statsEqualClasses(int kind);

// The table's captions and the numbers read from them.
struct StatsTable {
    int lastRow = 12;  // rows 0 to lastRow are in use
    std::array<QString, kStatsRows> values, values1, freq;

    // The numbers of the cells: a caption's leading number, 0 when it has none ("JAN 07").
    double start(int row) const;
    double end(int row) const;
    // A frequency cell's value rounded to a whole number, halves to even; none above 32767 or below -32768.
    std::optional<int> frequency(int row) const;
    // The frequencies of rows 0 to lastRow (a cell that holds none counts 0).
    std::vector<int> frequencies() const;
};

// Reads a cell: leading blanks skipped, the longest leading number, 0 without one.
double statsCellNumber(const QString& caption);
// A frequency as entered: the typed digits as a plain number; none when it passes 32767 (the cell is refused).
std::optional<int> statsEnteredFrequency(const QString& typed);

// The sample data of a kind; randomFrequency gives a random frequency 1 to 10 for the kinds that use one.
StatsTable statsSampleTable(int kind, const std::function<int()>& randomFrequency);
// Rows 1 to lastRow follow row 0 in classes of its width: start = previous end + 1, end = start + width.
void fillEqualIntervals(StatsTable& table);

// The frequency scale of the polygons and bar charts: the largest value rounded up to a multiple of ten (0 stays
// 0), a tenth of it per label, and units per unit of value over the 370-unit axis (the top taken as 1 when 0).
struct RoundedScale {
    long long top = 0;
    long long step = 0;
    double unitsPerValue = 370;
    // The eleven value labels from the foot of the axis.
    std::vector<QString> labels() const;
};
RoundedScale roundedScale(const std::vector<double>& values);

// The width of a class of whole values x1 to x2: the number of values it holds, x2 - x1 + 1 (its boundaries lie
// half a unit outside x1 and x2), so the class 1-5 is 5 wide and a class with x1 = x2 is 1 wide.
double classWidth(double start, double end);

// The width of the equal classes of the histogram, from row 0; 1 (plain frequencies) when row 0's end lies below
// its start.
double equalClassWidth(const StatsTable& table);

// The densities of unequal classes: frequency / class width, not rounded; none for a class whose end lies below
// its start.
struct UnequalClasses {
    std::vector<double> widths;                 // end - start + 1 (0 for a class without width)
    std::vector<std::optional<double>> densities;
    double totalWidth = 0;                      // the sum of the widths that count
};
UnequalClasses unequalClasses(const StatsTable& table);

// The cumulative frequency polygon and its five-number summary.
struct CumulativeSummary {
    std::vector<long long> cumulative;  // rows 0 to lastRow
    long long total = 0;
    long long observations = 0;         // n
    double p1 = 0, p2 = 0, p3 = 0;      // n / 4, n / 2 and 3n / 4: where the quartiles are read
    // The lowest and highest values: the start of the first class and the end of the last class with
    // observations; the quartiles and the median read from the polygon by linear interpolation between its points.
    double lowest = 0, lowerQuartile = 0, median = 0, upperQuartile = 0, highest = 0;
    int lowestRow = 0, highestRow = 0;
    // The box plot spans x = 100 (the lowest value) to 520 (the highest): units per unit of value; none without
    // observations.
    std::optional<double> boxScale;
    double boxX(double v) const { return highest > lowest ? 100 + boxScale.value_or(0) * (v - lowest) : 300; }
};
CumulativeSummary cumulativeSummary(const StatsTable& table);

// The pie's slices: start and end angles in degrees, the label direction, per row 0 to lastRow.
struct PieSlice {
    double start = 0, end = 0, labelAngle = 0;
    int labelX = 0, labelY = 0;
};
std::vector<PieSlice> pieSlices(const std::vector<int>& frequencies);

// Draws the chart of the kind from the table on the current picture (nothing for another kind).
void drawStatsChart(int kind, const StatsTable& table);

}  // namespace editors
