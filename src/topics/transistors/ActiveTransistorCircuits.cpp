// Active transistor circuits: sensor dividers and the transistor switches they drive.
#include "topics/transistors/ActiveTransistorCircuits.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Switches.h"
#include "drawing/symbols/Transducers.h"
#include "shell/Framework.h"
#include "topics/transistors/TransistorCommon.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace topics::transistors {

using namespace kit;
using values::CurrentText;
using values::ResistanceText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 45;
constexpr int kXOffset = 70;
constexpr double kYScale = 1.28;
constexpr double kDividerResistor = 10000;
constexpr double kPresetOhms = 1000;

QString T(const char* s) {
    return QString::fromUtf8(s);
}

Page circuitPage(const char* title) {
    return {.title = title,
            .tools = kCalculationTools,
            .triggers = Triggers{kShown, nullptr, nullptr},
            .xOffset = kXOffset,
            .yScale = kYScale,
            .calcboxHeight = 148};
}

const Page kPageTable[] = {
    circuitPage("LDR Pull Up, Pull Down Circuit."),
    circuitPage("Thermistor Pull Up, Pull Down Circuit."),
    circuitPage("Light Operated Transistor Switch."),
    circuitPage("Light Dependent Resistor and Relay Circuit."),
    circuitPage("Thermistor Controlled Switch."),
};

const kit::TheoryNotes kTheory[] = {
    {"Both circuits pull the voltage at the junction of a resistive voltage divider up or down.",
     "An LDR has a high resistance in the dark that falls to a low value when it is brightly lit, so it can be "
     "treated as a switch between these two conditions.",
     "Levels of brightness in between make the output range from almost the full supply to nearly zero.",
     "The divider current follows from the formula shown. A load connected at the junction would sit in parallel "
     "with the lower resistance (the loading of a voltage divider is another topic)."},
    {"LDRs depend on light and thermistors on temperature; the calculations are as before.",
     "A typical device has 4.7kOhms at 25\xc2\xb0"
     "C, falling to around 150ohms as the temperature rises: a "
     "\"negative temperature coefficient NTC\".",
     "Some thermistors work the other way, their resistance rising with temperature: a \"positive temperature "
     "coefficient PTC\".",
     nullptr},
    {"A further use of the LDR is biasing an NPN bipolar transistor.",
     "R1 must be calculated so that the bias suits the range of light levels; otherwise the transistor could be "
     "held permanently ON or OFF.",
     "Once the transistor conducts, its base, held at 0.6V, draws current from the junction through R2, so the "
     "junction sits below the value the open divider gives.",
     nullptr},
    {"A variable resistor in the lower part of the divider sets the voltage threshold of the transistor that "
     "drives the relay.",
     "The on-off point can then be adjusted by hand; resistor R2 keeps the transistor from being overdriven or "
     "saturated.",
     "Assuming the transistor needs a junction voltage of 2.5V to switch on, the calculations give the setting of "
     "VR1.",
     nullptr},
    {"Thermostatic control: the same as the previous example, with VR1 and the sensing element transposed.", nullptr,
     nullptr, nullptr},
};

void caption0(ActiveTransistorCircuits& w, const char* text) {
    if (QPushButton* b = w.trigger(0)) b->setText(T(text));
}

void ldr(int x, int y, const QString& name, int colour) {
    draw([&] { drawing::symbols::LdrSymbol(x, y, name, colour); });
}

void thermistor(int x, int y, bool hot) {
    draw([&] { drawing::symbols::ThermistorSymbol(x, y, hot ? -1 : 0); });
}

void openCircle(int x, int y) {
    circle(0, double(x), double(y), 4, 0);
}

