// Linear equations: four simple equations in x solved with the user's whole numbers, and three equations of several
// terms solved with random coefficients, each a step a line with a note of what was done to both sides.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace topics::algebra {

// The answer of simple equation page (0 n1 x = r, 1 x + n1 = r, 2 x - n1 = r, 3 x / n1 = r), worked in 32-bit
// arithmetic so that every pair of 16-bit values has its answer; none where x has no single value (n1 of 0 on
// pages 0 and 3) or for another page.
std::optional<double> simpleAnswer(int page, int n1, int result);
// The answer's text as the page shows it: page 0 rounded to two decimals, the whole answers of pages 1 to 3 in full;
// negatives in brackets.
std::optional<QString> simpleAnswerText(int page, int n1, int result);
// n1 times x as an equation writes it: "x" for 1, "-x" for -1, else the number and x ("(-3)x").
QString coefficientText(int n1);
// What the page says instead of its steps when n1 = 0 leaves no single x: 0x = result has no solution (or every x
// for a result of 0), and x ÷ 0 cannot be worked; none when the steps work.
std::optional<QString> unsolvableText(int page, int n1, int result);

// The four coefficients of a random equation, each a whole number from 1 to 9.
using RandomValues = std::array<int, 4>;
// Four coefficients from four uniform numbers in [0, 1), drawn in turn.
RandomValues randomValues(const std::function<double()>& uniform);
// Whether the equation of page 4, 5 or 6 can be worked as the page shows it: page 4 needs n1 above n3 (a positive
// coefficient once the x terms are collected), page 5 needs n1 and n2 not both 1 (which cancels every x).
bool workable(int page, const RandomValues& v);
// Draws coefficients for the page until they are workable; after kMaxDraws draws, a fixed workable set.
inline constexpr int kMaxDraws = 1000;
RandomValues drawWorkable(int page, const std::function<RandomValues()>& draw);

// Page 4, n1 x + n2 = n3 x - n4: the collected coefficient n1 - n3, the constant -n2 - n4 plainly and bracketed, and
// x.
struct CollectedTerms {
    QString coefficient, constant, bracketed;
    std::optional<QString> answer;
};
CollectedTerms collectedTerms(const RandomValues& v);

// Page 5, n1 x - x / n2 = n3, with k the answer n3 is made from: n3 rounded as shown, n1 n2, n1 n2 - 1, n3 n2
// (from n3 as shown) and x, the quotient of the last two as they read.
struct CancelledTerms {
    QString n3, product, productLessOne, n3TimesN2, x;
};
CancelledTerms cancelledTerms(const RandomValues& v);

// Page 6, x / n1 = n2 / n3, multiplied through by the least common multiple L of n1 and n3: L, L / n1, L n2 / n3 and
// x.
struct MultipliedTerms {
    QString lcm, coefficient, constant;
    std::optional<QString> answer;
};
int leastCommonMultiple(int a, int b);
MultipliedTerms multipliedTerms(const RandomValues& v);

class LinearEquations : public kit::KitWindow {
    Q_OBJECT
public:
    LinearEquations();

    void TheoryButton() override;

    int16_t NumberN1 = 5, ResultValue = 2;
    // Where pages 4 to 6 take their coefficients from: four values from the program's generator, reseeded from the
    // clock first.
    std::function<RandomValues()> DrawRandomValues;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void SimpleEquationPage(int page);
    void SolvingEquationPage(int page);
    // The coefficients of the random page: drawn anew on the user's change (New Values, the page chosen), the same
    // ones on every other redraw.
    const RandomValues& randomValuesFor(int page);

    RandomValues drawn_{};
    int drawnFor_ = -1;
};

}  // namespace topics::algebra
