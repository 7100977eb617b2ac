// The oscillators window: positive feedback, LC and RC oscillators, the Wien bridge, an animated astable
// multivibrator, the unijunction transistor and its relaxation oscillator.
#pragma once

#include "platform/forms/Form.h"
#include "topics/kit/frames/SignalWindow.h"

#include <QPointer>
#include <vector>

namespace topics::signalcircuits {

using namespace topics::kit;

class Oscillators : public SignalWindow {
    Q_OBJECT
public:
    Oscillators();

    void Form_Load() override;
    void Form_Activate() override;

    QPointer<forms::Timer> Timer1;
    QPointer<forms::Timer> Timer2;

    // The window's values, set to their defaults whenever the window loads; a value shown on several pages is one
    // value. Volts, ratios, per cent, henries, farads, ohms, hertz.
    double AmplifierInputVoltage = 0.2;
    double AmplifierGain = 5;
    double FeedbackPercent = 2.5;
    double InductanceL1 = 0.25;
    double OscillatorCapacitance = 1e-7;
    double OscillatorResistance = 2500;
    double OscillatorVoltage = 5;
    // Page 3's forced frequency; the drawings of pages 1, 2 and 4 leave the frequency they compute here.
    double OscillatorFrequency = 1000;
    double AstableR1 = 10000;
    double AstableC1 = 1e-6;
    double AstableR2 = 25000;
    double AstableC2 = 1e-5;

    // Page 3's mode and the astable's state last the whole run.
    bool FrequencyForced = false;
    int Tr2TraceX = 0;
    int Tr1TraceX = 0;
    bool Tr1Conducting = false;

    // One half-cycle of the two traces since the band was last wiped: where each started, which way the
    // change-over went, and its length.
    struct TraceStep {
        int tr2X;
        int tr1X;
        bool tr1On;
        double length;
    };
    const std::vector<TraceStep>& traceSteps() const { return traceSteps_; }

    // The ticks of the two timers: a one-shot start, then one change-over every 500 ms.
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const EntryCheck> entryChecks() const override;
    std::span<const TheoryNotes> theoryNotes() const override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void DrawPositiveFeedback();
    void DrawVariableFrequencyOscillator();
    void DrawPhaseShiftOscillator();
    void DrawWienBridgeOscillator();
    void DrawAstableMultivibrator();
    void DrawUnijunctionTransistor();
    void DrawUjtOscillator();
    void PlotUjtCapacitorCycle(int& x);

    // The black supply rails of pages 1 and 2, Vcc at y 45 and 0V at y 295, ending in their terminals at end.
    void drawSupplyRails(int vccFrom, int zeroFrom, int end, int labelX);
    // The astable: the traces and the animation start again from the left.
    void restartAstable();
    // What the ticks so far have drawn: output voltages and marks, the pulse diagram, the traces.
    void drawAstableState();
    void drawAstableMarks();
    void drawPulseDiagram(double mark, double space);
    void drawTraceStep(const TraceStep& step);
    void drawTraceLabels();
    // The UJT's emitter characteristic, at a shift to the right.
    void drawEmitterCharacteristic(int shift, int markerStyle);

    std::vector<TraceStep> traceSteps_;
};

}  // namespace topics::signalcircuits
