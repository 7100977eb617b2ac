// Simple DC circuits: five elementary circuits, each with its values, formulas and worked calculation.
#include "topics/dc/SimpleDC.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Switches.h"
#include "drawing/symbols/Transistors.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/dc/DcCommon.h"
#include "topics/kit/LabelPlaces.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace topics::dc {

namespace {

constexpr int kTopicNumber = 5;
// Sizes kPageTable and kTheory and bounds the page number in TheoryButton. The switch in drawPage
// has one case for each index below it, so a new page means changing all four together. A row left
// out of kTheory still compiles and shows as empty text.
constexpr int kPages = 5;

using Button = ValueButton;

// Each button holds a pointer to a SimpleDC field, not to a window or a value. kBattery stands on
// four pages and names the same BatteryVoltage on each, so a value entered on one page is the one
// the others calculate with. The last item is the function that formats the field with its unit.
const Button kBattery{"Battery V", "Positive Voltage.", &SimpleDC::BatteryVoltage, values::VoltageText};
const Button kR1{"Resistor R1", "Resistance.", &SimpleDC::ResistanceR1, values::ResistanceText};
const Button kR2{"Resistor R2", "Resistance.", &SimpleDC::ResistanceR2, values::ResistanceText};
const Button kR3{"Resistor R3", "Resistance.", &SimpleDC::ResistanceR3, values::ResistanceText};
const Button kRa{"Resistor Ra", "Resistance.", &SimpleDC::ResistanceRa, values::ResistanceText};
const Button kRb{"Resistor Rb", "Resistance.", &SimpleDC::ResistanceRb, values::ResistanceText};
// RL belongs to the loaded divider alone; the plain divider page uses Ra and Rb without it.
const Button kRL{"Load RL", "Resistance.", &SimpleDC::ResistanceRL, values::ResistanceText};

// The switch page has no value buttons.
const Page kPageTable[kPages] = {
    {.title = "Three Resistors in Series.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {kBattery, kR1, kR2, kR3},
     .xOffset = kDcXOffset},
    {.title = "Two Parallel Resistors.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {kBattery, kR1, kR2},
     .xOffset = kDcXOffset},
    {.title = "Potential Divider.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {kBattery, kRa, kRb},
     .xOffset = kDcXOffset},
    {.title = "Loading a Potential Divider.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {kBattery, kRa, kRb, kRL},
     .xOffset = kDcXOffset},
    {.title = "Pull Up, Down Resistors.", .tools = kPlainTools, .triggers = {kShown}, .xOffset = kDcXOffset},
};

using values::CurrentText;
using values::ResistanceText;
using values::VoltageText;

// The current of a product line, written once with the digits each of its products needs, in volts and in the
// unit form after them (0.0079747 × 100 = 0.797 = 797.47mV).
QString sharedFactor(double I, std::initializer_list<std::pair<double, double>> products) {
    // Starts from the ordinary short text of the current, so extra digits appear just where a
    // product asks for them.
    QString amps = N(I);
    // The texts are compared by length, and the longest wins, because more characters here mean
    // more digits. On a tie the earlier text stays. The caller gets one text to use in all its
    // product lines, so the current never reads differently from one line to the next.
    for (const auto& [other, product] : products)
        if (const QString needed = factorText(I, other, product, VoltageText); needed.size() > amps.size())
            amps = needed;
    // The result is a text, not a rounded number. Callers print it and also use it as the target
    // that the fraction for the current has to reach.
    return amps;
}

// "name = a × b = result = unit text", the product lines of the worked calculations, a and b written as given: a
// factor carries the digits its product needs (factorText), an entered one those it was entered with.
QString productLine(const QString& name, const QString& a, const QString& b, double result, const QString& unitText) {
    // The name must bring its own equals sign, as in "VR1 = ", unlike the bare name given to
    // calculationFraction. The result is formatted from the full-precision value and not worked
    // out again from a and b, so the caller must pass factors with enough digits for the printed
    // sum to agree.
    return name + a + QStringLiteral(" ") + times() + QStringLiteral(" ") + b + QStringLiteral(" = ") + N(result) +
           QStringLiteral(" = ") + unitText;
}

using Two = std::array<double, 2>;
using Three = std::array<double, 3>;
// This and the next three functions are the formulas that shownFactors and workedFactors
// recalculate with shortened figures. They take one array so that they fit that call, and the
// order of the array must match the order of the texts and values passed beside it. Nothing here
// tests for a zero divisor.
double quotient(const Two& f) {
    return f[0] / f[1];
}
double product(const Two& f) {
    return f[0] * f[1];
}
// Product over sum: 100 and 470 give 47000 / 570 = 82.456. The order of the two resistors makes no
// difference.
double parallel(const Two& f) {
    return f[0] * f[1] / (f[0] + f[1]);
}
// The supply comes first, then the two resistors in series: 6.3, 47000 and 2200 give 6.3 / 49200 =
// 0.00012805.
double seriesQuotient(const Three& f) {
    return f[0] / (f[1] + f[2]);
}

// The current and the resistance of a product line (Vout = I x R) with the digits its shown volts and unit form need.
std::array<QString, 2> productFactors(const QString& amps, double I, double R, double volts) {
    // Figures are accepted when their product gives the same plain number and the same unit text
    // as the full-precision volts; testing one form alone could leave the other disagreeing with
    // the line. Element 0 is the current and element 1 the resistance. The divider pages use both
    // again in the fraction above the product line, so the two lines show identical figures.
    return shownFactors<2>(
        {amps, N(R)}, {I, R}, product,
        [&](double worked) { return givesN(worked, volts) && VoltageText(worked) == VoltageText(volts); }, 7);
}

// Begins with its own equals sign and shows one value twice, first as a plain number and then with
// its unit, so it can be added straight after an expression.
QString resultTail(double result, const QString& unitText) {
    return QStringLiteral(" = ") + N(result) + QStringLiteral(" = ") + unitText;
}

}  // namespace

