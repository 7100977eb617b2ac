// The circuit theorems window: superposition, constant voltage and current sources, Thévenin's and Norton's
// theorems and maximum power transfer with its graph.
#pragma once

#include "topics/kit/frames/SignalWindow.h"

namespace topics::signalcircuits {

using namespace topics::kit;

class CircuitTheorems : public SignalWindow {
    Q_OBJECT
public:
    CircuitTheorems();

    // Twelve inputs shared by the pages under their own captions; every page choice restores them all.
    double SourceVoltage = 25;
    double SecondSourceVoltage = 32;
    double Resistor1 = 5000;
    double Resistor2 = 2000;
    double Resistor3 = 3000;
    double InternalResistanceA = 2;
    double InternalResistanceB = 3;
    double SeriesResistance = 4.2;
    double SourceCurrent = 0.3;
    double ParallelResistance = 0.25;
    // Page 3 and page 6 leave their computed load current here, page 4 its computed load resistance.
    double LoadCurrent = 0.0025;
    double LoadResistance = 500;
    // The arrangement of pages 0 and 1 lasts the whole run.
    bool AlternateCircuit = false;

    void TheoryButton() override;

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const EntryCheck> entryChecks() const override;
    std::span<const TheoryNotes> theoryNotes() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;
    void Picture1_Click() override;

private:
    void DrawSuperpositionTheorem1();
    void DrawSuperpositionTheorem2();
    void DrawConstantVoltageSource();
    void DrawConstantCurrentGenerator();
    void DrawTheveninTheorem1();
    void DrawTheveninTheorem2();
    void DrawNortonTheorem();
    void DrawMaximumPowerTransfer();
};

}  // namespace topics::signalcircuits
