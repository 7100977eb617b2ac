// The Machines force-diagram pages: resolution, the parallelogram, the addition of forces, the triangle and the
// polygon of forces.
#include "topics/mechanics/Machines.h"

#include "drawing/Drawing.h"
#include "drawing/ForceParallelogram.h"
#include "platform/vb/Vb.h"
#include "topics/kit/LabelPlaces.h"
#include "topics/kit/Statements.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/mechanics/MachinesCalculations.h"
#include "values/Constants.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace topics::mechanics {

using namespace kit;
using values::AngleText;
using values::ForceText;

namespace {

// A worked number at the decimals a shown text has ("(-10.691)" holds three).
bool readsAs(double worked, const QString& shown) {
    QString t = shown;
    const bool negative = t.startsWith(QStringLiteral("(-"));
    if (negative) t = t.mid(2, t.size() - 3);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(t.size() - point - 1);
    const double m = std::fabs(worked);
    return (negative == (worked < 0) || m == 0) &&
           QString::number(m, 'f', decimals) == QString::number(t.toDouble(), 'f', decimals);
}

// A component's force and angle with the digits that give its shown value (12.345 x Cos 20, not 12.35, for
// 11.6005).
std::array<QString, 2> componentFactors(double force, double degrees, bool vertical, const QString& value) {
    return workedFactorsUntil<2>(
               {force, degrees},
               [vertical](const std::array<double, 2>& f) { return machinesComponent(f[0], f[1], vertical); },
               [&](double worked) { return readsAs(worked, value); }, 7)
        .texts;
}

QString T(const char* s) {
    return QString::fromUtf8(s);
}

// A vector from (x, y) of length newtons × scale; returns its end point, or the start when it could not be drawn.
QPointF vectorTo(int style, int x, int y, double length, double angle, int colour, bool arrow, const QString& label) {
    QPointF end(x, y);
    draw([&] {
        drawing::DrawVector(style, x, y, vb::cint(length), angle, colour, arrow ? -1 : 0, label, 0);
        end = QPointF(drawing::picture().CurrentX, drawing::picture().CurrentY);
    });
    return end;
}

// The grey square the forces act on, 40 units a side on the screen, with its name below it, or where a force's line
// from the centre would run through the name there, to its right, its left or above it. Below and above, the name
// is clear of a line more than 47 degrees off the upright; beside the square, of one more than 15 degrees off the
// level.
void objectBlock(int x, int y, std::span<const double> forces = {}, std::span<const double> angles = {}) {
    double ys = 1;
    draw([&] {
        if (drawing::YScale > 0) ys = drawing::YScale;
        drawing::DrawLine(0, double(x - 20), double(y) - 20 / ys, drawing::Relative, 40, 40 / ys, 7, drawing::kFilledBox);
        drawing::DrawLine(0, double(x - 20), double(y) - 20 / ys, drawing::Relative, 40, 40 / ys, 8, drawing::kBox);
    });
    // How far the nearest force's line is past the angle the name needs there; below first, then right, left and
    // above, and where every place has a line through it, the one it crosses least.
    const auto room = [&](double direction, double apart) {
        double nearest = 180;
        for (size_t i = 0; i < forces.size() && i < angles.size(); ++i)
            if (forces[i] != 0) nearest = std::min(nearest, std::fabs(std::remainder(angles[i] - direction, 360.0)));
        return nearest - apart;
    };
    const QString name = T("Object");
    const double sideY = y - 7 / ys;
    const std::array<std::pair<double, QPointF>, 4> places{{{room(270, 47), QPointF(x, y + 20)},
                                                             {room(0, 15), QPointF(x + 25, sideY)},
                                                             {room(180, 15), QPointF(x - 25 - printedWidth(name), sideY)},
                                                             {room(90, 47), QPointF(x, y - 36 / ys)}}};
    size_t best = 0;
    for (size_t k = 0; k < places.size(); ++k) {
        if (places[k].first > 0) {
            best = k;
            break;
        }
        if (places[k].first > places[best].first) best = k;
    }
    const QPointF at = places[best].second;
    if (best == 0 || best == 3)
        centredText(x, vb::cint(at.y()), name, 8);
    else
        text(vb::cint(at.x()), vb::cint(at.y()), name, 8);
}

void legend() {
    text(350, 5, T("hc = Horizontal Component : vc = Vertical Component"), 8, 7);
}

// The dotted lines from a force's end back to the two axes through the origin.
void projections(QPointF end, int x0, int y0) {
    lineTo(2, double(end.x()), double(end.y()), double(x0), double(end.y()), 8);
    lineTo(2, double(end.x()), double(end.y()), double(end.x()), double(y0), 8);
}

QString angleOf(const MachinesResultant& r) {
    return r.angle ? AngleText(*r.angle) : QString();
}

// The direction the resultant is drawn at (0 for a resultant of nothing, which has no length).
double drawnAngle(const MachinesResultant& r) {
    return r.angle ? drawing::resultantDrawingAngle(*r.angle) : 0.0;
}

// How a resultant's angle follows from the principal value tan-1 (v / h), which alone lies between -90° and 90°:
// as it is where the horizontal part points right; with 180° added where it points left and up, and 180° taken
// away where it points left and down, so that the line gives the angle the resultant is drawn at.
struct QuadrantWording {
    QString before, after;
};
QuadrantWording quadrantOf(const MachinesResultant& r) {
    if (!r.angle) return {};
    if (*r.angle > 90) return {T("180") + degree() + T(" + "), {}};
    if (*r.angle < -90) return {{}, T(" - 180") + degree()};
    return {};
}

// The formulas of the resultant in the picture and in the calculation: sums names the sums ("hc", "vc" or
// "SUM hc", "SUM vc") and h, v the numbers the calculation shows.
void resultantFormulas(const MachinesResultant& r, const QString& hName, const QString& vName) {
    const QString sq = squared();
    const int rootEnd =
        squareRoot(380, 275, T("Resultant Force (R)"), true, hName + sq + T(" + ") + T(" ") + vName + sq, 12, 7);
    text(rootEnd, 275, T(" = ") + ForceText(r.force), 12, 7);
    const QuadrantWording q = quadrantOf(r);
    const int angleEnd = fraction(380, 295, T("Resultant Angle ") + phi() + T(" =  ") + q.before + T("tansup(-1) "),
                                  false, vName, hName, 12, 7);
    if (r.angle) text(angleEnd + 5, 295, q.after + T(" = ") + angleOf(r), 12, 7);
}

// The resultant's size and angle worked from its horizontal and vertical parts h and v, each line's parts with the
// digits its shown result needs (tan-1 of -22.08 / 7.77 is -70.61, the forces' -70.62).
void resultantCalculation(const MachinesResultant& r, double h, double v, int y1, int y2) {
    const int c = kCalculationColour;
    const QString sq = squared();
    using Two = std::array<double, 2>;
    const auto root = workedFactorsUntil<2>(
        {h, v}, [](const Two& p) { return std::sqrt(p[0] * p[0] + p[1] * p[1]); },
        [&](double worked) { return ForceText(worked) == ForceText(r.force); });
    const int rootEnd =
        squareRoot(10, y1, T("Resultant Force (R)"), true, root.texts[0] + sq + T(" + ") + root.texts[1] + sq, c, 7);
    text(rootEnd + 10, y1, T(" = ") + ForceText(r.force), c, 7);
    // A resultant straight up or down has no horizontal part: its angle is ±90° without a tangent to work.
    if (r.horizontal == 0 && r.angle) {
        text(10, y2,
             T("Resultant Angle ") + phi() + T(" = ") + angleOf(r) + T(": no horizontal part, straight ") +
                 (r.vertical < 0 ? T("down") : T("up")),
             c, 7);
        return;
    }
    const auto tangent = workedFactorsUntil<2>(
        {h, v}, [](const Two& p) { return std::atan2(p[1], p[0]) / double(drawing::kRadiansPerDegree); },
        [&](double worked) { return !r.angle || AngleText(worked) == angleOf(r); });
    const QuadrantWording q = quadrantOf(r);
    const int angleEnd = fraction(10, y2, T("Resultant Angle ") + phi() + T(" = ") + q.before + T("tansup(-1) "),
                                  false, tangent.texts[1], tangent.texts[0], c, 7);
    text(angleEnd + 5, y2, r.angle ? q.after + T(" = ") + angleOf(r) : T(" ") + notWorked(), c, 7);
}

// A sum of components keeps its sign: the force text alone shows the magnitude.
QString signedForceText(double newtons) {
    return newtons < 0 ? T("-") + ForceText(-newtons) : ForceText(newtons);
}

QString forceNumber(size_t i) {
    return QString::number(i + 1);
}

// The two guidance lines of the five-force pages.
void guidance() {
    text(20, 280, vb::Chr(177) + T(" 180") + degree() + T(" to transfer push and pull forces."), 8);
    text(20, 295, T("Make unused forces = 0N : 0") + degree(), 8);
}

// The sum lines, the resultant's formulas and the worked components of the five-force pages.
void fiveForceTexts(const MachinesForceSum& s, std::span<const double> forces, std::span<const double> angles,
                    shell::TopicWindow& window) {
    const MachinesResultant& r = s.resultant;
    draw([&] {
        drawing::PrintTextRight(670, 240, T("SUM hc =  hc1 + hc2 + hc3 + hc4 + hc5 = ") + signedForceText(r.horizontal),
                                0, 7, 0);
    });
    draw([&] {
        drawing::PrintTextRight(670, 255, T("SUM vc =  vc1 + vc2 + vc3 + vc4 + vc5 = ") + signedForceText(r.vertical),
                                0, 7, 0);
    });
    resultantFormulas(r, T("SUM hc"), T("SUM vc"));

    beginCalculation(window);
    const int c = kCalculationColour;
    const QString x = times();
    // The components carry the digits their shown sums need (-20 - 77.94 + 6.95 + 43.30 is -47.69, the forces'
    // sum -47.70).
    using Five = std::array<double, 5>;
    const auto sum = [](const Five& f) { return f[0] + f[1] + f[2] + f[3] + f[4]; };
    const auto partsOf = [&](const std::array<double, 5>& parts, double total) {
        return workedFactorsUntil<5>(parts, sum, [&](double worked) { return givesN(worked, total); }).texts;
    };
    const auto hTexts = partsOf({s.hc[0], s.hc[1], s.hc[2], s.hc[3], s.hc[4]}, r.horizontal);
    const auto vTexts = partsOf({s.vc[0], s.vc[1], s.vc[2], s.vc[3], s.vc[4]}, r.vertical);
    QStringList hcs, vcs, hLines, vLines;
    for (size_t i = 0; i < 5; ++i) {
        const auto h = componentFactors(forces[i], angles[i], false, hTexts[i]);
        hLines << T("hc F") + forceNumber(i) + T(" = Cos(") + h[1] + T(") ") + x + T(" ") + h[0] + T(" = ") + hTexts[i];
        const auto v = componentFactors(forces[i], angles[i], true, vTexts[i]);
        vLines << T("vc F") + forceNumber(i) + T(" = Sin(") + v[1] + T(") ") + x + T(" ") + v[0] + T(" = ") + vTexts[i];
        hcs << hTexts[i];
        vcs << vTexts[i];
    }
    // The vertical column starts clear of the widest horizontal line; where long values would carry it past the
    // box's right edge, both columns are written a point smaller.
    const double right = drawing::CurrentPicture ? drawing::CurrentPicture->ScaleWidth() - 5 : 1e9;
    const auto widestOf = [](const QStringList& column, int points) {
        double widest = 0;
        for (const QString& line : column) widest = std::max(widest, printedWidth(line, points));
        return widest;
    };
    int size = 7, vx = 205;
    for (int points : {7, 6}) {
        size = points;
        vx = std::max(205, int(std::ceil(20 + widestOf(hLines, points) + 10)));
        if (vx + widestOf(vLines, points) <= right) break;
    }
    for (qsizetype i = 0; i < 5; ++i) {
        const int y = 20 * int(i) + 15;
        text(20, y, hLines[i], c, size);
        text(vx, y, vLines[i], c, size);
    }
    workedLine(10, 135, T("SUM hc = ") + hcs.join(T(" + ")) + T(" = ") + N(r.horizontal) + T("N"), c, 7);
    workedLine(10, 155, T("SUM vc = ") + vcs.join(T(" + ")) + T(" = ") + N(r.vertical) + T("N"), c, 7);
    resultantCalculation(r, r.horizontal, r.vertical, 185, 215);
}

// The part of the picture a vector's label covers, placed as DrawVector places it, and the part the vector drawn from
// the origin covers with its label; in picture units about the origin.
QRectF labelArea(int length, double angle, const QString& label) {
    const double ys = drawing::YScale;
    const double theta = double(angle) * double(drawing::kRadiansPerDegree);
    const double cx = length * std::cos(theta), cy = -length * std::sin(theta);
    drawing::setTextFont(T("Verdana"), drawing::fontPoints(8), false);
    const double w = drawing::textWidth(label.trimmed()), h = 15;
    double left = cx + 5, top = cy - 10 * ys;
    if (angle == 0) {
        top = cy - 8 * ys;
    } else if (angle == 90 || angle == 270) {
        left = cx - w / 2;
        top = angle == 90 ? cy - 15 * ys : cy + 5 * ys;
    } else if (angle > 270) {
        top = cy + 5 * ys;
    } else if (angle > 90 && angle < 270) {
        left = cx - 5 - w;
    }
    return QRectF(left, top, w, h);
}

QRectF vectorArea(int length, double angle, const QString& label) {
    const double theta = double(angle) * double(drawing::kRadiansPerDegree);
    const double cx = length * std::cos(theta), cy = -length * std::sin(theta);
    return QRectF(QPointF(0, 0), QPointF(cx, cy)).normalized() | labelArea(length, angle, label);
}

// Whether the straight line from a to b passes through the rectangle (checked at fifty points along it).
bool lineCrosses(QPointF a, QPointF b, const QRectF& r) {
    for (int k = 0; k <= 50; ++k)
        if (r.contains(a + (b - a) * (k / 50.0))) return true;
    return false;
}

// The origin the user's shift asks for, moved as little as it takes for the area about it to stay in the picture;
// a figure wider than the picture keeps its left or top edge in.
// The origin is at wanted × scale + offset in the picture.
int keptInside(int wanted, double low, double high, double size, double scale, double offset) {
    const double least = std::ceil((-low - offset) / scale), most = std::floor((size - high - offset) / scale);
    return int(std::max(least, std::min(double(wanted), most)));
}

// The scale of a diagram: units over the sum of the forces, 0 when there is no force.
double scaleOf(double units, double total) {
    double scale = 0;
    divideInto(scale, units, total);
    return scale;
}

// A vector's name beside its tip where it is clear of every line and name drawn so far: first where the vector
// itself would print it, otherwise a line or more below or above, across the tip, centred over or under it, or
// further out along the vector, wherever it is clear.
void vectorName(LabelPlaces& names, QPointF end, double angle, const QString& name, int colour, double clear) {
    const double turned = std::fmod(std::fmod(angle, 360.0) + 360, 360.0);
    const double w = printedWidth(name), c = std::cos(turned * drawing::kRadiansPerDegree),
                 sn = std::sin(turned * drawing::kRadiansPerDegree);
    std::vector<QPointF> places;
    for (double out : {0.0, 12.0, 24.0, 36.0}) {
        const double tx = end.x() + out * c, ty = end.y() - out * sn;
        double left = tx + 5, top = ty - 10;
        if (turned == 0)
            top = ty - 8;
        else if (turned == 90 || turned == 270)
            left = tx - w / 2, top = turned == 90 ? ty - 15 : ty + 5;
        else if (turned > 270)
            top = ty + 5;
        else if (turned > 90 && turned < 270)
            left = tx - 5 - w;
        // A name centred over an upright vector has a side on either hand of it, each tried a line at a time, so
        // that the name stays by its own tip rather than going up or down to another vector's; beside a slanting
        // one, the other side.
        const bool upright = turned == 90 || turned == 270;
        const double across = left + w / 2 < tx ? tx + 5 : tx - 5 - w;
        const std::initializer_list<double> rows{0.0, 1.0, -1.0, 2.0, -2.0, 3.0, -3.0};
        if (upright) {
            for (double lines : rows)
                for (double x : {left, tx + 5, tx - 5 - w}) places.push_back({x, top + 15 * lines});
        } else {
            for (double x : {left, across})
                for (double lines : rows) places.push_back({x, top + 15 * lines});
        }
        for (double y : {ty + 5, ty - 15, ty + 20, ty - 30}) places.push_back({tx - w / 2, y});
    }
    names.label(places, name, colour, clear);
}

}  // namespace

