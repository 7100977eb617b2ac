// The calculations of the circuit theorem pages, in single precision as the pages show them. A step whose
// division fails or whose result is not finite is left out: its value stays 0 for that drawing, or, where it
// is optional, stays empty.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace topics::signalcircuits {

// Two sources V1 and V2 feeding R1 and R2 into a junction, R3 from the junction to the return.
struct SuperpositionNetwork {
    double P13 = 0;  // R1 || R3
    double P23 = 0;  // R2 || R3
    double Va = 0;   // junction voltage from V2 with V1 shorted
    double Vb = 0;   // junction voltage from V1 with V2 shorted
    double V3 = 0;   // across R3
    double I3 = 0;   // through R3
};
SuperpositionNetwork superposition(double v1, double v2, double r1, double r2, double r3);

// Two generators with internal resistances Ra and Rb joined by a 5 ohm conductor, R1 across the far end; the
// voltage across the conductor with each generator shorted in turn, and their difference (opposing) or sum
// (aiding).
struct ConductorVoltages {
    double P1b = 0;  // R1 || Rb
    double VR1 = 0;
    double P = 0;  // R1 || (R + Ra)
    double VR2 = 0;
    double VR = 0;
};
constexpr double kConductorOhms = 5;
ConductorVoltages conductorVoltages(double v1, double v2, double r1, double ra, double rb, bool aiding);

// A generator Vs with series Rs feeding Rload.
struct VoltageSource {
    double Iload = 0;
    double Vload = 0;
    double Is = 0;    // short-circuit current
    double Idiv = 0;  // the load current by the current divider
    double Iq = 0;    // the load current by Ohm's law
    double Vrs = 0;   // across Rs
};
VoltageSource voltageSource(double vs, double rs, double rload);

// A current generator Is with Rp in parallel feeding Rload.
struct CurrentGenerator {
    double V = 0;
    double Iload = 0;
    double IRp = 0;
    double Itotal = 0;
};
CurrentGenerator currentGenerator(double is, double rp, double rload);

// A loaded divider R1, R2 reduced to its Thévenin source; Rload is empty where it cannot be formed (no load
// current), so the window's load resistance keeps its value. With R1 + R2 of zero nothing divides: divided is
// false and the values stay zero.
struct LoadedDivider {
    bool divided = false;
    double Vout = 0;
    double RTH = 0;
    double VTH = 0;
    std::optional<double> Rload;
    // A load current above the short-circuit current Vout / RTH would need a negative load: no resistor draws it.
    bool overloaded = false;
    double shortCircuit = 0;
};
LoadedDivider loadedDivider(double vin, double r1, double r2, double iload);

// A generator V with internal Rs, a shunt R1 and a series R2; both are empty where R1 + Rs is zero.
struct TheveninSource {
    std::optional<double> VTH;
    std::optional<double> RTH;
};
TheveninSource theveninSource(double v, double rs, double r1, double r2);

// Vin through R1 to a junction, R2 to the return, R3 to the output; the Norton equivalent and its load.
// Each flag says whether its values could be worked: divided for VTH and Rn (R1 + R2 not zero), supplied for
// Requiv, I and In (R2 + R3 and Requiv not zero), loaded for Vef (both of those and Rn + Rload not zero).
struct NortonNetwork {
    bool divided = false;
    bool supplied = false;
    bool loaded = false;
    double Rn = 0;
    double VTH = 0;
    double Requiv = 0;
    double I = 0;
    double In = 0;
    double Vef = 0;
    std::optional<double> Iload;  // empty where it cannot be formed: the window's load current keeps its value
};
NortonNetwork norton(double vin, double r1, double r2, double r3, double rload);

// A source Vs with internal Rs into Rload, and the load power over a sweep of the load resistance from 0 in 100
// steps of the larger of Rload and 2 × Rs, over 100 (rows 0 and 1 both stand for 0).
struct PowerTransfer {
    double I = 0;
    double Pact = 0;
    double Imax = 0;
    double Pmax = 0;
    double step = 0;
    std::array<double, 101> L{};
    std::array<double, 101> P{};
};
PowerTransfer powerTransfer(double vs, double rs, double rload);

// The chart of the sweep: the powers scaled to W, mW or µW by the actual power, one label per row naming the load
// in ohms that row was worked at; a value that cannot be scaled leaves its cell empty.
struct PowerChart {
    double factor = 1;
    QString yTitle;
    QStringList labels;
    std::vector<QVariant> values;
};
PowerChart powerChart(const PowerTransfer& t, double rload);

}  // namespace topics::signalcircuits
