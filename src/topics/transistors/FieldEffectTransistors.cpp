// Field-effect transistors: six pages on JFETs and MOSFETs, their biasing and their transfer characteristics.
#include "topics/transistors/FieldEffectTransistors.h"
#include "topics/kit/WorkedFactors.h"

#include "drawing/Arrows.h"
#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/transistors/StageDrawing.h"
#include "topics/transistors/TransistorCommon.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace topics::transistors {

using namespace kit;
using values::CurrentText;
using values::ResistanceText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 46;
constexpr int kXOffset = 60;
constexpr double kYScale = 1.28;
// The MOSFET transfer graphs' drain-current scale: units of y a milliampere, 7 mA reaching the band's top (y 214).
constexpr double kUnitsPerMilliamp = 8;
constexpr double kGateLeakVolts = 1e-4;

enum PageNumber : int { Jfet, Mosfet, NegativeBiasing, AutomaticBiasing, DualMode, Enhancement };

QString T(const char* s) {
    return QString::fromUtf8(s);
}

Page fetPage(const char* title, int tools = kPlainTools, Triggers triggers = Triggers{kShown, kShown},
             std::vector<ValueButton> buttons = {}, int calcbox = 0) {
    return {.title = title,
            .tools = tools,
            .triggers = triggers,
            .buttons = std::move(buttons),
            .xOffset = kXOffset,
            .yScale = kYScale,
            .calcboxHeight = calcbox};
}

using W = FieldEffectTransistors;

const Page kPageTable[] = {
    fetPage("Basic N Channel FET."),
    fetPage("Basic MOSFET Transistor."),
    fetPage("FET Negative Biasing."),
    fetPage("FET Automatic Biasing.", kCalculationTools, kNoTriggers,
            {{"Drain Current ID", "Current.", &W::DrainCurrent, CurrentText},
             {"Source RS", "Resistance.", &W::SourceResistor, ResistanceText}},
            148),
    fetPage("Depletion / Enhancement MOSFET."),
    fetPage("Enhancement MOSFET."),
};

const kit::TheoryNotes kTheory[] = {
    {"JFET is short for \"Junction-Gate Field Effect Transistor\". It is controlled by an electric field, a voltage, "
     "and not by a current as the bipolar transistor is. The channel is n-type and the gate p-type; the device works "
     "much like a thermionic valve.",
     "Making the gate more negative reverse biases the gate-channel junction and widens the depletion region, where "
     "the holes are filled by electrons so that the carriers cancel. The region tapers, wider near the drain, "
     "because of the voltage drop along the channel.",
     "Making VGG more negative still stops ID altogether at \"pinch off\". With VGG held at 0V the current follows "
     "VDD, and the device acts as a fixed resistor only while the drain voltage is small; at higher drain voltages "
     "the channel pinches off near the drain and the current levels out. The reverse biased input gives an extremely "
     "high input impedance, and static charges can destroy an unprotected device.",
     "In p-type FETs the voltages are reversed. In IGFETs, called MOSFETs, the gate is insulated by an oxide layer "
     "only tens of nanometres thick, which cuts the leakage and raises the input impedance far beyond that of a "
     "JFET, to a million megohms and more."},
    {"MOSFET stands for \"Metal-Oxide-Semiconductor Field Effect Transistor\". A thin n channel is insulated from the "
     "gate electrode, and the two form a small capacitor.",
     "VDD between the channel and the substrate makes a reverse biased PN junction; the current flows between source "
     "and drain through the n-type channel.",
     "A gate positive with respect to the source widens (enhances) the channel, so that more current flows.",
     "This is the enhancement mode. A gate negative with respect to the source gives the depletion mode: the channel "
     "narrows and the current is restricted."},
    {"Like a bipolar transistor the FET is biased for a standing drain voltage of about half VDD. A negative gate "
     "voltage is one way of doing it; in this example -1.05V would be ideal. The negative gate repels electrons and "
     "widens the depletion region.",
     "A wrong bias distorts the AC output: driven too hard the drain volts fall to nearly zero, and at cut-off they "
     "are clipped as they rise.",
     "The AC signal reaches the gate through the coupling capacitor. Its swings reinforce or cancel the depletion "
     "region set by the bias and so vary the channel current.",
     "The amplified AC signal is the alternating voltage VD across RL."},
    {"Automatic DC bias: RS takes the source more positive than the gate. The very high input impedance lets only a "
     "negligible current into the gate.",
     "To demonstrate the principle, assume a 100\xc2\xb5V across RG (in practice it is almost zero). The source "
     "voltage minus the gate voltage leaves the gate effectively negative, the condition for automatic negative "
     "bias, just as with the grid bias of a valve.",
     "RS lowers the signal gain by negative feedback. The source decoupling capacitor CS short-circuits RS for the AC "
     "signal and restores the gain.",
     "RS can hold the source no further above the gate than the FET's pinch-off voltage, a few volts (about 8V at "
     "most for a small-signal JFET): there the channel closes and ID stops. So ID \xc3\x97 RS is held to 8V here."},
    {"The depletion/enhancement MOSFET carries a standing (quiescent) current when 0V is on the gate: the device's "
     "own drain current at VGS = 0V, read from its curve; RL then sets the standing drain voltage.",
     "Moving the bias VGS above or below zero volts changes that quiescent current.",
     "The depletion mode reduces ID and the enhancement mode increases it.",
     "An AC signal on the gate swings ID about the quiescent operating point: at VGS = 0V the positive half cycles "
     "increase ID (enhancement) and the negative ones reduce it (depletion)."},
    {"The enhancement MOSFET is biased to the middle of the linear part of its curve by a fixed positive DC voltage "
     "from the junction of R1 and R2.",
     "A signal through the input capacitor swings the gate voltage about that bias point and so changes ID.",
     "The amplification comes from the voltage swing of ID through RL, whose value sets the gain: as ID rises VD "
     "falls. There is a 180\xc2\xb0 phase change between the gate and the drain.",
     nullptr},
};

