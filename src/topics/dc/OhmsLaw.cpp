// Ohm's law: three calculation pages with a formula triangle, unit rules and a chart, and a transposition page.
#include "topics/dc/OhmsLaw.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diagrams.h"
#include "drawing/symbols/Passives.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/dc/DcCommon.h"
#include "topics/kit/Controls.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <array>
#include <vector>

namespace topics::dc {

namespace {

constexpr int kTopicNumber = 8;
constexpr int kPages = 4;
// Zero-based index of the transposition page in kPageTable. TheoryButton() gives the pages before
// it the calculation texts, so moving a page in the table means changing this index and the switch
// in drawPage() with it.
constexpr int kGraphlessPage = 3;

// Each button ties its letter to the OhmsLaw field it stands for and to the function that writes
// that field with its unit. kPageTable gives a calculation page the buttons of its two inputs; the
// third quantity is worked out.
const ValueButton kVoltage{"V", "Positive Voltage.", &OhmsLaw::CircuitVoltage, values::VoltageText};
const ValueButton kResistance{"R", "Resistance.", &OhmsLaw::CircuitResistance, values::ResistanceText};
const ValueButton kCurrent{"I", "Current.", &OhmsLaw::CircuitCurrent, values::CurrentText};

// The transposition page takes V and R as the current page does.
const Page kPageTable[kPages] = {
    {.title = "Current.", .tools = kCalculationTools | Graph, .buttons = {kVoltage, kResistance}, .xOffset = kDcXOffset},
    {.title = "Voltage.", .tools = kCalculationTools | Graph, .buttons = {kCurrent, kResistance}, .xOffset = kDcXOffset},
    {.title = "Resistance.", .tools = kCalculationTools | Graph, .buttons = {kVoltage, kCurrent},
     .xOffset = kDcXOffset},
    {.title = "Formula Transformation.", .tools = kCalculationTools, .buttons = {kVoltage, kResistance},
     .xOffset = kDcXOffset},
};

// The three quantities: their letter and the colour each is drawn in throughout.
enum Quantity { V, I, R };
// Indexed by Quantity, so the order V, I, R must match the enum. kColour, the valueText array in
// calculationPage() and the values array in fillGraphWindow() depend on the same order.
constexpr const char* kLetter[] = {"V", "I", "R"};
constexpr int kColour[] = {4, 1, 2};

// One line of the small graph sketch. The line and its letter have separate colours because they
// can differ: the vertical of the resistance page is drawn in 8 and lettered in 4.
struct SketchLine {
    int lineColour;
    Quantity label;
    int labelColour;
};

struct Rule {
    QString name, numerator, denominator;  // a text rule has its whole text as name
};

// Holds what differs between the three calculation pages, so that calculationPage() can draw them
// all with one routine. The entries are filled by position, so a field added or moved here needs
// the same change in all three initialisers.
struct CalculationPage {
    QString title;
    int covered;  // the triangle letter under the disc: 0 top, 1 left, 2 right
    QString wiring;
    SketchLine horizontal, vertical, diagonal;
    int diagonalLabelX;
    bool guideLines;
    int notesX;
    QStringList notes;
    QString rulesHeading;
    int rulesX, rulesColour;
    // True sets each rule as name = numerator over denominator. False writes the name alone, which
    // is why the voltage page, whose rules are products, leaves the other two strings empty.
    bool fractionRules;
    std::array<Rule, 3> rules;
    // Chooses the formula, the arithmetic and the field that calculationPage() overwrites.
    Quantity result;
    // Order of the value lines beside the circuit: the two inputs, then the result. With the
    // result last, leaving its line out makes no gap in the list.
    std::array<Quantity, 3> valueOrder;
    // The quantities along the chart's two axes. The resistance page charts voltage against
    // current, as the voltage page does, because its result is the constant ratio of the two and
    // not a line of its own.
    Quantity chartX, chartY;
    QString xTitle;
    // Chart pen; on all three pages it equals the result's entry in kColour.
    int pen;
};

// The table is built on the first call and kept until the program ends, so references into it stay
// valid. An entry's position is its page number, which the three page methods pass as 0, 1 and 2.
const std::array<CalculationPage, 3>& calculationPages() {
    static const std::array<CalculationPage, 3> pages = [] {
        const QString mu = micro(), x = times();
        const QString wiring = QStringLiteral("U30 R120 D20 bd50 D20 L120 U28");
        return std::array<CalculationPage, 3>{{
            // Current against voltage: the line of one resistance, rising as V rises.
            {QStringLiteral("Current."),
             1,
             wiring,
             {4, V, 4},
             {1, I, 1},
             {2, R, 2},
             155,
             false,
             25,
             {QStringLiteral("Graph showing linear relationship"),
              QStringLiteral("of an increasing current as voltage"), QStringLiteral("rises, across any resistance.")},
             QStringLiteral("Current Value Rules."),
             400,
             1,
             true,
             {{{QStringLiteral("Amps (A)"), QStringLiteral("Volts"), QStringLiteral("Ohms")},
               {QStringLiteral("milliamps (mA)"), QStringLiteral("millivolts (mV)"), QStringLiteral("Ohms")},
               {QStringLiteral("microamps (") + mu + QStringLiteral("A)"),
                QStringLiteral("microvolts (") + mu + QStringLiteral("V)"), QStringLiteral("Ohms")}}},
             I,
             {V, R, I},
             V,
             I,
             QStringLiteral("Voltage"),
             1},
            // Voltage against current: the line of one resistance, rising as I rises.
            {QStringLiteral("Voltage."),
             0,
             wiring,
             {1, I, 1},
             {4, V, 4},
             {2, R, 2},
             155,
             false,
             25,
             {QStringLiteral("Graph showing linear relationship"),
              QStringLiteral("of an increasing voltage as current"), QStringLiteral("rises, across any resistance.")},
             QStringLiteral("Voltage Value Rules."),
             330,
             4,
             false,
             {{{QStringLiteral("Volts (V) = Amps (A) ") + x + QStringLiteral(" Ohms"), {}, {}},
               {QStringLiteral("millivolts (mV) = milliamps (mA) ") + x + QStringLiteral(" Ohms"), {}, {}},
               {QStringLiteral("microvolts (") + mu + QStringLiteral("V) = microamps (") + mu + QStringLiteral("A) ") +
                    x + QStringLiteral(" Ohms"),
                {},
                {}}}},
             V,
             {I, R, V},
             I,
             V,
             QStringLiteral("Current"),
             4},
            {QStringLiteral("Resistance."),
             2,
             QStringLiteral("c0 ") + wiring,
             {1, I, 1},
             {8, V, 4},
             {2, R, 2},
             150,
             true,
             5,
             {QStringLiteral("Graph showing how the voltage or current increases"),
              QStringLiteral("in proportion to the other across a fixed value resistor."),
              QStringLiteral("i.e. double the current and the voltage doubles."),
              QStringLiteral("Halve the voltage and the current"),
              QStringLiteral("is halved too: the same proportion, not the same amount.")},
             QStringLiteral("Resistance Value Rules."),
             450,
             2,
             true,
             {{{QStringLiteral("Ohms"), QStringLiteral("Volts"), QStringLiteral("Amps (A)")},
               {QStringLiteral("kOhms"), QStringLiteral("Volts"), QStringLiteral("milliAmps (mA)")},
               {QStringLiteral("Mohms"), QStringLiteral("Volts"),
                QStringLiteral("microAmps (") + mu + QStringLiteral("A)")}}},
             R,
             {V, I, R},
             I,
             V,
             QStringLiteral("Current"),
             2},
        }};
    }();
    return pages;
}

// The unit a chart's values are written in and what the value is multiplied by. Voltage and current draw their
// boundaries differently: 1 V is charted in volts but 1 A in milliamps.
struct ChartUnit {
    QString text;
    double scale;
};

// Tests from the largest unit down, so the first match wins: 0.0125 V is charted as 12.5 mV. A
// value below 0.001, zero included, falls through to microvolts.
ChartUnit voltageUnit(double v) {
    if (v >= 1) return {QStringLiteral("V"), 1};
    if (v >= 0.001) return {QStringLiteral("mV"), 1000};
    return {micro() + QStringLiteral("V"), 1000000};
}

// The comparisons are strict, so a value exactly on a boundary takes the smaller unit: 0.001 A is
// charted as 1000 µA, where 0.001 V would be 1 mV.
ChartUnit currentUnit(double i) {
    if (i > 1) return {QStringLiteral("A"), 1};
    if (i > 0.001) return {QStringLiteral("mA"), 1000};
    return {micro() + QStringLiteral("A"), 1000000};
}

}  // namespace

OhmsLaw::OhmsLaw() : KitWindow({.name = "OhmsLaw", .topicNumber = kTopicNumber, .heading = "OHM'S LAW", .inputs = 4}) {}

std::span<const Page> OhmsLaw::pages() const {
    return kPageTable;
}

void OhmsLaw::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
}

