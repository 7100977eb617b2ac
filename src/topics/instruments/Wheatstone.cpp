// The Wheatstone bridge: the two junction voltages, the sense current and the balance condition.
#include "topics/instruments/Wheatstone.h"

#include "drawing/Drawing.h"
#include "drawing/Context.h"
#include "platform/picture/PictureBox.h"
#include "drawing/symbols/Passives.h"
#include "topics/instruments/BridgeCalculations.h"
#include "topics/kit/Statements.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Units.h"

#include <array>

namespace topics::instruments {

using namespace kit;
using values::CurrentText;
using values::ResistanceText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 92;

using W = Wheatstone;
const Page kPageTable[] = {
    {.title = "Wheatstone Bridge.",
     .tools = kCalculationTools,
     .buttons = {{"Vcc", "Positive Voltage.", &W::SupplyVoltage, VoltageText},
                 {"R1 and R2", "Resistance.", &W::ResistorR1R2, ResistanceText},
                 {"R3", "Resistance.", &W::ResistorR3, ResistanceText},
                 {"Variable R4", "Resistance.", &W::ResistorR4, ResistanceText},
                 {"R5", "Resistance.", &W::ResistorR5, ResistanceText}},
     .xOffset = 60,
     .yScale = 1.28,
     .calcboxHeight = 167},
};

const std::array<const char*, 4> kTheory = {
    "The Wheatstone bridge, the basis of many test instruments, is a pair of voltage dividers connected in "
    "parallel across a DC supply and joined by the resistor R5.",
    "With equal resistor values in each half of the bridge the junction voltages are equal, so no potential "
    "difference develops across R5 and no sense current flows. An imbalance drives a current one way or the other "
    "through R5.",
    "If R3 is unknown, the direction of the current through R5 shows whether it is larger or smaller than R4.",
    "Adjusting R4 for zero sense current against a calibrated scale gives the value of R3. The sense current here "
    "is worked by Thevenin's theorem: Va and Vb are the junction voltages with R5 removed, and their difference "
    "drives the current through R5 and the bridge's own resistance, R1 and R2 in parallel plus R3 and R4 in "
    "parallel."};

QString T(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

Wheatstone::Wheatstone()
    : KitWindow({.name = "Wheatstone", .topicNumber = kTopicNumber, .heading = "MEASUREMENT", .inputs = 5}) {}

std::span<const Page> Wheatstone::pages() const {
    return kPageTable;
}

void Wheatstone::presetDefaults(int) {
    SupplyVoltage = 10;
    ResistorR1R2 = 1000;
    ResistorR3 = 1500;
    ResistorR4 = 2500;
    ResistorR5 = 5000;
}

void Wheatstone::drawPage(int page) {
    if (page == 0) DrawBridgePage();
}

void Wheatstone::TheoryButton() {
    showTheory(kTheory);
}

void Wheatstone::DrawBridgePage() {
    captionPage();
    const double r = ResistorR1R2;
    resistorV(200, 50, T("1"), 9, r);
    resistorV(336, 50, T("2"), 9, r);
    resistorV(200, 103, T("4"), 2, ResistorR4);
    resistorV(336, 103, T("3"), 5, ResistorR3);
    resistorV(268, 75, T("5"), 1, ResistorR5);
    lineTo(200, 50, 336, 50, 0);
    lineTo(200, 158, 336, 158, 0);
    lineTo(163, 185, 163, 103, 0);
    lineTo(163, 103, 200, 103, 0);
    // The right-hand lead runs clear of R3's value.
    lineTo(372, 185, 385, 185, 0);
    lineTo(385, 185, 385, 103, 0);
    lineTo(385, 103, 336, 103, 0);
    lineTo(268, 50, 268, 75, 0);
    lineTo(268, 131, 268, 158, 0);
    for (const auto& [x, y] : std::array<std::pair<int, int>, 4>{{{163, 185}, {372, 185}, {200, 103}, {336, 103}}})
        dot(x, y, 12);
    text(150, 195, T("(-)"), 12);
    text(370, 195, T("(+)"), 12);
    text(258, 35, T("Va"), 4);
    dot(268, 51, 4);
    text(258, 165, T("Vb"), 4);
    dot(268, 157, 4);
    lineTo(180, 145, 220, 105, 2);
    draw([] { drawing::DrawArrowheadAtAngle(220, 105, 215, 2, 8); });
    text(95, 120, T("(variable)."), 2);
    text(380, 92, T("R5 current balance sensor."), 1);
    horizontalDimension(168, 185, 99, 12, VoltageText(SupplyVoltage), false, true);

    const Bridge b = wheatstoneBridge(SupplyVoltage, r, ResistorR3, ResistorR4, ResistorR5);
    VoltageA = b.va;
    VoltageB = b.vb;
    SenseCurrent = b.current;
    text(400, 10, T("Vcc = ") + VoltageText(SupplyVoltage), 12, 8, true);
    text(400, 30, T("Va = ") + VoltageText(b.va), 4, 8, true);
    text(400, 50, T("Vb = ") + VoltageText(b.vb), 6, 8, true);
    text(40, 20, T("Sense Current = ") + CurrentText(b.current), 1, 8, true);

    // The sense current's arrow: conventional current flows through R5 from the higher junction to the lower, so
    // down from Va at the top when Va > Vb and up when Vb is the higher; a balanced bridge carries none. It lies on
    // R5's body, which is filled in the current's colour, so it is drawn in white to be seen.
    if (b.sign != 0) line(0, 268, 93, 0, 22, 15);
    if (b.sign > 0)
        arrowDown(268, 115, 15, 7);
    else if (b.sign < 0)
        arrowUp(268, 93, 15, 7);

    // The R3 that balances the bridge at this R4, worked to its value.
    const int balanceEnd =
        fraction(400, 185, T("R3 = ") + N(ResistorR4) + T(" ") + times() + T(" "), false, N(r), N(r), 8, 8, true);
    text(balanceEnd + 5, 185, T("= ") + ResistanceText(ResistorR4 * r / r), 8, 8, true);
    int end = fraction(20, 220, T("Va."), true, T("Vcc"), T("R1 + R2"), 4, 8, true);
    text(end + 5, 220, T(" ") + times() + T(" R1"), 4, 8, true);
    end = fraction(20, 250, T("Vb."), true, T("Vcc"), T("R3 + R4"), 6, 8, true);
    text(end + 5, 250, T(" ") + times() + T(" R4"), 6, 8, true);
    const QString bar = bars();
    fraction(20, 280, T("Sense Current."), true, T("Va - Vb"), T("R1 ") + bar + T(" R2 + R3 ") + bar + T(" R4 + R5"), 1,
             8, true);
    text(320, 220, T("Check. When bridge balanced."), 8, 8, false, drawing::Underlined);
    fraction(350, 243, T("R3 = R4 ") + times() + T(" "), false, T("R2"), T("R1"), 8, 8, true);

    beginCalculation(*this);
    // Each divider's supply and resistors as entered where its shown voltage needs them (10 / 1512.345 x 12.345,
    // not 12.35).
    using Three = std::array<double, 3>;
    const auto divider = [](double supply, double top, double bottom, double volts) {
        return workedFactorsUntil<3>(
                   {supply, top, bottom}, [](const Three& p) { return p[0] / (p[1] + p[2]) * p[2]; },
                   [volts](double worked) {
                       return givesN(worked, volts) && VoltageText(worked) == VoltageText(volts);
                   },
                   7)
            .texts;
    };
    const auto vaParts = divider(SupplyVoltage, r, r, b.va);
    end = fraction(10, 20, T("Va"), true, vaParts[0], vaParts[1] + T(" + ") + vaParts[2], kCalculationColour);
    text(end + 5, 20, T(" ") + times() + T(" ") + vaParts[2] + T(" = ") + N(b.va) + T(" = ") + VoltageText(b.va),
         kCalculationColour);
    const auto vbParts = divider(SupplyVoltage, ResistorR3, ResistorR4, b.vb);
    end = fraction(10, 50, T("Vb"), true, vbParts[0], vbParts[1] + T(" + ") + vbParts[2], kCalculationColour);
    text(end + 5, 50, T(" ") + times() + T(" ") + vbParts[2] + T(" = ") + N(b.vb) + T(" = ") + VoltageText(b.vb),
         kCalculationColour);
    text(10, 75,
         T("R1 ") + bar + T(" R2 = ") + ResistanceText(b.upper) + T(",  R3 ") + bar + T(" R4 = ") +
             ResistanceText(b.lower),
         kCalculationColour);
    // The junction voltages and the halves' resistances carry the digits the current needs (5 - 10 over 5501
    // would be -908.9uA where 9.996V gives -908.2uA).
    const double r5 = ResistorR5;
    // The microamps too: 5 - 10 over 5500.47 is -909.01uA, the bridge's -908.67uA.
    const double current = b.current;
    const auto f = workedFactorsUntil<4>(
        {b.va, b.vb, b.upper, b.lower},
        [r5](const std::array<double, 4>& v) { return (v[0] - v[1]) / (v[2] + v[3] + r5); },
        [current](double worked) { return givesN(worked, current) && CurrentText(worked) == CurrentText(current); }, 7);
    end = fraction(10, 105, T("Sense Current"), true, f.texts[0] + T(" - ") + f.texts[1],
                   f.texts[2] + T(" + ") + f.texts[3] + T(" + ") + N(ResistorR5), kCalculationColour);
    // The result on the line below when the factors leave it no room in the box (a 1538.461538 and a 3.846154).
    const QString result = T("= ") + N(b.current) + T(" = ") + CurrentText(b.current);
    const double room = Calcbox ? double(Calcbox->pixelWidth()) : 1e9;
    const bool below = end + 10 + drawing::textWidth(result) > room - 4;
    if (below)
        text(30, 128, result, kCalculationColour);
    else
        text(end + 10, 105, result, kCalculationColour);
    if (b.sign < 0)
        text(30, below ? 150 : 135, T("Negative sense current indicates opposite imbalance."), kCalculationColour);
}

}  // namespace topics::instruments
