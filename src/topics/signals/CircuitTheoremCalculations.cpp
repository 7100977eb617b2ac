// The calculations of the circuit theorem pages.
#include "topics/signals/CircuitTheoremCalculations.h"

#include "platform/vb/Vb.h"
#include "values/Units.h"

#include <algorithm>
#include <cmath>

namespace topics::signalcircuits {

namespace {

// A step's result: taken when it is a single-precision number, else the target keeps its value.
bool take(double& target, double value) {
    const double v = double(value);
    if (!std::isfinite(value) || !std::isfinite(v)) return false;
    target = v;
    return true;
}

std::optional<double> result(double value) {
    double v = 0;
    if (!take(v, value)) return std::nullopt;
    return v;
}

// x squared as the pages' power operator gives it, in double precision.
double sq(double x) {
    return double(x) * double(x);
}

}  // namespace

SuperpositionNetwork superposition(double v1, double v2, double r1, double r2, double r3) {
    SuperpositionNetwork n;
    take(n.P13, r1 * r3 / (r1 + r3));
    take(n.P23, r2 * r3 / (r2 + r3));
    take(n.Va, n.P13 / (n.P13 + r2) * v2);
    take(n.Vb, n.P23 / (n.P23 + r1) * v1);
    take(n.V3, n.Va + n.Vb);
    take(n.I3, n.V3 / r3);
    return n;
}

ConductorVoltages conductorVoltages(double v1, double v2, double r1, double ra, double rb, bool aiding) {
    const double R = kConductorOhms;
    ConductorVoltages c;
    take(c.P1b, r1 * rb / (r1 + rb));
    take(c.VR1, R / (ra + R + c.P1b) * v1);
    take(c.P, (R + ra) * r1 / (R + ra + r1));
    take(c.VR2, R / (ra + R) * v2 * c.P / (c.P + rb));
    take(c.VR, aiding ? c.VR1 + c.VR2 : c.VR1 - c.VR2);
    return c;
}

VoltageSource voltageSource(double vs, double rs, double rload) {
    VoltageSource s;
    take(s.Iload, vs / (rs + rload));
    take(s.Vload, s.Iload * rload);
    take(s.Is, vs / rs);
    take(s.Idiv, rs / (rs + rload) * s.Is);
    take(s.Iq, vs / (rs + rload));
    take(s.Vrs, vs - s.Vload);
    return s;
}

CurrentGenerator currentGenerator(double is, double rp, double rload) {
    CurrentGenerator g;
    take(g.V, (rp * rload) / (rp + rload) * is);
    take(g.Iload, g.V / rload);
    take(g.IRp, g.V / rp);
    take(g.Itotal, g.IRp + g.Iload);
    return g;
}

LoadedDivider loadedDivider(double vin, double r1, double r2, double iload) {
    LoadedDivider d;
    if (r1 + r2 == 0) return d;
    d.divided = true;
    take(d.Vout, vin * r2 / (r1 + r2));
    take(d.RTH, r1 * r2 / (r1 + r2));
    take(d.VTH, d.Vout - d.RTH * iload);
    if (d.RTH > 0) take(d.shortCircuit, d.Vout / d.RTH);
    d.overloaded = d.VTH < 0;
    if (!d.overloaded) d.Rload = result(d.VTH / iload);
    return d;
}

TheveninSource theveninSource(double v, double rs, double r1, double r2) {
    TheveninSource t;
    if (r1 + rs == 0) return t;
    t.VTH = result(r1 / (r1 + rs) * v);
    t.RTH = result(r1 * rs / (r1 + rs) + r2);
    return t;
}

NortonNetwork norton(double vin, double r1, double r2, double r3, double rload) {
    NortonNetwork n;
    n.divided = r1 + r2 != 0;
    if (n.divided) {
        take(n.Rn, r1 * r2 / (r1 + r2) + r3);
        take(n.VTH, r2 / (r2 + r1) * vin);
    }
    if (r2 + r3 != 0) {
        take(n.Requiv, r2 * r3 / (r2 + r3) + r1);
        n.supplied = n.Requiv != 0;
    }
    if (n.supplied) {
        take(n.I, vin / n.Requiv);
        take(n.In, r2 / (r2 + r3) * n.I);
    }
    n.loaded = n.divided && n.supplied && n.Rn + rload != 0;
    if (!n.loaded) return n;
    take(n.Vef, n.Rn * rload / (n.Rn + rload) * n.In);
    n.Iload = result(n.Vef / rload);
    return n;
}

PowerTransfer powerTransfer(double vs, double rs, double rload) {
    PowerTransfer t;
    take(t.I, vs / (rs + rload));
    // The sweep reaches at least twice Rs, so the peak it teaches (RL = Rs) always lies on the graph, mid-way when
    // Rload is small beside Rs.
    take(t.step, std::max(rload, 2 * rs) / 100);
    // Row i stands for RL = i steps, from 0 to the sweep's end, so every row is a load of its own and each label
    // names the load its point was worked at.
    for (size_t i = 0; i <= 100; ++i) {
        double rl = 0;
        take(rl, double(i) * t.step);
        take(t.P[i], sq(vs / (rl + rs)) * rl);
        t.L[i] = rl;
    }
    take(t.Pact, sq(t.I) * double(rload));
    take(t.Imax, vs / rs);
    // The most power the source can give a load: into a load equal to Rs, Vs² / (4 × Rs).
    take(t.Pmax, sq(vs) / (4 * double(rs)));
    return t;
}

PowerChart powerChart(const PowerTransfer& t, double) {
    PowerChart c;
    c.yTitle = QStringLiteral("Power W");
    if (!(t.Pact > 1)) {
        c.factor = 1000;
        c.yTitle = QStringLiteral("Power mW");
    }
    if (!(t.Pact > 0.001)) {
        c.factor = 1000000;
        c.yTitle = QStringLiteral("Power ") + vb::Chr(181) + QStringLiteral("W");
    }
    for (size_t i = 0; i < t.L.size(); ++i) {
        c.labels << values::ResistanceText(t.L[i]);
        double v = 0;
        c.values.push_back(take(v, c.factor * double(t.P[i])) ? QVariant(double(v)) : QVariant());
    }
    return c;
}

}  // namespace topics::signalcircuits
