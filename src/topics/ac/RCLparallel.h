// Parallel RCL circuits: the branch currents of parallel RC, RL and RCL circuits combined into a resultant with its
// phase angle, and the three branch currents as waveforms against the common voltage.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::ac {

class RCLparallel : public kit::KitWindow {
    Q_OBJECT
public:
    RCLparallel();

    void TheoryButton() override;

    // Amperes, volts and ohms. Every set-up restores the three currents; the waveform page's set-up also the
    // voltage, the resistance and the reactances.
    double CapacitorCurrent = 0.085;
    double ResistorCurrent = 0.2;
    double InductorCurrent = 0.18;
    double AppliedVoltage = 100;
    double ParallelResistance = 1000;
    double CapacitiveReactance = 2500;
    double InductiveReactance = 5000;

    // The applied voltage the circuit pages show: 10 V, halved while their currents add up to less than 100 A.
    static double circuitVoltage(double currentSum);

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;
    void Picture1_Click() override;

private:
    // Pages 0 and 1 are one procedure with the particulars of their circuit.
    void DrawRcRlCircuit(int page);
    void DrawRclCircuit();
    void DrawRclWaveforms();
    // One 360° cycle with its axes and 0° and 360° marks; kind 1 a sine rising first, 2 falling first, 3 starting at
    // its lowest point, 4 at its highest point.
    void DrawPhaseWave(double x, double y, double amplitude, double shift, int kind, int colour);
};

}  // namespace topics::ac
