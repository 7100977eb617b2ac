// The twelve forms of algebraic shorthand, each with its expansion and, when the answers show, the same expansion
// worked with two values: the list that grows one rule at a time with "Next Example".
#pragma once

#include <optional>

namespace topics::algebra {

inline constexpr int kShorthandRules = 12;

// The worked result of rule k (1 to 12) for the values a and b; none when it is not finite (or, for the fourth root
// of rule 9, not defined).
std::optional<double> shorthandResult(int rule, double a, double b);

// The page of the rules: its three notes on constants, variables and substitution, the two values, and rules 1 to
// step + 1 (step 0 to 11), each followed by its worked line while reveal is set. Draws on the current picture.
void drawShorthandRules(int step, double a, double b, bool reveal);

// The step after step: one more rule, back to the first after the twelfth.
int nextShorthandStep(int step);

}  // namespace topics::algebra
