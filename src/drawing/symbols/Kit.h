// Shorthands the symbol procedures share over the drawing primitives (relative lines, boxes, labels, arcs).
#pragma once

#include "drawing/Arrows.h"

#include <QString>

namespace drawing::symbols::kit {

// A line from (x, y) by (dx, dy) in a LineStyle.
void line(double x, double y, double dx, double dy, int colour = 0, int style = 0);
// A line from (x1, y1) to (x2, y2).
void lineTo(double x1, double y1, double x2, double y2, int colour = 0, int style = 0);
// A box from its top-left corner, filled in the colour.
void box(double x, double y, double w, double h, int colour);
// A box outline in the colour.
void frame(double x, double y, double w, double h, int colour);
// A box filled in one colour and outlined in another.
void framedBox(double x, double y, double w, double h, int fill, int outline);
// PrintText; returns the printed width.
int text(int x, int y, const QString& s, int colour = 0, int size = 8, int bold = 0, int style = 0);
void centred(int x, int y, const QString& s, int colour = 0, int size = 8, int bold = 0, int style = 0);
// PrintTextRight; returns the printed width.
int rightAligned(int x, int y, const QString& s, int colour = 0, int size = 8, int bold = 0);
// DrawCircle with its angles in degrees (0 for both draws the full figure).
void circle(double style, double x, double y, double radius, int colour, double startDegrees = 0,
            double endDegrees = 0, double aspect = 1);
// The width PrintSubSupText gives a text, measured by printing it outside the picture.
int subSupWidth(const QString& s, int colour, int size);
void subSup(int x, int y, const QString& s, int colour, int size, int bold = 0);
// DrawCommands.
void commands(double x, double y, const QString& commandString);
// DrawCircle with its angles in radians, as given.
void circleRadians(double style, double x, double y, double radius, int colour, double start, double end,
                   double aspect = 1);
void arrowheadUp(int x, int y, int colour, int size);
void arrowheadDown(int x, int y, int colour, int size);
void arrowheadLeft(int x, int y, int colour, int size);
void arrowheadRight(int x, int y, int colour, int size);
void arrowheadAtAngle(int x, int y, double angle, int colour, int size);
void lineAtAngle(int style, int x, int y, int length, double angle, int colour, int arrow);
void verticalDimension(double x, double y, double length, int colour, int centred, const QString& label, int downArrow,
                       int upArrow);
// PrintColouredText: a short label in a palette colour.
void coloured(int x, int y, const QString& s, int colour);
void dot(int x, int y, int colour);
void smallDot(int x, int y, int colour);

}  // namespace drawing::symbols::kit
