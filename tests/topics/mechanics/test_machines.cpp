// The Machines window: the default results of every page, the entry limits with their messages, a value change
// redrawing its page, the resultant's direction in every quadrant, the level incline, undefined results left out,
// the sliders moving the force diagrams, the value-button rows and the theory notes.
#include <QtTest>
#include "support/TestMain.h"

#include "drawing/ForceParallelogram.h"
#include "pagedump/LayoutCheck.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "support/Fixture.h"
#include "support/LayoutChecks.h"
#include "support/PageChecks.h"
#include "topics/kit/Statements.h"
#include "topics/mechanics/Machines.h"
#include "topics/mechanics/MachinesCalculations.h"
#include "topics/mechanics/MachinesDrawing.h"
#include "values/Units.h"

#include <QSlider>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace topics::mechanics;
using pagecheck::findText;
using pagecheck::near;
using pagecheck::showsPart;

namespace {

Machines* openPage(int page) {
    return pagecheck::openPage<Machines>(QStringLiteral("Machines"), page);
}

const QString x = QStringLiteral("\u00d7");
const QString deg = QStringLiteral("\u00b0");
const QString phi = QStringLiteral("\u00f8");

// Every coordinate drawn on the picture is a finite number.
bool allFinite(const picture::PictureBox* p) {
    for (const picture::DrawOp& op : p->drawLog())
        if (!std::isfinite(op.p1.x()) || !std::isfinite(op.p1.y()) || !std::isfinite(op.p2.x()) ||
            !std::isfinite(op.p2.y()) || !std::isfinite(op.radius))
            return false;
    return true;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<topics::mechanics::RayStroke>)

class TestMachines : public QObject {
    Q_OBJECT
private slots:
    // ---- Arithmetic ----

    void resultantDirection_data() {
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("angle");
        QTest::newRow("first quadrant") << 3.0 << 3.0 << 45.0;
        QTest::newRow("second quadrant") << -3.0 << 3.0 << 135.0;
        QTest::newRow("third quadrant") << -3.0 << -3.0 << -135.0;
        QTest::newRow("fourth quadrant") << 3.0 << -3.0 << -45.0;
        QTest::newRow("straight up, no horizontal sum") << 0.0 << 5.0 << 90.0;
        QTest::newRow("straight down, no horizontal sum") << 0.0 << -5.0 << -90.0;
        QTest::newRow("to the left") << -4.0 << 0.0 << 180.0;
    }
    void resultantDirection() {
        QFETCH(double, h);
        QFETCH(double, v);
        QFETCH(double, angle);
        const MachinesResultant r = machinesResultant(h, v);
        QVERIFY(r.angle);
        QVERIFY2(near(*r.angle, angle, 1e-4), qPrintable(QString::number(*r.angle)));
        QVERIFY(near(r.force, std::hypot(h, v), 1e-5));
        // The parallelogram of two forces along the axes points the same way.
        const drawing::ForceSum s =
            drawing::parallelogramSum(std::fabs(h), std::fabs(v), h < 0 ? 180 : 0, v < 0 ? 270 : 90);
        QVERIFY2(near(std::remainder(s.angle - angle, 360.0), 0, 1e-3), qPrintable(QString::number(s.angle)));
        // Drawn down and to the left, it keeps the direction and stays within 0 to 360.
        const double drawn = drawing::resultantDrawingAngle(*r.angle);
        QVERIFY(near(std::fmod(drawn - *r.angle + 720, 360.0), 0, 1e-3));
        QVERIFY(drawn >= -90 && drawn <= 360);
    }

    // Forces along the axes have exact components: cos 90° is 0, not the radian's rounding error, so two forces at
    // 0 degrees sum to one at exactly 0 degrees (their 6E-17 residues made an angle of 1E-15°).
    void axisForcesHaveExactComponents_data() {
        QTest::addColumn<double>("angle1");
        QTest::addColumn<double>("angle2");
        QTest::addColumn<double>("horizontal");
        QTest::addColumn<double>("vertical");
        QTest::addColumn<double>("angle");
        QTest::newRow("both at 0") << 0.0 << 0.0 << 8.0 << 0.0 << 0.0;
        QTest::newRow("5 at 90, 3 at -90") << 90.0 << -90.0 << 0.0 << 2.0 << 90.0;
        QTest::newRow("5 at 180, 3 at 0") << 180.0 << 0.0 << -2.0 << 0.0 << 180.0;
    }
    void axisForcesHaveExactComponents() {
        QFETCH(double, angle1);
        QFETCH(double, angle2);
        QFETCH(double, horizontal);
        QFETCH(double, vertical);
        QFETCH(double, angle);
        const drawing::ForceSum s = drawing::parallelogramSum(5, 3, angle1, angle2);
        QCOMPARE(s.horizontal, horizontal);
        QCOMPARE(s.vertical, vertical);
        QCOMPARE(s.angle, angle);
    }

    void zeroResultantHasNoDirection() {
        QVERIFY(!machinesResultant(0, 0).angle);
        QCOMPARE(machinesResultant(0, 0).force, 0.0);
    }

    // Equal and opposite forces cancel: the rounding their sines and cosines leave is no resultant and no angle
    // (7.50 N at 20 and 200 degrees showed 8.881784E-16N @ -90).
    void cancellingForcesLeaveNoResultant_data() {
        QTest::addColumn<double>("forceB");
        QTest::addColumn<double>("angleB");
        QTest::addColumn<QString>("shown");
        QTest::newRow("7.50 N at 20 and 200 degrees: 0 N, no angle") << 7.5 << 200.0 << "Resultant = 0N";
        QTest::newRow("7.50 N at 20 and 5 N at 300: 9.71 N") << 5.0 << 300.0 << "Resultant = 9.71N @ -10.47\u00b0";
    }
    void cancellingForcesLeaveNoResultant() {
        QFETCH(double, forceB);
        QFETCH(double, angleB);
        QFETCH(QString, shown);
        const drawing::ForceSum sum = drawing::parallelogramSum(7.5, forceB, 20, angleB);
        const MachinesResultant r = machinesResultant(sum.horizontal, sum.vertical);
        QCOMPARE(r.angle.has_value(), forceB != 7.5);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(14);
        w->ForceB = forceB;
        w->ForceBAngle = angleB;
        w->results();
        VERIFY_SHOWS(w->Picture1, shown);
        QVERIFY(!pagecheck::showsPart(w->Picture1, QStringLiteral("E-")));
        QVERIFY(!pagecheck::showsPart(w->Calcbox, QStringLiteral("E-")));
        if (!r.angle) VERIFY_SHOWS(w->Calcbox, QStringLiteral(": no resultant, no angle"));
    }

    void components_data() {
        QTest::addColumn<double>("force");
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<double>("component");
        QTest::addColumn<QString>("shown");
        // Exact along the axes: 70 N at 90 degrees has all 70 N upwards and nothing across.
        QTest::newRow("straight up") << 70.0 << 90.0 << true << 70.0 << "70";
        QTest::newRow("nothing across") << 70.0 << 90.0 << false << 0.0 << "0";
        QTest::newRow("back") << 20.0 << 180.0 << false << -20.0 << "(-20)";
        QTest::newRow("nothing up") << 20.0 << 180.0 << true << 0.0 << "0";
        QTest::newRow("down, nothing across") << 40.0 << 270.0 << false << 0.0 << "0";
        // Kept whole and rounded once where shown: 15 cos 48 = 10.03696 reads 10.04 (not cut to 10.03), 40 sin 280 =
        // -39.392 reads -39.39, 36 cos 210 = -31.177 reads -31.18 and 50 sin 330 is -25.
        QTest::newRow("rounded up") << 15.0 << 48.0 << false << 10.036959 << "10.04";
        QTest::newRow("rounded down") << 40.0 << 280.0 << true << -39.392310 << "(-39.39)";
        QTest::newRow("negative, rounded away") << 36.0 << 210.0 << false << -31.176915 << "(-31.18)";
        QTest::newRow("a half") << 50.0 << 330.0 << true << -25.0 << "(-25)";
    }
    void components() {
        QFETCH(double, force);
        QFETCH(double, angle);
        QFETCH(bool, vertical);
        QFETCH(double, component);
        QFETCH(QString, shown);
        const double c = machinesComponent(force, angle, vertical);
        QVERIFY2(near(c, component, 1e-6), qPrintable(QString::number(c, 'g', 17)));
        if (std::fmod(angle, 90.0) == 0) QCOMPARE(c, component);
        QCOMPARE(topics::kit::N(c), shown);
    }

    // The sums and the resultant are worked from the whole components, each rounded once where it is shown.
    void forceSums_data() {
        QTest::addColumn<QList<double>>("forces");
        QTest::addColumn<QList<double>>("angles");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<QString>("resultant");
        QTest::addColumn<QString>("angle");
        QTest::newRow("defaults") << QList<double>{15, 28, 36, 20, 33} << QList<double>{48, 10, 210, 160, 320}
                                  << "12.92" << "(-16.36)" << "20.85" << "(-51.70)";
        QTest::newRow("five 10 N forces, 10 to 50 degrees")
            << QList<double>{10, 10, 10, 10, 10} << QList<double>{10, 20, 30, 40, 50} << "41.99" << "24.25" << "48.49"
            << "30";
        QTest::newRow("polygon defaults") << QList<double>{70, 20, 90, 40, 50} << QList<double>{90, 180, 210, 280, 330}
                                          << "(-47.70)" << "(-39.39)" << "61.86" << "(-140.45)";
    }
    void forceSums() {
        QFETCH(QList<double>, forces);
        QFETCH(QList<double>, angles);
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        QFETCH(QString, resultant);
        QFETCH(QString, angle);
        const std::vector<double> f(forces.begin(), forces.end()), a(angles.begin(), angles.end());
        const MachinesForceSum s = machinesForceSum(f, a);
        QCOMPARE(topics::kit::N(s.resultant.horizontal), horizontal);
        QCOMPARE(topics::kit::N(s.resultant.vertical), vertical);
        QCOMPARE(topics::kit::N(s.resultant.force), resultant);
        QVERIFY(s.resultant.angle);
        QCOMPARE(topics::kit::N(*s.resultant.angle), angle);
    }

    // The beam balances when its two moments are equal, however the typed decimals round in binary.
    void equilibriumBalance_data() {
        QTest::addColumn<QList<double>>("entries");  // L1, d1, d2 (cm), F1, F2 (N)
        QTest::addColumn<bool>("balanced");
        QTest::newRow("defaults: 9120 N cm both ways") << QList<double>{480, 240, 140, 10, 48} << true;
        QTest::newRow("F1 1.1, F2 5.28: both moments are 1003.2 N cm, said not to balance")
            << QList<double>{480, 240, 140, 1.1, 5.28} << true;
        QTest::newRow("F1 0.3, F2 1.44: both moments are 273.6 N cm, said not to balance")
            << QList<double>{480, 240, 140, 0.3, 1.44} << true;
        QTest::newRow("F1 1.1, F2 5.29: 1004.6 against 1005.6 N cm") << QList<double>{480, 240, 140, 1.1, 5.29}
                                                                      << false;
        QTest::newRow("no forces") << QList<double>{480, 240, 140, 0, 0} << true;
    }
    void equilibriumBalance() {
        QFETCH(QList<double>, entries);
        QFETCH(bool, balanced);
        QCOMPARE(machinesEquilibrium(entries[0], entries[1], entries[2], entries[3], entries[4]).balanced, balanced);
    }

    // Every rope holding the lower block runs round a sheave: 5 ropes need 5 sheaves, 3 above and 2 below.
    void blockAndTackleSheaves_data() {
        QTest::addColumn<int>("ropes");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::newRow("2 ropes") << 2 << 1 << 1;
        QTest::newRow("4 ropes") << 4 << 2 << 2;
        QTest::newRow("5 ropes") << 5 << 3 << 2;
        QTest::newRow("12 ropes") << 12 << 6 << 6;
    }
    void blockAndTackleSheaves() {
        QFETCH(int, ropes);
        QFETCH(int, upper);
        QFETCH(int, lower);
        const MachinesBlockAndTackle b = machinesBlockAndTackle(ropes, 10000);
        QCOMPARE(b.upper, upper);
        QCOMPARE(b.lower, lower);
        QCOMPARE(b.pulleys, ropes);
        QCOMPARE(*b.advantage, double(ropes));
    }

    void undefinedResults() {
        QVERIFY(!machinesDualPulley(120000, 0, 25).effort);
        QCOMPARE(machinesDualPulley(0, 0, 0).drawnRa, 0.0);
        const MachinesSinglePulley s = machinesSinglePulley(-250);
        QCOMPARE(s.travel, 0.0);
        QCOMPARE(s.effortTop, 155);
        QCOMPARE(s.pulleyCentre, kLowestPulleyCentre);
        QVERIFY(!machinesBlockAndTackle(4, 0).advantage);
        QVERIFY(!machinesBlockAndTackle(4, 0).load);
        const MachinesBelt b = machinesBelt(300, 0, 0);
        QVERIFY(!b.ratio);
        QVERIFY(!b.drivenRpm);
        QCOMPARE(b.rA, 0.0);
        QVERIFY(!machinesTorque(60, 30, 0).forceB);
        QVERIFY(!machinesJack(0, 30, 25).load);
    }

