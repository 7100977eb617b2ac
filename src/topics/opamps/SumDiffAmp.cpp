// Summing and difference amplifiers: five circuits that combine inputs, one a page, each worked out from the values
// the user sets.
#include "topics/opamps/SumDiffAmp.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Switches.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/opamps/ApplicationCalculations.h"
#include "topics/opamps/OpAmpCalculations.h"
#include "topics/opamps/OpAmpCommon.h"
#include "values/Conversions.h"
#include "values/DigitColumns.h"
#include "values/Formatting.h"
#include "values/InputModel.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <array>
#include <cmath>

namespace topics::opamps {

using namespace kit;
using values::CapacitanceText;
using values::CurrentText;
using values::ResistanceText;
using values::TimeText;
using values::VoltageText;
namespace sym = drawing::symbols;

namespace {


// Shows five amplifier circuits as pages of one window and works each out from values held in the
// window's public fields. A page's row in kPageTable ties its value buttons to those fields
// through member pointers. An entry is first snapshotted by InputLabel_Change, then valueEntered
// rounds, refuses or limits it. drawPage paints the circuit and the worked calculation by passing
// the fields to a stage function and formatting its result. The page number indexes the tables and
// the switch alike, so their order has to agree.
constexpr int kTopicNumber = 50;
constexpr int kPages = 5;
// Zero-based page numbers, used by valueEntered to choose the whole-number rules. They have to
// move with the rows of kPageTable, and the matching cases in drawPage use the plain numbers 3 and
// 4.
constexpr int kWeightedPage = 3;
constexpr int kLadderPage = 4;

// Takes the digits of a decimal number as the bit pattern, so 11110000 is eleven million odd and
// not 240. The cast needs a value that fits 32 bits, which valueEntered sees to by turning back
// larger entries.
QString eightBitLabel(double value) {
    return values::EightBitText(int32_t(value));
}

using W = SumDiffAmp;
// The difference and summing pages both use this button, so an entry on either page writes the
// same ResistorRf field.
const ValueButton kRf{"Resistor Rf", "Resistance.", &W::ResistorRf, ResistanceText};

// The row number is the page number, and a button's position in its row is the index that
// valueEntered receives and looks up in kLimits. InputResistor sits behind a button on the first
// three pages under different names, so those pages share its value. A new or moved button needs
// its limit moved as well.
const Page kPageTable[kPages] = {
    opAmpPage("Difference Amplifier.", kCalculationTools,
              {{"Resistor Ra,Rb", "Resistance.", &W::InputResistor, ResistanceText},
               kRf,
               {"Voltage Va", "Positive Voltage.", &W::VoltageVa, VoltageText},
               {"Voltage Vb", "Positive Voltage.", &W::VoltageVb, VoltageText}}),
    opAmpPage("Summing Amplifier.", kCalculationTools,
              {{"Resistor R1,2,3", "Resistance.", &W::InputResistor, ResistanceText},
               kRf,
               {"Voltage V1", "Positive Voltage.", &W::VoltageV1, VoltageText},
               {"Voltage V2", "Positive Voltage.", &W::VoltageV2, VoltageText},
               {"Voltage V3", "Positive Voltage.", &W::VoltageV3, VoltageText}}),
    opAmpPage("Integrator Amplifier.", kCalculationTools,
              {{"Voltage Vin", "Positive Voltage.", &W::InputVoltage, VoltageText},
               {"Resistor R1", "Resistance.", &W::InputResistor, ResistanceText},
               {"Capacitor C1", "Capacitance.", &W::CapacitorC1, CapacitanceText}}),
    opAmpPage("Digital to Analogue Conversion.", kCalculationTools,
              {{"Dec. 0 - 255", "Positive Integer No.", &W::DecimalInput, roundedDecimal}}),
    opAmpPage("Digital to Analogue Using a Resistor Ladder.", kCalculationTools,
              {{"VREF", "Positive Voltage.", &W::ReferenceVoltage, VoltageText},
               {"Data Input", "Binary No.", &W::DataInput, eightBitLabel}}),
};

// The bound of each value button's entry (0 for none). The integrator's capacitor sees either polarity as the
// input changes sign and its leakage adds to the input current, so it is a film capacitor: those are made up to
// about 10 µF, which also takes the 1 µF the page starts with.
constexpr double kLimits[kPages][5] = {
    {0, 0, 12, 12, 0}, {0, 0, 12, 12, 12}, {12, 0, 1e-5, 0, 0}, {255, 0, 0, 0, 0}, {12, 11111111, 0, 0, 0},
};

// One row for each page, in page order, with room for four paragraphs; nullptr fills the slots a
// page does not need.
const std::array<std::array<const char*, 4>, kPages> kTheory = {{
    {"The difference amplifier, or analogue subtractor, gives an output proportional to the difference between "
     "the potentials at its inputs. Equal input and feedback resistors give a gain of one.",
     "The phase of the output follows the greater of the inverting (-) and non-inverting (+) inputs. Changing the "
     "ratio of Rf to R amplifies the difference; Rf stands in two places, with equal values.",
     nullptr, nullptr},
    {"The summing amplifier, or analogue adder, gives an output proportional to the sum of its input voltages. V1, "
     "V2 and V3 drive currents through the equal input resistors R1, R2 and R3.",
     "By Ohm's law these currents combine at the summing point, a virtual earth, and flow on through Rf.",
     "The negative sign means that the output is phase inverted.", nullptr},
    {"An integrator is made by replacing the feedback resistor with a capacitor. Over a period its output changes "
     "by the integral of the input over that period, shown here between t1 and t2.",
     "The (-) input is a virtual earth, so C charges at the constant current Vin / R: the output is a straight "
     "ramp, not the exponential curve of a plain RC circuit. After one time constant C x R it has changed by Vin "
     "itself, and it ramps on until it reaches a supply rail.",
     "The calculation shows the change of the output over that time with these values. The slope is the rate of "
     "change: a high slope means a sharply changing output, and very high slopes are clamped in practice by the "
     "supply rail.",
     nullptr},
    {"The summing amplifier can perform digital-to-analogue conversion. Each input resistor is switched in "
     "parallel by a logic 1 on its switch, which closes it; in an integrated circuit the switches are analogue "
     "switches.",
     "The MSB resistor has the lowest value and contributes the most current. Each further logic 1 lowers the "
     "combined parallel input resistance, which changes the ratio of Rf to Rin and so the gain.",
     "The circuit converts fast but needs close-tolerance resistor values, which are hard to make beyond eight "
     "bits. The ladder network of the next page is preferred.",
     nullptr},
    {"The R-2R ladder technique follows an 8-bit buffered multiplying DAC integrated circuit, the AD7524, whose "
     "internal circuit needs just two resistor values.",
     "The output of the op-amp depends on the current into its inverting input from the switched combination of "
     "resistors.",
     "There is no need to work the output out from the series-parallel combinations: the simple formula shown "
     "gives it.",
     "Multiply the reference voltage by the ratio of the data input's decimal equivalent to 256, the number of "
     "8-bit values: the MSB alone gives half of VREF, and 11111111 gives 255/256 of it. Within limits any reference voltage can be used, but excessive voltages drive large currents: it is "
     "better to keep VREF small and raise the gain of the op-amp with a larger feedback resistor."},
}};

// The label shows the value in use again, without running the change a second time.
void restoreLabel(const QString& text) {
    // The earlier state of the latch is kept and put back, not simply cleared, so a caller that
    // had already set it finds it still set.
    const bool latch = values::InputLatch;
    values::InputLatch = true;
    if (values::CurrentInputLabel) values::CurrentInputLabel->setCaption(text);
    // This has to come after setCaption, because the latch must be up while the caption changes.
    values::InputLatch = latch;
}

// "1" over the denominator without a name; returns the x at the end of its bar.
int unitFraction(int x, int y, const QString& denominator, int colour) {
    // The two places that draw the parallel resistor formula use the returned x to stop the outer
    // bar at the last term. The worked sum also places its next term by it.
    return fraction(x, y, QString(), false, T("1"), denominator, colour);
}

}  // namespace

// Five inputs fit the summing page, which has the most buttons: R, Rf and three voltages. The
// second dimension of kLimits and the index check in valueEntered use the same number.
SumDiffAmp::SumDiffAmp()
    : KitWindow({.name = "SumDiffAmp",
                 .topicNumber = kTopicNumber,
                 .heading = "SUM AND DIFFERENCE AMPLIFIERS",
                 .inputs = 5}) {}

// The span does not own the rows. It stays valid because kPageTable is a constant with static
// lifetime.
std::span<const Page> SumDiffAmp::pages() const {
    return kPageTable;
}

// The converter's eight binary digits need a little more room than a value label usually has; the labels stay
// clear of the next value button.
void SumDiffAmp::createOwnControls(QWidget*) {
    // A slot may be empty, hence the test. The height is passed back unchanged, so the label grows
    // in width alone.
    for (auto& label : InputLabel)
        if (label) label->resize(66, label->height());
}

// The page number is ignored: a call resets the values behind all five pages. With these values
// the difference page gives 1 x (0.2 - 0.6) = -0.4 V, and the summing page -(1.1 + 2.2 + 3.3) x 1
// = -6.6 V before the rail is considered.
void SumDiffAmp::presetDefaults(int) {
    InputResistor = 10000;
    ResistorRf = 10000;
    VoltageVa = 0.6;
    VoltageVb = 0.2;
    VoltageV1 = 1.1;
    VoltageV2 = 2.2;
    VoltageV3 = 3.3;
    InputVoltage = 0.5;
    TimeConstant = 0.0005;
    CapacitorC1 = 1e-6;
    DecimalInput = 125;
    ReferenceVoltage = 6;
    // A decimal literal whose digits are the bits. Read as binary they make 240, so with the 6 V
    // reference the ladder formula gives 6 x 240 / 256 = 5.625 V in size.
    DataInput = 11110000;
}

// The two whole-number fields are copied before the base class handles the change, since
// valueEntered falls back on these copies when it refuses an entry. Copying after the base call
// would save the new value and leave nothing to go back to.
void SumDiffAmp::InputLabel_Change(int index) {
    decimalBefore_ = DecimalInput;
    dataBefore_ = DataInput;
    KitWindow::InputLabel_Change(index);
}

void SumDiffAmp::valueEntered(int page, int index) {
    // The bound of 5 keeps the index inside a kLimits row. The check against the row's own button
    // count below is still needed, as the weighted DAC page has a single button.
    if (page < 0 || page >= kPages || index < 0 || index >= 5) return;
    const auto& buttons = kPageTable[page].buttons;
    if (index >= int(buttons.size())) return;
    // A reference to the field itself, found through the button's member pointer, so the
    // assignments below change the window's value directly.
    double& value = this->*buttons[size_t(index)].value;
    // Here the sign is dropped before rounding, so -125 becomes 125. Rounding leaves no fraction
    // for the later cast to int to cut off.
    if (page == kWeightedPage) {
        // A whole number from the magnitude; one beyond 16 bits is refused and the value in use stays.
        const double whole = vb::roundHalfEven(std::fabs(double(value)));
        // Written as a negated "less or equal" so that a NaN, which fails every such comparison,
        // is refused too. An entry of 300 passes this test and goes on to the limit of 255 below,
        // while 40000 is turned back here.
        if (!(whole <= 32767)) {
            // Field and label go back together, and the early return skips the limit, so the
            // screen and the calculation agree on the old value.
            value = decimalBefore_;
            restoreLabel(roundedDecimal(value));
            return;
        }
        value = double(whole);
    } else if (page == kLadderPage && index == 1) {
        // Unlike the weighted page, the sign is kept here and the range test looks at the
        // magnitude. Index 0 of this page is the reference voltage, which must stay unrounded.
        const double whole = vb::roundHalfEven(double(value));
        // The bound is the largest 32-bit integer, because eightBitLabel and the ladder page cast
        // this field to int32_t, and a double outside that range has no defined result there.
        if (!(std::fabs(whole) <= 2147483647.0)) {
            value = dataBefore_;
            restoreLabel(eightBitLabel(value));
            return;
        }
        value = double(whole);
    }
    // A zero in the table means that no limit is applied, as for the resistors. This runs last, so
    // the limit sees the rounded number.
    if (kLimits[page][index] > 0) limitEntered(value, kLimits[page][index], -1);
}

void SumDiffAmp::drawPage(int page) {
    // The cases follow the row order of kPageTable. A page number outside 0 to 4 draws nothing.
    switch (page) {
        case 0:
            DrawDifferenceAmplifierPage();
            break;
        case 1:
            DrawSummingAmplifierPage();
            break;
        case 2:
            DrawIntegratorAmplifierPage();
            break;
        case 3:
            DrawWeightedResistorDacPage();
            break;
        case 4:
            DrawResistorLadderDacPage();
            break;
        default:
            break;
    }
}

void SumDiffAmp::TheoryButton() {
    showTheory(pageTheory(kTheory, page()));
}

// Draws the subtractor, then its working. The stage result supplies a size and a separate sign
// flag; the output label joins them and applies the supply rail, while the working prints the size
// with the sign written in front.
void SumDiffAmp::DrawDifferenceAmplifierPage() {
    captionPage();
    const double r = InputResistor, rf = ResistorRf, va = VoltageVa, vb = VoltageVb;
    opAmp(245, 85);
    // A path starts at its point and moves by letter and distance: "c0 u50 r40" from (200, 100)
    // climbs to y 50 and runs right to x 240, where resistor Rfa begins.
    wires({{80, 100, "c0 r20"},
           {169, 100, "c0 r46"},
           {80, 140, "c0 r20"},
           {169, 140, "c0 r46"},
           {200, 100, "c0 u50 r40"},
           {309, 50, "c0 r41 d70"},
           {340, 120, "c0 r60"},
           {200, 140, "c0 d4"},
           {200, 200, "c0 r30"}});
    // A horizontal resistor spans 69 units here: from x 100 it ends at 169, where the next wire
    // path starts. Moving one without the other would leave a gap.
    resistorH(100, 100, T("a"), 1, r);
    resistorH(100, 140, T("b"), 1, r);
    resistorH(240, 50, T("fa"), 5, rf);
    resistorV(200, 144, T("fb"), 5, rf);
    draw([] { sym::EarthSymbol(230, 200); });
    dot(80, 100, 4);
    dot(80, 140, 12);
    dot(400, 120, 9);
    smallDots(0, {{200, 100}, {200, 140}, {200, 200}, {230, 200}, {350, 120}});

    const DifferenceStage s = differenceStage(r, rf, va, vb);
    // The sign comes from s.negative alone, so the size is made positive first. For Va = 0.6 V and
    // Vb = 0.2 V with equal resistors the size is 0.4, and railed receives -0.4.
    const double magnitude = std::fabs(s.d);
    const RailedOutput out = railed(s.negative ? -magnitude : magnitude);
    labels({{50, 90, T("Va"), 4},
            {50, 105, VoltageText(va), 4},
            {50, 130, T("Vb"), 12},
            {50, 145, VoltageText(vb), 12},
            {380, 100, T("Vout"), 9},
            {330, 180, T("Note: R = Ra = Rb."), 1, true},
            {400, 195, T("Rf = Rfa = Rfb."), 5, true},
            {460, 20, T("R = ") + ResistanceText(r), 1, true},
            {460, 40, T("Rf = ") + ResistanceText(rf), 5, true},
            {460, 60, T("Va = ") + VoltageText(va), 4, true},
            {460, 80, T("Vb = ") + VoltageText(vb), 12, true},
            {460, 130, T("Vout = ") + VoltageText(out.output), 9, true}});
    if (out.saturated) text(460, 145, T("(saturated)"), 9, 8, true);
    // fraction returns the x where it ends, not a width, so the text that follows starts at end +
    // 10 without adding the 20 again.
    const int end = fraction(20, 250, T("Vout"), true, T("Rf"), T("R"), 9, 8, true);
    text(end + 10, 250, T(" ") + times() + T(" (difference Va,Vb)"), 9, 8, true);

    beginCalculation(*this);
    // Vout = Rf/R x (Vb - Va): written as -(Rf/R x (Va - Vb)) when Va is the higher, so the bracket is never
    // negative and the sign stands in front. The resistors and inputs as entered where the shown output needs
    // them (10000 / 12.345, not 12.35).
    const double higher = s.negative ? std::fabs(va) : std::fabs(vb), lower = s.negative ? std::fabs(vb) : std::fabs(va);
    // The lambda reads its operands in the order of the list: Rf, R, higher, lower. The returned
    // texts keep that order, which is what the printing below relies on. With the starting values
    // it works out 10000 / 10000 x (0.6 - 0.2) = 0.4.
    const auto f = shownFactors<4>(
        {rf, r, higher, lower}, [](const std::array<double, 4>& g) { return g[0] / g[1] * (g[2] - g[3]); }, magnitude,
        N, VoltageText);
    // In the negative case this opens a bracket after the minus sign. The text printed after the
    // fraction closes it with a second ")", so the two have to change together.
    const int calcEnd =
        fraction(10, 25, s.negative ? T("Vout = -(") : T("Vout = "), false, f[0], f[1], kCalculationColour);
    const QString bracket = T(" ") + times() + T(" (") + f[2] + T(" - ") + f[3];
    text(calcEnd + 10, 25,
         s.negative ? bracket + T(")) = -") + N(magnitude) + T(" = -") + VoltageText(magnitude)
                    : bracket + T(") = ") + N(magnitude) + T(" = ") + VoltageText(magnitude),
         kCalculationColour);
    // The worked line above gives the result before the rail is applied, while the label beside
    // the circuit shows out.output. This sentence explains to the reader why the two may differ.
    if (out.saturated) text(10, 60, saturationText(out) + T("."), kCalculationColour);
}

// Draws the adder, then works through the input currents, the gain and the output in turn. The
// three inputs share one resistor value, so a single ratio Rf / R applies to the whole sum.
void SumDiffAmp::DrawSummingAmplifierPage() {
    captionPage();
    const double r = InputResistor, rf = ResistorRf;
    opAmp(240, 85);
    wires({{90, 60, "c0 r10"},
           {90, 100, "c0 r10"},
           {90, 140, "c0 r10"},
           {169, 60, "c0 r16 d80 l16"},
           {169, 100, "c0 r41"},
           {200, 100, "c0 u50 r40"},
           {309, 50, "c0 r41 d70"},
           {335, 120, "c0 r65"},
           {210, 140, "c0 d60 r20"}});
    resistorH(100, 60, T("1"), 12, r);
    resistorH(100, 100, T("2"), 12, r);
    resistorH(100, 140, T("3"), 12, r);
    resistorH(240, 50, T("f"), 5, rf);
    draw([] { sym::EarthSymbol(230, 200); });
    for (int y : {60, 100, 140}) dot(90, y, 12);
    dot(400, 120, 9);
    dot(200, 100, 2);
    text(110, 160, T("Summing Point."), 2);
    line(0, 180, 158, 21, -60, 2);
    smallDots(0, {{350, 120}, {210, 200}, {230, 200}, {185, 100}});

    // s.w is the sum times the gain without the inversion, so the code negates it wherever it goes
    // to railed. With the starting values s.w is 6.6 x 1 = 6.6 and railed receives -6.6.
    const SummingStage s = summingStage(r, rf, VoltageV1, VoltageV2, VoltageV3);
    const std::array<double, 3> v = {VoltageV1, VoltageV2, VoltageV3};
    const std::array<double, 3> i = {s.i1, s.i2, s.i3};
    // The step of 40 matches the spacing of the input terminals at y 60, 100 and 140, so for k = 1
    // the name goes at y 90, beside V2's terminal.
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        text(60, 50 + 40 * k, T("V") + n, 12);
        // Each input's value ends before its terminal, clear of its resistor's value however long it reads.
        rightText(88, 65 + 40 * k, VoltageText(v[size_t(k)]), 4, 8, true);
        text(460, 80 + 40 * k, T("V") + n + T(" = ") + VoltageText(v[size_t(k)]), 4, 8, true);
        text(460, 100 + 40 * k, T("I") + n + T(" = ") + CurrentText(i[size_t(k)]), 1, 8, true);
    }
    labels({{360, 130, T("Vout"), 9},
            {270, 300, T("Note: negative sign indicates an inverted output."), 0},
            {460, 20, T("R = ") + ResistanceText(r), 12, true},
            {460, 40, T("Rf = ") + ResistanceText(rf), 5, true},
            {460, 60, T("Gain av = ") + roundedDecimal(s.gain), 6, true},
            {460, 200,
             T("Vout = ") + VoltageText(railed(-s.w).output) + (railed(-s.w).saturated ? T(" (saturated)") : QString()),
             9, true},
            {460, 220, T("Sum I = ") + CurrentText(s.sum), 1, true},
            {20, 210, T("R = R1 = R2 = R3."), 12, true},
            {20, 230, T("Sum I = I1 + I2 + I3"), 1, true}});
    fraction(20, 260, T("Gain av"), true, T("Rf"), T("R"), 6, 8, true);
    const int vout = text(20, 285, T("Vout = "), 9, 8, true);
    // text returns a width where fraction returns a position, so the starting x has to be added
    // each time: 20 + vout + 10 here, and the width of this piece again for the fraction that
    // follows.
    const int sum = text(20 + vout + 10, 285, T("- ( V1 + V2 + V3 ) ") + times() + T(" "), 9, 8, true);
    fraction(20 + vout + 10 + sum, 285, QString(), false, T("Rf"), T("R"), 9, 8, true);

