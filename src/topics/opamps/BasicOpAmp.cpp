// Basic operational amplifiers: eight circuits, one a page, each worked out from the values the user sets.
#include "topics/opamps/BasicOpAmp.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diagrams.h"
#include "drawing/symbols/Diodes.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Transistors.h"
#include "topics/kit/Statements.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/opamps/OpAmpCalculations.h"
#include "topics/opamps/OpAmpCommon.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <array>
#include <cmath>
#include <limits>

namespace topics::opamps {

using namespace kit;
using values::CapacitanceText;
using values::ResistanceText;
using values::TimeText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 47;
constexpr int kPages = 8;

using W = BasicOpAmp;
using Two = std::array<double, 2>;
using Four = std::array<double, 4>;

const auto kQuotient = [](const Two& f) { return f[0] / f[1]; };
const auto kProduct = [](const Two& f) { return f[0] * f[1]; };
const ValueButton kRin{"Resistor Rin", "Resistance.", &W::ResistorR1, ResistanceText};
const ValueButton kR1{"Resistor R1", "Resistance.", &W::ResistorR1, ResistanceText};
const ValueButton kRf{"Resistor Rf", "Resistance.", &W::ResistorRf, ResistanceText};
const ValueButton kInputV{"Input V", "Positive Voltage.", &W::InputVoltage, VoltageText};

const Page kPageTable[kPages] = {
    opAmpPage("Inverting Op-Amp.", kCalculationTools, {kRin, kRf, kInputV}),
    opAmpPage("Non-Inverting Op-Amp 1.", kCalculationTools, {kR1, kRf, kInputV}),
    opAmpPage("Non-Inverting Op-Amp 2.", kCalculationTools, {kR1, kRf, kInputV}),
    opAmpPage("Dual Supply Op-Amp.", kPlainTools,
              {{"VR1 Voltage V", "Voltage.", &W::WiperVoltage, VoltageText}}),
    opAmpPage("Input Difference Amplifier.", kCalculationTools,
              {{"Voltage V1", "Positive Voltage.", &W::InputVoltageA, VoltageText},
               {"Voltage V2", "Positive Voltage.", &W::InputVoltageB, VoltageText}}),
    opAmpPage("Buffer Amplifier.", kPlainTools,
              {{"Voltage Vin", "Positive Voltage.", &W::InputVoltage, VoltageText}}),
    opAmpPage("Integrator Amplifier.", kCalculationTools,
              {{"Input V", "Positive Voltage.", &W::InputVoltageA, VoltageText},
               {"Input R", "Resistance.", &W::InputResistance, ResistanceText},
               {"Feedback C", "Capacitance.", &W::FeedbackCapacitance, CapacitanceText},
               {"Period t", "Time.", &W::RampPeriod, TimeText}}),
    opAmpPage("Differential Amplifier.", kCalculationTools,
              {{"Voltage Vin A", "Positive Voltage.", &W::InputVoltageA, VoltageText},
               {"Voltage Vin B", "Positive Voltage.", &W::InputVoltageB, VoltageText}, kR1,
               {"Resistor R2", "Resistance.", &W::ResistorR2, ResistanceText}}),
};

// The bound each value button's entry is held to (0 for none); page 4 stores magnitudes.
constexpr double kLimits[kPages][4] = {
    {0, 0, 12, 0}, {0, 0, 12, 0}, {0, 0, 12, 0}, {6, 0, 0, 0},
    {12, 12, 0, 0}, {12, 0, 0, 0}, {12, 0, 0, 0}, {12, 12, 0, 0},
};
constexpr int kMagnitudePage = 4;

const std::array<std::array<const char*, 4>, kPages> kTheory = {{
    {"The inverting op-amp is the most common configuration of the operational amplifier. Its output is inverted "
     "by 180\xc2\xb0 with respect to its input.",
     "The stage gain is the feedback resistor Rf divided by the input resistor Rin. The output amplitude is the "
     "input amplitude multiplied by the gain (Av), and is measured in the same way as the input: peak, "
     "peak-to-peak, RMS or DC.",
     "The input is applied to the (-) terminal, so the stage inverts; the minus sign in front of the output "
     "voltage denotes this phase inversion.",
     "In electronics a minus sign often marks a measurement taken opposite to the positive direction (for a "
     "current, a flow in the opposite direction) rather than a negative quantity."},
    {"In the non-inverting op-amp the input is applied to the (+) terminal, so the output is in phase with the "
     "input. Negative feedback is applied as usual, from the output to the (-) input.",
     "The gain is calculated differently from the inverting amplifier, for a reason explained on the next page.",
     nullptr, nullptr},
    {"There is no phase inversion between the (+) input and the output. Feedback goes to the (-) input, and since "
     "virtually no voltage develops across the input terminals, Vin is also the voltage across R1.",
     "The gain is set by the ratio of Rf to R1, which form a potential divider across the output.",
     "Vout = ((Rf + R1) / R1) \xc3\x97 Vin, which simplifies to Vout = (Rf / R1 + 1) \xc3\x97 Vin: this is where "
     "the +1 of the gain comes from.",
     nullptr},
    {"Op-amps are often run from a dual supply, so that the output is at zero volts when there is no input, that "
     "is no difference between the inputs. Here the (+) input is held at zero volts by the junction of R1 and R2, "
     "which are equal.",
     "Varying VR1 either side of its central point switches the output to the opposite state (a negative input "
     "gives a positive output), and so switches diodes D1 and D2. Try inputs of \xc2\xb1"
     "4V.",
     "The gain is very high because there is no feedback resistor, which gives fast switching for small changes "
     "of the input about zero.",
     "Depending on the polarity of the input, the output current flows into or out of the op-amp. The "
     "configuration is used in audio amplifiers because it avoids coupling capacitors."},
    {"The difference (differential) amplifier is the basis of the op-amp: it amplifies the difference between its "
     "two inputs. Fed from a constant current, equal inputs would leave its output unchanged.",
     "Taken from T2's collector, the output rises for a positive difference (V1 above V2) and falls for a "
     "negative one: it is in phase with V1 and phase-inverted with respect to V2. With equal inputs each "
     "transistor carries half of R4's current, IE, and the output sits at 12 - R1 \xc3\x97 IE (about 7.4V with 3V "
     "on both inputs); R4 is a resistor, not a constant current, so that level moves with the inputs' mean.",
     "R1 to R4 set the operating conditions. There is phase inversion between the base and collector of a "
     "transistor but none between its emitter and collector. T1's base input reaches T2's emitter in phase, so "
     "T2's bias is the difference between its emitter and base potentials. While both conduct, the gain is R1 / "
     "2(R2 + re), where re = 25mV / IE is the emitter's own resistance.",
     "That difference varies the current through R1 and the voltage across it. A difference of more than about "
     "2(R2 + re) \xc3\x97 IE cuts one transistor off: with T2 off the output stands at the +12V supply; with T1 "
     "off T2 takes all of R4's current. T2's collector cannot fall below its emitter, where it saturates."},
    {"The buffer op-amp, or voltage follower, takes its input on the (+) terminal, so it is non-inverting: output "
     "and input are in phase.",
     "All of the output is fed back to the inverting input, so the stage gain is unity.",
     "Its purpose is to isolate one stage from the next, not to match their impedances: its high input impedance "
     "loads the preceding stage very little, so the signal voltage passes on undiminished.",
     "Its output impedance is very low, typically below 100 ohms, so it drives large loads without loss of signal "
     "level."},
    {"Replacing the feedback resistor by a capacitor generates a voltage ramp, with inverted output, whose slope "
     "depends on Vin, R and C. Vin supplies the capacitor's charging current, which R limits.",
     "The instantaneous output at any point on the slope follows from the formula shown.",
     "In theory very large negative voltages could be reached, but in practice the output is clamped to the zero "
     "or negative supply rail.",
     nullptr},
    {"The differential amplifier amplifies the difference between its two inputs, so the effective input is one "
     "input minus the other.",
     "That difference may be positive, negative or zero; the op-amp then behaves as a normal inverting amplifier "
     "whose output is the phase inversion of the difference.",
     "Note the equal input resistors, the equal feedback and (+)-terminal grounding resistors, and that the stage "
     "gain is found in the normal way.",
     nullptr},
}};

}  // namespace