// ---- Page 13 ----

void Machines::DrawResolutionPage() {
    captionPage();
    objectBlock(150, 200);
    // The two components share 300 units, but the upright one stays within the 200 units above the object, so its
    // label and the resultant's stay inside the picture.
    const double scale = std::min(scaleOf(300, ForceA + ForceB), ForceB > 0 ? scaleOf(200, ForceB) : 300.0);
    const QString horizontalLabel = T("Horizontal Component ") + ForceText(ForceA) + T(" @ ") + AngleText(0);
    const QString verticalLabel = T("Vertical Component ") + ForceText(ForceB) + T(" @ ") + AngleText(90);
    const QPointF horizontalEnd = vectorTo(0, 150, 200, scale * ForceA, 0, 2, true, QString());
    const QPointF verticalEnd = vectorTo(0, 150, 200, scale * ForceB, 90, 1, true, QString());
    const MachinesResultant r = machinesResultant(ForceA, ForceB);
    const double drawn = std::hypot(scale * ForceA, scale * ForceB);
    const QString at = r.angle ? T(" @ ") + angleOf(r) : QString();
    const QString resultantLabel = T("Resultant ") + ForceText(r.force) + at;
    const QPointF end = vectorTo(0, 150, 200, drawn, drawnAngle(r), 12, true, QString());
    draw([&] {
        line(2, double(end.x()), double(end.y()), -scale * ForceA, 0, 8);
        line(2, double(end.x()), double(end.y()), 0, scale * ForceB / drawing::YScale, 8);
    });
    // Each name beside its vector's tip where it is clear of the vectors, the object and the names before it: a
    // component of nothing names itself beside the object, and a resultant along a component or steep beside the
    // upright one takes another line. The legend and the formulas written after them keep their room.
    LabelPlaces names;
    names.keepFree(QRectF(350, 0, 350, 16));
    names.keepFree(QRectF(370, 265, 330, 50));
    // A vector of no length starts its name from the object's side it would point out of.
    const double objectTop = 200 - 20 / (drawing::YScale == 0 ? 1 : drawing::YScale);
    const auto startOf = [&](QPointF tip, double angle) {
        if (tip != QPointF(150, 200)) return tip;
        return angle == 90 ? QPointF(150, objectTop - 2) : QPointF(172, 200);
    };
    vectorName(names, startOf(horizontalEnd, 0), 0, horizontalLabel, 2, 2.5);
    vectorName(names, startOf(verticalEnd, 90), 90, verticalLabel, 1, 2.5);
    vectorName(names, startOf(end, drawnAngle(r)), drawnAngle(r), resultantLabel, 12, 2.5);
    legend();
    resultantFormulas(r, T("hc"), T("vc"));

    beginCalculation(*this);
    resultantCalculation(r, ForceA, ForceB, 25, 50);
}

