// The counting windows: the Counting window's latches and hand-clocked counters, the Counters window's pulse-driven
// counters, and the flip-flop pulses that a redraw must show unchanged.
#include <QtTest>
#include "support/TestMain.h"

#include "DigitalTestSupport.h"
#include "platform/picture/PictureBox.h"
#include "support/Fixture.h"
#include "support/LayoutChecks.h"
#include "topics/digital/Counters.h"
#include "topics/digital/Counting.h"
#include "topics/digital/FlipFlop.h"

#include <algorithm>

using namespace digitaltest;
using topics::digital::Counters;
using topics::digital::Counting;
using topics::digital::FlipFlop;

namespace {

// Counting draws with offset 0 and scale 1.25.
QString countingAt(Counting* w, int x, int y) {
    return lastTextAt(w, x, y, 0, 1.25);
}

// Counters draws with offset 50 (100 on the up/down page) and scale 1.28.
QString countersAt(Counters* w, int x, int y) {
    const int offset = w->page() == Counters::UpDownCounterPage ? 100 : 50;
    return lastTextAt(w, x, y, offset, 1.28);
}

QString flipFlopAt(FlipFlop* w, int x, int y) {
    return lastTextAt(w, x, y, 50, 1.28);
}

// The texts of a picture, as a redraw must reproduce them.
QStringList drawnTexts(shell::TopicWindow* w) {
    QStringList out;
    for (const picture::DrawOp* op : w->Picture1->texts())
        out << QStringLiteral("%1,%2 %3").arg(op->p1.x()).arg(op->p1.y()).arg(op->text);
    return out;
}

// The four output tags of a counter page, Q3 first.
QString bits(Counters* w, const std::array<QPoint, 4>& at) {
    QString out;
    for (int k = 3; k >= 0; --k) out += countersAt(w, at[size_t(k)].x(), at[size_t(k)].y());
    return out;
}

const std::array<QPoint, 4> kRippleTags = {{{130, 60}, {270, 60}, {410, 60}, {550, 60}}};
const std::array<QPoint, 4> kUpTags = {{{144, 155}, {282, 155}, {424, 155}, {560, 160}}};
const std::array<QPoint, 4> kDownTags = {{{133, 138}, {273, 138}, {413, 138}, {553, 138}}};

// One whole clock pulse of the Counters window: the click, the rising edge, the trailing edge.
void pulse(Counters* w) {
    QVERIFY(click(w, 0));
    QVERIFY(w->Timer1->Enabled());
    w->Timer1->fire();
    QVERIFY(!w->Timer1->Enabled());
    QVERIFY(w->Timer2->Enabled());
    w->Timer2->fire();
    QVERIFY(!w->Timer2->Enabled());
}

}  // namespace

class TestCounting : public QObject {
    Q_OBJECT
private slots:
    // ---- Both windows open from the contents, the other way round from their group texts ----