BasicOpAmp::BasicOpAmp()
    : KitWindow({.name = "BasicOpAmp",
                 .topicNumber = kTopicNumber,
                 .heading = "BASIC OPERATIONAL AMPLIFIERS",
                 .inputs = 4}) {}

std::span<const Page> BasicOpAmp::pages() const {
    return kPageTable;
}

void BasicOpAmp::presetDefaults(int) {
    ResistorR1 = 10000;
    ResistorRf = 100000;
    InputVoltage = 0.2;
    ResistorR2 = 100000;
    WiperVoltage = 4;
    InputResistance = 10000;
    FeedbackCapacitance = 0.000001;
    RampPeriod = 0.00025;
    InputVoltageA = 2.3;
    InputVoltageB = 1.2;
}

void BasicOpAmp::valueEntered(int page, int index) {
    if (page < 0 || page >= kPages || index < 0 || index >= 4) return;
    const auto& buttons = kPageTable[page].buttons;
    if (index >= int(buttons.size())) return;
    double& value = this->*buttons[size_t(index)].value;
    if (page == kMagnitudePage) value = std::fabs(value);
    if (kLimits[page][index] > 0) limitEntered(value, kLimits[page][index], -1);
}

void BasicOpAmp::drawPage(int page) {
    switch (page) {
        case 0: DrawInvertingPage(); break;
        case 1: DrawNonInverting1Page(); break;
        case 2: DrawNonInverting2Page(); break;
        case 3: DrawDualSupplyPage(); break;
        case 4: DrawInputDifferencePage(); break;
        case 5: DrawBufferPage(); break;
        case 6: DrawIntegratorPage(); break;
        case 7: DrawDifferentialPage(); break;
        default: break;
    }
}

