// The power-supply window: rectifier, zener and transformer arithmetic, every page at its defaults, the ripple
// warning once per change, the limits between related values and the two transformer drawings.
#include <QtTest>
#include "support/TestMain.h"

#include "drawing/Context.h"
#include "shell/FormCalls.h"
#include "shell/Framework.h"
#include "support/Fixture.h"
#include "support/LayoutChecks.h"
#include "support/PageChecks.h"
#include "topics/supplies/PowerSupply.h"
#include "topics/supplies/SupplyCalculations.h"

using namespace topics::supplies;
using pagecheck::findText;
using pagecheck::joined;
using pagecheck::near;

namespace {

// Wraps the shared page opener with this form's name. The page numbers run from 0 to 7 in the
// order of the rows in pages_data: two rectifiers, five zener pages, then the transformer. Each
// caller builds its ShellFixture first, and a test that opens a second page takes the pointer
// again from the return value.
PowerSupply* openPage(int page) {
    return pagecheck::openPage<PowerSupply>(QStringLiteral("PowerSupply"), page);
}

// The window variables the limit cases name.
double PowerSupply::*variable(const QString& name) {
    // Maps names to pointers to members, so that a data row can carry a plain string and limits()
    // can still read the matching double from whichever window it has open. The table is searched
    // from the top and the match is exact, including case.
    static const std::pair<const char*, double PowerSupply::*> kVariables[] = {
        {"InputVolts", &PowerSupply::InputVolts},     {"CurveZenerVolts", &PowerSupply::CurveZenerVolts},
        {"ZenerVolts", &PowerSupply::ZenerVolts},     {"ZenerCurrent", &PowerSupply::ZenerCurrent},
        {"LoadCurrent", &PowerSupply::LoadCurrent},   {"OutputVolts", &PowerSupply::OutputVolts},
        {"MinimumLoad", &PowerSupply::MinimumLoad},   {"MaximumLoad", &PowerSupply::MaximumLoad},
        {"SupplyVolts", &PowerSupply::SupplyVolts},   {"SecondaryVolts", &PowerSupply::SecondaryVolts},
        {"TurnsPerVolt", &PowerSupply::TurnsPerVolt}, {"SmoothingCapacitance", &PowerSupply::SmoothingCapacitance},
    };
    for (const auto& [n, v] : kVariables)
        if (name == QLatin1String(n)) return v;
    // An unknown name ends here. limits() applies the result to the window directly, so a new row
    // in limits_data needs its member in the table above first.
    return nullptr;
}

// The arcs of radius 5 whose centres lie at picture x, and their colour.
int loopsAt(const picture::PictureBox* p, double x, QColor* colour = nullptr) {
    // Counts drawing operations, not visible shapes: two arcs drawn on the same spot count twice.
    // Both the radius and the x are compared for exact equality, which suits the whole-number
    // positions the callers pass, such as 310 + 60.
    int n = 0;
    for (const picture::DrawOp& op : p->drawLog())
        if (op.kind == picture::DrawOp::Circle && op.radius == 5 && op.p1.x() == x) {
            // When a colour is asked for, each match overwrites it, so the caller gets the colour
            // of the last arc found. With no match it keeps the value it came in with.
            ++n;
            if (colour) *colour = op.colour;
        }
    return n;
}

// Compared whole with the box's prompt, so the two line breaks and the small letter after the
// second one are part of what is expected.
const QString kRippleMessage = QStringLiteral(
    "The calculated ripple voltage is greater than\nthe available voltage across the load.\nincrease the value of C1.");

}  // namespace

// Checks the supply arithmetic and the window drawn from it. Qt Test runs a slot once per row of
// its matching _data slot. The arithmetic tests call the calculation functions directly. The
// window tests build a ShellFixture, open a page, type values into its numbered buttons, then read
// back the texts in Picture1 (the drawing) and Calcbox (the worked lines), and the message boxes
// gathered in fx.boxes. Each such test has its own fixture, which must exist before the page is
// opened, and box counts are made against that fixture.
class TestPowerSupply : public QObject {
    Q_OBJECT
private slots:
    // ---- Arithmetic ----

    void rectifiers_data() {
        QTest::addColumn<bool>("bridge");
        QTest::addColumn<double>("capacitance");
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("drop");
        QTest::addColumn<double>("load");
        // Two ripple figures are kept apart: formula is the plain I / (fC), ripple is the same
        // figure held to the load's peak. At the half-wave defaults 0.0660465 / (50 x 0.0001) =
        // 13.2093, well under 99.07, so both agree. The exceeds column is true where formula
        // passes the load voltage.
        QTest::addColumn<double>("formula");
        QTest::addColumn<double>("ripple");
        QTest::addColumn<bool>("exceeds");
        // The diode's 0.6V is in the loop: I = (Vpk - 0.6) / (Rs + RL).
        QTest::newRow("half-wave defaults")
            << false << 1e-4 << 99.4 / 1505 << 0.33023 << 99.06977 << 13.2093 << 13.2093 << false;
        // I / (fC) past the peak: C1 empties between charges, so the ripple is the whole peak, never more.
        QTest::newRow("half-wave 10uF ripple limited to the peak")
            << false << 1e-5 << 99.4 / 1505 << 0.33023 << 99.06977 << 132.093 << 99.06977 << true;
        // Two diodes conduct in series, so the loop has 100 - 2 x 0.6 = 98.8V across 1500 ohms and
        // no series resistor to drop any of it. The bridge charges C1 twice a cycle, so the
        // divisor is 100 x C: 0.0658667 / 0.01 = 6.5867.
        QTest::newRow("bridge defaults") << true << 1e-4 << 98.8 / 1500 << 0.0 << 98.8 << 6.5867 << 6.5867 << false;
        // 0.0658667 / (100 x 0.000005) = 131.73, above the 98.8V peak. The formula's figure stays
        // as worked while the ripple stops at 98.8, and the excess is reported.
        QTest::newRow("bridge 5uF ripple limited to the peak")
            << true << 5e-6 << 98.8 / 1500 << 0.0 << 98.8 << 131.73 << 98.8 << true;
        // A capacitance of 0 would divide by zero in I / (fC). Both ripple figures are expected to
        // be 0 here, with no excess reported, while current, drop and load voltage stay as at the
        // defaults, since C1 has no part in them.
        QTest::newRow("no capacitance") << false << 0.0 << 99.4 / 1505 << 0.33023 << 99.06977 << 0.0 << 0.0 << false;
    }
    void rectifiers() {
        QFETCH(bool, bridge);
        QFETCH(double, capacitance);
        QFETCH(double, current);
        QFETCH(double, drop);
        QFETCH(double, load);
        QFETCH(double, formula);
        QFETCH(double, ripple);
        QFETCH(bool, exceeds);
        // The two calls differ in their arguments: the half-wave circuit takes its 5 ohm series
        // resistor between the input and the load, the bridge has none. That is why the bridge
        // rows expect a drop of 0.
        const Rectifier r =
            bridge ? bridgeRectifier(100, 1500, capacitance) : halfWaveRectifier(100, 5, 1500, capacitance);
        QVERIFY(near(r.current, current, 1e-6));
        QVERIFY(near(r.seriesDrop, drop, 1e-4));
        QVERIFY(near(r.loadVolts, load, 1e-4));
        // The ripple tolerance is wider than the others because the rows give rounded figures:
        // 131.73 stands for 131.7333. The value is printed on failure, as a bare "false" would not
        // show how far off it was.
        QVERIFY2(near(r.formulaRipple, formula, 0.01), qPrintable(QString::number(r.formulaRipple)));
        QVERIFY2(near(r.ripple, ripple, 0.01), qPrintable(QString::number(r.ripple)));
        QCOMPARE(rippleExceedsLoad(r), exceeds);
    }

