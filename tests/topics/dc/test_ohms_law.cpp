// The Ohm's law window: its pages' defaults, worked calculations, charts, value entry, masks and failures.
#include "support/TestMain.h"
#include <QtTest>

#include "shell/SharedWindows.h"
#include "support/Fixture.h"
#include "support/PageChecks.h"
#include "topics/dc/OhmsLaw.h"

using pagecheck::findText;
using pagecheck::openPosition;

namespace {
constexpr int kFirstPosition = 45;  // "Ohm's Law: Current"
}

class TestOhmsLaw : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::addColumn<int>("mask");
        QTest::newRow("current") << 0 << "OHM'S LAW:   Current." << QStringList{"V", "R"} << QStringList{"125V", "100R"}
                                 << QStringList{"V = 125V", "R = 100R", "I = 1.25A", "Current Value Rules."}
                                 << QStringList{"125", "100", "= 1.25 = 1.25A"} << 31;
        QTest::newRow("voltage") << 1 << "OHM'S LAW:   Voltage." << QStringList{"I", "R"} << QStringList{"20mA", "100R"}
                                 << QStringList{"I = 20mA", "R = 100R", "V = 2V"}
                                 << QStringList{QStringLiteral("V = 0.02 \u00d7 100 = 2 = 2V")} << 31;
        QTest::newRow("resistance") << 2 << "OHM'S LAW:   Resistance." << QStringList{"V", "I"}
                                    << QStringList{"125V", "20mA"} << QStringList{"V = 125V", "I = 20mA", "R = 6.25k"}
                                    << QStringList{"125", "0.02", "= 6250 = 6.25k"} << 31;
        QTest::newRow("transformation") << 3 << "OHM'S LAW:   Formula Transformation." << QStringList{"V", "R"}
                                        << QStringList{"125V", "100R"}
                                        << QStringList{"Current = 1.25A", "Multiply l.h.s and r.h.s by R."}
                                        << QStringList{QStringLiteral("4).  1.25 \u00d7 100 = 125")} << 15;
    }
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        QFETCH(int, mask);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + page);
        QVERIFY(w);
        QCOMPARE(w->name(), QStringLiteral("OhmsLaw"));
        QCOMPARE(w->Caption(), caption);
        QCOMPARE(w->SSPanel1->text(), caption);
        QCOMPARE(pagecheck::visibleButtons(w), buttons);
        QCOMPARE(pagecheck::visibleLabels(w), labels);
        const QStringList drawn = pagecheck::texts(w->Picture1);
        for (const QString& t : pictureTexts) QVERIFY2(drawn.contains(t), qPrintable(t + " in " + drawn.join('|')));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        for (const QString& t : calculationTexts) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join('|')));
        QCOMPARE(shell::ToolbarMask(8), mask);
        QCOMPARE(shell::toolbarButtonVisible(5), page != 3);
        QCOMPARE(w->Calcbox->pixelHeight(), page == 3 ? 300 : 148);
    }

    void chartFollowsThePage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("xTitle");
        QTest::addColumn<QString>("yTitle");
        QTest::addColumn<QString>("lastLabel");
        QTest::addColumn<double>("lastValue");
        // The current page plots I against V.
        QTest::newRow("defaults") << 0 << -1 << ""
                                  << "Voltage"
                                  << "A"
                                  << "125V" << 1.25;
        QTest::newRow("half volt") << 0 << 0 << "0.5"
                                   << "Voltage"
                                   << "mA"
                                   << "500mV" << 5.0;
        QTest::newRow("tiny volt") << 0 << 0 << "0.0005"
                                   << "Voltage" << QStringLiteral("\u00b5A") << QStringLiteral("500\u00b5V") << 5.0;
        QTest::newRow("one volt") << 0 << 0 << "1"
                                  << "Voltage"
                                  << "mA"
                                  << "1V" << 10.0;
        // The voltage page plots V against I: V = I x R rises with the current through one resistance.
        QTest::newRow("one amp, V against I") << 1 << 0 << "1"
                                              << "Current"
                                              << "V"
                                              << "1A" << 100.0;
        QTest::newRow("one milliamp, V against I") << 1 << 0 << "0.001"
                                                   << "Current"
                                                   << "mV"
                                                   << "1mA" << 100.0;
        QTest::newRow("current labels") << 2 << -1 << ""
                                        << "Current"
                                        << "V"
                                        << "20mA" << 125.0;
    }
    void chartFollowsThePage() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, value);
        QFETCH(QString, xTitle);
        QFETCH(QString, yTitle);
        QFETCH(QString, lastLabel);
        QFETCH(double, lastValue);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + page);
        if (button >= 0) QVERIFY(pagecheck::enterValue(w, button, value));
        const drawing::ChartModel& chart = *shell::plotWindow()->chartModel();
        QCOMPARE(chart.xTitle, xTitle);
        QCOMPARE(chart.yTitle, yTitle);
        QCOMPARE(int(chart.data.size()), 10);
        QCOMPARE(chart.data[9][0].toString(), lastLabel);
        QVERIFY(qAbs(chart.data[9][1].toDouble() - lastValue) < lastValue * 1e-4);
        QVERIFY(qAbs(chart.data[4][1].toDouble() * 2 - lastValue) < lastValue * 1e-4);
        // The key under the chart and the window's own state after the fill.
        QVERIFY(!pagecheck::texts(shell::plotWindow()->Picture1).isEmpty());
        QCOMPARE(shell::CurrentForm, w);
        if (page == 1) QCOMPARE(shell::plotWindow()->Caption(), QStringLiteral("Plot Voltage across R."));
    }

    // The sketch's axes: the quantity that is varied along the bottom, the one that follows it up the side, and
    // the fixed resistance naming the line.
    void sketchAxes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<QString>("line");
        QTest::newRow("current: I against V") << 0 << "V" << "I" << "R";
        QTest::newRow("voltage: V against I, not I against R") << 1 << "I" << "V" << "R";
        QTest::newRow("resistance: V against I") << 2 << "I" << "V" << "R";
    }
    void sketchAxes() {
        QFETCH(int, page);
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        QFETCH(QString, line);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + page);
        // The formula triangle on the right uses the same letters; the sketch is the one on the left.
        const auto sketchText = [w](const QString& t) -> const picture::DrawOp* {
            for (const picture::DrawOp* op : w->Picture1->texts())
                if (op->text == t && op->p1.x() < 400) return op;
            return nullptr;
        };
        const picture::DrawOp* h = sketchText(horizontal);
        const picture::DrawOp* v = sketchText(vertical);
        const picture::DrawOp* d = sketchText(line);
        QVERIFY(h && v && d);
        // The horizontal label sits below and right of the vertical one, at the end of the bottom axis.
        QVERIFY(h->p1.y() > v->p1.y() + 50);
        QVERIFY(h->p1.x() > v->p1.x() + 50);
        QVERIFY(d->p1.y() < h->p1.y() - 50);
    }

    // The sketch's caption teaches proportion: halving V halves I (a fixed resistor keeps V / I, not V - I).
    void sketchCaptionTeachesProportion_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("line");
        QTest::newRow("resistance: halve V and I halves, not falls by the same amount")
            << 2 << "is halved too: the same proportion, not the same amount.";
    }
    void sketchCaptionTeachesProportion() {
        QFETCH(int, page);
        QFETCH(QString, line);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + page);
        QStringList shown;
        for (const picture::DrawOp* op : w->Picture1->texts()) shown << op->text;
        QVERIFY2(shown.contains(line), qPrintable(shown.join(" | ")));
        QVERIFY(!shown.contains(QStringLiteral("is reduced by the same amount.")));
    }

    // The transposition's worked lines: the current carries the digits that make I x R give the V shown and
    // V / I the R shown (12 V, 4.7k: 0.00255 x 4700 is 11.99, 12 / 0.00255 is 4705.88).
    void transpositionLinesAgree_data() {
        QTest::addColumn<QString>("volts");
        QTest::addColumn<QString>("ohms");
        QTest::addColumn<QStringList>("lines");
        const QString x = QStringLiteral(" \u00d7 ");
        QTest::newRow("defaults") << "" << "" << QStringList{"4).  1.25" + x + "100 = 125", "3).   100 ="};
        QTest::newRow("12V, 4.7k: current to eight decimals")
            << "12" << "4700" << QStringList{"4).  0.00255319" + x + "4700 = 12", "3).   4700 =", "0.00255319"};
        // 84076.43 x 0.305 is 25643.31: the resistance as entered gives the shown 25608.
        QTest::newRow("25608V, 0.30458 ohms: the shown factors give the shown result")
            << "25608" << "0.30458" << QStringList{"4).  84076.43" + x + "0.30458 = 25608", "5).  25608 = 84076.43" + x + "0.30458"};
    }
    void transpositionLinesAgree() {
        QFETCH(QString, volts);
        QFETCH(QString, ohms);
        QFETCH(QStringList, lines);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + 3);
        if (!volts.isEmpty()) QVERIFY(pagecheck::enterValue(w, 0, volts));
        if (!ohms.isEmpty()) QVERIFY(pagecheck::enterValue(w, 1, ohms));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        for (const QString& t : lines) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join('|')));
    }

    void enteredValueRedraws() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition);
        QVERIFY(pagecheck::enterValue(w, 0, "250"));
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("250V"));
        QVERIFY(findText(w->Picture1, "I = 2.50A"));
        QVERIFY(pagecheck::texts(w->Calcbox).contains("= 2.50 = 2.50A"));
        // Choosing the page again restores the defaults.
        w = openPosition(kFirstPosition);
        QVERIFY(findText(w->Picture1, "I = 1.25A"));
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("125V"));
    }

    void zeroCurrentKeepsTheResistance() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + 2);
        QVERIFY(pagecheck::enterValue(w, 0, "250"));
        QVERIFY(findText(w->Picture1, "R = 12.50k"));
        QVERIFY(pagecheck::enterValue(w, 1, "0"));
        auto* ohms = dynamic_cast<topics::dc::OhmsLaw*>(w);
        QCOMPARE(ohms->CircuitResistance, 12500.0);
        // No current through a voltage is an open circuit: its resistance is infinite, and no number follows the
        // division by zero.
        QVERIFY(findText(w->Picture1, QStringLiteral("R = \u221E")));
        QVERIFY(pagecheck::texts(w->Calcbox).contains(QStringLiteral("= \u221E")));
        for (const QString& t : pagecheck::texts(w->Picture1) + pagecheck::texts(w->Calcbox))
            QVERIFY2(!t.contains("nan", Qt::CaseInsensitive) && t != "R = 12.50k" && !t.contains("12500"),
                     qPrintable(t));
        // The drawn resistor is the open circuit's too: it carries the infinite resistance, not the last 12.50k.
        QVERIFY(!findText(w->Picture1, "12.50k"));
        QVERIFY(findText(w->Picture1, QStringLiteral("\u221E")));
        // On the voltage page a zero current is a zero voltage.
        w = openPosition(kFirstPosition + 1);
        QVERIFY(pagecheck::enterValue(w, 0, "0"));
        QVERIFY(findText(w->Picture1, QStringLiteral("V = 0V")));
    }

    void redrawKeepsThePage() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition);
        QVERIFY(pagecheck::enterValue(w, 1, "50"));
        const QStringList before = pagecheck::texts(w->Picture1);
        w->results();
        w->results();
        QCOMPARE(pagecheck::texts(w->Picture1), before);
        QCOMPARE(drawing::XOffset, 0);
        QCOMPARE(drawing::YScale, 1.28);
    }

    void theoryNotes() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition);
        w->TheoryButton();
        QVERIFY(!shell::TheoryText4.isEmpty());
        // A battery keeps a voltage across its terminals: it is a voltage source.
        QVERIFY(shell::TheoryText1.startsWith("A simple DC circuit is a voltage source, the battery,"));
        QCOMPARE(shell::theoryWindow()->Caption(), w->Caption());
        w = openPosition(kFirstPosition + 3);
        w->TheoryButton();
        QVERIFY(shell::TheoryText1.contains("subject"));
    }

    // The worked lines at an entered value: the values as entered give the shown results.
    void workedLinesAtAnEntry_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("calculationTexts");
        const QString x = QStringLiteral(" \u00d7 ");
        // 125 / 12.35 is 10.12, 12.35 x 100 is 1235 and 12.35 / 0.02 is 617.5: the values as entered give the
        // shown 10.13, 1234.50 and 617.25.
        QTest::newRow("current at 12.345 ohms: the shown factors give the shown result")
            << 0 << 1 << "12.345" << QStringList{"125", "12.345", "= 10.13 = 10.13A"};
        QTest::newRow("voltage at 12.345A: the shown factors give the shown result")
            << 1 << 0 << "12.345" << QStringList{"V = 12.345" + x + "100 = 1234.50 = 1.23kV"};
        QTest::newRow("resistance at 12.345V: the shown factors give the shown result")
            << 2 << 0 << "12.345" << QStringList{"12.345", "0.02", "= 617.25 = 617.25R"};
    }
    void workedLinesAtAnEntry() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + page);
        QVERIFY(pagecheck::enterValue(w, button, entry));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        for (const QString& t : calculationTexts) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join('|')));
    }
};

VOLTARUNE_TEST_CLASS(TestOhmsLaw)
#include "test_ohms_law.moc"
