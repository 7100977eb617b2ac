// Transistor theory: eleven pages on the bipolar transistor, from its construction to its small-signal models.
#include "topics/transistors/TransistorTheory.h"
#include "values/Constants.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diagrams.h"
#include "drawing/symbols/Switches.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/transistors/TransistorCommon.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

namespace topics::transistors {

using namespace kit;
using values::CapacitanceText;
using values::ConductanceText;
using values::CurrentText;
using values::ResistanceText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 42;
// Shared by all rows of kPageTable through theoryPage. kYScale also goes to the base class as
// yScaleAfter in the constructor, so a change to it reaches both places together.
constexpr int kXOffset = 60;
constexpr double kYScale = 1.25;
// These page numbers are row positions in kPageTable, counted from 0. limitValue and Trigger_Click
// test them, so inserting or moving a row means changing them together with the case numbers in
// drawPage and the order of kTheory.
constexpr int kPrinciplePage = 1;
constexpr int kSwitchPage = 4;
constexpr int kSignalPage = 5;
constexpr int kDcAmplifierPage = 6;
// The entry limits of the signal and DC amplifiers, and the floors the DC design works above.
constexpr double kInputLimit = 0.5;
// Volts for the supply and amperes for the emitter current. Together with the two floors these
// give the ranges limitValue keeps on the DC amplifier page: 6V to 18V and 1mA to 20mA.
constexpr double kSupplyLimit = 18;
constexpr double kEmitterLimit = 0.02;
constexpr double kSupplyFloor = 6;
constexpr double kEmitterFloor = 0.001;
// The largest value an int16_t holds. limitValue compares a typed gain with it before the
// conversion, because converting a larger double to int16_t is undefined.
constexpr int kGainMaximum = 32767;
// The Ib beside a current generator's hfe, far enough right that the two do not run into each other.
constexpr int kGeneratorIbX = 277;

// Reads the literal as UTF-8 rather than in the local encoding, so a character outside ASCII comes
// out alike on any system.
QString T(const char* s) {
    return QString::fromUtf8(s);
}

// The general number text of these pages. gainText below has the same body but is the formatter
// named in the button table and in limitValue, so a change to the gain's form there need not touch
// the ratios written with D.
QString D(double v) {
    return values::DecimalText(v, 1);
}

QString gainText(double v) {
    return values::DecimalText(v, 1);
}

// A ratio from 0.0005 to 0.01, where three decimals keep a single figure (0.001 for 0.0015), with its three
// significant figures; others as D writes them.
QString figuresText(double v) {
    // The lower bound is included and the upper is not: 0.0005 takes the worked form, 0.01 goes to
    // D. The magnitude is tested, so a negative ratio is written with as many figures as a
    // positive one, and zero falls through to D.
    return std::fabs(v) >= 0.0005 && std::fabs(v) < 0.01 ? values::RoundedWorkedText(v) : D(v);
}

// A ratio of the hybrid page: below 0.0005, where the decimal text falls back on the general form (.0004050223, no
// zero before the point), the worked form with its leading zero (0.000405022).
QString ratioText(double v) {
    // Zero is excluded first, since its magnitude also lies below 0.0005 and it would otherwise
    // take the worked form. With figuresText behind it the chain has three ranges: below 0.0005
    // worked, up to 0.01 worked by figuresText, and from 0.01 the decimal text of D.
    return v != 0 && std::fabs(v) < 0.0005 ? values::RoundedWorkedText(v) : figuresText(v);
}


// Fixes the second argument of FrequencyText, because a value button takes a formatter of one
// double.
QString frequencyText(double v) {
    return values::FrequencyText(v, 0);
}

// Builds one row of the page table from the parts that differ, with the offset and scale the pages
// share. The defaults suit a calculation page without triggers; a picture page has to pass
// kPlainTools itself. Designated initialisers must follow the order in which Page declares its
// members, so a new field goes in at its declared place. The button list is taken by value and
// moved into the row.
Page theoryPage(const char* title, int calcbox, std::vector<ValueButton> buttons = {},
                Triggers triggers = kNoTriggers, int tools = kCalculationTools) {
    return {.title = title,
            .tools = tools,
            .triggers = triggers,
            .buttons = std::move(buttons),
            .xOffset = kXOffset,
            .yScale = kYScale,
            .calcboxHeight = calcbox};
}

using W = TransistorTheory;

// The row position is the page number, and the position of a button in its row is the index
// limitValue receives: on the signal page 0 is the input voltage and 1 the gain. Buttons hold
// member pointers, so pages that name the same member share its value; the two-port and hybrid
// pages both edit the four Port members. The gain button writes GainEntry, while the drawing reads
// VoltageGain, which limitValue sets from it.
const Page kPageTable[] = {
    theoryPage("NPN Transistor Construction.", 0, {}, kNoTriggers, kPlainTools),
    theoryPage("NPN Transistor Principle.", 167, {}, Triggers{"Increase Bias", "Decrease Bias"}),
    theoryPage("Transistor Configurations.", 267,
               {{"Base IB", "Current.", &W::BaseCurrent, CurrentText},
                {"Collector IC", "Current.", &W::CollectorCurrent, CurrentText}}),
    theoryPage("DC Operating Conditions.", 148,
               {{"Resistor Rb", "Resistance.", &W::BaseResistor, ResistanceText},
                {"Resistor Rc", "Resistance.", &W::CollectorResistor, ResistanceText}}),
    theoryPage("Transistor Switch.", 148, {}, Triggers{kShown}),
    theoryPage("Simple Signal Amplifier.", 148,
               {{"Input Voltage", "Positive Voltage.", &W::InputVoltage, VoltageText},
                {"AC Gain Av", "Positive Integer No.", &W::GainEntry, gainText}}),
    theoryPage("DC Transistor Amplifier.", 300,
               {{"Supply Vcc", "Positive Voltage.", &W::SupplyVoltage, VoltageText},
                {"Emitter IE", "Current.", &W::EmitterCurrent, CurrentText}}),
    theoryPage("AC Transistor Amplifier.", 167,
               {{"Frequency F", "Frequency.", &W::SignalFrequency, frequencyText},
                {"Cin", "Capacitance.", &W::InputCapacitor, CapacitanceText},
                {"Cout", "Capacitance.", &W::OutputCapacitor, CapacitanceText},
                {"Ce", "Capacitance.", &W::EmitterCapacitor, CapacitanceText}}),
    theoryPage("Two Port Transistor Model.", 167,
               {{"Voltage Vin", "Positive Voltage.", &W::PortInputVoltage, VoltageText},
                {"Voltage Vout", "Positive Voltage.", &W::PortOutputVoltage, VoltageText},
                {"Current Iin", "Current.", &W::PortInputCurrent, CurrentText},
                {"Current Iout", "Current.", &W::PortOutputCurrent, CurrentText}}),
    theoryPage("Hybrid Circuit for Common Emitter Configuration.", 200,
               {{"Voltage Vbe", "Positive Voltage.", &W::PortInputVoltage, VoltageText},
                {"Voltage Vce", "Positive Voltage.", &W::PortOutputVoltage, VoltageText},
                {"Current Ib", "Current.", &W::PortInputCurrent, CurrentText},
                {"Current Ic", "Current.", &W::PortOutputCurrent, CurrentText}}),
    theoryPage("Equivalent NPN Transistor Circuit.", 167,
               {{"Resistance R1", "Resistance.", &W::BiasResistor1, ResistanceText},
                {"Resistance R2", "Resistance.", &W::BiasResistor2, ResistanceText},
                {"Resistance RL", "Resistance.", &W::LoadResistor, ResistanceText}}),
};

// One entry per row of kPageTable, in the same order, because the two tables are matched by
// position alone. An entry has four paragraphs and nullptr stands for one that is not used. The
// literal holding the plus-minus sign is split before its 6V because a hex escape takes in all hex
// digits that follow it, so the 6 would become part of the character.
const kit::TheoryNotes kTheory[] = {
    {"There are two types of bipolar transistor, NPN and PNP. Bipolar means that both electrons and holes carry "
     "the current. The NPN type, two PN junctions fused into one piece of semiconductor, is considered here.",
     "The arrow on the emitter of the symbol shows the direction of the conventional current between base and "
     "emitter.",
     "The transistor can be pictured as two diodes back to back: the base-emitter junction is forward biased, a "
     "low resistance path, and the collector-base junction is reverse biased, a high resistance path.",
     "Two separate diodes do not act as a transistor. The junctions must be fused together with a base only a few "
     "microns wide, so that electrons pass from the emitter to the collector, drawn on by the higher collector "
     "potential."},
    {"Increasing the forward bias between base and emitter forces electrons into the base region.",
     "The base is only about one micron thick, so most of the electrons are drawn on by the positive collector and "
     "continue as collector current: the base current controls the collector current.",
     "The example transistor has a fixed gain of 50. For the common emitter circuit the gain has the symbol hFE; it "
     "is found in data books, varies between types and is set in manufacture.",
     nullptr},
    {"A transistor can be connected in three configurations. The common emitter has a medium input and output "
     "impedance, in kOhms, and inverts the signal from base to collector: it is the usual simple amplifier. The "
     "common base has a current gain just below 1 (its voltage gain can be high), a low input and a high output "
     "impedance, ideal as a matching circuit, with no phase inversion.",
     "The common collector, or emitter follower, has a high input and a low output impedance and is used for "
     "impedance matching; the output follows the input with no phase inversion.",
     "The current gains hFE and hFC (common emitter and collector) are set by the manufacturer, typically 50 to "
     "1000; hFB (common base) is IC / IE, just below 1, typically 0.95 to 0.998.",
     nullptr},
    {"The collector current is 100 times the base current. A low Rb or a large collector resistor would in theory "
     "pull the collector below zero volts; in practice the transistor saturates.",
     "The design aim is to choose Rb and Rc so that the collector voltage is about half the combined battery "
     "voltage.",
     "The two batteries in series set the DC bias. The base is clamped at 0.6V by the base/emitter junction and Rb "
     "sets the base current: more base current gives more collector current and a lower collector voltage.",
     "The emitter carries both IB and IC."},
    {"Used as a current switch the transistor is forced into one of two states: fully ON with the maximum "
     "collector current, or OFF with ideally no current.",
     "Raising the base current saturates the transistor: the collector current is at its maximum, set by Rc, and "
     "the collector volts fall to the low value across the ON resistance. With the switch open the collector rises "
     "to the applied voltage less the leakage current \xc3\x97 Rc.",
     "So the transistor is either saturated or cut off, and works as a current switch.", nullptr},
    {"The common emitter stage amplifies the small AC input voltage into a collector current in R2. The output "
     "change, the input volts \xc3\x97 Av, comes from the alternating collector current in R2, and the output is at "
     "180\xc2\xb0 phase inversion to the input.",
     "Over driving the input (more than 12V \xc3\xb7 Av peak-to-peak, 120mV at a gain of 100) clips the output "
     "at \xc2\xb1"
     "6V: the transistor saturates on the positive input excursion and cuts off on the negative.",
     "The AC current gain hfe is close to the DC gain hFE: the AC collector current over the AC base current, "
     "normally in peak-to-peak values.",
     "The base bias comes from the current in R1 in series with the base-emitter diode, never more than 0.6V for "
     "silicon, so a larger input distorts the output."},
    {"The DC bias must be set first, so that the quiescent collector current avoids clipping or saturation; here "
     "the collector voltage VC is 0.7 of the supply Vcc (Vcc less Vcc / 3.33).",
     "RC and RE have a 2 : 1 ratio. The current in R2 is about 10 times IB, and R1 carries IR2 plus IB, so "
     "IR1 = IB \xc3\x97 11.",
     "From the supply voltage and the emitter current alone, all the other component values follow by simple "
     "calculations.",
     "Text-book common emitter amplifiers share these relationships, so the formulae carry over to other "
     "circuits."},
    {"Cin and Cout isolate the DC. To AC they are short circuits, but they have some reactance at the input "
     "frequency, as the calculated figures show.",
     "The reactance of CE in parallel with RE grounds the emitter to AC and removes the signal feedback at the "
     "emitter.",
     "This makes the slope of the AC load line differ from the DC one, so the AC stage gain differs from the DC "
     "bias calculation.",
     nullptr},
    {"The diagram is an amplifier model. Its parameters are called h (hybrid) because they mix voltage and "
     "current: for hi and hf the output is an AC short circuit, for ho and hr the input is open circuit to AC.",
     "The subscripts: hie is the input resistance of the common emitter, f the forward transfer, o the output and "
     "r the reverse transfer; subscript c (hfc) stands for the emitter follower or common collector, and hib for "
     "the common base input. Lower case letters mean an AC analysis.",
     "The input resistance follows by AC Ohm's Law; the output by its reciprocal, the conductance, symbol G, in "
     "Siemens.",
     "The AC current gain is the ratio of the output to the input current; the reverse voltage transfer ratio is "
     "taken up with the equivalent circuit."},
    {"The upper diagram relates the four h-parameters, found with the two-port model, to the equivalent circuit: "
     "the voltage hreVce is fed back from the output, in series with the input resistance, as a voltage source.",
     "The two overlapping circles are a current generator of value Ib times hfe.",
     "hre is small and the output resistance of hoe high, so both can be ignored, which simplifies the circuit.",
     "External components are not yet considered."},
    {"The equivalent common emitter circuit of the schematic: capacitors are short circuits to AC, so Cin and Cout "
     "are ignored and the bypass capacitor Ce shorts out Re.",
     "The large supply capacitance joins the supply rails for AC.",
     "The circuit input resistance is R1, R2 and the transistor input resistance in parallel; the collector load "
     "is Rout in parallel with RL, symbol R'L.",
     "The current gain follows from hfe and the relation between R'L and RL."},
};

}  // namespace