    // Below its diode drops a rectifier passes nothing: no current, no load voltage, no ripple.
    void rectifiersAtLowInputs_data() {
        QTest::addColumn<bool>("bridge");
        QTest::addColumn<double>("input");
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("load");
        QTest::addColumn<bool>("conducts");
        // One diode drop leaves 0.4V to drive 1505 ohms. The load then sees that 0.4V less the
        // small drop in the 5 ohm resistor, about 0.3987V.
        QTest::newRow("half-wave 1V") << false << 1.0 << 0.4 / 1505 << 0.4 - 5 * 0.4 / 1505 << true;
        QTest::newRow("half-wave 0.5V") << false << 0.5 << 0.0 << 0.0 << false;
        QTest::newRow("bridge 1V") << true << 1.0 << 0.0 << 0.0 << false;
        // The boundary itself: 1.2 - 2 x 0.6 is exactly 0, and an input that only equals the drops
        // counts as not conducting. The 2V row shows the other side, with 0.8V left for the load.
        QTest::newRow("bridge 1.2V") << true << 1.2 << 0.0 << 0.0 << false;
        QTest::newRow("bridge 2V") << true << 2.0 << 0.8 / 1500 << 0.8 << true;
    }
    void rectifiersAtLowInputs() {
        QFETCH(bool, bridge);
        QFETCH(double, input);
        QFETCH(double, current);
        QFETCH(double, load);
        QFETCH(bool, conducts);
        const Rectifier r =
            bridge ? bridgeRectifier(input, 1500, 1e-4) : halfWaveRectifier(input, 5, 1500, 1e-4);
        QCOMPARE(r.conducts, conducts);
        QVERIFY(near(r.current, current, 1e-12));
        QVERIFY(near(r.loadVolts, load, 1e-9));
        // Comparing a double with 0.0 through QCOMPARE passes for zero alone, as the fuzzy
        // comparison is relative and leaves no margin at zero.
        if (!conducts) QCOMPARE(r.ripple, 0.0);
        // Holds for the conducting rows as well. At 2V the bridge's ripple is 0.000533 / 0.01 =
        // 0.053V under a load voltage of 0.8V. A cut-off rectifier has 0 for both, and equal
        // values must not count as an excess.
        QVERIFY(!rippleExceedsLoad(r));
    }

    // The search walks up the drawn sine in steps of 8 degrees to find where the discharge from
    // the previous peak meets the next rise. With the default figures the level to reach is 41.28
    // - 6.64 = 34.63. Step 7 (56 degrees) stands at 34.22, just short, and step 8 (64 degrees) at
    // 37.10, so step 8 is the answer.
    void rippleSearch_data() {
        QTest::addColumn<double>("ripple");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("met");
        // The defaults' drawn peak of 41.28 units with their ripple of 6.64 units meets the rising edge early.
        QTest::newRow("defaults") << 6.644 << 8 << true;
        // With a ripple larger than the peak the level to reach lies below the axis, so the very
        // first step is already above it.
        QTest::newRow("ripple over the whole peak") << 50.0 << 1 << true;
        // A ripple below about 0.06% of the peak: the search ends at its last step.
        QTest::newRow("very large C1") << 0.001 << 22 << false;
    }
    void rippleSearch() {
        QFETCH(double, ripple);
        QFETCH(int, step);
        QFETCH(bool, met);
        // The peak load voltage brought to drawing units: 99.0678 x 0.5 / 1.2 = 41.28. The same
        // peak serves all rows, only the ripple changes.
        const double peak = 99.0678 * 0.5 / 1.2;
        const RippleMark m = rippleMark(peak, ripple);
        QCOMPARE(m.step, step);
        QCOMPARE(m.met, met);
        // Picture y grows downwards and the axis lies at 100, so the height of the sine is taken
        // away from 100. Step 8 gives 100 - 37.10 = 62.90. The unmet row is held to this too: its
        // mark still has to lie on the curve, at step 22 or 176 degrees.
        const double expectedY = -std::sin(double(step) * 8 * double(M_PI) / 180) * peak + 100;
        QVERIFY(near(m.y, expectedY, 1e-4));
    }

    void zenerDesigns() {
        // Here the load and zener currents are given and R1 is the result: both flow through R1,
        // 0.072 + 0.047 = 0.119A, with 100 - 5.1 = 94.9V across it.
        const SeriesResistorDesign s = zenerSeriesResistor(100, 5.1, 0.072, 0.047);
        QVERIFY(near(s.totalCurrent, 0.119, 1e-6));
        QVERIFY(near(s.resistance, 94.9 / 0.119, 0.01));
        // The reverse question: the third argument is now the total current and the fourth the
        // load's share, so the zener gets what remains, 0.072 - 0.025 = 0.047A, and dissipates 5.1
        // x 0.047 = 0.2397W.
        const ZenerCurrentDesign c = zenerCurrentDesign(100, 5.1, 0.072, 0.025);
        QVERIFY(near(c.resistance, 94.9 / 0.072, 0.01));
        QVERIFY(near(c.zenerCurrent, 0.047, 1e-6));
        QVERIFY(near(c.zenerPower, 0.2397, 1e-5));
        QVERIFY(c.regulates);
        // A load taking more than Iin leaves ZD1 no current to dissipate: not a power of 5.1 x -0.0168.
        const ZenerCurrentDesign starved = zenerCurrentDesign(100, 5.1, 0.0082, 0.025);
        QVERIFY(!starved.regulates);
        QCOMPARE(starved.zenerPower, 0.0);
        // The last two arguments are load resistances. The total of 0.088A is 88V across a
        // resistance of 1000 ohms that the function supplies itself. The lowest load resistance
        // takes the most current, 12 / 1000 = 0.012A, and so leaves the zener its minimum of
        // 0.076A; the 5000 ohm load takes 0.0024A and leaves 0.0856A. The rating follows the
        // larger zener current: 12 x 0.0856 = 1.0272W.
        const PowerRating p = zenerPowerRating(100, 12, 1000, 5000);
        QVERIFY(near(p.zenerMinimum, 0.076, 1e-6));
        QVERIFY(near(p.zenerMaximum, 0.0856, 1e-6));
        QVERIFY(near(p.loadMinimum, 0.0024, 1e-7));
        QVERIFY(near(p.loadMaximum, 0.012, 1e-7));
        QVERIFY(near(p.rating, 1.0272, 1e-5));
        QVERIFY(near(p.total, 0.088, 1e-6));
        QCOMPARE(p.averageLoad, 3000.0);
        // Load in these two flags means load current, not resistance: the maximum load is the
        // smallest resistance. The window's MinimumLoad and MaximumLoad are resistances and run
        // the other way, which is easy to mix up.
        QVERIFY(p.regulatesAtMaximumLoad && p.regulatesAtMinimumLoad);
        // A 100 ohm load needs 120mA where R1 supplies 88mA: the output sags and ZD1 carries nothing.
        const PowerRating heavy = zenerPowerRating(100, 12, 100, 5000);
        QVERIFY(!heavy.regulatesAtMaximumLoad && heavy.regulatesAtMinimumLoad);
        // The rating is set by the lightest load, still 5000 ohms, so the loss of regulation at
        // 100 ohms does not alter it.
        QVERIFY(near(heavy.rating, 1.0272, 1e-5));
        // Vout equal to Vin leaves nothing across R1: no zener current, no rating (not 100 x -0.02 = 2W).
        const PowerRating none = zenerPowerRating(100, 100, 1000, 5000);
        QVERIFY(!none.regulatesAtMinimumLoad);
        QCOMPARE(none.rating, 0.0);
        // Equal load limits are allowed, and the two ends of each range must then fall together.
        // With 2000 ohms both loads take 12 / 2000 = 6mA.
        const PowerRating equal = zenerPowerRating(100, 12, 2000, 2000);
        QCOMPARE(equal.zenerMinimum, equal.zenerMaximum);
        QCOMPARE(equal.loadMinimum, equal.loadMaximum);
    }

