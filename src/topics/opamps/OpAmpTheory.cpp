// Op-amp theory: seven pages on how an operational amplifier works inside and how feedback shapes its gain.
#include "topics/opamps/OpAmpTheory.h"
#include "values/Constants.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Passives.h"
#include "topics/kit/Statements.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/opamps/OpAmpCalculations.h"
#include "topics/opamps/OpAmpCommon.h"
#include "platform/vb/Vb.h"
#include "values/Formatting.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace topics::opamps {

using namespace kit;
using values::CurrentText;
using values::ResistanceText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 48;
constexpr int kPages = 7;
constexpr int kGainFrequencyPage = 5;
constexpr int kCmrrPage = 6;

using W = OpAmpTheory;

const ValueButton kAcVoltage{"AC Voltage V", "Positive Voltage.", &W::InputVoltage, VoltageText};
const ValueButton kAmplification{"Amplification Av", "Positive Decimal No.", &W::AmplifierGain, roundedDecimal};
const ValueButton kInputVoltage{"Input Voltage", "Positive Voltage.", &W::InputVoltage, VoltageText};
const ValueButton kAmplifierGain{"Amplifier Gain", "Positive Decimal No.", &W::AmplifierGain, roundedDecimal};
const ValueButton kFeedback{"% Feedback", "Positive Decimal No.", &W::FeedbackPercent, percentText};

// One label index holds a different variable from page to page: the gain on pages 0 to 3, Rin on page 4, R2 on
// page 5 and the common input on page 6.
const Page kPageTable[kPages] = {
    opAmpPage("Inverting Long Tail Pair.", kCalculationTools, {kAcVoltage, kAmplification}),
    opAmpPage("Non-Inverting Long Tail Pair.", kCalculationTools, {kAcVoltage, kAmplification}),
    opAmpPage("Negative Feedback.", kCalculationTools, {kInputVoltage, kAmplifierGain, kFeedback}, 234),
    opAmpPage("Positive Feedback.", kCalculationTools, {kInputVoltage, kAmplifierGain, kFeedback}, 234),
    opAmpPage("Virtual Earth.", kCalculationTools,
              {{"Voltage Vin", "Positive Voltage.", &W::InputVoltage, VoltageText},
               {"Resistance Rin", "Resistance.", &W::InputResistance, ResistanceText}}),
    opAmpPage("Gain and Frequency Response.", kCalculationTools,
              {{"Input R1", "Resistance.", &W::ResistorR1, ResistanceText},
               {"Feedback R2", "Resistance.", &W::ResistorR2, ResistanceText}}),
    opAmpPage("Common Mode Rejection Ratio. CMRR.", kCalculationTools,
              {{"Output", "Positive Voltage.", &W::OutputVoltage, VoltageText},
               {"Common Input", "Positive Voltage.", &W::CommonInputVoltage, VoltageText},
               {"Open-Loop Gain", "Positive Integer No.", &W::OpenLoopGain, roundedDecimal}}),
};

