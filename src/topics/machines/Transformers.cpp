// The ideal transformer on a closed steel core, its reflected input impedance, maximum power transfer from an AC
// source through a matching transformer, and the auto transformer with its shared winding.
#include "topics/machines/Transformers.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Passives.h"
#include "topics/kit/LabelPlaces.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <algorithm>
#include <cmath>

namespace topics::machines {

using namespace topics::kit;
using kit::squared;

namespace {

constexpr int kTopicNumber = 38;
constexpr int kV1 = 4, kI1 = 2, kV2 = 5, kI2 = 1, kLoad = 12, kRelation = 3, kNote = 8;

QString T(const char* s) {
    return QString::fromUtf8(s);
}

using One = std::array<double, 1>;
using Two = std::array<double, 2>;
const auto product = [](const Two& f) { return f[0] * f[1]; };
const auto quotient = [](const Two& f) { return f[0] / f[1]; };
const auto squareOver = [](const Two& f) { return f[0] * f[0] / f[1]; };
const auto squareTimes = [](const Two& f) { return f[0] * f[0] * f[1]; };

QString turnsText(double turns) {
    return values::DecimalText(turns, -1);
}

const ValueButton kN1{"N1", "Positive Integer No.", &Transformers::PrimaryTurns, turnsText};
const ValueButton kN2{"N2", "Positive Integer No.", &Transformers::SecondaryTurns, turnsText};

const Page kPageTable[] = {
    {.title = "Transformer Alternating Voltages and Currents.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {{"Primary V1", "Positive Voltage.", &Transformers::PrimaryVoltage, values::VoltageText},
                 {"Primary N1", "Positive Integer No.", &Transformers::PrimaryTurns, turnsText},
                 {"Secondary N2", "Positive Integer No.", &Transformers::SecondaryTurns, turnsText},
                 {"RLoad", "Resistance.", &Transformers::LoadResistance, values::ResistanceText}},
     .xOffset = 60,
     .calcboxHeight = 234},
    {.title = "Input Impedance.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {{"V2", "Positive Voltage.", &Transformers::SecondaryVoltage, values::VoltageText},
                 {"I2", "Current.", &Transformers::SecondaryCurrent, values::CurrentText},
                 kN1,
                 kN2},
     .xOffset = 60,
     .calcboxHeight = 234},
    {.title = "Maximum Power Transfer.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {{"V1", "Positive Voltage.", &Transformers::PrimaryVoltage, values::VoltageText},
                 {"Rin", "Resistance.", &Transformers::LoadResistance, values::ResistanceText},
                 kN1,
                 kN2},
     .xOffset = 60,
     .calcboxHeight = 167},
    {.title = "Auto Transformer.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {{"V1", "Positive Voltage.", &Transformers::PrimaryVoltage, values::VoltageText},
                 {"V2", "Positive Voltage.", &Transformers::SecondaryVoltage, values::VoltageText},
                 {"Rating VA", "Voltampere.", &Transformers::VoltAmpRating, values::ApparentPowerText}},
     .xOffset = 60,
     .calcboxHeight = 148},
};

#define PARA "\n\n"
const kit::TheoryNotes kTheory[] = {
    {"Most power supplies start from a mains step-down transformer. A well-chosen winding ratio avoids wasting "
     "surplus voltage in dropping resistors or regulators." PARA
     "The ideal transformer shown is 100% efficient: there are no losses in the flux linking the two windings.",
     "Changes in the primary are reflected in the secondary: the transformer steps up where N2 > N1 and steps down "
     "where N2 < N1.",
     "The flux (the dotted line) is common to both windings, so the EMF per turn is the same in both and all the "
     "other calculations follow from it. The current ratio is the inverse of the turns ratio.",
     "The power of the load is reflected back to the primary, whose input power must at least equal it."},
    {"A transformer can be used as an impedance-matching device; its main advantage is an electrically isolated "
     "output.",
     "An unloaded secondary makes the primary impedance very high. Try a load of about 10 Mohms by making I2 very "
     "small, then increase I2.",
     "The turns ratio can also match two unmatched impedances." PARA
     "As an exercise, work out the transformer that supplies 10A at 25V from a circuit with an output impedance of "
     "2.5 kOhms.",
     "A rating such as 12VA gives the maximum loading of the secondary." PARA
     "12V \u00D7 1A or 40V \u00D7 0.3A both make 12VA. Mains transformers often have two secondaries in series "
     "with a centre tap, for positive and negative supplies."},
    {"A real AC source is an ideal generator voltage in series with its internal resistance. Maximum power needs a "
     "load equal to that resistance, and half of the generator's power is then lost in its internal resistance.",
     "In practice the load rarely equals the internal resistance, hence a matching transformer.",
     "The turns ratio compensates the mismatch, so that the load looks like the generator's own internal "
     "resistance." PARA "Maximum power goes to the load when the two resistances are equal.",
     "The primary of a mains step-down transformer has more turns of thinner wire, the secondary fewer turns of "
     "thicker wire."},
    {"An auto transformer shares part of its winding between the primary and the secondary; the upper part has "
     "N1 - N2 turns. It is specified by its rating in volt-amperes (apparent power).",
     "It can be connected either way round, for step-up or for step-down.",
     "It saves copper but gives no electrical isolation between input and output.", nullptr},
};
#undef PARA