    // The two wheels on one axle are drawn in their ratio, the larger at most 150 units, so that a wheel far larger
    // than the other leaves the page's texts clear.
    void torqueWheelsDrawn_data() {
        QTest::addColumn<double>("ra");
        QTest::addColumn<double>("rb");
        QTest::addColumn<double>("drawnRa");
        QTest::addColumn<double>("drawnRb");
        QTest::newRow("30 and 60 cm: the radii share 200 units") << 30.0 << 60.0 << 200.0 / 3 << 400.0 / 3;
        QTest::newRow("Rb 0.0082 cm: Ra was drawn 200 units, over the texts")
            << 30.0 << 0.0082 << 150.0 << 150.0 * 0.0082 / 30;
        QTest::newRow("Ra 999.99 m") << 99999.0 << 30.0 << 150.0 << 150.0 * 30 / 99999;
    }
    void torqueWheelsDrawn() {
        QFETCH(double, ra);
        QFETCH(double, rb);
        QFETCH(double, drawnRa);
        QFETCH(double, drawnRb);
        const MachinesTorque t = machinesTorque(60, ra, rb);
        QVERIFY2(std::fabs(t.drawnRa - drawnRa) < 1e-9 && std::fabs(t.drawnRb - drawnRb) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2").arg(t.drawnRa).arg(t.drawnRb)));
    }

    // The dual pulley's wheels likewise: in their ratio, together 200 units, the larger at most 150, so that it stays
    // inside the picture and off the radii's texts.
    void dualPulleyWheelsDrawn_data() {
        QTest::addColumn<QString>("ra");
        QTest::addColumn<QString>("rb");
        QTest::addColumn<double>("drawnRa");
        QTest::addColumn<double>("drawnRb");
        QTest::newRow("the defaults, 50 and 25 cm") << "50" << "25" << 400.0 / 3 << 200.0 / 3;
        QTest::newRow("Rb 0 cm: Ra was drawn 200 units, out of the top of the picture") << "50" << "0" << 150.0 << 0.0;
        QTest::newRow("Rb 999.99 m: Rb was drawn 200 units, over its own radius text")
            << "0.5" << "99999" << 150.0 * 0.5 / 99999 << 150.0;
    }
    void dualPulleyWheelsDrawn() {
        QFETCH(QString, ra);
        QFETCH(QString, rb);
        QFETCH(double, drawnRa);
        QFETCH(double, drawnRb);
        const MachinesDualPulley d = machinesDualPulley(120000, ra.toDouble(), rb.toDouble());
        QVERIFY2(std::fabs(d.drawnRa - drawnRa) < 1e-9 && std::fabs(d.drawnRb - drawnRb) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2").arg(d.drawnRa).arg(d.drawnRb)));
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(6);
        QVERIFY(pagecheck::enterValue(w, 1, ra));
        QVERIFY(pagecheck::enterValue(w, 2, rb));
        QCOMPARE(pagedump::layoutFindings(w->Picture1), QStringList{});
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Circle)
                QVERIFY2(op.p1.y() - op.radius >= 0, qPrintable(QString::number(op.p1.y() - op.radius)));
    }

    // Each radius is named once and clear of the other's name, equal pulleys too (one wheel, both radii).
    void torqueRadiiNamed_data() {
        QTest::addColumn<QString>("ra");
        QTest::addColumn<QString>("rb");
        QTest::addColumn<QStringList>("names");  // the wheels' names; "Rb" is the force's denominator as well
        QTest::newRow("Ra 30, Rb 60") << "30" << "60" << QStringList{"Ra", "Rb", "Rb"};
        QTest::newRow("Ra 45, Rb 15") << "45" << "15" << QStringList{"Ra", "Rb", "Rb"};
        QTest::newRow("equal 7.5 cm: Rb was written over Ra") << "7.5" << "7.5" << QStringList{"Ra = Rb", "Rb"};
        QTest::newRow("equal 60 cm: Rb was written over Ra") << "60" << "60" << QStringList{"Ra = Rb", "Rb"};
    }
    void torqueRadiiNamed() {
        QFETCH(QString, ra);
        QFETCH(QString, rb);
        QFETCH(QStringList, names);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(2);
        QVERIFY(pagecheck::enterValue(w, 1, ra));
        QVERIFY(pagecheck::enterValue(w, 2, rb));
        const QStringList shown = pagecheck::texts(w->Picture1);
        for (const QString& name : {QStringLiteral("Ra"), QStringLiteral("Rb"), QStringLiteral("Ra = Rb")})
            QCOMPARE(shown.count(name), names.count(name));
        QCOMPARE(pagedump::layoutFindings(w->Picture1).filter(QStringLiteral("overlap")), QStringList{});
    }

    void levelIncline() {
        // A level plane raises nothing: height 0, no advantage, and an effort of load × height ÷ length = 0.
        const MachinesIncline i = machinesIncline(500, 0, 256);
        QCOMPARE(i.height, 0.0);
        QVERIFY(!i.advantage);
        QVERIFY(i.effort);
        QCOMPARE(*i.effort, 0.0);
        const MachinesIncline steep = machinesIncline(500, 30, 256);
        QVERIFY(near(steep.height, 250, 1e-3));
        QVERIFY(near(*steep.advantage, 2, 1e-5));
        QVERIFY(near(*steep.effort, 128, 1e-3));
    }

    // ---- The window ----

    // The worked lines at typed entries: their shown factors give their shown results.
    void workedLinesAtEntries_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("calculationTexts");
        // tan-1 of -22.08 / 7.77 is -70.61: the sums carry the digits of the forces' angle -70.62.
        QTest::newRow("addition angle at F1 7.3N: the shown factors give the shown result")
            << 15 << 0 << "7.3" << QStringList{"(-22.084)", "7.768", "= -70.62" + deg, "= 23.41N"};
        // F5 0 N: SUM hc -12.36, SUM vc 4.85; tan-1 (4.85 / -12.36) is -21.43, the resultant at 158.58 is 180 more.
        QTest::newRow("addition, F5 0N: left and up, 180 + tan-1, not tan-1 alone")
            << 15 << 8 << "0"
            << QStringList{QString("Resultant Angle ") + phi + " = 180" + deg + " + tan", "(-12.36)", "4.85",
                           "= 158.58" + deg};
        // F2 at 190 degrees: SUM hc -42.23, SUM vc -26.09; tan-1 of their ratio is 31.71, the resultant -148.29.
        QTest::newRow("addition, F2 at 190: left and down, tan-1 less 180, not tan-1 alone")
            << 15 << 3 << "190"
            << QStringList{QString("Resultant Angle ") + phi + " = tan", "- 180" + deg + " = -148.29" + deg};
        // Force A at 170 degrees: the parallelogram's resultant points left and down as well.
        QTest::newRow("parallelogram, A at 170: tan-1 less 180")
            << 14 << 1 << "170" << QStringList{"Resultant angle = tan", "- 180" + deg + " = -148.21" + deg};
        const QString x = QStringLiteral("\u00d7");
        QTest::newRow("moment, bar 12.345: 250 x 12.35 / 100 is 30.875, the shown factors give the shown result, 30.8625 exact")
            << 0 << 1 << "12.345" << QStringList{"12.345", "= 30.8625 = 30.8625N m"};
        QTest::newRow("moment, bar 0.3: 250 x 0.3 / 100 is 0.75 N m, written with its leading zero, was .75N m")
            << 0 << 1 << "0.3" << QStringList{"= 0.75 = 0.75N m"};
        QTest::newRow("equilibrium, F1 0.0082: 48 - 47.99 is 0.01, the shown factors give the shown result")
            << 1 << 3 << "0.0082" << QStringList{"F1 = 48 - 47.9918 = 0.0082 = 0.008N"};
        QTest::newRow("equilibrium, F1 12.345: 48 - 12.35 is 35.65, the shown factors give the shown result, 35.655 exact")
            << 1 << 3 << "12.345" << QStringList{"F2 = 12.345 + 35.655 = 48 = 48N", "F3 = 48 - 12.345 = 35.655 = 35.66N"};
        QTest::newRow("equilibrium, d1 12.345: 10 x 12.35 + 6720 is 6843.50, the shown factors give the shown result")
            << 1 << 1 << "12.345"
            << QStringList{"Clockwise Moment = 10 " + x + " 12.345 + 48 " + x + " 140 = 6843.45 = 6843.45N cm",
                           "Anti-Clockwise Moment = 38 " + x + " (480 - 12.345) = 17770.89 = 17770.89N cm"};
        QTest::newRow("torque, Ra 12.345: 60 x 0.123 is 7.38, the shown factors give the shown result, 7.407 exact")
            << 2 << 1 << "12.345" << QStringList{"Continuous Torque on Pulley A = 60 " + x + " 0.12345 = 7.407 = 7.407N m"};
        QTest::newRow("torque, Rb 12.345: 18 / 0.123 is 146.34, the shown factors give the shown result")
            << 2 << 2 << "12.345" << QStringList{"0.12345", "= 145.81 = 145.81N"};
        QTest::newRow("lever, d1 12.345: 200 / 12.35 is 16.19, the shown factors give the shown result")
            << 3 << 1 << "12.345" << QStringList{"200", "12.345", "= 16.20"};
        QTest::newRow("incline, angle 7.3: 5 x 0.127 is 63.50 cm, the shown factors give the shown result")
            << 4 << 1 << "7.3" << QStringList{"Height of incline = 5 " + x + " 0.12706 = 63.53cm"};
        QTest::newRow("incline, length 12.345: 0.123 / 0.0422 is 2.91, the shown factors give the shown result")
            << 4 << 0 << "12.345" << QStringList{"0.12345", "0.042222", "= 2.92"};
        QTest::newRow("incline, load 150000: 150000 / 2.923804 is 51303.03, the shown factors give the shown result")
            << 4 << 2 << "150000" << QStringList{"Effort = 150000 " + x, "2.9238044"};
        QTest::newRow("screw jack, pitch 12.345: 188.52 / 12.35 is 15.26, the shown factors give the shown result")
            << 5 << 0 << "12.345" << QStringList{"2 " + x + " 3.142 " + x + " 30", "12.345", "= 15.27"};
        QTest::newRow("screw jack, effort 150000: x 125.663706 is 18849555.90, the shown factors give the shown result")
            << 5 << 2 << "150000"
            << QStringList{"Load = 150000 " + x + " 125.6637061 = 18849555.92 = 18849.56kN"};
        QTest::newRow("dual pulley, Ra 12.345: 3000000 / 12.35 is 242914.98, the shown factors give the shown result")
            << 6 << 1 << "12.345" << QStringList{"120000 " + x + " 25", "12.345", "= 243013.37 = 243.01kN"};
        QTest::newRow("block and tackle, effort 12.345: 4 x 12.35 is 49.40, the shown factors give the shown result")
            << 8 << 1 << "12.345" << QStringList{"Load = 4 " + x + " 12.345 = 49.38 = 49.38N"};
        QTest::newRow("belt, driven 7.3: 300 x 0.685 is 205.50, the shown factors give the shown result")
            << 9 << 2 << "7.3" << QStringList{"Driven speed = 300 " + x + " 0.68493 = 205.48 r.p.m."};
        QTest::newRow("belt, driver 7.5 cm: 300 x 7.5 / 8 is 281.25, was worked with 8 cm, the entry rounded")
            << 9 << 1 << "7.5" << QStringList{"7.50", "Driven speed = 300 " + x + " 0.9375 = 281.25 r.p.m."};
        QTest::newRow("belt, driven 0.35 cm: 300 x 5 / 0.35 is 4285.71, was 0 cm and not worked")
            << 9 << 2 << "0.35" << QStringList{"0.35", "= 4285.71 r.p.m."};
        // Driver 60 teeth, driven 40: the driven gear turns 1.5 times per driver turn, 1.50 : 1, not 1 : 1.50; and
        // 1 / 0.67 is 1.49, the velocity ratio carries the digits of the shown 1.50.
        QTest::newRow("gearing, driver 60 teeth: revolutions ratio 1.50 : 1, was written 1 : 1.50, the reverse")
            << 10 << 1 << "60" << QStringList{"0.667", "= 1.50 : 1"};
        QTest::newRow("gear train, I1 47 teeth: 120 / 2.26 is 53.10, the shown factors give the shown result")
            << 12 << 2 << "47" << QStringList{"2.256", "= 53.19 r.p.m."};
        QTest::newRow("components, force A 12.345: 12.35 x Cos 20 is 11.6052, the shown factors give the shown result")
            << 14 << 0 << "12.345"
            << QStringList{"hcA = 12.345 " + x + " Cos 20 = 11.6005", "vcA = 12.345 " + x + " Sin 20 = 4.2222"};
        QTest::newRow("components, angle A 12.345: 7.50 x Sin 12.35 is 1.604, the shown factors give the shown result")
            << 14 << 1 << "12.345" << QStringList{"vcA = 7.50 " + x + " Sin 12.345 = 1.603"};
        // root((7.48 + 2.50)^2 + (0.491 + (-4.33))^2) is 10.69N: the components' further digits give the shown 10.70N.
        QTest::newRow("parallelogram, angle A 3.75: the components give the shown resultant as well as its angle")
            << 14 << 1 << "3.75"
            << QStringList{"hcA = 7.50 " + x + " Cos 3.75 = 7.484", "vcA = 7.50 " + x + " Sin 3.75 = 0.4905",
                           QStringLiteral("(7.484 + 2.50)\u00b2 + (0.4905 + (-4.33))\u00b2"), "= 10.70N"};
        QTest::newRow("polygon, F1 12.345: Sin(90) x 12.35 is 12.35, the shown factors give the shown result")
            << 17 << 0 << "12.345" << QStringList{"vc F1 = Sin(90) " + x + " 12.345 = 12.345"};
        QTest::newRow("polygon, angle 12.345: Sin(12.35) x 70 is 14.972, the shown factors give the shown result")
            << 17 << 1 << "12.345" << QStringList{"vc F1 = Sin(12.345) " + x + " 70 = 14.966"};
    }
    void workedLinesAtEntries() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(page);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, button, entry));
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
    }

    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::newRow("moment") << 0 << "Moment of Force." << QStringList{"Force=250N", "Length=50cm"}
                                << QStringList{"Moment = 125N m", "250N", "Applied force"}
                                << QStringList{"Moment (Newton metres) = 250 " + x, "= 125 = 125N m"};
        QTest::newRow("equilibrium") << 1 << "Moments of Force in Equilibrium."
                                     << QStringList{"Length L1=4.80m", "Distance d1=2.40m", "Distance d2=1.40m",
                                                    "Force F1=10N", "Load F2=48N"}
                                     << QStringList{"The forces and their moments are in balance.", "38N",
                                                    "Clockwise Moment about pivot = F1 " + x + " d1 + F2 " + x +
                                                        " d2 = 9120N cm",
                                                    "Anti-Clockwise Moment = F3 " + x + " (L1 - d1) = 9120N cm"}
                                     << QStringList{"F3 = 48 - 10 = 38 = 38N", "Anti-Clockwise Moment = 38 " + x +
                                                                                   " (480 - 240) = 9120 = 9120N cm"};
        QTest::newRow("torque") << 2 << "Torque." << QStringList{"Force A=60N", "Radius Ra=30cm", "Radius Rb=60cm"}
                                << QStringList{"Continuous Torque on Pulley A = Force A " + x + " Ra = 18N m", "= 30N"}
                                << QStringList{"Continuous Torque on Pulley A = 60 " + x + " 0.30 = 18 = 18N m",
                                               "= 30 = 30N"};
        // The weight 1.22625 N carries the digits its working needs: 1.23 x 100 / 200 would be 0.615, not 0.613.
        QTest::newRow("lever: working with the weight's digits, 1.226 x 100 / 200 = 0.613")
            << 3 << "Simple Lever Mechanical Advantage."
            << QStringList{"Load=125g", "Distance d1=1m", "Distance d2=2m"}
            << QStringList{"125g", "0.61N", "= 1.23N", "= 2"}
            << QStringList{"1.226 " + x + " 100", "= 0.613 = 0.61N", "1.226", "0.6131", "= 2"};
        // The advantage carries the digits of the effort: 256 / 2.92 would be 87.67, not 87.56.
        QTest::newRow("incline: advantage with the digits of the effort, 256 / 2.9238") << 4 << "The Inclined Plane."
                                 << QStringList{"Incline Length=5m", "Incline Angle= 20" + deg, "Force of Load=256N"}
                                 << QStringList{"1.71m", "= 2.92", "= 87.56N"}
                                 << QStringList{"Height of incline = 5 " + x + " 0.342 = 1.71m", "2.9238",
                                                "= 87.56 = 87.56N"};
        QTest::newRow("screw jack") << 5 << "The Screw Jack."
                                    << QStringList{"Thread Pitch=1.50cm", "Handle Radius=30cm", "Applied Effort=25N"}
                                    << QStringList{"= 125.66", "= 3.14kN", "3.14kN"}
                                    // pi and the advantage carry the digits the results need: 25 x 125.66 is 3141.50.
                                    << QStringList{"2 " + x + " 3.1416 " + x + " 30", "= 125.66",
                                                   "Load = 25 " + x + " 125.6637 = 3141.59 = 3.14kN"};
        QTest::newRow("dual pulley") << 6 << "Simple Dual Pulley."
                                     << QStringList{"Load=120kN", "Radius Ra=50cm", "Radius Rb=25cm"}
                                     << QStringList{"= 60kN", "120kN", "60kN"}
                                     << QStringList{"120000 " + x + " 25", "= 60000 = 60kN"};
        QTest::newRow("single pulley") << 7 << "Single Pulley Block and Tackle." << QStringList{"Effort Movement=2.50m"}
                                       << QStringList{"Movement of Effort = 2.50m", "Movement of load = 1.25m", "= 2"}
                                       << QStringList{"250", "125", "= 2"};
        QTest::newRow("block and tackle")
            << 8 << "Multiple Pulley Block and Tackle." << QStringList{"No. Ropes=4", "Effort=10kN"}
            << QStringList{"Load = MA " + x + " Effort = 40kN", "No. Pulleys = No. Ropes = 4 (2 + 2)", "= 4"}
            << QStringList{"Load = 4 " + x + " 10000 = 40000 = 40kN"};
        QTest::newRow("belt") << 9 << "Simple Belt Drive."
                              << QStringList{"Driver r.p.m.=300", "Dia. Driver=5cm", "Dia. Driven=8cm"}
                              << QStringList{"Driver = 300 r.p.m.", "Driven = 187.50 r.p.m.", "= 0.63"}
                              << QStringList{"Driven speed = 300 " + x + " 0.625 = 187.50 r.p.m."};
        QTest::newRow("gearing") << 10 << "Gearing."
                                 << QStringList{"Driver r.p.m.=120", "Driver Teeth=20", "Driven Teeth=40"}
                                 << QStringList{"60 r.p.m.", "= 2", "= 0.50 : 1", "= 2 : 1"}
                                 << QStringList{"= 60", "= 0.50 : 1"};
        QTest::newRow("idler") << 11 << "Gear Train with Idler."
                               << QStringList{"Driver r.p.m.=300", "Driver Teeth=180", "Idler Teeth=100",
                                              "Driven Teeth=130"}
                               // Driver over driven speed, as on the gearing page: 130/180, not 180/130.
                               << QStringList{"= 0.72 : 1", "Idler 100",
                                              "Driven speed r.p.m. = Driver r.p.m " + QStringLiteral("\u00f7") +
                                                  " Speed Ratio = 415.38 r.p.m."}
                               << QStringList{"Driven speed r.p.m. = 300 " + x + " 180 " + QStringLiteral("\u00f7") +
                                              " 130 = 415.38"};
        QTest::newRow("compound") << 12 << "Compound Gear Train."
                                  << QStringList{"Driver r.p.m.=120", "Driver Teeth=25", "I1. Teeth=100",
                                                 "I2. Teeth=50", "Driven Teeth=60"}
                                  << QStringList{"= 4.80 : 1", "= 25 r.p.m."} << QStringList{"= 4.80", "= 25 r.p.m."};
        QTest::newRow("resolution") << 13 << "Resolution of Forces."
                                    << QStringList{"Horizontal Component=150N", "Vertical Component=50N"}
                                    << QStringList{"Resultant 158.11N @ 18.43" + deg, "= 158.11N"}
                                    << QStringList{"= 158.11N", "= 18.43" + deg};
        // The components carry the digits the angle needs: (2.57 - 4.33) / (7.05 + 2.50) gives -10.44, not -10.47.
        QTest::newRow("parallelogram: components with the digits of the angle, -10.47") << 14 << "Parallelogram Forces."
                                       << QStringList{"Force A=7.50N", "Force A angle= 20" + deg, "Force B=5N",
                                                      "Force B angle= 300" + deg}
                                       << QStringList{"Resultant = 9.71N @ -10.47" + deg, "= 9.71N"}
                                       << QStringList{"hcA = 7.50 " + x + " Cos 20 = 7.048",
                                                      "vcA = 7.50 " + x + " Sin 20 = 2.565",
                                                      "vcB = 5 " + x + " Sin 300 = (-4.33)", "2.565 + (-4.33)",
                                                      "7.048 + 2.50", "= -10.47" + deg};
        QTest::newRow("addition") << 15 << "The Addition of Forces." << QStringList{}
                                  << QStringList{"F1 = 15N @ 48" + deg, "R = 20.85N @-51.70" + deg, "Equilibrant",
                                                 "SUM vc =  vc1 + vc2 + vc3 + vc4 + vc5 = -16.36N"}
                                  << QStringList{"hc F1 = Cos(48) " + x + " 15 = 10.04",
                                                 "SUM hc = 10.04 + 27.57 + (-31.18) + (-18.79) + 25.28 = 12.92N",
                                                 "SUM vc = 11.15 + 4.86 + (-18) + 6.84 + (-21.21) = (-16.36)N",
                                                 "= 20.85N", "= -51.70" + deg};
        QTest::newRow("triangle") << 16 << "Triangle of Forces."
                                  << QStringList{"Force F1=10N",        "F1 angle= 90" + deg, "Force F2=20N",
                                                 "F2 angle= 180" + deg, "Force F3=20N",       "F3 angle= 300" + deg}
                                  << QStringList{"F1 10N", "F3 20N", "Example in equilibrium."} << QStringList{};
        // SUM hc is -47.70: tan-1 (-39.39 / -47.70) is 39.55, the resultant's -140.45 is that less 180.
        QTest::newRow("polygon: a resultant pointing left and down is tan-1 less 180 degrees")
            << 17 << "Polygon of Forces." << QStringList{}
            << QStringList{"F1 70N", "F5 50N", "- 180" + deg + " = -140.45" + deg}
                                 << QStringList{"vc F1 = Sin(90) " + x + " 70 = 70",
                                                "hc F2 = Cos(180) " + x + " 20 = (-20)", "= 61.86N"};
        // -20 - 77.94 + 6.95 + 43.30 is -47.69: the components carry the digits of the sum -47.70.
        QTest::newRow("polygon sums: the shown factors give the shown result")
            << 17 << "Polygon of Forces." << QStringList{} << QStringList{"F1 70N"}
            << QStringList{"hc F3 = Cos(210) " + x + " 90 = (-77.942)",
                           "SUM hc = 0 + (-20) + (-77.942) + 6.946 + 43.301 = (-47.70)N",
                           "SUM vc = 70 + 0 + (-45) + (-39.39) + (-25) = (-39.39)N"};
    }
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("MACHINES:   ") + title);
        if (!buttons.isEmpty()) QCOMPARE(pagecheck::shownValueButtons(w), buttons);
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
        QVERIFY(allFinite(w->Picture1));
        QCOMPARE(shell::ToolbarMask(118), page == 16 ? 7 : 15);
        QVERIFY(fx.boxes.empty());
    }

    void entryLimits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");  // empty: no message
        const QString restricted = "Your input value is out of range and has been restricted to ";
        const QString greater = "Your input value is out of range and must be at least ";
        const QString atLeast = "Your input value is out of range and must be greater than or equal to ";
        QTest::newRow("beam shorter than d1 + d2") << 1 << 0 << "300"
                                                   << "3.80m" << greater + "3.80m";
        QTest::newRow("d1 beyond the beam") << 1 << 1 << "400"
                                            << "3.40m" << restricted + "3.40m";
        QTest::newRow("lever load below 1 g") << 3 << 0 << "0.5"
                                              << "1g" << greater + "1g";
        QTest::newRow("incline too steep") << 4 << 1 << "45"
                                           << " 30" + deg << restricted + " 30" + deg;
        QTest::newRow("level incline accepted") << 4 << 1 << "0"
                                                << " 0" + deg << "";
        QTest::newRow("effort movement") << 7 << 0 << "600"
                                         << "5m" << restricted + "5m";
        QTest::newRow("too many ropes") << 8 << 0 << "15"
                                        << "12" << restricted + "12";
        QTest::newRow("too few ropes") << 8 << 0 << "1"
                                       << "2" << greater + "2";
        QTest::newRow("belt takes anything") << 9 << 1 << "0"
                                             << "0cm"
                                             << "";
        QTest::newRow("mesh teeth above 60") << 10 << 1 << "70"
                                             << "60" << restricted + "60";
        QTest::newRow("mesh teeth below 15") << 10 << 2 << "10"
                                             << "15" << greater + "15";
        QTest::newRow("train teeth above 250") << 11 << 1 << "300"
                                               << "250" << restricted + "250";
        QTest::newRow("train teeth below 10") << 11 << 2 << "5"
                                              << "10" << atLeast + "10";
        QTest::newRow("compound speed below 1") << 12 << 0 << "0"
                                                << "1" << greater + "1";
        QTest::newRow("r.p.m. beyond 16 bits refused") << 9 << 0 << "40000"
                                                       << "300"
                                                       << "";
        QTest::newRow("negative angle as magnitude") << 15 << 1 << "-30"
                                                     << " 30" + deg << "";
    }
    void entryLimits() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, message);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(page);
        QVERIFY(w);
        fx.boxes.clear();
        QVERIFY(pagecheck::enterValue(w, index, entry));
        QCOMPARE(w->InputLabel[size_t(index)]->caption(), label);
        if (message.isEmpty()) {
            QVERIFY(fx.boxes.empty());
        } else {
            QCOMPARE(fx.boxes.size(), size_t(1));
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            QCOMPARE(fx.boxes[0].prompt, message);
        }
        QVERIFY(allFinite(w->Picture1));
    }

    // A load lighter than F1 leaves F3 pushing down: its arrow turns and its value keeps its sign.
    void lighterLoadPushesF3Down() {
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(1);
        QVERIFY(pagecheck::enterValue(w, 3, QStringLiteral("60")));
        VERIFY_SHOWS_ALL(w->Picture1, (QStringList{"Push F3", "12N", "= -12N"}));
        QVERIFY(!pagecheck::shows(w->Picture1, QStringLiteral("Pull F3")));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("F3 = 48 - 60 = (-12) = -12N (down)"));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("F1 = 48 - (-12) = 60 = 60N"));
        QCOMPARE(pagedump::layoutFindings(w->Picture1), QStringList{});
    }

    // The screw jack's pitch stands between its marks, clear of the jack's slanting leg, however long its text.
    void screwJackPitchClearOfTheLeg_data() {
        QTest::addColumn<QString>("pitch");
        QTest::newRow("default 1.50cm: its cm stood on the leg") << "1.5";
        QTest::newRow("longest text, 12.75cm") << "12.75";
    }
    void screwJackPitchClearOfTheLeg() {
        QFETCH(QString, pitch);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(5);
        QVERIFY(pagecheck::enterValue(w, 0, pitch));
        QCOMPARE(pagedump::layoutFindings(w->Picture1).filter(QStringLiteral("Pitch")), QStringList{});
        VERIFY_SHOWS(w->Picture1, "Pitch = " + values::LengthText(w->ThreadPitch));
    }

    // One force of 0 N on the parallelogram page: the other is drawn above the formulas, and nothing is named twice
    // or over the axes (a lone 5 N force reached down over the worked formulas, its 0 N partner's name on the 0 axis).
    void parallelogramWithOneForce_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("force A 0 N") << 0 << "Force B = 5N @  300\u00b0" << "Force A = 0N";
        QTest::newRow("force B 0 N") << 2 << "Force A = 7.50N @  20\u00b0" << "Force B = 0N";
    }
    void parallelogramWithOneForce() {
        QFETCH(int, button);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(14);
        QVERIFY(pagecheck::enterValue(w, button, QStringLiteral("0")));
        QCOMPARE(pagedump::layoutFindings(w->Picture1).filter(QStringLiteral("overlap")), QStringList{});
        VERIFY_SHOWS(w->Picture1, shown);
        QVERIFY(!pagecheck::showsPart(w->Picture1, hidden));
    }

    // An unused force on the polygon page is neither drawn nor named: F1 of 0 N put its name on F2's.
    void polygonUnusedForceNotNamed() {
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(17);
        QVERIFY(pagecheck::enterValue(w, 0, QStringLiteral("0")));
        QCOMPARE(pagedump::layoutFindings(w->Picture1).filter(QStringLiteral("overlap")), QStringList{});
        QVERIFY(!pagecheck::shows(w->Picture1, QStringLiteral("F1")));
        QVERIFY(!pagecheck::showsPart(w->Picture1, QStringLiteral("F1 0N")));
        VERIFY_SHOWS_ALL(w->Picture1, (QStringList{"F2", "F2 20N", "F5 50N"}));
    }

    // An unused force on the triangle page is neither drawn nor named: a force of 0 N had an arrowhead, pointing
    // along its angle, at the object and at the triangle's corner, and a name "F1 0N".
    void triangleUnusedForceNotDrawn_data() {
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::addColumn<QList<int>>("unused");    // 1 to 3
        QTest::newRow("F1 0 N: an arrowhead at the object and one at the corner") << QStringList{"0=0"} << QList<int>{1};
        QTest::newRow("F3 0 N: an arrowhead where F2 ends") << QStringList{"4=0"} << QList<int>{3};
        QTest::newRow("no forces: three arrowheads at the object and three at the corner")
            << QStringList{"0=0", "2=0", "4=0"} << QList<int>{1, 2, 3};
    }
    void triangleUnusedForceNotDrawn() {
        QFETCH(QStringList, entries);
        QFETCH(QList<int>, unused);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(16);
        for (const QString& e : entries) {
            const qsizetype eq = e.indexOf(u'=');
            QVERIFY(pagecheck::enterValue(w, e.left(eq).toInt(), e.mid(eq + 1)));
        }
        const QColor colours[] = {QColor(), QColor(0, 0, 0x80), QColor(0, 0x80, 0), QColor(0, 0x80, 0x80)};
        const auto strokes = [&](int i) {
            return qsizetype(std::count_if(w->Picture1->drawLog().begin(), w->Picture1->drawLog().end(),
                                           [&](const picture::DrawOp& op) {
                                               return op.kind == picture::DrawOp::Line && op.colour == colours[i] &&
                                                      op.p1 != op.p2;
                                           }));
        };
        for (int i = 1; i <= 3; ++i) {
            if (unused.contains(i)) {
                QCOMPARE(strokes(i), 0);
                QVERIFY(!pagecheck::showsPart(w->Picture1, QStringLiteral("F%1 0N").arg(i)));
            } else {
                QVERIFY(strokes(i) > 20);
            }
        }
    }

    // The addition page's resultant name stays off the axes, the forces' lines and names and the sums below (at the
    // defaults it lay across F5).
    void additionResultantNameClear_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::newRow("defaults: was across F5") << -1 << QString() << "R = 20.85N @-51.70\u00b0";
        QTest::newRow("F4 at 300 degrees: was on the sums below") << 7 << "300" << "R = 58.16N @-44.17\u00b0";
        QTest::newRow("F1 at 300 degrees: was on the sums below") << 1 << "300" << "R = 41.81N @-75.62\u00b0";
    }
    void additionResultantNameClear() {
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QString, name);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(15);
        if (button >= 0) QVERIFY(pagecheck::enterValue(w, button, entry));
        VERIFY_SHOWS(w->Picture1, name);
        const QStringList findings = pagedump::layoutFindings(w->Picture1).filter(name);
        // Vectors and axes start at the origin; a dotted projection may still pass by.
        QCOMPARE(findings.filter(QStringLiteral("overlap")), QStringList{});
        QCOMPARE(findings.filter(QStringLiteral("line 250.0 192.0")), QStringList{});
    }

    // Every name of the addition page, the forces', the resultant's and the equilibrant's, stays off the others, off
    // the axes' names and off the vectors and axes (which start at the origin).
    void additionNamesClearOfEachOther_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::newRow("F1 unused: R was on F5") << 0 << "0";
        QTest::newRow("F5 at 200 degrees: the equilibrant was on F2") << 9 << "200";
        QTest::newRow("F2 at 300 degrees: the equilibrant was on 90") << 3 << "300";
        QTest::newRow("F4 at 300 degrees: F4 touched F5") << 7 << "300";
        QTest::newRow("F3 at 359 degrees: its line crossed the 0 degree name") << 5 << "359";
    }
    void additionNamesClearOfEachOther() {
        QFETCH(int, button);
        QFETCH(QString, entry);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(15);
        QVERIFY(pagecheck::enterValue(w, button, entry));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Equilibrant"));
        const QStringList findings = pagedump::layoutFindings(w->Picture1);
        QCOMPARE(findings.filter(QStringLiteral("overlap")), QStringList{});
        QCOMPARE(findings.filter(QStringLiteral("line 250.0 192.0")), QStringList{});
        QCOMPARE(pagedump::touchFindings(w->Picture1) + pagedump::nearFindings(w->Picture1), QStringList{});
    }

    // Forces that cancel have no resultant (and on the addition page need no equilibrant): no red arrowhead at the
    // origin, no equilibrant named, and no axis name beside the resultant's where a force names that axis.
    void forcesWithoutResultant_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("gone");
        const QString zero = "0" + deg;
        QTest::newRow("addition, no forces: two red arrowheads of no length and an equilibrant of nothing")
            << 15 << QStringList{"0=0", "2=0", "4=0", "6=0", "8=0"} << "R = 0N" << QStringList{"Equilibrant"};
        QTest::newRow("addition, 10 N at 0 and 180 degrees")
            << 15 << QStringList{"0=10", "1=0", "2=10", "3=180", "4=0", "6=0", "8=0"} << "R = 0N"
            << QStringList{"Equilibrant", zero};
        QTest::newRow("parallelogram, 10 N at 0 and 180 degrees: an arrowhead at the origin, '0N  0' read as the angle")
            << 14 << QStringList{"0=10", "1=0", "2=10", "3=180"} << "Resultant = 0N" << QStringList{zero};
    }
    void forcesWithoutResultant() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);
        QFETCH(QStringList, gone);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(page);
        // An arrowhead is a fan of short lines in the vector's colour; the formulas below the figure have red lines
        // of their own (a root sign).
        const auto redStrokes = [&] {
            const double figureBottom = 0.6 * w->Picture1->ScaleHeight();
            return qsizetype(std::count_if(w->Picture1->drawLog().begin(), w->Picture1->drawLog().end(),
                                           [&](const picture::DrawOp& op) {
                                               return op.kind == picture::DrawOp::Line &&
                                                      op.colour == QColor(Qt::red) && op.p1 != op.p2 &&
                                                      op.p1.y() < figureBottom;
                                           }));
        };
        QVERIFY(redStrokes() > 40);  // the resultant's at the defaults
        for (const QString& e : entries) {
            const qsizetype eq = e.indexOf(u'=');
            QVERIFY(pagecheck::enterValue(w, e.left(eq).toInt(), e.mid(eq + 1)));
        }
        VERIFY_SHOWS(w->Picture1, shown);
        for (const QString& g : gone) QVERIFY2(!pagecheck::shows(w->Picture1, g), qPrintable(g));
        QCOMPARE(redStrokes(), 0);
    }

    void valueChangeRedraws() {
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(1);
        QVERIFY(pagecheck::enterValue(w, 3, QStringLiteral("12")));
        QCOMPARE(w->ForceF1, 12.0);
        const picture::DrawOp* m = findText(w->Picture1, QStringLiteral("The moments are not in balance: the beam turns."));
        QVERIFY(m);
        QVERIFY(showsPart(w->Picture1, QStringLiteral("9600N cm")));
        QVERIFY(showsPart(w->Picture1, QStringLiteral("8640N cm")));
        // Choosing the page again restores its defaults.
        w = openPage(1);
        QCOMPARE(w->ForceF1, 10.0);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("The forces and their moments are in balance."));
    }

    void levelInclinePage() {
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(4);
        QVERIFY(pagecheck::enterValue(w, 1, QStringLiteral("0")));
        QCOMPARE(w->InclineAngle, 0.0);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("0cm"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("0N"));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("= 0 = 0N"));
        // The advantage of a level plane is undefined and left out: no "= 500" anywhere.
        QVERIFY(!pagecheck::shows(w->Picture1, QStringLiteral("= 500")));
        QVERIFY(!pagecheck::shows(w->Calcbox, QStringLiteral("= 500")));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("256 ") + x + QStringLiteral(" 0"));
        QVERIFY(!showsPart(w->Picture1, QStringLiteral("1cm")));
    }

    // A component of nothing has no length: its label stands beside the object's square (x 130 to 170, y 236 to
    // 276 on the picture), the upright one above it, the level one and a resultant of nothing to its right.
    void zeroComponentLabelsClearTheObject_data() {
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<QStringList>("rightOfIt");
        QTest::addColumn<QStringList>("aboveIt");
        QTest::newRow("no vertical") << "150" << "0" << QStringList{} << QStringList{"Vertical Component 0N"};
        QTest::newRow("no horizontal") << "0" << "50" << QStringList{"Horizontal Component 0N"} << QStringList{};
        QTest::newRow("neither") << "0" << "0" << QStringList{"Horizontal Component 0N", "Resultant 0N"}
                                 << QStringList{"Vertical Component 0N"};
    }
    void zeroComponentLabelsClearTheObject() {
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        QFETCH(QStringList, rightOfIt);
        QFETCH(QStringList, aboveIt);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(13);
        QVERIFY(pagecheck::enterValue(w, 0, horizontal));
        QVERIFY(pagecheck::enterValue(w, 1, vertical));
        const auto placed = [&](const QString& start) {
            for (const picture::DrawOp& op : w->Picture1->drawLog())
                if (op.kind == picture::DrawOp::Text && op.text.startsWith(start)) return std::optional(op.p1);
            return std::optional<QPointF>();
        };
        for (const QString& label : rightOfIt) {
            const auto at = placed(label);
            QVERIFY2(at && at->x() >= 172 && at->y() > 220 && at->y() < 290, qPrintable(label));
        }
        for (const QString& label : aboveIt) {
            const auto at = placed(label);
            QVERIFY2(at && at->y() + 14 <= 236, qPrintable(label));
        }
        QCOMPARE(pagedump::layoutFindings(w->Picture1), QStringList{});
    }

    // Forces along the axes have no component across them: the worked components are exact zeros.
    void quarterTurnComponentsAreExact_data() {
        QTest::addColumn<QString>("angleA");
        QTest::addColumn<QString>("angleB");
        QTest::addColumn<QStringList>("calculation");
        const QString x = QStringLiteral("\u00d7");
        QTest::newRow("up and back") << "90" << "180"
                                     << QStringList{"hcA = 7.50 " + x + " Cos 90 = 0", "hcB = 5 " + x + " Cos 180 = (-5)",
                                                    "vcA = 7.50 " + x + " Sin 90 = 7.50", "vcB = 5 " + x + " Sin 180 = 0",
                                                    "= 9.01N", "= 123.69\u00b0"};
        QTest::newRow("down and forward") << "270" << "360"
                                          << QStringList{"hcA = 7.50 " + x + " Cos 270 = 0",
                                                         "vcB = 5 " + x + " Sin 360 = 0", "= 9.01N"};
    }
    void quarterTurnComponentsAreExact() {
        QFETCH(QString, angleA);
        QFETCH(QString, angleB);
        QFETCH(QStringList, calculation);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(14);
        QVERIFY(pagecheck::enterValue(w, 1, angleA));
        QVERIFY(pagecheck::enterValue(w, 3, angleB));
        VERIFY_SHOWS_ALL(w->Calcbox, calculation);
        for (const QString& t : pagecheck::texts(w->Calcbox)) QVERIFY2(!t.contains(u'E'), qPrintable(t));
    }

    void undefinedResultsLeftOut_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("absent");  // a text the undefined result would have shown
        QTest::newRow("dual pulley without radii") << 6 << QList<int>{1, 2} << QStringList{"0", "0"} << "60kN";
        // Without Ra alone the effort is infinite and says so: see zeroDivisionsSayWhatHappened.
        QTest::newRow("pulley travel undefined") << 7 << QList<int>{0} << QStringList{"-250"} << "";
        QTest::newRow("block without effort") << 8 << QList<int>{1} << QStringList{"0"} << "= 4";
        QTest::newRow("belt without diameters") << 9 << QList<int>{1, 2} << QStringList{"0", "0"} << "Driven = ";
        QTest::newRow("resolution without forces")
            << 13 << QList<int>{0, 1} << QStringList{"0", "0"} << "Resultant 0N @";
        QTest::newRow("parallelogram without forces")
            << 14 << QList<int>{0, 2} << QStringList{"0", "0"} << "Resultant = 0N @";
    }
    void undefinedResultsLeftOut() {
        QFETCH(int, page);
        QFETCH(QList<int>, indices);
        QFETCH(QStringList, entries);
        QFETCH(QString, absent);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(page);
        for (int i = 0; i < indices.size(); ++i) QVERIFY(pagecheck::enterValue(w, indices[i], entries[i]));
        QVERIFY(allFinite(w->Picture1));
        QVERIFY(allFinite(w->Calcbox));
        for (const picture::PictureBox* p : {w->Picture1.data(), w->Calcbox.data()})
            for (const QString& t : pagecheck::texts(p)) {
                QVERIFY2(!t.contains(QStringLiteral("\u221e")) && !t.contains(u'?'), qPrintable(t));
                // A result ("= 4") is the end of its text; other marks may stand anywhere in one.
                if (!absent.isEmpty())
                    QVERIFY2(absent.startsWith(QStringLiteral("= ")) ? !t.endsWith(absent) : !t.contains(absent),
                             qPrintable(t));
            }
    }

    // A worked line that would divide by a zero entry says so: infinite for a quantity over nothing, words for nothing
    // over nothing, never a number after the division.
    void zeroDivisionsSayWhatHappened_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::addColumn<QString>("absent");
        const QString words = QStringLiteral("cannot be worked: division by zero");
        const QString inf = QStringLiteral("= \u221e");
        // No load, no effort: load over effort cannot be worked, the length over the height still gives 2.92.
        QTest::newRow("incline without load") << 4 << 2 << QStringList{words, "= 2.92"} << QString();
        // A level plane raises nothing: its advantage is infinite both ways.
        QTest::newRow("level incline") << 4 << 1 << QStringList{inf, "256"} << QString();
        // An incline of no length has no height: neither ratio can be worked, and that is said, never "= ∞".
        QTest::newRow("incline of no length") << 4 << 0 << QStringList{words} << inf;
        // No arm on pulley B: the torque of A needs an infinite force there.
        QTest::newRow("torque without an arm") << 2 << 2 << QStringList{inf} << QString();
        QTest::newRow("pulley that does not move") << 7 << 0 << QStringList{words} << "= 2";
        // A belt at rest: the diameters give the ratio, 5 / 8 = 0.63, with no speeds over nothing.
        QTest::newRow("belt at rest") << 9 << 0 << QStringList{"= 0.63", "Driven speed = 0 " + x + " 0.625 = 0 r.p.m."}
                                      << QString();
        QTest::newRow("belt without a driven pulley") << 9 << 2 << QStringList{words} << "Driven speed";
        // A result after a division by zero is never left blank.
        QTest::newRow("jack of no pitch: infinite advantage, was blank") << 5 << 0 << QStringList{inf} << QString();
        QTest::newRow("dual pulley without an effort radius: infinite effort, was blank")
            << 6 << 1 << QStringList{inf} << QString();
        QTest::newRow("block and tackle without effort: no load, was blank") << 8 << 1 << QStringList{words, words}
                                                                              << QString();
        QTest::newRow("upright resultant")
            << 13 << 0 << QStringList{"Resultant Angle \u00f8 =  90" + deg + ": no horizontal part, straight up"}
            << "=  tan";
    }
    // The parallelogram's resultant straight up or down: its angle without a tangent over 0 + 0.
    void parallelogramUprightResultant_data() {
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::addColumn<QString>("angle");
        QTest::newRow("A at 90, no B: tan-1 7.50 / (0 + 0) = 90 was worked") << QStringList{"1=90", "2=0"}
                                                                          << "Resultant angle =  90" + deg + ": no horizontal part, straight up";
        QTest::newRow("A at 270, B 7.50 N at 270") << QStringList{"1=270", "2=7.5", "3=270"}
                                                   << "Resultant angle = -90" + deg + ": no horizontal part, straight down";
        QTest::newRow("A at 90, B at 90") << QStringList{"1=90", "3=90"}
                                          << "Resultant angle =  90" + deg + ": no horizontal part, straight up";
    }
    void parallelogramUprightResultant() {
        QFETCH(QStringList, entries);
        QFETCH(QString, angle);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(14);
        for (const QString& e : entries) QVERIFY(pagecheck::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        VERIFY_SHOWS(w->Calcbox, angle);
        QVERIFY(!pagecheck::shows(w->Calcbox, QStringLiteral("-1")));  // no tan-1 over 0 + 0
    }

    void zeroDivisionsSayWhatHappened() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QStringList, calculationTexts);
        QFETCH(QString, absent);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(page);
        QVERIFY(pagecheck::enterValue(w, button, QStringLiteral("0")));
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
        if (!absent.isEmpty()) QVERIFY(!pagecheck::shows(w->Calcbox, absent) && !showsPart(w->Calcbox, absent));
        // No fraction over 0 is followed by a number: the texts right after a lone "0" are not results.
        const QStringList t = pagecheck::texts(w->Calcbox);
        for (qsizetype i = 0; i + 1 < t.size(); ++i)
            if (t[i] == QStringLiteral("0") && i > 0 && t[i - 1] == QStringLiteral("0"))
                QVERIFY2(!t[i + 1].startsWith(QStringLiteral("= ")) || t[i + 1] == topics::kit::notWorked(), qPrintable(t[i + 1]));
    }

    // The picture's advantage and effort follow the working where it divides by zero, never left blank: a level
    // plane's advantage is infinite both ways (its effort 0 N), and a plane of no length has no effort to work.
    void inclinePictureSaysWhatHappened_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("infinite");  // how many ratios read "= ∞"
        QTest::addColumn<QString>("effort");
        QTest::newRow("level incline: both ratios infinite, were blank") << 1 << 2 << "= 0N";
        QTest::newRow("incline of no length: the effort cannot be worked, was blank")
            << 0 << 0 << topics::kit::notWorked();
    }
    void inclinePictureSaysWhatHappened() {
        QFETCH(int, button);
        QFETCH(int, infinite);
        QFETCH(QString, effort);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(4);
        QVERIFY(pagecheck::enterValue(w, button, QStringLiteral("0")));
        const QStringList t = pagecheck::texts(w->Picture1);
        QCOMPARE(int(std::count_if(t.begin(), t.end(), [](const QString& s) { return s.trimmed() == QStringLiteral("= \u221e"); })),
                 infinite);
        QVERIFY2(std::any_of(t.begin(), t.end(), [&](const QString& s) { return s.trimmed() == effort; }),
                 qPrintable(t.join(QLatin1Char('|'))));
        QCOMPARE(pagedump::layoutFindings(w->Picture1).filter(QStringLiteral("outside")), QStringList{});
    }

    // An incline of no length: the working writes no fraction over an empty effort, and stays inside its box.
    void inclineOfNoLengthWorking() {
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(4);
        QVERIFY(pagecheck::enterValue(w, 0, QStringLiteral("0")));
        QVERIFY(!pagecheck::texts(w->Calcbox).contains(QString()));
        QVERIFY(!pagecheck::shows(w->Calcbox, QStringLiteral("256")));
        QCOMPARE(pagedump::layoutFindings(w->Calcbox), QStringList{});
    }

    // The length over the height stays inside the working's box where the first ratio is long: it goes on the row
    // below.
    void inclineWorkingWithinItsBox_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("ratio");  // the length over the height's result
        QTest::newRow("defaults, one row") << 2 << "256" << "= 2.92";
        QTest::newRow("no load: 5 / 1.71 = 2.92 had run past the box") << 2 << "0" << "= 2.92";
        QTest::newRow("angle 0.4: 5 / 0.034906 = 143.24 had run past the box") << 1 << "0.4" << "= 143.24";
    }
    void inclineWorkingWithinItsBox() {
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QString, ratio);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(4);
        QVERIFY(pagecheck::enterValue(w, button, entry));
        QVERIFY(pagecheck::shows(w->Calcbox, ratio));
        QCOMPARE(pagedump::layoutFindings(w->Calcbox), QStringList{});
        // Every text ends inside the box, none printed wholly beyond its edge.
        for (const picture::DrawOp* op : w->Calcbox->texts()) {
            const QFontMetricsF m(picture::pictureFont(op->fontName, op->fontSize, op->bold));
            QVERIFY2(op->p1.x() + m.horizontalAdvance(op->text) <= w->Calcbox->pixelWidth(), qPrintable(op->text));
        }
    }

    void allForcesZeroOnTheFivePages() {
        testsupport::ShellFixture fx(true);
        for (int page : {15, 16, 17}) {
            Machines* w = openPage(page);
            const int forces = page == 16 ? 3 : 5;
            for (int k = 0; k < forces; ++k) QVERIFY(pagecheck::enterValue(w, 2 * k, QStringLiteral("0")));
            QVERIFY(allFinite(w->Picture1));
            QVERIFY(!showsPart(w->Picture1, QStringLiteral("R = 0N @")));
        }
    }

    // Each radius's text has its wheel's colour (they had been exchanged on both pages).
    void radiiInTheirWheelsColours_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("raLarger");
        QTest::newRow("torque: Ra 30 cm, Rb 60 cm") << 2 << false;
        QTest::newRow("dual pulley: Ra 50 cm, Rb 25 cm") << 6 << true;
    }
    void radiiInTheirWheelsColours() {
        QFETCH(int, page);
        QFETCH(bool, raLarger);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(page);
        QColor ra, rb;
        QMap<double, QColor> wheels;  // the filled discs by radius
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind == picture::DrawOp::Text && op.text.startsWith(QStringLiteral("Pulley radius Ra"))) ra = op.colour;
            if (op.kind == picture::DrawOp::Text && op.text.startsWith(QStringLiteral("Pulley radius Rb"))) rb = op.colour;
            if (op.kind == picture::DrawOp::Circle && op.fillStyle != picture::FillTransparent)
                wheels.insert(op.radius, op.fillColour);
        }
        QVERIFY(ra.isValid() && rb.isValid() && wheels.size() >= 2);
        const QList<double> radii = wheels.keys();
        const QColor larger = wheels.value(radii.last()), smaller = wheels.value(radii.at(radii.size() - 2));
        QCOMPARE(ra, raLarger ? larger : smaller);
        QCOMPARE(rb, raLarger ? smaller : larger);
    }

    void polygonAngleFollowsItsClosingSide() {
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(17);
        // The default forces sum to -47.71 across and -39.40 up: the closing side points down and to the left.
        QVERIFY(near(w->InclineAngle, -140.45, 0.01));
        const picture::DrawOp* closing = nullptr;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.style == picture::Dash && op.colour == drawing::colourOf(12))
                closing = &op;
        QVERIFY(closing);
        const double dx = closing->p2.x() - closing->p1.x(), dy = closing->p1.y() - closing->p2.y();
        QVERIFY(dx < 0 && dy < 0);
    }

    // The sliders move the whole diagram: an axis name, the object at the origin (where the names are placed by
    // what lies about them) or a side's name.
    void slidersMoveTheDiagram_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("anchor");  // a text, or none for the first circle
        QTest::newRow("parallelogram axes") << 14 << "+90" + deg;
        QTest::newRow("addition object") << 15 << QString();
        QTest::newRow("polygon sides") << 17 << "F1";
    }
    void slidersMoveTheDiagram() {
        QFETCH(int, page);
        QFETCH(QString, anchor);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(page);
        QVERIFY(!w->Slider1->isHidden() && !w->Slider2->isHidden());
        const auto anchorAt = [&](const picture::PictureBox* p) -> std::optional<QPointF> {
            if (!anchor.isEmpty()) {
                const picture::DrawOp* t = findText(p, anchor);
                return t ? std::optional<QPointF>(t->p1) : std::nullopt;
            }
            for (const picture::DrawOp& op : p->drawLog())
                if (op.kind == picture::DrawOp::Circle) return op.p1;
            return std::nullopt;
        };
        const std::optional<QPointF> before = anchorAt(w->Picture1);
        QVERIFY(before);
        const QPointF home = *before;
        w->Slider1->setValue(100);
        w->Slider2->setValue(-20);
        const std::optional<QPointF> after = anchorAt(w->Picture1);
        QVERIFY(after);
        QVERIFY(near(after->x() - home.x(), 100, 1.5));
        QVERIFY(near(after->y() - home.y(), -20 * 1.28, 1.5));
        // A redraw keeps the shift; choosing the page again puts the diagram home.
        w->results();
        QVERIFY(near(anchorAt(w->Picture1)->x() - home.x(), 100, 1.5));
        w = openPage(page);
        QCOMPARE(w->Slider1->value(), 0);
        QCOMPARE(w->Slider2->value(), 0);
        QVERIFY(near(anchorAt(w->Picture1)->x(), home.x(), 0.5));
    }

    // Forces straight up or down: a name centred over the upright line has a clear side on either hand of it, so
    // the forces' names and the resultant's stand apart, clear of the lines (all three were printed on one another
    // at the picture's top).
    void parallelogramUprightNamesClear_data() {
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::newRow("A and B at 90: three names on one another") << QStringList{"1=90", "3=90"};
        QTest::newRow("10 N and 5 N at 90: the names of A, B and the resultant on one another")
            << QStringList{"0=10", "1=90", "2=5", "3=90"};
        QTest::newRow("A and B at 270: A's name on B's") << QStringList{"1=270", "3=270"};
        QTest::newRow("A at 90, B at 80: A's name across B's line") << QStringList{"0=10", "1=90", "2=10", "3=80"};
    }
    void parallelogramUprightNamesClear() {
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(14);
        for (const QString& e : entries) QVERIFY(pagecheck::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        const QStringList findings = pagedump::layoutFindings(w->Picture1);
        QVERIFY2(findings.filter(QStringLiteral("overlap")).isEmpty() && findings.filter(QStringLiteral("crosses")).isEmpty(),
                 qPrintable(findings.join(" | ")));
        QVERIFY(pagecheck::showsPart(w->Picture1, QStringLiteral("Force A = ")));
        QVERIFY(pagecheck::showsPart(w->Picture1, QStringLiteral("Force B = ")));
        QVERIFY(pagecheck::showsPart(w->Picture1, QStringLiteral("Resultant = ")));
    }

    // A resultant pointing left reaches far past the origin: the figure keeps every label in the picture, however
    // far a slider pushes it.
    void parallelogramLabelsStayInside_data() {
        QTest::addColumn<QString>("angleA");
        QTest::addColumn<QString>("angleB");
        QTest::addColumn<int>("shift");
        QTest::newRow("resultant to the left") << "160"
                                               << "200" << 0;
        QTest::newRow("to the left, slider at its right end") << "160"
                                                              << "200" << 200;
        QTest::newRow("to the left, slider at its left end") << "160"
                                                             << "200" << -200;
        QTest::newRow("defaults, slider at its right end") << "20"
                                                           << "300" << 200;
        QTest::newRow("defaults, slider at its left end") << "20"
                                                          << "300" << -200;
    }
    void parallelogramLabelsStayInside() {
        QFETCH(QString, angleA);
        QFETCH(QString, angleB);
        QFETCH(int, shift);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(14);
        QVERIFY(pagecheck::enterValue(w, 1, angleA));
        QVERIFY(pagecheck::enterValue(w, 3, angleB));
        w->Slider1->setValue(shift);
        QVERIFY(findText(w->Picture1, "Force A = 7.50N @  " + angleA + deg));
        const QStringList findings = pagedump::layoutFindings(w->Picture1);
        QVERIFY2(findings.filter("outside:").isEmpty() && findings.filter("below:").isEmpty(),
                 qPrintable(findings.join(" | ")));
        for (const picture::DrawOp* t : w->Picture1->texts())
            QVERIFY2(t->p1.x() >= 0 && t->p1.x() < w->Picture1->ScaleWidth(), qPrintable(t->text));
    }

    // The addition page's vectors shrink until their labels are inside the picture; unused forces are not named, and
    // a resultant along a force has its label below the force's.
    void additionLabelsStayInside_data() {
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("clear");  // no label on another
        QTest::newRow("one force at 180") << QStringList{"1=180", "2=0", "4=0", "6=0", "8=0"}
                                          << QStringList{"F1 = 15N @ 180" + deg, "R = 15N @ 180" + deg} << true;
        QTest::newRow("one force at 0") << QStringList{"1=0", "2=0", "4=0", "6=0", "8=0"}
                                        << QStringList{"F1 = 15N @ 0" + deg, "R = 15N @ 0" + deg} << true;
        QTest::newRow("one force at 90") << QStringList{"1=90", "2=0", "4=0", "6=0", "8=0"}
                                         << QStringList{"F1 = 15N @ 90" + deg, "R = 15N @ 90" + deg} << true;
        QTest::newRow("two forces to the left") << QStringList{"1=170", "3=190", "4=0", "6=0", "8=0"}
                                                << QStringList{"F1 = 15N @ 170" + deg, "F2 = 28N @ 190" + deg}
                                                << false;
    }
    void additionLabelsStayInside() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, shown);
        QFETCH(bool, clear);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(15);
        for (const QString& e : entries) QVERIFY(pagecheck::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        VERIFY_SHOWS_ALL(w->Picture1, shown);
        QVERIFY(!showsPart(w->Picture1, QStringLiteral("= 0N @")));
        const QStringList findings = pagedump::layoutFindings(w->Picture1);
        QVERIFY2(findings.filter("outside:").isEmpty(), qPrintable(findings.join(" | ")));
        if (clear) QVERIFY2(findings.filter("overlap:").isEmpty(), qPrintable(findings.join(" | ")));
        for (const picture::DrawOp* t : w->Picture1->texts())
            QVERIFY2(t->p1.x() >= 0 && t->p1.x() < w->Picture1->ScaleWidth(), qPrintable(t->text));
    }

    // A gear tooth is filled as the outline of its fan of round-capped strokes: every corner lies on the edge of
    // the strokes' union, everything well inside a stroke is inside the outline and nothing outside them is.
    void rayStrokesOutline_data() {
        QTest::addColumn<std::vector<RayStroke>>("strokes");
        QTest::newRow("one stroke") << std::vector<RayStroke>{{0, 10, 3}};
        QTest::newRow("a dot") << std::vector<RayStroke>{{4, 4, 2.5}};
        QTest::newRow("a narrow stroke past a wide one") << std::vector<RayStroke>{{0, 20, 2}, {0, 10, 5}};
        QTest::newRow("strokes of one width") << std::vector<RayStroke>{{0, 10, 3}, {2, 6, 3}};
        // The fan of a tooth of a 20-tooth wheel outside its hub of radius 50, every other step of 4 to 24.
        std::vector<RayStroke> fan;
        for (int i = 4; i <= 24; i += 2) {
            const double h = (i + 10) / 2.0, length = 82 - 2 * i;
            fan.push_back({std::min(std::sqrt(47.0 * 47 - h * h), length), length, i / 2.0});
        }
        QTest::newRow("a tooth of 20") << fan;
    }
    void rayStrokesOutline() {
        QFETCH(std::vector<RayStroke>, strokes);
        // How far a point lies outside the strokes' union (negative inside).
        auto outside = [&strokes](double u, double v) {
            double d = 1e9;
            for (const RayStroke& k : strokes)
                d = std::min(d, std::hypot(u - std::clamp(u, k.start, k.end), v) - k.halfWidth);
            return d;
        };
        const std::vector<QPointF> upper = topics::mechanics::rayStrokesOutline(strokes, 8);
        QVERIFY(upper.size() >= 3);
        QPolygonF outline;
        for (const QPointF& q : upper) {
            QVERIFY2(q.y() >= 0 && std::abs(outside(q.x(), q.y())) < 1e-6,
                     qPrintable(QStringLiteral("%1, %2").arg(q.x()).arg(q.y())));
            outline << q;
        }
        for (auto q = upper.rbegin(); q != upper.rend(); ++q) outline << QPointF(q->x(), -q->y());
        const QRectF bounds = outline.boundingRect().adjusted(-2, -2, 2, 2);
        for (double u = bounds.left(); u <= bounds.right(); u += 0.25)
            for (double v = bounds.top(); v <= bounds.bottom(); v += 0.25) {
                const double d = outside(u, v);
                const bool in = outline.containsPoint({u, v}, Qt::WindingFill);
                QVERIFY2(d < -0.1 ? in : d > 0 ? !in : true, qPrintable(QStringLiteral("%1, %2").arg(u).arg(v)));
            }
    }

    // A small ratio or speed keeps three significant figures, so the speed worked from it agrees with it.
    void smallGearValuesKeepTheirFigures_data() {
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::newRow("ratio 0.002288 reads 0.00229, not 0.002 (7 / 0.002 is 3500, not 3059.44)")
            << QStringList{"0=7", "1=250", "2=11", "3=250", "4=13"}
            << QStringList{"= 0.00229 : 1", "= 3059.44 r.p.m."} << QStringList{"= 0.00229", "0.002288"};
        QTest::newRow("driven speed 1 / 625 reads 0.0016, not 0.002 r.p.m.")
            << QStringList{"0=1", "1=10", "2=250", "3=10", "4=250"} << QStringList{"= 625 : 1", "= 0.0016 r.p.m."}
            << QStringList{"0.0016", "= 0.0016 r.p.m."};
    }
    void smallGearValuesKeepTheirFigures() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(12);
        for (const QString& e : entries) QVERIFY(pagecheck::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        VERIFY_SHOWS_ALL(w->Picture1, pictureTexts);
        VERIFY_SHOWS_ALL(w->Calcbox, calculationTexts);
    }

    // Meshing gears stand their radii apart: each pair's dotted pitch circles touch (they stood 10 units apart).
    void pitchCirclesTouch_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::addColumn<QList<QList<int>>>("pairs");  // indexes of meshing pitch circles in drawing order
        const QList<QList<int>> idler{{0, 1}, {1, 2}}, compound{{0, 1}, {2, 3}};
        QTest::newRow("idler train, defaults: circles 10 apart before") << 11 << QStringList{} << idler;
        QTest::newRow("idler train, large driver") << 11 << QStringList{"1=250", "2=10", "3=10"} << idler;
        QTest::newRow("compound train, defaults: circles 10 apart before") << 12 << QStringList{} << compound;
        QTest::newRow("compound train, small I2") << 12 << QStringList{"1=10", "2=250", "3=10", "4=250"} << compound;
    }
    void pitchCirclesTouch() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QList<QList<int>>, pairs);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(page);
        for (const QString& e : entries) QVERIFY(pagecheck::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        QList<const picture::DrawOp*> pitch;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Circle && op.start == 0 && op.end == 0 && op.style != picture::Solid)
                pitch << &op;
        QCOMPARE(pitch.size(), page == 11 ? 3 : 4);
        for (const QList<int>& p : pairs) {
            const picture::DrawOp& a = *pitch[p[0]];
            const picture::DrawOp& b = *pitch[p[1]];
            QCOMPARE(std::fabs(b.p1.x() - a.p1.x()), a.radius + b.radius);
        }
    }

    // Labels that move with a typed value stay clear of the lines, texts and edges beside them.
    void labelsClearAtEntries_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("compound, defaults") << "Machines" << 12 << QStringList{} << QStringList{"I1 ", "I2 "};
        QTest::newRow("compound, I2 10 on I1 250: I2's name stood on I1's centre line")
            << "Machines" << 12 << QStringList{"1=10", "2=250", "3=10", "4=250"} << QStringList{"I1 ", "I2 "};
        QTest::newRow("compound, I1 11 on I2 250: I1's name stood on I2's centre line")
            << "Machines" << 12 << QStringList{"0=7", "1=250", "2=11", "3=250", "4=13"} << QStringList{"I1 ", "I2 "};
    }
    void labelsClearAtEntries() {
        pagecheck::verifyLabelsClear();
    }

    // However the teeth are shared, the gear trains stay whole in the picture: a driver of 250 teeth beside two of 10
    // is drawn smaller, not cut at the top.
    void gearTrainsStayInside_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::newRow("idler train, defaults") << 11 << QStringList{};
        QTest::newRow("idler train, large driver") << 11 << QStringList{"1=250", "2=10", "3=10"};
        QTest::newRow("idler train, large driven") << 11 << QStringList{"1=10", "2=10", "3=250"};
        QTest::newRow("idler train, large idler") << 11 << QStringList{"1=10", "2=250", "3=10"};
        QTest::newRow("compound train, large driver") << 12 << QStringList{"1=250", "2=10", "3=10", "4=10"};
        QTest::newRow("compound train, large driven") << 12 << QStringList{"1=10", "2=10", "3=10", "4=250"};
    }
    void gearTrainsStayInside() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(page);
        for (const QString& e : entries) QVERIFY(pagecheck::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        picture::PictureBox* p = w->Picture1;
        for (const picture::DrawOp& op : p->drawLog())
            if (op.kind == picture::DrawOp::Circle)
                QVERIFY2(op.p1.x() - op.radius >= 0 && op.p1.x() + op.radius <= p->ScaleWidth() &&
                             op.p1.y() - op.radius >= 0 && op.p1.y() + op.radius <= 300,
                         qPrintable(QStringLiteral("circle at %1, %2 of radius %3")
                                        .arg(op.p1.x())
                                        .arg(op.p1.y())
                                        .arg(op.radius)));
        QVERIFY2(pagedump::layoutFindings(p).filter("outside:").isEmpty(),
                 qPrintable(pagedump::layoutFindings(p).join(" | ")));
    }

    // The two meshed gears stay inside the picture and off the formulas above and below them, and their labels stay
    // readable, whatever the teeth: a 60-tooth driver was drawn 222 units across its centre, over the formulas and
    // past the picture's left edge, and a 15-tooth wheel's yellow labels ran onto the white.
    void meshedGearsClearTheFormulas_data() {
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::newRow("defaults") << QStringList{};
        QTest::newRow("driver 60, driven 60: both drawn at half size, were over every formula")
            << QStringList{"1=60", "2=60"};
        QTest::newRow("driver 60, driven 15 at 1450 r.p.m.: the small wheel's labels below it")
            << QStringList{"0=1450", "1=60", "2=15"};
        QTest::newRow("driver 15, driven 60") << QStringList{"1=15", "2=60"};
        QTest::newRow("driver 15, driven 15: labels below both wheels") << QStringList{"1=15", "2=15"};
        QTest::newRow("driver 30, driven 45") << QStringList{"1=30", "2=45"};
        QTest::newRow("driver 17, driven 20: labels below the driver, above the velocity ratio")
            << QStringList{"1=17", "2=20"};
        QTest::newRow("driver 18 at 9999 r.p.m.") << QStringList{"0=9999", "1=18"};
        QTest::newRow("driver 15, driven 40: its teeth ran into the velocity ratio's = 2.67") << QStringList{"1=15"};
        QTest::newRow("driver 16, driven 60: its teeth ran into the velocity ratio's = 3.75")
            << QStringList{"1=16", "2=60"};
        QTest::newRow("9999 r.p.m.: the teeth ran into the driven speed's = 4999.50") << QStringList{"0=9999"};
    }
    void meshedGearsClearTheFormulas() {
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(10);
        for (const QString& e : entries) QVERIFY(pagecheck::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        picture::PictureBox* p = w->Picture1;
        const QRectF frame(0, 0, p->ScaleWidth(), p->ScaleHeight());
        QList<QPolygonF> teeth;
        for (const picture::DrawOp& op : p->drawLog())
            if (op.kind == picture::DrawOp::Polygon) {
                QVERIFY2(frame.contains(op.points.boundingRect()), "a tooth outside the picture");
                teeth << op.points;
            }
        QVERIFY(!teeth.isEmpty());
        QList<const picture::DrawOp*> hubs;
        for (const picture::DrawOp& op : p->drawLog())
            if (op.kind == picture::DrawOp::Circle && op.start == 0 && op.end == 0) hubs << &op;
        const auto onAHub = [&hubs](const QRectF& box) {
            for (const picture::DrawOp* hub : hubs) {
                const QPointF c = hub->p1;
                bool inside = true;
                for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
                    inside = inside && std::hypot(corner.x() - c.x(), corner.y() - c.y()) <= hub->radius;
                if (inside) return true;
            }
            return false;
        };
        const QColor yellow(255, 255, 0);
        for (const picture::DrawOp* op : p->texts()) {
            if (op->text.trimmed().isEmpty()) continue;
            const QRectF box = QRectF(op->p1, QSizeF(picture::textPixelWidth(op->fontName, op->fontSize, op->bold, op->text),
                                                     picture::textPixelHeight(op->fontName, op->fontSize, op->bold)))
                                   .adjusted(1, 3, -1, -3);
            // The labels in yellow stand on their own wheel's hub; every other text keeps off every tooth.
            if (op->colour == yellow) {
                QVERIFY2(onAHub(box), qPrintable(op->text + " off its hub"));
                continue;
            }
            for (const QPolygonF& tooth : teeth)
                QVERIFY2(!tooth.intersects(QPolygonF(box)), qPrintable(op->text + " on a tooth"));
        }
    }

    // Each pulley's speed stands clear of the belt: over the smaller pulley the belt's upper run climbs across the
    // place 30 above it, where the speed had been printed over the run.
    void beltSpeedsClearOfTheBelt_data() {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("driven");
        QTest::newRow("defaults 5 and 8 cm") << "5" << "8";
        QTest::newRow("10 and 3 cm: the driven speed was on the belt") << "10" << "3";
        QTest::newRow("20 and 1 cm: the driven speed was across the belt") << "20" << "1";
        QTest::newRow("1 and 10 cm: the driver speed was across the belt") << "1" << "10";
        QTest::newRow("7.5 and 0.35 cm, a 0.35 cm pulley once taken as 0: the driven speed clear") << "7.5" << "0.35";
    }
    void beltSpeedsClearOfTheBelt() {
        QFETCH(QString, driver);
        QFETCH(QString, driven);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(9);
        QVERIFY(pagecheck::enterValue(w, 1, driver));
        QVERIFY(pagecheck::enterValue(w, 2, driven));
        const QStringList texts = pagecheck::texts(w->Picture1);
        QCOMPARE(int(texts.filter(QStringLiteral("Driver = ")).size()), 1);
        QCOMPARE(int(texts.filter(QStringLiteral("Driven = ")).size()), 1);
        for (const QString& f : pagedump::layoutFindings(w->Picture1))
            QVERIFY2(!f.contains("Driver = ") && !f.contains("Driven = "), qPrintable(f));
    }

    // Each wheel's white arrowhead of turning lies on its own hub, 3 or more inside the edge: on a driver of few
    // teeth it reached the edge and ran into the white between two teeth, and the way it turns could not be seen.
    void turningArrowheadsOnTheHub_data() {
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::newRow("defaults, driver 20") << QStringList{};
        QTest::newRow("driver 15: its arrowhead ran into the white between the teeth") << QStringList{"1=15"};
        QTest::newRow("driver 17: its arrowhead ran into the white between the teeth") << QStringList{"1=17"};
        QTest::newRow("driver 19") << QStringList{"1=19"};
        QTest::newRow("driver 15, driven 60, both drawn smaller: the driver's ran off its hub")
            << QStringList{"1=15", "2=60"};
        QTest::newRow("driven 15: its arrowhead came within 2 of the hub's edge") << QStringList{"2=15"};
    }
    void turningArrowheadsOnTheHub() {
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(10);
        for (const QString& e : entries) QVERIFY(pagecheck::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        QList<const picture::DrawOp*> hubs, heads;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Circle) continue;
            if (op.start == 0 && op.end == 0) hubs << &op;
            else if (op.startRadius && op.colour == QColor(255, 255, 255)) heads << &op;
        }
        QCOMPARE(int(heads.size()), 2);
        for (const picture::DrawOp* head : heads) {
            const picture::DrawOp* hub = *std::min_element(hubs.begin(), hubs.end(), [head](auto a, auto b) {
                return QLineF(a->p1, head->p1).length() < QLineF(b->p1, head->p1).length();
            });
            // The pie's tip, and its rim from the start angle to the end, every 5 degrees.
            const double from = std::fabs(head->start), to = std::fabs(head->end);
            const double span = std::fmod(to - from + 4 * M_PI, 2 * M_PI);
            double farthest = QLineF(hub->p1, head->p1).length();
            for (double a = 0; a <= span + 1e-9; a += span / 9) {
                const QPointF corner = head->p1 + head->radius * QPointF(std::cos(from + a), -std::sin(from + a));
                farthest = std::max(farthest, QLineF(hub->p1, corner).length());
            }
            QVERIFY2(farthest <= hub->radius - 3, qPrintable(QStringLiteral("%1 of %2").arg(farthest).arg(hub->radius)));
        }
    }

    // The triangle of forces keeps its vectors and labels off the examples and the note, and its triangle inside
    // the picture, with the examples' own values too.
    void triangleOfForcesClearsTheExamples_data() {
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::newRow("defaults") << QStringList{};
        QTest::newRow("example producing a resultant")
            << QStringList{"0=113", "1=95", "2=75", "3=132", "4=156", "5=230"};
        QTest::newRow("example in equilibrium") << QStringList{"0=10.9", "1=157", "2=5", "3=300", "4=7.5", "5=0"};
    }
    void triangleOfForcesClearsTheExamples() {
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(16);
        for (const QString& e : entries) QVERIFY(pagecheck::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        const QStringList findings = pagedump::layoutFindings(w->Picture1);
        for (const QString& f : findings)
            QVERIFY2(!f.contains("Example") && !f.contains("F1 =") && !f.contains("F2 =") && !f.contains("F3 =") &&
                         !f.contains("Red line") && !f.contains("equilibrant") && !f.startsWith("outside:"),
                     qPrintable(f));
    }

    // No force's line from the centre of the object runs through the object's name.
    void objectNameClearOfTheForces_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::newRow("resolution, defaults") << 13 << QStringList{};
        QTest::newRow("triangle, defaults: F3 at 300 degrees ran through the name below") << 16 << QStringList{};
        QTest::newRow("triangle, F3 at 270 and F2 at 0: the name goes left") << 16 << QStringList{"3=0", "5=270"};
        QTest::newRow("polygon, defaults: F4 at 280 degrees ran through the name below") << 17 << QStringList{};
        QTest::newRow("polygon, F2 at 135, F4 at 260 and F5 at 10: the name goes left")
            << 17 << QStringList{"3=135", "7=260", "9=10"};
    }
    void objectNameClearOfTheForces() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(page);
        for (const QString& e : entries) QVERIFY(pagecheck::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Object"));
        QCOMPARE(pagedump::layoutFindings(w->Picture1).filter(QStringLiteral(": Object |")), QStringList{});
    }

    // The example in equilibrium: its first force balances the other two, to the figures it is written with.
    void triangleExampleBalances_data() {
        QTest::addColumn<QString>("balancing");
        QTest::newRow("10.897 N at 156.59 degrees balances 5 N at 300 and 7.5 N at 0: 10.8 was cut, not rounded")
            << "F1 = 10.9N angle = 157" + deg;
    }
    void triangleExampleBalances() {
        QFETCH(QString, balancing);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(16);
        const std::vector<double> forces{5, 7.5}, angles{300, 0};
        const MachinesResultant r = machinesForceSum(forces, angles).resultant;
        QVERIFY(r.angle);
        QCOMPARE(QStringLiteral("F1 = %1N angle = %2").arg(r.force, 0, 'f', 1).arg(*r.angle + 180, 0, 'f', 0) + deg,
                 balancing);
        VERIFY_SHOWS(w->Picture1, balancing);
    }

    // The beam's distances, the pivot's name and the relations stay clear of each other and of the arrows and lines
    // wherever the pivot and the load are typed.
    void equilibriumLabelsClear_data() {
        pagecheck::labelsClearColumns();
        const QStringList parts{"d1 = ", "d2 = ", "Pivot point", "F1 = F2", "F2 = F1", "F3 = F2", "Load F2"};
        QTest::newRow("d1 7.3 cm: its reading ran over the pivot and into d2's")
            << "Machines" << 1 << QStringList{"1=7.3"} << parts;
        QTest::newRow("d2 0.47 cm: the load's line came down through the pivot's name")
            << "Machines" << 1 << QStringList{"2=0.47"} << parts;
        QTest::newRow("L1 10 m: the load hung over the relations")
            << "Machines" << 1 << QStringList{"0=1000"} << parts;
        QTest::newRow("d1 0") << "Machines" << 1 << QStringList{"1=0"} << parts;
    }
    void equilibriumLabelsClear() {
        pagecheck::verifyLabelsClear();
    }

    // The polygon page's names stay clear of the vectors and of each other, and the polygon inside the picture, with
    // one force far larger than the rest or all of them along one direction.
    void polygonNamesClear_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("F1 150 kN: the small forces' names lay on each other at the object")
            << "Machines" << 17 << QStringList{"0=150000"}
            << QStringList{"F1 150000N", "F2 20N", "F3 90N", "F4 40N", "F5 50N"};
        QTest::newRow("F1 0.47 N: its name stood on the vectors at the object")
            << "Machines" << 17 << QStringList{"0=0.47"} << QStringList{"F1 0.47N", "F2 20N", "F3 90N"};
        QTest::newRow("forces near 0 degrees: names on each other, F5 and the polygon past the right edge")
            << "Machines" << 17
            << QStringList{"0=0.016535", "1=0.070766", "2=1.899", "3=0.02376", "4=5.807", "5=-419", "6=-1.863",
                           "7=27.1", "8=127.02", "9=3950"}
            << QStringList{"F1 0.016535N", "F2 1.899N", "F3 5.807N", "F4 1.863N", "F5 127.02N"};
    }
    void polygonNamesClear() {
        pagecheck::verifyLabelsClear();
    }
    void polygonStaysInThePicture_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("F5 2200 N") << QStringList{"8=2200"};
        QTest::newRow("F1 150 kN") << QStringList{"0=150000"};
        QTest::newRow("forces near 0 degrees") << QStringList{"0=0.016535", "2=1.899", "4=5.807", "8=127.02", "9=0"};
    }
    void polygonStaysInThePicture() {
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(17);
        for (const QString& e : entries) QVERIFY(pagecheck::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        const QRectF inside(0, 0, w->Picture1->ScaleWidth(), w->Picture1->ScaleHeight());
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line)
                QVERIFY2(inside.contains(op.p1) && inside.contains(op.p2),
                         qPrintable(QStringLiteral("%1 %2 %3 %4").arg(op.p1.x()).arg(op.p1.y()).arg(op.p2.x()).arg(op.p2.y())));
    }

    // The single pulley's load hangs inside the picture however little the effort moves, and the effort's arrow
    // stays clear of the velocity ratio however far it moves.
    void pulleyLoadInsideThePicture_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("effort 7.3 cm: the load hung below the picture")
            << "Machines" << 7 << QStringList{"0=7.3"} << QStringList{"Load", "Movement of load"};
        QTest::newRow("effort 0") << "Machines" << 7 << QStringList{"0=0"} << QStringList{"Load", "Movement of load"};
        QTest::newRow("effort 56 cm: half the load past the bottom edge")
            << "Machines" << 7 << QStringList{"0=56"} << QStringList{"Load", "Movement of load"};
        QTest::newRow("effort 5 m: its arrow came up through the velocity ratio")
            << "Machines" << 7 << QStringList{"0=99999"} << QStringList{"Distance Moved", "Velocity Ratio"};
        QTest::newRow("effort 4 m") << "Machines" << 7 << QStringList{"0=400"}
                                    << QStringList{"Distance Moved", "Velocity Ratio"};
    }
    void pulleyLoadInsideThePicture() {
        pagecheck::verifyLabelsClear();
    }

    // The addition of five forces: the components' columns and the sums stay inside the calculations box at long
    // values.
    void additionWorkingInTheBox_data() {
        pagecheck::labelsClearColumns();
        const QStringList parts{"hc F", "vc F", "SUM"};
        QTest::newRow("F3 99999 N: its vertical component and the horizontal sum ran past the box")
            << "Machines" << 15 << QStringList{"4=99999"} << parts;
        QTest::newRow("F3 0.0082 N: the vertical column ran past the box")
            << "Machines" << 15 << QStringList{"4=0.0082"} << parts;
        QTest::newRow("F4 99999 N") << "Machines" << 15 << QStringList{"6=99999"} << parts;
        QTest::newRow("F5 0.0082 N") << "Machines" << 15 << QStringList{"8=0.0082"} << parts;
    }
    void additionWorkingInTheBox() {
        pagecheck::verifyLabelsClear();
    }

    // The torque's worked line stays inside the calculations box at long entries.
    void torqueWorkingInTheBox_data() {
        pagecheck::labelsClearColumns();
        const QStringList parts{"Continuous Torque"};
        QTest::newRow("force 99999 N: the torque line ran past the box") << "Machines" << 2 << QStringList{"0=99999"}
                                                                         << parts;
        QTest::newRow("force 0.0082 N") << "Machines" << 2 << QStringList{"0=0.0082"} << parts;
        QTest::newRow("Ra 99999 cm") << "Machines" << 2 << QStringList{"1=99999"} << parts;
        QTest::newRow("force 99999 N, Ra 99999 cm, Rb 0.001 cm: the force's 9999800001000 ran past the box")
            << "Machines" << 2 << QStringList{"0=99999", "1=99999", "2=0.001"}
            << QStringList{"Continuous Torque", "9999800001"};
    }
    // The wheels, ropes and forces leave the texts around them clear at far apart radii.
    void torqueTextsClear_data() {
        pagecheck::labelsClearColumns();
        const QStringList parts{"Pulley radius", "Continuous Torque", "Force required", "Force A = "};
        QTest::newRow("Rb 0.0082 cm: Ra's wheel covered the texts, B's force the torque's line")
            << "Machines" << 2 << QStringList{"2=0.0082"} << parts;
        QTest::newRow("Rb 99999 cm: Rb's wheel covered the texts") << "Machines" << 2 << QStringList{"2=99999"}
                                                                   << parts;
        QTest::newRow("Ra 0.0082 cm") << "Machines" << 2 << QStringList{"1=0.0082"} << parts;
    }
    // The force on the smaller wheel keeps its names off the larger wheel's rim, which its rope crosses.
    void torqueNamesOffTheLargerRim_data() {
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::addColumn<QStringList>("names");
        QTest::newRow("defaults: the rim of Rb ran through 'Force A'") << QStringList{} << QStringList{"60N", "Force A"};
        QTest::newRow("Ra 60, Rb 30 cm: the rim of Ra ran through 'Force B' and '120N'")
            << QStringList{"1=60", "2=30"} << QStringList{"120N", "Force B"};
        QTest::newRow("Ra 45, Rb 50 cm") << QStringList{"1=45", "2=50"} << QStringList{"60N", "Force A"};
    }
    void torqueNamesOffTheLargerRim() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, names);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(2);
        for (const QString& e : entries) QVERIFY(pagecheck::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        // The larger wheel: the widest circle drawn.
        const picture::DrawOp* wheel = nullptr;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Circle && (!wheel || op.radius > wheel->radius)) wheel = &op;
        QVERIFY(wheel);
        for (const QString& name : names) {
            const picture::DrawOp* op = findText(w->Picture1, name);
            QVERIFY2(op, qPrintable(name));
            const QRectF box(op->p1, QSizeF(picture::textPixelWidth(op->fontName, op->fontSize, op->bold, op->text),
                                            picture::textPixelHeight(op->fontName, op->fontSize, op->bold)));
            // Every corner on one side of the rim: the rim does not cross the name.
            int inside = 0;
            for (const QPointF& c : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
                const QPointF d = c - wheel->p1;
                const double across = d.x() / wheel->radius, up = d.y() / (wheel->radius * wheel->aspect);
                inside += across * across + up * up < 1 ? 1 : 0;
            }
            QVERIFY2(inside == 0 || inside == 4, qPrintable(name + " across the rim"));
        }
    }

    void torqueTextsClear() {
        pagecheck::verifyLabelsClear();
    }
    void torqueWorkingInTheBox() {
        pagecheck::verifyLabelsClear();
    }

    // The parallelogram's names stay clear of each other, of the axes and of the formulas below, whichever way the
    // forces point.
    void parallelogramNamesClear_data() {
        pagecheck::labelsClearColumns();
        const QStringList parts{"Force A = ", "Force B = ", "Resultant = ", "+90", "-90", "0°"};
        QTest::newRow("B at 0.5 degrees: A's name on the resultant's, B's vector over the 0 axis name")
            << "Machines" << 14 << QStringList{"3=-0.5"} << parts;
        QTest::newRow("B 0.0082 N: the resultant along A printed its name over A's")
            << "Machines" << 14 << QStringList{"2=0.0082"} << parts;
        QTest::newRow("B 2200 N: A's name on the 0 axis name")
            << "Machines" << 14 << QStringList{"2=2200"} << parts;
        QTest::newRow("A 150 kN") << "Machines" << 14 << QStringList{"0=150000"} << parts;
        QTest::newRow("A at 200, B at 250 degrees: the resultant's name, low at the left, lay on the first formula")
            << "Machines" << 14 << QStringList{"1=200", "3=250"} << parts;
        QTest::newRow("A at 210, B at 240 degrees") << "Machines" << 14 << QStringList{"1=210", "3=240"} << parts;
    }
    void parallelogramNamesClear() {
        pagecheck::verifyLabelsClear();
    }

    // The lever's arm readings stay clear of the fulcrum's name and of each other at a short arm, and the
    // advantage's formula a space after a long effort.
    void leverLabelsClear_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("d1 0.5 cm: its reading lay under the fulcrum and on d2's line")
            << "Machines" << 3 << QStringList{"1=-0.5"} << QStringList{"d1 = ", "d2 = ", "Fulcrum"};
        QTest::newRow("d1 7.3 cm") << "Machines" << 3 << QStringList{"1=7.3"} << QStringList{"d1 = ", "d2 = ", "Fulcrum"};
    }
    void leverLabelsClear() {
        pagecheck::verifyLabelsClear();
    }
    void leverAdvantageClearOfTheEffort_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("load 150 kg: the effort's 735.75N ran up to the advantage") << QStringList{"0=150000"};
        QTest::newRow("d1 0.47 cm") << QStringList{"1=0.47"};
    }
    void leverAdvantageClearOfTheEffort() {
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(3);
        for (const QString& e : entries) QVERIFY(pagecheck::enterValue(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
        const QStringList near = pagedump::nearFindings(w->Picture1).filter(QStringLiteral("Mechanical Advantage"));
        QVERIFY2(near.isEmpty(), qPrintable(near.join(" | ")));
    }

    // The triangle page's force names stay clear of the vectors and of each other when a force is small or large.
    void triangleNamesClear_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("F1 0.47 N: its name stood on the other vectors at the object")
            << "Machines" << 16 << QStringList{"0=0.47"} << QStringList{"F1 0.47N", "F2 20N", "F3 20N"};
        QTest::newRow("F2 0.0082 N") << "Machines" << 16 << QStringList{"2=0.0082"}
                                     << QStringList{"F1 10N", "F2 0.0082N", "F3 20N"};
        QTest::newRow("F2 150 kN: the small forces' names on the long vector")
            << "Machines" << 16 << QStringList{"2=150000"} << QStringList{"F1 10N", "F2 150000N", "F3 20N"};
    }
    void triangleNamesClear() {
        pagecheck::verifyLabelsClear();
    }

    // The resolution page's names stay clear of the vectors and of each other at a short or a long component.
    void resolutionNamesClear_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("horizontal 0.47 N: its name stood across the upright vectors")
            << "Machines" << 13 << QStringList{"0=0.47"} << QStringList{"Horizontal Component", "Resultant"};
        QTest::newRow("vertical 0.47 N: its name stood across the level vectors")
            << "Machines" << 13 << QStringList{"1=0.47"} << QStringList{"Vertical Component", "Resultant"};
        QTest::newRow("horizontal 2200 N: the upright name lay on the resultant")
            << "Machines" << 13 << QStringList{"0=2200"} << QStringList{"Vertical Component", "Resultant"};
    }
    void resolutionNamesClear() {
        pagecheck::verifyLabelsClear();
    }

    void valueButtonRows_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("width");  // twips
        QTest::addColumn<bool>("sliders");
        QTest::newRow("moment") << 0 << 2 << 1455 << false;
        QTest::newRow("dual pulley") << 6 << 3 << 1455 << false;
        QTest::newRow("resolution: two wide pairs") << 13 << 2 << 2000 << false;
        QTest::newRow("parallelogram") << 14 << 4 << 1455 << true;
        QTest::newRow("addition: ten narrow pairs") << 15 << 10 << 1005 << true;
        QTest::newRow("triangle") << 16 << 6 << 1455 << false;
        QTest::newRow("polygon: ten narrow pairs") << 17 << 10 << 1005 << true;
    }
    void valueButtonRows() {
        QFETCH(int, page);
        QFETCH(int, shown);
        QFETCH(int, width);
        QFETCH(bool, sliders);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(page);
        QCOMPARE(pagecheck::visibleButtons(w).size(), shown);
        for (int i = 0; i < shown; ++i) {
            QCOMPARE(w->SelectButton[size_t(i)]->width(), forms::twipsToPixels(width));
            QCOMPARE(w->SelectButton[size_t(i)]->x(), forms::twipsToPixels(50 + i * width));
            QCOMPARE(w->InputLabel[size_t(i)]->x(), w->SelectButton[size_t(i)]->x());
        }
        QCOMPARE(!w->Slider1->isHidden(), sliders);
        QCOMPARE(!w->Slider2->isHidden(), sliders);
    }

    void commonForceDefaults() {
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(16);
        // The triangle sets F1 to F3 (entries 1 to 3); entries 0 and 4 keep the common defaults.
        QCOMPARE(w->ForceMagnitude[0], 15.0);
        QCOMPARE(w->ForceMagnitude[4], 33.0);
        QCOMPARE(w->ForceMagnitude[1], 10.0);
        QCOMPARE(w->ForceAngle[3], 300.0);
    }

    void theoryNotes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<int>("emptyFrom");  // the first empty paragraph (5: none)
        QTest::newRow("moment") << 0 << "Newton-metres (N m)" << 3;
        QTest::newRow("lever") << 3 << "(See Weight topic.)" << 5;
        QTest::newRow("single pulley") << 7
                                       << "Note the downward force of the load is shared equally between the two ropes."
                                       << 5;
        QTest::newRow("block and tackle: the ideal advantage said so") << 8 << "is the ideal one" << 4;
        QTest::newRow("compound") << 12 << "I1 and I2" << 4;
        QTest::newRow("compound: the ratio, not the speed, is the product of the pairs' ratios")
            << 12 << "the overall speed ratio is the product of the two pairs' ratios, and the driven speed is the "
                     "driver's speed divided by it."
            << 4;
        QTest::newRow("polygon")
            << 17 << "Using the default values adjust the angle and direction of F5 to close the polygon." << 5;
    }
    void theoryNotes() {
        QFETCH(int, page);
        QFETCH(QString, phrase);
        QFETCH(int, emptyFrom);
        testsupport::ShellFixture fx(true);
        Machines* w = openPage(page);
        w->TheoryButton();
        const QString paragraphs[] = {shell::TheoryText1, shell::TheoryText2, shell::TheoryText3, shell::TheoryText4};
        QVERIFY((paragraphs[0] + paragraphs[1] + paragraphs[2] + paragraphs[3]).contains(phrase));
        for (int i = 0; i < 4; ++i) QCOMPARE(paragraphs[i].isEmpty(), i + 1 >= emptyFrom);
    }
};

VOLTARUNE_TEST_CLASS(TestMachines)
#include "test_machines.moc"