    beginCalculation(*this);
    // The currents carry the digits the shown sum needs (0.151 + 0.301 + 0.452 is 904.00mA, the sum 904.11mA).
    const auto currents = kit::workedFactorsUntil<3>(
        {s.i1, s.i2, s.i3}, [](const std::array<double, 3>& f) { return f[0] + f[1] + f[2]; },
        [&](double worked) { return CurrentText(worked) == CurrentText(s.sum); });
    // The sum is printed from s.sum itself, not from the addition of the rounded terms. The terms
    // were given enough digits for that addition to read the same.
    text(10, 25,
         T("Sum I = ") + currents.texts[0] + T(" + ") + currents.texts[1] + T(" + ") + currents.texts[2] + T(" = ") +
             CurrentText(s.sum),
         kCalculationColour);
    // The resistors and inputs as entered where the shown gain and output need them (10000 / 12.345).
    const auto gain =
        shownFactors<2>({rf, r}, [](const std::array<double, 2>& g) { return g[0] / g[1]; }, s.gain, N);
    calculationFraction(55, T("Gain av"), gain[0], gain[1], T(" = ") + N(s.gain));
    // The operands run V1, V2, V3, Rf, R, so f[3] and f[4] become the fraction's top and bottom
    // below. The minus sign is left out of the lambda since the printed text supplies it.
    const auto f = shownFactors<5>(
        {VoltageV1, VoltageV2, VoltageV3, rf, r},
        [](const std::array<double, 5>& g) { return (g[0] + g[1] + g[2]) * (g[3] / g[4]); }, s.w, N, VoltageText);
    const int head = text(10, 85,
                          T("Vout = - (") + f[0] + T(" + ") + f[1] + T(" + ") + f[2] + T(" ) ") + times() + T(" "),
                          kCalculationColour);
    const int end = fraction(10 + head, 85, QString(), false, f[3], f[4], kCalculationColour);
    // A long exponent result goes on below rather than past the box's edge.
    workedLine(end + 5, 85, T(" = (-") + N(s.w).trimmed() + T(") = -") + VoltageText(s.w), kCalculationColour);
    const RailedOutput out = railed(-s.w);
    if (out.saturated) text(10, 115, saturationText(out) + T("."), kCalculationColour);
    // With the output held at the rail the (-) input is no virtual earth: the currents above are worked from the
    // summing point's own voltage.
    if (s.saturated)
        text(10, 135,
             T("No virtual earth: the (-) input is at ") + VoltageText(s.node) + T(", so I1 = (V1 - ") +
                 QString::number(s.node, 'g', 6) + T(") / R."),
             kCalculationColour);
}

