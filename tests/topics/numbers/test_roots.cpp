// The roots window: each page's defaults, its worked check and calculation, value changes and the cube's fixed size.
#include <QtTest>
#include "support/PageChecks.h"
#include "pagedump/LayoutCheck.h"
#include "support/TestMain.h"

#include "../signals/SignalsTestSupport.h"
#include "shell/SharedWindows.h"
#include "topics/kit/TopicKit.h"
#include "topics/numbers/Roots.h"

using namespace signalstest;
using topics::numbers::Roots;

namespace {

Roots* open(int page) {
    return openPage<Roots>(QStringLiteral("Roots"), page);
}

using pagecheck::u;

}  // namespace

class TestRoots : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::addColumn<int>("mask");
        QTest::newRow("square roots") << 0 << "ROOTS:   Square Roots." << QStringList{"Number=2.54"}
                                      << QStringList{"Number ...  2.54", "2.54", "Square root =  1.59373774505092",
                                                     u("when N² = n"), "Sqr(27)"}
                                      << QStringList{"Check.", u("= 1.59373774505092 × 1.59373774505092 = 2.54")} << 15;
        QTest::newRow("root of a product")
            << 1 << "ROOTS:   Square Root of a Product." << QStringList{"Value a=5", "Value b=2.30", "Value c=9.40"}
            << QStringList{"a = 5",    "b = 2.30",
                           "c = 9.40", u("5 × 2.30 × 9.40"),
                           "= 10.40",  u("Sqr(a) × Sqr(b) × Sqr(c)")}
            << QStringList{u("5 × 2.30 × 9.40"), "108.10", "= 10.40"} << 15;
        QTest::newRow("cube roots") << 2 << "ROOTS:   Cube Roots." << QStringList{u("Number=2.54cm³")}
                                    << QStringList{u("Cube number = 2.54cm³"), "Side = 1.36cm", u("1.364409 × 1.364409 × 1.364409"),
                                                   "1.36cm", "64 ^(1 / 3)"}
                                    << QStringList{} << 7;
    }
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        QFETCH(int, mask);
        testsupport::ShellFixture fx(true);
        Roots* w = open(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), caption);
        QCOMPARE(shownValueButtons(w), buttons);
        for (const QString& t : pictureTexts) QVERIFY2(texts(w->Picture1).contains(t), qPrintable(t));
        QCOMPARE(texts(w->Calcbox).isEmpty(), calculationTexts.isEmpty());
        for (const QString& t : calculationTexts) QVERIFY2(texts(w->Calcbox).contains(t), qPrintable(t));
        QCOMPARE(shell::ToolbarMask(54), mask);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Equation Editor"));
        QVERIFY(!w->trigger(0)->isHidden());
        QVERIFY(w->trigger(1)->isHidden());
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty() && !shell::TheoryText2.isEmpty());
    }

    void valueChanges_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::newRow("a square number") << 0 << 0 << "16" << QStringList{"Number ...  16", "Square root =  4"};
        QTest::newRow("every typed digit: 0.123456 was shown as 0.12 beside the root of 0.123456")
            << 0 << 0 << "0.123456"
            << QStringList{"Number ...  0.123456", "0.123456", "Square root =  0.351363060095964"};
        QTest::newRow("0.999 was shown as 1, its root 0.9995 written without the 0 before the point")
            << 0 << 0 << "0.999" << QStringList{"Number ...  0.999", "Square root =  0.999499874937461"};
        QTest::newRow("another product") << 1 << 1 << "4" << QStringList{"b = 4", u("5 × 4 × 9.40"), "= 13.71"};
        QTest::newRow("a cube number") << 2 << 0 << "125" << QStringList{u("Cube number = 125cm³"), "Side = 5cm"};
        QTest::newRow("no cube") << 2 << 0 << "0" << QStringList{u("Cube number = 0cm³"), "Side = 0cm"};
        QTest::newRow("3.375 was shown as 3.38 beside its side of 1.50")
            << 2 << 0 << "3.375"
            << QStringList{u("Cube number = 3.375cm³"), "3.375", u("1.5 × 1.5 × 1.5"), "Side = 1.50cm"};
        QTest::newRow("0.12345678 was shown as 0.12, whose side is 0.49, beside a side of 0.50")
            << 2 << 0 << "0.12345678"
            << QStringList{u("Cube number = 0.12345678cm³"), "0.12345678", u("0.49793385 × 0.49793385 × 0.49793385"),
                           "Side = 0.50cm"};
    }
    // The product's working at a typed entry: its factors carry the digits the shown product needs.
    void productWorkingAtAnEntry() {
        testsupport::ShellFixture fx(true);
        Roots* w = open(1);
        // 12.35 x 2.30 x 9.40 is 267.01, the shown factors give the shown result.
        QVERIFY(enter(w, 0, QStringLiteral("12.345")));
        VERIFY_SHOWS_ALL(w->Calcbox, (QStringList{u("12.345 × 2.30 × 9.40"), "266.90"}));
    }
    void valueChanges() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QStringList, pictureTexts);
        testsupport::ShellFixture fx(true);
        Roots* w = open(page);
        const qsizetype lines = w->Picture1->drawLog().size();
        QVERIFY(enter(w, index, typed));
        for (const QString& t : pictureTexts) QVERIFY2(texts(w->Picture1).contains(t), qPrintable(t));
        // The cube keeps its size whatever the number.
        if (page == 2) QCOMPARE(w->Picture1->drawLog().size(), lines);
        // Choosing the page again brings the defaults back.
        open(page);
        QCOMPARE(w->RootNumber, 2.54);
        QCOMPARE(w->ValueB, 2.3);
    }

    // Values past seven digits keep every digit: the number as typed, the product of three 99999s and its root.
    void valuesPastSevenDigits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::newRow("a nine-digit number") << 0 << QStringList{"123456789"}
                                             << QStringList{"Number ...  123456789", "Square root =  11111.1110605556"}
                                             << QStringList{u("= 11111.1110605556 × 11111.1110605556 = 123456789")};
        // The cube root with the figures that cube back to the number: 46.415734³ is 99999.00.
        QTest::newRow("a large cube") << 2 << QStringList{"99999"}
                                      << QStringList{u("46.415734 × 46.415734 × 46.415734"), "Side = 46.42cm"}
                                      << QStringList{};
        QTest::newRow("a fifteen-digit product")
            << 1 << QStringList{"99999", "99999", "99999"} << QStringList{"= 31622302.26"}
            << QStringList{"999970000299999", "= 31622302.26"};
    }
    void valuesPastSevenDigits() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        Roots* w = open(page);
        for (int i = 0; i < int(entries.size()); ++i) {
            QVERIFY(enter(w, i, entries[i]));
            if (page != 2) QCOMPARE(w->InputLabel[size_t(i)]->caption(), entries[i]);
        }
        for (const QString& t : pictureTexts) QVERIFY2(texts(w->Picture1).contains(t), qPrintable(t));
        for (const QString& t : calculationTexts) QVERIFY2(texts(w->Calcbox).contains(t), qPrintable(t));
    }

    // The product's line stays inside the picture and the calculations box at the longest entries, its result
    // whole in both.
    void productLinesInsideTheirFrames_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("result");
        QTest::newRow("nine digits each: the separate roots and the result once ran past both right edges")
            << "999999999" << "= 31622776554249.63";
        QTest::newRow("five digits each") << "99999" << "= 31622302.26";
        QTest::newRow("a decimal") << "0.0001" << u("= 1E-06");
    }
    void productLinesInsideTheirFrames() {
        QFETCH(QString, entry);
        QFETCH(QString, result);
        testsupport::ShellFixture fx(true);
        Roots* w = open(1);
        for (int i = 0; i < 3; ++i) QVERIFY(enter(w, i, entry));
        const QStringList findings =
            pagedump::pastRightEdgeFindings(w->Picture1) + pagedump::pastRightEdgeFindings(w->Calcbox);
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QStringLiteral(" | "))));
        QVERIFY2(texts(w->Picture1).contains(result), qPrintable(texts(w->Picture1).join(QStringLiteral(" | "))));
        QVERIFY2(texts(w->Calcbox).contains(result), qPrintable(texts(w->Calcbox).join(QStringLiteral(" | "))));
    }

    // The check squares the shown root back to the number as typed.
    void checkLineOfTheEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("line");
        QTest::newRow("a square number") << "16" << u("= 4 × 4 = 16");
        QTest::newRow("a decimal below 1: its square is 0.999, not the rounded 1")
            << "0.999" << u("= 0.999499874937461 × 0.999499874937461 = 0.999");
        QTest::newRow("six decimals: the square is 0.123456, not 0.12")
            << "0.123456" << u("= 0.351363060095964 × 0.351363060095964 = 0.123456");
    }
    void checkLineOfTheEntry() {
        QFETCH(QString, entry);
        QFETCH(QString, line);
        testsupport::ShellFixture fx(true);
        Roots* w = open(0);
        QVERIFY(enter(w, 0, entry));
        QVERIFY2(texts(w->Calcbox).contains(line), qPrintable(texts(w->Calcbox).join(QStringLiteral(" | "))));
        QCOMPARE(w->InputLabel[0]->caption(), entry);
    }

    // The cube's side labels stand clear of its edges, whatever the number's text.
    void cubeLabelsClearOfTheEdges_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("2.54") << "2.54";
        QTest::newRow("0.001") << "0.001";
        QTest::newRow("999999") << "999999";
    }
    void cubeLabelsClearOfTheEdges() {
        QFETCH(QString, entry);
        testsupport::ShellFixture fx(true);
        Roots* w = open(2);
        QVERIFY(enter(w, 0, entry));
        const QStringList findings = pagedump::layoutFindings(w->Picture1);
        QVERIFY2(findings.filter(QStringLiteral("crosses:")).isEmpty(), qPrintable(findings.join(QStringLiteral(" | "))));
    }

    // The product of the three sides stays inside the picture whatever its figures, clear of the cube it moves towards.
    void cubeWorkingInsideThePicture_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("product");
        QTest::newRow("2.54") << "2.54" << u("1.364409 × 1.364409 × 1.364409");
        QTest::newRow("12345678: eleven-figure sides ran past the right edge")
            << "12345678" << u("231.12041847 × 231.12041847 × 231.12041847");
        QTest::newRow("123456789012345: fifteen-figure sides ran far past the right edge")
            << "123456789012345" << u("49793.3859234771 × 49793.3859234771 × 49793.3859234771");
    }
    void cubeWorkingInsideThePicture() {
        QFETCH(QString, entry);
        QFETCH(QString, product);
        testsupport::ShellFixture fx(true);
        Roots* w = open(2);
        QVERIFY(enter(w, 0, entry));
        QVERIFY2(texts(w->Picture1).contains(product), qPrintable(texts(w->Picture1).join(QStringLiteral(" | "))));
        const QStringList findings = pagedump::pastRightEdgeFindings(w->Picture1) +
                                     pagedump::layoutFindings(w->Picture1).filter(QStringLiteral("crosses:"));
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QStringLiteral(" | "))));
    }

    // The notes define the powers as a teacher does.
    void notesDefineThePowers_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("note");
        QTest::newRow("a square: the number multiplied by itself")
            << 0 << "The square of a number is the number multiplied by itself: 4 squared is 4 × 4 = 16.";
        QTest::newRow("a cube: three factors, 9 × 9 × 9, not the number multiplied by itself three times")
            << 2 << "The cube of a number is the number taken three times as a factor: 9 cubed is 9 × 9 × 9 = 729";
    }
    void notesDefineThePowers() {
        QFETCH(int, page);
        QFETCH(QString, note);
        testsupport::ShellFixture fx(true);
        Roots* w = open(page);
        w->TheoryButton();
        QVERIFY2(shell::TheoryText1.contains(note), qPrintable(shell::TheoryText1));
    }

    void equationEditorTrigger() {
        testsupport::ShellFixture fx(true);
        Roots* w = open(1);
        w->trigger(0)->click();
        forms::Form* editor = forms::FormRegistry::instance().existing(QStringLiteral("EquationEditor"));
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(w->ValueA, 5.0);
    }
};

VOLTARUNE_TEST_CLASS(TestRoots)
#include "test_roots.moc"
