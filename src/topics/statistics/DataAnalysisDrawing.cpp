// The shared drawing statements of the data-analysis pages, each skipping on failure.
#include "topics/statistics/DataAnalysisDrawing.h"

#include "drawing/Arrows.h"
#include "drawing/Context.h"
#include "drawing/Equations.h"
#include "drawing/Lines.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "shell/TopicWindow.h"
#include "topics/kit/Statements.h"
#include "topics/statistics/StatisticsWork.h"
#include "values/Formatting.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace topics::statistics {

using namespace kit;

void captionTrigger(shell::TopicWindow& window, int index, const char* caption) {
    if (index >= 0 && index < int(window.Trigger.size()) && window.Trigger[size_t(index)])
        window.Trigger[size_t(index)]->setText(T(caption));
}

int wholeCount(double value, int lowest, int highest) {
    if (!std::isfinite(value)) return lowest;
    return std::clamp(roundEven(value), lowest, highest);
}

QString blank(double value) {
    return values::PlainText(value);
}
QString blank(int value) {
    return values::PlainText(value);
}
QString rounded2(double value) {
    return values::GeneralText(round2(value));
}

int rootOfFraction(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator,
                   int colour, int size) {
    int width = 0;
    if (!vb::skip([&] {
            drawing::PrintRootOfFraction(x, y, size, name, colour, equals ? -1 : 0, numerator, denominator, width);
        }))
        return x;
    return penX() - drawing::XOffset;
}

int fractionOverRoot(int x, int y, const QString& name, bool equals, const QString& numerator,
                     const QString& denominator, int colour, int size) {
    int width = 0;
    if (!vb::skip([&] {
            drawing::PrintFractionOverRoot(x, y, size, name, colour, equals ? -1 : 0, numerator, denominator, width);
        }))
        return x;
    return penX() - drawing::XOffset;
}

void sigma(int x, int y, int colour) {
    vb::skip([&] { drawing::SigmaSymbol(x, y, colour); });
}

void disc(double style, double x, double y, double radius, int colour, double fromDegrees, double toDegrees) {
    circle(style, x, y, radius, colour, 1, radians(fromDegrees), radians(toDegrees));
}

void DrawSigmaRange(int x, int y, int half, int colour, const QString& label) {
    vb::skip([&] {
        drawing::DrawLine(0, x, y - 15, drawing::Relative, 0, 20, 0, drawing::kLine);
        drawing::DrawHorizontalDimension(x, y, half, colour, vb::Chr(177) + label + QString(QChar(0x03C3)), -1, -1);
        const double end = double(drawing::CurrentPicture->CurrentX);
        drawing::DrawLine(0, end, y - 15, drawing::Relative, 0, 20, 0, drawing::kLine);
    });
}

void drawCurve(int colour) {
    static const std::array<double, 51> y = curveTable();
    for (int side = 0; side < 2; ++side) {
        double px = side == 0 ? 228 : 528, py = 150;
        for (int k = 1; k <= 50; ++k) {
            const double nx = side == 0 ? double(228 + 3 * k) : double(528 - 3 * k);
            const double ny = 150 - y[size_t(k)];
            lineTo(px, py, nx, ny, colour);
            px = nx;
            py = ny;
        }
    }
}

}  // namespace topics::statistics
