// Counting: the bistable, the clocked RS flip-flop and the data latch, and three counters of D type flip-flops.
#include "topics/digital/Counting.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diodes.h"
#include "drawing/symbols/Logic.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Switches.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/digital/DigitalFrame.h"
#include "values/Formatting.h"

#include <QPoint>
#include <initializer_list>

namespace topics::digital {

namespace sym = drawing::symbols;

namespace {

constexpr const char* kName = "Counting";

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table =
        framePages(kName, {
                              {.title = "Bistable or Flip Flop.", .triggers = {kShown}},
                              {.title = "Clocked R,S Flip Flop.", .triggers = {kShown, kShown}},
                              {.title = "D Type Data Latch.", .triggers = {kShown, kShown}},
                              {.title = "Divide-by-Two Counter.", .triggers = {kShown}},
                              {.title = "Divide-by-Four Counter.", .triggers = {kShown}},
                              {.title = "4-Bit Binary Counter.", .triggers = {kShown}},
                          });
    return table;
}

QString flipped(const QString& level) {
    return level == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1");
}

// A level tag in a wide box: LogicOneBox for 1, LogicZeroBox for 0.
void tag(int x, int y, int colour, bool level) {
    oneZeroBox(x, y, colour, level);
}

// A "Q" label with a bar over it, bold.
void notQ(int x, int y, int colour, const QString& name = QString(), int size = 8) {
    text(x, y, QStringLiteral("Q") + name, colour, size, true, drawing::Overbar);
}

void terminal(int x, int y) {
    circle(double(x), double(y), 4, 0);
}

void caption(Counting& w, int index, const char* s) {
    captionTrigger(w, index, true, s, s);
}

// The body of a D type stage with its pin labels, every position from the stage's anchor x.
struct StageBody {
    QPoint corner;
    int width, height, fill;
    QPoint clk, d, clr, pr, q, notQ;
};
constexpr StageBody kDividerBody{{-40, 100}, 120,        100,       3,         {-25, 120},
                                 {-35, 170}, {-15, 102}, {37, 102}, {60, 115}, {60, 165}};
constexpr StageBody kCounterBody{{-20, 105}, 75,         75,        2,         {-10, 139},
                                 {-15, 160}, {-10, 106}, {30, 106}, {35, 121}, {35, 160}};

void stageBody(int x, const StageBody& b, const QString& name, int colour) {
    box(double(x + b.corner.x()), double(b.corner.y()), double(b.width), double(b.height), b.fill, true);
    box(double(x + b.corner.x()), double(b.corner.y()), double(b.width), double(b.height), 0, false);
    text(x + b.clk.x(), b.clk.y(), QStringLiteral("CLK"), 4, 7, true);
    text(x + b.d.x(), b.d.y(), QStringLiteral("D") + name, 12, 7, true);
    text(x + b.clr.x(), b.clr.y(), QStringLiteral("CLR"), 15, 7, true);
    text(x + b.pr.x(), b.pr.y(), QStringLiteral("PR"), 15, 7, true);
    text(x + b.q.x(), b.q.y(), QStringLiteral("Q") + name, colour, 7, true);
    notQ(x + b.notQ.x(), b.notQ.y(), colour, name, 7);
}

}  // namespace

Counting::Counting() : KitWindow(digitalFrame(kName)) {}

std::span<const Page> Counting::pages() const {
    return pageTable();
}

void Counting::createOwnControls(QWidget*) {
    layOutDigitalPanel(*this, digitalWindow(kName).layout);
}

bool Counting::high(const QString& level) {
    bool ok = false;
    const double v = level.trimmed().toDouble(&ok);
    return ok && v != 0;
}

int Counting::dividerNext(int state) {
    return state == 2 ? 1 : 2;
}

Counting::DivideByFour Counting::divideByFourNext(DivideByFour s) {
    s.notQ1 = !s.notQ1;
    if (s.notQ1) s.notQ2 = !s.notQ2;
    s.pulses = (s.pulses + 1) % 16;
    return s;
}