// Draws the integrator and works out its time constant, output change and slope in that order,
// because each later step uses the earlier result. With 0.5 V, 10000 ohms and 1 µF the time is
// 0.01 s, the output changes by -0.5 V and the slope is -0.05 V/ms.
void SumDiffAmp::DrawIntegratorAmplifierPage() {
    captionPage();
    const IntegratorStage s = integratorStage(InputVoltage, InputResistor, CapacitorC1);
    // Drawing this page also writes to the window: the input voltage and time that the stage
    // settled on replace the fields, so that they hold the figures shown. The resistor and
    // capacitor are read but not changed.
    InputVoltage = s.vin;
    TimeConstant = s.t;
    opAmp(210, 90);
    wires({{107, 105, "c0 r4"},
           {190, 105, "c0 u35 r20"},
           {264, 70, "c0 r21 d55"},
           {305, 125, "c0 r25"},
           {180, 145, "c0 l25 d30"}});
    dot(107, 105, 5);
    resistorH(111, 105, T("1"), 1, InputResistor);
    draw([&] { sym::HorizontalCapacitorSymbol(210, 70, T("1"), 12, CapacitorC1, 0); });
    draw([] { sym::EarthSymbol(155, 175); });
    dot(330, 125, 6);
    smallDots(0, {{190, 105}, {285, 125}});

    // The ramp sketch, the same whatever the values: the constant charging current makes the output a straight
    // line, its own slope.
    commands(400, 135, T("c0 d75 r140"));
    line(0, 400, 210, 70, -70, 9);
    text(402, 215, T("Output ramp: constant current."), 0);
    text(440, 130, T("Slope."), 6);
    line(3, 430, 200, 0, -70, 0);
    line(3, 420, 200, 0, -70, 0);
    text(412, 120, T("t1---t2"), 0);

    labels({{420, 15, T("Vin = ") + VoltageText(s.vin), 5, true},
            {420, 35, T("t = ") + TimeText(s.t), 4, true},
            {420, 55, T("R1 = ") + ResistanceText(InputResistor), 1, true},
            {420, 75, T("C1 = ") + CapacitanceText(CapacitorC1), 12, true},
            {420, 95, T("Slope = ") + VoltageText(s.slope) + T("/ms"), 6, true},
            {270, 135, T("Vout = ") + VoltageText(s.vout), 6},
            {80, 70, T("Vin = ") + VoltageText(s.vin), 5},
            {230, 175, T("Vout slope = ") + VoltageText(s.slope) + T("/ms"), 6},
            {20, 220, T("RC time constant t = C ") + times() + T(" R"), 2, true},
            {20, 300, T("d indicates change, i.e period from t1 to t2."), 8, true}});
    // With dt equal to C x R the fraction reduces to -Vin, which is why one time constant moves
    // the output by the size of the input.
    fraction(20, 250, T("Vout (after CR seconds)"), true, T("-Vin ") + times() + T(" dt"), T("C ") + times() + T(" R"),
             9, 8, true);
    fraction(20, 280, T("Slope"), true, T("dVout"), T("dt"), 4, 8, true);

    beginCalculation(*this);
    // C1 and R as entered where the shown time and output need them (1E-06 x 12.345, not 12.35).
    const auto cr = shownFactors<2>(
        {CapacitorC1, InputResistor}, [](const std::array<double, 2>& g) { return g[0] * g[1]; }, s.t, N, TimeText);
    text(10, 25, T("t = ") + cr[0] + T(" ") + times() + T(" ") + cr[1] + T(" = ") + N(s.t) + T(" = ") + TimeText(s.t),
         kCalculationColour);
    // The operands are Vin, t, C and R. The minus sign is inside this lambda, so s.vout is already
    // signed and is printed below without a sign being added.
    const auto ramp = shownFactors<4>(
        {s.vin, s.t, CapacitorC1, InputResistor},
        [](const std::array<double, 4>& g) { return -g[0] * g[1] / (g[2] * g[3]); }, s.vout, N, VoltageText);
    // The negative input is written in brackets already: -(-0.50), not -((-0.50)).
    const QString vin = ramp[0].trimmed();
    // The text was trimmed first so that this test sees the bracket itself, not a leading space. A
    // positive 0.5 needs brackets added to stand after the minus.
    const QString minusVin = vin.startsWith(u'(') ? T("-") + vin : T("-(") + vin + T(")");
    const int end = fraction(10, 55, T("Vout (after CR seconds)"), true,
                             minusVin + T(" ") + times() + T(" ") + ramp[1],
                             ramp[2] + T(" ") + times() + T(" ") + ramp[3], kCalculationColour);
    text(end + 10, 55, T(" = ") + N(s.vout) + T(" = ") + VoltageText(s.vout), kCalculationColour);
    // The output and time with the digits the shown slope needs (12 / 0.00134 is 8.96V/ms, the slope 8.99V/ms).
    const auto slope = shownFactors<2>(
        {s.vout, s.t}, [](const std::array<double, 2>& g) { return g[1] != 0 ? g[0] / g[1] / 1000 : 0.0; }, s.slope,
        VoltageText);
    // The division by 1000 in the lambda turns volts per second into volts per millisecond: -0.5 /
    // 0.01 / 1000 = -0.05. A printed time of zero makes it return 0, so it does not divide by
    // zero.
    const int slopeEnd = fraction(10, 85, T("Slope"), true, slope[0], slope[1], kCalculationColour);
    text(slopeEnd + 10, 85, T("= ") + VoltageText(s.slope) + T("/ms"), kCalculationColour);
}

