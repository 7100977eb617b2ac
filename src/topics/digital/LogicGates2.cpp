// Logic gates 2: the gate pages with their marked truth tables, switch circuits and equivalent circuits.
#include "topics/digital/LogicGates2.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Logic.h"
#include "drawing/symbols/Switches.h"
#include "shell/Framework.h"
#include "topics/digital/DigitalFrame.h"

#include <QPoint>
#include <array>

namespace topics::digital {

namespace sym = drawing::symbols;

namespace {

constexpr const char* kName = "LogicGates2";

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table = framePages(kName, {
                                                                 {.title = "AND Gate.", .triggers = {kShown, kShown}},
                                                                 {.title = "OR Gate.", .triggers = {kShown, kShown}},
                                                                 {.title = "NOT Gate.", .triggers = {kShown}},
                                                                 {.title = "NAND Gate.", .triggers = {kShown, kShown}},
                                                                 {.title = "NOR Gate.", .triggers = {kShown, kShown}},
                                                                 {.title = "EXCLUSIVE OR Gate.",
                                                                  .triggers = {kShown, kShown}},
                                                                 {.title = "Equivalent OR Gate.",
                                                                  .triggers = {kShown, kShown}},
                                                                 {.title = "Equivalent NAND Gate.",
                                                                  .triggers = {kShown, kShown}},
                                                             });
    return table;
}

using Level = bool (*)(bool a, bool b);

// A level box of the second diagram. A switch circuit's point X shows in light red when both switches stand
// alike and in blue when they differ.
struct Node {
    int x, y;
    Level level;
    bool pointX = false;
};

// ---- The second diagrams: symbols, caption line and labels ----

void pushSwitch(int x, int y, bool pressed, const char* label) {
    draw([&] { sym::PushToMakeSymbol(x, y, pressed ? -1 : 0, QString::fromUtf8(label)); });
}

void gate(GateSymbol symbol, int x, int y) {
    draw([&] { symbol(x, y); });
}

void AndSwitchCircuit(bool a, bool b) {
    battery(70, 215, 3, true);
    text(33, 223, QStringLiteral("5V"), 4, 8, false);
    oneZeroBox(80, 180, 12, true);
    resistorV(320, 210, QString(), 8, 0);
    commands(70, 220, QStringLiteral("c0 U20 R51 BR30 R80 BR30 R59 D10 BD50 D10 L250 U20"));
    pushSwitch(125, 185, a, "Switch A");
    pushSwitch(230, 185, b, "Switch B");
    smallDot(320, 200, 0);
    line(0, 320, 200, 30, 0, 0);
    dot(353, 200, 1);
    text(365, 185, QStringLiteral("Output X"), 1, 8, false);
}

void OrSwitchCircuit(bool a, bool b) {
    for (const QPoint p : {QPoint(120, 210), QPoint(240, 210), QPoint(320, 210)}) smallDot(p.x(), p.y(), 0);
    battery(70, 223, 3, true);
    text(35, 220, QStringLiteral("5V"), 4, 8, false);
    oneZeroBox(80, 190, 4, true);
    resistorV(320, 220, QString(), 8, 0);
    commands(70, 225,
             QStringLiteral("U15 R50 U25 R43 bD50 L43 U25 BU25 BR75 R45 D50 L45 BU25 BR45 R80 D15 BD50 D10 L250 U30"));
    pushSwitch(165, 170, a, "Switch A");
    pushSwitch(165, 220, b, "Switch B");
    line(0, 320, 210, 30, 0, 0);
    circle(353, 210, 3, 0);
    text(370, 200, QStringLiteral("Output X"), 12, 8, false);
}

void EquivalentNand(bool, bool) {
    draw([] {
        int x = 150;
        sym::SmallAndGateSymbol(x, 190);
    });
    gate(sym::InverterSymbol, 170, 190);
    text(120, 220, QStringLiteral("Equivalent NAND gate."), 0, 8, true);
}

void EquivalentNor(bool, bool) {
    gate(sym::SmallOrGateSymbol, 135, 190);
    gate(sym::InverterSymbol, 180, 190);
    text(120, 225, QStringLiteral("Equivalent NOR gate."), 0, 8, true);
}

void EquivalentExclusiveOr(bool, bool) {
    for (const QPoint p : {QPoint(106, 190), QPoint(190, 170), QPoint(190, 210), QPoint(273, 190)})
        draw([&] {
            int x = p.x();
            sym::SmallNandGateSymbol(x, p.y());
        });
    commands(50, 164,
             QStringLiteral("c0 R115 BD52 L115 BR114 BU12 U14 nl20 u15 BL83 BU10 D20 BD11 D20 BR167 BU6 nl20 U14 "
                            "BU12 U14 l20"));
    text(100, 260, QStringLiteral("Equivalent Exclusive OR Gate."), 8, 8, true);
    text(30, 167, QStringLiteral("Input A"), 6, 8, false);
    text(30, 203, QStringLiteral("Input B"), 6, 8, false);
    text(330, 193, QStringLiteral("Output X"), 12, 8, false);
}

void EquivalentOr(bool, bool) {
    gate(sym::InverterSymbol, 60, 167);
    gate(sym::InverterSymbol, 60, 192);
    gate(sym::AndGateSymbol, 190, 180);
    gate(sym::InverterSymbol, 263, 180);
    text(100, 220, QStringLiteral("Equivalent OR Gate."), 8, 8, true);
    text(30, 137, QStringLiteral("Input A"), 4, 8, true);
    text(30, 208, QStringLiteral("Input B"), 4, 8, true);
    text(380, 163, QStringLiteral("Output X"), 12, 8, true);
}

void EquivalentNandFromOr(bool, bool) {
    gate(sym::InverterSymbol, 60, 167);
    gate(sym::InverterSymbol, 60, 192);
    text(100, 220, QStringLiteral("Equivalent NAND Gate."), 8, 8, false);
    text(30, 147, QStringLiteral("Input A"), 1, 8, false);
    text(30, 198, QStringLiteral("Input B"), 1, 8, false);
    text(320, 163, QStringLiteral("Output X"), 12, 8, true);
}

bool levelA(bool a, bool) { return a; }
bool levelB(bool, bool b) { return b; }
bool notA(bool a, bool) { return !a; }
bool notB(bool, bool b) { return !b; }
bool levelAnd(bool a, bool b) { return a && b; }
bool levelOr(bool a, bool b) { return a || b; }
bool levelNand(bool a, bool b) { return !(a && b); }
bool levelNor(bool a, bool b) { return !(a || b); }
bool levelXor(bool a, bool b) { return a != b; }
// The exclusive-OR page's NAND nodes: N1 from A and B, N2 from A and N1, N3 from B and N1.
bool nodeN2(bool a, bool b) { return !(a && levelNand(a, b)); }
bool nodeN3(bool a, bool b) { return !(b && levelNand(a, b)); }
bool nodeX(bool a, bool b) { return !(nodeN2(a, b) && nodeN3(a, b)); }
bool notANotB(bool a, bool b) { return !a && !b; }

// The upper diagram, the truth table and the marks of a two-input page.
struct TwoInputPage {
    GateSymbol symbol;
    QPoint gateAt;
    std::array<QPoint, 3> dots;  // the inputs' ends and the output's end
    int dotColour;
    QPoint inputA, inputB;
    int inputColour;
    QPoint outputLabel;
    int outputColour;
    int levelColour;
    int aBoxY, bBoxY;
    QPoint xAt;
    bool bareDigit;  // the output shown as a digit instead of a box
    int bandColour, markColour;
    int row4Band;
    int rowSize;
    std::array<const char*, 4> rows;
    Level output;
    void (*diagram)(bool a, bool b);
    std::vector<Node> nodes;
    std::vector<QPoint> lastDots;  // junctions drawn over the grid
    GateSymbol alsoSymbol = nullptr;  // a second gate drawn right after the page's own
    QPoint alsoAt{};
};

const TwoInputPage& twoInputPage(int page) {
    static const TwoInputPage kAnd{sym::AndGateSymbol, {160, 120}, {{{130, 107}, {130, 133}, {255, 120}}}, 9,
                                   {35, 90}, {35, 135}, 4, {285, 100}, 1, 12, 90, 139, {280, 125}, false, 14, 12,
                                   139, 8, {"0-0-0", "0-1-0", "1-0-0", "1-1-1"}, levelAnd, AndSwitchCircuit,
                                   {{320, 180, levelAnd, true}}, {}};
    static const TwoInputPage kOr{sym::OrGateSymbol, {175, 100}, {{{145, 87}, {145, 112}, {290, 100}}}, 9,
                                  {35, 70}, {35, 115}, 1, {290, 80}, 12, 4, 70, 117, {300, 115}, true, 14, 12, 139, 8,
                                  {"0-0-0", "0-1-1", "1-0-1", "1-1-1"}, levelOr, OrSwitchCircuit,
                                  {{330, 190, levelOr}}, {}};
    static const TwoInputPage kNand{sym::NandGateSymbol, {155, 120}, {{{120, 107}, {120, 132}, {265, 120}}}, 9,
                                    {35, 90}, {35, 135}, 4, {285, 105}, 1, 12, 90, 137, {280, 125}, false, 10, 12,
                                    140, 8, {"0-0-1", "0-1-1", "1-0-1", "1-1-0"}, levelNand, EquivalentNand,
                                    {{92, 180, levelA}, {92, 190, levelB}, {190, 175, levelAnd},
                                     {250, 175, levelNand}},
                                    {}};
    static const TwoInputPage kNor{sym::NorGateSymbol, {160, 120}, {{{135, 107}, {135, 132}, {280, 120}}}, 12,
                                   {35, 90}, {35, 135}, 4, {300, 100}, 12, 9, 90, 137, {300, 125}, false, 13, 9, 140,
                                   8, {"0-0-1", "0-1-0", "1-0-0", "1-1-0"}, levelNor, EquivalentNor,
                                   {{92, 180, levelA}, {92, 190, levelB}, {190, 175, levelOr}, {260, 175, levelNor}},
                                   {}};
    static const TwoInputPage kXor{sym::XorGateSymbol, {160, 78}, {{{125, 65}, {125, 90}, {275, 78}}}, 2, {35, 60},
                                   {35, 85}, 6, {300, 60}, 9, 5, 48, 98, {300, 85}, false, 2, 11, 140, 8,
                                   {"0-0-0", "0-1-1", "1-0-1", "1-1-0"}, levelXor, EquivalentExclusiveOr,
                                   {{50, 150, levelA}, {50, 220, levelB}, {146, 175, levelNand}, {240, 155, nodeN2},
                                    {240, 215, nodeN3}, {330, 175, nodeX}},
                                   {{81, 164}, {81, 216}, {164, 190}}};
    static const TwoInputPage kEquivalentOr{sym::OrGateSymbol, {160, 78}, {{{133, 65}, {133, 90}, {268, 78}}}, 9,
                                            {35, 50}, {35, 95}, 4, {290, 55}, 12, 6, 50, 97, {280, 85}, false, 12, 9,
                                            140, 8, {"0-0-0", "0-1-1", "1-0-1", "1-1-1"}, levelOr, EquivalentOr,
                                            {{40, 160, levelA}, {40, 188, levelB}, {150, 150, notA},
                                             {150, 198, notB}, {260, 165, notANotB}, {350, 165, levelOr}},
                                            {}};
    static const TwoInputPage kEquivalentNand{
        sym::NandGateSymbol, {160, 76}, {{{125, 63}, {125, 88}, {274, 76}}}, 2, {35, 50}, {35, 95}, 1, {280, 55}, 12,
        9, 45, 97, {280, 85}, false, 6, 15, 140, 7, {"0-0-1", "0-1-1", "1-0-1", "1-1-0"}, levelNand,
        EquivalentNandFromOr,
        {{40, 160, levelA}, {40, 188, levelB}, {150, 150, notA}, {150, 198, notB}, {280, 165, levelNand}}, {},
        sym::OrGateSymbol, {180, 180}};
    switch (page) {
        case LogicGates2::OrGatePage: return kOr;
        case LogicGates2::NandGatePage: return kNand;
        case LogicGates2::NorGatePage: return kNor;
        case LogicGates2::ExclusiveOrGatePage: return kXor;
        case LogicGates2::EquivalentOrGatePage: return kEquivalentOr;
        case LogicGates2::EquivalentNandGatePage: return kEquivalentNand;
        default: return kAnd;
    }
}

constexpr int kTableX = 435, kTableY = 67;

void tableGrid(int height, std::initializer_list<int> rules, std::initializer_list<int> columns, int columnLength) {
    box(kTableX, kTableY, 100, height, 0, false);
    for (int y : rules) line(0, kTableX, y, 100, 0, 0);
    for (int x : columns) line(0, x, 83, 0, columnLength, 0);
}

}  // namespace

