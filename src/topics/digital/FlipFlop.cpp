// Flip-flops: the RS latches with their tables of states, the clocked RS and D type flip-flops, and the T type,
// master-slave and JK pages with their clock pulses.
#include "topics/digital/FlipFlop.h"

#include "drawing/Context.h"
#include "drawing/Drawing.h"
#include "drawing/symbols/Logic.h"
#include "shell/Framework.h"
#include "topics/digital/DigitalFrame.h"

#include <QApplication>
#include <QPoint>
#include <QPushButton>
#include <algorithm>
#include <array>

namespace topics::digital {

namespace sym = drawing::symbols;

namespace {

constexpr const char* kName = "FlipFlop";

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table = framePages(
        kName, {
                   {.title = "NAND RS Flip-flop.", .triggers = {kShown, kShown}},
                   {.title = "NOR RS Flip-flop.", .triggers = {kShown, kShown}},
                   {.title = "Clocked RS Flip-flop.", .triggers = {kShown, kShown, kShown}},
                   {.title = "D Type Flip-flop.", .triggers = {kShown, kShown}},
                   {.title = "T Type Flip-flop.", .triggers = {kShown}},
                   {.title = "Master Slave Flip-flop.", .triggers = {kShown, kShown, kShown}},
                   {.title = "JK Flip-flop.", .triggers = {kShown, kShown, kShown}},
               });
    return table;
}

// The captions of the triggers each page uses.
constexpr std::array<std::array<const char*, 3>, 7> kTriggerCaptions = {{
    {"Set", "Reset", nullptr},
    {"Set", "Reset", nullptr},
    {"Set", "Reset", "Clock"},
    {"Data", "Clock", nullptr},
    {"Toggle", nullptr, nullptr},
    {"Set", "Reset", "Clock"},
    {"J input", "K input", "Clock"},
}};

constexpr int kBar = drawing::Overbar;

// Where the clocked pages write that their latch holds: clear of the Q labels at x 498.
constexpr int kHoldTextX = 410;

void gate(GateSymbol symbol, int x, int y) {
    draw([&] { symbol(x, y); });
}

// ---- The RS latches ----

// The state display of a latch for one combination of S and R: the texts of the two outputs, or their levels with
// the levels on the feedback wires.
struct LatchLayout {
    GateSymbol symbol;
    int gateX;
    QPoint wiringFrom;
    const char* wiring;
    bool inverters;  // S and R inverted before the gates
    std::array<QPoint, 4> terminals;
    std::array<QPoint, 2> junctions;
    std::vector<Label> labels;
    int fill, rowColour, markColour;
    std::array<const char*, 4> rows;  // S R = 00, 10, 01, 11
    QPoint sBox, rBox;
    QPoint upperText, lowerText;
    const char* lowerNoChange;
    const char* forced;
    QPoint qBox, notQBox, feedbackUpper, feedbackLower;
};

const LatchLayout kLatches[2] = {
    {sym::NandGateSymbol, 183, {260, 75}, "c0 R100 L75 D19 M-145,+50 D18 nr20 BU75 nr20 D19 M+145,50 D19 R75", true,
     {{{70, 62}, {70, 187}, {360, 75}, {360, 175}}}, {{{285, 75}, {285, 175}}},
     {{35, 43, "S", 5}, {35, 192, "R", 5}, {155, 40, "S", 5, false, kBar}, {155, 200, "R", 5, false, kBar},
      {355, 53, "Q", 12}, {355, 153, "Q", 12, false, kBar}},
     11, 6, 1, {"0-0-no-change", "1-0-1-0", "0-1-0-1", "1-1-1-1"}, {46, 58}, {46, 180}, {265, 55}, {265, 182},
     "Opposite to Q output", "Forced logic 1", {310, 55}, {310, 182}, {160, 92}, {160, 148}},
    {sym::NorGateSymbol, 155, {75, 62},
     "c0 R60 BR110 BD13 R100 L75 D19 M-150,+50 D18 nr20 BU75 nr20 D19 M+150,50 D19 R75 BL210 BD12 L61", false,
     {{{70, 62}, {70, 187}, {350, 75}, {350, 175}}}, {{{270, 75}, {270, 175}}},
     {{31, 40, "R", 5}, {31, 195, "S", 5}, {362, 53, "Q", 12}, {362, 153, "Q", 12, false, kBar}},
     10, 2, 4, {"0-0-no-change", "1-0-1-0", "0-1-0-1", "1-1-0-0"}, {46, 190}, {46, 48}, {255, 60}, {255, 182},
     "Opposite to Q", "Forced logic 0", {290, 60}, {290, 182}, {140, 92}, {140, 148}},
};

// ---- The clocked pages' block symbols ----

struct BlockSymbol {
    int fill;
    std::vector<Label> inputs;
    int outputColour;
    const char* stubs;
    const char* caption;
    int captionColour;
    // A bubble in front of the clock pin's edge triangle: the flip-flop changes on the falling edge. The stubs then
    // stop the clock lead short of the box for it.
    bool fallingEdge = false;
};

void blockSymbol(const BlockSymbol& s, int x, int y) {
    box(x, y, 50, 50, s.fill, true);
    box(x, y, 50, 50, 0, false);
    for (const Label& l : s.inputs) text(x + l.x, y + l.y, l.text, l.colour, 8, false);
    text(x + 37, y + 8, QStringLiteral("Q"), s.outputColour, 8, false);
    text(x + 37, y + 35, QStringLiteral("Q"), s.outputColour, 8, false, drawing::Overbar);
    commands(x - 15, y + 12, QString::fromUtf8(s.stubs));
    if (s.fallingEdge) circle(double(x - 3), double(y + 25), 3, 0);
    text(x - 15, y + 52, QString::fromUtf8(s.caption), s.captionColour, 8, false);
}

// The clocked RS and D pages draw gated latches, which follow their inputs while the clock is 1: their symbols'
// clock pins have no edge triangle. The T type flip-flop changes once per pulse, when T falls back to 0, so its pin
// has the triangle behind an inversion bubble.
const BlockSymbol kClkRs{13, {{5, 8, "S", 11}, {7, 21, "Clk", 11}, {5, 35, "R", 11}}, 14,
                         "c0 R15 BR50 R15 BD27 L15 BL50 L15 BU14 R15", "Clk-R-S symbol.", 0, false};
const BlockSymbol kTType{13, {{7, 21, "T", 11}}, 11, "C0 BR15 BR50 R15 BD27 L15 BL50 BL15 BU14 R9 BR6 BU4 F4 G4",
                         "T Type symbol.", 8, true};
const BlockSymbol kDType{11, {{5, 8, "D", 9}, {7, 21, "Clk", 9}}, 12,
                         "c0 R15 BR50 R15 BD27 L15 BL50 BL15 BU14 R15", "D Type symbol.", 8, false};

// The outputs and feedback wires of the latch behind a clocked page's steering gates. While the steering gates
// neither set nor reset it (the clock at 0, or S = R = 0) the latch holds its state, as on the latch pages.
void clockedOutputs(bool holds, bool q, bool notQ, int colour, bool indeterminate = false) {
    if (holds) {
        // Held after S = R = 1 was removed at once: Q and NOT Q were both 0, and which one wins cannot be told.
        text(kHoldTextX, 55, indeterminate ? QStringLiteral("Indeterminate") : QStringLiteral("No change"), 8, 8, false);
        text(kHoldTextX, 182, indeterminate ? QStringLiteral("Indeterminate") : QStringLiteral("Opposite to Q"), 8, 8,
             false);
        return;
    }
    oneZeroBox(445, 60, colour, q);
    oneZeroBox(445, 182, colour, notQ);
    oneZeroBox(300, 92, colour, notQ);
    oneZeroBox(300, 148, colour, q);
}

}  // namespace

