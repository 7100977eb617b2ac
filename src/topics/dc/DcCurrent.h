// DC current: current dividers and Kirchhoff's current law on four circuits.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::dc {

class DcCurrent : public kit::KitWindow {
    Q_OBJECT
public:
    DcCurrent();

    void TheoryButton() override;

    // Values in volts, ohms and amperes.
    double BatteryVoltage = 0, TotalCurrent = 0, SourceVoltage = 0;
    double Resistance1 = 0, Resistance2 = 0, Resistance3 = 0, Resistance4 = 0, Resistance5 = 0, Resistance6 = 0;
    double CurrentA = 0, CurrentB = 0;
    double BranchCurrent1 = 0, BranchCurrent2 = 0, BranchCurrent3 = 0;
    double EquivalentResistance = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;

private:
    void CurrentDividerPage();
    void FurtherCurrentDividingPage();
    void KirchhoffCurrentLawPage();
    void FurtherCurrentLawPage();
    // R1, R2 and R3 in parallel; a failing division leaves EquivalentResistance as it was.
    void parallelEquivalent();
};

}  // namespace topics::dc
