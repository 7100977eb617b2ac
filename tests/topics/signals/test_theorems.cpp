// The circuit theorems window: its calculations, its pages as the contents open them, the arrangement switch,
// the one message and the graph of the power transfer.
#include <QtTest>
#include <cmath>
#include "support/LayoutChecks.h"
#include "support/TestMain.h"

#include "SignalsTestSupport.h"
#include "platform/vb/Vb.h"
#include "shell/SharedWindows.h"
#include "topics/signals/CircuitTheoremCalculations.h"
#include "topics/signals/CircuitTheorems.h"
#include "values/Formatting.h"
#include "values/Units.h"

using namespace signalstest;
using namespace topics::signalcircuits;

namespace {

CircuitTheorems* open(int page) {
    return openPage<CircuitTheorems>(QStringLiteral("CircuitTheorems"), page);
}

bool near(double got, double expected, double tolerance) {
    return std::fabs(got - expected) <= tolerance;
}

// A number as the worked lines write it.
QString num(double v) {
    return values::WorkedText(v);
}

QString thevenin() {
    return "Th" + vb::Chr(233) + "venin";
}

QString cross() {
    return vb::Chr(215);
}

bool drawnWith(const picture::PictureBox* pic, const QString& part) {
    for (const QString& t : texts(pic))
        if (t.contains(part)) return true;
    return false;
}

// No text shows a value that is not a number.
bool allFinite(const shell::TopicWindow* w) {
    for (const QString& t : texts(w->Picture1) + texts(w->Calcbox))
        if (t.contains(QChar(0x221E)) || t.contains(u'?')) return false;
    return true;
}

QStringList shownButtons(const shell::TopicWindow* w) {
    QStringList out;
    for (size_t i = 0; i < w->SelectButton.size(); ++i)
        if (!w->SelectButton[i]->isHidden()) out << w->SelectButton[i]->text() + "=" + w->InputLabel[i]->caption();
    return out;
}

}  // namespace

class TestTheorems : public QObject {
    Q_OBJECT
private slots:
    // ---- The calculations ----

    void superpositionNetwork() {
        const SuperpositionNetwork n = superposition(25, 32, 5000, 2000, 3000);
        QVERIFY(near(n.P13, 1875, 0.01));
        QVERIFY(near(n.P23, 1200, 0.01));
        QVERIFY(near(n.Va, 32 * 1875 / 3875.0, 1e-4));
        QVERIFY(near(n.Vb, 25 * 1200 / 6200.0, 1e-4));
        QVERIFY(near(n.V3, 20.32, 0.01));
        QVERIFY(near(n.I3, 0.00677, 1e-5));
    }

    void conductorVoltageSums_data() {
        QTest::addColumn<double>("r1");
        QTest::addColumn<bool>("aiding");
        QTest::addColumn<double>("vr1");
        QTest::addColumn<double>("vr2");
        QTest::addColumn<double>("vr");
        QTest::newRow("opposing") << 5000.0 << false << 12.50 << 15.99 << -3.49;
        QTest::newRow("aiding") << 5000.0 << true << 12.50 << 15.99 << 28.50;
        // A very large R1 leaves the plain series loop of the two generators.
        QTest::newRow("series loop") << 15e6 << false << 12.5 << 16.0 << -3.5;
    }
    void conductorVoltageSums() {
        QFETCH(double, r1);
        QFETCH(bool, aiding);
        QFETCH(double, vr1);
        QFETCH(double, vr2);
        QFETCH(double, vr);
        const ConductorVoltages c = topics::signalcircuits::conductorVoltages(25, 32, r1, 2, 3, aiding);
        QVERIFY2(near(c.VR1, vr1, 0.01), qPrintable(QString::number(c.VR1)));
        QVERIFY2(near(c.VR2, vr2, 0.01), qPrintable(QString::number(c.VR2)));
        QVERIFY2(near(c.VR, vr, 0.01), qPrintable(QString::number(c.VR)));
    }

    void sources() {
        const VoltageSource s = voltageSource(25, 4.2, 500);
        QVERIFY(near(s.Is, 25 / 4.2, 1e-4));
        QVERIFY(near(s.Idiv, 0.0496, 1e-4));
        QVERIFY(near(s.Iq, s.Idiv, 1e-7));
        QVERIFY(near(s.Vload, 24.79, 0.01));
        QVERIFY(near(s.Vrs, 0.21, 0.01));
        // A load equal to Rs takes half the source voltage.
        QVERIFY(near(voltageSource(25, 4.2, 4.2).Vload, 12.5, 1e-4));

        const CurrentGenerator g = currentGenerator(0.3, 0.25, 500);
        QVERIFY(near(g.V, 0.075, 1e-4));
        QVERIFY(near(g.Iload, 0.00015, 1e-6));
        QVERIFY(near(g.Iload + g.IRp, 0.3, 1e-6));
        const CurrentGenerator none = currentGenerator(0, 0.25, 500);
        QCOMPARE(none.V + none.Iload + none.IRp + none.Itotal, 0.0);
    }

    void theveninValues() {
        const LoadedDivider d = loadedDivider(25, 5000, 2000, 0.0025);
        QVERIFY(near(d.Vout, 7.142857, 1e-4));
        QVERIFY(near(d.RTH, 1428.57, 0.01));
        QVERIFY(near(d.VTH, 3.5714, 1e-3));
        QVERIFY(d.Rload && near(*d.Rload, 1428.57, 0.1));
        const LoadedDivider over = loadedDivider(25, 5000, 2000, 0.006);
        QVERIFY(near(over.VTH, -1.43, 0.01));
        // 6 mA is above the short-circuit current 7.14 V / 1.43k = 5 mA: no load resistance (it would be -238R).
        QVERIFY(over.overloaded && !over.Rload);
        QVERIFY(near(over.shortCircuit, 0.005, 1e-9));
        // Exactly the short-circuit current: a short circuit, 0 ohms.
        const LoadedDivider shorted = loadedDivider(25, 5000, 2000, 0.005);
        QVERIFY(!shorted.overloaded && shorted.Rload && near(*shorted.Rload, 0, 1e-6));
        QVERIFY(loadedDivider(25, 5000, 2000, -0.001).VTH > 7.14);
        QVERIFY(!loadedDivider(25, 5000, 2000, 0).Rload);

        const TheveninSource t = theveninSource(25, 4.2, 5000, 2000);
        QVERIFY(t.VTH && near(*t.VTH, 24.98, 0.01));
        QVERIFY(t.RTH && near(*t.RTH, 2004.20, 0.01));
        const TheveninSource none = theveninSource(25, 4.2, -4.2, 2000);
        QVERIFY(!none.VTH && !none.RTH);
    }

    void nortonValues() {
        const NortonNetwork n = norton(25, 5000, 2000, 3000, 500);
        QVERIFY(near(n.Rn, 4428.57, 0.01));
        QVERIFY(near(n.VTH, 7.1428, 1e-3));
        QVERIFY(near(n.Requiv, 6200, 0.01));
        QVERIFY(near(n.I, 0.004032, 1e-6));
        QVERIFY(near(n.In, n.VTH / n.Rn, 1e-7));
        QVERIFY(near(n.Vef, 0.7246, 1e-3));
        QVERIFY(n.Iload && near(*n.Iload, 0.001449, 1e-6));
        // The load changes only the load voltage and current.
        const NortonNetwork big = norton(25, 5000, 2000, 3000, 1e9);
        QCOMPARE(big.In, n.In);
        QVERIFY(near(big.Vef, n.VTH, 1e-3));
        QVERIFY(near(*norton(25, 5000, 2000, 3000, 1e-3).Iload, n.In, 1e-8));
    }

