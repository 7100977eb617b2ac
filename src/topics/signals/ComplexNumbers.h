// The complex numbers window: polar and rectangular forms, addition and subtraction, multiplication and division,
// an RC series circuit in complex form and the circuit values of a complex impedance.
#pragma once

#include "topics/kit/frames/SignalWindow.h"
#include "topics/signals/ComplexPhasor.h"

namespace topics::signalcircuits {

using namespace topics::kit;

class ComplexNumbers : public SignalWindow {
    Q_OBJECT
public:
    ComplexNumbers();

    // Every page choice puts these back to their defaults; the four of pages 4 and 5 only when one of those pages
    // is chosen. Degrees, volts, ohms, farads, hertz.
    double PolarAmplitude = 6.2;
    double PhaseAngle = 45;
    double RealPart = -2.6;
    double ImaginaryPart = 5.4;
    double FirstReal = 3.3;
    double FirstImaginary = -2.5;
    double SecondReal = -6.9;
    double SecondImaginary = 7.3;
    double AmplitudeA = 2;
    double PhaseAngleA = 45;
    double AmplitudeB = 3;
    double PhaseAngleB = 250;
    double AppliedVoltage = 100;
    double ResistorR = 60;
    // Page 7 leaves the capacitance it finds here.
    double CapacitorC = 0.00035;
    double SupplyFrequency = 12;

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const TheoryNotes> theoryNotes() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;

private:
    void DrawPolarToRectangular();
    void DrawRectangularToPolar();
    void DrawRectangularAddition();
    void DrawRectangularSubtraction();
    void DrawComplexMultiplication();
    void DrawComplexDivision();
    void DrawRcSeriesComplex();
    void DrawCircuitFromComplex();

    void DrawRectangularSum(bool subtract);
    int insideRightEdge(int x, const QString& textLine);
    void DrawPolarProduct(bool divide);
};

// "Polar form = " and the amplitude at (x, y), then an angle sign and the angle after it, in the colour; returns
// the x where the angle ends. A zero amplitude has no angle: the amplitude alone, and the x where it ends.
int PrintPolarNotation(int x, int y, const QString& amplitudeText, double angle, int colour, bool bold);
// The axes of the complex plane of the arithmetic pages, crossing at (200, 140), with the labels at their ends;
// returns those labels' boxes, for the phasors' labels to be set clear of them.
PhasorLabels DrawComplexPlane();

}  // namespace topics::signalcircuits
