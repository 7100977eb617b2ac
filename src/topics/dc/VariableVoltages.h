// The variable-voltages window: steady, switched, slider-varied and alternating DC voltages with output plots.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <array>

namespace topics::dc {

class VariableVoltages : public kit::KitWindow {
    Q_OBJECT
public:
    VariableVoltages();

    void TheoryButton() override;

    QPointer<QSlider> Slider1;
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;

    double BatteryVoltage = 0;
    double VariableResistance = 0;  // VR1's whole track, ohms
    // S1 of page 1 (-1 closed) and the switch operations drawn into its waveform.
    int SwitchClosed = 0;
    int PressCount = 0;
    // Whether the output trace has been restarted since the page was drawn.
    bool TraceStarted = false;
    // 0: x step of the newest trace point, 1: of the one before; 2: y offset of the newest point, 3: of the one before.
    std::array<int, 4> TracePoint{};
    QString OutputVoltageText;

    // The slider's Change event: one more segment of the output trace.
    void Slider1_Change();

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void ConstantVoltagePage();
    void SwitchedVoltagePage();
    void VariableVoltagePage();
    void AlternatingVoltagePage();
    void writeCaption(int page);
    void setSliderValue(int value);
    void drawWiper(bool alternating, int position);
    void setLabel2Background(int colour);
};

}  // namespace topics::dc