// The same presets serve every page, and each page overwrites its own result when drawn. From
// these values the current page works 125 / 100 = 1.25 A, the voltage page 0.02 × 100 = 2 V and
// the resistance page 125 / 0.02 = 6250 ohms.
void OhmsLaw::presetDefaults(int) {
    CircuitResistance = 100;
    CircuitVoltage = 125;
    CircuitCurrent = 0.02;
}

void OhmsLaw::setUpPage(int) {
    // The graph window closes on every set-up; its button comes back with the page's toolbar.
    const bool graph = shell::ToolbarGraph;
    // The flag is false while the graph window closes, then takes back the value read before. A
    // change made to it during the close is therefore overwritten.
    shell::ToolbarGraph = false;
    shell::closeWindow(QStringLiteral("Plotform"));
    shell::ToolbarGraph = graph;
}

void OhmsLaw::drawPage(int page) {
    shell::PlotWindow* plot = shell::plotWindow();
    vb::skip([&] {
        // Loading comes before the test of Picture1, so the picture is looked for in a loaded
        // window.
        if (!plot->isLoaded()) plot->load();
        // The picture is cleared before any page is drawn, the transposition page included, which
        // puts no chart there itself.
        if (plot->Picture1) plot->Picture1->Cls();
    });
    switch (page) {
        case 0:
            OhmsLawCurrentPage();
            break;
        case 1:
            OhmsLawVoltagePage();
            break;
        case 2:
            OhmsLawResistancePage();
            break;
        case 3:
            FormulaTransformationPage();
            break;
        default:
            break;
    }
}