// Passes the frame's fixed description and no values; the entries come from presetDefaults. The
// four inputs match the longest button rows of kPageTable, those of the AC amplifier, two-port and
// hybrid pages. A page with a fifth button would need a larger number here.
TransistorTheory::TransistorTheory()
    : TheoryTableWindow({.name = "TransistorTheory",
                         .topicNumber = kTopicNumber,
                         .heading = "TRANSISTOR THEORY",
                         .triggers = 3,
                         .inputs = 4,
                         .yScaleAfter = kYScale},
                        kit::Entry::AsEntered) {}

// The span refers to the static table, which lives as long as the program, so a caller may keep
// it. The same holds for theory below.
std::span<const Page> TransistorTheory::pages() const {
    return kPageTable;
}

std::span<const kit::TheoryNotes> TransistorTheory::theory() const {
    return kTheory;
}

// Restores all the entries whichever page is asked for, in volts, ohms, amperes, farads and hertz.
// That matters because several pages write results into members that others read as entries:
// PrinciplePage sets the two currents ConfigurationsPage starts from, and DcAmplifierPage sets the
// R1 and R2 that EquivalentCircuitPage uses. BiasLevel and SwitchClosed are not touched, so the
// bias step and the switch position outlast a reset.
void TransistorTheory::presetDefaults(int) {
    CollectorResistor = 3300;
    BaseResistor = 100000;
    InputVoltage = 0.15;
    SupplyVoltage = 12;
    EmitterCurrent = 0.005;
    SignalFrequency = 3000;
    InputCapacitor = 0.000001;
    OutputCapacitor = 0.00001;
    EmitterCapacitor = 0.0001;
    CollectorCurrent = 0.001;
    BaseCurrent = 0.00001;
    // The gain is held twice and both must start equal: VoltageGain is the whole number the signal
    // page works with, GainEntry what its button edits. limitValue brings them back together after
    // an entry.
    VoltageGain = 100;
    GainEntry = 100;
    PortInputCurrent = 0.002;
    PortOutputCurrent = 0.005;
    PortInputVoltage = 1.5;
    PortOutputVoltage = 12;
    BiasResistor1 = 56000;
    BiasResistor2 = 12000;
    LoadResistor = 2200;
}

void TransistorTheory::setUpPage(int page) {
    // The construction page is a picture alone: no value panel and no caption panel.
    if (Panel3D1) Panel3D1->setVisible(page != 0);
}

// Index is the button's position in the page's row of kPageTable. Only the two entries of the
// signal page and the two of the DC amplifier page are limited here; the values of the other pages
// pass through unchanged, and their drawing methods deal with zeros through empty optionals.
void TransistorTheory::limitValue(int page, int index) {
    // The entries below are kept as magnitudes within their limits; whenever the page works with another value
    // than the one entered (a dropped sign, a floor), the label shows the value in use.
    auto bound = [&](double& value, double limit, double floor, Formatter format) {
        // The sign has to be read before fabs removes it, since it decides below whether the label
        // must be rewritten. An entry of -0.2V on the signal page becomes 0.2V and its label
        // changes with it.
        const bool negative = value < 0;
        value = std::fabs(value);
        // The upper limit is applied before the floor. The label is rewritten at the end just for
        // a dropped sign or a raised value: 3V typed as the supply becomes 6V and is relabelled,
        // while 9V passes both tests and keeps its label.
        limitEntered(value, limit, -1);
        const bool floored = value < floor;
        if (floored) value = floor;
        if (negative || floored) relabel(*this, index, format(value));
    };
    if (page == kSignalPage && index == 0) {
        bound(InputVoltage, kInputLimit, 0, VoltageText);
    } else if (page == kSignalPage && index == 1) {
        // Rounds a half to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; a negative gain
        // loses its sign first. A gain below a half rounds to 0, which is accepted and gives an
        // output of zero.
        const double gain = vb::roundHalfEven(std::fabs(double(GainEntry)));
        // A gain beyond a whole-number variable is refused: the label goes back to the gain in use.
        if (gain <= kGainMaximum) VoltageGain = int16_t(gain);
        // Copied back whether the entry was taken or refused, so the button and the page agree.
        // With 100 in use, typing 40000 leaves VoltageGain at 100 and the button returns to 100;
        // typing 99.7 also ends as 100, this time by rounding.
        GainEntry = VoltageGain;
        relabel(*this, index, gainText(GainEntry));
    } else if (page == kDcAmplifierPage && index == 0) {
        // The design needs 6V and 1mA at least.
        bound(SupplyVoltage, kSupplyLimit, kSupplyFloor, VoltageText);
    } else if (page == kDcAmplifierPage && index == 1) {
        bound(EmitterCurrent, kEmitterLimit, kEmitterFloor, CurrentText);
    }
}

// Changes at most one piece of state and then calls results() for any index, even where nothing
// changed. Index 0 is used on two pages with different meanings, so the page is tested along with
// it.
void TransistorTheory::Trigger_Click(int index) {
    shell::CurrentForm = this;
    // Each page's buttons change that page's state only.
    if (page() == kPrinciplePage && (index == 0 || index == 1)) BiasLevel = stepBias(BiasLevel, index == 0 ? 1 : -1);
    // A toggle: the same button closes and opens S1, and SwitchPage writes the caption that goes
    // with the new state when it draws.
    if (page() == kSwitchPage && index == 0) SwitchClosed = !SwitchClosed;
    results();
}

// Chooses the drawing by row number of kPageTable; a number outside 0 to 10 draws nothing. The
// methods share one order: captionPage first, then the picture with its results, and on all but
// the construction page beginCalculation followed by the worked lines. Coordinates after
// beginCalculation start again near the top, at about 10 across and 10 to 35 down, so a line moved
// across that call would land in the wrong place.
void TransistorTheory::drawPage(int page) {
    switch (page) {
        case 0:
            ConstructionPage();
            break;
        case 1:
            PrinciplePage();
            break;
        case 2:
            ConfigurationsPage();
            break;
        case 3:
            OperatingConditionsPage();
            break;
        case 4:
            SwitchPage();
            break;
        case 5:
            SignalAmplifierPage();
            break;
        case 6:
            DcAmplifierPage();
            break;
        case 7:
            AcAmplifierPage();
            break;
        case 8:
            TwoPortPage();
            break;
        case 9:
            HybridPage();
            break;
        case 10:
            EquivalentCircuitPage();
            break;
        default:
            break;
    }
}

// A fixed picture that reads and changes no member of the class. The slab runs from x 100 to 300,
// and the two vertical lines at 180 and 220 cut it into emitter, base and collector, 80, 40 and 80
// wide; the base is drawn far wider than in a real transistor.
void TransistorTheory::ConstructionPage() {
    captionPage();
    box(0, 100, 180, 200, 50, 0, drawing::kBox);
    box(89, 180, 10, 50, 1, true);
    box(301, 180, 10, 50, 1, true);
    line(0, 180, 180, 0, 50, 0);
    line(0, 220, 180, 0, 50, 0);
    // One pen path draws both outer leads. From x 60 it draws 29 to the emitter plate at 89, moves
    // 222 without drawing (the B prefix) to 311, the far edge of the collector plate, and draws 29
    // more to 340, where the collector dot stands. Moving a plate or a dot means changing these
    // lengths too.
    commands(60, 205, T("C0 R29 BR222 R29 "));
    text(120, 160, T("n-type"), 9);
    text(180, 160, T("p-type"), 6);
    text(240, 160, T("n-type"), 9);
    line(0, 200, 230, 0, 25, 0);
    dot(60, 205, 1);
    dot(340, 205, 12);
    dot(199, 255, 2);
    smallDot(187, 40, 4);
    smallDot(187, 92, 4);
    text(187, 260, T("Base"), 2);
    text(340, 190, T("Collector"), 12);
    text(20, 190, T("Emitter"), 1);
    text(105, 290, T("NPN Transistor Construction."), 6);
    npn(386, 80);
    text(465, 110, T("Emitter"), 1);
    text(352, 70, T("Base"), 2);
    text(465, 40, T("Collector"), 12);
    text(380, 130, T("NPN Transistor Symbol"), 5);
    // The two diodes as one path. The first triangle has its tip at x 150, pointing left to the
    // bar at 146; the second has its tip at 224, pointing right to the bar at 225. Both wide ends
    // face the middle, because the p-type base is the common anode of an NPN transistor's two
    // junctions.
    commands(120, 40, T("c4 r30 m+12,-7 d14 m-12,-7 br12 r50 u7 m+12,+7 r30 l30 m-12,+7 u7"));
    box(146, 33, 2, 14, 4, true);
    box(225, 33, 3, 14, 4, true);
    // The battery circuit below the diodes. Starting again at the emitter end, it leaves blank
    // moves in the two outer branches, where the batteries drawn next are placed; N draws the base
    // lead upwards and returns the pen to the lower rail.
    commands(120, 40, T("c4 d20 bd10 d22 r67 nu50 r67 u8 bu32 u11"));
    battery(120, 55, 1, false);
    battery(254, 45, 3, true);
    text(100, 20, T("Emitter"), 1);
    text(172, 20, T("Base"), 2);
    text(250, 20, T("Collector"), 12);
    text(100, 95, T("NPN Transistor construction can be"), 8);
    text(100, 105, T("represented as two back-to-back diodes."), 8);
}

