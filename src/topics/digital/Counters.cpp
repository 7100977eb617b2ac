// Counters: ripple, up/down, divide-by-7 and synchronous counters, each clocked by a two-timer pulse.
#include "topics/digital/Counters.h"

#include "drawing/Context.h"
#include "drawing/Drawing.h"
#include "drawing/symbols/Logic.h"
#include "shell/Framework.h"
#include "topics/digital/DigitalFrame.h"

#include <QPoint>
#include <array>
#include <initializer_list>

namespace topics::digital {

namespace sym = drawing::symbols;

namespace {

constexpr const char* kName = "Counters";

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table =
        framePages(kName, {
                              {.title = "Ripple Counter.", .triggers = {"Clock Pulse"}},
                              {.title = "Up/Down Counter.", .triggers = {"Count", "Up/Down", "Reset"}},
                              {.title = "Divide by 7 Counter.", .triggers = {"Clock Pulse", "Master Reset"}},
                              {.title = "Synchronous Up Counter.", .triggers = {"Clock Pulse"}},
                              {.title = "Synchronous Down Counter.", .triggers = {"Clock Pulse"}},
                          });
    return table;
}

// The state each page's set-up leaves, which its first drawing shows.
constexpr std::array<int, 5> kStartState = {0, 0, 0, 0, 15};

struct Tag {
    int x, y, colour;
};
// The clock tag of each page, in the page's own drawing offset.
constexpr std::array<Tag, 5> kClockTags = {{{5, 170, 9}, {125, 188, 4}, {30, 215, 6}, {30, 215, 6}, {30, 215, 6}}};

void dots(std::initializer_list<QPoint> points, int colour) {
    for (const QPoint& p : points) dot(p.x(), p.y(), colour);
}

// A wire through the points given, in one colour.
void wire(std::initializer_list<QPoint> points, int colour) {
    const QPoint* last = nullptr;
    for (const QPoint& p : points) {
        if (last)
            line(0, double(last->x()), double(last->y()), double(p.x() - last->x()), double(p.y() - last->y()), colour);
        last = &p;
    }
}

// A box filled in one colour and outlined in another.
void outlinedBox(int x, int y, int width, int height, int fill, int outline) {
    box(double(x), double(y), double(width), double(height), fill, true);
    box(double(x), double(y), double(width), double(height), outline, false);
}

void notQ(int x, int y, int colour, int size) {
    text(x, y, QStringLiteral("Q"), colour, size, true, drawing::Overbar);
}

void smallAndGate(int x, int y) {
    draw([&] { sym::SmallAndGateSymbol(x, y); });
}

// ---- The flip-flop blocks, each from its top-left corner ----

void TTypeFlipFlopBlock(int x, int y) {
    outlinedBox(x, y, 80, 80, 3, 0);
    text(x + 7, y + 35, QStringLiteral("T"), 11, 7, true);
    text(x + 67, y + 10, QStringLiteral("Q"), 12, 7, true);
    notQ(x + 67, y + 60, 12, 7);
    commands(double(x - 30), double(y + 40), QStringLiteral("C0 R22 br8 BU5 F5 G5 BU30 BR80 R30 BD50 L30"));
    circle(double(x - 5), double(y + 40), 3, 0);
    dot(x + 110, y + 65, 4);
    text(x, y + 82, QStringLiteral("T Type Flip flop."), 8, 8, false);
}

void jkLetters(int x, int y, int clk, int q, int jk) {
    text(x + 7, y + 30, QStringLiteral("Clk"), clk, 7, true);
    text(x + 56, y + 10, QStringLiteral("Q"), q, 7, true);
    notQ(x + 56, y + 50, q, 7);
    text(x + 6, y + 10, QStringLiteral("J"), jk, 7, true);
    text(x + 6, y + 50, QStringLiteral("K"), jk, 7, true);
}

// The divide-by-7 counter's stages: J and K are separate inputs, each fed by its own gate or level.
// Without its Q-bar terminal where the next stage's K feed passes level with it and would seem to join it.
void JkFlipFlopResetBlock(int x, int y, bool qBarTerminal = true) {
    outlinedBox(x, y, 70, 70, 9, 0);
    jkLetters(x, y, 15, 15, 15);
    line(0, double(x - 22), double(y + 35), 13, 0, 6);
    circle(double(x - 6), double(y + 35), 4, 6);
    commands(double(x - 5), double(y + 38),
             qBarTerminal ? QStringLiteral("C12 BU25 BR76 R16 BD40 L16 BL92 C4 R20 BU40 L20")
                          : QStringLiteral("C12 BU25 BR76 R16 BD40 BL16 BL92 C4 R20 BU40 L20"));
    if (qBarTerminal) dot(x + 90, y + 53, 12);
    line(0, double(x + 35), double(y + 71), 0, 30, 5);
    text(x + 4, y - 12, QStringLiteral("JK Flip flop."), 8, 8, false);
    // The reset lead rises between the two words, clear of both.
    rightText(x + 32, y + 72, QStringLiteral("Master"), 5, 7, true);
    text(x + 39, y + 72, QStringLiteral("Reset."), 5, 7, true);
}

void JkFlipFlopBlock(int x, int y) {
    outlinedBox(x, y, 70, 70, 9, 0);
    jkLetters(x, y, 11, 12, 14);
    line(0, double(x - 22), double(y + 35), 14, 0, 6);
    circle(double(x - 5), double(y + 35), 3, 6);
    commands(double(x + 71), double(y + 13), QStringLiteral("C12 R16 BD40 L16 BL92 C4 R20 BU40 L20"));
    line(0, double(x - 22), double(y + 13), 0, 40, 4);
    text(x + 8, y + 72, QStringLiteral("JK Flip flop."), 8, 8, false);
}

void DTypeFlipFlopBlock(int x, int y) {
    outlinedBox(x, y, 70, 70, 3, 0);
    text(x + 12, y + 30, QStringLiteral("Clk"), 15, 7, true);
    text(x + 56, y + 10, QStringLiteral("Q"), 15, 7, true);
    notQ(x + 56, y + 50, 15, 7);
    text(x + 6, y + 10, QStringLiteral("D"), 15, 7, true);
    commands(double(x - 22), double(y + 35),
             QStringLiteral("C6 R15 BR12 BL5 BU5 F5 G5 C12 BU27 BR72 R16 BD40 L16 BL92 C4 BU40 R20"));
    circle(double(x - 4), double(y + 35), 4, 6);
    text(x - 5, y + 72, QStringLiteral("D-type Flip flop."), 8, 8, false);
}

// The clock bus of the JK counters, with a riser to each stage's clock lead.
constexpr const char* kClockBus = "C6 R425 U55 R20 BL140 L20 D55 BL140 U55 R20 BL140 L20 D55 L15";
// Q outputs into the AND gates and the J/K inputs.
constexpr const char* kUpWiring =
    "C4 R50 L25 U59 R64 L64 U30 R235 BD6 L99 D83 L21 BR21 U30 L91 U17 R20 BU6 BR37 R61 D55 BU85 BR108 R32 D83 BL47 "
    "R20 U65 L61 U12 R20";
// Q-bar outputs into the AND gates and the J/K inputs.
constexpr const char* kDownWiring =
    "C4 R50 L25 U99 R64 L64 U30 R235 BD6 L99 D123 L21 BR21 U70 L91 U17 R20 BU6 BR37 R61 D93 BU123 BR108 R32 D123 "
    "BL47 R20 U105 L61 U12 R20";

}  // namespace

