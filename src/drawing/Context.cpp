// The drawing context and the colour rule.
#include "drawing/Context.h"

#include "platform/vb/Vb.h"

#include <QApplication>
#include <QPalette>
#include <array>

namespace drawing {

QPointer<picture::PictureBox> CurrentPicture;
int XOffset = 0;
double YScale = 1.0;
double ZoomStep = 0.0;

namespace {
constexpr QRgb kPalette[16] = {
    qRgb(0, 0, 0),     qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),   qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255), qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),   qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
}  // namespace

// The pointer is tested on each call because it turns null when the box is destroyed; the returned
// reference gives no such notice, so fetch it anew rather than keep it.
picture::PictureBox& picture() {
    if (!CurrentPicture) vb::raise(vb::ErrorCode::ObjectRequired);
    return *CurrentPicture;
}

QColor buttonFaceColour() {
    // Fixed rather than taken from the desktop theme, so pages look the same everywhere.
    return QColor(212, 208, 200);
}

QColor paletteColour(int index) {
    if (index < 0 || index > 15) vb::raise(vb::ErrorCode::InvalidCall);
    return QColor(kPalette[index]);
}

// Working on the unsigned value sends negative codes past the palette test to the system-colour
// case. An RGB code is unpacked from its lowest byte up: 893754 gives red 58, green 163 and blue
// 13.
QColor colourOf(int colourCode) {
    const auto code = static_cast<uint32_t>(colourCode);
    // Must come before the palette lookup, whose entry 7 is the grey 192.
    if (code == 7) return buttonFaceColour();
    if (code <= 15) {
        // Every line of a page sets its colour: the palette's colours are made once.
        static const auto palette = [] {
            std::array<QColor, 16> colours;
            for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = QColor(kPalette[i]);
            return colours;
        }();
        return palette[code];
    }
    if (code & 0x80000000u) return buttonFaceColour();  // system colours: the program only uses the button face
    return QColor(int(code & 0xFF), int((code >> 8) & 0xFF), int((code >> 16) & 0xFF));
}

void SetColour(const int& colour) { picture().ForeColor = colourOf(colour); }

QString IntegerText(int n) { return QString::number(n); }

void restState() {
    // Without a picture this does nothing, whereas the setters below raise ObjectRequired through
    // picture().
    if (!CurrentPicture) return;
    auto& p = *CurrentPicture;
    static const QColor black(Qt::black);
    p.ForeColor = black;
    p.DrawStyle = picture::Solid;
    p.DrawWidth = 1;
    p.FillStyle = picture::FillTransparent;
    p.FontUnderline = false;
}

namespace {
// An empty function in here makes textWidth or textHeight ask the picture itself, so one of the
// two can be replaced alone.
TextMetrics metrics;
}  // namespace

void resetContext() {
    CurrentPicture = nullptr;
    XOffset = 0;
    YScale = 1.0;
    ZoomStep = 0.0;
    metrics = {};
}

// The sum is formed in long long so that it cannot wrap before the range check: 32000 with an
// offset of 1000 raises Overflow.
int pictureX(int x) { return vb::checkedInt16((long long)x + XOffset); }

// At a YScale of 1.5, a y of 15 gives 22.5 and so row 22, and a y of 25 gives 37.5 and so row 38.
int pictureY(int y) { return vb::checkedInt16(double(double(y) * YScale)); }

// Size 8 prints at 9 points with ZoomStep 0 and at 11 points with step 2.
int fontPoints(int size) {
    return vb::checkedInt16((long long)size + (long long)vb::roundHalfEven(double(ZoomStep)) + 1);
}

// Underline is left as it stands; restState is what clears it.
void setTextFont(const QString& name, int points, bool bold) {
    auto& p = picture();
    p.FontName = name;
    p.FontSize = points;
    p.FontBold = bold;
    p.FontItalic = false;
}

void setDashStyle(int style) {
    auto& p = picture();
    // The picture is fetched before this test, so a missing picture is reported ahead of a bad
    // style.
    if (style < picture::Solid || style > picture::InsideSolid) vb::raise(vb::ErrorCode::InvalidCall);
    p.DrawStyle = style;
}

void setLineWidth(int width) {
    auto& p = picture();
    if (width < 1) vb::raise(vb::ErrorCode::InvalidProperty);
    p.DrawWidth = width;
}

void setTextMetrics(TextMetrics m) { metrics = std::move(m); }

// The result depends on the font the picture holds at that moment, so setTextFont must run before
// measuring.
double textWidth(const QString& text) {
    const auto& p = picture();
    return metrics.width ? metrics.width(p, text) : p.TextWidth(text);
}

double textHeight(const QString& text) {
    const auto& p = picture();
    return metrics.height ? metrics.height(p, text) : p.TextHeight(text);
}

}  // namespace drawing
