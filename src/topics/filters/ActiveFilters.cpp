// ActiveFilters: a low-pass filter with a buffer and the inverting low-pass and high-pass filters, with their
// responses in decibels in the graph window.
#include "topics/filters/ActiveFilters.h"
#include "values/Constants.h"

#include "drawing/Context.h"
#include "drawing/Equations.h"
#include "drawing/symbols/Transistors.h"
#include "platform/vb/Vb.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/kit/frames/ReactiveDrawing.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <array>
#include <cmath>

namespace topics::filters {

using namespace topics::kit;
using kit::assignFinite;
using kit::capacitorH;
using kit::capacitorV;
using kit::squareRoot;

namespace {

enum PageNumber { BufferPage, LowPassPage, HighPassPage };

constexpr double kTwoPi = kActiveTwoPi;
const QString kRoot = QStringLiteral("\u221a");

// R / root(1 + p^2), the size of R in parallel with a reactance R / p.
double overRootOfOnePlusSquare(double p, double ohms) {
    return ohms / std::sqrt(1 + p * p);
}

QString frequencyText(double hertz) {
    return values::FrequencyText(hertz, 0);
}

void quotient(double& target, double a, double b) {
    if (b != 0) assignFinite(target, a / b);
}

double cutOff(double ohms, double farads) {
    double fc = 0;
    quotient(fc, 1, ohms * kTwoPi * farads);
    return fc;
}

// The root of Xc squared plus R squared, the squares taken in double precision.
double seriesRoot(double xc, double ohms) {
    double z = 0;
    assignFinite(z, std::sqrt(double(xc) * double(xc) + double(ohms) * double(ohms)));
    return z;
}

// The size of the feedback impedance of R2 in parallel with C2 at f: R2 / |1 + j w C2 R2|, the two parts of the
// denominator at right angles (R2 / root 2 at fc, where w C2 R2 is 1).
double feedback(double r2, double farads, double f) {
    double z = 0;
    const double product = r2 * farads * f * kTwoPi;
    quotient(z, r2, std::sqrt(1 + product * product));
    return z;
}

void keepWithinRails(ActiveFilter& a, double ideal) {
    a.railed = opamps::railed(ideal, kActiveSupplyRail);
    a.vout = a.railed.output;
}

// The shown output: the value, marked where the rail holds it.
QString outputText(const ActiveFilter& a) {
    return values::VoltageText(a.vout) + (a.railed.saturated ? QStringLiteral(" (saturated)") : QString());
}

// The working's last line where the rail holds the output: the supply it assumes and what the rail does.
void saturationLine(const ActiveFilter& a, int y) {
    if (a.railed.saturated)
        text(10, y, QStringLiteral("On a \u00b115V supply, ") + opamps::saturationText(a.railed) + QLatin1Char('.'),
             kCalculationColour);
}

// R squared plus Xc squared under a root, the two with the digits the root as shown needs (12.345, not 12.35).
QString rootOfSquares(double ohms, double xc, double z) {
    const auto f = kit::workedFactors<2>(
        {ohms, xc}, [](const std::array<double, 2>& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1]); }, z,
        values::ResistanceText);
    return f.texts[0] + squared() + QStringLiteral(" + ") + f.texts[1] + squared();
}

void subSupText(int x, int y, const QString& s, int colour) {
    draw([&] {
        int width = 0;
        drawing::PrintSubSupText(x, y, s, colour, 8, width);
    });
}

void opAmp(int x, int y) {
    draw([&] { drawing::symbols::OpAmpSymbol(x, y); });
}

using A = ActiveFilters;
const ValueButton kVin{"Vin", "Positive Voltage.", &A::InputVoltage, values::VoltageText};
const ValueButton kR1{"Resistor R1", "Resistance.", &A::ResistorR1, values::ResistanceText};
const ValueButton kR2{"Resistor R2", "Resistance.", &A::ResistorR2, values::ResistanceText};

