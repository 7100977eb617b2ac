// The executors of the first two instruction sets: loads, stores, arithmetic, logic, compares, shifts and jumps.
#include "platform/vb/Vb.h"
#include "processor/Executors.h"
#include "processor/HexText.h"
#include "processor/Operands.h"

#include <initializer_list>

namespace processor {

using detail::binaryText;
using detail::binaryValue;
using detail::hexText;
using detail::hexValue;
using detail::lastDigits;

namespace {

bool rowIn(std::initializer_list<int> rows) {
    for (int r : rows)
        if (AddressingMode == r) return true;
    return false;
}

bool memoryRow() { return rowIn({1, 2, 4, 5, 6, 7, 8}); }

// A load from an address outside memory (one another topic left) leaves the register and the flags as they were;
// only the displays follow.
void loadFromMemory(QString& reg) {
    if (!inMemory(MemoryAddress)) return;
    reg = memoryCell(MemoryAddress);
    setZeroNegative(hexValue(reg));
}

// An immediate load: the operand replaces the register, and sets Z and N.
void loadImmediate(QString& reg) {
    reg = OperandText;
    setZeroNegative(hexValue(reg));
}

// A store to an address outside memory is left out; memory keeps every byte.
void storeToMemory(const QString& text) {
    if (inMemory(MemoryAddress)) setMemoryCell(MemoryAddress, text);
}

// Immediate row: the operand text itself (by reference, as the routine may fill it); memory rows: an empty text
// that the routine replaces by the cell. Outside memory the routine raises before it changes the accumulator;
// skipping it leaves the accumulator as it was, and the caller's redraws follow.
void arithmetic(void (*calc)(QString&, QString&)) {
    if (AddressingMode == 3) {
        vb::skip([&] { calc(RegisterA, OperandText); });
    } else if (memoryRow()) {
        QString operand;
        vb::skip([&] { calc(RegisterA, operand); });
    }
}

void logicInstruction(void (*calc)(QString&, QString&)) {
    arithmetic(calc);
    ShowAccumulator();
    ShowMemoryTable();
}

// Memory results are kept to their low eight bits, as exactly two digits (100h is stored as 00, 6 as 06), and
// set Z and N.
void writeByte(int64_t value) {
    setMemoryCell(MemoryAddress, lastDigits(hexText(value & 0xFF), 2));
    setZeroNegative(value);
}

int cellValue() { return hexValue(memoryCell(MemoryAddress)); }

void compareWithIndex(const QString& reg) {
    if (rowIn({1, 2})) {
        // No cell outside memory: the flags keep their values.
        if (inMemory(MemoryAddress)) CMPcalc(reg, memoryCell(MemoryAddress));
    } else if (AddressingMode == 3) {
        CMPcalc(reg, OperandText);
    }
    ShowMemoryTable();
}

}  // namespace

// ---- Instruction set 1 ----

void LDAsub() {
    if (AddressingMode == 3) loadImmediate(RegisterA);
    else if (memoryRow()) loadFromMemory(RegisterA);
    ShowMemoryTable();
    ShowAccumulator();
}

void STAsub() {
    if (memoryRow()) storeToMemory(RegisterA);
    ShowAccumulator();
    ShowMemoryTable();
}

void ADCsub() { logicInstruction(ADCcalc); }

void ANDsub() { logicInstruction(ANDcalc); }
void ORAsub() { logicInstruction(ORcalc); }
void EORsub() { logicInstruction(EORcalc); }

void CMPsub() {
    if (AddressingMode == 3) {
        CMPcalc(RegisterA, OperandText);
    } else if (memoryRow()) {
        // No cell outside memory: no comparison, the flags keep their values.
        if (inMemory(MemoryAddress)) CMPcalc(RegisterA, memoryCell(MemoryAddress));
    }
    ShowMemoryTable();
}

void SBCsub() {
    // SBCcalc shows the accumulator itself; when it is skipped the accumulator box already shows the old value.
    arithmetic(SBCcalc);
    ShowMemoryTable();
}

void LDXsub() {
    if (AddressingMode == 3) loadImmediate(RegisterX);
    else if (rowIn({1, 2, 5, 8})) loadFromMemory(RegisterX);
    ShowMemoryTable();
    ShowXRegister();
}

void LDYsub() {
    if (AddressingMode == 3) loadImmediate(RegisterY);
    else if (rowIn({1, 2, 4, 8})) loadFromMemory(RegisterY);
    ShowYRegister();
    ShowMemoryTable();
}

void STXsub() {
    if (rowIn({1, 2, 8})) storeToMemory(RegisterX);
    ShowMemoryTable();
}

void STYsub() {
    if (rowIn({1, 2, 8})) storeToMemory(RegisterY);
    ShowMemoryTable();
}

// ---- Instruction set 2 ----
// Where the work is on the cell at MemoryAddress and that address lies outside memory, the whole work is left
// out (cell, registers and flags keep their values) and the displays are redrawn as usual.

void CPXsub() { compareWithIndex(RegisterX); }
void CPYsub() { compareWithIndex(RegisterY); }

void DECsub() {
    if (inMemory(MemoryAddress)) writeByte(int64_t(cellValue()) - 1);
    ShowMemoryTable();
}

void INCsub() {
    if (inMemory(MemoryAddress)) writeByte(int64_t(cellValue()) + 1);
    ShowMemoryTable();
}

namespace {

constexpr int AccumulatorRow = 5;

// C takes the bit shifted out; Z and N follow the shifted byte, in the accumulator or in the cell.
// The accumulator forms (ASL A, LSR A, ROL A, ROR A) are one byte with no operand to enter, so the counter moves
// on when they execute.
void oneByteInstruction() {
    ProgramCounter = busAddress(int64_t(ProgramCounter) + 1);
    ShowProgramCounter();
}

void shift(int64_t (*shifted)(int64_t), bool (*carryOut)(int64_t)) {
    if (AddressingMode == AccumulatorRow) {
        const int64_t a = hexValue(RegisterA) & 0xFF;
        const int64_t r = shifted(a) & 0xFF;
        RegisterA = lastDigits(hexText(r), 2);
        StoreCarryFlag(carryOut(a) ? QStringLiteral("1") : QStringLiteral("0"));
        setZeroNegative(r);
        ShowAccumulator();
        oneByteInstruction();
        return;
    }
    if (inMemory(MemoryAddress)) {
        const int64_t m = cellValue();
        StoreCarryFlag(carryOut(m) ? QStringLiteral("1") : QStringLiteral("0"));
        writeByte(shifted(m));
    }
    ShowMemoryTable();
}

// A rotation through the carry as a nine-digit text: ROL reads carry + value from "value digits, carry digit",
// ROR from "carry digit, value digits".
void rotate(bool left) {
    const bool accumulator = AddressingMode == AccumulatorRow;
    if (!accumulator && !inMemory(MemoryAddress)) {
        ShowMemoryTable();
        return;
    }
    const int64_t v = accumulator ? hexValue(RegisterA) : cellValue();
    const QString carry = CarryFlag != 0 ? QStringLiteral("1") : QStringLiteral("0");
    const QString nine = left ? binaryText(v, 8) + carry : carry + binaryText(v, 8);
    const QString newCarry = left ? nine.left(1) : nine.right(1);
    const int64_t value = binaryValue(left ? nine.right(8) : nine.left(8));
    if (accumulator) {
        RegisterA = lastDigits(hexText(value), 2);
        StoreCarryFlag(newCarry);
        setZeroNegative(value);
        ShowAccumulator();
        oneByteInstruction();
    } else {
        StoreCarryFlag(newCarry);
        writeByte(value);
        ShowMemoryTable();
    }
}

}  // namespace

void ASLsub() {
    shift([](int64_t v) { return v * 2; }, [](int64_t v) { return v > 127; });
}

void LSRsub() {
    shift([](int64_t v) { return v / 2; }, [](int64_t v) { return (v & 1) != 0; });
}

void ROLsub() { rotate(true); }
void RORsub() { rotate(false); }

void BITsub() {
    ShowMemoryTable();
    if (!inMemory(MemoryAddress)) return;
    // Z from the AND of the accumulator and the cell; N and V are bits 7 and 6 of the cell itself. The
    // accumulator keeps its value.
    const int64_t m = hexValue(memoryCell(MemoryAddress)) & 0xFF;
    const int64_t a = hexValue(RegisterA) & 0xFF;
    StoreZeroFlag((a & m) == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    StoreNegativeFlag((m & 0x80) != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    StoreOverflowFlag((m & 0x40) != 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

void JMPsub() {
    if (AddressingMode == 1) {
        ProgramCounter = MemoryAddress;
    } else if (AddressingMode == 2) {
        // The pointer's low byte at MemoryAddress, its high byte at the next address modulo 10000h (JMP (FFFFh)
        // reads FFFFh and 0000h). A pointer address outside memory leaves the jump out.
        if (inMemory(MemoryAddress)) {
            ProgramCounter = wordAt(MemoryAddress);
            MemoryAddress = ProgramCounter;
        }
    }
    ShowMemoryTable();
    ShowProgramCounter();
}

void JSRsub() {
    // The operand entry has advanced the counter past the three-byte instruction; the processor stacks the
    // address of the instruction's own last byte, one less, high byte first, and RTS adds the one back.
    const QString t = lastDigits(hexText((ProgramCounter - 1) & 0xFFFF), 4);
    pushStackByte(t.left(2));
    pushStackByte(t.right(2));
    ShowStack();
    // The operand is read again from the last entry: the jump goes to the address that entry formed.
    ReadWordOperand();
    ProgramCounter = MemoryAddress;
    ShowStackPointer();
    ShowProgramCounter();
}

void NOPsub() {
    ProgramCounter = busAddress(int64_t(ProgramCounter) + 1);
    ShowProgramCounter();
}

}  // namespace processor
