// Memory addressing: the cell-addressing page with its decoders and toggled lines, and the chip-select page whose
// address is worked out into its bits, its location and the chosen device.
#include "topics/micro/MemoryAddressing.h"

#include "drawing/Arrows.h"
#include "drawing/Text.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/micro/BusLogic.h"
#include "topics/micro/InPlace.h"
#include "topics/micro/LogicTags.h"
#include "values/Conversions.h"
#include "values/LimitInput.h"
#include "values/Formatting.h"
#include "values/ValueEntry.h"

#include <array>
#include <numbers>

namespace topics::micro {

namespace {

using namespace kit;

constexpr int kXOffset = 60;
constexpr double kYScale = 1.28;

const Page kPages[] = {
    {.title = "Memory Cell Addressing.", .triggers = {kShown, kShown, kShown, kShown}, .xOffset = kXOffset},
    {.title = "Chip Select and Addressing.",
     .triggers = kNoTriggers,
     .buttons = {ValueButton("HEX Address", "HEX.", &MemoryAddressing::HexAddress, hexWord(4), "07B0")},
     .xOffset = kXOffset},
};

// One latch of the cell-addressing page, with its read, enable, write and data lines.
void DrawMemoryLatch(int x) {
    shadowedBox(x, 80, 80, 50, 14);
    box(12, x, 80, 80, 50, 5, QStringLiteral("B"));
    text(x + 5, 83, QStringLiteral("Read."), 12);
    lineTo(x + 15, 94, x + 15, 191, 12);
    lineTo(x + 15, 191, 425, 191, 12);
    text(x + 22, 98, QStringLiteral("Enable."), 2);
    line(0, x + 37, 109, 0, 75, 2);
    text(x + 44, 112, QStringLiteral("Write."), 6);
    lineTo(x + 59, 125, x + 59, 161, 6);
    lineTo(x + 59, 161, 425, 161, 6);
    lineTo(x + 25, 79, x + 25, 59, 9);
    lineTo(x + 25, 59, x - 5, 59, 9);
    lineTo(x + 60, 79, x + 60, 59, 9);
    lineTo(x + 60, 59, x + 110, 59, 9);
}

// An AND gate whose output points left, at y.
void DrawAndGateLeft(int y, int colour) {
    constexpr double pi = std::numbers::pi_v<double>;
    circle(0, 440, y, 14, colour, 1, pi / 2, 3 * pi / 2);
    commands(440, y - 11, QStringLiteral("c%1 r20 d22 l21").arg(colour));
    line(0, 460, y - 6, 20, 0, colour);
    line(0, 460, y + 6, 20, 0, colour);
}

// The x of each latch's enable level box, the first latch first.
constexpr std::array<int, 4> kEnableX = {25, 135, 245, 345};

struct DeviceOutput {
    int boxX, boxY;
    int lineX;
    const char* moves;
    int arrowX, arrowY;
};
// ROM, RAM, I/O and another device, in the order A11 A10 selects them.
constexpr DeviceOutput kOutputs[] = {
    {175, 190, 310, " u15 l115 u54", 194, 171},
    {325, 190, 345, " u69", 345, 171},
    {475, 190, 380, " u20 r115 u49", 495, 171},
    {525, 225, 420, " u10 r100", 520, 230},
};

}  // namespace

MemoryAddressing::MemoryAddressing()
    : KitWindow({.name = "MemoryAddressing",
                 .topicNumber = 95,
                 .heading = "MEMORY ADDRESSING",
                 .triggers = 4,
                 .inputs = 3,
                 .clearsCalcbox = false,
                 .triggerCaptions = {"A0", "A1", "R/W", "CE"}}) {}

std::span<const Page> MemoryAddressing::pages() const {
    return kPages;
}

void MemoryAddressing::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
}

void MemoryAddressing::presetDefaults(int) {
    LevelA0 = LevelA1 = LevelRW = LevelCE = 0;
    HexAddress = QStringLiteral("07B0");
    values::HexDigitCount = 4;
}