const std::array<std::array<const char*, 4>, kPages> kTheory = {{
    {"The long-tailed pair, two NPN transistors with their emitters joined and one common emitter resistor, is the "
     "basis of the op-amp. The voltage that either transistor's conduction develops across the emitter resistor "
     "changes the collector current of the other.",
     "The amplifier has two inputs, inverting and non-inverting, and one output.",
     "INVERTING INPUT. A signal on the (-) input is phase-inverted between the base and collector of T1: more base "
     "current gives more collector current, a larger voltage drop across the collector load R1 and so a lower "
     "collector voltage.",
     nullptr},
    {"This page continues the previous one with the same pair of transistors, in the second configuration.",
     "NON-INVERTING INPUT. With the signal on the (+) input, the voltage at the top of Re follows T2's base with "
     "about half its swing, the other half standing across T2's own base-emitter junction. There "
     "is no phase change between emitter and collector, so T1's collector signal stays in phase with the input: T2 "
     "works as an emitter follower driving T1 through its emitter.",
     nullptr, nullptr},
    {"Negative feedback reduces the gain: part of the output is fed back to the input in antiphase through the "
     "feedback resistor and cancels part of the signal. The amount of feedback is given the symbol \xc3\x9f.",
     "As the gain rises, the feedback signal grows until it would cancel the input completely.",
     "The open-loop gain can be very large (100,000 or more), is quoted in decibels and varies between devices. "
     "With negative feedback the gain depends only on the input and feedback resistors, so an op-amp of another "
     "open-loop gain changes nothing.",
     "Closed-loop operation also counteracts changes of temperature. Open-loop use, with no feedback resistor, "
     "suits digital pulses and fast switching comparators."},
    {"Positive feedback increases the output amplitude.",
     "It is obtained by connecting the feedback resistor to the (+) input. It is regenerative, since more of the "
     "growing output is fed back, and is the basis of an oscillator.",
     "In amplifiers it is normally undesirable because it causes oscillation; careful placing of components and "
     "negative feedback prevent it.",
     nullptr},
    {"With a negligible current into the high impedance of the op-amp, no voltage develops across Rop. The (+) "
     "input is held at ground, so the (-) input is at ground too: the virtual earth. The input current can only "
     "flow through the feedback resistor towards the low impedance of the output.",
     "Rin and Rf are in series between the input and the output.",
     "The (-) input is a summing point, taken up again with the sum and difference amplifiers: the currents of "
     "several inputs can only flow in Rf, none in Rop, and the output results from their combination.",
     "With the supply across the zero line, the inputs may be positive or negative, and the current in Rf is the "
     "sum or difference of the input currents."},
    {"The graph shows gain against frequency for a typical op-amp. High gain is available only at the expense of "
     "bandwidth; a wide bandwidth needs a lower gain, and cascaded stages give more gain at high frequencies.",
     "The input and feedback resistors set the stage gain and with it the frequency response. Both scales of the "
     "graph are logarithmic.",
     "Op-amps differ and must suit the application: the 741 uses bipolar transistors and needs more input current "
     "than a MOSFET type, which has a much higher input impedance. Some devices offer an input-offset adjustment "
     "that zeroes the output when both inputs are equal.",
     "The slew rate, the rate at which the output can change, measured in V/\xc2\xb5s, matters little in student "
     "experiments but must be considered at higher frequencies to keep distortion low."},
    {"Ideally an op-amp, whose front end is a differential input stage, gives zero output when both inputs are at "
     "the same potential. In practice the more expensive devices come close.",
     "A signal present on both inputs is a 'common mode signal', often noise or interference picked up on the high "
     "impedance inputs. The ability to suppress it is the 'Common Mode Rejection Ratio' CMRR, quoted in decibels.",
     "The higher the CMRR the better; a typical data-sheet figure is about 90 dB. Devices with a high open-loop gain "
     "do best, as you can see by raising the default Open-Loop Gain to 1000.",
     "The numerical CMRR shown in the calculations window is how many times more the wanted signal is amplified "
     "than the common mode signal: 10,000 means that noise on both inputs comes out 10,000 times smaller than a "
     "wanted signal of the same size."},
}};

QString spaced(const QString& s) {
    return T(" ") + s + T(" ");
}

}  // namespace

OpAmpTheory::OpAmpTheory()
    : KitWindow({.name = "OpAmpTheory", .topicNumber = kTopicNumber, .heading = "OP-AMP THEORY", .inputs = 4}) {}

std::span<const Page> OpAmpTheory::pages() const {
    return kPageTable;
}

void OpAmpTheory::presetDefaults(int page) {
    InputVoltage = 0.2;
    AmplifierGain = 5;
    InputResistance = 1000;
    FeedbackPercent = 2.5;
    ResistorR1 = 1000;
    ResistorR2 = 100000;
    // The common mode values return to their defaults only when their own page is set up.
    if (page == kCmrrPage) {
        OutputVoltage = 0.05;
        CommonInputVoltage = 2.4;
        OpenLoopGain = 250;
    }
}

void OpAmpTheory::valueEntered(int page, int) {
    // The gain page never works with an input resistor larger than the feedback resistor: the value in use
    // replaces it at once, and its label shows it.
    if (page != kGainFrequencyPage || ResistorR1 <= ResistorR2) return;
    ResistorR1 = limitedInputResistor(ResistorR1, ResistorR2);
    const bool latch = values::InputLatch;
    values::InputLatch = true;
    if (!InputLabel.empty() && InputLabel[0]) InputLabel[0]->setCaption(ResistanceText(ResistorR1));
    values::InputLatch = latch;
}

void OpAmpTheory::drawPage(int page) {
    switch (page) {
        case 0: DrawInvertingLongTailPairPage(); break;
        case 1: DrawNonInvertingLongTailPairPage(); break;
        case 2: DrawNegativeFeedbackPage(); break;
        case 3: DrawPositiveFeedbackPage(); break;
        case 4: DrawVirtualEarthPage(); break;
        case 5: DrawGainFrequencyPage(); break;
        case 6: DrawCmrrPage(); break;
        default: break;
    }
}

void OpAmpTheory::TheoryButton() {
    const int p = page();
    if (p >= 0 && p < kPages)
        showTheory(kTheory[size_t(p)]);
    else
        showTheory(std::array<const char*, 4>{});
}

void OpAmpTheory::DrawInvertingLongTailPairPage() {
    longTailedPairPage(true);
}

void OpAmpTheory::DrawNonInvertingLongTailPairPage() {
    longTailedPairPage(false);
}