// Four inputs match the longest button lists in kPageTable, those of the series page and the
// loaded divider. A page with a fifth value button needs this number looked at too.
SimpleDC::SimpleDC()
    : KitWindow({.name = "SimpleDC",
                 .topicNumber = kTopicNumber,
                 .heading = "SIMPLE DC CIRCUITS",
                 .triggers = 3,
                 .inputs = 4}) {}

// The span refers to the table and does not copy it. That works because kPageTable has static
// storage and outlives every window.
std::span<const Page> SimpleDC::pages() const {
    return kPageTable;
}

void SimpleDC::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
}

// The page number is ignored: the pages share one set of fields, so the same defaults serve them
// all. SwitchClosed is not among the values set here.
void SimpleDC::presetDefaults(int) {
    BatteryVoltage = 6.3;
    ResistanceR1 = 100;
    ResistanceR2 = 470;
    ResistanceR3 = 220;
    ResistanceRa = 47000;
    ResistanceRb = 2200;
    ResistanceRL = 100000;
}

// The case numbers are the row indices of kPageTable and kTheory, so reordering pages means
// reordering all three. A number outside the range draws nothing.
void SimpleDC::drawPage(int page) {
    switch (page) {
        case 0:
            ThreeResistorsSeriesPage();
            break;
        case 1:
            TwoParallelResistorsPage();
            break;
        case 2:
            PotentialDividerPage();
            break;
        case 3:
            LoadedPotentialDividerPage();
            break;
        case 4:
            PullUpPullDownPage();
            break;
        default:
            break;
    }
}

