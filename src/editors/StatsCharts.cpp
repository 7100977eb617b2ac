// The statistics editor's arithmetic, then the shared chart frame and the seven charts.
#include "editors/StatsCharts.h"

#include "drawing/Commands.h"
#include "drawing/Equations.h"
#include "drawing/Lines.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <QPointF>

namespace editors {

namespace {

// Whole numbers the charts work with stay far inside a 64-bit integer and exact in a double; a value beyond is
// one the charts cannot place.
constexpr double kLargestWhole = 1e15;

// Rejects NaN, infinities and magnitudes above the limit before the cast, since converting a
// double that does not fit the integer type is undefined. The cast drops the fraction towards
// zero, so callers that must not lose a part value apply std::ceil first.
std::optional<long long> wholeNumber(double v) {
    if (!std::isfinite(v) || std::fabs(v) > kLargestWhole) return std::nullopt;
    return static_cast<long long>(v);
}

const std::array<QString, kStatsKinds> kindNames = {
    QStringLiteral("Frequency Polygon."),
    QStringLiteral("Frequency Polygon (Grouped Data)."),
    QStringLiteral("Bar Chart."),
    QStringLiteral("Histogram."),
    QStringLiteral("Histogram (Unequal Class Intervals)."),
    QStringLiteral("Cumulative Frequency Polygon."),
    QStringLiteral("Pie Chart."),
};

// One label for each table row. The bar and pie samples set lastRow to 12, so their charts show
// JAN 07 to JAN 08 and the later labels wait in rows beyond the charted ones.
const std::array<QString, kStatsRows> monthLabels = {
    QStringLiteral("JAN 07"), QStringLiteral("FEB 07"), QStringLiteral("MAR 07"), QStringLiteral("APR 07"),
    QStringLiteral("MAY 07"), QStringLiteral("JUN 07"), QStringLiteral("JUL 07"), QStringLiteral("AUG 07"),
    QStringLiteral("SEP 07"), QStringLiteral("OCT 07"), QStringLiteral("NOV 07"), QStringLiteral("DEC 07"),
    QStringLiteral("JAN 08"), QStringLiteral("FEB 08"), QStringLiteral("MAR 08"), QStringLiteral("APR 08"),
};

// The fixed classes of the unequal histogram (x1, x2, f) and the frequencies of the cumulative polygon.
const int unequalSample[kStatsRows][3] = {
    {2, 13, 64},  {14, 14, 23}, {15, 19, 7},  {20, 23, 56}, {24, 24, 12}, {25, 33, 65}, {34, 37, 14}, {38, 41, 23},
    {42, 43, 47}, {44, 44, 76}, {45, 49, 42}, {50, 54, 85}, {55, 55, 34}, {56, 61, 43}, {62, 64, 57}, {65, 65, 86},
};
// These are the counts of the single classes, not running totals; cumulativeSummary does the
// adding. Over all sixteen rows they come to 1202.
const int cumulativeSample[kStatsRows] = {2, 23, 5, 14, 22, 60, 187, 304, 285, 156, 78, 36, 18, 7, 4, 1};

// The narrowing to float limits the text to single precision, so a large whole number can change:
// 16777217 becomes 16777216.
QString plain(double v) {
    return values::GeneralText(float(v));
}

}  // namespace

const std::array<QString, kStatsKinds>& statsKindNames() { return kindNames; }

QString statsColumnHeading(int kind) {
    switch (kind) {
        case FrequencyPolygon: return QStringLiteral("Data(x)       Freq.(f)");
        case BarChart:
        case PieChart: return QStringLiteral("Labels          Freq.(f)");
        default: return QStringLiteral("Class x1 to x2    Freq.(f)");
    }
}

// The kinds whose classes follow from the first row's width. The unequal histogram also has an x1
// and an x2 in each row, but every class there has its own width.
bool statsEqualClasses(int kind) {
    return kind == GroupedPolygon || kind == Histogram || kind == CumulativeFrequency;
}

double statsCellNumber(const QString& caption) {
    return vb::Val(caption);
}

double StatsTable::start(int row) const { return statsCellNumber(values.at(size_t(row))); }
double StatsTable::end(int row) const { return statsCellNumber(values1.at(size_t(row))); }

std::optional<int> StatsTable::frequency(int row) const {
    const double v = vb::roundHalfEven(statsCellNumber(freq.at(size_t(row))));
    if (!std::isfinite(v) || v > kMaxFrequency || v < -32768) return std::nullopt;
    return int(v);
}

// A cell without a usable frequency becomes 0 instead of being left out, so entry r always belongs
// to row r. The charts index the result up to lastRow, which must therefore stay below kStatsRows.
std::vector<int> StatsTable::frequencies() const {
    std::vector<int> f;
    for (int r = 0; r <= lastRow && r < kStatsRows; ++r) f.push_back(frequency(r).value_or(0));
    return f;
}

// Stricter than StatsTable::frequency: a negative entry is refused. The test follows the rounding,
// so -0.4 becomes zero and is accepted.
std::optional<int> statsEnteredFrequency(const QString& typed) {
    const double v = vb::roundHalfEven(statsCellNumber(typed));
    if (!std::isfinite(v) || v > kMaxFrequency || v < 0) return std::nullopt;
    return int(v);
}

// Fills all kStatsRows rows, including those beyond lastRow. randomFrequency is called once per
// row, but not for the unequal histogram or the cumulative polygon, whose frequencies are fixed.
StatsTable statsSampleTable(int kind, const std::function<int()>& randomFrequency) {
    StatsTable t;
    t.lastRow = kind == CumulativeFrequency ? 15 : 12;
    for (int r = 0; r < kStatsRows; ++r) {
        const size_t i = size_t(r);
        switch (kind) {
            case FrequencyPolygon:
                t.values[i] = QStringLiteral(" %1").arg(r);
                t.freq[i] = QString::number(randomFrequency());
                break;
            case BarChart:
            case PieChart:
                t.values[i] = monthLabels[i];
                t.freq[i] = QString::number(randomFrequency());
                break;
            case UnequalHistogram:
                t.values[i] = QString::number(unequalSample[r][0]);
                t.values1[i] = QString::number(unequalSample[r][1]);
                t.freq[i] = QString::number(unequalSample[r][2]);
                break;
            default:
                // Classes of five whole numbers that follow on without a gap: 1 to 5, 6 to 10, 11
                // to 15 and so on.
                t.values[i] = QString::number(1 + 5 * r);
                t.values1[i] = QString::number(5 + 5 * r);
                t.freq[i] = kind == CumulativeFrequency ? QString::number(cumulativeSample[r])
                                                        : QString::number(randomFrequency());
                break;
        }
    }
    return t;
}

// Rebuilds the rows after the first from the first row's class. With 1 to 5 the width here is 4,
// one less than classWidth gives, so row 1 becomes 6 to 10 and row 2 becomes 11 to 15.
void fillEqualIntervals(StatsTable& t) {
    const double width = std::trunc(t.end(0) - t.start(0));
    for (int r = 1; r <= t.lastRow && r < kStatsRows; ++r) {
        // The order matters: x1 is worked out from the x2 just written in the row before, and x2
        // below reads back this x1. The rows must therefore run upwards.
        t.values[size_t(r)] = plain(t.end(r - 1) + 1);
        t.values1[size_t(r)] = plain(t.start(r) + width);
    }
}

std::vector<QString> RoundedScale::labels() const {
    std::vector<QString> out;
    for (int i = 0; i <= 10; ++i) out.push_back(QString::number(i * step));
    return out;
}

// Rounds the largest value up to a multiple of ten, so that ten whole steps span the 370 units of
// the axis. A largest value of 57 gives top 60, step 6 and about 6.17 units per value; 60 stays
// 60. Negative and non-finite values do not affect the scale.
RoundedScale roundedScale(const std::vector<double>& values) {
    double m = 0;
    for (double v : values)
        if (std::isfinite(v) && v > m) m = v;
    RoundedScale s;
    const std::optional<long long> largest = wholeNumber(std::ceil(m));
    // The lines below read the optional, so an oversized value has to leave the function here.
    // Densities from unequalClasses have already passed the same limit.
    if (!largest) vb::raise(vb::ErrorCode::Overflow);
    s.top = (*largest + 9) / 10 * 10;
    s.step = s.top / 10;
    // When all values are zero, top and step stay 0 and all eleven labels read 0; dividing by 1
    // instead keeps the factor finite.
    s.unitsPerValue = 370.0 / double(s.top == 0 ? 1 : s.top);
    return s;
}

// Both ends belong to the class, hence the added 1: 2 to 13 is 12 wide, and 14 to 14 is 1 wide.
double classWidth(double start, double end) {
    return end - start + 1;
}

// Only the first row is measured. The fallback of 1 lets callers divide by the result without a
// test and leaves the divided value unchanged.
double equalClassWidth(const StatsTable& t) {
    const double width = classWidth(t.start(0), t.end(0));
    return width > 0 && std::isfinite(width) ? width : 1;
}

// Widths and densities get one entry per row even for a class that cannot be drawn, which gets
// width 0 and no density. drawUnequalHistogram relies on this when it uses the row number as index
// into both.
UnequalClasses unequalClasses(const StatsTable& t) {
    UnequalClasses u;
    const std::vector<int> f = t.frequencies();
    for (int i = 0; i <= t.lastRow; ++i) {
        const double w = classWidth(t.start(i), t.end(i));
        // A width so small or so large that the density cannot be worked out counts as a class without width.
        std::optional<double> density;
        // For the sample's first class, 2 to 13 with frequency 64, this is 64 / 12, about 5.33.
        // Testing the rounded-up density keeps it within what roundedScale can accept.
        if (w > 0 && std::isfinite(w) && wholeNumber(std::ceil(f[size_t(i)] / w))) density = f[size_t(i)] / w;
        // Finite widths can still add up to infinity, which would spoil every bar's share of the
        // axis; a class that would cause this is left out of the total.
        if (density && std::isfinite(u.totalWidth + w)) {
            u.widths.push_back(w);
            u.densities.push_back(density);
            u.totalWidth += w;
        } else {
            u.widths.push_back(0);
            u.densities.push_back(std::nullopt);
        }
    }
    return u;
}

// Treats the observations of a class as spread evenly over it and reads the quartiles off the
// straight lines between class ends. The running totals are filled in any case, the other figures
// only when something was counted.
CumulativeSummary cumulativeSummary(const StatsTable& t) {
    CumulativeSummary c;
    const std::vector<int> f = t.frequencies();
    long long running = 0;
    for (int v : f) {
        // Clamping negatives keeps the totals from ever falling, which the search for the
        // quartiles depends on.
        running += std::max(v, 0);
        c.cumulative.push_back(running);
    }
    c.total = running;
    c.observations = running;
    // Leaves before the divisions below. Callers must check observations or boxScale before they
    // use the quartiles.
    if (c.observations == 0) return c;
    const int rows = int(c.cumulative.size());
    // The polygon's points stand at the class ends; before the first class, at the end of the class before it
    // (x1 - 1), no observation has been counted.
    auto end = [&](int i) { return i < 0 ? t.start(0) - 1 : t.end(i); };
    auto count = [&](int i) { return i < 0 ? 0.0 : double(c.cumulative[size_t(i)]); };
    // The value at which the polygon reaches the cumulative frequency p.
    auto read = [&](double p) {
        // The second condition skips classes that add nothing, which would divide by zero. With
        // all sixteen sample rows the median is read at p = 601: the total goes from 313 to 617 in
        // the class 36 to 40, so the result is 35 + 288 / 304 * 5, about 39.74.
        for (int i = 0; i < rows; ++i)
            if (count(i) >= p && count(i) > count(i - 1))
                return end(i - 1) + (p - count(i - 1)) / (count(i) - count(i - 1)) * (end(i) - end(i - 1));
        return end(rows - 1);
    };
    const double n = double(c.observations);
    c.p1 = n / 4;
    c.p2 = n / 2;
    c.p3 = 3 * n / 4;
    c.lowerQuartile = read(c.p1);
    c.median = read(c.p2);
    c.upperQuartile = read(c.p3);
    // Empty classes at both ends are passed over, so the extremes come from classes that hold
    // observations. The limits on the row keep both searches inside the table.
    c.lowestRow = 0;
    while (c.lowestRow < rows - 1 && f[size_t(c.lowestRow)] <= 0) ++c.lowestRow;
    c.highestRow = rows - 1;
    while (c.highestRow > 0 && f[size_t(c.highestRow)] <= 0) --c.highestRow;
    // The single observations are not known, so the outer ends of the two classes stand in for the
    // smallest and largest value.
    c.lowest = t.start(c.lowestRow);
    c.highest = t.end(c.highestRow);
    const double range = c.highest - c.lowest;
    // Spreads the range over 420 units: 1 to 80 gives 420 / 79, about 5.32 units per value. Zero
    // marks a range that cannot be drawn, and drawCumulativeFrequency then omits the box plot.
    c.boxScale = range > 0 && std::isfinite(range) ? 420 / range : 0;
    return c;
}

// Angles come from running totals, so each slice starts exactly where the one before ends.
// Frequencies 1, 1 and 2 give 0 to 90, 90 to 180 and 180 to 360 degrees, with labels at 45, 135
// and 270. Negative frequencies count as zero.
std::vector<PieSlice> pieSlices(const std::vector<int>& frequencies) {
    long long sum = 0;
    for (int g : frequencies) sum += std::max(g, 0);
    std::vector<PieSlice> slices;
    const size_t rows = frequencies.size();
    long long running = 0;
    for (size_t i = 0; i < rows; ++i) {
        PieSlice s;
        // Each slice's angle is 360 degrees times its share of the total, so the slices close the circle exactly.
        s.start = sum > 0 ? 360.0 * double(running) / double(sum) : 0;
        running += std::max(frequencies[i], 0);
        s.end = sum > 0 ? 360.0 * double(running) / double(sum) : 0;
        // Without a total there are no slices: the labels stand round the circle at equal shares.
        s.labelAngle = sum > 0 ? (s.start + s.end) / 2 : 360.0 * (double(i) + 0.5) / double(rows);
        const double radians = s.labelAngle * std::numbers::pi / 180;
        // Labels lie on a circle of radius 200 round (300, 220), 20 units outside the pie. The
        // sine is subtracted below because y grows downwards; at 45 degrees the label lands at
        // (441, 79).
        s.labelX = int(vb::roundHalfEven(300 + 200 * std::cos(radians)));
        s.labelY = int(vb::roundHalfEven(220 - 200 * std::sin(radians)));
        slices.push_back(s);
    }
    return slices;
}

// ---------------------------------------------------------------------------------------------------------------
// The charts.

namespace {

using namespace drawing;

void verticalText(int x, int y, const QString& text, int colour) {
    for (QChar c : text) {
        PrintText(Int16(x), Int16(y), QString(c), colour, 8, 1, PlainText);
        y += 12;
    }
}

// Draws from (50, 30) down to y = 400 and right to x = 530. The charts take this corner and these
// lengths as fixed numbers, so a change here has to be made in them too.
void axes() {
    DrawCommands(50, 30, QStringLiteral("c0 d370 r480"));
}

// A value label right-aligned at x with the middle of its text on the height level it names, however tall the
// font stands on this picture.
void levelLabel(int x, double level, const QString& text) {
    // The font must be set before measuring, as the text height depends on it. The measured height
    // is then divided by YScale to bring it into the chart's own units.
    setTextFont(QStringLiteral("Verdana"), fontPoints(8), false);
    const double half = textHeight(text) / 2 / (YScale != 0 ? double(YScale) : 1.0);
    PrintTextRight(Int16(x), Int16(std::lround(level - half)), text, 0, 8, 0);
}

void valueLabels(const RoundedScale& s) {
    const std::vector<QString> labels = s.labels();
    // The spacing of 37 is a tenth of the axis height, so label i sits where a value of i steps is
    // drawn. With top 60, the label 30 stands at 215, and a value of 30 reaches 185 units above
    // 400.
    for (int i = 0; i <= 10; ++i) levelLabel(40, 400 - 37 * i, labels[size_t(i)]);
}

void ticks(int rows, double w) {
    for (int i = 0; i < rows; ++i) DrawLine(0, float(50 + i * w), 400, Relative, 0, 5, 0, kLine);
}

int classLabelSize(int lastRow) {
    return lastRow <= 10 ? 8 : 6;
}

std::vector<double> asDoubles(const std::vector<int>& v) {
    return {v.begin(), v.end()};
}

void densityFormula() {
    // Above the axis, where no bar reaches: the tallest bar stands at the top of the scale.
    PrintFraction(200, 10, 8, QStringLiteral("Frequency density"), 0, 1, QStringLiteral("Frequency of class interval"),
                  QStringLiteral("Width of class interval (x2 - x1 + 1)"), 0);
}

void drawFrequencyPolygon(const StatsTable& t) {
    const int n = t.lastRow;
    const std::vector<int> f = t.frequencies();
    verticalText(4, 160, QStringLiteral("Frequency"), 0);
    axes();
    const RoundedScale s = roundedScale(asDoubles(f));
    valueLabels(s);
    // The first point stands on the vertical axis and the last at its far end, so n + 1 points
    // share n gaps: thirteen rows give 40 units each. A single row would otherwise divide by zero.
    const double w = 480.0 / std::max(n, 1);
    ticks(n + 1, w);
    PrintTextCentred(300, 427, QStringLiteral("Data Values x"), 0, 8, 1, PlainText);
    auto point = [&](int i) { return QPointF(50 + i * w, 400 - f[size_t(i)] * s.unitsPerValue); };
    for (int i = 0; i <= n; ++i) {
        const QPointF p = point(i);
        PrintTextCentred(Int16(p.x()), 410, plain(t.start(i)), 0, 8, 0, PlainText);
        // Drawn before this row's dot; the line from the row before is already there too, so the
        // dot covers both line ends.
        if (i < n) DrawLine(0, float(p.x()), float(p.y()), Absolute, float(point(i + 1).x()), float(point(i + 1).y()), 12, kLine);
        DrawDot(Int16(std::lround(p.x())), Int16(std::lround(p.y())), 9);
    }
}

void drawGroupedPolygon(const StatsTable& t) {
    const int n = t.lastRow;
    const std::vector<int> f = t.frequencies();
    verticalText(4, 160, QStringLiteral("Frequency"), 0);
    const RoundedScale s = roundedScale(asDoubles(f));
    valueLabels(s);
    const double w = 480.0 / (n + 1);
    ticks(n + 1, w);
    PrintTextCentred(300, 427, QStringLiteral("Class range x1 to x2."), 0, 8, 1, PlainText);
    // Points stand over the middle of their class, unlike the plain polygon, so the axis is
    // divided into n + 1 slots rather than n.
    auto mid = [&](int i) { return QPointF(50 + w / 2 + i * w, 400 - f[size_t(i)] * s.unitsPerValue); };
    const int size = classLabelSize(n);
    for (int i = 0; i <= n; ++i) {
        const QPointF m = mid(i);
        PrintTextCentred(Int16(m.x()), 410, t.values[size_t(i)].trimmed() + QStringLiteral("-") + t.values1[size_t(i)].trimmed(),
                         0, Int16(size), 0, PlainText);
        DrawLine(3, float(50 + i * w), 400, Relative, float(w), float(-f[size_t(i)] * s.unitsPerValue), 6, kBox);
        if (i < n) DrawLine(0, float(m.x()), float(m.y()), Absolute, float(mid(i + 1).x()), float(mid(i + 1).y()), 2, kLine);
        DrawDot(Int16(std::lround(m.x())), Int16(std::lround(m.y())), 9);
    }
    // Drawn last because the class boxes share the base line and the first one the vertical axis;
    // drawn earlier, the axes would be covered by the box edges.
    axes();
}

void drawBarChart(const StatsTable& t) {
    const int n = t.lastRow;
    const std::vector<int> f = t.frequencies();
    verticalText(4, 160, QStringLiteral("Frequency"), 0);
    axes();
    const RoundedScale s = roundedScale(asDoubles(f));
    valueLabels(s);
    const double w = 480.0 / (n + 1);
    ticks(n + 1, w);
    PrintText(290, 427, QStringLiteral("Labels"), 0, 8, 1, PlainText);
    const int size = classLabelSize(n);
    for (int i = 0; i <= n; ++i) {
        const double c = 50 + w / 2 + i * w;
        PrintTextCentred(Int16(c), 410, t.values[size_t(i)], 0, Int16(size), 0, PlainText);
        if (f[size_t(i)] > 0) DrawLine(0, float(c - 7), 400, Relative, 15, float(-f[size_t(i)] * s.unitsPerValue), 6, kFilledBox);
    }
}

void drawHistogram(const StatsTable& t) {
    const int n = t.lastRow;
    // A class end below its start has no width: the bars are drawn to plain frequencies then.
    const bool hasWidth = t.end(0) > t.start(0);
    // Dividing the labels by this width turns frequencies into densities while the bars keep their
    // heights. With a largest frequency of 50 and classes of 5, the labels run from 0 to 10.
    const double d = equalClassWidth(t);
    std::vector<double> f;
    // The cells are read directly, without the rounding to whole numbers that
    // StatsTable::frequency does, so a fractional frequency keeps its fraction in the bar's
    // height.
    for (int i = 0; i <= n; ++i) f.push_back(std::max(0.0, statsCellNumber(t.freq[size_t(i)])));
    axes();
    double m = 0;
    for (double v : f)
        if (std::isfinite(v)) m = std::max(m, v);
    // Must be taken before m is replaced by 1: a table of zeros then gets labels of 0, while the
    // scale below still has a divisor.
    const double step = m / 10;
    if (m == 0) m = 1;
    const double scale = 370 / m;
    for (int i = 0; i <= 10; ++i) levelLabel(40, 400 - 37 * i, values::NumberText(float(i * step / d)));
    const double w = 480.0 / (n + 1);
    PrintTextCentred(300, 427, QStringLiteral("Class range x1 to x2"), 0, 8, 1, PlainText);
    const int size = classLabelSize(n);
    for (int i = 0; i <= n; ++i) {
        const double x = 50 + i * w;
        PrintTextCentred(Int16(x), 410, plain(t.start(i)), 0, Int16(size), 0, PlainText);
        if (f[size_t(i)] > 0 && std::isfinite(f[size_t(i)])) {
            // The fill goes first and the outline of the same size over it, so neighbouring bars
            // stay separate.
            DrawLine(0, float(x), 400, Relative, float(w), float(-f[size_t(i)] * scale), 14, kFilledBox);
            DrawLine(0, float(x), 400, Relative, float(w), float(-f[size_t(i)] * scale), 0, kBox);
        }
    }
    // Closes the axis with the start of the class that would come next: a last class of 61 to 65
    // puts 66 at the right end.
    PrintTextCentred(Int16(50 + (n + 1) * w), 410, plain(d + t.start(n)), 0, Int16(size), 0, PlainText);
    if (!hasWidth) {
        verticalText(4, 140, QStringLiteral("Frequency"), 0);
    } else {
        densityFormula();
        verticalText(4, 110, QStringLiteral("Frequency Density"), 0);
    }
}

void drawUnequalHistogram(const StatsTable& t) {
    const int n = t.lastRow;
    const UnequalClasses u = unequalClasses(t);
    std::vector<double> densities;
    for (const auto& d : u.densities) densities.push_back(d ? *d : 0.0);
    verticalText(4, 110, QStringLiteral("Frequency Density"), 0);
    axes();
    const RoundedScale s = roundedScale(densities);
    valueLabels(s);
    PrintTextCentred(300, 427, QStringLiteral("Class range x1 to x2"), 0, 8, 1, PlainText);
    const int size = classLabelSize(n);
    double x = 50;
    // A narrow class would set its label against the one before it (14 and 15 reading 1415): such a label moves
    // down a line, so every class start stays readable.
    double rightEnd[2] = {-1e9, -1e9};
    // With no total width nothing is drawn in the loop, which also protects the division below.
    for (int i = 0; i <= n && u.totalWidth > 0; ++i) {
        // Each class gets its share of the 480 units. The charted sample rows are 54 wide
        // together, so the first class, 12 wide, takes about 107 units.
        const double b = 480 * u.widths[size_t(i)] / u.totalWidth;
        const QString label = plain(t.start(i));
        setTextFont(QStringLiteral("Verdana"), fontPoints(size), false);
        const double half = textWidth(label.trimmed()) / 2;
        const double centre = double(std::lround(x));
        // Only the upper line's last label is compared, with a gap of 3 units. A label moved down
        // therefore does not push the next one down as well.
        const int line = centre - half < rightEnd[0] + 3 ? 1 : 0;
        rightEnd[line] = centre + half;
        PrintTextCentred(Int16(centre), Int16(410 + 8 * line), label, 0, Int16(size), 0, PlainText);
        if (u.densities[size_t(i)] && *u.densities[size_t(i)] > 0 && b > 0) {
            const double h = *u.densities[size_t(i)] * s.unitsPerValue;
            DrawLine(0, float(x), 400, Relative, float(b), float(-h), 11, kFilledBox);
            DrawLine(0, float(x), 400, Relative, float(b), float(-h), 0, kBox);
        }
        x += b;
    }
    densityFormula();
}

// An estimate read from the polygon, to two decimal places, with a leading blank when not negative.
QString signForm(double v) {
    // Rounding to text and back can leave a negative zero, for example from -0.004; the next line
    // replaces it so that no minus sign is shown.
    const double rounded = values::Format(v, QStringLiteral("0.00")).toDouble();
    return values::PlainText(rounded == 0 ? 0.0 : rounded);
}

void drawCumulativeFrequency(const StatsTable& t) {
    const int n = t.lastRow;
    const CumulativeSummary c = cumulativeSummary(t);
    const QString lowestText = t.values[size_t(c.lowestRow)].trimmed(),
                  highestText = t.values1[size_t(c.highestRow)].trimmed();
    // The box plot of the five numbers, when there are observations to place.
    if (c.boxScale) {
        const double xl = c.boxX(c.lowest), xq1 = c.boxX(c.lowerQuartile), xq3 = c.boxX(c.upperQuartile),
                     xh = c.boxX(c.highest);
        PrintText(150, 32, QStringLiteral("Box Plot diagram"), 2, 8, 0, Underlined);
        DrawLine(0, float(xq1), 70, Absolute, float(xl), 70, 2, kLine);
        DrawLine(0, float(xl), 60, Absolute, float(xl), 100, 8, kLine);
        PrintTextCentred(Int16(xl), 103, QStringLiteral("Lowest value ") + lowestText, 8, 7, 0, PlainText);
        DrawLine(0, float(xq1), 50, Absolute, float(xq3), 90, 2, kBox);
        // signForm brings the blank between words and number. The lowest and highest values are
        // trimmed cell texts, so their captions carry the blank themselves.
        PrintTextRight(Int16(xq1), 93, QStringLiteral("Lower Quartile") + signForm(c.lowerQuartile), 8, 7, 0);
        const double xm = c.boxX(c.median);
        DrawLine(2, float(xm), 103, Absolute, float(xm), 48, 8, kLine);
        PrintTextCentred(Int16(std::lround(xm)), 106, QStringLiteral("Median") + signForm(c.median), 8, 7, 0, PlainText);
        DrawLine(0, float(xq3), 70, Absolute, float(xh), 70, 2, kLine);
        PrintText(Int16(xq3), 93, QStringLiteral("Upper Quartile") + signForm(c.upperQuartile), 8, 7, 0, PlainText);
        DrawLine(0, float(xh), 60, Absolute, float(xh), 100, 8, kLine);
        PrintTextCentred(Int16(xh), 103, QStringLiteral("Highest value ") + highestText, 8, 7, 0, PlainText);
    }
    PrintText(5, 2, QStringLiteral("Cumulative Frequency"), 0, 8, 1, PlainText);
    DrawCommands(50, 30, QStringLiteral("c0 d370 r520"));
    const double w = 480.0 / std::max(n, 1);
    const int size = classLabelSize(n);
    if (c.total > 0) {
        // The total reaches 350 units, not the full 370 of the axis, and the labels are
        // accordingly 35 apart.
        const double perObservation = 350.0 / double(c.total);
        // Each value label stands level with the height of the value it names.
        for (int i = 0; i <= 10; ++i)
            levelLabel(45, 400 - 35.0 * i, values::NumberText(float(i * double(c.total) / 10)));
        auto point = [&](int i) { return QPointF(50 + i * w, 400 - double(c.cumulative[size_t(i)]) * perObservation); };
        for (int i = 0; i <= n; ++i) {
            const QPointF p = point(i);
            if (i < n) DrawLine(0, float(p.x()), float(p.y()), Absolute, float(point(i + 1).x()), float(point(i + 1).y()), 12, kLine);
        }
        // The dots have a loop of their own so that they lie on top of all the lines.
        for (int i = 0; i <= n; ++i) DrawDot(Int16(std::lround(point(i).x())), Int16(std::lround(point(i).y())), 9);
    }
    // Labels and ticks do not depend on the total, so a table without observations still shows its
    // classes.
    for (int i = 0; i <= n; ++i) {
        PrintTextCentred(Int16(50 + i * w), 410, plain(t.end(i)), 0, Int16(size), 0, PlainText);
        DrawLine(0, float(50 + i * w), 400, Relative, 0, 5, 0, kLine);
    }
    PrintTextCentred(300, 427, QStringLiteral("Class range x1 to x2"), 0, 8, 1, PlainText);
    PrintText(350, 139, QStringLiteral("Cumulative Frequency"), 0, 8, 0, Underlined);
    for (int i = 0; i < kStatsRows; ++i) {
        const int y = 158 + 15 * i;
        // The list shows all kStatsRows rows; those beyond lastRow repeat the final total.
        const long long running = i < int(c.cumulative.size()) ? c.cumulative[size_t(i)] : c.total;
        PrintTextRight(370, Int16(y), QString::number(running), 0, 8, 0);
        PrintText(390, Int16(y), QStringLiteral("<="), 0, 10, 0, PlainText);
        PrintText(410, Int16(y), plain(t.end(i)), 0, 8, 0, PlainText);
    }
    // Tested on its own, not with the box plot: a single class such as 5 to 5 has no range to draw
    // but still has quartiles to print.
    if (c.observations > 0) {
        PrintText(460, 250, QStringLiteral("Lowest value = ") + lowestText, 0, 8, 0, PlainText);
        PrintText(460, 270, QStringLiteral("Lower Quartile =") + signForm(c.lowerQuartile), 0, 8, 0, PlainText);
        PrintText(460, 290, QStringLiteral("Median =") + signForm(c.median), 0, 8, 0, PlainText);
        PrintText(460, 310, QStringLiteral("Upper Quartile =") + signForm(c.upperQuartile), 0, 8, 0, PlainText);
        PrintText(460, 330, QStringLiteral("Highest value = ") + highestText, 0, 8, 0, PlainText);
    }
}

void drawPieChart(const StatsTable& t) {
    const std::vector<int> f = t.frequencies();
    const std::vector<PieSlice> slices = pieSlices(f);
    for (size_t i = 0; i < slices.size(); ++i) {
        const PieSlice& s = slices[i];
        PrintTextCentred(Int16(s.labelX), Int16(s.labelY - 7), t.values[i], 0, 7, 0, PlainText);
        PrintTextCentred(Int16(s.labelX), Int16(s.labelY + 7), QString::number(f[i]), 0, 7, 0, PlainText);
        // A row without frequency has no slice.
        if (f[i] > 0 && s.end > s.start) {
            // The surface takes angles up to a full turn: the single-precision 2 pi lies just above it.
            const float fullTurn = std::nextafter(float(2 * std::numbers::pi), 0.0f);
            auto radians = [&](double degrees) { return std::min(float(degrees * std::numbers::pi / 180), fullTurn); };
            DrawCircle(-4, 300, 220, 180, int(i), radians(s.start), radians(s.end), 1);
        }
    }
    // Drawn after the slices so the rim lies over their edges. Without any frequencies it is the
    // only circle, with the labels spaced evenly round it.
    DrawCircle(0, 300, 220, 180, 0, 0, 0, 1);
}

}  // namespace

// An unknown kind draws nothing. An overflow raised by roundedScale passes through to the caller,
// possibly after part of the chart has been drawn.
void drawStatsChart(int kind, const StatsTable& table) {
    switch (kind) {
        case FrequencyPolygon: drawFrequencyPolygon(table); break;
        case GroupedPolygon: drawGroupedPolygon(table); break;
        case BarChart: drawBarChart(table); break;
        case Histogram: drawHistogram(table); break;
        case UnequalHistogram: drawUnequalHistogram(table); break;
        case CumulativeFrequency: drawCumulativeFrequency(table); break;
        case PieChart: drawPieChart(table); break;
        default: break;
    }
}

}  // namespace editors
