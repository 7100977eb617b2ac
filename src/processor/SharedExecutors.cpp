// The arithmetic, compare and logic routines, and the executors of branches, flags, stack and transfers.
#include "platform/vb/Vb.h"
#include "processor/AddressingModes.h"
#include "processor/Executors.h"
#include "processor/HexText.h"

namespace processor {

using detail::binaryText;
using detail::hexText;
using detail::hexValue;
using detail::lastDigits;

namespace {

QString bit(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

void fillOperand(QString& operand) {
    // memoryCell raises outside memory: the routine stops here, before the accumulator is touched.
    if (operand.isEmpty()) operand = memoryCell(MemoryAddress);
}

// One-byte instructions: the 16-bit counter goes on from FFFFh to 0000h.
void nextInstruction() {
    ProgramCounter = busAddress(int64_t(ProgramCounter) + 1);
    ShowProgramCounter();
}

}  // namespace

namespace {

QString byteText(int64_t value) { return lastDigits(hexText(value & 0xFF), 2); }

// Both operands are bytes: a register or cell text is read by its last two digits.
int64_t byteValue(const QString& text) { return hexValue(text) & 0xFF; }

// V: the two operands of the addition (the accumulator and the added byte) have the same sign and the result's
// sign differs, so the signed result does not fit in eight bits.
bool signedOverflow(int64_t a, int64_t added, int64_t result) { return ((a ^ result) & (added ^ result) & 0x80) != 0; }

}  // namespace

void ADCcalc(QString& accumulator, QString& operand) {
    fillOperand(operand);
    const int64_t a = byteValue(accumulator), m = byteValue(operand);
    const int64_t sum = a + m + (CarryFlag != 0 ? 1 : 0);
    StoreCarryFlag(bit(sum > 255));
    StoreOverflowFlag(bit(signedOverflow(a, m, sum)));
    setZeroNegative(sum);
    accumulator = byteText(sum);
}

void SBCcalc(QString& accumulator, QString& operand) {
    fillOperand(operand);
    // The 6502 subtracts the inverse of the carry as the borrow: A - M - (1 - C), that is A + (NOT M) + C. C is
    // left set when no borrow was needed.
    const int64_t a = byteValue(accumulator), m = byteValue(operand);
    const int64_t difference = a - m - (CarryFlag != 0 ? 0 : 1);
    StoreCarryFlag(bit(difference >= 0));
    StoreOverflowFlag(bit(signedOverflow(a, m ^ 0xFF, difference & 0xFF)));
    setZeroNegative(difference);
    accumulator = byteText(difference);
    ShowAccumulator();
}

void CMPcalc(QString reg, QString operand) {
    const int64_t r = byteValue(reg);
    const int64_t m = byteValue(operand);
    StoreNegativeFlag(bit(((r - m) & 0x80) != 0));
    StoreZeroFlag(bit(r == m));
    StoreCarryFlag(bit(r >= m));
}

void ANDcalc(QString& accumulator, QString& operand) {
    fillOperand(operand);
    const int64_t r = byteValue(accumulator) & byteValue(operand);
    setZeroNegative(r);
    accumulator = byteText(r);
}

void ORcalc(QString& accumulator, QString& operand) {
    fillOperand(operand);
    const int64_t r = byteValue(accumulator) | byteValue(operand);
    setZeroNegative(r);
    accumulator = byteText(r);
}

void EORcalc(QString& accumulator, QString& operand) {
    fillOperand(operand);
    const int64_t r = byteValue(accumulator) ^ byteValue(operand);
    setZeroNegative(r);
    accumulator = byteText(r);
}

void Branchsub() {
    bool taken = false;
    switch (AddressingMode) {
    case 1: taken = CarryFlag == 0; break;
    case 2: taken = CarryFlag == 1; break;
    case 3: taken = ZeroFlag == 1; break;
    case 4: taken = NegativeFlag == 1; break;
    case 5: taken = ZeroFlag == 0; break;
    case 6: taken = NegativeFlag == 0; break;
    case 7: taken = OverflowFlag == 0; break;
    case 8: taken = OverflowFlag == 1; break;
    default: break;
    }
    // Counted from the instruction after the branch, modulo 10000h.
    executeBranch(taken, BranchOffset);
}

void ClearFlagsub() {
    switch (AddressingMode) {
    case 1: StoreCarryFlag(QStringLiteral("0")); break;
    case 2: StoreDecimalFlag(QStringLiteral("0")); break;
    case 3: StoreInterruptFlag(QStringLiteral("0")); break;
    case 4: StoreOverflowFlag(QStringLiteral("0")); break;
    default: break;
    }
    nextInstruction();
}

void executeSetFlag() {
    switch (AddressingMode) {
    case 1: StoreCarryFlag(QStringLiteral("1")); break;
    case 2: StoreDecimalFlag(QStringLiteral("1")); break;
    case 3: StoreInterruptFlag(QStringLiteral("1")); break;
    default: break;
    }
    // SEC, SED and SEI are one-byte instructions, like the CLC group.
    nextInstruction();
}

namespace {

// 00h decrements to FFh and FFh increments to 00h: only the last two digits are kept.
void stepIndex(QString& reg, int by, void (*showRegister)()) {
    reg = vb::Right(QStringLiteral("00") + hexText(int64_t(hexValue(reg)) + by), 2);
    setZeroNegative(hexValue(reg));
    showRegister();
    nextInstruction();
}

}  // namespace

void DEXsub() { stepIndex(RegisterX, -1, ShowXRegister); }
void DEYsub() { stepIndex(RegisterY, -1, ShowYRegister); }
void INXsub() { stepIndex(RegisterX, 1, ShowXRegister); }
void INYsub() { stepIndex(RegisterY, 1, ShowYRegister); }

namespace {

// The flags of a status byte pulled from the stack: its B and bit 5 are not flags and are ignored.
void storePulledStatus(const QString& cell) {
    const int breakFlag = BreakFlag;
    StoreStatusBits(binaryText(hexValue(cell), 8));
    StoreBreakFlag(bit(breakFlag != 0));
}

// PHP and BRK stack the status with B and bit 5 set.
QString stackedStatus() { return hexText(StatusRegisterValue().toInt() | 0x30); }

}  // namespace

void Pushsub() {
    if (AddressingMode == 1) {
        pushStackByte(RegisterA);
    } else if (AddressingMode == 2) {
        pushStackByte(stackedStatus());
    }
    ShowStack();
    nextInstruction();
}

void Pullsub() {
    if (AddressingMode == 1) {
        RegisterA = pullStackByte();
        setZeroNegative(hexValue(RegisterA));
        ShowAccumulator();
    } else if (AddressingMode == 2) {
        storePulledStatus(pullStackByte());
    }
    ShowStack();
    nextInstruction();
}

void RTSsub() {
    // The stacked address is that of the JSR's last byte, so one more is the instruction after the JSR.
    const QString low = pullStackByte();
    const QString high = pullStackByte();
    ProgramCounter = (hexValue(high + low) + 1) & 0xFFFF;
    ShowProgramCounter();
    ShowStackPointer();
    ShowStack();
}

void Transfersub() {
    switch (AddressingMode) {
    case 1:
        RegisterX = RegisterA;
        setZeroNegative(hexValue(RegisterX));
        ShowXRegister();
        break;
    case 2:
        RegisterY = RegisterA;
        setZeroNegative(hexValue(RegisterY));
        ShowYRegister();
        break;
    case 3:
        RegisterX = byteText(stackPointerByte());
        setZeroNegative(hexValue(RegisterX));
        ShowXRegister();
        break;
    case 4:
        RegisterA = RegisterX;
        setZeroNegative(hexValue(RegisterA));
        ShowAccumulator();
        break;
    case 5:
        setStackPointerByte(int(hexValue(RegisterX) & 0xFF));
        ShowStack();
        break;
    case 6:
        RegisterA = RegisterY;
        setZeroNegative(hexValue(RegisterA));
        ShowAccumulator();
        break;
    default: break;
    }
    nextInstruction();
}

void executeBreak(bool takeInterrupt) {
    StoreBreakFlag(QStringLiteral("1"));
    if (!takeInterrupt) return;
    // The interrupt frame: the address two past the BRK, high byte first, then the status with B and bit 5 set;
    // then I is set and the counter is loaded from the vector at FFFEh/FFFFh.
    const QString address = lastDigits(hexText((ProgramCounter + 2) & 0xFFFF), 4);
    pushStackByte(address.left(2));
    pushStackByte(address.right(2));
    pushStackByte(stackedStatus());
    StoreInterruptFlag(QStringLiteral("1"));
    ProgramCounter = InterruptVector;
    ShowProgramCounter();
    ShowStackPointer();
    ShowStack();
    IntAddr();
}

void executeReturnFromInterrupt() {
    // The status byte, then the program counter's low and high bytes, used as they are (no one added, unlike RTS).
    const QString status = pullStackByte();
    const QString low = pullStackByte();
    const QString high = pullStackByte();
    ProgramCounter = hexValue(vb::RTrim(high) + vb::LTrim(low));
    ShowProgramCounter();
    ShowStackPointer();
    ShowStack();
    IntAddr();
    storePulledStatus(status);
}

namespace {

void toggle(int& flag, QString& bitText) {
    if (flag == 1) {
        flag = 0;
        bitText = QStringLiteral("0");
    } else if (flag == 0) {
        flag = 1;
        bitText = QStringLiteral("1");
    }
}

}  // namespace

void ToggleCarryFlag(QString& bitText) { toggle(CarryFlag, bitText); }
void ToggleDecimalFlag(QString& bitText) { toggle(DecimalFlag, bitText); }
void ToggleInterruptFlag(QString& bitText) { toggle(InterruptFlag, bitText); }
void ToggleOverflowFlag(QString& bitText) { toggle(OverflowFlag, bitText); }
void ToggleNegativeFlag(QString& bitText) { toggle(NegativeFlag, bitText); }
void ToggleZeroFlag(QString& bitText) { toggle(ZeroFlag, bitText); }

void toggleAndStoreFlag(Flag flag) {
    // B has no toggle: its button stores 0 directly.
    if (flag == Flag::Break) return;
    QString bitText = flagVariable(flag) != 0 ? QStringLiteral("1") : QStringLiteral("0");
    toggle(flagVariable(flag), bitText);
    storeFlag(flag, bitText);
}

}  // namespace processor
