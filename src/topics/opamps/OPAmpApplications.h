// Op-amp applications: a relaxation oscillator, a Schmitt trigger, sinking and sourcing output current, a timer
// delay with its charge and discharge animation, and a light-sensitive comparator.
#pragma once

#include "platform/forms/Form.h"
#include "topics/kit/TopicKit.h"

#include <QPointer>

namespace topics::opamps {

class OPAmpApplications : public kit::KitWindow {
    Q_OBJECT
public:
    OPAmpApplications();

    void TheoryButton() override;
    void Form_Deactivate() override;

    // R4 of the oscillator and R1 of the timer in ohms, C1 of both in farads, the wiper of VR1 in volts.
    double TimingResistor = 0;
    double TimingCapacitor = 0;
    double WiperVoltage = 0;
    // Shared by the Schmitt trigger (its remembered output, 0 high, -1 low), the output-current page (its output)
    // and the comparator (non-zero lit). No set-up resets it.
    int SwitchState = 0;
    // Whether the Schmitt trigger's output changed at the user's last entry or page choice.
    bool SchmittChanged = false;

    // The charge and discharge animation of the timer page: its timer, and the step it has reached (-1 when it is
    // not running). Each tick draws one step.
    QPointer<forms::Timer> Timer1;
    int AnimationStep = -1;
    bool animationRunning() const { return AnimationStep >= 0; }

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void DrawVoltageOscillatorPage();
    void DrawSchmittTriggerPage();
    void DrawOutputCurrentPage();
    void DrawTimerDelayPage();
    void DrawLightComparatorPage();
    // What the Schmitt and output-current pages share: the supply, VR1, the op-amp and the divider R1/R2.
    void DrawComparatorCommon(int wiperTextX);
    void DrawTimerGraphAxes();
    void DrawTimerLamp(int fill);

    void RunTimerDelayAnimation();
    void Timer1_Timer();
    // Ends the animation; the picture shows the static page again.
    void stopAnimation();
};

}  // namespace topics::opamps
