// The register model of the PIC literal and control instruction window and one executor per instruction, without
// widgets: W, k and the watchdog counts as fixed-width hexadecimal texts, the status bits as "0" and "1", and the
// program counter and return stack shared with the other processor windows.
#pragma once

#include "topics/pic/PicRegisterModel.h"

#include <QString>
#include <optional>

namespace topics::pic {

// The window's pages, in alphabetical order after the format page.
enum LiteralInstruction : int {
    LiteralFormat = 0,
    ADDLW,
    ANDLW,
    CALL,
    CLRWDT,
    GOTO,
    IORLW,
    MOVLW,
    RETFIE,
    RETLW,
    RETURN,
    SLEEP,
    SUBLW,
    XORLW,
};
constexpr int LiteralInstructionCount = 14;

// The highest program-memory address an address entry may give.
constexpr int LastProgramAddress = 0x3FF;

// The texts never grow: every write keeps the characters that fit.
struct LiteralRegisters {
    QString LiteralK = QStringLiteral("E6");        // two characters
    QString LiteralAddress = QStringLiteral("08");  // up to three characters
    QString WRegister = QStringLiteral("0D");
    QString StatusZ = QStringLiteral("0");
    QString StatusDC = QStringLiteral("0");
    QString StatusC = QStringLiteral("0");
    QString StatusTO = QStringLiteral("0");
    QString StatusPD = QStringLiteral("0");
    QString GlobalInterrupt = QStringLiteral("0");  // INTCON's GIE
    QString WatchdogTimer = QStringLiteral("2B");
    QString WatchdogPrescaler = QStringLiteral("18");
    // The W the last EXECUTE worked on, and its instruction (-1: none since the last entry), so the operation
    // unit goes on showing the operands after the result has replaced W.
    int OperandsOf = -1;
    QString OperandW;
    // The table address the last RETLW jumped from.
    int OperandPC = 0;
};

// An entered text as a variable of width characters: its first characters, a shorter one padded with blanks.
QString enteredText(const QString& entry, int width);

// An address entry: up to 3FFh it becomes the address literal (its first three characters); above it, or beyond
// any number, the address keeps its value and the message is returned.
std::optional<EntryMessage> enterLiteralAddress(LiteralRegisters& m, const QString& entry);
// "Load Stack", as an interrupt enters its routine: GIE clears and the entered address is pushed onto the return
// stack; an address above 3FFh is refused with the message, as an address entry is.
std::optional<EntryMessage> loadStack(LiteralRegisters& m, const QString& entry);

// The address literal's value.
int literalAddressValue(const LiteralRegisters& m);
// The address literal as its boxes and label show it: after "00", its last three characters, and "h".
QString literalAddressText(const LiteralRegisters& m);
// A stack entry as the stack table shows it: its value's last three hexadecimal digits and "h" (000h when empty).
QString stackEntryText(const QString& entry);
// A value's last digits hexadecimal digits, a negative one as its two's complement.
QString lastHexDigits(long long value, int digits);

// Runs one instruction (a page number) on the model, the return stack and the program counter; the format page
// changes nothing. The flags are computed from k and W before the instruction; only the literal instructions
// write W.
void executeLiteralInstruction(LiteralRegisters& m, int instruction);

}  // namespace topics::pic
