// Diode theory: the PN junction, its bias, a simple lamp circuit and the forward resistance read from the curve.
#include "topics/supplies/DiodeTheory.h"
#include "values/Constants.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Passives.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace topics::supplies {

using namespace kit;
using values::CurrentText;
using values::ResistanceText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 40;
constexpr int kCalcboxHeight = 148;
constexpr double kDefaultBias = 0.0005;
constexpr double kForwardLimit = 2;
constexpr double kReverseLimit = 50;
constexpr double kPointCurrentLimit = 0.015;
// The voltage at which the drawn curve reaches the current limit (432.7 picture units across).
constexpr double kPointVoltsLimit = (419 + (380 - 20000 * kPointCurrentLimit - 214) / ((19.0 - 214.0) / 20.0) - 70) / 500;
// The junction's saturation current: the reverse current below breakdown once the bias is a few VT.
constexpr double kLeakageCurrent = 1e-8;
// The thermal voltage kT/q at room temperature.
constexpr double kThermalVoltage = 0.026;
// The reverse breakdown voltage: above it the reverse current rises sharply.
constexpr double kBreakdownVolts = 40;
// Where the junction's resistance falls to its forward value.
constexpr double kKnee = 0.6;

QString T(const char* s) {
    return QString::fromUtf8(s);
}

QString trimmed(const QString& s) {
    return s.trimmed();
}

const ValueButton kForwardBias{"Forward Bias", "Positive Voltage.", &DiodeTheory::DiodeVolts, VoltageText};
const ValueButton kReverseBias{"Reverse Bias", "Positive Voltage.", &DiodeTheory::DiodeVolts, VoltageText};

const Page kPageTable[] = {
    {.title = "The PN Junction Diode Characteristics.", .tools = kPlainTools, .triggers = kNoTriggers, .xOffset = 60},
    {.title = "Simple Diode Circuit.", .tools = kPlainTools, .triggers = {kShown}, .xOffset = 60},
    {.title = "Forward Biased PN Junction.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {kForwardBias},
     .xOffset = 60,
     .calcboxHeight = kCalcboxHeight},
    {.title = "Reverse Biased PN Junction.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {kReverseBias},
     .xOffset = 60,
     .calcboxHeight = kCalcboxHeight},
    {.title = "Finding the Diode Forward Resistance.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {{"V", "Positive Voltage.", &DiodeTheory::DiodeVolts, VoltageText},
                 {"I", "Current.", &DiodeTheory::DiodeCurrent, CurrentText}},
     .xOffset = 60,
     .yScale = 1,
     .calcboxHeight = kCalcboxHeight},
};

const kit::TheoryNotes kTheory[] = {
    {"Diodes (rectifiers) pass a high current in one direction, through a forward resistance of only a few ohms, "
     "and block it in the other direction.",
     "A diode is a piece of p-type material (holes, from trivalent atoms) joined to a piece of n-type material "
     "(electrons, from pentavalent atoms). At the junction electrons and holes recombine, leaving a region "
     "with very few carriers, holding only the fixed ions (negative acceptors on the p side, positive donors on the "
     "n side): the depletion region.\n\n"
     "An atom that has gained or lost an electron carries a charge and is called an 'ion'.",
     "The depletion region, with almost no free carriers, acts as an insulator. Forward bias (the p-type material "
     "to the battery's +) makes it contract until the diode's resistance is only a few ohms; reverse bias expands "
     "it to a very high resistance.",
     "The I, V curve shows a typical forward and reverse characteristic."},
    {"The circuit shows a diode either forward or reverse biased, with alternative symbols for the diode.",
     "Forward biased (anode positive) the diode conducts and the lamp lights; its forward resistance is typically "
     "less than 100 ohms. Reverse biased its resistance is several megohms and the lamp goes out.",
     "The cathode is marked by a band on the body. The arrow of the symbol shows the direction of conventional "
     "current.",
     nullptr},
    {"A positive voltage on the p-type material forward-biases the junction: electrons cross into the p-region and "
     "holes into the n-region.",
     "About 0.6V overcomes the barrier of a silicon diode (about 0.25V for germanium), after which the current "
     "rises steeply.",
     "The resistance is high below the knee of the curve and almost linear above it. The last page shows how to "
     "find the forward resistance.",
     nullptr},
    {"Reverse bias widens the PN region and gives the junction a high resistance.",
     "The + of the battery on the n-type material pulls the carriers away from the junction, so they cannot "
     "recombine.",
     "A reverse-biased junction can reach a resistance of many millions of ohms.",
     "Values up to 50V can be tried. Above the reverse breakdown voltage of 40V the current rises sharply."},
    {"A resistance gives a straight-line graph of current against voltage (Ohm's law).",
     "A PN junction is non-linear: its curve has a flat portion up to the knee, then a steep rise.",
     "The resistance at any point of the curve is found from the voltage and current at that point (Ohm's law).",
     "The resistance V/I is high on the flat portion and falls around the knee and on along the steep part, as the "
     "current rises faster than the voltage. Only the slope resistance there, the change of V over the change of I, "
     "is nearly constant."},
};

