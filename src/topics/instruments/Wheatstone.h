// The Wheatstone bridge: two voltage dividers across a DC supply joined by a sense resistor.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::instruments {

class Wheatstone : public kit::KitWindow {
    Q_OBJECT
public:
    Wheatstone();

    void TheoryButton() override;

    // The supply in volts and the resistors in ohms (R1 and R2 always share one value).
    float SupplyVoltage = 0;
    float ResistorR1R2 = 0;
    float ResistorR3 = 0;
    float ResistorR4 = 0;
    float ResistorR5 = 0;
    // Worked out by every drawing: the junction voltages and the current through R5.
    float VoltageA = 0;
    float VoltageB = 0;
    float SenseCurrent = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;

private:
    void DrawBridgePage();
};

}  // namespace topics::instruments
