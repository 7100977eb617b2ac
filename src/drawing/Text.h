// Text primitives: every text on a picture is printed by this family, in caller coordinates.
#pragma once

#include "drawing/Context.h"

#include <QString>

namespace drawing {

// Arguments that hand a value back (the width in bold, an advancing x or y) take an int variable; a plain number
// may be passed where the caller does not want the value.

// Text style codes of PrintText, PrintTextCentred and PrintTextOverbar.
enum TextStyle : int { PlainText = 0, Underlined = 1, Overbar = 2, DoubleOverbar = 3 };

// Prints text with its left edge at (x, y); bold is the bold flag on entry and the printed width on return.
// Leaves the pen x at x + width in caller coordinates, so it can be passed back as the next x of the line.
void PrintText(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold, Int16 style);
inline void PrintText(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int&& bold, Int16 style) {
    PrintText(x, y, text, colour, size, bold, style);
}

// Prints text centred on x; returns no width. Leaves the pen x at the centre (picture units).
void PrintTextCentred(Int16 x, Int16 y, const QString& text, int colour, Int16 size, Int16 bold, Int16 style);

// Prints text with its right edge at x; bold returns the width. Leaves the pen x at the right edge (picture units).
void PrintTextRight(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold);
inline void PrintTextRight(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int&& bold) {
    PrintTextRight(x, y, text, colour, size, bold);
}

// As PrintTextRight, in Arial.
void PrintTextRightArial(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold);
inline void PrintTextRightArial(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int&& bold) {
    PrintTextRightArial(x, y, text, colour, size, bold);
}

// As PrintText, but style 2 draws one bar over the full width, one unit higher; style 3 is plain.
void PrintTextOverbar(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold, Int16 style);
inline void PrintTextOverbar(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int&& bold, Int16 style) {
    PrintTextOverbar(x, y, text, colour, size, bold, style);
}

// Prints the characters of text one under the other in size 8; y advances by 9 per character.
void PrintTextVertically(Int16 x, int& y, const QString& text, int colour, Int16 bold);
inline void PrintTextVertically(Int16 x, int&& y, const QString& text, int colour, Int16 bold) {
    PrintTextVertically(x, y, text, colour, bold);
}

// Prints the characters of text right to left at a pitch of size units ending at x - size;
// bold returns the sum of every character's width plus 2. The last argument is not used.
void PrintSpacedDigits(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold, Int16 unused);
inline void PrintSpacedDigits(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int&& bold,
                              Int16 unused) {
    PrintSpacedDigits(x, y, text, colour, size, bold, unused);
}

// Prints the "-"-separated parts of labels centred 36 units apart; a part starting with "O" prints barred,
// without the O. x advances by 36 per part.
void PrintLogicLabels(int& x, Int16 y, const QString& labels, int colour, Int16 size, Int16 bold);
inline void PrintLogicLabels(int&& x, Int16 y, const QString& labels, int colour, Int16 size, Int16 bold) {
    PrintLogicLabels(x, y, labels, colour, size, bold);
}

}  // namespace drawing
