// The geometry of the angle and vector pages: random figures with their accepted and rejected attempts, and sums.
#include "topics/geometry/GeometryFigures.h"

#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "values/Constants.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace topics::geometry {

bool segmentMeets(const QRectF& r, QPointF p, QPointF q) {
    if (r.contains(p) || r.contains(q)) return true;
    const QLineF s(p, q);
    const QLineF edges[] = {{r.topLeft(), r.topRight()},
                            {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()},
                            {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& e : edges)
        if (s.intersects(e, nullptr) == QLineF::BoundedIntersection) return true;
    return false;
}


namespace {

constexpr double kDegree = values::kRadiansPerDegree;

int rounded(double value) {
    return int(vb::roundHalfEven(value));
}

double degreesOf(double radians) {
    return radians / kDegree;
}

// A drawn length: 100 to below 300.
double drawnLength(const RandomSource& random) {
    return 100 + 200 * random.next();
}

}  // namespace

RandomSource programRandom() {
    return {[] { return vb::Rnd(); }, [] { vb::RandomizeFromClock(); }};
}

int angleAtV2(double height, double run) {
    if (run == 0) return 90;
    return rounded(degreesOf(std::atan(height / run)));
}

TriangleFigure triangleFrom(TriangleKind kind, double drawn1, double drawn2, int a) {
    TriangleFigure t;
    t.drawn1 = drawn1;
    t.drawn2 = drawn2;
    t.a = a;
    t.k = kind == TriangleKind::Congruent ? 320 / (drawn1 + drawn2 + double(a)) : 300 / (drawn1 + drawn2);
    t.s1 = drawn1 * t.k;
    t.s2 = drawn2 * t.k;
    t.dx = kit::cosDegrees(double(a)) * t.s2;
    t.h = std::sqrt(std::max(0.0, t.s2 * t.s2 - t.dx * t.dx));
    const double run = t.s1 - t.dx;
    t.s3 = std::sqrt(run * run + t.h * t.h);
    t.c = angleAtV2(t.h, run);
    t.b = 180 - (t.a + t.c);
    return t;
}

bool accepted(const TriangleFigure& t) {
    // An obtuse angle at V2 comes out negative and is turned down.
    return t.a >= 0 && t.b >= 0 && t.c >= 0;
}

TriangleFigure randomTriangle(TriangleKind kind, const RandomSource& random) {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        random.reseed();
        const double s1 = drawnLength(random);
        const double s2 = drawnLength(random);
        random.reseed();
        int a = rounded(25 + 125 * double(random.next()));
        if (kind == TriangleKind::Exterior && a > 90) a = 60;
        const TriangleFigure t = triangleFrom(kind, s1, s2, a);
        if (accepted(t)) return t;
    }
    TriangleFigure t = triangleFrom(kind, 200, 200, 60);
    t.fallback = true;
    return t;
}

QuadrilateralFigure quadrilateralFrom(const std::array<double, 3>& drawn, int a, int b) {
    QuadrilateralFigure q;
    q.drawn = drawn;
    q.a = a;
    q.b = b;
    q.k = 400 / (drawn[0] + drawn[1] + drawn[2]);
    q.s1 = drawn[0] * q.k;
    q.s2 = drawn[1] * q.k;
    q.s3 = drawn[2] * q.k;
    q.dx = kit::cosDegrees(double(a)) * q.s2;
    q.h = std::sqrt(std::max(0.0, q.s2 * q.s2 - q.dx * q.dx));
    q.t = a + b - 180;
    q.v = kit::sinDegrees(double(q.t)) * q.s3;
    q.w = std::sqrt(std::max(0.0, q.s3 * q.s3 - q.v * q.v));
    q.e = q.h - std::fabs(q.v);
    q.o = q.s1 - (q.w + q.dx);
    // V3 level with the base or below it leaves no height to divide by: such an attempt is turned down.
    if (q.e > 0) {
        q.d = rounded(90 - degreesOf(std::atan(q.o / q.e)));
        q.c = rounded(180 - (q.d + q.t));
    }
    q.s4 = std::sqrt(q.o * q.o + q.e * q.e);
    q.level = a + b == 180;
    const double v = q.level || q.v == 0 ? 1 : q.v;
    q.q = std::fabs(degreesOf(std::atan(q.w / v))) + 90;
    return q;
}

QuadrilateralCheck check(const QuadrilateralFigure& q) {
    if (q.a > 90 || q.b > 90) return QuadrilateralCheck::ObtuseStart;
    if (!(q.e > 0) || quadV3(q).y >= kQuadY) return QuadrilateralCheck::BelowBase;
    if (q.c > 170) return QuadrilateralCheck::WideAtV3;
    return QuadrilateralCheck::Accepted;
}

QuadrilateralFigure randomQuadrilateral(const RandomSource& random) {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        random.reseed();
        std::array<double, 3> drawn{};
        for (double& s : drawn) s = drawnLength(random);
        random.reseed();
        const int a = rounded(60 + 90 * double(random.next()));
        random.reseed();
        const int b = rounded(60 + 145 * double(random.next()));
        const QuadrilateralFigure q = quadrilateralFrom(drawn, a, b);
        if (check(q) == QuadrilateralCheck::Accepted) return q;
    }
    QuadrilateralFigure q = quadrilateralFrom({200, 200, 200}, 90, 90);
    q.fallback = true;
    return q;
}

