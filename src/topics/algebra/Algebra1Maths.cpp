// Algebra1Maths: its own three pages of terms and signs drawn from tables, and the Algebra 1 pages from page 3 on.
#include "topics/algebra/Algebra1Maths.h"

#include "topics/algebra/Algebra2.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/kit/frames/AlgebraFrame.h"
#include "values/Formatting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace topics::algebra {

namespace {

using namespace kit;

constexpr int kTopicNumber = 133;
// Pages from this one on are the Algebra 1 pages, in their order.
constexpr int kFirstAlgebra1Page = 3;
constexpr const char* kDecimalKind = "Decimal No.";
// The calculations' height of the unlike terms and signs pages and of the Algebra 1 collecting pages.
constexpr int kCalcboxHeight = 134;

Frame mathsFrame() {
    Frame frame = algebraFrame(AlgebraWindow::Algebra1);
    frame.name = "Algebra1Maths";
    frame.topicNumber = kTopicNumber;
    return frame;
}

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table = [] {
        const ValueButton a{"Variable a", kDecimalKind, &Algebra1Maths::VariableA, rounded};
        const ValueButton b{"Variable b", kDecimalKind, &Algebra1Maths::VariableB, rounded};
        const ValueButton c{"Variable c", kDecimalKind, &Algebra1Maths::VariableC, rounded};
        const ValueButton d{"Variable d", kDecimalKind, &Algebra1Maths::VariableD, rounded};
        std::vector<Page> pages = {calculationPage("Combining of Like Terms.", {a}, 167),
                                   calculationPage("Combining of Unlike Terms.", {a, b, c, d}, kCalcboxHeight),
                                   calculationPage("Changing the Signs.", {a, b, c, d}, kCalcboxHeight)};
        for (Page& p : algebra1Pages(kCalcboxHeight)) pages.push_back(std::move(p));
        return pages;
    }();
    return table;
}

// ---- The pages of terms and signs: tables of lines ----

// The pages' own markers: their results {1} to {4} (none when a result failed) and the text of variable d, {d}.
Names resultNames(std::array<std::optional<QString>, 4> values, const QString& d = {}) {
    return {{"{1}", values[0]}, {"{2}", values[1]}, {"{3}", values[2]}, {"{4}", values[3]}, {"{d}", d}};
}

Row big(int x, int y, const char* text, int colour) {
    return {.x = x, .y = y, .text = text, .colour = colour, .size = 10, .weight = Weight::Bold};
}
Row small(int x, int y, const char* text, int colour, Weight weight = Weight::Plain) {
    return {.x = x, .y = y, .text = text, .colour = colour, .weight = weight};
}
Row calculation(int y, const char* text) {
    return {.x = 10, .y = y, .text = text, .colour = kCalculationColour};
}

constexpr int kHintColour = 8;

const Row kLikeTerms[] = {
    small(20, 10, "Find the sum of the following.", 12, Weight::Bold),
    small(after(10), 10, "6a, -5a, 3a, 4a, -8a, 7a, -4a, 3a, -1a, -2a, 2a, 5a", 8, Weight::Bold),
    big(20, 70, "Group variables 6a, 3a, 4a, 7a, 3a, 2a, 5a", 9),
    big(350, 70, "and -8a, -5a, -4a, -1a, -2a", 6),
    big(20, 100, "Sum each group 30a, -20a", 2),
    big(20, 130, "Complete addition sum  30a + (-20a) = 10a", 5),
    big(20, 160, "Result when a is '{a}' = {1}", 3),
    big(350, 200, "Variable a = {a}", 1),
    small(50, 200, "Examples.", kHintColour, Weight::Underlined),
    small(50, 220, "a = 2 : a = 7.3 : a = -3.5", kHintColour),
    small(50, 240, "Equation Editor.", kHintColour, Weight::Underlined),
    small(50, 260, "6 {*} a + 3 {*} a + 4 {*} a + 7 {*} a + 3 {*} a + 2 {*} a + 5 {*} a", kHintColour),
    small(50, 280, "(-8) {*} a + (-5) {*} a + (-4) {*} a + (-1) {*} a + (-2) {*} a", kHintColour),
    small(200, 305, "Further simplification is possible i.e. -1a is normally written as -a.", 0),
};
// The row of the first group of like terms, and the room the second keeps after it.
constexpr size_t kFirstGroup = 2;
constexpr int kWordGap = 8;
const Row kLikeTermsWorked[] = {
    calculation(20, "6 + 3 + 4 + 7 + 3 + 2 + 5 = 30"),
    calculation(45, "(-8) + (-5) + (-4) + (-1) + (-2) = -20"),
    calculation(70, "30 {*} {a} = {2}"),
    calculation(95, "(-20) {*} {a} = {3}"),
    calculation(120, "{2} + ({4}) = {1}"),
};