// A line between two points in the picture's units.
void joined(double x1, double y1, double x2, double y2, int colour) {
    lineTo(x1, y1, x2, y2, colour);
}

// The inverted output cycle of the MOSFET and automatic-bias stages: 45 units wide from x0, about y0.
void outputCycle(double x0, double y0) {
    double px = 0, py = 0;
    for (int i = 1; i <= 45; ++i) {
        const double y = 25 * sinDegrees(8.0 * double(i));
        joined(px + x0, py + y0, double(i) + x0, y + y0, 6);
        px = double(i);
        py = y;
    }
}

// The FET symbol's terminal letters, the gate at (210, 110 + dy).
void terminalLetters(int dy, int colour) {
    const Label letters[] = {{210, 110 + dy, "g", colour}, {265, 94 + dy, "d", colour}, {265, 130 + dy, "s", colour}};
    labels(letters);
}

}  // namespace

// ---- Arithmetic ----

JfetBias stepJfet(JfetBias b, int direction) {
    if (direction > 0) b.gateVolts += 0.5;
    else if (direction < 0) b.gateVolts -= 0.5;
    b.gateVolts = std::clamp(b.gateVolts, 0.0, 4.0);
    // The depletion regions widen with the reverse bias: one gate voltage, one width, 10 units a volt, so the
    // channel closes at pinch-off, -4V.
    b.depletionWidth = int(std::lround(b.gateVolts * 10));
    return b;
}

MosfetBias stepMosfet(MosfetBias b, int direction) {
    if (direction > 0) {
        b.depletionOffset -= 2;
        b.gateVolts = double(double(b.gateVolts) + 0.2);
    } else if (direction < 0) {
        b.depletionOffset += 2;
        b.gateVolts = double(double(b.gateVolts) - 0.2);
    }
    b.depletionOffset = std::clamp(b.depletionOffset, -10, 16);
    // Whole tenths of a volt, so stepping back to zero gives zero: three steps down and three up summed to
    // -5.6E-17 V, a gate read as "Depletion mode." at 0V.
    b.gateVolts = std::clamp(std::round(b.gateVolts * 10) / 10, -1.6, 1.0);
    return b;
}

QString mosfetMode(double gateVolts) {
    return gateVolts < 0 ? T("Depletion mode.") : T("Enhancement mode.");
}

double stepGateBias(double tenths, int direction) {
    return std::clamp(tenths + double(direction > 0) - double(direction < 0), 0.0, 20.0);
}

