// The attenuators window: its tables, set-up, notes and the page drawings.
#include "topics/signals/Attenuators.h"

#include "drawing/Drawing.h"
#include "shell/Framework.h"
#include "topics/signals/AttenuatorCalculations.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>

namespace topics::signalcircuits {

using values::ResistanceText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 24;
constexpr int kXOffset = 60;

QString decimalRounded(float v) {
    return values::DecimalText(v, -1);
}

using A = Attenuators;

Page page(const char* title, std::vector<ValueButton> buttons, int calcbox, Triggers triggers = kNoTriggers) {
    return {.title = title,
            .tools = kCalculationTools,
            .triggers = triggers,
            .buttons = std::move(buttons),
            .xOffset = kXOffset,
            .calcboxHeight = calcbox};
}

// The pages in each mode of the symmetrical pages: resistor values found from the impedance and attenuation, or
// the impedance found from the resistors.
std::vector<Page> pageTable(bool findResistors) {
    const std::vector<ValueButton> symmetrical =
        findResistors ? std::vector<ValueButton>{{"Impedance", "Resistance.", &A::ImpedanceRo, ResistanceText},
                                                 {"Attenuation dB", "Positive Decimal No.", &A::AttenuationDb,
                                                  decimalRounded}}
                      : std::vector<ValueButton>{{"R1", "Resistance.", &A::ResistorR1, ResistanceText},
                                                 {"R2", "Resistance.", &A::ResistorR2, ResistanceText}};
    const std::vector<ValueButton> asymmetrical = {
        {"Source Z", "Resistance.", &A::SourceImpedance, ResistanceText},
        {"Load Z", "Resistance.", &A::LoadImpedance, ResistanceText},
        {"Attenuation dB", "Positive Decimal No.", &A::AttenuationDb, decimalRounded}};
    const Triggers mode{findResistors ? "Resistor Values?" : "Impedance?"};
    return {
        page("Attenuation.",
             {{"Voltage in", "Positive Voltage.", &A::InputVoltage, VoltageText},
              {"Voltage out", "Positive Voltage.", &A::OutputVoltage, VoltageText}},
             148),
        page("Cascading Amplifiers and Attenuators.",
             {{"Vin", "Positive Voltage.", &A::InputVoltage, VoltageText},
              {"Gain/Loss 1.dB", "Decimal No.", &A::Stage1Gain, decimalRounded},
              {"Gain/Loss 2.dB", "Decimal No.", &A::Stage2Gain, decimalRounded},
              {"Gain/Loss 3.dB", "Decimal No.", &A::Stage3Gain, decimalRounded}},
             300),
        page("Symmetrical T Attenuator.", symmetrical, 0, mode),
        page("Asymmetrical T Attenuator.", asymmetrical, 0),
        page("Symmetrical pi Attenuator.", symmetrical, 0, mode),
        page("Asymmetrical pi Attenuator.", asymmetrical, 0),
    };
}

const std::vector<Page>& resistorPages() {
    static const std::vector<Page> pages = pageTable(true);
    return pages;
}
const std::vector<Page>& impedancePages() {
    static const std::vector<Page> pages = pageTable(false);
    return pages;
}

// Voltages, impedances, resistors and attenuations are stored as their magnitudes; stage gains and the
// asymmetrical pages' impedances keep their sign.
const std::vector<EntryCheck>& checks() {
    static const std::vector<EntryCheck> table = {
        {0, 0, &A::InputVoltage, true},   {0, 1, &A::OutputVoltage, true}, {2, 0, &A::ImpedanceRo, true},
        {2, 1, &A::AttenuationDb, true},  {2, 0, &A::ResistorR1, true},    {2, 1, &A::ResistorR2, true},
        {4, 0, &A::ImpedanceRo, true},    {4, 1, &A::AttenuationDb, true}, {4, 0, &A::ResistorR1, true},
        {4, 1, &A::ResistorR2, true},     {3, 2, &A::AttenuationDb, true}, {5, 2, &A::AttenuationDb, true},
    };
    return table;
}

const TheoryNotes kNotes[] = {
    {"An attenuator is a network of resistors alone. Unlike a filter it lowers a signal equally at all frequencies.",
     "The attenuation is the ratio of the output voltage to the input voltage, given in decibels. Halving the "
     "voltage is -6dB at any level: 10V to 5V, or 20V to 10V.",
     "The input and output impedances, equal or not, matter for matching and for the maximum transfer of power; "
     "they come on the later pages.",
     nullptr},
    {"Amplification is the reverse of attenuation and is measured in decibels too, so this page treats a chain of "
     "amplifiers and attenuators.",
     "The overall gain of the chain is the sum of the stage gains in dB.",
     "The voltage ratio of a stage is the antilog of its gain divided by 20.",
     "The output of a stage is its input times that ratio; the final output also follows at once from the summed "
     "gain."},
    {"A symmetrical attenuator reduces its input by the voltage ratio N while keeping equal source and load "
     "impedances, for example 1k in and out.",
     "It is chosen to add attenuation to a design that already needs equal input and output impedances, for "
     "example between a 50 or 75 ohm aerial and a tuner, to prevent overloading.",
     "N is the antilog of the attenuation in dB.",
     "The page works both ways: the resistor values for a wanted attenuation, or the attenuation of given "
     "resistors."},
    {"Unequal source and load impedances make the attenuator asymmetrical, or unbalanced.",
     "N is found first; R2 is computed first and subtracted from the values found for R1 and R3, which take the two "
     "impedances into account.",
     "Impedance is written Z.", nullptr},
    {"The symmetrical pi attenuator is another network with equal input and output impedances.", nullptr, nullptr,
     nullptr},
    {"The asymmetrical pi attenuator has the characteristics of the asymmetrical T type and differs only in the "
     "arrangement of its three resistors.",
     "Two temporary values S and P, found from the source and load impedances, simplify the calculation, in which "
     "the brackets are evaluated first.",
     nullptr, nullptr},
};

// A value's text, or nothing where the value is not a number.
QString shown(float v, QString (*format)(float)) {
    return std::isfinite(v) ? format(v) : QString();
}

QString dbText(float v) {
    return N(v) + QStringLiteral("dB");
}

}  // namespace

