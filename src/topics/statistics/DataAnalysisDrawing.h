// The small drawing statements the data-analysis pages share beyond the kit's.
#pragma once

#include <QString>

namespace topics::statistics {

// The blank-signed text of a number (" 4.37", "-.5") and the two-decimal rounded text.
QString blank(float value);
QString blank(double value);
QString blank(int value);
QString rounded2(float value);

// PrintTextRight: the trimmed text ending at x.
void rightText(int x, int y, const QString& s, int colour, int size = 8, bool bold = false);
// The root of a fraction and a fraction over a root; each returns the pen x after it (caller units).
int rootOfFraction(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator,
                   int colour, int size = 8);
int fractionOverRoot(int x, int y, const QString& name, bool equals, const QString& numerator,
                     const QString& denominator, int colour, int size = 8);
void sigma(int x, int y, int colour);
// A circle, disc or arc in degrees.
void disc(float style, float x, float y, float radius, int colour, float fromDegrees = 0, float toDegrees = 0);
// The marker of a standard-deviation range: ticks at both ends of a dimension line labelled ±nσ.
void DrawSigmaRange(int x, int y, int half, int colour, const QString& label);
// The drawn normal curve's heights from a table, as line chains from both ends to the peak.
void drawCurve(int colour);

}  // namespace topics::statistics
