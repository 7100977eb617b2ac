// The linear equations window: the answers of the simple equations in 32-bit arithmetic and their zero cases, the
// random equations under a scripted source (redrawn until workable, never dividing by zero), the same coefficients
// on every redraw and new ones on "New Values" and a page choice, and every page drawn with its defaults.
#include <QtTest>
#include "support/TestMain.h"

#include "AlgebraChecks.h"
#include "shell/Framework.h"
#include "shell/ToolbarDispatch.h"
#include "topics/algebra/LinearEquations.h"

#include <QRegularExpression>
#include <algorithm>
#include <deque>

using namespace pagecheck;
using algebracheck::u;
using topics::algebra::LinearEquations;
using topics::algebra::RandomValues;

namespace {

namespace algebra = topics::algebra;

LinearEquations* open(int page) {
    return openPage<LinearEquations>(QStringLiteral("LinearEquations"), page);
}

// Hands out the scripted draws in turn, the last one again once they run out, and counts the draws.
struct ScriptedDraws {
    std::deque<RandomValues> script;
    int draws = 0;
    std::function<RandomValues()> source() {
        return [this] {
            ++draws;
            const RandomValues v = script.front();
            if (script.size() > 1) script.pop_front();
            return v;
        };
    }
};

// The window opened at a random page with its coefficients from the script.
LinearEquations* openScripted(int page, ScriptedDraws& draws) {
    LinearEquations* w = open(0);
    if (!w) return nullptr;
    w->DrawRandomValues = draws.source();
    return open(page);
}

// The value listed after "n<i> = " on a random page.
int listed(const LinearEquations* w, int i) {
    const QString prefix = QStringLiteral("n%1 = ").arg(i);
    for (const QString& t : texts(w->Picture1))
        if (t.startsWith(prefix)) return int(t.mid(prefix.size()).toDouble());
    return -1;
}

// The answer line of a simple page.
const QRegularExpression kAnswerLine(QStringLiteral("^x = \\S"));

void press(int button) {
    shell::HandleToolbarButton(button);
}

}  // namespace

Q_DECLARE_METATYPE(RandomValues)

