// Impedance: series and parallel RC, RL and RCL circuits across an AC source, with their impedance triangles and
// phasor diagrams, and the conductance, susceptance and admittance of the RC parallel circuit.
#pragma once

#include "topics/kit/frames/ReactiveWindow.h"

namespace topics::reactive {

using namespace topics::kit;

// The figures of the pages, in single precision; a quantity whose calculation fails stays 0.

// RC or RL in series (pages 0 and 1): the reactance uses 2 x 3.1415927, w is F x 6.28.
struct SeriesImpedance {
    float w = 0;
    float reactance = 0;
    float z = 0;
    float phase = 0;  // degrees, of the magnitude
};
SeriesImpedance rcSeriesImpedance(float ohms, float farads, float hertz);
SeriesImpedance rlSeriesImpedance(float ohms, float henries, float hertz);

// RCL in series (page 2), with 6.28 for 2 pi: the phase is positive when inductive, negative when capacitive.
struct RclSeriesImpedance {
    float w = 0;
    float xc = 0;
    float xl = 0;
    float z = 0;
    float phase = 0;
};
RclSeriesImpedance rclSeriesImpedance(float ohms, float farads, float henries, float hertz);

// RC or RL in parallel across V (pages 3 and 4), with 6.28 for 2 pi; the phase is of the magnitude.
struct ParallelImpedance {
    float reactance = 0;
    float ir = 0;
    float ix = 0;  // IC or IL
    float i = 0;
    float z = 0;
    float phase = 0;
};
ParallelImpedance rcParallelImpedance(float volts, float ohms, float farads, float hertz);
ParallelImpedance rlParallelImpedance(float volts, float ohms, float henries, float hertz);

// RCL in parallel across V (page 5), with 2 x 3.1415927: the phase is positive while IC is at least IL.
struct RclParallelImpedance {
    float xc = 0;
    float xl = 0;
    float ir = 0;
    float ic = 0;
    float il = 0;
    float i = 0;
    float z = 0;
    float phase = 0;
};
RclParallelImpedance rclParallelImpedance(float volts, float ohms, float farads, float henries, float hertz);

// The RC parallel circuit through its conductance, susceptance and admittance (page 6), with 6.28 for 2 pi.
struct Admittance {
    float xc = 0;
    float g = 0;
    float bc = 0;
    float y = 0;
    float z = 0;
};
Admittance rcAdmittance(float ohms, float farads, float hertz);

class Impedance : public ReactiveWindow {
    Q_OBJECT
public:
    Impedance();

    float SourceVoltage = 0;
    float CircuitResistance = 0;
    float CircuitCapacitance = 0;
    float SourceFrequency = 0;
    float CircuitInductance = 0;

protected:
    void presetDefaults(int page) override;
    void drawPage(int page) override;

private:
    void RcSeriesImpedancePage();
    void RlSeriesImpedancePage();
    void RclSeriesImpedancePage();
    void RcParallelImpedancePage();
    void RlParallelImpedancePage();
    void RclParallelImpedancePage();
    void AdmittancePage();
    void seriesPage(bool inductive);
    void parallelPage(bool inductive);
};

}  // namespace topics::reactive
