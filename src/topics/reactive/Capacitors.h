// Capacitors: capacitive reactance with its chart against frequency, and three capacitors in series and in
// parallel across an AC supply; the twin of Inductors.
#pragma once

#include "topics/reactive/ReactanceTwin.h"

namespace topics::reactive {

// The reactance chart of a capacitor for the graph window (see ReactanceChart).
ReactanceChart capacitiveReactanceChart(float farads, float hertz);

// The reactance the picture and the calculation show: 1 / (2 x 3.1416 x f x C); false when it is infinite.
bool capacitiveReactance(float farads, float hertz, float& ohms);

// Three capacitors in series and in parallel across V at f, with 2 pi taken as 6.28.
struct CapacitorCircuit {
    float totalC = 0;
    float totalXc = 0;
    float xc[3] = {0, 0, 0};
    float current = 0;
    float parts[3] = {0, 0, 0};  // series: the voltage drops; parallel: the branch currents
};
CapacitorCircuit seriesCapacitors(float volts, float hertz, float c1, float c2, float c3);
CapacitorCircuit parallelCapacitors(float volts, float hertz, float c1, float c2, float c3);

class Capacitors : public ReactanceTwin {
    Q_OBJECT
public:
    Capacitors();

    float CapacitorValue = 0;
    float SupplyFrequency = 0;
    float AppliedVoltage = 0;
    float CapacitorC1 = 0;
    float CapacitorC2 = 0;
    float CapacitorC3 = 0;
};

}  // namespace topics::reactive