void OhmsLaw::TheoryButton() {
    shell::CurrentForm = this;
    shell::theoryWindow()->setCaption(Caption());
    // Both branches below set all four texts, so this clearing counts for a page number past the
    // transposition page, which would otherwise keep the texts of an earlier page.
    shell::TheoryText1.clear();
    shell::TheoryText2.clear();
    shell::TheoryText3.clear();
    shell::TheoryText4.clear();
    if (page() < kGraphlessPage) {
        shell::TheoryText1 = QStringLiteral(
            "A simple DC circuit is a voltage source, the battery, connected across a resistor. The electromotive "
            "force of the battery drives electrons out of its negative terminal, round the circuit and back to its "
            "positive terminal.");
        shell::TheoryText2 = QStringLiteral(
            "Ohm's law finds the voltage, the current or the resistance of the circuit when the other two are known. "
            "In the formula triangle, cover the quantity you want and the other two show its formula.");
        shell::TheoryText3 = QStringLiteral(
            "The graph shows the linear relationship: the higher the voltage across the resistor, the higher the "
            "current through it, in the same proportion.");
        shell::TheoryText4 = QStringLiteral("The plot window shows an accurate chart of the values you have chosen.");
    } else if (page() == kGraphlessPage) {
        shell::TheoryText1 = QStringLiteral(
            "The subject of an equation is the quantity being sought: V in the first example and R in the second. "
            "Transpose the formula in its algebraic form before putting values in; the calculations window works "
            "the same steps with the actual values.");
        shell::TheoryText2 = QStringLiteral(
            "Terms may be moved across the equals sign, from the left-hand side to the right-hand side, and from "
            "above the division line to below it. Equal variables above and below the line cancel.");
        shell::TheoryText3 = QStringLiteral(
            "The formulae give the voltage, current and resistance of a simple DC circuit. By transposing, the third "
            "value follows from any two others.");
        shell::TheoryText4 = QStringLiteral(
            "Practically all electronics formulae derive from Ohm's law, so these principles of transformation "
            "matter in the more complex calculations to come.");
    }
}