FlipFlop::FlipFlop() : KitWindow(digitalFrame(kName)) {}

std::span<const Page> FlipFlop::pages() const {
    return pageTable();
}

void FlipFlop::createOwnControls(QWidget*) {
    const DigitalWindowInfo& w = digitalWindow(kName);
    layOutDigitalPanel(*this, w.layout);
    Timer1 = addTimer(QStringLiteral("Timer1"), w.timer1Ms, [this] { Timer1_Timer(); });
    Timer2 = addTimer(QStringLiteral("Timer2"), w.timer2Ms, [this] { Timer2_Timer(); });
}

void FlipFlop::presetDefaults(int page) {
    // On the T type page T starts at 0, so every pulse changes Q once, at its trailing edge.
    InputA = page != TTypePage;
    InputB = false;
    InputC = false;
    Indeterminate = false;
    EdgeShown = 0;
    MasterLatch = {false, true};
    SlaveLatch = {false, true};
}

void FlipFlop::Trigger_Click(int index) {
    shell::CurrentForm = this;
    // The Toggle trigger starts a pulse; the timers draw its edges.
    if (page() == TTypePage) {
        if (index != 0) return;
        InputA = true;
        EdgeShown = 0;
        if (Timer1) Timer1->setEnabled(true);
        return;
    }
    // On the NAND page the first trigger sets S, which is InputB there.
    if (page() == NandRsPage) {
        bool* const inputs[] = {&InputB, &InputA};
        flipInput(index, inputs);
    } else {
        const bool bothForced = InputC && InputA && InputB;
        bool* const inputs[] = {&InputA, &InputB, &InputC};
        flipInput(index, inputs);
        if (page() == ClockedRsPage) {
            if (index == 2 && bothForced) Indeterminate = true;
            else if (InputC && (InputA || InputB)) Indeterminate = false;
        }
        // The Clock trigger of the pulse pages starts a pulse; the page shows no edge until its first.
        if (index == 2 && (page() == MasterSlavePage || page() == JkPage)) {
            if (page() == JkPage) JkEdgeShown = 0;
            else EdgeShown = 0;
        }
        if (index == 2 && Timer1) Timer1->setEnabled(page() == MasterSlavePage || page() == JkPage);
    }
    results();
}

