// The arithmetic of the fraction pages, worked on the number texts the pages show. No widgets.
#pragma once

#include <QString>
#include <vector>

namespace topics::numbers {

// The two-decimal text of a value (at most two decimals, ".00" dropped) and the number it reads back as.
QString twoDecimals(double value);
double readBack(const QString& text);

// A decimal number's text as a fraction over a power of ten: f over D, the improper numerator I = f + D × whole, and
// f and D divided by g, their highest common factor.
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
// the whole part w (empty for 0), the remainder r over t and the same divided by g, their highest common factor
// (g is 0 when both are 0, and the fraction then stays as it is).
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

// The angles in degrees of a fraction pie's dividing lines for denominator d: 360 m / |d| for m = 0 to |d| (the
// last closes the turn), so that the disc is cut into |d| equal sectors (sevenths 51.43 degrees apart, not 51 with
// a 3-degree sliver); none for 0, nor for more than 60 parts, whose lines would fill the disc and hide the sector.
std::vector<double> pieLineAngles(int d);

}  // namespace topics::numbers
