// Basic operational amplifiers: inverting, non-inverting, dual-supply comparator, input difference pair, buffer,
// integrator and differential amplifier.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::opamps {

class BasicOpAmp : public kit::KitWindow {
    Q_OBJECT
public:
    BasicOpAmp();

    void TheoryButton() override;

    // Resistors in ohms, voltages in volts, the capacitance in farads and the period in seconds.
    double ResistorR1 = 0;
    double ResistorRf = 0;
    double InputVoltage = 0;
    double ResistorR2 = 0;
    double WiperVoltage = 0;
    double InputResistance = 0;
    double FeedbackCapacitance = 0;
    double RampPeriod = 0;
    double InputVoltageA = 0;
    double InputVoltageB = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;

private:
    void DrawInvertingPage();
    void DrawNonInverting1Page();
    void DrawNonInverting2Page();
    void DrawDualSupplyPage();
    void DrawInputDifferencePage();
    void DrawBufferPage();
    void DrawIntegratorPage();
    void DrawDifferentialPage();
    void DrawInputWaveform(int x, int y, double amplitude, int colour);
    void DrawInvertedWaveform(int x, int y, double amplitude, int colour, double clip);
};

}  // namespace topics::opamps