void FlipFlop::captionTriggers(int page) {
    for (int i = 0; i < 3; ++i)
        if (const char* c = kTriggerCaptions[size_t(page)][size_t(i)]) captionTrigger(*this, i, true, c, c);
}

void FlipFlop::drawPage(int page) {
    if (page < 0 || page >= int(kTriggerCaptions.size())) return;
    captionPage();
    captionTriggers(page);
    switch (page) {
        case NandRsPage:
        case NorRsPage: LatchPage(page); break;
        case ClockedRsPage: ClockedRsPageDrawing(); break;
        case DTypePage: DTypePageDrawing(); break;
        case TTypePage: {
            // The T type page draws with the pointer the user had, not the hourglass results shows.
            struct KeepPointer {
                KeepPointer() { QApplication::restoreOverrideCursor(); }
                ~KeepPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
            } keep;
            TTypePageDrawing();
            break;
        }
        case MasterSlavePage: MasterSlavePageDrawing(); break;
        case JkPage: JkPageDrawing(); break;
        default: break;
    }
}

void FlipFlop::LatchPage(int page) {
    const LatchLayout& l = kLatches[page];
    const bool s = page == NandRsPage ? InputB : InputA;
    const bool r = page == NandRsPage ? InputA : InputB;

    gate(l.symbol, l.gateX, 75);
    gate(l.symbol, l.gateX, 175);
    commands(l.wiringFrom.x(), l.wiringFrom.y(), QString::fromUtf8(l.wiring));
    for (const QPoint& p : l.terminals) dot(p.x(), p.y(), 9);
    if (l.inverters) {
        gate(sym::InverterSymbol, 68, 62);
        gate(sym::InverterSymbol, 68, 187);
    }
    gate(sym::RsFlipFlopSymbol, 450, 135);
    for (const QPoint& p : l.junctions) smallDot(p.x(), p.y(), 0);
    labels(l.labels, true);

    // The table of states: its grid first, so that no line or erasure cuts the texts set on it.
    box(423, 20, 140, 94, l.fill, true);
    text(450, 23, QStringLiteral("Table of States"), 0, 8, false);
    logicLabels(435, 40, QStringLiteral("S-R-Q-OQ"), 0);
    static const int kRowY[4] = {57, 71, 85, 100};
    // "no" and "change" read as one phrase across the Q columns of the first row: centred on the two columns
    // together, so the phrase stays inside the table's border.
    const auto stateRow = [](int y, const QString& row, int colour) {
        const QStringList parts = row.split(u'-');
        if (parts.size() == 4 && parts[2] == u"no") {
            logicLabels(437, y, parts[0] + u'-' + parts[1], colour);
            centredText(528, y, parts[2] + u' ' + parts[3], colour, 8, false);
        } else {
            logicLabels(437, y, row, colour);
        }
    };
    for (int i = 0; i < 4; ++i) stateRow(kRowY[i], QString::fromUtf8(l.rows[size_t(i)]), l.rowColour);
    box(423, 20, 140, 94, 0, false);
    for (int y : {36, 56, 70, 84, 98}) line(0, 423, y, 140, 0, 0);
    for (int x : {457, 493}) line(0, x, 36, 0, 78, 0);
    // The Q columns' divider leaves out the first row, where "no change" spans both.
    line(0, 528, 36, 0, 20, 0);
    line(0, 528, 70, 0, 44, 0);

    levelBox(l.sBox.x(), l.sBox.y(), 1, s);
    levelBox(l.rBox.x(), l.rBox.y(), 1, r);

    const int row = (s ? 1 : 0) + (r ? 2 : 0);
    if (s == r) {
        const QString upper = s ? QString::fromUtf8(l.forced) : QStringLiteral("No change");
        const QString lower = s ? QString::fromUtf8(l.forced) : QString::fromUtf8(l.lowerNoChange);
        text(l.upperText.x(), l.upperText.y(), upper, 8, 8, false);
        text(l.lowerText.x(), l.lowerText.y(), lower, 8, 8, false);
    } else {
        oneZeroBox(l.qBox.x(), l.qBox.y(), 1, s);
        oneZeroBox(l.notQBox.x(), l.notQBox.y(), 1, r);
        oneZeroBox(l.feedbackUpper.x(), l.feedbackUpper.y(), 1, r);
        oneZeroBox(l.feedbackLower.x(), l.feedbackLower.y(), 1, s);
    }
    stateRow(kRowY[row], QString::fromUtf8(l.rows[size_t(row)]), l.markColour);
}

