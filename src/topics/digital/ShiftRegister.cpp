// Shift registers: the right, left and parallel-load registers, their contents worked out from the pulse count at
// every drawing, and the clock pulse played on the two timers.
#include "topics/digital/ShiftRegister.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Logic.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/digital/BinaryWord.h"
#include "topics/digital/DigitalFrame.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace topics::digital {

namespace sym = drawing::symbols;

namespace {

constexpr const char* kName = "ShiftRegister";
using W = ShiftRegister;

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table =
        framePages(kName, {
                              {.title = "Right Shift Register.",
                               .triggers = {kShown},
                               .buttons = {{"8 bit word", "Binary No.", &W::SerialWord, binaryWordText}}},
                              {.title = "Left Shift Register.",
                               .triggers = {kShown},
                               .buttons = {{"8 bit word", "Binary No.", &W::SerialWord, binaryWordText}}},
                              {.title = "Parallel Load Shift Register.",
                               .triggers = {kShown},
                               .buttons = {{"8 bit word", "Binary No.", &W::ParallelWord, binaryWordText}}},
                          });
    return table;
}

constexpr std::array<int, 4> kStageX = {55, 195, 335, 475};

// One D-type stage of the register.
void ShiftDTypeBlock(int x, int y) {
    box(x, y, 70, 70, 9, true);
    box(x, y, 70, 70, 0, false);
    text(x + 8, y + 30, QStringLiteral("Clk"), 15, 7, true);
    text(x + 56, y + 10, QStringLiteral("Q"), 14, 7, true);
    text(x + 56, y + 50, QStringLiteral("Q"), 14, 7, true, drawing::Overbar);
    text(x + 6, y + 10, QStringLiteral("D"), 14, 7, true);
    commands(x - 22, y + 35, QStringLiteral("C6 R15 br5 bd3 bl3 C4 BU27 BR76 R16 BD40 L16 BL92 C4 BU40 R20"));
    circle(x - 3, y + 35, 3, 6);
    text(x, y + 72, QStringLiteral("D-type Flip flop."), 8, 8, false);
}

// The four stages and the clock bus that drives them.
void stagesAndClockBus() {
    for (int x : kStageX) ShiftDTypeBlock(x, 140);
    commands(15, 230, QStringLiteral("C6 R425 U55 R20 BL140 L20 D55 BL140 U55 R20 BL140 L20 D55 L15"));
    dot(5, 230, 6);
}

void clockSmallDots() {
    for (int x : {20, 160, 300}) smallDot(x, 230, 6);
}

void clockCountText(int count) {
    text(20, 255, QStringLiteral("Clock Pulse. ") + QString::number(count), 6, 10, true);
}

// The serial word: the digits still to come in the colour of the input, those already clocked in grey.
void serialWordText(const BinaryWord& word, int count, int colour) {
    const qsizetype waiting = std::max<qsizetype>(0, word.digits.size() - count);
    if (waiting == 0) {
        text(20, 60, word.digits, 8, 10, true);
        return;
    }
    const int width = text(20, 60, word.digits.left(waiting), colour, 10, true);
    if (waiting < word.digits.size()) text(20 + width - 1, 60, word.digits.mid(waiting), 8, 10, true);
}

struct Tag {
    int x, y, colour;
};

}  // namespace

ShiftRegister::ShiftRegister() : KitWindow(digitalFrame(kName)) {}

std::span<const Page> ShiftRegister::pages() const {
    return pageTable();
}

void ShiftRegister::createOwnControls(QWidget*) {
    const DigitalWindowInfo& w = digitalWindow(kName);
    layOutDigitalPanel(*this, w.layout);
    if (QPushButton* b = trigger(0)) b->setText(QStringLiteral("Clock Pulse"));
    Timer1 = addTimer(QStringLiteral("Timer1"), w.timer1Ms, [this] { Timer1_Timer(); });
    Timer2 = addTimer(QStringLiteral("Timer2"), w.timer2Ms, [this] { Timer2_Timer(); });
}

