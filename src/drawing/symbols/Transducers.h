// Transducer symbols and block-diagram boxes.
#pragma once

#include <QString>

namespace drawing::symbols {

void LoudspeakerSymbol(int x, int y);
void AntennaSymbol(int x, int y);
void EarpieceSymbol(int x, int y);
void MicrophoneSymbol(int x, int y);
void BuzzerSymbol(int x, int y);
// fillColour is a palette code 0 to 15.
void SmallTapeSymbol(int x, int y, int fillColour, const QString& label);
// With centred non-zero, x comes back as the box's left edge.
void BlockDiagramBox(int& x, int y, int fillColour, int textColour, int centred, const QString& line1,
                     const QString& line2, const QString& line3);

}  // namespace drawing::symbols