Counting::FourBit Counting::fourBitPress(FourBit s, bool clockRises) {
    if (s.count > 15 || s.count < 0) s.count = 0;
    if (clockRises) {
        ++s.count;
    } else {
        for (int k = 0; k < 4; ++k) s.bits[size_t(k)] = ((s.count >> k) & 1) != 0;
    }
    return s;
}

void Counting::presetDefaults(int page) {
    // The 4-bit counter's stages act on every falling clock edge, so it opens with the clock low: a release
    // from an uncounted high would be an edge the drawn counter must count.
    InputA = page == FourBitCounterPage ? QStringLiteral("0") : QStringLiteral("1");
}

void Counting::setUpPage(int page) {
    // Choosing the clocked RS page with its clock held high passes S1's state set up here to the latch.
    if (page == ClockedRsLatchPage) RsQ = clockedRsNext(RsQ, high(InputA), high(InputB));
    // The 4-bit counter opens with the clock low: a rise left held when the page was left has fallen since, and
    // its falling edge has loaded the count into the stages.
    if (page == FourBitCounterPage && !high(InputA)) {
        const FourBit next = fourBitPress({BinaryCount, CountBits}, false);
        BinaryCount = next.count;
        CountBits = next.bits;
    }
}

QString Counting::clockedRsNext(const QString& q, bool s1, bool clock) {
    if (!clock) return q;
    return s1 ? QStringLiteral("1") : QStringLiteral("0");
}

// The drawn flip-flop is edge triggered: only the clock's rising edge copies the data line to Q.
void Counting::latchData() {
    if (high(InputB)) StoredQ = InputA;
}

void Counting::Trigger_Click(int index) {
    shell::CurrentForm = this;
    if (index == 0) InputA = flipped(InputA);
    if (index == 1) InputB = flipped(InputB);
    // The clock presses of the counter pages; a redraw counts nothing.
    const int p = page();
    if (p == DataLatchPage && index == 1) latchData();
    if (p == ClockedRsLatchPage) RsQ = clockedRsNext(RsQ, high(InputA), high(InputB));
    if (index == 0) {
        if (p == DivideByTwoPage && high(InputA)) DividerState = dividerNext(DividerState);
        if (p == DivideByFourPage) {
            const DivideByFour next = divideByFourNext({NotQ1, NotQ2, DividerPulses});
            NotQ1 = next.notQ1;
            NotQ2 = next.notQ2;
            DividerPulses = next.pulses;
        }
        if (p == FourBitCounterPage) {
            const FourBit next = fourBitPress({BinaryCount, CountBits}, high(InputA));
            BinaryCount = next.count;
            CountBits = next.bits;
        }
    }
    results();
}

void Counting::drawPage(int page) {
    if (page < 0 || page >= int(pageTable().size())) return;
    captionPage();
    switch (page) {
        case BistablePage:
            BistablePageDrawing();
            break;
        case ClockedRsLatchPage:
            ClockedRsLatchPageDrawing();
            break;
        case DataLatchPage:
            DataLatchPageDrawing();
            break;
        case DivideByTwoPage:
            DivideByTwoPageDrawing();
            break;
        case DivideByFourPage:
            DivideByFourPageDrawing();
            break;
        case FourBitCounterPage:
            FourBitCounterPageDrawing();
            break;
        default:
            break;
    }
}

