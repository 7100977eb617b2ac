// The fractions window: each page's defaults, the conversions and the four operations with their simplification,
// the subtraction's input error, zero denominators and the pie's dividing lines.
#include <QFontMetricsF>
#include <QtTest>
#include "support/TestMain.h"

#include "support/LayoutChecks.h"
#include "support/PageChecks.h"
#include "topics/numbers/Fractions.h"

using namespace pagecheck;
using topics::numbers::Fractions;

namespace {

// Callers rely on a second call acting on the window already open: choosingAPageRestoresDefaults
// opens page 2 and then reads the new values through the pointer it got for page 6.
Fractions* open(int page) {
    return openPage<Fractions>(QStringLiteral("Fractions"), page);
}

using pagecheck::u;

// An entry is "index=value", where the index numbers the page's value buttons from 0. On the four
// operation pages 0 to 3 are n1, d1, n2 and d2, so "3=0" types 0 into d2. Buttons that are not
// named keep the page's defaults, and an empty list leaves the page untouched and succeeds. The
// first entry that typeValue turns down ends the loop with false, and later entries are not typed.
bool enterAll(shell::TopicWindow* w, const QStringList& entries) {
    for (const QString& e : entries)
        if (!typeValue(w, e.section(u'=', 0, 0).toInt(), e.section(u'=', 1))) return false;
    return true;
}

// The pies' dividing lines: grey lines 20 units long (the grey example fractions' bars are shorter).
int dividingLines(const Fractions* w) {
    // The count depends on both the exact grey and the length, so a change of either in the
    // drawing turns up here as a count of 0. Lengths within about 0.6 of 20 pass.
    int n = 0;
    for (const picture::DrawOp& op : w->Picture1->drawLog())
        if (op.kind == picture::DrawOp::Line && op.colour == QColor(128, 128, 128) &&
            near(std::hypot(op.p2.x() - op.p1.x(), op.p2.y() - op.p1.y()), 20, 0.6))
            ++n;
    return n;
}

// The test is for finite values, so an infinity counts as well as a NaN. The fields are read
// whatever the kind of the operation, so one that a kind does not use must hold a finite number
// too.
bool anyNaN(const Fractions* w) {
    for (const picture::DrawOp& op : w->Picture1->drawLog())
        for (double v : {op.p1.x(), op.p1.y(), op.p2.x(), op.p2.y(), op.radius, op.start, op.end})
            if (!std::isfinite(v)) return true;
    return false;
}

}  // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data. A test here builds its own ShellFixture before it opens the window, so the fixture is in
// place while the page is set up.
class TestFractions : public QObject {
    Q_OBJECT
private slots:
    // The column names and types must match the QFETCH lines of defaultPages, as Qt Test looks
    // them up by name at run time. The buttons are listed as "name=value" in the order they are
    // shown.
    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("pictureTexts");
        // 1.25 is written over 100 as 125/100. The highest common factor is 25, which leaves 5/4,
        // and the check line divides back to 1.25.
        QTest::newRow("proper and improper")
            << 0 << "FRACTIONS:   Proper and Improper Fractions." << QStringList{"Decimal No.=1.25"}
            << QStringList{"Decimal Number = 1.25",
                           "Expressed as an Improper Fraction",
                           "125",
                           "100",
                           "To simplify fraction Numerator and Denominator divided by 25",
                           "As a simplified Improper Fraction",
                           u("Check. 5 ÷ 4 = 1.25")};
        // The whole 1 is split off first, so the fraction part alone is simplified: 25/100 divided
        // by 25 is 1/4.
        QTest::newRow("mixed numbers") << 1 << "FRACTIONS:   Mixed Numbers." << QStringList{"Decimal No.=1.25"}
                                       << QStringList{"Expressed as a Mixed Number   1", "25", "100",
                                                      "As a simplified Mixed Number   1", "4",
                                                      "Fractions are simplified by dividing by the Highest",
                                                      "See topic Highest Common Factor."};
        // Over the common multiple 40, 2/5 is 16/40 and 1/8 is 5/40, so the sum is 21/40, already
        // in lowest terms.
        QTest::newRow("addition")
            << 2 << "FRACTIONS:   Addition of Fractions." << QStringList{"n1=2", "d1=5", "n2=1", "d2=8"}
            << QStringList{
                   "Find LCM of 5 and 8.", "16", "40", u("n1 = n1 × 8 : n2 = n2 × 5"), "21", "n1 = 2", "d2 = 8"};
        // The same operands as for addition: 16/40 less 5/40 leaves 11/40.
        QTest::newRow("subtraction") << 3 << "FRACTIONS:   Subtraction of Fractions."
                                     << QStringList{"n1=2", "d1=5", "n2=1", "d2=8"}
                                     << QStringList{"find LCM of 5 and 8.", "16", "11", "(3 / 5) - (1 / 8)"};
        // The products are 2 × 1 = 2 and 5 × 8 = 40. Their common factor 2 turns 2/40 into 1/20.
        QTest::newRow("multiplication")
            << 4 << "FRACTIONS:   Multiplication of Fractions." << QStringList{"n1=2", "d1=5", "n2=1", "d2=8"}
            << QStringList{u("2 × 1"),     u("5 × 8"), "2",  "40",
                           "divided by 2", "1",        "20", "Graphical representation of multiplying fractions."};
        // With the second fraction inverted, 2/5 × 8/1 is 16/5. That is 3 1/5, shown as the whole
        // part "= 3" and as 3.20 at two decimals.
        QTest::newRow("division") << 5 << "FRACTIONS:   Division of Fractions."
                                  << QStringList{"n1=2", "d1=5", "n2=1", "d2=8"}
                                  << QStringList{u("2 × 8"), u("5 × 1"),  "16",
                                                 "= 3",      "Ans. 3.20", "Invert n2, d2 and multiply."};
        QTest::newRow("to decimals: 0.4 with its 0 before the point, not .4")
            << 6 << "FRACTIONS:   Fractions to Decimals." << QStringList{"n=2", "d=5"}
            << QStringList{u("= 2 ÷ 5"), "= 0.4",
                                                    "Divide the denominator into the numerator."};
        QTest::newRow("to percentages") << 7 << "FRACTIONS:   Fractions to Percentages." << QStringList{"n=2", "d=5"}
                                        << QStringList{u("=  (2 ÷ 5) × 100"), "= 40%",
                                                       "Divide n by d and multiply by 100."};
    }
    // The page is checked just as it opens, with nothing typed, so a changed default breaks the
    // caption, button or picture row it feeds.
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, pictureTexts);
        testsupport::ShellFixture fx(true);
        Fractions* w = open(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), caption);
        QCOMPARE(shownValueButtons(w), buttons);
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        // The working goes to Picture1 on these pages, so the calculation box has to stay empty.
        QVERIFY(texts(w->Calcbox).isEmpty());
        QCOMPARE(shell::ToolbarMask(62), 7);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Equation Editor"));
        QVERIFY(!w->trigger(0)->isHidden());
        // The theory strings belong to the shell and not to the window, so they are read after
        // this call has filled them.
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty() && !shell::TheoryText3.isEmpty());
        QVERIFY(fx.boxes.empty());
    }

    // The absent texts are looked for with showsPart, so a fragment such as "To simplify" is
    // enough to rule out a whole line. For the same reason an absent text must not be a piece of
    // something the page rightly shows.
    void workedCases_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // Simplified means in lowest terms: 3125/100000 divided by 3125 is 1/32; dividing by 625 left 5/160.
        QTest::newRow("0.03125 in lowest terms is 1/32, not 5/160")
            << 0 << QStringList{"0=0.03125"}
            << QStringList{"Expressed as a Proper Fraction =",
                           "3125",
                           "100000",
                           "To simplify fraction Numerator and Denominator are divided by 3125",
                           "1",
                           "32",
                           u("Check. 1 ÷ 32 = 0.03125")}
            << QStringList{"160"};
        // The whole part stays in the numerator: 303125/100000 divided by 3125 is 97/32. Stopping
        // at the smaller factor 625 would leave 485/160.
        QTest::newRow("3.03125 as an improper fraction is 97/32, not 485/160")
            << 0 << QStringList{"0=3.03125"}
            << QStringList{"303125", "100000", "To simplify fraction Numerator and Denominator divided by 3125", "97",
                           "32", u("Check. 97 ÷ 32 = 3.03125")}
            << QStringList{"485", "160"};
        // The whole 4 is kept apart, so the fraction worked on is 3125/100000, the same one as for
        // 0.03125.
        QTest::newRow("4.03125 as a mixed number is 4 1/32, not 4 5/160")
            << 1 << QStringList{"0=4.03125"}
            << QStringList{"Expressed as a Mixed Number   4", "3125", "100000",
                           "To simplify fraction Numerator and Denominator are divided by 3125", "32"}
            << QStringList{"160"};
        // 3 and 10 share no factor above 1, so the simplifying line has to be left out and the
        // check follows directly.
        QTest::newRow("0.3") << 0 << QStringList{"0=0.3"} << QStringList{"3", "10", u("Check. 3 ÷ 10 = 0.3")}
                             << QStringList{"To simplify"};
        // Without a fractional part there is nothing to write over a power of ten, so neither the
        // fraction nor its check appears.
        QTest::newRow("whole") << 0 << QStringList{"0=3"} << QStringList{"3 is a Whole Number"}
                               << QStringList{"Proper Fraction:", "Check."};
        // The fraction part 0.625 is 625/1000, and the highest common factor 125 brings it to 5/8.
        QTest::newRow("4.625") << 1 << QStringList{"0=4.625"}
                               << QStringList{"Expressed as a Mixed Number   4",
                                              "625",
                                              "1000",
                                              "To simplify fraction Numerator and Denominator are divided by 125",
                                              "5",
                                              "8"}
                               << QStringList{};
        // 1.000000001 reads 1.0 at the entry's eight places: a whole number, not 1 and 0/10.
        QTest::newRow("1.0 is a whole number, not 1 0/10")
            << 1 << QStringList{"0=1.000000001"} << QStringList{"1.0 is a Whole Number"}
            << QStringList{"Expressed as", "divided by 10"};
        // 1E-10 is a tenth of a billionth, below 1: no whole number, and no mixed number either.
        QTest::newRow("1E-10 is no whole number")
            << 1 << QStringList{"0=0.0000000001"} << QStringList{"1E-10 will not produce a Mixed Number."}
            << QStringList{"is a Whole Number"};
        // Five figures ending at the thirteenth decimal need a denominator of 10 to the 13th,
        // which is beyond a 32-bit integer. 12345/10000000000000 divided by 5 is
        // 2469/2000000000000. The absent texts catch a value this small being taken for a whole 1.
        QTest::newRow("1.2345E-09 as a proper fraction is 2469/2000000000000, not 1/1")
            << 0 << QStringList{"0=0.0000000012345"}
            << QStringList{"Expressed as a Proper Fraction =", "12345", "10000000000000",
                           "To simplify fraction Numerator and Denominator are divided by 5",
                           u("Check. 2469 ÷ 2000000000000 = 1.2345E-09")}
            << QStringList{"Expressed as an Improper", u("Check. 1 ÷ 1")};
        // 0.25 has no whole part to set before a fraction, so the page explains this in place of a
        // result.
        QTest::newRow("no mixed number") << 1 << QStringList{"0=0.25"}
                                         << QStringList{"0.25 will not produce a Mixed Number.",
                                                        "Numbers with whole and fractional parts."}
                                         << QStringList{"Expressed as"};
        // Equal denominators need no common multiple, so the numerators are added straight away:
        // 1/4 + 1/4 = 2/4, which is divided by 2 to give 1/2.
        QTest::newRow("quarters") << 2 << QStringList{"0=1", "1=4", "2=1", "3=4"}
                                  << QStringList{"2", "4", "divided by 2", "1"} << QStringList{"Find LCM"};
        // 6/4 is both reducible and improper, so both steps follow: divided by 2 it is 3/2, and
        // the whole part is then written as "= 1".
        QTest::newRow("three quarters twice")
            << 2 << QStringList{"0=3", "1=4", "2=3", "3=4"} << QStringList{"6", "divided by 2", "= 1"} << QStringList{};
        // 2/2 is exactly one whole. It is written as 1 at once, without a simplifying step
        // dividing by 2.
        QTest::newRow("halves") << 2 << QStringList{"0=1", "1=2", "2=1", "3=2"} << QStringList{"= 1"}
                                << QStringList{"divided by"};
        // 1.0025 is one and one four-hundredth, however it reads at two decimals.
        QTest::newRow("401/400") << 2 << QStringList{"0=401", "1=400", "2=0", "3=400"}
                                 << QStringList{"401", "= 1", "1", "400"} << QStringList{"divided by"};
        // Over the least common multiple, 101 × 103, with whole numerators.
        QTest::newRow("least common multiple")
            << 2 << QStringList{"0=1", "1=101", "2=1", "3=103"}
            << QStringList{"10403", "204", u("n1 = n1 × 103 :"), u("n2 = n2 × 101")}
            << QStringList{"10100", "98.06", "divided by"};
        // Four-figure multipliers take two lines, clear of the fractions beside them; 9999/9998 + 9997/9996 =
        // 99950005/49970004 = 2 9997/49970004.
        QTest::newRow("four-figure multipliers on two lines")
            << 2 << QStringList{"0=9999", "1=9998", "2=9997", "3=9996"}
            << QStringList{u("n1 = n1 × 4998 :"), u("n2 = n2 × 4999"), "49975002", "49975003", "99950005", "9997",
                           "49970004"}
            << QStringList{u("n1 = n1 × 4998 : n2 = n2 × 4999")};
        // 7/2 × 5/3 = 35/6, nearly six wholes: a one-whole bar cannot show it, and clamped it would show 1.
        QTest::newRow("improper product: no one-whole bar")
            << 4 << QStringList{"0=7", "1=2", "2=5", "3=3"}
            << QStringList{"35", "6", "No graphical representation: the bar holds one whole, less than an improper "
                                      "fraction."}
            << QStringList{"Graphical representation of multiplying fractions."};
        // The message takes the place of the working: with d2 at 0 no common multiple is looked
        // for and no numerators are multiplied up.
        QTest::newRow("a zero denominator in a sum")
            << 2 << QStringList{"3=0"}
            << QStringList{"A denominator of 0 is undefined (division by zero):", "the fractions cannot be worked."}
            << QStringList{"Find LCM", "n1 = n1"};
        // A product needs no common multiple, so here it is the simplifying line whose absence
        // shows that the working stopped.
        QTest::newRow("a zero denominator in a product")
            << 4 << QStringList{"3=0"}
            << QStringList{"A denominator of 0 is undefined (division by zero):", "the fractions cannot be worked."}
            << QStringList{"Numerator and Denominator both"};
        // 3/4 ÷ 0/5 inverts to 3/4 × 5/0: dividing by zero has no answer, so no 15/0 is written.
        QTest::newRow("dividing by a zero fraction")
            << 5 << QStringList{"0=3", "1=4", "2=0", "3=5"}
            << QStringList{"Dividing by 0 is undefined (division by zero):", "inverted, 0 / 5 is 5 / 0."}
            << QStringList{"Ans.", "Numerator and Denominator both"};
        // The subtraction page writes its own line with a small f, as it always has; the addition page's has a capital.
        QTest::newRow("subtraction's line reads find LCM as written, not Find LCM")
            << 3 << QStringList{"1=4", "3=6"} << QStringList{"find LCM of 4 and 6."} << QStringList{"Find LCM"};
        // 1/2 - 1/2 is the boundary between a positive and a negative result. It has to come out
        // as a plain 0, with neither a message nor a sign.
        QTest::newRow("nothing left") << 3 << QStringList{"0=1", "1=2", "2=1", "3=2"} << QStringList{"0", "= 0"}
                                      << QStringList{"Calculation error.", "-1"};
        // 7/4 is 1 3/4, so the whole 1 and the remaining 3 are shown beside the decimal. The
        // absent text differs from the right one by a second space alone.
        QTest::newRow("seven quarters: = 1.75, no space of a missing sign") << 6 << QStringList{"0=7", "1=4"}
                                                                          << QStringList{"1", "3", "= 1.75"}
                                                                          << QStringList{"=  1.75"};
        // The decimal recurs, so the digits stop at the precision shown. The absent "= ." catches
        // a value written without its leading 0.
        QTest::newRow("a twelfth to decimal: 0.0833333333333333, not .0833333333333333")
            << 6 << QStringList{"0=1", "1=12"} << QStringList{"= 0.0833333333333333"} << QStringList{"= ."};
        // The question 2 ÷ 0 is still written out, and words stand where the decimal would be.
        QTest::newRow("zero denominator to decimal: dividing by 0 is undefined")
            << 6 << QStringList{"1=0"} << QStringList{"= undefined (division by zero)", u("= 2 ÷ 0")}
            << QStringList{"=  "};
        // One third of a hundred recurs, so the percentage is shown to two decimals, while 2/5 is
        // written as 40% without any.
        QTest::newRow("a third") << 7 << QStringList{"0=1", "1=3"} << QStringList{"= 33.33%"} << QStringList{};
        QTest::newRow("zero denominator to percent: dividing by 0 is undefined, never an empty %")
            << 7 << QStringList{"1=0"} << QStringList{"= undefined (division by zero)"} << QStringList{"= %"};
    }
    // The entries are typed over the page's defaults, so a row needs to name just the values it
    // changes; "1=0" on page 6 leaves the numerator at 2.
    void workedCases() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        testsupport::ShellFixture fx(true);
        Fractions* w = open(page);
        QVERIFY(enterAll(w, entries));
        VERIFY_SHOWS_ALL(w->Picture1, shown);
        for (const QString& t : absent) QVERIFY2(!showsPart(w->Picture1, t), qPrintable(t));
        QVERIFY(fx.boxes.empty());
        // A zero denominator can turn a computed angle or position into an infinity or a NaN
        // without changing any text, so the coordinates are checked apart from the words.
        QVERIFY(!anyNaN(w));
    }

    // The theory notes state the rule as a teacher would.
    void theoryNotes_data() {
        // Each row gives a phrase the notes must hold and one they must not.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("absent");
        // The search for the lowest common denominator does not start from d1 × d2: that product is only its bound.
        QTest::newRow("addition: the LCD is at most d1 x d2, the search does not start there")
            << 2 << u("it is never more than d1 × d2.") << QStringLiteral("starting from");
        QTest::newRow("subtraction") << 3 << "The lowest common multiple of the two denominators" << "";
    }
    void theoryNotes() {
        QFETCH(int, page);
        QFETCH(QString, shown);
        QFETCH(QString, absent);
        testsupport::ShellFixture fx(true);
        Fractions* w = open(page);
        QVERIFY(w);
        // The button has to be pressed before the shell's strings are read, since it is this
        // page's notes that are wanted and not what the strings held before.
        w->TheoryButton();
        // The four parts are joined with spaces, so a phrase is found whichever part holds it, and
        // even when it runs from one part into the next at a word break.
        const QString all = shell::TheoryText1 + ' ' + shell::TheoryText2 + ' ' + shell::TheoryText3 + ' ' +
                            shell::TheoryText4;
        QVERIFY2(all.contains(shown), qPrintable(all));
        // An empty text is skipped because QString::contains is true for an empty string, which
        // would fail the row whatever the notes say.
        if (!absent.isEmpty()) QVERIFY2(!all.contains(absent), qPrintable(all));
    }

    // The division's question and its answer stay inside the picture, however long the fractions.
    void divisionQuestionInsideThePicture_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("answer");
        // 2/5 ÷ 1/8 = 16/5 = 3.20. The leading space is trimmed before the text is looked up.
        QTest::newRow("defaults") << QStringList{} << " Ans. 3.20";
        // Four-figure operands make the question long, and the answer is long as well: 1/9999 ×
        // 1/9999 = 1/99980001, about 1.0002E-08.
        QTest::newRow("1/9999 divided by 9999/1") << QStringList{"0=1", "1=9999", "2=9999", "3=1"}
                                                  << " Ans. 1.0002E-08";
    }
    void divisionQuestionInsideThePicture() {
        QFETCH(QStringList, entries);
        QFETCH(QString, answer);
        testsupport::ShellFixture fx(true);
        Fractions* w = open(5);
        QVERIFY(enterAll(w, entries));
        // The answer is found by its text, so a change in how the number is written fails here
        // before the position is measured.
        const picture::DrawOp* op = findText(w->Picture1, answer.trimmed());
        QVERIFY(op);
        // The font is rebuilt from the logged operation, so the width measured is that of the text
        // as drawn, bold and italic included.
        const QFontMetricsF m(picture::pictureFont(op->fontName, op->fontSize, op->bold, op->italic));
        // The right edge is the start of the text plus its advance, and it must lie short of the
        // picture's width.
        QVERIFY2(op->p1.x() + m.horizontalAdvance(op->text) < w->Picture1->width(),
                 qPrintable(QString::number(op->p1.x() + m.horizontalAdvance(op->text))));
    }

    // A zero denominator's message keeps clear of every other text on the page, the example beside the operands
    // among them.
    void zeroDenominatorMessageClear_data() {
        // The rows cover the four operation pages. The division row needs 0 in n2 and not in d2,
        // because inverting 0/5 is what puts the 0 below the line.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("addition at d2 0: the message ran under the example's heading") << 2 << QStringList{"3=0"};
        QTest::newRow("subtraction at d1 0: the message ran under the example's heading") << 3 << QStringList{"1=0"};
        QTest::newRow("multiplication at d2 0: the message ran under the example's heading")
            << 4 << QStringList{"3=0"};
        QTest::newRow("division by 0/5: the message ran under the example's heading")
            << 5 << QStringList{"0=3", "1=4", "2=0", "3=5"};
    }
    void zeroDenominatorMessageClear() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Fractions* w = open(page);
        QVERIFY(enterAll(w, entries));
        // The start point of a text is taken as its top left corner, and the size is measured with
        // the font it was logged with.
        const auto rectOf = [](const picture::DrawOp& op) {
            return QRectF(op.p1, QSizeF(picture::textPixelWidth(op.fontName, op.fontSize, op.bold, op.text),
                                        picture::textPixelHeight(op.fontName, op.fontSize, op.bold)));
        };
        // The phrase occurs in one line of the message, not in the second one, such as "the
        // fractions cannot be worked." The first match therefore serves to get the message's
        // colour, and the colour then picks out its other lines.
        const picture::DrawOp* first = nullptr;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (!first && op->text.contains(QStringLiteral("is undefined"))) first = op;
        QVERIFY(first);
        const QColor colour = first->colour;
        int lines = 0;
        // Any text in the message's colour is treated as part of the message. Lines of one colour
        // are not compared with each other, so the check relies on the rest of the page being
        // written in other colours.
        for (const picture::DrawOp& m : w->Picture1->drawLog()) {
            if (m.kind != picture::DrawOp::Text || m.colour != colour || m.text.trimmed().isEmpty()) continue;
            ++lines;
            for (const picture::DrawOp& o : w->Picture1->drawLog())
                if (o.kind == picture::DrawOp::Text && o.colour != colour && !o.text.trimmed().isEmpty())
                    QVERIFY2(!rectOf(m).intersects(rectOf(o)), qPrintable(m.text + QStringLiteral(" | ") + o.text));
        }
        // The message has two lines. Finding fewer would mean that the second had another colour
        // and was not checked as part of the message.
        QVERIFY(lines >= 2);
    }

    // A pie's n over d on a white card holding its digits, on the pie's centre while it leaves the sectors showing
    // round it, else clear of the disc at its right: on the conversion pages and in the sum and difference's row.
    void pieCardLeavesThePieShowing_data() {
        // The lists cards and beside run in step, one item for a pie: beside is true where the
        // card must stand to the right of the disc and false where it must be centred on it.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("cards");  // each pie's n/d in drawing order
        QTest::addColumn<QList<bool>>("beside");
        QTest::newRow("percentages at 2/5: one digit stays on the centre")
            << 7 << QStringList{} << QStringList{"2/5"} << QList<bool>{false};
        QTest::newRow("percentages at 12/13: two digits stay on the centre")
            << 7 << QStringList{"0=12", "1=13"} << QStringList{"12/13"} << QList<bool>{false};
        QTest::newRow("percentages at 1234/5678: the card covered the pie")
            << 7 << QStringList{"0=1234", "1=5678"} << QStringList{"1234/5678"} << QList<bool>{true};
        QTest::newRow("percentages at 32766/32767: the card covered the pie and the digits ran past the card")
            << 7 << QStringList{"0=32766", "1=32767"} << QStringList{"32766/32767"} << QList<bool>{true};
        // 32767/16384 is 1 16383/16384. The pie shows the remaining fraction, so the card carries
        // 16383 and not the numerator typed.
        QTest::newRow("percentages at 32767/16384: beside the pie after the whole part")
            << 7 << QStringList{"0=32767", "1=16384"} << QStringList{"16383/16384"} << QList<bool>{true};
        QTest::newRow("decimals at 123/456: the card hid the sectors")
            << 6 << QStringList{"0=123", "1=456"} << QStringList{"123/456"} << QList<bool>{true};
        // The third card is that of the result: 16/40 + 5/40 = 21/40, short enough for the centre.
        QTest::newRow("addition at 2/5 + 1/8, the defaults")
            << 2 << QStringList{} << QStringList{"2/5", "1/8", "21/40"} << QList<bool>{false, false, false};
        // The common multiple of 5678 and 8 is 22712, so the sum is 4936/22712 + 2839/22712 =
        // 7775/22712. The middle pie keeps its card on the centre, so the choice is made pie by
        // pie and not for the whole row.
        QTest::newRow("addition at 1234/5678 + 1/8: the first card covered its pie")
            << 2 << QStringList{"0=1234", "1=5678"} << QStringList{"1234/5678", "1/8", "7775/22712"}
            << QList<bool>{true, false, true};
        QTest::newRow("subtraction at 32766/32767 - 1/32767: both cards covered their pies")
            << 3 << QStringList{"0=32766", "1=32767", "2=1", "3=32767"}
            << QStringList{"32766/32767", "1/32767", "32765/32767"} << QList<bool>{true, true, true};
    }
    void pieCardLeavesThePieShowing() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, cards);
        QFETCH(QList<bool>, beside);
        testsupport::ShellFixture fx(true);
        Fractions* w = open(page);
        QVERIFY(enterAll(w, entries));
        // Each pie's disc (its sectors share a centre) and card, 26 units high, in drawing order.
        std::vector<QPointF> discs;
        // The discs and the cards are gathered separately and paired by position, so the two lists
        // must keep the order in which the log has them.
        std::vector<QRectF> boxes;
        // A circle is taken as a new disc when its centre lies more than 1 from the last one
        // found, so the sectors of one pie, drawn one after another, count once.
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind == picture::DrawOp::Circle && near(op.radius, 20, 0.01) &&
                (discs.empty() || QLineF(discs.back(), op.p1).length() > 1))
                discs.push_back(op.p1);
            // A card 26 units high has a height of 26 × 1.28 = 33.28 in the log. The difference is
            // taken without its sign and the rectangle normalized, so it does not matter which
            // corner was logged first.
            if (op.kind == picture::DrawOp::FilledBox && op.colour == QColor(Qt::white) &&
                near(std::fabs(op.p2.y() - op.p1.y()), 26 * 1.28, 0.5))
                boxes.push_back(QRectF(op.p1, op.p2).normalized());
        }
        // These two comparisons also protect the loop below: QCOMPARE leaves the test on a
        // mismatch, so the index never runs past either list.
        QCOMPARE(int(discs.size()), cards.size());
        QCOMPARE(int(boxes.size()), cards.size());
        for (qsizetype i = 0; i < cards.size(); ++i) {
            const QRectF card = boxes[size_t(i)];
            const QPointF c = discs[size_t(i)];
            // The card holds the numerator and the denominator.
            for (const QString& digits : cards[i].split(u'/')) {
                // The same digits can stand elsewhere on the page, in the working for instance, so
                // a text counts when its start lies in this card. The shift by 1 moves the tested
                // point off the text's very corner.
                const picture::DrawOp* t = nullptr;
                for (const picture::DrawOp* op : w->Picture1->texts())
                    if (op->text == digits && card.contains(op->p1 + QPointF(1, 1))) t = op;
                QVERIFY2(t, qPrintable(cards[i]));
                const double width = picture::textPixelWidth(t->fontName, t->fontSize, t->bold, t->text);
                // A start inside the card is not enough, since long digits could still run out at
                // the right; both ends of the measured width have to lie within it.
                QVERIFY2(t->p1.x() >= card.left() && t->p1.x() + width <= card.right(), qPrintable(cards[i]));
            }
            // Clamping the centre to the card's sides gives the point of the card nearest to it.
            // If the card covers the centre, that point is the centre itself and the distance is
            // 0.
            const double nearX = std::clamp(c.x(), card.left(), card.right()),
                         nearY = std::clamp(c.y(), card.top(), card.bottom());
            // The disc's radius is 20, and 2 more is asked for as a gap. A card level with the
            // centre and starting 25 to its right is clear; one starting 21 to its right is not.
            const bool clear = std::hypot(nearX - c.x(), nearY - c.y()) > 20 + 2;
            // Distance alone would also accept a card at the left or below, so the side is checked
            // as well. A card meant for the centre is judged by its horizontal middle.
            if (beside[i])
                QVERIFY2(clear && card.left() > c.x(),
                         qPrintable(cards[i] + QStringLiteral(": card from %1").arg(card.left())));
            else
                QVERIFY2(near(card.center().x(), c.x(), 1), qPrintable(cards[i]));
        }
        // Nothing in the row runs into the cards.
        for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
            for (const QString& part : cards.join(u'/').split(u'/'))
                QVERIFY2(!finding.contains(QStringLiteral(": ") + part + QStringLiteral(" |")) &&
                             !finding.endsWith(QStringLiteral("| ") + part),
                         qPrintable(finding));
    }

    // The product bar stands at y 190: drawn for proper fractions (2/3 × 3/4), left out for an improper one.
    void productBarOnlyForProperFractions_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("2/3 x 3/4") << QStringList{"0=2", "1=3", "2=3", "3=4"} << true;
        // The limit case: both operands are at most one whole, so 4/4 still counts as fitting the
        // bar.
        QTest::newRow("4/4 x 1/2: one whole fits") << QStringList{"0=4", "1=4", "2=1", "3=2"} << true;
        QTest::newRow("7/2 x 5/3") << QStringList{"0=7", "1=2", "2=5", "3=3"} << false;
        // The product 5/6 is below one whole, yet no bar is expected, because the operand 5/3 is
        // itself improper. The rule therefore looks at the operands and not just at the result.
        QTest::newRow("1/2 x 5/3") << QStringList{"0=1", "1=2", "2=5", "3=3"} << false;
    }
    // Page 4 is the multiplication page, and the same entries are typed whether or not the bar is
    // expected.
    void productBarOnlyForProperFractions() {
        QFETCH(QStringList, entries);
        QFETCH(bool, drawn);
        testsupport::ShellFixture fx(true);
        Fractions* w = open(4);
        QVERIFY(enterAll(w, entries));
        int cells = 0;
        // The bar's boxes are known by their place: a first corner at a height of 190 × 1.28 =
        // 243.2, give or take 2, and less than 300 from the left. Moving the bar in the drawing
        // means moving these figures too, or the rows that expect no bar would pass for the wrong
        // reason.
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::FilledBox && near(op.p1.y(), 190 * 1.28, 2) && op.p1.x() < 300) ++cells;
        QCOMPARE(cells > 0, drawn);
    }

    // A sum of more parts than a pie can be cut into is written after "=", as a negative one is: 9999/9998 +
    // 9997/9996 = 99950005/49970004 drew nothing there.
    void resultOfTooManyPartsIsWritten() {
        testsupport::ShellFixture fx(true);
        Fractions* w = open(2);
        QVERIFY(enterAll(w, {"0=9999", "1=9998", "2=9997", "3=9996"}));
        // The sum's numerator must appear twice, since a single showing would be met by the
        // working alone and would not prove that the result is also written after "=".
        QCOMPARE(int(texts(w->Picture1).count(QStringLiteral("99950005"))), 2);
        // The exact count ties down how often the common denominator is written. In lowest terms
        // the sum is 2 9997/49970004, as 2 × 49970004 = 99940008 leaves 9997, so the mixed form
        // keeps this denominator too.
        QCOMPARE(int(texts(w->Picture1).count(QStringLiteral("49970004"))), 5);
    }

    // Taking the larger fraction from the smaller leaves a negative fraction: 1/8 - 1/2 = 1/8 - 4/8 = -3/8, and
    // 1/4 - 11/8 = 2/8 - 11/8 = -9/8 = -1 1/8. No message; the result is written with its sign, and no pie is
    // drawn for it (a pie shows a part of a whole).
    void subtractionBelowZero_data() {
        // A pie of n parts gives n + 1 counted lines, as the rows of pieDividingLines show:
        // eighths and halves give 9 + 3, quarters and eighths 5 + 9.
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("lines");
        QTest::newRow("1/8 - 1/2 = -3/8") << QStringList{"0=1", "1=8", "2=1", "3=2"} << QStringList{"-3", "8", "4"}
                                          << 9 + 3;
        QTest::newRow("1/4 - 11/8 = -1 1/8") << QStringList{"0=1", "1=4", "2=11", "3=8"}
                                             << QStringList{"-9", "8", "= -1", "1"} << 5 + 9;
    }
    void subtractionBelowZero() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, shown);
        QFETCH(int, lines);
        testsupport::ShellFixture fx(true);
        Fractions* w = open(3);
        QVERIFY(enterAll(w, entries));
        QVERIFY(fx.boxes.empty());
        VERIFY_SHOWS_ALL(w->Picture1, shown);
        QVERIFY(!showsPart(w->Picture1, QStringLiteral("Calculation error.")));
        // The operand pies' lines alone.
        QCOMPARE(dividingLines(w), lines);
        // Working the page out a second time, with the negative result already there, must not
        // bring up a message either.
        w->results();
        QVERIFY(fx.boxes.empty());
    }

    // The page opens at 2/5, so fifths need no entry, and "1=7" makes the fraction 2/7. The
    // denominator decides the count, not the numerator: 4/4 gives 5 lines.
    void pieDividingLines_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("lines");
        QTest::newRow("fifths") << QStringList{} << 6;
        QTest::newRow("whole") << QStringList{"0=4", "1=4"} << 5;
        QTest::newRow("sevenths") << QStringList{"1=7"} << 8;
        QTest::newRow("930ths uncut: 361 one-degree lines filled the disc and hid the sector")
            << QStringList{"0=1", "1=930"} << 0;
        // Without a denominator there is no number of parts to cut into, so no line may be drawn;
        // the test also checks that the coordinates stay finite.
        QTest::newRow("no denominator") << QStringList{"1=0"} << 0;
    }
    // Page 6 draws a single pie for a proper fraction, so the count belongs to that pie alone.
    void pieDividingLines() {
        QFETCH(QStringList, entries);
        QFETCH(int, lines);
        testsupport::ShellFixture fx(true);
        Fractions* w = open(6);
        QVERIFY(enterAll(w, entries));
        QCOMPARE(dividingLines(w), lines);
        QVERIFY(!anyNaN(w));
    }

    void resultPieOfALargeDenominator() {
        testsupport::ShellFixture fx(true);
        Fractions* w = open(2);
        // 1/30 + 1/31 = 61/930: thirtieths and thirty-firsts cut into equal parts (31 of them, not 30 of 12 degrees),
        // the 930ths left uncut (one-degree lines filled the disc).
        QVERIFY(enterAll(w, {"0=1", "1=30", "2=1", "3=31"}));
        VERIFY_SHOWS_ALL(w->Picture1, {"61", "930"});
        // The terms stand for the pies of 1/30, 1/31 and 61/930, in that order. The last is
        // written as + 0 to show that the result's pie adds no lines.
        QCOMPARE(dividingLines(w), 31 + 32 + 0);
    }

    // The 7 is first confirmed as stored, so that finding 2 after the page change shows a reset
    // and not an entry that never arrived.
    void choosingAPageRestoresDefaults() {
        testsupport::ShellFixture fx(true);
        Fractions* w = open(6);
        QVERIFY(enterAll(w, {"0=7"}));
        // QCOMPARE needs both sides to be of one type, hence the cast to int16_t.
        QCOMPARE(w->Numerator1, int16_t(7));
        open(2);
        QCOMPARE(w->Numerator1, int16_t(2));
        QCOMPARE(w->DecimalValue, 1.25);
    }

    // The values and their key stay clear of each other at five-figure entries.
    void valuesClearOfTheirKey_data() {
        // The columns are declared by the shared helper, and verifyLabelsClear reads them again,
        // so the rows must keep its order: window name, page, entries and labels.
        pagecheck::labelsClearColumns();
        // The labels are the texts in front of the values, with the spaces round the "=" as part
        // of them.
        const QStringList parts{"n1 = ", "d1 = ", "n2 = ", "d2 = "};
        QTest::newRow("multiplication at d1 12345: its colour's box lay over the value")
            << "Fractions" << 4 << QStringList{"1=12345"} << parts;
        QTest::newRow("multiplication at n1 -375: its colour's box lay over the value")
            << "Fractions" << 4 << QStringList{"0=-375"} << parts;
        QTest::newRow("multiplication at d2 12345: the brace crossed the value")
            << "Fractions" << 4 << QStringList{"3=12345"} << parts;
        QTest::newRow("multiplication at n2 82") << "Fractions" << 4 << QStringList{"2=82"} << parts;
    }
    void valuesClearOfTheirKey() {
        pagecheck::verifyLabelsClear();
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated code compiled in that same file.
VOLTARUNE_TEST_CLASS(TestFractions)
#include "test_fractions.moc"