LogicGates2::LogicGates2() : KitWindow(digitalFrame(kName)) {}

std::span<const Page> LogicGates2::pages() const {
    return pageTable();
}

void LogicGates2::createOwnControls(QWidget*) {
    layOutDigitalPanel(*this, digitalWindow(kName).layout);
}

void LogicGates2::presetDefaults(int) {
    InputA = true;
    InputB = false;
}

void LogicGates2::setUpPage(int) {
    // The two captions stay whatever the levels.
    captionTrigger(*this, 0, true, "Logic A", "Logic A");
    captionTrigger(*this, 1, true, "Logic B", "Logic B");
}

void LogicGates2::Trigger_Click(int index) {
    shell::CurrentForm = this;
    bool* const inputs[] = {&InputA, &InputB};
    flipInput(index, inputs);
    results();
}

int LogicGates2::currentRow() const {
    return 1 + (InputA ? 1 : 0) + (InputB ? 2 : 0);
}

void LogicGates2::drawPage(int page) {
    if (page < 0 || page > EquivalentNandGatePage) return;
    captionPage();
    if (page == NotGatePage) NotGatePageDrawing();
    else TwoInputGatePage(page);
}

void LogicGates2::TwoInputGatePage(int page) {
    const TwoInputPage& d = twoInputPage(page);
    const bool a = InputA, b = InputB;
    const int row = currentRow();

    // The gate with its terminals and labels.
    gate(d.symbol, d.gateAt.x(), d.gateAt.y());
    if (d.alsoSymbol) gate(d.alsoSymbol, d.alsoAt.x(), d.alsoAt.y());
    for (const QPoint& p : d.dots) dot(p.x(), p.y(), d.dotColour);
    text(d.inputA.x(), d.inputA.y(), QStringLiteral("Input A"), d.inputColour, 8, true);
    text(d.inputB.x(), d.inputB.y(), QStringLiteral("Input B"), d.inputColour, 8, true);
    text(d.outputLabel.x(), d.outputLabel.y(), QStringLiteral("Output X"), d.outputColour, 8, true);

    // The truth table.
    box(kTableX, kTableY, 100, 88, 11, true);
    text(450, 70, QStringLiteral("Truth Table"), 0, 8, true);
    logicLabels(447, 84, QStringLiteral("B-A-X"), 0);
    for (int r = 0; r < 4; ++r) logicLabels(448, 98 + 14 * r, QString::fromUtf8(d.rows[size_t(r)]), 0, d.rowSize);

    if (d.diagram) d.diagram(a, b);

    oneZeroBox(110, d.aBoxY, d.levelColour, a);
    oneZeroBox(110, d.bBoxY, d.levelColour, b);

    // The present row: the output, the band and the row printed once more, then the second diagram's levels.
    const bool x = d.output(a, b);
    if (d.bareDigit) text(d.xAt.x(), d.xAt.y(), levelText(x), 4, 8, true);
    else oneZeroBox(d.xAt.x(), d.xAt.y(), d.levelColour, x);
    const int bandY = row == 4 ? d.row4Band : 97 + 14 * (row - 1);
    box(kTableX, bandY, 100, 14, d.bandColour, true);
    logicLabels(448, 98 + 14 * (row - 1), QString::fromUtf8(d.rows[size_t(row - 1)]), d.markColour);
    for (const Node& n : d.nodes) {
        const int colour = n.pointX ? (a == b ? 12 : 1) : d.levelColour;
        oneZeroBox(n.x, n.y, colour, n.level(a, b));
    }

    tableGrid(88, {83, 97, 111, 125, 139}, {468, 501}, 72);
    for (const QPoint& p : d.lastDots) smallDot(p.x(), p.y(), 0);
}