// The two example circuits share the diode and battery strings; only their colour and battery order differ.
QString exampleDiode(int colour) {
    return T("C") + QString::number(colour) + T(" R30 BR17 M-17,-10 D20 M+17,-10 U10 D20 U10 R34");
}

QString exampleBattery(int colour, bool longPlateOnAnode) {
    return T("C") + QString::number(colour) +
           (longPlateOnAnode ? T(" D30 R35 U15 D30 U15 BR10 U10 D20 U10 R35 U30")
                             : T(" D30 R35 U10 D20 U10 BR10 U15 D30 U15 R35 U30"));
}

// The hole, ion and electron key beside the junction.
void carrierLegend(int top) {
    circle(-2, 376, double(top + 9), 2, 2);
    circle(-2, 370, double(top + 15), 4, 4);
    circle(-2, 376, double(top + 34), 2, 9);
    circle(-2, 370, double(top + 40), 4, 1);
    text(380, top, T("+ hole"), 2);
    // The fixed ions: acceptors in the p-type material have taken an electron (negative), donors in the n-type
    // have given one up (positive).
    text(380, top + 10, T("- ion"), 4);
    text(382, top + 25, T("- electron"), 9);
    text(382, top + 35, T("+ ion"), 1);
}

// The junction block with its contacts, the dotted junction line and the leads.
void junction(int top, int junctionColour) {
    box(0, 100, double(top), 200, 50, 0, drawing::kBox);
    box(0, 89, double(top), 10, 50, 1, drawing::kFilledBox);
    box(0, 301, double(top), 10, 50, 1, drawing::kFilledBox);
    line(2, 200, double(top), 0, 50, junctionColour);
    commands(60, double(top + 25), T("C0 R29 BR222 R29 "));
}

constexpr double kRad = values::kRadiansPerDegree;

}  // namespace

ForwardJunction forwardJunction(double volts) {
    if (volts < kKnee) return {double(std::pow(std::exp(1.0 - volts), 10) + 100), 20, false};
    return {60, 5, true};
}

double forwardCurrent(double volts) {
    return volts > kKnee ? (volts - kKnee) / kSlopeResistance : 0.0;
}

// The curve in the graph's picture units: x = 70 + 500 V, y = 380 - 20000 I. The knee is the quarter of an
// ellipse about (325, 128), 100 units wide and 250 high, from its foot at (325, 378) to (419, 214); the steep part
// rises from there to (439, 19).
namespace {
constexpr double kFlatEndX = 324, kFlatEndY = 378;
constexpr double kKneeCentreX = 325, kKneeCentreY = 128, kKneeWidth = 100, kKneeHeight = 250;
constexpr double kSteepX = 419, kSteepY = 214, kSteepSlope = (19.0 - 214.0) / 20.0;
}  // namespace

