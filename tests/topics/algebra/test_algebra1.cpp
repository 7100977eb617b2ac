// The Algebra 1 window: each page's defaults and worked results, the example values, negative and fractional
// entries, the side limit of the formula page and the defaults a page choice restores.
#include <QtTest>
#include "support/TestMain.h"

#include "AlgebraChecks.h"
#include "topics/kit/Statements.h"
#include "topics/algebra/Algebra1.h"

using namespace pagecheck;
using namespace algebracheck;
using topics::algebra::Algebra1;

namespace {

Algebra1* open(int page) {
    return openPage<Algebra1>(QStringLiteral("Algebra1"), page);
}

}  // namespace

class TestAlgebra1 : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        pageColumns();
        QTest::newRow("formula transformation")
            << 0 << "ALGEBRA 1:   Formula Transformation." << QStringList{"Side a=9cm", "Side b=6cm"}
            << QStringList{u("Area c = 54cm²"), "Side a = 9cm", "Side b = 6cm", u("c = a × b"), "5).", "3)."}
            << QStringList{"1).  9 =", u("4).  9 × 6 = 54"), u("5).  54 = 9 × 6"), "3).   6 =", "54", "9"};
        QTest::newRow("addition") << 1 << "ALGEBRA 1:   Algebra Addition."
                                  << QStringList{"Variable a=9", "Variable b=6"}
                                  << QStringList{"8a + b + 4b",     "= 102",         "Variable a = 9",
                                                 "Variable b = 6",  "a = 7 : b = 3", u("8 × a + 5 × b"),
                                                 "Equation Editor."}
                                  << QStringList{u("= (8 × 9 ) + (1 × 6) + (4 × 6)"), u("= (8 × 9 ) + (1 + 4) × 6"),
                                                 u("= 8 × 9 + 5 × 6"), "= 102"};
        QTest::newRow("subtraction") << 2 << "ALGEBRA 1:   Algebra Subtraction." << QStringList{"Variable b=6"}
                                     << QStringList{"7b - 9b", "= (-12)", "Variable b = 6", "b = 12", u("-2 × b")}
                                     << QStringList{u("= (7 × 6) - (9 × 6)"), u("= -2 × 6"), "= (-12)"};
        QTest::newRow("addition and subtraction")
            << 3 << "ALGEBRA 1:   Algebra Addition and Subtraction." << QStringList{"Variable a=9"}
            << QStringList{"8a + 3a - 4a", "= 63", "Variable a = 9", "a = 7", u("7 × a")}
            << QStringList{u("= (8 × 9 ) + (3 × 9 ) - (4 × 9)"), u("= 7 × 9"), "= 63"};
        QTest::newRow("subtraction and addition")
            << 4 << "ALGEBRA 1:   Algebra Subtraction and Addition." << QStringList{"Variable a=9", "Variable b=6"}
            << QStringList{"7a - 2b + 4a", "= 87", "a = 7 : b = 2", u("11 × a - 2 × b")}
            << QStringList{u("= (7 × 9 ) - (2 × 6) + (4 × 9)"), u("= 11 × 9 - 2 × 6"), "= 87"};
    }
    void defaultPages() {
        QFETCH(int, page);
        testsupport::ShellFixture fx(true);
        Algebra1* w = open(page);
        verifyPage(w);
        if (QTest::currentTestFailed()) return;
        w->TheoryButton();
        QVERIFY(!shell::TheoryText2.isEmpty());
        QCOMPARE(shell::TheoryText4.isEmpty(), page == 0);
    }

    // The first "Example." heading is bold on pages 1 to 3 and plain on page 4.
    void exampleHeadingWeight() {
        testsupport::ShellFixture fx(true);
        for (int page = 1; page <= 4; ++page) {
            Algebra1* w = open(page);
            const picture::DrawOp* heading = findText(w->Picture1, QStringLiteral("Example."));
            QVERIFY(heading);
            QCOMPARE(heading->bold, page != 4);
        }
    }

    // The example values of the lower box: a negative and a fractional value, and a side of zero.
    void enteredValues_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("calculation");
        QTest::newRow("addition example")
            << 1 << QStringList{"0=7", "1=3"} << QStringList{"= 71"} << QStringList{"= 71"};
        QTest::newRow("subtraction example") << 2 << QStringList{"0=12"} << QStringList{"= (-24)", "Variable b = 12"}
                                             << QStringList{u("= -2 × 12"), "= (-24)"};
        QTest::newRow("addition and subtraction example")
            << 3 << QStringList{"0=7"} << QStringList{"= 49"} << QStringList{"= 49"};
        QTest::newRow("subtraction and addition example")
            << 4 << QStringList{"0=7", "1=2"} << QStringList{"= 73"} << QStringList{"= 73"};
        QTest::newRow("negative a") << 1 << QStringList{"0=-2"} << QStringList{"Variable a = (-2)", "= 14"}
                                    << QStringList{u("= (8 × (-2) ) + (1 × 6) + (4 × 6)"), "= 14"};
        QTest::newRow("fractional a") << 1 << QStringList{"0=2.5"} << QStringList{"Variable a = 2.50", "= 50"}
                                      << QStringList{u("= (8 × 2.50 ) + (1 × 6) + (4 × 6)"), "= 50"};
        // The lines write a with the digits it holds, so 8 × 1.234 + 5 × 6 is 39.87 on both.
        QTest::newRow("three decimals") << 1 << QStringList{"0=1.234"} << QStringList{"Variable a = 1.234", "= 39.87"}
                                        << QStringList{u("= 8 × 1.234 + 5 × 6"), "= 39.87"};
        // The transposition works the sides with the digits they hold: 1.234 × 5.678 is 7.01, 1.23 × 5.68 only 6.99.
        // The worked lines carry c's every digit, 7.006652: 7.01 / 5.678 would give 1.2346, not the side 1.234.
        QTest::newRow("three decimal sides") << 0 << QStringList{"0=1.234", "1=5.678"}
                                             << QStringList{u("Area c = 7.01cm²")}
                                             << QStringList{u("4).  1.234 × 5.678 = 7.006652"), "7.006652"};
        // A long product: 9.60 / 1.23456789 gives 7.776, not the side 7.777; c's digits give it back.
        QTest::newRow("long sides, c / a gives b back")
            << 0 << QStringList{"0=1.23456789", "1=7.777"} << QStringList{u("Area c = 9.60cm²")}
            << QStringList{u("4).  1.23456789 × 7.777 = 9.60123448"), "3).   7.777 =", "9.60123448"};
        // A side of 0 leaves nothing to divide by: that line says so and the lines using its quotient are left out;
        // the picture's b = c / a cannot give b back either.
        QTest::newRow("zero side, b = c / a has no value")
            << 0 << QStringList{"0=0"} << QStringList{u("Area c = 0cm²"), "Side a = 0cm", "Side b = no value (c / 0)"}
                                   << QStringList{u("4).  0 × 6 = 0"),
                                                  "2).  Dividing each side by 0 " + topics::kit::notWorked()};
        QTest::newRow("zero side b") << 0 << QStringList{"1=0"} << QStringList{u("Area c = 0cm²"), "Side b = 0cm"}
                                     << QStringList{"1).  9 =", topics::kit::notWorked(), u("4).  9 × 0 = 0"),
                                                    u("5).  0 = 9 × 0"), "3).   0 ="};
    }
    void enteredValues() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, picture);
        QFETCH(QStringList, calculation);
        testsupport::ShellFixture fx(true);
        Algebra1* w = open(page);
        QVERIFY(enterAll(w, entries));
        VERIFY_SHOWS_ALL(w->Picture1, picture);
        VERIFY_SHOWS_ALL(w->Calcbox, calculation);
        // With b = 0 no line multiplies the quotient over 0 back by b.
        if (page == 0 && w->VariableB == 0) QVERIFY(!texts(w->Calcbox).contains(u("× 0")));
        QVERIFY(fx.boxes.empty());
    }

    void sideLimit_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("side");
        const QString limited = QStringLiteral("Your input value is out of range and has been restricted to ");
        QTest::newRow("too long") << 0 << "12"
                                  << "9cm" << limited + "9cm"
                                  << "Side a = 9cm";
        // No side is negative: a negative entry is raised to 0 with the entry's message.
        const QString atLeast = QStringLiteral("Your input value is out of range and must be greater than or equal to ");
        QTest::newRow("negative, beyond the limit") << 1 << "-12"
                                                    << "0cm" << atLeast + "0cm"
                                                    << "Side b = 0cm";
        QTest::newRow("at the limit") << 0 << "9"
                                      << "9cm" << QString() << "Side a = 9cm";
        QTest::newRow("negative side a") << 0 << "-9"
                                         << "0cm" << atLeast + "0cm"
                                         << u("Area c = 0cm²");
        QTest::newRow("inside") << 0 << "4.5"
                                << "4.50cm" << QString() << "Side a = 4.50cm";
    }
    void sideLimit() {
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, message);
        QFETCH(QString, side);
        testsupport::ShellFixture fx(true);
        Algebra1* w = open(0);
        verifyLimitedEntry(fx, w, button, entry, label, message);
        VERIFY_SHOWS(w->Picture1, side);
        // No side or area of the rectangle is ever shown below nothing.
        for (const QString& t : texts(w->Picture1) + texts(w->Calcbox)) QVERIFY2(!t.contains("(-"), qPrintable(t));
    }

    // Other pages take any size; a page choice brings the defaults back.
    void noLimitBeyondTheFormulaPage() {
        testsupport::ShellFixture fx(true);
        Algebra1* w = open(1);
        QVERIFY(enterValue(w, 1, QStringLiteral("30")));
        QVERIFY(fx.boxes.empty());
        VERIFY_SHOWS(w->Picture1, QStringLiteral("= 222"));
        QCOMPARE(open(2), w);
        QCOMPARE(shownValueButtons(w), QStringList{"Variable b=6"});
        VERIFY_SHOWS(w->Picture1, QStringLiteral("= (-12)"));
    }

    // A value a double cannot hold is refused and the label shows the value in use.
    void entryBeyondDoublePrecision() {
        testsupport::ShellFixture fx(true);
        Algebra1* w = open(3);
        QVERIFY(enterValue(w, 0, QStringLiteral("1e400")));
        QCOMPARE(w->VariableA, 9.0);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("9"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("= 63"));
    }
};

VOLTARUNE_TEST_CLASS(TestAlgebra1)
#include "test_algebra1.moc"
