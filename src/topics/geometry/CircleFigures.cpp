// The circle calculations and random figures of the circle angles window.
#include "topics/geometry/CircleFigures.h"
#include "topics/geometry/GeometryFigures.h"

#include "topics/kit/Statements.h"

#include <algorithm>
#include <cmath>

namespace topics::geometry {

namespace {

// The most draws of a random arc before the fixed one is taken; a draw is wide enough far more often than not.
constexpr int kMaximumDraws = 1000;

double floorOf(double v) {
    return std::floor(v);
}

}  // namespace

double chordLength(double radius, double angle) {
    return radius * kit::sinDegrees(angle / 2) * 2;
}

const char* angleClass(double degrees) {
    if (degrees <= 0) return "a zero angle";
    if (degrees < 90) return "acute";
    if (degrees == 90) return "a right angle";
    if (degrees < 180) return "obtuse";
    if (degrees == 180) return "a straight angle";
    if (degrees < 360) return "reflex";
    return "a full turn";
}

double circleArea(double radius) {
    return radius * radius * kCirclePi;
}

double arcLength(double angle, double radius) {
    return angle / 360 * 2 * kCirclePi * radius;
}

double sectorArea(double radius, double angle) {
    return radius * radius * (angle / 360 * kCirclePi);
}

SegmentAreas segmentAreas(double radius, double angle) {
    const double sector = sectorArea(radius, angle);
    const double triangle = radius * radius * (kit::sinDegrees(angle) * 0.5);
    return {sector, triangle, sector - triangle};
}

ArcAngles arcAngles(double start, double end) {
    const int minor = int(floorOf(end - start));
    return {minor, 360 - minor};
}

CyclicSide cyclicSide(double from, double to) {
    // A fractional position keeps its fraction: the side is the chord of the angle the points really span.
    const double angle = std::fabs(to - from);
    // Half of a whole turn at most, whose sine is never below 0. The chord is rounded to the nearest centimetre, so
    // that the sine of the half angle times 100 times 2 gives the length shown.
    return {angle, int(std::lround(std::fabs(100 * kit::sinDegrees(angle / 2) * 2)))};
}

QPointF circlePoint(double cx, double cy, double radius, double angle, double yScale) {
    const double a = double(angle * kDegreeFactor);
    return {std::nearbyint(cx + radius * std::cos(a)), std::nearbyint(cy * yScale - radius * std::sin(a)) / yScale};
}

namespace {
// Whether a line runs through a text's glyphs: the middle of its box, without the leading above and below.
// A unit's margin round them, so that a line passing a letter's corner by a fraction of a unit counts as through it.
bool crossesGlyphs(const QRectF& box, const QLineF& l) {
    return segmentMeets(box.adjusted(0, box.height() * 0.25 - 1, 0, 1 - box.height() * 0.2), l.p1(), l.p2());
}
}  // namespace

QPointF labelPlace(QPointF point, QSizeF size, const std::vector<QRectF>& taken, const std::vector<QLineF>& lines) {
    const double line = size.height() + 2;
    const QPointF offsets[] = {
        {10, -5}, {10, -5 + line}, {10, -5 - line}, {10, -5 + 2 * line}, {-10 - size.width(), -5},
        {-10 - size.width(), -5 - line}, {-10 - size.width(), -5 + line}, {10, -5 - 2 * line},
        // Where the lines fan out on both sides of the point (two points close together near the top), the name
        // stands above or below it, centred.
        {-size.width() / 2, -line - 4}, {-size.width() / 2, -2 * line - 4}, {-size.width() / 2, 6},
        {-size.width() / 2, 6 + line}, {-10 - size.width(), -5 - 2 * line}, {10, -5 + 3 * line},
        {-10 - size.width(), -5 + 2 * line}};
    for (const QPointF& offset : offsets) {
        const QRectF box(point + offset, size);
        if (std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(box); }) &&
            std::none_of(lines.begin(), lines.end(), [&](const QLineF& l) { return crossesGlyphs(box, l); }))
            return point + offset;
    }
    return point + offsets[0];
}

RandomArc segmentArc(const std::function<double()>& next, double minimumWidth) {
    for (int i = 0; i < kMaximumDraws; ++i) {
        RandomArc arc;
        arc.radius = next() * 50 + 100;
        arc.start = next() * 330;
        // The pages label and work the span in whole degrees: the arc spans just those, so what is drawn is what
        // is worked.
        arc.end = arc.start + floorOf(std::min(next() * 170 + arc.start - 10, 359.0) - arc.start);
        if (arc.end - arc.start >= minimumWidth) return arc;
    }
    return {125, 100, 100 + minimumWidth};
}

RandomArc wholeArc(const std::function<double()>& next) {
    // An arc of no degrees (a minor arc of 0°) would draw as the whole circle: it is drawn again.
    for (int i = 0; i < kMaximumDraws; ++i) {
        const double start = floorOf(next() * 359);
        const double end = std::min(floorOf(next() * 180 + start), 359.0);
        if (end > start) return {100, start, end};
    }
    return {100, 100, 101};
}

RandomArc arcLengthArc(const std::function<double()>& next) {
    // The page labels and works the span in whole degrees: the arc spans just those, and at least one (a span
    // under a degree, worked as 0°, drew as a sliver).
    for (int i = 0; i < kMaximumDraws; ++i) {
        const double radius = floorOf(next() * 50 + 100);
        const double start = next() * 359;
        const double span = floorOf(std::min(next() * 180 + start, 359.0) - start);
        if (span >= 1) return {radius, start, start + span};
    }
    return {125, 100, 101};
}

}  // namespace topics::geometry