// The divider current with the digits its line and its two products need: the current as shown reads as the
// current after it (0.000816 is not 816.33uA) and times each resistance reads as the output voltage shown
// (0.00118 x 150 would give 177mV where the divider gives 177.34mV).
QString currentDigits(const SensorDivider& d, double sensorOhms) {
    const QString own = N(d.current);
    const auto reads = [&](const QString& t) {
        const double i = t.toDouble();
        return CurrentText(i) == CurrentText(d.current) &&
               VoltageText(i * sensorOhms) == VoltageText(d.sensorVolts) &&
               VoltageText(i * kDividerResistor) == VoltageText(d.resistorVolts);
    };
    if (reads(own) || !std::isfinite(d.current) || d.current == 0) return own;
    const bool exponent = own.contains(QLatin1Char('E'));
    for (int extra = 1; extra <= 6; ++extra) {
        QString t;
        if (exponent) {
            t = QString::number(d.current, 'E', 4 + extra);
        } else {
            const qsizetype point = own.indexOf(QLatin1Char('.'));
            t = QString::number(d.current, 'f', int(point < 0 ? 0 : own.size() - point - 1) + extra);
        }
        if (reads(t)) return t;
    }
    return QString::number(d.current, 'E', 10);
}

// Once the open divider passes the base's 0.6V the base current through R2 loads the junction: the worked line
// for the junction with the base held at 0.6V, below the open divider's line.
void loadedJunctionLines(const BaseJunction& j, const QString& upper, const QString& lower, int y = 55) {
    text(10, y, T("Base at 0.6V through R2 = 4700 loads it:"), kCalculationColour);
    text(10, y + 20, T("Junction Voltage = (5 / ") + upper + T(" + 0.6 / 4700)"), kCalculationColour);
    text(40, y + 40, T("/ (1 / ") + upper + T(" + 1 / ") + lower + T(" + 1 / 4700) = ") + VoltageText(j.volts),
         kCalculationColour);
}

}  // namespace

ActiveTransistorCircuits::ActiveTransistorCircuits()
    : TheoryTableWindow({.name = "ActiveTransistorCircuits",
                         .topicNumber = kTopicNumber,
                         .heading = "ACTIVE TRANSISTOR CIRCUITS",
                         .triggers = 3,
                         .xOffsetAfter = kXOffset,
                         .yScaleAfter = kYScale},
                        kit::Entry::AsEntered) {}

std::span<const Page> ActiveTransistorCircuits::pages() const {
    return kPageTable;
}

std::span<const kit::TheoryNotes> ActiveTransistorCircuits::theory() const {
    return kTheory;
}

void ActiveTransistorCircuits::Trigger_Click(int) {
    shell::CurrentForm = this;
    LightOrHot = !LightOrHot;
    results();
}

void ActiveTransistorCircuits::drawPage(int page) {
    switch (page) {
        case 0:
            DividerPage(false);
            break;
        case 1:
            DividerPage(true);
            break;
        case 2:
            LightSwitchPage();
            break;
        case 3:
            RelayPage(false);
            break;
        case 4:
            RelayPage(true);
            break;
        default:
            break;
    }
}

