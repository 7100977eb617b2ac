// Ratio: three parts as a ratio and as fractions of their whole, and a quantity divided in that ratio.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::numbers {

class Ratio : public kit::KitWindow {
    Q_OBJECT
public:
    Ratio();

    void TheoryButton() override;

    // The parts a, b and c and the quantity the second page divides; each holds the magnitude of its entry.
    double PartA = 0, PartB = 0, PartC = 0, Quantity = 0;

protected:
    // A window showing these pages under its own frame; it gives its own page table.
    explicit Ratio(const kit::Frame& frame);

    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void RatioPage();
    void ProportionalPartsPage();
};

}  // namespace topics::numbers
