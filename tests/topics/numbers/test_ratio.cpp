// The ratio window: both pages' defaults with their calculations, the bar widths and heights, value changes and a
// ratio of no parts.
#include <QFontMetricsF>
#include <QtTest>
#include "support/TestMain.h"

#include "pagedump/LayoutCheck.h"
#include "support/PageChecks.h"
#include "topics/numbers/Ratio.h"

using namespace pagecheck;
using topics::numbers::Ratio;

namespace {

Ratio* open(int page) {
    return openPage<Ratio>(QStringLiteral("Ratio"), page);
}

using pagecheck::u;

// The widths (or heights) of the filled boxes of a colour (not their black shadows), in drawing units.
QList<double> boxSizes(const Ratio* w, const QColor& colour, bool heights) {
    QList<double> out;
    for (const picture::DrawOp& op : w->Picture1->drawLog())
        if (op.kind == picture::DrawOp::FilledBox && op.colour == colour)
            out << (heights ? std::fabs(op.p2.y() - op.p1.y()) / 1.28 : std::fabs(op.p2.x() - op.p1.x()));
    return out;
}

}  // namespace

class TestRatio : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::newRow("ratio") << 0 << "RATIO:   Ratio." << QStringList{"Value a=25", "Value b=12", "Value c=5"}
                               << QStringList{"Part a. = 25", "a + b + c = 42 parts", "42 parts",
                                              "25 parts",     "Ratio  25 : 12 : 5",   "whole = a/d + b/d + c/d"}
                               << QStringList{"25", "12", "5", "42", "+", "= 1"};
        QTest::newRow("proportional parts") << 1 << "RATIO:   Proportional Parts Quantity Division."
                                            << QStringList{"Quantity=500", "Value a=25", "Value b=12", "Value c=5"}
                                            << QStringList{"Quantity. = 500",
                                                           "a. = 25 parts",
                                                           "c. = 5 parts",
                                                           "parts",
                                                           "Total number of parts = a + b + c",
                                                           u("× c")}
                                            << QStringList{"a.)",
                                                           "500",
                                                           "42",
                                                           u("× 25 = 297.62"),
                                                           u("× 12 = 142.86"),
                                                           u("× 5 = 59.52"),
                                                           "Total Quantity = 297.62 + 142.86 + 59.52 = 500"};
    }
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        Ratio* w = open(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), caption);
        QCOMPARE(shownValueButtons(w), buttons);
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
        QCOMPARE(shell::ToolbarMask(61), 15);
        QVERIFY(w->trigger(0) == nullptr || w->trigger(0)->isHidden());
        w->TheoryButton();
        QVERIFY(!shell::TheoryText3.isEmpty());
        QCOMPARE(shell::TheoryText4.isEmpty(), page == 1);
    }

    void barsOfTheDefaults() {
        testsupport::ShellFixture fx(true);
        Ratio* w = open(0);
        const QList<double> red = boxSizes(w, QColor(255, 0, 0), false);
        QCOMPARE(red.size(), 1);
        QVERIFY(near(red[0], 369.05, 0.01));
        QVERIFY(near(boxSizes(w, QColor(255, 0, 255), false).value(0), 177.14, 0.01));
        QVERIFY(near(boxSizes(w, QColor(0, 128, 0), false).value(0), 73.81, 0.01));
        open(1);
        QVERIFY(near(boxSizes(w, QColor(255, 0, 0), true).value(0), 119.05, 0.01));
        QVERIFY(near(boxSizes(w, QColor(0, 128, 0), true).value(0), 57.14, 0.01));
        QVERIFY(near(boxSizes(w, QColor(128, 0, 128), true).value(0), 23.81, 0.01));
    }

    void valueChanges_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::newRow("1 1 2") << 0 << QStringList{"0=1", "1=1", "2=2"}
                               << QStringList{"Ratio  1 : 1 : 2", "a + b + c = 4 parts"}
                               << QStringList{"1", "2", "4", "= 1"};
        QTest::newRow("no parts") << 0 << QStringList{"0=0", "1=0", "2=0"}
                                  << QStringList{"Ratio  0 : 0 : 0", "a + b + c = 0 parts"}
                                  << QStringList{"a + b + c = 0: cannot be worked: division by zero"};
        QTest::newRow("no parts to share") << 1 << QStringList{"1=0", "2=0", "3=0"} << QStringList{"a. = 0 parts"}
                                           << QStringList{"cannot be worked: division by zero"};
        // Shares rounded to two places: the line adds them as written, 0.99, and says the unrounded total is 1.
        QTest::newRow("rounded thirds") << 1 << QStringList{"0=1", "1=1", "2=1", "3=1"}
                                        << QStringList{"a. = 1 part", "c. = 1 part"}
                                        << QStringList{"Total Quantity = 0.33 + 0.33 + 0.33 = 0.99",
                                                       "(the shares are rounded; unrounded they total 1)"};
        // Shares written to three places add to three places: 0.001 + 0.001 + 1 is 1.002, not 1.
        QTest::newRow("thousandths add as written")
            << 1 << QStringList{"0=1", "1=1", "2=1", "3=1000"} << QStringList{"c. = 1000 parts"}
            << QStringList{"Total Quantity = 0.001 + 0.001 + 1 = 1.002",
                           "(the shares are rounded; unrounded they total 1)"};
        QTest::newRow("one part is singular") << 0 << QStringList{"0=2", "1=1", "2=1"}
                                              << QStringList{"1 part", "2 parts", "a + b + c = 4 parts"}
                                              << QStringList{"= 1"};
        QTest::newRow("each formula names the share it gives, not a part equal to itself scaled")
            << 1 << QStringList{"0=500"} << QStringList{"Share a =", "Share b =", "Share c ="}
            << QStringList{"Total Quantity = 297.62 + 142.86 + 59.52 = 500"};
        QTest::newRow("another quantity")
            << 1 << QStringList{"0=125", "1=5", "2=8", "3=10"} << QStringList{"Quantity. = 125", "b. = 8 parts"}
            << QStringList{u("× 5 = 27.17"), u("× 10 = 54.35")};
    }
    void valueChanges() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        Ratio* w = open(page);
        for (const QString& e : entries) QVERIFY(typeValue(w, e.section(u'=', 0, 0).toInt(), e.section(u'=', 1)));
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
        QVERIFY(fx.boxes.empty());
        // A ratio of no parts has bars of no size, the first page's at the middle.
        if (entries.size() == 3 && page == 0 && w->PartA == 0)
            for (const picture::DrawOp& op : w->Picture1->drawLog())
                if (op.kind == picture::DrawOp::FilledBox && op.colour == QColor(255, 0, 0)) QCOMPARE(op.p1.x(), 350.0);
        // Choosing the page again brings the defaults back.
        open(page);
        QCOMPARE(w->PartA, 25.);
        QCOMPARE(w->Quantity, 500.);
    }

    // The parts' labels above the bar: no line is drawn through a label and no two labels overlap, however narrow a
    // part is beside the others.
    void partLabelsKeepClear_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("defaults") << QStringList{};
        QTest::newRow("1 : 1 : 1000, both ones lifted over the thousand's line") << QStringList{"0=1", "1=1", "2=1000"};
        QTest::newRow("9999 : 1 : 1") << QStringList{"0=9999", "1=1", "2=1"};
        QTest::newRow("1 : 1000 : 1") << QStringList{"0=1", "1=1000", "2=1"};
    }
    void partLabelsKeepClear() {
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Ratio* w = open(0);
        for (const QString& e : entries) QVERIFY(typeValue(w, e.section(u'=', 0, 0).toInt(), e.section(u'=', 1)));
        QList<QRectF> labels;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->p1.y() < 100 * 1.28 && op->text.contains(QStringLiteral(" part")) &&
                !op->text.startsWith(QStringLiteral("a + b"))) {
                const QFontMetricsF m(picture::pictureFont(op->fontName, op->fontSize, op->bold, op->italic));
                labels << QRectF(op->p1.x(), op->p1.y() + 2, m.horizontalAdvance(op->text), m.ascent() - 2);
            }
        QCOMPARE(labels.size(), 3);
        for (int i = 0; i < labels.size(); ++i)
            for (int j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!labels[i].intersects(labels[j]), qPrintable(QString::number(i) + " " + QString::number(j)));
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Line || op.p1.y() != op.p2.y()) continue;
            const QRectF line(QPointF(std::min(op.p1.x(), op.p2.x()), op.p1.y() - 0.5),
                              QPointF(std::max(op.p1.x(), op.p2.x()), op.p1.y() + 0.5));
            for (const QRectF& r : labels)
                QVERIFY2(!line.intersects(r.adjusted(1, 0, -1, 0)),
                         qPrintable(QString("line at y %1 from %2 to %3")
                                        .arg(op.p1.y())
                                        .arg(line.left())
                                        .arg(line.right())));
        }
    }

    // At the entries' limits the picture keeps inside its frame and nothing prints over another text, and the
    // whole's dimension line spans the bar and no more (its arrowheads a few units either side).
    void pictureAtTheLimits_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<double>("barWidth");
        QTest::newRow("fifteen-figure parts: the ratio line stands clear of the part lines")
            << QStringList{"0=999999999999999", "1=999999999999999", "2=999999999999999"} << 620.0;
        QTest::newRow("no parts: the whole's dimension has no length, not 620 from the middle")
            << QStringList{"0=0", "1=0", "2=0"} << 0.0;
    }
    void pictureAtTheLimits() {
        QFETCH(QStringList, entries);
        QFETCH(double, barWidth);
        testsupport::ShellFixture fx(true);
        Ratio* w = open(0);
        for (const QString& e : entries) QVERIFY(typeValue(w, e.section(u'=', 0, 0).toInt(), e.section(u'=', 1)));
        for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
            QVERIFY2(!finding.startsWith(u"outside:") && !finding.startsWith(u"overlap:"), qPrintable(finding));
        const double left = (700 - barWidth) / 2;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.p1.y() == op.p2.y() && std::fabs(op.p1.y() - 147 * 1.28) < 1)
                for (double x : {op.p1.x(), op.p2.x()})
                    QVERIFY2(x >= left - 4 && x <= left + barWidth + 4, qPrintable(QString::number(x)));
    }

    // Fifteen-figure entries on the sharing page: the counts under the bars, the formulas and the calculation's
    // lines all stay clear of each other and inside their boxes.
    void sharesAtTheLimits_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("fifteen-figure quantity: the total line breaks before its sum, inside the box")
            << QStringList{"0=999999999999999"};
        QTest::newRow("fifteen-figure parts: their counts under the bars stand one row below another")
            << QStringList{"0=999999999999999", "1=999999999999999", "2=999999999999999", "3=999999999999999"};
    }
    void sharesAtTheLimits() {
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Ratio* w = open(1);
        for (const QString& e : entries) QVERIFY(typeValue(w, e.section(u'=', 0, 0).toInt(), e.section(u'=', 1)));
        for (picture::PictureBox* box : {w->Picture1.data(), w->Calcbox.data()}) {
            for (const QString& finding : pagedump::layoutFindings(box))
                QVERIFY2(!finding.startsWith(u"outside:") && !finding.startsWith(u"overlap:"), qPrintable(finding));
            const QStringList past = pagedump::pastRightEdgeFindings(box);
            QVERIFY2(past.isEmpty(), qPrintable(past.join(u'|')));
        }
    }
};

VOLTARUNE_TEST_CLASS(TestRatio)
#include "test_ratio.moc"
