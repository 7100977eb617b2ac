// The Algebra 2 window: each page's defaults and results, negative and fractional values, the division page's
// calculations worked from the values shown, and the further division page with a zero value.
#include <QtTest>
#include "support/TestMain.h"

#include "AlgebraChecks.h"
#include "pagedump/LayoutCheck.h"
#include "support/LayoutChecks.h"
#include "topics/kit/Statements.h"
#include "topics/algebra/Algebra2.h"
#include "values/Formatting.h"

#include <QRegularExpression>

using namespace pagecheck;
using namespace algebracheck;
using topics::algebra::Algebra2;

namespace {

Algebra2* open(int page) {
    return openPage<Algebra2>(QStringLiteral("Algebra2"), page);
}

}  // namespace

class TestAlgebra2 : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        pageColumns();
        const QStringList abc{"Variable a=2", "Variable b=4", "Variable c=6"};
        QTest::newRow("multiplication") << 0 << "ALGEBRA 2:   Algebra Multiplication." << abc
                                        << QStringList{u("8a × 4b × (-2c)"), "= (-3072)", "Variable c = 6",
                                                       "a = 3 : b = 5 : c = 8", u("-64 × a × b × c")}
                                        << QStringList{u("= (8 × 2) × (4 × 4) × (-2 × 6)"), u("= -64 × 2 × 4 × 6"),
                                                       "= (-3072)"};
        QTest::newRow("division") << 1 << "ALGEBRA 2:   Algebra Division." << abc
                                  << QStringList{u("2a²b²c"), "abc", "= 2ab", "= 16",
                                                 u("(2 × (a × a) × (b × b) × c)  / (a × b × c)")}
                                  << QStringList{u("2 × (2 × 2) × (4 × 4) × 6"), u("= 2 × 2 × 4"), "= 16"};
        QTest::newRow("multiplication and division")
            << 2 << "ALGEBRA 2:   Algebra Multiplication and Division." << abc
            << QStringList{"3ab",
                           "4c",
                           u("6a²c"),
                           "= 3.60",
                           "Rewritten and simplified.",
                           u("((3 × a × b) / (4 × c)) × ((6 × a^2 × c) /(5 × a × b))")}
            << QStringList{u("18 × 2 × 2"), "20", u("9 × 2²"), "= 3.60"};
        QTest::newRow("further division")
            << 3 << "ALGEBRA 2:   Further Algebra Division." << QStringList{"Variable a=2", "Variable b=4"}
            << QStringList{u("4a²b"), u("÷"), u("9(ab)²"), "= 0.11", u("Cancel a across ÷ sign.")}
            << QStringList{u("9 × ((2 × 4) × (2 × 4))"), u("9 × 2 × 4"), "= 0.11"};
    }
    void defaultPages() {
        QFETCH(int, page);
        testsupport::ShellFixture fx(true);
        Algebra2* w = open(page);
        verifyPage(w);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(showsPart(w->Picture1, QStringLiteral("Variable c = ")), page != 3);
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty());
        QCOMPARE(shell::TheoryText4.isEmpty(), page == 1);
    }

    void enteredValues_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("calculation");
        QTest::newRow("ones") << 0 << QStringList{"0=1", "1=1", "2=1"} << QStringList{"= (-64)"}
                              << QStringList{"= (-64)"};
        QTest::newRow("a negative a") << 0 << QStringList{"0=-2", "2=1"} << QStringList{"Variable a = (-2)", "= 512"}
                                      << QStringList{u("= (8 × (-2)) × (4 × 4) × (-2 × 1)"), "= 512"};
        QTest::newRow("division worked from the values shown")
            << 1 << QStringList{"0=1.234", "1=1"} << QStringList{"Variable a = 1.234", "= 2.47"}
            << QStringList{u("= 2 × 1.234 × 1"), "= 2.47"};
        QTest::newRow("a negative a shown in the division")
            << 1 << QStringList{"0=-1.5"} << QStringList{"= (-12)"} << QStringList{u("= 2 × (-1.50) × 4"), "= (-12)"};
        // A zero below the line leaves the expression without a value, however its cancelled form reads.
        QTest::newRow("a zero below the line")
            << 1 << QStringList{"0=0"} << QStringList{"Variable a = 0"}
            << QStringList{u("2 × (0 × 0) × (4 × 4) × 6"), u("0 × 4 × 6"), "= " + topics::kit::notWorked()};
        QTest::newRow("a zero c below the line")
            << 1 << QStringList{"2=0"} << QStringList{"Variable c = 0"}
            << QStringList{u("2 × (2 × 2) × (4 × 4) × 0"), u("2 × 4 × 0"), "= " + topics::kit::notWorked()};
        QTest::newRow("a zero c in the product")
            << 2 << QStringList{"2=0"} << QStringList{"Variable c = 0"}
            << QStringList{u("3 × 2 × 4"), u("4 × 0"), "= " + topics::kit::notWorked()};
        QTest::newRow("squares") << 2 << QStringList{"0=3"} << QStringList{"= 8.10"} << QStringList{"= 8.10"};
        // The example and the calculations write each value with the digits it holds: -64 × 1.234 × 1 × 1 is
        // -78.98 (not -64 × 1.23, -78.72).
        QTest::newRow("product worked from the values shown")
            << 0 << QStringList{"0=1.234", "1=1", "2=1"} << QStringList{"Variable a = 1.234", "= (-78.98)"}
            << QStringList{u("= -64 × 1.234 × 1 × 1"), "= (-78.98)"};
        QTest::newRow("squares worked from the values shown")
            << 2 << QStringList{"0=1.234"} << QStringList{"= 1.37"} << QStringList{"= 1.37"};
        QTest::newRow("further division worked from the values shown")
            << 3 << QStringList{"0=1.004", "1=0.5"} << QStringList{"= 1.77"} << QStringList{"= 1.77"};
        // Past seven digits: 8 × 4 × 2 × 999³ is 63808191936.
        QTest::newRow("a product past seven digits")
            << 0 << QStringList{"0=999", "1=999", "2=999"} << QStringList{"= (-63808191936)"}
            << QStringList{"= (-63808191936)"};
        QTest::newRow("further division example")
            << 3 << QStringList{"0=8", "1=2"} << QStringList{"= 0.056"} << QStringList{"= 0.056"};
    }
    void enteredValues() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, picture);
        QFETCH(QStringList, calculation);
        testsupport::ShellFixture fx(true);
        Algebra2* w = open(page);
        QVERIFY(enterAll(w, entries));
        VERIFY_SHOWS_ALL(w->Picture1, picture);
        VERIFY_SHOWS_ALL(w->Calcbox, calculation);
        QVERIFY(fx.boxes.empty());
    }

    // The further division's last value can run to a long signed exponent form: 8 / (9 × (-1.5) × 99999) is
    // -5.925985E-06. It and the fractions stay clear of the step notes beside them.
    void furtherDivisionKeepsClearOfItsNotes_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("defaults") << QStringList{};
        QTest::newRow("long signed result") << QStringList{"0=-1.5", "1=99999"};
    }
    void furtherDivisionKeepsClearOfItsNotes() {
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Algebra2* w = open(3);
        QVERIFY(enterAll(w, entries));
        for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
            QVERIFY2(!finding.startsWith(u"overlap:") && !finding.startsWith(u"crosses:"), qPrintable(finding));
    }

    // A line of fractions with five-digit values is written smaller as a whole rather than run past the calculations'
    // right edge (9 × ((99999 × 99999) × (99999 × 99999)) over 4 × 99999 was cut off there).
    void calculationsStayInsideTheirBox_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("further division, a and b 99999 ran past the edge")
            << 3 << QStringList{"0=99999", "1=99999"};
        QTest::newRow("multiplication and division, 99999s") << 2 << QStringList{"0=99999", "1=99999", "2=99999"};
        QTest::newRow("division, 99999s") << 1 << QStringList{"0=99999", "1=99999", "2=99999"};
        QTest::newRow("further division, defaults") << 3 << QStringList{};
    }
    void calculationsStayInsideTheirBox() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Algebra2* w = open(page);
        QVERIFY(enterAll(w, entries));
        for (const QString& finding : pagedump::layoutFindings(w->Calcbox.data()))
            QVERIFY2(!finding.startsWith(u"outside:"), qPrintable(finding));
    }

    // A zero a or b leaves the value of the last row out on both pictures; the calculations keep the first line with
    // the values and say it cannot be worked where the cancelled lines would stand.
    void zeroInTheFurtherDivision_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("lastRow");
        QTest::newRow("a") << 0 << u("9 × ((0 × 4) × (0 × 4))");
        QTest::newRow("b") << 1 << u("9 × ((2 × 0) × (2 × 0))");
    }
    void zeroInTheFurtherDivision() {
        QFETCH(int, button);
        QFETCH(QString, lastRow);
        testsupport::ShellFixture fx(true);
        Algebra2* w = open(3);
        QVERIFY(enterValue(w, button, QStringLiteral("0")));
        static const QRegularExpression value(QStringLiteral("^= [0-9(]"));
        for (const picture::PictureBox* p : {w->Picture1.data(), w->Calcbox.data()})
            QVERIFY2(texts(p).filter(value).isEmpty(), qPrintable(joined(p)));
        VERIFY_SHOWS_ALL(w->Picture1, {u("Cancel a across ÷ sign."), u("9 × a × b")});
        VERIFY_SHOWS(w->Calcbox, lastRow);
        VERIFY_SHOWS(w->Calcbox, "= " + topics::kit::notWorked());
    }

    // A zero below a line: the example's picture says why its value is missing, clear of the lines and notes beside it.
    void zeroDivisorSaidInThePicture_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("said");
        const QString inPlace = "= " + topics::kit::notWorked();
        const QString asNote = QStringLiteral("Cannot be worked: division by zero");
        QTest::newRow("division, a zero b: the result row was left out without a word")
            << 1 << QStringList{"1=0"} << inPlace;
        QTest::newRow("multiplication and division, a zero c: the last value was left out without a word")
            << 2 << QStringList{"2=0"} << asNote;
        QTest::newRow("further division, a zero a: the last value was left out without a word")
            << 3 << QStringList{"0=0"} << asNote;
        QTest::newRow("further division, a long a and a zero b: the note stays inside the picture") << 3 << QStringList{"0=-99999", "1=0"} << asNote;
    }
    void zeroDivisorSaidInThePicture() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QString, said);
        testsupport::ShellFixture fx(true);
        Algebra2* w = open(page);
        QVERIFY(enterAll(w, entries));
        VERIFY_SHOWS(w->Picture1, said);
        for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
            QVERIFY2(!finding.startsWith(u"overlap:") && !finding.startsWith(u"crosses:") &&
                         !finding.startsWith(u"outside:"),
                     qPrintable(finding));
    }

    // Choosing a page again brings the defaults back in the labels and every line.
    void pageChoiceRestoresDefaults() {
        testsupport::ShellFixture fx(true);
        Algebra2* w = open(0);
        QVERIFY(enterValue(w, 1, QStringLiteral("7")));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Variable b = 7"));
        QCOMPARE(open(2), w);
        QCOMPARE(w->ValueB, 4.0);
        QCOMPARE(shownValueButtons(w), (QStringList{"Variable a=2", "Variable b=4", "Variable c=6"}));
    }

    void displayedValues_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("shown");
        QTest::newRow("whole") << 4.0 << 4.0;
        QTest::newRow("two decimals") << 1.234 << 1.23;
        QTest::newRow("negative in brackets") << -2.5 << -2.5;
    }
    void displayedValues() {
        QFETCH(double, value);
        QFETCH(double, shown);
        QCOMPARE(topics::algebra::displayedValue(values::DecimalText(value, -1)), shown);
    }

    // A long result of the example's last step leaves the note beside it a line lower instead of running under it.
    void resultClearOfItsNote_data() {
        pagecheck::labelsClearColumns();
        const QStringList parts{"Rewritten and simplified.", "= "};
        QTest::newRow("a 99999: 8999820000.90 ran under the note")
            << "Algebra2" << 2 << QStringList{"0=99999"} << parts;
        QTest::newRow("a 0.0082: 6.0516E-05 ran under the note")
            << "Algebra2" << 2 << QStringList{"0=0.0082"} << parts;
        QTest::newRow("defaults") << "Algebra2" << 2 << QStringList{} << parts;
    }
    void resultClearOfItsNote() {
        pagecheck::verifyLabelsClear();
    }
};

VOLTARUNE_TEST_CLASS(TestAlgebra2)
#include "test_algebra2.moc"
