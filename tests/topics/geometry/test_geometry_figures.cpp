// The geometry without widgets: random triangles and quadrilaterals under a scripted random source, the page button
// limits, enlargement distances, bearings and vector sums.
#include <QtTest>
#include "support/TestMain.h"

#include "platform/vb/Vb.h"
#include "topics/geometry/GeometryFigures.h"

#include <cmath>
#include <vector>

using namespace topics::geometry;

namespace {

// A random source that hands out its values in turn, from the start again when they run out, and counts them.
struct Script {
    std::vector<double> values;
    size_t taken = 0;
    int reseeds = 0;
    RandomSource source() {
        return {[this] { return values[taken++ % values.size()]; }, [this] { ++reseeds; }};
    }
};

}  // namespace

Q_DECLARE_METATYPE(TriangleKind)

class TestGeometryFigures : public QObject {
    Q_OBJECT
private slots:
    void angleAtV2_data() {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("run");
        QTest::addColumn<int>("angle");
        QTest::newRow("apex straight above V2") << 80.0 << 0.0 << 90;
        QTest::newRow("45 degrees") << 50.0 << 50.0 << 45;
        QTest::newRow("steep") << 100.0 << 10.0 << 84;
        QTest::newRow("obtuse comes out negative") << 50.0 << -50.0 << -45;
    }
    void angleAtV2() {
        QFETCH(double, height);
        QFETCH(double, run);
        QFETCH(int, angle);
        QCOMPARE(topics::geometry::angleAtV2(height, run), angle);
    }

