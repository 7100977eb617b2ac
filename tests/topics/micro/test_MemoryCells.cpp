// Memory cells: the emitter states, the sense amplifier's two operations and the bipolar cell's stored bit.
#include <QtTest>
#include "support/TestMain.h"

#include "MicroTestSupport.h"
#include "support/Fixture.h"
#include "topics/micro/MemoryCells.h"

using topics::micro::MemoryCells;

namespace {
QString caption(MemoryCells* w, int i) {
    return w->trigger(i) ? w->trigger(i)->text() : QString();
}
}  // namespace

class TestMemoryCells : public QObject {
    Q_OBJECT
private slots:
    void cellLogic_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("bitline");
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("after");
        QTest::addColumn<QString>("message");
        QTest::newRow("write 1") << false << true << true << true << true << "Logic 1  Written to  cell via Bitline";
        QTest::newRow("disabled keeps") << true << false << false << true << true
                                        << "Logic 0  (Cell disabled). Not Written to  cell via Bitline";
        // A read leaves the cell's bit and puts it on the bit line.
        QTest::newRow("read keeps the bit") << true << true << false << false << true
                                            << "Logic 1  Read from cell via Bitline";
        QTest::newRow("read of a 0") << false << true << true << false << false
                                     << "Logic 0  Read from cell via Bitline";
    }
    void cellLogic() {
        QFETCH(bool, stored);
        QFETCH(bool, select);
        QFETCH(bool, bitline);
        QFETCH(bool, write);
        QFETCH(bool, after);
        QFETCH(QString, message);
        QCOMPARE(topics::micro::storedBit(stored, select, bitline, write), after);
        const bool level = topics::micro::bitlineLevel(after, select, bitline, write);
        QCOMPARE(topics::micro::cellMessage(level, select, write), message);
    }

    void emitters_data() {
        QTest::addColumn<bool>("e1");
        QTest::addColumn<bool>("e2");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("row");
        QTest::newRow("0 0") << false << false << true << 58;
        QTest::newRow("0 5") << false << true << true << 72;
        QTest::newRow("5 0") << true << false << true << 86;
        QTest::newRow("5 5") << true << true << false << 100;
    }
    void emitters() {
        QFETCH(bool, e1);
        QFETCH(bool, e2);
        QFETCH(bool, on);
        QFETCH(int, row);
        QCOMPARE(topics::micro::conducts(e1, e2), on);
        QCOMPARE(topics::micro::stateRowY(e1, e2), row);
    }

    void switchPageSteps() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MemoryCells>(QStringLiteral("MemoryCells"), 0);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("MEMORY CELLS:   Transistor Switch."));
        VERIFY_SHOWS_ALL(w->Picture1, (QStringList{"Transistor OFF", "= 0mA", "5V or logic 1"}));
        QCOMPARE(caption(w, 0), QStringLiteral("Emitter  0V"));
        QVERIFY(!w->trigger(1)->isVisible());
        QVERIFY(microtest::click(w, 0));
        VERIFY_SHOWS_ALL(w->Picture1, (QStringList{"Transistor ON", "= 5mA", "0.6V", "0V or logic 0"}));
        QCOMPARE(caption(w, 0), QStringLiteral("Emitter  5V"));
    }

    void multiEmitterPageSteps() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MemoryCells>(QStringLiteral("MemoryCells"), 1);
        QVERIFY(w);
        QCOMPARE(caption(w, 0), QStringLiteral("1st Emitter 0V"));
        QCOMPARE(caption(w, 1), QStringLiteral("2nd Emitter 5V"));
        QCOMPARE(microtest::lastTextAt(w, 270 + 50, 105 * 1.28), QStringLiteral("0V or logic 0"));
        QVERIFY(microtest::click(w, 1));
        QCOMPARE(microtest::lastTextAt(w, 270 + 50, 105 * 1.28), QStringLiteral("5V or logic 1"));
        VERIFY_SHOWS_ALL(w->Picture1, (QStringList{"= 0mA"}));
        QCOMPARE(caption(w, 1), QStringLiteral("2nd Emitter 0V"));
    }

    // The first emitter's label ends left of its lead (x 232 on the page, 282 on the picture) in either state.
    void firstEmitterLabelClearsItsLead() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MemoryCells>(QStringLiteral("MemoryCells"), 1);
        QVERIFY(w);
        for (int press = 0; press < 2; ++press) {
            const picture::DrawOp* label = nullptr;
            for (const picture::DrawOp* op : w->Picture1->texts())
                if (op->text == QStringLiteral("1st Emitter.")) label = op;
            QVERIFY(label);
            const QFontMetricsF metrics(
                picture::pictureFont(label->fontName, label->fontSize, label->bold, label->italic));
            QVERIFY2(label->p1.x() + metrics.horizontalAdvance(label->text) < 282 - 4,
                     qPrintable(QString::number(label->p1.x() + metrics.horizontalAdvance(label->text))));
            QVERIFY(microtest::click(w, 0));
        }
    }

    void senseAmplifierWritesAndReads() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MemoryCells>(QStringLiteral("MemoryCells"), 2);
        QVERIFY(w);
        QVERIFY(w->CellState[0]);
        VERIFY_SHOWS_ALL(w->Picture1, (QStringList{"T1 ON.", "D1 and T2 OFF.", "T4 OFF.", "D2 and T3 ON.",
                                                   "Writing to Memory Cell."}));
        QCOMPARE(caption(w, 0), QStringLiteral("Read Cell"));
        QCOMPARE(caption(w, 1), QStringLiteral("Input Data Low"));
        QVERIFY(microtest::click(w, 1));
        QCOMPARE(caption(w, 0), QStringLiteral("Read Cell"));
        QCOMPARE(microtest::lastTextAt(w, 204 + 50, 80 * 1.28), QStringLiteral("D1 and T2 ON."));
        QVERIFY(microtest::click(w, 0));
        QCOMPARE(caption(w, 0), QStringLiteral("Write Cell"));
        QCOMPARE(caption(w, 1), QStringLiteral("Bitline High"));
        QCOMPARE(microtest::lastTextAt(w, 20 + 50, 250 * 1.28), QStringLiteral("Reading Memory Cell."));
        // A redraw (as a resize runs it) shows the operation in use.
        w->results();
        QVERIFY(!w->CellState[0]);
        QCOMPARE(caption(w, 0), QStringLiteral("Write Cell"));
    }

    void bipolarCellStoresThroughSelect() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MemoryCells>(QStringLiteral("MemoryCells"), 3);
        QVERIFY(w);
        QVERIFY(w->CellState[0]);
        QVERIFY(w->trigger(2)->isEnabled());
        QVERIFY(microtest::click(w, 1));  // Select enabled, Bitline 1: written
        QCOMPARE(microtest::lastTextAt(w, 250, 280 * 1.28), QStringLiteral("Logic 1  Written to  cell via Bitline"));
        QCOMPARE(microtest::lastTextAt(w, 255, 114 * 1.28), QStringLiteral("ON"));
        QVERIFY(microtest::click(w, 1));  // disabled
        QVERIFY(microtest::click(w, 2));  // Bitline 0
        QCOMPARE(microtest::lastTextAt(w, 250, 280 * 1.28),
                 QStringLiteral("Logic 0  (Cell disabled). Not Written to  cell via Bitline"));
        QVERIFY(w->CellState[2]);
        QVERIFY(microtest::click(w, 0));  // read mode
        QVERIFY(!w->trigger(2)->isEnabled());
        QCOMPARE(caption(w, 0), QStringLiteral("Write to Cell"));
        QVERIFY(microtest::click(w, 1));  // enabling Select reads the cell: its 1 stays, and reaches the bit line
        QVERIFY(w->CellState[2]);
        QCOMPARE(microtest::lastTextAt(w, 250, 300 * 1.28), QStringLiteral("stored by T1, ON and T2, OFF"));
        QCOMPARE(microtest::lastTextAt(w, 250, 280 * 1.28), QStringLiteral("Logic 1  Read from cell via Bitline"));
        w->results();
        w->Form_Resize();
        QVERIFY(!w->CellState[0]);
        QVERIFY(w->CellState[2]);
    }
};

VOLTARUNE_TEST_CLASS(TestMemoryCells)
#include "test_MemoryCells.moc"
