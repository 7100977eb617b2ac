// The statistics of the data-analysis pages worked from known data: averages, deviation, slice factors, eighths,
// classes, even distributions, sampling, correlation, moving averages and seasonal trends.
#include <QtTest>
#include <cmath>
#include "support/TestMain.h"

#include "topics/statistics/StatisticsWork.h"
#include "values/Formatting.h"

#include <numeric>

using namespace topics::statistics;

namespace {

using Counts = std::array<int16_t, 10>;

}  // namespace

class TestStatisticsWork : public QObject {
    Q_OBJECT
private slots:
    void averages_data() {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<double>("mean");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("median");
        QTest::addColumn<QString>("modes");
        QTest::newRow("single mode") << QList<int>{5, 10, 10, 10, 10, 20, 10, 10, 10, 5} << 4.55 << 5 << "4.70"
                                     << "5";
        // Two values share the largest count: both are modes (bimodal data).
        QTest::newRow("two modes, bimodal") << QList<int>{0, 0, 30, 0, 0, 0, 30, 20, 20, 0} << 5.4 << 6 << "5.60"
                                            << "2 and 6";
        QTest::newRow("three modes") << QList<int>{20, 0, 20, 0, 20, 10, 10, 10, 10, 0} << 3.8 << 4 << "3.87"
                                     << "0, 2 and 4";
        QTest::newRow("all zero") << QList<int>{100, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0.0 << 0 << "0" << "0";
    }
    void averages() {
        QFETCH(QList<int>, counts);
        QFETCH(double, mean);
        QFETCH(int, mode);
        QFETCH(QString, median);
        Counts c{};
        for (int i = 0; i < 10; ++i) c[size_t(i)] = int16_t(counts[i]);
        const Averages a = frequencyAverages(c);
        QCOMPARE(a.sumX, 45.0);
        QCOMPARE(a.sumF, 100.0);
        QCOMPARE(a.mean, mean);
        QCOMPARE(a.mode, mode);
        QCOMPARE(values::NumberText(a.estimatedMedian), median);
        QFETCH(QString, modes);
        QCOMPARE(modesText(a.modes), modes);
    }

    void countsAndMiddleMedian() {
        std::vector<int16_t> sorted(100);
        for (size_t i = 0; i < 100; ++i) sorted[i] = int16_t(i < 50 ? 4 : 5);
        QCOMPARE(middleMedian(sorted), 4.5);
        const Counts counts = countValues(sorted);
        QCOMPARE(counts[4], int16_t(50));
        QCOMPARE(counts[5], int16_t(50));
        QCOMPARE(counts[0], int16_t(0));
    }

    void standardDeviationOfTwelve() {
        // Twelve values totalling 67: the mean is rounded to 5.58 before the deviations are taken.
        const std::array<double, 12> values{5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6};
        const Deviations d = standardDeviation(values);
        QCOMPARE(d.total, 67.0);
        QCOMPARE(d.mean, 5.58);
        QCOMPARE(d.deviations[0], -0.58);
        QCOMPARE(d.deviations[11], 0.42);
        QCOMPARE(values::PlainText(round2(d.sumSquares)), QStringLiteral(" 2.92"));
        QCOMPARE(d.variance, d.sumSquares / 12);
        QCOMPARE(values::PlainText(round2(double(d.deviation))), QStringLiteral(" .49"));
        // A value equal to the mean has no deviation.
        const std::array<double, 12> level{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
        QCOMPARE(standardDeviation(level).deviation, 0.0);
    }

    void curvePeak() {
        const auto y = curveTable();
        QCOMPARE(y[0], 0.0);
        QVERIFY(std::fabs(y[50] - 99.7) < 0.05);
        QVERIFY(y[25] < y[50]);
    }

    // Whole-degree angles total 360 (the largest remainders take the degrees left over) and each sector is drawn
    // from 0 to its angle; the working shows the factor to four decimals, or the more that every line needs, and each value's share to one.
    void slices_data() {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("firstWorked");
        QTest::addColumn<QList<int>>("angles");
        QTest::addColumn<QList<int>>("ends");
        QTest::newRow("ten ones") << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1} << "36"
                                  << "36.0" << QList<int>(10, 36)
                                  << QList<int>{36, 72, 108, 144, 180, 216, 252, 288, 324, 360};
        QTest::newRow("ten hundreds") << QList<int>(10, 100) << "0.36"
                                      << "36.0" << QList<int>(10, 36)
                                      << QList<int>{36, 72, 108, 144, 180, 216, 252, 288, 324, 360};
        QTest::newRow("worked example") << QList<int>{37, 80, 15, 62, 9, 100, 44, 71, 23, 82} << "0.6883"
                                        << "25.5" << QList<int>{26, 55, 10, 43, 6, 69, 30, 49, 16, 56}
                                        << QList<int>{26, 81, 91, 134, 140, 209, 239, 288, 304, 360};
        QTest::newRow("one huge") << QList<int>{100, 1, 1, 1, 1, 1, 1, 1, 1, 1} << "3.3028"
                                  << "330.3" << QList<int>{330, 4, 4, 4, 3, 3, 3, 3, 3, 3}
                                  << QList<int>{330, 334, 338, 342, 345, 348, 351, 354, 357, 360};
        QTest::newRow("one to ten") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << "6.5455"
                                    << "6.5" << QList<int>{7, 13, 20, 26, 33, 39, 46, 52, 59, 65}
                                    << QList<int>{7, 20, 40, 66, 99, 138, 184, 236, 295, 360};
        // Each angle is the value's true share of 360; the factor carries the digits every line needs.
        QTest::newRow("96 of 643 is 53.7, not 53.8 from a factor of 0.5599")
            << QList<int>{96, 51, 95, 83, 30, 48, 37, 86, 62, 55} << "0.55988" << "53.7"
            << QList<int>{54, 28, 53, 46, 17, 27, 21, 48, 35, 31}
            << QList<int>{54, 82, 135, 181, 198, 225, 246, 294, 329, 360};
        QTest::newRow("16 of 512 is exactly 11.25, read 11.3, not 11.2 from 0.7031")
            << QList<int>{16, 46, 60, 15, 35, 12, 86, 92, 56, 94} << "0.70313" << "11.3"
            << QList<int>{11, 32, 42, 11, 25, 8, 61, 65, 39, 66}
            << QList<int>{11, 43, 85, 96, 121, 129, 190, 255, 294, 360};
    }
    void slices() {
        QFETCH(QList<int>, values);
        QFETCH(QString, factor);
        QFETCH(QString, firstWorked);
        QFETCH(QList<int>, angles);
        QFETCH(QList<int>, ends);
        std::array<int16_t, 10> v{};
        int total = 0;
        for (int i = 0; i < 10; ++i) total += (v[size_t(i)] = int16_t(values[i]));
        QCOMPARE(sliceFactorText(v), factor);
        QCOMPARE(workedSliceAngle(values[0], total), firstWorked);
        // Every line's value times the shown factor gives its shown angle.
        for (int value : values)
            QCOMPARE(::values::Format(value * factor.toDouble(), QStringLiteral("0.0")), workedSliceAngle(value, total));
        const auto a = sliceAngles(v);
        QCOMPARE(QList<int>(a.begin(), a.end()), angles);
        QCOMPARE(std::accumulate(a.begin(), a.end(), 0), 360);
        const auto e = sectorEnds(v);
        QCOMPARE(QList<int>(e.begin(), e.end()), ends);
    }

    void eighths_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<bool>("shown");
        QTest::newRow("2/8") << 2 << 1 << 4 << true;
        QTest::newRow("4/8") << 4 << 1 << 2 << true;
        QTest::newRow("6/8") << 6 << 3 << 4 << true;
        QTest::newRow("8/8") << 8 << 1 << 1 << true;
        QTest::newRow("3/8") << 3 << 3 << 8 << false;
        QTest::newRow("0/8") << 0 << 0 << 1 << false;
    }
    void eighths() {
        QFETCH(int, n);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(bool, shown);
        const Reduced r = reducedEighths(n);
        QCOMPARE(r.numerator, numerator);
        QCOMPARE(r.denominator, denominator);
        QCOMPARE(r.shown, shown);
    }

