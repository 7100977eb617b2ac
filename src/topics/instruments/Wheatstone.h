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
    double SupplyVoltage = 0;
    double ResistorR1R2 = 0;
    double ResistorR3 = 0;
    double ResistorR4 = 0;
    double ResistorR5 = 0;
    // Worked out by every drawing: the junction voltages and the current through R5.
    double VoltageA = 0;
    double VoltageB = 0;
    double SenseCurrent = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;

private:
    void DrawBridgePage();
};

}  // namespace topics::instruments
