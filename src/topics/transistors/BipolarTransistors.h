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
    double ResistorR1 = 0;
    double ResistorR2 = 0;
    double LoadResistance = 0;
    double SupplyVoltage = 0;
    double EmitterCurrent = 0;
    double BaseCurrent = 0;
    double SpeakerImpedance = 0;
    double CutOffFrequency = 0;
    double AmplifierCurrent = 0;
    double CollectorCurrent = 0;
    double CollectorEmitterVoltage = 0;
    double MaxDissipation = 0;
    double CollectorResistance = 0;
    double EmitterResistance = 0;
    double InputVoltage = 0;
    int16_t Stage1Gain = 0;
    int16_t Stage2Gain = 0;
    double CascadeV1 = 0;
    double CascadeRs = 0;
    double CascadeRc1 = 0;
    double CascadeRe2 = 0;
    double T1Hie = 0;
    double T1Hfe = 0;
    double T1Hre = 0;
    double T1Hoe = 0;
    double T2Hic = 0;
    double T2Hfc = 0;
    double T2Hrc = 0;
    double T2Hoc = 0;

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
    void FillCollectorPowerCurve(double maxDissipation, int rows);
    void DrawTwoStageAmplifierPage();
    void DrawCascadedAmplifierPage();
    void DrawCouplingCapacitorPage();
};

}  // namespace topics::transistors
