// Formatters that write a value in its base unit as a number with its unit, mostly with an SI prefix.
#pragma once

#include <QString>

namespace values {

// Each takes the value in the quantity's base unit; most read FullPrecision. A non-finite value gives "∞",
// "-∞" or "?" (a formatter that drops the sign gives "∞" for either infinity).
QString CurrentText(float value);
QString AmpsPerVoltText(float value);
QString AmpsPerVoltAnswerText(float value);
QString AmpHourText(float value);
QString ChargeText(float value);
QString EnergyText(float value);
QString ConductanceText(float value);
QString FluxText(float value);
QString InductanceText(float value);

QString VoltageText(float value);
QString PowerText(float value);
QString ApparentPowerText(float value);
QString TimeText(float seconds);
QString CapacitanceText(float farads);

QString ResistanceText(float ohms);
// fullForm is handed to NumberText in the prefixed form: 0 gives 1.50kHz, -1 gives 1.5kHz.
QString FrequencyText(float hertz, int fullForm = 0);
QString BytesText(float bytes);

// Lengths and areas are in centimetres, velocities in centimetres per second, masses in grams.
QString LengthText(float centimetres);
QString VelocityText(float centimetresPerSecond);
QString AreaText(float squareCentimetres);
QString MassText(float grams);
QString ForceText(float newtons);

QString VolumeText(float cubicCentimetres);
QString DensityText(float gramsPerCubicCentimetre);
QString SpeedText(float mph);
QString DistanceText(float miles);
QString KilowattHourText(float wattHours);
QString MetresPerSecondText(float value);
QString TorqueText(float value);
QString MoneyText(float value);
// celsius non-zero gives degrees Celsius, zero degrees Fahrenheit.
QString TemperatureText(float value, int celsius);

}  // namespace values
