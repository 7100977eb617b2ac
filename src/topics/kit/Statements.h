// The drawing statements of page procedures: each skips on failure, as the pages' error trap did, so a bad value
// leaves only its element out; and the small texts the worked calculations are built with.
#pragma once

#include <QString>
#include <functional>

namespace shell {
class TopicWindow;
}

namespace topics::kit {

// PrintText; returns the printed width (0 when it failed).
int text(int x, int y, const QString& s, int colour, int size = 8, bool bold = false, int style = 0);
void centredText(int x, int y, const QString& s, int colour, int size = 8, bool bold = false);
// PrintFraction (equals: " = " after the name); returns the x at the end of its bar (x when it failed).
int fraction(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator,
             int colour, int size = 8, bool bold = false);
void commands(float x, float y, const QString& s);
// A line from (x, y) by (dx, dy) in a line style.
void line(int style, float x1, float y1, float dx, float dy, int colour);
// A line from the pen by (dx, dy).
void lineFromPen(float dx, float dy, int colour);
// A line between two points: solid, or in a line style.
void lineTo(float x1, float y1, float x2, float y2, int colour);
void lineTo(int style, float x1, float y1, float x2, float y2, int colour);
// A box of the given size from (x, y): filled in the colour, or its outline; or of a DrawLine box kind ("B",
// "BF", "BFS") in a line style.
void box(float x, float y, float width, float height, int colour, bool filled);
void box(int style, float x, float y, float width, float height, int colour, const QString& kind);
// A full circle; or DrawCircle with style, aspect and angles in radians.
void circle(float x, float y, float radius, int colour);
void circle(float style, float x, float y, float radius, int colour, float aspect = 1, float start = 0, float end = 0);
void resistorV(int x, int y, const QString& name, int colour, float ohms);
void resistorH(int x, int y, const QString& name, int colour, float ohms);
void battery(int x, int y, int cells, bool plusOnTop);
void smallDot(int x, int y, int colour);
void dot(int x, int y, int colour);
void arrowLeft(int x, int y, int colour, int size);
void arrowRight(int x, int y, int colour, int size);
void arrowUp(int x, int y, int colour, int size);
void arrowDown(int x, int y, int colour, int size);
void horizontalDimension(float x, float y, int half, int colour, const QString& label, bool left, bool right);
void verticalDimension(float x, float y, float length, int colour, bool centred, const QString& label, bool down,
                       bool up);
// Any other drawing statement.
void draw(const std::function<void()>& statement);

// The calculation colour of every worked line.
constexpr int kCalculationColour = 9;
// A line of the worked calculation: the fraction at (10, y) in the calculation colour with " = ", then tail 10
// units after the end of its bar.
void calculationFraction(int y, const QString& name, const QString& numerator, const QString& denominator,
                         const QString& tail);

// The calculations box becomes the current picture at offset 0 and scale 1, sized for the zoom step.
void beginCalculation(shell::TopicWindow& window);
// The calculations box becomes the current picture at offset 0 and scale 1, as it was sized before.
void toCalcbox(shell::TopicWindow& window);
// Back to the window's picture with an offset and scale.
void backToPicture(shell::TopicWindow& window, int xOffset, float yScale);
void setCalcboxHeight(shell::TopicWindow& window, int pixels);

// The current picture's pen x, in the caller's units (0 when there is no picture).
int penX();

// The rounded number text of the worked calculations.
QString N(float value);
// The multiplication sign, micro sign and parallel bars the texts are built with.
QString times();
QString micro();
QString bars();

}  // namespace topics::kit
