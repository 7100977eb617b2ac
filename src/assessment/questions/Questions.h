// The question generators, by family; each follows the generator contract of the Asking context.
#pragma once

#include "assessment/Asking.h"

namespace assessment::questions {

// DC circuits: subjects 0 to 7.
void AskOhmsLaw(Asking& a);
void AskResistorsInSeries(Asking& a);
void AskResistorsInParallel(Asking& a);
void AskSeriesParallelCombination(Asking& a);
void AskBranchCurrents(Asking& a);
void AskDCPower(Asking& a);
void AskSeriesResistorPower(Asking& a);
void AskParallelResistorPower(Asking& a);

// AC waveforms: subjects 8 to 13.
void AskRMSVoltage(Asking& a);
void AskAngularValues(Asking& a);
void AskFrequencyMeasurement(Asking& a);
void AskSineWavePeriod(Asking& a);
void AskACOhmsLaw(Asking& a);
void AskInstantaneousVoltages(Asking& a);

// Phasors and RC circuits: subjects 14 to 19.
void AskCurrentPhasors(Asking& a);
void AskCapacitorVoltageCurrent(Asking& a);
void AskSeriesRCLVoltages(Asking& a);
void AskRCSeriesCircuit(Asking& a);
void AskRCParallelCircuit(Asking& a);
void AskCapacitorCharging(Asking& a);

}  // namespace assessment::questions
