// The drawings of the PIC16F84 hardware window: block diagram, program memory and stack, data memory and
// addressing, the STATUS, OPTION and INTCON registers, the program counter, the configuration fuses, the other
// features and the pin diagram.
#include "topics/pic/PIC16F84Hardware.h"

#include "drawing/DiagramPieces.h"
#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "processor/PicStack.h"
#include "processor/Processor.h"
#include "topics/kit/Statements.h"
#include "topics/pic/PicCoreBuses.h"
#include "values/Constants.h"
#include "values/Conversions.h"
#include "values/Formatting.h"

namespace topics::pic {

using namespace kit;
using drawing::Rgb;

namespace {

// PrintTextOverbar in plain style (the tables' digits) or with its bar.
void overbarText(int x, int y, const QString& s, int colour, int size = 8, int style = drawing::PlainText) {
    draw([&] {
        int bold = 0;
        drawing::PrintTextOverbar(x, y, s, colour, size, bold, style);
    });
}

// A digit of a register cell: size 10, bold.
void digit(int x, int y, const QString& s, int colour) {
    text(x, y, s, colour, 10, true);
}

void toolTip(picture::PictureBox* picture, const char* tip) {
    if (picture) picture->setToolTipText(QString::fromUtf8(tip));
}

// ---- Block diagram ----

struct Box {
    int x, y, fill, textColour;
    const char* lines[3];
};

QString withTimes(const char* line) {
    return QString::fromUtf8(line).replace(u'*', vb::Chr(215));
}

// "*" stands for the multiplication sign.
const Box blockBoxes[] = {
    {410, 44, 6, 14, {"EEDATA", "", ""}},
    {488, 35, 2, 11, {"EEPROM", "Data Memory", "64 * 8"}},
    {505, 120, 7, 4, {"EEADR", "", ""}},
    {15, 5, 1, 11, {"Flash", "Program Memory", "1K * 14"}},
    {40, 120, 9, 15, {"Instruction reg.", "", ""}},
    {40, 160, 4, 12, {"Instruction", "Decode &", "Control"}},
    {40, 240, 3, 1, {"Timing", "Generation", ""}},
    {173, 160, 8, 7, {"Power-up", "Timer", ""}},
    {150, 195, 9, 11, {"Oscillator", "Start-up Timer", ""}},
    {172, 230, 10, 4, {"Power-on", "Reset", ""}},
    {169, 265, 11, 0, {"Watchdog", "Timer", ""}},
    {146, 5, 11, 4, {"Program Counter", "", ""}},
    {153, 65, 5, 13, {"8 Level Stack", "(13 bit)", ""}},
    {278, 25, 12, 14, {"RAM", "File Registers", "68 * 8"}},
    {290, 135, 2, 10, {"FSR reg.", "", ""}},
    {290, 165, 5, 15, {"Status reg.", "", ""}},
    {303, 280, 14, 5, {"W reg.  ", "", ""}},
};

void registerBoxes(std::span<const Box> boxes) {
    for (const Box& b : boxes)
        draw([&] {
            drawing::RegisterBox(b.x, b.y, b.fill, b.textColour, withTimes(b.lines[0]), withTimes(b.lines[1]),
                                 withTimes(b.lines[2]));
        });
}

using Bus = drawing::BusBar;

const Bus blockBuses[] = {
    {true, 256, 10, 133, "Data", 1},
    {false, 384, 14, 250, "Data", 0},
    {false, 320, 14, 10, "Data", 2},
    {true, 389, 55, 20, "Data", 2},
    {true, 389, 130, 114, "Data", 2},
    {true, 356, 145, 27, "Data", 1},
    {true, 362, 175, 21, "Data", 1},
    {true, 363, 195, 20, "Data", 0},
    {false, 358, 195, 15, "Data", 2},
    {true, 389, 200, 40, "Data", 2},
    {true, 330, 265, 99, "Data", 2},
};
// Drawn after the processor core's buses.
const Bus blockPinBuses[] = {
    {false, 530, 106, 13, "Short path", 1},
    {true, 470, 250, 23, "RA input", 3},
    {true, 470, 270, 23, "RB input", 3},
};

struct Swatch {
    int x, y, red, green, blue;
    const char* label1;
    int x1, y1;
    const char* label2;
    int x2, y2;
    int style;
};

const Swatch pinLegend[] = {
    {5, 250, 60, 124, 232, "OSC1/CLKIN", -50, 270, "OSC2/CLKOUT", -50, 280, drawing::PlainText},
    {115, 280, 60, 168, 154, "MCLR", 78, 282, nullptr, 0, 0, drawing::Overbar},
    {115, 300, 151, 77, 114, "VDD,VSS", 58, 302, nullptr, 0, 0, drawing::PlainText},
    {494, 185, 10, 207, 218, "RA4/T0CKI", 513, 187, nullptr, 0, 0, drawing::PlainText},
    {494, 245, 216, 108, 12, "RA3:RA0", 513, 247, nullptr, 0, 0, drawing::PlainText},
    {494, 265, 55, 172, 85, "RB7:RB1", 513, 267, nullptr, 0, 0, drawing::PlainText},
    {494, 290, 227, 237, 35, "RB0/INT", 513, 292, nullptr, 0, 0, drawing::PlainText},
};

// ---- Register pages ----

struct BitName {
    const char* name;
    int x;
    bool bar;
};

// A piece of an explanation line: its text, a bar over it, and the gap after the previous piece.
struct Piece {
    const char* text;
    bool bar = false;
    int gap = 0;
};

struct RegisterMember {
    const char* address;
    int table, reg, lineColour, digitColour, nameColour, textColour;
    BitName names[8];
    std::vector<std::vector<Piece>> lines;
};

const RegisterMember registerMembers[] = {
    {"File Register Map Address 03h & 83h",
     3,
     5,
     14,
     13,
     4,
     0,
     {{"IRP", 105, false},
      {"RP1", 155, false},
      {"RP0", 205, false},
      {"TO", 260, true},
      {"PD", 305, true},
      {"Z", 360, false},
      {"DC", 410, false},
      {"C", 465, false}},
     // Short enough to stop before the conversion table beside them.
     {{{"IRP: Register Bank Select bit (indirect addressing)."}},
      {{"RP1:RP0: Register Bank Select bits (direct addressing)."}},
      {{"TO", true}, {": Time-out bit."}},
      {{"PD", true}, {": Power-down bit."}},
      {{"Z: Zero bit."}},
      {{"DC: Digit carry /"}, {"borrow ", true, 5}, {"bit.", false, 5}},
      {{"C: Carry /"}, {"borrow ", true, 5}, {"bit.", false, 5}}}},
    {"File Register Map Address 81h",
     1,
     12,
     14,
     14,
     4,
     0,
     {{"RBPU", 98, true},
      {"INTEDG", 143, false},
      {"T0CS", 202, false},
      {"T0SE", 249, false},
      {"PSA", 305, false},
      {"PS2", 355, false},
      {"PS1", 405, false},
      {"PS0", 455, false}},
     {{{"RBPU", true}, {": PORTB Pull-up Enable bit."}},
      {{"INTEDG: Interrupt Edge Select bit."}},
      {{"T0CS: TMR0 Clock Source Select bit."}},
      {{"T0SE: TMR0 Source Edge Select bit."}},
      {{"PSA: Prescaler Assignment bit."}},
      {{"PS2:PS0: Prescaler Rate Select bits."}}}},
    {"File Register Map Address 0Bh and 8Bh",
     6,
     11,
     4,
     4,
     5,
     5,
     {{"GIE", 105, false},
      {"EEIE", 153, false},
      {"T0IE", 202, false},
      {"INTE", 252, false},
      {"RBIE", 302, false},
      {"T0IF", 352, false},
      {"INTF", 402, false},
      {"RBIF", 451, false}},
     {{{"GIE: Global Interrupt Enable bit."}},
      {{"EEIE: EE Write Complete Interrupt Enable bit."}},
      {{"T0IE: TMR0 Overflow Interrupt Enable bit."}},
      {{"INTE: RB0/INT Interrupt Enable bit."}},
      {{"RBIE: RB Port Change Interrupt Enable bit."}},
      {{"T0IF: TMR0 Overflow Interrupt Flag bit."}},
      {{"INTF: RB0/INT Interrupt Flag bit."}},
      {{"RBIF: RB Port Change Interrupt Flag bit."}}}},
};

// ---- Other features ----

const Box featureBoxes[] = {
    {110, 30, 1, 14, {"Reset", "", ""}},
    {50, 80, 2, 10, {"Power-on", "Reset", "(POR)"}},
    {100, 180, 3, 4, {"Power-up Timer", "(PWRT)", ""}},
    {270, 55, 4, 15, {"Oscillator", "Start-up Timer", "(OST)"}},
    // Its last line is printed by timeOutStatusLine (a line of one space keeps the box three lines high).
    {410, 110, 5, 13, {"Time-out Sequence and ", "Power Down", " "}},
    {10, 265, 6, 10, {"Reset on Brown-Out", "", ""}},
    {500, 30, 7, 3, {"Interrupts", "", ""}},
    {225, 136, 8, 4, {"Power-down mode", "(SLEEP)", ""}},
    {290, 210, 9, 15, {"Wake-up from", "SLEEP", ""}},
    {-36, 12, 12, 0, {"Wake-up from", "Interrupt", ""}},
    {450, 230, 11, 9, {"In Circuit", "Serial Programming", ""}},
    {291, 10, 13, 5, {"Program Verification/", "Code Protection", ""}},
    {-20, 180, 14, 5, {"INT Interrupt", "", ""}},
    {135, 90, 10, 2, {"TMR0 Interrupt", "", ""}},
    {180, 280, 11, 12, {"PORT RB Interrupt", "", ""}},
    {520, 190, 1, 12, {"ID Locations", "", ""}},
    {430, 65, 3, 14, {"PIC16C84 and PIC16F84", "differences.", ""}},
    {90, 230, 8, 14, {"Flash memory applications", "", ""}},
};

// The time-out box's last line names the STATUS bits TO and PD, both active low, so it is printed in pieces with
// their bars as the STATUS page prints them, centred where RegisterBox centres a third line (5 units left of the
// box's middle, 44 below its top).
void timeOutStatusLine(const Box& b) {
    static const std::pair<const char*, bool> pieces[] = {
        {"Status bits (", false}, {"TO", true}, {"/", false}, {"PD", true}, {")", false}};
    int boxWidth = 0, lineWidth = 0;
    draw([&] {
        boxWidth = drawing::RegisterBox(b.x, b.y, b.fill, b.textColour, QString::fromUtf8(b.lines[0]),
                                        QString::fromUtf8(b.lines[1]), QString::fromUtf8(b.lines[2]));
    });
    for (const auto& piece : pieces)
        draw([&] { lineWidth += drawing::SubSupTextWidth(QString::fromUtf8(piece.first), 8, false); });
    int x = drawing::Int16(double(boxWidth - lineWidth) / 2 + double(b.x) - 5);
    for (const auto& [piece, bar] : pieces)
        x += text(x, b.y + 44, QString::fromUtf8(piece), b.textColour, 8, false,
                  bar ? drawing::Overbar : drawing::PlainText);
}

// ---- Pin diagram ----

struct PinName {
    const char* name;
    int x;
};
const PinName leftPins[9] = {{"RA2", 150},     {"RA3", 150}, {"RA4/T0CKI", 110}, {"MCLR", 140}, {"Vss", 150},
                             {"RB0/INT", 125}, {"RB1", 150}, {"RB2", 150},       {"RB3", 150}};
const char* const rightPins[9] = {"RA1", "RA0", "OSC1/CLKIN", "OSC2/CLKOUT", "VDD", "RB7", "RB6", "RB5", "RB4"};

// The page is drawn 20 units higher, and its feature rows 13 apart, so that the last feature rows stay inside the
// picture.
constexpr int kPinPageRaise = 20;
constexpr int kFeatureRowStep = 13;
// The right-hand list starts under the right-hand pin names so that its longest line ends inside the picture.
constexpr int kRightFeatureX = 400;

const char* const leftFeatures[] = {
    "13   I/O pins with individual direction control.",
    "High current sink/source for direct LED drive.",
    "-  25mA sink max per pin.",
    "-  20mA source max per pin.",
    "TMR0: 8-bit timer/counter with 8-bit",
    "programmable prescaler.",
    "Low power, high-speed CMOS Flash/EEPROM technology.",
    "Fully static design.",
};
const char* const rightFeatures[] = {
    "Wide operating voltage range.",
    "-  Commercial: 2V to 6V.",
    "-  Industrial: 2V to 6V.",
    "Low Power consumption.",
    "-  < 2mA typical @ 5V, 4MHz.",
    "-  15\u00b5A typical @ 2V,32kHz.",
    "-  <1\u00b5A typical standby current @ 2V.",
    "DC - 400ns instruction cycle.",
    "Operating speed: DC - 10MHz.",
};

}  // namespace

// ---- Page 0: block diagram ----

void PIC16F84Hardware::DrawBlockDiagramPage() {
    captionPage();
    toolTip(Picture1, "Click box for details.");
    box(0, 403, 25, 200, 140, Rgb(166, 134, 23), drawing::kFilledBox);
    registerBoxes(std::span(blockBoxes).subspan(0, 3));
    text(420, 90, QStringLiteral("EEPROM"), 15);
    text(420, 110, QStringLiteral("Data"), 15);
    text(420, 140, QStringLiteral("Memory"), 15);
    // The bus drawing stops at its first failing piece; the page goes on.
    draw([&] { DrawBlockDiagramBuses(); });
    registerBoxes(std::span(blockBoxes).subspan(3, 4));
    box(0, 148, 150, 115, 160, Rgb(29, 95, 160), drawing::kFilledBox);
    registerBoxes(std::span(blockBoxes).subspan(7, 9));
    // The address multiplexer, the ALU's input multiplexer and the ALU: trapezoids of slanted lines.
    for (int x = 300; x <= 340; ++x) lineTo(12, x, 105, x - 15, 120, 9);
    for (int x = 305; x <= 345; ++x) lineTo(12, x, 105, x + 15, 120, 9);
    text(297, 107, QStringLiteral("Addr Mux"), 14);
    for (int x = 295; x <= 355; ++x) lineTo(12, x, 210, x + 15, 225, 10);
    for (int x = 350; x <= 380; ++x) lineTo(12, x, 210, x - 15, 225, 10);
    text(322, 212, QStringLiteral("MUX"), 1);
    for (int x = 280; x <= 310; ++x) lineTo(12, x, 240, x + 15, 260, 6);
    for (int x = 340; x <= 370; ++x) lineTo(12, x, 240, x - 15, 260, 6);
    box(0, 310, 245, 30, 14, 6, drawing::kFilledBox);
    text(315, 246, QStringLiteral("ALU"), 14);
    registerBoxes(std::span(blockBoxes).subspan(16, 1));
    // TMR0 and the I/O ports.
    box(0, 420, 170, 35, 60, Rgb(100, 164, 234), QStringLiteral("BFS"));
    box(0, 430, 178, 15, 45, 14, drawing::kFilledBox);
    text(460, 170, QStringLiteral("TMR0"), 0);
    box(0, 420, 240, 50, 70, Rgb(204, 74, 136), QStringLiteral("BFS"));
    box(0, 430, 248, 30, 55, 11, drawing::kFilledBox);
    line(0, 445, 248, 0, 56, Rgb(204, 74, 136));
    text(475, 230, QStringLiteral("I/O Ports"), 0);
    for (const Swatch& s : pinLegend) {
        draw([&] { drawing::ColourSwatch(s.x, s.y, s.red, s.green, s.blue); });
        text(s.x1, s.y1, QString::fromUtf8(s.label1), 0, 8, false, s.style);
        if (s.label2) text(s.x2, s.y2, QString::fromUtf8(s.label2), 0);
    }
    line(0, 130, 288, 20, 0, 0);
    arrowRight(148, 288, 0, 7);
    line(0, 130, 308, 20, 0, 0);
    arrowRight(148, 308, 0, 7);
    line(0, 448, 298, 45, 0, 0);
    arrowLeft(448, 298, 0, 7);
    arrowRight(493, 298, 0, 7);
    commands(456, 192, QStringLiteral("c0 r3 nr37 d56 "));
    draw([] { drawing::BusWidthMark(300, 17, QStringLiteral("Data Bus 8")); });
    // An instruction carries a 7-bit file address and FSR an 8-bit one; the bank bits of STATUS make them 9.
    draw([] { drawing::BusWidthMark(160, 135, QStringLiteral("Direct Addr 7")); });
    draw([] { drawing::BusWidthMark(130, 153, QStringLiteral("8")); });
    line(0, 127, 21, 11, -10, 0);
    // The address bus mark stands on the navy program memory: written white to be read there.
    text(128, 22, QStringLiteral("13"), 15);
    line(0, 318, 104, 11, -10, 0);
    text(210, 42, QStringLiteral("RAM Addr 9"), 0);
    line(0, 255, 55, 60, 42, 0);
    text(190, 103, QStringLiteral("Indirect Addr 8"), 0);
    line(0, 332, 133, 11, -10, 0);
    line(0, 276, 113, 60, 12, 0);
    draw([] { drawing::BusWidthMark(67, 95, QStringLiteral("Program")); });
    text(80, 88, QStringLiteral("Bus 14"), 0);
}

void PIC16F84Hardware::DrawBlockDiagramBuses() {
    drawing::DrawBusBars(blockBuses);
    drawing::DrawBusBars(kCoreBuses);
    drawing::DrawBusBars(blockPinBuses);
}

// ---- Page 1: program memory and stack ----

void PIC16F84Hardware::DrawProgramMemoryPage() {
    captionPage();
    draw([&] { DrawStackTable(); });
    draw([&] { DrawProgramMemoryMap(); });
    draw([] { drawing::VerticalBus(428, 89, 50, QStringLiteral("Program Bus"), 3); });
    draw([] { drawing::HorizontalBus(192, 110, 237, QStringLiteral("Program Bus"), 1); });
    draw([] { drawing::BusWidthMark(275, 115, QStringLiteral("13")); });
    draw([&] { PICstackpointer(); });
    text(220, 265, QStringLiteral("Wraparound"), 4, 8, false, drawing::Underlined);
    text(220, 280, QStringLiteral("20h = 420h = 820h = C20h = 1020h = 1420h"), 4);
    text(220, 295, QStringLiteral("all access the same instruction."), 4);
    text(-25, 2, QStringLiteral("Example."), 1, 8, false, drawing::Underlined);
    static const std::pair<const char*, int> example[] = {
        {"PC = 000Ah", 4}, {"Call k", 4},        {"TOS = 1", 6},        {"Stack = 000Bh", 6}, {"PC = 0123h", 4},
        {"Call k", 4},     {"TOS = 2", 6},       {"Stack  = 0124h", 6}, {"PC = 0045h", 4},    {"CALL k", 4},
        {"TOS = 3", 6},    {"Stack = 0046h", 6}, {"PC = 0005h", 4},     {"RETURN", 4},        {"PC = 0046h", 4},
        {"TOS = 2", 6},    {"RETURN", 4},        {"PC = 0124h", 4},     {"TOS = 1", 6},       {"RETURN ...", 4},
    };
    int y = 20;
    for (const auto& [line, colour] : example) {
        text(-25, y, QString::fromUtf8(line), colour);
        y += 15;
    }
}

void PIC16F84Hardware::DrawStackTable() {
    box(0, 375, 140, 110, 128, 3, QStringLiteral("BFS"));
    box(0, 375, 140, 110, 128, 4, drawing::kBox);
    line(0, 415, 180, 0, 88, 4);
    for (int y = 180; y <= 268; y += 11) line(0, 375, y, 110, 0, 4);
    text(380, 142, QStringLiteral("PIC16F84"), 15);
    text(413, 154, QStringLiteral("Stack."), 15);
    text(380, 166, QStringLiteral("Level."), 15);
    text(428, 166, QStringLiteral("Content."), 15);
    for (int i = 1; i <= processor::PicStackLevels; ++i) {
        const int y = 180 + 11 * (i - 1);
        text(390, y, values::NumberText(double(i)), 14);
        QString entry;
        draw([&] { entry = vb::Trim(processor::PicStackEntry(i)); });
        // Every level holds a 13-bit address: an empty one shows as four digits too.
        overbarText(425, y, vb::Right(QStringLiteral("0000") + entry, 4) + u'h',
                    i == processor::StackPointer ? 11 : 14);
    }
}

void PIC16F84Hardware::DrawProgramMemoryMap() {
    processor::MemoryAddress = programMemoryAddress(Registers.RegisterValue);
    box(0, 80, 10, 110, 283, 4, QStringLiteral("BFS"));
    box(0, 80, 10, 110, 283, 3, drawing::kBox);
    for (int y = 50; y <= 281; y += 11) line(0, 80, y, 108, 0, 3);
    text(88, 12, QStringLiteral("Program Memory"), 15);
    text(123, 22, QStringLiteral("Map."), 15);
    text(110, 36, QStringLiteral("Address."), 15);
    const int first = firstProgramRow(processor::MemoryAddress);
    for (int k = 0; k <= 21; ++k) {
        const int a = first + k;
        const bool current = a == processor::MemoryAddress;
        if (current) processor::ProgramCounter = a;
        overbarText(120, 50 + 11 * k, paddedHex(a, 4) + u'h', current ? 11 : 14);
    }
    const int pc = processor::ProgramCounter;
    box(0, 340, 30, 180, 55, 5, QStringLiteral("BFS"));
    text(350, 33, QStringLiteral("Program Counter."), 14);
    text(390, 44, paddedHex(pc, 4) + u'h', 15, 10, true);
    const QString decimal = values::NumberText(double(pc));
    text(350, 60, QStringLiteral("Decimal = ") + decimal, 15);
    text(350, 70, QStringLiteral("Binary = ") + values::BinaryText(decimal, 13), 15);
}

void PIC16F84Hardware::PICstackpointer() {
    box(0, 225, 180, 100, 50, 11, QStringLiteral("BFS"));
    box(0, 225, 180, 100, 50, 1, drawing::kBox);
    text(235, 185, QStringLiteral("TOS."), 1, 8, false, drawing::Underlined);
    text(275, 196, values::NumberText(double(processor::StackPointer)), 1, 10, true);
    text(235, 215, QStringLiteral("Top of stack"), 1);
    line(0, 325, 205, 50, 0, 0);
    arrowRight(375, 205, 1, 7);
}

// ---- Page 2: data memory ----

void PIC16F84Hardware::DrawDataMemoryPage() {
    captionPage();
    struct Cell {
        const char* bank0;
        int fill0, text0;
        const char* bank1;
        int fill1, text1;
    };
    static const Cell cells[] = {
        {"INDF", 1, 11, "INDF", 1, 11},     {"TMR0", 2, 10, "OPTION", 12, 10},  {"PCL", 4, 14, "PCL", 4, 14},
        {"STATUS", 5, 13, "STATUS", 5, 13}, {"FSR", 6, 14, "FSR", 6, 14},       {"PORTA", 7, 12, "TRISA", 7, 12},
        {"PORTB", 14, 2, "TRISB", 14, 2},   {"Not used", 3, 15, "Not used", 3, 15},   {"EEDATA", 8, 9, "EECON1", 8, 9},
        {"EEADR", 9, 15, "EECON2", 9, 15},  {"PCLATH", 10, 5, "PCLATH", 10, 5}, {"INTCON", 11, 4, "INTCON", 11, 4},
    };
    int y = 10;
    for (const Cell& c : cells) {
        DrawRegisterMapCell(30, y, c.fill0, c.text0, QString::fromUtf8(c.bank0));
        y += 15;
    }
    box(0, 30, 190, 120, 100, 13, drawing::kFilledBox);
    box(0, 30, 190, 120, 100, 0, drawing::kBox);
    text(80, 192, QStringLiteral("GPR"), 0);
    text(65, 293, QStringLiteral("Bank 0"), 0);
    for (int i = 0; i <= 12; ++i) text(5, 12 + 15 * i, u'0' + hexDigits(i) + u'h', 8);
    text(5, 278, QStringLiteral("4Fh"), 8);
    y = 10;
    for (const Cell& c : cells) {
        DrawRegisterMapCell(150, y, c.fill1, c.text1, QString::fromUtf8(c.bank1));
        y += 15;
    }
    box(0, 150, 190, 120, 100, 13, drawing::kFilledBox);
    box(0, 150, 190, 120, 100, 0, drawing::kBox);
    text(195, 192, QStringLiteral("GPR"), 0);
    text(180, 293, QStringLiteral("Bank 1"), 0);
    text(92, 305, QStringLiteral("REGISTER FILE MAP."), 0);
    for (int i = 128; i <= 140; ++i) text(275, 12 + 15 * (i - 128), hexDigits(i) + u'h', 8);
    text(275, 278, QStringLiteral("CFh"), 8);
    toolTip(Picture1, "Click over file register map for details.");
    box(0, 302, 30, 395, 30, 15, QStringLiteral("BFS"));
    box(0, 302, 30, 395, 30, 0, drawing::kBox);
    for (int n = 7; n >= 0; --n) text(313 + 50 * (7 - n), 40, QStringLiteral("Bit ") + values::NumberText(double(n)), 0);
    for (int k = 0; k <= 8; ++k) line(0, 302 + 50 * k, 30, 0, 30, 0);
}

void PIC16F84Hardware::DrawRegisterMapCell(int x, int y, int fillColour, int textColour, const QString& name) {
    box(0, x, y, 120, 15, fillColour, drawing::kFilledBox);
    box(0, x, y, 120, 15, 0, drawing::kBox);
    centredText(x + 60, y + 2, name, textColour);
}

// ---- Page 3: direct and indirect addressing ----

void PIC16F84Hardware::DrawBank0Table(int fillColour) {
    processor::MemoryAddress = values::HexValue(Registers.RegisterValue);
    drawBankTable(0, fillColour);
    copyBank0ToBank1(Registers);
}

// The bank-1 table shows the address DrawBank0Table chose, at its bank-1 address (80h on).
void PIC16F84Hardware::DrawBank1Table(int fillColour) {
    drawBankTable(1, fillColour);
    copyBank1ToBank0(Registers);
}

// One bank's address/content table around MemoryAddress; bank 1 stands 110 units to the right, with a shadow.
void PIC16F84Hardware::drawBankTable(int bank, int fillColour) {
    const int dx = 110 * bank;
    box(0, 175 + dx, 20, 110, 273, fillColour, bank ? QStringLiteral("BFS") : drawing::kFilledBox);
    box(0, 175 + dx, 20, 110, 273, 1, drawing::kBox);
    line(0, 230 + dx, 50, 0, 245, 1);
    text(213 + dx, 22, QStringLiteral("Bank ") + QString::number(bank), 1);
    text(180 + dx, 36, QStringLiteral("Address."), 1);
    text(235 + dx, 36, QStringLiteral("Content."), 1);
    for (int y = 50; y <= 281; y += 11) line(0, 175 + dx, y, 110, 0, 3);
    const int first = firstShownRow(processor::MemoryAddress);
    for (int k = 0; k <= 21; ++k) {
        const int a = first + k;
        const int colour = a == processor::MemoryAddress ? 12 : 9;
        const QString content = bank ? Registers.bank1Register(a) : Registers.fileRegister(a);
        // RP0 = 1 puts a direct address in bank 1: the same seven bits name 80h to FFh there.
        overbarText(190 + dx, 50 + 11 * k, paddedHex(a + 0x80 * bank, 2) + u'h', colour);
        overbarText(240 + dx, 50 + 11 * k, vb::Right(QStringLiteral("00") + vb::Trim(content), 2) + u'h', colour);
    }
}

void PIC16F84Hardware::DrawAddressingPage() {
    captionPage();
    commands(80, 125, QStringLiteral("c12 d20 r96"));
    arrowRight(176, 145, 12, 10);
    box(0, 176, 22, 220, 273, 0, drawing::kFilledBox);
    text(40, 205, QStringLiteral("RP1 RP0"), 4);
    box(0, 42, 222, 50, 25, 0, drawing::kFilledBox);
    for (int x : {40, 65}) {
        box(0, x, 220, 25, 25, 13, drawing::kFilledBox);
        box(0, x, 220, 25, 25, 4, drawing::kBox);
    }
    text(35, 250, QStringLiteral("bank select"), 0);
    text(20, 260, QStringLiteral("(bits 6,5 status reg.)"), 0);
    commands(65, 275, QStringLiteral("c4 d28 r125"));
    arrowRight(176, 303, 4, 10);
    const QString status = registerBits(Registers.StatusRegister);
    digit(48, 225, QStringLiteral("0"), 14);
    digit(73, 225, status.mid(2, 1), 14);
    box(0, 400, 55, 20, 25, 4, QStringLiteral("BFS"));
    box(0, 400, 55, 20, 25, 14, drawing::kBox);
    digit(406, 60, QStringLiteral("0"), 14);
    Registers.PageSwitch = rp0Bit(Registers.StatusRegister);
    const int bank0Fill = Registers.PageSwitch ? 7 : 14, bank1Fill = Registers.PageSwitch ? 14 : 7;
    draw([&] { DrawBank0Table(bank0Fill); });
    draw([&] { DrawBank1Table(bank1Fill); });
    box(0, 175, 298, 220, 15, 13, QStringLiteral("BFS"));
    text(225, 300, QStringLiteral("00"), bank0Fill);
    text(335, 300, QStringLiteral("01"), bank1Fill);
    // The opcode's seven address bits.
    box(0, 25, 55, 141, 25, 3, QStringLiteral("BFS"));
    box(0, 25, 55, 141, 25, 11, drawing::kBox);
    text(30, 15, QStringLiteral("Direct Addressing."), 0, 8, true, drawing::Underlined);
    for (int k = 0; k <= 6; ++k) text(28 + 20 * k, 40, QStringLiteral("b") + QString::number(6 - k), 0);
    const QString address = registerBits(Registers.RegisterValue, 7);
    for (int i = 1; i <= 7; ++i) {
        line(0, 25 + 20 * i, 55, 0, 25, 11);
        digit(10 + 20 * i, 60, address.mid(i - 1, 1), 11);
    }
    text(55, 85, QStringLiteral("from opcode"), 0);
    text(60, 100, QStringLiteral(" = ") + paddedHex(processor::MemoryAddress, 2) + u'h', 12, 10, true);
    // The indirect path through FSR.
    box(0, 425, 55, 161, 25, 9, QStringLiteral("BFS"));
    box(0, 425, 55, 161, 25, 14, drawing::kBox);
    text(440, 15, QStringLiteral("Indirect Addressing."), 0, 8, true, drawing::Underlined);
    text(400, 40, QStringLiteral("IRP"), 0);
    for (int k = 0; k <= 7; ++k) text(428 + 20 * k, 40, QStringLiteral("b") + QString::number(7 - k), 0);
    DrawIndirectField();
    text(409, 85, QStringLiteral("bank"), 0);
    text(406, 95, QStringLiteral("select"), 0);
    line(0, 403, 83, 0, 35, 0);
    text(450, 85, QStringLiteral("File select register (FSR)"), 0);
    commands(423, 110, QStringLiteral("c4 d8 c15 d12 c4 d173 l30"));
    arrowLeft(395, 303, 4, 9);
    text(403, 118, QStringLiteral("(bit7 status reg.)"), 0);
    if (status.mid(0, 1) == QStringLiteral("1") || status.mid(1, 1) == QStringLiteral("1")) {
        text(430, 285, QStringLiteral("Banks 2 and 3"), 0);
        text(430, 295, QStringLiteral("are not used."), 0);
    }
    text(440, 150, QStringLiteral("Example."), 1, 8, false, drawing::Underlined);
    static const char* const example[] = {"Status = 00h Bank 0.",
                                          "file 04 = 35h",
                                          "Click Load ('f' 04h) into INDF",
                                          "INDF ('f' 00h) now = 1Ah",
                                          "Click Increment FSR",
                                          "INDF ('f' 00h) now = 1Bh",
                                          "file 04 = 36h"};
    int y = 165;
    for (const char* line : example) {
        text(440, y, QString::fromUtf8(line), 4);
        y += 15;
    }
    if (Registers.indirect == IndirectStep::Incremented) {
        box(0, 430, 133, 150, 14, 15, drawing::kFilledBox);
        text(430, 133, QStringLiteral("Indirect addr  ") + paddedHex(Registers.FsrValue, 2) + u'h', 12, 10, true);
    }
}

// The FSR field is the register at 04h: it shows FSR's eight bits whatever was last done with it.
void PIC16F84Hardware::DrawIndirectField() {
    const QString bits = registerBits(Registers.fileRegister(0x04));
    for (int i = 1; i <= 8; ++i) {
        line(0, 425 + 20 * i, 55, 0, 25, 14);
        digit(411 + 20 * i, 60, bits.mid(i - 1, 1), 14);
    }
}

// ---- Pages 4 to 6: STATUS, OPTION and INTCON ----

void PIC16F84Hardware::DrawBitRegisterPage(int member) {
    const RegisterMember& m = registerMembers[member];
    captionPage();
    toolTip(Picture1, "Click register bit for details.");
    text(20, 280, QString::fromUtf8(m.address), 5, 8, true, drawing::Underlined);
    box(0, 472, 115, 95, 195, m.table, QStringLiteral("BFS"));
    text(480, 120, QStringLiteral("Hex."), 7);
    text(520, 120, QStringLiteral("Binary."), 7);
    for (int d = 0; d < 16; ++d) {
        const QString entry = Registers.NibbleTable[size_t(d)];
        text(490, 140 + 10 * d, entry.left(1), 7);
        overbarText(520, 140 + 10 * d, entry.right(4), 7);
    }
    box(0, 92, 30, 395, 30, m.reg, QStringLiteral("BFS"));
    box(0, 92, 30, 395, 30, m.lineColour, drawing::kBox);
    const QString bits = registerBits(Registers.RegisterValue);
    for (int k = 1; k <= 8; ++k) digit(112 + 50 * (k - 1), 35, bits.mid(k - 1, 1), m.digitColour);
    for (int n = 7; n >= 0; --n) text(103 + 50 * (7 - n), 15, QStringLiteral("Bit ") + values::NumberText(double(n)), 0);
    for (int k = 0; k <= 7; ++k) line(0, 92 + 50 * k, 30, 0, 30, m.lineColour);
    for (const BitName& b : m.names)
        text(b.x, 65, QString::fromUtf8(b.name), m.nameColour, 8, false, b.bar ? drawing::Overbar : drawing::PlainText);
    int y = 100;
    for (const std::vector<Piece>& pieces : m.lines) {
        int x = 100;
        for (const Piece& p : pieces) {
            x += p.gap;
            text(x, y, QString::fromUtf8(p.text), m.textColour, 8, false,
                 p.bar ? drawing::Overbar : drawing::PlainText);
            x = penX();
        }
        y += 20;
    }
}

// ---- Page 7: program counter ----

void PIC16F84Hardware::DrawProgramCounterPage() {
    captionPage();
    const bool branch = Registers.PageSwitch != 0;
    text(167, 5, QStringLiteral("Program Counter. (02h and 82h)"), 4, 8, true, drawing::Underlined);
    text(125, 10, QStringLiteral("PCH"), 12, 8, true);
    text(390, 10, QStringLiteral("PCL"), 9, 8, true);
    commands(45, 40, QStringLiteral("c12 e8 r80 e8 f8 r80 f8"));
    commands(245, 40, QStringLiteral("c9 e8 r140 e8 f8 r140 f8"));
    box(0, 40, 60, 200, 25, 4, QStringLiteral("BFS"));
    box(0, 40, 60, 200, 25, 14, drawing::kBox);
    box(0, 241, 60, 320, 25, 4, QStringLiteral("BFS"));
    box(0, 241, 60, 320, 25, 14, drawing::kBox);
    commands(100, 190, QStringLiteral("c8 f8 r43 f8 e8 r43 e8"));
    text(130, 210, QStringLiteral("Not used"), 8);
    for (int n = 12; n >= 0; --n)
        text(46 + 40 * (12 - n), 43, QStringLiteral("Bit ") + values::NumberText(double(n)), 0);
    for (int x = 241; x <= 561; x += 40) line(0, x, 60, 0, 25, 14);
    for (int x = 40; x <= 200; x += 40) line(0, x, 60, 0, 25, 14);
    box(0, 102, 162, 320, 25, 0, drawing::kFilledBox);

    const QString latch = registerBits(Registers.PclathValue);
    const auto drawLatch = [&] {
        box(0, 100, 160, 320, 25, 10, drawing::kFilledBox);
        box(0, 100, 160, 120, 25, 15, drawing::kFilledBox);
        if (branch) box(0, 300, 160, 120, 25, 15, drawing::kFilledBox);
        box(0, 100, 160, 320, 25, 5, drawing::kBox);
    };
    const auto drawLatchCells = [&] {
        for (int x = 100; x <= 420; x += 40) line(0, x, 160, 0, 25, 5);
        for (int n = 7; n >= 0; --n)
            text(105 + 40 * (7 - n), 145, QStringLiteral("Bit ") + values::NumberText(double(n)), n >= 5 ? 8 : 0);
    };
    const auto drawLatchDigits = [&] {
        for (int k = 0; k < 8; ++k) digit(117 + 40 * k, 165, latch.mid(k, 1), 5);
    };
    if (!branch) {
        const QString pcl = registerBits(Registers.RegisterValue);
        for (int k = 0; k < 8; ++k) digit(257 + 40 * k, 65, pcl.mid(k, 1), 14);
        drawLatch();
        drawLatchCells();
        text(300, 190, QStringLiteral("PCLATH register. (0Ah and 8Ah)"), 0);
        drawLatchDigits();
        for (int k = 0; k < 5; ++k) digit(55 + 40 * k, 65, latch.mid(3 + k, 1), 14);
        draw([] { drawing::VerticalBus(384, 85, 30, QStringLiteral("Data"), 1); });
        draw([] { drawing::HorizontalBus(384, 115, 133, QStringLiteral("Data"), 0); });
        draw([] { drawing::BusWidthMark(381, 110, QStringLiteral("8")); });
        text(450, 125, QStringLiteral("ALU result."), 0);
        draw([] { drawing::VerticalBus(167, 86, 35, QStringLiteral("Program Bus"), 1); });
        draw([] { drawing::HorizontalBus(167, 120, 135, QStringLiteral("Program Bus"), 0); });
        draw([] { drawing::VerticalBus(297, 125, 35, QStringLiteral("Program Bus"), 0); });
        draw([] { drawing::BusWidthMark(164, 113, QStringLiteral("5")); });
        text(120, 230, QStringLiteral("Instruction with PCL as destination."), 6, 10, true);
    } else {
        drawLatch();
        commands(300, 190, QStringLiteral("c8 f8 r43 f8 e8 r43 e8"));
        text(330, 210, QStringLiteral("Not used"), 8);
        const QString address = registerBits(Registers.RegisterValue, 11);
        for (int k = 0; k < 11; ++k) digit(136 + 40 * k, 65, address.mid(k, 1), 14);
        drawLatchCells();
        text(430, 160, QStringLiteral("PCLATH register."), 0);
        text(430, 173, QStringLiteral("(0Ah and 8Ah)"), 0);
        drawLatchDigits();
        digit(55, 65, latch.mid(3, 1), 14);
        digit(95, 65, latch.mid(4, 1), 14);
        draw([] { drawing::VerticalBus(284, 85, 30, QStringLiteral("Program addr"), 1); });
        draw([] { drawing::HorizontalBus(284, 115, 233, QStringLiteral("Program addr"), 0); });
        draw([] { drawing::BusWidthMark(281, 110, QStringLiteral("11")); });
        text(450, 125, QStringLiteral("Opcode <10:0>."), 0);
        draw([] { drawing::VerticalBus(76, 86, 35, QStringLiteral("Instruction"), 1); });
        draw([] { drawing::HorizontalBus(76, 120, 186, QStringLiteral("Instruction"), 0); });
        draw([] { drawing::VerticalBus(257, 125, 35, QStringLiteral("Instruction"), 0); });
        draw([] { drawing::BusWidthMark(74, 113, QStringLiteral("2")); });
        text(120, 230, QStringLiteral("Instruction GOTO, CALL."), 6, 10, true);
    }
    const ProgramCounterBits pc = programCounterBits(Registers.RegisterValue, Registers.PclathValue, branch);
    text(100, 250, QStringLiteral("Resulting Program Memory address = ") + hexDigits(pc.address) + u'h', 2, 10, true);
    if (pc.address >= ProgramMemorySize) {
        text(250, 273, QStringLiteral("This has resulted in an address which"), 0);
        text(250, 285, QStringLiteral("is outside the 1K Flash program memory."), 0);
        // Only ten address bits are decoded: the device reads the location the address wraps round to.
        text(250, 297,
             QStringLiteral("The device wraps it round to ") + paddedHex(pc.address % ProgramMemorySize, 3) +
                 QStringLiteral("h."),
             0);
    }
}

// ---- Page 16: configuration fuses ----

void PIC16F84Hardware::DrawConfigurationFusesPage() {
    captionPage();
    toolTip(Picture1, "Click individual bit for details.");
    text(20, 70, QStringLiteral("Configuration Fuse Address 2007h"), 5, 8, true, drawing::Underlined);
    box(0, -20, 30, 630, 30, 3, QStringLiteral("BFS"));
    box(0, -20, 30, 450, 30, 15, drawing::kFilledBox);
    box(0, -20, 30, 630, 30, 11, drawing::kBox);
    for (int k = 0; k < 10; ++k) digit(-10 + 45 * k, 35, QStringLiteral("CP"), 11);
    // The four low bits of the word are a fixed example, 0111.
    const QString low = values::BinaryText(QStringLiteral("23"), 4);
    for (int k = 0; k < 4; ++k) digit(451 + 45 * k, 35, low.mid(k, 1), 11);
    for (int n = 13; n >= 0; --n)
        text(-15 + 45 * (13 - n), 15, QStringLiteral("Bit ") + values::NumberText(double(n)), 0);
    for (int x = -20; x <= 610; x += 45) line(0, x, 30, 0, 30, 11);
    text(431, 65, QStringLiteral("PWRTE"), 4, 8, false, drawing::Overbar);
    text(480, 65, QStringLiteral("WDTE"), 4);
    text(525, 65, QStringLiteral("FOSC1"), 4);
    text(570, 65, QStringLiteral("FOSC0"), 4);
    text(100, 120, QStringLiteral("CP: Code Protection bit."), 0);
    text(100, 140, QStringLiteral("PWRTE"), 0, 8, false, drawing::Overbar);
    text(penX(), 140, QStringLiteral(": Power-up Timer Enable bit."), 0);
    text(100, 160, QStringLiteral("WDTE: Watchdog Timer Enable bit."), 0);
    text(100, 180, QStringLiteral("FOSC1: Oscillator selection bit."), 0);
    text(100, 200, QStringLiteral("FOSC0: Oscillator selection bit."), 0);
}

// ---- Page 17: other features ----

void PIC16F84Hardware::sub17() {
    captionPage();
    toolTip(Picture1, "Click box for details.");
    registerBoxes(std::span(featureBoxes).subspan(0, 4));
    timeOutStatusLine(featureBoxes[4]);
    registerBoxes(std::span(featureBoxes).subspan(5));
}

// ---- Page 18: pin diagram ----

void PIC16F84Hardware::DrawPinDiagramPage() {
    captionPage();
    const int r = kPinPageRaise;
    box(0, 240, 50 - r, 100, 145, 0, drawing::kBox);
    // The pin-1 notch: half a turn from the left, through the bottom.
    circle(0, 290, 50 - r, 20, 0, 1, values::kPi, values::kTwoPi);
    for (int i = 1; i <= 9; ++i) {
        const int y = 40 + 15 * i - r;
        const int inward = i == 4 || i == 5 ? 15 : 0, outward = i == 3 || i == 5 ? 15 : 0;
        box(0, 230, y, 10, 12, 0, drawing::kBox);
        text(244, y, values::NumberText(double(i)), 0);
        arrowLeft(180, y + 6, inward, 7);
        arrowRight(225, y + 6, 0, 7);
        line(0, 180, y + 6, 40, 0, 0);
        arrowLeft(355, y + 6, inward, 7);
        arrowRight(395, y + 6, outward, 7);
        line(0, 355, y + 6, 40, 0, 0);
        text(322, y, values::NumberText(double(19 - i)), 0);
        box(0, 340, y, 10, 12, 0, drawing::kBox);
    }
    arrowLeft(355, 121 - r, 0, 7);
    text(255, 210 - r, QStringLiteral("PIC16F84"), 0, 10, true);
    for (int i = 0; i < 9; ++i) {
        const int y = 55 + 15 * i - r;
        text(leftPins[i].x, y, QString::fromUtf8(leftPins[i].name), 0);
        text(400, y, QString::fromUtf8(rightPins[i]), 0);
    }
    line(0, 140, 100 - r, 35, 0, 0);
    text(-45, 220 - r, QStringLiteral("Operating Features."), 1, 8, true, drawing::Underlined);
    int y = 240 - r;
    for (const char* f : leftFeatures) {
        text(-45, y, QString::fromUtf8(f), 12);
        y += kFeatureRowStep;
    }
    y = 225 - r;
    for (const char* f : rightFeatures) {
        text(kRightFeatureX, y, QString::fromUtf8(f), 12);
        y += kFeatureRowStep;
    }
}

}  // namespace topics::pic
