// The power-supply and regulator arithmetic.
#include "topics/supplies/SupplyCalculations.h"

#include "topics/kit/TopicKit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace topics::supplies {

namespace {

constexpr double kDiodeDrop = 0.6;
constexpr double kDegreesPerStep = 8;
constexpr int kRippleSteps = 22;
constexpr double kReference = 1.25;
constexpr double kR1 = 240;
// The 10 kilohm adjustment resistor and R6 of 200 ohms in series.
constexpr double kDivider = kFeedbackDivider;
constexpr double kAdjustResistor = 10000;

// A product that is not finite leaves target as it was.
void multiplyInto(double& target, double a, double b) {
    const double p = a * b;
    if (std::isfinite(p)) target = p;
}

}  // namespace

Rectifier halfWaveRectifier(double inputVolts, double seriesResistance, double loadResistance, double capacitance) {
    Rectifier r;
    r.conducts = inputVolts > kDiodeDrop;
    if (!r.conducts) {
        r.currentValid = true;
        return r;
    }
    r.currentValid = kit::divideInto(r.current, inputVolts - kDiodeDrop, loadResistance + seriesResistance);
    multiplyInto(r.seriesDrop, r.current, seriesResistance);
    r.loadVolts = inputVolts - r.seriesDrop - kDiodeDrop;
    kit::divideInto(r.formulaRipple, r.current, 50 * capacitance);
    r.ripple = std::min(r.formulaRipple, r.loadVolts);
    return r;
}

Rectifier bridgeRectifier(double inputVolts, double loadResistance, double capacitance) {
    Rectifier r;
    r.conducts = inputVolts > 2 * kDiodeDrop;
    if (!r.conducts) {
        r.currentValid = true;
        return r;
    }
    r.loadVolts = inputVolts - 2 * kDiodeDrop;
    r.currentValid = kit::divideInto(r.current, r.loadVolts, loadResistance);
    kit::divideInto(r.formulaRipple, r.current, 100 * capacitance);
    r.ripple = std::min(r.formulaRipple, r.loadVolts);
    return r;
}

bool rippleExceedsLoad(const Rectifier& r) {
    return r.formulaRipple > r.loadVolts;
}

RippleMark rippleMark(double peak, double rippleUnits) {
    RippleMark m;
    const double trough = 100 - peak + rippleUnits;
    for (int t = 1; t <= kRippleSteps; ++t) {
        const double y = -std::sin(double(t) * kDegreesPerStep * double(M_PI) / 180) * peak;
        m.step = t;
        m.y = y + 100;
        if (trough >= m.y) {
            m.met = true;
            break;
        }
    }
    return m;
}

SeriesResistorDesign zenerSeriesResistor(double inputVolts, double zenerVolts, double loadCurrent, double zenerCurrent) {
    SeriesResistorDesign d;
    d.drop = inputVolts - zenerVolts;
    d.totalCurrent = loadCurrent + zenerCurrent;
    // No current through R1 is an open circuit: a drop across it with none flowing needs an infinite R1.
    if (d.totalCurrent == 0 && d.drop != 0) d.resistance = std::numeric_limits<double>::infinity();
    else kit::divideInto(d.resistance, d.drop, d.totalCurrent);
    return d;
}

ZenerCurrentDesign zenerCurrentDesign(double inputVolts, double zenerVolts, double totalCurrent, double loadCurrent) {
    ZenerCurrentDesign d;
    d.drop = inputVolts - zenerVolts;
    // No current through R1 is an open circuit, as in the series-resistor design.
    if (totalCurrent == 0 && d.drop != 0) d.resistance = std::numeric_limits<double>::infinity();
    else kit::divideInto(d.resistance, d.drop, totalCurrent);
    d.zenerCurrent = totalCurrent - loadCurrent;
    d.regulates = d.zenerCurrent >= 0;
    if (d.regulates) multiplyInto(d.zenerPower, d.zenerCurrent, zenerVolts);
    return d;
}

PowerRating zenerPowerRating(double inputVolts, double outputVolts, double minimumLoad, double maximumLoad) {
    PowerRating p;
    const double supplied = (inputVolts - outputVolts) / kRatingResistor;
    if (kit::divideInto(p.loadMaximum, outputVolts, minimumLoad)) p.zenerMinimum = supplied - p.loadMaximum;
    if (kit::divideInto(p.loadMinimum, outputVolts, maximumLoad)) p.zenerMaximum = supplied - p.loadMinimum;
    p.regulatesAtMaximumLoad = p.zenerMinimum >= 0;
    p.regulatesAtMinimumLoad = p.zenerMaximum >= 0;
    if (p.regulatesAtMinimumLoad) multiplyInto(p.rating, p.zenerMaximum, outputVolts);
    p.total = p.zenerMaximum + p.loadMinimum;
    p.averageLoad = (maximumLoad - minimumLoad) / 2 + minimumLoad;
    return p;
}

