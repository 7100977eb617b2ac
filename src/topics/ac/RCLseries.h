// Series RCL circuits: the RC, RL and RCL series circuits with their voltage phasors and waveform charts, and the
// right-angled triangles of series RC and RL voltages, impedance and phase angle.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::ac {

class RCLseries : public kit::KitWindow {
    Q_OBJECT
public:
    RCLseries();

    void TheoryButton() override;

    // Volts, ohms and degrees; each page's set-up restores the ones it uses.
    double ResistorVoltage = 5;
    double CapacitorVoltage = 10;
    double InductorVoltage = 8;
    double AppliedVoltage = 100;
    double SeriesResistance = 3000;
    double SeriesImpedance = 0;
    double InductiveReactance = 3500;
    double CapacitiveReactance = 5000;
    double AppliedPhaseAngle = 45;

    // The series current the circuit pages show: 1 mA, or 0.5 mA while their input voltages add up to less than
    // 100 V. It is an illustration and takes no part in any other value.
    static double seriesCurrent(double inputSum);

protected:
    std::span<const kit::Page> pages() const override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Picture1_Click() override;

private:
    // Pages 0 and 1 differ only by their reactive component.
    void RcRlCircuitPage(int page);
    void RclCircuitPage();
    void RcVoltagesPage();
    // Pages 4 and 5 differ only by their reactance.
    void PhaseAnglePage(int page);
    void SinCosPage();
};

}  // namespace topics::ac
