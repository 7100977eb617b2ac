// The simple DC circuits window: defaults and worked calculations of each page, value entry, the switch button.
#include <QtTest>
#include "support/TestMain.h"

#include "support/Fixture.h"
#include "support/LayoutChecks.h"
#include "support/PageChecks.h"
#include "topics/dc/SimpleDC.h"

using pagecheck::findText;
using pagecheck::openPosition;

namespace {
constexpr int kFirstPosition = 28;  // "Three Resistors in Series"
}

class TestSimpleDC : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("calcboxHeight");
        QTest::newRow("series") << 0 << "Three Resistors in Series."
                                << QStringList{"Battery V", "Resistor R1", "Resistor R2", "Resistor R3"}
                                << QStringList{"6.30V", "100R", "470R", "220R"}
                                << QStringList{"Battery Voltage = 6.30V", "Total R = 790R", "I = 7.97mA", "VR1"}
                                << QStringList{"Total Resistance = 100 + 470 + 220 = 790 = 790R"} << 15 << 167;
        QTest::newRow("parallel") << 1 << "Two Parallel Resistors."
                                  << QStringList{"Battery V", "Resistor R1", "Resistor R2"}
                                  << QStringList{"6.30V", "100R", "470R"}
                                  << QStringList{"I1 = 63mA", "I2 = 13.40mA", "Requiv (R1 || R2) = 82.46R"}
                                  << QStringList{"= 0.063 = 63mA"} << 15 << 167;
        QTest::newRow("divider") << 2 << "Potential Divider." << QStringList{"Battery V", "Resistor Ra", "Resistor Rb"}
                                 << QStringList{"6.30V", "47k", "2.20k"} << QStringList{"Ra = 47k", "Rb = 2.20k"}
                                 << QStringList{"47000 + 2200"} << 15 << 148;
        QTest::newRow("loaded") << 3 << "Loading a Potential Divider."
                                << QStringList{"Battery V", "Resistor Ra", "Resistor Rb", "Load RL"}
                                << QStringList{"6.30V", "47k", "2.20k", "100k"} << QStringList{"RL = 100k"}
                                << QStringList{QStringLiteral("2200 \u00d7 100000"), "2200 + 100000"} << 15 << 167;
        QTest::newRow("pull up") << 4 << "Pull Up, Down Resistors." << QStringList{} << QStringList{}
                                 << QStringList{"Vout.", "T1", "T2"} << QStringList{} << 7 << -1;
    }
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        QFETCH(int, mask);
        QFETCH(int, calcboxHeight);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("SIMPLE DC CIRCUITS:   ") + title);
        QCOMPARE(pagecheck::visibleButtons(w), buttons);
        QCOMPARE(pagecheck::visibleLabels(w), labels);
        const QStringList drawn = pagecheck::texts(w->Picture1);
        for (const QString& t : pictureTexts) QVERIFY2(drawn.contains(t), qPrintable(t + " in " + drawn.join('|')));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        for (const QString& t : calculationTexts) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join('|')));
        if (calculationTexts.isEmpty()) QVERIFY(calc.isEmpty());
        QCOMPARE(shell::ToolbarMask(5), mask);
        if (calcboxHeight > 0) QCOMPARE(w->Calcbox->pixelHeight(), calcboxHeight);
        QCOMPARE(w->trigger(0)->isHidden(), page != 4);
        QVERIFY(w->trigger(1)->isHidden() && w->trigger(2)->isHidden());
    }

    void seriesDropsAddUp() {
        testsupport::ShellFixture fx(true);
        auto* w = dynamic_cast<topics::dc::SimpleDC*>(openPosition(kFirstPosition));
        const double I = w->CircuitCurrent;
        QVERIFY(qAbs(I * (100 + 470 + 220) - 6.3) < 1e-5);
        QVERIFY(pagecheck::enterValue(w, 3, "430"));
        QCOMPARE(w->InputLabel[3]->caption(), QStringLiteral("430R"));
        QVERIFY(findText(w->Picture1, "Total R = 1k"));
        QVERIFY(findText(w->Picture1, "I = 6.30mA"));
    }

    // The current is written with the digits its products need, so each product line gives its voltage as shown.
    void currentCarriesTheDigitsOfItsProducts_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("calculationTexts");
        const QString mu = QString(QChar(0xb5));
        // 0.0012658 x 470 is 594.93mV; the current's further digit gives the shown 594.94mV.
        QTest::newRow("series at 1V: the shown factors give the shown millivolts")
            << 0 << QStringList{"1"}
            << QStringList{"= 0.00126582 = 1.27mA", QStringLiteral("VR2 = 0.00126582 \u00d7 470 = 0.595 = 594.94mV")};
        // 0.00797 x 100 is 797mV; the current's further digits give the shown 797.47mV.
        QTest::newRow("series defaults, VR1: the shown factors give the shown result")
            << 0 << QStringList{}
            << QStringList{"= 0.0079747 = 7.97mA", QStringLiteral("VR1 = 0.0079747 \u00d7 100 = 0.797 = 797.47mV")};
        QTest::newRow("series 12V 1k 2.2k 4.7k")
            << 0 << QStringList{"12", "1000", "2200", "4700"}
            << QStringList{QStringLiteral("VR3 = 0.00152 \u00d7 4700 = 7.14 = 7.14V")};
        QTest::newRow("divider 10V 1k 1k") << 2 << QStringList{"10", "1000", "1000"}
                                           << QStringList{QStringLiteral("Vout = 0.005 \u00d7 1000 = 5 = 5V")};
        QTest::newRow("loaded 12V 1k 1k 1k") << 3 << QStringList{"12", "1000", "1000", "1000"}
                                             << QStringList{QStringLiteral("Vout = 0.008 \u00d7 500 = 4 = 4V")};
        // 9999 / 0.500 would be 19998, not the 19998.10 A that 0.5 ohm beside 99999 ohms passes.
        QTest::newRow("parallel 9999V 0.5 99999: the equivalent resistance carries the digits the current needs")
            << 1 << QStringList{"9999", "0.5", "99999"} << QStringList{"0.4999975", "= 19998.10 = 20kA"};
        // The load current's fraction: the shown factors give the shown result (0.276 / 100000 is 2.76E-06).
        QTest::newRow("loaded defaults: the shown factors give the shown result")
            << 3 << QStringList{}
            << QStringList{"0.275909", "100000", "= 2.75909E-06 = 2.76" + QString(QChar(0xb5)) + "A"};
        // 0.00897 x 12.35 is 110.78mV and 6.3 / 7.19 is 876.22mA: R1 as entered and the equivalent's further digits
        // give the shown 110.73mV and 876.42mA.
        QTest::newRow("series VR1 at R1 12.345: the shown factors give the shown result, 702.345 exact")
            << 0 << QStringList{"6.3", "12.345"}
            << QStringList{"Total Resistance = 12.345 + 470 + 220 = 702.345 = 702.35R",
                           "VR1 = 0.00897 \u00d7 12.345 = 0.111 = 110.73mV"};
        QTest::newRow("parallel current at R1 7.3: the shown factors give the shown result")
            << 1 << QStringList{"6.3", "7.3"} << QStringList{"7.18835", "= 0.876 = 876.42mA"};
        // 6.3 / 690.01 is 0.0091303: the total's further digits give the shown 0.00913033.
        QTest::newRow("series at R1 0.0082: the shown factors give the shown result")
            << 0 << QStringList{"6.3", "0.0082"} << QStringList{"690.008", "= 0.00913033 = 9.13mA"};
        // 150000 / 82.46 is 1819.06: the equivalent's further digits give the shown 1819.15.
        QTest::newRow("parallel current at 150kV: the shown factors give the shown result")
            << 1 << QStringList{"150000"} << QStringList{"82.456", "= 1819.15 = 1.82kA"};
        // 12.35 / 49200 is 0.000251016: the supply as entered gives the shown 0.000250915; 0.000134041 x 0.47 is
        // 6.29993E-05, the current's further digits give the shown 6.29994E-05.
        QTest::newRow("divider current at 12.345V: the shown factors give the shown result")
            << 2 << QStringList{"12.345"} << QStringList{"12.345", "= 0.000250915 = 250.91" + mu + "A"};
        QTest::newRow("divider output at Rb 0.47: the shown factors give the shown result")
            << 2 << QStringList{"6.3", "47000", "0.47"}
            << QStringList{"Vout = 0.0001340412 \u00d7 0.47 = 6.29994E-05 = 63" + mu + "V"};
        // Rx = 12.35 x 100000 / 100012.35 is 12.348, not the 12.34 shown; 12.35 / 49152.64 is 0.000251258, not the
        // 0.000251156 shown; 1.09914E-06 / 0.0082 is 0.000134041, not the 0.000134042 shown.
        QTest::newRow("loaded Rx at Rb 12.345: the shown factors give the shown result")
            << 3 << QStringList{"6.3", "47000", "12.345"} << QStringList{"12.345 \u00d7 100000", "= 12.34 = 12.34R"};
        QTest::newRow("loaded current at 12.345V: the shown factors give the shown result")
            << 3 << QStringList{"12.345"}
            << QStringList{"12.345", "47000 + 2152.64", "= 0.000251156 = 251.16" + mu + "A"};
        QTest::newRow("loaded output and load current at RL 0.0082: the shown factors give the shown result")
            << 3 << QStringList{"6.3", "47000", "2200", "0.0082"}
            << QStringList{"Vout = 0.00013404253 \u00d7 0.00819997 = 1.09914E-06 = 1.10" + mu + "V", "1.099145E-06",
                           "= 0.000134042 = 134.04" + mu + "A"};
        // 6150 / 0.02232434 is 275484.07: the equivalent's ninth decimal gives the shown 275484.02.
        QTest::newRow("parallel current at R1 0.022326: the equivalent carries the digits the current needs")
            << 1 << QStringList{"6150", "0.022326", "301"} << QStringList{"0.022324344", "= 275484.02 = 275.48kA"};
        // 14588 / (475 + 4.9969) is 30.391863 and 30.391864 x 4.9969 is 151.87: Rx's further digits give the
        // shown current and 151.86V.
        QTest::newRow("loaded at 14588V, Rb 5.2053, RL 124.8: Rx carries the digits the current and output need")
            << 3 << QStringList{"14588", "475", "5.2053", "124.8"}
            << QStringList{"475 + 4.9968843", "= 30.3918639 = 30.39A",
                           "Vout = 30.3918639 \u00d7 4.99688 = 151.86 = 151.86V"};
    }
    void currentCarriesTheDigitsOfItsProducts() {
        QFETCH(int, page);
        QFETCH(QStringList, values);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + page);
        for (int i = 0; i < values.size(); ++i) QVERIFY(pagecheck::enterValue(w, i, values[i]));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        for (const QString& t : calculationTexts) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join('|')));
    }

    void dividerOutputIsAFifth() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + 2);
        QVERIFY(pagecheck::enterValue(w, 0, "10"));
        QVERIFY(pagecheck::enterValue(w, 2, "11750"));
        QVERIFY(findText(w->Picture1, "Vout = 2V"));
    }

    void switchToggles() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + 4);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Press Switch"));
        const QStringList open = pagecheck::texts(w->Picture1);
        QCOMPARE(open.count("6.30V"), 3);  // both supply values and the left output
        w->trigger(0)->click();
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Release Switch"));
        QCOMPARE(pagecheck::texts(w->Picture1).count("6.30V"), 3);  // both supply values and the right output
        const auto* leftZero = findText(w->Picture1, QStringLiteral("0V"));
        QVERIFY(leftZero);
        // The switch state survives choosing another page and coming back.
        openPosition(kFirstPosition);
        w = openPosition(kFirstPosition + 4);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Release Switch"));
        w->trigger(0)->click();
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Press Switch"));
        // A redraw of its own does not flip the switch.
        w->results();
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Press Switch"));
    }

    // Labels that move with a typed value stay clear of the wires, curves, texts and edges beside them.
    void labelsClearAtEntries_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("two parallel at 0.47V: the reading ran onto the R1 branch")
            << "SimpleDC" << 1 << QStringList{"0=0.47"} << QStringList{"V = 470mV"};
        QTest::newRow("two parallel at 150kV")
            << "SimpleDC" << 1 << QStringList{"0=150000"} << QStringList{"V = 150kV"};
    }
    void labelsClearAtEntries() {
        pagecheck::verifyLabelsClear();
    }
};

VOLTARUNE_TEST_CLASS(TestSimpleDC)
#include "test_simple_dc.moc"
