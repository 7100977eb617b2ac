// The algebra terms window: opened by name at a stored page, each page's defaults, entered values, the side limit
// of the formula page, and what it shows differently from Algebra 1 over the pages the two share.
#include <QtTest>
#include "support/TestMain.h"

#include "AlgebraChecks.h"
#include "topics/algebra/Algebra1.h"
#include "topics/algebra/Algebra1Maths.h"
#include "values/ValueEntry.h"

using namespace pagecheck;
using namespace algebracheck;
using topics::algebra::Algebra1;
using topics::algebra::Algebra1Maths;

namespace {

constexpr int kTopicNumber = 133;

// Opens a window by its registered name as a caller does: the page stored in its topic entry (page 0 leaves the
// entry as it was), then its set-up.
template <class W>
W* openNamed(const char* name, int topicNumber, int page) {
    if (page != 0) shell::TopicPage(topicNumber) = page;
    auto* w = dynamic_cast<W*>(forms::FormRegistry::instance().form(QString::fromUtf8(name)));
    if (!w) return nullptr;
    w->show();
    shell::CurrentForm = w;
    w->Proc_1();
    return w;
}

Algebra1Maths* open(int page) {
    return openNamed<Algebra1Maths>("Algebra1Maths", kTopicNumber, page);
}

// The short strokes of the calculations: every line that is not level, as its start and its run and rise.
QList<QLineF> strokes(const picture::PictureBox* p) {
    QList<QLineF> out;
    for (const picture::DrawOp& op : p->drawLog())
        if (op.kind == picture::DrawOp::Line && op.p1.y() != op.p2.y()) out << QLineF(op.p1, op.p2);
    return out;
}

int nonEmptyNotes() {
    int n = 0;
    for (const QString* t : {&shell::TheoryText1, &shell::TheoryText2, &shell::TheoryText3, &shell::TheoryText4})
        n += t->isEmpty() ? 0 : 1;
    return n;
}

}  // namespace

