// The volume window: a cylinder, a triangular prism, a square pyramid, a cone and a sphere, drawn to scale.
#pragma once

#include "topics/measures/MeasuresWindow.h"

namespace topics::measures {

class Volume : public MeasuresWindow {
    Q_OBJECT
public:
    Volume();

    // Lengths in centimetres.
    double RadiusLength = 0;
    double SolidLength = 0;
    double BaseLength = 0;
    double HeightLength = 0;
    double DiameterLength = 0;

protected:
    void presetDefaults(int page) override;
    void drawPage(int page) override;

private:
    void CylinderVolumePage();
    void PrismVolumePage();
    void PyramidVolumePage();
    void ConeVolumePage();
    void SphereVolumePage();
};

}  // namespace topics::measures