double curveCurrent(double volts) {
    const double x = 70 + 500 * volts;
    if (x <= 70) return 0.0;
    double y = kFlatEndY;
    if (x <= kFlatEndX) {
        y = 380 - (380 - kFlatEndY) * (x - 70) / (kFlatEndX - 70);
    } else if (x <= kKneeCentreX) {
        y = kFlatEndY;
    } else if (x <= kSteepX) {
        const double u = (x - kKneeCentreX) / kKneeWidth;
        y = kKneeCentreY + kKneeHeight * std::sqrt(std::max(0.0, 1 - u * u));
    } else {
        y = kSteepY + (x - kSteepX) * kSteepSlope;
    }
    return (380 - y) / 20000;
}

double forwardRatioVolts() {
    return (kFlatEndX - 70) / 500;
}

double curveVolts(double amps) {
    if (amps <= 0) return 0.0;
    const double y = 380 - 20000 * amps;
    double x = 0;
    if (y >= kFlatEndY) {
        x = 70 + (380 - y) * (kFlatEndX - 70) / (380 - kFlatEndY);
    } else if (y >= kSteepY) {
        const double v = (y - kKneeCentreY) / kKneeHeight;
        x = kKneeCentreX + kKneeWidth * std::sqrt(std::max(0.0, 1 - v * v));
    } else {
        x = kSteepX + (y - kSteepY) / kSteepSlope;
    }
    return (x - 70) / 500;
}

ReverseJunction reverseJunction(double volts) {
    // Below breakdown the diode equation: I = Is(1 - e^(-V/VT)), the whole saturation current only once the bias
    // is a few VT; near 0V the junction passes a part of it.
    const double current = volts > kBreakdownVolts ? 0.1 : -kLeakageCurrent * std::expm1(-volts / kThermalVoltage);
    if (volts < 11) return {20, current};
    if (volts < 21) return {40, current};
    if (volts < 31) return {60, current};
    if (volts < 41) return {80, current};
    return {100, current};
}

bool columnDepleted(int x, int halfWidth) {
    return std::abs(x - 200) < halfWidth;
}

int reverseMarkerX(int halfWidth) {
    return int(vb::roundHalfEven(475 - halfWidth / 1.5));
}

void CarrierColumn(double x, double y, int ionColour, int carrierColour) {
    for (int k = 0; k < 4; ++k) {
        circle(-2, x, y + 10 * k, 4, ionColour);
        circle(-2, x + 6, y - 6 + 10 * k, 2, carrierColour);
    }
}

void CircuitDiode(int x, int y, bool forward) {
    circle(0, double(x + 5), double(y), 15, 12);
    text(x - 21, y - 15, forward ? T("a            k") : T("k            a"), 12);
    if (forward) {
        commands(double(x - 20), double(y), T("c12 r18 u7 m+12,+7 r15 l15 m-12,+7 u7"));
        box(0, double(x + 11), double(y - 7), 2, 14, 12, drawing::kFilledBox);
    } else {
        commands(double(x - 18), double(y), T("c12 r18 m+12,-7 d7 r15 l15 d7 m-12,-7"));
        box(0, double(x - 3), double(y - 7), 2, 14, 12, drawing::kFilledBox);
    }
}

DiodeTheory::DiodeTheory()
    : TheoryTableWindow(
          {.name = "DiodeTheory", .topicNumber = kTopicNumber, .heading = "DIODE THEORY", .triggers = 3, .inputs = 2},
          kit::Entry::AsEntered) {}

std::span<const Page> DiodeTheory::pages() const {
    return kPageTable;
}

std::span<const kit::TheoryNotes> DiodeTheory::theory() const {
    return kTheory;
}

void DiodeTheory::Form_Load() {
    TheoryTableWindow::Form_Load();
    // The load's own set-up draws the circuit reverse biased; from now on the diode starts forward biased.
    ForwardBiased = -1;
}

void DiodeTheory::presetDefaults(int page) {
    DiodeVolts = kDefaultBias;
    if (page == 4) {
        DiodeVolts = 0.64;
        DiodeCurrent = curveCurrent(DiodeVolts);
    }
}

