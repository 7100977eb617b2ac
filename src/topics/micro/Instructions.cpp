// Instructions and control: four pages, the control bus and chip selects animated by two timers that hand over to
// each other, every timed step drawn over the page in place and shown again by a redraw.
#include "topics/micro/Instructions.h"

#include "drawing/Context.h"
#include "drawing/Text.h"
#include "platform/forms/Form.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/micro/InPlace.h"
#include "topics/micro/LogicTags.h"
#include "values/ValueEntry.h"

#include <QPushButton>
#include <cmath>

namespace topics::micro {

namespace {

using namespace kit;
using W = Instructions;

constexpr int kXOffset = 50;
constexpr double kYScale = 1.28;
constexpr double kChipYScale = 1.21;
constexpr int kInterval = 1000;

const Triggers kCodeTriggers{"Code 00", "Code 01", "Code 10", "Code 11"};

const Page kPages[] = {
    {.title = "Instruction Register.",
     .triggers = kCodeTriggers,
     .buttons = {ValueButton("Register A", "Binary No.", &W::RegisterABits, binaryWord(8)),
                 ValueButton("Operand", "Binary No.", &W::OperandBits, binaryWord(8))},
     .xOffset = kXOffset},
    {.title = "Instruction Decoder.", .triggers = kCodeTriggers, .xOffset = kXOffset},
    {.title = "Control Signals.", .triggers = {"Read/Write", "Select Chip", "Clock"}, .xOffset = kXOffset},
    {.title = "Chip Select.",
     .triggers = kNoTriggers,
     .buttons = {ValueButton("8-bit Address", "Binary No.", &W::ChipAddressBits, binaryWord(8))},
     .xOffset = kXOffset,
     .yScale = kChipYScale},
};

constexpr const char* kCodes[] = {"00", "01", "10", "11"};
constexpr const char* kFunctions[] = {"AND", "OR", "XOR", "NOT"};

// ---- The chip-select page's devices, numbered by A7 A6 ----

struct Device {
    const char* legend;
    QPoint legendAt, tagAt, eraseAt;
};
const Device kDevices[] = {
    {"0  0 = Output Register.", {160, 10}, {430, 235}, {425, 235}},
    {"0  1 = Read Only Memory.", {160, 25}, {200, 220}, {200, 220}},
    {"1  0 = Input Register.", {370, 10}, {430, 175}, {425, 175}},
    {"1  1 = Random Access Memory.", {370, 25}, {110, 220}, {110, 220}},
};

// The RAM and the ROM: box, labels, the gate below their address lines and its wiring from A7 and A6.
struct MemoryChip {
    int x;
    const char* name;
    int colour, nameColour, selectX, addressColour, gateX;
    const char* wiring;
};
const MemoryChip kMemoryChips[] = {
    {30, "RAM", 12, 15, 75, 9, 130, "c9 d120 br7 bd36 c2 d9 d20 l35 br42 bu65 c9 u112"},
    {230, "ROM", 11, 9, 235, 1, 187, "c9 d80 bd40 br7 bd36 c2 d9 d20 r35 bl28 bu65 c9 u110"},
};

void legendLines() {
    for (const Device& d : kDevices) text(d.legendAt.x(), d.legendAt.y(), QString::fromUtf8(d.legend), 6, 8, true);
}

// Six address drops from A0 (on its line at y 120) to A5, each a junction dot and a line down.
void addressDrops(int xA0, int bottomY, bool toBottom) {
    for (int j = 0; j < 6; ++j) {
        const int x = xA0 - 10 * j, y = 120 - 10 * j;
        smallDot(x, y, 9);
        if (toBottom)
            lineTo(x, y, x, bottomY, 9);
        else
            line(0, x, y, 0, 100, 9);
    }
}

// An inverter on an address line, drawn down from (x, y), with its output bubble.
void addressInverter(int x, int y) {
    commands(x, y, QStringLiteral("c2 d15 l10 f10 bd5 d10 bu15 e10 l20"));
    circle(x, y + 28, 3, 2);
}

// The gate arc: centre, radius 15, from one angle to the other in degrees.
void gateArc(int x, int y, double from, double to) {
    circle(0, x, y, 15, 2, 1, radians(from), radians(to));
}

// The input and the output register: box, labels, and the select gate left of the box with its wiring.
struct IoRegister {
    int y, colour;
    const char* name;
    int nameColour, gateX;
    const char* gate;
};
void ioRegister(const IoRegister& r) {
    shadowedBox(450, r.y, 135, 40, r.colour, 8);
    labels({{480, r.y + 15, QString::fromUtf8(r.name), r.nameColour},
            {452, r.y + 25, QStringLiteral("C/S"), 2},
            {470, r.y + 1, QStringLiteral("A5 - A0"), 9},
            {540, r.y + 29, QStringLiteral("D3 - D0"), 4}});
    gateArc(r.gateX, r.y + 31, 270, 90);
    commands(r.gateX, r.y + 19, QString::fromUtf8(r.gate));
}

}  // namespace

// ---- The pure logic ----

int operationRow(const QString& code) {
    for (int k = 0; k < 4; ++k)
        if (code == QLatin1String(kCodes[k])) return k;
    return -1;
}

QString instructionResult(const QString& code, const QString& registerA, const QString& operand) {
    QString result = QStringLiteral("00000000");
    const int row = operationRow(code);
    if (row < 0) return result;
    for (int i = 0; i < 8; ++i) {
        const bool a = registerA.mid(i, 1) == QLatin1String("1");
        const bool b = operand.mid(i, 1) == QLatin1String("1");
        const bool bits[] = {a && b, a || b, a != b, !a};
        if (bits[row]) result[i] = QLatin1Char('1');
    }
    return result;
}

int selectedChip(const QString& a7, const QString& a6) {
    const auto bit = [](const QString& s) { return s == QLatin1String("1") ? 1 : s == QLatin1String("0") ? 0 : -1; };
    const int high = bit(a7), low = bit(a6);
    if (high < 0 || low < 0) return -1;
    return 2 * high + low;
}

std::array<QString, 8> addressBitsOf(const QString& address) {
    std::array<QString, 8> bits;
    for (int i = 0; i < 8; ++i) bits[size_t(i)] = address.mid(7 - i, 1);
    return bits;
}

// ---- The window ----

Instructions::Instructions()
    : KitWindow({.name = "Instructions",
                 .topicNumber = 98,
                 .heading = "INSTRUCTIONS and CONTROL",
                 .triggers = 4,
                 .inputs = 3,
                 .clearsCalcbox = false,
                 .activationTimers = {"Timer1", "Timer2"}}) {}

std::span<const Page> Instructions::pages() const {
    return kPages;
}

void Instructions::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
    Timer1 = addTimer(QStringLiteral("Timer1"), kInterval, [this] { Timer1_Timer(); });
    Timer2 = addTimer(QStringLiteral("Timer2"), kInterval, [this] { Timer2_Timer(); });
}