// ---- Page 14 ----

void Machines::DrawParallelogramPage() {
    captionPage();
    legend();
    const QString x = times();
    // Exact at every multiple of 90 degrees: a force along an axis has no component across it.
    const double ha = ForceA * kit::cosDegrees(ForceAAngle), va = ForceA * kit::sinDegrees(ForceAAngle);
    const double hb = ForceB * kit::cosDegrees(ForceBAngle), vb = ForceB * kit::sinDegrees(ForceBAngle);
    const drawing::ForceSum sum = drawing::parallelogramSum(ForceA, ForceB, ForceAAngle, ForceBAngle);
    const MachinesResultant r = machinesResultant(sum.horizontal, sum.vertical);
    const QString at = r.angle ? T(" @ ") + angleOf(r) : QString();
    // A force of 0 N is not named: its label would stand on the axes at the origin. With one force alone the
    // resultant lies along it, so the force's own label names it.
    const QString labelA = ForceA == 0 ? QString() : T("Force A = ") + ForceText(ForceA) + T(" @ ") + AngleText(ForceAAngle);
    const QString labelB = ForceB == 0 ? QString() : T("Force B = ") + ForceText(ForceB) + T(" @ ") + AngleText(ForceBAngle);
    const QString labelR = ForceA == 0 || ForceB == 0 ? QString() : T("Resultant = ") + ForceText(r.force) + at;
    int x0 = sliderValue(Slider1) + 100, y0 = sliderValue(Slider2) + 120;
    const double total = std::fabs(ForceA) + std::fabs(ForceB);
    // The forces share 300 units, fewer where one force alone would reach down over the formulas below the figure.
    double length = 300;
    if (scaleOf(length, total) > 0) {
        draw([&] {
            const QString degree = vb::Chr(176);
            const auto areaFor = [&](double units) {
                const double forceScale = units / total;
                return vectorArea(100, 90, T("+90") + degree) | vectorArea(100, 270, T("-90") + degree) |
                       vectorArea(100, 0, T("0") + degree) |
                       vectorArea(vb::cint(forceScale * ForceA), ForceAAngle, labelA) |
                       vectorArea(vb::cint(forceScale * ForceB), ForceBAngle, labelB) |
                       vectorArea(vb::cint(forceScale * sum.resultant), drawing::resultantDrawingAngle(sum.angle),
                                  labelR);
            };
            const picture::PictureBox& p = drawing::picture();
            // The names keep their clearance above the formulas' band too: a name at a tip in its lowest line
            // would otherwise find no clear place and go down onto the formulas.
            const double room = 220 * drawing::YScale;
            QRectF area = areaFor(length);
            for (int n = 0; n < 20 && area.height() > room; ++n) area = areaFor(length *= 0.9);
            x0 = keptInside(x0, area.left(), area.right(), p.ScaleWidth(), 1, drawing::XOffset);
            y0 = keptInside(y0, area.top(), area.bottom(), std::min(room, p.ScaleHeight()), drawing::YScale, 0);
        });
    }
    // The axes, the two forces and their resultant with the parallelogram's dotted sides, then every name where it
    // is clear of the lines and of the names before it: a force close to an axis or to the resultant would
    // otherwise have its name printed over theirs.
    if (scaleOf(length, total) > 0) {
        const QString degree = vb::Chr(176);
        const std::array<std::pair<double, QString>, 3> axes{
            {{90.0, T("+90") + degree}, {270.0, T("-90") + degree}, {0.0, T("0") + degree}}};
        std::array<QPointF, 3> axisEnds;
        for (size_t k = 0; k < 3; ++k) axisEnds[k] = vectorTo(0, x0, y0, 100, axes[k].first, 0, false, QString());
        const double s = length / total, drawnR = drawing::resultantDrawingAngle(sum.angle);
        const QPointF a = vectorTo(0, x0, y0, s * ForceA, ForceAAngle, 9, true, QString());
        const QPointF b = vectorTo(0, x0, y0, s * ForceB, ForceBAngle, 2, true, QString());
        // Forces that cancel leave no resultant: no arrowhead at the origin.
        const QPointF rEnd = vectorTo(0, x0, y0, s * sum.resultant, drawnR, 12, r.force != 0, QString());
        lineTo(2, a.x(), a.y(), rEnd.x(), rEnd.y(), 8);
        lineTo(2, b.x(), b.y(), rEnd.x(), rEnd.y(), 8);
        LabelPlaces names;
        // The components and formulas written below the figure keep their room.
        names.keepFree(QRectF(0, 228, 700, 90));
        // An axis a force lies along is named by the force's label: its own name, pushed off the force's line,
        // would stand beside another vector's name and read as part of it ("Resultant = 0N 0°").
        const auto along = [](double force, double angle, double axis) {
            return force != 0 && std::fabs(std::remainder(angle - axis, 360.0)) < 0.5;
        };
        for (size_t k = 0; k < 3; ++k)
            if (!along(ForceA, ForceAAngle, axes[k].first) && !along(ForceB, ForceBAngle, axes[k].first))
                vectorName(names, axisEnds[k], axes[k].first, axes[k].second, 0, 0);
        if (!labelA.isEmpty()) vectorName(names, a, ForceAAngle, labelA, 9, 2.5);
        if (!labelB.isEmpty()) vectorName(names, b, ForceBAngle, labelB, 2, 2.5);
        if (!labelR.isEmpty()) vectorName(names, rEnd, drawnR, labelR, 12, 2.5);
    }
    text(400, 250, T("hcA, hcB, vcA and vcB are temporary variables."), 6);
    const struct {
        const char* name;
        const char* force;
        const char* function;
    } components[] = {{"hcA", "A", "Cos"}, {"hcB", "B", "Cos"}, {"vcA", "A", "Sin"}, {"vcB", "B", "Sin"}};
    for (int i = 0; i < 4; ++i) {
        const auto& c = components[i];
        text(20, 232 + 15 * i,
             T(c.name) + T(" = Force ") + T(c.force) + T(" ") + x + T(" ") + T(c.function) + T(" (angle ") +
                 T(c.force) + T(")"),
             6, 8, true);
    }
    const QString sq = squared();
    const int rootEnd =
        squareRoot(20, 300, T("Resultant"), true, T("(hcA + hcB)") + sq + T(" + (vcA + vcB)") + sq, 12, 8, true);
    text(rootEnd + 10, 300, T(" = ") + ForceText(r.force), 12, 8, true);
    // The 180° the angle of a left-pointing resultant takes needs room: the formula then starts further left.
    const QuadrantWording q = quadrantOf(r);
    const int angleX = q.before.isEmpty() && q.after.isEmpty() ? 350 : 316;
    fractionThen(angleX, 285, T("Resultant angle = ") + q.before + T("tansup(-1)"), false, T("vcA + vcB"),
                 T("hcA + hcB"), 4, r.angle ? q.after + T(" = ") + angleOf(r) : QString(), true, 10, true);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The components carry the digits the angle and the resultant need: tan-1 (2.57 + (-4.33)) / (7.05 + 2.50) is
    // -10.44, not -10.47; root((7.48 + 2.50)^2 + (0.491 + (-4.33))^2) is 10.69N, not 10.70N.
    std::array<QString, 4> parts = {N(ha), N(hb), N(va), N(vb)};
    if (r.angle) {
        const QString angleShown = N(*r.angle), forceShown = ForceText(r.force);
        // 1 where the shown components give both results as shown.
        const auto bothRead = [&](const std::array<double, 4>& f) {
            const double angle = std::atan2(f[2] + f[3], f[0] + f[1]) / values::kRadiansPerDegree;
            return kit::readsAsN(angle, angleShown) && ForceText(std::hypot(f[0] + f[1], f[2] + f[3])) == forceShown
                       ? 1.0
                       : 0.0;
        };
        parts = kit::workedFactorsUntil<4>({ha, hb, va, vb}, bothRead, [](double both) { return both == 1.0; }).texts;
    }
    const QString HA = parts[0], HB = parts[1], VA = parts[2], VB = parts[3];
    const struct {
        const char* name;
        double force, angle;
        const char* function;
        QString value;
        bool vertical;
    } lines[] = {{"hcA = ", ForceA, ForceAAngle, " Cos ", HA, false},
                 {"hcB = ", ForceB, ForceBAngle, " Cos ", HB, false},
                 {"vcA = ", ForceA, ForceAAngle, " Sin ", VA, true},
                 {"vcB = ", ForceB, ForceBAngle, " Sin ", VB, true}};
    for (int i = 0; i < 4; ++i) {
        const auto& l = lines[i];
        const auto f = componentFactors(l.force, l.angle, l.vertical, l.value);
        text(10, 25 + 25 * i, T(l.name) + f[0] + T(" ") + x + T(l.function) + f[1] + T(" = ") + l.value, c);
    }
    const int cRootEnd =
        squareRoot(10, 130, T("Resultant"), true,
                   T("(") + HA + T(" + ") + HB + T(")") + sq + T(" + (") + VA + T(" + ") + VB + T(")") + sq, c);
    text(cRootEnd + 10, 130, T(" = ") + ForceText(r.force), c);
    // A resultant straight up or down has no horizontal part: its angle is ±90° without a tangent to work (the
    // fraction would divide by 0 + 0).
    if (r.horizontal == 0 && r.angle) {
        text(10, 160,
             T("Resultant angle = ") + angleOf(r) + T(": no horizontal part, straight ") +
                 (r.vertical < 0 ? T("down") : T("up")),
             c);
        return;
    }
    // Forces that cancel leave no resultant, and nothing over nothing has no angle.
    fractionThen(10, 160, T("Resultant angle = ") + q.before + T("tansup(-1)"), false, VA + T(" + ") + VB,
                 HA + T(" + ") + HB, c, r.angle ? q.after + T(" = ") + angleOf(r) : T(": no resultant, no angle"));
}

