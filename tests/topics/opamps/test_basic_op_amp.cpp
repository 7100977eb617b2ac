// The basic op-amp window: every page at its defaults and after a change, the entry limits with their message,
// the clamp message once per change, and the pages without calculations.
#include "support/TestMain.h"
#include <QtTest>

#include "OpAmpTestSupport.h"
#include "drawing/Context.h"
#include "pagedump/LayoutCheck.h"
#include "shell/SharedWindows.h"
#include "topics/opamps/BasicOpAmp.h"

using topics::opamps::BasicOpAmp;

namespace {

BasicOpAmp* openPage(int page) {
    return opamptest::openPage<BasicOpAmp>(QStringLiteral("BasicOpAmp"), page);
}

const QString kHeading = QStringLiteral("BASIC OPERATIONAL AMPLIFIERS:   ");

}  // namespace

class TestBasicOpAmp : public QObject {
    Q_OBJECT
private slots:
    // The wire from R3 meets the comparator's diode pair at its loop's side (it ran 5 units on inside the loop).
    void outputWireStopsAtTheDiodeLoop_data() {
        QTest::addColumn<QString>("volts");
        QTest::newRow("D1 conducts") << "3";
        QTest::newRow("D2 conducts") << "-3";
    }
    void outputWireStopsAtTheDiodeLoop() {
        QFETCH(QString, volts);
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(3);
        QVERIFY(opamptest::enter(w, 0, volts));
        const double into = opamptest::wireIntoDiodeLoop(w->Picture1, 485, 141);
        QVERIFY2(into >= 0 && into < 0.5, qPrintable(QString::number(into)));
    }

