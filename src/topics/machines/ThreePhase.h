// Three-phase systems: generation of the EMFs, the star generator, balanced and unbalanced star loads, the
// balanced delta load, star-delta transformations and the phasors of a mixed delta load.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

namespace topics::machines {

// ---- The arithmetic of the pages, without widgets ----

// A quotient that is infinite for a zero divisor and 0 (the value before) when it is undefined.
float quotient(float numerator, float denominator);

// The star generator: the supply voltage read as the phase voltage, or as the line voltage when lineGiven.
struct StarVoltages {
    float phase = 0, line = 0;
};
StarVoltages starVoltages(float supply, bool lineGiven);

struct BalancedStar {
    float phaseVolts = 0, phaseCurrent = 0, phasePower = 0, totalPower = 0;
};
BalancedStar balancedStar(float lineVolts, float ohms);

// The unbalanced star: phase currents from the load powers and the neutral current as the sum of the three
// current phasors at 90, 330 and 210 degrees. cos90 is the cosine of 90 degrees as the conversion factor gives it.
struct UnbalancedStar {
    float phaseVolts = 0, ir = 0, iy = 0, ib = 0, cos90 = 0, real = 0, imaginary = 0, neutral = 0;
};
UnbalancedStar unbalancedStar(float lineVolts, float redWatts, float yellowWatts, float blueWatts);

struct BalancedDelta {
    float phaseVolts = 0, phaseCurrent = 0, lineCurrent = 0;
};
BalancedDelta balancedDelta(float lineVolts, float ohms);

// Star to delta: Za, Zb, Zc from Z1, Z2, Z3 (sum of products over the opposite arm). Delta to star: Z1, Z2, Z3
// from Za, Zb, Zc (product of the adjacent arms over their sum).
struct Transformed {
    float z[3] = {0, 0, 0};
};
Transformed starToDelta(float z1, float z2, float z3);
Transformed deltaToStar(float za, float zb, float zc);

// The mixed delta load at 50Hz: R1 between R and Y, R2 with L between Y and B, C between B and R.
struct PhasorOutput {
    float frequency = 50;
    float xc = 0, xl = 0, zyb = 0;
    float iry = 0, iyb = 0, ibr = 0;
    int thetaR = 30, thetaY = 0, thetaB = 0;
    float ir = 0, iy = 0, ib = 0;
    // The scale of the current phasors (the three together 200 long), 0 when it cannot be formed.
    float scale = 0;
    // The direction of the IY phasor in degrees.
    int iyDirection = 0;
};
PhasorOutput phasorOutput(float lineVolts, float r1, float r2, float henries, float farads);

// A phasor length for the diagram, or -1 when the value gives none (not finite, or beyond the picture).
int phasorLength(float current, float scale);

class ThreePhase : public kit::TheoryTableWindow {
    Q_OBJECT
public:
    ThreePhase();

    // The rotor position on the generation page (0, 1, 2); the direction switch of the star-generator and
    // transformation pages (0 or -1).
    int TriggerState = 0;
    // Volts, ohms, watts, henries and farads, as the value buttons enter them.
    float SupplyVoltage = 0;
    float LoadResistance = 0;
    float LoadPowerRed = 0;
    float LoadPowerYellow = 0;
    float LoadPowerBlue = 0;
    float ImpedanceZ1 = 0;
    float ImpedanceZ2 = 0;
    float ImpedanceZ3 = 0;
    float ResistanceR1 = 0;
    float ResistanceR2 = 0;
    float InductanceL = 0;
    float CapacitanceC = 0;

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const kit::TheoryNotes> theory() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;

private:
    void GenerationOfEmfPage();
    void StarGeneratorPage();
    void BalancedStarLoadPage();
    void UnbalancedStarLoadPage();
    void BalancedDeltaLoadPage();
    void StarDeltaTransformationPage();
    void PhasorOutputPage();
    void captionButton(int index, const QString& caption);
};

// The star of three windings ("Inductor"), resistors ("Resistor") or bare limbs (any other kind) at (x, y).
void StarConnectionSymbol(int x, int y, const QString& kind);
// The delta of three limbs, with resistors when kind is "Resistor".
void DeltaConnectionSymbol(int x, int y, const QString& kind);

}  // namespace topics::machines
