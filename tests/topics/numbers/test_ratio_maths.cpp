// The mathematics ratio window: opened by name at a stored page, its defaults, a value change, the equation editor,
// and what it shows differently from the ratio window over the same pages.
#include <QtTest>
#include "support/TestMain.h"

#include "support/PageChecks.h"
#include "topics/numbers/Ratio.h"
#include "topics/numbers/RatioMaths.h"

using namespace pagecheck;
using topics::numbers::Ratio;
using topics::numbers::RatioMaths;

namespace {

RatioMaths* open(int page) {
    return openNamed<RatioMaths>("RatioMaths", 134, page);
}

using pagecheck::u;

}  // namespace

class TestRatioMaths : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::addColumn<QString>("thirdNote");
        QTest::newRow("ratio") << 0 << "RATIO:   Ratio." << QStringList{"Value a=25", "Value b=12", "Value c=5"}
                               << QStringList{"a + b + c = 42 parts", "Ratio  25 : 12 : 5", "Equation Editor."}
                               << QStringList{"25", "12", "5", "42", "= 1"} << "3 : 5 : 7";
        QTest::newRow("proportional parts")
            << 1 << "RATIO:   Proportional Parts Quantity Division."
            << QStringList{"Quantity=500", "Value a=25", "Value b=12", "Value c=5"}
            << QStringList{"Quantity. = 500", "c. = 5 parts", "x = 125 : a = 6 : b = 12 : c = 8"}
            << QStringList{u("× 25 = 297.62"), u("× 12 = 142.86"), u("× 5 = 59.52"),
                           "Total Quantity = 297.62 + 142.86 + 59.52 = 500"}
            << "decimal parts";
    }
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        QFETCH(QString, thirdNote);
        testsupport::ShellFixture fx(true);
        RatioMaths* w = open(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), caption);
        QCOMPARE(w->HeadingText, QStringLiteral("RATIO"));
        QCOMPARE(shownValueButtons(w), buttons);
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
        w->TheoryButton();
        QVERIFY(shell::TheoryText3.contains(thirdNote));
        QVERIFY(shell::TheoryText4.isEmpty());
    }

    // Parts that add up to 0 are no fractions of a whole and share no quantity: no number follows a division by 0.
    void partsOfNothing_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("firstPart");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("notWorked");
        QTest::newRow("ratio") << 0 << 0 << "a + b + c = 0: cannot be worked: division by zero" << 0;
        QTest::newRow("proportional parts") << 1 << 1 << "cannot be worked: division by zero" << 3;
    }
    void partsOfNothing() {
        QFETCH(int, page);
        QFETCH(int, firstPart);
        QFETCH(QString, shown);
        QFETCH(int, notWorked);
        testsupport::ShellFixture fx(true);
        RatioMaths* w = open(page);
        for (int i = firstPart; i < firstPart + 3; ++i) QVERIFY(enterValue(w, i, QStringLiteral("0")));
        VERIFY_SHOWS(w->Calcbox, shown);
        if (notWorked) QCOMPARE(int(texts(w->Calcbox).count(shown)), notWorked);
        QVERIFY(!showsPart(w->Calcbox, QStringLiteral("= 1")) && !showsPart(w->Calcbox, QStringLiteral("Total Quantity")));
    }

    // The share bars' labels stand under their bars, number over word, each in its bar's colour.
    void shareLabelsUnderTheBars() {
        testsupport::ShellFixture fx(true);
        RatioMaths* w = open(1);
        for (const QString& t : {QStringLiteral("25"), QStringLiteral("12"), QStringLiteral("5")})
            QVERIFY2(findText(w->Picture1, t), qPrintable(t));
        QCOMPARE(int(texts(w->Picture1).count(QStringLiteral("parts"))), 3);
        QVERIFY(!shows(w->Picture1, QStringLiteral("25 parts")));
        // One part is "part": 1 : 1 : 1000 reads 1 part, 1 part, 1000 parts under the bars, as beside them.
        for (int i = 1; i < 4; ++i) QVERIFY(enterValue(w, i, i < 3 ? QStringLiteral("1") : QStringLiteral("1000")));
        QCOMPARE(int(texts(w->Picture1).count(QStringLiteral("part"))), 2);
        QCOMPARE(int(texts(w->Picture1).count(QStringLiteral("parts"))), 1);
    }

    // The same pages in both windows differ only in topic number, trigger and the ratio page's calculations height.
    void differencesFromRatio_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("topicNumber");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("calcboxHeight");
        QTest::addColumn<bool>("editorTrigger");
        QTest::newRow("Ratio ratio") << "Ratio" << 61 << 0 << 148 << false;
        QTest::newRow("RatioMaths ratio") << "RatioMaths" << 134 << 0 << 134 << true;
        QTest::newRow("Ratio parts") << "Ratio" << 61 << 1 << 167 << false;
        QTest::newRow("RatioMaths parts") << "RatioMaths" << 134 << 1 << 167 << true;
    }
    void differencesFromRatio() {
        QFETCH(QString, window);
        QFETCH(int, topicNumber);
        QFETCH(int, page);
        QFETCH(int, calcboxHeight);
        QFETCH(bool, editorTrigger);
        testsupport::ShellFixture fx(true);
        Ratio* w = openNamed<Ratio>(window, topicNumber, page);
        QVERIFY(w);
        QCOMPARE(w->Caption().section(u':', 0, 0), QStringLiteral("RATIO"));
        QCOMPARE(shell::ToolbarMask(topicNumber), 15);
        QCOMPARE(w->Calcbox->pixelHeight(), calcboxHeight);
        QCOMPARE(w->trigger(0) != nullptr && !w->trigger(0)->isHidden(), editorTrigger);
        if (editorTrigger) {
            QCOMPARE(w->trigger(0)->text(), QStringLiteral("Equation Editor"));
            QVERIFY(w->trigger(1)->isHidden() && w->trigger(2)->isHidden());
        }
    }

    // An entry is stored as its magnitude, with no upper limit, and the label keeps what the dialog wrote; one beyond
    // single precision is refused and its label goes back to the value in use.
    void valueEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("ratio");
        QTest::newRow("negative") << "-7" << 7. << "(-7)"
                                  << "Ratio  25 : 7 : 5";
        QTest::newRow("large") << "100000" << 100000. << "100000"
                               << "Ratio  25 : 100000 : 5";
        QTest::newRow("beyond double precision") << "1E+400" << 12. << "12"
                                                 << "Ratio  25 : 12 : 5";
    }
    void valueEntry() {
        QFETCH(QString, entry);
        QFETCH(double, stored);
        QFETCH(QString, label);
        QFETCH(QString, ratio);
        testsupport::ShellFixture fx(true);
        RatioMaths* w = open(0);
        QVERIFY(enterValue(w, 1, entry));
        QCOMPARE(w->ValueB, stored);
        QCOMPARE(w->InputLabel[1]->caption(), label);
        VERIFY_SHOWS_ALL(w->Picture1, QStringList{ratio});
        QVERIFY(fx.boxes.empty());
        open(0);
        QCOMPARE(w->ValueB, 12.);
    }

    void equationEditorKeepsThePage() {
        testsupport::ShellFixture fx(true);
        RatioMaths* w = open(1);
        w->trigger(0)->click();
        forms::Form* editor = forms::FormRegistry::instance().existing(QStringLiteral("EquationEditor"));
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(shell::TopicPage(134), 1);
        QCOMPARE(w->Caption(), QStringLiteral("RATIO:   Proportional Parts Quantity Division."));
    }
};

VOLTARUNE_TEST_CLASS(TestRatioMaths)
#include "test_ratio_maths.moc"