void DiodeTheory::setUpPage(int page) {
    if (Panel3D1) Panel3D1->setVisible(page != 0);
}

void DiodeTheory::limitValue(int page, int index) {
    if ((page == 2 || page == 3) && index == 0) {
        DiodeVolts = std::fabs(DiodeVolts);
        limitEntered(DiodeVolts, page == 2 ? kForwardLimit : kReverseLimit, -1);
    } else if (page == 4 && index == 0) {
        // The point lies on the curve: the current is read from it at the voltage typed, or the voltage at the
        // current typed.
        limitEntered(DiodeVolts, kPointVoltsLimit, -1);
        DiodeCurrent = curveCurrent(DiodeVolts);
        relabel(*this, 1, CurrentText(DiodeCurrent));
    } else if (page == 4 && index == 1) {
        limitEntered(DiodeCurrent, kPointCurrentLimit, -1);
        DiodeVolts = curveVolts(DiodeCurrent);
        relabel(*this, 0, VoltageText(DiodeVolts));
    }
}

void DiodeTheory::Trigger_Click(int) {
    shell::CurrentForm = this;
    ForwardBiased = ForwardBiased ? 0 : -1;
    results();
}

void DiodeTheory::drawPage(int page) {
    switch (page) {
        case 0:
            JunctionCharacteristicsPage();
            break;
        case 1:
            SimpleDiodeCircuitPage();
            break;
        case 2:
            ForwardBiasedJunctionPage();
            break;
        case 3:
            ReverseBiasedJunctionPage();
            break;
        case 4:
            ForwardResistancePage();
            break;
        default:
            break;
    }
}

void DiodeTheory::JunctionCharacteristicsPage() {
    captionPage();
    commands(195, 60, T("C8 D120 U60 BL80 R160"));
    text(97, 110, T("-V"), 0);
    text(190, 40, T("+I"), 0);
    text(280, 110, T("+V"), 0);
    text(190, 180, T("-I"), 0);
    line(0, 195, 120, 15, 0, 4);
    circle(0, 210, 104, 20, 4, 1, 4.712389, 6.108652);
    line(0, 230, 107, 5, -70, 4);
    line(0, 195, 120, -100, 3, 1);
    circle(0, 95, 131, 10, 1, 1, 90 * kRad, 180 * kRad);
    line(0, 85, 131, -10, 60, 1);
    line(2, 90, 100, 0, 100, 6);
    text(100, 160, T("Reverse"), 6, 8, true);
    text(100, 170, T("Breakdown"), 6, 8, true);
    text(100, 180, T("Voltage."), 6, 8, true);
    text(30, 50, T("Reverse Bias"), 1, 8, true);
    text(280, 50, T("Forward Bias"), 4, 8, true);
    line(2, 230, 130, 0, -80, 2);
    text(240, 128, T("Forward Conduction"), 2, 8, true);
    // The two biased examples: a diode over its battery, in a coloured panel.
    for (const bool forward : {false, true}) {
        const int top = forward ? 145 : 25, colour = forward ? 4 : 1;
        box(0, 430, double(top), 120, 100, 11, drawing::kFilledBox);
        box(0, 430, double(top), 120, 100, colour, drawing::kBox);
        text(465, top + 11, T("a          k"), colour);
        text(468, top + 52, forward ? T("+          -") : T("-          +"), colour);
        commands(450, double(top + 35), exampleDiode(colour));
        commands(450, double(top + 35), exampleBattery(colour, forward));
        text(440, top + 85, forward ? T("Forward Biased") : T("Reverse Biased"), colour);
    }
    junction(240, 9);
    text(55, 215, T("p-type (trivalent atoms)"), 0);
    text(225, 215, T("n-type (pentavalent atoms)"), 0);
    for (int x : {170, 150, 130, 110}) CarrierColumn(double(x), 250, 4, 2);
    for (int x : {230, 250, 270, 290}) CarrierColumn(double(x), 250, 1, 9);
    CarrierColumn(190, 250, 4, 15);
    CarrierColumn(210, 250, 1, 15);
    carrierLegend(257);
    line(2, 180, 230, 0, 70, 0);
    line(2, 220, 230, 0, 70, 0);
    text(190, 295, T("p-n"), 0);
    text(176, 305, T("junction"), 0);
}