void Instructions::presetDefaults(int) {
    RegisterABits = QStringLiteral("10101111");
    OperandBits = QStringLiteral("11010001");
    OperationCode = QStringLiteral("00");
    ResultBits = QStringLiteral("00000000");
    ChipAddressBits = QStringLiteral("10110101");
}

void Instructions::setUpPage(int) {
    // A page opens as its first drawing shows it; the timed steps draw from the first tick on.
    clockShown_ = bannerShown_ = levelsShown_ = highlightShown_ = false;
    // One chain of the two timers, on every page, while the window is the active one.
    if (forms::FormRegistry::instance().activeForm() == this) resumeTimers();
}

void Instructions::drawPage(int page) {
    if (page == RegisterPage) InstructionRegisterPage();
    if (page == DecoderPage) InstructionDecoderPage();
    if (page == ControlPage) ControlSignalsPage();
    if (page == ChipSelectPage) ChipSelectDecodePage();
}

void Instructions::InputLabel_Change(int index) {
    if (page() != ChipSelectPage) {
        KitWindow::InputLabel_Change(index);
        return;
    }
    if (values::InputLatch) return;
    const auto& buttons = currentPage().buttons;
    if (index < 0 || index >= int(buttons.size())) return;
    vb::skip([&] { buttons[size_t(index)].store(*this); });
    // The address is shown in place; the page is not drawn again.
    InPlace in(*this, kXOffset, kChipYScale);
    ShowAddressBits();
}