    // Each attempt takes two lengths and an angle, after a reseed before each.
    void scriptedTriangles_data() {
        QTest::addColumn<TriangleKind>("kind");
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("taken");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("side1");
        QTest::addColumn<int>("side2");
        QTest::newRow("equilateral at once")
            << TriangleKind::Interior << std::vector<double>{0.5, 0.5, 0.28} << 3 << 60 << 60 << 60 << 200 << 200;
        QTest::newRow("obtuse at V2 turned down")
            << TriangleKind::Interior << std::vector<double>{0, 0.995, 0, 0.5, 0.5, 0.28} << 6 << 60 << 60 << 60
            << 200 << 200;
        QTest::newRow("obtuse at V1 kept")
            << TriangleKind::Interior << std::vector<double>{0.5, 0.5, 0.904} << 3 << 138 << 21 << 21 << 200 << 200;
        QTest::newRow("exterior page: above 90 becomes 60")
            << TriangleKind::Exterior << std::vector<double>{0.5, 0.5, 0.9} << 3 << 60 << 60 << 60 << 200 << 200;
        QTest::newRow("congruent page scales with the angle")
            << TriangleKind::Congruent << std::vector<double>{0.25, 0.75, 0.28} << 3 << 60 << 37 << 83 << 150 << 250;
        QTest::newRow("largest a") << TriangleKind::Interior << std::vector<double>{0.9999, 0.9999, 0.9999} << 3
                                   << 150 << 15 << 15 << 299 << 299;
    }
    void scriptedTriangles() {
        QFETCH(TriangleKind, kind);
        QFETCH(std::vector<double>, values);
        QFETCH(int, taken);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, side1);
        QFETCH(int, side2);
        Script script{values};
        const TriangleFigure t = randomTriangle(kind, script.source());
        QCOMPARE(int(script.taken), taken);
        QCOMPARE(script.reseeds, 2 * taken / 3);
        QCOMPARE(t.a, a);
        QCOMPARE(t.b, b);
        QCOMPARE(t.c, c);
        QCOMPARE(int(t.drawn1), side1);
        QCOMPARE(int(t.drawn2), side2);
        QVERIFY(!t.fallback);
        const double scale =
            kind == TriangleKind::Congruent ? 320 / (t.drawn1 + t.drawn2 + double(a)) : 300 / (t.drawn1 + t.drawn2);
        QCOMPARE(t.k, scale);
        QCOMPARE(t.s1, t.drawn1 * scale);
    }

    // Under the program's generator every figure's angles add up and stay in their ranges.
    void randomTrianglesKeepTheirRanges_data() {
        QTest::addColumn<TriangleKind>("kind");
        QTest::addColumn<int>("largestA");
        QTest::newRow("interior") << TriangleKind::Interior << 150;
        QTest::newRow("congruent") << TriangleKind::Congruent << 150;
        QTest::newRow("exterior") << TriangleKind::Exterior << 90;
    }
    void randomTrianglesKeepTheirRanges() {
        QFETCH(TriangleKind, kind);
        QFETCH(int, largestA);
        vb::Randomize(7);
        int sixties = 0;
        for (int i = 0; i < 300; ++i) {
            const TriangleFigure t = randomTriangle(kind, programRandom());
            QCOMPARE(t.a + t.b + t.c, 180);
            QVERIFY2(t.a >= 25 && t.a <= largestA, qPrintable(QString::number(t.a)));
            QVERIFY(t.b >= 0);
            QVERIFY(t.c >= 0 && t.c <= 90);
            QVERIFY(t.drawn1 >= 100 && t.drawn1 < 300);
            QVERIFY(t.drawn2 >= 100 && t.drawn2 < 300);
            QVERIFY(!t.fallback);
            if (t.a == 60) ++sixties;
        }
        // Every draw above 90 becomes 60 on the exterior page.
        if (kind == TriangleKind::Exterior) QVERIFY(sixties > 60);
    }

    void trianglesFallBackWhenEveryAttemptFails() {
        Script script{{0, 0.995, 0}};
        const TriangleFigure t = randomTriangle(TriangleKind::Interior, script.source());
        QCOMPARE(int(script.taken), 3 * kMaxAttempts);
        QVERIFY(t.fallback);
        QCOMPARE(t.a, 60);
        QCOMPARE(t.b, 60);
        QCOMPARE(t.c, 60);
    }

    void quadrilateralChecks_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<double>("side2");
        QTest::addColumn<int>("check");
        QTest::newRow("a above 90") << 91 << 80 << 200.0 << int(QuadrilateralCheck::ObtuseStart);
        QTest::newRow("b above 90") << 80 << 120 << 200.0 << int(QuadrilateralCheck::ObtuseStart);
        QTest::newRow("V3 below the base") << 70 << 70 << 100.0 << int(QuadrilateralCheck::BelowBase);
        QTest::newRow("accepted") << 78 << 74 << 200.0 << int(QuadrilateralCheck::Accepted);
        QTest::newRow("both right angles") << 90 << 90 << 200.0 << int(QuadrilateralCheck::Accepted);
    }
    void quadrilateralChecks() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(double, side2);
        QFETCH(int, check);
        const QuadrilateralFigure q = quadrilateralFrom({200, side2, 200}, a, b);
        QCOMPARE(int(topics::geometry::check(q)), check);
        if (check == int(QuadrilateralCheck::Accepted)) QCOMPARE(q.a + q.b + q.c + q.d, 360);
    }

    void quadrilateralLevelWithTheBaseIsTurnedDown() {
        QuadrilateralFigure q = quadrilateralFrom({200, 200, 200}, 80, 80);
        // V3 exactly level with the base: no height above it.
        q.h = 50;
        q.v = -50;
        q.e = 0;
        QCOMPARE(quadV3(q).y, kQuadY);
        QCOMPARE(check(q), QuadrilateralCheck::BelowBase);
        // An attempt that ends there does not divide by its zero height.
        const QuadrilateralFigure low = quadrilateralFrom({100, 100, 299}, 60, 70);
        QVERIFY(!(low.e > 0));
        QCOMPARE(low.d, 0);
        QCOMPARE(check(low), QuadrilateralCheck::BelowBase);
    }

    // Each attempt takes three lengths and two angles, with a reseed before the lengths and before each angle.
    void scriptedQuadrilateral() {
        Script script{{0.5, 0.5, 0.5, 0.9, 0.1,       // a = 141: turned down
                       0.5, 0.5, 0.5, 0.2, 0.9,       // b = 190: turned down
                       0.5, 0.5, 0.5, 0.2, 0.0966}};  // a = 78, b = 74
        const QuadrilateralFigure q = randomQuadrilateral(script.source());
        QCOMPARE(int(script.taken), 15);
        QCOMPARE(script.reseeds, 9);
        QCOMPARE(q.a, 78);
        QCOMPARE(q.b, 74);
        QCOMPARE(q.t, -28);
        QCOMPARE(q.d, 100);
        QCOMPARE(q.c, 108);
        QVERIFY(quadV3(q).y < kQuadY);
        QVERIFY(!q.fallback);
    }

    void randomQuadrilateralsKeepTheirRanges() {
        vb::Randomize(11);
        for (int i = 0; i < 200; ++i) {
            const QuadrilateralFigure q = randomQuadrilateral(programRandom());
            QCOMPARE(q.a + q.b + q.c + q.d, 360);
            QVERIFY(q.a >= 60 && q.a <= 90);
            QVERIFY(q.b >= 60 && q.b <= 90);
            QVERIFY(q.c <= 170);
            QVERIFY(quadV3(q).y < kQuadY);
            QVERIFY(!q.fallback);
        }
    }

    void quadrilateralFallsBackWhenEveryAttemptFails() {
        Script script{{0.5, 0.5, 0.5, 0.99, 0.99}};
        const QuadrilateralFigure q = randomQuadrilateral(script.source());
        QCOMPARE(int(script.taken), 5 * kMaxAttempts);
        QVERIFY(q.fallback);
        QCOMPARE(check(q), QuadrilateralCheck::Accepted);
        QCOMPARE(q.a, 90);
        QCOMPARE(q.b, 90);
        QCOMPARE(q.c, 90);
        QCOMPARE(q.d, 90);
        QVERIFY(q.level);
    }

    void octagon_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("offset");
        QTest::newRow("smallest") << 50 << 35;
        QTest::newRow("default") << 100 << 71;
        QTest::newRow("largest") << 200 << 141;
    }
    void octagon() {
        QFETCH(int, size);
        QFETCH(int, offset);
        QCOMPARE(octagonOffset(size), offset);
    }

    void buttonLimits() {
        QCOMPARE(octagonAfter(200, true), 200);
        QCOMPARE(octagonAfter(50, false), 50);
        QCOMPARE(octagonAfter(100, true), 110);
        QCOMPARE(scaleAfter(5, true), 5);
        QCOMPARE(scaleAfter(1, false), 1);
        QCOMPARE(scaleAfter(3, false), 2);
    }

    void enlargement_data() {
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("d1");
        QTest::addColumn<int>("d2");
        QTest::addColumn<double>("exact1");
        QTest::newRow("1") << 1 << 125 << 125 << 125.0;
        QTest::newRow("2") << 2 << 83 << 167 << 83.333;
        QTest::newRow("3: a half goes to even") << 3 << 62 << 188 << 62.5;
        QTest::newRow("4") << 4 << 50 << 200 << 50.0;
        QTest::newRow("5") << 5 << 42 << 208 << 41.667;
    }
    void enlargement() {
        QFETCH(int, factor);
        QFETCH(int, d1);
        QFETCH(int, d2);
        QFETCH(double, exact1);
        const EnlargementDistances d = enlargementDistances(factor);
        QCOMPARE(d.d1, d1);
        QCOMPARE(d.d2, d2);
        // The written distances give the scale factor as their ratio, to the two decimals a page shows.
        QVERIFY(std::fabs(d.exact1 - exact1) < 0.001);
        QVERIFY(std::fabs(d.exact1 + d.exact2 - 250) < 0.001);
        const double shown1 = std::round(double(d.exact1) * 100) / 100,
                     shown2 = std::round(double(d.exact2) * 100) / 100;
        QVERIFY(std::fabs(shown2 / shown1 - factor) < 0.005);
    }

    // Every ray joins a corner to its own image, so all lie on lines through one centre: (15, 162.5) at factor 3.
    void enlargementRaysMeetAtOneCentre_data() {
        QTest::addColumn<int>("factor");
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::newRow("2") << 2 << -60.0 << 200.0;
        QTest::newRow("3") << 3 << 15.0 << 162.5;
        QTest::newRow("5") << 5 << 52.5 << 143.75;
    }
    void enlargementRaysMeetAtOneCentre() {
        QFETCH(int, factor);
        QFETCH(double, cx);
        QFETCH(double, cy);
        for (const Ray& r : enlargementRays(factor)) {
            // The image point is the centre plus factor times the way from the centre to the corner.
            QCOMPARE(double(r.x2), cx + factor * (r.x1 - cx));
            QCOMPARE(double(r.y2), cy + factor * (r.y1 - cy));
        }
    }

    void bearingDistances() {
        const Bearings d = bearings(-80, -70, 100, 55, -170, -20);
        QCOMPARE(d.ab, 219);
        QCOMPARE(d.bc, 280);
        QCOMPARE(d.ca, 103);
        const Bearings same = bearings(10, 10, 10, 10, 10, 10);
        QCOMPARE(same.ab + same.bc + same.ca, 0);
    }

    void vectorSums_data() {
        QTest::addColumn<double>("lineA");
        QTest::addColumn<double>("angleA");
        QTest::addColumn<double>("lineB");
        QTest::addColumn<double>("angleB");
        QTest::addColumn<double>("resultant");
        QTest::addColumn<double>("phase");
        QTest::newRow("defaults") << 100.0 << 56.0 << 75.0 << -85.0 << 62.99 << 7.47;
        QTest::newRow("worked example") << 25.0 << 45.0 << 25.0 << -45.0 << 35.36 << 0.0;
        QTest::newRow("into the left half") << 100.0 << 150.0 << 75.0 << 170.0 << 172.40 << 158.56;
        QTest::newRow("down to the left") << 100.0 << 200.0 << 75.0 << 250.0 << 158.96 << 221.19;
        QTest::newRow("horizontal sum 0") << 100.0 << 90.0 << 75.0 << -90.0 << 25.0 << 90.0;
        QTest::newRow("straight down") << 100.0 << -90.0 << 75.0 << 90.0 << 25.0 << -90.0;
        QTest::newRow("straight left") << 100.0 << 180.0 << 75.0 << 0.0 << 25.0 << 180.0;
    }
    void vectorSums() {
        QFETCH(double, lineA);
        QFETCH(double, angleA);
        QFETCH(double, lineB);
        QFETCH(double, angleB);
        QFETCH(double, resultant);
        QFETCH(double, phase);
        const VectorSum s = vectorSum(lineA, angleA, lineB, angleB);
        QVERIFY2(std::fabs(s.r - resultant) < 0.01, qPrintable(QString::number(s.r)));
        // -90 stands for straight down, within a rounding of the sum's cosines either side.
        const double shown = s.phase > 269.9 ? s.phase - 360 : s.phase;
        QVERIFY2(std::fabs(shown - phase) < 0.01, qPrintable(QString::number(s.phase)));
        QVERIFY(s.phase > -90.01 && s.phase <= 270);
        // The three drawn lengths add to 240, so the longest (at most half of them) stays within the 120-unit axes.
        QCOMPARE(s.scale, 240 / (lineA + lineB + s.r));
        // The resultant's drawn tip lies where its sums point.
        const Point tip = vectorTip(225, 145, 100, s.phase);
        if (std::fabs(s.x) > 1) QCOMPARE(tip.x < 225, s.x < 0);
        if (std::fabs(s.y) > 1) QCOMPARE(tip.y<145, s.y> 0);
    }

    void defaultVectorsAreDrawnToTheirScale() {
        const VectorSum s = vectorSum(100, 56, 75, -85);
        QVERIFY(std::fabs(s.scale - 1.0084) < 0.0005);
        QCOMPARE(vb::cint(100.0 * s.scale), 101);
        QCOMPARE(vb::cint(75.0 * s.scale), 76);
        QCOMPARE(vb::cint(double(s.r) * s.scale), 64);
    }

    void cancellingAndEmptyVectors() {
        const VectorSum cancel = vectorSum(50, 30, 50, 210);
        QVERIFY(cancel.r < 0.001);
        QVERIFY(std::isfinite(cancel.phase));
        const VectorSum none = vectorSum(0, 30, 0, 60);
        QCOMPARE(none.r, 0.0);
        QCOMPARE(none.phase, 0.0);
        QCOMPARE(none.scale, 0.0);
    }
};

VOLTARUNE_TEST_CLASS(TestGeometryFigures)
#include "test_geometry_figures.moc"
