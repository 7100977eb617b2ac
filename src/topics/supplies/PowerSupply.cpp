// Power supplies: the half-wave and bridge rectifiers with their smoothing and ripple, the zener diode's
// characteristic, regulation and designs, and the turns of a mains transformer.
#include "topics/supplies/PowerSupply.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diagrams.h"
#include "drawing/symbols/Diodes.h"
#include "drawing/symbols/Passives.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/supplies/SupplyCalculations.h"
#include "topics/supplies/SupplyDrawing.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace topics::supplies {

using namespace kit;
using values::CapacitanceText;
using values::CurrentText;
using values::PowerText;
using values::ResistanceText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 34;

// The literals are read as UTF-8, so a character outside ASCII can be written as its escaped bytes
// and still reach the picture as one character.
QString T(const char* s) {
    return QString::fromUtf8(s);
}

// Gives DecimalText a one-argument form, so that it can stand in the page table where the other
// buttons have VoltageText or ResistanceText. limitValue uses it again to put a refused
// turns-per-volt entry's old figure back on its button in the same form.
QString decimalRounded(double value) {
    return values::DecimalText(value, -1);
}

using One = std::array<double, 1>;
using Two = std::array<double, 2>;
using Three = std::array<double, 3>;
using Four = std::array<double, 4>;

// The texts of a worked line's factors with the digits its shown result needs (an entered 12.345 stays 12.345
// where 12.35 would not give the result): the plain result unless the line shows only the unit form, and that
// form too where unitText gives it.
template <size_t Count, typename Op>
std::array<QString, Count> shownFactors(const std::array<double, Count>& factors, Op op, double result,
                                        QString (*unitText)(double) = nullptr, bool plain = true) {
    // The digits are judged by what a reader with a calculator would get: op is worked on the
    // shortened factors, and the set is accepted once that answer prints like the true result. The
    // op passed in must therefore be exactly the sum the line displays.
    return kit::workedFactorsUntil<Count>(
               factors, op,
               [&](double worked) {
                   // With plain set the answer must agree in its N form; with a unitText it must
                   // also agree in its unit form. For (100 - 0.6) / (1500 + 5) = 0.0660465 both
                   // forms of the current are tested, because the line prints both. A line that
                   // prints only the unit form passes plain as false and so is not made to carry
                   // needless digits.
                   return (!plain || givesN(worked, result)) && (!unitText || unitText(worked) == unitText(result));
               },
               7)
        .texts;
}

// A value with six significant figures, or the fewest more (up to twelve) whose value gives is true of.
template <typename Gives>
QString figuresFor(double value, Gives gives) {
    // The 'g' format counts significant figures and drops trailing zeros, so 13.2093023 starts as
    // 13.2093 and 5 stays 5.
    QString text = QString::number(value, 'g', 6);
    // The printed text is parsed back before it is tested, so the test sees the number the reader
    // sees and not the full value behind it. If no length is accepted the loop ends with twelve
    // figures, and that text is returned untested.
    for (int figures = 7; figures <= 12 && !gives(text.toDouble()); ++figures) text = QString::number(value, 'g', figures);
    return text;
}

// These buttons stand on more than one page. Each binds its caption to a member by pointer, so a
// value entered on one page is the same member the other pages read: kInput and kZenerInput differ
// in caption only and both write InputVolts.
const ValueButton kInput{"AC Input V", "Positive Voltage.", &PowerSupply::InputVolts, VoltageText};
const ValueButton kLoad{"Resistor Load", "Resistance.", &PowerSupply::LoadResistance, ResistanceText};
const ValueButton kSmoothing{"Smoothing C", "Capacitance.", &PowerSupply::SmoothingCapacitance, CapacitanceText};
const ValueButton kZenerInput{"Input V", "Positive Voltage.", &PowerSupply::InputVolts, VoltageText};
const ValueButton kZener{"Zener Voltage", "Positive Voltage.", &PowerSupply::ZenerVolts, VoltageText};

// A row's position is its page number, and a button's position in the row is the index limitValue
// receives. Moving a row or a button means changing the switches in limitValue and drawPage and
// the rows of kTheory to match. LoadOrTotalCurrent serves two pages in two senses: the load
// current on page 4, the total through R1 on page 5.
const Page kPageTable[] = {
    supplyPage(
        "Half Wave Rectifier.",
        {kInput, {"Series Resistor", "Resistance.", &PowerSupply::SeriesResistance, ResistanceText}, kLoad, kSmoothing},
        167),
    supplyPage("Full Wave Bridge Rectifier.", {kInput, kLoad, kSmoothing}),
    supplyPage("Zener Diode Characteristics.",
               {{"Zener Voltage", "Positive Voltage.", &PowerSupply::CurveZenerVolts, VoltageText}}),
    supplyPage("Zener Diode Voltage Regulation.",
               {{"DC Input V", "Positive Voltage.", &PowerSupply::InputVolts, VoltageText},
                {"R1", "Resistance.", &PowerSupply::DropperResistance, ResistanceText},
                kZener}),
    supplyPage("Zener Diode Series Resistor.",
               {kZenerInput,
                kZener,
                {"Load Current", "Current.", &PowerSupply::LoadOrTotalCurrent, CurrentText},
                {"Zener Current", "Current.", &PowerSupply::ZenerCurrent, CurrentText}}),
    supplyPage("Zener Diode Current.", {kZenerInput,
                                        kZener,
                                        {"Total Current", "Current.", &PowerSupply::LoadOrTotalCurrent, CurrentText},
                                        {"Load Current", "Current.", &PowerSupply::LoadCurrent, CurrentText}}),
    supplyPage("Zener Diode Power Rating.",
               {{"Voltage Input", "Positive Voltage.", &PowerSupply::InputVolts, VoltageText},
                {"Voltage Output", "Positive Voltage.", &PowerSupply::OutputVolts, VoltageText},
                {"Load min", "Resistance.", &PowerSupply::MinimumLoad, ResistanceText},
                {"Load max", "Resistance.", &PowerSupply::MaximumLoad, ResistanceText}},
               234),
    supplyPage("Transformer Turns Ratio.",
               {{"Supply Voltage", "Positive Voltage.", &PowerSupply::SupplyVolts, VoltageText},
                {"Sec Volts", "Positive Voltage.", &PowerSupply::SecondaryVolts, VoltageText},
                {"Pri Turns/Volt", "Positive Decimal No.", &PowerSupply::TurnsPerVolt, decimalRounded}}),
};