Counters::Counters() : KitWindow(digitalFrame(kName)) {}

std::span<const Page> Counters::pages() const {
    return pageTable();
}

void Counters::createOwnControls(QWidget*) {
    const DigitalWindowInfo& w = digitalWindow(kName);
    layOutDigitalPanel(*this, w.layout);
    Timer1 = addTimer(QStringLiteral("Timer1"), w.timer1Ms, [this] { Timer1_Timer(); });
    Timer2 = addTimer(QStringLiteral("Timer2"), w.timer2Ms, [this] { Timer2_Timer(); });
}

Counters::Step Counters::trailingEdge(int page, Step s) {
    switch (page) {
        case RippleCounterPage:
            s.state = s.state < 15 ? s.state + 1 : 0;
            break;
        case UpDownCounterPage:
            if (s.clockPending) {
                s.state += s.controlInput ? 1 : -1;
                if (s.state < 0) s.state = 255;
                if (s.state > 255) s.state = 0;
                s.clockPending = false;
            }
            break;
        case DivideBySevenPage:
            if (s.controlInput) {
                s.state = 0;
                s.controlInput = false;
                s.clockPending = false;
            }
            if (s.clockPending) {
                s.state = sevenNext(s.state);
                s.clockPending = false;
            }
            break;
        case SynchronousUpCounterPage:
            if (s.state < 0 || s.state > 15) s.state = 0;
            // Four stages hold 0 to 15: the sixteenth pulse takes 1111 back to 0000.
            if (s.clockPending) {
                s.state = (s.state + 1) % 16;
                s.clockPending = false;
            }
            break;
        case SynchronousDownCounterPage:
            if (s.state < 0 || s.state > 15) s.state = 15;
            // Counting down from 0000 rolls over to 1111, the count of 15.
            if (s.clockPending) {
                s.state = s.state > 0 ? s.state - 1 : 15;
                s.clockPending = false;
            }
            break;
        default:
            break;
    }
    return s;
}