void OhmsLaw::OhmsLawCurrentPage() {
    calculationPage(0);
}
void OhmsLaw::OhmsLawVoltagePage() {
    calculationPage(1);
}
void OhmsLaw::OhmsLawResistancePage() {
    calculationPage(2);
}

// Draws the fixed parts from the page's table entry, then works the result into its field, and
// after that writes the values, the calculation and the chart. Anything that shows a value must
// stay below the switch, or it would show the result of the previous drawing.
void OhmsLaw::calculationPage(int page) {
    const CalculationPage& d = calculationPages()[size_t(page)];
    captionPage(d.title);
    setCalcboxHeight(*this, 148);

    vb::skip([&] {
        drawing::symbols::FormulaTriangle(550, 30, QStringLiteral("V"), QStringLiteral("I"), QStringLiteral("R"), 4, 1,
                                          2, d.covered);
    });
    battery(130, 65, 3, true);
    commands(130, 70, d.wiring);
    commands(137, 60, QStringLiteral("C1 U15 R100 D79 L100 U15"));

    // The sketch of the graph.
    line(0, 50, 240, 100, 0, d.horizontal.lineColour);
    text(155, 235, QString::fromLatin1(kLetter[d.horizontal.label]), d.horizontal.labelColour, 8, true);
    line(0, 50, 240, 0, -70, d.vertical.lineColour);
    text(45, 155, QString::fromLatin1(kLetter[d.vertical.label]), d.vertical.labelColour, 8, true);
    line(0, 50, 240, 100, -70, d.diagonal.lineColour);
    text(d.diagonalLabelX, 160, QString::fromLatin1(kLetter[d.diagonal.label]), d.diagonal.labelColour, 8, true);
    if (d.guideLines) {
        // The two guides meet on the diagonal. It rises 70 over 100 from (50, 240), so 72 across
        // it has risen about 50 and is at (122, 190), where the first guide ends and the second
        // drops to the axis.
        line(2, 50, 190, 72, 0, 7);
        line(2, 122, 190, 0, 50, 7);
    }
    for (int i = 0; i < int(d.notes.size()); ++i) text(d.notesX, 250 + 10 * i, d.notes[i], 0);

    text(d.rulesX, 150, d.rulesHeading, d.rulesColour, 8, true, drawing::Underlined);
    for (int i = 0; i < 3; ++i) {
        const Rule& r = d.rules[size_t(i)];
        const int y = 180 + 30 * i;
        if (d.fractionRules)
            fraction(d.rulesX, y, r.name, true, r.numerator, r.denominator, d.rulesColour, 8, true);
        else
            text(d.rulesX, y, r.name, d.rulesColour, 8, true);
    }

    // The formula: the result's letter over the voltage and the other input, or V = I × R.
    const QString resultLetter = QString::fromLatin1(kLetter[d.result]);
    // Current is voltage over resistance and resistance is voltage over current. The voltage page
    // takes the text branch below and does not use the divisor.
    const QString divisor = d.result == I ? QStringLiteral("R") : QStringLiteral("I");
    if (d.result == V)
        text(360, 30, QStringLiteral("V = I ") + times() + QStringLiteral(" R"), kColour[V], 10, true);
    else
        fraction(360, 30, resultLetter, true, QStringLiteral("V"), divisor, kColour[d.result], 10, true);

    // A division by zero keeps the result's last value for the drawing; the texts say what happened: no current
    // through a voltage is an open circuit, of infinite resistance.
    bool worked = true;
    switch (d.result) {
        case I:
            worked = divideInto(CircuitCurrent, CircuitVoltage, CircuitResistance);
            break;
        case V:
            // A product has no zero divisor to refuse, so worked stays true here and none of the
            // failure texts can appear on the voltage page.
            CircuitVoltage = CircuitCurrent * CircuitResistance;
            break;
        case R:
            worked = divideInto(CircuitResistance, CircuitVoltage, CircuitCurrent);
            break;
    }
    // Separates the two ways of dividing by zero. With 5 V over 0 the result is written as
    // infinite; with 0 V over 0 it has no value, so it becomes a question mark and its line in the
    // value list is left out.
    const bool infinite = !worked && CircuitVoltage != 0;
    const QString failed = infinite ? QStringLiteral("\u221E") : QStringLiteral("?");
    const QString voltage = values::VoltageText(CircuitVoltage);
    // A failure replaces the text of the result alone. The inputs keep their own values, as these
    // are what explains the failure.
    const QString current = worked || d.result != I ? values::CurrentText(CircuitCurrent) : failed;
    const QString resistance = worked || d.result != R ? values::ResistanceText(CircuitResistance) : failed;
    // In Quantity order, because the loop below picks each text by its quantity and not by its
    // line.
    const QString valueText[] = {voltage, current, resistance};
    for (int i = 0; i < 3; ++i) {
        const Quantity q = d.valueOrder[size_t(i)];
        if (!worked && !infinite && q == d.result) continue;
        text(360, 60 + 20 * i, QString::fromLatin1(kLetter[q]) + QStringLiteral(" = ") + valueText[q], kColour[q], 10,
             true);
    }

    // When the current could not be worked its field still holds an earlier value, so the label in
    // the circuit is left out.
    if (worked || d.result != I) text(155, 50, QStringLiteral("I = ") + current, 1);
    text(160, 95, QStringLiteral("V = ") + voltage, 4);
    // An open circuit's resistor is labelled with the infinite resistance the texts give, not the last value worked.
    if (infinite && d.result == R) {
        resistorV(250, 55, QString(), 2, 0);
        text(261, 81, failed, 2, 7);
    } else {
        resistorV(250, 55, QString(), 2, CircuitResistance);
    }

    // The page itself is finished before this call. The positions used after it start again near
    // the top left, for the written working.
    beginCalculation(*this);
    const QString nV = N(CircuitVoltage), nI = N(CircuitCurrent), nR = N(CircuitResistance);
    // The two entered values are written with the digits they were entered with (12.345, not 12.35).
    const QString eV = enteredText(CircuitVoltage), eI = enteredText(CircuitCurrent),
                  eR = enteredText(CircuitResistance);
    switch (d.result) {
        case I:
            // The working ends in one of three ways: the plain result followed by the same result
            // with its unit, infiniteResult() for a voltage over zero, or notWorked() for zero
            // over zero.
            calculationFraction(30, QStringLiteral("I"), eV, eR,
                                !worked ? (infinite ? infiniteResult() : notWorked())
                                        : QStringLiteral("= ") + nI + QStringLiteral(" = ") + current);
            break;
        case V:
            text(10, 30,
                 QStringLiteral("V = ") + eI + QStringLiteral(" ") + times() + QStringLiteral(" ") + eR +
                     QStringLiteral(" = ") + nV + QStringLiteral(" = ") + voltage,
                 kCalculationColour);
            break;
        case R:
            calculationFraction(30, QStringLiteral("R"), eV, eI,
                                !worked ? (infinite ? infiniteResult() : notWorked())
                                        : QStringLiteral("= ") + nR + QStringLiteral(" = ") + resistance);
            break;
    }

    // The chart keeps its last good figure.
    if (worked) fillGraphWindow(page, voltage, current, resistance);
}