namespace {

// The carriers of the principle page: electrons entering from the emitter, crossing to the collector, and the
// holes of the base.
void emitterElectronDot(int x, int y) {
    box(double(x), double(y), 3, 3, 4, true);
    // The line of colour 14 along the left edge is what tells an electron in the emitter region
    // from one in the collector region; the dots are otherwise alike.
    line(0, double(x - 1), double(y), 0, 3, 14);
}
void collectorElectronDot(int x, int y) {
    box(double(x), double(y), 3, 3, 4, true);
}
void baseElectronDot(int x, int y) {
    box(double(x), double(y), 3, 3, 14, true);
}
// One column of carriers through the slab: seven dots in the emitter region at y 148 to 214 and
// seven in the collector region at y 72 to 138, 11 apart. The last collector dot ends at 141 and
// the first emitter dot starts at 148, which leaves the base strip from 142 to 147 free for the
// dot PrinciplePage adds.
void electronColumn(int x) {
    for (int y = 148; y <= 214; y += 11) emitterElectronDot(x, y);
    for (int y = 72; y <= 138; y += 11) collectorElectronDot(x, y);
}

// The left edges of the columns, all within the slab from x 300 to 380. PrinciplePage takes the
// first entries, one for each bias step, so this list must have at least kBiasLevels - 1 of them;
// a higher top level needs another position here.
constexpr int kColumnX[] = {306, 312, 319, 326, 332, 339, 345, 351, 358, 365, 372};

}  // namespace

// Draws the slab and its two battery circuits, then as many carrier columns as the bias level asks
// for. The currents come from principleCurrents for that level and are stored in the members,
// where the picture, the worked lines and other pages pick them up.
void TransistorTheory::PrinciplePage() {
    captionPage();
    box(300, 70, 80, 150, 2, true);
    box(300, 70, 80, 150, 0, false);
    box(300, 59, 80, 10, 1, true);
    box(300, 221, 80, 10, 1, true);
    box(300, 142, 80, 5, 11, true);
    box(288, 140, 10, 10, 1, true);
    battery(200, 180, 1, true);
    battery(480, 105, 6, true);
    // The two supply loops share the emitter lead. The base loop rises from its battery, reaches
    // the base plate at x 288, jumps to x 340 and returns along y 251; the collector loop goes out
    // over the top to x 480 and comes back along the same y. They meet at (340, 251), marked with
    // a dot below.
    commands(200, 175, T("C0 U30 R88 BR52 BD106 L140 U60"));
    commands(340, 59, T("c0 U20 R140 D67 BD63 D82 L140 U20"));
    text(400, 100, T("n-type"), 8);
    text(400, 140, T("p-type"), 8);
    text(400, 180, T("n-type"), 8);
    text(370, 45, T("Collector."), 12);
    text(250, 130, T("Base."), 2);
    text(370, 235, T("Emitter."), 1);
    if (QPushButton* b = trigger(0)) b->setText(T("Increase Bias"));
    if (QPushButton* b = trigger(1)) b->setText(T("Decrease Bias"));
    smallDot(340, 251, 1);
    // The arrows give conventional current, as the symbol's emitter arrow does: out of each battery's + terminal,
    // into the collector and into the base (the electrons drawn in the slab move the other way).
    commands(350, 55, T("C4 U12 R110 D145"));
    arrowUp(460, 60, 4, 9);
    commands(275, 150, T("C2 L50 D75"));
    arrowRight(268, 150, 2, 9);

    // The clamp keeps the level within the steps principleCurrents is asked for and within
    // kColumnX, which the loop below indexes without a check of its own. It works on a copy and
    // leaves BiasLevel as it is.
    const int level = std::clamp(BiasLevel, 0, kBiasLevels - 1);
    const PrincipleCurrents c = principleCurrents(level);
    CollectorCurrent = c.collector;
    BaseCurrent = c.base;
    // Level 0 draws no carriers. Higher levels fill the slab from the left, with one base dot for
    // each pair of emitter and collector columns, so the picture grows in step with the currents.
    for (int i = 0; i < level; ++i) {
        baseElectronDot(kColumnX[i], 143);
        electronColumn(kColumnX[i]);
    }
    EmitterCurrent = c.emitter;
    text(280, 235, CurrentText(EmitterCurrent), 1);
    text(240, 160, CurrentText(BaseCurrent), 2);
    text(400, 60, CurrentText(CollectorCurrent), 4);
    text(20, 70, T("IE = IC + IB"), 1);
    text(20, 90, T("IC = IE - IB"), 12);
    text(20, 110, T("IB = IE - IC"), 2);
    text(20, 130, T("Typically IB = 2% of IE"), 2);
    text(20, 150, T("therefore IC = 98% of IE"), 12);
    // Fraction returns the x at its right end, so the result can follow at a fixed distance
    // however wide the label comes out. The 50 is plain text here and in the worked line at the
    // end; it stays right only while principleCurrents keeps IC at 50 times IB, as 2mA over
    // 0.04mA.
    const int end = fraction(20, 280, T("Current Amplification hsub(FE)"), true, T("IC"), T("IB"), 4);
    text(end + 10, 280, T("= 50"), 4);
    text(200, 305, T("Note: use of upper case characters to signify DC conditions."), 0);

    beginCalculation(*this);
    // The currents are worked in mA, as a teacher writes them: 2 + 0.04, not 0.002 + 4E-05.
    const auto mA = [](double amps) { return N(double(double(amps) * 1000)); };
    const QString ic = mA(CollectorCurrent), ib = mA(BaseCurrent), ie = mA(EmitterCurrent);
    // The result in mA, then in the unit the picture shows where that differs (0.04mA = 40µA).
    const auto result = [](const QString& inMa, double amps) {
        // The second unit is added only where it says something new: 2mA already reads as the
        // picture shows it and stands alone. A zero current gets no second form at all.
        const QString shown = CurrentText(amps);
        return inMa + T("mA") + (amps == 0 || shown == inMa + T("mA") ? QString() : T(" = ") + shown);
    };
    text(10, 25, T("IE = ") + ic + T(" + ") + ib + T(" = ") + result(ie, EmitterCurrent), kCalculationColour);
    text(10, 50, T("IC = ") + ie + T(" - ") + ib + T(" = ") + result(ic, CollectorCurrent), kCalculationColour);
    text(10, 75, T("IB = ") + ie + T(" - ") + ic + T(" = ") + result(ib, BaseCurrent), kCalculationColour);
    // Without bias there is no gain to work out, so the line is left out at level 0 instead of
    // showing a division of zero by zero.
    if (level > 0) calculationFraction(100, T("Current Amplification hsub(FE)"), ic, ib, T("= 50"));
}

