// AC measurements: seven pages on the amplitude, phase, frequency and period of sine waves.
#include "topics/ac/ACmeasurement.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/ac/AcCommon.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Constants.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <array>
#include <cmath>

namespace topics::ac {

namespace {

constexpr int kTopicNumber = 12;

using values::AngleText;
using values::TimeText;
using values::VoltageText;

const Page kPageTable[] = {
    {.title = "RMS Voltage.",
     .tools = kCalculationTools,
     .buttons = {{"RMS Value", "Positive Voltage.", &ACmeasurement::Voltage, VoltageText}},
     .xOffset = kAcXOffset,
     .calcboxHeight = 148},
    {.title = "Peak Voltage.",
     .tools = kCalculationTools,
     .buttons = {{"Peak Value", "Positive Voltage.", &ACmeasurement::Voltage, VoltageText}},
     .xOffset = kAcXOffset,
     .calcboxHeight = 148},
    {.title = "Peak - Peak Voltage.",
     .tools = kCalculationTools,
     .buttons = {{"Peak-to-Peak", "Positive Voltage.", &ACmeasurement::Voltage, VoltageText}},
     .xOffset = kAcXOffset,
     .calcboxHeight = 148},
    {.title = "Combining AC Voltages.",
     .tools = kCalculationTools,
     .buttons = {{"Voltage V1", "Positive Voltage.", &ACmeasurement::VoltageV1, VoltageText},
                 {"Voltage V2", "Positive Voltage.", &ACmeasurement::VoltageV2, VoltageText},
                 {"Phase", "Angle.", &ACmeasurement::PhaseAngle, AngleText}},
     .xOffset = kAcXOffset,
     .calcboxHeight = 167},
    {.title = "Angular Values.",
     .tools = kCalculationTools,
     .buttons = {{"V Peak", "Positive Voltage.", &ACmeasurement::Voltage, VoltageText},
                 {"Frequency F", "Frequency.", &ACmeasurement::Frequency, frequencyText},
                 {"Phase Angle \xc3\xb8", "Angle.", &ACmeasurement::PhaseAngle, AngleText}},
     .xOffset = kAcXOffset,
     .calcboxHeight = 148},
    {.title = "Frequency Measurement.",
     .tools = kCalculationTools,
     .buttons = {{"Period t", "Time.", &ACmeasurement::Period, TimeText}},
     .xOffset = kAcXOffset,
     .calcboxHeight = 148},
    {.title = "Period of AC Sine Wave.",
     .tools = kCalculationTools,
     .buttons = {{"Peak Amplitude", "Positive Voltage.", &ACmeasurement::Voltage, VoltageText},
                 {"Frequency", "Frequency.", &ACmeasurement::Frequency, frequencyText}},
     .xOffset = kAcXOffset,
     .calcboxHeight = 148},
};

// The limited values: pages, button and the largest magnitude it takes.
constexpr PageLimit kLimits[] = {{3, 3, 2, 90}, {4, 4, 2, 180}, {6, 6, 1, 10000}};

// Pages 0 to 2: which quantity the entered voltage is, and how each quantity is drawn.
enum Quantity { Rms, Peak, PeakToPeak };

struct Formula {
    bool isFraction;
    const char* name;
    const char* numerator;
    const char* denominator;
    int colour;
};

struct AmplitudePage {
    const char* heading;
    int waveColour, peakColour, peakToPeakColour;
    std::array<Formula, 2> formulas;  // at y 260 and 290
    std::array<Quantity, 3> valueOrder;
    std::array<int, 3> valueColours;
};

// "\xc3\x97" is the multiplication sign.
const AmplitudePage kAmplitudePages[] = {
    {"Voltage or Current alternating sinewave.",
     4,
     12,
     6,
     {{{true, "Peak", "RMS", "0.707", 12}, {false, "Peak-to-Peak = Peak \xc3\x97 2 ", nullptr, nullptr, 6}}},
     {Rms, Peak, PeakToPeak},
     {5, 12, 6}},
    {"Voltage or current alternating sinewave.",
     1,
     12,
     9,
     {{{false, "Peak-to-Peak = Peak \xc3\x97 2 ", nullptr, nullptr, 9}, {true, "RMS", "Peak", "1.414", 5}}},
     {Peak, PeakToPeak, Rms},
     {12, 9, 5}},
    {"Voltage or current alternating sinewave.",
     2,
     9,
     6,
     {{{true, "Peak", "Peak-to-Peak", "2", 9}, {true, "RMS", "Peak-to-Peak \xc3\x97 0.5", "1.414", 5}}},
     {PeakToPeak, Peak, Rms},
     {6, 9, 5}},
};

const char* const kQuantityName[] = {"RMS = ", "Peak = ", "Peak-to-Peak = "};

}  // namespace

ACmeasurement::ACmeasurement()
    : KitWindow({.name = "ACmeasurement", .topicNumber = kTopicNumber, .heading = "AC MEASUREMENTS", .inputs = 4}) {}

std::span<const Page> ACmeasurement::pages() const {
    return kPageTable;
}

void ACmeasurement::createOwnControls(QWidget*) {
    layOutAcPanel(*this);
}

void ACmeasurement::presetDefaults(int) {
    Voltage = 100;
    VoltageV1 = 100;
    VoltageV2 = 200;
    PhaseAngle = 60;
    Frequency = 50;
    Period = 0.002;
}

void ACmeasurement::valueEntered(int page, int index) {
    // The pages work with magnitudes: a negative entry is taken as positive, and the label shows the value in use.
    if (double* value = buttonValue(*this, index); value && *value < 0) {
        *value = std::fabs(*value);
        relabel(*this, index, currentPage().buttons[size_t(index)].labelText(*this));
    }
    limitByTable(*this, page, index, kLimits);
}

void ACmeasurement::drawPage(int page) {
    switch (page) {
        case 0:
        case 1:
        case 2:
            amplitudePage(page);
            break;
        case 3:
            CombiningVoltagesPage();
            break;
        case 4:
            AngularValuesPage();
            break;
        case 5:
            FrequencyPage();
            break;
        case 6:
            PeriodPage();
            break;
        default:
            break;
    }
}

void ACmeasurement::TheoryButton() {
    switch (page()) {
        case 0:
        case 1:
        case 2:
            showTheory(std::array<const char*, 4>{
                "The sine wave is the accepted way of representing an alternating voltage or current. Its shape "
                "comes from a generator whose single loop of wire turns once through a magnetic field for every "
                "cycle. The amplitude of the wave is measured as its peak, its peak-to-peak or its RMS "
                "(root-mean-square) value.",
                "The RMS value has the same energy content, the same heating effect, as a DC voltage or current of "
                "that value. 250V AC mains has a peak value of about 354V and a peak-to-peak value of about 707V.",
                "AC voltages and currents are taken as RMS values unless stated otherwise. The formulae convert one "
                "measure into the others.",
                nullptr});
            break;
        case 3:
            showTheory(std::array<const char*, 4>{
                "When two out-of-phase AC voltages appear across a circuit, their resultant phase angle depends on "
                "the capacitive and inductive elements of the circuit, a series or parallel tuned circuit for "
                "example.",
                "Out-of-phase voltages cannot simply be added: the amplitude and phase angle of the result depend on "
                "the relative amplitudes and angles of V1 and V2.",
                "V1 is fixed at 0\xc2\xb0 and V2 is displaced by the phase difference \xc3\xb8. Va and Vb are V1 and "
                "V2 with the phase correction, two temporary values that make the formula simpler. To check it, "
                "give both waves equal amplitudes with a phase angle of 90\xc2\xb0 and compare the calculations as "
                "the angle changes.",
                "Pythagoras' theorem is then applied to the corrected values."});
            break;
        case 4:
            showTheory(std::array<const char*, 4>{
                "A sine wave has two parameters, its amplitude and its frequency. Its instantaneous values of V or I "
                "occur throughout the cycle.",
                "The angular value is the instantaneous value at a particular angle within the 360\xc2\xb0 of the "
                "cycle.",
                "Angular values do not depend on the frequency, but the time t1 taken to reach the angle is useful: "
                "it is, for example, the turn-on time of an SCR or thyristor power regulator, varied with the "
                "power the load demands.",
                "The SCR power regulation topic explains this further."});
            break;
        case 5:
            showTheory(std::array<const char*, 4>{
                "This is a further view of the sine wave, in which its frequency is to be found. The amplitude is "
                "measured on the vertical scale and time on the horizontal scale.",
                "The frequency is the number of complete waveforms in one second. The period is the time of one "
                "cycle; the wavelength is the distance the wave travels in that time.",
                "The frequency is the reciprocal of the period t: a period of 25ms gives 1/.025 = 40Hz.",
                "Does a higher frequency give more or fewer cycles per second?"});
            break;
        case 6:
            showTheory(std::array<const char*, 4>{
                "The period of a sine wave is a measure of its frequency: 50Hz, the UK mains frequency, has a period "
                "of 20ms or 0.02s.",
                "Try frequencies about this value and see whether the period rises or falls as the frequency rises.",
                nullptr, nullptr});
            break;
        default:
            showTheory(std::array<const char*, 4>{});
            break;
    }
}

void ACmeasurement::amplitudePage(int page) {
    const AmplitudePage& d = kAmplitudePages[page];
    captionPage();
    const double v = Voltage;
    double value[3] = {};
    switch (page) {
        case 0:
            value[Rms] = v;
            value[Peak] = v * values::kSqrt2;
            value[PeakToPeak] = value[Peak] * 2;
            break;
        case 1:
            value[Rms] = v * values::kInvSqrt2;
            value[Peak] = v;
            value[PeakToPeak] = v * 2;
            break;
        default:
            value[Rms] = v / 2 * values::kInvSqrt2;
            value[Peak] = v / 2;
            value[PeakToPeak] = v;
            break;
    }

    text(30, 30, QString::fromUtf8(d.heading), 0, 8, true, drawing::Underlined);
    line(0, 100, 120, 180, 0, 0);
    sineChain({100, 120, 360, 0.5, 1, 50, d.waveColour});
    line(0, 70, 70, 65, 0, 1);
    line(0, 70, 120, 25, 0, 1);
    verticalDimension(70, 120, 18, d.peakColour, false, QStringLiteral("Peak"), false, true);
    // The peak-to-peak lines and arrows span the wave's crest (y 70) to its trough (y 170).
    line(0, 243, 170, 65, 0, 4);
    line(0, 160, 70, 150, 0, 4);
    verticalDimension(308, 170, 42.5, d.peakToPeakColour, false, QStringLiteral("Peak-to-Peak"), true, true);
    text(215, 85, QStringLiteral("RMS Value"), 5);
    line(2, 100, 84, 180, 0, 5);
    for (int i = 0; i < 2; ++i) {
        const Formula& f = d.formulas[size_t(i)];
        const int y = 260 + 30 * i;
        if (f.isFraction)
            fraction(0, y, QString::fromUtf8(f.name), true, QString::fromUtf8(f.numerator),
                     QString::fromUtf8(f.denominator), f.colour, 8, true);
        else
            text(0, y, QString::fromUtf8(f.name), f.colour, 8, true);
    }
    for (int i = 0; i < 3; ++i) {
        const Quantity q = d.valueOrder[size_t(i)];
        text(400, 50 + 20 * i, QString::fromLatin1(kQuantityName[q]) + VoltageText(value[q]), d.valueColours[size_t(i)],
             8, true);
    }

    beginCalculation(*this);
    const QString x = times();
    // 0.707 and 1.414 stand for 1 / root 2 and root 2: each is written with the digits its result needs.
    const auto over = [](double divisor, double dividend) { return dividend / divisor; };
    // The entered voltage is written with the digits it was entered with (12.345, not 12.35), and each divisor with
    // those its shown result needs as a number and in its unit form (0.47 / 0.707 is 664.78mV, the shown 664.68mV
    // needs 0.70711; 150000 / 1.4142136 is 106066.01, the shown 106066.02 needs 1.41421356). halves is 2 where
    // the line halves the voltage first.
    const QString entered = enteredText(v);
    const auto divisorFor = [&](const QString& own, double divisor, double result, double halves = 1) {
        return shownFactors<2>(
            {entered, own}, {v, divisor}, [&](const std::array<double, 2>& f) { return f[0] / halves / f[1]; },
            [&](double worked) { return givesN(worked, result) && VoltageText(worked) == VoltageText(result); }, 8)[1];
    };
    switch (page) {
        case 0:
            fraction(10, 25, QStringLiteral("Peak"), true, entered,
                     divisorFor(factorText(values::kInvSqrt2, value[Peak], over, v), values::kInvSqrt2, value[Peak]),
                     kCalculationColour);
            text(penX() + 10, 25,
                 QStringLiteral(" = ") + N(value[Peak]) + QStringLiteral(" = ") + VoltageText(value[Peak]),
                 kCalculationColour);
            text(10, 50,
                 QStringLiteral("Peak-to-Peak = ") + factorText(value[Peak], 2, value[PeakToPeak]) +
                     QStringLiteral(" ") + x + QStringLiteral(" 2 = ") + N(value[PeakToPeak]) + QStringLiteral(" = ") +
                     VoltageText(value[PeakToPeak]),
                 kCalculationColour);
            break;
        case 1:
            text(10, 25,
                 QStringLiteral("Peak-to-Peak = ") + entered + QStringLiteral(" ") + x + QStringLiteral(" 2 = ") +
                     N(value[PeakToPeak]) + QStringLiteral(" = ") + VoltageText(value[PeakToPeak]),
                 kCalculationColour);
            fraction(10, 50, QStringLiteral("RMS"), true, entered,
                     divisorFor(factorText(values::kSqrt2, value[Rms], over, v), values::kSqrt2, value[Rms]),
                     kCalculationColour);
            text(penX() + 10, 50,
                 QStringLiteral(" = ") + N(value[Rms]) + QStringLiteral(" = ") + VoltageText(value[Rms]),
                 kCalculationColour);
            break;
        default:
            fraction(10, 25, QStringLiteral("Peak"), true, entered, QStringLiteral("2"), kCalculationColour);
            text(penX() + 10, 25,
                 QStringLiteral("= ") + N(value[Peak]) + QStringLiteral(" = ") + VoltageText(value[Peak]),
                 kCalculationColour);
            fraction(10, 55, QStringLiteral("RMS"), true, entered + QStringLiteral(" ") + x + QStringLiteral(" 0.5"),
                     divisorFor(factorText(values::kSqrt2, value[Rms], over, v / 2), values::kSqrt2, value[Rms], 2),
                     kCalculationColour);
            text(penX() + 10, 55,
                 QStringLiteral(" = ") + N(value[Rms]) + QStringLiteral(" = ") + VoltageText(value[Rms]),
                 kCalculationColour);
            break;
    }
}

void ACmeasurement::CombiningVoltagesPage() {
    captionPage();
    const double v1 = VoltageV1, v2 = VoltageV2, angle = PhaseAngle;
    const SineSum sum = addSines(v1, v2, angle);
    const QString x = times();

    degreeGrid({225, 0, 0, 8, false, {97, 140, 180, 225, 275}, 30, 198});
    text(400, 60, QStringLiteral("Voltage V1 = ") + VoltageText(v1), 12, 8, true);
    text(400, 80, QStringLiteral("Voltage V2 = ") + VoltageText(v2), 5, 8, true);
    text(400, 100, QStringLiteral("Phase diff. ") + phi() + QStringLiteral(" = ") + AngleText(angle), 0, 8, true);
    text(400, 140, QStringLiteral("Resultant Phase = ") + AngleText(sum.phase), 6, 8, true);
    text(400, 120, QStringLiteral("Combined V = ") + VoltageText(sum.magnitude), 2, 8, true);
    combiningFormulas(QStringLiteral("Va = V2 ") + x + QStringLiteral(" Sin ") + phi(),
                      QStringLiteral("Vb = V1 + V2 ") + x + QStringLiteral(" Cos ") + phi(), QStringLiteral("Va"),
                      QStringLiteral("Vb"), QStringLiteral("Combined V"), 2, 6);
    combinedWaves(v1, v2, angle, 12, 5, 2);

    beginCalculation(*this);
    combiningCalculation(v1, v2, angle, sum, QStringLiteral("Va"), QStringLiteral("Vb"), QStringLiteral("Combined V"),
                         nullptr);
}

void ACmeasurement::AngularValuesPage() {
    captionPage();
    const double peak = Voltage, f = Frequency, angle = PhaseAngle;
    double t = 0, h = 0;
    const bool havePeriod = divideInto(t, 1, f);
    const double t1 = angle / 360 * t;
    const double v = peak * sinDegrees(angle);
    divideInto(h, v * 50, peak);

    line(0, 100, 120, 180, 0, 0);
    line(0, 100, 50, 0, 140, 0);
    sineChain({100, 120, 360, 0.5, 1, 50, 2});
    text(155, 63, QStringLiteral("---------- V Peak"), 2);
    line(0, 100, 120, 180, 0, 0);
    line(2, 145, 120, 0, -75, 0);
    line(2, 190, 60, 0, 110, 0);
    line(2, 235, 120, 0, 60, 0);
    line(2, 280, 120, 0, 60, 0);
    horizontalDimension(100, 183, 88, 1, QStringLiteral("t"), true, true);
    text(400, 60, QStringLiteral("V Peak = ") + VoltageText(peak), 2, 8, true);
    text(400, 80, QStringLiteral("Frequency = ") + frequencyText(f), 12, 8, true);
    text(400, 100, QStringLiteral("Phase Angle ") + phi() + QStringLiteral(" = ") + AngleText(angle), 4, 8, true);
    text(400, 120, QStringLiteral("V(") + phi() + QStringLiteral(") = ") + VoltageText(v), 5, 8, true);
    const double at = 100 + angle / 2;
    lineTo(145, 120, at, 120, 5);
    lineTo(at, 120, at, 120 - h, 5);
    smallDot(int(vb::roundHalfEven(at)), int(vb::roundHalfEven(120 - h)), 12);
    line(0, 100, 125, angle / 2, 0, 9);
    text(int(vb::roundHalfEven(100 + angle / 4)), 125, QStringLiteral("t1"), 9);
    if (havePeriod) {
        text(400, 140, QStringLiteral("t = ") + TimeText(t), 1, 8, true);
        text(400, 160, QStringLiteral("t1 = ") + TimeText(t1), 9, 8, true);
    }
    fraction(0, 243, QStringLiteral("t"), true, QStringLiteral("1"), QStringLiteral("freq"), 1, 8, true);
    fraction(0, 277, QStringLiteral("t1 = t ") + times() + QStringLiteral(" "), false,
             QStringLiteral("Phase angle ") + phi(), QStringLiteral("360"), 9, 8, true);
    text(0, 300,
         QStringLiteral("V(") + phi() + QStringLiteral(") = Vpeak ") + times() + QStringLiteral(" Sin(") + phi() +
             QStringLiteral(")"),
         5, 8, true);

    beginCalculation(*this);
    fraction(10, 25, QStringLiteral("t"), true, QStringLiteral("1"), enteredText(f), kCalculationColour);
    if (havePeriod)
        text(penX() + 10, 25, QStringLiteral(" = ") + N(t) + QStringLiteral(" = ") + TimeText(t), kCalculationColour);
    // t as the line writes it must give the t1 it shows, in seconds and in its unit form (0.0167 x 180 / 360 would
    // be 0.00835, not 0.00833), and the angle is written as it was entered (0.02 x 12.35 / 360 is 686.11us, not the
    // 685.83us of 12.345).
    const auto period = kit::workedFactorsUntil<1>(
        {t}, [&](const std::array<double, 1>& shown) { return shown[0] * angle / 360; },
        [&](double worked) { return givesN(worked, t1) && TimeText(worked) == TimeText(t1); });
    fraction(10, 50, QStringLiteral("t1 = ") + period.texts[0] + QStringLiteral(" ") + times() + QStringLiteral(" "),
             false, enteredText(angle), QStringLiteral("360"), kCalculationColour);
    if (havePeriod)
        text(penX() + 10, 50, QStringLiteral(" = ") + N(t1) + QStringLiteral(" = ") + TimeText(t1), kCalculationColour);
    text(10, 75,
         QStringLiteral("V(") + phi() + QStringLiteral(") = ") + enteredText(peak) + QStringLiteral(" ") + times() +
             QStringLiteral(" Sin(") + enteredText(angle) + QStringLiteral(") = ") + N(v) + QStringLiteral(" = ") +
             VoltageText(v),
         kCalculationColour);
}

void ACmeasurement::FrequencyPage() {
    captionPage();
    const double t = Period;
    double f = 0;
    // A period of 0 has no frequency: the texts that show it are left out.
    const bool haveFrequency = divideInto(f, 1, t);

    sineChain({70, 135, 900, 1.0 / 3, 1, 50, 12, true});
    line(0, 70, 55, 0, 160, 0);
    line(0, 70, 135, 320, 0, 0);
    arrowRight(390, 135, 0, 6);
    line(0, 110, 85, 100, 0, 4);
    line(0, 70, 148, 0, 25, 4);
    verticalDimension(162, 135, 17, 4, true, QStringLiteral("Amplitude"), false, true);
    text(50, 60, QStringLiteral("Vo"), 4);
    text(45, 80, QStringLiteral("+6V"), 1);
    text(45, 130, QStringLiteral("0V"), 1);
    text(45, 180, QStringLiteral("-6V"), 1);
    text(395, 125, QStringLiteral("Time"), 0);
    line(0, 190, 135, 0, 60, 2);
    horizontalDimension(74, 190, 57, 2, QStringLiteral("t"), true, true);
    text(100, 200, QStringLiteral("One Cycle"), 2);
    text(400, 50, QStringLiteral("Period t = ") + TimeText(t), 2, 8, true);
    if (haveFrequency) text(400, 70, QStringLiteral("Frequency = ") + frequencyText(f), 4, 8, true);
    fraction(0, 270, QStringLiteral("f"), true, QStringLiteral("1"), QStringLiteral("t"), 4, 8, true);

    beginCalculation(*this);
    fraction(10, 25, QStringLiteral("f"), true, QStringLiteral("1"), enteredText(t), kCalculationColour);
    // A period of zero is a frequency without bound.
    text(penX() + 10, 25,
         haveFrequency ? QStringLiteral(" = ") + N(f) + QStringLiteral(" = ") + frequencyText(f) : infiniteResult(),
         kCalculationColour);
}

void ACmeasurement::PeriodPage() {
    captionPage();
    const double peak = Voltage, f = Frequency;
    double period = 0;
    const bool havePeriod = divideInto(period, 1, f);
    const double half = period / 2;

    line(0, 150, 50, 0, 200, 0);
    line(0, 150, 150, 280, 0, 0);
    arrowRight(430, 150, 0, 6);
    text(440, 140, QStringLiteral("Time."), 0);
    text(130, 35, QStringLiteral("Volts."), 12);
    text(130, 140, QStringLiteral("0V"), 0);
    text(400, 235, QStringLiteral("Peak Amplitude = ") + VoltageText(peak), 9, 8, true);
    text(400, 250, QStringLiteral("Frequency = ") + frequencyText(f), 1, 8, true);
    sineChain({150, 150, 360, 1 / 1.5, 1, 50, 12});
    line(3, 270, 150, 0, -65, 5);
    line(3, 390, 150, 0, -95, 2);
    line(2, 150, 100, 60, 0, 9);
    line(2, 150, 200, 180, 0, 9);
    if (havePeriod) {
        horizontalDimension(150, 53, 118, 2, QStringLiteral("Period ") + TimeText(period), true, true);
        horizontalDimension(150, 83, 59, 5, QStringLiteral("Half Cycle ") + TimeText(half), true, true);
    }
    // The peaks' readings end left of the volts axis, however long they are.
    rightText(146, 85, QStringLiteral("+") + VoltageText(peak), 9);
    rightText(146, 205, QStringLiteral("-") + VoltageText(peak), 9);
    fraction(0, 270, QStringLiteral("Period of Half Cycle"), true, QStringLiteral("1"),
             QStringLiteral("Freq ") + times() + QStringLiteral(" 2"), 5, 8, true);
    fraction(0, 295, QStringLiteral("Period of Sine Wave"), true, QStringLiteral("1"), QStringLiteral("Freq"), 2, 8,
             true);

    beginCalculation(*this);
    fraction(10, 25, QStringLiteral("Period of Half Cycle"), true, QStringLiteral("1"),
             enteredText(f) + QStringLiteral(" ") + times() + QStringLiteral(" 2"), kCalculationColour);
    if (havePeriod)
        text(penX() + 10, 25, QStringLiteral(" = ") + N(half) + QStringLiteral(" = ") + TimeText(half),
             kCalculationColour);
    fraction(10, 55, QStringLiteral("Period of Sine Wave"), true, QStringLiteral("1"), enteredText(f), kCalculationColour);
    if (havePeriod)
        text(penX() + 10, 55, QStringLiteral(" = ") + N(period) + QStringLiteral(" = ") + TimeText(period),
             kCalculationColour);
}

}  // namespace topics::ac
