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
    double InputResistor = 0;
    double ResistorRf = 0;
    double VoltageVa = 0;
    double VoltageVb = 0;
    double VoltageV1 = 0;
    double VoltageV2 = 0;
    double VoltageV3 = 0;
    double InputVoltage = 0;
    double TimeConstant = 0;
    double CapacitorC1 = 0;
    // The converters' data: a whole number 0 to 255, and eight binary digits written as a decimal number.
    double DecimalInput = 0;
    double ReferenceVoltage = 0;
    double DataInput = 0;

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
    double decimalBefore_ = 0;
    double dataBefore_ = 0;
};

}  // namespace topics::opamps
