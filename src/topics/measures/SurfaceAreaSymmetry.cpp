// The surface area and symmetry window: the cone and sphere surfaces, and the symmetry pages of plane shapes, a
// tube, a pyramid and a cube in an oblique projection.
#include "topics/measures/SurfaceAreaSymmetry.h"
#include "values/Constants.h"

#include "drawing/Context.h"
#include "drawing/Lines.h"
#include "platform/vb/Vb.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace topics::measures {

namespace {

using namespace kit;
using values::AngleText;
using values::AreaText;
using values::LengthText;

constexpr int kTopicNumber = 58;
constexpr double kYScale = 1.28;
constexpr int kXOffset = 75;
constexpr int kCalcboxHeight = 148;

// Every button takes a length, handing its kind straight to the dialog.
ValueButton length(const char* caption, double SurfaceAreaSymmetry::*value) {
    return ValueButton(caption, "Length.", value, LengthText).keepingCurrentKind();
}

Page surfacePage(const char* title, std::vector<ValueButton> buttons) {
    Page p = measuresPage(title, std::move(buttons), kYScale, kCalcboxHeight);
    p.xOffset = kXOffset;
    return p;
}

// A symmetry page: a fixed figure with no values, no calculation and no trigger.
Page symmetryPage(const char* title, int xOffset, double yScale = kYScale) {
    return {.title = title, .tools = kPlainTools, .triggers = kNoTriggers, .xOffset = xOffset, .yScale = yScale};
}

// The pyramid and cube figures with their closing lines reach further down than the 420 units of a picture without
// the value panel at the usual scale; drawn a little flatter, all of them stay in view.
constexpr double kTallFigureYScale = 1.1;
// The cube's faces are drawn 100 across and 75 up: at this scale, in a picture whose units are square, they are
// squares, and the lowest cube and the two lines below it stay inside the picture's 486 units.
constexpr double kCubeYScale = 4.0 / 3.0;

const Page kPages[] = {
    surfacePage("Surface Area of a Cone.", {length("Slant height", &SurfaceAreaSymmetry::SlantLength),
                                            length("Diameter", &SurfaceAreaSymmetry::DiameterLength)}),
    surfacePage("Sphere Surface Area.", {length("Diameter", &SurfaceAreaSymmetry::DiameterLength)}),
    symmetryPage("Lines of Symmetry.", kXOffset),
    symmetryPage("Planes of Symmetry.", kXOffset),
    symmetryPage("Pyramid.", 0, kTallFigureYScale),
    symmetryPage("Cube.", 0, kCubeYScale),
};

const TheoryNotes kTheory[] = {
    {"A cone is a solid with a circular base and a side that tapers to a point, the vertex or apex. Its height is the "
     "distance between the base and the apex; its slant height is the length of the side from the base to the apex.",
     "If a cone is slit up the side and laid flat it will form the sector of a circle.",
     "The total surface area is the area of that sector plus the area of the base. To draw the sector you need to "
     "calculate its angle \xc3\xb8 using the formulae shown.",
     nullptr},
    {"A sphere is a solid whose surface points are all the same distance from its centre. A ball bearing is an "
     "example of a sphere in engineering.",
     "The surface area of a sphere is found by applying the formula shown.",
     "A sphere has no net that could be laid flat. Its surface area could be measured by coating it and measuring how "
     "much of the coating it took.",
     nullptr},
    {"A line of symmetry divides an object so that one half is mirrored exactly in the other. There can be more than "
     "one line of symmetry: horizontal, vertical, diagonal or at any angle.",
     "Typical examples where this occurs would be for a circle or square.", nullptr, nullptr},
    {"The two halves A and B are symmetrical. The plane at which they are cut is called the 'plane of symmetry'; it "
     "occurs when a three dimensional object can be cut so that each half is the mirror of the opposite half.",
     "Some objects can have many planes of symmetry depending upon how they are viewed.", nullptr, nullptr},
    {"The pyramid shows that an object can have more than one plane of symmetry: each cut shown produces two "
     "identical objects.",
     "How many faces, corners and edges does a pyramid have? Are all of its faces the same shape? What shape are its "
     "sides, and what shape is its base?",
     nullptr, nullptr},
    {"Each cut of the cube also gives two objects of identical size and shape. Does the cube have other planes of "
     "symmetry?",
     "How many faces, corners and edges does a cube have? Are all of its faces the same shape, and what shape is each "
     "face?",
     nullptr, nullptr},
};

const MeasuresTable kTable{
    .frame = measuresFrame("SurfaceAreaSymmetry", kTopicNumber, "SURFACE AREA and SYMMETRY", kYScale),
    .pages = kPages,
    .theory = kTheory,
    .limits = {},
    .magnitude = true};

QString x() {
    return QStringLiteral(" ") + times() + QStringLiteral(" ");
}

// A product of the pages' calculations; one that is not finite leaves target as it was.
void keepFinite(double& target, double value) {
    if (std::isfinite(value) && std::fabs(value) <= double(std::numeric_limits<double>::max())) target = double(value);
}

// An arc of an ellipse or circle between two angles in degrees (the first above 0, so that it is not taken for the
// whole figure).
void arcDegrees(double x, double y, double radius, int colour, double from, double to, double aspect) {
    circle(0, x, y, radius, colour, aspect, radians(from), radians(to));
}

// The pen read back: x in picture units, rounded; y divided by the y scale, rounded.
int penPictureX() {
    return penX();
}
int penPageY() {
    int y = 0;
    draw([&] {
        if (drawing::CurrentPicture && drawing::YScale != 0)
            y = whole(double(drawing::CurrentPicture->CurrentY) / drawing::YScale);
    });
    return y;
}

// A line from the pen to an absolute point.
void lineFromPenTo(double x, double y, int colour) {
    draw([&] { drawing::DrawLine(-3, 0, 0, drawing::Relative, x, y, colour, drawing::kLine); });
}

// ---- The outlines of the solids, read back from the pen ----

// The corners of a square pyramid drawn from its apex: front and back edges, 33 right and 20 up from front to back.
struct PyramidCorners {
    int frontLeftX = 0, frontRightX = 0, backLeftX = 0, backRightX = 0, frontY = 0, backY = 0;
};

void PyramidOutline(int apexX, int apexY, PyramidCorners& c) {
    constexpr int grey = 8;
    line(0, apexX, apexY, -66, 75, grey);
    c.frontLeftX = penPictureX();
    c.frontY = penPageY();
    lineFromPen(100, 0, grey);
    c.frontRightX = penPictureX();
    lineFromPenTo(apexX, apexY, grey);
    line(0, c.frontLeftX, c.frontY, 33, -20, grey);
    c.backLeftX = penPictureX();
    c.backY = penPageY();
    lineFromPen(100, 0, grey);
    c.backRightX = penPictureX();
    lineFromPenTo(c.frontRightX, c.frontY, grey);
    lineTo(apexX, apexY, c.backLeftX, c.backY, grey);
    lineTo(apexX, apexY, c.backRightX, c.backY, grey);
}

// A box 100 wide and 75 high whose front face is its back face shifted 33 left and 20 down; (x, y) is the top face's
// back-left corner.
void CubeOutline(int x, int y) {
    constexpr int black = 0;
    // A face from its back-left corner; the x of each further corner is read back from the pen.
    const auto face = [&](int top) {
        std::array<int, 4> corners{x, 0, 0, 0};
        lineTo(x, top, x + 100, top, black);
        corners[1] = penPictureX();
        lineFromPen(-33, 20, black);
        corners[2] = penPictureX();
        lineFromPen(-100, 0, black);
        corners[3] = penPictureX();
        lineFromPenTo(x, top, black);
        return corners;
    };
    const std::array<int, 4> corners = face(y);
    const int depth[] = {0, 0, 20, 20};
    for (size_t i = 0; i < corners.size(); ++i) line(0, corners[i], y + depth[i], 0, 75, black);
    face(y + 75);
}

// One end of a tube: its outer and inner edges as ellipses.
void TubeEllipses(int x, int y, int colour) {
    circle(0, x, y, 80, colour, 0.3);
    circle(0, x, y, 60, colour, 0.3);
}

// One line of a fixed figure: relative (by dx, dy) or absolute (to x2, y2), in a line style.
struct Segment {
    int style;
    int x1, y1, x2, y2;
    bool relative;
};
void segments(std::initializer_list<Segment> list, int colour) {
    for (const Segment& s : list) {
        if (s.relative)
            line(s.style, s.x1, s.y1, s.x2, s.y2, colour);
        else
            lineTo(s.style, s.x1, s.y1, s.x2, s.y2, colour);
    }
}

// "A" and "B" either side of a cut, size 8, plain, in the plane's colour.
void halves(QPoint a, QPoint b, int colour) {
    text(a.x(), a.y(), QStringLiteral("A"), colour);
    text(b.x(), b.y(), QStringLiteral("B"), colour);
}

// A point of a pyramid's plane of symmetry: one of its corners, moved.
enum class Corner { FrontLeft, FrontRight, BackLeft, BackRight };
struct PlanePoint {
    Corner corner;
    int dx = 0, dy = 0;
};
QPoint cornerPoint(const PyramidCorners& c, const PlanePoint& p) {
    switch (p.corner) {
        case Corner::FrontLeft:
            return {c.frontLeftX + p.dx, c.frontY + p.dy};
        case Corner::FrontRight:
            return {c.frontRightX + p.dx, c.frontY + p.dy};
        case Corner::BackLeft:
            return {c.backLeftX + p.dx, c.backY + p.dy};
        case Corner::BackRight:
            return {c.backRightX + p.dx, c.backY + p.dy};
    }
    return {};
}

struct PyramidPlane {
    QPoint apex;
    std::array<PlanePoint, 2> path;
    int colour;
    QPoint a, b;
};
const PyramidPlane kPyramidPlanes[] = {
    {{190, 80}, {{{Corner::FrontLeft, 50}, {Corner::BackLeft, 50}}}, 5, {160, 140}, {202, 140}},
    {{290, 165}, {{{Corner::BackLeft}, {Corner::FrontRight}}}, 9, {260, 225}, {320, 205}},
    {{380, 70}, {{{Corner::FrontLeft}, {Corner::BackRight}}}, 2, {395, 134}, {340, 95}},
    {{450, 210}, {{{Corner::FrontLeft, 17, -10}, {Corner::FrontLeft, 117, -10}}}, 12, {420, 275}, {490, 250}},
};

// A cube's plane of symmetry: from its first point, each move by (dx, dy) from the pen, or to (x, y) when absolute.
struct PenMove {
    int x, y;
    bool absolute = false;
};
struct CubePlane {
    QPoint corner;
    QPoint start;
    std::array<PenMove, 4> moves;
    int colour;
    QPoint a, b;
};
const CubePlane kCubePlanes[] = {
    {{140, 90}, {140, 90}, {{{67, 20}, {0, 75}, {140, 165, true}, {140, 90, true}}}, 12, {120, 160}, {220, 130}},
    {{295, 45}, {262, 65}, {{{133, -20}, {0, 75}, {262, 140, true}, {262, 65, true}}}, 5, {300, 47}, {335, 130}},
    {{260, 215}, {310, 215}, {{{0, 75}, {-33, 20}, {0, -75}, {310, 215, true}}}, 4, {250, 260}, {330, 260}},
    {{475, 95}, {458, 105}, {{{100, 0}, {0, 75}, {-100, 0}, {458, 105, true}}}, 2, {510, 95}, {500, 180}},
    {{525, 240}, {525, 278}, {{{100, 0}, {-33, 20}, {-100, 0}, {525, 278, true}}}, 6, {550, 263}, {570, 303}},
};

// Whether an area's text is in square metres (its worked factors being in centimetres).
bool inMetres(double area) {
    const QString sq = QString(QChar(0xB2));
    return AreaText(area).endsWith(QStringLiteral("m") + sq) && !AreaText(area).endsWith(QStringLiteral("cm") + sq);
}

// An area as a worked line ends: one shown in square metres is first given in the square centimetres its
// factors make (3.142 x 37.50 squared is no 1.77m², it is 4417.86cm²).
QString shownArea(double area) {
    return (inMetres(area) ? N(area) + QStringLiteral("cm") + QString(QChar(0xB2)) + QStringLiteral(" = ") : QString()) +
           AreaText(area);
}

}  // namespace