    void powerTransferSweep() {
        const PowerTransfer t = powerTransfer(25, 4.2, 500);
        QCOMPARE(t.step, 5.0);
        QVERIFY(near(t.Pact, 1.23, 0.01));
        QVERIFY(near(t.Imax, 5.95, 0.01));
        // The most a load can take, with RL = Rs: 25² / (4 × 4.2) W, the peak of the sweep.
        QVERIFY(near(t.Pmax, 37.20, 0.01));
        QVERIFY(near(powerTransfer(12, 8, 8).Pmax, 4.5, 1e-4));
        // Each row a load of its own, 0 to the sweep's end: no second row at RL = 0 shifting every label by a step.
        QCOMPARE(t.L[0], 0.0);
        QCOMPARE(t.L[1], 5.0);
        QCOMPARE(t.L[2], 10.0);
        QCOMPARE(t.L[100], 500.0);
        QCOMPARE(t.P[0], 0.0);
        const auto peak = [](const PowerTransfer& p) {
            return int(std::max_element(p.P.begin(), p.P.end()) - p.P.begin());
        };
        // The swept value nearest Rs, the first step; with Rload twice Rs the peak lies at RL = Rs, Vs² / 4Rs.
        QCOMPARE(peak(t), 1);
        const PowerTransfer twice = powerTransfer(25, 50, 100);
        QCOMPARE(twice.L[size_t(peak(twice))], 50.0);
        QVERIFY(near(twice.P[size_t(peak(twice))], 25.0 * 25 / 200, 1e-4));
        // Rs not below Rload: the sweep reaches 2 x Rs, so its peak (RL = Rs = 500R) stays on the graph rather than
        // the curve rising to its last row.
        const PowerTransfer large = powerTransfer(25, 500, 400);
        QCOMPARE(large.step, 10.0);
        QCOMPARE(large.L[size_t(peak(large))], 500.0);
        QVERIFY(near(large.P[size_t(peak(large))], large.Pmax, 1e-9));
    }

    void powerChartScale_data() {
        QTest::addColumn<double>("vs");
        QTest::addColumn<double>("rs");
        QTest::addColumn<double>("rload");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("label10");
        // Row 2 is two steps: 10 ohms of a 5-ohm step, the axis marking every tenth row at 50 ohms.
        QTest::newRow("watts") << 25.0 << 4.2 << 500.0 << 1.0 << "Power W" << values::ResistanceText(10)
                               << values::ResistanceText(50);
        // 0.5 W and 0.5 mW into 2 ohms of 4; the sweep spans 2 x Rs = 4 ohms, so its peak stands mid-graph.
        QTest::newRow("milliwatts") << 1.5 << 2.0 << 2.0 << 1000.0 << "Power mW" << values::ResistanceText(0.08)
                                    << values::ResistanceText(0.4);
        QTest::newRow("microwatts") << 0.0474342 << 2.0 << 2.0 << 1e6 << "Power " + vb::Chr(181) + "W"
                                    << values::ResistanceText(0.08) << values::ResistanceText(0.4);
        // A 0.15-ohm step: the tenth row's point is at 1.5 ohms; a label cut to whole ohms read 1R under it (and 7R
        // under the 8-ohm peak of an 8-ohm source), so the labels name the load worked.
        QTest::newRow("labels name the load, not its whole ohms")
            << 25.0 << 4.2 << 15.0 << 1.0 << "Power W" << values::ResistanceText(0.3) << values::ResistanceText(1.5);
        QTest::newRow("peak of an 8-ohm source under 8R")
            << 12.0 << 8.0 << 20.0 << 1.0 << "Power W" << values::ResistanceText(0.4) << values::ResistanceText(2);
    }
    void powerChartScale() {
        QFETCH(double, vs);
        QFETCH(double, rs);
        QFETCH(double, rload);
        QFETCH(double, factor);
        QFETCH(QString, title);
        QFETCH(QString, label2);
        QFETCH(QString, label10);
        const PowerTransfer t = powerTransfer(vs, rs, rload);
        const PowerChart c = powerChart(t, rload);
        QCOMPARE(c.factor, factor);
        QCOMPARE(c.yTitle, title);
        QCOMPARE(c.labels.size(), 101);
        QCOMPARE(c.labels[2], label2);
        QCOMPARE(c.labels[10], label10);
        // The row labelled with Rs holds the greatest power, Vs² / 4Rs, wherever Rs lies on a step.
        const qsizetype atRs = c.labels.indexOf(values::ResistanceText(rs));
        if (atRs >= 0) QVERIFY(near(c.values[size_t(atRs)].toDouble(), factor * vs * vs / (4 * rs), 1e-9 * factor));
        QCOMPARE(c.values[50].toDouble(), double(double(factor * double(t.P[50]))));
    }

    // ---- The window ----