void Instructions::Trigger_Click(int index) {
    if (page() == ControlPage) {
        if (index == 0) {
            OperationCode = QStringLiteral("R");
            ReadSelected = !ReadSelected;
        } else if (index == 1) {
            OperationCode = QStringLiteral("S");
            RamSelected = !RamSelected;
        } else if (index == 2) {
            OperationCode = QStringLiteral("C");
            InPlace in(*this, kXOffset, kYScale);
            line(0, 300, 285, 200, 0, 15);
            line(0, 300, 235, 0, 50, 15);
        }
        return;
    }
    if (index < 0 || index > 3) return;
    OperationCode = QString::fromUtf8(kCodes[index]);
    results();
}

void Instructions::Timer1_Timer() {
    if (page() == ChipSelectPage) {
        InPlace in(*this, kXOffset, kChipYScale);
        highlightStep();
        highlightShown_ = true;
    }
    if (Timer1) Timer1->setEnabled(false);
    if (Timer2) Timer2->setEnabled(true);
}

void Instructions::Timer2_Timer() {
    if (page() == ControlPage) {
        InPlace in(*this, kXOffset, kYScale);
        clockStep(ClockPhase);
        ClockPhase = !ClockPhase;
        clockShown_ = true;
        // The choices show at the falling edge.
        if (ClockPhase) {
            bannerShown_ = true;
            bannerRead_ = ReadSelected;
            bannerRam_ = RamSelected;
            statusBanner(bannerRead_, bannerRam_);
        }
    } else if (page() == ChipSelectPage) {
        InPlace in(*this, kXOffset, kChipYScale);
        levelStep();
        levelsShown_ = true;
        highlightShown_ = false;
    }
    if (Timer1) Timer1->setEnabled(true);
    if (Timer2) Timer2->setEnabled(false);
}

// ---- Page 0: the instruction register ----

void Instructions::InstructionRegisterPage() {
    captionPage();
    shadowedBox(150, 100, 275, 75, 4, 0);
    line(0, 150, 125, 275, 0, 0);
    line(0, 300, 125, 0, 50, 0);
    text(195, 105, QStringLiteral("Program Instruction Register."), 11, 9, true);
    text(160, 127, QStringLiteral("Operation."), 14, 8, true);
    text(310, 127, QStringLiteral("Operand."), 14, 8, true);

    shadowedBox(20, 190, 160, 110, 1, 9);
    text(35, 200, QStringLiteral("Typical  ALU Operations."), 14, 8, false, drawing::Underlined);
    text(50, 220, QStringLiteral("Code.     Function."), 14);

    shadowedBox(310, 215, 250, 90, 2, 10);
    text(320, 220, QStringLiteral("Program Task."), 15, 8, false, drawing::Underlined);
    labels({{"To carry out selected logic function", 320, 240},
            {"between Operand and Register A.", 320, 255},
            {"The accumulator is automatically", 320, 270},
            {"updated after each operation.", 320, 285}},
           15);

    shadowedBox(50, 40, 150, 40, 5, 13);
    text(60, 42, QStringLiteral("Accumulator"), 11);
    shadowedBox(400, 40, 150, 40, 14, 9);
    text(410, 42, QStringLiteral("Register A"), 1);

    text(450, 90, QStringLiteral("Example."), 0, 8, false, drawing::Underlined);
    labels({{"Register A", 450, 112},
            {"Operand", 450, 125},
            {"Accumulator results", 450, 140},
            {"AND", 470, 155},
            {"OR", 470, 167},
            {"XOR", 470, 179},
            {"NOT", 470, 191},
            {"00001010", 515, 112},
            {"00011111", 515, 125},
            {"00001010", 515, 155},
            {"00011111", 515, 167},
            {"00010101", 515, 179},
            {"11110101", 515, 191}},
           0);

    const int row = operationRow(OperationCode);
    if (row >= 0) box(45, 235 + 15 * row, 100, 12, 11, true);
    for (int k = 0; k < 4; ++k) {
        const int colour = k == row ? 1 : 14;
        text(60, 235 + 15 * k, QString::fromUtf8(kCodes[k]), colour);
        text(110, 235 + 15 * k, QString::fromUtf8(kFunctions[k]), colour);
    }

    ResultBits = instructionResult(OperationCode, RegisterABits, OperandBits);
    box(435, 55, 100, 15, 14, true);
    text(440, 55, RegisterABits, 1, 8, true);
    box(85, 56, 100, 15, 5, true);
    text(90, 55, ResultBits, 10, 8, true);
    box(195, 148, 50, 20, 4, true);
    text(200, 150, OperationCode, 15, 8, true);
    box(325, 148, 100, 20, 4, true);
    text(330, 150, OperandBits, 15, 8, true);

    // NOT takes no operand.
    const bool usesOperand = OperationCode != QLatin1String("11");
    enableValue(1, usesOperand);
}

