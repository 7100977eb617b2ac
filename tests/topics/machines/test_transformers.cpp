// The transformer window: the arithmetic of its four pages, each page at its defaults and at a variation, the
// values the pages write back, and the secondary voltage of the auto transformer held to the primary.
#include <QtTest>
#include "support/TestMain.h"

#include "drawing/Context.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "shell/Framework.h"
#include "support/Fixture.h"
#include "support/LayoutChecks.h"
#include "support/PageChecks.h"
#include "topics/machines/Transformers.h"
#include "values/Units.h"

#include <cmath>

using namespace topics::machines;

namespace {

// Fixes the form type and name so that a test names only the page number. The callers build their
// ShellFixture first. pagesWriteBack opens further pages and goes on reading through its first
// pointer, so it relies on later calls within one fixture reaching the same window.
Transformers* openPage(int page) {
    return pagecheck::openPage<Transformers>(QStringLiteral("Transformers"), page);
}

// The tolerance is relative for expected values above 1 in size and absolute below that: at 1e-6,
// an expected 500 allows 5e-4 and an expected 0.125 allows 1e-6. A NaN on either side makes the
// comparison false, so it fails the check.
bool near(double actual, double expected, double tolerance) {
    return std::fabs(actual - expected) <= tolerance * std::max(1.0, std::fabs(expected));
}

}  // namespace

class TestTransformers : public QObject {
    Q_OBJECT
private slots:
    // ---- Arithmetic ----

    void voltagesAndCurrents_data() {
        // Each row streams its values in the order the columns are added here, and the test
        // fetches them by name and type, so a new column has to go into the rows and the QFETCH
        // lines as well.
        QTest::addColumn<double>("n2");
        QTest::addColumn<double>("rload");
        QTest::addColumn<double>("v2");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("i2");
        QTest::addColumn<double>("i1");
        QTest::addColumn<double>("power");
        QTest::newRow("defaults: step-up") << 200.0 << 500.0 << 500.0 << 2.0 << 1.0 << 2.0 << 500.0;
        // With 250 V on 100 turns there are 2.5 V per turn, so 50 turns give 125 V. Over 500 ohms
        // that is 0.25 A, the ratio 0.5 brings it to 0.125 A in the primary, and 125 x 0.25 is
        // 31.25 W.
        QTest::newRow("step-down") << 50.0 << 500.0 << 125.0 << 0.5 << 0.25 << 0.125 << 31.25;
        // Doubling only the load halves both currents and the power, while the secondary voltage
        // and the ratio stay as they were in the defaults.
        QTest::newRow("Rload alone") << 200.0 << 1000.0 << 500.0 << 2.0 << 0.5 << 1.0 << 250.0;
    }
    void voltagesAndCurrents() {
        QFETCH(double, n2);
        QFETCH(double, rload);
        QFETCH(double, v2);
        QFETCH(double, ratio);
        QFETCH(double, i2);
        QFETCH(double, i1);
        QFETCH(double, power);
        // The primary voltage 250 and the primary turns 100 are fixed for the whole table, which
        // is why the EMF per turn below is a constant 2.5 and not a column.
        const TransformerCurrents t = transformerCurrents(250, 100, n2, rload);
        QVERIFY(near(t.emfPerTurn, 2.5, 1e-6));
        QVERIFY(near(t.v2, v2, 1e-6));
        QVERIFY(near(t.ratio, ratio, 1e-6));
        QVERIFY(near(t.i2, i2, 1e-6));
        QVERIFY(near(t.i1, i1, 1e-6));
        QVERIFY(near(t.loadPower, power, 1e-6));
        // The power into the primary equals the power in the load.
        QVERIFY(near(t.inputPower, t.loadPower, 1e-5));
    }