SurfaceAreaSymmetry::SurfaceAreaSymmetry() : MeasuresWindow(kTable) {}

void SurfaceAreaSymmetry::presetDefaults(int) {
    DiameterLength = 75;
    SlantLength = 100;
}

void SurfaceAreaSymmetry::setUpPage(int page) {
    // The symmetry pages are a picture alone.
    if (Panel3D1) Panel3D1->setVisible(page < 2);
}

void SurfaceAreaSymmetry::drawPage(int page) {
    switch (page) {
        case 0:
            ConeSurfacePage();
            break;
        case 1:
            SphereSurfacePage();
            break;
        case 2:
            LinesOfSymmetryPage();
            break;
        case 3:
            PlanesOfSymmetryPage();
            break;
        case 4:
            PyramidSymmetryPage();
            break;
        case 5:
            CubeSymmetryPage();
            break;
        default:
            break;
    }
}

void SurfaceAreaSymmetry::ConeSurfacePage() {
    captionPage();
    const double r = DiameterLength / 2, s = SlantLength;
    // The sector angle fails with a slant height of 0; its figure is then left out.
    double theta = 0, ratio = 0;
    const bool angled = divideInto(ratio, r, s) && std::isfinite(ratio * 360);
    if (angled) theta = ratio * 360;
    // The slant height runs from the base's edge to the apex, so it is never shorter than the radius: there is no such
    // cone, and no sector of more than a whole turn. A slant height of 0 under a base of some width is such a case too.
    const bool noCone = r > s;
    double k = 0;
    const bool scaled = drawingScale(k, 150, {r, s});
    const double R = r * k, S = k * s;
    double C = 0, B = 0;
    keepFinite(C, values::kPi * double(r) * double(s));
    keepFinite(B, double(r) * double(r) * values::kPi);
    double T = 0;
    keepFinite(T, double(B + C));

    textLines({{-50, 130, QStringLiteral("Shape of cone"), 9}, {-50, 140, QStringLiteral("when folded flat."), 9}}, 7,
              false);
    textLines({{300, 20, QStringLiteral("Diameter = ") + LengthText(DiameterLength), 5},
               {300, 35, QStringLiteral("Radius = ") + LengthText(r), 4},
               {300, 50, QStringLiteral("Slant height = ") + LengthText(s), 2}},
              8, true);

    // No such cone can be drawn either: its side would not reach from the base's edge to the apex.
    if (scaled && !noCone) {
        // The cone stands on its apex at (400, 230). Its side is the slant height, as long in the picture as the
        // radius it is laid flat with, so its height is the rest of that right triangle: worked in the picture's
        // square units (the y scale stretches page units), it is 0 where the slant height is the radius.
        const double height = std::sqrt(std::max(0.0, S * S - R * R)) / kYScale;
        const double base = 230 - height;
        circle(0, 400, base, R, 5, 0.25);
        line(2, 400 - R, base, 0, -R / 2, 8);
        line(2, 400 + R, base, 0, -R / 2, 8);
        lineTo(400, 230, 400 - R, base, 9);
        lineTo(400, 230, 400 + R, base, 9);
        horizontalDimension(400 - R, base - R / 2, whole(R - 1), 4, QStringLiteral("d"), true, true);
        // The slant height's line runs 5 units outside the left side, parallel to it; its name stands left of the
        // cone, clear of the side, the line and the base.
        const double outX = S > 0 ? -5 * height * kYScale / S : -5, outY = S > 0 ? 5 * R / S / kYScale : 0;
        lineTo(400 + outX, 230 + outY, 400 - R + outX, base + outY, 2);
        rightText(whole(400 - R - 8), whole(230 - 0.6 * height - 5), QStringLiteral("slant height"), 2);
        if (angled && !noCone) {
            // Laid flat: the sector and its angle mark; a slant height equal to the radius lays flat as a whole circle.
            // A sector of more than 170 degrees would come round to the label at its left and, past 180, reach down
            // into the results below its centre: it is drawn smaller and higher, clear of both.
            const bool wide = theta > 170;
            const double flatY = wide ? 88 : 135, flat = wide ? std::min(S, 64.0) : S;
            line(0, 120, flatY, flat, 0, 9);
            if (theta >= 360) {
                circle(0, 120, flatY, flat, 9, 0);
                circle(0, 120, flatY, 0.3 * flat, 12, 0);
            } else {
                // The negative angles ask for the radii at both ends.
                if (theta > 0) circle(0, 120, flatY, flat, 9, 0, -radians(0.0001), -radians(theta));
                if (theta > 1) circle(0, 120, flatY, 0.3 * flat, 12, 0, radians(1), radians(theta));
            }
            horizontalDimension(120, flatY + 10, whole(flat / 2), 2, LengthText(s), true, true);
        }
    }

    if (noCone)
        text(-25, 160, QStringLiteral("No cone: slant height < radius"), 12, 8, true);
    else if (angled)
        text(-25, 160, QStringLiteral("Sector angle = ") + AngleText(theta), 12, 8, true);
    // Such a cone has no curved surface, so neither it nor the total is a result.
    const QString none = QStringLiteral("cannot be worked");
    textLines({{-25, 180, QStringLiteral("Curved Surface Area  ") + (noCone ? none : QStringLiteral("= ") + AreaText(C)), 9},
               {-25, 200, QStringLiteral("base area  = ") + AreaText(B), 5},
               {-25, 220, QStringLiteral("Total Surface Area  ") + (noCone ? none : QStringLiteral("= ") + AreaText(T)), 1}},
              8, true);
    fractionThen(-25, 250, QStringLiteral("Sector angle ") + phi(), true, QStringLiteral("Radius"),
                 QStringLiteral("Slant height"), 12, QStringLiteral(" ") + times() + QStringLiteral(" 360"), true, 10,
                 true);
    textLines({{-25, 275, QStringLiteral("Area of Base = pi") + x() + QStringLiteral("r") + squared(), 5},
               {-25, 300,
                QStringLiteral("Curved Surface Area = pi") + x() + QStringLiteral("Radius") + x() +
                    QStringLiteral("Slant height"),
                9}},
              8, true);
    exampleBlock({{465, 240, QStringLiteral("Example."), true},
                  {465, 260, QStringLiteral("slant height (a) = 13cm")},
                  {465, 275, QStringLiteral("diameter (d) = 7cm")},
                  {465, 290, QStringLiteral("pi (c) = 3.142")},
                  {-60, 10, QStringLiteral("Equation Editor."), true},
                  {50, 10,
                   QStringLiteral("(c") + x() + QStringLiteral("(d / 2)^2) + (c") + x() + QStringLiteral("(d / 2)") +
                       x() + QStringLiteral("a)")}});

    // The worked lines write pi and the other factors with the digits their results need.
    beginCalculation(*this);
    using One = std::array<double, 1>;
    using Two = std::array<double, 2>;
    // The radius and slant height with the digits the shown angle needs (6.1725 / 100, not 6.17 / 100, for 22.22).
    const QString angleShown = AngleText(theta);
    const auto sector = workedFactorsUntil<2>(
        {r, s}, [](const Two& f) { return f[0] / f[1] * 360; },
        [&](double worked) { return AngleText(worked) == angleShown; }, 7);
    const bool sectorShown = angled && !noCone;
    fractionThen(10, 15, QStringLiteral("Sector angle ") + phi(), true, sectorShown ? sector.texts[0] : N(r),
                 sectorShown ? sector.texts[1] : N(s), kCalculationColour,
                 QStringLiteral(" ") + times() + QStringLiteral(" 360") +
                     (sectorShown ? QStringLiteral(" = ") + angleShown : QString()));
    // Each area as it is shown, in square centimetres or square metres: pi and the factors carry the digits that
    // text needs (3.141593 x 0.0041 squared for .0000528102cm²).
    // An area shown in square metres is first given in the square centimetres its figures are in, as the total's
    // line adds it (3.142 x 37.50 x 100 = 1.18m² beside a total worked from 11780.97).
    // So are the base and the total: 3.142 x 150 squared is no 7.07; the line gives 70685.83cm² first.
    const auto curved =
        piLine<2>({r, s}, [](double pi, const Two& f) { return pi * f[0] * f[1]; }, C, AreaText, inMetres(C));
    if (noCone)
        workedLine(10, 40, QStringLiteral("No cone has a slant height shorter than its radius."), kCalculationColour);
    else
        workedLine(10, 40,
                   QStringLiteral("Curved Area = ") + curved.pi + x() + curved.rest.texts[0] + x() +
                       curved.rest.texts[1] + QStringLiteral(" = ") + shownArea(C),
                   kCalculationColour);
    const auto base =
        piLine<1>({r}, [](double pi, const One& f) { return pi * f[0] * f[0]; }, B, AreaText, inMetres(B));
    // The result stands a space after the working, or under it at the right where the line would run past the box.
    const QString baseWorking = QStringLiteral("Area of Base = ") + base.pi + x() + base.rest.texts[0] + squared(),
                  baseResult = QStringLiteral(" = ") + shownArea(B);
    const double boxRight = drawing::CurrentPicture ? double(drawing::CurrentPicture->ScaleWidth()) - 5 : 1e9;
    if (10 + printedWidth(baseWorking) + 10 + printedWidth(baseResult) <= boxRight) {
        const int width = text(10, 65, baseWorking, kCalculationColour);
        text(10 + width + 10, 65, baseResult, kCalculationColour);
    } else {
        workedLine(10, 65, baseWorking + baseResult, kCalculationColour);
    }
    const auto total =
        workedFactors<2>({B, C}, [](const Two& f) { return f[0] + f[1]; }, T, AreaText, inMetres(T));
    if (noCone) return;
    const QString totalWorking =
                      QStringLiteral("Total Surface Area = ") + total.texts[0] + QStringLiteral(" + ") + total.texts[1],
                  totalResults = QStringLiteral("= ") + shownArea(T),
                  totalLine = totalWorking + QStringLiteral(" ") + totalResults;
    const double room = boxRight - 10;
    if (!inMetres(T) || printedWidth(totalLine.left(totalLine.lastIndexOf(QStringLiteral(" = "))), 6) <= room) {
        workedLine(10, 90, totalLine, kCalculationColour);
        return;
    }
    // Too long even when broken before its square metres: the sum stands on the line below, in both units.
    const int small = std::min(sizeWithin(totalWorking, 8, false, room), sizeWithin(totalResults, 8, false, room));
    text(10, 90, totalWorking, kCalculationColour, small);
    double height = 0;
    draw([&] {
        drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(small), false);
        height = drawing::CurrentPicture->TextHeight();
    });
    rightText(int(boxRight), int(std::ceil(90 + height)), totalResults, kCalculationColour, small);
}