void DiodeTheory::SimpleDiodeCircuitPage() {
    captionPage();
    battery(70, 120, 4, true);
    commands(70, 120, T("c0 U50 R40 br30 r40 D58 bd25 d58 L110 U49"));
    draw([] { drawing::symbols::LampSymbol(180, 140, 7); });
    text(130, 148, T("100mA"), 9);
    box(0, 220, 70, 170, 165, 11, drawing::kFilledBox);
    box(0, 220, 70, 170, 165, 12, drawing::kBox);
    text(272, 80, T("Symbols"), 1, 8, true);
    // Above the first symbol, clear of its triangle and bar (at 105 their tops ran into the letters).
    text(245, 100, T("ANODE-CATHODE"), 1);
    commands(283, 120, T("c2 l20 r30 u7 m+12,+7 r30 l30 m-12,+7 u7 br2 bd2 p2,2"));
    box(0, 305, 113, 2, 14, 2, drawing::kFilledBox);
    text(290, 138, T("OR"), 1);
    commands(283, 160, T("c9 l20 r70 l40 u7 m+12,+7 m-12,+7 u7"));
    box(0, 305, 153, 2, 14, 9, drawing::kFilledBox);
    text(290, 175, T("OR"), 1);
    circle(0, 300, 200, 15, 12);
    commands(283, 200, T("c12 l20 r70 l40 u7 m+12,+7 m-12,+7 u7"));
    box(0, 305, 193, 2, 14, 12, drawing::kFilledBox);
    text(385, 35, T("ANODE (a)          CATHODE (k)"), 8);
    box(0, 450, 50, 50, 14, 0, drawing::kBox);
    line(0, 420, 57, 30, 0, 0);
    line(0, 500, 57, 30, 0, 0);
    box(0, 485, 50, 5, 14, 0, drawing::kFilledBox);
    text(457, 105, T("(a)           (k)"), 8);
    commands(470, 120, T("c0 l40 r50 u7 m+12,+7 r50 l50 m-12,+7 u7 br2 bd2 p8,8"));
    box(0, 493, 113, 2, 14, 0, drawing::kFilledBox);
    text(118, 35, T("D1"), 12);
    text(108, 45, T("1N4001"), 12);
    const bool forward = ForwardBiased != 0;
    if (QPushButton* b = trigger(0)) b->setText(forward ? T("Reverse Biased") : T("Forward Biased"));
    text(40, 250, forward ? T("Forward Biased Diode.") : T("Reverse Biased Diode."), 0, 8, true, 1);
    CircuitDiode(119, 70, forward);
    draw([&] { drawing::symbols::LampSymbol(180, 140, forward ? 14 : 7); });
}

