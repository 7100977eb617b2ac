// The figures the capacitance pages work out, in single precision as the pages show them, with no widgets.
#pragma once

#include "values/Constants.h"

#include <optional>
#include <vector>

namespace topics::reactive {

// A number as it reads back from its own text (seven significant digits).
double throughText(double value);

// A two-plate capacitor from its plate area (cm²), plate spacing (mm) and dielectric constant, and the sizes its
// drawing uses.
struct PlateCapacitor {
    double picofarads = 0;  // ε0 × k × A / d with A in cm², d in mm; stays 0 when it cannot be worked out
    double farads = 0;
    bool worked = false;     // false when the spacing is 0 and the division cannot be made
    double plateLength = 0;  // L, the side of a plate in the drawing
    double separation = 1;   // S, the plates' distance in the drawing, never below 1
};
// 1 / ε0 in the page's units: 1 pF from 1 cm² of plate at 1 mm is ε0 × 1e-4 / 1e-3 = 0.8854 pF.
inline constexpr double kPlateDivisor = 1 / (values::kEpsilon0 * 1e-4 / 1e-3 * 1e12);
PlateCapacitor plateCapacitor(double area, double spacing, double dielectric);

// The charge a capacitor takes at a voltage, the energy it stores, and the average power and current over a
// period of charge (none for a period of 0).
struct CapacitorCharge {
    double charge = 0;
    double energy = 0;
    std::optional<double> power;
    std::optional<double> current;
};
CapacitorCharge capacitorCharge(double capacitance, double voltage, double period);

// The RC time constant at a chosen time t1, which counts only up to full charge (five time constants).
struct TimeConstant {
    double constant = 0;    // T = C × R
    double fullCharge = 0;  // 5T
    double t1 = 0;          // the entered t1, or 5T when that is smaller
    double ratio = 0;       // t1 / T as its rounded text reads back
    double voltage = 0;     // V × (1 - e^(-t1/T))
    double current = 0;     // V / R
    double markerX = 120;   // the t1 marker on the charging step, which runs from x 120 to 170
};
TimeConstant rcTimeConstant(double voltage, double resistance, double capacitance, double t1);
// The same for any circuit of time constant T (C × R, or L / R for a coil): the entered t1 counts only up to 5T.
TimeConstant timeConstantAt(double voltage, double resistance, double constant, double t1);

// The stepped waveform: six steps 50 units apart from x 50; each step throws the switches (chargePosition true is
// S1 closed) and adds the step drawn after the throw. The seventh restarts at the left on a cleared chart.
constexpr int kFirstStepX = 50;
constexpr int kStepWidth = 50;
constexpr int kLastStepX = 300;
void takeWaveformStep(bool& chargePosition, int& nextX, std::vector<bool>& steps);

}  // namespace topics::reactive
