// The drawing pieces several Machines pages share: the pivot, pulley wheels, hanging weights and gear wheels.
// None skips a failing step of its own: an error ends it and the page goes on after the call.
#pragma once

#include <QString>

namespace topics::mechanics {

// A triangular pivot with its apex at (x, y), a post under it and the label below.
void DrawPivot(int x, int y, int colour, const QString& label);
// A pulley wheel with a black rim, its label in white and a radius arrow at angle degrees (turned by 180 when the
// label is on the left). Returns the x where the radius arrow ends on the rim.
int DrawPulleyWheel(int x, int y, double radius, int colour, int angle, const QString& label, bool labelRight);
// A ring with a weight hanging from it, labelled in white.
void DrawHangingWeight(int x, int y, const QString& label);
// A toothed wheel of teeth teeth with its rotation arrow, name, tooth count and speed.
void DrawGearWheel(int x, int y, int teeth, int colour, const QString& label, const QString& rpmText, bool meshLeft,
                   bool clockwise);
// A gear as its pitch and tip circles with centre lines, a rotation arc (arrowKind -1 clockwise, 0 anticlockwise,
// any other value no arrowhead) and its label below or above.
void DrawGearOutline(int x, int y, int radius, int colour, int arrowKind, bool labelBelow, const QString& label);

// The pen of the current picture in the caller's units: x without XOffset, y divided by YScale.
double machinesPenX();
double machinesPenY();

}  // namespace topics::mechanics