// One row for each row of kPageTable, in the same order, with nullptr filling the places of the
// four a page does not use. The literal with the escaped bytes is split before its F because a hex
// escape runs on through following hex digits, and F would be taken as one of them.
const kit::TheoryNotes kTheory[] = {
    {"In each positive half cycle, once the input rises 0.6V above the voltage held on C1 (near the peak, once C1 "
     "has charged), D1 conducts: current flows into the load and recharges C1. For the rest of the cycle the diode "
     "is cut off and C1 discharges through RL until the next positive pulse arrives.",
     "A larger C1 stores more charge and so reduces the ripple. Rs limits the diode's forward current, above all "
     "at switch-on when C1 is empty.",
     "Poor smoothing can be seen by giving C1 a low value, say 25\xc2\xb5"
     "F.",
     "Two things decide the choice of a rectifier diode: its steady and peak current (the peak flows while the "
     "smoothing capacitor is being charged) and its Peak Inverse Voltage (PIV). Beyond its PIV the diode breaks "
     "down by avalanche and, unlike a zener diode, is destroyed."},
    {"The input is the 50Hz mains sine wave. The bridge passes output current on both half cycles, so the output "
     "pulses at 100Hz.",
     "C1 is therefore charged twice in each cycle and has less time to discharge between charges, so the ripple "
     "is smaller.",
     nullptr, nullptr},
    {"Forward biased, a zener diode behaves like any p.n. device; unlike ordinary diodes it recovers from reverse "
     "breakdown.",
     "Its breakdown voltage is fixed in manufacture. Beyond it the reverse current rises rapidly as covalent bonds "
     "are fractured by the field across the depletion layer. Typical breakdown voltages are 2.7V to 100V.",
     "Low voltage diodes break down by the zener effect; higher voltage ones, with a wider depletion layer, by the "
     "cumulative avalanche effect.",
     "For this reason higher voltage devices have a sharper knee on the curve."},
    {"Zener diodes make use of the reverse breakdown of a PN junction, which destroys ordinary diodes.",
     "They break down and recover at precise voltages, hence their use in supply regulation. In this circuit the "
     "output can never exceed the zener voltage.",
     "An excessive load current pulls the output below the zener voltage through the drop across the series "
     "resistor, so the circuit gives only 'over-voltage' regulation.",
     nullptr},
    {"The series resistor drops the voltage from Vin to Vload. The load and zener currents add up to the total "
     "current Iin through R1.",
     "The calculation takes the voltage across R1 as the supply voltage minus the zener voltage and applies Ohm's "
     "law.",
     nullptr, nullptr},
    {"In action the zener diode is a variable current device: within limits a change of load current leaves the "
     "supply current unchanged, and the zener current takes up the difference.",
     "Zener current = total current - load current.",
     "R1 must be high enough to protect ZD1 with no load (the maximum zener current) and low enough to supply the "
     "maximum load current without the load voltage falling below the zener voltage.",
     nullptr},
    {"Connected as a 'shunt regulator' the zener diode keeps the output stable as the load current changes.",
     "Without ZD1 the voltage at the R1/Rload junction would rise as the load current falls.",
     "With ZD1 that rise increases its reverse bias and so the zener current, which opposes the rise.", nullptr},
    {"The transformer is for a 'mains supply' connection. The UK mains of 230V is too high for transistor "
     "circuits, so its main purpose is to step the voltage down; step-up types are shown by making the secondary "
     "voltage greater than the primary.",
     "The output voltage depends on the ratio of primary (mains) turns to secondary turns. The primary "
     "turns-per-volt is a design factor related to impedance and current.",
     "The transformer also gives electrical safety isolation: the secondary is insulated from the mains.", nullptr},
};

// The half-wave and bridge rectifiers differ in where their waveforms lie and how the ripple is marked.
struct RectifierLayout {
    // The input trace starts at inputX and swings about inputAxis. inputScale shrinks the input
    // alone: with the input peak fitted to 50 units the half-wave page draws it at 50 and the
    // bridge page at 37.5.
    double inputX, inputAxis, inputScale;
    int inputColour;
    // Only the start of the output trace varies; its axis is fixed at y 100 in both drawing
    // functions.
    double outputX;
    bool fullWave;
    // The label's top is given for a peak of 0 units, and rippleMarking lifts it by the height of
    // the peak.
    int rippleLabelX, rippleLabelTop;
    // The spacing is the distance between output peaks in steps of 8 degrees. A full cycle is 360
    // / 8 = 45 steps, so the half-wave peaks lie 45 apart and two lines cover the trace; the
    // bridge has a peak each half cycle, about 22 steps apart, and takes four.
    double dischargeSpacing;
    int dischargeLines;
    int levelStyle;
};
const RectifierLayout kHalfWave{20, 110, 1, 4, 360, false, 470, 100, 45, 2, 2};
const RectifierLayout kBridge{0, 60, 0.75, 2, 400, true, 450, 80, 22, 4, 3};

constexpr double kRadiansPerDegree = double(M_PI) / 180;

// The input sine and the rectified output over 90 steps of 8 degrees, each on its axis; the half-wave output
// follows the positive half cycles only, the bridge's folds the negative ones up.
void rectifierWaveforms(const RectifierLayout& l, double inputAmplitude, double outputAmplitude) {
    // The sine starts at 0, so the first segment of each trace can start on its axis with no
    // special case.
    double previousX = 0, previousIn = 0, previousOut = 0;
    // The working amplitude is a copy, because the half-wave branch sets it to 0 and later needs
    // the original back.
    double a = outputAmplitude;
    for (int t = 1; t <= 90; ++t) {
        // Ninety steps of 8 degrees make 720 degrees, two whole cycles. One step is one picture
        // unit wide, so each trace is 90 units long.
        const double s = std::sin(double(8 * t) * kRadiansPerDegree);
        // Picture y grows downwards, hence the minus that puts the positive half cycle above the
        // axis.
        const double yi = -s * inputAmplitude * l.inputScale;
        // The output is divided by 1.2 here, so callers pass the amplitude undivided.
        // rectifierGraphs divides the peak it hands to rippleMarking by the same 1.2; changing one
        // without the other would part the ripple marks from the curve.
        double yo = -s * a / 1.2;
        if (l.fullWave) {
            // A half cycle is 22.5 steps, so these ranges are the second half of each cycle: steps
            // 22 to 45 and from 67 on. Turning the sign there gives the bridge's second pulse.
            if ((t >= 22 && t <= 45) || t >= 67) yo = -yo;
        } else {
            // The three tests must stay in this order, as each later one overrides the earlier. At
            // t = 50 the amplitude goes to 0 and is then restored for the second pulse; at t = 70
            // it goes to 0, back, and to 0 again.
            if (t > 21) a = 0;
            if (t > 45) a = outputAmplitude;
            if (t > 66) a = 0;
        }
        const double x = double(t);
        lineTo(previousX + l.inputX, previousIn + l.inputAxis, x + l.inputX, yi + l.inputAxis, l.inputColour);
        // The axes are drawn piece by piece with the traces, so each is just as long as its curve.
        lineTo(previousX + l.inputX, l.inputAxis, x + l.inputX, l.inputAxis, 0);
        lineTo(previousX + l.outputX, previousOut + 100, x + l.outputX, yo + 100, 9);
        lineTo(previousX + l.outputX, 100, x + l.outputX, 100, 0);
        // The end of this step becomes the start of the next, so these are set only after the four
        // lines have used the old values.
        previousX = x;
        previousIn = yi;
        previousOut = yo;
    }
}

// The ripple on the output: its label, the discharge lines from each peak to where the next rising edge meets
// the trough, and the levels of peak and trough.
void rippleMarking(const RectifierLayout& l, double peak, double rippleUnits) {
    // For the half-wave defaults the load peak of 99.07V is 41.28 units high, so the label lies at
    // 100 - 41.28 = 58.72, rounded to 59, and follows the peak as it changes.
    text(l.rippleLabelX, int(vb::roundHalfEven(double(double(l.rippleLabelTop) - peak))), T("Ripple Voltage."), 6);
    const RippleMark m = rippleMark(peak, rippleUnits);
    // The step counts from the start of the output trace, so outputX turns it into a picture
    // position; y is taken from the mark as it stands.
    const double xm = double(m.step) + l.outputX, ym = m.y;
    // The first peak of the sine is at 90 / 8 = 11.25 steps, hence the start 12 units in. Each
    // line ends one spacing further on than its start's own peak, at the trough height of the next
    // rising edge, so k counts starts and k + 1 counts ends.
    for (int k = 0; k < l.dischargeLines; ++k)
        lineTo(l.outputX + 12 + l.dischargeSpacing * double(k), 100 - peak, xm + l.dischargeSpacing * double(k + 1), ym,
               12);
    line(l.levelStyle, l.outputX, 100 - peak, 100, 0, 6);
    line(l.levelStyle, l.outputX, ym, 100, 0, 6);
}

// Both waveforms and the ripple marked on the output, scaled so the input peak is 50 units.
void rectifierGraphs(const RectifierLayout& l, double inputVolts, const Rectifier& r) {
    // With the default 100V input the scale is 50 / 100 = 0.5 units per volt. Load voltage and
    // ripple use the same scale, so their heights on the output trace follow from the input.
    double scale = 0;
    divideInto(scale, 50, std::fabs(inputVolts));
    rectifierWaveforms(l, scale * inputVolts, r.loadVolts * scale);
    // The peak comes divided by 1.2, as rectifierWaveforms draws it, so that the marks sit on the
    // curve's own peaks.
    rippleMarking(l, r.loadVolts * scale / 1.2, r.ripple * scale);
}

struct ValueLine {
    QString text;
    int colour;
};

