// Logic gates 1: switch and lamp circuits, the gate pages with pull-down resistors, equivalent circuits and analysis.
#include "topics/digital/LogicGates1.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Logic.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Switches.h"
#include "shell/Framework.h"
#include "topics/digital/DigitalFrame.h"

#include <QPoint>
#include <array>

namespace topics::digital {

namespace sym = drawing::symbols;

namespace {

constexpr const char* kName = "LogicGates1";

// Every input box is light red; the node and output boxes of the gate pages light blue.
constexpr int kInputBoxColour = 12;
constexpr int kNodeColour = 9;
constexpr int kLabelColour = 8;

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table = framePages(
        kName, {
                   {.title = "Simple OR Logic Function.", .triggers = {kShown, kShown}},
                   {.title = "Simple AND Logic Function.", .triggers = {kShown, kShown}},
                   {.title = "AND Gate Function.", .triggers = {kShown, kShown}},
                   {.title = "OR Gate Function.", .triggers = {kShown, kShown}},
                   {.title = "NAND Gate Function.", .triggers = {kShown, kShown}},
                   {.title = "NOR Gate Function.", .triggers = {kShown, kShown}},
                   {.title = "NOT Gate Function.", .triggers = {kShown}},
                   {.title = "Exclusive OR Gate Function.", .triggers = {kShown, kShown}},
                   {.title = "Equivalent Exclusive OR Circuit.", .triggers = {kShown, kShown}},
                   {.title = "OR Function from NAND Gates.", .triggers = {kShown, kShown}},
                   {.title = "Mixed Logic Analysis 1.", .triggers = {kShown, kShown}},
                   {.title = "Logic Analysis 2.", .triggers = {kShown, kShown}},
               });
    return table;
}

// What the next press of each trigger does, by page: the caption when the input is 1, then when it is 0.
struct TriggerCaptions {
    const char* aTrue;
    const char* aFalse;
    const char* bTrue;
    const char* bFalse;
};
constexpr TriggerCaptions kSwitchCaptions{"Open S1", "Close S1", "Open S2", "Close S2"};
constexpr TriggerCaptions kChangeoverCaptions{"S1 = Low", "S1 = High", nullptr, nullptr};
constexpr TriggerCaptions kLogicCaptions{"Logic A", "Logic A", "Logic B", "Logic B"};
constexpr std::array<TriggerCaptions, 12> kTriggerCaptions = {
    kSwitchCaptions, kSwitchCaptions, kSwitchCaptions, kSwitchCaptions, kSwitchCaptions, kSwitchCaptions,
    kChangeoverCaptions, kSwitchCaptions, kLogicCaptions, kLogicCaptions, kLogicCaptions, kLogicCaptions};

struct Dot {
    int x, y, colour;
};
struct Label {
    const char* text;
    int x, y;
};

// ---- Pages 0 and 1: two push switches lighting a lamp, and the gate symbol beside them ----

struct SwitchLampLayout {
    QPoint supplyLabel;
    QPoint wiringFrom;
    const char* wiring;
    QPoint earth, s1, s2, lamp;
    Gate lampLit;
    GateSymbol gate;
    QPoint gateAt;
    const char* gateName;
    std::array<QPoint, 3> terminals;
    std::vector<QPoint> junctions;
};
const SwitchLampLayout kSwitchLamp[2] = {
    {{100, 35}, {100, 50}, "r20 nd25 r50 nr20 d25 bd25 d20 l50 u20 d20 r25 d28 bd25 d30", {145, 203}, {120, 77},
     {170, 77}, {145, 160}, Gate::Or, sym::OrGateSymbol, {350, 130}, "OR Gate Symbol",
     {{{320, 117}, {320, 142}, {465, 130}}}, {{120, 50}, {170, 50}, {145, 120}}},
    {{150, 35}, {130, 50}, "c0 r50 nr50 d25 bd25 d35 bd25 d28 bd25 d30", {180, 240}, {180, 77}, {180, 137},
     {180, 200}, Gate::And, sym::AndGateSymbol, {355, 130}, "AND Gate Symbol",
     {{{320, 117}, {320, 142}, {458, 130}}}, {{180, 50}}},
};

// ---- Pages 2 to 5 and 7: the gate with switch inputs, pull-down resistors and its truth table ----

struct GateLayout {
    GateSymbol symbol;
    int symbolX;
    Gate output;
    const char* lead;  // the wiring's lead into the gate's inputs
    Dot outputDot;
    int resistorColour;
    int tableFill, titleColour, ruleColour, rowColour;
    bool outlineAfterRules;
    std::array<const char*, 4> rows;
    int inputBoxX;
    QPoint qBox;
};
const GateLayout& gateLayout(int page) {
    static const GateLayout kAnd{sym::AndGateSymbol, 270, Gate::And, "nr45", {372, 160, 4}, 2, 14, 8, 0, 8, false,
                                 {"0-0-0", "1-0-0", "0-1-0", "1-1-1"}, 240, {390, 150}};
    static const GateLayout kOr{sym::OrGateSymbol, 250, Gate::Or, "nr20", {365, 160, 4}, 2, 2, 15, 0, 15, false,
                                {"0-0-0", "1-0-1", "0-1-1", "1-1-1"}, 230, {390, 150}};
    static const GateLayout kNand{sym::NandGateSymbol, 265, Gate::Nand, "nr45", {375, 160, 3}, 2, 7, 8, 15, 8, true,
                                  {"0-0-1", "1-0-1", "0-1-1", "1-1-0"}, 240, {390, 150}};
    static const GateLayout kNor{sym::NorGateSymbol, 250, Gate::Nor, "nr40", {375, 160, 1}, 2, 11, 1, 0, 1, false,
                                 {"0-0-1", "1-0-0", "0-1-0", "1-1-0"}, 230, {390, 150}};
    static const GateLayout kXor{sym::XorGateSymbol, 270, Gate::Xor, "nr45", {385, 159, 9}, 9, 9, 14, 14, 14, false,
                                 {"0-0-0", "1-0-1", "0-1-1", "1-1-0"}, 230, {390, 140}};
    switch (page) {
        case LogicGates1::OrPage: return kOr;
        case LogicGates1::NandPage: return kNand;
        case LogicGates1::NorPage: return kNor;
        case LogicGates1::XorPage: return kXor;
        default: return kAnd;
    }
}

// ---- Pages 8 to 10: three gates, their node levels and the Boolean expressions ----

using Level = bool (*)(bool a, bool b);

struct Expression {
    const char* plain;
    int x, y;
    const char* barred;  // printed after the plain text, or nullptr
    int gap;             // units between the plain text's end and the barred text
};
struct GateAt {
    GateSymbol symbol;
    int x, y;
};
struct NodeBox {
    int x, y, colour;
    Level level;
};
struct ThreeGateLayout {
    std::array<GateAt, 3> gates;
    QPoint wiringFrom;
    const char* wiring;
    std::array<Dot, 3> terminals;
    std::array<Label, 5> labels;  // A, B, C, D, Q
    int nameColour;
    std::array<Label, 3> names;
    QRect expressionBox;
    int boxFill, boxOutline, expressionColour;
    std::vector<Expression> expressions;
    QPoint inputB;
    std::array<NodeBox, 3> nodes;  // C, D, Q
    std::array<QPoint, 2> junctions;
};
const ThreeGateLayout kThreeGates[3] = {
    {{{{sym::OrGateSymbol, 190, 105}, {sym::AndGateSymbol, 395, 118}, {sym::NandGateSymbol, 230, 187}}},
     {100, 92},
     "c0 r25 nr50 d107 r90 bu25 l60 u57 nr20 l55 br180 bu12 r90 bd25 l25 d57 l35",
     {{{96, 92, 4}, {96, 118, 5}, {493, 118, 6}}},
     {{{"A", 80, 85}, {"B", 80, 115}, {"C", 320, 90}, {"D", 320, 123}, {"Q", 490, 95}}},
     4,
     {{{"OR", 230, 135}, {"AND", 420, 148}, {"NAND", 250, 230}}},
     {460, 170, 100, 100},
     11, 1, 1,
     {{"C = A + B", 470, 180, nullptr, 0},
      {"D =", 470, 200, "A . B", 5},
      {"Q = C . D", 470, 220, nullptr, 0},
      {"= A \u2295 B", 483, 240, nullptr, 0}},
     {60, 115},
     {{{333, 90, kNodeColour, [](bool a, bool b) { return a || b; }},
       {331, 123, kNodeColour, [](bool a, bool b) { return !(a && b); }},
       {505, 95, 2, [](bool a, bool b) { return a != b; }}}},
     {{{125, 92}, {155, 117}}}},
    {{{{sym::NandGateSymbol, 200, 104}, {sym::NandGateSymbol, 400, 117}, {sym::NandGateSymbol, 200, 189}}},
     {100, 103},
     "c0 r60 u12 nr20 d25 r20 bu12 br120 r69 bd25 l59 d61 bl120 bd11 l30 u25 nr10 d11 l60",
     {{{96, 103, 1}, {96, 187, 2}, {513, 117, 6}}},
     {{{"A", 80, 85}, {"B", 80, 195}, {"C", 320, 90}, {"D", 320, 133}, {"Q", 490, 100}}},
     2,
     {{{"NAND", 200, 131}, {"NAND", 400, 145}, {"NAND", 200, 220}}},
     {420, 170, 100, 100},
     12, 4, 15,
     {{"C = ", 430, 180, "A", 0},
      {"D = ", 430, 200, "B", 0},
      {"Q = ", 430, 220, "C . D", 0},
      {"= A + B", 443, 240, nullptr, 0}},
     {60, 195},
     {{{351, 85, kNodeColour, [](bool a, bool) { return !a; }},
       {351, 135, kNodeColour, [](bool, bool b) { return !b; }},
       {515, 100, 5, [](bool a, bool b) { return a || b; }}}},
     {{{160, 103}, {160, 187}}}},
    {{{{sym::AndGateSymbol, 202, 104}, {sym::XorGateSymbol, 398, 117}, {sym::NandGateSymbol, 202, 189}}},
     {100, 91},
     "c0 r80 bd25 l50 nd71 bu12 br171 r69 bd25 l59 d61 bl120 bd11 l30 u25 nr20 d11 l60",
     {{{96, 91, 1}, {96, 187, 2}, {513, 117, 6}}},
     {{{"A", 80, 73}, {"B", 80, 195}, {"C", 330, 89}, {"D", 330, 133}, {"Q", 485, 94}}},
     4,
     {{{"AND", 200, 135}, {"EXOR", 400, 150}, {"NOT / INVERTER", 170, 220}}},
     {470, 170, 90, 80},
     11, 2, 2,
     {{"C = A . B", 480, 180, nullptr, 0}, {"D = ", 480, 200, "B", 0}, {"Q = C \u2295 D", 480, 220, nullptr, 0}},
     {60, 185},
     {{{358, 88, kNodeColour, [](bool a, bool b) { return a && b; }},
       {358, 133, kNodeColour, [](bool, bool b) { return !b; }},
       {510, 93, 5, [](bool a, bool b) { return (a && b) != !b; }}}},
     {{{130, 187}, {160, 187}}}},
};

void drawSwitch(int x, int y, bool closed, const char* label) {
    draw([&] {
        int left = x;
        sym::SidewaysPushToMakeSymbol(left, y, closed ? -1 : 0, QString::fromUtf8(label));
    });
}

void drawGate(GateSymbol symbol, int x, int y) {
    draw([&] { symbol(x, y); });
}

void earth(int x, int y) {
    draw([&] { sym::EarthSymbol(x, y); });
}

void plainText(const Label& l, int colour, bool bold = false) {
    text(l.x, l.y, QString::fromUtf8(l.text), colour, 8, bold);
}

}  // namespace

