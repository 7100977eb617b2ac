// The pure computations of the application calculators: resistor colour codes and heat sinks.
#pragma once

#include "toolbox/Calculator.h"

#include <optional>
#include <utility>

namespace toolbox {

// The stored values of the heat-sink calculator: one slot holds case to ambient in the temperature calculation.
enum HeatsinkSlot { Tj, Ta, Power, JunctionToCase, CaseToHeatsink, MicaWasher, HeatsinkToAmbient, HeatsinkSlots };
Outcome heatsink(const Inputs& in);

// The resistance that the band values give: two (four-band) or three (five-band) digits times a power of ten.
double colourCodeResistance(int type, int b1, int b2, int b3, int b4);
// A resistance in the short form of resistor markings: 390k, 4.70k, 0.1R.
QString markedResistance(double ohms);
// The nearest E12 and E24 values by the arithmetic midpoint (a midpoint goes down); none for no resistance.
std::optional<std::pair<QString, QString>> nearestPreferredValues(double ohms);
// Option 0 four-band, 1 five-band; values are the translated bands b1 to b5.
Outcome resistorColourCode(const Inputs& in);

}  // namespace toolbox

namespace toolbox {
// The maker's line with the year before the one the set-up writes.
QString earlierMakerLine();
// Adds the application calculators to the list of every calculator.
void appendApplicationDescriptions(std::vector<Description>& all);
}  // namespace toolbox
