// Inductors: the inductor twin's table (quantities, defaults, captions, layout and notes).
#include "topics/reactive/Inductors.h"

#include "drawing/symbols/Passives.h"
#include "values/Units.h"

namespace topics::reactive {

namespace {

// The entries stand in page order: reactance, series, parallel, like the titles in the table
// below. Each has four paragraph slots, and nullptr fills those a page does not use. Neighbouring
// literals join into one string, so only a comma ends a paragraph: dropping one would merge two
// paragraphs and move the later ones up a slot.
const TheoryNotes kTheory[] = {
    {"An inductor opposes any change of the current through it: the changing current induces a back-EMF that "
     "acts against the change. This opposition is its reactance, symbol XL, an AC resistance measured in ohms.",
     "Capacitors block DC and pass AC; inductors pass DC and resist AC. The inductive reactance is low at low "
     "frequencies and rises with the frequency: compared on the graphs, Xc falls in inverse proportion to the "
     "frequency and XL rises in a straight line.",
     "Capacitive and inductive reactance combined in one circuit are taken up in the tuned-circuit topics.",
     "The inductive reactance is proportional to the frequency. Ohm's law for AC, with XL in place of R, shows the "
     "current falling as the frequency rises."},
    {"The total inductance of inductors in series is L1 + L2 + L3. The same current I flows through each "
     "inductor, and the voltages V1, V2 and V3 depend on the reactances of L1, L2 and L3 at the applied frequency.",
     "Winding more turns on a coil raises its inductance and the voltage developed across the winding.", nullptr,
     nullptr},
    {"Inductors in parallel are calculated like resistors in parallel: the combined inductance falls with each "
     "inductor added, and the branch currents are inversely proportional to the inductances.",
     "The branch currents follow from Ohm's law, with the reactance of the combined or the individual inductors at "
     "the applied frequency in place of resistance.",
     nullptr, nullptr},
};

// circuitPage calls this through the table for each of the three parts, with "1", "2" or "3" as
// the name. The unnamed last argument is its series flag; it has no effect on an inductor's symbol
// but must stay, as both twins share one call. The symbol gets a modifiable local copy because the
// name arrives as a const reference.
void horizontalInductor(int x, int y, const QString& name, int colour, double value, bool) {
    QString n = name;
    drawing::symbols::HorizontalInductorSymbol(x, y, n, colour, value);
}

// The reactance page draws its single component with this, so no part number is passed in. The
// value also appears in that page's own text lines.
void verticalInductor(int x, int y, int colour, double value) {
    drawing::symbols::VerticalInductorSymbol(x, y, 0, QString(), 3, colour, value);
}

using L = Inductors;
// Several lists are read by position. The defaults run value, frequency, voltage, L1, L2, L3, and
// the circuit buttons voltage, frequency, then the parts. Column colours follow the text rows: V,
// frequency, three parts, total, total reactance, I, then the three part results, whose colours
// the part rules reuse. In series 0.0025 + 0.005 + 0.001 gives 0.0085 H, about 534 ohms at 10000
// Hz and 46.8 mA from 25 V; in parallel 0.000625 H, about 39.3 ohms and 637 mA. Inductors add in
// series, so only the parallel layout needs a reciprocal name, and only series uses the part rule
// text.
const TwinWindow kInductors{
    .name = "Inductors",
    .kind = Reactance::Inductive,
    .valueText = values::InductanceText,
    .letter = "L",
    .reactanceName = "XL",
    .quantity = "Inductance",
    .value = windowValue(&L::InductorValue),
    .frequency = windowValue(&L::SupplyFrequency),
    .voltage = windowValue(&L::AppliedVoltage),
    .partValues = {windowValue(&L::InductorL1), windowValue(&L::InductorL2), windowValue(&L::InductorL3)},
    .defaults = {0.25, 10000, 25, 0.0025, 0.005, 0.001},
    .reactanceButtons = {"Inductance L", "Frequency"},
    .circuitButtons = {"Voltage V", "Frequency", "Inductance L1", "Inductance L2", "Inductance L3"},
    .inputKind = "Inductance.",
    .titles = {"Inductive Reactance.", "Inductors in Series.", "Inductors in Parallel."},
    .horizontalSymbol = horizontalInductor,
    .verticalSymbol = verticalInductor,
    .reactance = {.wires = {150, 68},
                  .source = {137, 87, 2},
                  .symbol = {200, 58, 12},
                  .symbolFirst = true,
                  .textX = 400,
                  .textSize = 8,
                  .at = " @ ",
                  .captionsGraph = false,
                  .graphReactanceX = 150},
    .series = {.figure = {commandsStep(110, 77, "C0 L20 D60 R80 BR65 R80 U60 L10"),
                          commandsStep(170, 132, "C1 L75 U34 R215 D34 L75"), sourceStep(190, 140, 8),
                          commandsStep(95, 75, "C8 U30 BR75 D30 BR68 U30 BR72 D30"),
                          dimensionStep(95, 45, 35, 2, "V1", true, false),
                          dimensionStep(171, 45, 32, 5, "V2", true, false),
                          dimensionStep(241, 45, 33, 12, "V3", true, false), labelStep(150, 120, "I", 1),
                          labelStep(198, 155, "V", 8)},
               .components = {{{100, 77, 2}, {165, 77, 5}, {230, 77, 12}}},
               .column = {500, 110},
               .columnColours = {8, 9, 2, 5, 12, 6, 4, 1, 2, 5, 12},
               .dots = {},
               .totalRule = {50, 195, 6},
               .reciprocalName = "",
               .currentRule = {50, 225, 1},
               .partRules = {{{50, 255}, {50, 275}, {50, 295}}},
               .partRule = "V%1 = I %2 XL%1",
               .calcTotalY = 25,
               .calcCurrentY = 50,
               .calcPartY = 75,
               .calcPartStep = 25},
    .parallel = {.figure = {commandsStep(170, 38, "C0 L50 D37 R50 BL50 D37 R50 BR70 R50 U37 L50 BR50 U37 L50"),
                            // The supply's wires rise to the bank's leads and end there.
                            commandsStep(95, 75, "C0 R25 BR167 R26"),
                            commandsStep(95, 75, "C0 D73 nd5 c6 R79 BR60 R79 c0 nd5 U73"), arrowStep(313, 148, 6),
                            labelStep(95, 60, "I", 1, true), sourceStep(190, 150, 6), labelStep(130, 25, "I1", 2),
                            labelStep(130, 62, "I2", 5), labelStep(130, 100, "I3", 12), labelStep(210, 130, "V", 6)},
                 .components = {{{170, 38, 2}, {170, 75, 5}, {170, 112, 12}}},
                 .column = {500, 110},
                 .columnColours = {6, 9, 2, 5, 12, 8, 4, 1, 2, 5, 12},
                 .dots = {{120, 75}, {290, 75}},
                 .totalRule = {50, 220, 8},
                 .reciprocalName = "Total L ",
                 .currentRule = {50, 255, 1},
                 .partRules = {{{280, 290}, {150, 290}, {50, 290}}},
                 .partRule = "",
                 .calcTotalY = 40,
                 .calcCurrentY = 70,
                 .calcPartY = 100,
                 .calcPartStep = 30},
    .notes = kTheory,
};

}  // namespace

// The base is built before this class's own fields, which are then set to 0, so the base
// constructor may use the table's texts and layout but must not store values through its member
// references; presetDefaults does that later. The table has static storage and outlives each
// window, but a window must not be created before this file's statics are initialised.
Inductors::Inductors() : ReactanceTwin(kInductors) {}

}  // namespace topics::reactive