void SurfaceAreaSymmetry::SphereSurfacePage() {
    captionPage();
    const double r = DiameterLength / 2;
    double A = 0;
    keepFinite(A, 4 * values::kPi * (double(r) * double(r)));
    textLines({{20, 40, QStringLiteral("Sphere diameter = ") + LengthText(DiameterLength), 5},
               {20, 70, QStringLiteral("Sphere radius = ") + LengthText(r), 2},
               {20, 100, QStringLiteral("Surface Area = ") + AreaText(A), 1}},
              8, true);

    // The sphere keeps its size whatever the diameter: a disc, its equator's back half in short arcs, its front half
    // whole.
    circle(-2, 400, 135, 75, 11);
    for (int a = 0; a <= 180; a += 15) arcDegrees(400, 135, 75, 9, a == 0 ? 0.0001 : double(a), double(a + 5), 0.25);
    circle(0, 400, 135, 75, 9, 0.25, kPi, 0);
    lineAtAngle(400, 135, 75, 45, 4, true);
    double penXAfter = 0, penYAfter = 0;
    draw([&] {
        if (!drawing::CurrentPicture) return;
        penXAfter = double(drawing::CurrentPicture->CurrentX);
        penYAfter = double(drawing::CurrentPicture->CurrentY);
    });
    // The name ends at the arrow's tip, above the radius, clear of the diameter's extension line.
    rightText(whole(penXAfter - 3), whole(penYAfter - 10), QStringLiteral("Radius."), 2);
    const double zoom = drawing::ZoomStep;
    horizontalDimension(325 - 2 * zoom, 135 - 75 * 1.25, whole(75 + 2 * zoom), 4, QStringLiteral("d"), true, true);
    line(0, 325 - 2 * zoom, 135, 0, -75 * 1.25, 5);
    line(0, 475 + 2 * zoom, 135, 0, -75 * 1.25, 5);

    textLines(
        {{20, 290,
          QStringLiteral("Surface Area =  4") + x() + QStringLiteral("pi") + x() + QStringLiteral("r") + squared(), 1}},
        8, true);
    exampleBlock({{-60, 155, QStringLiteral("Example."), true},
                  {-60, 175, QStringLiteral("diameter (d) = 12.5cm")},
                  {-60, 190, QStringLiteral("pi (c) = 3.142")},
                  {-60, 210, QStringLiteral("Equation Editor."), true},
                  {-60, 230, QStringLiteral("4") + x() + QStringLiteral("c") + x() + QStringLiteral("(d / 2)^2")}});

    beginCalculation(*this);
    using One = std::array<double, 1>;
    // The area as it is shown: pi and the radius carry the digits that text needs. An area shown in m² is first
    // given in the cm² its factors make (4 x 3.142 x 37.50 squared is no 1.77).
    const auto sphere =
        piLine<1>({r}, [](double pi, const One& f) { return 4 * pi * f[0] * f[0]; }, A, AreaText, inMetres(A));
    workedLine(10, 25,
               QStringLiteral("Surface Area =  4") + x() + sphere.pi + x() + sphere.rest.texts[0] + squared() +
                   QStringLiteral(" = ") + shownArea(A),
               kCalculationColour);
}

