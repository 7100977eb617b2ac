// The DC power window: the power calculations, the pages at their defaults and after a change, the wheel and the
// series and parallel sharing.
#include <QtTest>
#include "support/TestMain.h"

#include "SignalsTestSupport.h"
#include "support/LayoutChecks.h"
#include "pagedump/LayoutCheck.h"
#include "platform/vb/Vb.h"
#include "topics/signals/ComplexCalculations.h"
#include "topics/signals/DCpower.h"
#include "values/Formatting.h"
#include "values/Units.h"

using namespace signalstest;
using topics::signalcircuits::DCpower;

namespace {

DCpower* openPower(int page) {
    return openPage<DCpower>(QStringLiteral("DCpower"), page);
}

// A number as the worked lines write it.
QString num(double v) {
    return values::WorkedText(v);
}

// The four result tails a worked line can end in.
QStringList resultTails(double v, double i, double r, double p) {
    return {"= " + num(p) + " = " + values::PowerText(p), "= " + num(r) + " = " + values::ResistanceText(r),
            "= " + num(v) + " = " + values::VoltageText(v), "= " + num(i) + " = " + values::CurrentText(i)};
}

// How many texts of the calculations box are each of the result tails: three lines per quantity.
void checkTwelveLines(const DCpower* w, double v, double i, double r, double p) {
    const QStringList calc = texts(w->Calcbox);
    for (const QString& tail : resultTails(v, i, r, p)) QCOMPARE(calc.count(tail), 3);
}

// The figures the page draws from the wheel's outer circle on, with positions, texts and colours.
QStringList wheel(const DCpower* w) {
    QStringList out;
    bool started = false;
    for (const picture::DrawOp& op : w->Picture1->drawLog()) {
        started = started || (op.kind == picture::DrawOp::Circle && op.radius == 140);
        if (!started) continue;
        out << QStringLiteral("%1 %2,%3 %4,%5 %6 %7")
                   .arg(op.kind)
                   .arg(op.p1.x())
                   .arg(op.p1.y())
                   .arg(op.p2.x())
                   .arg(op.p2.y())
                   .arg(op.colour.name(), op.text);
    }
    return out;
}

const picture::DrawOp* findText(const picture::PictureBox* pic, const QString& s) {
    for (const picture::DrawOp* op : pic->texts())
        if (op->text == s) return op;
    return nullptr;
}

}  // namespace

