// The current-flow window: page set-ups, the S1 and volt-step buttons, the electron-flow ticks, the cable page.
#include "support/TestMain.h"
#include <QtTest>

#include "DcBasicsTestSupport.h"
#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "support/Fixture.h"
#include "support/LayoutChecks.h"
#include "topics/dc/Conductor.h"
#include "values/Formatting.h"
#include "values/Units.h"

using topics::dc::Conductor;
using namespace dcbasics;

// Drives the current-flow window as a user would: it opens one of four pages, clicks buttons,
// enters values or fires the timer, then reads back fields, captions and logged drawing texts.
// Each test that opens a page itself first builds its own shell fixture, so no test relies on a
// switch position, tapping step or cable value left by an earlier one. Functions ending in _data
// supply rows to the test of the same name, which runs once per row. Expected readings mostly go
// through the values formatters, while the worked cable lines are spelled out literally so that
// their digits are pinned too.
class TestConductor : public QObject {
    Q_OBJECT
private slots:
    // Page 3 is the odd one out: it has no S1 or volt-step button, shows the four value buttons
    // instead and expects a different toolbar mask. The other three pages share the same button
    // layout.
    void pagesOpenWithTheirCaptionsAndButtons_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("trigger");
        QTest::addColumn<int>("mask");
        QTest::newRow("conductor") << 0 << "Conductor." << true << 7;
        QTest::newRow("insulator") << 1 << "Insulator." << true << 7;
        QTest::newRow("meter") << 2 << "Measuring an Electric Current." << true << 7;
        QTest::newRow("cable") << 3 << "Conductor Resistance." << false << 15;
    }
    void pagesOpenWithTheirCaptionsAndButtons() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(bool, trigger);
        QFETCH(int, mask);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Conductor>(ConductorGroup, page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("CONDUCTOR AND INSULATOR:   ") + title);
        QCOMPARE(w->SSPanel1->text(), w->Caption());
        // isHidden() reports whether the widget itself was hidden, so the check holds even if the
        // window has not been shown on screen; isVisible() would also depend on the parents.
        QCOMPARE(!w->Trigger[0]->isHidden(), trigger);
        QVERIFY(w->Trigger[1]->isHidden() && w->Trigger[2]->isHidden());
        QCOMPARE(shell::ToolbarMask(2), mask);
        // Only the conductor page may leave the tick timer running after opening. The insulator,
        // meter and cable pages must open with it stopped.
        QCOMPARE(w->Timer1->Enabled(), page == 0);
        for (int i = 0; i < 4; ++i) QCOMPARE(!w->SelectButton[size_t(i)]->isHidden(), page == 3);
        // An empty log would mean that the page set its captions but drew no picture.
        QVERIFY(!w->Picture1->drawLog().empty());
    }

    // TheoryButton() fills the shared shell::TheoryText2, so it has to run before the text is
    // searched. The page must already be open, as the wording belongs to page 0.
    void lampFilamentRunsWhiteHot() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Conductor>(ConductorGroup, 0);
        w->TheoryButton();
        // A lamp's tungsten filament glows white at about 2500 degrees Celsius; at 1000 it would only glow red.
        QVERIFY(shell::TheoryText2.contains(QStringLiteral("about 2500\u00b0C which is white hot")));
    }

    void coiledCableOverheatsForWantOfCooling() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Conductor>(ConductorGroup, 3);
        w->TheoryButton();
        // A wound drum overheats because its I squared R heat cannot escape; its go and return conductors cancel each
        // other's field, so it is no large inductor (and a steady current meets no inductance).
        QVERIFY(shell::TheoryText2.contains(QStringLiteral("cannot escape")));
        // The negative check stops the inductor explanation from returning alongside the cooling
        // one; the positive check alone would still pass with both in the text.
        QVERIFY(!shell::TheoryText2.contains(QStringLiteral("acts as a large inductor")));
    }

    // The button caption names the opposite of the present state: while SwitchClosed is -1 and the
    // timer runs it reads "S1 Open", and after the click to 0 it reads "S1 Closed". Code that
    // changes the flag must therefore change caption and timer with it.
    void conductorSwitchStopsAndRestartsTheFlow() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Conductor>(ConductorGroup, 0);
        QCOMPARE(w->SwitchClosed, -1);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("S1 Open"));
        QVERIFY(w->Timer1->Enabled());
        QCOMPARE(w->Timer1->Interval(), 200);
        w->Trigger[0]->click();
        QCOMPARE(w->SwitchClosed, 0);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("S1 Closed"));
        QVERIFY(!w->Timer1->Enabled());
        // A redraw (resize, print, copy) keeps S1 where the user left it.
        w->results();
        // results() must redraw from SwitchClosed without toggling or resetting it. If it toggled,
        // the value here would be back at -1 and the caption would no longer match what the user
        // chose.
        QCOMPARE(w->SwitchClosed, 0);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("S1 Closed"));
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("S1 Open"));
        QVERIFY(w->Timer1->Enabled());
    }

    // FlowPhase counts 0, 1, 2 and wraps to 0. Starting from 0, four ticks give 1, 2, 0, 1, so the
    // list covers the wrap and the first step after it.
    void ticksMoveTheDashesThroughThreePhases() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Conductor>(ConductorGroup, 0);
        w->FlowPhase = 0;
        const QList<int> expected = {1, 2, 0, 1};
        for (int phase : expected) {
            // The size is taken again before each tick, so every phase has to add drawing of its
            // own; one busy tick cannot cover for a silent one.
            const size_t before = w->Picture1->drawLog().size();
            w->Timer1->fire();
            QCOMPARE(w->FlowPhase, phase);
            QVERIFY(w->Picture1->drawLog().size() > before);
        }
        // The ticks draw with the page's offsets even after another window changed them.
        drawing::XOffset = 0;
        w->Timer1->fire();
        // drawing::XOffset is shared between windows. A tick may use the page's own offset while
        // it draws, but must put back the value it found, here 0, or another window's next drawing
        // would shift.
        QCOMPARE(drawing::XOffset, 0);
    }

    // fire() is called by hand although the timer is stopped on the insulator page. This covers a
    // tick that arrives after a page change: it must neither draw nor advance the phase.
    void ticksDrawNothingOffThePage() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Conductor>(ConductorGroup, 1);
        const size_t before = w->Picture1->drawLog().size();
        const int phase = w->FlowPhase;
        w->Timer1->fire();
        QCOMPARE(w->Picture1->drawLog().size(), before);
        QCOMPARE(w->FlowPhase, phase);
    }

    void insulatorSwitchTurnsOnClicksOnly() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Conductor>(ConductorGroup, 1);
        // The opening state is read rather than assumed, so the test checks only that a redraw
        // keeps it and a click flips it between 0 and -1, whichever comes first.
        const int state = w->SwitchClosed;
        w->results();
        QCOMPARE(w->SwitchClosed, state);
        w->Trigger[0]->click();
        QCOMPARE(w->SwitchClosed, state ? 0 : -1);
        QCOMPARE(w->Trigger[0]->text(), w->SwitchClosed ? QStringLiteral("S1 Open") : QStringLiteral("S1 Closed"));
        // Unlike on the conductor page, clicking S1 here never starts the ticks, since no flow is
        // animated through an insulator.
        QVERIFY(!w->Timer1->Enabled());
    }

    // VoltStep moves in fifties from 50 to 300 and then returns to 50. Each step adds 1.5V, so the
    // reading is (VoltStep - 50) / 50 x 1.5: step 200 gives 4.5V, and the sixth click brings back
    // 0V.
    void stepVoltsCyclesThroughTheTappingPoints() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Conductor>(ConductorGroup, 2);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Step Volts"));
        const QList<int> steps = {100, 150, 200, 250, 300, 50};
        const QList<double> volts = {1.5, 3, 4.5, 6, 7.5, 0};
        QCOMPARE(w->VoltStep, 50);
        QVERIFY(texts(w->Picture1).contains(values::VoltageText(0)));
        for (int i = 0; i < steps.size(); ++i) {
            w->Trigger[0]->click();
            QCOMPARE(w->VoltStep, steps[i]);
            QVERIFY(texts(w->Picture1).contains(values::VoltageText(volts[i])));
        }
        // A step outside the table reads as the nearest tapping point.
        w->VoltStep = 5000;
        w->results();
        QVERIFY(texts(w->Picture1).contains(values::VoltageText(7.5)));
    }

    // The reading stands beside the probe's end, clear of the lead from the meter (page x 380) to the tapping point.
    void stepVoltsReadingClearOfTheLead_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<double>("volts");
        QTest::addColumn<bool>("left");
        QTest::newRow("0V: the lead runs off to the right") << 50 << 0.0 << false;
        QTest::newRow("1.5V left of the probe: on its right the lead ran through it") << 100 << 1.5 << true;
        QTest::newRow("3V left of the probe: on its right the lead ran through it") << 150 << 3.0 << true;
        QTest::newRow("4.5V left of the probe") << 200 << 4.5 << true;
        QTest::newRow("6V: the lead comes from the left") << 250 << 6.0 << false;
        QTest::newRow("7.5V: the lead comes from the left") << 300 << 7.5 << false;
    }
    // The probe's end lies at page x 2 x step - 84: step 50 gives 16, step 200 gives 316 and step
    // 250 gives 416. The meter's lead starts at 380, so between 200 and 250 the probe passes it
    // and the lead changes side.
    void stepVoltsReadingClearOfTheLead() {
        QFETCH(int, step);
        QFETCH(double, volts);
        QFETCH(bool, left);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Conductor>(ConductorGroup, 2);
        // The 0V reading, 14 units right of its probe's end at page x 16, gives the picture's offset.
        const picture::DrawOp* zero = pagecheck::findText(w->Picture1, values::VoltageText(0));
        QVERIFY(zero);
        // The 0V label's page position is 16 + 14 = 30, so what remains is the shift added when
        // drawing. It is kept as a number because the page is redrawn next, and the pointer into
        // the old log is not used after that.
        const double offset = zero->p1.x() - 30;
        w->VoltStep = step;
        w->results();
        const picture::DrawOp* label = pagecheck::findText(w->Picture1, values::VoltageText(volts));
        QVERIFY(label);
        const double probeEnd = 2 * step - 84 + offset;
        QCOMPARE(label->p1.x() < probeEnd, left);
    }

    // The total comes from Rm x (length / 100) x 2, the 2 being for the go and return conductors:
    // 0.000025 x 100 x 2 = 0.005 ohms. The current is then 250 / 30.005 = 8.332 A.
    void cableResistanceDefaults() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Conductor>(ConductorGroup, 3);
        const QStringList captions = {"Cable Rm", "Length L", "Supply V", "R Load"};
        const QStringList labels = {values::ResistanceText(0.000025), values::LengthText(10000),
                                    values::VoltageText(250), values::ResistanceText(30)};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(w->SelectButton[size_t(i)]->text(), captions[i]);
            QCOMPARE(w->InputLabel[size_t(i)]->caption(), labels[i]);
        }
        const QString times = vb::Chr(215);
        const QStringList picture = texts(w->Picture1);
        QVERIFY(picture.contains(QStringLiteral("Total Cable Resistance =  (Rm ") + times + " L) " + times + " 2 = " +
                                 values::ResistanceText(0.005)));
        QVERIFY(picture.contains(QStringLiteral("Effective Length = ") + values::LengthText(20000)));
        // Left unrounded, so the expected texts are formatted from the full value and not from the
        // four digits shown in the working.
        const double current = 250.0 / (0.005 + 30.0);
        QVERIFY(picture.contains(QStringLiteral("Vout = I ") + times + " R Load = " +
                                 values::VoltageText(current * 30.0)));
        const QStringList calc = texts(w->Calcbox);
        QVERIFY(calc.contains(QStringLiteral("Total Cable Resistance = (") + values::NumberText(0.000025) + " " + times +
                              " 100) " + times + " 2 = " + values::NumberText(0.005) + " = " +
                              values::ResistanceText(0.005)));
        QVERIFY(calc.contains(QStringLiteral("= 8.332 = ") + values::CurrentText(current)));
    }

    // The worked lines add up: each conductor carries half the cable's resistance, and the current carries the
    // digits the output voltage needs (Vout = I x R Load).
    void cableResistanceWorks_data() {
        // The button column is the index of the value button to enter through: 0 for Rm, 1 for
        // length, 2 for supply and 3 for load. A value of -1 leaves the defaults alone.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("half");
        QTest::addColumn<QStringList>("calculation");
        const QString x = QStringLiteral(" \u00d7 ");
        QTest::newRow("defaults") << -1 << "" << "0.0025R"
                                  << QStringList{"= 8.332 = 8.33A", "Vout = 8.332" + x + "30 = 249.96 = 249.96V"};
        // 0.5 ohm per metre: 100 ohms of cable, I = 250 / 130 = 1.923 A, Vout = 57.69 V.
        QTest::newRow("half an ohm per metre")
            << 0 << "0.5" << "50R" << QStringList{"= 1.923 = 1.92A", "Vout = 1.923" + x + "30 = 57.69 = 57.69V"};
        // A 1 ohm load: I = 250 / 1.005 = 248.76 A.
        QTest::newRow("one ohm load") << 3 << "1" << "0.0025R"
                                      << QStringList{"= 248.76 = 248.76A", "Vout = 248.76" + x + "1 = 248.76 = 248.76V"};
        // A 12.345m drum is 0.12345 hundred metres: 2.5E-05 x 0.123 x 2 would be 6.15E-06, not the 6.1725E-06 shown.
        QTest::newRow("cable line at a 12.345m drum: the shown factors give the shown result")
            << 1 << "12.345"
            << "3.08625E-06R"
            << QStringList{"Total Cable Resistance = (2.5E-05" + x + "0.12345)" + x +
                           "2 = 6.1725E-06 = 6.17\u00b5\u03a9"};
        // 12.35 / 30.005 is 0.4116: the supply as entered gives the shown 0.4114.
        QTest::newRow("current at a 12.345V supply: the shown factors give the shown result")
            << 2 << "12.345"
            << "0.0025R" << QStringList{"12.345", "0.005 + 30", "= 0.4114 = 411.43mA"};
        // 250 / 12.355 is 20.235 and 20.243 x 12.35 is 250.00: the load as entered gives the shown 20.243 and 249.90.
        QTest::newRow("current and output at a 12.345 ohm load: the shown factors give the shown result")
            << 3 << "12.345"
            << "0.0025R"
            << QStringList{"0.005 + 12.345", "= 20.243 = 20.24A", "Vout = 20.243" + x + "12.345 = 249.90 = 249.90V"};
        // 0.01566 x 30 is 469.80mV: the current's further digit gives the shown 469.92mV.
        QTest::newRow("output in millivolts at a 0.47V supply: the shown factors give the shown result")
            << 2 << "0.47"
            << "0.0025R" << QStringList{"= 0.015664 = 15.66mA", "Vout = 0.015664" + x + "30 = 0.470 = 469.92mV"};
    }
    void cableResistanceWorks() {
        QFETCH(int, button);
        QFETCH(QString, typed);
        QFETCH(QString, half);
        QFETCH(QStringList, calculation);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Conductor>(ConductorGroup, 3);
        if (button >= 0) QVERIFY(enter(w, button, typed));
        // Exactly two labels must carry the half value, one for each conductor. With the default
        // 0.005 ohms in total, that is 0.0025R twice.
        QCOMPARE(texts(w->Picture1).count(half), 2);
        const QStringList calc = texts(w->Calcbox);
        // The list search matches a whole drawn text, not part of one. That is why the supply and
        // the sum below it, such as "12.345" and "0.005 + 30", are listed as separate entries.
        for (const QString& line : calculation) QVERIFY2(calc.contains(line), qPrintable(line + " in " + calc.join('|')));
    }

    void cableRmIsLimitedToOneOhmPerMetre_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("message");
        QTest::newRow("above") << "2" << 1.0 << true;
        QTest::newRow("within") << "0.5" << 0.5 << false;
    }
    void cableRmIsLimitedToOneOhmPerMetre() {
        QFETCH(QString, entry);
        QFETCH(double, stored);
        QFETCH(bool, message);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Conductor>(ConductorGroup, 3);
        // Drops any message recorded while the page opened, so the count below covers this entry
        // alone.
        fx.boxes.clear();
        QVERIFY(enter(w, 0, entry));
        QCOMPARE(w->CableResistancePerMetre, stored);
        QCOMPARE(w->InputLabel[0]->caption(), values::ResistanceText(stored));
        QCOMPARE(fx.boxes.size(), size_t(message ? 1 : 0));
        // Indexing is sound here because a failed size comparison above returns from the test at
        // once. The prompt quotes the limit of 1 ohm, not the 2 that was typed.
        if (message) {
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            QCOMPARE(fx.boxes[0].prompt,
                     QStringLiteral("Your input value is out of range and has been restricted to ") +
                         values::ResistanceText(1));
        }
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Cable Resistance (Rm) = ") +
                                            values::ResistanceText(stored) + "-per-metre length"));
    }

    // The effective length is twice the entry because the current goes out and back: 20000 is
    // shown as 40000.
    void lengthDoublesTheCableResistance() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Conductor>(ConductorGroup, 3);
        QVERIFY(enter(w, 1, QStringLiteral("20000")));
        QCOMPARE(w->CableLength, 20000.0);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Effective Length = ") + values::LengthText(40000)));
        // Choosing the page again restores its defaults.
        w = openPage<Conductor>(ConductorGroup, 3);
        // The entered 20000 must not survive a fresh choice of the page, so the set-up has to
        // assign the default length again each time.
        QCOMPARE(w->CableLength, 10000.0);
    }

    // Labels that move with a typed value stay clear of the wires, curves, texts and edges beside them.
    void labelsClearAtEntries_data() {
        pagecheck::labelsClearColumns();
        // Three clicks take VoltStep from 50 to 200, the 4.5V tapping, where the needle is near
        // the word on the dial.
        QTest::newRow("meter at 4.5V: the needle crossed the dial's word from 3V")
            << "Conductor" << 2 << QStringList{"click=Trigger(0)", "click=Trigger(0)", "click=Trigger(0)"}
            << QStringList{"Current"};
        // Five clicks reach step 300, or 7.5V. A sixth would wrap round to 0V, so this is the
        // largest deflection the button can produce.
        QTest::newRow("meter at 7.5V: the needle's furthest swing")
            << "Conductor" << 2
            << QStringList{"click=Trigger(0)", "click=Trigger(0)", "click=Trigger(0)", "click=Trigger(0)",
                           "click=Trigger(0)"}
            << QStringList{"Current"};
    }
    // The columns and the check both come from pagecheck, so the rows above must keep to its
    // order: window, page, actions, then the labels to test.
    void labelsClearAtEntries() {
        pagecheck::verifyLabelsClear();
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the generated meta-object code would not be built and the link would fail.
VOLTARUNE_TEST_CLASS(TestConductor)
#include "test_conductor.moc"
