// Voltage regulation: the fixed three-terminal regulator, the adjustable regulator and a discrete series
// regulator with current-overload protection, worked by a slider.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

#include <QLabel>
#include <QPointer>
#include <QSlider>

namespace topics::supplies {

class VoltageRegulation : public kit::TheoryTableWindow {
    Q_OBJECT
public:
    VoltageRegulation();

    // Volts and ohms, as the value buttons enter them.
    double UnregulatedVolts = 0;
    double RegulatedVolts = 0;
    double AdjustResistance = 0;
    double LoadResistance = 0;
    // The whole volts the slider sets on page 2, and the load current that page works out.
    double SetVolts = 0;
    double LoadCurrent = 0;

    QPointer<QSlider> Slider1;
    QPointer<QLabel> Label2;
    QPointer<QLabel> Label3;

    // While the thumb moves: SetVolts and Label2 follow it.
    void Slider1_Scroll();
    // Once the value has changed: the page is drawn with it.
    void Slider1_Change();

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const kit::TheoryNotes> theory() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void limitValue(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void FixedRegulatorPage();
    void VariableRegulatorPage();
    void RegulatedSupplyPage();
};

}  // namespace topics::supplies
