// Linear equations: seven pages, each a table of worked rows naming the page's values, four with the user's values
// and three with random coefficients.
#include "topics/algebra/LinearEquations.h"

#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "topics/kit/frames/AlgebraFrame.h"
#include "values/Arithmetic.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace topics::algebra {

namespace {

using namespace kit;

constexpr const char* kKind = "Integer No.";
constexpr int kFirstRandomPage = 4;

// A whole number as the pages write one, in full: negatives in brackets.
QString wholeText(long long value) {
    return value < 0 ? QStringLiteral("(-") + QString::number(-value) + QStringLiteral(")") : QString::number(value);
}

Page simplePage(const char* title) {
    return {.title = title,
            .triggers = kEditorTrigger,
            .buttons = {{"Number n1", kKind, &LinearEquations::NumberN1, rounded},
                        {"Result", kKind, &LinearEquations::ResultValue, rounded}},
            .yScale = kAlgebraYScale};
}

Page randomPage(const char* title) {
    return {.title = title, .triggers = {kEditorCaption, "New Values"}, .xOffset = 60, .yScale = kAlgebraYScale};
}

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table = {
        simplePage("Simple Linear Equation. n1x"),
        simplePage("Simple Linear Equation. x + n1"),
        simplePage("Simple Linear Equation. x - n1"),
        simplePage("Simple Linear Equation. x ÷ n1"),
        randomPage("Solving Linear Equation.  n1x + n2 = n3x - n4"),
        randomPage("Solving Linear Equation.  n1x - x ÷ n2 = n3"),
        randomPage("Solving Linear Equation.  x ÷ n1 = n2 ÷ n3"),
    };
    return table;
}

// The text styles of the pages: the steps (size 10 bold), the notes beside them (8 plain, black), the equation's
// name and the values (8 bold), and the fractions of the steps (10 bold) and of the check (8 plain).
Row step(int x, int y, int colour, const char* text) {
    return {.x = x, .y = y, .text = text, .colour = colour, .size = 10, .weight = Weight::Bold};
}
Row note(int x, int y, const char* text) {
    return {.x = x, .y = y, .text = text};
}
Row small(int x, int y, int colour, const char* text) {
    return {.x = x, .y = y, .text = text, .colour = colour, .weight = Weight::Bold};
}
Row fraction(int x, int y, int colour, const char* name, bool equals, const char* numerator, const char* denominator,
             int size = 10, bool bold = true) {
    return fractionRow(x, y, name, equals, numerator, denominator, colour, size, bold);
}
Row checkFraction(int x, int y, const char* name, bool equals, const char* numerator, const char* denominator) {
    return fraction(x, y, 1, name, equals, numerator, denominator, 8, false);
}

// Pages 0 to 3: the rules' colour, the steps and the hint block's sample values and expression.
struct SimplePage {
    int ruleColour;
    std::vector<Row> rows;
    const char* example;
    const char* expression;
};

