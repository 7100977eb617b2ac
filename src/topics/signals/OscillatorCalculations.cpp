// The calculations of the oscillator pages.
#include "topics/signals/OscillatorCalculations.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <cmath>

namespace topics::signalcircuits {

namespace {

std::optional<float> finite(float v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<float> reciprocal(float v) {
    if (v == 0 || !std::isfinite(v)) return std::nullopt;
    return finite(1.0f / v);
}

}  // namespace

PositiveFeedback positiveFeedback(float vin, float gain, float percent) {
    PositiveFeedback r;
    r.output = vin * gain;
    const float loop = 1 - gain * percent / 100;
    if (loop != 0)
        if (const auto g = finite(gain / loop)) {
            r.closed = true;
            r.newGain = *g;
        }
    r.newOutput = r.newGain * vin;
    // The loop fed back is a part of the output it produces; the feedback voltage goes through its text and back,
    // as the marker shows it.
    r.feedbackText = values::GeneralText(float(r.newOutput * (percent / 100)));
    r.feedback = float(vb::Val(r.feedbackText));
    r.effectiveInput = vin + r.feedback;
    const float magnitude = std::fabs(r.output);
    if (magnitude != 0 && std::isfinite(40 / magnitude)) r.scale = 40 / magnitude;
    return r;
}

std::optional<float> lcFrequency(float henries, float farads) {
    const float product = henries * farads;
    if (!(product >= 0)) return std::nullopt;
    return reciprocal(2 * kPi * std::sqrt(product));
}

std::optional<float> phaseShiftFrequency(float ohms, float farads) {
    return reciprocal(2 * kPi * ohms * farads * std::sqrt(6.0f));
}

std::optional<float> sectionPhaseDegrees(float hertz, float ohms, float farads) {
    const auto x = reciprocal(2 * kPi * hertz * ohms * farads);
    if (!x) return std::nullopt;
    return finite(std::atan(*x) / 0.017453292f);
}

std::optional<float> wienFrequency(float ohms, float farads) {
    return reciprocal(2 * kPi * ohms * farads);
}

WienDivider wienDivider(float vin, float hertz, float ohms, float farads) {
    WienDivider w;
    if (const auto xc = reciprocal(2 * kPi * hertz * farads)) w.reactance = *xc;
    const float root = std::sqrt(ohms * ohms + w.reactance * w.reactance);
    if (const auto z1 = finite(root)) w.seriesArm = *z1;
    if (root != 0)
        if (const auto z2 = finite(w.reactance * ohms / root)) w.parallelArm = *z2;
    const float arms = w.seriesArm + w.parallelArm;
    if (arms != 0)
        if (const auto i = finite(vin / arms)) w.current = *i;
    w.output = w.current * w.parallelArm;
    const float sum = w.output + vin;
    if (sum != 0)
        if (const auto k = finite(80 / sum)) w.scale = *k;
    return w;
}

AstableTiming astableTiming(float r1, float c1, float r2, float c2) {
    AstableTiming a;
    a.t1 = c1 * 0.7f * r1;
    a.t2 = c2 * 0.7f * r2;
    a.frequency = reciprocal(a.t1 + a.t2);
    const float span = std::fabs(a.t1) + std::fabs(a.t2);
    if (span != 0 && std::isfinite(span)) {
        const float s = 100 / span;
        a.mark = a.t1 * s;
        a.space = a.t2 * s;
    }
    return a;
}

float ujtPeakVoltage(float vbb) {
    return vbb * 0.7f + 0.6f;
}

float ujtBaseCurrent(float vbb) {
    return vbb / 10000;
}

std::optional<float> ujtPeriod(float vbb, float ohms, float farads) {
    const double below = double(vbb) - 0.7 * double(vbb) - 0.6;
    if (below == 0) return std::nullopt;
    const double ratio = (double(vbb) - 2.5) / below;
    if (!(ratio > 1)) return std::nullopt;
    const float t = float(farads * ohms * (std::log(ratio) / std::log(2.71828)));
    if (!(t > 0) || !std::isfinite(t)) return std::nullopt;
    return t;
}

}  // namespace topics::signalcircuits
