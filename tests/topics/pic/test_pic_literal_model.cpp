// The literal and control instructions on their model: the flags from the operands before the instruction, the
// watchdog instructions, CALL, RETURN, RETFIE and "Load Stack" on the shared return stack (whatever pointer the
// other processor windows left), RETLW's table address and the address entry's limit.
#include <QtTest>
#include "support/TestMain.h"

#include "processor/PicStack.h"
#include "processor/Processor.h"
#include "topics/pic/PicLiteralModel.h"
#include "topics/pic/PicRegisterModel.h"

using namespace topics::pic;

namespace {

// The entries of levels 1 to 8, trimmed.
QStringList levels() {
    QStringList out;
    for (int level = 1; level <= processor::PicStackLevels; ++level) out << processor::PicStackEntry(level).trimmed();
    return out;
}

// Runs steps on a fresh model and stack: "pc=HEX" and "sp=HEX" set the shared counter and pointer, "k=", "w="
// and "addr=" the model, "load=TEXT" loads the stack, "push=TEXT" pushes as the architecture window does, and an
// instruction name executes it.
LiteralRegisters run(const QStringList& steps) {
    LiteralRegisters m;
    for (const QString& step : steps) {
        const QString name = step.section(u'=', 0, 0);
        const QString value = step.section(u'=', 1);
        if (name == QLatin1String("pc"))
            processor::ProgramCounter = value.toInt(nullptr, 16);
        else if (name == QLatin1String("sp"))
            processor::StackPointer = value.toInt(nullptr, 16);
        else if (name == QLatin1String("k"))
            m.LiteralK = value;
        else if (name == QLatin1String("w"))
            m.WRegister = value;
        else if (name == QLatin1String("addr"))
            m.LiteralAddress = value;
        else if (name == QLatin1String("load"))
            loadStack(m, value);
        else if (name == QLatin1String("push"))
            processor::PushPicStack(value);
        else if (name == QLatin1String("CALL"))
            executeLiteralInstruction(m, CALL);
        else if (name == QLatin1String("RETURN"))
            executeLiteralInstruction(m, RETURN);
        else if (name == QLatin1String("RETFIE"))
            executeLiteralInstruction(m, RETFIE);
        else if (name == QLatin1String("RETLW"))
            executeLiteralInstruction(m, RETLW);
        else if (name == QLatin1String("GOTO"))
            executeLiteralInstruction(m, GOTO);
    }
    return m;
}

}  // namespace

class TestPicLiteralModel : public QObject {
    Q_OBJECT
private slots:
    void init() {
        processor::resetProcessor();
        processor::resetPicStack();
    }

    // flags: C, DC and Z before ("101") and after.
    void arithmeticAndLogic_data() {
        QTest::addColumn<int>("instruction");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("w");
        QTest::addColumn<QString>("flagsBefore");
        QTest::addColumn<QString>("wAfter");
        QTest::addColumn<QString>("flagsAfter");
        QTest::newRow("ADDLW from the load") << int(ADDLW) << "E6"
                                             << "0D"
                                             << "000"
                                             << "F3"
                                             << "010";
        QTest::newRow("ADDLW FF + 01 wraps") << int(ADDLW) << "FF"
                                             << "01"
                                             << "000"
                                             << "00"
                                             << "111";
        QTest::newRow("ADDLW 64 + 00") << int(ADDLW) << "64"
                                       << "00"
                                       << "111"
                                       << "64"
                                       << "000";
        QTest::newRow("SUBLW from the load") << int(SUBLW) << "E6"
                                             << "0D"
                                             << "000"
                                             << "D9"
                                             << "100";
        QTest::newRow("SUBLW 05 - 06 borrows") << int(SUBLW) << "05"
                                               << "06"
                                               << "111"
                                               << "FF"
                                               << "000";
        QTest::newRow("SUBLW k = W") << int(SUBLW) << "3C"
                                     << "3C"
                                     << "000"
                                     << "00"
                                     << "111";
        QTest::newRow("ANDLW keeps C and DC") << int(ANDLW) << "E6"
                                              << "0D"
                                              << "111"
                                              << "04"
                                              << "110";
        QTest::newRow("ANDLW to zero") << int(ANDLW) << "F0"
                                       << "0F"
                                       << "000"
                                       << "00"
                                       << "001";
        QTest::newRow("IORLW") << int(IORLW) << "E6"
                               << "0D"
                               << "001"
                               << "EF"
                               << "000";
        QTest::newRow("XORLW") << int(XORLW) << "E6"
                               << "0D"
                               << "111"
                               << "EB"
                               << "110";
        QTest::newRow("XORLW k = W") << int(XORLW) << "5A"
                                     << "5A"
                                     << "000"
                                     << "00"
                                     << "001";
        QTest::newRow("MOVLW changes no flag") << int(MOVLW) << "00"
                                               << "0D"
                                               << "010"
                                               << "00"
                                               << "010";
        QTest::newRow("MOVLW keeps a one-digit entry") << int(MOVLW) << "5 "
                                                       << "0D"
                                                       << "000"
                                                       << "5 "
                                                       << "000";
        QTest::newRow("RETLW changes no flag") << int(RETLW) << "E6"
                                               << "0D"
                                               << "101"
                                               << "E6"
                                               << "101";
        for (int control : {int(CALL), int(CLRWDT), int(GOTO), int(RETFIE), int(RETURN), int(SLEEP)})
            QTest::addRow("control %d leaves W", control) << control << "E6"
                                                          << "0D"
                                                          << "101"
                                                          << "0D"
                                                          << "101";
    }
    void arithmeticAndLogic() {
        QFETCH(int, instruction);
        QFETCH(QString, flagsBefore);
        LiteralRegisters m;
        QFETCH(QString, k);
        QFETCH(QString, w);
        m.LiteralK = k;
        m.WRegister = w;
        m.StatusC = flagsBefore.mid(0, 1);
        m.StatusDC = flagsBefore.mid(1, 1);
        m.StatusZ = flagsBefore.mid(2, 1);
        executeLiteralInstruction(m, instruction);
        QTEST(m.WRegister, "wAfter");
        QTEST(m.StatusC + m.StatusDC + m.StatusZ, "flagsAfter");
    }

