// The number types window: each page's defaults, the worked cases through the value entry, the common multiple
// search's failures and the entry limits.
#include <QFontMetricsF>
#include <QtTest>
#include "support/TestMain.h"

#include "support/PageChecks.h"
#include "topics/kit/Statements.h"
#include "topics/numbers/NumberTypes.h"

using namespace pagecheck;
using topics::numbers::NumberTypes;

namespace {

NumberTypes* open(int page) {
    return openPage<NumberTypes>(QStringLiteral("NumberTypes"), page);
}

using pagecheck::u;

// Entries as "index=value", typed in order.
bool enterAll(shell::TopicWindow* w, const QStringList& entries) {
    for (const QString& e : entries)
        if (!typeValue(w, e.section(u'=', 0, 0).toInt(), e.section(u'=', 1))) return false;
    return true;
}

}  // namespace

class TestNumberTypes : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::newRow("rational") << 0 << "NUMBER TYPES:   Rational and Irrational Numbers."
                                  << QStringList{"Numerator=5", "Denominator=7"}
                                  << QStringList{"Fraction input  =", "= .714285714285714",
                                                 "Look for recurring decimal places.", "e.g. 714285 in  =",
                                                 "Irrational numbers are non-terminating, non-recurring decimals."};
        QTest::newRow("factors")
            << 1 << "NUMBER TYPES:   Factors of N." << QStringList{"Value N=64"}
            << QStringList{"N = 64",       "is a factor of", "32", u("12 = 2 × 2 × 3"), "13   is a Prime Number",
                           u("4 = 2 × 2"), "Examples."};
        QTest::newRow("primes") << 2 << "NUMBER TYPES:   Prime Numbers." << QStringList{"Value N=64"}
                                << QStringList{"N = 64", "Number 64 has 7 factors.", "64   Is not a Prime Number."};
        QTest::newRow("prime factors") << 3 << "NUMBER TYPES:   Prime Factors." << QStringList{"Value N=64"}
                                       << QStringList{"N = 64", "Prime Factors", "2,"};
        QTest::newRow("lowest common multiple")
            << 4 << "NUMBER TYPES:   Lowest Common Multiple." << QStringList{"Value N1=30", "Value N2=36"}
            << QStringList{"N1 = 30",
                           "Prime factors of 30",
                           u("5 × 3 × 2 = 30"),
                           "N2 = 36",
                           u("3 × 3 × 2 × 2 = 36"),
                           "180",
                           "= 6",
                           "= 5",
                           u("5 × 3 × 3 × 2 × 2 = 180"),
                           "Lowest Common Multiple = 180"};
        QTest::newRow("highest common factor")
            << 5 << "NUMBER TYPES:   Highest Common Factor." << QStringList{"Value N1=16", "Value N2=24"}
            << QStringList{"Factors of 16", "Factors of 24", "Common Factors of 16 and 24",
                           "Highest Common Factor of 16 and 24 is 8"};
    }
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, pictureTexts);
        testsupport::ShellFixture fx(true);
        NumberTypes* w = open(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), caption);
        QCOMPARE(shownValueButtons(w), buttons);
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        QVERIFY(texts(w->Calcbox).isEmpty());
        QCOMPARE(shell::ToolbarMask(53), 7);
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty() && !shell::TheoryText3.isEmpty());
        QVERIFY(fx.boxes.empty());
    }

    void factorLinesOfTheDefault() {
        testsupport::ShellFixture fx(true);
        NumberTypes* w = open(1);
        // Seven factors of 64, from y 40 to 112, drawn 50 units right.
        QStringList factors;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->text == QLatin1String("is a factor of")) factors << QString::number(op->p1.x());
        QCOMPARE(factors.size(), 7);
        QCOMPARE(factors.first(), QStringLiteral("140"));
        const picture::DrawOp* last = nullptr;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->text == QLatin1String("is a factor of")) last = op;
        QVERIFY(near(last->p1.y(), 112 * 1.28, 1));
    }

    // Many factors stand in two columns above the notes: 24 of 360 and 32 of 840, sixteen rows at most.
    void manyFactorsInTwoColumns_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("count");
        QTest::newRow("360") << "360" << 24;
        QTest::newRow("720") << "720" << 30;
        QTest::newRow("840") << "840" << 32;
    }
    void manyFactorsInTwoColumns() {
        QFETCH(QString, n);
        QFETCH(int, count);
        testsupport::ShellFixture fx(true);
        NumberTypes* w = open(1);
        QVERIFY(typeValue(w, 0, n));
        double notesY = 0;
        QList<double> columns, lowest;
        for (const picture::DrawOp* op : w->Picture1->texts()) {
            if (op->text.startsWith(QLatin1String("All the numbers which divide"))) notesY = op->p1.y();
            if (op->text != QLatin1String("is a factor of")) continue;
            if (!columns.contains(op->p1.x())) columns << op->p1.x();
            lowest << op->p1.y();
        }
        QCOMPARE(int(lowest.size()), count);
        QCOMPARE(int(columns.size()), 2);
        QVERIFY(notesY > 0);
        QVERIFY(*std::max_element(lowest.begin(), lowest.end()) + 12 < notesY);
    }

    void workedCases_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("message");
        QTest::newRow("2 / 4") << 0 << QStringList{"0=2", "1=4"}
                               << QStringList{"To simplify fraction, Numerator and Denominator are divided by 2",
                                              "Expressed as a simplified fraction", "= .5"}
                               << QStringList{} << "";
        // 1/12 shows sixteen decimal places, fifteen of them significant: the note counts figures, not places.
        QTest::newRow("1 / 12: fifteen significant figures")
            << 0 << QStringList{"0=1", "1=12"}
            << QStringList{"= .0833333333333333", "(Note. recurring decimals are limited to fifteen",
                           "significant figures.)"}
            << QStringList{"decimal places.)"} << "";
        // The highest common factor lies above 1000: the simplified fraction is still in its lowest terms.
        QTest::newRow("2000 / 4000: divided by 2000, not by 1000")
            << 0 << QStringList{"0=2000", "1=4000"}
            << QStringList{"To simplify fraction, Numerator and Denominator are divided by 2000", "= .5"}
            << QStringList{"To simplify fraction, Numerator and Denominator are divided by 1000"} << "";
        QTest::newRow("2002 / 4004: lowest terms 1/2, not 7/14 (a search stopped at 1000)")
            << 0 << QStringList{"0=2002", "1=4004"}
            << QStringList{"To simplify fraction, Numerator and Denominator are divided by 2002", "= .5"}
            << QStringList{"To simplify fraction, Numerator and Denominator are divided by 286"} << "";
        QTest::newRow("32767 / 32767: divided by 32767 to 1/1, not by 217 to 151/151")
            << 0 << QStringList{"0=32767", "1=32767"}
            << QStringList{"To simplify fraction, Numerator and Denominator are divided by 32767", "= 1"}
            << QStringList{"151"} << "";
        QTest::newRow("0 / 7") << 0 << QStringList{"0=0"}
                               << QStringList{"To simplify fraction, Numerator and Denominator are divided by 7", "= 0"}
                               << QStringList{} << "";
        // A fraction over 0 is no number: nothing to simplify, and its decimal cannot be worked.
        QTest::newRow("zero denominator")
            << 0 << QStringList{"1=0"} << QStringList{"= " + topics::kit::notWorked()}
            << QStringList{"To simplify fraction, Numerator and Denominator are divided by 5"} << "";
        QTest::newRow("twelve over zero")
            << 0 << QStringList{"0=12", "1=0"} << QStringList{"= " + topics::kit::notWorked()}
            << QStringList{"To simplify fraction, Numerator and Denominator are divided by 12",
                           "Expressed as a simplified fraction"}
            << "";
        QTest::newRow("zero over zero")
            << 0 << QStringList{"0=0", "1=0"} << QStringList{"= " + topics::kit::notWorked()}
            << QStringList{"To simplify fraction, Numerator and Denominator are divided by 1000"} << "";
        QTest::newRow("one") << 2 << QStringList{"0=1"}
                             << QStringList{"Number 1 has 1 factor.", "1   Is not a Prime Number."} << QStringList{}
                             << "";
        QTest::newRow("two") << 2 << QStringList{"0=2"}
                             << QStringList{"Number 2 has 2 factors.", "2   Is a Prime Number."} << QStringList{} << "";
        QTest::newRow("788") << 3 << QStringList{"0=788"} << QStringList{"2,", "197,", "394"} << QStringList{} << "";
        QTest::newRow("prime factors of 1")
            << 3 << QStringList{"0=1"} << QStringList{"N = 1", "is a factor of"} << QStringList{"1,"} << "";
        QTest::newRow("60 and 61") << 4 << QStringList{"0=60", "1=61"}
                                   << QStringList{u("61 × 5 × 3 × 2 × 2 = 3660"), "Lowest Common Multiple = 3660"}
                                   << QStringList{} << "";
        QTest::newRow("equal numbers") << 4 << QStringList{"1=30"} << QStringList{"= 1", "Lowest Common Multiple = 30"}
                                       << QStringList{} << "";
        QTest::newRow("beyond 16 bits") << 4 << QStringList{"0=990", "1=980"}
                                        << QStringList{u("11 × 7 × 7 × 5 × 3 × 3 × 2 × 2 = 97020"),
                                                       "Lowest Common Multiple = 97020"}
                                        << QStringList{} << "";
        // The search goes on to the product of the two numbers.
        QTest::newRow("1000 and 999") << 4 << QStringList{"0=1000", "1=999"}
                                      << QStringList{"999000", "= 999", "= 1000", "Lowest Common Multiple = 999000"}
                                      << QStringList{} << "";
        QTest::newRow("300 and 2") << 4 << QStringList{"0=300", "1=2"}
                                   << QStringList{"= 1", "= 150", "Lowest Common Multiple = 300"}
                                   << QStringList{"30000"} << "";
        QTest::newRow("250 and 36") << 4 << QStringList{"0=250", "1=36"}
                                    << QStringList{u("5 × 5 × 5 × 3 × 3 × 2 × 2 = 4500"), "= 18", "= 125",
                                                   "Lowest Common Multiple = 4500"}
                                    << QStringList{} << "";
        QTest::newRow("100 and 56") << 5 << QStringList{"0=100", "1=56"}
                                    << QStringList{"Highest Common Factor of 100 and 56 is 4"} << QStringList{} << "";
    }
    void workedCases() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        QFETCH(QString, message);
        testsupport::ShellFixture fx(true);
        NumberTypes* w = open(page);
        // The message, if any, is the last entry's.
        QVERIFY(enterAll(w, entries.mid(0, entries.size() - 1)));
        fx.boxes.clear();
        QVERIFY(enterAll(w, entries.mid(entries.size() - 1)));
        VERIFY_SHOWS_ALL(w->Picture1, shown);
        for (const QString& t : absent) QVERIFY2(!showsPart(w->Picture1, t), qPrintable(t));
        if (message.isEmpty()) {
            QVERIFY(fx.boxes.empty());
            return;
        }
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, message);
        QCOMPARE(fx.boxes[0].prompt,
                 QStringLiteral("Cannot continue. Problem with relationship between the selected numbers."));
        // A redraw shows the same page without telling the user again.
        w->results();
        QCOMPARE(int(fx.boxes.size()), 1);
        for (const QString& t : absent) QVERIFY2(!showsPart(w->Picture1, t), qPrintable(t));
    }

    void entryLimits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("drawn");
        const QString limited = QStringLiteral("Your input value is out of range and has been restricted to ");
        QTest::newRow("N above 1000") << 1 << 0 << "5000"
                                      << "1000" << limited + "1000"
                                      << "N = 1000";
        QTest::newRow("N beyond 16 bits") << 2 << 0 << "50000"
                                          << "64"
                                          << ""
                                          << "N = 64";
        QTest::newRow("N at the limit") << 3 << 0 << "1000"
                                        << "1000"
                                        << ""
                                        << "N = 1000";
        QTest::newRow("N2 above 1000") << 4 << 1 << "1200"
                                       << "1000" << limited + "1000"
                                       << "N2 = 1000";
        QTest::newRow("N2 above 100") << 5 << 1 << "150"
                                      << "100" << limited + "100"
                                      << "N2 = 100";
        // Factors and multiples are of the natural numbers (every whole number divides 0): 0 is refused, where it
        // gave "0 has 0 factors", "LCM = 0" and "HCF of 0 and 24 is 0" (24).
        const QString atLeast = QStringLiteral("Your input value is out of range and must be at least 1");
        QTest::newRow("N of 0 refused") << 2 << 0 << "0"
                                        << "1" << atLeast << "Number 1 has 1 factor.";
        QTest::newRow("N2 of 0 refused") << 4 << 1 << "0"
                                         << "1" << atLeast << "Lowest Common Multiple = 30";
        QTest::newRow("N1 of 0 refused") << 5 << 0 << "0"
                                         << "1" << atLeast << "Highest Common Factor of 1 and 24 is 1";
        QTest::newRow("numerator beyond 16 bits") << 0 << 0 << "40000"
                                                  << "5"
                                                  << ""
                                                  << "= .714285714285714";
        QTest::newRow("no limit on the fraction") << 0 << 1 << "5000"
                                                  << "5000"
                                                  << ""
                                                  << "= .001";
    }
    void entryLimits() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, message);
        QFETCH(QString, drawn);
        testsupport::ShellFixture fx(true);
        NumberTypes* w = open(page);
        verifyLimitedEntry(fx, w, index, entry, label, message);
        // What the page works with is what the label shows.
        VERIFY_SHOWS(w->Picture1, drawn);
    }

    // The example's heading and the example beside it on one line keep a gap between them.
    void exampleHeadingClearOfItsExample_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("example");
        QTest::newRow("factors") << 1 << "Examples." << "Integer Numbers = 456, 123, 5";
        QTest::newRow("prime factors: Example. ran into Integer Number") << 3 << "Example." << "Integer Number = 788";
    }
    void exampleHeadingClearOfItsExample() {
        QFETCH(int, page);
        QFETCH(QString, heading);
        QFETCH(QString, example);
        testsupport::ShellFixture fx(true);
        NumberTypes* w = open(page);
        const picture::DrawOp* h = findText(w->Picture1, heading);
        const picture::DrawOp* e = findText(w->Picture1, example);
        QVERIFY(h && e);
        QCOMPARE(h->p1.y(), e->p1.y());
        const QFontMetricsF metrics(picture::pictureFont(h->fontName, h->fontSize, h->bold, h->italic, h->underline));
        const double right = h->p1.x() + metrics.horizontalAdvance(h->text);
        QVERIFY2(right + 3 < e->p1.x(), qPrintable(QString::number(right) + " / " + QString::number(e->p1.x())));
    }

    void choosingAPageRestoresDefaults() {
        testsupport::ShellFixture fx(true);
        NumberTypes* w = open(4);
        QVERIFY(enterAll(w, {"0=12"}));
        QCOMPARE(w->ValueN1, 12.);
        open(5);
        QCOMPARE(w->ValueN1, 16.);
        QCOMPARE(w->ValueN2, 24.);
        open(4);
        QCOMPARE(w->ValueN1, 30.);
        QCOMPARE(w->ValueN, int16_t(64));
    }
};

VOLTARUNE_TEST_CLASS(TestNumberTypes)
#include "test_number_types.moc"
