// The surface area and symmetry window: the surfaces of a cone and a sphere, lines and planes of symmetry.
#pragma once

#include "topics/measures/MeasuresWindow.h"

namespace topics::measures {

class SurfaceAreaSymmetry : public MeasuresWindow {
    Q_OBJECT
public:
    SurfaceAreaSymmetry();

    // Lengths in centimetres.
    double DiameterLength = 0;
    double SlantLength = 0;

protected:
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;

private:
    void ConeSurfacePage();
    void SphereSurfacePage();
    void LinesOfSymmetryPage();
    void PlanesOfSymmetryPage();
    void PyramidSymmetryPage();
    void CubeSymmetryPage();
};

}  // namespace topics::measures
