// The right-angled triangle solutions.
#include "topics/geometry/TriangleSolutions.h"
#include "values/Constants.h"

#include "topics/kit/Statements.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace topics::geometry::triangle {

double hypotenuse(double opposite, double adjacent) {
    return std::sqrt(opposite * opposite + adjacent * adjacent);
}

std::optional<double> otherLeg(double hypotenuse, double leg) {
    const double square = hypotenuse * hypotenuse - leg * leg;
    if (square < 0 || !std::isfinite(square)) return std::nullopt;
    return std::sqrt(square);
}

std::optional<double> ratioAngle(double opposite, double adjacent) {
    if (adjacent == 0) return std::nullopt;
    const double ratio = opposite / adjacent;
    if (!std::isfinite(ratio)) return std::nullopt;
    return double(std::atan(double(ratio)) / kRadiansPerDegree);
}

std::optional<double> legsAngle(double opposite, double adjacent) {
    if (opposite == 0 && adjacent == 0) return std::nullopt;
    return double(std::atan2(double(opposite), double(adjacent)) / kRadiansPerDegree);
}

Legs bySine(double hypotenuse, double degrees) {
    const double opposite = double(double(hypotenuse) * double(kit::sinDegrees(degrees)));
    return {opposite, otherLeg(hypotenuse, opposite).value_or(0)};
}

Legs byCosine(double hypotenuse, double degrees) {
    const double adjacent = double(double(hypotenuse) * double(kit::cosDegrees(degrees)));
    return {otherLeg(hypotenuse, adjacent).value_or(0), adjacent};
}

namespace {

constexpr double kPi = values::kPi;

// The angle reduced to a quarter turn q (0 to 3) and an angle r in [0, 90) within it; the sine and cosine of r,
// with those of 45° as the one correctly rounded value both share.
struct Turn {
    int quarter;
    double sine, cosine;
};
Turn turnOf(double degrees) {
    if (!std::isfinite(degrees))
        return {0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360;
    const int q = std::min(3, int(d / 90));
    const double r = d - 90 * q;
    // √2 / 2 halves the correctly rounded √2 exactly; 1 / √2 in double lands one unit below the true value.
    if (r == 45) return {q, values::kSqrt2 / 2, values::kSqrt2 / 2};
    return {q, std::sin(r * kPi / 180), std::cos(r * kPi / 180)};
}

}  // namespace

double sineOfDegrees(double degrees) {
    const Turn t = turnOf(degrees);
    const double values[4] = {t.sine, t.cosine, -t.sine, -t.cosine};
    return values[t.quarter] + 0.0;
}

double cosineOfDegrees(double degrees) {
    const Turn t = turnOf(degrees);
    const double values[4] = {t.cosine, -t.sine, -t.cosine, t.sine};
    return values[t.quarter] + 0.0;
}

double tangentOfDegrees(double degrees) {
    const double c = cosineOfDegrees(degrees);
    if (c == 0 && std::isfinite(degrees)) return std::numeric_limits<double>::infinity();
    return sineOfDegrees(degrees) / c;
}

double oppositeByTangent(double adjacent, double degrees) {
    return double(double(adjacent) * tangentOfDegrees(double(degrees)));
}

double tangentDistance(double radius, double degrees) {
    return double(double(radius) / double(kit::sinDegrees(90 - degrees)));
}

}  // namespace topics::geometry::triangle
