// Drawing of the processor model's displays on the current picture: registers, flags, memory, stack and tables.
#include "topics/micro/ProcessorDisplays.h"

#include "drawing/Drawing.h"

namespace topics::micro {

using namespace drawing;
using processor::Display;
using processor::Flag;

namespace {

void print(int x, int y, const QString& text, int colour, int size = 8, bool bold = false, int style = PlainText) {
    PrintText(x, y, text, colour, size, bold ? 1 : 0, style);
}

// A filled box with a black shadow, then its outline.
void shadowBox(int x, int y, int w, int h, int fill, int outline) {
    DrawLine(0, double(x), double(y), Relative, double(w), double(h), fill, kShadowFilledBox);
    DrawLine(0, double(x), double(y), Relative, double(w), double(h), outline, kBox);
}

void filledOutlinedBox(int x, int y, int w, int h, int fill, int outline) {
    DrawLine(0, double(x), double(y), Relative, double(w), double(h), fill, kFilledBox);
    DrawLine(0, double(x), double(y), Relative, double(w), double(h), outline, kBox);
}

struct Spot {
    int x, y;
};

struct RegisterBoxLayout {
    Spot at;
    int width, height, fill, outline, text;
    Spot caption, value, decimal;
    int decimalSize;
    Spot binary;
    int binarySize;
};

const RegisterBoxLayout accumulatorLayout{{30, 23}, 180, 55, 14, 4, 4, {40, 26}, {80, 37}, {40, 53}, 8, {40, 63}, 8};
const RegisterBoxLayout xLayout{{30, 82}, 180, 55, 11, 12, 12, {40, 85}, {80, 96}, {40, 112}, 8, {40, 122}, 8};
const RegisterBoxLayout yLayout{{30, 141}, 180, 55, 10, 2, 2, {40, 144}, {80, 155}, {40, 171}, 8, {40, 181}, 8};
const RegisterBoxLayout counterLayout{{260, 30}, 180, 55, 12, 5, 15, {270, 33}, {310, 44}, {263, 60}, 7, {263, 70}, 7};
const RegisterBoxLayout stackPointerLayout{{463, 3}, 160,       55,        15, 1,         1,
                                           {473, 6}, {513, 17}, {473, 33}, 8,  {473, 43}, 8};

void drawRegisterBox(const RegisterBoxLayout& l, const processor::RegisterBoxText& t) {
    shadowBox(l.at.x, l.at.y, l.width, l.height, l.fill, l.outline);
    print(l.caption.x, l.caption.y, t.caption, l.text);
    print(l.value.x, l.value.y, t.value, l.text, 10, true);
    print(l.decimal.x, l.decimal.y, t.decimal, l.text, l.decimalSize);
    int width = 0;
    PrintText(l.binary.x, l.binary.y, t.binaryLabel, l.text, l.binarySize, width, PlainText);
    if (!t.binaryDigits.isEmpty())
        PrintTextOverbar(l.binary.x + width + 10, l.binary.y, t.binaryDigits, l.text, l.binarySize, 0, PlainText);
}

struct FlagCellLayout {
    Flag flag;
    int x, width;
};

const FlagCellLayout flagCells[] = {{Flag::Negative, 268, 20}, {Flag::Overflow, 288, 20},  {Flag::Break, 328, 20},
                                    {Flag::Decimal, 348, 20},  {Flag::Interrupt, 368, 20}, {Flag::Zero, 388, 20},
                                    {Flag::Carry, 408, 23}};

struct Letter {
    const char* text;
    int x;
};

const Letter statusLetters[] = {{"N", 272}, {"V", 292}, {"_", 312}, {"B", 332},
                                {"D", 352}, {"I", 376}, {"Z", 392}, {"C", 413}};

void drawStatusRegister() {
    shadowBox(260, 100, 180, 60, 13, 5);
    print(270, 102, QStringLiteral("Status Register."), 5);
    for (int y : {116, 136}) {
        filledOutlinedBox(268, y, 163, 18, 13, 5);
        for (int x = 288; x <= 408; x += 20) DrawLine(0, double(x), double(y), Relative, 0, 18, 5, kLine);
    }
    for (const Letter& l : statusLetters) print(l.x, 117, QLatin1String(l.text), 14, 8, true);
    // Bit 5 is not a flag, but the 6502 always reads it as 1 (PHP and BRK stack it set).
    print(313, 137, QStringLiteral("1"), 5, 8, true);
}

void drawFlagCell(Flag flag, const QString& bitText) {
    for (const FlagCellLayout& c : flagCells) {
        if (c.flag != flag) continue;
        filledOutlinedBox(c.x, 136, c.width, 18, 13, 5);
        print(c.x + 5, 137, bitText, 11, 8, true);
    }
}

struct TableLayout {
    int top, height, width, fill, outline, firstRow, rowCount, dividerEnd;
    const char* headings[4];
    Spot headingAt[4];
};

// The memory table and the stack table share one shape: a framed column of address and content rows.
const TableLayout memoryLayout{10,
                               283,
                               105,
                               9,
                               1,
                               50,
                               processor::MemoryTableRowCount,
                               290,
                               {"Random Access", "Memory.", "Address.", "Content."},
                               {{515, 12}, {533, 22}, {510, 36}, {565, 36}}};
const TableLayout stackLayout{110,
                              172,
                              110,
                              12,
                              4,
                              150,
                              processor::StackTableRowCount,
                              280,
                              {"Microprocessor", "Stack.", "Address.", "Content."},
                              {{520, 112}, {548, 124}, {510, 136}, {565, 136}}};

void drawTable(const TableLayout& l, const std::vector<processor::TableRow>& rows) {
    shadowBox(505, l.top, 110, l.height, l.fill, l.outline);
    DrawLine(0, 565, double(l.firstRow), Absolute, 565, double(l.dividerEnd), l.outline, kLine);
    for (int k = 0; k < l.rowCount; ++k)
        DrawLine(0, 505, double(l.firstRow + 11 * k), Relative, double(l.width), 0, l.outline, kLine);
    for (int i = 0; i < 4; ++i) print(l.headingAt[i].x, l.headingAt[i].y, QLatin1String(l.headings[i]), 15);
    for (size_t k = 0; k < rows.size(); ++k) {
        const int y = l.firstRow + 11 * int(k);
        const int colour = rows[k].highlighted ? 11 : 14;
        if (!rows[k].addressText.isEmpty()) print(520, y, rows[k].addressText, colour);
        if (!rows[k].contentText.isEmpty()) print(570, y, rows[k].contentText, colour);
    }
}

void drawInterruptVector() {
    XOffset = 30;
    YScale = 1.28;
    filledOutlinedBox(475, 283, 110, 33, 6, 1);
    DrawLine(0, 475, 295, Relative, 110, 0, 1, kLine);
    DrawLine(0, 475, 305, Relative, 110, 0, 1, kLine);
    DrawLine(0, 535, 295, Relative, 0, 20, 1, kLine);
    print(478, 283, QStringLiteral("Interrupt Addr."), 15);
    print(490, 293, QStringLiteral("FFFE"), 14);
    print(490, 303, QStringLiteral("FFFF"), 14);
    print(550, 293, QStringLiteral("40"), 14);
    print(550, 303, QStringLiteral("1F"), 14);
}

}  // namespace

void useProcessorDisplays() {
    processor::setDisplayListener(drawDisplay);
}

void useStackPageDisplays() {
    processor::setDisplayListener([](const processor::DisplayEvent& event) {
        if (event.what != Display::MemoryTable) {
            drawDisplay(event);
            return;
        }
        drawDisplay(processor::DisplayEvent{Display::StackPointer, event.flag, {}});
        drawDisplay(processor::DisplayEvent{Display::Stack, event.flag, {}});
    });
}

void drawDisplay(const processor::DisplayEvent& event) {
    switch (event.what) {
        case Display::Accumulator:
            drawRegisterBox(accumulatorLayout, processor::accumulatorBoxText());
            break;
        case Display::XRegister:
            drawRegisterBox(xLayout, processor::xRegisterBoxText());
            break;
        case Display::YRegister:
            drawRegisterBox(yLayout, processor::yRegisterBoxText());
            break;
        case Display::ProgramCounter:
            drawRegisterBox(counterLayout, processor::programCounterBoxText());
            break;
        case Display::StackPointer:
            drawRegisterBox(stackPointerLayout, processor::stackPointerBoxText());
            break;
        case Display::StatusRegister:
            drawStatusRegister();
            break;
        case Display::FlagCell:
            drawFlagCell(event.flag, event.bitText);
            break;
        case Display::MemoryTable:
            drawTable(memoryLayout, processor::memoryTableRows());
            break;
        case Display::Stack:
            drawTable(stackLayout, processor::stackTableRows());
            break;
        case Display::InterruptVector:
            drawInterruptVector();
            break;
    }
}

// The largest size up to 8 at which a text starting at x stays inside the box ending at right (a white text beyond
// its black box would vanish into the white picture).
namespace {

int sizeToFit(const QString& text, int x, int right) {
    int size = 8;
    for (; size > 6; --size) {
        setTextFont(QStringLiteral("Verdana"), fontPoints(size), false);
        if (pictureX(x) + textWidth(vb::Trim(text)) <= pictureX(right)) break;
    }
    return size;
}

}  // namespace

void drawDescriptionBox(const QString& line1, const QString& line2) {
    constexpr int kLeft = 225, kWidth = 230, kInside = kLeft + kWidth - 2;
    shadowBox(kLeft, 165, kWidth, 25, 0, 15);
    print(230, 167, line1, 15, sizeToFit(line1, 230, kInside));
    if (!line2.isEmpty()) print(264, 177, line2, 15, sizeToFit(line2, 264, kInside));
}

void drawTableFrame() {
    shadowBox(30, 200, 420, 100, 5, 14);
    DrawLine(0, 30, 215, Relative, 420, 0, 14, kLine);
    const QString header = processor::modeTableHeader();
    print(40, 202, header, 14, sizeToFit(header, 40, 448));
}

void drawTableRow(int row, const std::array<QString, 6>& columns) {
    static const int columnX[6] = {40, 70, 150, 235, 295, 370};
    const int y = 217 + 10 * (row - 1);
    for (int c = 0; c < 6; ++c)
        if (!vb::Trim(columns[size_t(c)]).isEmpty()) print(columnX[c], y, columns[size_t(c)], 14);
}

void drawRowHighlight(int row) {
    auto& pic = drawing::picture();
    pic.DrawMode = picture::NotXorPen;
    // The pen goes back to copy even when the band fails, so nothing else is ever drawn inverted.
    vb::skip([&] { DrawLine(0, 32, double(208 + 10 * row), Relative, 417, 10, 13, kFilledBox); });
    pic.DrawMode = picture::CopyPen;
}

void drawModeTable(const QString& line1, const QString& line2, const processor::ModeTable& table,
                   const QString& example) {
    drawDescriptionBox(line1, line2);
    drawTableFrame();
    for (int r = 1; r <= 8; ++r) {
        const processor::ModeRow& m = table.rows[size_t(r)];
        drawTableRow(r, {m.mnemonic, m.syntax, m.opcode, m.byte2, m.byte3, m.modeName});
    }
    drawExampleStrip(example);
    drawRowHighlight(table.selectedMode);
}

void drawExampleStrip(const QString& text, bool withText) {
    DrawLine(0, 5, 305, Absolute, 640, 334, 15, kFilledBox);
    if (withText && !text.isEmpty()) print(6, 305, text, 1);
}

}  // namespace topics::micro
