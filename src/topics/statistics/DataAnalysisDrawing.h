// The small drawing statements the data-analysis pages share beyond the kit's.
#pragma once

#include "topics/kit/Statements.h"

#include <QString>

namespace shell {
class TopicWindow;
}

namespace topics::statistics {

inline QString T(const char* s) {
    return QString::fromUtf8(s);
}
// Captions a page button of the window.
void captionTrigger(shell::TopicWindow& window, int index, const char* caption);
// A count the pages loop over, a whole number held to the range their stores have.
int wholeCount(double value, int lowest, int highest);

// The blank-signed text of a number (" 4.37", "-.5") and the two-decimal rounded text.
QString blank(double value);
QString blank(int value);
QString rounded2(double value);

// PrintTextRight: the trimmed text ending at x.
using kit::rightText;
// The root of a fraction and a fraction over a root; each returns the pen x after it (caller units).
int rootOfFraction(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator,
                   int colour, int size = 8);
int fractionOverRoot(int x, int y, const QString& name, bool equals, const QString& numerator,
                     const QString& denominator, int colour, int size = 8);
void sigma(int x, int y, int colour);
// A circle, disc or arc in degrees.
void disc(double style, double x, double y, double radius, int colour, double fromDegrees = 0, double toDegrees = 0);
// The marker of a standard-deviation range: ticks at both ends of a dimension line labelled ±nσ.
void DrawSigmaRange(int x, int y, int half, int colour, const QString& label);
// The drawn normal curve's heights from a table, as line chains from both ends to the peak.
void drawCurve(int colour);

}  // namespace topics::statistics