// Draws the switched resistors from the bits of DecimalInput, then finds their parallel value and
// the output from it. With no usable path through the switches (dac.open) the resistance formulas
// are left out and the working ends early.
void SumDiffAmp::DrawWeightedResistorDacPage() {
    captionPage();
    // The cast drops any fraction, which valueEntered has already rounded away for a typed number.
    // The starting value 125 is 01111101 in binary.
    const int data = int(DecimalInput);
    const WeightedDac dac = weightedDac(data);
    text(6, 10, T("MSB."), 9);
    text(6, 175, T("LSB."), 9);
    text(7, 80, T("5V"), 4);
    dot(12, 95, 4);
    line(0, 12, 95, 38, 0, 0);
    line(0, 50, 30, 0, 140, 0);
    // Row k is bit k of the string counted from the left, so R1 at the top belongs to the MSB.
    // Eight rows 20 apart run from y 30 to 170, the length of the vertical lines that join them on
    // both sides.
    for (int k = 1; k <= 8; ++k) {
        const int y = 30 + 20 * (k - 1);
        line(0, 50, y, 10, 0, 0);
        line(0, 60, y, 10, -4, 2);
        circle(-2, 58, y, 2, 2);
        circle(-2, 72, y, 2, 2);
        line(0, 70, y, 20, 0, 0);
        // The rows are closer than a name above a resistor needs, so each name is printed on its body.
        line(0, 90, y, 14, 0, 0);
        box(104, y - 6, 42, 12, 12, true);
        box(104, y - 6, 42, 12, 8, false);
        line(0, 147, y, 13, 0, 0);
        centredText(125, y - 5, T("R") + QString::number(k), 0, 7);
        line(0, 151, y, 20, 0, 0);
        draw([&] {
            int width = 0;
            // The shift doubles the multiple from row to row: R x 1 at the top, R x 8 for k = 4
            // and R x 128 at the bottom. With R = 10 k the last resistor is 1.28 M.
            values::PrintColouredText(67, y - 13, T("R ") + times() + T(" ") + QString::number(1 << (k - 1)), 12,
                                      width);
        });
        const QString bit = dac.bits.mid(k - 1, 1);
        text(30, y - 7, bit, 9);
        if (bit == QLatin1String("1")) {
            // The row was drawn with its switch arm raised. For a 1 that arm is painted over first
            // and a level one drawn in its place, otherwise both positions would show.
            line(0, 60, y, 10, -4, 15);
            line(0, 60, y, 10, 0, 2);
        }
    }
    text(10, 200, T("Input resistor switches."), 2, 8, true);
    const int head = text(300, 10, T("Binary equivalent of ") + N(DecimalInput) + T(" = "), 9);
    text(300 + head + 10, 10, dac.bits, 9);

    line(0, 172, 30, 0, 140, 0);
    opAmp(240, 85);
    wires({{172, 100, "c0 r38"},
           {200, 100, "c0 u50 r40"},
           {309, 50, "c0 r41 d70"},
           {335, 120, "c0 r65"},
           {210, 140, "c0 d60 r20"}});
    draw([] { sym::EarthSymbol(230, 200); });
    resistorH(240, 50, T("f"), 5, kDacFeedbackResistance);
    dot(400, 120, 1);
    text(380, 100, T("Vout"), 1);
    text(180, 33, T("R = 10kOhms"), 4);
    smallDots(0, {{50, 95}, {200, 100}, {350, 120}, {210, 200}, {230, 200}, {172, 100}});
    if (!dac.open) text(380, 40, T("Combined Rin = ") + ResistanceText(dac.rin), 4, 8, true);
    // dac.vout is printed as it stands. The ladder page differs: there the minus sign is added
    // when the text is built.
    text(380, 60, T("Vout = ") + VoltageText(dac.vout), 1, 8, true);

    if (!dac.open) {
        text(320, 140, T("Parallel equivalent of input resistors."), 12, 8, true);
        text(270, 165, T("Rin = "), 12, 8, true);
        // j counts the closed switches passed so far and sets the column, so the terms close up
        // where a bit is 0. For 01111101 there are six: R2 starts at x 310, R8 at 485, and the "+"
        // is left off after the sixth.
        int j = 0, end = 0;
        const int ones = int(dac.bits.count(QLatin1Char('1')));
        for (int k = 1; k <= 8; ++k) {
            if (dac.bits.mid(k - 1, 1) != QLatin1String("1")) continue;
            ++j;
            const int x = 275 + 35 * j;
            end = unitFraction(x, 175, T("R") + N(double(k)), 12);
            if (j < ones) text(x + 30, 175, T("+"), 12);
        }
        // The outer bar ends where the last drawn fraction ended. Without a closed switch end
        // would still be 0, so this belongs inside the test for dac.open.
        lineTo(315, 167, end, 167, 12);
        centredText((315 + end) / 2, 153, T("1"), 12);
    }
    const int formulaEnd =
        fraction(30, 275, T("Vout = -"), false, T("Rf"), T("Equiv value of parallel input resistors."), 1, 8, true);
    text(formulaEnd + 10, 275, T(" ") + times() + T(" Vin."), 1, 8, true);

    beginCalculation(*this);
    if (!dac.open) {
        // The sum and its bar start after the name, so the bar does not run into its "=".
        const int lead = 10 + text(10, 25, T("Rin = "), kCalculationColour) + 2;
        // x is where the next term starts and end is where the last one stopped. This sum cannot
        // use the fixed columns of the circuit's formula, because the resistance texts differ in
        // width.
        int x = lead, end = lead, j = 0;
        const int ones = int(dac.bits.count(QLatin1Char('1')));
        for (int k = 1; k <= 8; ++k) {
            if (dac.bits.mid(k - 1, 1) != QLatin1String("1")) continue;
            ++j;
            // For 125 the terms are 20, 40, 80, 160, 320 and 1280 k. In steps of 1/1280 k they add
            // up to 125, so the parallel value is 1280 k / 125 = 10.24 k.
            end = unitFraction(x, 40, ResistanceText(dac.resistors[size_t(k - 1)]), kCalculationColour);
            x = end;
            if (j < ones) x = end + 5 + text(end + 5, 40, T("+"), kCalculationColour);
        }
        // With most switches closed the sum fills the line, and the result goes on a line of its own.
        const QString result = T(" = ") + ResistanceText(dac.rin);
        // The width of the result is measured before it is drawn, with 2 units of gap before it
        // and 5 to spare at the edge.
        if (end + 2 + drawing::textWidth(result) + 5 > drawing::picture().ScaleWidth())
            text(10, 62, T("Rin") + result, kCalculationColour);
        else
            text(end + 2, 25, result, kCalculationColour);
        // The bar and the "1" above it come after the loop, since their length and centre depend
        // on where the last term ended.
        lineTo(lead, 30, end, 30, kCalculationColour);
        centredText((lead + end) / 2, 16, T("1"), kCalculationColour);
    } else {
        // There is no combined resistance to divide by in this case, so the page states the zero
        // output in words and returns before the gain formula.
        text(10, 25, T("Input resistors are open circuit or very high resistance."), kCalculationColour);
        text(10, 50, T("No current reaches the summing point, so Vout = ") + VoltageText(0.0), kCalculationColour);
        return;
    }
    // The summing amplifier inverts: the output is negative.
    const int end = fraction(10, 90, T("Vout = -"), false, N(kDacFeedbackResistance), N(dac.rin), kCalculationColour);
    text(end + 10, 90,
         T(" ") + times() + T(" ") + N(kDacSupply) + T(" = ") + N(dac.vout) + T(" = ") + VoltageText(dac.vout),
         kCalculationColour);
}