// ---- Page 15 ----

void Machines::DrawAdditionPage() {
    captionPage();
    const int x0 = sliderValue(Slider1) + 250, y0 = sliderValue(Slider2) + 150;
    guidance();
    legend();
    const std::span<const double> forces(ForceMagnitude.data(), 5), angles(ForceAngle.data(), 5);
    const MachinesForceSum s = machinesForceSum(forces, angles);
    const MachinesResultant& r = s.resultant;
    const auto sameWay = [](double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) < 0.5; };
    // An axis with a force, the resultant or the equilibrant along it is named by that vector's label; the others'
    // names are placed with the vectors' below.
    std::array<QPointF, 4> axisEnds;
    std::array<QString, 4> axisNames;
    for (size_t k = 0; k < 4; ++k) {
        const int a = 90 * int(k);
        bool named = r.force != 0 && (sameWay(a, drawnAngle(r)) || sameWay(a, drawnAngle(r) + 180));
        for (size_t i = 0; i < 5; ++i) named = named || (forces[i] != 0 && sameWay(a, angles[i]));
        axisEnds[k] = vectorTo(0, x0, y0, 150, double(a), 0, false, QString());
        if (!named) axisNames[k] = QString::number(a) + degree();
    }
    double scale = scaleOf(600, s.total + r.force);
    // An unused force (0 N) is neither drawn nor named: its label would stand on the others at the centre.
    std::array<QString, 5> labels;
    for (size_t i = 0; i < 5; ++i)
        if (forces[i] != 0)
            labels[i] = T("F") + forceNumber(i) + T(" = ") + values::GeneralText(forces[i]) + T("N @ ") +
                        values::GeneralText(angles[i]) + degree();
    const QString at = r.angle ? T(" @") + angleOf(r) : QString();
    const QString resultantLabel = T("R = ") + ForceText(r.force) + at;
    const double opposite = r.angle ? drawing::resultantDrawingAngle(*r.angle + 180) : 180.0;
    // The vectors share 600 units with the resultant, but a few long ones in one direction would carry their labels
    // out of the picture: the scale shrinks until every vector and label is inside it.
    draw([&] {
        const picture::PictureBox& p = drawing::picture();
        const double ys = drawing::YScale;
        // The two guidance lines at the bottom left, the sums and the resultant's formulas at the bottom right.
        const QRectF guidance(20 + drawing::XOffset, 280 * ys, 250, 30 * ys);
        const QRectF sums(375 + drawing::XOffset, 232 * ys, 305, 80 * ys);
        const auto inside = [&](QRectF area) {
            area.translate(x0 + drawing::XOffset, y0 * ys);
            return area.left() >= 0 && area.right() <= p.ScaleWidth() && area.top() >= 0 &&
                   area.bottom() <= p.ScaleHeight() && !area.intersects(guidance) && !area.intersects(sums);
        };
        const auto fits = [&](double k) {
            bool all = inside(vectorArea(vb::cint(k * r.force), drawnAngle(r), resultantLabel)) &&
                       inside(vectorArea(vb::cint(k * r.force), opposite, T("Equilibrant")));
            for (size_t i = 0; i < 5; ++i)
                if (forces[i] != 0) all = all && inside(vectorArea(vb::cint(k * forces[i]), angles[i], labels[i]));
            return all;
        };
        for (int n = 0; n < 40 && scale > 0 && !fits(scale); ++n) scale *= 0.9;
    });
    circle(-3, double(x0), double(y0), 25, 14);
    std::array<QPointF, 5> tips;
    for (size_t i = 0; i < 5; ++i)
        if (forces[i] != 0) {
            tips[i] = vectorTo(0, x0, y0, scale * forces[i], angles[i], 1, true, QString());
            projections(tips[i], x0, y0);
        }
    // Forces that cancel leave no resultant and need no equilibrant: neither is drawn as an arrowhead at the centre.
    const bool resultant = r.force != 0;
    const QPointF tip = vectorTo(0, x0, y0, scale * r.force, drawnAngle(r), 12, resultant, QString());
    QPointF back = tip;
    if (resultant) {
        projections(tip, x0, y0);
        back = vectorTo(2, x0, y0, scale * r.force, opposite, 12, true, QString());
        projections(back, x0, y0);
    }
    // Each vector's name beside its tip where it is clear of every line and name, the axes' and the forces' first;
    // otherwise a line or more below or above, across the tip, centred over or under it, or further out, wherever it
    // is clear. An axis keeps its name at its end unless the name would lie on something there. The sums and formulas
    // written after them keep their room.
    LabelPlaces names;
    names.keepFree(QRectF(375, 232, 305, 80));
    const auto nameAt = [&](QPointF end, double angle, const QString& name, int colour, double clear = 2.5) {
        vectorName(names, end, angle, name, colour, clear);
    };
    for (size_t k = 0; k < 4; ++k)
        if (!axisNames[k].isEmpty()) nameAt(axisEnds[k], 90.0 * double(k), axisNames[k], 0, 0);
    for (size_t i = 0; i < 5; ++i)
        if (forces[i] != 0) nameAt(tips[i], angles[i], labels[i], 1);
    nameAt(tip, drawnAngle(r), resultantLabel, 12);
    if (resultant) nameAt(back, opposite, T("Equilibrant"), 12);
    fiveForceTexts(s, forces, angles, *this);
}

