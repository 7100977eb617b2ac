// Power supplies: half-wave and bridge rectifiers, the zener diode's characteristic and its regulator designs,
// and the mains transformer's turns ratio.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

namespace topics::supplies {

struct Rectifier;

class PowerSupply : public kit::TheoryTableWindow {
    Q_OBJECT
public:
    PowerSupply();

    // Volts, ohms, farads and amperes, as the value buttons enter them; TurnsPerVolt in turns per volt.
    double InputVolts = 0;
    double SeriesResistance = 0;
    double LoadResistance = 0;
    double SmoothingCapacitance = 0;
    double DropperResistance = 0;
    double ZenerVolts = 0;
    double CurveZenerVolts = 0;
    double LoadOrTotalCurrent = 0;
    double ZenerCurrent = 0;
    // The load current of the zener-current page; the rectifier pages store their peak load current in it.
    double LoadCurrent = 0;
    double MinimumLoad = 0;
    double MaximumLoad = 0;
    double OutputVolts = 0;
    double SupplyVolts = 0;
    double SecondaryVolts = 0;
    double TurnsPerVolt = 0;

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
    // The zener pages' input and zener voltages as last drawn: an entry that leaves no voltage across R1 is refused
    // and these stay in use.
    double drawnInput_ = 0, drawnZener_ = 0, drawnTurnsPerVolt_ = 5;
    // Told once for the change or page choice that made the ripple exceed the load voltage.
    void warnOfRipple(bool exceeds);
    void rippleLimitLines(int x, int y, const Rectifier& r);
};

}  // namespace topics::supplies