    void watchdog_data() {
        QTest::addColumn<int>("instruction");
        QTest::addColumn<QString>("powerDown");
        QTest::newRow("CLRWDT") << int(CLRWDT) << "1";
        QTest::newRow("SLEEP") << int(SLEEP) << "0";
    }
    void watchdog() {
        QFETCH(int, instruction);
        LiteralRegisters m;
        m.StatusPD = QStringLiteral("1");
        executeLiteralInstruction(m, instruction);
        QCOMPARE(m.WatchdogTimer, QStringLiteral("00"));
        QCOMPARE(m.WatchdogPrescaler, QStringLiteral("00"));
        QCOMPARE(m.StatusTO, QStringLiteral("1"));
        QTEST(m.StatusPD, "powerDown");
    }

    void returnStack_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("pc");
        QTest::addColumn<int>("sp");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("gie");
        QTest::addColumn<QStringList>("levels");
        const QStringList empty(8, QString());
        QStringList one = empty;
        one[0] = "001";
        QTest::newRow("CALL from an empty stack") << QStringList{"CALL"} << 8 << 1 << "08"
                                                  << "0" << one;
        QTest::newRow("CALL then RETURN") << QStringList{"CALL", "RETURN"} << 1 << 0 << "001"
                                          << "0" << one;
        QTest::newRow("CALL from 3FFh pushes 400h") << QStringList{"pc=3FF", "CALL"} << 8 << 1 << "08"
                                                    << "0" << QStringList{"400", "", "", "", "", "", "", ""};
        QStringList nine(8, QStringLiteral("009"));
        QTest::newRow("nine calls overwrite level 1") << QStringList(9, QStringLiteral("CALL")) << 8 << 1 << "08"
                                                      << "0" << nine;
        QStringList steps;
        for (int i = 1; i <= 9; ++i) steps << QStringLiteral("load=%1").arg(i);
        QTest::newRow("nine loads overwrite level 1") << steps << 0 << 1 << "08"
                                                      << "0" << QStringList{"9", "2", "3", "4", "5", "6", "7", "8"};
        QTest::newRow("two loads, one RETFIE") << QStringList{"load=12", "load=345", "RETFIE"} << 0x345 << 1 << "345"
                                               << "1" << QStringList{"12", "345", "", "", "", "", "", ""};
        QTest::newRow("two loads, two RETURNs")
            << QStringList{"load=12", "load=345", "RETURN", "RETURN"} << 0x12 << 0 << "012"
            << "0" << QStringList{"12", "345", "", "", "", "", "", ""};
        QTest::newRow("a load above 3FFh is refused, as an address is; RETURN wraps to level 8 (circular)")
            << QStringList{"load=FFFF", "RETURN"} << 0 << 7 << "   "
            << "0" << empty;
        QTest::newRow("a load with leading zeros reads by its value")
            << QStringList{"load=0003FF", "RETURN"} << 0x3FF << 0 << "3FF"
            << "0" << QStringList{"3FF", "", "", "", "", "", "", ""};
        QTest::newRow("RETURN on the empty stack wraps to level 8 (circular pointer)")
            << QStringList{"pc=5", "RETURN"} << 0 << 7 << "   "
                                                   << "0" << empty;
        QTest::newRow("RETFIE from a pointer left at 1FFh") << QStringList{"pc=5", "sp=1FF", "RETFIE"} << 5 << 0 << "08"
                                                            << "1" << empty;
        QTest::newRow("RETURN from a negative pointer") << QStringList{"pc=5", "sp=-1", "RETURN"} << 5 << 0 << "08"
                                                        << "0" << empty;
        QTest::newRow("CALL from a pointer left at 1FFh") << QStringList{"sp=1FF", "CALL"} << 8 << 1 << "08"
                                                          << "0" << one;
        QTest::newRow("load from a pointer left at 1FFh") << QStringList{"sp=1FF", "load=2A"} << 0 << 1 << "08"
                                                          << "0" << QStringList{"2A", "", "", "", "", "", "", ""};
        QTest::newRow("an entry the architecture window pushed")
            << QStringList{"push=001D", "RETURN"} << 0x1D << 0 << "01D"
            << "0" << QStringList{"001D", "", "", "", "", "", "", ""};
        QTest::newRow("GOTO leaves the stack") << QStringList{"load=12", "addr=3FF", "GOTO"} << 0x3FF << 1 << "3FF"
                                               << "0" << QStringList{"12", "", "", "", "", "", "", ""};
    }
    void returnStack() {
        QFETCH(QStringList, steps);
        const LiteralRegisters m = run(steps);
        QTEST(processor::ProgramCounter, "pc");
        QTEST(processor::StackPointer, "sp");
        QTEST(m.LiteralAddress, "address");
        QTEST(m.GlobalInterrupt, "gie");
        // A call or a return changes no status bit.
        QCOMPARE(m.StatusTO + m.StatusPD, QStringLiteral("00"));
        QTEST(levels(), "levels");
        QCOMPARE(processor::PicStackEntry(0), QStringLiteral("    "));
    }

    // The table step adds the offset in W (not k) to the low eight bits of the counter past ADDWF PC, as it does; the upper
    // bits stay, and the address keeps its last three digits.
    void tableAddress_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("address");
        QTest::newRow("from 8, offset W = 0Dh, not k = E6h") << QStringList{"pc=8", "RETLW"} << "016";
        QTest::newRow("offset 0 lands on the first RETLW, one past ADDWF PC") << QStringList{"pc=8", "w=00", "RETLW"}
                                                                              << "009";
        QTest::newRow("offset wraps within the 256-word page") << QStringList{"pc=8", "w=FF", "RETLW"} << "008";
        QTest::newRow("upper bits kept past three digits") << QStringList{"pc=FFF", "w=10", "RETLW"} << "F10";
        QTest::newRow("from a counter the 8-bit model left") << QStringList{"pc=2710", "w=01", "RETLW"} << "712";
        QTest::newRow("from a negative counter") << QStringList{"pc=-1", "RETLW"} << "F0D";
    }
    void tableAddress() {
        QFETCH(QStringList, steps);
        const LiteralRegisters m = run(steps);
        QTEST(m.LiteralAddress, "address");
        QCOMPARE(m.WRegister, m.LiteralK);
    }

    void addressEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("refused");
        QTest::newRow("3FF") << "3FF"
                             << "3FF" << false;
        QTest::newRow("one digit") << "5"
                                   << "5  " << false;
        QTest::newRow("leading zeros: 0001A5 is 1A5h, not 000h") << "0001A5"
                                                                 << "1A5" << false;
        QTest::newRow("400") << "400"
                             << "08" << true;
        QTest::newRow("beyond any number") << "123456789ABCDEF"
                                           << "08" << true;
    }
    void addressEntry() {
        QFETCH(QString, entry);
        LiteralRegisters m;
        const std::optional<EntryMessage> message = enterLiteralAddress(m, entry);
        QTEST(m.LiteralAddress, "address");
        QFETCH(bool, refused);
        QCOMPARE(message.has_value(), refused);
        if (!refused) return;
        QCOMPARE(message->title, QStringLiteral("Program Memory out of range."));
        QCOMPARE(message->prompt, QStringLiteral("Addresses above 03FFh (1023d) are not used."));
    }

    void stackEntryTexts_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "    "
                               << "000h";
        QTest::newRow("three digits") << "009 "
                                      << "009h";
        QTest::newRow("four digits") << "001D"
                                     << "01Dh";
        QTest::newRow("one digit") << "7   "
                                   << "007h";
    }
    void stackEntryTexts() {
        QFETCH(QString, entry);
        QTEST(stackEntryText(entry), "text");
    }
};

VOLTARUNE_TEST_CLASS(TestPicLiteralModel)
#include "test_pic_literal_model.moc"