// ---- Page 16 ----

void Machines::DrawTrianglePage() {
    captionPage();
    objectBlock(250, 150, std::span<const double>(ForceMagnitude.data() + 1, 3),
                std::span<const double>(ForceAngle.data() + 1, 3));
    const double total = ForceMagnitude[1] + ForceMagnitude[2] + ForceMagnitude[3];
    double scale = scaleOf(400, total);
    // An unused force (0 N) is neither drawn nor named, as on the polygon page: it has no direction to show, and its
    // arrowheads stood alone at the object and at the triangle's corner.
    std::array<QString, 4> labels;
    for (size_t i = 1; i <= 3; ++i)
        if (ForceMagnitude[i] != 0)
            labels[i] = T("F") + QString::number(i) + T(" ") + values::GeneralText(ForceMagnitude[i]) + T("N");
    // The forces about the object keep off the examples and the note, and the triangle drawn from 550, 180 keeps
    // inside the picture and off the note: each scale shrinks until its figure does.
    double polygonScale = scale;
    draw([&] {
        const picture::PictureBox& p = drawing::picture();
        const double ys = drawing::YScale, xo = drawing::XOffset;
        const QRectF examples(xo, 185 * ys, 180, 130 * ys), note(440 + xo, 290 * ys, p.ScaleWidth(), 30 * ys);
        const QRectF picture(0, 0, p.ScaleWidth(), p.ScaleHeight());
        const auto diagramFits = [&](double k) {
            const QPointF origin(250 + xo, 150 * ys);
            for (size_t i = 1; i <= 3; ++i) {
                if (ForceMagnitude[i] == 0) continue;
                const int length = vb::cint(k * ForceMagnitude[i]);
                const double a = ForceAngle[i] * drawing::kRadiansPerDegree;
                const QPointF tip = origin + QPointF(length * std::cos(a), -length * std::sin(a));
                const QRectF label = labelArea(length, ForceAngle[i], labels[i]).translated(origin);
                if (!picture.contains(label) || !picture.contains(tip) || label.intersects(examples) ||
                    label.intersects(note) || lineCrosses(origin, tip, examples) || lineCrosses(origin, tip, note))
                    return false;
            }
            return true;
        };
        const auto polygonFits = [&](double k) {
            QPointF pen(550 + xo, 180 * ys);
            for (size_t i = 1; i <= 3; ++i) {
                const double a = ForceAngle[i] * drawing::kRadiansPerDegree;
                const QPointF next = pen + QPointF(k * ForceMagnitude[i] * std::cos(a), -k * ForceMagnitude[i] * std::sin(a));
                if (!picture.contains(next) || lineCrosses(pen, next, note)) return false;
                pen = next;
            }
            return true;
        };
        for (int n = 0; n < 40 && scale > 0 && !diagramFits(scale); ++n) scale *= 0.9;
        for (int n = 0; n < 40 && polygonScale > 0 && !polygonFits(polygonScale); ++n) polygonScale *= 0.9;
    });
    std::array<QPointF, 4> tips;
    for (size_t i = 1; i <= 3; ++i)
        if (ForceMagnitude[i] != 0)
            tips[i] = vectorTo(0, 250, 150, scale * ForceMagnitude[i], ForceAngle[i], int(i), true, QString());
    QPointF pen(550, 180);
    for (size_t i = 1; i <= 3; ++i) {
        if (ForceMagnitude[i] == 0) continue;
        const QPointF start = pen;
        pen = vectorTo(0, int(start.x()), int(start.y()), polygonScale * ForceMagnitude[i], ForceAngle[i], int(i),
                       false, QString());
        vectorTo(0, int(start.x()), int(start.y()), ForceMagnitude[i] * 0.5 * polygonScale, ForceAngle[i], int(i),
                 true, QString());
    }
    lineTo(1, 550, 180, double(pen.x()), double(pen.y()), 12);
    // The forces' names after every line, each beside its tip where it is clear of the vectors, the object and the
    // names before it; the examples and the note written after them keep their room.
    LabelPlaces names;
    names.keepFree(QRectF(0, 185, 180, 130));
    names.keepFree(QRectF(440, 290, 260, 30));
    for (size_t i = 1; i <= 3; ++i)
        if (ForceMagnitude[i] != 0) vectorName(names, tips[i], ForceAngle[i], labels[i], int(i), 2.5);
    // The force in equilibrium with 5 N at 300 degrees and 7.5 N at 0 is 10.897 N at 156.59 degrees.
    const struct {
        const char* text;
        int y;
        int style;
    } examples[] = {{"Example in equilibrium.", 190, 1},      {"F1 = 10.9N angle = 157", 205, 0},
                    {"F2 = 5N angle = 300", 220, 0},          {"F3 = 7.5N angle = 0", 235, 0},
                    {"Example producing resultant.", 255, 1}, {"F1 = 113N angle = 95", 270, 0},
                    {"F2 = 75N angle = 132", 285, 0},         {"F3 = 156N angle = 230", 300, 0}};
    for (const auto& e : examples) text(10, e.y, T(e.text) + (e.style ? QString() : degree()), 8, 7, false, e.style);
    text(450, 295, T("Red line when present indicates resultant"), 12, 7);
    text(450, 305, T("or 'equilibrant' required to balance."), 12, 7);
    beginCalculation(*this);
}

