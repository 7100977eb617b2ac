// The compound measures window: density, mass and volume, speed, distance and time, each found from the other two.
#pragma once

#include "topics/measures/MeasuresWindow.h"

namespace topics::measures {

class CompoundMeasures : public MeasuresWindow {
    Q_OBJECT
public:
    CompoundMeasures();

    // Masses in grams, volumes in cubic centimetres, densities in grams per cubic centimetre, distances in miles,
    // speeds in miles per hour, times in seconds.
    double DensityPageMass = 0, DensityPageVolume = 0;
    double MassPageDensity = 0, MassPageVolume = 0;
    double VolumePageMass = 0, VolumePageDensity = 0;
    double SpeedPageDistance = 0, SpeedPageTime = 0;
    double DistancePageSpeed = 0, DistancePageTime = 0;
    double TimePageDistance = 0, TimePageSpeed = 0;

protected:
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void Picture1_Click() override;
    // A density is a positive amount: a negative or zero one is refused and the one in use stays.
    void valueEntered(int page, int index) override;

private:
    // The densities the pages were last drawn with, which a refused entry restores.
    double drawnMassPageDensity_ = 0, drawnVolumePageDensity_ = 0;
    // Every page is one layout filled from its row.
    void compoundPage(int page);
};

}  // namespace topics::measures