void MemoryAddressing::drawPage(int page) {
    if (page == CellAddressing) DrawCellAddressingPage();
    if (page == ChipSelect) DrawChipSelectPage();
}

void MemoryAddressing::Trigger_Click(int index) {
    if (page() != CellAddressing || index < 0 || index > 3) return;
    int16_t* lines[] = {&LevelA0, &LevelA1, &LevelRW, &LevelCE};
    *lines[index] = *lines[index] ? 0 : -1;
    InPlace in(*this, kXOffset, kYScale);
    ShowAddressDecode();
    ShowControlDecode();
}

void MemoryAddressing::InputLabel_Change(int index) {
    if (values::InputLatch || page() != ChipSelect || index != 0) return;
    // The address as its four-digit word holds it, an entry beyond the twelve address lines capped at 0FFF; the
    // label shows that word: 0 is 0000h, FFFF is 0FFFh.
    const QString typed = values::InputValueText();
    const QString capped = cappedAddress(typed);
    HexAddress = paddedWord(capped, 4);
    relabel(*this, 0, values::HexText(HexAddress));
    // The page then works another address than the one typed: the restriction is told.
    if (capped != typed)
        forms::MsgBox(values::limitPhrase(-1) + values::HexText(HexAddress), forms::vbOKOnly,
                      QStringLiteral("Input range limited."));
    InPlace in(*this, kXOffset, kYScale);
    CPUselectaddress();
}

void MemoryAddressing::ShowAddressDecode() {
    levelBox(535, 216, 4, LevelA0);
    levelBox(535, 278, 1, LevelA1);
    for (int x : kEnableX) levelBox(x, 212, 8, false);
    levelBox(kEnableX[size_t(enabledLatch(LevelA0, LevelA1))], 212, 2, true);
}

void MemoryAddressing::ShowControlDecode() {
    levelBox(310, 147, 6, false);
    levelBox(310, 175, 12, false);
    levelBox(555, 157, 6, LevelRW);
    levelBox(555, 188, 12, LevelCE);
    const ControlLines decoded = controlDecode(LevelRW, LevelCE);
    if (decoded.write) levelBox(310, 147, 6, true);
    if (decoded.read) levelBox(310, 175, 12, true);
}

void MemoryAddressing::DrawCellAddressingPage() {
    captionPage();
    for (int x : {9, 119, 229, 339}) DrawMemoryLatch(x);
    text(430, 90, QStringLiteral("4 Memory Latches."), 5, 8, true);
    line(0, 5, 38, 500, 0, 9);
    text(190, 42, QStringLiteral("Data Bus."), 9, 8, true);
    DrawAndGateLeft(160, 6);
    commands(461, 154, QStringLiteral("c6 br44 nr51 bl44 bd12 c12 r20 d18 r30 br9 m+20,-8 d16 m-20,-8 br20 r15"));
    circle(515, 184, 4, 12);
    // R/W-bar: high reads, so the read gate takes it as it is and the write gate through an inverter.
    commands(505, 154, QStringLiteral("c6 l3 bu5 d10 m-12,-5 m+12,-5"));
    circle(486, 154, 4, 6);
    commands(482, 154, QStringLiteral("c6 l2"));
    commands(505, 154, QStringLiteral("c6 d42 l44"));
    labels({{"00", 405, 208}, {"01", 405, 233}, {"10", 405, 258}, {"11", 405, 283}}, 8);
    wires({{461, 214,
            "c4 r30 br9 m+20,-8 d16 m-20,-8 br20 r35 bl68 d50 l25 br18 bu14 u23 bd12 r48 u25 d75 l68 bu50 r30"}});
    circle(495, 214, 4, 4);
    wires({{461, 251, "c1 r19 u25 l19"}, {460, 251, "c1 r72 br9 m+20,-8 d16 m-20,-8 br20 r15 l8 d25 nl110 d25 l110"}});
    circle(536, 251, 4, 1);
    wires({{46, 180, "c2 d116 r378"}, {156, 180, "c2 d91 r269"}, {266, 180, "c2 d66 r159"}, {376, 180, "c2 d41 r49"}});
    readWriteLabel(540, 142, 6);
    text(545, 171, QStringLiteral("CE"), 12, 8, false, drawing::Overbar);
    text(390, 164, QStringLiteral("Write."), 6);
    text(390, 192, QStringLiteral("Read."), 12);
    box(2, 383, 135, 200, 68, 8, QStringLiteral("B"));
    text(440, 137, QStringLiteral("Control Decode."), 8);
    text(550, 225, QStringLiteral("A0"), 4);
    text(550, 261, QStringLiteral("A1"), 1);
    box(2, 370, 205, 215, 108, 0, QStringLiteral("B"));
    // In the colour of its outline, as the control decoder's label is, so that it shows on the white picture; right
    // of the last gate and below its input lines, so that no gate is drawn over it.
    text(468, 302, QStringLiteral("Address Decode."), 0);
    ShowAddressDecode();
    ShowControlDecode();
    smallDots(6, {{178, 161}, {288, 161}, {398, 161}, {505, 154}});
    smallDots(12, {{481, 184}, {134, 191}, {244, 191}, {354, 191}});
    smallDots(1, {{480, 251}, {568, 251}, {568, 276}});
    DrawAndGateLeft(190, 12);
    for (int y : {220, 245, 270, 295}) DrawAndGateLeft(y, 2);
}

