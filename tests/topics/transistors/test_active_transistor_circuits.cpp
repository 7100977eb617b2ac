// The active transistor circuits window: the divider and junction voltages of every sensor state, and one
// light-or-heat state that the button alone changes and every page shows.
#include <QtTest>
#include "support/TestMain.h"

#include "drawing/Context.h"
#include "shell/FormCalls.h"
#include "shell/Framework.h"
#include "support/Fixture.h"
#include "topics/transistors/ActiveTransistorCircuits.h"
#include "topics/transistors/TransistorCommon.h"
#include "topics/transistors/TransistorTests.h"

using namespace topics::transistors;
using pagecheck::near;

namespace {

ActiveTransistorCircuits* openPage(int page) {
    return pagecheck::openPage<ActiveTransistorCircuits>(QStringLiteral("ActiveTransistorCircuits"), page);
}

}  // namespace

class TestActiveTransistorCircuits : public QObject {
    Q_OBJECT
private slots:
    void dividers_data() {
        QTest::addColumn<double>("sensor");
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("sensorVolts");
        QTest::addColumn<double>("resistorVolts");
        QTest::newRow("LDR dark") << ldrOhms(false) << 1.1988e-6 << 11.988 << 0.011988;
        QTest::newRow("LDR lit") << ldrOhms(true) << 1.0909e-3 << 1.0909 << 10.909;
        QTest::newRow("thermistor cold") << thermistorOhms(false) << 0.8163e-3 << 3.837 << 8.163;
        QTest::newRow("thermistor hot") << thermistorOhms(true) << 1.1823e-3 << 0.1773 << 11.823;
    }
    void dividers() {
        QFETCH(double, sensor);
        QFETCH(double, current);
        QFETCH(double, sensorVolts);
        QFETCH(double, resistorVolts);
        const SensorDivider d = sensorDivider(sensor);
        QVERIFY(near(d.current, current, current * 1e-4));
        QVERIFY(near(d.sensorVolts, sensorVolts, 1e-3));
        QVERIFY(near(d.resistorVolts, resistorVolts, 1e-3));
        QVERIFY(near(d.sensorVolts + d.resistorVolts, 12, 1e-5));
    }

    void junctions_data() {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        // Below 0.6V the transistor is off and the divider open; above it the base at 0.6V draws through R2 4.7k:
        // Vj = (5/Ru + 0.6/4700) / (1/Ru + 1/Rl + 1/4700).
        const auto loaded = [](double ru, double rl) { return (5 / ru + 0.6 / 4700) / (1 / ru + 1 / rl + 1 / 4700.0); };
        QTest::newRow("switch lit, open, not cut to 0.454") << double(ldrSwitchJunction(true)) << 5 / 11.0;
        QTest::newRow("switch dark, loaded by the base, not 4.995")
            << double(ldrSwitchJunction(false)) << loaded(10000, 1e7);
        QTest::newRow("relay lit, loaded by the base, not 2.5")
            << double(ldrRelayJunction(ldrOhms(true))) << loaded(1000, 1000);
        QTest::newRow("relay dark") << double(ldrRelayJunction(ldrOhms(false))) << 5000 / 10001000.0;
        QTest::newRow("thermostat hot, at the base's edge")
            << double(thermistorRelayJunction(thermistorOhms(true))) << loaded(1000, 150);
        QTest::newRow("thermostat cold, loaded by the base, not 4.123")
            << double(thermistorRelayJunction(thermistorOhms(false))) << loaded(1000, 4700);
    }
    void junctions() {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QVERIFY2(near(actual, expected, 1e-3), qPrintable(QString::number(actual, 'g', 8)));
    }