const std::vector<SimplePage>& simplePages() {
    static const std::vector<SimplePage> table = {
        {5,
         {step(140, 55, 12, "{n1x}  = {res}"), note(after(10), 55, "divide each side by {n1}{d}"),
          fraction(140, 90, 5, "", true, "{n1x}{d}", "{n1}"), fraction(after(10), 90, 9, "", true, "{res}", "{n1}{d}"),
          note(after(10), 93, "Cancel {n1}s{d}"), fraction(140, 125, 2, "x", true, "{res}{d}", "{n1}"),
          step(140, 155, 4, "x = {x}"), step(140, 90, 2, "{none}"), small(20, 260, 12, "Equation 1. n1x = Result"),
          small(20, 285, 4, "x is only unknown variable.")},
         "n1 (a) = 55 : x = ?",
         "a {*} x = result"},
        {6,
         {step(140, 55, 9, "x + {n1}  = {res}"), note(after(10), 55, "subtract {n1} from each side of equals sign."),
          step(140, 90, 6, "x + {n1} - {n1} = {res} - {n1}"), step(140, 130, 2, "x = {x}"),
          small(20, 260, 9, "Equation 2. x + n1 = Result"), small(20, 285, 4, "There is only one unknown variable")},
         "n1 (a) = 256 : x = ?",
         "x + a = result"},
        {3,
         {step(140, 55, 4, "x - {n1}  = {res}"), note(after(10), 55, "add {n1} to each side."),
          step(140, 90, 5, "x - {n1} + {n1} = {res} + {n1}"), step(140, 130, 6, "x = {x}"),
          small(20, 260, 4, "Equation 3. x  - n1 = Result")},
         "n1 (a) = 7 : x = ?",
         "x - a = result"},
        {4,
         {fraction(140, 55, 6, "", false, "x", "{n1}{d}"), step(after(10), 55, 6, " = {res}{d}"),
          note(after(10), 55, "multiply each side by {n1}{d}"), fraction(140, 90, 12, "", false, "x", "{n1}{d}"),
          step(after(10), 90, 12, " {*} {n1} = {res} {*} {n1}{d}"), note(after(10), 90, "cancel {n1}s{d}"),
          step(150, 140, 5, "x = {x}"), step(140, 55, 2, "{none}"),
          fraction(20, 260, 6, "Equation 4.   ", false, "x", "n1", 8),
          small(after(10), 260, 6, " = Result"), small(20, 285, 3, "Same as n {*} Result.")},
         "n1 (a) = 23 : x = ?",
         "x / a = result"},
    };
    return table;
}

// The header line of pages 0 to 3.
const Row kEquationHeader[] = {step(50, 15, 8, "If "), step(after(10), 15, 1, "n1 = {n1}"),
                               step(after(10), 15, 8, "and the "), step(after(10), 15, 1, "Result = {res}"),
                               step(after(10), 15, 8, "determine value of x")};

// Pages 5 and 6 after their values: the steps and the equation's name.
const Row kCancellingRows[] = {
    fraction(100, 45, 9, "{n1x}  - ", false, "x", "{n2}"),
    step(after(10), 45, 9, " = {n3}"),
    note(after(10), 50, "Multiply each side by {n2}"),
    fraction(100, 80, 5, "{n2} {*} ({n1x} -", false, "x", "{n2}"),
    step(after(5), 80, 5, ") = {n3} {*} {n2}"),
    note(after(10), 82, "Calculate each side."),
    fraction(100, 120, 6, "{n1n2}x -", false, "{n2x}", "{n2}"),
    step(after(5), 120, 6, " = {n3n2}"),
    note(after(15), 120, "Cancel above and below the line."),
    step(100, 155, 2, "{n1n2}x - x = {lessx} = {n3n2}"),
    fraction(100, 190, 12, "x", true, "{n3n2}", "{less}"),
    step(after(5), 190, 12, " = {k}"),
    small(20, 260, 9, "Equation 6.   n1x -  (x {/} n2) = n3"),
};
const Row kMultiplyingRows[] = {
    fraction(140, 50, 12, "", false, "x", "{n1}"),
    fraction(after(10), 50, 12, "", true, "{n2}", "{n3}"),
    fraction(140, 90, 9, "", false, "{Lx}", "{n1}"),
    fraction(after(10), 90, 6, "", true, "{L} {*} {n2}", "{n3}"),
    note(after(10), 52, "Multiply by LCM of {n1} and {n3}"),
    step(145, 130, 2, "{coefx} = {const}"),
    note(after(10), 132, "Divide {const} by {coef}"),
    step(145, 170, 4, "x = {x}"),
    {.x = 430, .y = 125, .text = "Check.", .colour = 1, .weight = Weight::Underlined},
    checkFraction(425, 150, "", false, "x", "{n1}"),
    checkFraction(after(10), 150, "", true, "{n2}", "{n3}"),
    checkFraction(430, 175, "x", true, "{n2} {*} {n1}", "{n3}"),
    {.x = 430, .y = 195, .text = " = {x}", .colour = 1},
    small(20, 245, 12, "Equation 7.   x {/} n1 = n2 {/} n3"),
};

