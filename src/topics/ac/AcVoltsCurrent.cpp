// AC voltage and current: six pages on the phase of voltage and current in AC circuits.
#include "topics/ac/AcVoltsCurrent.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/ac/ACtheory.h"
#include "topics/ac/AcCommon.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace topics::ac {

namespace {

constexpr int kTopicNumber = 13;

using values::AngleText;
using values::CurrentText;
using values::ResistanceText;
using values::VoltageText;

const ValueButton kVoltage{"Voltage", "Positive Voltage.", &AcVoltsCurrent::Voltage, VoltageText};
const ValueButton kCurrent{"Current", "Current.", &AcVoltsCurrent::Current, CurrentText};

const Page kPageTable[] = {
    {.title = "Resistor, Voltage and Current Relationship.",
     .tools = kCalculationTools,
     .buttons = {kVoltage, kCurrent},
     .xOffset = kAcXOffset,
     .calcboxHeight = 148},
    {.title = "Capacitor, Voltage and Current Relationship.",
     .tools = kCalculationTools,
     .buttons = {kVoltage, kCurrent},
     .xOffset = kAcXOffset,
     .calcboxHeight = 148},
    {.title = "Inductor, Voltage and Current Relationship.",
     .tools = kCalculationTools,
     .buttons = {kVoltage, kCurrent},
     .xOffset = kAcXOffset,
     .calcboxHeight = 148},
    {.title = "Series RCL Voltage Current Relationships.",
     .tools = kCalculationTools,
     .buttons = {{"I", "Current.", &AcVoltsCurrent::Current, CurrentText},
                 {"R", "Resistance.", &AcVoltsCurrent::Resistance, ResistanceText},
                 {"XL", "Resistance.", &AcVoltsCurrent::InductiveReactance, ResistanceText},
                 {"Xc", "Resistance.", &AcVoltsCurrent::CapacitiveReactance, ResistanceText}},
     .xOffset = kAcXOffset,
     .calcboxHeight = 148},
    {.title = "Angle of Rotation.",
     .tools = kPlainTools,
     .buttons = {{"Phase Angle", "Angle.", &AcVoltsCurrent::PhaseAngle, AngleText}},
     .xOffset = kAcXOffset},
    // The parallelogram's values are restored by its own set-up only.
    {.title = "Parallelogram for Voltage Phase Angles.",
     .tools = kPlainTools,
     .buttons = {{"Voltage Va", "Positive Voltage.", &AcVoltsCurrent::VoltageA, VoltageText, 100},
                 {"Va Phase \xc3\xb8", "Angle.", &AcVoltsCurrent::PhaseA, AngleText, 60},
                 {"Voltage Vb", "Positive Voltage.", &AcVoltsCurrent::VoltageB, VoltageText, 75},
                 {"Vb Phase \xc3\xb8", "Angle.", &AcVoltsCurrent::PhaseB, AngleText, -30}},
     .xOffset = kAcXOffset},
};

constexpr PageLimit kLimits[] = {{0, 2, 0, 100}, {0, 2, 1, 0.1}, {4, 4, 0, 360}, {5, 5, 1, 90}, {5, 5, 3, 90}};

// The component pages draw their waves at this share of their entries' values, so that the largest entries (100 V,
// 100 mA) peak inside the axis, 75 units either side of its middle.
constexpr double kWaveShare = 0.7;

// The three component pages.
struct ComponentPage {
    const char* name;
    double AcVoltsCurrent::*result;
    int voltageColour, currentColour, formulaColour;
    int valueX;
    int currentKind;  // 0: the page draws an in-phase sine itself
    int symbolX;
    int resultY;  // the result text under the symbol; 0: the resistor shows its value itself
    const char* voltageCaption;
    int voltageCaptionX;
    const char* currentCaption;
};

const ComponentPage kComponentPages[] = {
    {"R", &AcVoltsCurrent::Resistance, 12, 9, 2, 400, 0, 365, 0, "Voltage in phase across R", 150, "Current through R"},
    {"Xc", &AcVoltsCurrent::CapacitiveReactance, 5, 1, 12, 370, 4, 375, 195, "Lagging Voltage across C", 150,
     "Current through C"},
    {"XL", &AcVoltsCurrent::InductiveReactance, 2, 6, 9, 370, 3, 360, 190, "Leading Voltage across L", 130,
     "Current through L"},
};

// The waveform panels of the series RCL page.
struct RclPanel {
    int x;
    int kind;
    int colour;
    const char* caption1;
    const char* caption2;
    int captionX;
};
const RclPanel kRclPanels[] = {
    {35, 1, 9, "Resistor.", "voltage in-phase.", 50},
    {160, 4, 12, "Inductor.", "leading voltage.", 180},
    {280, 3, 5, "Capacitor.", "lagging voltage.", 300},
};

}  // namespace

