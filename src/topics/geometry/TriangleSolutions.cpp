// The right-angled triangle solutions.
#include "topics/geometry/TriangleSolutions.h"

#include "topics/kit/Statements.h"

#include <cmath>

namespace topics::geometry::triangle {

float hypotenuse(float opposite, float adjacent) {
    return std::sqrt(opposite * opposite + adjacent * adjacent);
}

std::optional<float> otherLeg(float hypotenuse, float leg) {
    const float square = hypotenuse * hypotenuse - leg * leg;
    if (square < 0 || !std::isfinite(square)) return std::nullopt;
    return std::sqrt(square);
}

std::optional<float> ratioAngle(float opposite, float adjacent) {
    if (adjacent == 0) return std::nullopt;
    const float ratio = opposite / adjacent;
    if (!std::isfinite(ratio)) return std::nullopt;
    return float(std::atan(double(ratio)) / kRadiansPerDegree);
}

std::optional<float> legsAngle(float opposite, float adjacent) {
    if (opposite == 0 && adjacent == 0) return std::nullopt;
    return float(std::atan2(double(opposite), double(adjacent)) / kRadiansPerDegree);
}

Legs bySine(float hypotenuse, float degrees) {
    const float opposite = float(double(hypotenuse) * double(kit::sinDegrees(degrees)));
    return {opposite, otherLeg(hypotenuse, opposite).value_or(0)};
}

Legs byCosine(float hypotenuse, float degrees) {
    const float adjacent = float(double(hypotenuse) * double(kit::cosDegrees(degrees)));
    return {otherLeg(hypotenuse, adjacent).value_or(0), adjacent};
}

float oppositeByTangent(float adjacent, float degrees) {
    return float(double(adjacent) * std::tan(double(degrees) * kRadiansPerDegree));
}

float tangentDistance(float radius, float degrees) {
    return float(double(radius) / std::sin((90 - double(degrees)) * kRadiansPerDegree));
}

}  // namespace topics::geometry::triangle