void SurfaceAreaSymmetry::LinesOfSymmetryPage() {
    captionPage();
    // A shape mirrored in the line y = 95.
    labels({{12, 90, QStringLiteral("X"), 1}, {240, 90, QStringLiteral("X"), 1}}, true);
    commands(50, 95, QStringLiteral("c2 M-10,-30 M+100,20 U50 R60 D50 R10 D10 "));
    commands(50, 95, QStringLiteral("c2 M-10,+30 M+100,-20 D50 R60 U50 R10 U10"));
    labels({{100, 25, QStringLiteral("Y"), 4}, {100, 145, QStringLiteral("Y'"), 4}}, true);
    lineTo(2, 30, 95, 230, 95, 8);

    // A disc on a bar, mirrored in the line y = 140.
    draw([] { drawing::DrawLine(0, 400, 70, drawing::Absolute, 460, 210, 10, drawing::kFilledBox); });
    circle(-2, 430, 140, 50, 12);
    labels({{312, 135, QStringLiteral("X"), 5},
            {540, 135, QStringLiteral("X"), 5},
            {380, 70, QStringLiteral("Y"), 6},
            {380, 190, QStringLiteral("Y'"), 6}},
           true);
    lineTo(3, 330, 140, 530, 140, 8);

    labels({{"A two dimensional shape where one half", 20, 240},
            {"is exactly mirrored on the other side", 20, 260},
            {"of the line of symmetry X - X.", 20, 280},
            {"Y' is the mirror image of Y.", 20, 300}},
           5, 8, true);
}