std::vector<Page> activePages() {
    return {
        {.title = "RC Low Pass Buffer Active Filter.",
         .buttons = {kVin, kR1, {"Capacitor C", "Capacitance.", &A::FilterCapacitance, values::CapacitanceText}},
         .calcboxHeight = 167},
        {.title = "RC Low Pass Active Filter.",
         .buttons = {kVin, kR1, kR2,
                     {"Capacitor C2", "Capacitance.", &A::FilterCapacitance, values::CapacitanceText}},
         .calcboxHeight = 167},
        {.title = "RC High Pass Active Filter.",
         .buttons = {kVin, kR1, kR2,
                     {"Capacitor C1", "Capacitance.", &A::FilterCapacitance, values::CapacitanceText}},
         .calcboxHeight = 167},
    };
}

const kit::TheoryNotes kTheory[] = {
    {"Active filters combine active and passive components. The active part, a transistor or, as here, an "
     "op-amp, gives gain or attenuation only at the frequencies of the pass band.",
     "This example uses the amplifier as a buffer with a gain of 1. The response falls at -20 dB per decade of "
     "frequency, as for the passive filter, but thanks to the buffer the loading of the next stage (its input "
     "impedance) does not affect it.",
     "R1 and C1 form the low-pass filter whose output drives the non-inverting input of the op-amp. Since there is "
     "virtually no voltage across the op-amp's inputs and its input current is negligible, only a very small "
     "current flows through Rf, so the voltage across C1 is almost equal to Vout.",
     "Exchanging the positions of R1 and C1 turns the circuit into a high-pass filter."},
    {"Low-frequency passive filters often need inductors of very large value, which are expensive and bulky. "
     "Active filters reach the same low cut-off frequencies more efficiently and rarely use inductors, because of "
     "the DC resistance of a coil.",
     "The simple circuit rolls off at -20 dB per decade; cascading circuits gives steeper slopes.",
     "The formulas show the calculation: the parallel impedance of R2 and C2 forms the feedback path, which with "
     "R1 sets the circuit gain Av.",
     "Above fc the reactance of C2, in parallel with R2, becomes much lower, so the feedback impedance and with it "
     "the gain of the op-amp fall as the frequency rises, attenuating the output. Below fc C2 presents a high "
     "impedance and Av is set mainly by the resistors R2 and R1."},
    {"Rearranging the feedback resistor R2 with R1 and C1 gives a high-pass active filter: the cut-off frequency "
     "is set by the reactance of C1 in series with R1, and the voltage gain by the ratio of the feedback resistor "
     "R2 to the input impedance of R1 and C1.",
     "The series impedance of R1 and C1 is low above fc, so the gain of the amplifier rises; below fc its high "
     "value reduces the gain, rejecting those frequencies.",
     nullptr, nullptr},
};

}  // namespace

// ---- The figures ----

ActiveFilter lowPassBuffer(double vin, double r1, double farads) {
    ActiveFilter a;
    a.fc = cutOff(r1, farads);
    quotient(a.xc, 1, farads * kTwoPi * a.fc);
    a.zin = seriesRoot(a.xc, r1);
    double share = 0;
    quotient(share, a.xc, a.zin);
    double ideal = 0;
    assignFinite(ideal, share * vin);
    keepWithinRails(a, ideal);
    return a;
}

ActiveFilter lowPassActive(double vin, double r1, double r2, double farads) {
    ActiveFilter a;
    a.fc = cutOff(r2, farads);
    a.zin = feedback(r2, farads, a.fc);
    quotient(a.av, a.zin, r1);
    a.av = -a.av;
    double ideal = 0;
    assignFinite(ideal, a.av * vin);
    keepWithinRails(a, ideal);
    return a;
}

ActiveFilter highPassActive(double vin, double r1, double r2, double farads) {
    ActiveFilter a;
    a.fc = cutOff(r1, farads);
    quotient(a.xc, 1, a.fc * kTwoPi * farads);
    a.zin = seriesRoot(a.xc, r1);
    quotient(a.av, r2, a.zin);
    a.av = -a.av;
    double ideal = 0;
    assignFinite(ideal, a.av * vin);
    keepWithinRails(a, ideal);
    return a;
}