    void inputImpedance_data() {
        QTest::addColumn<double>("i2");
        QTest::addColumn<double>("n1");
        QTest::addColumn<double>("n2");
        QTest::addColumn<double>("v1");
        QTest::addColumn<double>("i1");
        QTest::addColumn<double>("rload");
        QTest::addColumn<double>("zin");
        // The load is 100 V / 0.5 A = 200 ohms. One primary turn to two secondary turns halves the
        // voltage to 50 V and doubles the current to 1 A, so the primary sees 200 / 4 = 50 ohms.
        QTest::newRow("defaults") << 0.5 << 100.0 << 200.0 << 50.0 << 1.0 << 200.0 << 50.0;
        // Swapping the turns turns the factor round: the 200 ohm load is now multiplied by 4 to
        // 800, which is again 200 V / 0.25 A.
        QTest::newRow("turns swapped") << 0.5 << 200.0 << 100.0 << 200.0 << 0.25 << 200.0 << 800.0;
        // I1 is expected at 2e-6, below the absolute tolerance of 1e-5 that near() applies to it.
        // The closing check of zin against v1 / i1 is the one that pins it down here, since 50 /
        // 2e-6 has to come out at 2.5e7.
        QTest::newRow("tiny I2") << 1e-6 << 100.0 << 200.0 << 50.0 << 2e-6 << 1e8 << 2.5e7;
    }
    void inputImpedance() {
        QFETCH(double, i2);
        QFETCH(double, n1);
        QFETCH(double, n2);
        QFETCH(double, v1);
        QFETCH(double, i1);
        QFETCH(double, rload);
        QFETCH(double, zin);
        // The qualification is needed: inside the class the plain name finds this slot and hides
        // the free function. The same holds for powerTransfer and autoTransformer below, while
        // transformerCurrents shares its name with no slot.
        const InputImpedance z = topics::machines::inputImpedance(100, i2, n1, n2);
        QVERIFY(near(z.v1, v1, 1e-6));
        QVERIFY(near(z.i1, i1, 1e-5));
        QVERIFY(near(z.rload, rload, 1e-5));
        QVERIFY(near(z.zin, zin, 1e-5));
        // The input impedance is what the primary sees.
        QVERIFY(near(z.zin, z.v1 / z.i1, 1e-5));
    }

    void powerTransfer_data() {
        QTest::addColumn<double>("rin");
        QTest::addColumn<double>("n2");
        QTest::addColumn<double>("i1");
        QTest::addColumn<double>("i2");
        QTest::addColumn<double>("rload");
        QTest::addColumn<double>("pin");
        QTest::addColumn<double>("pout");
        // The matched input equals Rin, so the source drives 250 / (500 + 500) = 0.25 A. The turns
        // 100 : 200 halve that to 0.125 A and raise the load to 500 x 4 = 2000 ohms; both sides
        // then carry 31.25 W.
        QTest::newRow("defaults") << 500.0 << 200.0 << 0.25 << 0.125 << 2000.0 << 31.25 << 31.25;
        QTest::newRow("equal turns") << 500.0 << 100.0 << 0.25 << 0.25 << 500.0 << 31.25 << 31.25;
        // Twice the source resistance halves the current to 0.125 A, and 0.125 squared x 1000
        // gives half the power, 15.625 W.
        QTest::newRow("Rin doubled") << 1000.0 << 200.0 << 0.125 << 0.0625 << 4000.0 << 15.625 << 15.625;
    }
    void powerTransfer() {
        QFETCH(double, rin);
        QFETCH(double, n2);
        QFETCH(double, i1);
        QFETCH(double, i2);
        QFETCH(double, rload);
        QFETCH(double, pin);
        QFETCH(double, pout);
        const PowerTransfer p = topics::machines::powerTransfer(250, rin, 100, n2);
        QVERIFY(near(p.i1, i1, 1e-6));
        QVERIFY(near(p.i2, i2, 1e-6));
        QVERIFY(near(p.rload, rload, 1e-6));
        QVERIFY(near(p.inputPower, pin, 1e-6));
        QVERIFY(near(p.outputPower, pout, 1e-6));
    }

    void autoTransformer_data() {
        QTest::addColumn<double>("va");
        QTest::addColumn<double>("v1");
        QTest::addColumn<double>("v2");
        QTest::addColumn<double>("i1");
        QTest::addColumn<double>("i2");
        QTest::addColumn<double>("lower");
        // Both currents come from the rating: 20000 / 250 = 80 A and 20000 / 100 = 200 A. The
        // lower winding carries the difference I2 - I1, 120 A.
        QTest::newRow("defaults") << 20000.0 << 250.0 << 100.0 << 80.0 << 200.0 << 120.0;
        QTest::newRow("V2 = V1") << 20000.0 << 250.0 << 250.0 << 80.0 << 80.0 << 0.0;
        // The function itself sets no limit on V1: 20000 / 50 = 400 A against 200 A gives -200 A.
        // Keeping V1 at or above V2 is the window's work, tested in primaryHeldAtLeastSecondary.
        QTest::newRow("V1 lowered") << 20000.0 << 50.0 << 100.0 << 400.0 << 200.0 << -200.0;
        QTest::newRow("rating doubled") << 40000.0 << 250.0 << 100.0 << 160.0 << 400.0 << 240.0;
        QTest::newRow("no rating") << 0.0 << 250.0 << 100.0 << 0.0 << 0.0 << 0.0;
    }
    void autoTransformer() {
        QFETCH(double, va);
        QFETCH(double, v1);
        QFETCH(double, v2);
        QFETCH(double, i1);
        QFETCH(double, i2);
        QFETCH(double, lower);
        const AutoTransformer a = topics::machines::autoTransformer(va, v1, v2);
        QVERIFY(near(a.i1, i1, 1e-6));
        QVERIFY(near(a.i2, i2, 1e-6));
        QVERIFY(near(a.lower, lower, 1e-6));
    }