void OpAmpTheory::longTailedPairPage(bool inverting) {
    captionPage();
    const double vin = InputVoltage;
    // The pair: rail and wiring, the loads, the tail and both transistors.
    commands(200, 30,
             inverting ? T("C0 R150 L90 BD55 D20 BU20 BR30 D20 BD75 L30 BD59 L35 R100")
                       : T("C0 R150 L90 BD55 D20 BU20 BR30 D20 BD76 L30 BD58 L35 R100 BL65 BU149 R100"));
    if (inverting) smallDot(260, 90, 0);
    resistorV(290, 30, T("2"), 0, 0);
    // R1 drawn as the resistor symbol draws it, but with its name on its left: on the right it would fall on R2's
    // body beside it.
    line(0, 260, 30, 0, 12, 0);
    box(252, 42, 16, 32, 7, true);
    box(252, 42, 16, 32, 8, false);
    line(0, 260, 74, 0, 12, 0);
    text(237, 46, T("R1"), 0, 7);
    resistorV(275, inverting ? 182 : 183, T("e"), 8, 0);
    draw([] { drawing::symbols::EarthSymbol(300, 240); });
    if (inverting) smallDot(275, 180, 0);
    commands(200, 140, T("C0 R40 U13 D26 U13 M+20,-20 U20 BD80 U20 M-20,-20"));
    commands(350, 140, T("C0 L40 U13 D26 U13 M-20,-20 U20 BD80 U20 M+20,-20"));
    const int arrowColour = inverting ? 0 : 2;
    draw([&] { drawing::DrawArrowheadAtAngle(290, 160, 22, arrowColour, 11); });
    draw([&] { drawing::DrawArrowheadAtAngle(260, 160, 108, arrowColour, 11); });
    dot(200, 140, 4);
    dot(350, 140, 12);
    dot(360, 90, 5);
    labels({{230, 95, T("T1"), 0},
            {305, 95, T("T2"), 0},
            {320, 120, T("(+) Vin"), 12},
            {190, 120, T("(-) Vin"), 4},
            {350, 75, T("Vout"), 5}});

    const LongTailedPair p = longTailedPair(vin, AmplifierGain, inverting);
    text(350, 220, T("Amplifier Gain Av = ") + times() + T(" ") + p.gainText, 1, 8, true);
    if (inverting) {
        text(50, 100, T("Inverting Signal Path."), 9, 8, true);
        text(40, 180, T("Invert input Vin. = ") + VoltageText(vin), 4);
    } else {
        text(350, 190, T("Non-Inverting Signal Path."), 2);
        text(350, 170, T("Non-Invert input Vin. = ") + VoltageText(vin), 12);
    }
    text(480, 80, T("Vout = ") + VoltageText(p.output), 5);
    if (p.railed.saturated) text(480, 95, T("(saturated)"), 5);
    if (inverting) text(250, 290, T("Negative sign indicates phase inversion."), 0);

    // The signal's path over the pair, the zero lines and the waves on one scale; a saturated output is the ideal
    // wave flattened at the rail.
    const double rail = p.railed.saturated ? p.scale * kSupplyRail : std::numeric_limits<double>::infinity();
    const double outputWave = p.railed.saturated ? p.scale * p.railed.ideal : p.outputAmplitude;
    if (inverting) {
        commands(200, 140, T("C4 R40 C9 M+20,-20 U30 R100"));
        lineTo(100, 140, 145, 140, 0);
        lineTo(420, 80, 465, 80, 0);
        sineCurve(100, 140, p.inputAmplitude, 4, 45, 8);
        sineCurve(420, 80, outputWave, 5, 45, 8, 1, rail);
    } else {
        commands(350, 140, T("C12 L40 C2 M-20,+20 D21 L30 U21 M-20,-20 C9 M+20,-20 U30 R100"));
        lineTo(370, 140, 415, 140, 8);
        lineTo(210, 200, 255, 200, 8);
        lineTo(420, 80, 465, 80, 8);
        sineCurve(370, 140, p.inputAmplitude, 12, 45, 8);
        sineCurve(210, 200, p.emitterAmplitude, 2, 45, 8);
        sineCurve(420, 80, outputWave, 5, 45, 8, 1, rail);
    }
    smallDot(260, 90, 9);
    if (!inverting) smallDot(275, 181, 2);
    dot(200, 140, 4);
    dot(350, 140, 12);
    dot(360, 90, 5);
    smallDots(0, {{260, 30}, {290, 30}, {275, 239}, {300, 239}});
    text(20, 240, (inverting ? T("Vout = -Vin ") : T("Vout = Vin ")) + times() + T(" Av"), inverting ? 4 : 5, 8, true);

    beginCalculation(*this);
    // Vin as entered where the shown output needs it (12.345 x 5, not 12.35 x 5).
    const double gain = p.gain;
    const auto input = shownFactors<1>(
        {vin}, [gain, inverting](const std::array<double, 1>& f) { return inverting ? -(gain * f[0]) : gain * f[0]; },
        p.railed.ideal, VoltageText);
    text(10, 30,
         (inverting ? T("Vout = -") : T("Vout = ")) + input[0] + spaced(times()) + p.gainText + T(" = ") +
             VoltageText(p.railed.ideal),
         kCalculationColour);
    if (p.railed.saturated) text(10, 55, saturationText(p.railed) + T("."), kCalculationColour);
}

