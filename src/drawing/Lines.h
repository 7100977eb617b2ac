// Line, box and circle primitives and the junction dots built on them.
#pragma once

#include "drawing/Context.h"

#include <QString>

namespace drawing {

// Box texts of DrawLine.
inline const QString kLine;
inline const QString kBox = QStringLiteral("B");
inline const QString kFilledBox = QStringLiteral("BF");
inline const QString kShadowBox = QStringLiteral("BS");
inline const QString kShadowFilledBox = QStringLiteral("BFS");

// Modes of DrawLine: the second point relative to the first, or absolute.
enum LineMode : int { Relative = 0, Absolute = -1 };

// A line or box. style: 0..6 dash style at width 1, above 10 a solid line of width style - 10, -1..-3 (mode 0
// only) figures from the pen. mode 0: (x2, y2) is relative to (x1, y1); -1: absolute. box: "" line, "B" outline,
// "BF" filled, "BS"/"BFS" (relative only) with a black drop shadow. Leaves the pen at the end point.
void DrawLine(Int16 style, double x1, double y1, Int16 mode, double x2, double y2, int colour, const QString& box);

// A circle, arc, disc or pie slice (angles in radians). style: 0..6 dash style, above 10 a solid outline of width
// style - 10, -1..-9 the special figures. An aspect of 0 becomes 1, in the caller's variable too.
// Skips a failing step and goes on. Leaves the pen at the centre.
void DrawCircle(double style, double x, double y, double radius, int colour, double start, double end, double& aspect);
inline void DrawCircle(double style, double x, double y, double radius, int colour, double start, double end,
                       double&& aspect) {
    DrawCircle(style, x, y, radius, colour, start, end, aspect);
}

// The junction dot: a filled disc of radius 3.
void DrawDot(Int16 x, Int16 y, int colour);
// A filled disc of radius 2.
void DrawSmallDot(Int16 x, Int16 y, int colour);

}  // namespace drawing
