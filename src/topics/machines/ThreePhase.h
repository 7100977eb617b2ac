// Three-phase systems: generation of the EMFs, the star generator, balanced and unbalanced star loads, the
// balanced delta load, star-delta transformations and the phasors of a mixed delta load.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

namespace topics::machines {

// ---- The arithmetic of the pages, without widgets ----

// A quotient that is infinite for a zero divisor and 0 (the value before) when it is undefined.
double quotient(double numerator, double denominator);

// The star generator: the supply voltage read as the phase voltage, or as the line voltage when lineGiven.
struct StarVoltages {
    double phase = 0, line = 0;
};
StarVoltages starVoltages(double supply, bool lineGiven);

struct BalancedStar {
    double phaseVolts = 0, phaseCurrent = 0, phasePower = 0, totalPower = 0;
};
BalancedStar balancedStar(double lineVolts, double ohms);

// The unbalanced star: phase currents from the load powers and the neutral current as the sum of the three
// current phasors at 90, 330 and 210 degrees. cos90 is the cosine of 90 degrees as the conversion factor gives it.
struct UnbalancedStar {
    double phaseVolts = 0, ir = 0, iy = 0, ib = 0, cos90 = 0, real = 0, imaginary = 0, neutral = 0;
};
UnbalancedStar unbalancedStar(double lineVolts, double redWatts, double yellowWatts, double blueWatts);

struct BalancedDelta {
    double phaseVolts = 0, phaseCurrent = 0, lineCurrent = 0;
};
BalancedDelta balancedDelta(double lineVolts, double ohms);

// Star to delta: Za, Zb, Zc from Z1, Z2, Z3 (sum of products over the opposite arm). Delta to star: Z1, Z2, Z3
// from Za, Zb, Zc (product of the adjacent arms over their sum).
struct Transformed {
    double z[3] = {0, 0, 0};
};
Transformed starToDelta(double z1, double z2, double z3);
Transformed deltaToStar(double za, double zb, double zc);

// The mixed delta load at 50Hz: R1 between R and Y, R2 with L between Y and B, C between B and R.
struct PhasorOutput {
    double frequency = 50;
    double xc = 0, xl = 0, zyb = 0;
    double iry = 0, iyb = 0, ibr = 0;
    // The angles between the phase currents that form each line current, in degrees.
    double thetaR = 30, thetaY = 0, thetaB = 0;
    double ir = 0, iy = 0, ib = 0;
    // The scale of the current phasors (the three together 200 long), 0 when it cannot be formed.
    double scale = 0;
    // The directions of the line-current phasors in whole degrees, worked as phasors against the line voltages
    // as the diagram draws them (V_R - V_Y at 90, V_Y - V_B at 330, V_B - V_R at 210 degrees).
    int irDirection = 0, iyDirection = 0, ibDirection = 0;
};
PhasorOutput phasorOutput(double lineVolts, double r1, double r2, double henries, double farads);

// A phasor length for the diagram, or -1 when the value gives none (not finite, or beyond the picture).
int phasorLength(double current, double scale);

class ThreePhase : public kit::TheoryTableWindow {
    Q_OBJECT
public:
    ThreePhase();

    // The rotor position on the generation page (0, 1, 2); the direction switch of the star-generator and
    // transformation pages (0 or -1).
    int TriggerState = 0;
    // Volts, ohms, watts, henries and farads, as the value buttons enter them.
    double SupplyVoltage = 0;
    double LoadResistance = 0;
    double LoadPowerRed = 0;
    double LoadPowerYellow = 0;
    double LoadPowerBlue = 0;
    double ImpedanceZ1 = 0;
    double ImpedanceZ2 = 0;
    double ImpedanceZ3 = 0;
    double ResistanceR1 = 0;
    double ResistanceR2 = 0;
    double InductanceL = 0;
    double CapacitanceC = 0;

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
