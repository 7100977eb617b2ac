// The geometry window: bisecting a line, a perpendicular, dividing distances, bisecting an angle, the centres of a
// rhombus and a circle, copying an angle and the fixed angles of 30, 60, 90 and 45 degrees, each as its list of
// steps. Points that depend on the angle are the ends of rays, read back from the pen.
#include "topics/measures/Geometry.h"

#include "drawing/Arrows.h"
#include "drawing/Context.h"
#include "drawing/Lines.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "values/Formatting.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

namespace topics::measures {

namespace {

using namespace kit;
using values::AngleText;

constexpr int kTopicNumber = 128;
constexpr double kYScale = 1.28;
constexpr int kCalcboxHeight = 148;
constexpr int16_t kDefaultAngle = 50;

// Line and circle styles.
constexpr int kSolid = 0;
constexpr int kDashed = 1;
constexpr int kDotted = 2;

const ValueButton kAngleButton{"Angle \xc3\xb8", "Angle.", &Geometry::ConstructionAngle, AngleText, kDefaultAngle};

// A construction page: notes, print and copy, the step button, no calculation.
Page constructionPage(const char* title, std::vector<ValueButton> buttons = {}) {
    return {.title = title,
            .tools = kPlainTools,
            .triggers = Triggers{kShown},
            .buttons = std::move(buttons),
            .yScale = kYScale,
            .calcboxHeight = kCalcboxHeight};
}

const Page kPages[] = {
    constructionPage("Bisecting a Line at Right Angles."),
    constructionPage("Construct a Perpendicular Line."),
    constructionPage("Dividing Longer Lengths or Distances."),
    constructionPage("Bisecting an Angle.", {kAngleButton}),
    constructionPage("Finding the Centre of Rhombus.", {kAngleButton}),
    constructionPage("Finding the Centre of a Circle."),
    constructionPage("Repeating an angle.", {kAngleButton}),
    constructionPage("Draw Fixed Angles of 30\xc2\xb0 and 60\xc2\xb0."),
    constructionPage("Draw Fixed Angles of 90\xc2\xb0 and 45\xc2\xb0."),
};

// The bisected angle is an acute angle from 10 to 90 degrees, as its notes teach: one below 10, a negative one
// among them, becomes 10. The rhombus and the repeated angle may be drawn either way round.
const EntryLimit kLimits[] = {{3, 0, 10, 3}, {3, 0, 90, -1}, {4, 0, 90, -1},
                              {4, 0, 10, 0}, {6, 0, 90, -1}, {6, 0, 10, 0}};

const TheoryNotes kTheory[] = {
    {"Each of these topics shows how lines and angles can be drawn accurately with nothing more than a straight edge "
     "and a pair of compasses.",
     "The constructions begin with bisecting a line: finding the centre of the line between two distant points, "
     "labelled A and B.",
     "Note that this process finds the centre between points A and B, but also produces two lines at exactly "
     "90\xc2\xb0 to one another.",
     nullptr},
    {"A perpendicular, shown vertical, is a line at right angles to another line, shown horizontal. It is found by "
     "creating a mirrored point on the other side of the line and joining the two points.",
     "The line drawn from P may meet the horizontal line anywhere along its length.",
     "The perpendicular from P meets the line exactly in the middle of A and B; it is the shortest distance "
     "between P and the line.",
     nullptr},
    {"To find the centre or the subdivisions of a long distance, remove the bulk of it and work on a small, "
     "manageable section.",
     "To find the mid point of a wall, mark a stick slightly longer than half the height from the top and then from "
     "the bottom, and bisect the overlap of the two marks. The nearer the stick is to half the height, the better "
     "the estimate.",
     "The centre of a running track between two marks can be found by scribing arcs with a rope of the same length "
     "from each end, and bisecting the overlap.",
     "Sub-multiples such as quarters and eighths are found by bisecting each subdivision again. The result is never "
     "more accurate than the bisections made before it."},
    {"This topic will show how any acute angle between 0 and 90\xc2\xb0 can be divided by two or bisected.",
     "The angles are labelled in the diagram to explain the construction; in practice they may be unknown.",
     "Finding a point half-way between the two lines is all that bisecting an angle needs.", nullptr},
    {"A Rhombus is a parallelogram where all sides are equal and where the diagonals always bisect at right angles.",
     "The diagonals also bisect the corner angles they pass through, and the angles at opposite corners either side "
     "of the red line are equal.",
     "Angles 'A will always equal C' and 'B will always equal D'.", nullptr},
    {"Locating the centre of a circle makes many constructions easier.",
     "A simple technique is to construct a box around the circle and mark across the corners.",
     "Two lines at right angles that touch the circle, with their 90 degree angle bisected, give a line through the "
     "centre; repeated from another direction the lines form a cross at the centre.",
     "Another way is to use the angle-bisecting construction at least twice, at right angles to one another."},
    {"The length of a chord, the distance between two points on the circumference, represents the angle drawn within "
     "the circle. Copied with the same radius, it draws an angle of identical size.",
     nullptr, nullptr, nullptr},
    {"Note that for an equilateral triangle all sides are equal and all internal angles added together total "
     "180\xc2\xb0.",
     "We also know that the length of the chord will equal the radius for an angle of 60\xc2\xb0, producing an "
     "equilateral triangle.",
     "These properties give first an angle of 60\xc2\xb0 and then, by the angle bisection shown before, an angle of "
     "30\xc2\xb0.",
     nullptr},
    {"The semicircle shown extends to 180\xc2\xb0. That is made up of three chords each representing 60\xc2\xb0.",
     "With E to F as the base of a triangle, two arcs form point G, and the line from P through G crosses the "
     "second chord exactly at its middle. "
     "Therefore 60 + (60 \xc3\xb7 2) enables the 90\xc2\xb0 to be accurately drawn.",
     "Bisecting the 90\xc2\xb0 angle will result in the 45\xc2\xb0 angle.", nullptr},
};

kit::Frame geometryFrame() {
    kit::Frame frame = measuresFrame("Geometry", kTopicNumber, "GEOMETRY", kYScale);
    // The page procedures caption the step button on every drawing.
    frame.triggerCaptions = {};
    return frame;
}

const MeasuresTable kTable{.frame = geometryFrame(), .pages = kPages, .theory = kTheory, .limits = kLimits};

// ---- The elements of a construction ----

// A number in the form the headings build: its shortest text, after a blank when it is not negative.
QString blankSigned(double value) {
    return (value >= 0 ? QStringLiteral(" ") : QString()) + values::GeneralText(value);
}

QString degrees(const QString& number) {
    return number + degree();
}

// A heading: colour 1, bold, underlined.
void heading(int x, int y, const QString& s) {
    text(x, y, s, 1, 8, true, drawing::Underlined);
}

// A step's text: colour 1, plain.
void stepText(int x, int y, const QString& s, int size = 8) {
    text(x, y, s, 1, size);
}

// A point's label.
void pointLabel(int x, int y, const QString& s, int colour, bool bold = true, int size = 8) {
    text(x, y, s, colour, size, bold);
}

// A ray (DrawVector) from a point; its end is the pen DrawVector leaves, in page units, rounded.
QPoint ray(int style, QPoint from, int length, double angle, int colour, const QString& label = {}, bool bold = true,
           bool arrow = false) {
    QPoint end = from;
    draw([&] {
        drawing::DrawVector(style, from.x(), from.y(), length, angle, colour, arrow ? -1 : 0, label, bold ? 1 : 0);
        end = {whole(double(drawing::CurrentPicture->CurrentX)), whole(double(drawing::CurrentPicture->CurrentY))};
    });
    return end;
}

// The pen after a line or a dot, in page units: y divided by the y scale, both rounded.
QPoint penPoint() {
    QPoint p;
    draw([&] {
        if (!drawing::CurrentPicture || drawing::YScale == 0) return;
        p = {whole(double(drawing::CurrentPicture->CurrentX) - double(drawing::XOffset)),
             whole(double(drawing::CurrentPicture->CurrentY) / drawing::YScale)};
    });
    return p;
}

// An angle brought into one turn, 0 to below 360 degrees.
double oneTurn(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360;
    return d >= 360 ? 0 : d;
}

// A compass arc about a point, counter-clockwise between two angles in degrees. Both angles are brought into one
// turn, so that no radius is drawn to either end, and a start at 0 is moved just past it (the picture takes a start
// of 0 for the whole circle); the radius is taken by its size.
void arc(int style, QPoint centre, double radius, int colour, double from, double to) {
    double start = oneTurn(from);
    if (start == 0) start = 0.0001;
    circle(double(style), double(centre.x()), double(centre.y()), std::fabs(radius), colour, 0, radians(start),
           radians(oneTurn(to)));
}

// An arc of a figure drawn for an angle's magnitude, mirrored in the horizontal when the angle is negative: the arc
// from -to to -from.
void arcFor(bool mirrored, int style, QPoint centre, double radius, int colour, double from, double to) {
    if (mirrored)
        arc(style, centre, radius, colour, -to, -from);
    else
        arc(style, centre, radius, colour, from, to);
}

// The chord that a pair of compasses copies for an angle t in a circle of radius r, and the direction from the
// circle's start on the base line to the chord's other end.
struct Chord {
    double length;
    int direction;
};
Chord copiedChord(double r, double t) {
    const double c = double(double(r) * double(kit::sinDegrees(t / 2)) * 2);
    return {c, int(vb::roundHalfEven(180 - (90 - double(t) / 2)))};
}

void dotAt(QPoint p, int colour) {
    dot(p.x(), p.y(), colour);
}

// A point of the construction: its dot, and its name just below it.
void markedPoint(QPoint p, const QString& name, int colour) {
    dotAt(p, colour);
    pointLabel(p.x(), p.y() + 5, name, colour);
}

// A base line 400 long from its start, its two ends named below them.
void baseLine(QPoint start, const QString& left, const QString& right) {
    line(kSolid, start.x(), start.y(), 400, 0, 0);
    pointLabel(start.x(), start.y() + 5, left, 9);
    pointLabel(start.x() + 400, start.y() + 5, right, 9);
}

// ---- Placing a construction in the picture ----

// One line of a construction drawn from its vertex: its length on the screen, its direction and the label at its
// end (none for a line without one).
struct Reach {
    double length;
    double angle;
    QString label;
};

double labelWidth(const QString& s, int size, bool bold) {
    double w = 0;
    draw([&] {
        drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(size), bold);
        w = drawing::textWidth(vb::Trim(s));
    });
    return w;
}

// The angle's sign at the vertex: inside the angle, beyond its dotted arc, between the first arm and the line
// halving the angle; in an angle too narrow for it there, beside the arc's end, outside the second arm.
void angleSign(QPoint vertex, int angle) {
    const double a = double(angle), sign = angle < 0 ? -1.0 : 1.0;
    constexpr double kRadius = 54, kClearance = 9;
    const bool roomInside = kRadius * std::fabs(kit::sinDegrees(a / 4)) >= kClearance;
    const double direction = roomInside ? a / 4 : a + sign * 15;
    const double radius = roomInside ? kRadius : 46;
    const double x = vertex.x() + radius * kit::cosDegrees(direction) - labelWidth(phi(), 10, true) / 2;
    const double y = vertex.y() - radius * kit::sinDegrees(direction) - 8;
    text(whole(double(x)), whole(double(y)), phi(), 1, 10, true);
}

// A point's letter beside it, off the line through it and off the arc that crosses that line there: a distance
// away at the given direction in degrees.
void letterBeside(QPoint p, double direction, const char* letter, int colour, bool bold = true) {
    const QString s = QString::fromLatin1(letter);
    const double x = p.x() + 15 * kit::cosDegrees(direction) - labelWidth(s, 8, bold) / 2;
    const double y = p.y() - 15 * kit::sinDegrees(direction) - 6;
    pointLabel(whole(double(x)), whole(double(y)), s, colour, bold);
}

// Where the vertex of a construction goes: at home, unless the construction would then leave the picture or reach
// into the block of step texts at the top left (from x 20 to textRight, down to textBottom). The figure moves right
// until its lines and labels pass the texts and up until its foot is in the picture, never past the picture's edges.
// The reaches' labels are placed as DrawVector places them, bold at size 8.
QPoint placedVertex(QPoint home, std::initializer_list<Reach> reaches, double textRight, double textBottom) {
    const double ys = drawing::YScale > 0 ? drawing::YScale : kYScale;
    double width = 701, height = 420;
    draw([&] {
        width = drawing::picture().ScaleWidth();
        height = drawing::picture().ScaleHeight();
    });
    // Everything in page units about the vertex: x right, y down.
    struct Piece {
        QPointF from, to;
    };
    std::vector<Piece> pieces;
    for (const Reach& r : reaches) {
        const double theta = double(r.angle) * double(drawing::kRadiansPerDegree);
        const QPointF end(r.length * std::cos(theta), -r.length * std::sin(theta) / ys);
        pieces.push_back({{0, 0}, end});
        if (r.label.isEmpty()) continue;
        const double w = labelWidth(r.label, 8, true), h = 12;
        double left = end.x() + 5, top = end.y() - 10;
        if (r.angle == 0) {
            top = end.y() - 8;
        } else if (r.angle == 90 || r.angle == 270) {
            left = end.x() - w / 2;
            top = r.angle == 90 ? end.y() - 15 : end.y() + 5;
        } else if (r.angle > 270) {
            top = end.y() + 5;
        } else if (r.angle > 90 && r.angle < 270) {
            left = end.x() - 5 - w;
        }
        pieces.push_back({{left, top}, {left + w, top}});
        pieces.push_back({{left, top + h}, {left + w, top + h}});
    }
    double lowest = 0, highest = 0, rightmost = 0;
    for (const Piece& p : pieces) {
        lowest = std::max({lowest, p.from.y(), p.to.y()});
        highest = std::min({highest, p.from.y(), p.to.y()});
        rightmost = std::max({rightmost, p.from.x(), p.to.x()});
    }
    const double foot = (height - 8) / ys;
    QPointF v(home);
    if (v.y() + lowest > foot) v.setY(std::max(foot - lowest, 6 - highest));
    // The leftmost point of each piece within the texts' band, and how far right that has to be.
    double needed = v.x();
    for (const Piece& p : pieces) {
        const QPointF a = v + p.from, b = v + p.to;
        if (std::min(a.y(), b.y()) > textBottom) continue;
        double x = std::min(a.x(), b.x());
        if (a.y() > textBottom || b.y() > textBottom) {
            const QPointF& low = a.y() > b.y() ? a : b;
            const QPointF& high = a.y() > b.y() ? b : a;
            const double t = (low.y() - textBottom) / (low.y() - high.y());
            x = std::min(high.x(), low.x() + t * (high.x() - low.x()));
        }
        needed = std::max(needed, v.x() + (textRight + 8 - x));
    }
    v.setX(std::min(needed, width - 8 - rightmost));
    return {whole(double(v.x())), whole(double(v.y()))};
}

void lineBetween(int style, QPoint a, QPoint b, int colour) {
    lineTo(style, double(a.x()), double(a.y()), double(b.x()), double(b.y()), colour);
}

// The bisection of a short length from L to L + 50 at height y: its ticks, the compass arcs and the bisector.
void bisectionFigure(int L, int y, const QString& label, int colour) {
    const int R = L + 50;
    line(kSolid, R, y - 13, 0, 25, 12);
    line(kSolid, L, y - 13, 0, 25, 12);
    smallDot(R, y, 12);
    smallDot(L, y, 12);
    line(kSolid, L + 25, y - 38, 0, 75, 1);
    pointLabel(R + 5, y + 20, label, colour, false);
    arc(kSolid, {L, y}, 35, 12, 30, 55);
    arc(kSolid, {R, y}, 35, 12, 125, 150);
    arc(kSolid, {L, y}, 35, 12, 305, 330);
    arc(kSolid, {R, y}, 35, 12, 210, 240);
}

}  // namespace

