// Field-effect transistors: the n-channel JFET and the MOSFET in cross-section, negative and automatic biasing of a
// FET amplifier, and the transfer characteristics of depletion/enhancement and enhancement MOSFETs.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

#include <QPoint>
#include <QString>

namespace topics::transistors {

// ---- Arithmetic of the pages ----

// The JFET page: the size of the negative gate voltage (0 to 4V, 0.5V a step) and the depletion width it gives
// (0 to 40 units, 10 units a volt).
struct JfetBias {
    int depletionWidth = 0;
    double gateVolts = 0;
};
JfetBias stepJfet(JfetBias b, int direction);

// The MOSFET page: the depleted layer's offset (-10 to 16 units, 2 a step, narrower as the gate rises) and the gate
// voltage (-1.6V to 1V, 0.2V a step).
struct MosfetBias {
    int depletionOffset = 0;
    double gateVolts = 0;
};
MosfetBias stepMosfet(MosfetBias b, int direction);
QString mosfetMode(double gateVolts);

// The negative-bias page: the bias in tenths of a volt, 0 to 20.
double stepGateBias(double tenths, int direction);
struct NegativeBias {
    double gateVolts = 0;   // VGG, -b / 10
    double drainVolts = 0;  // VD, b / 10 + 1.45
    double level = 0;       // the drain's DC level above the 0V line, VD on the display's 85 units to 5V
    bool clipsPositive = false;
    bool clipsNegative = false;
};
NegativeBias negativeBias(double tenths);
// The output trace at a degree of the input, in units above (negative) the 0V line: inverted, cut at the 0V line
// and flattened at the VDD line 85 units up.
double negativeBiasOutput(int degrees, double tenths);

// The automatic-bias page: the source volts ID × RS, the gate at 100µV, and the gate to source volts.
struct AutomaticBias {
    double source = 0;
    double gate = 0;
    double gateSource = 0;
    bool finite = true;
};
AutomaticBias automaticBias(double drainCurrent, double sourceResistor);
// RS holds the source above the gate by ID × RS, and a JFET's channel closes once VGS reaches its pinch-off voltage,
// at most about -8V for a small-signal device: no drain current flows beyond it, so ID × RS is held to 8V.
inline constexpr double kPinchOffLimit = 8;

// A transfer characteristic's bias point: VGS in volts, ID in mA (1 mA a volt) and the marker's offset from the ID
// axis, stepped by 0.5V and held between a lowest and a highest VGS (ID 1 to 7 mA, marker -30 to 30).
struct BiasPoint {
    double gateVolts = 0;
    double drainMilliamps = 0;
    int marker = 0;
};
BiasPoint stepBiasPoint(BiasPoint p, int direction, double lowest, double highest);
inline constexpr double kDualModeLowest = -3, kDualModeHighest = 3;
inline constexpr double kEnhancementLowest = 3, kEnhancementHighest = 9;

class FieldEffectTransistors : public kit::TheoryTableWindow {
    Q_OBJECT
public:
    FieldEffectTransistors();

    // The JFET page's gate voltage (restored to 2V by every set-up) and depletion width (kept for the run).
    double JfetGateVoltage = 0;
    int JfetDepletionWidth = 0;
    // The MOSFET page's gate voltage and layer offset, kept for the run.
    double MosfetGateVoltage = 0;
    int MosfetDepletionOffset = 0;
    // The negative-bias page's bias in tenths of a volt, restored to 11 by every set-up.
    double GateBiasTenths = 0;
    // The two transfer-characteristic pages' bias points, each set on its page's first drawing and kept for the run.
    double DualModeGateVoltage = 0;
    double DualModeDrainCurrent = 0;
    int DualModeBiasMarker = 0;
    bool DualModeReady = false;
    double EnhancementGateVoltage = 0;
    double EnhancementDrainCurrent = 0;
    int EnhancementBiasMarker = 0;
    bool EnhancementReady = false;
    // The automatic-bias page's values in amperes and ohms, restored by every set-up.
    double DrainCurrent = 0;
    double SourceResistor = 0;

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const kit::TheoryNotes> theory() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;
    void limitValue(int page, int index) override;

private:
    void JfetPage();
    void MosfetPage();
    void NegativeBiasPage();
    void AutomaticBiasPage();
    void DualModePage();
    void EnhancementPage();
    // The step buttons' captions on the current page.
    void captionSteps(const char* increase, const char* decrease);
    // What the transfer-characteristic pages share: the curve, the legends of the bias point and drain current,
    // the values, the marker and the output signal.
    void transferValues(const BiasPoint& p, QPoint gateAt, QPoint drainAt, int legendX);
};

}  // namespace topics::transistors
