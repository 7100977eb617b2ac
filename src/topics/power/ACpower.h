// AC power: decibel gain, power ratios, true, apparent and reactive power, and power-factor correction.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

namespace topics::power {

using namespace topics::kit;

struct SeriesLayout;
struct ReactiveLayout;

class ACpower : public TheoryTableWindow {
    Q_OBJECT
public:
    ACpower();

    // Watts, volts, amperes, ohms, farads, hertz and henries, as the value buttons enter them.
    double PowerIn = 0;
    double PowerOut = 0;
    double RmsVoltage = 0;
    double RmsCurrent = 0;
    double CircuitResistance = 0;
    double CircuitCapacitance = 0;
    double SupplyFrequency = 0;
    double CircuitInductance = 0;

protected:
    std::span<const Page> pages() const override;
    std::span<const TheoryNotes> theory() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;

private:
    void AmplifierGainPage();
    void DecibelLevelsPage();
    void RcSeriesPowerPage();
    void RlSeriesPowerPage();
    void CapacitiveReactivePage();
    void InductiveReactivePage();
    void PowerFactorCorrectionPage();
    // The twin pages, drawn from their layouts.
    void seriesPowerPage(const SeriesLayout& layout);
    void reactivePowerPage(const ReactiveLayout& layout);
};

}  // namespace topics::power