void Counting::BistablePageDrawing() {
    const bool s1 = high(InputA);
    text(220, 15, QStringLiteral("+5V"), 2, 8, false);
    lineTo(170, 30, 270, 30, 0);
    resistorV(220, 31, QStringLiteral("1"), 5, 1000);
    text(220, 105, QStringLiteral("+5V"), 2, 8, false);
    resistorV(220, 130, QStringLiteral("2"), 4, 1000);

    draw([] { sym::NorGateSymbol(361, 100); });
    draw([] { sym::NorGateSymbol(361, 200); });
    commands(295, 87,
             QStringLiteral("c0 R50 BR120 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 D19 R75 BL220 BD12 L50"));
    terminal(570, 100);
    terminal(570, 200);
    text(562, 78, QStringLiteral("Q"), 1, 8, true);
    notQ(562, 178, 1);

    commands(140, 150, QStringLiteral("c0 l20 d120 r100"));
    draw([] { sym::EarthSymbol(220, 270); });
    commands(300, 87, QStringLiteral("c0 l130 d45 bd35 d45 r130 l80 u30 bu52 u10 l20 r40"));
    draw([&] { sym::ChangeoverSwitchSymbol(140, 150, s1 ? -1 : 0); });
    text(100, 130, QStringLiteral("S1"), 4, 10, true);
    text(145, 120, QStringLiteral("S"), 0, 8, true);
    text(145, 170, QStringLiteral("R"), 0, 8, true);
    smallDots(0, {{220, 30}, {220, 87}, {220, 120}, {220, 212}, {490, 100}, {490, 200}});

    // The switch grounds the line it touches; the other is pulled high, and a high R forces Q-bar low.
    caption(*this, 0, s1 ? "Reset S1" : "Set S1");
    tag(270, 75, 12, !s1);
    tag(270, 198, 12, s1);
    tag(510, 85, 12, s1);
    tag(510, 207, 12, !s1);
    tag(320, 117, 12, !s1);
    tag(320, 173, 12, s1);
}

void Counting::ClockedRsLatchPageDrawing() {
    const bool s1 = high(InputA), clock = high(InputB);
    commands(110, 60, QStringLiteral("c0 u30 r200"));
    text(160, 17, QStringLiteral("+5V"), 2, 8, false);
    draw([&] {
        int x = 110;
        sym::SidewaysPushToMakeSymbol(x, 60, clock ? -1 : 0, QString());
    });
    text(115, 65, QStringLiteral("Clock."), 4, 8, true);
    commands(110, 80, QStringLiteral("c0 d78 nr65 d70 bd48 r30 nu55 r170"));
    resistorV(110, 220, QStringLiteral("1"), 8, 0);
    resistorV(200, 31, QStringLiteral("2"), 8, 0);
    resistorV(240, 31, QStringLiteral("3"), 8, 0);
    commands(170, 205, QStringLiteral("c0 u118 r30 d150"));
    draw([] { sym::EarthSymbol(180, 276); });

    draw([] { sym::AndGateSymbol(270, 100); });
    draw([] { sym::AndGateSymbol(270, 225); });
    commands(170, 87, QStringLiteral("c0 R75 BD25 L20 D100 R20 BD25 L75"));
    lineTo(170, 158, 225, 158, 0);
    draw([] { sym::NorGateSymbol(407, 113); });
    draw([] { sym::NorGateSymbol(407, 213); });
    commands(340, 100,
             QStringLiteral("c0 R50 BR120 BD13 R102 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 D19 Nl20 R75 BL220 BD12 "
                            "L50"));
    terminal(616, 112);
    terminal(615, 213);
    text(588, 91, QStringLiteral("Q"), 1, 8, true);
    notQ(588, 191, 1);

    draw([&] { sym::ChangeoverSwitchSymbol(140, 222, s1 ? -1 : 0); });
    text(120, 185, QStringLiteral("S1."), 12, 10, true);
    text(155, 188, QStringLiteral("S"), 8, 8, false);
    text(155, 245, QStringLiteral("R"), 8, 8, false);
    smallDots(0, {{200, 30},
                  {240, 30},
                  {240, 87},
                  {110, 158},
                  {200, 237},
                  {537, 113},
                  {537, 213},
                  {225, 158},
                  {140, 276},
                  {180, 276}});

    caption(*this, 1, clock ? "Release Clock" : "Clock");
    caption(*this, 0, s1 ? "Reset S1" : "Set S1");
    levelBox(120, 140, 5, clock);
    tag(170, 70, 3, !s1);
    tag(180, 250, 12, s1);

    // The AND gates pass S and R only while the clock is high; with the clock low the NOR latch keeps the last
    // state they gave it, and before the first clock its state is unknown.
    if (clock) {
        tag(345, 85, 4, !s1);
        tag(345, 231, 4, s1);
    } else {
        tag(345, 85, 4, false);
        tag(345, 233, 4, false);
    }
    if (RsQ.isEmpty()) {
        text(510, 95, QStringLiteral("?"), 4, 8, true);
        text(510, 220, QStringLiteral("?"), 4, 8, true);
    } else {
        const bool q = high(RsQ);
        tag(510, q ? 100 : 95, 4, q);
        tag(510, 220, 4, !q);
        tag(365, 130, 4, !q);
        tag(365, 186, 4, q);
    }
}

