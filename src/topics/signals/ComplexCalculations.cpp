// The DC power and complex number calculations.
#include "topics/signals/ComplexCalculations.h"

#include "topics/kit/Statements.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>

namespace topics::signalcircuits {

bool settle(double& target, double value) {
    if (!std::isfinite(value)) return false;
    const double f = double(value);
    if (!std::isfinite(f)) return false;
    target = f;
    return true;
}

namespace {

double square(double v) {
    return std::pow(double(v), 2);
}

// a / b, or nothing when b is 0 or the quotient is not finite.
std::optional<double> quotient(double a, double b) {
    if (b == 0) return std::nullopt;
    const double q = a / b;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

bool settleQuotient(double& target, double a, double b) {
    if (const auto q = quotient(a, b)) return settle(target, *q);
    return false;
}

}  // namespace

void powerFromVoltageAndCurrent(PowerCircuit& c) {
    c.rUnknown = !settleQuotient(c.R, c.V, c.I);
    settle(c.P, double(c.V) * double(c.I));
}

void powerFromCurrentAndResistance(PowerCircuit& c) {
    settle(c.V, double(c.I) * double(c.R));
    settle(c.P, square(c.I) * double(c.R));
}

void powerFromVoltageAndResistance(PowerCircuit& c) {
    c.iUnknown = !settleQuotient(c.I, c.V, c.R);
    c.pUnknown = !settleQuotient(c.P, square(c.V), c.R);
}

SeriesPower seriesPower(double current, const std::array<double, 3>& ohms) {
    SeriesPower s;
    const double i2 = square(current);
    for (size_t n = 0; n < 3; ++n) settle(s.power[n], i2 * double(ohms[n]));
    settle(s.total, i2 * (double(ohms[0]) + double(ohms[1]) + double(ohms[2])));
    return s;
}

ParallelPower parallelPower(double voltage, const std::array<double, 3>& ohms) {
    ParallelPower p;
    const double v2 = square(voltage);
    double conductance = 0;
    bool open = false;
    for (size_t n = 0; n < 3; ++n) {
        double in = 0;
        if (settle(in, quotient(voltage, ohms[n]).value_or(NAN))) p.current[n] = in;
        settleQuotient(p.power[n], v2, ohms[n]);
        if (const auto g = quotient(1, ohms[n]))
            conductance += *g;
        else
            open = true;
    }
    if (!open)
        if (const auto rp = quotient(1, conductance)) {
            settle(p.parallel, *rp);
            settleQuotient(p.total, v2, *rp);
        }
    return p;
}

void ComplexNumberText(double value, QString& text, int imaginary) {
    if (imaginary != -1 && imaginary != 0) return;
    QString number = values::nonFiniteText(std::fabs(value));
    const double m = std::fabs(value);
    if (number.isEmpty() && m != 0 && m < 0.1) {
        // Two decimals would cut a small part to a figure or none (0.000215 read 0.0): three significant figures.
        number = QString::number(m, 'g', 3);
        if (number.contains(QLatin1Char('e'))) number = QString::number(m, 'E', 2);
    } else if (number.isEmpty()) {
        number = values::Format(m, QStringLiteral("0.00"));
        if (number.endsWith(QLatin1Char('0'))) number.chop(1);
    }
    if (imaginary == -1)
        text = (value < 0 ? QStringLiteral("-j") : QStringLiteral("+j")) + number;
    else
        text = value < 0 ? QStringLiteral("(-") + number + QStringLiteral(")") : number;
    text = text.trimmed();
}

QString realText(double value) {
    QString t;
    ComplexNumberText(value, t, 0);
    return t;
}

QString imaginaryText(double value) {
    QString t;
    ComplexNumberText(value, t, -1);
    return t;
}

Polar toPolar(double real, double imaginary) {
    Polar p;
    settle(p.amplitude, std::sqrt(square(real) + square(imaginary)));
    // The direction from both parts, as atan2 gives it, written as the principal angle and its quadrant
    // correction so that the texts can show both. A zero imaginary part (of either sign) counts as positive.
    const double x = real, y = imaginary == 0 ? 0.0 : double(imaginary);
    if (x == 0) {
        p.principal = y < 0 ? -90.0 : y > 0 ? 90.0 : 0.0;
    } else {
        settle(p.principal, std::atan(y / x) / double(kDegreeFactor));
    }
    if (x < 0) p.correction = y >= 0 ? 180 : -180;
    settle(p.angle, double(p.principal) + p.correction);
    return p;
}

Rectangular toRectangular(double amplitude, double degrees) {
    Rectangular r;
    settle(r.real, double(amplitude) * double(kit::cosDegrees(degrees)));
    settle(r.imaginary, double(amplitude) * double(kit::sinDegrees(degrees)));
    return r;
}

std::optional<double> sharedScale(std::initializer_list<double> magnitudes, double span) {
    double sum = 0;
    for (double m : magnitudes) sum += std::fabs(double(m));
    double scale = 0;
    if (const auto q = quotient(span, sum); q && settle(scale, *q)) return scale;
    return std::nullopt;
}

std::optional<double> planeScale(std::initializer_list<double> magnitudes) {
    const auto scale = sharedScale(magnitudes, 300);
    if (!scale) return scale;
    double longest = 0;
    for (double m : magnitudes) longest = std::max(longest, std::fabs(m));
    const auto fit = quotient(100, longest);
    double limited = *scale;
    if (fit && settle(limited, std::min(double(*scale), *fit))) return limited;
    return scale;
}

RectangularResult combine(double real1, double imaginary1, double real2, double imaginary2, bool subtract) {
    RectangularResult r;
    r.first = toPolar(real1, imaginary1);
    r.second = toPolar(real2, imaginary2);
    const double sign = subtract ? -1 : 1;
    settle(r.real, double(real1) + sign * double(real2));
    settle(r.imaginary, double(imaginary1) + sign * double(imaginary2));
    r.result = toPolar(r.real, r.imaginary);
    r.scale = planeScale({r.first.amplitude, r.second.amplitude, r.result.amplitude});
    return r;
}

namespace {

PolarResult polarResult(double amplitudeA, double angleA, double amplitudeB, double angleB, bool product) {
    PolarResult p;
    p.a = toRectangular(amplitudeA, angleA);
    p.b = toRectangular(amplitudeB, angleB);
    if (product) {
        settle(p.amplitude, double(amplitudeA) * double(amplitudeB));
        settle(p.angle, double(angleA) + double(angleB));
    } else {
        settleQuotient(p.amplitude, amplitudeA, amplitudeB);
        settle(p.angle, double(angleA) - double(angleB));
    }
    // 718° is -2°: the remainder of a whole number of turns, taken into (-180°, 180°].
    double turn = std::fmod(double(p.angle), 360.0);
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    p.reduced = std::isfinite(turn) ? turn : double(p.angle);
    p.result = toRectangular(p.amplitude, p.angle);
    p.scale = planeScale({amplitudeA, amplitudeB, p.amplitude}).value_or(0);
    return p;
}

}  // namespace

PolarResult multiply(double amplitudeA, double angleA, double amplitudeB, double angleB) {
    return polarResult(amplitudeA, angleA, amplitudeB, angleB, true);
}

PolarResult divide(double amplitudeA, double angleA, double amplitudeB, double angleB) {
    return polarResult(amplitudeA, angleA, amplitudeB, angleB, false);
}

RcSeries rcSeries(double volts, double ohms, double farads, double hertz) {
    RcSeries s;
    settleQuotient(s.Xc, 1, 2 * double(kCircuitPi) * double(hertz) * double(farads));
    settle(s.Z, std::sqrt(square(s.Xc) + square(ohms)));
    settleQuotient(s.I, volts, s.Z);
    settle(s.Vr, double(s.I) * double(ohms));
    settle(s.Vc, double(s.Xc) * double(s.I));
    settle(s.phi, toPolar(ohms, s.Xc).angle);
    return s;
}

ComplexCircuit circuitFromComplex(double volts, double hertz, double real, double imaginary, double capacitance) {
    ComplexCircuit c;
    c.C = capacitance;
    c.X = std::fabs(imaginary);
    c.inductive = imaginary >= 0;
    const double w = 2 * double(kCircuitPi) * double(hertz);
    settleQuotient(c.C, 1, w * double(c.X));
    settleQuotient(c.L, c.X, w);
    settle(c.Z, std::sqrt(square(real) + square(c.X)));
    settleQuotient(c.I, volts, c.Z);
    c.theta = toPolar(real, imaginary).angle;
    return c;
}

}  // namespace topics::signalcircuits
