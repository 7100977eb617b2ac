// The digital logic windows: the frame table every window reads, and the gate windows' levels, triggers and tables.
#include "support/TestMain.h"
#include <QtTest>

#include "DigitalTestSupport.h"
#include "drawing/Context.h"
#include "support/Fixture.h"
#include "topics/digital/DigitalFrame.h"
#include "topics/digital/FlipFlop.h"
#include "topics/digital/LogicGates1.h"
#include "topics/digital/LogicGates2.h"

using namespace digitaltest;
using topics::digital::digitalFrame;
using topics::digital::digitalWindow;
using topics::digital::digitalWindows;
using topics::digital::FlipFlop;
using topics::digital::LogicGates1;
using topics::digital::LogicGates2;
using topics::digital::TriggerLayout;

namespace {

// The four input combinations in the order (a, b) = 00, 01, 10, 11, as a text of four output digits.
template <class W>
QString outputsAt(W* w, int x, int y, int xOffset, double yScale) {
    QString out;
    for (int combination = 0; combination < 4; ++combination) {
        w->InputA = (combination & 2) != 0;
        w->InputB = (combination & 1) != 0;
        w->results();
        out += lastTextAt(w, x, y, xOffset, yScale);
    }
    return out;
}

}  // namespace

class TestDigital : public QObject {
    Q_OBJECT
private slots:
    // ---- The frame ----