// A column of value texts at x, one every `step` units from y; it moves left as far as its widest text needs to
// stay inside the picture (a rating of 358.13mW ran past its edge).
void valueColumn(int x, int y, int step, std::initializer_list<ValueLine> lines, bool bold = false) {
    // The widest line is found before anything is drawn, so the whole column shifts together and
    // its lines stay aligned. The bold flag goes into the measurement too, because bold text is
    // wider.
    double widest = 0;
    for (const ValueLine& v : lines) widest = std::max(widest, printedWidth(v.text, 8, bold));
    const int column = startWithin(x, widest);
    for (const ValueLine& v : lines) {
        text(column, y, v.text, v.colour, 8, bold);
        y += step;
    }
}

}  // namespace

// The four inputs match the fullest rows of kPageTable, which carry four buttons.
PowerSupply::PowerSupply()
    : TheoryTableWindow({.name = "PowerSupply", .topicNumber = kTopicNumber, .heading = "POWER SUPPLY", .inputs = 4},
                        kit::Entry::AsEntered) {}

std::span<const Page> PowerSupply::pages() const {
    return kPageTable;
}

std::span<const kit::TheoryNotes> PowerSupply::theory() const {
    return kTheory;
}

// The page number is ignored: the same set serves the whole topic. Values are in volts, ohms,
// farads and amperes, so 0.0001 is 100 microfarads. They already keep the rules of limitValue, and
// a changed default must too: the 100V input is above the 5.1V zener and the 12V output, and the
// minimum load of 1000 ohms is below the maximum of 5000.
void PowerSupply::presetDefaults(int) {
    InputVolts = 100;
    SeriesResistance = 5;
    LoadResistance = 1500;
    SmoothingCapacitance = 0.0001;
    DropperResistance = 500;
    ZenerVolts = 5.1;
    CurveZenerVolts = 5.1;
    LoadOrTotalCurrent = 0.072;
    ZenerCurrent = 0.047;
    LoadCurrent = 0.025;
    MinimumLoad = 1000;
    MaximumLoad = 5000;
    OutputVolts = 12;
    SupplyVolts = 250;
    SecondaryVolts = 38;
    TurnsPerVolt = 5;
}

// Brings an entry into the range its page can draw and work with. The last argument of
// limitEntered tells the kind of bound: -1 makes the second argument an upper limit, 0 a lower
// one. Only the value belonging to the entered index is changed, so a conflict between two values
// is settled at the one just typed.
void PowerSupply::limitValue(int page, int index) {
    switch (page) {
        case 2:
            // The sign is dropped first, so -5 becomes 5 and is kept, not raised to the lower
            // limit of 1. The upper limit of 8V is the last mark on the reverse side of the
            // voltage axis, and it also keeps the 12V example circuit's drop across R1 positive.
            CurveZenerVolts = std::fabs(CurveZenerVolts);
            limitEntered(CurveZenerVolts, 8, -1);
            limitEntered(CurveZenerVolts, 1, 0);
            break;
        case 3:
        case 4:
        case 5: {
            // The zener regulates only with a supply above its own voltage: an input at or below it (or a zener
            // voltage at or above the input) would leave nothing across R1, so the entry is refused.
            const int zenerIndex = page == 3 ? 2 : 1;
            // R1's button has index 1 on page 3 and the zener voltage has index 2, while on pages
            // 4 and 5 the zener is index 1. An entry in another button skips this check, since it
            // cannot change the relation of the two voltages.
            if ((index == 0 || index == zenerIndex) && InputVolts <= ZenerVolts) {
                const bool input = index == 0;
                forms::MsgBox(input ? T("Your input value is out of range and must be greater than ") +
                                          VoltageText(ZenerVolts)
                                    : T("Your input value is out of range and must be less than ") +
                                          VoltageText(InputVolts),
                              forms::vbOKOnly, T("Input range limited."));
                // The drawn values are the ones drawPage last put on the screen. The restored
                // figure has to be written back to the button as well, which would otherwise go on
                // showing the refused entry.
                if (input)
                    InputVolts = drawnInput_;
                else
                    ZenerVolts = drawnZener_;
                relabel(*this, index, VoltageText(input ? InputVolts : ZenerVolts));
            }
            // The same index means different values here: page 4 holds the zener current to at
            // most the load current, page 5 the load current to at most the total. The bound is
            // applied when index 3 is entered, not when the current it is measured against
            // changes.
            if (index == 3 && page == 4) limitEntered(ZenerCurrent, LoadOrTotalCurrent, -1);
            if (index == 3 && page == 5) limitEntered(LoadCurrent, LoadOrTotalCurrent, -1);
            break;
        }
        case 6:
            // Unlike the zener pages, this page lets input and output be equal. R1 then has no
            // voltage across it and the zener current works out negative: with 12V on both sides
            // and 5000 ohms it is 0 - 12 / 5000 = -2.4mA, which ZenerPowerRatingPage reports in
            // words.
            if (index == 0) limitEntered(InputVolts, OutputVolts, 0);
            if (index == 1) limitEntered(OutputVolts, InputVolts, -1);
            if (index == 2) limitEntered(MinimumLoad, MaximumLoad, -1);
            if (index == 3) limitEntered(MaximumLoad, MinimumLoad, 0);
            break;
        case 7:
            // The page table's own member pointer leads to the entered value, so one statement
            // serves the three buttons of this page. The index is tested first because it is used
            // to subscript that row.
            if (index >= 0 && index < int(currentPage().buttons.size())) {
                double& value = this->*currentPage().buttons[size_t(index)].value;
                value = std::fabs(value);
            }
            // With no turns per volt there is no winding and no ratio: the entry is refused and the value in use
            // stays.
            if (index == 2 && TurnsPerVolt == 0) {
                // Zero survives the absolute value above, so it needs its own refusal. It would
                // make both windings 0 turns and leave no ratio to show.
                forms::MsgBox(T("Your input value is out of range and must be greater than 0"), forms::vbOKOnly,
                              T("Input range limited."));
                TurnsPerVolt = drawnTurnsPerVolt_;
                relabel(*this, index, decimalRounded(TurnsPerVolt));
            }
            break;
        default:
            break;
    }
    // The shared input voltage never falls below 1V, whatever page it was entered on.
    limitEntered(InputVolts, 1, 0);
}

void PowerSupply::drawPage(int page) {
    // These copies must be taken on each drawing, before an entry can change the members, as
    // limitValue falls back on them when it refuses a value. A new refusal rule for another member
    // needs its copy taken here as well.
    drawnInput_ = InputVolts;
    drawnTurnsPerVolt_ = TurnsPerVolt;
    drawnZener_ = ZenerVolts;
    switch (page) {
        case 0:
            HalfWaveRectifierPage();
            break;
        case 1:
            BridgeRectifierPage();
            break;
        case 2:
            ZenerCharacteristicsPage();
            break;
        case 3:
            ZenerRegulationPage();
            break;
        case 4:
            ZenerSeriesResistorPage();
            break;
        case 5:
            ZenerCurrentPage();
            break;
        case 6:
            ZenerPowerRatingPage();
            break;
        case 7:
            TurnsRatioPage();
            break;
        default:
            break;
    }
}

// The box appears only on the first drawing after a change. A page may be drawn again with the
// same values, and without this test the reader would have to dismiss the same message each time.
void PowerSupply::warnOfRipple(bool exceeds) {
    if (!exceeds || !firstDrawOfChange()) return;
    const QString lf = QStringLiteral("\n");
    messageWhileDrawing(T("The calculated ripple voltage is greater than") + lf +
                            T("the available voltage across the load.") + lf + T("increase the value of C1."),
                        forms::vbOKOnly, T("Result error."));
}

// I / (fC) assumes C1 loses little of its charge between peaks; beyond the peak load voltage it cannot hold, and
// C1 empties: the ripple is then the whole peak.
void PowerSupply::rippleLimitLines(int x, int y, const Rectifier& r) {
    text(x, y, T("Iload / (f ") + times() + T(" C) exceeds the peak: it holds only for a small ripple."), 12);
    text(x, y + 10, T("C1 empties between peaks: the ripple is the whole peak, ") + VoltageText(r.ripple) + T("."), 12);
}

