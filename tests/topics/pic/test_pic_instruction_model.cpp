// The register models of the PIC instruction windows: every byte- and bit-oriented executor on given states, and
// the address, content and byte rules of value entry.
#include <QtTest>
#include "support/TestMain.h"

#include "support/Fixture.h"
#include "topics/pic/PicInstructionModel.h"

using namespace topics::pic;

class TestPicInstructionModel : public QObject {
    Q_OBJECT
private slots:
    // f is the register at 04h; "-" in ResultBits marks bits the instruction must leave alone.
    void byteExecutors_data() {
        QTest::addColumn<int>("instruction");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("w");
        QTest::addColumn<QString>("carry");
        QTest::addColumn<int>("d");
        QTest::addColumn<QString>("expectedF");
        QTest::addColumn<QString>("expectedW");
        QTest::addColumn<QString>("status");  // C, DC, Z
        QTest::addColumn<QString>("resultBits");
        const QString kept = QStringLiteral("--------");
        QTest::newRow("ADDWF start values") << int(ADDWF) << "E6"
                                            << "0D"
                                            << "0" << 0 << "E6"
                                            << "F3"
                                            << "010" << kept;
        QTest::newRow("ADDWF wraps to zero") << int(ADDWF) << "FF"
                                             << "01"
                                             << "0" << 0 << "FF"
                                             << "00"
                                             << "111" << kept;
        QTest::newRow("ADDWF no carry clears C") << int(ADDWF) << "32"
                                                 << "32"
                                                 << "1" << 1 << "64"
                                                 << "32"
                                                 << "000" << kept;
        QTest::newRow("ADDWF one-digit entry") << int(ADDWF) << "7 "
                                               << "0D"
                                               << "0" << 0 << "7 "
                                               << "14"
                                               << "010" << kept;
        QTest::newRow("ANDWF example, C kept") << int(ANDWF) << "C2"
                                               << "17"
                                               << "1" << 1 << "02"
                                               << "17"
                                               << "100" << kept;
        QTest::newRow("CLRF with d = 0 clears f") << int(CLRF) << "5A"
                                                  << "33"
                                                  << "1" << 0 << "00"
                                                  << "33"
                                                  << "101" << kept;
        QTest::newRow("CLRW with d = 1 clears W") << int(CLRW) << "5A"
                                                  << "33"
                                                  << "0" << 1 << "5A"
                                                  << "00"
                                                  << "001" << kept;
        QTest::newRow("COMF") << int(COMF) << "E6"
                              << "0D"
                              << "0" << 0 << "E6"
                              << "19"
                              << "000" << kept;
        QTest::newRow("COMF of FF is zero") << int(COMF) << "FF"
                                            << "0D"
                                            << "0" << 1 << "00"
                                            << "0D"
                                            << "001" << kept;
        QTest::newRow("DECF of 00 wraps, C kept") << int(DECF) << "00"
                                                  << "0D"
                                                  << "1" << 1 << "FF"
                                                  << "0D"
                                                  << "100" << kept;
        QTest::newRow("DECFSZ to zero skips, Z not affected") << int(DECFSZ) << "01"
                                                              << "0D"
                                                              << "0" << 1 << "00"
                                                              << "0D"
                                                              << "000" << kept;
        QTest::newRow("INCF of FF wraps") << int(INCF) << "FF"
                                          << "0D"
                                          << "0" << 1 << "00"
                                          << "0D"
                                          << "001" << kept;
        QTest::newRow("INCFSZ into W, Z not affected") << int(INCFSZ) << "FF"
                                                       << "0D"
                                                       << "0" << 0 << "FF"
                                                       << "00"
                                                       << "000" << kept;
        QTest::newRow("IORWF, C kept") << int(IORWF) << "0F"
                                       << "F0"
                                       << "1" << 0 << "0F"
                                       << "FF"
                                       << "100" << kept;
        QTest::newRow("MOVF tests zero") << int(MOVF) << "00"
                                         << "0D"
                                         << "0" << 1 << "00"
                                         << "0D"
                                         << "001" << kept;
        QTest::newRow("MOVWF") << int(MOVWF) << "FF"
                               << "4F"
                               << "0" << 1 << "4F"
                               << "4F"
                               << "000" << kept;
        QTest::newRow("NOP changes nothing") << int(NOP) << "0C"
                                             << "22"
                                             << "1" << 1 << "0C"
                                             << "22"
                                             << "100" << kept;
        QTest::newRow("RLF 80h, C = 0") << int(RLF) << "80"
                                        << "0D"
                                        << "0" << 1 << "00"
                                        << "0D"
                                        << "100"
                                        << "00000000";
        QTest::newRow("RLF into W keeps f") << int(RLF) << "E6"
                                            << "0D"
                                            << "0" << 0 << "E6"
                                            << "CC"
                                            << "100"
                                            << "11001100";
        QTest::newRow("RRF 01h, C = 1") << int(RRF) << "01"
                                        << "0D"
                                        << "1" << 1 << "80"
                                        << "0D"
                                        << "100"
                                        << "10000000";
        QTest::newRow("SUBWF negative") << int(SUBWF) << "01"
                                        << "02"
                                        << "1" << 1 << "FF"
                                        << "02"
                                        << "000" << kept;
        QTest::newRow("SUBWF equal") << int(SUBWF) << "5A"
                                     << "5A"
                                     << "0" << 0 << "5A"
                                     << "00"
                                     << "111" << kept;
        QTest::newRow("SUBWF low nibble borrow") << int(SUBWF) << "21"
                                                 << "02"
                                                 << "0" << 1 << "1F"
                                                 << "02"
                                                 << "100" << kept;
        QTest::newRow("SWAPF into W") << int(SWAPF) << "F0"
                                      << "0D"
                                      << "0" << 0 << "F0"
                                      << "0F"
                                      << "000"
                                      << "00001111";
        QTest::newRow("SWAPF one-digit entry") << int(SWAPF) << "5 "
                                               << "0D"
                                               << "0" << 1 << "50"
                                               << "0D"
                                               << "000"
                                               << "01010000";
        QTest::newRow("XORWF, C kept") << int(XORWF) << "2F"
                                       << "6F"
                                       << "1" << 1 << "40"
                                       << "6F"
                                       << "100" << kept;
        QTest::newRow("XORWF to zero sets Z, C kept") << int(XORWF) << "A5"
                                                      << "A5"
                                                      << "1" << 0 << "A5"
                                                      << "00"
                                                      << "101" << kept;
    }
    void byteExecutors() {
        QFETCH(int, instruction);
        QFETCH(QString, f);
        QFETCH(QString, w);
        QFETCH(QString, carry);
        QFETCH(int, d);
        ByteRegisters m;
        m.FileAddress = 4;
        m.FileRegisters[4] = f;
        m.FileRegisters[5] = QStringLiteral("AA");
        m.WRegister = w;
        m.StatusC = carry;
        m.DestinationBit = d;
        m.ResultBits = QStringLiteral("--------");
        executeByteInstruction(m, instruction);
        QFETCH(QString, expectedF);
        QFETCH(QString, expectedW);
        QFETCH(QString, status);
        QFETCH(QString, resultBits);
        QCOMPARE(m.FileRegisters[4], expectedF);
        QCOMPARE(m.WRegister, expectedW);
        QCOMPARE(m.StatusC + m.StatusDC + m.StatusZ, status);
        QCOMPARE(m.ResultBits, resultBits);
        QCOMPARE(m.FileRegisters[5], QStringLiteral("AA"));
        QCOMPARE(m.DestinationBit, d);
    }