void MemoryAddressing::DrawChipSelectPage() {
    captionPage();
    shadowedBox(40, 30, 75, 200, 10, 0);
    text(55, 120, QStringLiteral("CPU"), 8, 10, true);
    readWriteLabel(85, 75, 9);
    shadowedBox(180, 90, 60, 80, 11, 0);
    text(198, 105, QStringLiteral("1K"), 1, 10, true);
    text(188, 125, QStringLiteral("ROM"), 1, 10, true);
    shadowedBox(330, 90, 60, 81, 14, 0);
    text(348, 105, QStringLiteral("1K"), 6, 10, true);
    text(338, 125, QStringLiteral("RAM"), 6, 10, true);
    readWriteLabel(335, 94, 9);
    shadowedBox(480, 90, 60, 81, 13, 0);
    text(495, 120, QStringLiteral("I/O"), 2, 10, true);
    readWriteLabel(485, 94, 9);
    labels({{"C/S", 187, 158}, {"C/S", 337, 158}, {"C/S", 487, 158}}, 12);
    commands(116, 80, QStringLiteral("c9 R230 nd9 r150 d9"));
    box(116, 40, 440, 10, 3, false);
    wires({{212, 51, "c3 br15 f5 l5 d33 bl15 u33 l5 e5"},
           {363, 51, "c3 br15 f5 l5 d28 r5 g5 bl15 h5 r5 u28 l5 e5"},
           {513, 51, "c3 br15 f5 l5 d28 r5 g5 bl15 h5 r5 u28 l5 e5"},
           {116, 207,
            "c5 r88 u30 l5 e5 br15 f5 l5 d30 r142 u30 l5 e5 br15 f5 l5 d30 r135 u30 l5 e5 br15 f5 l5 d40 l410"}});
    text(68, 40, QStringLiteral("D0 - D7"), 3);
    text(68, 205, QStringLiteral("A0 - A9"), 5);
    shadowedBox(290, 240, 140, 20, 12, 0);
    text(310, 244, QStringLiteral("2 - 4 line decoder."), 15);
    text(47, 218, QStringLiteral("A10 A11"), 6);
    labels({{"Chip select", 450, 233}, {"another device.", 450, 243}}, 4);
    wires({{60, 232, "c6 d23 r230"}, {80, 232, "c6 d15 r210"}});
    // One size smaller, so the note ends before the decoder box.
    text(108, 232, QStringLiteral("A0 to A11 are outputs from CPU"), 8, 7);
    CPUselectaddress();
    dot(346, 80, 9);
    arrowRight(288, 247, 6, 6);
    arrowRight(288, 255, 6, 6);
}