// Each row holds four paragraphs for the page with the same index, and a page with less to say
// fills up with an empty string, as the first one does. The table is static, so its strings are
// built once, on the first call.
void SimpleDC::TheoryButton() {
    static const std::array<std::array<QString, 4>, kPages> kTheory = {{
        {QStringLiteral("Three resistors are connected in series across a battery. Four quantities can be measured "
                        "with a multimeter: the current I, with the meter used as an ammeter in series, and the "
                        "voltage drops across each of the three resistors."),
         QStringLiteral("The current is the applied voltage divided by the total series resistance, which the series "
                        "formula gives as the sum of the three resistors."),
         QStringLiteral("Each voltage drop is R1, R2 or R3 times the series current (Ohm's law). The voltage drops "
                        "always add up to the battery voltage."),
         QString()},
        {QStringLiteral("A battery and two resistors form the circuit. Some of its quantities are known and the others "
                        "are calculated from them."),
         QStringLiteral("Conventional current leaves the positive terminal of the battery and divides into the two "
                        "branches. Each branch current is inversely proportional to the resistance of its branch."),
         QStringLiteral("Find the equivalent resistance first, then the total current I. Each branch current follows "
                        "from Ohm's law, and the two add up to I: current is never lost (Kirchhoff's law)."),
         QStringLiteral("There are several ways to solve this circuit. Could the battery voltage be found from the "
                        "total current and the resistor values?")},
        {QStringLiteral("A potential divider is two resistors in series across a battery. The voltage at their "
                        "junction stays fixed while the current drawn from it varies only a little."),
         QStringLiteral("The voltage across the lower resistor is the output, set by the values of Ra and Rb. What is "
                        "the output when the lower resistor is a quarter of the upper one?"),
         QStringLiteral("The divider is commonly used to bias the base of a transistor, where the base current is "
                        "small."),
         QStringLiteral("Further considerations arise when the current demand grows or varies widely.")},
        {QStringLiteral("Loading the divider puts RL in parallel with Rb; the combination is called Rx, written "
                        "Rb || RL, where || is shorthand for in parallel. The total current is the supply voltage "
                        "divided by Ra + Rx."),
         QStringLiteral("The load current Iout is the junction voltage divided by RL."),
         QStringLiteral("In practice Rb is about one tenth of the load, so that changes of the load current barely "
                        "move the output voltage."),
         QStringLiteral("Experiment with the value of Rb against RL and watch the junction voltage.")},
        {QStringLiteral(
             "Pull-up and pull-down resistors are common. Closing S1 in the left diagram pulls the lower end "
             "of Ra down to the zero line; the current in Ra is then set by its value and the supply."),
         QStringLiteral("On the right, closing S2 pulls the top of Rb up to the supply. With the switches closed, do "
                        "equal resistors carry equal currents?"),
         QStringLiteral("S1 and S2 could be transistors switched hard on: Ra is then a collector load and Rb an "
                        "emitter resistor."),
         QStringLiteral("A transistor biased off is an open circuit: the collector of T1 stays high and the emitter "
                        "of T2 at zero, with no current. Biased on, the collector of T1 is pulled down and the "
                        "emitter of T2 pulled up.")},
    }};
    // The range is tested before the cast to size_t, since a negative page would turn into a huge
    // index. A page outside the table shows four empty paragraphs instead.
    const int p = page();
    showTheory(p >= 0 && p < kPages ? kTheory[size_t(p)] : std::array<QString, 4>{});
}