LogicGates1::LogicGates1() : KitWindow(digitalFrame(kName)) {}

std::span<const Page> LogicGates1::pages() const {
    return pageTable();
}

void LogicGates1::createOwnControls(QWidget*) {
    layOutDigitalPanel(*this, digitalWindow(kName).layout);
}

void LogicGates1::presetDefaults(int) {
    InputA = true;
    InputB = false;
}

void LogicGates1::Trigger_Click(int index) {
    shell::CurrentForm = this;
    bool* const inputs[] = {&InputA, &InputB};
    flipInput(index, inputs);
    results();
}

void LogicGates1::captionTriggers(int page) {
    const TriggerCaptions& c = kTriggerCaptions[size_t(page)];
    captionTrigger(*this, 0, InputA, c.aTrue, c.aFalse);
    if (c.bTrue) captionTrigger(*this, 1, InputB, c.bTrue, c.bFalse);
}

void LogicGates1::drawPage(int page) {
    if (page < 0 || page >= int(kTriggerCaptions.size())) return;
    captionPage();
    captionTriggers(page);
    switch (page) {
        case SimpleOrPage:
        case SimpleAndPage: SwitchLampPage(page); break;
        case AndPage:
        case OrPage:
        case NandPage:
        case NorPage:
        case XorPage: GateFunctionPage(page); break;
        case NotPage: NotGateFunctionPage(); break;
        case EquivalentXorPage:
        case OrFromNandPage:
        case MixedLogicPage: ThreeGatePage(page); break;
        case LogicAnalysisPage: LogicAnalysis2Page(); break;
    }
}

