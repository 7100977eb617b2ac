// The analogue multi-meter window: voltmeter, ammeter and ohmmeter from one movement, meter loading, overload
// protection.
#include "topics/instruments/AnalogueMeter.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/instruments/MeterCalculations.h"
#include "topics/instruments/MeterDrawing.h"
#include "topics/kit/Statements.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace topics::instruments {

using namespace kit;
using values::CurrentText;
using values::NumberText;
using values::ResistanceText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 91;
constexpr int kPages = 5;
constexpr int kXOffset = 60;
constexpr int kLoadingPage = 3;
constexpr int kOverloadPage = 4;
// The peak-to-peak input of the overload page is held to this many volts.
constexpr double kOverloadInputLimit = 200;

using W = AnalogueMeter;
const ValueButton kRa{"Ra", "Resistance.", &W::MeterResistance, ResistanceText};
const ValueButton kFsd{"FSD Current", "Current.", &W::FsdCurrent, CurrentText};

Page meterPage(const char* title, std::vector<ValueButton> buttons, Triggers triggers = kNoTriggers,
               int calcboxHeight = 148) {
    return {.title = title,
            .tools = kCalculationTools,
            .triggers = triggers,
            .buttons = std::move(buttons),
            .xOffset = kXOffset,
            .calcboxHeight = calcboxHeight};
}

const Page kPageTable[kPages] = {
    meterPage("Measuring Voltage. (Voltmeter)",
              {kRa, kFsd, {"Voltage range", "Positive Voltage.", &W::VoltageRange, VoltageText}}),
    meterPage("Measuring Current. (Ammeter)",
              {kRa, kFsd, {"Current range", "Current.", &W::CurrentRange, CurrentText}}),
    meterPage("Measuring Resistance. (Ohmmeter)",
              {kRa, kFsd, {"RV1 Volts", "Positive Voltage.", &W::VoltageRange, VoltageText}}),
    meterPage("Effect of Meter Loading.",
              {{"Vin", "Positive Voltage.", &W::InputVoltage, VoltageText},
               {"R2", "Resistance.", &W::DividerR2, ResistanceText},
               {"Meter Ohms/volt", "Resistance.", &W::OhmsPerVolt, ResistanceText}},
              {"Connect Meter"}, 200),
    meterPage("Meter Overload Protection.", {{"Pk-Pk input", "Positive Voltage.", &W::InputVoltage, VoltageText},
                                             {"Rm", "Resistance.", &W::MultiplierResistance, ResistanceText}}),
};

const std::array<std::array<const char*, 4>, kPages> kTheory = {{
    {"A resistor in series with the meter movement, the multiplier, limits the coil current to the full-scale "
     "deflection (FSD) current, so that the movement can measure voltages far higher than its own.",
     "The lower diagram shows a meter with four ranges, 1V, 10V, 100V and 1kV; in practice a range switch chooses "
     "the series resistor.",
     "Each series resistor follows the formula shown. Vary the voltage range and the movement's FSD current and "
     "coil resistance to see how the multiplier changes.",
     "For example, measuring 50V on the 100V range: the circuit resistance is 999k + 1k = 1MOhm, so the current is "
     "50 / 1,000,000 = 50\xc2\xb5"
     "A, half of full-scale deflection. The total meter circuit resistance (Rm + Ra) "
     "always equals the voltage range divided by the FSD current."},
    {"A typical movement reaches full-scale deflection at a current of some \xc2\xb5"
     "A. Larger currents need a "
     "shunt resistor in parallel with the coil to bypass most of the current; the formula gives its value.",
     "The voltage between points A and B divided by the coil resistance gives the coil current, and divided by the "
     "shunt resistance the shunt current. The two add up to the measured current I.",
     "To avoid overloading the movement, the shunt is changed by switching to the appropriate current range.",
     "The shunt value is inversely proportional to the current it carries, the range less the FSD current (nearly "
     "to the range itself when the range is far above the FSD): the higher the range, the smaller the shunt."},
    {"Before measuring, RV1 is adjusted with the input leads shorted to set the needle to zero, which compensates "
     "for the ageing of the battery. The circuit is then that of voltage measurement, and the multiplier Rm is "
     "found for each ohms range.",
     "The maximum (FSD) current is set by the movement's resistance and the multiplier.",
     "An unknown resistor across the input terminals is in series with Rm and Ra and reduces the current, so the "
     "needle moves to the left, where its value is read from the scale.",
     "Several values of Rm serve the low resistance ranges; higher resistances need higher battery voltages. A "
     "Wheatstone bridge is a better way to measure resistance accurately."},
    {"A meter connected across a resistive circuit places its own resistance in parallel with it. A voltage "
     "divider shows the effect.",
     "The sensitivity of a meter is measured in ohms per volt; a good analogue meter has typically 20,000 Ohms "
     "per volt.",
     "The simulation uses the applied DC voltage as the meter range. Vary the supply, R2 and the sensitivity to "
     "see that a more sensitive meter loads the circuit less.",
     "A digital meter, with an input resistance of several MOhms from its field-effect input stage, makes the "
     "loading negligible."},
    {"The fine winding of the coil is easily destroyed by excessive current, so two back-to-back diodes are "
     "connected across the movement.",
     "They clamp any excursion to \xc2\xb1"
     " 0.6V, while the normal voltage across the movement at full scale is "
     "0.0001 \xc3\x97 1000 = 100mV by Ohm's law, which is not exceeded on the correct range.",
     "The diodes act when Rm is too low for the voltage being measured. On an AC waveform D2 and D1 clamp the "
     "positive and negative half-cycles to 600mV in turn.",
     "In the same way an overloading DC voltage of either polarity makes one diode conduct; the coil must withstand "
     "the current of a 500mV overload once the needle is hard over beyond 100mV."},
}};

