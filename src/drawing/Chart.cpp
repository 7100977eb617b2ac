// Filling the current window's chart.
#include "drawing/Chart.h"

#include "platform/vb/Vb.h"

namespace drawing {

std::function<ChartModel*()> CurrentChart;

// Codes without a case, 7 and 8 among them, return false and leave colour as the caller passed it,
// so FillChart uses pen only after a true result.
bool ChartPenColour(int code, QColor& colour) {
    switch (code) {
    case 0: colour = QColor(0, 0, 0); return true;
    case 1: colour = QColor(5, 13, 168); return true;
    case 2: colour = QColor(65, 196, 57); return true;
    case 3: colour = QColor(75, 129, 95); return true;
    case 4: colour = QColor(137, 3, 17); return true;
    case 5: colour = QColor(139, 48, 169); return true;
    case 6: colour = QColor(132, 134, 51); return true;
    case 9: colour = QColor(38, 53, 242); return true;
    case 12: colour = QColor(255, 0, 0); return true;
    case 15: colour = QColor(255, 255, 255); return true;
    default: return false;
    }
}

void FillChart(const ChartData& data, const std::vector<int>& colours, Int16 rows, Int16 columns,
               const QString& xTitle, const QString& yTitle, int labelSpacing) {
    // Calling an empty std::function would throw std::bad_function_call, so an unset CurrentChart
    // is treated like a window without a chart, and both end in ObjectRequired.
    ChartModel* chart = CurrentChart ? CurrentChart() : nullptr;
    if (!chart) vb::raise(vb::ErrorCode::ObjectRequired);
    if (rows < 0 || columns < 0) vb::raise(vb::ErrorCode::InvalidProperty);
    chart->rowCount = rows;
    chart->columnCount = columns;
    chart->xTitle = xTitle;
    chart->yTitle = yTitle;

    for (int i = 1; i <= chart->columnCount; ++i) {
        if (i >= int(colours.size())) vb::raise(vb::ErrorCode::Subscript);
        QColor pen;
        if (ChartPenColour(colours[size_t(i)], pen)) chart->seriesPens[i] = pen;
    }

    // Later assignments win: up to 20 rows label every row, 48 rows give 4.8 and so a label every
    // 5, 360 rows give 90 instead of 36, and a positive labelSpacing overrides these.
    int spacing = 1;
    if (chart->rowCount > 20) spacing = vb::cint(chart->rowCount / 10.0);
    if (chart->rowCount == 360) spacing = 90;
    if (labelSpacing > 0) spacing = labelSpacing;
    chart->categoryScale = {false, spacing, spacing, true};

    chart->data = data;
    // The count rises after the data is in place and before onFilled runs, so the callback finds
    // the new revision together with the complete fill.
    ++chart->revision;
    // The window showing the chart refreshes it and keeps its picture for printing and copying; the clipboard is
    // the user's and is only written by the Copy command.
    if (chart->onFilled) chart->onFilled();
}

}  // namespace drawing
