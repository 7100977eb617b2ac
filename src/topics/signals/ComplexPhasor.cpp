// The complex phasor drawing.
#include "topics/signals/ComplexPhasor.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"

#include <cmath>

namespace topics::signalcircuits {

void ComplexPhasor(int x, int y, float scale, float magnitude, float angle, const QString& realLabel,
                   const QString& imagLabel, int colour) {
    using namespace drawing;
    const float k = kRadiansPerDegree;
    const float h = std::sin((90 - angle) * k) * magnitude * scale;
    const float v = std::cos((90 - angle) * k) * magnitude / YScale * scale;
    if (!std::isfinite(h) || !std::isfinite(v)) vb::raise(vb::ErrorCode::Overflow);
    DrawLine(0, float(x), float(y), Relative, h, -v, colour, kLine);
    DrawArrowheadAtPen(magnitude < 0 ? angle + 180 : angle, colour, 7);
    DrawLine(2, float(x) + h, float(y), Relative, 0, -v, 8, kLine);
    PrintText(float(x) + h + 2, y, QStringLiteral("(") + realLabel + QStringLiteral(")"), colour, 8, 0, PlainText);
    DrawLine(2, float(x), float(y) - v, Relative, h, 0, 8, kLine);
    PrintText(x + 2, vb::roundHalfEven(double(float(y) - v)), QStringLiteral("(") + imagLabel + QStringLiteral(")"),
              colour, 8, 0, PlainText);
}

}  // namespace topics::signalcircuits