    void pagesAtTheirDefaults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::addColumn<int>("mask");
        const QString x = QStringLiteral(" \u00d7 ");
        QTest::newRow("inverting") << 0 << "Inverting Op-Amp."
                                   << QStringList{"Resistor Rin=10k", "Resistor Rf=100k", "Input V=200mV"}
                                   << QStringList{"Rin = 10k", "Rf = 100k", "Gain (Av) = 10", "Vin = 200mV",
                                                  "Vout = -2V"}
                                   << QStringList{"= 10", "Vout = -(0.20" + x + "10) = (-2) = -2V"} << 15;
        QTest::newRow("non-inverting 1") << 1 << "Non-Inverting Op-Amp 1."
                                         << QStringList{"Resistor R1=10k", "Resistor Rf=100k", "Input V=200mV"}
                                         << QStringList{"R1 = 10k", "Vout = 2.20V", "Voltage gain Av = 11"}
                                         << QStringList{"= 11"} << 15;
        QTest::newRow("non-inverting 2") << 2 << "Non-Inverting Op-Amp 2."
                                         << QStringList{"Resistor R1=10k", "Resistor Rf=100k", "Input V=200mV"}
                                         << QStringList{"Gain Av = 11", "Vin = 200mV", "Vout = 2.20V"}
                                         << QStringList{"+ 1 = 11", "Vout = 0.20" + x + "11 = 2.20 = 2.20V"} << 15;
        QTest::newRow("dual supply") << 3 << "Dual Supply Op-Amp." << QStringList{"VR1 Voltage V=4V"}
                                     << QStringList{"-6V", "Diode D1 conducts.", "4V", "Positive supply rail +6V"}
                                     << QStringList{} << 7;
        QTest::newRow("input difference")
            << 4 << "Input Difference Amplifier." << QStringList{"Voltage V1=2.30V", "Voltage V2=1.20V"}
            << QStringList{"Input V1 = 2.30V", "Input V2 = 1.20V", "Difference V1 and V2 = 1.10V",
                           "Voltage gain = R1 / 2(R2 + re) = 4.49", "Output Voltage = 12V, T2 cut off"}
            << QStringList{"Difference = 2.30 - 1.20 = 1.10 = 1.10V",
                           "Equal inputs: IE = (1.75 - 0.6) / (470 + 2" + x + "1000) = 465.59\u00b5A",
                           "re = 25mV / IE = 53.70\u03a9, gain = 4700 / 2(470 + 53.70) = 4.49",
                           "IE2 = IE - (V1 - V2) / 2(R2 + re) = 465.59 - 1050.23\u00b5A < 0: T2 cut off",
                           "No current in R1: Vout = 12V, the supply"}
            << 15;
        QTest::newRow("buffer") << 5 << "Buffer Amplifier." << QStringList{"Voltage Vin=200mV"}
                                << QStringList{"Input Amplitude = 200mV", "Output Amplitude = 200mV",
                                               "Stage gain = 1, so output amplitude = input amplitude."}
                                << QStringList{}
                                << 7;
        QTest::newRow("integrator") << 6 << "Integrator Amplifier."
                                    << QStringList{"Input V=2.30V", "Input R=10k", QStringLiteral("Feedback C=1\u00b5F"),
                                                   QStringLiteral("Period t=250\u00b5s")}
                                    << QStringList{"RC time constant = 10ms", "Voltage out @ t = -57.50mV"}
                                    << QStringList{"= (-0.0575) = -57.50mV"} << 15;
        QTest::newRow("differential") << 7 << "Differential Amplifier."
                                      << QStringList{"Voltage Vin A=2.30V", "Voltage Vin B=1.20V", "Resistor R1=10k",
                                                     "Resistor R2=100k"}
                                      << QStringList{"Vout = -11V", "Gain = 10"}
                                      << QStringList{x.trimmed() + " (1.20 - 2.30) = (-11) = -11V", "= 10"}
                                      << 15;
    }
    void pagesAtTheirDefaults() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        QFETCH(int, mask);
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), kHeading + title);
        QCOMPARE(opamptest::shownValueButtons(w), buttons);
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
        if (calculationTexts.isEmpty()) QVERIFY(opamptest::texts(w->Calcbox).isEmpty());
        QCOMPARE(shell::ToolbarMask(47), mask);
        QVERIFY(fx.boxes.empty());
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty());
        QCOMPARE(shell::theoryWindow()->Caption(), w->Caption());
    }

    void enteredValuesRedraw_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::newRow("inverting at unity") << 0 << 1 << "10000" << QStringList{"Gain (Av) = 1", "Vout = -200mV"};
        // A gain of 10 or 11 on 12V asks for -120V or 132V, beyond the +/-12V rails: the output saturates there.
        QTest::newRow("inverting 12V saturates at the rail")
            << 0 << 2 << "12" << QStringList{"Vout = -12V", "(saturated)"};
        QTest::newRow("non-inverting 1 12V saturates at the rail")
            << 1 << 2 << "12" << QStringList{"Vout = 12V (saturated)", "12V"};
        QTest::newRow("non-inverting 12V saturates at the rail")
            << 2 << 2 << "12" << QStringList{"Vout = 12V", "(saturated)"};
        QTest::newRow("comparator just negative") << 3 << 0 << "-0.001"
                                                  << QStringList{"+6V", "Diode D2 conducts.", "I"};
        // Equal inputs of 2.3V: each emitter carries (2.3 - 0.6) / 2470 = 688.3uA, 12 - 4.7k x that = 8.77V.
        QTest::newRow("equal inputs") << 4 << 1 << "2.3" << QStringList{QStringLiteral("Output Voltage = 8.77V")};
        // 0.1V against 1.2V cuts T1 off: T2 carries 0.6 / 1470 = 408.2uA, 12 - 4.7k x that = 10.08V.
        QTest::newRow("negative difference")
            << 4 << 0 << "0.1" << QStringList{"Difference V1 and V2 = -1.10V", "Output Voltage = 10.08V"};
        QTest::newRow("buffer follows") << 5 << 0 << "3"
                                        << QStringList{"Input Amplitude = 3V", "Output Amplitude = 3V"};
        QTest::newRow("integrator doubled period") << 6 << 3 << "0.0005" << QStringList{"Voltage out @ t = -115mV"};
        // R 1R: -(2.3 / (1 x 1uF)) x 250us asks for -575V; the ramp stops at the -12V rail.
        QTest::newRow("integrator saturates at the rail")
            << 6 << 1 << "1" << QStringList{"Voltage out @ t = -12V (saturated)"};
        // At t = RC the ramp has fallen by exactly Vin: the sketch's level under the R x C tick is -Vin, not the rail.
        QTest::newRow("integrator at t = RC reaches -Vin, the sketch's end level")
            << 6 << 3 << "0.01" << QStringList{"Voltage out @ t = -2.30V", "-Vin"};
        QTest::newRow("differential swapped") << 7 << 0 << "1.2" << QStringList{QStringLiteral("Vout = 0V")};
        // R2 1M makes the gain 100: -110V is beyond the -12V rail, where the output saturates.
        QTest::newRow("differential saturated") << 7 << 3 << "1000000"
                                                << QStringList{"Vout = -12V (saturated)", "Vout = -12V"};
    }
    void enteredValuesRedraw() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, value);
        QFETCH(QStringList, pictureTexts);
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(page);
        QVERIFY(opamptest::enter(w, button, value));
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        QVERIFY(fx.boxes.empty());
    }

    // A saturated output is drawn flat at the rail: 12V in at a gain of 10 or 11 gives a wave no taller than the
    // 12V input's on their common scale, 30 units, where the ideal 120V or 132V would reach 55.
    void saturatedOutputWaveIsClipped_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("inverting") << 0 << 440.0 << 90.0;
        QTest::newRow("non-inverting 2") << 2 << 430.0 << 90.0;
    }
    void saturatedOutputWaveIsClipped() {
        QFETCH(int, page);
        QFETCH(double, x);
        QFETCH(double, y);
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(page);
        QVERIFY(opamptest::enter(w, 2, "12"));
        // The draw log holds the page's offset of 60 across and its vertical scale of 1.28.
        const double left = x + 60, right = x + 60 + 45, centre = y * 1.28;
        double reach = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.colour == QColor(0, 0, 255) && op.p1.x() > left &&
                op.p2.x() <= right + 0.5)
                reach = std::max({reach, std::fabs(op.p1.y() - centre), std::fabs(op.p2.y() - centre)});
        QVERIFY2(std::fabs(reach - 30 * 1.28) < 0.5, qPrintable(QString::number(reach)));
    }

    // The second non-inverting page's voltages end before the wire on their right, however long the value.
    void nonInvertingVoltagesClearOfTheWires_data() {
        QTest::addColumn<QString>("rf");
        QTest::addColumn<QString>("vin");
        QTest::addColumn<QString>("label");
        QTest::newRow("defaults: Vin") << "100000" << "0.2" << "Vin = 200mV";
        QTest::newRow("defaults: Vout") << "100000" << "0.2" << "Vout = 2.20V";
        QTest::newRow("a long input ran across R1's lead") << "100000" << "0.123456" << "Vin = 123.46mV";
        QTest::newRow("a long output ran across its wave's axis") << "1" << "0.123456" << "Vout = 123.47mV";
        QTest::newRow("saturated: Vout") << "100000" << "5" << "Vout = 12V";
    }
    void nonInvertingVoltagesClearOfTheWires() {
        QFETCH(QString, rf);
        QFETCH(QString, vin);
        QFETCH(QString, label);
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(2);
        QVERIFY(w);
        QVERIFY(opamptest::enter(w, 1, rf));
        QVERIFY(opamptest::enter(w, 2, vin));
        VERIFY_SHOWS(w->Picture1, label);
        for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
            QVERIFY2(!finding.startsWith(QStringLiteral("crosses: ") + label + QStringLiteral(" |")), qPrintable(finding));
    }

    // The wire from VR2 round the pair to T2's base crosses R4's lower lead: it ran along the end of R4's body
    // (y 235), which read as R4 joined to the V2 input; it crosses the lead clear of the body and of the 0 V rail.
    void differenceInputWireCrossesClearOfR4() {
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(4);
        QVERIFY(w);
        // R4's lead at x 302 (the page's offset of 60 across), its body from y 203 to 235, the rail at 247 (scale 1.28).
        const double lead = 302 + 60, bodyEnd = 235 * 1.28, rail = 247 * 1.28;
        int crossings = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Line || std::fabs(op.p1.y() - op.p2.y()) > 0.01) continue;
            const double from = std::min(op.p1.x(), op.p2.x()), to = std::max(op.p1.x(), op.p2.x());
            if (to - from < 100 || from > lead || to < lead || op.p1.y() < 191 * 1.28 ||
                std::fabs(op.p1.y() - rail) < 0.5)
                continue;
            ++crossings;
            QVERIFY2(op.p1.y() > bodyEnd + 5 && op.p1.y() < rail - 5, qPrintable(QString::number(op.p1.y())));
        }
        QCOMPARE(crossings, 1);
    }

    // The worked lines at values other than the defaults: each number of a line follows from the one before.
    void workedAtValues_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::newRow("difference negative: T1 cut off")
            << 4 << 0 << "0.1"
            << QStringList{QStringLiteral("T1 cut off (IE1 below 0): IE2 = (1.20 - 0.6) / 1470 = 408.16\u00b5A"),
                           QStringLiteral("Vout = 12 - 4700 \u00d7 408.16\u00b5A = 10.08V")};
        QTest::newRow("differential saturated")
            << 7 << 3 << "1000000"
            << QStringList{QStringLiteral("\u00d7 (1.20 - 2.30) = (-110) = -110V"),
                           QStringLiteral("beyond the -12V rail: the output saturates at -12V.")};
        // Vin A 3.475V: (1.20 - 3.48) x 10 would be -22.80; the input keeps its digits, (1.20 - 3.475) x 10 = -22.75.
        QTest::newRow("differential Vin A 3.475V: the input keeps the digits the output needs")
            << 7 << 0 << "3.475" << QStringList{QStringLiteral("\u00d7 (1.20 - 3.475) = (-22.75) = -22.75V")};
        QTest::newRow("inverting saturated")
            << 0 << 2 << "12"
            << QStringList{QStringLiteral("Vout = -(12 \u00d7 10) = (-120) = -120V"),
                           QStringLiteral("beyond the -12V rail: the output saturates at -12V.")};
        QTest::newRow("non-inverting 1 saturated")
            << 1 << 2 << "12"
            << QStringList{QStringLiteral("Vout = 132V is beyond the +12V rail: the output saturates at 12V.")};
        // R1 7.3 ohms: 2739.93 / 0.20 is 13699.65, the gain 13699.63: the output carries one digit more.
        QTest::newRow("non-inverting 1 R1 7.3 ohms: the shown factors give the shown result")
            << 1 << 0 << "7.3" << QStringList{QStringLiteral("2739.926"), QStringLiteral("0.20"),
                                              QStringLiteral("= 13699.63")};
        // 100000 / 12.35 is 8097.17, the gain 8100.45 needs Rin as entered.
        QTest::newRow("inverting gain at Rin 12.345 ohms: the shown factors give the shown result")
            << 0 << 0 << "12.345" << QStringList{QStringLiteral("12.345"), QStringLiteral("= 8100.45")};
        // 0.20 x 0.00123 is 0.000246, the output -246.90µV needs the gain's 0.0012345.
        QTest::newRow("inverting output at Rf 12.345 ohms: the shown factors give the shown result")
            << 0 << 1 << "12.345"
            << QStringList{QStringLiteral("Vout = -(0.20 \u00d7 0.0012345) = (-0.0002469) = -246.90\u00b5V")};
        QTest::newRow("non-inverting 1 gain at R1 12.345 ohms: the shown factors give the shown result")
            << 1 << 0 << "12.345" << QStringList{QStringLiteral("Av = 1 +"), QStringLiteral("12.345")};
        QTest::newRow("non-inverting 2 gain at R1 12.345 ohms: the shown factors give the shown result")
            << 2 << 0 << "12.345" << QStringList{QStringLiteral("12.345"), QStringLiteral("+ 1 = 8101.45")};
        // 0.20 x 1.67 is 0.334, the output 333.33mV needs the gain's 1.66667.
        QTest::newRow("non-inverting 2 output at R1 150k: the shown factors give the shown result")
            << 2 << 0 << "150000" << QStringList{QStringLiteral("Vout = 0.20 \u00d7 1.66667 = 0.333 = 333.33mV")};
        // 100000 / 12.35 x (1.20 - 2.30) is -8906.88, the output -8910.49 needs R1 as entered.
        QTest::newRow("differential output and gain at R1 12.345 ohms: the shown factors give the shown result")
            << 7 << 2 << "12.345"
            << QStringList{QStringLiteral("12.345"), QStringLiteral("\u00d7 (1.20 - 2.30) = (-8910.49) = -8.91kV"),
                           QStringLiteral("= 8100.45")};
        QTest::newRow("non-inverting 2 saturated")
            << 2 << 2 << "12" << QStringList{QStringLiteral("beyond the +12V rail: the output saturates at 12V.")};
        QTest::newRow("integrator saturated")
            << 6 << 1 << "1"
            << QStringList{QStringLiteral("= (-575) = -575V"),
                           QStringLiteral("beyond the -12V rail: the output saturates at -12V.")};
        QTest::newRow("difference positive: T2 cut off")
            << 4 << 1 << "0.3"
            << QStringList{
                   QStringLiteral("IE2 = IE - (V1 - V2) / 2(R2 + re) = 283.40 - 1791.43\u00b5A < 0: T2 cut off"),
                   QStringLiteral("No current in R1: Vout = 12V, the supply")};
    }
    void workedAtValues() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, value);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(page);
        QVERIFY(opamptest::enter(w, button, value));
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
    }
    // The output follows V1 and inverts V2: with both conducting, V2 above V1 moves current into T2 and takes the
    // output below its equal-input level of 12 - 4.7k x 1012.15uA = 7.24V, by the gain 4.75 times 0.2V.
    void differenceKeepsItsSign() {
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(4);
        QVERIFY(opamptest::enter(w, 0, "3"));
        QVERIFY(opamptest::enter(w, 1, "3.2"));
        VERIFY_SHOWS_ALL(w->Picture1, QStringList{"Difference V1 and V2 = -200mV", "Output Voltage = 6.29V",
                                                  "Voltage gain = R1 / 2(R2 + re) = 4.75"});
        VERIFY_SHOWS_ALL(
            w->Calcbox,
            QStringList{QStringLiteral("IE2 = IE - (V1 - V2) / 2(R2 + re) = 1012.15 + 202.14 = 1214.29\u00b5A"),
                        QStringLiteral("Vout = 12 - 4700 \u00d7 1214.29\u00b5A = 6.29V")});
        w->TheoryButton();
        QVERIFY(shell::TheoryText2.contains(QStringLiteral("falls for a negative one")));
        QVERIFY(shell::TheoryText3.contains(QStringLiteral("the gain is R1 / 2(R2 + re)")));
    }
    // A positive Vin holds the (-) input's plate at the virtual earth while the output falls below it: the
    // electrolytic's + stands on the input side of C, left of its plates (x 290 to 330 with the page's offset).
    void integratorPlusFacesTheVirtualEarth_data() {
        QTest::addColumn<QString>("capacitance");
        // The dialog takes capacitance in microfarads.
        QTest::newRow("1uF, the default") << "1";
        QTest::newRow("100uF") << "100";
    }
    void integratorPlusFacesTheVirtualEarth() {
        QFETCH(QString, capacitance);
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(6);
        QVERIFY(opamptest::enter(w, 2, capacitance));
        int pluses = 0;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->text == u"+" && op->p1.y() < 150 && op->p1.x() > 280 && op->p1.x() < 340) {
                QVERIFY2(op->p1.x() < 310, qPrintable(QString::number(op->p1.x())));
                ++pluses;
            }
        QCOMPARE(pluses, 1);
    }
    // The follower isolates, it does not match: its theory says so.
    void bufferTheoryIsolates() {
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(5);
        w->TheoryButton();
        QVERIFY(shell::TheoryText3.contains(QStringLiteral("not to match their impedances")));
        QVERIFY(!shell::TheoryText3.contains(QStringLiteral("maximum transfer of power")));
    }
    // 12 against 2 is never 12.5V: the 10V difference cuts T2 off and the output stands at the supply.
    void cutOffDifferenceIsWorkedToTheSupply() {
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(4);
        QVERIFY(opamptest::enter(w, 1, "2"));
        QVERIFY(opamptest::enter(w, 0, "12"));
        VERIFY_SHOWS_ALL(
            w->Calcbox, QStringList{QStringLiteral("IE2 = IE - (V1 - V2) / 2(R2 + re) = 2591.09 - 10424.30\u00b5A < 0: "
                                                   "T2 cut off"),
                                    QStringLiteral("No current in R1: Vout = 12V, the supply")});
    }

    // The pair's working at two entered inputs: each line's shown figures give its result, and every line stays
    // inside the calculation box. Both inputs at or below the junction drop: no current, the output at the supply.
    void pairAtTwoInputs_data() {
        QTest::addColumn<QString>("v1");
        QTest::addColumn<QString>("v2");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("0.5V on both: the reason on its own line, not past the edge")
            << "0.5" << "0.5"
            << QStringList{QStringLiteral("Equal inputs: IE = (0.50 - 0.6) / (470 + 2 \u00d7 1000):"),
                           QStringLiteral("below 0.6V the pair does not conduct"),
                           QStringLiteral("No current in R1: Vout = 12V, the supply")};
        QTest::newRow("0.6V on both: no current at the drop itself")
            << "0.6" << "0.6"
            << QStringList{QStringLiteral("Equal inputs: IE = (0.60 - 0.6) / (470 + 2 \u00d7 1000):"),
                           QStringLiteral("below 0.6V the pair does not conduct")};
        // 2.346 - 2.235 is 111.00mV: the inputs as entered give the shown 111.11mV.
        QTest::newRow("difference at 2.34567 and 2.23456: the shown factors give the shown result")
            << "2.34567" << "2.23456"
            << QStringList{QStringLiteral("Difference = 2.34567 - 2.23456 = 0.111 = 111.11mV")};
        // (2.23 - 0.6) / 1470 is 1108.84uA: T2's current 1111.95uA needs V2 as entered.
        QTest::newRow("T1 cut off with V2 2.23456: the shown factors give the shown result")
            << "0.5" << "2.23456"
            << QStringList{QStringLiteral("T1 cut off (IE1 below 0): IE2 = (2.23456 - 0.6) / 1470 = 1111.95\u00b5A"),
                           QStringLiteral("Vout = 12 - 4700 \u00d7 1111.95\u00b5A = 6.77V")};
    }
    void pairAtTwoInputs() {
        QFETCH(QString, v1);
        QFETCH(QString, v2);
        QFETCH(QStringList, lines);
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(4);
        QVERIFY(opamptest::enter(w, 1, v2));
        QVERIFY(opamptest::enter(w, 0, v1));
        VERIFY_SHOWS_ALL(w->Calcbox, lines);
        QCOMPARE(pagedump::pastRightEdgeFindings(w->Calcbox.data()), QStringList());
    }

    void entryLimits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("boxes");
        QTest::newRow("input V above 12") << 0 << 2 << "15" << 12.0 << "12V" << 1;
        QTest::newRow("input V within") << 1 << 2 << "11" << 11.0 << "11V" << 0;
        QTest::newRow("wiper above 6") << 3 << 0 << "7" << 6.0 << "6V" << 1;
        QTest::newRow("wiper below -6") << 3 << 0 << "-9" << -6.0 << "-6V" << 1;
        QTest::newRow("V1 negative stored as magnitude") << 4 << 0 << "-3" << 3.0 << "-3V" << 0;
        QTest::newRow("V2 above 12") << 4 << 1 << "20" << 12.0 << "12V" << 1;
        QTest::newRow("buffer above 12") << 5 << 0 << "13" << 12.0 << "12V" << 1;
        QTest::newRow("integrator input above 12") << 6 << 0 << "100" << 12.0 << "12V" << 1;
        QTest::newRow("Vin B above 12") << 7 << 1 << "12.5" << 12.0 << "12V" << 1;
    }
    void entryLimits() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, value);
        QFETCH(double, stored);
        QFETCH(QString, label);
        QFETCH(int, boxes);
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(page);
        QVERIFY(opamptest::enter(w, button, value));
        const double BasicOpAmp::*variables[8][4] = {
            {&BasicOpAmp::ResistorR1, &BasicOpAmp::ResistorRf, &BasicOpAmp::InputVoltage},
            {&BasicOpAmp::ResistorR1, &BasicOpAmp::ResistorRf, &BasicOpAmp::InputVoltage},
            {&BasicOpAmp::ResistorR1, &BasicOpAmp::ResistorRf, &BasicOpAmp::InputVoltage},
            {&BasicOpAmp::WiperVoltage},
            {&BasicOpAmp::InputVoltageA, &BasicOpAmp::InputVoltageB},
            {&BasicOpAmp::InputVoltage},
            {&BasicOpAmp::InputVoltageA},
            {&BasicOpAmp::InputVoltageA, &BasicOpAmp::InputVoltageB},
        };
        QCOMPARE(w->*variables[page][button], stored);
        QCOMPARE(w->InputLabel[size_t(button)]->caption(), label);
        QCOMPARE(int(fx.boxes.size()), boxes);
        if (boxes > 0) {
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            QVERIFY(fx.boxes[0].prompt.startsWith(
                QStringLiteral("Your input value is out of range and has been restricted to ")));
        }
    }

    // Cut off and saturated are states of the pair the output line names, with no message box: 12 against 1.2
    // cuts T2 off; 12 on both would take the collector to -9.69V, below T2's emitter at 11.4V, where it saturates.
    void cutOffAndSaturationAreNamed() {
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(4);
        QVERIFY(opamptest::enter(w, 0, "12"));
        VERIFY_SHOWS_ALL(w->Picture1, QStringList{"Output Voltage = 12V, T2 cut off", "Difference V1 and V2 = 10.80V"});
        QVERIFY(opamptest::enter(w, 1, "12"));
        VERIFY_SHOWS_ALL(w->Picture1, QStringList{"Output Voltage = 11.60V, T2 saturated"});
        VERIFY_SHOWS_ALL(w->Calcbox,
                         QStringList{QStringLiteral("Vout = 12 - 4700 \u00d7 4615.38\u00b5A = -9.69V: T2 saturates at "
                                                    "11.60V")});
        QVERIFY(fx.boxes.empty());
    }

    void choosingAPageRestoresTheDefaults() {
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(0);
        QVERIFY(opamptest::enter(w, 2, "5"));
        QCOMPARE(w->InputVoltage, 5.0);
        w = openPage(1);
        QCOMPARE(w->InputVoltage, 0.2);
        QCOMPARE(w->InputLabel[2]->caption(), QStringLiteral("200mV"));
        QCOMPARE(w->ResistorRf, 100000.0);
        QCOMPARE(w->RampPeriod, 0.00025);
    }

    void redrawKeepsThePage() {
        testsupport::ShellFixture fx(true);
        BasicOpAmp* w = openPage(7);
        QVERIFY(opamptest::enter(w, 3, "47000"));
        const QStringList picture = opamptest::texts(w->Picture1), calc = opamptest::texts(w->Calcbox);
        w->results();
        QCOMPARE(opamptest::texts(w->Picture1), picture);
        QCOMPARE(opamptest::texts(w->Calcbox), calc);
        QCOMPARE(drawing::XOffset, 0);
        QCOMPARE(drawing::YScale, 1.28);
    }
};

VOLTARUNE_TEST_CLASS(TestBasicOpAmp)
#include "test_basic_op_amp.moc"