// Shows one transistor with the same two entered currents in three connections. The gains are
// optionals from configurationGains and are withheld when the currents cannot belong to a working
// transistor. With the default 1mA and 10µA, IE is 1.01mA, hFE 100, hFC 101 and hFB 0.990.
void TransistorTheory::ConfigurationsPage() {
    captionPage();
    const ConfigurationGains g = configurationGains(BaseCurrent, CollectorCurrent);
    // The emitter current has no button on this page; it is derived from the two entries and
    // overwrites whatever another page left in the member.
    EmitterCurrent = g.emitter;
    const double ic = CollectorCurrent, ib = BaseCurrent, ie = EmitterCurrent;
    // The common-base gain lies just below 1: it is shown to three decimals, so 0.996 does not read as 1, and to
    // as many more as a gain below 1 needs not to round up to 1.000 (0.9999 at an hFE of 10000).
    auto gainText3 = [](double gain) {
        int places = 3;
        QString shown = QString::number(gain, 'f', places);
        // Adds a decimal until the text starts with 0. For 0.9999 three places give 1.000, so a
        // fourth is taken and 0.9999 is shown. A gain of 1 or more skips the loop, and the cap at
        // 15 places ends it for a value so near 1 that no reasonable number of digits separates
        // them.
        while (gain < 1 && !shown.startsWith(QLatin1Char('0')) && places < 15)
            shown = QString::number(gain, 'f', ++places);
        return shown;
    };
    // With no base current an NPN transistor is cut off: no collector current can flow, and no gain is shown.
    const bool cutOff = ib == 0;
    // A working transistor's collector current is many times its base current; with IB at or above IC there is
    // no transistor action, and an hFE of 1 or less, or an hFB of a half or less, is no gain of a transistor.
    const bool noAction = ib > 0 && ib >= ic;
    // The two reasons exclude each other, since cutOff needs IB at exactly 0 and noAction needs it
    // above 0. That is why their messages can share one place on the picture and why the worked
    // lines can return at the first that applies. Equal currents count as no action, as an hFE of
    // 1 is no amplification.
    const bool noGains = cutOff || noAction;
    // Writes nothing for an empty gain or for currents that give no valid one. The common-base
    // gain does not go through here because it needs the longer text of gainText3, so its line
    // repeats the same two tests.
    auto gainLine = [noGains](int x, int y, const std::optional<double>& gain) {
        if (gain && !noGains) text(x, y, T("Current gain = ") + D(*gain), 0);
    };

    // Common emitter.
    npn(80, 85);
    battery(40, 121, 1, true);
    battery(210, 60, 4, true);
    commands(40, 121, T("c0 U36 r60 br49 bu35 u40 r61 d52 bd40 d52 l61 nu40 l109 u23"));
    horizontalDimension(45, 95, 25, 1, T("IB"), false, true);
    verticalDimension(165, 60, 15, 12, true, T("IC"), true, false);
    verticalDimension(165, 151, 10, 5, true, T("IE"), true, false);
    text(80, 160, T("Common emitter."), 8);
    text(30, 210, T("Collector current = ") + CurrentText(ic), 12);
    text(30, 225, T("Base current = ") + CurrentText(ib), 1);
    gainLine(30, 240, g.commonEmitter);

    // Common base.
    npnEmitterLeft(400, 40);
    commands(310, 50, T("c0 u28 r25 br120 r45 d15 bd40 d20 l98 nu20 l92 u40"));
    // The emitter battery's - goes to the emitter, forward-biasing the base-emitter junction.
    battery(310, 50, 1, false);
    battery(500, 35, 4, true);
    horizontalDimension(315, 12, 30, 5, T("IE"), true, false);
    horizontalDimension(435, 12, 30, 12, T("IC"), true, false);
    verticalDimension(390, 96, 8, 1, true, T("IB"), false, true);
    text(360, 100, T("Common base."), 8);
    text(360, 120, T("Collector current = ") + CurrentText(ic), 12);
    text(360, 135, T("Emitter current = ") + CurrentText(ie), 5);
    if (g.commonBase && !noGains) text(360, 150, T("Current gain = ") + gainText3(*g.commonBase), 0);

    // Common collector.
    npnEmitterUp(360, 215);
    commands(320, 235, T("c0 u20 r40 br69 bu35 u10 r71 d20 bd40 d35 l71 nu20 l110 u20"));
    // The collector rail is the most positive: both batteries put their - towards base and emitter, the emitter
    // the further below, so the base-emitter junction conducts and the collector-base junction is reverse biased.
    battery(320, 235, 1, false);
    battery(500, 190, 4, false);
    horizontalDimension(330, 222, 25, 1, T("IB"), false, true);
    verticalDimension(420, 263, 6, 12, true, T("IC"), false, true);
    horizontalDimension(435, 177, 25, 5, T("IE"), false, true);
    text(360, 270, T("Common collector."), 8);
    text(250, 285, T("Emitter current = ") + CurrentText(ie), 5);
    text(250, 300, T("Base current = ") + CurrentText(ib), 1);
    gainLine(480, 293, g.commonCollector);

    // Three lines in colour 7 part the drawing into one field for each configuration and leave the
    // lower left corner for the current relations.
    line(2, 240, 0, 0, 330, 7);
    line(2, 240, 165, 340, 0, 7);
    line(2, 0, 255, 240, 0, 7);
    smallDot(149, 154, 0);
    smallDot(402, 97, 0);
    smallDot(429, 265, 0);
    fraction(30, 180, T("hsub(FE)"), true, T("IC"), T("IB"), 9, 10, true);
    fraction(270, 130, T("hsub(FB)"), true, T("IC"), T("IE"), 9, 10, true);
    fraction(280, 180, T("hsub(FC)"), true, T("IE"), T("IB"), 9, 10, true);
    text(10, 260, T("NOTE: IE = IC + IB"), 0);
    text(53, 275, T("IC = IE - IB"), 0);
    text(53, 290, T("IB = IE - IC"), 0);
    text(10, 305, T("This applies to each configuration."), 0);
    // In the place the common-collector gain would take.
    if (cutOff) {
        text(470, 285, T("IB = 0: the transistor"), 12);
        text(470, 300, T("is cut off, IC = 0."), 12);
    }
    if (noAction) {
        text(470, 285, T("IB not below IC: no"), 12);
        text(470, 300, T("transistor action."), 12);
    }

    beginCalculation(*this);
    const int c = kCalculationColour;
    // Each line's currents with the digits its shown gain or current needs.
    using Two = std::array<double, 2>;
    // Writes one gain as a fraction whose two currents carry enough digits for the division to
    // give the gain as shown. The gain is formatted by the same function that shownFactors
    // compares with, so the digits and the result belong together; an empty gain gives no line.
    auto gainCalculation = [&](int y, const char* name, double num, double den, const std::optional<double>& gain,
                               bool threeDecimals = false) {
        if (!gain) return;
        const auto parts =
            shownFactors<2>({num, den}, [](const Two& q) { return q[0] / q[1]; }, *gain,
                                     threeDecimals ? +gainText3 : static_cast<QString (*)(double)>(D));
        calculationFraction(y, T(name), parts[0], parts[1], T("= ") + (threeDecimals ? gainText3(*gain) : D(*gain)));
    };
    const auto sum = [](const Two& q) { return q[0] + q[1]; };
    const auto difference = [](const Two& q) { return q[0] - q[1]; };
    // These returns come before all the fractions below, which would divide by a zero IB or
    // present a meaningless gain. The reason is written in place of the worked lines.
    if (cutOff) {
        text(10, 20, T("With IB = 0 the transistor is cut off: no collector current flows,"), c);
        text(10, 40, T("so these gains cannot be worked. Enter a base current."), c);
        return;
    }
    if (noAction) {
        text(10, 20, T("With IB at or above IC there is no transistor action: IC is many times IB"), c);
        text(10, 40, T("(hFE 50 to 1000), so these gains cannot be worked. Enter a smaller IB."), c);
        return;
    }
    text(10, 20, T("Common emitter."), c);
    gainCalculation(45, "hsub(FE)", ic, ib, g.commonEmitter);
    const auto emitter = shownFactors<2>({ic, ib}, sum, ie, N, CurrentText);
    text(10, 70, T("IE = ") + emitter[0] + T(" + ") + emitter[1] + T(" = ") + N(ie) + T(" = ") + CurrentText(ie), c);
    text(10, 100, T("Common base."), c);
    gainCalculation(125, "hsub(FB)", ic, ie, g.commonBase, true);
    // IB is a small difference of two large currents, so ordinary rounding could wipe it out: with
    // 1mA and 10µA, IE is 0.00101, and written as 0.001 the line would give 0. The digits are
    // therefore chosen so that the subtraction gives the IB shown.
    const auto base = shownFactors<2>({ie, ic}, difference, ib, N, CurrentText);
    text(10, 150, T("IB = ") + base[0] + T(" - ") + base[1] + T(" = ") + N(ib) + T(" = ") + CurrentText(ib), c);
    text(10, 175, T("Common collector."), c);
    gainCalculation(200, "hsub(FC)", ie, ib, g.commonCollector);
    const auto collector = shownFactors<2>({ie, ib}, difference, ic, N, CurrentText);
    text(10, 225,
         T("IC = ") + collector[0] + T(" - ") + collector[1] + T(" = ") + N(ic) + T(" = ") + CurrentText(ic), c);
}

// Works from Rb and Rc alone, with 0.9V across Rb (1.5V less 0.6V), a gain of 100 and 10.5V for
// the two batteries in series. The defaults of 100k and 3.3k give an IB of 9µA, an IC of 0.9mA and
// a collector voltage of 10.5 - 2.97 = 7.53V. operatingPoint returns both the current asked for by
// the gain and the one the collector really carries.
void TransistorTheory::OperatingConditionsPage() {
    captionPage();
    const QString x = times();
    text(125, 137, T("IB"), 2);
    text(230, 45, T("IC"), 12);
    text(275, 160, T("IE"), 1);
    npn(200, 125);
    battery(100, 60, 4, true);
    battery(100, 161, 1, true);
    commands(100, 60, T("c0 U30 R169 D20 BD96 D64 L169 U39 BU8 U59 D21 R40"));
    commands(110, 50, T("C12 U15 R145 D58 BD60 c1 D52 L148 U25 BU25 U25"));
    commands(120, 136, T("C2 U3 R103 BM+23,+16 D50 L125 U10"));
    commands(137, 124, T("C0 U21 R25 D15"));
    arrowDown(162, 118, 0, 7);
    commands(273, 90, T("c4 r45 bd120 l45"));
    text(50, 80, T("9V"), 5);
    text(50, 160, T("1.5V"), 5);
    smallDot(99, 125, 0);
    resistorH(140, 125, T("b"), 9, BaseResistor);
    text(400, 30, T("Rb = ") + ResistanceText(BaseResistor), 9);

    const OperatingPoint p = operatingPoint(BaseResistor, CollectorResistor);
    // A missing base current leaves the member at its former value, and neither the picture's base
    // line nor the worked fraction is written. The lines for the collector take their figures from
    // p, not from BaseCurrent.
    if (p.base) BaseCurrent = *p.base;
    if (p.base) text(400, 50, T("Base current = ") + CurrentText(BaseCurrent), 2);
    // In saturation this is the current Rc lets through, not 100 times IB; the worked lines show
    // both.
    CollectorCurrent = p.collector;
    text(400, 70, T("Collector current = ") + CurrentText(CollectorCurrent), 12);
    resistorV(269, 40, T("c"), 6, CollectorResistor);
    text(400, 90, T("RC = ") + ResistanceText(CollectorResistor), 6);
    text(20, 230, T("IE = IC + IB"), 1);
    text(20, 245, T("hFE = 100 (current gain or amplification)."), 8);
    fraction(20, 265, T("Base current IB"), true, T("1.5V - 0.6V"), T("Rb"), 2);
    text(20, 285, T("Collector current IC = IB ") + x + T(" 100"), 12);
    text(20, 300, T("Collector voltage = 9V + 1.5V - (Rc ") + x + T(" IC)"), 6);
    // The message is tied to the first drawing after a change, because a message box raised on
    // each repaint of the same values would come back as soon as it was closed.
    if (p.saturated && firstDrawOfChange())
        messageWhileDrawing(T("Large values of IB will drive the transistor into saturation,\n"
                              "i.e. collector clamped to zero volts. Reduce Rc value."),
                            forms::vbOKOnly | forms::vbExclamation, T("Transistor Saturated."));
    const double vc = p.collectorVolts;
    verticalDimension(318, 210, 53, 4, false, VoltageText(vc), false, true);
    text(400, 110, T("VC = ") + VoltageText(vc), 4);

    beginCalculation(*this);
    // Rb as entered where the shown current needs it (0.9 / 12.345, not 12.35).
    const auto rb = shownFactors<1>(
        {double(BaseResistor)}, [](const std::array<double, 1>& f) { return 0.9 / f[0]; }, BaseCurrent, CurrentText);
    if (p.base) calculationFraction(25, T("Base current IB"), N(1.5) + T(" - 0.6"), rb[0],
                                    T("= ") + CurrentText(BaseCurrent));
    // IB carries the digits the shown IC needs (0.123 x 100 is 12.30A, the transistor's 12.33A), and IC those the
    // collector voltage needs.
    using One = std::array<double, 1>;
    // More digits of IB are tried until the product reads the same as the demanded current. The
    // comparison is with p.demanded and not p.collector: the formula line states what the gain
    // asks for, and in saturation the two differ.
    const QString ib = kit::workedFactorsUntil<1>(
                           {p.base.value_or(0)}, [](const One& f) { return f[0] * 100; },
                           [&](double worked) { return CurrentText(worked) == CurrentText(p.demanded); })
                           .texts[0];
    text(10, 50, T("Collector current IC = ") + ib + T(" ") + x + T(" 100 = ") + CurrentText(p.demanded),
         kCalculationColour);
    // Saturated, the formula's value lies below zero: the line shows it, then the clamped collector and the
    // current Rc actually lets through, which is all the collector can carry.
    const double formula = 10.5 - double(CollectorResistor) * double(p.demanded);
    const QString result = p.saturated ? N(formula) + T(" < 0:") : VoltageText(vc);
    const double rc = CollectorResistor;
    const QString ic = kit::workedFactorsUntil<1>(
                           {p.demanded}, [&](const One& f) { return 10.5 - rc * f[0]; },
                           [&](double worked) {
                               // The target depends on the case. In saturation the digits must
                               // reproduce the negative formula value printed on the line,
                               // otherwise the collector voltage in the form the picture uses.
                               return p.saturated ? givesN(worked, formula) : VoltageText(worked) == VoltageText(vc);
                           })
                           .texts[0];
    workedLine(10, 75,
               T("Collector voltage = 10.5 - (") + N(CollectorResistor) + T(" ") + x + T(" ") + ic + T(") = ") + result,
               kCalculationColour);
    if (p.saturated) {
        text(10, 100, T("saturated, the collector is clamped to 0V."), kCalculationColour);
        // The current left once the whole 10.5V stands across Rc. With 3.3k it is about 3.18mA, in
        // place of the 9mA an Rb of 10k would ask for.
        text(10, 125, T("IC = 10.5 / ") + N(CollectorResistor) + T(" = ") + CurrentText(p.collector),
             kCalculationColour);
    }
}

