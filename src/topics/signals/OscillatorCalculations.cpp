// The calculations of the oscillator pages.
#include "topics/signals/OscillatorCalculations.h"
#include "values/Constants.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace topics::signalcircuits {

namespace {

std::optional<double> finite(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> reciprocal(double v) {
    if (v == 0 || !std::isfinite(v)) return std::nullopt;
    return finite(1.0 / v);
}

}  // namespace

PositiveFeedback positiveFeedback(double vin, double gain, double percent) {
    PositiveFeedback r;
    r.output = vin * gain;
    r.loopGain = gain * percent / 100;
    const double loop = 1 - r.loopGain;
    if (loop > 0)
        if (const auto g = finite(gain / loop)) {
            r.closed = true;
            r.newGain = *g;
        }
    r.newOutput = r.newGain * vin;
    // The loop fed back is a part of the output it produces; the feedback voltage goes through its text and back,
    // as the marker shows it.
    r.feedbackText = values::GeneralText(double(r.newOutput * (percent / 100)));
    r.feedback = double(vb::Val(r.feedbackText));
    r.effectiveInput = vin + r.feedback;
    const double magnitude = std::fabs(r.output);
    if (magnitude != 0 && std::isfinite(40 / magnitude)) r.scale = 40 / magnitude;
    // No wave of the picture outgrows its place: a stage gain below one makes the input the larger, a loop gain
    // near one the new output.
    const double input = std::max(std::fabs(vin), std::fabs(r.effectiveInput));
    if (std::isfinite(input) && r.scale * input > 40) r.scale = 40 / input;
    if (std::isfinite(r.newOutput) && r.scale * std::fabs(r.newOutput) > 60) r.scale = 60 / std::fabs(r.newOutput);
    return r;
}

std::optional<double> lcFrequency(double henries, double farads) {
    const double product = henries * farads;
    if (!(product >= 0)) return std::nullopt;
    return reciprocal(2 * kPi * std::sqrt(product));
}

std::optional<double> phaseShiftFrequency(double ohms, double farads) {
    return reciprocal(2 * kPi * ohms * farads * std::sqrt(6.0));
}

std::optional<double> sectionPhaseDegrees(double hertz, double ohms, double farads) {
    const auto x = reciprocal(2 * kPi * hertz * ohms * farads);
    if (!x) return std::nullopt;
    return finite(std::atan(*x) / values::kRadiansPerDegree);
}

std::optional<std::array<double, 3>> sectionPhases(double hertz, double ohms, double farads) {
    const double w = 2 * kPi * hertz;
    if (!(w * farads != 0) || ohms == 0 || !std::isfinite(w * farads * ohms)) return std::nullopt;
    // Worked back from the unloaded end: 1 V across the last resistor, each capacitor's drop added to the node
    // voltage before it, each resistor's current to the current through the capacitor before it.
    const std::complex<double> xc(0, -1 / (w * farads));
    std::array<std::complex<double>, 4> node{};
    node[3] = 1;
    std::complex<double> current = node[3] / ohms;
    for (int k = 2; k >= 0; --k) {
        node[size_t(k)] = node[size_t(k) + 1] + current * xc;
        if (k > 0) current += node[size_t(k)] / ohms;
    }
    std::array<double, 3> phases{};
    for (size_t k = 0; k < 3; ++k) {
        const double lead = std::arg(node[k + 1] / node[k]) * values::kDegreesPerRadian;
        if (!std::isfinite(lead)) return std::nullopt;
        phases[k] = lead;
    }
    return phases;
}

std::optional<double> wienFrequency(double ohms, double farads) {
    return reciprocal(2 * kPi * ohms * farads);
}

WienDivider wienDivider(double vin, double hertz, double ohms, double farads) {
    WienDivider w;
    if (const auto xc = reciprocal(2 * kPi * hertz * farads)) w.reactance = *xc;
    const double root = std::sqrt(ohms * ohms + w.reactance * w.reactance);
    if (const auto z1 = finite(root)) w.seriesArm = *z1;
    if (root != 0)
        if (const auto z2 = finite(w.reactance * ohms / root)) w.parallelArm = *z2;
    // Z2 = R (-jX) / (R - jX) = (R X^2 - j R^2 X) / (R^2 + X^2), added to Z1 = R - jX part by part.
    const double x = w.reactance, squares = ohms * ohms + x * x;
    if (squares != 0) {
        if (const auto re = finite(ohms + ohms * x * x / squares)) w.sumReal = *re;
        if (const auto im = finite(-x - ohms * ohms * x / squares)) w.sumImaginary = *im;
    }
    if (const auto t = finite(std::hypot(w.sumReal, w.sumImaginary))) w.total = *t;
    if (w.total != 0)
        if (const auto i = finite(vin / w.total)) w.current = *i;
    w.output = w.current * w.parallelArm;
    const double sum = w.output + vin;
    if (sum != 0)
        if (const auto k = finite(80 / sum)) w.scale = *k;
    return w;
}

AstableTiming astableTiming(double r1, double c1, double r2, double c2) {
    AstableTiming a;
    a.t1 = c1 * 0.7 * r1;
    a.t2 = c2 * 0.7 * r2;
    a.frequency = reciprocal(a.t1 + a.t2);
    const double span = std::fabs(a.t1) + std::fabs(a.t2);
    if (span != 0 && std::isfinite(span)) {
        const double s = 100 / span;
        a.mark = a.t1 * s;
        a.space = a.t2 * s;
    }
    return a;
}

double ujtPeakVoltage(double vbb, double standOff) {
    return vbb * standOff + 0.6;
}

double ujtBaseCurrent(double vbb) {
    return vbb / 10000;
}

UjtStart ujtStart(double vbb) {
    const double peak = ujtPeakVoltage(vbb, kOscillatorStandOff);
    if (!(vbb > peak)) return UjtStart::BelowFiringVoltage;
    if (!(peak > kUjtSaturation)) return UjtStart::FiringBelowSaturation;
    return UjtStart::Oscillates;
}

std::optional<double> ujtPeriod(double vbb, double ohms, double farads) {
    if (ujtStart(vbb) != UjtStart::Oscillates) return std::nullopt;
    const double ratio = (vbb - kUjtSaturation) / (vbb - ujtPeakVoltage(vbb, kOscillatorStandOff));
    const double t = farads * ohms * std::log(ratio);
    if (!(t > 0) || !std::isfinite(t)) return std::nullopt;
    return t;
}

}  // namespace topics::signalcircuits