    void pagesOpenFromTheContents_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("trigger");
        const QString v = values::VoltageText(25), r1 = values::ResistanceText(5000), r2 = values::ResistanceText(2000);
        const QString rs = values::ResistanceText(4.2), rl = values::ResistanceText(500);
        QTest::newRow("superposition 1") << 0 << "Superposition Theorem 1." << 15
                                         << QStringList{"V1=" + v, "V2=" + values::VoltageText(32), "R1=" + r1,
                                                        "R2=" + r2, "R3=" + values::ResistanceText(3000)}
                                         << true;
        QTest::newRow("superposition 2") << 1 << "Superposition Theorem 2." << 15
                                         << QStringList{"V1=" + v, "V2=" + values::VoltageText(32), "R1=" + r1,
                                                        "Ra=" + values::ResistanceText(2),
                                                        "Rb=" + values::ResistanceText(3)}
                                         << true;
        QTest::newRow("voltage source") << 2 << "Constant Voltage Source." << 15
                                        << QStringList{"Vs=" + v, "Rs=" + rs, "Rload=" + rl} << false;
        QTest::newRow("current generator")
            << 3 << "Constant Current Generator." << 15
            << QStringList{"Is=" + values::CurrentText(0.3), "Rp=" + values::ResistanceText(0.25), "Rload=" + rl}
            << false;
        QTest::newRow("thevenin 1") << 4 << thevenin() + "'s Theorem 1." << 15
                                    << QStringList{"Vin=" + v, "R1=" + r1, "R2=" + r2,
                                                   "Iload=" + values::CurrentText(0.0025)}
                                    << false;
        QTest::newRow("thevenin 2") << 5 << thevenin() + "'s Theorem 2." << 15
                                    << QStringList{"V=" + v, "Rs=" + rs, "R1=" + r1, "R2=" + r2} << false;
        QTest::newRow("norton") << 6 << "Norton's Theorem." << 15
                                << QStringList{"Vin=" + v, "R1=" + r1, "R2=" + r2, "R3=" + values::ResistanceText(3000),
                                               "Rload=" + rl}
                                << false;
        QTest::newRow("maximum power") << 7 << "Maximum Power Transfer." << 31
                                       << QStringList{"Vs=" + v, "Rs=" + rs, "Rload=" + rl} << false;
    }
    void pagesOpenFromTheContents() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(int, mask);
        QFETCH(QStringList, buttons);
        QFETCH(bool, trigger);
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), "CIRCUIT THEOREMS:   " + title);
        QCOMPARE(shell::ToolbarMask(30), mask);
        QCOMPARE(shownButtons(w), buttons);
        QCOMPARE(!w->Trigger[0]->isHidden(), trigger);
        QVERIFY(w->Trigger[1]->isHidden() && w->Trigger[2]->isHidden());
        QVERIFY(texts(w->Calcbox).size() > 3);
        QVERIFY(allFinite(w));
        QVERIFY(fx.boxes.empty());
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty());
        QCOMPARE(shell::TheoryText4.isEmpty(), page == 3);
        // The letters joined from their codes, none left as a code.
        const QString notes = shell::TheoryText1 + shell::TheoryText2 + shell::TheoryText3 + shell::TheoryText4;
        QVERIFY(!notes.contains(u'{'));
        QCOMPARE(notes.contains(thevenin()), page >= 4 && page <= 6);
        if (page == 7) QVERIFY(notes.contains("I" + vb::Chr(178) + " " + cross() + " RLoad"));
        // A current generator holds its load current only with Rp large against the load (here Rp is 0.25R).
        if (page == 3) QVERIFY(notes.contains("Only an Rp large against Rload keeps the load current near Is"));
        // The superposed currents run opposite ways; the real current, their difference, runs one way only.
        if (page == 1) QVERIFY(notes.contains("the real current is their difference and flows one way"));
    }

    void superpositionArrangements_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("secondText");
        const auto vr = [](bool aiding) {
            const ConductorVoltages c = conductorVoltages(25, 32, 5000, 2, 3, aiding);
            // Aiding, the parts carry the digits their sum needs: 12.50 + 15.99 would read 28.49, not 28.50.
            const QString parts = aiding ? QStringLiteral("12.502 + 15.993") : num(c.VR1) + " - " + num(c.VR2);
            return "VR = " + parts + " = " + num(c.VR) + " = " + values::VoltageText(c.VR);
        };
        const SuperpositionNetwork n = superposition(25, 32, 5000, 2000, 3000);
        QTest::newRow("page 0") << 0 << "Short V1"
                                << "Short V2"
                                << " = " + values::VoltageText(n.Vb) << " = " + values::VoltageText(n.Va);
        QTest::newRow("page 1") << 1 << "Voltage Aiding"
                                << "Voltage Opposing" << vr(false) << vr(true);
    }
    void superpositionArrangements() {
        QFETCH(int, page);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstText);
        QFETCH(QString, secondText);
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(page);
        QVERIFY(w);
        QCOMPARE(w->AlternateCircuit, false);
        QCOMPARE(w->Trigger[0]->text(), first);
        QVERIFY(drawnWith(w->Picture1, firstText) || drawnWith(w->Calcbox, firstText));
        const QStringList network = texts(w->Picture1).mid(0, 12);
        w->Trigger[0]->click();
        QCOMPARE(w->AlternateCircuit, true);
        QCOMPARE(w->Trigger[0]->text(), second);
        QVERIFY(drawnWith(w->Picture1, secondText) || drawnWith(w->Calcbox, secondText));
        // Page 0's full network at the top stays as it was; only the equivalent circuit and its formulas change.
        if (page == 0) QCOMPARE(texts(w->Picture1).mid(0, 12), network);
        // The arrangement lasts through another choice of either page, and a second click brings the first back.
        w = open(1 - page);
        QCOMPARE(w->AlternateCircuit, true);
        w = open(page);
        QCOMPARE(w->Trigger[0]->text(), second);
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), first);
        QVERIFY(drawnWith(w->Picture1, firstText) || drawnWith(w->Calcbox, firstText));
        w->AlternateCircuit = false;
    }

    // Worked lines whose factors carry the digits their shown results need, and the most power a load can take.
    void factorsGiveTheResultsShown_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("line");
        const QString x = cross();
        QTest::newRow("load voltage") << 2 << "Vload = 500 " + x + " 0.04958 = " + values::VoltageText(24.79);
        // 25 - 24.792 is 208mV; the load voltage's further digits give the shown 208.25mV.
        QTest::newRow("source drop: the shown factors give the shown result")
            << 2 << "Voltage appearing across Rs = 25 - 24.79175 = 0.208 = " + values::VoltageText(0.20825);
        // 5.95 x 4.20 / 504.20 is 49.56mA; the source current's further digit gives the shown 49.58mA.
        QTest::newRow("load current by division: the shown factors give the shown result")
            << 2 << "Iload = 5.952 " + x;
        // 0.0750 / 0.25 is 300mA; the voltage's further digits give the shown 299.85mA.
        QTest::newRow("current generator Rp current: the shown factors give the shown result") << 3 << "0.074963";
        // 0.001613 x (4428.57 || 500) is 724.68 mV; In of 0.0016129 gives the shown 724.64 mV.
        QTest::newRow("Norton load voltage: the shown factors give the shown result") << 6 << "V(ef) = 0.0016129 " + x;
        QTest::newRow("max available power")
            << 7 << "Max Available Power = 25\u00b2 \u00f7 (4 " + x + " 4.20) = 37.20 = " + values::PowerText(37.2);
        // Iload = V / Rload: 0.0750 / 500 is 0.00015, the shown current 0.000149925.
        QTest::newRow("current generator load current: the shown factors give the shown result") << 3 << "0.0749625";
        // Rload = Vload / Iload: 3.57 / 0.0025 is 1428, the shown resistance 1428.57.
        QTest::newRow("Thevenin load resistance: the shown factors give the shown result") << 4 << "3.57143";
    }
    void factorsGiveTheResultsShown() {
        QFETCH(int, page);
        QFETCH(QString, line);
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(page);
        QVERIFY(w);
        QVERIFY2(texts(w->Calcbox).contains(line), qPrintable(texts(w->Calcbox).join(QLatin1Char('|'))));
    }

    // The generator's total worked from its two shown parts, at typed values, inside the box's width.
    void generatorTotalAtTypedValues_data() {
        QTest::addColumn<double>("is");
        QTest::addColumn<double>("rp");
        QTest::addColumn<double>("rload");
        QTest::addColumn<QString>("line");
        // 1.04 + 0.190 is 1.23, not the 1.2345 A typed: both parts carry the digits the sum needs.
        QTest::newRow("Is 1.2345, Rp 123.45, Rload 678.9: 1.04 + 0.190 is not 1.2345")
            << 1.2345 << 123.45 << 678.9 << "Total generator current Is = 1.0446 + 0.18994 = 1.2345 = 1.23A";
        QTest::newRow("Is 1.2345, Rload 2: 1.10 + 0.137 is not 1.2345")
            << 1.2345 << 0.25 << 2.0 << "Total generator current Is = 1.0973 + 0.13717 = 1.2345 = 1.23A";
        // The named line would run past the box's right edge and cut 12.50mA.
        QTest::newRow("Is 12.5mA: the sum keeps its symbol only, inside the box")
            << 0.0125 << 0.25 << 500.0 << "Is = 0.01249 + 6.24688E-06 = 0.0125 = 12.50mA";
    }
    void generatorTotalAtTypedValues() {
        QFETCH(double, is);
        QFETCH(double, rp);
        QFETCH(double, rload);
        QFETCH(QString, line);
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(3);
        QVERIFY(w);
        w->SourceCurrent = is;
        w->ParallelResistance = rp;
        w->LoadResistance = rload;
        w->results();
        QVERIFY2(texts(w->Calcbox).contains(line), qPrintable(texts(w->Calcbox).join(QLatin1Char('|'))));
        const QStringList past = pagedump::pastRightEdgeFindings(w->Calcbox.data());
        QVERIFY2(past.isEmpty(), qPrintable(past.join(QLatin1Char('|'))));
    }

    // A near-equal difference in double precision: 230 V across 0.1 ohm and 1k leaves 23.00 mV across Rs.
    void sourceDropOfNearlyEqualVoltages() {
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(2);
        QVERIFY(w);
        w->SourceVoltage = 230;
        w->SeriesResistance = 0.1;
        w->LoadResistance = 1000;
        w->results();
        QVERIFY2(texts(w->Calcbox).contains("Voltage appearing across Rs = 230 - 229.977 = 0.0230 = 23mV"),
                 qPrintable(texts(w->Calcbox).join(QLatin1Char('|'))));
        QVERIFY(texts(w->Picture1).contains("Voltage appearing across Rs = Vs - Vload = 23mV"));
    }

    void workedLinesAtDefaultsAndAfterAChange_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("changed");
        const auto tail = [](double v, QString (*unit)(double)) { return "= " + num(v) + " = " + unit(v); };
        const VoltageSource s = voltageSource(25, 4.2, 500), half = voltageSource(25, 4.2, 4.2);
        QTest::newRow("voltage source") << 2 << tail(s.Is, values::CurrentText) << 2 << "4.2"
                                        // The load current with the digits that give 12.50 V: 4.20 x 2.976.
                                        << "Vload = " + num(4.2) + " " + cross() + " 2.976 = " +
                                               values::VoltageText(half.Vload);
        const CurrentGenerator g = currentGenerator(0.3, 0.25, 500), none = currentGenerator(0, 0.25, 500);
        // 0.300 + 0.000149925 is 300.15mA, where the two currents make up Is, 300mA: the Rp current carries the digits.
        QTest::newRow("current generator total: 0.300 + 0.000149925 is not 300mA, the Rp current's digits give it")
            << 3
            << "Total generator current Is = 0.29985 + " + num(g.Iload) + " " + tail(g.Itotal, values::CurrentText)
            << 0 << "0" << tail(none.V, values::VoltageText);
        // Rload 1k: IRp 0.29992502 + Iload 7.49813E-05 make up Is; 0.300 + 7.49813E-05 would be 300.07mA.
        QTest::newRow("current generator total at Rload 1k: the shown parts give Is, 300mA")
            << 3 << QString("Total generator current Is = 0.29985 + 0.000149925 = 0.30 = 300mA") << 2 << "1000"
            << "Total generator current Is = 0.29993 + 7.49813E-05 = 0.30 = 300mA";
        // Is = 7.3 A: IRp = 1.82 / 0.25 would be 7.28; the 1.824 V across Rp give the shown 7.30 A.
        QTest::newRow("current generator at 7.3 A: the shown factors give the shown result")
            << 3 << QString("0.0749625") << 0 << "7.3" << QString("1.824");
        // Norton at 7.3 V: 0.00118 x 0.4 is 0.000472 and 0.212 / 500 is 0.000424; I of 0.00117742 and V(ef) of
        // 0.211594 give the shown In 0.000470968 and Iload 0.000423188.
        QTest::newRow("Norton at 7.3 V: the shown factors give the shown result")
            << 6 << "In = 0.00403 " + cross() << 0 << "7.3"
            << "In = 0.00117742 " + cross();
        // Vin 0.5 V: 0.0144928 / 500 is 2.89856E-05; V(ef) of 0.01449275 gives the shown 2.89855E-05.
        QTest::newRow("Norton load current at 0.5 V: 0.0144928 / 500 is not the shown 2.89855E-05")
            << 6 << "In = 0.00403 " + cross() << 0 << "0.5" << QString("0.01449275");
        QTest::newRow("Norton load current at 7.3 V: the shown factors give the shown result")
            << 6 << "In = 0.00403 " + cross() << 0 << "7.3" << QString("0.211594");
        // Superposition at V1 7.3 V: 15.48 + 1.41 is 16.89; the parts 15.484 and 1.413 give the shown 16.90 V.
        QTest::newRow("superposition at 7.3 V: the shown factors give the shown result")
            << 0 << QString("Voltage across R3 = 15.48 +  4.84 = 20.32 = 20.32V") << 0 << "7.3"
            << QString("Voltage across R3 = 15.484 +  1.413 = 16.90 = 16.90V");
        // V1 0.37 V: 0.37 x 5 / (2 + 5 + 3) is 185.00mV; R1 || Rb of 2.9982 ohms gives the shown 185.03mV.
        QTest::newRow("superposition 2 at 0.37 V: 2 + 5 + 3 would give 185.00mV, not the shown 185.03mV")
            << 1 << QString("With V2 shorted.") << 0 << "0.37" << QString("2 + 5 + 2.9982");
        // Vs 0.5 V: 500 x 0.000992 is 496mV and 500 x 0.00099167 is 495.835mV; the current's digits give 495.83mV.
        QTest::newRow("voltage source at 0.5 V: 500 x 0.000992 is not the shown 495.83mV")
            << 2 << QString("or") << 0 << "0.5" << "Vload = 500 " + cross() + " 0.00099166997 = 495.83mV";
        // Vs 0.3 V: 0.000595² x 500 is 0.000177013; the current's digits give the shown 0.000177014.
        QTest::newRow("maximum power at 0.3 V: 0.000595 squared x 500 is not the shown 0.000177014")
            << 7 << QString("I =") << 0 << "0.3"
            << "Actual Power transfer = 0.000595002\u00b2 " + cross() + " 500";
        // R1 7.3: 32 x 7.28 / 2007.28 is 116.06mV; R1 || R3 of 7.282 ohms gives the shown 116.09mV.
        QTest::newRow("superposition 1 at R1 7.3: 7.28 would give 116.06mV, not the shown 116.09mV")
            << 0 << QString("With V2 shorted.") << 2 << "7.3" << QString("2000 + 7.282");
        // R3 7.3: 0.153 / 7.30 is 20.96mA; the voltage across R3 of 0.1525 gives the shown 20.89mA.
        QTest::newRow("superposition 1 at R3 7.3: 0.153 / 7.30 is not the shown 20.89mA")
            << 0 << QString("With V2 shorted.") << 4 << "7.3" << QString("0.1525");
        // Rload 0.37: 0.0448 / 0.37 is 121.08mA; the voltage 0.04476 gives the shown 120.97mA.
        QTest::newRow("current generator at Rload 0.37: 0.0448 / 0.37 is not the shown 120.97mA")
            << 3 << QString("Iload =") << 2 << "0.37" << QString("0.04476");
        // R1 0.37: 25 - (0.0025 x 0.370) is 24.999; Vout 24.995 and RTH 0.369932 give the shown 24.99V.
        QTest::newRow("thevenin 1 at R1 0.37: 25 - 0.0025 x 0.370 is not the shown 24.99V")
            << 4 << QString("Rload =") << 1 << "0.37"
            << "Vload = 24.995  - (0.0025 " + cross() + " 0.369932) = 24.99 = 24.99V";
        // R2 1 milliohm: 1.66667E-09 x (Rn || Rload) is 7.14287E-07; In of 1.666666E-09 gives the shown 7.14285E-07.
        QTest::newRow("Norton at R2 0.001: 1.66667E-09 x 428.57 is not the shown 7.14285E-07")
            << 6 << QString("I =") << 2 << "0.001" << "V(ef) = 1.666666E-09 " + cross();
        const auto loaded = [&](const LoadedDivider& d, double iload) {
            return "Vload = " + num(d.Vout) + "  - (" + num(iload) + " " + cross() + " " + num(d.RTH) + ") " +
                   tail(d.VTH, values::VoltageText);
        };
        QTest::newRow("thevenin 1") << 4 << loaded(loadedDivider(25, 5000, 2000, 0.0025), 0.0025) << 2 << "3000"
                                    << loaded(loadedDivider(25, 5000, 3000, 0.0025), 0.0025);
        QTest::newRow("thevenin 2") << 5 << tail(*theveninSource(25, 4.2, 5000, 2000).VTH, values::VoltageText) << 1
                                    << "100" << tail(*theveninSource(25, 100, 5000, 2000).VTH, values::VoltageText);
        QTest::newRow("norton") << 6 << tail(norton(25, 5000, 2000, 3000, 500).Vef, values::VoltageText) << 4 << "1000"
                                << tail(norton(25, 5000, 2000, 3000, 1000).Vef, values::VoltageText);
    }
    void workedLinesAtDefaultsAndAfterAChange() {
        QFETCH(int, page);
        QFETCH(QString, line);
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(QString, changed);
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(page);
        QVERIFY(w);
        QVERIFY2(texts(w->Calcbox).contains(line), qPrintable(texts(w->Calcbox).join('|')));
        QVERIFY(enter(w, index, value));
        QVERIFY2(texts(w->Calcbox).contains(changed), qPrintable(texts(w->Calcbox).join('|')));
        QVERIFY(fx.boxes.empty());
    }

    // A value typed with three decimals (12.345) is shown as typed where its two-decimal text (12.35) would give
    // another result: the texts of the line, in order, joined by |.
    void typedEntriesCarryTheirDigits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("run");
        const QString x = " " + cross() + " ", th = "|TH| =", mu = vb::Chr(181);
        QTest::newRow(
            "R2 || R3 at R2 12.345: 12.35 x 3000 / 3012.35 is 12.2994, the shown factors give the shown result")
            << 0 << 3 << "12.345"
            << "R2 || R3 =|12.345" + x + "3000|12.345 + 3000|= 12.29 = 12.29R";
        QTest::newRow(
            "R1 || R3 at R1 12.345: 12.35 x 3000 / 3012.35 is 12.2994, the shown factors give the shown result")
            << 0 << 2 << "12.345"
            << "R1 || R3 =|12.345" + x + "3000|12.345 + 3000|= 12.29 = 12.29R";
        QTest::newRow("Va at V2 12.345: 12.35 x 1875 / 3875 is 5.9758, the shown factors give the shown result")
            << 0 << 1 << "12.345"
            << "Va = 12.345 " + cross() + "|1875|2000 + 1875|= 5.97 = 5.97V";
        QTest::newRow("conductor VR at V1 1.2345: 1.23 x 5 / 10 is 0.615, the shown factors give the shown result")
            << 1 << 0 << "1.2345"
            << "VR = 1.2345 " + cross() + "|5|2 + 5 + 2.9982|= 0.617 = 617.36mV";
        QTest::newRow(
            "conductor VR at V2 1.2345: 1.23 x 5 / 7 x 6.99 / 9.99 is 0.6147, the shown factors give the shown result, "
            "6.99 with V2's digits")
            << 1 << 1 << "1.2345"
            << "VR = 1.2345 " + cross() + "|5|2 +  5|" + cross() + "|6.99|6.99 + 3|= 0.617 = 616.99mV";
        QTest::newRow(
            "short-circuit current at Rs 12.345: 25 / 12.35 is 2.0243, the shown factors give the shown result")
            << 2 << 1 << "12.345"
            << "Short circuit current Is =|25|12.345|= 2.03 = 2.03A";
        QTest::newRow(
            "divided load current at Rs 12.345: 2.03 x 12.35 / 512.35 is 0.04893, the shown factors give the "
            "shown result")
            << 2 << 1 << "12.345"
            << "Iload = 2.02511 " + cross() + "|12.345|12.345 + 500|= 0.0488 = 48.80mA";
        QTest::newRow("drop across Rs at Vs 12.345: 12.35 - 12.24 is 0.11, the shown factors give the shown result")
            << 2 << 0 << "12.345"
            << "Voltage appearing across Rs = 12.345 - 12.24217 = 0.103 = 102.83mV";
        QTest::newRow(
            "generator voltage at Rp 12.345: 0.30 x (12.35 || 500) is 3.6157, the shown factors give the "
            "shown result")
            << 3 << 1 << "12.345"
            << "V = 0.30 " + cross() + "|12.345" + x + "500|12.345 + 500|= 3.61 = 3.61V";
        QTest::newRow("Rp current at Rp 12.345: 3.6143 / 12.35 is 292.66mA, the shown factors give the shown result")
            << 3 << 1 << "12.345"
            << "IRp =|3.6143|12.345|= 0.293 = 292.77mA";
        QTest::newRow(
            "divider output at R2 12.345: 25 x 12.35 / 5012.35 is 61.60mV, the shown factors give the shown "
            "result")
            << 4 << 2 << "12.345"
            << "Vout = 25 " + cross() + "|12.345|5000 + 12.345|= 0.0616 = 61.57mV";
        QTest::newRow(
            "divider RTH at R2 12.345: 5000 x 12.35 / 5012.35 is 12.3196, the shown factors give the shown "
            "result")
            << 4 << 2 << "12.345"
            << "R" + th + "|5000" + x + "12.345|5000 + 12.345|= 12.31 = 12.31R";
        QTest::newRow(
            "source VTH at V 12.345: 12.35 x 5000 / 5004.20 is 12.3396, the shown factors give the shown "
            "result")
            << 5 << 0 << "12.345"
            << "V" + th + " 12.345 " + cross() + "|5000|4.20 +  5000|= 12.33 = 12.33V";
        QTest::newRow(
            "source RTH at Rs 12.345: 12.35 || 5000 + 2000 is 2012.3196, the shown factors give the shown "
            "result")
            << 5 << 1 << "12.345"
            << "R" + th + "|12.345" + x + "5000|12.345 +  5000|+ 2000 = 2012.31 = 2.01k";
        QTest::newRow(
            "Norton Requiv at R2 12.345: 5000 + 12.35 || 3000 is 5012.2994, the shown factors give the shown "
            "result")
            << 6 << 2 << "12.345"
            << "Requiv (ab) = 5000 +|12.345" + x + "3000|12.345 + 3000|= 5012.29 = 5.01k";
        QTest::newRow(
            "Norton In at R2 12.345: 0.00499 x 12.35 / 3012.35 is 2.04579E-05, the shown factors give the "
            "shown result")
            << 6 << 2 << "12.345"
            << "In = 0.00498774 " + cross() + "|12.345|12.345 + 3000|= 2.04404E-05 = 20.44" + mu + "A";
        QTest::newRow(
            "Norton VTH at R2 12.345: 25 x 12.35 / 5012.35 is 61.60mV, the shown factors give the shown "
            "result")
            << 6 << 2 << "12.345"
            << thevenin() + " V" + th + " 25 " + cross() + "|12.345|5000 + 12.345|= 0.0616 = 61.57mV";
        QTest::newRow(
            "Norton RTH at R2 12.345: 5000 || 12.35 + 3000 is 3012.3196, the shown factors give the shown "
            "result")
            << 6 << 2 << "12.345"
            << thevenin() + " R" + th + "|5000" + x + "12.345|5000 + 12.345|+ 3000 = 3012.31 = 3.01k";
        QTest::newRow(
            "most power at Vs 12.345: 12.35 squared / 16.80 is 9.0787, the shown factors give the shown result")
            << 7 << 0 << "12.345"
            << "Max Available Power = 12.345\u00b2 \u00f7 (4" + x + "4.20) = 9.07 = 9.07W";
        QTest::newRow("Imax at Rs 12.345: 25 / 12.35 is 2.0243, the shown factors give the shown result")
            << 7 << 1 << "12.345"
            << "Imax =|25|12.345|= 2.03 = 2.03A";
        QTest::newRow(
            "actual power at Rload 12.345: 1.51 squared x 12.35 is 28.16, the shown factors give the shown "
            "result")
            << 7 << 2 << "12.345"
            << "Actual Power transfer = 1.511\u00b2" + x + "12.345|= 28.19 = 28.19W";
        // 1.37 x (0.353 || 57.03) is 480.64mV: In and Rn with their further digits give the shown 479.50mV.
        QTest::newRow("Norton V(ef) at 58.52V, 24.66, 0.205, 0.14945, 57.03: In and Rn carry the digits it needs")
            << 6 << 0 << "58.52|24.66|0.205|0.14945|57.03"
            << "V(ef) = 1.3677 " + cross() + "|0.35276" + x + "57.03|0.35276 + 57.03|= 0.480 = 479.50mV";
        // Factors of many digits leave room for the unit form alone, not a plain 0.000108219 past the box's edge.
        QTest::newRow("Norton V(ef) at 23V, 9932, 0.048952, 0.03399, 1.7458: the result in its unit within the box")
            << 6 << 0 << "23|9932|0.048952|0.03399|1.7458"
            << "V(ef) = 0.001366741 " + cross() + "|0.08294176" + x + "1.7458|0.08294176 + 1.7458|= 108.22" + mu + "V|";
    }
    void typedEntriesCarryTheirDigits() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(QString, run);
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(page);
        QVERIFY(w);
        // Several entries ("58.52|24.66") go on the button and the ones after it.
        const QStringList entries = value.split(u'|');
        for (int k = 0; k < entries.size(); ++k) QVERIFY(enter(w, index + k, entries[k]));
        const QString shown = texts(w->Calcbox).join('|');
        QVERIFY2(shown.contains(run), qPrintable(shown));
        QVERIFY(fx.boxes.empty());
    }

    void entriesKeepOrDropTheirSign_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("stored");
        QTest::newRow("superposition 1, R3") << 0 << 4 << 12.0;
        QTest::newRow("superposition 2, Rb") << 1 << 4 << 12.0;
        QTest::newRow("voltage source, Rload") << 2 << 2 << 12.0;
        QTest::newRow("current generator, Is") << 3 << 0 << 12.0;
        QTest::newRow("maximum power, Rs") << 7 << 1 << 12.0;
        QTest::newRow("thevenin 1, R2") << 4 << 2 << -12.0;
        QTest::newRow("thevenin 2, Rs") << 5 << 1 << -12.0;
        QTest::newRow("norton, R3") << 6 << 3 << -12.0;
    }
    void entriesKeepOrDropTheirSign() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(double, stored);
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(page);
        QVERIFY(w);
        QVERIFY(enter(w, index, "-12"));
        double* const values[] = {&w->SourceCurrent,  &w->Resistor3,        &w->InternalResistanceB,
                                 &w->LoadResistance, &w->SeriesResistance, &w->Resistor2};
        double got = 0;
        for (double* v : values)
            if (std::fabs(*v) == 12) got = *v;
        QCOMPARE(got, stored);
        QVERIFY(allFinite(w));
    }

    void defaultsComeBackOnEveryPageChoice() {
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(4);
        QVERIFY(enter(w, 1, "1000"));
        QCOMPARE(w->Resistor1, 1000.0);
        w = open(0);
        QCOMPARE(w->Resistor1, 5000.0);
        QCOMPARE(shownButtons(w)[2], "R1=" + values::ResistanceText(5000));
    }

    // Page 3 and page 6 leave their load current, page 4 its load resistance; the next set-up restores them.
    void pagesWriteTheirLoadValuesBack() {
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(3);
        QCOMPARE(w->LoadCurrent, currentGenerator(0.3, 0.25, 500).Iload);
        w = open(4);
        QCOMPARE(w->LoadCurrent, 0.0025);
        QCOMPARE(w->LoadResistance, *loadedDivider(25, 5000, 2000, 0.0025).Rload);
        QVERIFY(
            drawnWith(w->Calcbox, "= " + num(w->LoadResistance) + " = " + values::ResistanceText(w->LoadResistance)));
        // No load current: the load resistance keeps the value it held.
        const double held = w->LoadResistance;
        QVERIFY(enter(w, 3, "0"));
        QCOMPARE(w->LoadResistance, held);
        w = open(6);
        QCOMPARE(w->LoadResistance, 500.0);
        QCOMPARE(w->LoadCurrent, *norton(25, 5000, 2000, 3000, 500).Iload);
        QVERIFY(enter(w, 4, "1000"));
        QCOMPARE(w->LoadCurrent, *norton(25, 5000, 2000, 3000, 1000).Iload);
        QVERIFY(drawnWith(w->Calcbox, "= " + values::CurrentText(norton(25, 5000, 2000, 3000, 1000).In)));
    }

    // No load current is an open circuit: the load's resistance is infinite, and no number follows V / 0.
    void noLoadCurrentIsAnOpenCircuit() {
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(4);
        QVERIFY(enter(w, 3, "0"));
        QVERIFY2(texts(w->Calcbox).contains(QString::fromUtf8("= \u221E")), qPrintable(texts(w->Calcbox).join('|')));
        QVERIFY(texts(w->Picture1).contains(QString::fromUtf8("= \u221E")));
        // The load line ends the working: its result is the infinity, not the last load resistance.
        QCOMPARE(texts(w->Calcbox).last(), QString::fromUtf8("= \u221E"));
        QCOMPARE(texts(w->Calcbox).filter(QStringLiteral("= 1428.57 = ")).size(), 1);  // the Thévenin resistance
    }

    // What a line names is the quantity it works: the Norton load current divides the voltage across the load (e-f),
    // and a load current above the short-circuit current leaves no load voltage to show.
    void linesShowTheQuantityTheyName_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // "index=value"
        QTest::addColumn<QString>("present");      // a text drawn on the picture or in the working
        QTest::addColumn<QString>("absent");       // a text drawn nowhere
        QTest::newRow("norton load current divides V(ef), the load's own voltage")
            << 6 << QStringList{} << QString("V(ef)") << QString("V(cd)");
        QTest::newRow("thevenin 10A is above the 5mA short-circuit current: no load voltage")
            << 4 << QStringList{"3=10"} << QString(": none") << values::VoltageText(7.142857 - 10 * 1428.571);
        QTest::newRow("thevenin 2.5mA keeps its load voltage 3.57V")
            << 4 << QStringList{} << values::VoltageText(7.142857 - 0.0025 * 1428.571) << QString(": none");
    }
    void linesShowTheQuantityTheyName() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QString, present);
        QFETCH(QString, absent);
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(page);
        QVERIFY(w);
        for (const QString& e : entries) QVERIFY(enter(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        const QStringList all = texts(w->Picture1) + texts(w->Calcbox);
        bool found = false, stray = false;
        for (const QString& t : all) {
            found = found || t.contains(present);
            stray = stray || t.contains(absent);
        }
        QVERIFY2(found && !stray, qPrintable(all.join(QLatin1Char('|'))));
    }

    // A divisor of zero ends its line in words, with no number after the division, and the lines built on its result
    // are left out; the lines that do not need it are still worked.
    void aZeroDivisorEndsItsLine_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // "index=value"
        QTest::addColumn<int>("failed");           // lines ending in the words, on the picture and the working
        QTest::addColumn<QStringList>("absent");   // starts of lines left out of the working
        QTest::addColumn<QString>("present");      // a line still worked
        // The resistors keep their sign on these pages: R2 = -R1 makes R1 + R2 zero.
        QTest::newRow("thevenin, R1 + R2 = 0") << 4 << QStringList{"2=-5000"} << 4
                                                << QStringList{"Vload = ", "Rload"} << QString("Vout = 25");
        QTest::newRow("norton, R1 + R2 = 0") << 6 << QStringList{"2=-5000"} << 4 << QStringList{"V(ef) = ", "Iload"}
                                             << QString("In = ");
        QTest::newRow("norton, R2 + R3 = 0") << 6 << QStringList{"2=-3000"} << 2
                                             << QStringList{"I", "In = ", "V(ef) = "} << QString("Thévenin R");
    }
    void aZeroDivisorEndsItsLine() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(int, failed);
        QFETCH(QStringList, absent);
        QFETCH(QString, present);
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(page);
        for (const QString& e : entries) QVERIFY(enter(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        const QStringList calc = texts(w->Calcbox), picture = texts(w->Picture1);
        const QString words = topics::kit::notWorked();
        QVERIFY2(int(calc.count(words) + picture.count(words)) == failed, qPrintable(calc.join('|') + " # " + picture.join('|')));
        for (const QString& a : absent)
            for (const QString& t : calc) QVERIFY2(!t.startsWith(a), qPrintable(calc.join('|')));
        // The drawing shows no value that was not worked: no zero volts or amperes in place of it.
        QVERIFY2(!picture.contains(values::VoltageText(0)) && !picture.contains(values::CurrentText(0)),
                 qPrintable(picture.join('|')));
        bool found = false;
        for (const QString& t : calc) found = found || t.startsWith(present);
        QVERIFY2(found, qPrintable(calc.join('|')));
    }

    // The generator's own current is the current with the load shorted.
    void currentGeneratorNamesItsShortCircuitCurrent() {
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(3);
        QVERIFY(texts(w->Picture1).filter(QStringLiteral("Short circuit current = ")).size() == 1);
        QVERIFY(texts(w->Picture1).filter(QStringLiteral("Open circuit current")).isEmpty());
    }

    // A load voltage below zero is told once for the change that made it, not on a redraw.
    void negativeTheveninVoltageIsToldOnce() {
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(4);
        QVERIFY(fx.boxes.empty());
        QVERIFY(enter(w, 3, "0.006"));
        QCOMPARE(fx.boxes.size(), size_t(1));
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Circuit results error."));
        // The loaded output is the load's voltage; the Thévenin voltage itself is the unloaded output.
        QCOMPARE(fx.boxes[0].prompt, QStringLiteral("Your inputs have produced a negative load voltage."));
        QCOMPARE(fx.boxes[0].buttons, 0);
        // The drawing goes on, but 6 mA is above the short-circuit current Vout / RTH = 5 mA: no resistor, however
        // small, draws it, so no (negative) load resistance is shown or stored.
        QVERIFY(w->LoadResistance >= 0);
        QVERIFY(drawnWith(w->Calcbox, ": none, Iload is above the short-circuit current " +
                                          values::CurrentText(0.005)));
        for (const QString& t : texts(w->Picture1) + texts(w->Calcbox))
            QVERIFY2(!t.contains("238.10"), qPrintable(t));
        // Nor is the load drawn with the impossible -1.43 V across it.
        QVERIFY(!texts(w->Picture1).contains(values::VoltageText(-1.43)));
        w->results();
        w->Form_Resize();
        QCOMPARE(fx.boxes.size(), size_t(1));
        QVERIFY(enter(w, 2, "3000"));
        QCOMPARE(fx.boxes.size(), size_t(2));
        QVERIFY(enter(w, 3, "0.001"));
        QCOMPARE(fx.boxes.size(), size_t(2));
    }

    // With its input shorted the divider has no voltage across it: its terminals show RTH, and the unloaded output
    // is drawn only across R2 of the divider and as the equivalent's source.
    void theveninShortedDividerShowsItsResistance_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<double>("vout");
        QTest::addColumn<double>("rth");
        QTest::newRow("defaults: the shorted divider was drawn with 7.14V across it")
            << QStringList{} << 7.14 << 1428.57;
        QTest::newRow("R2 5k") << QStringList{"2=5000"} << 12.5 << 2500.0;
    }
    void theveninShortedDividerShowsItsResistance() {
        QFETCH(QStringList, entries);
        QFETCH(double, vout);
        QFETCH(double, rth);
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(4);
        for (const QString& e : entries) QVERIFY(enter(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        const QStringList picture = texts(w->Picture1);
        QCOMPARE(picture.count(values::VoltageText(vout)), 2);
        QVERIFY2(picture.count(values::ResistanceText(rth)) >= 3, qPrintable(picture.join('|')));
    }

    // Only a load voltage below zero is an error: at the short-circuit current the load is a short, 0 V across 0R.
    void theveninLoadVoltageError_data() {
        QTest::addColumn<QString>("amperes");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("line");
        QTest::newRow("5mA, the short-circuit current: 0V was told as a negative load voltage")
            << "0.005" << 0 << "= 0 = " + values::ResistanceText(0);
        QTest::newRow("6mA, above it") << "0.006" << 1
                                       << ": none, Iload is above the short-circuit current " +
                                              values::CurrentText(0.005);
    }
    void theveninLoadVoltageError() {
        QFETCH(QString, amperes);
        QFETCH(int, boxes);
        QFETCH(QString, line);
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(4);
        QVERIFY(enter(w, 3, amperes));
        QCOMPARE(int(fx.boxes.size()), boxes);
        QVERIFY2(drawnWith(w->Calcbox, line), qPrintable(texts(w->Calcbox).join('|')));
    }

    // R1 + Rs of zero gives no Thévenin voltage or resistance: their texts are left out, the rest is drawn.
    void theveninSourceWithoutADivisor() {
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(5);
        QVERIFY(drawnWith(w->Calcbox, "= " + num(*theveninSource(25, 4.2, 5000, 2000).VTH)));
        QVERIFY(enter(w, 2, "-4.2"));
        QCOMPARE(w->Resistor1, -4.2);
        QVERIFY(allFinite(w));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Equivalent generator source.")));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Generator.")));
        QVERIFY(drawnWith(w->Calcbox, "4.20 + " + values::PlainText(-4.2)));
        for (const QString& t : texts(w->Calcbox)) QVERIFY2(!t.contains(QRegularExpression("= .+ = ")), qPrintable(t));
        QVERIFY(!drawnWith(w->Picture1, "R2 = "));
        QVERIFY(fx.boxes.empty());
    }

    void maximumPowerFillsTheGraphWindow() {
        testsupport::ShellFixture fx(true);
        CircuitTheorems* w = open(7);
        QVERIFY(w);
        shell::PlotWindow* plot = shell::plotWindow();
        QVERIFY(plot->isLoaded());
        const drawing::ChartModel* chart = plot->chartModel();
        QCOMPARE(chart->rowCount, 100);
        QCOMPARE(chart->columnCount, 1);
        QCOMPARE(chart->xTitle, QStringLiteral("Resistance"));
        QCOMPARE(chart->yTitle, QStringLiteral("Power W"));
        QCOMPARE(int(chart->data.size()), 101);
        // One row a step from 0 to 500 ohms (rows 0 and 1 both stood for 0, so every label named the load a step
        // before its point).
        QCOMPARE(chart->data[0][0].toString(), values::ResistanceText(0));
        QCOMPARE(chart->data[1][0].toString(), values::ResistanceText(5));
        QCOMPARE(chart->data[2][0].toString(), values::ResistanceText(10));
        QCOMPARE(chart->data[100][0].toString(), values::ResistanceText(500));
        QCOMPARE(chart->data[2][1].toDouble(), double(powerTransfer(25, 4.2, 500).P[2]));
        QCOMPARE(plot->Caption(), w->Caption());
        const QStringList heading = texts(plot->Picture1);
        QCOMPARE(heading,
                 (QStringList{"Maximum power transfer occurs when RL = Rs.", "Rs = " + values::ResistanceText(4.2),
                              "RL = " + values::ResistanceText(500),
                              "Actual power transfer = " + values::PowerText(powerTransfer(25, 4.2, 500).Pact)}));
        // A value change that brings the power under a watt rescales the chart.
        QVERIFY(enter(w, 0, "1.5"));
        QCOMPARE(chart->yTitle, QStringLiteral("Power mW"));
        // A click on the picture hides the graph window; every set-up closes it.
        plot->show();
        w->Picture1->onClick();
        QVERIFY(!plot->isVisible());
        w = open(6);
        QVERIFY(!plot->isLoaded());
        QCOMPARE(shell::ToolbarMask(30), 15);
    }

    // Labels that move with a typed value stay clear of the wires, curves, texts and edges beside them.
    void labelsClearAtEntries_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("superposition at V2 7.3V: V2's reading reached its source's wire")
            << "CircuitTheorems" << 1 << QStringList{"1=7.3"} << QStringList{"V2 = "};
        QTest::newRow("superposition 1 at V1 12.5V: V1's reading crossed R3's current arrow")
            << "CircuitTheorems" << 0 << QStringList{"0=12.5"} << QStringList{"V1 = "};
        QTest::newRow("superposition 1 at 123.45V each, V2 shorted: V1's reading crossed R3's lead")
            << "CircuitTheorems" << 0 << QStringList{"0=123.45", "1=123.45"} << QStringList{"V1 = ", "V2 = "};
        QTest::newRow("superposition 1 at 12.5V each, V1 shorted: V2's reading crossed its cell's wire")
            << "CircuitTheorems" << 0 << QStringList{"0=12.5", "1=12.5", "click=Trigger(0)"}
            << QStringList{"V1 = ", "V2 = "};
        QTest::newRow("superposition 1 at 123.45V each, V1 shorted: both readings clear")
            << "CircuitTheorems" << 0 << QStringList{"0=123.45", "1=123.45", "click=Trigger(0)"}
            << QStringList{"V1 = ", "V2 = "};
        QTest::newRow("superposition 2 at V2 25.0142V: the nearly cancelling sum ran across the generators' boxes")
            << "CircuitTheorems" << 1 << QStringList{"1=25.0142"} << QStringList{"VR = "};
        QTest::newRow("superposition 2 at V2 25.0142V, aiding: the long sum clear")
            << "CircuitTheorems" << 1 << QStringList{"1=25.0142", "click=Trigger(0)"} << QStringList{"VR = "};
        QTest::newRow("superposition 2 at defaults: the sum between the boxes")
            << "CircuitTheorems" << 1 << QStringList{} << QStringList{"VR = "};
        QTest::newRow("superposition at R2 0.47R: the resistor's value ran onto the wire beside it")
            << "CircuitTheorems" << 1 << QStringList{"2=0.47"} << QStringList{"0.47R"};
        QTest::newRow("superposition at R2 150k") << "CircuitTheorems" << 1 << QStringList{"2=150000"}
                                                  << QStringList{"150k"};
        QTest::newRow("thevenin 1 at Vin 12.345V: the overload's reason ran past the calculations box")
            << "CircuitTheorems" << 4 << QStringList{"0=12.345"} << QStringList{"Vload", "short-circuit"};
        QTest::newRow("thevenin 1 at Iload 99999A: the overload's reason ran past the calculations box")
            << "CircuitTheorems" << 4 << QStringList{"3=99999"} << QStringList{"Vload", "short-circuit"};
        QTest::newRow("thevenin 1 at R2 0.0082R: the load voltage's long line ran past the calculations box")
            << "CircuitTheorems" << 4 << QStringList{"2=0.0082"} << QStringList{"Vload"};
        QTest::newRow("constant voltage source at Vs 12.345V: the reading inside the source's panel ran over its edge")
            << "CircuitTheorems" << 2 << QStringList{"0=12.345"} << QStringList{"Vs = "};
        QTest::newRow("constant voltage source at Vs 0.0082V") << "CircuitTheorems" << 2 << QStringList{"0=0.0082"}
                                                                << QStringList{"Vs = "};
        QTest::newRow("constant voltage source at Vs 99999V") << "CircuitTheorems" << 2 << QStringList{"0=99999"}
                                                               << QStringList{"Vs = "};
        QTest::newRow("maximum power at Vs 99999V: the powers' results ran past the calculations box")
            << "CircuitTheorems" << 7 << QStringList{"0=99999"} << QStringList{"Power", "W"};
        QTest::newRow("maximum power at Vs 0.0082V") << "CircuitTheorems" << 7 << QStringList{"0=0.0082"}
                                                     << QStringList{"Power", "W"};
        QTest::newRow("maximum power at Rs 99999R") << "CircuitTheorems" << 7 << QStringList{"1=99999"}
                                                    << QStringList{"Power", "W"};
        QTest::newRow("norton at Vin 99999999V, R1 and R3 0.001R: the currents' and voltages' results ran past the "
                      "calculations box")
            << "CircuitTheorems" << 6 << QStringList{"0=99999999", "1=0.001", "2=99999999", "3=0.001", "4=99999999"}
            << QStringList{"past edge"};
    }
    void labelsClearAtEntries() {
        pagecheck::verifyLabelsClear();
    }
};

VOLTARUNE_TEST_CLASS(TestTheorems)
#include "test_theorems.moc"
