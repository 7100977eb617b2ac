// The arithmetic of the fraction pages, worked on the number texts the pages show. No widgets.
#pragma once

#include <QString>

namespace topics::numbers {

// The two-decimal text of a value (at most two decimals, ".00" dropped) and the number it reads back as.
QString twoDecimals(double value);
double readBack(const QString& text);

// A decimal number's text as a fraction over a power of ten: f over D, the improper numerator I = f + D × whole, and
// f and D divided by g, their highest common divisor not above 1000.
struct DecimalFraction {
    bool whole = false;  // the text holds no point
    QString wholeText;   // the digits before the point
    int places = 0;      // the digits after it
    double f = 0, D = 1, I = 0;
    int g = 0;
    double sN = 0, sD = 0;  // the simplified fraction part
};
DecimalFraction decimalFraction(const QString& number);

// A result N over D as a whole or a mixed number, simplified: the quotient's two-decimal text; when it is not whole,
// the whole part w (empty for 0), the remainder r over t and the same divided by g, the highest common divisor not
// above 1000 (g stays 0 and the fraction as it is when none divides both).
struct SimplifiedResult {
    bool valid = false;  // D is not 0
    bool whole = false;
    QString quotient;
    QString w, r, t;
    int g = 0;
    QString rs, ts;
    bool differs = false;  // the simplified fraction differs from N over D: the page writes the final line
};
SimplifiedResult simplifiedResult(double N, double D);

// The step between the dividing lines of a fraction pie with denominator d, in whole degrees: 360 / d rounded
// (halves to even), at least one degree so that the lines end for every denominator; 0 for a denominator of 0.
int pieStep(int d);

}  // namespace topics::numbers
