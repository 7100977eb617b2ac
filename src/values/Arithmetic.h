// Checked arithmetic of the pages' calculations.
#pragma once

#include <cmath>

namespace values {

// numerator / denominator into target in single precision. A zero divisor or a quotient that is not finite
// leaves target as it was and returns false.
inline bool divideInto(double& target, double numerator, double denominator) {
    if (denominator == 0) return false;
    const double q = numerator / denominator;
    if (!std::isfinite(q)) return false;
    target = q;
    return true;
}

}  // namespace values
