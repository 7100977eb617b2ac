// The Wheatstone bridge: the junction voltages and the sense current at the defaults and after a change, the
// sense-current arrow and the negative-current note by the sign of Va - Vb.
#include <QtTest>
#include "support/TestMain.h"

#include "../opamps/OpAmpTestSupport.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/instruments/BridgeCalculations.h"
#include "topics/instruments/Wheatstone.h"

#include <cmath>

using topics::instruments::Wheatstone;

namespace {

Wheatstone* openBridge() {
    return opamptest::openPage<Wheatstone>(QStringLiteral("Wheatstone"), 0);
}

const QString kNote = QStringLiteral("Negative sense current indicates opposite imbalance.");

// Arrowheads of size 7 (pie slices) drawn with their tip at the page's (x, y).
int arrowheadsAt(const picture::PictureBox* pic, int x, int y) {
    int n = 0;
    for (const picture::DrawOp& op : pic->drawLog())
        if (op.kind == picture::DrawOp::Circle && op.start != op.end && std::fabs(op.radius - 7) < 0.01 &&
            std::fabs(op.p1.x() - (x + 60)) < 0.5 && std::fabs(op.p1.y() - y * 1.28) < 0.5)
            ++n;
    return n;
}

}  // namespace

class TestWheatstone : public QObject {
    Q_OBJECT
private slots:
    void bridgeArithmetic_data() {
        QTest::addColumn<double>("r4");
        QTest::addColumn<double>("vb");
        QTest::addColumn<double>("current");
        QTest::addColumn<int>("sign");
        // Thevenin: (Va - Vb) / (R1 || R2 + R3 || R4 + R5), the bridge's own 500R + R3 || R4 beside R5's 5k.
        QTest::newRow("defaults") << 2500.0 << 6.25 << -1.25 / 6437.5 << -1;
        QTest::newRow("balanced") << 1500.0 << 5.0 << 0.0 << 0;
        QTest::newRow("R4 1k") << 1000.0 << 4.0 << 1.0 / 6100.0 << 1;
    }
    void bridgeArithmetic() {
        QFETCH(double, r4);
        QFETCH(double, vb);
        QFETCH(double, current);
        QFETCH(int, sign);
        const auto b = topics::instruments::wheatstoneBridge(10, 1000, 1500, r4, 5000);
        QCOMPARE(b.va, 5.0);
        QCOMPARE(b.vb, vb);
        QVERIFY(std::fabs(b.current - current) < 1e-9);
        QCOMPARE(b.sign, sign);
    }

    void zeroDivisorsLeaveZero() {
        const auto b = topics::instruments::wheatstoneBridge(10, 0, 0, 0, 0);
        QCOMPARE(b.va, 0.0);
        QCOMPARE(b.vb, 0.0);
        QCOMPARE(b.current, 0.0);
    }

