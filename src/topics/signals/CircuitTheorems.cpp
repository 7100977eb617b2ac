// The circuit theorems window: its tables, set-up, notes and the page drawings.
#include "topics/signals/CircuitTheorems.h"

#include "drawing/Chart.h"
#include "drawing/Drawing.h"
#include "platform/forms/MsgBox.h"
#include "platform/picture/PictureBox.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/kit/Controls.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/signals/CircuitTheoremCalculations.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace topics::signalcircuits {

using values::CurrentText;
using values::PowerText;
using values::ResistanceText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 30;
constexpr int kXOffset = 60;
// The most decimals a worked factor takes beyond its own text's.
constexpr int kMostFurtherDecimals = 10;

using C = CircuitTheorems;

// The window's stored texts hold "{233}" where é is joined in from its code, "{215}" for × and "{178}" for ².
QString joined(const char* text) {
    return QString::fromLatin1(text)
        .replace(QStringLiteral("{233}"), eAcute())
        .replace(QStringLiteral("{215}"), times())
        .replace(QStringLiteral("{178}"), squared());
}
QString thevenin(const char* rest) {
    return QStringLiteral("Th") + eAcute() + QStringLiteral("venin") + QLatin1String(rest);
}

Page page(const char* title, std::vector<ValueButton> buttons, int calcbox, Triggers triggers = kNoTriggers,
          int tools = kCalculationTools) {
    return {.title = title,
            .tools = tools,
            .triggers = triggers,
            .buttons = std::move(buttons),
            .xOffset = kXOffset,
            .calcboxHeight = calcbox};
}

// Pages 0 and 1 show Trigger(0); their drawings caption it by the arrangement a click switches to.
const std::vector<Page>& pageTable() {
    static const std::vector<Page> table = [] {
        const ValueButton v1{"V1", "Positive Voltage.", &C::SourceVoltage, VoltageText};
        const ValueButton v2{"V2", "Positive Voltage.", &C::SecondSourceVoltage, VoltageText};
        const ValueButton r1{"R1", "Resistance.", &C::Resistor1, ResistanceText};
        const ValueButton r2{"R2", "Resistance.", &C::Resistor2, ResistanceText};
        const ValueButton r3{"R3", "Resistance.", &C::Resistor3, ResistanceText};
        const ValueButton rs{"Rs", "Resistance.", &C::SeriesResistance, ResistanceText};
        const ValueButton rload{"Rload", "Resistance.", &C::LoadResistance, ResistanceText};
        const ValueButton vs{"Vs", "Positive Voltage.", &C::SourceVoltage, VoltageText};
        const ValueButton vin{"Vin", "Positive Voltage.", &C::SourceVoltage, VoltageText};
        const Triggers shown{kShown};
        return std::vector<Page>{
            page("Superposition Theorem 1.", {v1, v2, r1, r2, r3}, 267, shown),
            page("Superposition Theorem 2.",
                 {v1,
                  v2,
                  r1,
                  {"Ra", "Resistance.", &C::InternalResistanceA, ResistanceText},
                  {"Rb", "Resistance.", &C::InternalResistanceB, ResistanceText}},
                 167, shown),
            page("Constant Voltage Source.", {vs, rs, rload}, 234),
            page("Constant Current Generator.",
                 {{"Is", "Current.", &C::SourceCurrent, CurrentText},
                  {"Rp", "Resistance.", &C::ParallelResistance, ResistanceText},
                  rload},
                 167),
            page("Th{233}venin's Theorem 1.", {vin, r1, r2, {"Iload", "Current.", &C::LoadCurrent, CurrentText}}, 167),
            page("Th{233}venin's Theorem 2.", {{"V", "Positive Voltage.", &C::SourceVoltage, VoltageText}, rs, r1, r2},
                 148),
            page("Norton's Theorem.", {vin, r1, r2, r3, rload}, 267),
            page("Maximum Power Transfer.", {vs, rs, rload}, 167, kNoTriggers, kCalculationTools | Graph),
        };
    }();
    return table;
}

// Pages 0 to 3 and 7 store every entry as its magnitude; pages 4 to 6 keep the sign.
const std::vector<EntryCheck>& checks() {
    static const std::vector<EntryCheck> table = [] {
        std::vector<EntryCheck> out;
        for (int p : {0, 1, 2, 3, 7}) {
            const auto& buttons = pageTable()[size_t(p)].buttons;
            for (size_t i = 0; i < buttons.size(); ++i)
                out.push_back({p, int(i), static_cast<double C::*>(buttons[i].value), true});
        }
        return out;
    }();
    return table;
}

const TheoryNotes kNotes[] = {
    {"Where a circuit holds several sources, the current at any point is the sum of the currents that each source "
     "drives there. Each supply behaves as a short circuit towards the other, so R3 carries current from both "
     "batteries.",
     "The superposition theorem treats the circuit as fed by one source at a time: first V1 with V2 shorted, then V2 "
     "with V1 shorted. The two results are added to give the p.d. across R3.",
     "Shorting a battery puts the resistor on that side in parallel with R3, a combination smaller than either. The "
     "junction voltages Va and Vb are found as potential dividers and added.",
     "The currents in the circuit then follow from Ohm's law."},
    {"Here superposition finds the p.d. across a 5 ohm conductor fed by two generators with internal resistances. "
     "It is calculated twice, each time with the opposite generator shorted.",
     "A shorted generator's internal resistance stays in the circuit.",
     "With the voltages opposing, each generator alone drives a current through the cable in its own direction; "
     "the real current is their difference and flows one way, set by the difference of the potentials at its ends.",
     "Reversing V2 makes the voltages aid each other and the two results are added. Making R1 very large (15M ohms) "
     "leaves a simple series circuit that Ohm's law checks."},
    {"A constant voltage source is an ideal generator of zero impedance in series with a very small resistance Rs. "
     "It holds its output whatever current is drawn; lead-acid and nickel-cadmium batteries and the mains come "
     "close to it.",
     "Keeping Rs small against Rload keeps the output constant.",
     "A short circuit across the load puts the whole voltage across Rs.",
     "The generator should supply enough current for the load voltage to be close to the generator voltage: the "
     "larger the ratio of the load voltage to the voltage across Rs, the more stable the load voltage."},
    {"An ideal constant current generator delivers a fixed current at whatever voltage that needs.",
     "The circuit is a current divider: the current splits between Rp and Rload in inverse proportion to their "
     "resistances. With the load removed all the current flows in Rp, and a rising load current reduces the current "
     "in Rp. Only an Rp large against Rload keeps the load current near Is: with a small Rp most of Is stays in it.",
     "The open-circuit voltage across Rp is that of an equivalent voltage source whose series resistance equals Rp.",
     nullptr},
    {"Th{233}venin's theorem reduces a network to a source voltage in series with one resistance, as a battery or "
     "generator is seen as a source with a few ohms of internal resistance.",
     "The example matches the voltage divider topics, which use Ohm's law.",
     "To find the loaded output voltage, take the unloaded divider output as the source voltage, and R1 in parallel "
     "with R2 (the input shorted) as the series resistance.",
     "The load current through that resistance drops V = I {215} R, which subtracted from the source voltage gives the "
     "voltage across the load."},
    {"Again the circuit is reduced to a source voltage and a series resistance, this time regardless of the load: "
     "the Th{233}venin voltage and resistance do not change with the load, and a change of load shows only as the "
     "p.d. across RTH.",
     "The advantage is that the source is found once, where Ohm's law needs a new set of calculations for every "
     "load.",
     "The procedure: VTH is the voltage at the junction of Rs and R1 without the load; then, with the generator "
     "shorted and Rs left in the circuit, RTH is Rs in parallel with R1, plus R2.",
     "Ohm's law then gives the load current, resistance or power."},
    {"Norton's theorem replaces a network by one source with a parallel resistance: a constant current generator "
     "whose current does not change with the load.",
     "This page combines the Th{233}venin and Norton theorems. The Norton current In is found by shorting the output "
     "terminals cd, which puts R3 in parallel with R2.",
     "The load voltage then depends on Rload while the current supplied stays constant, Rn taking up the "
     "variations.",
     "Rn and Rload form a current divider: with the load open all the current flows in Rn, with the load shorted all "
     "of it bypasses Rn, and the current in Rn is In less the load current. In never changes when Rload does."},
    {"The greatest power reaches the load when RL equals the internal resistance Rs of the source. The graph of the "
     "load power against RL, from the formula I{178} {215} RLoad, shows it.",
     "Maximum power transfer is inefficient, because half of the power is lost in Rs inside the supply.",
     "Matching is essential where source impedances are high, as in communications: for example matching an antenna "
     "to the output impedance of a transmitter.",
     "It gives the strongest signal and avoids reflections that could destroy the output stage."},
};

// Values printed after a fraction or text start 10 units on, kept within the picture as a worked line is (long
// results are written smaller or go on to the line below rather than run past the box's edge).
void then(int y, const QString& s, int colour) {
    workedLine(after(10), y, s, colour);
}