    void frameTableServesEveryWindow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("pair");
        QTest::addColumn<QList<int>>("xOffsets");  // page 0, and the page table's per-page values
        QTest::addColumn<int>("xAfter");
        QTest::addColumn<double>("yScale");
        QTest::addColumn<double>("yAfter");
        QTest::addColumn<QList<int>>("timers");
        QTest::newRow("LogicGates1") << "LogicGates1" << "LOGIC GATES 1" << 79 << "Logic Gates 1" << true
                                     << QList<int>{50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 0} << 0 << 1.28 << 1.28
                                     << QList<int>{0, 0};
        QTest::newRow("LogicGates2") << "LogicGates2" << "LOGIC GATES 2" << 80 << "Logic Gates 2" << true
                                     << QList<int>{75, 75, 75, 75, 75, 75, 75, 75} << 75 << 1.3 << 1.28
                                     << QList<int>{0, 0};
        QTest::newRow("FlipFlop") << "FlipFlop" << "FLIP FLOPS" << 81 << "Flip Flops" << false
                                  << QList<int>{50, 50, 50, 50, 50, 50, 50} << 50 << 1.28 << 1.28
                                  << QList<int>{200, 500};
        QTest::newRow("CombinationalLogic") << "CombinationalLogic" << "COMBINATIONAL LOGIC" << 82
                                            << "Combinational Logic" << false
                                            << QList<int>{60, 60, 0, 60, 0, 0, 60, 60} << 0 << 1.28 << 1.28
                                            << QList<int>{0, 0};
        QTest::newRow("Counting") << "Counting" << "COUNTING" << 83 << "Counters" << false
                                  << QList<int>{0, 0, 0, 0, 0, 0} << 0 << 1.25 << 1.25 << QList<int>{0, 0};
        QTest::newRow("Counters") << "Counters" << "COUNTERS" << 84 << "Counting" << false
                                  << QList<int>{50, 100, 50, 50, 50} << 50 << 1.28 << 1.28 << QList<int>{200, 500};
        QTest::newRow("ShiftRegister") << "ShiftRegister" << "SHIFT REGISTERS" << 85 << "Shift Registers" << false
                                       << QList<int>{60, 60, 60} << 0 << 1.28 << 1.28 << QList<int>{200, 500};
        QTest::newRow("LogicInterfacing") << "LogicInterfacing" << "LOGIC INTERFACING" << 86 << "Logic Interfacing"
                                          << false << QList<int>{0, 0, 0, 0} << 0 << 1.28 << 1.28
                                          << QList<int>{0, 0};
        QTest::newRow("Timer555") << "Timer555" << "TIMERS" << 87 << "555 Timer" << false
                                  << QList<int>{50, 50, 50} << 0 << 1.28 << 1.28 << QList<int>{300, 1000};
        QTest::newRow("BooleanAlgebra") << "BooleanAlgebra" << "BOOLEAN ALGEBRA" << 88 << "Boolean and DeMorgan's"
                                        << false << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << 0 << 1.28 << 1.28
                                        << QList<int>{0, 0};
        QTest::newRow("LogicFamilies") << "LogicFamilies" << "LOGIC FAMILIES" << 115 << "Logic Families" << true
                                       << QList<int>{0, 0, 0, 0, 0, 0, 0} << 0 << 1.28 << 1.28 << QList<int>{0, 0};
    }
    void frameTableServesEveryWindow() {
        QFETCH(QString, name);
        QFETCH(QString, heading);
        QFETCH(int, topic);
        QFETCH(QString, group);
        QFETCH(bool, pair);
        QFETCH(QList<int>, xOffsets);
        QFETCH(int, xAfter);
        QFETCH(double, yScale);
        QFETCH(double, yAfter);
        QFETCH(QList<int>, timers);
        const auto& w = digitalWindow(name.toStdString());
        QCOMPARE(QString::fromUtf8(w.name), name);
        QCOMPARE(QString::fromUtf8(w.heading), heading);
        QCOMPARE(w.topicNumber, topic);
        QCOMPARE(QString::fromUtf8(w.contentsGroup), group);
        QCOMPARE(w.pages, int(xOffsets.size()));
        QCOMPARE(w.layout == TriggerLayout::Pair, pair);
        for (int p = 0; p < xOffsets.size(); ++p) QCOMPARE(topics::digital::pageXOffset(w, p), xOffsets[p]);
        QCOMPARE(w.xOffsetAfter, xAfter);
        QCOMPARE(double(w.yScale), double(double(yScale)));
        QCOMPARE(double(w.yScaleAfter), double(double(yAfter)));
        QCOMPARE(w.timer1Ms, timers[0]);
        QCOMPARE(w.timer2Ms, timers[1]);
        // The contents opens the window under the same topic number with the same page count.
        const int g = groupOf(name);
        QVERIFY(g > 0);
        QCOMPARE(contents::groupTopicNumber(g), topic);
        QCOMPARE(contents::groupPageCount(g), w.pages);
        // The kit frame carries the table.
        const auto frame = digitalFrame(name.toStdString());
        QCOMPARE(frame.topicNumber, topic);
        QCOMPARE(QString::fromUtf8(frame.heading), heading);
        QCOMPARE(frame.triggers, 3);
        QCOMPARE(frame.xOffsetAfter, xAfter);
        QVERIFY(!frame.clearsCalcbox);
    }

    void frameTableKeepsThePictureOrigins() {
        QCOMPARE(digitalWindow("LogicInterfacing").origin, QPointF(-70, 0));
        QCOMPARE(digitalWindow("FlipFlop").origin, QPointF(0, 5));
        int atOrigin = 0;
        for (const auto& w : digitalWindows()) atOrigin += w.origin.isNull() ? 1 : 0;
        QCOMPARE(atOrigin, 9);
        QCOMPARE(int(digitalWindows().size()), 11);
    }

    void gateFunctions_data() {
        QTest::addColumn<int>("gate");
        QTest::addColumn<QString>("outputs");  // for (a, b) = 00, 01, 10, 11
        QTest::newRow("AND") << int(topics::digital::Gate::And) << "0001";
        QTest::newRow("OR") << int(topics::digital::Gate::Or) << "0111";
        QTest::newRow("NAND") << int(topics::digital::Gate::Nand) << "1110";
        QTest::newRow("NOR") << int(topics::digital::Gate::Nor) << "1000";
        QTest::newRow("XOR") << int(topics::digital::Gate::Xor) << "0110";
    }
    void gateFunctions() {
        QFETCH(int, gate);
        QFETCH(QString, outputs);
        QString got;
        for (int c = 0; c < 4; ++c)
            got += topics::digital::gateOutput(topics::digital::Gate(gate), (c & 2) != 0, (c & 1) != 0) ? u'1' : u'0';
        QCOMPARE(got, outputs);
    }

    // ---- Logic gates 1 ----

    void logicGates1PagesOpenFromTheContents() {
        testsupport::ShellFixture fx(true);
        static const char* const titles[] = {
            "Simple OR Logic Function.", "Simple AND Logic Function.", "AND Gate Function.", "OR Gate Function.",
            "NAND Gate Function.", "NOR Gate Function.", "NOT Gate Function.", "Exclusive OR Gate Function.",
            "Equivalent Exclusive OR Circuit.", "OR Function from NAND Gates.", "Mixed Logic Analysis 1.",
            "Logic Analysis 2."};
        for (int page = 0; page < 12; ++page) {
            auto* w = openPage<LogicGates1>("LogicGates1", page);
            QVERIFY2(w, qPrintable(QString::number(page)));
            QCOMPARE(w->Caption(), QStringLiteral("LOGIC GATES 1:   ") + QString::fromUtf8(titles[page]));
            QVERIFY(w->InputA);
            QVERIFY(!w->InputB);
            QVERIFY(shown(w, 0));
            QCOMPARE(shown(w, 1), page != LogicGates1::NotPage);
            QVERIFY(!shown(w, 2));
            QVERIFY(texts(w).size() >= 5);
            QCOMPARE(drawing::XOffset, 0);
            QCOMPARE(drawing::YScale, 1.28);
            // Notes, print and copy; no calculations or graph.
            QCOMPARE(shell::ToolbarMask(79), 7);
            w->TheoryButton();
            QVERIFY(!shell::TheoryText1.isEmpty());
        }
    }

    void logicGates1Outputs_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("outputs");  // (a, b) = 00, 01, 10, 11
        QTest::newRow("AND Q") << 2 << 390 << 150 << "0001";
        QTest::newRow("OR Q") << 3 << 390 << 150 << "0111";
        QTest::newRow("NAND Q") << 4 << 390 << 150 << "1110";
        QTest::newRow("NOR Q") << 5 << 390 << 150 << "1000";
        QTest::newRow("XOR Q") << 7 << 390 << 140 << "0110";
        QTest::newRow("NOT Q") << 6 << 390 << 150 << "1100";
        QTest::newRow("NOT twice") << 6 << 525 << 230 << "0011";
        QTest::newRow("equivalent XOR C") << 8 << 333 << 90 << "0111";
        QTest::newRow("equivalent XOR D") << 8 << 331 << 123 << "1110";
        QTest::newRow("equivalent XOR Q") << 8 << 505 << 95 << "0110";
        QTest::newRow("OR from NAND C") << 9 << 351 << 85 << "1100";
        QTest::newRow("OR from NAND D") << 9 << 351 << 135 << "1010";
        QTest::newRow("OR from NAND Q") << 9 << 515 << 100 << "0111";
        QTest::newRow("mixed C") << 10 << 358 << 88 << "0001";
        QTest::newRow("mixed D") << 10 << 358 << 133 << "1010";
        QTest::newRow("mixed Q") << 10 << 510 << 93 << "1011";
        QTest::newRow("analysis 2 E") << 11 << 380 << 100 << "0111";
        QTest::newRow("analysis 2 F") << 11 << 380 << 145 << "1110";
        QTest::newRow("analysis 2 G") << 11 << 510 << 110 << "1001";
        QTest::newRow("analysis 2 Q") << 11 << 670 << 110 << "0110";
    }
    void logicGates1Outputs() {
        QFETCH(int, page);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, outputs);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<LogicGates1>("LogicGates1", page);
        QVERIFY(w);
        const int xOffset = page == LogicGates1::LogicAnalysisPage ? 0 : 50;
        QCOMPARE(outputsAt(w, x, y, xOffset, 1.28), outputs);
    }

    void logicGates1TruthTablesNeverChange() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<LogicGates1>("LogicGates1", LogicGates1::NandPage);
        QVERIFY(w);
        // Every text inside the table's box, with its position.
        const auto table = [&] {
            QStringList out;
            for (const picture::DrawOp* op : w->Picture1->texts())
                if (op->p1.x() >= 425 + 50 && op->p1.x() <= 525 + 50 && op->p1.y() >= 67 * 1.28 &&
                    op->p1.y() <= 155 * 1.28)
                    out << QStringLiteral("%1@%2,%3").arg(op->text).arg(op->p1.x()).arg(op->p1.y());
            return out;
        };
        const QStringList before = table();
        QCOMPARE(before.size(), 1 + 3 + 12);
        QVERIFY(click(w, 1));
        QVERIFY(click(w, 0));
        QCOMPARE(table(), before);
    }

    void logicGates1TriggerCaptions_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("trigger");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("OR lamp S1") << 0 << 0 << "Open S1" << "Close S1";
        QTest::newRow("OR lamp S2") << 0 << 1 << "Close S2" << "Open S2";
        QTest::newRow("AND gate S1") << 2 << 0 << "Open S1" << "Close S1";
        QTest::newRow("XOR gate S2") << 7 << 1 << "Close S2" << "Open S2";
        QTest::newRow("NOT S1") << 6 << 0 << "S1 = Low" << "S1 = High";
        QTest::newRow("analysis A") << 8 << 0 << "Logic A" << "Logic A";
        QTest::newRow("analysis B") << 11 << 1 << "Logic B" << "Logic B";
    }
    void logicGates1TriggerCaptions() {
        QFETCH(int, page);
        QFETCH(int, trigger);
        QFETCH(QString, before);
        QFETCH(QString, after);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<LogicGates1>("LogicGates1", page);
        QVERIFY(w);
        QCOMPARE(caption(w, trigger), before);
        const bool a = w->InputA, b = w->InputB;
        QVERIFY(click(w, trigger));
        QCOMPARE(caption(w, trigger), after);
        QCOMPARE(w->InputA, trigger == 0 ? !a : a);
        QCOMPARE(w->InputB, trigger == 1 ? !b : b);
        // A redraw keeps the inputs; choosing the page again resets them.
        w->results();
        QCOMPARE(caption(w, trigger), after);
        w = openPage<LogicGates1>("LogicGates1", page);
        QCOMPARE(caption(w, trigger), before);
    }

    void logicGates1LampsFollowTheSwitches_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("lit");  // (a, b) = 00, 01, 10, 11
        QTest::newRow("OR") << 0 << 145 << 160 << "0111";
        QTest::newRow("AND") << 1 << 180 << 200 << "0001";
    }
    void logicGates1LampsFollowTheSwitches() {
        QFETCH(int, page);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, lit);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<LogicGates1>("LogicGates1", page);
        QVERIFY(w);
        const QColor yellow = drawing::colourOf(14);
        for (int c = 0; c < 4; ++c) {
            w->InputA = (c & 2) != 0;
            w->InputB = (c & 1) != 0;
            w->results();
            bool lamp = false, found = false;
            for (const picture::DrawOp& op : w->Picture1->drawLog())
                if (op.kind == picture::DrawOp::Circle && std::abs(op.p1.x() - (x + 50)) < 0.6 &&
                    std::abs(op.p1.y() - y * 1.28) < 0.6 && std::abs(op.radius - 14) < 0.6) {
                    found = true;
                    lamp = op.fillColour == yellow;
                }
            QVERIFY(found);
            QCOMPARE(lamp, lit[c] == u'1');
        }
    }

    void logicGates1NotPageHidesTheSecondTrigger() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<LogicGates1>("LogicGates1", LogicGates1::NotPage);
        QVERIFY(w);
        QVERIFY(!shown(w, 1));
        QVERIFY(!click(w, 1));
        QCOMPARE(lastTextAt(w, 200, 142, 50, 1.28), QStringLiteral("1"));
        QCOMPARE(lastTextAt(w, 390, 150, 50, 1.28), QStringLiteral("0"));
        QCOMPARE(lastTextAt(w, 445, 230, 50, 1.28), QStringLiteral("0"));
        QCOMPARE(lastTextAt(w, 525, 230, 50, 1.28), QStringLiteral("1"));
        // Back on a two-input page the second trigger shows again.
        w = openPage<LogicGates1>("LogicGates1", LogicGates1::XorPage);
        QVERIFY(shown(w, 1));
    }

    void logicGates1TriggerTwoOnlyRedraws() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<LogicGates1>("LogicGates1", LogicGates1::AndPage);
        QVERIFY(w);
        w->trigger(2)->click();
        QVERIFY(w->InputA);
        QVERIFY(!w->InputB);
        QCOMPARE(lastTextAt(w, 390, 150, 50, 1.28), QStringLiteral("0"));
    }

    // ---- Logic gates 2 ----

    void logicGates2PagesOpenFromTheContents() {
        testsupport::ShellFixture fx(true);
        static const char* const titles[] = {"AND Gate.", "OR Gate.", "NOT Gate.", "NAND Gate.", "NOR Gate.",
                                             "EXCLUSIVE OR Gate.", "Equivalent OR Gate.", "Equivalent NAND Gate."};
        for (int page = 0; page < 8; ++page) {
            auto* w = openPage<LogicGates2>("LogicGates2", page);
            QVERIFY2(w, qPrintable(QString::number(page)));
            QCOMPARE(w->Caption(), QStringLiteral("LOGIC GATES 2:   ") + QString::fromUtf8(titles[page]));
            QVERIFY(w->InputA);
            QVERIFY(!w->InputB);
            QCOMPARE(caption(w, 0), QStringLiteral("Logic A"));
            QVERIFY(shown(w, 0));
            QCOMPARE(shown(w, 1), page != LogicGates2::NotGatePage);
            QVERIFY(!shown(w, 2));
            // Drawn at 75 and 1.3; left at 75 and 1.28.
            QCOMPARE(drawing::XOffset, 75);
            QCOMPARE(drawing::YScale, 1.28);
            QCOMPARE(shell::ToolbarMask(80), 7);
            w->TheoryButton();
            QVERIFY(!shell::TheoryText1.isEmpty());
            QVERIFY(shell::TheoryText4.isEmpty());
        }
    }

    void logicGates2Levels_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("levels");  // (a, b) = 00, 01, 10, 11
        QTest::newRow("AND X") << 0 << 280 << 125 << "0001";
        QTest::newRow("AND point X") << 0 << 320 << 180 << "0001";
        QTest::newRow("OR digit") << 1 << 300 << 115 << "0111";
        QTest::newRow("OR point X") << 1 << 330 << 190 << "0111";
        QTest::newRow("NAND X") << 3 << 280 << 125 << "1110";
        QTest::newRow("NAND AND node") << 3 << 190 << 175 << "0001";
        QTest::newRow("NAND inverter") << 3 << 250 << 175 << "1110";
        QTest::newRow("NOR X") << 4 << 300 << 125 << "1000";
        QTest::newRow("NOR OR node") << 4 << 190 << 175 << "0111";
        QTest::newRow("NOR inverter") << 4 << 260 << 175 << "1000";
        QTest::newRow("XOR X") << 5 << 300 << 85 << "0110";
        QTest::newRow("XOR N1") << 5 << 146 << 175 << "1110";
        QTest::newRow("XOR N2") << 5 << 240 << 155 << "1101";
        QTest::newRow("XOR N3") << 5 << 240 << 215 << "1011";
        QTest::newRow("XOR equivalent X") << 5 << 330 << 175 << "0110";
        QTest::newRow("equivalent OR X") << 6 << 280 << 85 << "0111";
        QTest::newRow("equivalent OR AND node") << 6 << 260 << 165 << "1000";
        QTest::newRow("equivalent OR output") << 6 << 350 << 165 << "0111";
        QTest::newRow("equivalent NAND X") << 7 << 280 << 85 << "1110";
        QTest::newRow("equivalent NAND NOT A") << 7 << 150 << 150 << "1100";
        QTest::newRow("equivalent NAND OR output") << 7 << 280 << 165 << "1110";
        QTest::newRow("NOT input") << 2 << 120 << 135 << "0011";
        QTest::newRow("NOT output") << 2 << 240 << 135 << "1100";
        QTest::newRow("input A box") << 0 << 110 << 90 << "0011";
        QTest::newRow("input B box") << 5 << 110 << 98 << "0101";
    }
    void logicGates2Levels() {
        QFETCH(int, page);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, levels);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<LogicGates2>("LogicGates2", page);
        QVERIFY(w);
        QCOMPARE(outputsAt(w, x, y, 75, 1.3), levels);
    }

    void logicGates2MarksThePresentRow_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("bandColour");
        QTest::addColumn<int>("row4");
        QTest::newRow("AND") << 0 << 14 << 139;
        QTest::newRow("OR") << 1 << 14 << 139;
        QTest::newRow("NAND") << 3 << 10 << 140;
        QTest::newRow("NOR") << 4 << 13 << 140;
        QTest::newRow("XOR") << 5 << 2 << 140;
        QTest::newRow("equivalent OR") << 6 << 12 << 140;
        QTest::newRow("equivalent NAND") << 7 << 6 << 140;
    }
    void logicGates2MarksThePresentRow() {
        QFETCH(int, page);
        QFETCH(int, bandColour);
        QFETCH(int, row4);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<LogicGates2>("LogicGates2", page);
        QVERIFY(w);
        // Opened with A 1 and B 0: row 2.
        QCOMPARE(w->currentRow(), 2);
        const int bands[4] = {97, 111, 125, row4};
        for (int c = 0; c < 4; ++c) {
            w->InputA = (c & 1) != 0;
            w->InputB = (c & 2) != 0;
            w->results();
            const int row = 1 + c;
            QCOMPARE(w->currentRow(), row);
            for (int r = 0; r < 4; ++r) {
                QColor colour;
                const int n = filledBoxesAt(w, 435, bands[r], 75, 1.3, &colour);
                QCOMPARE(n, r == row - 1 ? 1 : 0);
                if (n) QCOMPARE(colour, drawing::colourOf(bandColour));
            }
        }
    }

    void logicGates2TriggersToggleWithFixedCaptions() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<LogicGates2>("LogicGates2", LogicGates2::AndGatePage);
        QVERIFY(w);
        QCOMPARE(caption(w, 1), QStringLiteral("Logic B"));
        QVERIFY(click(w, 1));
        QVERIFY(w->InputB);
        QCOMPARE(w->currentRow(), 4);
        QCOMPARE(caption(w, 0), QStringLiteral("Logic A"));
        QCOMPARE(caption(w, 1), QStringLiteral("Logic B"));
        QCOMPARE(lastTextAt(w, 280, 125, 75, 1.3), QStringLiteral("1"));
        QVERIFY(click(w, 0));
        QVERIFY(!w->InputA);
        QCOMPARE(lastTextAt(w, 280, 125, 75, 1.3), QStringLiteral("0"));
        // A redraw keeps the levels.
        w->results();
        QVERIFY(!w->InputA);
        QVERIFY(w->InputB);
    }

    void logicGates2NotPage() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<LogicGates2>("LogicGates2", LogicGates2::NotGatePage);
        QVERIFY(w);
        QVERIFY(!shown(w, 1));
        QVERIFY(!click(w, 1));
        // A at 1: row 2 marked with a band 15 high.
        QCOMPARE(filledBoxesAt(w, 435, 111, 75, 1.3), 1);
        QCOMPARE(filledBoxesAt(w, 435, 97, 75, 1.3), 0);
        QVERIFY(click(w, 0));
        QCOMPARE(filledBoxesAt(w, 435, 97, 75, 1.3), 1);
        QCOMPARE(filledBoxesAt(w, 435, 111, 75, 1.3), 0);
        QCOMPARE(lastTextAt(w, 120, 135, 75, 1.3), QStringLiteral("0"));
        QCOMPARE(lastTextAt(w, 240, 135, 75, 1.3), QStringLiteral("1"));
    }

    // ---- Flip-flops ----

    void flipFlopLatchPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("s");
        QTest::addColumn<bool>("r");
        QTest::addColumn<QString>("q");     // the Q output: a level, or the text shown there
        QTest::addColumn<QString>("notQ");
        QTest::newRow("NAND hold") << 0 << false << false << "No change" << "Opposite to Q output";
        QTest::newRow("NAND set") << 0 << true << false << "1" << "0";
        QTest::newRow("NAND reset") << 0 << false << true << "0" << "1";
        QTest::newRow("NAND both") << 0 << true << true << "Forced logic 1" << "Forced logic 1";
        QTest::newRow("NOR hold") << 1 << false << false << "No change" << "Opposite to Q";
        QTest::newRow("NOR set") << 1 << true << false << "1" << "0";
        QTest::newRow("NOR reset") << 1 << false << true << "0" << "1";
        QTest::newRow("NOR both") << 1 << true << true << "Forced logic 0" << "Forced logic 0";
    }
    void flipFlopLatchPages() {
        QFETCH(int, page);
        QFETCH(bool, s);
        QFETCH(bool, r);
        QFETCH(QString, q);
        QFETCH(QString, notQ);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<FlipFlop>("FlipFlop", page);
        QVERIFY(w);
        QCOMPARE(caption(w, 0), QStringLiteral("Set"));
        QCOMPARE(caption(w, 1), QStringLiteral("Reset"));
        QVERIFY(!shown(w, 2));
        // Set-up: the NAND page has S 0 and R 1, the NOR page S 1 and R 0.
        const bool nand = page == FlipFlop::NandRsPage;
        QCOMPARE(nand ? w->InputB : w->InputA, !nand);
        // The triggers reach the inputs: Set is S, Reset is R.
        const bool s0 = nand ? w->InputB : w->InputA, r0 = nand ? w->InputA : w->InputB;
        if (s != s0) QVERIFY(click(w, 0));
        if (r != r0) QVERIFY(click(w, 1));
        const QPoint qAt = s == r ? (nand ? QPoint(265, 55) : QPoint(255, 60)) : (nand ? QPoint(310, 55) : QPoint(290, 60));
        const QPoint notQAt = s == r ? (nand ? QPoint(265, 182) : QPoint(255, 182)) : (nand ? QPoint(310, 182) : QPoint(290, 182));
        QCOMPARE(lastTextAt(w, qAt.x(), qAt.y(), 50, 1.28), q);
        QCOMPARE(lastTextAt(w, notQAt.x(), notQAt.y(), 50, 1.28), notQ);
    }

    void flipFlopClockedPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("a");
        QTest::addColumn<bool>("b");
        QTest::addColumn<bool>("c");
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("notQ");
        // A gated latch holds whenever its steering gates pass neither S nor R: the clock at 0, or S = R = 0.
        const QString hold = QStringLiteral("No change"), opposite = QStringLiteral("Opposite to Q");
        QTest::newRow("RS clock low") << 2 << true << false << false << hold << opposite;
        QTest::newRow("RS clock low, R") << 2 << false << true << false << hold << opposite;
        QTest::newRow("RS clock low, both") << 2 << true << true << false << hold << opposite;
        QTest::newRow("RS clock high, hold") << 2 << false << false << true << hold << opposite;
        QTest::newRow("RS set") << 2 << true << false << true << "1" << "0";
        QTest::newRow("RS reset") << 2 << false << true << true << "0" << "1";
        QTest::newRow("RS both") << 2 << true << true << true << "0" << "0";
        QTest::newRow("D clock low") << 3 << true << false << false << hold << opposite;
        QTest::newRow("D 0, clock low") << 3 << false << false << false << hold << opposite;
        QTest::newRow("D 1") << 3 << true << true << false << "1" << "0";
        QTest::newRow("D 0") << 3 << false << true << false << "0" << "1";
    }
    void flipFlopClockedPages() {
        QFETCH(int, page);
        QFETCH(bool, a);
        QFETCH(bool, b);
        QFETCH(bool, c);
        QFETCH(QString, q);
        QFETCH(QString, notQ);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<FlipFlop>("FlipFlop", page);
        QVERIFY(w);
        QCOMPARE(shown(w, 2), page == FlipFlop::ClockedRsPage);
        if (a != w->InputA) QVERIFY(click(w, 0));
        if (b != w->InputB) QVERIFY(click(w, 1));
        if (c != w->InputC) QVERIFY(click(w, 2));
        // Levels stand at the outputs; the hold texts to their left, clear of the Q labels.
        const bool level = q.size() == 1;
        const int x = level ? 445 : 410;
        QCOMPARE(lastTextAt(w, x, level ? 60 : 55, 50, 1.28), q);
        QCOMPARE(lastTextAt(w, x, 182, 50, 1.28), notQ);
        QVERIFY(!texts(w).contains(QStringLiteral("?")));
        // The picture keeps its origin 5 units down.
        QCOMPARE(w->Picture1->ScaleTop(), 5.0);
    }

    // The clocked RS page after S = R = 1 is clocked: the clock falling with both still 1 takes both gated inputs to
    // 0 at once, and the latch settles where it cannot be told (not "No change", nor Q-bar opposite to Q, since both
    // outputs were 0). S or R clocked alone sets the latch again.
    void clockedRsAfterBothInputs_data() {
        QTest::addColumn<QList<int>>("clicks");  // from the set-up: S 1, R 0, clock 0
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("notQ");
        const QString unknown = QStringLiteral("Indeterminate");
        QTest::newRow("clock falls with S = R = 1: indeterminate, not no change") << QList<int>{2, 1, 2} << unknown
                                                                                 << unknown;
        QTest::newRow("S then taken away, clock still low: still indeterminate") << QList<int>{2, 1, 2, 0} << unknown
                                                                                << unknown;
        QTest::newRow("R removed before the clock falls: S alone set it, no change")
            << QList<int>{2, 1, 1, 2} << "No change" << "Opposite to Q";
        QTest::newRow("clocked again with R alone: reset") << QList<int>{2, 1, 2, 0, 2} << "0" << "1";
        QTest::newRow("both 1 on a low clock never clocked: no change") << QList<int>{1} << "No change"
                                                                       << "Opposite to Q";
    }
    void clockedRsAfterBothInputs() {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, q);
        QFETCH(QString, notQ);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<FlipFlop>("FlipFlop", FlipFlop::ClockedRsPage);
        QVERIFY(w);
        for (int c : clicks) QVERIFY(click(w, c));
        const bool level = q.size() == 1;
        const int x = level ? 445 : 410;
        QCOMPARE(lastTextAt(w, x, level ? 60 : 55, 50, 1.28), q);
        QCOMPARE(lastTextAt(w, x, 182, 50, 1.28), notQ);
        // A redraw the user did not ask for changes nothing.
        w->results();
        QCOMPARE(lastTextAt(w, x, level ? 60 : 55, 50, 1.28), q);
    }

    // The flip-flop symbols put Set level with Q and Reset level with Q-bar.
    void flipFlopSymbolsSetBesideQ_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QPoint>("upperLeft");  // the input pin level with Q
        QTest::addColumn<QPoint>("lowerLeft");  // the input pin level with Q-bar
        QTest::newRow("NAND RS") << int(FlipFlop::NandRsPage) << QPoint(455, 143) << QPoint(455, 188);
        QTest::newRow("clocked RS") << int(FlipFlop::ClockedRsPage) << QPoint(445, 228) << QPoint(445, 255);
    }
    void flipFlopSymbolsSetBesideQ() {
        QFETCH(int, page);
        QFETCH(QPoint, upperLeft);
        QFETCH(QPoint, lowerLeft);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<FlipFlop>("FlipFlop", page);
        QVERIFY(w);
        QCOMPARE(lastTextAt(w, upperLeft.x(), upperLeft.y(), 50, 1.28), QStringLiteral("S"));
        QCOMPARE(lastTextAt(w, lowerLeft.x(), lowerLeft.y(), 50, 1.28), QStringLiteral("R"));
    }

    // The gated latches of the clocked RS and D pages follow their inputs while the clock is 1: their symbols have
    // no edge triangle on the clock pin, and their theory says the clock is level sensitive. The T type flip-flop
    // changes once per pulse, on the trailing edge of T: its triangle has an inversion bubble in front of it.
    void flipFlopClockSymbols_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QPoint>("symbol");
        QTest::addColumn<int>("triangleLines");
        QTest::addColumn<bool>("bubble");
        QTest::newRow("clocked RS") << int(FlipFlop::ClockedRsPage) << QPoint(440, 220) << 0 << false;
        QTest::newRow("D type") << int(FlipFlop::DTypePage) << QPoint(340, 220) << 0 << false;
        QTest::newRow("T type") << int(FlipFlop::TTypePage) << QPoint(340, 220) << 2 << true;
    }
    void flipFlopClockSymbols() {
        QFETCH(int, page);
        QFETCH(QPoint, symbol);
        QFETCH(int, triangleLines);
        QFETCH(bool, bubble);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<FlipFlop>("FlipFlop", page);
        QVERIFY(w);
        // The triangle is two slanting strokes inside the symbol's box.
        const QRectF box(symbol.x() + 50 - 1, symbol.y() * 1.28 - 1, 52, 50 * 1.28 + 2);
        int slanting = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.p1.x() != op.p2.x() && op.p1.y() != op.p2.y() &&
                box.contains(op.p1) && box.contains(op.p2))
                ++slanting;
        QCOMPARE(slanting, triangleLines);
        // The bubble sits on the clock lead just outside the box's left side, the lead stopping at it.
        const QPointF pin(symbol.x() + 50, (symbol.y() + 25) * 1.28);
        int bubbles = 0;
        bool leadIntoBox = false;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind == picture::DrawOp::Circle && op.start == 0 && op.end == 0 &&
                std::abs(op.p1.x() + op.radius - pin.x()) < 0.6 && std::abs(op.p1.y() - pin.y()) < 0.6)
                ++bubbles;
            if (op.kind == picture::DrawOp::Line && op.p1.y() == op.p2.y() && std::abs(op.p1.y() - pin.y()) < 0.6 &&
                std::max(op.p1.x(), op.p2.x()) == pin.x() && std::min(op.p1.x(), op.p2.x()) < pin.x())
                leadIntoBox = true;
        }
        QCOMPARE(bubbles, bubble ? 1 : 0);
        QCOMPARE(leadIntoBox, !bubble);
        if (page == FlipFlop::ClockedRsPage) {
            w->TheoryButton();
            QVERIFY(shell::TheoryText2.contains(QStringLiteral("level sensitive")));
            QVERIFY(!shell::TheoryText2.contains(QStringLiteral("edge of the clock pulse")));
        }
    }

    void flipFlopTTypePulseTogglesOnce() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<FlipFlop>("FlipFlop", FlipFlop::TTypePage);
        QVERIFY(w);
        QVERIFY(!w->InputA);
        QVERIFY(!w->InputC);
        QCOMPARE(caption(w, 0), QStringLiteral("Toggle"));
        QVERIFY(!shown(w, 1));
        QCOMPARE(lastTextAt(w, 445, 60, 50, 1.28), QStringLiteral("1"));
        for (const QString& q : {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}) {
            const QString before = lastTextAt(w, 445, 60, 50, 1.28);
            QVERIFY(click(w, 0));
            QVERIFY(w->Timer1->Enabled());
            // A redraw between click and edge changes nothing.
            w->results();
            QCOMPARE(lastTextAt(w, 445, 60, 50, 1.28), before);
            w->Timer1->fire();
            QVERIFY(!w->Timer1->Enabled());
            QVERIFY(w->Timer2->Enabled());
            // The rising edge: Q as before, the exclusive-OR offers the next state.
            QCOMPARE(lastTextAt(w, 445, 60, 50, 1.28), before);
            QCOMPARE(lastTextAt(w, 210, 47, 50, 1.28), q == QStringLiteral("0") ? QStringLiteral("1")
                                                                                 : QStringLiteral("0"));
            w->Timer2->fire();
            QVERIFY(!w->Timer2->Enabled());
            QVERIFY(!w->InputA);
            QCOMPARE(lastTextAt(w, 445, 60, 50, 1.28), q);
            w->results();
            QCOMPARE(lastTextAt(w, 445, 60, 50, 1.28), q);
        }
    }

    void flipFlopMasterSlavePulse() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<FlipFlop>("FlipFlop", FlipFlop::MasterSlavePage);
        QVERIFY(w);
        QCOMPARE(caption(w, 2), QStringLiteral("Clock"));
        QVERIFY(w->trigger(2)->isEnabled());
        QVERIFY(click(w, 2));
        QVERIFY(w->Timer1->Enabled());
        QCOMPARE(lastTextAt(w, 250, 75, 50, 1.28), QString());
        w->Timer1->fire();
        // Between the edges only the master outputs show.
        QCOMPARE(lastTextAt(w, 250, 75, 50, 1.28), QStringLiteral("1"));
        QCOMPARE(lastTextAt(w, 250, 153, 50, 1.28), QStringLiteral("0"));
        QCOMPARE(lastTextAt(w, 490, 92, 50, 1.28), QString());
        w->Timer2->fire();
        QVERIFY(!w->Timer2->Enabled());
        QCOMPARE(lastTextAt(w, 490, 92, 50, 1.28), QStringLiteral("1"));
        QCOMPARE(lastTextAt(w, 490, 135, 50, 1.28), QStringLiteral("0"));
        // S = R = 0 is the hold state: the clock stays enabled and a pulse keeps Q; R alone then resets it.
        const QString disallowed = QStringLiteral("(1,1 is a disallowed state.)");
        struct Step {
            int click;
            const char *q, *notQ;
        };
        for (const Step st : {Step{0, "1", "0"}, Step{1, "0", "1"}}) {
            QVERIFY(click(w, st.click));
            QVERIFY(w->trigger(2)->isEnabled());
            QVERIFY(!texts(w).contains(disallowed));
            QVERIFY(click(w, 2));
            w->Timer1->fire();
            QCOMPARE(lastTextAt(w, 250, 75, 50, 1.28), QString::fromUtf8(st.q));
            w->Timer2->fire();
            QCOMPARE(lastTextAt(w, 490, 92, 50, 1.28), QString::fromUtf8(st.q));
            QCOMPARE(lastTextAt(w, 490, 135, 50, 1.28), QString::fromUtf8(st.notQ));
        }
        // Only S = R = 1 is disallowed, and it disables the clock.
        QVERIFY(click(w, 0));
        QVERIFY(w->InputA && w->InputB);
        QVERIFY(!w->trigger(2)->isEnabled());
        QVERIFY(texts(w).contains(disallowed));
        QVERIFY(!texts(w).contains(QStringLiteral("(0,0 and 1,1 are disallowed states.)")));
    }

    void flipFlopJkNext_data() {
        QTest::addColumn<bool>("state");
        QTest::addColumn<bool>("j");
        QTest::addColumn<bool>("k");
        QTest::addColumn<bool>("next");
        for (const bool state : {false, true}) {
            const char* s = state ? "Q=1" : "Q=0";
            QTest::addRow("%s J=0 K=0 keeps", s) << state << false << false << state;
            QTest::addRow("%s J=1 K=0 sets", s) << state << true << false << true;
            QTest::addRow("%s J=0 K=1 resets", s) << state << false << true << false;
            QTest::addRow("%s J=1 K=1 inverts", s) << state << true << true << !state;
        }
    }
    void flipFlopJkNext() {
        QFETCH(bool, state);
        QFETCH(bool, j);
        QFETCH(bool, k);
        QFETCH(bool, next);
        QCOMPARE(FlipFlop::jkNext(state, j, k), next);
    }

    // Pulses on the JK page: each (J, K) is set with the input triggers, then one whole Clock pulse is played
    // out; Q is read at the slave's outputs after the trailing edge.
    void flipFlopJkPulses() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<FlipFlop>("FlipFlop", FlipFlop::JkPage);
        QVERIFY(w);
        QCOMPARE(caption(w, 0), QStringLiteral("J input"));
        QCOMPARE(caption(w, 1), QStringLiteral("K input"));
        QCOMPARE(caption(w, 2), QStringLiteral("Clock"));
        QVERIFY(texts(w).contains(QStringLiteral("J - K input conditions.")));
        struct Step {
            bool j, k;
            const char* q;
            const char* note;
        };
        const Step steps[] = {
            {true, true, "1", "Output Toggles."},         {true, true, "0", "Output Toggles."},
            {true, true, "1", "Output Toggles."},         {false, false, "1", "No change both AND gates inhibited."},
            {false, true, "0", "Clocked R-S Flip-flop."}, {true, true, "1", "Output Toggles."},
            {true, false, "1", "Clocked R-S Flip-flop."}, {true, true, "0", "Output Toggles."},
        };
        for (const Step& s : steps) {
            if (w->InputA != s.j) QVERIFY(click(w, 0));
            if (w->InputB != s.k) QVERIFY(click(w, 1));
            QVERIFY(texts(w).contains(QString::fromUtf8(s.note)));
            const auto before = w->ToggleState;
            QVERIFY(click(w, 2));
            QVERIFY(w->Timer1->Enabled());
            w->Timer1->fire();
            QVERIFY(!w->Timer1->Enabled());
            QVERIFY(w->Timer2->Enabled());
            // The rising edge clocks the master only.
            QCOMPARE(w->ToggleState[0], FlipFlop::jkNext(before[0], s.j, s.k));
            QCOMPARE(w->ToggleState[1], before[1]);
            QCOMPARE(lastTextAt(w, 10, 180, 50, 1.28), QStringLiteral("1"));
            QCOMPARE(lastTextAt(w, 320, 75, 50, 1.28), QString::fromUtf8(s.q));
            QCOMPARE(lastTextAt(w, 545, 75, 50, 1.28), QString());
            // A redraw between the edges changes no state.
            const auto between = w->ToggleState;
            w->results();
            QCOMPARE(w->ToggleState, between);
            w->Timer2->fire();
            QVERIFY(!w->Timer2->Enabled());
            QCOMPARE(lastTextAt(w, 10, 180, 50, 1.28), QStringLiteral("0"));
            QCOMPARE(lastTextAt(w, 380, 125, 50, 1.28), QStringLiteral("1"));
            QCOMPARE(lastTextAt(w, 545, 75, 50, 1.28), QString::fromUtf8(s.q));
            QCOMPARE(lastTextAt(w, 545, 135, 50, 1.28), QString::fromUtf8(s.q) == QStringLiteral("1")
                                                            ? QStringLiteral("0")
                                                            : QStringLiteral("1"));
            // The AND gates pass J where the slave's NOT Q is 1 and K where its Q is 1.
            const bool q = QString::fromUtf8(s.q) == QStringLiteral("1");
            QCOMPARE(lastTextAt(w, 165, 75, 50, 1.28), QString::number(int(s.j && !q)));
            QCOMPARE(lastTextAt(w, 165, 135, 50, 1.28), QString::number(int(s.k && q)));
        }
        // Choosing the page again keeps the state.
        const auto kept = w->ToggleState;
        QCOMPARE(openPage<FlipFlop>("FlipFlop", FlipFlop::JkPage), w);
        QCOMPARE(w->ToggleState, kept);
    }
};

VOLTARUNE_TEST_CLASS(TestDigital)
#include "test_digital.moc"
