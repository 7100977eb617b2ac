// AC voltage and current: the phase of voltage and current across R, C and L, in a series RCL circuit, on a
// rotating phasor and in the parallelogram sum of two voltage phasors.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::ac {

class AcVoltsCurrent : public kit::KitWindow {
    Q_OBJECT
public:
    AcVoltsCurrent();

    void TheoryButton() override;

    // Volts, amperes, ohms and degrees. Every set-up restores Voltage to PhaseAngle; the parallelogram's four
    // values come back only when its own page is set up.
    double Voltage = 50;
    double Current = 0.1;
    double Resistance = 200;
    double InductiveReactance = 1500;
    double CapacitiveReactance = 2000;
    double PhaseAngle = 45;
    double VoltageA = 100;
    double VoltageB = 75;
    double PhaseA = 60;
    double PhaseB = -30;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    // Pages 0 to 2 share one layout and differ by their table row.
    void componentPage(int page);
    void SeriesRclPage();
    void RotationPage();
    void ParallelogramPage();
};

}  // namespace topics::ac
