// The analogue multi-meter window: a moving-coil movement made into a voltmeter, an ammeter and an ohmmeter, the
// loading a voltmeter puts on a divider, and the diodes that protect the movement.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::instruments {

class AnalogueMeter : public kit::KitWindow {
    Q_OBJECT
public:
    AnalogueMeter();

    void TheoryButton() override;

    // Page 0: the voltmeter's range; page 2: the voltage at the wiper of RV1.
    double VoltageRange = 100;
    double FsdCurrent = 0.0001;
    double MeterResistance = 1000;
    double CurrentRange = 0.01;
    // R1 of the divider: the loading page sets it each time it draws.
    double DividerR1 = 10000;
    double DividerR2 = 15000;
    // Page 3: the DC supply; page 4: the peak-to-peak input.
    double InputVoltage = 100;
    double OhmsPerVolt = 10000;
    // The value button of page 4; pages 0 and 2 store the multiplier they compute here.
    double MultiplierResistance = 10000;
    bool MeterConnected = false;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void Trigger_Click(int index) override;

private:
    void DrawVoltmeterPage();
    void DrawAmmeterPage();
    void DrawOhmmeterPage();
    void DrawMeterLoadingPage();
    void DrawOverloadProtectionPage();
    // Stores a multiplier the page computed, unless it has no finite value.
    void keepMultiplier(double rm);
};

}  // namespace topics::instruments
