// The theory notes of the Machines window's pages.
#include "topics/mechanics/MachinesTheory.h"

namespace topics::mechanics {

namespace {

const kit::TheoryNotes kNotes[] = {
    // Moment of Force.
    {"A moment of force is the turning effect of a force about a point: the force multiplied by its distance "
     "from that point. It is measured in Newton-metres (N m) or, for small distances, in Newton-centimetre (N cm).",
     "Here the bar is fixed at one end on a pivot point and the force acts at 90\u00b0 to the bar, that is "
     "perpendicular to the line joining it to the fixed point.",
     nullptr, nullptr},
    // Moments of Force in Equilibrium.
    {"A body is in equilibrium when the clockwise moments about a point equal the anti-clockwise moments: "
     "there is then no turning about the pivot point.",
     "The algebraic sums of the moments either side of the pivot are equal. The [F2 d2] moment contributes to "
     "that of [F1 d1], since both turn the beam the same way.",
     "The pull F3 at the far end opposes them. To find a balance, begin by making d2 = zero and F1 half the load, "
     "then trade d2 against d1 until the moments agree again.",
     "The lengths of the bar outside F1 and F3 are ignored here; in practice the weight of the bar itself also "
     "counts in the moments."},
    // Torque.
    {"Torque is the turning moment of a wheel or shaft, in Newton-metres (N m): the tangential force on the rim "
     "multiplied by the radius.",
     "The shaft need not turn: while an opposing torque, such as friction, acts, it may stand still. When one "
     "torque exceeds the other the shaft turns the way of the larger one.",
     "The aim is equilibrium. Begin with equal pulleys, then make one radius twice the other (radius \u00d7 2) "
     "and see how the force needed changes.",
     "A mental picture: the brakes of a motor vehicle apply a torque that opposes the torque of the wheels."},
    // Simple Lever Mechanical Advantage.
    {"A lever carries a load at one end; the effort needed to balance it depends on where the fulcrum stands. "
     "The ratio of the two forces is the mechanical advantage.",
     "First convert the weight of the load into a downward force in newtons (See Weight topic.), then take the "
     "moments of the load with d1 about the fulcrum.",
     "The mechanical advantage depends only on the distances d1 and d2, not on the load.",
     "The load and the effort are parallel forces; the fulcrum supplies the upward force equal to their sum."},
    // The Inclined Plane.
    {"A mass on an inclined plane is held by forces along and across the slope. A ball or roller is used so that "
     "friction is negligible.",
     "The weight of the ball acts downwards, and the effort along the slope stops it rolling back. Change the "
     "values and the forces change in proportion.",
     "Mechanical advantage = length of incline divided by the height raised; the effort is the load times its "
     "reciprocal.",
     "The effort \u00d7 distance moved balances the load \u00d7 height lifted: the energy used along the slope "
     "equals the energy absorbed by the load in rising."},
    // The Screw Jack.
    {"The screw jack is an inclined plane wound round a cylinder: the thread pitch is the rise, and the "
     "circumference of the handle's circle is the length of the incline.",
     "The load that can be lifted follows from the pitch, the handle radius and the effort applied.",
     "Repeated turns lift the load higher but not more: the number of threads matters only where friction is "
     "taken into account.",
     "The energy of the effort over one turn equals the energy given to the load in rising one pitch."},
    // Simple Dual Pulley.
    {"The dual pulley is a variation of the lever, and it leads on to the block and tackle.",
     "Two pulleys are fixed on one shaft with their ropes wound in opposite directions, so the load and the "
     "effort act in opposition.",
     "The effort needed is the load multiplied by the ratio of Rb to Ra: the radius the load hangs from over the "
     "radius the effort pulls on.",
     "The system balances when Load \u00d7 Rb equals Effort \u00d7 Ra; otherwise the load moves up or down, the "
     "way of the larger moment."},
    // Single Pulley Block and Tackle.
    {"A single pulley hangs in a rope that is fixed at one end and pulled at the other.",
     "The load rises half as far as the effort moves, so the Velocity Ratio is two.",
     "Note the downward force of the load is shared equally between the two ropes.",
     "Next: more pulleys give more mechanical advantage."},
    // Multiple Pulley Block and Tackle.
    {"Many pulleys and ropes are used together; the more ropes support the lower block, the greater the "
     "mechanical advantage.",
     "The effort is often applied by a motor-driven drum. The lift = effort movement \u00f7 number of ropes, so "
     "the velocity ratio equals the number of ropes.",
     "The mechanical advantage shown is the ideal one: friction and the weight of the lower block make the real "
     "advantage smaller than the velocity ratio, so the efficiency is below 100%.",
     nullptr},
    // Simple Belt Drive.
    {"A flat belt drive works by the ratio of the pulley diameters. Both pulleys turn the same way, unlike "
     "meshed gears.",
     "The driven speed relates to the driver speed by the ratio of the diameters; either wheel may be the driver.",
     "Driven speed = ratio \u00d7 driver speed.",
     "The belt's contact and friction differ with the pulley sizes; jockey wheels keep the belt tight and "
     "increase the contact."},
    // Gearing.
    {"Two meshed gears: the driver carries the effort and the driven gear the load; their sizes are measured "
     "in teeth.",
     "A gear train reverses the direction of turning at each mesh; idler gears are used to keep a direction.",
     "The teeth are shaped so that they mesh efficiently and roll on each other. A small driver turning a "
     "large gear reduces the speed and raises the torque, the turning force, and the reverse; the power stays "
     "the same, less the losses.",
     "The velocity ratio = driver turning distance \u00f7 driven turning distance; its reciprocal is the "
     "Revolutions Ratio. With the default values the driver turns twice for each turn of the driven gear."},
    // Gear Train with Idler.
    {"An idler gear does not change the ratio of driver to driven speed, only the direction of turning. The "
     "gear wheels are drawn simplified, as their pitch and tip circles.",
     "To prove it, treat the train as two pairs of gears: the idler's teeth cancel out of the product.",
     "An even number of gears reverses the output; an odd number does not. Idlers also fill a gap between "
     "shafts.",
     "Other gear shapes: bevel gears turn the drive through 90\u00b0, and there are racks, worm and helical "
     "gears."},
    // Compound Gear Train.
    {"A compound train has two gears keyed on one shaft, labelled I1 and I2, so that they turn together.",
     "All the intermediate gears enter the calculation: the overall speed ratio is the product of the two "
     "pairs' ratios, and the driven speed is the driver's speed divided by it.",
     "There is no reversal between the input and the output; an idler would reverse it without changing the "
     "speed.",
     nullptr},
    // Resolution of Forces.
    {"A force can be resolved into a horizontal and a vertical component. The parallelogram of forces comes "
     "next.",
     "Two forces at 90\u00b0 combine into a resultant found by Pythagoras theorem.",
     "Frameworks are made of rods or bars bolted or riveted together, and each member carries components of "
     "the forces.",
     "Examples: roof trusses, a crane jib, the spokes of a wheel, the suspension of a vehicle."},
    // Parallelogram Forces.
    {"Two forces that do not act in one line combine by the parallelogram of forces.",
     "Pulling on one side has the same effect as pushing from the other, as with a wheelbarrow.",
     "The sides of the parallelogram and its diagonal are vectors: the diagonal is the resultant.",
     "Forces in the same direction add and opposed forces subtract. Try equal forces and angles, then oppose "
     "one of them."},
    // The Addition of Forces.
    {"Several forces may act at one point; five are used here to find their resultant, or the force for "
     "equilibrium.",
     "Sum the vertical and the horizontal components of the forces, their angles measured from the horizontal.",
     "The equilibrant is equal and opposite to the resultant: it holds the point in equilibrium.",
     "Forces acting in one plane are coplanar forces, and the point where they meet is the point of "
     "concurrence. Try equal forces with F1 at 10\u00b0 and each next one 10\u00b0 more: the resultant becomes "
     "almost five times larger."},
    // Triangle of Forces.
    {"In the triangle of forces the sides stand for the magnitudes and their angles for the directions of three "
     "forces.",
     "A closed triangle means equilibrium. Try equal forces 120\u00b0 apart.",
     "Equilibrium matters in practice: counterbalancing a load, and lighter structures that carry only the "
     "forces they must.",
     "Graphically, measure the red dotted line and apply an equal and opposite force to close the triangle."},
    // Polygon of Forces.
    {"The polygon of forces shows four or more coplanar forces in equilibrium.",
     "When the polygon is open, the dotted closing vector is the force needed for equilibrium.",
     "Some arrangements give no neat polygon; the aim is a small resultant.",
     "Using the default values adjust the angle and direction of F5 to close the polygon."},
};

}  // namespace

std::span<const kit::TheoryNotes> machinesTheory() {
    return kNotes;
}

}  // namespace topics::mechanics