// A diode on a horizontal wire: its bar at the tip x, its triangle reaching back by length (negative: the triangle
// lies to the right, so the diode points left).
void diode(double tipX, double y, double length, int colour) {
    const double baseX = tipX - length;
    lineTo(12, tipX, y - 8, tipX, y + 8, colour);
    lineTo(tipX, y, baseX, y - 8, colour);
    lineTo(baseX, y - 8, baseX, y + 8, colour);
    lineTo(baseX, y + 8, tipX, y, colour);
}

// The text that continues a line gap units after the end of a fraction.
void after(int end, int gap, int y, const QString& s, int colour, bool bold = false) {
    text(end + gap, y, s, colour, 8, bold);
}

// The range, FSD and coil of a multiplier line with the digits the shown Rm needs (100 / 0.0001 - 12.345, not
// 12.35).
std::array<QString, 3> multiplierFactors(double range, double fsd, double coil, double rm) {
    if (fsd == 0 || rm < 0) return {N(range), N(fsd), N(coil)};
    return kit::workedFactorsUntil<3>(
               {range, fsd, coil}, [](const std::array<double, 3>& f) { return f[0] / f[1] - f[2]; },
               [rm](double worked) {
                   return NumberText(worked) == NumberText(rm) && ResistanceText(worked) == ResistanceText(rm);
               },
               7)
        .texts;
}

// The end of a multiplier's worked line. The movement alone reaches full scale at FSD x Ra, and a series
// resistor can only add to that voltage: below it there is no multiplier to work out.
QString multiplierTail(double rm) {
    if (rm < 0) {
        text(10, 55,
             QStringLiteral("The voltage is below FSD ") + kit::times() + QStringLiteral(" Ra: no multiplier can give it."),
             kCalculationColour);
        return QStringLiteral(" < 0");
    }
    return QStringLiteral(" = ") + NumberText(rm) + QStringLiteral(" = ") + ResistanceText(rm);
}

// The picture's resistor carries only a value that can exist: none where the working finds no multiplier or shunt.
double drawnValue(double ohms) {
    return ohms < 0 ? 0 : ohms;
}

// The picture's result beside its formula: a resistance, or the working's words where none can give the range.
QString pictureResult(double ohms) {
    return ohms < 0 ? QStringLiteral("< 0: no multiplier can give it.") : QStringLiteral("= ") + ResistanceText(ohms);
}

}  // namespace

AnalogueMeter::AnalogueMeter()
    : KitWindow({.name = "AnalogueMeter",
                 .topicNumber = kTopicNumber,
                 .heading = "ANALOGUE MULTI-METER",
                 .triggers = 3,
                 .inputs = 4}) {}

std::span<const Page> AnalogueMeter::pages() const {
    return kPageTable;
}

void AnalogueMeter::presetDefaults(int page) {
    VoltageRange = page == 2 ? 1.5 : 100;
    FsdCurrent = 0.0001;
    MeterResistance = 1000;
    CurrentRange = 0.01;
    DividerR2 = 15000;
    InputVoltage = 100;
    OhmsPerVolt = 10000;
    MultiplierResistance = 10000;
}

void AnalogueMeter::setUpPage(int page) {
    if (page == kLoadingPage) MeterConnected = false;
}

void AnalogueMeter::drawPage(int page) {
    switch (page) {
        case 0:
            DrawVoltmeterPage();
            break;
        case 1:
            DrawAmmeterPage();
            break;
        case 2:
            DrawOhmmeterPage();
            break;
        case 3:
            DrawMeterLoadingPage();
            break;
        case 4:
            DrawOverloadProtectionPage();
            break;
    }
}

void AnalogueMeter::valueEntered(int page, int index) {
    // The movement's values and the ranges are kept as magnitudes; the other pages keep what was entered.
    if (page <= 2) {
        double* magnitudes[] = {&MeterResistance, &FsdCurrent, page == 1 ? &CurrentRange : &VoltageRange};
        if (index >= 0 && index < 3) *magnitudes[index] = std::fabs(*magnitudes[index]);
    }
    if (page == kOverloadPage && index == 0) limitEntered(InputVoltage, kOverloadInputLimit, -1);
}

