// The two-stage amplifier's h-parameter analysis: the figures of the default circuit, the overall gain against the
// stage gains, and the steps that fail or change sign.
#include <QtTest>
#include "support/TestMain.h"

#include "topics/transistors/HParameterAnalysis.h"

#include <cmath>

using namespace topics::transistors;

namespace {

CascadeValues defaults() {
    return {0.002, 1000, 1000, 5000, 2000, 50, 0.001, 0.000025, 2000, -51, 1, 0.000025};
}

// Equal to four significant figures (or both zero).
bool close(double actual, double expected) {
    if (expected == 0) return actual == 0;
    return std::fabs(actual - expected) <= std::fabs(expected) * 2e-4;
}

}  // namespace

class TestHParameterAnalysis : public QObject {
    Q_OBJECT
private slots:
    void defaultFigures_data() {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        const CascadeAnalysis a = analyseCascade(defaults());
        QTest::newRow("Ai2") << double(a.ai2) << 45.333;
        QTest::newRow("Ri2") << double(a.ri2) << 228667.0;
        QTest::newRow("Av2") << double(a.av2) << 0.99125;
        QTest::newRow("RL") << double(a.rl) << 995.65;
        QTest::newRow("Ai1") << double(a.ai1) << -48.786;
        QTest::newRow("Ri1") << double(a.ri1) << 1951.4;
        QTest::newRow("Av1") << double(a.av1) << -24.891;
        QTest::newRow("Yo1") << double(a.yo1) << 8.3333e-6;
        QTest::newRow("Ro1") << double(a.ro1) << 120000.0;
        QTest::newRow("Zo1") << double(a.zo1) << 991.74;
        // The drawn 1k source resistance and TR1's input of 1951.4R divide V1 before TR1 amplifies it.
        QTest::newRow("Vb") << double(a.vb) << 0.002 * 1951.4 / 2951.4;
        QTest::newRow("V2") << double(a.v2) << -0.032915;
        QTest::newRow("Yo2") << double(a.yo2) << 0.017072;
        QTest::newRow("Ro2") << double(a.ro2) << 58.576;
        QTest::newRow("Z") << double(a.z) << 57.897;
        QTest::newRow("Ai") << double(a.ai) << -9.6297;
        QTest::newRow("Av") << double(a.av) << -24.673;
        QTest::newRow("V3") << double(a.v3) << -0.032627;
        QTest::newRow("overall V3 / V1") << double(a.overall) << -16.314;
    }
    void defaultFigures() {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QVERIFY2(close(actual, expected), qPrintable(QString::number(actual, 'g', 8)));
    }

    void overallGainIsTheProductOfTheStageGains_data() {
        QTest::addColumn<double>("rc1");
        QTest::addColumn<double>("re2");
        QTest::addColumn<double>("hfe");
        QTest::addColumn<double>("hoe");
        QTest::newRow("defaults") << 1000.0 << 5000.0 << 50.0 << 0.000025;
        QTest::newRow("large load") << 47000.0 << 220.0 << 180.0 << 0.0001;
        QTest::newRow("small load") << 10.0 << 100000.0 << 20.0 << 0.0;
    }
    void overallGainIsTheProductOfTheStageGains() {
        QFETCH(double, rc1);
        QFETCH(double, re2);
        QFETCH(double, hfe);
        QFETCH(double, hoe);
        CascadeValues v = defaults();
        v.rc1 = rc1;
        v.re2 = re2;
        v.hfe = hfe;
        v.hoe = hoe;
        const CascadeAnalysis a = analyseCascade(v);
        QVERIFY(a.av != 0);
        QVERIFY2(close(a.av, double(a.av1) * a.av2), qPrintable(QString::number(a.av)));
        const double share = a.ri1 / (v.rs + a.ri1);
        QVERIFY(close(a.v3, double(v.v1) * share * a.av1 * a.av2));
        QVERIFY(close(a.overall, share * a.av1 * a.av2));
    }

    // A stage with no output admittance (1 / 0): an infinite output resistance, and the stage's own resistor alone
    // as its output impedance, not 0.
    void openOutputs_data() {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        CascadeValues v = defaults();
        v.hoe = 0;
        v.hre = 0;
        const CascadeAnalysis one = analyseCascade(v);
        QTest::newRow("TR1 hoe and hre 0: Zo1 is Rc1, not 0") << one.zo1 << 1000.0;
        QTest::newRow("TR1 hoe and hre 0: Ro2 from Zo1 = Rc1, 58.74, not 39.18") << one.ro2 << 1 / (0.000025 + 51.0 / 3000);
        v = defaults();
        v.hoc = 0;
        v.hrc = 0;
        const CascadeAnalysis two = analyseCascade(v);
        QTest::newRow("TR2 hoc and hrc 0: Z is Re2, not 0") << two.z << 5000.0;
        QTest::newRow("TR2 hoc and hrc 0: Ro2 open") << (std::isinf(two.ro2) ? 1.0 : 0.0) << 1.0;
    }
    void openOutputs() {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QVERIFY2(close(actual, expected), qPrintable(QString::number(actual)));
    }

    void failingAndUnusualSteps() {
        // No output admittance: TR1's collector is an ideal current source, its output resistance infinite and
        // the stage's output impedance Rc alone, which drives TR2.
        CascadeValues v = defaults();
        v.hoe = 0;
        v.hre = 0;
        CascadeAnalysis a = analyseCascade(v);
        QCOMPARE(a.ai1, -50.0);
        QCOMPARE(a.ri1, 2000.0);
        QCOMPARE(a.yo1, 0.0);
        QVERIFY(std::isinf(a.ro1) && a.ro1 > 0);
        QCOMPARE(a.zo1, 1000.0);
        QVERIFY(close(a.yo2, 0.000025 + 51.0 / 3000));

        // No collector resistor: TR1 has no load and no signal passes.
        v = defaults();
        v.rc1 = 0;
        a = analyseCascade(v);
        QCOMPARE(a.rl, 0.0);
        QCOMPARE(a.ai1, -50.0);
        QCOMPARE(a.ri1, 2000.0);
        QCOMPARE(a.av1, 0.0);
        QCOMPARE(a.v2, 0.0);
        QCOMPARE(a.v3, 0.0);
        QCOMPARE(a.ai, 0.0);

        // A positive hfc is taken as entered.
        v = defaults();
        v.hfc = 51;
        a = analyseCascade(v);
        QVERIFY(close(a.ai2, -45.333));
        QVERIFY(close(a.ri2, -224667.0));
        QVERIFY(close(a.av2, 1.0089));

        // hoc x Re2 = -1 divides by zero: Ai2 stays 0, so Ri2 is hic alone.
        v = defaults();
        v.re2 = 4;
        v.hoc = -0.25;
        a = analyseCascade(v);
        QCOMPARE(a.ai2, 0.0);
        QCOMPARE(a.ri2, 2000.0);
        QVERIFY(std::isfinite(a.av) && std::isfinite(a.z));
    }
};

VOLTARUNE_TEST_CLASS(TestHParameterAnalysis)
#include "test_h_parameter_analysis.moc"
