// Op-amp theory: the long-tailed input pair, negative and positive feedback, the virtual earth, gain against
// frequency and the common mode rejection ratio.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::opamps {

class OpAmpTheory : public kit::KitWindow {
    Q_OBJECT
public:
    OpAmpTheory();

    void TheoryButton() override;

    // Voltages in volts, resistances in ohms, gains as ratios, the feedback in percent.
    double InputVoltage = 0;
    double AmplifierGain = 0;
    double FeedbackPercent = 0;
    double InputResistance = 0;
    double ResistorR1 = 0;
    double ResistorR2 = 0;
    double OutputVoltage = 0;
    double CommonInputVoltage = 0;
    double OpenLoopGain = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;

private:
    void DrawInvertingLongTailPairPage();
    void DrawNonInvertingLongTailPairPage();
    void DrawNegativeFeedbackPage();
    void DrawPositiveFeedbackPage();
    void DrawVirtualEarthPage();
    void DrawGainFrequencyPage();
    void DrawCmrrPage();
    void longTailedPairPage(bool inverting);
    void feedbackPage(bool positive);
    void DrawSignalWave(int x, int y, int mode, double amplitude, int colour);
};

}  // namespace topics::opamps
