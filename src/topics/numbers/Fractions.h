// Fractions: decimals as proper, improper and mixed fractions, the four operations on two fractions step by step,
// and fractions as decimals and percentages, with pie pictures.
#pragma once

#include "topics/kit/TopicKit.h"

#include <cstdint>

namespace topics::numbers {

class Fractions : public kit::KitWindow {
    Q_OBJECT
public:
    Fractions();

    void TheoryButton() override;

    // The decimal number of the first two pages; n1/d1 and n2/d2 of the operation pages (n/d is n1/d1).
    double DecimalValue = 0;
    int16_t Numerator1 = 0, Denominator1 = 0, Numerator2 = 0, Denominator2 = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void frame(int page);
    void ProperImproperPage();
    void MixedNumbersPage();
    void sumOrDifferencePage(bool subtract);
    void FractionMultiplicationPage();
    void FractionDivisionPage();
    void FractionsToDecimalsPage();
    void FractionsToPercentagesPage();
};

// The pie of n/d with its centre 35 units right of x: the sector n/d in the fill colour, the rest in the rest colour,
// dividing lines every 360 / d degrees, and n over d on it; a numerator above d first writes the whole part at the
// left and moves the pie right. Nothing is drawn for a denominator of 0. Returns the pen x after it (x + 40).
// Where the page leaves room at the pie's right (roomBeside), n over d too wide to leave the pie showing round it
// (three digits or more) stands on its card clear of the pie at its right instead, and the pen x returned is as far
// back from the card's right edge.
int DrawFractionPie(int x, int y, int n, int d, int fillColour, int restColour, bool roomBeside = false);

}  // namespace topics::numbers
