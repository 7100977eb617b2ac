// The transistor theory window: the stage arithmetic of every computing page, the bias steps and the switch kept
// apart, the entry limits and floors, the saturation message once per change, and pages that go on drawing past a
// zero value.
#include <QtTest>
#include "support/TestMain.h"

#include "drawing/Context.h"
#include "shell/FormCalls.h"
#include "shell/Framework.h"
#include "support/Fixture.h"
#include "topics/transistors/TransistorCommon.h"
#include "topics/transistors/TransistorTests.h"
#include "topics/transistors/TransistorTheory.h"
#include "values/Units.h"

using namespace topics::transistors;
using pagecheck::near;

namespace {

// Wraps the shared opener with this window's name, so a test gives only the page number. Tests
// take the returned pointer afresh each time they change page. They first build a ShellFixture and
// keep it alive until the test ends.
TransistorTheory* openPage(int page) {
    return pagecheck::openPage<TransistorTheory>(QStringLiteral("TransistorTheory"), page);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row. The arithmetic tests call the free
// functions directly with no window. The window tests open a page, enter values or click, then
// read back the fields, the drawn texts, the calculation box and the recorded message boxes.
class TestTransistorTheory : public QObject {
    Q_OBJECT
private slots:
    // ---- Arithmetic ----

    void principleCurrents_data() {
        // The expected values follow one rule: 2mA of collector current per level, a fiftieth of
        // that as base current, and the emitter current as their sum. Level 5 gives 5 x 2 = 10mA,
        // 10 / 50 = 0.2mA and 10.2mA.
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("collector");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("emitter");
        QTest::newRow("level 0 no forward bias: cut off, no current") << 0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("level 1 one electron column: 2mA") << 1 << 0.002 << 0.00004 << 0.00204;
        QTest::newRow("level 5") << 5 << 0.01 << 0.0002 << 0.0102;
        QTest::newRow("level 11") << 11 << 0.022 << 0.00044 << 0.02244;
    }
    void principleCurrents() {
        QFETCH(int, level);
        QFETCH(double, collector);
        QFETCH(double, base);
        QFETCH(double, emitter);
        const PrincipleCurrents c = topics::transistors::principleCurrents(level);
        QVERIFY(near(c.collector, collector, 1e-9));
        // The base current is fifty times smaller than the collector current, so it gets a
        // tolerance ten times tighter; the collector's 1e-9 would be a looser check in proportion.
        QVERIFY(near(c.base, base, 1e-10));
        QVERIFY(near(c.emitter, emitter, 1e-9));
        // IC is always 50 times IB while any current flows.
        if (c.base != 0) QVERIFY(near(c.collector / c.base, 50, 1e-4));
    }

    void stages_data() {
        // The results are worked out while the table is being filled, and each row carries one
        // finished number. The cast to double keeps the streamed type equal to the column type,
        // which Qt Test insists on. Optional results are dereferenced here without a check, so the
        // inputs in this table must keep every divisor above zero; the empty results belong to
        // undefinedQuotientsAreLeftOut.
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        // With IB 10uA and IC 1mA the emitter carries 1.01mA. The three gains are then IC / IB =
        // 100, IC / IE = 1 / 1.01 = 0.990099 and IE / IB = 101, so the common collector gain is
        // the common emitter gain plus one.
        const ConfigurationGains g = configurationGains(0.00001, 0.001);
        QTest::newRow("IE") << double(g.emitter) << 0.00101 << 1e-9;
        QTest::newRow("gain CE") << double(*g.commonEmitter) << 100.0 << 1e-3;
        QTest::newRow("gain CB") << double(*g.commonBase) << 0.990099 << 1e-5;
        QTest::newRow("gain CC") << double(*g.commonCollector) << 101.0 << 1e-3;
        // The arguments are Rb, then Rc. IB = (1.5 - 0.6) / 100000 = 9uA, IC = 100 x 9uA = 0.9mA,
        // and VC = 10.5 - 3300 x 0.0009 = 7.53V, which is above zero, so this point is not
        // saturated.
        const OperatingPoint p = operatingPoint(100000, 3300);
        QTest::newRow("page 3 IB") << double(*p.base) << 9e-6 << 1e-10;
        QTest::newRow("page 3 IC") << double(p.collector) << 0.0009 << 1e-9;
        QTest::newRow("page 3 VC") << double(p.collectorVolts) << 7.53 << 1e-4;
        // Rb 1k asks for 90mA, but 3.3k from 10.5V passes at most 3.18mA: saturated, IC is not hFE x IB.
        const OperatingPoint sat = operatingPoint(1000, 3300);
        QTest::newRow("saturated IC limited by Rc, not 90mA") << double(sat.collector) << 10.5 / 3300 << 1e-12;
        // A tolerance of zero asks for the clamp itself: the formula would give 10.5 - 3300 x 0.09
        // = -286.5V here, and the result has to be 0, not a small remainder of the subtraction.
        QTest::newRow("saturated VC") << double(sat.collectorVolts) << 0.0 << 0.0;
        // The transistor acts as a resistance in series with 250 ohms across 12V: 10 ohms when
        // closed and 10M when open. Closed, IC = 12 / 260 and VC = 10 x 12 / 260 = 0.46V. Open,
        // about 1.2uA still flows, so VC is 11.9997V and not a full 12V.
        const SwitchState on = switchState(true), off = switchState(false);
        QTest::newRow("closed IB") << double(on.base) << 0.0019 << 1e-9;
        QTest::newRow("closed IC") << double(on.collector) << 12.0 / 260 << 1e-7;
        QTest::newRow("closed VC") << double(on.collectorVolts) << 120.0 / 260 << 1e-6;
        QTest::newRow("open IB") << double(off.base) << 0.0 << 0.0;
        QTest::newRow("open IC") << double(off.collector) << 12.0 / 10000250 << 1e-10;
        QTest::newRow("open VC") << double(off.collectorVolts) << 11.9997 << 1e-4;
        // Each step feeds the next. VC = 12 - 12 / 3.33 = 8.396V, VE is half of that 3.6036V drop,
        // and VB = VE + 0.6. RC = 3.6036 / (0.005 x 0.98) = 735.4 and RE = 1.8018 / 0.005 = 360.4.
        // IB is a fiftieth of IE, 0.1mA; R2 carries ten times IB and R1 eleven times: 2.4018 /
        // 0.001 = 2402 and 9.5982 / 0.0011 = 8726.
        const BiasDesign d = biasDesign(12, 0.005);
        QTest::newRow("VC") << double(d.collectorVolts) << 8.396 << 1e-3;
        QTest::newRow("VE") << double(d.emitterVolts) << 1.8018 << 1e-3;
        QTest::newRow("VCE") << double(d.collectorEmitterVolts) << 6.595 << 1e-3;
        QTest::newRow("RC") << double(*d.collectorResistor) << 735.4 << 0.1;
        QTest::newRow("RE") << double(*d.emitterResistor) << 360.4 << 0.1;
        QTest::newRow("VB") << double(d.baseVolts) << 2.402 << 1e-3;
        QTest::newRow("IB") << double(d.base) << 0.0001 << 1e-9;
        QTest::newRow("R1") << double(*d.biasResistor1) << 8726.0 << 1.0;
        QTest::newRow("R2") << double(*d.biasResistor2) << 2402.0 << 1.0;
        // 18V and 20mA are the largest values the page accepts for these two entries, as
        // entryLimits checks, so these rows hold the design at the top corner of its range. RE,
        // for example, is 2.7027 / 0.02 = 135.1 ohms.
        const BiasDesign top = biasDesign(18, 0.02);
        QTest::newRow("limits RC") << double(*top.collectorResistor) << 275.8 << 0.1;
        QTest::newRow("limits RE") << double(*top.emitterResistor) << 135.1 << 0.1;
        QTest::newRow("limits R1") << double(*top.biasResistor1) << 3340.0 << 1.0;
        QTest::newRow("limits R2") << double(*top.biasResistor2) << 825.7 << 0.1;
        // The angular frequency is worked once and handed to reactance, which gives 1 / (w x C).
        // At 3kHz, 1uF gives 1 / (18849.556 x 1E-06) = 53.05 ohms; ten times the capacitance gives
        // a tenth of that, and a tenth of the frequency gives ten times as much.
        const double w = angularFrequency(3000);
        QTest::newRow("w") << double(w) << 18849.556 << 1e-2;
        QTest::newRow("Xc in") << double(*reactance(w, 1e-6)) << 53.0516 << 1e-3;
        QTest::newRow("Xc out") << double(*reactance(w, 1e-5)) << 5.30516 << 1e-4;
        QTest::newRow("Xce") << double(*reactance(w, 1e-4)) << 0.530516 << 1e-5;
        QTest::newRow("Xc in at 300Hz") << double(*reactance(angularFrequency(300), 1e-6)) << 530.516 << 1e-2;
        // The arguments are the input voltage, output voltage, input current and output current,
        // in that order. So hie = 1.5 / 0.002 = 750, hfe = 0.005 / 0.002 = 2.5, hoe = 0.005 / 12,
        // hre = 1.5 / 12 = 0.125, Rout = 12 / 0.005 = 2400 and the voltage gain is 12 / 1.5 = 8.
        // Swapping two arguments would still compile, and these rows would show it.
        const HParameters h = hParameters(1.5, 12, 0.002, 0.005);
        QTest::newRow("hie") << double(*h.input) << 750.0 << 1e-3;
        QTest::newRow("hfe") << double(*h.forward) << 2.5 << 1e-6;
        QTest::newRow("hoe") << double(*h.output) << 0.005 / 12 << 1e-9;
        QTest::newRow("hre") << double(*h.reverse) << 0.125 << 1e-7;
        QTest::newRow("Rout") << double(*h.outputResistance) << 2400.0 << 1e-2;
        QTest::newRow("voltage gain") << double(*h.voltageGain) << 8.0 << 1e-6;
        // Doubling only the input voltage doubles hie to 1500 and halves the voltage gain to 4,
        // which shows that both are taken from that argument and in which direction.
        const HParameters h3 = hParameters(3, 12, 0.002, 0.005);
        QTest::newRow("Vbe 3V hie") << double(*h3.input) << 1500.0 << 1e-3;
        QTest::newRow("Vbe 3V gain") << double(*h3.voltageGain) << 4.0 << 1e-6;
        // Takes the h-parameters just worked plus R1, R2 and RL. Rin is 56k, 12k and hie 750 in
        // parallel, 697.1 ohms. R'L is Rout in parallel with RL: 2400 x 2200 / 4600 = 1147.8. The
        // current gain is hfe x R'L / RL = 2.5 x 1147.8 / 2200 = 1.304.
        const EquivalentCircuit e = equivalentCircuit(h, 56000, 12000, 2200);
        QTest::newRow("Rin") << double(*e.inputResistance) << 697.1 << 0.1;
        QTest::newRow("eq Rout") << double(*e.outputResistance) << 2400.0 << 1e-3;
        QTest::newRow("R'L") << double(*e.load) << 1147.8 << 0.1;
        QTest::newRow("Ai") << double(*e.currentGain) << 1.304 << 1e-3;
        // With a very large RL the parallel load comes close to Rout, 2400 x 1000000 / 1002400 =
        // 2394.3, while the current gain falls towards zero: 2.5 x 2394.3 / 1000000 = 0.006.
        const EquivalentCircuit big = equivalentCircuit(h, 56000, 12000, 1000000);
        QTest::newRow("RL 1M R'L") << double(*big.load) << 2394.3 << 0.1;
        QTest::newRow("RL 1M Ai") << double(*big.currentGain) << 0.006 << 1e-4;
    }
    void stages() {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        // A failed QVERIFY2 would otherwise show only the expression, so the message carries the
        // computed value. Eight figures are enough to compare it with the expected column of the
        // row named in the report.
        QVERIFY2(near(actual, expected, tolerance), qPrintable(QString::number(actual, 'g', 8)));
    }

    void signalClipping_data() {
        QTest::addColumn<double>("input");
        QTest::addColumn<int>("gain");
        QTest::addColumn<double>("output");
        QTest::addColumn<bool>("distorted");
        // The output is input times gain, held at 12V: 0.15 x 100 = 15 becomes 12 and is marked as
        // distorted, while 0.1 x 100 = 10 passes unchanged.
        QTest::newRow("defaults clip") << 0.15 << 100 << 12.0 << true;
        QTest::newRow("100mV") << 0.1 << 100 << 10.0 << false;
        // The limit itself is not distortion: 0.12 x 100 = 12V gives the same volts as a clipped
        // signal, so only the flag tells the two apart. A comparison that included 12 would fail
        // this row.
        QTest::newRow("exactly 12V") << 0.12 << 100 << 12.0 << false;
        QTest::newRow("at the limit") << 0.5 << 100 << 12.0 << true;
    }
    void signalClipping() {
        QFETCH(double, input);
        QFETCH(int, gain);
        QFETCH(double, output);
        QFETCH(bool, distorted);
        const SignalOutput o = signalOutput(input, gain);
        QVERIFY(near(o.volts, output, 1e-5));
        QCOMPARE(o.distorted, distorted);
    }

    void undefinedQuotientsAreLeftOut() {
        // A quotient whose divisor is zero comes back empty instead of as infinity or zero. With
        // IB = 0 the two gains that divide by IB are missing, while IC / IE = 0.001 / 0.001 = 1
        // can still be worked.
        const ConfigurationGains g = configurationGains(0, 0.001);
        QVERIFY(!g.commonEmitter && !g.commonCollector);
        QVERIFY(g.commonBase && near(*g.commonBase, 1, 1e-6));
        // With both currents zero IE is zero as well, so the one gain that survived above is now
        // missing too.
        QVERIFY(!configurationGains(0, 0).commonBase);
        // An input current of zero removes only the two values that divide by it, hie and hfe. The
        // other three checked here use the voltages and the output current and must still be
        // present.
        const HParameters h = hParameters(1.5, 12, 0, 0.005);
        QVERIFY(!h.input && !h.forward);
        QVERIFY(h.output && h.reverse && h.outputResistance);
        // Missing values carry on into the next stage: without hie there is no input resistance,
        // and without hfe no current gain. The output resistance and the load depend on neither,
        // so they remain.
        const EquivalentCircuit e = equivalentCircuit(h, 56000, 12000, 2200);
        QVERIFY(!e.inputResistance && !e.currentGain);
        QVERIFY(e.outputResistance && e.load);
        QVERIFY(!reactance(angularFrequency(3000), 0));
        // stepBias keeps the level within 0 to 11: a step down from 0 stays at 0, a step up from
        // 11 stays at 11, and any step between them moves by one.
        QCOMPARE(stepBias(0, -1), 0);
        QCOMPARE(stepBias(11, 1), 11);
        QCOMPARE(stepBias(4, 1), 5);
    }

    // ---- The window ----

    void pagesAndPanels() {
        testsupport::ShellFixture fx(true);
        TransistorTheory* w = openPage(0);
        QVERIFY(w);
        // Page 0 is a plain drawing page: its title stands in the window caption and both panels
        // are hidden. On page 7, below, the panel is shown and the title is read from SSPanel1
        // instead.
        QCOMPARE(w->Caption(), QStringLiteral("TRANSISTOR THEORY:   NPN Transistor Construction."));
        QVERIFY(w->Panel3D1->isHidden());
        QVERIFY(w->SSPanel1->isHidden());
        QCOMPARE(shell::ToolbarMask(42), 7);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("NPN Transistor Symbol"));
        // This is the picture height on page 0, stored as a number before the next page is opened,
        // because w is then reassigned. Page 7 has the panel showing and must have a lower picture
        // than this.
        const int shortHeight = w->Picture1->height();
        w = openPage(7);
        QVERIFY(!w->Panel3D1->isHidden());
        QCOMPARE(w->SSPanel1->text(), QStringLiteral("TRANSISTOR THEORY:   AC Transistor Amplifier."));
        QCOMPARE(shell::ToolbarMask(42), 15);
        QVERIFY(w->Picture1->height() < shortHeight);
        QCOMPARE(pagecheck::visibleButtons(w), (QStringList{"Frequency F", "Cin", "Cout", "Ce"}));
        // YScale and XOffset are shared drawing state, not members of the window, so these checks
        // hold for page 7 as the page opened last. Page 5 is drawn with an x offset of 60, as the
        // wave test below relies on.
        QCOMPARE(drawing::YScale, 1.25);
        QCOMPARE(drawing::XOffset, 0);
    }

    void defaultResults_data() {
        // One row per page at its default values. The picture column lists texts looked for in the
        // drawing and the calculation column texts looked for in the calculation box. An empty
        // list means that nothing is checked there for that page.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("calculation");
        // The currents are worked in mA: no 4E-05 in a worked line.
        // The page opens with no forward bias: no electrons cross and no current flows.
        QTest::newRow("principle at no bias: cut off") << 1 << QStringList{"0A"}
                                   << QStringList{"IE = 0 + 0 = 0mA", "IC = 0 - 0 = 0mA", "IB = 0 - 0 = 0mA"};
        // hFB = IC / IE lies just below 1: three decimals.
        QTest::newRow("configurations") << 2 << QStringList{"Current gain = 100", "Current gain = 0.990",
                                                              "Current gain = 101", "Emitter current = 1.01mA"}
                                        << QStringList{"= 100", "= 0.990", "= 101"};
        QTest::newRow("operating point") << 3 << QStringList{"Base current = 9" + QString(QChar(0xb5)) + "A",
                                                              "Collector current = 900" + QString(QChar(0xb5)) + "A",
                                                              "VC = 7.53V"}
                                         << QStringList{};
        QTest::newRow("signal amplifier") << 5 << QStringList{"Output Distorted.", "Output = 12Vp-p"}
                                          << QStringList{"Output amplitude = 0.15 \u00d7 100 = 15, clipped at the 12V supply: 12V"};
        // These are the texts for the 12V and 5mA design whose numbers are checked in stages. A
        // result appears first as a plain number and then in its display unit, as in 8725.63 =
        // 8.73k.
        QTest::newRow("DC amplifier") << 6 << QStringList{"Vcc = 12V", "IB = 100" + QString(QChar(0xb5)) + "A",
                                                           "VC = 8.40V", "RC = 735.43R", "RE = 360.36R",
                                                           "R1 = 8.73k", "R2 = 2.40k"}
                                      // Each worked line's voltages carry the digits its result needs.
                                      << QStringList{"= 8725.63 = 8.73k", "= 2401.80 = 2.40k",
                                                     "VCE = 8.396 - 1.802 = 6.59 = 6.59V", "1.8018", "12 - 8.3964",
                                                     "12 - 2.4018"};
        QTest::newRow("AC amplifier") << 7 << QStringList{"Vcc = 12V", "IE = 5mA", "Rc = 735.43R", "R1 = 8.73k",
                                                           "Xc in = 53.05R", "Xc out = 5.31R", "Xce = 0.531R"}  // three figures below an ohm
                                      << QStringList{"w = 2 \u00d7 \u03c0 \u00d7 3000 = 18849.56"};
        // hre is 0.125 and is shown here with two decimals as 0.13. The hybrid page below
        // multiplies by it and so has to write 0.125 x 12 = 1.50V, since 0.13 x 12 would give
        // 1.56V.
        QTest::newRow("two port") << 8
                                  << QStringList{"Input resistance hsub(i) = 750R", "Current gain ratio hsub(f) = 2.50",
                                                 "Output Conductance G hsub(o) = 416.67" + QString(QChar(0xb5)) + "S",
                                                 "Reverse transfer voltage ratio hsub(r) = 0.13"}
                                  << QStringList{"= 750R", "= 2.50", "= 416.67" + QString(QChar(0xb5)) + "S", "= 0.13"};
        QTest::newRow("hybrid") << 9
                                << QStringList{"Rsub(out) = 2.40k", "hsub(ie) = 750R", "hsub(re)Vsub(ce) = 1.50V",
                                               "hsub(fe)Isub(b) = 5mA", "= 2.50", "= 8"}
                                << QStringList{" = 0.125 \u00d7 12 = 1.50V", " = 2.50 \u00d7 0.002 = 5mA", "= 2.40k",
                                               "= 8"};
        QTest::newRow("equivalent circuit") << 10
                                            << QStringList{"Rsub(out) = 2.40k", "= 697.10R", "= 1.15k", "= 1.30",
                                                           "R1 = 56k", "RL = 2.20k"}
                                            << QStringList{"= 697.10R", "= 1.15k", "= 1.30"};
    }
    void defaultResults() {
        QFETCH(int, page);
        QFETCH(QStringList, picture);
        QFETCH(QStringList, calculation);
        testsupport::ShellFixture fx(true);
        TransistorTheory* w = openPage(page);
        QVERIFY(w);
        for (const QString& t : picture) VERIFY_SHOWS_SUBTEXT(w->Picture1, t);
        for (const QString& t : calculation)
            QVERIFY2(pagecheck::showsPart(w->Calcbox, t), qPrintable(t + " in " + pagecheck::joined(w->Calcbox)));
        // Opening a page at its defaults must raise no message box. That includes page 5, whose
        // default output is clipped: it reports this in the drawing only.
        QVERIFY(fx.boxes.empty());
    }

    void biasSteps() {
        testsupport::ShellFixture fx(true);
        TransistorTheory* w = openPage(1);
        QCOMPARE(w->BiasLevel, 0);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Increase Bias"));
        QCOMPARE(w->trigger(1)->text(), QStringLiteral("Decrease Bias"));
        // Level 0: no electrons cross, so no current flows; three calculation lines, no gain line.
        VERIFY_NOT_SHOWS_PART(w->Calcbox, QStringLiteral("= 50"));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("IE = 0 + 0 = 0mA"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("0A"));
        VERIFY_NOT_SHOWS_PART(w->Picture1, QStringLiteral("2mA"));
        // Decreasing at level 0 has to leave the level at 0, so the next click on Increase Bias
        // leads to level 1 and not back to 0 from somewhere below it.
        transistortest::click(w, 1);
        QCOMPARE(w->BiasLevel, 0);
        transistortest::click(w, 0);
        QCOMPARE(w->BiasLevel, 1);
        QVERIFY(pagecheck::showsPart(w->Calcbox, QStringLiteral("= 50")));
        for (const QString& t : {QStringLiteral("IE = 2 + 0.04 = 2.04mA"), QStringLiteral("IC = 2.04 - 0.04 = 2mA"),
                                 "IB = 2.04 - 2 = 0.04mA = 40" + QString(QChar(0xb5)) + "A"})
            QVERIFY2(pagecheck::showsPart(w->Calcbox, t), qPrintable(t + " in " + pagecheck::joined(w->Calcbox)));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("2.04mA"));
        // Twelve clicks from level 1 would reach 13, so the level must stop at 11. The drawing
        // then shows 11 x 2 = 22mA and, with the 0.44mA base current added, 22.44mA.
        for (int i = 0; i < 12; ++i) transistortest::click(w, 0);
        QCOMPARE(w->BiasLevel, 11);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("22mA"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("22.44mA"));
        // Redraws and a new set-up draw the same level.
        w->results();
        w->Form_Resize();
        shell::callProc1(w);
        QCOMPARE(w->BiasLevel, 11);
        // One step down from the stop gives 10 at once: the surplus clicks above were dropped, not
        // stored up, and the redraws did not count as steps.
        transistortest::click(w, 1);
        QCOMPARE(w->BiasLevel, 10);
    }