// ---- Page 1: the instruction decoder ----

void Instructions::InstructionDecoderPage() {
    captionPage();
    shadowedBox(100, 50, 200, 150, 12, 4);
    text(110, 53, QStringLiteral("Instruction Decoder."), 11, 10, true);
    shadowedBox(400, 75, 175, 100, 11, 8);
    labels({{"Arithmetic", 440, 90}, {"and", 460, 110}, {"Logic Unit.", 440, 130}}, 4, 8, true);
    shadowedBox(180, 70, 100, 120, 9, 1);
    labels({{"2 - 4", 200, 90}, {"Line", 200, 110}, {"Decoder.", 200, 130}}, 15, 8, true);

    const int zoom = int(std::nearbyint(drawing::ZoomStep));
    text(112 + 2 * zoom, 260, QStringLiteral("B"), 1, 10, true);
    text(145 + 2 * zoom, 260, QStringLiteral("A"), 1, 10, true);
    wires({{125, 255, "c1 u140 r55 bd25 l30 d115 "},
           {281, 100, "c4 r119 bd20 l119 bd20 r119 bd20 l119"},
           {460, 176, "c6 d30 r40 u5 f14 g14 u5 l65 u48 r25"},
           {420, 44, "c3 d20 l5 f10 r10 e10 l5 u20 l20"},
           {520, 44, "c5 d20 l5 f10 r10 e10 l5 u20 l20"}});
    labels({{520, 207, QStringLiteral("Resultant."), 6},
            {410, 30, QStringLiteral("Word A"), 3},
            {510, 30, QStringLiteral("Word B"), 5}},
           true);

    for (int k = 0; k < 4; ++k) {
        oneZeroBox(325, 85 + 20 * k, 1, false);
        text(365, 85 + 20 * k, QString::fromUtf8(kFunctions[k]), 4);
    }

    box(105, 275, 75, 30, 15, true);
    shadowedBox(110, 280, 50, 18, 13);
    const QString spaces(int(std::nearbyint(drawing::ZoomStep + 2)), QLatin1Char(' '));
    text(120, 282, OperationCode.left(1) + spaces + OperationCode.right(1), 14, 10, true);

    shadowedBox(245, 215, 110, 85, 2);
    text(251, 220, QStringLiteral("Operation Codes."), 11);

    const int row = operationRow(OperationCode);
    if (row >= 0) {
        oneZeroBox(325, 85 + 20 * row, 1, true);
        text(365, 85 + 20 * row, QString::fromUtf8(kFunctions[row]), 1);
        box(255, 234 + 15 * row, 73, 13, 11, true);
    }
    for (int k = 0; k < 4; ++k) {
        const int colour = k == row ? 1 : 11;
        text(260, 235 + 15 * k, QString::fromUtf8(kCodes[k]), colour);
        text(290, 235 + 15 * k, QString::fromUtf8(kFunctions[k]), colour);
    }
}