    // A score of hits over the throws so far, in lowest terms.
    void fractions_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<bool>("shown");
        QTest::newRow("3/5") << 3 << 5 << 3 << 5 << false;
        QTest::newRow("4/6") << 4 << 6 << 2 << 3 << true;
        QTest::newRow("3/6") << 3 << 6 << 1 << 2 << true;
        QTest::newRow("1/1") << 1 << 1 << 1 << 1 << false;
        QTest::newRow("7/7") << 7 << 7 << 1 << 1 << true;
        QTest::newRow("0/3") << 0 << 3 << 0 << 1 << false;
    }
    void fractions() {
        QFETCH(int, n);
        QFETCH(int, d);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(bool, shown);
        const Reduced r = reducedFraction(n, d);
        QCOMPARE(r.numerator, numerator);
        QCOMPARE(r.denominator, denominator);
        QCOMPARE(r.shown, shown);
    }

    // The dice page's share of successful throws.
    void diceRatios_data() {
        QTest::addColumn<int>("successes");
        QTest::addColumn<int>("throws");
        QTest::addColumn<double>("dice");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no throws") << 0 << 0 << 6.0 << " 0";
        QTest::newRow("none in 100") << 0 << 100 << 6.0 << " 0";
        QTest::newRow("every throw") << 3 << 3 << 1.0 << " 1";
        QTest::newRow("1 in 6, one die: 0.1666667, was written .1666667 without its leading zero")
            << 1 << 6 << 1.0 << " 0.1666667";
        QTest::newRow("3 in 7, two dice: 0.4285714, was .4285714") << 3 << 7 << 2.0 << " 0.4285714";
        QTest::newRow("1 in 3, five dice: 0.3333, was .3333") << 1 << 3 << 5.0 << " 0.3333";
        QTest::newRow("1 in 7776, five dice: 0.0001286, was 0.0001 at four places") << 1 << 7776 << 5.0
                                                                                     << " 0.0001286";
        QTest::newRow("1 in 46656, six dice: 2.143E-05, was 0 at four places") << 1 << 46656 << 6.0
                                                                               << " 2.143E-05";
    }
    void diceRatios() {
        QFETCH(int, successes);
        QFETCH(int, throws);
        QFETCH(double, dice);
        QFETCH(QString, shown);
        QCOMPARE(diceRatioText(successes, throws, dice), shown);
    }

    void quarters() {
        std::array<int16_t, 48> descending{};
        for (size_t i = 0; i < 48; ++i) descending[i] = int16_t(100 - i);
        const auto q = quarterRanges(descending);
        QCOMPARE(q[0][0], 100);
        QCOMPARE(q[0][1], 89);
        QCOMPARE(q[3][0], 64);
        QCOMPARE(q[3][1], 53);
        // 53 to 100 ascending: Q1 between the 12th and 13th (64, 65), the median between the 24th and 25th (76,
        // 77), Q3 between the 36th and 37th (88, 89); the quartiles are values, the groups between them quarters.
        const auto quartile = quartiles(descending);
        QCOMPARE(quartile[0], 64.5);
        QCOMPARE(quartile[1], 76.5);
        QCOMPARE(quartile[2], 88.5);
    }

    void classes_data() {
        QTest::addColumn<double>("range");
        QTest::addColumn<QList<int>>("lower");
        QTest::addColumn<QList<int>>("upper");
        QTest::newRow("480") << 480.0 << QList<int>{1, 49, 97, 145, 193, 241, 289, 337, 385, 433}
                             << QList<int>{48, 96, 144, 192, 240, 288, 336, 384, 432, 480};
        // Upper bounds rounded halves to even (2.5 to 2, 7.5 to 8), each class starting after the last: every value
        // from 1 to 25 in exactly one class.
        QTest::newRow("25, every value in one class") << 25.0 << QList<int>{1, 3, 6, 9, 11, 13, 16, 19, 21, 23}
                                                      << QList<int>{2, 5, 8, 10, 12, 15, 18, 20, 22, 25};
        QTest::newRow("0") << 0.0 << QList<int>(10, 1) << QList<int>(10, 0);
    }
    void classes() {
        QFETCH(double, range);
        QFETCH(QList<int>, lower);
        QFETCH(QList<int>, upper);
        const Classes c = classIntervals(range);
        QCOMPARE(QList<int>(c.lower.begin(), c.lower.end()), lower);
        QCOMPARE(QList<int>(c.upper.begin(), c.upper.end()), upper);
    }

    void countedAndCumulative() {
        // The frequencies are the counts of the values themselves: 1 to 1000 gives 100 in each class, and the
        // cumulative frequency ends at the number of values.
        std::vector<int16_t> values(1000);
        for (int i = 0; i < 1000; ++i) values[size_t(i)] = int16_t(i + 1);
        const auto f = classCounts(values, classIntervals(1000));
        QCOMPARE(QList<int>(f.begin(), f.end()), QList<int>(10, 100));
        const auto c = cumulativeCounts(f);
        QCOMPARE(c[0], 100);
        QCOMPARE(c[9], 1000);
        // 1 to 25 over range 25: 25 values, each counted once.
        const auto small = classCounts(std::span<const int16_t>(values.data(), 25), classIntervals(25));
        QCOMPARE(cumulativeCounts(small)[9], 25);
        // No value in any class: every count stays 0.
        const auto none = classCounts(std::vector<int16_t>(1000, 0), classIntervals(480));
        QCOMPARE(cumulativeCounts(none)[9], 0);
        // Four fractions' mean scaled to 1 to the range: the ends and the middle.
        QCOMPARE(int(normalishValue(480, std::array<double, 4>{0, 0, 0, 0})), 1);
        QCOMPARE(int(normalishValue(480, std::array<double, 4>{0.5, 0.5, 0.5, 0.5})), 241);
        QCOMPARE(int(normalishValue(480, std::array<double, 4>{0.9999, 0.9999, 0.9999, 0.9999})), 480);
        QCOMPARE(int(normalishValue(0, std::array<double, 4>{0.5, 0.5, 0.5, 0.5})), 0);
        QCOMPARE(boxPlotScale({0, 0, 0, 0, 0}), 0.0);
        QCOMPARE(boxPlotScale({100, 200, 200, 250, 350}), 1.0);
    }

    void evenDistribution_data() {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("exact");
        QTest::addColumn<double>("rounded");
        QTest::newRow("zero fraction") << -25.0 << 50.0 << 0.0 << -25.0 << -25.0;
        QTest::newRow("top end included") << -25.0 << 50.0 << 0.999 << 49.925 << 50.0;
        QTest::newRow("equal limits") << 10.0 << 10.0 << 0.5 << 10.0 << 10.0;
        QTest::newRow("reversed limits") << 40.0 << -10.0 << 0.999 << 40.0 - 49.95 << -9.0;
    }
    void evenDistribution() {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(double, r);
        QFETCH(double, exact);
        QFETCH(double, rounded);
        QVERIFY(std::fabs(exactValue(lower, upper, r) - exact) < 1e-4);
        QCOMPARE(roundedValue(lower, upper, r), rounded);
    }

    void wholeLimitsOfTheRoundedMethod_data() {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<bool>("any");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("whole limits stay") << -25.0 << 50.0 << true << -25.0 << 50.0;
        QTest::newRow("decimals: the whole numbers inside, 2 to 4") << 1.5 << 4.25 << true << 2.0 << 4.0;
        QTest::newRow("negative decimals: -3 to -1") << -3.5 << -0.5 << true << -3.0 << -1.0;
        QTest::newRow("reversed limits stay as they stand") << 40.0 << -10.0 << true << 40.0 << -10.0;
        QTest::newRow("reversed decimals: 40 down to -10") << 40.5 << -10.5 << true << 40.0 << -10.0;
        QTest::newRow("no whole number between 1.2 and 1.8") << 1.2 << 1.8 << false << 0.0 << 0.0;
    }
    void wholeLimitsOfTheRoundedMethod() {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(bool, any);
        QFETCH(double, low);
        QFETCH(double, high);
        const auto w = wholeLimits(lower, upper);
        QCOMPARE(w.has_value(), any);
        if (!w) return;
        QCOMPARE(w->lower, low);
        QCOMPARE(w->upper, high);
    }

    // The area between the mean and z, from the normal distribution itself.
    void normalAreas_data() {
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("area");
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("1") << 1.0 << 0.341345;
        QTest::newRow("1.237") << 1.237 << 0.391956;
        QTest::newRow("1.96") << 1.96 << 0.475002;
        QTest::newRow("3.1") << 3.1 << 0.499032;
    }
    void normalAreas() {
        QFETCH(double, z);
        QFETCH(double, area);
        QVERIFY2(std::fabs(areaFromMean(z) - area) < 1e-6, qPrintable(QString::number(areaFromMean(z), 'g', 10)));
    }

    void samplingOfSales() {
        const std::vector<int16_t> level(10, 6);
        const Sampling flat = sampling(level, 0.8);
        // No spread: P would divide by 0, so neither it nor a probability is worked.
        QCOMPARE(flat.deviation, 0.0);
        QCOMPARE(flat.p, 0.0);
        QVERIFY(!flat.worked);
        QCOMPARE(flat.probability, QString());
        const std::vector<int16_t> sales{2, 4, 4, 4, 5, 5, 7, 9};
        const Sampling s = sampling(sales, 1.0);
        QCOMPARE(s.mean, 5.0);
        QCOMPARE(s.sumSquares, 32.0);
        QCOMPARE(s.deviation, 2.0);
        // 1 × √8 / 2 = 1.41421 standard errors, unrounded: 84.27%, not the 1.4 row's 83.85%.
        QCOMPARE(s.p, std::sqrt(8.0) / 2);
        QCOMPARE(s.probability, QStringLiteral("84.27%"));
        QVERIFY(s.worked);
    }

    void correlation_data() {
        QTest::addColumn<QList<double>>("x");
        QTest::addColumn<QList<double>>("y");
        QTest::addColumn<double>("r");
        QTest::newRow("rising") << QList<double>{1, 2, 3, 4, 5} << QList<double>{2, 4, 6, 8, 10} << 1.0;
        // A negative coefficient is shown as computed.
        QTest::newRow("falling") << QList<double>{1, 2, 3, 4, 5} << QList<double>{10, 8, 6, 4, 2} << -1.0;
        QTest::newRow("no spread") << QList<double>{3, 3, 3, 3, 3} << QList<double>{1, 2, 3, 4, 5} << 0.0;
    }
    void correlation() {
        QFETCH(QList<double>, x);
        QFETCH(QList<double>, y);
        QFETCH(double, r);
        const std::vector<double> xs(x.begin(), x.end()), ys(y.begin(), y.end());
        const Correlation c = topics::statistics::correlation(xs, ys);
        QVERIFY(std::fabs(c.r - r) < 1e-5);
        // The cross-checks of the calculations: the sums add up along the rows.
        QCOMPARE(c.sumX + c.sumY, c.sumXplusY);
        QCOMPARE(c.sumX2 + c.sumY2 + 2 * c.sumXY, c.sumXplusY2);
    }

    void movingAverages_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("week");
        QTest::addColumn<double>("sum");
        QTest::addColumn<int>("placed");
        QTest::addColumn<double>("average");
        QTest::newRow("odd points") << 5 << 5 << 15.0 << 3 << 3.0;
        QTest::newRow("even points") << 6 << 6 << 21.0 << 3 << 3.5;
        QTest::newRow("last window") << 5 << 20 << 90.0 << 18 << 18.0;
        // Weeks 1, 2, 19 and 20 are no window's middle: the averaged line has no point there, not the week's data.
        QTest::newRow("first weeks have no average, not their data") << 5 << 5 << 15.0 << 2 << qQNaN();
        QTest::newRow("last weeks have no average, not their data") << 5 << 20 << 90.0 << 19 << qQNaN();
        QTest::newRow("15 points: weeks 8 to 13 averaged, week 14 not") << 15 << 15 << 120.0 << 14 << qQNaN();
    }
    void movingAverages() {
        QFETCH(int, points);
        QFETCH(int, week);
        QFETCH(double, sum);
        QFETCH(int, placed);
        QFETCH(double, average);
        std::vector<double> values(21);
        for (int i = 0; i <= 20; ++i) values[size_t(i)] = double(i);
        const MovingAverage m = movingAverage(values, 20, points);
        QCOMPARE(m.sums[size_t(week)], sum);
        if (std::isnan(average))
            QVERIFY(std::isnan(m.averages[size_t(placed)]));
        else
            QCOMPARE(m.averages[size_t(placed)], average);
        QCOMPARE(m.sums[size_t(points - 1)], 0.0);
        // The running-sum rule: each sum is the previous one plus the week that enters less the week that leaves.
        QCOMPARE(m.sums[size_t(points + 1)], m.sums[size_t(points)] + values[size_t(points + 1)] - values[1]);
    }

    void seasonality() {
        std::vector<double> linear(12);
        for (int x = 0; x < 12; ++x) linear[size_t(x)] = double(2 * x + 1);
        const Trend t = seasonalTrend(linear);
        QCOMPARE(t.sumX, 66.0);
        QCOMPARE(t.sumX2, 506.0);
        QCOMPARE(12 * t.sumX2 - t.sumX * t.sumX, 1716.0);
        QCOMPARE(t.m, 2.0);
        QCOMPARE(t.c, 1.0);
        QCOMPARE(t.trend[12], 25.0);
        QCOMPARE(t.corrections[0], 0.0);
        // One year: each correction factor is the single deviation of its quarter.
        const std::vector<double> year{1, 3, 2, 4};
        const Trend y = seasonalTrend(year);
        for (size_t q = 0; q < 4; ++q) QCOMPARE(y.corrections[q], y.deviations[q]);
        // Ten quarters: quarters 1 and 2 average three deviations, 3 and 4 two.
        std::vector<double> ten(10, 0);
        ten[0] = ten[4] = ten[8] = 3;
        const Trend p = seasonalTrend(ten);
        QCOMPARE(p.corrections[0], p.quarterSums[0] / 3);
        QCOMPARE(p.corrections[2], p.quarterSums[2] / 2);
        // The intercept, trend and deviations follow the exact slope (0.04696, not 0.05).
        const std::vector<double> sales{0.63, 1.58, 0.35, 1.78, 0.48, 1.02, 1.36, 0.82, 0.14, 1.9, 0.28, 2.55};
        const Trend s = seasonalTrend(sales);
        QVERIFY(std::fabs(s.m - 0.0469580) < 1e-7);
        QVERIFY(std::fabs(s.c - 0.815897) < 1e-6);
        QVERIFY(std::fabs(s.trend[11] - 1.3324) < 1e-4);
        QVERIFY(std::fabs(s.corrections[0] - -0.58706) < 1e-5);
        QVERIFY(std::fabs(s.corrections[2] - -0.43431) < 1e-5);
    }
};

VOLTARUNE_TEST_CLASS(TestStatisticsWork)
#include "test_statistics_work.moc"