void OpAmpTheory::DrawNegativeFeedbackPage() {
    feedbackPage(false);
}

void OpAmpTheory::DrawPositiveFeedbackPage() {
    feedbackPage(true);
}

void OpAmpTheory::feedbackPage(bool positive) {
    captionPage();
    struct Colours {
        int input, gain, original, originalMarker, feedback, effective, newOutput, changed, newGain;
    };
    const Colours c = positive ? Colours{2, 8, 3, 3, 5, 1, 12, 4, 4} : Colours{12, 4, 1, 4, 5, 2, 9, 5, 4};
    const double vin = InputVoltage, av = AmplifierGain, percent = FeedbackPercent;
    const FeedbackStage f = feedbackStage(vin, av, percent, positive);
    const QString sign = positive ? T("+") : T("-");
    // The new gain's denominator: 1 + Av × ß with negative feedback, 1 - Av × ß with positive.
    const QString loopSign = positive ? T("-") : T("+");
    const QString pp = T("p-p");

    text(350, 50, T("Input Signal = ") + VoltageText(vin) + pp, c.input);
    text(350, 65, T("Amplifier Av = ") + roundedDecimal(av), c.gain);
    text(350, 80, T("Original Output (Vo) = ") + VoltageText(f.original) + pp, c.original);
    // A new gain that is a division by zero leaves the new gain, the new output, the feedback taken from it and
    // the effective input out.
    if (f.newGainValid) {
        // No feedback is no voltage of either phase: a zero carries no sign.
        text(350, 95,
             T("Feedback @ ") + roundedDecimal(percent) + T("% = ") + (f.feedback != 0 ? sign : QString()) +
                 VoltageText(f.feedback) + pp,
             c.feedback);
        text(350, 110, T("Effective input = ") + VoltageText(f.effective) + pp, c.effective);
        text(350, 125, T("New Output (Vo') = ") + VoltageText(f.newOutput) + pp, c.newOutput);
        text(350, 140, (positive ? T("Amplifier Av risen to ") : T("Amplifier Av fallen to ")) + roundedDecimal(f.newGain),
             c.changed);
    }

    const QString b = beta();
    text(20, 235, T("Original Output voltage = Input voltage ") + times() + T(" Av"), c.original, 8, true);
    text(20, 250, T("Feedback voltage = ") + b + T(" ") + times() + T(" New Output voltage"), c.feedback, 8, true);
    fraction(20, 270, T("New Av"), true, T("Av"), T("1 ") + loopSign + T(" (Av ") + times() + T(" ") + b + T(")"),
             c.newGain, 8, true);
    text(20, 290, T("Effective Input = Input voltage ") + sign + T(" (") + b + T(" ") + times() + T(" Vo')"),
         c.effective, 8, true);
    text(20, 305, T("New Output voltage = Input voltage ") + times() + T(" New Av"), c.newOutput, 8, true);
    text(380, 175, b + T(" = amount of feedback."), 0, 8, true);
    fraction(380, 195, QString(), true, T("Feedback%"), T("100"), 0, 8, true);
    text(380, 215, T("Av = Stage gain."), 0, 8, true);

    beginCalculation(*this);
    const QString x = spaced(times());
    const double fraction100 = percent / 100;
    // Each line's values with the digits its shown result needs (12.345 x 5, the feedback fraction's 0.12345).
    using Two = std::array<double, 2>;
    const auto original =
        shownFactors<2>({vin, av}, [](const Two& g) { return g[0] * g[1]; }, f.original, N, VoltageText);
    workedLine(10, 30,
         T("Original Output Voltage = ") + original[0] + x + original[1] + T(" = ") + N(f.original) + T(" = ") +
             VoltageText(f.original),
         kCalculationColour);
    const auto percentText = shownFactors<1>(
        {percent}, [](const std::array<double, 1>& g) { return g[0] / 100; }, fraction100, N);
    fractionThen(10, 60, b, true, percentText[0], T("100"), kCalculationColour, T(" = ") + N(fraction100), false, 5);
    const auto loop = f.newGainValid ? shownFactors<2>(
                                           {av, fraction100},
                                           [positive](const Two& g) {
                                               return positive ? g[0] / (1 - g[0] * g[1]) : g[0] / (1 + g[0] * g[1]);
                                           },
                                           f.newGain, N)
                                     : std::array<QString, 2>{N(av), N(fraction100)};
    fractionThen(10, 90, T("New Av"), true, loop[0], T("1 ") + loopSign + T(" (") + loop[0] + x + loop[1] + T(")"),
                 kCalculationColour,
                 f.newGainValid ? T("= ") + N(f.newGain) : (f.loop == 1 ? infiniteResult() : QString()));
    if (f.runaway) {
        text(10, 120,
             T("Av ") + times() + T(" ") + beta() + T(" = ") + N(f.loop) + T(", 1 or more: the feedback alone"),
             kCalculationColour);
        text(10, 140, T("sustains the output, which runs to a rail or oscillates."), kCalculationColour);
    }
    if (f.newGainValid) {
        // Each line's rounded factors carry the digits its result needs.
        const double v = vin, share = fraction100;
        // The plain result and its unit form both: 0.20 x 4.444 is 888.80 mV, the shown 888.89 mV needs 4.44444.
        const auto both = [](double result) {
            return [result](double worked) {
                return givesN(worked, result) && VoltageText(worked) == VoltageText(result);
            };
        };
        // An entered input and feedback fraction carry their digits too (12.345 x 4.4444, 0.12345 x 0.6183), and
        // a result of many figures (666666.67, 5.33191E-05) the decimals it needs.
        const auto out = workedFactorsUntil<2>(
            {v, f.newGain}, [](const Two& g) { return g[0] * g[1]; }, both(f.newOutput), 8);
        workedLine(10, 120,
             T("New Output Voltage = ") + out.texts[0] + x + out.texts[1] + T(" = ") + N(f.newOutput) + T(" = ") +
                 VoltageText(f.newOutput),
             kCalculationColour);
        const auto back = workedFactorsUntil<2>(
            {share, f.newOutput}, [](const Two& o) { return o[0] * o[1]; }, both(f.feedback), 8);
        workedLine(10, 150,
             T("Feedback Voltage = ") + back.texts[0] + x + back.texts[1] + T(" = ") + N(f.feedback) + T(" = ") +
                 VoltageText(f.feedback),
             kCalculationColour);
        const auto in = workedFactorsUntil<2>(
            {v, f.feedback}, [&](const Two& e) { return positive ? e[0] + e[1] : e[0] - e[1]; }, both(f.effective), 8);
        workedLine(10, 180,
             T("Effective Input = ") + in.texts[0] + spaced(sign) + in.texts[1] + T(" = ") + N(f.effective) + T(" = ") +
                 VoltageText(f.effective),
             kCalculationColour);
    }

    // The amplifier here is ideal; an op-amp on the window's +/-12 V rails could not give such an output. The
    // voltages are peak-to-peak, so the rails allow a swing of twice 12 V.
    const double swing = 2 * kSupplyRail;
    if (std::fabs(f.original) > swing || (f.newGainValid && std::fabs(f.newOutput) > swing))
        text(10, 210,
             T("Beyond 24Vp-p an op-amp on ") + QChar(0xB1) + T("12V saturates: these are ideal figures."),
             kCalculationColour);

    // The waves are drawn on the picture at the calculation's offset and scale, 180 units a cycle.
    drawing::CurrentPicture = Picture1.data();
    // The time axis in the waves' own frame, through their zero crossings.
    line(0, 100, 120, 225, 0, 8);
    // The waves share the scale the original output (or a 1 V base, when that output is 0 V) sets; the original
    // output's own wave is drawn at its own size, flat when it is 0 V.
    const double ai = f.scale * vin, af = f.scale * f.feedback, an = f.scale * f.newOutput, ao = f.scale * f.original,
                 ae = f.scale * f.effective;
    sineCurve(100, 120, ai, c.input, 90, 4, 2);
    if (f.newGainValid) {
        sineCurve(100, 120, positive ? af : -af, c.feedback, 90, 4, 2);
        sineCurve(100, 120, an, c.newOutput, 90, 4, 2);
    }
    sineCurve(100, 120, ao, c.original, 90, 4, 2);
    if (f.newGainValid) sineCurve(100, 120, ae, c.effective, 90, 4, 2);

    const auto marker = [](double y, double from, double length, int colour, const QString& label, int labelX,
                           int labelDy) {
        if (!std::isfinite(y)) return;
        line(3, from, y, length, 0, colour);
        draw([&] { text(labelX, vb::checkedInt16(vb::roundHalfEven(y)) + labelDy, label, colour); });
    };
    marker(120 - ai, 150, 100, c.input, T("Input Signal."), 250, -12);
    if (f.newGainValid) {
        marker(positive ? 120 - af : 120 + af, 150, -100, c.feedback, T("Feedback."), 50, 0);
        // Close to the input's marker, the label stands below its line, clear of "Input Signal." above.
        const int lift = std::fabs(an - ai) < 14 ? 3 : -12;
        marker(120 - an, 150, 100, c.newOutput, T("New Output Amplitude."), 190, lift);
    }
    // Below the original output's trough from x 250, where a deeper wave (the new output with positive feedback,
    // the input below unity gain) still runs 0.87 of its depth down; then the label stands right of the waves' end.
    double deepest = std::max(std::fabs(ai), std::fabs(ao));
    if (f.newGainValid) deepest = std::max({deepest, std::fabs(an), std::fabs(ae)});
    const int originalX = values::kSqrt3 / 2 * deepest > std::fabs(ao) ? 282 : 250;
    marker(120 + ao, 240, 100, c.originalMarker, T("Original Output."), originalX, 0);
    // Left of where the waves begin (x 100), so their first rise never runs through it.
    if (f.newGainValid) marker(120 - ae, 150, -100, c.effective, T("Effective Input."), 8, -12);
}

