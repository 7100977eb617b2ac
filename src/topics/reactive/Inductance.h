// Inductance: storing energy in a coil with its animated magnetic field, the induced voltage, the inductive
// energy, stepped RL waveforms and the RL time constant.
#pragma once

#include "platform/forms/Form.h"
#include "topics/kit/frames/ReactiveWindow.h"

#include <QPointer>
#include <array>
#include <vector>

namespace topics::reactive {

using namespace topics::kit;

// The induced voltage of a current change from I1 to I2 within t, E = (I1 - I2) / t x L, and the inductance worked
// back from it; each stays 0 and unworked where its division fails (t = 0, or I1 = I2 for the check).
struct InducedVoltage {
    double e = 0;
    double check = 0;
    bool changes = false;  // I1 and I2 differ
    bool worked = false;
    bool checked = false;
};
InducedVoltage inducedVoltage(double henries, double i1, double i2, double seconds);

// The energy a current stores in L, I² x (0.5 x L), and its average power over t: unworked for t = 0, where the
// power is infinite unless there is no energy.
struct InductiveEnergy {
    double energy = 0;
    double power = 0;
    bool worked = false;
    bool infinite = false;
};
InductiveEnergy inductiveEnergy(double henries, double amps, double seconds);

// The switching on page 0: the coil current that R1 sets, V / R1, and the back EMF when it collapses within t,
// (V / R1) / t x L. Not worked where the division by t fails: the instant switch of t = 0.
struct BackEmf {
    double current = 0;
    double e = 0;
    bool worked = false;
};
BackEmf backEmf(double volts, double r1, double seconds, double henries);

// One ring of the field animation: its radius and colour (8 grey draws it, 15 white erases it).
struct FieldRing {
    int radius;
    int colour;
};
// The ring tick `index` (0 to 3) draws while the field builds up or collapses.
FieldRing fieldRing(int index, bool building);

class Inductance : public ReactiveWindow {
    Q_OBJECT
public:
    Inductance();

    double AppliedVoltage = 0;
    double CoilInductance = 0;
    double DecayResistance = 0;
    double TimeInterval = 0;  // page 0 the switch time, pages 1 and 2 the time t, page 3 stores L / R1, page 4 t1
    double CurrentI1 = 0;
    double CurrentI2 = 0;  // page 0 stores the coil current V / R1 that the decay loop takes over
    double SeriesResistance = 0;
    // The x of the next waveform step on page 3.
    int WaveformX = 50;
    // S1 closed and S2 open (the current building up); kept across set-ups.
    bool SwitchClosed = false;

    // The field animation's timers, Timer1(0) to Timer1(3).
    std::array<QPointer<forms::Timer>, 4> Timer1{};
    void Timer1_Timer(int index);

    // The page-3 waveform steps on the chart since it was last cleared: S1's state after each, from x 50.
    const std::vector<bool>& waveformSteps() const { return steps_; }

protected:
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void StoringInductorEnergyPage();
    void InducedVoltagePage();
    void InductiveEnergyPage();
    void InductiveWaveformsPage();
    void RlTimeConstantPage();

    void DrawSolenoidCoil();
    void throwPageZeroSwitches();
    void CoilCurrentCurves();
    void drawWaveformSteps();
    void DrawInductorWaveformSegment(bool closed, int x);
    void DrawInductorLeakageWaveforms(int x, const QString& resistance);

    std::vector<bool> steps_;
};

}  // namespace topics::reactive