void ActiveTransistorCircuits::DividerPage(bool thermistorPage) {
    captionPage();
    const QString x = times();
    const int supplyColour = thermistorPage ? 4 : 2;
    const QString prefix = thermistorPage ? T("c0 ") : QString();
    text(150, 55, T("12V"), supplyColour);
    commands(140, 70, prefix + T("r40 l20 d10 bd55 nr110 d20 bd50 d20 r110 l170"));
    resistorV(160, 80, T("1"), 12, kDividerResistor);
    openCircle(274, 135);
    openCircle(274, 225);
    text(350, 55, T("12V"), supplyColour);
    commands(340, 70, prefix + T("r40 l20 d10 bd50 d5 nr110 d20 bd50 d20 r110 l170"));
    resistorV(360, 150, T("1"), 12, kDividerResistor);
    openCircle(474, 135);
    openCircle(474, 225);
    if (thermistorPage) {
        text(150, 30, T("A"), 4, 12, true, 1);
        text(350, 30, T("B"), 4, 12, true, 1);
        text(350, 250, T("Typical Thermistor Resistance."), 0, 8, false, 1);
        text(350, 270, T("4.7kohm @ 25") + degree() + T("C,"), 8);
        text(350, 285, T("falls as temperature increases."), 8);
    } else {
        text(150, 30, T("A"), 4, 10, true);
        line(0, 150, 47, 15, 0, 4);
        text(350, 30, T("B"), 4, 10, true);
        line(0, 350, 47, 15, 0, 4);
        text(350, 250, T("Typical LDR resistance."), 0, 8, false, 1);
        text(350, 270, T("1kohm in bright light."), 8);
        text(350, 285, T("10Mohm in darkness."), 8);
    }
    for (auto [px, py] : {std::pair{160, 70}, {160, 135}, {160, 225}, {360, 70}, {360, 135}, {360, 225}})
        smallDot(px, py, 0);

    double rs = 0;
    int ldrColour = 15;
    if (thermistorPage) {
        rs = thermistorOhms(LightOrHot);
        caption0(*this, LightOrHot ? "Cold" : "Hot");
        if (LightOrHot)
            text(-30, 200, T("Temperature HOT"), 4, 10, true);
        else
            text(-30, 200, T("Temperature COLD"), 1, 10, true);
    } else {
        rs = ldrOhms(LightOrHot);
        ldrColour = LightOrHot ? 14 : 15;
        caption0(*this, LightOrHot ? "Dark" : "Light");
    }
    const SensorDivider d = sensorDivider(rs);
    const int currentColour = thermistorPage ? 9 : 4;
    const QString current = T("I = ") + CurrentText(d.current);

    // One divider's current arrow, sensor, output voltage and current text.
    auto divider = [&](int arrowX, int arrowY, int sensorY, const char* name, int outputX, int outputColour,
                       double volts, int textX, int textY) {
        arrowDown(arrowX, arrowY, currentColour, 7);
        line(0, double(arrowX), double(arrowY), 0, -50, currentColour);
        if (thermistorPage)
            thermistor(arrowX + 15, sensorY, LightOrHot);
        else
            ldr(arrowX + 15, sensorY, T(name), ldrColour);
        verticalDimension(outputX, 221, 34, outputColour, true, VoltageText(volts), false, true);
        text(textX, textY, current, currentColour);
    };
    // Circuit A has the sensor at the bottom, circuit B at the top.
    divider(145, 130, 150, "1", 274, thermistorPage ? 5 : 6, d.sensorVolts, 170, thermistorPage ? 78 : 80);
    divider(345, 200, 75, "2", 474, 5, d.resistorVolts, thermistorPage ? 370 : 375, 145);

    const QString sensor = thermistorPage ? T("Thermistor") : T("LDR");
    fraction(20, 250, T("I"), true, T("Supply Voltage"), T("R1 + ") + sensor + T(" resistance"), currentColour, 8,
             true);
    text(20, 275, T("A. Voltage Out = I ") + x + T(" ") + sensor + T(" Resistance"), 6, 8, true);
    text(20, 295, T("B. Voltage Out = I ") + x + T(" R1"), 5, 8, true);

    beginCalculation(*this);
    const int c = kCalculationColour;
    const QString amps = currentDigits(d, rs);
    calculationFraction(25, T("I"), T("12"), T("10000 + ") + N(rs),
                        T(" = ") + amps + T(" = ") + CurrentText(d.current));
    text(10, 50, T("A. Voltage Out = ") + amps + T(" ") + x + T(" ") + N(rs) + T(" = ") +
                     VoltageText(d.sensorVolts), c);
    text(10, 75, T("B. Voltage Out = ") + amps + T(" ") + x + T(" 10000 = ") +
                     VoltageText(d.resistorVolts), c);
}

