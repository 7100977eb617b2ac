// The arithmetic of the Machines window's pages, without widgets: moments, levers, the incline, the screw jack,
// pulleys, belts, gear trains and the composition of forces. A result without a finite value is empty.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace topics::mechanics {

using Maybe = std::optional<double>;

// The moment of a force about a pivot, in newton metres, from newtons and centimetres.
double machinesMoment(double newtons, double centimetres);

// A beam pulled up by F1 and F3 at its ends, loaded by F2 and pivoted d1 from its left end.
struct MachinesEquilibrium {
    double pullF3 = 0;
    double clockwise = 0;      // newtons × centimetres
    double antiClockwise = 0;  // newtons × centimetres
    bool balanced = false;    // the two moments equal, to within the rounding of their products
};
MachinesEquilibrium machinesEquilibrium(double beam, double d1, double d2, double f1, double f2);

// Two pulleys on one axle: the torque of force A on radius Ra, the force on Rb that balances it, and the radii
// drawn so that the two add up to total, the larger at most largest (a wheel much larger than the other would
// cover the page's texts).
struct MachinesTorque {
    double torqueA = 0;
    Maybe forceB;
    double drawnRa = 0, drawnRb = 0;
};
MachinesTorque machinesTorque(double forceA, double ra, double rb, double total = 200, double largest = 150);

// The simple lever: the load's weight in newtons from grams, the balancing effort and the advantage.
struct MachinesLever {
    double weight = 0;
    Maybe effort;
    Maybe advantage;
    double arm1 = 0, arm2 = 0;  // drawn arm lengths, together 430
};
MachinesLever machinesLever(double grams, double d1, double d2);

// The inclined plane: the height raised, the advantage (none on a level plane) and the effort.
struct MachinesIncline {
    double sine = 0;
    double height = 0;
    Maybe advantage;
    Maybe effort;
};
MachinesIncline machinesIncline(double length, double degrees, double load);

// The screw jack: advantage 2 pi r over the pitch and the load the effort lifts.
struct MachinesJack {
    Maybe advantage;
    Maybe load;
};
MachinesJack machinesJack(double pitch, double handleRadius, double effort);

// The dual pulley: the effort on Ra that holds the load on Rb, and the radii drawn in their ratio, together 200 and
// the larger at most 150.
struct MachinesDualPulley {
    Maybe effort;
    double drawnRa = 0, drawnRb = 0;
};
MachinesDualPulley machinesDualPulley(double load, double ra, double rb);

// The single movable pulley: how far the load moves and where the drawing puts the effort strand and pulley.
struct MachinesSinglePulley {
    double loadMovement = 0;
    double travel = 0;  // the drawn effort travel, 0 when undefined
    int effortTop = 155;
    int pulleyCentre = 238;
    int pulleyRest = 238;  // where the block's centre rests, the effort not yet pulled
};
// The lowest the single pulley's centre hangs: its load then ends just inside the picture.
constexpr int kLowestPulleyCentre = 238;
MachinesSinglePulley machinesSinglePulley(double effortMovement);

// The block and tackle: advantage (the number of ropes), the load, and the pulleys (sheaves): as many as the ropes
// that hold the lower block, the upper block's and the lower block's.
struct MachinesBlockAndTackle {
    Maybe advantage;
    Maybe load;
    int pulleys = 0;
    int upper = 0, lower = 0;
    int firstX = 0;
};
MachinesBlockAndTackle machinesBlockAndTackle(int ropes, double effort);

// The open belt drive: drawn radii (together 120), the directions where the straight runs leave the pulleys, the
// speed ratio and the driven speed.
struct MachinesBelt {
    double rA = 0, rB = 0;
    double angle1 = 0, angle2 = 0;
    Maybe ratio;
    Maybe drivenRpm;
};
MachinesBelt machinesBelt(int driverRpm, double driverDiameter, double drivenDiameter);

// Two meshed gears: velocity ratio (driven teeth over driver teeth) and the driven speed.
struct MachinesGearing {
    Maybe velocityRatio;
    Maybe drivenRpm;
};
MachinesGearing machinesGearing(int driverRpm, int driverTeeth, int drivenTeeth);

// A train with an idler: speed ratio (driver over driven speed, driven over driver teeth) and driven speed; the
// idler changes neither.
struct MachinesIdlerTrain {
    Maybe speedRatio;
    Maybe drivenRpm;
};
MachinesIdlerTrain machinesIdlerTrain(int driverRpm, int driverTeeth, int drivenTeeth);

// A compound train: overall ratio (I1 / driver) × (driven / I2) and the driven speed.
struct MachinesCompoundTrain {
    Maybe overallRatio;
    Maybe drivenRpm;
};
MachinesCompoundTrain machinesCompoundTrain(int driverRpm, int driverTeeth, int i1, int i2, int drivenTeeth);

// Drawn radii of gears whose teeth share total units, each rounded; all 0 when the teeth add up to 0.
std::array<int, 4> machinesGearRadii(std::span<const int> teeth, double total = 200);

// The resultant of a horizontal and a vertical sum: its size and its true direction in degrees (atan2, from -180
// to 180); no direction when both sums are 0.
struct MachinesResultant {
    double horizontal = 0;
    double vertical = 0;
    double force = 0;
    Maybe angle;
};
MachinesResultant machinesResultant(double horizontal, double vertical);

// A component of a force, exact along the axes (a force at 90 degrees has nothing across).
double machinesComponent(double force, double degrees, bool vertical);

// The components of up to five forces, their sums and resultant.
struct MachinesForceSum {
    std::array<double, 5> hc{}, vc{};
    double total = 0;  // the sum of the magnitudes
    MachinesResultant resultant;
};
MachinesForceSum machinesForceSum(std::span<const double> forces, std::span<const double> degrees);

}  // namespace topics::mechanics
