// Operand entry: reading the last entry, forming effective addresses and advancing the program counter.
#pragma once

namespace processor {

// Each routine reads LastEntryText (the value-entry dialog's text as typed), stores it in the model and redraws
// what changed through the display routines. An entry read as n characters is the last n characters of "0000"
// followed by the entry. Addresses wrap as on the 6502: the program counter and absolute sums modulo 10000h,
// zero-page sums modulo 100h. None of them has a trap: where a cell outside memory is needed (an address another
// topic left in MemoryAddress) it raises Subscript, leaving what it had not yet done undone, for the caller's
// skip() to absorb.

void ReadWordOperand();       // OperandText = 4 characters
void ReadByteOperand();       // OperandText = 2 characters
void ReadImmediateOperand();  // OperandText = 2 characters; ProgramCounter + 2 (FFFFh + 2 is 0001h)
void ReadBranchOffset();      // OperandText = 2 characters; BranchOffset in two's complement

void AbsoluteAddress();   // MemoryAddress = word operand; + 3
void AbsoluteXAddress();  // (X + word operand) modulo 10000h; + 3
void AbsoluteYAddress();  // (Y + word operand) modulo 10000h; + 3
void ZeroPageAddress();   // byte operand; + 2
void ZeroPageXAddress();  // (X + byte operand) modulo 256; + 2
void ZeroPageYAddress();  // (Y + byte operand) modulo 256; + 2
void IndirectXAddress();  // the zero-page word at (X + byte operand) modulo 256; + 2
void IndirectYAddress();  // the zero-page word at the byte operand, + Y modulo 10000h; + 2
void InputAddress();      // MemoryAddress = word operand; program counter unchanged
// An index register loaded after the operand: MemoryAddress formed again from the operand already read and the
// register now held, in the indexed modes 4 to 8 (mode 8 by Y where zeroPageByY); the program counter unchanged.
void ReindexAddress(bool zeroPageByY);

void WriteInputToMemory();  // the cell at MemoryAddress = 2 characters
void LoadAImmediate();      // RegisterA = 2 characters; ProgramCounter + 2 (its box is not redrawn)
void LoadXImmediate();      // RegisterX = 2 characters
void LoadYImmediate();      // RegisterY = 2 characters
void LoadProgramCounter();  // ProgramCounter = value of 4 characters

// Entries that the instruction-set pages handle with a routine of their own.

// The branch page's "addr.": MemoryAddress = word operand (the branch's own address); ProgramCounter + 2.
void enterBranchAddress();
// JMP's indirect row: MemoryAddress = word operand, the pointer; the program counter is not advanced.
void enterJumpPointer();
// RTS's "Subroutine ?": the return address on the stack, high byte at 01FFh and low at 01FEh, the
// low byte on top of the stack (StackPointer 01FEh, S = FDh).
void enterReturnAddress();

}  // namespace processor
