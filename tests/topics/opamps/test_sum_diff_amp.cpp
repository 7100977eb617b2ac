// The summing and difference amplifier window: every page at its defaults and after a change, the converters'
// bits, sums and outputs, the entry limits with their messages, and the defaults every page choice restores.
#include <QtTest>
#include "support/TestMain.h"

#include "OpAmpTestSupport.h"
#include "pagedump/LayoutCheck.h"
#include "shell/SharedWindows.h"
#include "topics/opamps/ApplicationCalculations.h"
#include "topics/opamps/SumDiffAmp.h"

#include <cmath>

using topics::opamps::SumDiffAmp;

namespace {

// Takes the page index the data rows use: 0 difference, 1 summing, 2 integrator, 3 weighted
// converter, 4 ladder converter. A second call moves the window already open to another page,
// which everyPageChoiceRestoresAllDefaults relies on when it goes on using its first pointer.
SumDiffAmp* openPage(int page) {
    return opamptest::openPage<SumDiffAmp>(QStringLiteral("SumDiffAmp"), page);
}

// The colon and three trailing spaces are part of the caption, which is compared whole with the
// page title appended. The window's TopicHeading holds the same words without them.
const QString kHeading = QStringLiteral("SUM AND DIFFERENCE AMPLIFIERS:   ");
const QString kMicro = QStringLiteral("\u00b5");
// Ends in a space because the rows append the limit as the button would show it, for example "12V"
// or "255".
const QString kRestricted = QStringLiteral("Your input value is out of range and has been restricted to ");

// The picture's sum of conductances, from its heading to the formula below it, as one line.
QString sumOnPicture(SumDiffAmp* w) {
    // Relies on the texts coming in the order they were drawn, so that the pieces of the sum lie
    // between the heading and the formula.
    const QStringList all = opamptest::texts(w->Picture1);
    const int from = int(all.indexOf(QStringLiteral("Parallel equivalent of input resistors.")));
    // The search matches whole texts, so a result such as "Vout = -2.44V" is not taken for the
    // formula's opening "Vout = -". The last match is used, and a missing text gives -1.
    const int to = int(all.lastIndexOf(QStringLiteral("Vout = -")));
    // An absent heading, an absent formula or a formula ahead of the heading gives an empty
    // string. weightedSumShowsTheClosedSwitches uses this to show that no sum is drawn when every
    // switch is open.
    if (from < 0 || to < from) return QString();
    return all.mid(from + 1, to - from - 1).join(QLatin1Char(' '));
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it row by row from the slot of the same name
// ending in _data, so the two names must stay paired and a plain helper belongs outside the slots.
// Tests that need the window create their own ShellFixture before opening a page, and read the
// message boxes raised from its boxes list. A failed check returns from the slot at once, so later
// checks may rely on earlier ones.
class TestSumDiffAmp : public QObject {
    Q_OBJECT
private slots:
    // An integrator's capacitor charges at the constant current Vin / R into the virtual earth: the output ramps
    // in a straight line, so the 63% of a plain RC charge does not apply.
    void integratorTheoryRampsStraight() {
        testsupport::ShellFixture fx(true);
        SumDiffAmp* w = openPage(2);
        // The theory lands in the shell's shared TheoryText strings, not in the window, so the
        // button has to be pressed before they are read.
        w->TheoryButton();
        QVERIFY2(shell::TheoryText2.contains("straight ramp"), qPrintable(shell::TheoryText2));
        QVERIFY(!shell::TheoryText2.contains("63%"));
    }

    // The theory's sentences against the textbook: a phrase each must hold and one it must not.
    void theorySentences_data() {
        QTest::addColumn<int>("page");
        // Counted from 1 to 4, matching TheoryText1 to TheoryText4. The test subtracts 1 to index
        // its list, so 0 or 5 would fall outside it.
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QString>("holds");
        QTest::addColumn<QString>("notHolds");
        // An integrator's output follows the integral of its input; following the input's change is a
        // differentiator.
        QTest::newRow("integrator: the output follows the input's integral, not its change")
            << 2 << 1 << "the integral of the input" << "change of the input";
    }
    void theorySentences() {
        QFETCH(int, page);
        QFETCH(int, paragraph);
        QFETCH(QString, holds);
        QFETCH(QString, notHolds);
        testsupport::ShellFixture fx(true);
        SumDiffAmp* w = openPage(page);
        w->TheoryButton();
        const QString text = QStringList{shell::TheoryText1, shell::TheoryText2, shell::TheoryText3,
                                         shell::TheoryText4}[paragraph - 1];
        QVERIFY2(text.contains(holds), qPrintable(text));
        // The forbidden phrase is checked as well as the required one, because a paragraph could
        // gain the right statement and still keep the wrong one beside it.
        QVERIFY2(!text.contains(notHolds), qPrintable(text));
    }

    void pagesAtTheirDefaults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        // Carries a space on each side for use inside a sentence. Rows where the sign starts a
        // text use x.trimmed() to match the bare sign.
        const QString x = QStringLiteral(" \u00d7 ");
        // With Ra, Rb and Rf all 10k the gain is 1, so Vout = -(0.60 - 0.20) = -0.40V. The worked
        // line closes two brackets because the negative result is written as -( ... ).
        QTest::newRow("difference") << 0 << "Difference Amplifier."
                                    << QStringList{"Resistor Ra,Rb=10k", "Resistor Rf=10k", "Voltage Va=600mV",
                                                   "Voltage Vb=200mV"}
                                    << QStringList{"R = 10k",    "Rf = 10k",      "Va = 600mV",
                                                   "Vb = 200mV", "Vout = -400mV", "Note: R = Ra = Rb."}
                                    << QStringList{"Vout = -(", x.trimmed() + " (0.60 - 0.20)) = -0.40 = -400mV"};
        // Each current is its voltage over 10k: 1.10V gives 110µA, 2.20V gives 220µA and 3.30V
        // gives 330µA. Their sum, 660µA, through Rf of 10k gives 6.60V, inverted.
        QTest::newRow("summing") << 1 << "Summing Amplifier."
                                 << QStringList{"Resistor R1,2,3=10k", "Resistor Rf=10k", "Voltage V1=1.10V",
                                                "Voltage V2=2.20V", "Voltage V3=3.30V"}
                                 << QStringList{"Gain av = 1",
                                                "I1 = 110" + kMicro + "A",
                                                "I2 = 220" + kMicro + "A",
                                                "I3 = 330" + kMicro + "A",
                                                "Sum I = 660" + kMicro + "A",
                                                "Vout = -6.60V"}
                                 << QStringList{"Sum I = 0.00011 + 0.00022 + 0.00033 = 660" + kMicro + "A", "= 1",
                                                "= (-6.60) = -6.60V"};
        // t is R1 x C1 = 10000 x 1E-06 = 10ms. At 500mV / 10ms the slope is 50mV/ms, so after t
        // the output has moved by the full 500mV, opposite in sign to Vin.
        QTest::newRow("integrator") << 2 << "Integrator Amplifier."
                                    << QStringList{"Voltage Vin=500mV", "Resistor R1=10k",
                                                   "Capacitor C1=1" + kMicro + "F"}
                                    // The virtual earth makes the charging current constant: a straight ramp.
                                    << QStringList{"Vin = -500mV", "t = 10ms", "Slope = 50mV/ms", "Vout = 500mV",
                                                   "Output ramp: constant current."}
                                    << QStringList{"t = 1E-06" + x + "10000 = 0.01 = 10ms", "= 0.50 = 500mV",
                                                   "= 50mV/ms"};
        // The input resistors double from 10k at the top bit to 1.28M at the lowest, so together
        // they come to 1.28M / 125 = 10.24k. The output -2.44V is 5V x 5k / 10.24k, inverted.
        QTest::newRow("weighted converter") << 3 << "Digital to Analogue Conversion." << QStringList{"Dec. 0 - 255=125"}
                                            << QStringList{"Binary equivalent of 125 =",
                                                           "01111101",
                                                           "Combined Rin = 10.24k",
                                                           "Vout = -2.44V",
                                                           "Parallel equivalent of input resistors.",
                                                           "Rin ="}
                                            << QStringList{"Rin =", "= 10.24k", x.trimmed() + " 5 = (-2.44) = -2.44V"};
        // The data input is read as binary: 11110000 is 240, and 6V x 240 / 256 = 5.625V, shown
        // rounded as -5.63V.
        QTest::newRow("ladder converter")
            << 4 << "Digital to Analogue Using a Resistor Ladder." << QStringList{"VREF=6V", "Data Input=11110000"}
            << QStringList{"Vout = -5.63V", "DATA LATCHES", "DB 7", "DB 0", "S1", "S8"}
            << QStringList{"Vout = -6V " + x.trimmed(), "240", "256", "= -5.63V"};
    }
    void pagesAtTheirDefaults() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        SumDiffAmp* w = openPage(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), kHeading + title);
        // Compares the complete list in order, so an additional, missing or reordered button fails
        // here as well as a wrong value.
        QCOMPARE(opamptest::shownValueButtons(w), buttons);
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
        QCOMPARE(shell::ToolbarMask(50), 15);
        // Opening a page at its defaults must not trip an entry limit, since that would raise a
        // message box.
        QVERIFY(fx.boxes.empty());
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty());
        // The ladder page is the one with a fourth theory paragraph; on the others it must be
        // empty, so a paragraph left over from another page would fail.
        QCOMPARE(shell::TheoryText4.isEmpty(), page != 4);
    }

    // The summing amplifier's input values stand clear of the input resistors' values, at millivolt inputs and
    // long resistor texts as at the defaults ("333.30mV" ran into "33k").
    void summingInputValuesClearOfTheResistors_data() {
        QTest::addColumn<QStringList>("entries");  // button index, then its value, in pairs
        QTest::addColumn<QString>("shown");
        QTest::newRow("defaults") << QStringList{} << "1.10V";
        QTest::newRow("millivolt inputs at 33k: the value ran into the resistor's")
            << QStringList{"0", "33000", "2", "0.3333", "3", "0.6667", "4", "0.1111"} << "333.30mV";
        QTest::newRow("microvolt inputs at 123.45k")
            << QStringList{"0", "123450", "2", "0.0001234", "3", "0.0002345", "4", "0.0003456"} << "123.40\u00b5V";
    }
    void summingInputValuesClearOfTheResistors() {
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        SumDiffAmp* w = openPage(1);
        // Walks the flat list in pairs of button index and text. The k + 1 bound keeps an empty
        // list, as in the defaults row, from being read at all.
        for (qsizetype k = 0; k + 1 < entries.size(); k += 2) QVERIFY(opamptest::enter(w, entries[k].toInt(), entries[k + 1]));
        // Confirms that the entries reached the picture before its layout is judged; otherwise the
        // spacing checks could pass on the short default texts.
        VERIFY_SHOWS(w->Picture1, shown);
        QCOMPARE(pagedump::nearFindings(w->Picture1) + pagedump::touchFindings(w->Picture1), QStringList());
        QVERIFY(pagedump::layoutFindings(w->Picture1).isEmpty());
    }

    void enteredValuesRedraw_data() {
        QTest::addColumn<int>("page");
        // Entries are applied one after another on a freshly opened page, so a row names just the
        // values that differ from the defaults.
        QTest::addColumn<QStringList>("entries");  // button index, then its value, in pairs
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        // Va and Vb change places, so Vb is the higher and the output turns positive. The worked
        // line then has no outer -( ... ) and closes a single bracket.
        QTest::newRow("difference swapped") << 0 << QStringList{"2", "0.2", "3", "0.6"} << QStringList{"Vout = 400mV"}
                                            << QStringList{QStringLiteral("\u00d7 (0.60 - 0.20) = 0.40 = 400mV")};
        // Vb is raised to Va's default of 0.6. The zero takes the positive form of the line and is
        // shown as "0V" without a minus sign.
        QTest::newRow("difference equal")
            << 0 << QStringList{"3", "0.6"} << QStringList{"Vout = 0V"}
            << QStringList{"Vout =", QStringLiteral("\u00d7 (0.60 - 0.60) = 0 = 0V")};
        // Beyond the -12V rail the output saturates there; the line still works the ideal value.
        QTest::newRow("summing saturated")
            << 1 << QStringList{"1", "100000", "2", "12", "3", "12", "4", "12"}
            << QStringList{"Vout = -12V (saturated)", "Gain av = 10"}
            << QStringList{"= (-360) = -360V", "beyond the -12V rail: the output saturates at -12V."};
        // Held at the rail the output leaves the (-) input free: Kirchhoff there puts it at 1.742V, so the
        // currents are (V - 1.742V) / R (-64.19uA, 45.81uA, 155.81uA), not V / R as at a virtual earth.
        QTest::newRow("summing saturated: the currents leave a summing point that is no virtual earth")
            << 1 << QStringList{"1", "100000"}
            << QStringList{QStringLiteral("I1 = -64.19\u00b5A"), QStringLiteral("I3 = 155.81\u00b5A"),
                           QStringLiteral("Sum I = 137.42\u00b5A")}
            << QStringList{"No virtual earth: the (-) input is at 1.74V, so I1 = (V1 - 1.74194) / R."};
        // R 100M, Rf 1 ohm and microvolt inputs: the output's exponent form goes on below, not past the box's edge.
        QTest::newRow("summing at 100M and microvolts: the output stays in the box")
            << 1 << QStringList{"0", "99999999", "1", "1", "2", "0.0000012", "3", "0.0000034", "4", "0.0000056"}
            << QStringList{"Vout = -0.10pV"} << QStringList{"= -0.10pV"};
        // R 7.3 ohms: 0.151 + 0.301 + 0.452 is 904.00mA; the currents' further digits give the shown 904.11mA.
        // Rf 10 ohms keeps the output (-9.04V) within the rails, the summing point a virtual earth.
        QTest::newRow("summing 7.3 ohms: the shown factors give the shown result")
            << 1 << QStringList{"0", "7.3", "1", "10"} << QStringList{"Sum I = 904.11mA"}
            << QStringList{"Sum I = 0.150685 + 0.30137 + 0.452055 = 904.11mA"};
        // 10000 / 12.35 x 0.40 is 323.89, the output -324.02V needs R as entered.
        QTest::newRow("difference R 12.345 ohms: the shown factors give the shown result")
            << 0 << QStringList{"0", "12.345"} << QStringList{}
            << QStringList{"12.345", QStringLiteral("\u00d7 (0.60 - 0.20)) = -324.02 = -324.02V")};
        // 10000 / 12.35 is 809.72 and 6.60 x 809.72 is 5344.13: the gain 810.04 and output -5346.29 need R as entered.
        QTest::newRow("summing R 12.345 ohms: the shown factors give the shown result")
            << 1 << QStringList{"0", "12.345"} << QStringList{}
            << QStringList{"12.345", "= 810.04", "= (-5346.29) = -5.35kV"};
        // 1E-06 x 12.35 is 1.235E-05, the time 1.2345E-05.
        QTest::newRow("integrator R 12.345 ohms: the shown factors give the shown result")
            << 2 << QStringList{"1", "12.345"} << QStringList{}
            << QStringList{QStringLiteral("t = 1E-06 \u00d7 12.345 = 1.2345E-05 = 12.35\u00b5s")};
        // 0.50 / 0.0134 is 37.31mV/ms: the time's further digit gives the shown 37.45mV/ms.
        QTest::newRow("integrator slope at R 13351 ohms: the shown factors give the shown result")
            << 2 << QStringList{"1", "13351"} << QStringList{} << QStringList{"0.01335", "= 37.45mV/ms"};
        // Doubling the default R1 and C1 is not needed here: t stays 10ms, and the 2V entry is
        // drawn as Vin = -2V with a 2V output.
        QTest::newRow("integrator 2V: -Vin worked as -(-2), not in double brackets")
            << 2 << QStringList{"0", "2"} << QStringList{"Vin = -2V", "Vout = 2V"}
            << QStringList{QStringLiteral("-(-2) \u00d7 0.01")};
        // The capacitor is typed in microfarads. A tenth of the default makes t a tenth, 1ms, so
        // the slope is ten times steeper, 500mV/ms, while the voltage reached after t is still
        // 500mV.
        QTest::newRow("integrator 0.1uF")
            << 2 << QStringList{"2", "0.1"} << QStringList{"t = 1ms", "Slope = 500mV/ms", "Vout = 500mV"}
            << QStringList{};
        // With every switch closed Rin is 1.28M / 255 = 5.02k, and 5V x 5k / 5.02k gives 4.98V,
        // one step short of 5V.
        QTest::newRow("converter 255") << 3 << QStringList{"0", "255"}
                                       << QStringList{"11111111", "Combined Rin = 5.02k", "Vout = -4.98V"}
                                       // Eight fractions fill the line: the result stands on its own line.
                                       << QStringList{"Rin = 5.02k"};
        // The lowest bit alone leaves the 1.28M resistor in circuit: 5V x 5k / 1.28M = 19.53mV,
        // the converter's smallest step.
        QTest::newRow("converter 1") << 3 << QStringList{"0", "1"}
                                     << QStringList{"00000001", "Combined Rin = 1.28M", "Vout = -19.53mV"}
                                     << QStringList{QStringLiteral("\u00d7 5 = (-0.0195) = -19.53mV")};
        // The top bit alone connects the 10k resistor, giving half of the 5V reference.
        QTest::newRow("converter 128") << 3 << QStringList{"0", "128"}
                                       << QStringList{"10000000", "Combined Rin = 10k", "Vout = -2.50V"}
                                       << QStringList{"= 10k"};
        // With no switch closed there is no resistor to add up, so two sentences replace the
        // worked sum and the output has no minus sign.
        QTest::newRow("converter open") << 3 << QStringList{"0", "0"}
                                        << QStringList{"00000000", "Vout = 0V"}
                                        << QStringList{"Input resistors are open circuit or very high resistance.",
                                                       "No current reaches the summing point, so Vout = 0V"};
        // The ladder divides by 256: full scale is 255/256 of VREF, the MSB alone half of it.
        QTest::newRow("ladder all ones") << 4 << QStringList{"1", "11111111"} << QStringList{"Vout = -5.98V"}
                                         << QStringList{"255", "256", "= -5.98V"};
        // The top bit counts 128, and 6V x 128 / 256 = 3V.
        QTest::newRow("ladder MSB") << 4 << QStringList{"1", "10000000"} << QStringList{"Vout = -3V"}
                                    << QStringList{"128", "= -3V"};
        // Zero data must show "0V", not "-0V", although the ladder's other outputs carry a minus
        // sign.
        QTest::newRow("ladder zero") << 4 << QStringList{"1", "0"} << QStringList{"Vout = 0V"}
                                     << QStringList{"= 0V"};
        // The entries use whole volts, and the worked line then shows them without decimals: 3 - 1
        // rather than 3.00 - 1.00.
        QTest::newRow("difference Va the higher") << 0 << QStringList{"2", "3", "3", "1"}
                                                  << QStringList{"Vout = -2V"}
                                                  << QStringList{QStringLiteral("\u00d7 (3 - 1)) = -2 = -2V")};
        // Rf of 100k over 10k is a gain of 10, so the ideal output is -(10 x 2.8) = -28V. The
        // calculation keeps that figure while the picture shows the rail.
        QTest::newRow("difference saturated") << 0 << QStringList{"1", "100000", "2", "3"}
                                              << QStringList{"Vout = -12V", "(saturated)"}
                                              << QStringList{QStringLiteral("\u00d7 (3 - 0.20)) = -28 = -28V"),
                                                             "beyond the -12V rail: the output saturates at -12V."};
        // The digits are bits, not a decimal number: 1010 is ten, so 6V x 10 / 256 = 234.38mV. A
        // reading as one thousand and ten would be far beyond full scale.
        QTest::newRow("ladder 1010") << 4 << QStringList{"1", "1010"} << QStringList{"Vout = -234.38mV"}
                                     << QStringList{"10"};
        // 1.23 x 240 / 256 is 1.153: the reference as entered gives the shown -1.16V.
        QTest::newRow("ladder at VREF 1.2345: the shown factors give the shown result")
            << 4 << QStringList{"0", "1.2345", "1", "11110000"} << QStringList{"Vout = -1.16V"}
            << QStringList{QStringLiteral("Vout = -1.2345V \u00d7"), "240", "= -1.16V"};
        // A reference at its 12V limit is accepted unchanged, and the top bit halves it to 6V.
        QTest::newRow("ladder 12V MSB") << 4 << QStringList{"0", "12", "1", "10000000"}
                                        << QStringList{"Vout = -6V", "12V"} << QStringList{"128"};
    }
    void enteredValuesRedraw() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        SumDiffAmp* w = openPage(page);
        QVERIFY(w);
        for (int i = 0; i + 1 < entries.size(); i += 2)
            QVERIFY(opamptest::enter(w, entries[i].toInt(), entries[i + 1]));
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
        // The rows' values all lie within the limits, so a message here means that an entry was
        // restricted and the expected figures no longer apply.
        QVERIFY(fx.boxes.empty());
        // Every worked line whole inside the calculation box.
        QCOMPARE(pagedump::pastRightEdgeFindings(w->Calcbox.data()), QStringList());
    }

    // Calls the calculations without a window, so a failure here points to the arithmetic and not
    // to the drawing or the entry handling.
    void convertersDirectly() {
        using namespace topics::opamps;
        const WeightedDac d125 = weightedDac(125);
        QCOMPARE(d125.bits, QStringLiteral("01111101"));
        QVERIFY(std::fabs(d125.rin - 10240) < 1);
        // The weighted converter's vout already carries its minus sign, hence the plus in the
        // difference: -2.4414 + 2.441 is within 0.001.
        QVERIFY(std::fabs(d125.vout + 2.441) < 0.001);
        const WeightedDac open = weightedDac(0);
        QVERIFY(open.open);
        // With all switches open the conductance is a small fixed value instead of zero, so that
        // its reciprocal rin is a finite resistance near 1e10 ohms and not a division by zero.
        QCOMPARE(open.conductance, kOpenConductance);
        QVERIFY(std::fabs(open.rin - 1e10) < 1e4);
        // The data is passed as a decimal integer whose digits are the bits, so the call really
        // hands over eleven million and more to mean 240.
        const LadderDac ladder = ladderDac(11110000, 6);
        QCOMPARE(ladder.value, 240);
        QCOMPARE(ladder.switches, QStringLiteral("00001111"));
        // Positive here, unlike the weighted converter's vout; the minus sign appears in the
        // window's "Vout = -5.63V".
        QCOMPARE(ladder.vout, 5.625);
        // Data with fewer than eight digits is padded with zeros on the left, which leaves its
        // value at 10.
        QCOMPARE(ladderDac(1010, 6).data, QStringLiteral("00001010"));
        QCOMPARE(ladderDac(1010, 6).value, 10);
    }

    void weightedSumShowsTheClosedSwitches() {
        testsupport::ShellFixture fx(true);
        SumDiffAmp* w = openPage(3);
        QVERIFY(w);
        // 125 is 01111101. R1 belongs to the top bit, so the zeros leave out R1 and R7. The lone 1
        // at the end is the numerator of the big fraction over the whole sum.
        QCOMPARE(sumOnPicture(w), QStringLiteral("Rin = 1 R2 + 1 R3 + 1 R4 + 1 R5 + 1 R6 + 1 R8 1"));
        QVERIFY(opamptest::enter(w, 0, "128"));
        QCOMPARE(sumOnPicture(w), QStringLiteral("Rin = 1 R1 1"));
        QVERIFY(opamptest::enter(w, 0, "0"));
        QVERIFY(sumOnPicture(w).isEmpty());
        // An empty sum could also come from a missing formula, so the heading itself is checked to
        // be gone.
        QVERIFY(!opamptest::texts(w->Picture1).contains(QStringLiteral("Parallel equivalent of input resistors.")));
        // Rf's name is drawn once, on the picture: no measuring copy stands outside it.
        for (const picture::DrawOp* op : w->Picture1->texts())
            QVERIFY2(op->p1.x() < w->Picture1->width(), qPrintable(op->text));
    }

    // The worked sum of conductances stands clear of its "Rin =" and of its result: the big fraction's bar and
    // the fractions under it start after the name and end before the result's "=".
    void weightedSumClearOfItsName_data() {
        QTest::addColumn<QString>("data");
        // Enters the default value again, so this row checks the redrawn line after an entry, with
        // six fractions in the sum.
        QTest::newRow("defaults: the bar ran into Rin = and = 10.24k") << "125";
        QTest::newRow("one switch: the bar ran into Rin = and = 1.28M") << "1";
        QTest::newRow("every switch, the result on a line of its own: the bar ran into Rin =") << "255";
    }
    void weightedSumClearOfItsName() {
        QFETCH(QString, data);
        testsupport::ShellFixture fx(true);
        SumDiffAmp* w = openPage(3);
        QVERIFY(w);
        QVERIFY(opamptest::enter(w, 0, data));
        const QStringList findings = pagedump::layoutFindings(w->Calcbox.data()) +
                                     pagedump::nearFindings(w->Calcbox.data()) +
                                     pagedump::touchFindings(w->Calcbox.data());
        // Joins the findings of all three layout checks, so the failure message names every clash
        // at once.
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QStringLiteral(" / "))));
    }

    void entryLimits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        // What the button shows after the entry, with unit and prefix: a limited entry must show
        // the limit, not the number typed.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");  // empty: no message
        QTest::newRow("difference Va 15") << 0 << 2 << "15"
                                          << "12V" << kRestricted + "12V";
        QTest::newRow("summing V3 15") << 1 << 4 << "15"
                                       << "12V" << kRestricted + "12V";
        QTest::newRow("integrator Vin 15") << 2 << 0 << "15"
                                           << "12V" << kRestricted + "12V";
        QTest::newRow("capacitor 1uF, the default: a film capacitor the integrator takes, was limited to 100nF")
            << 2 << 2 << "1"
            << "1µF" << QString();
        QTest::newRow("capacitor 22uF: beyond film capacitors, limited to 10uF") << 2 << 2 << "22"
                                                                                   << "10µF" << kRestricted + "10µF";
        // Below the 10µF limit, so it passes without a message; the label changes prefix from
        // 0.1µF to 100nF.
        QTest::newRow("capacitor 0.1uF") << 2 << 2 << "0.1"
                                         << "100nF" << QString();
        // Eight switches can represent at most 255, so a larger number is brought down to that
        // with a message.
        QTest::newRow("data 300") << 3 << 0 << "300"
                                  << "255" << kRestricted + "255";
        // The button shows the number as typed, in brackets, although the converter works with 7,
        // as wholeDataValues checks.
        QTest::newRow("data -7") << 3 << 0 << "-7"
                                 << "(-7)" << QString();
        // 40000 exceeds 32767, the largest signed 16-bit number. Unlike 300 it is not cut to 255:
        // the entry is dropped without a message and the default 125 stays.
        QTest::newRow("data beyond 16 bits") << 3 << 0 << "40000"
                                             << "125" << QString();
        QTest::newRow("reference 15") << 4 << 0 << "15"
                                      << "12V" << kRestricted + "12V";
        // Nine digits are one more than the ladder has switches; the limit is eight ones, the
        // full-scale data.
        QTest::newRow("data input too long") << 4 << 1 << "111111111"
                                             << "11111111" << kRestricted + "11111111";
    }
    void entryLimits() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, message);
        testsupport::ShellFixture fx(true);
        SumDiffAmp* w = openPage(page);
        QVERIFY(w);
        QVERIFY(opamptest::enter(w, button, entry));
        QCOMPARE(w->InputLabel[size_t(button)]->caption(), label);
        // The count is checked before boxes[0] is read: if no box was raised, the failed
        // comparison leaves the test before the empty list is indexed.
        QCOMPARE(fx.boxes.size(), size_t(message.isEmpty() ? 0 : 1));
        if (!message.isEmpty()) {
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            QCOMPARE(fx.boxes[0].prompt, message);
        }
    }

    void wholeDataValues() {
        testsupport::ShellFixture fx(true);
        SumDiffAmp* w = openPage(3);
        QVERIFY(w);
        QVERIFY(opamptest::enter(w, 0, "-7"));
        // The sign is dropped, so the field and the bits on the picture both stand for 7.
        QCOMPARE(w->DecimalInput, 7.0);
        VERIFY_SHOWS_ALL(w->Picture1, {"00000111"});
        QVERIFY(opamptest::enter(w, 0, "40000"));
        // The dropped entry keeps the last accepted value, 7, and does not go back to the default
        // 125.
        QCOMPARE(w->DecimalInput, 7.0);
        // The caption is now written from the stored value, so the "(-7)" of the earlier entry has
        // gone.
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("7"));
        QVERIFY(opamptest::enter(w, 0, "12.5"));
        // A fraction is not kept and not rounded up to 13, since the bits need a whole number.
        QCOMPARE(w->DecimalInput, 12.0);
    }

    // Changes a value on each of three pages, then opens a fourth and compares the fields of all
    // pages, so a choice that reset just its own page's values would fail.
    void everyPageChoiceRestoresAllDefaults() {
        testsupport::ShellFixture fx(true);
        SumDiffAmp* w = openPage(0);
        QVERIFY(w);
        QVERIFY(opamptest::enter(w, 0, "470"));
        QVERIFY(openPage(2));
        QVERIFY(opamptest::enter(w, 2, "0.05"));
        // The integrator page leaves its input voltage negated in the field. The next page choice
        // must put back +0.5, or the sign would carry over into later work.
        QCOMPARE(w->InputVoltage, -0.5);
        QVERIFY(openPage(4));
        QVERIFY(opamptest::enter(w, 1, "1"));
        QVERIFY(openPage(1));
        QCOMPARE(w->InputResistor, 10000.0);
        QCOMPARE(w->ResistorRf, 10000.0);
        QCOMPARE(w->VoltageVa, 0.6);
        QCOMPARE(w->VoltageVb, 0.2);
        QCOMPARE(w->VoltageV1, 1.1);
        QCOMPARE(w->VoltageV2, 2.2);
        QCOMPARE(w->VoltageV3, 3.3);
        QCOMPARE(w->InputVoltage, 0.5);
        QCOMPARE(w->TimeConstant, 0.0005);
        // Held in farads, while the entry is typed in microfarads: the 0.05 entered above was
        // 5E-08 here.
        QCOMPARE(w->CapacitorC1, 1e-6);
        QCOMPARE(w->DecimalInput, 125.0);
        QCOMPARE(w->ReferenceVoltage, 6.0);
        // The bit pattern is stored as a decimal number with the same digits, not as its value
        // 240.
        QCOMPARE(w->DataInput, 11110000.0);
        QCOMPARE(w->TopicHeading, QStringLiteral("SUM AND DIFFERENCE AMPLIFIERS"));
    }
};

// The class has Q_OBJECT but is declared in a .cpp file, so the moc output must be included here,
// after the class, for its slots to be found and linked.
VOLTARUNE_TEST_CLASS(TestSumDiffAmp)
#include "test_sum_diff_amp.moc"
