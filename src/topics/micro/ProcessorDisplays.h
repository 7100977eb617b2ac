// Drawing of the processor model's displays on the current picture: registers, flags, memory, stack and tables.
#pragma once

#include "processor/Displays.h"
#include "processor/Processor.h"

#include <QString>
#include <array>

namespace topics::micro {

// Makes the model's display routines draw on the current picture. Every processor window calls it before it
// drives the model, since other topics may have installed a listener of their own.
void useProcessorDisplays();
// The same for a page that shows the stack where the others show memory: a redraw of the memory table the model
// asks for (an address or contents entry) draws the stack pointer and stack table, so the page keeps its layout.
void useStackPageDisplays();

// Draws one display the model asks for, with the XOffset and YScale in force.
void drawDisplay(const processor::DisplayEvent& event);

// The two description lines in their black box above an instruction table.
void drawDescriptionBox(const QString& line1, const QString& line2);

// The table frame with its header; rows are printed over it.
void drawTableFrame();

// One row of an instruction table: mnemonic, syntax, opcode, byte 2, byte 3 and mode name.
void drawTableRow(int row, const std::array<QString, 6>& columns);

// The band over the selected row, drawn with the not-XOR pen so the row under it stays readable.
void drawRowHighlight(int row);

// The addressing-mode table of a single-instruction page: description, rows, example strip and highlight.
void drawModeTable(const QString& line1, const QString& line2, const processor::ModeTable& table,
                   const QString& example);

// The white example strip below the table, with a text (empty for none).
void drawExampleStrip(const QString& text, bool withText = true);

}  // namespace topics::micro
