// The ideal transformer: its voltages and currents, the input impedance a loaded secondary reflects, maximum power
// transfer through a matching transformer, and the auto transformer.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

namespace topics::machines {

// ---- The arithmetic of the pages, without widgets ----

// The two-winding transformer from its primary voltage, turns and load.
// A division that fails (no primary turns, no load resistance) leaves its quantity and those that follow from it
// at 0 and says so in its flag.
struct TransformerCurrents {
    double emfPerTurn = 0, v2 = 0, ratio = 0, i2 = 0, i1 = 0, loadPower = 0, inputPower = 0;
    bool perTurnWorked = false, secondaryWorked = false;
};
TransformerCurrents transformerCurrents(double v1, double n1, double n2, double rload);

// The loaded secondary reflected into the primary.
struct InputImpedance {
    double v1 = 0, i1 = 0, voltageRatio = 0, rload = 0, zin = 0, ratio = 0;
    bool v1Worked = false, i1Worked = false, voltageRatioWorked = false, rloadWorked = false, zinWorked = false;
};
InputImpedance inputImpedance(double v2, double i2, double n1, double n2);

// A source with internal resistance rin matched to its load by the turns ratio.
struct PowerTransfer {
    double i1 = 0, i2 = 0, rload = 0, inputPower = 0, outputPower = 0;
    bool i1Worked = false, i2Worked = false, rloadWorked = false;
};
PowerTransfer powerTransfer(double v1, double rin, double n1, double n2);

struct AutoTransformer {
    double i1 = 0, i2 = 0, lower = 0;
    bool i1Worked = false, i2Worked = false;
};
AutoTransformer autoTransformer(double va, double v1, double v2);

class Transformers : public kit::TheoryTableWindow {
    Q_OBJECT
public:
    Transformers();

    // Volts, amperes, turns, ohms and volt-amperes, as the value buttons enter them; the pages write I2, V1 and
    // Rload back for the later steps of the same drawing. The defaults hold from the window's creation.
    double PrimaryVoltage = 250;
    double SecondaryVoltage = 100;
    double SecondaryCurrent = 0.5;
    double PrimaryTurns = 100;
    double SecondaryTurns = 200;
    double LoadResistance = 500;
    double VoltAmpRating = 20000;

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const kit::TheoryNotes> theory() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void limitValue(int page, int index) override;

private:
    void VoltagesAndCurrentsPage();
    void InputImpedancePage();
    void MaximumPowerTransferPage();
    void AutoTransformerPage();
};

}  // namespace topics::machines