void TransistorTheory::SwitchPage() {
    captionPage();
    const QString x = times();
    npn(141, 135);
    resistorV(100, 135, T("b"), 9, kSwitchBaseResistor);
    resistorV(210, 45, T("c"), 6, kSwitchCollectorResistor);
    commands(120, 135, T("c0 L20 BD45 D28 D30 R110 nu70 R90 U75 BU42 U90 L90 D20"));
    battery(300, 110, 4, true);
    battery(100, 195, 1, true);
    text(310, 85, T("12V"), 4);
    // The base supply the base current is worked from: (2.5V - 0.6V) / Rb.
    text(65, 190, T("2.5V"), 4);
    text(300, 245, T("Transistor OFF resistance = 10MOhms"), 8);
    text(300, 260, T("Transistor ON resistance = 10ohms"), 8);
    smallDot(210, 238, 0);
    draw([&] { drawing::symbols::PushToMakeSymbol(120, 120, SwitchClosed ? -1 : 0, T("S1")); });

    const SwitchState s = switchState(SwitchClosed);
    // The caption names what the next click does, so it reads the opposite of the present state.
    if (QPushButton* b = trigger(0)) b->setText(SwitchClosed ? T("Open S1") : T("Close S1"));
    // The current arrows and the IC label belong to the closed switch only. With S1 open just the
    // leakage current remains, and that is given as a figure in the list.
    if (SwitchClosed) {
        // Conventional current: IB flows up through Rb into the base, IC down through Rc into the collector.
        commands(165, 143, T("C2 L37 D50"));
        arrowUp(128, 155, 2, 7);
        line(0, 195, 50, 0, 50, 1);
        arrowDown(195, 100, 1, 7);
        text(180, 70, T("IC"), 1);
    }
    text(400, 60, T("Rb = ") + ResistanceText(kSwitchBaseResistor), 9);
    text(400, 75, T("Base voltage = ") + VoltageText(s.baseVolts), 8);
    BaseCurrent = s.base;
    text(400, 90, T("Base current = ") + CurrentText(BaseCurrent), 2);
    // Stored in the member that OperatingConditionsPage offers as its Rc entry, as the two
    // currents are stored in members that ConfigurationsPage reads. Drawing this page therefore
    // replaces those values until presetDefaults restores them.
    CollectorResistor = kSwitchCollectorResistor;
    text(400, 105, T("Rc = ") + ResistanceText(CollectorResistor), 6);
    CollectorCurrent = s.collector;
    text(400, 120, T("Collector current = ") + CurrentText(CollectorCurrent), 1);
    text(400, 135, T("Collector voltage = ") + VoltageText(s.collectorVolts), 12);
    line(0, 215, 100, 50, 0, 12);
    verticalDimension(260, 237, 61, 12, true, VoltageText(s.collectorVolts), false, true);
    fraction(20, 275, T("Collector current IC"), true, T("12"), T("Rc + ON/OFF resistance"), 1);
    text(20, 295, T("Collector voltage = IC ") + x + T(" ON or OFF resistance"), 12);

    beginCalculation(*this);
    const QString r = N(s.transistorResistance);
    // The 250 is written out as text and stands for kSwitchCollectorResistor; if that constant
    // changes, this line must change with it.
    calculationFraction(25, T("Collector current IC"), T("12"), T("250 + ") + r, T(" = ") + CurrentText(s.collector));
    // IC carries the digits the result needs: 0.0462 x 10 would be 462mV, not the 461.54mV across 10 ohms.
    text(10, 50, T("Collector voltage = ") + QString::number(s.collector, 'g', 6).toUpper() + T(" ") + x + T(" ") +
                     r + T(" = ") + VoltageText(s.collectorVolts), kCalculationColour);
}

// Shows the input and the amplified output as sine waves, with the gain taken from VoltageGain,
// the whole number limitValue accepted. signalOutput gives both the plain product and the output
// left after the supply has limited it. The default 0.15V at a gain of 100 asks for 15V
// peak-to-peak, more than the 12V there is.
void TransistorTheory::SignalAmplifierPage() {
    captionPage();
    const QString x = times();
    const QString av = gainText(VoltageGain);
    npn(141, 135);
    resistorV(125, 45, T("1"), 2, 0);
    resistorV(210, 45, T("2"), 12, 0);
    commands(250, 45, T("c0 L125 BD55 D35 nr20 L25 BL30 D20 BD25 D20 R140 U30 BU62 R20"));
    capacitorH(230, 108, T("out"), 8, 0, false);
    capacitorH(70, 135, T("in"), 8, 0, false);
    dot(70, 153, 9);
    dot(70, 182, 9);
    dot(285, 108, 12);
    for (auto [px, py] : {std::pair{210, 45}, {210, 108}, {125, 135}, {170, 200}}) smallDot(px, py, 0);
    earth(170, 200);

    // Both waves are peak-to-peak values drawn at their peaks, half of them. The input's axes reach 25 units either
    // way: the largest input, 0.5V p-p, fills them. The output's reach 50 units, the 6V peaks of the 12V supply,
    // so an output within the supply is a whole sine and only one the supply clips has flat tops.
    const double vin = InputVoltage;
    // Half the peak-to-peak input times 100 units per volt: 0.5V gives 25 units, the default 0.15V
    // gives 7.5. The factor is built from kInputLimit, so a new entry limit rescales the wave to
    // its axes by itself.
    draw([&] { drawing::symbols::SineGraph(50, 250, vin / 2 * (25 / (kInputLimit / 2)), 9); });
    const SignalOutput out = signalOutput(vin, VoltageGain);
    if (out.distorted) text(380, 150, T("Output Distorted."), 2);
    // Scaled from the product before limiting, not from out.volts. 12V gives exactly 50 units and
    // 15V gives 62.5, beyond the axes, which is what makes the tops come out flat; the limited
    // value would draw a full sine and hide the clipping.
    double amplitude = out.product / 2 * (50 / 6.0);
    draw([&] { drawing::symbols::SineAmplitude(300, 180, amplitude, 12); });
    text(260, 30, T("12V"), 4);
    text(50, 162, T("Input"), 9);
    text(300, 90, T("Output"), 12);
    text(400, 80, T("AC gain Av = ") + av, 0);
    text(400, 40, T("Input = ") + VoltageText(vin) + T("p-p"), 9);
    text(400, 60, T("Output = ") + VoltageText(out.volts) + T("p-p"), 12);
    text(20, 250, T("mV"), 0);
    text(260, 160, T("Volts"), 0);
    text(330, 250, T("Output amplitude = Input ") + x + T(" Av"), 12);
    text(300, 5, T("Waveform amplitudes are not to scale."), 0);
    subText(50, 285, T("Transistor current gain uses the symbol hsub(fe)."), 0);
    fraction(370, 285, T("hsub(fe)"), true, T("Ic"), T("Ib"), 0);
    text(50, 300, T("Note: use of lower case fe to denote AC current gain."), 0);

    beginCalculation(*this);
    // A clipped output shows the product first, then the supply that limits it.
    const QString result = out.distorted ? N(out.product) + T(", clipped at the 12V supply: ") + VoltageText(out.volts)
                                         : N(out.volts) + T(" = ") + VoltageText(out.volts);
    workedLine(10, 25, T("Output amplitude = ") + N(vin) + T(" ") + x + T(" ") + av + T(" = ") + result,
               kCalculationColour);
}

