// The number conversion window: each page's defaults, the Parts' worked cases through the value entry, and the
// range and format messages, each shown once.
#include <QtTest>
#include "support/PageChecks.h"
#include "support/TestMain.h"

#include "../signals/SignalsTestSupport.h"
#include "pagedump/LayoutCheck.h"
#include "shell/SharedWindows.h"
#include "topics/numbers/NumberConversion.h"

using namespace signalstest;
using topics::numbers::NumberConversion;

namespace {

NumberConversion* open(int page) {
    return openPage<NumberConversion>(QStringLiteral("NumberConversion"), page);
}

using pagecheck::u;

// The x of the first text drawn with exactly this text, or -1.
double xOf(const NumberConversion* w, const QString& t) {
    for (const picture::DrawOp* op : w->Picture1->texts())
        if (op->text == t) return op->p1.x();
    return -1;
}

}  // namespace

class TestNumberConversion : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::newRow("rounding") << 0 << "NUMBER CONVERSION:   Rounding Numbers."
                                  << QStringList{"Number=1.2345", "Decimal Places=3"} << false
                                  << QStringList{"Number to be Rounded.... 1.2345", "No. of decimal places selected  3",
                                                 "Rounded to  3 Decimal Places = 1.235"};
        QTest::newRow("significant figures")
            << 1 << "NUMBER CONVERSION:   Significant Figures." << QStringList{"Number=1.2345", "Significant Figs=3"}
            << false
            << QStringList{"Decimal Number.... 1.2345", "Possible range of values 1.23445 to 1.23455",
                           "No. of significant figures selected  3", "Number corrected to 3 significant figures = 1.23"};
        QTest::newRow("exponent") << 2 << "NUMBER CONVERSION:   Exponent To Ordinary Form."
                                  << QStringList{"Exponent Form=123E-2"} << true
                                  << QStringList{"Number in Exponent Form. 123E-2", "Ordinary =  1.23"};
        QTest::newRow("standard form") << 3 << "NUMBER CONVERSION:   Standard Form or Index (SI) To Ordinary Form."
                                       << QStringList{"Base Number=2.123456", "Index=3"} << true
                                       << QStringList{u("Number in Standard Form = 2.123456 × 10"), "3", "Index = 3",
                                                      "=  2.123456", "Ordinary form = 2123.456"};
        QTest::newRow("ordinary to standard")
            << 4 << "NUMBER CONVERSION:   Ordinary to Standard Form or Index (SI)."
            << QStringList{"Ordinary Form=129.85"} << false
            << QStringList{"Number in Ordinary Form.  129.85", u("Standard Form. 1.2985 × 10"), "2", "=  1.2985"};
    }
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        QFETCH(bool, editor);
        QFETCH(QStringList, pictureTexts);
        testsupport::ShellFixture fx(true);
        NumberConversion* w = open(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), caption);
        QCOMPARE(shownValueButtons(w), buttons);
        QCOMPARE(!w->trigger(0)->isHidden(), editor);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Equation Editor"));
        for (const QString& t : pictureTexts) QVERIFY2(texts(w->Picture1).contains(t), qPrintable(t));
        QCOMPARE(shell::ToolbarMask(52), 7);
        QVERIFY(w->Calcbox->drawLog().empty());
        QVERIFY(fx.boxes.empty());
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty() && !shell::TheoryText3.isEmpty());
    }

    // Entries through the value entry, in order, and a line the page then shows.
    void workedCases_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::addColumn<QString>("shown");
        // The places asked for are all written, the zeros a rounding leaves too.
        QTest::newRow("round up to 2.00")
            << 0 << QStringList{"0=1.99567", "1=2"} << "Rounded to  2 Decimal Places = 2.00";
        QTest::newRow("trailing zero kept")
            << 0 << QStringList{"0=1.2045", "1=2"} << "Rounded to  2 Decimal Places = 1.20";
        QTest::newRow("one significant figure") << 1 << QStringList{"0=0.0451", "1=1"}
                                                << "Number corrected to 1 significant figure = .05";
        QTest::newRow("1.005 to two places")
            << 0 << QStringList{"0=1.005", "1=2"} << "Rounded to  2 Decimal Places = 1.01";
        QTest::newRow("half rounds up") << 0 << QStringList{"1=0", "0=2.5"} << "Rounded to  0 Decimal Places = 3";
        QTest::newRow("five figures") << 1 << QStringList{"0=6842.561", "1=5"}
                                      << "Number corrected to 5 significant figures = 6842.6";
        QTest::newRow("whole number figures")
            << 1 << QStringList{"0=12345"} << "Number corrected to 3 significant figures = 12300";
        QTest::newRow("small number figures")
            << 1 << QStringList{"0=0.0045678", "1=2"} << "Number corrected to 2 significant figures = .0046";
        QTest::newRow("zeros among the figures")
            << 1 << QStringList{"0=1.996"} << "Number corrected to 3 significant figures = 2.00";
        QTest::newRow("the range of the worked example")
            << 1 << QStringList{"0=6842.561", "1=5"} << "Possible range of values 6842.5605 to 6842.5615";
        QTest::newRow("exponent millions") << 2 << QStringList{"0=12.3E+6"} << "Ordinary =  12300000";
        QTest::newRow("negative exponent form") << 2 << QStringList{"0=-6.5E5"} << "Ordinary = -650000";
        QTest::newRow("small exponent form") << 2 << QStringList{"0=55E-4"} << "Ordinary =  .0055";
        // Ordinary form is written in place, however small: never with an exponent.
        QTest::newRow("standard form to the -5") << 3 << QStringList{"1=-5"} << "Ordinary form = .00002123456";
        QTest::newRow("standard form to the -9") << 3 << QStringList{"1=-9"} << "Ordinary form = .000000002123456";
        QTest::newRow("a millionth in ordinary form")
            << 4 << QStringList{"0=0.000001"} << "Number in Ordinary Form.  .000001";
        QTest::newRow("negative index") << 3 << QStringList{"1=-3"} << "Ordinary form = .002123456";
        QTest::newRow("index zero") << 3 << QStringList{"1=0"} << "Ordinary form = 2.123456";
        // 6 × 10² is standard form: the base lies from 1 up to 10, fraction digits or none.
        QTest::newRow("whole base is standard form: 6 x 10^2 = 600")
            << 3 << QStringList{"0=6", "1=2"} << "Ordinary form = 600";
        QTest::newRow("below one") << 4 << QStringList{"0=0.2356"} << u("Standard Form. 2.356 × 10");
        QTest::newRow("example") << 4 << QStringList{"0=46256.25"} << u("Standard Form. 4.625625 × 10");
    }
    void workedCases() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        NumberConversion* w = open(page);
        for (const QString& e : entries) QVERIFY(enter(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        QVERIFY2(texts(w->Picture1).contains(shown), qPrintable(texts(w->Picture1).join(" | ")));
        QVERIFY(fx.boxes.empty());
    }

    // The expanded line of the standard form: one factor per step of the index, starting where the Part says.
    void standardFormFactors_data() {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<int>("factors");
        QTest::addColumn<double>("start");
        QTest::newRow("positive") << "3" << u("× 10") << 4 << 190.0;
        QTest::newRow("negative") << "-3" << u("÷ 10") << 3 << 160.0;
        QTest::newRow("zero") << "0" << u("× 10") << 1 << 190.0;
    }
    void standardFormFactors() {
        QFETCH(QString, index);
        QFETCH(QString, factor);
        QFETCH(int, factors);
        QFETCH(double, start);
        testsupport::ShellFixture fx(true);
        NumberConversion* w = open(3);
        QVERIFY(enter(w, 1, index));
        // The heading line carries one more "× 10" after the base.
        qsizetype count = 0;
        for (const QString& t : texts(w->Picture1))
            if (t == factor || t.endsWith(QStringLiteral(" ") + factor)) ++count;
        QCOMPARE(count, qsizetype(factors));
        QCOMPARE(xOf(w, QStringLiteral("=  2.123456")), start);
        if (index == "-3") QVERIFY(texts(w->Picture1).contains(QStringLiteral("(-3)")));
    }

    void ordinaryToStandardFactors_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("divisions");
        QTest::addColumn<int>("multiplications");
        QTest::newRow("default") << "129.85"
                                 << "2" << 0 << 2;
        QTest::newRow("below one") << "0.2356"
                                   << "-1" << 1 << 0;
        QTest::newRow("one whole figure") << "5"
                                          << "0" << 0 << 0;
    }
    void ordinaryToStandardFactors() {
        QFETCH(QString, number);
        QFETCH(QString, index);
        QFETCH(int, divisions);
        QFETCH(int, multiplications);
        testsupport::ShellFixture fx(true);
        NumberConversion* w = open(4);
        QVERIFY(enter(w, 0, number));
        const QStringList all = texts(w->Picture1);
        const qsizetype at = all.indexOf(QStringLiteral("Multiplying by 10 to a negative index is the"));
        QVERIFY(at > 0);
        // The factor is ten to the index, not the index itself: × 10⁻ⁿ is ÷ 10ⁿ.
        QCOMPARE(all.value(at + 1), QStringLiteral("same as dividing by 10 to the positive index."));
        QCOMPARE(all[at - 1], index);
        QCOMPARE(all.count(u("÷ 10")), qsizetype(divisions));
        QCOMPARE(all.count(u("× 10")), qsizetype(multiplications));
    }

    // The messages of the pages and of the value intake: each under its title, once.
    void messages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("label");
        QTest::newRow("whole number") << 0 << QStringList{"0=5"} << "Rounding error."
                                      << "Error. You have either input an integer or whole number,\nor your number is "
                                         "too large."
                                      << "Number to be Rounded.... 5"
                                      << "5";
        QTest::newRow("zero is a whole number: the message, not 1.123456 rounded in its place")
            << 0 << QStringList{"0=0"} << "Rounding error."
            << "Error. You have either input an integer or whole number,\nor your number is too large."
            << "Number to be Rounded.... 0"
            << "0";
        QTest::newRow("too many places") << 0 << QStringList{"1=2", "0=0.5"} << "Rounding error."
                                         << "Error. You have selected too many decimal places."
                                         << "No. of decimal places selected  2"
                                         << "0.5";
        QTest::newRow("ordinary form") << 2 << QStringList{"0=123"} << "Incorrect input"
                                       << "Number input in Ordinary Form."
                                       << "Number in Exponent Form. 123E-2"
                                       << "123E-2";
        // Under the program's own title.
        QTest::newRow("two exponents") << 2 << QStringList{"0=1E2E3"} << "Voltarune"
                                       << "Error. Exponent number format incorrect."
                                       << "Number in Exponent Form. 123E-2"
                                       << "123E-2";
        QTest::newRow("a fractional exponent is no exponent form: 1.23E-2.5 is not .0123")
            << 2 << QStringList{"0=1.23E-2.5"} << "Voltarune" << "Error. Exponent number format incorrect."
            << "Number in Exponent Form. 123E-2"
            << "123E-2";
        QTest::newRow("no mantissa before the E: E5 is not 0")
            << 2 << QStringList{"0=E5"} << "Voltarune" << "Error. Exponent number format incorrect."
            << "Ordinary =  1.23"
            << "123E-2";
        QTest::newRow("no exponent after the E: 2E+ is not 2")
            << 2 << QStringList{"0=2E+"} << "Voltarune" << "Error. Exponent number format incorrect."
            << "Ordinary =  1.23"
            << "123E-2";
        QTest::newRow("a small negative is held at -1E-11, which it must not rise above")
            << 2 << QStringList{"0=-1.5E-12"} << "Input range limited."
            << "Your input value is out of range and must be at most -1.00E-11"
            << "Ordinary = -.00000000001"
            << "-1E-11";
        QTest::newRow("beyond the upper limit")
            << 2 << QStringList{"0=5E12"} << "Input range limited."
            << "Your input value is out of range and has been restricted to 1.00E+11"
            << "Ordinary =  100000000000"
            << "1E+11";
        QTest::newRow("below minus the upper limit")
            << 2 << QStringList{"0=-5E12"} << "Input range limited."
            << "Your input value is out of range and has been restricted to -1.00E+11"
            << "Ordinary = -100000000000"
            << "-1E+11";
        QTest::newRow("below the lower limit") << 2 << QStringList{"0=1E-15"} << "Input range limited."
                                               << "Your input value is out of range and must be at least 1.00E-11"
                                               << "Ordinary =  .00000000001"
                                               << "1E-11";
        QTest::newRow("no significant figures") << 1 << QStringList{"1=0"} << "Input range limited."
                                                << "Your input value is out of range and must be greater than or "
                                                   "equal to 1"
                                                << "Number corrected to 1 significant figure = 1"
                                                << "1.2345";
        QTest::newRow("base out of range: kept at 9.99999999, every base below ten is standard form, not 9.9")
            << 3 << QStringList{"0=12"} << "Input range limited."
            << "Your input value is out of range and has been restricted to 9.99999999"
            << "Ordinary form = 9999.99999"
            << "9.99999999";
        QTest::newRow("index out of range") << 3 << QStringList{"1=12"} << "Input range limited."
                                            << "Your input value is out of range and has been restricted to 9"
                                            << "Ordinary form = 2123456000"
                                            << "2.123456";
        QTest::newRow("base below one is not in standard form: no 0 x 10^3 drawn, the entry kept")
            << 3 << QStringList{"0=0.5"} << "Format error."
            << "Error. Number you have input is. .5  which is not in standard form.\nThere should be one digit from 1 "
               "to 9 before the decimal point, i.e. 6.4 or 1.234\nSee topic Notes."
            << "Conversion of number from Standard to Ordinary form." << "0.5";
    }
    // At the entries' limits every line stays inside the picture: fifteen figures of a small number are written
    // smaller, and eleven factors of ten close up.
    void longLinesStayInside_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fifteen significant figures of .000012345678")
            << 1 << QStringList{"0=0.000012345678", "1=15"}
            << "Number corrected to 15 significant figures = .0000123456780000000";
        QTest::newRow("ten factors of ten for 99999999999") << 4 << QStringList{"0=99999999999"}
                                                             << u("Standard Form. 9.9999999999 × 10");
        QTest::newRow("fourteen factors of ten for 999999999999999, the longest entry")
            << 4 << QStringList{"0=999999999999999"} << u("Standard Form. 9.99999999999999 × 10");
        QTest::newRow("fourteen divisions by ten for .00000000000001, the longest entry")
            << 4 << QStringList{"0=0.00000000000001"} << u("Standard Form. 1 × 10");
        QTest::newRow("nine factors of ten after the longest base 9.99999999 ran past the right edge")
            << 3 << QStringList{"0=9.99999999", "1=9"} << u("Ordinary form = 9999999990");
        QTest::newRow("nine divisions by ten after the longest base 9.99999999")
            << 3 << QStringList{"0=9.99999999", "1=-9"} << u("Ordinary form = .00000000999999999");
        QTest::newRow("eleven divisions by ten for .00000000001") << 4 << QStringList{"0=0.00000000001"}
                                                                   << u("Standard Form. 1 × 10");
    }
    void longLinesStayInside() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        NumberConversion* w = open(page);
        for (const QString& e : entries) QVERIFY(enter(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        QVERIFY2(texts(w->Picture1).contains(shown), qPrintable(texts(w->Picture1).join(" | ")));
        for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
            QVERIFY2(!finding.startsWith(u"outside:") && !finding.startsWith(u"overlap:"), qPrintable(finding));
    }

    // An exponent entry beyond the range a value button takes is refused by the dialog: no message, the page keeps
    // the number in use.
    void entriesBeyondTheEntryRange_data() {
        QTest::addColumn<QString>("entry");
        for (const char* entry : {"4E38", "5E40", "1E300", "-4E38", "1E400"}) QTest::newRow(entry) << entry;
    }
    void entriesBeyondTheEntryRange() {
        QFETCH(QString, entry);
        testsupport::ShellFixture fx(true);
        NumberConversion* w = open(2);
        enter(w, 0, entry);
        QVERIFY(fx.boxes.empty());
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("123E-2"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Ordinary =  1.23")));
    }

    void messages() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QString, title);
        QFETCH(QString, prompt);
        QFETCH(QString, shown);
        QFETCH(QString, label);
        testsupport::ShellFixture fx(true);
        NumberConversion* w = open(page);
        for (const QString& e : entries) QVERIFY(enter(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        QCOMPARE(fx.boxes.size(), size_t(1));
        QCOMPARE(fx.boxes[0].title, title);
        QCOMPARE(fx.boxes[0].prompt, prompt);
        QVERIFY2(texts(w->Picture1).contains(shown), qPrintable(texts(w->Picture1).join(" | ")));
        if (!label.isEmpty()) QCOMPARE(w->InputLabel[0]->caption(), label);
        // A base that is not standard form draws no standard form and no ordinary form for it.
        if (title == QLatin1String("Format error."))
            QVERIFY(!texts(w->Picture1).join(u'|').contains(QLatin1String("Ordinary form =")));
        // A redraw the user did not ask for draws the same and shows no message again.
        const QStringList drawn = texts(w->Picture1);
        w->setWidth(w->Width() + 150);
        w->results();
        QCOMPARE(texts(w->Picture1), drawn);
        QCOMPARE(fx.boxes.size(), size_t(1));
    }

    // A count beyond 16 bits is refused: the label shows the count in use again.
    void countBeyondSixteenBits() {
        testsupport::ShellFixture fx(true);
        NumberConversion* w = open(0);
        QVERIFY(enter(w, 1, QStringLiteral("40000")));
        QCOMPARE(w->PlacesIndex, int16_t(3));
        QCOMPARE(w->InputLabel[1]->caption(), QStringLiteral("3"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Rounded to  3 Decimal Places = 1.235")));
    }

    // A count entered on the page lasts through redraws; choosing the page again brings back the default.
    void countKeptUntilSetUp() {
        testsupport::ShellFixture fx(true);
        NumberConversion* w = open(0);
        QVERIFY(enter(w, 1, QStringLiteral("2")));
        w->setWidth(w->Width() + 150);
        QCOMPARE(w->PlacesIndex, int16_t(2));
        open(1);
        QCOMPARE(w->PlacesIndex, int16_t(3));
    }
};

VOLTARUNE_TEST_CLASS(TestNumberConversion)
#include "test_number_conversion.moc"