void source(int y1, int y2) {
    dot(60, y1, 4);
    dot(60, y2, 4);
    kit::sineCycle(25, 150, 10, 4);
}

// "1 turn", "0 turns", "200 turns".
QString turnsCount(double turns) {
    return turnsText(turns) + (turns == 1 ? T(" turn") : T(" turns"));
}

void turnsLabels(int x1, int y1, int x2, int y2, double n1, double n2) {
    text(x1, y1, T("Primary = ") + turnsCount(n1), 0);
    text(x2, y2, T("Secondary = ") + turnsCount(n2), 0);
}

void transformerSymbol() {
    draw([] { drawing::symbols::TransformerSymbol(140, 110, T("1"), 5, 1); });
}

}  // namespace

// ---- Arithmetic ----

namespace {

// A division by a zero turns count or a zero current fails and leaves its result as it was before the run (0);
// so does a result beyond single precision. Every quantity built from one is left at 0 in the same way.
double settled(double value) {
    return std::isfinite(value) ? value : 0.0;
}
double over(double numerator, double denominator) {
    return denominator == 0 ? 0.0 : settled(numerator / denominator);
}

// A shown quantity: its text when it was worked, else "= ∞" where it is infinite in the physics (the current of a
// shorted secondary, the resistance of an open one) or the words that it cannot be worked.
struct Shown {
    bool worked;
    bool infinite;
    QString value;
    // After a fraction or a formula: " = value", or the failure.
    QString tail() const { return worked ? T(" = ") + value : T(" ") + (infinite ? infiniteResult() : notWorked()); }
    // The same on the picture, which has no room for the words beside its drawing: there the line just ends.
    QString shown() const { return worked || infinite ? tail() : QString(); }
    // A dimension's label: the value, "∞" or nothing.
    QString label() const { return worked ? value : infinite ? T("\u221E") : QString(); }
};

// "name = value" where it was worked, "name = ∞" where infinite, else nothing.
QString namedText(const QString& name, const Shown& s) {
    return s.worked || s.infinite ? name + (s.worked ? T(" = ") + s.value : T(" ") + infiniteResult()) : QString();
}
void named(int x, int y, const QString& name, const Shown& s, int colour) {
    if (s.worked || s.infinite) text(x, y, namedText(name, s), colour);
}

}  // namespace

TransformerCurrents transformerCurrents(double v1, double n1, double n2, double rload) {
    TransformerCurrents t;
    t.perTurnWorked = n1 != 0 && std::isfinite(v1 / n1) && std::isfinite(n2 / n1);
    if (!t.perTurnWorked) return t;
    t.emfPerTurn = over(v1, n1);
    t.v2 = settled(t.emfPerTurn * n2);
    t.ratio = over(n2, n1);
    t.secondaryWorked = rload != 0 && std::isfinite(t.v2 / rload);
    if (!t.secondaryWorked) return t;
    t.i2 = over(t.v2, rload);
    t.i1 = settled(t.ratio * t.i2);
    t.loadPower = settled(double(double(t.v2) * t.v2 / rload));
    t.inputPower = settled(t.i1 * v1);
    return t;
}

