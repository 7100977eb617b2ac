// The register model of the PIC16F84 hardware window.
#include "topics/pic/PicRegisterModel.h"

#include "platform/vb/Vb.h"
#include "processor/PicStack.h"
#include "processor/Processor.h"
#include "values/Conversions.h"

#include <algorithm>

namespace topics::pic {

namespace {

const QString kOutOfRange = QStringLiteral("Memory out of range.");

}  // namespace

QString fixedText(const QString& text, int width) {
    return text.left(width).leftJustified(width, u' ');
}

std::optional<EntryMessage> enterByte(QString& target, const QString& entry) {
    const QString digits = entry.trimmed();
    if (digits.size() <= 2) {
        target = fixedText(entry, 2);
        return std::nullopt;
    }
    int value = -1;
    vb::skip([&] { value = values::HexValue(digits); });
    if (value >= 0 && value <= 0xFF) {
        target = paddedHex(value, 2);
        return std::nullopt;
    }
    target = QStringLiteral("FF");
    return EntryMessage{QStringLiteral("Input range limited."),
                        QStringLiteral("A register holds one byte: your value has been restricted to FFh (255d).")};
}

QString hexDigits(int value) {
    return QString::number(value, 16).toUpper();
}

QString paddedHex(int value, int width) {
    return vb::Right(QString(width, u'0') + hexDigits(value), width);
}

QString registerBits(const QString& hexText, int digits) {
    return values::BinaryText(QString::number(values::HexValue(hexText)), digits);
}

QString Pic84Registers::fileRegister(int address) const {
    return address >= 0 && address <= LastFileRegister ? FileRegister[size_t(address)] : QString();
}

QString Pic84Registers::bank1Register(int address) const {
    return address >= 0 && address <= LastBank1Register ? FileRegisterBank1[size_t(address)] : QString();
}

QString Pic84Registers::eepromByte(int address) const {
    return address >= 0 && address <= LastEepromAddress ? EepromByte[size_t(address)] : QString();
}

bool Pic84Registers::setEepromByte(int address, const QString& text) {
    if (address < 0 || address > LastEepromAddress) return false;
    EepromByte[size_t(address)] = fixedText(text, 2);
    return true;
}

int implementedBits(int address, bool bank1) {
    constexpr int kFiveBits = 0x1F;
    if (address == 0x0A || address == 0x05) return kFiveBits;  // PCLATH in both banks; PORTA, TRISA
    return bank1 && address == 0x08 ? kFiveBits : 0xFF;          // EECON1
}

namespace {

// A byte written to a register holds the bits the register has.
QString heldByte(const QString& text, int bits) {
    const QString digits = text.trimmed();
    if (bits == 0xFF || digits.isEmpty()) return fixedText(text, 2);
    int value = 0;
    vb::skip([&] { value = values::HexValue(digits); });
    return paddedHex(value & bits, 2);
}

}  // namespace

bool Pic84Registers::setFileRegister(int address, const QString& text) {
    if (address < 0 || address > LastFileRegister) return false;
    FileRegister[size_t(address)] = heldByte(text, implementedBits(address, false));
    return true;
}

bool Pic84Registers::setBank1Register(int address, const QString& text) {
    if (address < 0 || address > LastBank1Register) return false;
    FileRegisterBank1[size_t(address)] = heldByte(text, implementedBits(address, true));
    return true;
}

namespace {

// EEDATA keeps its byte until a read or a write: a new EEADR alone leaves it. While RD is set the read has
// brought the byte at EEADR into EEDATA (a cell never written reads 00h).
void readEepromWhileRdSet(Pic84Registers& m) {
    if ((values::HexValue(m.Eecon1Value) & 0x01) == 0) return;
    m.EedataValue = paddedHex(values::HexValue(m.eepromByte(values::HexValue(m.EeadrValue))), 2);
}

}  // namespace

void presetRegisters(Pic84Registers& m, int page) {
    m.RegisterValue = QStringLiteral("001C");
    m.PclathValue = QStringLiteral("16");
    m.StatusRegister = QStringLiteral("00");
    values::HexDigitCount = 2;
    m.EeadrValue = QStringLiteral("1C");
    m.EedataValue = QStringLiteral("2F");
    // EECON1 has only bits 4 to 0: EEIF and WREN set.
    m.Eecon1Value = QStringLiteral("14");
    processor::MemoryAddress = values::HexValue(m.EeadrValue);
    m.setFileRegister(processor::MemoryAddress, m.EedataValue);
    m.setEepromByte(processor::MemoryAddress, m.EedataValue);
    m.ResistorValue = 33000;
    m.CapacitorValue = 1e-08;
    for (int d = 0; d < 16; ++d) m.NibbleTable[size_t(d)] = hexDigits(d) + values::BinaryText(QString::number(d), 4);
    m.indirect = IndirectStep::None;
    if (page == Addressing) {
        m.setFileRegister(0x04, hexDigits(1));
        // Only the general registers up to 4Fh exist; the locations above them are not implemented.
        for (int a = 0x35; a <= LastFileAddress; ++a) m.setFileRegister(a, hexDigits(a - 0x1B));
    }
}

bool isSharedAddress(int address) {
    return address != 0x01 && address != 0x05 && address != 0x06 && address != 0x08 && address != 0x09;
}

int rp0Bit(const QString& status) {
    return registerBits(status).mid(2, 1) == QStringLiteral("1") ? 1 : 0;
}

void copyBank0ToBank1(Pic84Registers& m) {
    for (int a = 0; a <= 0x7F; ++a)
        if (isSharedAddress(a)) m.FileRegisterBank1[size_t(a)] = m.FileRegister[size_t(a)];
}

void copyBank1ToBank0(Pic84Registers& m) {
    for (int a = 0; a <= 0x7F; ++a)
        if (isSharedAddress(a)) m.FileRegister[size_t(a)] = m.FileRegisterBank1[size_t(a)];
}

namespace {

// A Content entry on the addressing page, at the file address the page shows, into the bank RP0 selects (both
// banks for a shared register). INDF is not a physical register: an entry there goes where FSR points. 07h (87h)
// is not implemented and reads 00h.
void storeContent(Pic84Registers& m, const QString& text) {
    const int address = values::HexValue(m.RegisterValue);
    processor::MemoryAddress = address;
    if (address == 0) {
        // A write to INDF writes the register FSR points to (bit 7 choosing the bank); INDF itself, 07h and the
        // unused addresses take nothing. INDF then reads what FSR points to.
        const int fsr = values::HexValue(m.fileRegister(0x04)) & 0xFF;
        const int target = fsr & 0x7F;
        if (target != 0x00 && target != 0x07 && target <= LastFileAddress) {
            if (target == 0x03) m.StatusRegister = fixedText(text, 2);
            const bool bank1 = (fsr & 0x80) != 0;
            if (bank1 || isSharedAddress(target)) m.setBank1Register(target, text);
            if (!bank1 || isSharedAddress(target)) m.setFileRegister(target, text);
        }
        const QString reads = indirectRead(m, fsr);
        m.setFileRegister(0x00, reads);
        m.setBank1Register(0x00, reads);
        return;
    }
    if (address == 0x07) {
        m.setFileRegister(address, QStringLiteral("00"));
        m.setBank1Register(address, QStringLiteral("00"));
        return;
    }
    // STATUS at 03h (83h) is the register whose RP0 bit selects the bank.
    if (address == 0x03) m.StatusRegister = fixedText(text, 2);
    const bool bank1 = m.PageSwitch != 0;
    if (bank1 || isSharedAddress(address)) m.setBank1Register(address, text);
    if (!bank1 || isSharedAddress(address)) m.setFileRegister(address, text);
}

}  // namespace

std::optional<EntryMessage> enterValue(Pic84Registers& m, int page, int index, const QString& text, double number) {
    switch (page * 10 + index) {
        case ProgramMemory * 10 + 0: {
            // The register keeps the last four digits typed; a digit other than 0 before them lies beyond the 1K
            // memory as surely as 0400h does, and wraps round with it.
            const QString digits = vb::Trim(text);
            const QString dropped = digits.left(std::max<qsizetype>(0, digits.size() - 4));
            const bool beyond = std::any_of(dropped.begin(), dropped.end(), [](QChar c) { return c != u'0'; });
            m.RegisterValue = fixedText(vb::Right(digits, 4), 4);
            if (beyond || values::HexValue(m.RegisterValue) > ProgramMemorySize - 1)
                return EntryMessage{kOutOfRange, QStringLiteral("Attempts to address program memory locations\n"
                                                                "above 03FFh (1023d) result in a wraparound.")};
            return std::nullopt;
        }
        case Addressing * 10 + 0:
            if (values::HexValue(text) > LastFileAddress)
                return EntryMessage{kOutOfRange, QStringLiteral("Addresses above 4Fh (79d) are not used\n"
                                                                "for this application.")};
            m.RegisterValue = fixedText(text, 4);
            return std::nullopt;
        case Addressing * 10 + 1:
            storeContent(m, text);
            return std::nullopt;
        case Addressing * 10 + 2:
            // The STATUS entry is the register at 03h and 83h, so the tables show it too.
            m.StatusRegister = text;
            m.setFileRegister(0x03, text);
            m.setBank1Register(0x03, text);
            return std::nullopt;
        case Status * 10 + 0:
        case Option * 10 + 0:
        case Intcon * 10 + 0:
        case Prescaler * 10 + 0:
            m.RegisterValue = fixedText(text, 4);
            return std::nullopt;
        case ProgramCounter * 10 + 0:
            // A GOTO or CALL carries an 11-bit address (7FFh at most); PCL is one byte.
            m.RegisterValue = m.PageSwitch != 0 ? fixedText(paddedHex(values::HexValue(text) & 0x7FF, 3), 4)
                                                : fixedText(text, 4);
            return std::nullopt;
        case ProgramCounter * 10 + 1:
            // PCLATH has five bits; bits 7 to 5 are not implemented and read 0.
            m.PclathValue = paddedHex(values::HexValue(text) & 0x1F, 2);
            return std::nullopt;
        case Eeprom * 10 + 0:
            if (values::HexValue(text) > LastEepromAddress)
                return EntryMessage{kOutOfRange, QStringLiteral("Only the first 64 bytes\nof EEPROM are implemented.")};
            m.EeadrValue = fixedText(text, 2);
            processor::MemoryAddress = values::HexValue(m.EeadrValue);
            readEepromWhileRdSet(m);
            return std::nullopt;
        case Eeprom * 10 + 1: {
            // The byte at the EEPROM address the page shows; every one of the 64, 00h too, holds data.
            const int address = values::HexValue(m.EeadrValue);
            processor::MemoryAddress = address;
            // EEDATA holds the byte just written, so its bits read the same as the cell.
            if (m.setEepromByte(address, text)) m.EedataValue = fixedText(m.eepromByte(address), 2);
            return std::nullopt;
        }
        case Eeprom * 10 + 2:
            // Bits 7 to 5 of EECON1 are not implemented and read 0.
            m.Eecon1Value = paddedHex(values::HexValue(text) & 0x1F, 2);
            readEepromWhileRdSet(m);
            return std::nullopt;
        case RcOscillator * 10 + 0:
            m.ResistorValue = double(number);
            return std::nullopt;
        case RcOscillator * 10 + 1:
            m.CapacitorValue = double(number);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<EntryKind> entryKind(int page, int index, int pageSwitch) {
    switch (page) {
        case ProgramMemory:
            return EntryKind{"HEX.", 4};
        case Addressing:
        case Status:
        case Option:
        case Intcon:
        case Prescaler:
        case Eeprom:
            return EntryKind{"HEX.", 2};
        case ProgramCounter:
            return EntryKind{"HEX.", index == 0 && pageSwitch != 0 ? 3 : 2};
        case RcOscillator:
            if (index == 0) return EntryKind{"Resistance.", 0};
            if (index == 1) return EntryKind{"Capacitance.", 0};
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

int programMemoryAddress(const QString& registerValue) {
    return values::HexValue(registerValue) % ProgramMemorySize;
}

int firstShownRow(int address) {
    return address < 16 ? 0 : address - 10;
}

int firstProgramRow(int address) {
    return std::min(firstShownRow(address), ProgramMemorySize - 22);
}

void callSubroutine(Pic84Registers& m) {
    processor::ProgramCounter = programMemoryAddress(m.RegisterValue);
    processor::PushPicStack(paddedHex(processor::ProgramCounter + 1, 4));
}

void returnFromSubroutine(Pic84Registers& m) {
    if (const std::optional<QString> top = processor::PopPicStack()) m.RegisterValue = fixedText(*top, 4);
}

QString indirectRead(const Pic84Registers& m, int fsr) {
    const int a = fsr & 0x7F;
    if (a == 0x00 || a == 0x07 || a > LastFileAddress) return QStringLiteral("00");
    if ((fsr & 0x80) != 0 && !isSharedAddress(a)) return m.bank1Register(a);
    return m.fileRegister(a);
}

void loadIndf(Pic84Registers& m) {
    const int a = values::HexValue(m.fileRegister(0x04)) & 0xFF;
    m.setFileRegister(0x00, indirectRead(m, a));
    m.RegisterValue = QStringLiteral("0000");
    m.FsrValue = a;
    m.indirect = IndirectStep::Loaded;
}

void incrementFsr(Pic84Registers& m) {
    // FSR is an 8-bit register: FFh + 1 wraps to 00h.
    m.FsrValue = (m.FsrValue + 1) & 0xFF;
    m.setFileRegister(0x00, indirectRead(m, m.FsrValue));
    m.setFileRegister(0x04, paddedHex(m.FsrValue, 2));
    m.indirect = IndirectStep::Incremented;
}

ProgramCounterBits programCounterBits(const QString& registerValue, const QString& pclath, bool branchMode) {
    const QString latch = registerBits(pclath);
    ProgramCounterBits pc;
    pc.bits =
        branchMode ? latch.mid(3, 2) + registerBits(registerValue, 11) : latch.mid(3, 5) + registerBits(registerValue);
    pc.address = values::BinaryValue(pc.bits);
    return pc;
}

}  // namespace topics::pic