void LogicGates1::SwitchLampPage(int page) {
    const SwitchLampLayout& l = kSwitchLamp[page];
    text(l.supplyLabel.x(), l.supplyLabel.y(), QStringLiteral("+5V"), 12);
    commands(l.wiringFrom.x(), l.wiringFrom.y(), QString::fromUtf8(l.wiring));
    earth(l.earth.x(), l.earth.y());
    drawSwitch(l.s1.x(), l.s1.y(), InputA, "S1");
    drawSwitch(l.s2.x(), l.s2.y(), InputB, "S2");
    const int lampColour = gateOutput(l.lampLit, InputA, InputB) ? 14 : 15;
    draw([&] { sym::LampSymbol(l.lamp.x(), l.lamp.y(), lampColour); });
    drawGate(l.gate, l.gateAt.x(), l.gateAt.y());
    text(330, 200, QString::fromUtf8(l.gateName), 0, 8, true);
    for (const QPoint& p : l.terminals) dot(p.x(), p.y(), 4);
    for (const QPoint& p : l.junctions) smallDot(p.x(), p.y(), 0);
}

void LogicGates1::GateFunctionPage(int page) {
    const GateLayout& g = gateLayout(page);
    commands(90, 50,
             QStringLiteral("c0 r30 nd40 r80 nd40 r160 bd210 l160 u20 bu40 u28 %1 u60 bl80 d35 nr120 d50 bd40 d23 "
                            "nr100 l30")
                 .arg(QString::fromUtf8(g.lead)));
    earth(250, 260);
    drawGate(g.symbol, g.symbolX, 160);
    dot(g.outputDot.x, g.outputDot.y, g.outputDot.colour);
    resistorV(120, 190, QStringLiteral("1"), g.resistorColour, 4700);
    resistorV(200, 190, QStringLiteral("2"), g.resistorColour, 4700);
    text(350, 35, QStringLiteral("+5V"), 1);
    text(210, 132, QStringLiteral("A"), kLabelColour);
    text(210, 177, QStringLiteral("B"), kLabelColour);
    text(350, 143, QStringLiteral("Q"), kLabelColour);

    // The truth table is fixed: all four rows, none marked.
    box(425, 67, 100, 88, g.tableFill, true);
    if (!g.outlineAfterRules) box(425, 67, 100, 88, 0, false);
    text(445, 70, QStringLiteral("Truth Table"), g.titleColour);
    for (int y = 83; y <= 139; y += 14) line(0, 425, y, 100, 0, g.ruleColour);
    line(0, 458, 83, 0, 72, g.ruleColour);
    line(0, 491, 83, 0, 72, g.ruleColour);
    if (g.outlineAfterRules) box(425, 67, 100, 88, 0, false);
    logicLabels(437, 84, QStringLiteral("A-B-Q"), g.rowColour);
    for (int r = 0; r < 4; ++r) logicLabels(438, 98 + 14 * r, QString::fromUtf8(g.rows[size_t(r)]), g.rowColour);

    drawSwitch(120, 90, InputA, "S1");
    levelBox(g.inputBoxX, 132, kInputBoxColour, InputA);
    levelBox(g.qBox.x(), g.qBox.y(), kNodeColour, gateOutput(g.output, InputA, InputB));
    drawSwitch(200, 90, InputB, "S2");
    levelBox(g.inputBoxX, 175, kInputBoxColour, InputB);
    for (const QPoint p : {QPoint(120, 50), QPoint(200, 50), QPoint(120, 147), QPoint(200, 172), QPoint(120, 260),
                           QPoint(200, 260), QPoint(250, 260)})
        smallDot(p.x(), p.y(), 0);
}

