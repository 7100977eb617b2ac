// The digit-string working of the number conversion pages and the results of the law pages, without widgets.
#include <QtTest>
#include "support/TestMain.h"

#include "topics/numbers/Laws.h"
#include "topics/numbers/NumberTexts.h"

using namespace topics::numbers;

class TestNumberTexts : public QObject {
    Q_OBJECT
private slots:
    void rounding_data() {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("signedText");
        QTest::addColumn<int>("shownPlaces");
        QTest::addColumn<QString>("rounded");
        QTest::addColumn<int>("roundedPlaces");
        QTest::newRow("default") << 1.2345 << 3 << " 1.2345" << 4 << "1.235" << 3;
        // The zeros a rounding leaves in the places asked for are written: 2.00 to two places, not 2.
        QTest::newRow("rounds up to 2.00") << 1.99567 << 2 << " 1.99567" << 5 << "2.00" << 2;
        QTest::newRow("a trailing zero is a decimal place") << 1.2045 << 2 << " 1.2045" << 4 << "1.20" << 2;
        // Worked on the digits typed: 1.005 is 1.01 (its nearest double, 1.00499..., would round to 1.00).
        QTest::newRow("1.005 half rounds up") << 1.005 << 2 << " 1.005" << 3 << "1.01" << 2;
        QTest::newRow("carry into a new whole figure") << 99999.9999 << 3 << " 99999.9999" << 4 << "100000.000" << 3;
        QTest::newRow("negative, half away from zero") << -2.345 << 2 << "-2.345" << 3 << "-2.35" << 2;
        QTest::newRow("a thousandth of a half") << 0.0005 << 3 << " .0005" << 4 << ".001" << 3;
        QTest::newRow("half rounds up") << 2.5 << 0 << " 2.5" << 1 << "3" << 0;
        QTest::newRow("below one") << 0.456 << 1 << " .456" << 3 << ".5" << 1;
    }
    void rounding() {
        QFETCH(double, number);
        QFETCH(int, places);
        QFETCH(QString, signedText);
        QFETCH(int, shownPlaces);
        QFETCH(QString, rounded);
        QFETCH(int, roundedPlaces);
        const Rounding r = roundToPlaces(number, places);
        QCOMPARE(r.number, signedText);
        QCOMPARE(r.places, shownPlaces);
        QVERIFY(!r.whole && !r.tooMany);
        QCOMPARE(r.rounded, rounded);
        QCOMPARE(r.roundedPlaces, roundedPlaces);
    }

    void roundingRefused_data() {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("places");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("tooMany");
        QTest::newRow("a whole number") << 5.0 << 2 << true << false;
        QTest::newRow("too large to have a fraction") << 3e9 << 1 << true << false;
        QTest::newRow("more places than the text shows") << 0.5 << 2 << false << true;
    }
    void roundingRefused() {
        QFETCH(double, number);
        QFETCH(int, places);
        QFETCH(bool, whole);
        QFETCH(bool, tooMany);
        const Rounding r = roundToPlaces(number, places);
        QCOMPARE(r.whole, whole);
        QCOMPARE(r.tooMany, tooMany);
        QVERIFY(r.rounded.isEmpty());
    }

    void significantFigures_data() {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("figures");
        QTest::addColumn<QString>("result");
        QTest::newRow("default") << 1.2345 << 3 << "1.23";
        QTest::newRow("worked example") << 6842.561 << 5 << "6842.6";
        QTest::newRow("zeros of a whole number come back") << 12345.0 << 3 << "12300";
        QTest::newRow("leading zeros do not count") << 0.0045678 << 2 << ".0046";
        QTest::newRow("trailing decimals dropped") << 1200.5 << 2 << "1200";
        QTest::newRow("carry into a new figure") << 9.96 << 2 << "10";
        QTest::newRow("carry of a whole number") << 95.0 << 1 << "100";
        // The zeros a rounding leaves among the figures asked for are significant and are shown.
        QTest::newRow("carry below one") << 0.996 << 2 << "1.0";
        QTest::newRow("carry to a whole figure") << 1.996 << 3 << "2.00";
        QTest::newRow("a zero among the figures") << 1.2001 << 3 << "1.20";
        QTest::newRow("more figures than the number has") << 1.2345 << 7 << "1.234500";
        QTest::newRow("half a unit of a decimal rounds up") << 2.675 << 3 << "2.68";
        QTest::newRow("negative") << -6842.561 << 2 << "-6800";
    }
    void significantFigures() {
        QFETCH(double, number);
        QFETCH(int, figures);
        QFETCH(QString, result);
        QCOMPARE(toSignificantFigures(number, figures).result, result);
    }

