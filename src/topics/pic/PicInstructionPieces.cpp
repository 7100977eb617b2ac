// The pieces of the PIC instruction pages.
#include "topics/pic/PicInstructionPieces.h"

#include <algorithm>

#include "drawing/Lines.h"
#include "drawing/Text.h"
#include "topics/kit/Statements.h"
#include "values/Formatting.h"

namespace topics::pic {

namespace {

constexpr int kBarX = 10;
constexpr int kBarWidth = 560;
constexpr int kBarHeight = 25;
constexpr int kCellWidth = 40;
constexpr int kBits = 14;

void drawFormatBar(const FormatBar& bar) {
    for (const FormatStretch& s : bar.stretches)
        kit::box(double(s.x), double(bar.y), double(s.width), kBarHeight, s.colour, true);
    kit::box(kBarX, double(bar.y), kBarWidth, kBarHeight, bar.gridColour, false);
    for (int k = 0; k < kBits; ++k)
        kit::line(0, double(kBarX + kCellWidth * k), double(bar.y), 0, kBarHeight, bar.gridColour);
    for (const FormatFieldLabel& l : bar.labels) {
        if (l.boxWidth > 0) kit::box(double(l.boxX), double(bar.y + 3), double(l.boxWidth), 16, l.boxColour, true);
        kit::text(l.textX, bar.y + 5, QString::fromUtf8(l.text), bar.labelColour, 8, true);
    }
    // Bit 13 stands over the leftmost cell; without a colour of their own, a blank keeps each name apart.
    for (int k = 0; k < kBits; ++k)
        kit::text(16 + kCellWidth * k, bar.y - 17, QStringLiteral("Bit ") + values::NumberText(double(kBits - 1 - k)),
                  0, 8, false);
}

}  // namespace

void drawFormatPage(const FormatPage& page) {
    const QPoint at = page.legend;
    const QSize size = page.legendSize;
    kit::box(double(at.x() + 5), double(at.y() + 5), double(size.width()), double(size.height()), 8, true);
    kit::box(double(at.x()), double(at.y()), double(size.width()), double(size.height()), 7, true);
    for (const FormatText& t : page.texts)
        kit::text(t.x, t.y, QString::fromUtf8(t.text), t.colour, t.size, true, t.style);
    for (const FormatBar& bar : page.bars) drawFormatBar(bar);
}

void drawSyntaxLine(const QString& syntax, int colour) {
    kit::text(200, 15, QStringLiteral("Syntax     [label]     ") + syntax, colour, 10, true);
}

void drawEncoding(const std::array<const char*, 4>& fields) {
    constexpr std::array kFieldX{50, 110, 185, 260};
    constexpr std::array kSeparatorX{20, 90, 160, 230};
    kit::text(20, 28, QStringLiteral("Encoding"), 0, 8);
    kit::box(0, 20, 40, 280, 15, 9, drawing::kShadowFilledBox);
    kit::box(20, 40, 280, 15, 14, false);
    for (size_t i = 0; i < fields.size(); ++i) kit::text(kFieldX[i], 42, QString::fromUtf8(fields[i]), 14, 8);
    for (int x : kSeparatorX) kit::line(0, double(x), 40, 0, 15, 14);
}

void drawDescription(std::span<const char* const> lines) {
    kit::text(-20, 60, QStringLiteral("Description."), 0, 8, false, drawing::Underlined);
    int y = 75;
    for (const char* line : lines) {
        if (!line) break;
        kit::text(-20, y, QString::fromUtf8(line), 0, 8);
        y += 15;
    }
}

void drawExample(std::span<const ExampleLine> lines) {
    for (const ExampleLine& l : lines) {
        const QString text = QString::fromUtf8(l.text);
        const bool title = text == QLatin1String("Example");
        const bool heading = title || text.compare(QLatin1String("Before Instruction"), Qt::CaseInsensitive) == 0 ||
                             text.compare(QLatin1String("After Instruction"), Qt::CaseInsensitive) == 0 ||
                             text == QLatin1String("After Interrupt");
        kit::text(l.x, l.y, text, heading ? 1 : 4, 8, false, title ? drawing::Underlined : drawing::PlainText);
    }
}

void drawOperationBox(QPoint box, QPoint shadow, int fill, int outline, int titleColour, QSize size) {
    const double w = double(size.width()), h = double(size.height());
    kit::box(double(shadow.x()), double(shadow.y()), w, h, 0, true);
    kit::box(double(box.x()), double(box.y()), w, h, fill, true);
    kit::box(double(box.x()), double(box.y()), w, h, outline, false);
    kit::text(box.x() + 10, box.y() + 2, QStringLiteral("Operation"), titleColour, 8, false, drawing::Underlined);
}

void FileRegisterPanel(const InstructionFile& file, int shadowX) {
    kit::box(double(shadowX), 22, 60, 273, 0, true);
    kit::box(545, 20, 60, 273, 12, true);
    kit::box(545, 20, 60, 273, 14, false);
    kit::text(560, 22, QStringLiteral("File f"), 14, 8);
    kit::text(549, 36, QStringLiteral("Registers"), 14, 8);
    constexpr int kRows = 22;
    for (int k = 0; k < kRows; ++k) kit::line(0, 550, double(50 + 11 * k), 55, 0, 3);
    // The data memory ends at 4Fh: near the end the table stops at the last register.
    const int first = std::min(firstShownRow(file.FileAddress), LastSelectableAddress - (kRows - 1));
    for (int k = 0; k < kRows; ++k) {
        const int a = first + k;
        const int y = 50 + 11 * k;
        kit::text(518, y, paddedHex(a, 2) + u'h', 0, 8);
        const int colour = a == file.FileAddress ? 14 : 11;
        kit::draw(
            [&] { drawing::PrintTextOverbar(560, y, byteText(file.read(a)), colour, 8, 0, drawing::PlainText); });
    }
}

void StatusBitsBox(int x, int y, StatusShown shown, const QString& carry, const QString& digitCarry,
                   const QString& zero) {
    kit::box(0, double(x), double(y), 160, 60, 1, drawing::kShadowFilledBox);
    kit::box(double(x), double(y), 160, 60, 9, false);
    kit::text(x + 10, y + 5, QStringLiteral("Status register."), 15, 8, false, drawing::Underlined);
    if (shown == StatusShown::Zero) {
        kit::text(x + 25, y + 32, QStringLiteral("Zero = ") + zero, 15, 8);
        return;
    }
    if (shown == StatusShown::Carry) {
        kit::text(x + 25, y + 32, QStringLiteral("Carry = ") + carry, 15, 8);
        return;
    }
    kit::text(x + 25, y + 20, QStringLiteral("Carry = ") + carry, 15, 8);
    kit::text(x + 25, y + 32, QStringLiteral("Digit Carry = ") + digitCarry, 15, 8);
    kit::text(x + 25, y + 44, QStringLiteral("Zero = ") + zero, 15, 8);
}

void DestinationBitBox(int x, int y, int destinationBit) {
    kit::box(0, double(x), double(y), 60, 50, 14, drawing::kShadowFilledBox);
    kit::box(double(x), double(y), 60, 50, 4, false);
    kit::text(x + 10, y + 5, QStringLiteral("d bit."), 4, 8, false, drawing::Underlined);
    kit::text(x + 25, y + 23, values::NumberText(double(destinationBit)), 12, 10, true);
}

void WValueBox(int x, int y, const QString& w, int width, int valueDx) {
    kit::box(0, double(x), double(y), double(width), 60, 11, drawing::kShadowFilledBox);
    kit::box(double(x), double(y), double(width), 60, 12, false);
    kit::text(x + 10, y + 5, QStringLiteral("W register."), 12, 8, false, drawing::Underlined);
    kit::text(x + valueDx, y + 22, byteText(w), 12, 10, true);
}

}  // namespace topics::pic
