// The graph editor's plotting arithmetic: the sampled x values, the chart's row count and label spacing, the
// series evaluated through a script engine, and the statistic lines drawn over a series (no widgets).
#pragma once

#include "platform/script/ScriptControl.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace editors {

// Points per unit of the range and the divisor of the point counter: 1 and 1, or 10 and 100 with "Range x/10".
struct GraphSampling {
    int perUnit;
    int divisor;
};
GraphSampling graphSampling(bool rangeTenth);

// Rows of a plot of x1 to x2: m × (x2 − x1), none when x2 is at or below x1.
int graphRowCount(int x1, int x2, bool rangeTenth);
// The x of every row, rising: (i − 1) / d for i from m·x1 + 1 to m·x2; x2 itself is never plotted.
std::vector<double> graphXs(int x1, int x2, bool rangeTenth);
// Category divisions per label, so that about ten labels show: 1 up to ten rows, else rows / 10 halves to even.
int graphDivisionsPerLabel(int rows);
// An x as the engine and the row labels write it.
QString graphXText(double x);

// Evaluates expressions at many x values in one engine: x reaches the engine through one statement that is
// parsed once, and each expression is parsed once, so a plot costs one assignment and one evaluation per point.
class GraphPointFeeder {
public:
    explicit GraphPointFeeder(script::ScriptControl& engine);
    // Sets the engine's x.
    void setX(double x);
    // The expression's value at each x as text; a point that fails stays empty (nullopt) for the caller to skip.
    std::vector<std::optional<QString>> series(const QString& expression, const std::vector<double>& xs);
    // Every expression at each x, x set once per point for all of them: values[e][row]. A number is kept as a
    // double, any other result as its text; a point that fails stays invalid, and a blank expression gives an
    // empty text at every point. The whole plot shares one run-time budget, the engine's limit for one call:
    // once it is spent or the engine is interrupted, the plot ends there, keeping the points worked out, and
    // stopped (when given) receives the engine's error message; it is left empty by a plot that ran to its end.
    std::vector<std::vector<QVariant>> plot(const std::vector<QString>& expressions, const std::vector<double>& xs,
                                            QString* stopped = nullptr);

private:
    script::ScriptControl& engine_;
    std::shared_ptr<double> x_;
};

// The statistic flags of a series: 1 minimum, 2 maximum, 4 mean, 8 standard deviation, 16 trend.
enum StatisticFlag : int { StatMinimum = 1, StatMaximum = 2, StatMean = 4, StatStdDev = 8, StatTrend = 16 };

// The lines a series' statistic flags draw, over the values that are numbers (others are left out).
struct StatisticLines {
    std::optional<double> minimum, maximum, mean, stdDev;
    // The mean the standard deviation lines stand either side of (set with the standard deviation).
    std::optional<double> centre;
    // The least-squares line over the row numbers 0, 1, ...: value = trendStart + trendSlope × row.
    std::optional<double> trendStart, trendSlope;
};
StatisticLines statisticLines(const std::vector<std::optional<double>>& values, int flags);

}  // namespace editors
