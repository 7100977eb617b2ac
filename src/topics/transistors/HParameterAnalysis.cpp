// The h-parameter analysis of the two-stage amplifier.
#include "topics/transistors/HParameterAnalysis.h"

#include <cmath>
#include <limits>

namespace topics::transistors {

namespace {

// Stores a step's result when it is a number single precision can hold; otherwise the figure stays as it was.
void keep(double& target, double value) {
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<double>::max())) return;
    target = double(value);
}

// A step with a division, (numerator / denominator) x factor: nothing is stored when the divisor is zero.
void keepQuotient(double& target, double numerator, double denominator, double factor = 1) {
    if (denominator == 0) return;
    keep(target, numerator / denominator * factor);
}

// A stage's output resistance 1 / yo and its output impedance with the shunt resistor across it. With no output
// admittance the stage's output is an ideal current source: its resistance is infinite and the impedance is the
// shunt alone.
void outputImpedance(double yo, double shunt, double& ro, double& z) {
    if (yo == 0) {
        ro = std::numeric_limits<double>::infinity();
        z = shunt;
        return;
    }
    keepQuotient(ro, 1, yo);
    keepQuotient(z, ro * shunt, ro + shunt);
}

}  // namespace

CascadeAnalysis analyseCascade(const CascadeValues& v) {
    CascadeAnalysis a;
    const double hie = v.hie, hfe = v.hfe, hre = v.hre, hoe = v.hoe;
    const double hic = v.hic, hfc = v.hfc, hrc = v.hrc, hoc = v.hoc;
    const double rs = v.rs, rc1 = v.rc1, re2 = v.re2;

    keepQuotient(a.ai2, -hfc, hoc * re2 + 1);
    keep(a.ri2, double(a.ai2) * hrc * re2 + hic);
    keepQuotient(a.av2, re2, a.ri2, a.ai2);
    keepQuotient(a.rl, double(a.ri2) * rc1, double(a.ri2) + rc1);
    keepQuotient(a.ai1, -hfe, double(a.rl) * hoe + 1);
    keep(a.ri1, double(a.ai1) * hre * a.rl + hie);
    keepQuotient(a.av1, double(a.ai1) * a.rl, a.ri1);
    if (hie + rs != 0) keep(a.yo1, hoe - hfe * hre / (hie + rs));
    outputImpedance(a.yo1, rc1, a.ro1, a.zo1);
    // The source drives TR1 through Rs: its base sees only Ri1's share of V1.
    double share = 0;
    keepQuotient(share, a.ri1, rs + double(a.ri1));
    keep(a.vb, v.v1 * share);
    keep(a.v2, double(a.av1) * a.vb);
    if (double(a.zo1) + hic != 0) keep(a.yo2, hoc - hfc * hrc / (double(a.zo1) + hic));
    outputImpedance(a.yo2, re2, a.ro2, a.z);
    if (double(a.ri2) + rc1 != 0) keep(a.ai, double(a.ai2) * a.ai1 * (rc1 / (double(a.ri2) + rc1)));
    keepQuotient(a.av, re2, a.ri1, a.ai);
    keep(a.overall, double(a.av) * share);
    keep(a.v3, double(a.v2) * a.av2);
    return a;
}

}  // namespace topics::transistors
