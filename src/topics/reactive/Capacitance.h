// Capacitance: charging and discharging through a resistor, the charge and discharge cycle, the capacitor's value
// and charge, stepped charging waveforms and the RC time constant.
#pragma once

#include "topics/kit/frames/ReactiveWindow.h"

#include <vector>

namespace topics::reactive {

using namespace topics::kit;

class Capacitance : public ReactiveWindow {
    Q_OBJECT
public:
    Capacitance();

    // The switch: true is the charging connection (page 1 contacts a-b; pages 2 and 5 S1 closed, S2 open).
    bool ChargePosition = true;
    // The battery with + at the top.
    bool NormalPolarity = true;
    // The x of the next waveform step on page 5.
    int NextSegmentX = 50;
    double SupplyVoltage = 0;
    double ChargeResistance = 0;
    double DischargeResistance = 0;
    double PlateArea = 0;     // cm²
    double PlateSpacing = 0;  // mm
    double DielectricConstant = 0;
    double TimingResistance = 0;
    double TimingCapacitance = 0;
    double ChargeTime = 0;  // page 4 the period of charge, page 6 the time t1; pages 0, 1 and 5 store R × C in it

    // The waveform steps of page 5 on the chart since it was last cleared: the charging flag of each, from x 50.
    const std::vector<bool>& waveformSteps() const { return steps_; }

protected:
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void Trigger_Click(int index) override;

private:
    void CapacitorChargingPage();
    void CapacitorDischargingPage();
    void ChargeDischargeCyclePage();
    void CapacitorValuePage();
    void CapacitorChargePage();
    void ChargingWaveformsPage();
    void RcTimeConstantPage();

    void DrawChargeSwitch(bool charging);
    void DrawCycleWaveform(bool charging, bool normal);
    // Page 5: throws the switches and adds a step, restarting at the left after six.
    void takeWaveformStep();
    void drawWaveformSteps();
    void DrawWaveformSegment(bool charging, int x);
    void DrawLeakageWaveforms(int x, const QString& resistance);

    std::vector<bool> steps_;
};

}  // namespace topics::reactive
