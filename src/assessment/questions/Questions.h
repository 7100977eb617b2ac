// The question generators, by family; each follows the generator contract of the Asking context.
#pragma once

#include "assessment/Asking.h"

namespace assessment::questions {

// How often the common-emitter question draws new values before it settles for its defaults.
constexpr int kMaxStagePasses = 100;
// How often a question draws its values again until they suit it before it settles for a fixed valid case.
constexpr int kMaxDraws = 100;

// A value a question varies about its start, and where its text goes (none: the text is not kept).
struct Varied {
    const char* kind;
    double start;
    double* value;
    QString* text = nullptr;
};
// Varies the values from their starts, in order, until `suits` holds, at most kMaxDraws times. False when the source
// never gave suitable values: the question then settles for a fixed valid case of its own.
template <class Suits>
bool varyUntil(Asking& a, std::initializer_list<Varied> values, Suits suits) {
    for (int pass = 0; pass < kMaxDraws; ++pass) {
        for (const Varied& v : values) {
            *v.value = v.start;
            const QString text = a.vary(v.kind, *v.value);
            if (v.text) *v.text = text;
        }
        if (suits()) return true;
    }
    return false;
}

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

// Logic gates: subjects 50 to 57.
void AskANDGate(Asking& a);
void AskORGate(Asking& a);
void AskNOTGate(Asking& a);
void AskNANDGate(Asking& a);
void AskNORGate(Asking& a);
void AskExclusiveORGate(Asking& a);
void AskRSFlipFlop(Asking& a);
void AskHalfAdder(Asking& a);

// Binary numbers: subjects 58 to 62.
void AskDecimalToBinary(Asking& a);
void AskBinaryToDecimal(Asking& a);
void AskSignAndMagnitude(Asking& a);
void AskTwosComplement(Asking& a);
void AskBinaryAddition(Asking& a);

// Numbers and triangles: subjects 63 to 69.
void AskLowestCommonMultiple(Asking& a);
void AskSquareRoots(Asking& a);
void AskPythagoreanTheorem(Asking& a);
void AskAngleUsingSine(Asking& a);
void AskAdjacentUsingCos(Asking& a);
void AskParallelogramArea(Asking& a);
void AskTriangleArea(Asking& a);

// Surface areas and volumes: subjects 70 to 73.
void AskCylinderSurfaceArea(Asking& a);
void sub71(Asking& a);
void AskCylinderVolume(Asking& a);
void AskPyramidVolume(Asking& a);

// Percentages, money and fractions: subjects 74 to 80.
void AskLengthPercentage(Asking& a);
void AskPercentageChange(Asking& a);
void AskCompoundInterest(Asking& a);
void AskProportionalParts(Asking& a);
void AskFractionMultiplication(Asking& a);
void AskSectorArea(Asking& a);
void AskDistributiveLaws(Asking& a);

// Algebra: subjects 81 to 87.
void AskAlgebraAddition(Asking& a);
void AskAlgebraSubtraction(Asking& a);
void AskAlgebraMultiplication(Asking& a);
void AskStandardFormNumbers(Asking& a);
// The worked lines of the standard-form question: the four powers, their product and quotient, each with the
// figures that give the next line's shown numbers and, last, the answer as shown.
struct StandardFormWorking {
    std::array<QString, 4> powers;
    QString product, quotient;
};
StandardFormWorking standardFormWorking(const std::array<double, 4>& powers, const QString& answer);
void AskRemovingBrackets(Asking& a);
void AskFactorising(Asking& a);
void AskLinearEquation(Asking& a);

// Graphs, polar numbers and statistics: subjects 88 to 93.
void AskGradient(Asking& a);
void AskSineCurve(Asking& a);
void AskDegreesToRadians(Asking& a);
void AskPolarToRectangular(Asking& a);
void AskFrequencyDistribution(Asking& a);
void AskStandardDeviation(Asking& a);

}  // namespace assessment::questions
