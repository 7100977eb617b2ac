// The drawing pieces several Machines pages share: the pivot, pulley wheels, hanging weights and gear wheels.
// None skips a failing step of its own: an error ends it and the page goes on after the call.
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

namespace topics::mechanics {

// A triangular pivot with its apex at (x, y), a post under it and the label below.
void DrawPivot(int x, int y, int colour, const QString& label);
// A pulley wheel with a black rim, its label in white and a radius arrow at angle degrees (turned by 180 when the
// label is on the left). Returns the x where the radius arrow ends on the rim.
int DrawPulleyWheel(int x, int y, double radius, int colour, int angle, const QString& label, bool labelRight);
// A ring with a weight hanging from it, labelled in white.
void DrawHangingWeight(int x, int y, const QString& label);
// A toothed wheel of teeth teeth with its rotation arrow, name, tooth count and speed, drawn at scale (its tips
// at scale x (3.5 x teeth + 12) from x, y). The three label lines stand on the hub, or below the wheel in its colour
// where the hub is too small for them.
void DrawGearWheel(int x, int y, int teeth, int colour, const QString& label, const QString& rpmText, bool meshLeft,
                   bool clockwise, double scale = 1);
// A gear as its pitch and tip circles with centre lines, a rotation arc (arrowKind -1 clockwise, 0 anticlockwise,
// any other value no arrowhead) and its label below or above.
void DrawGearOutline(int x, int y, int radius, int colour, int arrowKind, bool labelBelow, const QString& label);

// A round-capped stroke along a ray from the origin: from start to end along it (start <= end), halfWidth across.
struct RayStroke {
    double start = 0, end = 0, halfWidth = 0;
};
// The outline of the union of round-capped strokes along one ray, in (along, across) coordinates: the corners of
// its upper half (across >= 0) from the far tip to the near end, each round cap a quarter circle of arcSteps
// chords, with the exact corners where one stroke's edge meets another's. The lower half is its mirror image.
std::vector<QPointF> rayStrokesOutline(const std::vector<RayStroke>& strokes, int arcSteps);

// The pen of the current picture in the caller's units: x without XOffset, y divided by YScale.
double machinesPenX();
double machinesPenY();

}  // namespace topics::mechanics
