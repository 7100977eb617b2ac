// The arithmetic of the meter and component-test windows, free of widgets: multipliers, shunts, meter loading,
// overload clamping, the preferred-value resistor draw with its colour bands, and the seven-segment digits.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace topics::instruments {

// ---- The analogue meter ----

// The series multiplier that gives a movement full-scale deflection at volts: V / FSD - Ra. Infinite when the
// full-scale current is 0 or the quotient overflows.
double multiplierResistance(double volts, double fsd, double ra);

// The shunt of an ammeter range: Rs = FSD / (I - FSD) * Ra, infinite (no shunt) where the range is the FSD.
struct Shunt {
    double difference = 0;
    double ohms = 0;
};
Shunt shuntResistance(double range, double fsd, double ra);

// A divider R1, R2 across vin, measured across R2 by a meter of ohmsPerVolt on the range vin.
struct Loading {
    double unloaded = 0;
    double meterOhms = 0;
    double parallel = 0;
    double loaded = 0;
    double errorPercent = 0;  // rounded as the number text shows it, sign kept
};
Loading meterLoading(double vin, double r1, double r2, double ohmsPerVolt);

// The movement of 1 kOhm behind the multiplier rm on a peak-to-peak input vin.
struct Overload {
    double amplitude = 0;       // of the drawn input wave, in picture units
    double meterVolts = 0;      // 0 when the divider has no value
    bool clamped = false;       // a peak (half the peak to peak) above the 0.6 V the diodes need
    double meterAmplitude = 0;  // the divider's peak across the movement, in picture units of the drawn meter wave
};
// The meter wave's scale: the diodes' 0.6 V is drawn this many picture units from its axis.
constexpr double kClampUnits = 10;
Overload overloadProtection(double vin, double rm);

// ---- The component tests ----

// The E24 preferred numbers as number texts at indices 1 to 24; 0, 25 and 26 empty.
std::array<QString, 27> e24Series();
// The colour names of the digits 0 to 9, each followed by a space; index 10 empty.
std::array<QString, 11> bandColourNames();
// The RGB value of a band colour name, the name trimmed in place; rgbText is left alone for an unknown name.
void ColourNameToRgb(QString& name, QString& rgbText);
// The colour of a band digit (0 to 9) through the name table; black for anything else.
int bandColour(int digit);
// The gold of a multiplier band of 0.1, for the resistors below 10 ohms.
int goldBandColour();

// A resistor of the series: index 0 (the empty entry) gives 1 ohm whatever the exponent.
double seriesResistor(int index, int exponent);
// The value R is snapped to: the lower or upper neighbour of the first pair of series values around it, by the
// rounded midpoint. A value outside every pair stays as it is.
double snapToSeries(double ohms);
// The significant digits the bands show ("47" for 4.7k, "100" for 100 ohms).
QString bandDigits(double ohms);

// One drawing of the resistor page: the supply, the exponent drawn and the snapped resistor.
struct ResistorDraw {
    double supply = 1;
    int exponent = 0;
    double ohms = 1;
};
// Draws the values from rnd (uniform in [0, 1)); reseed runs before each of the two draws.
ResistorDraw drawResistor(const std::function<double()>& rnd, const std::function<void()>& reseed);
// The colours of bands 1 to 3 for a drawing.
std::array<int, 3> resistorBands(const ResistorDraw& r);

// The segments a display digit lights: bit 0 upper left, 1 lower left, 2 upper right, 3 lower right, 4 top,
// 5 middle, 6 bottom. Anything but 0 to 9 lights none.
uint8_t sevenSegments(int digit);

// A capacitance for the charge test from rnd: 0 to 1 mF, drawn again when a draw gives exactly 0 (a bounded
// number of times, then fallback).
double drawTestCapacitance(const std::function<double()>& rnd, double fallback);
// The reactance at 1 kHz; 0 when the capacitance has none.
double reactanceAt1kHz(double farads);

// The charge test's voltmeter: the voltage across the capacitor as a share of the cell's, 10^-t falling while it
// discharges and 1 - 10^-t rising while it charges (t in the ramp's units), and the needle angle that shows it, 140
// degrees at 0 V and 40 at the full voltage, so the needle follows the curve drawn beside it.
double chargeShare(double time, bool discharging);
int chargeNeedleAngle(double time, bool discharging);

}  // namespace topics::instruments
