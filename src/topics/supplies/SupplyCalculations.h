// The arithmetic of the power-supply and voltage-regulation pages, as the pages work it: the
// rectifiers and their ripple, the zener designs, the transformer's turns and the three regulators.
#pragma once

namespace topics::supplies {

// A rectifier's peak load current and voltage, the drop across its series resistor and the peak-to-peak ripple.
// A division that fails leaves its result at 0 and valid false.
struct Rectifier {
    double current = 0;
    double seriesDrop = 0;
    double loadVolts = 0;
    // The ripple shown: I / (fC) while that is below the peak load voltage. The formula assumes a small ripple; past
    // the peak C1 empties between charges, and the ripple is at most the whole peak.
    double ripple = 0;
    double formulaRipple = 0;
    bool currentValid = false;
    bool conducts = true;  // the peak input passes the diode drops; below them no current flows at all
};
// The half-wave rectifier with series resistor Rs: one charge of C1 per 50Hz cycle, one diode drop in the loop, so
// the peak current is (Vin - 0.6) / (Rs + RL).
Rectifier halfWaveRectifier(double inputVolts, double seriesResistance, double loadResistance, double capacitance);
// The bridge: two diode drops in series (D1 with D4 on one half cycle, D2 with D3 on the other), two charges of C1
// per cycle.
Rectifier bridgeRectifier(double inputVolts, double loadResistance, double capacitance);
// I / (fC) is beyond what the load has: the pages warn and show the peak as the ripple.
bool rippleExceedsLoad(const Rectifier& r);

// Where the ripple's discharge line meets the next rising edge of the drawn output: the output peaks at `peak`
// units above its axis at y 100, the ripple drops `rippleUnits`. The first of steps 1 to 22 (8 degrees each) at
// which the rising edge reaches the trough; when none does (a ripple too small to see), the last step.
struct RippleMark {
    int step = 0;
    double y = 0;
    bool met = false;
};
RippleMark rippleMark(double peak, double rippleUnits);

// The zener shunt-regulator designs. With no current at all R1 is an open circuit: its resistance is infinite.
struct SeriesResistorDesign {
    double totalCurrent = 0;
    double resistance = 0;
    double drop = 0;
};
SeriesResistorDesign zenerSeriesResistor(double inputVolts, double zenerVolts, double loadCurrent, double zenerCurrent);
// A load taking more than the total current leaves ZD1 none (Iin - IL below 0): it stops regulating and
// dissipates nothing.
struct ZenerCurrentDesign {
    double drop = 0;
    double resistance = 0;
    double zenerCurrent = 0;
    double zenerPower = 0;
    bool regulates = true;
};
ZenerCurrentDesign zenerCurrentDesign(double inputVolts, double zenerVolts, double totalCurrent, double loadCurrent);
// Page 6's fixed series resistor.
inline constexpr double kRatingResistor = 1000;
struct PowerRating {
    double zenerMinimum = 0;
    double zenerMaximum = 0;
    double loadMinimum = 0;
    double loadMaximum = 0;
    double rating = 0;
    double total = 0;
    double averageLoad = 0;
    // ZD1 conducts only while R1 supplies more than the load takes; below that the output falls under Vz and the
    // zener current is 0, not negative.
    bool regulatesAtMaximumLoad = true;
    bool regulatesAtMinimumLoad = true;
};
PowerRating zenerPowerRating(double inputVolts, double outputVolts, double minimumLoad, double maximumLoad);

// Reduces a : b as whole numbers (a by its magnitude) by the largest divisor from 1 to 1000 both share; equal
// results become 1 : 1.
void SimplifyRatio(double& a, double& b);
struct Turns {
    double primary = 0;
    double secondary = 0;
    // The turn counts' ratio in its lowest whole terms (a fraction of a turn is kept, not cut off).
    double ratioPrimary = 0;
    double ratioSecondary = 0;
    bool stepUp = false;
};
Turns transformerTurns(double supplyVolts, double secondaryVolts, double turnsPerVolt);

// The fixed regulator: a 78xx type needs 2V across it to regulate (its drop-out voltage), so an input below the
// rating plus 2V gives 2V less than itself, never the rating; the overhead across the regulator (the design needs
// 3V), and the drawn output level's offset. Its input may be at most 35V (40V for a 24V type).
inline constexpr double kMinimumOverhead = 3;
inline constexpr double kDropOut = 2;
double fixedRegulatorInputLimit(double regulatedVolts);
struct FixedRegulator {
    double outputVolts = 0;
    double overhead = 0;
    double levelOffset = 0;
    bool poorlyStabilised = false;
};
FixedRegulator fixedRegulator(double unregulatedVolts, double regulatedVolts);
// The adjustable regulator's output from its 1.25V reference across R1 of 240 ohms.
double adjustableOutput(double adjustResistance);

// The discrete series regulator with T3 and R4 as current-overload protection, from the slider's voltage and the
// load. In overload R4's current is held at 1.2A and the output falls to 1.2A times the load in parallel with
// the divider.
inline constexpr double kSenseResistance = 0.5;
inline constexpr double kOverloadCurrent = 1.2;
// R6 and the 10k adjustment resistor in series.
inline constexpr double kFeedbackDivider = 10200;
struct DiscreteRegulator {
    double loadCurrent = 0;
    double dividerCurrent = 0;
    double outputVolts = 0;
    double senseVolts = 0;
    // T1's emitter: the output plus the drop across R4.
    double emitterVolts = 0;
    bool overload = false;
    // The output the protection leaves (the set voltage when there is no overload).
    double limitedVolts = 0;
    // The load's current at that output.
    double limitedCurrent = 0;
};
// A load current that cannot be worked out (no load resistance) stays at previousLoadCurrent.
DiscreteRegulator discreteRegulator(double setVolts, double loadResistance, double previousLoadCurrent);
// The voltage across the 10 kilohm adjustment resistor.
double adjustmentVolts(double dividerCurrent);

}  // namespace topics::supplies
