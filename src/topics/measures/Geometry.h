// The geometry window: ruler-and-compass constructions, shown whole or one step per click of the step button.
#pragma once

#include "topics/measures/MeasuresWindow.h"

#include <QPoint>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace topics::measures {

class Geometry : public MeasuresWindow {
    Q_OBJECT
public:
    Geometry();

    // The angle of the angle pages in whole degrees; page 8 works with it while it draws.
    int16_t ConstructionAngle = 50;
    // 0 while the whole construction shows, -1 in step mode.
    int StepMode = 0;
    // In step mode, the index of the last step shown (0 shows step 1 alone).
    int StepCount = 0;

protected:
    void setUpPage(int page) override;
    void drawPage(int page) override;
    // The step button: the first click shows step 1 alone, each further one adds a step.
    void Trigger_Click(int index) override;

private:
    void BisectLinePage();
    void PerpendicularPage();
    void DivideDistancePage();
    void BisectAnglePage();
    void RhombusCentrePage();
    void CircleCentrePage();
    void CopyAnglePage();
    void Angles30And60Page();
    void Angles90And45Page();

    // The construction's steps in order: step 1 always, each further step k while StepMode is 0 or StepCount is at
    // least k - 1; the step button names the step the next click adds. wrapWhenWhole starts the count again
    // whenever the whole construction shows.
    using Step = std::function<void()>;
    void drawSteps(std::initializer_list<Step> steps, bool wrapWhenWhole = false);
    bool showsStep(int k) const;
    void captionStepButton(int step);
};

}  // namespace topics::measures