// Finds the one current that flows through all three resistors, then each drop from it. The
// defaults give 6.3 / 790 = 0.0079747 A.
void SimpleDC::ThreeResistorsSeriesPage() {
    captionPage();
    setCalcboxHeight(*this, 167);
    const double V = BatteryVoltage, R1 = ResistanceR1, R2 = ResistanceR2, R3 = ResistanceR3;
    const double Rt = R1 + R2 + R3;
    divideInto(CircuitCurrent, V, Rt);
    const double I = CircuitCurrent;
    // The drops add up to the battery voltage: 0.7975 + 3.7481 + 1.7544 = 6.3 with the defaults.
    const double VR1 = R1 * I, VR2 = R2 * I, VR3 = R3 * I;

    battery(90, 100, 4, true);
    commands(90, 100, QStringLiteral("c0 U70 R73 Br36 R71 D10 bd155 d10 L180 U62"));
    circle(180, 30, 18, 1);
    text(176, 23, QStringLiteral("A"), 1, 10, true);
    commands(100, 90, QStringLiteral("c1 u52 r58 br44 r50 d160 l154 u52"));
    text(125, 180, QStringLiteral("Current path I"), 1);
    // Colours 9, 2 and 12 tie each meter to its resistor and to its line in the list of values.
    // Change a colour in all three places or the reader loses the link.
    DrawVoltmeter(290, 29, 9, QStringLiteral("VR1"));
    DrawVoltmeter(290, 82, 2, QStringLiteral("VR2"));
    DrawVoltmeter(290, 134, 12, QStringLiteral("VR3"));
    text(115, 115, QStringLiteral("V = ") + VoltageText(V), 4, 8, true);
    resistorV(270, 40, QStringLiteral("1"), 9, R1);
    resistorV(270, 90, QStringLiteral("2"), 2, R2);
    resistorV(270, 140, QStringLiteral("3"), 12, R3);

    text(450, 60, QStringLiteral("Battery Voltage = ") + VoltageText(V), 4, 8, true);
    text(220, 15, QStringLiteral("I = ") + CurrentText(I), 1);
    text(450, 80, QStringLiteral("Total R = ") + ResistanceText(Rt), 8, 8, true);
    text(450, 100, QStringLiteral("VR1 = ") + VoltageText(VR1), 9, 8, true);
    text(450, 120, QStringLiteral("VR2 = ") + VoltageText(VR2), 2, 8, true);
    text(450, 140, QStringLiteral("VR3 = ") + VoltageText(VR3), 12, 8, true);
    text(450, 160, QStringLiteral("I = ") + CurrentText(I), 1, 8, true);

    text(-20, 265, QStringLiteral("Total Resistance = R1 + R2 + R3"), 8, 8, true);
    fraction(-20, 290, QStringLiteral("I"), true, QStringLiteral("Battery Voltage."),
             QStringLiteral("Total Resistance."), 1, 8, true);
    text(300, 290, QStringLiteral("Individual resistor voltage drops = I ") + times() + QStringLiteral(" Rn."), 5, 8,
         true);

    // The lines below reuse positions that the circuit also occupies, such as (10, 25), so this
    // call has to separate the two: circuit and formulas before it, worked figures after it.
    beginCalculation(*this);
    const int c = kCalculationColour;
    text(10, 25,
         QStringLiteral("Total Resistance = ") + enteredText(R1) + QStringLiteral(" + ") + enteredText(R2) +
             QStringLiteral(" + ") + enteredText(R3) + resultTail(Rt, ResistanceText(Rt)),
         c);
    // The digits are settled backwards from the order on the page. The three drops decide how the
    // current is written, and that text then decides how many digits the battery and the total
    // need in the fraction above them.
    const QString amps = sharedFactor(I, {{R1, VR1}, {R2, VR2}, {R3, VR3}});
    // The battery and the total carry the digits the shown current needs (6.3 / 690.0082, not 690.01).
    const auto current = shownFactors<2>({enteredText(V), N(Rt)}, {V, Rt}, quotient,
                                         [&](double worked) { return readsAs(worked, amps); });
    // The result is put together by hand here instead of with resultTail, because the plain number
    // must be the shared text of the current and not its ordinary short form.
    calculationFraction(50, QStringLiteral("I"), current[0], current[1],
                        QStringLiteral(" = ") + amps + QStringLiteral(" = ") + CurrentText(I));
    text(10, 75, productLine(QStringLiteral("VR1 = "), amps, enteredText(R1), VR1, VoltageText(VR1)), c);
    text(10, 100, productLine(QStringLiteral("VR2 = "), amps, enteredText(R2), VR2, VoltageText(VR2)), c);
    text(10, 125, productLine(QStringLiteral("VR3 = "), amps, enteredText(R3), VR3, VoltageText(VR3)), c);
}

