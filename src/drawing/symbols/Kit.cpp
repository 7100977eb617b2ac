// Shorthands the symbol procedures share over the drawing primitives.
#include "drawing/symbols/Kit.h"

#include "drawing/Arrows.h"
#include "drawing/Commands.h"
#include "drawing/Equations.h"
#include "drawing/Lines.h"
#include "drawing/Text.h"
#include "values/DigitColumns.h"

namespace drawing::symbols::kit {

void line(double x, double y, double dx, double dy, int colour, int style) {
    DrawLine(Int16(style), double(x), double(y), Relative, double(dx), double(dy), colour, kLine);
}

void lineTo(double x1, double y1, double x2, double y2, int colour, int style) {
    DrawLine(Int16(style), double(x1), double(y1), Absolute, double(x2), double(y2), colour, kLine);
}

void box(double x, double y, double w, double h, int colour) {
    DrawLine(0, double(x), double(y), Relative, double(w), double(h), colour, kFilledBox);
}

void frame(double x, double y, double w, double h, int colour) {
    DrawLine(0, double(x), double(y), Relative, double(w), double(h), colour, kBox);
}

void framedBox(double x, double y, double w, double h, int fill, int outline) {
    box(x, y, w, h, fill);
    frame(x, y, w, h, outline);
}

int text(int x, int y, const QString& s, int colour, int size, int bold, int style) {
    PrintText(x, y, s, colour, size, bold, style);
    return bold;
}

void centred(int x, int y, const QString& s, int colour, int size, int bold, int style) {
    PrintTextCentred(x, y, s, colour, size, bold, style);
}

int rightAligned(int x, int y, const QString& s, int colour, int size, int bold) {
    PrintTextRight(x, y, s, colour, size, bold);
    return bold;
}

void circle(double style, double x, double y, double radius, int colour, double startDegrees, double endDegrees,
            double aspect) {
    DrawCircle(style, double(x), double(y), double(radius), colour, double(startDegrees * kRadiansPerDegree),
               double(endDegrees * kRadiansPerDegree), double(aspect));
}

void circleRadians(double style, double x, double y, double radius, int colour, double start, double end, double aspect) {
    DrawCircle(style, double(x), double(y), double(radius), colour, start, end, aspect);
}

int subSupWidth(const QString& s, int colour, int size) {
    // Measured, not printed: a copy outside the picture would still be part of it.
    (void)colour;
    return SubSupTextWidth(s, Int16(size), false);
}

void subSup(int x, int y, const QString& s, int colour, int size, int bold) {
    PrintSubSupText(x, y, s, colour, size, bold);
}

void commands(double x, double y, const QString& commandString) { DrawCommands(double(x), double(y), commandString); }

void arrowheadUp(int x, int y, int colour, int size) { DrawArrowheadUp(x, y, colour, size); }
void arrowheadDown(int x, int y, int colour, int size) { DrawArrowheadDown(x, y, colour, size); }
void arrowheadLeft(int x, int y, int colour, int size) { DrawArrowheadLeft(x, y, colour, size); }
void arrowheadRight(int x, int y, int colour, int size) { DrawArrowheadRight(x, y, colour, size); }
void arrowheadAtAngle(int x, int y, double angle, int colour, int size) {
    DrawArrowheadAtAngle(x, y, angle, colour, size);
}

void lineAtAngle(int style, int x, int y, int length, double angle, int colour, int arrow) {
    DrawLineAtAngle(style, x, y, length, angle, colour, arrow);
}

void verticalDimension(double x, double y, double length, int colour, int centred, const QString& label, int downArrow,
                       int upArrow) {
    DrawVerticalDimension(x, y, length, colour, centred, label, downArrow, upArrow);
}

void coloured(int x, int y, const QString& s, int colour) {
    int width = 0;
    values::PrintColouredText(x, y, s, colour, width);
}

void dot(int x, int y, int colour) { DrawDot(x, y, colour); }
void smallDot(int x, int y, int colour) { DrawSmallDot(x, y, colour); }

}  // namespace drawing::symbols::kit
