// Diode applications: an LED switched by a logic inverter and one fed from a battery through its series resistor,
// an opto coupler driven by random data pulses, a seven-segment display and a relay coil's protection diode.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

#include <QPointer>

namespace forms {
class Timer;
}

namespace topics::supplies {

// The segments A to G (bits 0 to 6) and the decimal point (bit 7) lit for a count of 0 to 10; 10 is the decimal
// point alone.
int litSegments(int count);
// The count after one step up or down: above 10 it wraps to 0, below 0 to 10.
int stepSegmentCount(int count, int step);
// The opto coupler's next timer intervals from two random numbers in [0, 1): 100 to 299 ms and 20 to 519 ms.
int starterInterval(double r);
int pulseInterval(double r);

class DiodeApplications : public kit::TheoryTableWindow {
    Q_OBJECT
public:
    DiodeApplications();

    // Ohms and volts, restored by every set-up.
    double SeriesResistance = 0;
    double BatteryVolts = 0;
    // Shared by the pages and kept for the life of the window: the logic input, the data level, the relay; the
    // LED page's second state, the protection diode; and the number the display shows.
    int TriggerFlag0 = 0;
    int TriggerFlag1 = 0;
    int SegmentCount = 0;

    QPointer<forms::Timer> Timer1;
    QPointer<forms::Timer> Timer2;

    // The load's own set-up draws the page stored before the one chosen; it leaves the shared flags alone.
    void Form_Load() override;
    void Form_Activate() override;
    // Fires once after each start and hands over to the pulse timer.
    void Timer1_Timer();
    // Re-arms both timers at random, inverts the data level and draws the coupler at it.
    void Timer2_Timer();

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const kit::TheoryNotes> theory() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void limitValue(int page, int index) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void startTimers();
    void captionTrigger(int index, const char* caption);
    void LightEmittingDiode1Page();
    void LightEmittingDiode2Page();
    void OptoCouplerPage();
    void SevenSegmentPage();
    void RelayProtectionDiodePage();
    void OscilloscopeScreen();
    void ProtectionDiode(bool connected, bool freewheeling);
};

}  // namespace topics::supplies
