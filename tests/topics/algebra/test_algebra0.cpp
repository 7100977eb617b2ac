// The algebra introduction: every page's defaults opened at its stored page, the worked values without widgets,
// the rules' stepping and revealed answers, the random pages, the algebra editor triggers and the zero divisors.
#include <QtTest>
#include "support/TestMain.h"

#include "AlgebraChecks.h"
#include "topics/kit/Statements.h"
#include "shell/Framework.h"
#include "shell/ToolbarDispatch.h"
#include "topics/algebra/Algebra0.h"
#include "values/Formatting.h"

#include <QRegularExpression>

#include <cmath>

using namespace pagecheck;
using algebracheck::u;
using topics::algebra::Algebra0;

namespace {

Algebra0* openAt(int page) {
    shell::TopicPage(137) = page;
    auto* w = dynamic_cast<Algebra0*>(forms::FormRegistry::instance().form(QStringLiteral("Algebra0")));
    if (!w) return nullptr;
    shell::CurrentForm = w;
    w->Proc_1();
    return w;
}

int rulesShown(const Algebra0* w) {
    static const QRegularExpression label(QStringLiteral("^\\d+\\.\\)$"));
    return int(texts(w->Picture1).filter(label).size());
}

void showCalculations(Algebra0* w) {
    shell::CurrentForm = w;
    int button = shell::ButtonCalculations;
    shell::HandleToolbarButton(button);
}

// Scripted draws that give the whole numbers wanted, each of range.
std::function<double()> scripted(std::vector<int> wanted, std::vector<int> ranges) {
    auto at = std::make_shared<size_t>(0);
    return [=] {
        const size_t i = (*at)++;
        return (double(wanted[i]) - 0.5) / double(ranges[i]);
    };
}

}  // namespace