// Both branches stand directly across the battery, so each branch current is V over its own
// resistor. The total is found separately through the equivalent resistance, and the two routes
// agree: 0.063 + 0.013404 = 0.076404 A with the defaults.
void SimpleDC::TwoParallelResistorsPage() {
    captionPage();
    setCalcboxHeight(*this, 167);
    const double V = BatteryVoltage, R1 = ResistanceR1, R2 = ResistanceR2;
    double Req = 0, I1 = 0, I2 = 0;
    divideInto(Req, R1 * R2, R1 + R2);
    divideInto(CircuitCurrent, V, Req);
    const double I = CircuitCurrent;
    divideInto(I1, V, R1);
    divideInto(I2, V, R2);

    battery(190, 75, 4, true);
    commands(190, 80, QStringLiteral("c0 U50 R90 nd70 r90 D70 bd45 d20 L90 nu20 l90 U42"));
    text(220, 40, QStringLiteral("I"), 1);
    text(253, 60, QStringLiteral("I1"), 9);
    text(342, 60, QStringLiteral("I2"), 12);
    commands(200, 70, QStringLiteral("c1 u32 r67 c9 d120 c1 l67 u28"));
    arrowRight(250, 38, 1, 6);
    arrowDown(267, 88, 9, 7);
    commands(268, 38, QStringLiteral("c12 r89 d120 l89"));
    arrowDown(357, 88, 12, 7);
    smallDot(280, 30, 0);
    smallDot(280, 165, 0);
    // Inside the loop beside the battery, or where a long reading would reach the R1 branch, left of the battery.
    const QString reading = QStringLiteral("V = ") + VoltageText(V);
    // Subtracting the printed width puts the right-hand end of the second place at x = 172 however
    // long the reading is. The width must be measured on the same text that is drawn.
    LabelPlaces().label({{205, 95}, {172 - printedWidth(reading), 95}}, reading, 4);
    resistorV(280, 90, QStringLiteral("1"), 8, R1);
    resistorV(370, 90, QStringLiteral("2"), 8, R2);

    text(450, 265, QStringLiteral("Requiv (R1 ") + bars() + QStringLiteral(" R2) = ") + ResistanceText(Req), 5, 8,
         true);
    text(450, 290, bars() + QStringLiteral(" is shorthand for parallel."), 5);
    text(450, 200, QStringLiteral("I1 = ") + CurrentText(I1), 9, 8, true);
    text(450, 220, QStringLiteral("I2 = ") + CurrentText(I2), 12, 8, true);
    text(450, 240, QStringLiteral("I = ") + CurrentText(I), 1, 8, true);

    fraction(-20, 230, QStringLiteral("Equiv Resistance R"), true,
             QStringLiteral("R1 ") + times() + QStringLiteral(" R2"), QStringLiteral("R1 + R2"), 5, 8, true);
    fraction(-20, 260, QStringLiteral("I"), true, QStringLiteral("Battery Voltage."),
             QStringLiteral("Equivalent Resistance R"), 1, 8, true);
    fraction(-20, 290, QStringLiteral("I1 or I2"), true, QStringLiteral("Battery Voltage."), QStringLiteral("R1 or R2"),
             8, 8, true);

    beginCalculation(*this);
    // Each fraction's figures carry the digits its shown result needs (6.3 / 82.4559, not 82.46).
    const auto shownAs = [](double result) {
        // The inner function outlives this call, so it has to hold its own copy of result;
        // capturing by reference would leave it pointing at a parameter that no longer exists.
        return [result](double worked) { return givesN(worked, result) && CurrentText(worked) == CurrentText(result); };
    };
    // The same two texts serve above and below the fraction line, so a resistor cannot appear with
    // different digits in the product and in the sum.
    const auto equiv = shownFactors<2>({enteredText(R1), enteredText(R2)}, {R1, R2}, parallel,
                                       [&](double worked) { return givesN(worked, Req); });
    calculationFraction(30, QStringLiteral("Equiv R"),
                        equiv[0] + QStringLiteral(" ") + times() + QStringLiteral(" ") + equiv[1],
                        equiv[0] + QStringLiteral(" + ") + equiv[1], resultTail(Req, ResistanceText(Req)));
    // Req is a calculated value, so it starts from N(Req), while the battery voltage starts as it
    // was entered. The two branch fractions below have entered values on both sides.
    const auto total = shownFactors<2>({enteredText(V), N(Req)}, {V, Req}, quotient, shownAs(I), 7);
    calculationFraction(60, QStringLiteral("I"), total[0], total[1], resultTail(I, CurrentText(I)));
    const auto first = shownFactors<2>({enteredText(V), enteredText(R1)}, {V, R1}, quotient, shownAs(I1));
    calculationFraction(90, QStringLiteral("I1"), first[0], first[1], resultTail(I1, CurrentText(I1)));
    const auto second = shownFactors<2>({enteredText(V), enteredText(R2)}, {V, R2}, quotient, shownAs(I2));
    calculationFraction(120, QStringLiteral("I2"), second[0], second[1], resultTail(I2, CurrentText(I2)));
}

