// Microprocessor timing: the timing diagram's steps, the two timers handing over, and the reset switch.
#include <QtTest>
#include "support/TestMain.h"

#include "MicroTestSupport.h"
#include "support/Fixture.h"
#include "topics/micro/MicroTiming.h"

using topics::micro::MicroTiming;

class TestMicroTiming : public QObject {
    Q_OBJECT
private slots:
    void clockSteps_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("clears");
        QTest::newRow("first tick") << 0 << 230 << true;
        QTest::newRow("next period") << 230 << 260 << false;
        QTest::newRow("last period") << 470 << 500 << false;
        QTest::newRow("after the last") << 500 << 230 << true;
    }
    void clockSteps() {
        QFETCH(int, from);
        QFETCH(int, x);
        QFETCH(bool, clears);
        QCOMPARE(topics::micro::nextClockStep(from).x, x);
        QCOMPARE(topics::micro::nextClockStep(from).clears, clears);
    }

    void halfClockAlternates() {
        // Periods at 230, 260, 290 drawn with low, high, low: the next one is high.
        QCOMPARE(topics::micro::halfClockAt(290, 290, true), false);
        QCOMPARE(topics::micro::halfClockAt(260, 290, true), true);
        QCOMPARE(topics::micro::halfClockAt(230, 290, true), false);
    }

    void timersHandOverOnTheClockPage() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MicroTiming>(QStringLiteral("MicroTiming"), 0);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("MICROPROCESSOR TIMING:   Microprocessor Clock."));
        QVERIFY(w->Timer1->Enabled() != w->Timer2->Enabled());
        const int start = w->ClockWaveX < 200 || w->ClockWaveX > 480 ? 200 : w->ClockWaveX;
        const bool level = w->HalfClockHigh;
        w->Timer2->fire();
        QVERIFY(w->Timer1->Enabled());
        QVERIFY(!w->Timer2->Enabled());
        QCOMPARE(int(w->ClockWaveX), start + 30);
        QCOMPARE(w->HalfClockHigh, !level);
        w->Timer1->fire();
        QVERIFY(w->Timer2->Enabled());
        QVERIFY(!w->Timer1->Enabled());
        // A redraw keeps the diagram's place and starts no second chain.
        w->results();
        QCOMPARE(int(w->ClockWaveX), start + 30);
        QVERIFY(!w->Timer1->Enabled());
        QVERIFY(w->Timer2->Enabled());
    }

    void resetSwitchFollowsItsButton() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MicroTiming>(QStringLiteral("MicroTiming"), 1);
        QVERIFY(w);
        const bool open = w->SwitchOpen != 0;
        QCOMPARE(w->trigger(0)->text(), open ? QStringLiteral("Reset") : QStringLiteral("Set"));
        QVERIFY(!w->Timer1->Enabled() && !w->Timer2->Enabled());
        QVERIFY(microtest::click(w, 0));
        QCOMPARE(w->SwitchOpen != 0, !open);
        QCOMPARE(w->trigger(0)->text(), open ? QStringLiteral("Set") : QStringLiteral("Reset"));
        VERIFY_SHOWS_ALL(w->Picture1, (QStringList{open ? "Discharging." : "Charging.", "Schmitt input threshold."}));
        w->results();
        QCOMPARE(w->SwitchOpen != 0, !open);
    }
};

VOLTARUNE_TEST_CLASS(TestMicroTiming)
#include "test_MicroTiming.moc"