void TransistorTheory::DcAmplifierPage() {
    captionPage();
    const QString x = times();
    npn(141, 118);
    resistorV(125, 35, T("1"), 2, 0);
    resistorV(210, 35, T("c"), 12, 0);
    commands(250, 35,
             T("L125 BD50 D33 R30 L85 D25 BD36 D25 R140 U10 BU100 R40 BL125 BD20 D40 BD40 D10 R140"));
    dot(70, 145, 3);
    dot(70, 180, 3);
    dot(250, 95, 3);
    // The emitter current arrow stands clear of RE's value, where the AC amplifier draws its emitter path.
    commands(272, 195, T("C2 U40"));
    arrowDown(272, 195, 2, 6);
    commands(193, 90, T("c4 U50"));
    arrowDown(193, 90, 4, 6);
    commands(190, 185, T("C1 U30 M-30,-20 L20 U55"));
    arrowDown(190, 185, 1, 6);
    resistorV(210, 148, T("e"), 9, 0);
    commands(233, 98, T("C4 M+25,+15 BD10 M-25,+15"));
    text(255, 25, T("Vcc"), 5);
    text(260, 113, T("VCE."), 4);
    for (auto [px, py] : {std::pair{210, 35}, {210, 94}, {125, 118}, {125, 204}, {210, 204}, {170, 204}})
        smallDot(px, py, 0);
    earth(170, 204);

    // The entries are kept at 6V and 1mA at least; a value that reaches the page below them is raised as well.
    if (SupplyVoltage < kSupplyFloor) SupplyVoltage = kSupplyFloor;
    if (EmitterCurrent < kEmitterFloor) EmitterCurrent = kEmitterFloor;
    const BiasDesign d = biasDesign(SupplyVoltage, EmitterCurrent);
    text(480, 30, T("Vcc = ") + VoltageText(d.supply), 5);
    text(480, 45, T("VC = ") + VoltageText(d.collectorVolts), 8);
    text(480, 60, T("VE = ") + VoltageText(d.emitterVolts), 8);
    text(480, 75, T("VCE = ") + VoltageText(d.collectorEmitterVolts), 4);
    text(480, 90, T("IE = ") + CurrentText(d.emitter), 2);
    // The resistors are optionals, and one that cannot be worked out is left as the bare symbol
    // drawn earlier, without a value or a line in the list.
    if (d.collectorResistor) {
        // RC, R1, R2 and IB are kept in members that other pages use as entries or results. RE has
        // no member of its own and exists only in the design.
        CollectorResistor = *d.collectorResistor;
        resistorV(210, 35, T("c"), 12, CollectorResistor);
        text(480, 105, T("RC = ") + ResistanceText(CollectorResistor), 12);
    }
    if (d.emitterResistor) {
        resistorV(210, 148, T("e"), 9, *d.emitterResistor);
        text(480, 120, T("RE = ") + ResistanceText(*d.emitterResistor), 9);
    }
    text(480, 135, T("VB = ") + VoltageText(d.baseVolts), 8);
    BaseCurrent = d.base;
    text(480, 150, T("IB = ") + CurrentText(d.base), 1);
    if (d.biasResistor1) {
        BiasResistor1 = *d.biasResistor1;
        resistorV(125, 35, T("1"), 6, BiasResistor1);
        text(480, 165, T("R1 = ") + ResistanceText(BiasResistor1), 6);
    }
    if (d.biasResistor2) {
        BiasResistor2 = *d.biasResistor2;
        resistorV(125, 148, T("2"), 5, BiasResistor2);
        text(480, 180, T("R2 = ") + ResistanceText(BiasResistor2), 5);
    }
    text(20, 307,
         T("Voltages, Collector (VC) : Emitter (VE) : Base (VB) : Current, Collector (IC) : Emitter (IE) : Base (IB)."),
         8, 7);
    int y = 30;
    for (const char* rule : {"IE = IC + IB", "IB = IE - IC", "IC = IE - IB", "IB = 2% of IE", "IC = 98% of IE"}) {
        text(330, y, T(rule), 8);
        y += 15;
    }
    // The formula is pieced together from text and a fraction. Text returns the width it took, so
    // the starting x is added to it; fraction returns the x at its right end, so that is used as
    // it stands. Mixing up the two would put the closing bracket in the wrong place.
    const int w = text(20, 225, T("VC = Vcc - ("), 0);
    const int end = fraction(20 + w - 5, 225, QString(), false, T("Vcc"), T("3.33"), 0);
    text(end + 5, 225, T(")"), 0);
    fraction(20, 245, T("VE"), true, T("Vcc"), T("6.66"), 8);
    text(20, 270, T("VCE = VC - VE"), 0);
    fraction(20, 290, T("RE"), true, T("VE"), T("IE"), 9);
    fraction(230, 240, T("RC"), true, T("Vcc - VC"), T("IE ") + x + T(" .98"), 12);
    text(230, 270, T("VB = VE + .6"), 0);
    text(230, 290, T("IB = IE ") + x + T(" .02"), 0);
    fraction(400, 250, T("R1"), true, T("Vcc - VB"), T("IB ") + x + T(" 11"), 6);
    fraction(400, 280, T("R2"), true, T("VB"), T("IB ") + x + T(" 10"), 5);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The supply and the currents as typed, with every digit: 9.125V written 9.13 would give VC = 6.39, not 6.38.
    const QString vcc = QString::number(d.supply, 'g', 7), ieText = QString::number(d.emitter, 'g', 7).toUpper(),
                  ibText = QString::number(d.base, 'g', 7).toUpper();
    const int w2 = text(10, 25, T("VC = ") + vcc + T(" - ("), c);
    const int end2 = fraction(10 + w2 - 5, 25, QString(), false, vcc, T("3.33"), c);
    text(end2 + 5, 25, T(") = ") + N(d.collectorVolts) + T(" = ") + VoltageText(d.collectorVolts), c);
    calculationFraction(50, T("VE"), vcc, T("6.66"),
                        T("= ") + N(d.emitterVolts) + T(" = ") + VoltageText(d.emitterVolts));
    // Each line's rounded voltages carry the digits its result needs (8.396 - 1.802 = 6.59, not 8.40 - 1.80).
    using Two = std::array<double, 2>;
    const auto vce = workedFactors<2>({d.collectorVolts, d.emitterVolts}, [](const Two& v) { return v[0] - v[1]; },
                                      d.collectorEmitterVolts);
    text(10, 80, T("VCE = ") + vce.texts[0] + T(" - ") + vce.texts[1] + T(" = ") + N(d.collectorEmitterVolts) +
                     T(" = ") + VoltageText(d.collectorEmitterVolts), c);
    const double ie = d.emitter;
    if (d.emitterResistor) {
        // Only VE is given extra digits here. The divisor in the trial is the full emitter
        // current, matching ieText beside it, so the search need not look for digits of the
        // current.
        const auto re = workedFactors<1>({d.emitterVolts}, [&](const std::array<double, 1>& v) { return v[0] / ie; },
                                         *d.emitterResistor);
        calculationFraction(110, T("RE"), re.texts[0], ieText,
                            T(" = ") + N(*d.emitterResistor) + T(" = ") + ResistanceText(*d.emitterResistor));
    }
    if (d.collectorResistor) {
        // The supply as entered where the result needs it (12.345 - 8.6378, not 12.35).
        const auto rc = workedFactors<2>(
            {double(d.supply), d.collectorVolts}, [&](const Two& v) { return (v[0] - v[1]) / (ie * 0.98); },
            *d.collectorResistor);
        // IE as typed, as on the RE line: 0.0123 for 0.012345 would give 442.87, not the 441.26 shown.
        calculationFraction(140, T("RC"), rc.texts[0] + T(" - ") + rc.texts[1], ieText + T(" ") + x + T(" .98"),
                            T("= ") + N(*d.collectorResistor) + T(" = ") + ResistanceText(*d.collectorResistor));
    }
    const auto vbLine = workedFactors<1>({d.emitterVolts}, [](const std::array<double, 1>& v) { return v[0] + 0.6; },
                                     d.baseVolts);
    text(10, 170, T("VB = ") + vbLine.texts[0] + T(" + .6 = ") + N(d.baseVolts) + T(" = ") + VoltageText(d.baseVolts), c);
    text(10, 200, T("IB = ") + ieText + T(" ") + x + T(" .02 = ") + ibText + T(" = ") + CurrentText(d.base),
         c);
    const double ib = d.base;
    if (d.biasResistor1) {
        // R1 carries the divider current of ten times IB plus IB itself, hence the factor 11 here
        // and 10 for R2. At the 12V and 5mA design, 9.598V over 1.1mA gives about 8.73k and 2.402V
        // over 1mA gives about 2.40k.
        const auto r1 = workedFactors<2>(
            {double(d.supply), d.baseVolts}, [&](const Two& v) { return (v[0] - v[1]) / (ib * 11); },
            *d.biasResistor1);
        calculationFraction(230, T("R1"), r1.texts[0] + T(" - ") + r1.texts[1], ibText + T(" ") + x + T(" 11"),
                            T(" = ") + N(*d.biasResistor1) + T(" = ") + ResistanceText(*d.biasResistor1));
    }
    if (d.biasResistor2) {
        const auto r2 = workedFactors<1>({d.baseVolts}, [&](const std::array<double, 1>& v) { return v[0] / (ib * 10); },
                                         *d.biasResistor2);
        calculationFraction(260, T("R2"), r2.texts[0], ibText + T(" ") + x + T(" 10"),
                            T("= ") + N(*d.biasResistor2) + T(" = ") + ResistanceText(*d.biasResistor2));
    }
}

void TransistorTheory::AcAmplifierPage() {
    captionPage();
    const QString x = times();
    npn(141, 118);
    commands(250, 35,
             T("c0 L125 BD50 D33 R30 L55 BL30 D20 BD36 D30 R140 U10 BU100 R20 BL105 BD20 D40 BD40 D10 R170"));
    commands(210, 145, T("C0 R79 D20"));
    draw([] {
        int sx = 45, sy = 155;
        drawing::symbols::SineCycle(sx, sy, 10, 9, 0);
    });
    // The common-emitter stage inverts: the output falls while the input rises.
    double previous = 0;
    // One full cycle in 45 steps of 8 degrees, one unit wide each. The sine is added to y, which
    // grows downwards on the screen, so the first half cycle goes down, and that is the inversion.
    // Each piece starts at the end of the one before, kept in previous.
    for (int k = 1; k <= 45; ++k) {
        const double y = 25 * std::sin(8.0 * k * std::numbers::pi / 180);
        lineTo(double(319 + k), double(100 + previous), double(320 + k), double(100 + y), 9);
        previous = y;
    }
    commands(217, 150, T("C6 R55 D48"));
    arrowDown(272, 202, 6, 7);
    for (auto [px, py] : {std::pair{210, 35}, {210, 94}, {125, 118}, {125, 204}, {210, 204}, {289, 204}})
        smallDot(px, py, 0);
    dot(70, 137, 9);
    dot(70, 174, 9);
    dot(273, 94, 9);
    earth(125, 204);

    // The DC design of the stage at 12V and 5mA, whatever the DC page was left with.
    SupplyVoltage = 12;
    EmitterCurrent = 0.005;
    const BiasDesign d = biasDesign(SupplyVoltage, EmitterCurrent);
    text(265, 20, T("Vcc = ") + VoltageText(d.supply), 8);
    text(400, 30, T("Vcc = ") + VoltageText(d.supply), 8);
    text(400, 45, T("VC = ") + VoltageText(d.collectorVolts), 2);
    text(400, 60, T("VE = ") + VoltageText(d.emitterVolts), 6);
    text(400, 75, T("VCE = ") + VoltageText(d.collectorEmitterVolts), 4);
    text(400, 90, T("IE = ") + CurrentText(d.emitter), 6);
    // A result that is missing leaves the member as it was. RE has no member to fall back on and
    // would be drawn as 0.
    CollectorResistor = d.collectorResistor.value_or(CollectorResistor);
    resistorV(210, 35, T("c"), 2, CollectorResistor);
    text(400, 105, T("Rc = ") + ResistanceText(CollectorResistor), 2);
    const double re = d.emitterResistor.value_or(0);
    resistorV(210, 148, T("e"), 6, re);
    text(400, 120, T("Re = ") + ResistanceText(re), 6);
    text(400, 135, T("VB = ") + VoltageText(d.baseVolts), 1);
    BaseCurrent = d.base;
    text(400, 150, T("IB = ") + CurrentText(d.base), 1);
    BiasResistor1 = d.biasResistor1.value_or(BiasResistor1);
    resistorV(125, 35, T("1"), 12, BiasResistor1);
    text(400, 165, T("R1 = ") + ResistanceText(BiasResistor1), 12);
    BiasResistor2 = d.biasResistor2.value_or(BiasResistor2);
    resistorV(125, 148, T("2"), 5, BiasResistor2);
    text(400, 180, T("R2 = ") + ResistanceText(BiasResistor2), 5);

    const double w = angularFrequency(SignalFrequency);
    text(400, 195, T("Frequency = ") + values::FrequencyText(SignalFrequency, 0), 9);
    capacitorH(70, 118, T("in"), 12, InputCapacitor, false);
    text(400, 210, T("Cin = ") + CapacitanceText(InputCapacitor), 12);
    // The reactances are optionals; one without a value loses its line in the list and its worked
    // fraction, while the capacitor is still drawn with its value.
    const std::optional<double> xin = reactance(w, InputCapacitor);
    if (xin) text(400, 225, T("Xc in = ") + ResistanceText(*xin), 12);
    capacitorH(225, 94, T("out"), 2, OutputCapacitor, true);
    text(400, 240, T("Cout = ") + CapacitanceText(OutputCapacitor), 2);
    const std::optional<double> xout = reactance(w, OutputCapacitor);
    if (xout) text(400, 255, T("Xc out = ") + ResistanceText(*xout), 2);
    capacitorV(289, 148, T("e"), 6, EmitterCapacitor);
    text(400, 270, T("CE = ") + CapacitanceText(EmitterCapacitor), 6);
    const std::optional<double> xce = reactance(w, EmitterCapacitor);
    if (xce) text(400, 285, T("Xce = ") + ResistanceText(*xce), 6);

    text(160, 215, T("w = 2 ") + x + T(" pi ") + x + T(" freq"), 9);
    fraction(160, 235, T("Xc in"), true, T("1"), T("w ") + x + T(" Cin"), 12);
    fraction(160, 265, T("Xc out"), true, T("1"), T("w ") + x + T(" Cout"), 2);
    fraction(160, 295, T("Xce"), true, T("1"), T("w ") + x + T(" CE"), 6);

    beginCalculation(*this);
    // The frequency as entered where the shown w needs it (2 x pi x 12.345, not 12.35).
    const auto hertz = shownFactors<1>(
        {SignalFrequency}, [](const std::array<double, 1>& f) { return angularFrequency(f[0]); }, w, N);
    text(10, 25, T("w = 2 ") + x + T(" ") + QString(QChar(0x3C0)) + T(" ") + x + T(" ") + hertz[0] + T(" = ") + N(w),
         kCalculationColour);
    // The angular frequency carries the digits the shown reactances need (1 / 45.87 x 1E-06 is 21800.74, the
    // reactance 21802.05), written alike on the three lines: the most any of them needs.
    auto reciprocalOfProduct = [](const std::array<double, 2>& shownValues) {
        return 1 / (shownValues[0] * shownValues[1]);
    };
    // Begins with the ordinary text of w and is replaced only by a longer one, so the result is
    // long enough for the most demanding of the three lines. Comparing lengths works because the
    // candidates are the same number written with more or fewer decimals.
    QString omega = N(w);
    for (const auto& [farads, xc] : {std::pair{InputCapacitor, xin}, {OutputCapacitor, xout}, {EmitterCapacitor, xce}})
        if (xc) {
            // A reactance of many figures (159154943.09 at a millihertz) needs more than seven further decimals.
            const QString needed =
                shownFactors<2>({w, farads}, reciprocalOfProduct, *xc, N, ResistanceText, 12)[0];
            if (needed.size() > omega.size()) omega = needed;
        }
    // Reads omega by reference and must therefore run after the loop above has settled it; called
    // earlier, it would print the first, shorter text.
    auto reactanceLine = [&](int y, const char* name, double farads, const std::optional<double>& xc) {
        if (xc)
            calculationFraction(y, T(name), T("1"), omega + T(" ") + x + T(" ") + N(farads),
                                T("= ") + N(*xc) + T(" = ") + ResistanceText(*xc));
    };
    reactanceLine(50, "Xc in", InputCapacitor, xin);
    reactanceLine(80, "Xc out", OutputCapacitor, xout);
    reactanceLine(110, "Xce", EmitterCapacitor, xce);
}

