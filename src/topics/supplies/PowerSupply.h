// Power supplies: half-wave and bridge rectifiers, the zener diode's characteristic and its regulator designs,
// and the mains transformer's turns ratio.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

namespace topics::supplies {

class PowerSupply : public kit::TheoryTableWindow {
    Q_OBJECT
public:
    PowerSupply();

    // Volts, ohms, farads and amperes, as the value buttons enter them; TurnsPerVolt in turns per volt.
    float InputVolts = 0;
    float SeriesResistance = 0;
    float LoadResistance = 0;
    float SmoothingCapacitance = 0;
    float DropperResistance = 0;
    float ZenerVolts = 0;
    float CurveZenerVolts = 0;
    float LoadOrTotalCurrent = 0;
    float ZenerCurrent = 0;
    // The load current of the zener-current page; the rectifier pages store their peak load current in it.
    float LoadCurrent = 0;
    float MinimumLoad = 0;
    float MaximumLoad = 0;
    float OutputVolts = 0;
    float SupplyVolts = 0;
    float SecondaryVolts = 0;
    float TurnsPerVolt = 0;

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const kit::TheoryNotes> theory() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void limitValue(int page, int index) override;

private:
    void HalfWaveRectifierPage();
    void BridgeRectifierPage();
    void ZenerCharacteristicsPage();
    void ZenerRegulationPage();
    void ZenerSeriesResistorPage();
    void ZenerCurrentPage();
    void ZenerPowerRatingPage();
    void TurnsRatioPage();
    // Told once for the change or page choice that made the ripple exceed the load voltage.
    void warnOfRipple(bool exceeds);
};

}  // namespace topics::supplies