void SurfaceAreaSymmetry::PlanesOfSymmetryPage() {
    captionPage();
    const auto halvesOfTube = [](QPoint a, QPoint b) {
        text(a.x(), a.y(), QStringLiteral("A"), 1, 10, true);
        text(b.x(), b.y(), QStringLiteral("B"), 1, 10, true);
    };
    // Cut across: the cut shows as two dotted ellipses half-way along.
    circle(2, 125, 100, 80, 13, 0.3);
    circle(2, 125, 100, 60, 13, 0.3);
    TubeEllipses(125, 50, 0);
    TubeEllipses(125, 150, 0);
    segments(
        {{0, 65, 50, 0, 100, true}, {0, 45, 50, 0, 100, true}, {0, 185, 50, 0, 100, true}, {0, 205, 50, 0, 100, true}},
        0);
    halvesOfTube({30, 60}, {210, 130});

    // Cut lengthways: the two cut faces of the wall.
    TubeEllipses(385, 50, 0);
    TubeEllipses(385, 150, 0);
    segments({{2, 350, 62, 0, 100, true},
              {2, 340, 67, 0, 100, true},
              {2, 350, 62, 340, 70, false},
              {2, 350, 162, 340, 170, false},
              {2, 420, 37, 0, 100, true},
              {2, 430, 32, 0, 100, true},
              {2, 420, 37, 430, 32, false},
              {2, 420, 137, 430, 132, false}},
             12);
    segments({{0, 305, 50, 0, 100, true}, {0, 465, 50, 0, 100, true}}, 0);
    halvesOfTube({350, 40}, {400, 145});

    labels({{"A three dimensional shape where one half of the object", 20, 260},
            {"is the mirror image of the other half.", 20, 280}},
           12, 8, true);
}

