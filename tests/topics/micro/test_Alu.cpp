// Arithmetic and logic unit: the four codes, the addition steps with carry and overflow, the value limit, redraws
// that keep the steps, and the processor model's register left alone.
#include <QtTest>
#include "support/TestMain.h"

#include "MicroTestSupport.h"
#include "processor/Processor.h"
#include "shell/Framework.h"
#include "support/Fixture.h"
#include "topics/micro/Alu.h"

using topics::micro::Alu;

namespace {

// Page units become Picture1 coordinates by two different rules: x is shifted by kX but not
// scaled, y is scaled by kY but not shifted. So (510, 178) is looked up at (570, 227.84).
constexpr double kX = 60, kY = 1.28;

// The text shown last at a page position, in the page's own units.
QString shownAt(const Alu* w, double x, double y) {
    // Reads the last text at the spot because a step may write over an earlier text there; the
    // accumulator value at (250, 75) is replaced by the sum in step four.
    return microtest::lastTextAt(w, x + kX, y * kY);
}

QString logicResultShown(const Alu* w) {
    return shownAt(w, 510, 178);
}

// Which of the four step buttons are enabled, as "1000" for the first only.
QString enabledSteps(const Alu* w) {
    // Character i belongs to trigger(i), so the stepper's progress reads as a single 1 moving from
    // left to right.
    QString s;
    for (int i = 0; i < 4; ++i) s += w->trigger(i)->isEnabled() ? u'1' : u'0';
    return s;
}

// True only when both buttons and both labels are enabled, so its negation already holds when one
// of the four is disabled.
bool valuesEnabled(const Alu* w) {
    return w->SelectButton[0]->isEnabled() && w->SelectButton[1]->isEnabled() && w->InputLabel[0]->isEnabled() &&
           w->InputLabel[1]->isEnabled();
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot named X_data supplies the rows that X
// fetches by column name. The pure functions logicResult and addition are tested without a page.
// Every test that opens a page first builds its own ShellFixture, which must exist before openPage
// and live until the slot ends. Page 0 is the logic unit, page 1 the accumulator.
class TestAlu : public QObject {
    Q_OBJECT
private slots:
    void logicUnit_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("result");
        QTest::newRow("AND") << "00"
                             << "1010"
                             << "0011"
                             << "0010";
        QTest::newRow("OR") << "01"
                            << "1010"
                            << "0011"
                            << "1011";
        QTest::newRow("XOR") << "10"
                             << "1010"
                             << "0011"
                             << "1001";
        // B is 1111 here so that any influence of it would show: 1010 inverted is 0101 whatever B
        // holds.
        QTest::newRow("NOT uses A only") << "11"
                                         << "1010"
                                         << "1111"
                                         << "0101";
        // The characters x, 2 and space all count as 0, so A reads as 1000, and OR with 0000
        // passes it through unchanged.
        QTest::newRow("only 1 is logic 1") << "01"
                                           << "1x2 "
                                           << "0000"
                                           << "1000";
    }
    void logicUnit() {
        QFETCH(QString, code);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, result);
        QCOMPARE(topics::micro::logicResult(code, a, b), result);
    }

    void adder_data() {
        QTest::addColumn<int>("acc");
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("sum");
        QTest::addColumn<QString>("binary");
        QTest::addColumn<bool>("carry");
        QTest::addColumn<int>("stored");
        // The same operands as the defaults of the accumulator page: 16 + 24 = 40, which is 32 +
        // 8.
        QTest::newRow("no carry") << 16 << 24 << 40 << "00101000" << false << 40;
        // 300 does not fit in eight bits: 300 - 256 = 44, or 32 + 8 + 4, is stored and the carry
        // stands for the missing 256.
        QTest::newRow("overflow") << 200 << 100 << 300 << "00101100" << true << 44;
        // The smallest sum that carries. All eight stored bits are 0, so only the carry tells this
        // result from a real zero.
        QTest::newRow("carry to 0") << 255 << 1 << 256 << "00000000" << true << 0;
        // The other side of that boundary: 255 still fits in eight bits, so there is no carry.
        QTest::newRow("largest") << 255 << 0 << 255 << "11111111" << false << 255;
    }
    void adder() {
        QFETCH(int, acc);
        QFETCH(int, reg);
        QFETCH(int, sum);
        QFETCH(QString, binary);
        QFETCH(bool, carry);
        QFETCH(int, stored);
        const topics::micro::Addition a = topics::micro::addition(acc, reg);
        // The sum keeps its full value, such as 300, while binary and stored hold only the low
        // eight bits.
        QCOMPARE(a.sum, sum);
        QCOMPARE(a.binary, binary);
        QCOMPARE(a.carry, carry);
        QCOMPARE(a.stored, stored);
    }

