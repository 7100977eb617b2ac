// The variable-voltages window: defaults and limits, the switched waveform and the slider's output trace.
#include "support/TestMain.h"
#include <QtTest>

#include "DcBasicsTestSupport.h"
#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "support/Fixture.h"
#include "topics/dc/VariableVoltages.h"
#include "values/Units.h"

using topics::dc::VariableVoltages;
using namespace dcbasics;

class TestVariableVoltages : public QObject {
    Q_OBJECT
private slots:
    void pagesOpenWithTheirControls_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("button");
        QTest::addColumn<bool>("trigger");
        QTest::addColumn<bool>("slider");
        QTest::newRow("dc") << 0 << "DC Voltage." << true << false << false;
        QTest::newRow("switched") << 1 << "Switching a DC Voltage." << false << true << false;
        QTest::newRow("variable") << 2 << "Variable DC Voltage." << true << false << true;
        QTest::newRow("alternating") << 3 << "Alternating DC Voltage." << true << false << true;
    }
    void pagesOpenWithTheirControls() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(bool, button);
        QFETCH(bool, trigger);
        QFETCH(bool, slider);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<VariableVoltages>(VariableVoltagesGroup, page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("VARIABLE VOLTAGES:   ") + title);
        QCOMPARE(!w->SelectButton[0]->isHidden(), button);
        if (button) QCOMPARE(w->InputLabel[0]->caption(), values::VoltageText(6));
        QCOMPARE(!w->Trigger[0]->isHidden(), trigger);
        QCOMPARE(!w->Slider1->isHidden(), slider);
        QCOMPARE(!w->Label2->isHidden(), slider);
        QCOMPARE(shell::ToolbarMask(7), 7);
        QCOMPARE(w->VariableResistance, 47.0);
    }

    void batteryVoltageIsLimited_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("message");
        QTest::newRow("page 0 above") << 0 << "20" << 9.0 << true;
        QTest::newRow("page 0 within") << 0 << "7" << 7.0 << false;
        QTest::newRow("page 2 above") << 2 << "20" << 12.0 << true;
        QTest::newRow("page 3 within") << 3 << "11" << 11.0 << false;
    }
    void batteryVoltageIsLimited() {
        QFETCH(int, page);
        QFETCH(QString, entry);
        QFETCH(double, stored);
        QFETCH(bool, message);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<VariableVoltages>(VariableVoltagesGroup, page);
        fx.boxes.clear();
        QVERIFY(enter(w, 0, entry));
        QCOMPARE(w->BatteryVoltage, stored);
        QCOMPARE(w->InputLabel[0]->caption(), values::VoltageText(stored));
        QCOMPARE(fx.boxes.size(), size_t(message ? 1 : 0));
        if (message) {
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            QCOMPARE(fx.boxes[0].prompt, QStringLiteral("Your input value is out of range and has been restricted to ") +
                                             values::VoltageText(stored));
        }
    }

    void switchPressesBuildTheWaveform() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<VariableVoltages>(VariableVoltagesGroup, 1);
        QCOMPARE(w->SwitchClosed, 0);
        QCOMPARE(w->PressCount, 0);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Close S1"));
        for (int press = 1; press <= 11; ++press) {
            w->Trigger[0]->click();
            QCOMPARE(w->PressCount, press);
            QCOMPARE(w->SwitchClosed != 0, press % 2 == 1);
            QCOMPARE(w->Trigger[0]->text(), press % 2 ? QStringLiteral("Open S1") : QStringLiteral("Close S1"));
        }
        // A redraw is no press.
        w->results();
        QCOMPARE(w->PressCount, 11);
        // The twelfth press starts a new waveform with S1 closed.
        w->Trigger[0]->click();
        QCOMPARE(w->PressCount, 1);
        QCOMPARE(w->SwitchClosed, -1);
    }

    void sliderAddsTraceSegments() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<VariableVoltages>(VariableVoltagesGroup, 2);
        QCOMPARE(w->Slider1->value(), 0);
        QCOMPARE(w->Label2->text(), QStringLiteral("0R"));
        QVERIFY(!w->TraceStarted);
        w->Slider1->setValue(47);
        QVERIFY(w->TraceStarted);
        QCOMPARE(w->TracePoint[0], 0);
        QCOMPARE(w->TracePoint[2], -60);
        QCOMPARE(w->OutputVoltageText, values::VoltageText(6));
        QCOMPARE(w->Label2->text(), values::ResistanceText(47));
        w->Slider1->setValue(0);
        QCOMPARE(w->TracePoint[0], 5);
        QCOMPARE(w->TracePoint[2], 0);
        for (int i = 0; i < 60; ++i) w->Slider1->setValue(i % 2 ? 10 : 20);
        QCOMPARE(w->TracePoint[0], 250);
        // A redraw restarts the trace.
        w->results();
        QVERIFY(!w->TraceStarted);
    }

    // The wiper's arrow stands where the slider puts it: at the 0 V (bottom) end of the track for position 0 and
    // at its top for the whole track, so the drawing agrees with the output it gives.
    void wiperFollowsTheSlider_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("tipX");
        QTest::addColumn<double>("tipY");
        QTest::newRow("variable: 0R at the bottom, 0V out") << 2 << 0 << 190.0 << 153.0;
        QTest::newRow("variable: 47R at the top, 6V out") << 2 << 47 << 190.0 << 127.0;
        QTest::newRow("alternating: 0R at the bottom, -6V out") << 3 << 0 << 170.0 << 155.0;
        QTest::newRow("alternating: 47R at the top, +6V out") << 3 << 47 << 170.0 << 129.0;
    }
    void wiperFollowsTheSlider() {
        QFETCH(int, page);
        QFETCH(int, position);
        QFETCH(double, tipX);
        QFETCH(double, tipY);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<VariableVoltages>(VariableVoltagesGroup, page);
        w->Slider1->setValue(position == 0 ? 10 : 0);
        w->Slider1->setValue(position);
        // The last arrowhead (a filled slice whose centre is its tip) drawn at the wiper's x.
        double y = -1;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Circle && qAbs(op.p1.x() - (tipX + 60)) < 0.5) y = op.p1.y();
        QVERIFY(qAbs(y - tipY * 1.28) < 0.5);
    }

    // The alternating trace swings about the Vo axis's zero line (y 140), 10 units a volt while both peaks stay on
    // the axis, which reaches 94 units above it; a larger battery scales the swing to 90 units. It starts from the
    // output at the wiper's opening place.
    void alternatingTraceStaysOnItsAxis_data() {
        QTest::addColumn<QString>("battery");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::newRow("6V: +6V at 80, -6V at 200, from -0.26V at the opening wiper, not +1V") << "6" << 80.0 << 200.0;
        QTest::newRow("9V: +9V at 50, -9V at 230") << "9" << 50.0 << 230.0;
        QTest::newRow("12V: peaks at 50 and 230, not 20 and 260 off the axis") << "12" << 50.0 << 230.0;
    }
    void alternatingTraceStaysOnItsAxis() {
        QFETCH(QString, battery);
        QFETCH(double, top);
        QFETCH(double, bottom);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<VariableVoltages>(VariableVoltagesGroup, 3);
        QVERIFY(enter(w, 0, battery));
        const auto lastTraceEnd = [&] {
            double y = -1;
            for (const picture::DrawOp& op : w->Picture1->drawLog())
                if (op.kind == picture::DrawOp::Line && op.p2.x() > 280 + 60) y = op.p2.y() / 1.28;
            return y;
        };
        w->Slider1->setValue(47);
        // The first segment starts from the output at the wiper's opening place, the middle of the track: 23 of 47,
        // 2 x 23/47 - 1 of the battery, a little below the zero line (not at 1V above it whatever the battery).
        const double volts = battery.toDouble();
        const double opening = 140 - std::min(10.0, 90 / volts) * volts * (2.0 * 23 / 47 - 1);
        // That first segment stands on the Vo axis, at no time yet.
        double firstStart = -1;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.colour == drawing::paletteColour(1) && op.p1.x() == 280 + 60 &&
                op.p2.x() == 280 + 60 && firstStart < 0)
                firstStart = op.p1.y() / 1.28;
        QVERIFY2(qAbs(firstStart - opening) < 1, qPrintable(QString::number(firstStart)));
        w->Slider1->setValue(0);
        QVERIFY2(qAbs(lastTraceEnd() - bottom) < 0.5, qPrintable(QString::number(lastTraceEnd())));
        w->Slider1->setValue(47);
        QVERIFY2(qAbs(lastTraceEnd() - top) < 0.5, qPrintable(QString::number(lastTraceEnd())));
    }

    // The wiper at the top of the track leaves nothing of its arrowhead behind when it moves down.
    void wiperLeavesNoArrowheadBehind() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<VariableVoltages>(VariableVoltagesGroup, 3);
        w->Slider1->setValue(47);
        w->Slider1->setValue(0);
        const QImage& image = w->Picture1->image();
        int dark = 0;
        for (int y = qRound(125 * 1.28); y < qRound(131 * 1.28); ++y)
            for (int x = 163 + 60; x < 171 + 60; ++x) dark += qGray(image.pixel(x, y)) < 128;
        QCOMPARE(dark, 0);
    }

    void alternatingTraceSwingsAboutZero() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<VariableVoltages>(VariableVoltagesGroup, 3);
        QCOMPARE(w->Slider1->value(), 23);
        w->Slider1->setValue(0);
        QCOMPARE(w->OutputVoltageText, values::VoltageText(-6));
        QCOMPARE(w->TracePoint[3], 0);
        w->Slider1->setValue(47);
        QCOMPARE(w->OutputVoltageText, values::VoltageText(6));
        QCOMPARE(w->TracePoint[2], -120);
    }
};

VOLTARUNE_TEST_CLASS(TestVariableVoltages)
#include "test_variable_voltages.moc"
