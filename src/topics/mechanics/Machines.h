// The Machines window: moments, torque, the lever, the inclined plane, the screw jack, pulleys, belt drives, gear
// trains and the composition of forces, eighteen pages with sliders that move the force diagrams.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QPointer>
#include <QSlider>
#include <array>
#include <cstdint>

namespace topics::mechanics {

class Machines : public kit::KitWindow {
    Q_OBJECT
public:
    Machines();

    void TheoryButton() override;

    // The values of the pages, in the units the value buttons enter them; several pages share one.
    double BarForce = 0;        // N
    double BarLength = 0;       // cm
    double BeamLength = 0;      // cm
    double DistanceD1 = 0;      // cm
    double DistanceD2 = 0;      // cm
    double ForceF1 = 0;         // N
    double LoadF2 = 0;          // N
    double PulleyForce = 0;     // N
    double RadiusRa = 0;        // cm
    double RadiusRb = 0;        // cm
    double Load = 0;            // g on the lever page, N elsewhere
    double InclineLength = 0;   // cm
    double InclineAngle = 0;    // degrees; the polygon page keeps its resultant angle here
    double ThreadPitch = 0;     // cm
    double HandleRadius = 0;    // cm
    double Effort = 0;          // N
    double EffortMovement = 0;  // cm
    int16_t RopeCount = 0;
    int16_t DriverRpm = 0;
    double DriverDiameter = 0;  // cm, as entered: a pulley of 7.5 cm is not one of 8
    double DrivenDiameter = 0;  // cm
    int16_t MeshDriverRpm = 0;
    int16_t MeshDriverTeeth = 0;
    int16_t MeshDrivenTeeth = 0;
    int16_t DriverTeeth = 0;
    int16_t IdlerTeeth = 0;
    int16_t DrivenTeeth = 0;
    int16_t IntermediateTeethI1 = 0;
    int16_t IntermediateTeethI2 = 0;
    double ForceA = 0;                        // N
    double ForceB = 0;                        // N
    double ForceAAngle = 0;                   // degrees
    double ForceBAngle = 0;                   // degrees
    std::array<double, 11> ForceMagnitude{};  // N; entries 0 to 4 are used
    std::array<double, 11> ForceAngle{};      // degrees

    // The shift of the force diagrams of pages 14, 15 and 17.
    QPointer<QSlider> Slider1;
    QPointer<QSlider> Slider2;

    // The ball rolled up the inclined plane.
    void Ball(double x, double y);
    // The lever page.
    void sub3();

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    // The value-button pairs 0 to pairs - 1, each width twips wide, in one row from the left.
    void layOutPairs(int width, int pairs);
    int sliderValue(const QPointer<QSlider>& slider) const;

    void DrawMomentPage();
    void DrawEquilibriumPage();
    void DrawTorquePage();
    void DrawInclinedPlanePage();
    void DrawScrewJackPage();
    void DrawDualPulleyPage();
    void DrawSinglePulleyBlockPage();
    void DrawMultiplePulleyBlockPage();
    void DrawBeltDrivePage();
    void DrawGearingPage();
    void DrawIdlerGearTrainPage();
    void DrawCompoundGearTrainPage();
    void DrawResolutionPage();
    void DrawParallelogramPage();
    void DrawAdditionPage();
    void DrawTrianglePage();
    void DrawPolygonPage();
};

}  // namespace topics::mechanics
