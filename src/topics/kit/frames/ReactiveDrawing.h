// The drawing statements of the reactive-component, impedance, tuned-circuit and filter pages: the AC source, the
// reactive component symbols, roots, phasor diagrams and impedance triangles, each skipped when it fails, and
// the characters and angles their texts are built with.
#pragma once

#include <QString>

namespace topics::kit {

// One sine cycle of amplitude 12, the AC source mark.
void sineSource(int x, int y, int colour);
void capacitorV(int x, int y, const QString& name, int colour, double farads);
void capacitorH(int x, int y, const QString& name, int colour, double farads, bool plusLeft);
// A capacitor on an alternating supply: plain plates whatever its value.
void acCapacitorV(int x, int y, const QString& name, int colour, double farads);
void acCapacitorH(int x, int y, const QString& name, int colour, double farads);
void inductorV(int x, int y, bool facesLeft, const QString& name, int loops, int colour, double henries);
void inductorH(int x, int y, const QString& name, int colour, double henries);
void earth(int x, int y);
void phasorDiagram(int x, int y, double size, double vL, double vC, double vR, int colourL, int colourC, int colourR,
                   int colourZ, const QString& labelL, const QString& labelC, const QString& labelR,
                   const QString& labelZ);
void impedanceTriangle(int x, int y, double size, double horizontal, double vertical, int colourH, int colourV,
                       int colourHyp, const QString& labelH, const QString& labelV, const QString& labelHyp,
                       bool upwards);

// " × ", the multiplication sign between blanks.
QString spacedTimes();

// An angle in degrees from its tangent, as the pages convert it (the arctangent divided by 0.017453292).
double degreesFromTangent(double tangent);

// Assigns a result only when it is finite, so a failing calculation leaves the quantity as it was.
bool assignFinite(double& target, double value);

}  // namespace topics::kit