NegativeBias negativeBias(double tenths) {
    NegativeBias n;
    n.gateVolts = -tenths / 10;
    n.drainVolts = double(double(tenths) / 10 + 1.45);
    // The drain display is 85 units from 0V to VDD = 5V: the DC level stands where VD is on that scale, so the
    // 40-unit swing flattens on VDD above a level of 45 and is cut at 0V below 40.
    n.level = n.drainVolts * (85.0 / 5.0);
    n.clipsPositive = n.level > 45;
    n.clipsNegative = n.level < 40;
    return n;
}

double negativeBiasOutput(int degrees, double tenths) {
    const double s = -40 * sinDegrees(double(degrees));
    double d = s - negativeBias(tenths).level;
    if (d > 0) d = 0;
    return std::clamp(d, -85.0, 85.0);
}

AutomaticBias automaticBias(double drainCurrent, double sourceResistor) {
    AutomaticBias a;
    const double vs = double(drainCurrent) * double(sourceResistor);
    a.finite = std::isfinite(double(vs));
    a.source = a.finite ? double(vs) : 0;
    a.gate = kGateLeakVolts;
    a.gateSource = double(-(double(a.source) - double(a.gate)));
    return a;
}

BiasPoint stepBiasPoint(BiasPoint p, int direction, double lowest, double highest) {
    const double step = direction > 0 ? 0.5 : direction < 0 ? -0.5 : 0.0;
    p.gateVolts += step;
    p.drainMilliamps += step;
    p.marker += int(step * 10);
    if (p.gateVolts >= highest) p = {highest, 7, 30};
    if (p.gateVolts <= lowest) p = {lowest, 1, -30};
    return p;
}

// ---- The window ----

FieldEffectTransistors::FieldEffectTransistors()
    : TheoryTableWindow({.name = "FieldEffectTransistors",
                         .topicNumber = kTopicNumber,
                         .heading = "FIELD EFFECT TRANSISTORS",
                         .triggers = 3,
                         .inputs = 4,
                         .yScaleAfter = kYScale},
                        kit::Entry::AsEntered) {}

std::span<const Page> FieldEffectTransistors::pages() const {
    return kPageTable;
}

std::span<const kit::TheoryNotes> FieldEffectTransistors::theory() const {
    return kTheory;
}

void FieldEffectTransistors::presetDefaults(int) {
    DrainCurrent = 0.001;
    SourceResistor = 5000;
    GateBiasTenths = 11;
    JfetGateVoltage = 2;
    JfetDepletionWidth = stepJfet({0, JfetGateVoltage}, 0).depletionWidth;
}

void FieldEffectTransistors::limitValue(int page, int index) {
    if (page != AutomaticBiasing) return;
    // The entry just made gives way: the other value stays as the user set it.
    if (index == 0 && SourceResistor > 0) kit::limitEntered(DrainCurrent, kPinchOffLimit / SourceResistor, -1);
    if (index == 1 && DrainCurrent > 0) kit::limitEntered(SourceResistor, kPinchOffLimit / DrainCurrent, -1);
}

void FieldEffectTransistors::Trigger_Click(int index) {
    shell::CurrentForm = this;
    // Each click is one step of the current page's state, held to its range here, so a redraw never moves it.
    const int direction = index == 0 ? 1 : index == 1 ? -1 : 0;
    if (direction != 0) {
        switch (page()) {
            case Jfet: {
                const JfetBias b = stepJfet({JfetDepletionWidth, JfetGateVoltage}, direction);
                JfetDepletionWidth = b.depletionWidth;
                JfetGateVoltage = b.gateVolts;
                break;
            }
            case Mosfet: {
                const MosfetBias b = stepMosfet({MosfetDepletionOffset, MosfetGateVoltage}, direction);
                MosfetDepletionOffset = b.depletionOffset;
                MosfetGateVoltage = b.gateVolts;
                break;
            }
            case NegativeBiasing:
                GateBiasTenths = stepGateBias(GateBiasTenths, direction);
                break;
            case DualMode: {
                const BiasPoint p = stepBiasPoint({DualModeGateVoltage, DualModeDrainCurrent, DualModeBiasMarker},
                                                  direction, kDualModeLowest, kDualModeHighest);
                DualModeGateVoltage = p.gateVolts;
                DualModeDrainCurrent = p.drainMilliamps;
                DualModeBiasMarker = p.marker;
                break;
            }
            case Enhancement: {
                const BiasPoint p =
                    stepBiasPoint({EnhancementGateVoltage, EnhancementDrainCurrent, EnhancementBiasMarker}, direction,
                                  kEnhancementLowest, kEnhancementHighest);
                EnhancementGateVoltage = p.gateVolts;
                EnhancementDrainCurrent = p.drainMilliamps;
                EnhancementBiasMarker = p.marker;
                break;
            }
            default:
                break;
        }
    }
    results();
}

