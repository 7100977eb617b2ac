// The arithmetic of the Machines window's pages, without widgets: moments, levers, the incline, the screw jack,
// pulleys, belts, gear trains and the composition of forces. A result without a finite value is empty.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace topics::mechanics {

using Maybe = std::optional<float>;

// The moment of a force about a pivot, in newton metres, from newtons and centimetres.
float machinesMoment(float newtons, float centimetres);

// A beam pulled up by F1 and F3 at its ends, loaded by F2 and pivoted d1 from its left end.
struct MachinesEquilibrium {
    float pullF3 = 0;
    float clockwise = 0;      // newtons × centimetres
    float antiClockwise = 0;  // newtons × centimetres
    bool balanced = false;    // the two moments exactly equal
};
MachinesEquilibrium machinesEquilibrium(float beam, float d1, float d2, float f1, float f2);

// Two pulleys on one axle: the torque of force A on radius Ra, the force on Rb that balances it, and the radii
// drawn so that the two add up to total.
struct MachinesTorque {
    float torqueA = 0;
    Maybe forceB;
    float drawnRa = 0, drawnRb = 0;
};
MachinesTorque machinesTorque(float forceA, float ra, float rb, float total = 200);

// The simple lever: the load's weight in newtons from grams, the balancing effort and the advantage.
struct MachinesLever {
    float weight = 0;
    Maybe effort;
    Maybe advantage;
    float arm1 = 0, arm2 = 0;  // drawn arm lengths, together 430
};
MachinesLever machinesLever(float grams, float d1, float d2);

// The inclined plane: the height raised, the advantage (none on a level plane) and the effort.
struct MachinesIncline {
    float sine = 0;
    float height = 0;
    Maybe advantage;
    Maybe effort;
};
MachinesIncline machinesIncline(float length, float degrees, float load);

// The screw jack: advantage 2 pi r over the pitch and the load the effort lifts.
struct MachinesJack {
    Maybe advantage;
    Maybe load;
};
MachinesJack machinesJack(float pitch, float handleRadius, float effort);

// The dual pulley: the effort on Ra that holds the load on Rb.
struct MachinesDualPulley {
    Maybe effort;
    float drawnRa = 0, drawnRb = 0;
};
MachinesDualPulley machinesDualPulley(float load, float ra, float rb);

// The single movable pulley: how far the load moves and where the drawing puts the effort strand and pulley.
struct MachinesSinglePulley {
    float loadMovement = 0;
    float travel = 0;  // the drawn effort travel, 0 when undefined
    int effortTop = 155;
    int pulleyCentre = 275;
};
MachinesSinglePulley machinesSinglePulley(float effortMovement);

// The block and tackle: advantage (the number of ropes), the load, and the pulleys of each block.
struct MachinesBlockAndTackle {
    Maybe advantage;
    Maybe load;
    int pulleys = 0;
    int firstX = 0;
};
MachinesBlockAndTackle machinesBlockAndTackle(int ropes, float effort);

// The open belt drive: drawn radii (together 120), the directions where the straight runs leave the pulleys, the
// speed ratio and the driven speed.
struct MachinesBelt {
    float rA = 0, rB = 0;
    float angle1 = 0, angle2 = 0;
    Maybe ratio;
    Maybe drivenRpm;
};
MachinesBelt machinesBelt(int driverRpm, int driverDiameter, int drivenDiameter);

// Two meshed gears: velocity ratio (driven teeth over driver teeth) and the driven speed.
struct MachinesGearing {
    Maybe velocityRatio;
    Maybe drivenRpm;
};
MachinesGearing machinesGearing(int driverRpm, int driverTeeth, int drivenTeeth);

// A train with an idler: speed ratio (driver over driven teeth) and driven speed; the idler changes neither.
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
std::array<int, 4> machinesGearRadii(std::span<const int> teeth, float total = 200);

// The resultant of a horizontal and a vertical sum: its size and its true direction in degrees (atan2, from -180
// to 180); no direction when both sums are 0.
struct MachinesResultant {
    float horizontal = 0;
    float vertical = 0;
    float force = 0;
    Maybe angle;
};
MachinesResultant machinesResultant(float horizontal, float vertical);

// A component of a force truncated downwards to hundredths, as the addition pages list them.
float machinesComponent(float force, float degrees, bool vertical);

// The components of up to five forces, their sums and resultant.
struct MachinesForceSum {
    std::array<float, 5> hc{}, vc{};
    float total = 0;  // the sum of the magnitudes
    MachinesResultant resultant;
};
MachinesForceSum machinesForceSum(std::span<const float> forces, std::span<const float> degrees);

}  // namespace topics::mechanics
