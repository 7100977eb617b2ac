// The mathematical constants the program computes with, exact to double precision.
#pragma once

#include <numbers>

namespace values {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * std::numbers::pi;
inline constexpr double kSqrt2 = std::numbers::sqrt2;
inline constexpr double kInvSqrt2 = std::numbers::sqrt2 / 2;  // correctly rounded, as 1 / sqrt2 is not
inline constexpr double kSqrt3 = std::numbers::sqrt3;
inline constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// The permittivity of free space, farads a metre (CODATA 2018).
inline constexpr double kEpsilon0 = 8.8541878128e-12;

}  // namespace values