void FieldEffectTransistors::drawPage(int page) {
    switch (page) {
        case Jfet:
            JfetPage();
            break;
        case Mosfet:
            MosfetPage();
            break;
        case NegativeBiasing:
            NegativeBiasPage();
            break;
        case AutomaticBiasing:
            AutomaticBiasPage();
            break;
        case DualMode:
            DualModePage();
            break;
        case Enhancement:
            EnhancementPage();
            break;
        default:
            break;
    }
}

void FieldEffectTransistors::captionSteps(const char* increase, const char* decrease) {
    if (QPushButton* b = trigger(0)) b->setText(T(increase));
    if (QPushButton* b = trigger(1)) b->setText(T(decrease));
}

void FieldEffectTransistors::JfetPage() {
    captionPage();
    captionSteps("Increase Bias", "Decrease Bias");
    const double w = double(JfetDepletionWidth);
    box(250, 80, 80, 120, 2, true);
    for (int y = 85; y <= 195; y += 5)
        for (int x = 253; x <= 323; x += 5) box(double(x), double(y), 2, 3, 7, true);
    // The depletion regions cover the electrons beside each gate.
    box(250, 80, w, 120, 2, true);
    box(330, 80, -w, 120, 2, true);
    if (JfetDepletionWidth > 0) {
        line(0, 251, 85, w - 17, 0, 11);
        arc(234 + w, 97, 15, 11, 1, 90);
        line(0, 249 + w, 98, -10, 90, 11);
        arc(234 + w, 188, 5, 11, 270, 1);
        line(0, 251, 192, w - 17, 0, 11);
        line(0, 251, 85, 0, 106, 11);
        line(0, 329, 85, 18 - w, 0, 11);
        arc(347 - w, 97, 15, 11, 90, 180);
        line(0, 332 - w, 98, 10, 90, 11);
        arc(347 - w, 188, 5, 11, 180, 270);
        line(0, 329, 192, 18 - w, 0, 11);
        line(0, 329, 85, 0, 106, 11);
        line(0, 319, 96, 110, -28, 0);
        // The name stands at the pointer's end, right of the drain supply wire at x 420, clear of the
        // electron-flow note above the channel.
        text(432, 60, T("Depletion Region."), 0, 8, true);
        text(20, 195, T("Gate Voltage -") + N(JfetGateVoltage) + T("Volts"), 12, 8, true);
    }
    box(250, 75, 80, 5, 9, true);
    box(250, 201, 80, 5, 5, true);
    box(246, 72, -25, 130, 15, true);
    box(244, 85, 5, 110, 6, true);
    box(331, 85, 5, 110, 6, true);
    commands(243, 140, T("C0 L10 D80 R113 U100 L10"));
    // The gate supply reverse-biases the gate junction: its negative terminal faces the gate, as -VGG says.
    battery(193, 197, 1, false);
    battery(420, 115, 4, true);
    commands(243, 140, T("C0 L50 D60 BD10 D55 R227 U108 BU42 U75 L130 D35 BD132 D58"));
    static const Label kTerminals[] = {{230, 30, "Drain", 9},   {255, 50, "ID", 9},  {290, 25, "VDD", 1},
                                       {310, 230, "Source", 5}, {265, 240, "IS", 5}, {295, 250, "VSS", 1},
                                       {170, 120, "Gate", 6},   {165, 145, "IG", 6}, {155, 175, "-VGG", 12}};
    labels(kTerminals, true);
    line(0, 244, 85, -60, -20, 6);
    text(120, 50, T("p-type gate (+)"), 6, 8, true);
    line(0, 325, 197, 120, 25, 2);
    text(425, 228, T("n-type channel (-)"), 2, 8, true);
    // The note ends clear of the drain supply wire at x 420.
    commands(300, 70, T("c7 u10 r16"));
    text(316, 55, T("Electron flow."), 8, 8, true);
    smallDot(233, 140, 0);
    smallDot(290, 265, 0);
}

