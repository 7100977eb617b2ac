// The switch-types window: defaults, the switch buttons of every page and the three-level calculations.
#include "support/TestMain.h"
#include <QtTest>

#include "DcBasicsTestSupport.h"
#include "platform/vb/Vb.h"
#include "support/Fixture.h"
#include "topics/dc/SwitchTypes.h"
#include "values/Formatting.h"
#include "values/Units.h"

using topics::dc::SwitchTypes;
using namespace dcbasics;

class TestSwitchTypes : public QObject {
    Q_OBJECT
private slots:
    void pagesOpenWithTheirButtons_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("settings");
        QTest::newRow("push") << 0 << "Push Switch." << QStringList{"Battery Voltage"} << false;
        QTest::newRow("changeover") << 1 << "Change-over Switch." << QStringList{"Battery Volts", "Lamp R", "Buzzer R"}
                                    << false;
        QTest::newRow("stair-case") << 2 << "Stair-case Switch." << QStringList{} << true;
        QTest::newRow("relay") << 3 << "Relay Switch." << QStringList{} << false;
        QTest::newRow("three-level") << 4 << "Three-level Switch." << QStringList{"Supply V RMS", "Element R"} << true;
    }
    void pagesOpenWithTheirButtons() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(bool, settings);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<SwitchTypes>(SwitchTypesGroup, page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("TYPES OF SWITCHING:   ") + title);
        QCOMPARE(w->Trigger.size(), size_t(4));
        QVERIFY(!w->Trigger[0]->isHidden());
        for (int i = 1; i < 4; ++i) QCOMPARE(!w->Trigger[size_t(i)]->isHidden(), settings);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(!w->SelectButton[size_t(i)]->isHidden(), i < buttons.size());
            if (i < buttons.size()) QCOMPARE(w->SelectButton[size_t(i)]->text(), buttons[i]);
        }
        QCOMPARE((shell::ToolbarMask(6) & shell::BitCalculations) != 0, page != 2 && page != 3);
    }

    void pushSwitchLightsTheLamp() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<SwitchTypes>(SwitchTypesGroup, 0);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Close S1"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("I = ") + values::CurrentText(0)));
        w->Trigger[0]->click();
        QCOMPARE(w->SwitchOn, -1);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Release S1"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("I = ") + values::CurrentText(9.0 / 42.0)));
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Close S1"));
    }

    void changeoverSwitchesTheLoad() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<SwitchTypes>(SwitchTypesGroup, 1);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Buzzer"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Circuit Current I = ") + values::CurrentText(9.0 / 27.0)));
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Lamp"));
        // The buzzer, a few hundred ohms as the theory says, draws about 35 mA.
        const double current = 9.0 / 252;
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Circuit Current I = ") + values::CurrentText(current)));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Loaded battery voltage PD = ") +
                                            values::VoltageText(9.0 - 2.0 * current)));
        // The PD is the EMF less the internal drop Ir, and the current carries the digits both products need:
        // 0.0357 x 252 = 9.00 and 9 - 0.0357 x 2 = 8.93.
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("PD across the load V = E - Ir")));
        const QStringList calculation = texts(w->Calcbox);
        QVERIFY2(calculation.contains(QStringLiteral("E = 0.0357 \u00d7 (250 + 2) = 9 = 9V")),
                 qPrintable(calculation.join('|')));
        QVERIFY(calculation.contains(QStringLiteral("PD across the load = 9 - (0.0357 \u00d7 2) = 8.93V")));
        QVERIFY(qAbs(current - 0.035) < 0.001);
        w->TheoryButton();
        QVERIFY(shell::TheoryText4.contains("a resistance of a few hundred ohms and draw about 35 mA"));
    }

    void stairCaseLampFollowsTheSwitches() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<SwitchTypes>(SwitchTypesGroup, 2);
        const auto before = w->SwitchState;
        const bool dark = w->StairLampDark;
        // Opening and redrawing operate nothing.
        w->results();
        QCOMPARE(w->SwitchState, before);
        QCOMPARE(w->StairLampDark, dark);
        // Trigger(3) is A, Trigger(0) is D.
        const int order[] = {3, 0, 1, 2, 2};
        for (int index : order) {
            w->Trigger[size_t(index)]->click();
            QCOMPARE(w->SwitchSelection, 3 - index);
            int set = 0;
            for (int i = 0; i < 4; ++i) set += w->SwitchState[size_t(i)] ? 1 : 0;
            QCOMPARE(w->StairLampDark, set % 2 == 1);
        }
        QCOMPARE(w->Trigger[3]->text(), QStringLiteral("Changeover"));
        QCOMPARE(w->Trigger[1]->text(), QStringLiteral("Intermediate"));
    }

    void relayFollowsS1() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<SwitchTypes>(SwitchTypesGroup, 3);
        w->SwitchState[4] = 0;
        w->results();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Press S1"));
        w->Trigger[0]->click();
        QCOMPARE(w->SwitchState[4], -1);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Release S1"));
        w->results();
        QCOMPARE(w->SwitchState[4], -1);
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Press S1"));
    }

    void threeLevelSwitch() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<SwitchTypes>(SwitchTypesGroup, 4);
        QCOMPARE(w->SwitchOn, 0);
        QCOMPARE(w->SwitchSelection, 0);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("ON"));
        for (int i = 1; i < 4; ++i) QVERIFY(!w->Trigger[size_t(i)]->isEnabled());
        const QStringList calc = texts(w->Calcbox);
        for (double watts : {500.0, 1000.0, 2000.0}) QVERIFY(calc.contains(QStringLiteral("= ") + values::PowerText(watts)));
        QVERIFY(calc.contains(QStringLiteral("Requiv = ") + values::NumberText(62.5) + " = " + values::ResistanceText(62.5)));
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("OFF"));
        for (int i = 1; i < 4; ++i) QVERIFY(w->Trigger[size_t(i)]->isEnabled());
        w->Trigger[3]->click();
        QCOMPARE(w->SwitchSelection, 3);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Requiv = Re1 ") + vb::Chr(215) + " 0.5 = " +
                                            values::ResistanceText(31.25)));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("= ") + values::PowerText(2000)));
        // Switching off keeps the setting but disables the setting buttons.
        w->Trigger[0]->click();
        QCOMPARE(w->SwitchSelection, 3);
        QVERIFY(!w->Trigger[1]->isEnabled());
    }

    void zeroElementResistanceLeavesThePowerOut() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<SwitchTypes>(SwitchTypesGroup, 4);
        w->ElementResistance = 0;
        w->results();
        QVERIFY(texts(w->Calcbox).contains(QStringLiteral("=")));
    }

    void valuesEnteredAreUsed() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<SwitchTypes>(SwitchTypesGroup, 1);
        QVERIFY(enter(w, 1, QStringLiteral("43")));
        QCOMPARE(w->LampResistance, 43.0);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Lamp resistance = ") + values::ResistanceText(43)));
        w = openPage<SwitchTypes>(SwitchTypesGroup, 1);
        QCOMPARE(w->LampResistance, 25.0);
    }

    // The worked lines at an entered value: the values as entered give the shown results.
    void workedLinesAtAnEntry_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("calculationTexts");
        const QString x = QStringLiteral(" \u00d7 ");
        // 12.35 / 27 is 0.4574: the EMF as entered gives the shown current, 12.345 = 0.45722 x 27 and 11.43V.
        QTest::newRow("changeover current at 12.345V: the shown factors give the shown result")
            << 1 << 0 << "12.345" << QStringList{"12.345", "25 + 2", "= 0.45722 = 457.22mA"};
        QTest::newRow("changeover EMF at 12.345V: the shown factors give the shown result")
            << 1 << 0 << "12.345" << QStringList{"E = 0.45722" + x + "(25 + 2) = 12.345 = 12.35V"};
        QTest::newRow("changeover load PD at 12.345V: the shown factors give the shown result")
            << 1 << 0 << "12.345" << QStringList{"PD across the load = 12.345 - (0.45722" + x + "2) = 11.43V"};
        // 12.35 x 2 is 24.70: the element as entered gives the shown 24.69.
        QTest::newRow("three-level low heat at 12.345 ohms: the shown factors give the shown result")
            << 4 << 1 << "12.345" << QStringList{"Requiv = 12.345" + x + "2  = 24.69 = 24.69R"};
    }
    void workedLinesAtAnEntry() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<SwitchTypes>(SwitchTypesGroup, page);
        QVERIFY(enter(w, button, entry));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        for (const QString& t : calculationTexts) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join('|')));
    }
};

VOLTARUNE_TEST_CLASS(TestSwitchTypes)
#include "test_switch_types.moc"