// Pages 4 to 6: the rules, the values listed and where the closing lines stand.
struct RandomPageFrame {
    std::array<int, 2> rules;
    int ruleColour;
    std::array<int, 4> valueYs;  // 0: the value is not listed
    int valueColour;
    std::array<int, 2> closingYs;
};
constexpr std::array<RandomPageFrame, 3> kRandomFrames = {{
    {{40, 220}, 11, {240, 255, 270, 285}, 12, {265, 285}},
    {{30, 250}, 13, {265, 280, 295, 0}, 4, {280, 295}},
    {{30, 220}, 14, {240, 255, 270, 0}, 5, {265, 285}},
}};

const std::array<TheoryNotes, 7> kTheory = [] {
    const TheoryNotes simple = {
        "A linear equation is one whose graph is a straight line.",
        "These are simple linear equations, each solved for the value of x. A note beside each line explains the "
        "step taken to simplify it; other methods may reach the same result.",
        "Confirm your understanding manually using pencil, paper and calculator by inserting the value for x in each "
        "line of the equation.",
        nullptr};
    const TheoryNotes solving = {
        "Shown are linear equations using random numbers, including multiplication and division.",
        "Note the rules for moving a number or variable from one side of the equals sign to the other: a term added or "
        "subtracted changes its sign, and a multiplier or divisor becomes a divisor or multiplier. Follow the example through and confirm the result by putting the value of x back into the equation. "
        "The method shown is not the only one, but it was chosen to explain the simplification.",
        nullptr, nullptr};
    return std::array<TheoryNotes, 7>{simple, simple, simple, simple, solving, solving, solving};
}();

RandomValues programDraw() {
    vb::RandomizeFromClock();
    return randomValues([] { return vb::Rnd(); });
}

}  // namespace

std::optional<double> simpleAnswer(int page, int n1, int result) {
    const long long a = n1, r = result;
    switch (page) {
        case 0:
            if (a == 0) return std::nullopt;
            return double(r) / double(a);
        case 1:
            return double(r - a);
        case 2:
            return double(r + a);
        case 3:
            // x / 0 = r has no single x.
            if (a == 0) return std::nullopt;
            return double(r * a);
        default:
            return std::nullopt;
    }
}

std::optional<QString> simpleAnswerText(int page, int n1, int result) {
    const std::optional<double> x = simpleAnswer(page, n1, result);
    if (!x) return std::nullopt;
    if (page == 0) return resultText(*x);
    return wholeText(std::llround(*x));
}

QString coefficientText(int n1) {
    if (n1 == 1) return QStringLiteral("x");
    if (n1 == -1) return QStringLiteral("-x");
    return rounded(double(n1)) + QStringLiteral("x");
}

std::optional<QString> unsolvableText(int page, int n1, int result) {
    if (n1 != 0) return std::nullopt;
    const QString r = rounded(double(result));
    if (page == 0)
        return result == 0 ? QStringLiteral("0x = 0 for every x: every value of x is a solution.")
                           : QStringLiteral("0x = 0 for every x: no value of x gives ") + r +
                                 QStringLiteral(", so there is no solution.");
    if (page == 3)
        return QStringLiteral("x ") + QChar(0x00F7) + QStringLiteral(" 0 cannot be worked: division by zero.");
    return std::nullopt;
}

RandomValues randomValues(const std::function<double()>& uniform) {
    RandomValues v{};
    for (int& n : v) n = std::clamp(int(std::floor(double(uniform()) * 9)) + 1, 1, 9);
    return v;
}

bool workable(int page, const RandomValues& v) {
    switch (page) {
        case 4:
            return v[0] > v[2];
        case 5:
            return v[0] * v[1] != 1;
        default:
            return true;
    }
}

RandomValues drawWorkable(int page, const std::function<RandomValues()>& draw) {
    for (int i = 0; i < kMaxDraws; ++i) {
        const RandomValues v = draw();
        if (workable(page, v)) return v;
    }
    // The examples the pages explain.
    return page == 4 ? RandomValues{6, 3, 2, 4} : RandomValues{3, 7, 1, 5};
}