AcVoltsCurrent::AcVoltsCurrent()
    : KitWindow(
          {.name = "AcVoltsCurrent", .topicNumber = kTopicNumber, .heading = "AC VOLTAGE AND CURRENT", .inputs = 4}) {}

std::span<const Page> AcVoltsCurrent::pages() const {
    return kPageTable;
}

void AcVoltsCurrent::createOwnControls(QWidget*) {
    layOutAcPanel(*this);
}

void AcVoltsCurrent::presetDefaults(int) {
    Voltage = 50;
    Current = 0.1;
    Resistance = 200;
    InductiveReactance = 1500;
    CapacitiveReactance = 2000;
    PhaseAngle = 45;
}

void AcVoltsCurrent::valueEntered(int page, int index) {
    limitByTable(*this, page, index, kLimits);
}

void AcVoltsCurrent::drawPage(int page) {
    switch (page) {
        case 0:
        case 1:
        case 2:
            componentPage(page);
            break;
        case 3:
            SeriesRclPage();
            break;
        case 4:
            RotationPage();
            break;
        case 5:
            ParallelogramPage();
            break;
        default:
            break;
    }
}

void AcVoltsCurrent::TheoryButton() {
    static const std::array<const char*, 4> notes[] = {
        {"A current flowing through a series circuit with a resistor develops a voltage across the resistor's "
         "terminals that is in phase with the current.",
         "The resistor's value follows from AC Ohm's law, R = V \xc3\xb7 I.", nullptr, nullptr},
        {"A current flowing through a series circuit with a capacitor develops a voltage across the capacitor's "
         "terminals.",
         "Voltages that peak to the right of the current waveform on the horizontal scale lag the current by "
         "90\xc2\xb0,"
         " because the capacitor takes time to charge. Changing the relative values of voltage and current does not "
         "change their phase relationship.",
         "The capacitor's reactance, its AC resistance, follows from Ohm's law, Xc = V \xc3\xb7 I.", nullptr},
        {"A current flowing through a series circuit with an inductor develops a voltage across the coil that leads "
         "the current by 90\xc2\xb0: the EMF induced in the coil opposes every change of current (Lenz's law) and is "
         "greatest where the current changes fastest, as it passes through zero.",
         "Voltages that peak to the left of the current waveform lead by 90\xc2\xb0. The inductor's reactance, its AC "
         "resistance, follows from AC Ohm's law, XL = V \xc3\xb7 I.",
         nullptr, nullptr},
        {"A voltage across a resistor, an inductor and a capacitor in series drives a current I. The voltage across C "
         "lags the current and the voltage across L leads it.",
         "The voltage amplitudes depend on the resistance and on the reactances of C and L at the applied "
         "frequency.",
         "The voltages across L and C partly cancel, depending on their relative amplitudes, because they are "
         "180\xc2\xb0 out of phase. The resistance that real capacitors and inductors have is ignored here.",
         nullptr},
        {"An AC voltage or current across a resistive circuit changes its instantaneous value through the 360\xc2\xb0 "
         "cycle: from 0\xc2\xb0 it rises to its positive maximum at 90\xc2\xb0 and falls to zero at 180\xc2\xb0, then "
         "repeats in the negative direction from 180\xc2\xb0 to 360\xc2\xb0.",
         "The value at any point is the instantaneous value, which follows the waveform and reflects the peak "
         "amplitude.",
         "The Angular Values page of the AC Measurements topic takes a closer look at these values.", nullptr},
        {"A phasor diagram is a convenient way of representing AC voltages.",
         "Phase angles of inductive circuits are plotted above the zero line (V leads I) and those of capacitive "
         "circuits below it (V lags I).",
         "Resistor currents and voltages are in phase and lie on the 0\xc2\xb0 line. The diagram is completed as a "
         "parallelogram, and the length and angle of the resultant show the circuit conditions.",
         nullptr},
    };
    const int p = page();
    showTheory(p >= 0 && p < int(std::size(notes)) ? notes[p] : std::array<const char*, 4>{});
}