Geometry::Geometry() : MeasuresWindow(kTable) {}

void Geometry::setUpPage(int) {
    // Every set-up shows the whole construction.
    StepCount = 0;
    StepMode = 0;
}

void Geometry::drawPage(int page) {
    switch (page) {
        case 0:
            BisectLinePage();
            break;
        case 1:
            PerpendicularPage();
            break;
        case 2:
            DivideDistancePage();
            break;
        case 3:
            BisectAnglePage();
            break;
        case 4:
            RhombusCentrePage();
            break;
        case 5:
            CircleCentrePage();
            break;
        case 6:
            CopyAnglePage();
            break;
        case 7:
            Angles30And60Page();
            break;
        case 8:
            Angles90And45Page();
            break;
        default:
            return;
    }
    // Each construction ends in the calculations box, which it leaves empty.
    beginCalculation(*this);
}

bool Geometry::showsStep(int k) const {
    return StepMode == 0 || StepCount >= k - 1;
}

void Geometry::captionStepButton(int step) {
    if (QPushButton* b = trigger(0)) b->setText(QStringLiteral("Step %1.").arg(step));
}

void Geometry::drawSteps(std::initializer_list<Step> steps, bool wrapWhenWhole) {
    const int n = int(steps.size());
    if (StepCount > n - 1 || (wrapWhenWhole && StepMode == 0)) StepCount = 0;
    int k = 1;
    for (const Step& step : steps) {
        if (k > 1 && !showsStep(k)) break;
        if (k > 1) captionStepButton(k == n ? 1 : k + 1);
        vb::skip(step);
        if (k == 1) captionStepButton(2);
        ++k;
    }
}

