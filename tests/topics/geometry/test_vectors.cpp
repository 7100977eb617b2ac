// The vectors window: the bearings page's distances and matrices, its limited entries, the parallelogram's
// resultant and phase, and a control dropped from another window.
#include <QtTest>
#include "support/PageChecks.h"
#include "drawing/Context.h"
#include "support/TestMain.h"

#include "pagedump/LayoutCheck.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/geometry/TriangleAngles.h"
#include "topics/geometry/Vectors.h"

using namespace pagecheck;
using topics::geometry::Vectors;

namespace {

Vectors* open(int page) {
    return openPage<Vectors>(QStringLiteral("Vectors"), page);
}

QString squared() {
    return QString(QChar(0xB2));
}

}  // namespace

class TestVectors : public QObject {
    Q_OBJECT
private slots:
    void bearingsDefaults() {
        testsupport::ShellFixture fx(true);
        Vectors* w = open(0);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("VECTORS:   Bearings."));
        QCOMPARE(shownValueButtons(w), (QStringList{"A (x, )=(-80)", "A (  ,y)=(-70)", "B (x, )=100", "B (  ,y)=55",
                                                    "C (x, )=(-170)", "C (  ,y)=(-20)"}));
        QCOMPARE(shell::ToolbarMask(63), 15);
        VERIFY_SHOWS_ALL(w->Picture1, {"A  x = -80 , y = -70", "B  x = +100 , y = +55", "C  x = -170 , y = -20",
                                       "Scale in miles from centre.", "-120", "120", "-240", "240", "0"});
        VERIFY_SHOWS_ALL(w->Calcbox,
                         {"Start A.  x = (-80):  y = (-70)", "AB =  219 miles", "BC =  280 miles", "+180", "+125",
                          "-270", "-75", "-90", "+50", "+", "=", "=  103 miles",
                          "Note. AX to BX =  180 : BX to CX = -270", "also. AY to BY =  125 : BY to CY = -75"});
        // A negative difference is squared in its brackets: (-90)² is 8100, not -8100.
        VERIFY_SHOWS(w->Calcbox, "(-90)" + squared() + " +  50" + squared());
        // The three matrices stand left to right on one row, each entry inside its brackets.
        const picture::DrawOp* first = findText(w->Calcbox, QStringLiteral("+180"));
        const picture::DrawOp* second = findText(w->Calcbox, QStringLiteral("-270"));
        const picture::DrawOp* third = findText(w->Calcbox, QStringLiteral("-90"));
        QVERIFY(first && second && third);
        QVERIFY(first->p1.x() < second->p1.x() && second->p1.x() < third->p1.x());
        QVERIFY(third->p1.x() + 30 < 449);
        // y counts upwards, as on any x-y chart: A (y -70) stands below the x axis, B (y +55) above it.
        const picture::DrawOp* letterA = findText(w->Picture1, QStringLiteral("A"));
        const picture::DrawOp* letterB = findText(w->Picture1, QStringLiteral("B"));
        const picture::DrawOp* top = findText(w->Picture1, QStringLiteral("120"));
        const picture::DrawOp* bottom = findText(w->Picture1, QStringLiteral("-120"));
        QVERIFY(letterA && letterB && top && bottom);
        QVERIFY(letterA->p1.y() > 135 && letterB->p1.y() < 135);
        QVERIFY(top->p1.y() < bottom->p1.y());
        // A bearing is a direction; the page works the distance C to A.
        VERIFY_SHOWS(w->Picture1, "The distance C to A is the length of the vector sum AB + BC.");
        QVERIFY(!showsPart(w->Picture1, QStringLiteral("bearing is distance")));
        VERIFY_SHOWS(w->Picture1, "A bearing is the direction from one point to another, clockwise from north.");
        QVERIFY(!showsPart(w->Picture1, QStringLiteral("plotting three points")));
        w->TheoryButton();
        QCOMPARE(shell::TheoryText1,
                 QStringLiteral("A vector is a line representing a distance between two points e.g. A to B."));
        QVERIFY(shell::TheoryText2.startsWith(
            QStringLiteral("A bearing is the direction of one point from another, measured clockwise from north.")));
    }

    // The mile figures under the chart stand centred where a point of that x is drawn (the centre, 290, and the
    // page's offset of 60, one unit a mile): they had stood 5 to 12 miles right of it, -240 under -228.
    void scaleFiguresAtTheirMiles_data() {
        QTest::addColumn<int>("miles");
        QTest::newRow("-240: had stood under -228") << -240;
        QTest::newRow("-90: had stood under -82") << -90;
        QTest::newRow("30: had stood under 35") << 30;
        QTest::newRow("240: had stood under 246") << 240;
    }
    void scaleFiguresAtTheirMiles() {
        QFETCH(int, miles);
        testsupport::ShellFixture fx(true);
        Vectors* w = open(0);
        const picture::DrawOp* figure = findText(w->Picture1, QString::number(miles));
        QVERIFY(figure);
        const QFontMetricsF m(picture::pictureFont(figure->fontName, figure->fontSize, figure->bold));
        const double centre = figure->p1.x() + m.horizontalAdvance(figure->text) / 2;
        QVERIFY2(std::fabs(centre - (350 + miles)) <= 1, qPrintable(QString::number(centre)));
    }

    // The corners' names stand off the triangle's sides, the axes and the frame, wherever the corners are: at
    // A (240, -70) "A" once lay across the frame and "C" across the side from B.
    void cornerNamesClearOfLines_data() {
        QTest::addColumn<QStringList>("coordinates");
        QTest::newRow("defaults") << QStringList{"-80", "-70", "100", "55", "-170", "-20"};
        QTest::newRow("A at the right edge") << QStringList{"240", "-70", "100", "-120", "25", "-20"};
        QTest::newRow("B almost on side C to A") << QStringList{"208", "-33", "133", "-6", "-93", "35"};
        QTest::newRow("all three at the centre") << QStringList{"0", "0", "0", "0", "0", "0"};
        QTest::newRow("on the axes") << QStringList{"-100", "0", "100", "0", "0", "100"};
        QTest::newRow("opposite corners") << QStringList{"-240", "120", "240", "-120", "0", "0"};
    }
    void cornerNamesClearOfLines() {
        QFETCH(QStringList, coordinates);
        testsupport::ShellFixture fx(true);
        Vectors* w = open(0);
        for (int i = 0; i < coordinates.size(); ++i) QVERIFY(enterValue(w, i, coordinates[i]));
        for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
            QVERIFY2(!finding.startsWith(u"crosses:") && !finding.startsWith(u"overlap:") &&
                         !finding.startsWith(u"outside:"),
                     qPrintable(finding));
    }

    // The vectors stay within the axes and every name (O, the vectors', the axes') stands clear of the lines: at
    // 90° a vector once ran off the top, through "+90°", and names lay across the axes at almost any value set.
    void parallelogramNamesClearOfLines_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("defaults") << QStringList{"100", "56", "75", "-85"};
        QTest::newRow("both straight up") << QStringList{"85", "102", "72", "78"};
        QTest::newRow("into the second quadrant") << QStringList{"60", "145", "39", "87"};
        QTest::newRow("along the axis both ways") << QStringList{"200", "-165", "69", "62"};
        QTest::newRow("nearly opposite") << QStringList{"195", "-157", "97", "120"};
        QTest::newRow("cancelling") << QStringList{"1", "0", "1", "180"};
        QTest::newRow("a long one and a short one") << QStringList{"41", "122", "11", "-26"};
    }
    void parallelogramNamesClearOfLines() {
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Vectors* w = open(1);
        for (int i = 0; i < entries.size(); ++i) QVERIFY(enterValue(w, i, entries[i]));
        for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
            QVERIFY2(!finding.startsWith(u"crosses:") && !finding.startsWith(u"overlap:") &&
                         !finding.startsWith(u"outside:"),
                     qPrintable(finding));
    }

    void limitedEntries_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("matrixTop");
        QTest::newRow("x beyond 240") << 0 << "250"
                                      << "240"
                                      << "Your input value is out of range and has been restricted to 240"
                                      << "-140";
        QTest::newRow("y beyond -120") << 1 << "-130"
                                       << "(-120)"
                                       << "Your input value is out of range and has been restricted to (-120)"
                                       << "+180";
        QTest::newRow("y at its limit") << 3 << "120"
                                        << "120"
                                        << ""
                                        << "+180";
        QTest::newRow("fraction rounds to even") << 2 << "100.5"
                                                 << "100"
                                                 << ""
                                                 << "+180";
        QTest::newRow("beyond a whole number") << 0 << "40000"
                                               << "(-80)"
                                               << ""
                                               << "+180";
    }
    void limitedEntries() {
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, message);
        QFETCH(QString, matrixTop);
        testsupport::ShellFixture fx(true);
        Vectors* w = open(0);
        verifyLimitedEntry(fx, w, button, entry, label, message);
        VERIFY_SHOWS(w->Calcbox, matrixTop);
        const int16_t* const values[] = {&w->Ax, &w->Ay, &w->Bx, &w->By, &w->Cx, &w->Cy};
        QCOMPARE(QString::number(*values[button]), QString(label).remove('(').remove(')'));
    }

    void parallelogram_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("resultant");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("exampleAbove");
        QTest::newRow("defaults") << QStringList{} << "Resultant line = 62.99cm"
                                  << "Phase = 7.47°" << false << false;
        QTest::newRow("worked example") << QStringList{"25", "45", "25", "-45"} << "Resultant line = 35.36cm"
                                        << "Phase =  0°" << false << false;
        QTest::newRow("into the left half") << QStringList{"100", "150", "75", "170"} << "Resultant line = 1.72m"
                                            << "Phase = 158.56°" << true << false;
        QTest::newRow("down to the left") << QStringList{"100", "200", "75", "250"} << "Resultant line = 1.59m"
                                          << "Phase = 221.19°" << true << true;
        // Cancelling vectors: O to B points down to the left, where the example would stand.
        QTest::newRow("cancelling") << QStringList{"50", "30", "50", "210"} << "Resultant line = 0cm"
                                    << "Phase cannot be worked." << false << true;
    }
    void parallelogram() {
        QFETCH(QStringList, entries);
        QFETCH(QString, resultant);
        QFETCH(QString, phase);
        QFETCH(bool, left);
        testsupport::ShellFixture fx(true);
        Vectors* w = open(1);
        QVERIFY(w);
        QCOMPARE(shownValueButtons(w),
                 (QStringList{"Line O to A=1m", "angle O'A= 56°", "Line O to B=75cm", "angle O'B=-85°"}));
        QCOMPARE(shell::ToolbarMask(63), 7);
        for (int i = 0; i < entries.size(); ++i) QVERIFY(enterValue(w, i, entries[i]));
        VERIFY_SHOWS_ALL(w->Picture1, {resultant, phase, "O to A.", "O to B.", "The resultant's size and direction"});
        // The resultant is a size and a direction, not a bearing.
        QVERIFY(!showsPart(w->Picture1, QStringLiteral("bearing")));
        // The resultant's name stands past its tip, on the side of the origin its sums point to.
        const picture::DrawOp* name = findText(w->Picture1, QStringLiteral("Resultant line."));
        QVERIFY(name);
        if (QTest::currentDataTag() != QByteArray("cancelling")) QCOMPARE(name->p1.x() < 225 + 60, left);
        // The example block stands clear of the vectors and their names.
        QFETCH(bool, exampleAbove);
        const picture::DrawOp* example = findText(w->Picture1, QStringLiteral("Example."));
        QVERIFY(example);
        QCOMPARE(example->p1.y() < 145, exampleAbove);
        QVERIFY(texts(w->Calcbox).isEmpty());
        QVERIFY(fx.boxes.empty());
    }

    // A vector of no length has no direction: nothing of it, no arrowhead, is drawn in its colour; a vector too
    // short to show its line keeps its head. Colours: O to A 12, O to B 5, the resultant 9.
    void vectorsOfNoLengthDrawNoHead_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<QList<int>>("notDrawn");
        QTest::newRow("defaults: all three drawn") << QStringList{} << QList<int>{12, 5, 9} << QList<int>{};
        QTest::newRow("cancelling: a resultant of 0 has no head pointing along 0 degrees")
            << QStringList{"100", "0", "100", "180"} << QList<int>{12, 5} << QList<int>{9};
        QTest::newRow("O to A of 0 has no head at O") << QStringList{"0"} << QList<int>{5, 9} << QList<int>{12};
        QTest::newRow("1 km with 1 cm: the short one keeps its head")
            << QStringList{"100000", "56", "1", "-85"} << QList<int>{12, 5, 9} << QList<int>{};
    }
    void vectorsOfNoLengthDrawNoHead() {
        QFETCH(QStringList, entries);
        QFETCH(QList<int>, drawn);
        QFETCH(QList<int>, notDrawn);
        testsupport::ShellFixture fx(true);
        Vectors* w = open(1);
        for (int i = 0; i < entries.size(); ++i) QVERIFY(enterValue(w, i, entries[i]));
        const auto strokes = [&](int colour) {
            int n = 0;
            for (const picture::DrawOp& op : w->Picture1->drawLog())
                if (op.kind != picture::DrawOp::Text && op.colour == drawing::colourOf(colour)) ++n;
            return n;
        };
        for (int c : drawn) QVERIFY2(strokes(c) > 0, qPrintable(QString::number(c)));
        for (int c : notDrawn) QVERIFY2(strokes(c) == 0, qPrintable(QString::number(c)));
    }

    void emptyVectorsDrawNothingLong() {
        testsupport::ShellFixture fx(true);
        Vectors* w = open(1);
        QVERIFY(enterValue(w, 0, QStringLiteral("0")));
        QVERIFY(enterValue(w, 2, QStringLiteral("0")));
        VERIFY_SHOWS_ALL(w->Picture1, {"Resultant line = 0cm", "Phase cannot be worked.", "Resultant line."});
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            QVERIFY(std::isfinite(op.p1.x()) && std::isfinite(op.p1.y()));
            QVERIFY(std::isfinite(op.p2.x()) && std::isfinite(op.p2.y()));
        }
    }

    // A control dragged from another window and dropped here stays where it was; the page draws as before.
    void foreignDropIsIgnored() {
        testsupport::ShellFixture fx(true);
        auto* angles = openPage<topics::geometry::TriangleAngles>(QStringLiteral("TriangleAngles"), 5);
        QVERIFY(angles);
        const QPoint iconAt = angles->Picture2->pos();
        Vectors* w = open(0);
        QVERIFY(w);
        const QStringList before = texts(w->Picture1);
        w->Picture1->onDragDrop(angles->Picture2.data(), 10, 10);
        QCOMPARE(angles->Picture2->pos(), iconAt);
        QCOMPARE(angles->ObjectX, 300.0);
        QCOMPARE(texts(w->Picture1), before);
    }
};

VOLTARUNE_TEST_CLASS(TestVectors)
#include "test_vectors.moc"
