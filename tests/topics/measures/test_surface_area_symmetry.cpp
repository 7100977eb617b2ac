// The surface area and symmetry window: the cone and sphere results with the defaults and after a change, the
// sector beyond a full turn, zero lengths, and the symmetry pages' fixed figures read back from the pen.
#include <QtTest>
#include "support/TestMain.h"

#include "MeasuresTestSupport.h"
#include "pagedump/LayoutCheck.h"
#include "support/PageChecks.h"
#include "topics/measures/SurfaceAreaSymmetry.h"
#include "values/ValueEntry.h"

#include <QPointF>
#include <cmath>

using namespace measurestest;
using topics::measures::SurfaceAreaSymmetry;

namespace {

constexpr double kYScale = 1.28;
// The pyramid and cube pages are drawn flatter, so their lowest lines stay in the picture.
constexpr double kTallFigureYScale = 1.1;
constexpr double kDegree = M_PI / 180;
// The laid-flat sector's centre in picture units; a sector of more than 170 degrees is drawn higher.
const QPointF kSectorCentre(120 + 75, 135 * kYScale);
const QPointF kWideSectorCentre(120 + 75, 88 * kYScale);

SurfaceAreaSymmetry* open(int page) {
    return openPage<SurfaceAreaSymmetry>(QStringLiteral("SurfaceAreaSymmetry"), page);
}

// The circles and arcs drawn about a picture point.
QList<picture::DrawOp> circlesAt(const picture::PictureBox* pic, QPointF centre) {
    QList<picture::DrawOp> out;
    for (const picture::DrawOp& op : pic->drawLog())
        if (op.kind == picture::DrawOp::Circle && std::fabs(op.p1.x() - centre.x()) < 0.01 &&
            std::fabs(op.p1.y() - centre.y()) < 0.01)
            out << op;
    return out;
}

bool near(double a, double b, double tolerance = 0.01) {
    return std::fabs(a - b) <= tolerance;
}

// Whether a line of the colour joins the two page points (in either direction), with the pyramid page's offset 0
// and scale.
bool lineJoins(const picture::PictureBox* pic, const QColor& colour, QPointF a, QPointF b) {
    const QPointF pa(a.x(), a.y() * kTallFigureYScale), pb(b.x(), b.y() * kTallFigureYScale);
    const auto same = [](QPointF p, QPointF q) { return near(p.x(), q.x(), 0.5) && near(p.y(), q.y(), 0.5); };
    for (const picture::DrawOp& op : pic->drawLog())
        if (op.kind == picture::DrawOp::Line && op.colour == colour &&
            ((same(op.p1, pa) && same(op.p2, pb)) || (same(op.p1, pb) && same(op.p2, pa))))
            return true;
    return false;
}

// The texts that the circles and arcs of the picture (with the radii they draw) pass through: each is followed in
// steps of a degree and each point looked up in the texts' glyph bands, as the layout check does for straight lines.
QStringList textsUnderArcs(picture::PictureBox* pic) {
    struct Band {
        QRectF ink;
        QString text;
    };
    QList<Band> bands;
    for (const picture::DrawOp* op : pic->texts()) {
        const QString text = op->text.trimmed();
        if (text.isEmpty()) continue;
        const double w = picture::textPixelWidth(op->fontName, op->fontSize, op->bold, text),
                     h = picture::textPixelHeight(op->fontName, op->fontSize, op->bold);
        const QPointF at = pic->toPixels(op->p1.x(), op->p1.y());
        bands << Band{QRectF(at.x() + 1.5, at.y() + 0.25 * h, w - 3, 0.55 * h), text};
    }
    QStringList out;
    const auto look = [&](QPointF p) {
        for (const Band& b : bands)
            if (b.ink.contains(p) && !out.contains(b.text)) out << b.text;
    };
    const double ux = std::fabs(pic->unitsPerPixelX());
    for (const picture::DrawOp& op : pic->drawLog()) {
        if (op.kind != picture::DrawOp::Circle) continue;
        const QPointF c = pic->toPixels(op.p1.x(), op.p1.y());
        const double r = std::fabs(op.radius) / (ux == 0 ? 1 : ux);
        const double ry = op.aspect > 0 && op.aspect < 1 ? r * op.aspect : r;
        double from = std::fabs(op.start), to = std::fabs(op.end);
        if (from == 0 && to == 0) to = 2 * M_PI;
        if (to <= from) to += 2 * M_PI;
        for (double a = from; a <= to + 1e-9; a += kDegree) look(c + QPointF(r * std::cos(a), -ry * std::sin(a)));
        for (const double a : {from, to}) {
            if ((a == from && !op.startRadius) || (a == to && !op.endRadius)) continue;
            for (double t = 0; t <= 1; t += 0.01) look(c + t * QPointF(r * std::cos(a), -ry * std::sin(a)));
        }
    }
    return out;
}

}  // namespace