void SurfaceAreaSymmetry::PyramidSymmetryPage() {
    captionPage();
    for (const PyramidPlane& plane : kPyramidPlanes) {
        PyramidCorners c;
        vb::skip([&] { PyramidOutline(plane.apex.x(), plane.apex.y(), c); });
        // The cut from the apex through its points and back.
        QPoint from = plane.apex;
        for (const PlanePoint& p : plane.path) {
            const QPoint to = cornerPoint(c, p);
            lineTo(from.x(), from.y(), to.x(), to.y(), plane.colour);
            from = to;
        }
        lineTo(from.x(), from.y(), plane.apex.x(), plane.apex.y(), plane.colour);
        halves(plane.a, plane.b, plane.colour);
    }
    labels({{"A three dimensional shape where line of cut produces", 20, 320},
            {"two objects with exactly the same shape.", 20, 335},
            {"With this complex object there is more than one plane of symmetry.", 20, 350}},
           4, 8, true);
}

void SurfaceAreaSymmetry::CubeSymmetryPage() {
    captionPage();
    for (const CubePlane& plane : kCubePlanes) {
        vb::skip([&] { CubeOutline(plane.corner.x(), plane.corner.y()); });
        line(0, plane.start.x(), plane.start.y(), plane.moves[0].x, plane.moves[0].y, plane.colour);
        for (size_t i = 1; i < plane.moves.size(); ++i) {
            const PenMove& m = plane.moves[i];
            if (m.absolute)
                lineFromPenTo(m.x, m.y, plane.colour);
            else
                lineFromPen(m.x, m.y, plane.colour);
        }
        halves(plane.a, plane.b, plane.colour);
    }
    const double zoom = 4 * drawing::ZoomStep;
    text(20, whole(337 - zoom), QStringLiteral("A three dimensional object where one half is"), 1, 8, true);
    text(20, whole(352 - zoom), QStringLiteral("the mirror image of the other, of the same size and shape."), 1, 8, true);
}

}  // namespace topics::measures