class TestDcPower : public QObject {
    Q_OBJECT
private slots:
    void powerCalculations_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("i");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("wantV");
        QTest::addColumn<double>("wantI");
        QTest::addColumn<double>("wantR");
        QTest::addColumn<double>("wantP");
        QTest::newRow("V and I") << 0 << 30.0 << 0.02 << 99.0 << 30.0 << 0.02 << 1500.0 << 0.6;
        QTest::newRow("I and R") << 1 << 99.0 << 0.1 << 1500.0 << 150.0 << 0.1 << 1500.0 << 15.0;
        QTest::newRow("V and R") << 2 << 30.0 << 99.0 << 1500.0 << 30.0 << 0.02 << 1500.0 << 0.6;
        QTest::newRow("no current keeps R") << 0 << 30.0 << 0.0 << 1234.0 << 30.0 << 0.0 << 1234.0 << 0.0;
        QTest::newRow("negative current") << 0 << 30.0 << -0.02 << 1.0 << 30.0 << -0.02 << -1500.0 << -0.6;
        QTest::newRow("negative voltage") << 2 << -30.0 << 0.0 << 1500.0 << -30.0 << -0.02 << 1500.0 << 0.6;
        QTest::newRow("overflow keeps P") << 1 << 1.0 << 1e200 << 1e200 << 1.0 << 1e200 << 1e200 << 7.0;
    }
    void powerCalculations() {
        QFETCH(int, page);
        QFETCH(double, v);
        QFETCH(double, i);
        QFETCH(double, r);
        QFETCH(double, wantV);
        QFETCH(double, wantI);
        QFETCH(double, wantR);
        QFETCH(double, wantP);
        using namespace topics::signalcircuits;
        PowerCircuit c{v, i, r, 7};
        if (page == 0)
            powerFromVoltageAndCurrent(c);
        else if (page == 1)
            powerFromCurrentAndResistance(c);
        else
            powerFromVoltageAndResistance(c);
        QVERIFY(qAbs(c.V - wantV) <= 1e-5 * qAbs(wantV));
        QVERIFY(qAbs(c.I - wantI) <= 1e-5 * qAbs(wantI));
        QVERIFY(qAbs(c.R - wantR) <= 1e-4 * qAbs(wantR));
        QVERIFY(qAbs(c.P - wantP) <= 1e-5 * qAbs(wantP) + 1e-7);
    }

    void sharing() {
        using namespace topics::signalcircuits;
        const SeriesPower s = seriesPower(0.02, {10, 20, 30});
        QVERIFY(qAbs(s.power[0] - 0.004) < 1e-7 && qAbs(s.power[1] - 0.008) < 1e-7 &&
                qAbs(s.power[2] - 0.012) < 1e-7);
        QVERIFY(qAbs(s.total - (s.power[0] + s.power[1] + s.power[2])) < 1e-7);
        const ParallelPower p = parallelPower(30, {10, 20, 30});
        QCOMPARE(*p.current[0], 3.0);
        QCOMPARE(*p.current[1], 1.5);
        QCOMPARE(*p.current[2], 1.0);
        QCOMPARE(p.power[0], 90.0);
        QCOMPARE(p.power[1], 45.0);
        QCOMPARE(p.power[2], 30.0);
        QVERIFY(qAbs(p.total - 165) < 1e-3);
        QVERIFY(qAbs(p.parallel - 60.0 / 11) < 1e-5);
        // Reciprocals that cancel leave no parallel resistance: the total stays 0.
        const ParallelPower open = parallelPower(30, {20, -10, 20});
        QCOMPARE(open.total, 0.0);
        QCOMPARE(open.power[1], -90.0);
    }

    void pagesOpenFromTheContents_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("xOffset");
        QTest::addColumn<int>("notes");
        const QString v = values::VoltageText(30), i = values::CurrentText(0.02), r = values::ResistanceText(1500);
        const QStringList rs{"R1=10R", "R2=20R", "R3=30R"};
        QTest::newRow("V and I") << 0 << "DC Power V and I." << QStringList{"Voltage V=" + v, "Current I=" + i} << 0
                                 << 4;
        QTest::newRow("I and R") << 1 << "DC Power I and R." << QStringList{"Current I=" + i, "Resistance R=" + r} << 0
                                 << 4;
        QTest::newRow("V and R") << 2 << "DC Power V and R." << QStringList{"Voltage V=" + v, "Resistance R=" + r} << 0
                                 << 4;
        QTest::newRow("series") << 3 << "Series Resistor Power." << QStringList{"I=" + i} + rs << 60 << 3;
        QTest::newRow("parallel") << 4 << "Parallel Resistor Power." << QStringList{"V=" + v} + rs << 60 << 2;
    }
    void pagesOpenFromTheContents() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(int, xOffset);
        QFETCH(int, notes);
        testsupport::ShellFixture fx(true);
        DCpower* w = openPower(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("DC POWER:   ") + title);
        QCOMPARE(shownValueButtons(w), buttons);
        QCOMPARE(shell::ToolbarMask(31), 15);
        QVERIFY(!texts(w->Calcbox).isEmpty());
        // The value list stands at x 400 or 450 of the page, moved by the page's offset.
        const picture::DrawOp* listed = nullptr;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->bold && (op->text.startsWith("V = ") || op->text.startsWith("I = "))) {
                listed = op;
                break;
            }
        QVERIFY(listed);
        QCOMPARE(listed->p1.x(), double((page < 3 ? 400 : 450) + xOffset));
        w->TheoryButton();
        const QStringList paragraphs = theoryParagraphs();
        for (int k = 0; k < 4; ++k) QCOMPARE(paragraphs[k].isEmpty(), k >= notes);
    }

    void powerPagesAtTheDefaults_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("V and I") << 0;
        QTest::newRow("I and R") << 1;
        QTest::newRow("V and R") << 2;
    }
    void powerPagesAtTheDefaults() {
        QFETCH(int, page);
        testsupport::ShellFixture fx(true);
        DCpower* w = openPower(page);
        QVERIFY(w);
        QCOMPARE(w->VoltageV, 30.0);
        QVERIFY(qAbs(w->CurrentI - 0.02) < 1e-8);
        QVERIFY(qAbs(w->ResistanceR - 1500) < 1e-2);
        QVERIFY(qAbs(w->PowerP - 0.6) < 1e-6);
        checkTwelveLines(w, w->VoltageV, w->CurrentI, w->ResistanceR, w->PowerP);
        const QStringList pic = texts(w->Picture1);
        QVERIFY(pic.contains("P = " + values::PowerText(0.6)));
        QVERIFY(pic.contains("I = " + values::CurrentText(0.02)));
        QVERIFY(pic.contains(QStringLiteral("Power formula wheel")));
    }

    void aChangedValueReachesEveryLine() {
        testsupport::ShellFixture fx(true);
        DCpower* w = openPower(1);
        QVERIFY(enter(w, 0, "0.1"));
        QCOMPARE(w->VoltageV, 150.0);
        QVERIFY(qAbs(w->PowerP - 15) < 1e-4);
        checkTwelveLines(w, 150, 0.1, 1500, w->PowerP);
        QVERIFY(texts(w->Picture1).contains("I = " + values::CurrentText(0.1)));
        // Choosing a page again restores the defaults.
        w = openPower(0);
        QCOMPARE(w->VoltageV, 30.0);
        QCOMPARE(w->InputLabel[0]->caption(), values::VoltageText(30));
    }

    void enteredCurrentKeepsItsSign_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("resistance");
        QTest::addColumn<double>("power");
        QTest::newRow("negative") << "-0.02" << -0.02 << -1500.0 << -0.6;
    }

    // A zero divisor shows no number after its division: an open circuit's R = 30/0 reads "= ∞", 0/0 says it cannot
    // be worked, the lines that need the unknown value are left out, and the label reads what was typed.
    void divisionByZero_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("calculation");
        QTest::addColumn<int>("lines");
        const QString inf = QString::fromUtf8("= ∞"), cannot = QStringLiteral("cannot be worked");
        QTest::newRow("V and I, open circuit")
            << 0 << 1 << QStringList{"P = 0W"}
            << QStringList{inf, cannot, "= 0 = 0A"} << 6;
        QTest::newRow("V and I, open circuit: the drawn resistor reads infinite, not the last 1.50k")
            << 0 << 1 << QStringList{"P = 0W", QString::fromUtf8("∞")} << QStringList{inf} << 6;
        QTest::newRow("I and R, no current") << 1 << 0 << QStringList{"P = 0W"}
                                             << QStringList{cannot, "= 0 = 0W"} << 12;
    }
    void divisionByZero() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, calculation);
        QFETCH(int, lines);
        testsupport::ShellFixture fx(true);
        DCpower* w = openPower(page);
        QVERIFY(enter(w, button, "0"));
        QCOMPARE(w->InputLabel[size_t(button)]->caption(), values::CurrentText(0));
        for (const QString& t : shown)
            QVERIFY2(texts(w->Picture1).contains(t), qPrintable(t + " in " + texts(w->Picture1).join('|')));
        const QStringList calc = texts(w->Calcbox);
        for (const QString& t : calculation) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join('|')));
        // The worked lines that remain: each ends in a result, "= ∞" or the words.
        int ends = 0;
        for (const QString& t : calc)
            ends += t.startsWith(QStringLiteral("= ")) || t == QStringLiteral("cannot be worked");
        QCOMPARE(ends, lines);
        QVERIFY(fx.boxes.empty());
    }
    void enteredCurrentKeepsItsSign() {
        QFETCH(QString, entry);
        QFETCH(double, current);
        QFETCH(double, resistance);
        QFETCH(double, power);
        testsupport::ShellFixture fx(true);
        DCpower* w = openPower(0);
        QVERIFY(enter(w, 1, entry));
        QCOMPARE(w->CurrentI, current);
        QVERIFY(qAbs(w->ResistanceR - resistance) < 1e-2);
        QVERIFY(qAbs(w->PowerP - power) < 1e-6);
        QVERIFY(fx.boxes.empty());
        checkTwelveLines(w, 30, current, w->ResistanceR, w->PowerP);
    }

    // Each worked line's factors carry the digits its shown result needs.
    void workedLinesAtAnEntry_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("calculation");
        const QString x = QStringLiteral(" ") + vb::Chr(215) + QStringLiteral(" "), sq = vb::Chr(178);
        // 7.3V across 1.5k: 7.30 x 0.00487 is 0.0356 and 0.0355 / 0.00487² is 1497, not the shown 0.0355 and 1500.
        QTest::newRow("V and R 7.3V: the shown factors give the shown result")
            << 2 << 0 << "7.3"
            << QStringList{"P = 7.30" + x + "0.004867", "P = 1500" + x + "0.004867" + sq, "0.00486667",
                           "0.0355267", "0.00486667" + sq, "V = 1500" + x + "0.004867", "0.03553", "1500" + x + "0.0355"};
        // 12.35 x 0.00823 is 101.64mW, the shown 101.60mW needs the voltage as entered (the unit form too).
        QTest::newRow("V and R 12.345V, the power's unit form: the shown factors give the shown result")
            << 2 << 0 << "12.345" << QStringList{"P = 12.345" + x + "0.00823", "12.345 " + sq};
        // 12.35 squared x 10 is 1525.23, not the 1523.99 shown.
        QTest::newRow("series powers at 12.345A: the shown factors give the shown result")
            << 3 << 0 << "12.345" << QStringList{"12.345" + sq + x + "10 = 1523.99 = 1.52kW"};
        // 30 squared / 12.35 is 72.87, not the 72.90 shown; / 0.0081910 is 109876.69, not 109876.10.
        QTest::newRow("parallel power at 12.345 ohms: the shown factors give the shown result")
            << 4 << 1 << "12.345" << QStringList{"30" + sq, "12.345", "= 72.90 = 72.90W"};
        QTest::newRow("parallel total at 0.0082 ohms: the shown factors give the shown result")
            << 4 << 2 << "0.0082" << QStringList{"0.008191044", "= 109876.10 = 109.88kW"};
        // 99999 squared / 5.454545455 is 1833296666.70: the parallel resistance's eleventh decimal gives the shown
        // 1833296666.85.
        QTest::newRow("parallel total at 99999V: the resistance carries the digits a ten-figure power needs")
            << 4 << 0 << "99999" << QStringList{"5.45454545455", "= 1833296666.85 = 1.83GW"};
    }
    void workedLinesAtAnEntry() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QStringList, calculation);
        testsupport::ShellFixture fx(true);
        DCpower* w = openPower(page);
        QVERIFY(enter(w, button, entry));
        const QStringList calc = texts(w->Calcbox);
        for (const QString& t : calculation) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join('|')));
    }

    // The two columns of worked formulas never run into each other or past the box, whatever the entries' lengths:
    // the right column moves over and the box widens, or, beyond the window's width, the column goes underneath.
    void workedColumnsKeepApartAndInsideTheBox_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("stacked");
        QTest::newRow("V and R defaults: side by side in the usual box") << 2 << QStringList{} << false;
        QTest::newRow("V and R 7.3V: the left lines ran into the right column") << 2 << QStringList{"0=7.3"} << false;
        QTest::newRow("V and R 123.456V, 7.77 ohms: the right column ran past the box")
            << 2 << QStringList{"0=123.456", "1=7.77"} << false;
        QTest::newRow("V and R 999999V, 1 milliohm: the power in TW, not 999998GW, fits side by side")
            << 2 << QStringList{"0=999999", "1=0.001"} << false;
        QTest::newRow("V and R 999999V, 1.2345 milliohm: too wide for the window, one column")
            << 2 << QStringList{"0=999999", "1=0.0012345"} << true;
        QTest::newRow("V and I 999999V, 12.3uA: too wide for the window, one column")
            << 0 << QStringList{"0=999999", "1=0.0000123"} << true;
        QTest::newRow("I and R 7.31mA, 777777 ohms") << 1 << QStringList{"0=0.00731", "1=777777"} << false;
    }
    void workedColumnsKeepApartAndInsideTheBox() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(bool, stacked);
        testsupport::ShellFixture fx(true);
        DCpower* w = openPower(page);
        QVERIFY(w);
        for (const QString& entry : entries)
            QVERIFY(enter(w, entry.section('=', 0, 0).toInt(), entry.section('=', 1)));
        picture::PictureBox* box = w->Calcbox.data();
        QCOMPARE(pagedump::layoutFindings(box), QStringList{});
        QCOMPARE(pagedump::pastRightEdgeFindings(box), QStringList{});
        QVERIFY(box->x() + box->width() <= box->parentWidget()->width());
        // Side by side the twelve lines stand on six baselines; stacked, on twelve.
        QSet<double> baselines;
        for (const picture::DrawOp* op : box->texts())
            if (op->text.startsWith("= ")) baselines << op->p1.y();
        QCOMPARE(baselines.size(), stacked ? 12 : 6);
    }

    void theWheelIsTheSameOnEveryPowerPage() {
        testsupport::ShellFixture fx(true);
        const QStringList first = wheel(openPower(0));
        QVERIFY(first.size() > 20);
        const picture::DrawOp* p = findText(openPower(0)->Picture1, QStringLiteral("P"));
        QVERIFY(p && p->bold && p->fontSize == 15);
        QCOMPARE(p->p1.x(), 475.0 - 99);
        QCOMPARE(wheel(openPower(1)), first);
        DCpower* w = openPower(2);
        QCOMPARE(wheel(w), first);
        QVERIFY(enter(w, 0, "12"));
        QCOMPARE(wheel(w), first);
    }

    void seriesAndParallelSharing() {
        testsupport::ShellFixture fx(true);
        DCpower* w = openPower(3);
        QStringList pic = texts(w->Picture1);
        for (auto [k, p] : {std::pair{1, 0.004}, {2, 0.008}, {3, 0.012}})
            QVERIFY2(pic.contains(QStringLiteral("P%1 = ").arg(k) + values::PowerText(p)), qPrintable(pic.join('|')));
        QVERIFY(pic.contains("Total Circuit Power = " + values::PowerText(0.024)));
        const QStringList calc = texts(w->Calcbox);
        QVERIFY2(calc.contains(num(0.02) + vb::Chr(178) + " " + vb::Chr(215) + " 60 = " + num(0.024) + " = " +
                               values::PowerText(0.024)),
                 qPrintable(calc.join('|')));

        w = openPower(4);
        pic = texts(w->Picture1);
        for (auto [k, i, p] : {std::tuple{1, 3.0, 90.0}, {2, 1.5, 45.0}, {3, 1.0, 30.0}}) {
            QVERIFY(pic.contains(QStringLiteral("I%1 = ").arg(k) + values::CurrentText(i)));
            QVERIFY(pic.contains(QStringLiteral("P%1 = ").arg(k) + values::PowerText(p)));
        }
        QVERIFY(pic.contains("Total Power = " + values::PowerText(165)));
        QCOMPARE(w->CurrentI, 1.0);
        QVERIFY(texts(w->Calcbox).contains("= 165 = " + values::PowerText(165)));
        // 30² / 5.4545 gives the 165 shown (30² / 5.45 would be 165.14).
        QVERIFY2(texts(w->Calcbox).contains(QStringLiteral("5.4545")), qPrintable(texts(w->Calcbox).join('|')));
        w->VoltageV = 12;
        w->ResistanceR1 = 100;
        w->ResistanceR2 = 220;
        w->ResistanceR3 = 470;
        w->results();
        QVERIFY(texts(w->Calcbox).contains(QStringLiteral("59.98")));
        QVERIFY2(texts(w->Calcbox).contains("= 2.40 = " + values::PowerText(2.40)), qPrintable(texts(w->Calcbox).join(QLatin1Char('|'))));
        // The series page shows its own default current again.
        w = openPower(3);
        QCOMPARE(w->InputLabel[0]->caption(), values::CurrentText(0.02));
    }

    // A resistor's value stands clear of the resistor beside it, on its other side where need be.
    void labelsClearAtEntries_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("parallel power at R1 12.345R: its value lay under R2's body")
            << "DCpower" << 4 << QStringList{"1=12.345"} << QStringList{"12.35R"};
        QTest::newRow("parallel power at R2 0.0082R")
            << "DCpower" << 4 << QStringList{"2=0.0082"} << QStringList{"0.0082R"};
    }
    void labelsClearAtEntries() {
        pagecheck::verifyLabelsClear();
    }
};

VOLTARUNE_TEST_CLASS(TestDcPower)
#include "test_dcpower.moc"