Counters::SevenGates Counters::sevenGates(int state) {
    const bool q0 = (state & 1) != 0, q1 = (state & 2) != 0, q2 = (state & 4) != 0;
    return {!(q1 && q2), q0 || q2, q0 && q1};
}

int Counters::sevenNext(int state) {
    if (state < 0 || state > 7) return 0;
    const SevenGates g = sevenGates(state);
    const bool q0 = (state & 1) != 0, q1 = (state & 2) != 0, q2 = (state & 4) != 0;
    // A JK stage sets on J alone, resets on K alone, toggles on both and holds on neither.
    const auto jk = [](bool q, bool j, bool k) { return q ? !k : j; };
    return int(jk(q0, g.j0, true)) | int(jk(q1, q0, g.k1)) << 1 | int(jk(q2, g.j2, q1)) << 2;
}

bool Counters::stateBit(int page, int state, int k) {
    // Out of range, the up counter shows 0000 and the down counter 1111.
    if (page == SynchronousUpCounterPage && (state < 0 || state > 15)) return false;
    if (page == SynchronousDownCounterPage && (state < 0 || state > 15)) return true;
    return ((state >> k) & 1) != 0;
}

QString Counters::countText(int state) {
    // The box shows the count the outputs hold, which on the down and up/down pages is not the number of pulses.
    return QStringLiteral("Count ") + (state < 0 ? QString() : QStringLiteral(" ")) + QString::number(state);
}

void Counters::presetDefaults(int page) {
    ClockPending = false;
    // The divide-by-7 page opens with its master reset applied.
    ControlInput = page != DivideBySevenPage;
    ResetPending = false;
    CounterState = page >= 0 && page < int(kStartState.size()) ? kStartState[size_t(page)] : 0;
    ClockHigh = false;
    resetShown_ = false;
    pulseShown_ = false;
    // A pulse from before the set-up never acts on the restored state.
    stopTimers();
    pulsePage_ = -1;
}

void Counters::Trigger_Click(int index) {
    shell::CurrentForm = this;
    drawing::CurrentPicture = Picture1.data();
    const int p = page();
    if (p < 0 || p > SynchronousDownCounterPage) return;
    if (index == 0) {
        // One pulse at a time: a click while the clock waits to rise or to fall is part of the pulse under way,
        // which the counter takes once, at its falling edge.
        if ((Timer1 && Timer1->Enabled()) || (Timer2 && Timer2->Enabled())) return;
        ClockPending = true;
        pulsePage_ = p;
        if (Timer1) Timer1->setEnabled(true);
        return;
    }
    if (p == UpDownCounterPage && index == 1) {
        ControlInput = !ControlInput;
        resetShown_ = false;
        results();
    } else if (p == UpDownCounterPage && index == 2) {
        // The reset acts at once; a pulse still waiting ends in the same reset.
        CounterState = 0;
        ClockPending = false;
        ResetPending = false;
        resetShown_ = true;
        results();
    } else if (p == DivideBySevenPage && index == 1) {
        const Step s = trailingEdge(p, {CounterState, ClockPending, true});
        CounterState = s.state;
        ClockPending = s.clockPending;
        ControlInput = s.controlInput;
        resetShown_ = true;
        pulseShown_ = false;
        results();
    }
}

