// The circle angles window: the parts of a circle, arcs, segments and sectors, and the angle theorems of the circle.
#pragma once

#include "topics/geometry/CircleFigures.h"
#include "topics/kit/TopicKit.h"

namespace topics::geometry {

class CircleAngles : public kit::KitWindow {
    Q_OBJECT
public:
    CircleAngles();

    void TheoryButton() override;

    // Lengths in centimetres, angles in degrees. Some pages also use them as working storage for their figures.
    double Diameter = 0;
    double CircleRadius = 0;
    double ChordRadius = 0;
    double ChordAngle = 0;
    double AngleA = 0;
    double StartAngle = 0;
    double EndAngle = 0;
    double PositionA = 0;
    double PositionB = 0;
    double PositionC = 0;
    double PositionD = 0;

    // The random figure the example pages show, drawn anew on a page choice and on "Next Example" only.
    RandomArc Figure{};
    double ContactAngle = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void drawRandomFigure(int page);
    void DrawRadius();
    void DrawCircleArea();
    void DrawChord();
    void DrawCircleTangent();
    void DrawArc();
    void DrawArcLength();
    void DrawSegment();
    void DrawSegmentArea();
    void DrawSectorArea();
    void DrawCircleTheorem();
    void DrawCircumferenceAngle();
    void DrawSubtendedAngle();
    void DrawCyclicQuadrilaterals();
};

}  // namespace topics::geometry