void Counting::DataLatchPageDrawing() {
    const bool data = high(InputA), clock = high(InputB);
    commands(170, 100, QStringLiteral("c0 u70 r70 nd77 r120 nd62 r70 nd62 r140"));
    text(570, 17, QStringLiteral("+5V"), 4, 8, false);
    text(570, 280, QStringLiteral("0V"), 4, 8, false);

    box(320, 100, 150, 100, 11, true);
    box(320, 100, 150, 100, 0, false);
    text(325, 115, QStringLiteral("D"), 1, 8, true);
    text(345, 170, QStringLiteral("CLK"), 4, 8, true);
    text(340, 105, QStringLiteral("CLR"), 8, 8, true);
    text(417, 105, QStringLiteral("PR"), 8, 8, true);
    text(450, 115, QStringLiteral("Q"), 12, 8, true);
    notQ(450, 165, 12);
    circle(360, 96, 5, 0);
    circle(430, 96, 5, 0);

    draw([&] {
        int x = 170;
        sym::SidewaysPushToMakeSymbol(x, 100, clock ? -1 : 0, QString());
    });
    commands(170, 120, QStringLiteral("c0 d60 r150 u5 m+10,+5 m-10,+5 u5 l150 d40 bd56 r70 nu140 r330"));
    resistorV(170, 220, QStringLiteral("1"), 8, 1000);
    text(110, 90, QStringLiteral("Clock."), 4, 8, true);
    levelBox(180, 140, 1, clock);

    draw([&] { sym::ChangeoverSwitchLeftSymbol(270, 120, data ? -1 : 0); });
    commands(270, 120, QStringLiteral("c0 r50 br150 r50"));
    terminal(524, 120);
    text(280, 100, QStringLiteral("Data."), 1, 8, true);
    levelBox(280, 130, 1, data);
    smallDots(0, {{240, 30}, {360, 30}, {430, 30}, {240, 276}, {350, 276}, {171, 180}});
    draw([] { sym::EarthSymbol(350, 277); });

    caption(*this, 0, data ? "Data Line Low" : "Data Line High");
    // The button says what the next press does, as on the clocked R,S page: a held clock is released.
    caption(*this, 1, clock ? "Release Clock" : "Clock");
    // Nothing stored yet reads as 1.
    levelBox(530, 98, 1, StoredQ != QStringLiteral("0"));
}

// A D type flip-flop with Q-bar fed back to D: it divides its clock by two.
void Counting::DrawDividerStage(int x, const QString& name, int colour) {
    commands(double(x - 10), 30, QStringLiteral("c0 nd63 r60 nd63 r40"));
    stageBody(x, kDividerBody, name, colour);
    circle(double(x - 10), 96, 4, 0);
    circle(double(x + 50), 96, 4, 0);
    commands(double(x - 100), 130, QStringLiteral("c0 r60 u5 m+10,+5 m-10,+5 "));
    commands(double(x - 41), 180, QStringLiteral("l30 d29 r181 u29 l30"));
}

