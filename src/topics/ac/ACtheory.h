// AC theory: AC Ohm's law, combining currents, voltage and current for R, C and L, current phasors and an
// oscilloscope exercise.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::ac {

// Where an angle falls on the one cycle the R, C and L pages draw (0 to 360°): an angle on it stays, any other
// (-30°, -300°) is the same point of the cycle, 330°, 60°.
double angleOnCycle(double degrees);

// A TIME/DIV switch position as the switch is marked: seconds from a second up (100s, 1000s), where the time
// formatter's minutes would mark a switch in rounded minutes (16.67mins for 1000 s); below a second its own units.
QString timePerDivisionText(double seconds);

class ACtheory : public kit::KitWindow {
    Q_OBJECT
public:
    ACtheory();

    void TheoryButton() override;
    void Trigger_Click(int index) override;

    // Volts, ohms, amperes and degrees; every set-up restores all of them.
    double PeakVoltage = 50;
    double CircuitResistance = 1500;
    double PeakCurrent = 0.02;
    double PhaseAngle = 60;
    double CurrentA = 0.0082;
    double CurrentB = 0.0125;
    double PhaseA = 45;
    double PhaseB = -72;

    // The oscilloscope exercise on show: trace amplitude (units), horizontal factor (the trace holds half as many
    // cycles), and the TIME/DIV and VOLTS/DIV switch settings.
    struct ScopeExercise {
        double amplitude = 50;
        double cycles = 2;
        double timePerDivision = 0.001;
        double voltsPerDivision = 1;
    };
    const ScopeExercise& scopeExercise() const { return scope_; }

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void OhmsLawPage();
    void CombiningCurrentsPage();
    // Pages 2 to 4 share one procedure and differ by their table row.
    void componentPage(int page);
    void CurrentPhasorsPage();
    void OscilloscopePage();
    // One cycle of a phase wave with its axes; x and shift come back changed.
    void PlotPhaseWave(int& x, int y, double amplitude, double& shift, int kind, int colour);
    void newScopeExercise();

    ScopeExercise scope_;
    bool haveScope_ = false;
};

}  // namespace topics::ac
