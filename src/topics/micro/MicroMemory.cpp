// Microprocessor memory: the diode-matrix ROM programmed with random bits and read row by row, and the RAM whose
// rows are written and read through the address, R/W and data lines; the buttons and the entry draw in place.
#include "topics/micro/MicroMemory.h"

#include "drawing/Context.h"
#include "drawing/Lines.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/micro/InPlace.h"
#include "topics/micro/LogicTags.h"
#include "values/ValueEntry.h"

#include <QPushButton>
#include <algorithm>

namespace topics::micro {

namespace {

using namespace kit;

constexpr int kXOffset = 75;
constexpr double kYScale = 1.28;

const Page kPages[] = {
    {.title = "Read Only Memory.", .triggers = {kShown, kShown, "Re-Program"}, .xOffset = kXOffset},
    {.title = "Random Access Memory.", .triggers = {kShown, kShown, "R/W"}, .xOffset = kXOffset},
};

const PanelPlace kTriggerPlaces[] = {{4680, 600, 1455, 375}, {6120, 600, 1455, 375}, {7560, 600, 1455, 375}};

// The data lines D0 to D3 of both pages, at their x.
constexpr int kLevelX[] = {370, 290, 210, 130};
// A RAM row's cells: the bit boxes of D0 to D3, and the y of the boxes in row 0 (each next row 70 lower).
constexpr int kCellBitX[] = {365, 285, 205, 125};
constexpr int kCellBitY = 37;
// The decoder outputs' level boxes, output 0 to 3.
constexpr int kDecoderOutputY[] = {55, 95, 165, 222};

// A title panel: a filled box outlined in red and its two lines in yellow.
void titlePanel(int x, int y, int width, int height, const QString& first, QPoint at1, const QString& second,
                QPoint at2) {
    box(x, y, width, height, 12, true);
    box(x, y, width, height, 4, false);
    text(at1.x(), at1.y(), first, 14, 10, true);
    text(at2.x(), at2.y(), second, 14, 10, true);
}

void addressInputs() {
    arrowUp(10, 235, 5, 7);
    arrowUp(30, 235, 5, 7);
}

// The 2-to-4 line decoder with its address inputs: its box from x, its name's lines from textX ("Decoder" from
// decoderX).
void decoder(int x, int colour, int textX, int decoderX) {
    shadowedBox(x, 70, 55, 150, colour);
    labels({{"2 - 4", textX, 120}, {"Line", textX, 140}, {"Decoder", decoderX, 160}}, 15);
    commands(10, 221, QStringLiteral("C5 D30 BR20 U30"));
    labels({{"A1", 5, 255}, {"A0", 25, 255}}, 5);
}

}  // namespace

QString ramWordOf(const QString& entry) {
    return paddedWord(entry, 4);
}

std::array<bool, 4> ramBits(const QString& word) {
    std::array<bool, 4> bits{};
    for (int d = 0; d < 4; ++d) {
        const int i = int(word.size()) - 1 - d;
        bits[size_t(d)] = i >= 0 && vb::Val(QString(word[i])) != 0;
    }
    return bits;
}

MicroMemory::MicroMemory()
    : KitWindow({.name = "MicroMemory",
                 .topicNumber = 100,
                 .heading = "MICROPROCESSOR MEMORY",
                 .triggers = 3,
                 .inputs = 4,
                 .clearsCalcbox = false,
                 .triggerCaptions = {"A0", "A1"}}) {}

std::span<const Page> MicroMemory::pages() const {
    return kPages;
}

void MicroMemory::createOwnControls(QWidget*) {
    layOutValuePanel(*this, {.triggers = kTriggerPlaces});
}

void MicroMemory::presetDefaults(int) {
    for (int r = 0; r < 4; ++r) RamWord[size_t(r)] = QStringLiteral("0000");
}

void MicroMemory::setUpPage(int page) {
    // The RAM page's one value button; its caption names the selected row.
    values::LastInputIndex = page == RandomAccess ? 0 : -1;
    enableEntry();
}

void MicroMemory::drawPage(int page) {
    if (page == ReadOnly) DrawRomPage();
    if (page == RandomAccess) DrawRamPage();
}

// ---- Page 0: the read-only memory ----

void MicroMemory::DrawRomPage() {
    captionPage();
    titlePanel(425, 27, 130, 43, QStringLiteral("READ ONLY"), {435, 32}, QStringLiteral("MEMORY."), {455, 52});
    text(420, 80, QStringLiteral("Program ROM."), 4, 8, true, drawing::Underlined);
    text(420, 110, QStringLiteral("Select Re-Program."), 4);
    text(420, 160, QStringLiteral("Read ROM."), 1, 8, true, drawing::Underlined);
    labels({{"Input Row Address A0,A1.", 420, 190}, {"Read Data on D0 - D3.", 420, 205}}, 1);
    addressInputs();
    commands(150, 39, QStringLiteral("C12 D222 BR80 U222 BR80 D222 BR80 U222"));
    commands(150, 269, QStringLiteral("C12 R10 BR70 R10 BR70 R10 BR70 R10"));
    for (int b = 0; b < 4; ++b) {
        const int x = 150 + 80 * (3 - b);
        VertmemR(x, 270, QString::number(b));
        text(x + 8, 270, QStringLiteral("D") + QString::number(b), 1);
    }
    decoder(-10, 3, 3, -5);
    wires({{50, 90, "C9 R20 U80 R260"},
           {50, 110, "C9 R30 U30 R250"},
           {50, 180, "C9 R30 U30 R250"},
           {50, 200, "C9 R20 D20 R260 "}});
    // Choosing the page programs the ROM afresh and moves to the other row, as the A0 button does; a redraw shows
    // the contents and the row in use.
    if (firstDrawOfChange()) {
        ProgramRom();
        AddressA0 = !AddressA0;
    } else {
        for (int r = 0; r < 4; ++r)
            for (int b = 0; b < 4; ++b) drawRomCell(b, r);
    }
    SelectRow();
    OutputRomCell();
}

int MicroMemory::RandomRomBit() {
    return std::clamp(int(vb::Rnd() * 2), 0, 1);
}

void MicroMemory::ProgramRom() {
    vb::RandomizeFromClock();
    for (int r = 0; r < 4; ++r)
        for (int b = 0; b < 4; ++b) {
            RomData[size_t(b)][size_t(r)] = RandomRomBit() == 1 ? QStringLiteral("1") : QStringLiteral("0");
            drawRomCell(b, r);
        }
}

void MicroMemory::drawRomCell(int bit, int row) {
    const int x = 330 - 80 * bit, y = 15 + 70 * row;
    const bool one = RomData[size_t(bit)][size_t(row)] == u"1";
    // A good diode in light red, an open one in grey.
    commands(x, y - 5, QStringLiteral("c%1 d30 R10 U10 D20 M+20,-10 M-20,-10 BR20 D20 U10 R30").arg(one ? 12 : 8));
    oneZeroBox(x + 35, y + 12, 4, one);
}

void MicroMemory::VertmemR(int x, int y, const QString& name) {
    line(0, x, y, 0, -15, 1);
    line(0, x, y, 0, 10, 1);
    box(x - 7, y + 9, 14, 25, 1, false);
    line(0, x, y + 35, 0, 12, 1);
    box(x - 10, y + 45, 20, 2, 0, true);
    text(x + 10, y + 20, QStringLiteral("R") + name, 1);
}

void MicroMemory::SelectRow() {
    levelBox(26, 268, 5, AddressA0);
    levelBox(6, 268, 5, AddressA1);
    SelectedRow = selectedRow(AddressA0, AddressA1);
    if (!SelectButton.empty() && SelectButton[0])
        SelectButton[0]->setText(QStringLiteral("Data Row %1.").arg(SelectedRow));
    for (int k = 0; k < 4; ++k) levelBox(55, kDecoderOutputY[k], 9, k == SelectedRow);
}

void MicroMemory::OutputRomCell() {
    for (int b = 0; b < 4; ++b) oneZeroBox(395 - 80 * b, 256, 1, RomData[size_t(b)][size_t(SelectedRow)] == u"1");
}

// ---- Page 1: the random-access memory ----

void MicroMemory::DrawRamPage() {
    captionPage();
    // Choosing the page starts at row 0 with every cell shown as 0; a redraw shows what had been shown.
    if (firstDrawOfChange()) {
        AddressA0 = AddressA1 = false;
        rowShown_ = {};
        dataShown_ = modeShown_ = false;
    }
    titlePanel(400, 30, 159, 40, QStringLiteral("RANDOM ACCESS"), {410, 32}, QStringLiteral("MEMORY."), {430, 52});
    text(405, 80, QStringLiteral("Write to RAM."), 4, 8, true, drawing::Underlined);
    labels({{"1. Select Write to RAM.", 400, 110},
            {"2. Select Row Address, A0,A1.", 400, 125},
            {"3. Input logic states, D0 - D3.", 400, 140}},
           4);
    text(300, 305, QStringLiteral("Only least significant four bits shown."), 8);
    text(405, 160, QStringLiteral("Read RAM."), 1, 8, true, drawing::Underlined);
    labels({{"1. Select Read RAM.", 400, 190},
            {"2. Select Row Address, A0,A1.", 400, 205},
            {"3. Read data on D0 - D3.", 400, 220}},
           1);
    addressInputs();
    commands(65, 280, QStringLiteral("C6 R20 U225 BR80 D225 BR80 U225 BR80 D225 L260 m-20,20"));
    readWriteLabel(25, 305, 6);
    commands(150, 27, QStringLiteral("C12 D270 BR80 U270 BR80 D270 BR80 U270"));
    for (int d = 0; d < 4; ++d) text(kLevelX[d], 292, QStringLiteral("D") + QString::number(d), 12);
    for (int x = 90; x <= 330; x += 80)
        for (int y = 15; y <= 235; y += 70) RamCell(x, y);
    for (int r = 0; r < 4; ++r) {
        const std::array<bool, 4> bits = rowShown_[size_t(r)] ? ramBits(RamWord[size_t(r)]) : std::array<bool, 4>{};
        for (int d = 0; d < 4; ++d) BitBox(kCellBitX[d], kCellBitY + 70 * r, 4, bits[size_t(d)]);
    }
    decoder(-5, 2, 8, -2);
    wires({{50, 90, "C9 R20 U80 R250 D17 BL80 U17 BL80 D17 BL80 U17"},
           {50, 110, "C9 R30 U30 R240 D17 BL80 U17 BL80 D17 BL80 U17"},
           {50, 180, "C9 R30 U30 R240 D17 BL80 U17 BL80 D17 BL80 U17"},
           {50, 200, "C9 R20 D20 R250 D17 BL80 U17 BL80 D17 BL80 U17"}});
    SelectRow();
    if (dataShown_) WriteRamCell();
    if (modeShown_) showReadMode();
    showModeMarks();
}

void MicroMemory::RamCell(int x, int y) {
    box(x + 3, y + 3, 50, 50, 1, true);
    box(x, y, 50, 50, 7, true);
    box(x, y, 50, 50, 4, false);
    text(x + 5, y + 8, QStringLiteral("WS"), 9);
    readWriteLabel(x + 7, y + 35, 6);
    text(x + 37, y + 8, QStringLiteral("D"), 12);
    commands(x - 10, y + 12, QStringLiteral("C9 R10 BR50 c12 R10 BD27 BL65 C6 R5 "));
}

void MicroMemory::BitBox(int x, int y, int colour, bool level) {
    box(x - 1, y, 14, 12, 7, true);
    text(x, y, level ? QStringLiteral("1") : QStringLiteral("0"), colour, 8, true);
}

void MicroMemory::ReadRamCell(const std::array<std::array<QString, 5>, 5>& bits) {
    for (int b = 0; b < 4; ++b) oneZeroBox(kLevelX[b], 281, 12, bits[size_t(b)][size_t(SelectedRow)] == u"1");
}

void MicroMemory::WriteRamCell() {
    const std::array<bool, 4> bits = ramBits(RamWord[size_t(SelectedRow)]);
    for (int d = 0; d < 4; ++d) levelBox(kLevelX[d], 281, 12, bits[size_t(d)]);
    for (int d = 0; d < 4; ++d) BitBox(kCellBitX[d], kCellBitY + 70 * SelectedRow, 4, bits[size_t(d)]);
    dataShown_ = true;
    rowShown_[size_t(SelectedRow)] = true;
}

void MicroMemory::showReadMode() {
    levelBox(60, 290, 6, ReadMode);
}

void MicroMemory::showModeMarks() {
    if (ReadMode) {
        dot(398, 88, 15);
        dot(398, 168, 1);
    } else {
        dot(398, 168, 15);
        dot(398, 88, 4);
    }
}

// A new word can be entered in write mode only.
void MicroMemory::enableEntry() {
    enableValue(0, !ReadMode);
}

// ---- Buttons and the entry ----

void MicroMemory::Trigger_Click(int index) {
    shell::CurrentForm = this;
    if (index < 0 || index > 2) return;
    InPlace in(*this, kXOffset, kYScale);
    if (index == 0) AddressA0 = !AddressA0;
    if (index == 1) AddressA1 = !AddressA1;
    if (page() == ReadOnly) {
        if (index == 2) ProgramRom();
        SelectRow();
        OutputRomCell();
        return;
    }
    if (page() != RandomAccess) return;
    if (index == 2) {
        ReadMode = !ReadMode;
        modeShown_ = true;
        showReadMode();
    }
    SelectRow();
    // The value label names the selected row ("Data Row 1."): a new row shows the word that row holds, in the
    // entry's eight binary digits, not the word typed for the row before.
    if (index != 2) relabel(*this, 0, QStringLiteral("0000") + RamWord[size_t(SelectedRow)]);
    WriteRamCell();
    enableEntry();
    showModeMarks();
}

void MicroMemory::SelectButton_Click(int index) {
    if (page() != RandomAccess || index != 0) {
        KitWindow::SelectButton_Click(index);
        return;
    }
    // The label shows nothing until the dialog writes the entry into it.
    relabel(*this, 0, QString());
    openValueEntry(*this, 0, QStringLiteral("Binary No."), true);
}

void MicroMemory::InputLabel_Change(int index) {
    if (values::InputLatch) return;
    if (page() != RandomAccess || index != 0) return;
    RamWord[size_t(SelectedRow)] = ramWordOf(values::InputValueText());
    InPlace in(*this, kXOffset, kYScale);
    WriteRamCell();
}

void MicroMemory::TheoryButton() {
    static const TheoryNotes kNotes[] = {
        {"Programming a read only memory (ROM) writes a permanent 1 or 0 into each of its cells. Here Re-Program "
         "fills the cells with random bits. A mask ROM has its bits set when the chip is made; in a fusible-link "
         "programmable ROM (PROM) every cell is made as a 1, with its diode present, and a 0 is programmed by fusing "
         "the diode open (the grey devices).",
         "Reading a cell measures the voltage across the data line's resistor: a good diode conducts and gives a "
         "1, an open diode passes no current and gives 0.",
         "A high output also needs the row line the 2 - 4 line decoder selects with the address inputs A0 and A1: "
         "that line supplies the 5V bias to the diodes of its row.",
         nullptr},
        {"This random access memory (RAM) holds its cells as 4 %1 4-bit words. The word select (W/S) pins of a row "
         "are driven by one output of the 2 - 4 line decoder, so a whole word is read or written at once.",
         "All the R/W pins are joined together, so the whole chip is either read from or written to.",
         "To write a row: set R/W to write, select the row with A0 and A1, and input the word on D0 - D3.",
         "To read a row: set R/W to read and select the row; its stored bits are shown on the data outputs. The "
         "data input is disabled in read mode."},
    };
    const int p = page();
    std::array<QString, 4> paragraphs;
    if (p >= 0 && p < int(std::size(kNotes)))
        for (size_t i = 0; i < 4; ++i) {
            const char* note = kNotes[p][i];
            paragraphs[i] = QString::fromUtf8(note ? note : "");
        }
    if (p == RandomAccess) paragraphs[0] = paragraphs[0].arg(times());
    showTheory(paragraphs);
}

}  // namespace topics::micro
