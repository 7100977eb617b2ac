// AC power: an amplifier's gain in decibels, power ratios, RC and RL series power, the reactive power of a
// capacitor and an inductor, and the power-factor correction of an inductive load.
#include "topics/power/ACpower.h"

#include "drawing/Context.h"
#include "drawing/Drawing.h"
#include "drawing/symbols/Diagrams.h"
#include "drawing/symbols/Passives.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "shell/SharedWindows.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/power/PowerCalculations.h"
#include "values/Constants.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

namespace topics::power {

namespace {

constexpr int kTopicNumber = 32;
constexpr int kXOffset = 60;
constexpr int kCalcboxHeight = 148;

QString frequencyText(double hertz) {
    return values::FrequencyText(hertz, 0);
}


// Whether a power ratio out / in has a logarithm: power in, and a ratio above 0.
bool ratioWorks(double in, double out) {
    return in != 0 && std::isfinite(out / in) && out / in > 0;
}

// What a ratio or its logarithm shows where it has none: "= ∞" for power out of no power in, words otherwise.
QString ratioFailure(double in, double out) {
    if (in == 0) return out != 0 ? infiniteResult() : notWorked();
    return QStringLiteral("cannot be worked: no logarithm of ") + N(out / in);
}

// A capacitor on an AC supply is non-polarised whatever its size: the shared symbol's electrolytic "+" plate
// would be reverse-biased every other half cycle.
void acCapacitor(int x, int y, int colour, double farads) {
    drawing::symbols::VerticalCapacitorSymbol(x, y, QString(), colour, 0.0);
    text(x + 15, y + 28, values::CapacitanceText(farads), colour, 7);
}

const ValueButton kPowerIn{"Power in", "Power.", &ACpower::PowerIn, values::PowerText};
const ValueButton kPowerOut{"Power out", "Power.", &ACpower::PowerOut, values::PowerText};
const ValueButton kCurrent{"Current rms", "Current.", &ACpower::RmsCurrent, values::CurrentText};
const ValueButton kResistance{"Resistance R", "Resistance.", &ACpower::CircuitResistance, values::ResistanceText};
const ValueButton kCapacitance{"Capacitance C", "Capacitance.", &ACpower::CircuitCapacitance,
                               values::CapacitanceText};
const ValueButton kInductance{"Inductance L", "Inductance.", &ACpower::CircuitInductance, values::InductanceText};
const ValueButton kFrequency{"Frequency", "Frequency.", &ACpower::SupplyFrequency, frequencyText};

const Page kPageTable[] = {
    {.title = "Amplifier Power Gain/Loss.",
     .tools = kCalculationTools,
     .buttons = {kPowerIn, kPowerOut},
     .xOffset = kXOffset,
     .calcboxHeight = kCalcboxHeight},
    {.title = "Power Levels Expressed in Decibels.",
     .tools = kPlainTools,
     .buttons = {kPowerIn, kPowerOut},
     .xOffset = kXOffset},
    {.title = "RC Series Power.",
     .tools = kCalculationTools,
     .buttons = {kCurrent, kResistance, kCapacitance, kFrequency},
     .xOffset = kXOffset,
     .calcboxHeight = kCalcboxHeight},
    {.title = "RL Series Power.",
     .tools = kCalculationTools,
     .buttons = {kCurrent, kResistance, kInductance, kFrequency},
     .xOffset = kXOffset,
     .calcboxHeight = kCalcboxHeight},
    {.title = "Capacitance Reactive Power.",
     .tools = kCalculationTools,
     .buttons = {{"Voltage rms", "Positive Voltage.", &ACpower::RmsVoltage, values::VoltageText}, kCapacitance,
                 kFrequency},
     .xOffset = kXOffset,
     .calcboxHeight = kCalcboxHeight},
    {.title = "Inductance Reactive Power.",
     .tools = kCalculationTools,
     .buttons = {kCurrent, kInductance, kFrequency},
     .xOffset = kXOffset,
     .calcboxHeight = kCalcboxHeight},
    {.title = "Power Factor Correction.",
     .tools = kCalculationTools,
     .buttons = {{"V rms", "Positive Voltage.", &ACpower::RmsVoltage, values::VoltageText},
                 kFrequency,
                 {"Rload", "Resistance.", &ACpower::CircuitResistance, values::ResistanceText},
                 {"Lload", "Inductance.", &ACpower::CircuitInductance, values::InductanceText},
                 {"Compensation", "Capacitance.", &ACpower::CircuitCapacitance, values::CapacitanceText}},
     .xOffset = kXOffset,
     .calcboxHeight = 300},
};

const TheoryNotes kTheory[] = {
    {"A power amplifier supplies energy to a load of low impedance, such as a loudspeaker or a motor. It must be "
     "fed from a power supply able to deliver the current the load draws.",
     "The gain or loss of an amplifier is measured in decibels, a logarithmic ratio of the output power to the "
     "input power. A gain is positive and a loss negative; ± 3dB is a doubling or halving of power.",
     nullptr, nullptr},
    {"Decibels express the ratio of two levels rather than the levels themselves: 0.5 W to 1 W and 5 W to 10 W "
     "are both a gain of +3 dB.",
     "With the default values the output power is 10,000 times the input power. Logarithms turn the multiplying of "
     "stage gains into adding: the logarithm of the default ratio is 4.00, and the gains in decibels of the "
     "stages of an amplifier simply add. Try inputs of 0.1 mW and 10 mW and compare the ratios.",
     "The Bel is the logarithm of a power ratio. The ear hears loudness logarithmically, so the unit suits sound; "
     "in practice the Bel is too large and the decibel, a tenth of a Bel, is used.",
     "Logarithms can be taken to other bases, such as the natural base e = 2.71828. Decibels apply to voltage and "
     "current ratios only when the input and output impedances are equal."},
    {"The energy stored in the capacitor during one quarter cycle is returned to the supply in the next, so the true "
     "power is only that dissipated by the resistor. Found from I ² × R.",
     "Reactive power is the rate at which the capacitor stores energy; that energy is returned to the supply in the "
     "next quarter cycle.",
     "Apparent power is the resultant of the true and reactive power, the same as I² times the impedance of the "
     "circuit. See RC series impedance for the impedance itself.",
     "The reactance of the capacitor needs the frequency. The voltages VR and VC are developed at 90° to each "
     "other across R and C, and each is found by AC Ohm's law."},
    {"The inductor stores energy as a magnetic field while the current grows and returns it to the circuit as the "
     "current decays.",
     "The true power is developed by the current in the resistance R.",
     "The apparent power results from R, the reactance XL and the current together.", nullptr},
    {"The voltage across a charging capacitor lags the current by 90 degrees. Power is developed twice in each "
     "charging cycle.",
     "The power wave has twice the frequency of the charging voltage. Reactive power is measured in volt-amperes "
     "reactive (var), not watts.",
     nullptr, nullptr},
    {"The current in the inductor lags the applied voltage by 90°: it passes through zero as the voltage peaks.",
     "The reactive power of the inductor is measured in volt-amperes reactive (var). In the instantaneous power "
     "curve the signs of "
     "the products count: a positive value times a negative one is negative, so the power is returned to the "
     "supply for half of the time.",
     nullptr, nullptr},
    {"Inductive loads such as transformers, motors and loudspeakers draw a current that lags the voltage. Power "
     "factor correction counteracts the lag. A wattmeter measures the true power as the product of the voltage and "
     "the in-phase current.",
     "A capacitor across the parallel RL load adds a current IC in 180° opposition to IL. The aim is a power factor "
     "of 1, with the supply current in phase with the voltage.",
     "Start from the default values and note the wattmeter reading and the supply current IT. Then change the "
     "compensating capacitor and watch the power factor: the true power stays unchanged while IT falls.",
     "Corrected loads need smaller cables for the same work, which brings real savings in heavy engineering."},
};

}  // namespace

// What sets the RC series page and its RL twin apart.
struct SeriesLayout {
    bool inductive;
    const char* wiring;
    const char* loop;
    int supplyColour;      // the source, "Vrms" and the triangle's hypotenuse
    int reactiveColour;    // the component, its voltage arrow, the triangle's vertical side, "React" and the formula
    int apparentColour;    // "Appar" and the apparent power's radical
    int reactanceColour;   // the two reactance lines
    int resistorArrowY;
    int reactiveArrowY;
    int reactiveArrowLength;
    const char* componentLine;
    const char* angleLine;
    int triangleY;
    const char* reactiveLabel;
    const char* voltageLetters;  // the reactive voltage in the formulas
    const char* trueFormulaEnd;
    const char* reactiveFormula;
};

namespace {

const SeriesLayout kRcLayout{false,
                             "c0 u40 r100 bd113 l100 u40",
                             "C1 U35 R80 D103 L80 U35 C6 BR97 BU70 R75 BD53 L75 C12 BD3 R75 BD51 L75",
                             9,
                             12,
                             9,
                             2,
                             85,
                             140,
                             18,
                             "C = ",
                             "Angle \u00f8 = ",
                             180,
                             "VC(Reactive)",
                             "VC",
                             " R ",
                             "Reactive Power =  V "};
const SeriesLayout kRlLayout{true,
                             "C0 u40 r100 bd110 l100 u40",
                             "C1 U35 R80 D100 L80 U35 C6 BR97 BU70 R75 BD53 L75 C5 BD3 R75 BD50 L75",
                             4,
                             5,
                             12,
                             9,
                             83,
                             136,
                             16,
                             "L = ",
                             "Angle = ",
                             230,
                             "VL(Reactive)",
                             "VL",
                             " R",
                             "Reactive Power = V "};

}  // namespace

// What sets the capacitor's reactive-power page and the inductor's apart.
struct ReactiveLayout {
    bool inductive;
    const char* wiring;
    int sourceColour;
    int frequencyColour;
    int powerColour;  // "Reactive Power" and the formulas
    const char* reactanceLine;
    const char* reactanceName;
};

namespace {

const ReactiveLayout kCapacitorLayout{false, "c0 u10 r100 bd55 d3 l100 u10", 4, 5, 6, "Reactance C = ", "Xc"};
const ReactiveLayout kInductorLayout{true, "u10 r100 bd57 l100 u10", 9, 2, 8, "Reactance L = ", "XL"};

QString T(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

ACpower::ACpower()
    : TheoryTableWindow({.name = "ACpower", .topicNumber = kTopicNumber, .heading = "AC POWER", .inputs = 5},
                        Entry::AsEntered) {}

std::span<const Page> ACpower::pages() const {
    return kPageTable;
}

std::span<const TheoryNotes> ACpower::theory() const {
    return kTheory;
}

void ACpower::presetDefaults(int page) {
    PowerIn = 0.001;
    PowerOut = 10;
    RmsVoltage = 100;
    RmsCurrent = 0.02;
    CircuitResistance = 1000;
    CircuitCapacitance = 1e-7;
    SupplyFrequency = 895;
    CircuitInductance = 0.25;
    if (page == 6) {
        RmsVoltage = 250;
        SupplyFrequency = 50;
        CircuitResistance = 500;
        CircuitInductance = 2.5;
        CircuitCapacitance = 1e-6;
    }
}

void ACpower::drawPage(int page) {
    switch (page) {
        case 0:
            AmplifierGainPage();
            break;
        case 1:
            DecibelLevelsPage();
            break;
        case 2:
            RcSeriesPowerPage();
            break;
        case 3:
            RlSeriesPowerPage();
            break;
        case 4:
            CapacitiveReactivePage();
            break;
        case 5:
            InductiveReactivePage();
            break;
        case 6:
            PowerFactorCorrectionPage();
            break;
        default:
            break;
    }
}

void ACpower::AmplifierGainPage() {
    captionPage();
    box(0, 132, 52, 150, 70, 0, drawing::kFilledBox);
    box(0, 130, 50, 150, 70, 11, drawing::kFilledBox);
    box(0, 130, 50, 150, 70, 1, drawing::kBox);
    commands(80, 70, T("C1 R50 BL50 BD30 R50 BR150 R50 BU30 L50"));
    constexpr std::pair<int, int> terminals[] = {{80, 70}, {80, 100}, {330, 70}, {330, 100}};
    for (const auto& [tx, ty] : terminals) dot(tx, ty, 7);
    // Centred in its box, which the bold 10-point caption nearly fills.
    centredText(205, 75, T("Power Amplifier"), 1, 10, true);
    text(60, 80, T("Power in"), 9, 8, true);
    text(300, 80, T("Power out"), 12, 8, true);
    text(270, 150, T("Power in = ") + values::PowerText(PowerIn), 9, 8, true);
    text(270, 170, T("Power out = ") + values::PowerText(PowerOut), 12, 8, true);
    // Rounded to two places as the decibel page rounds, so a halving reads -3.01 on both. Power out of no power in
    // is an infinite gain; no power out, or a ratio below zero, has no logarithm.
    const QString gain = ratioWorks(PowerIn, PowerOut)
                             ? T("= ") + values::DecimalText(amplifierGain(PowerIn, PowerOut), -1) + T("dB")
                             : ratioFailure(PowerIn, PowerOut);
    text(270, 190, T("Power Gain/Loss. ") + gain, 2, 8, true);
    text(300, 300, T("Note: Input and Output impedances are equal."), 0);
    // Ten times the logarithm of the ratio: the 10 multiplies the log, not the ratio.
    const QString logName = T("10 ") + times() + T(" log ");
    text(-20, 265, T("Gain / loss = "), 2, 8, true);
    fraction(penX() + 10, 265, logName, false, T("Power out"), T("Power in"), 2, 8, true);

    beginCalculation(*this);
    text(10, 30, T("Gain / loss = "), kCalculationColour);
    // The powers as typed where their two-decimal texts would give another gain than the one shown.
    const bool worked = ratioWorks(PowerIn, PowerOut);
    const QString gainNumber = worked ? values::DecimalText(amplifierGain(PowerIn, PowerOut), -1) : QString();
    const auto powers = kit::workedFactorsUntil<2>(
        {PowerOut, PowerIn}, [](const std::array<double, 2>& v) { return 10 * std::log10(v[0] / v[1]); },
        [&](double dB) { return !worked || values::DecimalText(std::round(dB * 100) / 100, -1) == gainNumber; }, 7);
    fraction(penX() + 10, 30, logName, false, powers.texts[0], powers.texts[1], kCalculationColour);
    workedLine(penX() + 10, 30, T(" ") + gain, kCalculationColour);
}

void ACpower::DecibelLevelsPage() {
    captionPage();
    const DecibelLevels d = decibelLevels(PowerIn, PowerOut);
    const QString r2 = values::GeneralText(d.shownRatio);
    const QString l2 = values::GeneralText(d.logarithm);
    const QString d2 = values::GeneralText(d.decibels);
    const QString nOut = N(PowerOut), nIn = N(PowerIn);
    const QString x = times();
    // The ratio in the logarithm lines carries the digits its logarithm and decibels as shown need (Log(0.18) is
    // -0.74 and -7.45dB, the ratio 10 / 56 gives -0.75 and -7.48dB).
    const auto logsRead = [&](double ratio) {
        return ratio > 0 && roundedToTwoPlaces(std::log10(ratio)) == d.logarithm &&
               roundedToTwoPlaces(10 * std::log10(ratio)) == d.decibels;
    };
    const QString logRatio =
        d.ratio > 0 ? kit::shownFactors<1>(
                          {r2}, {d.ratio}, [](const std::array<double, 1>& r) { return r[0]; }, logsRead, 7)[0]
                    : r2;

    text(-20, 10, T("As a numerical ratio."), 1, 10, true, drawing::Underlined);
    fraction(-20, 50, T("Power Gain"), true, T("Power out"), T("Power in"), 1, 10);
    fraction(penX() + 10, 50, QString(), true, values::PowerText(PowerOut), values::PowerText(PowerIn), 1, 10);
    fraction(penX() + 10, 50, QString(), true, nOut, nIn, 1, 10);
    // Without power in the ratio is infinite (or, with none out either, not worked) and has no logarithm; no
    // power out has a ratio of 0 but no logarithm either. The lines that would use what failed are left out.
    const bool ratioWorked = PowerIn != 0 && std::isfinite(PowerOut / PowerIn);
    const bool logWorked = ratioWorks(PowerIn, PowerOut);
    text(penX() + 10, 50, ratioWorked ? T(" = ") + r2 : T(" ") + ratioFailure(PowerIn, PowerOut), 1, 10);
    // A ratio below 1 is a loss by its inverse: a ratio of 0.1 loses nine tenths of the power, not 0.1 of it.
    if (ratioWorked) {
        QString meaning = T("Represents neither a gain nor a loss");
        if (PowerOut > PowerIn)
            meaning = T("Represents a gain of ") + r2;
        else if (PowerOut < PowerIn)
            meaning = T("Represents a loss: the output is ") + r2 + T(" of the input");
        text(300, 75, meaning, 0);
    }

    text(-20, 90, T("As a logarithmic ratio."), 4, 10, true, drawing::Underlined);
    // A sub- or superscript text leaves the pen in picture units, the page's offset included; the next item
    // starts where it ended, not an offset further on.
    subSupText(-20, 130, T("Power Gain = Logsub(10)"), 4, 10);
    fraction(penX() - drawing::XOffset, 130, T("("), false, nOut, nIn, 4, 10);
    if (logWorked) {
        subSupText(penX() + 5, 130, T(") = Logsub(10)"), 4, 10);
        text(penX() - drawing::XOffset, 130, T("(") + logRatio + T(") = ") + l2, 4, 10);
    } else {
        text(penX() + 5, 130, T(") ") + ratioFailure(PowerIn, PowerOut), 4, 10);
    }
    text(300, 155, T("Logarithm to base 10"), 0);

    text(-20, 170, T("Expressed in decibels."), 12, 10, true, drawing::Underlined);
    subSupText(-20, 210, T("Power Gain dB = 10 ") + x + T(" Log"), 12, 10);
    fraction(penX() - drawing::XOffset, 210, T("("), false, nOut, nIn, 12, 10);
    if (!logWorked) text(penX() + 5, 210, T(") ") + ratioFailure(PowerIn, PowerOut), 12, 10);
    if (logWorked) {
        subSupText(penX() + 5, 210, T(") = 10 ") + x + T(" Log"), 12, 10);
        text(penX() - drawing::XOffset, 210, T("(") + logRatio + T(") = ") + d2 + T("dB"), 12, 10);
        rightText(500, 235, T("Note : Log(") + logRatio + T(") is in Bels, multiplied by 10 and called decibels."), 0);
    }
    fraction(120, 265, T("N.B. When input and output impedances are the same.  Gain = 10 ") + x + T(" Log"), false,
             T("V") + squared() + T("out"), T("V") + squared() + T("in"), 6);
    fraction(120, 290, T("or as a voltage ratio the multiplier is doubled.  Gain = 20 ") + x + T(" Log"), false,
             T("Vout"), T("Vin"), 6);
    // The page offers no calculations; the box is left sized and empty.
    beginCalculation(*this);
}

void ACpower::RcSeriesPowerPage() {
    seriesPowerPage(kRcLayout);
}

void ACpower::RlSeriesPowerPage() {
    seriesPowerPage(kRlLayout);
}

void ACpower::seriesPowerPage(const SeriesLayout& d) {
    captionPage();
    const double I = RmsCurrent, R = CircuitResistance;
    const SeriesPower s = d.inductive ? rlSeriesPower(I, R, CircuitInductance, SupplyFrequency)
                                      : rcSeriesPower(I, R, CircuitCapacitance, SupplyFrequency);
    RmsVoltage = s.supplyVoltage;
    const QString x = times(), sq = squared();

    commands(80, 70, T(d.wiring));
    commands(85, 70, T(d.loop));
    text(55, 80, T("V"), d.supplyColour);
    draw([&] {
        int sx = 70, sy = 87;
        drawing::symbols::SineCycle(sx, sy, 12, d.supplyColour, 0);
    });
    // Above the circuit's top wire: inside the loop a two-decimal milliampere value (178.70mA) ran over its side.
    text(90, 16, T("I = ") + values::CurrentText(I), 1);
    resistorV(180, 30, QString(), 6, R);
    // The voltage arrows stand far enough right of the components that a long value (5220.54µF) ends before them.
    verticalDimension(255, d.resistorArrowY, 18, 6, false, values::VoltageText(s.resistorVoltage), false, true);
    if (d.inductive)
        draw([&] { drawing::symbols::VerticalInductorSymbol(180, 85, 0, QString(), 3, 5, CircuitInductance); });
    else
        draw([&] { acCapacitor(180, 86, 12, CircuitCapacitance); });
    verticalDimension(255, d.reactiveArrowY, d.reactiveArrowLength, d.reactiveColour, false,
                      values::VoltageText(s.reactiveVoltage), false, true);
    draw([&] {
        double size = 180;
        // The capacitive triangle hangs beside the value column: when resistance dominates, its reactive side's
        // label would reach the column at x 400, so the triangle is drawn smaller.
        // The upright (inductive) triangle stands below the circuit: a steep one is drawn smaller, so that its
        // reactive side ends below the circuit's lowest line at y 145.
        if (d.inductive) {
            const double reach = (d.triangleY - 145) * drawing::YScale, up = std::fabs(double(s.reactance));
            const double total = std::fabs(double(R)) + up;
            if (up > 0 && std::isfinite(total) && up / total * size > reach) size = reach * total / up;
        }
        if (!d.inductive) {
            drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(8), false);
            const double room = 400 - 3 - 3 - 220 - drawing::textWidth(T(d.reactiveLabel));
            const double total = std::fabs(double(R)) + std::fabs(double(s.reactance)), across = std::fabs(double(R));
            if (across > 0 && std::isfinite(total) && across / total * size > room)
                size = double(std::max(40.0, room * total / across));
        }
        drawing::symbols::ImpedanceTriangle(220, d.triangleY, size, R, s.reactance, 6, d.reactiveColour,
                                            d.supplyColour, T("VR(True)"), T(d.reactiveLabel), T("V(Apparent)"),
                                            d.inductive ? -1 : 0);
    });
    text(-20, 245, T("True Power = I") + sq + T(" ") + x + T(d.trueFormulaEnd), 6, 8, true);
    const QString radicand = T(d.voltageLetters) + sq + T(" + VR") + sq;
    squareRoot(-20, 270, T("Apparent Power = I ") + x + T(" "), radicand, d.apparentColour, false, true);
    text(-20, 295, T(d.reactiveFormula) + x + T(" I ") + x + T(" Sin ") + phi() + degree(), d.reactiveColour, 8,
         true);

    const QString reactiveValue = d.inductive ? values::InductanceText(CircuitInductance)
                                              : values::CapacitanceText(CircuitCapacitance);
    const QString frequency = frequencyText(SupplyFrequency);
    const struct {
        QString text;
        int colour;
    } column[] = {
        {T("Vrms = ") + values::VoltageText(s.supplyVoltage), d.supplyColour},
        {T("Irms = ") + values::CurrentText(I), 1},
        {T("R = ") + values::ResistanceText(R), 6},
        {T(d.componentLine) + reactiveValue, d.reactiveColour},
        {T("Freq = ") + frequency, 4},
        {T(d.angleLine) + values::AngleText(s.angle), 8},
        {T("True = ") + values::PowerText(s.truePower), 6},
        {T("Appar = ") + values::ApparentPowerText(s.apparentPower), d.apparentColour},
        {T("React = ") + values::ReactivePowerText(s.reactivePower), d.reactiveColour},
        {T("Reactance of ") + reactiveValue, d.reactanceColour},
        {T("@ ") + frequency + T(" = ") + values::ResistanceText(s.reactance), d.reactanceColour},
    };
    for (int i = 0; i < int(std::size(column)); ++i) text(400, 40 + 15 * i, column[i].text, column[i].colour, 8, true);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The typed current and resistance where their two-decimal texts would give another power than the one shown.
    const QString trueText = values::PowerText(s.truePower);
    const auto truePower = kit::workedFactorsUntil<2>(
        {I, R}, [](const std::array<double, 2>& v) { return v[0] * v[0] * v[1]; },
        [&](double worked) { return values::PowerText(worked) == trueText; }, 7);
    text(10, 25,
         T("True = ") + truePower.texts[0] + sq + T(" ") + x + T(" ") + truePower.texts[1] + T(" = ") + trueText, c);
    // The voltages and the angle carry the digits the shown powers need (0.02 x root(35.57^2 + 20^2) is 816.14mVA
    // and Sin 60.65 x 40.80 x 0.02 is 711.26mvar, where the circuit's are 816.06 and 711.31).
    using Three = std::array<double, 3>;
    const auto apparent = kit::workedFactorsUntil<3>(
        {I, s.reactiveVoltage, s.resistorVoltage}, [](const Three& f) { return f[0] * std::hypot(f[1], f[2]); },
        [&](double worked) { return values::ApparentPowerText(worked) == values::ApparentPowerText(s.apparentPower); },
        7);
    const auto reactive = kit::workedFactorsUntil<3>(
        {std::fabs(s.angle), RmsVoltage, I},
        [](const Three& f) { return std::sin(f[0] / 57.29577951308232) * f[1] * f[2]; },
        [&](double worked) { return values::ReactivePowerText(worked) == values::ReactivePowerText(s.reactivePower); },
        7);
    squareRoot(10, 50, T("Apparent = ") + apparent.texts[0] + T(" ") + x + T(" "),
               apparent.texts[1] + sq + T(" + ") + apparent.texts[2] + sq, c, false, false);
    workedLine(penX() + 5, 50, T(" = ") + values::ApparentPowerText(s.apparentPower), c);
    kit::workedLine(10, 75,
               T("Reactive = Sin (") + reactive.texts[0] + T(") ") + x + T(" ") + reactive.texts[1] + T(" ") + x +
                   T(" ") + reactive.texts[2] + T(" = ") + values::ReactivePowerText(s.reactivePower),
               c);
}

void ACpower::CapacitiveReactivePage() {
    reactivePowerPage(kCapacitorLayout);
}

void ACpower::InductiveReactivePage() {
    reactivePowerPage(kInductorLayout);
}

// The column of results beside the circuit: far enough left that "Reactive Power = 562.06mvar" ends inside the
// picture at the page's x offset.
constexpr int kReactiveColumnX = 425;

void ACpower::reactivePowerPage(const ReactiveLayout& d) {
    captionPage();
    const ReactivePower r = d.inductive ? inductiveReactivePower(RmsCurrent, CircuitInductance, SupplyFrequency)
                                        : capacitiveReactivePower(RmsVoltage, CircuitCapacitance, SupplyFrequency);
    const QString x = times(), sq = squared();

    commands(180, 40, T(d.wiring));
    commands(185, 37, T("C1 U3 R82 D50 L82 U3"));
    text(250, 35, T("I"), 1);
    text(145, 45, T("V"), d.sourceColour);
    draw([&] {
        int sx = 165, sy = 60;
        drawing::symbols::SineCycle(sx, sy, 12, d.sourceColour, 0);
    });
    const QString voltageLine = T("Vrms = ") + values::VoltageText(r.voltage);
    const QString currentLine = T("Irms = ") + values::CurrentText(r.current);
    const QString componentLine = d.inductive ? T("L = ") + values::InductanceText(CircuitInductance)
                                              : T("C = ") + values::CapacitanceText(CircuitCapacitance);
    const QString frequencyLine = T("Freq = ") + frequencyText(SupplyFrequency);
    const QString reactanceLine = T(d.reactanceLine) + values::ResistanceText(r.reactance);
    const QString powerLine = T("Reactive Power = ") + values::ReactivePowerText(r.power);
    // The column moves left as far as its longest line needs to end inside the picture.
    int column = kReactiveColumnX;
    for (const QString& l : {voltageLine, currentLine, componentLine, frequencyLine, reactanceLine, powerLine})
        column = std::min(column, kit::startWithin(kReactiveColumnX, kit::printedWidth(l, 8, true)));
    text(column, 50, d.inductive ? currentLine : voltageLine, d.inductive ? 1 : 2, 8, true);
    if (d.inductive)
        draw([&] { drawing::symbols::VerticalInductorSymbol(280, 30, 0, QString(), 3, 12, CircuitInductance); });
    else
        draw([&] { acCapacitor(280, 30, 12, CircuitCapacitance); });
    text(column, 70, componentLine, 12, 8, true);
    text(column, 90, frequencyLine, d.frequencyColour, 8, true);
    text(column, 110, reactanceLine, 12, 8, true);
    text(column, 130, d.inductive ? voltageLine : currentLine, d.inductive ? 9 : 1, 8, true);
    text(column, 150, powerLine, d.powerColour, 8, true);
    line(0, 150, 200, 200, 0, 0);
    line(0, 150, 120, 0, 160, 0);

    // Volts and amperes share no scale: a current of microamperes beside volts, or of amperes beside millivolts, would
    // lie flat on the axis. Each wave is drawn at its own height, so the current always shows leading (capacitor) or
    // lagging (inductor) the voltage by 90 degrees; a zero current or voltage lies on the axis.
    const double av = r.voltage != 0 ? (d.inductive ? 25 : 45) : 0;
    const double ai = r.current != 0 ? (d.inductive ? 18 : 25) : 0;
    const double k = kRadiansPerDegree;
    // The first wave is a sine, the second a negative cosine 90 degrees ahead of it.
    const double firstAmplitude = d.inductive ? ai : av, secondAmplitude = d.inductive ? av : ai;
    const int firstColour = d.inductive ? 1 : 2, secondColour = d.inductive ? 9 : 1;
    const auto wave = [](int steps, double xStep, double xFirst, int colour, auto y) {
        double px = 150, py = 200;
        for (int n = 1; n <= steps; ++n) {
            const double nx = 150 + (double(n) - xFirst) * xStep, ny = y(n);
            lineTo(px, py, nx, ny, colour);
            px = nx;
            py = ny;
        }
    };
    wave(360, 0.5, 1, firstColour, [&](int n) { return 200 + firstAmplitude * std::sin(-double(n) * k); });
    wave(360, 0.5, 1, secondColour, [&](int n) { return 200 - secondAmplitude * std::cos(double(n) * k); });
    // The power v × i is zero wherever either is.
    const double ap = av != 0 && ai != 0 ? ai * values::kInvSqrt2 + av : 0;
    wave(720, 0.25, 0, 4, [&](int n) { return 200 + ap * std::sin(-double(n) * k); });

    const QString xName = T(d.reactanceName);
    fraction(-20, 240, T("Rp"), true, T(" Vrms") + sq, xName, d.powerColour, 8, true);
    if (d.inductive) {
        text(-20, 265, T("Rp = Vrms ") + x + T(" Irms"), d.powerColour, 8, true);
        text(-20, 290, T("Rp = Irms") + sq + T(" ") + x + T(" ") + xName, d.powerColour, 8, true);
    } else {
        text(-20, 270, T("Rp = "), d.powerColour, 8, true);
        text(penX() + 10, 270, T("Vrms ") + x + T(" Irms"), d.powerColour, 8, true);
        text(-20, 295, T("Rp = "), d.powerColour, 8, true);
        text(penX() + 10, 295, T("Irms") + sq + T(" ") + x + T(" ") + xName, d.powerColour, 8, true);
    }

    beginCalculation(*this);
    const int c = kCalculationColour;
    const QString result = T(" = ") + N(r.power) + T(" = ") + values::ReactivePowerText(r.power);
    // Each line's factors carry the digits its shown power needs (28.1173 V, where 28.12 V would give 562.46 mvar);
    // a power of many figures needs many (84351.762749 squared x 0.0011855117 for 8435176.27, 56233.946154172
    // squared x 0.0017782853034 for 5623394.62).
    const auto reads = [&](double worked) {
        return givesN(worked, r.power) && values::ReactivePowerText(worked) == values::ReactivePowerText(r.power);
    };
    using Two = std::array<double, 2>;
    const auto byReactance = kit::workedFactorsUntil<2>(
        {r.voltage, r.reactance}, [](const Two& f) { return f[0] * f[0] / f[1]; }, reads, 8);
    const auto byProduct =
        kit::workedFactorsUntil<2>({r.voltage, r.current}, [](const Two& f) { return f[0] * f[1]; }, reads, 7);
    const auto byCurrent = kit::workedFactorsUntil<2>(
        {r.current, r.reactance}, [](const Two& f) { return f[0] * f[0] * f[1]; }, reads, 9);
    fraction(10, 25, T("Rp"), true, byReactance.texts[0] + sq, byReactance.texts[1], c);
    workedLine(penX() + 10, 25, result, c);
    kit::workedLine(10, 50, T("Rp = ") + byProduct.texts[0] + T(" ") + x + T(" ") + byProduct.texts[1] + result, c);
    kit::workedLine(10, 75, T("Rp = ") + byCurrent.texts[0] + sq + T(" ") + x + T(" ") + byCurrent.texts[1] + result, c);
}

void ACpower::PowerFactorCorrectionPage() {
    captionPage();
    draw([&] { shell::plotWindow()->setCaption(Caption()); });
    const double V = RmsVoltage, f = SupplyFrequency, R = CircuitResistance, L = CircuitInductance,
                C = CircuitCapacitance;
    const PowerFactorCorrection p = powerFactorCorrection(V, f, R, L, C);
    const QString x = times(), sq = squared();

    text(210, 10, T("IR = ") + values::CurrentText(p.resistorCurrent), 2, 8, true);
    text(320, 10, T("IL = ") + values::CurrentText(p.inductorCurrent), 12, 8, true);
    text(450, 10, T("IC = ") + values::CurrentText(p.capacitorCurrent), 9, 8, true);
    text(50, 135, T("V = ") + values::VoltageText(V), 6, 8, true);
    text(300, 240, T("Resultant IT = ") + values::CurrentText(p.supplyCurrent), 1, 8, true);
    horizontalDimension(10, 30, 60, 1, T("IT = ") + values::CurrentText(p.supplyCurrent), false, true);
    const QString angle = values::AngleText(p.shownAngle());
    text(300, 260, T("Phase Angle = ") + angle.trimmed(), 1, 8, true);
    draw([&] {
        int px = 50, py = 230;
        drawing::symbols::RclPhasorDiagram(px, py,
                                           correctionPhasorSize(p.capacitorCurrent, p.inductorCurrent,
                                                                p.resistorCurrent),
                                           p.capacitorCurrent, p.inductorCurrent, p.resistorCurrent, 9,
                                           12, 2, 1, T("IC"), T("IL"), T("IR"), T("IT"));
    });

    box(0, 322, 32, 220, 160, 0, drawing::kFilledBox);
    box(0, 320, 30, 220, 160, 11, drawing::kFilledBox);
    draw([&] { acCapacitor(450, 83, 9, C); });
    commands(336, 46, T("c0 r114 d45 bd39 d45 l120"));
    text(460, 136, T("Power Factor"), 9);
    text(460, 147, T("Correction"), 9);
    text(460, 158, T("Circuit."), 9);
    box(0, 282, 62, 145, 100, 0, drawing::kFilledBox);
    box(0, 280, 60, 145, 100, 7, drawing::kFilledBox);
    text(360, 145, T("Load"), 0);
    resistorV(300, 83, T("load"), 2, R);
    draw([&] { drawing::symbols::VerticalInductorSymbol(370, 83, 0, T("load"), 3, 12, L); });
    commands(42, 90, T("c0 u44 r294 d37 l34 r68 bd55 l68 r34 d37 l119 nu129 l175 u44"));
    draw([&] {
        int sx = 27, sy = 110;
        drawing::symbols::SineCycle(sx, sy, 12, 6, 0);
    });
    draw([&] { drawing::symbols::WattmeterSymbol(170, 60, V, p.resistorCurrent); });
    constexpr std::pair<int, int> junctions[] = {{336, 46}, {336, 83}, {336, 138}, {336, 175}, {217, 175}};
    for (const auto& [jx, jy] : junctions) smallDot(jx, jy, 0);
    dot(42, 90, 6);
    dot(42, 131, 6);

    fraction(300, 290, T("Power Factor"), true, T("V ") + x + T(" IR"), T("V ") + x + T(" IT"), 8, 8, true);
    fraction(penX() + 5, 290, QString(), true, T("IR"), T("IT"), 8, 8, true);
    text(penX() + 10, 290, T(" = ") + N(p.powerFactor), 8, 8, true);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The typed f, L, C, V and R and the worked reactances carry the digits each line needs to give its result as
    // shown, as a number and in its unit (250 / 7.3827, not / 7.38).
    const auto reads = [](double result, QString (*unitText)(double)) {
        return [result, unitText](double worked) {
            return givesN(worked, result) && unitText(worked) == unitText(result);
        };
    };
    using Two = std::array<double, 2>;
    const auto xl = kit::workedFactorsUntil<2>(
        {f, L}, [](const Two& v) { return 2 * values::kPi * v[0] * v[1]; },
        reads(p.inductiveReactance, values::ResistanceText), 7);
    const auto xc = kit::workedFactorsUntil<2>(
        {f, C}, [](const Two& v) { return 1 / (2 * values::kPi * v[0] * v[1]); },
        reads(p.capacitiveReactance, values::ResistanceText), 7);
    const auto ir = kit::workedFactorsUntil<2>({V, R}, [](const Two& v) { return v[0] / v[1]; },
                                               reads(p.resistorCurrent, values::CurrentText), 7);
    const auto il = kit::workedFactorsUntil<2>({V, p.inductiveReactance}, [](const Two& v) { return v[0] / v[1]; },
                                               reads(p.inductorCurrent, values::CurrentText), 7);
    const auto ic = kit::workedFactorsUntil<2>({V, p.capacitiveReactance}, [](const Two& v) { return v[0] / v[1]; },
                                               reads(p.capacitorCurrent, values::CurrentText), 7);
    const auto twoPi = [&](const QString& hertz) {
        return T("2 ") + x + T(" pi ") + x + T(" ") + hertz + T(" ") + x + T(" ");
    };
    text(10, 25,
         T("XL = ") + twoPi(xl.texts[0]) + xl.texts[1] + T(" = ") + N(p.inductiveReactance) + T(" = ") +
             values::ResistanceText(p.inductiveReactance),
         c);
    calculationFraction(55, T("Xc"), T("1"), twoPi(xc.texts[0]) + xc.texts[1],
                        T(" = ") + N(p.capacitiveReactance) + T(" = ") + values::ResistanceText(p.capacitiveReactance));
    calculationFraction(90, T("IR"), ir.texts[0], ir.texts[1],
                        T(" = ") + N(p.resistorCurrent) + T(" = ") + values::CurrentText(p.resistorCurrent));
    calculationFraction(120, T("IL"), il.texts[0], il.texts[1],
                        T(" = ") + N(p.inductorCurrent) + T(" = ") + values::CurrentText(p.inductorCurrent));
    calculationFraction(150, T("IC"), ic.texts[0], ic.texts[1],
                        T(" = ") + N(p.capacitorCurrent) + T(" = ") + values::CurrentText(p.capacitorCurrent));
    // The branch currents carry the digits the shown supply current and angle need, and the currents of the power
    // factor those its ratio needs ((0.318 - 0.0785) and 0.50 give 0.554 A and -25.59 degrees, 0.50 / 0.555 is
    // 0.901, where the circuit's are 0.555 A, -25.62 degrees and 0.902).
    using Three = std::array<double, 3>;
    const auto total = kit::workedFactorsUntil<3>(
        {p.inductorCurrent, p.capacitorCurrent, p.resistorCurrent},
        [](const Three& q) { return std::hypot(q[0] - q[1], q[2]); },
        [&](double worked) {
            return givesN(worked, p.supplyCurrent) &&
                   values::CurrentText(worked) == values::CurrentText(p.supplyCurrent);
        });
    const auto phase = kit::workedFactorsUntil<3>(
        {p.inductorCurrent, p.capacitorCurrent, p.resistorCurrent},
        [&](const Three& q) {
            const double degrees = std::atan(std::fabs(q[0] - q[1]) / q[2]) * 57.29577951308232;
            return p.capacitive ? degrees : -degrees;
        },
        [&](double worked) { return values::AngleText(worked) == angle; });
    const auto factor = kit::workedFactorsUntil<2>(
        {p.resistorCurrent, p.supplyCurrent}, [](const std::array<double, 2>& q) { return q[0] / q[1]; },
        [&](double worked) { return givesN(worked, p.powerFactor); });
    squareRoot(10, 180, T("IT"),
               T("(") + total.texts[0] + T(" - ") + total.texts[1] + T(")") + sq + T(" + ") + total.texts[2] + sq, c,
               true, false);
    workedLine(penX() + 10, 180, T(" = ") + N(p.supplyCurrent) + T(" = ") + values::CurrentText(p.supplyCurrent), c);
    // IT = IR - j(IL - IC): the supply current lags by the arctangent, so its angle carries the minus sign.
    fraction(10, 210, T("Phase Angle ") + phi() + T(" = -tansup(-1) "), false,
             phase.texts[0] + T(" - ") + phase.texts[1], phase.texts[2], c);
    workedLine(penX() + 10, 210, T(" = ") + angle, c);
    fraction(10, 245, T("Power Factor"), true, T(" ") + N(V) + x + T(" ") + factor.texts[0],
             T(" ") + N(V) + x + T(" ") + factor.texts[1], c);
    fraction(penX() + 5, 245, QString(), true, factor.texts[0], factor.texts[1], c);
    workedLine(penX() + 10, 245, T(" = ") + N(p.powerFactor), c);

    drawing::CurrentPicture = Picture1.data();
    // Told once for the change or page choice that made the circuit capacitive, never again on a redraw.
    if (p.capacitive && firstDrawOfChange())
        forms::MsgBox(T("The circuit has become capacitive, you should reduce the value of C"), forms::vbOKOnly,
                      T("Input error."));
}

}  // namespace topics::power