    void codeButtonsChooseTheGate() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Alu>(QStringLiteral("Alu"), 0);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("ARITHMETIC AND LOGIC UNIT:   Logic Unit."));
        // The labels are eight digits wide, but the gate works on the rightmost four: 1010 for A
        // and 0011 for B.
        QCOMPARE(pagecheck::shownValueButtons(w), (QStringList{"Word A=00001010", "Word B=00000011"}));
        // Nothing has been clicked yet, so 1011 shows that the page opens on code 01: 1010 OR
        // 0011.
        QCOMPARE(logicResultShown(w), QStringLiteral("1011"));
        QCOMPARE(w->trigger(3)->text(), QStringLiteral("Code 11"));
        QVERIFY(microtest::click(w, 0));
        QCOMPARE(logicResultShown(w), QStringLiteral("0010"));
        QVERIFY(microtest::click(w, 3));
        QCOMPARE(logicResultShown(w), QStringLiteral("0101"));
        // Code 11 inverts word A alone, so the button and the label for word B are both disabled
        // while it is chosen.
        QVERIFY(!w->SelectButton[1]->isEnabled());
        QVERIFY(!w->InputLabel[1]->isEnabled());
        // The code persists through a redraw, with word B still hidden.
        w->Form_Resize();
        QCOMPARE(w->OpCode, QStringLiteral("11"));
        QCOMPARE(logicResultShown(w), QStringLiteral("0101"));
        QVERIFY(!pagecheck::shows(w->Picture1, QStringLiteral("0011")));
        // Leaving code 11 has to undo the hiding: word B's controls are enabled again, its value
        // and name are redrawn, and 1010 XOR 0011 gives 1001.
        QVERIFY(microtest::click(w, 2));
        QVERIFY(w->SelectButton[1]->isEnabled());
        QCOMPARE(logicResultShown(w), QStringLiteral("1001"));
        QCOMPARE(shownAt(w, 30, 102), QStringLiteral("0011"));
        QCOMPARE(shownAt(w, 25, 123), QStringLiteral("Word B"));
    }

    void wordEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("label");
        QTest::newRow("padded") << "1"
                                << "0001"
                                << "00000001";
        // The label is built from the shortened word, not from the entry: 110011 is cut to 0011
        // and then padded to 00000011, not to 00110011.
        QTest::newRow("rightmost four") << "110011"
                                        << "0011"
                                        << "00000011";
    }
    void wordEntries() {
        QFETCH(QString, entry);
        QFETCH(QString, word);
        QFETCH(QString, label);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Alu>(QStringLiteral("Alu"), 0);
        QVERIFY(microtest::enter(w, 0, entry));
        QCOMPARE(w->WordA, word);
        QCOMPARE(w->InputLabel[0]->caption(), label);
        QCOMPARE(shownAt(w, 30, 35), word);
    }

    void additionSteps_data() {
        QTest::addColumn<QString>("acc");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("sumBits");
        QTest::addColumn<bool>("carry");
        QTest::addColumn<int>("after");
        // No entry is made in this row, so the page adds its opening values 16 and 24.
        QTest::newRow("defaults") << ""
                                  << ""
                                  << "00101000" << false << 40;
        QTest::newRow("overflow") << "200"
                                  << "100"
                                  << "00101100" << true << 44;
        QTest::newRow("255 and 1") << "255"
                                   << "1"
                                   << "00000000" << true << 0;
        QTest::newRow("255 and 0") << "255"
                                   << "0"
                                   << "11111111" << false << 255;
    }
    void additionSteps() {
        QFETCH(QString, acc);
        QFETCH(QString, reg);
        QFETCH(QString, sumBits);
        QFETCH(bool, carry);
        QFETCH(int, after);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Alu>(QStringLiteral("Alu"), 1);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("ARITHMETIC AND LOGIC UNIT:   Accumulator."));
        // Entries have to come before the first step, because loading the accumulator disables the
        // value controls. An empty column skips the entry and keeps the opening value.
        if (!acc.isEmpty()) QVERIFY(microtest::enter(w, 0, acc));
        if (!reg.isEmpty()) QVERIFY(microtest::enter(w, 1, reg));
        QCOMPARE(enabledSteps(w), QStringLiteral("1000"));
        QVERIFY(microtest::click(w, 0));
        QCOMPARE(enabledSteps(w), QStringLiteral("0100"));
        QVERIFY(!valuesEnabled(w));
        // Adding 0 is used here only to get the eight-bit text of the operand: 16 gives 00010000.
        QCOMPARE(shownAt(w, 250, 75), topics::micro::addition(w->AccumulatorValue, 0).binary);
        QVERIFY(microtest::click(w, 1));
        QCOMPARE(enabledSteps(w), QStringLiteral("0010"));
        QCOMPARE(shownAt(w, 250, 255), topics::micro::addition(w->RegisterAValue, 0).binary);
        QVERIFY(microtest::click(w, 2));
        QCOMPARE(enabledSteps(w), QStringLiteral("0001"));
        // Step three draws the sum at y 165, between the accumulator at 75 and the register at
        // 255. The accumulator itself takes the sum only in step four.
        QCOMPARE(shownAt(w, 250, 165), sumBits);
        // The comparison works both ways: the carry mark must appear when the sum passes 255 and
        // must be absent when it does not.
        QCOMPARE(pagecheck::shows(w->Picture1, QStringLiteral("(1)")), carry);
        QVERIFY(microtest::click(w, 3));
        QCOMPARE(enabledSteps(w), QStringLiteral("1000"));
        QVERIFY(valuesEnabled(w));
        // Step four stores the low eight bits, so 200 + 100 leaves 44 in the accumulator.
        QCOMPARE(int(w->AccumulatorValue), after);
        QCOMPARE(shownAt(w, 250, 75), sumBits);
        QCOMPARE(pagecheck::shows(w->Picture1, QStringLiteral("Overflow.")), carry);
        QCOMPARE(
            shownAt(w, 220, 294),
            QStringLiteral("Accumulator Contents  = Decimal %1 or Binary %2").arg(QString::number(after), sumBits));
    }

    void cyclesKeepAdding() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Alu>(QStringLiteral("Alu"), 1);
        // Step four enables step one again, so the second round starts from the stored sum: 16 +
        // 24 = 40, then 40 + 24 = 64. The clicks must follow the index order, since just one step
        // is enabled at a time.
        for (int cycle = 0; cycle < 2; ++cycle)
            for (int i = 0; i < 4; ++i) QVERIFY(microtest::click(w, i));
        QCOMPARE(int(w->AccumulatorValue), 64);
        // The label keeps the value last entered.
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("16"));
    }

    void valueLimit_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::newRow("above 255") << 1 << "300"
                                   << "255"
                                   << "Your input value is out of range and has been restricted to 255";
        QTest::newRow("in range") << 0 << "200"
                                  << "200"
                                  << "";
    }
    void valueLimit() {
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, message);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Alu>(QStringLiteral("Alu"), 1);
        pagecheck::verifyLimitedEntry(fx, w, button, entry, label, message);
        QCOMPARE(w->InputLabel[size_t(button)]->caption(), label);
        // Button 0 sets the accumulator and button 1 the register. Comparing with the label's
        // number ensures that the limit reaches the stored value and not just the text.
        QCOMPARE(int(button == 0 ? w->AccumulatorValue : w->RegisterAValue), label.toInt());
    }

    // An unsigned sum beyond 255 carries out of bit 7: the carry flag records it (the overflow flag is the
    // signed one).
    void theoryNamesTheCarryFlag() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Alu>(QStringLiteral("Alu"), 1);
        w->TheoryButton();
        // The notes are spread over four strings, which are read after TheoryButton() and joined
        // so that a phrase counts wherever it stands.
        const QString notes = shell::TheoryText1 + shell::TheoryText2 + shell::TheoryText3 + shell::TheoryText4;
        QVERIFY(notes.contains(QStringLiteral("sets the carry flag")));
        QVERIFY(!notes.contains(QStringLiteral("overflow flag")));
    }

    void negativeAndUnholdableEntries() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Alu>(QStringLiteral("Alu"), 1);
        // The sign is dropped without a message: -20 is taken as 20, which is within the limit.
        QVERIFY(microtest::enter(w, 1, QStringLiteral("-20")));
        QCOMPARE(int(w->RegisterAValue), 20);
        QCOMPARE(w->InputLabel[1]->caption(), QStringLiteral("20"));
        QVERIFY(fx.boxes.empty());
        // Too large for a whole number: refused, the label back at the value in use.
        QVERIFY(microtest::enter(w, 0, QStringLiteral("1E10")));
        // This differs from an entry such as 300: the value is not cut to 255 but stays at its
        // opening 16, and no message box appears.
        QCOMPARE(int(w->AccumulatorValue), 16);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("16"));
        QVERIFY(fx.boxes.empty());
    }

    void redrawKeepsTheSteps() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Alu>(QStringLiteral("Alu"), 1);
        QVERIFY(microtest::click(w, 0));
        QVERIFY(microtest::click(w, 1));
        // The redraw comes in the middle of a cycle, so both finished steps must be drawn again
        // and step three must remain the next one.
        w->Form_Resize();
        QCOMPARE(w->StepsShown, 2);
        QCOMPARE(enabledSteps(w), QStringLiteral("0010"));
        QVERIFY(!valuesEnabled(w));
        // The register's opening value 24 is 16 + 8, hence 00011000.
        QCOMPARE(shownAt(w, 250, 255), QStringLiteral("00011000"));
        QVERIFY(pagecheck::shows(w->Picture1, QStringLiteral("2. Load Register A.")));
        QVERIFY(microtest::click(w, 2));
        QVERIFY(microtest::click(w, 3));
        w->Form_Resize();
        // The sum must be added once only. If the redraw ran step four again, the accumulator
        // would move on from 40 to 64.
        QCOMPARE(int(w->AccumulatorValue), 40);
        QCOMPARE(shownAt(w, 250, 75), QStringLiteral("00101000"));
        QCOMPARE(shownAt(w, 220, 294), QStringLiteral("Accumulator Contents  = Decimal 40 or Binary 00101000"));
        // A value change starts the stepper again on a fresh page.
        QVERIFY(microtest::enter(w, 1, QStringLiteral("5")));
        // Only the steps are reset by the new register value; the accumulator keeps the 40 from
        // the finished cycle, as checked below.
        QCOMPARE(w->StepsShown, 0);
        QCOMPARE(enabledSteps(w), QStringLiteral("1000"));
        QVERIFY(!pagecheck::shows(w->Picture1, QStringLiteral("1. Load Accumulator.")));
        QCOMPARE(int(w->AccumulatorValue), 40);
    }

    void processorRegisterLeftAlone() {
        testsupport::ShellFixture fx(true);
        // The value is set before the page opens, so a write made while opening would be caught.
        // 3C is 00111100, which differs from both of the page's own values.
        processor::RegisterA = QStringLiteral("3C");
        auto* w = microtest::openPage<Alu>(QStringLiteral("Alu"), 1);
        QVERIFY(w);
        QCOMPARE(processor::RegisterA, QStringLiteral("3C"));
        // The page holds its own accumulator text, 16 as 00010000. The register's 24 is already
        // drawn as 00011000 before any step is clicked.
        QCOMPARE(w->AccumulatorText, QStringLiteral("00010000"));
        QVERIFY(pagecheck::shows(w->Picture1, QStringLiteral("00010000")));
        QVERIFY(pagecheck::shows(w->Picture1, QStringLiteral("00011000")));
    }
};

// Because the Q_OBJECT class is defined in a .cpp file, the .moc include after this line is needed
// for its meta-object code.
VOLTARUNE_TEST_CLASS(TestAlu)
#include "test_Alu.moc"