void FlipFlop::ClockedRsPageDrawing() {
    gate(sym::NorGateSymbol, 316, 75);
    gate(sym::NorGateSymbol, 316, 175);
    commands(250, 62,
             QStringLiteral("c0 R50 BR121 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 D19 nl10 R75 BL220 BD12 "
                            "L50"));
    gate(sym::AndGateSymbol, 184, 62);
    gate(sym::AndGateSymbol, 184, 187);
    commands(80, 49, QStringLiteral("c0 R75 BD25 L20 D100 R20 BD25 L75"));
    commands(80, 120, QStringLiteral("c0 R55"));
    for (const QPoint p : {QPoint(80, 49), QPoint(80, 200), QPoint(80, 120), QPoint(520, 75), QPoint(520, 175)})
        dot(p.x(), p.y(), 9);
    for (const QPoint p : {QPoint(135, 120), QPoint(446, 75), QPoint(446, 175)}) smallDot(p.x(), p.y(), 0);
    static const Label kBold[] = {
        {30, 40, "R", 5}, {30, 185, "S", 5}, {498, 53, "Q", 2}, {498, 153, "Q", 2, false, kBar}};
    labels(kBold, true);
    text(60, 102, QStringLiteral("Clock Input"), 8, 8, false);
    blockSymbol(kClkRs, 440, 220);

    const bool s = InputA, r = InputB, clock = InputC;
    levelBox(50, 195, 4, s);
    levelBox(50, 43, 4, r);
    levelBox(50, 120, 4, clock);
    oneZeroBox(280, 47, 4, clock && r);
    oneZeroBox(280, 193, 4, clock && s);
    clockedOutputs(!(clock && (s || r)), s && !r, r && !s, 4, Indeterminate);
}

void FlipFlop::DTypePageDrawing() {
    gate(sym::NandGateSymbol, 314, 75);
    gate(sym::NandGateSymbol, 314, 175);
    commands(268, 62,
             QStringLiteral("c0 R20 BR120 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 D19 nl10 R75 BL220 BD12 "
                            "L20"));
    gate(sym::NandGateSymbol, 170, 62);
    gate(sym::NandGateSymbol, 170, 187);
    // The inverter on the D branch, pointing down.
    circle(-4, 65, 155, 40, 11, 1, 0.9599, 2.1817);
    box(38, 119, 53, 10, 15, true);
    circle(-3, 65, 158, 5, 11);
    commands(30, 49,
             QStringLiteral("c0 R110 BD25 D100 BU80 L50 BL25 BU45 D80 L25 R50 G25 H26 R25 BD34 D36 R80"));
    for (const QPoint p : {QPoint(30, 49), QPoint(87, 94), QPoint(508, 75), QPoint(508, 175)}) dot(p.x(), p.y(), 9);
    for (const QPoint p : {QPoint(65, 49), QPoint(140, 94), QPoint(433, 75), QPoint(433, 175)})
        smallDot(p.x(), p.y(), 0);
    static const Label kBold[] = {{20, 20, "D input", 5}, {500, 50, "Q", 12}, {500, 152, "Q", 12, false, kBar}};
    labels(kBold, true);
    text(70, 100, QStringLiteral("Clock Input"), 8, 8, false);
    blockSymbol(kDType, 340, 220);

    const bool d = InputA, clock = InputB;
    oneZeroBox(40, 55, 1, d);
    oneZeroBox(40, 195, 1, !d);
    levelBox(80, 75, 1, clock);
    oneZeroBox(280, 47, 1, !(d && clock));
    oneZeroBox(280, 193, 1, !(!d && clock));
    clockedOutputs(!clock, d, !d, 1);
}

