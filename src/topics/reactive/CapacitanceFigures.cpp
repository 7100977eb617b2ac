// The capacitance pages' figures.
#include "topics/reactive/CapacitanceFigures.h"

#include "platform/vb/Vb.h"
#include "values/Arithmetic.h"
#include "values/Formatting.h"

#include <cmath>

namespace topics::reactive {

// Infinity and NaN come back unchanged instead of going through text, so callers still have to
// test for them, as plateCapacitor does for its drawing sizes.
double throughText(double value) {
    if (!std::isfinite(value)) return value;
    return double(vb::Val(values::GeneralText(value)));
}

PlateCapacitor plateCapacitor(double area, double spacing, double dielectric) {
    PlateCapacitor c;
    c.worked = values::divideInto(c.picofarads, area * dielectric, spacing * kPlateDivisor);
    if (c.worked) c.farads = 1e-12 * c.picofarads;
    double length = 0;
    // The side works out as 150 × area / (area + 200), so it levels off below 150 for large
    // plates: 200 cm² gives 75.
    if (values::divideInto(length, 150, area + 200)) c.plateLength = throughText(length * area);
    double separation = 0;
    if (values::divideInto(separation, 150, spacing + 200)) c.separation = throughText(separation * spacing * 10);
    // The negated test also catches NaN, which a plain "less than 1" would let through.
    if (!(c.separation >= 1) || !std::isfinite(c.separation)) c.separation = 1;
    if (!std::isfinite(c.plateLength)) c.plateLength = 0;
    return c;
}

CapacitorCharge capacitorCharge(double capacitance, double voltage, double period) {
    CapacitorCharge q;
    q.charge = capacitance * voltage;
    q.energy = voltage * voltage * (capacitance * 0.5);
    double power = 0, current = 0;
    // Average power is half of C × V² over the period; a failed division leaves the optional empty
    // rather than 0.
    if (values::divideInto(power, voltage * voltage * capacitance, period)) q.power = throughText(power * 0.5);
    if (values::divideInto(current, q.charge, period)) q.current = throughText(current);
    return q;
}

TimeConstant rcTimeConstant(double voltage, double resistance, double capacitance, double t1) {
    const double t = capacitance * resistance;
    // An overflowing product counts as a time constant of 0.
    return timeConstantAt(voltage, resistance, std::isfinite(t) ? t : 0, t1);
}

TimeConstant timeConstantAt(double voltage, double resistance, double constant, double t1) {
    TimeConstant tc;
    if (std::isfinite(constant)) tc.constant = constant;
    const double full = 5 * tc.constant;
    if (std::isfinite(full)) tc.fullCharge = full;
    tc.t1 = tc.fullCharge < t1 ? tc.fullCharge : t1;
    double ratio = 0;
    if (values::divideInto(ratio, tc.t1, tc.constant)) {
        tc.ratio = double(vb::Val(values::NumberText(ratio, 0)));
        // The exponent takes the unrounded ratio; at full charge, ratio 5, the voltage reaches
        // about 99.3% of the supply.
        const double v = double(voltage) * (1 - std::exp(-double(ratio)));
        if (std::isfinite(double(v))) tc.voltage = double(v);
    }
    double current = 0;
    if (values::divideInto(current, voltage, resistance)) tc.current = throughText(current);
    // At t1 = 0 the marker stands at the start of the charging step, the limit of 120 + 50 × t1 / 5T.
    double steps = 0;
    // With T = 2 and t1 = 5, steps is 10 / 5 = 2 and the marker lands at 120 + 50 / 2 = 145.
    if (tc.t1 != 0 && values::divideInto(steps, tc.fullCharge, tc.t1)) {
        double x = 0;
        if (values::divideInto(x, 50, steps)) tc.markerX = 120 + x;
    }
    return tc;
}

void takeWaveformStep(bool& chargePosition, int& nextX, std::vector<bool>& steps) {
    // After the sixth step nextX is 350, so the following call wraps to 50 here, which then
    // triggers the clear below. The switch position carries over the restart.
    if (nextX < kFirstStepX || nextX > kLastStepX) nextX = kFirstStepX;
    chargePosition = !chargePosition;
    if (nextX == kFirstStepX) steps.clear();
    steps.push_back(chargePosition);
    nextX += kStepWidth;
}

}  // namespace topics::reactive
