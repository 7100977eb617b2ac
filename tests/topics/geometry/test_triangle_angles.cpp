// The triangle angles window: its pages from the contents, the random figures and their redraws, the page buttons'
// limits, the object icon's drop and the shifted page.
#include <QtTest>
#include "support/PageChecks.h"
#include "support/TestMain.h"

#include "drawing/Context.h"
#include "pagedump/LayoutCheck.h"
#include "platform/vb/Random.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/geometry/TriangleAngles.h"

#include <QRegularExpression>
#include <numeric>

using namespace pagecheck;
using topics::geometry::TriangleAngles;

namespace {

constexpr int kTopic = 56;

TriangleAngles* open(int page) {
    return openPage<TriangleAngles>(QStringLiteral("TriangleAngles"), page);
}

// The angles the picture names, in order: "angle x = n" with or without the degree sign, or the exterior page's
// column of internal angles.
QList<int> namedAngles(const picture::PictureBox* p) {
    static const QRegularExpression angle(QStringLiteral("^angle [a-d] = (\\d+)"));
    static const QRegularExpression internal(QStringLiteral("^(\\d+)\u00b0$"));
    QList<int> out;
    for (const picture::DrawOp* op : p->texts()) {
        if (const auto m = angle.match(op->text); m.hasMatch())
            out << m.captured(1).toInt();
        else if (const auto n = internal.match(op->text); n.hasMatch() && op->p1.x() == 540)
            out << n.captured(1).toInt();
    }
    return out;
}

// A random source that gives the listed numbers in turn.
struct Script {
    std::vector<double> values;
    size_t taken = 0;
    topics::geometry::RandomSource source() {
        return {[this] { return values[taken++ % values.size()]; }, [] {}};
    }
};

const picture::DrawOp* lineFrom(const picture::PictureBox* p, QPointF start) {
    for (const picture::DrawOp& op : p->drawLog())
        if (op.kind == picture::DrawOp::Line && op.p1 == start) return &op;
    return nullptr;
}

}  // namespace