Attenuators::Attenuators()
    : SignalWindow({.name = "Attenuators",
                    .topicNumber = kTopicNumber,
                    .heading = "ATTENUATORS",
                    .triggers = 3,
                    .inputs = 4}) {}

std::span<const Page> Attenuators::pages() const {
    return FindResistorValues ? resistorPages() : impedancePages();
}

std::span<const EntryCheck> Attenuators::entryChecks() const {
    return checks();
}

std::span<const TheoryNotes> Attenuators::theoryNotes() const {
    return kNotes;
}

void Attenuators::presetDefaults(int) {
    InputVoltage = 25.36f;
    OutputVoltage = 9.58f;
    Stage1Gain = 5;
    Stage2Gain = -6;
    Stage3Gain = -12;
    AttenuationDb = 15;
    ImpedanceRo = 50;
    ResistorR1 = 1000;
    ResistorR2 = 1500;
    SourceImpedance = 100;
    LoadImpedance = 50;
}

void Attenuators::setUpPage(int page) {
    if (page != 2 && page != 4)
        if (QPushButton* b = trigger(0)) b->setText(QStringLiteral("Resistor Values?"));
}

void Attenuators::Trigger_Click(int) {
    shell::CurrentForm = this;
    FindResistorValues = !FindResistorValues;
    Proc_1();
}

void Attenuators::drawPage(int page) {
    switch (page) {
    case 0: DrawAttenuation(); break;
    case 1: DrawCascadingStages(); break;
    default: captionPage(); break;
    }
}

void Attenuators::DrawAttenuation() {
    captionPage();
    const auto loss = attenuationDb(InputVoltage, OutputVoltage);
    const QString lossText = dbText(loss.value_or(0));
    line(0, 150, 125, 300, 0, 9);
    line(0, 150, 175, 300, 0, 9);
    box(0, 200, 100, 200, 100, 14, drawing::kShadowFilledBox);
    box(0, 200, 100, 200, 100, 9, drawing::kBox);
    text(250, 130, QStringLiteral("Attenuator."), 9, 10, true);
    text(100, 100, QStringLiteral("Voltage in."), 3, 8, true);
    text(435, 100, QStringLiteral("Voltage out."), 1, 8, true);
    verticalDimension(150, 171, 14, 3, false, VoltageText(InputVoltage), false, true);
    verticalDimension(450, 171, 14, 1, false, VoltageText(OutputVoltage), false, true);
    for (auto [dx, dy] : {std::pair{150, 125}, {150, 175}, {450, 125}, {450, 175}}) dot(dx, dy, 9);
    text(270, 150, lossText, 9, 10, true);
    fraction(0, 250, QStringLiteral("Loss dB = 20 log"), false, QStringLiteral("Vout"), QStringLiteral("Vin"), 12, 10,
             true);

    beginCalculation(*this);
    fraction(10, 25, QStringLiteral("Loss dB = 20 log"), false, N(OutputVoltage), N(InputVoltage), kCalculationColour);
    text(after(10), 25, QStringLiteral(" = ") + lossText, kCalculationColour);
}

