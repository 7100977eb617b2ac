// The impedance window: every page at the defaults, the series and parallel figures at resonance and in the
// capacitive and inductive cases, the value buttons each page offers and how long an entered value lasts.
#include <QtTest>
#include "support/TestMain.h"

#include "ReactiveTests.h"
#include "contents/GroupTable.h"
#include "pagedump/LayoutCheck.h"
#include "support/Fixture.h"
#include "support/PageChecks.h"
#include "topics/kit/Statements.h"
#include "topics/reactive/Impedance.h"
#include "values/ValueEntry.h"

using reactivetest::findText;
using reactivetest::openPosition;

namespace {

const QString kMicro = QStringLiteral("\u00b5");
const QString kTimes = QStringLiteral(" \u00d7 ");
const QString kPhi = QStringLiteral("\u00f8");
const QString kDegree = QStringLiteral("\u00b0");
const QString kSquared = QStringLiteral("\u00b2");

// Scans the contents groups, counted from 1, for the one whose window is "Impedance" and returns
// its first position, so the tests can add page offsets 0 to 6 to it. Offset 2 is the RCL series
// page, for example. If no group matches it returns 0, and pagesAtTheDefaults() then relies on its
// cast to notice that another window, or none, was opened.
int impedanceFirst() {
    for (int g = 1; g <= contents::GroupCount; ++g)
        if (contents::groupWindow(g) == QLatin1String("Impedance")) return contents::TopicFirst(g);
    return 0;
}

// The tolerance is absolute and inclusive. The default 0.01 suits expected figures written to two
// decimals: 37.08 accepts roughly 37.07 to 37.09. It is too coarse to tell an exact value from a
// rounded one, so such checks pass their own tolerance. A NaN compares false and therefore fails.
bool near(double a, double b, double tolerance = 0.01) {
    return qAbs(a - b) <= tolerance;
}

}  // namespace