void DiodeTheory::biasFrame(bool forward) {
    captionPage();
    junction(50, forward ? 6 : 11);
    text(130, 25, T("p type"), 0);
    text(forward ? 245 : 240, 25, T("n type"), 0);
    text(178, 30, T("Junction"), 0);
    if (forward) {
        for (int x : {170, 150, 130, 110}) CarrierColumn(double(x), 60, 4, 2);
        for (int x : {230, 250, 270, 290}) CarrierColumn(double(x), 60, 1, 9);
    }
    carrierLegend(27);
    text(180, 130, forward ? T("+          -") : T("-          +"), 0);
    commands(60, 75,
             forward ? T("C0 D70 R135 U15 D30 U15 BR10 U10 D20 U10 R135 U70")
                     : T("C0 D70 R135 U10 D20 U10 BR10 U15 D30 U15 R135 U70"));
    if (forward) horizontalDimension(120, 115, 85, 1, T("Electron Direction."), true, false);
    const int colour = forward ? 4 : 2, ex = forward ? 120 : 140, ey = forward ? 170 : 190;
    text(ex + 15, ey - 18, T("a          k"), colour);
    text(ex + 18, ey + 17, forward ? T("+          -") : T("-          +"), colour);
    commands(double(ex), double(ey), exampleDiode(colour));
    commands(double(ex), double(ey), exampleBattery(colour, forward));
    if (forward)
        text(115, 220, T("Forward Biased"), colour);
    else
        text(130, 240, T("Reverse Biased"), colour);
    // The small characteristic.
    commands(472, 68, forward ? T("C8 D100 U50 BL70 R140") : T("C0 D100 U50 BL70 R140"));
    const int vColour = forward ? 0 : 4, iColour = forward ? 0 : 1;
    text(385, 108, T("-V"), vColour);
    text(470, 50, T("+I"), iColour);
    text(545, 108, T("+V"), vColour);
    text(470, 170, T("-I"), iColour);
    if (forward) {
        circle(0, 473, 102, 20, 9, 1, 270 * kRad, 360 * kRad);
        line(0, 494, 102, 5, -50, 9);
        line(0, 472, 119, -50, 3, 9);
        circle(0, 422, 130, 10, 9, 1, 90 * kRad, 180 * kRad);
        line(0, 412, 130, -5, 40, 9);
    } else {
        line(0, 472, 118, 5, 0, 0);
        circle(0, 477, 111, 10, 0, 1, 270 * kRad, 360 * kRad);
        line(0, 487, 111, 4, -45, 0);
        line(0, 472, 119, -50, 3, 12);
        circle(0, 422, 129, 10, 12, 1, 90 * kRad, 180 * kRad);
        line(0, 412, 129, -5, 40, 12);
    }
}

void DiodeTheory::ForwardBiasedJunctionPage() {
    biasFrame(true);
    const QString bias = VoltageText(DiodeVolts);
    const ForwardJunction j = forwardJunction(DiodeVolts);
    DiodeResistance = j.resistance;
    CarrierColumn(190, 60, 4, j.middleCarriers ? 2 : 15);
    CarrierColumn(210, 60, 1, j.middleCarriers ? 9 : 15);
    line(2, double(200 - j.halfWidth), 40, 0, 70, 0);
    line(2, double(200 + j.halfWidth), 40, 0, 70, 0);
    const double h = std::fabs(DiodeVolts) * 25;
    // Past the knee the bias beyond 0.6V drives the current through the slope resistance; below it the junction
    // passes almost nothing, and its resistance V / I is very high.
    DiodeCurrent = forwardCurrent(DiodeVolts);
    const bool conducting = DiodeCurrent > 0;
    const QString current = CurrentText(DiodeCurrent);
    if (conducting) divideInto(DiodeResistance, DiodeVolts, DiodeCurrent);
    const QString resistance = conducting ? ResistanceText(DiodeResistance) : T("very high");
    box(0, 350, 200, 190, 60, 7, drawing::kFilledBox);
    box(0, 350, 200, 190, 60, 0, drawing::kBox);
    text(360, 210, T("+I = ") + current, 12);
    text(360, 225, T("Forward Bias = ") + trimmed(bias), 4);
    text(360, 240, T("Diode Resistance = ") + resistance, 9);
    line(2, 475, 115 - h, 30, 0, 12);
    text(505, int(vb::roundHalfEven(105 - h)), T("+I"), 12);
    fraction(-20, 250, T("Diode Forward Current"), true, T("Bias Voltage - 0.6V."), T("Diode Slope Resistance."), 12,
             8, true);
    text(-20, 280, T("Note: values are selected to demonstrate principle only. To see the effect on"), 0);
    text(-20, 295, T("the width of the depletion region, input values above and below 0.6V"), 0);

    beginCalculation(*this);
    if (conducting)
        // The bias as typed: 1.125V written 1.13 would give (1.13 - 0.6) / 60 = 0.00883, not 0.00875.
        calculationFraction(25, T("Diode Forward Current"),
                            (N(DiodeVolts).toDouble() == DiodeVolts ? N(DiodeVolts)
                                                                    : QString::number(DiodeVolts, 'g', 7)) +
                                T(" - 0.6"),
                            N(kSlopeResistance),
                            T(" = ") + N(DiodeCurrent) + T(" = ") + current);
    else
        text(10, 25,
             (DiodeVolts < kKnee ? T("Below the 0.6V knee the junction does not conduct: I = ")
                                 : T("At the 0.6V knee the current is only beginning: I = ")) +
                 current,
             kCalculationColour);
}

