// The op-amp theory window: every page at its defaults, the labels whose variable changes with the page, the
// common mode values kept by other pages, the gain page's input resistor, and the failing divisions.
#include "support/TestMain.h"
#include <QtTest>

#include "OpAmpTestSupport.h"
#include "support/LayoutChecks.h"
#include "shell/SharedWindows.h"
#include "topics/opamps/OpAmpTheory.h"

using topics::opamps::OpAmpTheory;

namespace {

OpAmpTheory* openPage(int page) {
    return opamptest::openPage<OpAmpTheory>(QStringLiteral("OpAmpTheory"), page);
}

const QString kHeading = QStringLiteral("OP-AMP THEORY:   ");
const QString kX = QStringLiteral(" \u00d7 ");

}  // namespace

class TestOpAmpTheory : public QObject {
    Q_OBJECT
private slots:
    void pagesAtTheirDefaults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::newRow("inverting pair") << 0 << "Inverting Long Tail Pair."
                                        << QStringList{"AC Voltage V=200mV", "Amplification Av=5"}
                                        << QStringList{"Vout = -1V", "Invert input Vin. = 200mV"}
                                        << QStringList{"Vout = -0.20" + kX + "5 = -1V"};
        QTest::newRow("non-inverting pair") << 1 << "Non-Inverting Long Tail Pair."
                                            << QStringList{"AC Voltage V=200mV", "Amplification Av=5"}
                                            << QStringList{"Vout = 1V", "Non-Invert input Vin. = 200mV"}
                                            << QStringList{"Vout = 0.20" + kX + "5 = 1V"};
        // The feedback is the share of the closed-loop output: 0.025 x 0.889 V; the effective input times Av
        // gives that output again (0.178 x 5 = 0.889). Each line's factor carries the digits of its millivolts too:
        // 0.20 x 4.444 is 888.80 mV, 0.025 x 0.889 is 22.23 mV and 0.20 - 0.0222 is 177.80 mV.
        QTest::newRow("negative feedback: the shown factors give the shown result")
            << 2 << "Negative Feedback." << QStringList{"Input Voltage=200mV", "Amplifier Gain=5", "% Feedback=2.50%"}
            << QStringList{"Original Output (Vo) = 1Vp-p",  "Feedback @ 2.50% = -22.22mVp-p",
                           "Effective input = 177.78mVp-p", "New Output (Vo') = 888.89mVp-p",
                           "Amplifier Av fallen to 4.44",   "Feedback voltage = \u00df" + kX + "New Output voltage"}
            << QStringList{"New Output Voltage = 0.20" + kX + "4.44444 = 0.889 = 888.89mV",
                           "Feedback Voltage = 0.025" + kX + "0.8889 = 0.0222 = 22.22mV",
                           "Effective Input = 0.20 - 0.02222 = 0.178 = 177.78mV", "1 + (5" + kX + "0.025)", "= 4.44"};
        // 0.025 x 1.143 is 28.58 mV and 0.20 + 0.0286 is 228.60 mV: the factors carry the digits of 28.57 and 228.57.
        QTest::newRow("positive feedback: the shown factors give the shown result")
            << 3 << "Positive Feedback." << QStringList{"Input Voltage=200mV", "Amplifier Gain=5", "% Feedback=2.50%"}
            << QStringList{"Feedback @ 2.50% = +28.57mVp-p", "Effective input = 228.57mVp-p",
                           "New Output (Vo') = 1.14Vp-p", "Amplifier Av risen to 5.71"}
            << QStringList{"New Output Voltage = 0.20" + kX + "5.71 = 1.14 = 1.14V",
                           "Feedback Voltage = 0.025" + kX + "1.1429 = 0.0286 = 28.57mV",
                           "Effective Input = 0.20 + 0.02857 = 0.229 = 228.57mV", "1 - (5" + kX + "0.025)", "= 5.71"};
        QTest::newRow("virtual earth") << 4 << "Virtual Earth."
                                       << QStringList{"Voltage Vin=200mV", "Resistance Rin=1k"}
                                       << QStringList{"Iin = 200\u00b5A", "Rin = 1k", "Vin = 200mV"}
                                       << QStringList{"= 0.0002 = 200\u00b5A", "Virtual Earth = 0.20 - (1000" + kX + "0.0002) = 0 = 0V"};
        QTest::newRow("gain and frequency") << 5 << "Gain and Frequency Response."
                                            << QStringList{"Input R1=1k", "Feedback R2=100k"}
                                            << QStringList{"Closed Loop Gain.", "Frequency cut off point.", "10M"}
                                            << QStringList{"= -100"};
        QTest::newRow("common mode") << 6 << "Common Mode Rejection Ratio. CMRR."
                                     << QStringList{"Output=50mV", "Common Input=2.40V", "Open-Loop Gain=250"}
                                     << QStringList{"Open-Loop Voltage Gain = 250", "= 0.021", "= 81.58 dB"}
                                     // 250 / 0.0208 would be 12019: the common mode gain carries the
                                     // digits that give 12000.
                                     << QStringList{"= 0.021", "0.02083333", " ( 12000 )", "CMRR = 81.58 dB"};
    }
    void pagesAtTheirDefaults() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), kHeading + title);
        QCOMPARE(opamptest::shownValueButtons(w), buttons);
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
        QCOMPARE(shell::ToolbarMask(48), 15);
        QVERIFY(fx.boxes.empty());
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty());
    }

    // A saturated pair's output wave is the ideal one flattened at the -12V rail: 1V at a gain of 100 on the
    // common scale 80 / (1 + 1 + 12) reaches 12 x 5.71 units, not 100 x 5.71.
    void saturatedPairWaveIsClipped() {
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(0);
        QVERIFY(opamptest::enter(w, 1, "100"));
        QVERIFY(opamptest::enter(w, 0, "1"));
        const double left = 420 + 60, right = 420 + 60 + 45, centre = 80 * 1.28, rail = 12 * 80.0 / 14 * 1.28;
        double reach = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.p1.x() > left && op.p2.x() <= right + 0.5 &&
                op.p1.y() != op.p2.y())
                reach = std::max({reach, std::fabs(op.p1.y() - centre), std::fabs(op.p2.y() - centre)});
        QVERIFY2(std::fabs(reach - rail) < 0.5, qPrintable(QString::number(reach)));
    }

    // The feedback pages' time axis runs through the waves' zero line: it starts where the waves start.
    void feedbackAxisThroughTheWaves_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("negative") << 2;
        QTest::newRow("positive") << 3;
    }
    void feedbackAxisThroughTheWaves() {
        QFETCH(int, page);
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(page);
        const picture::DrawOp* axis = nullptr;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.colour == QColor(128, 128, 128) && op.p1.y() == op.p2.y() &&
                std::fabs(op.p2.x() - op.p1.x() - 225) < 1)
                axis = &op;
        QVERIFY(axis);
        int waveStarts = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && &op != axis && QLineF(op.p1, axis->p1).length() < 0.5) ++waveStarts;
        QVERIFY2(waveStarts >= 3, qPrintable(QString::number(waveStarts)));
    }

    // The original output's wave stands as high as that output on the waves' common scale: flat at a gain of 0,
    // whose 0V output was drawn 80 or 100 units high on the 1 V base.
    void originalOutputWaveAtItsSize_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("gain");
        QTest::addColumn<int>("colour");
        QTest::addColumn<double>("height");
        QTest::newRow("positive defaults, 80 units") << 3 << QString() << 3 << 80.0;
        QTest::newRow("negative defaults, 100 units") << 2 << QString() << 1 << 100.0;
        QTest::newRow("positive, gain 0: a 0V output drawn 80 units high") << 3 << "0" << 3 << 0.0;
        QTest::newRow("negative, gain 0: a 0V output drawn 100 units high") << 2 << "0" << 1 << 0.0;
    }
    void originalOutputWaveAtItsSize() {
        QFETCH(int, page);
        QFETCH(QString, gain);
        QFETCH(int, colour);
        QFETCH(double, height);
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(page);
        if (!gain.isEmpty()) QVERIFY(opamptest::enter(w, 1, gain));
        // The wave's strokes, not its marker: the lines of its colour that rise or fall.
        double reach = 0;
        int strokes = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.colour == drawing::colourOf(colour) && op.p1.x() >= 100 &&
                op.p2.x() <= 280.5 && std::fabs(op.p2.x() - op.p1.x() - 2) < 0.01) {
                ++strokes;
                reach = std::max({reach, std::fabs(op.p1.y() - 120), std::fabs(op.p2.y() - 120)});
            }
        QCOMPARE(strokes, 90);
        // Sampled every 4 degrees, the highest point is at 88 degrees: 0.9994 of the height.
        QVERIFY2(std::fabs(reach - height) < 0.1, qPrintable(QString::number(reach)));
    }

    // The feedback pages work an ideal amplifier: an output beyond 24Vp-p, which an op-amp on +/-12V rails cannot
    // give, is said to be ideal.
    void feedbackBeyondTheRailsIsCalledIdeal_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("gain");
        QTest::addColumn<bool>("note");
        QTest::newRow("negative, Vo 200V") << 2 << "1000" << true;
        QTest::newRow("negative defaults, 1V") << 2 << "5" << false;
        QTest::newRow("positive, Vo' 312V") << 3 << "39" << true;
        // The waves are peak-to-peak: +/-12V rails give a swing of 24Vp-p.
        QTest::newRow("negative, Vo 20Vp-p is +/-10V, within the rails") << 2 << "100" << false;
        QTest::newRow("negative, Vo 25Vp-p is beyond the rails") << 2 << "125" << true;
        QTest::newRow("positive, Vo' 18.67Vp-p is +/-9.33V, within the rails") << 3 << "28" << false;
    }
    void feedbackBeyondTheRailsIsCalledIdeal() {
        QFETCH(int, page);
        QFETCH(QString, gain);
        QFETCH(bool, note);
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(page);
        QVERIFY(opamptest::enter(w, 1, gain));
        const QString text =
            QStringLiteral("Beyond 24Vp-p an op-amp on \u00b112V saturates: these are ideal figures.");
        QCOMPARE(opamptest::texts(w->Calcbox).contains(text), note);
    }

    // The CMRR is a ratio of gains: noise comes out that many times smaller than a wanted signal of the same
    // size, not smaller than the wanted signal whatever their sizes.
    void cmrrTheoryComparesGains() {
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(6);
        w->TheoryButton();
        QVERIFY2(shell::TheoryText4.contains("than a wanted signal of the same size"), qPrintable(shell::TheoryText4));
    }

    // The worked lines at an entry: their shown factors give their shown results.
    void workedLinesAtEntries_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("calculationTexts");
        const QString x = QStringLiteral(" \u00d7 ");
        // 0.20 / 1.23 is 162.60mA, the virtual earth's 162.01mA needs Rin as entered.
        QTest::newRow("virtual earth at Rin 1.2345 ohms: the shown factors give the shown result")
            << 4 << 1 << "1.2345" << QStringList{"1.2345", "= 0.162 = 162.01mA"};
        // 0.20 - (99999999 x 2E-09) is 2nV: the virtual earth's 0V needs the current's further figures.
        QTest::newRow("virtual earth at Rin 99999999 ohms: the shown factors give the shown 0V")
            << 4 << 1 << "99999999"
            << QStringList{"Virtual Earth = 0.20 - (99999999" + x + "2.00000002E-09) = 0 = 0V"};
        // -12.35 x 5 is -61.75V, the pair's -61.73V needs Vin as entered.
        QTest::newRow("pair output at Vin 12.345V: the shown factors give the shown result")
            << 0 << 0 << "12.345" << QStringList{"Vout = -12.345" + x + "5 = -61.73V"};
        // 12.35 x 5 is 61.75, 12.35 x 4.4444 is 54.89 and 12.35 - 1.372 is 10.98: Vin as entered.
        QTest::newRow("negative feedback at Vin 12.345V: the shown factors give the shown result, 61.725 exact")
            << 2 << 0 << "12.345"
            << QStringList{"Original Output Voltage = 12.345" + x + "5 = 61.725 = 61.73V",
                           "New Output Voltage = 12.345" + x + "4.4444 = 54.87 = 54.87V",
                           "Effective Input = 12.345 - 1.372 = 10.97 = 10.97V"};
        // 12.35 / (1 + 12.35 x 0.025) is 9.44, the new gain 9.43.
        QTest::newRow("negative feedback new gain at Av 12.345: the shown factors give the shown result")
            << 2 << 1 << "12.345" << QStringList{"12.345", "1 + (12.345" + x + "0.025)", "= 9.43"};
        // 5 / (1 + 5 x 0.123) is 3.10 and 0.123 x 0.6183 is 0.0761: the fraction's 0.1235 and 0.12345 give 3.09
        // and 76.33mV.
        QTest::newRow("negative feedback at 12.345%: the shown factors give the shown result")
            << 2 << 2 << "12.345"
            << QStringList{"12.345", "1 + (5" + x + "0.1235)",
                           "Feedback Voltage = 0.12345" + x + "0.61833 = 0.0763 = 76.33mV"};
        // 0.20 - 0.1999467 is 5.33E-05, the input 5.33191E-05 needs the feedback's ten decimals.
        QTest::newRow("negative feedback at Av 150000: the shown factors give the shown result")
            << 2 << 1 << "150000"
            << QStringList{"Effective Input = 0.20 - 0.1999466809 = 5.33191E-05 = 53.32\u00b5V"};
        QTest::newRow("negative feedback at Vin 150kV: the shown factors give the shown result")
            << 2 << 0 << "150000"
            << QStringList{"New Output Voltage = 150000" + x + "4.44444444 = 666666.67 = 666.67kV"};
        // 8.2E-05 x 1.0004 is 8.20328E-05, the feedback 8.20336E-05.
        QTest::newRow("positive feedback at 0.0082%: the shown factors give the shown result")
            << 3 << 2 << "0.0082"
            << QStringList{"Feedback Voltage = 8.2E-05" + x + "1.00041 = 8.20336E-05 = 82.03\u00b5V"};
        // 5 / (1 - 5 x 0.123) is 12.99, the new gain 13.06.
        QTest::newRow("positive feedback at 12.345%: the shown factors give the shown result")
            << 3 << 2 << "12.345" << QStringList{"1 - (5" + x + "0.12345)", "= 13.06"};
        // 100000 / 12.35 is 8097.17, the gain -8100.45.
        QTest::newRow("inverting gain at R1 12.345 ohms: the shown factors give the shown result")
            << 5 << 0 << "12.345" << QStringList{"12.345", "= -8100.45"};
        // 20 log 0.273 is -11.28 dB: the ratio 250 / 916.67 with its fourth decimal gives the shown -11.29 dB.
        QTest::newRow("CMRR at 2200V common input: the ratio carries the digits its decibels need")
            << 6 << 0 << "2200" << QStringList{" ( 0.2727 )", "CMRR = (-11.29) dB"};
        // 250 / 0.0208 with no open-loop gain is a ratio of 0, whose logarithm has no value (it read 0 dB, a ratio of 1).
        QTest::newRow("CMRR at open-loop gain 0: log 0 cannot be worked, not 0 dB")
            << 6 << 2 << "0" << QStringList{"CMRR cannot be worked: the logarithm of 0 has no value."};
        // 12.35 / 2.40 is 5.15, the common mode gain 5.14.
        QTest::newRow("common mode gain at 12.345V: the shown factors give the shown result")
            << 6 << 0 << "12.345" << QStringList{"12.345", "= 5.14"};
    }
    void workedLinesAtEntries() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, value);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(page);
        QVERIFY(opamptest::enter(w, button, value));
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
    }

    // A gain above the graph's top decade is worked in full and drawn at 1M: the page says so, and only then.
    void gainAboveTheGraphIsNamed_data() {
        QTest::addColumn<QString>("r2");
        QTest::addColumn<bool>("named");
        QTest::newRow("R2 10M over 1 ohm: 10^7 drawn at 1M, said") << "10000000" << true;
        QTest::newRow("R2 1M over 1 ohm: 10^6 drawn as it is") << "1000000" << false;
    }
    void gainAboveTheGraphIsNamed() {
        QFETCH(QString, r2);
        QFETCH(bool, named);
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(5);
        QVERIFY(opamptest::enter(w, 0, QStringLiteral("1")));
        QVERIFY(opamptest::enter(w, 1, r2));
        const QString note = QStringLiteral("The graph plots a gain of 1M at most:");
        if (named)
            VERIFY_SHOWS(w->Calcbox, note);
        else
            QVERIFY(!pagecheck::shows(w->Calcbox, note));
    }

    void enteredValuesRedraw_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::newRow("pair gain rounded before use") << 0 << 1 << "2.346" << QStringList{"Vout = -470mV"};
        QTest::newRow("heavy negative feedback") << 2 << 2 << "10" << QStringList{"Amplifier Av fallen to 3.33"};
        QTest::newRow("virtual earth double Rin") << 4 << 1 << "2000" << QStringList{"Iin = 100\u00b5A"};
        QTest::newRow("higher open-loop gain") << 6 << 2 << "1000" << QStringList{"= 93.62 dB"};
        // With no feedback there is no fed-back voltage to be in antiphase or in phase: 0V, not -0V or +0V.
        QTest::newRow("no negative feedback: 0V carries no minus sign")
            << 2 << 2 << "0" << QStringList{"Feedback @ 0% = 0Vp-p", "Amplifier Av fallen to 5"};
        QTest::newRow("no positive feedback: 0V carries no plus sign")
            << 3 << 2 << "0" << QStringList{"Feedback @ 0% = 0Vp-p"};
    }
    void enteredValuesRedraw() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, value);
        QFETCH(QStringList, pictureTexts);
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(page);
        QVERIFY(opamptest::enter(w, button, value));
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        QVERIFY(fx.boxes.empty());
    }

    // Beyond a rail of its +/-12V supply the pair's output saturates: the line works the ideal value, then says so.
    void pairSaturatesAtTheRail_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("worked");
        QTest::addColumn<QString>("saturation");
        QTest::newRow("inverting") << 0 << "Vout = -12V" << "Vout = -1 \u00d7 100 = -100V"
                                   << "beyond the -12V rail: the output saturates at -12V.";
        QTest::newRow("non-inverting") << 1 << "Vout = 12V" << "Vout = 1 \u00d7 100 = 100V"
                                       << "beyond the +12V rail: the output saturates at 12V.";
    }
    void pairSaturatesAtTheRail() {
        QFETCH(int, page);
        QFETCH(QString, output);
        QFETCH(QString, worked);
        QFETCH(QString, saturation);
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(page);
        QVERIFY(opamptest::enter(w, 0, "1"));
        QVERIFY(opamptest::enter(w, 1, "100"));
        VERIFY_SHOWS_ALL(w->Picture1, QStringList{output, "(saturated)"});
        VERIFY_SHOWS_ALL(w->Calcbox, QStringList{worked, saturation});
    }

    void oneLabelManyVariables() {
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(4);
        QVERIFY(opamptest::enter(w, 1, "2200"));
        QCOMPARE(w->InputResistance, 2200.0);
        QCOMPARE(w->AmplifierGain, 5.0);
        w = openPage(5);
        QVERIFY(opamptest::enter(w, 1, "47000"));
        QCOMPARE(w->ResistorR2, 47000.0);
        w = openPage(6);
        QVERIFY(opamptest::enter(w, 1, "3"));
        QCOMPARE(w->CommonInputVoltage, 3.0);
        QCOMPARE(w->ResistorR2, 100000.0);
    }

    void commonModeValuesResetOnlyOnTheirPage() {
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(6);
        QVERIFY(opamptest::enter(w, 2, "1000"));
        QVERIFY(opamptest::enter(w, 0, "0.1"));
        w = openPage(0);
        QCOMPARE(w->OpenLoopGain, 1000.0);
        QCOMPARE(w->OutputVoltage, 0.1);
        w = openPage(6);
        QCOMPARE(w->OpenLoopGain, 250.0);
        QCOMPARE(w->OutputVoltage, 0.05);
        QCOMPARE(w->CommonInputVoltage, 2.4);
    }

    void inputResistorNeverAboveFeedbackResistor() {
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(5);
        QVERIFY(opamptest::enter(w, 0, "200000"));
        QCOMPARE(w->ResistorR1, 100000.0);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("100k"));
        VERIFY_SHOWS_ALL(w->Calcbox, QStringList{"= -1"});
        QVERIFY(fx.boxes.empty());
        // Lowering R2 below R1 brings R1 down with it.
        QVERIFY(opamptest::enter(w, 1, "50000"));
        QCOMPARE(w->ResistorR1, 50000.0);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("50k"));
        // The next set-up of the page restores the default.
        w = openPage(5);
        QCOMPARE(w->ResistorR1, 1000.0);
    }

    // Av x ß of 1 or more: there is no closed-loop gain (infinite at 1, and the formula's negative gain beyond it
    // is none), so the new output, the feedback taken from it and the effective input are left out and the page
    // says the output runs away.
    void positiveLoopGainOfOneOrMoreLeavesTheNewGainOut_data() {
        QTest::addColumn<QString>("gain");
        QTest::addColumn<QStringList>("calculation");
        QTest::newRow("Av x ß = 1, infinite") << "40" << QStringList{"1 - (40" + kX + "0.025)", "= \u221e"};
        QTest::newRow("Av x ß = 1.25, no gain of -200")
            << "50" << QStringList{"1 - (50" + kX + "0.025)", "Av" + kX + "ß = 1.25, 1 or more: the feedback alone"};
    }
    void positiveLoopGainOfOneOrMoreLeavesTheNewGainOut() {
        QFETCH(QString, gain);
        QFETCH(QStringList, calculation);
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(3);
        QVERIFY(opamptest::enter(w, 1, gain));
        const QStringList drawn = opamptest::texts(w->Picture1), calc = opamptest::texts(w->Calcbox);
        for (const QString& t : drawn + calc) {
            QVERIFY2(!t.startsWith("New Output (Vo')") && !t.startsWith("Amplifier Av risen") &&
                         !t.startsWith("Feedback @") && !t.startsWith("Effective input"),
                     qPrintable(t));
            QVERIFY2(!t.contains("nan", Qt::CaseInsensitive), qPrintable(t));
        }
        for (const QString& t : calc)
            QVERIFY2(!t.startsWith("New Output Voltage =") && !t.startsWith("Feedback Voltage =") &&
                         !t.startsWith("Effective Input ="),
                     qPrintable(t));
        VERIFY_SHOWS_ALL(w->Calcbox, calculation);
        VERIFY_SHOWS_ALL(w->Picture1, QStringList{"Original Output."});
        QVERIFY(!drawn.contains("New Output Amplitude.") && !drawn.contains("Effective Input."));
    }

    void zeroGains() {
        testsupport::ShellFixture fx(true);
        OpAmpTheory* w = openPage(6);
        QVERIFY(opamptest::enter(w, 2, "0"));
        QCOMPARE(w->OpenLoopGain, 0.0);
        // No open-loop gain: a CMRR ratio of 0, whose logarithm has no value (0 dB would be a ratio of 1).
        VERIFY_SHOWS_ALL(w->Picture1, QStringList{"Open-Loop Voltage Gain = 0", "cannot be worked"});
        QVERIFY(!pagecheck::shows(w->Picture1, QStringLiteral("= 0 dB")));
        QVERIFY(fx.boxes.empty());
        // A zero stage gain leaves a zero output, whose wave lies flat on the axis (the waves keep the 1 V base's
        // scale).
        w = openPage(2);
        QVERIFY(opamptest::enter(w, 1, "0"));
        VERIFY_SHOWS_ALL(w->Picture1, QStringList{QStringLiteral("Original Output (Vo) = 0Vp-p"), "Effective input = 200mVp-p",
                                                  "Original Output."});
    }

    // The common-mode page's note of the common input stays left of the input's lead at long readings.
    void commonInputNoteClear_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("common input 12.345V: the reading ran onto the input's lead")
            << "OpAmpTheory" << 6 << QStringList{"1=12.345"} << QStringList{"or noise?)"};
        QTest::newRow("common input 0.0082V") << "OpAmpTheory" << 6 << QStringList{"1=0.0082"}
                                              << QStringList{"or noise?)"};
    }
    void commonInputNoteClear() {
        pagecheck::verifyLabelsClear();
    }

    // The pair's input waves stay clear of the input's label below unity gain and beyond the rails.
    void pairInputLabelClear_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("non-inverting, gain 0.001: the input wave ran over its label")
            << "OpAmpTheory" << 1 << QStringList{"1=0.001"} << QStringList{"Non-Invert input"};
        QTest::newRow("non-inverting, 100kV in at gain 99999: the input wave ran over its label")
            << "OpAmpTheory" << 1 << QStringList{"0=99999", "1=99999"} << QStringList{"Non-Invert input"};
        QTest::newRow("inverting, gain 0.001") << "OpAmpTheory" << 0 << QStringList{"1=0.001"}
                                               << QStringList{"Invert input"};
    }
    void pairInputLabelClear() {
        pagecheck::verifyLabelsClear();
    }

    // The negative-feedback waves' labels stand clear of the waves.
    void feedbackWaveLabelsClear_data() {
        pagecheck::labelsClearColumns();
        const QStringList parts{"Effective Input.", "Feedback.", "Input Signal.", "New Output Amplitude.",
                                "Original Output."};
        QTest::newRow("defaults: the effective input's label stood on the waves' first rise")
            << "OpAmpTheory" << 2 << QStringList{} << parts;
        QTest::newRow("gain 20, 100% feedback, 1.5V in") << "OpAmpTheory" << 2 << QStringList{"0=1.5", "1=20", "2=100"}
                                                         << QStringList{"Effective Input.", "Feedback."};
        QTest::newRow("gain 250, 0.1% feedback, 10mV in")
            << "OpAmpTheory" << 2 << QStringList{"0=0.01", "1=250", "2=0.1"} << parts;
        QTest::newRow("no feedback") << "OpAmpTheory" << 2 << QStringList{"2=0"} << parts;
        QTest::newRow("negative, gain 0.5: the deeper input wave ran through the original's label")
            << "OpAmpTheory" << 2 << QStringList{"1=0.5"} << QStringList{"Original Output."};
        QTest::newRow("positive defaults") << "OpAmpTheory" << 3 << QStringList{} << QStringList{"Original Output."};
        QTest::newRow("positive, gain 1000 at 0.05%: the deeper new output ran through the original's label")
            << "OpAmpTheory" << 3 << QStringList{"1=1000", "2=0.05"} << QStringList{"Original Output."};
        QTest::newRow("positive, gain 0: the original's label on the axis, clear of the input wave")
            << "OpAmpTheory" << 3 << QStringList{"1=0"} << QStringList{"Original Output."};
    }
    void feedbackWaveLabelsClear() {
        pagecheck::verifyLabelsClear();
    }

    // The feedback pages' worked lines stay within the calculations box at long entries.
    void feedbackLinesWithinTheBox_data() {
        pagecheck::labelsClearColumns();
        const QStringList parts{"Output Voltage", "Feedback Voltage", "Effective Input ="};
        QTest::newRow("negative, 12.345678V at gain 99999 and 0.012345%: the new output ran past the edge")
            << "OpAmpTheory" << 2 << QStringList{"0=12.345678", "1=99999", "2=0.012345"} << parts;
        QTest::newRow("positive, 99999V at gain 99999 and 0.0009%: the new output ran past the edge")
            << "OpAmpTheory" << 3 << QStringList{"0=99999", "1=99999", "2=0.0009"} << parts;
        QTest::newRow("positive defaults") << "OpAmpTheory" << 3 << QStringList{} << parts;
    }
    void feedbackLinesWithinTheBox() {
        pagecheck::verifyLabelsClear();
    }

    // The gain-frequency graph's labels stand clear of the lines, the axis and each other at every gain decade.
    void gainFrequencyLabelsClear_data() {
        pagecheck::labelsClearColumns();
        const QStringList parts{"Loop Gain.", "cut off point.", "100k", "1M"};
        QTest::newRow("gain 1") << "OpAmpTheory" << 5 << QStringList{"1=1000"} << parts;
        QTest::newRow("defaults, gain 100: 100k and 1M ran together") << "OpAmpTheory" << 5 << QStringList{} << parts;
        QTest::newRow("gain 1000: the closed-loop label ran onto the open-loop line")
            << "OpAmpTheory" << 5 << QStringList{"0=1", "1=1000"} << parts;
        QTest::newRow("gain 10000: the cut-off label stood on the open-loop label")
            << "OpAmpTheory" << 5 << QStringList{"1=10000000"} << parts;
        QTest::newRow("gain 100000: the closed-loop label crossed the open-loop line")
            << "OpAmpTheory" << 5 << QStringList{"0=1", "1=100000"} << parts;
        QTest::newRow("gain 1M: the cut-off label crossed the gain axis")
            << "OpAmpTheory" << 5 << QStringList{"0=1", "1=1000000"} << parts;
    }
    void gainFrequencyLabelsClear() {
        pagecheck::verifyLabelsClear();
    }
};

VOLTARUNE_TEST_CLASS(TestOpAmpTheory)
#include "test_op_amp_theory.moc"
