// DC voltage: a two-resistor voltage divider, and the same divider with a load across its lower resistor.
#pragma once

#include "shell/TopicWindow.h"

namespace topics::dc {

class DcVoltage : public shell::TopicWindow {
    Q_OBJECT
public:
    DcVoltage();

    void Proc_1() override;
    void results() override;
    void TheoryButton() override;

    // Values in volts, ohms and amperes.
    float InputVoltage = 0;
    float Resistance1 = 0, Resistance2 = 0, LoadResistance = 0;
    float CircuitCurrent = 0, OutputVoltage = 0, ParallelResistance = 0;
    // The load is connected across R2 (the loading page only).
    bool LoadConnected = false;

    QString TopicHeading;

protected:
    void createOwnControls(QWidget* client) override;
    void Form_Load() override;
    void Trigger_Click(int index) override;
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;

private:
    void VoltageDividerPage();
    void LoadedVoltageDividerPage();
    // The battery, the wire loop, the current loop and the two resistors both pages draw.
    void drawDivider();
};

}  // namespace topics::dc
