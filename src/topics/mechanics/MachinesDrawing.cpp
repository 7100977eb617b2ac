// The drawing pieces the Machines pages share.
#include "topics/mechanics/MachinesDrawing.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace topics::mechanics {

using namespace drawing;

namespace {

double rad(double degrees) {
    return degrees * kRadiansPerDegree;
}

}  // namespace

double machinesPenX() {
    return double(drawing::picture().CurrentX) - double(XOffset);
}

double machinesPenY() {
    if (YScale == 0) vb::raise(vb::ErrorCode::DivisionByZero);
    return double(drawing::picture().CurrentY) / YScale;
}

void DrawPivot(int x, int y, int colour, const QString& label) {
    DrawCircle(-4, x, y, 30, colour, rad(250), rad(290), 1);
    DrawLine(0, x - 20, y + 16, Relative, 40, 10, 15, kFilledBox);
    DrawLine(0, x, y + 16, Relative, 0, 14, 0, kLine);
    PrintTextCentred(x, y + 40, label, 0, 8, 0, 0);
}

int DrawPulleyWheel(int x, int y, double radius, int colour, int angle, const QString& label, bool labelRight) {
    DrawCircle(-3, x, y, radius, colour, 0, 0, 1);
    const double end = labelRight ? x + radius - 5 : x - (radius - 22);
    PrintTextRight(vb::cint(end), y - 15, label, 15, 8, 0);
    DrawLineAtAngle(0, x, y, vb::cint(radius), double(labelRight ? angle : angle + 180), 0, -1);
    return vb::cint(drawing::picture().CurrentX);
}

void DrawHangingWeight(int x, int y, const QString& label) {
    DrawCircle(12, x, y, 5, 0, 0, 0, 1.5);
    DrawLine(0, x - 15, y + 5, Relative, 30, 40, 8, kFilledBox);
    for (int i = 1; i <= 15; ++i) {
        DrawLine(12, x - 15, y + 5, Relative, -i, 41, 8, kLine);
        DrawLine(12, x + 15, y + 5, Relative, i, 41, 8, kLine);
    }
    PrintTextCentred(x, y + 25, label, 15, 8, 0, 0);
}

std::vector<QPointF> rayStrokesOutline(const std::vector<RayStroke>& strokes, int arcSteps) {
    std::vector<QPointF> corners;
    if (strokes.empty()) return corners;
    arcSteps = std::max(arcSteps, 1);
    // Every stroke is convex and symmetric about the ray, so the union's edge is the highest of their edges.
    auto height = [&strokes](double u) {
        double v = -1;
        for (const RayStroke& k : strokes) {
            const double d = u > k.end ? u - k.end : u < k.start ? k.start - u : 0.0;
            if (d <= k.halfWidth) v = std::max(v, std::sqrt(k.halfWidth * k.halfWidth - d * d));
        }
        return v;
    };
    constexpr double kOnEdge = 1e-7;
    auto keep = [&](double u, double v) {
        if (std::isfinite(u) && std::isfinite(v) && v >= height(u) - kOnEdge) corners.emplace_back(u, v);
    };
    const double quarter = M_PI / 2 / arcSteps;
    for (const RayStroke& k : strokes)
        for (int j = 0; j <= arcSteps; ++j) {
            const double c = std::cos(j * quarter) * k.halfWidth, s = std::sin(j * quarter) * k.halfWidth;
            keep(k.end + c, s);
            keep(k.start - c, s);
        }
    // The corners where one stroke's cap meets another's cap or straight edge.
    for (const RayStroke& a : strokes)
        for (const RayStroke& b : strokes) {
            if (&a == &b) continue;
            const double ha = a.halfWidth, hb = b.halfWidth;
            for (const double ca : {a.start, a.end}) {
                for (const double cb : {b.start, b.end}) {
                    if (ca == cb) continue;
                    const double u = (ha * ha - hb * hb - ca * ca + cb * cb) / (2 * (cb - ca));
                    const double v2 = ha * ha - (u - ca) * (u - ca);
                    if (v2 > 0) keep(u, std::sqrt(v2));
                }
                if (ha > hb) {
                    const double d = std::sqrt(ha * ha - hb * hb);
                    for (const double u : {ca - d, ca + d})
                        if (u >= b.start && u <= b.end) keep(u, hb);
                }
            }
        }
    std::stable_sort(corners.begin(), corners.end(), [](const QPointF& p, const QPointF& q) { return p.x() > q.x(); });
    // At the far tip the edge rises from the ray, at the near end it comes down to it.
    const double tip = corners.front().x(), back = corners.back().x();
    std::stable_sort(corners.begin(), corners.end(), [tip, back](const QPointF& p, const QPointF& q) {
        if (p.x() != q.x()) return p.x() > q.x();
        return p.x() == tip && p.x() != back ? p.y() < q.y() : p.y() > q.y();
    });
    std::vector<QPointF> out;
    out.reserve(corners.size());
    for (const QPointF& p : corners)
        if (out.empty() || std::abs(out.back().x() - p.x()) > 1e-9 || std::abs(out.back().y() - p.y()) > 1e-9)
            out.push_back(p);
    return out;
}

