// The solutions of a right-angled triangle and of two tangents from a point, as the triangle ratios window works them.
#pragma once

#include <optional>
#include "values/Constants.h"

namespace topics::geometry::triangle {

// Degrees to radians, as the pages convert them.
inline constexpr double kRadiansPerDegree = values::kRadiansPerDegree;

// The hypotenuse from the two legs.
double hypotenuse(double opposite, double adjacent);
// The other leg from the hypotenuse and one leg; none when the leg is longer than the hypotenuse.
std::optional<double> otherLeg(double hypotenuse, double leg);
// The angle ø in degrees from the ratio opposite / adjacent; none when the adjacent side is 0.
std::optional<double> ratioAngle(double opposite, double adjacent);
// The direction of the hypotenuse in degrees from both legs: 90 for an upright one; none when both legs are 0.
std::optional<double> legsAngle(double opposite, double adjacent);

// The two legs found from one side and the angle.
struct Legs {
    double opposite;
    double adjacent;
};
// opposite = hypotenuse × Sin ø, adjacent from the hypotenuse and the opposite.
Legs bySine(double hypotenuse, double degrees);
// adjacent = hypotenuse × Cos ø, opposite from the hypotenuse and the adjacent.
Legs byCosine(double hypotenuse, double degrees);
// opposite = adjacent × Tan ø.
double oppositeByTangent(double adjacent, double degrees);

// Sin, Cos and Tan of an angle in degrees in double precision, for a working that shows all their digits: exact at
// every whole multiple of 90° (Sin 90 is 1, Cos 90 is 0) and Tan infinite at an odd multiple of 90°.
double sineOfDegrees(double degrees);
double cosineOfDegrees(double degrees);
double tangentOfDegrees(double degrees);

// The distance from a circle's centre to the point where two tangents meet, the radii making ø with that line.
double tangentDistance(double radius, double degrees);

}  // namespace topics::geometry::triangle
