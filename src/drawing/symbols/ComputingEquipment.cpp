// Computing-equipment symbols: computers, terminals, peripherals, storage and the system-flowchart shapes.
#include "drawing/symbols/ComputingEquipment.h"

#include "drawing/Context.h"
#include "drawing/symbols/Kit.h"
#include "platform/vb/Vb.h"

#include <cmath>
#include <numbers>

namespace drawing::symbols {

using namespace kit;

namespace {

constexpr int kThick = 12;
constexpr int kDotted = 2;
// Circle styles: a disc with a black rim, and a filled pie slice.
constexpr double kRimmedDisc = -3;
constexpr double kPie = -4;
constexpr double kDashDotDot = 4;

const QColor kLightGrey(192, 192, 192);

void lightGreyFill() {
    picture().FillColor = kLightGrey;
}

// The monitor of the desktop computer and the terminal: case, screen with its bevel, stand.
void monitor(int x, int y) {
    framedBox(x, y, 120, 75, 7, 0);
    box(x + 5, y + 5, 110, 65, 3);
    line(x + 6, y + 5, 109, 0, 0);
    line(x + 5, y + 6, 0, 64, 0);
    line(x + 5, y + 70, 110, 0, 15);
    line(x + 115, y + 5, 0, 65, 15);
    box(x + 35, y + 76, 50, 5, 7);
}

// A keyboard strip with its row of keys just above it.
void keyboard(int x, int y, int width, int height, int keys, int pitch, int keyShift, int keyWidth, int keyHeight,
              int keyRise) {
    box(x, y, width, height, 7);
    for (int k = 1; k <= keys; ++k) box(x + pitch * k - keyShift, y - keyRise, keyWidth, keyHeight, 1);
}

}  // namespace

void ModemSymbol(int x, int y) {
    framedBox(x, y, 85, 20, 14, 0);
    for (int k = 0; k < 6; ++k) smallDot(x + 17 + 10 * k, y + 10, 12);
}

void PrinterSymbol(int x, int y) {
    frame(x, y, 60, 30, 8);
    framedBox(x - 20, y + 30, 100, 30, 7, 8);
    line(x - 15, y + 45, 90, 0, 9);
    line(x - 15, y + 48, 90, 0, 9);
}

void DesktopComputerSymbol(int x, int y, const QString& label) {
    lightGreyFill();
    monitor(x, y);
    framedBox(x, y + 80, 120, 25, 7, 0);
    box(x + 5, y + 85, 28, 3, 0);
    box(x + 10, y + 95, 38, 4, 0);
    smallDot(x + 95, y + 90, 10);
    smallDot(x + 96, y + 100, 12);
    centred(x + 60, y + 25, label, 15);
    keyboard(x, y + 110, 120, 5, 16, 7, 1, 4, 3, 2);
}

void TerminalSymbol(int x, int y, const QString& label) {
    monitor(x, y);
    centred(x + 60, y + 25, label, 15);
    keyboard(x, y + 80, 120, 5, 16, 7, 1, 4, 3, 2);
}

void SmallComputerSymbol(int x, int y, const QString& line1, const QString& line2) {
    framedBox(x, y, 58, 37, 7, 0);
    box(x + 3, y + 2, 53, 32, 3);
    line(x + 4, y + 2, 54, 0, 0);
    line(x + 4, y + 3, 0, 32, 0);
    line(x + 2, y + 35, 55, 0, 15);
    line(x + 57, y + 2, 0, 33, 15);
    box(x + 15, y + 38, 25, 3, 7);
    centred(x + 31, y + 5, line1, 15, 7);
    centred(x + 31, y + 15, line2, 15, 7);
    keyboard(x, y + 44, 58, 2, 9, 6, 2, 2, 2, 2);
}

void MainframeSymbol(int x, int y) {
    framedBox(x, y, 75, 80, 7, 8);
    box(x - 3, y - 5, 82, 5, 8);
    box(x + 4, y + 3, 68, 13, 15);
    line(x + 4, y + 3, 68, 0, 8);
    line(x + 4, y + 3, 0, 12, 8);
    line(x + 4, y + 15, 68, 0, 7);
    line(x + 71, y + 3, 0, 12, 7);
    dot(x + 55, y + 8, 10);
    dot(x + 65, y + 8, 13);
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 8; ++i) smallDot(x + 5 * i + 4, y + 5 * j + 2, 12);
    // The two rows overlap, so the grooves run from y + 21 to y + 76.
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 8; ++i) box(x + 8 * i + 1, y + 5 * j + 16, 3, 50, 8);
}