// ---- Page 2: the control signals ----

void Instructions::ControlSignalsPage() {
    captionPage();
    labels({{"Action clocked on falling", 220, 275}, {"edge of waveform.", 220, 290}}, 9);
    commands(50, 100, QStringLiteral("c8 r100 d100 l100"));
    // Out over the box's open side far enough to end before the pin names.
    labels({{"Microprocessor", 14, 125}, {"or", 70, 140}, {"CPU.", 60, 155}}, 5, 8, true);
    box(350, 111, 105, 77, 1, false);

    static constexpr const char* kSignals[][2] = {
        {"RD", "Read"}, {"WR", "Write"}, {"CE1", "Chip Enable 1."}, {"CE2", "Chip Enable 2."}, {"\u03C6" "1", "Clock"}};
    for (int k = 0; k < 5; ++k) {
        const int y = 114 + 15 * k;
        text(125, y, QString::fromUtf8(kSignals[k][0]), 8);
        text(355, y, QString::fromUtf8(kSignals[k][1]), 8);
        line(0, 350, y - 3, 105, 0, 1);
        line(0, 150, y + 5, 50, 0, 1);
        arrowRight(200, y + 5, 1, 7);
    }
    labels({{"e.g. RAM", 480, 141}, {"e.g. Input/", 480, 155}, {"Output Port.", 500, 167}}, 8, 7);
    commands(220, 105, QStringLiteral("c4 f10 d25 f10 g10 d25 g10"));
    text(250, 145, QStringLiteral("Control Bus."), 4, 8, true);
    line(0, 385, 200, 50, 0, 1);
    arrowRight(435, 200, 1, 7);
    labels({{"Control Signals", 370, 210}, {"to Computer ICs", 370, 220}}, 1);

    oneZeroBox(460, 114, 1, true);
    oneZeroBox(460, 129, 4, false);
    oneZeroBox(460, 144, 6, true);
    oneZeroBox(460, 159, 12, false);
    oneZeroBox(460, 174, 9, false);

    // The clock and banner as the ticks left them.
    if (clockShown_) clockStep(!ClockPhase);
    if (bannerShown_) statusBanner(bannerRead_, bannerRam_);
}

// The clock's phase drawn: the pulse light blue over the edge just reached, the falling-edge arrow, and the tag of
// the level after that edge (0 after the falling edge, 1 after the rising one).
void Instructions::clockStep(bool phase) {
    oneZeroBox(460, 174, 9, phase);
    const int arrowColour = phase ? 15 : 9;
    arrowDown(155, 275, arrowColour, 8);
    commands(105, 285,
             phase ? QStringLiteral("c9 r25 u25 c7 r25 d25 r25") : QStringLiteral("c7 r25 u25 c9 r25 d25 r25"));
}

// The banner of the falling edge: reading or writing, and which chip is enabled, with their level tags.
void Instructions::statusBanner(bool read, bool ram) {
    box(40, 13, 350, 30, 11, true);
    box(40, 13, 350, 30, 4, false);
    const int width = read ? text(50, 20, QStringLiteral("Reading"), 1, 10, true)
                           : text(50, 20, QStringLiteral("Writing"), 4, 10, true);
    oneZeroBox(460, 114, 1, read);
    oneZeroBox(460, 129, 4, !read);
    const int after = 50 + width + 10;
    if (ram)
        text(after, 20, QStringLiteral("   Random Access Memory."), 6, 10, true);
    else
        text(after, 20, QStringLiteral(" Input/Output Port."), 12, 10, true);
    oneZeroBox(460, 144, 6, ram);
    oneZeroBox(460, 159, 12, !ram);
}