void AnalogueMeter::Trigger_Click(int) {
    shell::CurrentForm = this;
    MeterConnected = !MeterConnected;
    if (QPushButton* b = trigger(0))
        b->setText(MeterConnected ? QStringLiteral("Disconnect Meter") : QStringLiteral("Connect Meter"));
    results();
}

void AnalogueMeter::TheoryButton() {
    const int p = page();
    if (p < 0 || p >= kPages) {
        showTheory(std::array<const char*, 4>{});
        return;
    }
    showTheory(kTheory[size_t(p)]);
}

void AnalogueMeter::keepMultiplier(double rm) {
    if (std::isfinite(rm)) MultiplierResistance = rm;
}

void AnalogueMeter::DrawVoltmeterPage() {
    captionPage();
    drawMeterMovement({{400, 70}, {350, 5}, {320, 20}, 4, {403, 50}, 1, {403, 86}}, CurrentText(FsdCurrent),
                      ResistanceText(MeterResistance));
    lineTo(190, 75, 220, 75, 0);
    lineTo(289, 75, 363, 75, 0);
    lineTo(439, 75, 468, 75, 0);
    dot(190, 75, 4);
    dot(468, 75, 4);
    line(0, 190, 80, 0, 70, 8);
    line(0, 468, 80, 0, 70, 8);
    horizontalDimension(190, 140, 138, 4, QStringLiteral("Voltage range.") + VoltageText(VoltageRange), true, true);

    const double rm = multiplierResistance(VoltageRange, FsdCurrent, MeterResistance);
    keepMultiplier(rm);
    resistorH(220, 75, QStringLiteral("m"), 6, drawnValue(rm));
    const int end = fraction(340, 160, QStringLiteral("Resistance multiplier Rm"), true, QStringLiteral("V"),
                             QStringLiteral("FSD"), 6, 8, true);
    after(end, 10, 160, QStringLiteral("- Ra"), 6, true);
    text(410, 180, pictureResult(rm), 6, 8, true);

    text(10, 10, QStringLiteral("Rm = Required multiplier resistance."), 6);
    text(10, 30, QStringLiteral("Ra = Meter resistance."), 9);
    text(10, 50, QStringLiteral("FSD = Full scale meter deflection current."), 1);
    text(10, 70, QStringLiteral("V = Meter voltage range."), 4);

    // The four-range voltmeter.
    drawMeterFace({{400, 265}, "Volts", 15, 4, 2, false, false, true, false});
    const char* ranges[] = {"Meter", "Voltage", "Range."};
    for (int i = 0; i < 3; ++i) text(30, 200 + 20 * i, QString::fromLatin1(ranges[i]), 0, 8, true);
    struct Multiplier {
        int y;
        const char* label;
        double ohms;
        const char* shown;  // the value's own text where two decimals would round it away
    };
    // 1kV / 100uA - 1k is 9.999M: two decimals would show it as 10M, out of step with 9k, 99k and 999k.
    const Multiplier multipliers[] = {{180, "1V", 9000, nullptr},
                                      {220, "10V", 99000, nullptr},
                                      {260, "100V", 999000, nullptr},
                                      {300, "1kV", 9999000, "9.999M"}};
    for (size_t i = 0; i < 4; ++i) {
        const Multiplier& m = multipliers[i];
        lineTo(110, double(m.y), 150, double(m.y), 0);
        resistorH(150, m.y, QString::number(i + 1), 6, m.shown ? 0 : m.ohms);
        if (m.shown) centredText(190, m.y + 6, QString::fromLatin1(m.shown), 6);
        lineTo(219, double(m.y), 300, double(m.y), 0);
        lineTo(300, double(m.y), 323, 240, 0);
        dot(110, m.y, 4);
        text(120, m.y - 15, QString::fromLatin1(m.label), 4);
    }
    lineTo(323, 240, 350, 240, 0);
    smallDot(323, 240, 0);
    lineTo(450, 240, 504, 240, 0);
    dot(504, 240, 0);
    text(480, 255, QStringLiteral("Common"), 0, 8, true);
    text(370, 280, QStringLiteral("100") + micro() + QStringLiteral("A FSD."), 1);
    text(340, 293, QStringLiteral("1kOhms coil resistance."), 9);

    beginCalculation(*this);
    const auto f = multiplierFactors(VoltageRange, FsdCurrent, MeterResistance, rm);
    const int calcEnd =
        fraction(10, 25, QStringLiteral("Resistance multiplier Rm"), true, f[0], f[1], kCalculationColour);
    after(calcEnd, 10, 25, QStringLiteral("- ") + f[2] + multiplierTail(rm), kCalculationColour);
}