void Counters::Timer1_Timer() {
    const int p = page();
    if (p != pulsePage_) {
        stopTimers();
        return;
    }
    ClockHigh = true;
    // The tag is drawn over the picture with the offset and scale results leaves behind.
    const DigitalWindowInfo& w = digitalWindow(kName);
    drawing::XOffset = w.xOffsetAfter;
    drawing::YScale = w.yScaleAfter;
    clockTag(p, true);
    if (Timer1) Timer1->setEnabled(false);
    if (Timer2) Timer2->setEnabled(true);
}

void Counters::Timer2_Timer() {
    if (Timer2) Timer2->setEnabled(false);
    const int p = page();
    if (p != pulsePage_) return;
    ClockHigh = false;
    // The divide-by-7 counter's D type stores J0 = NOT(Q1.Q2) at the same falling edge; it is 0 only at the count
    // of 6, so Q-bar, the count out, is 1 for the one clock period after it: once every seven pulses.
    const bool pulsed = ClockPending && !ControlInput;
    const int before = CounterState;
    const Step s = trailingEdge(p, {CounterState, ClockPending, ControlInput});
    if (p == DivideBySevenPage) {
        CountOutLatch = pulsed && !sevenGates(before).j0;
        pulseShown_ = ClockPending;
    }
    CounterState = s.state;
    ClockPending = s.clockPending;
    ControlInput = s.controlInput;
    resetShown_ = false;
    results();
}

void Counters::Form_Deactivate() {
    const bool underWay = (Timer1 && Timer1->Enabled()) || (Timer2 && Timer2->Enabled());
    KitWindow::Form_Deactivate();
    // A pulse the deactivation cut short is dropped, so the next click starts a whole new one.
    if (underWay) {
        ClockPending = false;
        ClockHigh = false;
    }
}

// The page's clock tag: at 0 as every drawing shows it, at 1 between the pulse's edges. It lands on the same
// picture x whatever offset is in force.
void Counters::clockTag(int page, bool high) {
    if (page < 0 || page >= int(kClockTags.size())) return;
    const Tag& t = kClockTags[size_t(page)];
    const int x = t.x + pageXOffset(digitalWindow(kName), page) - drawing::XOffset;
    if (page == SynchronousDownCounterPage && !high)
        oneZeroBox(x, t.y, t.colour, false);
    else
        levelBox(x, t.y, t.colour, high);
}

void Counters::ClockPulseCountBox() {
    outlinedBox(5, 250, 120, 20, 12, 6);
    text(20, 254, countText(CounterState), 15, 8, true);
}

void Counters::drawPage(int page) {
    if (page < 0 || page >= int(pageTable().size())) return;
    captionPage();
    for (int i = 0; i < 3; ++i)
        if (const char* c = pageTable()[size_t(page)].triggers.captions[size_t(i)])
            captionTrigger(*this, i, true, c, c);
    switch (page) {
        case RippleCounterPage:
            RippleCounterPageDrawing();
            break;
        case UpDownCounterPage:
            UpDownCounterPageDrawing();
            break;
        case DivideBySevenPage:
            DivideBySevenPageDrawing();
            break;
        case SynchronousUpCounterPage:
            synchronousCounter(false);
            break;
        case SynchronousDownCounterPage:
            synchronousCounter(true);
            break;
        default:
            break;
    }
    if (ClockHigh) clockTag(page, true);
}

void Counters::RippleCounterPageDrawing() {
    for (int k = 0; k < 4; ++k) TTypeFlipFlopBlock(30 + 140 * k, 120);
    for (int k = 0; k < 4; ++k) {
        const int x = 140 + 140 * k;
        line(0, double(x), 80, 0, k < 3 ? 81 : 55, 0);
        dot(x, 80, 4);
        text(x - 30, 80, QStringLiteral("Q") + QString::number(k), 12, 8, true);
        text(x - 15, 42, QString::number(1 << k) + QStringLiteral("'s"), 2, 10, true);
        if (k < 3) smallDot(x, 135, 0);
    }
    dot(3, 160, 1);
    ClockPulseCountBox();
    clockTag(RippleCounterPage, false);
    for (int k = 0; k < 4; ++k) levelBox(130 + 140 * k, 60, 1, stateBit(RippleCounterPage, CounterState, k));
}

