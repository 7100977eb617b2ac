// Arrowheads, angled lines, vectors with labels and dimension lines.
#pragma once

#include "drawing/Context.h"
#include "values/Constants.h"

#include <QString>

namespace drawing {

// Degrees to radians, as the program has always converted them.
inline constexpr double kRadiansPerDegree = values::kRadiansPerDegree;

// Filled 40-degree arrowheads of length size with their tip at (x, y).
void DrawArrowheadUp(Int16 x, Int16 y, int colour, Int16 size);
void DrawArrowheadDown(Int16 x, Int16 y, int colour, Int16 size);
void DrawArrowheadLeft(Int16 x, Int16 y, int colour, Int16 size);
void DrawArrowheadRight(Int16 x, Int16 y, int colour, Int16 size);
// A filled slice from angle to angle + 45 degrees, pointing towards angle + 202.5 degrees.
void DrawArrowheadAtAngle(Int16 x, Int16 y, double angle, int colour, Int16 size);
// A solid arrowhead with its tip at the pen (picture units), pointing in the direction angle (degrees);
// colour is a palette code 0..15. The pen is put back.
void DrawArrowheadAtPen(double angle, int colour, Int16 size);

// A line of the true length at angle (degrees) from (x, y), with a fan arrowhead when arrow is non-zero.
// Skips failing steps. Leaves the pen at (end x, end y / YScale): picture units without an arrowhead, caller units
// with one.
void DrawLineAtAngle(Int16 style, Int16 x, Int16 y, Int16 length, double angle, int colour, Int16 arrow);
// The line of DrawLineAtAngle (bright white when style is 20) with a size-8 label at its end placed by the angle;
// bold goes to the label's print (PrintText and PrintTextRight return its width). Skips failing steps.
// Leaves the pen at the end of the line in caller coordinates.
void DrawVector(Int16 style, Int16 x, Int16 y, Int16 length, double angle, int colour, Int16 arrow,
                const QString& label, int& bold);
inline void DrawVector(Int16 style, Int16 x, Int16 y, Int16 length, double angle, int colour, Int16 arrow,
                       const QString& label, int&& bold) {
    DrawVector(style, x, y, length, angle, colour, arrow, label, bold);
}

// A line from (x, y) up by length; heads 1: one arrowhead at the bottom pointing down; heads 0: one at each end.
void DrawVerticalArrow(Int16 x, Int16 y, Int16 length, int colour, Int16 heads);
// A line from (x, y) right by length with an arrowhead pointing left at (x, y) and, when both is non-zero,
// one pointing right at the far end.
void DrawHorizontalArrow(Int16 x, Int16 y, Int16 length, int colour, Int16 both);

// A horizontal dimension line about 2 * half + 2 long from (x, y) with label in a gap in its middle.
// Leaves the pen x in caller coordinates.
void DrawHorizontalDimension(double x, double y, Int16 half, int colour, const QString& label, Int16 leftArrow,
                             Int16 rightArrow);
// A vertical dimension line from (x, y) upwards: two segments of length with a 15-unit gap for the label;
// centred -1 centres the label on x.
void DrawVerticalDimension(double x, double y, double length, int colour, Int16 centred, const QString& label,
                           Int16 downArrow, Int16 upArrow);
// As DrawVerticalDimension; bold goes to the label's print and returns its width.
void DrawVerticalDimensionBold(double x, double y, double length, int colour, Int16 centred, const QString& label,
                               Int16 downArrow, Int16 upArrow, int& bold);
inline void DrawVerticalDimensionBold(double x, double y, double length, int colour, Int16 centred,
                                      const QString& label, Int16 downArrow, Int16 upArrow, int&& bold) {
    DrawVerticalDimensionBold(x, y, length, colour, centred, label, downArrow, upArrow, bold);
}

// A solid line from (x, y) by (dx, dy), dy counted upwards.
void DrawRelativeLine(Int16 x, Int16 y, Int16 dx, Int16 dy, int colour);
// A 3-unit rule from picture x 30 to 670 at caller row y, whatever XOffset is.
void DrawSeparatorLine(Int16 y, int colour);

}  // namespace drawing