void BasicOpAmp::TheoryButton() {
    const int p = page();
    if (p >= 0 && p < kPages)
        showTheory(kTheory[size_t(p)]);
    else
        showTheory(std::array<const char*, 4>{});
}

void BasicOpAmp::DrawInputWaveform(int x, int y, double amplitude, int colour) {
    commands(x, y, T("C0 U25 D50 U25 R50"));
    sineCurve(x, y, amplitude, colour, 45, 8);
}

void BasicOpAmp::DrawInvertedWaveform(int x, int y, double amplitude, int colour, double clip) {
    commands(x, y, T("C0 U50 D100 U50 R50"));
    sineCurve(x, y, -amplitude, colour, 45, 8, 1, clip);
}

void BasicOpAmp::DrawInvertingPage() {
    captionPage();
    const double rin = ResistorR1, rf = ResistorRf, vin = InputVoltage;
    opAmp(250, 85);
    wires({{100, 100, "c0 r30"},
           {199, 100, "c0 r21"},
           {210, 100, "c0 u50 r33"},
           {312, 50, "c0 r38 d70"},
           {345, 120, "c0 r55"},
           {220, 140, "c0 l20 d60"},
           {120, 200, "c0 r280"}});
    resistorH(130, 100, T("in"), 2, rin);
    resistorH(243, 50, T("f"), 5, rf);
    draw([] { drawing::symbols::EarthSymbol(280, 200); });
    dot(100, 100, 4);
    dot(400, 120, 9);
    smallDots(0, {{210, 100}, {200, 200}, {350, 120}, {280, 200}});

    const InvertingStage s = invertingStage(rin, rf, vin);
    // Run from the same +/-12 V rails as the differential page, the output cannot pass them.
    const RailedOutput out = railed(-s.magnitude);
    labels({{100, 110, T("Vin"), 4},
            {360, 100, T("Vout"), 9},
            {450, 160, T("Rin = ") + ResistanceText(rin), 2, true},
            {450, 180, T("Rf = ") + ResistanceText(rf), 5, true},
            {450, 200, T("Gain (Av) = ") + N(s.gain), 1, true},
            {25, 192, T("Vin = ") + VoltageText(vin), 4},  // below the widest input wave
            {500, 60, T("Vout = ") + VoltageText(out.output), 9}});
    if (out.saturated) text(500, 75, T("(saturated)"), 9);
    // A saturated output is drawn flattened at the rail, the common scale then shared by the input and the rail.
    const double scale = out.saturated ? 60 / (std::fabs(vin) + kSupplyRail) : s.scale;
    DrawInputWaveform(50, 130, scale * vin, 4);
    DrawInvertedWaveform(440, 90, scale * s.magnitude, 9,
                         out.saturated ? scale * kSupplyRail : std::numeric_limits<double>::infinity());
    fraction(20, 240, T("Gain (Av)"), true, T("Rf"), T("Rin"), 1);
    text(20, 270, T("Vout = -(Input ") + times() + T(" Gain (Av))"), 9, 8, true);

    beginCalculation(*this);
    // Each line's resistors and gain with the digits its shown result needs (100000 / 12.345, not 12.35).
    const auto gain = shownFactors<2>({rf, rin}, kQuotient, s.gain, N);
    calculationFraction(25, T("Gain (Av)"), gain[0], gain[1], T(" = ") + N(s.gain));
    const auto product = shownFactors<2>({vin, s.gain}, kProduct, s.magnitude, N, VoltageText);
    text(10, 50,
         T("Vout = -(") + product[0] + T(" ") + times() + T(" ") + product[1] + T(") = ") + N(-s.magnitude) + T(" = ") +
             VoltageText(-s.magnitude),
         kCalculationColour);
    if (out.saturated) text(10, 75, saturationText(out) + T("."), kCalculationColour);
}