FilterChart activeChart(int page, double r1, double r2, double farads) {
    // The voltage ratio of the page at f, in single precision.
    const auto ratio = [&](double f) {
        double xc = 0, r = 0;
        switch (page) {
            case BufferPage:
                quotient(xc, 1, farads * kTwoPi * f);
                quotient(r, xc, std::sqrt(r1 * r1 + xc * xc));
                break;
            case LowPassPage:
                quotient(r, feedback(r2, farads, f), r1);
                break;
            default:
                quotient(xc, 1, farads * (f * kTwoPi));
                quotient(r, r2, std::sqrt(xc * xc + r1 * r1));
                break;
        }
        return r;
    };
    const double fc = cutOff(page == LowPassPage ? r2 : r1, farads);
    const std::optional<double> reference = decibels(ratio(fc));
    return decadeChart(
        8 * kActivePointsPerDecade + 1, 2,
        [&](double f) { return std::vector<std::optional<double>>{decibels(ratio(f)), reference}; },
        kActivePointsPerDecade);
}

// ---- The window ----

ActiveFilters::ActiveFilters()
    : ReactiveWindow(kit::reactiveFrame(QStringLiteral("ActiveFilters")), activePages(), kTheory) {}

void ActiveFilters::presetDefaults(int) {
    FilterCapacitance = 1e-7;
    ResistorR1 = 1000;
    ResistorR2 = 10000;
    InputVoltage = 0.001;
}

void ActiveFilters::drawPage(int page) {
    switch (page) {
        case BufferPage:
            LowPassBufferFilterPage();
            break;
        case LowPassPage:
            LowPassActiveFilterPage();
            break;
        case HighPassPage:
            HighPassActiveFilterPage();
            break;
        default:
            break;
    }
}

void ActiveFilters::fillGraph(int page, const ActiveFilter&, std::initializer_list<HeadingLine> heading) {
    writeGraphHeading(Caption(), heading);
    fillFilterChart(activeChart(page, ResistorR1, ResistorR2, FilterCapacitance), {12, 9},
                    QStringLiteral("Frequency. (log scale)"), QStringLiteral("dB"), kActivePointsPerDecade);
}

// ---- Page 0: low pass with a buffer ----