void AcVoltsCurrent::componentPage(int page) {
    const ComponentPage& d = kComponentPages[page];
    captionPage();
    const int vc = d.voltageColour, ic = d.currentColour;
    const QString name = QString::fromLatin1(d.name);

    line(0, 95, 75, 0, 150, 0);
    text(80, 75, QStringLiteral("+"), 0, 10, true);
    text(80, 215, QStringLiteral("-"), 0, 10, true);
    // A current of 0 has no quotient: the result keeps its value and its texts are left out.
    double& result = this->*d.result;
    const bool haveResult = divideInto(result, Voltage, Current);
    text(d.valueX, 50, QStringLiteral("Voltage = ") + VoltageText(Voltage), vc, 8, true);
    text(d.valueX, 70, QStringLiteral("Current = ") + CurrentText(Current), ic, 8, true);
    text(340, 140, QStringLiteral("Alternating Current I"), ic);
    line(0, 340, 157, 110, 0, ic);
    arrowRight(450, 157, ic, 8);
    commands(335, 180, QStringLiteral("c0 nd40 r40 br50 r40 d40"));
    dot(335, 220, vc);
    dot(465, 220, vc);
    horizontalDimension(339, 220, 60, vc, QStringLiteral("AC voltage V"), false, true);
    fraction(380, 260, name, true, QStringLiteral("V"), QStringLiteral("I"), d.formulaColour, 8, true);
    phaseWaveform(95, 150, Voltage * kWaveShare, 1, vc);
    // The current is drawn on one scale on all three pages (100 mA to 100 units before the share), as the voltage is,
    // so that a current of a few milliamperes still shows its phase beside the voltage's.
    if (d.currentKind == 0)
        sineChain({95, 150, 90, 1, 4, Current * 1000 * kWaveShare, ic});
    else
        phaseWaveform(95, 150, Current * 1000 * kWaveShare, d.currentKind, ic);
    switch (page) {
        case 0:
            resistorH(d.symbolX, 180, QString(), 2, haveResult ? result : 0);
            break;
        case 1:
            capacitorH(d.symbolX, 180, 12);
            break;
        default:
            inductorH(d.symbolX, 180, 9);
            break;
    }
    if (d.resultY != 0 && haveResult)
        centredText(400, d.resultY, name + QStringLiteral(" = ") + ResistanceText(result), d.formulaColour);
    text(d.voltageCaptionX, 60, QString::fromLatin1(d.voltageCaption), vc);
    text(190, 120, QString::fromLatin1(d.currentCaption), ic);
    text(0, 280, QStringLiteral("Since we are only interested in relative phase angles,"), 8);
    text(0, 295, QStringLiteral("Input values restricted to 100V and 100mA."), 8);

    beginCalculation(*this);
    // The entered values are written with the digits they were entered with (12.345, not 12.35).
    fraction(10, 25, name, true, enteredText(Voltage), enteredText(Current), kCalculationColour);
    // With no current the opposition to it is infinite (an open circuit).
    text(penX() + 10, 25,
         haveResult ? QStringLiteral(" = ") + N(result) + QStringLiteral(" = ") + ResistanceText(result)
                    : infiniteResult(),
         kCalculationColour);
}

void AcVoltsCurrent::SeriesRclPage() {
    captionPage();
    resistorH(101, 75, QString(), 9, 0);
    inductorH(170, 75, 12);
    capacitorH(245, 75, 5);
    commands(100, 75, QStringLiteral("C0 D40 R75 BR50 R75 U40 l10 bl40 l10"));
    sineCycle(185, 115, 12, 2);
    for (const int x : {100, 169, 246, 300}) line(3, x, 73, 0, -25, 0);
    horizontalDimension(100, 40, 34, 9, QStringLiteral("VR"), true, true);
    horizontalDimension(170, 40, 37, 12, QStringLiteral("VL"), true, true);
    horizontalDimension(247, 40, 26, 5, QStringLiteral("VC"), true, true);
    horizontalDimension(115, 90, 80, 1, QStringLiteral("I"), false, true);
    text(175, 130, QStringLiteral("Applied voltage."), 2);

    const double vR = Current * Resistance, vL = Current * InductiveReactance, vC = Current * CapacitiveReactance;
    text(430, 40, QStringLiteral("I = ") + CurrentText(Current), 1, 8, true);
    text(430, 60, QStringLiteral("R = ") + ResistanceText(Resistance), 9, 8, true);
    text(430, 80, QStringLiteral("XL = ") + ResistanceText(InductiveReactance), 12, 8, true);
    text(430, 100, QStringLiteral("Xc = ") + ResistanceText(CapacitiveReactance), 5, 8, true);
    text(430, 120, QStringLiteral("VR = ") + VoltageText(vR), 9, 8, true);
    text(430, 140, QStringLiteral("VL = ") + VoltageText(vL), 12, 8, true);
    text(430, 160, QStringLiteral("VC = ") + VoltageText(vC), 5, 8, true);
    text(50, 305, QStringLiteral("Waveforms are re-scaled for new values."), 8);
    text(10, 280, QStringLiteral("VR = I ") + times() + QStringLiteral(" R"), 9, 8, true);
    text(100, 280, QStringLiteral("VL = I ") + times() + QStringLiteral(" XL"), 12, 8, true);
    text(190, 280, QStringLiteral("VC = I ") + times() + QStringLiteral(" Xc"), 5, 8, true);
    text(390, 267, QStringLiteral("Note."), 0);
    text(390, 280, QStringLiteral("XL = Reactance L at applied frequency."), 0);
    text(390, 293, QStringLiteral("Xc = Reactance C at applied frequency."), 0);

    // The largest wave fills 35 of the 50 units each side of its axis, the others in proportion, so every wave
    // stays inside its panel and clear of the captions; with no voltage at all they are drawn flat.
    const double voltages[] = {vR, vL, vC};
    double scale = 0;
    divideInto(scale, 35, std::max({std::fabs(vR), std::fabs(vL), std::fabs(vC)}));
    for (int i = 0; i < 3; ++i) {
        const RclPanel& p = kRclPanels[i];
        const double amplitude = std::floor(voltages[i] * scale);
        line(0, p.x, 130, 0, 100, 0);
        // The current's wave is a reference of fixed height, flat when no current flows.
        phaseWaveform(p.x, 180, Current != 0 ? 10 : 0, 1, 1);
        phaseWaveform(p.x, 180, std::isfinite(amplitude) ? amplitude : 0, p.kind, p.colour);
        text(p.captionX, 220, QString::fromLatin1(p.caption1), 0);
        text(p.captionX, 230, QString::fromLatin1(p.caption2), 0);
    }

    beginCalculation(*this);
    const struct {
        const char* name;
        double ohms, volts;
    } lines[] = {{"VR = ", Resistance, vR}, {"VL = ", InductiveReactance, vL}, {"VC = ", CapacitiveReactance, vC}};
    for (int i = 0; i < 3; ++i)
        text(10, 25 + 25 * i,
             QString::fromLatin1(lines[i].name) + enteredText(Current) + QStringLiteral(" ") + times() +
                 QStringLiteral(" ") + enteredText(lines[i].ohms) + QStringLiteral(" = ") + N(lines[i].volts) +
                 QStringLiteral(" = ") + VoltageText(lines[i].volts),
             kCalculationColour);
}