// ---- Page 3: the chip-select decoding ----

void Instructions::ChipSelectDecodePage() {
    captionPage();
    static constexpr const char* kLines[] = {"A7", "A6", "A5", "A4", "A3", "A2", "A1", "A0"};
    for (int k = 0; k < 8; ++k) {
        const int y = 50 + 10 * k;
        line(0, 30, y, 530, 0, 9);
        // The name stands 5 picture units above its line.
        const int nameY = int(std::nearbyint((double(y) * kChipYScale - 5) / kChipYScale));
        text(575, nameY, QString::fromUtf8(kLines[k]), 9);
    }

    for (const MemoryChip& m : kMemoryChips) {
        addressDrops(m.x + 60, 0, false);
        shadowedBox(m.x, 170, 70, 100, m.colour, 8);
        text(m.x + 15, 210, QString::fromUtf8(m.name), m.nameColour, 8, true);
        labels({{m.selectX, 230, QStringLiteral("C/S"), 2},
                {m.x + 15, 172, QStringLiteral("A5 - A0"), m.addressColour},
                {m.x + 15, 255, QStringLiteral("D3 - D0"), 4}});
        commands(m.gateX, 170, QStringLiteral("c2 d10 l8 d15 br30 u15 l8 u10 d10 l20"));
        gateArc(m.gateX + 7, 195, 180, 1);
        commands(m.gateX, 50, QString::fromUtf8(m.wiring));
    }
    addressInverter(187, 130);

    smallDots(9, {{130, 50}, {187, 50}, {315, 50}, {355, 50}, {144, 60}, {201, 60}, {330, 60}, {370, 60}});

    addressDrops(520, 240, true);
    ioRegister({160, 13, "Input Register.", 0, 410, "c2 L20 D24.5 R20 BL20 BU7 L20 BU12 R20"});
    addressInverter(370, 130);
    commands(370, 60, QStringLiteral("c9 d70 bd40 c2 d15 bd11 c9 l15 u145"));
    commands(428, 191, QStringLiteral("c2 r20 bd60 l40"));

    smallDots(4, {{280, 278}, {270, 288}, {260, 298}, {250, 308}, {570, 278}, {560, 288}, {550, 298}, {540, 308}});

    ioRegister({220, 14, "Output Register.", 6, 391, "c2 L22 D25 R22 BL22 BU8 L20 BU11 R20"});
    addressInverter(315, 145);
    addressInverter(330, 205);
    commands(315, 50, QStringLiteral("c9 d95 bd40 c2 d71 r35 bu11 l20 bu40 c9 u145"));

    wires({{80, 270, "c4 d8 r200 u8 d8 r295 l5 u18 bu40 u20"},
           {70, 270, "c4 d18 r200 u18 d18 r305 l15 u28 bu40 u20"},
           {60, 270, "c4 d28 r200 u28 d28 r315 l25 u38 bu40 u20"},
           {50, 270, "c4 d38 r200 u38 d38 r325 l35 u48 bu40 u20"}});
    labels({{"D0", 585, 270}, {"D1", 585, 280}, {"D2", 585, 290}, {"D3", 585, 300}}, 4);

    const int width = text(35, 312, QStringLiteral("Addresses of the four devices above."), 1);
    text(35 + width + 10, 312, QStringLiteral("00110101 : 01110101 : 10110101 :11110101"), 1);

    labels({{"A7 A6 Chip", 30, 10}, {"Select Modes.", 30, 25}}, 2, 8, true);
    commands(135, 5, QStringLiteral("c2 m5,5 d10 m5,5 m-5,5 d10 m-5,5"));
    legendLines();

    ShowAddressBits();
    relabel(*this, 0, ChipAddressBits);

    // The flashing as the ticks left it.
    if (levelsShown_) levelStep();
    if (highlightShown_) highlightStep();
}