void BasicOpAmp::DrawNonInverting1Page() {
    captionPage();
    const double r1 = ResistorR1, rf = ResistorRf, vin = InputVoltage;
    opAmp(160, 80, true);
    dot(85, 95, 9);
    dot(276, 115, 12);
    wires({{85, 95, "c0 r45"},
           {130, 135, "c0 d35 r32"},
           {231, 170, "c0 r19 u55"},
           {255, 115, "c0 r21"},
           {50, 226, "c0 r250"}});
    draw([] { drawing::symbols::EarthSymbol(200, 226); });
    // The input and output icons: one cycle each, always the same size and phase.
    sineCurve(30, 80, -12, 9, 360, 1, 1.0 / 12);
    sineCurve(300, 110, -12, 12, 360, 1, 1.0 / 12);
    resistorV(130, 170, T("1"), 4, r1);
    resistorH(162, 170, T("f"), 2, rf);

    const NonInvertingStage s = nonInvertingStage(r1, rf, vin);
    const RailedOutput out = railed(s.output);
    labels(
        {{420, 50, T("R1 = ") + ResistanceText(r1), 4, true},
         {420, 70, T("Rf = ") + ResistanceText(rf), 2, true},
         {420, 90, T("Vin = ") + VoltageText(vin), 9, true},
         {420, 110, T("Vout = ") + VoltageText(out.output) + (out.saturated ? T(" (saturated)") : QString()), 12, true},
         {420, 130, T("Voltage gain Av = ") + roundedDecimal(s.gain), 6, true}});
    verticalDimension(85, 225, 55, 9, true, VoltageText(vin), false, true);
    verticalDimension(276, 225, 45, 12, false, VoltageText(out.output), false, true);
    smallDots(0, {{130, 170}, {130, 226}, {200, 226}, {250, 115}});

    fraction(350, 225, T("Av"), true, T("Vout"), T("Vin"), 5);
    text(350, 250, T("or"), 0, 8, true);
    fraction(350, 275, T("Av = 1 +"), false, T("Rf"), T("R1"), 1);

    beginCalculation(*this);
    // The output carries the digits the shown gain needs (2739.93 / 0.20 is 13699.65, the gain 13699.63).
    const auto gainFactors = kit::workedFactors<2>(
        {s.output, vin}, [](const std::array<double, 2>& shownValues) { return shownValues[0] / shownValues[1]; },
        s.gain);
    calculationFraction(25, T("Av"), gainFactors.texts[0], gainFactors.texts[1], T(" = ") + N(s.gain));
    const auto ratio = shownFactors<2>({rf, r1}, [](const Two& f) { return 1 + f[0] / f[1]; }, s.gain, N);
    fractionThen(10, 60, T("Av = 1 +"), false, ratio[0], ratio[1], kCalculationColour, T(" = ") + N(s.gain));
    if (out.saturated)
        text(10, 90, T("Vout = ") + VoltageText(s.output) + T(" is ") + saturationText(out) + T("."),
             kCalculationColour);
}

void BasicOpAmp::DrawNonInverting2Page() {
    captionPage();
    const double r1 = ResistorR1, rf = ResistorRf, vin = InputVoltage;
    opAmp(200, 85);
    dot(70, 140, 4);
    dot(370, 120, 9);
    wires({{70, 140, "c0 r100"},
           {120, 100, "c0 r50"},
           {120, 100, "c0 d50"},
           {120, 206, "c0 d14"},
           {50, 220, "c0 r300"},
           {120, 100, "c0 u50 r65"},
           {254, 50, "c0 r66 d70"},
           {295, 120, "c0 r75"}});
    resistorV(120, 150, T("1"), 2, r1);
    resistorH(185, 50, T("f"), 5, rf);
    draw([] { drawing::symbols::EarthSymbol(280, 220); });
    smallDots(0, {{120, 100}, {120, 220}, {280, 220}, {320, 120}});

    const NonInvertingStage s = nonInvertingStage(r1, rf, vin);
    const RailedOutput out = railed(s.output);
    // Each voltage ends before the wire on its right (R1's lead at x 120, the output wave's axis at x 430): a long
    // value ("Vin = 123.46mV") starts further left rather than running across it. The output's room begins right
    // of Rf's lead at x 320, so a value too long for it is printed smaller.
    const QString vinLabel = T("Vin = ") + VoltageText(vin), voutLabel = T("Vout = ") + VoltageText(out.output);
    const int vinX = std::min(30, int(std::floor(120 - 3 - printedWidth(vinLabel))));
    const int voutSize = sizeWithin(voutLabel, 8, false, 430 - 3 - 323);
    const int voutX = std::min(333, int(std::floor(430 - 3 - printedWidth(voutLabel, voutSize))));
    labels({{450, 170, T("R1 = ") + ResistanceText(r1), 2, true},
            {450, 190, T("Rf = ") + ResistanceText(rf), 5, true},
            {450, 210, T("Gain Av = ") + roundedDecimal(s.gain), 1, true},
            {vinX, 100, vinLabel, 4}});
    text(voutX, 100, voutLabel, 9, voutSize);
    if (out.saturated) text(voutX, 87, T("(saturated)"), 9);
    commands(40, 170, T("C0 U35 D70 U35 R50"));
    // A saturated output is drawn flattened at the rail, the common scale then shared by the input and the rail.
    const double scale = out.saturated ? 60 / (std::fabs(vin) + kSupplyRail) : s.scale;
    sineCurve(40, 170, scale * vin, 5, 45, 8);
    commands(430, 90, T("C0 U50 D100 U50 R50"));
    sineCurve(430, 90, scale * s.output, 9, 45, 8, 1,
              out.saturated ? scale * kSupplyRail : std::numeric_limits<double>::infinity());
    fractionThen(20, 280, T("Gain Av"), true, T("Rf"), T("R1"), 1, T("+ 1"), false, 10, true);
    text(20, 300, T("Vout = Vin ") + times() + T(" Av"), 9, 8, true);

    beginCalculation(*this);
    // The resistors and the gain with the digits the shown gain and output need (0.20 x 1.67 is 0.334, the
    // output 333.33mV).
    const auto ratio = shownFactors<2>({rf, r1}, [](const Two& f) { return f[0] / f[1] + 1; }, s.gain, roundedDecimal);
    calculationFraction(25, T("Av"), ratio[0], ratio[1], T("+ 1 = ") + roundedDecimal(s.gain));
    const auto product = shownFactors<2>({vin, s.gain}, kProduct, s.output, N, VoltageText);
    text(10, 50,
         T("Vout = ") + product[0] + T(" ") + times() + T(" ") + product[1] + T(" = ") + N(s.output) + T(" = ") +
             VoltageText(s.output),
         kCalculationColour);
    if (out.saturated) text(10, 75, saturationText(out) + T("."), kCalculationColour);
}

