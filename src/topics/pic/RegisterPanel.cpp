// The selected-register panel of the PIC register-map pages.
#include "topics/pic/RegisterPanel.h"

#include "drawing/Context.h"
#include "drawing/Lines.h"
#include "drawing/Text.h"
#include "topics/kit/Statements.h"

#include <cmath>

namespace topics::pic {

namespace {

// Where each bit's text goes: its one-line x (bits 2 and 1 are centred in their cell instead), the x of a text
// split over two lines, the character counts that split it, and the x of the strip under a long one-line text.
struct BitPlace {
    int x;
    bool centred;
    int splitX;
    int splitFrom, splitTo;  // split when the length lies in [splitFrom, splitTo]; 0, 0: never
    int stripX;              // 0: no strip
};

constexpr int kNoLimit = 1 << 20;

// Bits 7 to 0.
constexpr BitPlace kPlaces[8] = {
    {312, false, 0, 0, 0, 322},   {367, false, 367, 5, kNoLimit, 0},   {417, false, 0, 0, 0, 422},
    {467, false, 462, 5, 9, 467}, {517, false, 507, 5, kNoLimit, 517}, {557, true, 0, 0, 0, 572},
    {607, true, 0, 0, 0, 622},    {667, false, 667, 5, kNoLimit, 0},
};

constexpr int kTextY = 88;
constexpr int kLowerY = 98;

// The picture's width in page units: a description line is kept inside it.
constexpr int kPictureWidth = 700;
constexpr int kLineX = 350;

int measure(const QString& text, int size = 8) {
    drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(size), false);
    return int(std::lround(drawing::textWidth(text)));
}

}  // namespace

int textSizeWithin(const QString& text, int width) {
    int size = 8;
    while (size > 6 && measure(text.trimmed(), size) > width) --size;
    return size;
}

PanelBitText layoutPanelBit(int bit, const QString& text, int measuredWidth) {
    PanelBitText out;
    if (bit < 0 || bit > 7) return out;
    const BitPlace& place = kPlaces[7 - bit];
    QString t = text;
    // Active-low names of bits 7, 4 and 3 lose their "NOT" and are barred where they stand on one line.
    const bool activeLow = (bit == 7 || bit == 4 || bit == 3) && t.startsWith(QStringLiteral("NOT"));
    if (activeLow) t = t.mid(3);
    t = t.trimmed();
    const int w = measuredWidth > 40 ? 30 : measuredWidth;
    if (place.splitFrom > 0 && t.size() >= place.splitFrom && t.size() <= place.splitTo) {
        out.upper = t.left(4);
        out.lower = t.mid(4);
        out.x = place.splitX;
        return out;
    }
    out.upper = t;
    out.barred = activeLow;
    out.x = place.centred ? place.x + int(std::lrint((40.0 - w) / 2.0)) : place.x;
    if (place.stripX != 0 && measuredWidth > 45) {
        out.stripX = place.stripX;
        out.stripWidth = measuredWidth;
    }
    return out;
}

void drawRegisterPanel(const RegisterPanelData& panel) {
    using namespace kit;
    // Cover what the previous panel left.
    box(0, 340, 130, 395, 170, 15, drawing::kFilledBox);
    box(0, 300, 8, 395, 15, 15, drawing::kFilledBox);
    draw([&] {
        drawing::PrintTextCentred(510, 10, QStringLiteral("SELECTED REGISTER.") + panel.name, 12, 10, 1,
                                  drawing::PlainText);
    });
    // The register body with its eight bit cells, bit 7 on the left.
    box(0, 302, 80, 395, 35, panel.fillColour, drawing::kShadowFilledBox);
    for (int k = 0; k <= 8; ++k) line(0, double(302 + 50 * k), 80, 0, 35, panel.textColour);
    for (int bit = 7; bit >= 0; --bit) {
        const QString& raw = panel.bits[size_t(7 - bit)];
        QString shown = raw;
        if ((bit == 7 || bit == 4 || bit == 3) && shown.startsWith(QStringLiteral("NOT"))) shown = shown.mid(3);
        int width = 0;
        draw([&] { width = measure(shown.trimmed()); });
        const PanelBitText t = layoutPanelBit(bit, raw, width);
        if (t.stripWidth > 0)
            box(0, double(t.stripX), kTextY, double(t.stripWidth), 13, panel.fillColour, drawing::kFilledBox);
        if (t.upper.isEmpty()) continue;
        text(t.x, kTextY, t.upper, panel.textColour, 8, false, t.barred ? drawing::Overbar : drawing::PlainText);
        if (!t.lower.isEmpty()) text(t.x, kLowerY, t.lower, panel.textColour);
    }
    // The register's right edge and frame.
    box(0, 703, 80, 30, 35, 15, drawing::kFilledBox);
    box(0, 703, 82, 2, 33, 0, drawing::kFilledBox);
    box(0, 302, 80, 395, 35, panel.textColour, drawing::kBox);
    for (const PanelBar& b : panel.bars) box(0, double(b.x), double(b.y), double(b.width), 1, 0, drawing::kFilledBox);
    for (size_t k = 0; k < panel.lines.size() && k < 8; ++k) {
        const QString& line = panel.lines[k];
        if (line.isEmpty()) continue;
        // A long line steps down a size or two rather than run past the picture's right edge.
        int size = 8;
        draw([&] { size = textSizeWithin(line, kPictureWidth - kLineX - drawing::XOffset); });
        text(kLineX, 140 + 20 * int(k), line, 0, size);
    }
}

}  // namespace topics::pic
