// Algebra 0: the introduction to algebra in eight pages, from the perimeter and area of a rectangle to an equation
// with the variable on both sides; the one window that opens the algebra editor.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace topics::algebra {

// ---- The worked values of the pages, without widgets ----

// The balance: the two sides N1 × (N2 + N3) / N4 and N5 × (N6 + N7) / N8 (none when a side has no value) and the
// beam's tilt in degrees: 5 when the left is heavier, -5 when the right is, 0 when they balance or one is missing.
struct Balance {
    std::optional<double> left, right;
    int tilt = 0;
};
Balance balanceOf(const std::array<double, 8>& n);

// A single-precision quotient; none for a zero divisor or a result that is not finite.
std::optional<double> singleQuotient(double numerator, double denominator);

// The six whole numbers of the order of operations: n (n)(a + b) / c × a + (d^e + 6) - 7.
struct OrderNumbers {
    int a = 1, b = 1, c = 1, d = 1, n = 1, e = 1;
};
// Draws a, b, c, d and n from 1 to 8 and e from 1 to 4, in that order, from next (uniform in [0, 1)).
OrderNumbers drawOrderNumbers(const std::function<double()>& next);
// The answer of the expression, worked in the conventional order.
double orderAnswer(const OrderNumbers& k);
// A quotient carried on to the next step of the order of operations: to two decimals where that is all of it, else
// to four, so the step's product reads right (65 / 6 = 10.8333, and 10.8333 × 6 is 65).
QString carriedQuotientText(double value);

// The seven coefficients and constants of the like terms, in the order they are drawn, each 1 to 8.
struct LikeTerms {
    int first = 1, second = 1, a = 1, b = 1, constant = 1, subtractedA = 1, subtractedConstant = 1;
};
LikeTerms drawLikeTerms(const std::function<double()>& next);
// The expressions of the two sections' lines, three each.
std::array<QString, 6> likeTermsLines(const LikeTerms& t);

// The answer of N1 × a + N2 × (N3 × a + N4) = N5 + N6 × a; none when the final coefficient is 0.
std::optional<double> complexAnswer(const std::array<double, 6>& n);
// The answer's text: the full form, a negative answer with a plain leading minus sign.
QString complexAnswerText(double answer);

// ---- The window ----

class Algebra0 : public kit::KitWindow {
    Q_OBJECT
public:
    Algebra0();

    void TheoryButton() override;
    void Proc_1() override;
    void results() override;

    QString& HeadingText = TopicHeading;

    // Page 0: the rectangle's width and height in centimetres.
    double WidthA = 0, HeightB = 0;
    // Pages 1, 4, 5 and 7: the constants, each page's set-up storing its own defaults.
    double N1 = 0, N2 = 0, N3 = 0, N4 = 0, N5 = 0, N6 = 0, N7 = 0, N8 = 0;
    // Page 2: the rules' variables; page 3: two of its random numbers.
    double VariableA = 0, VariableB = 0;
    // Page 3 only: the divisor and the base of the power, the factor before the bracket and the exponent.
    double VariableC = 0, VariableD = 0;
    int16_t LeadingFactor = 0, PowerExponent = 0;
    // Page 6: the numbers last drawn.
    LikeTerms Terms{};
    // Page 2: how many rules are shown, less one; kept across set-ups and closing.
    int16_t ExampleStep = 0;
    // Page 2: the worked answers stay in view from the calculations button until "Next Example" or a set-up.
    bool answersShown() const { return answersShown_; }

protected:
    std::span<const kit::Page> pages() const override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void DrawPerimeterAreaPage();
    void DrawBalancePage();
    void DrawAlgebraRulesPage();
    void DrawOrderOfOperationsPage();
    void DrawAdditionSubtractionPage();
    void DrawMultiplicationDivisionPage();
    void DrawLikeTermsPage();
    void DrawComplexEquationPage();

    bool answersShown_ = false;
};

}  // namespace topics::algebra
