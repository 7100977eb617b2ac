// The energy transfer and cost window: charge, energy, units and cost, the meter reading and the energy that
// heats water, each page's own defaults at its set-up, and the two bounded entries of the water page.
#include <QtTest>
#include "support/TestMain.h"

#include "platform/forms/Form.h"
#include "shell/Framework.h"
#include "support/Fixture.h"
#include "support/LayoutChecks.h"
#include "support/PageChecks.h"
#include "topics/machines/ElectricalTariff.h"

#include <cmath>

using namespace topics::machines;

namespace {

// Opens the window on one of its four pages: 0 charge, 1 tariff, 2 metering, 3 heating water. The
// tests check the returned pointer with QVERIFY before they use it, since QVERIFY leaves the test
// function at a failure.
ElectricalTariff* openPage(int page) {
    return pagecheck::openPage<ElectricalTariff>(QStringLiteral("ElectricalTariff"), page);
}

// The tolerance is relative for expected values above 1 in size and absolute below that, so an
// expected 0 still has room for rounding. For 51840000 at 1e-6 the margin is 51.84; for 0 it is
// 1e-6. An infinite or NaN result fails against a finite expected value, and an infinite expected
// value can't be matched either, because infinity less infinity is NaN.
bool near(double actual, double expected, double tolerance) {
    return std::fabs(actual - expected) <= tolerance * std::max(1.0, std::fabs(expected));
}

// The y of the water's surface ellipse: the colour-9 ellipse round the tank's centre.
double surfaceY(const picture::PictureBox* p) {
    // The first match wins, so after a second entry the answer is right only if the log no longer
    // holds the earlier drawing. The centre must lie at x = 210 exactly; moving the tank sideways
    // in the picture means changing this number too.
    for (const picture::DrawOp& op : p->drawLog())
        if (op.kind == picture::DrawOp::Circle && op.colour == QColor(0, 0, 255) && op.p1.x() == 210) return op.p1.y();
    // No surface was found. The expected heights are 107 and 199, so -1 fails the comparison
    // instead of passing as a position.
    return -1;
}

}  // namespace

// Qt Test runs the private slots as tests and pairs a slot with the rows of the slot that has its
// name plus _data, wherever the two stand in the class. Column names and types must agree with the
// QFETCH lines of the paired slot, or the fetch fails at run time. The first slots call the free
// functions directly; the later ones open a page under a ShellFixture and read back what it drew
// or stored.
class TestElectricalTariff : public QObject {
    Q_OBJECT
private slots:
    // ---- Arithmetic ----

    void charge_data() {
        QTest::addColumn<double>("amps");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("ampHours");
        QTest::addColumn<double>("charge");
        QTest::addColumn<double>("hours");
        // Charge is 3.75 x 25 = 93.75 C, and the charging period is 140 / 3.75 = 37.3333 h. The
        // seconds play no part in the hours, which come from the ampere-hours.
        QTest::newRow("defaults") << 3.75 << 25.0 << 140.0 << 93.75 << 37.3333;
        QTest::newRow("10 A for an hour") << 10.0 << 3600.0 << 200.0 << 36000.0 << 20.0;
        // With no current the function returns 0 hours rather than dividing by 0. The window shows
        // the infinity sign for the same case, which noCurrentIsAnEndlessCharge checks, so the 0
        // is a marker for the caller and not a period to print.
        QTest::newRow("no current") << 0.0 << 25.0 << 140.0 << 0.0 << 0.0;
    }
    void charge() {
        QFETCH(double, amps);
        QFETCH(double, seconds);
        QFETCH(double, ampHours);
        QFETCH(double, charge);
        QFETCH(double, hours);
        const BatteryCharge c = batteryCharge(amps, seconds, ampHours);
        QVERIFY(near(c.charge, charge, 1e-6));
        QVERIFY(near(c.hours, hours, 1e-5));
    }

