// The complex phasor drawing.
#include "topics/signals/ComplexPhasor.h"

#include "drawing/Context.h"
#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"

#include <cmath>

namespace topics::signalcircuits {

namespace {

// The row a label of the phasor text size is printed at: its own, or the first line below it (above it for a label
// above its axis, direction -1) that runs into no label already placed.
int clearRow(double x, int y, const QString& label, PhasorLabels* placed, int direction = 1) {
    if (!placed) return y;
    QRectF box = phasorLabelBox(x, y, label);
    const double height = box.height();
    // A few lines down at most: the plane has room for three phasors' labels.
    for (int step = 0; step < 4; ++step) {
        bool clear = true;
        for (const QRectF& other : *placed) clear = clear && !box.intersects(other);
        if (clear) break;
        box.translate(0, direction * height);
    }
    placed->push_back(box);
    return int(vb::roundHalfEven(box.top()));
}

}  // namespace

QRectF phasorLabelBox(double x, int y, const QString& label, bool bold) {
    using namespace drawing;
    setTextFont(QStringLiteral("Verdana"), fontPoints(8), bold);
    return QRectF(x, y, textWidth(label), textHeight(label) / (YScale == 0 ? 1 : YScale));
}

void ComplexPhasor(int x, int y, double scale, double magnitude, double angle, const QString& realLabel,
                   const QString& imagLabel, int colour, PhasorLabels* placed, PhasorPart part) {
    using namespace drawing;
    const double k = kRadiansPerDegree;
    const double h = std::sin((90 - angle) * k) * magnitude * scale;
    const double v = std::cos((90 - angle) * k) * magnitude / YScale * scale;
    if (!std::isfinite(h) || !std::isfinite(v)) vb::raise(vb::ErrorCode::Overflow);
    if (part != PhasorPart::Labels) {
        DrawLine(0, double(x), double(y), Relative, h, -v, colour, kLine);
        DrawArrowheadAtPen(magnitude < 0 ? angle + 180 : angle, colour, 7);
        DrawLine(2, double(x) + h, double(y), Relative, 0, -v, 8, kLine);
        DrawLine(2, double(x), double(y) - v, Relative, h, 0, 8, kLine);
    }
    if (part == PhasorPart::Vector) {
        if (!placed) return;
        // The vector's path as small squares every few units, and its arrowhead as a box round the tip.
        const double length = std::hypot(double(h), double(v));
        const int steps = int(std::ceil(length / 3));
        for (int i = 1; i < steps; ++i) {
            const double t = double(i) / steps;
            placed->push_back(QRectF(x + t * h - 1, y - t * v - 1, 2, 2));
        }
        const double tipHeight = 10 / (YScale == 0 ? 1 : double(YScale));
        placed->push_back(QRectF(x + h - 5, y - v - tipHeight / 2, 10, tipHeight));
        return;
    }
    // Each part's label stands on the side of its axis away from the phasor: the real part's below the r axis
    // for a phasor above it (above for one below), beyond the end of its projection; the imaginary part's on the
    // far side of the j axis. So no label lies on its own axis, phasor or arrowhead.
    const QString real = QStringLiteral("(") + realLabel + QStringLiteral(")");
    const QRectF realBox = phasorLabelBox(0, 0, real);
    const double realX = h >= 0 ? double(x) + h + 2 : double(x) + h - 2 - double(realBox.width());
    const int realY = v >= 0 ? y : int(vb::roundHalfEven(double(y) - realBox.height()));
    PrintText(realX, clearRow(realX, realY, real, placed, v >= 0 ? 1 : -1), real, colour, 8, 0, PlainText);
    const QString imaginary = QStringLiteral("(") + imagLabel + QStringLiteral(")");
    const QRectF imaginaryBox = phasorLabelBox(0, 0, imaginary);
    const double imaginaryX = h > 0 ? double(x) - 2 - double(imaginaryBox.width()) : double(x) + 2;
    const double imaginaryY = double(double(y) - v);
    PrintText(imaginaryX, clearRow(imaginaryX, int(vb::roundHalfEven(imaginaryY)), imaginary, placed), imaginary,
              colour, 8, 0, PlainText);
}

}  // namespace topics::signalcircuits
