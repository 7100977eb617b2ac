// The tuned circuits window: its pages at the defaults, the response chart of the bandwidth page, the exchange of
// the two currents on the coupling page and the Q of the selectivity page's acceptor.
#include <QtTest>
#include "support/TestMain.h"

#include "contents/GroupTable.h"
#include "drawing/Chart.h"
#include "drawing/Context.h"
#include "shell/SharedWindows.h"
#include "support/Fixture.h"
#include "support/PageChecks.h"
#include "topics/filters/TunedCircuits.h"
#include "pagedump/LayoutCheck.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

using pagecheck::findText;
using pagecheck::openPosition;
using topics::filters::TunedCircuits;

namespace {

const QString kMicro = QStringLiteral("\u00b5");
const QString kTimes = QStringLiteral(" \u00d7 ");

int tunedFirst() {
    for (int g = 1; g <= contents::GroupCount; ++g)
        if (contents::groupWindow(g) == QLatin1String("TunedCircuits")) return contents::TopicFirst(g);
    return 0;
}

}  // namespace

class TestTunedCircuits : public QObject {
    Q_OBJECT
private slots:
    void pagesAtTheDefaults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        const QString c = "100nF";
        QTest::newRow("resonance") << 0 << "Tuned Circuit at Resonance." << 15 << QStringList{c, "3mH"}
                                   // At resonance the two reactances are equal.
                                   << QStringList{"Resonate f = 9.19kHz", "w = 57735.03", "Xc = 173.21R",
                                                  "XL = 173.21R"}
                                   // Pi and the factors carry the digits each result needs.
                                   << QStringList{"w = 2" + kTimes + "3.141593" + kTimes + "9188.815 = 57735.03",
                                                  "2" + kTimes + "3.141593" + kTimes.chopped(1),
                                                  "0.003" + kTimes + "1E-07",
                                                  "= 9188.81 = 9.19kHz", "= 173.21 = 173.21R"};
        QTest::newRow("series")
            << 1 << "Series Circuit at Resonance." << 15 << QStringList{"250R", c, "3mH"}
            << QStringList{"Resonate Freq = 9.19kHz", "Xc = 173.21R", "XL = 173.21R", "Impedance Z = 250R"}
            << QStringList{"= 9188.81 = 9.19kHz", "= 250 = 250R", "2" + kTimes + "3.141593 " + kTimes.trimmed(),
                           "XL = 2" + kTimes + "3.1416" + kTimes + "9188.81" + kTimes + "0.003 = 173.21 = 173.21R"};
        QTest::newRow("parallel") << 2 << "Parallel Circuit at Resonance." << 15 << QStringList{"250R", c, "3mH"}
                                  << QStringList{"Xc = 173.21R", "XL = 173.21R", "Impedance Z = 250R"}
                                  << QStringList{"= 250 = 250R", "250" + kTimes + "173.21" + kTimes + "173.21",
                                                 "XL = 2" + kTimes + "3.1416" + kTimes + "9188.81" + kTimes +
                                                     "0.003 = 173.21 = 173.21R"};
        QTest::newRow("Q") << 3 << "Finding the Q of a Tuned Circuit." << 15 << QStringList{"250R", c, "3mH"}
                           << QStringList{"f = 9.19kHz", "Q Factor = 0.69", "70.7% Q = 100"} << QStringList{"= 0.69"};
        QTest::newRow("bandwidth") << 4 << "Tuned Circuit Bandwidth." << 31 << QStringList{"100R", c, "3mH"}
                                   << QStringList{"R = 100R", "Q Factor = 1.73", "Bandwidth = 5.31kHz"}
                                   << QStringList{"= 5.31kHz"};
        QTest::newRow("coupling") << 5 << "Coupling Tuned Circuits." << 15 << QStringList{"20mV", "5mA", "2mA", "1ms"}
                                  << QStringList{"E2 = 20mV", "I1 = 5mA", "I2 = 2mA", "t = 1ms", "M = 6.67mH"}
                                  << QStringList{"0.005 - 0.002", "= 0.00667 = 6.67mH", "Check.", "= 0.02 = 20mV"};
        QTest::newRow("selectivity")
            << 6 << "Selectivity." << 7 << QStringList{"100R", c, "25mH", "10R", "1" + kMicro + "F", "250mH"}
            << QStringList{"Series Acceptor = 3.18kHz",    "Z = 100R", "Q Factor = 5",     "Bandwidth = 636.62Hz",
                           "Parallel Rejector = 318.25Hz", "Z = 25k",  "Q Factor = 49.99", "Bandwidth = 6.37Hz"}
            << QStringList{};
    }
    void pagesAtTheDefaults() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(int, mask);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(tunedFirst() + page);
        QVERIFY(dynamic_cast<TunedCircuits*>(w));
        QCOMPARE(w->Caption(), "TUNED CIRCUITS:   " + title);
        QCOMPARE(shell::ToolbarMask(27), mask);
        QCOMPARE(pagecheck::visibleLabels(w), labels);
        QString missing = pagecheck::missingOf(w->Picture1, pictureTexts);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        missing = pagecheck::missingOf(w->Calcbox, calculationTexts);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        if (calculationTexts.isEmpty()) QVERIFY(pagecheck::texts(w->Calcbox).isEmpty());
        // Only the bandwidth page writes on the graph window; it stays hidden until the user shows it.
        shell::PlotWindow* plot = shell::plotWindow();
        QVERIFY(!plot->isVisible());
        QCOMPARE(pagecheck::texts(plot->Picture1).isEmpty(), page != 4);
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty());
        QVERIFY(shell::TheoryText4.isEmpty());
        // The coupled coils carry no labels of their own inside the turns: L1 and L2 stand beside them.
        if (page == 5) {
            QVERIFY(!pagecheck::texts(w->Picture1).contains("L"));
            QVERIFY(findText(w->Picture1, "L1") && findText(w->Picture1, "L2"));
        }
        // With ideal L and C the rejector's impedance at resonance is R itself, as the page works it.
        if (page == 2)
            QVERIFY(shell::TheoryText1.contains("cancel, so Z equals R, and away from resonance it falls below R."));
    }

    // The Q page's edge frequencies each stand under their own markers (x 300 to 308 and 332 to 340), either side
    // of the centre f.
    void edgeFrequencyLabelsUnderTheirMarkers() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(tunedFirst() + 3);
        QMap<QString, double> x;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Text && (op.text == "f1" || op.text == "f" || op.text == "f2"))
                x[op.text] = op.p1.x();
        QCOMPARE(x.size(), 3);
        // f1 stands at 290 on the page; the drawing's offset is the same for all three.
        const double offset = x["f1"] - 290;
        QVERIFY(x["f1"] < x["f"] && x["f"] < x["f2"]);
        QVERIFY2(x["f2"] - offset >= 330 && x["f2"] - offset <= 340, qPrintable(QString::number(x["f2"] - offset)));
        w->TheoryButton();
        QVERIFY(shell::TheoryText2.contains("bandwidth f2 - f1"));
    }

    // The Q page draws a parallel circuit beside the series one: its notes say where the series f and Q hold for it.
    void qPageNotesWhereTheParallelCircuitShares_data() {
        QTest::addColumn<QString>("phrase");
        QTest::newRow("R 250 and Q 0.69: the drawn parallel circuit has no resonance, the notes had not said so")
            << QString::fromUtf8("when R is larger than \u221a(L / C), a Q below 1");
        QTest::newRow("a low Q moves the parallel resonance below f") << QString::fromUtf8("f \u00d7 \u221a(1 - 1 / Q\u00b2)");
    }
    void qPageNotesWhereTheParallelCircuitShares() {
        QFETCH(QString, phrase);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(tunedFirst() + 3);
        QVERIFY(w);
        w->TheoryButton();
        QVERIFY2(shell::TheoryText3.contains(phrase), qPrintable(shell::TheoryText3));
    }

    // The parallel branches share one voltage: their currents are the phasors that cancel (IC up, IL down), not
    // the reactances, which add as vectors only in series.
    void parallelResonanceDrawsCurrentPhasors() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(tunedFirst() + 2);
        QVERIFY(w);
        QVERIFY(findText(w->Picture1, "Current phasors"));
        QVERIFY(findText(w->Picture1, "IL and IC cancel"));
        QVERIFY(findText(w->Picture1, "IC") && findText(w->Picture1, "IR"));
        QVERIFY(!findText(w->Picture1, "Impedance vectors"));
        // The series page keeps its impedance vectors.
        w = openPosition(tunedFirst() + 1);
        QVERIFY(findText(w->Picture1, "Impedance vectors"));
    }

    // A changing primary current induces an EMF in the secondary; what current flows depends on its circuit.
    void couplingTheoryInducesAnEmf() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(tunedFirst() + 5);
        QVERIFY(w);
        w->TheoryButton();
        QVERIFY(shell::TheoryText1.contains("induces an EMF (a voltage) in the secondary coil L2."));
        QVERIFY(!shell::TheoryText1.contains("induces a current"));
    }

    void responseChart_data() {
        QTest::addColumn<double>("ohms");
        QTest::addColumn<QList<double>>("levels");  // rows 0, 37, 38, 100
        QTest::addColumn<double>("reference");
        // The half-power line stands 3.01 dB below the 0 dB peak whatever R is.
        QTest::newRow("100R") << 100.0 << QList<double>{-16.354, -0.005, -0.005, -10.326} << -3.0103;
        QTest::newRow("250R") << 250.0 << QList<double>{-8.893, -0.001, -0.001, -4.091} << -3.0103;
        QTest::newRow("1R") << 1.0 << QList<double>{-56.252, -11.180, -11.100, -49.903} << -3.0103;
        QTest::newRow("1k") << 1000.0 << QList<double>{-1.529, -0.0001, -0.0001, -0.405} << -3.0103;
    }
    void responseChart() {
        QFETCH(double, ohms);
        QFETCH(QList<double>, levels);
        QFETCH(double, reference);
        const auto chart = topics::filters::responseChart(ohms, 1e-7, 0.003);
        QCOMPARE(chart.labels.size(), 101);
        QCOMPARE(int(chart.levels.size()), 101);
        const int rows[] = {0, 37, 38, 100};
        const double hertz[] = {2297.20, 9096.93, 9280.70, 20674.83};
        for (int k = 0; k < 4; ++k) {
            const size_t r = size_t(rows[k]);
            QVERIFY2(qAbs(chart.frequencies[r] - hertz[k]) < 0.05, qPrintable(QString::number(chart.frequencies[r])));
            QCOMPARE(chart.labels[qsizetype(r)], values::FrequencyText(chart.frequencies[r], 0));
            QVERIFY2(qAbs(chart.levels[r] - levels[k]) < 0.002, qPrintable(QString::number(chart.levels[r])));
            QVERIFY(chart.levels[r] < 0);
        }
        QVERIFY(qAbs(chart.reference - reference) < 1e-4);
    }

    void bandwidthPageFillsTheGraph() {
        testsupport::ShellFixture fx(true);
        drawing::ZoomStep = 2;
        auto* w = openPosition(tunedFirst() + 4);
        QVERIFY(w);
        QCOMPARE(drawing::ZoomStep, 2.0);
        shell::PlotWindow* plot = shell::plotWindow();
        QCOMPARE(plot->Caption(), w->Caption());
        // The heading keeps its normal size when the window is scaled up.
        const picture::DrawOp* q = findText(plot->Picture1, "Circuit Q = 1.73");
        QVERIFY(q);
        QCOMPARE(q->fontSize, 9.0);
        QVERIFY(findText(plot->Picture1, "Bandwidth @ -3dB = 5.31kHz"));
        QVERIFY(drawing::CurrentChart);
        shell::CurrentForm = plot;
        const drawing::ChartModel* chart = drawing::CurrentChart();
        QVERIFY(chart);
        QCOMPARE(int(chart->data.size()), 101);
        QCOMPARE(chart->xTitle, QStringLiteral("Frequency"));
        QCOMPARE(chart->yTitle, QStringLiteral("dB"));
        QCOMPARE(chart->seriesPenStyles.at(2), 3);
        QVERIFY(qAbs(chart->data[0][2].toDouble() + 3.0103) < 1e-4);
        QVERIFY(qAbs(chart->data[100][1].toDouble() + 10.32) < 0.01);
        // A new R redraws the chart with its own reference level.
        QVERIFY(pagecheck::enterValue(w, 0, "250"));
        shell::CurrentForm = plot;
        QVERIFY(qAbs(drawing::CurrentChart()->data[0][2].toDouble() + 3.0103) < 1e-4);
    }

    void couplingExchangesTheCurrents() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(tunedFirst() + 5);
        auto* t = dynamic_cast<TunedCircuits*>(w);
        QVERIFY(t);
        QVERIFY(pagecheck::enterValue(w, 2, "0.001"));
        QCOMPARE(t->CurrentI1, 0.001);
        QCOMPARE(t->CurrentI2, 0.005);
        // The labels show the currents as stored, as the picture does.
        QCOMPARE(pagecheck::visibleLabels(w), (QStringList{"20mV", "1mA", "5mA", "1ms"}));
        QVERIFY(findText(w->Picture1, "I1 = 1mA"));
        QVERIFY(findText(w->Picture1, "I2 = 5mA"));
        QVERIFY(findText(w->Picture1, "M = 5mH"));
        // An entry for I1 is stored as it comes, even above I2.
        QVERIFY(pagecheck::enterValue(w, 1, "0.009"));
        QCOMPARE(t->CurrentI1, 0.009);
        QCOMPARE(t->CurrentI2, 0.005);
        QCOMPARE(pagecheck::visibleLabels(w), (QStringList{"20mV", "9mA", "5mA", "1ms"}));
        QVERIFY(findText(w->Picture1, "M = 5mH"));
        // Equal currents give no rate of change: M cannot be worked, shows no value, and the check is left out.
        QVERIFY(pagecheck::enterValue(w, 1, "0.005"));
        QVERIFY(findText(w->Picture1, "M = cannot be worked"));
        QVERIFY(!findText(w->Picture1, "M = 0H"));
        QVERIFY(!findText(w->Calcbox, "Check."));
        QVERIFY(findText(w->Calcbox, "cannot be worked: division by zero"));
        // A rising current: the change is written larger first, so the quotient is the positive M shown.
        QVERIFY(pagecheck::enterValue(w, 1, "0.001"));
        QVERIFY(findText(w->Calcbox, "0.005 - 0.001"));
        QVERIFY(findText(w->Calcbox, "= 0.005 = 5mH"));
    }

    // The formulas on the picture name the change of current as the working writes it, the larger current first.
    void couplingFormulasNameTheChange_data() {
        QTest::addColumn<QString>("i1");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("worked");
        QTest::newRow("falling current, the defaults") << "0.005" << "I1 - I2" << "0.005 - 0.002";
        QTest::newRow("rising current: the formulas said I1 - I2 over a working of I2 - I1")
            << "0.001" << "I2 - I1" << "0.002 - 0.001";
    }
    void couplingFormulasNameTheChange() {
        QFETCH(QString, i1);
        QFETCH(QString, named);
        QFETCH(QString, worked);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(tunedFirst() + 5);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, 1, i1));
        const QStringList picture = pagecheck::texts(w->Picture1);
        QCOMPARE(picture.count(named), qsizetype(2));
        QCOMPARE(picture.count(named == "I1 - I2" ? QStringLiteral("I2 - I1") : QStringLiteral("I1 - I2")), qsizetype(0));
        QVERIFY2(pagecheck::texts(w->Calcbox).count(worked) == 2, qPrintable(pagecheck::texts(w->Calcbox).join('|')));
    }

    // Worked lines at an entered value: the shown factors give the shown result.
    void workedLinesGiveTheirResults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("lines");
        const QString x = QStringLiteral(" \u00d7 ");
        // R 7.3 ohms: 9188.81 / 23.73 is 387.22Hz, the circuit's Q of 23.7267 gives 387.28Hz.
        QTest::newRow("bandwidth at 7.3 ohms: the shown factors give the shown result")
            << 4 << 0 << "7.3" << QStringList{"9188.8149", "23.7267", "= 387.28Hz"};
        // E2 7.3 V: 2.43 x 3 is 7.29, M of 2.433 H gives the induced 7.30 V.
        QTest::newRow("mutual inductance check at 7.3 V: the shown factors give the shown result")
            << 5 << 0 << "7.3" << QStringList{"2.433 " + QString(QChar(0xd7)), "= 7.30 = 7.30V"};
        // L 12.345H: 900.025 x 12.35 is 11115.31, not the 11110.81 shown.
        QTest::newRow("XL from w at 12.345H: the shown factors give the shown result")
            << 0 << 1 << "12.345" << QStringList{"XL = 900.025" + x + "12.345 = 11110.81 = 11.11k"};
        // L 150000H: 2 pi x 1.299495 x 150000 is 1224745.18, not the 1224744.87 shown.
        QTest::newRow("series XL at 150000H: the shown factors give the shown result")
            << 1 << 2 << "150000"
            << QStringList{"XL = 2" + x + "3.14159265" + x + "1.29949467" + x + "150000 = 1224744.87 = 1.22M"};
        QTest::newRow("parallel Xc at 150000H: the shown factors give the shown result")
            << 2 << 2 << "150000" << QStringList{"2" + x + "3.14159265" + x + "1.29949467" + x + "1E-07"};
        // R 0.47 ohms: 173.21 / 0.47 is 368.53, not the 368.52 shown.
        QTest::newRow("Q at 0.47 ohms: the shown factors give the shown result")
            << 3 << 0 << "0.47" << QStringList{"173.205", "0.47", "= 368.52"};
    }
    void workedLinesGiveTheirResults() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QStringList, lines);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(tunedFirst() + page);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, button, entry));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        for (const QString& t : lines) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join('|')));
    }

    // The w line at C and L both entered: pi and f carry the digits that give w as shown.
    void omegaLineGivesItsResult_data() {
        QTest::addColumn<QString>("farads");
        QTest::addColumn<QString>("henries");
        QTest::addColumn<QString>("line");
        const QString x = QStringLiteral(" \u00d7 ");
        QTest::newRow("99999uF and 99999H: 2 x 3.142 x 0.00159 is 0.00999, not the 0.0100 shown")
            << "99999" << "99999" << "w = 2" + x + "3.142" + x + "0.001592 = 0.0100";
        QTest::newRow("defaults") << "0.1" << "0.003" << "w = 2" + x + "3.141593" + x + "9188.815 = 57735.03";
    }
    void omegaLineGivesItsResult() {
        QFETCH(QString, farads);
        QFETCH(QString, henries);
        QFETCH(QString, line);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(tunedFirst());
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, 0, farads));
        QVERIFY(pagecheck::enterValue(w, 1, henries));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        QVERIFY2(calc.contains(line), qPrintable(calc.join('|')));
    }

    // The working of f stays inside its box: where pi's digits would push the result past the edge, pi is named.
    void resonanceLineInsideTheBox_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("farads");
        QTest::addColumn<QString>("pi");
        QTest::newRow("defaults: pi's digits fit") << 2 << "0.1"
                                                   << "2 \u00d7 3.141593 \u00d7";
        QTest::newRow("parallel at 47pF: 423.85kHz ran past the edge") << 2 << "0.000047"
                                                                       << "2 \u00d7 pi \u00d7";
        QTest::newRow("series at 47pF: 423.85kHz ran past the edge") << 1 << "0.000047"
                                                                     << "2 \u00d7 pi \u00d7";
        // Page 0's second entry is L: at 1uH its f line ran past the edge too.
        QTest::newRow("resonance page at 1uH: 503.29kHz ran past the edge") << 0 << "0.000001"
                                                                           << "2 \u00d7 pi \u00d7";
    }
    void resonanceLineInsideTheBox() {
        QFETCH(int, page);
        QFETCH(QString, farads);
        QFETCH(QString, pi);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(tunedFirst() + page);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, 1, farads));
        QCOMPARE(pagedump::pastRightEdgeFindings(w->Calcbox.data()), QStringList{});
        const QStringList calc = pagecheck::texts(w->Calcbox);
        QVERIFY2(calc.contains(pi), qPrintable(calc.join('|')));
    }

    // The working of f: its root sign stands after the shown digits of pi and over L x C, whatever digits pi needs.
    void resonanceRootClearOfItsFigures_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::newRow("defaults: pi to 3.141593, the root sign ran through its digits") << 0 << 0 << "0.1";
        QTest::newRow("10H: pi to 3.1416, the root sign ran through its digits") << 0 << 1 << "10";
        QTest::newRow("100pF: pi to 3.1415927") << 0 << 0 << "0.0001";
        QTest::newRow("series page at 100pF") << 1 << 1 << "0.0001";
    }
    void resonanceRootClearOfItsFigures() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(tunedFirst() + page);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, button, entry));
        for (const QString& finding : pagedump::layoutFindings(w->Calcbox.data()))
            QVERIFY2(!finding.startsWith(u"crosses:") && !finding.startsWith(u"overlap:"), qPrintable(finding));
    }

    void acceptorQ_data() {
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("bandwidth");
        QTest::newRow("default") << 100.0 << 5.0 << 636.62;
        QTest::newRow("R1 above XL1") << 1000.0 << 0.5 << 6366.2;
        // Q is the ratio XL / R itself, not the whole number below it.
        QTest::newRow("Q not a whole number") << 260.0 << 1.9231 << 1655.21;
        QTest::newRow("large Q") << 0.01 << 50000.0 << 0.0637;
    }
    // The Q page's sketch: each curve's "70.7%" line stands at 70.7% of its peak above the frequency axis (y 170),
    // and its f1 and f2 markers where the curve's flanks cross that line.
    void halfPowerMarkersMeetTheirCurve_data() {
        QTest::addColumn<int>("colour");
        QTest::newRow("Q = 100: its line at 70.7% (y 64.3), not 60% (y 80) off its markers") << 6;
        QTest::newRow("Q = 50: its line at y 113.8, its markers at 301.1 and 338.9") << 2;
        QTest::newRow("Q = 25: its line at y 137.8, its markers at 295.5 and 344.5") << 12;
    }
    void halfPowerMarkersMeetTheirCurve() {
        QFETCH(int, colour);
        testsupport::ShellFixture fx(true);
        auto* w = dynamic_cast<TunedCircuits*>(openPosition(tunedFirst() + 3));
        QVERIFY(w);
        const QColor k = drawing::colourOf(colour);
        const double scale = 1.28, offset = 50, axis = 170;
        double level = -1, peak = -1;
        QList<double> markers;
        std::vector<QPointF> curve;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.colour != k) continue;
            if (op.kind == picture::DrawOp::Line && op.style == picture::DashDot) {
                if (op.p1.y() == op.p2.y()) level = op.p1.y() / scale;
                else markers << op.p1.x() - offset;
            }
            if (op.kind == picture::DrawOp::Circle && op.aspect == 0.5 && qAbs(op.p1.x() - offset - 320) < 0.5) peak = op.p1.y() / scale - op.radius * op.aspect;
            if (op.kind == picture::DrawOp::Point) curve.push_back({op.p1.x() - offset, op.p1.y() / scale});
        }
        QVERIFY(level > 0 && peak > 0);
        QCOMPARE(int(markers.size()), 2);
        QVERIFY2(qAbs((axis - level) / (axis - peak) - 0.7071) < 1e-3,
                 qPrintable(QString::number((axis - level) / (axis - peak))));
        // Each marker meets the flank point nearest to it in x within a unit of the level.
        for (const double x : markers) {
            QPointF nearest = curve.front();
            for (const QPointF& p : curve)
                if (qAbs(p.x() - x) < qAbs(nearest.x() - x)) nearest = p;
            QVERIFY2(qAbs(nearest.y() - level) < 1,
                     qPrintable(QStringLiteral("at x %1 the curve is at %2, the line at %3").arg(x).arg(nearest.y()).arg(level)));
        }
    }

    void acceptorQ() {
        QFETCH(double, r1);
        QFETCH(double, q);
        QFETCH(double, bandwidth);
        const auto s = topics::filters::selectivity(r1, 1e-7, 0.025, 10, 1e-6, 0.25);
        QVERIFY(qAbs(s.f1 - 3183.10) < 0.01);
        QVERIFY2(qAbs(s.q1 - q) < 1e-3 * qMax(1.0, q), qPrintable(QString::number(s.q1)));
        QVERIFY2(qAbs(s.bw1 - bandwidth) < 1e-3 * bandwidth + 0.05, qPrintable(QString::number(s.bw1)));
        QVERIFY(qAbs(s.bw1 - s.f1 / s.q1) < 1e-3 * s.bw1);
        QVERIFY(qAbs(s.q2 - 49.99) < 1e-3);
        QVERIFY(qAbs(s.zd - 25000) < 0.1);
    }

    // The rejector's coil resistance pulls its resonance down: f0 = root(1 / LC - R^2 / L^2) / 2 pi.
    void rejectorResonance_data() {
        QTest::addColumn<QStringList>("entries");  // R1 C1 L1 R2 C2 L2, empty for the defaults
        QTest::addColumn<double>("f2");
        QTest::addColumn<double>("q2");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("defaults") << QStringList{} << 318.246 << 49.990
                                  << QStringList{"Parallel Rejector = 318.25Hz", "Q Factor = 49.99",
                                                 "Bandwidth = 6.37Hz"};
        QTest::newRow("1k 1uF 1H, 100R 10uF 4H")
            << QStringList{"1000", "1", "1", "100", "10", "4"} << 24.848 << 6.245
            << QStringList{"Parallel Rejector = 24.85Hz", "Q Factor = 6.24", "Z = 4k", "Bandwidth = 3.98Hz",
                           "Series Acceptor = 159.15Hz", "Q Factor = 1"};
        // R2 at or above root(L2 / C2) = 500R leaves 1 / LC - R^2 / L^2 not positive: no resonance to show.
        QTest::newRow("R2 1k above root(L2/C2) 500R: no resonance, no 0 Hz or Q")
            << QStringList{"100", "0.1", "0.025", "1000"} << 0.0 << 0.0
            << QStringList{"Parallel Rejector: no resonance", "No resonance: R2 is not",
                           "below " + QString(QChar(0x221a)) + "(L2 / C2) = 500R"};
        QTest::newRow("R2 500R, critically damped: no resonance")
            << QStringList{"100", "0.1", "0.025", "500"} << 0.0 << 0.0
            << QStringList{"Parallel Rejector: no resonance"};
    }
    void rejectorResonance() {
        QFETCH(QStringList, entries);
        QFETCH(double, f2);
        QFETCH(double, q2);
        QFETCH(QStringList, shown);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(tunedFirst() + 6);
        for (int i = 0; i < entries.size(); ++i) QVERIFY(pagecheck::enterValue(w, i, entries[i]));
        auto* t = dynamic_cast<TunedCircuits*>(w);
        QVERIFY(t);
        const auto s = topics::filters::selectivity(t->AcceptorResistance, t->AcceptorCapacitance,
                                                    t->AcceptorInductance, t->RejectorResistance,
                                                    t->RejectorCapacitance, t->RejectorInductance);
        QVERIFY2(qAbs(s.f2 - f2) < 1e-3, qPrintable(QString::number(s.f2, 'g', 9)));
        QVERIFY2(qAbs(s.q2 - q2) < 1e-3, qPrintable(QString::number(s.q2, 'g', 9)));
        const QString missing = pagecheck::missingOf(w->Picture1, shown);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void largeR1OnTheSelectivityPage() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(tunedFirst() + 6);
        QVERIFY(pagecheck::enterValue(w, 0, "1000"));
        QVERIFY2(findText(w->Picture1, "Q Factor = 0.50"), qPrintable(pagecheck::texts(w->Picture1).join('|')));
        QVERIFY(findText(w->Picture1, "Bandwidth = 6.37kHz"));
    }

    void rejectorWithoutAResonance() {
        // R2 squared over L2 above 1 / (L2 C2): no resonant frequency, and no bandwidth to speak of.
        const auto s = topics::filters::selectivity(100, 1e-7, 0.025, 1e4, 1e-6, 0.25);
        QVERIFY(!s.rejects);
        QCOMPARE(s.f2, 0.0);
        QCOMPARE(s.q2, 0.0);
        QCOMPARE(s.bw2, 0.0);
        QCOMPARE(s.zd, 0.0);
    }
};

VOLTARUNE_TEST_CLASS(TestTunedCircuits)
#include "test_tuned_circuits.moc"