    void tariff_data() {
        QTest::addColumn<double>("volts");
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("power");
        QTest::addColumn<double>("joules");
        QTest::addColumn<double>("wattHours");
        QTest::addColumn<double>("pence");
        QTest::addColumn<QString>("cost");
        // Traced through: 120 / 5 = 24 A, 24 x 120 = 2880 W, 2880 x 18000 s = 51840000 J. Five
        // hours at 2880 W are 14400 Wh or 14.4 units, and 14.4 x 7.4 = 106.56 pence, which rounds
        // to 1.07 pounds.
        QTest::newRow("defaults") << 120.0 << 5.0 << 18000.0 << 7.4 << 24.0 << 2880.0 << 51840000.0 << 14400.0
                                  << 106.56 << QString::fromUtf8("\u00a31.07");
        QTest::newRow("an hour at 230 V") << 230.0 << 23.0 << 3600.0 << 10.0 << 10.0 << 2300.0 << 8280000.0
                                          << 2300.0 << 23.0 << QString::fromUtf8("\u00a30.23");
        // A price of 0 must leave the electrical figures as they were and still give a cost with
        // two decimals.
        QTest::newRow("free") << 230.0 << 23.0 << 3600.0 << 0.0 << 10.0 << 2300.0 << 8280000.0 << 2300.0 << 0.0
                              << QString::fromUtf8("\u00a30.00");
    }
    void tariff() {
        QFETCH(double, volts);
        QFETCH(double, ohms);
        QFETCH(double, seconds);
        QFETCH(double, price);
        QFETCH(double, current);
        QFETCH(double, power);
        QFETCH(double, joules);
        QFETCH(double, wattHours);
        QFETCH(double, pence);
        QFETCH(QString, cost);
        const EnergyTariff t = energyTariff(volts, ohms, seconds, price);
        QVERIFY(near(t.current, current, 1e-6));
        QVERIFY(near(t.power, power, 1e-6));
        QVERIFY(near(t.joules, joules, 1e-6));
        QVERIFY(near(t.wattHours, wattHours, 1e-6));
        // Units have no column of their own: they are tied to the watt-hours of the row, one unit
        // for 1000 Wh.
        QVERIFY(near(t.units, wattHours / 1000, 1e-6));
        QVERIFY(near(t.pence, pence, 1e-5));
        // The tariff works in pence while poundsText takes pounds, hence the division by 100.
        QCOMPARE(poundsText(t.pence / 100), cost);
    }

    void meterAndHeating() {
        // The arguments are amps, volts and seconds. 250 / 5 = 50 ohms, 5 x 250 = 1250 W, and 7200
        // s are 2 h, so 2500 Wh or 2.5 units.
        const MeterReading d = meterReading(5, 250, 7200);
        QCOMPARE(d.loadOhms, 50.0);
        QCOMPARE(d.power, 1250.0);
        QCOMPARE(d.wattHours, 2500.0);
        QCOMPARE(d.units, 2.5);
        const MeterReading m = meterReading(10, 230, 3600);
        QCOMPARE(m.loadOhms, 23.0);
        QCOMPARE(m.units, 2.3);
        // No current: the load is labelled 0 ohms.
        QCOMPARE(meterReading(0, 230, 3600).loadOhms, 0.0);
        // The result is in kWh. At full efficiency 150 kg raised by 100 degrees needs 17.5 kWh,
        // which matches 4200 J per kg and degree: 63000000 J / 3600000. At 85 per cent the heater
        // has to draw 17.5 / 0.85 = 20.588235.
        QVERIFY(near(waterHeatingEnergy(150, 100, 85), 20.588235, 1e-6));
        QVERIFY(near(waterHeatingEnergy(150, 100, 100), 17.5, 1e-6));
        // An efficiency of 0 gives 0 here to avoid the division; the page shows infinity for it,
        // as waterFillsTheTank checks.
        QCOMPARE(waterHeatingEnergy(150, 100, 0), 0.0);
        // The level is a y in the picture, so it falls as the mass grows. The three values fit 200
        // - 0.46 x mass, rounded: 200 kg gives 108, 150 kg gives 131 and 1 kg gives 199.54, drawn
        // at 200.
        QCOMPARE(waterLevel(200), 108);
        QCOMPARE(waterLevel(1), 200);
        QCOMPARE(waterLevel(150), 131);
    }