// The heading uses the texts passed in, but the chart reads the fields, so the result must already
// be stored when this is called. calculationPage() calls it after a division that worked, which
// keeps the failure signs out of the heading.
void OhmsLaw::fillGraphWindow(int page, const QString& voltage, const QString& current, const QString& resistance) {
    const CalculationPage& d = calculationPages()[size_t(page)];
    shell::PlotWindow* plot = loadedGraphWindow();
    // Without a loaded graph window there is nothing to fill, and the page stands complete without
    // its chart.
    if (!plot) return;
    if (page == 1) plot->setCaption(QStringLiteral("Plot Voltage across R."));
    writeGraphHeading(*plot, [&] {
        text(100, 2, QStringLiteral("V = ") + voltage, 4);
        text(250, 2, QStringLiteral("I = ") + current, 1);
        text(400, 2, QStringLiteral("R = ") + resistance, 2);
    });

    // In Quantity order, so that chartX and chartY can index it.
    const double values[] = {CircuitVoltage, CircuitCurrent, CircuitResistance};
    const double x = values[d.chartX], y = values[d.chartY];
    // The unit is chosen once from the full value, which is the last row, so all ten rows share
    // one scale. For 1.25 A that is amperes and the first row is 0.125, although 0.125 A alone
    // would be charted in milliamps.
    const ChartUnit unit = d.chartY == I ? currentUnit(y) : voltageUnit(y);
    QString (*label)(double) = d.chartX == I   ? values::CurrentText
                               : d.chartX == V ? values::VoltageText
                                               : values::ResistanceText;
    // Row k holds k + 1 tenths of each value, each worked from the value itself (ten running sums of 0.1 V make
    // 0.9999999999999999 V, not the 1 V the last row stands for).
    drawing::ChartData data;
    // The x value goes in as text with its unit, the y value as a number scaled to the chart's
    // unit. With 125 V and 100 ohms, the first row pairs the label for 12.5 V with 0.125 and the
    // last the label for 125 V with 1.25.
    for (int k = 1; k <= 10; ++k) data.push_back({label(x * k / 10), QVariant(y * k / 10 * unit.scale)});
    // The kit:: prefix is needed: inside this class the plain name finds the member function of
    // the same name first.
    kit::fillGraphWindow([&] { drawing::FillChart(data, {0, d.pen}, 10, 1, d.xTitle, unit.text); });
}

