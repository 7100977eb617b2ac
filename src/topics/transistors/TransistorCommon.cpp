// The shared arithmetic and drawing statements of the transistor windows.
#include "topics/transistors/TransistorCommon.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Transistors.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "values/Constants.h"
#include "values/ValueEntry.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace topics::transistors {

std::optional<double> quotient(double numerator, double denominator) {
    if (denominator == 0) return std::nullopt;
    const double q = numerator / denominator;
    const double f = double(q);
    if (!std::isfinite(q) || !std::isfinite(f)) return std::nullopt;
    return f;
}

namespace {

constexpr double kFactor[kBiasLevels] = {0.0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2};

}  // namespace

PrincipleCurrents principleCurrents(int level) {
    const int l = std::clamp(level, 0, kBiasLevels - 1);
    PrincipleCurrents c;
    c.collector = double(0.01 * double(kFactor[l]));
    c.base = double(0.02 * double(c.collector));
    c.emitter = double(double(c.collector) + double(c.base));
    return c;
}

int stepBias(int level, int step) {
    return std::clamp(level + step, 0, kBiasLevels - 1);
}

ConfigurationGains configurationGains(double baseCurrent, double collectorCurrent) {
    ConfigurationGains g;
    g.emitter = double(double(collectorCurrent) + double(baseCurrent));
    g.commonEmitter = quotient(collectorCurrent, baseCurrent);
    g.commonBase = quotient(collectorCurrent, g.emitter);
    g.commonCollector = quotient(g.emitter, baseCurrent);
    return g;
}

OperatingPoint operatingPoint(double baseResistor, double collectorResistor) {
    OperatingPoint p;
    p.base = quotient(0.9, baseResistor);
    const double ib = p.base.value_or(0);
    p.demanded = double(100 * ib);
    const double vc = 10.5 - double(collectorResistor) * double(p.demanded);
    p.saturated = vc < 0;
    p.collectorVolts = p.saturated ? 0 : double(vc);
    p.collector = p.saturated ? 10.5 / collectorResistor : p.demanded;
    return p;
}

SwitchState switchState(bool closed) {
    SwitchState s;
    s.transistorResistance = closed ? 10.0 : 10000000.0;
    s.baseVolts = closed ? 0.6 : 0.0;
    s.base = closed ? double((2.5 - 0.6) / kSwitchBaseResistor) : 0.0;
    s.collector = double(kSwitchSupply / (double(kSwitchCollectorResistor) + double(s.transistorResistance)));
    s.collectorVolts = closed ? double(double(s.collector) * 10)
                              : double(kSwitchSupply - double(s.collector) * kSwitchCollectorResistor);
    return s;
}

SignalOutput signalOutput(double inputVolts, int gain) {
    SignalOutput o;
    const double v = double(gain) * double(inputVolts);
    o.product = double(v);
    o.distorted = v > 12;
    o.volts = o.distorted ? 12.0 : double(v);
    return o;
}

BiasDesign biasDesign(double supplyVolts, double emitterCurrent) {
    BiasDesign d;
    d.supply = supplyVolts;
    d.emitter = emitterCurrent;
    const double vcc = supplyVolts, ie = emitterCurrent;
    d.collectorVolts = double(vcc - vcc / 3.33);
    d.emitterVolts = double(vcc / 6.66);
    d.collectorEmitterVolts = double(double(d.collectorVolts) - double(d.emitterVolts));
    d.collectorResistor = quotient(vcc - double(d.collectorVolts), ie * 0.98);
    d.emitterResistor = quotient(d.emitterVolts, ie);
    d.baseVolts = double(double(d.emitterVolts) + 0.6);
    d.base = double(ie * 0.02);
    d.biasResistor1 = quotient(vcc - double(d.baseVolts), double(d.base) * 11);
    d.biasResistor2 = quotient(d.baseVolts, double(d.base) * 10);
    return d;
}

double angularFrequency(double hertz) {
    return values::kTwoPi * hertz;
}

std::optional<double> reactance(double angular, double farads) {
    return quotient(1, double(angular) * double(farads));
}

