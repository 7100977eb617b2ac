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
    float P13 = 0;  // R1 || R3
    float P23 = 0;  // R2 || R3
    float Va = 0;   // junction voltage from V2 with V1 shorted
    float Vb = 0;   // junction voltage from V1 with V2 shorted
    float V3 = 0;   // across R3
    float I3 = 0;   // through R3
};
SuperpositionNetwork superposition(float v1, float v2, float r1, float r2, float r3);

// Two generators with internal resistances Ra and Rb joined by a 5 ohm conductor, R1 across the far end; the
// voltage across the conductor with each generator shorted in turn, and their difference (opposing) or sum
// (aiding).
struct ConductorVoltages {
    float P1b = 0;  // R1 || Rb
    float VR1 = 0;
    float P = 0;  // R1 || (R + Ra)
    float VR2 = 0;
    float VR = 0;
};
constexpr float kConductorOhms = 5;
ConductorVoltages conductorVoltages(float v1, float v2, float r1, float ra, float rb, bool aiding);

// A generator Vs with series Rs feeding Rload.
struct VoltageSource {
    float Iload = 0;
    float Vload = 0;
    float Is = 0;    // short-circuit current
    float Idiv = 0;  // the load current by the current divider
    float Iq = 0;    // the load current by Ohm's law
    float Vrs = 0;   // across Rs
};
VoltageSource voltageSource(float vs, float rs, float rload);

// A current generator Is with Rp in parallel feeding Rload.
struct CurrentGenerator {
    float V = 0;
    float Iload = 0;
    float IRp = 0;
    float Itotal = 0;
};
CurrentGenerator currentGenerator(float is, float rp, float rload);

// A loaded divider R1, R2 reduced to its Thévenin source; Rload is empty where it cannot be formed (no load
// current), so the window's load resistance keeps its value. With R1 + R2 of zero nothing divides: divided is
// false and the values stay zero.
struct LoadedDivider {
    bool divided = false;
    float Vout = 0;
    float RTH = 0;
    float VTH = 0;
    std::optional<float> Rload;
};
LoadedDivider loadedDivider(float vin, float r1, float r2, float iload);

// A generator V with internal Rs, a shunt R1 and a series R2; both are empty where R1 + Rs is zero.
struct TheveninSource {
    std::optional<float> VTH;
    std::optional<float> RTH;
};
TheveninSource theveninSource(float v, float rs, float r1, float r2);

// Vin through R1 to a junction, R2 to the return, R3 to the output; the Norton equivalent and its load.
// Each flag says whether its values could be worked: divided for VTH and Rn (R1 + R2 not zero), supplied for
// Requiv, I and In (R2 + R3 and Requiv not zero), loaded for Vef (both of those and Rn + Rload not zero).
struct NortonNetwork {
    bool divided = false;
    bool supplied = false;
    bool loaded = false;
    float Rn = 0;
    float VTH = 0;
    float Requiv = 0;
    float I = 0;
    float In = 0;
    float Vef = 0;
    std::optional<float> Iload;  // empty where it cannot be formed: the window's load current keeps its value
};
NortonNetwork norton(float vin, float r1, float r2, float r3, float rload);

// A source Vs with internal Rs into Rload, and the load power over a sweep of the load resistance from 0 in 100
// steps of Rload / 100 (rows 0 and 1 both stand for 0).
struct PowerTransfer {
    float I = 0;
    float Pact = 0;
    float Imax = 0;
    float Pmax = 0;
    float step = 0;
    std::array<float, 101> L{};
    std::array<float, 101> P{};
};
PowerTransfer powerTransfer(float vs, float rs, float rload);

// The chart of the sweep: the powers scaled to W, mW or µW by the actual power, one label in ohms per row (whole
// ohms when Rload is above 10); a value that cannot be scaled leaves its cell empty.
struct PowerChart {
    double factor = 1;
    QString yTitle;
    QStringList labels;
    std::vector<QVariant> values;
};
PowerChart powerChart(const PowerTransfer& t, float rload);

}  // namespace topics::signalcircuits