QString eq(double v, QString (*unit)(double)) {
    return QStringLiteral(" = ") + N(v) + QStringLiteral(" = ") + unit(v);
}

// A worked text's value, its brackets round a negative number taken off.
double shownValue(QString text) {
    return text.remove(QLatin1Char('(')).remove(QLatin1Char(')')).toDouble();
}

// Whether a value worked from a line's shown figures reads as its shown result: the same number (0.300 is the 0.30
// shown) and, where the line also shows the result in its unit form (unitText), the same text in that form.
bool readsAs(double worked, double result, QString (*unitText)(double) = nullptr) {
    return valueReadsN(worked, N(result)) && (!unitText || unitText(worked) == unitText(result));
}

// A factor's text in exponent form with the given significant figures, a negative one bracketed.
QString exponentText(double value, int figures) {
    const QString more = QString::number(std::fabs(value), 'E', figures - 1);
    return value < 0 ? QStringLiteral("(-") + more + QLatin1Char(')') : more;
}

// The factors of a worked line with the kit's further decimals, as few as make the line worked from them (op) read
// as its shown result (and, with unitText, as its unit form); a factor written in exponent form takes further
// significant figures instead (1.666667E-09, where 1.66667E-09 gives another result). A typed entry is among the
// factors, so that one typed with three decimals (12.345) is shown as typed where its two-decimal text would give
// another result. Where nothing can, the factors keep their own texts rather than carry digits that do not help.
template <size_t Count, typename Op>
std::array<QString, Count> workedTexts(const std::array<double, Count>& factors, Op op, double result,
                                       QString (*unitText)(double) = nullptr) {
    const auto gives = [&](const std::array<QString, Count>& texts) {
        std::array<double, Count> shown{};
        for (size_t k = 0; k < Count; ++k) shown[k] = shownValue(texts[k]);
        return readsAs(double(op(shown)), result, unitText);
    };
    const auto worked = kit::workedFactorsUntil<Count>(
        factors, op, [&](double value) { return readsAs(value, result, unitText); }, kMostFurtherDecimals);
    if (gives(worked.texts)) return worked.texts;
    for (int figures = 7; figures <= 12; ++figures) {
        std::array<QString, Count> more = worked.texts;
        bool exponent = false;
        for (size_t k = 0; k < Count; ++k)
            if (more[k].contains(QLatin1Char('E'))) {
                more[k] = exponentText(factors[k], figures);
                exponent = true;
            }
        if (!exponent) break;
        if (gives(more)) return more;
    }
    std::array<QString, Count> own;
    for (size_t k = 0; k < Count; ++k) own[k] = N(factors[k]);
    return own;
}

// A worked value with the decimals its line needs, the line's other figures as shown: its worked-line text first,
// then further decimals until the line worked from it as shown (work) reads as the result shown, and, where the
// line also shows the result in its unit form (unitText), as that form shown (0.074963 / 0.25 = 0.300 = 299.85mA).
template <typename Work>
QString digitsFor(double value, double result, Work work, QString (*unitText)(double) = nullptr) {
    return workedTexts<1>(
        {value}, [&](const std::array<double, 1>& f) { return work(f[0]); }, result, unitText)[0];
}

// The two parts of a sum or difference with the decimals that make the line read as its shown result, and, where
// the line also shows it in its unit form, as that form: 12.502 + 15.993 = 28.50, where 12.50 + 15.99 would not.
std::pair<QString, QString> termsFor(double a, double b, bool add, double result,
                                     QString (*unitText)(double) = nullptr) {
    const auto terms = workedTexts<2>(
        {a, b}, [&](const std::array<double, 2>& f) { return add ? f[0] + f[1] : f[0] - f[1]; }, result, unitText);
    return {terms[0], terms[1]};
}

QString by(const QString& a, const QString& b) {
    return a + QStringLiteral(" ") + times() + QStringLiteral(" ") + b;
}

QString plus(const QString& a, const QString& b) {
    return a + QStringLiteral(" + ") + b;
}

}  // namespace

CircuitTheorems::CircuitTheorems()
    : SignalWindow({.name = "CircuitTheorems",
                    .topicNumber = kTopicNumber,
                    .heading = "CIRCUIT THEOREMS",
                    .triggers = 3,
                    .inputs = 5}) {}

std::span<const Page> CircuitTheorems::pages() const {
    return pageTable();
}

std::span<const EntryCheck> CircuitTheorems::entryChecks() const {
    return checks();
}

std::span<const TheoryNotes> CircuitTheorems::theoryNotes() const {
    return kNotes;
}

void CircuitTheorems::TheoryButton() {
    const int p = page();
    std::array<QString, 4> paragraphs;
    if (p >= 0 && p < int(std::size(kNotes)))
        for (size_t i = 0; i < paragraphs.size(); ++i)
            if (const char* note = kNotes[p][i]) paragraphs[i] = joined(note);
    showTheory(paragraphs);
}

void CircuitTheorems::presetDefaults(int) {
    SourceVoltage = 25;
    SecondSourceVoltage = 32;
    Resistor1 = 5000;
    Resistor2 = 2000;
    Resistor3 = 3000;
    InternalResistanceA = 2;
    InternalResistanceB = 3;
    SeriesResistance = 4.2;
    SourceCurrent = 0.3;
    ParallelResistance = 0.25;
    LoadCurrent = 0.0025;
    LoadResistance = 500;
}

void CircuitTheorems::setUpPage(int) {
    // An open graph window closes whenever the window is set up; the page's toolbar brings its button back.
    const bool graph = shell::ToolbarGraph;
    shell::ToolbarGraph = false;
    shell::closeWindow(QStringLiteral("Plotform"));
    shell::ToolbarGraph = graph;
}

void CircuitTheorems::Trigger_Click(int) {
    shell::CurrentForm = this;
    if (page() == 0 || page() == 1) AlternateCircuit = !AlternateCircuit;
    results();
}

void CircuitTheorems::Picture1_Click() {
    SignalWindow::Picture1_Click();
    shell::hideWindow(QStringLiteral("Plotform"));
}

void CircuitTheorems::drawPage(int page) {
    switch (page) {
        case 0:
            DrawSuperpositionTheorem1();
            break;
        case 1:
            DrawSuperpositionTheorem2();
            break;
        case 2:
            DrawConstantVoltageSource();
            break;
        case 3:
            DrawConstantCurrentGenerator();
            break;
        case 4:
            DrawTheveninTheorem1();
            break;
        case 5:
            DrawTheveninTheorem2();
            break;
        case 6:
            DrawNortonTheorem();
            break;
        case 7:
            DrawMaximumPowerTransfer();
            break;
        default:
            captionPage();
            break;
    }
}