void PowerSupply::HalfWaveRectifierPage() {
    captionPage();
    commands(200, 70, T("C0 R30 BR17 M-17,-10 D20 M+17,-10 U10 D20 U10 R32"));
    commands(120, 100, T("C0 U30 R30 BR120 nd20 R60 D20 BD40 D20 l60 nu20 L150 U30"));
    commands(113, 100, T("c9 U50 R145 nD37 R80 D37"));
    arrowDown(258, 87, 9, 7);
    arrowDown(338, 87, 9, 7);
    text(80, 35, T("D1 forward biased."), 9);
    commands(275, 75, T("c12 R40 D35"));
    arrowDown(315, 110, 12, 7);
    text(220, 35, T("D1 reverse biased."), 12);
    text(230, 82, T("D1"), 5);
    resistorH(141, 70, T("s"), 2, SeriesResistance);
    resistorV(330, 80, T("L"), 8, LoadResistance);
    capacitorV(270, 82, T("1"), 1, SmoothingCapacitance);
    smallDot(270, 70, 0);
    smallDot(270, 150, 0);
    smallDot(120, 99, 4);
    smallDot(120, 121, 4);

    // The calculation runs once, and the texts, the graphs, the warning and the worked lines all
    // read the same r. With the defaults the current is 99.4 / 1505 = 66.05mA, the load peak
    // 99.07V and the ripple 0.0660465 / (50 x 0.0001) = 13.21V.
    const Rectifier r = halfWaveRectifier(InputVolts, SeriesResistance, LoadResistance, SmoothingCapacitance);
    // LoadCurrent is the member the page "Zener Diode Current." reads and lets the user enter, so
    // this page overwrites it. It is left alone when the current is not valid, so that no unusable
    // figure is carried over.
    if (r.currentValid) LoadCurrent = r.current;
    valueColumn(450, 115, 15,
                {{T("Input V. peak. = ") + VoltageText(InputVolts), 4},
                 {T("Series Resistor = ") + ResistanceText(SeriesResistance), 2},
                 {T("Load Resistor = ") + ResistanceText(LoadResistance), 12},
                 {T("Voltage drop Rs = ") + VoltageText(r.seriesDrop), 2},
                 {T("Voltage drop D1 = ") + VoltageText(0.6), 5},
                 {T("Peak voltage Load = ") + VoltageText(r.loadVolts), 9},
                 {T("Peak Current Load = ") + CurrentText(r.current), 8},
                 {T("C1 = ") + CapacitanceText(SmoothingCapacitance), 1},
                 {T("Voltage Ripple p-p = ") + VoltageText(r.ripple), 6}});
    rectifierGraphs(kHalfWave, InputVolts, r);

    const QString x = times();
    text(-20, 190, T("Voltage drop Rs = Iload ") + x + T(" Rs"), 2, 8, true);
    text(-20, 210, T("Ignore diode forward resistance."), 8, 8, true);
    text(-20, 225, T("Peak load voltage = Vin - (Vrs + 0.6)"), 9, 8, true);
    fraction(-20, 247, T("Peak Current"), true, T("Vin - 0.6"), T("Rload + Rs"), 8, 8, true);
    fraction(-20, 275, T("Ripple voltage"), true, T("Iload"), T("50Hz ") + x + T(" C"), 6, 8, true);
    // The limit lines and the general advice share the same place at the foot of the page, so only
    // one of them is drawn.
    if (rippleExceedsLoad(r)) {
        rippleLimitLines(50, 295, r);
    } else {
        text(50, 295, T("Some value combinations can produce unexpected results."), 8);
        text(50, 305, T("Generally, as load current increases so should the value of C1."), 8);
    }
    warnOfRipple(rippleExceedsLoad(r));

    // The picture is finished above this call and the worked lines follow it, with y counted from
    // the top again. The early return below therefore drops only calculation lines and not a part
    // of the picture.
    beginCalculation(*this);
    const int c = kCalculationColour;
    // Without conduction there is nothing to work: Vin - 0.6 would be negative and the fractions
    // below would show a reverse current that does not flow.
    if (!r.conducts) {
        text(10, 30, T("The input peak is below D1's 0.6V: the diode never conducts,"), c);
        text(10, 50, T("so no current flows and the load sees 0V, with no ripple."), c);
        return;
    }
    // Each line's factors carry the digits its shown result and its unit form need.
    const double vin = InputVolts, rs = SeriesResistance;
    const auto peak = shownFactors<3>(
        {vin, LoadResistance, rs}, [](const Three& f) { return (f[0] - 0.6) / (f[1] + f[2]); }, r.current,
        CurrentText);
    calculationFraction(30, T("Peak Current"), peak[0] + T(" - 0.6"), peak[1] + T(" + ") + peak[2],
                        T(" = ") + N(r.current) + T(" = ") + CurrentText(r.current));
    // The current keeps six figures in the lines that use it, so 0.0660 x 5 and 0.0660 / 0.005 do not stand
    // under 330.23mV and 13.21V (they give 330 and 13.20), and more where the line's result needs them.
    const auto gives = [](double result) {
        return [result](double worked) { return givesN(worked, result) && VoltageText(worked) == VoltageText(result); };
    };
    const QString current = QString::number(r.current, 'g', 6);
    // The current takes further figures where Rs as entered needs them (94.2753 x 20.243 is 1908.41, not 1908.42).
    const QString dropCurrent = figuresFor(r.current, [&](double i) { return gives(r.seriesDrop)(i * rs); });
    const double currentShown = dropCurrent.toDouble();
    const auto dropFactor =
        shownFactors<1>({rs}, [currentShown](const One& f) { return currentShown * f[0]; }, r.seriesDrop, VoltageText);
    text(10, 60,
         T("Voltage drop Rs = ") + dropCurrent + T(" ") + x + T(" ") + dropFactor[0] + T(" = ") + N(r.seriesDrop) +
             T(" = ") + VoltageText(r.seriesDrop),
         c);
    const auto load = shownFactors<2>(
        {vin, r.seriesDrop}, [](const Two& f) { return f[0] - (f[1] + 0.6); }, r.loadVolts, VoltageText);
    workedLine(10, 90,
               T("Peak load Voltage = ") + load[0] + T(" - (") + load[1] + T(" + 0.6) = ") + N(r.loadVolts) + T(" = ") +
                   VoltageText(r.loadVolts),
               c);
    // The capacitance as entered (0.001145, not 0.00115, which would give 1639.57V for 1646.73V).
    const double capacitance = SmoothingCapacitance;
    // A capacitance of 0 gives no finite quotient to aim the digits at, so the plain six figures
    // of the current are used.
    const QString rippleCurrent =
        capacitance != 0 ? figuresFor(r.current, [&](double i) { return gives(r.formulaRipple)(i / (50 * capacitance)); })
                         : current;
    // The formula's own ripple is printed even when it is above the peak, so that the fraction and
    // its result agree; the added note then tells why the page shows a smaller value.
    calculationFraction(120, T("Ripple Voltage"), rippleCurrent, T("50 ") + x + T(" ") + enteredText(SmoothingCapacitance),
                        T(" = ") + N(r.formulaRipple) + T(" = ") + VoltageText(r.formulaRipple) +
                            (rippleExceedsLoad(r) ? T(" > peak") : QString()));
}