    // ---- The window ----

    void pages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("labels");
        // The toolbar mask is compared as a whole number, so a bit gained or lost on a page fails
        // its row.
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        const QString x = QStringLiteral("\u00d7");
        QTest::newRow("charge") << 0 << "Electrical Charge." << QStringList{"Current I", "Time t", "Battery Ah"}
                                << QStringList{"3.75A", "25s", "140Ah"} << 15
                                << QStringList{"Charge Q = Charging current " + x + " time = 93.75C", "= 37.33h",
                                               "140Ah"}
                                << QStringList{"Charge Q = 3.75 " + x + " 25 =  93.75 = 93.75C", "= 37.33h"};
        QTest::newRow("tariff, work in MJ not 51840000J") << 1 << "Electrical Energy and Tariff."
                                << QStringList{"Element R", "Voltage", "Time t", "Pence-per-unit"}
                                << QStringList{"5R", "120V", "5hours", "7.40"} << 15
                                << QStringList{QString::fromUtf8("= \u00a31.07"),
                                               "Power = I\u00b2 " + x + " R = 2.88kW", "Circuit current I = 24A",
                                               "1 unit of electricity = 1 kWh     :     14.40kWh  = 14.40 units"}
                                << QStringList{"= 24 = 24A", "Work = 2880 " + x + " 18000 = 51840000 = 51.84MJ",
                                               "= 14.40 = 14.40kWh"};
        // The odd page out: its mask is 7 where the others have 15, its calculation list is empty,
        // and pages() expects an empty fourth theory text for page 2. An empty calculation list is
        // itself a check, that the box holds no text at all.
        QTest::newRow("metering") << 2 << "Measuring Electrical Energy." << QStringList{"Current", "Voltage", "Time t"}
                                  << QStringList{"5A", "250V", "2hours"} << 7
                                  << QStringList{"2.50", "Energy used = 2.50kWh", "Period of use = 2hours",
                                                 "Power (watts) = Current " + x + " Volts = 1.25kW"}
                                  << QStringList{};
        // The mass in kg is also shown as a volume, 150 kg as 150 litres. The 200 litres in the
        // picture agree with the largest mass that heatingLimits lets through.
        QTest::newRow("heating water") << 3 << "Electrical Energy for Heating Water."
                                       << QStringList{"Mass kg", "d temp.", "Efficiency %"}
                                       << QStringList{"150", "100\u00b0C", "85"} << 15
                                       << QStringList{"= 20.59kWh", "150 litres", "200 litres"}
                                       << QStringList{"= 20.59 = 20.59kWh"};  // the fraction gives kWh
    }
    // Each mend with the value a textbook gives, the reason in the row's name: the page, the values set (the
    // page's value members in button order), and a text the calculations or the notes must show.
    void textbookMends_data() {
        QTest::addColumn<int>("page");
        // A list may be shorter than four: the members it doesn't reach keep the page's defaults.
        // The rows for pages 0 and 3 leave it empty, because the members filled from it are those
        // of the tariff page.
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("shown");
        const QString x = QStringLiteral(" \u00d7 ");
        QTest::newRow("watts times hours are watt-hours: 2880 x 5 = 14400Wh, not 14.40")
            << 1 << QList<double>{} << "Energy used = 2880" + x + " 5 = 14400Wh = 14.40kWh";
        QTest::newRow("100V across 3R: 33.3333 squared x 3 gives 3333.33, where 33.33 squared x 3 gives 3332.67")
            << 1 << QList<double>{3, 100, 1000, 7.4} << "Power = 33.3333\u00b2" + x + "3 = 3333.33 = 3.33kW";
        QTest::newRow("1000 s is 0.27778 h: 3333.33 x 0.27778 = 925.93Wh, 0.926kWh to three figures, not 0.93")
            << 1 << QList<double>{3, 100, 1000, 7.4} << "Energy used = 3333.33" + x + " 0.27778 = 925.93Wh = 0.926kWh";
        // 10 V on 100 ohms is 1 W, and 5256 / 3600 = 1.46 h. Small results keep three significant
        // figures, where a fixed three decimals would lose two of them.
        QTest::newRow("1 W for 5256 s is 1.46Wh: 0.00146kWh, not 0.001kWh (one figure)")
            << 1 << QList<double>{100, 10, 5256, 7.4} << "= 0.00146 = 0.00146kWh";
        // 7.3 ohms on 120 V: 1972.60 x 5 is 9863.00; the power's further digits give the shown 9863.01Wh.
        QTest::newRow("7.3 ohms for 5 hours, 9863.01Wh: the shown factors give the shown result")
            << 1 << QList<double>{7.3} << "Energy used = 1972.6027" + x + " 5 = 9863.01Wh = 9.86kWh";
        QTest::newRow("the rising line is charge against time: its axis is Charge Q, not Current I")
            << 0 << QList<double>{} << "Charge Q";
        QTest::newRow("the charge line's gradient is the current: Q = I x t")
            << 0 << QList<double>{} << "Q = I \u00d7 t";
        QTest::newRow("work from a power with the digits its product needs, not fifteen of them")
            << 1 << QList<double>{3, 100, 1000, 7.4} << "Work = 3333.33333" + x + "1000 = 3333333.33 = 3.33MJ";
        QTest::newRow("8760s is 2.433333h: 576000 x 2.433333 reads 1401600Wh, the power needs no string of zeros")
            << 1 << QList<double>{0.1, 240, 8760, 34.5} << "Energy used = 576000" + x + " 2.433333 = 1401600Wh = 1401.60kWh";
        // 0.0123 squared / 7.3 = 0.00002072466 W. Very small factors go over to exponent form so
        // that the digits the product needs aren't lost among leading zeros.
        QTest::newRow("7.3 ohms on 12.3mV: 0.0000207 x 5 is 0.0001035, the power's exponent form gives 0.000103623Wh")
            << 1 << QList<double>{7.3, 0.0123} << "Energy used = 2.072466E-05" + x + " 5 = 0.000103623Wh = 1.03623E-07kWh";
        QTest::newRow("a unit of heat raises a unit mass of water by 1 degree")
            << 3 << QList<double>{} << "A unit of heat raises a unit mass of water through 1\u00b0C.";
        QTest::newRow("water's specific heat is among the highest, not the highest known (hydrogen, helium exceed it)")
            << 3 << QList<double>{} << "Water has one of the highest specific heats of common substances";
    }
    // A unit of electricity is one kWh: the page's units read as its kWh do, at every size.
    void unitsReadAsTheKilowattHours_data() {
        QTest::addColumn<QList<double>>("values");  // element R, voltage, time, pence per unit
        QTest::addColumn<QString>("shown");
        const QString line = QStringLiteral("1 unit of electricity = 1 kWh     :     ");
        QTest::newRow("1.46Wh is 0.00146 units, not the 0.001 units of three decimals")
            << QList<double>{100, 10, 5256, 7.4} << line + "0.00146kWh  = 0.00146 units";
        // 230 V on 23 ohms is 2300 W; for 2.5 s that is 5750 J, or 5750 / 3600000 = 0.001597 kWh,
        // shown to three figures as 0.00160 with its closing zero kept.
        QTest::newRow("2.3kW for 2.5s is 0.0016 units, not 0.002")
            << QList<double>{23, 230, 2.5, 28.62} << line + "0.00160kWh  = 0.00160 units";
        QTest::newRow("the default 14.40kWh is 14.40 units") << QList<double>{} << line + "14.40kWh  = 14.40 units";
    }
    void unitsReadAsTheKilowattHours() {
        QFETCH(QList<double>, values);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        ElectricalTariff* w = openPage(1);
        QVERIFY(w);
        // The order here must follow the order of the values in the rows, which is also the button
        // order of the tariff page.
        double* tariff[] = {&w->ElementResistance, &w->SupplyVoltage, &w->UsageTime, &w->PencePerUnit};
        for (int i = 0; i < int(values.size()) && i < 4; ++i) *tariff[i] = values[i];
        // Writing to the members changes nothing on the screen, so results() has to run before the
        // picture is read. The tests that go through enterValue don't make this call themselves.
        w->results();
        VERIFY_SHOWS(w->Picture1, shown);
    }
    // The meter of the metering page reads its units as the energy line reads the kWh, and the load it shows is
    // the supply over the current.
    void meterReadsAsTheKilowattHours_data() {
        QTest::addColumn<QStringList>("entries");  // current, voltage, time in seconds
        QTest::addColumn<QStringList>("shown");    // texts of the picture
        // 12 V over 0.25 A is 48 ohms, and 3 W x 1000 s = 3000 J, or 3000 / 3600000 = 0.000833
        // kWh.
        QTest::newRow("3W for 1000s is 0.000833kWh: the meter reads 0.000833 units, not the 0.001 of three decimals")
            << QStringList{"0.25", "12", "1000"} << QStringList{"Energy used = 0.000833kWh", "0.000833", "48R"};
        QTest::newRow("2990W for 0.5s is 0.000415278kWh: the meter reads it with its leading zero, not .0004152778")
            << QStringList{"13", "230", "0.5"} << QStringList{"Energy used = 0.000415278kWh", "0.000415278"};
        QTest::newRow("the default 2.50kWh reads 2.50 units") << QStringList{} << QStringList{"2.50", "50R"};
        QTest::newRow("no current: no energy, the meter reads 0") << QStringList{"0"}
                                                                    << QStringList{"Energy used = 0kWh", "0"};
    }
    void meterReadsAsTheKilowattHours() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, shown);
        testsupport::ShellFixture fx(true);
        ElectricalTariff* w = openPage(2);
        QVERIFY(w);
        // Entries go to the value buttons from the first on. A short list leaves the later values
        // at their defaults, as in the row that sets the current to 0 and keeps the voltage and
        // the time.
        for (int i = 0; i < entries.size(); ++i) QVERIFY(pagecheck::enterValue(w, i, entries[i]));
        for (const QString& t : shown) VERIFY_SHOWS(w->Picture1, t);
        // The list is searched for 0.001 as a whole text, so a longer reading that merely begins
        // with these digits would not count.
        QVERIFY(!pagecheck::texts(w->Picture1).contains(QStringLiteral("0.001")));
    }
    // Lines at a typed entry whose figures need more than two decimals: the shown factors give the shown result.
    void enteredFiguresCarry_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // value button i gets entries[i]
        QTest::addColumn<QString>("shown");        // a text of the calculations box
        const QString x = QStringLiteral(" \u00d7 ");
        QTest::newRow("charge at 12.345A: 12.35 x 25 gives 308.75, the shown factors give the shown result")
            << 0 << QStringList{"12.345"} << "Charge Q = 12.345" + x + "25 =  308.625 = 308.63C";
        QTest::newRow("charge current 1.2345A: 140 / 1.23 is 113.82h, the shown factors give the shown result")
            << 0 << QStringList{"1.2345"} << "1.2345";
        // 120 / 12.345 = 9.7205 A. With that many digits shown, 9.7205 squared x 12.345 comes to
        // 1166.46 by hand as well, which two decimals in the factors would not give.
        QTest::newRow("element 12.345R: 9.72 squared x 12.35 gives 1166.93, the shown factors give the shown result")
            << 1 << QStringList{"12.345"} << "Power = 9.7205\u00b2" + x + "12.345 = 1166.46 = 1.17kW";
        QTest::newRow("element 12.345R: 1166.46 x 18000 gives 20996280, the shown factors give the shown result")
            << 1 << QStringList{"12.345"} << "Work = 1166.4641555" + x + "18000 = 20996354.80 = 21MJ";
        QTest::newRow("efficiency 12.345%: 100 / 12.35 gives 141.70kWh, the shown factors give the shown result")
            << 3 << QStringList{"150", "100", "12.345"} << "12.345";
    }
    void enteredFiguresCarry() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        ElectricalTariff* w = openPage(page);
        QVERIFY(w);
        for (int i = 0; i < entries.size(); ++i) QVERIFY(pagecheck::enterValue(w, i, entries[i]));
        VERIFY_SHOWS(w->Calcbox, shown);
    }

    // The worked lines stay inside the calculations box at the entries' limits.
    void workedLinesInsideTheBox_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // value button i gets entries[i]
        QTest::newRow("tariff defaults") << 1 << QStringList{};
        // The power is 99999 squared / 0.01, about 1e12 W, and over 99999999 s the work comes to
        // about 1e20 J, so the work line has to carry a very long number.
        QTest::newRow("tariff at 0.01R, 99999V, 99999999s: the work line ran past the box's edge")
            << 1 << QStringList{"0.01", "99999", "99999999", "99999"};
        QTest::newRow("tariff at 0.01R, 99999V: the power line fits as well") << 1 << QStringList{"0.01", "99999"};
    }
    void workedLinesInsideTheBox() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        testsupport::ShellFixture fx(true);
        ElectricalTariff* w = openPage(page);
        QVERIFY(w);
        for (int i = 0; i < entries.size(); ++i) QVERIFY(pagecheck::enterValue(w, i, entries[i]));
        const QStringList past = pagedump::pastRightEdgeFindings(w->Calcbox.data());
        // The findings are joined into the failure message, so a failing row names what ran past
        // the edge.
        QVERIFY2(past.isEmpty(), qPrintable(past.join(" | ")));
    }

    // The metering page's lines beside the meter and the meter's reading stay clear of the meter at any entry.
    void meterLabelsClear_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("defaults") << "ElectricalTariff" << 2 << QStringList{} << QStringList{"Energy used", "2.50"};
        // An entry is written as index=value, with indexes from 0. Here 0.3333 x 12.345 x 7 =
        // 28.80 J, which over 3600000 is 8.00059E-06 kWh. The last list names the labels that the
        // row is about.
        QTest::newRow("8.00059E-06kWh: the energy line ran into the meter")
            << "ElectricalTariff" << 2 << QStringList{"0=0.3333", "1=12.345", "2=7"}
            << QStringList{"Energy used", "8.00059E-06"};
        QTest::newRow("277772219472.28 units: the reading ran out of the meter's window, the lines into it")
            << "ElectricalTariff" << 2 << QStringList{"0=99999", "1=99999", "2=99999999"}
            << QStringList{"Energy used", "Period of use", "277772219472.28"};
    }
    void meterLabelsClear() { pagecheck::verifyLabelsClear(); }

    void textbookMends() {
        QFETCH(int, page);
        QFETCH(QList<double>, values);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        ElectricalTariff* w = openPage(page);
        QVERIFY(w);
        double* tariff[] = {&w->ElementResistance, &w->SupplyVoltage, &w->UsageTime, &w->PencePerUnit};
        // Both bounds matter: the list may be empty or short, and the array holds four pointers.
        for (int i = 0; i < int(values.size()) && i < 4; ++i) *tariff[i] = values[i];
        w->results();
        if (page == 0) {
            VERIFY_SHOWS(w->Picture1, shown);
            // The words are barred from the picture only; the button of this page is still
            // captioned Current I, as the charge row of pages_data expects.
            QVERIFY(!pagecheck::texts(w->Picture1).contains(QStringLiteral("Current I")));
        } else if (page == 3) {
            // The notes are read from the shell's shared theory texts, which the page fills when
            // its theory button is pressed, so the press has to come before the checks.
            w->TheoryButton();
            QVERIFY2(shell::TheoryText3.contains(shown), qPrintable(shell::TheoryText3));
            QVERIFY(!shell::TheoryText3.contains(QStringLiteral("highest known")));
        } else {
            VERIFY_SHOWS(w->Calcbox, shown);
        }
    }

    void pages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, labels);
        QFETCH(int, mask);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        ElectricalTariff* w = openPage(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("ENERGY TRANSFER AND COST:   ") + title);
        QCOMPARE(pagecheck::visibleButtons(w), buttons);
        QCOMPARE(pagecheck::visibleLabels(w), labels);
        QCOMPARE(shell::ToolbarMask(117), mask);
        for (const QString& t : pictureTexts) VERIFY_SHOWS(w->Picture1, t);
        for (const QString& t : calculationTexts) VERIFY_SHOWS(w->Calcbox, t);
        // Without this line an empty list would check nothing, since the loop above would simply
        // not run.
        if (calculationTexts.isEmpty()) QVERIFY(pagecheck::texts(w->Calcbox).isEmpty());
        // Opening a page with its defaults must raise no message box; the defaults have to lie
        // inside the limits the entries are held to.
        QVERIFY(fx.boxes.empty());
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty());
        QCOMPARE(shell::TheoryText4.isEmpty(), page == 2);
    }

    void eachPageRestoresItsOwnDefaults() {
        testsupport::ShellFixture fx(true);
        ElectricalTariff* w = openPage(0);
        QVERIFY(w);
        // The three entries give 200 / 10 = 20 h. All differ from the defaults, so a value that
        // survives the page changes below can be told from one that was set afresh.
        QVERIFY(pagecheck::enterValue(w, 2, QStringLiteral("200")));
        QVERIFY(pagecheck::enterValue(w, 0, QStringLiteral("10")));
        QVERIFY(pagecheck::enterValue(w, 1, QStringLiteral("3600")));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("= 20h"));
        // Page 1 sets up its own values and stores its computed current; the capacity of page 0 stays.
        QVERIFY(openPage(1));
        // The window is reused: w still points to it after page 1 is opened, and the pages share
        // its members. The usage time is overwritten by page 1's 5 hours and the current by its
        // computed 120 / 5 = 24 A, while the capacity of 200 is untouched.
        QCOMPARE(w->UsageTime, 18000.0);
        QCOMPARE(w->CircuitCurrent, 24.0);
        QCOMPARE(w->BatteryCapacity, 200.0);
        QVERIFY(openPage(0));
        // Back on page 0 all three values must be set again. Otherwise the charge would be worked
        // from the 24 A that the tariff page left behind.
        QCOMPARE(w->CircuitCurrent, 3.75);
        QCOMPARE(w->UsageTime, 25.0);
        QCOMPARE(w->BatteryCapacity, 140.0);
    }

    void heatingLimits_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<double>("stored");
        // An empty prompt means that the entry was accepted as typed, and the test then expects no
        // message box.
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("label");
        const QString restricted = QStringLiteral("Your input value is out of range and has been restricted to ");
        const QString atLeast =
            QStringLiteral("Your input value is out of range and must be greater than or equal to ");
        QTest::newRow("mass beyond the tank") << 0 << "250" << 200.0 << restricted + "200" << "200";
        QTest::newRow("mass within") << 0 << "120" << 120.0 << QString() << "120";
        QTest::newRow("efficiency above 100") << 2 << "120" << 100.0 << restricted + "100" << "100";
        QTest::newRow("efficiency of 100") << 2 << "100" << 100.0 << QString() << "100";
        // The default page shows why the sign matters: 150 kg by 20 degrees needs 3.5 kWh, and 3.5
        // / 0.85 gives the 4.12 of the row's name.
        QTest::newRow("a heater cannot cool: a negative rise becomes 0, not 4.12kWh with its sign lost")
            << 1 << "-20" << 0.0 << atLeast + "0\u00b0C" << "0\u00b0C";
        QTest::newRow("water boils at 100 degrees: a rise beyond 100 needs latent heat the formula leaves out")
            << 1 << "150" << 100.0 << restricted + "100\u00b0C" << "100\u00b0C";
        QTest::newRow("a rise of 60 degrees") << 1 << "60" << 60.0 << QString() << "60\u00b0C";
    }
    void heatingLimits() {
        QFETCH(int, index);
        QFETCH(QString, entered);
        QFETCH(double, stored);
        QFETCH(QString, prompt);
        QFETCH(QString, label);
        testsupport::ShellFixture fx(true);
        ElectricalTariff* w = openPage(3);
        QVERIFY(w);
        // An entry out of range still counts as made: enterValue must return true, and the limited
        // value is what is stored.
        QVERIFY(pagecheck::enterValue(w, index, entered));
        // The array copies the members, so it must be filled after the entry. Its order is the
        // button order of the page, which lets one index pick the button, the value and the label.
        const double values[] = {w->WaterMass, w->TemperatureRise, w->HeaterEfficiency};
        QCOMPARE(values[index], stored);
        // One box at most may appear. This comparison also guards the reads of boxes[0] below,
        // since a failing QCOMPARE ends the test.
        QCOMPARE(int(fx.boxes.size()), prompt.isEmpty() ? 0 : 1);
        if (!prompt.isEmpty()) {
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            QCOMPARE(fx.boxes[0].prompt, prompt);
        }
        QCOMPARE(pagecheck::visibleLabels(w).at(index), label);
    }

    // No charging current never charges the battery: the charge period is infinite, not the last one worked.
    void noCurrentIsAnEndlessCharge() {
        testsupport::ShellFixture fx(true);
        ElectricalTariff* w = openPage(0);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, 0, QStringLiteral("0")));
        VERIFY_SHOWS(w->Calcbox, QString::fromUtf8("= \u221E"));
        VERIFY_SHOWS(w->Picture1, QString::fromUtf8("= \u221E"));
        // Joining puts a bar between the texts, so "h|" finds a text that ends in h with another
        // after it, such as a period in hours left over from an earlier result.
        QVERIFY(!pagecheck::texts(w->Calcbox).join(u'|').contains(QStringLiteral("h|")));
    }

    // Ah are ampere-hours: the battery's capacity is its current multiplied by the hours it lasts.
    void ampereHours() {
        testsupport::ShellFixture fx(true);
        ElectricalTariff* w = openPage(0);
        QVERIFY(w);
        w->TheoryButton();
        QVERIFY(shell::TheoryText3.contains(QStringLiteral("(\"ampere-hours\")")));
        QVERIFY(!shell::TheoryText3.contains(QStringLiteral("per-hour")));
    }

    void waterFillsTheTank() {
        testsupport::ShellFixture fx(true);
        ElectricalTariff* w = openPage(3);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, 0, QStringLiteral("200")));
        // The surface is drawn one above the level that waterLevel gives: 108 becomes 107 for a
        // full tank, and 200 becomes 199 for 1 kg.
        QCOMPARE(surfaceY(w->Picture1), 107.0);
        QVERIFY(pagecheck::enterValue(w, 0, QStringLiteral("1")));
        QCOMPARE(surfaceY(w->Picture1), 199.0);
        // A heater of no efficiency never heats the water: the energy it needs is infinite, and no number follows
        // the division by 0.
        QVERIFY(pagecheck::enterValue(w, 2, QStringLiteral("0")));
        VERIFY_SHOWS(w->Calcbox, QString::fromUtf8("= \u221E"));
        VERIFY_SHOWS(w->Picture1, QString::fromUtf8("= \u221E"));
        // The joined texts are searched for kWh anywhere, so a figure with its unit may not stand
        // in the box beside the infinity sign.
        QVERIFY(!pagecheck::texts(w->Calcbox).join(u'|').contains(QStringLiteral("kWh")));
    }

    // Labels that move with a typed value stay clear of the wires, curves, texts and edges beside them.
    void labelsClearAtEntries_data() {
        pagecheck::labelsClearColumns();
        // 150000 V on 5 ohms draws 30000 A, or 4.5 GW. Five hours of that are 22500000 units, and
        // at 7.4 pence the cost is 1665000 pounds, far wider than the default 1.07.
        QTest::newRow("150000V: the cost ran past the picture's edge")
            << "ElectricalTariff" << 1 << QStringList{"1=150000"} << QStringList{"£"};
        QTest::newRow("99999 hours") << "ElectricalTariff" << 1 << QStringList{"3=99999"} << QStringList{"£"};
    }
    void labelsClearAtEntries() {
        pagecheck::verifyLabelsClear();
    }
};

// The class has Q_OBJECT and is defined in a source file, so its generated moc code must be
// included here, after the class definition; without it the link fails for want of the
// meta-object.
VOLTARUNE_TEST_CLASS(TestElectricalTariff)
#include "test_electrical_tariff.moc"
