// Drawing statements the transistor configuration and field-effect transistor pages share: a sine cycle symbol
// and arcs by degrees.
#pragma once

#include <QString>
#include "values/Constants.h"

namespace topics::transistors {

// The angle the pages' arcs and sine traces turn by, per degree.
inline constexpr double kRadiansPerDegree = values::kRadiansPerDegree;

// One cycle of the sine symbol at (x, y), upright.
void sineCycle(int x, int y, double amplitude, int colour);
// An arc of the circle primitive, its angles in degrees anticlockwise from three o'clock.
void arc(double x, double y, double radius, int colour, double fromDegrees, double toDegrees);

}  // namespace topics::transistors
