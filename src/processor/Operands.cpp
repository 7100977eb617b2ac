// Operand entry: reading the last entry, forming effective addresses and advancing the program counter.
#include "processor/Operands.h"

#include "platform/vb/Vb.h"
#include "processor/AddressingModes.h"
#include "processor/HexText.h"
#include "processor/Processor.h"

namespace processor {

using detail::hexValue;
using detail::lastDigits;

namespace {

QString entry(int n) { return lastDigits(LastEntryText, n); }
int operandValue() { return hexValue(OperandText); }

// Sums of 32-bit values: an index register left at a huge value by another topic overflows here, raising as the
// program's own arithmetic did, instead of wrapping.
int sum(int64_t a, int64_t b) { return vb::checkedInt32(double(a + b)); }

void advance(int bytes) {
    ProgramCounter = sum(ProgramCounter, bytes);
    ShowProgramCounter();
}

}  // namespace

void ReadWordOperand() { OperandText = entry(4); }
void ReadByteOperand() { OperandText = entry(2); }

void ReadImmediateOperand() {
    OperandText = entry(2);
    advance(2);
}

void ReadBranchOffset() {
    OperandText = entry(2);
    BranchOffset = signedDisplacement(operandValue());
}

void AbsoluteAddress() {
    ReadWordOperand();
    MemoryAddress = operandValue();
    advance(3);
}

void AbsoluteXAddress() {
    ReadWordOperand();
    // A plain sum: it may pass FFFFh and the end of memory; the executors refuse such an address.
    MemoryAddress = sum(hexValue(RegisterX), operandValue());
    advance(3);
    ShowMemoryTable();
}

void AbsoluteYAddress() {
    ReadWordOperand();
    MemoryAddress = sum(hexValue(RegisterY), operandValue());
    advance(3);
    ShowMemoryTable();
}

void ZeroPageAddress() {
    ReadByteOperand();
    MemoryAddress = operandValue();
    advance(2);
}

void ZeroPageXAddress() {
    ReadByteOperand();
    MemoryAddress = sum(hexValue(RegisterX), operandValue()) % 256;
    ShowMemoryTable();
    advance(2);
}

void ZeroPageYAddress() {
    ReadByteOperand();
    MemoryAddress = sum(hexValue(RegisterY), operandValue()) % 256;
    ShowMemoryTable();
    advance(2);
}

void IndirectXAddress() {
    ReadByteOperand();
    // X + operand drops its carry, as on the 6502: the pointer and both its bytes stay in page zero (FFh + FFh
    // reads 00FEh and 00FFh). MemoryAddress names the pointer first.
    MemoryAddress = sum(hexValue(RegisterX), operandValue()) & 0xFF;
    MemoryAddress = zeroPageWordAt(MemoryAddress);
    ShowMemoryTable();
    advance(2);
}

void IndirectYAddress() {
    ReadByteOperand();
    // The pointer's bytes are read inside page zero (FFh takes its high byte from 0000h); Y is added to the word
    // on the 16-bit address bus.
    MemoryAddress = sum(zeroPageWordAt(operandValue()), hexValue(RegisterY)) & 0xFFFF;
    advance(2);
}

void InputAddress() {
    ReadWordOperand();
    MemoryAddress = operandValue();
    ShowMemoryTable();
}

void WriteInputToMemory() {
    // Outside memory this raises before the table is redrawn: nothing is written and nothing redrawn.
    setMemoryCell(MemoryAddress, entry(2));
    ShowMemoryTable();
}

// The immediate loads set Z and N from the byte loaded, as LDA, LDX and LDY do.
void LoadAImmediate() {
    RegisterA = entry(2);
    ProgramCounter = sum(ProgramCounter, 2);
    setZeroNegative(hexValue(RegisterA));
    ShowAccumulator();
}

void LoadXImmediate() {
    RegisterX = entry(2);
    ProgramCounter = sum(ProgramCounter, 2);
    setZeroNegative(hexValue(RegisterX));
    ShowXRegister();
}

void LoadYImmediate() {
    RegisterY = entry(2);
    ProgramCounter = sum(ProgramCounter, 2);
    setZeroNegative(hexValue(RegisterY));
    ShowYRegister();
}

void LoadProgramCounter() {
    ProgramCounter = hexValue(entry(4));
    ShowProgramCounter();
}

void enterBranchAddress() {
    ReadWordOperand();
    MemoryAddress = operandValue();
    advance(2);
    ShowMemoryTable();
}

void enterJumpPointer() {
    ReadWordOperand();
    MemoryAddress = operandValue();
    ShowMemoryTable();
}

void enterReturnAddress() {
    ReadWordOperand();
    setMemoryCell(0x1FF, OperandText.left(2));
    setMemoryCell(0x1FE, OperandText.right(2));
    // The low byte at 01FEh is the top of the stack: S = FDh, the next free cell 01FDh.
    StackPointer = 0x1FE;
    ShowStack();
}

}  // namespace processor