// Treats Ra and Rb as a plain series pair with nothing drawn from the junction. The defaults give
// 6.3 / 49200 = 0.00012805 A and an output of 0.2817 V.
void SimpleDC::PotentialDividerPage() {
    captionPage();
    setCalcboxHeight(*this, 148);
    const double V = BatteryVoltage, Ra = ResistanceRa, Rb = ResistanceRb;
    divideInto(CircuitCurrent, V, Ra + Rb);
    const double I = CircuitCurrent;
    const double Vout = I * Rb;

    battery(150, 90, 4, true);
    commands(150, 90, QStringLiteral("c0 U30 R180 bd56 nr70 bd55 nr70 L180 U39"));
    circle(405, 116, 4, 0);
    circle(405, 171, 4, 0);
    text(416, 110, QStringLiteral("+"), 8);
    text(416, 165, QStringLiteral("-"), 8);
    text(345, 103, QStringLiteral("Io"), 4);
    smallDot(330, 116, 0);
    smallDot(330, 170, 0);
    text(450, 200, QStringLiteral("Vin = ") + VoltageText(V), 5, 8, true);
    verticalDimension(230, 169, 47, 5, true, VoltageText(V), false, true);
    text(450, 220, QStringLiteral("Ra = ") + ResistanceText(Ra), 12, 8, true);
    resistorV(330, 60, QStringLiteral("a"), 12, Ra);
    text(450, 240, QStringLiteral("Rb = ") + ResistanceText(Rb), 9, 8, true);
    resistorV(330, 116, QStringLiteral("b"), 9, Rb);
    horizontalDimension(150, 50, 80, 1, CurrentText(I), false, true);
    text(450, 260, QStringLiteral("I = ") + CurrentText(I), 1, 8, true);
    text(450, 280, QStringLiteral("Vout = ") + VoltageText(Vout), 6, 8, true);
    verticalDimension(405, 166, 15, 6, false, VoltageText(Vout), false, true);
    fraction(-20, 250, QStringLiteral("I"), true, QStringLiteral("Vin"), QStringLiteral("Ra + Rb"), 1, 8, true);
    text(-20, 290, QStringLiteral("Vout = I ") + times() + QStringLiteral(" Rb"), 6, 8, true);

    beginCalculation(*this);
    // The current and Rb carry the digits the shown output needs, the supply and resistors those of the current.
    const auto out = productFactors(sharedFactor(I, {{Rb, Vout}}), I, Rb, Vout);
    // The product line was worked out first although it is printed second. Its current, out[0], is
    // the target this fraction must reach, and its text for Rb, out[1], is the starting text here,
    // so the output line follows from the figures above it.
    const auto in = shownFactors<3>(
        {enteredText(V), enteredText(Ra), out[1]}, {V, Ra, Rb}, seriesQuotient,
        [&](double worked) { return readsAs(worked, out[0]); }, 7);
    calculationFraction(25, QStringLiteral("I"), in[0], in[1] + QStringLiteral(" + ") + in[2],
                        QStringLiteral(" = ") + out[0] + QStringLiteral(" = ") + CurrentText(I));
    text(10, 50, productLine(QStringLiteral("Vout = "), out[0], out[1], Vout, VoltageText(Vout)), kCalculationColour);
}

