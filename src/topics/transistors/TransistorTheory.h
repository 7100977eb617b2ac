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
    double CollectorResistor = 0;
    double BaseResistor = 0;
    double InputVoltage = 0;
    double SupplyVoltage = 0;
    double EmitterCurrent = 0;
    double SignalFrequency = 0;
    double InputCapacitor = 0;
    double OutputCapacitor = 0;
    double EmitterCapacitor = 0;
    double CollectorCurrent = 0;
    double BaseCurrent = 0;
    // The AC gain as the value button enters it, and the whole number the signal amplifier works with.
    double GainEntry = 0;
    int16_t VoltageGain = 0;
    double PortInputCurrent = 0;
    double PortOutputCurrent = 0;
    double PortInputVoltage = 0;
    double PortOutputVoltage = 0;
    double BiasResistor1 = 0;
    double BiasResistor2 = 0;
    double LoadResistor = 0;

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
