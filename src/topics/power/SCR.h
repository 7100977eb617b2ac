// The silicon controlled rectifier: latching switch, alarm latch, time delay, phase control and the triac.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

namespace topics::power {

using namespace topics::kit;

class SCR : public TheoryTableWindow {
    Q_OBJECT
public:
    SCR();

    // Ohms and farads, as the value buttons enter them.
    double DelayResistance = 0;
    double DelayCapacitance = 0;
    double LoadResistance = 0;
    double TimingResistance = 0;
    // The push-switches S1 (reset) and S2 (trigger), and the latches of the two latch pages. They last the whole
    // run: no set-up resets them, so a switch left pressed on one page acts on the next.
    bool ResetPressed = false;
    bool TriggerPressed = false;
    bool OperationLatched = false;
    bool AlarmLatched = false;

protected:
    std::span<const Page> pages() const override;
    std::span<const TheoryNotes> theory() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void limitValue(int page, int index) override;
    void Trigger_Click(int index) override;

private:
    void BasicOperationPage();
    void AlarmLatchPage();
    void TimeDelayPage();
    void PhaseControlPage();
    void TriacDiacPage();
    // The latch of a latch page (null on the other pages).
    bool* latchOf(int page);
    // Sets the page's latch from the switches by the latch table, as a switch press or a page choice does.
    void applyLatch(int page);
    void captionTrigger(int index, const char* caption);
};

}  // namespace topics::power