CollectedTerms collectedTerms(const RandomValues& v) {
    const int d = v[0] - v[2], s = -v[1] - v[3];
    CollectedTerms t{
        .coefficient = N(double(d)), .constant = QString::number(s), .bracketed = rounded(double(s)), .answer = {}};
    double x = 0;
    if (values::divideInto(x, double(s), double(d))) t.answer = rounded(x);
    return t;
}

CancelledTerms cancelledTerms(const RandomValues& v) {
    const double n1 = double(v[0]), n2 = double(v[1]), k = double(v[3]);
    CancelledTerms t;
    t.n3 = N(n1 * k - k / n2);
    // The later lines work from n3 as it reads.
    const double n3 = double(vb::Val(t.n3));
    t.product = N(n1 * n2);
    t.productLessOne = N(n1 * n2 - 1);
    t.n3TimesN2 = N(n3 * n2);
    // x is the last fraction as it reads: with n3 rounded, 7.04 / 7 is 1.01, not the 1 that n3 was made from.
    t.x = N(double(vb::Val(t.n3TimesN2)) / (n1 * n2 - 1));
    return t;
}

int leastCommonMultiple(int a, int b) {
    if (a == 0 || b == 0) return 0;
    return std::abs(a / std::gcd(a, b) * b);
}

MultipliedTerms multipliedTerms(const RandomValues& v) {
    const int n1 = v[0], n2 = v[1], n3 = v[2];
    const int lcm = leastCommonMultiple(n1, n3);
    MultipliedTerms t;
    t.lcm = N(double(lcm));
    if (lcm == 0) return t;
    const int coefficient = lcm / n1, constant = lcm * n2 / n3;
    t.coefficient = N(double(coefficient));
    t.constant = N(double(constant));
    t.answer = rounded(double(double(constant) / double(coefficient)));
    return t;
}

LinearEquations::LinearEquations()
    : KitWindow(algebraFrame(AlgebraWindow::LinearEquations)), DrawRandomValues(programDraw) {}

std::span<const Page> LinearEquations::pages() const {
    return pageTable();
}

void LinearEquations::presetDefaults(int) {
    NumberN1 = 5;
    ResultValue = 2;
}

void LinearEquations::createOwnControls(QWidget*) {
    layOutAlgebraPanel(*this);
}

void LinearEquations::Trigger_Click(int index) {
    if (index == 0) showEquationEditor();
    if (index == 1) results();
}

void LinearEquations::drawPage(int page) {
    if (page >= 0 && page < kFirstRandomPage) SimpleEquationPage(page);
    if (page >= kFirstRandomPage && page < int(pageTable().size())) SolvingEquationPage(page);
}

void LinearEquations::SimpleEquationPage(int page) {
    const SimplePage& d = simplePages()[size_t(page)];
    captionPage();
    const Names names = {{"{n1}", rounded(double(NumberN1))},
                         {"{n1x}", coefficientText(NumberN1)},
                         {"{res}", rounded(double(ResultValue))},
                         {"{x}", simpleAnswerText(page, NumberN1, ResultValue)},
                         {"{d}", unsolvableText(page, NumberN1, ResultValue) ? std::nullopt : std::optional(QString())},
                         {"{none}", unsolvableText(page, NumberN1, ResultValue)}};
    drawNamedRows(kEquationHeader, names);
    for (int y : {40, 220}) separatorRule(y, d.ruleColour);
    drawNamedRows(d.rows, names);
    const char* const lines[] = {d.expression};
    drawEditorHint({.example = {490, 235}, .values = d.example, .editor = {490, 275}, .lines = lines});
}

const RandomValues& LinearEquations::randomValuesFor(int page) {
    const bool fresh = firstDrawOfChange();
    if (fresh || drawnFor_ != page) {
        drawn_ = drawWorkable(page, DrawRandomValues ? DrawRandomValues : std::function<RandomValues()>(programDraw));
        drawnFor_ = page;
    }
    return drawn_;
}

