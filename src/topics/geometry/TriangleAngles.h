// The triangle angles window: interior, congruent, quadrilateral and exterior angles, the octagon, a locus and
// enlargement.
#pragma once

#include "topics/geometry/TriangleAnglePages.h"
#include "topics/kit/TopicKit.h"

namespace topics::geometry {

// What a window showing these pages draws differently: the calculations' height, how many of the four theory
// paragraphs it fills, where the object icon stands, and the octagon and scale-factor pages' own details. The
// defaults are the triangle angles window's own.
struct TriangleAnglesLook {
    int calculationHeight = 148;
    int theoryParagraphs = 4;
    double iconTop = kIconTop;
    bool octagonTimesSign = false;
    int rayColour = 6;
    bool imageLabelsRight = false;
    const char* distanceUnit = "";
};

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
    double ObjectX = kObjectStartX;
    int16_t ScaleFactor = 3;
    // The icon's left edge in picture units: it stands at the left until it is first dropped. Its top edge.
    double IconLeft = kIconStartLeft;
    double IconTop = kIconTop;

    // The object icon of the locus page.
    QPointer<picture::PictureBox> Picture2;

    // The random figures on the screen: new ones come with the page choice and "New Angles" only.
    TriangleFigure Triangle;
    TriangleKind TriangleFor = TriangleKind::Interior;
    bool HasTriangle = false;
    QuadrilateralFigure Quadrilateral;
    bool HasQuadrilateral = false;
    // Where the random figures take their numbers from.
    RandomSource randomSource = programRandom();

protected:
    // A window showing these pages under its own frame and look.
    TriangleAngles(const kit::Frame& frame, const TriangleAnglesLook& look);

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

    TriangleAnglesLook look_;
    std::vector<kit::Page> pages_;
};

}  // namespace topics::geometry