void CircuitTheorems::DrawSuperpositionTheorem1() {
    captionPage();
    const double V1 = SourceVoltage, V2 = SecondSourceVoltage, R1 = Resistor1, R2 = Resistor2, R3 = Resistor3;
    const SuperpositionNetwork n = superposition(V1, V2, R1, R2, R3);
    const QString x = times();
    if (QPushButton* b = trigger(0))
        b->setText(AlternateCircuit ? QStringLiteral("Short V2") : QStringLiteral("Short V1"));

    text(320, 10, QStringLiteral("|| means in parallel."), 0);
    text(320, 22, QStringLiteral("AC and DC supplies are interchangeable."), 0);
    battery(50, 85, 1, true);
    battery(225, 85, 1, true);
    resistorH(55, 40, QStringLiteral("1"), 9, R1);
    resistorH(150, 40, QStringLiteral("2"), 12, R2);
    resistorV(138, 65, QStringLiteral("3"), 2, R3);
    commands(50, 90, QStringLiteral("c0 u50 r10 br60 r18 nd30 r22 br55 r10 d50 bd9 d50 l87 nu35 l88 u52"));
    smallDot(138, 40, 0);
    smallDot(138, 149, 0);
    line(0, 125, 50, 0, 85, 5);
    arrowDown(125, 135, 5, 6);
    // V1's reading stands left of its cell, clear of R3's current arrow whatever its length (12.50V reached it).
    rightText(32, 110, QStringLiteral("V1 = ") + VoltageText(V1), 3);
    text(235, 110, QStringLiteral("V2 = ") + VoltageText(V2), 6);

    if (!AlternateCircuit) {
        battery(230, 240, 1, true);
        resistorH(235, 190, QStringLiteral("1"), 9, R1);
        resistorV(318, 215, QStringLiteral("3"), 2, R3);
        resistorV(400, 215, QStringLiteral("2"), 12, R2);
        commands(230, 240, QStringLiteral("c0 u50 r10 br60 r18 nd30 r82 d35 bd40 d35 l82 nu35 l88 u50"));
        // Between the cell and R3's lead: a long reading (123.45V) takes a smaller size.
        const QString v1Label = QStringLiteral("V1 = ") + VoltageText(V1);
        text(240, 265, v1Label, 3, sizeWithin(v1Label, 8, false, 318 - 4 - 240));
        smallDot(318, 190, 0);
        smallDot(318, 300, 0);
        text(220, 304, QStringLiteral("Equivalent circuit with V2 shorted."), 0);
        verticalDimension(482, 300, 47, 1, false, QStringLiteral("Vb = ") + VoltageText(n.Vb), false, true);
        line(0, 406, 190, 72, 0, 0);
        line(0, 406, 300, 72, 0, 0);
        fraction(300, 80, QStringLiteral("R2 || R3"), true, by(QStringLiteral("R2"), QStringLiteral("R3")),
                 QStringLiteral("R2 + R3"), 0);
        then(80, QStringLiteral(" = ") + ResistanceText(n.P23), 0);
        fraction(300, 120, QStringLiteral("Vb = V1 ") + x, false, QStringLiteral("R2 || R3"),
                 QStringLiteral("R1 + (R2 || R3)"), 1);
        then(120, QStringLiteral(" = ") + VoltageText(n.Vb), 1);
    } else {
        battery(505, 240, 1, true);
        resistorV(330, 215, QStringLiteral("1"), 9, R1);
        resistorV(418, 215, QStringLiteral("3"), 2, R3);
        resistorH(430, 190, QStringLiteral("2"), 12, R2);
        commands(330, 220, QStringLiteral("c0 u30 r88 nd30 r22 br55 r10 d51 bd9 br1 d50 l88 nu35 l88 u32"));
        // Right of the cell, outside the circuit: between R3 and the cell a long reading (12.50V) reached its wire.
        text(522, 265, QStringLiteral("V2 = ") + VoltageText(V2), 6);
        smallDot(418, 190, 0);
        smallDot(418, 300, 0);
        text(330, 304, QStringLiteral("Equivalent circuit with V1 shorted."), 0);
        verticalDimension(230, 300, 47, 4, false, QStringLiteral("Va = ") + VoltageText(n.Va), false, true);
        line(0, 233, 190, 92, 0, 0);
        line(0, 233, 300, 92, 0, 0);
        fraction(300, 80, QStringLiteral("R1 || R3"), true, by(QStringLiteral("R1"), QStringLiteral("R3")),
                 QStringLiteral("R1 + R3"), 0);
        then(80, QStringLiteral(" = ") + ResistanceText(n.P13), 0);
        fraction(300, 120, QStringLiteral("Va = V2 ") + x, false, QStringLiteral("R1 || R3"),
                 QStringLiteral("R2 + (R1 || R3)"), 4);
        then(120, QStringLiteral(" = ") + VoltageText(n.Va), 4);
    }

    text(-30, 190, QStringLiteral("Voltage across R3"), 2, 8, false, 1);
    text(-30, 210, QStringLiteral("= Va + Vb = ") + VoltageText(n.V3), 2);
    text(-30, 240, QStringLiteral("Current through R3"), 5, 8, false, 1);
    fraction(-30, 270, QString(), true, QStringLiteral("Va + Vb"), QStringLiteral("R3"), 5);
    then(270, QStringLiteral(" = ") + CurrentText(n.I3), 5);

    beginCalculation(*this);
    const int c = kCalculationColour;
    text(10, 15, QStringLiteral("With V2 shorted."), c);
    // The entries and the worked values carry the digits the lines they are used in need (32 x 7.28 / 2007.28 is
    // 116.06mV, the 7.2837 ohms of R1 || R3 give the 116.09mV across it; a typed 12.345 shown as 12.35 would give
    // another parallel pair).
    const auto parallel = [](const std::array<double, 2>& f) { return f[0] * f[1] / (f[0] + f[1]); };
    const auto divided = [](const std::array<double, 3>& f) { return f[0] * f[1] / (f[2] + f[1]); };
    const auto p23 = workedTexts<2>({R2, R3}, parallel, n.P23, ResistanceText);
    fraction(10, 45, QStringLiteral("R2 || R3"), true, by(p23[0], p23[1]), plus(p23[0], p23[1]), c);
    then(45, eq(n.P23, ResistanceText), c);
    const auto vb = workedTexts<3>({V1, n.P23, R1}, divided, n.Vb, VoltageText);
    fraction(10, 80, QStringLiteral("Vb = ") + vb[0] + QStringLiteral(" ") + x, false, vb[1], plus(vb[2], vb[1]), c);
    then(80, eq(n.Vb, VoltageText), c);
    text(10, 115, QStringLiteral("With V1 shorted."), c);
    const auto p13 = workedTexts<2>({R1, R3}, parallel, n.P13, ResistanceText);
    fraction(10, 145, QStringLiteral("R1 || R3"), true, by(p13[0], p13[1]), plus(p13[0], p13[1]), c);
    then(145, eq(n.P13, ResistanceText), c);
    const auto va = workedTexts<3>({V2, n.P13, R2}, divided, n.Va, VoltageText);
    fraction(10, 180, QStringLiteral("Va = ") + va[0] + QStringLiteral(" ") + x, false, va[1], plus(va[2], va[1]), c);
    then(180, eq(n.Va, VoltageText), c);
    // The two parts carry the digits the shown sum needs (15.48 + 1.41 is 16.89, the 16.90V across R3).
    const auto [vaPart, vbPart] = termsFor(n.Va, n.Vb, true, n.V3, VoltageText);
    workedLine(
        10, 210,
        QStringLiteral("Voltage across R3 = ") + vaPart + QStringLiteral(" +  ") + vbPart + eq(n.V3, VoltageText), c);
    const auto i3 = R3 != 0
                        ? workedTexts<2>(
                              {n.V3, R3}, [](const std::array<double, 2>& f) { return f[0] / f[1]; }, n.I3, CurrentText)
                        : std::array<QString, 2>{N(n.V3), N(R3)};
    fraction(10, 240, QStringLiteral("Current through R3"), true, i3[0], i3[1], c);
    then(240, eq(n.I3, CurrentText), c);
}

