// Diode theory: the PN-junction characteristic, a lamp circuit whose diode can be reversed, the forward- and
// reverse-biased junction with a bias voltage to enter, and the forward resistance at a point of the curve.
#pragma once

#include "topics/kit/frames/TheoryTableWindow.h"

namespace topics::supplies {

// The simple model of the forward-biased junction: below 0.6V a high, falling resistance and a wide depletion
// region without carriers in its middle; from 0.6V 60 ohms and a narrow region.
struct ForwardJunction {
    double resistance;  // ohms
    int halfWidth;     // of the depletion region, picture units
    bool middleCarriers;
};
ForwardJunction forwardJunction(double volts);
// The forward current of the knee model: none below the 0.6V knee, then (V - 0.6) / r through the slope
// resistance r of the steep part (60 ohms).
inline constexpr double kSlopeResistance = 60;
double forwardCurrent(double volts);

// The forward characteristic the resistance page draws, read as current against voltage and back: almost flat to
// 0.508V, the knee's quarter ellipse to 0.698V, then the steep straight part. No current flows at or below 0V.
double curveCurrent(double volts);
// The end of the curve's straight first part, a line through the origin.
double forwardRatioVolts();
double curveVolts(double amps);

// The reverse-biased junction: the depletion region widens in 10V steps; above 40V the junction breaks down.
struct ReverseJunction {
    int halfWidth;
    double current;  // amperes
};
ReverseJunction reverseJunction(double volts);
// Whether the carrier column at x lies inside a depletion region of this half-width about x 200.
bool columnDepleted(int x, int halfWidth);
// Where the reverse bias is marked on the small characteristic.
int reverseMarkerX(int halfWidth);

class DiodeTheory : public kit::TheoryTableWindow {
    Q_OBJECT
public:
    DiodeTheory();

    // Volts, amperes and ohms.
    double DiodeVolts = 0;
    double DiodeCurrent = 0;
    double DiodeResistance = 0;
    // The bias of the simple circuit's diode: -1 forward, 0 reverse; only the page's button changes it.
    int ForwardBiased = 0;

    void Form_Load() override;

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const kit::TheoryNotes> theory() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void limitValue(int page, int index) override;
    void Trigger_Click(int index) override;

private:
    void JunctionCharacteristicsPage();
    void SimpleDiodeCircuitPage();
    // The junction, legend, battery, example circuit and small characteristic of the two bias pages.
    void biasFrame(bool forward);
    void ForwardBiasedJunctionPage();
    void ReverseBiasedJunctionPage();
    void ForwardResistancePage();
    void ResistanceGraph();
};

// The ions and carriers of one column of the junction pictures.
void CarrierColumn(double x, double y, int ionColour, int carrierColour);
// The diode of the simple circuit, pointing right when forward.
void CircuitDiode(int x, int y, bool forward);

}  // namespace topics::supplies