void SimplifyRatio(double& a, double& b) {
    const double x = std::trunc(std::fabs(double(a))), y = std::trunc(double(b));
    if (!std::isfinite(x) || !std::isfinite(y) || x > 1e15 || std::fabs(y) > 1e15) return;
    // The whole greatest common divisor: 1250 : 2500 is 1 : 2, whatever the size of the shared factor.
    const long long ix = static_cast<long long>(x), iy = static_cast<long long>(y);
    const long long g = std::gcd(ix, iy);
    double rx = x, ry = y;
    if (g > 0) {
        rx = double(ix / g);
        ry = double(iy / g);
    }
    if (rx == ry) rx = ry = 1;
    a = double(rx);
    b = double(ry);
}

Turns transformerTurns(double supplyVolts, double secondaryVolts, double turnsPerVolt) {
    Turns t;
    multiplyInto(t.primary, supplyVolts, turnsPerVolt);
    multiplyInto(t.secondary, secondaryVolts, turnsPerVolt);
    t.stepUp = secondaryVolts > supplyVolts;
    // The ratio of the turn counts as worked, a fraction of a turn kept: 1035 : 56.7 is 1150 : 63, never the
    // whole parts 1035 : 56. Both counts share the turns per volt, so their ratio is the voltages' own, which have
    // fewer digits: each is scaled by the power of ten that makes both whole (up to a millionth), then reduced.
    const double vp = std::fabs(supplyVolts), vs = std::fabs(secondaryVolts);
    double scale = 1;
    const double largest = std::max(vp, vs);
    const auto whole = [](double v) { return std::fabs(v - std::round(v)) <= 1e-9 * std::max(1.0, std::fabs(v)); };
    for (int k = 0; k < 6 && largest * scale * 10 <= 1e15; ++k) {
        if (whole(vp * scale) && whole(vs * scale)) break;
        scale *= 10;
    }
    t.ratioPrimary = std::round(vp * scale);
    t.ratioSecondary = std::round(vs * scale);
    SimplifyRatio(t.ratioPrimary, t.ratioSecondary);
    return t;
}

FixedRegulator fixedRegulator(double unregulatedVolts, double regulatedVolts) {
    FixedRegulator f;
    f.outputVolts = std::min(regulatedVolts, std::max(0.0, unregulatedVolts - kDropOut));
    f.overhead = unregulatedVolts - f.outputVolts;
    f.poorlyStabilised = f.overhead < kMinimumOverhead;
    double scale = 0;
    if (kit::divideInto(scale, 150, unregulatedVolts + f.outputVolts)) f.levelOffset = scale * f.outputVolts / 2;
    return f;
}

double fixedRegulatorInputLimit(double regulatedVolts) {
    return regulatedVolts > 18 ? 40 : 35;
}

double adjustableOutput(double adjustResistance) {
    return (adjustResistance / kR1 + 1) * kReference;
}

DiscreteRegulator discreteRegulator(double setVolts, double loadResistance, double previousLoadCurrent) {
    DiscreteRegulator d;
    d.loadCurrent = previousLoadCurrent;
    kit::divideInto(d.loadCurrent, setVolts, loadResistance);
    d.dividerCurrent = setVolts / kDivider;
    // R6 senses the output beyond R4, so the feedback holds the output itself at the set voltage and
    // T1's emitter sits higher by R4's drop.
    d.outputVolts = setVolts;
    d.senseVolts = (d.dividerCurrent + d.loadCurrent) * kSenseResistance;
    d.emitterVolts = d.outputVolts + d.senseVolts;
    d.overload = d.senseVolts > 0.6;
    d.limitedVolts = setVolts;
    d.limitedCurrent = d.loadCurrent;
    if (d.overload) {
        // R4's 1.2A feeds the load and the R6 divider side by side, so the output is 1.2A times the two in
        // parallel, a little below 1.2A times the load alone (and so below the set voltage).
        double parallel = 0;
        if (kit::divideInto(parallel, loadResistance * kDivider, loadResistance + kDivider))
            multiplyInto(d.limitedVolts, parallel, kOverloadCurrent);
        kit::divideInto(d.limitedCurrent, d.limitedVolts, loadResistance);
    }
    return d;
}

double adjustmentVolts(double dividerCurrent) {
    return dividerCurrent * kAdjustResistor;
}

}  // namespace topics::supplies
