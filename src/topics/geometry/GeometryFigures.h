// The geometry of the angle and vector pages, without widgets: random triangles and quadrilaterals, the octagon,
// enlargement distances, bearings and the sum of two vectors.
#pragma once

#include <QPointF>
#include <QRectF>
#include <array>
#include <functional>

namespace topics::geometry {

// Where the random figures take their numbers from: uniform values in [0, 1) and a reseed from the clock.
struct RandomSource {
    std::function<double()> next;
    std::function<void()> reseed;
};
// The program's one generator.
RandomSource programRandom();

// Whether the segment p-q passes through the rectangle r: a label's box that a drawn line runs through.
bool segmentMeets(const QRectF& r, QPointF p, QPointF q);

// Attempts a random figure gets before it falls back to its fixed figure.
inline constexpr int kMaxAttempts = 10000;

// Which page a random triangle is for: the exterior-angle page keeps the angle at V1 acute, the congruent page
// counts the angle among the lengths it scales by.
enum class TriangleKind { Interior, Congruent, Exterior };

// A triangle on base V1 V2 with its apex V3 above it. Lengths are in picture units (scaled by k); a, b and c are
// the angles at V1, V3 and V2 in whole degrees.
struct TriangleFigure {
    double s1 = 0, s2 = 0, s3 = 0;
    // The two drawn lengths before scaling (100 to below 300).
    double drawn1 = 0, drawn2 = 0;
    double k = 1;
    int a = 0, b = 0, c = 0;
    // The apex's offset from V1: dx to the right, h upwards.
    double dx = 0, h = 0;
    bool fallback = false;
};

// The angle at V2 in whole degrees from the apex's height above the base and the run from below the apex to V2:
// a right angle when the apex stands straight above V2, negative when the angle there is obtuse.
int angleAtV2(double height, double run);
// One attempt from given drawn lengths and angle at V1; accepted when every angle is 0 or more.
TriangleFigure triangleFrom(TriangleKind kind, double drawn1, double drawn2, int a);
bool accepted(const TriangleFigure& t);
// A random triangle: attempts until one is accepted, at most kMaxAttempts, then an equilateral triangle.
TriangleFigure randomTriangle(TriangleKind kind, const RandomSource& random);

// A quadrilateral V1 (bottom left), V2 (top left), V3 (top right), V4 (bottom right) on a base from (200, 220).
// Lengths in picture units; a, b at V1 and V2 drawn at random; c, d at V3 and V4 worked out.
struct QuadrilateralFigure {
    std::array<double, 3> drawn{};  // sides 1 to 3 before scaling
    double k = 1;
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    int a = 0, b = 0, c = 0, d = 0;
    int t = 0;            // direction of side 3 in degrees, 0 or falling to the right
    double dx = 0, h = 0;  // side 2's horizontal and vertical extent
    double v = 0, w = 0;   // side 3's vertical part (0 or negative) and horizontal part
    double e = 0, o = 0;   // V3's height above the base and its horizontal distance to V4
    double q = 0;          // direction from V3 back to V2, where the arc at V3 starts
    bool level = false;   // side 3 level: the arc at V2 stops at 359 degrees
    bool fallback = false;
};

inline constexpr double kQuadX = 200, kQuadY = 220;

// Why an attempt was turned down, or Accepted.
enum class QuadrilateralCheck { Accepted, ObtuseStart, BelowBase, WideAtV3 };
QuadrilateralFigure quadrilateralFrom(const std::array<double, 3>& drawn, int a, int b);
QuadrilateralCheck check(const QuadrilateralFigure& q);
// A random quadrilateral: attempts until one is accepted, at most kMaxAttempts, then a rectangle.
QuadrilateralFigure randomQuadrilateral(const RandomSource& random);

// The corners of a figure, in picture units.
struct Point {
    double x = 0, y = 0;
};
Point quadV2(const QuadrilateralFigure& q);
Point quadV3(const QuadrilateralFigure& q);

// The octagon's diagonal corner offset for a circumradius r.
int octagonOffset(int r);
inline constexpr int kOctagonMin = 50, kOctagonMax = 200, kOctagonStep = 10;
inline constexpr int kScaleMin = 1, kScaleMax = 5;
// The window values after a page button: the octagon's size and the scale factor stop at their limits.
int octagonAfter(int size, bool larger);
int scaleAfter(int factor, bool up);

// The negative scale factor page: d1 from the object to the centre of enlargement, d2 from there to the image.
struct EnlargementDistances {
    int d1 = 0, d2 = 0;
    // The distances themselves, as the page writes them: their ratio is the scale factor.
    double exact1 = 0, exact2 = 0;
};
EnlargementDistances enlargementDistances(int factor);

// The enlargement page's rays: each joins a corner of the staircase drawn from (90, 125) to the same corner of its
// image drawn from (240, 50) with every length times the factor, so that all of them lie on lines through one centre.
inline constexpr int kStairsX = 90, kStairsY = 125, kStairsImageX = 240, kStairsImageY = 50;
struct Ray {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::array<Ray, 12> enlargementRays(int factor);

// The distances of the bearings page between A, B and C, in whole miles.
struct Bearings {
    int ab = 0, bc = 0, ca = 0;
};
Bearings bearings(int ax, int ay, int bx, int by, int cx, int cy);

// The sum of two vectors given by length and angle (degrees, anticlockwise from the positive x axis).
struct VectorSum {
    double x = 0, y = 0;  // horizontal and vertical sums
    double r = 0;         // resultant length
    double phase = 0;     // direction of the sum in degrees, -90 < phase <= 270
    double scale = 0;     // drawing scale: the three drawn lengths add to 240 units (0 when they are all 0)
};
VectorSum vectorSum(double lineA, double angleA, double lineB, double angleB);
// The tip of a vector of drawn length at angle from (x, y), as the angled line leaves it.
Point vectorTip(double x, double y, int length, double angle);

// A drawn vector from an origin to its tip, and its name printed from (nameX, nameY) with a width.
struct DrawnVector {
    Point tip;
    double nameWidth = 0;
    double nameY = 0;
    double nameX = 0;
};
// Whether a vector's line or its name runs into a box (left, top, width, height).
bool vectorMeetsBox(Point origin, const DrawnVector& v, double left, double top, double width, double height);
// The first line of the parallelogram page's example block, five lines 20 apart at x 20: its place under the axis
// (175), or above it (20) when the vectors or their names would run into it there and not above.
int exampleTop(Point origin, const std::array<DrawnVector, 3>& vectors);

}  // namespace topics::geometry