void FieldEffectTransistors::MosfetPage() {
    captionPage();
    const double d = double(MosfetDepletionOffset);
    box(200, 70, 80, 140, 2, true);
    box(200, 70, 40, 15, 9, true);
    box(200, 195, 40, 15, 9, true);
    text(210, 72, T("n"), 15);
    text(210, 197, T("n"), 15);
    box(179, 85, 20, 110, 14, true);
    box(168, 90, 10, 100, 12, true);
    box(449, 70, 5, 30, 0, true);
    battery(370, 116, 4, true);
    commands(165, 140, T("C0 L50 D60 D60 R255 U101 BU44 U75 L190 D36 R20 BR55 BD135 D49 L75 U58 R20"));
    static const Label kTerminals[] = {{183, 50, "Drain", 9},   {180, 25, "ID", 9},   {240, 25, "VDD", 1},
                                       {185, 220, "Source", 1}, {160, 240, "IS", 1},  {185, 240, "VSS", 1},
                                       {120, 120, "Gate", 12},  {120, 145, "IG", 12}, {75, 175, "VGG", 12}};
    labels(kTerminals);
    line(0, 194, 85, -60, -20, 8);
    text(70, 55, T("insulator"), 8);
    line(0, 275, 197, 120, 25, 2);
    text(405, 223, T("p-type substrate"), 2);
    line(0, 230, 90, 31, -25, 5);
    text(285, 45, T("Electron flow."), 5);
    // Between its pointer and the drain supply wire at x 370; the pointer ends at the label's foot.
    text(262, 55, T("in n-type channel."), 5);
    captionSteps("Increase Bias", "Decrease Bias");
    line(0, 115, 188, 0, 10, 15);
    // The gate supply as the bias is: + towards the gate for enhancement, - towards it for a negative gate.
    battery(115, 187, 1, MosfetGateVoltage >= 0);
    text(30, 270, mosfetMode(MosfetGateVoltage), 0, 10, true);
    for (int y = 86; y <= 189; y += 5)
        for (int x = 201; x <= 231; x += 5) box(double(x), double(y), 2, 3, 14, true);
    // The depleted layer beside the insulator, with its tapered edge.
    box(201, 86, 15 + d, 108, 6, true);
    line(0, 201, 87, d, 0, 15);
    arc(201 + d, 99, 15, 15, 1, 90);
    line(0, 216 + d, 99, -10, 90, 15);
    arc(201 + d, 190, 5, 15, 270, 1);
    line(0, 201, 194, d, 0, 15);
    line(0, 201, 87, 0, 106, 15);
    text(40, 115, VoltageText(MosfetGateVoltage), 12, 8, true);

    text(420, 30, T("MOSFET Symbols"), 8, 8, true);
    commands(445, 75, T("c0 d20 l30 br40 r20 d20 bu60 d20 l20 bd10 br2  r30"));
    arrowLeft(455, 85, 0, 5);
    for (int y : {150, 160, 170}) box(450, double(y), 5, 8, 0, true);
    commands(445, 155, T("c0 d20 l30 br40 r20 d20 bu60 d20 l20 bd10 r30"));
    arrowLeft(455, 165, 0, 5);
    for (int top : {0, 80}) {
        text(400, 80 + top, T("Gate."), 8);
        text(490, 50 + top, T("Drain."), 8);
        text(490, 110 + top, T("Source."), 8);
        text(500, 75 + top, T("Substrate."), 8);
    }
    smallDot(180, 260, 0);
    smallDot(255, 260, 0);
}

