// The algebra rules window: the worked answers of the twelve rules, the "Next Example" cycle, a contents choice
// starting again at rule 1, the answers shown for one drawing only, values kept as magnitudes, and the equation
// editor triggers of the algebra windows.
#include <QtTest>
#include "support/TestMain.h"

#include "AlgebraChecks.h"
#include "pagedump/LayoutCheck.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "shell/ToolbarDispatch.h"
#include "topics/algebra/AlgebraRules.h"
#include "topics/algebra/ShorthandRules.h"

#include <QRegularExpression>

using namespace pagecheck;
using algebracheck::u;
using topics::algebra::AlgebraRules;

namespace {

AlgebraRules* open() {
    return openPage<AlgebraRules>(QStringLiteral("AlgebraRules"), 0);
}

// The rule labels drawn ("1.)" on).
int rulesShown(const AlgebraRules* w) {
    static const QRegularExpression label(QStringLiteral("^\\d+\\.\\)$"));
    return int(texts(w->Picture1).filter(label).size());
}

void revealAnswers(AlgebraRules* w) {
    shell::CurrentForm = w;
    int button = shell::ButtonCalculations;
    shell::HandleToolbarButton(button);
}

void nextExample(AlgebraRules* w, int presses = 1) {
    for (int i = 0; i < presses; ++i) w->trigger(0)->click();
}

}  // namespace

