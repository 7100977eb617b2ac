// Drawing statements of the question generators, each skipped on failure, and the texts they are built from.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include "values/Constants.h"

namespace assessment::questions {

// A list of points for the dots and terminals a diagram repeats.
using Points = std::initializer_list<std::pair<int, int>>;

// The numbers of the worked solutions: rounded as NumberText, with the figures a line's result needs below 1.
QString N(double value);
// A factor of a worked line written with five significant figures or the given number (its own fewer where it has
// them), for the lines whose three-figure factors would give another result than the one shown (0.0796 + 0.0346
// for 0.07963 + 0.03456); below 0.0005 and from 10000 up it reads as N. A factor the line works out itself may
// need more figures than five to give the line's result: the line tries one more at a time (figuresGiving).
QString figures(double value, int significant = 5);
// The factor with the fewest figures from five up (at most nine) whose shown value gives what gives() asks.
QString figuresGiving(double value, const std::function<bool(double shown)>& gives);
// A constant as a worked line writes it: the first of its texts (fewest digits first) with which the line gives
// the result it shows (line: the line's result worked with the constant it is given, from the factors as the line
// shows them); the last text when none does.
QString constantText(std::initializer_list<const char*> texts, const std::function<double(double)>& line,
                     double result);
// Pi so written: 3.1416, 3.14159 or 3.141593.
QString piText(const std::function<double(double)>& line, double result);
// The characters the texts are joined from: ×, ², °, ø.
QString times();
QString squared();
QString degree();
QString phi();
// " × ", the multiplication of the texts.
QString by();

// Text at (x, y): size 8, not bold, plain, black unless a colour is given.
void text(int x, int y, const QString& s, int colour = 0, int size = 8, bool bold = false);
// A fraction in size 8 black: name [" = "] numerator over denominator.
void fraction(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator);
void reciprocalSum(int x, int y, const QString& name, const QString& a, const QString& b, const QString& c);
void squareRoot(int x, int y, const QString& name, bool equals, const QString& radicand);
void commands(double x, double y, const QString& s);
// A line from (x, y) by (dx, dy), or (absolute) to (dx, dy); style as DrawLine's.
void line(double x, double y, double dx, double dy, int colour = 0, int style = 0);
void lineTo(double x1, double y1, double x2, double y2, int colour = 0, int style = 0);
void dot(int x, int y, int colour);
void smallDot(int x, int y, int colour);
void horizontalDimension(double x, double y, int half, int colour, const QString& label, bool left, bool right);
void verticalDimension(double x, double y, double length, int colour, bool centred, const QString& label, bool down,
                       bool up);
void arrowRight(int x, int y, int colour, int size);
void arrowUp(int x, int y, int colour, int size);
void arrowDown(int x, int y, int colour, int size);
// Boxes from (x, y) by (dx, dy): filled in the colour, or its outline.
void filledBox(double x, double y, double dx, double dy, int colour);
void outline(double x, double y, double dx, double dy, int colour);
// A whole circle, or an arc between two angles in degrees, solid and one pixel wide.
void circle(double x, double y, double radius, int colour);
void arc(double x, double y, double radius, int colour, double fromDegrees, double toDegrees);
void resistorV(int x, int y, const QString& name, int colour, double ohms);
void resistorH(int x, int y, const QString& name, int colour, double ohms);
void capacitorV(int x, int y, const QString& name, int colour, double farads);
// A capacitor on an alternating supply: plain plates whatever its value, since an electrolytic's polarity would be
// reversed every other half cycle.
void plainCapacitorV(int x, int y, const QString& name, int colour, double farads);
void capacitorH(int x, int y, const QString& name, int colour, double farads, int plusLeft);
void inductorH(int x, int y, const QString& name, int colour, double henries);
void inductorV(int x, int y, bool facesLeft, const QString& name, int loops, int colour, double henries);
void pushToMake(int x, int y, bool pressed, const QString& label);
void zener(int x, int y, const QString& name, int colour, const QString& valueText);
void led(int x, int y, int colour, const QString& label);
void inverter(int x, int y);
void npn(int x, int y, const QString& name);
void pnp(int x, int y, const QString& name);
void earth(int x, int y);
void opAmp(int x, int y);
// The white tag of a logic level: "1" or "0" in the colour.
void logicBox(int x, int y, int colour, bool one);
void battery(int x, int y, int cells, bool plusOnTop);
void sineCycle(int x, int y, double amplitude, int colour, bool inverted);
void phaseWaveform(int x, int y, double amplitude, double shift, int kind, int colour);

// The current picture's pen, in the units the picture records (0 when there is no picture).
double penX();
double penY();
// The pen x after a formula plus a gap, rounded to a whole unit.
int after(int gap);

// Lines of text one under the other: the first at (x, y), each next one step lower, size 8 black.
void textLines(int x, int y, int step, std::initializer_list<const char*> lines);
// The binary addition rules as a worked solution prints them, from (x, y) down by step.
void additionRules(int x, int y, int step);

// The rule across the question picture at height y (width 2), as Draw3dLine draws it.
void rule(int y, int colour);
// A line in the pen-relative forms of DrawLine: style -2 from the pen by (dx, dy), -3 from the pen to (x, y).
void penLine(int style, double dx, double dy, int colour);
// Text printed where it ends at x (measured first beyond the picture's right edge).
void textEndingAt(int x, int y, const QString& s, int colour = 0);
// A fraction at size 8 in the colour, without error.
void fractionIn(int x, int y, int size, const QString& name, int colour, bool equals, const QString& numerator,
                const QString& denominator, bool bold = false);
// Fill colour (a ColourCode) and fill style of the current picture for the figures that follow.
void fill(int colour, int style);

// The width of a size-8 text as PrintText prints it on the current picture (0 when it cannot be measured).
double textWidthOf(const QString& s);
// The labels of a right-angled triangle whose right angle stands at (x + W, y) and whose legs are W and V long:
// "hypotenuse" outside the triangle, left of the hypotenuse at half its height.
void rightTriangleLabels(double x, double y, double W, double V);

// The degree-to-radian factor of the mathematics questions.
constexpr double kRad = values::kRadiansPerDegree;
// A coordinate made whole (nearest, halves to even); 0 for a value that is not finite.
int whole(double v);
// The pen's y in the caller's units: the primitives multiply y by YScale, and a line leaves the pen scaled.
double penYUnscaled();
// A line of the given length at an angle (degrees) from (x, y), with or without an arrowhead.
void lineAtAngle(int x, int y, int length, double angle, int colour, bool arrow = false);
// An arc from one degree (a start of 0 would draw the whole circle) to the angle, of aspect 1.
void arcFromOneDegree(double x, double y, double radius, int colour, double degrees);

// A quotient, or keep when the divisor is zero or the result is not finite.
double quotient(double numerator, double denominator, double keep = 0);

}  // namespace assessment::questions
