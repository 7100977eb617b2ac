// What the passive and active filter pages share: their response charts in decibels with an empty cell where a
// level cannot be worked out, the heading they write on the graph window's picture at the normal text size, the
// fill of the graph window's chart, and the sine-shaped response sketches drawn from fixed coordinates.
#pragma once

#include "shell/TopicWindow.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace topics::filters {

// A level in decibels of a voltage ratio worked in single precision: 20 ln(ratio) / ln(10) as a Double; none for
// a ratio of 0 or below or one that gives no finite level.
std::optional<double> decibels(double ratio);

// The factors "2 x pi x a x b" of a worked line, pi and the factors with the digits the shown result needs: the
// result is the product, its reciprocal, or the reciprocal of 2 pi root(a b) (where gap stands before a for the
// root sign drawn under it). Where the line shows the result in its unit too, unitText makes the factors give that
// form as well (1 / (2 x 3.142 x 0.0082 x 1000) is 19406.62µF, the line's 19409.14µF needs pi and the factors).
enum class TwoPiForm { Product, Reciprocal, ReciprocalRoot };
QString twoPiFactors(double a, double b, double result, TwoPiForm form, const QString& gap = QString(),
                     QString (*unitText)(double) = nullptr);

// A response chart: one category label per row and one column per series, the reference series last.
struct FilterChart {
    QStringList labels;
    std::vector<double> frequencies;
    std::vector<std::vector<std::optional<double>>> series;
};

// Rows from 1 Hz, pointsPerDecade of them a decade at equal steps of log f (one a decade: 1 Hz, 10 Hz, ...),
// labelled by FrequencyText; level(f) gives each series' level at f (one entry per series).
template <class Level>
FilterChart decadeChart(int rows, int seriesCount, Level level, int pointsPerDecade = 1);

// A line of the graph window's heading.
struct HeadingLine {
    int x, y;
    QString text;
    int colour;
};

// The graph window takes the window's caption; its picture becomes the current picture at offset 0 and scale 1
// and the lines are written at size 8 with ZoomStep held at 0 meanwhile, so they keep their size when the window
// is scaled up.
void writeGraphHeading(const QString& caption, std::initializer_list<HeadingLine> lines);

// CurrentForm becomes the graph window (the window's results sets it back); the last series gets a dotted pen and
// the chart is filled with pens by colour code (pens[0] for series 1) and the two axis titles, a label every
// labelSpacing rows (0: as the chart spaces them).
void fillFilterChart(const FilterChart& chart, const std::vector<int>& pens, const QString& xTitle,
                     const QString& yTitle, int labelSpacing = 0);

// A response sketch: straight lines from the start point through (cx + a / divisor, cy + amplitude sin(-a°)) for a
// from first to last in whole degrees, leaving the pen at the last point.
struct SineSketch {
    double cx, divisor, cy, amplitude;
    int first, last;
    double startX, startY;
    int colour;
};
void drawSketch(const SineSketch& s);

// The multiplication sign between blanks, and the superscript two.
QString spacedTimes();
QString squared();

// ---- template ----

QString frequencyLabel(double hertz);

template <class Level>
FilterChart decadeChart(int rows, int seriesCount, Level level, int pointsPerDecade) {
    FilterChart chart;
    chart.series.resize(size_t(seriesCount));
    const int perDecade = pointsPerDecade > 0 ? pointsPerDecade : 1;
    for (int r = 0; r < rows; ++r) {
        const double f = std::pow(10.0, double(r) / perDecade);
        chart.labels << frequencyLabel(f);
        chart.frequencies.push_back(f);
        const std::vector<std::optional<double>> levels = level(f);
        for (int s = 0; s < seriesCount; ++s)
            chart.series[size_t(s)].push_back(size_t(s) < levels.size() ? levels[size_t(s)] : std::nullopt);
    }
    return chart;
}

}  // namespace topics::filters