void Counting::DivideByTwoPageDrawing() {
    text(270, 15, QStringLiteral("+5V"), 4, 8, false);
    commands(250, 30, QStringLiteral("c0 r250 "));
    DrawDividerStage(340, QStringLiteral("0"), 10);
    lineTo(420, 120, 500, 120, 0);
    lineTo(450, 180, 500, 180, 0);
    terminal(504, 120);
    terminal(504, 180);
    smallDots(0, {{450, 180}, {330, 30}, {390, 30}});
    text(250, 110, QStringLiteral("Clock."), 4, 8, true);
    horizontalDimension(100, 120, 50, 4, QStringLiteral("Input"), false, true);
    horizontalDimension(530, 120, 50, 6, QStringLiteral("Clock ") + vb::Chr(247) + QStringLiteral(" 2"), false, true);

    // The timing diagram is fixed: it does not follow the state.
    text(10, 230, QStringLiteral("Clock Pulses."), 4, 7, false);
    text(10, 259, QStringLiteral("D Input."), 12, 7, false);
    text(10, 286, QStringLiteral("Q0 Output."), 6, 7, false);
    commands(
        75, 248,
        QStringLiteral("c4 r50 u25 r25 d25 r25 u25 r25 d25 r25 u25 r25 d25 r25 u25 r25 d25 r25 u25 r25 d25 r25 u25 "
                       "r25 d25 r25 u25 r25 d25 r25 u25 r25 d25 r25 u25 r25 d25 r25 u25 r25"));
    commands(75, 278,
             QStringLiteral("c12 r50 u25 r50 d25 r50 u25 r50 d25 r50 u25 r50 d25 r50 u25 r50 d25 r50 u25 r50 d25 r25"));
    commands(75, 308,
             QStringLiteral("c6 u25 r50 d25 r50 u25 r50 d25 r50 u25 r50 d25 r50 u25 r50 d25 r50 u25 r50 d25 r50 u25 "
                            "r25"));

    const bool clock = high(InputA);
    caption(*this, 0, clock ? "Release Clock" : "Clock Pulse");
    levelBox(220, 115, 4, clock);
    const bool qHigh = DividerState == 2;
    tag(270, 165, 12, !qHigh);
    tag(460, 165, 12, !qHigh);
    tag(460, 105, 6, qHigh);
}

void Counting::DivideByFourPageDrawing() {
    static const char* const kTable[] = {"Count-Q1-BQ1-Q2-BQ2", "1-1-0-0-1", "2-0-1-1-0", "3-1-0-1-0",
                                         "4-0-1-0-1",           "5-1-0-0-1", "6-0-1-1-0"};
    for (int row = 0; row < 7; ++row) logicLabels(20, 230 + 12 * row, QString::fromUtf8(kTable[row]), 4);
    commands(170, 30, QStringLiteral("c0 r400"));
    commands(144, 180, QStringLiteral("c0 r207"));
    lineTo(280, 120, 320, 120, 0);
    terminal(324, 120);
    DrawDividerStage(215, QStringLiteral("1"), 14);
    DrawDividerStage(450, QStringLiteral("2"), 11);
    lineTo(530, 120, 555, 120, 0);
    terminal(559, 120);
    draw([] { sym::LedSymbol(350, 250, 0, QStringLiteral("LED1")); });
    draw([] { sym::LedSymbol(560, 250, 0, QStringLiteral("LED2")); });
    commands(115, 130, QStringLiteral("c0 nl22 r60"));
    terminal(89, 130);
    text(90, 110, QStringLiteral("Clock."), 12, 8, true);
    resistorV(350, 205, QStringLiteral("1"), 9, 1000);
    resistorV(560, 205, QStringLiteral("2"), 9, 1000);
    commands(350, 205, QStringLiteral("u75 r60"));
    commands(560, 180, QStringLiteral("c0 r50"));
    terminal(614, 180);
    lineTo(320, 180, 348, 180, 0);
    lineTo(295, 305, 595, 305, 0);
    smallDots(0, {{205, 30},
                  {265, 30},
                  {441, 30},
                  {500, 30},
                  {325, 180},
                  {350, 180},
                  {560, 180},
                  {560, 209},
                  {350, 305},
                  {560, 305}});

    // A lit LED shows its stage's Q-bar high.
    tag(300, 105, 0, !NotQ1);
    tag(300, 165, 0, NotQ1);
    if (NotQ1) draw([] { sym::LedSymbol(350, 250, 12, QStringLiteral("LED1")); });
    tag(535, 105, 0, !NotQ2);
    tag(535, 165, 0, NotQ2);
    if (NotQ2) draw([] { sym::LedSymbol(560, 250, 12, QStringLiteral("LED2")); });
    caption(*this, 0, "Clock Pulse");
    if (DividerPulses != 0)
        text(85, 60, QStringLiteral("Clock Pulse.  ") + QString::number(DividerPulses), 12, 8, true);
}

