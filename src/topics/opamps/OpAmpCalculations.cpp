// The arithmetic of the op-amp pages.
#include "topics/opamps/OpAmpCalculations.h"

#include "platform/vb/Vb.h"
#include "topics/kit/TopicKit.h"
#include "values/Formatting.h"

#include <cmath>

namespace topics::opamps {

using kit::divideInto;

InvertingStage invertingStage(float rin, float rf, float vin) {
    InvertingStage s;
    divideInto(s.gain, rf, rin);
    s.magnitude = s.gain * vin;
    divideInto(s.scale, 60, std::fabs(vin) + std::fabs(s.magnitude));
    s.inputAmplitude = s.scale * vin;
    s.outputAmplitude = s.scale * s.magnitude;
    return s;
}

NonInvertingStage nonInvertingStage(float r1, float rf, float vin) {
    NonInvertingStage s;
    float ratio = 0;
    if (divideInto(ratio, rf, r1)) s.gain = ratio + 1;
    s.output = s.gain * vin;
    divideInto(s.scale, 60, std::fabs(vin) + std::fabs(s.output));
    s.inputAmplitude = s.scale * vin;
    s.outputAmplitude = s.scale * s.output;
    return s;
}

ComparatorState comparatorState(float wiperVoltage) {
    if (wiperVoltage > 0) return {QStringLiteral("-6V"), -1};
    if (wiperVoltage < 0) return {QStringLiteral("+6V"), 0};
    return {QStringLiteral("0V"), -2};
}

InputDifference inputDifference(float v1, float v2) {
    InputDifference d;
    d.difference = v1 - v2;
    d.output = std::fabs(d.difference * 1.25f);
    if (d.output > 12) {
        d.output = 12;
        d.clamped = true;
    }
    return d;
}

IntegratorRamp integratorRamp(float vin, float r, float c, float t) {
    IntegratorRamp i;
    i.timeConstant = r * c;
    float reciprocal = 0;
    if (divideInto(reciprocal, 1, i.timeConstant)) {
        const float v = -(reciprocal * vin * t);
        if (std::isfinite(v)) i.output = v;
    }
    return i;
}

DifferentialStage differentialStage(float vinA, float vinB, float r1, float r2) {
    DifferentialStage d;
    if (divideInto(d.gain, r2, r1)) d.output = d.gain * (vinB - vinA);
    return d;
}

LongTailedPair longTailedPair(float vin, float av, bool inverting) {
    LongTailedPair p;
    p.gainText = values::DecimalText(av, -1);
    p.gain = float(vb::Val(p.gainText));
    p.output = inverting ? -(p.gain * vin) : p.gain * vin;
    divideInto(p.scale, 80, std::fabs(vin) + std::fabs(vin) + std::fabs(p.output));
    p.inputAmplitude = p.scale * vin;
    p.outputAmplitude = p.scale * p.output;
    return p;
}

FeedbackStage feedbackStage(float vin, float av, float percent, bool positive) {
    FeedbackStage f;
    f.original = vin * av;
    f.base = f.original == 0 ? 1 : f.original;
    const float loop = av * percent / 100;
    f.newGainValid = divideInto(f.newGain, av, positive ? 1 - loop : loop + 1);
    // The fed-back part is taken from the closed-loop output, so the effective input times Av is that output again.
    if (f.newGainValid) {
        f.newOutput = f.newGain * vin;
        f.feedback = f.newOutput * (percent / 100);
        f.effective = positive ? vin + f.feedback : vin - f.feedback;
    }
    divideInto(f.scale, positive ? 80 : 100, std::fabs(f.base));
    return f;
}

VirtualEarth virtualEarth(float vin, float rin) {
    VirtualEarth v;
    if (divideInto(v.current, vin, rin)) {
        // Vin - Rin × Vin / Rin is zero: what is left is the single-precision rounding of the current, not a
        // voltage, and is not shown as one.
        const double earth = double(vin) - double(v.current) * double(rin);
        v.earth = std::fabs(earth) <= 1e-6 * std::fabs(double(vin)) ? 0.0f : float(earth);
    }
    return v;
}

float limitedInputResistor(float r1, float r2) {
    return r1 > r2 ? r2 : r1;
}

GainFrequency gainFrequency(float r1, float r2) {
    GainFrequency g;
    if (!divideInto(g.plottedGain, r2, limitedInputResistor(r1, r2))) return g;
    if (g.plottedGain > 1000000) g.plottedGain = 1000000;
    if (g.plottedGain > 0) {
        const double decades = std::log(double(g.plottedGain)) / std::log(10.0);
        g.height = float(std::floor(decades * 10 * 100)) / 45;
    }
    g.length = std::fabs(110 - g.height * 0.75f) * 2 - 5;
    return g;
}

QString DecadeText(float value) {
    QString text = values::NumberText(value, 0);
    if (value >= 1000) text = values::NumberText(value * 1e-3f, 0) + QStringLiteral("k");
    if (value >= 1000000) text = values::NumberText(value * 1e-6f, 0) + QStringLiteral("M");
    return text;
}

CommonModeRejection commonModeRejection(float vo, float vcm, float openLoopGain) {
    CommonModeRejection c;
    divideInto(c.commonGain, vo, vcm);
    if (divideInto(c.ratio, openLoopGain, c.commonGain) && c.ratio > 0)
        c.decibels = float(20 * std::log(double(c.ratio)) / std::log(10.0));
    return c;
}

}  // namespace topics::opamps