void AnalogueMeter::DrawAmmeterPage() {
    captionPage();
    drawMeterMovement({{200, 70}, {150, 5}, {120, 20}, 1, {203, 50}, 2, {203, 86}}, CurrentText(FsdCurrent),
                      ResistanceText(MeterResistance));
    text(120, 50, QStringLiteral("A"), 4, 8, true);
    text(270, 50, QStringLiteral("B"), 4, 8, true);
    lineTo(50, 75, 163, 75, 0);
    lineTo(239, 75, 350, 75, 0);
    dot(50, 75, 4);
    dot(350, 75, 4);
    line(0, 60, 65, 50, 0, 1);
    arrowRight(110, 65, 1, 7);
    text(70, 50, QStringLiteral("I"), 1, 8, true);
    // The shunt path below the coil.
    lineTo(120, 75, 120, 140, 0);
    lineTo(120, 140, 165, 140, 0);
    lineTo(234, 140, 280, 140, 0);
    lineTo(280, 140, 280, 75, 0);
    const Shunt s = shuntResistance(CurrentRange, FsdCurrent, MeterResistance);
    // The shunt current Is = I - FSD flows only where the range is above the FSD: at the FSD the shunt carries
    // nothing, and below it no shunt can give the range.
    if (CurrentRange > FsdCurrent) {
        line(0, 125, 80, 0, 50, 12);
        lineFromPen(20, 0, 12);
        arrowRight(145, 130, 12, 7);
        text(150, 125, QStringLiteral("Is"), 12);
    }
    text(30, 83, QStringLiteral("Current range."), 1);
    text(50, 95, CurrentText(CurrentRange), 1);

    // No value on the shunt where none is needed (the range is the FSD) or none can give the range.
    resistorH(165, 140, QStringLiteral("s"), 12, std::isfinite(s.ohms) ? drawnValue(s.ohms) : 0);
    const int end = fraction(20, 180, QStringLiteral("Resistance shunt Rs"), true, QStringLiteral("FSD"),
                             QStringLiteral("I - FSD"), 12, 8, true);
    after(end, 10, 180, times() + QStringLiteral(" Ra"), 12, true);
    text(20, 220, QStringLiteral("Rs = Required shunt resistance."), 12);
    text(20, 240, QStringLiteral("Ra = Meter resistance."), 9);
    text(20, 260, QStringLiteral("FSD = Full scale meter deflection current."), 2);
    text(20, 280, QStringLiteral("I = Meter current range."), 1);

    // The three-range ammeter.
    drawMeterFace({{420, 165}, "Current", 20, 1, 3, true, false, true, false});
    text(390, 175, QStringLiteral("100") + micro() + QStringLiteral("A FSD."), 2);
    text(360, 188, QStringLiteral("1kOhms coil resistance."), 9);
    text(280, 195, QStringLiteral("(+)"), 0, 12);
    text(532, 195, QStringLiteral("(-)"), 0, 12);
    lineTo(290, 220, 324, 220, 0);
    lineTo(324, 140, 370, 140, 0);
    lineTo(324, 140, 324, 300, 0);
    lineTo(510, 140, 470, 140, 0);
    lineTo(510, 140, 510, 300, 0);
    lineTo(510, 220, 540, 220, 0);
    dot(290, 220, 12);
    dot(540, 220, 0);
    const double shunts[] = {111.111, 10.101, 1.001};
    const char* labels[] = {"1mA", "10mA", "100mA"};
    for (int i = 0; i < 3; ++i) {
        const int y = 220 + 40 * i;
        lineTo(324, double(y), 365, double(y), 0);
        resistorH(365, y, QString::number(i + 1), 12, shunts[i]);
        lineTo(434, double(y), 439, double(y), 0);
        circle(-2, 439, double(y), 3, 4);
        circle(-2, 460, double(y), 3, 4);
        lineTo(460, double(y), 510, double(y), 0);
        // Only the middle range's blade is closed.
        lineTo(12, 442, double(i == 1 ? y : y - 7), 462, double(y), 2);
        text(467, y - 12, QString::fromLatin1(labels[i]), 1);
    }
    for (const QPoint p :
         {QPoint(324, 220), QPoint(324, 260), QPoint(510, 220), QPoint(510, 260), QPoint(120, 75), QPoint(280, 75)})
        smallDot(p.x(), p.y(), 0);

    beginCalculation(*this);
    // The entries with every digit typed: a range of 1.025A written 1.03 would not give the shunt shown.
    const auto typed = [](double v) {
        const QString own = N(v);
        return own.toDouble() == v ? own : QString::number(v, 'g', 7).toUpper();
    };
    const QString denominator = typed(CurrentRange) + QStringLiteral(" - ") + typed(FsdCurrent);
    const int calcEnd = fraction(10, 25, QStringLiteral("Resistance shunt Rs"), true, typed(FsdCurrent),
                                 denominator, kCalculationColour);
    // A shunt only adds a path beside the coil, so it can raise the range above the FSD current but never lower
    // it: a range below the FSD current has no shunt resistance to work out. At the FSD itself the shunt would
    // carry no current: an open circuit, the meter alone is the range.
    const bool atFsd = s.difference == 0;
    const QString tail = CurrentRange < FsdCurrent ? QString()
                         : atFsd                   ? u' ' + infiniteResult()
                                                   : QStringLiteral(" = ") + N(s.ohms) + QStringLiteral(" = ") +
                                           ResistanceText(s.ohms);
    after(calcEnd, 10, 25, times() + u' ' + typed(MeterResistance) + tail, kCalculationColour);
    if (CurrentRange < FsdCurrent)
        text(10, 55, QStringLiteral("A shunt only raises the range: none gives one below the FSD."),
             kCalculationColour);
    else if (atFsd)
        text(10, 55, QStringLiteral("The range is the FSD: the meter alone gives it, no shunt is needed."),
             kCalculationColour);
}

