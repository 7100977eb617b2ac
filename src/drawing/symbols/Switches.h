// Switch and relay symbols; each but the relay contacts erases its other state before drawing the current one.
#pragma once

#include <QString>

namespace drawing::symbols {

void PushToMakeSymbol(int x, int y, int pressed, const QString& label);
void PushToBreakSymbol(int x, int y, int pressed, const QString& label);
// x comes back 15 smaller.
void SidewaysPushToMakeSymbol(int& x, int y, int closed, const QString& label);
// Pressed only for exactly -1.
void SidewaysPushToBreakSymbol(int x, int y, int pressed, const QString& label);
void ChangeoverSwitchSymbol(int x, int y, int up);
void ChangeoverSwitchLeftSymbol(int x, int y, int up);
void OnOffSwitchSymbol(int x, int y, int closed);
void TwoWaySwitchSymbol(int x, int y, const QString& label, int left);
void RelayContactsSymbol(int x, int y, int closed);

}  // namespace drawing::symbols