void ShiftRegister::presetDefaults(int) {
    SerialWord = 11101011;
    ParallelWord = 1101;
    ClockCount = 0;
}

void ShiftRegister::valueEntered(int page, int index) {
    ClockCount = 0;
    if (index != 0) return;
    // Every page takes an eight-bit word; the parallel page loads its four least significant bits, as it says.
    if (page == RightShift || page == LeftShift) limitEntered(SerialWord, 11111111, -1);
    if (page == ParallelLoad) limitEntered(ParallelWord, 11111111, -1);
}

void ShiftRegister::Trigger_Click(int) {
    shell::CurrentForm = this;
    drawing::XOffset = currentPage().xOffset;
    drawing::CurrentPicture = Picture1.data();
    // One pulse at a time: a click while the clock waits to rise changes nothing, a click while the shift is
    // pending plays the next pulse once this one ends.
    if (Timer1 && Timer1->Enabled()) return;
    if (Timer2 && Timer2->Enabled()) {
        pulsePending_ = true;
        return;
    }
    pulsePending_ = false;
    if (Timer1) Timer1->setEnabled(true);
}

void ShiftRegister::Timer1_Timer() {
    drawing::XOffset = currentPage().xOffset;
    clockHigh_ = true;
    levelBox(30, 215, 6, true);
    if (Timer1) Timer1->setEnabled(false);
    if (Timer2) Timer2->setEnabled(true);
}

void ShiftRegister::Timer2_Timer() {
    drawing::XOffset = currentPage().xOffset;
    // The shift pages stop counting one past the count at which the register is empty; the parallel page at the
    // top of the count's 16-bit range.
    const int limit = page() == ParallelLoad ? std::numeric_limits<int16_t>::max() : kShiftCountLimit + 1;
    ClockCount = int16_t(std::min<int>(std::min<int>(ClockCount, limit - 1) + 1, limit));
    clockHigh_ = false;
    if (Timer2) Timer2->setEnabled(false);
    results();
    if (pulsePending_) {
        pulsePending_ = false;
        if (Timer1) Timer1->setEnabled(true);
    }
}

void ShiftRegister::clockTag() {
    levelBox(30, 215, 6, clockHigh_ && Timer2 && Timer2->Enabled());
}

void ShiftRegister::drawPage(int page) {
    switch (page) {
        case RightShift:
            RightShiftPage();
            break;
        case LeftShift:
            LeftShiftPage();
            break;
        case ParallelLoad:
            ParallelLoadPage();
            break;
        default:
            break;
    }
}

void ShiftRegister::TheoryButton() {
    static const std::array<const char*, 4> kTheory[3] = {
        {"The simple shift register shown will move the incoming data one place to the right for each clock pulse.",
         "Beginning with the least significant bit. At each clock pulse the Q output of a D-type flip-flop takes the "
         "logic level of its D input, and each flip-flop after the first takes the level of the Q output before it.",
         "Data will eventually be shifted out via Q3.", nullptr},
        {"Left shifting of the incoming data stream is achieved by directing the Qn output to the Qn-1 stage input. ",
         "D-type Q will go to the logic state of the D input when the device is clocked. Q0 to Q3 hold a 4-bit word "
         "that moves one place to the left for each clock pulse.",
         "To clock eight bits into and out of a 4-bit register takes 12 clock pulses, with the data shifting on the "
         "negative going edge of the clock pulse.",
         nullptr},
        {"Data is loaded as a 4-bit parallel word. The output of each OR gate goes high when either of its inputs "
         "is at logic 1, and the first clock pulse loads the data into the flip-flops.",
         "Each parallel input must first be set to logic 0 to disable the inputs or the parallel word will "
         "continually re-load for each clock pulse.",
         "Once loaded the data can be clocked as for a serial register.", nullptr},
    };
    const int p = page();
    showTheory(p >= 0 && p < 3 ? kTheory[p] : std::array<const char*, 4>{});
}

