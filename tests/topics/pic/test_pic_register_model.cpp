// The PIC16F84 hardware window's register model: entries and their messages, the two banks, the page-3 actions,
// CALL and RETURN, and the program-counter and program-memory arithmetic.
#include <QtTest>
#include "support/TestMain.h"

#include "platform/vb/Vb.h"
#include "processor/PicStack.h"
#include "processor/Processor.h"
#include "support/TestCore.h"
#include "topics/pic/PicRegisterModel.h"
#include "values/Conversions.h"

using namespace topics::pic;

namespace {

void resetModel() {
    testsupport::resetCore();
    processor::resetProcessor();
    processor::resetPicStack();
}

}  // namespace

class TestPicRegisterModel : public QObject {
    Q_OBJECT
private slots:
    void init() { resetModel(); }

    void setUpPresets() {
        Pic84Registers m;
        m.FsrValue = 7;
        m.PageSwitch = 1;
        m.setFileRegister(0x40, QStringLiteral("AA"));
        m.RegisterValue = QStringLiteral("0123");
        presetRegisters(m, 1);
        QCOMPARE(m.RegisterValue, QStringLiteral("001C"));
        QCOMPARE(processor::MemoryAddress, 0x1C);
        QCOMPARE(m.fileRegister(0x1C), QStringLiteral("2F"));
        QCOMPARE(m.fileRegister(0x35), QString());
        QCOMPARE(m.NibbleTable[0], QStringLiteral("00000"));
        QCOMPARE(m.NibbleTable[10], QStringLiteral("A1010"));
        QCOMPARE(m.NibbleTable[15], QStringLiteral("F1111"));
        // Page 3 preloads FSR and 35h to 4Fh, the last general register; the rest of the model stays.
        presetRegisters(m, 3);
        QCOMPARE(m.fileRegister(0x04), QStringLiteral("1 "));
        QCOMPARE(m.fileRegister(0x35), QStringLiteral("1A"));
        QCOMPARE(m.fileRegister(0x40), QStringLiteral("25"));
        QCOMPARE(m.fileRegister(0x4F), QStringLiteral("34"));
        QCOMPARE(m.fileRegister(0x50), QString());
        QCOMPARE(m.FsrValue, 7);
        QCOMPARE(m.PageSwitch, 1);
    }