    void pageAtItsDefaults() {
        testsupport::ShellFixture fx(true);
        Wheatstone* w = openBridge();
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("MEASUREMENT:   Wheatstone Bridge."));
        QCOMPARE(opamptest::shownValueButtons(w),
                 (QStringList{"Vcc=10V", "R1 and R2=1k", "R3=1.50k", "Variable R4=2.50k", "R5=5k"}));
        VERIFY_SHOWS_ALL(w->Picture1,
                         {"Vcc = 10V", "Va = 5V", "Vb = 6.25V", QStringLiteral("Sense Current = -194.17\u00b5A"),
                          "(variable).", "R5 current balance sensor.", "Check. When bridge balanced."});
        VERIFY_SHOWS_ALL(w->Calcbox, {kNote});
        QCOMPARE(shell::ToolbarMask(92), 15);
        QCOMPARE(w->VoltageA, 5.0);
        QCOMPARE(w->VoltageB, 6.25);
        QVERIFY(std::fabs(w->SenseCurrent + 1.25 / 6437.5) < 1e-12);
        VERIFY_SHOWS_ALL(w->Calcbox, {QStringLiteral("R1 || R2 = 500R,  R3 || R4 = 937.50R"),
                                      QStringLiteral("= (-0.000194175) = -194.17\u00b5A")});
        w->TheoryButton();
        QVERIFY(!shell::TheoryText4.isEmpty());
    }

    // Conventional current runs through R5 from the higher junction to the lower: down from Va at the top when
    // Va > Vb, up when Vb is the higher, and a balanced bridge shows no arrow.
    // R3 of 1R puts Vb at 9.996V: the worked line's factors carry those digits, since 5 - 10 over 5501 would give
    // -908.9uA, not the -908.2uA shown.
    void workedFactorsGiveTheShownCurrent() {
        testsupport::ShellFixture fx(true);
        Wheatstone* w = openBridge();
        QVERIFY(opamptest::enter(w, 2, "1"));
        VERIFY_SHOWS_ALL(w->Calcbox,
                         {"5 - 9.996", "500 + 0.9996 + 5000", QStringLiteral("= (-0.000908) = -908.20\u00b5A")});
    }

    // The balance check works to its value (R3 = R4 x R2 / R1 = 2.50k, where it stopped at the fraction), and a
    // sense-current line whose factors run long puts its result on the line below, inside the box.
    void balanceValueAndLinesInsideTheBox_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("result");
        QTest::newRow("defaults: balance at 2.50k") << 4 << "5000" << "= 2.50k"
                                                    << QStringLiteral("= (-0.000194175) = -194.17\u00b5A");
        QTest::newRow("R3 4k: the 1538.461538 pushes the result below")
            << 2 << "4000" << "= 2.50k" << QStringLiteral("= 0.000163934 = 163.93\u00b5A");
        QTest::newRow("R4 1234: balance at 1.23k") << 3 << "1234" << "= 1.23k"
                                                   << QStringLiteral("= 7.87541E-05 = 78.75\u00b5A");
        // (5 - 10) / 5500.47 is -909.01µA: the halves' digits give the sense current's -908.67µA.
        QTest::newRow("R3 0.47 ohms: the shown factors give the shown result")
            << 2 << "0.47" << "= 2.50k" << QStringLiteral("500 + 0.4699117 + 5000");
        // 10 / 1512.35 x 12.35 is 0.0817, Vb 81.63mV needs R4 as entered.
        QTest::newRow("R4 12.345 ohms: the shown factors give the shown result")
            << 3 << "12.345" << "= 12.35R" << QStringLiteral("\u00d7 12.345 = 0.0816 = 81.63mV");
    }
    void balanceValueAndLinesInsideTheBox() {
        QFETCH(int, button);
        QFETCH(QString, value);
        QFETCH(QString, balance);
        QFETCH(QString, result);
        testsupport::ShellFixture fx(true);
        Wheatstone* w = openBridge();
        QVERIFY(w);
        QVERIFY(opamptest::enter(w, button, value));
        VERIFY_SHOWS_ALL(w->Picture1, {balance});
        VERIFY_SHOWS_ALL(w->Calcbox, {result});
        for (const picture::DrawOp* op : w->Calcbox->texts())
            QVERIFY2(op->p1.x() + w->Calcbox->TextWidth(op->text) <= w->Calcbox->pixelWidth(), qPrintable(op->text));
    }

    void arrowAndNoteBySign_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        QTest::addColumn<bool>("note");
        QTest::newRow("Vb higher, up") << 4 << "5000" << QStringLiteral("Sense Current = -194.17\u00b5A") << 1 << 0
                                       << true;
        QTest::newRow("balanced, none") << 3 << "1500" << QStringLiteral("Sense Current = 0A") << 0 << 0 << false;
        QTest::newRow("Va higher, down") << 3 << "1000" << QStringLiteral("Sense Current = 163.93\u00b5A") << 0 << 1
                                         << false;
    }
    void arrowAndNoteBySign() {
        QFETCH(int, button);
        QFETCH(QString, value);
        QFETCH(QString, current);
        QFETCH(int, up);
        QFETCH(int, down);
        QFETCH(bool, note);
        testsupport::ShellFixture fx(true);
        Wheatstone* w = openBridge();
        QVERIFY(w);
        QVERIFY(opamptest::enter(w, button, value));
        VERIFY_SHOWS_ALL(w->Picture1, {current});
        QCOMPARE(arrowheadsAt(w->Picture1, 268, 93), up);
        QCOMPARE(arrowheadsAt(w->Picture1, 268, 115), down);
        QCOMPARE(opamptest::texts(w->Calcbox).contains(kNote), note);
    }
};

VOLTARUNE_TEST_CLASS(TestWheatstone)
#include "test_wheatstone.moc"