    void turns_data() {
        QTest::addColumn<double>("supply");
        QTest::addColumn<double>("secondary");
        QTest::addColumn<double>("perVolt");
        QTest::addColumn<double>("primaryTurns");
        QTest::addColumn<double>("secondaryTurns");
        // The two ratio columns hold whole numbers in lowest terms, whatever the turns are.
        // Fractional turns have to be scaled up before a common divisor is taken out: 75 : 11.4
        // becomes 750 : 114, and dividing by 6 gives 125 : 19.
        QTest::addColumn<double>("ratioPrimary");
        QTest::addColumn<double>("ratioSecondary");
        QTest::addColumn<bool>("stepUp");
        QTest::newRow("defaults") << 250.0 << 38.0 << 5.0 << 1250.0 << 190.0 << 125.0 << 19.0 << false;
        QTest::newRow("step-up") << 250.0 << 300.0 << 5.0 << 1250.0 << 1500.0 << 5.0 << 6.0 << true;
        // Equal voltages reduce to 1 : 1 and are not a step-up. The flag needs a secondary
        // strictly above the supply, and turnsDrawing relies on the same choice for its picture.
        QTest::newRow("equal above 1000") << 250.0 << 250.0 << 5.0 << 1250.0 << 1250.0 << 1.0 << 1.0 << false;
        QTest::newRow("fractional turns: 75 : 11.4 is 125 : 19, not its whole parts 75 : 11")
            << 250.0 << 38.0 << 0.3 << 75.0 << 11.4 << 125.0 << 19.0 << false;
        // Cutting 56.7 to 56 would change the ratio. Scaled by ten it is 10350 : 567, whose common
        // divisor 9 gives 1150 : 63.
        QTest::newRow("12.6V at 4.5 turns/V: 1035 : 56.7 is 1150 : 63 (230 : 12.6), not 1035 : 56")
            << 230.0 << 12.6 << 4.5 << 1035.0 << 56.7 << 1150.0 << 63.0 << false;
        // Two decimals need a scale of a hundred: 54510 : 2133, both divisible by 237, gives 230 :
        // 9, which is also the ratio of the voltages. The turns per volt cancel out.
        QTest::newRow("2.37 turns/V: 545.1 : 21.33 is 230 : 9, not 545 : 21")
            << 230.0 << 9.0 << 2.37 << 545.1 << 21.33 << 230.0 << 9.0 << false;
        QTest::newRow("four-decimal entries: 547.3066 : 28.9578 is 2333333 : 123456, the voltages' ratio")
            << 233.3333 << 12.3456 << 2.3456 << 547.30658848 << 28.95783936 << 2333333.0 << 123456.0 << false;
        // A shared factor above 1000 still divides out: the ratio is given in its lowest terms.
        QTest::newRow("divisor beyond 1000, 2002 : 3003 is 2 : 3")
            << 2002.0 << 3003.0 << 1.0 << 2002.0 << 3003.0 << 2.0 << 3.0 << true;
        QTest::newRow("1250 : 2500 is 1 : 2, not 2 : 4")
            << 250.0 << 500.0 << 5.0 << 1250.0 << 2500.0 << 1.0 << 2.0 << true;
    }
    void turns() {
        QFETCH(double, supply);
        QFETCH(double, secondary);
        QFETCH(double, perVolt);
        QFETCH(double, primaryTurns);
        QFETCH(double, secondaryTurns);
        QFETCH(double, ratioPrimary);
        QFETCH(double, ratioSecondary);
        QFETCH(bool, stepUp);
        const Turns t = transformerTurns(supply, secondary, perVolt);
        QVERIFY(near(t.primary, primaryTurns, 1e-3));
        QVERIFY(near(t.secondary, secondaryTurns, 1e-3));
        // The turn counts above are allowed a small tolerance as they may be fractions, while the
        // ratio terms are compared with QCOMPARE, whose margin for doubles is far too fine to let
        // a neighbouring whole number through.
        QCOMPARE(t.ratioPrimary, ratioPrimary);
        QCOMPARE(t.ratioSecondary, ratioSecondary);
        QCOMPARE(t.stepUp, stepUp);
    }

    // ---- The window ----