void LogicGates2::NotGatePageDrawing() {
    const bool a = InputA;
    gate(sym::InverterSymbol, 135, 120);
    dot(135, 120, 6);
    dot(240, 120, 6);
    text(100, 96, QStringLiteral("A"), 1, 12, true);
    text(262, 96, QStringLiteral("A"), 12, 12, true, drawing::Overbar);
    text(200, 180, QStringLiteral("Symbol for Not A."), 12, 8, true);

    box(kTableX, kTableY, 100, 60, 14, true);
    text(450, 70, QStringLiteral("Truth Table"), 0, 8, true);
    logicLabels(450, 84, QStringLiteral("A- Not A"), 0);
    static const QString kRows[2] = {QStringLiteral("0            1"), QStringLiteral("1            0")};
    text(447, 98, kRows[0], 0, 8, false);
    text(447, 113, kRows[1], 0, 8, false);

    // The input and output levels as bare digits, and the present row marked.
    text(120, 135, levelText(a), 9, 8, true);
    text(240, 135, levelText(!a), 9, 8, true);
    if (a) box(kTableX, 111, 100, 15, 12, true);
    else box(kTableX, 97, 100, 14, 12, true);
    text(447, a ? 113 : 98, kRows[a ? 1 : 0], 9, 8, false);

    tableGrid(60, {83, 97, 111}, {468}, 43);
}