void DrawGearWheel(int x, int y, int teeth, int colour, const QString& label, const QString& rpmText, bool meshLeft,
                   bool clockwise, double scale) {
    const double t = double(teeth);
    const double r = scale * (3.5 * t + 12);
    const double offset = meshLeft ? 180 - 360 / t / 2 : 0;
    const double step = 360 / t;
    if (YScale == 0) vb::raise(vb::ErrorCode::DivisionByZero);
    // Each tooth is a fan of ever wider round-capped strokes out from the hub, filled as the one outline they make
    // together. The hub's disc, drawn over them in the same colour, hides every stroke's inner part, so a stroke
    // starts where the part it leaves out lies a few pixels inside the disc, and one that ends inside the disc is
    // left out.
    const double hub = scale * 2.5 * t;
    const double hidden = hub - 3;
    // The loop includes its end, so the tooth at 0 may come twice; a count keeps it bounded whatever the step.
    if (std::isfinite(step) && step > 0) {
        auto& p = drawing::picture();
        SetColour(colour);
        const QPointF centre = p.toPixels(double(x) + double(XOffset), double(y) * YScale);
        std::vector<RayStroke> strokes;
        std::vector<QPointF> outline;
        double outlineUnit = 1;
        QPolygonF corners;
        int count = 0;
        for (double a = 0; a <= 360 && count <= teeth + 1; a += step, ++count) {
            const double c = std::cos(rad(a + offset)), s = std::sin(rad(a + offset));
            // The tooth's ray in the picture's pixels, where the pen's width is measured.
            const QPointF along = p.toPixels(double(x) + double(XOffset) + c, (double(y) - s / YScale) * YScale) - centre;
            const double unit = std::hypot(along.x(), along.y());
            if (!(unit > 0) || !std::isfinite(unit)) vb::raise(vb::ErrorCode::Overflow);
            const QPointF d = along / unit, n(-d.y(), d.x());
            strokes.clear();
            for (int i = 4; i <= 24; i += 2) {
                const double width = scale * double(i);
                const double length = r - 2 * width;
                // The pen is i pixels wide; the hidden part is measured for a wider one, to be sure of it.
                const double halfWidth = scale * double(i + 10) / 2;
                if (std::hypot(length + halfWidth, halfWidth) <= hidden) continue;
                const double start = hidden > halfWidth
                                         ? std::min(std::sqrt(hidden * hidden - halfWidth * halfWidth), length)
                                         : 0.0;
                strokes.push_back({start * unit, length * unit, width / 2});
            }
            // Teeth at any angle make the same outline, but for a picture whose units differ a little across and
            // down: there the outline is stretched along the ray as the strokes' lengths are (their round ends by
            // hundredths of a pixel); far unlike units have an outline of the tooth's own.
            if (outline.empty() || std::abs(unit / outlineUnit - 1) > 0.01) {
                outline = rayStrokesOutline(strokes, 8);
                outlineUnit = unit;
            }
            const double stretch = unit / outlineUnit;
            if (outline.empty()) continue;
            corners.clear();
            for (const QPointF& q : outline) corners.append(p.toUnits(centre + d * (q.x() * stretch) + n * q.y()));
            for (auto q = outline.rbegin(); q != outline.rend(); ++q)
                corners.append(p.toUnits(centre + d * (q->x() * stretch) - n * q->y()));
            p.Polygon(corners, p.ForeColor);
        }
        restState();
    }
    DrawCircle(-2, x, y, hub, colour, 0, 0, 1);
    // The white arrow of turning runs round half the wheel's radius; on a wheel of few teeth its arrowhead, 10 long,
    // would reach the hub's edge and run into the white between two teeth, so that the way the wheel turns could not
    // be seen: there the arc comes in until the arrowhead stays 4 inside the hub.
    const double arrowEnd = clockwise ? 0.3490658 : 2.7925267;
    const double headFrom = clockwise ? 90 : 35;
    constexpr double kHead = 10;
    const auto headInside = [&](double radius) {
        const double tipX = std::cos(arrowEnd) * radius, tipY = std::sin(arrowEnd) * radius;
        for (double a = headFrom; a <= headFrom + 45; a += 15)
            if (std::hypot(tipX + kHead * std::cos(rad(a)), tipY + kHead * std::sin(rad(a))) > hub - 4) return false;
        return true;
    };
    double arc = r / 2;
    while (arc > kHead && !headInside(arc)) arc -= 0.5;
    DrawCircle(12, x, y, arc, 15, rad(20), rad(160), 1);
    DrawLine(0, x, y, Relative, std::cos(arrowEnd) * arc, -std::sin(arrowEnd) * arc / YScale, colour, kLine);
    DrawArrowheadAtAngle(vb::cint(machinesPenX()), vb::cint(machinesPenY()), headFrom, 15, int(kHead));
    const QString teethText = values::NumberText(t) + QStringLiteral(" Teeth");
    const QString speedText = rpmText + QStringLiteral(" r.p.m.");
    setTextFont(QStringLiteral("Verdana"), fontPoints(8), true);
    const auto& pic = drawing::picture();
    const double widest = std::max({pic.TextWidth(label), pic.TextWidth(teethText), pic.TextWidth(speedText)});
    // The yellow lines need the hub's colour behind them and room under the arrow's arc (arc round the centre,
    // over the name's ends 18 units above it); on a small wheel they would run onto the white and under the arc.
    const bool onHub = widest / 2 + 4 <= hub && arc >= std::hypot(pic.TextWidth(label) / 2, 18 * YScale + 2);
    const int top = onHub ? y - 18 : vb::cint(double(y) + r / YScale + 2);
    const int textColour = onHub ? 14 : colour;
    // Below the wheel the lines stand closer, clear of what is drawn under it.
    const int lineStep = onHub ? 13 : 11;
    PrintTextCentred(x, top, label, textColour, 8, -1, 0);
    PrintTextCentred(x - 2, top + lineStep, teethText, textColour, 8, -1, 0);
    PrintTextCentred(x, top + (onHub ? 27 : 2 * lineStep), speedText, textColour, 8, -1, 0);
}

void DrawGearOutline(int x, int y, int radius, int colour, int arrowKind, bool labelBelow, const QString& label) {
    const double r = double(radius);
    if (arrowKind == -1 || arrowKind == 0) {
        const bool clockwise = arrowKind == -1;
        DrawLineAtAngle(0, x, y, vb::cint(r + 20), clockwise ? 65 : 115, 15, 0);
        const double px = machinesPenX(), py = double(drawing::picture().CurrentY);
        DrawArrowheadAtAngle(vb::cint(px), vb::cint(clockwise ? py : py + 2), clockwise ? 135 : 2, colour, 8);
    }
    DrawCircle(0, x, y, r + 20, colour, rad(65), rad(115), 1);
    DrawCircle(0, x, y, r + 10, colour, 0, 0, 1);
    DrawCircle(2, x, y, r, colour, 0, 0, 1);
    DrawLine(3, x - r / 2, y, Relative, r, 0, 8, kLine);
    DrawLine(3, x, y - r / 2, Relative, 0, r, 8, kLine);
    DrawDot(x, y, colour);
    PrintTextCentred(x, labelBelow ? y + radius + 20 : y - radius - 40, label, colour, 8, 0, 0);
}

}  // namespace topics::mechanics
