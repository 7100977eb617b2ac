// Windows that own a chart: the chart model pages fill, and the picture of it that printing and copying use.
#pragma once

#include "drawing/Chart.h"
#include "platform/forms/Form.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>

class QChart;

namespace shell {

// Implemented by the graph window, the graph topic window and the graph editor.
class ChartHolder {
public:
    virtual ~ChartHolder() = default;
    // The chart model; it lives as long as the window object, so it survives a close.
    virtual drawing::ChartModel* chartModel() = 0;
    // The chart as a picture, drawn from the model the program keeps.
    virtual QImage chartPicture() = 0;
    // The chart for a print: a picture of `pixels`, the chart laid out at `pixels / scale` and drawn at `scale`
    // picture pixels to each, so it is sharp at the print's resolution and has the shape of the area it goes in.
    // By default the model drawn so.
    virtual QImage printedChartPicture(QSize pixels, qreal scale);
    // Whether the window shows its chart at the moment (the graph editor may show its entry frame instead).
    virtual bool chartShown() const { return true; }
};

// The chart of a window, or null when it has none.
drawing::ChartModel* chartOf(forms::Form* form);

// The points of a line drawn across the given number of pixel columns: where many points fall on one column, the
// first, lowest, highest and last of them draw the same line. Points are in order of x.
QList<QPointF> thinnedLine(const QList<QPointF>& points, int columns);

// The same line with every point that lies on the straight run between its neighbours left out: a straight line
// of many points draws as its two ends. Points are in order of x.
QList<QPointF> joinedStraightRuns(const QList<QPointF>& points);

// A chart object showing the model: one line series per column, the category labels spaced as the model says.
QChart* buildChart(const drawing::ChartModel& model);
// The model drawn on white in a picture of the given pixel size, laid out at that size divided by scale.
QImage renderChart(const drawing::ChartModel& model, QSize pixels, qreal scale = 1);
// The same for a chart already built, which the call deletes.
QImage renderChart(QChart* chart, QSize pixels, qreal scale = 1);

}  // namespace shell
