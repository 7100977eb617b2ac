// The PIC return stack: its checked entries and the push and pop every PIC window shares.
#include <QtTest>

#include "platform/vb/Vb.h"
#include "processor/PicStack.h"
#include "processor/Processor.h"
#include "support/TestCore.h"

using namespace processor;

// Sets the shared StackPointer to chosen starting points and checks what pushes, pops and direct
// entry access leave behind. The push and pop rows store numbered addresses, collect what comes
// back in a list, then compare that list, the final pointer and level 1. The remaining tests
// bypass the pointer and reach entries by level number. Pointer and entries are shared by the
// whole program, so the tests depend on the reset that comes before them.
class TestPicStack : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each data row, not just once per test function, so a row never sees
    // the pointer or entries of the row before it.
    void init() {
        testsupport::resetCore();
        resetProcessor();
        resetPicStack();
    }

    // pushes: how many pushes of 0100, 0101, ... from the starting pointer; then pops: how many pops.
    void pushAndPop_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("pushes");
        QTest::addColumn<int>("pops");
        QTest::addColumn<QStringList>("popped");  // "-" for a pop that reads no entry
        QTest::addColumn<int>("pointer");
        QTest::addColumn<QString>("level1");
        QTest::newRow("one push") << 0 << 1 << 0 << QStringList{} << 1 << "0100";
        QTest::newRow("eight pushes fill the stack") << 0 << 8 << 0 << QStringList{} << 8 << "0100";
        QTest::newRow("the ninth push overwrites level 1") << 0 << 9 << 0 << QStringList{} << 1 << "0108";
        QTest::newRow("push then pop") << 0 << 2 << 2 << QStringList{"0101", "0100"} << 0 << "0100";
        // The 3-bit pointer is circular: popping below level 1 reads level 8, then 7, not an empty entry 0.
        QTest::newRow("pop below level 1 wraps to levels 8 and 7 (circular pointer)")
            << 0 << 0 << 2 << QStringList{"    ", "    "} << 6 << "    ";
        // The eighth pop brings the pointer to 0 and the ninth reads level 8, which still holds
        // 0107 because a pop leaves its entry in place.
        QTest::newRow("ninth pop after eight pushes returns level 8's address again (circular pointer)")
            << 0 << 8 << 9
            << QStringList{"0107", "0106", "0105", "0104", "0103", "0102", "0101", "0100", "0107"} << 7 << "0100";
        QTest::newRow("a pointer left at 1FFh: the push starts at level 1")
            << 0x1FF << 1 << 0 << QStringList{} << 1 << "0100";
        QTest::newRow("a pointer left at 1FFh: the pop reads nothing, the next wraps to level 8")
            << 0x1FF << 0 << 2 << QStringList{"-", "    "} << 7 << "    ";
        QTest::newRow("level 9 is above the stack") << 9 << 0 << 1 << QStringList{"-"} << 0 << "    ";
        QTest::newRow("a negative pointer: the push starts at level 1")
            << -3 << 1 << 1 << QStringList{"0100"} << 0 << "0100";
    }
    void pushAndPop() {
        QFETCH(int, start);
        QFETCH(int, pushes);
        QFETCH(int, pops);
        QFETCH(QStringList, popped);
        QFETCH(int, pointer);
        QFETCH(QString, level1);
        StackPointer = start;
        // The counter is written as two decimal digits, so i = 8, the ninth push, stores 0108.
        for (int i = 0; i < pushes; ++i) PushPicStack(QStringLiteral("01%1").arg(i, 2, 10, QLatin1Char('0')));
        QStringList got;
        for (int i = 0; i < pops; ++i) {
            const std::optional<QString> top = PopPicStack();
            // A pop without a value and a pop of a blank entry are different results: the first
            // becomes "-", the second stays four blanks.
            got << (top ? *top : QStringLiteral("-"));
        }
        QCOMPARE(got, popped);
        QCOMPARE(StackPointer, pointer);
        QCOMPARE(PicStackEntry(1), level1);
    }

    void entriesAreFourCharacters_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("held");
        QTest::newRow("short") << "1C"
                               << "1C  ";
        QTest::newRow("long") << "01234"
                              << "0123";
        QTest::newRow("empty") << ""
                               << "    ";
    }
    void entriesAreFourCharacters() {
        QFETCH(QString, stored);
        QFETCH(QString, held);
        // Level 9 is out of reach for push and pop, which use levels 1 to 8, but direct access
        // accepts it.
        SetPicStackEntry(9, stored);
        QCOMPARE(PicStackEntry(9), held);
    }

    void accessOutsideTheStackIsRefused_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("below") << -1;
        QTest::newRow("above") << 10;
        QTest::newRow("an 8-bit address") << 0x1FF;
    }
    void accessOutsideTheStackIsRefused() {
        QFETCH(int, level);
        QVERIFY_THROWS_EXCEPTION(vb::VbError, PicStackEntry(level));
        QVERIFY_THROWS_EXCEPTION(vb::VbError, SetPicStackEntry(level, QStringLiteral("0001")));
        // A refused write must not land in another entry, so each one must still hold the blanks
        // of the reset.
        for (int i = 0; i < PicStackEntries; ++i) QCOMPARE(PicStackEntry(i), QStringLiteral("    "));
    }
};

QTEST_GUILESS_MAIN(TestPicStack)
#include "test_processor_pic_stack.moc"
