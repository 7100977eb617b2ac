// The pure computations of the DC and application calculators: inputs in, result captions and texts out.
#pragma once

#include "toolbox/Calculator.h"

#include <array>

namespace toolbox {

Outcome ohmsLaw(const Inputs& in);
Outcome dcPower(const Inputs& in);
Outcome parallelResistors(const Inputs& in);
Outcome currentDivider(const Inputs& in);
Outcome voltageDivider(const Inputs& in);
Outcome kirchhoff(const Inputs& in);
Outcome shunts(const Inputs& in);
Outcome starDelta(const Inputs& in);
Outcome wheatstone(const Inputs& in);
Outcome invertingAmplifier(const Inputs& in);
Outcome differenceAmplifier(const Inputs& in);
Outcome summingAmplifier(const Inputs& in);
Outcome rectifier(const Inputs& in);

// The multi-value calculators: the entries 0 to count - 1 combined.
Outcome seriesResistors(const Inputs& in);
Outcome parallelCapacitors(const Inputs& in);
Outcome seriesCapacitors(const Inputs& in);
Outcome addValues(const Inputs& in);
Outcome subtractValues(const Inputs& in);
// Sine-wave average, peak and RMS values.
Outcome averageValue(const Inputs& in);
Outcome peakRms(const Inputs& in);
Outcome workingValues(const Inputs& in);
Outcome rounding(const Inputs& in);
// A number rounded to a number of places as the pattern "#.##" writes it: no leading zero, trailing zeros of the
// fraction dropped, the point always written.
QString roundedNumberText(double value, int places);
// The nearest preferred value of the E12 or E24 series; no result before a resistance is entered.
Outcome preferredValue(const Inputs& in);
// The base values of the series table, positions 1 to 25 (E24 at 1 to 24, E12 at the odd ones, 10 closing).
const std::array<double, 26>& preferredBaseValues();
// The E12 (or E24) value nearest a resistance above 0, in whatever decade it falls; exactly at the midpoint between
// two values the lower is taken.
double nearestPreferredValue(double ohms, bool e12);
// A value of the drawn series table: ohms rounded with "R", else kilohms or megohms in full.
QString preferredTableText(double ohms);

// The number of resistors above the voltage divider's tap for a count and a scroll-bar position (0 for a count
// outside 2 to 6).
int resistorsAboveTap(int count, int scrollValue);
// The divider's total-resistance and tap formulas for a count and a tap ("" for none).
std::pair<QString, QString> dividerFormulas(int count, int above);

}  // namespace toolbox