void DiodeTheory::ReverseBiasedJunctionPage() {
    biasFrame(false);
    const QString bias = VoltageText(DiodeVolts);
    const ReverseJunction j = reverseJunction(DiodeVolts);
    DiodeCurrent = j.current;
    for (int x = 110; x <= 290; x += 20) {
        if (columnDepleted(x, j.halfWidth))
            CarrierColumn(double(x), 60, 7, 15);
        else if (x <= 190)
            CarrierColumn(double(x), 60, 4, 2);
        else
            CarrierColumn(double(x), 60, 1, 9);
    }
    line(2, double(200 - j.halfWidth), 40, 0, 70, 0);
    line(2, double(200 + j.halfWidth), 40, 0, 70, 0);
    const int mx = reverseMarkerX(j.halfWidth);
    line(2, double(mx), 93, 0, 50, 4);
    // Past breakdown the marker stands on the curve's steep fall: its label goes left of it, off the curve. Below
    // it the label stands under the marker, between the curve's fall (x 412) and the current axis (x 472).
    const double labelWidth = printedWidth(bias);
    if (j.current > kLeakageCurrent || 469 - labelWidth < 415)
        rightText(mx - 3, 145, bias, 4);
    else
        text(int(std::clamp(mx - labelWidth / 2, 415.0, 469 - labelWidth)), 145, bias, 4);
    divideInto(DiodeResistance, DiodeVolts, DiodeCurrent);
    const QString resistance = ResistanceText(DiodeResistance);
    box(0, 370, 210, 190, 60, 7, drawing::kFilledBox);
    box(0, 370, 210, 190, 60, 0, drawing::kBox);
    const QString current = trimmed(CurrentText(DiodeCurrent));
    text(380, 220, T("I = -") + current, 1);
    text(380, 235, T("Reverse Bias = -") + trimmed(bias), 4);
    text(380, 250, T("Resistance = ") + resistance, 9);
    // Below breakdown the reverse current is the junction's saturation current, the same at any voltage: the
    // resistance follows from it, not the current from a resistance.
    fraction(-20, 260, T("Diode Reverse Resistance"), true, T("Reverse Bias Voltage."), T("Reverse Current."), 1, 8,
             true);
    text(-20, 284, T("Note: values are selected to demonstrate principle only. To see the effect on"), 0);
    text(-20, 298, T("the width of the depletion region, input reverse bias voltages up to 50V"), 0);

    beginCalculation(*this);
    const int c = kCalculationColour;
    int resistanceY = 55;
    if (j.current > kLeakageCurrent) {
        text(10, 25, T("Past the 40V breakdown the reverse current rises sharply: I = -") + current, c);
    } else if (current == trimmed(CurrentText(kLeakageCurrent))) {
        text(10, 25, T("Below the 40V breakdown only the saturation current flows: I = -") + current, c);
    } else {
        // Within a few VT of 0V the diode equation's exponential still counts.
        subSupText(10, 25, T("Near 0V only a part of Is flows: I = -Is(1 - e sup(-V/VT)), VT = 26mV"), c);
        subSupText(10, 55,
                   T("I = -") + trimmed(CurrentText(kLeakageCurrent)) + T(" ") + kit::times() + T(" (1 - e sup(-") +
                       kit::enteredText(DiodeVolts) + T("/") + N(kThermalVoltage) + T(")) = -") + current,
                   c);
        resistanceY = 85;
    }
    // The bias as entered and the current with the digits the shown resistance needs (12.345 / 1E-08, not 12.35;
    // 0.0005 / 1.904704E-10, not 1.9047E-10).
    const double ohms = DiodeResistance, amps = DiodeCurrent;
    std::array<QString, 2> factors{N(DiodeVolts), trimmed(N(DiodeCurrent))};
    if (amps != 0)
        factors = kit::workedFactorsUntil<2>(
                      {DiodeVolts, amps}, [](const std::array<double, 2>& f) { return f[0] / f[1]; },
                      [ohms](double worked) { return givesN(worked, ohms) && ResistanceText(worked) == ResistanceText(ohms); },
                      10)
                      .texts;
    calculationFraction(resistanceY, T("Reverse Resistance"), factors[0], factors[1],
                        T(" = ") + N(DiodeResistance) + T(" = ") + resistance);
}

