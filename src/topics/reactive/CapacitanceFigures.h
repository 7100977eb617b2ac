// The figures the capacitance pages work out, in single precision as the pages show them, with no widgets.
#pragma once

#include <optional>
#include <vector>

namespace topics::reactive {

// A number as it reads back from its own text (seven significant digits).
float throughText(float value);

// A two-plate capacitor from its plate area (cm²), plate spacing (mm) and dielectric constant, and the sizes its
// drawing uses.
struct PlateCapacitor {
    float picofarads = 0;  // A × k / (1.13 × d); stays 0 when it cannot be worked out
    float farads = 0;
    float plateLength = 0;  // L, the side of a plate in the drawing
    float separation = 1;   // S, the plates' distance in the drawing, never below 1
};
PlateCapacitor plateCapacitor(float area, float spacing, float dielectric);

// The charge a capacitor takes at a voltage, the energy it stores, and the average power and current over a
// period of charge (none for a period of 0).
struct CapacitorCharge {
    float charge = 0;
    float energy = 0;
    std::optional<float> power;
    std::optional<float> current;
};
CapacitorCharge capacitorCharge(float capacitance, float voltage, float period);

// The RC time constant at a chosen time t1, which counts only up to full charge (five time constants).
struct TimeConstant {
    float constant = 0;    // T = C × R
    float fullCharge = 0;  // 5T
    float t1 = 0;          // the entered t1, or 5T when that is smaller
    float ratio = 0;       // t1 / T as its rounded text reads back
    float voltage = 0;     // V × (1 - e^(-t1/T))
    float current = 0;     // V / R
    float markerX = 120;   // the t1 marker on the charging step, which runs from x 120 to 170
};
TimeConstant rcTimeConstant(float voltage, float resistance, float capacitance, float t1);
// The same for any circuit of time constant T (C × R, or L / R for a coil): the entered t1 counts only up to 5T.
TimeConstant timeConstantAt(float voltage, float resistance, float constant, float t1);

// The stepped waveform: six steps 50 units apart from x 50; each step throws the switches (chargePosition true is
// S1 closed) and adds the step drawn after the throw. The seventh restarts at the left on a cleared chart.
constexpr int kFirstStepX = 50;
constexpr int kStepWidth = 50;
constexpr int kLastStepX = 300;
void takeWaveformStep(bool& chargePosition, int& nextX, std::vector<bool>& steps);

}  // namespace topics::reactive