class TestAlgebra0 : public QObject {
    Q_OBJECT
private slots:
    // Every page at its defaults, opened by storing the page in the window's TopicPage entry.
    void defaults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("triggers");
        QTest::addColumn<QStringList>("picture");
        // The perimeter is written in the page's own variables a and b, never w and h.
        QTest::newRow("perimeter and area, 2a + 2b in the page's own letters")
            << 0 << "Simplest of Algebra." << QStringList{"Width [a]=1m", "Height [b]=75cm"}
            << QStringList{"Algebra Editor"}
            << QStringList{
                   "a = 1m",      "b = 75cm",  "100 + 75 + 100 + 75", u("2 × 100 + 2 × 75"), u("2 × (100 + 75)"),
                   u("100 × 75"), "c = 3.50m", u("d = 7500cm²"),      "Perimeter (c)",       "Area (d)",
                   "c = 2a + 2b"};
        QTest::newRow("balance") << 1 << "Balancing an Equation."
                                 << QStringList{"N1=5", "N2=10", "N3=4", "N4=6", "N5=5", "N6=10", "N7=4", "N8=6"}
                                 << QStringList{"Algebra Editor"}
                                 << QStringList{"Result = 11.6666666666667", "11.67",         "=",
                                                "(a * (b + c)) / d", "Expression 1.", "Expression 2."};
        QTest::newRow("rules") << 2 << "Algebra Rules." << QStringList{"Variable a=1.30", "Variable b=2.80"}
                               << QStringList{"Next Example", "Algebra Editor"}
                               << QStringList{u("a = 1 × a = 1a"), "Variable a = 1.30", "Variable b = 2.80"};
        QTest::newRow("addition and subtraction")
            << 4 << "Solving Addition and Subtraction Equations." << QStringList{"N1=5", "N2=10"}
            << QStringList{"Algebra Editor"} << QStringList{"5 =",      "10 + a",      "Subtract 10 from each side.",
                                                            "(-5) =",   "a =",         "(-5)",
                                                            "a - 5 =",  "a - 5 + 5 =", "10 + 5",
                                                            "15",       "N1 = 5",      "N2 = 10",
                                                            "Addition", "Subtraction"};
        QTest::newRow("multiplication and division")
            << 5 << "Solving Multiplication and Division Equations." << QStringList{"N1=2", "N2=30"}
            << QStringList{"Algebra Editor"}
            << QStringList{"2a",     "= 30",   "Divide each side by 2", "= 15",
                           "= 60",   u("× 2"), u("= 30 × 2"),           "Cancel 2 L.H.S and multiply R.H.S. by 2",
                           "Answer."};
        QTest::newRow("complex equation")
            << 7 << "Solving more Complex Equations." << QStringList{"N1=16", "N2=4", "N3=3", "N4=3", "N5=23", "N6=3"}
            << QStringList{"Algebra Editor"}
            << QStringList{u("16 × a + 4 × (3 × a + 3) ="),
                           u("23 + 3 × a"),
                           u("16 × a + 12 × a + 12 ="),
                           u("28 × a + 12 ="),
                           u("25 × a ="),
                           "11",
                           ".44",
                           "Subtract 12 from each side.",
                           "Divide each side by 25 and cancel L.H.S.",
                           "N6 = 3"};
    }
    void defaults() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, triggers);
        QFETCH(QStringList, picture);
        testsupport::ShellFixture fx(true);
        Algebra0* w = openAt(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), "ALGEBRA 0:   " + caption);
        QCOMPARE(w->HeadingText, QStringLiteral("ALGEBRA 0"));
        QCOMPARE(shownValueButtons(w), buttons);
        QStringList shown;
        for (int i = 0; i < 3; ++i)
            if (!w->trigger(i)->isHidden()) shown << w->trigger(i)->text();
        QCOMPARE(shown, triggers);
        VERIFY_SHOWS_ALL(w->Picture1, picture);
        QVERIFY(texts(w->Calcbox).isEmpty());
        QCOMPARE(shell::ToolbarMask(137), page == 2 ? 15 : 7);
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty() && !shell::TheoryText3.isEmpty());
    }

    void balance_data() {
        QTest::addColumn<QList<double>>("n");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<int>("tilt");
        const double none = NAN;
        QTest::newRow("defaults balance") << QList<double>{5, 10, 4, 6, 5, 10, 4, 6} << 70.0 / 6 << 70.0 / 6 << 0;
        QTest::newRow("left cancelled") << QList<double>{6, 10, 4, 6, 5, 10, 4, 6} << 14.0 << 70.0 / 6 << 5;
        QTest::newRow("right heavier") << QList<double>{6, 10, 4, 6, 6, 10, 5, 6} << 14.0 << 15.0 << -5;
        QTest::newRow("negative") << QList<double>{-5, 10, 4, 6, 5, 10, 4, 6} << -70.0 / 6 << 70.0 / 6 << -5;
        QTest::newRow("N4 zero") << QList<double>{5, 10, 4, 0, 5, 10, 4, 6} << none << 70.0 / 6 << 0;
        QTest::newRow("N8 zero") << QList<double>{5, 10, 4, 6, 5, 10, 4, 0} << 70.0 / 6 << none << 0;
    }
    void balance() {
        QFETCH(QList<double>, n);
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(int, tilt);
        std::array<double, 8> values{};
        std::copy(n.begin(), n.end(), values.begin());
        const topics::algebra::Balance b = topics::algebra::balanceOf(values);
        QCOMPARE(b.left.has_value(), !std::isnan(left));
        QCOMPARE(b.right.has_value(), !std::isnan(right));
        if (b.left) QCOMPARE(*b.left, left);
        if (b.right) QCOMPARE(*b.right, right);
        QCOMPARE(b.tilt, tilt);
    }

    void complexAnswer_data() {
        QTest::addColumn<QList<double>>("n");
        QTest::addColumn<QString>("answer");
        QTest::newRow("defaults") << QList<double>{16, 4, 3, 3, 23, 3} << ".44";
        QTest::newRow("N4 two") << QList<double>{16, 4, 3, 2, 23, 3} << ".6";
        QTest::newRow("negative") << QList<double>{16, 4, 3, 3, 1, 3} << "-.44";
        QTest::newRow("final coefficient zero") << QList<double>{1, 1, 2, 3, 23, 3} << QString();
    }
    void complexAnswer() {
        QFETCH(QList<double>, n);
        QFETCH(QString, answer);
        std::array<double, 6> values{};
        std::copy(n.begin(), n.end(), values.begin());
        const std::optional<double> a = topics::algebra::complexAnswer(values);
        QCOMPARE(a.has_value(), !answer.isEmpty());
        if (a) QCOMPARE(topics::algebra::complexAnswerText(*a), answer);
    }

    // The order of operations from scripted draws: the numbers in drawing order, the nine lines and the answer.
    void orderOfOperations() {
        const topics::algebra::OrderNumbers k =
            topics::algebra::drawOrderNumbers(scripted({2, 5, 4, 3, 3, 2}, {8, 8, 8, 8, 8, 4}));
        QCOMPARE((std::array{k.a, k.b, k.c, k.d, k.n, k.e}), (std::array{2, 5, 4, 3, 3, 2}));
        QCOMPARE(topics::algebra::orderAnswer(k), 18.5);
        QCOMPARE(topics::algebra::orderAnswer({.a = 8, .b = 8, .c = 1, .d = 8, .n = 8, .e = 4}), 5119.0);
        QCOMPARE(topics::algebra::orderAnswer({.a = 1, .b = 1, .c = 8, .d = 1, .n = 1, .e = 1}), 0.25);
        // The division's quotient carries the digits its product needs: 65 / 6 × 6 is 65, not 10.83 × 6.
        QCOMPARE(topics::algebra::carriedQuotientText(65.0 / 6), QStringLiteral("10.8333"));
        QCOMPARE(topics::algebra::carriedQuotientText(27.0 / 2), QStringLiteral("13.50"));
        QCOMPARE(topics::algebra::carriedQuotientText(8.0), QStringLiteral("8"));
        QCOMPARE(topics::algebra::carriedQuotientText(2.0 / 3), QStringLiteral("0.6667"));
        // The extremes of the draws stay in range.
        const auto low = topics::algebra::drawOrderNumbers([] { return 0.0; });
        const auto high = topics::algebra::drawOrderNumbers([] { return 0.99999; });
        QCOMPARE((std::array{low.a, low.e}), (std::array{1, 1}));
        QCOMPARE((std::array{high.a, high.n, high.e}), (std::array{8, 8, 4}));
    }

    void likeTerms_data() {
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("smaller subtracted")
            << QList<int>{3, 4, 2, 5, 2, 7, 7} << QStringList{"3a + 4a - a",
                                                              "(3 + 4 - 1)a",
                                                              "6a",
                                                              "2a + 5b + 2 - 7a + b - 7",
                                                              "(2a  - 7a) + (5b + 1b) + (2 - 7)",
                                                              "-5a + 6b - 5"};
        QTest::newRow("equal a terms") << QList<int>{1, 1, 4, 1, 7, 4, 2}
                                       << QStringList{"1a + 1a - a",
                                                      "(1 + 1 - 1)a",
                                                      "a",
                                                      "4a + 1b + 7 - 4a + b - 2",
                                                      "(4a  - 4a) + (1b + 1b) + (7 - 2)",
                                                      "2b + 5"};
        // The simplified forms leave out a 0 term and a coefficient of 1: 9b, a + 4b + 2.
        QTest::newRow("no a and no constant") << QList<int>{2, 3, 3, 8, 4, 3, 4}
                                              << QStringList{"2a + 3a - a",
                                                             "(2 + 3 - 1)a",
                                                             "4a",
                                                             "3a + 8b + 4 - 3a + b - 4",
                                                             "(3a  - 3a) + (8b + 1b) + (4 - 4)",
                                                             "9b"};
        QTest::newRow("one a") << QList<int>{2, 3, 5, 3, 6, 4, 4}
                               << QStringList{"2a + 3a - a",
                                              "(2 + 3 - 1)a",
                                              "4a",
                                              "5a + 3b + 6 - 4a + b - 4",
                                              "(5a  - 4a) + (3b + 1b) + (6 - 4)",
                                              "a + 4b + 2"};
    }
    void likeTerms() {
        QFETCH(QList<int>, drawn);
        QFETCH(QStringList, lines);
        const topics::algebra::LikeTerms t = topics::algebra::drawLikeTerms(
            scripted(std::vector<int>(drawn.begin(), drawn.end()), std::vector<int>(7, 8)));
        const std::array<QString, 6> got = topics::algebra::likeTermsLines(t);
        QCOMPARE(QStringList(got.begin(), got.end()), lines);
    }

    // The random pages: new numbers on the page choice and "New Values", the same on any other redraw.
    void randomPages_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("order of operations") << 3;
        QTest::newRow("like terms") << 6;
    }
    void randomPages() {
        QFETCH(int, page);
        testsupport::ShellFixture fx(true);
        Algebra0* w = openAt(page);
        QVERIFY(w);
        QVERIFY(shownValueButtons(w).isEmpty());
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("New Values"));
        QCOMPARE(w->trigger(1)->text(), QStringLiteral("Algebra Editor"));
        QStringList shown = texts(w->Picture1);
        QVERIFY(shown.contains(page == 3 ? "Answer." : "Simplified expression."));
        if (page == 6) QVERIFY(showsPart(w->Picture1, QStringLiteral(": negative values are enclosed in brackets.")));
        w->results();
        QCOMPARE(texts(w->Picture1), shown);
        bool changed = false;
        for (int i = 0; i < 5 && !changed; ++i) {
            w->trigger(0)->click();
            changed = texts(w->Picture1) != shown;
        }
        QVERIFY(changed);
        if (page == 3) {
            // The picture works the numbers now held.
            const topics::algebra::OrderNumbers k{.a = int(w->VariableA),
                                                  .b = int(w->VariableB),
                                                  .c = int(w->VariableC),
                                                  .d = int(w->VariableD),
                                                  .n = w->LeadingFactor,
                                                  .e = w->PowerExponent};
            for (int v : {k.a, k.b, k.c, k.d, k.n}) QVERIFY(v >= 1 && v <= 8);
            QVERIFY(k.e >= 1 && k.e <= 4);
            QVERIFY(shows(w->Picture1, values::NumberText(double(topics::algebra::orderAnswer(k)), 0)));
        } else {
            const std::array<QString, 6> lines = topics::algebra::likeTermsLines(w->Terms);
            VERIFY_SHOWS_ALL(w->Picture1, QStringList(lines.begin(), lines.end()));
        }
    }

    // "Next Example" shows one more rule each press and starts again after the twelfth; the step outlives set-ups
    // and closing the window.
    void exampleStepping() {
        testsupport::ShellFixture fx(true);
        Algebra0* w = openAt(2);
        QVERIFY(w);
        QCOMPARE(rulesShown(w), 1);
        for (int i = 0; i < 11; ++i) w->trigger(0)->click();
        QCOMPARE(rulesShown(w), 12);
        w->trigger(0)->click();
        QCOMPARE(rulesShown(w), 1);
        w->trigger(0)->click();
        w->trigger(0)->click();
        w->Proc_1();
        QCOMPARE(rulesShown(w), 3);
        w->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w->isLoaded());
        w = openAt(2);
        QCOMPARE(w->ExampleStep, int16_t(2));
        QCOMPARE(rulesShown(w), 3);
    }

    // The worked answers stay through a value change and redraws and end at "Next Example" and at the next
    // set-up; the shared flag is clear after the button's call.
    void revealedAnswers() {
        testsupport::ShellFixture fx(true);
        Algebra0* w = openAt(2);
        QVERIFY(w);
        QVERIFY(!showsPart(w->Picture1, u("= 1 × 1.30")));
        showCalculations(w);
        QVERIFY(!shell::RevealAnswers);
        QVERIFY(w->answersShown());
        QVERIFY(showsPart(w->Picture1, u("= 1 × 1.30")));
        QVERIFY(enterValue(w, 0, QStringLiteral("3")));
        QVERIFY(showsPart(w->Picture1, u("= 1 × 3")));
        w->results();
        QVERIFY(showsPart(w->Picture1, u("= 1 × 3")));
        w->trigger(0)->click();
        QCOMPARE(rulesShown(w), 2);
        QVERIFY(!showsPart(w->Picture1, u("= 1 × 3")));
        showCalculations(w);
        QVERIFY(showsPart(w->Picture1, u("= 1 × 3")));
        // The set-up clears them after its own drawing: the next redraw shows the rules alone.
        w->Proc_1();
        QVERIFY(!w->answersShown());
        w->results();
        QVERIFY(!showsPart(w->Picture1, u("= 1 × 1.30")));
    }

    // "Algebra Editor" shows the algebra editor; the picture stays as it was.
    void algebraEditor_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("trigger");
        for (int page : {0, 1, 4, 5, 7}) QTest::addRow("page %d", page) << page << 0;
        for (int page : {2, 3, 6}) QTest::addRow("page %d", page) << page << 1;
    }
    void algebraEditor() {
        QFETCH(int, page);
        QFETCH(int, trigger);
        testsupport::ShellFixture fx(true);
        Algebra0* w = openAt(page);
        QVERIFY(w);
        QCOMPARE(w->trigger(trigger)->text(), QStringLiteral("Algebra Editor"));
        QVERIFY(w->trigger(2)->isHidden());
        const QStringList before = texts(w->Picture1);
        w->trigger(trigger)->click();
        forms::Form* editor = forms::FormRegistry::instance().existing(QStringLiteral("AlgebraEditor"));
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(texts(w->Picture1), before);
    }

    // Entries on a page: values in use, a text without a leading number as 0, and the divisors of 0 leaving out
    // what has no value (absent: patterns no text matches).
    void entries_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("negative constant") << 4 << QStringList{"1=-3"} << QStringList{"(-3) + a", "8"} << QStringList{};
        QTest::newRow("text without a number")
            << 4 << QStringList{"0=abc"} << QStringList{"N1 = 0", "(-10)"} << QStringList{};
        QTest::newRow("fractional constants")
            << 4 << QStringList{"0=2.5"} << QStringList{"(-7.50)", "12.50", "N1 = 2.50"} << QStringList{};
        QTest::newRow("coefficient 3") << 5 << QStringList{"0=3", "1=10"} << QStringList{"= 3.33", "= 30"}
                                       << QStringList{};
        // 0a = 30 has no solution and a ÷ 0 cannot be worked: the page says so in place of dividing by 0.
        QTest::newRow("coefficient 0")
            << 5 << QStringList{"0=0"}
            << QStringList{"0a", u("0 × a = 0 for every a: no value of a gives 30, so there is no solution."),
                           u("a ÷ 0 cannot be worked: division by zero.")}
            << QStringList{"^= 0$", "^Divide each side by", "^Cancel 0", "^Answer"};
        QTest::newRow("coefficient and value 0")
            << 5 << QStringList{"0=0", "1=0"}
            << QStringList{u("0 × a = 0 for every a: every value of a is a solution.")} << QStringList{"^Answer"};
        QTest::newRow("N4 zero") << 1 << QStringList{"3=0", "4=6"} << QStringList{"10 + 4 = 14", "14"}
                                 << QStringList{"^Result ="};
        // A side over 0 says it cannot be worked, and no sign compares it with the other.
        QTest::newRow("N8 zero") << 1 << QStringList{"7=0"} << QStringList{"Result " + topics::kit::notWorked()}
                                 << QStringList{"^[=<>]$"};
        // The sign between the sides compares them as the beam does.
        QTest::newRow("left side heavier") << 1 << QStringList{"1=20"} << QStringList{">", "Result = 20"}
                                           << QStringList{"^[=<]$"};
        QTest::newRow("right side heavier") << 1 << QStringList{"5=20"} << QStringList{"<", "Result = 20"}
                                            << QStringList{"^[=>]$"};
        QTest::newRow("N1 equals N4") << 1 << QStringList{"0=6"}
                                      << QStringList{"10 + 4 = 14", "N1 and N4 cancel above and below the line.",
                                                     "Brackets no longer necessary.", "Result = 11.6666666666667"}
                                      << QStringList{};
        QTest::newRow("final coefficient 0")
            << 7 << QStringList{"0=1", "1=1", "2=2"}
            << QStringList{u("0 × a ="), u("0 × a = 0 for every a: no value of a gives 20, so there is no solution.")}
            << QStringList{"^a = .+", "^Divide each side by 0", "^Best answer"};
        QTest::newRow("negative answer") << 7 << QStringList{"4=1"} << QStringList{"(-11)", "-.44"} << QStringList{};
        // The worked lines give the results shown: 1.234 × 5.678 is 7.01, where 1.23 × 5.68 would be 6.99.
        QTest::newRow("three decimals worked with every digit")
            << 0 << QStringList{"0=1.234", "1=5.678"}
            << QStringList{u("1.234 × 5.678"), u("2 × (1.234 + 5.678)"), u("d = 7.01cm²"), "c = 13.82cm"}
            << QStringList{u("^1.23 × 5.68$")};
        QTest::newRow("no width or height")
            << 0 << QStringList{"0=0", "1=0"} << QStringList{"c = 0cm", "Area (d)"} << QStringList{"^a = ", "^b = "};
    }
    void entries() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        testsupport::ShellFixture fx(true);
        Algebra0* w = openAt(page);
        QVERIFY(w);
        QVERIFY(algebracheck::enterAll(w, entries));
        VERIFY_SHOWS_ALL(w->Picture1, shown);
        absent << QStringLiteral("\\bnan\\b|\\binf\\b");
        for (const QString& t : absent)
            QVERIFY2(
                texts(w->Picture1).filter(QRegularExpression(t, QRegularExpression::CaseInsensitiveOption)).isEmpty(),
                qPrintable(t + " in " + joined(w->Picture1)));
    }
};

VOLTARUNE_TEST_CLASS(TestAlgebra0)
#include "test_algebra0.moc"