    void pagesOpenFromTheContents_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("triggers");  // shown triggers, as digits
        QTest::newRow("Counting 0") << "Counting" << 0 << "COUNTING:   Bistable or Flip Flop."
                                    << "0";
        QTest::newRow("Counting 1") << "Counting" << 1 << "COUNTING:   Clocked R,S Flip Flop."
                                    << "01";
        QTest::newRow("Counting 2") << "Counting" << 2 << "COUNTING:   D Type Data Latch."
                                    << "01";
        QTest::newRow("Counting 3") << "Counting" << 3 << "COUNTING:   Divide-by-Two Counter."
                                    << "0";
        QTest::newRow("Counting 4") << "Counting" << 4 << "COUNTING:   Divide-by-Four Counter."
                                    << "0";
        QTest::newRow("Counting 5") << "Counting" << 5 << "COUNTING:   4-Bit Binary Counter."
                                    << "0";
        QTest::newRow("Counters 0") << "Counters" << 0 << "COUNTERS:   Ripple Counter."
                                    << "0";
        QTest::newRow("Counters 1") << "Counters" << 1 << "COUNTERS:   Up/Down Counter."
                                    << "012";
        QTest::newRow("Counters 2") << "Counters" << 2 << "COUNTERS:   Divide by 7 Counter."
                                    << "01";
        QTest::newRow("Counters 3") << "Counters" << 3 << "COUNTERS:   Synchronous Up Counter."
                                    << "0";
        QTest::newRow("Counters 4") << "Counters" << 4 << "COUNTERS:   Synchronous Down Counter."
                                    << "0";
    }
    void pagesOpenFromTheContents() {
        QFETCH(QString, window);
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QString, triggers);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<shell::TopicWindow>(window, page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), caption);
        QString shownNow;
        for (int i = 0; i < 3; ++i)
            if (shown(w, i)) shownNow += QString::number(i);
        QCOMPARE(shownNow, triggers);
        QVERIFY(!texts(w).isEmpty());
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty());
    }

    // Notes that count states and levels as the subject does.
    void notesTeachTheCountAndTheLevels_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QString>("words");
        QTest::newRow("ripple: 2^n states, 2^n - 1 the largest count")
            << "Counters" << 0 << 2 << "Maximum count = 2^n - 1 where n = No. stages";
        QTest::newRow("eight bits: 255 the largest count of 256 states")
            << "Counters" << 1 << 3 << "The maximum count on an eight bit device is 255, giving 256 states";
        QTest::newRow("divide by 7: the J and K gates take 110 to 000")
            << "Counters" << 2 << 2 << "At the count of 6 (110) J0, J1 and J2 are 0 and K1 and K2 are 1";
        QTest::newRow("divide by 7: the D type gives one count out every seven pulses")
            << "Counters" << 2 << 3 << "one count out for every seven clock pulses";
        QTest::newRow("divide by 7: the unused 111 goes to 000")
            << "Counters" << 2 << 4 << "goes to 000 at the next pulse";
        QTest::newRow("latch: active-low CLR and PR held HIGH")
            << "Counting" << 2 << 3 << "The CLR (clear) and PR (pre-set) are held HIGH";
        QTest::newRow("divide by two: an edge-triggered D flip-flop, which a transparent latch cannot replace")
            << "Counting" << 3 << 1 << "an application of the D-type flip-flop, an edge-triggered data latch";
        QTest::newRow("Schmitt gate: two switching levels")
            << "LogicInterfacing" << 0 << 2 << "that gap, the hysteresis";
        QTest::newRow("Schmitt oscillator: C1 swings between the two levels")
            << "LogicInterfacing" << 3 << 4 << "and C1 swings between them";
        QTest::newRow("direct drive: the base over-drawn, not the coil")
            << "LogicInterfacing" << 1 << 2 << "Its base would then draw more current than the gate output";
    }
    void notesTeachTheCountAndTheLevels() {
        QFETCH(QString, window);
        QFETCH(int, page);
        QFETCH(int, paragraph);
        QFETCH(QString, words);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<shell::TopicWindow>(window, page);
        QVERIFY(w);
        w->TheoryButton();
        const QString texts[4] = {shell::TheoryText1, shell::TheoryText2, shell::TheoryText3, shell::TheoryText4};
        QVERIFY2(texts[paragraph - 1].contains(words), qPrintable(texts[paragraph - 1]));
    }

    // ---- Counting: the latch pages ----

    void bistableFollowsS1() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counting>("Counting", Counting::BistablePage);
        QVERIFY(w);
        QCOMPARE(w->InputA, QStringLiteral("1"));
        // S1 at S grounds the S line: Q is 1.
        QCOMPARE(caption(w, 0), QStringLiteral("Reset S1"));
        QCOMPARE(countingAt(w, 270, 75) + countingAt(w, 270, 198) + countingAt(w, 510, 85) + countingAt(w, 510, 207),
                 QStringLiteral("0110"));
        QVERIFY(click(w, 0));
        QCOMPARE(caption(w, 0), QStringLiteral("Set S1"));
        QCOMPARE(countingAt(w, 270, 75) + countingAt(w, 270, 198) + countingAt(w, 510, 85) + countingAt(w, 510, 207),
                 QStringLiteral("1001"));
        QCOMPARE(countingAt(w, 320, 117) + countingAt(w, 320, 173), QStringLiteral("10"));
    }

    void clockedRsFollowsS1OnlyWhileTheClockIsHigh() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counting>("Counting", Counting::ClockedRsLatchPage);
        QVERIFY(w);
        // The clock has never been pressed: low, so the outputs are unknown whatever S1 says.
        QVERIFY(w->InputB.isEmpty());
        QCOMPARE(countingAt(w, 120, 140), QStringLiteral("0"));
        QCOMPARE(caption(w, 1), QStringLiteral("Clock"));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(countingAt(w, 510, 95), QStringLiteral("?"));
            QCOMPARE(countingAt(w, 510, 220), QStringLiteral("?"));
            QCOMPARE(countingAt(w, 345, 85) + countingAt(w, 345, 233), QStringLiteral("00"));
            QVERIFY(click(w, 0));
        }
        QVERIFY(click(w, 1));
        QCOMPARE(caption(w, 1), QStringLiteral("Release Clock"));
        QCOMPARE(countingAt(w, 510, 100), QStringLiteral("1"));
        QCOMPARE(countingAt(w, 510, 220), QStringLiteral("0"));
        QVERIFY(click(w, 0));
        QCOMPARE(countingAt(w, 510, 95), QStringLiteral("0"));
        QCOMPARE(countingAt(w, 510, 220), QStringLiteral("1"));
        QCOMPARE(countingAt(w, 345, 85) + countingAt(w, 345, 231), QStringLiteral("10"));
        // Released, the latch keeps the state the clock gave it, whatever S1 does now.
        QVERIFY(click(w, 1));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(countingAt(w, 510, 95), QStringLiteral("0"));
            QCOMPARE(countingAt(w, 510, 220), QStringLiteral("1"));
            QCOMPARE(countingAt(w, 345, 85) + countingAt(w, 345, 233), QStringLiteral("00"));
            QVERIFY(click(w, 0));
        }
    }

    void clockedRsNext_data() {
        QTest::addColumn<QString>("q");
        QTest::addColumn<bool>("s1");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<QString>("next");
        QTest::newRow("unknown until the first clock") << QString() << true << false << QString();
        QTest::newRow("clock high, S1 at S sets") << QString() << true << true << "1";
        QTest::newRow("clock high, S1 at R resets") << "1" << false << true << "0";
        QTest::newRow("clock low holds a set latch") << "1" << false << false << "1";
        QTest::newRow("clock low holds a reset latch") << "0" << true << false << "0";
    }
    void clockedRsNext() {
        QFETCH(QString, q);
        QFETCH(bool, s1);
        QFETCH(bool, clock);
        QFETCH(QString, next);
        QCOMPARE(Counting::clockedRsNext(q, s1, clock), next);
    }

    void dataLatchHoldsWhileTheClockIsLow() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counting>("Counting", Counting::DataLatchPage);
        QVERIFY(w);
        QVERIFY(w->StoredQ.isEmpty());
        QCOMPARE(countingAt(w, 530, 98), QStringLiteral("1"));
        QCOMPARE(caption(w, 0), QStringLiteral("Data Line Low"));
        QVERIFY(click(w, 0));  // data low, clock low: Q holds
        QCOMPARE(countingAt(w, 530, 98), QStringLiteral("1"));
        QCOMPARE(caption(w, 1), QStringLiteral("Clock"));
        QVERIFY(click(w, 1));  // the clock's rising edge loads the data line
        QCOMPARE(countingAt(w, 530, 98), QStringLiteral("0"));
        // Held high, the button releases it, as on the clocked R,S page (it read "Clock" for both presses).
        QCOMPARE(caption(w, 1), QStringLiteral("Release Clock"));
        QVERIFY(click(w, 0));  // the edge triggered flip-flop ignores the data line while the clock stays high
        QCOMPARE(countingAt(w, 530, 98), QStringLiteral("0"));
        QVERIFY(click(w, 0));
        QCOMPARE(countingAt(w, 530, 98), QStringLiteral("0"));
        QVERIFY(click(w, 1));  // released: Q holds
        QVERIFY(click(w, 0));
        QCOMPARE(w->InputA, QStringLiteral("1"));
        QCOMPARE(countingAt(w, 530, 98), QStringLiteral("0"));
        // Another page and back: the clock level and the stored level are kept, the data line is high again.
        QVERIFY(click(w, 1));
        QVERIFY(openPage<Counting>("Counting", Counting::BistablePage));
        QCOMPARE(openPage<Counting>("Counting", Counting::DataLatchPage), w);
        QCOMPARE(w->InputB, QStringLiteral("1"));
        QCOMPARE(w->InputA, QStringLiteral("1"));
        QCOMPARE(w->StoredQ, QStringLiteral("1"));
    }

    // ---- Counting: the counter pages count once per press, never on a redraw or a page choice ----

    void divideByTwoCountsOnTheRisingPress() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counting>("Counting", Counting::DivideByTwoPage);
        QVERIFY(w);
        // The opening shows the stored state (Q low) with the clock held high.
        QCOMPARE(w->DividerState, 1);
        QCOMPARE(caption(w, 0), QStringLiteral("Release Clock"));
        QCOMPARE(countingAt(w, 460, 105), QStringLiteral("0"));
        struct Press {
            const char* caption;
            int state;
        };
        // Release (no count), raise (count), release, raise.
        const Press presses[] = {{"Clock Pulse", 1}, {"Release Clock", 2}, {"Clock Pulse", 2}, {"Release Clock", 1}};
        for (const Press& p : presses) {
            QVERIFY(click(w, 0));
            QCOMPARE(w->DividerState, p.state);
            QCOMPARE(caption(w, 0), QString::fromUtf8(p.caption));
            const QStringList drawn = drawnTexts(w);
            w->results();
            w->Form_Resize();
            QCOMPARE(w->DividerState, p.state);
            QCOMPARE(drawnTexts(w), drawn);
            QCOMPARE(countingAt(w, 460, 105), p.state == 2 ? QStringLiteral("1") : QStringLiteral("0"));
            QCOMPARE(countingAt(w, 270, 165), p.state == 2 ? QStringLiteral("0") : QStringLiteral("1"));
        }
        // Choosing the page again does not count.
        QCOMPARE(openPage<Counting>("Counting", Counting::DivideByTwoPage), w);
        QCOMPARE(w->DividerState, 1);
        // The theory names the edge the page counts on.
        w->TheoryButton();
        QVERIFY(shell::TheoryText2.startsWith(QStringLiteral("On the rising edge of each clock pulse")));
    }

    void divideByFourSequence() {
        // From the start both Q-bar are high and no count shows; each press is one whole pulse.
        Counting::DivideByFour s{true, true, 0};
        const char* const kQ2Q1[] = {"01", "10", "11", "00"};
        for (int press = 1; press <= 32; ++press) {
            s = Counting::divideByFourNext(s);
            QCOMPARE(s.pulses, press % 16);
            const QString q = QString::number(s.notQ2 ? 0 : 1) + QString::number(s.notQ1 ? 0 : 1);
            QCOMPARE(q, QString::fromUtf8(kQ2Q1[(press - 1) % 4]));
        }
    }

    void divideByFourPage() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counting>("Counting", Counting::DivideByFourPage);
        QVERIFY(w);
        QCOMPARE(caption(w, 0), QStringLiteral("Clock Pulse"));
        QVERIFY(!texts(w).join('|').contains(QStringLiteral("Clock Pulse.")));
        QCOMPARE(countingAt(w, 300, 165) + countingAt(w, 535, 165), QStringLiteral("11"));
        for (int press = 1; press <= 16; ++press) {
            QVERIFY(click(w, 0));
            w->results();
            const bool counted = texts(w).contains(QStringLiteral("Clock Pulse.  %1").arg(press));
            QCOMPARE(counted, press < 16);
            QCOMPARE(w->DividerPulses, press % 16);
            QCOMPARE(countingAt(w, 300, 105), QString::number(press % 2));
        }
        // Another page and back keeps the memories.
        QVERIFY(click(w, 0));
        QVERIFY(openPage<Counting>("Counting", Counting::BistablePage));
        QCOMPARE(openPage<Counting>("Counting", Counting::DivideByFourPage), w);
        QCOMPARE(w->DividerPulses, 1);
        QVERIFY(texts(w).contains(QStringLiteral("Clock Pulse.  1")));
    }

    // The stages change on a falling clock, so an up count needs each stage clocked from the Q before it (Q falls
    // as that stage carries); from Q-bar the drawn counter would count down.
    void fourBitStagesAreClockedFromQ() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counting>("Counting", Counting::FourBitCounterPage);
        QVERIFY(w);
        for (const int x : {140, 270, 400}) {
            bool fromQ = false, fromNotQ = false;
            for (const picture::DrawOp& op : w->Picture1->drawLog()) {
                if (op.kind != picture::DrawOp::Line) continue;
                const double x1 = std::min(op.p1.x(), op.p2.x()), x2 = std::max(op.p1.x(), op.p2.x());
                const double y1 = std::min(op.p1.y(), op.p2.y()), y2 = std::max(op.p1.y(), op.p2.y());
                if (std::abs(x1 - (x + 85)) < 1 && std::abs(x2 - (x + 85)) < 1 && std::abs(y1 - 125 * 1.25) < 1 &&
                    std::abs(y2 - 145 * 1.25) < 1)
                    fromQ = true;
                if (std::abs(y1 - 170 * 1.25) < 1 && std::abs(y2 - 170 * 1.25) < 1 && x1 < x + 70 && x2 > x + 80)
                    fromNotQ = true;
            }
            QVERIFY2(fromQ, qPrintable(QStringLiteral("stage at %1").arg(x)));
            QVERIFY2(!fromNotQ, qPrintable(QStringLiteral("stage at %1").arg(x)));
        }
    }

    void fourBitCounterRisesCountAndFallsLoad() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counting>("Counting", Counting::FourBitCounterPage);
        QVERIFY(w);
        // The page opens with the clock low and nothing counted: every release afterwards is a counted pulse.
        QCOMPARE(w->BinaryCount, 0);
        QVERIFY(texts(w).contains(QStringLiteral("Clock Pulse.0")));
        QCOMPARE(caption(w, 0), QStringLiteral("Clock"));
        const auto outputs = [&] {
            QString q;
            for (int k = 3; k >= 0; --k) q += countingAt(w, 204 + 130 * k, 95);
            return q;
        };
        QCOMPARE(outputs(), QStringLiteral("0000"));
        for (int n = 1; n <= 16; ++n) {
            QVERIFY(click(w, 0));  // rises: counts, outputs unchanged
            QCOMPARE(w->BinaryCount, n);
            QCOMPARE(caption(w, 0), QStringLiteral("Release Clock"));
            QVERIFY(texts(w).contains(QStringLiteral("Clock Pulse.%1").arg(n)));
            const QString before = outputs();
            w->results();
            QCOMPARE(outputs(), before);
            QCOMPARE(w->BinaryCount, n);
            QVERIFY(click(w, 0));  // falls: the outputs show the count
            const QString expected = QString::number(n % 16, 2).rightJustified(4, '0');
            QCOMPARE(outputs(), expected);
        }
        QCOMPARE(w->BinaryCount, 0);
        QVERIFY(texts(w).contains(QStringLiteral("Clock Pulse.0")));
    }

    // The page opens with the clock low: a rise left pending when the page was left has fallen by then.
    void fourBitReopenedReleasesAPendingRise_data() {
        QTest::addColumn<int>("rises");  // rises before leaving, the last one not released
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("outputs");  // Q4..Q1 on reopening
        QTest::addColumn<QString>("afterNextPulse");
        QTest::newRow("left with the first pulse held: 0001, not 0000") << 1 << 1 << "0001" << "0010";
        QTest::newRow("left with the sixteenth pulse held: cleared, not 1111") << 16 << 0 << "0000" << "0001";
        QTest::newRow("left with the clock low: nothing changes") << 0 << 0 << "0000" << "0001";
    }
    void fourBitReopenedReleasesAPendingRise() {
        QFETCH(int, rises);
        QFETCH(int, count);
        QFETCH(QString, outputs);
        QFETCH(QString, afterNextPulse);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counting>("Counting", Counting::FourBitCounterPage);
        QVERIFY(w);
        for (int n = 1; n <= rises; ++n) {
            QVERIFY(click(w, 0));
            if (n < rises) QVERIFY(click(w, 0));
        }
        w = openPage<Counting>("Counting", Counting::FourBitCounterPage);
        QVERIFY(w);
        const auto shown = [&] {
            QString q;
            for (int k = 3; k >= 0; --k) q += countingAt(w, 204 + 130 * k, 95);
            return q;
        };
        QCOMPARE(caption(w, 0), QStringLiteral("Clock"));
        QCOMPARE(w->BinaryCount, count);
        QCOMPARE(shown(), outputs);
        QVERIFY(texts(w).contains(QStringLiteral("Clock Pulse.%1").arg(count)));
        QVERIFY(click(w, 0));
        QVERIFY(click(w, 0));
        QCOMPARE(shown(), afterNextPulse);
    }

    void fourBitPress_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("rises");
        QTest::addColumn<int>("nextCount");
        QTest::addColumn<int>("bits");  // Q4..Q1 as a number, after the press
        QTest::newRow("rise counts") << 5 << true << 6 << 0;
        QTest::newRow("fall loads") << 6 << false << 6 << 6;
        QTest::newRow("rise to 16") << 15 << true << 16 << 0;
        QTest::newRow("fall after 16 clears") << 16 << false << 0 << 0;
        QTest::newRow("rise after 16 restarts") << 16 << true << 1 << 0;
    }
    void fourBitPress() {
        QFETCH(int, count);
        QFETCH(bool, rises);
        QFETCH(int, nextCount);
        QFETCH(int, bits);
        const Counting::FourBit s = Counting::fourBitPress({count, {}}, rises);
        QCOMPARE(s.count, nextCount);
        int b = 0;
        for (int k = 0; k < 4; ++k) b |= s.bits[size_t(k)] ? 1 << k : 0;
        QCOMPARE(b, bits);
    }

    // ---- Counters: the state rule of each page at the trailing edge ----

    void trailingEdge_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("control");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("count");
        QTest::newRow("ripple counts without pending") << 0 << 3 << false << true << 4 << "Count  4";
        QTest::newRow("ripple wraps") << 0 << 15 << true << true << 0 << "Count  0";
        QTest::newRow("up/down up") << 1 << 7 << true << true << 8 << "Count  8";
        QTest::newRow("up/down down from 0") << 1 << 0 << true << false << 255 << "Count  255";
        QTest::newRow("up/down up from 255") << 1 << 255 << true << true << 0 << "Count  0";
        QTest::newRow("up/down cancelled") << 1 << 9 << false << true << 9 << "Count  9";
        // Seven states: the gates on the J and K inputs take 110 to 000.
        QTest::newRow("divide by 7 counts") << 2 << 5 << true << false << 6 << "Count  6";
        QTest::newRow("divide by 7 resets at 111") << 2 << 6 << true << false << 0 << "Count  0";
        QTest::newRow("divide by 7 reset drops pulse") << 2 << 5 << true << true << 0 << "Count  0";
        // Four stages hold 0 to 15: 1111 goes to 0000 counting up, and 0000 to 1111 counting down.
        QTest::newRow("up counter wraps from 15 to 0") << 3 << 15 << true << false << 0 << "Count  0";
        QTest::newRow("up counter out of range restarts") << 3 << 16 << true << false << 1 << "Count  1";
        QTest::newRow("down counter wraps from 0 to 15, not -1") << 4 << 0 << true << false << 15 << "Count  15";
        QTest::newRow("down counter after 15") << 4 << 15 << true << false << 14 << "Count  14";
        QTest::newRow("down counter out of range restarts") << 4 << -1 << true << false << 14 << "Count  14";
        QTest::newRow("down counter cancelled") << 4 << 12 << false << false << 12 << "Count  12";
    }
    void trailingEdge() {
        QFETCH(int, page);
        QFETCH(int, state);
        QFETCH(bool, pending);
        QFETCH(bool, control);
        QFETCH(int, next);
        QFETCH(QString, count);
        const Counters::Step s = Counters::trailingEdge(page, {state, pending, control});
        QCOMPARE(s.state, next);
        // The ripple counter counts every pulse and never reads the pending flag.
        if (page != Counters::RippleCounterPage)
            QVERIFY(!s.clockPending);
        else
            QCOMPARE(s.clockPending, pending);
        QCOMPARE(Counters::countText(s.state), count);
    }

    void stateBitsOutOfRange() {
        for (int k = 0; k < 4; ++k) {
            QVERIFY(!Counters::stateBit(Counters::SynchronousUpCounterPage, 16, k));
            QVERIFY(Counters::stateBit(Counters::SynchronousDownCounterPage, -1, k));
        }
        QVERIFY(Counters::stateBit(Counters::UpDownCounterPage, 128, 7));
    }

    // ---- Counters: the pulses ----

    // The first drawing of each page shows the state its set-up gives; each pulse moves it once, at the trailing
    // edge; a redraw at any point changes nothing.
    void countersPulseSequence_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("outputs");  // Q3..Q0 after set-up, then after each pulse, "|" between
        QTest::addColumn<QString>("counts");
        QTest::newRow("ripple") << 0 << "0000|0001|0010|0011"
                                << "0|1|2|3";
        QTest::newRow("synchronous up") << 3 << "0000|0001|0010|0011"
                                        << "0|1|2|3";
        QTest::newRow("synchronous down") << 4 << "1111|1110|1101|1100"
                                          << "15|14|13|12";
    }
    void countersPulseSequence() {
        QFETCH(int, page);
        QFETCH(QString, outputs);
        QFETCH(QString, counts);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counters>("Counters", page);
        QVERIFY(w);
        QCOMPARE(caption(w, 0), QStringLiteral("Clock Pulse"));
        const auto& tags = page == 0 ? kRippleTags : page == 3 ? kUpTags : kDownTags;
        const QStringList q = outputs.split('|'), c = counts.split('|');
        const int tagX = page == 0 ? 5 : 30, tagY = page == 0 ? 170 : 215;
        for (int i = 0; i < q.size(); ++i) {
            if (i > 0) {
                QVERIFY(click(w, 0));
                w->results();
                QCOMPARE(w->CounterState, c[i - 1].toInt());
                w->Timer1->fire();
                QCOMPARE(countersAt(w, tagX, tagY), QStringLiteral("1"));
                const QStringList between = drawnTexts(w);
                w->Form_Resize();
                QCOMPARE(w->CounterState, c[i - 1].toInt());
                QCOMPARE(countersAt(w, tagX, tagY), QStringLiteral("1"));
                QCOMPARE(drawnTexts(w).size(), between.size());
                QVERIFY(!w->Timer1->Enabled());
                w->Timer2->fire();
                QVERIFY(!w->Timer2->Enabled());
            }
            QCOMPARE(bits(w, tags), q[i]);
            QCOMPARE(countersAt(w, 20, 254), Counters::countText(c[i].toInt()).trimmed());
            QCOMPARE(countersAt(w, tagX, tagY), QStringLiteral("0"));
            const QStringList drawn = drawnTexts(w);
            w->results();
            w->Form_Resize();
            QCOMPARE(drawnTexts(w), drawn);
            QCOMPARE(w->CounterState, c[i].toInt());
        }
    }

    // A second click during a pulse belongs to that pulse: the clock tag rises and falls once and the counter
    // takes that one falling edge, whether the click came before the rise or while the clock was high.
    void countersSecondClickInOnePulse_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("whileHigh");
        QTest::addColumn<int>("count");
        QTest::newRow("up/down: a click before the rise still counts the drawn pulse")
            << int(Counters::UpDownCounterPage) << false << 1;
        QTest::newRow("up/down: a click while high still counts the drawn pulse")
            << int(Counters::UpDownCounterPage) << true << 1;
        QTest::newRow("divide by 7: a click before the rise still counts the drawn pulse")
            << int(Counters::DivideBySevenPage) << false << 1;
        QTest::newRow("synchronous up: a click before the rise still counts the drawn pulse")
            << int(Counters::SynchronousUpCounterPage) << false << 1;
        QTest::newRow("synchronous up: a click while high still counts the drawn pulse")
            << int(Counters::SynchronousUpCounterPage) << true << 1;
        QTest::newRow("synchronous down: a click before the rise still counts the drawn pulse")
            << int(Counters::SynchronousDownCounterPage) << false << 14;
        QTest::newRow("ripple: a click while high makes no second pulse")
            << int(Counters::RippleCounterPage) << true << 1;
    }
    void countersSecondClickInOnePulse() {
        QFETCH(int, page);
        QFETCH(bool, whileHigh);
        QFETCH(int, count);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counters>("Counters", page);
        QVERIFY(w);
        QVERIFY(click(w, 0));
        if (whileHigh) w->Timer1->fire();
        QVERIFY(click(w, 0));
        if (w->Timer1->Enabled()) w->Timer1->fire();
        QVERIFY(w->Timer2->Enabled());
        w->Timer2->fire();
        QVERIFY(!w->Timer1->Enabled());
        QVERIFY(!w->Timer2->Enabled());
        QCOMPARE(w->CounterState, count);
        if (page == Counters::SynchronousUpCounterPage) QCOMPARE(bits(w, kUpTags), QStringLiteral("0001"));
    }

    // A pulse cut short by deactivation is dropped: the next click is a whole new pulse that counts.
    void countersDeactivationDropsThePulse() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counters>("Counters", Counters::SynchronousUpCounterPage);
        QVERIFY(w);
        QVERIFY(click(w, 0));
        w->Timer1->fire();
        w->Form_Deactivate();
        QVERIFY(!w->Timer1->Enabled());
        QVERIFY(!w->Timer2->Enabled());
        QVERIFY(!w->ClockPending);
        QCOMPARE(w->CounterState, 0);
        w->results();
        QCOMPARE(countersAt(w, 30, 215), QStringLiteral("0"));
        pulse(w);
        QCOMPARE(w->CounterState, 1);
    }

    void upDownCounter() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counters>("Counters", Counters::UpDownCounterPage);
        QVERIFY(w);
        QCOMPARE(caption(w, 0), QStringLiteral("Count"));
        QCOMPARE(caption(w, 1), QStringLiteral("Up/Down"));
        QCOMPARE(caption(w, 2), QStringLiteral("Reset"));
        QVERIFY(texts(w).contains(QStringLiteral("Counting Up")));
        // The clock tag lands on picture x 225 on both the page's drawing and the rising edge.
        QCOMPARE(lastTextAt(w, 225, 188, 0, 1.28), QStringLiteral("0"));
        QVERIFY(click(w, 0));
        w->Timer1->fire();
        QCOMPARE(lastTextAt(w, 225, 188, 0, 1.28), QStringLiteral("1"));
        // Up/Down acts on its click; the pending pulse then counts down at the trailing edge.
        QVERIFY(click(w, 1));
        QVERIFY(texts(w).contains(QStringLiteral("Counting Down")));
        QCOMPARE(w->CounterState, 0);
        QCOMPARE(lastTextAt(w, 225, 188, 0, 1.28), QStringLiteral("1"));
        w->Timer2->fire();
        QCOMPARE(w->CounterState, 255);
        QString all;
        for (int k = 0; k < 8; ++k) all += countersAt(w, 340, 76 + 18 * k);
        QCOMPARE(all, QStringLiteral("11111111"));
        QCOMPARE(countersAt(w, 20, 254), QStringLiteral("Count  255"));
        // Reset acts on its click and shows until the next change, redraws included.
        QVERIFY(click(w, 2));
        QCOMPARE(w->CounterState, 0);
        QVERIFY(texts(w).contains(QStringLiteral("Counter Reset")));
        w->Form_Resize();
        QVERIFY(texts(w).contains(QStringLiteral("Counter Reset")));
        QCOMPARE(countersAt(w, 254, 224), QStringLiteral("1"));
        QVERIFY(click(w, 1));
        QVERIFY(!texts(w).contains(QStringLiteral("Counter Reset")));
        QCOMPARE(countersAt(w, 254, 224), QStringLiteral("0"));
        // A pulse waiting when Reset is clicked ends in the reset.
        QVERIFY(click(w, 1));
        QVERIFY(click(w, 0));
        QVERIFY(click(w, 2));
        w->Timer1->fire();
        w->Timer2->fire();
        QCOMPARE(w->CounterState, 0);
    }

    void divideBySeven() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counters>("Counters", Counters::DivideBySevenPage);
        QVERIFY(w);
        QCOMPARE(caption(w, 1), QStringLiteral("Master Reset"));
        QCOMPARE(w->CounterState, 0);
        QVERIFY(!w->ControlInput);
        // No pulse applied yet: no count box.
        QVERIFY(!texts(w).join('|').contains(QStringLiteral("Count  ")));
        // One count out for every seven pulses: 1 to 6, then 0 with the count out, then 1 without it; the NAND
        // gate's output, the D input, is 0 only at the count of 6.
        for (int n = 1; n <= 15; ++n) {
            pulse(w);
            QCOMPARE(w->CounterState, n % 7);
            QCOMPARE(countersAt(w, 20, 254), Counters::countText(n % 7).trimmed());
            QCOMPARE(countersAt(w, 525, 45), n % 7 == 6 ? QStringLiteral("0") : QStringLiteral("1"));
            QCOMPARE(countersAt(w, 548, 196), n % 7 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
            const QStringList drawn = drawnTexts(w);
            w->Form_Resize();
            QCOMPARE(drawnTexts(w), drawn);
        }
        // Master Reset acts at once, drops a waiting pulse, and its box stays until the next change.
        QVERIFY(click(w, 0));
        QVERIFY(click(w, 1));
        QCOMPARE(w->CounterState, 0);
        QVERIFY(!w->ClockPending);
        QVERIFY(texts(w).contains(QStringLiteral("Master Reset.")));
        QVERIFY(!texts(w).join('|').contains(QStringLiteral("Count  ")));
        w->results();
        QVERIFY(texts(w).contains(QStringLiteral("Master Reset.")));
        w->Timer1->fire();
        w->Timer2->fire();
        QCOMPARE(w->CounterState, 0);
        QVERIFY(!texts(w).contains(QStringLiteral("Master Reset.")));
    }

    void countOutLatchOutlivesTheSetUp() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counters>("Counters", Counters::DivideBySevenPage);
        QVERIFY(w);
        for (int n = 1; n <= 7; ++n) pulse(w);
        QVERIFY(w->CountOutLatch);
        QCOMPARE(openPage<Counters>("Counters", Counters::DivideBySevenPage), w);
        QVERIFY(w->CountOutLatch);
        QCOMPARE(countersAt(w, 548, 196), QStringLiteral("1"));
    }

    // The divide-by-7 counter's drawn J and K gates, stepped as JK flip-flops: 0 to 6, 110 to 000, and the unused
    // 111 back into the count.
    void divideBySevenGates_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("j0");
        QTest::addColumn<bool>("k1");
        QTest::addColumn<bool>("j2");
        QTest::addColumn<int>("next");
        QTest::newRow("000") << 0 << true << false << false << 1;
        QTest::newRow("001") << 1 << true << true << false << 2;
        QTest::newRow("010") << 2 << true << false << false << 3;
        QTest::newRow("011") << 3 << true << true << true << 4;
        QTest::newRow("100") << 4 << true << true << false << 5;
        QTest::newRow("101") << 5 << true << true << false << 6;
        QTest::newRow("110 resets: seven states") << 6 << false << true << false << 0;
        QTest::newRow("111 unused, self-starting") << 7 << false << true << true << 0;
    }
    void divideBySevenGates() {
        QFETCH(int, state);
        const Counters::SevenGates g = Counters::sevenGates(state);
        QFETCH(bool, j0);
        QFETCH(bool, k1);
        QFETCH(bool, j2);
        QFETCH(int, next);
        QCOMPARE(g.j0, j0);
        QCOMPARE(g.k1, k1);
        QCOMPARE(g.j2, j2);
        QCOMPARE(Counters::sevenNext(state), next);
    }

    // An output's terminal dot stands clear of every wire it is not joined to: a dot touching a wire reads as a
    // connection (the second stage's Q-bar had seemed joined to Q1's feed to K2, shorting Q1 to its inverse).
    void terminalsClearOfTheWires_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("divide by 7: Q-bar 1 beside the feed to K2") << int(Counters::DivideBySevenPage);
    }
    void terminalsClearOfTheWires() {
        QFETCH(int, page);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Counters>("Counters", page);
        QVERIFY(w);
        const QColor terminal(0xff, 0, 0), wire(0x80, 0, 0);
        std::vector<QLineF> wires;
        std::vector<const picture::DrawOp*> dots;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind == picture::DrawOp::Line && op.colour == wire) wires.emplace_back(op.p1, op.p2);
            if (op.kind == picture::DrawOp::Circle && op.colour == terminal) dots.push_back(&op);
        }
        QVERIFY(!dots.empty() && !wires.empty());
        for (const picture::DrawOp* d : dots)
            for (const QLineF& l : wires) {
                // The distance from the dot's centre to the wire segment.
                const QPointF v = l.p2() - l.p1(), u = d->p1 - l.p1();
                const double len2 = QPointF::dotProduct(v, v);
                const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(u, v) / len2, 0.0, 1.0) : 0.0;
                const double gap = QLineF(d->p1, l.p1() + t * v).length() - d->radius;
                QVERIFY2(gap > 4, qPrintable(QStringLiteral("dot at %1,%2").arg(d->p1.x()).arg(d->p1.y())));
            }
    }

    // No wire runs through a label: the reset leads rise between the words of each stage's "Master Reset.".
    void labelsClear_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("divide by 7: the reset lead ran through the r of Master")
            << "Counters" << int(Counters::DivideBySevenPage) << QStringList{} << QStringList{"Master", "Reset."};
        QTest::newRow("divide by 7 after Master Reset")
            << "Counters" << int(Counters::DivideBySevenPage) << QStringList{"click=Trigger(1)"}
            << QStringList{"Master", "Reset."};
    }
    void labelsClear() {
        pagecheck::verifyLabelsClear();
    }

    // ---- A pulse under way stops when the page changes ----

    void pulseStopsOnPageChange_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("Counters ripple to up") << "Counters" << 0 << 3;
        QTest::newRow("Counters up to down") << "Counters" << 3 << 4;
        QTest::newRow("FlipFlop JK to T") << "FlipFlop" << int(FlipFlop::JkPage) << int(FlipFlop::TTypePage);
        QTest::newRow("FlipFlop T to JK") << "FlipFlop" << int(FlipFlop::TTypePage) << int(FlipFlop::JkPage);
    }
    void pulseStopsOnPageChange() {
        QFETCH(QString, window);
        QFETCH(int, from);
        QFETCH(int, to);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<shell::TopicWindow>(window, from);
        QVERIFY(w);
        const int clock = window == "FlipFlop" && from == FlipFlop::JkPage ? 2 : 0;
        QVERIFY(click(w, clock));
        forms::Timer* t1 = nullptr;
        forms::Timer* t2 = nullptr;
        if (auto* c = dynamic_cast<Counters*>(w)) t1 = c->Timer1, t2 = c->Timer2;
        if (auto* f = dynamic_cast<FlipFlop*>(w)) t1 = f->Timer1, t2 = f->Timer2;
        QVERIFY(t1 && t2);
        t1->fire();
        QVERIFY(t2->Enabled());
        QCOMPARE(openPage<shell::TopicWindow>(window, to), w);
        QVERIFY(!t1->Enabled());
        QVERIFY(!t2->Enabled());
    }

    // ---- FlipFlop: a redraw shows the state the pulse left ----

    void jkRedrawKeepsTheState() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<FlipFlop>("FlipFlop", FlipFlop::JkPage);
        QVERIFY(w);
        QVERIFY(click(w, 2));
        w->Timer1->fire();
        const QStringList rising = drawnTexts(w);
        w->Form_Resize();
        QCOMPARE(flipFlopAt(w, 10, 180), QStringLiteral("1"));
        QCOMPARE(flipFlopAt(w, 320, 75), QStringLiteral("1"));
        QCOMPARE(flipFlopAt(w, 545, 75), QString());
        QCOMPARE(drawnTexts(w).size(), rising.size());
        w->Timer2->fire();
        const QStringList trailing = drawnTexts(w);
        QCOMPARE(flipFlopAt(w, 545, 75), QStringLiteral("1"));
        w->results();
        w->Form_Resize();
        QCOMPARE(drawnTexts(w), trailing);
        // Changing J or K redraws with the flip-flop's state still shown.
        QVERIFY(click(w, 0));
        QCOMPARE(flipFlopAt(w, 545, 75), QStringLiteral("1"));
        QCOMPARE(flipFlopAt(w, 545, 135), QStringLiteral("0"));
        // Choosing the page again shows the kept state.
        QCOMPARE(openPage<FlipFlop>("FlipFlop", FlipFlop::JkPage), w);
        QCOMPARE(flipFlopAt(w, 545, 75), QStringLiteral("1"));
    }

    void masterSlaveRedrawKeepsTheLatches() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<FlipFlop>("FlipFlop", FlipFlop::MasterSlavePage);
        QVERIFY(w);
        QVERIFY(click(w, 2));
        w->Timer1->fire();
        w->results();
        QCOMPARE(flipFlopAt(w, 250, 75), QStringLiteral("1"));
        QCOMPARE(flipFlopAt(w, 60, 113), QStringLiteral("1"));
        QCOMPARE(flipFlopAt(w, 490, 92), QString());
        w->Timer2->fire();
        const QStringList trailing = drawnTexts(w);
        w->Form_Resize();
        QCOMPARE(drawnTexts(w), trailing);
        QCOMPARE(flipFlopAt(w, 490, 92), QStringLiteral("1"));
        // The inputs change with the clock low: master and slave hold what they were clocked with.
        QVERIFY(click(w, 0));
        QCOMPARE(flipFlopAt(w, 60, 82), QStringLiteral("0"));
        QCOMPARE(flipFlopAt(w, 490, 92), QStringLiteral("1"));
        QCOMPARE(flipFlopAt(w, 490, 135), QStringLiteral("0"));
    }

    void tTypeStartsLowAndRedrawsItsPulse() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<FlipFlop>("FlipFlop", FlipFlop::TTypePage);
        QVERIFY(w);
        QVERIFY(!w->InputA);
        const QStringList opened = drawnTexts(w);
        w->results();
        w->Form_Resize();
        QCOMPARE(drawnTexts(w), opened);
        QVERIFY(!w->InputC);
        QVERIFY(click(w, 0));
        w->Timer1->fire();
        // The rising edge: the state does not move yet, a redraw keeps the half-pulse sketch.
        QVERIFY(!w->InputC);
        const QStringList rising = drawnTexts(w);
        w->Form_Resize();
        QCOMPARE(drawnTexts(w), rising);
        QVERIFY(rising.join('|').contains(QStringLiteral("Toggle Clock Pulse.")));
        w->Timer2->fire();
        // The trailing edge takes the next state: Q changes once.
        QVERIFY(w->InputC);
        QCOMPARE(flipFlopAt(w, 445, 60), QStringLiteral("0"));
        const QStringList trailing = drawnTexts(w);
        w->Form_Resize();
        QCOMPARE(drawnTexts(w), trailing);
        QVERIFY(w->InputC);
        // A set-up restores the state and T.
        QCOMPARE(openPage<FlipFlop>("FlipFlop", FlipFlop::TTypePage), w);
        QVERIFY(!w->InputC);
        QVERIFY(!w->InputA);
        QVERIFY(!texts(w).contains(QStringLiteral("Toggle Clock Pulse.")));
    }
};

VOLTARUNE_TEST_CLASS(TestCounting)
#include "test_counting.moc"
