// The question generators, by family; each follows the generator contract of the Asking context.
#pragma once

#include "assessment/Asking.h"

namespace assessment::questions {

// How often the common-emitter question draws new values before it settles for its defaults.
constexpr int kMaxStagePasses = 100;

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

// Capacitors and impedance: subjects 20 to 26.
void AskCapacitorValue(Asking& a);
void AskChargingCurrent(Asking& a);
void AskRCTimeConstant(Asking& a);
void AskCapacitorReactance(Asking& a);
void AskCapacitorsInParallel(Asking& a);
void AskRLSeriesImpedance(Asking& a);
void AskRCLParallelImpedance(Asking& a);

// Radio and filters: subjects 27 to 31.
void AskWavelengthToFrequency(Asking& a);
void AskTAttenuator(Asking& a);
void AskBandStopFilter(Asking& a);
void AskTunedCircuitQ(Asking& a);
void AskRCSeriesPower(Asking& a);

// Power supplies and diodes: subjects 32 to 36.
void AskHalfWaveRectifier(Asking& a);
void AskZenerSeriesResistor(Asking& a);
void AskTurnsRatio(Asking& a);
void AskVoltageRegulator(Asking& a);
void AskLightEmittingDiode(Asking& a);

// Transistors: subjects 37 to 44.
void AskTransistorConfigurations(Asking& a);
void AskDCTransistorAmplifier(Asking& a);
void AskACLoadLine(Asking& a);
void AskStageGain(Asking& a);
void AskPushPullOutputStage(Asking& a);
void AskInputImpedance(Asking& a);
void AskCommonEmitterAmplifier(Asking& a);
void AskFETAutomaticBias(Asking& a);

// Operational amplifiers: subjects 45 to 49.
void AskInvertingOpAmp(Asking& a);
void AskNonInvertingOpAmp(Asking& a);
void AskIntegratorOpAmp(Asking& a);
void AskDifferentialOpAmp(Asking& a);
void AskSummingAmplifier(Asking& a);

}  // namespace assessment::questions
