// The attenuators window: decibel loss, cascaded stages, symmetrical and asymmetrical T and pi attenuators.
#pragma once

#include "topics/kit/frames/SignalWindow.h"
#include "topics/signals/AttenuatorCalculations.h"

namespace topics::signalcircuits {

using namespace topics::kit;

class Attenuators : public SignalWindow {
public:
    Attenuators();

    // Every page choice puts all values back to their defaults; the mode of pages 2 and 4 lasts the run.
    double InputVoltage = 25.36;
    double OutputVoltage = 9.58;
    double Stage1Gain = 5;
    double Stage2Gain = -6;
    double Stage3Gain = -12;
    double AttenuationDb = 15;
    double ImpedanceRo = 50;
    double ResistorR1 = 1000;
    double ResistorR2 = 1500;
    double SourceImpedance = 100;
    double LoadImpedance = 50;
    bool FindResistorValues = false;

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const EntryCheck> entryChecks() const override;
    std::span<const TheoryNotes> theoryNotes() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;

private:
    void DrawAttenuation();
    void DrawCascadingStages();
    void DrawSymmetricalTAttenuator();
    void DrawAsymmetricalTAttenuator();
    void DrawSymmetricalPiAttenuator();
    void DrawAsymmetricalPiAttenuator();
    // The asymmetrical pages leave their computed R1 and R2 in ResistorR1 and ResistorR2.
    void keepResistors(const Network& n);
};

}  // namespace topics::signalcircuits
