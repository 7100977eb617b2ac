// The drawing statements of page procedures: each skips on failure, as the pages' error trap did, so a bad value
// leaves only its element out; and the small texts the worked calculations are built with.
#pragma once

#include "platform/vb/Vb.h"

#include <QPoint>
#include <QRectF>
#include <QString>
#include <functional>
#include <initializer_list>
#include <span>

namespace shell {
class TopicWindow;
}

namespace topics::kit {

// PrintText; returns the printed width (0 when it failed).
int text(int x, int y, const QString& s, int colour, int size = 8, bool bold = false, int style = 0);
void centredText(int x, int y, const QString& s, int colour, int size = 8, bool bold = false);
// PrintTextRight: the text ending at x.
void rightText(int x, int y, const QString& s, int colour, int size = 8, bool bold = false);
// The width a text takes in the pages' face at a size, bold or plain, in picture units; nothing is drawn.
double printedWidth(const QString& s, int size = 8, bool bold = false);
// The largest size from size down to 6 that fits the text into room units, so a long line stays in the picture.
int sizeWithin(const QString& s, int size, bool bold, double room);
// Where a line (or a column of lines) this wide starts so as to end within the current picture's right edge: at x,
// or as far left of it as a long value needs.
int startWithin(int x, double width);
// LogicLevelBox: "1" or "0" in a white box 10 × 12, blanking the one before.
void levelBox(int x, int y, int colour, bool level);
// LogicOneBox or LogicZeroBox: "1" or "0" in a white box 16 × 10.
void oneZeroBox(int x, int y, int colour, bool level);
// PrintFraction (equals: " = " after the name); returns the x at the end of its bar (x when it failed).
int fraction(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator,
             int colour, int size = 8, bool bold = false);
void commands(double x, double y, const QString& s);
// A line from (x, y) by (dx, dy) in a line style.
void line(int style, double x1, double y1, double dx, double dy, int colour);
// A line from the pen by (dx, dy).
void lineFromPen(double dx, double dy, int colour);
// A line between two points: solid, or in a line style.
void lineTo(double x1, double y1, double x2, double y2, int colour);
void lineTo(int style, double x1, double y1, double x2, double y2, int colour);
// How much of the step (dx, dy) from (x, y) stays within the box, from 0 to the whole step (1): a line drawn on
// beyond a point stops at the edge of its grid.
double shareWithin(double x, double y, double dx, double dy, const QRectF& box);
// A box of the given size from (x, y): filled in the colour, or its outline; or of a DrawLine box kind ("B",
// "BF", "BFS") in a line style.
void box(double x, double y, double width, double height, int colour, bool filled);
void box(int style, double x, double y, double width, double height, int colour, const QString& kind);
// A full circle; or DrawCircle with style, aspect and angles in radians.
void circle(double x, double y, double radius, int colour);
void circle(double style, double x, double y, double radius, int colour, double aspect = 1, double start = 0, double end = 0);
void resistorV(int x, int y, const QString& name, int colour, double ohms);
void resistorH(int x, int y, const QString& name, int colour, double ohms);
void battery(int x, int y, int cells, bool plusOnTop);
void smallDot(int x, int y, int colour);
void dot(int x, int y, int colour);
void arrowLeft(int x, int y, int colour, int size);
void arrowRight(int x, int y, int colour, int size);
void arrowUp(int x, int y, int colour, int size);
void arrowDown(int x, int y, int colour, int size);
void horizontalDimension(double x, double y, int half, int colour, const QString& label, bool left, bool right,
                         std::initializer_list<int> gridColours = {7});
void verticalDimension(double x, double y, double length, int colour, bool centred, const QString& label, bool down,
                       bool up);
// Any other drawing statement.
template <class Statement>
void draw(Statement&& statement) {
    vb::skip(std::forward<Statement>(statement));
}
// A message box from inside a page procedure; the drawing carries on where it was when the box closes (picture,
// offset and scale). Without buttons it has OK only.
void messageWhileDrawing(const QString& prompt, int buttons, const QString& title);
void messageWhileDrawing(const QString& prompt, const QString& title);

// name [" = "] the root of radicand (PrintSquareRoot); returns the pen x after it (XOffset included, as the root
// leaves it), or x when it failed.
int squareRoot(int x, int y, const QString& name, bool equals, const QString& radicand, int colour, int size = 8,
               bool bold = false);
// A line of a length at an angle in degrees (DrawLineAtAngle), with an arrowhead at its end when arrow.
void lineAtAngle(int x, int y, int length, double angle, int colour, bool arrow);
// One sine cycle 30 units wide (SineCycle); an amplitude that is not finite draws nothing.
void sineCycle(int x, int y, double amplitude, int colour, bool inverted = false);

// Degrees to radians in single precision, as the pages convert them.
double radians(double degrees);
// The sine and cosine of an angle in degrees, exact at every whole multiple of 90° (cos 90° is 0, not -4.37E-08):
// the angle is reduced to [0, 360) first. Every sine or cosine of a page's angle in degrees goes through these.
double sinDegrees(double degrees);
double cosDegrees(double degrees);

// A worked line whose division failed (a zero divisor, a result that is not finite) shows no number after it: it
// ends in infiniteResult(), "= ∞", where the quantity is infinite in the physics (an open circuit's resistance, a
// charge time at zero current, a vertical gradient), or in notWorked(), "cannot be worked: division by zero",
// otherwise; the lines that would use the failed value are left out.
QString infiniteResult();
QString notWorked();
// A sine wave as a chain of straight lines: for i = 1 to steps, the point (x + i * dx, y - amplitude * sin(i *
// degreesPerStep)), the first line starting at (x, y). With roundedOffset the offset from the axis is rounded to a
// whole unit (halves to even) first. Each line is its own skipping statement.
struct SineChain {
    double x, y;
    int steps;
    double dx;
    double degreesPerStep;
    double amplitude;
    int colour;
    bool roundedOffset = false;
};
void sineChain(const SineChain& wave);

// ---- Tables of a page's wires, labels and junctions ----

// A wire: a drawing-command string from its start.
struct Wire {
    double x, y;
    const char* commands;
};
void wires(std::span<const Wire> table);
inline void wires(std::initializer_list<Wire> list) {
    wires(std::span<const Wire>(list.begin(), list.size()));
}

// One text of a page's table of labels, at size 8.
struct Label {
    int x, y;
    QString text;
    int colour;
    bool bold = false;
    int style = 0;  // a text style of drawing's (an overbar, an underline)
};
// Each label, bold when its own flag or boldAll says so.
void labels(std::span<const Label> table, bool boldAll = false);
inline void labels(std::initializer_list<Label> list, bool boldAll = false) {
    labels(std::span<const Label>(list.begin(), list.size()), boldAll);
}

// A text of a table whose labels share one colour, size and weight.
struct PlainLabel {
    const char* text;
    int x, y;
};
void labels(std::span<const PlainLabel> table, int colour, int size = 8, bool bold = false);
inline void labels(std::initializer_list<PlainLabel> list, int colour, int size = 8, bool bold = false) {
    labels(std::span<const PlainLabel>(list.begin(), list.size()), colour, size, bold);
}

// Junction dots (DrawSmallDot) at each point.
void smallDots(int colour, std::initializer_list<QPoint> points);

// A fraction and, gap units after the end of its bar (after x when the fraction failed), the text that completes
// its line in the same colour, kept within the picture as a worked line is.
void fractionThen(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator,
                  int colour, const QString& tail, bool bold = false, int gap = 10, bool boldTail = false);

// The calculation colour of every worked line.
constexpr int kCalculationColour = 9;
// A worked line from (x, y) that long values would run past the current picture's right edge: written smaller,
// down to 6 points, and where even that is too wide, broken before its last " = " with the result ending at the
// right edge on the line below (what stands before the result is not broken further).
void workedLine(int x, int y, const QString& s, int colour = kCalculationColour, int size = 8, bool bold = false);
// The same for a line that must end at `right` (caller units), where the drawing beside it begins.
void lineWithin(int x, int y, const QString& s, double right, int colour, int size = 8, bool bold = false);
// A line of the worked calculation: the fraction at (10, y) in the calculation colour with " = ", then tail 10
// units after the end of its bar, kept within the box as a worked line is.
void calculationFraction(int y, const QString& name, const QString& numerator, const QString& denominator,
                         const QString& tail);

// The calculations box becomes the current picture at offset 0 and scale 1, sized for the zoom step.
void beginCalculation(shell::TopicWindow& window);
// The calculations box becomes the current picture at offset 0 and scale 1, as it was sized before.
void toCalcbox(shell::TopicWindow& window);
// Back to the window's picture with an offset and scale.
void backToPicture(shell::TopicWindow& window, int xOffset, double yScale);
void setCalcboxHeight(shell::TopicWindow& window, int pixels);

// The current picture's pen x, in the caller's units (0 when there is no picture).
int penX();

// The rounded number text of the worked calculations: NumberText with at least three significant figures where
// it would round a value away (values::WorkedText).
QString N(double value);
// The multiplication sign, micro sign and parallel bars the texts are built with.
QString times();
QString micro();
QString bars();
// The degree sign, the phase-angle sign (ø) and the superscript two.
QString degree();
QString phi();
QString squared();

}  // namespace topics::kit