// ---- Page 17 ----

void Machines::DrawPolygonPage() {
    captionPage();
    guidance();
    const std::span<const double> forces(ForceMagnitude.data(), 5), angles(ForceAngle.data(), 5);
    objectBlock(250, 150, forces, angles);
    double total = 0;
    for (double f : forces) total += f;
    double scale = scaleOf(400, total);
    // An unused force (0 N) is neither drawn nor named, as on the addition page: its name would stand on the next
    // force's where the polygon has no side for it.
    std::array<QString, 5> labels;
    for (size_t i = 0; i < 5; ++i)
        if (forces[i] != 0) labels[i] = T("F") + forceNumber(i) + T(" ") + values::GeneralText(forces[i]) + T("N");
    const QPointF first(sliderValue(Slider1) + 500, sliderValue(Slider2) + 100);
    // The forces about the object keep inside the picture and off the guidance and the sums, and so does the
    // polygon from its corner: each scale shrinks until its figure does.
    double polygonScale = scale;
    draw([&] {
        const picture::PictureBox& p = drawing::picture();
        const double ys = drawing::YScale, xo = drawing::XOffset;
        const QRectF notes(20 + xo, 280 * ys, 250, 30 * ys), sums(375 + xo, 232 * ys, 305, 80 * ys);
        const QRectF picture(0, 0, p.ScaleWidth(), p.ScaleHeight());
        const auto clearOf = [&](QPointF a, QPointF b) { return !lineCrosses(a, b, notes) && !lineCrosses(a, b, sums); };
        const auto diagramFits = [&](double k) {
            const QPointF origin(250 + xo, 150 * ys);
            for (size_t i = 0; i < 5; ++i) {
                if (forces[i] == 0) continue;
                const int length = vb::cint(k * forces[i]);
                const double a = angles[i] * drawing::kRadiansPerDegree;
                const QPointF tip = origin + QPointF(length * std::cos(a), -length * std::sin(a));
                const QRectF label = labelArea(length, angles[i], labels[i]).translated(origin);
                if (!picture.contains(label) || !picture.contains(tip) || label.intersects(notes) ||
                    label.intersects(sums) || !clearOf(origin, tip))
                    return false;
            }
            return true;
        };
        // The corners keep a side's name from the picture's edge.
        const QRectF corners = picture.adjusted(15, 15 * ys, -15, -15 * ys);
        const auto polygonFits = [&](double k) {
            QPointF pen(first.x() + xo, first.y() * ys);
            for (size_t i = 0; i < 5; ++i) {
                const double a = angles[i] * drawing::kRadiansPerDegree;
                const QPointF next = pen + QPointF(k * forces[i] * std::cos(a), -k * forces[i] * std::sin(a));
                if (!corners.contains(next) || !clearOf(pen, next)) return false;
                pen = next;
            }
            return true;
        };
        for (int n = 0; n < 40 && scale > 0 && !diagramFits(scale); ++n) scale *= 0.9;
        for (int n = 0; n < 40 && polygonScale > 0 && !polygonFits(polygonScale); ++n) polygonScale *= 0.9;
    });
    std::array<QPointF, 5> tips;
    for (size_t i = 0; i < 5; ++i)
        if (forces[i] != 0) tips[i] = vectorTo(0, 250, 150, scale * forces[i], angles[i], int(i), true, QString());
    QPointF pen = first;
    std::array<QPointF, 5> starts;
    for (size_t i = 0; i < 5; ++i) {
        if (forces[i] == 0) continue;
        starts[i] = pen;
        pen = vectorTo(0, int(pen.x()), int(pen.y()), polygonScale * forces[i], angles[i], int(i), false, QString());
        vectorTo(0, int(starts[i].x()), int(starts[i].y()), forces[i] * 0.5 * polygonScale, angles[i], int(i), true,
                 QString());
    }
    lineTo(1, double(first.x()), double(first.y()), double(pen.x()), double(pen.y()), 12);
    // The names after every line: each force's beside its tip, each side's beside the corner it starts from,
    // wherever they keep clear of the lines and of each other. The sums written after them keep their room.
    LabelPlaces names;
    names.keepFree(QRectF(375, 232, 305, 80));
    for (size_t i = 0; i < 5; ++i)
        if (forces[i] != 0) vectorName(names, tips[i], angles[i], labels[i], int(i), 2.5);
    for (size_t i = 0; i < 5; ++i) {
        if (forces[i] == 0) continue;
        const QString side = T("F") + forceNumber(i);
        const double w = printedWidth(side, 7), x = starts[i].x(), y = starts[i].y();
        const QPointF at = names.choose({{x + 5, y}, {x + 5, y - 13}, {x - 5 - w, y}, {x - 5 - w, y - 13},
                                         {x + 10, y + 6}, {x - 10 - w, y + 6}, {x + 10, y - 19}, {x - 10 - w, y - 19}},
                                        w, 1);
        const int tx = int(vb::roundHalfEven(at.x())), ty = int(vb::roundHalfEven(at.y()));
        text(tx, ty, side, 0, 7);
        names.taken({double(tx), double(ty)}, w);
    }
    const MachinesForceSum s = machinesForceSum(forces, angles);
    if (s.resultant.angle) InclineAngle = *s.resultant.angle;
    fiveForceTexts(s, forces, angles, *this);
}

}  // namespace topics::mechanics
