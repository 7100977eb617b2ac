// Active transistor circuits: LDR and thermistor dividers, a light-operated switch with a warning device, and
// light- and heat-operated relay circuits, all worked by one light-or-heat button.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

namespace topics::transistors {

class ActiveTransistorCircuits : public kit::TheoryTableWindow {
    Q_OBJECT
public:
    ActiveTransistorCircuits();

    // What the sensor sees: brightly lit (the LDR pages) or hot (the thermistor pages); dark or cold when false.
    // One state for every page, changed only by the button.
    bool LightOrHot = false;

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const kit::TheoryNotes> theory() const override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;

private:
    // Pages 0 and 1: the two dividers, with the sensor at the bottom (A) and at the top (B).
    void DividerPage(bool thermistor);
    void LightSwitchPage();
    // Pages 3 and 4: the relay stage, driven from an LDR over VR1 or from VR1 over a thermistor.
    void RelayPage(bool thermistor);
};

}  // namespace topics::transistors
