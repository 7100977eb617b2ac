// The complex phasor drawing.
#include "topics/signals/ComplexPhasor.h"

#include "drawing/Context.h"
#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"

#include <cmath>

namespace topics::signalcircuits {

namespace {

// The row a label of the phasor text size is printed at: its own, or the first line below it that runs into no
// label already placed.
int clearRow(double x, int y, const QString& label, PhasorLabels* placed) {
    if (!placed) return y;
    QRectF box = phasorLabelBox(x, y, label);
    const double height = box.height();
    // A few lines down at most: the plane has room for three phasors' labels.
    for (int step = 0; step < 4; ++step) {
        bool clear = true;
        for (const QRectF& other : *placed) clear = clear && !box.intersects(other);
        if (clear) break;
        box.translate(0, height);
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

void ComplexPhasor(int x, int y, float scale, float magnitude, float angle, const QString& realLabel,
                   const QString& imagLabel, int colour, PhasorLabels* placed) {
    using namespace drawing;
    const float k = kRadiansPerDegree;
    const float h = std::sin((90 - angle) * k) * magnitude * scale;
    const float v = std::cos((90 - angle) * k) * magnitude / YScale * scale;
    if (!std::isfinite(h) || !std::isfinite(v)) vb::raise(vb::ErrorCode::Overflow);
    DrawLine(0, float(x), float(y), Relative, h, -v, colour, kLine);
    DrawArrowheadAtPen(magnitude < 0 ? angle + 180 : angle, colour, 7);
    DrawLine(2, float(x) + h, float(y), Relative, 0, -v, 8, kLine);
    const QString real = QStringLiteral("(") + realLabel + QStringLiteral(")");
    const float realX = float(x) + h + 2;
    PrintText(realX, clearRow(realX, y, real, placed), real, colour, 8, 0, PlainText);
    DrawLine(2, float(x), float(y) - v, Relative, h, 0, 8, kLine);
    const QString imaginary = QStringLiteral("(") + imagLabel + QStringLiteral(")");
    PrintText(x + 2, clearRow(x + 2, int(vb::roundHalfEven(double(float(y) - v))), imaginary, placed), imaginary,
              colour, 8, 0, PlainText);
}

}  // namespace topics::signalcircuits
