// The selected-register panel of the PIC register-map pages: a heading, the register enlarged to eight bit cells
// with the names of its bits, and up to eight lines of description, drawn on the right of the map.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace topics::pic {

// A black bar 1 high over an active-low name in the description (x, y, width in page units).
struct PanelBar {
    int x, y, width;
};

struct RegisterPanelData {
    QString name;
    int fillColour = 15;
    int textColour = 0;
    // Bits 7 to 0: a bit's name, a short description spanning several cells, or a name starting "NOT" for an
    // active-low bit; empty where the bit has no name.
    std::array<QString, 8> bits;
    std::vector<QString> lines;  // at most eight are printed
    std::vector<PanelBar> bars;
};

// One bit text as the panel prints it: one line, or the first four characters over the rest.
struct PanelBitText {
    QString upper;
    QString lower;  // empty on one line
    int x = 0;      // of both lines
    bool barred = false;
    // The fill-coloured strip under a long one-line text (width 0: none).
    int stripX = 0;
    int stripWidth = 0;
};

// Lays out bit `bit` (7 to 0) of the panel from the printed width of its text at size 8.
PanelBitText layoutPanelBit(int bit, const QString& text, int measuredWidth);

// The largest text size from 8 down to 6 at which a text fits in a width (page units) on the current picture;
// 6 when none does.
int textSizeWithin(const QString& text, int width);

// Draws the panel on the current picture (page units, the x offset and y scale in force); what the previous panel
// left in the heading, register and description areas is covered first.
void drawRegisterPanel(const RegisterPanelData& panel);

}  // namespace topics::pic
