// The mathematical rules window: every page's hidden and revealed answers, the answers shown for one drawing, the
// values kept across page choices, the inequality lines and number line, the entry limit and a quotient by zero.
#include <QtTest>
#include "support/TestMain.h"

#include "AlgebraChecks.h"
#include "topics/kit/Statements.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "shell/ToolbarDispatch.h"
#include "topics/algebra/MathematicalRules.h"
#include "values/ValueEntry.h"

using namespace pagecheck;
using algebracheck::u;
using topics::algebra::MathematicalRules;

namespace {

MathematicalRules* open(int page) {
    return openPage<MathematicalRules>(QStringLiteral("MathematicalRules"), page);
}

void revealAnswers(MathematicalRules* w) {
    shell::CurrentForm = w;
    int button = shell::ButtonCalculations;
    shell::HandleToolbarButton(button);
}

// The texts of the row whose first text starts with first, in drawing order.
QStringList rowTexts(const MathematicalRules* w, const QString& first) {
    QStringList out;
    const picture::DrawOp* start = nullptr;
    for (const picture::DrawOp* op : w->Picture1->texts()) {
        if (!start && op->text.startsWith(first)) start = op;
        if (start && qFuzzyCompare(op->p1.y(), start->p1.y()) && op->p1.x() >= start->p1.x()) out << op->text;
    }
    return out;
}

// Where the number line's marker text of a value starts (the example line below the scale left aside).
double markerX(const MathematicalRules* w, const char* name) {
    for (const picture::DrawOp* op : w->Picture1->texts())
        if (op->text.startsWith(QLatin1String(name)) && !op->text.contains(QLatin1String(" : "))) return op->p1.x();
    return -1;
}

}  // namespace

