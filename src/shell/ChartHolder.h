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
    // Whether the window shows its chart at the moment (the graph editor may show its entry frame instead).
    virtual bool chartShown() const { return true; }
};

// The chart of a window, or null when it has none.
drawing::ChartModel* chartOf(forms::Form* form);

// The points of a line drawn across the given number of pixel columns: where many points fall on one column, the
// first, lowest, highest and last of them draw the same line. Points are in order of x.
QList<QPointF> thinnedLine(const QList<QPointF>& points, int columns);

// A chart object showing the model: one line series per column, the category labels spaced as the model says.
QChart* buildChart(const drawing::ChartModel& model);
// The model drawn at the given pixel size on white.
QImage renderChart(const drawing::ChartModel& model, QSize pixels);

}  // namespace shell