    // INDF is no physical register: INCF INDF,1 leaves it reading 00h, as an entry does, and still sets Z from
    // its result 01h; BSF cannot set a bit in it either.
    void executeLeavesIndfAtZero() {
        ByteRegisters m;
        m.FileAddress = 0;
        m.FileRegisters[0] = QStringLiteral("00");
        m.DestinationBit = 1;
        m.StatusZ = QStringLiteral("1");
        executeByteInstruction(m, INCF);
        QCOMPARE(m.FileRegisters[0], QStringLiteral("00"));
        QCOMPARE(m.StatusZ, QStringLiteral("0"));
        BitRegisters b;
        b.FileAddress = 0;
        b.FileRegisters[0] = QStringLiteral("00");
        executeBitInstruction(b, BSF);
        QCOMPARE(b.FileRegisters[0], QStringLiteral("00"));
    }

    // 07h is not implemented: INCF 07h,1 and BSF 07h,5 leave it reading 00h.
    void executeLeavesUnimplementedAtZero() {
        ByteRegisters m;
        m.FileAddress = 0x07;
        m.DestinationBit = 1;
        executeByteInstruction(m, INCF);
        QCOMPARE(byteText(m.selected()), QStringLiteral("00h"));
        BitRegisters b;
        b.FileAddress = 0x07;
        executeBitInstruction(b, BSF);
        QCOMPARE(byteText(b.selected()), QStringLiteral("00h"));
    }

