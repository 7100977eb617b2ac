// Digits written one per column for column arithmetic, and a short coloured text whose width the caller continues from.
#pragma once

#include "drawing/Context.h"

#include <QString>

namespace values {

// Prints the digits right-aligned one per 9-unit column, the last at x - 8, bold size 8 in the given colour code.
void PrintDigitColumns(drawing::Int16 x, drawing::Int16 y, const QString& text, int colour);

// Prints the trimmed text in Verdana 7 + ZoomStep in palette colour 0 to 15 (another raises InvalidCall), hands
// back its width and leaves the pen x just after it, the colour black.
void PrintColouredText(drawing::Int16 x, drawing::Int16 y, const QString& text, int colour, int& width);

}  // namespace values
