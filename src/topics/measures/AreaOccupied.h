// The area window: plane figures and the surfaces of a cylinder and a square pyramid, drawn to scale.
#pragma once

#include "topics/measures/MeasuresWindow.h"

#include <cstdint>

namespace topics::measures {

class AreaOccupied : public MeasuresWindow {
    Q_OBJECT
public:
    AreaOccupied();

    // Lengths in centimetres; the angle in whole degrees.
    float BaseLength = 0;
    float HeightLength = 0;
    float TopLength = 0;
    int16_t AngleA = 0;
    float SideLength = 0;
    float OuterRadius = 0;
    float InnerRadius = 0;
    float CylinderRadius = 0;
    float CylinderLength = 0;

protected:
    void presetDefaults(int page) override;
    void drawPage(int page) override;

private:
    void ParallelogramPage();
    void TrapeziumPage();
    void TrianglePage();
    void AnnulusPage();
    void CylinderSurfacePage();
    void PyramidNetPage();
};

}  // namespace topics::measures
