// The shared arithmetic and drawing statements of the transistor windows.
#include "topics/transistors/TransistorCommon.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Transistors.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "values/ValueEntry.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace topics::transistors {

std::optional<float> quotient(double numerator, double denominator) {
    if (denominator == 0) return std::nullopt;
    const double q = numerator / denominator;
    const float f = float(q);
    if (!std::isfinite(q) || !std::isfinite(f)) return std::nullopt;
    return f;
}

namespace {

constexpr float kFactor[kBiasLevels] = {0.2f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f};

}  // namespace

PrincipleCurrents principleCurrents(int level) {
    const int l = std::clamp(level, 0, kBiasLevels - 1);
    PrincipleCurrents c;
    c.collector = float(0.01 * double(kFactor[l]));
    c.base = float(0.02 * double(c.collector));
    c.emitter = float(double(c.collector) + double(c.base));
    return c;
}

int stepBias(int level, int step) {
    return std::clamp(level + step, 0, kBiasLevels - 1);
}

ConfigurationGains configurationGains(float baseCurrent, float collectorCurrent) {
    ConfigurationGains g;
    g.emitter = float(double(collectorCurrent) + double(baseCurrent));
    g.commonEmitter = quotient(collectorCurrent, baseCurrent);
    g.commonBase = quotient(collectorCurrent, g.emitter);
    g.commonCollector = quotient(g.emitter, baseCurrent);
    return g;
}

OperatingPoint operatingPoint(float baseResistor, float collectorResistor) {
    OperatingPoint p;
    p.base = quotient(0.9, baseResistor);
    const double ib = p.base.value_or(0);
    p.collector = float(100 * ib);
    const double vc = 10.5 - double(collectorResistor) * double(p.collector);
    p.saturated = vc < 0;
    p.collectorVolts = p.saturated ? 0 : float(vc);
    return p;
}

SwitchState switchState(bool closed) {
    SwitchState s;
    s.transistorResistance = closed ? 10.0f : 10000000.0f;
    s.baseVolts = closed ? 0.6f : 0.0f;
    s.base = closed ? float((2.5 - 0.6) / kSwitchBaseResistor) : 0.0f;
    s.collector = float(kSwitchSupply / (double(kSwitchCollectorResistor) + double(s.transistorResistance)));
    s.collectorVolts = closed ? float(double(s.collector) * 10)
                              : float(kSwitchSupply - double(s.collector) * kSwitchCollectorResistor);
    return s;
}

SignalOutput signalOutput(float inputVolts, int gain) {
    SignalOutput o;
    const double v = double(gain) * double(inputVolts);
    o.product = float(v);
    o.distorted = v > 12;
    o.volts = o.distorted ? 12.0f : float(v);
    return o;
}

BiasDesign biasDesign(float supplyVolts, float emitterCurrent) {
    BiasDesign d;
    d.supply = supplyVolts;
    d.emitter = emitterCurrent;
    const double vcc = supplyVolts, ie = emitterCurrent;
    d.collectorVolts = float(vcc - vcc / 3.33);
    d.emitterVolts = float(vcc / 6.66);
    d.collectorEmitterVolts = float(double(d.collectorVolts) - double(d.emitterVolts));
    d.collectorResistor = quotient(vcc - double(d.collectorVolts), ie * 0.98);
    d.emitterResistor = quotient(d.emitterVolts, ie);
    d.baseVolts = float(double(d.emitterVolts) + 0.6);
    d.base = float(ie * 0.02);
    d.biasResistor1 = quotient(vcc - double(d.baseVolts), double(d.base) * 11);
    d.biasResistor2 = quotient(d.baseVolts, double(d.base) * 10);
    return d;
}

float angularFrequency(float hertz) {
    return float(double(hertz) * 6.28);
}

std::optional<float> reactance(float angular, float farads) {
    return quotient(1, double(angular) * double(farads));
}

HParameters hParameters(float inputVolts, float outputVolts, float inputCurrent, float outputCurrent) {
    HParameters h;
    h.input = quotient(inputVolts, inputCurrent);
    h.forward = quotient(outputCurrent, inputCurrent);
    h.output = quotient(outputCurrent, outputVolts);
    h.reverse = quotient(inputVolts, outputVolts);
    h.outputResistance = quotient(outputVolts, outputCurrent);
    h.voltageGain = quotient(outputVolts, inputVolts);
    return h;
}

EquivalentCircuit equivalentCircuit(const HParameters& h, float r1, float r2, float loadResistor) {
    EquivalentCircuit e;
    if (h.output)
        if (const auto rout = quotient(1, *h.output))
            // Rout is held as a fixed-point value of four decimals.
            e.outputResistance = float(vb::roundHalfEven(double(*rout) * 10000) / 10000);
    if (h.input && r1 != 0 && r2 != 0 && *h.input != 0)
        e.inputResistance = quotient(1, 1 / double(r1) + 1 / double(r2) + 1 / double(*h.input));
    if (e.outputResistance)
        e.load = quotient(double(*e.outputResistance) * loadResistor, double(*e.outputResistance) + loadResistor);
    if (h.forward && e.load) e.currentGain = quotient(double(*h.forward) * double(*e.load), loadResistor);
    return e;
}

SensorDivider sensorDivider(float sensorOhms) {
    SensorDivider d;
    d.current = float(12 / (double(sensorOhms) + 10000));
    d.sensorVolts = float(double(sensorOhms) * double(d.current));
    d.resistorVolts = float(double(d.current) * 10000);
    return d;
}

float ldrOhms(bool lit) {
    return lit ? 1000.0f : 10000000.0f;
}

float thermistorOhms(bool hot) {
    return hot ? 150.0f : 4700.0f;
}

float ldrSwitchJunction(bool lit) {
    const double rs = ldrOhms(lit);
    return float(std::trunc(5 * rs / (10000 + rs) * 1000) / 1000);
}

float ldrRelayJunction(float sensorOhms) {
    return float(5 / (1000 + double(sensorOhms)) * 1000);
}

float thermistorRelayJunction(float sensorOhms) {
    return float(5 / (1000 + double(sensorOhms)) * double(sensorOhms));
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

void capacitorH(int x, int y, const QString& name, int colour, float farads, bool plusLeft) {
    kit::draw([&] { drawing::symbols::HorizontalCapacitorSymbol(x, y, name, colour, farads, plusLeft ? -1 : 0); });
}

void capacitorV(int x, int y, const QString& name, int colour, float farads) {
    kit::draw([&] { drawing::symbols::VerticalCapacitorSymbol(x, y, name, colour, farads); });
}

void earth(int x, int y) {
    kit::draw([&] { drawing::symbols::EarthSymbol(x, y); });
}

QString degree() {
    return vb::Chr(176);
}

}  // namespace topics::transistors