void HardDiskSymbol(int x, int y, double scale) {
    constexpr double kAspect = 0.28;
    const int top = vb::cint(60.0 * scale);
    const int limit = vb::cint(40.0 * scale);
    const double radius = 50.0 * scale;
    // From the lowest platter up, so each higher one covers the one below.
    for (int offset = top; offset >= limit; offset -= 7) {
        const int cy = y + offset;
        circle(kRimmedDisc, x, cy, radius, 11, 0, 0, kAspect);
        for (int ring = 1; ring <= 5; ++ring) circle(kDashDotDot, x, cy, 10.0 * ring * scale, 1, 0, 0, kAspect);
        for (int start = 1; start < 360; start += 37) circle(kPie, x, cy, radius, 3, start, start + 5, kAspect);
    }
}

void TapeDriveSymbol(int x, int y) {
    box(x, y, 60, 80, 13);
    circle(kThick, x + 20, y + 70, 5, 0, 180, 1);
    circle(kThick, x + 40, y + 70, 5, 0, 180, 1);
    circle(kThick, x + 30, y + 35, 5, 0, 1, 180);
    for (int tx : {15, 25, 35, 45}) line(x + tx, y + 35, 0, 38, 0);
    for (int rx : {5, 55}) {
        circle(kRimmedDisc, x + rx, y + 20, 20, 15);
        for (int start = 1; start < 360; start += 60) circle(kPie, x + rx, y + 20, 20, 3, start, start + 20);
    }
    lightGreyFill();
}

void InputOutputShape(int x, int y, int fillColour, int outlineColour, const QString& label) {
    // Rows two units wide, each half a unit further left: a solid slanted fill.
    for (int i = 1; i <= 60; ++i) line(x - i / 2.0, y + i, 120, 0, fillColour, kThick);
    commands(x - 1, y, QStringLiteral("c") + IntegerText(outlineColour) + QStringLiteral(" r120 m-30,60 l120 m30,-60"));
    centred(x + 45, y + 25, label, outlineColour, 8, 1);
}

void ShadowedProcessBox(int x, int y, int fillColour, int outlineColour, const QString& label) {
    box(x + 2, y + 2, 120, 60, 0);
    framedBox(x, y, 120, 60, fillColour, outlineColour);
    // Printed outside the picture: only the width is wanted.
    const int w = text(2000, y + 25, label, outlineColour, 8, 1);
    text(vb::cint(x + 60 - w / 2.0), y + 25, label, outlineColour, 8, 1);
}

void LocalAreaNetworkPicture(int x, int y, int colour, const QString& caption, bool captionAbove) {
    // The computers stand one behind another, each behind showing only its top strip: the workstations are named
    // there, clear of the frame in front; the server in front is named as a lone computer is.
    for (int k = 1; k <= 4; ++k) {
        const int cx = x + 20 * k, cy = y + 20 * k;
        SmallComputerSymbol(cx, cy, QString(), QString());
        centred(cx + 31, cy + 2, QStringLiteral("Work-"), 15, 7);
        centred(cx + 31, cy + 10, QStringLiteral("station"), 15, 7);
    }
    SmallComputerSymbol(x + 100, y + 100, QStringLiteral("Network"), QStringLiteral("Server"));
    line(x - 15, y + 40, 100, 100, 0, kThick);
    for (int k = 1; k <= 5; ++k) line(x + 20 * k - 30, y + 20 * k + 22, 30, 0, 0, kThick);
    // The name steps down the bus's left side, or above its top end, clear of a line that runs in from the left.
    const int nameX = captionAbove ? x - 65 : x - 30, nameY = captionAbove ? y - 20 : y + 80;
    text(nameX, nameY, QStringLiteral("Local"), colour, 8, 1);
    text(nameX + 10, nameY + 15, QStringLiteral("Area"), colour, 8, 1);
    text(nameX + 20, nameY + 30, QStringLiteral("Network"), colour, 8, 1);
    text(nameX + 30, nameY + 45, caption, colour, 8, 1);
}

