// The chart model the pages fill with FillChart and the graph window displays.
#pragma once

#include "drawing/Context.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

namespace drawing {

// Rows by columns of values, handed to the chart as they are; a first column of texts labels the rows.
using ChartData = std::vector<std::vector<QVariant>>;

// The category axis's scale settings.
struct CategoryScale {
    bool automatic = true;
    int divisionsPerLabel = 1;
    int divisionsPerTick = 1;
    bool labelTick = false;
};

// A chart without widgets: what a chart control shows. The window that owns it displays it and keeps its last
// picture; filling it never touches the clipboard.
struct ChartModel {
    int rowCount = 0;
    int columnCount = 0;
    QString xTitle;  // axis 0, the category axis
    QString yTitle;  // axis 1, the value axis
    // Pen colours set by the program, by series number from 1; a series without an entry keeps the chart's own.
    std::map<int, QColor> seriesPens;
    // Pen styles set by the program, by series number from 1 (2 dashed, 3 dotted, 4 dash-dot, 5 dash-dot-dot);
    // a series without an entry is drawn solid. They stay until the window holding the chart unloads.
    std::map<int, int> seriesPenStyles;
    CategoryScale categoryScale;
    ChartData data;
    // Counts the fills, so a view can tell whether it shows the latest data.
    int revision = 0;
    // Called after every complete fill, for the window that displays the chart.
    std::function<void()> onFilled;
};

// The chart of the current window (its MSChart1); null when that window has none. Set by the shell.
extern std::function<ChartModel*()> CurrentChart;

// The pen colour a colour code gives a series; false for codes that leave the chart's own colour.
bool ChartPenColour(int code, QColor& colour);

// Fills the current window's chart: size, axis titles, pens (colours indexed by series number from 1, so
// colours[0] is not read), category label spacing and data. No current chart raises ObjectRequired; colours with
// fewer entries than columns raises Subscript at that step, leaving the chart partly set. A labelSpacing above 0
// labels every labelSpacing-th row; 0 spaces the labels by the row count.
void FillChart(const ChartData& data, const std::vector<int>& colours, Int16 rows, Int16 columns,
               const QString& xTitle, const QString& yTitle, int labelSpacing = 0);

}  // namespace drawing