class TestSurfaceAreaSymmetry : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        addPageColumns();
        QTest::newRow("cone") << 0 << "Surface Area of a Cone." << QStringList{"Slant height=1m", "Diameter=75cm"}
                              << QStringList{u("Sector angle =  135°"),    u("Curved Surface Area  = 1.18m²"),
                                             u("base area  = 4417.86cm²"), u("Total Surface Area  = 1.62m²"),
                                             "Radius = 37.50cm",           "slant height"}
                              << QStringList{u("× 360 =  135°"),
                                             // the line works the curved area only, not the cone's whole surface,
                                             // first in the cm² the total adds (3.142 gave 1.18m² beside 11780.97)
                                             u("Curved Area = 3.141593 × 37.50 × 100 = 11780.97cm² = 1.18m²"),
                                             u("= 4417.86cm²"),
                                             // the sum of the cm² figures is given in cm² before m²
                                             u("Total Surface Area = 4417.865 + 11780.972 = 16198.84cm² = 1.62m²")};
        QTest::newRow("sphere") << 1 << "Sphere Surface Area." << QStringList{"Diameter=75cm"}
                                << QStringList{"Sphere radius = 37.50cm", u("Surface Area = 1.77m²"), "Radius."}
                                << QStringList{u("Surface Area =  4 × 3.141593 × 37.50² = 17671.46cm² = 1.77m²")};
    }
    void defaultPages() {
        testsupport::ShellFixture fx(true);
        SurfaceAreaSymmetry* w = nullptr;
        checkDefaultPage(QStringLiteral("SurfaceAreaSymmetry"), QStringLiteral("SURFACE AREA and SYMMETRY"), 58, w);
        QVERIFY(!w->Panel3D1->isHidden());
    }

    // The cone drawn at 150 units for r' + s': r' = 40.91 and s' = 109.09; the sector runs from just below 0 to -135
    // degrees, asking for both radii; the radius label ends where the arrow ends.
    void defaultFigures() {
        testsupport::ShellFixture fx(true);
        SurfaceAreaSymmetry* w = open(0);
        // The base stands as high over the apex as the side of 109.09 leaves: the root of 109.09² - 40.91².
        const QList<picture::DrawOp> base =
            circlesAt(w->Picture1, {400 + 75, 230 * kYScale - std::sqrt(109.0909 * 109.0909 - 40.9091 * 40.9091)});
        QCOMPARE(base.size(), 1);
        QVERIFY(near(base[0].radius, 40.9091, 0.001));
        const QList<picture::DrawOp> sector = circlesAt(w->Picture1, kSectorCentre);
        QCOMPARE(sector.size(), 2);
        QVERIFY(near(sector[0].radius, 109.0909, 0.001));
        QVERIFY(near(sector[0].end, -135 * kDegree, 1e-5) && sector[0].startRadius && sector[0].endRadius);
        QVERIFY(near(sector[1].radius, 0.3 * 109.0909, 0.001));
        QVERIFY(near(sector[1].start, kDegree, 1e-5) && near(sector[1].end, 135 * kDegree, 1e-5));
        open(1);
        const picture::DrawOp* radius = pagecheck::findText(w->Picture1, QStringLiteral("Radius."));
        QVERIFY(radius);
        // It ends left of the arrow's tip (453 + 75), inside the diameter's extension line.
        QVERIFY(radius->p1.x() < 453 + 75 && radius->p1.y() == std::nearbyint(63 * kYScale));
    }

    // The worked lines write pi as 3.142 where that gives the result shown, else with the digits it needs, and the
    // other factors likewise: 3.142 x 3.50 x 13 would be 142.96.
    void workedLinesGiveTheirResults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // one a button, in order
        QTest::addColumn<QStringList>("calculation");
        QTest::newRow("cone 13, 7") << 0 << QStringList{"13", "7"}
                                    << QStringList{u("Curved Area = 3.1416 × 3.50 × 13 = 142.94cm²"),
                                                   u("Area of Base = 3.1416 × 3.50²"), u("= 38.48cm²"),
                                                   u("Total Surface Area = 38.485 + 142.942 = 181.43cm²")};
        QTest::newRow("cone of diameter 12.25")
            << 0 << QStringList{"100", "12.25"}
            << QStringList{u("Curved Area = 3.1416 × 6.125 × 100 = 1924.23cm²"),
                           u("Area of Base = 3.1416 × 6.125²"), u("= 117.86cm²"),
                           u("Total Surface Area = 117.8588 + 1924.2255 = 2042.08cm²")};
        QTest::newRow("cone diameter 12.345: 6.17 / 100 gives 22.21, the shown factors give the shown result, 6.1725 exact")
            << 0 << QStringList{"100", "12.345"} << QStringList{u("6.1725"), u("× 360 = 22.22°")};
        QTest::newRow("cone diameter 0.0082: 3.141593 gives 5.281018E-05, the shown factors give the shown result")
            << 0 << QStringList{"100", "0.0082"}
            << QStringList{u("Area of Base = 3.1415927 × 0.0041²"), u("= 5.281017E-05cm²")};
        QTest::newRow("cone 200, 300: 3.142 x 150 squared is no 7.07m², the base is first given in its cm²")
            << 0 << QStringList{"200", "300"}
            << QStringList{u("= 70685.83cm² = 7.07m²"),
                           u("Total Surface Area = 70685.83 + 94247.78 = 164933.61cm² = 16.49m²")};
        QTest::newRow("sphere 0.0082: 3.1416 gives .0002112412, the shown factors give the shown result")
            << 1 << QStringList{"0.0082"} << QStringList{u("Surface Area =  4 × 3.141593 × 0.0041² = 0.0002112407cm²")};
        QTest::newRow("sphere 12.5") << 1 << QStringList{"12.5"}
                                     << QStringList{u("Surface Area =  4 × 3.14159 × 6.25² = 490.87cm²")};
        // 4 x 3.142 x 37.50 squared is no 1.77: the line gives the 17671.46cm² its factors make, then the m².
        QTest::newRow("sphere in square metres: its cm² first")
            << 1 << QStringList{"75"}
            << QStringList{u("Surface Area =  4 × 3.141593 × 37.50² = 17671.46cm² = 1.77m²")};
    }
    void workedLinesGiveTheirResults() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, calculation);
        testsupport::ShellFixture fx(true);
        SurfaceAreaSymmetry* w = open(page);
        for (int i = 0; i < entries.size(); ++i) QVERIFY(enter(w, i, entries[i]));
        VERIFY_TEXTS(w->Calcbox, calculation);
    }

    void valueChangeRedraws() {
        testsupport::ShellFixture fx(true);
        SurfaceAreaSymmetry* w = open(0);
        values::CurrentInputKind = QStringLiteral("Weight.");
        QVERIFY(enter(w, 0, QStringLiteral("13")));
        QVERIFY(enter(w, 1, QStringLiteral("-7")));
        // The kind goes straight to the dialog; a negative length is taken by its size.
        QCOMPARE(values::CurrentInputKind, QStringLiteral("Weight."));
        QCOMPARE(w->DiameterLength, 7.0);
        QCOMPARE(w->InputLabel[1]->caption(), QStringLiteral("7cm"));
        VERIFY_TEXTS(w->Picture1, (QStringList{u("Sector angle = 96.92°"), u("Curved Surface Area  = 142.94cm²"),
                                               u("base area  = 38.48cm²"), u("Total Surface Area  = 181.43cm²")}));
        VERIFY_TEXTS(w->Calcbox, (QStringList{u("Curved Area = 3.1416 × 3.50 × 13 = 142.94cm²")}));
        // The drawing keeps its size: r' + s' = 150.
        const QList<picture::DrawOp> sector = circlesAt(w->Picture1, kSectorCentre);
        QVERIFY(near(sector[0].radius, 150 * 13 / 16.5, 0.001));

        open(1);
        QCOMPARE(w->DiameterLength, 75.0);
        QVERIFY(enter(w, 0, QStringLiteral("12.5")));
        VERIFY_TEXTS(w->Picture1, (QStringList{"Sphere radius = 6.25cm", u("Surface Area = 490.87cm²")}));
        VERIFY_TEXTS(w->Calcbox, (QStringList{u("Surface Area =  4 × 3.14159 × 6.25² = 490.87cm²")}));
        // Choosing the cone again restores both lengths.
        open(0);
        QCOMPARE(shownValueButtons(w), (QStringList{"Slant height=1m", "Diameter=75cm"}));
    }

    // The slant height runs from the base's edge to the apex, never shorter than the radius: with a radius of the
    // slant height the cone lays flat as a whole circle, with a longer one there is no cone and no sector (not a
    // sector of 450 degrees).
    void sectorOfAFullTurnAtMost_data() {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("pictureAngle");
        QTest::addColumn<QString>("calculationAngle");
        QTest::addColumn<int>("sectorCircles");
        QTest::addColumn<QString>("curved");
        QTest::newRow("radius of the slant height") << "200" << u("Sector angle =  360°") << u("× 360 =  360°") << 2
                                                    << u("Curved Surface Area  = 3.14m²");
        // No such cone has a curved surface: neither it nor the total is shown as a result.
        QTest::newRow("radius beyond the slant height: no curved area")
            << "250" << u("No cone: slant height < radius")
            << u("No cone has a slant height shorter than its radius.") << 0
            << u("Curved Surface Area  cannot be worked");
    }
    void sectorOfAFullTurnAtMost() {
        QFETCH(QString, diameter);
        QFETCH(QString, pictureAngle);
        QFETCH(QString, calculationAngle);
        QFETCH(int, sectorCircles);
        QFETCH(QString, curved);
        testsupport::ShellFixture fx(true);
        SurfaceAreaSymmetry* w = open(0);
        QVERIFY(enter(w, 1, diameter));
        VERIFY_TEXTS(w->Picture1, (QStringList{pictureAngle, curved}));
        QCOMPARE(pagedump::layoutFindings(w->Calcbox).filter(QStringLiteral("past edge")), QStringList{});
        VERIFY_TEXTS(w->Calcbox, (QStringList{calculationAngle}));
        QVERIFY(circlesAt(w->Picture1, kSectorCentre).isEmpty());
        const QList<picture::DrawOp> sector = circlesAt(w->Picture1, kWideSectorCentre);
        QCOMPARE(int(sector.size()), sectorCircles);
        for (const picture::DrawOp& op : sector) QVERIFY(op.start == 0 && op.end == 0);
        // The cone is drawn only where there is one.
        QCOMPARE(pagecheck::shows(w->Picture1, QStringLiteral("slant height")), sectorCircles > 0);
        QCOMPARE(pagedump::layoutFindings(w->Picture1).filter(QStringLiteral("Sector")), QStringList{});
    }

    // The cone's side is its slant height, laid flat as the sector's radius: in the picture both are r' + s' = 150
    // shared as s : r, and a slant height equal to the radius lays the cone flat (its side was drawn from the apex
    // to a base s' above it in page units, longer than s', and a cone flat as a disc stood on a pointed apex).
    void coneSideIsTheSlantHeight_data() {
        QTest::addColumn<QString>("slant");
        QTest::addColumn<QString>("diameter");
        QTest::newRow("defaults: the side was 145.5 long beside a sector of 109.09") << "100" << "75";
        QTest::newRow("13, 7") << "13" << "7";
        QTest::newRow("radius of the slant height: the cone stood 96 high, not flat") << "100" << "200";
    }
    void coneSideIsTheSlantHeight() {
        QFETCH(QString, slant);
        QFETCH(QString, diameter);
        testsupport::ShellFixture fx(true);
        SurfaceAreaSymmetry* w = open(0);
        QVERIFY(enter(w, 0, slant));
        QVERIFY(enter(w, 1, diameter));
        const double s = slant.toDouble(), r = diameter.toDouble() / 2, S = 150 * s / (r + s);
        const QPointF apex(400 + 75, 230 * kYScale);
        int sides = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Line || !near(op.p1.x(), apex.x()) || !near(op.p1.y(), apex.y())) continue;
            QVERIFY2(near(QLineF(op.p1, op.p2).length(), S, 0.01), qPrintable(QString::number(QLineF(op.p1, op.p2).length())));
            ++sides;
        }
        QCOMPARE(sides, 2);
        QCOMPARE(pagedump::layoutFindings(w->Picture1), QStringList{});
        QCOMPARE(textsUnderArcs(w->Picture1), QStringList{});
    }

    // The laid-flat sector keeps clear of the label at its left and of the results below it at every angle.
    void flatSectorClearOfTheTexts_data() {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("angle");
        QTest::newRow("135 degrees") << "75" << u("Sector angle =  135°");
        QTest::newRow("179.1 degrees: the last radius struck through \"Shape of cone\"")
            << "99.5" << u("Sector angle = 179.10°");
        QTest::newRow("198 degrees: the last radius ran through \"when folded flat.\"") << "110"
                                                                                       << u("Sector angle =  198°");
        QTest::newRow("270 degrees: the sector ran down through the results") << "150" << u("Sector angle =  270°");
        QTest::newRow("a whole turn: the circle ran down through the results") << "200" << u("Sector angle =  360°");
    }
    void flatSectorClearOfTheTexts() {
        QFETCH(QString, diameter);
        QFETCH(QString, angle);
        testsupport::ShellFixture fx(true);
        SurfaceAreaSymmetry* w = open(0);
        QVERIFY(enter(w, 1, diameter));
        VERIFY_TEXTS(w->Picture1, (QStringList{angle}));
        QCOMPARE(textsUnderArcs(w->Picture1), QStringList{});
        QCOMPARE(pagedump::layoutFindings(w->Picture1), QStringList{});
    }

    // A length of 0: no division reaches a coordinate, the parts that depend on the failed value are left out and
    // the texts show the zero areas. A slant height of 0 leaves the sector angle undefined: neither the picture nor
    // the calculation shows one.
    void zeroLengths_data() {
        QTest::addColumn<QString>("slant");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<bool>("cone");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("angleCalculation");
        // A slant height of 0 is shorter than the radius: there is no cone, so no curved area and no total.
        QTest::newRow("slant height 0 under a radius of 37.5: no cone, none drawn")
            << "0"
            << "75" << false
            << QStringList{u("No cone: slant height < radius"), u("Curved Surface Area  cannot be worked"),
                           u("base area  = 4417.86cm²"), u("Total Surface Area  cannot be worked")}
            << u("× 360");
        QTest::newRow("diameter") << "100"
                                  << "0" << true
                                  << QStringList{u("Sector angle =  0°"), u("Total Surface Area  = 0cm²")}
                                  << u("× 360 =  0°");
        QTest::newRow("both") << "0"
                              << "0" << false
                              << QStringList{u("Curved Surface Area  = 0cm²"), u("base area  = 0cm²"),
                                             u("Total Surface Area  = 0cm²")}
                              << u("× 360");
    }
    void zeroLengths() {
        QFETCH(QString, slant);
        QFETCH(QString, diameter);
        QFETCH(bool, cone);
        QFETCH(QStringList, expected);
        QFETCH(QString, angleCalculation);
        testsupport::ShellFixture fx(true);
        SurfaceAreaSymmetry* w = open(0);
        QVERIFY(enter(w, 0, slant));
        QVERIFY(enter(w, 1, diameter));
        VERIFY_TEXTS(w->Picture1, expected);
        const bool angled = angleCalculation.contains(u("°"));
        QCOMPARE(pagecheck::showsPart(w->Picture1, QStringLiteral("Sector angle = ")), angled);
        QVERIFY(texts(w->Calcbox).contains(angleCalculation));
        QVERIFY(finiteDrawing(w->Picture1));
        QVERIFY(circlesAt(w->Picture1, kSectorCentre).isEmpty());
        QCOMPARE(pagecheck::shows(w->Picture1, QStringLiteral("slant height")), cone);
    }

    // The sphere's "Radius." stands clear of the diameter's extension line.
    void sphereLabelsClear() {
        testsupport::ShellFixture fx(true);
        SurfaceAreaSymmetry* w = open(1);
        QCOMPARE(pagedump::layoutFindings(w->Picture1).filter(QStringLiteral("Radius.")), QStringList{});
    }

    void symmetryPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("note");  // in the first note
        QTest::newRow("lines") << 2 << "Lines of Symmetry."
                               << "Y' is the mirror image of Y." << "A line of symmetry divides an object";
        QTest::newRow("planes: a solid is cut at a plane, which its first note once called a line")
            << 3 << "Planes of Symmetry."
            // a plane of symmetry makes mirror-image halves
            << "is the mirror image of the other half." << "The plane at which they are cut";
        QTest::newRow("pyramid") << 4 << "Pyramid."
                                 << "With this complex object there is more than one plane of symmetry."
                                 << "more than one plane of symmetry";
        QTest::newRow("cube") << 5 << "Cube."
                              << "the mirror image of the other, of the same size and shape."
                              << "two objects of identical size and shape";
    }
    void symmetryPages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QString, closing);
        QFETCH(QString, note);
        testsupport::ShellFixture fx(true);
        SurfaceAreaSymmetry* w = open(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("SURFACE AREA and SYMMETRY:   ") + title);
        QCOMPARE(shell::ToolbarMask(58), 7);
        QVERIFY(w->Panel3D1->isHidden() && w->SSPanel1->isHidden() && w->trigger(0)->isHidden());
        QVERIFY(pagecheck::shows(w->Picture1, closing));
        QVERIFY(figureOps(w->Picture1) > 10);
        QVERIFY(finiteDrawing(w->Picture1));
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty() && !shell::TheoryText2.isEmpty() && shell::TheoryText3.isEmpty());
        QVERIFY2(shell::TheoryText1.contains(note), qPrintable(shell::TheoryText1));
    }

    // Each pyramid's plane of symmetry meets the corners its outline read back from the pen.
    void pyramidPlanesMeetTheCorners_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QPointF>("apex");
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::newRow("through the edge middles")
            << QColor(128, 0, 128) << QPointF(190, 80) << QPointF(174, 155) << QPointF(207, 135);
        QTest::newRow("diagonal") << QColor(0, 0, 255) << QPointF(290, 165) << QPointF(257, 220) << QPointF(324, 240);
        QTest::newRow("other diagonal") << QColor(0, 128, 0) << QPointF(380, 70) << QPointF(314, 145)
                                        << QPointF(447, 125);
        QTest::newRow("across the sides")
            << QColor(255, 0, 0) << QPointF(450, 210) << QPointF(401, 275) << QPointF(501, 275);
    }
    void pyramidPlanesMeetTheCorners() {
        QFETCH(QColor, colour);
        QFETCH(QPointF, apex);
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        testsupport::ShellFixture fx(true);
        SurfaceAreaSymmetry* w = open(4);
        QVERIFY(lineJoins(w->Picture1, colour, apex, first));
        QVERIFY(lineJoins(w->Picture1, colour, first, second));
        QVERIFY(lineJoins(w->Picture1, colour, second, apex));
    }

    // A cube is drawn as a cube: its upright edges as long as its front edges (100 units) in the picture's square
    // units; at the flatter scale of the pyramid page its faces were 100 across and 82.5 up, a cuboid whose diagonal
    // planes are no planes of symmetry.
    void cubeFacesAreSquare() {
        testsupport::ShellFixture fx(true);
        SurfaceAreaSymmetry* w = open(5);
        QVERIFY(w);
        int upright = 0, across = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Line || op.colour != QColor(Qt::black)) continue;
            const QLineF l(op.p1, op.p2);
            if (near(l.dx(), 0, 0.5)) {
                QVERIFY2(near(std::fabs(l.dy()), 100, 1), qPrintable(QString::number(l.dy())));
                ++upright;
            } else if (near(l.dy(), 0, 0.5) && near(std::fabs(l.dx()), 100, 0.5)) {
                ++across;
            }
        }
        QCOMPARE(upright, 4 * 5);
        QVERIFY(across >= 4 * 5);
        QCOMPARE(pagedump::layoutFindings(w->Picture1), QStringList{});
    }

    // Eight-digit entries write the worked lines smaller, the longest broken before its result, inside the box.
    void longEntriesStayInTheCalculationBox_data() {
        addLongEntryColumns();
        QTest::newRow("cone") << 0 << QStringList{"0=99999999", "1=99999999"} << QStringList{u("= 2.35619444306846E+16cm² = 2356194443068.46m²")};
    }
    void longEntriesStayInTheCalculationBox() {
        checkLongEntriesInside<SurfaceAreaSymmetry>(QStringLiteral("SurfaceAreaSymmetry"));
    }
};

VOLTARUNE_TEST_CLASS(TestSurfaceAreaSymmetry)
#include "test_surface_area_symmetry.moc"