InputImpedance inputImpedance(double v2, double i2, double n1, double n2) {
    InputImpedance z;
    z.v1Worked = n2 != 0;
    z.i1Worked = n1 != 0;
    z.v1 = settled(over(n1, n2) * v2);
    z.i1 = settled(over(n2, n1) * i2);
    z.voltageRatioWorked = z.v1Worked && z.v1 != 0;
    z.voltageRatio = over(v2, z.v1);
    z.rloadWorked = i2 != 0;
    z.rload = over(v2, i2);
    z.zinWorked = z.rloadWorked && n2 != 0;
    z.zin = n2 == 0 ? 0.0 : settled(double(double(n1) * n1 / (double(n2) * n2) * z.rload));
    z.ratio = over(n2, n1);
    return z;
}

PowerTransfer powerTransfer(double v1, double rin, double n1, double n2) {
    PowerTransfer p;
    p.i1Worked = rin != 0;
    p.i1 = over(v1, rin + rin);
    // Currents go by the plain turns ratio; only the impedance goes by its square, so an ideal transformer
    // delivers the power it takes.
    p.i2Worked = p.i1Worked && n2 != 0;
    p.i2 = n2 == 0 ? 0.0 : settled(double(double(p.i1) * (double(n1) / n2)));
    p.rloadWorked = n1 != 0;
    p.rload = n1 == 0 ? 0.0 : settled(double(double(rin) * (double(n2) * n2 / (double(n1) * n1))));
    p.inputPower = settled(p.i1 * p.i1 * rin);
    p.outputPower = settled(p.i2 * p.i2 * p.rload);
    return p;
}

AutoTransformer autoTransformer(double va, double v1, double v2) {
    AutoTransformer a;
    a.i1Worked = v1 != 0;
    a.i2Worked = v2 != 0;
    a.i1 = over(va, v1);
    a.i2 = over(va, v2);
    a.lower = settled(a.i2 - a.i1);
    return a;
}

// ---- The window ----

Transformers::Transformers()
    : TheoryTableWindow({.name = "Transformers", .topicNumber = kTopicNumber, .heading = "TRANSFORMERS", .inputs = 4},
                        kit::Entry::Magnitude) {}

std::span<const Page> Transformers::pages() const {
    return kPageTable;
}

std::span<const kit::TheoryNotes> Transformers::theory() const {
    return kTheory;
}

void Transformers::presetDefaults(int) {
    PrimaryVoltage = 250;
    SecondaryVoltage = 100;
    SecondaryCurrent = 0.5;
    PrimaryTurns = 100;
    SecondaryTurns = 200;
    LoadResistance = 500;
    VoltAmpRating = 20000;
}

void Transformers::limitValue(int page, int index) {
    // The output is tapped from the winding: V2 is at most V1, whichever of the two is typed.
    if (page == 3 && index == 1) limitEntered(SecondaryVoltage, PrimaryVoltage, -1);
    if (page == 3 && index == 0) limitEntered(PrimaryVoltage, SecondaryVoltage, 2);
}

void Transformers::drawPage(int page) {
    switch (page) {
        case 0:
            VoltagesAndCurrentsPage();
            break;
        case 1:
            InputImpedancePage();
            break;
        case 2:
            MaximumPowerTransferPage();
            break;
        case 3:
            AutoTransformerPage();
            break;
        default:
            break;
    }
}

