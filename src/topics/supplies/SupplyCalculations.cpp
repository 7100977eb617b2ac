// The power-supply and regulator arithmetic.
#include "topics/supplies/SupplyCalculations.h"

#include "topics/kit/TopicKit.h"

#include <cmath>

namespace topics::supplies {

namespace {

constexpr float kDiodeDrop = 0.6f;
constexpr float kDegreesPerStep = 8;
constexpr int kRippleSteps = 22;
constexpr float kReference = 1.25f;
constexpr float kR1 = 240;
// The 10 kilohm adjustment resistor and R6 of 200 ohms in series.
constexpr float kDivider = 10200;
constexpr float kAdjustResistor = 10000;

// A product that is not finite leaves target as it was.
void multiplyInto(float& target, float a, float b) {
    const float p = a * b;
    if (std::isfinite(p)) target = p;
}

}  // namespace

Rectifier halfWaveRectifier(float inputVolts, float seriesResistance, float loadResistance, float capacitance) {
    Rectifier r;
    r.currentValid = kit::divideInto(r.current, inputVolts, loadResistance + seriesResistance);
    multiplyInto(r.seriesDrop, r.current, seriesResistance);
    r.loadVolts = inputVolts - r.seriesDrop - kDiodeDrop;
    kit::divideInto(r.ripple, r.current, 50 * capacitance);
    return r;
}

Rectifier bridgeRectifier(float inputVolts, float loadResistance, float capacitance) {
    Rectifier r;
    r.loadVolts = inputVolts - 2 * kDiodeDrop;
    r.currentValid = kit::divideInto(r.current, r.loadVolts, loadResistance);
    kit::divideInto(r.ripple, r.current, 100 * capacitance);
    return r;
}

bool rippleExceedsLoad(const Rectifier& r) {
    return r.ripple > r.loadVolts;
}

RippleMark rippleMark(float peak, float rippleUnits) {
    RippleMark m;
    const float trough = 100 - peak + rippleUnits;
    for (int t = 1; t <= kRippleSteps; ++t) {
        const float y = -std::sin(float(t) * kDegreesPerStep * float(M_PI) / 180) * peak;
        m.step = t;
        m.y = y + 100;
        if (trough >= m.y) {
            m.met = true;
            break;
        }
    }
    return m;
}

SeriesResistorDesign zenerSeriesResistor(float inputVolts, float zenerVolts, float loadCurrent, float zenerCurrent) {
    SeriesResistorDesign d;
    d.drop = inputVolts - zenerVolts;
    d.totalCurrent = loadCurrent + zenerCurrent;
    kit::divideInto(d.resistance, d.drop, d.totalCurrent);
    return d;
}

ZenerCurrentDesign zenerCurrentDesign(float inputVolts, float zenerVolts, float totalCurrent, float loadCurrent) {
    ZenerCurrentDesign d;
    d.drop = inputVolts - zenerVolts;
    kit::divideInto(d.resistance, d.drop, totalCurrent);
    d.zenerCurrent = totalCurrent - loadCurrent;
    multiplyInto(d.zenerPower, d.zenerCurrent, zenerVolts);
    return d;
}

PowerRating zenerPowerRating(float inputVolts, float outputVolts, float minimumLoad, float maximumLoad) {
    PowerRating p;
    const float supplied = (inputVolts - outputVolts) / kRatingResistor;
    if (kit::divideInto(p.loadMaximum, outputVolts, minimumLoad)) p.zenerMinimum = supplied - p.loadMaximum;
    if (kit::divideInto(p.loadMinimum, outputVolts, maximumLoad)) p.zenerMaximum = supplied - p.loadMinimum;
    multiplyInto(p.rating, p.zenerMaximum, outputVolts);
    p.total = p.zenerMaximum + p.loadMinimum;
    p.averageLoad = (maximumLoad - minimumLoad) / 2 + minimumLoad;
    return p;
}

void SimplifyRatio(float& a, float& b) {
    const double x = std::trunc(std::fabs(double(a))), y = std::trunc(double(b));
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    double rx = x, ry = y;
    for (int d = 1000; d >= 1; --d)
        if (std::fmod(x, d) == 0 && std::fmod(y, d) == 0) {
            rx = x / d;
            ry = y / d;
            break;
        }
    if (rx == ry) rx = ry = 1;
    a = float(rx);
    b = float(ry);
}

Turns transformerTurns(float supplyVolts, float secondaryVolts, float turnsPerVolt) {
    Turns t;
    multiplyInto(t.primary, supplyVolts, turnsPerVolt);
    multiplyInto(t.secondary, secondaryVolts, turnsPerVolt);
    t.stepUp = secondaryVolts > supplyVolts;
    t.ratioPrimary = std::trunc(t.primary);
    t.ratioSecondary = std::trunc(t.secondary);
    SimplifyRatio(t.ratioPrimary, t.ratioSecondary);
    return t;
}

FixedRegulator fixedRegulator(float unregulatedVolts, float regulatedVolts) {
    FixedRegulator f;
    f.outputVolts = regulatedVolts > unregulatedVolts ? unregulatedVolts : regulatedVolts;
    f.overhead = unregulatedVolts - f.outputVolts;
    f.poorlyStabilised = f.overhead < kMinimumOverhead;
    float scale = 0;
    if (kit::divideInto(scale, 150, unregulatedVolts + f.outputVolts)) f.levelOffset = scale * f.outputVolts / 2;
    return f;
}

float adjustableOutput(float adjustResistance) {
    return (adjustResistance / kR1 + 1) * kReference;
}

DiscreteRegulator discreteRegulator(float setVolts, float loadResistance, float previousLoadCurrent) {
    DiscreteRegulator d;
    d.loadCurrent = previousLoadCurrent;
    kit::divideInto(d.loadCurrent, setVolts, loadResistance);
    d.dividerCurrent = setVolts / kDivider;
    d.outputVolts = setVolts - (d.dividerCurrent + d.loadCurrent) * kSenseResistance;
    d.senseVolts = setVolts - d.outputVolts;
    d.overload = d.senseVolts > 0.6f;
    d.limitedVolts = setVolts;
    if (d.overload) multiplyInto(d.limitedVolts, loadResistance, kOverloadCurrent);
    return d;
}

float adjustmentVolts(float dividerCurrent) {
    return dividerCurrent * kAdjustResistor;
}

}  // namespace topics::supplies
