// The DC power window: the power of one resistor from two of V, I and R with the power formula wheel, and the
// power shared by three resistors in series and in parallel.
#pragma once

#include "topics/kit/frames/SignalWindow.h"

#include <optional>

namespace topics::signalcircuits {

using namespace topics::kit;

class DCpower : public SignalWindow {
    Q_OBJECT
public:
    DCpower();

    // Volts, amperes, ohms and watts; every page choice puts the inputs back to their defaults. The pages write
    // what they compute back here: page 0 R, page 1 V, page 2 I, pages 0 to 2 P, page 4 each branch current in
    // turn.
    double VoltageV = 30;
    double CurrentI = 0.02;
    double ResistanceR = 1500;
    double ResistanceR1 = 10;
    double ResistanceR2 = 20;
    double ResistanceR3 = 30;
    double PowerP = 0;
    // The quantities the last drawing could not work out (a division by zero).
    struct Unknown {
        bool r = false, i = false, p = false;
    } unknown_;

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const TheoryNotes> theoryNotes() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;

private:
    void DrawPowerVandI();
    void DrawPowerIandR();
    void DrawPowerVandR();
    void DrawSeriesResistorPower();
    void DrawParallelResistorPower();

    // The parts the first three pages share: the value lines, the circuit, the wheel and the twelve formulas.
    void DrawPowerPage(int page);
    void DrawPowerFormulaWheel(int x, int y);
    void WritePowerFormulaCalculations();
    // The calculations box made wide enough for units at its own scale (false when it already was); its scale
    // before, to take back.
    bool widenCalcbox(double units);
    std::optional<double> calcboxScale_;
};

}  // namespace topics::signalcircuits
