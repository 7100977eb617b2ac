// The optics window: light, colour, reflection, the plane mirror, refraction, apparent depth, total internal
// reflection, prisms, illumination and lenses, drawn on a black picture with three sliders inside it.
#pragma once

#include "platform/forms/Form.h"
#include "topics/kit/TopicKit.h"

#include <QPoint>
#include <QPointer>
#include <QSlider>
#include <array>

namespace topics::mechanics {

class Optics : public kit::KitWindow {
    Q_OBJECT
public:
    Optics();

    void TheoryButton() override;

    // Inside the picture; Slider2 and Slider3 start again from their first positions when the window reopens.
    QPointer<QSlider> Slider1;
    QPointer<QSlider> Slider2;
    QPointer<QSlider> Slider3;

    // Pages 0 and 3 share it: a blocked light path, and the complex object. Never reset.
    bool TriggerState = false;
    double IncidenceAngle = 45;  // degrees
    double RefractiveIndex = 1.5;
    double ActualDistance = 25;  // centimetres
    // Page 0's light colour (a colour code 9 to 14): drawn anew when the page is chosen or its trigger pressed.
    int LightColour = 14;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void DrawLightPropagation();
    void DrawRadiation();
    void DrawReflection();
    void DrawPlaneMirror();
    void DrawRefraction();
    void DrawApparentDistance();
    void DrawTotalInternalReflection();
    void DrawPrisms();
    void DrawIllumination();
    void DrawLenses();
    void DrawLensDiagrams();

    // Where a lamp's name goes: below it, or beside it where lines run down from it.
    enum class LampName { Below, Left, Right };
    void LightSourceSymbol(double x, double y, int colour, LampName name = LampName::Below);
    void BallObject(int x, int y, bool isImage, bool isComplex);
    // Shows a slider the page uses and returns its value.
    int useSlider(QSlider* slider);

    // The sliders the drawing under way has used; the others are hidden when it ends.
    std::array<bool, 3> slidersInUse_{};
};

}  // namespace topics::mechanics