// ---- Page 0 ----

void ShiftRegister::RightShiftPage() {
    captionPage();
    stagesAndClockBus();
    dot(33, 128, 4);
    dot(564, 151, 4);
    text(125, 85, QStringLiteral("Q0"), 12, 8, true);
    text(265, 85, QStringLiteral("Q1"), 12, 8, true);
    text(403, 85, QStringLiteral("Q2"), 12, 8, true);
    text(540, 85, QStringLiteral("Q3"), 12, 8, true);
    commands(33, 128, QStringLiteral("C4 D23 R21 BR72 R68 BR72 R68 BR72 R68"));
    commands(135, 101, QStringLiteral("c4 D50 BR140 U50 BR140 D50 BR140 U50"));
    text(10, 35, QStringLiteral("Incoming Data Stream."), 4, 8, true);
    text(415, 50, QStringLiteral("Right Shifted Data out."), 1, 8, true);

    const BinaryWord word = binaryWord(SerialWord);
    serialWordText(word, ClockCount, 4);
    clockCountText(ClockCount);
    const int c = std::min<int>(ClockCount, kShiftCountLimit);
    levelBox(35, 112, 4, serialInput(word, c));
    clockTag();
    const auto q = shiftStages(ShiftKind::Right, word, c);
    const Tag tags[4] = {{115, 105, 1}, {253, 105, 1}, {394, 105, 1}, {537, 105, 1}};
    for (size_t k = 0; k < 4; ++k) levelBox(tags[k].x, tags[k].y, tags[k].colour, q[k]);
    for (int x : {135, 275, 415, 555}) smallDot(x, 151, 4);
    clockSmallDots();
}

// ---- Page 1 ----

void ShiftRegister::LeftShiftPage() {
    captionPage();
    stagesAndClockBus();
    dot(20, 88, 2);
    dot(5, 230, 6);
    text(125, 55, QStringLiteral("Q0"), 12, 8, true);
    text(268, 55, QStringLiteral("Q1"), 5, 8, true);
    text(409, 55, QStringLiteral("Q2"), 9, 8, true);
    text(549, 55, QStringLiteral("Q3"), 1, 8, true);
    // Q0 carried over the top to the data out, each stage's Q lead in its colour, the serial input into stage 3
    // and each Q back into the stage to its left.
    commands(142, 95, QStringLiteral("C12 D10 r30 u60 R365"));
    arrowRight(537, 45, 12, 8);
    commands(142, 71, QStringLiteral("C12 D80 BR124 C5 R16 U80 BR140 C9 D80 L16 BR140 C1 R16 U80"));
    commands(20, 90, QStringLiteral("C2 D38 R434 D23 R20"));
    commands(560, 121, QStringLiteral("C1 L246 D30 R20"));
    commands(420, 116, QStringLiteral("C9 L246 D35 R20"));
    commands(280, 111, QStringLiteral("C5 L246 D40 R20"));
    text(15, 30, QStringLiteral("Incoming Data Stream."), 2, 8, true);
    text(420, 30, QStringLiteral("Left Shifted Data out."), 12, 8, true);

    const BinaryWord word = binaryWord(SerialWord);
    serialWordText(word, ClockCount, 2);
    clockCountText(ClockCount);
    const int c = std::min<int>(ClockCount, kShiftCountLimit);
    levelBox(30, 90, 2, serialInput(word, c));
    clockTag();
    const auto q = shiftStages(ShiftKind::Left, word, c);
    const Tag tags[4] = {{124, 90, 12}, {263, 90, 5}, {404, 90, 9}, {543, 90, 1}};
    for (size_t k = 0; k < 4; ++k) levelBox(tags[k].x, tags[k].y, tags[k].colour, q[k]);
    smallDot(142, 105, 12);
    smallDot(282, 111, 5);
    smallDot(422, 115, 9);
    smallDot(562, 120, 1);
    clockSmallDots();
}