const Row kUnlikeTerms[] = {
    small(50, 10, "Find the sum of the following.", 12, Weight::Bold),
    small(after(20), 10, "9c, -5b, 4c, 4d, -5c, 8d, -3a, 7a, -2a, -7b, 2c, 5c", 8, Weight::Bold),
    big(50, 70, "(-3a) + 7a + (-2a) = 2a = {1}", 1),
    big(50, 90, "(-5b) + (-7b) = (-12b) = {2}", 2),
    big(50, 110, "9c + 4c + (-5c) + 2c + 5c = 15c = {3}", 3),
    big(50, 130, "4d + 8d = 12d = {4}", 4),
    big(50, 150, "2a + (-12b) + 15c + 12d", 9),
    big(450, 220, "Variable a = {a}", 1),
    big(450, 240, "Variable b = {b}", 1),
    big(450, 260, "Variable c = {c}", 1),
    big(450, 280, "Variable d = {d}", 1),
    small(20, 200, "Examples.", kHintColour, Weight::Underlined),
    small(20, 220, "a = 5", kHintColour),
    small(20, 240, "b = -12", kHintColour),
    small(20, 260, "c = -4.5", kHintColour),
    small(20, 280, "d = 3.2", kHintColour),
    small(150, 200, "Equation Editor.", kHintColour, Weight::Underlined),
    small(150, 220, "(-3) {*} a + 7 {*} a + (-2) {*} a", kHintColour),
    small(150, 240, "(-5) {*} b + (-7) {*} b", kHintColour),
    small(150, 260, "9 {*} c + 4 {*} c + (-5) {*} c + 2 {*} c + 5 {*} c", kHintColour),
    small(150, 280, "4 {*} d + 8 {*} d", kHintColour),
};
// The final expression of the picture has no value: unlike terms are not added together.
const Row kUnlikeTermsWorked[] = {
    calculation(20, "2 {*} {a} = {1}"),
    calculation(45, "(-12) {*} {b} = {2}"),
    calculation(70, "15 {*} {c} = {3}"),
    calculation(95, "12 {*} {d} = {4}"),
};

const Row kChangingSigns[] = {
    big(50, 50, "a + (b - c + d) = {1}", 1),
    big(50, 75, "a + b - c + d = {2}", 4),
    small(250, 52, "+ sign in front of bracket.", 0),
    small(250, 65, "Removing brackets has no effect on answer.", 0),
    big(50, 130, "a - (b + c - d) = {3}", 5),
    big(50, 155, "a - b - c + d = {4}", 9),
    small(250, 132, "- sign in front of bracket.", 0),
    small(250, 145, "Removing brackets, change the signs between.", 0),
    big(50, 220, "Variable a = {a}", 2),
    big(50, 240, "Variable b = {b}", 2),
    big(50, 260, "Variable c = {c}", 2),
    big(50, 280, "Variable d = {d}", 2),
    small(20, 3, "Examples.", kHintColour, Weight::Underlined),
    small(20, 17, "a = 5 : b = -2 : c = -7 : d = 3", kHintColour),
    small(350, 3, "Equation Editor.", kHintColour, Weight::Underlined),
    // The second expression keeps the signs of the bracketed one: typed beside it, it gives another result.
    small(350, 17, "a - (b + c - d)   a - b + c - d", kHintColour),
};
const Row kChangingSignsWorked[] = {
    calculation(20, "{a} + ({b} - {c} + {d}) = {1}"),
    calculation(45, "{a} + {b} - {c} + {d} = {2}"),
    calculation(70, "{a} - ({b} + {c} - {d}) = {3}"),
    calculation(95, "{a} - {b} - {c} + {d} = {4}"),
};

// The button-face grey of the signs page's rules.
constexpr int kButtonFace = 7;

const kit::TheoryNotes kTheory[] = {
    {"Algebra can be likened to computer programming: both use variables, constants and symbols for addition, "
     "subtraction, multiplication and division, both build expressions by rules, and both should be reduced to "
     "their simplest form.",
     "Algebra works on variables, formulae and expressions without needing their actual values.",
     "A term such as 2a or -3a is a constant times the variable, written as a product: it is the shorthand of "
     "2 {*} a and -3 {*} a. The algebra rules topic shows more of these rules.",
     "To combine the terms, regroup them so that all the positive terms and all the negative terms are summed "
     "separately, add the two totals, then calculate the result for the chosen value of a."},
    {"This list uses four variables, a, b, c and d, which stand for different items and stay separate as unlike "
     "terms.",
     "Read the letters as (a)pples, (b)ananas, (c)herries and (d)amsons: they cannot be added together directly "
     "without losing their names.",
     "Adding unlike terms groups each kind before it is summed, and the final line is an expression that cannot "
     "be simplified any further.",
     "Type each expression into the equation editor to see its value."},
    {"Signs can change when an expression is simplified: removing brackets changes the result when a minus sign "
     "stands in front of an open bracket.",
     "Removing the brackets of the first equation does not change its result: a is added to the difference of b, "
     "c and d.",
     "In arithmetic a minus sign means subtract; in algebra it also means the opposite of positive.",
     "Removing the brackets of the second equation needs the signs inside them to change. Prove it in the "
     "equation editor: type the second equation without its brackets before changing the signs, and compare the "
     "two results."},
};

}  // namespace

