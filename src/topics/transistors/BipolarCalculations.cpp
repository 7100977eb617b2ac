// The arithmetic of the bipolar transistor pages.
#include "topics/transistors/BipolarCalculations.h"
#include "values/Constants.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace topics::transistors {

namespace {

// A step's result kept in single precision; false (and the target unchanged) when it is no number or too large.
bool keep(double& target, double value) {
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<double>::max())) return false;
    target = double(value);
    return true;
}

bool keepQuotient(double& target, double numerator, double denominator) {
    return denominator != 0 && keep(target, numerator / denominator);
}

}  // namespace

FollowerBias followerBias(double r1, double r2) {
    FollowerBias b;
    if (double(r1) + r2 != 0) keep(b.base, double(r2) * (12.0 / (double(r1) + r2)));
    keep(b.emitter, std::max(0.0, double(b.base) - 0.6));
    // The output graph's dotted line is the emitter's standing level, which the lead from the emitter points to.
    keep(b.biasLevel, kOutputZeroHeight - 4.0 * b.emitter);
    // The follower passes the signal's swing unchanged: a peak clips where it would take the emitter below 0V or
    // above the 11.25V the transistor can pull it up to.
    b.clipsPositive = b.emitter + kSignalPeakVolts > kHighestEmitterVolts;
    b.clipsNegative = b.emitter < kSignalPeakVolts;
    return b;
}

double clippedOutput(double s, double baseVolts) {
    // s is the input wave's height, 12 units to the signal's peak; the emitter follows the base 0.6V lower.
    const double emitter = baseVolts - 0.6 - s / 12 * kSignalPeakVolts;
    return -4 * std::clamp(emitter, 0.0, kHighestEmitterVolts);
}

LoadLine loadLine(double supply, double emitterCurrent, bool ac) {
    LoadLine l;
    const double vcc = supply;
    keep(l.collectorVolts, vcc - vcc / 3.33);
    keep(l.emitterVolts, vcc / 6.66);
    keep(l.collectorEmitterVolts, double(l.collectorVolts) - l.emitterVolts);
    l.emitterCurrent = emitterCurrent < kLeastEmitterCurrent ? kLeastEmitterCurrent : emitterCurrent;
    const double ie = l.emitterCurrent;
    keepQuotient(l.collectorResistor, vcc - l.collectorVolts, ie * 0.98);
    keepQuotient(l.emitterResistor, l.emitterVolts, ie);
    // Not rounded to whole mA/V: at 1mA the lines' slopes are 0.27 and 0.18 mA/V, not 0.
    if (ac) {
        if (l.collectorResistor != 0) keep(l.slope, 1000.0 / l.collectorResistor);
    } else if (double(l.collectorResistor) + l.emitterResistor != 0) {
        keep(l.slope, 1000.0 / (double(l.collectorResistor) + l.emitterResistor));
    }
    const double whole = std::floor(double(l.collectorEmitterVolts));
    if (whole >= 1) {
        l.axisStep = int(vb::roundHalfEven(240.0 / whole / 2));
        if (l.axisStep > 0) l.axisTop = (320 - 72) / l.axisStep;
    }
    return l;
}

std::vector<double> currentAxis(double emitterCurrent, int count) {
    std::vector<double> labels;
    double value = 0;
    const double step = 2 * emitterCurrent / 8;
    for (int i = 0; i < count; ++i) {
        labels.push_back(value * 1000);
        value += step;
    }
    return labels;
}

DcLoadLineGraph dcLoadLineGraph(const LoadLine& l, double supply) {
    DcLoadLineGraph g;
    g.topVolts = std::max(1, int(std::ceil(supply)));
    g.unitsPerVolt = std::floor(240.0 / g.topVolts);
    const double r = l.collectorResistor + l.emitterResistor;
    if (r > 0) {
        keep(g.saturationCurrent, supply / r);
        keep(g.quiescentCurrent, (supply - l.collectorEmitterVolts) / r);
    }
    return g;
}

AcLoadLineGraph acLoadLineGraph(const LoadLine& l, double supply, double topCurrent) {
    AcLoadLineGraph g;
    g.dc = dcLoadLineGraph(l, supply);
    const double rc = l.collectorResistor, q = g.dc.quiescentCurrent, v = l.collectorEmitterVolts;
    g.cutOffVolts = v;
    g.startVolts = v;
    g.startCurrent = q;
    if (!(rc > 0)) return g;
    keep(g.cutOffVolts, v + q * rc);
    double full = q;
    keep(full, q + v / rc);
    if (full <= topCurrent) {
        g.startVolts = 0;
        g.startCurrent = full;
    } else {
        keep(g.startVolts, v - (topCurrent - q) * rc);
        g.startCurrent = topCurrent;
    }
    return g;
}

