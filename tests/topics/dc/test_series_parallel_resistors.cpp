// The series and parallel resistors window: five worked networks and the triangle method with its two pointers.
#include "support/TestMain.h"
#include <QtTest>

#include "support/Fixture.h"
#include "support/LayoutChecks.h"
#include "support/PageChecks.h"
#include "topics/dc/SeriesParallelResistors.h"

using pagecheck::findText;
using pagecheck::openPosition;
using topics::dc::SeriesParallelResistors;

namespace {
constexpr int kFirstPosition = 58;  // "Series Resistors"

SeriesParallelResistors* openPage(int page) {
    return dynamic_cast<SeriesParallelResistors*>(openPosition(kFirstPosition + page));
}
}  // namespace

class TestSeriesParallelResistors : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::addColumn<int>("calcboxHeight");
        // The current carries the digits V3's 342.47mV needs (100 x 0.003425 is 342.5mV).
        QTest::newRow("series: the current with the digits V3's millivolts need")
            << 0 << "Series Resistors." << QStringList{"V", "R1", "R2", "R3"}
            << QStringList{"25V", "4.70k", "2.50k", "100R"}
            << QStringList{"Total R = 7.30k", "I = 3.42mA", "V1 = 16.10V", "V3 = 342.47mV"}
            << QStringList{"Total R = 4700 + 2500 + 100 = 7300 = 7.30k",
                           QStringLiteral("V = 0.0034247 \u00d7 7300 = 25 = 25V"),
                           QStringLiteral("V1 = 4700 \u00d7 0.0034247 = 16.10 = 16.10V")}
            << 267;
        QTest::newRow("series, V3: the shown factors give the shown result")
            << 0 << "Series Resistors." << QStringList{"V", "R1", "R2", "R3"}
            << QStringList{"25V", "4.70k", "2.50k", "100R"} << QStringList{"V3 = 342.47mV"}
            << QStringList{QStringLiteral("V3 = 100 \u00d7 0.0034247 = 0.342 = 342.47mV")} << 267;
        // Total R = V / I: the current carries the digits that give 7300 (25 / 0.003425 is 7299.27).
        QTest::newRow("series: the shown factors give the shown result")
            << 0 << "Series Resistors." << QStringList{"V", "R1", "R2", "R3"}
            << QStringList{"25V", "4.70k", "2.50k", "100R"} << QStringList{"Total R = 7.30k"}
            << QStringList{"25", "0.003424658", "= 7300 = 7.30k"} << 267;
        QTest::newRow("two parallel") << 1 << "Two Resistors in Parallel." << QStringList{"R1", "R2"}
                                      << QStringList{"4.70k", "2.50k"} << QStringList{"Equiv R = 1.63k"}
                                      << QStringList{"= 1631.94 = 1.63k"} << 148;
        QTest::newRow("three parallel") << 2 << "Three or more Resistors in Parallel." << QStringList{"R1", "R2", "R3"}
                                        << QStringList{"4.70k", "2.50k", "100R"} << QStringList{"Equiv R = 94.23R"}
                                        << QStringList{"= 94.23 = 94.23R"} << 148;
        QTest::newRow("series parallel") << 3 << "Series Parallel Resistors." << QStringList{"V", "R1", "R2", "R3"}
                                         << QStringList{"25V", "4.70k", "2.50k", "100R"}
                                         << QStringList{"Equiv R = 4.80k", "I = 5.21mA", "I2 = 5.01mA"}
                                         << QStringList{"Equiv R =", "= 0.00521251 = 5.21mA",
                                                        QStringLiteral("25 - (4700 \u00d7 0.00521251)")}
                                         << 167;
        QTest::newRow("further") << 4 << "Further Series Parallel Resistors."
                                 << QStringList{"R1", "R2", "R3", "R4", "R5"}
                                 << QStringList{"4.70k", "2.50k", "100R", "33R", "66R"}
                                 << QStringList{"Equiv R = 1.75k", "R5 = 66R"}
                                 << QStringList{"Equivalent R", "= 1753.94 = 1.75k"} << 148;
        QTest::newRow("triangle") << 5 << "Triangle Method." << QStringList{} << QStringList{}
                                  << QStringList{"R1 = 40R", "R2 = 193R", "Requ = 33R", "Requ"} << QStringList{"= 33R"}
                                  << 200;
    }
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        QFETCH(int, calcboxHeight);
        testsupport::ShellFixture fx(true);
        auto* w = openPage(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("SERIES AND PARALLEL RESISTORS:   ") + title);
        QCOMPARE(pagecheck::visibleButtons(w), buttons);
        QCOMPARE(pagecheck::visibleLabels(w), labels);
        const QStringList drawn = pagecheck::texts(w->Picture1);
        for (const QString& t : pictureTexts) QVERIFY2(drawn.contains(t), qPrintable(t + " in " + drawn.join('|')));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        for (const QString& t : calculationTexts) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join('|')));
        QCOMPARE(shell::ToolbarMask(11), 15);
        QCOMPARE(w->Calcbox->pixelHeight(), calcboxHeight);
        QCOMPARE(w->Picture3->isHidden(), page != 5);
        QCOMPARE(w->Picture4->isHidden(), page != 5);
        QCOMPARE(w->Picture1->ToolTipText().isEmpty(), page != 5);
    }

    // Each worked line's factors carry the digits its shown result needs.
    void workedLinesAtAnEntry_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("calculation");
        // 7.3V: the branch currents are a small difference of 7.30 and 4700 x I, so I carries ten decimals (with
        // 0.001522053, I1 works out 5.85404E-05), and the current's line the equivalent resistance's 4796.154.
        QTest::newRow("series parallel 7.3V: the shown factors give the shown result")
            << 3 << 0 << "7.3"
            << QStringList{"4796.154", "= 0.0015220529 = 1.52mA",
                           QStringLiteral("7.30 - (4700 \u00d7 0.0015220529)"),
                           QString::fromUtf8("= 5.85405E-05 = 58.54\u00b5A"), "= 0.00146 = 1.46mA"};
        const QString x = QStringLiteral(" \u00d7 "), mu = QString(QChar(0xb5));
        // 100 x 0.000001123 is 0.0001123: the current's further digits give the shown 0.000112329.
        QTest::newRow("series V3 at 8.2mV: the shown factors give the shown result")
            << 0 << 0 << "0.0082" << QStringList{"V3 = 100" + x + "1.1232877E-06 = 0.000112329 = 112.33" + mu + "V"};
        // 25 / 4800.01 is 0.005208322: the total's further digits give the shown 0.005208324.
        QTest::newRow("series current at R2 0.0082: the shown factors give the shown result")
            << 0 << 2 << "0.0082" << QStringList{"4800.0082", "= 0.005208324 = 5.21mA"};
        // 12.35 / 7300 is 0.0016918 and 12.35 x 0.00519497 is 0.0642: the values as entered give the shown
        // 0.0016911 and 0.0641.
        QTest::newRow("series current at 12.345V: the shown factors give the shown result")
            << 0 << 0 << "12.345" << QStringList{"12.345", "7300", "= 0.0016911 = 1.69mA"};
        QTest::newRow("series V2 at R2 12.345: the shown factors give the shown result")
            << 0 << 2 << "12.345" << QStringList{"V2 = 12.345" + x + "0.00519497 = 0.0641 = 64.13mV"};
        // 25 / 0.009569946 is 2612.34494, which reads 2612.34, not the 2612.35 N rounds the total's exact half to:
        // the total keeps its third decimal.
        QTest::newRow("series total at R1 12.345: the exact half 2612.345 is kept, the quotient reads as it")
            << 0 << 1 << "12.345"
            << QStringList{"Total R = 12.345 + 2500 + 100 = 2612.345 = 2.61k", "0.009569946", "= 2612.345 = 2.61k"};
        // 12.35 x 2500 / 2512.35 is 12.289: R1 as entered gives the shown 12.28.
        QTest::newRow("two parallel at R1 12.345: the shown factors give the shown result")
            << 1 << 0 << "12.345" << QStringList{"12.345" + x + "2500", "12.345 + 2500", "= 12.28 = 12.28R"};
        // (0.47 - 4700 x 0.000097995188) / 100 is 9.42262E-05: the current's further digits give the shown
        // 9.42261E-05; at 12.345V the entered digits give the shown 9.89976E-05.
        QTest::newRow("series parallel I2 at 0.47V: the shown factors give the shown result")
            << 3 << 0 << "0.47"
            << QStringList{"0.47 - (4700" + x + "0.0000979951885)", "= 9.42261E-05 = 94.23" + mu + "A"};
        QTest::newRow("series parallel branches at 12.345V: the shown factors give the shown result")
            << 3 << 0 << "12.345"
            << QStringList{"12.345", "12.345 - (4700" + x + "0.00257393745)", "= 9.89976E-05 = 99" + mu + "A"};
        // 25 / 96.65 is 258.67mA: the equivalent's further digit gives the shown 258.65mA.
        QTest::newRow("series parallel current at R1 0.5: the shown factors give the shown result")
            << 3 << 1 << "0.5" << QStringList{"96.654", "= 0.259 = 258.65mA"};
        // 4700 + 2500 x 12.35 / 2512.35 is 4712.289: R3 as entered gives the shown 4712.28.
        QTest::newRow("series parallel equivalent at R3 12.345: the shown factors give the shown result")
            << 3 << 3 << "12.345" << QStringList{"2500" + x + "12.345", "2500 + 12.345", "= 4712.28 = 4.71k"};
        QTest::newRow("further equivalent at R4 12.345: the shown factors give the shown result")
            << 4 << 3 << "12.345" << QStringList{"12.345" + x + "66", "12.345 + 66", "= 1742.34 = 1.74k"};
    }
    void workedLinesAtAnEntry() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QStringList, calculation);
        testsupport::ShellFixture fx(true);
        auto* w = openPage(page);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, button, entry));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        for (const QString& t : calculation) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join('|')));
    }

    // Button 0 is the voltage on pages 0 and 3 and R1 on the others.
    void buttonZeroStoresByPage() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage(0);
        QVERIFY(pagecheck::enterValue(w, 0, "50"));
        QCOMPARE(w->BatteryVoltage, 50.0);
        QCOMPARE(w->Resistance1, 4700.0);
        QVERIFY(findText(w->Picture1, "I = 6.85mA"));
        w = openPage(1);
        QVERIFY(pagecheck::enterValue(w, 0, "2500"));
        QCOMPARE(w->Resistance1, 2500.0);
        QVERIFY(findText(w->Picture1, "Equiv R = 1.25k"));
    }

    void zeroSumKeepsTheEquivalent() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage(1);
        const double before = w->EquivalentResistance;
        w->Resistance1 = 100;
        w->Resistance2 = -100;
        w->results();
        QCOMPARE(w->EquivalentResistance, before);
        for (const QString& t : pagecheck::texts(w->Picture1) + pagecheck::texts(w->Calcbox))
            QVERIFY2(!t.contains("nan", Qt::CaseInsensitive) && !t.contains(QChar(0x221e)), qPrintable(t));
    }

    void pointerDrops_data() {
        QTest::addColumn<bool>("r1Pointer");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QStringList>("readings");
        QTest::newRow("r1 left of origin") << true << 100.0 << 50.0 << QStringList{"R1 = 0R", "Requ = 0R"};
        QTest::newRow("r1 any height") << true << 265.0 << 10.0 << QStringList{"R1 = 5R", "Requ = 5R"};
        QTest::newRow("r1 past the scale's end: held at its 250 mark, 250 with 193 is 108.9, was read as 340 off the scale")
            << true << 600.0 << 276.0 << QStringList{"R1 = 250R", "Requ = 109R"};
        // R2 is read where the pointer's foot falls on the 120 degree scale, from 0 to 250.
        QTest::newRow("r2 beyond limits") << false << 400.0 << 300.0 << QStringList{"R2 = 0R", "Requ = 0R"};
        QTest::newRow("r2 sideways") << false << 20.0 << 110.0 << QStringList{"R2 = 250R", "Requ = 34R"};
        QTest::newRow("r2 on its 100 mark") << false << 210.0 << 275 - 50 * std::sqrt(3.0)
                                            << QStringList{"R2 = 100R", "Requ = 29R"};
    }
    void pointerDrops() {
        QFETCH(bool, r1Pointer);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QStringList, readings);
        testsupport::ShellFixture fx(true);
        auto* w = openPage(5);
        w->Picture1->onDragDrop(r1Pointer ? w->Picture3.data() : w->Picture4.data(), x, y);
        const QStringList drawn = pagecheck::texts(w->Picture1);
        for (const QString& t : readings) QVERIFY2(drawn.contains(t), qPrintable(t + " in " + drawn.join('|')));
        QCOMPARE(w->R1PointerY, 276.0);
        QVERIFY(w->R2PointerX <= 300 && w->R2PointerY <= 276);
        // Each pointer is placed from its clamped tip: the R1 arrow under its scale, the R2 arrow ending at its point.
        const QPointF r1 = w->Picture1->toPixels(w->R1PointerX - 15, w->R1PointerY);
        const QPointF r2 = w->Picture1->toPixels(w->R2PointerX - 30, w->R2PointerY - 15);
        QVERIFY(qAbs(w->Picture3->x() - r1.x()) <= 1 && qAbs(w->Picture3->y() - r1.y()) <= 1);
        QVERIFY(qAbs(w->Picture4->x() - r2.x()) <= 1 && qAbs(w->Picture4->y() - r2.y()) <= 1);
    }

    // 5 R with 45 R is 4.5 R exactly: the whole-ohm reading rounds the half away from zero, to 5 R (not the even 4 R).
    void halfRoundsAwayFromZero() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage(5);
        w->Picture1->onDragDrop(w->Picture3.data(), 265, 276);
        // On the R2 scale's 45 mark.
        w->Picture1->onDragDrop(w->Picture4.data(), 237.5, 275 - 22.5 * std::sqrt(3.0));
        QCOMPARE(w->R1ScaleValue, 5);
        QCOMPARE(w->R2ScaleValue, 45);
        QVERIFY(findText(w->Picture1, "Requ = 5R"));
        // A redraw keeps the pointers where they were dropped.
        w->results();
        QVERIFY(findText(w->Picture1, "Requ = 5R"));
        // Choosing the page again puts the pointers back.
        w = openPage(5);
        QVERIFY(findText(w->Picture1, "Requ = 33R"));
    }

    // Both pointers on their 250 marks: two 250 R in parallel make 125 R, and the R2 pointer sits on its scale.
    void bothPointersOnTheirTopMarks() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage(5);
        w->Picture1->onDragDrop(w->Picture3.data(), 510, 276);
        w->Picture1->onDragDrop(w->Picture4.data(), 134, 59);
        QCOMPARE(w->R1ScaleValue, 250);
        QCOMPARE(w->R2ScaleValue, 250);
        QVERIFY(findText(w->Picture1, "Requ = 125R"));
        QVERIFY(qAbs(w->R2PointerX - 135) < 1e-9 && qAbs(w->R2PointerY - (275 - 125 * std::sqrt(3.0))) < 1e-9);
    }

    // The working's lines balance at their shown figures: Requ carried to six figures, the reading in whole ohms.
    void triangleWorkingBalances_data() {
        QTest::addColumn<double>("r1X");
        QTest::addColumn<double>("r2Along");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reading");
        QTest::newRow("40 and 193: 40 x 33 + 33 x 193 is 7689, not 40 x 193 = 7720; Requ 33.133")
            << 300.0 << 193.0 << "(40 × 193 ) = (40 × 33.133) + (33.133 × 193)" << "Requ = 33R";
        QTest::newRow("5 and 45: Requ 4.5 exactly") << 265.0 << 45.0 << "(5 × 45 ) = (5 × 4.5) + (4.5 × 45)"
                                                    << "Requ = 5R";
        QTest::newRow("250 and 250: 125 exactly") << 510.0 << 250.0 << "(250 × 250 ) = (250 × 125) + (125 × 250)"
                                                  << "Requ = 125R";
    }
    void triangleWorkingBalances() {
        QFETCH(double, r1X);
        QFETCH(double, r2Along);
        QFETCH(QString, line);
        QFETCH(QString, reading);
        testsupport::ShellFixture fx(true);
        auto* w = openPage(5);
        w->Picture1->onDragDrop(w->Picture3.data(), r1X, 276);
        w->Picture1->onDragDrop(w->Picture4.data(), 260 - r2Along / 2, 275 - r2Along / 2 * std::sqrt(3.0));
        QVERIFY(findText(w->Picture1, reading));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        QVERIFY2(calc.contains(line), qPrintable(calc.join('|')));
    }

    // A pointer on its 0 mark shorts the other resistor: Requ is 0 and the working divides by nothing (was 0/0 and 1/0).
    void zeroPointerLeavesOutTheDivisions_data() {
        QTest::addColumn<double>("r1X");
        QTest::addColumn<double>("r2Along");
        QTest::newRow("R1 0, R2 193: the working showed 0/0 and 1/0") << 260.0 << 193.0;
        QTest::newRow("R1 40, R2 0: the working showed 40/0 and 1/0") << 300.0 << 0.0;
    }
    void zeroPointerLeavesOutTheDivisions() {
        QFETCH(double, r1X);
        QFETCH(double, r2Along);
        testsupport::ShellFixture fx(true);
        auto* w = openPage(5);
        w->Picture1->onDragDrop(w->Picture3.data(), r1X, 276);
        w->Picture1->onDragDrop(w->Picture4.data(), 260 - r2Along / 2, 275 - r2Along / 2 * std::sqrt(3.0));
        QVERIFY(findText(w->Picture1, "Requ = 0R"));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        QCOMPARE(calc, (QStringList{"A 0R resistor shorts the other resistor: Requ = 0R.",
                                    "The divisions by zero of the proof cannot be worked."}));
    }

    void dropOnAnotherPageOnlyRedraws() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage(2);
        const QStringList before = pagecheck::texts(w->Picture1);
        w->Picture1->onDragDrop(w->Picture3.data(), 100, 100);
        QCOMPARE(pagecheck::texts(w->Picture1), before);
        QCOMPARE(w->R1PointerX, 300.0);
    }

    // Labels that move with a typed value stay clear of the wires, curves, texts and edges beside them.
    void labelsClearAtEntries_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("triangle: the dotted construction lines crossed the proof")
            << "SeriesParallelResistors" << 5 << QStringList{} << QStringList{"R1 ×", "Requ", "(.5"};
        QTest::newRow("further at 0.0082: the equivalent's result ran past the box")
            << "SeriesParallelResistors" << 4 << QStringList{"0=0.0082"} << QStringList{"122.01"};
        QTest::newRow("further at 100M each: the second section and the result ran past the box")
            << "SeriesParallelResistors" << 4
            << QStringList{"0=99999999", "1=99999999", "2=99999999", "3=99999999", "4=99999999"}
            << QStringList{"99999999", "199999998", "200M"};
    }
    void labelsClearAtEntries() {
        pagecheck::verifyLabelsClear();
    }
};

VOLTARUNE_TEST_CLASS(TestSeriesParallelResistors)
#include "test_series_parallel_resistors.moc"
