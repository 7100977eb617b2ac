// TunedCircuits: series and parallel tuned circuits at resonance, their Q and bandwidth with the series circuit's
// response charted in decibels, two circuits coupled by mutual inductance, and a selectivity circuit.
#pragma once

#include "topics/kit/frames/ReactiveWindow.h"

#include <QStringList>
#include <vector>

namespace topics::filters {

// The figures of the pages, in single precision as the pages show them; a value whose calculation fails stays 0.

// A tuned circuit at its resonant frequency f. Pages 0, 2, 3 and 4 work f with 3.142 for pi and the reactances
// with 3.1415927, so Xc and XL differ slightly there; page 1 uses 3.1415927 throughout.
struct Resonance {
    float f = 0;
    float w = 0;  // page 0 only
    float xc = 0;
    float xl = 0;
    float z = 0;  // page 1: the series impedance; page 2: R, L and C in parallel
};
Resonance tunedCircuitResonance(float farads, float henries);
Resonance seriesResonance(float ohms, float farads, float henries);
Resonance parallelResonance(float ohms, float farads, float henries);

// Q = XL / R and the bandwidth f / Q of pages 3 and 4; a Q that could not be worked out counts as 1.
struct QualityFactor {
    float f = 0;
    float xc = 0;
    float xl = 0;
    float q = 0;
    float bandwidth = 0;
};
QualityFactor qualityFactor(float ohms, float farads, float henries);

// The series circuit's response for the graph window: 101 frequencies from f / 4 in steps of f / 50, the level
// across R in dB at each (none where it cannot be worked out) and the half-power reference level, cut down to
// two decimals.
struct ResponseChart {
    QStringList labels;
    std::vector<float> frequencies;
    std::vector<double> levels;
    std::vector<bool> worked;
    float reference = 0;
};
ResponseChart responseChart(float ohms, float farads, float henries);

// The mutual inductance |E2 / ((I2 - I1) / t)|; 0 when the currents are equal or t is 0.
float mutualInductance(float volts, float i1, float i2, float seconds);

// The series acceptor and the parallel rejector of the selectivity page, with 6.28 for 2 pi. Q is the whole
// number below XL / R; where that is 0 the unrounded ratio is the Q, so the bandwidth stays f / Q.
struct Selectivity {
    float f1 = 0, xl1 = 0, xc1 = 0, z1 = 0, q1 = 0, bw1 = 0;
    float f2 = 0, xl2 = 0, zd = 0, q2 = 0, bw2 = 0;
};
Selectivity selectivity(float r1, float c1, float l1, float r2, float c2, float l2);

class TunedCircuits : public kit::ReactiveWindow {
    Q_OBJECT
public:
    TunedCircuits();

    float TunedCapacitance = 0;
    float TunedInductance = 0;
    float TunedResistance = 0;
    float InducedVoltage = 0;
    float CurrentI1 = 0;
    float CurrentI2 = 0;
    float ChangeTime = 0;
    float AcceptorResistance = 0;
    float AcceptorCapacitance = 0;
    float AcceptorInductance = 0;
    float RejectorResistance = 0;
    float RejectorCapacitance = 0;
    float RejectorInductance = 0;

protected:
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;

private:
    void TunedCircuitResonancePage();
    void SeriesResonancePage();
    void ParallelResonancePage();
    void TunedCircuitQPage();
    void TunedCircuitBandwidthPage();
    void CouplingTunedCircuitsPage();
    void SelectivityPage();
    void fillResponseGraph(const QualityFactor& q);
};

}  // namespace topics::filters
