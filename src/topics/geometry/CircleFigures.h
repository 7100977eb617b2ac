// The circle calculations of the circle angles window, and the random figures its example pages draw, free of
// any widget so they can be checked directly.
#pragma once

#include <QPointF>
#include "values/Constants.h"
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <vector>

namespace topics::geometry {

// pi and the degree factor in single precision, as every circle page works with them.
inline constexpr double kCirclePi = values::kPi;
inline constexpr double kDegreeFactor = values::kRadiansPerDegree;

// A chord of a circle of the given radius across an angle in degrees: radius * sin(angle / 2) * 2.
double chordLength(double radius, double angle);
// The area of a circle of the given radius.
double circleArea(double radius);
// The length of an arc of angle degrees on a circle of the given radius.
double arcLength(double angle, double radius);
// The area of a sector of angle degrees of a circle of the given radius.
double sectorArea(double radius, double angle);

// The class of an angle in degrees, as it completes "... angle is ": "acute", "a right angle", "obtuse",
// "a straight angle", "reflex", and "a zero angle" or "a full turn" at the ends.
const char* angleClass(double degrees);

// A minor segment of a circle: the sector, the isosceles triangle of its chord, and the segment between them.
struct SegmentAreas {
    double sector, triangle, segment;
};
SegmentAreas segmentAreas(double radius, double angle);

// The whole-degree minor angle of an arc from start to end, and the major angle that completes the full turn.
struct ArcAngles {
    int minor, major;
};
ArcAngles arcAngles(double start, double end);

// A side of a quadrilateral inscribed in a circle of radius 100 between two positions in degrees: the degrees
// between them (whichever comes first), as entered, and the chord across them to the nearest centimetre.
struct CyclicSide {
    double angle;
    int chord;
};
CyclicSide cyclicSide(double from, double to);

// The point of a circle about (cx, cy) at an angle in degrees, as a line drawn from the centre ends: x rounded,
// y rounded on the scaled picture and taken back to page units.
QPointF circlePoint(double cx, double cy, double radius, double angle, double yScale);

// Where a point's label of the given size goes: 10 right and 5 above the point, or, where that box would cover a
// label already placed, the first clear one of one line lower, one line higher, two lines lower, to the left of
// the point (level, a line higher, a line lower) and two lines higher; the first place when none is clear.
// A box is clear also of every line given that would run through its glyphs.
QPointF labelPlace(QPointF point, QSizeF size, const std::vector<QRectF>& taken,
                   const std::vector<QLineF>& lines = {});

// A random arc: its radius, start and end in degrees.
struct RandomArc {
    double radius, start, end;
};
// The arc of the segment and sector pages: radius 100 to below 150, start 0 to below 330, end up to 170 degrees
// further (at most 359), drawn again until it spans at least minimumWidth degrees. Each draw takes a fresh value
// from next. After a bounded number of narrow draws it settles on a fixed arc of that width.
RandomArc segmentArc(const std::function<double()>& next, double minimumWidth);
// The arc of the arc page: whole-degree start 0 to 358 and end 1 to 180 further, at most 359, drawn again while
// it spans no degree (after a bounded number of such draws, a fixed arc of one degree).
RandomArc wholeArc(const std::function<double()>& next);
// The circle and arc of the arc length page: a whole radius 100 to 149, start below 359, end a whole number of
// degrees from 1 to 180 further (at most 359), drawn again while the span is under a degree. After a bounded number
// of narrow draws it settles on a fixed arc of one degree.
RandomArc arcLengthArc(const std::function<double()>& next);

}  // namespace topics::geometry
