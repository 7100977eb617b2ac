// Energy transfer and cost: four pages from the charge a battery takes to the cost of heating water.
#include "topics/machines/ElectricalTariff.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diagrams.h"
#include "drawing/symbols/Passives.h"
#include "platform/vb/Vb.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace topics::machines {

namespace {

enum PageNumber { ChargePageNumber, TariffPageNumber, MeteringPageNumber, HeatingPageNumber, kPageCount };

constexpr int kXOffset = 60;
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

QString T(const char* s) {
    return QString::fromUtf8(s);
}
QString degree() {
    return vb::Chr(176);
}
QString rounded(double v) {
    return values::DecimalText(v, -1);
}
QString celsius(double v) {
    return values::TemperatureText(v, -1);
}

using W = ElectricalTariff;
const ValueButton kTime{"Time t", "Time.", &W::UsageTime, values::TimeText};

// Each page restores only its own values when it is set up: the defaults of its buttons.
const Page kPageTable[kPageCount] = {
    {.title = "Electrical Charge.",
     .tools = kCalculationTools,
     .buttons = {{"Current I", "Current.", &W::CircuitCurrent, values::CurrentText, 3.75},
                 {"Time t", "Time.", &W::UsageTime, values::TimeText, 25},
                 {"Battery Ah", "Amp Hours.", &W::BatteryCapacity, values::AmpHourText, 140}},
     .xOffset = kXOffset,
     .yScale = 1,
     .calcboxHeight = 148},
    {.title = "Electrical Energy and Tariff.",
     .tools = kCalculationTools,
     .buttons = {{"Element R", "Resistance.", &W::ElementResistance, values::ResistanceText, 5},
                 {"Voltage", "Positive Voltage.", &W::SupplyVoltage, values::VoltageText, 120},
                 {"Time t", "Time.", &W::UsageTime, values::TimeText, 18000},
                 {"Pence-per-unit", "Positive Decimal No.", &W::PencePerUnit, rounded, 7.4}},
     .xOffset = kXOffset,
     .yScale = 1,
     .calcboxHeight = 200},
    {.title = "Measuring Electrical Energy.",
     .tools = kPlainTools,
     .buttons = {{"Current", "Current.", &W::CircuitCurrent, values::CurrentText, 5},
                 {"Voltage", "Positive Voltage.", &W::SupplyVoltage, values::VoltageText, 250},
                 {"Time t", "Time.", &W::UsageTime, values::TimeText, 7200}},
     .xOffset = kXOffset,
     .yScale = 1},
    {.title = "Electrical Energy for Heating Water.",
     .tools = kCalculationTools,
     .buttons = {{"Mass kg", "Positive Decimal No.", &W::WaterMass, rounded, 150},
                 {"d temp.", "Temperature C.", &W::TemperatureRise, celsius, 100},
                 {"Efficiency %", "Positive Decimal No.", &W::HeaterEfficiency, rounded, 85}},
     .xOffset = kXOffset,
     .yScale = 1,
     .calcboxHeight = 148},
};

// The bounds page 3 holds its entries to, with the message LimitInput gives: the tank's 200 litres, an
// efficiency of at most 100 %, and a rise of the water's temperature from 0 to 100 degrees (a heater cannot cool,
// and beyond 100 degrees the water boils, which takes the latent heat the formula leaves out).
struct EntryLimit {
    int index;
    double W::*value;
    double limit;
    int mode;
};
const EntryLimit kHeatingLimits[] = {{0, &W::WaterMass, 200, -1},
                                     {1, &W::TemperatureRise, 0, 3},
                                     {1, &W::TemperatureRise, 100, -1},
                                     {2, &W::HeaterEfficiency, 100, -1}};

const std::array<const char*, 4> kTheory[kPageCount] = {
    {"Electrical charge is measured in coulombs, symbol Q. It is the product of the current in amps and the time "
     "in seconds, and it need not be a stored charge: the same charge flows through a heater in the same time.",
     "The circuit charges a battery pack of cells in series and in parallel, which counts as one battery. The "
     "battery voltage (cells of around 1.2V each) and the current that can be drawn from it are not considered "
     "here.",
     "Batteries are bought by their capacity in Ah (\"ampere-hours\"). A fully charged 200Ah battery delivers "
     "100 Amps for two hours, or one amp for 200 hours.",
     "Within the battery's limits, charging can be done at very high currents for short times, or at tiny "
     "currents for long times (\"trickle charging\")."},
    {"Energy is the ability to do work. Power in watts used over a time in seconds gives watt-seconds, or joules.",
     "The calculation first finds the power rating of the circuit and then how long it is used. The heating "
     "element could as well be a light bulb or any other apparatus connected to the supply.",
     "Energy is measured so that a charge can be made for it: the number of units used times the price of a "
     "unit.",
     "Supply companies offer a range of tariffs, and government taxes (VAT) and energy levies may be added."},
    {"A wattmeter measures power directly, as an ammeter and a voltmeter combined, in watts or kilowatts. Its "
     "current coil is in series with the load and its voltage coil is connected across it.",
     "The time multiplied by the power delivered gives the total energy in kWh.",
     "The output is converted to units of electricity for the meter reader or the consumer, as on the previous "
     "page.",
     nullptr},
    {"Heating water is one of the most costly uses of electrical energy, at home and in industry, where steam "
     "drives machinery.",
     "For the most efficient transfer of heat, as in a kettle, the element is immersed in the water with the "
     "largest possible surface exposed to it.",
     nullptr,
     "Heating water is never 100% efficient. Lagging and poorly conducting plastics give modern "
     "energy-saving systems much higher efficiencies."},
};

void rightText(int x, int y, const QString& s, int colour, bool bold = false) {
    draw([&] { drawing::PrintTextRight(x, y, s, colour, 8, bold ? 1 : 0); });
}

void sineCycle(int x, int y, double amplitude, int colour) {
    draw([&] { drawing::symbols::SineCycle(x, y, amplitude, colour, 0); });
}

double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

// ---- Arithmetic ----

BatteryCharge batteryCharge(double amps, double seconds, double ampHours) {
    BatteryCharge c;
    c.charge = finiteOr(amps * seconds, 0);
    divideInto(c.hours, ampHours, amps);
    return c;
}

EnergyTariff energyTariff(double volts, double ohms, double seconds, double pencePerUnit) {
    EnergyTariff t;
    if (!divideInto(t.current, volts, ohms)) return t;
    t.power = finiteOr(t.current * t.current * ohms, 0);
    t.joules = finiteOr(t.power * seconds, 0);
    t.wattHours = finiteOr(seconds / 3600 * t.power, 0);
    t.units = t.wattHours / 1000;
    t.pence = finiteOr(t.units * pencePerUnit, 0);
    return t;
}

MeterReading meterReading(double amps, double volts, double seconds) {
    MeterReading m;
    divideInto(m.loadOhms, volts, amps);
    m.power = finiteOr(amps * volts, 0);
    m.wattHours = finiteOr(seconds / 3600 * m.power, 0);
    m.units = m.wattHours / 1000;
    return m;
}

double waterHeatingEnergy(double kilograms, double temperatureRise, double efficiency) {
    double share = 0;
    if (!divideInto(share, 100, efficiency)) return 0;
    return finiteOr(kilograms * temperatureRise * 4200 / 3600000 * share, 0);
}

int waterLevel(double kilograms) {
    const double level = vb::roundHalfEven(200 - double(kilograms) * 0.46);
    return int(std::clamp(level, -32768.0, 32767.0));
}

QString poundsText(double pounds) {
    const QString money = values::MoneyText(pounds);
    return money.isEmpty() ? vb::Chr(163) + QStringLiteral("0.00") : money;
}

// ---- The window ----

ElectricalTariff::ElectricalTariff()
    : KitWindow({.name = "ElectricalTariff",
                 .topicNumber = 117,
                 .heading = "ENERGY TRANSFER AND COST",
                 .inputs = 4,
                 .xOffsetAfter = 0,
                 .yScaleAfter = 1}) {}

std::span<const Page> ElectricalTariff::pages() const {
    return kPageTable;
}

void ElectricalTariff::createOwnControls(QWidget*) {
    layOutValuePanel(*this, {120, 120, 1575, 375}, 1620, 600, {});
}

void ElectricalTariff::valueEntered(int page, int index) {
    if (page != HeatingPageNumber) return;
    for (const EntryLimit& l : kHeatingLimits)
        if (l.index == index) limitEntered(this->*l.value, l.limit, l.mode);
}

void ElectricalTariff::TheoryButton() {
    const int p = page();
    std::array<QString, 4> texts;
    if (p >= 0 && p < kPageCount)
        for (size_t i = 0; i < 4; ++i) texts[i] = T(kTheory[p][i] ? kTheory[p][i] : "");
    if (p == HeatingPageNumber)
        texts[2] = T("A unit of heat raises a unit mass of water through 1") + degree() +
                   T("C. Water has one of the highest specific heats of common substances, taken as unity; the "
                     "specific heat capacity "
                     "(symbol c) of water is 4200 J/kg/") +
                   degree() +
                   T("C. Other materials differ, and so the energy needed to raise water by any amount can be "
                     "calculated.");
    showTheory(texts);
}

void ElectricalTariff::drawPage(int page) {
    switch (page) {
        case ChargePageNumber:
            ChargePage();
            break;
        case TariffPageNumber:
            EnergyTariffPage();
            break;
        case MeteringPageNumber:
            MeteringPage();
            break;
        case HeatingPageNumber:
            sub3();
            break;
        default:
            break;
    }
}

// ---- Page 0: charge ----

void ElectricalTariff::ChargePage() {
    captionPage();
    commands(40, 120, T("c0 r90 d120 l90"));
    dot(40, 120, 12);
    dot(40, 240, 12);
    sineCycle(30, 180, 30, 12);
    box(0, 100, 80, 100, 200, 3, drawing::kShadowFilledBox);
    centredText(150, 150, T("Battery"), 15, 10, true);
    centredText(150, 170, T("Charger"), 15, 10, true);
    centredText(150, 190, T("Unit."), 15, 10, true);
    text(470, 90, T("Battery pack"), 8);
    box(2, 370, 110, 160, 140, 8, drawing::kBox);
    for (int x : {400, 450, 500}) battery(x, 145, 6, true);
    commands(200, 90, T("c0 r250 d40  nd20 l50 nd20 r100 d20 bd60 d20 l50 nu20 l50 u20 d20 r50 d40 l250"));
    horizontalDimension(220, 75, 100, 1, values::CurrentText(CircuitCurrent), false, true);
    // The charge rises in a straight line with the time: a graph of Q against t, its gradient the current.
    commands(410, 300, T("c1 d80 c2 r120 bl120 c5 m+120,-80"));
    text(345, 320, T("Charge Q"), 1);
    centredText(470, 385, T("Charging time t = ") + values::TimeText(UsageTime), 2);
    text(510, 285, T("Q = I ") + times() + T(" t"), 5);

    // The battery's capacity tag.
    const int x = 15, y = 350;
    box(double(x), double(y), 70, 30, 6, true);
    box(double(x + 10), double(y - 5), 10, 5, 0, true);
    box(double(x + 50), double(y - 5), 10, 5, 12, true);
    text(x + 15, y, T("-"), 15);
    text(x + 50, y, T("+"), 15);
    centredText(x + 35, y + 11, values::AmpHourText(BatteryCapacity), 15);
    text(-20, 20, T("Battery storage capacity in Ah = Charge period (hours) @ charge current (Amps)"), 0);

    const BatteryCharge c = batteryCharge(CircuitCurrent, UsageTime, BatteryCapacity);
    text(-20, 300, T("Charge Q = Charging current ") + times() + T(" time = ") + values::ChargeText(c.charge), 5, 8,
         true);
    // No current never charges the battery: the charge period is infinite.
    const bool periodWorked = CircuitCurrent != 0 && std::isfinite(BatteryCapacity / CircuitCurrent);
    const QString period = periodWorked           ? T("= ") + N(c.hours) + T("h")
                           : BatteryCapacity != 0 ? infiniteResult()
                                                  : notWorked();
    int end = fraction(100, 360, T("Charge period"), true, T("Capacity Ah"), T("Charge Current"), 6, 8, true);
    text(end + 10, 360, T(" ") + period, 2, 8, true);

    beginCalculation(*this);
    // The current and the time as typed where their two-decimal texts would give another charge.
    const QString plainCharge = values::PlainText(c.charge), chargeText = values::ChargeText(c.charge);
    const auto q = kit::workedFactorsUntil<2>(
        {CircuitCurrent, UsageTime}, [](const std::array<double, 2>& v) { return v[0] * v[1]; },
        [&](double worked) {
            return values::PlainText(worked) == plainCharge && values::ChargeText(worked) == chargeText;
        },
        7);
    text(10, 20,
         T("Charge Q = ") + q.texts[0] + T(" ") + times() + T(" ") + q.texts[1] + T(" = ") + plainCharge + T(" = ") +
             chargeText,
         kCalculationColour);
    end = fraction(10, 60, T("Charge period "), true, kit::enteredText(BatteryCapacity), kit::enteredText(CircuitCurrent),
                   kCalculationColour);
    workedLine(end + 10, 60, T(" ") + period, kCalculationColour);
}

// ---- Page 1: energy and tariff ----

void ElectricalTariff::EnergyTariffPage() {
    captionPage();
    for (int i = 1; i <= 6; ++i) circle(13, double(250 + 30 * i), 80, 25, 12, 1, 0.0001, double(kPi));
    for (int i = 1; i <= 5; ++i) circle(13, double(265 + 30 * i), 95, 10, 12, 1, double(kPi), double(2 * kPi));
    commands(235, 78,
             T("w3 c12 r21 br29 d20 br20 u20 br10 d20 br20 u20 br10 d20 br20 u20 br10 d20 br20 u20 br10 d20 br20 "
               "u20 br29 r21 "));
    text(300, 130, T("Heating Element"), 0, 10, true);
    centredText(360, 155, T("User time = ") + values::TimeText(UsageTime), 0);
    line(0, 233, 80, 0, 100, 0);
    line(0, 475, 80, 0, 100, 0);
    dot(233, 78, 0);
    dot(475, 78, 0);
    horizontalDimension(233, 180, 120, 4, values::VoltageText(SupplyVoltage), true, true);

    const EnergyTariff e = energyTariff(SupplyVoltage, ElementResistance, UsageTime, PencePerUnit);
    if (ElementResistance != 0) CircuitCurrent = e.current;
    centredText(360, 112, T("Coil resistance = ") + values::ResistanceText(ElementResistance), 9);
    horizontalDimension(270, 32, 90, 1, T("Circuit current I = ") + values::CurrentText(CircuitCurrent), false, true);
    fraction(-20, 200, T("Current I"), true, T("Supply Voltage"), T("Element Resistance"), 1, 8, true);
    text(-20, 230, T("Power = I") + vb::Chr(178) + T(" ") + times() + T(" R = ") + values::PowerText(e.power), 5, 8,
         true);
    text(-20, 260, T("1 joule = 1 watt-second"), 2, 8, true);
    text(-20, 290, T("Work = Power ") + times() + T(" time (seconds) = ") + values::EnergyText(e.joules), 3, 8, true);
    text(-20, 320, T("Energy used = Power ") + times() + T(" time (hours) = ") + values::KilowattHourText(e.wattHours),
         6, 8, true);
    int end = fraction(-20, 352, T("Also:   kWh"), true, T("watt-seconds (joules)"), T("1000 ") + times() + T(" 3600"),
                       13, 8, true);
    text(end + 10, 352, T(" = ") + values::KilowattHourText(e.wattHours), 13, 8, true);
    // A unit is a kWh: the units read as the kWh do (0.00146kWh is 0.00146 units, not 0.001).
    text(-20, 380,
         T("1 unit of electricity = 1 kWh     :     ") + values::KilowattHourText(e.wattHours) + T("  = ") +
             values::WorkedText(e.units) + T(" units"),
         12, 8, true);
    // The line moves left as far as a large cost needs to end inside the picture.
    const QString costName = T("Cost of energy"), costUnits = T("No. units ") + times() + T(" Pence-per-unit"),
                  cost = T(" = ") + poundsText(e.pence / 100);
    const int costX = startWithin(280, printedWidth(costName + T(" = "), 8, true) + printedWidth(costUnits, 8, true) +
                                           10 + printedWidth(cost, 8, true) + 10);
    end = fraction(costX, 245, costName, true, costUnits, T("100"), 0, 8, true);
    text(end + 10, 245, cost, 0, 8, true);

    beginCalculation(*this);
    // The supply, the resistance, the current, the power and the time carry the digits their lines need to give
    // the results as shown, as numbers and in their units.
    const auto volts = kit::workedFactors<2>({SupplyVoltage, ElementResistance},
                                             [](const std::array<double, 2>& v) { return v[0] / v[1]; }, e.current,
                                             values::CurrentText);
    end = fraction(10, 30, T("Current I"), true, volts.texts[0], volts.texts[1], kCalculationColour);
    workedLine(end + 10, 30, T(" = ") + N(e.current) + T(" = ") + values::CurrentText(e.current), kCalculationColour);
    const auto amps = kit::workedFactors<2>({e.current, ElementResistance},
                                            [](const std::array<double, 2>& v) { return v[0] * v[0] * v[1]; },
                                            e.power, values::PowerText);
    // Long lines (large entries) wrap inside the box as the energy line does.
    workedLine(10, 60,
         T("Power = ") + amps.texts[0] + vb::Chr(178) + T(" ") + times() + T(" ") + amps.texts[1] + T(" = ") +
             N(e.power) + T(" = ") + values::PowerText(e.power),
         kCalculationColour);
    const auto watts = kit::workedFactors<2>({e.power, UsageTime},
                                             [](const std::array<double, 2>& v) { return v[0] * v[1]; }, e.joules,
                                             values::EnergyText);
    workedLine(10, 90,
         T("Work = ") + watts.texts[0] + T(" ") + times() + T(" ") + watts.texts[1] + T(" = ") + N(e.joules) +
             T(" = ") + values::EnergyText(e.joules),
         kCalculationColour);
    // Watts times hours are watt-hours: the line shows them before the kWh they make.
    // A product shown as a whole number reads so at its own places (576000 x 2.433333 is 1401600Wh): a repeating
    // number of hours gives no exact product, and the power's further zeros would not make one.
    const QString wattHoursText = N(e.wattHours);
    const auto givesWattHours = [&](double worked) {
        return kit::readsAsN(worked, wattHoursText) || kit::readsAs(worked, wattHoursText);
    };
    const auto hours = kit::workedFactorsUntil<1>(
        {UsageTime / 3600}, [&](const std::array<double, 1>& v) { return v[0] * double(e.power); }, givesWattHours);
    const QString ownPower = N(e.power);
    // A small power carries its further figures in its exponent form (2.072466E-05, not 0.0000207).
    const double hoursShown = hours.shown[0];
    const QString power =
        givesWattHours(kit::worked_detail::valueOf(ownPower) * hoursShown)
            ? ownPower
            : kit::workedFactorsUntil<1>(
                  {e.power}, [hoursShown](const std::array<double, 1>& v) { return v[0] * hoursShown; },
                  givesWattHours, 7)
                  .texts[0];
    workedLine(10, 120,
               T("Energy used = ") + power + T(" ") + times() + T("  ") + hours.texts[0] + T(" = ") + N(e.wattHours) +
                   T("Wh = ") + values::KilowattHourText(e.wattHours),
               kCalculationColour);
    const QString kwh = N(e.wattHours / 1000), kwhText = values::KilowattHourText(e.wattHours);
    const auto joules = kit::workedFactorsUntil<1>(
        {e.joules}, [](const std::array<double, 1>& v) { return v[0] / 3600000; },
        [&](double worked) { return readsAsN(worked, kwh) && values::KilowattHourText(worked * 1000) == kwhText; }, 7);
    end = fraction(10, 155, T("kWh"), true, joules.texts[0], T("1000 ") + times() + T(" 3600"), kCalculationColour);
    // Joules over 3 600 000 are kWh: the number shown is the kWh the fraction gives.
    workedLine(end + 10, 155, T(" = ") + N(e.wattHours / 1000) + T(" = ") + values::KilowattHourText(e.wattHours),
               kCalculationColour);
}

// ---- Page 2: metering ----

void ElectricalTariff::MeteringPage() {
    captionPage();
    const MeterReading m = meterReading(CircuitCurrent, SupplyVoltage, UsageTime);
    resistorV(436, 123, T("load"), 2, m.loadOhms);
    commands(142, 130, T("c0 u44 r294 d37 bd56 d37 l118 nu100 l176 u44"));
    smallDot(318, 216, 0);
    sineCycle(127, 150, 12, 6);
    dot(142, 130, 6);
    dot(142, 171, 6);
    text(255, 307, T("Electricity meter"), 0, 8, true);
    centredText(300, 367, T("Units consumed"), 0, 8, true);
    box(250, 330, 100, 30, 8, true);
    box(255, 335, 90, 20, 7, true);
    line(0, 255, 335, 90, 0, 0);
    line(0, 255, 335, 0, 20, 0);
    line(0, 255, 355, 90, 0, 15);
    line(0, 345, 335, 0, 20, 15);
    draw([&] { drawing::symbols::WattmeterSymbol(270, 100, CircuitCurrent, SupplyVoltage); });
    // A unit is a kWh: the meter reads the units as the energy line reads the kWh (0.000833, not 0.001).
    // Long readings are written smaller so that they stay in the meter's window, and the two lines beside it end
    // before the meter.
    const QString reading = values::WorkedText(m.units);
    const int readingSize = sizeWithin(reading, 8, true, 86);
    const bool readingBold = printedWidth(reading, readingSize, true) <= 86;
    draw([&] {
        int bold = readingBold ? 1 : 0;
        drawing::PrintTextRight(343, 338, reading, 0, readingSize, bold);
    });
    lineWithin(50, 300, T("Period of use = ") + values::TimeText(UsageTime), 245, 2, 8, true);
    lineWithin(50, 330, T("Energy used = ") + values::KilowattHourText(m.wattHours), 245, 6, 8, true);
    centredText(290, 260, T("Power (watts) = Current ") + times() + T(" Volts = ") + values::PowerText(m.power), 5, 10,
                true);
}

// ---- Page 3: heating water ----

void ElectricalTariff::sub3() {
    captionPage(T(kPageTable[HeatingPageNumber].title));
    constexpr double kCentre = 150, kBase = 200, kAspect = 0.5;
    const double k = 150.0 / (120 + 200);
    const double radius = 120 * k, height = 200 * k;
    const double rim = kBase - height;

    rightText(80, 100, T("Capacity = "), 0);
    rightText(80, 120, T("200 litres"), 0);
    rightText(80, 160, T("Amount = "), 9);
    rightText(80, 180, N(WaterMass) + T(" litres"), 9);

    const int level = std::max(waterLevel(WaterMass), int(rim));
    circle(-2, kCentre, kBase, radius, 11, kAspect);
    for (int y = int(kBase); y >= level; --y) circle(12, kCentre, double(y), radius, 11, kAspect);
    circle(0, kCentre, double(level - 1), radius, 9, kAspect);

    circle(0, kCentre, rim, radius, 1, kAspect, double(kDegree), double(kPi));
    line(0, kCentre - radius, kBase, 0, -height, 1);
    line(0, kCentre + radius, kBase, 0, -height, 1);
    circle(0, kCentre, kBase, radius, 1, kAspect, double(kPi), double(2 * kPi));
    circle(0, kCentre, rim, radius, 1, kAspect);

    circle(14, kCentre, 190, 25, 12, kAspect, double(kDegree), double(315 * kDegree));
    line(14, 174, 191, 30, 7, 12);
    line(14, 169, 198, 33, 7, 12);
    commands(204, 198, T("c0 r25 u70 r150 d45 bd63 d45 l150 u76 l28"));
    dot(379, 170, 6);
    dot(379, 235, 6);
    sineCycle(365, 202, 20, 6);

    // A heater of no efficiency never heats the water: the energy it needs is infinite.
    const double energy = waterHeatingEnergy(WaterMass, TemperatureRise, HeaterEfficiency);
    const bool energyWorked = HeaterEfficiency != 0;
    const QString noEnergy = WaterMass * TemperatureRise != 0 ? infiniteResult() : notWorked();
    text(50, 20, T("4.2 joules of electrical energy = 1 calorie of heat energy."), 0);
    text(50, 40, T("1 calorie of heat energy raises the temperature of 1gm of water by 1") + degree() + T("C"), 0);
    text(200, 60, T("Specific heat capacity (c) of water = 4200J/kg/") + degree() + T("C"), 0);
    text(230, 80, T("1 Litre of water has a mass of 1kg"), 0);
    text(50, 300, T("joules = mass of water(kg) ") + times() + T(" d temperature ") + times() + T(" c"), 3);
    text(390, 300, T("d represents change."), 0);
    int end = fraction(-20, 350, T("Energy required "), true,
                       T("mass(kg) ") + times() + T(" d temperature ") + times() + T(" c"),
                       T("3600 ") + times() + T(" 1000"), 12, 8, true);
    end = fraction(end + 10, 350, times(), false, T("100"), T("Efficiency"), 12, 8, true);
    text(end + 10, 350, energyWorked ? T(" = ") + values::KilowattHourText(energy * 1000) : T(" ") + noEnergy, 12, 8,
         true);
    text(300, 385, T("1 Hour = 3600 seconds  :  1kWatt = 1000 Watts."), 8);

    beginCalculation(*this);
    // The mass, the rise and the efficiency as typed where their two-decimal texts would give another energy.
    const QString kwh = N(energy), kwhText = values::KilowattHourText(energy * 1000);
    const auto f = kit::workedFactorsUntil<3>(
        {WaterMass, TemperatureRise, HeaterEfficiency},
        [](const std::array<double, 3>& v) { return v[0] * v[1] * 4200 / 3600000 * (100 / v[2]); },
        [&](double worked) {
            return !energyWorked || (readsAsN(worked, kwh) && values::KilowattHourText(worked * 1000) == kwhText);
        },
        7);
    end = fraction(10, 30, T("Energy"), true,
                   f.texts[0] + T(" ") + times() + T(" ") + f.texts[1] + T(" ") + times() + T(" 4200"),
                   T("3600 ") + times() + T(" 1000"), kCalculationColour);
    end = fraction(end + 10, 30, times(), false, T("100"), f.texts[2], kCalculationColour);
    workedLine(
        end + 10, 30,
        // The fraction works in kWh: its number is the energy in kWh, as its text then shows it.
        energyWorked ? T(" = ") + N(energy) + T(" = ") + values::KilowattHourText(energy * 1000) : T(" ") + noEnergy,
        kCalculationColour);
}

}  // namespace topics::machines
