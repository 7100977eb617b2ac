// What the transistor windows share: the bias and load arithmetic of their stages, worked in double precision and
// kept in single precision as the pages show it, and the drawing statements of their circuits.
#pragma once

#include "topics/kit/Statements.h"
#include "topics/kit/TopicKit.h"

#include <QString>
#include <optional>

namespace topics::transistors {

// A quotient, or nothing when the divisor is zero or the result is not finite.
std::optional<double> quotient(double numerator, double denominator);

// ---- Bias and load arithmetic ----

// The NPN principle: the collector, base and emitter currents at a bias level 0 to 11. Level L shows L electron
// columns and 2L mA of collector current; at level 0 the base-emitter junction has no forward bias, no electrons
// cross and the transistor is cut off.
inline constexpr int kBiasLevels = 12;
struct PrincipleCurrents {
    double collector = 0;
    double base = 0;
    double emitter = 0;
};
PrincipleCurrents principleCurrents(int level);
// One step up or down, held to 0 to 11.
int stepBias(int level, int step);

// The three configurations' current gains from the base and collector currents; a gain whose divisor is zero is
// left out.
struct ConfigurationGains {
    double emitter = 0;
    std::optional<double> commonEmitter;   // IC / IB
    std::optional<double> commonBase;      // IC / IE
    std::optional<double> commonCollector; // IE / IB
};
ConfigurationGains configurationGains(double baseCurrent, double collectorCurrent);

// The common-emitter stage fed from 9V and 1.5V in series: base current through Rb from the 1.5V cell less the
// 0.6V junction, a gain of 100, the collector clamped at zero volts when Rc would pull it below.
// demanded is hFE x IB; saturated, the collector cannot take it: the collector current is then what Rc lets
// through with the collector at 0V, 10.5V / Rc.
struct OperatingPoint {
    std::optional<double> base;
    double demanded = 0;
    double collector = 0;
    double collectorVolts = 0;
    bool saturated = false;
};
OperatingPoint operatingPoint(double baseResistor, double collectorResistor);

// The transistor switch: 12V supply, 2.5V base battery through 1k, Rc 250 ohms, 10 ohms on and 10 megohms off.
struct SwitchState {
    double transistorResistance = 0;
    double baseVolts = 0;
    double base = 0;
    double collector = 0;
    double collectorVolts = 0;
};
inline constexpr double kSwitchSupply = 12;
inline constexpr double kSwitchBaseResistor = 1000;
inline constexpr double kSwitchCollectorResistor = 250;
SwitchState switchState(bool closed);

// The signal amplifier: the output Av times the input, clipped at the 12V supply.
struct SignalOutput {
    double product = 0;  // Av times the input, before the supply clips it
    double volts = 0;
    bool distorted = false;
};
SignalOutput signalOutput(double inputVolts, int gain);

// The DC bias of a common-emitter stage with a divider bias and an emitter resistor, from the supply and the
// emitter current: the collector at two thirds of the supply, the emitter at a sixth and a bit, IB 2% of IE, the
// divider carrying ten times IB.
struct BiasDesign {
    double supply = 0;
    double emitter = 0;
    double collectorVolts = 0;
    double emitterVolts = 0;
    double collectorEmitterVolts = 0;
    double baseVolts = 0;
    double base = 0;
    std::optional<double> collectorResistor;
    std::optional<double> emitterResistor;
    std::optional<double> biasResistor1;
    std::optional<double> biasResistor2;
};
BiasDesign biasDesign(double supplyVolts, double emitterCurrent);

// The reactance of a capacitor at the angular frequency the pages use (2 pi F).
double angularFrequency(double hertz);
std::optional<double> reactance(double angular, double farads);

// The hybrid parameters from the port voltages and currents.
struct HParameters {
    std::optional<double> input;       // hie = Vbe / Ib
    std::optional<double> forward;     // hfe = Ic / Ib
    std::optional<double> output;      // hoe = Ic / Vce
    std::optional<double> reverse;     // hre = Vbe / Vce
    std::optional<double> outputResistance;  // Vce / Ic
    std::optional<double> voltageGain;       // Vce / Vbe
};
HParameters hParameters(double inputVolts, double outputVolts, double inputCurrent, double outputCurrent);

// The biased stage's equivalent circuit: Rout from hoe (to four decimals), the input resistance of R1, R2 and hie
// in parallel, the collector load R'L of Rout and RL in parallel and the current gain.
struct EquivalentCircuit {
    std::optional<double> outputResistance;
    std::optional<double> inputResistance;
    std::optional<double> load;
    std::optional<double> currentGain;
};
EquivalentCircuit equivalentCircuit(const HParameters& h, double r1, double r2, double loadResistor);

// A sensor divider across 12V with R1 of 10k: the current, the volts across the sensor at the bottom (A) and
// across R1 at the bottom (B).
struct SensorDivider {
    double current = 0;
    double sensorVolts = 0;
    double resistorVolts = 0;
};
SensorDivider sensorDivider(double sensorOhms);

// The sensor resistances: an LDR lit or dark, a thermistor hot or cold.
double ldrOhms(bool lit);
double thermistorOhms(bool hot);
// The junction of a divider on 5V whose junction also feeds a base through R2 (4.7k). Below the base's 0.6V the
// transistor is off and the divider is open; above it the base, held at 0.6V, draws (Vj - 0.6) / R2 from the
// junction, so Vj = (5 / Rupper + 0.6 / R2) / (1 / Rupper + 1 / Rlower + 1 / R2).
struct BaseJunction {
    double open = 0;
    double volts = 0;
    bool loaded = false;
};
BaseJunction baseJunction(double upperOhms, double lowerOhms);
// The junction of the LDR switch's 10k over LDR divider.
double ldrSwitchJunction(bool lit);
// The relay circuits' junction: VR1 set to 1k below the LDR, or above the thermistor.
double ldrRelayJunction(double sensorOhms);
double thermistorRelayJunction(double sensorOhms);

// ---- Drawing statements ----

// PrintSubSupText; returns the x where the text ended, in the caller's units.
int subText(int x, int y, const QString& s, int colour, int size = 8);
// PrintReciprocalSum name = 1 / (1/a + 1/b + 1/c); returns the end of its bar in the caller's units.
int reciprocalSum(int x, int y, const QString& name, const QString& a, const QString& b, const QString& c,
                  int colour);
void npn(int x, int y);
void npnEmitterUp(int x, int y);
void npnEmitterLeft(int x, int y);
void capacitorH(int x, int y, const QString& name, int colour, double farads, bool plusLeft);
void capacitorV(int x, int y, const QString& name, int colour, double farads);
void earth(int x, int y);

// The degree and multiplication signs the texts are built with.
QString degree();

}  // namespace topics::transistors