void Geometry::BisectLinePage() {
    captionPage();
    QPoint A, B;
    drawSteps({
        [&] {
            dot(15, 260, 2);
            dot(15, 275, 2);
            labels({{"Compasses point,", 30, 253},
                    {"i.e. centre of radius.", 30, 268},
                    {"Line lengths are unimportant.", 30, 285},
                    {"Choose any convenient radius to scribe the arcs.", 30, 300}},
                   8);
            heading(20, 30, "Steps to bisect line A-B");
            stepText(20, 50, "1. Draw the line to be bisected.");
            line(kSolid, 330, 150, 100, 0, 0);
            B = {penPoint().x(), 150};
            dotAt(B, 2);
            pointLabel(430, 155, "B", 2, false);
            line(kSolid, 330, 150, -100, 0, 0);
            A = {penPoint().x(), 150};
            dotAt(A, 2);
            pointLabel(225, 155, "A", 2, false);
        },
        [&] {
            stepText(20, 65, "2. Scribe arcs from A and B.");
            ray(kDotted, A, 140, 45, 6);
            ray(kDotted, B, 140, 135, 6);
            ray(kDotted, A, 140, 315, 6);
            ray(kDotted, B, 140, 225, 6);
            arc(kSolid, A, 140, 12, 40, 50);
            arc(kSolid, B, 140, 12, 130, 140);
            arc(kSolid, A, 140, 12, 310, 320);
            arc(kSolid, B, 140, 12, 220, 230);
        },
        [&] {
            stepText(20, 80, "3. Draw line J-K.");
            centredText(330, 25, "J", 1, 8, true);
            centredText(330, 265, "K", 1, 8, true);
            line(kSolid, 330, 260, 0, -220, 1);
            box(330, 150, 12, 10, 9, false);
        },
    });
}