// Finds the four h-parameters as ratios of two of the entered port values and changes no member.
// The defaults give hi = 1.5 / 0.002 = 750 ohms, hf = 0.005 / 0.002 = 2.5, ho = 0.005 / 12 = about
// 417µS and hr = 1.5 / 12 = 0.125. The same values feed the hybrid and equivalent circuit pages.
void TransistorTheory::TwoPortPage() {
    captionPage();
    const double vin = PortInputVoltage, vout = PortOutputVoltage, iin = PortInputCurrent, iout = PortOutputCurrent;
    line(0, 150, 125, 300, 0, 0);
    line(0, 150, 175, 300, 0, 0);
    box(0, 200, 100, 200, 100, 11, drawing::kShadowFilledBox);
    box(0, 200, 100, 200, 100, 0, drawing::kBox);
    text(245, 140, T("2 Port Device"), 9, 10, true);
    text(50, 120, T("Input port."), 8, 8, true);
    text(470, 120, T("Output port."), 8, 8, true);
    text(45, 140, T("(Base or emitter)"), 0);
    text(480, 140, T("(Emitter or"), 0);
    text(490, 152, T("collector)"), 0);
    for (auto [px, py, s] : {std::tuple{180, 125, "+"}, {410, 125, "+"}, {180, 160, "-"}, {410, 160, "-"}})
        text(px, py, T(s), 0, 8, true);
    horizontalDimension(80, 100, 50, 1, CurrentText(iin), false, true);
    horizontalDimension(420, 100, 50, 5, CurrentText(iout), true, false);
    verticalDimension(150, 171, 14, 12, false, VoltageText(vin), false, true);
    verticalDimension(450, 171, 14, 9, true, VoltageText(vout), false, true);
    for (auto [px, py] : {std::pair{150, 125}, {150, 175}, {450, 125}, {450, 175}}) dot(px, py, 7);
    text(20, 20, T("Vin = ") + VoltageText(vin), 12);
    text(20, 35, T("Vout = ") + VoltageText(vout), 9);
    text(20, 50, T("Iin = ") + CurrentText(iin), 1);
    text(20, 65, T("Iout = ") + CurrentText(iout), 5);
    text(210, 205, T("Equivalent transistor circuit."), 0, 8, true, 1);

    const HParameters h = hParameters(vin, vout, iin, iout);
    // With no input current the input is open: hi is infinite and the current gain has no value, and the page says
    // so rather than leaving the two results out.
    const bool openInput = iin == 0;
    // A voltage that drives no current means an infinite resistance. With the voltage also zero
    // the ratio is 0 / 0 and has no value, so the text says it cannot be worked.
    const QString inputOpen = vin != 0 ? infiniteResult() : notWorked();
    if (h.input) subText(270, 20, T("Input resistance hsub(i) = ") + ResistanceText(*h.input), 4);
    // Written at the same place as the value above, so a given input fills the line only once,
    // with either the resistance or the reason there is none. The current gain line below follows
    // the same pattern.
    if (openInput) subText(270, 20, T("Input resistance hsub(i) ") + inputOpen, 4);
    if (h.forward) subText(270, 35, T("Current gain ratio hsub(f) = ") + figuresText(*h.forward), 6);
    if (openInput) subText(270, 35, T("Current gain ratio hsub(f) cannot be worked"), 6);
    if (h.output) subText(270, 50, T("Output Conductance G hsub(o) = ") + ConductanceText(*h.output), 2);
    if (h.reverse) subText(270, 65, T("Reverse transfer voltage ratio hsub(r) = ") + figuresText(*h.reverse), 3);
    text(10, 225, T("h-parameters."), 0, 8, true, 1);
    text(50, 245, T("Vout short circuit."), 0, 8, false, 1);
    text(320, 245, T("Iin open circuit."), 0, 8, false, 1);
    fraction(30, 268, T("Input resistance hsub(i)"), true, T("Vin"), T("Iin"), 4);
    fraction(30, 293, T("Current gain ratio hsub(f)"), true, T("Iout"), T("Iin"), 6);
    fraction(280, 268, T("Output Conductance hsub(o)"), true, T("Iout"), T("Vout"), 2);
    fraction(280, 293, T("Reverse transfer voltage ratio hsub(r)"), true, T("Vin"), T("Vout"), 3);

    beginCalculation(*this);
    // Each ratio's values as entered where its shown result needs them (0.005 / 12.345, not 12.35).
    using Two = std::array<double, 2>;
    const auto quotient = [](const Two& q) { return q[0] / q[1]; };
    // The formatter passed in must be the one used for the result on the same line. The digits are
    // chosen against that text, so a finer or coarser form would leave operands that do not lead
    // to the printed figure.
    const auto ratio = [&](double top, double bottom, double result, QString (*shown)(double)) {
        return shownFactors<2>({top, bottom}, quotient, result, shown);
    };
    if (h.input) {
        const auto f = ratio(vin, iin, *h.input, ResistanceText);
        calculationFraction(20, T("Input resistance hsub(i)"), f[0], f[1], T("= ") + ResistanceText(*h.input));
    }
    // The values go in with their plain text because there is no finite result for extra digits to
    // reproduce; the zero current shows the reader why.
    if (openInput) calculationFraction(20, T("Input resistance hsub(i)"), N(vin), N(iin), inputOpen);
    if (h.forward) {
        const auto f = ratio(iout, iin, *h.forward, figuresText);
        calculationFraction(50, T("Current gain ratio hsub(f)"), f[0], f[1], T("= ") + figuresText(*h.forward));
    }
    if (openInput) calculationFraction(50, T("Current gain ratio hsub(f)"), N(iout), N(iin), notWorked());
    if (h.output) {
        const auto f = ratio(iout, vout, *h.output, ConductanceText);
        calculationFraction(80, T("Output Conductance G hsub(o)"), f[0], f[1], T("= ") + ConductanceText(*h.output));
    }
    if (h.reverse) {
        const auto f = ratio(vin, vout, *h.reverse, figuresText);
        calculationFraction(110, T("Reverse transfer voltage ratio hsub(r)"), f[0], f[1], T("= ") + figuresText(*h.reverse));
    }
}

namespace {

// The current generator of the hybrid circuits: two overlapping circles.
void currentGenerator(int x, int y) {
    circle(double(x), double(y), 10, 0);
    circle(double(x), double(y + 10), 10, 0);
}

}  // namespace

// Puts the h-parameters into the equivalent circuit, first in full with the feedback source and
// the output conductance, then simplified to hie and the current generator. It uses the same four
// entries as the two-port page under their common-emitter names and stores no result.
void TransistorTheory::HybridPage() {
    captionPage();
    const QString x = times();
    const double vbe = PortInputVoltage, vce = PortOutputVoltage, ib = PortInputCurrent, ic = PortOutputCurrent;
    // The full hybrid circuit.
    box(0, 100, 80, 42, 14, 0, drawing::kBox);
    // The circle is the feedback voltage source hre times Vce, in series with hie; the
    // approximated circuit further down has none, since hre is neglected there.
    circle(180, 110, 10, 0);
    commands(64, 87, T("r36 br43 r37 d15 bd17 d15 l117 r176 nr130 u11 bu26 u11 r66 nr62 d10 bd28 d10"));
    box(0, 298, 96, 14, 28, 0, drawing::kBox);
    currentGenerator(240, 105);
    dot(60, 87, 5);
    dot(60, 133, 5);
    dot(365, 86, 3);
    dot(365, 133, 3);
    horizontalDimension(60, 70, 25, 9, T("Isub(b)"), false, true);
    horizontalDimension(310, 70, 25, 12, T("Isub(c)"), true, false);
    verticalDimension(60, 130, 12, 5, false, T("Vsub(be)"), false, true);
    verticalDimension(365, 130, 12, 3, false, T("Vsub(ce)"), false, true);
    subText(120, 65, T("hsub(ie)"), 2);
    verticalDimension(148, 130, 12, 1, false, T("Vsub(ce)"), false, true);
    subText(125, 105, T("hsub(re)"), 1);
    verticalDimension(260, 130, 12, 6, false, T("hsub(fe)"), true, false);
    subText(kGeneratorIbX, 105, T("Isub(b)"), 6);
    subText(315, 105, T("hsub(oe)"), 4);
    text(100, 145, T("Common emitter equivalent circuit."), 0, 8, true, 1);
    text(60, 30, T("Base input."), 8, 8, true);
    text(280, 30, T("Collector output."), 8, 8, true);
    for (auto [px, py] : {std::pair{180, 134}, {239, 134}, {305, 134}, {305, 86}, {180, 255}, {239, 255}})
        smallDot(px, py, 0);

    const HParameters h = hParameters(vbe, vce, ib, ic);
    subText(420, 20, T("Vsub(be) = ") + VoltageText(vbe), 5);
    subText(420, 35, T("Vsub(ce) = ") + VoltageText(vce), 3);
    subText(420, 50, T("Isub(b) = ") + CurrentText(ib), 9);
    subText(420, 65, T("Isub(c) = ") + CurrentText(ic), 12);
    if (h.input) subText(420, 80, T("hsub(ie) = ") + ResistanceText(*h.input), 2);
    if (h.forward) subText(420, 95, T("hsub(fe) = ") + ratioText(*h.forward), 6);
    if (h.output) subText(420, 110, T("hsub(oe) = ") + ConductanceText(*h.output), 4);
    if (h.reverse) subText(420, 125, T("hsub(re) = ") + ratioText(*h.reverse), 1);
    // The source and the generator, hre times Vce and hfe times Ib, where their parameters exist.
    const double source = h.reverse.value_or(0) * vce, generator = h.forward.value_or(0) * ib;
    // The inner call writes the symbol and returns the x where it ends, and the outer call
    // continues from there. This differs from text, which returns a width.
    if (h.reverse) subText(subText(420, 160, T("hsub(re)"), 1), 160, T("Vsub(ce) = ") + VoltageText(source), 1);
    if (h.forward) subText(subText(420, 180, T("hsub(fe)"), 6), 180, T("Isub(b) = ") + CurrentText(generator), 6);
    // The output resistance is Vce over Ic, 12V / 5mA = 2.4k with the defaults. A zero collector
    // current is reported as infinite; if the value is missing while a current flows, nothing is
    // written.
    if (h.outputResistance) subText(420, 200, T("Rsub(out) = ") + ResistanceText(*h.outputResistance), 4);
    else if (ic == 0) subText(420, 200, T("Rsub(out) ") + infiniteResult(), 4);

    // The simplified circuit.
    box(0, 173, 216, 14, 28, 0, drawing::kBox);
    commands(64, 207, T("r116 d10 bd28 d10 l117 r176 nr130 u11 bu26 u11 r66 nr62"));
    currentGenerator(240, 226);
    dot(60, 207, 5);
    dot(60, 255, 5);
    dot(365, 207, 3);
    dot(365, 255, 3);
    horizontalDimension(60, 190, 55, 9, T("Isub(b)"), false, true);
    horizontalDimension(245, 190, 55, 12, T("Isub(c)"), true, false);
    verticalDimension(60, 250, 12, 5, false, T("Vsub(be)"), false, true);
    verticalDimension(365, 250, 12, 3, false, T("Vsub(ce)"), false, true);
    subText(148, 225, T("hsub(ie)"), 2);
    verticalDimension(260, 250, 12, 6, false, T("hsub(fe)"), true, false);
    subText(kGeneratorIbX, 225, T("Isub(b)"), 6);
    text(100, 265, T("Approximated circuit simplification."), 0, 8, true, 1);
    // Here end is a position, reused for the voltage gain below. The fractions stay on the page as
    // formulae even when their results are missing.
    int end = fraction(390, 260, T("Current Gain"), true, T("Ic"), T("Ib"), 8);
    if (h.forward) text(end + 10, 260, T("= ") + ratioText(*h.forward), 8);
    end = fraction(390, 285, T("Voltage Gain"), true, T("Vce"), T("Vbe"), 8);
    if (h.voltageGain) text(end + 10, 285, T("= ") + ratioText(*h.voltageGain), 8);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // Each line's values with the digits its shown result needs (1.029 x 12 for 12.35V, 0.005 / 12.345).
    using Two = std::array<double, 2>;
    // These two are handed to shownFactors to redo a line with rounded operands. They have to
    // match the sign printed between the operands, product for the times lines and quotient for
    // the fractions.
    const auto product = [](const Two& q) { return q[0] * q[1]; };
    const auto quotient = [](const Two& q) { return q[0] / q[1]; };
    if (h.reverse) {
        const auto f = shownFactors<2>({*h.reverse, vce}, product, source, VoltageText);
        subText(subText(10, 25, T("hsub(re)"), c), 25,
                T("Vsub(ce) = ") + f[0] + T(" ") + x + T(" ") + f[1] + T(" = ") + VoltageText(source), c);
    }
    if (h.forward) {
        const auto f = shownFactors<2>({*h.forward, ib}, product, generator, CurrentText);
        subText(subText(10, 50, T("hsub(fe)"), c), 50,
                T("Isub(b) = ") + f[0] + T(" ") + x + T(" ") + f[1] + T(" = ") + CurrentText(generator), c);
    }
    // With no collector current the output is an open circuit, of infinite resistance; with no base current the
    // current gain has no value: the lines say so.
    if (h.outputResistance) {
        const auto f = shownFactors<2>({vce, ic}, quotient, *h.outputResistance, ResistanceText);
        calculationFraction(75, T("Rsub(out)"), f[0], f[1], T("= ") + ResistanceText(*h.outputResistance));
    } else if (ic == 0) {
        calculationFraction(75, T("Rsub(out)"), N(vce), N(ic), infiniteResult());
    }
    if (h.forward) {
        const auto f = shownFactors<2>({ic, ib}, quotient, *h.forward, ratioText);
        calculationFraction(105, T("Current Gain"), f[0], f[1], T("= ") + ratioText(*h.forward));
    } else if (ib == 0) {
        calculationFraction(105, T("Current Gain"), N(ic), N(ib), notWorked());
    }
    // There is no substitute text for a missing voltage gain, so with no value the line is simply
    // absent; 12V over 1.5V gives 8 with the defaults.
    if (h.voltageGain) {
        const auto f = shownFactors<2>({vce, vbe}, quotient, *h.voltageGain, ratioText);
        calculationFraction(135, T("Voltage Gain"), f[0], f[1], T("= ") + ratioText(*h.voltageGain));
    }
}