Algebra1Maths::Algebra1Maths()
    : Algebra1(mathsFrame(), {.strikesCancelled = true, .calculationResult = algebra1Result}) {}

std::span<const Page> Algebra1Maths::pages() const {
    return pageTable();
}

void Algebra1Maths::presetDefaults(int page) {
    Algebra1::presetDefaults(page);
    VariableC = 2;
    VariableD = 3;
}

void Algebra1Maths::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
}

void Algebra1Maths::drawPage(int page) {
    switch (page) {
        case 0:
            DrawCombiningLikeTermsPage();
            break;
        case 1:
            DrawCombiningUnlikeTermsPage();
            break;
        case 2:
            DrawChangingSignsPage();
            break;
        default:
            if (page >= kFirstAlgebra1Page) Algebra1::drawPage(page - kFirstAlgebra1Page);
            break;
    }
}

void Algebra1Maths::valueEntered(int page, int index) {
    if (page >= kFirstAlgebra1Page) Algebra1::valueEntered(page - kFirstAlgebra1Page, index);
}

void Algebra1Maths::TheoryButton() {
    const int p = page();
    if (p >= kFirstAlgebra1Page) {
        showTheory(algebra1Theory(p - kFirstAlgebra1Page));
        return;
    }
    std::array<QString, 4> paragraphs;
    for (size_t i = 0; i < paragraphs.size(); ++i) paragraphs[i] = filled(kTheory[p][i], Fill{}).value_or(QString());
    showTheory(paragraphs);
}

void Algebra1Maths::DrawCombiningLikeTermsPage() {
    captionPage();
    // The lines write a with every digit it holds: 30 × 1.234, not 30 × 1.23.
    const double a = VariableA;
    const double sum = 10 * a, positive = 30 * a, negative = -20 * a;
    const Fill fill{.a = workedValue(a)};
    // The negative sum goes into its brackets in the plain form, so that they are the line's only brackets.
    const Names names =
        resultNames({resultText(sum), resultText(positive), resultText(negative),
                     std::isfinite(negative) ? std::optional(values::PlainText(negative)) : std::nullopt});
    for (int y : {40, 190}) separatorRule(y, 12);
    drawNamedRows(std::span(kLikeTerms).first(kFirstGroup + 1), names, fill);
    // The second group stands at its place, or after the first where the font sets that wider.
    Row second = kLikeTerms[kFirstGroup + 1];
    second.x = std::max(second.x, penX() + kWordGap);
    drawNamedRows(std::span(&second, 1), names, fill);
    drawNamedRows(std::span(kLikeTerms).subspan(kFirstGroup + 2), names, fill);
    beginCalculation(*this);
    drawNamedRows(kLikeTermsWorked, names, fill);
}

void Algebra1Maths::DrawCombiningUnlikeTermsPage() {
    captionPage();
    const double a = VariableA, b = VariableB, c = VariableC, d = VariableD;
    const Fill fill{.a = workedValue(a), .b = workedValue(b), .c = workedValue(c)};
    const Names names =
        resultNames({resultText(2 * a), resultText(-12 * b), resultText(15 * c), resultText(12 * d)}, workedValue(d));
    for (int y : {40, 190}) separatorRule(y, 11);
    drawNamedRows(kUnlikeTerms, names, fill);
    beginCalculation(*this);
    drawNamedRows(kUnlikeTermsWorked, names, fill);
}

void Algebra1Maths::DrawChangingSignsPage() {
    captionPage();
    const double a = VariableA, b = VariableB, c = VariableC, d = VariableD;
    const Fill fill{.a = workedValue(a), .b = workedValue(b), .c = workedValue(c)};
    const Names names = resultNames({resultText(a + (b - c + d)), resultText(a + b - c + d),
                                     resultText(a - (b + c - d)), resultText(a - b - c + d)},
                                    workedValue(d));
    DrawBracketRules();
    for (int y : {40, 110, 190}) separatorRule(y, kButtonFace);
    drawNamedRows(kChangingSigns, names, fill);
    beginCalculation(*this);
    drawNamedRows(kChangingSignsWorked, names, fill);
}

// The rules box is text on the picture, beside the value lines.
void Algebra1Maths::DrawBracketRules() {
    drawRows(bracketRules(320, 250, 550), Fill{});
}

}  // namespace topics::algebra
