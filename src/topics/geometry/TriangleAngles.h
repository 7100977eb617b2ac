// The triangle angles window: interior, congruent, quadrilateral and exterior angles, the octagon, a locus and
// enlargement.
#pragma once

#include "topics/geometry/TriangleAnglePages.h"
#include "topics/kit/TopicKit.h"

namespace topics::geometry {

class TriangleAngles : public kit::KitWindow {
    Q_OBJECT
public:
    TriangleAngles();

    void TheoryButton() override;
    void Trigger_Click(int index) override;
    // The object icon dropped on the locus page moves the object to the drop point's x.
    void Picture1_DragDrop(QWidget* source, double x, double y) override;

    // The octagon's circumradius, the object's x on the locus page and the scale factor, in picture units.
    int16_t OctagonSize = 100;
    float ObjectX = kObjectStartX;
    int16_t ScaleFactor = 3;
    // The icon's left edge in picture units: it stands at the left until it is first dropped.
    float IconLeft = kIconStartLeft;

    // The object icon of the locus page.
    QPointer<picture::PictureBox> Picture2;

    // The random figures on the screen: new ones come with the page choice and "New Angles" only.
    TriangleFigure Triangle;
    TriangleKind TriangleFor = TriangleKind::Interior;
    bool HasTriangle = false;
    QuadrilateralFigure Quadrilateral;
    bool HasQuadrilateral = false;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;

private:
    void DrawInteriorAngles();
    void DrawCongruentTriangles();
    void DrawQuadrilateralAngles();
    void DrawExteriorAngles();
    void DrawOctagonAngles();
    void DrawLocus();
    void DrawEnlargement();
    void DrawNegativeScaleFactor();
    // The triangle of this drawing: a new one on the user's change, else the one on the screen.
    const TriangleFigure& triangleFor(TriangleKind kind);
};

}  // namespace topics::geometry