void FieldEffectTransistors::NegativeBiasPage() {
    captionPage();
    captionSteps("Increase Bias", "Decrease Bias");
    line(0, 150, 35, 250, 0, 0);
    text(405, 30, T("VDD = 5V."), 12, 8, true);
    resistorV(260, 35, T("L"), 4, 0);
    box(230, 103, 5, 30, 0, true);
    resistorV(191, 140, T("G"), 2, 0);
    capacitorH(120, 125, T("in"), 8, 0, false);
    commands(100, 125, T("c0 r20 br40 r65"));
    arrowRight(230, 125, 0, 5);
    commands(231, 126, T("c0 bl40 d15 bd55 d30 c0 br44 bu100 r25 d20 d34"));
    earth(341, 180);
    commands(235, 110, T("c0 r25 u20 r50"));
    capacitorH(300, 90, T("out"), 6, 0, false);
    line(0, 230, 180, 180, 0, 0);
    text(30, 120, T("Signal in"), 1);
    text(370, 85, T("Signal out"), 6);
    terminalLetters(0, 8);
    dot(191, 225, 4);
    dot(355, 90, 6);
    dot(96, 125, 1);
    text(170, 240, T("-VGG"), 4);
    for (auto [x, y] : {std::pair{260, 35}, {260, 180}, {341, 180}, {260, 90}}) smallDot(x, y, 0);

    const double b = GateBiasTenths;
    const NegativeBias n = negativeBias(b);
    text(140, 260, VoltageText(n.gateVolts), 4);
    verticalDimension(300, 180, 37, 6, false, VoltageText(n.drainVolts), false, true);
    line(2, 436, 105, 80, 0, 12);
    line(2, 436, 190, 80, 0, 0);
    text(520, 95, T("VDD"), 12);
    text(520, 190, T("0V"), 0);
    if (n.clipsPositive) text(440, 85, T("Clipping pos peaks."), 8);
    if (n.clipsNegative) text(440, 205, T("Clipping neg peaks."), 8);

    double prevX = 0, prevIn = 0, prevOut = 0;
    for (int theta = 1; theta <= 720; ++theta) {
        const double s = -40 * sinDegrees(double(theta));
        const double out = negativeBiasOutput(theta, b);
        const double x = double(theta) / 12;
        joined(prevX + 30, -prevIn / 3 + 160, x + 30, -s / 3 + 160, 1);
        joined(prevX + 440, prevOut + 190, x + 440, out + 190, 2);
        prevX = x;
        prevIn = s;
        prevOut = out;
    }
    line(0, 436, 190 - n.level, 80, 0, 6);
}

void FieldEffectTransistors::AutomaticBiasPage() {
    captionPage();
    line(0, 150, 35, 250, 0, 0);
    text(405, 30, T("VDD"), 5, 8, true);
    resistorV(260, 35, T("L"), 4, 0);
    box(230, 100, 5, 30, 0, true);
    resistorV(170, 145, T("G"), 2, 1e6);
    resistorV(260, 145, T("S"), 12, SourceResistor);
    capacitorH(110, 125, T("in"), 1, 0, false);
    commands(100, 125, T("c0 r20 br40 r45 r24"));
    arrowRight(230, 125, 0, 6);
    commands(235, 125, T("c0 r25 d20 bu40 nl25 u20"));
    capacitorV(330, 145, T("S"), 3, 0);
    capacitorH(370, 85, T("out"), 6, 0, false);
    commands(170, 125, T("c0 d22 bd48 d20 r90 nu25 r70 nr100 u25 bu45 l70 bu60 r130 br30 r20"));
    terminalLetters(0, 0);
    text(30, 120, T("Signal in"), 1);
    text(450, 85, T("Signal out"), 6);
    dot(438, 85, 6);
    dot(96, 125, 1);
    line(0, 340, 145, 50, 0, 12);
    text(350, 150, T("+"), 0, 8, true);
    text(350, 195, T("-"), 0, 8, true);
    for (auto [x, y] : {std::pair{260, 35}, {260, 85}, {260, 145}, {260, 215}, {330, 215}, {170, 125}})
        smallDot(x, y, 0);
    verticalDimension(295, 165, 55, 9, false, T("ID"), true, false);
    sineCycle(45, 155, 10, 1);
    outputCycle(450, 130);

    const AutomaticBias a = automaticBias(DrainCurrent, SourceResistor);
    text(300, 250, T("Drain current = ") + CurrentText(DrainCurrent), 9, 8, true);
    if (a.finite) {
        text(300, 265, T("Source voltage = ") + VoltageText(a.source), 12, 8, true);
        verticalDimension(390, 215, 27, 12, false, VoltageText(a.source), false, true);
    }
    text(300, 280, T("Gate voltage = ") + VoltageText(a.gate), 2, 8, true);
    verticalDimension(210, 215, 37, 2, false, VoltageText(a.gate), false, true);
    if (a.finite) text(300, 295, T("Gate to Source voltage = ") + VoltageText(a.gateSource), 8, 8, true);
    text(10, 240, T("VRS = ID ") + times() + T(" RS"), 12, 8, true);
    // VGS is the gate's voltage measured from the source: negative here, as the source stands above the gate.
    text(10, 260, T("Gate to Source voltage = Gate - Source"), 8, 8, true);

    beginCalculation(*this);
    if (!a.finite) return;
    // ID and RS with the digits the shown drop needs (0.0016 x 0.0473 is 7.568E-05, the drop 7.56704E-05).
    const auto drop = kit::workedFactors<2>({DrainCurrent, SourceResistor},
                                            [](const std::array<double, 2>& g) { return g[0] * g[1]; }, a.source,
                                            values::VoltageText);
    text(10, 25,
         T("VRS = ") + drop.texts[0] + T(" ") + times() + T(" ") + drop.texts[1] + T(" = ") + N(a.source) + T(" = ") +
             VoltageText(a.source),
         kCalculationColour);
    // The gate and source voltages with the digits the difference needs in its unit too (0.0001 - 0.0123 is -12.20mV).
    const auto gs = kit::workedFactors<2>({a.gate, a.source},
                                          [](const std::array<double, 2>& g) { return g[0] - g[1]; }, a.gateSource,
                                          values::VoltageText);
    text(10, 50,
         T("Gate to Source voltage = ") + gs.texts[0] + T(" - ") + gs.texts[1] + T(" = ") + N(a.gateSource) + T(" = ") +
             VoltageText(a.gateSource),
         kCalculationColour);
}

