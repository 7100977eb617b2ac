// The pieces the PIC instruction pages are drawn from: the format page of a 14-bit instruction word, the syntax
// line and encoding bar, the description and example blocks, the operation box, and the boxes that show the live
// register model (file-register panel, status register, d bit, W value).
#pragma once

#include "topics/pic/PicInstructionModel.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <span>
#include <vector>

namespace topics::pic {

// ---- The format page ----

// A filled stretch of a format bar, from x.
struct FormatStretch {
    int x, width, colour;
};
// A field's label in a format bar: a filled box 16 high at the bar's y + 3 (none when boxWidth is 0) and its
// bold size-8 text at (textX, the bar's y + 5).
struct FormatFieldLabel {
    int boxX, boxWidth, boxColour, textX;
    const char* text;
};
// A 14-bit instruction word 560 x 25 from (10, y): its stretches in order (the first the whole bar), the outline
// and the 14 cell lines in gridColour, the field labels in labelColour, and "Bit 13:" to "Bit 0:" above it.
struct FormatBar {
    int y;
    std::vector<FormatStretch> stretches;
    int gridColour;
    int labelColour;
    std::vector<FormatFieldLabel> labels;
};
// A bold text of the format page (size 10 or 8, in a text style).
struct FormatText {
    int x, y;
    const char* text;
    int colour;
    int size;
    int style = 0;
};
// The legend panel (colour 7 over its colour-8 shadow 5 units right and down), its texts, then the bars.
struct FormatPage {
    QPoint legend;
    QSize legendSize;
    std::vector<FormatText> texts;
    std::vector<FormatBar> bars;
};
void drawFormatPage(const FormatPage& page);

// ---- The data-sheet pieces ----

// "Syntax", five spaces, "[label]", five spaces and the syntax text, at (200, 15), size 10 bold.
void drawSyntaxLine(const QString& syntax, int colour);
// "Encoding" and the 280 x 15 bar at (20, 40) split into its four fields.
void drawEncoding(const std::array<const char*, 4>& fields);
// "Description." underlined at (-20, 60), the lines 15 apart from y 75 (null lines end the list).
void drawDescription(std::span<const char* const> lines);

// A line of an example block, at x -10 unless given: "Example" underlined and the "Before Instruction", "After
// Instruction" and "After Interrupt" headings in colour 1, the program and register lines in colour 4.
struct ExampleLine {
    int y;
    const char* text;
    int x = -10;
};
void drawExample(std::span<const ExampleLine> lines);

// The operation box (320 x 105 unless given) at box over its black shadow, outlined, with "Operation" underlined
// 10 units in.
void drawOperationBox(QPoint box, QPoint shadow, int fill, int outline, int titleColour, QSize size = {320, 105});

// The file-register panel at the right edge: 22 rows around the selected address, its content highlighted, each
// row what an instruction reads there (at INDF the register FSR points to). The panel's shadow starts shadowX
// units from the left.
void FileRegisterPanel(const InstructionFile& file, int shadowX);
// The status bits an instruction affects, the only ones its status box shows.
enum class StatusShown { Zero, Carry, CarryDigitCarryZero };
// The status register at (x, y) with the bits the instruction affects.
void StatusBitsBox(int x, int y, StatusShown shown, const QString& carry, const QString& digitCarry,
                   const QString& zero);
// The d-bit box at (x, y) with the bit's value.
void DestinationBitBox(int x, int y, int destinationBit);
// The W value box at (x, y), width wide, its value valueDx units in.
void WValueBox(int x, int y, const QString& w, int width = 160, int valueDx = 40);

}  // namespace topics::pic
