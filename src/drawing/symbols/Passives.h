// Passive component symbols: resistors, capacitors, inductors, battery, lamp, LDR, thermistor, transformer and
// the like, with their name and value labels.
#pragma once

#include <QString>

namespace drawing::symbols {

void VerticalResistorSymbol(int x, int y, const QString& name, int colour, double value);
void HorizontalResistorSymbol(int x, int y, const QString& name, int colour, double value);
// A capacitor of 1 uF or more is drawn as a polarised (electrolytic) one, its hollow plate the positive.
void VerticalCapacitorSymbol(int x, int y, const QString& name, int colour, double value);
void HorizontalCapacitorSymbol(int x, int y, const QString& name, int colour, double value, int plusLeft);
// The same with plain plates whatever the value: a capacitor on an alternating supply, which would reverse-bias an
// electrolytic every other half cycle.
void VerticalNonPolarisedCapacitor(int x, int y, const QString& name, int colour, double value);
void HorizontalNonPolarisedCapacitor(int x, int y, const QString& name, int colour, double value);
void VerticalInductorSymbol(int x, int y, int facesLeft, const QString& name, int loops, int colour, double value);
// The same coil without its name and value, for coils drawn so close that a label would land in the other's turns.
void VerticalInductorWinding(int x, int y, int facesLeft, int loops, int colour);
// A name that does not start with a non-zero number comes back empty.
void HorizontalInductorSymbol(int x, int y, QString& name, int colour, double value);
// y comes back 4 smaller.
void BatterySymbol(int x, int& y, int cells, int plusOnTop);
void LampSymbol(int x, int y, int colour);
void LdrSymbol(int x, int y, const QString& name, int colour);
void ThermistorSymbol(int x, int y, int hot);
void TransformerSymbol(int x, int y, const QString& name, int turns, int colour);
void EarthSymbol(int x, int y);
void PowerSupplyBox(int x, int y, const QString& label);
void WattmeterSymbol(int x, int y, double volts, double amps);

}  // namespace drawing::symbols
