// Equation typesetting: sub- and superscripts, fractions, roots, the summation sign and the curly brace.
#pragma once

#include "drawing/Context.h"

#include <QString>

namespace drawing {

// Prints text with one "sub(...)" or "sup(...)" group set one point smaller, lowered or raised;
// bold returns the total width (the group measured at full size). An unclosed group raises VbError.
void PrintSubSupText(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold);
inline void PrintSubSupText(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int&& bold) {
    PrintSubSupText(x, y, text, colour, size, bold);
}
// The width PrintSubSupText returns for the text, measured without printing it.
int SubSupTextWidth(const QString& text, Int16 size, bool bold);

// The width a fraction without a name takes from its x to the end of its bar, in the fonts PrintFraction uses, so a
// caller can place a fraction to end at a given x.
int FractionWidth(Int16 size, const QString& numerator, const QString& denominator, int bold);
// The y at which PrintFraction prints the numerator of a fraction at y, so a caller can set a numerator of its own
// (a text then a root) over a fraction drawn with an empty one.
int FractionNumeratorY(Int16 y, Int16 size);
// The y at which PrintFraction prints the denominator of a fraction at y.
int FractionDenominatorY(Int16 y, Int16 size);
// name [" = "] numerator over denominator; bold returns the x of the end of the bar (also the pen x).
void PrintFraction(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 equals,
                   const QString& numerator, const QString& denominator, int& bold);
inline void PrintFraction(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 equals,
                          const QString& numerator, const QString& denominator, int&& bold) {
    PrintFraction(x, y, size, name, colour, equals, numerator, denominator, bold);
}

// name = 1 / (1/a + 1/b + 1/c); bold returns the pen x after the long bar (XOffset included).
void PrintReciprocalSum(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 ignored,
                        const QString& a, const QString& b, const QString& c, int& bold);
inline void PrintReciprocalSum(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 ignored,
                               const QString& a, const QString& b, const QString& c, int&& bold) {
    PrintReciprocalSum(x, y, size, name, colour, ignored, a, b, c, bold);
}

// name [" = "] the square root of radicand.
void PrintSquareRoot(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 equals,
                     const QString& radicand, Int16 bold);

// name [" = "] the square root of numerator over denominator; bold returns the width of the name part.
void PrintRootOfFraction(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 equals,
                         const QString& numerator, const QString& denominator, int& bold);
inline void PrintRootOfFraction(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 equals,
                                const QString& numerator, const QString& denominator, int&& bold) {
    PrintRootOfFraction(x, y, size, name, colour, equals, numerator, denominator, bold);
}

// name [" = "] numerator over the square root of denominator; bold returns the width of the name part.
void PrintFractionOverRoot(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 equals,
                           const QString& numerator, const QString& denominator, int& bold);
inline void PrintFractionOverRoot(Int16 x, Int16 y, Int16 size, const QString& name, int colour, Int16 equals,
                                  const QString& numerator, const QString& denominator, int&& bold) {
    PrintFractionOverRoot(x, y, size, name, colour, equals, numerator, denominator, bold);
}

// lead, then a root sign over radicand: the sign's tick starts just after the lead's measured end, whatever the
// font makes of it, and its bar spans the radicand. Returns the x of the end of the bar, in caller units.
int PrintTextThenRoot(Int16 x, Int16 y, const QString& lead, const QString& radicand, int colour, Int16 size,
                      Int16 bold);

// A summation sign drawn to the left of x.
void SigmaSymbol(Int16 x, Int16 y, int colour);

// A right-hand curly brace 2n + 20 high from (x, y) with three size-8 labels beside it at x + n + 7.
void DrawBrace(Int16 x, Int16 y, Int16 n, int colour, const QString& label1, const QString& label2,
               const QString& label3, Int16 bold);

}  // namespace drawing