CurrentGainStage currentGainStage(double baseCurrent, double loadResistor) {
    CurrentGainStage s;
    keep(s.gainCurrent, double(baseCurrent) * kFixedCurrentGain);
    keep(s.idealVolts, double(s.gainCurrent) * loadResistor);
    s.collectorCurrent = s.gainCurrent;
    s.outputVolts = s.idealVolts;
    if (std::fabs(s.idealVolts) > kCurrentGainSupply && loadResistor > 0) {
        s.saturated = true;
        s.collectorCurrent = kCurrentGainSupply / loadResistor;
        s.outputVolts = kCurrentGainSupply;
    }
    keep(s.waveSize, double(baseCurrent) * 100000 * 2.5);
    keep(s.outputAmplitude, s.waveSize / values::kSqrt2);
    s.outputClip = std::fabs(s.outputAmplitude);
    if (s.saturated) keep(s.outputClip, s.outputClip * kCurrentGainSupply / std::fabs(s.idealVolts));
    return s;
}

std::optional<double> pushPullPower(double supplyVolts, double load) {
    const double total = 2.0 * supplyVolts;
    double p = 0;
    if (!keepQuotient(p, total * total, 8.0 * load)) return std::nullopt;
    return p;
}

PowerStage powerStage(double supply, double amplifierCurrent, double collectorEmitterVolts, double collectorCurrent) {
    PowerStage s;
    const double rounded = vb::roundHalfEven(double(supply));
    if (std::fabs(rounded) <= 32767) s.rows = int(rounded);
    keep(s.collectorRms, double(collectorCurrent) * values::kInvSqrt2);
    keep(s.voltsRms, double(collectorEmitterVolts) * values::kInvSqrt2);
    keep(s.dcPower, double(supply) * amplifierCurrent);
    keep(s.acPower, double(s.voltsRms) * s.collectorRms);
    if (s.dcPower != 0) keep(s.efficiency, double(s.acPower) / s.dcPower * 100);
    keep(s.dissipation, double(collectorEmitterVolts) * collectorCurrent);
    return s;
}

CurveUnit curveUnit(double maxDissipation) {
    if (maxDissipation > 1) return {1, QStringLiteral("A (IC)")};
    if (maxDissipation > 0.001) return {1000, QStringLiteral("mA (IC)")};
    return {1000000, vb::Chr(181) + QStringLiteral("A (IC)")};
}

std::vector<CurveRow> collectorPowerCurve(double maxDissipation, int rows) {
    const double multiplier = curveUnit(maxDissipation).multiplier;
    std::vector<CurveRow> curve;
    for (int n = 0; n <= rows; ++n) {
        CurveRow row{values::NumberText(double(n)) + QStringLiteral("V"), QString()};
        double current = 0;
        if (n != 0 && keep(current, double(maxDissipation) / n * multiplier)) row.value = values::NumberText(current);
        curve.push_back(row);
    }
    return curve;
}

bool gainProductFits(double g1, double g2) {
    const double product = g1 * g2;
    return product >= -32768 && product <= 32767;
}

TwoStages twoStages(double vin, int16_t g1, int16_t g2) {
    TwoStages t;
    const auto clip = [](double v, bool& clipped) {
        clipped = std::fabs(v) > kStageSwing;
        return clipped ? std::copysign(kStageSwing, v) : v;
    };
    keep(t.asked1, double(g1) * vin);
    t.stage1 = clip(t.asked1, t.clipped1);
    keep(t.asked2, t.stage1 * double(g2));
    t.stage2 = clip(t.asked2, t.clipped2);
    if (gainProductFits(g1, g2)) t.overall = int16_t(g1 * g2);
    keepQuotient(t.scale, 120, std::fabs(double(vin)) + std::fabs(double(t.stage1)) + std::fabs(double(t.stage2)));
    t.drawnScale = t.scale;
    // Each wave within its own room: the input's above its lead, the first stage's between the supply rail and the
    // C2 lead, the output's within the picture.
    const auto fit = [&t](double wave, double room) {
        if (std::fabs(wave) * t.drawnScale > room) keepQuotient(t.drawnScale, room, std::fabs(wave));
    };
    fit(vin, kInputWaveRoom);
    fit(t.stage1, kFirstStageWaveRoom);
    fit(t.stage2, kLargestWave);
    return t;
}

CouplingCapacitors couplingCapacitors(double cutOff, double r1, double r2, double rc, double base) {
    CouplingCapacitors c;
    if (r1 != 0 && r2 != 0 && base != 0) keepQuotient(c.inputResistance, 1, (1.0 / r1 + 1.0 / r2) + 1.0 / base);
    const double angular = values::kTwoPi * cutOff;
    keepQuotient(c.input, 1, angular * c.inputResistance);
    keepQuotient(c.output, 1, angular * rc);
    keepQuotient(c.inputReactance, 1, angular * c.input);
    keepQuotient(c.outputReactance, 1, angular * c.output);
    return c;
}

}  // namespace topics::transistors
