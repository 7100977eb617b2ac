// The switch-types window: push, change-over, stair-case, relay and three-level switches.
#pragma once

#include "topics/kit/TopicKit.h"

#include <array>

namespace topics::dc {

class SwitchTypes : public kit::KitWindow {
    Q_OBJECT
public:
    SwitchTypes();

    void TheoryButton() override;
    // The three-level switch page.
    void sub4();

    double BatteryVoltage = 0;
    double LampResistance = 0;
    double BuzzerResistance = 0;
    double SupplyVoltage = 0;      // volts RMS
    double ElementResistance = 0;  // each heating element
    // Page 0: S1 pressed; page 1: changeover on the buzzer; page 4: heater on (-1 or 0).
    int SwitchOn = 0;
    // Page 2: the switch the last click chose (0 A to 3 D); page 4: the heat setting (0 none, 1 low to 3 high).
    int SwitchSelection = 0;
    // 0 to 3: switches A to D of the stair-case page; 4: S1 of the relay page (-1 or 0).
    std::array<int, 5> SwitchState{};
    // The stair-case lamp is dark exactly when an odd number of its switches are set.
    bool StairLampDark = false;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void PushSwitchPage();
    void ChangeoverSwitchPage();
    void StairCaseSwitchPage();
    void RelaySwitchPage();
    void DrawIntermediateSwitch(int x, int crossed);
    void DrawRelayContacts(int x, int y, int energised);
    void drawSoundArcs(int x, int y, int colour);
    void setTriggerText(int index, const QString& caption);
    void writeCaption(int page);
};

}  // namespace topics::dc
