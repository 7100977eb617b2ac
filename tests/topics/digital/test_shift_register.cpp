// The shift register window: the three registers pulse by pulse, the word entry and its clamp, and the clock pulse
// played on the two timers.
#include <QtTest>
#include "support/TestMain.h"

#include "DigitalTestSupport.h"
#include "support/Fixture.h"
#include "topics/digital/BinaryWord.h"
#include "topics/digital/ShiftRegister.h"

using namespace digitaltest;
using topics::digital::ShiftRegister;
namespace dg = topics::digital;

namespace {

const QString kWindow = QStringLiteral("ShiftRegister");
constexpr double kY = 1.28;
constexpr int kX = 60;

// One clock pulse as the user plays it: the button, then each timer as it fires.
bool pulse(ShiftRegister* w) {
    if (!click(w, 0) || !w->Timer1->Enabled()) return false;
    w->Timer1->fire();
    if (w->Timer1->Enabled() || !w->Timer2->Enabled()) return false;
    w->Timer2->fire();
    return !w->Timer2->Enabled();
}

// The stage tags Q0 to Q3 as the page drew them.
QString stages(ShiftRegister* w, int page) {
    static const QPoint kTags[3][4] = {{{115, 105}, {253, 105}, {394, 105}, {537, 105}},
                                       {{124, 90}, {263, 90}, {404, 90}, {543, 90}},
                                       {{139, 157}, {278, 157}, {419, 157}, {552, 157}}};
    QString out;
    for (const QPoint& p : kTags[page]) out += lastTextAt(w, p.x(), p.y(), kX, kY);
    return out;
}

QString countLabel(ShiftRegister* w) {
    return lastTextAt(w, 20, 255, kX, kY);
}

}  // namespace