void ActiveTransistorCircuits::LightSwitchPage() {
    captionPage();
    const QString x = times();
    line(0, 145, 40, 300, 0, 0);
    text(345, 25, T("+5V"), 4);
    resistorV(215, 58, T("1"), 2, kDividerResistor);
    resistorH(250, 150, T("2"), 6, 4700);
    npn(320, 150);
    draw([] { drawing::symbols::BuzzerSymbol(389, 40); });
    commands(215, 40, T("c0 d20 bd45 d55"));
    commands(215, 150, T("c0 r40 br134 bu38 u24 bd98 d40 nr30 l220 r46 u20 bu100"));
    for (auto [px, py] : {std::pair{215, 40}, {390, 40}, {215, 150}, {215, 225}, {389, 225}}) smallDot(px, py, 0);

    const bool lit = LightOrHot;
    const double rs = ldrOhms(lit);
    const double vj = ldrSwitchJunction(lit);
    const int formulaColour = lit ? 12 : 0;
    if (lit) {
        text(15, 110, T("Light Junction = ") + VoltageText(vj), 12);
        line(0, 135, 125, 80, 20, 12);
        text(265, 240, T("Light Base emitter ") + VoltageText(vj), 12);
        caption0(*this, "Dark");
    } else {
        text(15, 110, T("Dark Junction = ") + VoltageText(vj), 0);
        line(0, 135, 125, 80, 20, 0);
        text(253, 240, T("Dark Base emitter volts clamped at 0.6V"), 0);
        caption0(*this, "Light");
        // The warning device sounds: rings of short arcs to its right.
        constexpr double kDegree = std::numbers::pi / 180;
        for (int r = 40; r <= 100; r += 20)
            for (int a : {1, 11, 21, 31, 310, 320, 330, 340, 350})
                circle(2, 445, 70, double(r), 4, 1, double(a * kDegree), double((a + 5) * kDegree));
    }
    ldr(215, 158, T("1"), lit ? 14 : 15);
    const int end = fraction(20, 270, T("Junction Voltage"), true, T("Supply Volts"), T("R1 + Ldr1"), formulaColour,
                             8, true);
    text(end + 10, 270, T(" ") + x + T(" Ldr1"), formulaColour, 8, true);

    const BaseJunction j = baseJunction(10000, rs);
    beginCalculation(*this);
    calculationFraction(25, T("Junction Voltage"), T("5V"), T("10000 + ") + N(rs),
                        T(" ") + x + T(" ") + N(rs) + T(" = ") + VoltageText(j.open));
    if (j.loaded) loadedJunctionLines(j, T("10000"), N(rs));
}