void Instructions::ShowAddressBits() {
    const std::array<QString, 8> bits = addressBitsOf(ChipAddressBits);
    for (int i = 7; i >= 0; --i) oneZeroBox(15, 43 + 10 * (7 - i), 1, bits[size_t(i)] == QLatin1String("1"));
    const bool a7 = bits[7] == QLatin1String("1");
    const bool a6 = bits[6] == QLatin1String("1");
    for (QPoint p : {QPoint(110, 130), QPoint(168, 130), QPoint(297, 130), QPoint(355, 200)})
        oneZeroBox(p.x(), p.y(), 1, a7);
    for (QPoint p : {QPoint(148, 130), QPoint(205, 130), QPoint(335, 130), QPoint(375, 130)})
        oneZeroBox(p.x(), p.y(), 1, a6);
}

int Instructions::addressedChip() const {
    const std::array<QString, 8> bits = addressBitsOf(ChipAddressBits);
    return selectedChip(bits[7], bits[6]);
}

// The selected device's legend line in light red and its output tag blanked.
void Instructions::highlightStep() {
    const int device = addressedChip();
    if (device < 0) return;
    const Device& d = kDevices[device];
    box(d.legendAt.x() - 5, d.legendAt.y() - 2, 200, 17, 15, true);
    text(d.legendAt.x(), d.legendAt.y(), QString::fromUtf8(d.legend), 12, 8, true);
    box(d.eraseAt.x(), d.eraseAt.y(), 15, 10, 15, true);
}

// The legend lines in brown and the output tags: 1 for the selected device, 0 for the others.
void Instructions::levelStep() {
    legendLines();
    const int device = addressedChip();
    for (int k = 0; k < 4; ++k) {
        const QPoint at = kDevices[k].tagAt;
        if (k == device)
            oneZeroBox(at.x(), at.y(), 12, true);
        else
            oneZeroBox(at.x(), at.y(), 2, false);
    }
}

// ---- Theory notes ----

void Instructions::TheoryButton() {
    static const TheoryNotes kNotes[] = {
        {"A program instruction holds two parts: the operation, which says what is to be done, and the operand, the "
         "data or address it is done with.",
         "The program sits in read-only memory and its instructions are fetched in order from the address the "
         "program counter holds, which moves on after each one.",
         "The operation part goes to the instruction decoder, which also sets the R/W line; the operand goes to the "
         "arithmetic and logic unit together with Register A.",
         "The result of each operation is left in the accumulator, which always holds the last result."},
        {"Inside the instruction decoder a 2-4 line decoder turns the 2-bit operation code into one of four function "
         "lines.",
         "For each code one output line goes high, and it closes one switch in the arithmetic and logic unit, which "
         "then carries out that function. The Arithmetic and Logic Unit topic shows how the functions are built.",
         "Real processors have hundreds of instructions, so their operation codes are longer and their decoders much "
         "larger.",
         "Each code needs its own decoder output and its own path into the unit, which is why decoding takes so much "
         "of a processor's wiring."},
        {"The control bus carries the signals with which the processor directs the chips around it; the read/write "
         "line changes between reading from and writing to a chip.",
         "Chip-select outputs enable the one chip the processor is working with, while the others stay disabled.",
         "A clock runs freely all the time, and the actions on the buses are taken on its falling edge, so that "
         "every chip acts in step.",
         "The chip enables are not set one by one: they are decoded from the address the processor puts on the "
         "address bus."},
        {"Chip select lets many devices share the same address and data buses: only the device whose select input "
         "is high is enabled, and the others ignore the buses.",
         "Address lines A0 to A5 reach every device and address sixty-four locations in each.",
         "Address lines A6 and A7 are decoded by the gates into the four chip selects: their four combinations "
         "select the output register, the ROM, the input register or the RAM.",
         "The lower six bits do not affect the chip select; they only choose the location inside the device that is "
         "selected."},
    };
    showPageTheory(kNotes);
}

}  // namespace topics::micro