void OpAmpTheory::DrawVirtualEarthPage() {
    captionPage();
    const double vin = InputVoltage, rin = InputResistance;
    constexpr double kRadians = values::kRadiansPerDegree;
    circle(-4, 230, 70, 90, 7, 1, 270 * kRadians, 325 * kRadians);
    circle(-4, 230, 186, 90, 7, 1, 35 * kRadians, 90 * kRadians);
    circle(-4, 340, 128, 90, 7, 1, 147 * kRadians, 215 * kRadians);
    commands(100, 100, T("c0 R40 BR60 R30 nr20 U30 M+110,+58 R30 L30 M-110,+58 U30 nr 20 L30 R30 U55"));
    text(240, 85, T("-"), 0, 10, true);
    text(240, 155, T("+"), 0, 10, true);
    resistorH(250, 50, T("f"), 0, 0);
    draw([] { drawing::symbols::EarthSymbol(230, 217); });
    commands(200, 156, T("c0 nr51 D60 L50 R100"));
    commands(200, 100, T("U50 R60 br55 r40 d78 r30"));
    resistorV(250, 100, T("op"), 8, 0);
    commands(300, 70, T("c8 d35 bd45 d35"));
    text(305, 70, T("+V"), 8);
    text(305, 173, T("-V"), 8);
    text(110, 130, T("Virtual Earth"), 6);
    commands(180, 130, T("c6 M+20,-30"));
    dot(200, 100, 6);
    text(120, 110, T("Vin"), 4);
    text(350, 30, T("Iin"), 9);
    // The input current flows through Rin and Rf; none flows through Rop.
    commands(120, 80, T("c9 R70 U20 R150 r10 d62 r20"));
    arrowRight(240, 60, 9, 7);
    line(2, 193, 105, 45, 0, 12);
    lineFromPen(0, 47, 12);
    lineFromPen(-45, 0, 12);
    lineFromPen(0, 60, 12);
    dot(100, 100, 9);
    dot(385, 128, 4);

    text(400, 60, T("Vin = ") + VoltageText(vin), 4, 8, true);
    resistorH(129, 100, T("in"), 2, rin);
    text(400, 80, T("Rin = ") + ResistanceText(rin), 2, 8, true);
    const VirtualEarth v = virtualEarth(vin, rin);
    text(400, 100, T("Iin = ") + CurrentText(v.current), 9, 8, true);
    text(25, 160, T("Virtual Earth = ") + VoltageText(v.earth), 6, 8, true);  // clear of the wire at 200
    text(210, 195, T("Current considered almost zero."), 12, 8, true);
    smallDots(0, {{200, 216}, {230, 216}, {355, 128}});
    fraction(20, 240, T("Iin"), true, T("Vin"), T("Rin"), 9, 8, true);
    text(20, 270, T("Virtual Earth = Vin - (Rin ") + times() + T(" Iin)"), 6, 8, true);
    text(20, 290, T("Note. Virtual earth effectively zero volts."), 4, 8, true);

    beginCalculation(*this);
    calculationFraction(25, T("Iin"), enteredText(vin), enteredText(rin),
                        T(" = ") + N(v.current) + T(" = ") + CurrentText(v.current));
    // The current with the figures that give the shown earth again: 0.20 - (99999999 x 2E-09) would leave 2nV.
    const QString vinText = N(vin), rinText = N(rin);
    const double shownVin = worked_detail::valueOf(vinText), shownRin = worked_detail::valueOf(rinText);
    const auto current = workedFactorsUntil<1>(
        {v.current}, [&](const std::array<double, 1>& i) { return shownVin - shownRin * i[0]; },
        [&](double worked) { return std::fabs(worked - v.earth) <= 1e-9 * std::fabs(shownVin); }, 10);
    workedLine(10, 50,
               T("Virtual Earth = ") + vinText + T(" - (") + rinText + spaced(times()) + current.texts[0] + T(")") +
                   T(" = ") + N(v.earth) + T(" = ") + VoltageText(v.earth),
               kCalculationColour);
}

