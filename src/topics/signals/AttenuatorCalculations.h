// The calculations of the attenuator pages.
#pragma once

#include <array>
#include <optional>

namespace topics::signalcircuits {

// The loss in dB between two voltages, 20 log(out / in): negative for a loss; empty where the ratio has no
// logarithm.
std::optional<double> attenuationDb(double vin, double vout);

// A voltage taken through three stages given in dB: each stage's exponent (gain / 20), voltage ratio (10 to that
// power) and output, and the overall gain.
struct Cascade {
    double overall = 0;
    std::array<double, 3> exponent{};
    std::array<double, 3> ratio{};
    std::array<double, 3> output{};
};
Cascade cascade(double vin, const std::array<double, 3>& gains);

}  // namespace topics::signalcircuits

namespace topics::signalcircuits {

// The values of a T or pi network. A value that cannot be formed (a division by zero) keeps the value it starts
// with: 0, or for the asymmetrical pages' stored resistors the value they held. A value beyond single precision,
// and every value built on it, is not finite.
struct Network {
    double exponent = 0;  // attenuation / 20
    double N = 0;         // voltage ratio
    double R1 = 0;
    double R2 = 0;
    double R3 = 0;
    double Ro = 0;  // impedance found from the resistors
    double dB = 0;  // attenuation found from the resistors
    double S = 0;   // temporary values of the asymmetrical pi network
    double P = 0;
    // The asymmetrical T and pi: the least attenuation a pad matching its two impedances can give, and whether the
    // attenuation asked for can be built (below the least, a resistor comes out negative).
    double leastLoss = 0;
    bool buildable = true;
};

// The symmetrical T: resistors for an impedance and attenuation, or impedance and attenuation of two resistors.
Network symmetricalTDesign(double ro, double db);
Network symmetricalTAnalysis(double r1, double r2);
// The asymmetrical T between a source and a load impedance. A resistor that cannot be formed (at 0 dB) is not
// finite; below the least loss 20 log(sqrt(k) + sqrt(k - 1)), k the larger impedance over the smaller, the pad
// needs a negative resistor and cannot be built.
Network asymmetricalT(double source, double load, double db);
// The symmetrical pi: R1 the series arm, R2 each shunt arm; or the impedance of two resistors.
Network symmetricalPiDesign(double ro, double db);
Network symmetricalPiAnalysis(double r1, double r2);
// The asymmetrical pi, R1 the shunt arm at the source, R2 the series arm, R3 the shunt arm at the load; r1 is the
// value R1 keeps where it cannot be formed. Below the least loss (as for the asymmetrical T) it cannot be built.
Network asymmetricalPi(double source, double load, double db, double r1, double r2);

}  // namespace topics::signalcircuits
