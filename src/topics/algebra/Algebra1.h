// Algebra 1: transforming a formula to make another variable its subject, and collecting like terms in algebraic
// addition and subtraction, each worked step by step on the picture and with the user's values in the calculations.
#pragma once

#include "topics/kit/TopicKit.h"

#include <vector>

namespace topics::algebra {

// The results of the addition and subtraction pages 1 to 4, as the picture works them and as the calculations do.
double algebra1Result(int page, double a, double b);
double algebra1CalculationResult(int page, double a, double b);

// What a window showing these five pages draws differently: whether the formula page strikes the cancelled values
// through in its calculations, and the result the calculations of the collecting pages end with.
struct Algebra1Layout {
    bool strikesCancelled = false;
    double (*calculationResult)(int page, double a, double b) = algebra1CalculationResult;
};

// The five pages, numbered from 0, with the collecting pages' calculations at their height.
std::vector<kit::Page> algebra1Pages(int termsCalcboxHeight);
// The theory notes of page (from 0) of the five; all empty beyond them.
kit::TheoryNotes algebra1Theory(int page);

class Algebra1 : public kit::KitWindow {
    Q_OBJECT
public:
    Algebra1();

    void TheoryButton() override;

    // Side a and side b of the rectangle on the first page; variables a and b on the others.
    double VariableA = 0, VariableB = 0;

protected:
    // A window showing these pages under its own frame and layout; it gives its own page table and passes its
    // page numbers on as the five pages' own.
    Algebra1(const kit::Frame& frame, const Algebra1Layout& layout);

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

    Algebra1Layout layout_;
};

}  // namespace topics::algebra
