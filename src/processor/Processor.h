// The state of the 8-bit processor model, its flag and register display routines, and its checked memory.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace processor {

// ---- State shared by every processor window (and, for a few variables, by other topics) ----

// Registers as hexadecimal texts, normally two digits; the display routines bring them back to two.
extern QString RegisterA;
extern QString RegisterX;
extern QString RegisterY;

// The 6502's stack: page 1 (0100h to 01FFh) and an 8-bit pointer S, 0100h + S being the next free cell. StackPointer
// holds 0100h + S + 1, the cell on top of the stack (200h for an empty stack, S = FFh); read and write it through
// stackPointerByte and setStackPointerByte, which keep it in the page whatever was stored. The PIC pages use the
// same variable as their stack level.
extern int StackPointer;
extern int ProgramCounter;
// Effective address of the current instruction (for a branch, the address of the branch itself).
extern int MemoryAddress;
// The operand as entered: four digits for an address, two for a byte.
extern QString OperandText;
// The displacement of a relative branch, its byte read in two's complement: -128 to +127.
extern int BranchOffset;
// The selected row of the addressing-mode table (or the instruction of a multi-instruction page).
extern int AddressingMode;

// Status flags, each 0 or 1.
extern int NegativeFlag;
extern int OverflowFlag;
extern int BreakFlag;
extern int DecimalFlag;
extern int InterruptFlag;
extern int ZeroFlag;
extern int CarryFlag;

// The text last typed into the value-entry dialog, as typed. The operand routines read it here, and JSR reads
// it again when it executes, long after the dialog has closed.
extern QString LastEntryText;

// Resets every variable above and the whole memory to "00". The test fixture calls it; the windows preset
// what they use through the preset functions below instead.
void resetProcessor();

// ---- The 6502 stack ----

constexpr int StackPage = 0x100;
// S, the low eight bits of StackPointer - 1.
int stackPointerByte();
// StackPointer from S; S wraps to eight bits, so 00h less one is FFh and FFh plus one is 00h.
void setStackPointerByte(int s);
// 0100h + (s mod 256): the stack cell S names.
int stackCell(int s);
// A push stores at 0100h + S and then takes S down; a pull first takes S up and then reads 0100h + S.
void pushStackByte(const QString& text);
QString pullStackByte();

// ---- Memory ----

// The 6502's 64 KiB address space, 0000h to FFFFh.
constexpr int MemorySize = 0x10000;
constexpr int LastMemoryAddress = MemorySize - 1;

// An address as the 16-bit address bus carries it, modulo 10000h: FFFFh + 1 is 0000h and 0000h - 1 is FFFFh. The
// program counter and every effective address go through it.
constexpr int busAddress(int64_t address) { return int(address & LastMemoryAddress); }
// A zero-page address, modulo 100h: zero-page indexing never leaves page zero (F0h + 20h is 0010h).
constexpr int zeroPageAddress(int64_t address) { return int(address & 0xFF); }

bool inMemory(int address);
// The two-character text of a cell. An address outside 0000h to FFFFh (only a value another topic left in a
// shared variable can be one) raises Subscript: the callers without a trap of their own stop there, and their
// trapped callers go on.
QString memoryCell(int address);
// Stores a text as a two-character fixed-length cell: a longer text keeps its first two characters, a shorter
// one is padded with blanks on the right (a one-digit status byte is stored as "1 "). Outside memory raises
// Subscript and nothing is written.
void setMemoryCell(int address, const QString& text);
// Sets the cells first to last (clamped to memory) to the text, as setMemoryCell stores it.
void fillMemory(int first, int last, const QString& text);

// The word stored at p, low byte at p and high byte at the next address, (p + 1) modulo 10000h: a word at FFFFh
// takes its high byte from 0000h. A p outside memory raises Subscript.
int wordAt(int p);
// The word of a zero-page pointer: the 6502 reads both bytes inside page zero, so a pointer at FFh takes its high
// byte from 0000h.
int zeroPageWordAt(int p);

// ---- Displays ----

enum class Flag { Negative, Overflow, Break, Decimal, Interrupt, Zero, Carry };

// What a display routine asks the window to draw. The processor windows install one listener that draws the
// box named, from the texts of Displays.h; the model itself draws nothing.
enum class Display {
    Accumulator,
    XRegister,
    YRegister,
    ProgramCounter,
    StackPointer,
    StatusRegister,  // the frame and letters; the seven flag cells follow as FlagCell events
    FlagCell,        // one flag's cell, showing bitText exactly (BIT shows "X" in N and V)
    MemoryTable,
    Stack,            // the stack table; ShowStack sends StackPointer just before it
    InterruptVector,  // the interrupt-vector box of the stack pages
};

struct DisplayEvent {
    Display what;
    Flag flag = Flag::Negative;  // FlagCell only
    QString bitText;             // FlagCell only
};

using DisplayListener = std::function<void(const DisplayEvent&)>;
// One listener for the whole model; an empty function draws nothing. Not touched by resetProcessor().
void setDisplayListener(DisplayListener listener);

int& flagVariable(Flag flag);

// Register display routines: each normalises its register (the accumulator to its last two digits, an index
// register above FFh to 00) and has the box drawn. A display never changes a flag: the flags are the last
// instruction's, so a redraw shows them as they stand.
void ShowAccumulator();
void ShowXRegister();
void ShowYRegister();
void ShowProgramCounter();
void ShowStackPointer();
void ShowStatusRegister();
// X, Y, accumulator, status register, program counter, in this order. The window sets its XOffset of 30.
void ShowAllRegisters();
void ShowMemoryTable();
// The stack pointer box, then the stack table.
void ShowStack();
void IntAddr();
// The interrupt vector the interrupt-vector box draws: 40h at FFFEh, 1Fh at FFFFh. BRK loads the counter from it.
constexpr int InterruptVector = 0x1F40;

// Z and N as a load, transfer, increment, logic or shift result sets them, from the low byte of the value.
void setZeroNegative(int64_t value);
// A flag becomes 1 for the bit text "1" exactly, else 0; its cell shows the bit text unchanged.
void StoreNegativeFlag(const QString& bitText);
void StoreOverflowFlag(const QString& bitText);
void StoreBreakFlag(const QString& bitText);
void StoreDecimalFlag(const QString& bitText);
void StoreInterruptFlag(const QString& bitText);
void StoreZeroFlag(const QString& bitText);
void StoreCarryFlag(const QString& bitText);
void storeFlag(Flag flag, const QString& bitText);
// N, V, B, D, I, Z, C from characters 1, 2, 4, 5, 6, 7, 8 of a binary text; character 3 (bit 5) is ignored.
void StoreStatusBits(const QString& bits);
// Decimal digits of the status byte N V 0 B D I Z C (a flag that is not 0 counts as 1).
QString StatusRegisterValue();

// ---- Presets the windows' set-ups apply ----

enum class InstructionSet { One = 1, Two = 2, Three = 3 };
// Registers 05, 04, 04, flags 0, row 1, the worked-example cells; set 1 and 2 clear memory first, set 3 sets
// up its stack (01FDh 86, 01FEh EA, 01FFh 03, pointer 01FFh). Sets 1 and 3 reset the program counter; set 2
// keeps it.
void presetInstructionSet(InstructionSet set);
// Cells 1 to FFFFh cleared (address 0 keeps its byte), flags 0, row 1, A = AB, X = 02, Y = 05, address 007Bh.
void presetAddressingModes();

}  // namespace processor