void AnalogueMeter::DrawOhmmeterPage() {
    captionPage();
    battery(50, 80, 1, true);
    text(55, 100, VoltageText(2 * VoltageRange), 4);
    box(0, 117, 72, 16, 32, 5, drawing::kFilledBox);
    box(0, 117, 72, 16, 32, 0, drawing::kBox);
    line(0, 125, 60, 0, 12, 0);
    line(0, 125, 104, 0, 12, 0);
    text(90, 78, QStringLiteral("RV1"), 5);
    text(90, 88, QStringLiteral("10k"), 5);
    // The battery and RV1 across it, the lower rail to the input terminal.
    lineTo(50, 70, 50, 45, 0);
    lineTo(50, 45, 125, 45, 0);
    lineTo(125, 45, 125, 60, 0);
    lineTo(125, 116, 125, 147, 0);
    lineTo(50, 147, 350, 147, 0);
    lineTo(50, 100, 50, 147, 0);
    // The wiper through the multiplier and the movement.
    arrowLeft(133, 87, 4, 7);
    lineTo(133, 87, 160, 87, 4);
    lineTo(229, 87, 243, 87, 4);
    lineTo(319, 87, 350, 87, 4);

    drawMeterMovement({{280, 82}, {250, 15}, {230, 30}, 5, {283, 60}, 1, {280, 99}}, CurrentText(FsdCurrent),
                      ResistanceText(MeterResistance));
    dot(350, 86, 5);
    dot(350, 146, 5);
    // Clear of the unknown resistor's body, drawn after them at 387.
    text(322, 105, QStringLiteral("Input"), 12);
    text(322, 118, QStringLiteral("terminals."), 12);
    resistorV(395, 90, QStringLiteral("?"), 12, 0);
    lineTo(355, 86, 395, 86, 12);
    lineTo(395, 86, 395, 90, 12);
    lineTo(355, 146, 395, 146, 12);
    arrowLeft(354, 86, 12, 7);
    arrowLeft(354, 147, 12, 7);
    verticalDimension(155, 146, 22, 4, false, VoltageText(VoltageRange), false, true);

    const int end = fraction(50, 170, QStringLiteral("Resistance multiplier Rm"), true, QStringLiteral("Supply V"),
                             QStringLiteral("FSD"), 4, 8, true);
    after(end, 10, 170, QStringLiteral("- Ra"), 4, true);
    text(80, 183, QStringLiteral("Input leads shorted."), 4);
    text(420, 20, QStringLiteral("Rm = Resistance multiplier."), 4);
    text(420, 40, QStringLiteral("Ra = Meter resistance."), 9);
    text(420, 60, QStringLiteral("FSD = Full scale deflection"), 1);
    text(455, 75, QStringLiteral("current."), 1);

    const double rm = multiplierResistance(VoltageRange, FsdCurrent, MeterResistance);
    keepMultiplier(rm);
    resistorH(160, 87, QStringLiteral("m"), 4, drawnValue(rm));
    text(350, 170, pictureResult(rm), 4, 8, true);

    // The meter in use.
    drawMeterFace({{300, 265}, "Resistance", 30, 5, 0, true, true, true, false});
    lineTo(119, 240, 150, 240, 0);
    resistorH(150, 240, QStringLiteral("m"), 6, 0);
    lineTo(219, 240, 250, 240, 0);
    lineTo(350, 240, 425, 240, 0);
    dot(115, 240, 4);
    dot(425, 240, 4);
    text(270, 280, CurrentText(FsdCurrent) + QStringLiteral(" FSD."), 1);
    text(240, 293, ResistanceText(MeterResistance) + QStringLiteral(" coil resistance."), 9);
    text(400, 205, QStringLiteral("Measured"), 12, 8, true);
    text(400, 215, QStringLiteral("Resistance."), 12, 8, true);
    line(0, 425, 244, 0, 10, 0);
    resistorV(425, 250, QStringLiteral("?"), 12, 0);
    box(0, 105, 305, 20, 3, 0, drawing::kFilledBox);
    box(0, 415, 305, 20, 3, 0, drawing::kFilledBox);
    verticalDimension(114, 305, 22, 4, true, VoltageText(VoltageRange), false, true);
    smallDot(125, 147, 0);

    beginCalculation(*this);
    const auto f = multiplierFactors(VoltageRange, FsdCurrent, MeterResistance, rm);
    const int calcEnd = fraction(10, 25, QStringLiteral("Rm"), true, f[0], f[1], kCalculationColour);
    after(calcEnd, 10, 25, QStringLiteral("- ") + f[2] + multiplierTail(rm), kCalculationColour);
}