// ---- Page 2 ----

void ShiftRegister::ParallelLoadPage() {
    captionPage();
    for (int x : kStageX) ShiftDTypeBlock(x, 140);
    commands(34, 55, QStringLiteral("C4 D96 R20"));
    // An OR gate before each of stages 1 to 3: the parallel input or the previous stage's Q into its D.
    for (int x : {129, 269, 409}) {
        draw([&] { sym::SmallOrGateSymbol(x - 20, 80 + 11); });
        commands(x - 15, 80 + 17,
                 QStringLiteral("c12 L20 BU12 R20 BR42 BD6 C4 R18 D60 BL48 C12 R20 U40 L52 U14 R20 BU12 L20 U30"));
    }
    text(350, 280, QStringLiteral("Only least significant four bits"), 0, 8, false);
    text(350, 295, QStringLiteral("are used in this example."), 0, 8, false);
    commands(15, 230, QStringLiteral("C6 R425 U55 R20 BL140 L20 D55 BL140 U55 R20 BL140 L20 D55 L15"));
    dot(5, 230, 6);
    for (const QPoint& p : {QPoint(34, 52), QPoint(94, 52), QPoint(234, 52), QPoint(375, 52), QPoint(565, 151)})
        dot(p.x(), p.y(), 4);
    text(120, 115, QStringLiteral("Q0"), 9, 8, true);
    text(260, 115, QStringLiteral("Q1"), 9, 8, true);
    text(398, 115, QStringLiteral("Q2"), 9, 8, true);
    text(535, 115, QStringLiteral("Q3"), 9, 8, true);
    text(155, 20, QStringLiteral("Parallel Loaded Data"), 4, 8, true);
    commands(20, 30, QStringLiteral("c4 f5 r175 f5 e5 r175 e5"));
    text(415, 50, QStringLiteral("Right Shifted Data Out."), 2, 8, true);

    const BinaryWord word = binaryWord(ParallelWord);
    const Tag inputs[5] = {{40, 45, 4}, {100, 45, 4}, {241, 45, 4}, {383, 45, 4}, {38, 127, 4}};
    const int inputBit[5] = {0, 1, 2, 3, 0};
    for (size_t i = 0; i < 5; ++i) levelBox(inputs[i].x, inputs[i].y, inputs[i].colour, word.bit(inputBit[i]));
    clockCountText(ClockCount);
    // The parallel inputs are switched off once the word has been drawn; a redraw shows them as they were.
    if (firstDrawOfChange()) {
        // The four bits loaded, not the whole entry, tell whether a new word was put on the inputs.
        const int whole = word.lastDigits(4).toInt();
        parallelInputsShown_ = whole != LastParallelWord;
        LastParallelWord = int16_t(whole);
    }
    if (!parallelInputsShown_)
        for (const Tag& t : inputs) levelBox(t.x, t.y, t.colour, false);
    clockTag();

    const auto q = shiftStages(ShiftKind::ParallelLoad, word, ClockCount);
    const Tag stages[4] = {{139, 157, 12}, {278, 157, 12}, {419, 157, 12}, {552, 157, 2}};
    const Tag nextD[3] = {{179, 127, 4}, {319, 127, 4}, {459, 127, 4}};
    // Each OR gate passes the parallel input while it is switched on, or else the stage before's Q.
    for (size_t k = 0; k < 4; ++k) {
        oneZeroBox(stages[k].x, stages[k].y, stages[k].colour, q[k]);
        if (k < 3)
            oneZeroBox(nextD[k].x, nextD[k].y, nextD[k].colour,
                       q[k] || (parallelInputsShown_ && word.bit(int(k) + 1)));
    }
    clockSmallDots();
}

}  // namespace topics::digital
