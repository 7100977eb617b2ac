// Operand entry: reading the last entry, forming effective addresses and advancing the program counter.
#include "processor/Operands.h"

#include "processor/AddressingModes.h"
#include "processor/HexText.h"
#include "processor/Processor.h"

namespace processor {

using detail::hexValue;
using detail::lastDigits;

namespace {

QString entry(int n) { return lastDigits(LastEntryText, n); }
int operandValue() { return hexValue(OperandText); }

// The program counter past an instruction of the given length; the 16-bit counter wraps from FFFFh to 0000h.
void advance(int bytes) {
    ProgramCounter = busAddress(int64_t(ProgramCounter) + bytes);
    ShowProgramCounter();
}

int64_t xValue() { return hexValue(RegisterX); }
int64_t yValue() { return hexValue(RegisterY); }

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
    // The sum on the 16-bit address bus: FFF0h + 20h is 0010h.
    MemoryAddress = busAddress(xValue() + operandValue());
    advance(3);
    ShowMemoryTable();
}

void AbsoluteYAddress() {
    ReadWordOperand();
    MemoryAddress = busAddress(yValue() + operandValue());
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
    MemoryAddress = zeroPageAddress(xValue() + operandValue());
    ShowMemoryTable();
    advance(2);
}

void ZeroPageYAddress() {
    ReadByteOperand();
    MemoryAddress = zeroPageAddress(yValue() + operandValue());
    ShowMemoryTable();
    advance(2);
}

void IndirectXAddress() {
    ReadByteOperand();
    // X + operand drops its carry, as on the 6502: the pointer and both its bytes stay in page zero (FFh + FFh
    // reads 00FEh and 00FFh). MemoryAddress names the pointer first.
    MemoryAddress = zeroPageAddress(xValue() + operandValue());
    MemoryAddress = zeroPageWordAt(MemoryAddress);
    ShowMemoryTable();
    advance(2);
}

void IndirectYAddress() {
    ReadByteOperand();
    // The pointer's bytes are read inside page zero (FFh takes its high byte from 0000h); Y is added to the word
    // on the 16-bit address bus.
    MemoryAddress = busAddress(zeroPageWordAt(operandValue()) + yValue());
    advance(2);
}

void ReindexAddress(bool zeroPageByY) {
    switch (AddressingMode) {
        case 4: MemoryAddress = busAddress(xValue() + operandValue()); break;
        case 5: MemoryAddress = busAddress(yValue() + operandValue()); break;
        case 6: MemoryAddress = zeroPageWordAt(zeroPageAddress(xValue() + operandValue())); break;
        case 7: MemoryAddress = busAddress(zeroPageWordAt(operandValue()) + yValue()); break;
        case 8: MemoryAddress = zeroPageAddress((zeroPageByY ? yValue() : xValue()) + operandValue()); break;
        default: return;
    }
    ShowMemoryTable();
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

// The immediate loads set Z and N from the byte loaded, as LDA, LDX and LDY do. The program counter box shows the
// two bytes counted at once, not only after the next instruction's redraw.
void LoadAImmediate() {
    RegisterA = entry(2);
    advance(2);
    setZeroNegative(hexValue(RegisterA));
    ShowAccumulator();
}

void LoadXImmediate() {
    RegisterX = entry(2);
    advance(2);
    setZeroNegative(hexValue(RegisterX));
    ShowXRegister();
}

void LoadYImmediate() {
    RegisterY = entry(2);
    advance(2);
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
    // The branch is the next instruction to fetch: the counter stands at its address until it is executed.
    ProgramCounter = busAddress(MemoryAddress);
    ShowProgramCounter();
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