    // The range the digits stand for: half a unit of the last figure either side, in exact decimals.
    void significantFiguresRange_data() {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::newRow("default") << 1.2345 << "1.23445" << "1.23455";
        QTest::newRow("worked example") << 6842.561 << "6842.5605" << "6842.5615";
        QTest::newRow("seven figures") << 1234.567 << "1234.5665" << "1234.5675";
        QTest::newRow("two decimals") << 98765.43 << "98765.425" << "98765.435";
        QTest::newRow("whole number") << 12345.0 << "12344.5" << "12345.5";
        QTest::newRow("below one") << 0.0045678 << ".00456775" << ".00456785";
        QTest::newRow("one") << 1.0 << ".5" << "1.5";
        QTest::newRow("negative") << -2.5 << "-2.55" << "-2.45";
    }
    void significantFiguresRange() {
        QFETCH(double, number);
        QFETCH(QString, low);
        QFETCH(QString, high);
        const SignificantFigures f = toSignificantFigures(number, 3);
        QCOMPARE(f.low, low);
        QCOMPARE(f.high, high);
        QCOMPARE(toSignificantFigures(1.2345, 3).number, QStringLiteral(" 1.2345"));
    }

    // Texts the pages cannot read as digits still give a bounded, finite answer.
    void significantFiguresOfExtremeNumbers_data() {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("figures");
        QTest::newRow("exponent form") << 1e-20 << 3;
        QTest::newRow("huge") << 3e38 << 2;
        QTest::newRow("many figures") << 1.5 << 32767;
        QTest::newRow("zero") << 0.0 << 3;
    }
    void significantFiguresOfExtremeNumbers() {
        QFETCH(double, number);
        QFETCH(int, figures);
        const SignificantFigures f = toSignificantFigures(number, figures);
        QVERIFY(!f.result.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        QVERIFY(f.result.size() < 100);
    }

    void numbersOfTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("marks");
        QTest::newRow("exponent form") << "123E-2" << true << 1.23 << 1;
        QTest::newRow("signed exponent") << "-6.5E5" << true << -650000.0 << 1;
        QTest::newRow("ordinary form") << "123" << true << 123.0 << 0;
        QTest::newRow("two marks") << "1E2E3" << false << 0.0 << 2;
        QTest::newRow("mark without digits") << "1E" << false << 0.0 << 1;
        QTest::newRow("lone point") << "." << false << 0.0 << 0;
    }
    void numbersOfTexts() {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        QFETCH(int, marks);
        const std::optional<double> v = numberOfText(text);
        QCOMPARE(v.has_value(), isNumber);
        if (v) QCOMPARE(*v, value);
        QCOMPARE(exponentMarks(text), marks);
    }

    void standardForm_data() {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("mantissa");
        QTest::newRow("default") << "129.85" << 2 << "1.2985";
        QTest::newRow("below one") << "0.2356" << -1 << "2.356";
        QTest::newRow("one whole figure") << "5" << 0 << "5";
        QTest::newRow("one") << "1" << 0 << "1";
        QTest::newRow("example") << "46256.25" << 4 << "4.625625";
        QTest::newRow("very small") << "1E-20" << -20 << "1";
        QTest::newRow("negative") << "-250" << 0 << "-250";
    }
    void standardForm() {
        QFETCH(QString, plain);
        QFETCH(int, index);
        QFETCH(QString, mantissa);
        const StandardForm f = toStandardForm(plain);
        QCOMPARE(f.index, index);
        QCOMPARE(f.mantissa, mantissa);
    }