void ActiveFilters::LowPassBufferFilterPage() {
    captionPage();
    const double vin = InputVoltage, r1 = ResistorR1, c = FilterCapacitance;
    const QString m = spacedTimes();

    opAmp(250, 50);
    resistorH(100, 105, QStringLiteral("1"), 2, r1);
    resistorH(245, 30, QStringLiteral("f"), 2, r1);
    acCapacitorV(190, 105, QStringLiteral("1"), 4, c);
    commands(70, 105, QStringLiteral("c0 r35 br60 r55 bm100,-20 r75 l50 u55 l40 bl55 l40 d35 r12 bl30 bd97 r205 l330"));
    dot(70, 105, 6);
    dot(70, 162, 6);
    dot(400, 85, 1);
    dot(400, 162, 1);
    smallDot(190, 105, 0);
    smallDot(345, 85, 0);
    smallDot(190, 162, 0);

    commands(100, 190, QStringLiteral("c0 d80 r200"));
    arrowRight(300, 270, 0, 7);
    arrowUp(100, 190, 0, 7);
    text(68, 190, QStringLiteral("Vin"), 6);
    // Clear of the response's vertical axis at x 100, where the passive filters' sketches set it.
    text(25, 210, QStringLiteral("Vin ") + times() + QStringLiteral(" 0.707"), 6);
    text(55, 222, QStringLiteral("= -3dB"), 6);
    text(280, 275, QStringLiteral("Freq"), 2);
    text(120, 275, QStringLiteral("Pass Band"), 1);
    text(175, 298, QStringLiteral("fc cut-off"), 9);
    line(0, 100, 201, 68, 0, 12);
    drawSketch({120, 2, 233, 32, 90, 275, 165, 201, 12});
    lineFromPen(50, 2, 12);
    line(2, 100, 215, 92, 0, 1);
    line(2, 192, 215, 0, 80, 9);

    const ActiveFilter a = lowPassBuffer(vin, r1, c);
    const QString cText = values::CapacitanceText(c), fcText = frequencyText(a.fc);
    text(380, 180, QStringLiteral("C1 = ") + cText, 4);
    text(380, 200, QStringLiteral("Rf = R1 = ") + values::ResistanceText(r1), 2);
    text(380, 220, QStringLiteral("fc cut-off @ -3dB point = ") + fcText, 9);
    text(380, 240,
         QStringLiteral("Xc of ") + cText + QStringLiteral(" @ ") + fcText + QStringLiteral(" = ") +
             values::ResistanceText(a.xc),
         4);
    subSupText(380, 260, QStringLiteral("Zsub(in) @ -3dB = ") + values::ResistanceText(a.zin), 3);
    text(380, 280, QStringLiteral("Vout @ -3dB = ") + outputText(a), 1);

    verticalDimension(70, 160, 18, 6, true, values::VoltageText(vin), false, true);
    verticalDimension(400, 160, 28, 1, true, values::VoltageText(a.vout), false, true);

    fraction(30, 50, QStringLiteral("Xc"), true, QStringLiteral("1"),
             QStringLiteral("2") + m + QStringLiteral("pi") + m + QStringLiteral("fc") + m + QStringLiteral("C"), 4, 8,
             true);
    squareRoot(400, 20, QStringLiteral("Zsub(in)"), true,
               QStringLiteral("R1") + squared() + QStringLiteral(" + Xc") + squared(), 3, 8, true);
    const int bar = fraction(400, 50, QStringLiteral("Vout = Vin ") + times() + QStringLiteral(" "), false,
                             QStringLiteral("Xc"), QStringLiteral("Zin"), 1, 8, true);
    text(bar + 5, 50, times() + QStringLiteral(" A"), 1, 8, true);

    beginCalculation(*this);
    const int cc = kCalculationColour;
    calculationFraction(30, QStringLiteral("Xc"), QStringLiteral("1"),
                        twoPiFactors(a.fc, c, a.xc, TwoPiForm::Reciprocal, QString(), values::ResistanceText),
                        QStringLiteral(" = ") + N(a.xc) + QStringLiteral(" = ") + values::ResistanceText(a.xc));
    const int end = squareRoot(10, 65, QStringLiteral("Zsub(in)"), true, rootOfSquares(r1, a.xc, a.zin), cc);
    workedLine(end + 10, 65, QStringLiteral(" = ") + N(a.zin) + QStringLiteral(" = ") + values::ResistanceText(a.zin),
               cc);
    // Vin, Xc and Zin carry the digits the output as shown needs (2200 x 1000 / 1414.2136, not / 1414.21).
    const auto share = kit::workedFactors<3>(
        {vin, a.xc, a.zin}, [](const std::array<double, 3>& v) { return v[0] * v[1] / v[2]; }, a.railed.ideal,
        values::VoltageText);
    const int out =
        fraction(10, 95, QStringLiteral("Vout = ") + share.texts[0] + m, false, share.texts[1], share.texts[2], cc);
    text(out + 5, 95,
         QStringLiteral(" = ") + N(a.railed.ideal) + QStringLiteral(" = ") + values::VoltageText(a.railed.ideal), cc);
    saturationLine(a, 125);

    fillGraph(BufferPage, a,
              {{10, 2, QStringLiteral("Capacitance = ") + cText, 4},
               {10, 20, QStringLiteral("Resistance = ") + values::ResistanceText(r1), 2},
               {180, 2, QStringLiteral("Frequency cut-off @ -3dB point = ") + fcText, 9}});
}

// ---- Pages 1 and 2: the inverting filters ----