void BasicOpAmp::DrawDualSupplyPage() {
    captionPage();
    text(250, 25, T("Positive supply rail +6V"), 4, 8, true);
    resistorV(80, 113, QString(), 15, 0);
    wires({{50, 40, "c0 r400 bl370 d73 bd56 d102 bl30 r400"},
           {268, 40, "c0 d81"},
           {268, 202, "c0 d69"}});
    // The wiper of VR1 to the (-) input.
    commands(90, 141, T("c0 r103"));
    arrowLeft(90, 141, 0, 6);
    opAmp(223, 126);
    resistorV(150, 59, T("1"), 0, 10000);
    resistorV(150, 199, T("2"), 0, 10000);
    resistorH(313, 161, T("3"), 0, 390);
    wires({{150, 40, "c0 d19"},
           {150, 115, "c0 d84"},
           {150, 181, "c0 r43"},
           {150, 255, "c0 d16"},
           {382, 161, "c0 r23"}});
    text(250, 275, T("Negative supply rail -6V"), 1, 8, true);
    text(40, 130, T("VR1"), 2);
    text(40, 140, T("47k"), 2);
    text(190, 165, T("0V"), 12);
    commands(500, 161, T("c0 r40 d60"));
    box(530, 221, 20, 5, 0, true);
    text(550, 210, T("0V"), 0);

    const ComparatorState state = comparatorState(WiperVoltage);
    text(290, 145, state.output, 5);
    text(160, 125, VoltageText(WiperVoltage), 2);
    draw([&] { drawing::symbols::DiodePair(485, 141, state.diodeState); });
    if (state.diodeState == -1) {
        commands(490, 168, T("c12 r40 d50"));
        arrowLeft(490, 168, 12, 6);
        text(515, 175, T("I"), 12);
    } else if (state.diodeState == 0) {
        commands(490, 165, T("c9 r40 d50"));
        arrowDown(530, 215, 9, 8);
        text(515, 175, T("I"), 9);
    }
    smallDots(0, {{80, 40}, {150, 40}, {268, 40}, {150, 181}, {150, 271}, {268, 271},
                                 {405, 162}, {485, 162}});
}

