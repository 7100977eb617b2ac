// Memory cells: a bipolar memory cell built up from transistor switches, written and read through its bit lines.
#include "topics/micro/MemoryCells.h"
#include "values/Constants.h"

#include "drawing/Arrows.h"
#include "drawing/Context.h"
#include "drawing/Text.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Transistors.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/micro/InPlace.h"
#include "topics/micro/LogicTags.h"

#include <QPushButton>

namespace topics::micro {

namespace {

using namespace kit;

// The page table, the window's xOffsetAfter and the InPlace in Trigger_Click share this one
// offset, so that what a click paints over the page lines up with what drawPage put there.
constexpr int kXOffset = 50;
// Handed to InPlace beside the offset, for drawing done by a click; the page table below names no
// vertical scale.
constexpr double kYScale = 1.28;

// The entries stand in PageNumber order, because drawPage and Trigger_Click compare the page's
// index with that enum. The triggers get no captions here: each page sets them while drawing, from
// the state it shows.
const Page kPages[] = {
    {.title = "Transistor Switch.", .triggers = {kShown}, .xOffset = kXOffset},
    {.title = "Multi-Emitter Transistor.", .triggers = {kShown, kShown}, .xOffset = kXOffset},
    {.title = "Read/Write Sense Amplifier.", .triggers = {kShown, kShown}, .xOffset = kXOffset},
    {.title = "Bipolar Memory Cell", .triggers = {kShown, kShown, kShown}, .xOffset = kXOffset},
};

// Index 0 is the rightmost place and the others follow to its left, so the first trigger keeps its
// position whether a page shows one button or three.
const PanelPlace kTriggerPlaces[] = {{8760, 600, 1695, 375}, {7080, 600, 1695, 375}, {5400, 600, 1695, 375}};

QString volts(bool high) {
    return high ? QStringLiteral("5V") : QStringLiteral("0V");
}

// The emitter arrowheads of a page's transistors, size 11.
struct Arrowhead {
    // Table entries are plain int so that the lists need no casts; arrowheads narrows them to
    // int16_t, so coordinates must stay inside that range.
    int x, y;
    double angle;
    int colour;
};
void arrowheads(std::initializer_list<Arrowhead> table) {
    for (const Arrowhead& a : table) drawing::DrawArrowheadAtAngle(int16_t(a.x), int16_t(a.y), a.angle, a.colour, 11);
}

}  // namespace

// The result depends only on the three arguments, so it can be used without a window. A disabled
// cell keeps the operation's name but denies it: false, false, false gives "Logic 0  (Cell
// disabled). Not Read from cell via Bitline".
QString cellMessage(bool bitlineHigh, bool selectEnabled, bool writeMode) {
    return QStringLiteral("Logic ") + (bitlineHigh ? "1" : "0") + "  " +
           (selectEnabled ? "" : "(Cell disabled). Not ") + (writeMode ? "Written to " : "Read from") +
           " cell via Bitline";
}

// The trigger count must cover the page that uses the most, the bipolar cell with three, and match
// the number of places in kTriggerPlaces.
MemoryCells::MemoryCells()
    : KitWindow({.name = "MemoryCells",
                 .topicNumber = 99,
                 .heading = "MEMORY CELLS",
                 .triggers = 3,
                 .clearsCalcbox = false,
                 .xOffsetAfter = kXOffset}) {}

// The span points at a static table, so it stays valid for the life of the program.
std::span<const Page> MemoryCells::pages() const {
    return kPages;
}

void MemoryCells::createOwnControls(QWidget*) {
    layOutValuePanel(*this, {.triggers = kTriggerPlaces});
}

// Only the emitters are reset, to a cut-off transistor on the first page and a conducting one on
// the second. BitlineHigh and CellState keep their values, and the flip made when a cell page is
// first drawn builds on that.
void MemoryCells::presetDefaults(int) {
    Emitter1High = true;
    Emitter2High = false;
}

// A trigger that does not exist is passed over, so the drawing methods can set captions without
// checking first.
void MemoryCells::setCaption(int index, const QString& caption) {
    if (QPushButton* b = trigger(index)) b->setText(caption);
}

void MemoryCells::drawPage(int page) {
    if (page == TransistorSwitch) DrawTransistorSwitch();
    if (page == MultiEmitter) DrawMultiEmitter();
    if (page == SenseAmplifier) DrawSenseAmplifier();
    if (page == BipolarCell) DrawBipolarCell();
}

// The first two pages change an emitter level and have the whole page drawn again through
// results(). The other two change their state and repaint just the parts that depend on it, over
// the page already on screen.
void MemoryCells::Trigger_Click(int index) {
    shell::CurrentForm = this;
    const int p = page();
    if (p == TransistorSwitch || p == MultiEmitter) {
        // On the transistor switch page only index 0 means anything; any other index leaves
        // without a redraw.
        if (index == 0)
            Emitter1High = !Emitter1High;
        else if (index == 1 && p == MultiEmitter)
            Emitter2High = !Emitter2High;
        else
            return;
        results();
        return;
    }
    // Created before the mode methods draw and alive to the end of the function, so the offset and
    // scale cover everything they paint.
    InPlace in(*this, kXOffset, kYScale);
    if (p == SenseAmplifier) {
        // CellState[0] is one write flag shared by the sense amplifier and the bipolar cell, and
        // BitlineHigh is shared too, so a change on one page is carried to the other.
        if (index == 0) CellState[0] = !CellState[0];
        if (index == 1) BitlineHigh = !BitlineHigh;
        showAmplifierMode();
    } else if (p == BipolarCell) {
        if (index == 0) CellState[0] = !CellState[0];
        if (index == 1) CellState[1] = !CellState[1];
        // The bit line can be driven by hand only while writing. During a read a click here leaves
        // the level alone, which matches the disabled button in showCellMode.
        if (index == 2 && CellState[0]) BitlineHigh = !BitlineHigh;
        showCellMode();
    }
}

// Everything variable on this page follows from Emitter1High: the bright row of the truth table,
// the current, the voltages and the caption. The page has no partial repaint, so a new emitter
// level needs the full draw.
void MemoryCells::DrawTransistorSwitch() {
    captionPage();
    // With the base fed from the 5V rail, an emitter that is also at 5V leaves no voltage across
    // the base-emitter junction, so a high emitter means a transistor that is off.
    const bool off = Emitter1High;
    text(30, 270, QStringLiteral("Emitter = 0V transistor biased ON. : Emitter = 5V transistor biased OFF."), 9);
    drawing::symbols::NpnSymbol(191, 150, QStringLiteral("T1"));
    resistorV(200, 60, QStringLiteral("b"), 6, 10000);
    resistorV(260, 60, QStringLiteral("c"), 12, 1000);
    commands(200, 60, QStringLiteral("R100 l40 bd120 d40 bl60 bu70 u35"));
    text(310, 45, QStringLiteral("Vcc 5V"), 0);
    text(455, 43, QStringLiteral("Truth Table."), 0);
    line(0, 260, 115, 30, 0, 12);
    smallDot(290, 115, 12);
    // Two headings, each centred in its column, so that the column line runs between them.
    text(440, 60, QStringLiteral("Emitter"), 0);
    text(501, 60, QStringLiteral("Collector"), 0);
    box(0, 423, 40, 140, 64, 8, QStringLiteral("B"));
    for (int y : {56, 76, 90}) line(0, 423, y, 140, 0, 8);
    line(0, 493, 56, 0, 47, 8);
    smallDots(0, {{200, 150}, {260, 60}, {260, 115}});
    smallDot(260, 217, 9);
    text(205, 193, QStringLiteral("VBE"), 2);
    circle(0, 256, 150, 60, 2, 1, radians(185), radians(265));
    arrowUp(197, 155, 2, 7);
    arrowRight(254, 197, 2, 7);
    // Both rows are printed each time, and the colours mark the one in force. With the emitter at
    // 5V the second row takes colours 9 and 12 while the first falls back to 8.
    text(450, 77, QStringLiteral("0V"), off ? 8 : 9);
    text(520, 77, QStringLiteral("0V"), off ? 8 : 12);
    text(450, 91, QStringLiteral("5V"), off ? 9 : 8);
    text(520, 91, QStringLiteral("5V"), off ? 12 : 8);
    // The fraction is the voltage across the collector resistor over its resistance: conducting,
    // 5V / 1kOhms = 5mA; cut off, 0V / 1kOhms = 0mA.
    fractionThen(260, 230, QStringLiteral("Collector Current"), true, off ? "0V" : "5V", QStringLiteral("1kOhms"), 12,
                 off ? QStringLiteral("= 0mA") : QStringLiteral("= 5mA"), true, 10, true);
    text(50, 290,
         off ? QStringLiteral("(Zero biased transistor cut-off. Collector volts rise to Vcc.)")
             : QStringLiteral("(Forward biased transistor conducts. Collector volts fall, almost to zero.)"),
         8);
    text(150, 140, off ? QStringLiteral("5V") : QStringLiteral("0.6V"), 6);
    text(150, 150, QStringLiteral("Base."), 6);
    // One string serves both the collector and the emitter label, because this switch does not
    // invert: the collector takes the emitter's logic level.
    const QString logic = off ? QStringLiteral("5V or logic 1") : QStringLiteral("0V or logic 0");
    text(300, 120, logic, 12);
    text(300, 200, logic, 9);
    text(300, 150, off ? QStringLiteral("Transistor OFF") : QStringLiteral("Transistor ON"), 4, 12, false,
         drawing::Underlined);
    // The caption names the level the next click will give, not the present one, so at 5V it
    // offers 0V.
    setCaption(0, off ? QStringLiteral("Emitter  0V") : QStringLiteral("Emitter  5V"));
}

void MemoryCells::DrawMultiEmitter() {
    captionPage();
    text(30, 270, QStringLiteral("Transistor conducts when either or both emitters = 0V."), 4, 8, true);
    wires({{170, 135, "C0 R40 U13 D26 U13 M+20,-20 U20 BD85 C2 BR15 U20 M-20,-20 L15 R15 c2 BR18 BD12"},
           {212, 145, "C9 f20 D20"},
           {170, 40, "c0 R100 BD60 L40 BL60 BU15 D51"}});
    arrowheads({{246, 161, 110, 2}, {233, 166, 110, 9}});
    resistorV(170, 40, QStringLiteral("b"), 6, 10000);
    resistorV(230, 40, QStringLiteral("c"), 12, 1000);
    smallDot(232, 183, 9);
    smallDot(245, 179, 2);
    smallDot(270, 100, 12);
    smallDots(0, {{230, 40}, {230, 100}});
    labels({{260, 25, QStringLiteral("Vcc 5V"), 0},
            {280, 90, QStringLiteral("Collector."), 12},
            {130, 125, QStringLiteral("Base."), 6},
            // Left of the first emitter's lead, which ends at x 232.
            {145, 180, QStringLiteral("1st Emitter."), 9},
            {270, 150, QStringLiteral("2nd Emitter."), 2}});
    box(205, 120, 5, 30, 6, true);
    text(425, 23, QStringLiteral("Table of States."), 0);
    text(388, 43, QStringLiteral("Emitter 1."), 9, 7);
    text(445, 43, QStringLiteral("Emitter 2."), 2, 7);
    text(506, 43, QStringLiteral("Collector."), 12, 7);
    struct Row {
        bool e1, e2;
    };
    // The row's height comes from stateRowY and its collector level from conducts, the same rule
    // that drives the rest of the page. For emitter 1 high and emitter 2 low it prints 5V, 0V, 0V
    // at y 86.
    auto printRow = [](Row r, int c1, int c2, int c3) {
        const int y = stateRowY(r.e1, r.e2);
        text(405, y, volts(r.e1), c1);
        text(465, y, volts(r.e2), c2);
        text(525, y, volts(!conducts(r.e1, r.e2)), c3);
    };
    // All four rows go down first in the muted colour 8, and the present row is printed again in
    // colour further on. In the reverse order the muted text would cover the highlight.
    for (Row r : {Row{false, false}, Row{false, true}, Row{true, false}, Row{true, true}}) printRow(r, 8, 8, 8);
    box(0, 383, 20, 180, 94, 0, QStringLiteral("B"));
    for (int y : {36, 56, 70, 84, 98}) line(0, 383, y, 180, 0, 0);
    line(0, 441, 36, 0, 78, 0);
    line(0, 499, 36, 0, 78, 0);
    text(180, 195, volts(Emitter1High), 9);
    text(290, 165, volts(Emitter2High), 2);
    printRow({Emitter1High, Emitter2High}, 9, 2, 12);
    // One low emitter is enough to conduct, so only the case with both high gives the cut-off
    // values: base 5V, collector 5V and 0mA.
    const bool on = conducts(Emitter1High, Emitter2High);
    fractionThen(230, 230, QStringLiteral("Collector Current"), true, on ? "5V" : "0V", QStringLiteral("1kOhms"), 12,
                 on ? QStringLiteral("= 5mA") : QStringLiteral("= 0mA"), true, 10, true);
    text(140, 140, on ? QStringLiteral("0.6V") : QStringLiteral("5V"), 6);
    text(20, 290,
         on ? QStringLiteral("(Forward Biased transistor conducts. Collector volts fall.)")
            : QStringLiteral("(Zero Biased transistor cut-off. Collector volts rise to Vcc.)"),
         1, 8, true);
    text(270, 105, on ? QStringLiteral("0V or logic 0") : QStringLiteral("5V or logic 1"), 12);
    setCaption(0, Emitter1High ? QStringLiteral("1st Emitter 0V") : QStringLiteral("1st Emitter 5V"));
    setCaption(1, Emitter2High ? QStringLiteral("2nd Emitter 0V") : QStringLiteral("2nd Emitter 5V"));
}

// The body runs from x - 20 to x, closed on the right by a half circle. The two input leads start
// at x - 40, six units above and below y, and the output lead leaves the bubble's right edge at x
// + 23 and ends at x + 43. Wires that join the gate rely on these points.
void MemoryCells::smallNAND(int x, int y) {
    constexpr double kPi = values::kPi;
    // The radius grows slightly with the zoom step: 15 at step 0 and 16 at step 5.
    circle(0, x, y, 15 + 0.2 * drawing::ZoomStep, 0, 1, 3 * kPi / 2, kPi / 2);
    commands(x, y - 12, QStringLiteral("c0 L20 D24 R20 BL20 BU6 L20 BU12 R20 BR43 BD6 R20"));
    circle(x + 20, y, 3, 0);
}

void MemoryCells::DrawSenseAmplifier() {
    captionPage();
    text(20, 300,
         QStringLiteral("Operation:- Write to cell via bit lines. : Data = 0 or 1. : Read cell via bit lines."), 4);
    labels({{"T1", 170, 135}, {"T2", 300, 120}, {"T3", 400, 120}, {"T4", 540, 180}}, 2);
    labels({{"D1", 200, 95}, {"D2", 490, 95}}, 5);
    // Three of the transistors are this one outline at different starting points. The remaining
    // one, at 470, 120, is its mirror image with left and right exchanged, so a change of shape
    // has to be made in both strings.
    const char* npn = "C0 R40 U13 D26 U13 M+20,-20 U20 BD85 U20 M-20,-20";
    wires({{240, 120, npn},
           {490, 179, npn},
           {110, 140, npn},
           {470, 120, "C0 l40 U13 D26 U13 M-20,-20 U20 BD85 U20 M+20,-20"},
           {170, 120, "C0 R30 U10 D10 U10 M+20,+10 U10 D20 U10 R20 L20 M-20,+10 U10"},
           {460, 120, "C0 R30 U10 D10 M+20,-10 D10 R38 L38 D10 M-20,-10 D10 "},
           {170, 28, "c0 R380 BD52 D60 BL60 BD40 D30 L350"},
           {300, 165, "c0 R110 BR120 BD60 BL340 BU40 Bl20 BU70 U40"},
           {20, 134, "c0 R25 BD12 BL2 D58 L25 R55 BD12 L55"}});
    arrowheads({{300, 145, 110, 0}, {410, 144, 30, 0}, {550, 204, 110, 0}, {170, 165, 110, 0}});
    // The names and the x positions are matched by index; each resistor stands in the column of
    // the transistor with the same number.
    const char* names[] = {"1", "2", "3", "4"};
    const int xs[] = {170, 300, 410, 550};
    for (int i = 0; i < 4; ++i) resistorV(xs[i], 28, QString::fromLatin1(names[i]), 9, 0);
    smallNAND(83, 140);
    smallNAND(110, 210);
    for (QPoint p : {QPoint(170, 172), QPoint(355, 166), QPoint(550, 222)}) drawing::symbols::EarthSymbol(p.x(), p.y());
    smallDots(0, {{300, 28}, {300, 90}, {410, 28}, {170, 120}, {355, 165}, {550, 120}, {43, 204}});
    text(10, 120, QStringLiteral("Data"), 4, 8, false, drawing::Overbar);
    text(10, 220, QStringLiteral("Data"), 4);
    // The width returned by text places "/W" directly after the R, which lets the overbar cover
    // the R alone.
    const int w = text(10, 190, QStringLiteral("R"), 6, 8, false, drawing::Overbar);
    text(10 + w, 190, QStringLiteral("/W"), 6);
    text(518, 15, QStringLiteral("Vcc"), 4);
    for (int x : {240, 470}) {
        line(0, x, 120, 0, 105, 12);
        smallDot(x, 120, 12);
    }
    text(220, 230, QStringLiteral("Bitline"), 12, 8, false, drawing::Overbar);
    text(450, 230, QStringLiteral("Bitline"), 12);
    text(305, 77, QStringLiteral("Data Output"), 5);
    line(0, 300, 90, 50, 0, 0);
    text(70, 135, QStringLiteral("G1"), 5);
    text(98, 205, QStringLiteral("G2"), 5);
    // A page choice switches the operation, as the mode button does; a redraw shows the one in use.
    if (firstDrawOfChange()) CellState[0] = !CellState[0];
    showAmplifierMode();
}

// Both the full draw and a click end here. The fixed circuit stays on screen, so each area whose
// text depends on the mode is wiped first; otherwise the longer write label "D1 and T2 OFF." would
// show behind the shorter read label "D1 OFF.".
void MemoryCells::showAmplifierMode() {
    box(479, 164, 45, 13, 15, true);
    box(432, 79, 94, 13, 15, true);
    box(117, 104, 48, 15, 15, true);
    box(203, 79, 94, 15, 15, true);
    box(216, 250, 300, 40, 15, true);
    levelBox(20, 175, 6, CellState[0]);
    // The button offers the other operation, while the level box beside R/W shows the present one,
    // with logic 1 for a write.
    setCaption(0, CellState[0] ? QStringLiteral("Read Cell") : QStringLiteral("Write Cell"));
    if (CellState[0])
        ShowCellWrite();
    else
        ShowCellRead();
}

// All levels follow from the one data bit d. With d = 1, G1 gives 1 and T1 conducts, holding D1
// and T2 off, while G2 gives 0 and T4 is off, so D2 and T3 conduct. Bitline then shows 1, NOT
// Bitline 0 and the data output 1.
void MemoryCells::ShowCellWrite() {
    const bool d = BitlineHigh;
    setCaption(1, d ? QStringLiteral("Input Data Low") : QStringLiteral("Input Data High"));
    box(19, 249, 200, 20, 15, true);
    text(20, 250, QStringLiteral("Writing to Memory Cell."), 6, 10, true);
    levelBox(45, 120, 4, !d);
    levelBox(45, 220, 4, d);
    levelBox(115, 125, 4, d);
    levelBox(145, 195, 4, !d);
    text(118, 105, d ? QStringLiteral("T1 ON.") : QStringLiteral("T1 OFF."), 1);
    text(204, 80, d ? QStringLiteral("D1 and T2 OFF.") : QStringLiteral("D1 and T2 ON."), 1);
    text(480, 165, d ? QStringLiteral("T4 OFF.") : QStringLiteral("T4 ON."), 1);
    text(433, 80, d ? QStringLiteral("D2 and T3 ON.") : QStringLiteral("D2 and T3 OFF."), 1);
    levelBox(310, 95, 5, d);
    levelBox(220, 215, 12, !d);
    levelBox(450, 215, 12, d);
    for (int x : {240, 470}) {
        line(0, x, 280, 0, -30, 12);
        arrowDown(x, 280, 12, 8);
    }
    text(300, 270, QStringLiteral("To memory cell."), 12, 8, true);
}

// Here BitlineHigh stands for the level the cell puts on its lines, and the second button plays
// the part of the cell. The data output follows it, being the inverse of NOT Bitline.
void MemoryCells::ShowCellRead() {
    const bool d = BitlineHigh;
    setCaption(1, d ? QStringLiteral("Bitline Low") : QStringLiteral("Bitline High"));
    box(19, 249, 200, 20, 15, true);
    text(20, 250, QStringLiteral("Reading Memory Cell."), 6, 10, true);
    levelBox(45, 120, 4, !d);
    levelBox(45, 220, 4, d);
    // Both gates carry a fixed mark here: a NAND gate with R/W at 0 gives 1 whatever its data
    // input is, which keeps T1 and T4 on and both diodes off.
    oneZeroBox(115, 125, 4, true);
    oneZeroBox(145, 195, 4, true);
    labels({{"T1 ON.", 118, 105}, {"D1 OFF.", 204, 80}, {"T4 ON.", 480, 165}, {"D2 OFF.", 475, 80}}, 1);
    levelBox(310, 95, 5, d);
    levelBox(220, 215, 4, !d);
    levelBox(450, 215, 4, d);
    for (int x : {240, 470}) {
        arrowUp(x, 255, 12, 8);
        line(0, x, 255, 0, 30, 12);
    }
    text(290, 270, QStringLiteral("From memory cell."), 12, 8, true);
}

void MemoryCells::DrawBipolarCell() {
    captionPage();
    box(150, 20, 300, 220, 11, true);
    box(150, 20, 300, 220, 5, false);
    wires({{350, 140,
            "c0 R40 U13 D26 U13 M+20,-20 U20 BD85 C12 BR15 U20 M-20,-20 L15 R15 br9 bd15 C9 BD10 BL3 nd21 "
            "M-21,-21"},
           {250, 140,
            "c0 l40 U13 D26 U13 M-20,-20 U20 BD85 C12 Bl15 U20 M+20,-20 r15 l15 Bl9 BD15 C9 BD10 Br3 nd21 "
            "M+21,-21"},
           {425, 185, "C12 R80 BL330 L80"},
           {350, 140, "c0 L30 M-30,-30 L100"},
           {250, 140, "c0 R30 M+30,-30 R100 BD81 C9 L111 nD60 L111 BU147 br2 bd1 c0 R110 nU10 R110"}});
    arrowheads({{411, 170, 110, 9}, {190, 170, 30, 9}, {426, 166, 110, 12}, {174, 166, 30, 12}});
    resistorV(190, 45, QStringLiteral("1"), 0, 0);
    resistorV(410, 45, QStringLiteral("2"), 0, 0);
    for (int x : {96, 505}) line(0, x, 30, 0, 230, 12);
    text(80, 15, QStringLiteral("Bitline"), 12, 8, true, drawing::Overbar);
    text(480, 15, QStringLiteral("Bitline"), 12, 8, true);
    text(110, 170, QStringLiteral("Data"), 12, 8, false, drawing::Overbar);
    text(460, 170, QStringLiteral("Data"), 12);
    labels({{"Vcc", 308, 25}, {"T1", 160, 120}, {"T2", 430, 120}}, 0);
    // A page choice switches the operation, as the mode button does; a redraw shows the one in use.
    if (firstDrawOfChange()) CellState[0] = !CellState[0];
    showCellMode();
    smallDots(0, {{300, 45}, {190, 110}, {410, 110}});
    smallDot(299, 191, 9);
    smallDots(12, {{96, 185}, {505, 185}});
}

// This is more than a repaint: it also updates the stored bit. Running it again with the same
// inputs gives the same bit, so a redraw does no harm to the cell's contents.
void MemoryCells::showCellMode() {
    const bool write = CellState[0];
    const bool select = CellState[1];
    if (QPushButton* b = trigger(2)) b->setEnabled(write);
    box(279, 260, 120, 12, 15, true);
    // With 0 stored and the bit line driven to 1, an enabled write stores 1. An enabled read would
    // leave 0 stored and show 0 on the bit line, and with Select disabled the cell keeps 0 while
    // the line shows the driven 1.
    CellState[2] = storedBit(CellState[2], select, BitlineHigh, write);
    const bool bitline = bitlineLevel(CellState[2], select, BitlineHigh, write);
    levelBox(513, 150, 12, bitline);
    levelBox(75, 150, 12, !bitline);
    box(204, 113, 30, 11, 11, true);
    box(369, 113, 30, 11, 11, true);
    box(20, 280, 150, 15, 15, true);
    // These wipes remove the old direction arrows but also cut a piece out of each bit line, y 40
    // to 70, so the lines are drawn again from 30 to 80 before the new arrows.
    box(80, 40, 30, 30, 15, true);
    box(490, 40, 30, 30, 15, true);
    for (int x : {96, 505}) line(0, x, 30, 0, 50, 12);
    setCaption(0, write ? QStringLiteral("Read from Cell") : QStringLiteral("Write to Cell"));
    text(30, 280, write ? QStringLiteral("Write to cell.") : QStringLiteral("Read from cell."), 4, 10, true);
    for (int x : {96, 505}) {
        if (write)
            arrowDown(x, 50, 12, 8);
        else
            arrowUp(x, 50, 12, 8);
    }
    // The caption gives what a click will do and the text below it gives the present state, so the
    // two carry opposite words.
    setCaption(1, select ? QStringLiteral("Select (disabled)") : QStringLiteral("Select (enabled)"));
    text(280, 260, select ? QStringLiteral("Select (enabled)") : QStringLiteral("Select (disabled)"), 9);
    levelBox(330, 245, 9, select);
    setCaption(2, BitlineHigh ? QStringLiteral("Bitline 0") : QStringLiteral("Bitline 1"));
    box(190, 278, 340, 35, 14, true);
    // The computed level is passed, not BitlineHigh, so that during a read of a selected cell the
    // message names the cell's own bit.
    text(200, 280, cellMessage(bitline, select, write), 0);
    // T1 conducting is the stored 1, and T2 is shown as its opposite, since one transistor of the
    // pair holds the other off.
    const bool t1On = CellState[2];
    text(205, 114, t1On ? QStringLiteral("ON") : QStringLiteral("OFF "), 1);
    text(370, 114, t1On ? QStringLiteral("OFF") : QStringLiteral("ON"), 1);
    text(200, 300,
         t1On ? QStringLiteral("stored by T1, ON and T2, OFF") : QStringLiteral("stored by T1, OFF and T2, ON"), 4);
}

void MemoryCells::TheoryButton() {
    // One entry per page, in PageNumber order; a page added to kPages needs its notes at the same
    // position.
    static const TheoryNotes kNotes[] = {
        {"The bipolar memory cell is built from transistor switches, each either saturated (fully on) or cut off.",
         "Here the emitter is the switch's input, and the collector follows it without phase inversion: an emitter "
         "at 0 V gives a collector near 0 V, an emitter at 5 V a collector at Vcc.",
         "With the emitter at 0 V the base sits at about 0.6 V and the base resistor Rb carries the base current; "
         "with the emitter at 5 V no current flows and there is no drop across Rb.",
         "Likewise no current in Rc leaves the collector at the 5 V rail, so the switch gives TTL logic levels."},
        {"A multi-emitter transistor is an NPN device with more than one emitter sharing one base and collector.",
         "Either emitter at 0 V forward biases the base-emitter junction and the transistor conducts; an emitter at "
         "5 V looks like an open circuit.",
         "Its table of states is like that of a logic gate: the collector is low unless both emitters are high.",
         "Once the transistor conducts through one emitter, the level of the other emitter does not matter."},
        {"Memory cells are grouped in words of 8, 16 or 32 bits; a word is selected and then read or written as one.",
         "The sense amplifier forces the selected cell into the state of the data on a write, and on a read senses "
         "the bit lines and passes their level to the data output.",
         "Writing (R/W at logic 1): transistors T1 and T4 bias the steering diodes D1 and D2, which put the data and "
         "its inverse onto the bit lines.",
         "Reading: D1 and D2 are off, the bit lines switch T2 and T3, and the data output is the inverse of the NOT "
         "Bitline."},
        {"T1 and T2 form a flip-flop: when one conducts it holds the other off, so the cell keeps one bit.",
         "Writing raises the Select line; a Bitline of 1 turns T1 ON and T2 OFF, and the state is held when Select "
         "falls again.",
         "Reading raises Select and a sense amplifier detects the current flowing in the Bitline or the NOT Bitline.",
         "A third emitter on each transistor would allow the cell to be addressed by row and column."},
    };
    showPageTheory(kNotes);
}

}  // namespace topics::micro