void LogicGates2::TheoryButton() {
    static const std::array<const char*, 4> kTheory[8] = {
        {"As shown before the AND gate can be considered as two switches connected in series.",
         "For the battery 5V (logic 1) to appear across the resistor then both switches must be closed. With either "
         "or both switches open point X is at zero volts, which is logic 0.",
         "The truth table shows all possible AND gate conditions. Only one of which is true.", nullptr},
        {"The output from the OR gate will go HIGH if either or both of the inputs A and B are taken to logic 1.",
         "The OR gate can be considered as two switches connected in parallel. Closing either or both switches "
         "places the battery voltage across R and point X goes HIGH, logic 1.",
         "With both switches open and there will be zero volts across R which is the same as logic 0.", nullptr},
        {"A logic inverter is a device which inverts the input, where the logic state on A becomes NOT A. ",
         "As there are only two binary states, logic 0 and logic 1, should the input be placed in a logic HIGH "
         "condition then the output will be a corresponding logic LOW. The reverse holds for an input of logic 0, "
         "which gives a logic HIGH output.",
         nullptr, nullptr},
        {"The NAND logic gate is simply an AND gate whose output logic state is inverted.",
         "As demonstrated in lower diagram. The output will rest at logic 1 (HIGH) unless both inputs are connected "
         "to logic 1 when the output goes LOW.",
         "This device can be configured as an inverter by connecting the A and B inputs together.", nullptr},
        {"The NOR gate is an OR gate with an inverted output.",
         "IF either or both inputs A or B are placed at logic 1 then the output will be LOW or logic 0.",
         "By connecting the inputs together so they both always have the same logic state the NOR gate can be made "
         "into an inverter or NOT gate, where the output will have the opposite logic condition to the strapped "
         "inputs.",
         nullptr},
        {"The output of the Exclusive OR gate will be logic 1 only when inputs A or B are HIGH, but not both.",
         "The diagram can best be understood by following the various logic states in an equivalent circuit built "
         "from NAND gates, the individual outputs of which will be logic 0 only when both inputs are at logic 1.",
         "For all other input conditions the output of a NAND will be HIGH.", nullptr},
        {"Logic gates can be connected together to perform other functions. This is useful when the right logic "
         "package is not to hand: here an AND gate and three inverters meet the logic conditions of an OR gate.",
         "Follow the logic for each of the four possible input combinations. A general rule is, change the gate "
         "type and invert the inputs and output.",
         nullptr, nullptr},
        {"The NAND function can be achieved using an OR gate and applying the rule of inverting the inputs and "
         "output and changing the gate type from AND to OR.",
         "The output inversion on the NAND is discarded and two inverter gates are included for inputs A and B. "
         "Following the logic states through the circuit gives the truth table of an equivalent NAND gate.",
         nullptr, nullptr},
    };
    const int p = page();
    showTheory(p >= 0 && p < 8 ? kTheory[p] : std::array<const char*, 4>{});
}

}  // namespace topics::digital