Point quadV2(const QuadrilateralFigure& q) {
    return {kQuadX + q.dx, kQuadY - q.h};
}

Point quadV3(const QuadrilateralFigure& q) {
    const Point v2 = quadV2(q);
    return {v2.x + q.w, v2.y - q.v};
}

int octagonOffset(int r) {
    // A corner of a regular octagon stands at 45°: cos 45° = 1/√2 of the radius along each axis.
    return rounded(values::kInvSqrt2 * double(r));
}

int octagonAfter(int size, bool larger) {
    return std::clamp(size + (larger ? kOctagonStep : -kOctagonStep), kOctagonMin, kOctagonMax);
}

int scaleAfter(int factor, bool up) {
    return std::clamp(factor + (up ? 1 : -1), kScaleMin, kScaleMax);
}

EnlargementDistances enlargementDistances(int factor) {
    const int d1 = rounded(250.0 / (factor + 1));
    const double exact = double(250.0 / (factor + 1));
    return {d1, 250 - d1, exact, 250 - exact};
}

std::array<Ray, 12> enlargementRays(int factor) {
    // Corners of the back outline, then the front's lower left corner.
    constexpr int kCorners[12][2] = {{100, 120}, {150, 170}, {90, 175},  {110, 120}, {110, 130}, {120, 130},
                                     {120, 140}, {130, 150}, {130, 140}, {140, 150}, {140, 160}, {150, 160}};
    std::array<Ray, 12> rays;
    for (size_t i = 0; i < rays.size(); ++i) {
        const int x = kCorners[i][0], y = kCorners[i][1];
        rays[i] = {x, y, kStairsImageX + (x - kStairsX) * factor, kStairsImageY + (y - kStairsY) * factor};
    }
    return rays;
}

Bearings bearings(int ax, int ay, int bx, int by, int cx, int cy) {
    auto distance = [](int dx, int dy) { return rounded(std::sqrt(double(dx) * dx + double(dy) * dy)); };
    return {distance(bx - ax, by - ay), distance(cx - bx, cy - by), distance(cx - ax, cy - ay)};
}

VectorSum vectorSum(double lineA, double angleA, double lineB, double angleB) {
    VectorSum s;
    // Each vector's components from its own angle, so that two equal vectors half a turn apart cancel exactly.
    s.x = lineA * kit::cosDegrees(angleA) + lineB * kit::cosDegrees(angleB);
    s.y = lineA * kit::sinDegrees(angleA) + lineB * kit::sinDegrees(angleB);
    // A sum that cancels but for the last bits of the two sines (45 and -45 degrees) is no sum at all.
    const double size = std::fabs(lineA) + std::fabs(lineB);
    if (std::fabs(s.x) <= 1e-12 * size) s.x = 0;
    if (std::fabs(s.y) <= 1e-12 * size) s.y = 0;
    s.r = std::sqrt(s.x * s.x + s.y * s.y);
    // The direction the two sums give, in the half-open range the page has always shown.
    s.phase = std::atan2(s.y, s.x) / kDegree;
    if (s.phase <= -90) s.phase += 360;
    const double total = std::fabs(lineA) + std::fabs(lineB) + std::fabs(s.r);
    // No drawn vector is longer than half the three together, so 240 keeps each within the 120-unit axes.
    if (total > 0 && std::isfinite(total)) s.scale = 240 / total;
    return s;
}

Point vectorTip(double x, double y, int length, double angle) {
    const double theta = angle * kDegree;
    return {double(rounded(x + double(length) * std::cos(theta))), double(rounded(y - double(length) * std::sin(theta)))};
}

bool vectorMeetsBox(Point origin, const DrawnVector& v, double left, double top, double width, double height) {
    const auto inside = [&](double x, double y) {
        return x >= left && x <= left + width && y >= top && y <= top + height;
    };
    // The line, a point every unit or so along it.
    const double dx = v.tip.x - origin.x, dy = v.tip.y - origin.y;
    const int steps = std::max(1, int(std::ceil(std::hypot(dx, dy))));
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / double(steps);
        if (inside(origin.x + t * dx, origin.y + t * dy)) return true;
    }
    // The name: its box overlaps the block's.
    const double nameLeft = v.nameX, nameTop = v.nameY, nameHeight = 12;
    return nameLeft <= left + width && nameLeft + v.nameWidth >= left && nameTop <= top + height &&
           nameTop + nameHeight >= top;
}

int exampleTop(Point origin, const std::array<DrawnVector, 3>& vectors) {
    constexpr double kLeft = 20, kWidth = 110, kHeight = 94;
    const auto met = [&](int top) {
        return std::any_of(vectors.begin(), vectors.end(), [&](const DrawnVector& v) {
            return vectorMeetsBox(origin, v, kLeft, double(top - 2), kWidth, kHeight);
        });
    };
    constexpr int kBelow = 175, kAbove = 20;
    return met(kBelow) && !met(kAbove) ? kAbove : kBelow;
}

}  // namespace topics::geometry