void TransistorTheory::EquivalentCircuitPage() {
    captionPage();
    const QString x = times();
    npn(141, 118);
    commands(250, 35, T("L125 BD50 D33 R30 L55 BL30 D20 BD36 D30 R140 U10 BU100 R20 BL105 BD20 D40 BD40 D10 R165"));
    commands(210, 145, T("C0 R79 D15"));
    for (auto [px, py] : {std::pair{210, 145}, {125, 118}, {210, 35}}) smallDot(px, py, 0);
    capacitorH(70, 118, T("in"), 8, 0, false);
    capacitorH(225, 94, T("out"), 8, 0, false);
    capacitorV(289, 148, T("e"), 8, 0);
    resistorV(210, 148, T("e"), 8, 0);
    dot(70, 140, 9);
    dot(70, 175, 9);
    dot(278, 94, 12);

    // The page has buttons only for R1, R2 and RL. Its h-parameters come from the four Port
    // members, which are edited on the two-port and hybrid pages, so a change there also alters
    // the results here.
    const HParameters h =
        hParameters(PortInputVoltage, PortOutputVoltage, PortInputCurrent, PortOutputCurrent);
    if (h.input) subText(420, 10, T("hsub(ie) = ") + ResistanceText(*h.input), 2);
    if (h.forward) subText(420, 25, T("hsub(fe) = ") + D(*h.forward), 6);
    if (h.output) subText(420, 40, T("hsub(oe) = ") + ConductanceText(*h.output), 4);
    if (h.reverse) subText(420, 55, T("hsub(re) = ") + D(*h.reverse), 1);
    for (auto [px, py] : {std::pair{210, 94}, {125, 204}, {210, 204}}) smallDot(px, py, 0);
    // Copies of the entries, read only. DcAmplifierPage and AcAmplifierPage store their calculated
    // divider in the same two members, so the values shown are either typed here, preset, or left
    // by one of those designs.
    const double r1 = BiasResistor1, r2 = BiasResistor2, rl = LoadResistor;
    resistorV(125, 35, T("1"), 8, r1);
    text(420, 70, T("R1 = ") + ResistanceText(r1), 8);
    resistorV(125, 148, T("2"), 5, r2);
    text(420, 85, T("R2 = ") + ResistanceText(r2), 5);
    resistorV(210, 35, T("L"), 12, rl);
    text(420, 100, T("RL = ") + ResistanceText(rl), 12);
    const EquivalentCircuit e = equivalentCircuit(h, r1, r2, rl);
    // The 0 only serves the drawing of the Rout symbol and the worked load; the line in the list
    // is tied to the optional and disappears when there is no resistance to show.
    const double rout = e.outputResistance.value_or(0);
    if (e.outputResistance) subText(420, 115, T("Rsub(out) = ") + ResistanceText(rout), 0);

    // The AC equivalent circuit.
    horizontalDimension(60, 235, 75, 9, T("Isub(b)"), false, true);
    horizontalDimension(315, 235, 55, 12, T("Isub(c)"), true, false);
    verticalDimension(60, 300, 17, 5, false, T("Vsub(be)"), false, true);
    verticalDimension(458, 300, 17, 3, false, T("Vsub(ce)"), false, true);
    subText(218, 270, T("hsub(ie)"), 2);
    verticalDimension(330, 295, 12, 6, false, T("hsub(fe)"), true, false);
    subText(kGeneratorIbX + 70, 270, T("Isub(b)"), 6);
    // The transistor itself lies between the dividers on the left and RL on the right: hie is this
    // box, the generator stands at x 310 and Rout at 385. R1 and R2 hang across the input because
    // the supply rail is at ground for AC.
    box(0, 240, 259, 16, 32, 0, drawing::kBox);
    commands(64, 247, T("r184 d13 bd32 d11 l186 r248 nr189 u15 bu26 u15 r189 "));
    currentGenerator(310, 270);
    dot(60, 247, 5);
    dot(60, 303, 5);
    dot(458, 247, 3);
    dot(458, 303, 3);
    resistorV(95, 247, T("1"), 8, r1);
    resistorV(155, 247, T("2"), 5, r2);
    resistorV(385, 247, T("out"), 0, rout);
    // RL stands to the right of the output terminals at x 458, as an external load, while Rout to
    // their left belongs to the transistor.
    resistorV(498, 247, T("L"), 12, rl);
    for (auto [px, py] :
         {std::pair{95, 247}, {155, 247}, {95, 303}, {155, 303}, {248, 303}, {310, 303}, {385, 303}, {385, 247}})
        smallDot(px, py, 0);

    // Like fraction, this returns the x at the right end, so the result follows the formula at the
    // same distance whatever its width.
    int end = reciprocalSum(320, 150, T("Rsub(in)"), T("R1"), T("R2"), T("hie"), 1);
    if (e.inputResistance) text(end + 10, 150, T("= ") + ResistanceText(*e.inputResistance), 1);
    end = fraction(320, 180, T("Load R'L"), true, T("Rout ") + x + T(" RL"), T("Rout + RL"), 8);
    if (e.load) text(end + 10, 180, T("= ") + ResistanceText(*e.load), 8);
    end = fraction(320, 210, T("Current gain"), true, T("hfe ") + x + T(" R'L"), T("RL"), 8);
    if (e.currentGain) text(end + 10, 210, T("= ") + figuresText(*e.currentGain), 8);

    beginCalculation(*this);
    const int c = kCalculationColour;
    if (e.inputResistance) {
        // The operands appear in their plain text, as the symbol line above names them. The
        // fallback of 0 for hie is there because the optional has to be read somehow; the line is
        // only reached when an input resistance was found.
        end = reciprocalSum(10, 35, T("Rsub(in)"), N(r1), N(r2), N(h.input.value_or(0)), c);
        text(end + 10, 35, T("= ") + ResistanceText(*e.inputResistance), c);
    }
    // Rout and RL as entered where the shown R'L needs them (2400 x 12.345, not 12.35).
    if (e.load) {
        // The same two texts are used above and below the fraction line, so they are searched for
        // once with the whole expression, product over sum. The result of 2400 times 2200 over
        // 4600 is 1147.83 ohms.
        const auto f = shownFactors<2>(
            {rout, rl}, [](const std::array<double, 2>& q) { return q[0] * q[1] / (q[0] + q[1]); }, *e.load,
            ResistanceText);
        calculationFraction(70, T("Load R'L"), f[0] + T(" ") + x + T(" ") + f[1], f[0] + T(" + ") + f[1],
                            T("= ") + ResistanceText(*e.load));
    }
    // R'L and RL with the digits that give the gain as shown (2.50 x 1.23 / 1.2345 is 2.49, the gain 2.50).
    if (e.currentGain) {
        // The trial uses hfe in full and varies only the digits of R'L and RL. It stops as soon as
        // the worked figure, written by figuresText, is the same text as the gain shown in the
        // picture.
        const double hfe = h.forward.value_or(0);
        const QString gain = figuresText(*e.currentGain);
        const auto f = kit::workedFactorsUntil<2>(
                           {*e.load, rl}, [hfe](const std::array<double, 2>& q) { return hfe * q[0] / q[1]; },
                           [&](double worked) { return figuresText(worked) == gain; })
                           .texts;
        calculationFraction(105, T("Current gain"), N(hfe) + T(" ") + x + T(" ") + f[0], f[1], T("= ") + gain);
    }
}

}  // namespace topics::transistors