void BasicOpAmp::DrawInputDifferencePage() {
    captionPage();
    text(380, 15, T("+12V"), 5, 8, true);
    text(165, 100, T("T1"), 12);
    text(355, 100, T("T2"), 12);
    draw([] { drawing::symbols::NpnSymbol(150, 130, QString()); });
    draw([] { drawing::symbols::NpnFacingLeftSymbol(458, 130, QString()); });
    resistorV(389, 36, T("1"), 0, 4700);
    resistorV(60, 101, QString(), 15, 0);
    line(0, 110, 162, 0, 12, 0);
    box(0, 102, 174, 16, 32, 0, drawing::kBox);
    line(0, 110, 206, 0, 12, 0);
    resistorH(234, 171, T("2"), 0, 470);
    resistorH(304, 171, T("3"), 0, 470);
    resistorV(302, 191, T("4"), 0, 1000);
    // The +12 V rail, the 0 V rail and the potentiometers across them.
    wires({{50, 35, "c0 r339"},
           {60, 247, "c0 r422"},
           {60, 35, "c0 d66"},
           {60, 157, "c0 d90"},
           {110, 35, "c0 d127"},
           {110, 218, "c0 d29"},
           {219, 171, "c0 r15"},
           {373, 171, "c0 r16"},
           {302, 171, "c0 d20"},
           {219, 90, "c0 u55"},
           {389, 92, "c0 d3 r93"}});
    // The wipers: VR1 to T1's base, VR2 round the pair to T2's base.
    commands(70, 129, T("c0 r80"));
    arrowLeft(70, 129, 4, 6);
    // Under R4's body, midway between its end and the 0 V rail: a plain crossing of its lead, not a join.
    wires({{120, 190, "c0 r30"}, {150, 191, "c0 r25 d50 r345 u111 l62"}});
    arrowLeft(120, 190, 1, 6);
    draw([] { drawing::symbols::EarthSymbol(230, 247); });

    text(114, 110, T("Input V1"), 4);  // between the wiper wire and T1's "b", above the base lead
    dot(150, 130, 4);
    text(130, 175, T("Input V2"), 1);
    dot(150, 191, 1);
    dot(482, 95, 2);
    dot(482, 247, 2);
    text(500, 90, T("Vout"), 2);
    text(25, 120, T("VR1"), 4);
    text(25, 130, T("47k"), 4);
    text(70, 180, T("VR2"), 1);
    text(70, 190, T("100k"), 1);

    // The entry already holds both to 12 V; a larger value is brought back here all the same.
    if (InputVoltageA > 12) InputVoltageA = 12;
    text(118, 135, VoltageText(InputVoltageA), 4);
    text(350, 255, T("Input V1 = ") + VoltageText(InputVoltageA), 4);
    if (InputVoltageB > 12) InputVoltageB = 12;
    text(350, 270, T("Input V2 = ") + VoltageText(InputVoltageB), 1);
    text(130, 197, VoltageText(InputVoltageB), 1);

    const InputDifference d = inputDifference(InputVoltageA, InputVoltageB);
    const bool cutOff = d.state == InputDifference::T2CutOff || d.state == InputDifference::PairOff;
    // Cut off and saturated are states of the pair, not faults: the output line names them.
    text(350, 285, T("Difference V1 and V2 = ") + VoltageText(d.difference), 9);
    verticalDimension(482, 244, 66, 2, true, VoltageText(d.output), false, true);
    text(350, 300,
         T("Output Voltage = ") + VoltageText(d.output) +
             (cutOff        ? T(", T2 cut off")
              : d.saturated ? T(", T2 saturated")
                            : QString()),
         2);
    smallDots(0, {{60, 35}, {110, 35}, {219, 35}, {389, 35}, {110, 247}, {230, 247},
                                 {302, 247}, {389, 95}, {302, 171}});
    text(20, 275, T("Difference = V1 - V2"), 9, 8, true);
    text(20, 295,
         d.emitterCurrent > 0 ? T("Voltage gain = R1 / 2(R2 + re) = ") + N(d.gain)
                              : T("Voltage gain: no current at equal inputs"),
         5, 8, true);

    beginCalculation(*this);
    // Currents in microamps, with the digits the next line's result needs.
    const auto microamps = [](double amps) { return N(amps * 1e6) + micro() + T("A"); };
    // The inputs with the digits both forms of the difference need (2.34567 - 2.23456 is 111.11mV, not 2.346 - 2.235).
    const auto inputs = workedFactors<2>(
        {InputVoltageA, InputVoltageB}, [](const std::array<double, 2>& f) { return f[0] - f[1]; }, d.difference,
        VoltageText);
    text(10, 25,
         T("Difference = ") + inputs.texts[0] + T(" - ") + inputs.texts[1] + T(" = ") + N(d.difference) + T(" = ") +
             VoltageText(d.difference),
         kCalculationColour);
    // Equal inputs at the two inputs' mean share R4's current between the emitters.
    const auto mean = workedFactors<1>(
        {d.commonMode},
        [](const std::array<double, 1>& f) { return (f[0] - kPairVbe) / (kPairEmitter + 2 * kPairTail) * 1e6; },
        d.emitterCurrent * 1e6);
    const QString equal = T("Equal inputs: IE = (") + mean.texts[0] + T(" - 0.6) / (470 + 2 ") + times() + T(" 1000)");
    const double emitter = kPairEmitter + d.re, moved = d.difference / (2 * emitter);
    // V2 with the digits T2's current needs ((2.23456 - 0.6) / 1470 is 1111.95uA, where 2.23 would give 1108.84).
    const auto alone = workedFactors<1>(
        {InputVoltageB},
        [](const std::array<double, 1>& f) { return (f[0] - kPairVbe) / (kPairEmitter + kPairTail) * 1e6; },
        d.t2Current * 1e6);
    const QString t2Alone =
        T("T1 cut off (IE1 below 0): IE2 = (") + alone.texts[0] + T(" - 0.6) / 1470 = ") + microamps(d.t2Current);
    QString current, out;
    if (d.emitterCurrent > 0) {
        text(10, 50, equal + T(" = ") + microamps(d.emitterCurrent), kCalculationColour);
        const auto re = workedFactors<1>(
            {d.re}, [](const std::array<double, 1>& f) { return kPairCollector / (2 * (kPairEmitter + f[0])); },
            d.gain);
        text(10, 75,
             T("re = 25mV / IE = ") + re.texts[0] + T("\xce\xa9, gain = 4700 / 2(470 + ") + re.texts[0] + T(") = ") +
                 N(d.gain),
             kCalculationColour);
        const double share = d.emitterCurrent - moved;
        const auto parts = workedFactors<2>(
            {d.emitterCurrent * 1e6, std::fabs(moved) * 1e6},
            [moved](const std::array<double, 2>& f) { return moved < 0 ? f[0] + f[1] : f[0] - f[1]; }, share * 1e6);
        const QString shares = T("IE2 = IE - (V1 - V2) / 2(R2 + re) = ") + parts.texts[0] +
                               (moved < 0 ? T(" + ") : T(" - ")) + parts.texts[1];
        // Cut off, the line shows no difference to match its digits to.
        if (d.state == InputDifference::T2CutOff)
            current = T("IE2 = IE - (V1 - V2) / 2(R2 + re) = ") + N(d.emitterCurrent * 1e6) + T(" - ") +
                      N(moved * 1e6) + micro() + T("A < 0: T2 cut off");
        else if (d.state == InputDifference::T1CutOff)
            current = t2Alone;
        else
            current = shares + T(" = ") + microamps(share);
    } else {
        // The reason on a line of its own: beside the working it runs past the box's edge.
        text(10, 50, equal + T(":"), kCalculationColour);
        text(10, 75, T("below 0.6V the pair does not conduct"), kCalculationColour);
        if (d.state == InputDifference::T1CutOff) current = t2Alone;
    }
    // The output, from T2's collector, follows V1 and inverts V2; the supply and T2's emitter bound it.
    const double collectorCurrent = d.state == InputDifference::T1CutOff      ? d.t2Current
                                    : d.state == InputDifference::BothConduct ? d.emitterCurrent - moved
                                                                              : 0.0;
    const double drop = kPairSupply - kPairCollector * collectorCurrent;
    if (collectorCurrent > 0) {
        const auto ic = workedFactors<1>(
            {collectorCurrent * 1e6},
            [](const std::array<double, 1>& f) { return kPairSupply - kPairCollector * f[0] / 1e6; }, drop);
        out = T("Vout = 12 - 4700 ") + times() + T(" ") + ic.texts[0] + micro() + T("A = ") + VoltageText(drop);
    } else {
        out = T("No current in R1: Vout = 12V, the supply");
    }
    if (d.saturated) out += T(": T2 saturates at ") + VoltageText(d.output);
    if (!current.isEmpty()) text(10, 100, current, kCalculationColour);
    text(10, current.isEmpty() ? 100 : 125, out, kCalculationColour);
}

