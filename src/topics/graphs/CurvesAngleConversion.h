// Curves and angle conversion: sine, cosine and tangent curves, two sines combined, degrees and radians.
#pragma once

#include "topics/kit/TopicKit.h"
#include "values/Constants.h"

#include <QString>
#include <array>

namespace topics::graphs {

// The calculations of the pages, free of any widget.
namespace curves {

// The factor from degrees to radians of every curve, and the degrees per radian of the conversions.
inline constexpr double kDegreesToRadians = values::kRadiansPerDegree;
inline constexpr double kDegreesPerRadian = values::kDegreesPerRadian;

// The instantaneous value of a curve at an angle in degrees: amplitude × sin, amplitude × cos, 10 × tan.
double sineValue(double amplitude, double degrees);
double cosineValue(double amplitude, double degrees);
double tangentValue(double degrees);

// Two sine curves A and B, B shifted by theta degrees, added into their resultant, at a drawing scale that makes the
// two drawn amplitudes 80 units together. With both amplitudes 0 there is no scale and no resultant (scaled false);
// with no horizontal component the ratio of the components cannot be formed (angled false): the angle is then 90°,
// tan⁻¹ of an infinite ratio (upright), or, with no resultant at all, none (phi stays 0).
struct Resultant {
    double s = 0, As = 0, Bs = 0, Y = 0, X = 0, Rs = 0, R = 0, phi = 0;
    bool scaled = false, angled = false, upright = false;
};
Resultant combineSines(double a, double b, double theta);
// How far the resultant lags curve A, in degrees: where it is drawn so that it is the sum of the two curves.
double resultantLag(double theta, const Resultant& r);
// The two components a and b as the worked lines write them: two decimals, or as many more (up to five) as the
// amplitude √(a² + b²) and the angle tan⁻¹(a / b) worked from the written values need to come out as shown.
std::array<QString, 2> componentTexts(const Resultant& r);

double degreesToRadians(double degrees);
double radiansToDegrees(double radians);

}  // namespace curves

class CurvesAngleConversion : public kit::KitWindow {
    Q_OBJECT
public:
    CurvesAngleConversion();

    void TheoryButton() override;

    QString& HeadingText = TopicHeading;

    double PeakAmplitude = 0, PhaseAngle = 0;
    double AmplitudeA = 0, AmplitudeB = 0, AngleAB = 0;
    double AngleDegrees = 0, AngleRadians = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    enum class Curve { Sine, Cosine, Tangent };
    void DrawSingleCurvePage(Curve curve);
    void DrawCombinedSinesPage();
    void DrawConversionPage(bool toRadians);
};

}  // namespace topics::graphs