void Transformers::VoltagesAndCurrentsPage() {
    captionPage();
    const double v1 = PrimaryVoltage, n1 = PrimaryTurns, n2 = SecondaryTurns, rload = LoadResistance;
    const TransformerCurrents t = transformerCurrents(v1, n1, n2, rload);
    SecondaryCurrent = t.i2;
    // No primary turns give no EMF per turn and nothing that follows from it; a shorted secondary draws an infinite
    // current and power.
    const bool perTurn = t.perTurnWorked, secondary = perTurn && t.secondaryWorked;
    const bool shorted = perTurn && !secondary && t.v2 != 0;
    const Shown e{perTurn, false, values::VoltageText(t.emfPerTurn)}, v2s{perTurn, false, values::VoltageText(t.v2)},
        k{perTurn, false, values::DecimalText(t.ratio, -1)}, i2s{secondary, shorted, values::CurrentText(t.i2)},
        i1s{secondary, shorted, values::CurrentText(t.i1)}, ps{secondary, shorted, values::PowerText(t.loadPower)},
        pins{secondary, shorted, values::PowerText(t.inputPower)};
    const QString v1t = values::VoltageText(v1), n1t = turnsText(n1), n2t = turnsText(n2);
    const QString x = times(), sq = squared();

    box(0, 140, 50, 180, 200, 7, drawing::kFilledBox);
    box(0, 140, 50, 180, 200, 1, drawing::kBox);
    box(0, 190, 90, 80, 120, 15, drawing::kFilledBox);
    box(0, 190, 90, 80, 120, 1, drawing::kBox);
    text(185, 55, T("closed steel core."), 0);
    box(4, 160, 75, 140, 157, 0, drawing::kBox);
    for (int i = 0; i < 10; ++i) line(12, 137, double(92 + 12 * i), 56, 5, 9);
    for (int i = 0; i < 9; ++i) line(12, 267, double(103 + 12 * i), 56, -5, 9);
    resistorV(400, 120, T("load"), kLoad, rload);
    commands(60, 134, T("c0 u41 r80 br181 bd5 r79 d30 bd40 d32 l81 bl181 bd5 l78 u40"));
    source(134, 168);
    // The primary's label ends clear of the core at 140, however many turns it reads.
    rightText(135, 210, T("Primary = ") + n1t + T(" turns"), 0);
    text(325, 205, T("Secondary = ") + n2t + T(" turns"), 0);
    // The readings' column moves left as far as its widest reading needs to end inside the picture.
    double widest = printedWidth(T("Primary Voltage V1 = ") + v1t);
    for (const QString& reading : {namedText(T("Primary Current I1"), i1s), namedText(T("Secondary Voltage V2"), v2s),
                                   namedText(T("Secondary Current I2"), i2s)})
        widest = std::max(widest, printedWidth(reading));
    const int column = startWithin(450, widest);
    text(column, 10, T("Primary Voltage V1 = ") + v1t, kV1);
    named(column, 25, T("Primary Current I1"), i1s, kI1);
    named(column, 40, T("Secondary Voltage V2"), v2s, kV2);
    named(column, 55, T("Secondary Current I2"), i2s, kI2);
    verticalDimension(80, 201, 45, kV1, false, v1t, false, true);
    horizontalDimension(20, 80, 55, kI1, i1s.label(), false, true);
    verticalDimension(340, 193, 37, kV2, false, v2s.label(), false, true);
    // The secondary current ends at the load's wire, not past the circuit.
    horizontalDimension(325, 90, 35, kI2, i2s.label(), false, true);
    fractionThen(100, 10, T("Transformation ratio"), true, T("N2"), T("N1"), 0, k.shown());
    // The relations' column likewise moves left as far as the EMF per turn needs.
    const int relations =
        startWithin(450, printedWidth(T("EMF per turn = ")) + printedWidth(T("V1")) + 14 + printedWidth(e.shown()));
    fractionThen(relations, 230, T("EMF per turn"), true, T("V1"), T("N1"), kNote, e.shown());
    text(relations, 250, T("V2 = EMF per turn ") + x + T(" N2"), kRelation);
    fraction(relations, 272, T("I2"), true, T("V2"), T("Rload"), kI2);
    text(relations, 295, T("I1 = I2 ") + x + T(" transformation ratio"), kRelation);
    fractionThen(10, 265, T("Rload Power"), true, T("V2 ") + sq, T("Rload"), kLoad, perTurn ? ps.shown() : QString());
    text(20, 285, T("Check"), kNote);
    text(10, 300,
         T("Power into primary winding = V1 ") + x + T(" I1") + (secondary || shorted ? pins.shown() : QString()),
         kNote);

    beginCalculation(*this);
    const int c = kCalculationColour;
    const auto worked = [](const Shown& s, double value) {
        return s.worked ? T(" = ") + N(value) + T(" = ") + s.value : s.tail();
    };
    fractionThen(10, 25, T("Transformation ratio"), true, n2t, n1t, c, worked(k, t.ratio));
    const auto perTurnShown = workedFactors<2>({v1, n1}, quotient, t.emfPerTurn, values::VoltageText).texts;
    fractionThen(10, 50, T("EMF per turn"), true, perTurnShown[0], perTurnShown[1], c, worked(e, t.emfPerTurn));
    if (!perTurn) return;
    const auto v2Shown = workedFactors<2>({t.emfPerTurn, n2}, product, t.v2, values::VoltageText, false).texts;
    workedLine(10, 75, T("V2 = ") + v2Shown[0] + T(" ") + x + T(" ") + v2Shown[1] + T(" = ") + v2s.value, c);
    const auto i2Shown = workedFactors<2>({t.v2, rload}, quotient, t.i2, values::CurrentText, false).texts;
    fractionThen(10, 100, T("I2"), true, i2Shown[0], i2Shown[1], c, i2s.tail());
    if (secondary) {
        const auto i1Shown = workedFactors<2>({t.i2, t.ratio}, product, t.i1, values::CurrentText, false).texts;
        workedLine(10, 125, T("I1 = ") + i1Shown[0] + T(" ") + x + T(" ") + i1Shown[1] + T(" = ") + i1s.value, c);
    }
    const auto powerShown = workedFactors<2>({t.v2, rload}, squareOver, t.loadPower, values::PowerText, ps.worked).texts;
    fractionThen(10, 150, T("Rload Power"), true, powerShown[0] + sq, powerShown[1], c, worked(ps, t.loadPower));
    if (secondary) {
        const auto inShown = workedFactors<2>({v1, t.i1}, product, t.inputPower, values::PowerText).texts;
        workedLine(10, 175,
                   T("Power into primary winding = ") + inShown[0] + T(" ") + x + T(" ") + inShown[1] + T(" = ") +
                       N(t.inputPower) + T(" = ") + pins.value,
                   c);
    }
}