    void loadKeepsOtherRegisters() {
        ByteRegisters m;
        m.FileAddress = 0x20;
        m.FileRegisters[4] = QStringLiteral("11");
        m.FileRegisters[0x20] = QStringLiteral("77");
        m.WRegister = QStringLiteral("99");
        m.StatusZ = QStringLiteral("1");
        m.DestinationBit = 1;
        loadByteRegisters(m);
        QCOMPARE(m.FileAddress, 4);
        QCOMPARE(m.FileRegisters[4], QStringLiteral("E6"));
        QCOMPARE(m.ResultBits, QStringLiteral("11100110"));
        QCOMPARE(m.WRegister, QStringLiteral("0D"));
        QCOMPARE(m.StatusC + m.StatusDC + m.StatusZ, QStringLiteral("000"));
        QCOMPARE(m.FileRegisters[0x20], QStringLiteral("77"));
        QCOMPARE(m.DestinationBit, 1);
    }

    void bitExecutors_data() {
        QTest::addColumn<int>("instruction");
        QTest::addColumn<QString>("f");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("expectedF");
        QTest::addColumn<QString>("resultBits");
        QTest::addColumn<QString>("message");
        QTest::newRow("BCF bit already clear") << int(BCF) << "0F" << 5 << "0F"
                                               << "00001111"
                                               << "";
        QTest::newRow("BSF bit 5") << int(BSF) << "0F" << 5 << "2F"
                                   << "00101111"
                                   << "";
        QTest::newRow("BCF bit 0") << int(BCF) << "0F" << 0 << "0E"
                                   << "00001110"
                                   << "";
        QTest::newRow("BSF bit 7") << int(BSF) << "0F" << 7 << "8F"
                                   << "10001111"
                                   << "";
        QTest::newRow("BCF example") << int(BCF) << "C7" << 7 << "47"
                                     << "01000111"
                                     << "";
        QTest::newRow("BTFSC clear bit") << int(BTFSC) << "0F" << 5 << "0F"
                                         << "--------"
                                         << "Bit 5 is Clear. Skip the next instruction.";
        QTest::newRow("BTFSC set bit") << int(BTFSC) << "0F" << 0 << "0F"
                                       << "--------"
                                       << "Bit 0 is Set. Complete the next instruction.";
        QTest::newRow("BTFSS clear bit") << int(BTFSS) << "0F" << 5 << "0F"
                                         << "--------"
                                         << "Bit 5 is Clear. Complete the next instruction.";
        QTest::newRow("BTFSS set bit") << int(BTFSS) << "0F" << 0 << "0F"
                                       << "--------"
                                       << "Bit 0 is Set. Skip the next instruction.";
    }
    void bitExecutors() {
        QFETCH(int, instruction);
        QFETCH(QString, f);
        QFETCH(int, b);
        BitRegisters m;
        m.FileAddress = 4;
        m.FileRegisters[4] = f;
        m.setBitNumber(b);
        m.ResultBits = QStringLiteral("--------");
        m.TestMessage = QStringLiteral("old");
        executeBitInstruction(m, instruction);
        QFETCH(QString, expectedF);
        QFETCH(QString, resultBits);
        QFETCH(QString, message);
        QCOMPARE(m.FileRegisters[4], expectedF);
        QCOMPARE(m.ResultBits, resultBits);
        QCOMPARE(m.TestMessage, message);
    }

