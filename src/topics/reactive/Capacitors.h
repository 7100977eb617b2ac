// Capacitors: capacitive reactance with its chart against frequency, and three capacitors in series and in
// parallel across an AC supply; the twin of Inductors.
#pragma once

#include "topics/reactive/ReactanceTwin.h"

namespace topics::reactive {

// The reactance chart of a capacitor for the graph window (see ReactanceChart).
ReactanceChart capacitiveReactanceChart(double farads, double hertz);

// The reactance the picture and the calculation show: 1 / (2 x 3.1416 x f x C); false when it is infinite.
bool capacitiveReactance(double farads, double hertz, double& ohms);

// Three capacitors in series and in parallel across V at f, with 2 pi taken as 6.28.
struct CapacitorCircuit {
    double totalC = 0;
    double totalXc = 0;
    double xc[3] = {0, 0, 0};
    double current = 0;
    double parts[3] = {0, 0, 0};  // series: the voltage drops; parallel: the branch currents
};
CapacitorCircuit seriesCapacitors(double volts, double hertz, double c1, double c2, double c3);
CapacitorCircuit parallelCapacitors(double volts, double hertz, double c1, double c2, double c3);

class Capacitors : public ReactanceTwin {
    Q_OBJECT
public:
    Capacitors();

    double CapacitorValue = 0;
    double SupplyFrequency = 0;
    double AppliedVoltage = 0;
    double CapacitorC1 = 0;
    double CapacitorC2 = 0;
    double CapacitorC3 = 0;
};

}  // namespace topics::reactive