class TestAlgebra1Maths : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        pageColumns();
        QTest::addColumn<int>("notes");
        QTest::addColumn<QString>("kind");  // of every value button
        // The negative group is listed term by term, and the editor line has its brackets paired.
        QTest::newRow("like terms, negative group listed and editor line balanced")
            << 0 << "ALGEBRA 1:   Combining of Like Terms." << QStringList{"Variable a=9"}
            << QStringList{"Find the sum of the following.", "Result when a is '9' = 90", "Variable a = 9", "Examples.",
                           "Further simplification is possible i.e. -1a is normally written as -a.",
                           "and -8a, -5a, -4a, -1a, -2a",
                           u("(-8) × a + (-5) × a + (-4) × a + (-1) × a + (-2) × a")}
            << QStringList{"6 + 3 + 4 + 7 + 3 + 2 + 5 = 30", u("30 × 9 = 270"), u("(-20) × 9 = (-180)"),
                           "270 + (-180) = 90"}
            << 4 << "Decimal No.";
        QTest::newRow("unlike terms") << 1 << "ALGEBRA 1:   Combining of Unlike Terms."
                                      << QStringList{"Variable a=9", "Variable b=6", "Variable c=2", "Variable d=3"}
                                      << QStringList{"(-3a) + 7a + (-2a) = 2a = 18",
                                                     "(-5b) + (-7b) = (-12b) = (-72)",
                                                     "9c + 4c + (-5c) + 2c + 5c = 15c = 30",
                                                     "4d + 8d = 12d = 36",
                                                     "2a + (-12b) + 15c + 12d",
                                                     "Variable d = 3",
                                                     u("4 × d + 8 × d")}
                                      << QStringList{u("2 × 9 = 18"), u("(-12) × 6 = (-72)"), u("15 × 2 = 30"),
                                                     u("12 × 3 = 36")}
                                      << 4 << "Decimal No.";
        QTest::newRow("changing the signs")
            << 2 << "ALGEBRA 1:   Changing the Signs."
            << QStringList{"Variable a=9", "Variable b=6", "Variable c=2", "Variable d=3"}
            << QStringList{"a + (b - c + d) = 16",
                           "a + b - c + d = 16",
                           "a - (b + c - d) = 4",
                           "a - b - c + d = 4",
                           "Rules for removing brackets.",
                           "a - (b - c) = a - b + c",
                           "a - (b + c - d)   a - b + c - d"}
            << QStringList{"9 + (6 - 2 + 3) = 16", "9 + 6 - 2 + 3 = 16", "9 - (6 + 2 - 3) = 4", "9 - 6 - 2 + 3 = 4"}
            << 4 << "Decimal No.";
        QTest::newRow("formula transformation")
            << 3 << "ALGEBRA 1:   Formula Transformation." << QStringList{"Side a=9cm", "Side b=6cm"}
            << QStringList{u("Area c = 54cm²"), "Side a = 9cm", "Side b = 6cm", u("c = a × b")}
            << QStringList{"1).  9 =", u("4).  9 × 6 = 54"), u("5).  54 = 9 × 6"), "3).   6 ="} << 2 << "Length.";
        QTest::newRow("addition") << 4 << "ALGEBRA 1:   Algebra Addition."
                                  << QStringList{"Variable a=9", "Variable b=6"}
                                  << QStringList{"8a + b + 4b", "= 102", "a = 7 : b = 3"}
                                  << QStringList{u("= (8 × 9 ) + (1 × 6) + (4 × 6)"), "= 102"} << 4 << "Decimal No.";
        QTest::newRow("subtraction") << 5 << "ALGEBRA 1:   Algebra Subtraction." << QStringList{"Variable b=6"}
                                     << QStringList{"7b - 9b", "= (-12)", "Variable b = 6"}
                                     << QStringList{u("= (7 × 6) - (9 × 6)"), u("= -2 × 6"), "= (-12)"} << 4
                                     << "Decimal No.";
        QTest::newRow("addition and subtraction")
            << 6 << "ALGEBRA 1:   Algebra Addition and Subtraction." << QStringList{"Variable a=9"}
            << QStringList{"8a + 3a - 4a", "= 63"} << QStringList{u("= (8 × 9 ) + (3 × 9 ) - (4 × 9)"), "= 63"} << 4
            << "Decimal No.";
        QTest::newRow("subtraction and addition")
            << 7 << "ALGEBRA 1:   Algebra Subtraction and Addition." << QStringList{"Variable a=9", "Variable b=6"}
            << QStringList{"7a - 2b + 4a", "= 87"} << QStringList{u("= (7 × 9 ) - (2 × 6) + (4 × 9)"), "= 87"} << 4
            << "Decimal No.";
    }
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(int, notes);
        QFETCH(QString, kind);
        testsupport::ShellFixture fx(true);
        Algebra1Maths* w = open(page);
        verifyPage(w);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(w->HeadingText, QStringLiteral("ALGEBRA 1"));
        QCOMPARE(shell::TopicPage(kTopicNumber), page);
        w->TheoryButton();
        QCOMPARE(nonEmptyNotes(), notes);
        for (QPushButton* b : w->SelectButton)
            if (!b->isHidden()) {
                b->click();
                QCOMPARE(values::CurrentInputKind, kind);
            }
    }

    // Entries go into the variable of the page's button, as they are on every page but the formula page, which
    // limits each side to a magnitude of 9 once and rewrites its label as a length; the next set-up brings the
    // defaults back.
    void enteredValues_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("entry");   // index=value
        QTest::addColumn<QString>("button");  // caption=label as the dialog or the limit wrote it
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("calculation");
        QTest::addColumn<QString>("limitedTo");  // the limited value's text, empty when not limited
        QTest::newRow("fractional a") << 0 << "0=7.3"
                                      << "Variable a=7.3" << QStringList{"Result when a is '7.30' = 73"}
                                      << QStringList{u("30 × 7.30 = 219")} << QString();
        // The lines write a with the digits it holds: 30 × 1.234 is 37.02, and the sum 12.34.
        QTest::newRow("three decimals") << 0 << "0=1.234"
                                        << "Variable a=1.234" << QStringList{"Result when a is '1.234' = 12.34"}
                                        << QStringList{u("30 × 1.234 = 37.02"), u("(-20) × 1.234 = (-24.68)"),
                                                       "37.02 + (-24.68) = 12.34"}
                                        << QString();
        QTest::newRow("three decimals, unlike terms")
            << 1 << "0=1.234"
            << "Variable a=1.234" << QStringList{"(-3a) + 7a + (-2a) = 2a = 2.47"} << QStringList{u("2 × 1.234 = 2.47")}
            << QString();
        QTest::newRow("negative a") << 0 << "0=-3.5"
                                    << "Variable a=(-3.5)" << QStringList{"Variable a = (-3.50)"}
                                    << QStringList{"(-105) + ( 70) = (-35)"} << QString();
        QTest::newRow("variable d") << 1 << "3=3.2"
                                    << "Variable d=3.2" << QStringList{"4d + 8d = 12d = 38.40"}
                                    << QStringList{u("12 × 3.20 = 38.40")} << QString();
        // Beyond single precision: refused, the label back to the value in use.
        QTest::newRow("d too large") << 1 << "3=1e400"
                                     << "Variable d=3" << QStringList{"4d + 8d = 12d = 36"}
                                     << QStringList{u("12 × 3 = 36")} << QString();
        QTest::newRow("negative b") << 2 << "1=-2"
                                    << "Variable b=(-2)" << QStringList{"a + (b - c + d) = 8"}
                                    << QStringList{"9 + ((-2) - 2 + 3) = 8"} << QString();
        QTest::newRow("side at the limit")
            << 3 << "0=9"
            << "Side a=9cm" << QStringList{"Side a = 9cm"} << QStringList{u("4).  9 × 6 = 54")} << QString();
        QTest::newRow("side just over") << 3 << "0=9.5"
                                        << "Side a=9cm" << QStringList{"Side a = 9cm"}
                                        << QStringList{u("4).  9 × 6 = 54")} << "9cm";
        // No side is negative: a negative one is raised to 0.
        QTest::newRow("side over the other way") << 3 << "1=-12"
                                                 << "Side b=0cm" << QStringList{u("Area c = 0cm²")}
                                                 << QStringList{u("4).  9 × 0 = 0")} << "0cm";
        QTest::newRow("side negative inside") << 3 << "1=-5"
                                              << "Side b=0cm" << QStringList{"Side b = 0cm"}
                                              << QStringList{u("4).  9 × 0 = 0")} << "0cm";
        QTest::newRow("large b") << 4 << "1=30"
                                 << "Variable b=30" << QStringList{"= 222"} << QStringList{"= 222"} << QString();
        QTest::newRow("b alone") << 5 << "0=2.5"
                                 << "Variable b=2.5" << QStringList{"Variable b = 2.50"}
                                 << QStringList{u("= (7 × 2.50) - (9 × 2.50)"), "= (-5)"} << QString();
    }
    void enteredValues() {
        QFETCH(int, page);
        QFETCH(QString, entry);
        QFETCH(QString, button);
        QFETCH(QStringList, picture);
        QFETCH(QStringList, calculation);
        QFETCH(QString, limitedTo);
        testsupport::ShellFixture fx(true);
        Algebra1Maths* w = open(page);
        QVERIFY(typeValue(w, entry.section('=', 0, 0).toInt(), entry.section('=', 1)));
        QVERIFY2(shownValueButtons(w).contains(button), qPrintable(shownValueButtons(w).join(u'|')));
        VERIFY_SHOWS_ALL(w->Picture1, picture);
        VERIFY_SHOWS_ALL(w->Calcbox, calculation);
        QCOMPARE(int(fx.boxes.size()), limitedTo.isEmpty() ? 0 : 1);
        if (!limitedTo.isEmpty()) {
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            // A side beyond 9 is restricted to it; a negative one is raised to 0.
            const bool negative = entry.section('=', 1).startsWith(u'-');
            QCOMPARE(fx.boxes[0].prompt,
                     (negative ? QStringLiteral("Your input value is out of range and must be greater than or equal to ")
                               : QStringLiteral("Your input value is out of range and has been restricted to ")) +
                         limitedTo);
        }
        QCOMPARE(open(page), w);
        QCOMPARE((std::array{w->VariableA, w->VariableB, w->VariableC, w->VariableD}),
                 (std::array{9., 6., 2., 3.}));
    }

    // The five shared pages draw the same texts in both windows; they differ in topic number, the place of the
    // triggers, the height of the collecting pages' calculations, the struck values of the formula page and the
    // result the subtraction page's calculations end with.
    void differencesFromAlgebra1_data() {
        QTest::addColumn<int>("page");  // as Algebra 1 numbers it
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("algebra1Height");
        QTest::addColumn<int>("mathsHeight");
        QTest::addColumn<QList<int>>("strokeRows");
        QTest::addColumn<QStringList>("algebra1Only");
        QTest::newRow("formula transformation")
            << 0 << QString() << 300 << 300 << QList<int>{109, 102, 224, 239} << QStringList{};
        QTest::newRow("addition") << 1 << QString() << 148 << 134 << QList<int>{} << QStringList{};
        QTest::newRow("subtraction") << 2 << QString() << 148 << 134 << QList<int>{} << QStringList{};
        // At a b near the entry limit both windows work every line in double precision: 7b, 9b and -2b alike.
        QTest::newRow("subtraction near the entry limit")
            << 2 << "0=1e38" << 148 << 134 << QList<int>{} << QStringList{};
        QTest::newRow("addition and subtraction") << 3 << QString() << 148 << 134 << QList<int>{} << QStringList{};
        QTest::newRow("subtraction and addition") << 4 << QString() << 148 << 134 << QList<int>{} << QStringList{};
    }
    void differencesFromAlgebra1() {
        QFETCH(int, page);
        QFETCH(QString, entry);
        QFETCH(int, algebra1Height);
        QFETCH(int, mathsHeight);
        QFETCH(QList<int>, strokeRows);
        QFETCH(QStringList, algebra1Only);
        testsupport::ShellFixture fx(true);
        Algebra1* a1 = openNamed<Algebra1>("Algebra1", 67, page);
        Algebra1* maths = openNamed<Algebra1>("Algebra1Maths", kTopicNumber, page + 3);
        QVERIFY(a1 && maths);
        if (!entry.isEmpty()) QVERIFY(enterAll(a1, {entry}) && enterAll(maths, {entry}));

        QCOMPARE(maths->Caption(), a1->Caption());
        QCOMPARE(shownValueButtons(maths), shownValueButtons(a1));
        QCOMPARE(texts(maths->Picture1), texts(a1->Picture1));
        QStringList calculation = texts(a1->Calcbox);
        for (const QString& t : algebra1Only) QVERIFY2(calculation.removeOne(t), qPrintable(joined(a1->Calcbox)));
        QCOMPARE(texts(maths->Calcbox), calculation);

        QCOMPARE(shell::ToolbarMask(67), 15);
        QCOMPARE(shell::ToolbarMask(kTopicNumber), 15);
        QCOMPARE(a1->Calcbox->pixelHeight(), algebra1Height);
        QCOMPARE(maths->Calcbox->pixelHeight(), mathsHeight);
        QCOMPARE(maths->trigger(0)->x() * 15, 9000);
        QCOMPARE(a1->trigger(0)->x() * 15, 8760);
        QVERIFY(strokes(a1->Calcbox).isEmpty());
        const QList<QLineF> struck = strokes(maths->Calcbox);
        QCOMPARE(int(struck.size()), int(strokeRows.size()));
        for (qsizetype i = 0; i < struck.size(); ++i) {
            QCOMPARE(struck[i].p1().y(), double(strokeRows[i]));
            QCOMPARE(struck[i].dy(), -10.0);
            QVERIFY(struck[i].dx() > 0);
        }
    }

    // Each stroke crosses the value it cancels: the denominator b and the b after the sign on line 3, then the a
    // of the numerator and the denominator a of the second example's line 2.
    void strokesCrossTheCancelledValues_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("crossed");  // the text under each stroke's middle
        QTest::newRow("defaults") << QString() << QStringList{"6", u("× 6"), u("9 × 6"), "9"};
        QTest::newRow("wider side") << "0=4.5" << QStringList{"6", u("× 6"), u("4.50 × 6"), "4.50"};
    }
    void strokesCrossTheCancelledValues() {
        QFETCH(QString, entry);
        QFETCH(QStringList, crossed);
        testsupport::ShellFixture fx(true);
        Algebra1Maths* w = open(3);
        if (!entry.isEmpty()) QVERIFY(enterAll(w, {entry}));
        const QList<QLineF> struck = strokes(w->Calcbox);
        QCOMPARE(int(struck.size()), int(crossed.size()));
        for (qsizetype i = 0; i < struck.size(); ++i) {
            // A text of size 8 stands about 12 units high below its position, each character under 8 units wide.
            const QPointF middle = struck[i].center();
            bool under = false;
            for (const picture::DrawOp* op : w->Calcbox->texts())
                under = under ||
                        (op->text == crossed[i] && QRectF(op->p1, QSizeF(8 * op->text.size(), 12)).contains(middle));
            QVERIFY2(under, qPrintable(crossed[i] + " at " + QString::number(middle.x()) + "," +
                                       QString::number(middle.y()) + " in " + joined(w->Calcbox)));
        }
    }

    void equationEditorKeepsThePage() {
        testsupport::ShellFixture fx(true);
        Algebra1Maths* w = open(6);
        w->trigger(0)->click();
        forms::Form* editor = forms::FormRegistry::instance().existing(QStringLiteral("EquationEditor"));
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(w->Caption(), QStringLiteral("ALGEBRA 1:   Algebra Addition and Subtraction."));
    }
};

VOLTARUNE_TEST_CLASS(TestAlgebra1Maths)
#include "test_algebra1_maths.moc"