void LogicGates1::NotGateFunctionPage() {
    commands(90, 50, QStringLiteral("c0 r30 nd93 r80 r160 bd210 l240 nl30 u83 br30 bu17 r70 u12 d24"));
    earth(250, 260);
    drawGate(sym::NandGateSymbol, 250, 160);
    dot(362, 160, 9);
    text(350, 35, QStringLiteral("+5V"), 1);
    text(160, 140, QStringLiteral("S1"), 4);
    draw([&] { sym::ChangeoverSwitchLeftSymbol(150, 160, InputA ? -1 : 0); });
    levelBox(200, 142, kInputBoxColour, InputA);
    levelBox(390, 150, kNodeColour, !InputA);

    // The inverter symbol, top right.
    dot(445, 80, 2);
    drawGate(sym::InverterSymbol, 448, 80);
    dot(554, 80, 1);
    text(460, 50, QStringLiteral("A"), 4, 8, true);
    text(525, 50, QStringLiteral("Q"), 4, 8, true);
    levelBox(458, 65, kInputBoxColour, InputA);
    levelBox(525, 65, kNodeColour, !InputA);
    text(500, 95, QStringLiteral("Q = "), 1, 8, true);
    barredAtPen(95, QStringLiteral("A"), 1, 8, true);

    // Two inverters in series give the input back.
    dot(355, 210, 3);
    drawGate(sym::InverterSymbol, 360, 210);
    drawGate(sym::InverterSymbol, 450, 210);
    dot(554, 210, 4);
    levelBox(360, 230, kInputBoxColour, InputA);
    levelBox(445, 230, kNodeColour, !InputA);
    levelBox(525, 230, 5, InputA);
    for (const QPoint p : {QPoint(120, 50), QPoint(120, 260), QPoint(220, 160), QPoint(250, 260)})
        smallDot(p.x(), p.y(), 0);
}