void FieldEffectTransistors::transferValues(const BiasPoint& p, QPoint gateAt, QPoint drainAt, int legendX) {
    text(legendX, 210, T("Bias"), 4);
    text(legendX, 220, T("Point."), 4);
    // Far enough left that "= 6.50mA" ends inside the graph's box.
    text(452, 210, T("Drain"), 1);
    text(452, 220, T("Current."), 1);
    // The transfer curve carries the rule the values follow, 1 mA a volt, at kUnitsPerMilliamp: its straight part
    // runs through the bias points, 1 mA at x 390 to 7 mA at x 450, and would meet the VGS axis (0 mA) at x 380.
    // Below 1 mA the foot bends down into the axis: an arc tangent to the axis and to the straight part at x 390,
    // round on the screen, where a unit of y is kYScale pixels.
    const double rise = kUnitsPerMilliamp * kYScale / 10;  // pixels up per pixel right on the straight part
    const double slope = std::atan(rise);
    const double radius = kUnitsPerMilliamp * kYScale / (1 - std::cos(slope));
    arc(390 - radius * std::sin(slope), 270 - radius / kYScale, radius + drawing::ZoomStep * 0.5, 12, 270,
        270 + slope / kRadiansPerDegree);
    line(0, 390, 270 - kUnitsPerMilliamp, 60, -6 * kUnitsPerMilliamp, 12);
    captionSteps("Increase VGS", "Decrease VGS");
    // Labels, not worked lines: a negative VGS reads -0.50V, without the brackets of a substituted value.
    const auto label = [](double v) { return v < 0 ? T("-") + values::NumberText(-v) : values::NumberText(v); };
    const QString gate = label(p.gateVolts) + T("V"), drain = label(p.drainMilliamps) + T("mA");
    text(gateAt.x(), gateAt.y(), T("VGS = ") + gate, 4);
    text(drainAt.x(), drainAt.y(), T("ID = ") + drain, 1);
    text(legendX, 230, T("= ") + gate, 4);
    text(452, 230, T("= ") + drain, 1);
    // The marker rises from the bias voltage to the curve: its height is the drain current on the curve's scale.
    line(2, double(420 + p.marker), 270, 0, -kUnitsPerMilliamp * p.drainMilliamps, 4);
    outputCycle(420, 135);
}