void OhmsLaw::FormulaTransformationPage() {
    captionPage();
    setCalcboxHeight(*this, 300);
    const QString x = times();

    // The step numbers sit 2 below the formulae, which are at multiples of 30: step 1 at 32 beside
    // the formula at 30. Example 2 keeps the same offset with its own count from 1.
    for (int step = 1; step <= 5; ++step) text(50, 2 + 30 * step, N(double(step)) + QStringLiteral(")."), 8);
    text(20, 5, QStringLiteral("Example 1. Transpose the formula to make V the subject."), 1, 8, true);
    fraction(100, 30, QStringLiteral("I"), true, QStringLiteral("V"), QStringLiteral("R"), 12, 10, true);
    // Lines 2 and 3: I × R = V over R, × R; the same in another colour once the R's have cancelled.
    const int multiplyColours[] = {9, 2};
    const QString multiplyNotes[] = {QStringLiteral("Multiply l.h.s and r.h.s by R."),
                                     QStringLiteral("Cancel variables R on r.h.s.")};
    for (int i = 0; i < 2; ++i) {
        const int y = 60 + 30 * i;
        text(100, y, QStringLiteral("I ") + x + QStringLiteral(" R = "), multiplyColours[i], 10, true);
        // penX() is where the last piece drawn ended, so each part follows the one before it
        // whatever its width. The pieces must be drawn from left to right, and the note at 275
        // comes last because it moves the pen too.
        fraction(penX(), y, QString(), false, QStringLiteral("V"), QStringLiteral("R"), multiplyColours[i], 10, true);
        text(penX() + 10, y, x + QStringLiteral(" R"), multiplyColours[i], 10, true);
        text(275, y, multiplyNotes[i], 0);
    }
    text(100, 120, QStringLiteral("I ") + x + QStringLiteral(" R = V"), 5, 10, true);
    text(275, 120, QStringLiteral("Rewrite with the subject on the l.h.s."), 0);
    text(100, 150, QStringLiteral("V = I ") + x + QStringLiteral(" R"), 1, 10, true);

    const QString voltage = values::VoltageText(CircuitVoltage);
    const QString resistance = values::ResistanceText(CircuitResistance);
    text(220, 150, QStringLiteral("Voltage = ") + voltage, 1);
    text(penX() + 20, 150, QStringLiteral("Resistance = ") + resistance, 8);
    // V and R are this page's inputs, so the current has to be worked before it is written here
    // and before the calculation takes its digits from the field.
    divideInto(CircuitCurrent, CircuitVoltage, CircuitResistance);
    const QString current = values::CurrentText(CircuitCurrent);
    text(penX() + 20, 150, QStringLiteral("Current = ") + current, 8);

    line(12, -30, 170, 620, 0, 2);

    for (int step = 1; step <= 3; ++step) text(50, 182 + 30 * step, N(double(step)) + QStringLiteral(")."), 8);
    text(20, 175, QStringLiteral("Example 2. Now to make R the subject."), 4, 8, true);
    text(100, 210, QStringLiteral("I ") + x + QStringLiteral(" R = V"), 5, 10, true);
    text(275, 210, QStringLiteral("From line 4. above."), 0);
    fraction(92, 240, QString(), false, QStringLiteral("I ") + x + QStringLiteral(" R"), QStringLiteral("I"), 3, 10,
             true);
    fraction(penX() + 10, 240, QString(), true, QStringLiteral("V"), QStringLiteral("I"), 3, 10, true);
    text(275, 240, QStringLiteral("Divide l.h.s and r.h.s by I and cancel."), 0);
    fraction(130, 270, QStringLiteral("R"), true, QStringLiteral("V"), QStringLiteral("I"), 4, 10, true);

    text(220, 270, QStringLiteral("Resistance = ") + resistance, 4);
    text(penX() + 20, 270, QStringLiteral("Voltage = ") + voltage, 8);
    text(penX() + 20, 270, QStringLiteral("Current = ") + current, 8);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The voltage and resistance as entered (0.30458, not 0.305), as the lines work from them.
    const QString nV = enteredText(CircuitVoltage), nR = enteredText(CircuitResistance);
    // The current carries the digits the lines need, so that I x R gives the V shown and V / I the R shown
    // (12 V across 4.7k: 0.00255 x 4700 would be 11.99 and 12 / 0.00255 would be 4705.88).
    QString nI = N(CircuitCurrent);
    // Each pass tests the text made by the pass before, then replaces it with one of more
    // decimals, so the text with 15 decimals is accepted untested as the limit. For 12 V across
    // 4700 ohms, 0.002553 gives 4700.35 ohms back, while 0.00255319 gives about 4700.003.
    for (int decimals = 3; decimals <= 15; ++decimals) {
        const double shown = nI.toDouble();
        if (readsAsN(shown * CircuitResistance, nV) && shown != 0 && readsAsN(CircuitVoltage / shown, nR)) break;
        nI = QString::number(CircuitCurrent, 'f', decimals);
    }
    const QString iTimesR = nI + QStringLiteral(" ") + x + QStringLiteral(" ") + nR;
    fraction(10, 30, QStringLiteral("1).  ") + nI, true, nV, nR, c);
    // The working has the same two lines numbered 2 and 3 as the formulae above. Cancelling the
    // R's changes no number, so both lines carry the same figures.
    for (int i = 0; i < 2; ++i) {
        const int y = 60 + 30 * i;
        text(10, y, N(double(i + 2)) + QStringLiteral(").  ") + iTimesR + QStringLiteral(" = "), c);
        fraction(penX(), y, QString(), false, nV, nR, c);
        text(penX() + 10, y, x + QStringLiteral(" ") + nR, c);
    }
    text(10, 120, QStringLiteral("4).  ") + iTimesR + QStringLiteral(" = ") + nV, c);
    text(10, 150, QStringLiteral("5).  ") + nV + QStringLiteral(" = ") + iTimesR, c);
    line(0, 10, 180, 520, 0, 12);
    text(10, 190, QStringLiteral("1).  ") + iTimesR + QStringLiteral(" = ") + nV, c);
    fraction(10, 220, QStringLiteral("2).  "), false, iTimesR, nI, c);
    fraction(penX() + 10, 220, QString(), true, nV, nI, c);
    fraction(10, 250, QStringLiteral("3).   ") + nR, true, nV, nI, c);
}

// The base class handles the click first, then the graph window is hidden. It is hidden here and
// not closed, as setUpPage() does.
void OhmsLaw::Picture1_Click() {
    shell::TopicWindow::Picture1_Click();
    shell::hideWindow(QStringLiteral("Plotform"));
}

}  // namespace topics::dc
