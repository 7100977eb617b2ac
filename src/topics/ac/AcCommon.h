// What the AC topic windows share beyond the topic kit: the offset and scale their pages draw with, the value
// panel, the special characters of their texts, sine waves drawn as chains of lines, the degree grid of the
// phase pages, the sum of two out-of-phase sines, and the phasor and waveform symbols as skipping statements.
#pragma once

#include "topics/kit/Statements.h"
#include "topics/kit/TopicKit.h"
#include "topics/kit/WorkedFactors.h"

#include <QString>
#include <span>

namespace topics::ac {

// The AC pages draw with the kit's statements and value entry.
using namespace topics::kit;

// The x offset and y scale every AC page draws with.
constexpr int kAcXOffset = 60;
constexpr double kAcYScale = 1.28;

// Value buttons in one row with their labels under them, the triggers in the lower row from the right.
// Call from createOwnControls.
void layOutAcPanel(shell::TopicWindow& window);

// The frequency formatter with its precision flag off, as a label formatter.
QString frequencyText(double hertz);

// A range limit of a value button: the pages it holds on, the button, the largest magnitude.
struct PageLimit {
    int firstPage, lastPage, index;
    double limit;
};
// The variable of the page's button index, or null for a button the page does not use.
double* buttonValue(KitWindow& window, int index);
// Puts the value just entered through LimitInput when the table limits that page's button.
void limitByTable(KitWindow& window, int page, int index, std::span<const PageLimit> limits);

// The degree grid of the phase pages: the time axis from (100, 120) and the marks at 0, 90, 180, 270 and 360
// degrees (x 100 + angle / 2): up from the axis at 0 and 90, from y 45 down 150 at 180, down from the axis at 270
// and 360, each 75 long; then the five angle labels at their positions.
struct DegreeGrid {
    double axisLength;
    int axisColour;
    int markStyle;
    int labelColour;
    bool boldLabels;
    int labelX[5];
    int labelTopY, labelBottomY;
};
void degreeGrid(const DegreeGrid& grid);

// Two sines of one frequency, the second displaced by phase degrees: the part of the second at right angles to the
// first, the first plus the part in phase with it, the magnitude of the sum and its phase. The phase is the
// direction of the sum (atan2), so it has a value also when the in-phase part is 0.
struct SineSum {
    double quadrature = 0;
    double inPhase = 0;
    double magnitude = 0;
    double phase = 0;
};
SineSum addSines(double first, double second, double phaseDegrees);
// The direction in degrees of the sum of quadrature and in-phase parts; 0 when both are 0.
double phaseOf(double quadrature, double inPhase);

// The three waves of a combining page, each one cycle of 90 steps of 4 degrees from x 100 on the axis y 120,
// scaled so that the two inputs together span 80 units: the first at 0, the second shifted by its phase, the sum
// drawn as its own sine shifted by its phase (half a unit a degree).
void combinedWaves(double first, double second, double phaseDegrees, int firstColour, int secondColour, int sumColour);

// A part of a worked line with extra decimals beyond N's own (trailing zeros dropped, a negative one in brackets),
// and the value such a text stands for.
QString partText(double value, int extra);
double partValue(QString text);

// The formulas of a combining page at x 0: the quadrature and in-phase texts in grey, the root of a² + b² under
// the combined name and the resultant phase tan⁻¹(a / b), all bold.
void combiningFormulas(const QString& quadrature, const QString& inPhase, const QString& a, const QString& b,
                       const QString& combinedName, int rootColour, int phaseColour);
// The worked calculation of a combining page: the two parts, the combined value (with its unit text when unit is
// given) and the resultant phase; a and b name the parts.
void combiningCalculation(double first, double second, double phaseDegrees, const SineSum& sum, const QString& a,
                          const QString& b, const QString& combinedName, Formatter unit);

// The worked resultant phase at (10, y): tan⁻¹(numerator / denominator) = phase. With no in-phase part the
// quotient is unbounded: the line reads tan⁻¹(±∞) = ±90°, or, with no quadrature part either, the sum has no
// direction and the line says it cannot be worked.
void phaseWorkedLine(int y, const QString& numerator, const QString& denominator, double quadrature, double inPhase,
                     double phase);

// The symbols the AC pages draw with, as skipping statements.
void phaseWaveform(int x, int y, double amplitude, int kind, int colour);
void phasorSum(int x, int y, double size, double magnitude1, double magnitude2, double angle1, double angle2,
               const QString& label1, const QString& label2, const QString& labelSum, int colour1, int colour2,
               int colourSum);
void sineCycle(int x, int y, double amplitude, int colour);
void capacitorH(int x, int y, int colour);
void inductorH(int x, int y, int colour);

}  // namespace topics::ac
