// Transducer symbols and block-diagram boxes.
#include "drawing/symbols/Transducers.h"

#include "drawing/Context.h"
#include "drawing/Lines.h"
#include "drawing/symbols/Kit.h"
#include "platform/vb/Vb.h"

#include <algorithm>

namespace drawing::symbols {

using namespace kit;

void LoudspeakerSymbol(int x, int y) {
    static const QString kCone = QStringLiteral("c0 m+25,-15 d40 m-25,-15");
    commands(x + 15, y + 10, kCone);
    framedBox(x, y, 15, 30, 3, 0);
    text(x - 10, y + 40, QStringLiteral("Loudspeaker"), 3);
}

void AntennaSymbol(int x, int y) {
    static const QString kMast = QStringLiteral("c0 nd50 nu40 nm-15,-40 nm15,-40");
    commands(x, y, kMast);
    text(x + 5, y + 20, QStringLiteral("Antenna"), 0);
}

void EarpieceSymbol(int x, int y) {
    line(x, y, 0, 20);
    box(x - 5, y + 17, 10, 3, 3);
    circle(12, x + 12, y + 28, 18, 3, 240, 120);
    box(x - 5, y + 36, 10, 3, 3);
    line(x, y + 38, 0, 20);
}

void MicrophoneSymbol(int x, int y) {
    circle(-3, x, y, 10, 3);
    box(x - 15, y - 10, 5, 20, 8);
    text(x - 40, y + 20, QStringLiteral("Microphone"), 0);
}

void BuzzerSymbol(int x, int y) {
    static const QString kLeads = QStringLiteral("c4 d20 r30 bd20 l30 d22");
    commands(x, y, kLeads);
    circle(0, x + 52, y + 30, 26, 4, 90, 270);
    box(x + 50, y + 10, 5, 40, 0);
    text(x + 60, y + 25, QStringLiteral("WD1"), 4, 8, 1);
    text(x + 10, y + 5, QStringLiteral("+"), 0, 8, 1);
    text(x + 10, y + 40, QStringLiteral("-"), 0, 8, 1);
}

void SmallTapeSymbol(int x, int y, int fillColour, const QString& label) {
    auto& p = picture();
    p.FillColor = paletteColour(fillColour);
    p.FillStyle = ::picture::FillSolid;
    // The radius grows with the zoom so the label, which grows with the font, stays inside.
    circle(0, x, y, 20 + ZoomStep, 0);
    p.FillStyle = ::picture::FillTransparent;
    line(x, y + 18, 20, 0, 0, 12);
    centred(x, y - 8, label, 0);
}

void BlockDiagramBox(int& x, int y, int fillColour, int textColour, int centred, const QString& line1,
                     const QString& line2, const QString& line3) {
    int h = 0;
    int c = 0;
    if (!line1.isEmpty() && !line2.isEmpty() && !line3.isEmpty()) {
        h = 100;
        c = y + 44;
    } else if (!line1.isEmpty() && !line2.isEmpty()) {
        h = 50;
        c = vb::cint(y + 28.5);
    } else if (!line1.isEmpty() && line3.isEmpty()) {
        h = 35;
        c = vb::cint(y + 30.5);
    }
    const QString lines[3] = {line1, line2, line3};
    int widths[3];
    // Printed outside the picture: only the widths are wanted.
    for (int i = 0; i < 3; ++i) widths[i] = text(1000, 1000, lines[i], textColour, 8, 1);
    const int w = std::max({widths[0], widths[1], widths[2], 100});
    const int boxWidth = w + 15;
    if (centred != 0) x = vb::cint(x - boxWidth / 2.0);
    DrawLine(0, double(x), double(y), Relative, double(boxWidth), double(h), fillColour, kShadowFilledBox);
    frame(x + 3, y + 2, w + 9, h - 4, textColour);
    for (int i = 0; i < 3; ++i)
        text(vb::cint(x + (boxWidth - widths[i]) / 2.0), c - 20 + 20 * i, lines[i], textColour, 8, 1);
}

}  // namespace drawing::symbols