    void pages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        // The position of a button in this list is the number other tests pass to enterValue, and
        // the label at the same position shows its value. Buttons and labels are compared as whole
        // lists, so an extra, missing or reordered one fails. The picture and calculation texts
        // are looked up one by one and need not be complete.
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::newRow("half wave") << 0 << "Half Wave Rectifier."
                                   << QStringList{"AC Input V", "Series Resistor", "Resistor Load", "Smoothing C"}
                                   << QStringList{"100V", "5R", "1.50k", "100\u00b5F"}
                                   << QStringList{"Peak voltage Load = 99.07V", "Peak Current Load = 66.05mA",
                                                  "Voltage drop Rs = 330.23mV", "Voltage Ripple p-p = 13.21V",
                                                  "Ripple Voltage."}
                                   << QStringList{"Peak load Voltage = 100 - (0.330 + 0.6) = 99.07 = 99.07V",
                                                  "100 - 0.6",
                                                  // six figures: 0.0660 x 5 would not give 330.23mV
                                                  "Voltage drop Rs = 0.0660465 \u00d7 5 = 0.330 = 330.23mV",
                                                  "0.0660465"};
        // With no series resistor the later buttons move up one place: Smoothing C is button 2
        // here and button 3 on the half-wave page.
        QTest::newRow("bridge") << 1 << "Full Wave Bridge Rectifier."
                                << QStringList{"AC Input V", "Resistor Load", "Smoothing C"}
                                << QStringList{"100V", "1.50k", "100\u00b5F"}
                                << QStringList{"V load peak = 98.80V", "I load peak = 65.87mA", "V Ripple p-p = 6.59V"}
                                << QStringList{"Vload = 100 - (2 \u00d7 0.6) = 98.80 = 98.80V"};
        // The drawn circuit has its own 12V supply, apart from the 100V input of the other zener
        // pages: 12 - 5.10 = 6.90V across R1.
        QTest::newRow("characteristic") << 2 << "Zener Diode Characteristics." << QStringList{"Zener Voltage"}
                                        << QStringList{"5.10V"} << QStringList{"Zener", "Typical circuit arrangement."}
                                        << QStringList{"Volts drop across R1 = 12 - 5.10 = 6.90V"};
        QTest::newRow("regulation") << 3 << "Zener Diode Voltage Regulation."
                                    << QStringList{"DC Input V", "R1", "Zener Voltage"}
                                    << QStringList{"100V", "500R", "5.10V"}
                                    << QStringList{"R1 voltage drop = 94.90V", "I = 189.80mA",
                                                   // no load: R1's current is the zener's, not negligible
                                                   "With no load connected, all of this current flows through ZD1."}
                                    << QStringList{"Voltage dropped across R1 = 100 - 5.10 = 94.90 = 94.90V"};
        // Pages 4 and 5 look alike but button 2 differs: here it is the load current, on the next
        // page the total current. Button 3 differs too, the zener current here and the load
        // current there.
        QTest::newRow("series resistor") << 4 << "Zener Diode Series Resistor."
                                         << QStringList{"Input V", "Zener Voltage", "Load Current", "Zener Current"}
                                         << QStringList{"100V", "5.10V", "72mA", "47mA"}
                                         << QStringList{"Total Current Iin = 119mA", "Resistor value = 797.48R"}
                                         << QStringList{"Total current Iin = 0.072 + 0.047 = 0.119 = 119mA"};
        QTest::newRow("zener current") << 5 << "Zener Diode Current."
                                       << QStringList{"Input V", "Zener Voltage", "Total Current", "Load Current"}
                                       << QStringList{"100V", "5.10V", "72mA", "25mA"}
                                       << QStringList{"Zener Current = 47mA", "Zener Power = 239.70mW"}
                                       << QStringList{"Zener Current = 0.072 - 0.025 = 0.047 = 47mA"};
        // The load entries are resistances while the results labelled min and max are currents, so
        // Iload(max) = 12mA belongs to the 1k load and Iload(min) = 2.40mA to the 5k one.
        QTest::newRow("power rating") << 6 << "Zener Diode Power Rating."
                                      << QStringList{"Voltage Input", "Voltage Output", "Load min", "Load max"}
                                      << QStringList{"100V", "12V", "1k", "5k"}
                                      << QStringList{"Iz(min) = 76mA", "Iz(max) = 85.60mA", "Iload(min) = 2.40mA",
                                                     "Iload(max) = 12mA", "Power rating ZD1 = 1.03W"}
                                      << QStringList{"Power rating ZD1 = 12 \u00d7 0.0856 = 1.03W"};
        QTest::newRow("turns") << 7 << "Transformer Turns Ratio."
                               << QStringList{"Supply Voltage", "Sec Volts", "Pri Turns/Volt"}
                               << QStringList{"250V", "38V", "5"}
                               << QStringList{"Primary Turns = 1250", "Secondary Turns = 190",
                                              "Primary-to-Secondary Turns Ratio = 125 : 19"}
                               << QStringList{"Primary Turns = 250 \u00d7 5 = 1250",
                                              "Secondary Turns Required = 38 \u00d7 5 = 190"};
    }
    void pages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("POWER SUPPLY:   ") + title);
        QCOMPARE(pagecheck::visibleButtons(w), buttons);
        QCOMPARE(pagecheck::visibleLabels(w), labels);
        for (const QString& t : pictureTexts) VERIFY_SHOWS(w->Picture1, t);
        for (const QString& t : calculationTexts) VERIFY_SHOWS(w->Calcbox, t);
        QCOMPARE(shell::ToolbarMask(34), 15);
        // The defaults must open without a message: both rectifiers' ripples, 13.21V and 6.59V,
        // lie far below their peaks.
        QVERIFY(fx.boxes.empty());
        // Drawing the results again must give the same texts in the same order. A redraw that
        // added to the picture instead of replacing it would lengthen the list.
        const QStringList before = pagecheck::texts(w->Picture1);
        w->results();
        QCOMPARE(pagecheck::texts(w->Picture1), before);
    }

    // No current through R1 is an open circuit: R1 is infinite, never the last value worked.
    void zenerResistorWithoutCurrent() {
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(5);
        QVERIFY(w);
        // Button 2 on this page is the total current. With 0 there, R1 = (100 - 5.1) / 0, which
        // the worked line has to show as the infinity sign.
        QVERIFY(pagecheck::enterValue(w, 2, QStringLiteral("0")));
        VERIFY_SHOWS(w->Calcbox, QString::fromUtf8("= \u221E"));
    }

    // Neither a load nor a zener current: R1 carries nothing, an open circuit, never a resistor of 0R.
    void seriesResistorWithoutCurrent() {
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(4);
        QVERIFY(w);
        // Both parts of the total have to be 0 before R1 carries nothing; with either one left,
        // the resistor has a finite value.
        QVERIFY(pagecheck::enterValue(w, 2, QStringLiteral("0")));
        QVERIFY(pagecheck::enterValue(w, 3, QStringLiteral("0")));
        VERIFY_SHOWS(w->Calcbox, QString::fromUtf8("= \u221E"));
        VERIFY_SHOWS(w->Picture1, QString::fromUtf8("Resistor value = \u221E"));
        // The infinity check alone would pass if a 0R line were drawn as well, so the absence of
        // that text is asked for separately.
        QVERIFY(!pagecheck::texts(w->Picture1).contains(QStringLiteral("Resistor value = 0R")));
        QVERIFY(std::isinf(zenerSeriesResistor(100, 5.1, 0, 0).resistance));
    }

    // R1 with no current through it is an open circuit: both zener pages label it infinite beside the drawn R1,
    // as their worked lines state, never a blank or a last value.
    void openCircuitR1Labelled_data() {
        QTest::addColumn<int>("page");
        // The buttons to set to 0 differ by page: on page 4 the load and zener currents add up to
        // R1's current, on page 5 the total current is a single entry.
        QTest::addColumn<QList<int>>("zeroed");
        QTest::addColumn<double>("resistance");
        QTest::newRow("series resistor: no load and no zener current, R1 open")
            << 4 << QList<int>{2, 3} << zenerSeriesResistor(100, 5.1, 0, 0).resistance;
        QTest::newRow("zener current: no total current, R1 open (was left without a label)")
            << 5 << QList<int>{2} << zenerCurrentDesign(100, 5.1, 0, 0).resistance;
    }
    void openCircuitR1Labelled() {
        QFETCH(int, page);
        QFETCH(QList<int>, zeroed);
        QFETCH(double, resistance);
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(page);
        QVERIFY(w);
        for (int button : zeroed) QVERIFY(pagecheck::enterValue(w, button, QStringLiteral("0")));
        // The sign matters: 94.9V over no current is positive infinity, and a negative one would
        // pass isinf alone.
        QVERIFY(std::isinf(resistance) && resistance > 0);
        VERIFY_SHOWS(w->Calcbox, QString::fromUtf8("= \u221E"));
        QVERIFY(pagecheck::texts(w->Picture1).contains(QString::fromUtf8("\u221E")));
    }

    // LoadCurrent is a result on the rectifier pages and an entry on the zener current page. Both
    // pages are opened under one fixture, so the bridge's 0.065867 has to replace the half-wave's
    // 0.066047; the gap of 0.00018 is far wider than the tolerance.
    void rectifiersStoreTheirPeakLoadCurrent() {
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(0);
        QVERIFY(near(w->LoadCurrent, 99.4 / 1505, 1e-6));
        w = openPage(1);
        QVERIFY(near(w->LoadCurrent, 98.8 / 1500, 1e-6));
    }

    // A bridge fed below its two diode drops passes nothing, and no larger C1 is asked for; the note names the
    // diodes that conduct together.
    void bridgeBelowTwoDiodeDrops() {
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(1);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Note: D1 and D4 conduct together on one half cycle, D2 and D3 on the other."));
        // 1V is the lowest input the page accepts, so the entry itself raises no limit message,
        // yet it is below the 1.2V the two diodes take. An empty box list therefore shows that the
        // ripple warning stays silent too.
        QVERIFY(pagecheck::enterValue(w, 0, "1"));
        QVERIFY(fx.boxes.empty());
        VERIFY_SHOWS(w->Picture1, QStringLiteral("V load peak = 0V"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("V Ripple p-p = 0V"));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("so no current flows and the load sees 0V, with no ripple."));
    }

    // The bridge's ripple line: the current over 100 x C, the current with the digits the shown ripple needs.
    void bridgeRippleLineGivesItsRipple_data() {
        // Each row gives the three entries, then the pieces of the worked line. Resistances are
        // typed in ohms and the capacitance in microfarads, so 2200 is shown as 0.0022 in the
        // divisor.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("capacitance");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("ripple");
        QTest::addColumn<QString>("divisor");
        const QString x = QStringLiteral(" \u00d7 ");
        // 98.8 / 1500 is 0.0658667. Three figures are enough here, since 0.0659 / (100 x 0.0001)
        // already gives the shown 6.59. The rows below need more, and the current is lengthened
        // just until the division agrees.
        QTest::newRow("defaults") << "100" << "1500" << "100" << "0.0659" << "= 6.59 = 6.59V" << "100" + x + "0.0001";
        QTest::newRow("230V 4k7 2200uF: 0.0487 / 0.22 is 221.36mV, the ripple 221.28mV")
            << "230" << "4700" << "2200" << "0.048681" << "= 0.221 = 221.28mV" << "100" + x + "0.0022";
        // 0.06586667 / (100 x 8.2E-09) is 80325.21, the ripple 80325.20.
        QTest::newRow("8.2nF: the shown factors give the shown result")
            << "100" << "1500" << "0.0082" << "0.065866667" << "= 80325.20 = 80.33kV > peak" << "100" + x + "8.2E-09";
        // 0.065867 / (100 x 0.000679) is 970.05mV, the ripple 970.20mV: the capacitance as entered.
        QTest::newRow("678.9uF: the shown factors give the shown result")
            << "100" << "1500" << "678.9" << "0.065867" << "= 0.970 = 970.20mV" << "100" + x + "0.0006789";
    }
    void bridgeRippleLineGivesItsRipple() {
        QFETCH(QString, input);
        QFETCH(QString, load);
        QFETCH(QString, capacitance);
        QFETCH(QString, current);
        QFETCH(QString, ripple);
        QFETCH(QString, divisor);
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(1);
        QVERIFY(pagecheck::enterValue(w, 0, input));
        QVERIFY(pagecheck::enterValue(w, 1, load));
        QVERIFY(pagecheck::enterValue(w, 2, capacitance));
        const QStringList lines = pagecheck::texts(w->Calcbox);
        // The fraction is several texts in Calcbox, drawn in a fixed order: heading, current,
        // divisor, result. The test finds the heading and counts on from it, so a text drawn in
        // between would shift all three.
        const qsizetype at = lines.indexOf(QStringLiteral("Ripple voltage ="));
        // indexOf gives -1 when the heading is missing. QVERIFY2 leaves the function on failure,
        // which keeps the three reads below within the list.
        QVERIFY2(at >= 0 && at + 3 < lines.size(), qPrintable(joined(w->Calcbox)));
        QCOMPARE(lines[at + 1], current);
        QCOMPARE(lines[at + 3], ripple);
        QCOMPARE(lines[at + 2], divisor);
    }

    // The half-wave lines at a set of entries: the series drop's current and the smoothing capacitance carry the
    // digits the shown drop and ripple need.
    void halfWaveLinesAtEntries_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("lines");
        const QString x = QStringLiteral(" \u00d7 ");
        // 94.2753 x 20.243 is 1908.41, the drop 1908.42V; 94.27534 / (50 x 0.00115) is 1639.57, the ripple 1646.73.
        QTest::newRow("2482.7V, Rs 20.243, 1145uF: the shown factors give the shown result")
            << QStringList{"2482.7", "20.243", "6.0852", "1145"}
            << QStringList{"Voltage drop Rs = 94.27534" + x + "20.243 = 1908.42 = 1.91kV", "50" + x + "0.001145",
                           "= 1646.73 = 1.65kV > peak"};
    }
    void halfWaveLinesAtEntries() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, lines);
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(0);
        QVERIFY(w);
        // The entries go in by button order: input, series resistor, load, capacitance. The lines
        // are read after the last one, so they show all four at once: the current is (2482.7 -
        // 0.6) / (20.243 + 6.0852) = 94.2753A.
        for (int i = 0; i < entries.size(); ++i) QVERIFY(pagecheck::enterValue(w, i, entries[i]));
        for (const QString& t : lines) VERIFY_SHOWS(w->Calcbox, t);
    }

    // The worked lines at an entry: their shown factors give their shown results and unit forms.
    void workedLinesAtEntries_data() {
        // Each row changes one button from the page's defaults and states the lines that follow.
        // The rule behind them is that a reader who works the shown factors gets the shown result,
        // so the factors carry extra digits where rounding would spoil it, and the unit form after
        // the second equals sign is rounded to two decimals.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("lines");
        const QString x = QStringLiteral(" \u00d7 ");
        // 12.35 - 0.6 over 1505 is 0.0078073, not the shown 0.00780: the input as entered gives it.
        QTest::newRow("half-wave peak current: the shown factors give the shown result")
            << 0 << 0 << "12.345" << QStringList{"12.345 - 0.6", "= 0.00780 = 7.80mA"};
        // 0.0657257 x 12.35 is 0.8117, the drop 0.811 = 811.38mV.
        QTest::newRow("half-wave series drop: the shown factors give the shown result")
            << 0 << 1 << "12.345" << QStringList{"Voltage drop Rs = 0.0657257" + x + "12.345 = 0.811 = 811.38mV"};
        // 100 - (99.24 + 0.6) is 0.16, the load's 162.75mV needs the drop's 99.23725.
        QTest::newRow("half-wave load voltage: the shown factors give the shown result")
            << 0 << 2 << "0.0082"
            << QStringList{"Peak load Voltage = 100 - (99.23725 + 0.6) = 0.163 = 162.75mV"};
        // 19.8475 / 0.005 is 3969.50, the ripple 3969.49.
        QTest::newRow("half-wave ripple: the shown factors give the shown result")
            << 0 << 2 << "0.0082" << QStringList{"19.84745", "= 3969.49 = 3.97kV > peak"};
        // 94.90 / 12.35 is 7.68, the current through 12.345 ohms 7.69A.
        QTest::newRow("zener regulation current: the shown factors give the shown result")
            << 3 << 1 << "12.345" << QStringList{"100 - 5.10", "12.345", "= 7.69 = 7.69A"};
        // The subtraction ends exactly at three decimals, so the plain result keeps all of them
        // and the rounding to 87.66V is left to the unit form.
        QTest::newRow("zener regulation drop: the shown factors give the shown result, 87.655 exact")
            << 3 << 2 << "12.345" << QStringList{"Voltage dropped across R1 = 100 - 12.345 = 87.655 = 87.66V"};
        QTest::newRow("series resistor total current: the shown factors give the shown result, 12.392 exact")
            << 4 << 2 << "12.345" << QStringList{"Total current Iin = 12.345 + 0.047 = 12.392 = 12.39A"};
        // 7.25 / 0.119 is 60.92, the resistor 60.88R.
        QTest::newRow("series resistor value: the shown factors give the shown result")
            << 4 << 0 << "12.345" << QStringList{"12.345 - 5.10", "= 60.88 = 60.88R"};
        // (12.345 - 5.10) / 0.072 = 7.245 / 0.072 = 100.625 exactly, so again the full value
        // stands before the rounded one.
        QTest::newRow("zener current R1: the shown factors give the shown result, 100.625 exact")
            << 5 << 0 << "12.345" << QStringList{"12.345 - 5.10", "= 100.625 = 100.63R"};
        // 5.10 x 7.28 is 37.13, the zener's 7.275A gives the shown 37.10W.
        QTest::newRow("zener power: the shown factors give the shown result, 37.1025 exact")
            << 5 << 2 << "7.3" << QStringList{"Zener Power = 5.10" + x + "7.275 = 37.1025 = 37.10W"};
        // Iin 8.2mA under the 25mA load: 5.10 x (-0.0168) read as 85.68mW, a power ZD1 cannot take.
        QTest::newRow("zener current below the load: ZD1 stops regulating, no power")
            << 5 << 2 << "0.0082"
            << QStringList{"Zener Current = 0.0082 - 0.025 = (-0.0168) < 0: ZD1 stops regulating",
                           "Zener Power = 0W: the load needs more than Iin."};
        // (100 - 12.35) / 1000 - 12.35 / 1000 is 75.30mA, the zener's 75.31mA.
        QTest::newRow("zener minimum and maximum currents: the shown factors give the shown result")
            << 6 << 1 << "12.345" << QStringList{"100 - 12.345", "= 75.31mA", "= 85.19mA"};
        // 12 / 12.35 is 971.66mA, the load's 972.05mA.
        QTest::newRow("largest load current: the shown factors give the shown result")
            << 6 << 2 << "12.345" << QStringList{"12.345", "= 972.05mA"};
        // 0.47 x 0.0994 is 46.72mW, the rating 46.73mW.
        QTest::newRow("zener power rating: the shown factors give the shown result")
            << 6 << 1 << "0.47" << QStringList{"Power rating ZD1 = 0.47" + x + "0.099436 = 46.73mW"};
        // 250 x 12.35 is 3087.50 and 38 x 12.35 is 469.30, the turns 3086.25 and 469.11.
        QTest::newRow("primary and secondary turns: the shown factors give the shown result")
            << 7 << 2 << "12.345"
            << QStringList{"Primary Turns = 250" + x + "12.345 = 3086.25",
                           "Secondary Turns Required = 38" + x + "12.345 = 469.11"};
    }
    void workedLinesAtEntries() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QStringList, lines);
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(page);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, button, entry));
        for (const QString& t : lines) VERIFY_SHOWS(w->Calcbox, t);
    }

    void rippleWarningOncePerChange_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("capacitance");
        QTest::addColumn<QString>("calculation");
        QTest::addColumn<QString>("shown");
        // The formula's value is worked, then the ripple shown is the whole peak it cannot exceed.
        QTest::newRow("half wave 10uF") << 0 << "10"
                                        << "132.09V > peak" << "Voltage Ripple p-p = 99.07V";
        QTest::newRow("bridge 5uF") << 1 << "5"
                                    << "131.73V > peak" << "V Ripple p-p = 98.80V";
    }
    void rippleWarningOncePerChange() {
        QFETCH(int, page);
        QFETCH(QString, capacitance);
        QFETCH(QString, calculation);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(page);
        // Smoothing C is the fourth button of the half-wave page and the third of the bridge page,
        // which has no series resistor.
        const int index = page == 0 ? 3 : 2;
        QVERIFY(pagecheck::enterValue(w, index, capacitance));
        // One entry gives one box, although the entry may lead to more than one drawing of the
        // page.
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Result error."));
        QCOMPARE(fx.boxes[0].prompt, kRippleMessage);
        // The page and its calculations are drawn in full.
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Ripple Voltage."));
        VERIFY_SHOWS(w->Picture1, shown);
        // The calculation's figure is searched for inside the texts and may be part of a longer
        // one. It is the formula's 132.09V, while the picture shows the limited 99.07V, so the two
        // places are expected to differ.
        QVERIFY2(!pagecheck::texts(w->Calcbox).filter(calculation).isEmpty(), qPrintable(joined(w->Calcbox)));
        // Redraws that the user did not ask for say nothing more; the next change says it again.
        w->results();
        // Neither a call to results() nor a resize is an entry by the user, so the count of boxes
        // has to stay at one after both.
        w->Form_Resize();
        QCOMPARE(int(fx.boxes.size()), 1);
        // The same capacitance is typed again. The warning goes by the act of entering and not by
        // whether the value differs, so a second box is due.
        QVERIFY(pagecheck::enterValue(w, index, capacitance));
        QCOMPARE(int(fx.boxes.size()), 2);
        // Choosing the page again restores 100uF: no warning.
        shell::callProc1(w);
        QCOMPARE(int(fx.boxes.size()), 2);
    }

    void veryLargeC1EndsTheDischargeAtTheLastStep() {
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(0);
        // The entry is in microfarads, so a million of them is stored as 1 farad. The ripple is
        // then 0.0660465 / (50 x 1) = 1.3mV on a 99V peak, far below the 0.06% at which the search
        // can still find a meeting point.
        QVERIFY(pagecheck::enterValue(w, 3, "1000000"));
        QCOMPARE(w->SmoothingCapacitance, 1.0);
        QVERIFY(fx.boxes.empty());
        // The two discharge lines from the peaks end where the search ended, on its 22nd step.
        QList<double> ends;
        // Picks the discharge lines by their colour and by their starting points at the two peaks,
        // 45 units apart. The 60 added to x appears in the other drawing checks as well.
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.colour == drawing::colourOf(12) &&
                (op.p1.x() == 372 + 60 || op.p1.x() == 417 + 60))
                ends << op.p2.x();
        // The step number goes straight into x, one unit per step, so the lines end at 22 + 360 +
        // 45 + 60 = 487 and 532. A search ending at step 8 would put them 14 units further left.
        // The list is in drawing order, the first peak before the second.
        QCOMPARE(ends, (QList<double>{22 + 360 + 45 + 60, 22 + 360 + 90 + 60}));
    }

    void theory_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("paragraphs");
        // Indexed by page: the number of theory paragraphs each page fills, out of four.
        const int filled[] = {4, 2, 4, 3, 2, 3, 3, 3};
        for (int p = 0; p < 8; ++p) QTest::addRow("page %d", p) << p << filled[p];
    }
    void theory() {
        QFETCH(int, page);
        QFETCH(int, paragraphs);
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(page);
        w->TheoryButton();
        const QString texts[] = {shell::TheoryText1, shell::TheoryText2, shell::TheoryText3, shell::TheoryText4};
        // Paragraphs are filled from the first without gaps and the rest must be empty. As the
        // four texts belong to the shell and not to the window, a paragraph left over from another
        // page would show up here.
        for (int i = 0; i < 4; ++i) QCOMPARE(texts[i].isEmpty(), i >= paragraphs);
        if (page == 0) QVERIFY(shell::TheoryText3.contains(QStringLiteral("say 25\u00b5F.")));
        // The UK's declared mains voltage is 230V.
        if (page == 7) QVERIFY(shell::TheoryText1.contains(QStringLiteral("The UK mains of 230V is too high")));
    }

    // Sentences of the theory notes that a textbook words otherwise.
    void theorySentences_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("absent");
        QTest::newRow("half wave: with C1 charged, D1 conducts only 0.6V above C1's voltage, not from 0.6V")
            << 0 << "once the input rises 0.6V above the voltage held on C1" << "once the input rises above 0.6V,";
        QTest::newRow("half wave: D1 is cut off for most of the positive half cycle too, not only the negative")
            << 0 << "For the rest of the cycle the diode is cut off" << "In the negative half cycles the diode is cut off";
    }
    void theorySentences() {
        QFETCH(int, page);
        QFETCH(QString, present);
        QFETCH(QString, absent);
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(page);
        w->TheoryButton();
        // The paragraphs are joined so that a row need not say which of them holds its sentence.
        // Both checks are needed: the wanted wording could be added while the unwanted one
        // remained.
        const QString all = shell::TheoryText1 + shell::TheoryText2 + shell::TheoryText3 + shell::TheoryText4;
        QVERIFY2(all.contains(present), qPrintable(all));
        QVERIFY2(!all.contains(absent), qPrintable(all));
    }

    void limits_data() {
        // The rows cover three ways of treating an entry. It may be moved to the limit (0.5 is
        // stored as 1V), refused with the former value kept (150 leaves the zener at 5.1V), or
        // stored by magnitude while the label keeps the sign (-3 is stored as 3 and shown as -3V).
        // limitedTo is the end of the message expected, and empty where no message is due.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("limitedTo");
        QTest::newRow("input at least 1V") << 0 << 0 << "0.5"
                                           << "InputVolts" << 1.0 << "1V"
                                           << "1V";
        QTest::newRow("input within") << 0 << 0 << "50"
                                      << "InputVolts" << 50.0 << "50V"
                                      << "";
        QTest::newRow("curve at most 8V") << 2 << 0 << "12"
                                          << "CurveZenerVolts" << 8.0 << "8V"
                                          << "8V";
        QTest::newRow("curve at least 1V") << 2 << 0 << "0.2"
                                           << "CurveZenerVolts" << 1.0 << "1V"
                                           << "1V";
        QTest::newRow("curve by magnitude") << 2 << 0 << "-3"
                                            << "CurveZenerVolts" << 3.0 << "-3V"
                                            << "";
        // A zener needs a supply above its own voltage: an entry that leaves nothing across R1 is refused and the
        // value in use stays.
        QTest::newRow("zener below input") << 3 << 2 << "150"
                                           << "ZenerVolts" << 5.1 << "5.10V"
                                           << "100V";
        // The limit works from both sides: the zener cannot be raised to the input, nor the input
        // lowered to the zener. The message names the other value, here 5.10V, while the label
        // still shows the 100V that stays in use.
        QTest::newRow("input above zener") << 3 << 0 << "3"
                                           << "InputVolts" << 100.0 << "100V"
                                           << "5.10V";
        QTest::newRow("design zener below input") << 4 << 1 << "120"
                                                  << "ZenerVolts" << 5.1 << "5.10V"
                                                  << "100V";
        // Equality is refused on the design pages, since an input of 5.1V would leave nothing
        // across R1 to work a resistor from.
        QTest::newRow("design input equal to zener") << 4 << 0 << "5.1"
                                                     << "InputVolts" << 100.0 << "100V"
                                                     << "5.10V";
        QTest::newRow("design zener equal to input") << 4 << 1 << "100"
                                                     << "ZenerVolts" << 5.1 << "5.10V"
                                                     << "100V";
        QTest::newRow("current page input equal to zener") << 5 << 0 << "5.1"
                                                           << "InputVolts" << 100.0 << "100V"
                                                           << "5.10V";
        // This limit moves the entry instead of refusing it: 0.1A becomes the load current of
        // 72mA, and both the stored value and the label show it.
        QTest::newRow("zener current at most load") << 4 << 3 << "0.1"
                                                    << "ZenerCurrent" << 0.072 << "72mA"
                                                    << "72mA";
        QTest::newRow("load at most total") << 5 << 3 << "0.1"
                                            << "LoadCurrent" << 0.072 << "72mA"
                                            << "72mA";
        QTest::newRow("load within total") << 5 << 3 << "0.05"
                                           << "LoadCurrent" << 0.05 << "50mA"
                                           << "";
        // Unlike on pages 3 to 5, the output may equal the input here: 150 is brought down to 100V
        // and kept. The arithmetic for that case is covered in zenerDesigns, where the rating
        // comes out as 0.
        QTest::newRow("output at most input") << 6 << 1 << "150"
                                              << "OutputVolts" << 100.0 << "100V"
                                              << "100V";
        QTest::newRow("input at least output") << 6 << 0 << "10"
                                               << "InputVolts" << 12.0 << "12V"
                                               << "12V";
        // The two load limits hold each other in order: the minimum stops at the maximum in use,
        // and in the row after next to it the maximum stops at the minimum. Equal values are
        // accepted.
        QTest::newRow("minimum at most maximum") << 6 << 2 << "6000"
                                                 << "MinimumLoad" << 5000.0 << "5k"
                                                 << "5k";
        QTest::newRow("maximum at least minimum") << 6 << 3 << "500"
                                                  << "MaximumLoad" << 1000.0 << "1k"
                                                  << "1k";
        QTest::newRow("supply by magnitude") << 7 << 0 << "-300"
                                             << "SupplyVolts" << 300.0 << "-300V"
                                             << "";
        QTest::newRow("no turns per volt is no winding: 0 is refused, 5 stays") << 7 << 2 << "0"
                                                                                << "TurnsPerVolt" << 5.0 << "5"
                                                                                << "greater than 0";
        // Any small positive figure is taken as it is, fractions included, so the refusal in the
        // row above concerns 0 and not low values.
        QTest::newRow("turns per volt unlimited") << 7 << 2 << "0.3"
                                                  << "TurnsPerVolt" << 0.3 << "0.3"
                                                  << "";
    }
    void limits() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(double, stored);
        QFETCH(QString, label);
        QFETCH(QString, limitedTo);
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(page);
        QVERIFY(pagecheck::enterValue(w, index, entry));
        // The stored value and the label are checked apart because they can differ on purpose: for
        // -300 the variable holds 300 and the label reads -300V.
        QVERIFY(near(w->*variable(name), stored, 1e-6));
        QCOMPARE(w->InputLabel[size_t(index)]->caption(), label);
        if (limitedTo.isEmpty()) {
            // The test for an empty list inside the message is needed because QVERIFY2 may
            // evaluate its description even when the check passes, and reading the first box would
            // then go out of range.
            QVERIFY2(fx.boxes.empty(),
                     qPrintable(fx.boxes.empty() ? QString() : fx.boxes[0].title + fx.boxes[0].prompt));
        } else {
            // Exactly one message per limited entry. Its prompt is checked by its ending alone,
            // the limit itself, which leaves the wording before it free.
            QCOMPARE(int(fx.boxes.size()), 1);
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            QVERIFY2(fx.boxes[0].prompt.endsWith(limitedTo), qPrintable(fx.boxes[0].prompt));
        }
    }

    void everyChoiceRestoresTheDefaults() {
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(4);
        // Both entries lie within the limits and differ from the defaults, so a value carried over
        // to page 5 would be seen: the input would read 50V instead of 100V.
        QVERIFY(pagecheck::enterValue(w, 2, "0.09"));
        QVERIFY(pagecheck::enterValue(w, 0, "50"));
        w = openPage(5);
        QCOMPARE(w->LoadOrTotalCurrent, 0.072);
        QCOMPARE(w->LoadCurrent, 0.025);
        QCOMPARE(w->InputVolts, 100.0);
        QCOMPARE(pagecheck::visibleLabels(w), (QStringList{"100V", "5.10V", "72mA", "25mA"}));
    }

    void characteristicFollowsTheZenerVoltage_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("knee");
        // The knee moves 20 units to the left for each volt, from 365 at 0V: 365 - 20 x 5.1 = 263,
        // 365 - 20 x 8 = 205 and 365 - 20 x 1 = 345. The rows hold the default and both ends of
        // the range the page accepts.
        QTest::newRow("default") << "" << 263.0;
        QTest::newRow("8V") << "8" << 205.0;
        QTest::newRow("1V") << "1" << 345.0;
    }
    void characteristicFollowsTheZenerVoltage() {
        QFETCH(QString, entry);
        QFETCH(double, knee);
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(2);
        if (!entry.isEmpty()) QVERIFY(pagecheck::enterValue(w, 0, entry));
        // The knee's arc of radius 11 is centred where the reverse line ends.
        bool found = false;
        // Every arc of radius 11 overwrites the result, so the last one drawn decides. The curve
        // is expected to have its knee arc there, and with no such arc found stays false.
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Circle && op.radius == 11) found = op.p1.x() == knee + 60;
        QVERIFY(found);
        // No current label at the axis; 5mA on both sides of it.
        int fives = 0;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->text == QStringLiteral("5mA")) ++fives;
        // An exact count, so that a third 5mA, such as one at the axis, fails just as a missing
        // one does.
        QCOMPARE(fives, 2);
    }

    // The breakdown line and the circuit's labels leave the characteristic's marks readable at any zener voltage,
    // and the value columns stay inside the picture.
    void zenerCharacteristicMarksClear_data() {
        // The shared helper declares the columns: form name, page, entries to make, and the labels
        // that must be clear. An entry is written as button=value, so "1=3.75" types 3.75 into
        // button 1, and an empty list keeps the defaults.
        pagecheck::labelsClearColumns();
        QTest::newRow("6V: the breakdown struck through the 6V mark")
            << "PowerSupply" << 2 << QStringList{"0=6"} << QStringList{"6V"};
        QTest::newRow("4V") << "PowerSupply" << 2 << QStringList{"0=4"} << QStringList{"4V"};
        QTest::newRow("8V") << "PowerSupply" << 2 << QStringList{"0=8"} << QStringList{"8V"};
        QTest::newRow("1V: the breakdown ran down through the reverse current marks")
            << "PowerSupply" << 2 << QStringList{"0=1"} << QStringList{"10mA", "15mA", "20mA", "25mA"};
        QTest::newRow("default 5.10V") << "PowerSupply" << 2 << QStringList{} << QStringList{"5.10V"};
        QTest::newRow("zener rating defaults: the load current's path ran through ZD1 and its 12V")
            << "PowerSupply" << 6 << QStringList{} << QStringList{"ZD1", "12V"};
        // The label comes from (100 - 3.75) / 1000 - 3.75 / 5000 = 0.0955A through 3.75V, which is
        // 358.13mW. It is longer than the default's 1.03W and so tests the width of the column.
        QTest::newRow("zener rating at 3.75V out: its 358.13mW ran past the picture's edge")
            << "PowerSupply" << 6 << QStringList{"1=3.75"} << QStringList{"Power rating ZD1 = 358.13mW"};
        QTest::newRow("zener rating at 7.3V out: ZD1's 7.30V ran into the load current's path")
            << "PowerSupply" << 6 << QStringList{"1=7.3"} << QStringList{"7.30V"};
        QTest::newRow("zener rating at 12.345V out: ZD1's 12.35V ran into the load's lead")
            << "PowerSupply" << 6 << QStringList{"1=12.345"} << QStringList{"12.35V", "RLoad (average)"};
        // The output limit lets 100V stand equal to the input, which gives the widest voltage
        // label of these rating rows together with a zener that carries nothing.
        QTest::newRow("zener rating at 100V out: ZD1's 100V ran into the load current's path")
            << "PowerSupply" << 6 << QStringList{"1=100"} << QStringList{"100V", "Regulated Output"};
    }
    void zenerCharacteristicMarksClear() { pagecheck::verifyLabelsClear(); }

    void turnsDrawing_data() {
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<int>("loops");
        QTest::addColumn<int>("loopColour");
        QTest::addColumn<QString>("ratio");
        // Only the secondary winding changes between the drawings: 7 loops in colour 1 for
        // step-down, 17 in colour 0 for step-up. Equal voltages use the step-down drawing, as
        // transformerTurns does not count them as a step-up.
        QTest::newRow("step-down") << "" << 7 << 1 << "125 : 19";
        QTest::newRow("step-up") << "300" << 17 << 0 << "5 : 6";
        QTest::newRow("equal") << "250" << 7 << 1 << "1 : 1";
    }
    void turnsDrawing() {
        QFETCH(QString, secondary);
        QFETCH(int, loops);
        QFETCH(int, loopColour);
        QFETCH(QString, ratio);
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(7);
        if (!secondary.isEmpty()) QVERIFY(pagecheck::enterValue(w, 1, secondary));
        QColor colour;
        // The count is taken first because the call also fills in the colour that the next line
        // compares. Without any loop the colour would remain an invalid QColor.
        QCOMPARE(loopsAt(w->Picture1, 310 + 60, &colour), loops);
        QCOMPARE(colour, drawing::colourOf(loopColour));
        // The primary has 11 loops in every row, so it does not follow the voltage, and its colour
        // is not asked for.
        QCOMPARE(loopsAt(w->Picture1, 280 + 60), 11);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Primary-to-Secondary Turns Ratio = ") + ratio);
    }

    void fractionalTurnsKeepTheirFraction() {
        testsupport::ShellFixture fx(true);
        PowerSupply* w = openPage(7);
        QVERIFY(pagecheck::enterValue(w, 2, "0.3"));
        // The ratio is the turn counts' own, 75 : 11.4, in its lowest whole terms.
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Primary-to-Secondary Turns Ratio = 125 : 19"));
        // value(0) gives an empty string when no text matches, so a missing line ends in a failed
        // check and not in a read past the list. The ratio line is not caught by the filter, as
        // its wording runs on with "Ratio" after "Turns".
        const QString shown = pagecheck::texts(w->Picture1).filter(QStringLiteral("Secondary Turns = ")).value(0);
        // 38 x 0.3 = 11.4 turns. The start of the text is compared, which is enough to tell it
        // from a count cut down to 11.
        QVERIFY2(shown.startsWith(QStringLiteral("Secondary Turns = 11.4")), qPrintable(shown));
        QVERIFY(fx.boxes.empty());
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file:
// without it the class's meta-object code would not be compiled in, and the test would fail to
// link.
VOLTARUNE_TEST_CLASS(TestPowerSupply)
#include "test_powersupply.moc"