    void entries_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");  // the prompt's first line, empty for none
        QTest::newRow("PC 03FF") << 1 << 0 << "03FF"
                                 << "RegisterValue"
                                 << "03FF"
                                 << "";
        QTest::newRow("PC 0400 is kept and warned about") << 1 << 0 << "0400"
                                                          << "RegisterValue"
                                                          << "0400"
                                                          << "Attempts to address program memory locations";
        // A register keeps the low-order digits of a longer number, as the window's label shows them (2345h).
        QTest::newRow("PC longer than four digits keeps the last four, as its label shows") << 1 << 0 << "12345"
                                                    << "RegisterValue"
                                                    << "2345"
                                                    << "Attempts to address program memory locations";
        // 10000h is far beyond the 1K memory: its last four digits 0000 alone would pass unwarned.
        QTest::newRow("PC 10000 is beyond the memory too: warned, not taken silently as 0000") << 1 << 0 << "10000"
                                                    << "RegisterValue"
                                                    << "0000"
                                                    << "Attempts to address program memory locations";
        QTest::newRow("PC 00123: leading zeros drop without a warning") << 1 << 0 << "00123"
                                                    << "RegisterValue"
                                                    << "0123"
                                                    << "";
        QTest::newRow("file address 4F") << 3 << 0 << "4F"
                                         << "RegisterValue"
                                         << "4F  "
                                         << "";
        QTest::newRow("file address 50 is refused") << 3 << 0 << "50"
                                                    << "RegisterValue"
                                                    << "001C"
                                                    << "Addresses above 4Fh (79d) are not used";
        QTest::newRow("status") << 3 << 2 << "20"
                                << "StatusRegister"
                                << "20"
                                << "";
        QTest::newRow("STATUS page") << 4 << 0 << "1A5"
                                     << "RegisterValue"
                                     << "1A5 "
                                     << "";
        QTest::newRow("PCLATH") << 7 << 1 << "1F"
                                << "PclathValue"
                                << "1F"
                                << "";
        QTest::newRow("PCLATH bits 7 to 5 are not implemented, read 0") << 7 << 1 << "FF"
                                                                        << "PclathValue"
                                                                        << "1F"
                                                                        << "";
        QTest::newRow("EEADR 3F") << 13 << 0 << "3F"
                                  << "EeadrValue"
                                  << "3F"
                                  << "";
        QTest::newRow("EEADR 40 is refused") << 13 << 0 << "40"
                                             << "EeadrValue"
                                             << "1C"
                                             << "Only the first 64 bytes";
        QTest::newRow("EECON1") << 13 << 2 << "7"
                                << "Eecon1Value"
                                << "07"
                                << "";
        QTest::newRow("EECON1 bits 7 to 5 are not implemented, read 0") << 13 << 2 << "FF"
                                                                        << "Eecon1Value"
                                                                        << "1F"
                                                                        << "";
        QTest::newRow("a page without buttons") << 2 << 0 << "12"
                                                << "RegisterValue"
                                                << "001C"
                                                << "";
    }
    void entries() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QString, message);
        Pic84Registers m;
        presetRegisters(m, page);
        const std::optional<EntryMessage> shown = enterValue(m, page, index, entry, 0);
        const QString got = variable == "RegisterValue"    ? m.RegisterValue
                            : variable == "StatusRegister" ? m.StatusRegister
                            : variable == "PclathValue"    ? m.PclathValue
                            : variable == "EeadrValue"     ? m.EeadrValue
                                                           : m.Eecon1Value;
        QCOMPARE(got, value);
        QCOMPARE(shown.has_value(), !message.isEmpty());
        if (shown) {
            QCOMPARE(shown->title, QStringLiteral("Memory out of range."));
            QCOMPARE(shown->prompt.section(u'\n', 0, 0), message);
        }
    }

    void oscillatorEntriesAreNumbers() {
        Pic84Registers m;
        enterValue(m, 15, 0, QStringLiteral("4.7k"), 4700);
        enterValue(m, 15, 1, QStringLiteral("100p"), 1e-10);
        QCOMPARE(m.ResistorValue, 4700.0);
        QCOMPARE(m.CapacitorValue, 1e-10);
    }

    // A Content entry goes to the bank RP0 selects, and to both for a shared register; INDF reads where FSR points.
    void contentEntryChoosesTheBank_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("rp0");
        QTest::addColumn<QString>("bank0");
        QTest::addColumn<QString>("bank1");
        QTest::newRow("shared, bank 0") << "20" << 0 << "77"
                                        << "77";
        QTest::newRow("shared, bank 1") << "20" << 1 << "77"
                                        << "77";
        QTest::newRow("TMR0 in bank 0") << "01" << 0 << "77"
                                        << "";
        QTest::newRow("OPTION in bank 1") << "01" << 1 << ""
                                          << "77";
        QTest::newRow("EEADR in bank 0") << "09" << 0 << "77"
                                         << "";
        QTest::newRow("INDF reads the register FSR (11h) points to, which took the entry") << "00" << 1 << "77"
                                                                                         << "77";
        QTest::newRow("07h is not implemented and reads 00h") << "07" << 0 << "00"
                                                              << "00";
        // PORTA, TRISA, EECON1 and PCLATH hold five bits: 77h written there reads back 17h (it was held as 77h).
        QTest::newRow("PORTA keeps its five low bits") << "05" << 0 << "17"
                                                       << "";
        QTest::newRow("TRISA keeps its five low bits") << "05" << 1 << ""
                                                       << "17";
        QTest::newRow("EECON1 keeps its five low bits") << "08" << 1 << ""
                                                        << "17";
        QTest::newRow("PCLATH, shared, keeps its five low bits") << "0A" << 0 << "17"
                                                                 << "17";
    }
    void contentEntryChoosesTheBank() {
        QFETCH(QString, address);
        QFETCH(int, rp0);
        QFETCH(QString, bank0);
        QFETCH(QString, bank1);
        Pic84Registers m;
        presetRegisters(m, 3);
        enterValue(m, 3, 0, address, 0);
        m.PageSwitch = rp0;
        enterValue(m, 3, 1, QStringLiteral("77"), 0);
        const int a = values::HexValue(address);
        QCOMPARE(processor::MemoryAddress, a);
        QCOMPARE(vb::Trim(m.fileRegister(a)), bank0);
        QCOMPARE(vb::Trim(m.bank1Register(a)), bank1);
    }

    // A Content entry at INDF writes the register FSR points to, as on the device (bit 7 of FSR choosing the bank);
    // with FSR at INDF itself, 07h or an unused address it writes nothing and INDF reads 00h. It was not held.
    void indfEntryWritesWhereFsrPoints_data() {
        QTest::addColumn<QString>("fsr");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("bank1");
        QTest::addColumn<QString>("indf");
        QTest::newRow("FSR 35h: 35h takes 77h") << "35" << 0x35 << false << "77";
        QTest::newRow("FSR 81h: OPTION in bank 1 takes 77h") << "81" << 0x01 << true << "77";
        QTest::newRow("FSR 01h: TMR0 in bank 0 takes 77h") << "01" << 0x01 << false << "77";
        QTest::newRow("FSR 00h: INDF itself, nothing written") << "00" << -1 << false << "00";
        QTest::newRow("FSR 07h: not implemented, nothing written") << "07" << -1 << false << "00";
        QTest::newRow("FSR 50h: not used, nothing written") << "50" << -1 << false << "00";
    }
    void indfEntryWritesWhereFsrPoints() {
        QFETCH(QString, fsr);
        QFETCH(int, target);
        QFETCH(bool, bank1);
        QFETCH(QString, indf);
        Pic84Registers m;
        presetRegisters(m, 3);
        m.setFileRegister(0x04, fsr);
        enterValue(m, 3, 0, QStringLiteral("00"), 0);
        enterValue(m, 3, 1, QStringLiteral("77"), 0);
        QCOMPARE(vb::Trim(m.fileRegister(0x00)), indf);
        if (target >= 0) QCOMPARE(vb::Trim(bank1 ? m.bank1Register(target) : m.fileRegister(target)), QStringLiteral("77"));
    }

    // STATUS is one register: the bank-select entry is what 03h and 83h hold, and a Content entry at 03h is the
    // STATUS whose RP0 selects the bank.
    void statusIsTheRegisterAt03h_data() {
        QTest::addColumn<int>("index");  // 1: Content at 03h, 2: the Status reg entry
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("rp0");
        QTest::newRow("Status reg 20h is 03h and 83h") << 2 << "20" << 1;
        QTest::newRow("Content 20h at 03h selects bank 1") << 1 << "20" << 1;
        QTest::newRow("Content 00h at 03h selects bank 0") << 1 << "00" << 0;
    }
    void statusIsTheRegisterAt03h() {
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(int, rp0);
        Pic84Registers m;
        presetRegisters(m, 3);
        m.StatusRegister = QStringLiteral("FF");
        enterValue(m, 3, 0, QStringLiteral("03"), 0);
        enterValue(m, 3, index, value, 0);
        QCOMPARE(vb::Trim(m.StatusRegister), value);
        QCOMPARE(vb::Trim(m.fileRegister(0x03)), value);
        QCOMPARE(vb::Trim(m.bank1Register(0x03)), value);
        QCOMPARE(rp0Bit(m.StatusRegister), rp0);
    }

    void bankCopiesKeepTheSeparateRegisters() {
        Pic84Registers m;
        m.setFileRegister(0x05, QStringLiteral("A5"));
        m.setFileRegister(0x40, QStringLiteral("40"));
        m.setBank1Register(0x06, QStringLiteral("B6"));
        copyBank0ToBank1(m);
        QCOMPARE(m.bank1Register(0x40), QStringLiteral("40"));
        QCOMPARE(m.bank1Register(0x05), QString());
        copyBank1ToBank0(m);
        QCOMPARE(m.fileRegister(0x06), QString());
        QCOMPARE(m.bank1Register(0x06), QStringLiteral("B6"));
        QCOMPARE(rp0Bit(QStringLiteral("20")), 1);
        QCOMPARE(rp0Bit(QStringLiteral("DF")), 0);
    }

    void indexesOutsideTheBanksStoreNothing() {
        Pic84Registers m;
        QVERIFY(!m.setFileRegister(1101, QStringLiteral("11")));
        QVERIFY(!m.setFileRegister(-1, QStringLiteral("11")));
        QVERIFY(!m.setBank1Register(129, QStringLiteral("11")));
        QVERIFY(m.setFileRegister(1100, QStringLiteral("11")));
        QVERIFY(m.setBank1Register(128, QStringLiteral("11")));
        QCOMPARE(m.fileRegister(1101), QString());
        QCOMPARE(m.bank1Register(-5), QString());
        // The EEPROM byte at an address the array lacks is left alone.
        m.EeadrValue = QStringLiteral("FFFF");
        enterValue(m, 13, 1, QStringLiteral("12"), 0);
        QCOMPARE(m.fileRegister(1100), QStringLiteral("11"));
        QVERIFY(!m.setEepromByte(0x40, QStringLiteral("11")));
        QCOMPARE(m.eepromByte(0x40), QString());
    }

    // The data EEPROM is a memory of its own: 00h holds data like every other byte, and a write leaves the file
    // registers alone, as the file registers leave it.
    void eepromIsApartFromTheFileRegisters() {
        Pic84Registers m;
        presetRegisters(m, 3);  // the addressing page preloads 35h with 1Ah
        presetRegisters(m, 13);
        QCOMPARE(m.eepromByte(0x35), QString());
        QCOMPARE(m.eepromByte(0x1C), QStringLiteral("2F"));
        enterValue(m, 13, 0, QStringLiteral("00"), 0);
        enterValue(m, 13, 1, QStringLiteral("AB"), 0);
        QCOMPARE(m.eepromByte(0x00), QStringLiteral("AB"));
        QCOMPARE(m.EedataValue, QStringLiteral("AB"));
        QCOMPARE(m.fileRegister(0x00), QString());
    }

    void loadIndfThenIncrementFsr() {
        Pic84Registers m;
        presetRegisters(m, 3);
        enterValue(m, 3, 0, QStringLiteral("04"), 0);
        enterValue(m, 3, 1, QStringLiteral("35"), 0);
        loadIndf(m);
        QCOMPARE(m.fileRegister(0x00), QStringLiteral("1A"));
        QCOMPARE(m.FsrValue, 0x35);
        QCOMPARE(m.RegisterValue, QStringLiteral("0000"));
        QCOMPARE(registerBits(m.fileRegister(0x04)), QStringLiteral("00110101"));
        QCOMPARE(m.indirect, IndirectStep::Loaded);
        incrementFsr(m);
        QCOMPARE(m.fileRegister(0x00), QStringLiteral("1B"));
        QCOMPARE(m.fileRegister(0x04), QStringLiteral("36"));
        QCOMPARE(m.indirect, IndirectStep::Incremented);
    }

    // INDF through FSR as the PIC16F84 decodes it: FSR<7> picks the bank, the general registers 0Ch to 4Fh are
    // one set seen from both banks, and what is not implemented reads 00h.
    void indirectReadThroughFsr_data() {
        QTest::addColumn<int>("fsr");
        QTest::addColumn<QString>("indf");
        QTest::newRow("35h preloaded") << 0x35 << QStringLiteral("1A");
        QTest::newRow("4Fh the last general register") << 0x4F << QStringLiteral("34");
        QTest::newRow("50h not implemented reads 00h") << 0x50 << QStringLiteral("00");
        QTest::newRow("7Fh not implemented reads 00h") << 0x7F << QStringLiteral("00");
        QTest::newRow("B5h bank 1 is general register 35h") << 0xB5 << QStringLiteral("1A");
        QTest::newRow("CFh bank 1 is general register 4Fh") << 0xCF << QStringLiteral("34");
        QTest::newRow("D0h bank 1 not implemented reads 00h") << 0xD0 << QStringLiteral("00");
        QTest::newRow("85h is TRISA, not PORTA") << 0x85 << QStringLiteral("1F");
        QTest::newRow("07h not implemented reads 00h") << 0x07 << QStringLiteral("00");
        QTest::newRow("00h INDF through itself reads 00h") << 0x00 << QStringLiteral("00");
    }
    void indirectReadThroughFsr() {
        QFETCH(int, fsr);
        QFETCH(QString, indf);
        Pic84Registers m;
        presetRegisters(m, 3);
        m.setFileRegister(0x05, QStringLiteral("0A"));
        m.setBank1Register(0x05, QStringLiteral("1F"));
        m.setFileRegister(0x07, QStringLiteral("77"));
        m.setFileRegister(0x04, paddedHex(fsr, 2));
        loadIndf(m);
        QCOMPARE(m.FsrValue, fsr);
        QCOMPARE(m.fileRegister(0x00), indf);
    }

    void incrementFsrWrapsAsAnEightBitRegister() {
        Pic84Registers m;
        presetRegisters(m, 3);
        // From the last general register into the unimplemented locations.
        m.FsrValue = 0x4F;
        incrementFsr(m);
        QCOMPARE(m.fileRegister(0x04), QStringLiteral("50"));
        QCOMPARE(m.fileRegister(0x00), QStringLiteral("00"));
        // FFh + 1 is 00h, not 100h.
        m.FsrValue = 0xFF;
        incrementFsr(m);
        QCOMPARE(m.FsrValue, 0);
        QCOMPARE(m.fileRegister(0x04), QStringLiteral("00"));
        QCOMPARE(m.fileRegister(0x00), QStringLiteral("00"));
    }

    void callAndReturn_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("pc");
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("returns");
        QTest::addColumn<QString>("pcAfter");
        QTest::addColumn<int>("pointer");
        QTest::newRow("call then return") << 0 << "0123" << 1 << 1 << "0124" << 0;
        QTest::newRow("nine calls") << 0 << "001C" << 9 << 0 << "001C" << 1;
        QTest::newRow("return on the empty stack wraps to level 8 (circular pointer)") << 0 << "0123" << 0 << 1 << "    "
                                                                                     << 7;
        QTest::newRow("ninth return after eight calls pops level 8 again (circular pointer)")
            << 0 << "0123" << 8 << 9 << "0124" << 7;
        QTest::newRow("a wrapped address") << 0 << "0420" << 1 << 1 << "0021" << 0;
        QTest::newRow("a pointer left at 1FFh: return keeps the PC") << 0x1FF << "0123" << 0 << 1 << "0123" << 0;
        QTest::newRow("a pointer left at 1FFh: call starts at level 1") << 0x1FF << "0123" << 1 << 0 << "0123" << 1;
    }
    void callAndReturn() {
        QFETCH(int, start);
        QFETCH(QString, pc);
        QFETCH(int, calls);
        QFETCH(int, returns);
        QFETCH(QString, pcAfter);
        QFETCH(int, pointer);
        Pic84Registers m;
        processor::StackPointer = start;
        m.RegisterValue = pc;
        for (int i = 0; i < calls; ++i) callSubroutine(m);
        for (int i = 0; i < returns; ++i) returnFromSubroutine(m);
        QCOMPARE(m.RegisterValue, pcAfter);
        QCOMPARE(processor::StackPointer, pointer);
    }

    void nineCallsFillTheStack() {
        Pic84Registers m;
        for (int i = 0; i < 9; ++i) callSubroutine(m);
        for (int level = 1; level <= 8; ++level) QCOMPARE(processor::PicStackEntry(level), QStringLiteral("001D"));
        QCOMPARE(processor::ProgramCounter, 0x1C);
    }

    void programCounter_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pclath");
        QTest::addColumn<bool>("branch");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<int>("address");
        QTest::newRow("set-up, PCL") << "001C"
                                     << "16" << false << "1011000011100" << 0x161C;
        QTest::newRow("set-up, branch") << "001C"
                                        << "16" << true << "1000000011100" << 0x101C;
        QTest::newRow("PCL FF") << "FF"
                                << "00" << false << "0000011111111" << 0xFF;
        QTest::newRow("PCLATH 04") << "00"
                                   << "04" << false << "0010000000000" << 0x400;
        QTest::newRow("highest") << "FF"
                                 << "1F" << false << "1111111111111" << 0x1FFF;
        QTest::newRow("PCLATH E7") << "00"
                                   << "E7" << false << "0011100000000" << 0x700;
        QTest::newRow("PCLATH 07") << "00"
                                   << "07" << false << "0011100000000" << 0x700;
        QTest::newRow("PCLATH 18, branch") << "000"
                                           << "18" << true << "1100000000000" << 0x1800;
        QTest::newRow("PCLATH 1F, branch") << "000"
                                           << "1F" << true << "1100000000000" << 0x1800;
        QTest::newRow("7FF, branch") << "7FF"
                                     << "00" << true << "0011111111111" << 0x7FF;
        QTest::newRow("wider than PCL") << "1A5"
                                        << "00" << false << "0000010100101" << 0xA5;
    }
    void programCounter() {
        QFETCH(QString, value);
        QFETCH(QString, pclath);
        QFETCH(bool, branch);
        QFETCH(QString, bits);
        QFETCH(int, address);
        const ProgramCounterBits pc = programCounterBits(fixedText(value, 4), pclath, branch);
        QCOMPARE(pc.bits, bits);
        QCOMPARE(pc.address, address);
    }

    void programMemoryRows_data() {
        QTest::addColumn<QString>("pc");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("mapFirst");  // the program memory map's first row
        QTest::newRow("set-up") << "001C" << 0x1C << 0x12 << 0x12;
        QTest::newRow("low") << "0005" << 5 << 0 << 0;
        QTest::newRow("sixteen") << "0010" << 0x10 << 6 << 6;
        QTest::newRow("wraps 420h") << "0420" << 0x20 << 0x16 << 0x16;
        QTest::newRow("wraps 1420h") << "1420" << 0x20 << 0x16 << 0x16;
        // The map ends at 03FFh: rows 0400h to 040Ah would list memory the 1K device does not have.
        QTest::newRow("last, the map ends at 03FFh, not 040Ah") << "03FF" << 0x3FF << 0x3F5 << 0x3EA;
        QTest::newRow("near the top, the map ends at 03FFh") << "03F8" << 0x3F8 << 0x3EE << 0x3EA;
    }
    void programMemoryRows() {
        QFETCH(QString, pc);
        QFETCH(int, address);
        QFETCH(int, first);
        QFETCH(int, mapFirst);
        QCOMPARE(programMemoryAddress(pc), address);
        QCOMPARE(firstShownRow(address), first);
        QCOMPARE(firstProgramRow(address), mapFirst);
        QVERIFY(mapFirst <= address && address <= mapFirst + 21 && mapFirst + 21 < ProgramMemorySize);
    }

    void entryKinds() {
        QCOMPARE(entryKind(1, 0, 0)->digits, 4);
        QCOMPARE(entryKind(3, 2, 0)->digits, 2);
        QCOMPARE(entryKind(7, 0, 0)->digits, 2);
        QCOMPARE(entryKind(7, 0, 1)->digits, 3);
        QCOMPARE(entryKind(7, 1, -1)->digits, 2);
        QCOMPARE(QString::fromUtf8(entryKind(15, 1, 0)->kind), QStringLiteral("Capacitance."));
        QCOMPARE(entryKind(15, 1, 0)->digits, 0);
        QVERIFY(!entryKind(2, 0, 0));
    }
};

VOLTARUNE_TEST_CLASS(TestPicRegisterModel)
#include "test_pic_register_model.moc"