void Transformers::InputImpedancePage() {
    captionPage();
    const double v2 = SecondaryVoltage, i2 = SecondaryCurrent, n1 = PrimaryTurns, n2 = SecondaryTurns;
    const InputImpedance z = inputImpedance(v2, i2, n1, n2);
    if (z.v1Worked) PrimaryVoltage = z.v1;
    if (z.rloadWorked) LoadResistance = z.rload;
    // An open secondary (no current) is an infinite load and input impedance; a zero turns count leaves what
    // divides by it unworked.
    const bool open = !z.rloadWorked && v2 != 0;
    const Shown v1s{z.v1Worked, false, values::VoltageText(z.v1)}, i1s{z.i1Worked, false, values::CurrentText(z.i1)},
        r{z.voltageRatioWorked && z.i1Worked && z.i1 != 0, false, values::DecimalText(z.voltageRatio, -1)},
        R{z.rloadWorked, open, values::ResistanceText(z.rload)},
        zs{z.zinWorked, open && n2 != 0, values::ResistanceText(z.zin)},
        q{z.i1Worked, false, T("1 : ") + values::DecimalText(z.ratio, -1)};
    const QString v2t = values::VoltageText(v2), i2t = values::CurrentText(i2), n1t = turnsText(n1),
                  n2t = turnsText(n2);
    const QString x = times(), sq = squared();

    transformerSymbol();
    commands(60, 134, T("c0 u25 r80 br35 r85 d20 bd40 d20 l85 bl35 l80 u25"));
    dot(60, 134, 4);
    dot(60, 166, 4);
    kit::sineCycle(25, 150, 10, 4);
    turnsLabels(25, 200, 175, 200, n1, n2);
    text(350, 10, T("Secondary Voltage V2 = ") + v2t, kV2);
    text(350, 25, T("Secondary Current I2 = ") + i2t, kI2);
    verticalDimension(75, 183, 25, kV1, false, v1s.label(), false, true);
    horizontalDimension(20, 95, 55, kI1, i1s.label(), false, true);
    verticalDimension(190, 183, 25, kV2, false, v2t, false, true);
    horizontalDimension(170, 95, 42, kI2, i2t, false, true);
    text(30, 220, T("Known relationships."), kRelation, 8, false, drawing::Underlined);
    int end = fraction(25, 245, QString(), false, T("V2"), T("V1"), kRelation);
    end = fraction(end + 10, 245, QString(), true, T("I1"), T("I2"), kRelation);
    end = fraction(end + 10, 245, QString(), true, T("N2"), T("N1"), kRelation);
    if (r.worked) text(end + 10, 245, r.shown(), kRelation);
    fractionThen(30, 275, T("Rload"), true, T("V2"), T("I2"), kLoad, R.shown());
    resistorV(260, 123, T("load"), kLoad, z.rloadWorked ? z.rload : 0);
    fractionThen(375, 100, T("V1 = V2 ") + x, false, T("N1"), T("N2"), kV1, v1s.shown());
    fractionThen(375, 130, T("I1 = I2 ") + x, false, T("N2"), T("N1"), kI1, i1s.shown());
    fractionThen(330, 225, T("Zin = Rload ") + x, false, T("N1") + sq, T("N2") + sq, 6,
                 z.rloadWorked || open ? zs.shown() : QString());
    // "1 : 2" is the ratio N1 : N2, so it is written as a ratio, not beside the fraction N2 / N1 (which is 2).
    text(330, 270, T("Transformation ratio N1 : N2") + q.shown(), 0);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The three equal ratios with the numbers in, where none of them divides by zero.
    if (r.worked) {
        end = fraction(10, 25, QString(), false, v2t, v1s.value, c);
        end = fraction(end + 10, 25, QString(), true, i1s.value, i2t, c);
        end = fraction(end + 10, 25, QString(), true, n2t, n1t, c);
        workedLine(end + 10, 25, r.tail(), c);
    }
    const auto worked = [](const Shown& s, double value) {
        return s.worked ? T(" = ") + N(value) + T(" = ") + s.value : s.tail();
    };
    const auto rloadShown = workedFactors<2>({v2, i2}, quotient, z.rload, values::ResistanceText, R.worked).texts;
    fractionThen(10, 55, T("Rload"), true, rloadShown[0], rloadShown[1], c, worked(R, z.rload));
    // The turns are shown whole; the quantity they scale carries the digits the result needs.
    const auto scaled = [](double by) { return [by](const One& f) { return f[0] * by; }; };
    const double up = n2 == 0 ? 0.0 : n1 / n2, down = n1 == 0 ? 0.0 : n2 / n1;
    const auto v1Shown = workedFactors<1>({v2}, scaled(up), z.v1, values::VoltageText, v1s.worked).texts;
    fractionThen(10, 85, T("V1 = ") + v1Shown[0] + T(" ") + x, false, n1t, n2t, c, worked(v1s, z.v1));
    const auto i1Shown = workedFactors<1>({i2}, scaled(down), z.i1, values::CurrentText, i1s.worked).texts;
    fractionThen(10, 125, T("I1 = ") + i1Shown[0] + T(" ") + x, false, n2t, n1t, c, worked(i1s, z.i1));
    if (z.rloadWorked) {
        const auto zinShown = workedFactors<1>({z.rload}, scaled(up * up), z.zin, values::ResistanceText, zs.worked).texts;
        fractionThen(10, 155, T("Zin = ") + zinShown[0] + T(" ") + x, false, n1t + sq, n2t + sq, c,
                     worked(zs, z.zin));
    }
    text(10, 185, T("Transformation ratio = ") + n1t + T(" : ") + n2t + q.tail(), c);
}

