// Summing and difference amplifiers: the difference amplifier, the summing amplifier, the integrator, and the
// binary-weighted and R-2R ladder digital-to-analogue converters.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::opamps {

class SumDiffAmp : public kit::KitWindow {
    Q_OBJECT
public:
    SumDiffAmp();

    void TheoryButton() override;

    // Resistors in ohms, voltages in volts, the time constant in seconds and the capacitance in farads.
    float InputResistor = 0;
    float ResistorRf = 0;
    float VoltageVa = 0;
    float VoltageVb = 0;
    float VoltageV1 = 0;
    float VoltageV2 = 0;
    float VoltageV3 = 0;
    float InputVoltage = 0;
    float TimeConstant = 0;
    float CapacitorC1 = 0;
    // The converters' data: a whole number 0 to 255, and eight binary digits written as a decimal number.
    float DecimalInput = 0;
    float ReferenceVoltage = 0;
    float DataInput = 0;

protected:
    void createOwnControls(QWidget* client) override;
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void InputLabel_Change(int index) override;

private:
    void DrawDifferenceAmplifierPage();
    void DrawSummingAmplifierPage();
    void DrawIntegratorAmplifierPage();
    void DrawWeightedResistorDacPage();
    void DrawResistorLadderDacPage();

    // The data values before an entry, for an entry the variable cannot hold.
    float decimalBefore_ = 0;
    float dataBefore_ = 0;
};

}  // namespace topics::opamps
