// Number conversion: rounding to decimal places and significant figures, and the exponent and standard forms of a
// number, each worked digit by digit on the number's text.
#pragma once

#include "topics/kit/TopicKit.h"

#include <cstdint>

namespace topics::numbers {

class NumberConversion : public kit::KitWindow {
    Q_OBJECT
public:
    NumberConversion();

    void TheoryButton() override;

    // The number of the rounding and significant-figure pages.
    double DecimalNumber = 0;
    // The decimal places, the significant figures, or the index of the standard form, by page.
    int16_t PlacesIndex = 0;
    // The number in exponent form as typed.
    QString ExponentText;
    // The base of the standard form.
    double BaseNumber = 0;
    // The number brought into standard form.
    double OrdinaryNumber = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void InputLabel_Change(int index) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void RoundingPage();
    void SignificantFiguresPage();
    void ExponentPage();
    void StandardFormPage();
    void OrdinaryToStandardPage();
    // The exponent page's intake: the text as typed, limited, and refused when it is not in exponent form.
    void exponentEntered();
};

}  // namespace topics::numbers
