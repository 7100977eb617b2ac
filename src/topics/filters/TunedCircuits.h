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
    double f = 0;
    double w = 0;  // page 0 only
    double xc = 0;
    double xl = 0;
    double z = 0;  // page 1: the series impedance; page 2: R, L and C in parallel
};
Resonance tunedCircuitResonance(double farads, double henries);
Resonance seriesResonance(double ohms, double farads, double henries);
Resonance parallelResonance(double ohms, double farads, double henries);

// Q = XL / R and the bandwidth f / Q of pages 3 and 4; a Q that could not be worked out counts as 1.
struct QualityFactor {
    double f = 0;
    double xc = 0;
    double xl = 0;
    double q = 0;
    double bandwidth = 0;
};
QualityFactor qualityFactor(double ohms, double farads, double henries);

// The series circuit's response for the graph window: 101 frequencies from f / 4 in steps of f / 50, the level
// across R in dB at each (none where it cannot be worked out) and the half-power reference level, cut down to
// two decimals.
struct ResponseChart {
    QStringList labels;
    std::vector<double> frequencies;
    std::vector<double> levels;
    std::vector<bool> worked;
    double reference = 0;
};
ResponseChart responseChart(double ohms, double farads, double henries);

// The mutual inductance |E2 / ((I2 - I1) / t)|; 0 when the currents are equal or t is 0.
double mutualInductance(double volts, double i1, double i2, double seconds);

// The series acceptor and the parallel rejector of the selectivity page; Q is XL / R and the bandwidth f / Q.
// A rejector whose R2 reaches root(L2 / C2) has no resonance: rejects is false and its f2, Z, Q and bandwidth stay 0.
struct Selectivity {
    double f1 = 0, xl1 = 0, xc1 = 0, z1 = 0, q1 = 0, bw1 = 0;
    double f2 = 0, xl2 = 0, zd = 0, q2 = 0, bw2 = 0;
    bool rejects = false;
};
Selectivity selectivity(double r1, double c1, double l1, double r2, double c2, double l2);

class TunedCircuits : public kit::ReactiveWindow {
    Q_OBJECT
public:
    TunedCircuits();

    double TunedCapacitance = 0;
    double TunedInductance = 0;
    double TunedResistance = 0;
    double InducedVoltage = 0;
    double CurrentI1 = 0;
    double CurrentI2 = 0;
    double ChangeTime = 0;
    double AcceptorResistance = 0;
    double AcceptorCapacitance = 0;
    double AcceptorInductance = 0;
    double RejectorResistance = 0;
    double RejectorCapacitance = 0;
    double RejectorInductance = 0;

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
