// The component-testing window: a resistor measured three ways, a capacitor charged under a voltmeter, diode, SCR
// and transistor tests stepped on an analogue ohmmeter, a diode probe on a ramp and a logic probe.
#pragma once

#include "platform/forms/Form.h"
#include "topics/instruments/MeterCalculations.h"
#include "topics/kit/TopicKit.h"

#include <QPointer>
#include <array>

namespace topics::instruments {

class ComponentTesting : public kit::KitWindow {
    Q_OBJECT
public:
    ComponentTesting();

    void TheoryButton() override;
    void Form_Load() override;
    // The drawing of page 5, the transistor type test.
    void sub5();

    QPointer<forms::Timer> Timer1;  // the charge ramp (page 1), the pulse LED and single pulse (page 7)
    QPointer<forms::Timer> Timer2;  // the end of the single pulse (page 7)

    std::array<QString, 27> E24Series;
    std::array<QString, 11> BandColourNames;
    // The step of the test sequence on pages 2 to 7.
    int TestStep = 0;
    // 0 or -1, inverted by every click: page 1 discharging (-1) or charging, page 7 the blinking pulse LED.
    int ToggleState = 0;
    int MeterNeedleAngle = 140;
    double TestCapacitance = 0.0001;
    double PreviousCurveTime = 0, CurveTime = 0, PreviousCurveValue = 0, CurveValue = 0;
    // The resistor page's values, drawn when the page is chosen and on "New Values".
    ResistorDraw Resistor;
    // The ticks of the current charge or discharge ramp so far.
    int RampTicks = 0;
    // The single pulse of page 7: 0 not yet raised, 1 raised, 2 ended (the memory LED stays lit).
    int PulsePhase = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void DrawResistorTestPage();
    void DrawCapacitorTestPage();
    void DrawDiodeTestPage();
    void DrawScrTestPage();
    void DrawNpnTestPage();
    void DrawDiodeProbePage();
    void DrawLogicProbePage();

    // Page 1: a charge or discharge begins; its meter, capacitors and calculation; the ramp drawn so far.
    void startRamp();
    void drawChargeMeter();
    void drawRamp();
    void drawRampSegment();
    void DrawAnalogueMeter(const QString& label, int angle);
    // Page 7: the probe, its LEDs, and the level boxes of the single pulse.
    void DrawLogicProbe(int x, int y, int state);
    void DrawLed(int x, int y, int colour);
    void drawPulseBoxes(int level);

    void Timer1_Timer();
    void Timer2_Timer();
};

}  // namespace topics::instruments