// Draws the R-2R network bit by bit, then the op-amp stage beside it. The output depends on the
// reference and on the data as a share of 256, so the working needs one fraction and no parallel
// resistances.
void SumDiffAmp::DrawResistorLadderDacPage() {
    captionPage();
    const LadderDac dac = ladderDac(int32_t(DataInput), ReferenceVoltage);
    box(55, 35, 370, 200, 8, false);
    for (int k = 1; k <= 8; ++k) {
        // The nodes stand 40 apart, from x 80 for the MSB to x 360 for the LSB. The other parts of
        // a column are placed relative to x, except the data digit, which repeats the sum with its
        // own offset.
        const int x = 40 * k + 40;
        text(40 * k + 35, 280, dac.data.mid(k - 1, 1), 12);
        // The switch position is read from dac.switches, while the digit under the column comes
        // from dac.data. Both strings run from the MSB.
        const bool toEarth = dac.switches.mid(k - 1, 1) == QLatin1String("1");
        draw([&] { sym::TwoWaySwitchSymbol(x, 149, T("S") + N(double(k)), toEarth ? -1 : 0); });
        box(x - 8, 90, 16, 30, 0, false);
        draw([&] {
            int width = 0;
            values::PrintColouredText(x + 10, 100, T("20k"), 0, width);
        });
        box(x + 5, 61, 30, 8, 0, false);
        draw([&] {
            int width = 0;
            values::PrintColouredText(x + 11, 50, T("10k"), 0, width);
        });
        line(0, x - 5, 65, 10, 0, 0);
        line(0, x, 65, 0, 25, 0);
        line(0, x, 120, 0, 15, 0);
        line(2, x, 150, 0, 30, 0);
        line(0, x, 210, 0, 30, 12);
        arrowUp(x, 210, 12, 6);
        // Data lines are numbered down from the left, so k = 1 is DB 7 and k = 8 is DB 0.
        text(x - 8, 245, T("DB ") + QString::number(8 - k), 12);
        // The two switch contacts go to different rails: the left one reaches y 175, the earth
        // line, and the right one y 162, the line that carries current to the (-) input. The
        // lengths 25 and 12 have to match those rails.
        line(0, x - 12, 150, 0, 25, 0);
        line(0, x + 12, 150, 0, 12, 0);
    }
    // The eighth series resistor is covered: seven 10k resistors join the eight nodes.
    box(362, 50, 60, 20, 15, true);
    draw([] { drawing::PrintSubSupText(15, 50, T("Vsub(REF)"), 4, 8, 0); });
    // The reference under its name, on a line of its own so that a long value stays clear of the frame.
    text(20, 70, T("="), 4);
    text(0, 84, VoltageText(ReferenceVoltage), 4);  // a two-digit reference clear of the frame
    dot(50, 65, 4);
    // The second path leaves the last node through the strip that was just painted over, so it has
    // to be drawn after it. It joins the node to the 20k termination, which spans y 90 to 120, and
    // the third path goes on to earth.
    wires({{50, 65, "c0 r30"}, {360, 65, "c0 r50 d25"}, {410, 120, "c0 d15"}});
    box(402, 90, 16, 30, 0, false);
    // The termination's label stands just clear of the package's outline.
    draw([] {
        int width = 0;
        values::PrintColouredText(428, 100, T("20k"), 0, width);
    });
    draw([] { sym::EarthSymbol(410, 135); });
    line(0, 68, 175, 367, 0, 0);
    draw([] { sym::EarthSymbol(410, 190); });
    line(0, 92, 162, 342, 0, 0);
    // The current line to the (-) input, the feedback resistor to the output, and the (+) input to earth.
    wires({{434, 162, "c0 u12 r1"}, {434, 150, "c0 u26 r36"}, {500, 124, "c0 r40 d46"}, {410, 175, "c0 d15 r25"}});
    opAmp(465, 135);
    box(470, 120, 30, 8, 0, false);
    text(476, 109, T("10k"), 0);
    dot(560, 170, 9);
    smallDots(0, {{410, 175}, {434, 150}, {540, 170}});
    box(60, 180, 320, 30, 3, true);
    text(170, 190, T("DATA LATCHES"), 15);
    text(70, 260, T("(MSB)"), 5);
    text(350, 260, T("(LSB)"), 5);
    text(185, 265, T("Data inputs"), 12);
    // A zero output carries no sign.
    const QString minus = dac.vout != 0 ? T("-") : QString();
    // dac.vout holds the size of the output here, and the inversion is shown by the separate sign,
    // which is empty for zero so that "-0" is not printed.
    text(450, 210, T("Vout = ") + minus + VoltageText(dac.vout), 9);
    fraction(420, 260, T("Vout = -Vsub(REF) ") + times(), false, T("Dequiv"), T("256"), 9);

    beginCalculation(*this);
    // A reference of a volt or more as entered (1.2345V, not 1.23V, whose product would read -1.15V for -1.16V).
    const QString reference =
        ReferenceVoltage >= 1 ? kit::enteredText(ReferenceVoltage) + T("V") : VoltageText(ReferenceVoltage);
    // dac.value is the whole number the data bits stand for. With the starting values the line
    // reads 6V x 240 / 256 and the result is 5.625 V in size, before rounding for display.
    const int end = fraction(10, 30, T("Vout = -") + reference + T(" ") + times(), false,
                             QString::number(dac.value), T("256"), kCalculationColour);
    text(end + 10, 30, T(" = ") + minus + VoltageText(dac.vout), kCalculationColour);
}

}  // namespace topics::opamps
