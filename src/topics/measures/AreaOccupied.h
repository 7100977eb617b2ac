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
    double BaseLength = 0;
    double HeightLength = 0;
    double TopLength = 0;
    int16_t AngleA = 0;
    double SideLength = 0;
    double OuterRadius = 0;
    double InnerRadius = 0;
    double CylinderRadius = 0;
    double CylinderLength = 0;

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
