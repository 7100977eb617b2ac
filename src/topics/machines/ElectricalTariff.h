// Energy transfer and its cost: the charge a battery charger delivers, a heating element's energy, units and
// cost, a wattmeter with an energy meter, and the electrical energy that heats a tank of water.
#pragma once

#include "topics/machines/MagnetismCommon.h"

namespace topics::machines {

// ---- The arithmetic of the pages, without widgets ----

// The charge I x t in coulombs and the charging period capacity / I in hours (left at 0 for no current).
struct BatteryCharge {
    double charge = 0, hours = 0;
};
BatteryCharge batteryCharge(double amps, double seconds, double ampHours);

// A heating element on a supply: current, power, work in joules, energy in watt-hours, units (kWh) and the cost
// in pence at the price of a unit. A zero resistance forms none of them.
struct EnergyTariff {
    double current = 0, power = 0, joules = 0, wattHours = 0, units = 0, pence = 0;
};
EnergyTariff energyTariff(double volts, double ohms, double seconds, double pencePerUnit);

// The metered load: its resistance (0 for no current), its power, the energy in watt-hours and the units the
// meter reads.
struct MeterReading {
    double loadOhms = 0, power = 0, wattHours = 0, units = 0;
};
MeterReading meterReading(double amps, double volts, double seconds);

// The electrical energy in kWh that raises a mass of water (kg) through a temperature rise (degrees C) with a
// heater of an efficiency in per cent; 0 for no efficiency.
double waterHeatingEnergy(double kilograms, double temperatureRise, double efficiency);

// The water level of the tank for a mass of water, as the page draws it.
int waterLevel(double kilograms);

// The cost in pounds as the pages write it, "£" and two decimals.
QString poundsText(double pounds);

class ElectricalTariff : public KitWindow {
    Q_OBJECT
public:
    ElectricalTariff();

    void TheoryButton() override;
    // Page 3's drawing.
    void sub3();

    // Amperes (page 1 stores the element's current here), seconds, ampere-hours, volts, ohms, pence, kilograms,
    // degrees Celsius and per cent, as the value buttons enter them. Each page set-up restores its own.
    double CircuitCurrent = 0;
    double UsageTime = 0;
    double BatteryCapacity = 0;
    double SupplyVoltage = 0;
    double ElementResistance = 0;
    double PencePerUnit = 0;
    double WaterMass = 0;
    double TemperatureRise = 0;
    double HeaterEfficiency = 0;

protected:
    std::span<const Page> pages() const override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void ChargePage();
    void EnergyTariffPage();
    void MeteringPage();
};

}  // namespace topics::machines