void PowerSupply::BridgeRectifierPage() {
    captionPage();
    // Opposite arms of the bridge are parallel, so two command strings serve four diodes: d1 rises
    // to the right and is drawn from the left and bottom corners, d2 falls to the right and is
    // drawn from the left and top corners.
    const QString d1 = T("C0 m23,-19 m-10,-8 m20,16 m-10,-8 nr25 u18 m25,18 bm-13,-9 m23,-19");
    const QString d2 = T("C0 m23,19 bm-10,9 m22,-18 bm-11,9 nd19 r23 m-22,18 bm10,-8 m23,19");
    commands(143, 145, d1);
    commands(202, 193, d1);
    commands(143, 145, d2);
    commands(202, 98, d2);
    commands(202, 98, T("c0 L100 D35 BD26 D35 R100"));
    commands(143, 144, T("c0 U53 R157 nd20 r70 D20 BD48 D30 l70 nu25 L41 U44"));
    text(148, 100, T("D1"), 5);
    text(148, 175, T("D2"), 5);
    text(240, 100, T("D3"), 5);
    text(240, 175, T("D4"), 5);
    resistorV(370, 110, T("L"), 12, LoadResistance);
    capacitorV(300, 110, T("1"), 1, SmoothingCapacitance);
    // The first entry names its type so that the list's element type can be deduced; the plain
    // braces after it take the same type.
    for (const auto& [dx, dy] : {std::pair{143, 145}, {200, 98}, {259, 145}, {200, 193}, {300, 91}, {300, 189}})
        smallDot(dx, dy, 0);
    smallDot(102, 132, 2);
    smallDot(102, 159, 2);

    // Two diodes conduct in series, so the load peak is 100 - 1.2 = 98.8V with the defaults. That
    // gives 98.8 / 1500 = 65.87mA and, at 100 pulses a second, a ripple of 0.0658667 / (100 x
    // 0.0001) = 6.59V, about half that of the half-wave page.
    const Rectifier r = bridgeRectifier(InputVolts, LoadResistance, SmoothingCapacitance);
    // As on the half-wave page, this replaces the load current the zener current page works with,
    // and only by a usable figure.
    if (r.currentValid) LoadCurrent = r.current;
    valueColumn(450, 150, 20,
                {{T("Input V peak = ") + VoltageText(InputVolts), 2},
                 {T("R load = ") + ResistanceText(LoadResistance), 12},
                 {T("V load peak = ") + VoltageText(r.loadVolts), 9},
                 {T("I load peak = ") + CurrentText(r.current), 8},
                 {T("C1 = ") + CapacitanceText(SmoothingCapacitance), 1},
                 {T("V Ripple p-p = ") + VoltageText(r.ripple), 6}});
    rectifierGraphs(kBridge, InputVolts, r);

    const QString x = times();
    text(30, 220, T("Note: D1 and D4 conduct together on one half cycle, D2 and D3 on the other."), 8);
    text(30, 230, T("Diode forward resistance and capacitor reactance are ignored."), 8);
    text(-20, 250, T("Vload = Vin - (2 ") + x + T(" 0.6)"), 9, 8, true);
    fraction(-20, 275, T("Iload"), true, T("Vload"), T("Rload"), 8, 8, true);
    fraction(-20, 295, T("Ripple voltage"), true, T("Iload"), T("100Hz ") + x + T(" C"), 6, 8, true);
    if (rippleExceedsLoad(r)) rippleLimitLines(220, 285, r);
    warnOfRipple(rippleExceedsLoad(r));

    beginCalculation(*this);
    // The picture is already complete here. Below two diode drops the subtraction would give a
    // negative load voltage, so the two lines stand in place of the fractions.
    if (!r.conducts) {
        text(10, 25, T("The input peak is below two diode drops (1.2V): no pair conducts,"), kCalculationColour);
        text(10, 45, T("so no current flows and the load sees 0V, with no ripple."), kCalculationColour);
        return;
    }
    text(10, 25,
         T("Vload = ") + N(InputVolts) + T(" - (2 ") + x + T(" 0.6)") + T(" = ") + N(r.loadVolts) + T(" = ") +
             VoltageText(r.loadVolts),
         kCalculationColour);
    calculationFraction(50, T("Iload"), N(r.loadVolts), N(LoadResistance),
                        T(" = ") + N(r.current) + T(" = ") + CurrentText(r.current));
    // The current carries the digits the shown ripple needs (0.0487 / 0.22 would give 221.36mV, not 221.28mV).
    const double c = SmoothingCapacitance;
    // Only the current is searched for digits. The capacitance is printed as entered and used at
    // its full value in the test, so the current alone has to carry enough figures for the
    // quotient.
    const auto current = kit::workedFactorsUntil<1>(
        {r.current}, [c](const std::array<double, 1>& f) { return f[0] / (100 * c); },
        [&](double worked) {
            return givesN(worked, r.formulaRipple) && VoltageText(worked) == VoltageText(r.formulaRipple);
        },
        7);
    calculationFraction(75, T("Ripple voltage"), current.texts[0], T("100 ") + x + T(" ") + enteredText(SmoothingCapacitance),
                        T(" = ") + N(r.formulaRipple) + T(" = ") + VoltageText(r.formulaRipple) +
                            (rippleExceedsLoad(r) ? T(" > peak") : QString()));
}

void PowerSupply::ZenerCharacteristicsPage() {
    captionPage();
    // The breakdown runs straight down at x = 354 - 20 Vz: a voltage mark it would strike through stands just left of
    // it, and the reverse currents are marked right of the axis, in the quadrant the curve never enters.
    const double breakdown = vb::roundHalfEven(double(365 - 20 * CurveZenerVolts)) - 11;
    int v = -8;
    // Nine marks from -8V to 8V, 40 units or 2V apart. The text starts 5 units left of its tick,
    // so v = 0 falls on the current axis at x 350, where the number is left out and only the tick
    // is drawn.
    for (int x = 185; x <= 530; x += 40, v += 2) {
        const QString mark = VoltageText(double(std::abs(v)));
        const double w = printedWidth(mark, 8, false);
        // Only reverse marks can be struck, hence v < 0, with 2 units of margin on both sides of
        // the text. At 8V the breakdown is at 194 and the -8 mark starts at 185: if the text is at
        // least 7 units wide it is moved to end 3 units left of the line.
        const bool struck = v < 0 && breakdown >= x - 2 && breakdown <= x + w + 2;
        if (v != 0) text(struck ? int(std::floor(breakdown - 3 - w)) : x, 168, mark, 4);
        line(0, double(x + 5), 165, 0, -6, 8);
    }
    // The marks count in steps of 5 mA from -25 mA; the axis itself carries no label.
    for (int y = 285, step = -5; y >= 20; y -= 25, ++step) {
        if (step != 0) text(step < 0 ? 360 : 315, y, CurrentText(0.005 * std::abs(step)), 1);
        line(0, 350, double(y + 5), 7, 0, 8);
    }
    subSupText(400, 20, T("Isub(Forward)"), 0);
    subSupText(400, 295, T("Isub(Reverse)"), 0);
    subSupText(510, 145, T("Vsub(Forward)"), 0);
    subSupText(150, 145, T("Vsub(Reverse)"), 0);
    line(0, 350, 40, 0, 250, 8);
    line(0, 175, 165, 350, 0, 8);

    // The curve is put together from parts in picture units: the forward bend and its steep line
    // are fixed, while the reverse part moves with the zener voltage.
    const double deg = kRadiansPerDegree;
    circle(12, 350, 157, 10, 12, 1, 270 * deg, 350 * deg);
    line(12, 360, 161, 20, -120, 12);
    // The length is relative to the axis at 350, so this flat stretch ends at 365 - 20 Vz, the
    // same x that xz holds. The bend is centred there with radius 11 and the breakdown falls at xz
    // - 11, so the three must be changed together.
    line(12, 350, 165, 15 - 20 * CurveZenerVolts, 0, 9);
    const int xz = int(vb::roundHalfEven(double(365 - 20 * CurveZenerVolts)));
    line(12, double(xz - 11), 173, 0, 120, 9);
    circle(12, double(xz), 173, 11, 9, 1, 90 * deg, 180 * deg);
    line(2, double(xz - 13), 173, 0, -40, 8);
    // The marker's name stands left of its line: right of it where it would run into the symbol's caption, and
    // further left where it would run into the current scale.
    const bool nearCaption = xz - 35 < 190, nearScale = xz > 290;
    text(nearCaption ? xz - 9 : nearScale ? xz - 75 : xz - 30, 113, T("Zener"), 8);
    text(nearCaption ? xz - 9 : nearScale ? xz - 80 : xz - 35, 123, T("Voltage"), 8);

    const QString zener = VoltageText(CurveZenerVolts);
    zenerDiode(100, 50, T("1"), 4, zener);
    text(55, 110, T("Zener Diode Symbol."), 0);
    commands(25, 165, T("c0 r75 bd60 nr56 bd50 r56 l131"));
    verticalDimension(25, 275, 47, 6, false, T("Vin = 12V"), false, true);
    verticalDimension(156, 275, 17, 3, false, T("Vsub(Reverse)"), false, true);
    smallDot(100, 225, 0);
    smallDot(100, 275, 0);
    text(135, 212, T("+"), 0, 8, true);
    text(135, 262, T("-"), 0, 8, true);
    resistorV(100, 165, T("1"), 2, 1000);
    zenerDiode(100, 220, T("1"), 4, zener);
    text(25, 280, T("Typical circuit arrangement."), 0);
    subSupText(25, 300, T("Volts drop across R1 = Vin - Vsub(Reverse)"), 2);

    // The entry is held between 1V and 8V, so the drop from the fixed 12V stays between 4V and 11V
    // and the line needs no special case.
    beginCalculation(*this);
    text(10, 25, T("Volts drop across R1 = 12 - ") + N(CurveZenerVolts) + T(" = ") + VoltageText(12 - CurveZenerVolts),
         kCalculationColour);
}