    void oneStateServesEveryPage() {
        testsupport::ShellFixture fx(true);
        ActiveTransistorCircuits* w = openPage(0);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("ACTIVE TRANSISTOR CIRCUITS:   LDR Pull Up, Pull Down Circuit."));
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Light"));
        QVERIFY(w->trigger(1)->isHidden() && w->trigger(2)->isHidden());
        QVERIFY(pagecheck::visibleButtons(w).isEmpty());
        QCOMPARE(shell::ToolbarMask(45), 15);
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("A. Voltage Out = 1.1988E-06 \u00d7 10000000 = 11.99V"));
        transistortest::click(w, 0);
        QVERIFY(w->LightOrHot);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Dark"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("1.09V"));
        // A redraw leaves the offset and scale in force and moves nothing.
        w->results();
        QCOMPARE(drawing::XOffset, 70);
        QCOMPARE(drawing::YScale, 1.28);
        QVERIFY(w->LightOrHot);

        w = openPage(1);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Cold"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Temperature HOT"));
        w = openPage(2);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Dark"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Light Junction = 454.55mV"));
        transistortest::click(w, 0);
        QVERIFY(!w->LightOrHot);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Dark Base emitter volts clamped at 0.6V"));
        // The base at 0.6V draws through R2 from the junction: 2.01V, not the open divider's 5V.
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Dark Junction = 2.01V"));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("Base at 0.6V through R2 = 4700 loads it:"));
        transistortest::click(w, 0);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Light Junction = 454.55mV"));
    }

    // Every name is drawn where it is seen: none is printed outside the picture to be measured.
    void namesInsideThePicture() {
        testsupport::ShellFixture fx(true);
        for (int page = 0; page < 5; ++page) {
            ActiveTransistorCircuits* w = openPage(page);
            for (const picture::DrawOp* op : w->Picture1->texts())
                QVERIFY2(op->p1.x() < w->Picture1->width(), qPrintable(op->text));
        }
    }

    void relayPagesShowOppositeLamps() {
        testsupport::ShellFixture fx(true);
        ActiveTransistorCircuits* w = openPage(3);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Light"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Lamp OFF."));
        transistortest::click(w, 0);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Lamp ON."));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Light = 2.32V"));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("Junction Voltage = 2.50 = 2.50V"));
        w = openPage(4);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Cold"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Lamp OFF."));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Hot = 650.77mV"));
        transistortest::click(w, 0);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Hot"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Transistor biased ON."));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Cold = 3.60V"));
    }

    void twoClicksRestoreEveryPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("switched");
        QTest::newRow("LDR divider") << 0 << "Light" << "Dark";
        QTest::newRow("thermistor divider") << 1 << "Hot" << "Cold";
        QTest::newRow("light switch") << 2 << "Light" << "Dark";
        QTest::newRow("LDR relay") << 3 << "Light" << "Dark";
        QTest::newRow("thermostat") << 4 << "Hot" << "Cold";
    }
    void twoClicksRestoreEveryPage() {
        QFETCH(int, page);
        QFETCH(QString, first);
        QFETCH(QString, switched);
        testsupport::ShellFixture fx(true);
        ActiveTransistorCircuits* w = openPage(page);
        QVERIFY(w && !w->LightOrHot);
        QCOMPARE(w->trigger(0)->text(), first);
        const QStringList picture = pagecheck::texts(w->Picture1), calculation = pagecheck::texts(w->Calcbox);
        transistortest::click(w, 0);
        QCOMPARE(w->trigger(0)->text(), switched);
        QVERIFY(pagecheck::texts(w->Picture1) != picture);
        QVERIFY(pagecheck::texts(w->Calcbox) != calculation);
        transistortest::click(w, 0);
        QCOMPARE(w->trigger(0)->text(), first);
        QCOMPARE(pagecheck::texts(w->Picture1), picture);
        QCOMPARE(pagecheck::texts(w->Calcbox), calculation);
        QVERIFY(fx.boxes.empty());
    }

    void thermistorDividerStates() {
        testsupport::ShellFixture fx(true);
        ActiveTransistorCircuits* w = openPage(1);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Temperature COLD"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("3.84V"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("8.16V"));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("A. Voltage Out = 0.00081633 \u00d7 4700 = 3.84V"));
        transistortest::click(w, 0);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Temperature HOT"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("I = 1.18mA"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("11.82V"));
        // The current carries the digits its product needs (0.00118 x 150 would give 177mV).
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("A. Voltage Out = 0.00118227 \u00d7 150 = 177.34mV"));
        // Hot on the thermistor page is lit on the LDR page.
        w = openPage(0);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Dark"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("10.91V"));
    }

    // Each mend with the value a textbook gives, the reason in the row's name: the page, whether the sensor is
    // lit or hot, and a text of the picture or the calculations.
    void textbookMends_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("litOrHot");
        QTest::addColumn<bool>("calculation");
        QTest::addColumn<QString>("shown");
        const QString x = QStringLiteral(" \u00d7 ");
        QTest::newRow("lit LDR: 0.001091 x 10000 gives 10.91V, where 0.00109 x 10000 gives 10.90")
            << 0 << true << true << "B. Voltage Out = 0.001091" + x + "10000 = 10.91V";
        QTest::newRow("hot thermistor: 0.00118227 x 10000 gives 11.82V, where 0.00118 x 10000 gives 11.80")
            << 1 << true << true << "B. Voltage Out = 0.00118227" + x + "10000 = 11.82V";
        QTest::newRow("hot thermistor: the current worked to the digits the products need")
            << 1 << true << true << "= 0.00118227 = 1.18mA";
        QTest::newRow("cold thermistor: 12 / 14700 = 0.00081633 reads as 816.33uA, where 0.000816 is 816.00uA")
            << 1 << false << true << "= 0.00081633 = 816.33\u00b5A";
        QTest::newRow("dark LDR keeps its exact current") << 0 << false << true
                                                         << "A. Voltage Out = 1.1988E-06" + x + "10000000 = 11.99V";
        QTest::newRow("a temperature in degrees Celsius, not an angle")
            << 1 << false << false << QStringLiteral("4.7kohm @ 25\u00b0C,");
    }
    void textbookMends() {
        QFETCH(int, page);
        QFETCH(bool, litOrHot);
        QFETCH(bool, calculation);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        ActiveTransistorCircuits* w = openPage(page);
        QVERIFY(w);
        if (litOrHot) transistortest::click(w, 0);
        if (calculation)
            VERIFY_SHOWS(w->Calcbox, shown);
        else
            VERIFY_SHOWS(w->Picture1, shown);
    }

    void theoryNotes() {
        testsupport::ShellFixture fx(true);
        ActiveTransistorCircuits* w = openPage(4);
        w->TheoryButton();
        QVERIFY(shell::TheoryText1.startsWith(QStringLiteral("Thermostatic control")));
        QVERIFY(shell::TheoryText2.isEmpty());
        w = openPage(1);
        w->TheoryButton();
        QVERIFY(shell::TheoryText2.contains(QStringLiteral("\"negative temperature coefficient NTC\"")));
        QVERIFY(shell::TheoryText4.isEmpty());
    }
};

VOLTARUNE_TEST_CLASS(TestActiveTransistorCircuits)
#include "test_active_transistor_circuits.moc"
