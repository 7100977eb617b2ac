// Checked arithmetic of the pages' calculations.
#pragma once

#include <cmath>

namespace values {

// The largest value a value button accepts, typed or limited (the range the entries have always had).
inline constexpr double kLargestEntry = 3.4028234663852886e38;

// numerator / denominator into target. A zero divisor or a quotient that is not finite
// leaves target as it was and returns false.
inline bool divideInto(double& target, double numerator, double denominator) {
    if (denominator == 0) return false;
    const double q = numerator / denominator;
    if (!std::isfinite(q)) return false;
    target = q;
    return true;
}

}  // namespace values
