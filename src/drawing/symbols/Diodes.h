// Diode, thyristor and opto symbols.
#pragma once

#include <QString>

namespace drawing::symbols {

// direction: 0 points left, 1 right, 2 down, 3 up; any other value draws nothing.
void DiodeSymbol(int x, int y, int direction, const QString& label);
// state: -1 D1 conducts, 0 D2 conducts, -2 neither; any other value draws the wiring alone.
void DiodePair(int x, int y, int state);
void LedSymbol(int x, int y, int colour, const QString& label);
void PhotodiodeSymbol(int x, int y, int colour, const QString& label);
void ZenerDiodeSymbol(int x, int y, const QString& name, int colour, const QString& valueText);
void ScrSymbol(int x, int y, const QString& name, int colour);
void TriacSymbol(int x, int y, int colour);
void DiacSymbol(int x, int y, int colour);

}  // namespace drawing::symbols
