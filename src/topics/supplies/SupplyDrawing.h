// The drawing statements the power-supply and voltage-regulation pages share beyond the kit's.
#pragma once

#include <QString>

namespace topics::supplies {

void capacitorV(int x, int y, const QString& name, int colour, float farads);
void zenerDiode(int x, int y, const QString& name, int colour, const QString& valueText);
// A terminal: a circle of radius 4.
void terminal(int x, int y, int colour);
// A message box from inside a page procedure; the drawing carries on where it was when the box closes.
void messageWhileDrawing(const QString& prompt, int buttons, const QString& title);

}  // namespace topics::supplies
