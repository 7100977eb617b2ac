// Capacitors: the capacitor twin's table (quantities, defaults, captions, layout and notes).
#include "topics/reactive/Capacitors.h"

#include "drawing/symbols/Passives.h"
#include "values/Units.h"

namespace topics::reactive {

namespace {

// Describes the capacitor window as one constant table and offers the capacitive figures to
// callers that have no window. The table gathers texts, defaults, drawing steps and pointers to
// the window's own fields, and the constructor hands it to the shared base class. The chart,
// reactance and circuit functions do no arithmetic of their own: they call the shared solvers with
// Reactance::Capacitive, and asCapacitors copies a solver's result into the capacitor's own
// structure. The notes have to stay defined ahead of the table, which refers to them.
const TheoryNotes kTheory[] = {
    {"Capacitive reactance is the opposition a capacitor offers to a change of the applied voltage. Its symbol is "
     "Xc and, like resistance, it is measured in ohms.",
     "The reactance falls as the frequency rises, and it is inversely proportional to the capacitance: doubling "
     "either halves Xc. This is the opposite of an inductor.",
     "The graph shows the reactance over a typical range of frequencies. At very low frequencies it is very high, "
     "so the capacitor is effectively an open circuit; as the frequency rises it falls in inverse proportion to "
     "it.",
     "In an inductor, by contrast, the reactance rises with the frequency in a straight line."},
    {"Capacitors in series act like one capacitor with a wider plate spacing: the total capacitance is always "
     "smaller than the smallest value, and the combination charges faster than any single capacitor would.",
     "Series capacitors form an AC voltage divider, so each may have a working voltage below the peak supply "
     "voltage. Polarised capacitors must all face the same way across the supply.",
     "Each voltage drop is the capacitor's reactance times the series current, so the drops are inversely "
     "proportional to the capacitor values: the smallest capacitor takes the largest drop.",
     "The current is the applied voltage divided by the total series reactance (Ohm's law), and the voltage drops "
     "add up to the applied voltage."},
    {"Capacitors in parallel add their plate areas: the total capacitance is the sum of the values.",
     "The applied voltage is the same across C1, C2 and C3.",
     "The current divides between the branches by their reactance at the applied frequency: the larger "
     "capacitors, with the lower reactance, take more current.",
     "The branch currents add up to the total current."},
};

// The capacitors work on an alternating supply: plain plates whatever their value.
void horizontalCapacitor(int x, int y, const QString& name, int colour, double value, bool) {
    // The last parameter stays unnamed: the table's function type passes it, but the plates drawn
    // here do not depend on it.
    drawing::symbols::HorizontalNonPolarisedCapacitor(x, y, name, colour, value);
}

// The signature has no name to pass on, so the symbol gets an empty one.
void verticalCapacitor(int x, int y, int colour, double value) {
    drawing::symbols::VerticalNonPolarisedCapacitor(x, y, QString(), colour, value);
}

using C = Capacitors;
// Symbols, wires and dots share one set of coordinates, so moving one means moving the others by
// the same amount. In the parallel figure the bank's path starts at (170, 40) and goes left 50 and
// down 45, which puts its left junction at (120, 85), the first dot; the supply wire starts at x
// 95 and its 25 units end at that same point. In the series figure the components stand at x 120,
// 170 and 220, a pitch of 50, and the outer wire comes back in at x 270.
const TwinWindow kCapacitors{
    .name = "Capacitors",
    .kind = Reactance::Capacitive,
    .valueText = values::CapacitanceText,
    .letter = "C",
    .reactanceName = "Xc",
    .quantity = "Capacitance",
    .value = windowValue(&C::CapacitorValue),
    .frequency = windowValue(&C::SupplyFrequency),
    .voltage = windowValue(&C::AppliedVoltage),
    .partValues = {windowValue(&C::CapacitorC1), windowValue(&C::CapacitorC2), windowValue(&C::CapacitorC3)},
    .defaults = {1e-6, 1000, 10, 1e-7, 4.7e-8, 1e-7},
    .reactanceButtons = {"Capacitor C", "Frequency F"},
    .circuitButtons = {"Applied Voltage", "Frequency", "C1", "C2", "C3"},
    .inputKind = "Capacitance.",
    .titles = {"Capacitor Reactance.", "Capacitors in Series.", "Capacitors in Parallel."},
    .horizontalSymbol = horizontalCapacitor,
    .verticalSymbol = verticalCapacitor,
    .reactance = {.wires = {130, 68},
                  .source = {117, 88, 2},
                  .symbol = {180, 58, 12},
                  .symbolFirst = false,
                  .textX = 300,
                  .textSize = 10,
                  .at = " at ",
                  .captionsGraph = true,
                  .graphReactanceX = 140},
    .series = {.figure = {commandsStep(120, 77, "C0 L30 D60 R80 BR50 R80 U60 L30"),
                          commandsStep(175, 132, "C1 L75 U31 R190 D31 L85"), sourceStep(180, 140, 6),
                          commandsStep(115, 75, "C0 U30 BR55 D30 BR52 U30 BR55 D30"),
                          dimensionStep(116, 44, 26, 2, "V1", true, false),
                          dimensionStep(171, 44, 25, 5, "V2", true, false),
                          dimensionStep(223, 44, 26, 12, "V3", true, false), labelStep(150, 120, "I", 1),
                          labelStep(188, 155, "V", 6)},
               .components = {{{120, 77, 2}, {170, 77, 5}, {220, 77, 12}}},
               .column = {420, 10},
               .columnColours = {6, 9, 8, 8, 8, 8, 4, 1, 2, 5, 12},
               .dots = {},
               .totalRule = {0, 220, 1},
               .reciprocalName = "Total C",
               .currentRule = {0, 255, 8},
               .partRules = {{{150, 285}, {280, 285}, {410, 285}}},
               .partRule = "V%1 = Xc%1 %2 I",
               .calcTotalY = 35,
               .calcCurrentY = 70,
               .calcPartY = 100,
               .calcPartStep = 30},
    .parallel = {.figure = {commandsStep(170, 40, "C0 L50 D45 R50 BL50 D45 R50 BR48 R50 U45 L50 BR50 U45 L50"),
                            // The supply's wires rise to the bank's leads and end there.
                            commandsStep(95, 85, "C0 R25 BR149 R26"),
                            commandsStep(95, 85, "C0 D83 nd5 c5 R70 BR60 R70 c0 nd5 U83"), arrowStep(294, 168, 5),
                            sourceStep(180, 170, 5), dimensionStep(125, 27, 20, 2, "I1", false, true),
                            dimensionStep(125, 74, 20, 6, "I2", false, true),
                            dimensionStep(125, 119, 20, 12, "I3", false, true), labelStep(210, 155, "V", 5)},
                 .components = {{{170, 40, 2}, {170, 85, 6}, {170, 130, 12}}},
                 .column = {420, 10},
                 .columnColours = {5, 9, 2, 6, 12, 8, 4, 1, 2, 6, 12},
                 .dots = {{120, 85}, {268, 85}},
                 .totalRule = {0, 220, 8},
                 .reciprocalName = "",
                 .currentRule = {0, 255, 1},
                 .partRules = {{{150, 290}, {260, 290}, {370, 290}}},
                 .partRule = "",
                 .calcTotalY = 25,
                 .calcCurrentY = 55,
                 .calcPartY = 85,
                 .calcPartStep = 30},
    .notes = kTheory,
};

// Copies field by field, so a field added to CapacitorCircuit stays at its default until it is
// copied here as well. What parts means depends on the solver that filled t: voltage drops in
// series, branch currents in parallel.
CapacitorCircuit asCapacitors(const TwinCircuit& t) {
    CapacitorCircuit c;
    c.totalC = t.total;
    c.totalXc = t.totalReactance;
    c.current = t.current;
    // The index is carried over unchanged, so xc[k] and parts[k] describe the same capacitor.
    for (int k = 0; k < 3; ++k) {
        c.xc[k] = t.reactance[k];
        c.parts[k] = t.parts[k];
    }
    return c;
}

}  // namespace

ReactanceChart capacitiveReactanceChart(double farads, double hertz) {
    return reactanceChart(Reactance::Capacitive, farads, hertz);
}

// Test the returned flag before using ohms, since 0 Hz or 0 F has no finite reactance. For
// example, 1 uF at 1000 Hz gives 1 / (2 x 3.1416 x 1000 x 0.000001), about 159.15 ohms.
bool capacitiveReactance(double farads, double hertz, double& ohms) {
    return reactanceAt(Reactance::Capacitive, farads, hertz, ohms);
}

// With 10 V at 1000 Hz across 100, 47 and 100 nF the total is about 24.2 nF, its reactance about
// 6573 ohms and the current about 1.52 mA. The drops are about 2.42, 5.15 and 2.42 V, the largest
// across the smallest capacitor.
CapacitorCircuit seriesCapacitors(double volts, double hertz, double c1, double c2, double c3) {
    return asCapacitors(seriesCircuit(Reactance::Capacitive, volts, hertz, c1, c2, c3));
}

// The same three capacitors in parallel make 247 nF with a reactance of about 645 ohms. The
// branches take about 6.28, 2.95 and 6.28 mA, 15.51 mA together.
CapacitorCircuit parallelCapacitors(double volts, double hertz, double c1, double c2, double c3) {
    return asCapacitors(parallelCircuit(Reactance::Capacitive, volts, hertz, c1, c2, c3));
}

// The base is constructed before this class's fields get their initial 0, so a value written to
// those fields during the base's construction would be overwritten. Defaults have to be set
// afterwards.
Capacitors::Capacitors() : ReactanceTwin(kCapacitors) {}

}  // namespace topics::reactive