void AnalogueMeter::DrawMeterLoadingPage() {
    captionPage();
    DividerR1 = 10000;
    // The divider across the supply.
    lineTo(100, 30, 280, 30, 0);
    lineTo(280, 30, 280, 50, 0);
    lineTo(280, 156, 280, 170, 0);
    lineTo(280, 170, 100, 170, 0);
    resistorV(280, 50, QStringLiteral("1"), 2, DividerR1);
    resistorV(280, 100, QStringLiteral("2"), 2, DividerR2);
    dot(100, 30, 4);
    dot(100, 170, 4);
    verticalDimension(100, 170, 60, 4, false, VoltageText(InputVoltage), false, true);
    lineTo(195, 105, 280, 105, 0);
    fraction(20, 205, QStringLiteral("Vout = Vin ") + times() + u' ', false, QStringLiteral("R2"),
             QStringLiteral("R1 + R2"), 4, 8, true);
    text(250, 274, QStringLiteral("Meter Voltage range = ") + VoltageText(InputVoltage), 8);
    text(250, 287, QStringLiteral("Meter sensitivity = ") + ResistanceText(OhmsPerVolt) + QStringLiteral(" per volt."),
         8);
    text(150, 305, QStringLiteral("Typical analogue meter sensitivities are 10kOhms and 20kOhms per volt."), 8);

    const Loading l = meterLoading(InputVoltage, DividerR1, DividerR2, OhmsPerVolt);
    const QString errorText = values::GeneralText(l.errorPercent) + QStringLiteral("%");
    int m = 295, needle = -9;
    QString result = QStringLiteral("With meter disconnected, Vout = ");
    QString shown = VoltageText(l.unloaded);
    if (MeterConnected) {
        m = 280;
        needle = 9;
        result = QStringLiteral("With meter connected, Vout = ");
        shown = VoltageText(l.loaded);
        text(20, 230, QStringLiteral("Effect of connecting"), 0, 8, true);
        text(20, 245, QStringLiteral("a meter across R2."), 0, 8, true);
        fraction(20, 270, QStringLiteral("Vout = Vin ") + times() + u' ', false,
                 QStringLiteral("R2 ") + bars() + QStringLiteral(" meter"),
                 QStringLiteral("R1 + (R2 ") + bars() + QStringLiteral(" meter)"), 4, 8, true);
        const int end = fraction(250, 230, QStringLiteral("Percentage error"), true,
                                 QStringLiteral("Vout(unloaded) - Vout(loaded)"), QStringLiteral("Vout(unloaded)"), 5);
        after(end, 5, 230, times() + QStringLiteral(" 100"), 5);
        text(290, 253, QStringLiteral("Percentage error = ") + errorText, 5, 8, true);
        text(250, 205, QStringLiteral("Effective meter resistance = ") + ResistanceText(l.meterOhms), 5, 8, true);
    }
    verticalDimension(200, 170, 25, 4, false, shown, false, true);
    text(250, 190, result + shown, 4, 8, true);
    // The meter with its test leads, on the circuit or standing clear of it.
    line(0, double(m), 105, 100, 0, 12);
    lineFromPen(0, 16, 12);
    line(0, double(m + 100), 155, 0, 15, 12);
    lineFromPen(-100, 0, 12);
    arrowLeft(m, 105, 12, 7);
    arrowLeft(m, 170, 12, 7);
    circle(double(m + 100), 138, 20, 4);
    circle(12, double(m + 100), 145, 20, 7, 1, 45 * drawing::kRadiansPerDegree, 135 * drawing::kRadiansPerDegree);
    line(12, double(m + 100), 145, double(needle), -16, 0);
    smallDot(280, 105, 0);

    beginCalculation(*this);
    const int c = kCalculationColour;
    text(5, 25, QStringLiteral("'Meter disconnected.'"), c);
    // The entered values with the digits the shown results need (12.345 x 10000, not 12.35 x 10000).
    using Three = std::array<double, 3>;
    const auto reads = [](double target, QString (*unitText)(double)) {
        return [target, unitText](double worked) { return givesN(worked, target) && unitText(worked) == unitText(target); };
    };
    const auto divider = kit::workedFactorsUntil<3>(
        {double(InputVoltage), double(DividerR2), double(DividerR1)},
        [](const Three& f) { return f[0] * f[1] / (f[2] + f[1]); }, reads(l.unloaded, VoltageText), 7);
    int end = fraction(10, 50, QStringLiteral("Vout = ") + divider.texts[0] + u' ' + times() + u' ', false,
                       divider.texts[1], divider.texts[2] + QStringLiteral(" + ") + divider.texts[1], c);
    after(end, 10, 50, QStringLiteral(" = ") + N(l.unloaded) + QStringLiteral(" = ") + VoltageText(l.unloaded),
          c);
    const auto meter = kit::workedFactorsUntil<2>(
        {double(InputVoltage), double(OhmsPerVolt)}, [](const std::array<double, 2>& f) { return f[0] * f[1]; },
        reads(l.meterOhms, ResistanceText), 7);
    text(10, 75,
         QStringLiteral("Effective meter resistance = ") + meter.texts[0] + u' ' + times() + u' ' + meter.texts[1] +
             QStringLiteral(" = ") + N(l.meterOhms) + QStringLiteral(" = ") + ResistanceText(l.meterOhms),
         c);
    text(5, 100, QStringLiteral("'Meter connected.'"), c);
    // The shown figures give the shown results: the parallel pair, then the two outputs, with the digits their
    // results need (0.60 - 0.38 would give 36.67%, where the error is 37.5%).
    const double vin = InputVoltage, r1 = DividerR1;
    const auto parallel = kit::workedFactorsUntil<3>(
        {vin, l.parallel, r1}, [](const Three& v) { return v[0] * v[1] / (v[2] + v[1]); }, reads(l.loaded, VoltageText),
        7);
    end = fraction(10, 125, QStringLiteral("Vout = ") + parallel.texts[0] + u' ' + times() + u' ', false,
                   parallel.texts[1], parallel.texts[2] + QStringLiteral(" + ") + parallel.texts[1], c);
    after(end, 10, 125, QStringLiteral("= ") + N(l.loaded) + QStringLiteral(" = ") + VoltageText(l.loaded), c);
    // The error as the line writes it: two outputs a meter hardly loads need many digits for their difference.
    const double error = l.errorPercent;
    const auto outputs = kit::workedFactorsUntil<2>(
        {l.unloaded, l.loaded}, [](const std::array<double, 2>& v) { return (v[0] - v[1]) / v[0] * 100; },
        [error](double worked) {
            return givesN(worked, error) && NumberText(std::fabs(worked)) == NumberText(std::fabs(error));
        },
        12);
    // Outputs below 0.0001 are written in exponent form, whose seven figures cannot show so small a difference:
    // there they are written in full, with the figures the error needs.
    std::array<QString, 2> parts = outputs.texts;
    const auto errorOf = [](double a, double b) { return (a - b) / a * 100; };
    const auto givesError = [error](double worked) {
        return givesN(worked, error) && NumberText(std::fabs(worked)) == NumberText(std::fabs(error));
    };
    if (!givesError(errorOf(outputs.shown[0], outputs.shown[1])) && l.unloaded > 0 && l.loaded > 0) {
        for (int figures = 7; figures <= 17; ++figures) {
            std::array<double, 2> written{};
            for (size_t k = 0; k < 2; ++k) {
                const double v = k == 0 ? l.unloaded : l.loaded;
                const int decimals = std::clamp(figures - 1 - int(std::floor(std::log10(v))), 0, 20);
                parts[k] = QString::number(v, 'f', decimals);
                written[k] = parts[k].toDouble();
            }
            if (givesError(errorOf(written[0], written[1]))) break;
        }
    }
    // Written smaller where those digits would take the line past the box's right edge.
    const QString difference = parts[0] + QStringLiteral(" - ") + parts[1];
    const QString tail = times() + QStringLiteral(" 100 = ") + errorText;
    const double room = drawing::CurrentPicture ? drawing::CurrentPicture->ScaleWidth() - 20 : 1e9;
    const int size = sizeWithin(QStringLiteral("Percentage error = ") + difference + QStringLiteral("  ") + tail, 8,
                                false, room);
    end = fraction(10, 160, QStringLiteral("Percentage error"), true, difference, parts[0], c, size);
    // Too wide even so, the result ends at the right edge below the fraction.
    if (end + 5 + printedWidth(tail, size) > room + 10)
        rightText(int(room + 10), 185, tail, c, size);
    else
        text(end + 5, 160, tail, c, size);
}

