// Simple DC circuits: series and parallel resistors, potential dividers, and pull-up and pull-down resistors.
#pragma once

#include "shell/TopicWindow.h"

namespace topics::dc {

class SimpleDC : public shell::TopicWindow {
    Q_OBJECT
public:
    SimpleDC();

    void Proc_1() override;
    void results() override;
    void TheoryButton() override;

    // Values in volts, ohms and amperes.
    float BatteryVoltage = 0;
    float ResistanceR1 = 0, ResistanceR2 = 0, ResistanceR3 = 0;
    float ResistanceRa = 0, ResistanceRb = 0, ResistanceRL = 0;
    float CircuitCurrent = 0;
    // The push switches of the pull-up and pull-down page; kept across page changes and closing the window.
    bool SwitchClosed = false;

    QString TopicHeading;

protected:
    void createOwnControls(QWidget* client) override;
    void Form_Load() override;
    void Trigger_Click(int index) override;
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;

private:
    void ThreeResistorsSeriesPage();
    void TwoParallelResistorsPage();
    void PotentialDividerPage();
    void LoadedPotentialDividerPage();
    void PullUpPullDownPage();
    void DrawVoltmeter(int x, int y, int colour, const QString& name);
};

}  // namespace topics::dc