void CircuitTheorems::DrawSuperpositionTheorem2() {
    captionPage();
    const double V1 = SourceVoltage, V2 = SecondSourceVoltage, R1 = Resistor1, Ra = InternalResistanceA,
                Rb = InternalResistanceB;
    const bool aiding = AlternateCircuit;
    const ConductorVoltages v = conductorVoltages(V1, V2, R1, Ra, Rb, aiding);
    const QString x = times();
    if (QPushButton* b = trigger(0))
        b->setText(aiding ? QStringLiteral("Voltage Opposing") : QStringLiteral("Voltage Aiding"));

    // The full network: two generators with their internal resistances in dotted boxes, joined by the conductor.
    commands(50, 65, QStringLiteral("c0 u25 r30 br60 r240 nd25 r50 br60 r30 d26 bd30 d25 l140 nu25 l330 u26"));
    circle(50, 80, 18, 0);
    sineCycle(35, 80, 8, 3);
    circle(520, 80, 18, 0);
    sineCycle(505, 80, 8, 3);
    text(30, 55, QStringLiteral("+"), 0, 8, true);
    text(30, 90, QStringLiteral("-"), 0, 8, true);
    resistorH(75, 40, QStringLiteral("a"), 9, Ra);
    resistorH(425, 40, QStringLiteral("b"), 12, Rb);
    resistorV(380, 53, QStringLiteral("1"), 2, R1);
    box(2, 20, 10, 135, 140, 8, drawing::kBox);
    box(2, 415, 10, 135, 140, 8, drawing::kBox);
    line(12, 210, 40, 20, 0, 4);
    line(12, 320, 40, 40, 0, 4);
    box(230, 32, 100, 16, 7, true);
    circle(-3, 230, 40, 10, 14);
    circle(-2, 330, 40, 10, 7);
    text(255, 20, QStringLiteral("R = 5ohms"), 4);
    dot(206, 40, 4);
    dot(360, 40, 4);
    for (auto [dx, dy] : {std::pair{155, 40}, {155, 121}, {415, 40}, {415, 121}}) dot(dx, dy, 0);
    smallDot(380, 40, 0);
    smallDot(380, 121, 0);
    const char* upper = aiding ? "-" : "+";
    const char* lower = aiding ? "+" : "-";
    for (int y : {55, 195}) text(533, y, QLatin1String(upper), 0, 8, true);
    for (int y : {90, 230}) text(533, y, QLatin1String(lower), 0, 8, true);
    text(58, 100, QStringLiteral("V1 = ") + VoltageText(V1), 3);
    rightText(515, 100, QStringLiteral("V2 = ") + VoltageText(V2), 6);  // ends clear of its source's wire
    line(0, 206, 50, 0, 30, 8);
    line(0, 360, 50, 0, 30, 8);
    horizontalDimension(206, 80, 75, 4, VoltageText(v.VR), true, true);
    const QString sign = aiding ? QStringLiteral(" + ") : QStringLiteral(" - ");
    const auto [vr1, vr2] = termsFor(v.VR1, v.VR2, aiding, v.VR, VoltageText);
    // Centred between the generators' boxes (155 to 415), so that the digits a close sum needs stay clear of them;
    // a sum too long for that gap (two nearly equal parts with nine decimals each) stands under the boxes instead,
    // above the equivalent circuits' labels.
    const QString sum = QStringLiteral("VR = ") + vr1 + sign + vr2 + QStringLiteral(" = ") + VoltageText(v.VR);
    const double sumWidth = printedWidth(sum);
    if (sumWidth <= 415 - 158 - 3)
        text(int(std::max(158.0, 285 - sumWidth / 2)), 130, sum, 4);
    else
        text(int(285 - sumWidth / 2), 151, sum, 4);

    // V2 shorted: R1 and Rb in parallel after Ra and the conductor.
    commands(50, 205, QStringLiteral("c0 u25 r30 br60 r20 br61 d24 nl72 bd56 l170 u26"));
    resistorH(75, 180, QStringLiteral("a"), 9, Ra);
    resistorH(150, 180, QString(), 4, kConductorOhms);
    resistorV(150, 205, QStringLiteral("1"), 2, R1);
    resistorV(220, 205, QStringLiteral("b"), 12, Rb);
    circle(50, 220, 18, 0);
    sineCycle(35, 220, 8, 3);
    text(30, 195, QStringLiteral("+"), 0, 8, true);
    text(30, 230, QStringLiteral("-"), 0, 8, true);
    text(58, 245, QStringLiteral("V1 = ") + VoltageText(V1), 3);
    smallDot(220, 204, 0);
    smallDot(150, 260, 0);
    text(40, 265, QStringLiteral("Equivalent circuit with V2 shorted."), 0);

    // V1 shorted: Ra in series with the conductor, both across R1.
    commands(520, 205, QStringLiteral("c0 u25 l37 bl50 l13 nd25 l15 bl65 d26 bd54 r180 u26"));
    resistorH(425, 180, QStringLiteral("b"), 12, Rb);
    resistorH(340, 180, QString(), 4, kConductorOhms);
    resistorV(420, 205, QStringLiteral("1"), 2, R1);
    resistorV(340, 205, QStringLiteral("a"), 9, Ra);
    circle(520, 220, 18, 0);
    sineCycle(505, 220, 8, 3);
    rightText(515, 245, QStringLiteral("V2 = ") + VoltageText(V2), 6);  // ends clear of its source's wire
    smallDot(420, 180, 0);
    smallDot(420, 260, 0);
    text(340, 265, QStringLiteral("Equivalent circuit with V1 shorted."), 0);

    fraction(10, 290, QStringLiteral("VR = V1 ") + x, false, QStringLiteral("R"), QStringLiteral("Ra + R + (R1 || Rb)"),
             4);
    then(290, QStringLiteral(" = ") + VoltageText(v.VR1), 4);
    // The second formula follows the first's result with a gap, however wide that result is.
    fraction(std::max(270, after(15)), 290, QStringLiteral("VR = V2 ") + x, false, QStringLiteral("R"),
             QStringLiteral("Ra + R"), 4);
    fraction(after(5), 290, x, false, QStringLiteral("R1 || (R + Ra)"), QStringLiteral("R1 || (R + Ra) + Rb"), 4);
    then(290, QStringLiteral(" = ") + VoltageText(v.VR2), 4);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The entries as typed where their two-decimal texts would give another result (1.23 for a typed 1.2345), and
    // the parallel pairs with the digits the shown voltages need (0.37 x 5 / (2 + 5 + 3) is 185mV, R1 || Rb of
    // 2.9982 ohms gives the 185.03mV across the conductor).
    const double R = kConductorOhms;
    const auto vr1Line = workedTexts<3>(
        {V1, Ra, v.P1b}, [&](const std::array<double, 3>& f) { return R / (f[1] + R + f[2]) * f[0]; }, v.VR1,
        VoltageText);
    const auto vr2Line = workedTexts<4>(
        {V2, Ra, v.P, Rb}, [&](const std::array<double, 4>& f) { return R / (f[1] + R) * f[0] * f[2] / (f[2] + f[3]); },
        v.VR2, VoltageText);
    text(10, 15, QStringLiteral("With V2 shorted."), c);
    fraction(10, 40, QStringLiteral("VR = ") + vr1Line[0] + QStringLiteral(" ") + x, false, QStringLiteral("5"),
             vr1Line[1] + QStringLiteral(" + 5 + ") + vr1Line[2], c);
    then(40, eq(v.VR1, VoltageText), c);
    text(10, 70, QStringLiteral("With V1 shorted."), c);
    fraction(10, 100, QStringLiteral("VR = ") + vr2Line[0] + QStringLiteral(" ") + x, false, QStringLiteral("5"),
             vr2Line[1] + QStringLiteral(" +  5"), c);
    fraction(after(5), 100, x, false, vr2Line[2], plus(vr2Line[2], vr2Line[3]), c);
    then(100, eq(v.VR2, VoltageText), c);
    text(10, 135, QStringLiteral("VR = ") + vr1 + sign + vr2 + eq(v.VR, VoltageText), c);
}

void CircuitTheorems::DrawConstantVoltageSource() {
    captionPage();
    const double Vs = SourceVoltage, Rs = SeriesResistance, Rload = LoadResistance;
    box(100, 10, 140, 180, 10, true);
    box(100, 10, 140, 180, 0, false);
    commands(150, 120, QStringLiteral("c0 u20 bu50 u25 r200 d50 bd50 d50 l200 u25"));
    resistorV(150, 50, QStringLiteral("s"), 12, Rs);
    circle(150, 136, 18, 0);
    sineCycle(135, 136, 8, 4);
    resistorV(350, 70, QStringLiteral("load"), 9, Rload);
    dot(240, 25, 2);
    dot(240, 175, 2);
    const VoltageSource s = voltageSource(Vs, Rs, Rload);
    line(0, 355, 65, 80, 0, 8);
    line(0, 355, 130, 80, 0, 8);
    verticalDimension(440, 130, 25, 12, false, VoltageText(s.Vload), false, true);
    verticalDimension(180, 160, 20, 4, false, QStringLiteral("Vs = ") + VoltageText(Vs), false, true);
    horizontalDimension(255, 15, 60, 1, CurrentText(s.Iload), false, true);

    const QString x = times();
    fraction(220, 220, QStringLiteral("Short circuit current Is"), true, QStringLiteral("Vs"), QStringLiteral("Rs"), 5);
    then(220, QStringLiteral(" = ") + CurrentText(s.Is), 5);
    fraction(220, 250, QStringLiteral("Iload = Is ") + x, false, QStringLiteral("Rs"), QStringLiteral("Rs + Rload"), 1);
    then(250, QStringLiteral(" = ") + CurrentText(s.Idiv), 1);
    fraction(after(10), 250, QStringLiteral("or"), false, QStringLiteral("Vs"), QStringLiteral("Rs + Rload"), 1);
    then(250, QStringLiteral(" = ") + CurrentText(s.Iq), 1);
    text(220, 275, QStringLiteral("Vload = Rload ") + x + QStringLiteral(" Iload = ") + VoltageText(s.Vload), 12);
    text(220, 295, QStringLiteral("Voltage appearing across Rs = Vs - Vload = ") + VoltageText(s.Vrs), 9);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The entries and the worked currents and voltage carry the digits the lines they are used in need to give
    // their results as shown (5.95 x 4.20 / 504.20 is 49.56mA, the load current 49.58mA; a typed 12.345 shown as
    // 12.35 would give another short-circuit current).
    const auto is = workedTexts<2>(
        {Vs, Rs}, [](const std::array<double, 2>& f) { return f[0] / f[1]; }, s.Is, CurrentText);
    fraction(10, 25, QStringLiteral("Short circuit current Is"), true, is[0], is[1], c);
    then(25, eq(s.Is, CurrentText), c);
    const auto divided = [](const std::array<double, 3>& f) { return f[0] * f[1] / (f[1] + f[2]); };
    const auto idiv = Rs + Rload != 0 ? workedTexts<3>({s.Is, Rs, Rload}, divided, s.Idiv, CurrentText)
                                      : std::array<QString, 3>{N(s.Is), N(Rs), N(Rload)};
    fraction(10, 55, QStringLiteral("Iload = ") + idiv[0] + QStringLiteral(" ") + x, false, idiv[1],
             plus(idiv[1], idiv[2]), c);
    then(55, eq(s.Idiv, CurrentText), c);
    text(10, 85, QStringLiteral("or"), c);
    const auto iq = workedTexts<3>(
        {Vs, Rs, Rload}, [](const std::array<double, 3>& f) { return f[0] / (f[1] + f[2]); }, s.Iq, CurrentText);
    fraction(10, 115, QStringLiteral("Iload"), true, iq[0], plus(iq[1], iq[2]), c);
    then(115, eq(s.Iq, CurrentText), c);
    const auto vload = workedTexts<2>(
        {Rload, s.Iq}, [](const std::array<double, 2>& f) { return f[0] * f[1]; }, s.Vload, VoltageText);
    text(10, 145, QStringLiteral("Vload = ") + by(vload[0], vload[1]) + QStringLiteral(" = ") + VoltageText(s.Vload),
         c);
    const auto vrs = termsFor(Vs, s.Vload, false, s.Vrs, VoltageText);
    workedLine(10, 175,
               QStringLiteral("Voltage appearing across Rs = ") + vrs.first + QStringLiteral(" - ") + vrs.second +
                   eq(s.Vrs, VoltageText),
               c);
}

