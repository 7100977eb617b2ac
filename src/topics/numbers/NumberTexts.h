// The digit-by-digit working of the number conversion pages, as pure functions of a number and its text.
#pragma once

#include <QString>
#include <optional>

namespace topics::numbers {

// Rounding a decimal number to a count of places, worked on the number's signed text.
struct Rounding {
    QString number;         // the signed text of the number (" 1.2345")
    int places = 0;         // the decimal places that text shows
    bool whole = false;     // the number has no fraction part: nothing is rounded
    bool tooMany = false;   // more places were asked for than the text shows: nothing is rounded
    QString rounded;        // the rounded value, without its leading blank ("1.235")
    int roundedPlaces = 0;  // the places the rounded text shows: all those asked for, trailing zeros too
};
Rounding roundToPlaces(double number, int places);

// A decimal number corrected to a count of significant figures, worked on the digits of its text.
struct SignificantFigures {
    QString number;  // the signed text of the number
    QString low;     // the range of values its digits stand for
    QString high;
    QString result;  // the number corrected to the figures ("6842.6", "12300", ".0046")
};
SignificantFigures toSignificantFigures(double number, int figures);
// The most figures a number is corrected to: the significant figures a double holds.
inline constexpr int kMostSignificantFigures = 15;

// The value of a text that is a number as a whole (an optional sign, digits with at most one point, an optional
// exponent "E" with an optional sign and digits; blanks around it); none for any other text.
std::optional<double> numberOfText(const QString& text);
// How many exponent marks ("E") a text holds.
int exponentMarks(const QString& text);

// An ordinary number brought into standard form: the index (the divisions by ten, or minus the multiplications)
// and the plain text of the mantissa, which keeps one whole digit.
struct StandardForm {
    int index = 0;
    QString mantissa;
};
StandardForm toStandardForm(const QString& plain);

// A number in ordinary form: its digits (as the plain form gives them) written out in place, never with an exponent,
// with a leading blank at or above zero and no "0" before the point (" .00002123456", " 120000000", "-.5").
QString ordinaryFormText(double value);

}  // namespace topics::numbers
