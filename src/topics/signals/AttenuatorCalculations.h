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
