// The active filters window: its pages at the defaults and after a value change, the figures at the cut-off
// frequency, the decade charts against the levels they must give, the value buttons of each page, and the sketch's
// labels clear of its lines.
#include <QtTest>
#include "support/TestMain.h"

#include "contents/GroupTable.h"
#include "drawing/Chart.h"
#include "drawing/Context.h"
#include "shell/SharedWindows.h"
#include "support/Fixture.h"
#include "support/LayoutChecks.h"
#include "support/PageChecks.h"
#include "topics/filters/ActiveFilters.h"
#include "values/ValueEntry.h"

using pagecheck::findText;
using pagecheck::missingOf;
using pagecheck::near;
using pagecheck::openPosition;
using topics::filters::ActiveFilters;
using topics::filters::FilterChart;

namespace {

int activeFirst() {
    return pagecheck::firstPosition("ActiveFilters");
}

}  // namespace

class TestActiveFilters : public QObject {
    Q_OBJECT
private slots:
    void pagesAtTheDefaults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::addColumn<QStringList>("graphTexts");
        QTest::addColumn<bool>("fourNotes");
        QTest::newRow("buffer") << 0 << "RC Low Pass Buffer Active Filter."
                                << QStringList{"Vin", "Resistor R1", "Capacitor C"} << QStringList{"1mV", "1k", "100nF"}
                                << QStringList{"fc cut-off @ -3dB point = 1.59kHz", "Vout @ -3dB = 707.11" +
                                                   QStringLiteral("\u00b5") + "V"}
                                << QStringList{"= 1000 = 1k", "= 1414.21 = 1.41k", "= 0.000707 = 707.11" + QStringLiteral("\u00b5") + "V"}
                                << QStringList{"Capacitance = 100nF", "Resistance = 1k",
                                               "Frequency cut-off @ -3dB point = 1.59kHz"}
                                << true;
        QTest::newRow("low pass") << 1 << "RC Low Pass Active Filter."
                                  << QStringList{"Vin", "Resistor R1", "Resistor R2", "Capacitor C2"}
                                  << QStringList{"1mV", "1k", "10k", "100nF"}
                                  << QStringList{"fc cut-off @ -3dB point = 159.15Hz", "Av = (-7.07)",
                                                 "Vout @ -3dB = -7.07mV"}
                                  << QStringList{"= 159.15 = 159.15Hz", "= 7071.07 = 7.07k", "Av = -",
                                                 "= (-7.07) = (-7.07)",
                                                 "Vout @ -3dB = 0.001 \u00d7 (-7.07) = (-0.00707) = -7.07mV"}
                                  << QStringList{"R2 = 10k", "C2 = 100nF", "Frequency cut-off @ -3dB point = 159.15Hz"}
                                  << true;
        QTest::newRow("high pass") << 2 << "RC High Pass Active Filter."
                                   << QStringList{"Vin", "Resistor R1", "Resistor R2", "Capacitor C1"}
                                   << QStringList{"1mV", "1k", "10k", "100nF"}
                                   << QStringList{"fc cut-off @ -3dB point = 1.59kHz", "Av = (-7.07)",
                                                  "Vout @ -3dB = -7.07mV"}
                                   << QStringList{"= 1591.55 = 1.59kHz", "= 1414.21 = 1.41k", "Av = -", "= (-7.07) = (-7.07)",
                                                  "Vout @ -3dB = 0.001 \u00d7 (-7.07) = (-0.00707) = -7.07mV"}
                                   << QStringList{"R1 = 1k", "C1 = 100nF", "Frequency cut-off @ -3dB point = 1.59kHz"}
                                   << false;
    }
    void pagesAtTheDefaults() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        QFETCH(QStringList, graphTexts);
        QFETCH(bool, fourNotes);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(activeFirst() + page);
        QVERIFY(dynamic_cast<ActiveFilters*>(w));
        QCOMPARE(w->Caption(), "ACTIVE FILTERS:   " + title);
        QCOMPARE(shell::ToolbarMask(26), 31);
        QCOMPARE(pagecheck::visibleButtons(w), buttons);
        QCOMPARE(pagecheck::visibleLabels(w), labels);
        QString missing = missingOf(w->Picture1, pictureTexts);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        missing = missingOf(w->Calcbox, calculationTexts);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        shell::PlotWindow* plot = shell::plotWindow();
        QVERIFY(!plot->isVisible());
        missing = missingOf(plot->Picture1, graphTexts);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        shell::CurrentForm = plot;
        const drawing::ChartModel* chart = drawing::CurrentChart();
        QVERIFY(chart);
        QCOMPARE(int(chart->data.size()), 81);
        QCOMPARE(chart->categoryScale.divisionsPerLabel, 10);
        QCOMPARE(chart->xTitle, QStringLiteral("Frequency. (log scale)"));
        QCOMPARE(chart->yTitle, QStringLiteral("dB"));
        QCOMPARE(chart->seriesPenStyles.at(2), 3);
        QCOMPARE(chart->data[80][0].toString(), QStringLiteral("100MHz"));
        w->TheoryButton();
        QVERIFY(!shell::TheoryText2.isEmpty());
        QCOMPARE(shell::TheoryText4.isEmpty(), !fourNotes);
    }

    void figuresAtCutOff_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("vin");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("fc");
        QTest::addColumn<double>("zin");
        QTest::addColumn<double>("av");
        QTest::addColumn<double>("vout");
        QTest::newRow("buffer") << 0 << 0.001 << 1000.0 << 10000.0 << 1591.55 << 1414.21 << 0.0 << 0.00070711;
        QTest::newRow("buffer, R1 doubled") << 0 << 0.001 << 2000.0 << 10000.0 << 795.77 << 2828.43 << 0.0 << 0.00070711;
        // At fc the feedback impedance is R2 / |1 + j| = R2 / root 2.
        QTest::newRow("low pass") << 1 << 0.001 << 1000.0 << 10000.0 << 159.15 << 7071.07 << -7.0711 << -0.0070711;
        QTest::newRow("low pass, R1 doubled") << 1 << 0.001 << 2000.0 << 10000.0 << 159.15 << 7071.07 << -3.5355
                                              << -0.0035355;
        QTest::newRow("high pass") << 2 << 0.001 << 1000.0 << 10000.0 << 1591.55 << 1414.21 << -7.0711 << -0.0070711;
        QTest::newRow("high pass, R2 doubled") << 2 << 0.001 << 1000.0 << 20000.0 << 1591.55 << 1414.21 << -14.142
                                               << -0.014142;
        // The op-amp runs from +/-15 V: an ideal output beyond a rail stands at that rail.
        QTest::newRow("high pass 5V, R1 1R: -35.36kV ideal, saturates at -15V")
            << 2 << 5.0 << 1.0 << 10000.0 << 1591549.43 << 1.4142 << -7071.068 << -15.0;
        QTest::newRow("low pass 5V, R1 1R: saturates at -15V") << 1 << 5.0 << 1.0 << 10000.0 << 159.15 << 7071.07
                                                               << -7071.068 << -15.0;
        QTest::newRow("buffer 30V: 21.21V ideal, saturates at +15V")
            << 0 << 30.0 << 1000.0 << 10000.0 << 1591.55 << 1414.21 << 0.0 << 15.0;
        QTest::newRow("high pass 2V, just within the rail") << 2 << 2.0 << 1000.0 << 10000.0 << 1591.55 << 1414.21
                                                            << -7.0711 << -14.142;
    }
    void figuresAtCutOff() {
        QFETCH(int, page);
        QFETCH(double, vin);
        QFETCH(double, r1);
        QFETCH(double, r2);
        QFETCH(double, fc);
        QFETCH(double, zin);
        QFETCH(double, av);
        QFETCH(double, vout);
        using namespace topics::filters;
        const ActiveFilter a = page == 0   ? lowPassBuffer(vin, r1, 1e-7)
                               : page == 1 ? lowPassActive(vin, r1, r2, 1e-7)
                                           : highPassActive(vin, r1, r2, 1e-7);
        QVERIFY2(near(a.fc, fc, 0.01), qPrintable(QString::number(a.fc)));
        QVERIFY2(near(a.zin, zin, 0.01), qPrintable(QString::number(a.zin)));
        QVERIFY(near(a.av, av, 1e-3));
        QVERIFY2(near(a.vout, vout, 1e-6 + 1e-4 * qAbs(vout)), qPrintable(QString::number(a.vout)));
        QCOMPARE(a.railed.saturated, qAbs(vout) == 15);
    }

    // The output line at an entered input: the gain carries the digits the shown output needs.
    void outputLineGivesItsValue_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("line");
        const QString x = QStringLiteral(" \u00d7 "), sq = QStringLiteral("\u00b2");
        // 7.30 x (-7.07) is -51.61; the gain at -3dB of -7.071 gives the shown -51.62.
        // 1 / (2 x 3.142 x 10000 x 5.6E-05) is 284.17mHz, the cut-off 284.21mHz needs pi to 3.14159.
        QTest::newRow("low pass C2 56uF, the cut-off's unit form: the shown factors give the shown result")
            << 1 << 3 << "56" << "2 \u00d7 3.14159 \u00d7 10000 \u00d7 5.6E-05";
        QTest::newRow("low pass at 7.3 V: the shown factors give the shown result")
            << 1 << 0 << "7.3" << "Vout @ -3dB = 7.30 \u00d7 (-7.071) = (-51.62) = -51.62V";
        QTest::newRow("high pass at 7.3 V: the shown factors give the shown result")
            << 2 << 0 << "7.3" << "Vout @ -3dB = 7.30 \u00d7 (-7.071) = (-51.62) = -51.62V";
        // 150000 x (-7.071068) is -1060660.20, not the -1060660.17 shown.
        QTest::newRow("output at 150000 V: the shown factors give the shown result")
            << 1 << 0 << "150000" << "Vout @ -3dB = 150000" + x + "(-7.0710678) = (-1060660.17) = -1.06MV";
        // 2200 x 1000 / 1414.21 is 1555.64, not the 1555.63 shown.
        QTest::newRow("buffer output at 2200 V: the shown factors give the shown result")
            << 0 << 0 << "2200" << "1414.214";
        // The root of 12.35 squared twice is 17.47, not the 17.46 shown.
        QTest::newRow("buffer Zin at 12.345 ohms: the shown factors give the shown result")
            << 0 << 1 << "12.345" << "12.345" + sq + " + 12.345" + sq;
        // 0.332 / 1000 is 0.000332, not the 0.00033234 shown; 10000 / 0.665 is 15037.59, not 15044.83.
        // The gain below 0.1 is written with three significant figures, as N writes it, not as -3.323402E-04 (whose
        // seven figures Zf carried) nor -0.001.
        QTest::newRow("low pass gain at R2 0.47 ohms: the shown factors give the shown gain, written -0.00033234")
            << 1 << 2 << "0.47"
            << "0.33234";
        QTest::newRow("low pass gain at R2 0.47 ohms: the gain as N writes it, not -3.323402E-04")
            << 1 << 2 << "0.47"
            << "= (-0.00033234) = (-0.00033234)";
        QTest::newRow("low pass gain at R2 1 ohm: -0.000707, not -0.001") << 1 << 2 << "1"
                                                                          << "= (-0.000707) = (-0.000707)";
        QTest::newRow("high pass gain at R1 0.47 ohms: the shown factors give the shown result")
            << 2 << 1 << "0.47" << "0.66468";
        // 1 / (2 x 3.141592654 x 0.0082 x 1E-07) is 194091394.00, not the 194091394.01 shown.
        QTest::newRow("cut-off at 0.0082 ohms: the shown factors give the shown result")
            << 1 << 2 << "0.0082" << "2" + x + "3.1415926536" + x + "0.0082" + x + "1E-07";
    }
    void outputLineGivesItsValue() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QString, line);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(activeFirst() + page);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, button, entry));
        QVERIFY2(findText(w->Calcbox, line), qPrintable(pagecheck::texts(w->Calcbox).join('|')));
    }

    // An output held at a rail says so, with the supply the page takes and the ideal value as worked.
    void outputHeldAtTheRail() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(activeFirst() + 2);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, 0, "5"));
        QVERIFY(pagecheck::enterValue(w, 1, "2"));
        QVERIFY(findText(w->Picture1, "Vout @ -3dB = -15V (saturated)"));
        QVERIFY(findText(w->Calcbox, "On a \u00b115V supply, beyond the -15V rail: the output saturates at -15V."));
        QVERIFY(!findText(w->Picture1, "-17.68kV"));
    }

    void decadeCharts_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<double>>("levels");
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("fc");
        QTest::newRow("buffer") << 0 << QList<double>{0, 0, -0.02, -1.45, -16.07, -35.96, -55.96, -75.96, -95.96}
                                << -3.01 << 1591.55;
        QTest::newRow("low pass") << 1
                                  << QList<double>{20, 19.98, 18.55, 3.93, -15.96, -35.96, -55.96, -75.96, -95.96}
                                  << 16.99 << 159.15;
        QTest::newRow("high pass") << 2 << QList<double>{-44.04, -24.04, -4.05, 14.52, 19.89, 20, 20, 20, 20}
                                   << 16.99 << 1591.55;
    }
    void decadeCharts() {
        QFETCH(int, page);
        QFETCH(QList<double>, levels);
        QFETCH(double, reference);
        QFETCH(double, fc);
        const FilterChart chart = topics::filters::activeChart(page, 1000, 10000, 1e-7);
        QCOMPARE(chart.labels.size(), 81);
        QCOMPARE(chart.labels.first(), QStringLiteral("1Hz"));
        QCOMPARE(chart.labels.last(), QStringLiteral("100MHz"));
        // The decades, every tenth row.
        for (int d = 0; d < 9; ++d) {
            const size_t r = size_t(10 * d);
            QVERIFY(chart.series[0][r]);
            QVERIFY2(near(*chart.series[0][r], levels[d], 0.02),
                     qPrintable(QString("%1: %2").arg(d).arg(*chart.series[0][r])));
        }
        for (const auto& level : chart.series[1]) QVERIFY(level && near(*level, reference, 0.01));
        // The plotted line crosses the reference (read between rows on the log scale) within 2% of fc.
        double crossing = 0;
        for (size_t r = 1; r < size_t(chart.labels.size()) && crossing == 0; ++r) {
            const double a = *chart.series[0][r - 1] - reference, b = *chart.series[0][r] - reference;
            if ((a < 0) != (b < 0))
                crossing = std::pow(10.0, (double(r - 1) + a / (a - b)) / 10);
        }
        QVERIFY2(qAbs(crossing / fc - 1) < 0.02, qPrintable(QString::number(crossing)));
    }

    void valueButtonsPerPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("kinds");
        const QString v = "Positive Voltage.", r = "Resistance.", c = "Capacitance.";
        QTest::newRow("buffer") << 0 << QStringList{v, r, c};
        QTest::newRow("low pass") << 1 << QStringList{v, r, r, c};
        QTest::newRow("high pass") << 2 << QStringList{v, r, r, c};
    }
    void valueButtonsPerPage() {
        QFETCH(int, page);
        QFETCH(QStringList, kinds);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(activeFirst() + page);
        QVERIFY(w);
        for (int i = 0; i < kinds.size(); ++i) {
            shell::plotWindow()->show();
            w->SelectButton[size_t(i)]->click();
            QCOMPARE(values::CurrentInputKind, kinds[i]);
            QVERIFY(!shell::plotWindow()->isVisible());
            forms::Form* entry = forms::FormRegistry::instance().existing(QStringLiteral("InputForm"));
            if (entry && entry->isLoaded()) entry->unload();
        }
    }

    void buttonTwoStoresPerPage() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(activeFirst());
        auto* a = dynamic_cast<ActiveFilters*>(w);
        QVERIFY(a);
        // Button 2 is the capacitor on page 0.
        QVERIFY(pagecheck::enterValue(w, 2, "0.2"));
        QCOMPARE(a->FilterCapacitance, 2e-7);
        QCOMPARE(a->ResistorR2, 10000.0);
        QVERIFY(findText(w->Picture1, "fc cut-off @ -3dB point = 795.77Hz"));
        // ... and the resistor R2 on page 1, whose set-up restores the defaults.
        w = openPosition(activeFirst() + 1);
        QCOMPARE(a->FilterCapacitance, 1e-7);
        QVERIFY(pagecheck::enterValue(w, 2, "20000"));
        QCOMPARE(a->ResistorR2, 20000.0);
        QCOMPARE(a->FilterCapacitance, 1e-7);
        QVERIFY(findText(w->Picture1, "fc cut-off @ -3dB point = 79.58Hz"));
        QVERIFY(findText(w->Picture1, "Av = (-14.14)"));
        QVERIFY(findText(shell::plotWindow()->Picture1, "R2 = 20k"));
        // The chart follows: the reference line lies 3 dB below the pass-band gain of 20 (26.02 dB).
        shell::CurrentForm = shell::plotWindow();
        const drawing::ChartModel* chart = drawing::CurrentChart();
        QVERIFY(chart);
        QVERIFY(near(chart->data[0][1].toDouble(), 26.02, 0.01));
        QVERIFY(near(chart->data[0][2].toDouble(), 23.01, 0.01));
    }

    void labelsClearAtEntries_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("buffer defaults: the response's axis was drawn through the 7 of Vin x 0.707")
            << "ActiveFilters" << 0 << QStringList{} << QStringList{"Vin \u00d7 0.707", "= -3dB"};
        QTest::newRow("buffer at 12.345 V, 0.47 ohms") << "ActiveFilters" << 0 << QStringList{"0=12.345", "1=0.47"}
                                                       << QStringList{"Vin \u00d7 0.707", "= -3dB", "12.35V"};
        QTest::newRow("low pass defaults") << "ActiveFilters" << 1 << QStringList{}
                                           << QStringList{"Vin \u00d7 Av", "= -3dB"};
        QTest::newRow("high pass defaults") << "ActiveFilters" << 2 << QStringList{}
                                            << QStringList{"Vin \u00d7 Av", "= -3dB"};
    }
    void labelsClearAtEntries() {
        pagecheck::verifyLabelsClear();
    }

    // The worked cut-off, gain and output lines stay inside the calculations box at long values.
    void workingInTheBox_data() {
        pagecheck::labelsClearColumns();
        const QStringList parts{"fc", "Av", "Vout", "GHz", "MHz"};
        QTest::newRow("high pass at R1 0.0082R: the cut-off's 194.09MHz ran past the box")
            << "ActiveFilters" << 2 << QStringList{"1=0.0082"} << parts;
        QTest::newRow("high pass at R1 and C1 0.0082: 2.37THz")
            << "ActiveFilters" << 2 << QStringList{"1=0.0082", "3=0.0082"} << parts;
        QTest::newRow("first page at R1 and C 0.0082") << "ActiveFilters" << 0 << QStringList{"1=0.0082", "2=0.0082"}
                                                       << parts;
        QTest::newRow("low pass at R2 and C2 0.0082")
            << "ActiveFilters" << 1 << QStringList{"2=0.0082", "3=0.0082"} << parts;
    }
    void workingInTheBox() {
        pagecheck::verifyLabelsClear();
    }
};

VOLTARUNE_TEST_CLASS(TestActiveFilters)
#include "test_active_filters.moc"