void LogicGates1::ThreeGatePage(int page) {
    const ThreeGateLayout& l = kThreeGates[page - EquivalentXorPage];
    for (const GateAt& g : l.gates) drawGate(g.symbol, g.x, g.y);
    commands(l.wiringFrom.x(), l.wiringFrom.y(), QString::fromUtf8(l.wiring));
    for (const Dot& d : l.terminals) dot(d.x, d.y, d.colour);
    for (const Label& label : l.labels) plainText(label, kLabelColour);
    for (const Label& name : l.names) plainText(name, l.nameColour);

    const QRect& r = l.expressionBox;
    box(r.x(), r.y(), r.width(), r.height(), l.boxFill, true);
    box(r.x(), r.y(), r.width(), r.height(), l.boxOutline, false);
    for (const Expression& e : l.expressions) {
        text(e.x, e.y, QString::fromUtf8(e.plain), l.expressionColour);
        if (!e.barred) continue;
        text(penX() + e.gap, e.y, QString::fromUtf8(e.barred), l.expressionColour, 8, false, drawing::Overbar);
    }

    levelBox(60, 85, kInputBoxColour, InputA);
    levelBox(l.inputB.x(), l.inputB.y(), kInputBoxColour, InputB);
    for (const NodeBox& n : l.nodes) levelBox(n.x, n.y, n.colour, n.level(InputA, InputB));
    for (const QPoint& p : l.junctions) smallDot(p.x(), p.y(), 0);
}

void LogicGates1::LogicAnalysis2Page() {
    for (const QPoint p : {QPoint(120, 92), QPoint(120, 143), QPoint(120, 198), QPoint(267, 117), QPoint(403, 130),
                           QPoint(568, 131)})
        drawGate(sym::NandGateSymbol, p.x(), p.y());
    commands(40, 92, QStringLiteral("c0 r50 nu13 nd13 l20 d93 r40 bd25 l50 u68 r30 nu13 nd13 l50"));
    commands(230, 92, QStringLiteral("c0 d12 r10 bd25 l10 d15 bd54 r110 u56 r40 br118 bu12 r40 nu12 nd13"));
    dot(36, 92, 5);
    dot(36, 142, 5);
    dot(680, 131, 2);
    static const Label kLabels[] = {{"A", 20, 85},   {"B", 20, 138},  {"C", 210, 98},  {"D", 210, 127},
                                    {"E", 360, 103}, {"F", 360, 145}, {"G", 490, 110}, {"Q", 652, 110}};
    for (const Label& label : kLabels) plainText(label, kLabelColour);
    text(290, 215, QStringLiteral("6 NAND Gates "), 4, 8, true);

    const bool a = InputA, b = InputB;
    const bool c = !a, d = !b, e = !(c && d), f = !(a && b), g = !(e && f);
    levelBox(40, 75, kInputBoxColour, a);
    levelBox(40, 125, kInputBoxColour, b);
    levelBox(200, 78, kNodeColour, c);
    levelBox(200, 147, kNodeColour, d);
    levelBox(380, 100, 5, e);
    levelBox(380, 145, 2, f);
    levelBox(510, 110, 1, g);
    levelBox(670, 110, 4, !g);
    for (const QPoint p : {QPoint(90, 92), QPoint(90, 142), QPoint(538, 130), QPoint(70, 92), QPoint(60, 142)})
        smallDot(p.x(), p.y(), 0);
}