class TestMathematicalRules : public QObject {
    Q_OBJECT
private slots:
    // Each page with the defaults: caption, value buttons, the hidden answers and the page's notes.
    void pages_data() {
        algebracheck::pageColumns();
        QTest::addColumn<QString>("kind");
        const QString c = QStringLiteral("MATHEMATICAL RULES:   ");
        QTest::newRow("sign rules") << 0 << c + "Sign Rules." << QStringList{"Number a=25", "Number b=(-30)"}
                                    << QStringList{"Number a = 25",
                                                   "Number b = (-30)",
                                                   u("25 × (-30) ="),
                                                   "?",
                                                   u("25 ÷ (-30) ="),
                                                   "Multiplying          Dividing",
                                                   u("(-a) × (+b)   and  (-a) ÷ (+b)   result negative"),
                                                   "Example.",
                                                   "a = -(55) : b = -(63)"}
                                    << QStringList{} << "Integer No.";
        // The identity is what leaves the other number unchanged, not a value that is itself left unchanged.
        QTest::newRow("identity addition, the identity leaves x unchanged")
            << 1 << c + "Identity Law for Addition." << QStringList{"Real Number=86.20"}
            << QStringList{"Real number x = 86.20",         "86.20 + 0", "= x", "0 + 86.20", "Identity = 0",
                           "Numbers = 45.63, 12.96, (-4.5)", "An identity leaves any number",
                           "unchanged when combined with it."}
            << QStringList{} << "Decimal No.";
        QTest::newRow("identity multiplication")
            << 2 << c + "Identity Multiplication Law." << QStringList{"Real Number=(-256.35)"}
            << QStringList{"Real number n = (-256.35)", u("(-256.35) × 1"), u("1 × (-256.35)"), "= n", u("1 × n = n"),
                           "Numbers = 125.96, 5, 145"}
            << QStringList{} << "Decimal No.";
        QTest::newRow("inverse addition")
            << 3 << c + "Inverse Addition." << QStringList{"Value x=86.20"}
            << QStringList{"Value x = 86.20", "86.20 + (-86.20)", "(-86.20) + 86.20", "= ?", "it gives 0, the identity for addition.",
                           "x + (-x) = 0",       "Numbers = 18.56, 5.6, 99"}
            << QStringList{} << "Decimal No.";
        QTest::newRow("inverse multiplication")
            << 4 << c + "Inverse Multiplication." << QStringList{"Value n=(-256.35)"}
            << QStringList{"Value n = (-256.35)",    u("(-256.35) ×"),           "1", "= ?",
                           "the reciprocal of (n).", "Numbers = .0025, 16.6, 82"}
            << QStringList{} << "Decimal No.";
        QTest::newRow("inequalities") << 5 << c + "Inequalities." << QStringList{"Number v1=25", "Number v2=(-30)"}
                                      << QStringList{"Value v1 = 25",
                                                     "Value v2 = (-30)",
                                                     "25 > (-30) is TRUE",
                                                     "25 < (-30) is FALSE",
                                                     "25 >= (-30) is TRUE",
                                                     "25 <= (-30) is FALSE",
                                                     "Select calculations to show the 'number line'.",
                                                     "v1 = -(55) : v2 = -(63)"}
                                      << QStringList{} << "Decimal No.";
    }
    void pages() {
        QFETCH(int, page);
        testsupport::ShellFixture fx(true);
        MathematicalRules* w = open(page);
        algebracheck::verifyPage(w);
        QCOMPARE(w->Picture1->ToolTipText(), QStringLiteral("Click Calculations tool bar button for result."));
        QVERIFY(!showsPart(w->Picture1, QStringLiteral("Reciprocal of n")));
        QVERIFY(!shows(w->Picture1, QStringLiteral("Number Line.")));
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty());
        QFETCH(QString, kind);
        w->SelectButton[0]->click();
        QCOMPARE(values::CurrentInputKind, kind);
    }

    // The answers the calculations button reveals, for the defaults and for entered values; none for a quotient
    // or reciprocal that has no value.
    void revealed_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("sign rules") << 0 << QStringList{} << QStringList{"(-750)", "(-0.83)"} << QStringList{"?"};
        QTest::newRow("like signs") << 0 << QStringList{"0=-55", "1=-63"}
                                    << QStringList{u("(-55) × (-63) ="), "3465", "0.87"} << QStringList{};
        QTest::newRow("identity addition") << 1 << QStringList{} << QStringList{"= 86.20"} << QStringList{"= x"};
        QTest::newRow("identity multiplication")
            << 2 << QStringList{"0=125.96"} << QStringList{u("125.96 × 1"), "= 125.96"} << QStringList{"= n"};
        QTest::newRow("identity multiplication keeps every typed digit, was cut to 1.23")
            << 2 << QStringList{"0=1.23456789"}
            << QStringList{"Real number n = 1.23456789", u("1.23456789 × 1"), u("1 × 1.23456789"), "= 1.23456789"}
            << QStringList{"Real number n = 1.23", "= 1.23"};
        QTest::newRow("inverse addition")
            << 3 << QStringList{"0=18.56"} << QStringList{"18.56 + (-18.56)", "= 0"} << QStringList{"= ?"};
        QTest::newRow("identity addition keeps every typed digit, was cut to 1.23")
            << 1 << QStringList{"0=1.23456789"} << QStringList{"1.23456789 + 0", "= 1.23456789"}
            << QStringList{"= 1.23"};
        QTest::newRow("inverse addition keeps every typed digit, was cut to 1.23")
            << 3 << QStringList{"0=1.23456789"} << QStringList{"1.23456789 + (-1.23456789)", "= 0"}
            << QStringList{"1.23 + (-1.23)"};
        QTest::newRow("inverse multiplication")
            << 4 << QStringList{"0=.0025"} << QStringList{"= 1", "Reciprocal of n = 400", u("0.0025 × 400 = 1"), "Value n = 0.0025"}
            << QStringList{"= ?"};
        QTest::newRow("the default reciprocal 1/(-256.35) is -0.00390, was -0.004 and the product 1.025")
            << 4 << QStringList{} << QStringList{"Reciprocal of n = (-0.00390)", u("(-256.35) × (-0.00390) = 1")}
            << QStringList{"(-0.004)"};
        QTest::newRow("the reciprocal of 3 is 0.3333, was 0.33 and 3 x 0.33 only 0.99")
            << 4 << QStringList{"0=3"} << QStringList{"Reciprocal of n = 0.3333", u("3 × 0.3333 = 1")}
            << QStringList{"Reciprocal of n = 0.33"};
        QTest::newRow("a nine-digit n keeps its short reciprocal")
            << 4 << QStringList{"0=999999999"} << QStringList{"Reciprocal of n = 1E-09", u("999999999 × 1E-09 = 1")}
            << QStringList{};
    }
    void revealed() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        testsupport::ShellFixture fx(true);
        MathematicalRules* w = open(page);
        QVERIFY(algebracheck::enterAll(w, entries));
        revealAnswers(w);
        VERIFY_SHOWS_ALL(w->Picture1, shown);
        for (const QString& s : absent) QVERIFY2(!shows(w->Picture1, s), qPrintable(s));
        QVERIFY(!shell::RevealAnswers);
        QVERIFY(!shell::calcWindow()->isVisible());
    }

    // The value button shows the value the page works with, every digit it was typed with, also once the answers
    // have set the page up again.
    void labelKeepsTypedDigits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::newRow("n of 1.23456789 stays on its button, was cut to 1.23 beside the page's 1.23456789")
            << 2 << "1.23456789" << "1.23456789";
        QTest::newRow("x of -1.005 stays on its button, was (-1.01) beside the page's (-1.005)")
            << 3 << "-1.005" << "(-1.005)";
        QTest::newRow("n of 0.0025 stays on its button, was 0.003 beside the page's 0.0025 x 400 = 1")
            << 4 << ".0025" << "0.0025";
        QTest::newRow("a two-decimal n keeps its two decimals") << 4 << "5.6" << "5.60";
    }
    void labelKeepsTypedDigits() {
        QFETCH(int, page);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        testsupport::ShellFixture fx(true);
        MathematicalRules* w = open(page);
        QVERIFY(enterValue(w, 0, entry));
        revealAnswers(w);
        QCOMPARE(w->InputLabel[0]->caption(), label);
        QCOMPARE(open(page), w);
        QCOMPARE(w->InputLabel[0]->caption(), label);
    }

    // The identity multiplication note as the page has always worded it.
    void identityMultiplicationNote() {
        testsupport::ShellFixture fx(true);
        MathematicalRules* w = open(2);
        w->TheoryButton();
        QCOMPARE(shell::TheoryText1, QStringLiteral("Multiplying value of n by 1 always leaves the value of n unchanged."));
        QVERIFY(shell::TheoryText2.isEmpty());
    }

    // A quotient by 0 shows no number when revealed but says it cannot be worked, the placeholder while hidden.
    void quotientByZero() {
        testsupport::ShellFixture fx(true);
        MathematicalRules* w = open(0);
        QVERIFY(enterValue(w, 1, QStringLiteral("0")));
        QCOMPARE(rowTexts(w, u("25 ÷")), (QStringList{u("25 ÷ 0 ="), "?"}));
        revealAnswers(w);
        QCOMPARE(rowTexts(w, u("25 ÷")), (QStringList{u("25 ÷ 0 ="), topics::kit::notWorked()}));
        QCOMPARE(rowTexts(w, u("25 ×")), (QStringList{u("25 × 0 ="), "0"}));
    }

    // A reciprocal of 0 leaves out the reciprocal lines, even revealed, and 0 × 1/0 says it cannot be worked; the
    // rest of the page is drawn.
    void reciprocalOfZero() {
        testsupport::ShellFixture fx(true);
        MathematicalRules* w = open(4);
        QVERIFY(enterValue(w, 0, QStringLiteral("0")));
        revealAnswers(w);
        VERIFY_SHOWS_ALL(w->Picture1, QStringList{"Value n = 0", u("0 ×"), "= " + topics::kit::notWorked(),
                                                  "the reciprocal of (n)."});
        QVERIFY(!showsPart(w->Picture1, QStringLiteral("Reciprocal of n")));
        QVERIFY(!shows(w->Picture1, u("0 × 0 = 1")));
    }

    // The answers show in the drawing the calculations button asks for and in no later one.
    void answersForOneDrawing() {
        testsupport::ShellFixture fx(true);
        MathematicalRules* w = open(0);
        revealAnswers(w);
        QCOMPARE(rowTexts(w, u("25 ×")), (QStringList{u("25 × (-30) ="), "(-750)"}));
        w->setWidth(w->Width() + 150);
        QCOMPARE(rowTexts(w, u("25 ×")), (QStringList{u("25 × (-30) ="), "?"}));
        revealAnswers(w);
        QVERIFY(enterValue(w, 0, QStringLiteral("2")));
        QCOMPARE(rowTexts(w, u("2 ×")), (QStringList{u("2 × (-30) ="), "?"}));
        revealAnswers(w);
        QCOMPARE(open(0), w);
        QCOMPARE(rowTexts(w, u("2 ×")), (QStringList{u("2 × (-30) ="), "?"}));
    }

    // Choosing a page keeps the values entered; reopening the window restores the defaults.
    void valuesKeptUntilReopened() {
        testsupport::ShellFixture fx(true);
        MathematicalRules* w = open(1);
        QVERIFY(enterValue(w, 0, QStringLiteral("5.6")));
        QCOMPARE(open(3), w);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Value x = 5.60"));
        QCOMPARE(open(1), w);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("5.60"));
        w->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = open(3);
        QCOMPARE(w->RealX, 86.2);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Value x = 86.20"));
    }

    // The relation lines for the stored values, and the number line's markers once revealed.
    void inequalities_data() {
        QTest::addColumn<QString>("v1");
        QTest::addColumn<QString>("v2");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::newRow("less") << "-55"
                              << "-3"
                              << QStringList{"(-55) < (-3) is TRUE", "(-55) > (-3) is FALSE", "(-55) <= (-3) is TRUE",
                                             "(-55) >= (-3) is FALSE"}
                              << 140.0 << 322.0;
        QTest::newRow("equal") << "7"
                               << "7"
                               << QStringList{"7 > 7 is FALSE", "7 < 7 is FALSE", "7 >= 7 is TRUE", "7 <= 7 is TRUE"}
                               << 326.0 << 352.0;
        QTest::newRow("ends of the scale") << "-100"
                                           << "100"
                                           << QStringList{"(-100) < 100 is TRUE", "(-100) > 100 is FALSE",
                                                          "(-100) <= 100 is TRUE", "(-100) >= 100 is FALSE"}
                                           << 5.0 << 631.0;
        QTest::newRow("half to even") << "2.5"
                                      << "-0.5" << QStringList{"2.50 > (-0.50) is TRUE"} << 338.0 << 304.0;
        // Two close values are written and compared with the digits they hold: 2.004 > 2.001.
        // The example: v1's line, the right-hand one, keeps clear of "v2 = (-63)".
        QTest::newRow("example") << "-55" << "-63" << QStringList{"(-55) > (-63) is TRUE"} << 166.0 << 116.0;
        QTest::newRow("close values") << "2.004"
                                        << "2.001"
                                        << QStringList{"2.004 > 2.001 is TRUE", "2.004 < 2.001 is FALSE",
                                                       "2.004 >= 2.001 is TRUE", "2.004 <= 2.001 is FALSE"}
                                        << 337.0 << 311.0;
        QTest::newRow("long value at the right-hand end ends at the picture's edge")
            << "99.999991"
            << "-99.999991" << QStringList{"99.999991 > (-99.999991) is TRUE"} << 590.0 << 5.0;
        QTest::newRow("two long values at the right-hand end: the lower text left of both lines")
            << "99.999991"
            << "99.999992" << QStringList{"99.999991 < 99.999992 is TRUE"} << 590.0 << 519.0;
    }
    void inequalities() {
        QFETCH(QString, v1);
        QFETCH(QString, v2);
        QFETCH(QStringList, lines);
        QFETCH(double, x1);
        QFETCH(double, x2);
        testsupport::ShellFixture fx(true);
        MathematicalRules* w = open(5);
        QVERIFY(enterValue(w, 0, v1) && enterValue(w, 1, v2));
        VERIFY_SHOWS_ALL(w->Picture1, lines);
        revealAnswers(w);
        VERIFY_SHOWS_ALL(w->Picture1, QStringList{"Number Line.", "More Negative.", "(-100)", "(-20)", "0", "100"});
        QCOMPARE(markerX(w, "v1 = "), x1);
        QCOMPARE(markerX(w, "v2 = "), x2);
        w->setWidth(w->Width() + 150);
        QVERIFY(!shows(w->Picture1, QStringLiteral("Number Line.")));
    }

    // Each number of the number line's scale stands centred over the place 3v + 328 where a marker of v stands.
    void scaleNumbers_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<double>("place");
        QTest::newRow("(-100) over the left-hand end, not right of it") << "(-100)" << 28.0;
        QTest::newRow("(-20) centred over -20, not 11 units right of it") << "(-20)" << 268.0;
        QTest::newRow("0 centred over the middle") << "0" << 328.0;
        QTest::newRow("100 over the right-hand end, not right of it") << "100" << 628.0;
    }
    void scaleNumbers() {
        QFETCH(QString, number);
        QFETCH(double, place);
        testsupport::ShellFixture fx(true);
        MathematicalRules* w = open(5);
        revealAnswers(w);
        const picture::DrawOp* found = nullptr;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->text == number) found = op;
        QVERIFY(found);
        const double centre = found->p1.x() + topics::kit::printedWidth(number, 8, false) / 2;
        QVERIFY2(std::abs(centre - place) <= 0.5, qPrintable(QString::number(centre)));
    }

    // Entries on the inequalities page keep within 100 either way; the other pages take any value.
    void entryLimit_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("v2 above") << 5 << 1 << "150" << 100.0 << true << "Value v2 = 100";
        QTest::newRow("v1 below") << 5 << 0 << "-250" << -100.0 << true << "Value v1 = (-100)";
        QTest::newRow("at the limit") << 5 << 0 << "-100" << -100.0 << false << "Value v1 = (-100)";
        QTest::newRow("other pages") << 0 << 1 << "150" << 150.0 << false << "Number b = 150";
    }
    void entryLimit() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(double, stored);
        QFETCH(bool, limited);
        QFETCH(QString, drawn);
        testsupport::ShellFixture fx(true);
        MathematicalRules* w = open(page);
        QVERIFY(typeValue(w, button, entry));
        QCOMPARE(button == 0 ? w->NumberA : w->NumberB, stored);
        QCOMPARE(int(fx.boxes.size()), limited ? 1 : 0);
        if (limited) {
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            QVERIFY(w->InputLabel[size_t(button)]->caption().contains(QStringLiteral("100")));
        }
        VERIFY_SHOWS(w->Picture1, drawn);
    }

    void calculations_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("hasQuotient");
        QTest::addColumn<double>("product");
        QTest::addColumn<double>("quotient");
        QTest::newRow("unlike signs") << 25.0 << -30.0 << true << -750.0 << 25.0 / -30.0;
        QTest::newRow("like signs") << -55.0 << -63.0 << true << 3465.0 << 55.0 / 63.0;
        QTest::newRow("divisor 0") << 5.0 << 0.0 << false << 0.0 << 0.0;
        QTest::newRow("both 0") << 0.0 << 0.0 << false << 0.0 << 0.0;
    }
    void calculations() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, hasQuotient);
        QFETCH(double, product);
        QFETCH(double, quotient);
        QCOMPARE(*topics::algebra::signRuleProduct(a, b), product);
        const std::optional<double> q = topics::algebra::signRuleQuotient(a, b);
        QCOMPARE(q.has_value(), hasQuotient);
        if (hasQuotient) QCOMPARE(*q, quotient);
        QVERIFY(!topics::algebra::signRuleProduct(3e307, 10).has_value());
    }
};

VOLTARUNE_TEST_CLASS(TestMathematicalRules)
#include "test_mathematical_rules.moc"
