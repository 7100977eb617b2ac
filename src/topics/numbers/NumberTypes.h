// Number types: rational numbers, factors, primes, prime factors, the lowest common multiple and the highest common
// factor, each worked as text on the picture.
#pragma once

#include "topics/kit/TopicKit.h"

#include <cstdint>

namespace topics::numbers {

class NumberTypes : public kit::KitWindow {
    Q_OBJECT
public:
    NumberTypes();

    void TheoryButton() override;

    // The fraction of the rational-numbers page, N of the factor and prime pages, N1 and N2 of the common multiple
    // and common factor pages.
    int16_t Numerator = 0, Denominator = 0;
    int16_t ValueN = 0;
    double ValueN1 = 0, ValueN2 = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void RationalNumbersPage();
    void FactorsPage();
    void PrimeNumbersPage();
    void PrimeFactorsPage();
    void LowestCommonMultiplePage();
    void HighestCommonFactorPage();
};

}  // namespace topics::numbers
