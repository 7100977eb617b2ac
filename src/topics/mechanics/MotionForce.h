// Motion and force: speed and acceleration, displacement/time and velocity/time graphs, density, momentum,
// weight, friction, stress, strain, and work and power.
#pragma once

#include "topics/kit/Controls.h"
#include "topics/kit/TopicKit.h"

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <array>
#include <optional>

namespace topics::mechanics {

// ---- The arithmetic of the pages, without widgets ----

// Velocity and the rate of change of speed over the time taken; a time of 0 defines neither.
struct SpeedChange {
    std::optional<float> velocity;  // cm/s
    std::optional<float> rate;      // |final - initial| / time, cm/s²
    bool decelerating = false;      // the final speed is below the initial
};
SpeedChange speedChange(float distance, float time, float initialSpeed, float finalSpeed);

// The moving car: velocity, momentum (g m/s), acceleration (cm/s²) and the force that accelerates it (N); a time
// of 0 defines none of them.
struct Momentum {
    std::optional<float> velocity, momentum, acceleration, force;
};
Momentum momentum(float distance, float time, float initialSpeed, float finalSpeed, float mass);

// An angle of the turning line brought back into 0 to 360: above 360 it becomes 0, below 0 it becomes 360.
float wrappedAngle(float degrees);

// The turning line of the displacement graph about its pivot (graph units) at an angle: the pivot and the two
// measuring ends on the line, in picture units, so far apart that the longer leg of their slope triangle is six whole
// divisions; run and rise, the legs in graph units; the gradient rise over run, the tangent, with the rounding of its
// text (infinite for a vertical line); rising for a line pointing up (0 to 180 degrees).
struct SlopeLine {
    QPoint pivot, end1, end2;
    float run = 0, rise = 0, gradient = 0;
    bool rising = true;
};
SlopeLine slopeLine(float pivotX, float pivotY, float angle);

// The line through two points of the velocity graph: its angle (0 to 90 degrees; none when the points coincide)
// and the distance travelled between them in axis units (cm).
struct GraphLine {
    std::optional<float> angle;
    float distance = 0;
};
GraphLine graphLine(float x1, float y1, float x2, float y2, float xPerDivision, float yPerDivision);

// A volume of a substance against the same volume of water; a volume of 0 defines neither ratio.
struct Density {
    float mass = 0, waterMass = 0;
    std::optional<float> relativeDensity, density;
};
Density density(float substanceDensity, float volume);

// The weight of a mass in grams, in newtons.
float weightOf(float grams);

// The coefficient of kinetic friction for an applied force on a mass (none when the mass is 0).
std::optional<float> frictionCoefficient(float appliedForce, float grams);

// The weight of a block on two pillars, the second of half the cross-section, and the stress in each (N/cm²,
// rounded to four places); an area of 0 defines neither stress.
struct Stresses {
    float weight = 0;
    std::optional<float> a, b;
};
Stresses stresses(float grams, float area);

// A strain diagram drawn height units tall: the scale, the drawn original length (whole units) and the drawn
// change. Both lengths 0 leave everything at 0.
struct StrainScale {
    float k = 0;
    int length = 0;
    float change = 0;
};
StrainScale strainScale(float originalLength, float change, float height);

// Work over a distance in cm, the power over the time taken and the power needed at an efficiency in %; a time or
// efficiency of 0 defines neither of the powers it divides.
struct WorkPower {
    float work = 0;
    std::optional<float> power, required;
};
WorkPower workPower(float force, float distance, float time, float efficiency);

class MotionForce : public kit::KitWindow {
    Q_OBJECT
public:
    MotionForce();

    void TheoryButton() override;

    // Centimetres, seconds, grams and newtons as the value buttons enter them; the graph points and scales in
    // graph units. Pages 4 and 6 leave the force they work out in WorkForce.
    float Distance = 20000;
    float TimeTaken = 5;
    float InitialSpeed = 1500;
    float FinalSpeed = 3500;
    float SubstanceDensity = 2.7f;
    float Volume = 10;
    float Mass = 250;
    float AppliedForce = 1.3f;
    float CrossSectionArea = 75;
    float OriginalLength = 125;
    float LengthChange = 20;
    float WorkForce = 200;
    float WorkDistance = 350;
    float WorkTime = 45;
    float Efficiency = 85;
    float PointX1 = 10;
    float PointY1 = 12.6f;
    float LineAngle = 45;
    float PointX2 = 15;
    float PointY2 = 12.5f;
    float YScalePerDivision = 10;
    float XScalePerDivision = 1;

    // The line of page 1 turns by 10 degrees on UpDown1(0) and by 1 degree on UpDown1(1).
    std::array<QPointer<kit::UpDown>, 2> UpDown1;
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;
    void UpDown1_UpClick(int index);
    void UpDown1_DownClick(int index);

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void SpeedPage();
    void DisplacementGraphPage();
    void VelocityGraphPage();
    void DensityPage();
    void MomentumPage();
    void WeightPage();
    void FrictionPage();
    void StressPage();
    void StrainPage();
    void WorkPowerPage();
    void DrawGraphGrid(const QString& yAxisLabel);
    void DrawCar(int x, int y, int colour);
};

}  // namespace topics::mechanics
