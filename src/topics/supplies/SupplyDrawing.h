// The drawing statements the power-supply and voltage-regulation pages share beyond the kit's.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QString>
#include <vector>

namespace topics::supplies {

// A page of these windows: drawn 60 units in, with the calculations button and a worked calculation.
kit::Page supplyPage(const char* title, std::vector<kit::ValueButton> buttons, int calcboxHeight = 148);

void capacitorV(int x, int y, const QString& name, int colour, double farads);
void zenerDiode(int x, int y, const QString& name, int colour, const QString& valueText);
// A terminal: a circle of radius 4.
void terminal(int x, int y, int colour);

}  // namespace topics::supplies