void BasicOpAmp::DrawBufferPage() {
    captionPage();
    opAmp(260, 80);
    dot(155, 135, 4);
    dot(376, 115, 4);
    resistorH(175, 135, T("in"), 2, 100000);
    commands(155, 135, T("c0 r20 br55 bu40 u40 r120 d60 r25"));
    draw([] {
        int x = 100, y = 145;
        drawing::symbols::SineCycle(x, y, 12, 9, 0);
    });
    draw([] {
        int x = 400, y = 110;
        drawing::symbols::SineCycle(x, y, 12, 12, 0);
    });
    text(130, 100, T("Vin"), 9);
    text(450, 130, T("Vout"), 12);
    text(350, 200, T("Input Amplitude = ") + VoltageText(InputVoltage), 9, 8, true);
    text(350, 220, T("Output Amplitude = ") + VoltageText(InputVoltage), 12, 8, true);
    text(20, 270, T("Stage gain = 1, so output amplitude = input amplitude."), 2, 8, true);
}

void BasicOpAmp::DrawIntegratorPage() {
    captionPage();
    const double vin = InputVoltageA, r = InputResistance, c = FeedbackCapacitance, t = RampPeriod;
    opAmp(230, 110);
    resistorH(132, 125, QString(), 9, r);
    // The battery drives the (-) input's side of C positive against the falling output, so an electrolytic's +
    // faces the virtual earth.
    draw([&] { drawing::symbols::HorizontalCapacitorSymbol(230, 95, QString(), 12, c, 1); });

    const IntegratorRamp ramp = integratorRamp(vin, r, c, t);
    // The ramp stops at the -12 V rail, as the theory says.
    const RailedOutput out = railed(ramp.output);
    labels(
        {{400, 20, T("Input Voltage = ") + VoltageText(vin), 4, true},
         {400, 40, T("Input Resistor R = ") + ResistanceText(r), 9, true},
         {400, 60, T("Feedback Capacitor C = ") + CapacitanceText(c), 12, true},
         {400, 80, T("Period t = ") + TimeText(t), 1, true},
         {400, 100, T("RC time constant = ") + TimeText(ramp.timeConstant), 6, true},
         {400, 155, T("Voltage out @ t = ") + VoltageText(out.output) + (out.saturated ? T(" (saturated)") : QString()),
          5, true}});
    battery(104, 155, 2, true);
    draw([] { drawing::symbols::EarthSymbol(104, 194); });
    draw([] { drawing::symbols::EarthSymbol(170, 194); });
    wires({{104, 151, "c0 u26 r28"},
           {104, 181, "c0 d13"},
           {210, 125, "c0 u30 r20"},
           {281, 95, "c0 r19 d50"},
           {325, 145, "c0 r24"},
           {200, 165, "c0 l30 d29"}});
    circle(353, 145, 4, 0);

    // The ramp sketch, the same whatever the values. At t = R x C the output has fallen by Vin, so the level the
    // ramp reaches under the R x C tick is -Vin, not the -V supply rail.
    line(0, 330, 200, 150, 0, 8);
    line(0, 330, 200, 0, 100, 8);
    lineTo(330, 200, 480, 300, 2);
    text(340, 185, T("Period t"), 1);
    draw([] { drawing::PrintTextVertically(310, 220, T("Output"), 5, 0); });
    text(305, 190, T("0V"), 5);
    text(305, 290, T("-Vin"), 5);
    line(0, 480, 190, 0, 20, 6);
    text(470, 177, T("R ") + times() + T(" C"), 6);
    line(2, 330, 250, 72, 0, 5);
    line(2, 402, 250, 0, -50, 5);
    smallDot(210, 125, 0);
    smallDot(300, 145, 0);

    fractionThen(20, 250, T("Output Voltage = -(Vin ") + times() + T(" "), false, T("1"), T("R ") + times() + T(" C"),
                 5, times() + T(" t)"), false, 10, true);

    beginCalculation(*this);
    fractionThen(10, 30, T("Output Voltage = -(") + N(vin) + T(" ") + times() + T(" "), false, T("1"),
                 N(r) + T(" ") + times() + T(" ") + N(c), kCalculationColour, times() + T(" ") + N(t) + T(")"));
    text(10, 60, T(" = ") + N(ramp.output) + T(" = ") + VoltageText(ramp.output), kCalculationColour);
    if (out.saturated) text(10, 85, saturationText(out) + T("."), kCalculationColour);
}