void Geometry::PerpendicularPage() {
    captionPage();
    const QPoint P{330, 74}, A{230, 150}, B{430, 150}, C{330, 226};
    drawSteps({
        [&] {
            heading(20, 30, "Steps to construct Perpendicular.");
            stepText(20, 50, "1. Draw the Line X-Y.");
            line(kSolid, 330, 150, 150, 0, 0);
            pointLabel(penPoint().x(), 155, "Y", 2);
            line(kSolid, 330, 150, -150, 0, 0);
            pointLabel(penPoint().x() - 5, 155, "X", 2);
        },
        [&] {
            stepText(20, 65, "2. Choose compass point P.");
            pointLabel(340, 65, "P", 9, true, 9);
            dotAt(P, 9);
        },
        [&] {
            stepText(20, 80, "3. Draw two arcs A and B.");
            lineBetween(kDotted, P, A, 6);
            lineBetween(kDotted, P, B, 6);
            arc(kSolid, P, 140, 12, 215, 235);
            arc(kSolid, P, 140, 12, 305, 325);
            markedPoint(A, "A", 12);
            markedPoint(B, "B", 12);
        },
        [&] {
            stepText(20, 95, "4. Draw two further arcs point C.");
            lineBetween(kDotted, C, A, 6);
            lineBetween(kDotted, C, B, 6);
            arc(kSolid, A, 140, 6, 305, 325);
            arc(kSolid, B, 140, 6, 215, 235);
            pointLabel(340, 222, "C", 6);
            dotAt(C, 6);
        },
        [&] {
            stepText(20, 110, "5. From C to P, construct perpendicular.");
            line(kSolid, 330, 150, 0, -110, 1);
            box(330, 150, 12, -10, 8, false);
            line(kDotted, 330, 150, 0, 110, 6);
        },
    });
}