void FlipFlop::TTypePageDrawing() {
    gate(sym::NandGateSymbol, 320, 75);
    gate(sym::NandGateSymbol, 320, 175);
    commands(224, 62,
             QStringLiteral("c0 R70 BR120 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 D19 nl20 R75 BL220 BD12 "
                            "L20"));
    static const Label kBold[] = {{20, 20, "T input", 9}, {500, 50, "Q", 12}, {500, 152, "Q", 12, false, kBar}};
    labels(kBold, true);
    gate(sym::XorGateSymbol, 108, 62);
    // The inverter below the exclusive-OR output, pointing down.
    circle(-7, 220, 137, 40, 11, 1, 0.9599, 2.1817);
    box(195, 103, 50, 8, 15, true);
    circle(-3, 220, 142, 5, 11);
    commands(30, 49, QStringLiteral("c0 R50 BR140 BD13 D50 L20 R40 l20 BD35 D40 R80 BU12 BR115 D40 L338 U141"));
    for (const QPoint p : {QPoint(30, 49), QPoint(513, 75), QPoint(513, 175)}) dot(p.x(), p.y(), 9);
    blockSymbol(kTType, 340, 220);
    for (const QPoint p : {QPoint(220, 62), QPoint(439, 75), QPoint(439, 175)}) smallDot(p.x(), p.y(), 0);

    // InputC is the stored state: true while Q is 0. The exclusive-OR shows the state the pulse leads to.
    const bool t = InputA, stored = InputC;
    levelBox(40, 35, 9, t);
    oneZeroBox(300, 92, 1, stored);
    oneZeroBox(300, 148, 1, !stored);
    oneZeroBox(445, 60, 1, !stored);
    oneZeroBox(445, 182, 1, stored);
    oneZeroBox(50, 88, 1, stored);
    const bool next = t != stored;
    oneZeroBox(210, 47, 1, next);
    oneZeroBox(210, 193, 1, !next);
    if (EdgeShown != 0) toggleClockSketch(EdgeShown == 2);
}

// The 100 by 100 block of the master and slave flip-flops. Each is a clocked RS latch, level sensitive like the
// one of the clocked RS page, so its clock pin has no edge triangle: the pair acts on the edge, not each latch.
static void flipFlopBlock(int x, int y, const char* caption) {
    box(x, y, 100, 100, 14, true);
    box(x, y, 100, 100, 0, false);
    text(x + 5, y + 8, QStringLiteral("S"), 4, 8, true);
    text(x + 5, y + 80, QStringLiteral("R"), 4, 8, true);
    text(x + 7, y + 41, QStringLiteral("Clk"), 4, 8, true);
    text(x + 80, y + 8, QStringLiteral("Q"), 12, 8, true);
    text(x + 80, y + 80, QStringLiteral("Q"), 12, 8, true, drawing::Overbar);
    commands(x - 30, y + 20, QStringLiteral("c0 R30 BR100 R30 BD60 L30 BL100 L50 BU30 R50"));
    text(x + 25, y + 112, QString::fromUtf8(caption), 8, 8, false);
}

void FlipFlop::MasterSlavePageDrawing() {
    box(1, 80, 50, 400, 170, 5, QStringLiteral("B"));
    flipFlopBlock(130, 70, "Master");
    flipFlopBlock(330, 70, "Slave");
    gate(sym::InverterSymbol, 175, 200);
    static const Label kBold[] = {
        {50, 60, "S", 2}, {50, 165, "R", 2}, {502, 73, "Q", 12}, {502, 155, "Q", 12, false, kBar}};
    labels(kBold, true);
    commands(80, 90, QStringLiteral("c0 R50 BR100 R100 BR100 R50 BD60 L50 BL100 L100 BL100 L50"));
    for (const QPoint p : {QPoint(80, 90), QPoint(80, 150), QPoint(80, 120), QPoint(480, 90), QPoint(480, 150)})
        dot(p.x(), p.y(), 9);
    smallDot(110, 120, 0);
    text(25, 102, QStringLiteral("Clock"), 8, 8, false);
    commands(110, 120, QStringLiteral("c0 D80 R100 BR50 R20 U80"));

    // The timing sketch of one clock pulse.
    text(400, 230, QStringLiteral("Incoming clock pulse"), 12, 8, false);
    commands(350, 290, QStringLiteral("c0 r40 m20,-45 r90 m20,45 r40"));
    line(4, 350, 255, 210, 0, 8);
    line(4, 350, 280, 210, 0, 8);
    line(2, 407, 255, 0, 60, 4);
    line(2, 502, 255, 0, 60, 4);
    line(2, 395, 280, 0, 35, 1);
    line(2, 515, 280, 0, 35, 1);
    text(330, 250, QStringLiteral("1"), 8, 8, false);
    text(330, 275, QStringLiteral("0"), 8, 8, false);
    static const Label kSmall[] = {{305, 295, "Master isolated", 1}, {305, 305, "from inputs", 1},
                                   {412, 295, "Master clocked,", 4}, {417, 305, "slave isolated", 4},
                                   {519, 295, "Master", 1},          {519, 305, "to slave", 1}};
    for (const Label& l : kSmall) text(l.x, l.y, l.text, l.colour, 7, false);

    levelBox(60, 82, 1, InputA);
    levelBox(60, 140, 1, InputB);
    // S = R = 0 holds the state; only S = R = 1 is disallowed, and then no clock pulse is given.
    const bool disallowed = InputA && InputB;
    if (disallowed) text(120, 230, QStringLiteral("(1,1 is a disallowed state.)"), 4, 8, true);
    if (QPushButton* clock = trigger(2)) clock->setEnabled(!disallowed);
    oneZeroBox(60, 113, 12, false);
    oneZeroBox(300, 125, 2, true);
    if (EdgeShown != 0) masterSlaveEdge(EdgeShown);
}