void Transformers::MaximumPowerTransferPage() {
    captionPage();
    const double v1 = PrimaryVoltage, rin = LoadResistance, n1 = PrimaryTurns, n2 = SecondaryTurns;
    const PowerTransfer p = powerTransfer(v1, rin, n1, n2);
    SecondaryCurrent = p.i2;
    // A source of no internal resistance into a matched input of none drives an infinite current.
    const bool unlimited = !p.i1Worked && v1 != 0;
    const Shown i1s{p.i1Worked, unlimited, values::CurrentText(p.i1)},
        i2s{p.i2Worked, unlimited && n2 != 0, values::CurrentText(p.i2)},
        rs{p.rloadWorked, false, values::ResistanceText(p.rload)},
        pins{p.i1Worked, unlimited, values::PowerText(p.inputPower)},
        poutt{p.i2Worked && p.rloadWorked, false, values::PowerText(p.outputPower)};
    const QString v1t = values::VoltageText(v1), n1t = turnsText(n1), n2t = turnsText(n2);
    const QString x = times(), sq = squared();

    transformerSymbol();
    commands(60, 90, T("c0 u15 r80 nd40 br35 nd40 r85 d60 bd40 d50 l85 nu40 bl35 nu40 l80 u26 bu28 u41"));
    // The AC generator: a circle with a sine in it (a circle with an arrow is a current source).
    circle(60, 185, 18, 0);
    kit::sineCycle(45, 185, 6, 4);
    resistorV(60, 80, T("in"), 9, rin);
    text(80, 130, T("Zin"), 0);
    line(0, 80, 145, 45, 0, 0);
    arrowRight(125, 145, 0, 6);
    // The reading stands above the arrow's tip inside the source's box, or, where it is too long for the room left
    // of the box's edge there, outside the box, left of it at the same height.
    box(2, 20, 60, 90, 180, 8, drawing::kBox);
    {
        kit::LabelPlaces places;
        const QPointF aboveTip(78, 182);
        if (places.clearOf(aboveTip, printedWidth(v1t), 0)) {
            places.label({aboveTip}, v1t, kV1, 0);
        } else {
            places.label({{16 - printedWidth(v1t), 182}}, v1t, kV1, 0);
        }
    }
    verticalDimension(80, 210, 15, kV1, false, QString(), false, true);
    dot(110, 75, 3);
    dot(110, 225, 3);
    text(35, 245, T("AC source"), 8);
    turnsLabels(25, 260, 175, 260, n1, n2);
    text(30, 290, T("Zin = Rin for maximum power transfer."), 0);
    horizontalDimension(20, 65, 55, kI1, i1s.label(), false, true);
    horizontalDimension(170, 65, 42, kI2, i2s.label(), false, true);
    // A matched load below 0.1 ohm is labelled with its three figures, as its result line gives it.
    const bool smallLoad = p.rload > 0 && p.rload < 0.1;
    resistorV(260, 123, T("load"), kLoad, smallLoad ? 0 : p.rload);
    if (smallLoad) text(271, 149, values::ResistanceText(p.rload), kLoad, 7);
    fractionThen(350, 80, T("Primary current I1"), true, T("V1"), T("Rin + Zin"), kI1, i1s.shown());
    fractionThen(350, 115, T("Secondary current I2 = I1 ") + x, false, T("N1"), T("N2"), kI2,
                 p.i1Worked || unlimited ? i2s.shown() : QString());
    fractionThen(350, 175, T("Rload = Rin ") + x, false, T("N2") + sq, T("N1") + sq, kLoad, rs.shown());
    // The power the primary takes is I1 squared times the impedance it presents, Zin; I1 squared times Rin is the
    // source's own loss. They are equal only because the load is matched, Zin = Rin.
    text(350, 205, T("Input power = I1") + sq + T(" ") + x + T(" Zin") + pins.shown(), 6);
    text(350, 235, T("Output power = I2") + sq + T(" ") + x + T(" Rload") + (poutt.worked ? poutt.shown() : QString()),
         5);

    beginCalculation(*this);
    const int c = kCalculationColour;
    const auto worked = [](const Shown& s, double value) {
        return s.worked ? T(" = ") + N(value) + T(" = ") + s.value : s.tail();
    };
    const auto i1Shown = workedFactors<2>(
        {v1, rin}, [](const Two& f) { return f[0] / (f[1] + f[1]); }, p.i1, values::CurrentText, i1s.worked).texts;
    fractionThen(10, 20, T("Primary current I1"), true, i1Shown[0], i1Shown[1] + T(" + ") + i1Shown[1], c,
                 worked(i1s, p.i1));
    const double down = n2 == 0 ? 0.0 : n1 / n2, up = n1 == 0 ? 0.0 : n2 / n1;
    if (p.i1Worked) {
        const auto i2Shown = workedFactors<1>(
            {p.i1}, [down](const One& f) { return f[0] * down; }, p.i2, values::CurrentText, i2s.worked).texts;
        fractionThen(10, 50, T("Secondary current I2 = ") + i2Shown[0] + T(" ") + x, false, n1t, n2t, c,
                     worked(i2s, p.i2));
    }
    const auto rloadShown =
        workedFactors<1>({rin}, [up](const One& f) { return f[0] * up * up; }, p.rload, values::ResistanceText, rs.worked).texts;
    fractionThen(10, 75, T("Rload = ") + rloadShown[0] + T(" ") + x, false, n2t + sq, n1t + sq, c,
                 worked(rs, p.rload));
    if (p.i1Worked) {
        const auto inShown = workedFactors<2>({p.i1, rin}, squareTimes, p.inputPower, values::PowerText).texts;
        text(10, 100,
             T("Input power = ") + inShown[0] + sq + T(" ") + x + T(" ") + inShown[1] + T(" = ") + N(p.inputPower) +
                 T(" = ") + pins.value,
             c);
    }
    if (poutt.worked) {
        const auto outShown = workedFactors<2>({p.i2, p.rload}, squareTimes, p.outputPower, values::PowerText).texts;
        text(10, 125,
             T("Output power = ") + outShown[0] + sq + T(" ") + x + T(" ") + outShown[1] + T(" = ") +
                 N(p.outputPower) + T(" = ") + poutt.value,
             c);
    }
}

