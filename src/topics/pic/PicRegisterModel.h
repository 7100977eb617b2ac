// The register model of the PIC16F84 hardware window: registers held as fixed-width hexadecimal texts, the two
// data-memory banks, the value entries of each page, the action buttons' effects and the page arithmetic.
// No widgets: the window draws from it.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace topics::pic {

// The window's pages.
enum Pic84Page : int {
    BlockDiagram = 0,
    ProgramMemory = 1,
    DataMemory = 2,
    Addressing = 3,
    Status = 4,
    Option = 5,
    Intcon = 6,
    ProgramCounter = 7,
    PortA0 = 8,
    PortA4 = 9,
    PortB0 = 10,
    PortB4 = 11,
    Prescaler = 12,
    Eeprom = 13,
    Crystal = 14,
    RcOscillator = 15,
    Fuses = 16,
    Features = 17,
    Pins = 18,
};

// A text cut to its first `width` characters or padded with blanks to `width`.
QString fixedText(const QString& text, int width);
// The upper-case hexadecimal digits of a value, no leading zeros.
QString hexDigits(int value);
// Right(zeros & hexadecimal of value, width): the value in `width` digits (or its last `width` digits).
QString paddedHex(int value, int width);
// The binary digits of a hexadecimal text's value, cut or padded to `digits`, most significant first.
QString registerBits(const QString& hexText, int digits = 8);

constexpr int LastFileRegister = 1100;
constexpr int LastBank1Register = 128;
// The last general register of the data memory and the last byte of the data EEPROM.
constexpr int LastFileAddress = 0x4F;
constexpr int LastEepromAddress = 0x3F;
constexpr int ProgramMemorySize = 0x400;

// What the page-3 action buttons have done since the page was set up or a value was entered.
enum class IndirectStep { None, Loaded, Incremented };

struct Pic84Registers {
    QString RegisterValue = QStringLiteral("001C");  // four characters
    QString StatusRegister = QStringLiteral("00");
    QString PclathValue = QStringLiteral("16");
    QString EeadrValue = QStringLiteral("1C");  // two characters
    QString EedataValue = QStringLiteral("2F");
    QString Eecon1Value = QStringLiteral("54");
    // Bank 0 and bank 1, indexed by the address within the bank.
    std::array<QString, LastFileRegister + 1> FileRegister{};
    std::array<QString, LastBank1Register + 1> FileRegisterBank1{};
    // The 64 bytes of data EEPROM: a memory of their own, apart from the file registers.
    std::array<QString, LastEepromAddress + 1> EepromByte{};
    int FsrValue = 0;
    // One switch whose meaning depends on the page (bank on the addressing page, mode on the program-counter
    // page, pin direction on the port pages); it carries over from page to page.
    int PageSwitch = 0;
    int CrystalRow = 0;
    double ResistorValue = 33000;
    double CapacitorValue = 1e-08;
    std::array<QString, 16> NibbleTable{};
    IndirectStep indirect = IndirectStep::None;

    // A register's text, or an empty text for an address outside the array.
    QString fileRegister(int address) const;
    QString bank1Register(int address) const;
    QString eepromByte(int address) const;
    // Store a two-character text; an address outside the array stores nothing and gives false.
    bool setFileRegister(int address, const QString& text);
    bool setBank1Register(int address, const QString& text);
    bool setEepromByte(int address, const QString& text);
};

// The set-up defaults of a page: the registers, MemoryAddress, the EEDATA preset and, on the addressing page,
// FSR and the preloaded locations 35h to 4Fh. The banks (apart from the presets), FsrValue, PageSwitch,
// CrystalRow and the return stack keep their values.
void presetRegisters(Pic84Registers& m, int page);

// Addresses 01h, 05h, 06h, 08h and 09h are separate registers in the two banks; every other is one register.
bool isSharedAddress(int address);
// The bits a register at an address within its bank holds: PORTA (05h) and PCLATH (0Ah), TRISA (85h) and EECON1
// (88h) are five bits wide, their upper three bits unimplemented and read as 0 (1Fh); every other holds all eight.
int implementedBits(int address, bool bank1);
// The RP0 bit of a STATUS text: 1 or 0.
int rp0Bit(const QString& status);
// The shared registers copied from one bank into the other.
void copyBank0ToBank1(Pic84Registers& m);
void copyBank1ToBank0(Pic84Registers& m);

struct EntryMessage {
    QString title;
    QString prompt;
};
// A byte entered in hexadecimal into target: one or two digits as typed (a one-digit entry keeps its blank); a
// longer entry is worked whole, and one above FFh, which no 8-bit register holds, is limited to FFh with the
// message returned.
std::optional<EntryMessage> enterByte(QString& target, const QString& entry);
// Takes a value entered through value button `index` of `page` into the model: `text` is the raw entry (hex
// digits), `number` its value (the oscillator page). Returns the message to show, if any.
std::optional<EntryMessage> enterValue(Pic84Registers& m, int page, int index, const QString& text, double number);

// The input kind and the hexadecimal digit count (0: unchanged) of a value button.
struct EntryKind {
    const char* kind;
    int digits;
};
std::optional<EntryKind> entryKind(int page, int index, int pageSwitch);

// The program-memory address of the program-counter text, wrapped into the 1K program memory.
int programMemoryAddress(const QString& registerValue);
// The first row of a 22-row table around an address: from 0 for an address below 16, else ten rows above it.
int firstShownRow(int address);
// The same for the program memory map, whose last row is the top of the 1K memory, 03FFh: nothing lies above it.
int firstProgramRow(int address);

// CALL: ProgramCounter becomes the page's address and the next address is pushed. RETURN: the popped entry
// becomes the program-counter text; a pop that reads no entry leaves it.
void callSubroutine(Pic84Registers& m);
void returnFromSubroutine(Pic84Registers& m);

// What INDF reads through an 8-bit FSR value: FSR<7> picks the bank (IRP stays 0) and the low seven bits the
// file. The general registers 0Ch to 4Fh are one set seen from both banks; 07h and 50h to 7Fh are not
// implemented and read 00h, and so does INDF addressed through itself.
QString indirectRead(const Pic84Registers& m, int fsr);
// Load INDF: INDF takes the register FSR points to, FsrValue the FSR value, and the file address goes to INDF.
void loadIndf(Pic84Registers& m);
// Increment FSR: FsrValue one up, INDF the register it points to, FSR its first two hexadecimal digits.
void incrementFsr(Pic84Registers& m);

// The program counter of the program-counter page: the 13 binary digits and the address they make.
struct ProgramCounterBits {
    QString bits;
    int address = 0;
};
ProgramCounterBits programCounterBits(const QString& registerValue, const QString& pclath, bool branchMode);

}  // namespace topics::pic