void ActiveFilters::drawInvertingSketch(bool highPass) {
    const int ink = highPass ? 12 : 1;
    commands(100, 210, QStringLiteral("c0 d80 r200"));
    arrowRight(300, 290, 0, 7);
    arrowUp(100, 210, 0, 7);
    text(68, 205, QStringLiteral("Vout"), ink);
    text(40, 225, QStringLiteral("Vin ") + times() + QStringLiteral(" Av"), ink);
    text(55, 237, QStringLiteral("= -3dB"), ink);
    text(280, highPass ? 275 : 295, QStringLiteral("Freq"), 2);
    if (highPass) {
        text(220, 292, QStringLiteral("Pass Band"), 1);
        text(175, 303, QStringLiteral("fc cut-off"), 5);
        line(0, 100, 288, 38, -2, 1);
        drawSketch({180, 2, 253, 32, -90, 90, 135, 285, 1});
        lineFromPen(50, 0, 1);
        line(2, 100, 235, 192, 0, 1);
        line(2, 195, 235, 0, 65, 5);
    } else {
        text(120, 293, QStringLiteral("Pass Band"), 1);
        text(175, 303, QStringLiteral("fc cut-off"), 9);
        line(0, 100, 221, 68, 0, 12);
        drawSketch({120, 2, 253, 32, 90, 275, 165, 221, 12});
        lineFromPen(50, 2, 12);
        line(2, 100, 235, 92, 0, 1);
        line(2, 192, 235, 0, 68, 9);
    }
}

namespace {

// The fc line of the inverting pages' calculation: 1 over 2 x pi x R x C, the result 5 after the bar.
void cutOffCalculation(double ohms, double farads, double fc) {
    const int bar = fraction(10, 30, QStringLiteral("fc = "), false, QStringLiteral("1"),
                             twoPiFactors(ohms, farads, fc, TwoPiForm::Reciprocal, QString(), frequencyText), kCalculationColour);
    workedLine(bar + 5, 30, QStringLiteral(" = ") + N(fc) + QStringLiteral(" = ") + frequencyText(fc), kCalculationColour);
}

// An inverting stage's gain as the page writes it: two decimals, or below 0.1 three significant figures, so that a
// gain of -0.000707 is not written -0.001.
QString gainText(double av) {
    return std::fabs(av) < 0.1 && av != 0 ? N(av) : values::DecimalText(av, -1);
}

// The gain and output lines of the inverting pages' calculation.
void gainCalculation(int y, double numerator, double denominator, const ActiveFilter& a, double vin,
                     const QString& avText, int outY) {
    const int cc = kCalculationColour;
    const QString m = spacedTimes();
    // An inverting stage's gain is minus the ratio of its resistances, and the output is the input times that gain.
    // The impedances carry the digits the gain as shown needs (10000 / 0.6647, not / 0.665).
    const QString gain = N(a.av);
    const auto ratio = kit::workedFactorsUntil<2>(
        {numerator, denominator}, [](const std::array<double, 2>& f) { return -f[0] / f[1]; },
        [&](double worked) { return readsAsN(worked, gain) && gainText(worked) == avText; }, 7);
    const int bar = fraction(10, y, QStringLiteral("Av = -"), false, ratio.texts[0], ratio.texts[1], cc);
    workedLine(bar + 5, y, QStringLiteral(" = ") + gain + QStringLiteral(" = ") + avText, cc);
    // The gain carries the digits the shown output needs (7.30 x (-7.07) is -51.61, the output -51.62).
    const QString ideal = N(a.railed.ideal), idealText = values::VoltageText(a.railed.ideal);
    const auto out = kit::workedFactorsUntil<2>(
        {vin, a.av}, [](const std::array<double, 2>& f) { return f[0] * f[1]; },
        [&](double worked) { return readsAsN(worked, ideal) && values::VoltageText(worked) == idealText; }, 7);
    workedLine(10, outY,
               QStringLiteral("Vout @ -3dB = ") + out.texts[0] + m + out.texts[1] + QStringLiteral(" = ") +
                   N(a.railed.ideal) + QStringLiteral(" = ") + values::VoltageText(a.railed.ideal),
               cc);
    saturationLine(a, outY + 25);
}

}  // namespace

