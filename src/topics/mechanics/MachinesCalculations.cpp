// The arithmetic of the Machines window's pages.
#include "topics/mechanics/MachinesCalculations.h"
#include "values/Constants.h"

#include "drawing/Arrows.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "values/Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace topics::mechanics {

namespace {

// numerator / denominator, or nothing when the divisor is 0 or the quotient is not finite.
Maybe quotient(double numerator, double denominator) {
    double q = 0;
    if (!values::divideInto(q, numerator, denominator)) return std::nullopt;
    return q;
}

// A product that is finite, or nothing.
Maybe finite(double value) {
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<double>::max())) return std::nullopt;
    return double(value);
}

// The degrees-to-radians factor of the pages, held in single precision but multiplied in double.
constexpr double kDegree = double(drawing::kRadiansPerDegree);

}  // namespace

double machinesMoment(double newtons, double centimetres) {
    return centimetres / 100 * newtons;
}

MachinesEquilibrium machinesEquilibrium(double beam, double d1, double d2, double f1, double f2) {
    MachinesEquilibrium e;
    e.pullF3 = f2 - f1;
    e.clockwise = f1 * d1 + f2 * d2;
    e.antiClockwise = (beam - d1) * e.pullF3;
    // Equal moments balance though the products of typed decimals differ in their last binary places (1.1 x 240 +
    // 5.28 x 140 and 4.18 x 240 are both 1003.2).
    e.balanced = std::fabs(e.clockwise - e.antiClockwise) <=
                 1e-9 * std::max(std::fabs(e.clockwise), std::fabs(e.antiClockwise));
    return e;
}

MachinesTorque machinesTorque(double forceA, double ra, double rb, double total, double largest) {
    MachinesTorque t;
    t.torqueA = ra / 100 * forceA;
    t.forceB = quotient(t.torqueA, rb / 100);
    if (const Maybe k = quotient(total, ra + rb)) {
        t.drawnRa = *k * ra;
        t.drawnRb = *k * rb;
        const double larger = std::max(std::fabs(t.drawnRa), std::fabs(t.drawnRb));
        if (larger > largest) {
            t.drawnRa *= largest / larger;
            t.drawnRb *= largest / larger;
        }
    }
    return t;
}

MachinesLever machinesLever(double grams, double d1, double d2) {
    MachinesLever l;
    l.weight = double(double(grams) * 9.81 / 1000);
    l.effort = quotient(l.weight * d1, d2);
    l.advantage = quotient(d2, d1);
    if (const Maybe k = quotient(430, d1 + d2)) {
        l.arm1 = *k * d1;
        l.arm2 = *k * d2;
    }
    return l;
}

MachinesIncline machinesIncline(double length, double degrees, double load) {
    MachinesIncline i;
    i.sine = kit::sinDegrees(degrees);
    i.height = length * i.sine;
    // A level plane raises nothing: it has no advantage, and the effort is load × height ÷ length.
    i.advantage = quotient(length, i.height);
    if (i.advantage) {
        if (const Maybe reciprocal = quotient(1, *i.advantage)) i.effort = finite(double(*reciprocal) * load);
    } else {
        i.effort = quotient(load * i.height, length);
    }
    return i;
}

MachinesJack machinesJack(double pitch, double handleRadius, double effort) {
    MachinesJack j;
    j.advantage = quotient(2 * values::kPi * handleRadius, pitch);
    if (j.advantage) j.load = finite(double(*j.advantage) * effort);
    return j;
}

MachinesDualPulley machinesDualPulley(double load, double ra, double rb) {
    MachinesDualPulley d;
    d.effort = quotient(load * rb, ra);
    if (const Maybe k = quotient(200, ra + rb)) {
        d.drawnRa = *k * ra;
        d.drawnRb = *k * rb;
        // A wheel far larger than the other is drawn at most 150 units, inside the picture and clear of the texts.
        constexpr double kLargest = 150;
        const double larger = std::max(std::fabs(d.drawnRa), std::fabs(d.drawnRb));
        if (larger > kLargest) {
            d.drawnRa *= kLargest / larger;
            d.drawnRb *= kLargest / larger;
        }
    }
    return d;
}

MachinesSinglePulley machinesSinglePulley(double effortMovement) {
    MachinesSinglePulley s;
    s.loadMovement = effortMovement / 2;
    if (const Maybe k = quotient(150, effortMovement + 250))
        if (const Maybe d = finite(double(*k) * effortMovement)) s.travel = *d;
    // The travel is bounded by the entry limit of 500 cm, but a travel near the undefined point is not: the
    // positions stay where the drawing can place them.
    // The block hangs with its centre at 275 once the effort has pulled it up far enough; below that, the block and
    // its resting mark go up together, so that the load always hangs inside the picture.
    const auto place = [&s] {
        const double lift = std::max(0.0, 275 - double(s.travel) / 2 - kLowestPulleyCentre);
        s.effortTop = int(vb::roundHalfEven(155 - double(s.travel)));
        s.pulleyCentre = int(vb::roundHalfEven(275 - double(s.travel) / 2 - lift));
        s.pulleyRest = int(vb::roundHalfEven(275 - lift));
    };
    if (std::fabs(155 - double(s.travel)) >= 32768 || std::fabs(275 - double(s.travel) / 2) >= 32768) s.travel = 0;
    place();
    return s;
}