void LinearEquations::SolvingEquationPage(int page) {
    const RandomPageFrame& f = kRandomFrames[size_t(page - kFirstRandomPage)];
    captionPage();
    for (int y : f.rules) separatorRule(y, f.ruleColour);
    kit::text(80, 10, QStringLiteral("Using random variable values. Find x"), 8, 10, true);
    const RandomValues& v = randomValuesFor(page);
    std::array<QString, 4> n;
    for (size_t i = 0; i < n.size(); ++i) n[i] = rounded(double(v[i]));
    // Page 5 makes n3 from its answer, and lists and works it as it reads.
    if (page == 5) n[2] = cancelledTerms(v).n3;

    for (size_t i = 0; i < n.size(); ++i)
        if (f.valueYs[i] > 0)
            kit::text(410, f.valueYs[i], QStringLiteral("n%1 = ").arg(i + 1) + n[i], f.valueColour, 8, true);

    // A coefficient of 1 is written as x alone, as on the other pages: 1x is x.
    Names names = {{"{n1}", n[0]}, {"{n2}", n[1]}, {"{n3}", n[2]}, {"{n4}", n[3]}, {"{n1x}", coefficientText(v[0])}};
    if (page == 4) {
        const CollectedTerms t = collectedTerms(v);
        names.insert(names.end(), {{"{coef}", t.coefficient},
                                   {"{sum}", t.constant},
                                   {"{bracketed}", t.bracketed},
                                   {"{x}", t.answer},
                                   {"{n3x}", coefficientText(v[2])},
                                   {"{coefx}", coefficientText(v[0] - v[2])}});
        const Row equation[] = {step(140, 50, 1, "{n1x} + {n2} = {n3x} - {n4}")};
        drawNamedRows(equation, names);
        // The notes stand in a column just clear of the equation.
        const int c = penX() + 20;
        const Row rows[] = {note(c + 10, 45, "move {n3x} to L.H.S, change sign."),
                            note(c + 10, 55, "move {n2} to R.H.S, change sign."),
                            step(140, 90, 4, "{n1x} - {n3x} = (-{n2}) - {n4}"),
                            note(c + 10, 91, "subtract for each side."),
                            step(140, 130, 2, "{coefx} = {bracketed}"),
                            note(c + 10, 131, "divide {sum} by {coef}"),
                            step(140, 170, 5, "x = {x}"),
                            small(20, 245, 1, "Equation 5.   n1x + n2 = n3x - n4")};
        drawNamedRows(rows, names);
    } else if (page == 5) {
        const CancelledTerms t = cancelledTerms(v);
        names.insert(names.end(), {{"{n1n2}", t.product},
                                   {"{less}", t.productLessOne},
                                   {"{lessx}", coefficientText(v[0] * v[1] - 1)},
                                   {"{n2x}", coefficientText(v[1])},
                                   {"{n3n2}", t.n3TimesN2},
                                   {"{k}", t.x}});
        drawNamedRows(kCancellingRows, names);
    } else {
        const MultipliedTerms t = multipliedTerms(v);
        const int lcm = leastCommonMultiple(v[0], v[2]);
        names.insert(names.end(), {{"{L}", t.lcm},
                                   {"{Lx}", coefficientText(lcm)},
                                   {"{coef}", t.coefficient},
                                   {"{coefx}", coefficientText(v[0] != 0 ? lcm / v[0] : 0)},
                                   {"{const}", t.constant},
                                   {"{x}", t.answer}});
        drawNamedRows(kMultiplyingRows, names);
    }
    kit::text(20, f.closingYs[0], QStringLiteral("Move number or variable to other side "), 0, 8);
    kit::text(20, f.closingYs[1], QStringLiteral("of equals (=) and change sign."), 0, 8);
}

void LinearEquations::TheoryButton() {
    showPageTheory(kTheory);
}

}  // namespace topics::algebra
