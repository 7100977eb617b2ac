// Sines and cosines of angles in degrees, exact at every multiple of 90° and at 30° and 60°.
#pragma once

#include "values/Constants.h"

#include <cmath>
#include <limits>

namespace values {

namespace angles_detail {

// The angle as a quarter turn q (0 to 3) and an angle a in [0, 90) within it, and the sine and cosine of a, each
// worked from an angle of at most 45 degrees: so the multiples of 90 are exact, and angles that mirror each other
// (30 and 60, 210 and 330) give the same magnitudes, so a balanced three-phase sum is exactly zero.
struct Quarter {
    int q;
    double sine, cosine;
};

inline Quarter quarterOf(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0) r += 360.0;
    int q = int(r / 90.0);
    if (q > 3) q = 3;
    const double a = r - 90.0 * q;
    const auto rad = [](double d) { return d * kRadiansPerDegree; };
    if (a == 0) return {q, 0, 1};
    // Half of one at 30° and 60° exactly, so three equal phasors 120° apart cancel to an exact zero.
    if (a == 30) return {q, 0.5, std::cos(rad(30))};
    if (a == 60) return {q, std::sin(rad(60)), 0.5};
    if (a <= 45) return {q, std::sin(rad(a)), std::cos(rad(a))};
    return {q, std::cos(rad(90 - a)), std::sin(rad(90 - a))};
}

}  // namespace angles_detail

inline double sinDegrees(double degrees) {
    if (!std::isfinite(degrees)) return std::numeric_limits<double>::quiet_NaN();
    const angles_detail::Quarter t = angles_detail::quarterOf(degrees);
    const double v[4] = {t.sine, t.cosine, -t.sine, -t.cosine};
    return v[t.q] + 0.0;  // + 0 turns a -0 into 0
}

inline double cosDegrees(double degrees) {
    if (!std::isfinite(degrees)) return std::numeric_limits<double>::quiet_NaN();
    const angles_detail::Quarter t = angles_detail::quarterOf(degrees);
    const double v[4] = {t.cosine, -t.sine, -t.cosine, t.sine};
    return v[t.q] + 0.0;
}

}  // namespace values