class TestAlgebraRules : public QObject {
    Q_OBJECT
private slots:
    void opensAtRuleOne() {
        testsupport::ShellFixture fx(true);
        AlgebraRules* w = open();
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("ALGEBRA:   Algebra Rules."));
        QCOMPARE(shownValueButtons(w), (QStringList{"Variable a=1.30", "Variable b=2.80"}));
        QCOMPARE(visibleButtons(w).size(), 2);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Next Example"));
        QCOMPARE(w->trigger(1)->text(), QStringLiteral("Equation Editor"));
        QVERIFY(!w->trigger(0)->isHidden() && !w->trigger(1)->isHidden() && w->trigger(2)->isHidden());
        QCOMPARE(shell::ToolbarMask(66), 15);
        QCOMPARE(rulesShown(w), 1);
        VERIFY_SHOWS_ALL(w->Picture1, {u("a = 1 × a = 1a"), "Variable a = 1.30", "Variable b = 2.80",
                                       "Substitution is replacing variables with values."});
        QVERIFY(!showsPart(w->Picture1, u("= 1 × 1.30")));
        w->TheoryButton();
        QVERIFY(shell::TheoryText4.endsWith(u("5x². The numeral 5 is the coefficient.")));
    }

    // Every rule's worked line with the answers revealed, for the defaults and for the values the notes suggest.
    void answers_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QStringList>("worked");
        QTest::newRow("defaults") << QString() << QString()
                                  << QStringList{u("= 1 × 1.30"),
                                                 "= 1.30",
                                                 u("= -1 × 1.30"),
                                                 "= -1.30",
                                                 u("= .5 × 1.30 = 0.65"),
                                                 u("= 1.30 × 2.80 = 3.64"),
                                                 u("= 1.30 × 1.30 × 1.30 × 1.30 = 2.86"),
                                                 u("= 1.30 × 1.30 = 1.69"),
                                                 u("= 2 × 2 × 1.30 × 1.30 = 6.76"),
                                                 u("= 3 × 1.30 × 2.80 × 2.80 = 30.58"),
                                                 "= 1.07",
                                                 u("= 2 × 1.30 = 1.30 + 1.30 = 2.60"),
                                                 u("= 1.30² + 1.30² + 1.30² = 5.07"),
                                                 u("= 5 × 1.30 × 2.80 = 18.20")};
        QTest::newRow("six and seven") << "6"
                                       << "7"
                                       << QStringList{u("= 6 × 7 = 42"), u("= 6 × 6 × 6 × 6 = 1296"),
                                                      u("= 3 × 6 × 7 × 7 = 882"), "= 1.57",
                                                      u("= 5 × 6 × 7 = 210")};
        QTest::newRow("a negative a counts by its size")
            << "-5"
            << "7" << QStringList{u("= -1 × 5"), "= -5", u("= 5 × 7 = 35")};
        QTest::newRow("fourth root of sixteen") << "16"
                                                << "7" << QStringList{"= 2"};
        // The worked lines write the values with the digits they hold: 1.234² is 1.52, 1.234⁴ 2.32.
        QTest::newRow("three decimals") << "1.234"
                                         << "1" << QStringList{"Variable a = 1.234", u("= 1.234 × 1.234 = 1.52"),
                                                               u("= 1.234 × 1.234 × 1.234 × 1.234 = 2.32"),
                                                               u("= 2 × 1.234 = 1.234 + 1.234 = 2.47")};
        QTest::newRow("a fourth power past seven digits") << "99" << "99"
                                         << QStringList{u("= 99 × 99 × 99 × 99 = 96059601"),
                                                        u("= 5 × 99 × 99 = 49005")};
        // 3 × 99999 × 99999 × 99999 would run past the picture's edge: rule 8 keeps only its result, 3 × 99999³.
        QTest::newRow("largest values") << "99999" << "99999"
                                        << QStringList{u("= 2.9999100009E+15"), u("= 99999 × 99999 = 9999800001")};
        QTest::newRow("a of 0.001: half of it is 0.0005, not the 0.001 three decimals gave")
            << "0.001"
            << "1" << QStringList{u("= .5 × 0.001 = 0.0005"), u("= 2 × 0.001 = 0.001 + 0.001 = 0.002")};
        QTest::newRow("zero") << "0"
                              << "0"
                              << QStringList{u("= .5 × 0 = 0"), u("= 0 × 0 = 0"), "= 0", u("= 2 × 0 = 0 + 0 = 0")};
    }
    void answers() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QStringList, worked);
        testsupport::ShellFixture fx(true);
        AlgebraRules* w = open();
        QVERIFY(w);
        if (!a.isEmpty()) QVERIFY(enterValue(w, 0, a));
        if (!b.isEmpty()) QVERIFY(enterValue(w, 1, b));
        nextExample(w, 11);
        QCOMPARE(rulesShown(w), 12);
        revealAnswers(w);
        QCOMPARE(rulesShown(w), 12);
        VERIFY_SHOWS_ALL(w->Picture1, worked);
        QVERIFY(!shell::RevealAnswers);
        QVERIFY(!shell::calcWindow()->isVisible());
    }

    // The values' column ends within the picture however long the value typed.
    void valuesStayInsideThePicture_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("label");
        QTest::newRow("defaults") << QStringList{} << "Variable b = 2.80";
        QTest::newRow("b of 12345.678 ran past the right edge") << QStringList{"0=99999", "1=12345.678"}
                                                                << "Variable b = 12345.678";
        QTest::newRow("a of 12345.678 ran past the right edge") << QStringList{"0=12345.678", "1=2"}
                                                                << "Variable a = 12345.678";
    }
    void valuesStayInsideThePicture() {
        QFETCH(QStringList, entries);
        QFETCH(QString, label);
        testsupport::ShellFixture fx(true);
        AlgebraRules* w = open();
        QVERIFY(w);
        QVERIFY(algebracheck::enterAll(w, entries));
        nextExample(w, 11);
        revealAnswers(w);
        QVERIFY(shows(w->Picture1, label));
        for (const QString& finding : pagedump::layoutFindings(w->Picture1))
            QVERIFY2(!finding.startsWith(u"outside:"), qPrintable(finding));
    }

    // The negative of nought is nought: rule 2 works -1 × 0 to 0, with no sign before it.
    void negativeOfZeroHasNoSign() {
        testsupport::ShellFixture fx(true);
        AlgebraRules* w = open();
        QVERIFY(enterValue(w, 0, QStringLiteral("0")));
        nextExample(w);
        revealAnswers(w);
        VERIFY_SHOWS(w->Picture1, u("= -1 × 0"));
        QVERIFY(shows(w->Picture1, QStringLiteral("= 0")));
        QVERIFY(!shows(w->Picture1, QStringLiteral("= -0")));
    }

    // An entry keeps its size only: the label and every line show the magnitude the rules work with.
    void negativeEntryShowsItsMagnitude() {
        testsupport::ShellFixture fx(true);
        AlgebraRules* w = open();
        QVERIFY(enterValue(w, 0, QStringLiteral("-2.5")));
        QCOMPARE(w->RuleValueA, 2.5);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("2.5"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Variable a = 2.50"));
    }

    void nextExampleCycles() {
        testsupport::ShellFixture fx(true);
        AlgebraRules* w = open();
        for (int press = 1; press <= 11; ++press) {
            nextExample(w);
            QCOMPARE(rulesShown(w), press + 1);
        }
        QVERIFY(shows(w->Picture1, u("5ab = 5 × a × b = ab + ab + ab + ab + ab")));
        nextExample(w);
        QCOMPARE(rulesShown(w), 1);
        QCOMPARE(shell::TopicPage(66), 0);
        QCOMPARE(w->page(), 0);
    }

    // The answers show in the drawing the calculations button asks for and in no later one.
    void answersForOneDrawing() {
        testsupport::ShellFixture fx(true);
        AlgebraRules* w = open();
        revealAnswers(w);
        QCOMPARE(rulesShown(w), 1);
        QVERIFY(shows(w->Picture1, u("= 1 × 1.30")));
        nextExample(w);
        QCOMPARE(rulesShown(w), 2);
        QVERIFY(!shows(w->Picture1, u("= 1 × 1.30")));
        QVERIFY(!shell::ToolbarCalculations);
        QCOMPARE(shell::ToolbarMask(66), 15);

        revealAnswers(w);
        QCOMPARE(rulesShown(w), 2);
        QVERIFY(shows(w->Picture1, u("= -1 × 1.30")));
        w->setWidth(w->Width() + 150);
        QVERIFY(!shows(w->Picture1, u("= -1 × 1.30")));

        revealAnswers(w);
        QVERIFY(enterValue(w, 1, QStringLiteral("3")));
        QVERIFY(!shows(w->Picture1, u("= -1 × 1.30")));
        QVERIFY(shows(w->Picture1, QStringLiteral("Variable b = 3")));
    }

    // Choosing the topic again starts at rule 1 and keeps the values entered.
    void contentsChoiceStartsAtRuleOne() {
        testsupport::ShellFixture fx(true);
        AlgebraRules* w = open();
        QVERIFY(enterValue(w, 0, QStringLiteral("6")));
        nextExample(w, 4);
        QCOMPARE(rulesShown(w), 5);
        QCOMPARE(open(), w);
        QCOMPARE(rulesShown(w), 1);
        QCOMPARE(w->RuleValueA, 6.0);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("6"));
        w->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = open();
        QCOMPARE(w->RuleValueA, 1.3);
    }

    // The equation editor's trigger of each algebra window opens the editor and hands nothing over.
    void equationEditorTriggers_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("trigger");
        QTest::newRow("algebra rules") << "AlgebraRules" << 0 << 1;
        QTest::newRow("algebra 1") << "Algebra1" << 2 << 0;
        QTest::newRow("algebra 2") << "Algebra2" << 3 << 0;
        QTest::newRow("mathematical rules") << "MathematicalRules" << 5 << 0;
    }
    void equationEditorTriggers() {
        QFETCH(QString, window);
        QFETCH(int, page);
        QFETCH(int, trigger);
        testsupport::ShellFixture fx(true);
        shell::TopicWindow* w = openPage<shell::TopicWindow>(window, page);
        QVERIFY(w);
        const QStringList before = texts(w->Picture1);
        w->trigger(trigger)->click();
        forms::Form* editor = forms::FormRegistry::instance().existing(QStringLiteral("EquationEditor"));
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(texts(w->Picture1), before);
    }

    void results_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("defined");
        QTest::addColumn<double>("result");
        QTest::newRow("rule 4") << 4 << 6.0 << 7.0 << true << 42.0;
        QTest::newRow("fourth root") << 9 << 16.0 << 0.0 << true << 2.0;
        QTest::newRow("no fourth root of a negative") << 9 << -16.0 << 0.0 << false << 0.0;
        QTest::newRow("beyond double precision") << 5 << 1e100 << 0.0 << false << 0.0;
        QTest::newRow("a fourth power past seven digits") << 5 << 99.0 << 0.0 << true << 96059601.0;
        QTest::newRow("rule 1 has no result") << 1 << 6.0 << 7.0 << false << 0.0;
    }
    void results() {
        QFETCH(int, rule);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, defined);
        QFETCH(double, result);
        const std::optional<double> r = topics::algebra::shorthandResult(rule, a, b);
        QCOMPARE(r.has_value(), defined);
        if (defined) QCOMPARE(*r, result);
    }
};

VOLTARUNE_TEST_CLASS(TestAlgebraRules)
#include "test_algebra_rules.moc"