void Geometry::DivideDistancePage() {
    captionPage();
    const auto panelHeading = [](int x, int y, const QString& s) { text(x, y, s, 0, 8, true); };
    drawSteps({
        [&] {
            line(kSolid, 250, 20, 0, 280, 6);
            line(kSolid, 250, 140, 420, 0, 6);
            // A wall between ceiling and floor.
            panelHeading(20, 15, "1. Inside vertical.");
            pointLabel(130, 27, "A", 9);
            pointLabel(130, 290, "B", 9);
            line(kSolid, 50, 40, 125, 0, 8);
            line(kSolid, 50, 290, 125, 0, 8);
            box(130, 40, 3, 250, 9, true);
            // A running track between its two ends.
            panelHeading(420, 115, "2. Sports Field Running Track.");
            line(kSolid, 300, 20, 0, 55, 6);
            line(kSolid, 650, 20, 0, 55, 6);
            line(kSolid, 300, 48, 350, 0, 0);
            // A distance to subdivide.
            panelHeading(560, 285, "3. Subdividing.");
            line(kSolid, 300, 160, 0, 125, 6);
            line(kSolid, 650, 160, 0, 55, 6);
            line(kSolid, 300, 188, 350, 0, 0);
        },
        [&] {
            box(100, 40, 3, 135, 11, true);
            line(kDotted, 100, 175, 100, 0, 8);
            ray(kDotted, {650, 48}, 200, 190, 9, "A");
            arc(kSolid, {650, 48}, 200, 12, 170, 190);
            pointLabel(345, 15, "Rope lines.", 9, false);
            dot(650, 48, 9);
            ray(kSolid, {650, 180}, 200, 180, 9, "A", true, true);
        },
        [&] {
            box(110, 290, 3, -135, 13, true);
            line(kDotted, 110, 155, 90, 0, 8);
            pointLabel(180, 158, "Overlap", 8, false);
            ray(kDotted, {300, 48}, 200, 10, 9, "B");
            arc(kSolid, {300, 48}, 200, 12, 350, 10);
            dot(300, 48, 9);
            pointLabel(455, 88, "Overlap", 8, false);
            ray(kSolid, {300, 170}, 200, 0, 9, "B", true, true);
            bisectionFigure(450, 238, "Bisect distance A-B", 9);
        },
        [&] {
            // The same length from each end of the half, so that the overlap's middle is the quarter point.
            ray(kSolid, {300, 220}, 113, 0, 5, "D", true, true);
            ray(kSolid, {475, 230}, 113, 180, 5, "C", true, true);
            bisectionFigure(362, 278, "Further bisect C-D", 5);
        },
    });
}

void Geometry::BisectAnglePage() {
    captionPage();
    const int a = ConstructionAngle;
    // The arcs are those of the angle's magnitude, mirrored for a negative angle as its rays are.
    const bool mirrored = a < 0;
    const double m = std::abs(a);
    const QString title = "Steps to bisect an angle of " + degrees(blankSigned(a));
    const char* const steps[] = {"1. Draw the lines for the angle to be bisected.", "2. Scribe two lines at A and B.",
                                 "3. From points A and B scribe two further lines.",
                                 "4. Draw line O - C through intersection."};
    double textRight = 20 + labelWidth(title, 8, true);
    for (const char* t : steps) textRight = std::max(textRight, 20 + labelWidth(QString::fromUtf8(t), 8, false));
    const double half = double(a) / 2, sign = mirrored ? -1.0 : 1.0;
    const QPoint O =
        placedVertex({150, 275},
                     {{300, double(a), "X " + degrees(blankSigned(a))},
                      {300, 0, QStringLiteral("Y")},
                      {450, half, "C " + degrees(blankSigned(half))},
                      {150, sign * (m + 10), {}},
                      {150, 10, {}},
                      {150, -10, {}},
                      {300 * kit::cosDegrees(half), half, {}}},
                     textRight, 122);
    QPoint A, B;
    drawSteps({
        [&] {
            angleSign(O, a);
            arcFor(mirrored, kDotted, O, 40, 1, 0.001, m);
            heading(20, 30, title);
            stepText(20, 50, QString::fromUtf8(steps[0]));
            dotAt(O, 9);
            pointLabel(O.x() - 15, O.y() - 5, "O", 9);
            dotAt(ray(kSolid, O, 300, a, 8, "X " + degrees(blankSigned(a))), 12);
            dotAt(ray(kSolid, O, 300, 0, 8, "Y"), 12);
        },
        [&] {
            stepText(20, 70, QString::fromUtf8(steps[1]));
            // A and B stand outside the angle, between their arm and the arc through them.
            A = ray(kSolid, O, 150, a, 5);
            dotAt(A, 5);
            letterBeside(A, double(a) + sign * 45, "A", 5);
            B = ray(kSolid, O, 150, 0, 5);
            dotAt(B, 5);
            letterBeside(B, -sign * 45, "B", 5);
            arcFor(mirrored, kSolid, O, 150, 12, m - 10, m + 10);
            arc(kSolid, O, 150, 12, 350, 10);
        },
        [&] {
            stepText(20, 90, QString::fromUtf8(steps[2]));
            arc(kSolid, A, 150, 9, 350, 10);
            arcFor(mirrored, kSolid, B, 150, 9, m - 10, m + 10);
        },
        [&] {
            stepText(20, 110, QString::fromUtf8(steps[3]));
            dotAt(ray(kSolid, O, 450, half, 1, "C " + degrees(blankSigned(half))), 1);
            ray(kDotted, A, 150, 0, 6);
            ray(kDotted, B, 150, a, 6);
        },
    });
}