    void zeroTurnsAndCurrent() {
        // A division by a zero turns count or current leaves its result, and what is built from it, at 0.
        const TransformerCurrents t = transformerCurrents(250, 0, 200, 500);
        // QCOMPARE compares doubles relative to the smaller of the two, so against 0.0 a tiny
        // remainder does not pass. The zeros here have to be real zeros, which near() would not
        // demand.
        QCOMPARE(t.emfPerTurn, 0.0);
        QCOMPARE(t.v2, 0.0);
        QCOMPARE(t.inputPower, 0.0);
        const InputImpedance z = topics::machines::inputImpedance(100, 0, 100, 200);
        QCOMPARE(z.rload, 0.0);
        QCOMPARE(z.zin, 0.0);
        // V1 comes from the voltages and turns alone, 100 x 100 / 200, so a zero secondary current
        // must not wipe it out along with the two resistances.
        QCOMPARE(z.v1, 50.0);
        // With both turns counts at 0 neither I2 nor the load can be worked, but the input power
        // needs only the source: 250 / 1000 = 0.25 A, and 0.25 squared x 500 is 31.25 W.
        const PowerTransfer p = topics::machines::powerTransfer(250, 500, 0, 0);
        QCOMPARE(p.i2, 0.0);
        QCOMPARE(p.rload, 0.0);
        QCOMPARE(p.inputPower, 31.25);
        // An ideal transformer delivers the power it takes, whatever its ratio; a product beyond double
        // precision is left at 0.
        QCOMPARE(topics::machines::powerTransfer(250, 500, 1e20, 1).outputPower, 31.25);
        // At 1e200 turns I2 would be 2.5e199 and its square about 6e398, past the 1.8e308 or so
        // that a double can hold. At 1e20 the square is 6.25e38 and still fits, so the power
        // survives there.
        QCOMPARE(topics::machines::powerTransfer(250, 500, 1e200, 1).outputPower, 0.0);
    }

    // ---- The window ----

    void defaultsFromCreation() {
        testsupport::ShellFixture fx(true);
        // The window is constructed directly and no page is opened, because opening one can
        // already change these members: page 1 leaves PrimaryVoltage at 50, as pagesWriteBack
        // shows.
        Transformers w;
        QCOMPARE(w.PrimaryVoltage, 250.0);
        QCOMPARE(w.SecondaryVoltage, 100.0);
        QCOMPARE(w.SecondaryCurrent, 0.5);
        QCOMPARE(w.PrimaryTurns, 100.0);
        QCOMPARE(w.SecondaryTurns, 200.0);
        QCOMPARE(w.LoadResistance, 500.0);
        QCOMPARE(w.VoltAmpRating, 20000.0);
    }

