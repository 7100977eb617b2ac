// The state of the 8-bit processor model, its flag and register display routines, and its checked memory.
#include "processor/Processor.h"

#include "platform/vb/Vb.h"
#include "processor/HexText.h"

#include <array>

namespace processor {

using detail::hexText;
using detail::hexValue;

QString RegisterA;
QString RegisterX;
QString RegisterY;
int StackPointer = 0;
int ProgramCounter = 0;
int MemoryAddress = 0;
QString OperandText;
int BranchOffset = 0;
int AddressingMode = 0;
int NegativeFlag = 0;
int OverflowFlag = 0;
int BreakFlag = 0;
int DecimalFlag = 0;
int InterruptFlag = 0;
int ZeroFlag = 0;
int CarryFlag = 0;
QString LastEntryText;

namespace {

std::array<QString, MemorySize> MemoryBytes;
DisplayListener listener;

void show(Display what) {
    if (listener) listener(DisplayEvent{what, Flag::Negative, {}});
}

QString bit(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

void checkAddress(int address) {
    if (!inMemory(address))
        vb::raise(vb::ErrorCode::Subscript, QStringLiteral("memory address %1 outside 0000h to FFFFh").arg(address));
}

// Values above FFh wrap to "00", so a register can never show three digits.
void showIndexRegister(QString& reg, Display what) {
    if (hexValue(reg) > 255) reg = QStringLiteral("00");
    show(what);
}

}  // namespace

void resetProcessor() {
    RegisterA.clear();
    RegisterX.clear();
    RegisterY.clear();
    StackPointer = 0;
    ProgramCounter = 0;
    MemoryAddress = 0;
    OperandText.clear();
    BranchOffset = 0;
    AddressingMode = 0;
    for (Flag f : {Flag::Negative, Flag::Overflow, Flag::Break, Flag::Decimal, Flag::Interrupt, Flag::Zero,
                   Flag::Carry})
        flagVariable(f) = 0;
    LastEntryText.clear();
    MemoryBytes.fill(QStringLiteral("00"));
}

bool inMemory(int address) { return address >= 0 && address <= LastMemoryAddress; }

QString memoryCell(int address) {
    checkAddress(address);
    return MemoryBytes[size_t(address)];
}

namespace {

QString cellText(const QString& text) {
    QString cell = text.left(2);
    while (cell.size() < 2) cell += u' ';
    return cell;
}

}  // namespace

void setMemoryCell(int address, const QString& text) {
    checkAddress(address);
    MemoryBytes[size_t(address)] = cellText(text);
}

void fillMemory(int first, int last, const QString& text) {
    // One text shared by every cell: a page set-up clears all 64 KiB without making 65535 copies.
    const QString cell = cellText(text);
    for (int a = std::max(first, 0); a <= std::min(last, LastMemoryAddress); ++a) MemoryBytes[size_t(a)] = cell;
}

int wordAt(int p) {
    // Both cells are read before anything is combined, so a failure leaves no half-read word behind.
    const QString low = memoryCell(p);
    const QString high = memoryCell(busAddress(int64_t(p) + 1));
    return hexValue(high + low);
}

int zeroPageWordAt(int p) {
    const QString high = memoryCell(zeroPageAddress(int64_t(p) + 1));
    const QString low = memoryCell(zeroPageAddress(p));
    return hexValue(high + low);
}

int stackPointerByte() { return (StackPointer - 1) & 0xFF; }

void setStackPointerByte(int s) { StackPointer = StackPage + (s & 0xFF) + 1; }

int stackCell(int s) { return StackPage + (s & 0xFF); }

void pushStackByte(const QString& text) {
    const int s = stackPointerByte();
    setMemoryCell(stackCell(s), text);
    setStackPointerByte(s - 1);
}

QString pullStackByte() {
    const int s = stackPointerByte() + 1;
    setStackPointerByte(s);
    return memoryCell(stackCell(s));
}

void setDisplayListener(DisplayListener l) { listener = std::move(l); }

int& flagVariable(Flag flag) {
    switch (flag) {
    case Flag::Negative: return NegativeFlag;
    case Flag::Overflow: return OverflowFlag;
    case Flag::Break: return BreakFlag;
    case Flag::Decimal: return DecimalFlag;
    case Flag::Interrupt: return InterruptFlag;
    case Flag::Zero: return ZeroFlag;
    case Flag::Carry: break;
    }
    return CarryFlag;
}

void storeFlag(Flag flag, const QString& bitText) {
    flagVariable(flag) = bitText == QStringLiteral("1") ? 1 : 0;
    if (listener) listener(DisplayEvent{Display::FlagCell, flag, bitText});
}

void StoreNegativeFlag(const QString& bitText) { storeFlag(Flag::Negative, bitText); }
void StoreOverflowFlag(const QString& bitText) { storeFlag(Flag::Overflow, bitText); }
void StoreBreakFlag(const QString& bitText) { storeFlag(Flag::Break, bitText); }
void StoreDecimalFlag(const QString& bitText) { storeFlag(Flag::Decimal, bitText); }
void StoreInterruptFlag(const QString& bitText) { storeFlag(Flag::Interrupt, bitText); }
void StoreZeroFlag(const QString& bitText) { storeFlag(Flag::Zero, bitText); }
void StoreCarryFlag(const QString& bitText) { storeFlag(Flag::Carry, bitText); }

void StoreStatusBits(const QString& bits) {
    auto at = [&](int position) { return bit(bits.mid(position - 1, 1) == QStringLiteral("1")); };
    StoreNegativeFlag(at(1));
    StoreOverflowFlag(at(2));
    StoreBreakFlag(at(4));
    StoreDecimalFlag(at(5));
    StoreInterruptFlag(at(6));
    StoreZeroFlag(at(7));
    StoreCarryFlag(at(8));
}

QString StatusRegisterValue() {
    auto one = [](int flag) { return flag != 0 ? 1 : 0; };
    const int value = one(NegativeFlag) * 128 + one(OverflowFlag) * 64 + one(BreakFlag) * 16 +
                      one(DecimalFlag) * 8 + one(InterruptFlag) * 4 + one(ZeroFlag) * 2 + one(CarryFlag);
    return QString::number(value);
}

void ShowAccumulator() {
    RegisterA = vb::Right(QStringLiteral("00") + RegisterA, 2);
    show(Display::Accumulator);
}

void setZeroNegative(int64_t value) {
    const int64_t byte = value & 0xFF;
    StoreZeroFlag(bit(byte == 0));
    StoreNegativeFlag(bit((byte & 0x80) != 0));
}

void ShowXRegister() { showIndexRegister(RegisterX, Display::XRegister); }
void ShowYRegister() { showIndexRegister(RegisterY, Display::YRegister); }
void ShowProgramCounter() { show(Display::ProgramCounter); }
void ShowStackPointer() { show(Display::StackPointer); }

void ShowStatusRegister() {
    show(Display::StatusRegister);
    StoreNegativeFlag(bit(NegativeFlag != 0));
    StoreOverflowFlag(bit(OverflowFlag != 0));
    StoreBreakFlag(bit(BreakFlag != 0));
    StoreDecimalFlag(bit(DecimalFlag != 0));
    StoreInterruptFlag(bit(InterruptFlag != 0));
    StoreZeroFlag(bit(ZeroFlag != 0));
    StoreCarryFlag(bit(CarryFlag != 0));
}

void ShowAllRegisters() {
    ShowXRegister();
    ShowYRegister();
    ShowAccumulator();
    ShowStatusRegister();
    ShowProgramCounter();
}

void ShowMemoryTable() { show(Display::MemoryTable); }

void ShowStack() {
    ShowStackPointer();
    show(Display::Stack);
}

void IntAddr() { show(Display::InterruptVector); }

namespace {

// The cells the worked examples of the addressing modes use.
void presetExampleCells() {
    const char* const cells[][2] = {{"0000", "00"}, {"0010", "AA"}, {"0090", "00"}, {"0091", "05"}, {"0096", "00"},
                                    {"0097", "05"}, {"0500", "34"}, {"0504", "56"}, {"1234", "AB"}};
    for (const auto& c : cells) setMemoryCell(hexValue(QLatin1String(c[0])), QLatin1String(c[1]));
}

void clearFlags() {
    NegativeFlag = OverflowFlag = BreakFlag = DecimalFlag = InterruptFlag = ZeroFlag = CarryFlag = 0;
}

}  // namespace

void presetInstructionSet(InstructionSet set) {
    AddressingMode = 1;
    clearFlags();
    RegisterA = QStringLiteral("05");
    RegisterX = QStringLiteral("04");
    RegisterY = QStringLiteral("04");
    if (set == InstructionSet::Three) {
        // A stacked status byte and the return address 03EAh, high byte at the higher address, for RTI.
        StackPointer = 0x1FF;
        setMemoryCell(0x1FD, QStringLiteral("86"));
        setMemoryCell(0x1FE, QStringLiteral("EA"));
        setMemoryCell(0x1FF, QStringLiteral("03"));
    } else {
        fillMemory(1, LastMemoryAddress, QStringLiteral("00"));
    }
    presetExampleCells();
    if (set != InstructionSet::Two) ProgramCounter = 0;
}

void presetAddressingModes() {
    fillMemory(1, LastMemoryAddress, QStringLiteral("00"));
    AddressingMode = 1;
    clearFlags();
    RegisterA = QStringLiteral("AB");
    RegisterX = QStringLiteral("02");
    RegisterY = QStringLiteral("05");
    MemoryAddress = 123;
}

}  // namespace processor
