// The resistor colour-code test: a random preferred value drawn as colour bands, its value shown on request.
#pragma once

#include "topics/kit/TopicKit.h"

#include <array>

namespace topics::dc {

class ResistorValueTest : public kit::KitWindow {
    Q_OBJECT
public:
    ResistorValueTest();

    void TheoryButton() override;

    // The E24 series, entry 0 left empty.
    std::array<double, 25> PreferredValues{};
    std::array<QString, 11> ColourNames;
    std::array<QString, 11> DigitTexts;
    // The value on show, in ohms.
    double ResistorValue = 0;
    // The band colour names under the resistor, as last drawn (first, second, multiplier).
    std::array<QString, 3> BandNames;

    // Draws the next random value from the program's generator.
    void drawNewValue();
    // The answer line for the value on show.
    QString answerText() const;

protected:
    std::span<const kit::Page> pages() const override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    QString FormatOhmsText(double value) const;
    void LookUpBandColour(const QString& name, int& colour) const;
    void DrawColourBand(int x, int colour);
};

}  // namespace topics::dc