    void bitNumberKeepsItsBinaryDigits_data() {
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("bits");
        QTest::newRow("0") << 0 << 0 << "000";
        QTest::newRow("5") << 5 << 5 << "101";
        QTest::newRow("7") << 7 << 7 << "111";
        QTest::newRow("beyond 7") << 9 << 7 << "111";
    }
    void bitNumberKeepsItsBinaryDigits() {
        QFETCH(int, b);
        BitRegisters m;
        m.setBitNumber(b);
        QTEST(m.BitNumber, "kept");
        QTEST(m.BitNumberBits, "bits");
    }

    void addressEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("refused");
        QTest::newRow("2F selects 2Fh") << "2F" << 0x2F << false;
        QTest::newRow("30 selects 30h") << "30" << 0x30 << false;
        QTest::newRow("4F, the last general purpose register") << "4F" << 0x4F << false;
        QTest::newRow("one digit") << "7" << 7 << false;
        QTest::newRow("INDF") << "0" << 0 << false;
        QTest::newRow("50 is refused") << "50" << 4 << true;
        QTest::newRow("beyond 32 bits is refused") << "123456789AB" << 4 << true;
    }
    void addressEntry() {
        QFETCH(QString, entry);
        InstructionFile file;
        file.FileAddress = 4;
        const std::optional<EntryMessage> message = enterFileAddress(file, entry);
        QTEST(file.FileAddress, "address");
        QFETCH(bool, refused);
        QCOMPARE(message.has_value(), refused);
        if (refused) {
            QCOMPARE(message->title, QStringLiteral("Memory out of range."));
            QCOMPARE(message->prompt, QStringLiteral("Addresses above 4Fh (79d) are not used."));
        }
    }

    void contentEntry_data() {
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("limited");
        QTest::newRow("one digit reads as its value") << 4 << "7"
                                                      << "7 "
                                                      << "07h" << false;
        QTest::newRow("1F3h is no byte: limited to FFh, not cut to 1Fh") << 4 << "1F3"
                                                                         << "FF"
                                                                         << "FFh" << true;
        QTest::newRow("0A5 is A5h, not 0Ah") << 4 << "0A5"
                                             << "A5"
                                             << "A5h" << false;
        QTest::newRow("INDF holds 00h") << 0 << "5A"
                                        << "00"
                                        << "00h" << false;
        QTest::newRow("07h is not implemented: reads 00h, not the 5Ah typed") << 7 << "5A"
                                                                             << "00"
                                                                             << "00h" << false;
    }
    void contentEntry() {
        QFETCH(int, address);
        QFETCH(QString, entry);
        QFETCH(bool, limited);
        InstructionFile file;
        file.FileAddress = address;
        const std::optional<EntryMessage> message = enterFileContent(file, entry);
        QTEST(file.selected(), "stored");
        QTEST(byteText(file.selected()), "shown");
        QCOMPARE(message.has_value(), limited);
        if (limited) QCOMPARE(message->title, QStringLiteral("Input range limited."));
    }

    void neverWrittenRegistersReadZero() {
        InstructionFile file;
        QCOMPARE(byteText(file.entry(0x3A)), QStringLiteral("00h"));
        QCOMPARE(file.entry(LastInstructionRegister + 1), QString());
        QCOMPARE(storedByte(-1), QStringLiteral("FF"));
        QCOMPARE(storedByte(256), QStringLiteral("00"));
    }
};

VOLTARUNE_TEST_CLASS(TestPicInstructionModel)
#include "test_pic_instruction_model.moc"