void DiodeTheory::ResistanceGraph() {
    for (int x = 70; x <= 520; x += 10) line(0, double(x), 20, 0, 360, 7);
    for (int y = 20; y <= 380; y += 10) line(0, 70, double(y), 450, 0, 7);
    for (int x = 70; x <= 520; x += 50) line(0, double(x), 382, 0, -5, 8);
    for (int y = 20; y <= 360; y += 20) line(0, 68, double(y), 5, 0, 8);
    line(0, 70, 10, 0, 370, 8);
    line(0, 70, 380, 450, 0, 8);
    // The labels are single-precision sums, as the scale is stepped.
    double amps = 0;
    for (int n = 0; n <= 18; ++n, amps += 0.001) rightText(55, 369 - 20 * n, CurrentText(amps), 1);
    double volts = 0;
    for (int n = 0; n <= 9; ++n, volts += 0.1) text(61 + 50 * n, 385, values::NumberText(volts) + T("V"), 4);
    const double zoom = drawing::ZoomStep;
    lineTo(70, 380, 324, 378, 12);
    circle(0, 325, 128 + zoom, 250, 12, 2.5, 4.712389, 5.934119);
    line(0, 419, 214 + zoom, 20, -195, 12);
}

void DiodeTheory::ForwardResistancePage() {
    captionPage();
    const double px = 70 + 500 * DiodeVolts, py = 380 - 20000 * DiodeCurrent;
    ResistanceGraph();
    lineTo(2, px, py, 70, py, 1);
    lineTo(2, px, py, px, 380, 1);
    line(2, px, py, 15, 0, 1);
    line(2, px, py, 0, -15, 1);
    draw([&] { drawing::DrawSmallDot(vb::roundHalfEven(px), vb::roundHalfEven(py), 1); });
    const QString volts = VoltageText(DiodeVolts), current = CurrentText(DiodeCurrent);
    // At the origin V/I is 0/0; the curve's first part is a straight line through the origin, so V/I there is the
    // ratio of that line, read at its end.
    const bool origin = DiodeCurrent == 0;
    const double ratioVolts = origin ? forwardRatioVolts() : DiodeVolts;
    const double ratioAmps = origin ? curveCurrent(ratioVolts) : DiodeCurrent;
    divideInto(DiodeResistance, ratioVolts, ratioAmps);
    const QString resistance = ResistanceText(DiodeResistance);
    box(0, 120, 60, 240, 100, 15, drawing::kFilledBox);
    text(140, 80, T("V = ") + volts, 4);
    text(140, 100, T("I = ") + current, 1);
    const int end = fraction(140, 125, T("Forward resistance"), true, T("V"), T("I"), 2);
    text(end + 10, 125, T(" = ") + resistance, 2);

    beginCalculation(*this);
    // The point read off the curve keeps six figures, so the shown division gives the shown resistance; a small
    // current is written in the E form the other worked lines use.
    const auto figures = [](double v) { return QString::number(v, 'g', 6).toUpper(); };
    if (origin) workedLine(10, 8, T("At 0V, 0A: V/I along the straight first part of the curve"));
    calculationFraction(30, T("Forward resistance"), figures(ratioVolts), figures(ratioAmps),
                        T(" = ") + N(DiodeResistance) + T(" = ") + resistance);
}

}  // namespace topics::supplies
