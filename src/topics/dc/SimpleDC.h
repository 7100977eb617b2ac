// Simple DC circuits: series and parallel resistors, potential dividers, and pull-up and pull-down resistors.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::dc {

class SimpleDC : public kit::KitWindow {
    Q_OBJECT
public:
    SimpleDC();

    void TheoryButton() override;

    // Values in volts, ohms and amperes.
    double BatteryVoltage = 0;
    double ResistanceR1 = 0, ResistanceR2 = 0, ResistanceR3 = 0;
    double ResistanceRa = 0, ResistanceRb = 0, ResistanceRL = 0;
    double CircuitCurrent = 0;
    // The push switches of the pull-up and pull-down page; kept across page changes and closing the window.
    bool SwitchClosed = false;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void ThreeResistorsSeriesPage();
    void TwoParallelResistorsPage();
    void PotentialDividerPage();
    void LoadedPotentialDividerPage();
    void PullUpPullDownPage();
    void DrawVoltmeter(int x, int y, int colour, const QString& name);
};

}  // namespace topics::dc