void ActiveFilters::LowPassActiveFilterPage() {
    captionPage();
    const double vin = InputVoltage, r1 = ResistorR1, r2 = ResistorR2, c = FilterCapacitance;
    const QString m = spacedTimes();

    opAmp(250, 80);
    commands(70, 95,
             QStringLiteral("c0 r50 br60 r45 l15 u55 r20 u20 r30 bd40 l30 u20 br72 bd20 r30 u40 l30 bd20 br30 r20 d75 "
                            "nl10 r50 bd80 l184 nu61 l145"));
    resistorH(120, 95, QStringLiteral("1"), 5, r1);
    acCapacitorH(255, 20, QStringLiteral("2"), 4, c);
    resistorH(245, 60, QStringLiteral("2"), 2, r2);
    dot(70, 95, 6);
    dot(70, 195, 6);
    dot(400, 115, 1);
    dot(400, 195, 1);
    for (const QPoint& p : {QPoint(230, 40), QPoint(332, 40), QPoint(210, 95), QPoint(352, 115), QPoint(218, 195)})
        smallDot(p.x(), p.y(), 0);
    drawInvertingSketch(false);

    // R2 and C2 in parallel are the feedback impedance Zf; the stage's input impedance is R1 itself.
    const ActiveFilter a = lowPassActive(vin, r1, r2, c);
    const QString cText = values::CapacitanceText(c), fcText = frequencyText(a.fc), avText = gainText(a.av);
    text(380, 210, QStringLiteral("C2 = ") + cText, 4);
    text(380, 225, QStringLiteral("R1 = ") + values::ResistanceText(r1), 5);
    text(380, 240, QStringLiteral("R2 = ") + values::ResistanceText(r2), 2);
    text(380, 255, QStringLiteral("fc cut-off @ -3dB point = ") + fcText, 9);
    subSupText(380, 270, QStringLiteral("Zsub(f) @ -3dB point = ") + values::ResistanceText(a.zin), 3);
    text(380, 285, QStringLiteral("Av = ") + avText, 8);
    text(450, 120, QStringLiteral("(-) indicates output"), 1);
    text(465, 130, QStringLiteral("phase inversion."), 1);
    text(380, 300, QStringLiteral("Vout @ -3dB = ") + outputText(a), 1);

    verticalDimension(70, 192, 39, 6, true, values::VoltageText(vin), false, true);
    verticalDimension(400, 192, 29, 1, true, values::VoltageText(a.vout), false, true);

    fraction(30, 30, QStringLiteral("fc = "), false, QStringLiteral("1"),
             QStringLiteral("2") + m + QStringLiteral("pi") + m + QStringLiteral("R2") + m + QStringLiteral("C2"), 9,
             8, true);
    fraction(380, 20, QStringLiteral("Zsub(f)"), true, QStringLiteral("R2"),
             kRoot + QStringLiteral("(1 + (2") + m + QStringLiteral("pi") + m + QStringLiteral("fc") + m +
                 QStringLiteral("C2") + m + QStringLiteral("R2)") + squared() + QStringLiteral(")"),
             3, 8, true);
    fraction(420, 55, QStringLiteral("Av = -"), false, QStringLiteral("Zf"), QStringLiteral("R1"), 8, 8, true);
    text(420, 85, QStringLiteral("Vout = Vin") + m + QStringLiteral("Av"), 1, 8, true);

    beginCalculation(*this);
    const int cc = kCalculationColour;
    cutOffCalculation(r2, c, a.fc);
    // At fc, 2 pi fc C2 R2 is 1 by the line above: the denominator is written with that product's value.
    const double product = kTwoPi * a.fc * c * r2;
    const int bar = fraction(10, 60, QStringLiteral("Zsub(f)"), true, N(r2),
                             kRoot + QStringLiteral("(1 + ") + factorText(product, a.zin, overRootOfOnePlusSquare, r2) +
                                 squared() + QStringLiteral(")"),
                             cc);
    workedLine(bar + 5, 60, QStringLiteral(" = ") + N(a.zin) + QStringLiteral(" = ") + values::ResistanceText(a.zin),
               cc);
    gainCalculation(95, a.zin, r1, a, vin, avText, 130);

    fillGraph(LowPassPage, a,
              {{30, 2, QStringLiteral("R1 = ") + values::ResistanceText(r1), 5},
               {30, 20, QStringLiteral("R2 = ") + values::ResistanceText(r2), 2},
               {180, 2, QStringLiteral("C2 = ") + cText, 4},
               {180, 20, QStringLiteral("Frequency cut-off @ -3dB point = ") + fcText, 9}});
}