void PowerSupply::ZenerRegulationPage() {
    captionPage();
    commands(250, 93, T("c0 nl80 bd50 r80 bd58 l158"));
    terminal(166, 93, 9);
    terminal(166, 201, 9);
    terminal(333, 143, 4);
    terminal(333, 201, 4);
    text(400, 50, T("Input Voltage = ") + VoltageText(InputVolts), 9, 8, true);
    verticalDimension(166, 197, 43, 9, true, VoltageText(InputVolts), false, true);
    resistorV(250, 93, T("1"), 2, DropperResistance);
    text(400, 70, T("R1 = ") + ResistanceText(DropperResistance), 2, 8, true);
    const QString zener = VoltageText(ZenerVolts);
    text(400, 90, T("Zener Voltage = ") + zener, 4, 8, true);
    zenerDiode(250, 147, T("1"), 4, zener);
    verticalDimension(333, 198, 18, 4, false, zener, false, true);
    // limitValue refuses an input at or below the zener voltage on this page, so an entry made
    // here leaves a positive drop. With the defaults it is 100 - 5.1 = 94.9V, and R1 of 500 ohms
    // then carries 189.8mA.
    const double drop = InputVolts - ZenerVolts;
    text(400, 110, T("R1 voltage drop = ") + VoltageText(drop), 2, 8, true);
    double current = 0;
    divideInto(current, drop, DropperResistance);
    text(170, 80, T("I = ") + CurrentText(current), 1);
    smallDot(250, 143, 0);
    smallDot(250, 201, 0);
    text(-20, 250, T("Voltage dropped across R1 = Input Voltage - Zener Voltage"), 2, 8, true);
    fraction(-20, 280, T("I"), true, T("Input Voltage - Zener voltage"), T("R1"), 1, 8, true);
    // With no load every milliamp through R1 flows on through ZD1: the zener current is this I, not negligible.
    text(-20, 300, T("With no load connected, all of this current flows through ZD1."), 8);

    beginCalculation(*this);
    const auto dropped =
        shownFactors<2>({InputVolts, ZenerVolts}, [](const Two& f) { return f[0] - f[1]; }, drop, VoltageText);
    text(10, 25,
         T("Voltage dropped across R1 = ") + dropped[0] + T(" - ") + dropped[1] + T(" = ") + N(drop) + T(" = ") +
             VoltageText(drop),
         kCalculationColour);
    // The search works the quotient again and again, so it is entered only with a divisor that is
    // not 0. Otherwise the three values are printed in their plain N form.
    const auto through =
        DropperResistance != 0
            ? shownFactors<3>({InputVolts, ZenerVolts, DropperResistance},
                              [](const Three& f) { return (f[0] - f[1]) / f[2]; }, current, CurrentText)
            : std::array<QString, 3>{N(InputVolts), N(ZenerVolts), N(DropperResistance)};
    calculationFraction(50, T("I"), through[0] + T(" - ") + through[1], through[2],
                        T(" = ") + N(current) + T(" = ") + CurrentText(current));
}

namespace {

// The drop across R1 over the zener voltage beside the zener diodes of pages 4 and 5.
void zenerDimensions(double drop, double zenerVolts, int joinColour) {
    verticalDimension(180, 141, 16, 12, true, VoltageText(drop), false, true);
    verticalDimension(180, 200, 21, 2, true, VoltageText(zenerVolts), false, true);
    line(0, 170, 142, 20, 0, joinColour);
    smallDot(250, 143, 0);
    smallDot(250, 200, 0);
}

}  // namespace

void PowerSupply::ZenerSeriesResistorPage() {
    captionPage();
    commands(250, 93, T("c0 nl80 bd50 r80 d21 bd14 d22 l158"));
    terminal(166, 93, 4);
    terminal(166, 200, 4);
    box(0, 310, 165, 40, 12, 0, drawing::kBox);
    text(317, 166, T("Load"), 0);
    const QString vin = T("Vin = ") + VoltageText(InputVolts);
    text(115, 65, vin, 5);
    text(400, 20, vin, 5, 8, true);
    const QString zener = VoltageText(ZenerVolts);
    zenerDiode(250, 147, T("1"), 2, zener);
    text(400, 40, T("Zener Voltage = ") + zener, 2, 8, true);
    text(400, 60, T("Load Current = ") + CurrentText(LoadOrTotalCurrent), 4, 8, true);
    text(335, 150, T("IL = ") + CurrentText(LoadOrTotalCurrent), 4);
    text(260, 150, CurrentText(ZenerCurrent), 9);
    text(400, 80, T("Zener Current = ") + CurrentText(ZenerCurrent), 9, 8, true);

    // R1 must carry the load and zener currents together. With the defaults that is 72 + 47 =
    // 119mA, and 94.9 / 0.119 gives about 797 ohms. The design has to be worked before resistorV,
    // because R1's value is a result here and not an entry.
    const SeriesResistorDesign d = zenerSeriesResistor(InputVolts, ZenerVolts, LoadOrTotalCurrent, ZenerCurrent);
    text(400, 120, T("Resistor value = ") + ResistanceText(d.resistance), 6, 8, true);
    resistorV(250, 93, T("1"), 6, d.resistance);
    zenerDimensions(d.drop, ZenerVolts, 0);
    text(400, 100, T("Total Current Iin = ") + CurrentText(d.totalCurrent), 1, 8, true);
    text(177, 80, T("Iin = ") + CurrentText(d.totalCurrent), 1);
    text(-20, 250, T("Total current Iin = ILoad + IZD1"), 1, 8, true);
    fraction(-20, 280, T("Series R"), true, T("Vin - ZD1"), T("ILoad + IZD1"), 6, 8, true);

    beginCalculation(*this);
    const auto total = shownFactors<2>(
        {LoadOrTotalCurrent, ZenerCurrent}, [](const Two& f) { return f[0] + f[1]; }, d.totalCurrent, CurrentText);
    text(10, 25,
         T("Total current Iin = ") + total[0] + T(" + ") + total[1] + T(" = ") + N(d.totalCurrent) + T(" = ") +
             CurrentText(d.totalCurrent),
         kCalculationColour);
    // When both currents are 0 the divisor vanishes, so no digits are searched and the factors
    // keep their plain form.
    const auto series =
        d.totalCurrent != 0
            ? shownFactors<4>({InputVolts, ZenerVolts, LoadOrTotalCurrent, ZenerCurrent},
                              [](const Four& f) { return (f[0] - f[1]) / (f[2] + f[3]); }, d.resistance, ResistanceText)
            : std::array<QString, 4>{N(InputVolts), N(ZenerVolts), N(LoadOrTotalCurrent), N(ZenerCurrent)};
    // A resistance that is not finite has no digits to print, so the words of infiniteResult
    // follow the fraction instead of the two equal signs.
    const QString resistance = std::isfinite(d.resistance)
                                   ? T(" = ") + N(d.resistance) + T(" = ") + ResistanceText(d.resistance)
                               : T(" ") + infiniteResult();
    calculationFraction(50, T("Series R"), series[0] + T(" - ") + series[1], series[2] + T(" + ") + series[3],
                        resistance);
}

