// Arrowheads, angled lines, vectors and dimension lines.
#include "drawing/Arrows.h"

#include "drawing/Commands.h"
#include "drawing/Equations.h"
#include "drawing/Lines.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"

#include <cmath>

namespace drawing {

namespace {

constexpr int kPie = -4;

double radians(double degrees) { return degrees * kRadiansPerDegree; }

void slice(int x, int y, int colour, int size, double fromDegrees, double toDegrees) {
    DrawCircle(kPie, x, y, size, colour, radians(fromDegrees), radians(toDegrees), 1.0);
}

int round16(double v) { return vb::checkedInt16(v); }

double dividedByYScale(double v) {
    if (YScale == 0) vb::raise(vb::ErrorCode::DivisionByZero);
    return v / YScale;
}

// The line and fan arrowhead shared by DrawLineAtAngle and DrawVector; each step may fail on its own.
// cx, cy receive the end of the line in caller coordinates, read before the fan moves the pen.
void angledLine(int style, int x, int y, int length, double angle, int colour, int arrow, int& cx, int& cy) {
    double dx = 0, dy = 0;
    vb::skip([&] {
        const double theta = angle * kRadiansPerDegree;
        dx = double(length) * std::cos(theta);
        dy = dividedByYScale(double(length) * std::sin(theta));
    });
    vb::skip([&] { DrawLine(style, x, y, 0, dx, -dy, colour, QString()); });
    vb::skip([&] { cx = round16(picture().CurrentX - XOffset); });
    vb::skip([&] { cy = round16(dividedByYScale(double(picture().CurrentY))); });
    if (arrow == 0) return;
    for (int i = 160; i <= 200; ++i) {
        vb::skip([&] {
            double a = double(vb::checkedInt32(double(angle) + i));
            if (length < 0) a += 180;
            const double r = a * kRadiansPerDegree;
            DrawLine(0, cx, cy, 0, 9 * std::cos(r), dividedByYScale(-(9 * std::sin(r))), colour, QString());
        });
    }
}

}  // namespace

void DrawArrowheadUp(Int16 x, Int16 y, int colour, Int16 size) { slice(x, y, colour, size, 250, 290); }
void DrawArrowheadDown(Int16 x, Int16 y, int colour, Int16 size) { slice(x, y, colour, size, 70, 110); }
void DrawArrowheadLeft(Int16 x, Int16 y, int colour, Int16 size) { slice(x, y, colour, size, 340, 20); }
void DrawArrowheadRight(Int16 x, Int16 y, int colour, Int16 size) { slice(x, y, colour, size, 160, 200); }

void DrawArrowheadAtAngle(Int16 x, Int16 y, double angle, int colour, Int16 size) {
    slice(x, y, colour, size, angle, angle + 45);
}

void DrawArrowheadAtPen(double angle, int colour, Int16 size) {
    auto& p = picture();
    const QColor c = paletteColour(colour);
    const double cx = p.CurrentX, cy = p.CurrentY;
    const double length = double(vb::checkedInt16((long long)size + 3));
    for (int i = 160; i <= 200; i += 2) {
        const double a = (angle + double(i)) * kRadiansPerDegree;
        p.Line(cx, cy, cx + std::cos(a) * length, cy - std::sin(a) * length, c);
    }
    p.CurrentX = cx;
    p.CurrentY = cy;
}

void DrawLineAtAngle(Int16 style, Int16 x, Int16 y, Int16 length, double angle, int colour, Int16 arrow) {
    vb::skip([&] { SetColour(colour); });
    int cx = 0, cy = 0;
    angledLine(style, x, y, length, angle, colour, arrow, cx, cy);
    if (arrow == 0) {
        vb::skip([&] { cx = round16(picture().CurrentX); });
        vb::skip([&] { cy = round16(picture().CurrentY); });
    }
    vb::skip([&] { picture().CurrentX = cx; });
    vb::skip([&] { picture().CurrentY = dividedByYScale(double(cy)); });
}

void DrawVector(Int16 style, Int16 x, Int16 y, Int16 length, double angle, int colour, Int16 arrow,
                const QString& label, int& bold) {
    vb::skip([&] { SetColour(colour); });
    const int lineColour = style == 20 ? 15 : colour;
    int cx = 0, cy = 0;
    angledLine(style, x, y, length, angle, lineColour, arrow, cx, cy);
    vb::skip([&] {
        if (angle == 0) PrintText(cx + 5, cy - 8, label, colour, 8, bold, PlainText);
        else if (angle == 90) PrintTextCentred(cx, cy - 15, label, colour, 8, bold, PlainText);
        else if (angle == 270) PrintTextCentred(cx, cy + 5, label, colour, 8, bold, PlainText);
        else if (angle > 270) PrintText(cx + 5, cy + 5, label, colour, 8, bold, PlainText);
        else if (angle > 90 && angle < 270) PrintTextRight(cx - 5, cy - 10, label, colour, 8, bold);
        else PrintText(cx + 5, cy - 10, label, colour, 8, bold, PlainText);
    });
    vb::skip([&] { picture().CurrentX = cx; });
    vb::skip([&] { picture().CurrentY = cy; });
}

void DrawVerticalArrow(Int16 x, Int16 y, Int16 length, int colour, Int16 heads) {
    DrawLine(0, x, y, 0, 0, -double(length), colour, QString());
    if (heads == 0) DrawArrowheadUp(x, int(y) - int(length), colour, 6);
    if (heads == 0 || heads == 1) DrawArrowheadDown(x, y, colour, 6);
}

void DrawHorizontalArrow(Int16 x, Int16 y, Int16 length, int colour, Int16 both) {
    DrawLine(0, x, y, 0, length, 0, colour, QString());
    DrawArrowheadLeft(x, y, colour, 6);
    if (both != 0) DrawArrowheadRight(int(x) + int(length), y, colour, 6);
}

void DrawHorizontalDimension(double x, double y, Int16 half, int colour, const QString& label, Int16 leftArrow,
                             Int16 rightArrow) {
    const int w = SubSupTextWidth(label, 8, false);
    const int d = round16(double(half) - double(w) / 2);
    DrawLine(0, x, y, 0, d, 0, colour, QString());
    PrintSubSupText(round16(x + double(d) + 2), round16(y - 6), label, colour, 8, 0);
    DrawLine(0, x + double(d) + double(w) + 4, y, 0, d - 2, 0, colour, QString());
    if (leftArrow != 0) DrawArrowheadLeft(round16(x), round16(y), colour, 5);
    if (rightArrow != 0) DrawArrowheadRight(round16(x + 2 * double(d) + double(w) + 2), round16(y), colour, 5);
    picture().CurrentX -= XOffset;
}

namespace {
void verticalDimension(double x, double y, double length, int colour, int centred, const QString& label,
                       int downArrow, int upArrow, int& bold) {
    DrawLine(0, x, y, 0, 0, -length, colour, QString());
    DrawLine(0, x, y - (length + 15), 0, 0, -length, colour, QString());
    const double penY = picture().CurrentY;
    if (upArrow != 0) DrawArrowheadUp(round16(x), round16(y - 2 * length - 15), colour, 7);
    if (downArrow != 0) DrawArrowheadDown(round16(x), round16(y), colour, 7);
    const int top = round16(y - (length + 13));
    if (centred == -1) {
        setTextFont(QStringLiteral("Verdana"), vb::checkedInt16(double(9 + ZoomStep)), false);
        const double w = textWidth(label);
        PrintSubSupText(round16(x - w / 2), top, label, colour, 8, bold);
    } else {
        PrintSubSupText(round16(x), top, label, colour, 8, bold);
    }
    picture().CurrentY = penY;
}
}  // namespace

void DrawVerticalDimension(double x, double y, double length, int colour, Int16 centred, const QString& label,
                           Int16 downArrow, Int16 upArrow) {
    int bold = 0;
    verticalDimension(x, y, length, colour, centred, label, downArrow, upArrow, bold);
}

void DrawVerticalDimensionBold(double x, double y, double length, int colour, Int16 centred, const QString& label,
                               Int16 downArrow, Int16 upArrow, int& bold) {
    verticalDimension(x, y, length, colour, centred, label, downArrow, upArrow, bold);
}

void DrawRelativeLine(Int16 x, Int16 y, Int16 dx, Int16 dy, int colour) {
    DrawLine(0, x, y, 0, dx, -double(dy), colour, QString());
}

void DrawSeparatorLine(Int16 y, int colour) {
    DrawCommands(30 - XOffset, y, QStringLiteral("w3 c") + IntegerText(colour) + QStringLiteral("r640 "));
}

}  // namespace drawing