// One stage of the 4-bit counter: it changes on the falling edge of its clock, and its LED shows Q.
void Counting::DrawCounterStage(int x, const QString& name, int colour, bool level) {
    const int led = level ? 12 : 0;
    commands(double(x), 30, QStringLiteral("c0 nd66 r35 nd66 r70"));
    stageBody(x, kCounterBody, name, colour);
    circle(double(x), 100, 4, 0);
    circle(double(x + 36), 100, 4, 0);
    circle(double(x - 23), 145, 4, 0);
    commands(double(x - 45), 145, QStringLiteral("r17 br9 u3 m+6,+3 m-6,+3 "));
    commands(double(x - 20), 170, QStringLiteral("c0 l10 d25 r95 u25 l10 "));
    // The stages change on a falling clock, so each Q clocks the next: Q falls as its stage carries.
    if (name.toInt() != 4) commands(double(x + 75), 125, QStringLiteral("c0 r10 d20 r15"));
    draw([&] { sym::LedSymbol(x + 75, 233, led, QStringLiteral("LED") + name); });
    resistorV(x + 75, 185, name, 8, 1000);
    commands(double(x + 75), 250, QStringLiteral("c0 u10 bu50 u65 l20"));
}

void Counting::FourBitCounterPageDrawing() {
    commands(90, 30, QStringLiteral("c0 r450"));
    static const int kStageX[4] = {140, 270, 400, 530};
    static const int kStageColour[4] = {14, 10, 11, 12};
    for (int k = 0; k < 4; ++k)
        DrawCounterStage(kStageX[k], QString::number(k + 1), kStageColour[k], CountBits[size_t(k)]);
    text(80, 105, QStringLiteral("Clock."), 9, 8, true);
    static const char* const kDivisors[4] = {" 2)", " 4)", " 8)", " 16)"};
    for (int k = 0; k < 4; ++k) {
        const int x = 205 + 130 * k;
        text(x, 290, QStringLiteral("( ") + vb::Chr(247) + QString::fromUtf8(kDivisors[k]), 0, 8, false);
        text(x, 303, QStringLiteral("BIT ") + QString::number(k + 1), 0, 8, false);
    }
    smallDots(0, {{140, 30},
                  {175, 30},
                  {270, 30},
                  {305, 30},
                  {400, 30},
                  {531, 30},
                  {435, 30},
                  {565, 30},
                  {215, 125},
                  {345, 125},
                  {475, 125},
                  {215, 288},
                  {345, 288},
                  {475, 288},
                  {605, 288}});
    for (int k = 0; k < 4; ++k) levelBox(204 + 130 * k, 95, 4, CountBits[size_t(k)]);

    // The count rises with the clock; the outputs follow on its fall.
    const bool clock = high(InputA);
    if (clock) {
        commands(80, 230, QStringLiteral("c9 r15 u25 d10"));
        arrowUp(95, 215, 9, 7);
    } else {
        commands(80, 230, QStringLiteral("c9 r15 u25 r15 d25 u15"));
        arrowDown(110, 220, 9, 7);
    }
    // The caption names the next press, as on the divide-by-two page: a high clock is released next.
    caption(*this, 0, clock ? "Release Clock" : "Clock");
    levelBox(80, 130, 9, clock);
    text(80, 233, QStringLiteral("Clock Pulse.") + values::NumberText(double(BinaryCount)), 9, 8, true);
}