// The edges of a master-slave pulse (1 rising, 2 trailing) over the page: the rising edge clocks the master, the
// trailing edge the slave.
void FlipFlop::masterSlaveEdge(int edge) {
    const bool trailing = edge == 2;
    if (trailing) {
        commands(60, 280, QStringLiteral("c12 r25 u25 r25 d25 r25"));
        commands(200, 255, QStringLiteral("c2 r25 d25 r25 u25 r25"));
        arrowUp(250, 265, 2, 7);
    } else {
        oneZeroBox(60, 113, 12, true);
        oneZeroBox(300, 125, 2, false);
        commands(60, 280, QStringLiteral("c12 r25 u25 r25"));
        arrowUp(85, 265, 12, 7);
        commands(200, 255, QStringLiteral("c2 r25 d25 r25 "));
    }
    text(45, 285, QStringLiteral("Clock pulse."), 12, 8, true);
    text(165, 285, QStringLiteral("Inverted clock pulse."), 2, 8, true);
    levelBox(250, 75, 1, MasterLatch[0]);
    levelBox(250, 153, 1, MasterLatch[1]);
    if (trailing) {
        levelBox(490, 92, 1, SlaveLatch[0]);
        levelBox(490, 135, 1, SlaveLatch[1]);
    }
}

void FlipFlop::JkPageDrawing() {
    flipFlopBlock(210, 70, "Master");
    flipFlopBlock(410, 70, "Slave");
    gate(sym::InverterSymbol, 255, 200);
    static const Label kBold[] = {
        {10, 70, "J", 9}, {10, 155, "K", 9}, {550, 60, "Q", 12}, {550, 172, "Q", 12, false, kBar}};
    labels(kBold, true);
    commands(160, 90, QStringLiteral("c0 R50 BR100 R100 BR100 R50 BD60 L50 BL100 L100 BL100 L50"));
    gate(sym::AndGateSymbol, 82, 90);
    gate(sym::AndGateSymbol, 82, 150);
    line(0, 10, 200, 200, 0, 0);
    text(5, 212, QStringLiteral("Clock"), 4, 8, true);
    commands(190, 120, QStringLiteral("c0 D80 R100 BR50 R20 U80"));
    // J and K with the slave's outputs fed back into the gates; the white stroke trims the master's clock stub.
    commands(10, 102, QStringLiteral("c0 R42 BU25 U30 R470 D103 BR10 BU60 D133 L480 U61 BU25 L40 c15 BU17 R180"));
    commands(390, 30, QStringLiteral("c0 D60"));
    dot(390, 30, 5);
    text(400, 25, QStringLiteral("Set"), 5, 8, true);
    line(0, 390, 235, 0, -85, 0);
    dot(390, 235, 5);
    text(400, 235, QStringLiteral("Reset"), 5, 8, true);
    dot(10, 102, 9);
    dot(10, 136, 9);
    dot(10, 200, 4);
    dot(560, 90, 12);
    dot(560, 150, 12);
    for (const QPoint p : {QPoint(190, 200), QPoint(390, 90), QPoint(390, 150), QPoint(532, 90), QPoint(522, 150)})
        smallDot(p.x(), p.y(), 0);

    levelBox(15, 85, 1, InputA);
    levelBox(15, 140, 1, InputB);
    static const Label kConditions[] = {{350, 250, "J - K input conditions.", 0},
                                        {350, 265, "J = 0 : K = 0 No change.", 0},
                                        {350, 280, "J = 1 : K = 1 Output Toggles.", 0},
                                        {350, 295, "J = 1 : K = 0 or J = 0 : K = 1 R,S device.", 0}};
    labels(kConditions, false);
    if (InputA && InputB)
        OutputTogglesNote();
    else if (InputA || InputB)
        ClockedRsNote();
    else
        NoChangeNote();
    if (JkEdgeShown != 0) jkEdge(JkEdgeShown);
}

void FlipFlop::NoChangeNote() {
    text(80, 250, QStringLiteral("No change both AND gates inhibited."), 8, 8, false);
}

