// Transistor theory: the NPN transistor's construction and principle, its configurations and DC operating point,
// the transistor switch, signal, DC and AC amplifiers, and the two-port and hybrid models.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

#include <cstdint>

namespace topics::transistors {

class TransistorTheory : public kit::TheoryTableWindow {
    Q_OBJECT
public:
    TransistorTheory();

    // Ohms, volts, amperes, hertz and farads, as the value buttons enter them; Proc_1 restores them all.
    float CollectorResistor = 0;
    float BaseResistor = 0;
    float InputVoltage = 0;
    float SupplyVoltage = 0;
    float EmitterCurrent = 0;
    float SignalFrequency = 0;
    float InputCapacitor = 0;
    float OutputCapacitor = 0;
    float EmitterCapacitor = 0;
    float CollectorCurrent = 0;
    float BaseCurrent = 0;
    // The AC gain as the value button enters it, and the whole number the signal amplifier works with.
    float GainEntry = 0;
    int16_t VoltageGain = 0;
    float PortInputCurrent = 0;
    float PortOutputCurrent = 0;
    float PortInputVoltage = 0;
    float PortOutputVoltage = 0;
    float BiasResistor1 = 0;
    float BiasResistor2 = 0;
    float LoadResistor = 0;

    // The principle page's bias step, 0 to 11, and the switch page's S1: each kept for the whole run and changed
    // only by its own page's buttons.
    int BiasLevel = 0;
    bool SwitchClosed = false;

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const kit::TheoryNotes> theory() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void limitValue(int page, int index) override;
    void Trigger_Click(int index) override;

private:
    void ConstructionPage();
    void PrinciplePage();
    void ConfigurationsPage();
    void OperatingConditionsPage();
    void SwitchPage();
    void SignalAmplifierPage();
    void DcAmplifierPage();
    void AcAmplifierPage();
    void TwoPortPage();
    void HybridPage();
    void EquivalentCircuitPage();
};

}  // namespace topics::transistors