    // Ordinary form writes the digits out in place, however small or large the number.
    void ordinaryForm_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("standard form to the -5") << 2.123456e-5 << " .00002123456";
        QTest::newRow("a millionth") << 1e-6 << " .000001";
        QTest::newRow("negative and small") << -6.5e-5 << "-.000065";
        QTest::newRow("large") << 1.2e20 << " 120000000000000000000";
        QTest::newRow("in plain range") << 129.85 << " 129.85";
        QTest::newRow("below one") << 0.5 << " .5";
        QTest::newRow("zero") << 0.0 << " 0";
    }
    void ordinaryForm() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ordinaryFormText(value), text);
    }

    void lawAnswers_data() {
        QTest::addColumn<int>("law");
        QTest::addColumn<double>("c");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("answer");
        QTest::newRow("sum") << int(Law::Sum) << 4.0 << true << 19.0;
        QTest::newRow("product") << int(Law::Product) << 4.0 << true << 144.0;
        QTest::newRow("nested difference") << int(Law::NestedDifference) << 4.0 << true << 13.0;
        QTest::newRow("reversed difference") << int(Law::ReversedDifference) << 4.0 << true << -11.0;
        QTest::newRow("nested quotient") << int(Law::NestedQuotient) << 4.0 << true << 16.0;
        QTest::newRow("quotient") << int(Law::Quotient) << 4.0 << true << 1.0;
        QTest::newRow("distributive") << int(Law::Distributive) << 4.0 << true << 84.0;
        QTest::newRow("nested quotient by zero") << int(Law::NestedQuotient) << 0.0 << false << 0.0;
        QTest::newRow("quotient by zero") << int(Law::Quotient) << 0.0 << false << 0.0;
        QTest::newRow("reversed quotient of zero") << int(Law::ReversedQuotient) << 0.0 << true << 0.0;
    }
    void lawAnswers() {
        QFETCH(int, law);
        QFETCH(double, c);
        QFETCH(bool, valid);
        QFETCH(double, answer);
        const std::optional<double> v = lawAnswer(Law(law), 12, 3, c);
        QCOMPARE(v.has_value(), valid);
        if (v) QCOMPARE(double(*v), answer);
    }

    // What the revealed answer reads: 99999 cubed is 999970000299999, every digit of it.
    void lawAnswerTexts_data() {
        QTest::addColumn<int>("law");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<QString>("text");
        QTest::newRow("defaults") << int(Law::Product) << 12.0 << 3.0 << 4.0 << "144";
        QTest::newRow("cube of 99999") << int(Law::Product) << 99999.0 << 99999.0 << 99999.0
                                       << "999970000299999";
        QTest::newRow("negative cube") << int(Law::Product) << -99999.0 << 99999.0 << 99999.0
                                       << "(-999970000299999)";
        QTest::newRow("distributive of large values") << int(Law::Distributive) << 99999.0 << 99999.0 << 99999.0
                                                      << "19999600002";
        QTest::newRow("a decimal value") << int(Law::Distributive) << 12.0 << 2.5 << 4.0 << "78";
        QTest::newRow("a decimal product") << int(Law::Product) << 99999.0 << 99999.0 << 2.5 << "24999500002.50";
        QTest::newRow("reversed difference") << int(Law::ReversedDifference) << 12.0 << 3.0 << 4.0 << "(-11)";
        QTest::newRow("quotient") << int(Law::ReversedQuotient) << 12.0 << 3.0 << 4.0 << "0.11";
    }
    void lawAnswerTexts() {
        QFETCH(int, law);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(QString, text);
        const std::optional<double> v = lawAnswer(Law(law), a, b, c);
        QVERIFY(v.has_value());
        QCOMPARE(lawAnswerText(*v), text);
    }
};

VOLTARUNE_TEST_CLASS(TestNumberTexts)
#include "test_number_texts.moc"
