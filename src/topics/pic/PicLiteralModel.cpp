// The literal and control instructions on the window's model and the shared return stack.
#include "topics/pic/PicLiteralModel.h"

#include "platform/vb/Vb.h"
#include "processor/PicStack.h"
#include "processor/Processor.h"
#include "values/Conversions.h"

namespace topics::pic {

namespace {

QString bit(bool set) {
    return set ? QStringLiteral("1") : QStringLiteral("0");
}

// Z follows the W just stored.
void storeW(LiteralRegisters& m, int value) {
    m.WRegister = lastHexDigits(value, 2);
    m.StatusZ = bit(m.WRegister == QLatin1String("00"));
}

void clearWatchdog(LiteralRegisters& m, bool powerDown) {
    m.WatchdogTimer = QStringLiteral("00");
    m.WatchdogPrescaler = QStringLiteral("00");
    m.StatusTO = bit(true);
    m.StatusPD = bit(powerDown);
}

// RETURN and RETFIE: the popped entry becomes the program counter and the address literal. A pop that reads no
// entry (a pointer another window left outside the stack) leaves both and empties the stack. Neither changes a
// status bit.
void returnFromStack(LiteralRegisters& m) {
    if (const std::optional<QString> top = processor::PopPicStack()) {
        const int value = values::HexValue(*top);
        processor::ProgramCounter = value;
        m.LiteralAddress = vb::Trim(*top).isEmpty() ? QString(3, u' ') : lastHexDigits(value, 3);
    }
}

}  // namespace

QString enteredText(const QString& entry, int width) {
    return fixedText(entry, width);
}

QString lastHexDigits(long long value, int digits) {
    const long long modulus = 1LL << (4 * digits);
    return paddedHex(int(((value % modulus) + modulus) % modulus), digits);
}

namespace {

// A program-memory address entry: its value, or -1 above 3FFh (or beyond any number). An entry of more than three
// characters (leading zeros) is worked whole and kept as three digits.
int programAddress(const QString& entry, QString& digits) {
    int address = -1;
    vb::skip([&] { address = values::HexValue(entry); });
    if (address < 0 || address > LastProgramAddress) return -1;
    digits = entry.trimmed().size() <= 3 ? enteredText(entry, 3) : paddedHex(address, 3);
    return address;
}

EntryMessage programMemoryOutOfRange() {
    return {QStringLiteral("Program Memory out of range."),
            QStringLiteral("Addresses above 03FFh (1023d) are not used.")};
}

}  // namespace

std::optional<EntryMessage> enterLiteralAddress(LiteralRegisters& m, const QString& entry) {
    // An entry too long to be a number at all is refused like any other high address.
    QString digits;
    if (programAddress(entry, digits) < 0) return programMemoryOutOfRange();
    m.LiteralAddress = digits;
    return std::nullopt;
}

std::optional<EntryMessage> loadStack(LiteralRegisters& m, const QString& entry) {
    // A return address lies in the program memory like any other.
    QString digits;
    if (programAddress(entry, digits) < 0) return programMemoryOutOfRange();
    m.GlobalInterrupt = bit(false);
    processor::PushPicStack(digits);
    return std::nullopt;
}

int literalAddressValue(const LiteralRegisters& m) {
    return values::HexValue(m.LiteralAddress);
}

QString literalAddressText(const LiteralRegisters& m) {
    return vb::Right(QStringLiteral("00") + vb::Trim(m.LiteralAddress), 3) + u'h';
}

QString stackEntryText(const QString& entry) {
    return lastHexDigits(values::HexValue(entry), 3) + u'h';
}

void executeLiteralInstruction(LiteralRegisters& m, int instruction) {
    const int k = values::HexValue(m.LiteralK);
    const int w = values::HexValue(m.WRegister);
    m.OperandsOf = instruction;
    m.OperandW = m.WRegister;
    switch (instruction) {
        case ADDLW:
            m.StatusC = bit(k + w > 255);
            m.StatusDC = bit(k % 16 + w % 16 > 15);
            storeW(m, k + w);
            break;
        case ANDLW:
            storeW(m, k & w);
            break;
        case IORLW:
            storeW(m, k | w);
            break;
        case XORLW:
            storeW(m, k ^ w);
            break;
        case SUBLW:
            m.StatusC = bit(k >= w);
            m.StatusDC = bit(k % 16 >= w % 16);
            storeW(m, k - w);
            break;
        case MOVLW:
            m.WRegister = m.LiteralK;
            break;
        case RETLW: {
            // The counter is the table's ADDWF PCL. By the time it executes the counter already points at the
            // next word, so W = 0 lands on the first RETLW: the offset is added to PC + 1. Only the low eight bits
            // take the sum: the upper bits come from PCLATH (here the table's own page), so a table never carries
            // into the next 256-word page. The RETLW reached returns its literal k in W. The address keeps its last
            // three digits, so it never outgrows the box.
            const long long pc = processor::ProgramCounter;
            m.OperandPC = int(pc + 1);
            m.WRegister = m.LiteralK;
            m.LiteralAddress = lastHexDigits((pc & ~0xFFLL) | ((pc + 1 + w) & 0xFF), 3);
            break;
        }
        case CALL:
            processor::PushPicStack(lastHexDigits(static_cast<long long>(processor::ProgramCounter) + 1, 3));
            processor::ProgramCounter = literalAddressValue(m);
            break;
        case GOTO:
            processor::ProgramCounter = literalAddressValue(m);
            break;
        case RETFIE:
            // Leaving the interrupt routine enables interrupts again.
            returnFromStack(m);
            m.GlobalInterrupt = bit(true);
            break;
        case RETURN:
            returnFromStack(m);
            break;
        case CLRWDT:
            clearWatchdog(m, true);
            break;
        case SLEEP:
            clearWatchdog(m, false);
            break;
        default:
            break;
    }
}

}  // namespace topics::pic
