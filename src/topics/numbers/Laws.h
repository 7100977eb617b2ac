// Laws of arithmetic: the associative, commutative and distributive laws worked with three values, and where
// subtraction and division break them. The answers stay hidden until the calculations button reveals them.
#pragma once

#include "topics/kit/TopicKit.h"

#include <optional>

namespace topics::numbers {

// The worked results of the law pages.
enum class Law {
    Sum,                 // a + b + c
    Product,             // a × b × c
    NestedDifference,    // a - (b - c)
    Difference,          // a - b - c
    ReversedDifference,  // c - b - a
    NestedQuotient,      // a ÷ (b ÷ c)
    Quotient,            // (a ÷ b) ÷ c
    ReversedQuotient,    // (c ÷ b) ÷ a
    Distributive,        // (b + c) × a
};
// The result, worked in double precision so that a product of five-digit values keeps every digit; none for a
// division by zero or a result that is not finite.
std::optional<double> lawAnswer(Law law, double a, double b, double c);
// An answer as the page writes it: two decimals as the values show, a negative in brackets; a value past the
// digits of single precision as its exact digits, or in the general form beyond those of double precision. A sum or
// product of values typed with more decimals has more: decimals is how many its exact result needs (1.005 + 3 + 4 is
// 8.005, not 8.01), written as far as double precision holds them.
QString lawAnswerText(double value, int decimals = 2);

class Laws : public kit::KitWindow {
    Q_OBJECT
public:
    Laws();

    void TheoryButton() override;

    double VariableA = 0, VariableB = 0, VariableC = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;
};

}  // namespace topics::numbers
