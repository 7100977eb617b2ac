// The calculations of the attenuator pages, in single precision as the pages show them.
#pragma once

#include <array>
#include <optional>

namespace topics::signalcircuits {

// The loss in dB between two voltages, 20 log(out / in): negative for a loss; empty where the ratio has no
// logarithm.
std::optional<float> attenuationDb(float vin, float vout);

// A voltage taken through three stages given in dB: each stage's exponent (gain / 20), voltage ratio (10 to that
// power) and output, and the overall gain.
struct Cascade {
    float overall = 0;
    std::array<float, 3> exponent{};
    std::array<float, 3> ratio{};
    std::array<float, 3> output{};
};
Cascade cascade(float vin, const std::array<float, 3>& gains);

}  // namespace topics::signalcircuits

namespace topics::signalcircuits {

// The values of a T or pi network. A value that cannot be formed (a division by zero) keeps the value it starts
// with: 0, or for the asymmetrical pages' stored resistors the value they held. A value beyond single precision,
// and every value built on it, is not finite.
struct Network {
    float exponent = 0;  // attenuation / 20
    float N = 0;         // voltage ratio
    float R1 = 0;
    float R2 = 0;
    float R3 = 0;
    float Ro = 0;  // impedance found from the resistors
    float dB = 0;  // attenuation found from the resistors
    float S = 0;   // temporary values of the asymmetrical pi network
    float P = 0;
};

// The symmetrical T: resistors for an impedance and attenuation, or impedance and attenuation of two resistors.
Network symmetricalTDesign(float ro, float db);
Network symmetricalTAnalysis(float r1, float r2);
// The asymmetrical T between a source and a load impedance; r1 and r2 are the values R1 and R2 keep where they
// cannot be formed.
Network asymmetricalT(float source, float load, float db, float r1, float r2);
// The symmetrical pi: R1 the series arm, R2 each shunt arm; or the impedance of two resistors.
Network symmetricalPiDesign(float ro, float db);
Network symmetricalPiAnalysis(float r1, float r2);
// The asymmetrical pi, R1 the shunt arm at the source, R2 the series arm, R3 the shunt arm at the load; r1 is the
// value R1 keeps where it cannot be formed.
Network asymmetricalPi(float source, float load, float db, float r1, float r2);

}  // namespace topics::signalcircuits
