// The calculations of the attenuator pages.
#include "topics/signals/AttenuatorCalculations.h"

#include <cmath>

namespace topics::signalcircuits {

std::optional<float> attenuationDb(float vin, float vout) {
    if (vin == 0) return std::nullopt;
    const double ratio = double(vout / vin);
    if (!(ratio > 0) || !std::isfinite(ratio)) return std::nullopt;
    const float loss = float(20 * std::log(ratio) / std::log(10.0));
    if (!std::isfinite(loss)) return std::nullopt;
    return loss;
}

Cascade cascade(float vin, const std::array<float, 3>& gains) {
    Cascade c;
    c.overall = gains[0] + gains[1] + gains[2];
    float input = vin;
    for (size_t k = 0; k < 3; ++k) {
        c.exponent[k] = gains[k] / 20;
        c.ratio[k] = std::pow(10.0f, c.exponent[k]);
        c.output[k] = input * c.ratio[k];
        input = c.output[k];
    }
    return c;
}

}  // namespace topics::signalcircuits
