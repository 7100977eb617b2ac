// The arithmetic of the power-supply and voltage-regulation pages, in single precision as the pages work it: the
// rectifiers and their ripple, the zener designs, the transformer's turns and the three regulators.
#pragma once

namespace topics::supplies {

// A rectifier's peak load current and voltage, the drop across its series resistor and the peak-to-peak ripple.
// A division that fails leaves its result at 0 and valid false.
struct Rectifier {
    float current = 0;
    float seriesDrop = 0;
    float loadVolts = 0;
    float ripple = 0;
    bool currentValid = false;
};
// The half-wave rectifier with series resistor Rs: one charge of C1 per 50Hz cycle, one diode drop.
Rectifier halfWaveRectifier(float inputVolts, float seriesResistance, float loadResistance, float capacitance);
// The bridge: two diode drops in series, two charges of C1 per cycle.
Rectifier bridgeRectifier(float inputVolts, float loadResistance, float capacitance);
// The ripple is beyond what the load has: the pages warn.
bool rippleExceedsLoad(const Rectifier& r);

// Where the ripple's discharge line meets the next rising edge of the drawn output: the output peaks at `peak`
// units above its axis at y 100, the ripple drops `rippleUnits`. The first of steps 1 to 22 (8 degrees each) at
// which the rising edge reaches the trough; when none does (a ripple too small to see), the last step.
struct RippleMark {
    int step = 0;
    float y = 0;
    bool met = false;
};
RippleMark rippleMark(float peak, float rippleUnits);

// The zener shunt-regulator designs.
struct SeriesResistorDesign {
    float totalCurrent = 0;
    float resistance = 0;
    float drop = 0;
};
SeriesResistorDesign zenerSeriesResistor(float inputVolts, float zenerVolts, float loadCurrent, float zenerCurrent);
struct ZenerCurrentDesign {
    float drop = 0;
    float resistance = 0;
    float zenerCurrent = 0;
    float zenerPower = 0;
};
ZenerCurrentDesign zenerCurrentDesign(float inputVolts, float zenerVolts, float totalCurrent, float loadCurrent);
// Page 6's fixed series resistor.
inline constexpr float kRatingResistor = 1000;
struct PowerRating {
    float zenerMinimum = 0;
    float zenerMaximum = 0;
    float loadMinimum = 0;
    float loadMaximum = 0;
    float rating = 0;
    float total = 0;
    float averageLoad = 0;
};
PowerRating zenerPowerRating(float inputVolts, float outputVolts, float minimumLoad, float maximumLoad);

// Reduces a : b as whole numbers (a by its magnitude) by the largest divisor from 1 to 1000 both share; equal
// results become 1 : 1.
void SimplifyRatio(float& a, float& b);
struct Turns {
    float primary = 0;
    float secondary = 0;
    // The whole turn counts reduced together.
    float ratioPrimary = 0;
    float ratioSecondary = 0;
    bool stepUp = false;
};
Turns transformerTurns(float supplyVolts, float secondaryVolts, float turnsPerVolt);

// The fixed regulator: the output lowered to the input when it is above it, the overhead across the regulator
// (the design needs 3V), and the drawn output level's offset.
inline constexpr float kMinimumOverhead = 3;
struct FixedRegulator {
    float outputVolts = 0;
    float overhead = 0;
    float levelOffset = 0;
    bool poorlyStabilised = false;
};
FixedRegulator fixedRegulator(float unregulatedVolts, float regulatedVolts);
// The adjustable regulator's output from its 1.25V reference across R1 of 240 ohms.
float adjustableOutput(float adjustResistance);

// The discrete series regulator with T3 and R4 as current-overload protection, from the slider's voltage and the
// load. In overload the load current is held at 1.2A and the output falls to 1.2A times the load.
inline constexpr float kSenseResistance = 0.5f;
inline constexpr float kOverloadCurrent = 1.2f;
struct DiscreteRegulator {
    float loadCurrent = 0;
    float dividerCurrent = 0;
    float outputVolts = 0;
    float senseVolts = 0;
    bool overload = false;
    // The output the protection leaves (the set voltage when there is no overload).
    float limitedVolts = 0;
};
// A load current that cannot be worked out (no load resistance) stays at previousLoadCurrent.
DiscreteRegulator discreteRegulator(float setVolts, float loadResistance, float previousLoadCurrent);
// The voltage across the 10 kilohm adjustment resistor.
float adjustmentVolts(float dividerCurrent);

}  // namespace topics::supplies
