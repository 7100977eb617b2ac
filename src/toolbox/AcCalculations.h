// The pure computations of the AC calculators: inputs in, result captions and texts out.
#pragma once

#include "toolbox/Calculator.h"
#include "values/Constants.h"

#include <optional>

namespace toolbox {

// The constants these calculators compute with, exact to double precision.
inline constexpr double kTwoPi = values::kTwoPi;
inline constexpr double kDegree = values::kRadiansPerDegree;

// Where each calculator keeps its inputs (the slots of Inputs::values).
struct InstantSlots {
    enum { Peak, Angle, Count };
};
struct PhaseSlots {
    enum { R, C, F, Count };
};
struct CapacitorSlots {
    enum { C, V, Area, Spacing, Permittivity, Plates, F, Xc, Count };
};
struct InductorSlots {
    enum { I, L, T, F, Xl, Turns, Diameter, Length, Count };
};
struct ChargeSlots {
    enum { V, C, R, T, Count };
};
struct InductanceSlots {
    enum { I, C, L, R, T, Count };
};
struct PowerSlots {
    enum { I, R, X, F, Count };  // X: the capacitance or the inductance
};
struct RatioSlots {
    enum { Vin, Vout, Iin, Iout, Rin, Rout, Pin, Pout, Count };
};
struct ImpedanceSlots {
    enum { R, C, F, L, Count };
};

// Options: 0 current, 1 voltage.
Outcome instantaneousValue(const Inputs& in);
// Options: 0 phase advance, 1 phase retard, 2 the 180° frequency of a three-stage network.
Outcome phaseShift(const Inputs& in);
// Options: 0 charge, 1 parallel-plate capacitance, 2 reactance, 3 the capacitance of a reactance.
Outcome capacitor(const Inputs& in);
// The number of plates an entry stores: its magnitude rounded (halves to even), at least 2; none when it would
// not fit the 16-bit count.
std::optional<double> plateCount(double entry);
// Options: 0 induced emf, 1 air-cored coil, 2 reactance, 3 the inductance of a reactance.
Outcome inductor(const Inputs& in);
// Options: 0 capacitor voltage a time after switching on, 1 RC time constant.
Outcome rcCharge(const Inputs& in);
// Options: 0 inductor current a time after switching on, 1 RL time constant, 2 resonant frequency, 3 energy.
Outcome rlCircuit(const Inputs& in);

// The power-factor twins: a resistor in series with a capacitor or with an inductor.
enum class Reactive { Capacitor, Inductor };
// Options: 0 true power, 1 apparent power, 2 applied voltage, phase angle and reactive power.
Outcome powerFactors(const Inputs& in, Reactive part);
// Options: 0 voltage, 1 current, 2 power ratio in decibels.
Outcome decibels(const Inputs& in);

// The impedance twins: the resistor in series or in parallel with the reactive part.
enum class Connection { Series, Parallel };
// Options: 0 R and C, 1 R and L, 2 R, C and L.
Outcome impedance(const Inputs& in, Connection connection);

}  // namespace toolbox
