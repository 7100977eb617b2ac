// Impedance: series and parallel RC, RL and RCL circuits across an AC source, with their impedance triangles and
// phasor diagrams, and the conductance, susceptance and admittance of the RC parallel circuit.
#pragma once

#include "topics/kit/frames/ReactiveWindow.h"

namespace topics::reactive {

using namespace topics::kit;

// The figures of the pages, in single precision; a quantity whose calculation fails stays 0.

// RC or RL in series (pages 0 and 1): the reactance uses 2 x 3.1415927, w is F x 6.28.
struct SeriesImpedance {
    double w = 0;
    double reactance = 0;
    double z = 0;
    double phase = 0;  // degrees, of the magnitude
};
SeriesImpedance rcSeriesImpedance(double ohms, double farads, double hertz);
SeriesImpedance rlSeriesImpedance(double ohms, double henries, double hertz);

// RCL in series (page 2), with 6.28 for 2 pi: the phase is positive when inductive, negative when capacitive.
struct RclSeriesImpedance {
    double w = 0;
    double xc = 0;
    double xl = 0;
    double z = 0;
    double phase = 0;
};
RclSeriesImpedance rclSeriesImpedance(double ohms, double farads, double henries, double hertz);

// Where page 2 draws its phasor diagram: the origin's height and the size the three phasors share. XL rises from the
// origin and Xc falls from it, both inside the band between the picture's top and the formulas, the origin low
// enough for the labels above it; R runs along the axis short of the circuit (150 units at most), the three together
// no longer than 200.
struct PhasorPlace {
    int originY = 120;
    double size = 200;
};
PhasorPlace rclSeriesPhasorPlace(double xl, double xc, double ohms);

// RC or RL in parallel across V (pages 3 and 4), with 6.28 for 2 pi; the phase is of the magnitude.
struct ParallelImpedance {
    double reactance = 0;
    double ir = 0;
    double ix = 0;  // IC or IL
    double i = 0;
    double z = 0;
    double phase = 0;
};
ParallelImpedance rcParallelImpedance(double volts, double ohms, double farads, double hertz);
ParallelImpedance rlParallelImpedance(double volts, double ohms, double henries, double hertz);

// RCL in parallel across V (page 5), with 2 x 3.1415927: the phase is positive while IC is at least IL.
struct RclParallelImpedance {
    double xc = 0;
    double xl = 0;
    double ir = 0;
    double ic = 0;
    double il = 0;
    double i = 0;
    double z = 0;
    double phase = 0;
};
RclParallelImpedance rclParallelImpedance(double volts, double ohms, double farads, double henries, double hertz);

// The RC parallel circuit through its conductance, susceptance and admittance (page 6), with 6.28 for 2 pi.
struct Admittance {
    double xc = 0;
    double g = 0;
    double bc = 0;
    double y = 0;
    double z = 0;
};
Admittance rcAdmittance(double ohms, double farads, double hertz);

class Impedance : public ReactiveWindow {
    Q_OBJECT
public:
    Impedance();

    double SourceVoltage = 0;
    double CircuitResistance = 0;
    double CircuitCapacitance = 0;
    double SourceFrequency = 0;
    double CircuitInductance = 0;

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
