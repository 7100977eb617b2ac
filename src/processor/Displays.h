// The texts the processor windows print: register boxes, memory and stack tables, the addressing-mode table.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace processor {

// ---- Register boxes ----

struct RegisterBoxText {
    QString caption;       // "Accumulator."
    QString value;         // "05h"
    QString decimal;       // "Decimal = 5"
    QString binaryLabel;   // "Binary = "
    QString binaryDigits;  // "00000101", printed 10 units after the label
};

RegisterBoxText accumulatorBoxText();
RegisterBoxText xRegisterBoxText();
RegisterBoxText yRegisterBoxText();
RegisterBoxText programCounterBoxText();
// Shows S. Its digits are printed with the label as one text: binaryLabel holds both and
// binaryDigits is empty.
RegisterBoxText stackPointerBoxText();

// "1" for a flag that is not 0, else "0": what the status register shows when it is drawn whole.
QString flagBitText(int flag);

// ---- Memory and stack tables ----

struct TableRow {
    int address = 0;
    QString addressText;  // four hex digits, "" for an address below 0
    QString contentText;  // two hex digits and "h", "" for an address outside memory
    bool highlighted = false;
};

constexpr int MemoryTableRowCount = 22;
constexpr int StackTableRowCount = 12;

// 22 rows from MemoryAddress - 10 (from 0 while MemoryAddress is 15 or less, and from FFEAh, the last 22 cells,
// once MemoryAddress is FFF5h or more); the row of MemoryAddress is highlighted.
std::vector<TableRow> memoryTableRows();
// 12 rows of page 1 from 0100h + S - 3, wrapping from 01FFh to 0100h; the fourth, 0100h + S, the next free cell,
// is highlighted.
std::vector<TableRow> stackTableRows();

// ---- Addressing-mode table ----

// Index 0 unused; 1 to 8 the opcodes of the rows as two hex digits, empty where the instruction lacks the mode.
using OpcodeList = std::array<QString, 9>;

struct ModeRow {
    QString mnemonic;
    QString syntax;
    QString opcode;
    QString byte2;
    QString byte3;
    QString modeName;
    bool available = false;
};

struct ModeTable {
    std::array<ModeRow, 9> rows;  // index 0 unused
    int selectedMode = 1;
    // Captions of value buttons 0 to 2; empty when this instruction and row leave the captions as they are.
    std::optional<std::array<QString, 3>> captions;
};

// "Mnemonic     OP Code (Byte 1)      Byte 2.      Byte 3.       Address Mode"
QString modeTableHeader();

// The rows of an instruction's table, the row selected from `mode` (the first offered row at or after it,
// cyclically; a mode outside 1 to 8 restarts at row 1) and the value-button captions for that row.
// The mnemonic is the first three characters of the first description line. Changes no state: the page stores
// selectedMode in AddressingMode, after redrawing the memory table first as the table always has.
ModeTable instructionModeTable(const QString& descriptionLine1, const OpcodeList& opcodes, int mode);

// The text of the example strip below the table for modes 1 to 8; empty for any other mode. Mode 8 is indexed by Y
// where zeroPageByY says so (LDX and STX), by X otherwise.
QString modeExampleText(int mode, bool zeroPageByY = false);
// An example strip's text with each "addr(nnnnh) = bbh" naming the byte that cell holds now.
QString exampleWithHeldCells(QString text);

// ---- Table of a page whose rows are separate instructions ----

struct OddRowText {
    QString syntax;  // also the Byte 2 text
    QString modeName;
};

// By the mnemonic's class: a branch ("B...") is relative, every other instruction implied; no mnemonic, no text.
OddRowText oddInstructionRow(const QString& mnemonic);

// Value-button captions of a multi-instruction page from the class of its rows (the first row's mnemonic);
// empty when the captions stay as they are (push and pull outside rows 1 and 2).
std::optional<std::array<QString, 3>> oddInstructionCaptions(const QString& firstMnemonic, int mode);

}  // namespace processor
