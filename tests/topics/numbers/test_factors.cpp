// The factor, fraction and ratio arithmetic of the number windows, without widgets.
#include <QtTest>
#include "support/PageChecks.h"
#include "support/TestMain.h"

#include "topics/numbers/Factors.h"
#include "topics/numbers/FractionWork.h"
#include "topics/numbers/RatioDrawing.h"

#include <vector>

using namespace topics::numbers;

Q_DECLARE_METATYPE(std::vector<int64_t>)

namespace {

using pagecheck::u;

}  // namespace

class TestFactors : public QObject {
    Q_OBJECT
private slots:
    void smallestPrimeFactor_data() {
        QTest::addColumn<int64_t>("value");
        QTest::addColumn<int64_t>("factor");
        QTest::newRow("one") << int64_t(1) << int64_t(1);
        QTest::newRow("zero") << int64_t(0) << int64_t(0);
        QTest::newRow("prime") << int64_t(197) << int64_t(197);
        QTest::newRow("even") << int64_t(788) << int64_t(2);
        QTest::newRow("odd composite") << int64_t(3233) << int64_t(53);
    }
    void smallestPrimeFactor() {
        QFETCH(int64_t, value);
        QFETCH(int64_t, factor);
        QCOMPARE(SmallestPrimeFactor(value), factor);
    }

    // The distinct primes from the table of divisors, and the product line built from them.
    void factorisation_data() {
        QTest::addColumn<int64_t>("n");
        QTest::addColumn<int>("positions");
        QTest::addColumn<std::vector<int64_t>>("primes");
        QTest::addColumn<QString>("line");
        QTest::newRow("30") << int64_t(30) << 24 << std::vector<int64_t>{2, 3, 5} << u("5 × 3 × 2 = 30");
        QTest::newRow("36") << int64_t(36) << 24 << std::vector<int64_t>{2, 3} << u("3 × 3 × 2 × 2 = 36");
        QTest::newRow("180") << int64_t(180) << 24 << std::vector<int64_t>{2, 3, 5} << u("5 × 3 × 3 × 2 × 2 = 180");
        QTest::newRow("788") << int64_t(788) << 12 << std::vector<int64_t>{2, 197} << u("197 × 2 × 2 = 788");
        QTest::newRow("64") << int64_t(64) << 12 << std::vector<int64_t>{2} << u("2 × 2 × 2 × 2 × 2 × 2 = 64");
        // 61 is the thirteenth divisor of 3660 and still within the first two dozen.
        QTest::newRow("3660") << int64_t(3660) << 24 << std::vector<int64_t>{2, 3, 5, 61}
                              << u("61 × 5 × 3 × 2 × 2 = 3660");
        QTest::newRow("one: reads 1 = 1 as every product line does, \" = 1\" had nothing on its left")
            << int64_t(1) << 12 << std::vector<int64_t>{} << u("1 = 1");
        QTest::newRow("zero") << int64_t(0) << 12 << std::vector<int64_t>{} << u("= 0");
        // Beyond 16 bits: counted in full, every prime is found.
        QTest::newRow("97020") << int64_t(97020) << -1 << std::vector<int64_t>{2, 3, 5, 7, 11}
                               << u("11 × 7 × 7 × 5 × 3 × 3 × 2 × 2 = 97020");
        // 97 is the 25th divisor of 81480: only the full table finds it.
        QTest::newRow("81480") << int64_t(81480) << -1 << std::vector<int64_t>{2, 3, 5, 7, 97}
                               << u("97 × 7 × 5 × 3 × 2 × 2 × 2 = 81480");
    }
    void factorisation() {
        QFETCH(int64_t, n);
        QFETCH(int, positions);
        QFETCH(std::vector<int64_t>, primes);
        QFETCH(QString, line);
        const std::vector<int64_t> table = divisorFactorTable(n, positions);
        if (positions >= 0) QCOMPARE(int(table.size()), positions + 1);
        const std::vector<int64_t> found = distinctPrimes(table);
        QCOMPARE(found, primes);
        QCOMPARE(productLine(n, productFactors(n, found)), line);
    }

    void tableLimitDropsLaterDivisors() {
        // With 24 positions the 25th divisor of 81480 (97) is not recorded and its prime is lost.
        const std::vector<int64_t> primes = distinctPrimes(divisorFactorTable(81480, 24));
        QCOMPARE(primes, (std::vector<int64_t>{2, 3, 5, 7}));
        // The product line still ends: without 97 it never reaches the number.
        QCOMPARE(productFactors(81480, primes), (std::vector<int64_t>{7, 5, 3, 2, 2, 2}));
    }

