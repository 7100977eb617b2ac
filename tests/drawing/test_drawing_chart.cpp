// Filling the chart model: size, titles, pens, category label spacing, data and failures.
#include <QtTest>

#include "drawing/Chart.h"
#include "support/TestCore.h"

using namespace drawing;

// FillChart takes no chart argument; it asks the CurrentChart callback for one. The tests point
// that callback at their own model and inspect its fields after the call.
class TestDrawingChart : public QObject {
    Q_OBJECT
    ChartModel chart;

private slots:
    // Replaces the model before each row, so pens, revision and onFilled do not carry over.
    void init() {
        testsupport::resetCore();
        chart = ChartModel{};
        CurrentChart = [this] { return &chart; };
    }
    // The callback captures this test object, so it is removed again after each test.
    void cleanup() { CurrentChart = nullptr; }

    void fillsSizeTitlesAndData() {
        int filled = 0;
        chart.onFilled = [&] { ++filled; };
        const ChartData data{{"1 Hz", 2.5, 3.0}, {"2 Hz", 4.0, 1.5}};
        // Colour 0 in the list belongs to no series: series 1 takes entry 1, code 12, and series 2
        // takes entry 2, code 1.
        FillChart(data, {0, 12, 1}, 2, 2, "Frequency", "Volts");
        QCOMPARE(chart.rowCount, 2);
        QCOMPARE(chart.columnCount, 2);
        QCOMPARE(chart.xTitle, QStringLiteral("Frequency"));
        QCOMPARE(chart.yTitle, QStringLiteral("Volts"));
        QCOMPARE(chart.data, data);
        QCOMPARE(chart.seriesPens.at(1), QColor(255, 0, 0));
        QCOMPARE(chart.seriesPens.at(2), QColor(5, 13, 168));
        QCOMPARE(filled, 1);
        QCOMPARE(chart.revision, 1);
    }

    // Above 20 rows the spacing is a tenth of the rows, rounded half to even, but 360 rows give 90
    // and not 36.
    void labelSpacing_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("spacing");
        QTest::newRow("10") << 10 << 1;
        QTest::newRow("20 is not above 20") << 20 << 1;
        QTest::newRow("25, 2.5 to even") << 25 << 2;
        QTest::newRow("35, 3.5 to even") << 35 << 4;
        QTest::newRow("360") << 360 << 90;
    }
    void labelSpacing() {
        QFETCH(int, rows);
        // The data is empty on purpose: the spacing follows the rows argument alone.
        FillChart({}, {0, 0}, rows, 1, "x", "y");
        QCOMPARE(chart.categoryScale.automatic, false);
        QTEST(chart.categoryScale.divisionsPerLabel, "spacing");
        QTEST(chart.categoryScale.divisionsPerTick, "spacing");
        QVERIFY(chart.categoryScale.labelTick);
    }

    void penColours_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QColor>("pen");  // invalid: the chart keeps its own
        QTest::newRow("15 white") << 15 << QColor(255, 255, 255);
        QTest::newRow("9") << 9 << QColor(38, 53, 242);
        QTest::newRow("7 keeps") << 7 << QColor();
        QTest::newRow("8 keeps") << 8 << QColor();
        QTest::newRow("negative keeps") << -1 << QColor();
        QTest::newRow("16 keeps") << 16 << QColor();
    }
    void penColours() {
        QFETCH(int, code);
        QFETCH(QColor, pen);
        chart.seriesPens[1] = QColor(1, 2, 3);  // what the chart gave the series before
        FillChart({}, {0, code}, 1, 1, "x", "y");
        QCOMPARE(chart.seriesPens.at(1), pen.isValid() ? pen : QColor(1, 2, 3));
    }

    // Two columns need colour entries 1 and 2, but the list ends at 1. Titles and the first pen
    // are set by then; data, revision and the notification come later and must not happen.
    void tooFewColoursLeavesChartPartlySet() {
        chart.onFilled = [] { QFAIL("a failed fill must not be shown"); };
        try {
            FillChart({{1.0, 2.0}}, {0, 4}, 1, 2, "x", "y");
            QFAIL("no error");
        } catch (const vb::VbError& e) {
            QCOMPARE(e.code(), vb::ErrorCode::Subscript);
        }
        QCOMPARE(chart.columnCount, 2);
        QCOMPARE(chart.xTitle, QStringLiteral("x"));
        QCOMPARE(chart.seriesPens.at(1), QColor(137, 3, 17));
        QVERIFY(chart.data.empty());
        QCOMPARE(chart.revision, 0);
    }

    void noChartRaises() {
        // The callback exists but yields no chart, which is a case of its own beside an unset
        // callback.
        CurrentChart = [] { return static_cast<ChartModel*>(nullptr); };
        try {
            FillChart({}, {0}, 1, 0, "x", "y");
            QFAIL("no error");
        } catch (const vb::VbError& e) {
            QCOMPARE(e.code(), vb::ErrorCode::ObjectRequired);
        }
    }

    void clipboardUntouched() {
        // Puts a known text there first, so that any write by FillChart would show.
        QGuiApplication::clipboard()->setText(QStringLiteral("the user's text"));
        FillChart({{1.0}}, {0, 1}, 1, 1, "x", "y");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the user's text"));
    }
};

QTEST_MAIN(TestDrawingChart)
#include "test_drawing_chart.moc"
