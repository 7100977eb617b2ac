// DC voltage: a two-resistor voltage divider, and the same divider with a load across its lower resistor.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::dc {

class DcVoltage : public kit::KitWindow {
    Q_OBJECT
public:
    DcVoltage();

    void TheoryButton() override;

    // Values in volts, ohms and amperes.
    double InputVoltage = 0;
    double Resistance1 = 0, Resistance2 = 0, LoadResistance = 0;
    double CircuitCurrent = 0, OutputVoltage = 0, ParallelResistance = 0;
    // The load is connected across R2 (the loading page only).
    bool LoadConnected = false;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void VoltageDividerPage();
    void LoadedVoltageDividerPage();
    // The battery, the wire loop, the current loop and the two resistors both pages draw.
    void drawDivider();
};

}  // namespace topics::dc
