// The geometry window: each construction's points and texts, the step button's walk through every construction,
// the angle limits, negative angles drawn as the mirror image, the working angle of the 90 and 45 degree page.
#include <QtTest>
#include "support/TestMain.h"

#include "MeasuresTestSupport.h"
#include "pagedump/LayoutCheck.h"
#include "support/PageChecks.h"
#include "topics/measures/Geometry.h"
#include "values/ValueEntry.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

using namespace measurestest;
using topics::measures::Geometry;

namespace {

constexpr double kYScale = 1.28;
constexpr double kTwoPi = 2 * M_PI;

Geometry* open(int page) {
    return openPage<Geometry>(QStringLiteral("Geometry"), page);
}

QString stepButton(const Geometry* w) {
    return w->trigger(0)->text();
}

void clickStep(Geometry* w) {
    w->trigger(0)->click();
}

// Whether a dot (a filled disc of radius 3) is drawn at the page point.
bool dotAt(const picture::PictureBox* pic, QPoint p) {
    for (const picture::DrawOp& op : pic->drawLog())
        if (op.kind == picture::DrawOp::Circle && op.radius == 3 && std::fabs(op.p1.x() - p.x()) < 0.01 &&
            std::fabs(op.p1.y() - p.y() * kYScale) < 0.01)
            return true;
    return false;
}

// The arcs drawn (circles with angles): radius, start and end in radians.
struct Arc {
    double radius, start, end;
};
QList<Arc> arcs(const picture::PictureBox* pic) {
    QList<Arc> out;
    for (const picture::DrawOp& op : pic->drawLog())
        if (op.kind == picture::DrawOp::Circle && (op.start != 0 || op.end != 0))
            out.push_back({op.radius, op.start, op.end});
    return out;
}

// An angle in radians brought into one turn.
double turn(double a) {
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

bool sameAngle(double a, double b) {
    const double d = std::fabs(turn(a) - turn(b));
    return std::min(d, kTwoPi - d) < 1e-3;
}

}  // namespace

class TestGeometry : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QList<QPoint>>("dots");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::newRow("bisect line") << 0 << "Bisecting a Line at Right Angles." << QStringList{}
                                     << QList<QPoint>{{230, 150}, {430, 150}}
                                     << QStringList{"Steps to bisect line A-B", "3. Draw line J-K."};
        QTest::newRow("perpendicular") << 1 << "Construct a Perpendicular Line." << QStringList{}
                                       << QList<QPoint>{{330, 74}, {230, 150}, {430, 150}, {330, 226}}
                                       << QStringList{"5. From C to P, construct perpendicular.", "Y", "X"};
        QTest::newRow("divide distance") << 2 << "Dividing Longer Lengths or Distances." << QStringList{}
                                         << QList<QPoint>{{650, 48}, {300, 48}}
                                         << QStringList{"Rope lines.", "Bisect distance A-B", "Further bisect C-D"};
        QTest::newRow("bisect angle") << 3 << "Bisecting an Angle." << QStringList{u("Angle ø= 50°")}
                                      << QList<QPoint>{{343, 95}, {246, 185}, {300, 275}, {450, 275}, {558, 126}}
                                      << QStringList{u("Steps to bisect an angle of  50°"), u("X  50°"), u("C  25°")};
        QTest::newRow("rhombus") << 4 << "Finding the Centre of Rhombus." << QStringList{u("Angle ø= 50°")}
                                 << QList<QPoint>{{150, 250}, {295, 115}, {375, 250}, {520, 115}}
                                 << QStringList{"2. Connect the diagonals.", "C"};
        QTest::newRow("circle centre") << 5 << "Finding the Centre of a Circle." << QStringList{} << QList<QPoint>{}
                                       << QStringList{"3. Connect the corners to form diagonals.",
                                                      "Bisecting angles method."};
        QTest::newRow("copy angle") << 6 << "Repeating an angle." << QStringList{u("Angle ø= 50°")}
                                    << QList<QPoint>{{118, 125}, {118, 175}, {425, 270}, {350, 270}}
                                    << QStringList{u("Steps to copy an angle of 50°"), "R", "K"};
        QTest::newRow("30 and 60") << 7 << u("Draw Fixed Angles of 30° and 60°.") << QStringList{}
                                   << QList<QPoint>{{325, 275}, {475, 275}, {400, 174},
                                                    {362, 224}, {400, 275}, {506, 192}}
                                   << QStringList{u("60°"), u("30°"), u("7. Join points P and E to bisect 60° angle.")};
        QTest::newRow("90 and 45") << 8 << u("Draw Fixed Angles of 90° and 45°.") << QStringList{}
                                   << QList<QPoint>{{170, 275}, {320, 275}, {245, 174},
                                                    {95, 174},  {170, 128}, {360, 275}}
                                   << QStringList{u("90°"), u("45°"), "G", u("8. Draw 45° angle, from P through C.")};
    }
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QList<QPoint>, dots);
        QFETCH(QStringList, pictureTexts);
        testsupport::ShellFixture fx(true);
        Geometry* w = open(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("GEOMETRY:   ") + title);
        QCOMPARE(shownValueButtons(w), buttons);
        QCOMPARE(shell::ToolbarMask(128), 7);
        // The whole construction shows; the step button would start at step 1.
        QCOMPARE(stepButton(w), QStringLiteral("Step 1."));
        QVERIFY(!w->trigger(0)->isHidden() && w->trigger(1)->isHidden() && w->trigger(2)->isHidden());
        for (const QPoint& p : dots)
            QVERIFY2(dotAt(w->Picture1, p), qPrintable(QStringLiteral("dot at %1,%2").arg(p.x()).arg(p.y())));
        VERIFY_TEXTS(w->Picture1, pictureTexts);
        QVERIFY(finiteDrawing(w->Picture1));
        QVERIFY(texts(w->Calcbox).isEmpty());
    }

    // Every construction walked with the step button: one step more per click, wrapping after the last, the button
    // naming the step the next click adds; a redraw keeps the step; a set-up shows the whole construction again.
    void stepButtonWalks_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("steps");
        const int steps[] = {3, 5, 4, 4, 2, 3, 7, 7, 8};
        for (int page = 0; page < 9; ++page) QTest::addRow("page %d", page) << page << steps[page];
    }
    void stepButtonWalks() {
        QFETCH(int, page);
        QFETCH(int, steps);
        testsupport::ShellFixture fx(true);
        Geometry* w = open(page);
        const int whole = int(w->Picture1->drawLog().size());
        int previous = 0, first = 0;
        for (int click = 1; click <= steps; ++click) {
            clickStep(w);
            QCOMPARE(w->StepMode, -1);
            QCOMPARE(w->StepCount, click - 1);
            QCOMPARE(stepButton(w),
                     click < steps ? QStringLiteral("Step %1.").arg(click + 1) : QStringLiteral("Step 1."));
            const int drawn = int(w->Picture1->drawLog().size());
            QVERIFY2(drawn > previous, qPrintable(QStringLiteral("step %1 adds nothing").arg(click)));
            if (click == 1) first = drawn;
            previous = drawn;
            // A redraw the user did not ask for shows the same step.
            w->results();
            QCOMPARE(int(w->Picture1->drawLog().size()), drawn);
            QCOMPARE(w->StepCount, click - 1);
        }
        QCOMPARE(previous, whole);
        clickStep(w);
        QCOMPARE(w->StepCount, 0);
        QCOMPARE(stepButton(w), QStringLiteral("Step 2."));
        QCOMPARE(int(w->Picture1->drawLog().size()), first);
        // Choosing the page again leaves step mode.
        open(page);
        QCOMPARE(w->StepMode, 0);
        QCOMPARE(stepButton(w), QStringLiteral("Step 1."));
        QCOMPARE(int(w->Picture1->drawLog().size()), whole);
    }

    void valueChangeKeepsTheStep() {
        testsupport::ShellFixture fx(true);
        Geometry* w = open(3);
        clickStep(w);
        clickStep(w);
        QCOMPARE(stepButton(w), QStringLiteral("Step 3."));
        QVERIFY(enter(w, 0, QStringLiteral("30")));
        QCOMPARE(w->ConstructionAngle, int16_t(30));
        QCOMPARE(w->StepMode, -1);
        QCOMPARE(w->StepCount, 1);
        QCOMPARE(stepButton(w), QStringLiteral("Step 3."));
        VERIFY_TEXTS(w->Picture1,
                     (QStringList{u("Steps to bisect an angle of  30°"), "2. Scribe two lines at A and B."}));
        QVERIFY(!texts(w->Picture1).contains(QStringLiteral("3. From points A and B scribe two further lines.")));
        // A set-up restores the default angle and the whole construction.
        open(3);
        QCOMPARE(w->ConstructionAngle, int16_t(50));
        QCOMPARE(w->InputLabel[0]->caption(), u(" 50°"));
        QCOMPARE(stepButton(w), QStringLiteral("Step 1."));
    }

    void angleLimits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        const QString above = QStringLiteral("Your input value is out of range and has been restricted to ");
        const QString below = QStringLiteral("Your input value is out of range and must be at least ");
        QTest::newRow("above 90") << 3 << "95" << 90 << u(" 90°") << above + u(" 90°");
        QTest::newRow("below -90") << 4 << "-95" << -90 << u("-90°") << above + u("-90°");
        QTest::newRow("beyond a turn") << 6 << "400" << 90 << u(" 90°") << above + u(" 90°");
        const QString atLeast = QStringLiteral("Your input value is out of range and must be greater than or equal to ");
        // The bisected angle is acute, 10 to 90 degrees: a negative one is not taken.
        QTest::newRow("below 10") << 3 << "5" << 10 << u(" 10°") << atLeast + u(" 10°");
        QTest::newRow("negative bisected angle") << 3 << "-40" << 10 << u(" 10°") << atLeast + u(" 10°");
        QTest::newRow("rhombus below 10") << 4 << "5" << 10 << u(" 10°") << below + u(" 10°");
        QTest::newRow("zero") << 4 << "0" << 10 << u(" 10°") << below + u(" 10°");
        const QString atMost = QStringLiteral("Your input value is out of range and must be at most ");
        QTest::newRow("above -10: at most -10, as -5 is at least -10") << 6 << "-5" << -10 << u("-10°")
                                                                       << atMost + u("-10°");
        QTest::newRow("within") << 3 << "40" << 40 << u(" 40°") << QString();
        QTest::newRow("half down to even") << 4 << "44.5" << 44 << u(" 44°") << QString();
        QTest::newRow("half up to even") << 6 << "45.5" << 46 << u(" 46°") << QString();
    }
    void angleLimits() {
        QFETCH(int, page);
        QFETCH(QString, entry);
        QFETCH(int, stored);
        QFETCH(QString, label);
        QFETCH(QString, message);
        testsupport::ShellFixture fx(true);
        Geometry* w = open(page);
        values::CurrentInputKind = QStringLiteral("Length.");
        pagecheck::verifyLimitedEntry(fx, w, 0, entry, label, message);
        QCOMPARE(values::CurrentInputKind, QStringLiteral("Angle."));
        QCOMPARE(int(w->ConstructionAngle), stored);
    }

    // At every angle the constructions stay whole in the picture, their labels clear of each other and of the step
    // texts, and the copy's heading names the angle after a blank.
    void constructionsStayInside_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("angle");
        for (int page : {3, 4, 6})
            for (int angle : {10, 50, 70, 90, -10, -30, -50, -90})
                QTest::addRow("page %d, %d", page, angle) << page << angle;
    }
    void constructionsStayInside() {
        QFETCH(int, page);
        QFETCH(int, angle);
        testsupport::ShellFixture fx(true);
        Geometry* w = open(page);
        QVERIFY(enter(w, 0, QString::number(angle)));
        const QStringList findings = pagedump::layoutFindings(w->Picture1);
        for (const char* kind : {"outside:", "below:", "overlap:"})
            QVERIFY2(findings.filter(QLatin1String(kind)).isEmpty(), qPrintable(findings.join(QStringLiteral(" | "))));
        for (const picture::DrawOp* t : w->Picture1->texts())
            QVERIFY2(t->p1.y() >= 0 && t->p1.y() < w->Picture1->ScaleHeight(), qPrintable(t->text));
        if (page == 6)
            VERIFY_TEXTS(w->Picture1, (QStringList{u("Steps to copy an angle of ") + QString::number(angle) + u("°")}));
    }

    // Every letter and sign of a construction stands off the lines: at the defaults on every page, and on the
    // pages of an angle at its limits and either way round.
    void labelsOffTheLines_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("angle");  // empty: the default
        for (int page = 0; page <= 8; ++page) QTest::addRow("page %d", page) << page << QString();
        for (int page : {3, 4, 6})
            for (const char* angle : {"10", "30", "90", "-10", "-50", "-90"})
                QTest::addRow("page %d, %s", page, angle) << page << QString::fromLatin1(angle);
    }
    void labelsOffTheLines() {
        QFETCH(int, page);
        QFETCH(QString, angle);
        testsupport::ShellFixture fx(true);
        Geometry* w = open(page);
        if (!angle.isEmpty()) QVERIFY(enter(w, 0, angle));
        QCOMPARE(pagedump::layoutFindings(w->Picture1), QStringList{});
    }

    // A negative angle draws the mirror image of the positive one: every arc runs the other way round within one
    // turn, with no radius drawn and no whole circle but the dots.
    void negativeAnglesMirror_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("angle");
        for (int page : {4, 6})
            for (int angle : {10, 50, 90}) QTest::addRow("page %d, %d", page, angle) << page << angle;
    }
    void negativeAnglesMirror() {
        QFETCH(int, page);
        QFETCH(int, angle);
        testsupport::ShellFixture fx(true);
        Geometry* w = open(page);
        QVERIFY(enter(w, 0, QString::number(angle)));
        const QList<Arc> positive = arcs(w->Picture1);
        QVERIFY(enter(w, 0, QString::number(-angle)));
        QCOMPARE(int(w->ConstructionAngle), -angle);
        const QList<Arc> negative = arcs(w->Picture1);
        QCOMPARE(negative.size(), positive.size());
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Circle) continue;
            QVERIFY(!op.startRadius && !op.endRadius);
            if (op.start == 0 && op.end == 0)
                QVERIFY2(op.radius <= 3, qPrintable(QString::number(op.radius)));
            else
                QVERIFY(op.start > 0 && op.start < kTwoPi && op.end >= 0 && op.end < kTwoPi);
        }
        for (const Arc& p : positive) {
            bool found = false;
            for (const Arc& n : negative)
                found = found || (std::fabs(n.radius - p.radius) < 0.01 && sameAngle(n.start, -p.end) &&
                                  sameAngle(n.end, -p.start));
            QVERIFY2(found, qPrintable(QStringLiteral("no mirror of the arc of radius %1 from %2 to %3")
                                           .arg(p.radius)
                                           .arg(p.start)
                                           .arg(p.end)));
        }
        QVERIFY(finiteDrawing(w->Picture1));
    }

    void workingAngleOfTheRightAnglePage() {
        testsupport::ShellFixture fx(true);
        Geometry* w = open(8);
        QCOMPARE(w->ConstructionAngle, int16_t(45));
        for (int i = 0; i < 3; ++i) clickStep(w);
        QCOMPARE(w->ConstructionAngle, int16_t(120));
        QVERIFY(w->SelectButton[0]->isHidden());
        open(6);
        QCOMPARE(w->ConstructionAngle, int16_t(50));
        QCOMPARE(shownValueButtons(w), QStringList{u("Angle ø= 50°")});
    }

    // The angle-bisecting figure beside the circle: each line from the point 150 to the right of the circle's centre
    // touches the circle of radius 50, so the line through the centre halves their angle.
    void circleCentreTangents_data() {
        QTest::addColumn<bool>("above");
        QTest::newRow("upper tangent: at 160 degrees it passed 1.2 outside the circle") << true;
        QTest::newRow("lower tangent: at 199 degrees it cut 1.1 into the circle") << false;
    }
    void circleCentreTangents() {
        QFETCH(bool, above);
        testsupport::ShellFixture fx(true);
        Geometry* w = open(5);
        const QPointF apex(250, 241 * kYScale), centre(100, 280 * kYScale - 50);
        QList<double> distances;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Line || QLineF(op.p1, apex).length() > 0.01) continue;
            const QPointF d = op.p2 - op.p1;
            if (std::fabs(d.y()) < 1 || (d.y() < 0) != above) continue;
            const QPointF c = centre - op.p1;
            distances << std::fabs(d.x() * c.y() - d.y() * c.x()) / std::hypot(d.x(), d.y());
        }
        QCOMPARE(distances.size(), 1);
        QVERIFY2(std::fabs(distances[0] - 50) < 0.1, qPrintable(QString::number(distances[0])));
    }

    // Each bisector of the long distance stands in the middle of the length it halves: the overlap of two equal
    // lengths, one from each end.
    void dividedDistanceBisectors_data() {
        QTest::addColumn<double>("middle");
        QTest::newRow("A-B, the middle of 300 to 650") << 475.0;
        QTest::newRow("C-D, the quarter point 387.5: lengths of 115 and 110 put it at 390") << 387.5;
    }
    void dividedDistanceBisectors() {
        QFETCH(double, middle);
        testsupport::ShellFixture fx(true);
        Geometry* w = open(2);
        QList<double> bisectors;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.p1.x() == op.p2.x() &&
                std::fabs(std::fabs(op.p2.y() - op.p1.y()) - 75 * kYScale) < 0.01)
                bisectors << op.p1.x();
        QCOMPARE(bisectors.size(), 2);
        QVERIFY2(std::any_of(bisectors.begin(), bisectors.end(), [&](double x) { return std::fabs(x - middle) <= 0.5; }),
                 qPrintable(QString::number(bisectors[0]) + u' ' + QString::number(bisectors[1])));
    }

    void theory_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("says");  // words one of the paragraphs holds
        QTest::newRow("bisect line") << 0 << 3 << QString() << QString();
        QTest::newRow("divide distance") << 2 << 4 << QString() << QString();
        QTest::newRow("rhombus") << 4 << 3
                                 << "A Rhombus is a parallelogram where all sides are equal and where the diagonals "
                                    "always bisect at right angles."
                                 << QString();
        QTest::newRow("circle centre") << 5 << 4 << QString() << QString();
        // P is as far from A as from B, so the perpendicular from P meets the line midway between them.
        QTest::newRow("perpendicular: meets the line midway between A and B")
            << 1 << 3 << QString() << "The perpendicular from P meets the line exactly in the middle of A and B";
        QTest::newRow("copy angle") << 6 << 1 << QString() << QString();
        // G lies on the bisector of the 60 degree chord E-F, not on the chord.
        QTest::newRow("fixed 90 and 45") << 8 << 3 << QString()
                                         << "the line from P through G crosses the second chord exactly at its middle";
    }
    void theory() {
        QFETCH(int, page);
        QFETCH(int, paragraphs);
        QFETCH(QString, first);
        QFETCH(QString, says);
        testsupport::ShellFixture fx(true);
        Geometry* w = open(page);
        w->TheoryButton();
        const QStringList notes = theoryParagraphs();
        for (int i = 0; i < 4; ++i) QCOMPARE(!notes[i].isEmpty(), i < paragraphs);
        if (!first.isEmpty()) QCOMPARE(notes[0], first);
        if (!says.isEmpty()) QVERIFY2(notes.join(u' ').contains(says), qPrintable(notes.join(u'|')));
    }
};

VOLTARUNE_TEST_CLASS(TestGeometry)
#include "test_geometry.moc"