    void switchKeepsApartFromBias() {
        testsupport::ShellFixture fx(true);
        TransistorTheory* w = openPage(1);
        // Pages 1 and 4 both use trigger(0), but for different state: BiasLevel here and
        // SwitchClosed there. The test goes to and fro between the pages to show that a click on
        // one leaves the other's state alone.
        transistortest::click(w, 0);
        QCOMPARE(w->BiasLevel, 1);
        w = openPage(4);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Close S1"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Base current = 0A"));
        transistortest::click(w, 0);
        QVERIFY(w->SwitchClosed);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Open S1"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Collector current = 46.15mA"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Base current = 1.90mA"));
        // 12 / 260 = 0.0461538A across the 10 ohms ON resistance is 461.54mV; 0.0462 x 10 would read 462mV.
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("Collector voltage = 0.0461538 \u00d7 10 = 461.54mV"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("12V"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("2.5V"));
        // Conventional current: the IC head points down, into the collector, and the IB head up the base lead
        // towards the base. An arrowhead is a slice whose centre is its tip, logged with y down: -70 points down.
        auto headStart = [&](double x) {
            // Searches the draw log for the first circle entry with a start angle other than zero
            // whose centre lies within 1.5 of the given x, moved by the drawing offset of 60. The
            // start angle is logged in radians and is returned in whole degrees. If no arrowhead
            // is found the result is -1, which equals neither angle expected below, so a head that
            // is not drawn fails the check.
            for (const picture::DrawOp& op : w->Picture1->drawLog())
                if (op.kind == picture::DrawOp::Circle && op.start != 0 && qAbs(op.p1.x() - (x + 60)) < 1.5)
                    return qRound(op.start * 180 / M_PI);
            return -1;
        };
        // The two angles are 180 degrees apart, so the heads point in opposite directions: the
        // collector head at x 195 down and the base head at x 128 up.
        QCOMPARE(headStart(195), -70);
        QCOMPARE(headStart(128), -250);
        w = openPage(1);
        // Both settings survive a change of page, and the button text must agree with the stored
        // switch state. Entered values behave differently: setUpRestoresDefaults shows them going
        // back to their defaults when a page is opened.
        QCOMPARE(w->BiasLevel, 1);
        w = openPage(4);
        QVERIFY(w->SwitchClosed);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Open S1"));
    }

    void entryLimits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("label");
        // This column says whether a message box is expected, not whether the value was changed.
        // Only going over an upper limit raises the box. A value under the floor is raised, and a
        // minus sign dropped, without one: 3V becomes 6V in silence, while 20V becomes 18V with a
        // message.
        QTest::addColumn<bool>("limited");
        QTest::newRow("input over 0.5V") << 5 << 0 << "0.8" << 0.5 << "500mV" << true;
        QTest::newRow("supply over 18V") << 6 << 0 << "20" << 18.0 << "18V" << true;
        QTest::newRow("emitter over 20mA") << 6 << 1 << "0.05" << 0.02 << "20mA" << true;
        QTest::newRow("emitter by magnitude") << 6 << 1 << "-0.01" << 0.01 << "10mA" << false;
        QTest::newRow("input by magnitude") << 5 << 0 << "-0.2" << 0.2 << "200mV" << false;
        // The limit value itself is accepted as typed and raises no box, so the comparison must be
        // strictly greater than 18.
        QTest::newRow("supply at its limit") << 6 << 0 << "18" << 18.0 << "18V" << false;
        QTest::newRow("supply floor") << 6 << 0 << "3" << 6.0 << "6V" << false;
        QTest::newRow("emitter floor") << 6 << 1 << "0.0005" << 0.001 << "1mA" << false;
    }
    void entryLimits() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(double, stored);
        QFETCH(QString, label);
        QFETCH(bool, limited);
        testsupport::ShellFixture fx(true);
        TransistorTheory* w = openPage(page);
        QVERIFY(pagecheck::enterValue(w, index, entry));
        // Picks the field that the entry ends up in. On page 5 only index 0 occurs in the table; a
        // row for index 1, the gain, would be compared with the input voltage and needs its own
        // case here.
        const double value = page == 5 ? w->InputVoltage : index == 0 ? w->SupplyVoltage : w->EmitterCurrent;
        QVERIFY(near(value, stored, 1e-7));
        QCOMPARE(w->InputLabel[size_t(index)]->caption(), label);
        // The count is checked before the title is read. QCOMPARE leaves the function when it
        // fails, so boxes[0] is only reached when there is exactly one box.
        QCOMPARE(int(fx.boxes.size()), limited ? 1 : 0);
        if (limited) QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
    }

    void floorMatchesValueColumn() {
        testsupport::ShellFixture fx(true);
        TransistorTheory* w = openPage(6);
        // 0.5mA is raised to the 1mA floor, and the label, the drawing and the arithmetic must all
        // use the raised value. RE is then 1.8018 / 0.001 = 1.80k; worked from the typed 0.5mA it
        // would be 3.60k.
        QVERIFY(pagecheck::enterValue(w, 1, "0.0005"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("IE = 1mA"));
        QVERIFY(near(*biasDesign(12, 0.001).emitterResistor, 1802, 1));
        QVERIFY(near(*biasDesign(12, 0.001).biasResistor2, 12009, 1));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("RE = 1.80k"));
    }

    void gainRoundsHalvesToEven_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("gain");
        // The rows for 2.5 and 3.5 are needed together. Rounding halves up would give 3 for the
        // first, and cutting off the decimals would give 3 for the second; only rounding halves to
        // the even neighbour gives 2 and 4.
        QTest::newRow("2.5") << "2.5" << 2;
        QTest::newRow("3.5") << "3.5" << 4;
        QTest::newRow("50") << "50" << 50;
        // Beyond a whole-number variable: refused, the label goes back to the gain in use.
        QTest::newRow("too large") << "40000" << 100;
    }
    void gainRoundsHalvesToEven() {
        QFETCH(QString, entry);
        QFETCH(int, gain);
        testsupport::ShellFixture fx(true);
        TransistorTheory* w = openPage(5);
        QVERIFY(pagecheck::enterValue(w, 1, entry));
        // A refused entry must leave the field, the label and the drawing all at the former gain,
        // 100 on a freshly opened page, so each of the three is checked.
        QCOMPARE(int(w->VoltageGain), gain);
        QCOMPARE(w->InputLabel[1]->caption(), QString::number(gain));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("AC gain Av = ") + QString::number(gain));
    }

    // The drawn waves follow the values: the output has flat tops only where the 12V supply clips it (its axes
    // reach the 6V peaks), and the input stays within its own axes up to the largest entry.
    void signalWavesFollowTheValues_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("gain");
        QTest::addColumn<bool>("flatTops");
        QTest::newRow("defaults: 15V p-p clipped, flat tops") << "0.15" << "100" << true;
        QTest::newRow("11V p-p is within the supply: a whole sine, no flat tops") << "0.11" << "100" << false;
        // At exactly 12V p-p the sine touches the 6V peaks but has no level stretch there. This
        // row separates a peak that reaches the limit from a wave that is cut off at it.
        QTest::newRow("exactly 12V p-p is not distorted: no flat tops") << "0.12" << "100" << false;
        QTest::newRow("5V p-p: a whole sine") << "0.05" << "100" << false;
        QTest::newRow("input 0.5V, the limit: its wave inside its axes, clear of the note") << "0.5" << "1" << false;
        QTest::newRow("input 0.5V at Av 100: output clipped, input inside its axes") << "0.5" << "100" << true;
    }
    void signalWavesFollowTheValues() {
        QFETCH(QString, input);
        QFETCH(QString, gain);
        QFETCH(bool, flatTops);
        testsupport::ShellFixture fx(true);
        TransistorTheory* w = openPage(5);
        QVERIFY(pagecheck::enterValue(w, 0, input));
        QVERIFY(pagecheck::enterValue(w, 1, gain));
        // Drawing units become logged positions in two ways: y is multiplied by 1.25, while x is
        // only moved by 60. The output centre 180 is thus logged at y 225, and its 50 units of
        // reach become 62.5.
        const double scale = 1.25, offset = 60;
        // The output axes: x 300 to 350, centre y 180, 50 units either way; the input's: x 50 to 100, centre y 250,
        // 25 units either way.
        const double outCentre = 180 * scale, outReach = 50 * scale, inCentre = 250 * scale, inReach = 25 * scale;
        // Both results are gathered in a single pass over the draw log, the red lines for the
        // output wave and the blue ones for the input wave. The x ranges stop 4 units short of the
        // axes' right ends.
        bool flat = false;
        double inputReach = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Line) continue;
            const double left = std::min(op.p1.x(), op.p2.x()), right = std::max(op.p1.x(), op.p2.x());
            // A flat top is a red line inside the output's x range whose ends have the same y and
            // which lies a full reach from the centre, at y 162.5 or 287.5. Lines of the sine that
            // merely slope up to the peak do not count.
            if (op.colour == QColor(255, 0, 0) && left >= 300 + offset && right <= 346 + offset &&
                op.p1.y() == op.p2.y() && std::fabs(std::fabs(op.p1.y() - outCentre) - outReach) < 0.01)
                flat = true;
            // Keeps the greatest distance from the input's centre line over both ends of each blue
            // line in the range, so a single point outside the axes is enough to fail the row.
            if (op.colour == QColor(0, 0, 255) && left >= 50 + offset && right <= 96 + offset)
                inputReach = std::max({inputReach, std::fabs(op.p1.y() - inCentre), std::fabs(op.p2.y() - inCentre)});
        }
        QCOMPARE(flat, flatTops);
        // The check for more than zero makes the test fail when no input wave is found at all;
        // otherwise an empty drawing would pass as lying within its axes.
        QVERIFY2(inputReach > 0 && inputReach <= inReach + 0.01, qPrintable(QString::number(inputReach)));
    }

    // The worked lines at entered values: each line's factors carry the digits its shown result needs.
    void workedLinesGiveTheirResults_data() {
        // Each row opens a page at its defaults, enters one value through the button with the
        // given index and then looks for every listed text in the calculation box. All other
        // quantities in the line therefore have their default values.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("lines");
        const QString x = QStringLiteral(" \u00d7 ");
        // Rb 7.3 ohms: 0.123 x 100 is 12.30A, and 3300 x 12.33 gives -40678.50, not the formula's -40674.43.
        QTest::newRow("Rb 7.3 ohms: the shown factors give the shown result")
            << 3 << 0 << "7.3"
            << QStringList{"Collector current IC = 0.1233" + x + "100 = 12.33A",
                           "Collector voltage = 10.5 - (3300" + x + "12.328767) = (-40674.43) < 0:"};
        // IB = 0.9 / 10000 = 90uA, so hFE x IB is 9mA. The line shows the formula before the
        // clamp: 3300 x 0.009 = 29.7 and 10.5 - 29.7 = -19.20.
        QTest::newRow("Rb 10k: the shown factors give the shown result")
            << 3 << 0 << "10000" << QStringList{"Collector voltage = 10.5 - (3300" + x + "0.009) = (-19.20) < 0:"};
        // IB 13.7uA with IC 1mA: IE is 0.0010137, and 0.00101 - 0.001 would not give the IB line's 1.37E-05.
        QTest::newRow("IB 13.7uA: IE carries the digits of its sum, so IB = IE - IC and the gains work")
            << 2 << 0 << "0.0000137"
            << QStringList{"IE = 0.001 + 1.37E-05 = 0.00101 = 1.01mA", "IB = 0.0010137 - 0.001 = 1.37E-05 = 13.70" +
                                                                             QString(QChar(0xb5)) + "A",
                           "IC = 0.0010137 - 1.37E-05 = 0.001 = 1mA", "0.0010137", "= 0.986", "= 72.99", "= 73.99"};
        // Vcc 9.125V: 9.125 - 9.125 / 3.33 = 6.38; written 9.13 - 9.13 / 3.33 the line would give 6.39.
        QTest::newRow("DC amplifier Vcc 9.125V: the supply keeps its digits, VC = 6.38")
            << 6 << 0 << "9.125" << QStringList{"VC = 9.125 - (", ") = 6.38 = 6.38V", "9.125"};
        // 7.3Hz: 1 / (45.87 x 1E-06) is 21800.74, the reactance 21802.05; w is written alike on the three lines.
        QTest::newRow("AC amplifier 7.3Hz: the shown factors give the shown result")
            << 7 << 0 << "7.3"
            << QStringList{"45.86725" + x + "1E-06", "= 21802.05 = 21.80k", "45.86725" + x + "1E-05",
                           "= 2180.20 = 2.18k", "45.86725" + x + "0.0001", "= 218.02 = 218.02R"};
        // IC 0.47A: 0.470 - 0.47 is 0, not IB's 10µA, and 0.470 / 1E-05 is 47000, not hFC 47001.
        QTest::newRow("gains IB and hFC at IC 0.47A: the shown factors give the shown result")
            << 2 << 1 << "0.47" << QStringList{"IB = 0.47001 - 0.47 = 1E-05 = 10\u00b5A", "0.47001", "= 47001"};
        // 12.35 / 1E-05 is 1235000, hFE 1234500 needs IC as entered.
        QTest::newRow("gain hFE at IC 12.345A: the shown factors give the shown result")
            << 2 << 1 << "12.345" << QStringList{"12.345", "= 1234500"};
        // 0.9 / 12.35 is 72.87mA, the base current 72.90mA.
        QTest::newRow("base current at Rb 12.345 ohms: the shown factors give the shown result")
            << 3 << 0 << "12.345" << QStringList{"1.50 - 0.6", "12.345", "= 72.90mA"};
        // (12.35 - 8.6378) / 0.0049 is 757.59 and (12.35 - 2.4536) / 0.0011 is 8996.73: the supply as entered.
        QTest::newRow("DC amplifier RC and R1 at 12.345V: the shown factors give the shown result")
            << 6 << 0 << "12.345" << QStringList{"12.345 - 8.6378", "= 756.57 = 756.57R", "12.345 - 2.4536"};
        // (12 - 8.3964) / (0.0123 x .98) is 298.96, RC 297.85 needs IE as typed, as the RE line writes it.
        QTest::newRow("DC amplifier RC at IE 0.0123456A: the shown factors give the shown result")
            << 6 << 1 << "0.0123456" << QStringList{"0.0123456" + x + ".98", "= 297.85 = 297.85R"};
        // 2 x pi x 12.35 is 77.60, w 77.57.
        QTest::newRow("AC amplifier w at 12.345Hz: the shown factors give the shown result")
            << 7 << 0 << "12.345" << QStringList{"w = 2" + x + "\u03c0" + x + "12.345 = 77.57"};
        // 1 / (0.006283185307 x 1E-06) is 159154943.10, the reactance 159154943.09: w needs a further figure.
        QTest::newRow("AC amplifier reactance at 1mHz: w carries the figures its nine-digit reactance needs")
            << 7 << 0 << "0.001" << QStringList{"0.0062831853072" + x + "1E-06", "= 159154943.09 = 159.15M"};
        // 1 / (2.953097 x 1E-06) is 338627.55, the reactance 338627.54.
        QTest::newRow("AC amplifier reactance at 0.47Hz: the shown factors give the shown result")
            << 7 << 0 << "0.47" << QStringList{"2.9530971" + x + "1E-06", "= 338627.54 = 338.63k"};
        // 0.005 / 12.35 is 404.86µS and .0004048583: the entered 12.345 gives the shown 405.02µS and .0004050223.
        QTest::newRow("two-port conductance at Vout 12.345V: the shown factors give the shown result")
            << 8 << 1 << "12.345" << QStringList{"12.345", "= 405.02\u00b5S"};
        // hf = 0.005 / 12.345 = 0.0004050223. The line must show the entry with all its digits,
        // because the shortened 12.35 would lead to 0.0004048583.
        QTest::newRow("two-port current gain at Iin 12.345A: the shown factors give the shown result")
            << 8 << 2 << "12.345" << QStringList{"12.345", "= 0.0004050223"};
        // Iin 0 is an open input: Vin / 0 is an infinite hi, Iout / 0 no gain, where both lines had been left out.
        QTest::newRow("two-port at Iin 0: hi is infinite and hf cannot be worked, not left out")
            << 8 << 2 << "0" << QStringList{"= \u221E", "cannot be worked: division by zero", "1.50", "0.005"};
        // 1.03 x 12 is 12.36V, the source 12.35V needs hre's 1.029.
        QTest::newRow("hybrid source voltage: the shown factors give the shown result")
            << 9 << 0 << "12.345" << QStringList{" = 1.029" + x + "12 = 12.35V"};
        // The same quotient as on the two-port page, 0.005 / 12.345, but this page writes it to
        // six figures, 0.000405022, so the two expected texts differ on purpose of their pages'
        // formats.
        QTest::newRow("hybrid current gain at Ib 12.345A: the shown factors give the shown result, with its leading "
                      "zero, was .0004050223")
            << 9 << 2 << "12.345" << QStringList{"12.345", "= 0.000405022"};
        // No base current: the current gain Ic / 0 has no value; no collector current: the output is open, Vce / 0.
        QTest::newRow("hybrid current gain at Ib 0: cannot be worked, the line was left out")
            << 9 << 2 << "0" << QStringList{"Current Gain =", "cannot be worked: division by zero"};
        QTest::newRow("hybrid Rout at Ic 0: an open output, infinite, the line was left out")
            << 9 << 3 << "0" << QStringList{"= \u221E"};
        // 2400 x 12.35 / 2412.35 is 12.29R, the load 12.28R.
        QTest::newRow("equivalent circuit load: the shown factors give the shown result")
            << 10 << 2 << "12.345" << QStringList{"2400" + x + "12.345", "2400 + 12.345", "= 12.28R"};
    }
    void workedLinesGiveTheirResults() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, value);
        QFETCH(QStringList, lines);
        testsupport::ShellFixture fx(true);
        TransistorTheory* w = openPage(page);
        QVERIFY(pagecheck::enterValue(w, button, value));
        for (const QString& t : lines) VERIFY_SHOWS(w->Calcbox, t);
    }

    void saturationOncePerChange() {
        testsupport::ShellFixture fx(true);
        TransistorTheory* w = openPage(3);
        // IB rises to 0.9 / 10000 = 90uA and asks for 9mA, more than Rc lets through, so this
        // entry is the first to saturate the transistor and raises the first box.
        QVERIFY(pagecheck::enterValue(w, 0, "10000"));
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Transistor Saturated."));
        QCOMPARE(fx.boxes[0].prompt, QStringLiteral("Large values of IB will drive the transistor into saturation,\n"
                                                     "i.e. collector clamped to zero volts. Reduce Rc value."));
        // The collector is drawn clamped at zero volts (the formatter writes zero in its smallest unit).
        VERIFY_SHOWS(w->Picture1, QStringLiteral("VC = 0V"));
        // Saturated, the collector carries what Rc lets through, 10.5V / 3.3k = 3.18mA, not hFE x IB = 9mA.
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Collector current = 3.18mA"));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("IC = 10.5 / 3300 = 3.18mA"));
        // The worked line gives the formula's value, below zero, before the clamp: 10.5 - 3300 x 0.009 = -19.2.
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("Collector voltage = 10.5 - (3300 \u00d7 0.009) = (-19.20) < 0:"));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("saturated, the collector is clamped to 0V."));
        // Both calls draw the page again while it is still saturated. The message belongs to a
        // change of value and not to drawing, so the count must stay at one; a box raised from the
        // drawing code would return with every resize.
        w->results();
        w->Form_Resize();
        QCOMPARE(int(fx.boxes.size()), 1);
        // 3300 is the value Rc already has. Entering it still counts as a change, so the message
        // comes a second time although the operating point is the same.
        QVERIFY(pagecheck::enterValue(w, 1, "3300"));
        QCOMPARE(int(fx.boxes.size()), 2);
    }

    // hFB = IC / IE lies below 1 whenever a base current flows: it never reads as 1 or 1.000.
    void commonBaseGainBelowOne_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("collector");
        QTest::addColumn<QString>("gain");
        // The batteries forward-bias each base-emitter junction.
        QTest::newRow("IB 20uA IC 5mA: hFB 5 / 5.02 = 0.996, not 1") << "0.00002" << "0.005" << "0.996";
        // The number of decimals has to grow until the gain reads below 1. 10 / 10.001 is 0.99990,
        // which three decimals would round to 1.000, so four are shown; 1 / 1.000001 in the next
        // row needs six.
        QTest::newRow("IB 1uA IC 10mA: hFB 10 / 10.001 = 0.9999, not 1.000") << "0.000001" << "0.01" << "0.9999";
        QTest::newRow("IB 1uA IC 1A: hFB 0.999999, not 1.000") << "0.000001" << "1" << "0.999999";
    }
    void commonBaseGainBelowOne() {
        QFETCH(QString, base);
        QFETCH(QString, collector);
        QFETCH(QString, gain);
        testsupport::ShellFixture fx(true);
        TransistorTheory* w = openPage(2);
        QVERIFY(pagecheck::enterValue(w, 0, base));
        QVERIFY(pagecheck::enterValue(w, 1, collector));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Current gain = ") + gain);
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("= ") + gain);
        // TheoryButton puts its text into the shared shell strings, which are read back from
        // there. The note must go on giving the usual range of hFB, even for entries such as these
        // that work out above it.
        w->TheoryButton();
        QVERIFY(shell::TheoryText3.contains(QStringLiteral("0.95 to 0.998")));
    }

    void zeroValuesLeaveOnlyTheirQuantitiesOut() {
        testsupport::ShellFixture fx(true);
        TransistorTheory* w = openPage(2);
        // No base current with 1mA of collector current: the transistor is cut off, and no gain is worked.
        QVERIFY(pagecheck::enterValue(w, 0, "0"));
        // The drawing must hold none of the three gain texts, so the matches are counted instead
        // of looking for one certain value. IC / IE alone could still be worked here, as 1, and
        // must be left out with the others.
        QCOMPARE(pagecheck::texts(w->Picture1).filter(QStringLiteral("Current gain = ")).size(), 0);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("is cut off, IC = 0."));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("With IB = 0 the transistor is cut off: no collector current flows,"));
        // With IC at zero as well the transistor is still cut off, and the page says so instead of leaving the gains out.
        QVERIFY(pagecheck::enterValue(w, 1, "0"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("is cut off, IC = 0."));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("With IB = 0 the transistor is cut off: no collector current flows,"));
        // IC goes back to 1mA while IB stays 0 from the earlier entry. The steps of this test
        // build on each other, so their order matters. The closing note must still be drawn when
        // the gains above it are left out.
        QVERIFY(pagecheck::enterValue(w, 1, "0.001"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("This applies to each configuration."));
        // 2mA of base current against 1mA of collector current would read hFE 0.5, hFB 0.333: IB at or above IC is
        // no transistor action, and no gain is worked.
        QVERIFY(pagecheck::enterValue(w, 0, "0.002"));
        QCOMPARE(pagecheck::texts(w->Picture1).filter(QStringLiteral("Current gain = ")).size(), 0);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("transistor action."));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("With IB at or above IC there is no transistor action: IC is many "
                                                "times IB"));
        // Just below IC the gains are worked again.
        QVERIFY(pagecheck::enterValue(w, 0, "0.0005"));
        // IB 0.5mA against IC 1mA gives hFE = 0.001 / 0.0005 = 2, so the gains return as soon as
        // IB is below IC, however small the ratio.
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Current gain = 2"));
        w = openPage(9);
        QVERIFY(pagecheck::enterValue(w, 2, "0"));
        // Without base current only hie and hfe disappear, as both divide by it. The texts checked
        // next do not need it: hoe = 0.005 / 12, Rout = 12 / 0.005 and the voltage gain 12 / 1.5 =
        // 8. The last two lines also show that drawing went on to the end of the page.
        VERIFY_NOT_SHOWS_SUBTEXT_START(w->Picture1, QStringLiteral("hsub(ie) = "));
        VERIFY_NOT_SHOWS_SUBTEXT_START(w->Picture1, QStringLiteral("hsub(fe) = "));
        VERIFY_SHOWS_SUBTEXT(w->Picture1, QStringLiteral("hsub(oe) = 416.67") + QChar(0xb5) + QStringLiteral("S"));
        VERIFY_SHOWS_SUBTEXT(w->Picture1, QStringLiteral("Rsub(out) = 2.40k"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Approximated circuit simplification."));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("= 8"));
        w = openPage(8);
        QVERIFY(pagecheck::enterValue(w, 2, "0"));
        // No input current is an open input: hi is infinite and hf has no value, and the page says so.
        VERIFY_SHOWS_SUBTEXT(w->Picture1, QStringLiteral("Input resistance hsub(i) = \u221E"));
        VERIFY_SHOWS_SUBTEXT(w->Picture1, QStringLiteral("Current gain ratio hsub(f) cannot be worked"));
        VERIFY_SHOWS_SUBTEXT(w->Picture1,
                             QStringLiteral("Output Conductance G hsub(o) = 416.67") + QChar(0xb5) + QStringLiteral("S"));
        VERIFY_SHOWS_SUBTEXT(w->Picture1, QStringLiteral("Reverse transfer voltage ratio hsub(r) = 0.13"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("h-parameters."));
    }

    void setUpRestoresDefaults() {
        testsupport::ShellFixture fx(true);
        TransistorTheory* w = openPage(6);
        QVERIFY(pagecheck::enterValue(w, 0, "15"));
        QCOMPARE(w->SupplyVoltage, 15.0);
        w = openPage(7);
        QVERIFY(pagecheck::enterValue(w, 0, "300"));
        // The 15V entered on page 6 is gone once page 7 is opened: the supply is 12V again and the
        // emitter current 5mA, so each page starts from the same design.
        QCOMPARE(w->SupplyVoltage, 12.0);
        QCOMPARE(w->EmitterCurrent, 0.005);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Xc in = 530.52R"));
        // Opening the page that is already showing restores the defaults too: the frequency goes
        // from 300Hz back to 3kHz, and the labels must show the restored values and not the last
        // entry.
        w = openPage(7);
        QCOMPARE(w->SignalFrequency, 3000.0);
        QCOMPARE(pagecheck::visibleLabels(w),
                 (QStringList{"3kHz", "1" + QString(QChar(0xb5)) + "F", "10" + QString(QChar(0xb5)) + "F",
                              "100" + QString(QChar(0xb5)) + "F"}));
    }

    void theoryNotes() {
        testsupport::ShellFixture fx(true);
        for (int page : {1, 2, 4, 7}) {
            TransistorTheory* w = openPage(page);
            w->TheoryButton();
            // The notes of these four pages fit in TheoryText3, and TheoryText4 must be empty for
            // them. The strings are shared, so text left there by another page would show up here.
            // Page 3 is the one checked for a second text.
            QVERIFY(!shell::TheoryText3.isEmpty());
            QVERIFY(shell::TheoryText4.isEmpty());
        }
        TransistorTheory* w = openPage(3);
        w->TheoryButton();
        QCOMPARE(shell::TheoryText4, QStringLiteral("The emitter carries both IB and IC."));
    }
    // Worked lines after an entry: the shown factors give the shown result.
    void workedLinesAtAnEntry_data() {
        // The columns and the check itself come from shared helpers, so the rows must stream their
        // values in the order the helper declares them: a number, a button index, the entry and
        // the expected texts.
        pagecheck::workedLinesColumns();
        // 2.50 x 1.23 / 1.2345 is 2.49: R'L's further digit gives the shown 2.50.
        QTest::newRow("current gain at RL 1.2345: the shown factors give the shown result")
            << 296 << 2 << "1.2345" << QStringList{"2.50 \u00d7 1.234", "1.2345", "= 2.50"};
        // Three decimals would keep one figure of a small ratio: 1.50 / 1000 is 0.0015, not 0.001.
        QTest::newRow("reverse ratio 1.50V / 1000V is 0.0015, not the 0.001 of three decimals")
            << 294 << 1 << "1000" << QStringList{"= 0.0015"};
        // 2.50 x 2399.42 / 10M is 0.000600, not 0.001.
        QTest::newRow("current gain at RL 10M is 0.000600, not the 0.001 of three decimals")
            << 296 << 2 << "10000000" << QStringList{"2.50 \u00d7 2399.42", "10000000", "= 0.000600"};
    }
    void workedLinesAtAnEntry() {
        pagecheck::verifyWorkedLinesAtAnEntry();
    }
};

// Makes the class known to the test program. The moc include must stay below the class: Q_OBJECT
// stands in a .cpp file here, so the generated code needs the full declaration above it.
VOLTARUNE_TEST_CLASS(TestTransistorTheory)
#include "test_transistor_theory.moc"