void Attenuators::DrawCascadingStages() {
    captionPage();
    const std::array<float, 3> gains{Stage1Gain, Stage2Gain, Stage3Gain};
    const Cascade c = cascade(InputVoltage, gains);
    line(0, 30, 125, 500, 0, 4);
    line(0, 30, 175, 500, 0, 4);
    for (int k = 0; k < 3; ++k) {
        const int bx = 70 + 160 * k;
        text(bx + 25, 95, QStringLiteral("Stage ") + QString::number(k + 1) + QStringLiteral("."), 6, 8, true);
        box(0, bx, 110, 100, 80, 11, drawing::kShadowFilledBox);
        box(0, bx, 110, 100, 80, 1, drawing::kBox);
        text(bx + 30, 140, dbText(gains[size_t(k)]), 1, 10, true);
    }
    verticalDimension(30, 171, 14, 5, false, VoltageText(InputVoltage), false, true);
    dot(30, 125, 5);
    dot(30, 175, 5);
    dot(530, 125, 12);
    dot(530, 175, 12);
    verticalDimension(180, 175, 17, 4, false, shown(c.output[0], VoltageText), false, true);
    verticalDimension(340, 175, 17, 9, false, shown(c.output[1], VoltageText), false, true);
    verticalDimension(530, 171, 14, 12, true, shown(c.output[2], VoltageText), false, true);
    text(100, 50, QStringLiteral("Overall Gain/Loss = Stage 1. dB + Stage 2. dB + Stage 3. dB + ..."), 1, 8, true);
    fraction(0, 230, QStringLiteral("n = "), false, QStringLiteral("Stage Gain/Loss"), QStringLiteral("20"), 1, 8, true);
    text(0, 255, QStringLiteral("Stage Gain/Loss (antilog) = 10"), 6, 8, true);
    text(penX(), 250, QStringLiteral("n"), 6, 8, true);
    text(0, 280, QStringLiteral("Stage Output = Voltage in ") + times() + QStringLiteral(" Stage Gain"), 3, 8, true);
    text(120, 305, QStringLiteral("Each output voltage becomes the next stage input."), 8);

    beginCalculation(*this);
    const int col = kCalculationColour;
    text(10, 25,
         QStringLiteral("Overall Gain/Loss = ") + N(gains[0]) + QStringLiteral("dB + ") + N(gains[1]) +
             QStringLiteral("dB + ") + N(gains[2]) + QStringLiteral(" dB = ") + N(c.overall) + QStringLiteral("db"),
         col);
    float input = InputVoltage;
    for (int k = 0; k < 3; ++k) {
        const size_t s = size_t(k);
        const int y = 50 + 75 * k;
        const QString stage = QString::number(k + 1) + QStringLiteral(".");
        fraction(10, y, QStringLiteral("Stage ") + stage + QStringLiteral(" n = "), false, N(gains[s]),
                 QStringLiteral("20"), col);
        text(after(10), y, QStringLiteral(" = ") + N(c.exponent[s]), col);
        text(10, y + 25, QStringLiteral("Gain/Loss stage ") + stage + QStringLiteral(" = 10"), col);
        text(penX(), y + 20, N(c.exponent[s]), col);
        if (std::isfinite(c.ratio[s])) text(after(10), y + 25, QStringLiteral(" = ") + N(c.ratio[s]), col);
        if (std::isfinite(c.output[s]))
            text(10, y + 50,
                 QStringLiteral("Output stage ") + stage + QStringLiteral(" = ") + N(input) + QStringLiteral(" ") +
                     times() + QStringLiteral(" ") + N(c.ratio[s]) + QStringLiteral(" = ") + N(c.output[s]) +
                     QStringLiteral(" = ") + VoltageText(c.output[s]),
                 col);
        input = c.output[s];
    }
}

}  // namespace topics::signalcircuits
