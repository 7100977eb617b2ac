// The data sheets of the literal and control instructions, drawn from the window's live register model and the
// shared program counter and return stack: one table row per literal page, one drawing per control page.
#include "topics/pic/PICLiteralInstructions.h"

#include "drawing/Context.h"
#include "drawing/DiagramPieces.h"
#include "drawing/Lines.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "processor/PicStack.h"
#include "processor/Processor.h"
#include "topics/kit/Statements.h"
#include "values/Conversions.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace topics::pic {

namespace {

using drawing::Rgb;

// ---- Pieces ----

// The literal box: k or the address over "(field, constant or label)".
void LiteralBox(int x, int y, int width, int valueDx, int noteDx, const QString& value) {
    kit::box(0, double(x), double(y), double(width), 60, 2, drawing::kShadowFilledBox);
    kit::box(double(x), double(y), double(width), 60, 11, false);
    kit::text(x + 10, y + 5, QStringLiteral("Literal k."), 11, 8, false, drawing::Underlined);
    kit::text(x + valueDx, y + 22, value, 11, 10, true);
    kit::text(x + noteDx, y + 45, QStringLiteral("(field, constant or label)"), 11, 7);
}

// A register box of the diagrams: a name over a value.
void NamedBox(int x, int y, int fill, int textColour, const QString& name, const QString& value) {
    kit::draw([&] { drawing::RegisterBox(x, y, fill, textColour, name, value, QString()); });
}

// k in the diagram: after "0", its last two characters, and "h" (an empty k reads 0h).
QString diagramLiteral(const QString& k) {
    return vb::Right(QStringLiteral("0") + vb::Trim(k), 2) + u'h';
}

void WBox(int x, int y, const LiteralRegisters& m) {
    NamedBox(x, y, 11, 12, QStringLiteral("   W   "), byteText(m.WRegister));
}

// The program counter, value 50 units in.
void ProgramCounterBox(int x, int y) {
    kit::box(0, double(x), double(y), 180, 55, 5, drawing::kShadowFilledBox);
    kit::text(x + 10, y + 3, QStringLiteral("Program Counter."), 14, 8);
    kit::text(x + 50, y + 20, lastHexDigits(processor::ProgramCounter, 3) + u'h', 15, 10, true);
}

void StackPointerBox() {
    kit::box(0, 275, 220, 100, 50, 11, drawing::kShadowFilledBox);
    kit::box(275, 220, 100, 50, 1, false);
    kit::text(285, 225, QStringLiteral("Stack Pointer."), 1, 8);
    const QString digits = lastHexDigits(processor::StackPointer, 2);
    kit::text(295, 236, digits + u'h', 1, 10, true);
    kit::text(285, 252, QStringLiteral("Decimal = ") + values::NumberText(double(values::HexValue(digits))), 1, 8);
    // The pointer's arrow ends at the level it names, the top of the stack the panel highlights; an empty stack
    // (a pointer of 0) has no level to point at.
    const int level = processor::StackPointer;
    if (level < 1 || level > processor::PicStackLevels) return;
    const double rowY = 220 + 11 * (level - 1) + 5.5;
    kit::lineTo(375, 245, 400, 245, 0);
    kit::lineTo(400, 245, 400, rowY, 0);
    kit::lineTo(400, rowY, 425, rowY, 0);
    kit::arrowRight(425, int(std::lround(rowY)), 1, 7);
}

void StackPanel() {
    kit::box(0, 425, 180, 110, 128, 3, drawing::kShadowFilledBox);
    kit::box(425, 180, 110, 129, 4, false);
    kit::line(0, 475, 220, 0, 90, 4);
    for (int k = 0; k < 9; ++k) kit::line(0, 425, double(220 + 11 * k), 110, 0, 4);
    kit::text(430, 182, QStringLiteral("PIC16F84"), 15, 8);
    kit::text(463, 194, QStringLiteral("Stack."), 15, 8);
    kit::text(430, 206, QStringLiteral("Level."), 15, 8);
    kit::text(478, 206, QStringLiteral("Content."), 15, 8);
    for (int level = 1; level <= processor::PicStackLevels; ++level) {
        const int y = 220 + 11 * (level - 1);
        kit::text(440, y, values::NumberText(double(level)), 14, 8);
        const int colour = level == processor::StackPointer ? 11 : 14;
        kit::draw([&] {
            drawing::PrintTextOverbar(485, y, stackEntryText(processor::PicStackEntry(level)), colour, 8, 0,
                                      drawing::PlainText);
        });
    }
}

// The GOTO page's program memory: 22 addresses of the program memory around the program counter, which is
// highlighted; the instruction bus from the program counter points at that row, bending to it where the row does
// not stand level with the counter's box (the first sixteen addresses, the last eleven).
void ProgramMemoryPanel() {
    const int address = std::clamp(processor::ProgramCounter, 0, ProgramMemorySize - 1);
    kit::box(0, 510, 10, 60, 283, 4, drawing::kShadowFilledBox);
    kit::box(510, 10, 60, 283, 3, false);
    constexpr int kRows = 22;
    for (int k = 0; k < kRows; ++k) kit::line(0, 510, double(50 + 11 * k), 60, 0, 3);
    kit::text(515, 12, QStringLiteral("Program"), 15, 8);
    kit::text(517, 22, QStringLiteral("Memory"), 15, 8);
    kit::text(517, 36, QStringLiteral("Address"), 15, 8);
    const int first = firstProgramRow(address);
    const int busY = 164, rowY = 54 + 11 * (address - first);
    kit::draw([&] {
        if (rowY == busY) {
            drawing::HorizontalBus(430, busY, 80, QStringLiteral("Instruction"), drawing::ArrowAtEnd);
            return;
        }
        // The bend stands between the literal's box and the memory.
        drawing::HorizontalBus(430, busY, 60, QStringLiteral("Instruction"), drawing::NoArrow);
        drawing::DrawLine(0, 490, double(std::min(busY, rowY)), drawing::Relative, 4, double(std::abs(rowY - busY) + 4),
                          drawing::HorizontalBusColour(QStringLiteral("Instruction")), drawing::kFilledBox);
        drawing::HorizontalBus(490, rowY, 20, QStringLiteral("Instruction"), drawing::ArrowAtEnd);
    });
    for (int k = 0; k < kRows; ++k) {
        const int a = first + k;
        const int y = 50 + 11 * k;
        const int colour = a == address ? 11 : 14;
        kit::draw(
            [&] { drawing::PrintTextOverbar(520, y, lastHexDigits(a, 4) + u'h', colour, 8, 0, drawing::PlainText); });
    }
}

// Texts in a row, each 5 units after the end of the one before; an overbarred text is a status bit's name.
struct Piece {
    const char* text;
    bool overbar = false;
};
void pieces(int x, int y, std::initializer_list<Piece> row, int colour, int gap = 5) {
    for (const Piece& p : row) {
        const int w = kit::text(x, y, QString::fromUtf8(p.text), colour, 8, false,
                                p.overbar ? drawing::Overbar : drawing::PlainText);
        x += w + gap;
    }
}

// The status register of CLRWDT and SLEEP: TO and PD, overbarred, with their values.
void PowerStatusBox(const LiteralRegisters& m, bool rule, int gap) {
    kit::box(352, 92, 160, 60, 0, true);
    kit::box(350, 90, 160, 60, 1, true);
    kit::box(350, 90, 160, 60, 9, false);
    kit::text(360, 95, QStringLiteral("Status register."), 15, 8, false,
              rule ? drawing::PlainText : drawing::Underlined);
    if (rule) kit::line(0, 360, 108, 80, 0, 15);
    const auto bitLine = [&](int y, const char* name, const QString& value) {
        const int w = kit::text(375, y, QString::fromUtf8(name), 15, 8, false, drawing::Overbar);
        kit::text(375 + w + gap, y, value, 15, 8);
    };
    bitLine(115, "TO", QStringLiteral("(time-out) = ") + m.StatusTO);
    bitLine(132, "PD", QStringLiteral("(power-down) = ") + m.StatusPD);
}

// The watchdog diagram of CLRWDT and SLEEP: 00h into the counter and the prescaler.
void WatchdogDiagram(const LiteralRegisters& m) {
    for (int y : {245, 290}) {
        kit::line(0, 350, double(y), 100, 0, 15);
        kit::arrowRight(430, y, 15, 7);
    }
    NamedBox(430, 230, 2, 11, QStringLiteral("WDT counter"), byteText(m.WatchdogTimer));
    NamedBox(430, 275, 11, 12, QStringLiteral("WDT prescaler"), byteText(m.WatchdogPrescaler));
    kit::text(300, 238, QStringLiteral("00h"), 15, 8, true);
    kit::text(300, 283, QStringLiteral("00h"), 15, 8, true);
}

// ---- The literal pages ----

struct LiteralPage {
    const char* mnemonic;
    const char* syntax;
    const char* opcode;
    std::array<const char*, 4> description;
    // The status box: none, carry, digit carry and zero, or zero alone.
    std::optional<bool> zeroOnly;
    std::vector<ExampleLine> example;
    int fill;
    int k;
    // The operation unit; none for a move.
    int unitFill = 0;
    int unitText = 15;
    const char* operation = nullptr;
    int resultLabelX = 435;
};

constexpr std::array<const char*, 4> kPlacedInW = {"The contents of the W register are", nullptr,
                                                   "result is placed back in the W register.", nullptr};

std::array<const char*, 4> placedInW(const char* middle) {
    std::array<const char*, 4> lines = kPlacedInW;
    lines[1] = middle;
    return lines;
}

std::vector<ExampleLine> example(const char* program, const char* before, const char* after) {
    return {{190, "Example"},           {210, program}, {225, "Before Instruction"}, {240, before},
            {270, "After Instruction"}, {285, after}};
}

// Pages ADDLW, ANDLW, IORLW, MOVLW, SUBLW and XORLW.
const LiteralPage* literalPage(int page) {
    static const LiteralPage addlw{"ADDLW",
                                   "ADDLW   k",
                                   "111x",
                                   placedInW("added to the eight bit literal k and the"),
                                   false,
                                   example("ADDLW     15h", "W = 10h", "W = 25h"),
                                   Rgb(125, 126, 33),
                                   10,
                                   5,
                                   15,
                                   "ADD"};
    static const LiteralPage andlw{"ANDLW",
                                   "ANDLW   k",
                                   "1001",
                                   placedInW("AND'ed to the eight bit literal k and the"),
                                   true,
                                   example("ANDLW     5Fh", "W = A3h", "W = 03h"),
                                   Rgb(125, 26, 33),
                                   10,
                                   5,
                                   15,
                                   "AND"};
    static const LiteralPage iorlw{"IORLW",
                                   "IORLW   k",
                                   "1000",
                                   placedInW("Or'ed to the eight bit literal k and the"),
                                   true,
                                   example("IORLW     35h", "W = 9Ah", "W = BFh"),
                                   Rgb(85, 66, 33),
                                   12,
                                   15,
                                   4,
                                   "OR",
                                   440};
    static const LiteralPage movlw{"MOVLW",
                                   "MOVLW   k",
                                   "00xx",
                                   {"The eight bit literal k is loaded into W",
                                    "register. The don't cares will assemble as 0's", nullptr, nullptr},
                                   std::nullopt,
                                   example("MOVLW     5Ah", "W = ?", "W = 5Ah"),
                                   Rgb(5, 66, 33),
                                   12};
    static const LiteralPage sublw{
        "SUBLW",
        "SUBLW   k",
        "110x",
        {"The W register is subtracted (2's complement", "method) from the eight bit literal k and the",
         "result is placed back in the W register.", nullptr},
        false,
        {{145, "Example"},
         {165, "SUBLW     06h"},
         {180, "Before Instruction"},
         {195, "W = 04h"},
         {210, "C = ?"},
         {230, "After Instruction"},
         {245, "W = 02h"},
         {260, "C = 1; result positive"},
         {275, "or Zero."},
         {290, "C = 0; result negative"}},
        Rgb(166, 66, 66),
        10,
        9,
        15,
        "SUB"};
    static const LiteralPage xorlw{"XORLW",
                                   "XORLW   k",
                                   "1010",
                                   placedInW("XOR'ed to the eight bit literal k and the"),
                                   true,
                                   example("XORLW     AFh", "W = B5h", "W = 1Ah"),
                                   Rgb(125, 26, 133),
                                   10,
                                   3,
                                   15,
                                   "XOR"};
    switch (page) {
        case ADDLW:
            return &addlw;
        case ANDLW:
            return &andlw;
        case IORLW:
            return &iorlw;
        case MOVLW:
            return &movlw;
        case SUBLW:
            return &sublw;
        case XORLW:
            return &xorlw;
        default:
            return nullptr;
    }
}

void drawLiteralPage(const LiteralPage& d, const LiteralRegisters& m, int page) {
    drawSyntaxLine(QString::fromUtf8(d.syntax), 12);
    drawEncoding({"11", d.opcode, "kkkk", "kkkk"});
    LiteralBox(200, 140, 160, 50, 15, byteText(m.LiteralK));
    WValueBox(420, 140, m.WRegister, 140);
    drawDescription(d.description);
    if (d.zeroOnly)
        StatusBitsBox(400, 40, *d.zeroOnly ? StatusShown::Zero : StatusShown::CarryDigitCarryZero, m.StatusC,
                      m.StatusDC, m.StatusZ);
    drawExample(d.example);
    drawOperationBox({230, 210}, {232, 212}, d.fill, d.k, d.k);
    const QString k = diagramLiteral(m.LiteralK);
    if (!d.operation) {
        kit::line(0, 330, 263, 100, 0, d.k);
        kit::arrowRight(420, 263, d.k, 7);
        NamedBox(290, 245, 2, 11, QStringLiteral("Literal k"), k);
        WBox(420, 245, m);
        kit::text(370, 248, QStringLiteral("result."), d.k, 8);
        return;
    }
    kit::line(0, 270, 240, 100, 0, d.k);
    kit::line(0, 427, 270, 100, 0, d.k);
    kit::arrowRight(350, 240, d.k, 7);
    kit::arrowLeft(427, 270, d.k, 7);
    NamedBox(250, 230, 2, 11, QStringLiteral("Literal k"), k);
    kit::draw([&] {
        // After an EXECUTE the unit keeps the W the instruction worked on; the result is in the W box.
        drawing::RegisterBitBox(350, 220, d.unitFill, d.unitText, byteBits(m.LiteralK), QString::fromUtf8(d.operation),
                                byteBits(m.OperandsOf == page ? m.OperandW : m.WRegister));
    });
    WBox(465, 245, m);
    kit::commands(390, 290, QStringLiteral("c") + QString::number(d.k) + QStringLiteral(" d20 r110 u25"));
    kit::arrowUp(500, 282, d.k, 7);
    kit::text(d.resultLabelX, 295, QStringLiteral("result."), d.k, 8);
}

void drawRetlwPage(const LiteralRegisters& m) {
    drawSyntaxLine(QStringLiteral("RETLW  k"), 12);
    drawEncoding({"11", "01xx", "kkkk", "kkkk"});
    LiteralBox(270, 100, 140, 40, 2, byteText(m.LiteralK));
    WValueBox(420, 100, m.WRegister, 140);
    static constexpr std::array<const char*, 4> description = {
        "The W register is loaded with the eight", "bit literal k. The program counter is loaded",
        "from the top of the stack (the return addr.)", "This is a two cycle instruction."};
    drawDescription(description);
    static const ExampleLine example[] = {
        {135, "Example"},
        {155, "CALL TABLE  ;W contains table", 60},
        {170, ";offset value", 140},
        {185, ";W now has table value", 140},
        {205, "TABLE  ADDWF  PC   ;W = offset"},
        {220, "RETLW  k1                 ;table 0 : e.g. k1 = 5"},
        {235, "RETLW  k2                 ;table 1 : e.g. k2 = 7"},
        {250, "RETLW  k3                 ;table 2 : e.g. k3 = 3"},
        {265, "RETLW  kn                 ;table n :      kn = ?   End of table"},
        // Offset 1 reaches the second RETLW of the table, k2 = 7.
        {285, "Before instruction"},
        {285, "W = 01h", 120},
        {300, "After instruction"},
        {300, "W = 07h", 120},
    };
    drawExample(example);
    ProgramCounterBox(380, 40);
    drawOperationBox({330, 180}, {332, 182}, Rgb(25, 26, 55), 11, 15, {253, 135});
    kit::commands(380, 230, QStringLiteral("c15 r100 d50 l100 d30 r128 u30"));
    WBox(350, 210, m);
    kit::draw([&] {
        drawing::RegisterBitBox(350, 260, 5, 14, QStringLiteral("PC"),
                                vb::Right(QStringLiteral("0000") + vb::Trim(m.LiteralAddress), 4) + u'h', QString());
    });
    // After an EXECUTE the unit keeps the offset and the table address it added; the new address is in the PC box.
    const bool executed = m.OperandsOf == RETLW;
    // The offset is added to the counter as ADDWF PCL finds it: already one past the table's first word.
    const int pc = (executed ? m.OperandPC : processor::ProgramCounter + 1) & 0x1FFF;
    kit::draw([&] {
        drawing::RegisterBox(450, 220, 14, 5, byteBits(executed ? m.OperandW : m.WRegister), QStringLiteral("ADD"),
                             values::BinaryText(QString::number(pc), 13));
    });
    kit::arrowRight(450, 230, 15, 7);
    kit::arrowRight(450, 280, 15, 7);
    kit::arrowUp(380, 295, 15, 7);
}

// ---- The control pages ----

std::vector<ExampleLine> returnExample(const char* mnemonic, const char* after, const char* also) {
    std::vector<ExampleLine> lines{{190, "Example"}, {210, mnemonic}, {225, after}, {240, "PC = TOS"}};
    if (also) lines.push_back({255, also});
    return lines;
}

// CALL, RETFIE and RETURN: the program counter, the operation box, the stack and its pointer.
void stackDiagram(int fill, int outline, int title) {
    ProgramCounterBox(380, 40);
    drawOperationBox({230, 170}, {232, 172}, fill, outline, title, {340, 145});
    StackPanel();
    StackPointerBox();
}

void drawCallPage(const LiteralRegisters& m) {
    drawSyntaxLine(QStringLiteral("CALL   k"), 12);
    drawEncoding({"10", "0kkk", "kkkk", "kkkk"});
    static constexpr std::array<const char*, 6> description = {
        "Subroutine call. First, return address", "(PC+1) is pushed onto the stack. The",
        "eleven bit immediate address is loaded", "into PC bits <10:0>. The upper bits of",
        "the PC are loaded from PCLATH.",         "CALL is a two cycle instruction."};
    drawDescription(description);
    LiteralBox(240, 100, 160, 50, 15, literalAddressText(m));
    static const ExampleLine example[] = {{190, "Example"},
                                          {210, "HERE     CALL     THERE"},
                                          {225, "Before Instruction"},
                                          {240, "PC = addr HERE"},
                                          {270, "After Instruction"},
                                          {285, "PC = Addr THERE"},
                                          {300, "TOS = Addr HERE + 1"}};
    drawExample(example);
    stackDiagram(Rgb(125, 26, 233), 10, 10);
}

void drawReturnPage(const LiteralRegisters& m, bool fromInterrupt) {
    if (fromInterrupt) {
        drawSyntaxLine(QStringLiteral("RETFIE"), 12);
        drawEncoding({"00", "0000", "0000", "1001"});
        static constexpr std::array<const char*, 4> description = {
            "The Stack is popped and Top of Stack (TOS)", "is loaded into the PC. Interrupts are enabled",
            "by setting the Global Interrupt Enable bit.", "This is a two cycle instruction."};
        drawDescription(description);
        kit::box(322, 102, 160, 60, 0, true);
        // Wide enough for the bit's full name.
        kit::box(320, 100, 172, 60, 4, true);
        kit::box(320, 100, 172, 60, 12, false);
        kit::text(330, 105, QStringLiteral("INTCON Register."), 12, 8, false, drawing::Underlined);
        kit::text(370, 122, QStringLiteral("GIE = ") + m.GlobalInterrupt, 12, 10, true);
        kit::text(332, 142, QStringLiteral("(Global Interrupt Enable.)"), 12, 8);
        drawExample(returnExample("RETFIE", "After Interrupt", "GIE = 1"));
        stackDiagram(Rgb(125, 126, 33), 11, 15);
        return;
    }
    drawSyntaxLine(QStringLiteral("RETURN"), 12);
    drawEncoding({"00", "0000", "0000", "1000"});
    static constexpr std::array<const char*, 3> description = {
        "The Stack is popped and Top of Stack (TOS)", "is loaded into the PC.", "This is a two cycle instruction."};
    drawDescription(description);
    drawExample(returnExample("RETURN", "After Instruction", nullptr));
    stackDiagram(Rgb(125, 126, 133), 4, 15);
}

void drawGotoPage(const LiteralRegisters& m) {
    drawSyntaxLine(QStringLiteral("GOTO k"), 12);
    drawEncoding({"10", "1kkk", "kkkk", "kkkk"});
    static constexpr std::array<const char*, 4> description = {
        "GOTO is an unconditional branch. The eleven", "bit immediate value is loaded into PC bits<10:0>.",
        "The upper bits of PC are loaded from PCLATH<4:3>.", "GOTO is a two cycle instruction."};
    drawDescription(description);
    LiteralBox(320, 50, 160, 50, 15, literalAddressText(m));
    static const ExampleLine example[] = {
        {190, "Example"},        {210, "GOTO     THERE"},    {225, "Before Instruction"},
        {240, "PC = Addr HERE"}, {270, "After Instruction"}, {285, "PC = Addr THERE"}};
    drawExample(example);
    ProgramCounterBox(250, 150);
    ProgramMemoryPanel();
}

void drawWatchdogPage(const LiteralRegisters& m, bool sleep) {
    drawSyntaxLine(sleep ? QStringLiteral("SLEEP") : QStringLiteral("CLRWDT"), 12);
    if (sleep) {
        drawEncoding({"00", "0000", "0110", "0011"});
        kit::text(-20, 60, QStringLiteral("Description."), 0, 8, false, drawing::Underlined);
        pieces(-20, 75, {{"The power down status bit"}, {"(PD)", true}, {"is cleared."}}, 0);
        pieces(-20, 90, {{"Time-out status bit"}, {"(TO)", true}, {"is set. Watchdog"}}, 0);
        kit::text(-20, 105, QStringLiteral("Timer and its prescaler are cleared."), 0, 8);
        kit::text(-20, 120, QStringLiteral("The processor is put into SLEEP mode with"), 0, 8);
        kit::text(-20, 135, QStringLiteral("the oscillator stopped."), 0, 8);
        PowerStatusBox(m, false, 10);
        static const ExampleLine example[] = {{190, "Example"}, {220, "SLEEP"}};
        drawExample(example);
    } else {
        drawEncoding({"00", "0000", "0110", "0100"});
        static constexpr std::array<const char*, 2> description = {"The CLRWDT instruction resets the watchdog",
                                                                   "timer. It also resets the prescaler of the WDT."};
        drawDescription(description);
        pieces(-20, 105, {{"Status bits"}, {"TO", true}, {"and"}, {"PD", true}, {"are set."}}, 0);
        PowerStatusBox(m, true, 5);
        static const ExampleLine example[] = {{140, "Example"},
                                              {160, "CLRWDT"},
                                              {175, "Before Instruction"},
                                              {190, "WDT = ?"},
                                              {220, "After Instruction"},
                                              {235, "WDT counter = 00h"},
                                              {250, "WDT prescaler = 0"},
                                              {275, "TO = 1"},
                                              {300, "PD = 1"}};
        drawExample(example);
        kit::line(0, -10, 275, 18, 0, 4);
        kit::line(0, -10, 300, 18, 0, 4);
    }
    drawOperationBox({230, 210}, {232, 212}, Rgb(25, 26, 33), 12, 15);
    WatchdogDiagram(m);
}

}  // namespace

void PICLiteralInstructions::drawInstructionPage(int page) {
    const LiteralRegisters& m = Registers;
    captionPage();
    if (const LiteralPage* d = literalPage(page)) {
        drawLiteralPage(*d, m, page);
        return;
    }
    switch (page) {
        case CALL:
            drawCallPage(m);
            break;
        case CLRWDT:
            drawWatchdogPage(m, false);
            break;
        case GOTO:
            drawGotoPage(m);
            break;
        case RETFIE:
            drawReturnPage(m, true);
            break;
        case RETLW:
            drawRetlwPage(m);
            break;
        case RETURN:
            drawReturnPage(m, false);
            break;
        case SLEEP:
            drawWatchdogPage(m, true);
            break;
        default:
            break;
    }
}

}  // namespace topics::pic
