// The instruments the meter and component-test pages draw.
#include "topics/instruments/MeterDrawing.h"

#include "drawing/Drawing.h"
#include "topics/kit/Statements.h"

#include <array>

namespace topics::instruments {

using namespace kit;

namespace {

constexpr double kDegree = drawing::kRadiansPerDegree;
constexpr int kWide = 12;  // line style: solid at pen width 2

// An arc of a circle, its angles in degrees.
void arc(double style, double x, double y, double radius, int colour, double from, double to) {
    circle(style, x, y, radius, colour, 1, from * kDegree, to * kDegree);
}

// Where the probes of a lead route sit, relative to the ohmmeter's corner.
struct Route {
    QPoint black, red;
};
constexpr std::array<Route, 6> kRoutes = {{
    {{-50, 190}, {130, 190}},
    {{-42, 234}, {92, 194}},
    {{-28, 194}, {100, 234}},
    {{-42, 234}, {92, 276}},
    {{31, 194}, {92, 276}},
    {{-28, 276}, {100, 234}},
}};
// The leads run this far out beside the case before they turn down.
constexpr int kLeadRun = 100;

}  // namespace

void drawMeterMovement(const MovementLayout& m, const QString& fsd, const QString& coil) {
    const int cx = m.centre.x(), cy = m.centre.y();
    text(m.heading1.x(), m.heading1.y(), QStringLiteral("Representation of"), m.headingColour);
    text(m.heading2.x(), m.heading2.y(), QStringLiteral("Analogue Meter Movement."), m.headingColour);
    circle(-3, double(cx), double(cy), 40, 7);
    // The coil: a lead, eight strokes about the lead's line, a lead.
    double x = double(cx - 37);
    const double y = double(cy + 5);
    line(0, x, y, 18, 0, 9);
    x += 18;
    double lastY = y;
    for (int s = 1; s <= 8; ++s) {
        const double nextY = s == 8 ? y : (s % 2 == 1 ? y - 5 : y + 5);
        lineTo(x, lastY, x + 5, nextY, 9);
        x += 5;
        lastY = nextY;
    }
    line(0, x, y, 18, 0, 9);
    centredText(m.fsdText.x(), m.fsdText.y(), fsd, m.fsdColour);
    centredText(m.coilText.x(), m.coilText.y(), coil, 9);
}

void drawMeterFace(const FaceLayout& f) {
    const double px = double(f.pivot.x()), py = double(f.pivot.y());
    // The face first, so it does not cover the scale, case and word drawn on it.
    if (f.filledFace)
        circle(-2, px, py, 53, 15);
    else
        circle(px, py, 53, 15);
    if (f.bandWidth > 0) arc(double(10 + f.bandWidth), px, py, 62, 15, 45, 135);
    arc(0, px, py, 60, f.colour, 42, 140);
    box(kWide, px - 50, py - 55, 100, 60, 8, drawing::kBox);
    text(int(px) - f.wordOffset, int(py) - 35, QString::fromLatin1(f.word), f.colour);
    if (f.needleAtZero)
        line(kWide, px, py, -33, -27, 0);  // along the scale's left end, 140 degrees
    else
        line(kWide, px, py, f.needleLeft ? -15 : 15, -40, 0);
    if (f.pivotDot) dot(int(px), int(py), 0);
}

void DrawOhmmeter(int x, int y, int angle, int route, int range) {
    box(0, double(x), double(y), 140, 130, 7, drawing::kFilledBox);
    box(0, double(x), double(y), 140, 130, 0, drawing::kBox);
    box(0, double(x + 10), double(y + 10), 120, 70, 15, drawing::kFilledBox);
    // The name stands on the case below the terminals: on the dial every reading's needle would cross it.
    text(x + 38, y + 113, QStringLiteral("Ohmmeter"), 4);
    text(x + 35, y + 85, QStringLiteral("Range ") + times() + QStringLiteral(" ") + QString::number(range), 0);
    circle(0, double(x + 70), double(y + 70), 60, 4, 1, 0.55850536, 2.6179938);
    box(kWide, double(x + 10), double(y + 10), 120, 70, 0, drawing::kBox);
    text(x - 50, y + 110, QStringLiteral("(+V)"), 4, 10, true);
    text(x + 155, y + 110, QStringLiteral("(-V)"), 4, 10, true);
    // Angles beyond the ends of the scale are drawn as they are: the needle hard over.
    draw([&] { drawing::DrawLineAtAngle(kWide, x + 70, y + 70, 45, double(angle), 0, 0); });
    dot(x + 70, y + 70, 0);
    if (route >= 0 && route < int(kRoutes.size())) {
        const Route& r = kRoutes[size_t(route)];
        const QPoint black(x + r.black.x(), y + r.black.y());
        const QPoint red(x + r.red.x(), y + r.red.y());
        // Black from its terminal out to the left, down and in to the probe's body; red the same on the right.
        const double blackOut = double(x + 24 - kLeadRun), redOut = double(x + 119 + kLeadRun);
        lineTo(kWide, double(x + 24), double(y + 105), blackOut, double(y + 105), 0);
        lineTo(kWide, blackOut, double(y + 105), blackOut, double(black.y()), 0);
        lineTo(kWide, blackOut, double(black.y()), double(black.x() - 20), double(black.y()), 0);
        lineTo(kWide, double(x + 119), double(y + 105), redOut, double(y + 105), 12);
        lineTo(kWide, redOut, double(y + 105), redOut, double(red.y()), 12);
        lineTo(kWide, redOut, double(red.y()), double(red.x() + 75), double(red.y()), 12);
        DrawBlackProbe(black.x(), black.y());
        DrawRedProbe(red.x(), red.y());
    }
    circle(-2, double(x + 30), double(y + 105), 8, 0);
    line(kWide, double(x + 25), double(y + 105), 10, 0, 15);
    circle(-2, double(x + 110), double(y + 105), 8, 12);
    text(x + 105, y + 98, QStringLiteral("+"), 15, 10, true);
}

void DrawBlackProbe(int x, int y) {
    line(kWide, double(x), double(y), 55, 0, 8);
    box(0, double(x - 20), double(y - 6), 45, 10, 0, drawing::kFilledBox);
}

void DrawRedProbe(int x, int y) {
    line(kWide, double(x), double(y), 55, 0, 8);
    box(kWide, double(x + 30), double(y - 6), 45, 10, 12, drawing::kFilledBox);
}

void DrawReadingBox(int x, int y, const QString& reading) {
    text(x - 10, y - 25, QStringLiteral("Typical Resistance."), 0);
    box(0, double(x - 5), double(y - 5), 100, 30, 8, drawing::kFilledBox);
    box(0, double(x), double(y), 90, 20, 7, drawing::kFilledBox);
    line(0, double(x), double(y), 90, 0, 0);
    line(0, double(x), double(y), 0, 20, 0);
    line(0, double(x), double(y + 20), 90, 0, 15);
    line(0, double(x + 90), double(y), 0, 20, 15);
    draw([&] { drawing::PrintTextRight(x + 88, y + 5, reading, 0, 8, 1); });
}

void DrawOpenCircuitMark(int x, int y) {
    box(0, double(x + 2), double(y - 1), 20, 21, 15, drawing::kFilledBox);
    line(kWide, double(x + 5), double(y), 15, 20, 7);
    line(kWide, double(x + 20), double(y), -15, 20, 7);
}

void DrawMeterCircle(int x, int y, int colour, const QString& label) {
    arrowLeft(x, y + 13, colour, 7);
    line(0, double(x), double(y + 13), 68, 0, colour);
    lineFromPen(0, 9, colour);
    arrowLeft(x, y + 58, colour, 7);
    line(0, double(x), double(y + 58), 68, 0, colour);
    lineFromPen(0, -9, colour);
    circle(double(x + 68), double(y + 36), 18, colour);
    centredText(x + 68, y + 30, label, colour, 8, true);
    text(x + 52, y + 12, QStringLiteral("+"), colour);
    text(x + 52, y + 47, QStringLiteral("-"), colour);
}

}  // namespace topics::instruments