void ActiveFilters::HighPassActiveFilterPage() {
    captionPage();
    const double vin = InputVoltage, r1 = ResistorR1, r2 = ResistorR2, c = FilterCapacitance;
    const QString m = spacedTimes();

    opAmp(250, 80);
    commands(50, 95, QStringLiteral("c0 r30 br100 r45 l15 u55 r45 br50 r45 d75 l30 r82 bd79 l183 nu60 l166"));
    resistorH(70, 95, QStringLiteral("1"), 9, r1);
    acCapacitorH(140, 95, QStringLiteral("1"), 4, c);
    resistorH(245, 40, QStringLiteral("2"), 2, r2);
    dot(50, 95, 6);
    dot(50, 193, 6);
    dot(400, 115, 12);
    dot(400, 193, 12);
    smallDot(210, 95, 0);
    smallDot(350, 115, 0);
    smallDot(219, 194, 0);
    drawInvertingSketch(true);

    const ActiveFilter a = highPassActive(vin, r1, r2, c);
    const QString cText = values::CapacitanceText(c), fcText = frequencyText(a.fc), avText = gainText(a.av);
    // The list stands 4 units above its old place, so its last line keeps clear of the picture's foot.
    text(380, 196, QStringLiteral("C1 = ") + cText, 4);
    text(380, 211, QStringLiteral("R1 = ") + values::ResistanceText(r1), 9);
    text(380, 226, QStringLiteral("R2 = ") + values::ResistanceText(r2), 2);
    text(380, 241, QStringLiteral("fc cut-off @ -3dB point = ") + fcText, 5);
    text(380, 256,
         QStringLiteral("Xc of ") + cText + QStringLiteral(" @ ") + fcText + QStringLiteral(" = ") +
             values::ResistanceText(a.xc),
         4);
    subSupText(380, 271, QStringLiteral("Zsub(in) @ -3dB point = ") + values::ResistanceText(a.zin), 3);
    text(380, 286, QStringLiteral("Av = ") + avText, 8);
    text(450, 120, QStringLiteral("(-) indicates output"), 12);
    text(465, 130, QStringLiteral("phase inversion."), 12);
    text(380, 301, QStringLiteral("Vout @ -3dB = ") + outputText(a), 12);

    verticalDimension(50, 190, 38, 6, true, values::VoltageText(vin), false, true);
    verticalDimension(400, 190, 28, 12, true, values::VoltageText(a.vout), false, true);

    fraction(30, 30, QStringLiteral("fc = "), false, QStringLiteral("1"),
             QStringLiteral("2") + m + QStringLiteral("pi") + m + QStringLiteral("R1") + m + QStringLiteral("C1"), 5,
             8, true);
    squareRoot(380, 20, QStringLiteral("Zsub(in)"), true,
               QStringLiteral("R1") + squared() + QStringLiteral(" + Xc") + squared(), 3, 8, true);
    fraction(380, 55, QStringLiteral("Av = -"), false, QStringLiteral("R2"), QStringLiteral("Zin"), 8, 8, true);
    text(380, 85, QStringLiteral("Vout = Vin") + m + QStringLiteral("Av"), 1, 8, true);

    beginCalculation(*this);
    const int cc = kCalculationColour;
    cutOffCalculation(r1, c, a.fc);
    const int end = squareRoot(10, 60, QStringLiteral("Zsub(in)"), true, rootOfSquares(r1, a.xc, a.zin), cc);
    workedLine(end + 5, 60, QStringLiteral(" = ") + N(a.zin) + QStringLiteral(" = ") + values::ResistanceText(a.zin),
               cc);
    gainCalculation(90, r2, a.zin, a, vin, avText, 120);

    fillGraph(HighPassPage, a,
              {{30, 2, QStringLiteral("R1 = ") + values::ResistanceText(r1), 9},
               {30, 20, QStringLiteral("R2 = ") + values::ResistanceText(r2), 2},
               {180, 2, QStringLiteral("C1 = ") + cText, 4},
               {180, 20, QStringLiteral("Frequency cut-off @ -3dB point = ") + fcText, 5}});
}

}  // namespace topics::filters