    void commonMultiple_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("multiples");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("30 and 36") << 30.0 << 36.0 << 100 << true << 180.0 << 180.0;
        QTest::newRow("60 and 61") << 60.0 << 61.0 << 100 << true << 3660.0 << 3660.0;
        QTest::newRow("equal") << 45.0 << 45.0 << 100 << true << 45.0 << 45.0;
        QTest::newRow("990 and 980") << 990.0 << 980.0 << 100 << true << 97020.0 << 97020.0;
        QTest::newRow("1000 and 999") << 1000.0 << 999.0 << 100 << false << 100000.0 << 99900.0;
        // 300 is a multiple of 2, but 150 times it: the search gives up.
        QTest::newRow("300 and 2") << 300.0 << 2.0 << 100 << false << 30000.0 << 200.0;
        QTest::newRow("denominators 101 and 103") << 101.0 << 103.0 << 100 << false << 10100.0 << 10300.0;
        // Searched as far as the product, every pair of whole numbers meets.
        QTest::newRow("250 and 36 to the product") << 250.0 << 36.0 << 250 << true << 4500.0 << 4500.0;
        QTest::newRow("1000 and 999 to the product") << 1000.0 << 999.0 << 1000 << true << 999000.0 << 999000.0;
        QTest::newRow("300 and 2 to the product") << 300.0 << 2.0 << 300 << true << 300.0 << 300.0;
        QTest::newRow("halves never meet") << 2.5 << 1.0 << 3 << false << 7.5 << 3.0;
    }
    void commonMultiple() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, multiples);
        QFETCH(bool, found);
        QFETCH(double, x);
        QFETCH(double, y);
        const CommonMultiple m = commonMultipleSearch(a, b, multiples);
        QCOMPARE(m.found, found);
        QCOMPARE(m.x, x);
        QCOMPARE(m.y, y);
    }

    void commonDivisors_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("highest");
        QTest::addColumn<QList<int>>("common");
        QTest::newRow("16 and 24") << 16 << 24 << 8 << QList<int>{1, 2, 4, 8};
        QTest::newRow("100 and 56") << 100 << 56 << 4 << QList<int>{1, 2, 4};
        QTest::newRow("5 and 7") << 5 << 7 << 1 << QList<int>{1};
        QTest::newRow("zero numerator") << 0 << 7 << 7 << QList<int>{};
        // Every number divides 0: two zeros have no highest common divisor.
        QTest::newRow("two zeros") << 0 << 0 << 0 << QList<int>{};
        // The search stops at 1000.
        QTest::newRow("2000 and 4000") << 2000 << 4000 << 1000
                                       << QList<int>{1, 2, 4, 5, 8, 10, 16, 20, 25, 40, 50, 80, 100};
    }
    void commonDivisors() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, highest);
        QFETCH(QList<int>, common);
        QCOMPARE(highestCommonDivisor(a, b), highest);
        const std::vector<int> found = commonFactors(a, b, 100);
        QCOMPARE(QList<int>(found.begin(), found.end()), common);
    }

    void smallFactorTable() {
        QCOMPARE(smallFactorEntry(12), u(" = 2 × 2 × 3"));
        QCOMPARE(smallFactorEntry(4), u(" = 2 × 2"));
        QCOMPARE(smallFactorEntry(20), u(" = 2 × 2 × 5"));
        for (int prime : {2, 3, 5, 7, 11, 13, 17, 19}) QVERIFY(smallFactorEntry(prime).isEmpty());
    }

    void decimalFractions_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("I");
        QTest::addColumn<int>("g");
        QTest::addColumn<double>("sN");
        QTest::addColumn<double>("sD");
        QTest::newRow("1.25") << "1.25" << 25.0 << 100.0 << 125.0 << 25 << 1.0 << 4.0;
        QTest::newRow("0.3") << "0.3" << 3.0 << 10.0 << 3.0 << 1 << 3.0 << 10.0;
        // 3125/100000 in lowest terms is 1/32: its highest common factor is 3125, not 625 (5/160 still shares a 5).
        QTest::newRow("0.03125: the highest common factor above 1000 gives 1/32")
            << "0.03125" << 3125.0 << 100000.0 << 3125.0 << 3125 << 1.0 << 32.0;
        QTest::newRow("0.00390625: 390625 cancels to 1/256")
            << "0.00390625" << 390625.0 << 100000000.0 << 390625.0 << 390625 << 1.0 << 256.0;
        QTest::newRow("4.625") << "4.625" << 625.0 << 1000.0 << 4625.0 << 125 << 5.0 << 8.0;
        // A small value's text is in exponent form: 1.2345E-09 is 0.0000000012345, 12345 over 10^13, which cancels
        // by 5; a denominator beyond 32 bits must not make the numerator the common factor.
        QTest::newRow("1.2345E-09 is 12345/10^13, cancelled by 5 to 2469/2*10^12")
            << "1.2345E-09" << 12345.0 << 1e13 << 12345.0 << 5 << 2469.0 << 2e12;
    }
    void decimalFractions() {
        QFETCH(QString, number);
        QFETCH(double, f);
        QFETCH(double, D);
        QFETCH(double, I);
        QFETCH(int, g);
        QFETCH(double, sN);
        QFETCH(double, sD);
        const DecimalFraction d = decimalFraction(number);
        QVERIFY(!d.whole);
        QCOMPARE(d.f, f);
        QCOMPARE(d.D, D);
        QCOMPARE(d.I, I);
        QCOMPARE(d.g, g);
        QCOMPARE(d.sN, sN);
        QCOMPARE(d.sD, sD);
        QVERIFY(decimalFraction(QStringLiteral("3")).whole);
    }
    // Nothing but zeros after the point (1.000000001 as eight places read it) is a whole number; a small value in
    // exponent form is not.
    void wholeDecimalTexts() {
        QVERIFY(decimalFraction(QStringLiteral("1.0")).whole);
        QCOMPARE(decimalFraction(QStringLiteral("6.0")).wholeText, QStringLiteral("6"));
        QVERIFY(!decimalFraction(QStringLiteral("1E-10")).whole);
    }

    void simplifiedResults_data() {
        QTest::addColumn<double>("N");
        QTest::addColumn<double>("D");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("quotient");
        QTest::addColumn<QString>("w");
        QTest::addColumn<int>("g");
        QTest::addColumn<QString>("reduced");
        QTest::addColumn<bool>("differs");
        QTest::newRow("21/40") << 21. << 40. << false << "0.53"
                               << "" << 1 << "21/40" << false;
        QTest::newRow("2/4") << 2. << 4. << false << "0.5"
                             << "" << 2 << "1/2" << true;
        QTest::newRow("6/4") << 6. << 4. << false << "1.5"
                             << "1" << 2 << "1/2" << true;
        QTest::newRow("16/5") << 16. << 5. << false << "3.2"
                              << "3" << 1 << "1/5" << true;
        QTest::newRow("2/40") << 2. << 40. << false << "0.05"
                              << "" << 2 << "1/20" << true;
        QTest::newRow("2/2") << 2. << 2. << true << "1"
                             << "" << 0 << "/" << false;
        QTest::newRow("0/2") << 0. << 2. << true << "0"
                             << "" << 0 << "/" << false;
        // 1.0025 reads 1 at two decimals, but 401/400 is 1 1/400.
        QTest::newRow("401/400") << 401. << 400. << false << "1"
                                 << "1" << 1 << "1/400" << true;
        // Cancelled by the highest common factor, beyond a thousand too.
        QTest::newRow("2002/4004") << 2002. << 4004. << false << "0.5"
                                   << "" << 2002 << "1/2" << true;
        QTest::newRow("204/10403") << 204. << 10403. << false << "0.02"
                                   << "" << 1 << "204/10403" << false;
        // A negative result keeps its sign: on the numerator with no whole part, else on the whole part.
        QTest::newRow("-11/40 keeps its sign") << -11. << 40. << false << "(-0.28)"
                                               << "" << 1 << "-11/40" << false;
        QTest::newRow("-9/8 is -1 1/8") << -9. << 8. << false << "(-1.13)"
                                        << "-1" << 1 << "1/8" << true;
        QTest::newRow("-6/8 is -3/4") << -6. << 8. << false << "(-0.75)"
                                      << "" << 2 << "-3/4" << true;
    }
    void simplifiedResults() {
        QFETCH(double, N);
        QFETCH(double, D);
        QFETCH(bool, whole);
        QFETCH(QString, quotient);
        QFETCH(QString, w);
        QFETCH(int, g);
        QFETCH(QString, reduced);
        QFETCH(bool, differs);
        const SimplifiedResult s = simplifiedResult(N, D);
        QVERIFY(s.valid);
        QCOMPARE(s.whole, whole);
        QCOMPARE(s.quotient.startsWith(quotient), true);
        QCOMPARE(s.w, w);
        QCOMPARE(s.g, g);
        QCOMPARE(s.rs + "/" + s.ts, reduced);
        QCOMPARE(s.differs, differs);
    }

    void zeroDenominatorHasNoResult() {
        QVERIFY(!simplifiedResult(3, 0).valid);
        QVERIFY(pieLineAngles(0).empty());
    }

    // A pie of d parts is cut at 360 m / d degrees, m = 0 to d; above 60 parts it is left uncut.
    void pieAngles_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("apart");
        QTest::newRow("quarters") << 4 << 5 << 90.0;
        QTest::newRow("sevenths 51.43 apart, not 51 with a 3-degree sliver") << 7 << 8 << 360.0 / 7;
        QTest::newRow("fortieths") << 40 << 41 << 9.0;
        QTest::newRow("sixtieths, the most") << 60 << 61 << 6.0;
        QTest::newRow("61sts uncut: lines under 6 degrees apart would fill the disc") << 61 << 0 << 0.0;
        QTest::newRow("240ths uncut, were 2-degree lines filling the disc") << 240 << 0 << 0.0;
        QTest::newRow("930ths uncut, were 1-degree lines filling the disc") << 930 << 0 << 0.0;
        QTest::newRow("largest uncut") << 32767 << 0 << 0.0;
        QTest::newRow("a negative result's eighths") << -8 << 9 << 45.0;
    }
    void pieAngles() {
        QFETCH(int, d);
        QFETCH(int, lines);
        QFETCH(double, apart);
        const std::vector<double> a = pieLineAngles(d);
        QCOMPARE(int(a.size()), lines);
        for (size_t m = 0; m < a.size(); ++m) QVERIFY(std::fabs(a[m] - double(m) * apart) < 1e-9);
        if (!a.empty()) QCOMPARE(a.back(), 360.0);
    }

    void ratioArithmetic_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<QList<double>>("widths");
        QTest::addColumn<int>("left");
        QTest::newRow("defaults") << 25. << 12. << 5. << QList<double>{369.05, 177.14, 73.81} << 40;
        QTest::newRow("1 1 2") << 1. << 1. << 2. << QList<double>{155, 155, 310} << 40;
        QTest::newRow("all zero") << 0. << 0. << 0. << QList<double>{0, 0, 0} << 350;
    }
    void ratioArithmetic() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(QList<double>, widths);
        QFETCH(int, left);
        const RatioBar bar = ratioBar(a, b, c);
        for (int i = 0; i < 3; ++i) QVERIFY(std::fabs(bar.widths[size_t(i)] - widths[i]) < 0.01);
        QCOMPARE(bar.left, left);
    }

    void proportionalShares() {
        const ProportionalShares s = topics::numbers::proportionalShares(500, 25, 12, 5);
        QCOMPARE(s.total, 42.);
        const std::array<double, 3> shares = {297.62, 142.86, 59.52}, heights = {119.05, 57.14, 23.81};
        for (size_t i = 0; i < 3; ++i) {
            QVERIFY(std::fabs(s.shares[i] - shares[i]) < 0.01);
            QVERIFY(std::fabs(s.shares[i] * s.barScale - heights[i]) < 0.01);
        }
        // A share of nearly the whole stays inside the picture: the bars stand on y 190, the tallest ends at y 10.
        const ProportionalShares most = topics::numbers::proportionalShares(1, 1, 1, 1000);
        QVERIFY(std::fabs(most.shares[2] * most.barScale - 180) < 0.01);
        QVERIFY(std::fabs(most.shares[0] * most.barScale - 0.18) < 0.01);
        const ProportionalShares none = topics::numbers::proportionalShares(500, 0, 0, 0);
        QCOMPARE(none.shares, (std::array<double, 3>{0, 0, 0}));
        QCOMPARE(none.barScale, 0.);
    }
};

VOLTARUNE_TEST_CLASS(TestFactors)
#include "test_factors.moc"