void BasicOpAmp::DrawDifferentialPage() {
    captionPage();
    const double a = InputVoltageA, b = InputVoltageB, r1 = ResistorR1, r2 = ResistorR2;
    opAmp(260, 100);
    dot(125, 115, 1);
    dot(125, 155, 4);
    dot(370, 135, 12);
    box(220, 211, 20, 3, 0, true);
    wires({{125, 115, "c0 r35"},
           {125, 155, "c0 r35"},
           {229, 115, "c0 r1 u35 r20"},
           {319, 80, "c0 r21 d55"},
           {229, 155, "c0 r1"},
           {355, 135, "c0 r15"}});
    resistorH(160, 115, T("1"), 6, r1);
    resistorH(160, 155, T("1"), 6, r1);
    resistorH(250, 80, T("2"), 2, r2);
    resistorV(230, 155, T("2"), 2, r2);

    const DifferentialStage d = differentialStage(a, b, r1, r2);
    const RailedOutput out = railed(d.output);
    labels({{50, 110, T("Vin A ") + VoltageText(a), 1},
            {50, 150, T("Vin B ") + VoltageText(b), 4},
            {450, 20, T("Vin A = ") + VoltageText(a), 1, true},
            {450, 35, T("Vin B = ") + VoltageText(b), 4, true},
            {450, 50, T("R1 = ") + ResistanceText(r1), 6, true},
            {450, 65, T("R2 = ") + ResistanceText(r2), 2, true},
            {450, 80, T("Vout = ") + VoltageText(out.output) + (out.saturated ? T(" (saturated)") : QString()), 12,
             true},
            {450, 95, T("Gain = ") + roundedDecimal(d.gain), 9, true},
            {390, 150, T("Vout = ") + VoltageText(out.output), 12}});
    smallDots(0, {{230, 115}, {230, 155}, {340, 135}});
    fractionThen(20, 260, T("Voltage Out"), true, T("R2"), T("R1"), 12, T(" ") + times() + T(" (Vin B - Vin A)"), false,
                 10, true);
    fraction(20, 290, T("Gain"), true, T("R2"), T("R1"), 9);

    beginCalculation(*this);
    // The resistors and inputs as entered where the shown output and gain need them (100000 / 12.345).
    const auto difference = shownFactors<4>(
        {r2, r1, b, a}, [](const Four& f) { return f[0] / f[1] * (f[2] - f[3]); }, d.output, N, VoltageText);
    calculationFraction(25, T("Voltage Out"), difference[0], difference[1],
                        T(" ") + times() + T(" (") + difference[2] + T(" - ") + difference[3] + T(") = ") + N(d.output) + T(" = ") +
                            VoltageText(d.output));
    const auto gain = shownFactors<2>({r2, r1}, kQuotient, d.gain, roundedDecimal);
    calculationFraction(60, T("Gain"), gain[0], gain[1], T(" = ") + roundedDecimal(d.gain));
    if (out.saturated) text(10, 90, saturationText(out) + T("."), kCalculationColour);
}

}  // namespace topics::opamps
