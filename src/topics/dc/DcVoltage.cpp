// DC voltage: the voltage divider's current and output voltage, unloaded and with a load connected.
#include "topics/dc/DcVoltage.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/dc/DcCommon.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <array>
#include <vector>

namespace topics::dc {

namespace {

constexpr int kTopicNumber = 9;
constexpr int kPages = 2;

using Button = ValueButton;

const Button kVin{"Vin", "Positive Voltage.", &DcVoltage::InputVoltage, values::VoltageText};
const Button kR1{"R1", "Resistance.", &DcVoltage::Resistance1, values::ResistanceText};
const Button kR2{"R2", "Resistance.", &DcVoltage::Resistance2, values::ResistanceText};
const Button kLoad{"Load", "Resistance.", &DcVoltage::LoadResistance, values::ResistanceText};

const Page kPageTable[kPages] = {
    {.title = "Voltage Divider.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {kVin, kR1, kR2},
     .xOffset = kDcXOffset},
    {.title = "Loading a Voltage Divider.",
     .tools = kCalculationTools,
     .triggers = {kShown},
     .buttons = {kVin, kR1, kR2, kLoad},
     .xOffset = kDcXOffset},
};

const QString kAddLoad = QStringLiteral("Add Load");
const QString kRemoveLoad = QStringLiteral("Remove Load");

using values::CurrentText;
using values::ResistanceText;
using values::VoltageText;

}  // namespace

DcVoltage::DcVoltage()
    : KitWindow({.name = "DcVoltage", .topicNumber = kTopicNumber, .heading = "DC VOLTAGE", .triggers = 3,
                 .inputs = 4}) {}

std::span<const Page> DcVoltage::pages() const {
    return kPageTable;
}

void DcVoltage::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
}

void DcVoltage::presetDefaults(int) {
    InputVoltage = 30;
    Resistance1 = 10000;
    Resistance2 = 4700;
    LoadResistance = 10000;
    LoadConnected = false;
}

void DcVoltage::setUpPage(int) {
    // Every set-up takes the load off, whichever page shows the button.
    if (QPushButton* b = trigger(0)) b->setText(kAddLoad);
}

void DcVoltage::drawPage(int page) {
    switch (page) {
        case 0:
            VoltageDividerPage();
            break;
        case 1:
            LoadedVoltageDividerPage();
            break;
        default:
            break;
    }
}

void DcVoltage::TheoryButton() {
    static const std::array<std::array<QString, 4>, kPages> kTheory = {{
        {QStringLiteral("A simple voltage divider is made of two resistors connected across a voltage supply."),
         QStringLiteral("A current I flows through R1 and R2, set by their combined value. The lower voltage Vout, "
                        "across R2, follows from Ohm's law as I ") +
             times() + QStringLiteral(" R2."),
         QStringLiteral("Circuits connected to the Vout junction are its load. The load current flows through R1 in "
                        "addition to the current in R2, and the larger voltage drop across R1 pulls the junction "
                        "voltage down."),
         QString()},
        {QStringLiteral("A voltage divider gives a fixed reference voltage. A load current that is small compared with "
                        "the current through R1 can be ignored; a larger one pulls the junction voltage down."),
         QStringLiteral("With a steady load current the divider is ideal and its voltages can be calculated as shown. "
                        "A strongly varying load calls for a series voltage regulator instead."),
         QStringLiteral("Vout is set by the ratio R2 : (R1 + R2). A load across R2 raises the current through R1 and "
                        "lowers the output voltage."),
         QStringLiteral("A rule of thumb: choose R1 and R2 so that the divider current is ten times the load "
                        "current.")},
    }};
    const int p = page();
    showTheory(p >= 0 && p < kPages ? kTheory[size_t(p)] : std::array<QString, 4>{});
}

void DcVoltage::drawDivider() {
    battery(100, 75, 4, true);
    commands(100, 80, QStringLiteral("c0 U50 R180 D20 bd100 D20 L180 U50"));
    commands(107, 70, QStringLiteral("C1 U35 R157 D130 L157 U35"));
}

