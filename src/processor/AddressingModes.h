// The processor work behind the addressing-modes pages: address entries, pointers and the page instructions.
#pragma once

#include <QString>
#include <cstdint>

namespace processor {

constexpr int ZeroPageLimit = 255;

// An address entry: the value of LastEntryText becomes MemoryAddress when it is at most the limit (FFFFh, or FFh
// on the zero-page page). Returns false for a refused address, which leaves MemoryAddress as it was; the window
// then shows its "Memory out of range." box.
bool enterAddress(int limit);
// The byte entered: the last two characters of "0000" and LastEntryText.
QString enteredByte();
// The pointer at a: the text of the cell after a (modulo 10000h, so a pointer at FFFFh takes its high byte from
// 0000h) followed by cell a, valued. An a outside memory reads 0.
int pointerAt(int address);
// A branch instruction's length: the opcode and the displacement byte.
constexpr int BranchLength = 2;
// The displacement byte in two's complement: 00h to 7Fh forward 0 to 127, 80h to FFh back 128 to 1 (FAh is -6).
int signedDisplacement(int displacementByte);
// Where a taken branch goes: counted from the instruction after the branch (its address + 2).
int64_t branchTarget(int64_t branchAddress, int displacementByte);

// The implied page's PHA: the first push of the window's life writes at 01FFh, every later one at 0100h + S, the
// pointer wrapping within page 1; the stack is redrawn.
void pushAccumulator(bool& pushStarted);
// STA of the absolute page, and the indirect page's "STA ????h": A into the cell at MemoryAddress, left out when
// that lies outside memory; the memory table is redrawn either way.
void storeAccumulator();
// A byte entered into the cell at MemoryAddress + offset (0, or 1 for the upper byte), modulo 10000h: the upper
// byte of a pointer at FFFFh goes to 0000h, where the jump reads it. Left out when MemoryAddress lies outside
// memory.
void storeEnteredByte(int offset);
// The branch a page executes, placed at MemoryAddress as its two bytes: the opcode, then the displacement byte in
// the cell after it (modulo 10000h). Left out when MemoryAddress lies outside memory; the memory table is redrawn.
void placeBranch(const QString& opcode, int displacementByte);
// A branch at MemoryAddress: taken, MemoryAddress and ProgramCounter move to the branch target, modulo 10000h (a
// branch back from 0010h by 128 lands at FF92h, one forward from FFF0h by 127 at 0071h); not taken,
// ProgramCounter goes on to the next instruction, MemoryAddress + 2 modulo 10000h. The memory table and the program
// counter are redrawn.
void executeBranch(bool taken, int displacementByte);
// BEQ of the relative page: the accumulator display sets Z, then the branch is taken when Z is set.
void branchIfZero(int displacementByte);
// LDA zpage: the accumulator from the cell at MemoryAddress (kept as it was outside memory).
void loadZeroPage();
// JMP (????h) of the indirect page: MemoryAddress becomes the pointer at MemoryAddress.
void jumpIndirect();

// The absolute-indexed page: MemoryAddress = (index + base) modulo 10000h, where A is stored.
// Returns the effective address.
int storeIndexed(int baseAddress, bool indexIsX);

struct ZeroPageIndexedResult {
    int index = 0;
    int base = 0;
    int sum = 0;
    QString zeroPageAddress;  // the last two hex digits of the sum, one digit below 10h
};
// The zero-page-indexed page: the base (a decimal text, empty reads 0) plus X, wrapped into page zero by keeping
// the sum's last two hex digits; the accumulator is loaded from that cell.
ZeroPageIndexedResult loadZeroPageIndexed(const QString& zeroPageBase);

// LDA (??h, X): the operand, held in A for the moment, plus X modulo 100h names the zero-page pointer.
void loadIndexedIndirect();
// LDA (??h), Y: the zero-page pointer at the operand, plus Y modulo 10000h.
void loadIndirectIndexed();

// Page zero filled with random bytes 00h to FFh, the generator reseeded from the clock first.
void fillPageZeroRandomly();

}  // namespace processor
