// The parallelogram of forces.
#include "drawing/ForceParallelogram.h"

#include "drawing/Arrows.h"
#include "drawing/Lines.h"
#include "platform/vb/Vb.h"
#include "values/Angles.h"

#include <cmath>

namespace drawing {

namespace {

// The end of the vector just drawn, as DrawVector leaves it in the pen.
struct End {
    double x, y;
};
End vector(int x, int y, int length, double angle, int colour, bool arrow, const QString& label) {
    DrawVector(0, x, y, length, angle, colour, arrow ? -1 : 0, label, 0);
    return {double(picture().CurrentX), double(picture().CurrentY)};
}

}  // namespace

double resultantDrawingAngle(double angle) {
    return angle < -90 ? angle + 360 : angle;
}

ForceSum parallelogramSum(double f1, double f2, double angle1, double angle2) {
    const double k = kRadiansPerDegree;
    ForceSum s;
    s.horizontal = f1 * values::sinDegrees(90 - angle1) + f2 * values::sinDegrees(angle2 + 90);
    s.vertical = f1 * values::cosDegrees(90 - angle1) - f2 * values::cosDegrees(angle2 + 90);
    s.resultant = std::sqrt(s.vertical * s.vertical + s.horizontal * s.horizontal);
    // The true direction of the sum, also when the horizontal sum is negative or 0.
    s.angle = double(std::atan2(double(s.vertical), double(s.horizontal))) / k;
    return s;
}

void ForceParallelogram(Int16 x, Int16 y, double length, double f1, double f2, double angle1, double angle2,
                        const QString& label1, const QString& label2, const QString& label3, int colour1, int colour2,
                        int colour3, int axes) {
    const double total = std::fabs(f1) + std::fabs(f2);
    if (total == 0) vb::raise(vb::ErrorCode::DivisionByZero, QStringLiteral("no force to scale"));
    const double s = length / total;
    if (!std::isfinite(s)) vb::raise(vb::ErrorCode::Overflow, QStringLiteral("force scale"));
    if (axes == -1) {
        const QString degree = vb::Chr(176);
        vector(x, y, 100, 90, 0, false, QStringLiteral("+90") + degree);
        vector(x, y, 100, 270, 0, false, QStringLiteral("-90") + degree);
        vector(x, y, 100, 0, 0, false, QStringLiteral("0") + degree);
    }
    const ForceSum sum = parallelogramSum(f1, f2, angle1, angle2);
    const End p1 = vector(x, y, vb::cint(s * f1), angle1, colour1, true, label1);
    const End p2 = vector(x, y, vb::cint(s * f2), angle2, colour2, true, label2);
    const End p3 = vector(x, y, vb::cint(s * sum.resultant), resultantDrawingAngle(sum.angle), colour3, true, label3);
    DrawLine(2, p1.x, p1.y, Absolute, p3.x, p3.y, 8, kLine);
    DrawLine(2, p2.x, p2.y, Absolute, p3.x, p3.y, 8, kLine);
}

}  // namespace drawing
