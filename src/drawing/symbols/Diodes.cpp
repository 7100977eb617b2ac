// Diode, thyristor and opto symbols.
#include "drawing/symbols/Diodes.h"

#include "drawing/Context.h"
#include "drawing/symbols/Kit.h"

namespace drawing::symbols {

using namespace kit;

namespace {

// One direction of the plain diode: its triangle is a black pie slice whose round end a white box cuts off.
struct DiodeLayout {
    double pieX, pieY, start, end;  // pie centre (the triangle's tip) and angles in radians, negated for a closed slice
    int cutX, cutY, cutW, cutH;    // the white box
    int barX, barY, barW, barH;    // the cathode bar
    int leadX, leadY, leadDx, leadDy;
    struct Label { const char* text; int dx, dy; } labels[3];  // a null text is the caller's label
};

constexpr DiodeLayout kDiodeLayouts[4] = {
    // points left
    {-20, 0, -5.67232, -0.610865, 0, -20, 10, 45, -25, -10, 3, 20, -60, 0, 101, 0,
     {{"K", -41, -15}, {"A", 10, -15}, {nullptr, -18, -23}}},
    // points right
    {0, 0, -2.53073, -3.75246, -30, -20, 10, 45, 0, -10, 3, 20, -40, 0, 80, 0,
     {{"A", -33, -15}, {"K", 10, -15}, {nullptr, -18, -23}}},
    // points down
    {0, 27, -1.0821, -2.05949, -15, 4, 30, 7, -13, 27, 24, 3, 0, -5, 0, 55,
     {{"A", -25, 2}, {"K", -25, 32}, {nullptr, 15, 15}}},
    // points up
    {0, 15, -4.2237, -5.20108, -15, 31, 30, 5, -13, 12, 24, 3, 0, -5, 0, 55,
     {{"K", -25, 2}, {"A", -25, 32}, {nullptr, 15, 18}}},
};

// The two antiparallel diodes' outlines, by the colour each is drawn in.
const QString kUpperDiodeRed = QStringLiteral("c12 R30 u10 d20 u10 m+17,-10 d20 m-17,-10 br17 r20");
const QString kUpperDiodeBlack = QStringLiteral("c0 R30 u10 d20 u10 m+17,-10 d20 m-17,-10 br17 r20");
const QString kLowerDiodeBlack = QStringLiteral("c0 R30 BR17 M-17,-10 D20 M+17,-10 U10 D20 U10 R20");
const QString kLowerDiodeBlue = QStringLiteral("c9 R30 BR17 M-17,-10 D20 M+17,-10 U10 D20 U10 R20");
const QString kDiodeLoop = QStringLiteral("c0 d20 nr25 d20 l20 bl40 l20 u20 nl25 u20 r20 br40 r20");

}  // namespace

void DiodeSymbol(int x, int y, int direction, const QString& label) {
    if (direction < 0 || direction > 3) return;
    const DiodeLayout& d = kDiodeLayouts[direction];
    auto& p = picture();
    p.FillColor = paletteColour(0);
    p.FillStyle = ::picture::FillSolid;
    circleRadians(0, x + d.pieX, y + d.pieY, 25, 0, d.start, d.end);
    box(x + d.cutX, y + d.cutY, d.cutW, d.cutH, 15);
    box(x + d.barX, y + d.barY, d.barW, d.barH, 0);
    line(x + d.leadX, y + d.leadY, d.leadDx, d.leadDy);
    for (const auto& l : d.labels) text(x + l.dx, y + l.dy, l.text ? QString::fromLatin1(l.text) : label);
}

void DiodePair(int x, int y, int state) {
    if (state == -1 || state == 0) {
        const bool firstConducts = state == -1;
        circleRadians(-4, x - 45, y, 25, firstConducts ? 12 : 0, 5.5850534, 0.698132);
        box(x - 28, y - 13, 9, 26, 15);
        circleRadians(-4, x - 27, y + 40, 25, firstConducts ? 0 : 9, 2.443461, 3.80482);
        box(x - 53, y + 27, 7, 26, 15);
    }
    if (state == -1) {
        text(x - 100, y - 35, QStringLiteral("Diode D1 conducts."), 12);
        line(x - 100, y - 18, 100, 0, 12);
        arrowheadLeft(x - 100, y - 18, 12, 6);
        commands(x - 75, y, kUpperDiodeRed);
        commands(x - 75, y + 40, kLowerDiodeBlack);
        text(x - 50, y + 14, QStringLiteral("D1"), 12);
        text(x - 20, y - 12, QStringLiteral("a"), 12);
        text(x - 62, y - 12, QStringLiteral("k"), 12);
        text(x - 50, y + 53, QStringLiteral("D2"), 0);
        text(x - 20, y + 28, QStringLiteral("k"), 0);
        text(x - 62, y + 28, QStringLiteral("a"), 0);
    } else if (state == 0) {
        text(x - 50, y + 14, QStringLiteral("D1"), 0);
        text(x - 20, y - 12, QStringLiteral("a"), 0);
        text(x - 62, y - 12, QStringLiteral("k"), 0);
        text(x - 50, y + 53, QStringLiteral("D2"), 9);
        text(x - 100, y + 73, QStringLiteral("Diode D2 conducts."), 9);
        line(x - 100, y + 68, 100, 0, 9);
        arrowheadRight(x, y + 68, 9, 6);
        text(x - 20, y + 28, QStringLiteral("k"), 9);
        text(x - 62, y + 28, QStringLiteral("a"), 9);
        commands(x - 75, y, kUpperDiodeBlack);
        commands(x - 75, y + 40, kLowerDiodeBlue);
    } else if (state == -2) {
        text(x - 100, y - 35, QStringLiteral("Neither diode conducts."), 0);
        text(x - 50, y + 14, QStringLiteral("D1"), 0);
        text(x - 20, y - 12, QStringLiteral("a"), 0);
        text(x - 62, y - 12, QStringLiteral("k"), 0);
        text(x - 50, y + 53, QStringLiteral("D2"), 0);
        text(x - 20, y + 28, QStringLiteral("k"), 0);
        text(x - 62, y + 28, QStringLiteral("a"), 0);
        commands(x - 75, y, kUpperDiodeBlack);
        commands(x - 75, y + 40, kLowerDiodeBlack);
    }
    commands(x, y, kDiodeLoop);
}

void LedSymbol(int x, int y, int colour, const QString& label) {
    line(x, y, 0, 19, colour);
    line(x - 12, y + 18, 24, 0, colour);
    line(x - 12, y + 18, 12, 18, colour);
    line(x + 12, y + 18, -12, 18, colour);
    box(x - 12, y + 36, 24, 3, colour);
    line(x, y + 38, 0, 17, colour);
    rightAligned(x - 10, y + 24, label, colour);
    text(x + 5, y + 6, QStringLiteral("a"), colour, 8, 1);
    text(x + 5, y + 40, QStringLiteral("k"), colour, 8, 1);
    line(x + 15, y + 22, 15, -15, colour);
    arrowheadAtAngle(x + 30, y + 7, 210, colour, 7);
    line(x + 15, y + 32, 15, -15, colour);
    arrowheadAtAngle(x + 30, y + 17, 210, colour, 7);
}

void PhotodiodeSymbol(int x, int y, int colour, const QString& label) {
    text(x - 30, y + 40, label, colour, 8, 1);
    line(x, y, 0, 19, colour);
    box(x - 12, y + 19, 24, 3, colour);
    line(x - 12, y + 39, 12, -18, colour);
    line(x + 12, y + 39, -12, -18, colour);
    line(x - 12, y + 39, 24, 0, colour);
    line(x, y + 39, 0, 17, colour);
    text(x + 5, y + 6, QStringLiteral("k"), colour, 8, 1);
    text(x + 5, y + 40, QStringLiteral("a"), colour, 8, 1);
    line(x - 35, y + 5, 15, 15, colour);
    arrowheadAtAngle(x - 20, y + 20, 100, colour, 7);
    line(x - 35, y + 15, 15, 15, colour);
    arrowheadAtAngle(x - 20, y + 30, 100, colour, 7);
}

void ZenerDiodeSymbol(int x, int y, const QString& name, int colour, const QString& valueText) {
    static const QString kOutline = QStringLiteral("c0 d20 m-10,+10 r20 m-10,-10 bd11 d23");
    commands(x, y, kOutline);
    box(x - 10, y + 17, 20, 2, 0);
    box(x - 10, y + 17, 2, 4, 0);
    text(x - 15, y + 3, QStringLiteral("k"), colour);
    text(x - 15, y + 32, QStringLiteral("a"), colour);
    text(x + 15, y + 18, QStringLiteral("ZD") + name, colour);
    text(x + 15, y + 28, valueText, colour);
}

void ScrSymbol(int x, int y, const QString& name, int colour) {
    static const QString kOutline = QStringLiteral("c0 d20 l11 m+10,+11 r1 m+10,-11 l10 bd10 nd15 d3 m-15,15 l15");
    box(x - 10, y + 32, 20, 2, 0);
    commands(x, y, kOutline);
    text(x + 15, y + 3, QStringLiteral("a"), colour);
    text(x + 15, y + 32, QStringLiteral("k"), colour);
    text(x - 25, y + 32, QStringLiteral("g"), colour);
    text(x + 15, y + 18, QStringLiteral("SCR") + name, colour);
}

void TriacSymbol(int x, int y, int colour) {
    // The two spaces after "l40" are part of the outline as it has always been written.
    static const QString kOutline = QStringLiteral(
        "c0 d20 bl21 m10,11 r1 m10,-11 br8 m-10,12 br10 bu10 m10,11 bu1 l40  bu12 r40 l18 bd7 bl20 l5 m-15,15 l15 "
        "br55 bu10 d15");
    commands(x, y, kOutline);
    text(x + 5, y + 3, QStringLiteral("T2"), colour);
    text(x + 5, y + 35, QStringLiteral("T1"), colour);
    text(x - 50, y + 27, QStringLiteral("G"), colour);
    text(x + 25, y + 18, QStringLiteral("Triac"), colour);
}

void DiacSymbol(int x, int y, int colour) {
    static const QString kOutline = QStringLiteral(
        "c0 d20 bl21 m10,11 r1 m10,-11 br8 m-10,12 br10 bu10 m10,11 bu1 l40 bu12 r40 l18 bd12 d15");
    commands(x, y, kOutline);
    text(x + 5, y + 3, QStringLiteral("T2"), colour);
    text(x + 5, y + 35, QStringLiteral("T1"), colour);
    text(x + 25, y + 18, QStringLiteral("Diac"), colour);
}

}  // namespace drawing::symbols
