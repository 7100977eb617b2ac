// Graphing: lines y = n and x = n on a value grid, straight lines and quadratics plotted on the window's own
// chart, the gradient at a point of a curve and of a chord, and speed read from a distance/time graph.
#pragma once

#include "drawing/Chart.h"
#include "shell/ChartHolder.h"
#include "topics/kit/TopicKit.h"

#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QChartView;
class QLabel;

namespace topics::kit {
class UpDown;
}

namespace topics::graphs {

// The calculations of the pages, free of any widget.
namespace graphing {

// ---- The chart pages ----

// The values a chart page plots: N or a (first), m, c, b, and the x range R (x runs from -R to R).
struct ChartValues {
    double first = 0, m = 0, c = 0, b = 0;
    int range = 0;
};

// What a chart page hands to FillChart: one row per whole x from -R to R (its label, then one value per series),
// the pen colour codes by series number from 1, the row count passed (2R, which sets the label spacing), the
// number of series and the equation title of the x axis. A quadratic over a range under 10 has rows between the
// whole x too (steps of 1/k, k = ceil(10 / R)), so that its curve is not drawn as a few straight chords (a V for
// R = 1); its rows are then labelled every k-th, at the whole x.
struct ChartTable {
    drawing::ChartData rows;
    std::vector<int> colours;
    int16_t rowCount = 0;
    int16_t series = 0;
    QString title;
    int labelSpacing = 0;  // 0: FillChart's own spacing by the row count
};
// The rows per unit of x of a chart page's table: k for the quadratics over a range under 10, else 1.
int rowsPerUnit(int page, int range);
// The table of chart page 2 to 6; none for any other page or a negative range.
std::optional<ChartTable> chartTable(int page, const ChartValues& values);
// A row's x as its category label: a leading blank for x >= 0, the minus sign otherwise.
QString xLabel(int x);

// The step of the worked value tables of the quadratic pages: R / 10 from R = 21 up, else 1.
double valueStep(int range);

// The crossing of y = -x and y = mx + c; none when the lines are parallel (m = -1) or it lies beyond any number.
std::optional<QPointF> crossing(double m, double c);

// ---- The gradient pages ----

// Where grid point (x, y) of the centre grid stands on the picture: 12 units a square, the origin at (295, 164).
QPointF gridPoint(double x, double y);

// The tangent's angle brought back into 0 to 360: above 360 it becomes 0, below 0 it becomes 360.
double wrappedAngle(double degrees);

// The tangent turned about point (x, y) of the grid: P, the ends E1 and E2 of the two 51-unit construction halves
// (E1 at the angle, E2 opposite), their distances across and up, the quadrant of the angle, whether the line rises
// to the right (the sign of the gradient) and the ratio dy / dx (none for a vertical line).
struct Tangent {
    QPoint p, e1, e2;
    // The run and rise of the line's full length in picture units, from the angle itself rather than the rounded
    // ends, so that their ratio is the tangent of the angle.
    double dx = 0, dy = 0;
    // 0 for 0 to 90 degrees, 1 to 180, 2 to 270, 3 to 360.
    int quadrant = 0;
    bool rising = true;
    std::optional<double> ratio;
};
Tangent tangent(double x, double y, double degrees);

// The angle of the chord from (x1, y1) to (x2, y2) against the +x direction, signed by its gradient: -90 to 90
// degrees, negative for a falling chord (90 for a vertical chord); none when the two points coincide.
std::optional<double> chordAngle(double x1, double y1, double x2, double y2);
// The chord's gradient (y2 - y1) / (x2 - x1); none for a vertical chord or two points that coincide.
std::optional<double> chordGradient(double x1, double y1, double x2, double y2);
// Whether grid point (x, y) lies on the drawn curve y = 0.12x² - 97/12 (x from -10 to 10), within a quarter of a
// square: the points are typed, x and y apart, and may lie anywhere on the grid.
bool onCurve(double x, double y);

// Where (time, miles) stands on the distance/time grid: time 900 and 0 miles at (51, 308), an hour 60 units across
// and ten miles 12 units up.
QPointF journeyPoint(double time, double miles);

// The hours and miles between two points of the journey and the average speed (none when the times are equal).
struct Speed {
    double hours = 0, miles = 0;
    std::optional<double> mph;
};
Speed speed(double startTime, double startMiles, double endTime, double endMiles);

}  // namespace graphing

class Graphing : public kit::KitWindow, public shell::ChartHolder {
    Q_OBJECT
public:
    Graphing();

    void results() override;
    void TheoryButton() override;

    // ChartHolder: the chart pages 2 to 6 fill, which printing and copying take on those pages.
    drawing::ChartModel* chartModel() override { return &chart_; }
    QImage chartPicture() override;

    double FirstValue = -4.5;
    double SlopeM = 0.45;
    double ConstantC = -4;
    double CoefficientB = 6;
    int16_t XRange = 100;
    double PointX1 = 6.5;
    double PointY1 = -3;
    double PointX2 = 8.2;
    double PointY2 = -1;
    double LineAngle = 56;
    int GridX = 0, GridY = 0;

    // The chart of pages 2 to 6, inside Picture1.
    QPointer<QChartView> MSChart1;
    // The tangent of page 7 turns by 10 degrees on UpDown1(0) and by 1 degree on UpDown1(1); Label2 shows its angle.
    std::array<QPointer<kit::UpDown>, 2> UpDown1;
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;
    void UpDown1_UpClick(int index);
    void UpDown1_DownClick(int index);
    void MSChart1_Click();

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void HorizontalGraphPage();
    void VerticalGraphPage();
    void ChartPage(int page);
    void DiagonalsGraphPage();
    void StraightLineGraphPage();
    void QuadraticGraphPage(bool full);
    void SimultaneousEquationsPage();
    void PointGradientPage();
    void CurveGradientPage();
    void DistanceTimePage();

    void DrawCentreGrid();
    void DrawValueGrid(const QString& title);
    void DrawTimeGrid(const QString& title);
    // The layout the value and time grids share, with the vertical title and the numbers of the vertical axis
    // counting down from top.
    void drawSideGrid(const QString& verticalTitle, int top, const QString& title);
    void PrintVerticalText(int x, int& y, const QString& text, int colour, bool bold);
    // The curve of pages 7 and 8.
    void drawCurve();
    // The chord of pages 8 and 9 drawn three times its length through P1 and P2, their dots, the dotted guides to
    // the dimensions and the two dimensions with their labels.
    void drawChord(QPointF p1, QPointF p2, const QString& across, const QString& up, const QRectF& grid,
                   double axisX);

    // Widens the calculations box at its scale until it is the given units wide.
    void widenCalcbox(double units);
    void refreshChart();

    drawing::ChartModel chart_;
    // The calculations box's own scale width while a quadratic table has widened it.
    std::optional<double> calcboxScale_;
};

}  // namespace topics::graphs