void OpAmpTheory::DrawGainFrequencyPage() {
    captionPage();
    opAmp(160, 100);
    dot(55, 115, 4);
    dot(259, 135, 4);
    commands(130, 115, T("c0 u35 r25 br60 r25 d55 bl110 bd20 l30 d30"));
    draw([] { drawing::symbols::EarthSymbol(100, 185); });
    commands(320, 89, T("c0 d180 r240"));
    arrowUp(320, 89, 0, 8);
    arrowRight(560, 269, 0, 8);
    lineTo(320, 115, 540, 268, 9);
    // Seven decades on both axes.
    double multiplier = 1;
    int across = 0;
    for (double y = 240; y >= 100; y -= 22) {
        multiplier *= 10;
        across += 30;
        const QString decade = DecadeText(multiplier);
        text(280, int(y), decade, 4);
        // Each frequency centred where the first, "10", stands, so that 100k and 1M do not run together.
        draw([&] {
            text(vb::checkedInt16(vb::roundHalfEven(306 + across - drawing::textWidth(decade) / 2)), 270, decade, 1);
        });
    }
    text(270, 70, T("Voltage Gain."), 4);
    text(470, 283, T("Frequency (Hz)"), 1);  // clear below the decades

    const double r1 = limitedInputResistor(ResistorR1, ResistorR2), r2 = ResistorR2;
    resistorH(59, 115, T("1"), 6, r1);
    resistorH(148, 80, T("2"), 2, r2);
    const GainFrequency g = gainFrequency(r1, r2);
    draw([&] {
        // Above the closed-loop arrow; where the open-loop line crosses that place (high gains) the label moves to
        // the right of the cut-off, where the line has already passed below. The axis labels have set the font.
        const QString label = T("Closed Loop Gain.");
        const double lineThere = 320 + g.length - 13 * 220 / 153.0;
        const double x = 330 + drawing::textWidth(label) + 4 > lineThere ? 320 + g.length + 6 : 330;
        text(vb::checkedInt16(vb::roundHalfEven(x)), vb::checkedInt16(vb::roundHalfEven(257 - g.height)), label, 5);
    });
    draw([&] {
        horizontalDimension(320, 270 - g.height, vb::checkedInt16(vb::roundHalfEven(g.length / 2)), 5, QString(), true,
                            true);
    });
    line(3, 320 + g.length, 264 - g.height, 0, g.height, 12);
    draw([&] {
        // Beside the dash-dot line, but kept inside the picture when the line lies near its right edge (low gains);
        // the closed-loop label just printed has set the same font.
        const QString label = T("Frequency cut off point.");
        const double room = 701 - kOpAmpXOffset - 2 - drawing::textWidth(label);
        const double x = std::min(std::max(double(300 + g.length), 324.0), room);  // clear of the gain axis
        // Near unity gain the label, held inside the picture, would stand on the open-loop line's foot: it rises
        // clear of it.
        const double y = std::min(234 - g.height, 222.0);
        text(vb::checkedInt16(vb::roundHalfEven(x)), vb::checkedInt16(vb::roundHalfEven(y)), label, 12);
        // The open-loop line's name beside its upper part; from a gain of about 500 the closed-loop and cut-off
        // labels rise into that place, and the name stands beside the line's lower part, below both of them.
        const bool low = g.height >= 60;
        text(low ? 488 : 390, low ? 215 : 150, T("Open Loop Gain."), 9);
    });
    smallDots(0, {{130, 115}, {240, 135}});
    fraction(20, 270, T("Gain Av = -"), false, T("R2"), T("R1"), 5, 8, true);
    text(20, 295, T("Negative sign indicates inverted output."), 0, 8, true);

    beginCalculation(*this);
    double gain = 0;
    // The resistors as entered where the shown gain needs them (100000 / 12.345, not 12.35).
    const auto ratio = shownFactors<2>({r2, r1}, [](const std::array<double, 2>& f) { return f[0] / f[1]; }, r2 / r1, N);
    fraction(10, 30, T("Gain Av = -"), false, ratio[0], ratio[1], kCalculationColour);
    if (divideInto(gain, r2, r1)) text(penX() + 10, 30, T(" = -") + N(gain), kCalculationColour);
    // The graph's top decade is the open-loop line's own: a larger gain is drawn at the largest it plots.
    if (gain > g.plottedGain && g.plottedGain > 0) {
        text(10, 60, T("The graph plots a gain of 1M at most:"), kCalculationColour);
        text(10, 78, T("higher gains leave almost no bandwidth."), kCalculationColour);
    }
}