void Counters::UpDownCounterPageDrawing() {
    outlinedBox(200, 70, 100, 150, 10, 2);
    commands(150, 100,
             QStringLiteral("c0 R50 BR100 BU17 R30 BD18 L30 BD18 R30 BD18 L30 BD18 R30 BD18 L30 BD18 R30 BD18 L30 "
                            "BL150 BU15 R40 br10 U5 F5 G5 C0 BR48 BD22 D15"));
    circle(195, 195, 4, 0);
    for (int k = 0; k < 8; ++k) dot(330, 83 + 18 * k, 1);
    dot(150, 100, 12);
    dot(150, 194, 4);
    dot(248, 235, 9);
    text(205, 85, QStringLiteral("UP/"), 0, 8, false);
    barredAtPen(85, QStringLiteral("DOWN"), 0);
    text(205, 180, QStringLiteral("CLOCK."), 0, 8, false);
    text(232, 207, QStringLiteral("Reset"), 0, 8, false);
    for (int k = 0; k < 8; ++k) text(280, 78 + 18 * k, QStringLiteral("Q") + QString::number(k), 0, 8, false);

    outlinedBox(30, 114, 130, 20, 14, 4);
    oneZeroBox(125, 91, 12, ControlInput);
    if (ControlInput)
        text(40, 118, QStringLiteral("Counting Up"), 12, 8, true);
    else
        text(38, 118, QStringLiteral("Counting Down"), 12, 8, true);

    oneZeroBox(254, 224, 9, resetShown_);
    if (resetShown_) {
        outlinedBox(340, 228, 130, 20, 7, 9);
        text(350, 232, QStringLiteral("Counter Reset"), 9, 8, true);
    }
    ClockPulseCountBox();
    clockTag(UpDownCounterPage, false);
    for (int k = 0; k < 8; ++k) levelBox(340, 76 + 18 * k, 1, stateBit(UpDownCounterPage, CounterState, k));
}

