// Formatters that write a value in its base unit as a number with its unit, mostly with an SI prefix.
#pragma once

#include <QString>

namespace values {

// Each takes the value in the quantity's base unit; most read FullPrecision. A non-finite value gives "∞",
// "-∞" or "?" (a formatter that drops the sign gives "∞" for either infinity). On a prefix ladder the magnitude
// chooses the step for either sign, a value that rounds to a whole next step reads in it (1µF, not 1000nF; 1s, not
// 1000ms; 1mins, not 60s), and zero reads in the base unit (0A, 0F).
QString CurrentText(double value);
QString AmpsPerVoltText(double value);
QString AmpsPerVoltAnswerText(double value);
QString AmpHourText(double value);
QString ChargeText(double value);
QString EnergyText(double value);
QString ConductanceText(double value);
QString FluxText(double value);
QString InductanceText(double value);

QString VoltageText(double value);
QString PowerText(double value);
QString ApparentPowerText(double value);
// Reactive power: volt-amperes reactive (var, kvar, Mvar), on the apparent power's steps.
QString ReactivePowerText(double value);
QString TimeText(double seconds);
// Picofarads to microfarads, farads from 1 F (4700µF, a 1F supercapacitor); the full form in microfarads.
QString CapacitanceText(double farads);

// The R notation (100R, 4.70k, 0.05R) down to a milliohm, microhms below it (25µΩ).
QString ResistanceText(double ohms);
// fullForm is handed to NumberText in the prefixed form: 0 gives 1.50kHz, -1 gives 1.5kHz.
QString FrequencyText(double hertz, int fullForm = 0);
QString BytesText(double bytes);

// Lengths and areas are in centimetres, velocities in centimetres per second, masses in grams.
QString LengthText(double centimetres);
QString VelocityText(double centimetresPerSecond);
QString AreaText(double squareCentimetres);
QString MassText(double grams);
QString ForceText(double newtons);

QString VolumeText(double cubicCentimetres);
QString DensityText(double gramsPerCubicCentimetre);
QString SpeedText(double mph);
QString DistanceText(double miles);
// Watt-hours as kWh, without sign: three significant figures below one unit, as a worked number reads.
QString KilowattHourText(double wattHours);
QString MetresPerSecondText(double value);
QString TorqueText(double value);
QString MoneyText(double value);
// celsius non-zero gives degrees Celsius, zero degrees Fahrenheit.
QString TemperatureText(double value, int celsius);

}  // namespace values