class TestTriangleAngles : public QObject {
    Q_OBJECT
private slots:
    void pages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("triggers");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("calculation");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notes");
        QTest::newRow("interior") << 0 << "Triangle Interior Angles." << QStringList{"New Angles"} << 15 << true
                                  << "3 sided polygon angles added = 180°"
                                  << "A triangle is a three sided polygon.";
        QTest::newRow("congruent") << 1 << "Congruent Triangles." << QStringList{"New Angles"} << 7 << false
                                   << "Triangles with the same size and shape."
                                   << "Congruent means consistent or the same as.";
        QTest::newRow("quadrilateral") << 2 << "Quadrilateral Interior Angles." << QStringList{"New Angles"} << 15
                                       << true << "4 sided polygon angles added = 360°"
                                       << "A quadrilateral is a four sided shape, quad meaning four.";
        QTest::newRow("exterior") << 3 << "Exterior Angles." << QStringList{"New Angles"} << 15 << true
                                  << "Total external angles = 360°"
                                  << "To measure exterior angles it is necessary to extend the lines which make up "
                                     "the sides of a triangle.";
        QTest::newRow("octagon") << 4 << "Octagonal Angles." << QStringList{"Maximise", "Minimise"} << 15 << true
                                 << "Each octagon internal angle = 135°"
                                 << "An octagon is an eight sided figure.";
        QTest::newRow("locus") << 5 << "Locus or Loci." << QStringList{} << 7 << false
                               << "object equidistant between two fixed points."
                               << "A locus (plural loci) is the path of all the points that obey a rule: here the path "
                                  "of a moving object that stays the same distance from two fixed points.";
        QTest::newRow("enlargement") << 6 << "Enlargement." << QStringList{"Scale UP", "Scale DOWN"} << 7 << false
                                     << "Scale factor = 3"
                                     << "";
        QTest::newRow("negative") << 7 << "Negative Scale Factor." << QStringList{"Scale UP", "Scale DOWN"} << 15
                                  << true << "Scale factor = (-3)"
                                  << "Apply a negative scale factor and the image turns upside down.";
    }
    void pages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, triggers);
        QFETCH(int, mask);
        QFETCH(bool, calculation);
        QFETCH(QString, shown);
        QFETCH(QString, notes);
        testsupport::ShellFixture fx(true);
        TriangleAngles* w = open(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("TRIANGLE ANGLES:   ") + title);
        QCOMPARE(enabledTriggers(w), triggers);
        QVERIFY(visibleButtons(w).isEmpty());
        QCOMPARE(shell::ToolbarMask(kTopic), mask);
        QCOMPARE(texts(w->Calcbox).isEmpty(), !calculation);
        VERIFY_SHOWS(w->Picture1, shown);
        QCOMPARE(!w->Picture2->isHidden(), page == 5);
        QCOMPARE(w->Picture1->ToolTipText().isEmpty(), page != 5);
        QVERIFY(fx.boxes.empty());

        w->TheoryButton();
        if (!notes.isEmpty()) QCOMPARE(shell::TheoryText1, notes);
        QVERIFY(!shell::TheoryText2.isEmpty());
        QCOMPARE(shell::theoryWindow()->Caption(), w->Caption());
    }

    // The angles named on the picture add up in every figure, as the worked calculation says; a redraw keeps the
    // figure and "New Angles" draws another.
    void randomFigures_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("largestA");
        QTest::newRow("interior") << 0 << 180 << 150;
        QTest::newRow("congruent") << 1 << 180 << 150;
        QTest::newRow("quadrilateral") << 2 << 360 << 90;
        QTest::newRow("exterior") << 3 << 180 << 90;
    }
    void randomFigures() {
        QFETCH(int, page);
        QFETCH(int, sum);
        QFETCH(int, largestA);
        testsupport::ShellFixture fx(true);
        TriangleAngles* w = open(page);
        QVERIFY(w);
        QSet<QString> figures;
        for (int i = 0; i < 15; ++i) {
            const QList<int> angles = namedAngles(w->Picture1);
            QCOMPARE(angles.size(), page == 2 ? 4 : 3);
            QCOMPARE(std::accumulate(angles.begin(), angles.end(), 0), sum);
            QVERIFY(angles[0] >= 25 && angles[0] <= largestA);
            if (page != 1) {
                const QStringList calc = texts(w->Calcbox);
                QVERIFY(!calc.isEmpty());
                const QString total = QStringLiteral("= %1").arg(sum) + QChar(0xB0);
                QVERIFY2(calc[page == 3 ? 3 : 0].endsWith(total), qPrintable(calc.join(u'|')));
                if (page == 3) {
                    // The exterior angles add to 360.
                    static const QRegularExpression number(QStringLiteral("(\\d+) \\+ (\\d+) \\+ (\\d+) = 360"));
                    const auto m = number.match(calc[4]);
                    QVERIFY2(m.hasMatch(), qPrintable(calc[4]));
                    QCOMPARE(m.captured(1).toInt() + m.captured(2).toInt() + m.captured(3).toInt(), 360);
                }
            }
            const QStringList before = texts(w->Picture1);
            // Redraws for a resize, scaling, print or copy show the same figure.
            w->results();
            w->Form_Resize();
            QCOMPARE(texts(w->Picture1), before);
            figures << before.join(u'|');
            w->Trigger[0]->click();
        }
        QVERIFY(figures.size() > 10);
    }

    // A side's length is read to the nearest centimetre: drawn lengths a little short of a whole number (199.9,
    // 169.9) show as the next one, so that the sides shown and the angles agree as the cosine rule says.
    void sidesReadToTheNearestWhole_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<QStringList>("pictureTexts");
        // 199.9 and 169.9 at 60 degrees: side 3 is 186.7.
        QTest::newRow("interior: 199.9 is 200cm, not 199cm")
            << 0 << std::vector<double>{0.4995, 0.3495, 0.28}
            << QStringList{"Side 1. = 200cm",  "Side 2. = 170cm",  "Side 3. = 187cm",
                           u("angle a = 60°"), u("angle b = 68°"), u("angle c = 52°")};
        QTest::newRow("congruent: 169.9 is 170, not 169")
            << 1 << std::vector<double>{0.4995, 0.3495, 0.28}
            << QStringList{"Side 1. = 200", "Side 2. = 170", "Side 3. = 187", "angle a = 60"};
        // 199.9, 179.9 and 219.9 at 78 and 89 degrees: side 4 is 136.7.
        QTest::newRow("quadrilateral: 219.9 is 220cm, not 219cm")
            << 2 << std::vector<double>{0.4995, 0.3995, 0.5995, 0.2, 0.2}
            << QStringList{"Side 1. = 200cm",  "Side 2. = 180cm",  "Side 3. = 220cm",  "Side 4. = 137cm",
                           u("angle a = 78°"), u("angle b = 89°"), u("angle c = 81°"), u("angle d = 112°")};
    }
    void sidesReadToTheNearestWhole() {
        QFETCH(int, page);
        QFETCH(std::vector<double>, values);
        QFETCH(QStringList, pictureTexts);
        testsupport::ShellFixture fx(true);
        TriangleAngles* w = open(page);
        QVERIFY(w);
        Script script{values};
        w->randomSource = script.source();
        w->Trigger[0]->click();
        w->randomSource = topics::geometry::programRandom();
        QCOMPARE(int(script.taken), int(values.size()));
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
    }

    void pageButtonsStopAtTheirLimits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("radius");  // the octagon's drawn radius
        QTest::newRow("maximise within the picture") << 4 << 0 << 2 << 120 << "" << 120;
        QTest::newRow("maximise to 200, drawn above the value lines") << 4 << 0 << 10 << 200 << "" << 125;
        QTest::newRow("maximise stops at 200") << 4 << 0 << 14 << 200 << "" << 125;
        QTest::newRow("minimise stops at 50") << 4 << 1 << 8 << 50 << "" << 50;
        QTest::newRow("scale up stops at 5") << 6 << 0 << 4 << 5 << "Scale factor = 5" << 0;
        QTest::newRow("scale down stops at 1") << 6 << 1 << 3 << 1 << "Scale factor = 1" << 0;
        QTest::newRow("negative scale up") << 7 << 0 << 1 << 4 << "Distance d1 = 50" << 0;
        QTest::newRow("negative scale down") << 7 << 1 << 5 << 1 << "Distance d2 = 125" << 0;
    }
    void pageButtonsStopAtTheirLimits() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(int, clicks);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(int, radius);
        testsupport::ShellFixture fx(true);
        TriangleAngles* w = open(page);
        QVERIFY(w);
        for (int i = 0; i < clicks; ++i) w->Trigger[size_t(button)]->click();
        QCOMPARE(int(page == 4 ? w->OctagonSize : w->ScaleFactor), value);
        if (!shown.isEmpty()) VERIFY_SHOWS(w->Picture1, shown);
        if (page == 4) {
            // The octagon's horizontal diameter is twice the size, as far as the space above the texts holds it.
            const picture::DrawOp* diameter = lineFrom(w->Picture1, QPointF(200 - radius, 125));
            QVERIFY(diameter);
            QCOMPARE(diameter->p2, QPointF(200 + radius, 125));
        }
        // Choosing the page again restores the defaults.
        open(page);
        QCOMPARE(int(w->OctagonSize), 100);
        QCOMPARE(int(w->ScaleFactor), 3);
    }

    // The object icon dropped on the locus page moves the object and its construction to the drop point.
    void locusDrops_data() {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("objectX");
        QTest::addColumn<int>("lineColour");
        QTest::newRow("to the right") << true << 400.0 << 400.0 << 12;
        QTest::newRow("left of the line's start") << true << 120.0 << 120.0 << 15;
        QTest::newRow("another control") << false << 400.0 << 300.0 << 12;
        // Where the lines from A and B close in on the path: at its fixed points and near its start.
        QTest::newRow("near the middle line") << true << 200.0 << 200.0 << 12;
        QTest::newRow("just past the start") << true << 160.0 << 160.0 << 12;
        QTest::newRow("at the far fixed point") << true << 330.0 << 330.0 << 12;
        QTest::newRow("far right") << true << 600.0 << 600.0 << 12;
        QTest::newRow("at the left edge: the name stood left of the picture") << true << 0.0 << 0.0 << 15;
    }
    void locusDrops() {
        QFETCH(bool, icon);
        QFETCH(double, x);
        QFETCH(double, objectX);
        QFETCH(int, lineColour);
        testsupport::ShellFixture fx(true);
        TriangleAngles* w = open(5);
        QVERIFY(w);
        // The icon starts at the left while the object's construction stands at 300.
        QCOMPARE(w->ObjectX, 300.0);
        QVERIFY(std::abs(w->Picture2->x() - w->Picture1->toPixels(45, 0).x()) <= 1);
        w->Picture1->onDragDrop(icon ? w->Picture2.data() : w->Picture1.data(), x, 140);
        QCOMPARE(w->ObjectX, objectX);
        const QPointF iconAt = w->Picture1->toPixels(icon ? objectX : 45, 105);
        QVERIFY(std::abs(w->Picture2->x() - iconAt.x()) <= 1);
        QVERIFY(std::abs(w->Picture2->y() - iconAt.y()) <= 1);
        // The path's name stands beside the path, and it and the direction of travel keep clear of every line and
        // of the icon over the picture.
        const picture::DrawOp* locus = findText(w->Picture1, QStringLiteral("Locus"));
        QVERIFY(locus);
        QVERIFY(std::abs(locus->p1.y() - 125) <= 16);
        QVERIFY(locus->p1.x() >= 0);
        for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
            QVERIFY2(!finding.startsWith(u"crosses:") && !finding.startsWith(u"overlap:"), qPrintable(finding));
        const QRectF iconBox(icon ? objectX : 45, 105, 33, 33);
        for (const QString& label : {QStringLiteral("Locus"), QStringLiteral("Direction of travel << >>")}) {
            const picture::DrawOp* op = findText(w->Picture1, label);
            QVERIFY(op);
            w->Picture1->FontSize = op->fontSize;
            w->Picture1->FontBold = op->bold;
            const QRectF box(op->p1, QSizeF(w->Picture1->TextWidth(label), w->Picture1->TextHeight(label)));
            QVERIFY2(!box.intersects(iconBox), qPrintable(label));
        }
        const picture::DrawOp* path = lineFrom(w->Picture1, QPointF(150, 125));
        QVERIFY(path);
        QCOMPARE(path->p2.x(), double(objectX) + 20);
        QCOMPARE(path->colour, drawing::colourOf(lineColour));
        // The lines from A and B end at the object's middle.
        QVERIFY(lineFrom(w->Picture1, QPointF(200, 55)));
        bool toObject = false;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            toObject |= op.kind == picture::DrawOp::Line && op.p2 == QPointF(objectX + 16, 120);
        QVERIFY(toObject);
        // A redraw leaves it where it was dropped; choosing the page again puts it back.
        w->results();
        QCOMPARE(w->ObjectX, objectX);
        open(5);
        QCOMPARE(w->ObjectX, 300.0);
    }

    void dropOnAnotherPageOnlyRedraws() {
        testsupport::ShellFixture fx(true);
        TriangleAngles* w = open(4);
        QVERIFY(w);
        const QStringList before = texts(w->Picture1);
        w->Picture1->onDragDrop(w->Picture2.data(), 420, 140);
        QCOMPARE(w->ObjectX, 300.0);
        QCOMPARE(texts(w->Picture1), before);
        QVERIFY(w->Picture2->isHidden());
    }

    // The external column's heading stands a gap clear of "Internal.", which is about 60 units wide.
    void exteriorColumnsStandApart() {
        testsupport::ShellFixture fx(true);
        TriangleAngles* w = open(3);
        const picture::DrawOp* internal = findText(w->Picture1, QStringLiteral("Internal."));
        const picture::DrawOp* external = findText(w->Picture1, QStringLiteral("External."));
        QVERIFY(internal && external);
        QVERIFY(external->p1.x() - internal->p1.x() >= 70);
    }

    // The corner letters stand inside their angles and the sides' numbers beside their sides, clear of the sides,
    // the guides and each other, whatever triangle or quadrilateral the random angles give.
    void labelsKeepClearOfTheLines_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("interior") << 0;
        QTest::newRow("congruent") << 1;
        QTest::newRow("quadrilateral") << 2;
        QTest::newRow("exterior") << 3;
    }
    void labelsKeepClearOfTheLines() {
        QFETCH(int, page);
        testsupport::ShellFixture fx(true);
        QSet<QList<int>> shapes;
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            vb::fixRandomSequence(seed);
            TriangleAngles* w = open(page);
            QVERIFY(w);
            shapes.insert(namedAngles(w->Picture1.data()));
            for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
                QVERIFY2(!finding.startsWith(u"crosses:") && !finding.startsWith(u"overlap:"),
                         qPrintable(QStringLiteral("seed %1: ").arg(seed) + finding));
        }
        QVERIFY(shapes.size() >= 10);
    }

    // Only a regular octagon has all its sides equal: the notes say which octagon they speak of.
    void octagonNotesSpeakOfARegularOctagon() {
        testsupport::ShellFixture fx(true);
        open(4)->TheoryButton();
        QVERIFY2(shell::TheoryText2.startsWith(QStringLiteral("In a regular octagon")), qPrintable(shell::TheoryText2));
    }

    // The mirrored pair meet in a narrow wedge: each triangle's side numbers stay out of the other triangle, where
    // they would be read as its own, whatever triangle the random angles give.
    void congruentSideNumbersStayOutOfTheOtherTriangle_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("topic");
        QTest::newRow("triangle angles") << QStringLiteral("TriangleAngles") << kTopic;
        QTest::newRow("the mathematics window's copy") << QStringLiteral("TriangleAnglesMaths") << 135;
    }
    void congruentSideNumbersStayOutOfTheOtherTriangle() {
        QFETCH(QString, window);
        QFETCH(int, topic);
        testsupport::ShellFixture fx(true);
        for (uint32_t seed = 0; seed <= 40; ++seed) {
            vb::fixRandomSequence(seed);
            TriangleAngles* w = openNamed<TriangleAngles>(window, topic, 1);
            QVERIFY(w);
            // The solid sides in drawing order: A's base, left side and right side, then B's.
            QList<const picture::DrawOp*> sides;
            for (const picture::DrawOp& op : w->Picture1->drawLog())
                if (op.kind == picture::DrawOp::Line && op.style == picture::Solid) sides << &op;
            QVERIFY(sides.size() >= 6);
            const QPolygonF a{sides[0]->p1, sides[0]->p2, sides[1]->p2};
            const QPolygonF b{sides[3]->p1, sides[3]->p2, sides[4]->p2};
            QHash<QString, int> seen;
            for (const picture::DrawOp* op : w->Picture1->texts()) {
                if (op->text != u"1" && op->text != u"2" && op->text != u"3") continue;
                const QPointF middle = op->p1 + QPointF(3.5, 6.5);
                const bool ofA = seen[op->text]++ == 0;
                QVERIFY2(!(ofA ? b : a).containsPoint(middle, Qt::OddEvenFill),
                         qPrintable(QStringLiteral("seed %1: %2 of %3 inside the other triangle")
                                        .arg(seed)
                                        .arg(op->text, ofA ? QStringLiteral("A") : QStringLiteral("B"))));
            }
            QCOMPARE(seen.size(), 3);
        }
    }

    // The dimensions of the enlargement stand clear of the rays that cross the picture, at every scale factor.
    void enlargementLabelsKeepClearOfTheRays() {
        testsupport::ShellFixture fx(true);
        TriangleAngles* w = open(6);
        QVERIFY(w);
        for (int i = 0; i < 4; ++i) w->Trigger[1]->click();
        for (int factor = 1; factor <= 5; ++factor) {
            QCOMPARE(int(w->ScaleFactor), factor);
            for (const QString& finding : pagedump::layoutFindings(w->Picture1.data()))
                QVERIFY2(!finding.startsWith(u"crosses:") && !finding.startsWith(u"overlap:"),
                         qPrintable(QStringLiteral("factor %1: ").arg(factor) + finding));
            VERIFY_SHOWS_ALL(w->Picture1, (QStringList{QStringLiteral("50"), QString::number(50 * factor)}));
            w->Trigger[0]->click();
        }
    }

    // Page 7 draws 75 units further right; its calculation box is not shifted.
    void negativeScaleFactorIsShifted() {
        testsupport::ShellFixture fx(true);
        TriangleAngles* w = open(7);
        QVERIFY(w);
        const picture::DrawOp* factor = findText(w->Picture1, QStringLiteral("Scale factor = (-3)"));
        QVERIFY(factor);
        QCOMPARE(factor->p1.x(), 135.0);
        // 187.50 over 62.50 is the factor 3 the line ends in; the T is as high as it is wide, 60 and 3 x 60.
        VERIFY_SHOWS_ALL(w->Picture1, {"Distance d1 = 62.50", "Distance d2 = 187.50", "60", "180"});
        QVERIFY(!findText(w->Picture1, QStringLiteral("80")) && !findText(w->Picture1, QStringLiteral("240")));
        // The rule beside the picture gives the factor with its sign, -d2/d1 = -3, as the working does; d2/d1 alone
        // is +3.
        QVERIFY(findText(w->Picture1, QStringLiteral("Scale factor = -")));
        QVERIFY(findText(w->Picture1, QStringLiteral("or  = -")));
        w->TheoryButton();
        QVERIFY(shell::TheoryText2.contains(QStringLiteral("its minus sign says that the image lies on the far side")));
        VERIFY_SHOWS_ALL(w->Calcbox, {"187.50", "62.50", "= -3"});
        const picture::DrawOp* numerator = findText(w->Calcbox, QStringLiteral("187.50"));
        QVERIFY(numerator->p1.x() < 200);
        QCOMPARE(drawing::XOffset, 0);
        // The largest image, 300 x 300, lies wholly inside the picture, the factor's name clear of it.
        w->Trigger[0]->click();
        w->Trigger[0]->click();
        QVERIFY(findText(w->Picture1, QStringLiteral("Scale factor = (-5)")));
        int imageLines = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.colour == drawing::colourOf(12)) {
                QVERIFY2(op.p1.y() >= 0 && op.p2.y() >= 0, qPrintable(QString::number(op.p1.y())));
                QVERIFY(op.p1.y() <= 320 && op.p2.y() <= 320);
                ++imageLines;
            }
        QVERIFY(imageLines >= 8);
    }
};

VOLTARUNE_TEST_CLASS(TestTriangleAngles)
#include "test_triangle_angles.moc"