void FlipFlop::ClockedRsNote() {
    text(80, 250, QStringLiteral("Clocked R-S Flip-flop."), 8, 8, false);
}

void FlipFlop::OutputTogglesNote() {
    text(80, 250, QStringLiteral("Output Toggles."), 0, 8, false);
    // Each arrow's line breaks for its caption, which sits in the break: the break is as wide as the caption.
    const int pulse = text(192, 50, QStringLiteral("On next clock pulse"), 8, 8, false);
    commands(170, 65, QStringLiteral("C8 U10 R18"));
    lineTo(double(std::min(192 + pulse + 4, 323)), 55, 327, 55, 8);
    line(0, 327, 55, 0, 10, 8);
    arrowDown(327, 70, 8, 8);
    // The trailing-edge caption, a size smaller, fits between the reset line at x 390 and the slave's feedback
    // lines at x 522 and 532.
    const int edge = text(396, 201, QStringLiteral("On clock trailing edge."), 5, 7, false);
    commands(345, 165, QStringLiteral("C5 M+40,+40 R8"));
    lineTo(double(std::min(396 + edge + 4, 538)), 205, 542, 205, 5);
    line(0, 542, 205, 0, -40, 5);
    arrowUp(542, 160, 5, 8);
}

// The state a JK pulse's edge (1 rising, 2 trailing) leaves, over the page: the clock levels, the gate-side and
// master boxes, and after the trailing edge the slave's outputs.
void FlipFlop::jkEdge(int edge) {
    const bool trailing = edge == 2;
    oneZeroBox(10, 180, 4, !trailing);
    oneZeroBox(380, 125, 2, trailing);
    // The AND gates pass J where the slave's NOT Q is 1 and K where its Q is 1.
    const bool master = ToggleState[0], slave = ToggleState[1];
    oneZeroBox(165, 75, 1, InputA && !slave);
    oneZeroBox(165, 135, 1, InputB && slave);
    oneZeroBox(320, 75, 1, master);
    oneZeroBox(320, 135, 1, !master);
    if (trailing) {
        oneZeroBox(545, 75, 1, slave);
        oneZeroBox(545, 135, 1, !slave);
    }
}

void FlipFlop::toggleClockSketch(bool whole) {
    if (whole) {
        commands(80, 260, QStringLiteral("c9 r15 u25 r15 d25 u15"));
        arrowDown(110, 250, 9, 7);
    } else {
        commands(80, 260, QStringLiteral("c9 r15 u25 d10"));
        arrowUp(95, 245, 9, 7);
    }
    text(50, 270, QStringLiteral("Toggle Clock Pulse."), 9, 8, false);
    line(0, 50, 284, 115, 0, 9);
}

bool FlipFlop::jkMaster() const {
    const bool slave = ToggleState[1];
    return srNext(ToggleState[0], InputA && !slave, InputB && slave);
}

// The timers draw over the picture with the offset and scale results leaves behind.
static void afterResultsContext() {
    const DigitalWindowInfo& w = digitalWindow(kName);
    drawing::XOffset = w.xOffsetAfter;
    drawing::YScale = w.yScaleAfter;
}

void FlipFlop::Timer1_Timer() {
    afterResultsContext();
    // The rising edge clocks the master with the inputs as they are now.
    if (page() == MasterSlavePage) {
        const bool q = srNext(MasterLatch[0], InputA, InputB);
        MasterLatch = {q, !q};
        EdgeShown = 1;
        masterSlaveEdge(EdgeShown);
    }
    if (page() == JkPage) {
        // The master is an RS flip-flop fed through the AND gates from J, K and the slave's outputs.
        ToggleState[0] = jkMaster();
        JkEdgeShown = 1;
        jkEdge(JkEdgeShown);
    }
    if (page() == TTypePage) {
        // The rising edge: T is 1, Q still shows the old state and the exclusive-OR the next one.
        InputA = true;
        EdgeShown = 1;
        results();
    }
    if (Timer1) Timer1->setEnabled(false);
    if (Timer2) Timer2->setEnabled(true);
}

void FlipFlop::Timer2_Timer() {
    afterResultsContext();
    // The trailing edge clocks the slave from the master, which still follows the inputs.
    if (page() == MasterSlavePage) {
        if (Timer2) Timer2->setEnabled(false);
        const bool q = srNext(MasterLatch[0], InputA, InputB);
        MasterLatch = {q, !q};
        SlaveLatch = MasterLatch;
        EdgeShown = 2;
        results();
        return;
    }
    if (page() == JkPage) {
        if (Timer2) Timer2->setEnabled(false);
        // The master follows its gates until the clock falls; then the slave takes the master's state.
        ToggleState[0] = jkMaster();
        ToggleState[1] = ToggleState[0];
        JkEdgeShown = 2;
        results();
        return;
    }
    if (page() != TTypePage) return;
    if (Timer1) Timer1->setEnabled(false);
    // The trailing edge: the flip-flop takes the state the exclusive-OR offered, and T returns to 0.
    InputC = InputA != InputC;
    InputA = false;
    EdgeShown = 2;
    results();
    if (Timer2) Timer2->setEnabled(false);
}

