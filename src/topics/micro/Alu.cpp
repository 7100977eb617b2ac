// Arithmetic and logic unit: the logic unit's bit slices, switches and code legend, and the accumulator page whose
// four buttons load, add and store in place, drawn again as far as they had got by a redraw.
#include "topics/micro/Alu.h"

#include "drawing/Arrows.h"
#include "drawing/Context.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/micro/BusLogic.h"
#include "topics/micro/InPlace.h"
#include "topics/micro/LogicTags.h"
#include "values/Conversions.h"
#include "values/Formatting.h"

#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <numbers>

namespace topics::micro {

namespace {

using namespace kit;

constexpr int kXOffset = 60;
constexpr double kYScale = 1.28;
constexpr double kPi = std::numbers::pi_v<double>;

QString wholeText(double value) {
    return values::DecimalText(value, 0);
}

const Page kPages[] = {
    {.title = "Logic Unit.",
     .triggers = {"Code 00", "Code 01", "Code 10", "Code 11"},
     .buttons = {ValueButton("Word A", "Binary No.", &Alu::WordA, binaryWord(4)),
                 ValueButton("Word B", "Binary No.", &Alu::WordB, binaryWord(4))},
     .xOffset = kXOffset},
    {.title = "Accumulator.",
     .triggers = {"1. Load Acc", "2. Load Reg A", "3. Add Reg A", "4. Store Result"},
     .buttons = {ValueButton("Accum 0 - 255", "Positive Integer No.", &Alu::AccumulatorValue, wholeText),
                 ValueButton("Reg A 0 - 255", "Positive Integer No.", &Alu::RegisterAValue, wholeText)},
     .xOffset = kXOffset},
};

// The four buttons in the lower row, left to right, beside the two value labels.
const PanelPlace kTriggerPlaces[] = {
    {4680, 600, 1455, 375}, {6120, 600, 1455, 375}, {7560, 600, 1455, 375}, {9000, 600, 1455, 375}};

// The operation codes in button order, with their legend texts.
struct Code {
    const char* code;
    const char* legend;
};
constexpr Code kCodes[] = {{"00", " = AND"}, {"01", " = OR"}, {"10", " = XOR"}, {"11", " = NOT"}};
constexpr int kNot = 3;

int codeIndex(const QString& opCode) {
    for (int k = 0; k < 4; ++k)
        if (opCode == QLatin1String(kCodes[k].code)) return k;
    return -1;
}

// A word's value label: its digits read as a whole number, in eight digits.
QString wordLabel(const QString& word) {
    return values::EightBitText(int32_t(std::clamp(vb::Val(word), -2147483648.0, 2147483647.0)));
}

void vertical(int x, int y, const QString& s, int colour, bool bold) {
    draw([&] { drawing::PrintTextVertically(x, y, s, colour, bold ? 1 : 0); });
}

void accumulatorBox() {
    box(155, 55, 290, 40, 14, true);
    text(245, 58, QStringLiteral("Accumulator."), 1, 8, true);
    box(155, 55, 290, 40, 1, false);
}

// An OR-shaped gate of the bit slice: the x of its two outer arcs' centres and their y, its input arc (centre,
// angles, aspect) and the start and string of its outline.
struct OrGate {
    int outerX, lowerY, upperY;
    int innerX, innerY;
    double innerStart, innerEnd, innerAspect;
    int outlineX, outlineY;
    const char* commands;
};

}  // namespace

QString logicResult(const QString& opCode, const QString& wordA, const QString& wordB) {
    QString result = QStringLiteral("0000");
    const int k = codeIndex(opCode);
    for (int i = 0; i < 4; ++i) {
        const bool a = i < wordA.size() && wordA[i] == u'1';
        const bool b = i < wordB.size() && wordB[i] == u'1';
        bool one = false;
        if (k == 0) one = a && b;
        if (k == 1) one = a || b;
        if (k == 2) one = a != b;
        if (k == kNot) one = !a;
        if (one) result[i] = u'1';
    }
    return result;
}

Addition addition(int accumulator, int registerA) {
    Addition a;
    a.sum = accumulator + registerA;
    a.binary = bitsOf(a.sum, 8);
    a.carry = a.sum >= 256;
    a.stored = a.carry ? values::BinaryValue(a.binary) : a.sum;
    return a;
}

Alu::Alu()
    : KitWindow({.name = "Alu",
                 .topicNumber = 96,
                 .heading = "ARITHMETIC AND LOGIC UNIT",
                 .triggers = 4,
                 .inputs = 3,
                 .clearsCalcbox = false}) {}

std::span<const Page> Alu::pages() const {
    return kPages;
}

void Alu::createOwnControls(QWidget*) {
    layOutValuePanel(*this, {.triggers = kTriggerPlaces});
}

void Alu::presetDefaults(int) {
    OpCode = QStringLiteral("01");
    WordA = QStringLiteral("1010");
    WordB = QStringLiteral("0011");
    AccumulatorValue = 16;
    RegisterAValue = 24;
    StepsShown = 0;
    previousCycle_.reset();
}

void Alu::setUpPage(int page) {
    enableValues(true);
    if (page == LogicUnit) {
        relabel(*this, 0, wordLabel(WordA));
        relabel(*this, 1, wordLabel(WordB));
    }
}

void Alu::enableValues(bool enabled) {
    for (int i = 0; i < 2; ++i) enableValue(i, enabled);
}

void Alu::drawPage(int page) {
    if (page == LogicUnit) DrawLogicUnitPage();
    if (page == Accumulator) DrawAccumulatorPage();
}

void Alu::valueEntered(int page, int index) {
    if (index != 0 && index != 1) return;
    if (page == LogicUnit) {
        relabel(*this, index, wordLabel(index == 0 ? WordA : WordB));
        return;
    }
    if (page != Accumulator) return;
    // A negative entry counts by its size; anything above 255 is limited, and the stepper starts again.
    int16_t& value = index == 0 ? AccumulatorValue : RegisterAValue;
    const int16_t entered = value;
    value = int16_t(std::min(std::abs(int(entered)), 32767));
    if (value != entered) relabel(*this, index, wholeText(value));
    limitEntered(value, 255, -1);
    StepsShown = 0;
    previousCycle_.reset();
}

void Alu::Trigger_Click(int index) {
    shell::CurrentForm = this;
    if (page() == LogicUnit) {
        if (index < 0 || index >= 4) return;
        OpCode = QLatin1String(kCodes[index].code);
        // NOT uses word A only.
        const bool usesB = index != kNot;
        enableValue(1, usesB);
        InPlace in(*this, kXOffset, kYScale);
        showCode();
        return;
    }
    if (page() != Accumulator) return;
    // Each step enables only the next one.
    if (index != StepsShown % 4) return;
    InPlace in(*this, kXOffset, kYScale);
    if (index == 0) {
        if (StepsShown == 4) previousCycle_ = cycleAccumulator_;
        cycleAccumulator_ = AccumulatorValue;
    }
    StepsShown = index + 1;
    drawStep(StepsShown, cycleAccumulator_);
    if (StepsShown == 4) AccumulatorValue = int16_t(addition(cycleAccumulator_, RegisterAValue).stored);
    showStepper();
}

void Alu::showStepper() {
    const int next = StepsShown % 4;
    for (int i = 0; i < 4; ++i)
        if (QPushButton* b = trigger(i)) b->setEnabled(i == next);
    enableValues(next == 0);
}

// ---- Page 0: the logic unit ----

void Alu::DrawLogicUnitPage() {
    captionPage();
    DrawAluSliceOutline(160, 25);
    DrawAluSliceOutline(140, 30);
    DrawAluSliceOutline(120, 35);
    Alu1Bit(100, 40);
    text(200, 5, QStringLiteral("Only the least significant four bits are used in this example."), 8);
    text(110, 305, QStringLiteral("ALU would normally also include binary Adder and Subtractor functions."), 8);
    text(25, 22, QStringLiteral("Word A"), 8);
    line(0, 20, 275, 80, 0, 1);
    line(0, 20, 290, 80, 0, 1);
    text(3, 240, QStringLiteral("2 bit Op Code."), 1);
    text(7, 265, QStringLiteral("A"), 1);
    text(7, 287, QStringLiteral("B"), 1);
    text(520, 200, QStringLiteral("Output"), 5);
    text(520, 210, QStringLiteral("Register."), 5);
    showCode();
}

// The parts of the logic unit the code and the words decide: the switches, the code's levels and legend, the two
// words and the result. A code button draws them over the page as they stand.
void Alu::showCode() {
    const int k = codeIndex(OpCode);
    for (int y : {82, 135, 190, 240}) AluSwitch(256, y, 0);
    oneZeroBox(30, 293, 1, OpCode.size() > 0 && OpCode[0] == u'1');
    oneZeroBox(30, 262, 1, OpCode.size() > 1 && OpCode[1] == u'1');
    box(2, 170, 80, 65, 1, true);
    if (k >= 0) {
        box(10, 174 + 15 * k, 60, 12, 14, true);
        const int switchY[] = {82, 135, 190, 240};
        AluSwitch(256, switchY[k], -1);
    }
    for (int row = 0; row < 4; ++row) {
        const int colour = row == k ? 1 : 14;
        text(13, 175 + 15 * row, QLatin1String(kCodes[row].code), colour);
        text(33, 175 + 15 * row, QLatin1String(kCodes[row].legend), colour);
    }
    box(25, 35, 55, 17, 4, true);
    text(30, 35, WordA, 15, 8, true);
    if (k != kNot) {
        text(25, 123, QStringLiteral("Word B"), 8);
        box(25, 102, 55, 17, 9, true);
        text(30, 102, WordB, 15, 8, true);
    } else {
        // NOT uses word A only: word B and its name are hidden.
        box(25, 102, 55, 40, 15, true);
    }
    box(500, 176, 55, 20, 5, true);
    text(510, 178, logicResult(OpCode, WordA, WordB), 10, 8, true);
}

void Alu::Alu1Bit(int x, int y) {
    drawing::XOffset = kXOffset;
    box(x, y, 350, 260, 3, true);
    box(x + 2, y + 2, 346, 256, 15, false);
    const double r = 30 + drawing::ZoomStep / 4;
    const double wide = 60 + drawing::ZoomStep / 4;
    // AND
    circle(0, x + 99, y + 42, r, 15, 1, 3 * kPi / 2, kPi / 2);
    commands(x + 98, y + 18, QStringLiteral("c15 L38 D48 R38 BL40 BU12 L40 BU25 R40 BR72 BD13 R20"));
    // OR, XOR and the OR that joins the four switched results: two outer arcs, an input arc and the outline.
    static const OrGate kGates[] = {
        {80, 121, 72, 50, 96, 5 * kPi / 3, kPi / 3, 1.8, 86, 74,
         "c15 L27 BD45 R23 BL23 BU12 L40 BU25 R40 BR72 BD14 R19"},
        {80, 176, 127, 48, 151, 5 * kPi / 3, kPi / 3, 1.8, 83, 129,
         "c15 L22 BD45 R22 BL23 BU12 L40 BU25 R40 BR73 BD14 R17"},
        {280, 146, 98, 255, 122, 29 * kPi / 18, 7 * kPi / 18, 2.5, 286, 99,
         "c15 L26 BD46 R23 BL19 BU12 L16 BU25 br1 R16 BR71 BD13 c5 R19"},
    };
    for (const OrGate& g : kGates) {
        circle(0, x + g.outerX, y + g.lowerY, wide, 15, 1, kPi / 6, kPi / 2);
        circle(0, x + g.outerX, y + g.upperY, wide, 15, 1, 3 * kPi / 2, 11 * kPi / 6);
        circle(0, x + g.innerX, y + g.innerY, 30, 15, g.innerAspect, g.innerStart, g.innerEnd);
        commands(x + g.outlineX, y + g.outlineY, QString::fromLatin1(g.commands));
    }
    // XOR's second input arc
    circle(0, x + 53, y + 151, 30, 15, 1.8, 5 * kPi / 3, kPi / 3);
    // NOT
    circle(x + 110, y + 200, 5, 15);
    commands(x + 20, y + 200, QStringLiteral("c15 R50 U20 M+33,+20 M-33,+20 U20 BR46 R35"));
    const int switchY[] = {26, 79, 134, 184};
    for (int sy : switchY) {
        box(x + 150, y + sy, 53, 33, 3, true);
        box(x + 150, y + sy, 53, 33, 15, false);
        AluSwitch(x + 156, y + sy + 16, 0);
    }
    commands(x + 203, y + 42, QStringLiteral("c15 r46 d67 bd25 d67 l46 bu50 r43 u25 r20 bu8 l20 u23 l40"));
    commands(x + 175, y + 60, QStringLiteral("c12 d5 r62 d165 bl10 u110 l52 u5 bd55 d5 r42 d55 bl42 u10"));
    box(x + 150, y + 230, 120, 25, 15, false);
    text(x + 155, y + 237, QStringLiteral("2 - 4 Line Decoder."), 15);
    line(0, x + 148, y + 235, -148, 0, 1);
    line(0, x + 148, y + 250, -148, 0, 1);
    commands(x - 81, y + 29, QStringLiteral("c4 r140 l50 d53 r49 l49 d55 r49 l49 d63 r61"));
    commands(x - 82, y + 54, QStringLiteral("c9 r140 l40 d53 r42 l42 d55 r43"));
    line(0, x + 350, y + 122, 25, 0, 5);
}

void Alu::DrawAluSliceOutline(int x, int y) {
    box(x, y, 350, 260, 3, true);
    box(x + 2, y + 2, 346, 256, 15, false);
    commands(x - 80, y + 29, QStringLiteral("c4 r140"));
    commands(x - 80, y + 54, QStringLiteral("c9 r140"));
    line(0, x + 300, y + 122, 75, 0, 5);
}

void Alu::AluSwitch(int x, int y, int state) {
    drawing::XOffset = kXOffset;
    box(x - 4, y - 14, 48, 29, 3, true);
    draw([&] { drawing::DrawLineAtAngle(12, x, y, 40, state == 0 ? 20.0 : 0.0, 13, 0); });
    circle(-2, x, y, 4, 14);
    circle(-2, x + 40, y, 4, 14);
}

// ---- Page 1: the accumulator ----

void Alu::DrawAccumulatorPage() {
    captionPage();
    struct Register {
        int x, y, fill, outline;
        const char* name;
        int nameX, nameColour;
    };
    static constexpr Register kRegisters[] = {{155, 55, 14, 1, "Accumulator.", 245, 1},
                                              {155, 145, 12, 4, "Adder.", 265, 14},
                                              {155, 235, 10, 4, "Register A.", 245, 4}};
    for (const Register& r : kRegisters) {
        shadowedBox(r.x, r.y, 290, 40, r.fill, r.outline);
        text(r.nameX, r.y + 3, QLatin1String(r.name), r.nameColour, 8, true);
    }
    // The data bus stays an outline: the last characters of its string draw nothing.
    commands(512, 35,
             QStringLiteral("c2 d30 l50 u10 g15 d10 f15 u10 r50 d70 l50 u10 g15 d10 f15 u10 r50 d70 l50 u10 g15 d10 "
                            "f15 u10 r50 d20 r20 u250 l20 br5 bd5 p2,2"));
    vertical(517, 100, QStringLiteral("Data Bus"), 2, false);
    shadowedBox(50, 50, 40, 200, 9, 1);
    vertical(65, 60, QStringLiteral("Instruction Decoder"), 15, true);
    for (int y : {75, 175, 240}) {
        line(0, 91, y, 62, 0, 9);
        arrowRight(153, y, 9, 7);
    }
    line(0, 300, 95, 0, 48, 4);
    arrowDown(300, 143, 4, 7);
    line(0, 300, 235, 0, -48, 4);
    arrowUp(300, 187, 4, 7);
    commands(152, 155, QStringLiteral("c4 l30 u65 r30"));
    arrowRight(152, 90, 4, 7);
    AccumulatorText = bitsOf(AccumulatorValue, 8);
    const QString registerBits = bitsOf(RegisterAValue, 8);
    const auto contents = [](int y, const char* name, int value, const QString& bits, int colour) {
        const int w = text(
            220, y, QString::fromUtf8(name) + values::NumberText(double(value)) + QStringLiteral(" or Binary "), colour);
        text(220 + w + 5, y, bits, colour);
    };
    contents(294, "Accumulator Contents  = Decimal ", AccumulatorValue, AccumulatorText, 4);
    contents(305, "Register A Contents    = Decimal ", RegisterAValue, registerBits, 1);
    // The steps drawn so far, the cycle completed before this one first.
    if (previousCycle_)
        for (int step = 1; step <= 4; ++step) drawStep(step, *previousCycle_);
    for (int step = 1; step <= StepsShown; ++step) drawStep(step, cycleAccumulator_);
    showStepper();
}

// What one step of the addition shows, for the cycle that loaded accumulator.
void Alu::drawStep(int step, int accumulator) {
    drawing::XOffset = kXOffset;
    const Addition a = addition(accumulator, RegisterAValue);
    const auto number = [](int v) { return values::NumberText(double(v)); };
    if (step == 1) {
        box(155, 24, 150, 30, 15, true);
        accumulatorBox();
        box(210, 74, 130, 15, 14, true);
        text(250, 75, bitsOf(accumulator, 8), 1, 8, true);
        text(320, 100, QStringLiteral("1. Load Accumulator."), 8);
        text(10, 255, QStringLiteral("Check."), 0, 8, false, drawing::Underlined);
        box(10, 270, 140, 15, 15, true);
        text(10, 270, QStringLiteral("Accumulator = ") + number(accumulator), 0);
    } else if (step == 2) {
        box(10, 285, 140, 15, 15, true);
        text(10, 285, QStringLiteral("Register A = ") + number(RegisterAValue), 0);
        text(250, 255, bitsOf(RegisterAValue, 8), 4, 8, true);
        text(320, 280, QStringLiteral("2. Load Register A."), 8);
    } else if (step == 3) {
        box(157, 147, 290, 40, 8, true);
        box(155, 145, 290, 40, 12, true);
        text(265, 148, QStringLiteral("Adder."), 14, 8, true);
        box(155, 145, 290, 40, 4, false);
        box(10, 300, 170, 15, 15, true);
        text(10, 300, QStringLiteral("Result of Addition. = ") + number(a.sum), 0);
        text(250, 165, a.binary, 14, 8, true);
        text(150, 190, QStringLiteral("3. Add Register A"), 8);
        text(165, 200, QStringLiteral("to Accumulator."), 8);
        if (a.carry) text(232, 165, QStringLiteral("(1)"), 14, 8, true);
    } else if (step == 4) {
        box(210, 74, 130, 15, 14, true);
        text(250, 75, a.binary, 1, 8, true);
        text(130, 100, QStringLiteral("4. Store result in"), 8);
        text(145, 110, QStringLiteral("Accumulator."), 8);
        if (a.carry) {
            text(240, 75, QStringLiteral("1"), 4, 8, true);
            commands(235, 82, QStringLiteral("c4 l20 u40 nf5 g5"));
            text(160, 30, QStringLiteral("Overflow."), 4);
        }
        // Wide enough to clear the longest contents line with its digits.
        box(220, 293, 400, 12, 15, true);
        text(220, 294,
             QStringLiteral("Accumulator Contents  = Decimal ") + number(a.stored) + QStringLiteral(" or Binary ") +
                 a.binary,
             4);
    }
}

void Alu::TheoryButton() {
    static const TheoryNotes kNotes[] = {
        {"The arithmetic and logic unit (ALU) is the heart of a microprocessor: it carries out the arithmetic and "
         "logic operations on the data words. This example shows a logic unit four bits wide, one slice per bit.",
         "A 2-bit operation code chooses the operation. A 2 to 4 line decoder turns the code into one active output, "
         "which closes one of four analogue switches, so that only the result of the chosen gate (AND, OR, XOR or "
         "NOT) reaches the output register.",
         "The operation code comes from the instruction being carried out; after each instruction fetch the program "
         "counter is incremented to point to the next instruction.",
         nullptr},
        {"The accumulator is the central register of the microprocessor: it holds one of the numbers of a "
         "calculation and receives the result, so its contents are updated after every calculation.",
         "The sequence to ADD the accumulator to a number held in memory is: load the accumulator, load the number "
         "into Register A, add Register A to the accumulator, then store the result in the accumulator.",
         "The first value reaches the accumulator along the data bus, the second goes to Register A, and the adder "
         "sends the result back to the accumulator, ready for the next instruction.",
         "An 8-bit register holds at most 255. A larger result cannot be held: it overflows the register, the ninth "
         "bit is a carry out and sets the carry flag, leaving the accumulator with the sum less 256."},
    };
    showPageTheory(kNotes);
}

}  // namespace topics::micro
