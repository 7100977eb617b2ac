// Logic gates, level tags, the RS flip-flop box and the labelled bus junction.
#pragma once

#include <QString>

namespace drawing::symbols {

void AndGateSymbol(int x, int y);
void NandGateSymbol(int x, int y);
void OrGateSymbol(int x, int y);
void NorGateSymbol(int x, int y);
void XorGateSymbol(int x, int y);
// The two small AND-shaped gates draw 10 left of the x passed in and leave x 10 smaller.
void SmallAndGateSymbol(int& x, int y);
void SmallNandGateSymbol(int& x, int y);
void SmallOrGateSymbol(int x, int y);
void SmallNorGateSymbol(int x, int y);
void InverterSymbol(int x, int y);
void SmallInverterSymbol(int x, int y);
void LogicZeroBox(int x, int y, int colour);
void LogicOneBox(int x, int y, int colour);
void LogicLevelBox(int x, int y, int colour, int level);
void RsFlipFlopSymbol(int x, int y);
void LabelledJunction(int x, int y, const QString& label, int colour);

}  // namespace drawing::symbols