class TestShiftRegister : public QObject {
    Q_OBJECT
private slots:
    void registersShiftPulseByPulse_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("sequence");  // Q0..Q3 before any pulse, then after each pulse
        // The serial input tag before any pulse, then after each pulse (shift pages).
        QTest::addColumn<QString>("serialInputs");
        // The input presents the bit the next edge clocks in: before the first pulse it is already the 1 that Q
        // then takes, not a 0 that the D-type rule could not turn into a 1.
        QTest::newRow("right, the input holds the next bit to clock in")
            << 0
            << QStringList{"0000", "1000", "1100", "0110", "1011", "0101", "1010", "1101",
                           "1110", "0111", "0011", "0001", "0000", "0000", "0000", "0000"}
            << "1101011100000000";
        QTest::newRow("left, the input holds the next bit to clock in")
            << 1
            << QStringList{"0000", "0001", "0011", "0110", "1101", "1010", "0101", "1011",
                           "0111", "1110", "1100", "1000", "0000", "0000", "0000", "0000"}
            << "1101011100000000";
        QTest::newRow("parallel") << 2 << QStringList{"0000", "1011", "0101", "0010", "0001", "0000", "0000"}
                                  << QString();
    }
    void registersShiftPulseByPulse() {
        QFETCH(int, page);
        QFETCH(QStringList, sequence);
        QFETCH(QString, serialInputs);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<ShiftRegister>(kWindow, page);
        QVERIFY(w);
        QCOMPARE(caption(w, 0), QStringLiteral("Clock Pulse"));
        QVERIFY(!shown(w, 1) && !shown(w, 2));
        QCOMPARE(w->SelectButton[0]->text(), QStringLiteral("8 bit word"));
        QCOMPARE(w->InputLabel[0]->caption(), page == 2 ? QStringLiteral("00001101") : QStringLiteral("11101011"));
        QVERIFY(w->SelectButton[1]->isHidden());
        QCOMPARE(stages(w, page), sequence[0]);
        QCOMPARE(countLabel(w), QStringLiteral("Clock Pulse. 0"));
        const QPoint inputTag = page == 0 ? QPoint(35, 112) : QPoint(30, 90);
        if (!serialInputs.isEmpty())
            QCOMPARE(lastTextAt(w, inputTag.x(), inputTag.y(), kX, kY), QString(serialInputs.at(0)));
        for (int c = 1; c < sequence.size(); ++c) {
            QVERIFY(pulse(w));
            QCOMPARE(stages(w, page), sequence[c]);
            // The shift pages hold the count one past the pulse that empties the register for good.
            const int shown = page == 2 ? c : std::min(c, ShiftRegister::kShiftCountLimit + 1);
            QCOMPARE(countLabel(w), QStringLiteral("Clock Pulse. ") + QString::number(shown));
            QCOMPARE(int(w->ClockCount), shown);
            if (!serialInputs.isEmpty())
                QCOMPARE(lastTextAt(w, inputTag.x(), inputTag.y(), kX, kY), QString(serialInputs.at(c)));
        }
        // The pure rule gives the same contents.
        const auto kind = page == 0   ? dg::ShiftKind::Right
                          : page == 1 ? dg::ShiftKind::Left
                                      : dg::ShiftKind::ParallelLoad;
        const auto q = dg::shiftStages(kind, dg::binaryWord(page == 2 ? 1101 : 11101011), 1);
        QCOMPARE(QString::number(q[0]) + QString::number(q[1]) + QString::number(q[2]) + QString::number(q[3]),
                 sequence[1]);
    }

    void wordDisplayGreysTheBitsClockedIn() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<ShiftRegister>(kWindow, 0);
        QVERIFY(w);
        QCOMPARE(lastTextAt(w, 20, 60, kX, kY), QStringLiteral("11101011"));
        for (int c = 1; c <= 3; ++c) QVERIFY(pulse(w));
        const picture::DrawOp* waiting = lastTextOpAt(w, 20, 60, kX, kY);
        QVERIFY(waiting);
        QCOMPARE(waiting->text, QStringLiteral("11101"));
        QCOMPARE(waiting->colour, drawing::paletteColour(4));
        QStringList grey;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->colour == drawing::paletteColour(8) && op->text.size() <= 8 && op->text.at(0).isDigit())
                grey << op->text;
        QCOMPARE(grey, QStringList{QStringLiteral("011")});
        for (int c = 4; c <= 8; ++c) QVERIFY(pulse(w));
        QCOMPARE(lastTextOpAt(w, 20, 60, kX, kY)->colour, drawing::paletteColour(8));
    }

    void parallelInputsShowOnTheWordsFirstDrawing() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<ShiftRegister>(kWindow, 2);
        QVERIFY(w);
        const auto inputs = [&] {
            QString s;
            for (const QPoint& p : {QPoint(40, 45), QPoint(100, 45), QPoint(241, 45), QPoint(383, 45), QPoint(38, 127)})
                s += lastTextAt(w, p.x(), p.y(), kX, kY);
            return s;
        };
        // The D inputs of stages 1 to 3 behind their OR gates.
        const auto dInputs = [&] {
            QString s;
            for (const QPoint& p : {QPoint(179, 127), QPoint(319, 127), QPoint(459, 127)})
                s += lastTextAt(w, p.x(), p.y(), kX, kY);
            return s;
        };
        QCOMPARE(inputs(), QStringLiteral("10111"));
        QCOMPARE(dInputs(), QStringLiteral("011"));
        QCOMPARE(w->LastParallelWord, int16_t(1101));
        // A redraw the user did not ask for shows the same picture.
        w->results();
        QCOMPARE(inputs(), QStringLiteral("10111"));
        QVERIFY(pulse(w));
        QCOMPARE(inputs(), QStringLiteral("00000"));
        QCOMPARE(dInputs(), QStringLiteral("101"));
        // The same word entered again: the inputs stay off, and the count starts again.
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], QStringLiteral("1101")));
        QCOMPARE(inputs(), QStringLiteral("00000"));
        QCOMPARE(countLabel(w), QStringLiteral("Clock Pulse. 0"));
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], QStringLiteral("11")));
        QCOMPARE(inputs(), QStringLiteral("11001"));
        // An eight-bit word loads its four least significant bits: 10110110 puts 0110 on D0 to D3.
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], QStringLiteral("10110110")));
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("10110110"));
        QCOMPARE(inputs(), QStringLiteral("01100"));
        QCOMPARE(w->LastParallelWord, int16_t(110));
    }

    void wordEntryIsClampedAndRestartsTheCount_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("message");
        QTest::newRow("serial above a byte") << 0 << "111111111"
                                             << "11111111" << true;
        QTest::newRow("serial within") << 1 << "1010"
                                       << "00001010" << false;
        QTest::newRow("parallel takes a whole byte, not only 1111") << 2 << "10101"
                                                                    << "00010101" << false;
        QTest::newRow("parallel above a byte") << 2 << "111111111"
                                               << "11111111" << true;
    }
    void wordEntryIsClampedAndRestartsTheCount() {
        QFETCH(int, page);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(bool, message);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<ShiftRegister>(kWindow, page);
        QVERIFY(w);
        QVERIFY(pulse(w));
        QVERIFY(pulse(w));
        fx.boxes.clear();
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], entry));
        QCOMPARE(w->InputLabel[0]->caption(), label);
        QCOMPARE(int(w->ClockCount), 0);
        QCOMPARE(countLabel(w), QStringLiteral("Clock Pulse. 0"));
        QCOMPARE(fx.boxes.size(), size_t(message ? 1 : 0));
        if (message) {
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            QCOMPARE(fx.boxes[0].prompt,
                     QStringLiteral("Your input value is out of range and has been restricted to ") + label);
        }
        // Choosing the page again restores the default word and count.
        QVERIFY(pulse(w));
        w = openPage<ShiftRegister>(kWindow, page);
        QCOMPARE(int(w->ClockCount), 0);
        QCOMPARE(w->InputLabel[0]->caption(), page == 2 ? QStringLiteral("00001101") : QStringLiteral("11101011"));
    }

    void clockPulseRunsOneChain() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<ShiftRegister>(kWindow, 0);
        QVERIFY(w);
        QVERIFY(click(w, 0));
        QCOMPARE(w->Timer1->Interval(), 200);
        QCOMPARE(w->Timer2->Interval(), 500);
        // A second click while the clock waits to rise changes nothing.
        QVERIFY(click(w, 0));
        w->Timer1->fire();
        QCOMPARE(lastTextAt(w, 30, 215, kX, kY), QStringLiteral("1"));
        // A redraw while the clock is high shows it high; the count moves only at the end of the pulse.
        w->results();
        QCOMPARE(lastTextAt(w, 30, 215, kX, kY), QStringLiteral("1"));
        QCOMPARE(int(w->ClockCount), 0);
        // A click while the shift is pending plays the next pulse after this one.
        QVERIFY(click(w, 0));
        QVERIFY(!w->Timer1->Enabled());
        w->Timer2->fire();
        QCOMPARE(int(w->ClockCount), 1);
        QCOMPARE(lastTextAt(w, 30, 215, kX, kY), QStringLiteral("0"));
        QVERIFY(w->Timer1->Enabled());
        w->Timer1->fire();
        w->Timer2->fire();
        QCOMPARE(int(w->ClockCount), 2);
        QVERIFY(!w->Timer1->Enabled() && !w->Timer2->Enabled());
    }

    void pulseStopsWhenThePageChanges() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<ShiftRegister>(kWindow, 0);
        QVERIFY(w);
        QVERIFY(click(w, 0));
        w->Timer1->fire();
        QVERIFY(w->Timer2->Enabled());
        w = openPage<ShiftRegister>(kWindow, 2);
        QVERIFY(!w->Timer1->Enabled());
        QVERIFY(!w->Timer2->Enabled());
        QCOMPARE(int(w->ClockCount), 0);
    }

    void parallelCountHoldsAtItsRange() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<ShiftRegister>(kWindow, 2);
        QVERIFY(w);
        w->ClockCount = 32766;
        QVERIFY(pulse(w));
        QCOMPARE(int(w->ClockCount), 32767);
        QVERIFY(pulse(w));
        QCOMPARE(int(w->ClockCount), 32767);
        QCOMPARE(countLabel(w), QStringLiteral("Clock Pulse. 32767"));
        QCOMPARE(stages(w, 2), QStringLiteral("0000"));
    }

    void everyPageHasItsNotes() {
        testsupport::ShellFixture fx(true);
        for (int page = 0; page < 3; ++page) {
            auto* w = openPage<ShiftRegister>(kWindow, page);
            QVERIFY(w);
            const QStringList titles{"Right Shift Register.", "Left Shift Register.", "Parallel Load Shift Register."};
            QCOMPARE(w->Caption(), QStringLiteral("SHIFT REGISTERS:   ") + titles[page]);
            w->TheoryButton();
            QVERIFY(!shell::TheoryText3.isEmpty());
            QVERIFY(shell::TheoryText4.isEmpty());
        }
    }
};

VOLTARUNE_TEST_CLASS(TestShiftRegister)
#include "test_shift_register.moc"
