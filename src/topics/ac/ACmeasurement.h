// AC measurements: RMS, peak and peak-to-peak values, combining two AC voltages, angular values, frequency and
// period of a sine wave.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::ac {

class ACmeasurement : public kit::KitWindow {
    Q_OBJECT
public:
    ACmeasurement();

    void TheoryButton() override;

    // The window's values (volts, degrees, hertz, seconds); every set-up restores their defaults.
    double Voltage = 100;
    double VoltageV1 = 100;
    double VoltageV2 = 200;
    double PhaseAngle = 60;
    double Frequency = 50;
    double Period = 0.002;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    // Pages 0 to 2 share one picture and differ by their table row.
    void amplitudePage(int page);
    void CombiningVoltagesPage();
    void AngularValuesPage();
    void FrequencyPage();
    void PeriodPage();
};

}  // namespace topics::ac