void Geometry::RhombusCentrePage() {
    captionPage();
    const int a = ConstructionAngle;
    const bool mirrored = a < 0;
    const QString title = QStringLiteral("Steps to find centre.");
    const QString steps[] = {QStringLiteral("1. Construct the Rhombus."), QStringLiteral("2. Connect the diagonals.")};
    double textRight = 20 + labelWidth(title, 8, true);
    for (const QString& t : steps) textRight = std::max(textRight, 20 + labelWidth(t, 8, false));
    // The far corner C, and the sides to B and D with their labels.
    const double theta = double(a) * double(drawing::kRadiansPerDegree);
    const double diagonal = double(225 * std::hypot(1 + std::cos(theta), std::sin(theta)));
    // B's and D's letters stand outside the rhombus, halfway round between their two sides.
    const double sign = mirrored ? -1.0 : 1.0;
    const double letterB = sign * 90 + double(a) / 2, letterD = -sign * 90 + double(a) / 2;
    const QPointF beyondB(225 * kit::cosDegrees(double(a)) + 24 * kit::cosDegrees(letterB),
                          225 * kit::sinDegrees(double(a)) + 24 * kit::sinDegrees(letterB));
    const QPoint A = placedVertex({150, 250},
                                  {{225, double(a), QStringLiteral("B")},
                                   {225, 0, QStringLiteral("D")},
                                   {diagonal, double(a) / 2, QStringLiteral("C")},
                                   // Room for B's letter beside B.
                                   {double(std::hypot(beyondB.x(), beyondB.y())),
                                    double(std::atan2(beyondB.y(), beyondB.x()) / double(drawing::kRadiansPerDegree)),
                                    {}}},
                                  textRight, 77);
    QPoint C;
    drawSteps({
        [&] {
            heading(20, 30, title);
            stepText(20, 50, steps[0]);
            angleSign(A, a);
            arcFor(mirrored, kDotted, A, 40, 1, 0.001, double(std::abs(a)));
            dotAt(A, 9);
            pointLabel(A.x() - 15, A.y() - 5, "A", 0, false);
            const QPoint B = ray(kSolid, A, 225, a, 0);
            dotAt(B, 9);
            letterBeside(B, letterB, "B", 0, false);
            const QPoint D = ray(kSolid, A, 225, 0, 0);
            dotAt(D, 9);
            letterBeside(D, letterD, "D", 0, false);
            // The first diagonal belongs to step 2, drawn under the rhombus's far sides.
            if (showsStep(2)) lineBetween(kDashed, B, D, 12);
            C = ray(kSolid, B, 225, 0, 0, "C", false);
            dotAt(C, 9);
            ray(kSolid, D, 225, a, 0);
        },
        [&] {
            stepText(20, 65, steps[1]);
            lineBetween(kDashed, A, C, 12);
        },
    });
}

void Geometry::CircleCentrePage() {
    captionPage();
    const double y = drawing::YScale;
    drawSteps({
                  [&] {
                      heading(20, 30, "Steps to find centre.");
                      stepText(20, 50, "1. Draw the circle.");
                      circle(-3, 425, 150, 100, 14);
                  },
                  [&] {
                      stepText(20, 65, "2. Construct a box around the circle.");
                      // 200 by 200 once the y scale has stretched it.
                      box(325, 150 - 100 / y, 200, 2 * 100 / y, 6, false);
                  },
                  [&] {
                      stepText(20, 80, "3. Connect the corners to form diagonals.");
                      lineTo(kDashed, 325, 150 + 100 / y, 525, 150 - 100 / y, 12);
                      lineTo(kDashed, 525, 150 + 100 / y, 325, 150 - 100 / y, 12);
                  },
              },
              true);

    // The angle-bisecting method, beside the steps in every state.
    circle(kSolid, 100, 280 - 50 / y, 50, 8);
    line(kSolid, 50, 280, 0, -100 / y, 9);
    line(kSolid, 50, 280, 100, 0, 9);
    lineAtAngle(50, 280, 150, 45, 12, false);
    smallDot(50, 280, 12);
    line(kSolid, 250, 241, -180, 0, 2);
    // The two tangents from a point 150 from the centre of a circle of radius 50 meet the line through the centre at
    // asin(50 / 150) either side, so that line bisects their angle.
    const double tangent = std::asin(50.0 / 150.0) / double(drawing::kRadiansPerDegree);
    lineAtAngle(250, 241, 180, 180 - tangent, 6, false);
    lineAtAngle(250, 241, 180, 180 + tangent, 6, false);
    smallDot(250, 241, 6);
    text(50, 295, "Bisecting angles method.", 0, 8, false, drawing::Underlined);
}

