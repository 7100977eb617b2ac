// Charts the program draws itself: what buildChart's chart shows, worked out and painted without the chart library,
// for the windows whose chart must open within a frame.
#pragma once

#include "drawing/Chart.h"
#include "shell/ChartHolder.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include <vector>

class QPainter;

namespace shell {

// The font as it is, every property its own: a painter on a widget otherwise takes the widget's font for the
// properties the font leaves open, and the texts would be drawn in another font than they were measured in.
QFont settledFont(QFont font);

// How a chart's frame is drawn: the background, the grid and axis lines, the colours of the texts.
struct ChartFrameLook {
    QPen backgroundPen = Qt::NoPen;
    QBrush background = QBrush(Qt::white);
    bool xGrid = true, yGrid = true, xLine = true, yLine = true;
    QPen xGridPen, yGridPen, xLinePen, yLinePen;
    QColor xLabels, yLabels, xTitle, yTitle, upright;
    // Whether the upright unit symbol is drawn with the frame (a chart object gives it an item of its own).
    bool drawUpright = true;
};

// The look the chart library's light theme gives the frame of every chart buildChart makes.
ChartFrameLook lightChartLook();

// The frame laid out: background, grid, axis lines and ticks, tick labels and titles.
void paintChartFrame(QPainter& painter, const ChartFrameLayout& frame, const ChartFrameLook& look);

// The range and tick count a value axis takes for values from low to high: rounded out to the nice step its ticks
// fall on (1, 2 or 5 times a power of ten), the tick count from the step.
void niceAxisRange(double& low, double& high, int& ticks);

// A line of a chart in the model's values (x the row, y the value) with its pen; a line of a single point shows
// as a dot.
struct ChartLine {
    QList<QPointF> points;
    QPen pen;
};

// A chart as buildChart's chart shows it: its frame's input (the size left to the picture) and its lines in the
// order they are drawn.
struct ChartContent {
    ChartFrameInput frame;
    std::vector<ChartLine> lines;
};

// The content of a chart model: one line per column, thinned to the chart's width, the category labels spaced as
// the model says, the value axis rounded out to nice steps, the fonts and pens of the light theme.
ChartContent chartContent(const drawing::ChartModel& model);

// The chart drawn at `size` in the painter's coordinates (the caller fills the white beneath it); returns the frame
// laid out for it.
ChartFrameLayout paintChart(QPainter& painter, const ChartContent& content, QSizeF size);

// The content drawn on white in a picture of the given pixel size, laid out at that size divided by scale.
QImage renderChart(const ChartContent& content, QSize pixels, qreal scale = 1);

// A widget showing a chart content at its size.
class ChartView : public QWidget {
public:
    explicit ChartView(QWidget* parent = nullptr);
    void setContent(ChartContent content);
    const ChartContent& content() const { return content_; }
    // The frame as the last paint laid it out (empty before the first).
    const ChartFrameLayout& frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartContent content_;
    ChartFrameLayout frame_;
};

}  // namespace shell