void Transformers::AutoTransformerPage() {
    captionPage();
    const double va = VoltAmpRating, v1 = PrimaryVoltage, v2 = SecondaryVoltage;
    const AutoTransformer a = autoTransformer(va, v1, v2);
    SecondaryCurrent = a.i2;
    // A rating at no voltage is an infinite current.
    const Shown i1s{a.i1Worked, va != 0, values::CurrentText(a.i1)},
        i2s{a.i2Worked, va != 0, values::CurrentText(a.i2)},
        ils{a.i1Worked && a.i2Worked, false, values::CurrentText(a.lower)};
    const QString v1t = values::VoltageText(v1), v2t = values::VoltageText(v2);

    line(0, 220, 100, 0, 12, 0);
    lineFromPen(0, -5, 0);
    draw([] {
        for (int i = 0; i < 12; ++i) drawing::DrawCircle(-1, 0, 11, 7, 0, 4.712389, 1.5707964, 1);
    });
    line(0, 220, 245, 0, 12, 0);
    line(0, 215, 115, 0, 130, 0);
    line(0, 210, 115, 0, 130, 0);
    // The winding's turns follow from its voltages: N2 is the tapped part of N1, in the ratio V2 to V1.
    if (v2 != 0 && std::isfinite(v1 / v2))
        text(25, 280, T("Turns ratio N1 / N2 = V1 / V2 = ") + N(v1 / v2), 0);
    text(25, 300, T("N2 is the part of N1 tapped for the output."), 0);
    resistorV(378, 196, T("load"), kLoad, 0);
    commands(60, 155, T("c0 u55 r160 bd157 l160 u57 br168 bu5 r150 d10 bd42 d10 l170"));
    dot(60, 155, 4);
    dot(60, 200, 4);
    kit::sineCycle(25, 175, 10, 4);
    commands(170, 110, T("g5 d60 g5 f5 d60 f5"));
    text(140, 175, T("N1"), 0);
    commands(200, 200, T("g5 d16 g5 f5 d16 f5"));
    text(170, 220, T("N2"), 0);
    smallDot(228, 195, 0);
    smallDot(220, 257, 0);
    verticalDimension(85, 252, 65, kV1, false, v1t, false, true);
    verticalDimension(240, 252, 20, 9, false, ils.label(), false, true);
    text(225, 260, T("I2 - I1"), 9);
    verticalDimension(240, 190, 35, kI1, false, i1s.label(), true, false);
    verticalDimension(320, 252, 19, kV2, false, v2t, false, true);
    horizontalDimension(250, 185, 55, kI2, i2s.label(), false, true);
    fractionThen(350, 40, T("Primary current I1"), true, T("Rating VA"), T("V1"), kI1, i1s.shown());
    fractionThen(350, 70, T("Secondary current I2"), true, T("Rating VA"), T("V2"), kI2, i2s.shown());
    text(350, 100, T("Current in lower winding = I2 - I1") + (ils.worked ? ils.shown() : QString()), 9);

    beginCalculation(*this);
    const int c = kCalculationColour;
    const auto worked = [](const Shown& s, double value) {
        return s.worked ? T(" = ") + N(value) + T(" = ") + s.value : s.tail();
    };
    const auto i1Shown = workedFactors<2>({va, v1}, quotient, a.i1, values::CurrentText, i1s.worked).texts;
    fractionThen(10, 25, T("Primary current I1"), true, i1Shown[0], i1Shown[1], c, worked(i1s, a.i1));
    const auto i2Shown = workedFactors<2>({va, v2}, quotient, a.i2, values::CurrentText, i2s.worked).texts;
    fractionThen(10, 55, T("Secondary current I2"), true, i2Shown[0], i2Shown[1], c, worked(i2s, a.i2));
    if (ils.worked) {
        const auto lowerShown =
            workedFactors<2>({a.i2, a.i1}, [](const Two& f) { return f[0] - f[1]; }, a.lower, values::CurrentText).texts;
        workedLine(10, 85,
                   T("Current in lower winding = ") + lowerShown[0] + T(" - ") + lowerShown[1] + T(" = ") + N(a.lower) +
                       T(" = ") + ils.value,
                   c);
    }
}

}  // namespace topics::machines