// Replaces Rb and RL by their parallel value Rx and then works as for the unloaded divider. With
// the defaults the output is 0.2759 V, a little under the 0.2817 V without a load, because Rx is
// smaller than Rb.
void SimpleDC::LoadedPotentialDividerPage() {
    captionPage();
    setCalcboxHeight(*this, 167);
    const double V = BatteryVoltage, Ra = ResistanceRa, Rb = ResistanceRb, RL = ResistanceRL;
    double Rx = 0, Iout = 0;
    // Four results depend on each other in turn: Rx, the total current, Vout and Iout. With the
    // defaults Rx is 220000000 / 102200 = 2152.6 ohms, and the current is 6.3 / 49152.6 =
    // 0.00012817 A.
    divideInto(Rx, Rb * RL, Rb + RL);
    divideInto(CircuitCurrent, V, Rx + Ra);
    const double I = CircuitCurrent;
    const double Vout = Rx * I;
    // Divides the junction voltage and not the supply, so it must follow Vout. The defaults give
    // 0.27591 / 100000 = 0.0000027591 A.
    divideInto(Iout, Vout, RL);

    commands(120, 60, QStringLiteral("c0 R180 bD55 nr70 bd56 nr70 L180"));
    circle(116, 60, 4, 0);
    circle(116, 171, 4, 0);
    smallDot(300, 115, 0);
    smallDot(300, 171, 0);
    text(450, 190, QStringLiteral("Vin = ") + VoltageText(V), 5, 8, true);
    verticalDimension(115, 166, 43, 5, true, VoltageText(V), false, true);
    text(450, 205, QStringLiteral("Ra = ") + ResistanceText(Ra), 9, 8, true);
    resistorV(300, 60, QStringLiteral("a"), 9, Ra);
    text(450, 220, QStringLiteral("Rb = ") + ResistanceText(Rb), 12, 8, true);
    resistorV(300, 115, QStringLiteral("b"), 12, Rb);
    text(450, 235, QStringLiteral("RL = ") + ResistanceText(RL), 2, 8, true);
    resistorV(370, 115, QStringLiteral("L"), 2, RL);
    text(450, 250, QStringLiteral("I = ") + CurrentText(I), 1, 8, true);
    horizontalDimension(125, 50, 80, 1, CurrentText(I), false, true);
    text(450, 265, QStringLiteral("Vout = ") + VoltageText(Vout), 6, 8, true);
    line(0, 375, 115, 80, 0, 6);
    line(0, 375, 170, 80, 0, 6);
    verticalDimension(450, 169, 19, 6, true, VoltageText(Vout), false, true);
    text(320, 101, QStringLiteral("Iout = ") + CurrentText(Iout), 4);
    commands(305, 120, QStringLiteral("c4 r50 d45 l30"));
    arrowLeft(320, 165, 4, 7);
    text(450, 280, QStringLiteral("Iout = ") + CurrentText(Iout), 4, 8, true);

    text(-20, 210, QStringLiteral("Rx = Rb ") + bars() + QStringLiteral(" RL"), 8, 8, true);
    fraction(-20, 235, QStringLiteral("I"), true, QStringLiteral("Vin"), QStringLiteral("Ra + Rx"), 1, 8, true);
    text(-20, 260, QStringLiteral("Vout = I ") + times() + QStringLiteral(" Rx"), 6, 8, true);
    fraction(-20, 285, QStringLiteral("Iout"), true, QStringLiteral("Vout"), QStringLiteral("RL"), 5, 8, true);

    beginCalculation(*this);
    // Each line's figures carry the digits its shown result needs.
    const auto load = shownFactors<2>({enteredText(Rb), enteredText(RL)}, {Rb, RL}, parallel,
                                      [&](double worked) { return givesN(worked, Rx); });
    calculationFraction(30, QStringLiteral("Rx"),
                        load[0] + QStringLiteral(" ") + times() + QStringLiteral(" ") + load[1],
                        load[0] + QStringLiteral(" + ") + load[1], resultTail(Rx, ResistanceText(Rx)));
    const auto out = productFactors(sharedFactor(I, {{Rx, Vout}}), I, Rx, Vout);
    // The same chain as on the unloaded page, with Rx in the place of Rb. Rx was calculated, so
    // its text comes from out[1] and has no entered form.
    const auto in = shownFactors<3>(
        {enteredText(V), enteredText(Ra), out[1]}, {V, Ra, Rx}, seriesQuotient,
        [&](double worked) { return readsAs(worked, out[0]); }, 7);
    calculationFraction(60, QStringLiteral("I"), in[0], in[1] + QStringLiteral(" + ") + in[2],
                        QStringLiteral(" = ") + out[0] + QStringLiteral(" = ") + CurrentText(I));
    text(10, 90, productLine(QStringLiteral("Vout = "), out[0], out[1], Vout, VoltageText(Vout)), kCalculationColour);
    // Vout carries the digits the shown load current needs (0.276 / 100000 is 2.76E-06, not 2.75909E-06).
    const auto drawn = workedFactors<2>({Vout, RL}, quotient, Iout);
    calculationFraction(120, QStringLiteral("Iout"), drawn.texts[0], drawn.texts[1],
                        resultTail(Iout, CurrentText(Iout)));
}

