// The graph editor's plotting arithmetic: sampling, row counts, label spacing, series through the engine, statistics.
#include <QtTest>

#include "editors/GraphPlot.h"
#include "platform/script/ScriptObject.h"

using namespace editors;

class TestGraphPlot : public QObject {
    Q_OBJECT
private slots:
    void sampling_data() {
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<bool>("tenth");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        QTest::addColumn<int>("perLabel");
        QTest::newRow("defaults") << -100 << 100 << false << 200 << -100.0 << 99.0 << 20;
        QTest::newRow("range x/10") << -100 << 100 << true << 2000 << -10.0 << 9.99 << 200;
        QTest::newRow("sine sample") << 0 << 360 << false << 360 << 0.0 << 359.0 << 36;
        QTest::newRow("ten rows or fewer") << 0 << 10 << false << 10 << 0.0 << 9.0 << 1;
        QTest::newRow("largest") << -1000 << 1000 << true << 20000 << -100.0 << 99.99 << 2000;
        QTest::newRow("halves to even") << 0 << 25 << false << 25 << 0.0 << 24.0 << 2;
    }
    void sampling() {
        QFETCH(int, x1);
        QFETCH(int, x2);
        QFETCH(bool, tenth);
        QFETCH(int, rows);
        QFETCH(double, first);
        QFETCH(double, last);
        QFETCH(int, perLabel);
        QCOMPARE(graphRowCount(x1, x2, tenth), rows);
        const std::vector<double> xs = graphXs(x1, x2, tenth);
        QCOMPARE(int(xs.size()), rows);
        QCOMPARE(xs.front(), first);
        QCOMPARE(xs.back(), last);
        QCOMPARE(graphDivisionsPerLabel(rows), perLabel);
    }

    void emptyRange_data() {
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("x2");
        QTest::newRow("equal") << 5 << 5;
        QTest::newRow("reversed") << 100 << -100;
    }
    void emptyRange() {
        QFETCH(int, x1);
        QFETCH(int, x2);
        QCOMPARE(graphRowCount(x1, x2, true), 0);
        QVERIFY(graphXs(x1, x2, false).empty());
    }

    void xTexts() {
        QCOMPARE(graphXText(-10), QStringLiteral("-10"));
        QCOMPARE(graphXText(9.99), QStringLiteral("9.99"));
        QCOMPARE(graphXText(-0.01), QStringLiteral("-0.01"));
    }

    void seriesThroughTheEngine() {
        script::ScriptControl engine;
        engine.ExecuteStatement(QStringLiteral("Public a, b, c, d, m, n, x1, x2, k(6), q(2)"));
        engine.ExecuteStatement(QStringLiteral("a = -4"));
        GraphPointFeeder feeder(engine);
        const auto values = feeder.series(QStringLiteral("a * x^2 + 1 / x"), {-1, 0, 2});
        QCOMPARE(int(values.size()), 3);
        QCOMPARE(values[0].value_or(QStringLiteral("?")), QStringLiteral("-5"));
        QVERIFY(!values[1]);  // a pole leaves the point out
        QCOMPARE(values[2].value_or(QStringLiteral("?")), QStringLiteral("-15.5"));
        QCOMPARE(engine.Eval(QStringLiteral("x")).toDouble(), 2.0);
        const auto blank = feeder.series(QString(), {1, 2});
        QCOMPARE(blank[0].value_or(QStringLiteral("?")), QString());
        feeder.setX(90);
        QCOMPARE(engine.Eval(QStringLiteral("Sin(x / 57.3)")).toDouble() > 0.99, true);
    }

    // Each point is cheap, but the points together pass the budget of one call: the plot ends with the engine's
    // message and keeps the points before it. The step limit stands in for the clock, which a test cannot use.
    void plotSharesOneBudget() {
        script::ScriptControl engine;
        script::Limits limits = engine.limits();
        limits.maxSteps = 400;
        engine.setLimits(limits);
        GraphPointFeeder feeder(engine);
        std::vector<double> xs;
        for (int i = 0; i < 1000; ++i) xs.push_back(i);
        QString stopped;
        const auto values = feeder.plot({QStringLiteral("x * 2"), QString()}, xs, &stopped);
        QCOMPARE(stopped, QStringLiteral("Script step limit exceeded"));
        QCOMPARE(values[0][0].toDouble(), 0.0);
        QCOMPARE(values[0][10].toDouble(), 20.0);
        QVERIFY(!values[0].back().isValid());
        // The next plot has a budget of its own.
        const auto again = feeder.plot({QStringLiteral("x + 1")}, {1, 2}, &stopped);
        QCOMPARE(stopped, QString());
        QCOMPARE(again[0][1].toDouble(), 3.0);
    }
    void interruptEndsThePlot() {
        script::ScriptControl engine;
        GraphPointFeeder feeder(engine);
        auto probe = std::make_shared<script::HostObject>(QStringLiteral("Probe"));
        probe->addMethod(QStringLiteral("At"), 1, 1, [&engine](const std::vector<script::Value>& args) {
            if (args[0].toDouble() == 3) engine.interrupt();
            return args[0];
        });
        engine.AddObject(QStringLiteral("Probe"), probe);
        QString stopped;
        const auto values = feeder.plot({QStringLiteral("Probe.At(x)")}, {1, 2, 3, 4, 5}, &stopped);
        QCOMPARE(stopped, script::errorDescription(script::errc::Interrupted));
        QCOMPARE(values[0][1].toDouble(), 2.0);
        QVERIFY(!values[0][3].isValid() && !values[0][4].isValid());
    }

    void statistics() {
        const std::vector<std::optional<double>> values = {1.0, std::nullopt, 3.0, 5.0};
        const StatisticLines all =
            statisticLines(values, StatMinimum | StatMaximum | StatMean | StatStdDev | StatTrend);
        QCOMPARE(*all.minimum, 1.0);
        QCOMPARE(*all.maximum, 5.0);
        QCOMPARE(*all.mean, 3.0);
        QVERIFY(qAbs(*all.stdDev - std::sqrt(8.0 / 3.0)) < 1e-12);
        // Rows 0, 2, 3 with values 1, 3, 5: the least-squares line 6/7 + 9/7 row.
        QVERIFY(qAbs(*all.trendSlope - 9.0 / 7.0) < 1e-12);
        QVERIFY(qAbs(*all.trendStart - 6.0 / 7.0) < 1e-12);
        const StatisticLines none = statisticLines(values, 0);
        QVERIFY(!none.minimum && !none.mean && !none.trendSlope);
        QVERIFY(!statisticLines({std::nullopt}, StatMean).mean);
    }
};

QTEST_MAIN(TestGraphPlot)
#include "test_graph_plot.moc"