void AcVoltsCurrent::RotationPage() {
    captionPage();
    degreeGrid({180, 8, 2, 0, true, {97, 138, 180, 225, 270}, 30, 200});
    line(0, 372, 220, 140, 0, 4);
    line(0, 442, 160, 0, 120, 4);
    // The rotating phasor ends inside its axes, so at 0, 90, 180 and 270 degrees its arrowhead stays off their labels.
    lineAtAngle(442, 220, 68, PhaseAngle, 12, true);
    text(520, 215, QStringLiteral("0") + degree(), 0, 8, true);
    text(335, 215, QStringLiteral("180") + degree(), 0, 8, true);
    text(435, 145, QStringLiteral("90") + degree(), 0, 8, true);
    text(435, 285, QStringLiteral("270") + degree(), 0, 8, true);
    text(350, 50, QStringLiteral("Phase Angle = ") + AngleText(PhaseAngle), 12, 8, true);
    sineChain({100, 120, 360, 0.5, 1, 50, 2});
    // A negative angle is the same point of the cycle as the angle plus 360: the marker stays on the drawn cycle.
    line(3, 100 + angleOnCycle(PhaseAngle) / 2, 50, 0, 150, 12);
}

void AcVoltsCurrent::ParallelogramPage() {
    captionPage();
    text(360, 200, QStringLiteral("Voltage Va = ") + VoltageText(VoltageA), 12, 8, true);
    text(360, 215, QStringLiteral("Voltage Va angle = ") + AngleText(PhaseA), 12, 8, true);
    text(360, 230, QStringLiteral("Voltage Vb = ") + VoltageText(VoltageB), 5, 8, true);
    text(360, 245, QStringLiteral("Voltage Vb angle = ") + AngleText(PhaseB), 5, 8, true);
    const double quadrature = VoltageA * sinDegrees(PhaseA) + VoltageB * sinDegrees(PhaseB);
    const double inPhase = VoltageA * cosDegrees(PhaseA) + VoltageB * cosDegrees(PhaseB);
    const double resultant = std::sqrt(quadrature * quadrature + inPhase * inPhase);
    // The phase printed and stored is the direction of the resultant drawn.
    PhaseAngle = phaseOf(quadrature, inPhase);
    text(360, 260, QStringLiteral("Resultant Voltage VR = ") + VoltageText(resultant), 9, 8, true);
    phasorSum(100, 160, 200, VoltageA, VoltageB, PhaseA, PhaseB, QStringLiteral("Va"), QStringLiteral("Vb"),
              QStringLiteral("Vr"), 12, 5, 9);
    // Two equal voltages at +90 and -90 degrees cancel: a resultant of nothing has no direction.
    text(360, 275,
         resultant == 0 ? QStringLiteral("Phase: none, no resultant")
                        : QStringLiteral("Phase = ") + AngleText(PhaseAngle),
         9, 8, true);
}

}  // namespace topics::ac