void PowerSupply::ZenerCurrentPage() {
    captionPage();
    commands(250, 93, T("c0 nl80 bd50 r100 d21 bd14 d22 l178"));
    terminal(166, 93, 0);
    terminal(166, 200, 0);
    box(0, 330, 165, 40, 12, 0, drawing::kBox);
    text(337, 166, T("Load"), 0);

    // With the defaults R1 is 94.9 / 0.072, about 1318 ohms, the zener current is 72 - 25 = 47mA
    // and the zener power 5.1 x 0.047 = 239.7mW.
    const ZenerCurrentDesign d = zenerCurrentDesign(InputVolts, ZenerVolts, LoadOrTotalCurrent, LoadCurrent);
    const QString zener = VoltageText(ZenerVolts);
    text(400, 20, T("Input Voltage. = ") + VoltageText(InputVolts), 6, 8, true);
    text(100, 70, T("Vin = +") + VoltageText(InputVolts), 6);
    text(400, 40, T("Zener Voltage = ") + zener, 2, 8, true);
    zenerDiode(250, 147, T("1"), 8, zener);
    text(400, 60, T("Total Current = ") + CurrentText(LoadOrTotalCurrent), 1, 8, true);
    text(177, 80, T("Iin = ") + CurrentText(LoadOrTotalCurrent), 1);
    text(400, 80, T("Load Current = ") + CurrentText(LoadCurrent), 9, 8, true);
    text(355, 150, T("IL = ") + CurrentText(LoadCurrent), 9);
    resistorV(250, 93, T("1"), 5, d.resistance);
    // The picture shows no zener current once the load takes more than the total, while
    // d.zenerCurrent stays negative for the worked line. This can be reached by lowering the total
    // after the load current was entered: 20mA against 25mA shows 0 here and -0.005 in the
    // calculation.
    const double through = d.regulates ? d.zenerCurrent : 0;
    text(400, 100, T("Zener Current = ") + CurrentText(through), 4, 8, true);
    text(256, 147, T("Iz = ") + CurrentText(through), 4);
    text(400, 120, T("Zener Power = ") + PowerText(d.zenerPower), 8, 8, true);
    zenerDimensions(d.drop, ZenerVolts, 8);

    const QString x = times();
    fraction(-20, 250, T("R1"), true, T("Vin - ZDV"), T("Iin"), 5, 8, true);
    text(-20, 280, T("Zener Current = Iin - ILoad."), 4, 8, true);
    text(-20, 300, T("Zener Power Dissipation = ZDV ") + x + T(" Iz"), 8, 8, true);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // No current through R1 makes it an open circuit: its resistance is infinite.
    const QString resistance = LoadOrTotalCurrent != 0
                                   ? T(" = ") + N(d.resistance) + T(" = ") + ResistanceText(d.resistance)
                               : d.drop != 0 ? T(" ") + infiniteResult()
                                             : T(" ") + notWorked();
    const auto r1 = LoadOrTotalCurrent != 0
                        ? shownFactors<3>({InputVolts, ZenerVolts, LoadOrTotalCurrent},
                                          [](const Three& f) { return (f[0] - f[1]) / f[2]; }, d.resistance,
                                          ResistanceText)
                        : std::array<QString, 3>{N(InputVolts), N(ZenerVolts), N(LoadOrTotalCurrent)};
    calculationFraction(25, T("R1"), r1[0] + T(" - ") + r1[1], r1[2], resistance);
    // A load taking more than Iin leaves ZD1 no current: the difference below 0 is worked, then said so.
    text(10, 50,
         T("Zener Current = ") + N(LoadOrTotalCurrent) + T(" - ") + N(LoadCurrent) + T(" = ") + N(d.zenerCurrent) +
             (d.regulates ? T(" = ") + CurrentText(d.zenerCurrent) : T(" < 0: ZD1 stops regulating")),
         c);
    // The return stands after the subtraction, which explains the result, and before the product,
    // which would otherwise show a negative power.
    if (!d.regulates) {
        text(10, 75, T("Zener Power = 0W: the load needs more than Iin."), c);
        return;
    }
    const auto power = shownFactors<2>(
        {ZenerVolts, d.zenerCurrent}, [](const Two& f) { return f[0] * f[1]; }, d.zenerPower, PowerText);
    text(10, 75,
         T("Zener Power = ") + power[0] + T(" ") + x + T(" ") + power[1] + T(" = ") + N(d.zenerPower) + T(" = ") +
             PowerText(d.zenerPower),
         c);
}