void OpAmpTheory::DrawSignalWave(int x, int y, int mode, double amplitude, int colour) {
    if (mode < 0 || mode > 2) return;
    sineCurve(x, y, mode == 2 ? -amplitude : amplitude, colour, 90, mode == 0 ? 4 : 8, 1.0 / 3);
}

void OpAmpTheory::DrawCmrrPage() {
    captionPage();
    const double vo = OutputVoltage, vcm = CommonInputVoltage, aol = OpenLoopGain;
    const CommonModeRejection r = commonModeRejection(vo, vcm, aol);
    const QString acmText = roundedDecimal(r.commonGain), aolText = roundedDecimal(aol),
                  cmrrText = roundedDecimal(r.decibels);
    text(250, 25, T("Open-Loop Voltage Gain = ") + aolText, 4, 8, true);
    opAmp(290, 100);
    commands(120, 240, T("c0 u20 bu50 u55 r50 br50 r55 bd40 l85 d16 bd50 d20 bu106 br175 r50"));
    text(160, 75, T("Wanted signal V"), 9);
    DrawSignalWave(180, 115, 1, 10, 9);
    // Left of the input's lead (x 120), further left for a long reading.
    const QString noise = T("or noise?) = ") + VoltageText(vcm);
    const int noteX = int(std::clamp(std::floor(117 - printedWidth(noise)), -50.0, 5.0));
    labels({{noteX, 200, T("Common input"), 12}, {noteX, 215, T("V (interference"), 12}, {noteX, 230, noise, 12}});
    DrawSignalWave(105, 197, 0, 20, 12);
    DrawSignalWave(175, 197, 0, 20, 12);
    draw([] { drawing::symbols::EarthSymbol(120, 240); });
    draw([] { drawing::symbols::EarthSymbol(190, 240); });
    DrawSignalWave(420, 100, 2, 20, 5);
    text(390, 145, T("Output V = ") + VoltageText(vo), 5);
    dot(417, 135, 5);
    fractionThen(220, 250, T("Common Mode Gain"), true, T("Output V"), T("Common input V"), 2, T(" = ") + acmText, true,
                 10, true);
    // With no open-loop gain the ratio is 0, whose logarithm has no value: no decibels are shown (0 dB is a ratio
    // of 1).
    const bool inDecibels = r.ratio > 0;
    fractionThen(170, 290, T("CMRR = 20 logsub(10)"), false, T("Open-Loop Voltage Gain"), T("Common Mode Gain"), 1,
                 inDecibels ? T(" = ") + cmrrText + T(" dB") : T(" cannot be worked"), true, 10, true);

    beginCalculation(*this);
    const auto common = shownFactors<2>(
        {vo, vcm}, [](const std::array<double, 2>& f) { return f[0] / f[1]; }, r.commonGain, roundedDecimal);
    calculationFraction(30, T("Common Mode Gain"), common[0], common[1], T(" = ") + acmText);
    // The ratio carries the digits its shown decibels need (20 log 0.273 is -11.28 dB, the ratio 250 / 916.67 gives
    // -11.29 dB), and the common mode gain those the ratio needs (250 / 0.0208 would be 12019, not 12000).
    const QString ratioText = r.ratio > 0
                                  ? workedFactorsUntil<1>(
                                        {r.ratio}, [](const std::array<double, 1>& q) { return 20 * std::log10(q[0]); },
                                        [&](double worked) { return roundedDecimal(worked) == cmrrText; }, 7)
                                        .texts[0]
                                  : N(r.ratio);
    const auto acm = workedFactorsUntil<1>(
        {r.commonGain}, [&](const std::array<double, 1>& g) { return aol / g[0]; },
        [&](double worked) { return readsAsN(worked, ratioText); });
    fraction(10, 65, T("CMRR = 20 logsub(10)"), false, N(aol), acm.texts[0], kCalculationColour);
    const int logX = penX() + 10;
    int width = 0;
    draw([&] {
        drawing::PrintSubSupText(logX, 65, T(" = 20 logsub(10) ( ") + ratioText + T(" )"), kCalculationColour, 8,
                                 width);
    });
    // On its own line: a small common mode gain written with the ratio's digits leaves no room on the first.
    text(10, 95,
         inDecibels ? T("CMRR = ") + cmrrText + T(" dB") : T("CMRR cannot be worked: the logarithm of 0 has no value."),
         kCalculationColour);
}

}  // namespace topics::opamps
