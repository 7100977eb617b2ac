// The register models of the PIC instruction windows and one executor per instruction, without widgets: file
// registers as two-digit hexadecimal texts, W and the status bits as texts, results stored modulo 256.
#pragma once

#include "topics/pic/PicRegisterModel.h"

#include <QString>
#include <array>
#include <optional>

namespace topics::pic {

// The highest address a value entry may select; the file-register panel shows entries up to ten beyond it.
constexpr int LastSelectableAddress = 0x4F;
constexpr int LastInstructionRegister = 100;

// The file registers of an instruction window and the selected address f. An entry never written is empty and
// reads as 00h.
struct InstructionFile {
    std::array<QString, LastInstructionRegister + 1> FileRegisters{};
    int FileAddress = 4;

    // The entry at an address (empty outside the array).
    QString entry(int address) const;
    // The selected register's text and value.
    QString selected() const { return entry(FileAddress); }
    int selectedValue() const;
    // The selected register becomes the value modulo 256, as two hexadecimal digits.
    void storeSelected(int value);
};

// A register's value text on the pages and labels: two hexadecimal digits (a leading zero for one) and "h".
QString byteText(const QString& registerText);
// A register's eight bits, most significant first.
QString byteBits(const QString& registerText);
// A value modulo 256 as two hexadecimal digits.
QString storedByte(int value);

// An address entry selects a register up to 4Fh, the last of the PIC16F84's general purpose registers; above it (or beyond any number) the address stays and the
// message is returned.
std::optional<EntryMessage> enterFileAddress(InstructionFile& file, const QString& entry);
// A content entry: the selected register becomes the entered byte (limited to FFh, with the message); INDF (00h)
// holds 00h whatever is entered.
std::optional<EntryMessage> enterFileContent(InstructionFile& file, const QString& entry);

// ---- Byte-oriented instructions: the window's pages ----

enum ByteInstruction : int {
    ByteFormat = 0,
    ADDWF,
    ANDWF,
    CLRF,
    CLRW,
    COMF,
    DECF,
    DECFSZ,
    INCF,
    INCFSZ,
    IORWF,
    MOVF,
    MOVWF,
    NOP,
    RLF,
    RRF,
    SUBWF,
    SWAPF,
    XORWF,
};
constexpr int ByteInstructionCount = 19;

struct ByteRegisters : InstructionFile {
    QString WRegister = QStringLiteral("0D");
    QString StatusC = QStringLiteral("0");
    QString StatusDC = QStringLiteral("0");
    QString StatusZ = QStringLiteral("0");
    // d: 0 sends a result to W, 1 to the selected file register.
    int DestinationBit = 0;
    // The bits the rotate and swap diagrams show.
    QString ResultBits = QStringLiteral("11100110");
    // The f and W the last EXECUTE worked on, and its instruction (-1: none since the last entry), so the
    // operation unit goes on showing the operands after the result has replaced one of them.
    int OperandsOf = -1;
    QString OperandF, OperandW;

    int wValue() const;
};

// What loading the window sets: f = 04h holding E6h, W = 0Dh, the status bits clear and the result bits of 04h.
// The other registers and d keep their values.
void loadByteRegisters(ByteRegisters& m);
// Runs one instruction (a page number) on the model; the format page and NOP change nothing. The status bits are
// computed from the operands before the result is stored.
void executeByteInstruction(ByteRegisters& m, int instruction);

// ---- Bit-oriented instructions ----

enum BitInstruction : int { BitFormat = 0, BCF, BSF, BTFSC, BTFSS };
constexpr int BitInstructionCount = 5;

struct BitRegisters : InstructionFile {
    int BitNumber = 5;
    QString BitNumberBits = QStringLiteral("101");
    // The register's bits after the last BCF or BSF.
    QString ResultBits = QStringLiteral("00001111");
    // The outcome of the last bit test.
    QString TestMessage;
    // The register the last EXECUTE worked on, and its instruction (-1: none since the last entry), so the unit
    // goes on showing the operand after BCF or BSF has replaced it.
    int OperandsOf = -1;
    QString OperandF;

    // b and its three binary digits; b is kept within 0 to 7.
    void setBitNumber(int b);
};

// Eight bits with bit b (counted from the right, from 0) cleared or set.
QString withBit(QString bits, int b, bool set);
// What loading the window sets: f = 04h holding 0Fh, b = 5 and the result bits of 0Fh.
void loadBitRegisters(BitRegisters& m);
// Runs one instruction: BCF and BSF clear or set bit b of f; BTFSC and BTFSS write their outcome into TestMessage
// (which any other instruction clears) and change no register.
void executeBitInstruction(BitRegisters& m, int instruction);

}  // namespace topics::pic
