// Transistor and amplifier symbols.
#pragma once

#include <QString>

namespace drawing::symbols {

// Declares drawing calls that each take an integer position, some of them with a name or label to
// go with the symbol. They return nothing, so a caller learns neither size nor success from them.
void NpnSymbol(int x, int y, const QString& name);
void SmallNpnSymbol(int x, int y);
void NpnEmitterUpSymbol(int x, int y);
void NpnFacingLeftSymbol(int x, int y, const QString& name);
void PnpSymbol(int x, int y, const QString& name);
void PnpEmitterDownSymbol(int x, int y, const QString& name);
void PnpFacingLeftSymbol(int x, int y, const QString& name);
void NpnEmitterRightSymbol(int x, int y);
void NpnEmitterLeftSymbol(int x, int y);
void DarlingtonSymbol(int x, int y, int colour);
void JfetSymbol(int x, int y);
void MosfetSymbol(int x, int y, int nChannel, const QString& label);
void OpAmpSymbol(int x, int y);

}  // namespace drawing::symbols
