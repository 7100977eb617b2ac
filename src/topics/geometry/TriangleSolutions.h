// The solutions of a right-angled triangle and of two tangents from a point, as the triangle ratios window works them.
#pragma once

#include <optional>

namespace topics::geometry::triangle {

// Degrees to radians, as the pages convert them.
inline constexpr double kRadiansPerDegree = 0.017453292;

// The hypotenuse from the two legs.
float hypotenuse(float opposite, float adjacent);
// The other leg from the hypotenuse and one leg; none when the leg is longer than the hypotenuse.
std::optional<float> otherLeg(float hypotenuse, float leg);
// The angle ø in degrees from the ratio opposite / adjacent; none when the adjacent side is 0.
std::optional<float> ratioAngle(float opposite, float adjacent);
// The direction of the hypotenuse in degrees from both legs: 90 for an upright one; none when both legs are 0.
std::optional<float> legsAngle(float opposite, float adjacent);

// The two legs found from one side and the angle.
struct Legs {
    float opposite;
    float adjacent;
};
// opposite = hypotenuse × Sin ø, adjacent from the hypotenuse and the opposite.
Legs bySine(float hypotenuse, float degrees);
// adjacent = hypotenuse × Cos ø, opposite from the hypotenuse and the adjacent.
Legs byCosine(float hypotenuse, float degrees);
// opposite = adjacent × Tan ø.
float oppositeByTangent(float adjacent, float degrees);

// Sin, Cos and Tan of an angle in degrees in double precision, for a working that shows all their digits: exact at
// every whole multiple of 90° (Sin 90 is 1, Cos 90 is 0) and Tan infinite at an odd multiple of 90°.
double sineOfDegrees(double degrees);
double cosineOfDegrees(double degrees);
double tangentOfDegrees(double degrees);

// The distance from a circle's centre to the point where two tangents meet, the radii making ø with that line.
float tangentDistance(float radius, float degrees);

}  // namespace topics::geometry::triangle
