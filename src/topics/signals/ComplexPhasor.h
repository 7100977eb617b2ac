// The phasor of one complex number on the complex plane, with its projections on the two axes.
#pragma once

#include <QString>

namespace topics::signalcircuits {

// Draws the number of the given magnitude and angle (degrees from +r, counter-clockwise) from the origin (x, y) on
// the current picture, scale units per unit of magnitude: the vector in the colour with an arrowhead at its tip
// (turned round for a negative magnitude), the dotted grey projections onto the real and the imaginary axis, and
// "(" realLabel ")" at the foot on the real axis and "(" imagLabel ")" beside the imaginary axis at the tip's
// height. The vertical extent is divided by YScale first, so the drawn angle is the true one. The axes are the
// caller's. A failing statement ends the drawing (a VbError reaches the caller); a scale or magnitude that is not
// finite draws nothing.
void ComplexPhasor(int x, int y, float scale, float magnitude, float angle, const QString& realLabel,
                   const QString& imagLabel, int colour);

}  // namespace topics::signalcircuits
