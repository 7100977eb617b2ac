// The shared drawing of the AC topic windows: value panel, sine chains, the degree grid, summed sines, symbols.
#include "topics/ac/AcCommon.h"
#include "topics/kit/Controls.h"
#include "topics/kit/WorkedFactors.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diagrams.h"
#include "drawing/symbols/Passives.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>

namespace topics::ac {

// The trigger step of 1500 equals the button pitch, and each place is 1455 wide, which leaves 45
// twips between neighbours. Trigger 0 takes the rightmost place and higher indexes move left.
void layOutAcPanel(shell::TopicWindow& window) {
    // Value buttons 1500 twips apart on pale yellow labels; triggers in the lower row from the right.
    static const kit::PanelPlace kTriggers[] = {{9000, 600, 1455, 375}, {7500, 600, 1455, 375}, {6000, 600, 1455, 375},
                                                {4500, 600, 1455, 375}, {3000, 600, 1455, 375}, {1500, 600, 1455, 375}};
    kit::layOutValuePanel(
        window,
        {.pitch = 1500, .triggers = kTriggers, .labelColour = QColor(255, 255, 192), .calcboxColour = std::nullopt});
}

QString frequencyText(double hertz) {
    return values::FrequencyText(hertz, 0);
}

// Resolves the button's pointer-to-member against this window, so a write through the result
// changes the window's own field. The index counts on the page now showing; outside its buttons
// the result is null and callers have to test it.
double* buttonValue(KitWindow& window, int index) {
    const auto& buttons = window.currentPage().buttons;
    if (index < 0 || index >= int(buttons.size())) return nullptr;
    return &(window.*buttons[size_t(index)].value);
}

// The rows are matched against the page argument, but the value comes from the window's current
// page, so the two must be the same page. The page range includes both ends, and if several rows
// match they are applied in table order.
void limitByTable(KitWindow& window, int page, int index, std::span<const PageLimit> limits) {
    double* value = buttonValue(window, index);
    if (!value) return;
    for (const PageLimit& l : limits)
        if (page >= l.firstPage && page <= l.lastPage && l.index == index) limitEntered(*value, l.limit, -1);
}

// The horizontal scale is 45 pixels per 90°, starting at x = 100, so an angle sits at 100 +
// degrees / 2: 180° at 190, 360° at 280. combinedWaves relies on this origin and scale, and on the
// axis at y = 120.
void degreeGrid(const DegreeGrid& g) {
    line(0, 100, 120, g.axisLength, 0, g.axisColour);
    line(g.markStyle, 100, 120, 0, -75, 0);
    line(g.markStyle, 145, 120, 0, -75, 0);
    line(g.markStyle, 190, 45, 0, 150, 0);
    line(g.markStyle, 235, 120, 0, 75, 0);
    line(g.markStyle, 280, 120, 0, 75, 0);
    static const char* const angles[] = {"0", "90", "180", "270", "360"};
    // The first three labels use the top height and the last two the bottom height.
    for (int i = 0; i < 5; ++i)
        text(g.labelX[i], i < 3 ? g.labelTopY : g.labelBottomY, QString::fromLatin1(angles[i]) + degree(),
             g.labelColour, 8, g.boldLabels);
}

// Both signs count, so the angle lands in the right quadrant from -180° to 180°: quadrature 1 with
// in-phase -1 gives 135°, where a plain arctangent of the ratio gives -45°. Two zeros have no
// direction and are given 0, which also stops a negative zero from yielding 180°.
double phaseOf(double quadrature, double inPhase) {
    if (quadrature == 0 && inPhase == 0) return 0;
    return double(std::atan2(quadrature, inPhase)) / drawing::kRadiansPerDegree;
}

// The first sine is the reference at 0°; the second is split into parts at right angles and along
// it. For 3 and 4 at 90° the parts are 4 and 3, the magnitude 5 and the phase about 53.13°.
SineSum addSines(double first, double second, double phaseDegrees) {
    SineSum s;
    s.quadrature = second * sinDegrees(phaseDegrees);
    s.inPhase = first + second * cosDegrees(phaseDegrees);
    s.magnitude = std::sqrt(s.quadrature * s.quadrature + s.inPhase * s.inPhase);
    s.phase = phaseOf(s.quadrature, s.inPhase);
    return s;
}

// Scales both waves by one factor so that their amplitudes add up to 80 pixels, which the sum
// cannot exceed at any phase. Amplitudes 1 and 3 give a factor of 20, drawn as 20 and 60.
void combinedWaves(double first, double second, double phaseDegrees, int firstColour, int secondColour, int sumColour) {
    const double total = std::fabs(first) + std::fabs(second);
    // Two zero amplitudes would divide by zero below, and an infinite or NaN value would spoil
    // every coordinate, so nothing is drawn.
    if (total == 0 || !std::isfinite(total)) return;
    const double k = 80 / total;
    const double a1 = k * first, a2 = k * second;
    // Adding the scaled amplitudes leaves the phase as it was, since both carry the same positive
    // factor.
    const SineSum r = addSines(a1, a2, phaseDegrees);
    // Half the degrees is the pixel offset on the degree grid: 60° moves a wave's start by 30.
    const double shift2 = phaseDegrees / 2, shiftR = r.phase / 2;
    sineChain({100, 120, 90, 2, 4, a1, firstColour});
    sineChain({100 + shift2, 120, 90, 2, 4, a2, secondColour});
    sineChain({100 + shiftR, 120, 90, 2, 4, r.magnitude, sumColour});
}

// Here a names the quadrature part and b the in-phase part; swapping them would turn the phase
// fraction upside down.
void combiningFormulas(const QString& quadrature, const QString& inPhase, const QString& a, const QString& b,
                       const QString& combinedName, int rootColour, int phaseColour) {
    text(0, 200, quadrature, 8, 8, true);
    text(0, 230, inPhase, 8, 8, true);
    squareRoot(0, 260, combinedName, true, a + squared() + QStringLiteral(" + ") + b + squared(), rootColour, 8, true);
    fraction(0, 290, QStringLiteral("Resultant Phase = tansup(-1)"), false, a, b, phaseColour, 8, true);
}

// Writes a part with up to extra more decimals than N gives it. If N gives (-0.0123) for
// -0.01234567, one extra decimal gives (-0.01235). Text in exponent form is returned unchanged,
// because counting its decimals would include the exponent.
QString partText(double value, int extra) {
    const QString own = N(value);
    if (extra == 0 || own.contains(QLatin1Char('E'))) return own;
    const qsizetype point = own.indexOf(QLatin1Char('.'));
    // A closing bracket is not a decimal: (-0.0123) has nine characters with the point at position
    // 3, so 9 - 3 - 1 - 1 = 4.
    const int ownDecimals = point < 0 ? 0 : int(own.size() - point - 1 - (own.endsWith(QLatin1Char(')')) ? 1 : 0));
    // Formatted without its sign, which returns with the brackets at the end. Zeros are trimmed
    // only while a point is present, so 100 does not shrink to 1.
    QString t = QString::number(std::fabs(value), 'f', ownDecimals + extra);
    while (t.contains(QLatin1Char('.')) && t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return value < 0 ? QStringLiteral("(-") + t + QLatin1Char(')') : t;
}

// Reads a partText result back as the number a reader would see, so (-0.01235) becomes -0.01235.
// The text is taken by value because the removals edit it.
double partValue(QString text) {
    return text.remove(QLatin1Char('(')).remove(QLatin1Char(')')).toDouble();
}

// The sum has to come from addSines with these same amplitudes and phase, as it is shown here as
// their result and not worked out again.
void combiningCalculation(double first, double second, double phaseDegrees, const SineSum& sum, const QString& a,
                          const QString& b, const QString& combinedName, Formatter unit) {
    const QString x = times();
    // The entered values are written with the digits they were entered with (12.345, not 12.35). The two parts
    // carry the decimals the shown results need: 0.0108 and 0.0145 would give 18.08 mA, not the
    // 18.06 mA of the unrounded parts.
    const auto shown = [&](double m) { return unit ? unit(m) : N(m); };
    QString q, p;
    // Stops at the fewest extra decimals for which the written parts reproduce both the shown
    // magnitude and the shown phase. The comparison is between texts, since only visible digits
    // matter. If none match, the parts with four extra decimals stay.
    for (int extra = 0; extra <= 4; ++extra) {
        q = partText(sum.quadrature, extra);
        p = partText(sum.inPhase, extra);
        const double sq = partValue(q), sp = partValue(p);
        if (shown(std::hypot(sq, sp)) == shown(sum.magnitude) &&
            values::AngleText(phaseOf(sq, sp)) == values::AngleText(sum.phase))
            break;
    }
    // The entries keep the digits they were typed with: 12.125mA written 0.0121 gives 0.00605, not 0.00606.
    text(10, 25,
         a + QStringLiteral(" = ") + enteredText(second) + QStringLiteral(" ") + x + QStringLiteral(" Sin ") +
             enteredText(phaseDegrees) + QStringLiteral(" = ") + q,
         kCalculationColour);
    text(10, 50,
         b + QStringLiteral(" = ") + enteredText(first) + QStringLiteral(" + ") + enteredText(second) +
             QStringLiteral(" ") + x + QStringLiteral(" Cos ") + enteredText(phaseDegrees) + QStringLiteral(" = ") + p,
         kCalculationColour);
    const int end = squareRoot(10, 85, combinedName, true, q + squared() + QStringLiteral(" + ") + p + squared(),
                               kCalculationColour);
    text(end + 10, 85,
         QStringLiteral(" = ") + N(sum.magnitude) + (unit ? QStringLiteral(" = ") + unit(sum.magnitude) : QString()),
         kCalculationColour);
    // The unrounded parts go along with their texts so that the choice of case rests on the real
    // values; a tiny part may be written as 0.
    phaseWorkedLine(120, q, p, sum.quadrature, sum.inPhase, sum.phase);
}

void phaseWorkedLine(int y, const QString& numerator, const QString& denominator, double quadrature, double inPhase,
                     double phase) {
    if (inPhase != 0) {
        fraction(10, y, QStringLiteral("Resultant Phase = tansup(-1)"), false, numerator, denominator,
                 kCalculationColour);
        // penX is read straight after the fraction is drawn, so the result follows it whatever its
        // width.
        text(penX() + 10, y, QStringLiteral(" = ") + values::AngleText(phase), kCalculationColour);
    } else if (quadrature != 0) {
        // With no in-phase part the ratio has no finite value, so the line shows infinity with the
        // quadrature's sign: -5 over 0 reads as minus infinity, and phaseOf gives -90°.
        text(10, y,
             QStringLiteral("Resultant Phase = tan\u207b\u00b9(") + (quadrature < 0 ? QStringLiteral("-") : QString()) +
                 QStringLiteral("\u221e) = ") + values::AngleText(phase),
             kCalculationColour);
    } else {
        fraction(10, y, QStringLiteral("Resultant Phase = tansup(-1)"), false, numerator, denominator,
                 kCalculationColour);
        // Beside a wide fraction the note takes two lines, above and below its bar, so that it ends in the box.
        const int x = penX() + 10;
        const QString note = notWorked();
        // Without a current picture the room counts as practically unlimited, which selects the
        // single line.
        const double room = drawing::CurrentPicture ? double(drawing::CurrentPicture->pixelWidth()) : 1e9;
        const int split = note.indexOf(QStringLiteral(": "));
        if (x + drawing::textWidth(note) <= room - 4 || split < 0) {
            text(x, y, note, kCalculationColour);
        } else {
            // The colon stays at the end of the upper line and the space after it is dropped.
            text(x, y - 9, note.left(split + 1), kCalculationColour);
            text(x, y + 9, note.mid(split + 2), kCalculationColour);
        }
    }
}

// The lambda holds the parameters by reference, so it has to run before this function returns. The
// same goes for the wrappers below.
void phaseWaveform(int x, int y, double amplitude, int kind, int colour) {
    vb::skip([&] { drawing::symbols::PhaseWaveform(x, y, amplitude, 0, kind, colour); });
}

void phasorSum(int x, int y, double size, double magnitude1, double magnitude2, double angle1, double angle2,
               const QString& label1, const QString& label2, const QString& labelSum, int colour1, int colour2,
               int colourSum) {
    vb::skip([&] {
        drawing::symbols::PhasorSum(x, y, size, magnitude1, magnitude2, angle1, angle2, label1, label2, labelSum,
                                    colour1, colour2, colourSum);
    });
}

void sineCycle(int x, int y, double amplitude, int colour) {
    vb::skip([&] { drawing::symbols::SineCycle(x, y, amplitude, colour, 0); });
}

void capacitorH(int x, int y, int colour) {
    vb::skip([&] { drawing::symbols::HorizontalCapacitorSymbol(x, y, QString(), colour, 0, 0); });
}

void inductorH(int x, int y, int colour) {
    QString name;
    vb::skip([&] { drawing::symbols::HorizontalInductorSymbol(x, y, name, colour, 0); });
}

}  // namespace topics::ac
