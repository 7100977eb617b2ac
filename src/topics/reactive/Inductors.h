// Inductors: inductive reactance with its chart against frequency, and three inductors in series and in parallel
// across an AC supply; the twin of Capacitors.
#pragma once

#include "topics/reactive/ReactanceTwin.h"

namespace topics::reactive {

class Inductors : public ReactanceTwin {
    Q_OBJECT
public:
    Inductors();

    float InductorValue = 0;
    float SupplyFrequency = 0;
    float AppliedVoltage = 0;
    float InductorL1 = 0;
    float InductorL2 = 0;
    float InductorL3 = 0;
};

}  // namespace topics::reactive
