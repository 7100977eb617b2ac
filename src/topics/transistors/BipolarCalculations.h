// The arithmetic of the bipolar transistor pages, free of widgets: bias and clipping, load lines, current gain,
// output powers, stage gains and coupling capacitors. Each figure starts at 0 and stays 0 when its step fails.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace topics::transistors {

// The emitter follower on 12V: the base voltage from R1 over R2 and the emitter 0.6V below it; with less than
// 0.6V on its base the transistor is cut off and R3 holds the emitter at 0V. The previous stage stands at 5.5V.
inline constexpr double kPreviousStageVolts = 5.5;
// The signal swings 1.5V either side of its level (7V to 4V about the previous stage's 5.5V); the emitter can rise
// no higher than 11.25V.
inline constexpr double kSignalPeakVolts = 1.5;
inline constexpr double kHighestEmitterVolts = 11.25;
// The output graph's 0V line, where its time axis is drawn and a wave flattened at 0V runs.
inline constexpr int kOutputZeroHeight = 138;
struct FollowerBias {
    double base = 0, emitter = 0;
    // The height of the emitter's standing level on the output graph (4 units a volt, 0V at 138).
    double biasLevel = 0;
    bool clipsPositive = false, clipsNegative = false;
};
FollowerBias followerBias(double r1, double r2);
// The output (emitter) wave's height at a point of the input wave s: clipped at 0V (0) and at 11.25V (-45).
double clippedOutput(double s, double baseVolts);

// The class A stage's load line from the supply and the emitter current (raised to 1mA when smaller).
struct LoadLine {
    double collectorVolts = 0, emitterVolts = 0, collectorEmitterVolts = 0;
    double emitterCurrent = 0;
    double collectorResistor = 0, emitterResistor = 0;
    // The slope in mA per volt: 1 / (RC + RE) for the DC line, 1 / RC for the AC line.
    double slope = 0;
    // The voltage axis: units between labels (0 when VCE is below 1V) and the highest label.
    int axisStep = 0, axisTop = 0;
};
inline constexpr double kLeastEmitterCurrent = 0.001;
LoadLine loadLine(double supply, double emitterCurrent, bool ac);
// The current axis's labels in mA: count of them, each IE / 4 above the last from 0.
std::vector<double> currentAxis(double emitterCurrent, int count);

// The DC load line as drawn: from saturation, p1, where VCE is 0 and Vcc / (RC + RE) flows, to cut-off, p2, at
// VCE = Vcc, through the operating point Q at the stage's VCE. The voltage axis is labelled in whole volts up to
// the supply rounded up, unitsPerVolt apart within 240 units.
struct DcLoadLineGraph {
    double unitsPerVolt = 0;
    int topVolts = 0;
    double saturationCurrent = 0;  // amperes at p1
    double quiescentCurrent = 0;   // amperes on the line at Q
};
DcLoadLineGraph dcLoadLineGraph(const LoadLine& l, double supply);

// The AC load line as drawn beside the DC one: through the same operating point Q with the AC slope 1 / RC (the
// emitter resistor is bypassed), reaching the voltage axis at VCE + I·RC and the current axis at I + VCE / RC. Where
// that current is above the axis's top (topCurrent) the line starts where it enters the axis box.
struct AcLoadLineGraph {
    DcLoadLineGraph dc;
    double cutOffVolts = 0;               // volts where the AC line meets the voltage axis
    double startVolts = 0, startCurrent = 0;  // its upper end, on the current axis or the box's top
};
AcLoadLineGraph acLoadLineGraph(const LoadLine& l, double supply, double topCurrent);

// The common-emitter stage with a current gain of 170 driven by Ib into RL from a 12 V supply. The drop across RL
// cannot pass the supply: where 170 Ib RL would, the transistor saturates, Ic is Vcc / RL and the output Vcc.
struct CurrentGainStage {
    double gainCurrent = 0;  // 170 Ib, the current the gain asks for
    double idealVolts = 0;   // 170 Ib RL
    double collectorCurrent = 0, outputVolts = 0;
    bool saturated = false;
    double waveSize = 0, outputAmplitude = 0;
    // The output waves' flat tops on their own scale: the amplitude that stands for 170 Ib RL cut to the share of it
    // the supply allows (12 / 170 Ib RL of it), the whole amplitude where the stage does not saturate.
    double outputClip = 0;
};
inline constexpr double kFixedCurrentGain = 170;
inline constexpr double kCurrentGainSupply = 12;
CurrentGainStage currentGainStage(double baseCurrent, double loadResistor);

// The push-pull stage's maximum power: the total supply 2 Vcc squared over 8 times the load.
std::optional<double> pushPullPower(double supplyVolts, double load);

// The power output stage's figures.
struct PowerStage {
    int rows = 0;  // the supply rounded, the last row of the collector power curve
    double collectorRms = 0, voltsRms = 0;
    double dcPower = 0, acPower = 0, efficiency = 0, dissipation = 0;
};
PowerStage powerStage(double supply, double amplifierCurrent, double collectorEmitterVolts, double collectorCurrent);
// The curve's unit for the largest dissipation: its multiplier and the y-axis title.
struct CurveUnit {
    double multiplier = 1;
    QString title;
};
CurveUnit curveUnit(double maxDissipation);
// The curve's rows 0 to rows: the label "nV" and the largest collector current at n volts (none at 0V).
struct CurveRow {
    QString label;
    QString value;  // empty where the division fails
};
std::vector<CurveRow> collectorPowerCurve(double maxDissipation, int rows);

// The two stages: each output, the overall gain (none when the product leaves 16 bits) and the waves' scale
// that makes the three amplitudes add up to 120 units.
// Each stage runs from the 12 V supply with its collector at about half of it, so its output swings at most 6 V
// peak (12 V peak to peak) either way: a larger gain times input clips there.
inline constexpr double kStageSupply = 12, kStageSwing = kStageSupply / 2;
struct TwoStages {
    double stage1 = 0, stage2 = 0;
    double asked1 = 0, asked2 = 0;  // gain times input, before clipping
    bool clipped1 = false, clipped2 = false;
    std::optional<int16_t> overall;
    double scale = 0;
    // The scale the waves are drawn with: the same, but never so large that a wave, drawn about y 70, leaves the
    // picture or runs over the circuit: the input stays above its lead at y 140, the first stage's output between
    // the supply rail at y 40 and the C2 lead at y 100.
    double drawnScale = 0;
};
inline constexpr double kLargestWave = 65, kInputWaveRoom = 55, kFirstStageWaveRoom = 26;
TwoStages twoStages(double vin, int16_t g1, int16_t g2);
// Whether the product of two gains fits a 16-bit integer.
bool gainProductFits(double g1, double g2);

// The coupling capacitors for a cut-off frequency: each reactance equal to the resistance it feeds. Cin feeds R1,
// R2 and the resistance looking into the base in parallel; with the emitter resistor bypassed for the signal, that is
// the transistor's input resistance hie.
struct CouplingCapacitors {
    double inputResistance = 0;
    double input = 0, output = 0;
    double inputReactance = 0, outputReactance = 0;
};
CouplingCapacitors couplingCapacitors(double cutOff, double r1, double r2, double rc, double base);

}  // namespace topics::transistors