void AnalogueMeter::DrawOverloadProtectionPage() {
    captionPage();
    // A moving-coil movement on AC reads the average of the wave, 0, and the clamped wave is symmetrical: the
    // needle rests at zero.
    drawMeterFace({{350, 85}, "Volts", 15, 4, 3, true, false, false, true});
    text(320, 3, QStringLiteral("FSD = 100") + micro() + QStringLiteral("A"), 6);
    text(290, 15, QStringLiteral("Coil resistance = 1kOhms"), 6);

    const Overload o = overloadProtection(InputVoltage, MultiplierResistance);
    // D1 points left on the upper branch, D2 right on the lower one.
    const auto diodes = [&](int d1Colour, int d2Colour) {
        lineTo(305, 130, 385, 130, d1Colour);
        diode(335, 130, -20, d1Colour);
        lineTo(305, 170, 385, 170, d2Colour);
        diode(355, 170, 20, d2Colour);
        text(323, 118, QStringLiteral("k"), d1Colour);
        text(365, 118, QStringLiteral("a"), d1Colour);
        text(335, 144, QStringLiteral("D1"), d1Colour);
        text(323, 158, QStringLiteral("a"), d2Colour);
        text(365, 158, QStringLiteral("k"), d2Colour);
        text(335, 183, QStringLiteral("D2"), d2Colour);
    };
    diodes(0, 0);
    lineTo(305, 130, 305, 170, 0);
    lineTo(385, 130, 385, 170, 0);
    // The input through the multiplier and along the main line past the meter and the diodes.
    dot(100, 150, 4);
    lineTo(100, 150, 140, 150, 0);
    resistorH(140, 150, QStringLiteral("m"), 5, MultiplierResistance);
    lineTo(209, 150, 305, 150, 0);
    lineTo(385, 150, 489, 150, 0);
    lineTo(259, 150, 259, 60, 0);
    lineTo(259, 60, 300, 60, 0);
    lineTo(439, 150, 439, 60, 0);
    lineTo(439, 60, 400, 60, 0);
    line(0, 488, 150, 0, 40, 0);
    box(0, 478, 190, 20, 3, 0, drawing::kFilledBox);

    // The input wave: one cycle, blue above its axis and light red below.
    const double a = o.amplitude;
    double lastX = 0, lastY = 0;
    for (int i = 1; i <= 90; ++i) {
        const double y = -sinDegrees(4.0 * double(i)) * a;
        lineTo(lastX + 50, lastY + 100, double(i + 50), y + 100, y > 0 ? 12 : 9);
        lastX = double(i);
        lastY = y;
    }
    const double height = std::fabs(a);
    verticalDimension(20, height + 100, std::max(height - 8, 0.0), 0, false, VoltageText(InputVoltage), true, true);
    text(20, 240, QStringLiteral("Peak-to-Peak measured AC voltage = ") + VoltageText(InputVoltage), 4, 8, true);

    text(20, 260, QStringLiteral("Voltage developed across the meter movement"), 6, 8, true);
    const int end = fraction(20, 285, QStringLiteral("= Input voltage ") + times() + u' ', false,
                             QStringLiteral("Coil resistance"), QStringLiteral("Rm + Coil resistance"), 6, 8, true);
    const int width = text(end + 10, 285, QStringLiteral("= ") + VoltageText(o.meterVolts) + QStringLiteral(" pk-pk"), 6, 8, true);
    if (o.clamped) {
        text(end + 20 + width, 285, QStringLiteral("(clamped to ") + vb::Chr(177) + QStringLiteral(" 0.6V)"), 6);
        text(305, 95, QStringLiteral("Diode D1 conducts."), 12);
        line(0, 305, 112, 100, 0, 12);
        arrowLeft(305, 112, 12, 7);
        diodes(12, 9);
        text(305, 203, QStringLiteral("Diode D2 conducts."), 9);
        line(0, 305, 198, 100, 0, 9);
        arrowRight(405, 198, 9, 7);
    }
    for (const QPoint p : {QPoint(259, 150), QPoint(305, 150), QPoint(385, 150), QPoint(439, 150)})
        smallDot(p.x(), p.y(), 0);

    // The wave across the meter: the divider's share of the input, drawn to its own scale with the diodes' 0.6V
    // kClampUnits from the axis, and flattened there while they conduct.
    const auto meterWave = [&o](int i) {
        return std::clamp(sinDegrees(4.0 * double(i)) * o.meterAmplitude, -kClampUnits, kClampUnits);
    };
    lastX = 200;
    lastY = 200;
    for (int i = 1; i <= 45; ++i) {
        const double y = -meterWave(i);
        lineTo(lastX, lastY, double(i + 200), y + 200, 9);
        lastX = double(i + 200);
        lastY = y + 200;
    }
    lastX = 245;
    lastY = 200;
    for (int i = 2; i <= 45; ++i) {
        const double y = meterWave(i);
        lineTo(lastX, lastY, double(i + 245), y + 200, 12);
        lastX = double(i + 245);
        lastY = y + 200;
    }

    beginCalculation(*this);
    const int calcEnd = fraction(
        10, 25, QStringLiteral("Volts across meter = ") + N(InputVoltage) + u' ' + times() + u' ', false,
        QStringLiteral("1000"), N(MultiplierResistance) + QStringLiteral(" + 1000"), kCalculationColour);
    const QString result =
        QStringLiteral("= ") + N(o.meterVolts) + QStringLiteral(" = ") + VoltageText(o.meterVolts) + QStringLiteral(" pk-pk");
    // A long Rm would take the result past the box's right edge: it then ends at that edge below the fraction.
    const double room = drawing::CurrentPicture ? drawing::CurrentPicture->ScaleWidth() - 20 : 1e9;
    if (calcEnd + 10 + printedWidth(result) > room + 10)
        rightText(int(room + 10), 55, result, kCalculationColour);
    else
        after(calcEnd, 10, 25, result, kCalculationColour);
}

}  // namespace topics::instruments