void FlipFlop::TheoryButton() {
    static const std::array<const char*, 4> kTheory[7] = {
        {"Two cross-coupled NAND gates form the RS flip-flop circuit, driven inputs are labelled Set (S) and Reset "
         "(R). The table of states lists the four combinations of the two inputs.",
         "The device is in a stable state when S = 1 and R = 0 (set) or when R = 1 and S = 0 (reset). With both "
         "inputs at 0 the outputs keep their previous state.",
         "When S = 1 and R = 1, Q and NOT Q will both be forced HIGH. If both inputs are then taken low together "
         "the state the device falls into cannot be predicted.",
         "By ensuring S and R have opposite logic states the device can be made to flip and retain a defined logic "
         "state, which is one bit memory."},
        {"The R-S flip-flop can also be constructed from two cross coupled NOR gates. Compare its table of states "
         "with the NAND version; the simple R-S flip-flop is the basis of all the other types.",
         "The NOR gate flip flops have active HIGH inputs where S = 1 takes Q HIGH and sets the device and R = 1 "
         "provides a reset of 1 on the NOT Q output. With both inputs at 0 the outputs do not change.",
         "When both S and R to the NOR gates are taken HIGH, both outputs are forced LOW (through the normal action "
         "of the NOR gates), but only while the inputs are maintained. If both are then taken LOW together, the "
         "state the outputs settle in cannot be predicted.",
         "The main disadvantage therefore is this disallowed state of R = 1 and S = 1, along with imprecise "
         "timing."},
        {"Adding the two AND gates to the R-S flip-flop enables timing of the flip-flop event. The S and R inputs "
         "are accepted only while the clock is at logic 1.",
         "The clock input is level sensitive: while the clock is at logic 1 the outputs follow S and R, and while it "
         "is at logic 0 they hold their last state. The symbol therefore has no edge triangle on its clock input; "
         "that mark belongs to an edge-triggered flip-flop.",
         "The circuit still has the indeterminate state problems associated with the simple flip-flop, which can be "
         "overcome using more sophisticated devices such as the J-K design.",
         nullptr},
        {"The D type flip-flop, also known as a data latch will store or memorise the logic condition applied to "
         "the D input.",
         "The operational rule for this device is, Q goes to D on the application of a clock pulse. While the clock "
         "is at logic 1 Q follows D, and when the clock returns to 0 Q keeps the value D had at that moment.",
         "The logic condition on the D input is inverted and applied to the reset NAND gate.", nullptr},
        {"The T type flip-flop will frequently be found in counter stages, where it acts as a divide by two binary "
         "circuit. Each toggle pulse changes the state of the outputs: watch Q.",
         "Remember the Exclusive OR will output a logic 1 only when either of the inputs are HIGH, but not both.",
         "Logic gates cannot change state from input to output instantly. That is why the outputs are read after "
         "the clocking action has finished.",
         "It is important to wait until the T input is released (falling edge to 0) before identifying the changed "
         "output condition. The simulation hides the short transition periods."},
        {"The Master-Slave logic circuit is designed to eliminate false triggering.",
         "A positive going clock pulse enables data to be latched into the Master flip-flop, at the same time the "
         "clock pulse is inverted to logic 0 on the slave clock input, thereby preventing data transfer from the "
         "Master Q outputs.",
         "As the incoming clock pulse returns to logic LOW the trailing edge is then inverted to logic 1 providing "
         "the conditions to a) latch the data at the master Q outputs, i.e. prevents further data changes, and b) "
         "clock the master data into the slave.",
         "Thereafter the slave clock remains HIGH isolating any further changes until the next data bits are "
         "required to be loaded into the Master flip-flop."},
        {"The J-K flip-flop overcomes many of the limitations of the R-S flip-flop.",
         "The device can be configured using the J-K inputs for any flip-flop function. Commercial devices add a "
         "Set/Reset terminal as well.",
         "Make both J and K = logic 1 for toggling, or logic 0 for no output change when clocked.",
         "Alternatively, the J and K inputs are used as normal SET and RESET as for an R-S device."},
    };
    const int p = page();
    showTheory(p >= 0 && p < 7 ? kTheory[p] : std::array<const char*, 4>{});
}

}  // namespace topics::digital