void ActiveTransistorCircuits::RelayPage(bool thermistorPage) {
    captionPage();
    const QString x = times();
    line(0, 70, 40, 460, 0, 0);
    text(250, 25, T("+5V"), thermistorPage ? 4 : 8);
    if (thermistorPage) {
        resistorV(120, 70, QString(), 15, 0);
        text(85, 75, T("VR1"), 6);
        text(85, 85, T("4.7k"), 6);
        commands(120, 67, T("c0 r30 d30 l22 ne5 f5"));
    } else {
        resistorV(120, 160, QString(), 15, 0);
        text(85, 175, T("VR1"), 2);
        text(85, 185, T("4k7"), 2);
        commands(157, 230, T("c0 u43 l28 ne5 f5"));
    }
    resistorH(155, 150, T("2"), 8, 4700);
    npn(225, 150);
    commands(120, 40, T("d40 bd45 d45"));
    commands(120, 150, T("c0 r40 br134 bu40 u20 bd100 d40 nr230 l220 r46 u20 bu100"));
    box(0, 270, 75, 50, 15, 1, drawing::kBox);
    text(284, 78, T("100"), 1);
    text(235, 77, T("RLA1"), 1);
    commands(295, 75, T("c0 u35 r145 d40 r27 br19 d68 bd22 d60"));
    text(500, 57, T("RLA1"), 1);
    draw([] { drawing::symbols::LampSymbol(487, 160, 7); });
    box(0, 330, 76, 20, 2, 0, drawing::kFilledBox);
    commands(340, 78, T("c0 m+10,+12 l20 m+10,-12 bd12 d20 l46 u20 d25 br46 bu40 u35"));
    text(355, 90, T("a"), 8);
    text(360, 75, T("D1"), 8);
    text(355, 63, T("k"), 8);
    for (auto [px, py] : {std::pair{120, 40}, {295, 40}, {340, 40}, {440, 40}, {294, 110}, {120, 150}, {120, 230},
                          thermistorPage ? std::pair{120, 67} : std::pair{157, 230}, {294, 230}, {486, 230}})
        smallDot(px, py, 0);
    if (thermistorPage)
        text(120, 25, T("VR1 set to ") + ResistanceText(kPresetOhms), 6, 8, true);
    else
        text(120, 235, T("VR1 set to ") + ResistanceText(kPresetOhms), 2, 8, true);

    // Lit drives the LDR stage on; cold drives the thermistor stage on.
    const bool on = thermistorPage ? !LightOrHot : LightOrHot;
    const double rs = thermistorPage ? thermistorOhms(LightOrHot) : ldrOhms(LightOrHot);
    const double vj = thermistorPage ? thermistorRelayJunction(rs) : ldrRelayJunction(rs);
    caption0(*this, thermistorPage ? (LightOrHot ? "Cold" : "Hot") : (LightOrHot ? "Dark" : "Light"));
    const int formulaColour = thermistorPage ? (LightOrHot ? 4 : 1) : (LightOrHot ? 12 : 0);
    const int statusColour = thermistorPage ? 12 : 5;
    text(320, 180, on ? T("Transistor biased ON.") : T("Transistor biased OFF."), statusColour, 8, true);
    text(320, 195, on ? T("Relay contacts closed,") : T("Relay contacts open,"), statusColour, 8, true);
    text(320, 210, on ? T("Lamp ON.") : T("Lamp OFF."), statusColour, 8, true);
    if (thermistorPage) {
        if (LightOrHot)
            text(-10, 130, T("Hot = ") + VoltageText(vj), 4);
        else
            text(0, 130, T("Cold = ") + VoltageText(vj), 1);
    } else {
        if (LightOrHot)
            text(20, 140, T("Light = ") + VoltageText(vj), 12);
        else
            text(10, 140, T("Dark = ") + VoltageText(vj), 0);
    }
    const int lampColour = on ? 14 : 15;
    draw([&] { drawing::symbols::LampSymbol(487, 160, lampColour); });
    draw([&] { drawing::symbols::RelayContactsSymbol(470, 80, on ? -1 : 0); });
    if (thermistorPage)
        thermistor(120, 160, LightOrHot);
    else
        ldr(120, 70, T("1"), LightOrHot ? 14 : 15);
    const QString sensor = thermistorPage ? T("Thermistor value") : T("Ldr1");
    const int end = fraction(20, 290, T("Junction Voltage"), true, T("Supply Volts"), T("VR1 setting + ") + sensor,
                             formulaColour, 8, true);
    text(end + 10, 290, T(" ") + x + (thermistorPage ? T(" Thermistor value") : T(" VR1 setting")), formulaColour, 8,
         true);

    beginCalculation(*this);
    const QString tail = thermistorPage ? T(" ") + x + T(" ") + N(rs) : T(" ") + x + T(" 1000");
    // The result on the line below: beside the dark sensor's ten megohms it would run past the box's edge.
    calculationFraction(25, T("Junction Voltage"), T("5V"), T("1000 + ") + N(rs), tail);
    const BaseJunction j = thermistorPage ? baseJunction(1000, rs) : baseJunction(rs, 1000);
    text(10, 55, T("Junction Voltage = ") + N(j.open) + T(" = ") + VoltageText(j.open), kCalculationColour);
    if (j.loaded) loadedJunctionLines(j, thermistorPage ? T("1000") : N(rs), thermistorPage ? N(rs) : T("1000"), 85);
}

}  // namespace topics::transistors
