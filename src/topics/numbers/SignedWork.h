// Signed sums of the number-systems pages: the bar scale and the texts with their signs.
#pragma once

#include <QString>

namespace topics::numbers {

// The scale that makes bars of magnitudes summing to total fill span; 0 (flat bars) when the total is 0 or not
// finite.
float barScale(float span, float total);

// "+" before a value above 0; nothing before 0 or a negative value, whose text carries its own sign.
QString signPrefix(float value);

// The rounded text of a signed value: a negative value reads "(-" magnitude ")".
QString signedText(float value);

// The answer line of the directed numbers: "Answer = " x " + " or " - " y " = " and the result, each with its sign
// prefix.
QString directedAnswer(float x, float y, bool adding);

}  // namespace topics::numbers