void Counters::DivideBySevenPageDrawing() {
    // The second stage's Q-bar is not used, and Q1's feed to K2 runs down beside it.
    for (int k = 0; k < 3; ++k) JkFlipFlopResetBlock(55 + 140 * k, 140, k != 1);
    DTypeFlipFlopBlock(475, 140);
    commands(15, 230, QString::fromUtf8(kClockBus));
    // The gates that steer the stages through 0 to 6: J0 = NOT(Q1.Q2), K1 = Q0 + Q2, J2 = Q0.Q1.
    draw([] {
        int x = 465;
        sym::SmallNandGateSymbol(x, 60);
    });
    draw([] { sym::SmallOrGateSymbol(185, 95); });
    smallAndGate(340, 100);
    // Q0: to J1, the OR gate and the AND gate.
    wire({{142, 153}, {174, 153}}, 4);
    wire({{150, 153}, {150, 22}, {308, 22}, {308, 94}, {315, 94}}, 4);
    wire({{150, 101}, {170, 101}}, 4);
    // Q1: to K2, the AND gate and the NAND gate.
    wire({{282, 153}, {290, 153}}, 4);
    wire({{314, 193}, {290, 193}, {290, 34}, {436, 34}, {436, 54}, {440, 54}}, 4);
    wire({{290, 106}, {315, 106}}, 4);
    // Q2: to the NAND gate and the OR gate.
    wire({{422, 153}, {430, 153}, {430, 46}, {160, 46}, {160, 89}, {170, 89}}, 4);
    wire({{430, 66}, {440, 66}}, 4);
    // The gate outputs: OR to K1, AND to J2, NAND to J0 and to the D type.
    wire({{245, 95}, {252, 95}, {252, 120}, {167, 120}, {167, 193}, {174, 193}}, 4);
    wire({{385, 100}, {392, 100}, {392, 122}, {302, 122}, {302, 153}, {314, 153}}, 4);
    wire({{513, 60}, {520, 60}, {520, 100}, {450, 100}, {450, 153}, {455, 153}}, 4);
    wire({{520, 60}, {520, 10}, {44, 10}, {44, 153}}, 4);
    // K0 held at logic 1.
    wire({{26, 128}, {26, 193}, {34, 193}}, 4);
    dot(26, 128, 4);
    levelBox(8, 110, 4, true);
    // The master reset clears the three JK stages.
    wire({{90, 241}, {370, 241}}, 5);
    wire({{353, 241}, {353, 271}}, 5);
    dot(353, 271, 5);
    dots({{565, 193}, {564, 153}}, 12);
    dot(5, 230, 6);
    smallDots(
        0, {{150, 153}, {150, 101}, {290, 153}, {290, 106}, {430, 66}, {520, 60}, {44, 153}, {230, 241}, {353, 241}});
    text(125, 110, QStringLiteral("Q0"), 12, 8, true);
    text(262, 110, QStringLiteral("Q1"), 12, 8, true);
    text(403, 110, QStringLiteral("Q2"), 12, 8, true);
    text(572, 188, QStringLiteral("Count Out."), 12, 8, true);

    if (pulseShown_) ClockPulseCountBox();
    clockTag(DivideBySevenPage, false);
    const SevenGates g = sevenGates(CounterState);
    levelBox(139, 155, 1, stateBit(DivideBySevenPage, CounterState, 0));
    levelBox(277, 155, 1, stateBit(DivideBySevenPage, CounterState, 1));
    levelBox(419, 155, 1, stateBit(DivideBySevenPage, CounterState, 2));
    levelBox(221, 80, 2, g.k1);
    levelBox(366, 85, 2, g.j2);
    levelBox(525, 45, 2, g.j0);
    // The D type's Q-bar is the count out.
    levelBox(548, 196, 12, CountOutLatch);
    if (resetShown_) {
        outlinedBox(290, 277, 130, 20, 7, 9);
        text(300, 281, QStringLiteral("Master Reset."), 5, 8, true);
    }
}

void Counters::synchronousCounter(bool down) {
    const int page = down ? SynchronousDownCounterPage : SynchronousUpCounterPage;
    for (int k = 0; k < 4; ++k) JkFlipFlopBlock(60 + 140 * k, 140);
    static const int kLabelX[4] = {130, 270, 408, 0};
    if (down)
        for (int k = 0; k < 4; ++k)
            text(k < 3 ? kLabelX[k] : 545, 125, QStringLiteral("Q") + QString::number(k), 12, 8, true);
    commands(20, 230, QString::fromUtf8(kClockBus));
    smallAndGate(down ? 233 : 235, 100);
    smallAndGate(402, 70);
    if (down)
        commands(130, 193, QString::fromUtf8(kDownWiring));
    else
        commands(130, 153, QString::fromUtf8(kUpWiring));
    dot(38, 128, 4);
    dot(10, 230, 6);
    dot(down ? 564 : 569, 153, 12);
    if (down)
        smallDots(0, {{155, 94},
                      {291, 123},
                      {458, 153},
                      {38, 153},
                      {25, 230},
                      {165, 230},
                      {305, 230},
                      {318, 153},
                      {155, 193},
                      {178, 193}});
    else
        smallDots(0, {{155, 94},
                      {155, 153},
                      {291, 123},
                      {458, 153},
                      {38, 153},
                      {25, 230},
                      {165, 230},
                      {305, 230},
                      {318, 153},
                      {177, 153}});
    // Stage 0's joined J and K are tied to logic 1.
    levelBox(down ? 30 : 32, 110, 4, true);
    commands(38, 128, QStringLiteral("c4 D30"));
    if (!down) {
        for (int k = 0; k < 3; ++k) text(kLabelX[k], 125, QStringLiteral("Q") + QString::number(k), 12, 8, true);
        text(555, 135, QStringLiteral("Q3"), 12, 8, true);
    }

    ClockPulseCountBox();
    clockTag(page, false);
    std::array<bool, 4> q{};
    for (int k = 0; k < 4; ++k) q[size_t(k)] = stateBit(page, CounterState, k);
    if (down) {
        for (int k = 0; k < 4; ++k) {
            const int x = 133 + 140 * k;
            levelBox(x, 175, 4, !q[size_t(k)]);
            levelBox(x, 138, 1, q[size_t(k)]);
        }
        levelBox(322, 125, 2, !q[0] && !q[1]);
        levelBox(464, 125, 2, !q[0] && !q[1] && !q[2]);
    } else {
        static const QPoint kTags[4] = {{144, 155}, {282, 155}, {424, 155}, {560, 160}};
        for (int k = 0; k < 4; ++k) levelBox(kTags[k].x(), kTags[k].y(), 1, q[size_t(k)]);
        levelBox(324, 125, 2, q[0] && q[1]);
        levelBox(466, 125, 2, q[0] && q[1] && q[2]);
    }
}