BarCodeTag randomBarCodeTag() {
    vb::RandomizeFromClock();
    const int a = vb::cint(vb::Rnd() * 90.0 + 10);
    vb::RandomizeFromClock();
    const int b = vb::cint(vb::Rnd() * 30.0 + 10);
    return {a, b};
}

void BarCodeScannerSymbol(int x, int y, const QString& label) {
    BarCodeScannerSymbol(x, y, label, randomBarCodeTag());
}

void BarCodeScannerSymbol(int x, int y, const QString& label, BarCodeTag place) {
    const int a = place.tag;
    const int b = place.beamEnd;
    // The strip above the scanner, where the last tag stood, back to the background.
    box(x, y, 120, -12, 15);
    box(x, y, 120, 55, 7);
    box(x + 10, y, 100, 40, 15);
    line(x + 10, y, 0, 40, 0);
    frame(x, y, 120, 55, 0);
    framedBox(x + 5, y + 55, 110, 12, 4, 0);
    line(x + 5, y + 45, 110, 0, 3, kThick);
    line(x + 5, y + 50, 110, 0, 3, kThick);
    lineTo(x + a, y - 2, x + 60, y + 40, 9, kDotted);
    lineTo(x + 60, y + 38, x + 110, y + b, 9, kDotted);
    line(x + 109, y, 0, 40, 7);
    line(x + 10, y + 39, 101, 0, 7);
    framedBox(x + a - 10, y - 1, 20, -10, 14, 4);
    for (int d : {-8, -6, -3, -2, 1, 2, 5, 7}) line(x + a + d, y - 3, 0, -6, 0);
    centred(x + 60, y + 55, label, 15);
}

void DocumentShape(int x, int y) {
    auto edge = [](int i) { return 3.0 * std::sin(4.0 * i * std::numbers::pi / 180.0); };
    for (int i = 0; i <= 70; ++i) {
        const double x1 = i == 0 ? x : x + (i - 1) / 2.0;
        const double y1 = y + 45 + (i == 0 ? 0 : edge(i - 1));
        const double x2 = x + i / 2.0;
        const double y2 = y + 45 + edge(i);
        lineTo(x1, y1, x2, y2, 1);
        lineTo(x2, y2, x2, y, 14);
    }
    line(x, y, 35, 0, 1);
    line(x, y, 0, 45, 1);
    line(x + 35, y, 0, 42, 1);
    for (int j = 1; j <= 7; ++j) line(x + 6, y + 5 * j + 2, 25, 0, 9, kDotted);
}

void TapeFileSymbol(int x, int y, const QString& line1, const QString& line2, const QString& line3) {
    box(x, y + 23, -30, 2, 0);
    auto& p = picture();
    p.FillColor = kLightGrey;
    p.FillStyle = ::picture::FillSolid;
    circle(0, x, y, 30, 0);
    picture().FillStyle = ::picture::FillTransparent;
    centred(x, y - 17, line1, 0);
    centred(x, y - 6, line2, 0);
    centred(x, y + 6, line3, 0);
}

void ThreeLineProcessBox(int x, int y, const QString& line1, const QString& line2, const QString& line3) {
    framedBox(x, y, 100, 60, 3, 11);
    centred(x + 50, y + 10, line1, 11);
    centred(x + 50, y + 22, line2, 11);
    centred(x + 50, y + 35, line3, 11);
}

void MinicomputerSymbol(int x, int y) {
    framedBox(x, y, 100, 68, 7, 8);
    framedBox(x + 100, y + 48, 80, 20, 7, 8);
    box(x + 10, y + 10, 35, 5, 9);
    box(x + 10, y + 20, 35, 5, 9);
    dot(x + 85, y + 10, 12);
    box(x + 5, y + 32, 90, 25, 2);
    line(x + 5, y + 32, 90, 0, 0);
    line(x + 5, y + 32, 0, 25, 0);
    line(x + 5, y + 57, 91, 0, 15);
    line(x + 95, y + 32, 0, 25, 15);
    for (int k = 1; k <= 4; ++k) box(x + 5 * k + 5, y + 34, 2, 20, 10);
    SmallComputerSymbol(x + 110, y, QStringLiteral("Mini-"), QStringLiteral("computer"));
    box(x, y + 65, 180, 20, 0);
    box(x + 5, y + 70, 170, 20, 15);
}

}  // namespace drawing::symbols
