// Algebra 1: transforming a formula to make another variable its subject, and collecting like terms in algebraic
// addition and subtraction, each worked step by step on the picture and with the user's values in the calculations.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::algebra {

// The results of the addition and subtraction pages 1 to 4, as the picture works them and as the calculations do.
float algebra1Result(int page, float a, float b);
float algebra1CalculationResult(int page, float a, float b);

class Algebra1 : public kit::KitWindow {
    Q_OBJECT
public:
    Algebra1();

    void TheoryButton() override;

    // Side a and side b of the rectangle on the first page; variables a and b on the others.
    float VariableA = 0, VariableB = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void FormulaTransformationPage();
    // Pages 1 to 4: one layout, the page's own rows from a table.
    void CollectingTermsPage(int page);
};

}  // namespace topics::algebra