void MemoryAddressing::CPUselectaddress() {
    int32_t value = 0;
    vb::skip([&] { value = values::HexValue(HexAddress); });
    box(10, 296, 550, 30, 15, true);
    text(-20, 304, QStringLiteral("HEX Addresses. 02B5 : 07B0 : 0872 : 0E0F"), 8);
    text(345, 295, QStringLiteral("Hexadecimal A0 - A11 = ") + HexAddress, 1);
    text(345, 304, QStringLiteral("Decimal A0 - A11 = ") + values::PlainText(value), 4);
    for (int i = 1; i <= 16; ++i) text(31 * i + 40, 285, QStringLiteral("A") + values::PlainText(16 - i), 1);
    const QString bits = bitsOf(value, 16);
    const QString low = bits.right(10);
    const int32_t location = values::BinaryValue(low);
    box(224, 172, 119, 30, 15, true);
    // One size smaller, so the ten bits end before the RAM's chip-select line.
    text(226, 172, QStringLiteral("A0 - A9 ") + low, 5, 7);
    text(225, 182, QStringLiteral("Decimal = ") + values::PlainText(location), 4);
    text(225, 192, QStringLiteral("HEX = ") + hexDigits(location), 1);
    text(108, 262, QStringLiteral("Not used."), 8);
    commands(67, 285, QStringLiteral("c8 e5 r50 e5 f5 r50 f5"));
    text(190, 262, QStringLiteral("Chip Select."), 6);
    commands(192, 285, QStringLiteral("c6 e5 r20 e5 f5 r20 f5"));
    text(340, 262, QStringLiteral("Valid Addresses."), 5);
    commands(255, 285, QStringLiteral("c5 e5 r140 e5 f5 r140 f5"));
    oneZeroBox(40, 233, 6, bitAt(bits, 10) == QLatin1Char('1'));
    oneZeroBox(85, 233, 6, bitAt(bits, 11) == QLatin1Char('1'));
    const int chosen = selectedDevice(value);
    for (int d = 0; d < 4; ++d) {
        const DeviceOutput& o = kOutputs[d];
        const int colour = d == chosen ? 12 : 8;
        oneZeroBox(o.boxX, o.boxY, 12, d == chosen);
        commands(o.lineX, 240, QStringLiteral("c%1").arg(colour) + QString::fromUtf8(o.moves));
        if (d < 3)
            arrowUp(o.arrowX, o.arrowY, colour, 6);
        else
            arrowRight(o.arrowX, o.arrowY, colour, 8);
    }
}

void MemoryAddressing::TheoryButton() {
    static const TheoryNotes kNotes[] = {
        {"Control signals select the cells of a ROM or RAM and read or write them. Here four memory latches share "
         "one data bus.",
         "Four activities take place: the cell address is selected by a 2-to-4 line decoder, the chip is enabled, "
         "and the cell is read or written (a ROM can only be read).",
         "Chip enable (CE) lets several devices share the same address lines; here CE is enabled by logic 0.",
         "Explore the page by setting the address lines A0 and A1, R/W and CE with the buttons and following the "
         "gates: an AND gate gives logic 1 only when both its inputs are at logic 1."},
        {"The addresses come from the CPU's address pins A0 to A11.",
         "Chip select uses the address pins A10 and A11: a 2-to-4 line decoder turns their four codes into the chip "
         "select of one device.",
         "A0 to A9 select one of the 1024 locations in each 1K chip; a device is enabled when its C/S pin is at "
         "logic 1.",
         "Each of the example addresses 02B5, 07B0, 0872 and 0E0F enables a different device."},
    };
    showPageTheory(kNotes);
}

}  // namespace topics::micro