void DcVoltage::VoltageDividerPage() {
    captionPage();
    setCalcboxHeight(*this, 167);
    const double Vin = InputVoltage, R1 = Resistance1, R2 = Resistance2;

    drawDivider();
    commands(285, 105, QStringLiteral("c4 r70 bd65 l70"));
    text(55, 86, QStringLiteral("Vin"), 4);
    resistorV(280, 50, QStringLiteral("1"), 2, R1);
    resistorV(280, 100, QStringLiteral("2"), 2, R2);
    text(45, 100, VoltageText(Vin), 4);

    text(450, 30, QStringLiteral("Vin = ") + VoltageText(Vin), 4, 8, true);
    const double RT = R1 + R2;
    text(450, 50, QStringLiteral("Total R = ") + ResistanceText(RT), 2, 8, true);
    divideInto(CircuitCurrent, Vin, R1 + R2);
    const QString current = QStringLiteral("I = ") + CurrentText(CircuitCurrent);
    text(450, 70, current, 1, 8, true);
    text(130, 40, current, 1);

    OutputVoltage = CircuitCurrent * R2;
    verticalDimension(355, 170, 24, 4, false, VoltageText(OutputVoltage), false, true);
    text(450, 90, QStringLiteral("Vout = ") + VoltageText(OutputVoltage), 4, 8, true);

    text(0, 210, QStringLiteral("Vin = I ") + times() + QStringLiteral(" (R1 + R2)"), 4, 8, true);
    fraction(0, 240, QStringLiteral("I"), true, QStringLiteral("V"), QStringLiteral("R1 + R2"), 1, 8, true);
    fraction(0, 270, QStringLiteral("Rtotal = R1 + R2 or "), true, QStringLiteral("V"), QStringLiteral("I"), 2, 8,
             true);
    text(0, 300, QStringLiteral("Vout = I ") + times() + QStringLiteral(" R2"), 4, 8, true);

    beginCalculation(*this);
    const int c = kCalculationColour;
    const double I = CircuitCurrent, Vout = OutputVoltage;
    // The current is written once, with the digits both of its products need to give their voltages as shown, in
    // both forms (0.006382 x 4700 is 30, the output 29.99V).
    const auto reads = [](double worked, double volts) {
        return givesN(worked, volts) && VoltageText(worked) == VoltageText(volts);
    };
    const QString amps = workedFactorsUntil<1>(
                             {I}, [](const std::array<double, 1>& f) { return f[0]; },
                             [&](double shown) { return reads(shown * (R1 + R2), Vin) && reads(shown * R2, Vout); }, 7)
                             .texts[0];
    text(10, 30,
         QStringLiteral("Vin = ") + amps + QStringLiteral(" ") + times() + QStringLiteral(" (") + enteredText(R1) +
             QStringLiteral(" + ") + enteredText(R2) + QStringLiteral(") = ") + enteredText(Vin) + QStringLiteral(" = ") + VoltageText(Vin),
         c);
    calculationFraction(60, QStringLiteral("I"), enteredText(Vin), enteredText(R1) + QStringLiteral(" + ") + enteredText(R2),
                        QStringLiteral("= ") + amps + QStringLiteral(" = ") + CurrentText(I));
    // The quotient's current carries the digits the shown total needs (30 / 0.002041 is 14698.68, not 14700).
    const auto quotient = workedFactorsUntil<2>(
        {Vin, I}, [](const std::array<double, 2>& f) { return f[0] / f[1]; },
        [&](double worked) { return givesN(worked, RT); });
    calculationFraction(90,
                        QStringLiteral("Rtotal = ") + enteredText(R1) + QStringLiteral(" + ") + enteredText(R2) + QStringLiteral(" or "),
                        quotient.texts[0], quotient.texts[1],
                        QStringLiteral("= ") + N(RT) + QStringLiteral(" = ") + ResistanceText(RT));
    text(10, 120,
         QStringLiteral("Vout = ") + amps + QStringLiteral(" ") + times() + QStringLiteral(" ") + enteredText(R2) +
             QStringLiteral(" = ") + N(Vout) + QStringLiteral(" = ") + VoltageText(Vout),
         c);
}