void FieldEffectTransistors::DualModePage() {
    captionPage();
    commands(150, 40, T("c0 r250 l139 bd55 d20"));
    text(405, 35, T("VDD"), 0);
    resistorV(261, 40, T("L"), 4, 0);
    capacitorH(120, 145, T("in"), 8, 0, false);
    verticalDimension(165, 219, 29, 4, false, QString(), false, true);
    resistorV(190, 164, T("G"), 2, 0);
    commands(100, 145, T("c0 r20 br40 r45 r20 u20 bd20 br5 bl40 d20"));
    line(0, 150, 220, 150, 0, 0);
    box(232, 120, 3, 30, 0, true);
    commands(236, 145, T("c0 r25 d75"));
    commands(236, 125, T("c0 r25 u15 r88 br40 r20"));
    capacitorH(340, 110, T("out"), 8, 0, false);
    text(50, 120, T("Signal in"), 12);
    text(415, 85, T("Signal out"), 6);
    dot(100, 145, 12);
    dot(410, 110, 6);
    terminalLetters(20, 8);
    sineCycle(50, 170, 20, 12);
    for (auto [x, y] : {std::pair{261, 40}, {261, 110}, {190, 145}, {190, 220}, {261, 220}}) smallDot(x, y, 0);

    box(320, 180, 195, 125, 14, true);
    box(320, 180, 195, 125, 4, false);
    // Every second volt, ten units to the volt: each digit stands over its volt with the minus sign before it,
    // the labels a blank apart.
    for (int i = -6; i <= 6; i += 2)
        draw([&] { drawing::PrintTextRight(10 * i + 423, 275, QString::number(i), 8, 6, 0); });
    text(375, 288, T("Operating Region."), 13);
    if (!DualModeReady) {
        DualModeDrainCurrent = 4;
        DualModeReady = true;
    }
    line(0, 350, 270, 125, 0, 0);
    text(480, 260, T("VGS"), 5);
    line(0, 420, 270, 0, -70, 1);
    text(415, 185, T("ID mA"), 1);
    text(350, 195, T("Depletion."), 2);
    // Inside the graph area's right edge.
    text(424, 195, T("Enhancement."), 2);
    transferValues({DualModeGateVoltage, DualModeDrainCurrent, DualModeBiasMarker}, {70, 198}, {165, 60}, 340);
}

void FieldEffectTransistors::EnhancementPage() {
    captionPage();
    commands(150, 30, T("c0 r250"));
    text(405, 25, T("VDD"), 0);
    resistorV(261, 30, T("L"), 5, 0);
    resistorV(190, 30, T("1"), 2, 0);
    capacitorH(120, 125, T("in"), 8, 0, false);
    verticalDimension(160, 209, 34, 4, false, QString(), false, true);
    resistorV(190, 145, T("2"), 2, 0);
    // An enhancement MOSFET has no channel until VGS passes its threshold: the channel line is broken in three,
    // and the n-channel's substrate arrow points in, the substrate joined to the source.
    for (int top : {100, 111, 122}) box(232, top, 3, 8, 0, true);
    line(0, 236, 115, 25, 0, 0);
    line(0, 261, 115, 0, 10, 0);
    draw([] { drawing::DrawArrowheadLeft(237, 115, 0, 9); });
    commands(190, 85, T("c0 d40 nl20 r15 r20 u20 bd20 br5 bl40 d20"));
    commands(236, 125, T("c0 r25 d15 d60"));
    commands(236, 105, T("c0 r25 u15 r88 br40 r20"));
    commands(190, 190, T("c0 d20 nl50 r71 nr50 u20 bu100 u10"));
    capacitorH(340, 90, T("out"), 8, 0, false);
    terminalLetters(0, 8);
    text(50, 120, T("Signal in"), 12);
    text(415, 75, T("Signal out"), 6);
    dot(115, 125, 12);
    dot(410, 90, 6);
    sineCycle(50, 170, 20, 12);
    for (auto [x, y] : {std::pair{190, 30}, {261, 30}, {261, 90}, {190, 125}, {190, 210}, {261, 210}})
        smallDot(x, y, 0);

    box(320, 180, 230, 125, 11, true);
    box(320, 180, 230, 125, 4, false);
    box(395, 269, 50, -55, 3, true);
    line(0, 350, 270, 125, 0, 0);
    // Ten units to the volt, as the bias marker steps: each digit stands under its volt (VGS 6 at x 420); the
    // marker runs from 3 to 9 V.
    for (int i = 1; i <= 9; ++i)
        draw([&] { drawing::PrintTextRight(10 * i + 363, 275, QString::number(i), 8, 6, 0); });
    text(375, 288, T("Operating Region."), 3);
    if (!EnhancementReady) {
        EnhancementGateVoltage = 6;
        EnhancementDrainCurrent = 4;
        EnhancementReady = true;
    }
    line(0, 350, 270, 125, 0, 1);
    text(480, 265, T("VGS"), 5);
    line(0, 350, 270, 0, -70, 1);
    text(345, 185, T("ID mA"), 1);
    text(390, 185, T("Enhancement."), 2);
    // Left enough that "VGS = 6.50V" ends short of R2's body.
    transferValues({EnhancementGateVoltage, EnhancementDrainCurrent, EnhancementBiasMarker}, {100, 162}, {280, 60},
                   355);
}

}  // namespace topics::transistors
