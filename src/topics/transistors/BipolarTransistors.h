// Bipolar transistors: signal clipping, DC and AC load lines, current gain, push-pull and power output stages,
// two-stage and cascaded amplifiers and coupling capacitors, ten pages on one window.
#pragma once

#include "topics/kit/TopicKit.h"

#include <cstdint>

namespace topics::transistors {

class BipolarTransistors : public kit::KitWindow {
    Q_OBJECT
public:
    BipolarTransistors();

    void TheoryButton() override;
    // Typesets the push-pull stage's maximum-power formula at (x, y) on the current picture, in symbols or (numbers
    // non-zero) with the page's values; bold is the bold flag on entry and the width of the formula's head on return.
    void PowerFormula(int x, int y, int& numbers, int& colour, int& bold);

    // The cascaded amplifier's view: 0 the circuit, 1 TR1's analysis, 2 TR2's, 3 the whole amplifier.
    int16_t AnalysisStage = 0;

    // Ohms, volts, amperes, watts and hertz as the value buttons enter them; Proc_1 restores them all. Pages 1 and 2
    // leave their VCE, RC (and page 1 its RE) here, page 3 its collector current.
    float ResistorR1 = 0;
    float ResistorR2 = 0;
    float LoadResistance = 0;
    float SupplyVoltage = 0;
    float EmitterCurrent = 0;
    float BaseCurrent = 0;
    float SpeakerImpedance = 0;
    float CutOffFrequency = 0;
    float AmplifierCurrent = 0;
    float CollectorCurrent = 0;
    float CollectorEmitterVoltage = 0;
    float MaxDissipation = 0;
    float CollectorResistance = 0;
    float EmitterResistance = 0;
    float InputVoltage = 0;
    int16_t Stage1Gain = 0;
    int16_t Stage2Gain = 0;
    float CascadeV1 = 0;
    float CascadeRs = 0;
    float CascadeRc1 = 0;
    float CascadeRe2 = 0;
    float T1Hie = 0;
    float T1Hfe = 0;
    float T1Hre = 0;
    float T1Hoe = 0;
    float T2Hic = 0;
    float T2Hfc = 0;
    float T2Hrc = 0;
    float T2Hoc = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;
    void Trigger_Click(int index) override;
    void Picture1_Click() override;

private:
    // Writes the captions and labels of the value buttons the page shows in the current view.
    void writeValueButtons(int page);

    void DrawSignalClippingPage();
    void DrawDcLoadLinePage();
    void DrawAcLoadLinePage();
    void DrawAcCurrentGainPage();
    void DrawPushPullOutputPage();
    void DrawCrossoverDistortionPage();
    void DrawPowerOutputStagePage();
    void FillCollectorPowerCurve(float maxDissipation, int rows);
    void DrawTwoStageAmplifierPage();
    void DrawCascadedAmplifierPage();
    void DrawCouplingCapacitorPage();
};

}  // namespace topics::transistors