void Geometry::CopyAnglePage() {
    captionPage();
    const int a = ConstructionAngle;
    const bool mirrored = a < 0;
    const double half = double(a) / 2, m = double(std::abs(a)), mHalf = m / 2;
    // The copy on the line C-D goes up as far as a negative angle's reach below the line needs: the ray to K, the
    // arc about J and the names under the line.
    const double below = mirrored ? -90.0 : 90.0;
    const int baseY = placedVertex({350, 270},
                                   {{150, double(a), QStringLiteral("K")},
                                    {75, below, {}},
                                    {300, 0, {}},
                                    {100, 180, {}},
                                    {0, 270, QStringLiteral("C")}},
                                   0, -1e6)
                          .y();
    const QPoint O{50, 150}, J{350, baseY}, Q{425, baseY};
    QPoint X, Y;
    drawSteps({
        [&] {
            heading(320, 10, "Steps to copy an angle of " + degrees(values::GeneralText(double(a))));
            stepText(320, 30, "1. Draw the lines for the angle to be copied A-O-B.");
            ray(kSolid, O, 150, half, 0, "A");
            ray(kSolid, O, 150, -half, 0, "B");
            pointLabel(35, 145, "O", 0);
            arcFor(mirrored, kSolid, O, 20, 9, 360 - mHalf, mHalf);
        },
        [&] {
            stepText(320, 45, "2. Draw an arc to determine points X and Y.");
            // Each name on the outer side of its point, the sides swapping with a negative angle.
            X = ray(kSolid, O, 75, half, 0);
            pointLabel(X.x() - 10, X.y() + (mirrored ? 5 : -10), "X", 9);
            dotAt(X, 12);
            Y = ray(kSolid, O, 75, 360 - half, 0);
            pointLabel(Y.x() - 10, Y.y() + (mirrored ? -10 : 5), "Y", 9);
            dotAt(Y, 12);
            arcFor(mirrored, kSolid, O, 75, 12, 360 - mHalf, mHalf);
        },
        [&] {
            stepText(320, 60, "3. Draw line C to D.");
            baseLine({250, baseY}, "C", "D");
        },
        [&] {
            stepText(320, 75, "4. Repeat the O,X radius centred on J, beginning at Q.");
            const double radius = double(vb::roundHalfEven(150.0 / 2));
            arcFor(mirrored, kSolid, J, radius, 12, 0.0001, 120);
            // Turned below the line, the new arm passes under J: J is named above the line.
            pointLabel(J.x(), J.y() + (mirrored ? -17 : 5), "J", 2);
            dotAt(Q, 12);
            dotAt(J, 2);
            ray(kDotted, J, 75, half, 8, {}, true, true);
        },
        [&] {
            stepText(320, 90, "5. Using compasses copy the distance X to Y.");
            lineBetween(kDotted, X, Y, 6);
            // Turned below the line, the angle's new arm passes under Q: Q is named above the line.
            pointLabel(Q.x(), Q.y() + (mirrored ? -17 : 5), "Q", 12);
        },
        [&] {
            stepText(320, 105, "6. Draw arc using distance X to Y to cut radius at R.");
            const Chord chord = copiedChord(75, double(a));
            // Turned below the line, R is named under its end, clear of Q, between the new arm and the arc through R.
            const QPoint R =
                ray(kDotted, Q, whole(chord.length), double(chord.direction), 8, mirrored ? QString() : "R");
            if (mirrored) letterBeside(R, double(a) - 45, "R", 8);
            // The arc crosses the ray where it ends: drawn for the angle's magnitude, then mirrored.
            const Chord crossing = copiedChord(75, m);
            arcFor(mirrored, kSolid, Q, crossing.length, 12, double(crossing.direction - 10),
                   double(crossing.direction + 10));
        },
        [&] {
            stepText(320, 120, "7. Draw line J,K to reproduce original angle.");
            ray(kSolid, J, 150, double(a), 9, "K");
        },
    });
}

