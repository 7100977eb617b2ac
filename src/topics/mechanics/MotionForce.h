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
    std::optional<double> velocity;  // cm/s
    std::optional<double> rate;      // |final - initial| / time, cm/s²
    bool decelerating = false;      // the final speed is below the initial
};
SpeedChange speedChange(double distance, double time, double initialSpeed, double finalSpeed);

// The moving car: velocity, momentum (g m/s), acceleration (cm/s²) and the force that accelerates it (N); a time
// of 0 defines none of them.
struct Momentum {
    std::optional<double> velocity, momentum, acceleration, force;
};
Momentum momentum(double distance, double time, double initialSpeed, double finalSpeed, double mass);

// An angle of the turning line brought back into 0 to 360: above 360 it becomes 0, below 0 it becomes 360.
double wrappedAngle(double degrees);

// The turning line of the displacement graph about its pivot (graph units) at an angle: the pivot and the two
// measuring ends on the line, in picture units, so far apart that the longer leg of their slope triangle is six whole
// divisions (slid along the line near the grid's edge, so the triangle stays on the grid); run and rise, the legs in graph units; the gradient rise over run, the tangent, with the rounding of its
// text (infinite for a vertical line); rising for a line whose slope is positive, up to the right whichever way it
// is drawn (between 0 and 90 degrees or 180 and 270).
struct SlopeLine {
    QPoint pivot, end1, end2;
    std::array<double, 2> reach{};  // the line's length from the pivot along the angle and back
    double run = 0, rise = 0, gradient = 0;
    bool rising = true;
};
SlopeLine slopeLine(double pivotX, double pivotY, double angle);

// The line through two points of the velocity graph (graph units, scaled by the divisions): its gradient, the
// acceleration (v2 - v1) / (t2 - t1) in cm/s², none when both points stand at one time; the time between them,
// and the area under the line over that time, the distance travelled (cm): a trapezium, the average velocity
// (v1 + v2) / 2 times the time taken.
struct GraphLine {
    double v1 = 0, v2 = 0, t1 = 0, t2 = 0;
    std::optional<double> acceleration;
    double time = 0, distance = 0;
};
GraphLine graphLine(double x1, double y1, double x2, double y2, double xPerDivision, double yPerDivision);

// A volume of a substance against the same volume of water; a volume of 0 defines neither ratio.
struct Density {
    double mass = 0, waterMass = 0;
    std::optional<double> relativeDensity, density;
};
Density density(double substanceDensity, double volume);

// The weight of a mass in grams, in newtons.
double weightOf(double grams);

// The coefficient of kinetic friction for an applied force on a mass (none when the mass is 0).
std::optional<double> frictionCoefficient(double appliedForce, double grams);

// The weight of a block on two pillars, the second of half the cross-section, and the stress in each (N/cm²,
// rounded to four places, or to three significant figures where four places would keep fewer); an area of 0 defines
// neither stress.
struct Stresses {
    double weight = 0;
    std::optional<double> a, b;
};
Stresses stresses(double grams, double area);
// A stress as the page shows it: four places, or three significant figures below 0.01 N/cm².
double shownStress(double v);

// A strain diagram drawn height units tall: the scale, the drawn original length (whole units) and the drawn
// change. Both lengths 0 leave everything at 0.
struct StrainScale {
    double k = 0;
    int length = 0;
    double change = 0;
};
StrainScale strainScale(double originalLength, double change, double height);

// Work over a distance in cm, the power over the time taken and the power needed at an efficiency in %; a time or
// efficiency of 0 defines neither of the powers it divides.
struct WorkPower {
    double work = 0;
    std::optional<double> power, required;
};
WorkPower workPower(double force, double distance, double time, double efficiency);

class MotionForce : public kit::KitWindow {
    Q_OBJECT
public:
    MotionForce();

    void TheoryButton() override;

    // Centimetres, seconds, grams and newtons as the value buttons enter them; the graph points and scales in
    // graph units. Pages 4 and 6 leave the force they work out in WorkForce.
    double Distance = 20000;
    double TimeTaken = 5;
    double InitialSpeed = 1500;
    double FinalSpeed = 3500;
    double SubstanceDensity = 2.7;
    double Volume = 10;
    double Mass = 250;
    double AppliedForce = 1.3;
    double CrossSectionArea = 75;
    double OriginalLength = 125;
    double LengthChange = 20;
    double WorkForce = 200;
    double WorkDistance = 350;
    double WorkTime = 45;
    double Efficiency = 85;
    double PointX1 = 10;
    double PointY1 = 12.6;
    double LineAngle = 45;
    double PointX2 = 15;
    double PointY2 = 12.5;
    double YScalePerDivision = 10;
    double XScalePerDivision = 1;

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