class TestLinearEquations : public QObject {
    Q_OBJECT
private slots:
    // The answers of the simple equations for the defaults, negative and extreme entries, and none where x has no
    // single value.
    void simpleAnswers_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("answer");  // empty: none
        QTest::newRow("n1 x defaults") << 0 << 5 << 2 << "0.40";
        QTest::newRow("n1 x negative") << 0 << -4 << 2 << "(-0.50)";
        QTest::newRow("n1 x extremes") << 0 << -32768 << 32767 << "(-1)";
        QTest::newRow("n1 x with n1 of 0") << 0 << 0 << 2 << "";
        QTest::newRow("x + n1 defaults") << 1 << 5 << 2 << "(-3)";
        QTest::newRow("x + n1 beyond 16 bits") << 1 << -32768 << 32767 << "65535";
        QTest::newRow("x - n1 defaults") << 2 << 5 << 2 << "7";
        QTest::newRow("x - n1 beyond 16 bits") << 2 << -32768 << -32768 << "(-65536)";
        QTest::newRow("x / n1 defaults") << 3 << 5 << 2 << "10";
        QTest::newRow("x / n1 largest product") << 3 << 32767 << 32767 << "1073676289";
        QTest::newRow("x / n1 most negative") << 3 << -32768 << 32767 << "(-1073709056)";
        QTest::newRow("x / n1 with n1 of 0") << 3 << 0 << 2 << "";
        QTest::newRow("x / n1 with result of 0") << 3 << 7 << 0 << "0";
        QTest::newRow("no such page") << 4 << 5 << 2 << "";
    }
    void simpleAnswers() {
        QFETCH(int, page);
        QFETCH(int, n1);
        QFETCH(int, result);
        QFETCH(QString, answer);
        QCOMPARE(algebra::simpleAnswerText(page, n1, result).value_or(QString()), answer);
        QCOMPARE(algebra::simpleAnswer(page, n1, result).has_value(), !answer.isEmpty());
    }

    // Each uniform draw becomes a whole number from 1 to 9.
    void randomValuesFromUniformDraws() {
        std::deque<double> u{0.0, 0.5, 0.999999, 0.11};
        const RandomValues v = algebra::randomValues([&] {
            const double x = u.front();
            u.pop_front();
            return x;
        });
        QCOMPARE(v, (RandomValues{1, 5, 9, 1}));
        QVERIFY(u.empty());
    }

    // Draws are taken until the page can be worked as shown; a source that never gives a workable set ends with the
    // page's fixed example after the bound.
    void workableDraws_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<RandomValues>>("script");
        QTest::addColumn<RandomValues>("expected");
        QTest::addColumn<int>("draws");
        QTest::newRow("page 4: n1 below, then equal to n3")
            << 4 << QList<RandomValues>{{2, 5, 6, 2}, {4, 1, 4, 1}, {6, 3, 2, 4}} << RandomValues{6, 3, 2, 4} << 3;
        QTest::newRow("page 4: n1 just above n3")
            << 4 << QList<RandomValues>{{2, 9, 1, 9}} << RandomValues{2, 9, 1, 9} << 1;
        QTest::newRow("page 4: never above")
            << 4 << QList<RandomValues>{{5, 5, 5, 5}} << RandomValues{6, 3, 2, 4} << algebra::kMaxDraws;
        QTest::newRow("page 5: every x cancelled")
            << 5 << QList<RandomValues>{{1, 1, 4, 6}, {1, 2, 4, 6}} << RandomValues{1, 2, 4, 6} << 2;
        QTest::newRow("page 5: always cancelling")
            << 5 << QList<RandomValues>{{1, 1, 1, 1}} << RandomValues{3, 7, 1, 5} << algebra::kMaxDraws;
        QTest::newRow("page 6: any draw") << 6 << QList<RandomValues>{{9, 9, 9, 9}} << RandomValues{9, 9, 9, 9} << 1;
    }
    void workableDraws() {
        QFETCH(int, page);
        QFETCH(QList<RandomValues>, script);
        QFETCH(RandomValues, expected);
        QFETCH(int, draws);
        ScriptedDraws d{{script.begin(), script.end()}};
        QCOMPARE(algebra::drawWorkable(page, d.source()), expected);
        QCOMPARE(d.draws, draws);
        QVERIFY(algebra::workable(page, expected));
    }

    // Every workable set of page 4 collects to a positive coefficient and has its answer; page 5's never divides by
    // zero; page 6's multiplier is a common multiple of both denominators.
    void everyWorkableSetSolves() {
        for (int a = 1; a <= 9; ++a)
            for (int b = 1; b <= 9; ++b)
                for (int c = 1; c <= 9; ++c) {
                    const RandomValues v{a, b, c, 9};
                    if (algebra::workable(4, v)) {
                        const algebra::CollectedTerms t = algebra::collectedTerms(v);
                        QVERIFY(t.coefficient.toInt() > 0);
                        QVERIFY(t.answer.has_value());
                    }
                    if (algebra::workable(5, v)) QVERIFY(algebra::cancelledTerms(v).productLessOne.toInt() > 0);
                    const int lcm = algebra::leastCommonMultiple(a, c);
                    QVERIFY(lcm % a == 0 && lcm % c == 0 && lcm <= a * c);
                    QVERIFY(algebra::multipliedTerms(v).answer.has_value());
                }
        QVERIFY(!algebra::workable(4, {3, 1, 3, 1}));
        QVERIFY(!algebra::workable(5, {1, 1, 3, 1}));
    }

    // The worked numbers of the random pages for the examples they explain.
    void randomPageTerms() {
        const algebra::CollectedTerms c = algebra::collectedTerms({6, 3, 2, 4});
        QCOMPARE(c.coefficient, QStringLiteral("4"));
        QCOMPARE(c.constant, QStringLiteral("-7"));
        QCOMPARE(c.bracketed, QStringLiteral("(-7)"));
        QCOMPARE(c.answer.value_or(QString()), QStringLiteral("(-1.75)"));
        const algebra::CancelledTerms k = algebra::cancelledTerms({3, 7, 1, 5});
        QCOMPARE(k.n3, QStringLiteral("14.29"));
        QCOMPARE(k.product, QStringLiteral("21"));
        QCOMPARE(k.productLessOne, QStringLiteral("20"));
        QCOMPARE(k.n3TimesN2, QStringLiteral("100.03"));
        const algebra::MultipliedTerms m = algebra::multipliedTerms({2, 3, 4, 1});
        QCOMPARE(m.lcm, QStringLiteral("4"));
        QCOMPARE(m.coefficient, QStringLiteral("2"));
        QCOMPARE(m.constant, QStringLiteral("3"));
        QCOMPARE(m.answer.value_or(QString()), QStringLiteral("1.50"));
        QCOMPARE(algebra::leastCommonMultiple(4, 6), 12);
    }

    // Each page opened from the contents: its caption, value buttons, triggers, toolbar, worked lines and notes; the
    // random pages under a script whose first draw page 4 and 5 turn down.
    void pages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QList<RandomValues>>("script");
        const QString c = QStringLiteral("LINEAR EQUATIONS:   ");
        const QList<RandomValues> none{{1, 1, 1, 1}};
        const QStringList defaults{"Number n1=5", "Result=2"};
        const QStringList closing{"Move number or variable to other side", "of equals (=) and change sign.",
                                  "Using random variable values. Find x"};
        QTest::newRow("n1 x") << 0 << c + "Simple Linear Equation. n1x" << defaults
                              << QStringList{"If",
                                             "n1 = 5",
                                             "and the",
                                             "Result = 2",
                                             "determine value of x",
                                             "5x  = 2",
                                             "divide each side by 5",
                                             "5x",
                                             "Cancel 5s",
                                             "x =",
                                             "x = 0.40",
                                             "Equation 1. n1x = Result",
                                             "x is only unknown variable.",
                                             "Example.",
                                             "n1 (a) = 55 : x = ?",
                                             "Equation Editor.",
                                             u("a × x = result")}
                              << none;
        QTest::newRow("x + n1") << 1 << c + "Simple Linear Equation. x + n1" << defaults
                                << QStringList{"x + 5  = 2",
                                               "subtract 5 from each side of equals sign.",
                                               "x + 5 - 5 = 2 - 5",
                                               "x = (-3)",
                                               "Equation 2. x + n1 = Result",
                                               "There is only one unknown variable",
                                               "n1 (a) = 256 : x = ?",
                                               "x + a = result"}
                                << none;
        QTest::newRow("x - n1") << 2 << c + "Simple Linear Equation. x - n1" << defaults
                                << QStringList{"x - 5  = 2",    "add 5 to each side.",          "x - 5 + 5 = 2 + 5",
                                               "x = 7",         "Equation 3. x  - n1 = Result", "n1 (a) = 7 : x = ?",
                                               "x - a = result"}
                                << none;
        QTest::newRow("x / n1") << 3 << c + u("Simple Linear Equation. x ÷ n1") << defaults
                                << QStringList{"= 2",
                                               "multiply each side by 5",
                                               u("× 5 = 2 × 5"),
                                               "cancel 5s",
                                               "x = 10",
                                               "Equation 4.",
                                               "= Result",
                                               u("Same as n × Result."),
                                               "n1 (a) = 23 : x = ?",
                                               "x / a = result"}
                                << none;
        QTest::newRow("n1 x + n2 = n3 x - n4")
            << 4 << c + "Solving Linear Equation.  n1x + n2 = n3x - n4" << QStringList{}
            << closing + QStringList{"n1 = 6",
                                     "n2 = 3",
                                     "n3 = 2",
                                     "n4 = 4",
                                     "6x + 3 = 2x - 4",
                                     "move 2x to L.H.S, change sign.",
                                     "move 3 to R.H.S, change sign.",
                                     "6x - 2x = (-3) - 4",
                                     "subtract for each side.",
                                     "4x = (-7)",
                                     "divide -7 by 4",
                                     "x = (-1.75)",
                                     "Equation 5.   n1x + n2 = n3x - n4"}
            << QList<RandomValues>{{3, 3, 3, 3}, {6, 3, 2, 4}};
        QTest::newRow("n1 x - x / n2 = n3")
            << 5 << c + u("Solving Linear Equation.  n1x - x ÷ n2 = n3") << QStringList{}
            << closing + QStringList{"n1 = 3",
                                     "n2 = 7",
                                     "n3 = 14.29",
                                     "3x  -",
                                     "= 14.29",
                                     "Multiply each side by 7",
                                     u("7 × (3x -"),
                                     u(") = 14.29 × 7"),
                                     "Calculate each side.",
                                     "21x -",
                                     "7x",
                                     "= 100.03",
                                     "Cancel above and below the line.",
                                     "21x - x = 20x = 100.03",
                                     "x =",
                                     "100.03",
                                     "20",
                                     "= 5.0015",
                                     u("Equation 6.   n1x -  (x ÷ n2) = n3")}
            << QList<RandomValues>{{1, 1, 2, 2}, {3, 7, 1, 5}};
        QTest::newRow("x / n1 = n2 / n3") << 6 << c + u("Solving Linear Equation.  x ÷ n1 = n2 ÷ n3") << QStringList{}
                                          << closing + QStringList{"n1 = 2",
                                                                   "n2 = 3",
                                                                   "n3 = 4",
                                                                   "4x",
                                                                   u("4 × 3"),
                                                                   "Multiply by LCM of 2 and 4",
                                                                   "2x = 3",
                                                                   "Divide 3 by 2",
                                                                   "x = 1.50",
                                                                   "Check.",
                                                                   u("3 × 2"),
                                                                   "= 1.50",
                                                                   u("Equation 7.   x ÷ n1 = n2 ÷ n3")}
                                          << QList<RandomValues>{{2, 3, 4, 1}};
    }
    void pages() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, picture);
        QFETCH(QList<RandomValues>, script);
        testsupport::ShellFixture fx(true);
        ScriptedDraws draws{{script.begin(), script.end()}};
        LinearEquations* w = openScripted(page, draws);
        QVERIFY(w);
        QCOMPARE(w->Caption(), caption);
        QCOMPARE(shownValueButtons(w), buttons);
        VERIFY_SHOWS_ALL(w->Picture1, picture);
        QCOMPARE(shell::ToolbarMask(72), 7);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Equation Editor"));
        QVERIFY(!w->trigger(0)->isHidden() && w->trigger(2)->isHidden());
        QCOMPARE(w->trigger(1)->isHidden(), page < 4);
        if (page >= 4) QCOMPARE(w->trigger(1)->text(), QStringLiteral("New Values"));
        // The random pages are drawn 60 units to the right, their rules across the picture as on every page.
        const std::vector<const picture::DrawOp*> drawn = w->Picture1->texts();
        const auto equationName = std::ranges::find_if(drawn, [](const picture::DrawOp* op) {
            return op->text.contains(QRegularExpression(QStringLiteral("^Equation \\d")));
        });
        QVERIFY(equationName != drawn.end());
        QCOMPARE((*equationName)->p1.x(), page >= 4 ? 80.0 : 20.0);
        w->TheoryButton();
        QCOMPARE(shell::TheoryText1, page < 4
                                         ? QStringLiteral("A linear equation is one whose graph is a straight line.")
                                         : QStringLiteral("Shown are linear equations using random numbers, "
                                                          "including multiplication and division."));
        QCOMPARE(shell::TheoryText3.isEmpty(), page >= 4);
        QVERIFY(shell::TheoryText4.isEmpty());
    }

    // Page 5's last line divides the rounded n3 n2 by n1 n2 - 1: its result is that quotient as it reads, which can
    // differ from the answer n3 was made from.
    void cancelledAnswer_data() {
        QTest::addColumn<RandomValues>("values");
        QTest::addColumn<QStringList>("picture");
        QTest::newRow("n3 25.71 for 25.714: 179.97 / 20 is 8.9985, was shown as the 9 n3 was made from")
            << RandomValues{3, 7, 1, 9} << QStringList{"n3 = 25.71", "21x - x = 20x = 179.97", "179.97", "= 8.9985"};
        QTest::newRow("n3 1.33 for 1.333: 3.99 / 2 is 1.995, was shown as = 2")
            << RandomValues{1, 3, 1, 2} << QStringList{"n3 = 1.33", "3x - x = 2x = 3.99", "= 1.995"};
        QTest::newRow("n3 0.875 exact: 7 / 7 gives the 1 n3 was made from")
            << RandomValues{1, 8, 1, 1} << QStringList{"n3 = 0.875", "8x - x = 7x = 7", "= 1"};
    }
    void cancelledAnswer() {
        QFETCH(RandomValues, values);
        QFETCH(QStringList, picture);
        testsupport::ShellFixture fx(true);
        ScriptedDraws draws{{values}};
        LinearEquations* w = openScripted(5, draws);
        QVERIFY(w);
        VERIFY_SHOWS_ALL(w->Picture1, picture);
    }

    // The rule for moving a term across the equals sign, as the random pages use it: a sum's term changes its sign,
    // a divisor comes across as a multiplier (x / 3 = 7 / 3 gives x = 7 x 3 / 3).
    void movingTermsNote_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("x / n1 = n2 / n3: a divisor moved across multiplies, was said to change its sign") << 6;
        QTest::newRow("n1x - x / n2 = n3: the same note on the page that multiplies by n2") << 5;
    }
    void movingTermsNote() {
        QFETCH(int, page);
        testsupport::ShellFixture fx(true);
        ScriptedDraws draws{{{2, 3, 4, 1}}};
        LinearEquations* w = openScripted(page, draws);
        QVERIFY(w);
        w->TheoryButton();
        QVERIFY2(shell::TheoryText2.startsWith(QStringLiteral(
                     "Note the rules for moving a number or variable from one side of the equals sign to the other: a "
                     "term added or subtracted changes its sign, and a multiplier or divisor becomes a divisor or "
                     "multiplier.")),
                 qPrintable(shell::TheoryText2));
    }

    // n1 of 0 leaves out the answers of the two equations it has no single x for; the other lines are drawn.
    // n1 = 0 leaves no single x: 0x = 2 has no solution (0x = 0 has every x), and x ÷ 0 cannot be worked; the steps
    // that would divide or multiply by 0 are left out.
    void zeroN1_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("gone");
        const QStringList steps{"divide each side by 0", "Cancel 0s", "multiply each side by 0", "cancel 0s", "x ="};
        QTest::newRow("n1 x") << 0 << "2"
                              << QStringList{"0x  = 2", "0x = 0 for every x: no value of x gives 2, so there is no "
                                                        "solution."}
                              << steps;
        QTest::newRow("n1 x, result 0") << 0 << "0"
                                        << QStringList{"0x  = 0", "0x = 0 for every x: every value of x is a solution."}
                                        << steps;
        QTest::newRow("x / n1") << 3 << "2"
                                << QStringList{u("x ÷ 0 cannot be worked: division by zero.")}
                                << steps + QStringList{u(" × 0 = 2 × 0"), " = 2"};
    }
    void zeroN1() {
        QFETCH(int, page);
        QFETCH(QString, result);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, gone);
        testsupport::ShellFixture fx(true);
        LinearEquations* w = open(page);
        QVERIFY(enterValue(w, 0, QStringLiteral("0")));
        QVERIFY(enterValue(w, 1, result));
        QCOMPARE(w->NumberN1, int16_t(0));
        VERIFY_SHOWS_ALL(w->Picture1, shown + QStringList{"n1 = 0", "Result = " + result});
        for (const QString& t : gone) QVERIFY2(!texts(w->Picture1).contains(t), qPrintable(t));
        QVERIFY2(!texts(w->Picture1).contains(kAnswerLine), qPrintable(joined(w->Picture1)));
        QVERIFY(fx.boxes.empty());
    }

    // A coefficient of 1 is written x, and -1 -x.
    void unitCoefficients_data() {
        QTest::addColumn<QString>("n1");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("one") << "1" << QStringList{"x  = 2", "divide each side by 1", "x = 2"};
        QTest::newRow("minus one") << "-1" << QStringList{"-x  = 2", "divide each side by (-1)", "x = (-2)"};
    }
    void unitCoefficients() {
        QFETCH(QString, n1);
        QFETCH(QStringList, shown);
        testsupport::ShellFixture fx(true);
        LinearEquations* w = open(0);
        QVERIFY(enterValue(w, 0, n1));
        VERIFY_SHOWS_ALL(w->Picture1, shown);
        for (const char* t : {"1x", "1x  = 2", "(-1)x", "(-1)x  = 2"})
            QVERIFY2(!shows(w->Picture1, QString::fromUtf8(t)), t);
    }

    // Entries a 16-bit number holds are taken whole and answered in full; one beyond is refused and its label
    // shows the value in use again.
    void entries_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("answer");
        QTest::newRow("largest product") << 3 << QStringList{"0=32767", "1=32767"} << QStringList{"32767", "32767"}
                                         << "x = 1073676289";
        QTest::newRow("difference beyond 16 bits")
            << 1 << QStringList{"0=-32768", "1=32767"} << QStringList{"(-32768)", "32767"} << "x = 65535";
        QTest::newRow("n1 beyond 16 bits refused") << 2 << QStringList{"0=40000"} << QStringList{"5", "2"} << "x = 7";
        QTest::newRow("result beyond 16 bits refused")
            << 0 << QStringList{"1=9", "1=-32769"} << QStringList{"5", "9"} << "x = 1.80";
    }
    void entries() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, labels);
        QFETCH(QString, answer);
        testsupport::ShellFixture fx(true);
        LinearEquations* w = open(page);
        QVERIFY(algebracheck::enterAll(w, entries));
        QCOMPARE(visibleLabels(w), labels);
        VERIFY_SHOWS(w->Picture1, answer);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("n1 = ") + labels[0]);
        QVERIFY(fx.boxes.empty());
    }

    // Choosing a page again restores the defaults.
    void pageChoiceRestoresDefaults() {
        testsupport::ShellFixture fx(true);
        LinearEquations* w = open(0);
        QVERIFY(enterValue(w, 0, QStringLiteral("8")));
        QVERIFY(enterValue(w, 1, QStringLiteral("-3")));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("x = (-0.38)"));
        QCOMPARE(open(2), w);
        QCOMPARE(visibleLabels(w), (QStringList{"5", "2"}));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("x = 7"));
    }

    // A redraw (resize, copy, scaling) shows the same coefficients without drawing; "New Values" and choosing the
    // page draw once each.
    void coefficientsDrawnOnTheUsersChangeOnly() {
        testsupport::ShellFixture fx(true);
        ScriptedDraws draws{{{6, 3, 2, 4}, {7, 1, 2, 5}, {9, 2, 1, 3}}};
        LinearEquations* w = openScripted(4, draws);
        QVERIFY(w);
        QCOMPARE(draws.draws, 1);
        const QStringList picture = texts(w->Picture1);
        w->setWidth(w->Width() + 150);
        shell::CurrentForm = w;
        for (int button : {int(shell::ButtonCopy), int(shell::ButtonScaleUp), int(shell::ButtonScaleDown)}) {
            shell::CurrentForm = w;
            press(button);
        }
        w->results();
        QCOMPARE(draws.draws, 1);
        QCOMPARE(texts(w->Picture1), picture);
        w->Trigger[1]->click();
        QCOMPARE(draws.draws, 2);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("7x + 1 = 2x - 5"));
        QCOMPARE(open(4), w);
        QCOMPARE(draws.draws, 3);
        // n3 of 1 is written x, as 1x is on the first page.
        VERIFY_SHOWS(w->Picture1, QStringLiteral("9x + 2 = x - 3"));
    }

    // The program's generator, pressed many times: page 4 always shows n1 above n3, page 5 never n1 and n2 both 1,
    // and every coefficient lies from 1 to 9.
    void programGeneratorGivesWorkableEquations_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("page 4") << 4;
        QTest::newRow("page 5") << 5;
        QTest::newRow("page 6") << 6;
    }
    void programGeneratorGivesWorkableEquations() {
        QFETCH(int, page);
        testsupport::ShellFixture fx(true);
        LinearEquations* w = open(page);
        QVERIFY(w);
        QSet<QString> equations;
        for (int i = 0; i < 60; ++i) {
            w->Trigger[1]->click();
            const int n1 = listed(w, 1), n2 = listed(w, 2), n3 = listed(w, 3);
            QVERIFY(n1 >= 1 && n1 <= 9 && n2 >= 1 && n2 <= 9);
            if (page == 4) QVERIFY2(n1 > n3, qPrintable(joined(w->Picture1)));
            if (page == 5) QVERIFY(!(n1 == 1 && n2 == 1));
            QVERIFY(showsPart(w->Picture1, QStringLiteral("x = ")));
            // A coefficient of 1 is written x alone: no term reads 1x (11x, 21x and the like are whole terms).
            static const QRegularExpression unit(QStringLiteral("(^|[^0-9.a-z])1x"));
            for (const QString& t : texts(w->Picture1)) QVERIFY2(!unit.match(t).hasMatch(), qPrintable(t));
            equations.insert(texts(w->Picture1).join(QLatin1Char('|')));
        }
        QVERIFY(equations.size() > 10);
    }
};

VOLTARUNE_TEST_CLASS(TestLinearEquations)
#include "test_linear_equations.moc"