// Checks the seven Impedance pages in two ways. Window tests set up a ShellFixture, open a
// position, type values through the page's buttons and read back the texts drawn in Picture1 and
// Calcbox. Figure tests call the topics::reactive functions directly with farads, henries and
// hertz. Qt Test pairs a slot with the one of the same name ending in _data and runs it once for
// each row, so a row's values must follow the order of the addColumn() calls, and the names and
// types given to QFETCH must match them.
class TestImpedance : public QObject {
    Q_OBJECT
private slots:
    // The expected figures follow from the defaults: 100 ohms, 100 uF, 500 mH, 50 Hz and, on the
    // parallel pages, 50 V. The buttons and labels are compared as complete lists in order, while
    // the two text lists need only be contained in what is drawn, so a page may draw more than is
    // named here.
    void pagesAtTheDefaults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        // The RC series and admittance pages offer the same three buttons with the same values, so
        // their rows share these two lists.
        const QStringList rcf{"Resistor R", "Capacitor C", "Frequency F"};
        const QStringList rcfLabels{"100R", "100" + kMicro + "F", "50Hz"};
        // Xc = 1 / (314.16 × 0.0001) = 31.83, Z is the root of 100² + 31.83² = 104.94, and the
        // angle is -tan-1(31.83 / 100) = -17.66 degrees. "31.83R" is listed beside "Xc = 31.83R"
        // because whole texts are compared: the longer one does not satisfy the shorter.
        QTest::newRow("RC series") << 0 << "RC Series Impedance." << rcf << rcfLabels
                                   << QStringList{"R = 100R",
                                                  "C = 100" + kMicro + "F",
                                                  "Frequency = 50Hz",
                                                  "w = 314.16",
                                                  "Xc = 31.83R",
                                                  "Impedance Z = 104.94R",
                                                  "Phase Angle -17.66" + kDegree,
                                                  "31.83R"}
                                   << QStringList{"w = 2" + kTimes + "3.1416" + kTimes + "50 = 314.16",
                                                  "= 31.83 = 31.83R", "= 104.94 = 104.94R", ") = -17.66" + kDegree};
        // XL = 314.16 × 0.5 = 157.08, Z is the root of 100² + 157.08² = 186.21, and tan-1(157.08 /
        // 100) = 57.52 degrees, positive because the circuit is inductive.
        QTest::newRow("RL series") << 1 << "RL Series Impedance."
                                   << QStringList{"Resistor R", "Inductor L", "Frequency F"}
                                   << QStringList{"100R", "500mH", "50Hz"}
                                   << QStringList{"L = 500mH", "XL = 157.08R", "Impedance Z = 186.21R",
                                                  "Phase Angle " + kPhi + " 57.52" + kDegree}
                                   << QStringList{"XL = 314.16" + kTimes + "0.50 = 157.08 = 157.08R",
                                                  "= 186.21 = 186.21R", "= 57.52" + kDegree};
        // The net reactance is 157.08 - 31.83 = 125.25, so Z is the root of 100² + 125.25² =
        // 160.27 and the angle is tan-1(1.2525) = 51.40 degrees. XL is the larger of the two,
        // which makes the angle positive.
        QTest::newRow("RCL series") << 2 << "RCL Series Impedance."
                                    << QStringList{"Resistor R", "Capacitor C", "Inductor L", "Frequency F"}
                                    << QStringList{"100R", "100" + kMicro + "F", "500mH", "50Hz"}
                                    << QStringList{"Xc = 31.83R", "XL = 157.08R", "Impedance Z = 160.27R",
                                                   "Phase Angle = " + kPhi + " 51.40" + kDegree}
                                    << QStringList{"XL = 314.16" + kTimes + "0.50", "= 157.08 = 157.08R",
                                                   "= 160.27 = 160.27R", "= 51.40" + kDegree};
        QTest::newRow("RC parallel") << 3 << "R.C Parallel Impedance."
                                     << QStringList{"Voltage V", "Resistor R", "Capacitor C", "Frequency F"}
                                     << QStringList{"50V", "100R", "100" + kMicro + "F", "50Hz"}
                                     << QStringList{"V = 50V",
                                                    "Xc = 31.83R",
                                                    "IR = 500mA",
                                                    "IC = 1.57A",
                                                    "I = 1.65A",
                                                    "Z = 30.33R",
                                                    "Phase " + kPhi + " = 72.34" + kDegree}
                                     << QStringList{"= 0.50 = 500mA", "= 1.57 = 1.57A", "= 1.65 = 1.65A",
                                                    "= 30.33 = 30.33R", "= 72.34" + kDegree};
        // IL appears with two precisions: 0.318 in its own result and 0.3183 as a factor of the
        // total. The root of 0.318² + 0.50² is 0.59256, which would read 592.56 mA, while 0.3183
        // gives the shown 592.72 mA.
        QTest::newRow("RL parallel, IL worked to 0.3183 for 592.72 mA")
            << 4 << "R.L Parallel Impedance." << QStringList{"Voltage V", "Resistor R", "Inductor L", "Frequency F"}
            << QStringList{"50V", "100R", "500mH", "50Hz"}
            << QStringList{"XL = 157.08R", "IL = 318.31mA", "I = 592.72mA", "Z = 84.36R",
                           "Phase " + kPhi + " = -32.48" + kDegree}
            << QStringList{"= 0.318 = 318.31mA", "0.3183", "0.3183\u00b2 + 0.50\u00b2", "= 84.36 = 84.36R",
                           ") = -32.48" + kDegree};
        QTest::newRow(
            "RCL parallel, IC worked to 1.571 for 1.35 A and 68.24 degrees, Z's Xc to 31.831: "
            "the shown factors give the shown result")
            << 5 << "RCL Parallel Impedance."
            << QStringList{"Voltage V", "Resistor R", "Capacitor C", "Inductor L", "Frequency F"}
            << QStringList{"50V", "100R", "100" + kMicro + "F", "500mH", "50Hz"}
            << QStringList{"Xc = 31.83R",
                           "XL = 157.08R",
                           "IR = 500mA",
                           "IC = 1.57A",
                           "IL = 318.31mA",
                           "I = 1.35A",
                           "Phase " + kPhi + " = 68.24" + kDegree,
                           "Z = 37.08R"}
            << QStringList{"= 1.35 = 1.35A",
                           "= 68.24" + kDegree,
                           "= 37.08R",
                           "1.571 - 0.3183",
                           "0.50\u00b2 + (1.571 - 0.3183)\u00b2",
                           "157.08\u00b2" + kTimes + "31.831\u00b2 + 100\u00b2" + kTimes + "(157.08 - 31.831)\u00b2",
                           "100" + kTimes + "157.08" + kTimes + "31.831"};
        // Conductance 1 / 100 = 0.01 and susceptance 1 / 31.83 = 0.0314 combine to Y = 0.03297,
        // and 1 / Y = 30.33. This is the Z of the RC parallel page, as the components are the
        // same.
        QTest::newRow("admittance, Bc worked to 0.03142 for 32.97 mS")
            << 6 << "Conductance, Susceptance and Admittance." << rcf << rcfLabels
            << QStringList{"Xc = 31.83R", "Y = 32.97mS", "Z = 30.33R", "= 10mS", "= 31.42mS", "= 32.97mS", "= 30.33R"}
            << QStringList{"= 0.01 = 10mS", "= 0.0314 = 31.42mS", "= 0.03297 = 32.97mS", "0.01\u00b2 + 0.03142\u00b2",
                           "= 30.33 = 30.33R"};
    }
    // Opens one page and compares, in turn, its type, caption, buttons, labels, drawn texts and
    // theory texts. A failed check returns from the slot, so the later ones do not run for that
    // row.
    void pagesAtTheDefaults() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        // The fixture is created before the page is opened and, being a local, lives until the row
        // ends, after the last use of w. Each row gets a new one, so entries typed in one row are
        // not carried by this object into the next.
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(impedanceFirst() + page);
        // Catches a wrong or null window before w is used below: dynamic_cast of a null pointer
        // gives null, and the failed check leaves the slot.
        QVERIFY(dynamic_cast<topics::reactive::Impedance*>(w));
        QCOMPARE(w->Caption(), "IMPEDANCE:   " + title);
        QCOMPARE(reactivetest::visibleButtons(w), buttons);
        QCOMPARE(reactivetest::visibleLabels(w), labels);
        QCOMPARE(shell::ToolbarMask(21), 15);
        // Receives the first expected text that was not drawn, followed by everything that was,
        // joined with "|", so a failure shows the near misses as well.
        QString missing;
        QVERIFY2(reactivetest::hasAll(reactivetest::texts(w->Picture1), pictureTexts, missing), qPrintable(missing));
        QVERIFY2(reactivetest::hasAll(reactivetest::texts(w->Calcbox), calculationTexts, missing), qPrintable(missing));
        // The theory texts are variables of the shell, not members of the window, so they are read
        // after this call has been made for the page just opened.
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty());
        QVERIFY(!shell::TheoryText2.isEmpty());
        // In series, XL and Xc in opposition subtract: the smaller cancels only part of the larger.
        if (page == 2) QVERIFY(shell::TheoryText1.endsWith("so the smaller cancels part of the larger."));
    }

    // A negative angle of a series circuit is a capacitive one, where the current leads the voltage; a lagging
    // current is an inductive circuit's.
    void negativeAngleIsALeadingCurrent_data() {
        // The two rows are the series pages that contain a capacitor, the ones where the angle can
        // turn negative.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("note");
        QTest::newRow("RC series, a capacitive current leads, it does not lag")
            << 0 << "A negative (-) phase angle marks a capacitive circuit: the current leads the voltage.";
        // Just a fragment of a sentence, which is enough because the note is looked up as part of
        // the joined theory texts.
        QTest::newRow("RCL series") << 2 << "a negative one means the current leads the voltage";
    }
    // Checks the wording from both sides: the note on the leading current has to be there, and the
    // phrase "lagging (-)" must not appear in any of the four texts.
    void negativeAngleIsALeadingCurrent() {
        QFETCH(int, page);
        QFETCH(QString, note);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(impedanceFirst() + page);
        w->TheoryButton();
        // Joining the four texts with a blank lets the test find the note in whichever of them
        // holds it, without fixing how the theory is divided between them.
        const QString notes = QStringList{shell::TheoryText1, shell::TheoryText2, shell::TheoryText3,
                                          shell::TheoryText4}.join(' ');
        QVERIFY2(notes.contains(note), qPrintable(notes));
        QVERIFY2(!notes.contains("lagging (-)"), qPrintable(notes));
    }

    // Admittance is written with the digits its reciprocal needs: 1 / Y as shown gives Z as shown.
    void admittanceCarriesTheDigitsOfItsReciprocal_data() {
        // An entry is the button's index and the typed value. On this page the buttons are 0
        // resistor, 1 capacitor and 2 frequency, so "2:1" sets 1 Hz.
        QTest::addColumn<QStringList>("values");  // button:value
        QTest::addColumn<QString>("worked");
        QTest::newRow("defaults") << QStringList{} << "= 30.33 = 30.33R";
        // At 1 Hz the susceptance is just 0.00063 beside a conductance of 0.01, so Y is about
        // 0.01002. Written as 0.01 its reciprocal would be 100, not the shown 99.80, which makes
        // this the row where too few digits show up.
        QTest::newRow("1 Hz") << QStringList{"2:1"} << "= 99.80 = 99.80R";
    }
    // Reads Y back from the page as text and divides again, so the test judges the digits a reader
    // sees and not the value held in the program.
    void admittanceCarriesTheDigitsOfItsReciprocal() {
        QFETCH(QStringList, values);
        QFETCH(QString, worked);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(impedanceFirst() + 6);
        for (const QString& e : values)
            QVERIFY(pagecheck::enterValue(w, e.section(':', 0, 0).toInt(), e.section(':', 1)));
        // The positions used below depend on the order in which the box's texts are drawn: the
        // heading, with Y as printed two places after it and the result line three places after
        // it. A text drawn in between would shift them.
        const QStringList calc = reactivetest::texts(w->Calcbox);
        const int at = int(calc.indexOf("Impedance (Z) ="));
        // indexOf() gives -1 when the heading is absent, and the second condition keeps at + 3
        // inside the list, so the indexing below cannot run past either end.
        QVERIFY(at >= 0 && at + 3 < calc.size());
        // section() with index 1 takes the second word of "= 30.33 = 30.33R", the bare 30.33. The
        // reciprocal goes through kit::N so that both sides are formatted texts: 1 / 0.03297 =
        // 30.3306 has to come out as 30.33.
        QCOMPARE(topics::kit::N(double(1 / calc[at + 2].toDouble())), calc[at + 3].section(QLatin1Char(' '), 1, 1));
        QCOMPARE(calc[at + 3], worked);
    }

    // A worked line's factors carry the digits its shown result needs: at 1 kHz Xc is 1.5915 ohms, and 50 / 1.59
    // would be 31.45 A, not the 31.42 A shown.
    void factorsCarryTheDigitsTheirResultsNeed_data() {
        // Button indices differ from page to page: on the RC and RL parallel pages 3 is the
        // frequency, on the RCL parallel page it is the inductor and 4 the frequency, and on the
        // admittance page 2 is the frequency. Capacitance is typed in microfarads but inductance
        // in henries, so 10 mH is "0.01".
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("values");  // button:value
        QTest::addColumn<QStringList>("worked");
        QTest::newRow("RC parallel, 1 kHz: 50 / 1.5915 = 31.42 A (was 50 / 1.59)")
            << 3 << QStringList{"3:1000"} << QStringList{"1.5915", "= 31.42 = 31.42A"};
        // XL = 2 pi × 1000 × 0.01 = 62.832, and 50 / 62.832 = 0.79577, shown as 795.77 mA.
        QTest::newRow("RL parallel, 10 mH at 1 kHz: 50 / 62.832 = 795.77 mA (was 50 / 62.83, 795.80 mA)")
            << 4 << QStringList{"2:0.01", "3:1000"} << QStringList{"62.832", "= 0.796 = 795.77mA"};
        // Both branch currents stand on this page, so the row expects both reactances with the
        // longer digits: 1.5915 for IC and 62.832 for IL.
        QTest::newRow("RCL parallel, 10 mH at 1 kHz: IC 50 / 1.5915, IL 50 / 62.832 (were 1.59 and 62.83)")
            << 5 << QStringList{"3:0.01", "4:1000"}
            << QStringList{"1.5915", "= 31.42 = 31.42A", "62.832", "= 0.796 = 795.77mA"};
        QTest::newRow("admittance, 1 kHz: Bc = 1 / 1.59155 = 628.32 mS (was 1 / 1.59, 628.93 mS)")
            << 6 << QStringList{"2:1000"} << QStringList{"1.59155", "= 0.628 = 628.32mS"};
        // The total is the root of 0.001² + 0.00118124² = 0.00154768. The worked line has to hold
        // to that last digit even though the result after it is rounded to 1.55mS.
        QTest::newRow("admittance, 1k 0.47 uF 400 Hz: Bc 0.00118124 for Y = 0.00154768 (0.00118 gave 0.00154674)")
            << 6 << QStringList{"0:1000", "1:0.47", "2:400"}
            << QStringList{"0.001\u00b2 + 0.00118124\u00b2", "= 0.00154768 = 1.55mS"};
        // The capacitor is 99999 uF = 0.099999 F at 9999999 Hz, which makes Xc about 1.59E-07 ohms
        // and the current about 6.3E+11 A. A result printed with fourteen significant digits needs
        // a factor with about as many, hence the fifteen digits of Xc.
        QTest::newRow("RC parallel at the entries' limits: IC 99999 / 1.59156550572897E-07 = 628305901579.58 (was "
                      "1.591565506E-07, which gives 628305901472.58)")
            << 3 << QStringList{"0:99999", "1:99999999", "2:99999", "3:9999999"}
            << QStringList{"1.59156550572897E-07", "= 628305901579.58 = 628305901579.58A"};
    }
    // The entries are typed one after another on the same open page, so they add up and the box is
    // read once with all of them in force.
    void factorsCarryTheDigitsTheirResultsNeed() {
        QFETCH(int, page);
        QFETCH(QStringList, values);
        QFETCH(QStringList, worked);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(impedanceFirst() + page);
        for (const QString& e : values)
            QVERIFY(pagecheck::enterValue(w, e.section(':', 0, 0).toInt(), e.section(':', 1)));
        QString missing;
        QVERIFY2(reactivetest::hasAll(reactivetest::texts(w->Calcbox), worked, missing), qPrintable(missing));
    }

    // The RCL parallel working stays inside its box: a root too wide for the impedance after it has it underneath.
    void rclParallelImpedanceInsideTheBox_data() {
        // The buttons of this page are 0 voltage, 1 resistor, 2 capacitor, 3 inductor and 4
        // frequency.
        QTest::addColumn<QStringList>("values");  // button:value
        QTest::addColumn<QString>("impedance");
        QTest::newRow("defaults: after the root") << QStringList{} << "= 37.08R";
        // Xc is 1591.5 and XL 62832 ohms, so the capacitive branch decides and Z comes to about
        // 1633, shown as 1.63k. The long factors under the root are what use up the width of the
        // line.
        QTest::newRow("100k, 10 nF, 1 H at 10 kHz: the root left 1.63k cut at the edge")
            << QStringList{"1:100000", "2:0.01", "3:1", "4:10000"} << "= 1.63k";
    }
    void rclParallelImpedanceInsideTheBox() {
        QFETCH(QStringList, values);
        QFETCH(QString, impedance);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(impedanceFirst() + 5);
        for (const QString& e : values)
            QVERIFY(pagecheck::enterValue(w, e.section(':', 0, 0).toInt(), e.section(':', 1)));
        // An empty list of findings alone would also be met if the impedance were not drawn, so
        // the next check asks for the text itself.
        QCOMPARE(pagedump::pastRightEdgeFindings(w->Calcbox.data()), QStringList{});
        QVERIFY2(reactivetest::texts(w->Calcbox).contains(impedance), qPrintable(reactivetest::texts(w->Calcbox).join('|')));
    }

    // R is 100 ohms, L 0.5 H and F 50 Hz in these rows, and the capacitance alone moves the
    // circuit from inductive through resonance to capacitive.
    void seriesFigures_data() {
        QTest::addColumn<double>("farads");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("phase");
        QTest::newRow("defaults, inductive") << 1e-4 << 160.27 << 51.40;
        // 1 / (2 pi f)^2 L: the two reactances cancel.
        QTest::newRow("resonance") << double(1 / (4 * M_PI * M_PI * 2500 * 0.5)) << 100.0 << 0.0;
        // Xc = 318.31 against XL = 157.08 leaves -161.23, so Z is the root of 100² + 161.23² =
        // 189.72 and the angle is tan-1(-1.6123) = -58.19 degrees.
        QTest::newRow("capacitive") << 1e-5 << 189.72 << -58.19;
    }
    // Calls the calculation without a window. The arguments are resistance, capacitance,
    // inductance and frequency in base units, so 100 uF is 1e-4 here and not the 100 a user would
    // type.
    void seriesFigures() {
        QFETCH(double, farads);
        QFETCH(double, z);
        QFETCH(double, phase);
        const auto s = topics::reactive::rclSeriesImpedance(100, farads, 0.5, 50);
        QVERIFY2(near(s.z, z), qPrintable(QString::number(s.z)));
        QVERIFY2(near(s.phase, phase), qPrintable(QString::number(s.phase)));
        // The reactances are worked from the exact w = 2 pi F, whatever digits the worked lines print.
        QVERIFY(near(s.w, 100 * M_PI, 1e-9));
        // With these values the reactances have closed forms: 1 / (2 pi × 50 × 0.0001) = 100 / pi
        // and, on the next line, 2 pi × 50 × 0.5 = 50 pi. The tolerance of 1e-9 matters: a w
        // rounded to 314.16 is off by just 0.0007 and would pass the default 0.01.
        QVERIFY(near(topics::reactive::rcSeriesImpedance(100, 1e-4, 50).reactance, 100 / M_PI, 1e-9));
        QVERIFY(near(topics::reactive::rlSeriesImpedance(100, 0.5, 50).reactance, 50 * M_PI, 1e-9));
    }

    // The sign convention is the opposite of the series rows: a positive angle means that the
    // capacitor's current is the larger.
    void parallelFigures_data() {
        QTest::addColumn<double>("farads");
        QTest::addColumn<double>("henries");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("phase");
        QTest::newRow("defaults, capacitive") << 1e-4 << 0.5 << 37.08 << 68.24;
        QTest::newRow("10 uF, inductive") << 1e-5 << 0.5 << 95.17 << -17.87;
        // 1 / (2 pi f)^2 L: the two reactances equal.
        QTest::newRow("resonance") << double(1 / (4 * M_PI * M_PI * 2500 * 0.5)) << 0.5 << 100.0 << 0.0;
    }
    void parallelFigures() {
        QFETCH(double, farads);
        QFETCH(double, henries);
        QFETCH(double, z);
        QFETCH(double, phase);
        const auto s = topics::reactive::rclParallelImpedance(50, 100, farads, henries, 50);
        QVERIFY2(near(s.z, z), qPrintable(QString::number(s.z)));
        QVERIFY2(near(s.phase, phase), qPrintable(QString::number(s.phase)));
        QVERIFY(near(s.z, 50 / s.i));
        // The exact comparison is sound because phase is the literal from the row, not a computed
        // angle. At resonance the reactive currents cancel and the total must be the resistor's
        // 0.50 A alone.
        if (phase == 0) QVERIFY(near(s.i, s.ir, 1e-3));
    }

    // Tests a property instead of fixed figures: parallel branches together impede less than
    // either alone. For RC that is 30.33 below both 100 and 31.83, for RL 84.36 below both 100 and
    // 157.08.
    void parallelImpedanceIsBelowBothBranches() {
        const auto rc = topics::reactive::rcParallelImpedance(50, 100, 1e-4, 50);
        const auto rl = topics::reactive::rlParallelImpedance(50, 100, 0.5, 50);
        // The braced list compiles because both functions return the same type. If one of them
        // gets a result type of its own, the loop has to be split.
        for (const auto& s : {rc, rl}) {
            QVERIFY(s.z < 100 && s.z < s.reactance);
            QVERIFY(near(s.z, 50 / s.i));
        }
        // Admittance reaches Z by way of 1 / Y, so with the same R, C and F it must agree with the
        // RC parallel result worked through currents.
        const auto y = topics::reactive::rcAdmittance(100, 1e-4, 50);
        QVERIFY(near(y.z, rc.z));
    }

    // Follows one typed value through its life: drawn after the entry, kept when the results are
    // worked again, and gone once another page is chosen.
    void anEntryLastsWhileThePageStays() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(impedanceFirst() + 2);
        QVERIFY(reactivetest::enterValue(w, 1, "10"));  // 10 uF: capacitive
        QVERIFY2(findText(w->Picture1, "C = 10" + kMicro + "F"),
                 qPrintable(reactivetest::texts(w->Picture1).join('|')));
        QVERIFY(findText(w->Picture1, "Phase Angle = " + kPhi + " -58.19" + kDegree));
        // Works the page again without a new entry. The angle would return to 51.40 degrees if
        // this put the default capacitor back.
        w->results();
        QVERIFY(findText(w->Picture1, "Phase Angle = " + kPhi + " -58.19" + kDegree));
        // Any page chosen again brings every value back to its default.
        w = openPosition(impedanceFirst() + 5);
        // The capacitor is the value that was changed, so its 100 uF shows the reset, and the
        // voltage is one that the earlier page did not have.
        QVERIFY(findText(w->Picture1, "C = 100" + kMicro + "F"));
        QVERIFY(findText(w->Picture1, "V = 50V"));
    }

    // The RCL series phasor diagram keeps its labels legible, apart and inside the picture at any balance of R, XL
    // and Xc: a dominant Xc once squeezed XL, R and Z into a few units under the axis.
    void seriesPhasorLabelsStayClear_data() {
        // Entries here are split at "=". The buttons are 0 resistor, 1 capacitor in microfarads, 2
        // inductor in henries and 3 frequency.
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("defaults") << QStringList{};
        QTest::newRow("Xc dominant, C 1uF: XL and R labels ran together") << QStringList{"1=1"};
        // At 1 Hz Xc is 1591.5 ohms and XL just 3.14, so two of the three reactive and resistive
        // lengths shrink beside Xc.
        QTest::newRow("Xc dominant, 1 Hz") << QStringList{"3=1"};
        QTest::newRow("Xc dominant, R 1 ohm: R label crossed XL") << QStringList{"0=1", "1=1"};
        QTest::newRow("R dominant, 10k: the angle sign sat on the axis") << QStringList{"0=10000"};
        QTest::newRow("R 1M, C 1uF: the angle sign sat on the axis") << QStringList{"0=1000000", "1=1"};
        // 20.26 uF gives Xc = 157.11 against XL = 157.08, so the net reactance is about 0.03 ohms
        // and Z is hardly longer than the 0.1 ohm resistor.
        QTest::newRow("near resonance, R 0.1: the angle sign on Z") << QStringList{"0=0.1", "1=20.26"};
        QTest::newRow("XL dominant, thin angle") << QStringList{"2=0.2", "0=30"};
        QTest::newRow("L 1mH: XL all but gone") << QStringList{"2=0.001"};
    }
    void seriesPhasorLabelsStayClear() {
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(impedanceFirst() + 2);
        QVERIFY(w);
        for (const QString& e : entries)
            QVERIFY(reactivetest::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        picture::PictureBox* pic = w->Picture1.data();
        // The three checks compare with an empty list instead of testing a flag, so that a failure
        // reports on the findings themselves.
        QCOMPARE(pagedump::layoutFindings(pic), QStringList{});
        QCOMPARE(pagedump::nearFindings(pic), QStringList{});
        QCOMPARE(pagedump::touchFindings(pic), QStringList{});
        // Guards against a diagram that passes the layout checks because a label has been left
        // out.
        for (const QString& label : {QStringLiteral("XL"), QStringLiteral("Xc"), QStringLiteral("Z"), kPhi})
            QVERIFY2(findText(pic, label), qPrintable(label));
    }

    // The R.L parallel phasors stay inside the picture however far IL outgrows IR.
    void rlParallelPhasorStaysInside_data() {
        // The buttons are 0 voltage, 1 resistor, 2 inductor and 3 frequency.
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("defaults") << QStringList{};
        // XL = 2 pi × 20000 × 0.001 = 125.7 ohms, so IL = 398 mA while IR = 50 / 2200 = 22.7 mA, a
        // ratio of 17.5.
        QTest::newRow("IL 17 times IR: IL and I ran below the foot") << QStringList{"1=2200", "2=0.001", "3=20000"};
        QTest::newRow("R 1M: IR all but gone") << QStringList{"1=1000000"};
    }
    // The labels are asked for as well as the layout, because in the 1M row IR is 50 uA beside an
    // IL of 318 mA and its label must survive a phasor of almost no length.
    void rlParallelPhasorStaysInside() {
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(impedanceFirst() + 4);
        QVERIFY(w);
        for (const QString& e : entries)
            QVERIFY(reactivetest::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        picture::PictureBox* pic = w->Picture1.data();
        QCOMPARE(pagedump::layoutFindings(pic), QStringList{});
        for (const QString& label : {QStringLiteral("IL"), QStringLiteral("IR"), QStringLiteral("I")})
            QVERIFY2(findText(pic, label), qPrintable(label));
    }

    // The R.L parallel angle lags with a minus sign, but an angle that reads 0 carries none.
    void rlParallelAngleSign_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("angle");
        QTest::newRow("defaults") << QStringList{} << "-32.48\u00b0";
        // XL is about 62.8 million ohms against R = 1, so the true angle is some millionths of a
        // degree below zero. It is still negative as a number, and the sign has to go by the
        // rounded text.
        QTest::newRow("R 1, L 10H at 1MHz: the angle read -0.00") << QStringList{"1=1", "2=10", "3=1000000"}
                                                                  << "0.00\u00b0";
    }
    void rlParallelAngleSign() {
        QFETCH(QStringList, entries);
        QFETCH(QString, angle);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(impedanceFirst() + 4);
        QVERIFY(w);
        for (const QString& e : entries)
            QVERIFY(reactivetest::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        // The angle is drawn both in the picture and at the end of the worked line, so both places
        // are checked for the same text.
        QVERIFY(findText(w->Picture1.data(), "Phase " + kPhi + " = " + angle));
        QVERIFY(findText(w->Calcbox.data(), ") = " + angle));
    }

    // The RCL series worked lines at typed entries: each line's shown factors give its shown result.
    void seriesWorkedLinesAtEntries_data() {
        // Each row changes one value of the RCL series page: button 3 is the frequency and button
        // 1 the capacitor in microfarads.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("line");
        // 7.3 Hz: (22.93 - 218.02)² + 100² is 219.23; XL's further digit gives the shown 219.22.
        QTest::newRow("7.3 Hz: (22.93 - 218.02)² + 100² is not the shown 219.22")
            << 3 << "7.3" << "(22.934 - 218.02)" + kSquared + " + 100" + kSquared;
        // 1000 uF: tan-1 ((157.08 - 3.18) / 100) is 56.99; Xc's further digit gives the shown 56.98.
        QTest::newRow("1000uF: tan-1 of (157.08 - 3.18) / 100 is not the shown 56.98") << 1 << "1000"
                                                                                        << "157.08 - 3.183";
        // 1 mHz: 1 / (0.0062832 x 0.0001) is 1591545.71; w's further digits give the shown 1591549.43.
        QTest::newRow("1 mHz: w to seven decimals gives 1591545.71, not the shown 1591549.43")
            << 3 << "0.001" << "0.0062831853" + kTimes + "0.0001";
    }
    // Looks for the line of factors, not for the result: the expected text holds the digits with
    // which a reader can reach the shown figure.
    void seriesWorkedLinesAtEntries() {
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QString, line);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(impedanceFirst() + 2);
        QVERIFY(reactivetest::enterValue(w, button, entry));
        QVERIFY2(findText(w->Calcbox, line), qPrintable(reactivetest::texts(w->Calcbox).join('|')));
    }

    // Where the diagram stands: at the defaults as it always stood; with Xc dominant the origin rises so that the
    // Xc phasor has the band under it, and the R phasor stays short of the circuit.
    void seriesPhasorPlace_data() {
        // The reactances and the resistance go in as ohms. The lengths and originY are picture
        // units, with y growing downwards, so a smaller originY is a higher origin.
        QTest::addColumn<double>("xl");
        QTest::addColumn<double>("xc");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("originY");
        QTest::addColumn<double>("xcLength");
        QTest::addColumn<double>("rLength");
        // 157.08 + 31.83 + 100 share 200 units: XL 108.7 up from y 120.
        QTest::newRow("defaults") << 157.08 << 31.831 << 100.0 << 120 << 200 * 31.831 / 288.911 << 200 * 100 / 288.911;
        // Xc 3183 of 3440: Xc takes the 123 units under an origin at 33 (the labels' room above it).
        QTest::newRow("Xc dominant: Xc once had 36 units") << 157.08 << 3183.1 << 100.0 << 33 << 123.0
                                                           << 123.0 * 100 / 3183.1;
        // R 10k: R no longer than 150 units, short of the circuit at x 230.
        QTest::newRow("R dominant: R once ran to the circuit") << 157.08 << 31.831 << 10000.0 << 33 << 150 * 31.831 / 1e4
                                                               << 150.0;
    }
    // Calls the placing function directly, so the geometry is tested without drawing a window.
    void seriesPhasorPlace() {
        QFETCH(double, xl);
        QFETCH(double, xc);
        QFETCH(double, r);
        QFETCH(int, originY);
        QFETCH(double, xcLength);
        QFETCH(double, rLength);
        const topics::reactive::PhasorPlace place = topics::reactive::rclSeriesPhasorPlace(xl, xc, r);
        // The size is the combined length of the three phasors, so dividing it by the sum of the
        // ohms gives the units for one ohm. At the defaults that is 200 / 288.911 = 0.692, which
        // makes Xc 22.0 and R 69.2 units long.
        const double k = place.size / (xl + xc + r);
        QCOMPARE(place.originY, originY);
        QVERIFY2(near(k * xc, xcLength, 0.01), qPrintable(QString::number(k * xc)));
        QVERIFY2(near(k * r, rLength, 0.01), qPrintable(QString::number(k * r)));
    }

    // The kinds stand in the order of the button indices, because the test uses one index for
    // both. The closing full stop is part of the compared text.
    void valueButtonsOpenTheirKinds_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("RC series") << 0 << QStringList{"Resistance.", "Capacitance.", "Frequency."};
        QTest::newRow("RCL parallel, IC worked to 1.571 for 1.35 A and 68.24 degrees")
            << 5 << QStringList{"Positive Voltage.", "Resistance.", "Capacitance.", "Inductance.", "Frequency."};
        QTest::newRow("admittance, Bc worked to 0.03142 for 32.97 mS")
            << 6 << QStringList{"Resistance.", "Capacitance.", "Frequency."};
    }
    void valueButtonsOpenTheirKinds() {
        QFETCH(int, page);
        QFETCH(QStringList, kinds);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(impedanceFirst() + page);
        // Clicks the buttons one by one and reads the kind that the click has left in
        // values::CurrentInputKind.
        for (int i = 0; i < kinds.size(); ++i) {
            w->SelectButton[size_t(i)]->click();
            QCOMPARE(values::CurrentInputKind, kinds[i]);
            // The entry form is looked up, not created, and may be absent, hence the null check.
            // Unloading it before the next turn keeps a form opened by one button from still being
            // loaded when the next is clicked.
            forms::Form* entry = forms::FormRegistry::instance().existing(QStringLiteral("InputForm"));
            if (entry && entry->isLoaded()) entry->unload();
        }
    }

    // On an alternating supply a capacitor is drawn with plain plates whatever its value: an electrolytic's "+"
    // would be reverse-biased every other half cycle. Every page of the window at its defaults, 10 uF among them.
    void acCapacitorsHaveNoPlusSign_data() {
        QTest::addColumn<int>("page");
        // Covers page offsets 0 to 6. The RL pages, 1 and 4, have no capacitor and should simply
        // have no such text.
        for (int page = 0; page <= 6; ++page) QTest::newRow(qPrintable(QString::number(page))) << page;
    }
    void acCapacitorsHaveNoPlusSign() {
        QFETCH(int, page);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(impedanceFirst() + page);
        QVERIFY(w);
        // Compares the whole text, so a lone "+" fails while a longer text that contains a plus
        // does not.
        for (const picture::DrawOp* op : w->Picture1->texts()) QVERIFY2(op->text != u"+", qPrintable(w->Caption()));
    }

    // The worked lines at an entered value: the shown factors give the shown results.
    void workedLinesAtAnEntry_data() {
        // The columns are declared in pagecheck and fetched there too. Rows give a position, a
        // button index, the typed value and the expected texts. The positions 123 to 129 run in
        // the same order as page offsets 0 to 6 but are written out, so they do not follow
        // impedanceFirst() if the contents move.
        pagecheck::workedLinesColumns();
        // 3386.28 and 100 root to 3387.756: the reactance's further digit gives the shown 3387.75; 1 / (0.0515221 x
        // 0.0001) is 194091.47, w's further digit gives the shown 194091.39; tan-1 of 31.83 / 12.35 is 68.79 degrees,
        // the resistance as entered gives the shown 68.80.
        QTest::newRow("RC series impedance at 0.47Hz: the shown factors give the shown result")
            << 123 << 2 << "0.47" << QStringList{"3386.275\u00b2 + 100\u00b2", "= 3387.75 = 3.39k"};
        QTest::newRow("RC series reactance at 0.0082Hz: the shown factors give the shown result")
            << 123 << 2 << "0.0082" << QStringList{"0.05152212 \u00d7 0.0001", "= 194091.39 = 194.09k"};
        QTest::newRow("RC series angle at 12.345 ohms: the shown factors give the shown result")
            << 123 << 0 << "12.345" << QStringList{"31.83", "12.345", ") = -68.80\u00b0"};
        // tan-1 of 22.93 / 100 is 12.91 degrees and 314.1592654 x 150000 is 47123889.81: the reactance's and w's
        // further digits give the shown 12.92 degrees and 47123889.80.
        QTest::newRow("RL series angle at 7.3Hz: the shown factors give the shown result")
            << 124 << 2 << "7.3" << QStringList{"22.934", "= 12.92\u00b0"};
        // Inductance is typed in henries, so 150000 is 150 kH. The result has ten significant
        // digits, and w is therefore printed to eight decimals.
        QTest::newRow("RL series reactance at 150kH: the shown factors give the shown result")
            << 124 << 1 << "150000" << QStringList{"XL = 314.15926536 \u00d7 150000 = 47123889.80 = 47.12M"};
        // (22.93 - 218.02) and 100 root to 219.226, tan-1 of (2.58 - 31.83) / 100 is -16.30 degrees: XL's further
        // digits give the shown 219.22 and -16.31.
        QTest::newRow("RCL series impedance at 7.3Hz: the shown factors give the shown result")
            << 125 << 3 << "7.3" << QStringList{"(22.934 - 218.02)\u00b2 + 100\u00b2", "= 219.22 = 219.22R"};
        // XL = 314.16 × 0.0082 = 2.576, so the net reactance is -29.255 and tan-1(-0.29255) =
        // -16.31 degrees.
        QTest::newRow("RCL series angle at 8.2mH: the shown factors give the shown result")
            << 125 << 2 << "0.0082" << QStringList{"2.576 - 31.831", "= -16.31\u00b0"};
        // 50 / 1.45 is 34.48 and 50 / 1.48 is 33.78: the reactances' further digits give the shown 34.56 and 33.86.
        QTest::newRow("RC parallel IC at 2200Hz: the shown factors give the shown result")
            << 126 << 2 << "2200" << QStringList{"50", "1.4469", "= 34.56 = 34.56A"};
        // XL = 2 pi × 0.47 × 0.5 = 1.4765 ohms, and 50 / 1.4765 = 33.86.
        QTest::newRow("RL parallel IL at 0.47Hz: the shown factors give the shown result")
            << 127 << 3 << "0.47" << QStringList{"50", "1.4765", "= 33.86 = 33.86A"};
        // 0.000257611 and 8.2E-05 root to 0.000270347: IC's further digit gives the shown 0.000270346.
        QTest::newRow("RC parallel total at 8.2mV: the shown factors give the shown result")
            << 126 << 0 << "0.0082"
            << QStringList{"0.0002576106\u00b2 + 8.2E-05\u00b2", "= 0.000270346 = 270.35\u00b5A"};
        // Button 2 of this page is the capacitor in microfarads: 150000 makes 0.15 F, Xc = 0.0212
        // ohms and IC = 2356.194 A. Less IL = 0.3183 that is 2355.876, and the 0.50 A of the
        // resistor hardly adds to it.
        QTest::newRow("RCL parallel total at 150kHz: the shown factors give the shown result")
            << 128 << 2 << "150000" << QStringList{"0.50\u00b2 + (2356.194 - 0.3183)\u00b2", "= 2355.88 = 2.36kA"};
        // 1 / 1.45 is 0.690 and 2.13 and 0.0314 root to 2.1302: the reactance's and the parts' further digits give
        // the shown 691.15mS and 2.1279.
        QTest::newRow("susceptance at 2200Hz: the shown factors give the shown result")
            << 129 << 1 << "2200" << QStringList{"1.44686", "= 0.691 = 691.15mS"};
        // G = 1 / 0.47 = 2.1277 and Bc = 0.031416, whose root sum of squares is 2.1279.
        QTest::newRow("admittance at 0.47 ohms: the shown factors give the shown result")
            << 129 << 0 << "0.47" << QStringList{"2.1277\u00b2 + 0.031416\u00b2", "= 2.1279 = 2.13S"};
    }
    void workedLinesAtAnEntry() {
        pagecheck::verifyWorkedLinesAtAnEntry();
    }
};

// The class carries Q_OBJECT inside a .cpp file, so its moc file is included below, after the
// class definition. Qt Test finds the slots through that meta-object data.
VOLTARUNE_TEST_CLASS(TestImpedance)
#include "test_impedance.moc"
