// Roots: the square root of a number with its check, the root of a product, and a cube root as a cube's side.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::numbers {

class Roots : public kit::KitWindow {
    Q_OBJECT
public:
    Roots();

    void TheoryButton() override;

    // N, the number whose root a page takes (cubic centimetres on the cube page), and a, b, c of the product.
    double RootNumber = 0;
    double ValueA = 0, ValueB = 0, ValueC = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void SquareRootsPage();
    void RootOfProductPage();
    void CubeRootsPage();
};

}  // namespace topics::numbers
