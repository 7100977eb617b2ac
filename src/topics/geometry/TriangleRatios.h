// Triangle ratios: Pythagoras' theorem, sine, cosine and tangent, sides found from an angle, tangents to a circle.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::geometry {

class TriangleRatios : public kit::KitWindow {
    Q_OBJECT
public:
    TriangleRatios();

    void TheoryButton() override;

    // The sides in centimetres and the angle ø in degrees, shared by every page; pages write their results back.
    double OppositeSide = 0, AdjacentSide = 0, HypotenuseSide = 0;
    double TriangleAngle = 0;
    double TangentRadius = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void DrawPythagoreanTheorem();
    void DrawAngleFromSides(int page);
    void DrawSidesFromAngle(int page);
    void DrawTangentProperties();
    // The right-angled triangle of the ratio pages, drawn to scale from the two legs in the page's colour; it
    // stores the angle the legs make. Without an adjacent side it draws nothing.
    void DrawRatioTriangle(int colour, bool angleGiven);
    // The arc marking the angle at the triangle's corner.
    void angleArc(double radius, int colour);
};

}  // namespace topics::geometry
