// The drawing statements of the reactive-component, impedance, tuned-circuit and filter pages.
#include "topics/kit/frames/ReactiveDrawing.h"
#include "values/Constants.h"

#include "drawing/Context.h"
#include "drawing/Equations.h"
#include "drawing/symbols/Diagrams.h"
#include "drawing/symbols/Passives.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"

#include <cmath>

namespace topics::kit {

void sineSource(int x, int y, int colour) {
    vb::skip([&] { drawing::symbols::SineCycle(x, y, 12, colour, 0); });
}

void capacitorV(int x, int y, const QString& name, int colour, double farads) {
    vb::skip([&] { drawing::symbols::VerticalCapacitorSymbol(x, y, name, colour, farads); });
}

void capacitorH(int x, int y, const QString& name, int colour, double farads, bool plusLeft) {
    vb::skip([&] { drawing::symbols::HorizontalCapacitorSymbol(x, y, name, colour, farads, plusLeft ? -1 : 0); });
}

void acCapacitorV(int x, int y, const QString& name, int colour, double farads) {
    vb::skip([&] { drawing::symbols::VerticalNonPolarisedCapacitor(x, y, name, colour, farads); });
}

void acCapacitorH(int x, int y, const QString& name, int colour, double farads) {
    vb::skip([&] { drawing::symbols::HorizontalNonPolarisedCapacitor(x, y, name, colour, farads); });
}

void inductorV(int x, int y, bool facesLeft, const QString& name, int loops, int colour, double henries) {
    vb::skip([&] { drawing::symbols::VerticalInductorSymbol(x, y, facesLeft ? -1 : 0, name, loops, colour, henries); });
}

void inductorH(int x, int y, const QString& name, int colour, double henries) {
    QString n = name;
    vb::skip([&] { drawing::symbols::HorizontalInductorSymbol(x, y, n, colour, henries); });
}

void earth(int x, int y) {
    vb::skip([&] { drawing::symbols::EarthSymbol(x, y); });
}

void phasorDiagram(int x, int y, double size, double vL, double vC, double vR, int colourL, int colourC, int colourR,
                   int colourZ, const QString& labelL, const QString& labelC, const QString& labelR,
                   const QString& labelZ) {
    if (!std::isfinite(vL) || !std::isfinite(vC) || !std::isfinite(vR)) return;
    vb::skip([&] {
        drawing::symbols::RclPhasorDiagram(x, y, size, vL, vC, vR, colourL, colourC, colourR, colourZ, labelL, labelC,
                                           labelR, labelZ);
    });
}

void impedanceTriangle(int x, int y, double size, double horizontal, double vertical, int colourH, int colourV,
                       int colourHyp, const QString& labelH, const QString& labelV, const QString& labelHyp,
                       bool upwards) {
    if (!std::isfinite(horizontal) || !std::isfinite(vertical)) return;
    vb::skip([&] {
        drawing::symbols::ImpedanceTriangle(x, y, size, horizontal, vertical, colourH, colourV, colourHyp, labelH,
                                            labelV, labelHyp, upwards ? -1 : 0);
    });
}

QString spacedTimes() {
    return QStringLiteral(" ") + times() + QStringLiteral(" ");
}

double degreesFromTangent(double tangent) {
    return double(std::atan(tangent)) / values::kRadiansPerDegree;
}

bool assignFinite(double& target, double value) {
    const double f = double(value);
    if (!std::isfinite(value) || !std::isfinite(f)) return false;
    target = f;
    return true;
}

}  // namespace topics::kit