void Geometry::Angles30And60Page() {
    captionPage();
    const QPoint P{325, 275}, Q{475, 275}, D{P.x() + 75, 275};
    QPoint C;
    drawSteps({
        [&] {
            heading(30, 10, "Steps to construct 30" + degree() + " and 60" + degree() + " angles.");
            stepText(30, 30, "1. Begin with a base line A - B.");
            baseLine({225, 275}, "A", "B");
        },
        [&] {
            stepText(30, 45, "2. Draw suitable radius centred on P beginning at Q.");
            arc(kSolid, P, 150, 12, 0.0001, 120);
            markedPoint(P, "P", 5);
            markedPoint(Q, "Q", 12);
        },
        [&] {
            stepText(30, 60, "3. Scribe an arc of same radius from Q.");
            const Chord chord = copiedChord(150, 60);
            const QPoint R = ray(kDotted, Q, whole(chord.length), double(chord.direction), 6);
            dotAt(R, 12);
            const QPoint pen = penPoint();
            pointLabel(pen.x() - 10, pen.y() - 20, "R", 12);
            arc(kSolid, Q, chord.length, 12, 110, 130);
        },
        [&] {
            stepText(30, 75, "4. Construct 60" + degree() + " line P-R.");
            ray(kSolid, P, whole(0.75 * 300), 60, 9, degrees("60"), false);
        },
        [&] {
            stepText(30, 90, "5. Draw arcs C,D from point P.");
            arc(kSolid, P, 75, 2, 50, 70);
            C = ray(kDotted, P, 75, 60, 9);
            arc(kSolid, P, 75, 2, 350, 10);
            dotAt(C, 2);
            pointLabel(C.x() - 10, C.y() - 20, "C", 2);
            markedPoint(D, "D", 2);
        },
        [&] {
            stepText(30, 105, "6. Scribe arcs at point E from C and D.");
            ray(kDotted, C, 150, 15, 6);
            arc(kSolid, C, 150, 12, 5, 25);
            const QPoint E = ray(kDotted, D, 150, 45, 6);
            dotAt(E, 2);
            const QPoint pen = penPoint();
            pointLabel(pen.x() + 10, pen.y() - 20, "E", 2);
            arc(kSolid, D, 150, 12, 35, 55);
        },
        [&] {
            stepText(30, 120, "7. Join points P and E to bisect 60" + degree() + " angle.");
            ray(kSolid, P, 300, 30, 2, degrees("30"), false);
        },
    });
}

void Geometry::Angles90And45Page() {
    captionPage();
    constexpr int kSmaller = 7;
    const QPoint P{170, 275}, Q{320, 275};
    double c = 0;
    QPoint E, F;
    drawSteps({
        [&] {
            ConstructionAngle = 60;
            heading(430, 10, "Steps to construct 45" + degree() + " and 90" + degree() + " angles.");
            stepText(430, 30, "1. Begin with a base line J - K.", kSmaller);
            baseLine({70, 275}, "J", "K");
        },
        [&] {
            stepText(430, 45, "2. Draw suitable radius centred on P from Q.", kSmaller);
            arc(kSolid, P, 150, 12, 0.0001, 180);
            markedPoint(P, "P", 2);
            markedPoint(Q, "Q", 12);
        },
        [&] {
            stepText(430, 60, "3. With same radius scribe arcs E and F.", kSmaller);
            const Chord chord = copiedChord(150, ConstructionAngle);
            c = chord.length;
            ConstructionAngle = int16_t(chord.direction);
            const int d = chord.direction;
            E = ray(kDotted, Q, whole(c), double(d), 6);
            arc(kSolid, Q, c, 12, double(d - 5), double(d + 5));
            line(kDotted, E.x(), E.y(), -c, 0, 6);
            F = penPoint();
            arc(kSolid, E, c, 12, 175, 185);
            dotAt(E, 12);
            dotAt(F, 12);
            pointLabel(E.x(), E.y() - 20, "E", 12);
            pointLabel(F.x(), F.y() - 20, "F", 12);
        },
        [&] {
            stepText(430, 75, "4. Construct intersect G from points E and F.", kSmaller);
            ray(kDotted, F, whole(c), 60, 6);
            arc(kSolid, F, c, 12, 55, 65);
            const QPoint G = ray(kDotted, E, whole(c), 120, 6);
            pointLabel(G.x() + 10, G.y() - 20, "G", 12);
            arc(kSolid, E, c, 12, 115, 125);
        },
        [&] {
            stepText(430, 90, "5. Draw 90" + degree() + " angle, from P through G.", kSmaller);
            ray(kSolid, P, 300, 90, 9, degrees("90"), false);
        },
        [&] {
            stepText(430, 105, "6. Scribe arcs A and B from point P.", kSmaller);
            arc(kSolid, P, 1.25 * c, 2, 85, 95);
            arc(kSolid, P, 1.25 * (c + 2), 2, 355, 5);
            dot(170, 128, 2);
            dot(360, 275, 2);
            pointLabel(180, 128, "A", 2);
            pointLabel(362, 280, "B", 2);
        },
        [&] {
            stepText(430, 120, "7. Scribe arcs C from points A and B.", kSmaller);
            line(kDotted, 170, 128, 190, 0, 6);
            arc(kSolid, {170, 128}, 190, 6, 355, 5);
            line(kDotted, 360, 275, 0, -150, 6);
            const QPoint pen = penPoint();
            pointLabel(pen.x() + 10, pen.y() - 25, "C", 6);
            arc(kSolid, {360, 275}, 187, 6, 85, 95);
        },
        [&] {
            stepText(430, 135, "8. Draw 45" + degree() + " angle, from P through C.", kSmaller);
            ConstructionAngle = 45;
            ray(kSolid, P, 300, 45, 2, degrees("45"), false);
        },
    });
}

void Geometry::Trigger_Click(int) {
    StepCount = StepCount + 1;
    if (StepMode == 0) {
        StepMode = -1;
        StepCount = 0;
    }
    results();
}

}  // namespace topics::measures
