// The arithmetic of the op-amp application, summing and converter pages, in single precision.
#include "topics/opamps/ApplicationCalculations.h"
#include "topics/opamps/OpAmpCalculations.h"

#include "values/Arithmetic.h"
#include "values/Conversions.h"

#include <cmath>

namespace topics::opamps {

RelaxationTiming relaxationTiming(double timeConstant) {
    // The two logarithms are the times in time constants; their share of the period is the same for any R4 and C1.
    const double charge = std::log((kRelaxationSupply - kRelaxationLower) / (kRelaxationSupply - kRelaxationUpper));
    const double discharge = std::log(kRelaxationUpper / kRelaxationLower);
    RelaxationTiming t;
    t.high = timeConstant * charge;
    t.low = timeConstant * discharge;
    t.period = t.high + t.low;
    t.duty = charge / (charge + discharge);
    return t;
}

int schmittState(double wiperVoltage, int remembered) {
    if (remembered == kOutputHigh && wiperVoltage <= kSchmittUpper) return kOutputHigh;
    if (remembered == kOutputLow && wiperVoltage <= kSchmittLower) return kOutputHigh;
    return kOutputLow;
}

double schmittReference(int state) {
    return state == kOutputHigh ? kSchmittUpper : kSchmittLower;
}

OutputCurrent outputCurrent(double wiperVoltage) {
    OutputCurrent o;
    o.sinking = wiperVoltage >= 6;
    o.state = o.sinking ? kOutputLow : kOutputHigh;
    o.output = o.sinking ? QStringLiteral("0V") : QStringLiteral("12V");
    o.junction = o.sinking ? kDiodeDrop : 12 - kDiodeDrop;
    o.current = (12 - kDiodeDrop) / kLoadResistor - kDiodeDrop / kLoadResistor;
    return o;
}

LightComparator lightComparator(bool lit) {
    LightComparator c;
    // The dark resistance is the 10M the LDR's label and the theory give.
    c.ldr = lit ? kLitLdr : kDarkLdr;
    c.colour = lit ? 14 : 15;
    c.trigger = lit ? QStringLiteral("Dark") : QStringLiteral("Light");
    c.voltage = c.ldr * (5.0 / (c.ldr + 10000.0));
    const bool dark = c.ldr == kDarkLdr;
    c.output = dark ? QStringLiteral("Almost 0V") : QStringLiteral("Almost 5V");
    c.outputColour = dark ? 1 : 4;
    return c;
}

namespace {

// The animation counts in hundredths; the step value comes from the count itself, so no rounding builds up.
double timerStepValue(int step) {
    return step / 100.0;
}

double timerVoltage(double d, bool discharging) {
    const double rise = 1.0 - std::pow(10.0, -d);
    return discharging ? 5.0 - 5.1 * rise : 5.1 * rise;
}

// The comparator's output is low while the capacitor stands above the threshold on the inverting input.
bool outputLow(double voltage) {
    return voltage > kTimerThreshold;
}

}  // namespace

TimerStep timerStep(int step, bool discharging) {
    TimerStep s;
    const double d = timerStepValue(step);
    s.d = d;
    const double rise = 1.0 - std::pow(10.0, -d);
    s.voltage = timerVoltage(d, discharging);
    const bool low = outputLow(s.voltage);
    // The lamp lights while the output is high.
    s.lampColour = low ? 15 : 14;
    // The output switches at the step where the capacitor crosses the threshold.
    s.outputSwitches = step > 0 && low != outputLow(timerVoltage(timerStepValue(step - 1), discharging));
    s.output = low ? QStringLiteral("0V") : QStringLiteral("5V");
    s.x = 50 * d + 202;
    s.y = discharging ? 50 * (2.5 + rise) - 67 : 50 * (2.5 - rise) - 20;
    return s;
}

double timerThresholdLevel() {
    // Where the charging curve, 50 units for its 5.1 V from y 105 up, reaches the threshold.
    return std::round(105 - 50 * kTimerThreshold / 5.1);
}

DifferenceStage differenceStage(double r, double rf, double va, double vb) {
    DifferenceStage s;
    double ratio = 0;
    if (values::divideInto(ratio, rf, r)) s.d = ratio * (va - vb);
    s.negative = va > vb;
    return s;
}

SummingStage summingStage(double r, double rf, double v1, double v2, double v3) {
    SummingStage s;
    values::divideInto(s.gain, rf, r);
    values::divideInto(s.i1, v1, r);
    values::divideInto(s.i2, v2, r);
    values::divideInto(s.i3, v3, r);
    s.sum = s.i1 + s.i2 + s.i3;
    double ratio = 0;
    if (values::divideInto(ratio, rf, r)) s.w = (v1 + v2 + v3) * ratio;
    const RailedOutput out = railed(-s.w);
    if (out.saturated && r > 0 && rf > 0) {
        s.saturated = true;
        // Kirchhoff at the summing point: (V1 + V2 + V3 - 3 node) / R = (node - rail) / Rf.
        s.node = ((v1 + v2 + v3) / r + out.output / rf) / (3 / r + 1 / rf);
        s.i1 = (v1 - s.node) / r;
        s.i2 = (v2 - s.node) / r;
        s.i3 = (v3 - s.node) / r;
        s.sum = s.i1 + s.i2 + s.i3;
    }
    return s;
}

IntegratorStage integratorStage(double vin, double r1, double c1) {
    IntegratorStage s;
    s.vin = -std::fabs(vin);
    s.t = r1 * c1;
    // The inverting integrator: the negative input ramps the output up, as the drawn -Vin × dt / (C × R) says.
    values::divideInto(s.vout, -s.vin * s.t, r1 * c1);
    double perSecond = 0;
    if (values::divideInto(perSecond, s.vout, s.t)) s.slope = perSecond / 1000;
    return s;
}

WeightedDac weightedDac(int data) {
    WeightedDac dac;
    dac.bits = values::BinaryText(QString::number(data), 8);
    double g = 0;
    for (int k = 0; k < 8; ++k) {
        dac.resistors[size_t(k)] = kDacBaseResistance * double(1 << k);
        if (dac.bits.mid(k, 1) == QLatin1String("1")) g += 1.0 / (10.0 * double(1 << k));
    }
    dac.open = g == 0;
    if (dac.open) g = kOpenConductance;
    dac.conductance = g;
    dac.rin = (1.0 / g) * 1000.0;
    dac.vout = dac.open ? 0.0 : -kDacFeedbackResistance / dac.rin * kDacSupply;
    return dac;
}

LadderDac ladderDac(int dataInput, double reference) {
    LadderDac dac;
    dac.data = values::EightBitText(dataInput).right(8);
    for (const QChar c : dac.data) dac.switches += c == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    dac.value = values::BinaryValue(dac.data);
    dac.vout = double(dac.value) / 256.0 * reference;
    return dac;
}

}  // namespace topics::opamps