MachinesBlockAndTackle machinesBlockAndTackle(int ropes, double effort) {
    MachinesBlockAndTackle b;
    b.advantage = quotient(double(ropes) * effort, effort);
    if (b.advantage) b.load = finite(double(*b.advantage) * effort);
    // Every rope between the blocks runs round a sheave of the one block or the other: the upper block has the
    // odd one over when the rope ends on the lower block.
    b.upper = (ropes + 1) / 2;
    b.lower = ropes / 2;
    b.pulleys = b.upper + b.lower;
    b.firstX = b.upper == 1 ? 118 : 120 - 5 * b.upper;
    return b;
}

MachinesBelt machinesBelt(int driverRpm, double driverDiameter, double drivenDiameter) {
    MachinesBelt b;
    if (const Maybe k = quotient(120, driverDiameter + drivenDiameter)) {
        b.rA = double(driverDiameter) * *k;
        b.rB = double(drivenDiameter) * *k;
    }
    double diff = std::fabs(b.rB - b.rA);
    if (diff == 0) diff = 1;
    const double phi = double(std::atan(200.0 / diff) / kDegree);
    if (b.rA < b.rB) {
        b.angle1 = phi + 180;
        b.angle2 = 180 - phi;
    } else {
        b.angle1 = phi;
        b.angle2 = 360 - phi;
    }
    b.ratio = quotient(double(driverDiameter), double(drivenDiameter));
    if (b.ratio) b.drivenRpm = finite(double(driverRpm) * *b.ratio);
    return b;
}

MachinesGearing machinesGearing(int driverRpm, int driverTeeth, int drivenTeeth) {
    MachinesGearing g;
    g.velocityRatio = quotient(double(drivenTeeth), double(driverTeeth));
    if (g.velocityRatio) g.drivenRpm = quotient(double(driverRpm), *g.velocityRatio);
    return g;
}

MachinesIdlerTrain machinesIdlerTrain(int driverRpm, int driverTeeth, int drivenTeeth) {
    MachinesIdlerTrain t;
    // Driver speed over driven speed, as for a single pair: the idler's teeth cancel out.
    t.speedRatio = quotient(double(drivenTeeth), double(driverTeeth));
    if (t.speedRatio) t.drivenRpm = quotient(double(driverRpm) * double(driverTeeth), double(drivenTeeth));
    return t;
}

MachinesCompoundTrain machinesCompoundTrain(int driverRpm, int driverTeeth, int i1, int i2, int drivenTeeth) {
    MachinesCompoundTrain t;
    const Maybe first = quotient(double(i1), double(driverTeeth));
    const Maybe second = quotient(double(drivenTeeth), double(i2));
    if (first && second) t.overallRatio = finite(double(*first) * *second);
    if (t.overallRatio) t.drivenRpm = quotient(double(driverRpm), *t.overallRatio);
    return t;
}

std::array<int, 4> machinesGearRadii(std::span<const int> teeth, double total) {
    std::array<int, 4> radii{};
    int sum = 0;
    for (int t : teeth) sum += t;
    const Maybe s = quotient(total, double(sum));
    if (!s) return radii;
    for (size_t i = 0; i < teeth.size() && i < radii.size(); ++i)
        radii[i] = int(vb::roundHalfEven(double(double(teeth[i]) * *s)));
    return radii;
}

MachinesResultant machinesResultant(double horizontal, double vertical) {
    MachinesResultant r;
    // Equal and opposite forces cancel: what their sines and cosines leave over (1e-15 N) is no force, and has no
    // direction.
    const auto cancelled = [](double part) { return std::fabs(part) < 1e-9 ? 0.0 : part; };
    horizontal = cancelled(horizontal);
    vertical = cancelled(vertical);
    r.horizontal = horizontal;
    r.vertical = vertical;
    r.force = std::sqrt(horizontal * horizontal + vertical * vertical);
    // The true direction of the sum, whatever the signs; a zero resultant has none.
    if (horizontal != 0 || vertical != 0) r.angle = double(std::atan2(double(vertical), double(horizontal)) / kDegree);
    return r;
}

double machinesComponent(double force, double degrees, bool vertical) {
    // The sine and cosine are exact at every quarter turn, so a force straight up has all of itself as its vertical
    // part and nothing across. The component is kept whole: the pages round it once where they show it, and the sums
    // and the resultant are worked from the components themselves.
    double r = std::fmod(double(degrees), 360.0);
    if (r < 0) r += 360.0;
    double c = 0;
    if (std::fmod(r, 90.0) == 0) {
        const int q = int(r / 90.0);
        static constexpr double sines[4] = {0, 1, 0, -1}, cosines[4] = {1, 0, -1, 0};
        c = double(force) * (vertical ? sines[q] : cosines[q]);
    } else {
        const double a = r * values::kPi / 180;
        c = double(force) * (vertical ? std::sin(a) : std::cos(a));
    }
    return std::isfinite(c) ? c + 0.0 : 0.0;
}

MachinesForceSum machinesForceSum(std::span<const double> forces, std::span<const double> degrees) {
    MachinesForceSum s;
    double h = 0, v = 0;
    for (size_t i = 0; i < forces.size() && i < degrees.size() && i < s.hc.size(); ++i) {
        s.hc[i] = machinesComponent(forces[i], degrees[i], false);
        s.vc[i] = machinesComponent(forces[i], degrees[i], true);
        h += s.hc[i];
        v += s.vc[i];
        s.total += forces[i];
    }
    s.resultant = machinesResultant(h, v);
    return s;
}

}  // namespace topics::mechanics
