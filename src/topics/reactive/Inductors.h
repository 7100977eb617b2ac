// Inductors: inductive reactance with its chart against frequency, and three inductors in series and in parallel
// across an AC supply; the twin of Capacitors.
#pragma once

#include "topics/reactive/ReactanceTwin.h"

namespace topics::reactive {

class Inductors : public ReactanceTwin {
    Q_OBJECT
public:
    Inductors();

    double InductorValue = 0;
    double SupplyFrequency = 0;
    double AppliedVoltage = 0;
    double InductorL1 = 0;
    double InductorL2 = 0;
    double InductorL3 = 0;
};

}  // namespace topics::reactive
