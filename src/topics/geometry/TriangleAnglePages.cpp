// The triangle-angle pages: interior, congruent, quadrilateral and exterior angles, the octagon, the locus and
// enlargement by positive and negative scale factors.
#include "topics/geometry/TriangleAnglePages.h"
#include "values/Constants.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "shell/TopicWindow.h"
#include "topics/kit/Statements.h"

#include <algorithm>
#include <cmath>

namespace topics::geometry {

namespace {

using namespace kit;

constexpr int kDotted = 2;
constexpr int kDashDot = 3;
constexpr double kArcRadius = 30;

int r(double value) {
    return int(vb::roundHalfEven(value));
}

int whole(double value) {
    return int(std::trunc(value));
}

// A whole number followed by the degree sign.
QString deg(int value) {
    return N(double(value)) + degree();
}

double arcAngle(double degrees) {
    // Half a turn is passed as the program's pi; a full turn as 0.
    if (degrees == 180) return values::kPi;
    if (degrees >= 360) return 0;
    return radians(degrees);
}

// An arc counter-clockwise from one angle to another (degrees), style 0.
void arc(double x, double y, double radius, int colour, double from, double to) {
    circle(0, x, y, radius, colour, 1, arcAngle(from), arcAngle(to));
}

// An arc end above 359 degrees goes over as 0.
double endBelow360(int degrees) {
    return degrees > 359 ? 0.0 : double(degrees);
}

// A plain size-8 text ending at x.
// The three guide lines of the congruence sign, 10 long from x.
void congruenceSign(int x, int y, int colour) {
    for (int i = 0; i < 3; ++i) line(0, double(x), double(y + 3 * i), 10, 0, colour);
}

// The apex of a triangle on a base from (x0, y0).
Point apex(const TriangleFigure& t, double x0, double y0) {
    return {x0 + t.dx, y0 - t.h};
}

// The sides' numbers of a triangle drawn rightwards from x0.
void sideNumbers(const TriangleFigure& t, double x0, double y0, int c1, int c2, int c3) {
    text(r(x0 + t.s1 / 2), int(y0) + 5, QStringLiteral("1"), c1);
    text(r(x0 + t.dx / 2 - 5), r(y0 - t.h / 2), QStringLiteral("2"), c2);
    text(r(x0 + t.s1 + 5 - (t.s1 - t.dx) / 2), r(y0 - t.h / 2), QStringLiteral("3"), c3);
}

// The letters of the corners a, b (the apex) and c.
void cornerLetters(const TriangleFigure& t, double x0, double y0, int ca, int cb, int cc) {
    const Point v3 = apex(t, x0, y0);
    text(int(x0) + 15, int(y0) - 15, QStringLiteral("a"), ca);
    text(r(v3.x - 2), r(v3.y + 5), QStringLiteral("b"), cb);
    text(r(x0 + t.s1 - 15), int(y0) - 15, QStringLiteral("c"), cc);
}

// The inside arcs at V1, V2 and V3.
void insideArcs(const TriangleFigure& t, double x0, double y0, int ca, int cb, int cc) {
    const Point v3 = apex(t, x0, y0);
    arc(x0, y0, kArcRadius, ca, 1, double(t.a));
    arc(x0 + t.s1, y0, kArcRadius, cc, double(180 - t.c), 180);
    arc(v3.x, v3.y, kArcRadius, cb, double(t.a + 180), endBelow360(t.a + t.b + 180));
}

void triangleSides(const TriangleFigure& t, double x0, double y0, int c1, int c2, int c3) {
    const Point v3 = apex(t, x0, y0);
    lineTo(x0, y0, x0 + t.s1, y0, c1);
    lineTo(x0, y0, v3.x, v3.y, c2);
    lineTo(v3.x, v3.y, x0 + t.s1, y0, c3);
}

}  // namespace

void DrawSideLine(int x, int y, double length, int angle, int colour, const QString& label) {
    // Without an error trap: a failing step ends the line and its label.
    vb::skip([&] {
        double dx = 0, dy = 0;
        if (angle == 90) {
            dy = -length;
        } else if (angle == 270) {
            dy = length;
        } else {
            dx = cosDegrees(double(angle)) * length;
            dy = -sinDegrees(double(angle)) * length;
        }
        drawing::DrawLine(0, double(x), double(y), drawing::Relative, dx, dy, colour, drawing::kLine);
        const picture::PictureBox& p = drawing::picture();
        int bold = 1;
        drawing::PrintText(r(p.CurrentX - drawing::XOffset + 10), r(p.CurrentY - 8), label, colour, 8, bold, 0);
    });
}

void drawInteriorAngles(shell::TopicWindow& window, const TriangleFigure& t) {
    constexpr double x0 = 200, y0 = 200;
    const Point v3 = apex(t, x0, y0);
    labels({{520, 240, QStringLiteral("Side 1. = ") + N(double(whole(t.drawn1))) + QStringLiteral("cm"), 4},
            {520, 270, QStringLiteral("Side 2. = ") + N(double(whole(t.drawn2))) + QStringLiteral("cm"), 4},
            {520, 300, QStringLiteral("Side 3. = ") + N(double(whole(t.s3 / t.k))) + QStringLiteral("cm"), 4},
            {520, 50, QStringLiteral("angle a = ") + deg(t.a), 9},
            {520, 80, QStringLiteral("angle b = ") + deg(t.b), 12},
            {520, 110, QStringLiteral("angle c = ") + deg(t.c), 5}},
           true);
    insideArcs(t, x0, y0, 9, 12, 5);
    cornerLetters(t, x0, y0, 9, 12, 5);
    // Grey guides: verticals through the corners, horizontals at the apex and along the base.
    const double top = v3.y - 20, depth = t.h + 40;
    for (double x : {x0, x0 + t.s1, v3.x}) line(kDotted, x, top, 0, depth, 8);
    lineTo(kDotted, x0 - 50, v3.y, x0 + t.s1 + 50, v3.y, 8);
    lineTo(kDotted, v3.x - 50, y0, x0 + t.s1 + 50, y0, 8);
    lineTo(kDotted, v3.x - 50, v3.y, x0 + t.s1 + 50, v3.y, 8);
    triangleSides(t, x0, y0, 4, 4, 4);
    sideNumbers(t, x0, y0, 4, 4, 4);
    text(50, 340, QStringLiteral("3 sided polygon angles added = 180") + degree(), 1, 10, true);

    beginCalculation(window);
    text(10, 25,
         QStringLiteral("angles a + b + c = ") + N(double(t.a)) + QStringLiteral(" + ") + N(double(t.b)) +
             QStringLiteral(" + ") + N(double(t.c)) + QStringLiteral(" = ") + deg(t.a + t.b + t.c),
         kCalculationColour);
}

void drawCongruentTriangles(const TriangleFigure& t) {
    constexpr double y0 = 195;
    const double x0 = double(r(276 - t.s1));
    labels({{520, 240, QStringLiteral("Side 1. = ") + N(double(whole(t.drawn1))), 1},
            {520, 270, QStringLiteral("Side 2. = ") + N(double(whole(t.drawn2))), 4},
            {520, 300, QStringLiteral("Side 3. = ") + N(double(whole(t.s3 / t.k))), 5},
            {520, 50, QStringLiteral("angle a = ") + N(double(t.a)), 9},
            {520, 80, QStringLiteral("angle b = ") + N(double(t.b)), 12},
            {520, 110, QStringLiteral("angle c = ") + N(double(t.c)), 2}},
           true);

    // Triangle A.
    insideArcs(t, x0, y0, 9, 12, 2);
    cornerLetters(t, x0, y0, 9, 12, 2);
    triangleSides(t, x0, y0, 1, 4, 5);
    sideNumbers(t, x0, y0, 1, 4, 5);

    // Triangle B, A's mirror image, from W1 on the right leftwards.
    const double x1 = double(r(t.s1 + 276));
    const Point w3{x1 - t.dx, y0 - t.h};
    lineTo(x1, y0, x1 - t.s1, y0, 1);
    lineTo(x1, y0, w3.x, w3.y, 4);
    lineTo(w3.x, w3.y, x1 - t.s1, y0, 5);
    arc(x1, y0, kArcRadius, 9, double(180 - t.a), 180);
    arc(x1 - t.s1, y0, kArcRadius, 2, 1, double(t.c));
    arc(w3.x, w3.y, kArcRadius, 12, double(180 + t.c), endBelow360(180 + t.c + t.b));
    text(int(x1) - 15, int(y0) - 15, QStringLiteral("a"), 9);
    text(r(w3.x - 2), r(w3.y + 5), QStringLiteral("b"), 12);
    text(r(x1 - t.s1 + 15), int(y0) - 15, QStringLiteral("c"), 2);
    text(r(x1 - t.s1 / 2), int(y0) + 5, QStringLiteral("1"), 1);
    text(r(x1 - t.dx / 2), r(y0 - t.h / 2), QStringLiteral("2"), 4);
    text(r(x1 - t.s1 - 8 + (t.s1 - t.dx) / 2), r(y0 - t.h / 2), QStringLiteral("3"), 5);

    text(175, 210, QStringLiteral("A"), 1, 10, true);
    text(375, 210, QStringLiteral("B"), 1, 10, true);
    congruenceSign(270, 214, 1);
    text(50, 320, QStringLiteral("Triangles with the same size and shape."), 4, 8, true);
    const int end = 48 + text(48, 360, QStringLiteral("A is congruent ("), 4, 8, true);
    congruenceSign(end + 5, 365, 4);
    text(end + 20, 360, QStringLiteral(") to B"), 4, 8, true);
}

void drawQuadrilateralAngles(shell::TopicWindow& window, const QuadrilateralFigure& q) {
    const Point v2 = quadV2(q), v3 = quadV3(q);
    const double v4x = kQuadX + q.s1;
    const double k = q.k;
    std::array<Label, 8> sides{};
    for (int i = 0; i < 4; ++i) {
        const double length = i < 3 ? q.drawn[size_t(i)] : q.s4 / k;
        sides[size_t(i)] = {520, 240 + 30 * i,
                            QStringLiteral("Side %1. = ").arg(i + 1) + N(double(whole(length))) + QStringLiteral("cm"),
                            1};
    }
    sides[4] = {520, 50, QStringLiteral("angle a = ") + deg(q.a), 5};
    sides[5] = {520, 80, QStringLiteral("angle b = ") + deg(q.b), 2};
    sides[6] = {520, 110, QStringLiteral("angle c = ") + deg(q.c), 12};
    sides[7] = {520, 140, QStringLiteral("angle d = ") + deg(q.d), 9};
    labels(sides, true);

    arc(kQuadX, kQuadY, kArcRadius, 5, 1, double(q.a));
    arc(v2.x, v2.y, kArcRadius, 2, double(q.a + 180), q.level ? 359.0 : double(q.a + q.b + 180));
    arc(v3.x, v3.y, kArcRadius, 12, q.q, q.q + double(q.c));
    arc(v4x, kQuadY, kArcRadius, 9, double(180 - q.d), 180);

    // Grey guides: verticals from 20 above V2 down to the base, horizontals at V2, the base and V3.
    for (double x : {kQuadX, v2.x, v3.x, v4x}) line(kDashDot, x, kQuadY - q.h - 20, 0, q.h + 20, 8);
    for (double y : {v2.y, kQuadY, v3.y}) line(kDashDot, 150, y, q.s1 + 100, 0, 8);

    lineTo(kQuadX, kQuadY, v4x, kQuadY, 1);
    lineTo(kQuadX, kQuadY, v2.x, v2.y, 1);
    lineTo(v2.x, v2.y, v3.x, v3.y, 1);
    lineTo(v3.x, v3.y, v4x, kQuadY, 1);

    text(205, 208, QStringLiteral("a"), 5);
    text(r(v2.x + 5), r(v2.y + 3), QStringLiteral("b"), 2);
    text(r(v3.x - 15), r(v3.y + 1), QStringLiteral("c"), 12);
    text(r(kQuadX + q.s1 - 15), 208, QStringLiteral("d"), 9);
    text(r(kQuadX + q.s1 / 2), 225, QStringLiteral("1"), 1);
    text(r(v2.x - 10 - q.dx / 2), r(kQuadY - q.h / 2), QStringLiteral("2"), 1);
    text(r(v2.x + q.w / 2), r(v3.y - std::fabs(v2.y - v3.y)), QStringLiteral("3"), 1);
    text(r(v3.x + 5 + q.o / 2), r(kQuadY - q.e / 2), QStringLiteral("4"), 1);
    text(50, 320, QStringLiteral("4 sided polygon angles added = 360") + degree(), 6, 10, true);

    beginCalculation(window);
    text(10, 25,
         QStringLiteral("angles a + b + c + d = ") + N(double(q.a)) + QStringLiteral(" + ") + N(double(q.b)) +
             QStringLiteral(" + ") + N(double(q.c)) + QStringLiteral(" + ") + N(double(q.d)) + QStringLiteral(" = ") +
             deg(q.a + q.b + q.c + q.d),
         kCalculationColour);
}

void drawExteriorAngles(shell::TopicWindow& window, const TriangleFigure& t) {
    constexpr double x0 = 200, y0 = 230;
    const Point v3 = apex(t, x0, y0);
    const std::array<int, 3> inside{t.a, t.b, t.c};
    // The external column stands a gap clear of the internal heading.
    constexpr int kExternalX = 595;
    text(520, 30, QStringLiteral("Internal."), 12, 8, true);
    text(kExternalX, 30, QStringLiteral("External."), 1, 8, true);
    for (int i = 0; i < 3; ++i) {
        const int y = 50 + 30 * i;
        text(520, y, QString(QChar(u'a' + i)) + QStringLiteral("."), 2, 8, true);
        text(540, y, deg(inside[size_t(i)]), 12, 8, true);
        text(kExternalX, y, deg(180 - inside[size_t(i)]), 1, 8, true);
    }

    // Inside arcs light red, the outside ones blue; the apex's exterior angle is split at its horizontal.
    arc(x0, y0, kArcRadius, 12, 1, double(t.a));
    arc(x0, y0, kArcRadius, 1, double(t.a), 180);
    arc(x0 + t.s1, y0, kArcRadius, 12, double(180 - t.c), 180);
    arc(x0 + t.s1, y0, kArcRadius, 1, 1, double(180 - t.c));
    arc(v3.x, v3.y, kArcRadius, 12, double(t.a + 180), endBelow360(t.a + t.b + 180));
    arc(v3.x, v3.y, kArcRadius, 1, double(t.a + t.b + 180), 360);
    arc(v3.x, v3.y, kArcRadius, 1, 1, double(t.a));

    lineTo(x0 - 50, y0, x0 + t.s1 + 50, y0, 5);
    lineTo(v3.x, v3.y, x0 + t.s1, y0, 5);
    DrawSideLine(int(x0), int(y0), (t.s2 + 50) * 1.05, t.a, 5, QString());
    cornerLetters(t, x0, y0, 2, 2, 2);
    labels({{50, 280, QStringLiteral("In each case when an external angle is "), 3},
            {50, 300, QStringLiteral("added to an internal angle = 180") + degree(), 3},
            {50, 330, QStringLiteral("Total internal angles = 180") + degree(), 12},
            {50, 360, QStringLiteral("Total external angles = 360") + degree(), 1}},
           true);

    beginCalculation(window);
    for (int i = 0; i < 3; ++i)
        text(10, 25 + 25 * i,
             QString(QChar(u'a' + i)) + QStringLiteral(" = ") + N(double(inside[size_t(i)])) + QStringLiteral(" + ") +
                 N(double(180 - inside[size_t(i)])) + QStringLiteral(" = 180") + degree(),
             kCalculationColour);
    text(10, 100,
         QStringLiteral("Sum of Internal angles. = ") + N(double(t.a)) + QStringLiteral(" + ") + N(double(t.b)) +
             QStringLiteral(" + ") + N(double(t.c)) + QStringLiteral(" = 180") + degree(),
         kCalculationColour);
    text(10, 125,
         QStringLiteral("Sum of External angles. = ") + N(double(180 - t.a)) + QStringLiteral(" + ") +
             N(double(180 - t.b)) + QStringLiteral(" + ") + N(double(180 - t.c)) + QStringLiteral(" = 360") + degree(),
         kCalculationColour);
}

void drawOctagonAngles(shell::TopicWindow& window, int size, bool timesSign) {
    constexpr double cx = 200, cy = 125;
    // The space above the value lines holds an octagon of radius 125: a larger size is drawn at that radius, as
    // the angles do not change with it.
    constexpr int kLargestDrawn = 125;
    const int drawn = std::min(size, kLargestDrawn);
    const double rr = double(drawn), d = double(octagonOffset(drawn));
    lineTo(cx - rr, cy, cx + rr, cy, 0);
    lineTo(cx, cy - rr, cx, cy + rr, 0);
    for (const Point p : {Point{d, d}, Point{d, -d}, Point{-d, d}, Point{-d, -d}})
        lineTo(cx, cy, cx + p.x, cy + p.y, 0);
    const std::array<Point, 8> corners{Point{cx, cy - rr},    Point{cx + d, cy - d}, Point{cx + rr, cy},
                                       Point{cx + d, cy + d}, Point{cx, cy + rr},    Point{cx - d, cy + d},
                                       Point{cx - rr, cy},    Point{cx - d, cy - d}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point& from = corners[i];
        const Point& to = corners[(i + 1) % corners.size()];
        lineTo(from.x, from.y, to.x, to.y, 0);
    }
    labels({{"a", 205, 100},
            {"b", 215, 112},
            {"c", 215, 127},
            {"d", 205, 140},
            {"e", 190, 140},
            {"f", 180, 127},
            {"g", 180, 110},
            {"h", 190, 100}},
           1);

    arc(cx + d, cy + d, d / 3, 6, 70, 205);
    text(int(cx + d) + 1, int(cy + d) + 1, QStringLiteral("Internal angle."), 6);

    // One of the eight triangles, apart, its apex at P.
    constexpr double px = 380, py = 250;
    line(0, px, py, rr, 0, 12);
    line(0, px, py, d, -d, 12);
    arc(px, py, rr / 5, 1, 1, 45);
    arc(px + rr, py, rr / 5, 6, 111, 180);
    arc(px + d, py - d, rr / 5, 6, 227, 295);
    lineTo(px + rr, py, px + d, py - d, 2);
    line(kDotted, px, py, 0.85 * rr, -0.35 * rr, 8);

    labels({{50, 280, QStringLiteral("Each octagon internal angle = 135") + degree(), 6},
            {50, 310, QStringLiteral("Sum of internal angles = 1080") + degree(), 4},
            {50, 340, QStringLiteral("Each angle = a ... h = 45") + degree(), 1},
            {50, 370, QStringLiteral("The angles remain the same irrespective of object size."), 4}},
           true);

    beginCalculation(window);
    const QString sp = QStringLiteral(" ");
    labels(
        {{10, 25,
          QStringLiteral("Octagon interior angles = 135") + degree() +
              (timesSign ? QStringLiteral("  ") + times() + sp : QStringLiteral("  *  ")) +
              QStringLiteral("8 sides = 1080") + degree(),
          kCalculationColour},
         {10, 50,
          QStringLiteral("Sum of angles a...h = 45") + degree() + sp + times() + QStringLiteral(" 8 = 360") + degree(),
          kCalculationColour},
         {10, 75,
          QStringLiteral("Other triangle internal angles = 135") + degree() + sp + vb::Chr(247) +
              QStringLiteral(" 2 = 67.5") + degree(),
          kCalculationColour},
         {10, 100,
          QStringLiteral("Sum of internal angles = 67.5") + degree() + sp + times() + QStringLiteral("  2  + 45") +
              degree() + QStringLiteral(" = 180") + degree(),
          kCalculationColour}});
}

QString locusToolTip() {
    return QStringLiteral("Drag the object in the direction of travel.");
}

void drawLocus(double objectX, int directionY) {
    dot(200, 50, 12);
    dot(200, 200, 12);
    text(197, 30, QStringLiteral("A"), 12, 8, true);
    text(197, 210, QStringLiteral("B"), 12, 8, true);
    // Left of x 150 the line is drawn white, so only its label shows.
    lineTo(150, 125, objectX + 20, 125, objectX > 150 ? 12 : 15);
    text(r(objectX - 10), 127, QStringLiteral("Locus"), 12);
    text(20, directionY, QStringLiteral("Direction of travel ") + QStringLiteral("<< >>"), 12, 8, true);
    lineTo(kDashDot, 200, 55, objectX + 16, 120, 9);
    lineTo(kDashDot, 200, 195, objectX + 16, 130, 9);
    for (double x : {150.0, 200.0, 350.0}) {
        lineTo(kDashDot, 200, 55, x, 125, 8);
        lineTo(kDashDot, 200, 195, x, 125, 8);
    }
    labels({{"Actual or imaginary line drawn when moving an", 20, 315},
            {"object equidistant between two fixed points.", 20, 335},
            {"Lines A and B have equal lengths at any ", 20, 355},
            {"point along the object path.", 20, 375}},
           6, 8, true);
}

void drawMovingObject(picture::PictureBox& icon) {
    icon.Cls();
    const double w = icon.ScaleWidth(), h = icon.ScaleHeight();
    const double radius = std::min(w, h) / 4;
    const double cx = w - radius - 2, cy = h / 2;
    icon.FillStyle = picture::FillSolid;
    icon.FillColor = drawing::paletteColour(12);
    icon.Circle(cx, cy, radius, drawing::paletteColour(4));
    icon.FillStyle = picture::FillTransparent;
    // Speed lines behind the object.
    for (int i = -1; i <= 1; ++i) {
        const double y = cy + i * radius * 0.6;
        icon.Line(2, y, cx - radius - 2, y, drawing::paletteColour(8));
    }
}

void placeObjectIcon(const picture::PictureBox& picture, picture::PictureBox& icon, double left, double top) {
    const QPointF a = picture.toPixels(left, top);
    const QPointF b = picture.toPixels(left + kIconSide, top + kIconSide);
    const QRect place = QRectF(a, b).toRect().normalized();
    icon.setPixelGeometry(place.x(), place.y(), place.width(), place.height());
    // The icon's image follows its size, which scaling the window changes.
    drawMovingObject(icon);
}

namespace {

// The staircase solid in oblique view: back outline, front outline and the edges joining them.
const QString kStairs = QStringLiteral(" M+10,-5 r10 D10 R10 D10 R10 D10 R10 D10 R10 D10 BL60 BD5") +
                        QStringLiteral(" U50 R10 D10 R10 D10 R10 D10 R10 D10 R10 D10 L50") +
                        QStringLiteral(" u50 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5") +
                        QStringLiteral(" R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5");

}  // namespace

void drawEnlargement(int factor, int rayColour, bool imageLabelsRight) {
    const int K = factor;
    text(450, 20, QStringLiteral("Scale factor = ") + N(double(K)), 4, 10, true);
    text(50, 100, QStringLiteral("Object."), 1, 8, true);
    text(190, 30, QStringLiteral("Image."), 2, 8, true);
    commands(kStairsX, kStairsY, QStringLiteral("C1") + kStairs);
    text(70, 160, QStringLiteral("50"), 3);
    text(110, 175, QStringLiteral("50"), 3);
    // The image in the drawing colour the texts leave: black.
    commands(kStairsImageX, kStairsImageY, QStringLiteral("s") + drawing::IntegerText(K) + kStairs);
    for (const Ray& ray : enlargementRays(K))
        lineTo(kDotted, double(ray.x1), double(ray.y1), double(ray.x2), double(ray.y2), rayColour);
    if (imageLabelsRight) {
        rightText(235, 50 + 40 * K, N(double(50 * K)), 3);
        rightText(280, 50 + 52 * K, N(double(50 * K)), 3);
    } else {
        text(220, 50 + 40 * K, N(double(50 * K)), 3);
        text(250, 50 + 52 * K, N(double(50 * K)), 3);
    }
    labels({{"Multiplies all lengths by the same scale factor.", 330, 320},
            {"Scale factors greater than 1 result in enlargement", 330, 335},
            {"of the image.", 330, 350}},
           4, 8, true);
}

void drawNegativeScaleFactor(shell::TopicWindow& window, int factor, int rayColour, const QString& distanceUnit) {
    const int K = factor;
    const EnlargementDistances dist = enlargementDistances(K);
    constexpr int ox = 125, oy = 150, ix = 375, iy = 150;
    text(300, 20, QStringLiteral("Scale factor = ") + N(double(-K)), 4, 8, true);
    text(60, 100, QStringLiteral("Object."), 1, 8, true);
    text(325, 100, QStringLiteral("Image."), 12, 8, true);
    circle(ox, oy, 10, 1);
    circle(ix, iy, double(10 * K), 12);
    text(120, 105, QStringLiteral("60"), 1);
    text(75, 150, QStringLiteral("80"), 1);
    // Object points through the centre of enlargement to their inverted image points.
    constexpr int kRays[][2] = {{-30, -30}, {30, -30}, {-30, -20}, {30, -20}, {-20, 30}, {20, 30}, {0, -10}, {0, 10}};
    for (const auto& p : kRays)
        lineTo(kDotted, double(ox + p[0]), double(oy + p[1]), double(ix - p[0] * K), double(iy - p[1] * K), rayColour);
    commands(ox, oy, QStringLiteral("C1 BL30 BU30 R60 D10 L10 D50 L40 U50 L10 U10"));
    commands(ix, iy,
             QStringLiteral("c12 s") + drawing::IntegerText(K) +
                 QStringLiteral("BL30 Bd30 R60 u10 L10 u50 L40 d50 L10 d10"));
    text(370, 150 + 31 * K, N(double(60 * K)), 12);
    text(375 + 21 * K, 150 - 5 * K, N(double(80 * K)), 12);
    lineTo(kDotted, ox, oy, ox, 200, 3);
    lineTo(kDotted, ix, iy, ix, 200, 3);
    lineTo(kDotted, double(ox + dist.d1), 100, double(ox + dist.d1), 200, 5);
    horizontalDimension(ox, 200, r(dist.d1 / 2.0 - 1), 6, QStringLiteral("d1"), true, true);
    horizontalDimension(double(ox + dist.d1), 200, r(dist.d2 / 2.0 - 1), 6, QStringLiteral("d2"), true, true);
    // The distances are written as they are, not as drawn to the nearest unit, so that d2 over d1 is the factor.
    text(20, 245, QStringLiteral("Distance d1 = ") + N(dist.exact1) + distanceUnit, 6);
    text(20, 260, QStringLiteral("Distance d2 = ") + N(dist.exact2) + distanceUnit, 6);
    labels({{"A negative scale factor puts the image on the far side of the", 50, 320},
            {"centre of enlargement, turned through a half-turn.", 50, 335}},
           6, 8, true);
    const int bar =
        fraction(50, 370, QStringLiteral("Scale factor"), true, QStringLiteral("d2"), QStringLiteral("d1"), 6, 8, true);
    fraction(bar + 10, 370, QStringLiteral(" or "), true, QStringLiteral("image size"), QStringLiteral("object size"),
             6, 8, true);

    beginCalculation(window);
    fractionThen(10, 30, QStringLiteral("Scale factor = -"), false, N(dist.exact2), N(dist.exact1), kCalculationColour,
                 QStringLiteral(" = -") + N(double(K)));
}

}  // namespace topics::geometry