// Draws the same idea twice, with switches above and with transistors below. The page works out no
// current and leaves CircuitCurrent alone; the one state it depends on is SwitchClosed, which
// moves both switches together.
void SimpleDC::PullUpPullDownPage() {
    captionPage();
    const double V = BatteryVoltage;
    // The two outputs are always opposite. With 6.3 V and the switches closed, the left reads zero
    // and the right 6.3 V; released, they change places.
    const QString leftVout = VoltageText(SwitchClosed ? 0.0 : V);
    const QString rightVout = VoltageText(SwitchClosed ? V : 0.0);
    // The switch symbol is given -1 for closed and 0 for open, the Visual Basic values of True and
    // False.
    const int closed = SwitchClosed ? -1 : 0;

    commands(130, 40, QStringLiteral("c0 r40 l20 d20 bd40 d15 nr50 d15 bd20 d20 l20 r70"));
    dot(204, 115, 2);
    dot(204, 170, 2);
    commands(330, 40, QStringLiteral("c0 r40 l20 d20 bd20 d35 nr70 bd40 d15 l20 r90"));
    dot(424, 115, 12);
    dot(424, 170, 12);
    text(220, 105, QStringLiteral("Vout."), 2, 8, true);
    text(440, 105, QStringLiteral("Vout."), 12, 8, true);
    text(120, 25, VoltageText(V), 4);
    text(320, 25, VoltageText(V), 4);
    resistorV(150, 50, QStringLiteral("a"), 9, ResistanceRa);
    resistorV(350, 110, QStringLiteral("b"), 5, ResistanceRa);
    // Each switch has its own vb::skip, so a failure while drawing S1 does not take S2 with it.
    // The variable x is local to each block, so nothing done to it for one switch reaches the
    // other.
    vb::skip([&] {
        int x = 150;
        drawing::symbols::SidewaysPushToMakeSymbol(x, 130, closed, QStringLiteral("S1"));
    });
    vb::skip([&] {
        int x = 350;
        drawing::symbols::SidewaysPushToMakeSymbol(x, 60, closed, QStringLiteral("S2"));
    });
    // The button may be absent, hence the test. Its caption names what the next press will do, not
    // the present state.
    if (QPushButton* b = trigger(0))
        b->setText(SwitchClosed ? QStringLiteral("Release Switch") : QStringLiteral("Press Switch"));
    verticalDimension(204, 165, 16, 2, true, leftVout, false, true);
    verticalDimension(424, 165, 16, 12, true, rightVout, false, true);

    // T1 pulls its collector down; T2 pulls its emitter up.
    commands(73, 183, QStringLiteral("c0 r20 nr20 d15 bd38 r25"));
    vb::skip([] { drawing::symbols::EarthSymbol(93, 285); });
    vb::skip([] { drawing::symbols::SmallNpnSymbol(40, 250); });
    text(110, 245, QStringLiteral("T1"), 0);
    // The resistor is drawn in two passes, the coloured body and then the outline in colour 0; in
    // the other order the body would be painted over its own edge. Colour 9 matches Ra in the
    // switch diagram, and colour 5 below matches Rb.
    box(88, 198, 10, 20, 9, true);
    box(88, 198, 10, 20, 0, false);
    commands(473, 183, QStringLiteral("c0 r20 nr20 d15 bd50 nr25 d13 bd20 d10"));
    vb::skip([] { drawing::symbols::EarthSymbol(493, 285); });
    vb::skip([] { drawing::symbols::SmallNpnSymbol(440, 220); });
    text(510, 215, QStringLiteral("T2"), 0);
    box(488, 260, 10, 20, 5, true);
    box(488, 260, 10, 20, 0, false);

    static const int kJunctions[][2] = {{150, 115}, {350, 115}, {93, 236},  {493, 248}, {150, 40},
                                        {350, 40},  {150, 170}, {350, 170}, {93, 183},  {493, 183}};
    // The dots come last, so the wires and symbols drawn earlier cannot cover them. Moving a wire
    // junction means moving its pair in the table as well.
    for (const auto& j : kJunctions) smallDot(j[0], j[1], 0);
}

// The point (x, y) is the corner from which the whole meter is measured. The leads lie at y + 13
// and y + 58, 45 units apart, to span one resistor: a meter at y = 29 has them at 42 and 87.
void SimpleDC::DrawVoltmeter(int x, int y, int colour, const QString& name) {
    // One failing step ends the meter, as a procedure without its own trap would.
    vb::skip([&] {
        drawing::DrawArrowheadLeft(x, y + 13, colour, 6);
        drawing::DrawLine(0, x, y + 13, drawing::Relative, 68, 0, colour, drawing::kLine);
        // The upper and lower stubs end at y + 22 and y + 50, each 14 units from the circle's
        // centre at y + 36. Changing the spacing of the leads means changing both stub lengths
        // too.
        drawing::DrawLine(0, x + 68, y + 13, drawing::Relative, 0, 9, colour, drawing::kLine);
        drawing::DrawArrowheadLeft(x, y + 58, colour, 6);
        drawing::DrawLine(0, x, y + 58, drawing::Relative, 68, 0, colour, drawing::kLine);
        drawing::DrawLine(0, x + 68, y + 58, drawing::Relative, 0, -8, colour, drawing::kLine);
        drawing::DrawCircle(0, x + 68, y + 36, 18, colour, 0, 0, 1.0);
        drawing::PrintTextCentred(x + 68, y + 30, name, colour, 8, 0, 0);
        drawing::PrintText(x + 52, y + 12, QStringLiteral("+"), colour, 8, 0, 0);
        drawing::PrintText(x + 52, y + 47, QStringLiteral("-"), colour, 8, 0, 0);
    });
}

// The trigger number is ignored, because any trigger of this window works the same pair of
// switches.
void SimpleDC::Trigger_Click(int) {
    // Must come before results(), so that whatever runs from there finds this window as the
    // current one.
    shell::CurrentForm = this;
    SwitchClosed = !SwitchClosed;
    // Flipping the flag changes nothing on screen by itself. The readings, the switch symbols and
    // the button caption are derived from it when the page is drawn again.
    results();
}

}  // namespace topics::dc