void Counting::TheoryButton() {
    static const std::array<const char*, 4> kTheory[6] = {
        {"The logic circuits in this module make practical use of the positive and zero rails to apply the logic "
         "levels to the gates. HIGH and LOW, 1 and 0, ON and OFF, 5V and 0V all mean the same two levels.",
         "R1 and R2 form pull-up resistors, meaning that if the switch S1 position is open circuit the input to the "
         "logic gate will be pulled up to the supply rail.",
         "There is negligible input current and so the voltage dropped across the resistor will be small and can be "
         "ignored.",
         "The bi-stable as its name implies has two stable states. One position of S1 takes Q HIGH, the other takes "
         "it LOW, and NOT Q is always the opposite of Q."},
        {"For logic circuits that require precise timing the 'Clocked RS flip-flop' is used. A plain flip-flop "
         "changes state as soon as the Set and Reset pulses arrive.",
         "The clock pulse ensures that the input states, are not communicated to the Q outputs until the required "
         "clock pulse arrives. All the states then change together.",
         "The two AND gates act as logic isolators. Set or Reset reach the flip-flop only while the clock is HIGH.",
         nullptr},
        {"The D-type Data Latch changes its output to the logic state on the D input on the application of a clock "
         "pulse. Set the data line with S1, then press and release the clock.",
         "Because the latch is built around a flip-flop circuit the NOT Q output will always be opposite to the Q "
         "output.",
         "The CLR (clear) and PR (pre-set) are held HIGH at their inverted inputs. The small circles on these inputs "
         "mean that they act when taken LOW, so tied to the supply rail they are inactive.",
         nullptr},
        {"The divide-by-two circuit is an application of the D-type flip-flop, an edge-triggered data latch: a "
         "transparent latch would pass its own NOT Q back through for as long as the clock stays HIGH.",
         "On the rising edge of each clock pulse the Q output takes the state on the D input, which is connected "
         "to the NOT Q output, and the NOT Q output always takes on the opposite logic state of the Q output.",
         "For every two clock pulses applied the NOT Q goes HIGH once, hence the divide by two function.", nullptr},
        {"To divide by four, eight or sixteen, further D type latches may be cascaded in series. Each NOT Q output "
         "clocks the next stage on its positive-going edge.",
         "Flip flops are not concerned with the period between pulses, it is the edges of the pulses which cause a "
         "state change. Some devices act on the leading edge, others on the trailing edge; here the CLR and PR "
         "inputs are disabled.",
         "This action is demonstrated by the light emitting diodes which illuminate when 5V or logic HIGH is applied "
         "to the top of the resistor, causing a forward biasing current to flow.",
         "By observing the LED ON/OFF pattern as it 'changes state' over a wider number of flip flops than shown, "
         "would enable the binary input count be determined. LED1 changes on every pulse, so it lights on every second "
         "one; LED2 changes on every second pulse, so its pattern of two pulses on and two off repeats every fourth."},
        {"A 4-bit binary counter can count between decimal 0 and 15, having sixteen states.",
         "To ensure precise timing the output count only changes state on the falling edge of the input clock pulse. "
         "The inverter circle on each clock input provides this.",
         nullptr, nullptr},
    };
    const int p = page();
    showTheory(p >= 0 && p < 6 ? kTheory[p] : std::array<const char*, 4>{});
}

}  // namespace topics::digital
