// The subject table and the building of one question.
#include "assessment/Subjects.h"

#include "assessment/questions/Questions.h"
#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"

#include <array>

namespace assessment {

namespace {

using namespace questions;

constexpr Subject ask(Generator g) {
    return Subject{g};
}
// Subjects whose worked solution ends without the closing note.
constexpr Subject noNote(Generator g, double yScale = kDefaultYScale) {
    return Subject{g, yScale, false};
}

const std::array<Subject, kSubjectCount> kSubjects = {{
    // DC circuits.
    ask(AskOhmsLaw),
    ask(AskResistorsInSeries),
    ask(AskResistorsInParallel),
    ask(AskSeriesParallelCombination),
    ask(AskBranchCurrents),
    ask(AskDCPower),
    ask(AskSeriesResistorPower),
    ask(AskParallelResistorPower),
    // AC waveforms.
    ask(AskRMSVoltage),
    ask(AskAngularValues),
    ask(AskFrequencyMeasurement),
    ask(AskSineWavePeriod),
    ask(AskACOhmsLaw),
    ask(AskInstantaneousVoltages),
    // Phasors and RC circuits.
    ask(AskCurrentPhasors),
    ask(AskCapacitorVoltageCurrent),
    ask(AskSeriesRCLVoltages),
    ask(AskRCSeriesCircuit),
    ask(AskRCParallelCircuit),
    ask(AskCapacitorCharging),
    // Capacitors and impedance.
    ask(AskCapacitorValue),
    ask(AskChargingCurrent),
    ask(AskRCTimeConstant),
    ask(AskCapacitorReactance),
    ask(AskCapacitorsInParallel),
    ask(AskRLSeriesImpedance),
    ask(AskRCLParallelImpedance),
    // Radio and filters.
    ask(AskWavelengthToFrequency),
    ask(AskTAttenuator),
    ask(AskBandStopFilter),
    ask(AskTunedCircuitQ),
    ask(AskRCSeriesPower),
    // Power supplies and diodes.
    ask(AskHalfWaveRectifier),
    ask(AskZenerSeriesResistor),
    ask(AskTurnsRatio),
    ask(AskVoltageRegulator),
    ask(AskLightEmittingDiode),
    // Transistors.
    ask(AskTransistorConfigurations),
    ask(AskDCTransistorAmplifier),
    ask(AskACLoadLine),
    ask(AskStageGain),
    ask(AskPushPullOutputStage),
    ask(AskInputImpedance),
    ask(AskCommonEmitterAmplifier),
    ask(AskFETAutomaticBias),
    // Operational amplifiers.
    ask(AskInvertingOpAmp),
    ask(AskNonInvertingOpAmp),
    ask(AskIntegratorOpAmp),
    ask(AskDifferentialOpAmp),
    ask(AskSummingAmplifier),
    // 50 to 57: logic gates, two options.
    noNote(AskANDGate),
    noNote(AskORGate),
    noNote(AskNOTGate),
    noNote(AskNANDGate),
    noNote(AskNORGate),
    noNote(AskExclusiveORGate),
    noNote(AskRSFlipFlop, 1.25),
    noNote(AskHalfAdder),
    // 58 to 62: binary numbers.
    noNote(AskDecimalToBinary),
    noNote(AskBinaryToDecimal),
    noNote(AskSignAndMagnitude),
    noNote(AskTwosComplement),
    noNote(AskBinaryAddition),
    // 63 to 69: numbers and triangles.
    ask(AskLowestCommonMultiple),
    ask(AskSquareRoots),
    {AskPythagoreanTheorem, 1},
    {AskAngleUsingSine, 1},
    {AskAdjacentUsingCos, 1},
    ask(AskParallelogramArea),
    ask(AskTriangleArea),
    // 70 to 73: surface areas and volumes.
    ask(AskCylinderSurfaceArea),
    ask(sub71),
    ask(AskCylinderVolume),
    ask(AskPyramidVolume),
    // 74 to 80: percentages, money and fractions.
    ask(AskLengthPercentage),
    ask(AskPercentageChange),
    ask(AskCompoundInterest),
    ask(AskProportionalParts),
    noNote(AskFractionMultiplication),
    ask(AskSectorArea),
    ask(AskDistributiveLaws),
    // 81 to 87: algebra.
    ask(AskAlgebraAddition),
    ask(AskAlgebraSubtraction),
    noNote(AskAlgebraMultiplication),
    noNote(AskStandardFormNumbers),
    ask(AskRemovingBrackets),
    ask(AskFactorising),
    ask(AskLinearEquation),
    // 88 to 93: graphs, polar numbers and statistics.
    ask(AskGradient),
    ask(AskSineCurve),
    ask(AskDegreesToRadians),
    ask(AskPolarToRectangular),
    noNote(AskFrequencyDistribution),
    ask(AskStandardDeviation),
}};

}  // namespace

Subject subject(int number) {
    if (number < 0 || number >= kSubjectCount) return {};
    return kSubjects[size_t(number)];
}

QString roundingNote() {
    return QStringLiteral("Most values are rounded to two decimal places.");
}

void askSubject(int number, Asking& a) {
    const double zoom = drawing::ZoomStep == 0 ? 0 : double(vb::roundHalfEven(drawing::ZoomStep));
    const Subject s = subject(number);
    drawing::ZoomStep = 0;
    drawing::XOffset = 0;
    drawing::YScale = s.yScale;
    drawing::CurrentPicture = a.picture;
    if (s.ask) vb::skip([&] { s.ask(a); });
    drawing::CurrentPicture = a.calcbox;
    if (s.note) vb::skip([] { drawing::PrintText(20, 195, roundingNote(), 0, 8, 0, 0); });
    drawing::ZoomStep = zoom;
    drawing::CurrentPicture = a.picture;
}

}  // namespace assessment