HParameters hParameters(double inputVolts, double outputVolts, double inputCurrent, double outputCurrent) {
    HParameters h;
    h.input = quotient(inputVolts, inputCurrent);
    h.forward = quotient(outputCurrent, inputCurrent);
    h.output = quotient(outputCurrent, outputVolts);
    h.reverse = quotient(inputVolts, outputVolts);
    h.outputResistance = quotient(outputVolts, outputCurrent);
    h.voltageGain = quotient(outputVolts, inputVolts);
    return h;
}

EquivalentCircuit equivalentCircuit(const HParameters& h, double r1, double r2, double loadResistor) {
    EquivalentCircuit e;
    if (h.output)
        if (const auto rout = quotient(1, *h.output))
            // Rout is held as a fixed-point value of four decimals.
            e.outputResistance = double(vb::roundHalfEven(double(*rout) * 10000) / 10000);
    if (h.input && r1 != 0 && r2 != 0 && *h.input != 0)
        e.inputResistance = quotient(1, 1 / double(r1) + 1 / double(r2) + 1 / double(*h.input));
    if (e.outputResistance)
        e.load = quotient(double(*e.outputResistance) * loadResistor, double(*e.outputResistance) + loadResistor);
    if (h.forward && e.load) e.currentGain = quotient(double(*h.forward) * double(*e.load), loadResistor);
    return e;
}

SensorDivider sensorDivider(double sensorOhms) {
    SensorDivider d;
    d.current = double(12 / (double(sensorOhms) + 10000));
    d.sensorVolts = double(double(sensorOhms) * double(d.current));
    d.resistorVolts = double(double(d.current) * 10000);
    return d;
}

double ldrOhms(bool lit) {
    return lit ? 1000.0 : 10000000.0;
}

double thermistorOhms(bool hot) {
    return hot ? 150.0 : 4700.0;
}

BaseJunction baseJunction(double upperOhms, double lowerOhms) {
    constexpr double kSupply = 5, kBase = 0.6, kBaseResistor = 4700;
    BaseJunction j;
    j.open = kSupply * lowerOhms / (upperOhms + lowerOhms);
    j.volts = j.open;
    if (j.open > kBase) {
        j.loaded = true;
        j.volts = (kSupply / upperOhms + kBase / kBaseResistor) / (1 / upperOhms + 1 / lowerOhms + 1 / kBaseResistor);
    }
    return j;
}

double ldrSwitchJunction(bool lit) {
    return baseJunction(10000, ldrOhms(lit)).volts;
}

double ldrRelayJunction(double sensorOhms) {
    return baseJunction(sensorOhms, 1000).volts;
}

double thermistorRelayJunction(double sensorOhms) {
    return baseJunction(1000, sensorOhms).volts;
}

// ---- Drawing statements ----

int subText(int x, int y, const QString& s, int colour, int size) {
    int width = 0;
    if (!vb::skip([&] { drawing::PrintSubSupText(x, y, s, colour, size, width); })) return x;
    return x + width;
}

int reciprocalSum(int x, int y, const QString& name, const QString& a, const QString& b, const QString& c,
                  int colour) {
    int end = 0;
    if (!vb::skip([&] { drawing::PrintReciprocalSum(x, y, 8, name, colour, 0, a, b, c, end); })) return x;
    return end - drawing::XOffset;
}

void npn(int x, int y) {
    kit::draw([&] { drawing::symbols::NpnSymbol(x, y, QString()); });
}

void npnEmitterUp(int x, int y) {
    kit::draw([&] { drawing::symbols::NpnEmitterUpSymbol(x, y); });
}

void npnEmitterLeft(int x, int y) {
    kit::draw([&] { drawing::symbols::NpnEmitterLeftSymbol(x, y); });
}

void capacitorH(int x, int y, const QString& name, int colour, double farads, bool plusLeft) {
    kit::draw([&] { drawing::symbols::HorizontalCapacitorSymbol(x, y, name, colour, farads, plusLeft ? -1 : 0); });
}

void capacitorV(int x, int y, const QString& name, int colour, double farads) {
    kit::draw([&] { drawing::symbols::VerticalCapacitorSymbol(x, y, name, colour, farads); });
}

void earth(int x, int y) {
    kit::draw([&] { drawing::symbols::EarthSymbol(x, y); });
}

QString degree() {
    return vb::Chr(176);
}

}  // namespace topics::transistors