void CircuitTheorems::DrawConstantCurrentGenerator() {
    captionPage();
    const double Is = SourceCurrent, Rp = ParallelResistance, Rload = LoadResistance;
    box(90, 10, 255, 140, 11, true);
    box(90, 10, 255, 140, 0, false);
    commands(200, 57, QStringLiteral("c0 u25 r60 nd25 r120 bd90 l120 nu25 l60 u25"));
    circle(200, 70, 15, 0);
    circle(200, 85, 15, 0);
    resistorV(260, 50, QStringLiteral("p"), 2, Rp);
    commands(380, 32, QStringLiteral("c0 r100 d20 bd50 d20 l100"));
    resistorV(480, 50, QStringLiteral("load"), 12, Rload);
    verticalDimension(110, 120, 33, 1, false, QStringLiteral("Is = ") + CurrentText(Is), false, true);
    dot(345, 32, 13);
    dot(345, 122, 13);
    const CurrentGenerator g = currentGenerator(Is, Rp, Rload);
    verticalDimension(360, 121, 36, 4, false, QStringLiteral("V = ") + VoltageText(g.V), false, true);
    smallDot(260, 32, 0);
    smallDot(260, 122, 0);

    const QString x = times();
    fraction(20, 220, QStringLiteral("V = Is ") + x, false, QStringLiteral("Rp ") + x + QStringLiteral(" Rload"),
             QStringLiteral("Rp + Rload"), 4);
    then(220, QStringLiteral(" = ") + VoltageText(g.V), 4);
    divideInto(LoadCurrent, g.V, Rload);
    fraction(20, 250, QStringLiteral("Iload"), true, QStringLiteral("V"), QStringLiteral("Rload"), 12);
    then(250, QStringLiteral(" = ") + CurrentText(g.Iload), 12);
    fraction(20, 280, QStringLiteral("IRp"), true, QStringLiteral("V"), QStringLiteral("Rp"), 2);
    then(280, QStringLiteral(" = ") + CurrentText(g.IRp), 2);
    text(270, 220, QStringLiteral("Short circuit current = ") + CurrentText(Is), 3);
    text(270, 250, QStringLiteral("Total generator current Is = IRp + Iload = ") + CurrentText(g.Itotal), 6);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The entries and the voltage carry the digits the lines they are used in need (0.0750 / 500 is 0.00015, not
    // 0.000149925; 1.82 / 0.25 is 7.28, the 1.824 V across Rp give 7.30 A; a typed 12.345 shown as 12.35 would give
    // another voltage).
    const auto v = workedTexts<3>(
        {Is, Rp, Rload}, [](const std::array<double, 3>& f) { return f[0] * f[1] * f[2] / (f[1] + f[2]); }, g.V,
        VoltageText);
    fraction(10, 25, QStringLiteral("V = ") + v[0] + QStringLiteral(" ") + x, false, by(v[1], v[2]), plus(v[1], v[2]),
             c);
    then(25, eq(g.V, VoltageText), c);
    const auto quotient = [](const std::array<double, 2>& f) { return f[0] / f[1]; };
    const auto iload = Rload != 0 ? workedTexts<2>({g.V, Rload}, quotient, g.Iload, CurrentText)
                                  : std::array<QString, 2>{N(g.V), N(Rload)};
    fraction(10, 65, QStringLiteral("Iload"), true, iload[0], iload[1], c);
    then(65, eq(g.Iload, CurrentText), c);
    const auto irp =
        Rp != 0 ? workedTexts<2>({g.V, Rp}, quotient, g.IRp, CurrentText) : std::array<QString, 2>{N(g.V), N(Rp)};
    fraction(10, 105, QStringLiteral("IRp"), true, irp[0], irp[1], c);
    then(105, eq(g.IRp, CurrentText), c);
    // The sum's Rp current carries the digits the shown total and its unit form need, beside the load current as its
    // own line shows it (0.300 + 0.000149925 would be 300.15mA, where the two currents make up Is, 300mA).
    // Where the load current's shown figures leave no Rp current that gives the total (1.04 + 0.190 is not the
    // 1.2345 A typed), both terms carry the digits the sum needs.
    const double iloadShown = shownValue(N(g.Iload));
    QString rpAmps = digitsFor(g.IRp, g.Itotal, [&](double i) { return i + iloadShown; }, CurrentText);
    QString loadAmps = N(g.Iload);
    if (!readsAs(shownValue(rpAmps) + iloadShown, g.Itotal, CurrentText))
        std::tie(rpAmps, loadAmps) = termsFor(g.IRp, g.Iload, true, g.Itotal, CurrentText);
    // The sum keeps only its symbol when the box has no room for its name too (a load current of 6.24688E-06).
    const QString working = QStringLiteral("Is = ") + plus(rpAmps, loadAmps) + eq(g.Itotal, CurrentText),
                  named = QStringLiteral("Total generator current ") + working;
    const double room = drawing::CurrentPicture ? double(drawing::CurrentPicture->pixelWidth()) : 1e9;
    text(10, 140, 10 + drawing::textWidth(named) > room - 4 ? working : named, c);
}

void CircuitTheorems::DrawTheveninTheorem1() {
    captionPage(joined(currentPage().title));
    const double Vin = SourceVoltage, R1 = Resistor1, R2 = Resistor2, Iload = LoadCurrent;
    const LoadedDivider d = loadedDivider(Vin, R1, R2, Iload);
    // The window's one check, told once for the change or page choice that made it, never again on a redraw. A load
    // voltage of 0 (the short-circuit current drawn) is no negative one.
    if (!(d.VTH >= 0) && firstDrawOfChange())
        forms::MsgBox(QStringLiteral("Your inputs have produced a negative load voltage."), forms::vbOKOnly,
                      QStringLiteral("Circuit results error."));
    if (d.Rload) LoadResistance = *d.Rload;
    // No load current is an open circuit: its resistance is infinite, and the load is drawn without a value.
    const double Rload = d.Rload ? LoadResistance : 0;
    const QString rloadTail = d.Rload       ? QStringLiteral(" = ") + ResistanceText(Rload)
                              : d.overloaded ? QStringLiteral(": none, Iload is above the short-circuit current ") +
                                                   CurrentText(d.shortCircuit)
                              : d.VTH != 0   ? QStringLiteral(" ") + infiniteResult()
                                             : QStringLiteral(" ") + notWorked();
    const QString x = times();
    // Where nothing divides, the voltages that were not worked are drawn without a value.
    const QString outputText = d.divided ? VoltageText(d.Vout) : QString(),
                  // No load can draw more than the short-circuit current: its voltage is not drawn as a result.
                  loadText = d.divided && !d.overloaded ? VoltageText(d.VTH) : QString();

    // The divider without load, and with its input shorted.
    commands(50, 10, QStringLiteral("R80 D20 bd100 D20 L80 "));
    resistorV(130, 30, QStringLiteral("1"), 2, R1);
    resistorV(130, 80, QStringLiteral("2"), 6, R2);
    commands(135, 85, QStringLiteral("c4 r60 bd65 l60"));
    verticalDimension(48, 150, 62, 5, false, VoltageText(Vin), false, true);
    verticalDimension(199, 150, 24, 4, false, outputText, false, true);
    text(50, 160, QStringLiteral("Voltage divider without load."), 0);
    commands(335, 20, QStringLiteral("c0 d25 l35 d10 bd56 d10 r35 nd25 r35 u11 bu55 u10 l35"));
    resistorV(300, 55, QStringLiteral("1"), 2, R1);
    resistorV(370, 55, QStringLiteral("2"), 6, R2);
    smallDot(335, 45, 0);
    smallDot(335, 121, 0);
    // With its input shorted the divider has no voltage across it: what its terminals show is the resistance RTH.
    line(0, 340, 20, 93, 0, 0);
    line(0, 340, 147, 93, 0, 0);
    circle(437, 20, 4, 0);
    circle(437, 147, 4, 0);
    if (d.divided) horizontalDimension(433, 84, 50, 12, ResistanceText(d.RTH), true, false);
    text(300, 152, QStringLiteral("Equivalent circuit with input shorted "), 0);
    subSupText(300, 164, QStringLiteral("Rsub(TH) ") + thevenin(" equivalent impedance."), 12);
    subSupText(300, 176, QStringLiteral("Vsub(TH) ") + thevenin(" equivalent voltage."), 3);

    // The Thévenin equivalent with its load.
    box(220, 225, 190, 90, 8, false);
    commands(430, 245, QStringLiteral("c0 l45 bl55 l30 d17 bd27 d17 r130"));
    circle(300, 275, 17, 0);
    sineCycle(285, 275, 6, 3);
    resistorH(320, 245, QStringLiteral("sub(TH)"), 12, d.RTH);
    circle(434, 245, 4, 0);
    circle(434, 305, 4, 0);
    dot(410, 245, 8);
    dot(410, 306, 8);
    verticalDimension(240, 300, 20, 4, false, outputText, false, true);
    commands(438, 245, QStringLiteral("c0 r72 d10 bd40 d10 l72"));
    horizontalDimension(420, 230, 60, 1, QStringLiteral("Iload = ") + CurrentText(Iload), false, true);
    verticalDimension(434, 300, 18, 3, false, loadText, false, true);
    resistorV(510, 248, QStringLiteral("load"), 9, Rload);
    text(155, 270, thevenin(""), 0);
    text(155, 282, QStringLiteral("equivalent"), 0);
    text(155, 294, QStringLiteral("circuit."), 0);

    // With R1 + R2 of zero nothing divides: the divider's two lines say so and the lines built on them are left out.
    const QString undivided = QStringLiteral(" ") + notWorked();
    fraction(-20, 200, QStringLiteral("Vout = Vin ") + x, false, QStringLiteral("R2"), QStringLiteral("R1 + R2"), 4);
    then(200, d.divided ? QStringLiteral(" = ") + VoltageText(d.Vout) : undivided, 4);
    fraction(300, 200, QStringLiteral("Rsub(TH)"), true, QStringLiteral("R1 ") + x + QStringLiteral(" R2"),
             QStringLiteral("R1 + R2"), 12);
    then(200, d.divided ? QStringLiteral(" = ") + ResistanceText(d.RTH) : undivided, 12);
    if (d.divided) {
        subSupText(-20, 230, QStringLiteral("Vload = Vout - (Iload ") + x, 3);
        // Past the short-circuit current the difference is no voltage any load could have: it is not a result.
        subSupText(afterOffsetPen(0), 230,
                   QStringLiteral(" Rsub(TH))") +
                       (d.overloaded ? QStringLiteral(": none") : QStringLiteral(" = ") + VoltageText(d.VTH)),
                   3);
        text(30, 255, QStringLiteral("Vload"), 9);
        fraction(-20, 265, QStringLiteral("Rload"), true, QString(), QStringLiteral("Iload"), 9);
        // The picture has room for the verdict only; the working gives the reason.
        then(265, d.overloaded ? QStringLiteral(": none") : rloadTail, 9);
    }

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The entries as typed where their two-decimal texts would give another result (12.35 for a typed 12.345).
    const auto vout =
        d.divided ? workedTexts<3>(
                        {Vin, R1, R2}, [](const std::array<double, 3>& f) { return f[0] * f[2] / (f[1] + f[2]); },
                        d.Vout, VoltageText)
                  : std::array<QString, 3>{N(Vin), N(R1), N(R2)};
    fraction(10, 25, QStringLiteral("Vout = ") + vout[0] + QStringLiteral(" ") + x, false, vout[2],
             plus(vout[1], vout[2]), c);
    then(25, d.divided ? eq(d.Vout, VoltageText) : undivided, c);
    const auto rth = d.divided
                         ? workedTexts<2>(
                               {R1, R2}, [](const std::array<double, 2>& f) { return f[0] * f[1] / (f[0] + f[1]); },
                               d.RTH, ResistanceText)
                         : std::array<QString, 2>{N(R1), N(R2)};
    fraction(10, 55, QStringLiteral("Rsub(TH)"), true, by(rth[0], rth[1]), plus(rth[0], rth[1]), c);
    then(55, d.divided ? eq(d.RTH, ResistanceText) : undivided, c);
    if (!d.divided) return;
    // The divider's voltage and resistance carry the digits the shown load voltage needs (25 - 0.0025 x 0.370 is
    // 24.999, the load voltage 24.99V from the 0.36996 ohms of R1 || R2).
    const std::array<double, 3> dropFactors{d.Vout, Iload, d.RTH};
    const auto drop =
        d.overloaded ? std::array<QString, 3>{N(d.Vout), N(Iload), N(d.RTH)}
                     : workedTexts<3>(
                           dropFactors, [](const std::array<double, 3>& f) { return f[0] - f[1] * f[2]; }, d.VTH,
                           VoltageText);
    workedLine(10, 85,
               QStringLiteral("Vload = ") + drop[0] + QStringLiteral("  - (") + by(drop[1], drop[2]) +
                   QStringLiteral(")") + (d.overloaded ? QStringLiteral(": none") : eq(d.VTH, VoltageText)),
               c);
    // The load voltage carries the digits the shown load resistance needs (3.57 / 0.0025 is 1428, not 1428.57).
    const auto rload =
        d.Rload && Iload != 0
            ? workedTexts<2>(
                  {d.VTH, Iload}, [](const std::array<double, 2>& f) { return f[0] / f[1]; }, Rload, ResistanceText)
            : std::array<QString, 2>{N(d.VTH), N(Iload)};
    fraction(10, 115, QStringLiteral("Rload"), true, rload[0], rload[1], c);
    // The reason the load has no values is told once, on the last line, written smaller where it is long.
    workedLine(after(10), 115, d.Rload ? eq(Rload, ResistanceText) : rloadTail, c);
}

void CircuitTheorems::DrawTheveninTheorem2() {
    captionPage(joined(currentPage().title));
    const double V = SourceVoltage, Rs = SeriesResistance, R1 = Resistor1, R2 = Resistor2;
    // R1 + Rs of zero (negative entries keep their sign here) gives no Thévenin voltage or resistance: what
    // depends on them is left out and the rest is drawn.
    const TheveninSource t = theveninSource(V, Rs, R1, R2);
    const QString x = times();

    commands(260, 35, QStringLiteral("c0 l45 bl55 l30 d16 bd29 d16 r190 nu10 r110 bu61 l20 bl55 l35 nd10 l70"));
    circle(130, 65, 18, 0);
    sineCycle(115, 65, 8, 4);
    resistorH(150, 35, QStringLiteral("s"), 12, Rs);
    box(70, 15, 190, 100, 8, false);
    text(120, 102, QStringLiteral("Generator."), 0);
    dot(260, 35, 8);
    dot(260, 96, 8);
    resistorV(320, 38, QStringLiteral("1"), 9, R1);
    resistorH(345, 35, QStringLiteral("2"), 12, R2);
    circle(434, 35, 4, 0);
    circle(434, 96, 4, 0);
    commands(438, 35, QStringLiteral("y2 c7 r72 d10 bd40 d10 l72"));
    resistorV(510, 38, QStringLiteral("load"), 9, 0);
    verticalDimension(90, 90, 20, 4, true, VoltageText(V), false, true);
    if (t.VTH) verticalDimension(434, 91, 18, 3, true, VoltageText(*t.VTH), false, true);
    subSupText(330, 100, thevenin("'s equivalent voltage Vsub(TH)"), 3);

    // The generator shorted, its internal resistance left in.
    commands(230, 138, QStringLiteral("c0 u3 r90 nd10 r30 br60 r20 bd61 l110 nu10 l90 u3"));
    resistorV(230, 138, QStringLiteral("int"), 12, Rs);
    resistorV(320, 138, QStringLiteral("1"), 9, R1);
    resistorH(345, 135, QStringLiteral("2"), 12, R2);
    circle(434, 135, 4, 0);
    circle(434, 196, 4, 0);
    if (t.RTH) horizontalDimension(430, 168, 50, 5, ResistanceText(*t.RTH), true, false);
    subSupText(230, 200, thevenin("'s equivalent resistance Rsub(TH)"), 5);

    // The equivalent generator with its load.
    commands(430, 235, QStringLiteral("c0 l120 bl55 l25 d16 bd29 d16 r200"));
    resistorH(245, 235, QStringLiteral("sub(TH)"), 5, t.RTH.value_or(0));
    circle(434, 235, 4, 0);
    circle(434, 296, 4, 0);
    line(0, 142, 235, 85, 0, 7);
    line(0, 142, 295, 85, 0, 7);
    if (t.VTH) verticalDimension(140, 295, 22, 3, true, VoltageText(*t.VTH), false, true);
    circle(230, 265, 18, 0);
    sineCycle(215, 265, 8, 3);
    commands(438, 235, QStringLiteral("c0 r72 d10 bd40 d10 l72"));
    resistorV(510, 238, QStringLiteral("load"), 9, 0);
    text(230, 300, QStringLiteral("Equivalent generator source."), 1);
    for (int y : {35, 96, 135, 196}) smallDot(320, y, 0);

    fraction(-10, 160, QStringLiteral("Vsub(TH) = V ") + x, false, QStringLiteral("R1"), QStringLiteral("Rs + R1"), 3);
    if (t.VTH) then(160, QStringLiteral(" = ") + VoltageText(*t.VTH), 3);
    fraction(-10, 200, QStringLiteral("Rsub(TH)"), true, QStringLiteral("Rs ") + x + QStringLiteral(" R1"),
             QStringLiteral("Rs + R1"), 5);
    if (t.RTH) then(200, QStringLiteral(" + R2 = ") + ResistanceText(*t.RTH), 5);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // R1 as the plain decimal form joins Rs in the sums, with its leading blank; the other figures as typed where
    // their two-decimal texts would give another result (12.35 for a typed 12.345).
    const double r1 = shownValue(values::PlainText(R1));
    const auto sum = [&](const QString& rs) { return rs + QStringLiteral(" + ") + values::PlainText(R1); };
    const auto vth = t.VTH ? workedTexts<3>(
                                 {V, Rs, R1}, [&](const std::array<double, 3>& f) { return f[0] * f[2] / (f[1] + r1); },
                                 *t.VTH, VoltageText)
                           : std::array<QString, 3>{N(V), N(Rs), N(R1)};
    fraction(10, 25, QStringLiteral("Vsub(TH) = ") + vth[0] + QStringLiteral(" ") + x, false, vth[2], sum(vth[1]), c);
    if (t.VTH) then(25, eq(*t.VTH, VoltageText), c);
    const auto rth =
        t.RTH ? workedTexts<3>(
                    {Rs, R1, R2}, [&](const std::array<double, 3>& f) { return f[0] * f[1] / (f[0] + r1) + f[2]; },
                    *t.RTH, ResistanceText)
              : std::array<QString, 3>{N(Rs), N(R1), N(R2)};
    fraction(10, 70, QStringLiteral("Rsub(TH)"), true, by(rth[0], rth[1]), sum(rth[0]), c);
    if (t.RTH) then(70, QStringLiteral(" + ") + rth[2] + eq(*t.RTH, ResistanceText), c);
}

void CircuitTheorems::DrawNortonTheorem() {
    captionPage();
    const double Vin = SourceVoltage, R1 = Resistor1, R2 = Resistor2, R3 = Resistor3, Rload = LoadResistance;
    const NortonNetwork n = norton(Vin, R1, R2, R3, Rload);
    if (n.Iload) LoadCurrent = *n.Iload;
    const double Iload = LoadCurrent;
    const QString x = times();

    resistorH(85, 40, QStringLiteral("1"), 5, R1);
    resistorH(325, 40, QStringLiteral("3"), 9, R3);
    resistorV(188, 55, QStringLiteral("2"), 2, R2);
    circle(50, 85, 18, 0);
    sineCycle(35, 85, 8, 4);
    commands(50, 70, QStringLiteral("c0 u30 r40 br51 r47 nd20 r145 br50 r35 bd90 l230 nu20 l137 u30"));
    smallDot(188, 40, 0);
    smallDot(188, 130, 0);
    text(86, 42, QStringLiteral("a"), 8);
    text(86, 118, QStringLiteral("b"), 8);
    text(400, 42, QStringLiteral("c"), 8);
    text(400, 118, QStringLiteral("d"), 8);
    commands(416, 40, QStringLiteral("y2 c8 r100 d90 l100"));
    text(525, 70, QStringLiteral("Short"), 8);
    text(525, 82, QStringLiteral("circuit."), 8);
    dot(416, 40, 13);
    dot(416, 130, 13);
    verticalDimension(80, 130, 37, 4, false, QStringLiteral("Vin = ") + VoltageText(Vin), false, true);
    // The values that could not be worked are drawn without a value.
    horizontalDimension(53, 15, 60, 1, n.supplied ? QStringLiteral("I = ") + CurrentText(n.I) : QString(), false, true);
    horizontalDimension(303, 15, 65, 12, n.supplied ? QStringLiteral("In = ") + CurrentText(n.In) : QString(), false,
                        true);
    verticalDimension(260, 126, 34, 3, false, n.divided ? QStringLiteral("Vsub(TH) = ") + VoltageText(n.VTH) : QString(),
                      false, true);
    subSupText(200, 190, QStringLiteral("Note: Rn is Rsub(TH)"), 0);

    // The Norton equivalent: a constant current In with Rn across it, feeding the load.
    commands(300, 237, QStringLiteral("c0 u25 r60 nd25 r120 bd90 l120 nu25 l60 u25"));
    circle(300, 250, 15, 0);
    circle(300, 265, 15, 0);
    resistorV(360, 230, QStringLiteral("n"), 0, n.Rn);
    commands(480, 212, QStringLiteral("c0 r40 d20 bd50 d20 l40"));
    resistorV(520, 230, QStringLiteral("load"), 8, Rload);
    smallDot(360, 212, 0);
    smallDot(360, 302, 0);
    dot(446, 212, 13);
    dot(446, 302, 13);
    text(430, 214, QStringLiteral("e"), 8);
    text(430, 290, QStringLiteral("f"), 8);
    verticalDimension(245, 300, 33, 12, true, n.supplied ? QStringLiteral("Isub(n) = ") + CurrentText(n.In) : QString(),
                      false, true);
    verticalDimension(446, 298, 34, 8, false, n.loaded ? VoltageText(n.Vef) : QString(), false, true);
    text(320, 305, QStringLiteral("Norton equivalent circuit."), 0);

    // A step whose divisor is zero says so; the steps built on it are left out.
    const QString failed = QStringLiteral(" ") + notWorked();
    const bool requiv = R2 + R3 != 0;
    fraction(-20, 150, QStringLiteral("Requiv (ab) = R1 + "), false, QStringLiteral("R2 ") + x + QStringLiteral(" R3"),
             QStringLiteral("R2 + R3"), 8);
    then(150, requiv ? QStringLiteral(" = ") + ResistanceText(n.Requiv) : failed, 8);
    if (requiv) {
        fraction(-20, 180, QStringLiteral("I"), true, QStringLiteral("Vin"), QStringLiteral("Requiv"), 1);
        then(180, n.supplied ? QStringLiteral(" = ") + CurrentText(n.I) : failed, 1);
    }
    if (n.supplied) {
        fraction(-20, 210, QStringLiteral("In = I ") + x, false, QStringLiteral("R2"), QStringLiteral("R2 + R3"), 12);
        then(210, QStringLiteral(" = ") + CurrentText(n.In), 12);
    }
    if (n.divided && n.supplied) {
        fraction(-20, 240, QStringLiteral("V(ef) = In ") + x, false,
                 QStringLiteral("Rn ") + x + QStringLiteral(" Rload"), QStringLiteral("Rn + Rload"), 8);
        text(10, 265, n.loaded ? QStringLiteral(" = ") + VoltageText(n.Vef) : failed, 8);
    }
    if (n.loaded) {
        fraction(-20, 290, QStringLiteral("Iload"), true, QStringLiteral("V(ef)"), QStringLiteral("Rload"), 6);
        then(290, n.Iload ? QStringLiteral(" = ") + CurrentText(Iload) : failed, 6);
    }
    fraction(300, 150, thevenin(" Vsub(TH) = Vin ") + x, false, QStringLiteral("R2"), QStringLiteral("R1 + R2"), 3);
    then(150, n.divided ? QStringLiteral(" = ") + VoltageText(n.VTH) : failed, 3);
    fraction(300, 180, thevenin(" Rsub(TH) = "), false, QStringLiteral("R1 ") + x + QStringLiteral(" R2"),
             QStringLiteral("R1 + R2"), 8);
    then(180, n.divided ? QStringLiteral("+ R3 = ") + ResistanceText(n.Rn) : failed, 8);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The entries as typed where their two-decimal texts would give another result (12.35 for a typed 12.345), and
    // the worked values with the digits the lines they are used in need.
    const auto divided = [](const std::array<double, 3>& f) { return f[0] * f[2] / (f[1] + f[2]); };
    const auto seriesParallel = [](const std::array<double, 3>& f) { return f[0] + f[1] * f[2] / (f[1] + f[2]); };
    const auto quotient = [](const std::array<double, 2>& f) { return f[0] / f[1]; };
    const auto req = requiv ? workedTexts<3>({R1, R2, R3}, seriesParallel, n.Requiv, ResistanceText)
                            : std::array<QString, 3>{N(R1), N(R2), N(R3)};
    fraction(10, 25, QStringLiteral("Requiv (ab) = ") + req[0] + QStringLiteral(" + "), false, by(req[1], req[2]),
             plus(req[1], req[2]), c);
    then(25, requiv ? eq(n.Requiv, ResistanceText) : failed, c);
    if (requiv) {
        // Requiv carries the digits the shown current needs.
        const auto i = n.supplied ? workedTexts<2>({Vin, n.Requiv}, quotient, n.I, CurrentText)
                                  : std::array<QString, 2>{N(Vin), N(n.Requiv)};
        fraction(10, 55, QStringLiteral("I"), true, i[0], i[1], c);
        then(55, n.supplied ? eq(n.I, CurrentText) : failed, c);
    }
    if (n.supplied) {
        // The current carries the digits the shown In needs (0.00118 x 0.4 is 0.000472, In 0.000470968).
        const auto in = R2 + R3 != 0 ? workedTexts<3>({n.I, R3, R2}, divided, n.In, CurrentText)
                                     : std::array<QString, 3>{N(n.I), N(R3), N(R2)};
        fraction(10, 85, QStringLiteral("In = ") + in[0] + QStringLiteral(" ") + x, false, in[2], plus(in[2], in[1]),
                 c);
        then(85, eq(n.In, CurrentText), c);
    }
    const auto vth = n.divided ? workedTexts<3>({Vin, R1, R2}, divided, n.VTH, VoltageText)
                               : std::array<QString, 3>{N(Vin), N(R1), N(R2)};
    fraction(10, 115, thevenin(" Vsub(TH) = ") + vth[0] + QStringLiteral(" ") + x, false, vth[2], plus(vth[1], vth[2]),
             c);
    then(115, n.divided ? eq(n.VTH, VoltageText) : failed, c);
    const auto rn = n.divided ? workedTexts<3>({R3, R1, R2}, seriesParallel, n.Rn, ResistanceText)
                              : std::array<QString, 3>{N(R3), N(R1), N(R2)};
    fraction(10, 150, thevenin(" Rsub(TH) = "), false, by(rn[1], rn[2]), plus(rn[1], rn[2]), c);
    then(150, n.divided ? QStringLiteral(" + ") + rn[0] + eq(n.Rn, ResistanceText) : failed, c);
    if (!n.divided || !n.supplied) return;
    // In and Rn carry the digits the shown V(ef) and its millivolts need (0.001613 gives 724.68 mV, not 724.64 mV;
    // 1.37 x (0.353 || 57.03) is 480.64mV where the circuit's 0.35272 gives 479.50mV).
    const auto vef =
        n.Rn + Rload != 0
            ? workedTexts<3>(
                  {n.In, n.Rn, Rload},
                  [](const std::array<double, 3>& f) { return f[0] * f[1] * f[2] / (f[1] + f[2]); }, n.Vef, VoltageText)
            : std::array<QString, 3>{N(n.In), N(n.Rn), N(Rload)};
    fraction(10, 185, QStringLiteral("V(ef) = ") + vef[0] + QStringLiteral(" ") + x, false, by(vef[1], vef[2]),
             plus(vef[1], vef[2]), c);
    // Factors of many digits leave room for the unit form alone: the plain number would run past the box's edge.
    const double room = drawing::CurrentPicture ? drawing::CurrentPicture->ScaleWidth() - 5 - after(10) : 1e9;
    const QString vefTail = kit::printedWidth(eq(n.Vef, VoltageText)) <= room
                                ? eq(n.Vef, VoltageText)
                                : QStringLiteral(" = ") + VoltageText(n.Vef);
    then(185, n.loaded ? vefTail : failed, c);
    if (!n.loaded) return;
    // V(ef) carries the digits the shown load current needs (0.212 / 500 is 0.000424, the current 0.000423188).
    const auto iload = Rload != 0 ? workedTexts<2>({n.Vef, Rload}, quotient, Iload, CurrentText)
                                  : std::array<QString, 2>{N(n.Vef), N(Rload)};
    fraction(10, 220, QStringLiteral("Iload"), true, iload[0], iload[1], c);
    then(220, n.Iload ? eq(Iload, CurrentText) : failed, c);
}

void CircuitTheorems::DrawMaximumPowerTransfer() {
    captionPage();
    const double Vs = SourceVoltage, Rs = SeriesResistance, Rload = LoadResistance;
    const QString x = times(), sq = squared();
    box(150, 10, 140, 180, 14, true);
    box(150, 10, 140, 180, 0, false);
    commands(200, 120, QStringLiteral("c0 u20 bu50 u25 r200 d50 bd50 d50 l200 u25"));
    resistorV(200, 50, QStringLiteral("s"), 12, Rs);
    battery(200, 121, 3, true);
    text(115, 200, thevenin("'s equivalent voltage source"), 0);
    resistorV(400, 70, QStringLiteral("load"), 9, Rload);
    dot(290, 25, 2);
    dot(290, 175, 2);
    const PowerTransfer t = powerTransfer(Vs, Rs, Rload);
    verticalDimension(230, 160, 20, 4, false, QStringLiteral("Vs = ") + VoltageText(Vs), false, true);
    horizontalDimension(305, 15, 60, 1, CurrentText(t.I), false, true);

    fraction(10, 230, QStringLiteral("I"), true, QStringLiteral("Vs"), QStringLiteral("Rs + RL"), 1);
    then(230, QStringLiteral(" = ") + CurrentText(t.I), 1);
    text(10, 260, QStringLiteral("Actual Power transfer = I") + sq + QStringLiteral(" ") + x + QStringLiteral(" RL"),
         9);
    then(260, QStringLiteral(" = ") + PowerText(t.Pact), 9);
    fraction(300, 230, QStringLiteral("Imax"), true, QStringLiteral("Vs"), QStringLiteral("Rs"), 4);
    then(230, QStringLiteral(" = ") + CurrentText(t.Imax), 4);
    then(230, QStringLiteral("(when Rload = 0)"), 8);
    text(300, 260,
         QStringLiteral("Max Available Power = Vs") + sq + QStringLiteral(" ") + divide() + QStringLiteral(" (4 ") + x +
             QStringLiteral(" Rs) = ") + PowerText(t.Pmax),
         5);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The entries as typed where their two-decimal texts would give another result (12.35 for a typed 12.345), and
    // the current with the digits the shown power needs (0.000595² x 500 is 0.000177013, the power 0.000177014).
    const auto amps = workedTexts<3>(
        {Vs, Rs, Rload}, [](const std::array<double, 3>& f) { return f[0] / (f[1] + f[2]); }, t.I, CurrentText);
    fraction(10, 25, QStringLiteral("I"), true, amps[0], plus(amps[1], amps[2]), c);
    then(25, eq(t.I, CurrentText), c);
    const auto pact = workedTexts<2>(
        {t.I, Rload}, [](const std::array<double, 2>& f) { return f[0] * f[0] * f[1]; }, t.Pact, PowerText);
    // The line and its result at one size, a point or two smaller where long values would run past the box.
    const QString actual = QStringLiteral("Actual Power transfer = ") + pact[0] + sq + QStringLiteral(" ") + x +
                           QStringLiteral(" ") + pact[1],
                  actualResult = eq(t.Pact, PowerText);
    int actualSize = 8;
    while (actualSize > 6 && 10 + printedWidth(actual, actualSize) + 10 + printedWidth(actualResult.trimmed(), actualSize) >
                                 (drawing::CurrentPicture ? drawing::CurrentPicture->ScaleWidth() - 5 : 1e9))
        --actualSize;
    text(10, 50, actual, c, actualSize);
    text(after(10), 50, actualResult, c, actualSize);
    const auto imax = workedTexts<2>(
        {Vs, Rs}, [](const std::array<double, 2>& f) { return f[0] / f[1]; }, t.Imax, CurrentText);
    fraction(10, 80, QStringLiteral("Imax"), true, imax[0], imax[1], c);
    then(80, eq(t.Imax, CurrentText), c);
    const auto pmax = workedTexts<2>(
        {Vs, Rs}, [](const std::array<double, 2>& f) { return f[0] * f[0] / (4 * f[1]); }, t.Pmax, PowerText);
    workedLine(10, 110,
               QStringLiteral("Max Available Power = ") + pmax[0] + sq + QStringLiteral(" ") + divide() +
                   QStringLiteral(" (4 ") + x + QStringLiteral(" ") + pmax[1] + QStringLiteral(")") +
                   eq(t.Pmax, PowerText),
               c);

    // The graph window: a heading line on its picture, then the chart of the sweep.
    shell::CurrentForm = shell::plotWindow();
    shell::PlotWindow* plot = loadedGraphWindow();
    if (!plot) return;
    writeGraphHeading(
        *plot,
        [&] {
            text(10, 2, QStringLiteral("Maximum power transfer occurs when RL = Rs."), 0);
            text(10, 20, QStringLiteral("Rs = ") + ResistanceText(Rs), 1);
            text(180, 20, QStringLiteral("RL = ") + ResistanceText(Rload), 4);
            text(320, 20, QStringLiteral("Actual power transfer = ") + PowerText(t.Pact), 9);
        },
        true);
    plot->setCaption(Caption());

    const PowerChart chart = powerChart(t, Rload);
    drawing::ChartData data;
    for (qsizetype i = 0; i < chart.labels.size(); ++i) data.push_back({chart.labels[i], chart.values[size_t(i)]});
    fillGraphWindow([&] { drawing::FillChart(data, {0, 12, 0}, 100, 1, QStringLiteral("Resistance"), chart.yTitle); });
}

}  // namespace topics::signalcircuits