void LogicGates1::TheoryButton() {
    static const std::array<const char*, 4> kTheory[12] = {
        {"The OR logic function can be clearly demonstrated using two push switches connected in parallel. Press S1 "
         "OR S2 and the lamp is lit.",
         "If both switches are closed the lamp, as you would expect remains on. Only when both switches are open "
         "does the lamp go out. Think of an open switch as logic 0 and a closed switch as logic 1.",
         nullptr, nullptr},
        {"The AND function requires both switches to be closed for the lamp to become lit. Opening either switch "
         "removes the supply from the lamp, so S1 AND S2 must both stay closed.",
         nullptr, nullptr, nullptr},
        {"This diagram shows the logic symbol for an AND gate along with two pull down resistors. With a switch "
         "open its resistor holds the gate input LOW at logic 0; closing the switch pulls the input up to +5V, "
         "logic 1.",
         "For the AND gate there is only one condition which produces a logic HIGH output. Which is it?", nullptr,
         nullptr},
        {"Here we use the same basic circuit to demonstrate the OR logic function. Find in the truth table the "
         "input conditions which give a HIGH output.",
         "Go back and compare this with the parallel switches we looked at earlier.", nullptr, nullptr},
        {"The NAND gate is simply an AND gate with an inverted output. Compare the truth tables for each type.",
         "Could you draw a circuit diagram which would demonstrate the NAND function? Use whatever components you "
         "like, not just switches.",
         nullptr, nullptr},
        {"Again the NOR logic gate is an OR function with an inverted output. Compare the truth tables.",
         "This is probably one of the most useful gates available. As we explore later this gate can be configured "
         "as an AND function or logic inverter.",
         "Tip. AND to OR or reverse. Change the gate type and invert the inputs and outputs.",
         "Compare the truth tables for the two functions and note the differences."},
        {"The NOT gate is simply an inverter. The output will always be opposite to the input.",
         "Place two NOT gates in series and you have your original input logic state. The diagram uses a NAND gate "
         "with its inputs joined as an inverter; the usual inverter symbols are shown beside it.",
         nullptr, nullptr},
        {"The EXCLUSIVE OR logic function will output a logic 1 only if either of the inputs is HIGH not both.",
         "Familiarise yourself with the truth table. The next topic shows how this function is derived.", nullptr,
         nullptr},
        {"The OR, AND and NAND gates are constructed to perform the EXCLUSIVE OR logic function. The logic state of "
         "every gate input and output is shown, and a truth table would prove that only one HIGH input gives a "
         "HIGH output.",
         "We also take the opportunity to introduce some other logic symbols. The plus sign means OR, the dot "
         "means AND, a bar over a term means NOT and the circled plus means EXCLUSIVE OR.",
         "Refer each back to the individual gate. These symbols give a convenient way of expressing and simplifying "
         "logic circuits, which is called Boolean Algebra.",
         nullptr},
        {"This is an example of how a simple OR Gate can be built using three NAND gates.",
         "Also shown are the Boolean expressions for each input and output.", nullptr, nullptr},
        {"This circuit uses mixed logic gates.",
         "Try constructing a truth table and see if the circuit could be simplified, and therefore replaced by just "
         "one or two equivalent gates.",
         nullptr, nullptr},
        {"A second example uses six NAND gates connected together to achieve a particular function for the "
         "combination of A and B input logic.",
         "Try working out what it is. Then by introducing other gate types can you simplify the diagram?",
         "Remember the tip given earlier. Change the gate type (AND / OR) and invert the inputs and outputs.",
         nullptr},
    };
    const int p = page();
    showTheory(p >= 0 && p < 12 ? kTheory[p] : std::array<const char*, 4>{});
}

}  // namespace topics::digital