void DcVoltage::LoadedVoltageDividerPage() {
    captionPage();
    setCalcboxHeight(*this, 148);
    const double Vin = InputVoltage, R1 = Resistance1, R2 = Resistance2;
    const QString x = times(), parallel = bars();

    drawDivider();
    commands(280, 105, QStringLiteral("c0 r70 bd65 l70"));
    smallDot(280, 105, 0);
    smallDot(280, 170, 0);
    fraction(0, 205, QStringLiteral("Vout = Vin ") + x + QStringLiteral(" "), false, QStringLiteral("R2"),
             QStringLiteral("R1 + R2"), 12, 8, true);
    text(55, 86, QStringLiteral("Vin"), 12);
    resistorV(280, 50, QStringLiteral("1"), 2, R1);
    resistorV(280, 100, QStringLiteral("2"), 2, R2);

    double ratio = 0;
    if (divideInto(ratio, R2, R1 + R2)) OutputVoltage = ratio * Vin;
    text(45, 100, VoltageText(Vin), 12);
    divideInto(CircuitCurrent, Vin, R1 + R2);

    beginCalculation(*this);
    setCalcboxHeight(*this, 148);
    const int c = kCalculationColour;
    text(5, 15, QStringLiteral("Unloaded output."), c);
    fraction(80, 40, QStringLiteral("Vout = ") + enteredText(Vin) + QStringLiteral(" ") + x + QStringLiteral(" "), false, enteredText(R2),
             enteredText(R1) + QStringLiteral(" + ") + enteredText(R2), c);
    text(penX() + 10, 40, QStringLiteral(" = ") + N(OutputVoltage) + QStringLiteral(" = ") + VoltageText(OutputVoltage),
         c);

    backToPicture(*this);
    QString prefix = QStringLiteral("Vout = ");
    if (LoadConnected) {
        const double RL = LoadResistance;
        divideInto(ParallelResistance, R2 * RL, R2 + RL);
        const double R2L = ParallelResistance;
        if (divideInto(ratio, R2L, R2L + R1)) OutputVoltage = ratio * Vin;
        divideInto(CircuitCurrent, Vin, R2L + R1);
        prefix = QStringLiteral("Loaded Vout = ");
        text(400, 80, QStringLiteral("R2 ") + parallel + QStringLiteral(" Load = ") + ResistanceText(R2L), 0, 8, true);
        text(0, 230, QStringLiteral("Effect of connecting"), 0, 8, true);
        text(0, 245, QStringLiteral("a load across R2."), 0, 8, true);
        fraction(0, 270, QStringLiteral("Vout = Vin ") + x + QStringLiteral(" "), false,
                 QStringLiteral("R2 ") + parallel + QStringLiteral(" Load"),
                 QStringLiteral("R1 + (R2 ") + parallel + QStringLiteral(" Load)"), 12, 8, true);
        text(20, 295, QStringLiteral("'") + parallel + QStringLiteral("' means in parallel."), 6);
        commands(280, 105, QStringLiteral("c0 r150 d5 bd55 d5 l150"));
        // R1's current divides at the junction: the loop goes on down beside R2, and the load's share runs round
        // inside the load's own loop, from beside R2 to the bottom rail.
        commands(292, 115, QStringLiteral("C1 R131 D50 L131"));
        resistorV(430, 110, QStringLiteral("Load"), 2, RL);
        text(400, 60, QStringLiteral("Load = ") + ResistanceText(RL), 2, 8, true);

        toCalcbox(*this);
        text(5, 65, QStringLiteral("Loaded output."), c);
        // The parallel pair carries the digits the shown output needs (1.5 x 0.971 / 1000000.971 is not 1.45588E-06).
        const QString pair = workedFactors<1>(
                                 {R2L}, [&](const std::array<double, 1>& f) { return Vin * f[0] / (R1 + f[0]); },
                                 OutputVoltage, VoltageText)
                                 .texts[0];
        fraction(80, 90, QStringLiteral("Vout = ") + enteredText(Vin) + QStringLiteral(" ") + x + QStringLiteral(" "), false,
                 pair, enteredText(R1) + QStringLiteral(" + ") + pair, c);
        text(penX() + 10, 90,
             QStringLiteral("= ") + N(OutputVoltage) + QStringLiteral(" = ") + VoltageText(OutputVoltage), c);
        drawing::CurrentPicture = Picture1.data();
    }

    backToPicture(*this);
    text(130, 40, QStringLiteral("I = ") + CurrentText(CircuitCurrent), 1);
    verticalDimension(345, 170, 24, 12, false, VoltageText(OutputVoltage), false, true);
    text(400, 40, prefix + VoltageText(OutputVoltage), 12, 8, true);
}

void DcVoltage::Trigger_Click(int) {
    drawing::XOffset = kDcXOffset;
    shell::hideWindow(QStringLiteral("CalcForm"));
    LoadConnected = !LoadConnected;
    if (QPushButton* b = trigger(0)) b->setText(LoadConnected ? kRemoveLoad : kAddLoad);
    results();
}

}  // namespace topics::dc
