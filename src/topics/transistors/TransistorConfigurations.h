// Transistor configurations: the emitter follower, its input impedance and base bias, DC level shifting, the
// common-emitter amplifier's DC conditions and three bias circuits compared for stability, with a graph.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace topics::transistors {

// ---- Arithmetic of the pages ----

// The emitter follower's output, 0.6V below its input; 0V while the input is below the drop (cut off).
double emitterFollowerOutput(double inputVolts);
// The voltage across the follower's base-emitter junction: the 0.6V drop while it conducts, the whole input while
// it is cut off (no emitter current, the emitter at 0V).
double emitterFollowerJunction(double inputVolts);
// The input impedance (hFE + 1) × (Re || RL): the load on the emitter stands beside Re. The page's load is 1k.
inline constexpr double kFollowerLoad = 1000;
double inputImpedance(double gain, double emitterResistor, double load);
// Two resistances in parallel (0 when both are 0).
double parallelResistance(double a, double b);

// What the biasing page's output waveform shows at a base bias: its lower peaks cut at the 0V line, its upper part
// flat at the +5V line, or an undistorted copy of the input.
enum class BiasDistortion { None, Clipped, Saturated };
// The trace over one and a half cycles: its value at a degree, in picture units above (negative) the 0V line.
inline constexpr int kBiasWaveDegrees = 560;
double biasWaveAt(int degrees, double biasVolts);
// The follower's output at the same point, before and after its limits: 0.6V (7.8 units) below the base, cut off
// at the 0V line (0) and saturated at the 5V supply (-65).
inline constexpr double kBiasUnitsPerVolt = 13;
double unlimitedBiasOutputAt(int degrees, double biasVolts);
double biasOutputAt(int degrees, double biasVolts);
BiasDistortion biasDistortion(double biasVolts);
// The word the page writes beside the output ("Clipped", "Saturated" or none).
QString distortionWord(BiasDistortion d);

// The common-emitter stage on 12V from its divider R1, R2, collector resistor R3 and emitter resistor R4. A base
// below the 0.6V junction drop cuts the transistor off (no current, the collector at 12V); a collector that would
// fall below the emitter saturates it (VCE 0); a zero R4 leaves the emitter current out.
// The divider holds the base at 12 R2 / (R1 + R2) and the emitter 0.6 V below it while the transistor conducts
// normally (the base current neglected). Where 12 - IE R3 would fall below the emitter the transistor saturates:
// VCE is 0, R3 and R4 take the whole supply, IE = 12 / (R3 + R4), and the base stands 0.6 V above the emitter.
struct CommonEmitterConditions {
    double divider = 0;         // the divider's voltage, as if the base drew no current
    double dividerEmitter = 0;  // divider - 0.6
    double askedCurrent = 0;    // dividerEmitter / R4
    double base = 0;
    double emitter = 0;
    double emitterCurrent = 0;
    double collectorResistorVolts = 0;
    double collectorEmitter = 0;
    double output = 0;  // collector, VCE + VE
    bool hasCurrent = false;
    bool cutOff = false;
    bool saturated = false;
};
CommonEmitterConditions commonEmitterConditions(double r1, double r2, double r3, double r4);

// The stabilisation page's fixed resistors: the divider, the emitter and collector resistors, the collector-to-base
// and the supply-to-base resistors.
inline constexpr double kStabiliserDivider = 15000;
inline constexpr double kStabiliserLoad = 2700;
inline constexpr double kCollectorFeedbackResistor = 330000;
inline constexpr double kSimpleBiasResistor = 680000;

// The emitter currents of the three bias circuits: a divider with emitter feedback, collector-to-base feedback and
// a single base resistor from the supply.
struct BiasCurrents {
    double dividerFeedback = 0;
    double collectorFeedback = 0;
    double simple = 0;
    // The divider circuit's base and emitter volts, the collector volts of the feedback circuit.
    double dividerBase = 0;
    double dividerEmitter = 0;
    double feedbackCollector = 0;
    // The divider circuit's denominator R1 R2 / ((R1 + R2)(hFE + 1)) + R3.
    double dividerDenominator = 0;
};
BiasCurrents biasCurrents(double supply, double baseEmitter, double gain);

// The graph of the three currents over a spread of hFE, a change of supply or a spread of VBE.
enum GraphKinds : int { HfeSpread = 0, SupplyChange = 1, VbeSpread = 2 };
struct StabilisationGraph {
    QString title;
    QString unit;  // A, mA or µA, by the divider circuit's current at the entered values
    double factor = 1;
    QStringList labels;
    std::array<std::vector<double>, 3> currents;
};
StabilisationGraph stabilisationGraph(int kind, double supply, double baseEmitter, double gain);
// The trigger caption on the stabilisation page: the graph its next click shows.
QString nextGraphCaption(int kind);

class TransistorConfigurations : public kit::TheoryTableWindow {
    Q_OBJECT
public:
    TransistorConfigurations();

    // Volts, ohms and gains as the value buttons enter them; Proc_1 restores all ten.
    double BiasInputVoltage = 0;
    double CurrentGain = 0;
    double EmitterResistor = 0;
    double BaseBiasVoltage = 0;
    double ResistorR1 = 0;
    double ResistorR2 = 0;
    double ResistorR3 = 0;
    double ResistorR4 = 0;
    double SupplyVs = 0;
    double BaseEmitterVoltage = 0;

    // The level-shift page's switch S1 on the emitter signal, and the stabilisation graph shown: both kept for the
    // whole run and changed only by their page's button.
    bool EmitterSelected = false;
    int GraphKind = HfeSpread;

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const kit::TheoryNotes> theory() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void limitValue(int page, int index) override;
    void Trigger_Click(int index) override;
    void Picture1_Click() override;

private:
    void EmitterFollowerPage();
    void InputImpedancePage();
    void BiasingVoltagePage();
    void LevelShiftPage();
    void CommonEmitterPage();
    void StabilisationPage();
    void fillStabilisationGraph();
};

}  // namespace topics::transistors
