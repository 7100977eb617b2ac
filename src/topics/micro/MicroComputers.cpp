// Micro-computers: the three pages, their clock steps and instructions drawn over the page in place, and redraws that
// show the step the user has reached.
#include "topics/micro/MicroComputers.h"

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
#include "values/Formatting.h"
#include "values/ValueEntry.h"

#include <QPushButton>
#include <array>
#include <cmath>
#include <cstdlib>

namespace topics::micro {

namespace {

using namespace kit;
using W = MicroComputers;

// Used by the page table, by each InPlace and by the small display methods that set
// drawing::XOffset themselves, so that in-place repaints fall exactly on the drawn page.
constexpr int kXOffset = 60;
constexpr double kYScale = 1.28;

// Labels of inputs A and B and the entries read back for them go through this one format, so a
// value looks the same before and after a change.
QString roundedText(double value) {
    return values::DecimalText(value, 1);
}

// Pages stand in the order that drawPage and Trigger_Click expect, and the position of each value
// button is the index InputLabel_Change receives: A or the program counter is 0, B or the data bus
// is 1. On the block diagram the first trigger becomes the data latch, where the other pages use
// it as the clock.
const Page kPages[] = {
    {.title = "Basic Micro-Computer.",
     .triggers = {"Clock"},
     .buttons = {ValueButton("4-bit Word.", "Binary No.", &W::InputWord, binaryWord(4), "1010")},
     .xOffset = kXOffset},
    {.title = "Micro-Computer Architecture.",
     .triggers = {"Clock"},
     .buttons = {ValueButton("Input A", "Positive Integer No.", &W::InputA, roundedText),
                 ValueButton("Input B", "Positive Integer No.", &W::InputB, roundedText)},
     .xOffset = kXOffset},
    {.title = "Microprocessor Block Diagram.",
     .triggers = {"Data Latch", kShown, kShown, kShown, kShown, kShown, kShown, kShown},
     .buttons = {ValueButton("Prog Counter", "HEX.", &W::ProgCounter, hexWord(4), "0F3C"),
                 ValueButton("Data Bus", "HEX.", &W::DataBusHex, hexWord(2), "AB")},
     .xOffset = kXOffset},
};

// The eight triggers in two rows of four, right of the value buttons.
const PanelPlace kTriggerPlaces[] = {{4680, 120, 1455, 375}, {6120, 120, 1455, 375}, {7560, 120, 1455, 375},
                                     {9000, 120, 1455, 375}, {4680, 600, 1455, 375}, {6120, 600, 1455, 375},
                                     {7560, 600, 1455, 375}, {9000, 600, 1455, 375}};

// A filled box after its shadow, dx right and dy down, in the shadow colour; then its outline when one is given.
void shadowBox(int x, int y, int width, int height, int colour, int shadow, int outline = -1, int dx = 2, int dy = 2) {
    // The shadow goes down first so that the box covers all of it but the offset edge.
    box(x + dx, y + dy, width, height, shadow, true);
    box(x, y, width, height, colour, true);
    // Colour 0 is a real outline colour that several callers use, so a negative value has to stand
    // for no outline.
    if (outline >= 0) box(x, y, width, height, outline, false);
}

void vertical(int x, int y, const QString& s, int colour) {
    draw([&] { drawing::PrintTextVertically(x, y, s, colour, 0); });
}

// ---- The basic micro-computer ----

constexpr const char* kBasicProgram[] = {
    "Open I/P", "Read I/P", "Store RAM loc. 5.", "Clear I/P", "Copy loc. 5. to O/P.", "Jump to Start."};

// Filling the box also removes the old address, which is why basicStatics and basicStep call this
// before they print a new one.
void programCounterBox() {
    shadowBox(270, 180, 120, 40, 14, 0, 4);
    commands(390, 200, QStringLiteral("c8 r20 h5 f5 g5"));
    text(280, 185, QStringLiteral("Program Counter."), 4);
}

// The program counter's text.
QString romAddress(int address) {
    return QStringLiteral("ROM Address. %1.").arg(address);
}

// The word stored in RAM location five, on its light red mark.
void storedWord(const QString& word) {
    // The position is that of the fifth RAM row in basicStatics: 203 + 13 x 4 = 255, and the text
    // sits one lower at 256. If the row spacing changes, this has to move with it.
    box(70, 257, 60, 8, 12, true);
    text(90, 256, word, 11);
}

// The fixed parts, with the program counter's address text and the word RAM location five holds (none: "0000").
void basicStatics(const QString& address, const QString& stored) {
    shadowBox(150, 50, 250, 100, 1, 8);
    box(155, 55, 240, 90, 14, false);
    text(210, 85, QStringLiteral("Micro-processor."), 11, 12);
    shadowBox(40, 180, 100, 100, 12, 0, 8);
    text(73, 185, QStringLiteral("RAM."), 14, 8, true);
    for (int k = 0; k < 6; ++k) {
        const int y = 203 + 13 * k;
        line(0, 40, y, 100, 0, 8);
        text(50, y + 1, QString::number(k + 1) + QStringLiteral("."), 14);
        // Index 4 is location five. Until something has been stored there it reads 0000 like the
        // other rows.
        if (k == 4 && !stored.isEmpty())
            storedWord(stored);
        else
            text(90, y + 1, QStringLiteral("0000"), 14);
    }
    commands(85, 130, QStringLiteral("c5 r54 u5 f10 d10 g10 u5 l30 d19 r5 g10 l15 h10 r5 u41"));
    text(90, 132, QStringLiteral("Data."), 5, 8, true);
    programCounterBox();
    text(280, 205, address, 4);
    // The ROM is only read: its instructions go one way, into the processor, with no head at the ROM.
    commands(495, 130, QStringLiteral("c2 l84 u5 g10 d10 f10 u5 r60 d29 r25 u49"));
    text(410, 132, QStringLiteral("Instructions"), 2, 8, true);
    text(160, 230, QStringLiteral("Task to be performed."), 0, 8, true, drawing::Underlined);
    labels({{"Input 4-bit binary word, store in RAM", 160, 250},
            {"location five. Copy to output.", 160, 265},
            {"Follow the sequence of instructions", 160, 280},
            {"by enabling the next clock pulse.", 160, 295}},
           0, 7);
}

// ---- The architecture page ----

struct ArchitectureRow {
    // A step may drive up to two levels in turn. An entry left out is null, and architectureStep
    // skips it.
    const char* rw[2];
    const char* mnemonic;
    const char* operand;
};
// The R/W line as each instruction drives it: an input and the ADD's fetch of its operand from RAM are reads, a
// store into RAM and the output to the port are writes.
constexpr ArchitectureRow kArchitectureRows[] = {
    {{"R"}, "RUN", ""},  {{"R"}, "INP", "A"}, {{"W"}, "STA", "5"}, {{"R"}, "INP", "B"},
    {{"W"}, "STA", "1"}, {{"R"}, "ADD", "5"}, {{"W"}, "STA", "3"}, {{"W"}, "OUT", "P"},
};

// The two fields are wiped before printing, since each step writes over the mnemonic and operand
// of the step before.
void instructionRegister(const QString& mnemonic, const QString& operand) {
    box(219, 138, 27, 10, 9, true);
    text(220, 138, mnemonic, 15);
    box(319, 138, 27, 10, 9, true);
    text(320, 138, operand, 15);
}

// This draws the machine in its resting state, with RAM at 0000 and both flags at 0. The steps
// paint over it, so it has to run before them; running it later would erase their results.
void architectureStatics() {
    wires(
        {{175, 99,
          "c3 h10 r10 u30 l110 d140 r10 g10 l25 h10 r10 u155 r474 u10 f10 d15 g10 u10 l6 d85 r6 u10 f10 d15 g10 u10 l6 "
          "d55 r10 g10 l20 h10 r10 u20 l32 d10 h10 u15 e10 d10 r32 u123 bl190 l100 d30 r10 g10 l22 bl5 r10"},
         {346, 59,
          "c6 r107 u10 f10 d20 g10 u10 l44 d60 r44 u10 f10 d20 g10 u10 l45 d100 r10 g10 l25 h10 r10 u30 l212 d10 h10 "
          "u20 e10 d10 r60 br152 u130 l37 u22"},
         {165, 152, "c6 d45 r38 d10 e10 u18 h10 d10 l15 u27 l22"},
         {352, 115, "c1 r160 u20 r12 bd100 l12 u100 d127"},
         {352, 115, "c1 r20 d54"},
         {352, 115, "c1 r10 d144 l270 u23"},
         {325, 235, "c2 l200 u165"},
         {325, 245, "c12 l215 u175"},
         {247, 180, "c4 r76 bd10 l76 bd10 r76 bd10 l76 bd10 r76 bd10 l76"},
         {505, 55, "c14 r20 bd5 l20 bd5 r20 bd5 l20 bd5 r20 bd5 l20 bd5 r20 bd5 l20"},
         {505, 155, "c12 r20 bd5 l20 bd5 r20 bd5 l20 bd5 r20 bd5 l20 bd5 r20 bd5 l20"},
         {435, 295, "c2 d7 r33"}});
    readWriteLabel(360, 100, 1);
    arrowRight(524, 95, 1, 5);
    arrowRight(524, 195, 1, 5);
    arrowDown(512, 225, 1, 7);
    arrowDown(372, 169, 1, 7);
    arrowUp(92, 238, 1, 7);
    arrowUp(125, 72, 2, 7);
    text(132, 80, QStringLiteral("Z"), 2);
    // A four-bit sum above 15 carries out of the top bit: an unsigned result out of range is the carry's.
    arrowUp(110, 72, 12, 7);
    text(95, 80, QStringLiteral("C"), 12);
    line(0, 285, 99, 0, -8, 9);
    arrowUp(285, 91, 9, 6);
    line(0, 135, 223, -30, 0, 4);
    arrowLeft(105, 223, 4, 7);
    // Above the port's right end, clear of the carry and zero lines that rise past the arrow.
    text(84, 199, QStringLiteral("C/S"), 4);
    arrowRight(468, 302, 2, 5);
    text(410, 300, QStringLiteral("C/S"), 2);
    line(0, 550, 15, 0, 15, 4);
    arrowDown(550, 30, 4, 7);
    text(535, 3, QStringLiteral("C/S"), 4);
    line(0, 550, 112, 0, 18, 12);
    arrowDown(550, 130, 12, 7);
    text(555, 112, QStringLiteral("C/S"), 12);

    box(150, 100, 200, 50, 9, true);
    box(150, 100, 200, 50, 0, false);
    line(0, 150, 125, 200, 0, 0);
    line(0, 250, 125, 0, 25, 0);
    labels({{"Program Instruction Register.", 160, 107}, {"Operation.", 160, 126}, {"Operand.", 260, 126}}, 15);
    shadowBox(224, 50, 120, 40, 1, 0, 11);
    labels({{"Program", 255, 55}, {"Counter.", 257, 70}}, 11);
    shadowBox(465, 27, 40, 80, 13, 0, 14);
    vertical(472, 30, QStringLiteral("Decoder"), 14);
    vertical(487, 30, QStringLiteral("RAM Addr"), 14);
    shadowBox(465, 127, 40, 80, 11, 0, 12);
    vertical(472, 130, QStringLiteral("Decoder "), 12);
    vertical(487, 130, QStringLiteral("ROM Addr"), 12);
    shadowBox(25, 40, 120, 30, 7, 0, 0);
    text(35, 42, QStringLiteral("Status Register."), 0);
    shadowBox(5, 210, 100, 25, 4, 0, 0);
    text(13, 212, QStringLiteral("Input Port."), 15);
    shadowBox(135, 180, 25, 125, 13, 0, 4);
    vertical(142, 182, QStringLiteral("Input Decoder"), 4);
    shadowBox(355, 270, 105, 25, 3, 0, 10);
    text(359, 275, QStringLiteral("Output Decoder."), 10);
    shadowBox(525, 30, 50, 75, 14, 0, 8);
    text(535, 30, QStringLiteral("RAM"), 8);
    shadowBox(525, 130, 50, 90, 12, 0, 2);
    text(535, 130, QStringLiteral("ROM"), 15);
    shadowBox(325, 170, 123, 80, 10, 0, 1);
    labels({{"Arithmetic", 355, 175}, {"and", 375, 187}, {"Logic Unit.", 355, 199}}, 1);
    shadowBox(215, 170, 30, 80, 5, 0, 0);
    vertical(220, 172, QStringLiteral("Instruct"), 15);
    vertical(232, 172, QStringLiteral("decoder"), 15);
    shadowBox(470, 225, 110, 80, 2, 0);
    box(2, 470, 225, 110, 80, 15, QStringLiteral("B"));
    box(475, 230, 100, 30, 15, false);
    box(475, 270, 100, 30, 15, false);
    labels({{"Parallel Output.", 480, 235}, {"Serial Output.", 485, 275}}, 15);

    const char* operations[] = {"AND", "OR", "NOT", "XOR", "ADD", "SUB"};
    // The entries are ten units apart from y 170, which puts ADD, the fifth, at y 210.
    // architectureStep prints ADD again at that same place to light it and to dim it.
    for (int i = 0; i < 6; ++i) text(270, 170 + 10 * i, QString::fromUtf8(operations[i]), 4);
    constexpr const char* kProgram[][2] = {{"INP", "A"}, {"STA", "5"}, {"INP", "B"}, {"STA", "1"},
                                           {"ADD", "5"}, {"STA", "3"}, {"OUT", "P"}};
    // The listing starts with the first real instruction, while kArchitectureRows begins with RUN,
    // so the line carried out at clock step n is entry n - 1 here.
    for (int i = 0; i < 7; ++i) {
        const int y = 141 + 11 * i;
        text(530, y, QString::fromUtf8(kProgram[i][0]), 15);
        centredText(565, y, QString::fromUtf8(kProgram[i][1]), 15);
    }
    // Addresses run downwards from 5 to 0: location 5 is at y 42, location 3 at 62 and location 1
    // at 82. The store steps in architectureStep use these heights directly.
    for (int i = 0; i < 6; ++i) {
        const int y = 42 + 10 * i;
        text(528, y, values::NumberText(double(5 - i)), 4);
        text(545, y, QStringLiteral("0000"), 1);
    }
    labels({{"Accum", 342, 220}, {"Reg A", 342, 230}}, 1);
    // A first filling only: on a full draw the replay that follows starts with step 0, which
    // replaces it with RUN.
    instructionRegister(QStringLiteral("INP"), QStringLiteral("Acc"));
    text(107, 58, QStringLiteral("0   0"), 0);
    text(170, 270, QStringLiteral("Task to be performed."), 0, 7, true, drawing::Underlined);
    labels({{"Input two 4bit binary words.", 170, 282},
            {"Add together and store in RAM.", 170, 293},
            {"Output to port.", 170, 304}},
           0, 7);
}

// ---- The block diagram ----

void ShowBitOne(int x, int y, int erase, int colour) {
    // Printing the opposite digit in the background colour removes it without clearing a box, so
    // erase has to be the colour of the surface beneath.
    text(x, y, QStringLiteral("0"), erase);
    text(x, y, QStringLiteral("1"), colour);
}

void ShowBitZero(int x, int y, int erase, int colour) {
    text(x, y, QStringLiteral("1"), erase);
    text(x, y, QStringLiteral("0"), colour);
}

void internalBus(int x, int y, int height, int colour, const char* name, int textX, int textY) {
    box(x, y, 3, height, colour, true);
    vertical(textX, textY, QString::fromUtf8(name), colour);
}

void horizontalArrow(int x, int y, int length, int colour, bool both) {
    draw([&] { drawing::DrawHorizontalArrow(x, y, length, colour, both ? 1 : 0); });
}

void verticalArrow(int x, int y, int length, int colour, int heads) {
    draw([&] { drawing::DrawVerticalArrow(x, y, length, colour, heads); });
}

}  // namespace

// The captions stand in the order blockInstruction switches on, from 1 for LDA to 6 for AND. Index
// 7, the reset, is dealt with in Trigger_Click. Eight triggers and two inputs are what the block
// diagram, the fullest page, needs.
MicroComputers::MicroComputers()
    : KitWindow({.name = "MicroComputers",
                 .topicNumber = 93,
                 .heading = "MICRO-COMPUTERS",
                 .triggers = 8,
                 .inputs = 2,
                 .clearsCalcbox = false,
                 .triggerCaptions = {"Clock", "LDA", "LDX", "LDY", "INX", "ADC", "AND", "Default Reset"}}) {}

std::span<const Page> MicroComputers::pages() const {
    return kPages;
}

void MicroComputers::createOwnControls(QWidget*) {
    layOutValuePanel(*this, {.triggers = kTriggerPlaces});
}

// The binary words have to agree with the numbers beside them, 5 with 0101 and 9 with 1001,
// because the steps print the words while the sum is taken from the numbers. InputLabel_Change
// keeps the pairs together afterwards.
void MicroComputers::presetDefaults(int) {
    InputWord = QStringLiteral("1010");
    InputA = 5;
    InputB = 9;
    BinaryA = QStringLiteral("0101");
    BinaryB = QStringLiteral("1001");
    ProgCounter = QStringLiteral("0F3C");
    DataBusHex = QStringLiteral("AB");
    LatchBits = AccBits = XBits = YBits = QStringLiteral("00000000");
    // Names the register that ADC and AND will use, so they have a defined operand, all zeros,
    // even before LDX or LDY has been clicked.
    IndexInUse = QStringLiteral("X");
}

// This clears how far the page has run and what it displays; the entered values and the register
// contents are the business of presetDefaults.
void MicroComputers::setUpPage(int) {
    // Every page opens at its first step, with nothing latched and the block diagram's displays cleared.
    ClockStep = 0;
    // An empty string means that nothing has been stored or output yet, and the drawing methods
    // show 0000 for it.
    storedShown_.clear();
    outputShown_.clear();
    latchRequested_ = false;
    carryShown_ = zeroShown_ = QStringLiteral("0");
    decoderShown_.clear();
    aluShown_.clear();
    // The basic program disables the word's button in its later steps.
    enableValue(0, true);
}

void MicroComputers::drawPage(int page) {
    if (page == Basic) DrawBasicComputer();
    if (page == Architecture) DrawArchitecture();
    if (page == BlockDiagram) DrawBlockDiagram();
}

void MicroComputers::Trigger_Click(int index) {
    shell::CurrentForm = this;
    const int p = page();
    // The reset leaves before InPlace is set up and before the program counter is moved on, so
    // Proc_1 has the whole job to itself.
    if (index == 7 && p == BlockDiagram) {
        Proc_1();
        return;
    }
    InPlace in(*this, kXOffset, kYScale);
    if (p == Basic) {
        // The step after the last is 0 again, so the program runs round for as long as the clock
        // is clicked.
        ClockStep = int16_t((ClockStep + 1) % kBasicSteps);
        // The word is copied when the store step is reached, so RAM keeps it when the input is
        // edited in the next cycle. The output in turn takes RAM's copy and not the input. Both
        // copies have to be made before basicStep, which prints the output word.
        if (ClockStep == 2) storedShown_ = InputWord;
        if (ClockStep == 4) outputShown_ = storedShown_;
        basicStep(ClockStep);
    } else if (p == Architecture) {
        ClockStep = int16_t((ClockStep + 1) % kArchitectureSteps);
        // Passing true marks a step run by the user, the case in which the sum is formed and not
        // just shown again.
        architectureStep(ClockStep, true);
    } else if (p == BlockDiagram && index >= 0 && index < 7) {
        // The instruction is carried out first, then the counter moves on and its digits and
        // address lines are repainted. The data latch at index 0 advances the counter like the
        // other six.
        blockInstruction(index);
        ProgCounter = nextCounter(ProgCounter);
        changeaddress();
    }
}

void MicroComputers::InputLabel_Change(int index) {
    // While the latch is set, a change of label is ignored before any of the entry is read.
    if (values::InputLatch) return;
    const int p = page();
    if (p == Basic && index == 0) {
        // Padded on the left or cut to its last four characters, and shown from the next step that shows it.
        InputWord = paddedWord(values::InputValueText(), 4);
        relabel(*this, 0, InputWord);
        return;
    }
    if (p == Architecture && (index == 0 || index == 1)) {
        // The entry is read into a copy, so when storeEntered refuses it the stored number and its
        // binary word both stay as they were.
        int16_t& value = index == 0 ? InputA : InputB;
        int16_t entered = value;
        if (!storeEntered(entered, roundedText)) return;
        // The sign is dropped in int arithmetic, because -32768 has no positive int16_t
        // counterpart: its magnitude 32768 is brought down to 32767 before the cast. An entry of
        // -7 becomes 7, and the label is corrected to match.
        value = int16_t(std::min(std::abs(int(entered)), 32767));
        if (value != entered) relabel(*this, index, roundedText(value));
        // Four bits hold 0 to 15, so the limit has to be applied before bitsOf makes the word.
        limitEntered(value, 15, -1);
        (index == 0 ? BinaryA : BinaryB) = bitsOf(value, 4);
        // The new word appears at the input port at once, unless the current step is one that
        // presents a particular input: step 1 always shows A and step 3 always shows B.
        PortWord = index == 0 ? BinaryA : BinaryB;
        InPlace in(*this, kXOffset, kYScale);
        // architectureFlags paints a flag's 1 but does not put a 0 back. With 9 + 8 on show,
        // changing 8 to 1 makes the sum 10, and the carry's 1 would remain without this reset.
        resetFlags();
        architectureStep(ClockStep, true);
        return;
    }
    if (p == BlockDiagram && (index == 0 || index == 1)) {
        const QString entry = values::InputValueText();
        InPlace in(*this, kXOffset, kYScale);
        // The label shows the word as the register holds it, every digit of its width: 0 is 0000h. A value the
        // register cannot hold is restricted to its largest word and said so, never cut to its last digits
        // (12345h is not 2345h).
        const int digits = index == 0 ? 4 : 2;
        // The value stays at -1 if the entry cannot be converted, and -1 fails the range test
        // below, so unreadable text is treated like a number that is too large.
        int64_t entered = -1;
        vb::skip([&] { entered = values::HexValue(entry); });
        const int64_t largest = index == 0 ? 0xFFFF : 0xFF;
        // On the data bus 1FF is 511, above 255, so the word becomes FF; on the program counter
        // the same entry fits and is kept as 01FF.
        const bool fits = entered >= 0 && entered <= largest;
        const QString word = fits ? entry : QString(digits, QLatin1Char('F'));
        if (!fits)
            forms::MsgBox(index == 0 ? QStringLiteral("The program counter holds 16 bits: your value has been "
                                                      "restricted to FFFFh (65535d).")
                                     : QStringLiteral("The data bus carries one byte: your value has been restricted "
                                                      "to FFh (255d)."),
                          forms::vbOKOnly, QStringLiteral("Input range limited."));
        if (index == 0) {
            ProgCounter = paddedWord(word, 4);
            relabel(*this, 0, values::HexText(ProgCounter));
            changeaddress();
        } else {
            DataBusHex = paddedWord(word, 2);
            relabel(*this, 1, values::HexText(DataBusHex));
            // A new bus value reaches only the buffer. The request is cleared so that changedata
            // leaves the latch alone until Data Latch is clicked.
            latchRequested_ = false;
            changedata();
        }
    }
}

// ---- Page 0 ----

void MicroComputers::DrawBasicComputer() {
    captionPage();
    // The steps of this cycle so far, then the fixed parts over them, showing the address and the stored word as
    // the clock left them. Instruction n stands at ROM address n, from the page's opening on.
    for (int s = 0; s <= ClockStep && s < kBasicSteps; ++s) basicStep(s);
    // Steps count from 0 and ROM addresses from 1, so step 0 shows address 1.
    basicStatics(romAddress(ClockStep + 1), storedShown_);
}

// The whole ROM panel, the program counter and both registers are painted afresh at each step,
// which removes the previous highlight and texts. Only the transfer arrows and the stored word
// belong to particular steps.
void MicroComputers::basicStep(int step) {
    // Wide enough that the longest instruction ends inside the ROM's outline.
    constexpr int rom = 137;
    shadowBox(410, 180, rom, 100, 11, 0);
    text(452, 185, QStringLiteral("ROM."), 9, 8, true);
    // The bar is laid before the rows so that the text prints over it: at step 2 it starts at y
    // 231, behind the third instruction, whose text is at y 230. It is two units narrower than the
    // panel to stay inside the outline.
    box(411, 205 + 13 * step, rom - 2, 10, 14, true);
    for (int k = 0; k < 6; ++k) {
        const int y = 203 + 13 * k;
        line(0, 410, y, rom, 0, 8);
        text(416, y + 1, QString::number(k + 1) + QStringLiteral("."), 9);
        text(430, y + 1, QString::fromUtf8(kBasicProgram[k]), 9);
    }
    box(410, 180, rom, 100, 8, false);
    programCounterBox();
    shadowBox(14, 8, 150, 30, 13, 0, 1);
    text(17, 9, QStringLiteral("Input Register."), 15);
    shadowBox(410, 8, 150, 30, 10, 0, 4);
    text(413, 9, QStringLiteral("Output Register."), 4);
    // The word may be changed only until it has been read. From step 2 on it is held in RAM, and a
    // later entry would make the input register disagree with it. The button opens again when the
    // program wraps to step 0.
    const bool wordOpen = step <= 1;
    enableValue(0, wordOpen);
    text(280, 205, romAddress(step + 1), 4);
    const QString zero = QStringLiteral("0000");
    // The register holds the word from the read at step 1 through the store at step 2, and the
    // clear at step 3 brings it back to 0000.
    text(75, 22, step == 1 || step == 2 ? InputWord : zero, 5, 8, true);
    // The output word is kept when a new cycle begins, so the last result stays visible until step
    // 4 replaces it.
    text(470, 22, outputShown_.isEmpty() ? zero : outputShown_, 4, 8, true);
    if (step == 0) {
        // The first step wipes the output arrow left from the previous cycle before drawing the
        // input arrow. Step 4 does the reverse, so just one transfer is shown at a time.
        box(415, 50, 95, 60, 15, true);
        commands(50, 70, QStringLiteral("c5 r60 u10 f20 g20 u10 l60 u20"));
        text(60, 75, QStringLiteral("INPUT."), 1, 8, true);
    } else if (step == 2) {
        storedWord(InputWord);
    } else if (step == 4) {
        box(40, 50, 95, 60, 15, true);
        commands(420, 70, QStringLiteral("c2 r60 u10 f20 g20 u10 l60 u20"));
        text(425, 75, QStringLiteral("OUTPUT."), 4, 8, true);
    }
}

// ---- Page 1 ----

void MicroComputers::DrawArchitecture() {
    captionPage();
    architectureStatics();
    // Each step paints only what it changes, so the state at step n needs all the steps from 0 to
    // n in order. Passing false shows the sum already formed.
    for (int s = 0; s <= ClockStep && s < kArchitectureSteps; ++s) architectureStep(s, false);
}

// One level is marked at four points of the diagram together, so the ends of the read/write line
// cannot disagree.
void MicroComputers::rwlines(const QString& level) {
    drawing::XOffset = kXOffset;
    const bool read = level == QStringLiteral("R");
    for (const auto& [x, y] : {std::pair{70, 240}, {515, 110}, {495, 210}, {335, 155}}) oneZeroBox(x, y, 1, read);
}

// Shared by the clock, by a changed input and by the replay in DrawArchitecture. The texts common
// to all steps are wiped and printed first, then the switch paints the registers, memory and ports
// this step alters.
void MicroComputers::architectureStep(int step, bool computing) {
    // The step is used as an index into kArchitectureRows, so an out-of-range value has to leave
    // before that.
    if (step < 0 || step >= kArchitectureSteps) return;
    box(10, 10, 120, 15, 15, true);
    text(10, 10, QStringLiteral("Clock Pulse = ") + values::NumberText(double(step)), 1, 8, true);
    box(130, 10, 400, 15, 15, true);
    text(160, 10, QStringLiteral("Binary Value for A ") + BinaryA + QStringLiteral(" : Binary Value for B ") + BinaryB,
         4);
    box(4, 270, 120, 35, 15, true);
    text(15, 270, QStringLiteral("Check."), 8, 8, true, drawing::Underlined);
    // The check gives the full decimal sum even when the register cannot hold it: 9 + 8 = 17
    // appears here while the accumulator shows 0001.
    text(15, 285,
         values::NumberText(InputA) + QStringLiteral(" + ") + values::NumberText(InputB) + QStringLiteral(" = ") +
             values::NumberText(double(InputA + InputB)),
         8, 8, true);
    // The port presents the word each input instruction reads: A at INP A, B at INP B.
    if (step == 1) PortWord = BinaryA;
    // At other steps the port keeps the last word it was given.
    if (step == 3) PortWord = BinaryB;
    box(10, 223, 80, 10, 4, true);
    text(20, 223, PortWord, 15);

    const ArchitectureRow& row = kArchitectureRows[step];
    for (const char* level : row.rw)
        if (level) rwlines(QString::fromUtf8(level));
    instructionRegister(QString::fromUtf8(row.mnemonic), QString::fromUtf8(row.operand));
    switch (step) {
        case 0:
            // Step 0 comes round again after the output, so the stored words of the last cycle are
            // cleared here; the box spans all six rows, y 42 to 92.
            box(544, 41, 29, 62, 14, true);
            for (int y = 42; y <= 92; y += 10) text(545, y, QStringLiteral("0000"), 1);
            break;
        case 1:
            box(382, 220, 40, 10, 10, true);
            text(385, 220, BinaryA, 1);
            break;
        case 2:
            // The first RAM row, y 42, is location 5, the operand of this STA.
            box(535, 42, 38, 10, 14, true);
            text(545, 42, BinaryA, 1);
            break;
        case 3:
            // An input passes through the accumulator: B replaces A there, A being saved in RAM location 5.
            box(382, 220, 40, 10, 10, true);
            text(385, 220, BinaryB, 1);
            break;
        case 4:
            // Location 1 is the fifth row from the top: 42 + 10 x 4 = 82.
            box(535, 82, 38, 10, 14, true);
            text(545, 82, BinaryB, 1);
            break;
        case 5:
            // ADD 5 reads RAM location 5 (A) into the second operand register beside the accumulator, and the
            // accumulator takes the low four bits of the sum, the flags telling what those bits lost or are.
            box(385, 230, 40, 10, 10, true);
            text(385, 230, BinaryA, 1);
            text(270, 210, QStringLiteral("ADD"), 9);
            // The sum is formed when the step runs for the user; a redraw shows the sum formed then.
            if (computing || SumWord.isEmpty()) SumWord = lowNibble(InputA + InputB);
            box(385, 220, 40, 10, 10, true);
            text(385, 220, SumWord, 1);
            architectureFlags();
            break;
        case 6:
            // Puts ADD back to the list's own colour after step 5 lit it.
            text(270, 210, QStringLiteral("ADD"), 4);
            // STA 3 copies the accumulator's sum into RAM location 3.
            box(385, 220, 40, 10, 10, true);
            text(385, 220, SumWord, 1);
            box(535, 63, 38, 10, 14, true);
            text(545, 62, SumWord, 1);
            break;
        case 7:
            // The same word goes to the parallel and the serial output, each wiped first so that
            // the result of an earlier cycle does not show through.
            box(508, 246, 50, 13, 2, true);
            text(510, 248, SumWord, 15);
            box(508, 286, 50, 13, 2, true);
            text(510, 288, SumWord, 15);
            break;
        default:
            break;
    }
}

void MicroComputers::architectureFlags() {
    // The flags of the four-bit result the register keeps: the carry out of its top bit, and zero when those four
    // bits are 0000 (8 + 8 = 10000 sets both).
    const int sum = InputA + InputB;
    // With 9 + 8 = 17 there is a carry and the kept bits are 0001, so only C is set. With 0 + 0
    // only Z is set, and with 5 + 9 = 14 neither is, which leaves the message area blank.
    const bool carry = sum > 15;
    const bool zero = (sum & 0xF) == 0;
    box(24, 24, 150, 14, 15, true);
    if (carry) {
        box(103, 58, 10, 8, 7, true);
        text(105, 58, QStringLiteral("1"), 0);
    }
    if (zero) {
        box(120, 58, 15, 10, 7, true);
        text(122, 58, QStringLiteral("1"), 0);
    }
    // The case with both flags has to be tested first, or the plain carry message would be chosen
    // for 8 + 8.
    if (carry && zero)
        text(25, 25, QStringLiteral("Carry: result = zero."), 12, 8, true);
    else if (carry)
        text(25, 25, QStringLiteral("Carry: sum above 15."), 12, 8, true);
    else if (zero)
        text(25, 25, QStringLiteral("Result = Zero."), 2, 8, true);
}

// Puts both flag digits back to 0 and removes the message. InputLabel_Change calls it before the
// step is painted again, so that the flags of the new sum start from a clear register.
void MicroComputers::resetFlags() {
    box(103, 58, 10, 10, 7, true);
    text(105, 58, QStringLiteral("0"), 0);
    box(24, 24, 150, 14, 15, true);
    box(122, 58, 10, 10, 7, true);
    text(122, 58, QStringLiteral("0"), 0);
    box(25, 25, 100, 12, 15, true);
}

// ---- Page 2 ----

void MicroComputers::blockInstruction(int index) {
    // A reference to the index register that was loaded or incremented last; any name other than X
    // selects Y. It is chosen before the switch, so ADC and AND use the choice left by earlier
    // clicks.
    const QString& operand = IndexInUse == QStringLiteral("X") ? XBits : YBits;
    // Only ADC changes the carry; every instruction here sets the zero flag from the register it writes.
    const bool carry = carryShown_ == QStringLiteral("1");
    auto flags = [this](bool c, bool z) {
        ShowStatusBits(c ? QStringLiteral("1") : QStringLiteral("0"), z ? QStringLiteral("1") : QStringLiteral("0"));
    };
    // The path of every instruction that writes the accumulator: the bits are stored, then shown,
    // and then the flags are taken from the same result so that they agree with it.
    auto show = [this, &flags](const RegisterResult& r) {
        AccBits = r.bits;
        ShowAccBits();
        flags(r.carry, r.zero);
    };
    switch (index) {
        case 0:
            // The request is a one-time signal: changedata copies the bus into the latch and
            // clears it. This case touches no flag.
            latchRequested_ = true;
            changedata();
            break;
        case 1:
            // The load takes the latch and not the bus, so a bus value that has not been latched
            // does not reach the accumulator.
            show(loadBits(LatchBits, carry));
            ShowDecoder(QStringLiteral("LDA"));
            break;
        case 2:
            XBits = LatchBits;
            IndexX();
            IndexInUse = QStringLiteral("X");
            // loadBits is used here only for its zero test; the bits stay in X and the accumulator
            // is left alone.
            flags(carry, loadBits(XBits, carry).zero);
            ShowDecoder(QStringLiteral("LDX"));
            break;
        case 3:
            YBits = LatchBits;
            IndexY();
            IndexInUse = QStringLiteral("Y");
            flags(carry, loadBits(YBits, carry).zero);
            ShowDecoder(QStringLiteral("LDY"));
            break;
        case 4:
            ShowDecoder(QStringLiteral("INX"));
            // 11111111 becomes 00000000, which sets the zero flag but leaves the carry as it was.
            // X also becomes the operand of the next ADC or AND, even if Y was loaded last.
            XBits = incremented(XBits);
            IndexX();
            IndexInUse = QStringLiteral("X");
            flags(carry, loadBits(XBits, carry).zero);
            break;
        case 5:
            ShowDecoder(QStringLiteral("ADC"));
            // With 200 in the accumulator, 100 in the index register and the carry set, the sum is
            // 301: the accumulator keeps 301 - 256 = 45, and the carry is set for the next ADC.
            show(addWithCarry(AccBits, operand, carry));
            ShowAluOp(QStringLiteral("ADD"));
            break;
        case 6:
            ShowDecoder(QStringLiteral("AND"));
            show(andBits(AccBits, operand, carry));
            ShowAluOp(QStringLiteral("AND"));
            break;
        default:
            break;
    }
}

void MicroComputers::DrawBlockDiagram() {
    captionPage();
    text(280, 293, QStringLiteral("Typical register values. Program Counter = 00FCh"), 8);
    text(280, 305, QStringLiteral("X reg = #08h : Y reg = #05h : Accumulator = #3Bh."), 8);
    text(465, 15, QStringLiteral("Example."), 0, 8, false, drawing::Underlined);
    labels({{"Load Data bus AAh", 465, 30},
            {"Click Data Latch.", 465, 45},
            {"Click LDX", 465, 60},
            {"Click INX", 465, 75}},
           0);
    // Left of the address bus's high byte, drawn over this corner later.
    labels({{"Address", -4, 260}, {"Bus.", -4, 270}}, 9);
    IndexX();
    IndexY();
    text(94, 280, QStringLiteral("Data Bus."), 4);
    shadowBox(160, 100, 80, 20, 13, 0, 4);
    labels({{"Stack Pointer", 161, 100}, {"Register SP", 161, 109}}, 11);
    // The operation, the mnemonic and the flags shown last are passed back to their own display
    // methods, so a redraw brings back the result of the last instruction without carrying it out
    // again.
    ShowAluOp(aluShown_);
    ShowAccBits();
    DrawAddressBuffers();
    // The latch request has normally been used up by now, so this call shows the bus and the latch
    // without copying one to the other.
    changedata();
    for (const auto& [x, name] : {std::pair{355, "RES"}, {385, "IRQ"}, {412, "NMI"}})
        text(x, 25, QString::fromUtf8(name), 2, 8, false, drawing::Overbar);
    shadowBox(360, 50, 70, 20, 5, 5, 0);
    labels({{"Interrupt", 375, 50}, {"Logic.", 380, 58}}, 15);
    ShowDecoder(decoderShown_);
    shadowBox(480, 150, 70, 30, 7, 0, 0);
    labels({{"Timing", 499, 155}, {"Control.", 498, 164}}, 0);
    shadowBox(480, 210, 70, 30, 8, 0, 0);
    labels({{"Clock", 496, 215}, {"Generator.", 486, 225}}, 0);
    commands(500, 241, QStringLiteral("c8 d30 r60 bu15 l30 u15"));
    arrowRight(560, 271, 8, 7);
    arrowRight(560, 256, 8, 7);
    // The two clock phases, phi 1 and phi 2.
    labels({{"\u03C6" "1 Clock", 505, 258}, {"\u03C6" "2 Clock", 505, 275}}, 8);
    ShowStatusBits(carryShown_, zeroShown_);
    shadowBox(360, 260, 70, 30, 1, 0);
    labels({{"Instruction", 365, 265}, {"Register.", 370, 275}}, 15);
    internalBus(310, 50, 210, 6, "Internal Control Bus", 316, 55);
    // The control lines to the registers cross between the buses every 25 units: the data bus's name is spaced two
    // letters to 25 units so each line passes between two letters (or through a space), not across one.
    box(280, 50, 3, 210, 12, true);
    {
        const QString name = QStringLiteral("Internal Data Bus");
        // Adding 0.5 before floor rounds the steps of 12.5 to whole units: the first letters fall
        // at offsets 0, 13, 25 and 38. Two letters thus take exactly 25 units, the spacing of the
        // control lines.
        for (int i = 0; i < int(name.size()); ++i)
            if (name.at(i) != u' ') text(286, 56 + int(std::floor(12.5 * i + 0.5)), QString(name.at(i)), 12);
    }
    internalBus(130, 50, 200, 9, "Internal Address Low", 118, 50);
    internalBus(110, 120, 130, 5, "Internal Addr High", 96, 105);

    struct Arrow {
        int x, y, length;
    };
    auto arrows = [](int colour, bool both, std::initializer_list<Arrow> list) {
        for (const Arrow& a : list) horizontalArrow(a.x, a.y, a.length, colour, both);
    };
    arrows(9, false, {{85, 97, 43}});
    arrows(9, true, {{133, 110, 25}, {133, 130, 25}, {133, 185, 16}, {133, 225, 25}});
    arrows(5, false, {{85, 182, 23}});
    arrows(5, true, {{113, 142, 45}, {113, 201, 35}, {113, 235, 45}});
    // These lines reach from the register column to the control bus at 310. The data lines drawn
    // below for the same blocks lie ten units lower and stop short of the data bus at 280.
    for (int y : {55, 80, 105, 130, 155, 225}) horizontalArrow(241, y, 70, 6, false);
    // The decoder's control line leaves the control bus through the space between "Internal" and "Control".
    arrows(6, false, {{251, 180, 60}, {313, 131, 45}});
    for (int y : {65, 90, 115, 140, 165, 235}) horizontalArrow(241, y, 37, 12, false);
    arrows(12, false, {{251, 190, 27}, {251, 210, 27}});
    arrows(2, true, {{251, 270, 107}});
    for (int y : {155, 165, 175}) horizontalArrow(430, y, 48, 8, false);
    arrows(8, false, {{550, 225, 35}});

    // The lines come in two groups of eight, one for each address buffer. A label's height, y - 5,
    // is 57 + 10k for A0 to A7 and starts at 167 for A8, the same heights at which changeaddress
    // prints the bits.
    for (int k = 0; k < 16; ++k) {
        const int y = k < 8 ? 62 + 10 * k : 172 + 10 * (k - 8);
        horizontalArrow(30, y, 18, 9, false);
        draw([&] { drawing::PrintTextRight(25, y - 5, QStringLiteral("A%1").arg(k), 9, 8, 0); });
    }
    for (const auto& [x, y, length, colour] :
         {std::tuple{375, 210, 28, 2}, {425, 260, 78, 2}, {200, 260, 18, 2}, {500, 210, 28, 8}, {530, 210, 28, 8}})
        verticalArrow(x, y, length, colour, 0);
    for (int k = 7; k >= 0; --k) {
        // The highest bit is on the left, D7 at x 164 and D0 at 234, in the order in which the
        // buffer's binary word is read.
        const int x = 164 + 10 * (7 - k);
        verticalArrow(x, 296, 14, 4, 0);
        // Two units higher than the arrows' ends would put them, so that the line numbers end inside the picture.
        text(x - 4, 295, QStringLiteral("D"), 4);
        text(x - 4, 305, QString::number(k), 4);
    }
    for (int x : {370, 395, 420}) {
        verticalArrow(x, 50, 14, 2, 1);
        verticalArrow(x, 80, 8, 2, 1);
    }
    // Comes after DrawAddressBuffers, whose filled boxes would otherwise cover the counter's
    // digits and the address bits.
    changeaddress();
}

// The filled box wipes the old digits, so this serves both the full draw and a click.
void MicroComputers::IndexX() {
    shadowBox(160, 46, 80, 23, 3, 0, 11);
    text(164, 46, QStringLiteral("Register X"), 11);
    text(170, 58, XBits, 11);
}

void MicroComputers::IndexY() {
    shadowBox(160, 73, 80, 23, 3, 0, 14);
    text(164, 73, QStringLiteral("Register Y"), 14);
    text(170, 85, YBits, 14);
}

// The operation is remembered as well as printed, so that DrawBlockDiagram can show it again.
void MicroComputers::ShowAluOp(const QString& operation) {
    drawing::XOffset = kXOffset;
    aluShown_ = operation;
    shadowBox(160, 125, 80, 20, 11, 0, 5, 1, 1);
    text(165, 130, QStringLiteral("ALU   ") + operation, 5);
}

void MicroComputers::ShowAccBits() {
    drawing::XOffset = kXOffset;
    shadowBox(160, 150, 80, 24, 12, 0, 0, 1, 2);
    text(164, 150, QStringLiteral("Accumulator"), 15);
    text(161, 162, QStringLiteral("A ") + AccBits, 15);
}

void MicroComputers::ShowDecoder(const QString& mnemonic) {
    drawing::XOffset = kXOffset;
    decoderShown_ = mnemonic;
    shadowBox(360, 80, 70, 100, 6, 0, 5);
    labels({{"Instruction", 362, 115}, {"Decoder.", 367, 125}}, 15);
    text(378, 145, mnemonic, 15, 8, true);
}

// Every change of the flags goes through here. The stored carry is also the carry input of the
// next ADC, so printing a flag without storing it would change later results.
void MicroComputers::ShowStatusBits(const QString& carry, const QString& zero) {
    drawing::XOffset = kXOffset;
    carryShown_ = carry;
    zeroShown_ = zero;
    shadowBox(330, 210, 90, 30, 2, 0);
    text(331, 212, QStringLiteral("Status Register"), 15);
    text(331, 225, QStringLiteral("Carry.") + carry + QStringLiteral("  Zero.") + zero, 15);
}

// Draws the boxes and their names only; the address digits and bits are filled in by
// changeaddress.
void MicroComputers::DrawAddressBuffers() {
    drawing::XOffset = kXOffset;
    shadowBox(150, 175, 100, 22, 4, 0, 15);
    // One size smaller, so the name ends inside the box, clear of its shadow and of the arrows beside it.
    labels({{"Program Counter", 153, 175}, {"LOW", 160, 185}}, 15, 7);
    shadowBox(150, 197, 100, 22, 4, 0, 15);
    labels({{"Program Counter", 153, 197}, {"HIGH", 160, 207}}, 15, 7);
    shadowBox(50, 25, 35, 125, 14, 0, 4);
    vertical(55, 30, QStringLiteral("Addr Bus Low"), 4);
    shadowBox(50, 160, 35, 125, 14, 0, 1);
    vertical(55, 162, QStringLiteral("Addr Bus High"), 1);
}

// Shows the bus byte in the buffer and, when a request is waiting, takes it into the latch. AB
// gives 10101011 in the buffer; the latch goes on showing its older bits until it is asked to take
// them.
void MicroComputers::changedata() {
    drawing::XOffset = kXOffset;
    // Stays 0 if the text cannot be converted, so the buffer then shows eight zeros.
    int32_t value = 0;
    vb::skip([&] { value = values::HexValue(DataBusHex); });
    const QString bits = bitsOf(value, 8);
    shadowBox(150, 260, 100, 22, 9, 0);
    text(155, 260, QStringLiteral("Data Bus Buffer"), 15);
    text(170, 271, bits, 15);
    shadowBox(160, 220, 80, 22, 5, 0);
    text(161, 220, QStringLiteral("Data Latch."), 15);
    if (latchRequested_) {
        // Cleared as it is used, so the next bus change or redraw does not latch again.
        latchRequested_ = false;
        LatchBits = bits;
    }
    text(169, 231, LatchBits, 15);
}

void MicroComputers::changeaddress() {
    drawing::XOffset = kXOffset;
    box(205, 186, 25, 9, 4, true);
    box(205, 208, 25, 9, 4, true);
    // The low byte is the right-hand pair of digits: 0F3C puts 3C in the LOW buffer and 0F in the
    // HIGH one. This relies on the counter being held at its full width of four digits.
    text(210, 185, ProgCounter.right(2), 15);
    text(210, 207, ProgCounter.left(2), 15);
    int32_t value = 0;
    vb::skip([&] { value = values::HexValue(ProgCounter); });
    const QString bits = bitsOf(value, 16);
    box(66, 30, 15, 110, 14, true);
    // Bit j is printed beside line Aj. For the low byte 3C, 00111100, the lines A2 to A5 show 1
    // and the others 0.
    for (int j = 0; j < 8; ++j) {
        const int y = 57 + 10 * j;
        bitAt(bits, j) == QLatin1Char('1') ? ShowBitOne(70, y, 14, 9) : ShowBitZero(70, y, 14, 9);
    }
    box(66, 165, 15, 110, 14, true);
    // The same for A8 to A15, with the bit index moved on by 8; for the high byte 0F the lines A8
    // to A11 show 1.
    for (int j = 0; j < 8; ++j) {
        const int y = 167 + 10 * j;
        bitAt(bits, 8 + j) == QLatin1Char('1') ? ShowBitOne(70, y, 14, 5) : ShowBitZero(70, y, 14, 5);
    }
}

void MicroComputers::TheoryButton() {
    // The notes stand in page order, one entry for each page in kPages.
    static const TheoryNotes kNotes[] = {
        {"A microprocessor is the processing part of a computer. This simple model shows the processor with an input "
         "register, an output register, a ROM that holds the program and a RAM that holds data.",
         "The instructions are held in ROM and are executed one at a time, the program counter being incremented to "
         "the next instruction each time. Here the Program Counter box shows the address of the instruction being "
         "carried out; a real processor's counter has already moved on to the next address while it executes.",
         "The example program stores a 4-bit input word in RAM location five, where it stays until it is overwritten "
         "or the supply is removed.",
         "The input register is cleared before the RAM is copied to the output register. One instruction is carried "
         "out for each clock pulse."},
        {"A micro-computer is a microprocessor with on-board ROM and RAM. Here it runs a program that adds two 4-bit "
         "numbers and outputs the result to the parallel port.",
         "Input and output pass through the accumulator, which always holds the result of the last operation.",
         "A sum above 15 does not fit a four-bit register: the carry out of its top bit sets the carry flag C in the "
         "status register, and the register keeps the low four bits.",
         "The zero flag Z is set when the four bits kept are 0000, as after 0 + 0 or 8 + 8. An input is a read, "
         "while changing memory and output are writes."},
        {"The block diagram shows the data-handling and control sections of a microprocessor.",
         "The program counter holds the 16-bit address as four hexadecimal digits, giving 65,536 locations, and is "
         "incremented as each instruction is carried out.",
         "Data passes from the data bus to a buffer and is latched; the instruction buttons copy the latch into the "
         "registers, so data must be entered and latched before an instruction uses it.",
         "INX adds one to register X (11111111 becomes 00000000). ADC adds the index register and the carry to the "
         "accumulator, which keeps the low eight bits of the sum; the carry is set when the sum is above 255. AND "
         "combines them bit by bit. The loads, INX, ADC and AND set the zero flag from their result; only ADC changes "
         "the carry."},
    };
    showPageTheory(kNotes);
}

}  // namespace topics::micro