void Counters::TheoryButton() {
    static const std::array<const char*, 4> kTheory[5] = {
        {"A simple ripple counter can be constructed using Toggle flip-flops, where the output changes state for "
         "each clock pulse input. Using each Q output as the clock of the next stage makes the stages count up in "
         "binary.",
         "The number of flip-flops required is determined by the number of states to count, which doubles for each "
         "additional stage: n stages have 2^n states, counting from 0, so Maximum count = 2^n - 1 where n = No. "
         "stages (15 for the four stages here).",
         "The counter gets its name from the ripple effect of the clock pulse as it is passed through each of the "
         "stages.",
         nullptr},
        {"Counters are available in a range of different logic packages and frequently found with a variety of "
         "additional control pins. The UP/DOWN pin sets the direction of the count, and logic 1 on the master reset "
         "sets every Q output to 0.",
         "Bi-directional counting is achieved by applying logic 1 or 0 to the UP/DOWN pin respectively.",
         "The maximum count on an eight bit device is 255, giving 256 states (0 to 255 where binary 00000000 is the "
         "first valid state). "
         "Counting up from 255 rolls over to 0, and counting down from 0 rolls over to 255; the outputs change on "
         "the falling edge of the clock.",
         "Wider logic counters can be built by cascading these devices. The falling edge of Q7 enables the next "
         "device, and wiring outputs back to the master reset gives a pre-set count."},
        {"A counter can be made to divide the incoming clock pulses by any number, thereby generating a count out "
         "pulse for n clock pulses.",
         "Here the three JK flip flops share the clock, and the gates on their J and K inputs take them from 0 to 6 "
         "and back to 0: J0 = NOT(Q1.Q2) and K0 = 1, J1 = Q0 and K1 = Q0 + Q2, J2 = Q0.Q1 and K2 = Q1. At the count "
         "of 6 (110) J0, J1 and J2 are 0 and K1 and K2 are 1, so the seventh falling edge gives 000: seven states.",
         "The negative edge triggered D type stores the NAND gate's output on the same falling edge. That output is 0 "
         "only at the count of 6, so the D type's NOT Q output, the Count Out, is 1 for the one clock period after "
         "it: one count out for every seven clock pulses, in step with the clock.",
         "The unused count of 7 (111) would set J0 to 0 and every other J and K to 1, so a counter that started in "
         "it goes to 000 at the next pulse. Master Reset clears the three JK flip flops at once."},
        {"As the JK flip flop inputs are connected together each will Toggle when both J and K go to logic 1.",
         "Q0 will change state on every clock pulse. Q1 toggles on every second pulse, when Q0 is 1; the next stage "
         "follows the first AND gate, and the last stage toggles only when Q0, Q1 and Q2 are all 1.",
         "Outputs Q0 - Q3 indicating the binary count.", nullptr},
        {"A synchronous DOWN counter can be constructed using the same principle as for the UP counter, the "
         "difference being where the inputs to the AND gates are now taken from the NOT Q flip-flop outputs.",
         "NOT Q always takes on the opposite state to the Q output. Q0 to Q3 outputs indicating the binary count.",
         nullptr, nullptr},
    };
    const int p = page();
    showTheory(p >= 0 && p < 5 ? kTheory[p] : std::array<const char*, 4>{});
}

}  // namespace topics::digital