void PowerSupply::ZenerPowerRatingPage() {
    captionPage();
    // The load stands 80 units right of R1, so that a zener voltage of several figures keeps clear of the load
    // current's path beside it.
    commands(150, 62, T("c0 R50 D12 BD48 R80 D15 BD37 D20 L130 R50 U20 BU27 "));
    commands(150, 68, T("C1 R32 D120"));
    arrowDown(182, 188, 1, 7);
    text(155, 120, T("Iz."), 1);
    // The load current's path runs down between the zener's caption and the load resistor.
    commands(150, 58, T("C5 R62 D60 R58 D70"));
    arrowDown(270, 188, 5, 7);
    text(215, 65, T("Iload."), 5);
    text(100, 40, T("Voltage Source Vin."), 9);
    text(290, 100, T("Regulated Output"), 6);
    text(290, 113, T("Vout"), 6);
    line(0, 200, 140, 0, -30, 0);
    zenerDiode(200, 140, T("1"), 8, VoltageText(OutputVolts));
    resistorV(200, 65, T("1"), 2, kRatingResistor);
    smallDot(200, 122, 0);
    smallDot(200, 194, 0);

    // The names of the currents follow the current and those of the loads the resistance, so they
    // cross over: the smallest Rload draws the largest load current and leaves the smallest zener
    // current. With 12V across 1000 and 5000 ohms the load takes 12mA and 2.4mA, so ZD1 must be
    // able to take up the 9.6mA between them.
    const PowerRating p = zenerPowerRating(InputVolts, OutputVolts, MinimumLoad, MaximumLoad);
    resistorV(280, 127, T("Load (average)"), 12, p.averageLoad);
    // Far enough left for a rating in milliwatts.
    valueColumn(435, 50, 15,
                {{T("Vin. = ") + VoltageText(InputVolts), 9},
                 {T("Vout. = ") + VoltageText(OutputVolts), 6},
                 {T("R1 = ") + ResistanceText(kRatingResistor), 2},
                 {T("Rload(min) = ") + ResistanceText(MinimumLoad), 12},
                 {T("Rload(max) = ") + ResistanceText(MaximumLoad), 12},
                 {T("Iz(min) = ") + CurrentText(std::max(p.zenerMinimum, 0.0)), 1},
                 {T("Iz(max) = ") + CurrentText(std::max(p.zenerMaximum, 0.0)), 1},
                 {T("Iload(min) = ") + CurrentText(p.loadMinimum), 5},
                 {T("Iload(max) = ") + CurrentText(p.loadMaximum), 5},
                 {T("Power rating ZD1 = ") + PowerText(p.rating), 0}},
                true);

    // IZ = (Vin - Vout) / R1 - Vout / Rload, the bar of each fraction followed 3 units on by the next piece.
    const auto zenerFormula = [](int x, int y, int colour, const QString& name, const QString& supplied,
                                 const QString& resistor, int minusColour, const QString& output, const QString& load,
                                 bool bold, int gap, const QString& tail) {
        fraction(x, y, name, true, supplied, resistor, colour, 8, bold);
        text(penX() + gap, y, T("-"), minusColour, 8, bold);
        fraction(penX() + 3, y, QString(), false, output, load, colour, 8, bold);
        // A tail is passed only by the worked lines; the general formulas pass an empty string and
        // end with the second fraction.
        if (!tail.isEmpty()) text(penX() + 3, y, tail, colour);
    };
    zenerFormula(-20, 265, 1, T("IZ(min)"), T("Vin - Vout"), T("R1"), 1, T("Vout"), T("Rload(min)"), true, 3, {});
    zenerFormula(-20, 295, 1, T("IZ(max)"), T("Vin - Vout"), T("R1"), 0, T("Vout"), T("Rload(max)"), true, 3, {});
    fraction(250, 265, T("IL(min)"), true, T("Vout"), T("Rload(max)"), 5, 8, true);
    fraction(250, 295, T("IL(max)"), true, T("Vout"), T("Rload(min)"), 5, 8, true);
    text(-20, 210, T("Check ...Total I = Iz(min) + IL(max) or... Iz(max) + IL(min)"), 8);
    // On its own line above the load fractions: beside them it would run off the picture.
    text(400, 235, T("Power rating ZD1 = Vout ") + times() + T(" IZ(max)"), 0, 8, true);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // Each fraction's figures with the digits its shown current needs.
    const auto zenerFactors = [&](double load, double current) {
        return load != 0 ? shownFactors<4>({InputVolts, OutputVolts, kRatingResistor, load},
                                           [](const Four& f) { return (f[0] - f[1]) / f[2] - f[1] / f[3]; }, current,
                                           CurrentText, false)
                         : std::array<QString, 4>{N(InputVolts), N(OutputVolts), N(kRatingResistor), N(load)};
    };
    const auto loadFactors = [&](double load, double current) {
        return load != 0 ? shownFactors<2>({OutputVolts, load}, [](const Two& f) { return f[0] / f[1]; }, current,
                                           CurrentText, false)
                         : std::array<QString, 2>{N(OutputVolts), N(load)};
    };
    const auto least = zenerFactors(MinimumLoad, p.zenerMinimum), most = zenerFactors(MaximumLoad, p.zenerMaximum);
    // A negative difference is no zener current: the load takes all R1 supplies and the output sags below Vz.
    const auto zenerResult = [](double current) {
        return current < 0 ? T("< 0, so 0: ZD1 stops regulating") : T("= ") + CurrentText(current);
    };
    zenerFormula(10, 30, c, T("IZ(min)"), least[0] + T(" - ") + least[1], least[2], c, least[1], least[3], false, 5,
                 zenerResult(p.zenerMinimum));
    zenerFormula(10, 60, c, T("IZ(max)"), most[0] + T(" - ") + most[1], most[2], c, most[1], most[3], false, 5,
                 zenerResult(p.zenerMaximum));
    // The lightest load is the largest resistance, so MaximumLoad goes with the smallest current
    // and MinimumLoad with the largest.
    const auto lightest = loadFactors(MaximumLoad, p.loadMinimum), heaviest = loadFactors(MinimumLoad, p.loadMaximum);
    fraction(10, 90, T("IL(min)"), true, lightest[0], lightest[1], c);
    text(penX() + 10, 90, T("= ") + CurrentText(p.loadMinimum), c);
    fraction(10, 120, T("IL(max)"), true, heaviest[0], heaviest[1], c);
    text(penX() + 10, 120, T("= ") + CurrentText(p.loadMaximum), c);
    // Maximum load means the largest load current here, the case of the smallest resistance.
    if (!p.regulatesAtMaximumLoad) {
        text(10, 150, T("R1 cannot supply the largest load current at ") + VoltageText(OutputVolts) + T(": the output"), c);
        text(10, 165, T("falls below the zener voltage. Raise Vin or Rload(min)."), c);
    } else {
        // Both sums must equal the current through R1, (Vin - Vout) / R1, because the load's share
        // is subtracted in the zener current and added back. The check is shown only while ZD1
        // still regulates at the heaviest load.
        workedLine(10, 150,
                   T("Check ..Total I = ") + N(p.zenerMinimum) + T(" + ") + N(p.loadMaximum) + T(" or...") +
                       N(p.zenerMaximum) + T(" + ") + N(p.loadMinimum) + T(" = ") + CurrentText(p.total),
                   c);
    }
    // The rating comes from the largest zener current, with the lightest load, as that is when ZD1
    // dissipates most.
    const auto rating = shownFactors<2>(
        {OutputVolts, p.zenerMaximum}, [](const Two& f) { return f[0] * f[1]; }, p.rating, PowerText, false);
    // If ZD1 has no current even with the largest load resistance, it has none with a smaller one
    // either, so the product is replaced by a rating of 0W.
    if (p.regulatesAtMinimumLoad)
        text(10, 180,
             T("Power rating ZD1 = ") + rating[0] + T(" ") + times() + T(" ") + rating[1] + T(" = ") +
                 PowerText(p.rating),
             c);
    else
        text(10, 180, T("Power rating ZD1 = 0W: ZD1 never conducts at these values."), c);
}

void PowerSupply::TurnsRatioPage() {
    captionPage();
    const double deg = kRadiansPerDegree;
    circle(0, 200, 100, 20, 4);
    draw([] {
        int x = 185, y = 100;
        drawing::symbols::SineCycle(x, y, 10, 4, 0);
    });
    terminal(240, 56, 2);
    terminal(240, 143, 2);
    commands(200, 84, T("c2 u28 r35 br9 r35 bd88 l36 bl8 l35 u28"));
    // Half circles 8 units apart form the winding: eleven loops from 40 above to 40 below the
    // middle of the core.
    for (int s = -40; s <= 40; s += 8) circle(0, 280, double(100 + s), 5, 2, 1, 270 * deg, 90 * deg);

    // With the defaults the primary has 250 x 5 = 1250 turns and the secondary 38 x 5 = 190, so
    // the step-down picture is drawn.
    const Turns t = transformerTurns(SupplyVolts, SecondaryVolts, TurnsPerVolt);
    const QString primary = values::DecimalText(t.primary, -1), secondary = values::DecimalText(t.secondary, -1);
    text(120, 40, VoltageText(SupplyVolts) + T(" R.M.S."), 4);
    text(100, 180, T("Primary Turns = ") + primary, 2, 8, true);
    text(400, 180, T("Secondary Turns = ") + secondary, 1, 8, true);

    // The secondary: taller, with more loops, when it steps the voltage up.
    const int top = t.stepUp ? 31 : 72, bottom = t.stepUp ? 169 : 128, terminalColour = t.stepUp ? 6 : 1;
    terminal(400, top, terminalColour);
    terminal(400, bottom, terminalColour);
    verticalDimension(400, double(bottom - 4), t.stepUp ? 57 : 17, t.stepUp ? 9 : 5, false, VoltageText(SecondaryVolts),
                      false, true);
    commands(396, double(top), t.stepUp ? T("c0 l86 bd138 r86") : T("c0 l86 bd56 r86"));
    // The reach sets the number of loops: 64 gives 17 and 24 gives 7, against the 11 of the
    // primary, so the secondary looks larger or smaller as its voltage does. With the loop radius
    // of 5 the winding just fills the space between the two leads.
    const int reach = t.stepUp ? 64 : 24, loopColour = t.stepUp ? 0 : 1;
    for (int s = -reach; s <= reach; s += 8) circle(0, 310, double(100 + s), 5, loopColour, 1, 90 * deg, 270 * deg);

    text(290, 37, T("T1"), 0);
    commands(293, 52, T("d100 br3 u100 br3 d100"));
    text(150, 200, T("Primary-to-Secondary Turns Ratio = ") + N(t.ratioPrimary) + T(" : ") + N(t.ratioSecondary), 12, 8,
         true);
    const QString x = times();
    text(-20, 250, T("Primary turns = Supply voltage ") + x + T(" Turns per volt"), 2, 8, true);
    text(-20, 275, T("Secondary turns required = Secondary voltage ") + x + T(" Primary turns per volt"), 1, 8, true);

    beginCalculation(*this);
    // The turns are printed only in DecimalText's form, so the digits are accepted when the
    // product gives that same text; the plain and unit tests of shownFactors do not fit here.
    const auto turns = [](double volts, double perVolt, const QString& shown) {
        return kit::workedFactorsUntil<2>(
                   {volts, perVolt}, [](const Two& f) { return f[0] * f[1]; },
                   [&](double worked) { return values::DecimalText(worked, -1) == shown; }, 7)
            .texts;
    };
    const auto onPrimary = turns(SupplyVolts, TurnsPerVolt, primary);
    const auto onSecondary = turns(SecondaryVolts, TurnsPerVolt, secondary);
    text(10, 25, T("Primary Turns = ") + onPrimary[0] + T(" ") + x + T(" ") + onPrimary[1] + T(" = ") + primary,
         kCalculationColour);
    text(10, 50,
         T("Secondary Turns Required = ") + onSecondary[0] + T(" ") + x + T(" ") + onSecondary[1] + T(" = ") +
             secondary,
         kCalculationColour);
}

}  // namespace topics::supplies
