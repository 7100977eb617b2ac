// The capacitance pages' figures.
#include "topics/reactive/CapacitanceFigures.h"

#include "platform/vb/Vb.h"
#include "values/Arithmetic.h"
#include "values/Formatting.h"

#include <cmath>

namespace topics::reactive {

float throughText(float value) {
    if (!std::isfinite(value)) return value;
    return float(vb::Val(values::GeneralText(value)));
}

PlateCapacitor plateCapacitor(float area, float spacing, float dielectric) {
    PlateCapacitor c;
    if (values::divideInto(c.picofarads, area * dielectric, spacing * 1.13f)) c.farads = 1e-12f * c.picofarads;
    float length = 0;
    if (values::divideInto(length, 150, area + 200)) c.plateLength = throughText(length * area);
    float separation = 0;
    if (values::divideInto(separation, 150, spacing + 200)) c.separation = throughText(separation * spacing * 10);
    if (!(c.separation >= 1) || !std::isfinite(c.separation)) c.separation = 1;
    if (!std::isfinite(c.plateLength)) c.plateLength = 0;
    return c;
}

CapacitorCharge capacitorCharge(float capacitance, float voltage, float period) {
    CapacitorCharge q;
    q.charge = capacitance * voltage;
    q.energy = voltage * voltage * (capacitance * 0.5f);
    float power = 0, current = 0;
    if (values::divideInto(power, voltage * voltage * capacitance, period)) q.power = throughText(power * 0.5f);
    if (values::divideInto(current, q.charge, period)) q.current = throughText(current);
    return q;
}

TimeConstant rcTimeConstant(float voltage, float resistance, float capacitance, float t1) {
    const float t = capacitance * resistance;
    return timeConstantAt(voltage, resistance, std::isfinite(t) ? t : 0, t1);
}

TimeConstant timeConstantAt(float voltage, float resistance, float constant, float t1) {
    TimeConstant tc;
    if (std::isfinite(constant)) tc.constant = constant;
    const float full = 5 * tc.constant;
    if (std::isfinite(full)) tc.fullCharge = full;
    tc.t1 = tc.fullCharge < t1 ? tc.fullCharge : t1;
    float ratio = 0;
    if (values::divideInto(ratio, tc.t1, tc.constant)) {
        tc.ratio = float(vb::Val(values::NumberText(ratio, 0)));
        const double v = double(voltage) * (1 - std::exp(-double(ratio)));
        if (std::isfinite(float(v))) tc.voltage = float(v);
    }
    float current = 0;
    if (values::divideInto(current, voltage, resistance)) tc.current = throughText(current);
    // At t1 = 0 the marker stands at the start of the charging step, the limit of 120 + 50 × t1 / 5T.
    float steps = 0;
    if (tc.t1 != 0 && values::divideInto(steps, tc.fullCharge, tc.t1)) {
        float x = 0;
        if (values::divideInto(x, 50, steps)) tc.markerX = 120 + x;
    }
    return tc;
}

void takeWaveformStep(bool& chargePosition, int& nextX, std::vector<bool>& steps) {
    if (nextX < kFirstStepX || nextX > kLastStepX) nextX = kFirstStepX;
    chargePosition = !chargePosition;
    if (nextX == kFirstStepX) steps.clear();
    steps.push_back(chargePosition);
    nextX += kStepWidth;
}

}  // namespace topics::reactive