    void turnsLabels_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::newRow("one secondary turn, was '1 turns'") << 3 << "1" << "Secondary = 1 turn";
        QTest::newRow("one primary turn, was '1 turns'") << 2 << "1" << "Primary = 1 turn";
        QTest::newRow("two turns") << 3 << "2" << "Secondary = 2 turns";
    }
    void turnsLabels() {
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        testsupport::ShellFixture fx(true);
        // Page 2 has the buttons V1, Rin, N1, N2 in that order, so button 2 sets the primary turns
        // and button 3 the secondary turns.
        Transformers* w = openPage(2);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, button, entry));
        // contains() on a string list matches whole entries, so a drawn "Secondary = 1 turns"
        // would not pass for "Secondary = 1 turn".
        QVERIFY2(pagecheck::texts(w->Picture1).contains(label), qPrintable(pagecheck::texts(w->Picture1).join(u'|')));
    }

    // The buttons and their labels are listed in button order, and that order gives the index by
    // which the other tests pass a value to enterValue. Moving a button on a page therefore means
    // changing the indices in those tests too.
    void pages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        const QString x = QStringLiteral("\u00d7");
        QTest::newRow("voltages and currents")
            << 0 << "Transformer Alternating Voltages and Currents."
            << QStringList{"Primary V1", "Primary N1", "Secondary N2", "RLoad"}
            << QStringList{"250V", "100", "200", "500R"}
            << QStringList{"Primary Voltage V1 = 250V", "Primary Current I1 = 2A", "Secondary Voltage V2 = 500V",
                           "Secondary Current I2 = 1A", "Primary = 100 turns", "Secondary = 200 turns"}
            << QStringList{"= 2 = 2", "V2 = 2.50 " + x + " 200 = 500V",
                           "Power into primary winding = 250 " + x + " 2 = 500 = 500W"};
        QTest::newRow("input impedance") << 1 << "Input Impedance." << QStringList{"V2", "I2", "N1", "N2"}
                                         << QStringList{"100V", "500mA", "100", "200"}
                                         << QStringList{"= 200R", "= 50R", "Transformation ratio N1 : N2 = 1 : 2",
                                                        "= 50V", "= 1A"}
                                         << QStringList{"= 200 = 200R", "= 50 = 50R"};
        QTest::newRow("maximum power") << 2 << "Maximum Power Transfer." << QStringList{"V1", "Rin", "N1", "N2"}
                                       << QStringList{"250V", "500R", "100", "200"}
                                       << QStringList{"= 250mA",
                                                      "= 125mA",
                                                      "= 2k",
                                                      "Zin = Rin for maximum power transfer.",
                                                      "Input power = I1\u00b2 " + x + " Zin = 31.25W",
                                                      "Output power = I2\u00b2 " + x + " Rload = 31.25W"}
                                       << QStringList{"= 0.125 = 125mA", "= 2000 = 2k",
                                                      "Input power = 0.25\u00b2 " + x + " 500 = 31.25 = 31.25W",
                                                      "Output power = 0.125\u00b2 " + x + " 2000 = 31.25 = 31.25W"};
        // This page shows three value buttons, not four, and the lists compared below must match
        // in length as well as in content. The rated 20 kVA gives 80 A and 200 A, and 250 / 100
        // gives the ratio 2.50.
        QTest::newRow("auto transformer")
            << 3 << "Auto Transformer." << QStringList{"V1", "V2", "Rating VA"}
            << QStringList{"250V", "100V", "20kVA"}
            << QStringList{"= 80A", "= 200A", "Current in lower winding = I2 - I1 = 120A",
                           "Turns ratio N1 / N2 = V1 / V2 = 2.50"}
            << QStringList{"Current in lower winding = 200 - 80 = 120 = 120A"};
    }
    void pages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        Transformers* w = openPage(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("TRANSFORMERS:   ") + title);
        // Whole lists are compared, so an extra visible button, a missing one or a changed order
        // fails, while the picture and the calculations box are only asked for the texts named in
        // the row.
        QCOMPARE(pagecheck::visibleButtons(w), buttons);
        QCOMPARE(pagecheck::visibleLabels(w), labels);
        for (const QString& t : pictureTexts) VERIFY_SHOWS(w->Picture1, t);
        for (const QString& t : calculationTexts) VERIFY_SHOWS(w->Calcbox, t);
        QCOMPARE(shell::ToolbarMask(38), 15);
        QVERIFY(fx.boxes.empty());
        // Working the results a second time without a new entry must draw the same texts. A page
        // that added to its old drawing, or that took its own written-back values as new input,
        // would differ here.
        const QStringList before = pagecheck::texts(w->Picture1);
        w->results();
        QCOMPARE(pagecheck::texts(w->Picture1), before);
    }

    void pagesWriteBack() {
        testsupport::ShellFixture fx(true);
        Transformers* w = openPage(1);
        QVERIFY(w);
        // Opening the page is enough to write back: V1 becomes 100 x 100 / 200 = 50 V and the load
        // 100 / 0.5 = 200 ohms, in place of the 250 and 500 the window was created with.
        QCOMPARE(w->PrimaryVoltage, 50.0);
        QCOMPARE(w->LoadResistance, 200.0);
        // The load resistor shows the computed load.
        VERIFY_SHOWS(w->Picture1, QStringLiteral("200R"));
        // The entry loses its sign: -1 is stored as 1.0. The load follows at 100 V / 1 A = 100
        // ohms.
        QVERIFY(pagecheck::enterValue(w, 1, QStringLiteral("-1")));
        QCOMPARE(w->SecondaryCurrent, 1.0);
        QCOMPARE(w->LoadResistance, 100.0);
        QVERIFY(openPage(0));
        QCOMPARE(w->SecondaryCurrent, 1.0);  // page 0 stores its I2
        QVERIFY(openPage(1));
        // Page 1 starts again from its own default of 500mA and does not take over the 1 A still
        // stored from page 0.
        QCOMPARE(pagecheck::visibleLabels(w).at(1), QStringLiteral("500mA"));
    }

    // "1 : 2" is the ratio N1 : N2, written as a ratio, not beside the fraction N2 / N1 (which is 2); no turns on
    // the secondary is still a ratio, 1 : 0, with no division by zero drawn.
    void ratioIsWrittenAsARatio() {
        testsupport::ShellFixture fx(true);
        Transformers* w = openPage(1);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Transformation ratio N1 : N2 = 1 : 2"));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("Transformation ratio = 100 : 200 = 1 : 2"));
    }

    void zeroTurnsAndCurrentDrawFiniteTexts_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        // The index counts the page's value buttons from 0: I2 on page 1, N1 on page 0 and N2 on
        // page 2.
        QTest::newRow("no secondary current") << 1 << 1;
        QTest::newRow("no primary turns") << 0 << 1;
        QTest::newRow("no secondary turns") << 2 << 3;
    }
    void zeroTurnsAndCurrentDrawFiniteTexts() {
        QFETCH(int, page);
        QFETCH(int, index);
        testsupport::ShellFixture fx(true);
        Transformers* w = openPage(page);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, index, QStringLiteral("0")));
        QVERIFY(fx.boxes.empty());
        const QStringList drawn = pagecheck::texts(w->Picture1) + pagecheck::texts(w->Calcbox);
        // The loop below passes on an empty list, so this makes sure that the page really drew its
        // texts after the zero was entered.
        QVERIFY(drawn.size() > 10);
        // An infinity is only ever a worked line's own "= ∞".
        const QRegularExpression deliberate(QString::fromUtf8("= \u221E$"));
        // A text fails if it holds "nan" in any case, a question mark, or an infinity sign that
        // does not end the trimmed text as "= ∞". The whole text is given as the failure message.
        for (const QString& t : drawn)
            QVERIFY2(!t.contains(QStringLiteral("nan"), Qt::CaseInsensitive) &&
                         (!t.contains(QChar(0x221E)) || t.trimmed().contains(deliberate)) &&
                         !t.contains(QLatin1Char('?')),
                     qPrintable(t));
    }

    // A division by a zero count or current shows no number: "= ∞" where the physics is infinite (the resistance of
    // an open secondary, the current of a shorted one or of a rating at no voltage), words otherwise, and the lines
    // worked from it are left out.
    void failedDivisions_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("shown");  // in the calculations box
        QTest::addColumn<QStringList>("leftOut");
        const QString inf = QString::fromUtf8("= \u221E"),
                      cannot = QStringLiteral("cannot be worked: division by zero");
        QTest::newRow("no primary turns") << 0 << 1 << QStringList{cannot} << QStringList{"= 0 = 0V", "= 0"};
        // No secondary current makes the load resistance infinite, but V1 does not depend on the
        // current and must still be worked as 50 V.
        QTest::newRow("open secondary") << 1 << 1 << QStringList{inf, "= 50 = 50V"} << QStringList{"= 0 = 0R"};
        // Zero primary turns give a true V1 of 0, as 100 x 0 / 200, so that line stays. I1 would
        // divide by N1 and must not appear as a zero. The expected texts use the same formatters
        // as the values, so the zero is not spelled out here.
        QTest::newRow("no primary turns, impedance") << 1 << 2 << QStringList{cannot, "= 0 = " + values::VoltageText(0)}
                                                     << QStringList{"= 0 = " + values::CurrentText(0)};
        // Zero secondary turns turn this round: V1 now divides by N2 and is the line left out,
        // while the ratio needs no division and is still written.
        QTest::newRow("no secondary turns, impedance")
            << 1 << 3 << QStringList{cannot, "Transformation ratio = 100 : 0 = 1 : 0"}
            << QStringList{"= 0 = " + values::VoltageText(0)};
        // I2 = I1 x N1 / N2 cannot be worked without secondary turns, but the matched load Rin x
        // (N2 / N1) squared is a true 0 ohms and stays.
        QTest::newRow("no secondary turns, power")
            << 2 << 3 << QStringList{cannot, "= 0 = 0R"} << QStringList{"= 0 = " + values::CurrentText(0)};
        // Without primary turns I2 is a true 0 A, and it is now the load, which divides by N1,
        // that has no result.
        QTest::newRow("no primary turns, power")
            << 2 << 2 << QStringList{cannot, "= 0 = " + values::CurrentText(0)} << QStringList{"= 0 = 0R"};
    }
    void failedDivisions() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, leftOut);
        testsupport::ShellFixture fx(true);
        Transformers* w = openPage(page);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, index, QStringLiteral("0")));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        for (const QString& t : shown) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join(" | ")));
        // The left-out texts are matched whole too. This matters for an entry as short as "= 0",
        // which as a mere part would also be found in valid lines such as "= 0 = 0V".
        for (const QString& t : leftOut) QVERIFY2(!calc.contains(t), qPrintable(t + " in " + calc.join(" | ")));
    }

    // Worked lines whose shown factors give their shown result, at a mains step-down set and a small matched load.
    void workedLinesAddUp_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // value button i gets entries[i]
        QTest::addColumn<QString>("calculationText");
        const QString x = QStringLiteral("\u00d7");
        QTest::newRow("I1 = 0.96 x 0.052174: the ratio 0.0522 would give 50.11mA, not 50.09mA")
            << 0 << QStringList{"230", "1150", "60", "12.5"} << "I1 = 0.96 " + x + " 0.052174 = 50.09mA";
        // The load is 8 x (7 / 300) squared = 0.0043556 ohm. Only the start of its line is matched
        // through the table, as the result is a text of its own, checked at the end of the test.
        QTest::newRow("matched load 0.00436 ohm, was 0.004R")
            << 2 << QStringList{"12", "8", "300", "7"} << "Rload = 8 " + x;
        // The shown factors give the shown result: each factor carries the digits its line's result needs.
        const QString sq = QStringLiteral("\u00b2");
        QTest::newRow("N1 56: EMF per turn 4.4643, the shown factors give the shown result (4.46 x 200 gives 892V)")
            << 0 << QStringList{"250", "56"} << "V2 = 4.4643 " + x + " 200 = 892.86V";
        QTest::newRow("N1 56: I1 6.37755, the shown factors give the shown result (250 x 6.38 gives 1595)")
            << 0 << QStringList{"250", "56"} << "Power into primary winding = 250 " + x + " 6.37755 = 1594.39 = 1.59kW";
        QTest::newRow("Rin 7.3: I1 17.1233, the shown factors give the shown result (17.12 squared x 7.30 gives 2139.59)")
            << 2 << QStringList{"250", "7.3"} << "Input power = 17.1233" + sq + " " + x + " 7.30 = 2140.41 = 2.14kW";
        QTest::newRow("Rin 7.3: I2 8.56164, the shown factors give the shown result (8.56 squared x 29.20 gives 2139.59)")
            << 2 << QStringList{"250", "7.3"} << "Output power = 8.56164" + sq + " " + x + " 29.20 = 2140.41 = 2.14kW";
        // The currents are 12.345 / 100 = 0.12345 A and 12.345 / 250 = 0.04938 A. Their difference
        // needs all the digits shown, because it is smaller than the first of them.
        QTest::newRow("rating 12.345 VA: the shown factors give the shown result (0.123 - 0.0494 gives 0.0736), 0.07407 exact")
            << 3 << QStringList{"250", "100", "12.345"}
            << "Current in lower winding = 0.12345 - 0.04938 = 0.07407 = 74.07mA";
    }
    void workedLinesAddUp() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QString, calculationText);
        testsupport::ShellFixture fx(true);
        Transformers* w = openPage(page);
        QVERIFY(w);
        // Values are typed from button 0 upwards, and a list shorter than the page's buttons
        // leaves the rest at their defaults. The rows that give only 250 and 56 still work with
        // 200 secondary turns and 500 ohms.
        for (int i = 0; i < entries.size(); ++i) QVERIFY(pagecheck::enterValue(w, i, entries[i]));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        QVERIFY2(calc.contains(calculationText), qPrintable(calc.join(" | ")));
        // Picks out the matched load row by its page and its Rin entry. value() gives an empty
        // string where a list has no second entry. Another page 2 row with an Rin of 8 would run
        // into these checks as well.
        if (page == 2 && entries.value(1) == u"8") {
            QVERIFY2(calc.join(u'|').contains(QStringLiteral("= 0.00436 = 0.00436R")), qPrintable(calc.join(" | ")));
            QVERIFY(pagecheck::texts(w->Picture1).join(u'|').contains(QStringLiteral("= 0.00436R")));
            // The load's own label agrees with its result (it read 0.004R).
            QVERIFY(pagecheck::texts(w->Picture1).contains(QStringLiteral("0.00436R")));
            QVERIFY(!pagecheck::texts(w->Picture1).contains(QStringLiteral("0.004R")));
        }
    }

    // The matched transformer's current and power lines carry the digits their results as shown need.
    void maximumPowerLinesCarryTheirDigits_data() {
        QTest::addColumn<QStringList>("entries");  // V1, Rin, N1, N2
        QTest::addColumn<QStringList>("calculationTexts");
        const QString x = QStringLiteral(" \u00d7 "), sq = QStringLiteral("\u00b2");
        // The current is 250 / 16 = 15.625 A. Squared and multiplied by 8 it gives 1953.125, shown
        // as 1953.13, which the rounded 15.63 could not give.
        QTest::newRow("240:12 into 8 ohms: I1 15.625 A (15.63 x 20 is 312.60, 15.63 squared x 8 is 1954.38)")
            << QStringList{"250", "8", "240", "12"}
            << QStringList{"Secondary current I2 = 15.625 \u00d7",
                           "Input power = 15.625" + sq + x + "8 = 1953.13 = 1.95kW"};
        // I2 is 0.25 x 7 / 3 = 0.58333 A and the load 500 x (3 / 7) squared = 91.837 ohms. Four
        // decimals in the current and three in the load are enough for the product to round to
        // 31.25.
        QTest::newRow("7:3: I2 0.5833 A into 91.837 ohms (0.583 squared x 91.84 is 31.22 W, not 31.25 W)")
            << QStringList{"250", "500", "7", "3"}
            << QStringList{"Output power = 0.5833" + sq + x + "91.837 = 31.25 = 31.25W"};
        QTest::newRow("12.6 V, 4.7 ohms, 50:150: I1 1.34043 A for 446.81 mA (1.34 gives 446.67 mA)")
            << QStringList{"12.6", "4.7", "50", "150"}
            << QStringList{"Secondary current I2 = 1.34043 \u00d7", "Output power = 0.4468" + sq + x + "42.30 = 8.44 = 8.44W"};
    }
    void maximumPowerLinesCarryTheirDigits() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        Transformers* w = openPage(2);
        QVERIFY(w);
        for (int i = 0; i < entries.size(); ++i) QVERIFY(pagecheck::enterValue(w, i, entries[i]));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        // The texts of a line that ends in a multiplication sign stand as entries of their own in
        // the list, so the expected string stops at the sign and must keep its exact spacing.
        for (const QString& t : calculationTexts) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join(" | ")));
    }

    // The secondary current's arrow stops at the wire down to the load (it ran 35 units past the circuit).
    void secondaryCurrentArrowEndsAtTheLoad_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("loadWire");  // picture units, the offset of 60 included
        QTest::newRow("voltages and currents") << 0 << 460.0;
        QTest::newRow("input impedance") << 1 << 320.0;
        QTest::newRow("maximum power") << 2 << 320.0;
    }
    void secondaryCurrentArrowEndsAtTheLoad() {
        QFETCH(int, page);
        QFETCH(double, loadWire);
        testsupport::ShellFixture fx(true);
        Transformers* w = openPage(page);
        QVERIFY(w);
        const QColor blue = drawing::paletteColour(1);
        // Starts at 0 so that a picture without any matching line fails the lower limit of 300
        // below, instead of passing because nothing reached beyond the load wire.
        double right = 0;
        // Only level lines in this colour with a y under 130 count, and the larger x of their two
        // ends is kept, so the direction in which the arrow was drawn does not matter.
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.colour == blue && std::fabs(op.p1.y() - op.p2.y()) < 1e-9 &&
                op.p1.y() < 130)
                right = std::max({right, op.p1.x(), op.p2.x()});
        QVERIFY2(right > 300 && right <= loadWire, qPrintable(QString::number(right)));
    }

    // The AC source of the matching page is a circle with a sine in it, its wire broken at the circle; it was a
    // circle with an arrow, the symbol of a current source, with the wire drawn through it.
    void acSourceIsDrawnAsAGenerator() {
        testsupport::ShellFixture fx(true);
        Transformers* w = openPage(2);
        QVERIFY(w);
        const QPointF centre(120, 185 * 1.28);
        int sine = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Line) continue;
            const bool verticalWire = op.colour == drawing::paletteColour(0) && std::fabs(op.p1.x() - centre.x()) < 1 &&
                                      std::fabs(op.p2.x() - centre.x()) < 1;
            // A wire on the centre line has to end more than 10 units above the centre or begin
            // more than 10 units below it. This has to come before the test for lines inside the
            // circle, because a long wire passing through has both ends outside and would be
            // skipped there.
            QVERIFY2(!verticalWire || std::max(op.p1.y(), op.p2.y()) < centre.y() - 10 ||
                         std::min(op.p1.y(), op.p2.y()) > centre.y() + 10,
                     qPrintable(QStringLiteral("wire through the source from %1 to %2").arg(op.p1.y()).arg(op.p2.y())));
            const bool inside = std::fabs(op.p1.x() - centre.x()) < 14 && std::fabs(op.p1.y() - centre.y()) < 14 &&
                                std::fabs(op.p2.x() - centre.x()) < 14 && std::fabs(op.p2.y() - centre.y()) < 14;
            if (!inside) continue;
            // Catches the short pieces the check above leaves open: within 14 units of the centre
            // no vertical line in the wire's colour is allowed, even one that lies off the centre
            // line.
            QVERIFY2(std::fabs(op.p1.x() - op.p2.x()) > 1e-9 || op.colour != drawing::paletteColour(0),
                     qPrintable(QStringLiteral("wire through the source at %1,%2").arg(op.p1.x()).arg(op.p1.y())));
            if (op.colour == drawing::paletteColour(4)) ++sine;
        }
        // The sine is drawn as many short lines, and at least 60 of them must lie wholly inside
        // the box around the centre. A plain arrow of a few lines does not reach that number.
        QVERIFY(sine >= 60);
    }

    void secondaryLimitedToPrimary_data() {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("told");
        QTest::newRow("above") << "300" << 250.0 << true;
        // The limit itself is allowed: 250 V against a 250 V primary is stored as typed and brings
        // no message.
        QTest::newRow("equal") << "250" << 250.0 << false;
        QTest::newRow("below") << "120" << 120.0 << false;
    }
    void secondaryLimitedToPrimary() {
        QFETCH(QString, entered);
        QFETCH(double, stored);
        QFETCH(bool, told);
        testsupport::ShellFixture fx(true);
        Transformers* w = openPage(3);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, 1, entered));
        QCOMPARE(w->SecondaryVoltage, stored);
        QCOMPARE(!fx.boxes.empty(), told);
        if (told) {
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            QCOMPARE(fx.boxes[0].prompt,
                     QStringLiteral("Your input value is out of range and has been restricted to 250V"));
            // The button's label must show the restricted value and not the 300 that was typed, so
            // that it agrees with what is stored.
            QCOMPARE(pagecheck::visibleLabels(w).at(1), QStringLiteral("250V"));
        }
        // The primary lowered below it afterwards leaves the secondary as it was (the primary is held instead).
        QVERIFY(pagecheck::enterValue(w, 0, QStringLiteral("50")));
        QCOMPARE(w->SecondaryVoltage, stored);
    }

    // The load is tapped from the winding the supply feeds, so V1 is never below V2: a primary typed below the
    // secondary is held at it, and the lower winding's current I2 - I1 is never negative.
    void primaryHeldAtLeastSecondary_data() {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("lowerCurrent");
        // Held at 100 V, both currents are 20000 / 100 = 200 A and cancel in the lower winding. In
        // the row with 200 V the primary takes 100 A, which leaves 200 - 100 = 100 A.
        QTest::newRow("50 V below the 100 V tap: held at 100 V, was a lower winding current of -200A")
            << "50" << 100.0 << "Current in lower winding = I2 - I1 = 0A";
        QTest::newRow("equal") << "100" << 100.0 << "Current in lower winding = I2 - I1 = 0A";
        QTest::newRow("above") << "200" << 200.0 << "Current in lower winding = I2 - I1 = 100A";
    }
    void primaryHeldAtLeastSecondary() {
        QFETCH(QString, entered);
        QFETCH(double, stored);
        QFETCH(QString, lowerCurrent);
        testsupport::ShellFixture fx(true);
        Transformers* w = openPage(3);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, 0, entered));
        QCOMPARE(w->PrimaryVoltage, stored);
        QCOMPARE(w->SecondaryVoltage, 100.0);
        VERIFY_SHOWS(w->Picture1, lowerCurrent);
        QCOMPARE(!fx.boxes.empty(), stored != entered.toDouble());
    }

    // Labels that move with a typed value stay clear of the wires, curves, texts and edges beside them.
    void labelsClearAtEntries_data() {
        // The columns come from the shared helper, and the rows have to follow its order: form,
        // page, entries written as button index = value, and the texts to look at. An empty entry
        // list leaves the page at its defaults.
        pagecheck::labelsClearColumns();
        QTest::newRow("150000 primary turns: the turns ran into the core, readings past the edge")
            << "Transformers" << 0 << QStringList{"1=150000"}
            << QStringList{"turns", "Secondary Voltage", "Secondary Current", "333.33mV", "Power into primary"};
        // 0.0082 V over 100 turns and 200 secondary turns gives 0.0164 V, which is written as
        // 16.40mV; that longer reading is the one that must stay clear of the load.
        QTest::newRow("0.0082V: the secondary's reading ran into the load")
            << "Transformers" << 0 << QStringList{"0=0.0082"} << QStringList{"16.40mV", "Secondary"};
        QTest::newRow("999999 primary turns")
            << "Transformers" << 0 << QStringList{"1=999999"} << QStringList{"turns", "="};
        QTest::newRow("maximum power transfer at 7.3V: the source's reading ran over its box's edge")
            << "Transformers" << 2 << QStringList{"0=7.3"} << QStringList{"7.30V"};
        QTest::newRow("maximum power transfer at 0.99999V: the source's reading ran over its box's edge")
            << "Transformers" << 2 << QStringList{"0=0.99999"} << QStringList{"999.99mV"};
        QTest::newRow("maximum power transfer at the defaults: 250V above the source's arrow")
            << "Transformers" << 2 << QStringList{} << QStringList{"250V"};
    }
    void labelsClearAtEntries() {
        // Nothing is fetched in this slot; the helper does the checking for the current row, so
        // what a row means is settled in pagecheck and a new case needs only a new row above.
        pagecheck::verifyLabelsClear();
    }
};

VOLTARUNE_TEST_CLASS(TestTransformers)
#include "test_transformers.moc"
