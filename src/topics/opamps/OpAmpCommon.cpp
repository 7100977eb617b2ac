// What the op-amp windows share.
#include "topics/opamps/OpAmpCommon.h"

#include "drawing/Context.h"
#include "drawing/Lines.h"
#include "drawing/symbols/Transistors.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "values/Formatting.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace topics::opamps {

kit::Page opAmpPage(const char* title, int tools, std::vector<kit::ValueButton> buttons, int calcboxHeight) {
    return {.title = title,
            .tools = tools,
            .buttons = std::move(buttons),
            .xOffset = kOpAmpXOffset,
            .yScale = 1.28,
            .calcboxHeight = (tools & kit::Calculations) ? calcboxHeight : 0};
}

void opAmp(int x, int y, bool swapped) {
    kit::draw([&] { drawing::symbols::OpAmpSymbol(x, y); });
    if (!swapped) return;
    // The picture's background covers the symbol's own signs.
    kit::box(x + 2, y + 10, 15, 15, 7, true);
    kit::box(x + 2, y + 45, 15, 15, 7, true);
    kit::text(x + 6, y + 10, QStringLiteral("+"), 0, 10, true);
    kit::text(x + 6, y + 46, QStringLiteral("-"), 0, 10, true);
}

void sineCurve(double x, double y, double amplitude, int colour, int steps, int degrees, double dx, double clip) {
    double px = x, py = y;
    for (int i = 1; i <= steps; ++i) {
        const double s = -kit::sinDegrees(double(i * degrees));
        const double nx = x + double(i) * dx, ny = y + std::clamp(amplitude * s, -clip, clip);
        if (!std::isfinite(ny)) return;
        kit::lineTo(px, py, nx, ny, colour);
        px = nx;
        py = ny;
    }
}

QString roundedDecimal(double value) {
    return values::DecimalText(value, -1);
}

QString percentText(double value) {
    return values::DecimalText(value, -1) + QStringLiteral("%");
}

QString beta() {
    return vb::Chr(223);
}

}  // namespace topics::opamps
