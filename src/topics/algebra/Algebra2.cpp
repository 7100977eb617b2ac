// Algebra 2: four pages of multiplication and division, each a table of rows for the picture and the calculations.
#include "topics/algebra/Algebra2.h"

#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "topics/kit/frames/AlgebraFrame.h"
#include "values/Formatting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace topics::algebra {

namespace {

using namespace kit;

constexpr const char* kKind = "Decimal No.";

const ValueButton kA{"Variable a", kKind, &Algebra2::ValueA, rounded};
const ValueButton kB{"Variable b", kKind, &Algebra2::ValueB, rounded};
const ValueButton kC{"Variable c", kKind, &Algebra2::ValueC, rounded};

// The calculations' height of the pages but the last.
constexpr int kCalcboxHeight = 148;

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table = {
        calculationPage("Algebra Multiplication.", {kA, kB, kC}, kCalcboxHeight),
        calculationPage("Algebra Division.", {kA, kB, kC}, kCalcboxHeight),
        calculationPage("Algebra Multiplication and Division.", {kA, kB, kC}, kCalcboxHeight),
        calculationPage("Further Algebra Division.", {kA, kB}, 167),
    };
    return table;
}

constexpr int kNoteColour = 8;

// The text styles of the pages: the upper band's "Example." heading, the example and its steps, the notes.
Row heading(int x, int y) {
    return {.x = x, .y = y, .text = "Example.", .colour = kNoteColour, .weight = Weight::BoldUnderlined};
}
Row step(int x, int y, int colour, const char* text) {
    return {.x = x, .y = y, .text = text, .colour = colour, .size = 10, .weight = Weight::Bold};
}
Row note(int x, int y, const char* text) {
    return {.x = x, .y = y, .text = text, .colour = kNoteColour};
}
Row calc(int x, int y, const char* text) {
    return {.x = x, .y = y, .text = text, .colour = kCalculationColour};
}

// What stands before a fraction's bar: nothing, an equals sign, or a multiplication sign.
enum class Prefix { None, Equals, Times };
Row fraction(int x, int y, Prefix prefix, const char* numerator, const char* denominator, int colour, bool bold) {
    return {.x = x,
            .y = y,
            .text = prefix == Prefix::Times ? " {*} " : "",
            .colour = colour,
            .size = bold ? 10 : 8,
            .weight = bold ? Weight::Bold : Weight::Plain,
            .piece = Piece::Fraction,
            .numerator = numerator,
            .denominator = denominator,
            .equals = prefix == Prefix::Equals};
}
// A fraction of the example (size 10, bold) and of the calculations (size 8, plain, the calculation colour).
Row big(int x, int y, Prefix prefix, const char* numerator, const char* denominator, int colour) {
    return fraction(x, y, prefix, numerator, denominator, colour, true);
}
Row calcFraction(int x, int y, Prefix prefix, const char* numerator, const char* denominator) {
    return fraction(x, y, prefix, numerator, denominator, kCalculationColour, false);
}
// The division sign between two fractions.
Row divide(int y, int colour, bool bold) {
    return {.x = after(10),
            .y = y,
            .text = "{/}",
            .colour = colour,
            .size = bold ? 10 : 8,
            .weight = bold ? Weight::Bold : Weight::Plain};
}

struct Algebra2Page {
    std::array<int, 2> rules;
    int ruleColour;
    QPoint values;
    int valueColour;
    int valueCount;
    std::vector<Row> example;
    const char* sampleValues;
    QPoint sampleAt, editorAt;
    std::vector<const char*> editorLines;
    std::vector<Row> calculation;
    // Where the example says that a zero below a line leaves it without a value, when its result row has no room
    // for the words (the result follows the last fraction, a step note beside it): under the last step note.
    // None: the result row says it in place of the value.
    std::optional<QPoint> failedAt{};
};

const std::vector<Algebra2Page>& pagesDrawn() {
    using P = Prefix;
    static const std::vector<Algebra2Page> table = {
        {.rules = {40, 210},
         .ruleColour = 9,
         .values = {400, 220},
         .valueColour = 6,
         .valueCount = 3,
         .example = {heading(30, 60), step(120, 60, 5, "8a {*} 4b {*} (-2c)"),
                     step(100, 90, 12, "= (8 {*} a) {*} (4 {*} b) {*} (-2 {*} c)"),
                     step(100, 120, 4, "= -(8 {*} 4 {*} 2) {*} a {*} b {*} c"),
                     step(100, 150, 2, "= -64 {*} a {*} b {*} c"), step(100, 180, 9, " = {r}"),
                     note(350, 90, "Expand equation."), note(350, 120, "Group constants and align variables."),
                     note(350, 150, "Multiply constants.")},
         .sampleValues = "a = 3 : b = 5 : c = 8",
         .sampleAt = {20, 220},
         .editorAt = {150, 220},
         .editorLines = {"(8 {*} a) {*} (4 {*} b) {*} (-2 {*} c)", "-(8 {*} 4 {*} 2) {*} a {*} b {*} c",
                         "-64 {*} a {*} b {*} c"},
         .calculation = {calc(10, 25, "= (8 {*} {a}) {*} (4 {*} {b}) {*} (-2 {*} {c})"),
                         calc(10, 50, "= -(8 {*} 4 {*} 2) {*} {a} {*} {b} {*} {c}"),
                         calc(10, 75, "= -64 {*} {a} {*} {b} {*} {c}"), calc(10, 100, " = {s}")}},
        {.rules = {40, 240},
         .ruleColour = 3,
         .values = {400, 250},
         .valueColour = 5,
         .valueCount = 3,
         .example = {heading(30, 50), big(130, 60, P::None, "2a{^2}b{^2}c", "abc", 6),
                     big(120, 100, P::Equals, "2(a {*} a) {*} (b {*} b) {*} c", "a {*} b {*} c", 12),
                     note(200, 130, "a,b and c cancelled above and below division line."),
                     step(120, 150, 4, "= 2 {*} a {*} b"), step(120, 180, 2, " = 2ab"), step(120, 210, 9, " = {r}"),
                     note(400, 100, "Expand equation."), note(400, 150, "c cancels completely."),
                     note(400, 180, "More compact expression.")},
         .sampleValues = "a = 9 : b = 5 : c = 7",
         .sampleAt = {20, 250},
         .editorAt = {150, 250},
         .editorLines = {"(2 {*} a^2 {*} b^2 {*} c) / (a {*} b {*} c)",
                         "(2 {*} (a {*} a) {*} (b {*} b) {*} c)  / (a {*} b {*} c)", "2 {*} a {*} b"},
         .calculation = {calcFraction(10, 25, P::Equals, "2 {*} ({a} {*} {a}) {*} ({b} {*} {b}) {*} {c}",
                                      "{a} {*} {b} {*} {c}"),
                         calc(10, 50, "= 2 {*} {a} {*} {b}"), calc(10, 75, "= {s}")}},
        {.rules = {30, 210},
         .ruleColour = 13,
         .values = {400, 220},
         .valueColour = 12,
         .valueCount = 3,
         .example = {heading(20, 50), big(100, 50, P::None, "3ab", "4c", 4),
                     big(after(10), 50, P::Times, "6a{^2}c", "5ab", 4),
                     big(100, 90, P::Equals, "3 {*} a {*} b", "4 {*} c", 2),
                     big(after(10), 90, P::Times, "6 {*} a {*} a {*} c", "5 {*} a {*} b", 2),
                     big(100, 130, P::Equals, "3 {*} a", "4", 9), big(after(10), 130, P::Times, "6 {*} a", "5", 9),
                     big(100, 175, P::Equals, "18 {*} a {*} a", "20", 6),
                     big(after(10), 175, P::Equals, "9 {*} a{^2}", "10", 5), step(after(10), 175, 1, "= {r}"),
                     note(390, 90, "Equation expanded, more readable."), note(390, 130, "b and c cancel completely."),
                     note(390, 175, "Rewritten and simplified.")},
         .sampleValues = "a = 3 : b = 4 : c = 5",
         .sampleAt = {20, 230},
         .editorAt = {20, 270},
         .editorLines = {"((3 {*} a {*} b) / (4 {*} c)) {*} ((6 {*} a^2 {*} c) /(5 {*} a {*} b))"},
         .calculation = {calcFraction(10, 25, P::Equals, "3 {*} {a} {*} {b}", "4 {*} {c}"),
                         calcFraction(after(10), 25, P::Times, "6 {*} {a} {*} {a} {*} {c}", "5 {*} {a} {*} {b}"),
                         calcFraction(10, 60, P::Equals, "3 {*} {a}", "4"),
                         calcFraction(after(10), 60, P::Times, "6 {*} {a}", "5"),
                         calcFraction(after(10), 60, P::Equals, "18 {*} {a} {*} {a}", "20"),
                         calcFraction(10, 95, P::Equals, "9 {*} {a}{^2}", "10"), calc(after(10), 95, "= {s}")},
         .failedAt = QPoint(390, 190)},
        {.rules = {40, 240},
         .ruleColour = 14,
         .values = {440, 250},
         .valueColour = 4,
         .valueCount = 2,
         .example = {heading(50, 60),
                     big(130, 60, P::None, "4a{^2}b", "2ab", 6),
                     divide(60, 6, true),
                     big(after(1), 60, P::None, "9(ab){^2}", "4b", 6),
                     big(120, 100, P::Equals, "4 {*} (a {*} a) {*} b", "2 {*} a {*} b", 2),
                     divide(100, 2, true),
                     big(after(1), 100, P::None, "9 {*} ((a {*} b) {*} (a {*} b))", "4 {*} b", 2),
                     big(120, 130, P::Equals, "4 {*} a", "2", 12),
                     divide(130, 12, true),
                     big(after(1), 130, P::None, "9 {*} (a {*} b) {*} a", "4", 12),
                     big(120, 170, P::Equals, "4 {*} a", "2", 6),
                     divide(170, 6, true),
                     big(after(1), 170, P::None, "9 {*} a{^2} {*} b", "4", 6),
                     big(120, 210, P::Equals, "4", "2", 1),
                     divide(210, 1, true),
                     big(after(1), 210, P::None, "9 {*} a {*} b", "4", 1),
                     step(after(10), 210, 5, " = {r}"),
                     note(350, 48, "Equation could be written above and"),
                     note(350, 60, "below a line in place of division sign."),
                     note(460, 110, "Expand equation."),
                     note(460, 130, "Simplify by cancelling."),
                     note(460, 170, "Square a, remove brackets."),
                     note(460, 210, "Cancel a across {/} sign.")},
         .sampleValues = "a = 8 : b = 2",
         .sampleAt = {20, 250},
         .editorAt = {120, 280},
         .editorLines = {"((4 {*} a^2 {*} b) / (2 {*} a {*} b)) / ((9 {*} (a {*} b)^2) / (4 {*} b))"},
         .calculation = {calcFraction(0, 25, P::Equals, "4 {*} ({a} {*} {a}) {*} {b}", "2 {*} {a} {*} {b}"),
                         divide(25, kCalculationColour, false),
                         calcFraction(after(1), 25, P::None, "9 {*} (({a} {*} {b}) {*} ({a} {*} {b}))", "4 {*} {b}"),
                         calcFraction(0, 60, P::Equals, "4 {*} {a}", "2"), divide(60, kCalculationColour, false),
                         calcFraction(after(1), 60, P::None, "9 {*} ({a} {*} {b}) {*} {a}", "4"),
                         calcFraction(0, 95, P::Equals, "4 {*} {a}", "2"), divide(95, kCalculationColour, false),
                         calcFraction(after(1), 95, P::None, "9 {*} {a}{^2} {*} {b}", "4"),
                         calcFraction(0, 130, P::Equals, "4", "2"), divide(130, kCalculationColour, false),
                         calcFraction(after(1), 130, P::None, "9 {*} {a} {*} {b}", "4"),
                         calc(after(10), 130, " = {s}")},
         .failedAt = QPoint(460, 225)},
    };
    return table;
}

std::optional<QString> resultOf(const std::optional<double>& value) {
    return value ? resultText(*value) : std::nullopt;
}

}  // namespace

bool algebra2DividesByZero(int page, double a, double b, double c) {
    switch (page) {
        case 1:
        case 2:
            return a == 0 || b == 0 || c == 0;
        case 3:
            return a == 0 || b == 0;
        default:
            return false;
    }
}

std::optional<double> algebra2Result(int page, double a, double b, double c) {
    if (algebra2DividesByZero(page, a, b, c)) return std::nullopt;
    double v = 0;
    switch (page) {
        case 0:
            v = -64 * a * b * c;
            break;
        case 1:
            v = 2 * a * b;
            break;
        case 2:
            v = double(double(a) * a * 9 / 10);
            break;
        case 3:
            if (!divideInto(v, 4.0 / 2, 9 * a * b / 4)) return std::nullopt;
            break;
        default:
            return std::nullopt;
    }
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

double displayedValue(const QString& text) {
    QString s = text;
    s.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return double(vb::Val(s));
}

QString workedValue(double value) {
    const QString shown = rounded(value);
    if (displayedValue(shown) == value) return shown;
    return values::DecimalText(value, 0);
}

Algebra2::Algebra2() : KitWindow(algebraFrame(AlgebraWindow::Algebra2)) {}

std::span<const Page> Algebra2::pages() const {
    return pageTable();
}

void Algebra2::presetDefaults(int) {
    ValueA = 2;
    ValueB = 4;
    ValueC = 6;
}

void Algebra2::createOwnControls(QWidget*) {
    layOutAlgebraPanel(*this);
}

void Algebra2::Trigger_Click(int) {
    showEquationEditor();
}

void Algebra2::drawPage(int page) {
    const auto& all = pagesDrawn();
    if (page < 0 || page >= int(all.size())) return;
    const Algebra2Page& d = all[size_t(page)];
    captionPage();
    Fill fill{.a = workedValue(ValueA), .b = workedValue(ValueB), .c = workedValue(ValueC)};
    // The example and the calculations write the values with the digits they hold (8 × 1.234), so the result is
    // worked from the values themselves and is the one the shown values give.
    fill.s = resultOf(algebra2Result(page, ValueA, ValueB, ValueC));
    fill.r = fill.s;
    const bool failed = algebra2DividesByZero(page, ValueA, ValueB, ValueC);
    if (failed && !d.failedAt) fill.r = notWorked();

    for (int y : d.rules) separatorRule(y, d.ruleColour);
    const std::array<std::pair<const char*, QString>, 3> values = {{{"a", fill.a}, {"b", fill.b}, {"c", fill.c}}};
    for (int i = 0; i < d.valueCount; ++i)
        kit::text(d.values.x(), d.values.y() + 20 * i,
                  QStringLiteral("Variable ") + QString::fromUtf8(values[size_t(i)].first) + QStringLiteral(" = ") +
                      values[size_t(i)].second,
                  d.valueColour, 10, true);
    drawRows(d.example, fill);
    if (failed && d.failedAt) {
        const auto result = std::find_if(d.example.begin(), d.example.end(), [](const Row& row) {
            return row.text && std::string_view(row.text).find("{r}") != std::string_view::npos;
        });
        const QString why = notWorked();
        kit::text(d.failedAt->x(), d.failedAt->y(), why.left(1).toUpper() + why.mid(1),
                  result != d.example.end() ? result->colour : kCalculationColour, 8);
    }
    drawEditorHint({.example = d.sampleAt, .values = d.sampleValues, .editor = d.editorAt, .lines = d.editorLines});

    beginCalculation(*this);
    if (!failed) {
        drawRows(d.calculation, fill);
        return;
    }
    // A zero below a line leaves the expression without a value: its first line with the values, then what happened,
    // where the cancelled lines would stand.
    const int firstY = d.calculation.front().y;
    std::vector<Row> first;
    int nextY = firstY;
    for (const Row& row : d.calculation) {
        if (row.y == firstY)
            first.push_back(row);
        else if (nextY == firstY)
            nextY = row.y;
    }
    drawRows(first, fill);
    kit::text(10, nextY, QStringLiteral("= ") + notWorked(), kCalculationColour, 8);
}

void Algebra2::TheoryButton() {
    static const std::array<TheoryNotes, 4> kTheory = {{
        {"The example multiplies three variables a, b and c, each with an associated coefficient, a fixed whole "
         "number.",
         "Brackets are first inserted to expand the equation; the coefficients and the variables are then grouped "
         "before the final calculation. Mixed variables must remain separate.",
         "The brackets keep a multiplication sign and a minus sign from standing next to one another and mark the "
         "coefficients as one group, while the variables stay outside the brackets because they cannot be grouped.",
         nullptr},
        {"This is an example of variables squared, combined with algebraic division.",
         "Each side of the division sign (or line) is expanded separately. A variable found both above and below the "
         "line cancels, leaving the coefficient 2 times a times b.",
         "Further simplification leaves out the multiplication signs, and the values are then put into the "
         "simplified formula.",
         nullptr},
        {"First simplify by applying the algebra rules before values are given to the variables.",
         "Variables that have no effect on the result, here b and c, are removed by cancelling above and below the "
         "line.",
         "Once the rules are understood, change the values and prove the answer with a scientific calculator.",
         "Don't forget to apply the sign rules."},
        {"The equation is first expanded and made more readable with multiplication signs and brackets.", nullptr,
         "Check with simple values for a and b, say 2 and 3, that every line gives the same answer. A different "
         "answer means the data went into the calculator in the wrong order.",
         "Modern calculators take a formula as it is written, but even a complex formula can often be simplified by "
         "the algebra rules before values are applied; the equation editor manipulates the formula as variables "
         "rather than values."},
    }};
    const int p = page();
    std::array<QString, 4> paragraphs = pageNoteTexts(kTheory, p);
    // Page 0's last note and page 3's second are built with the signs.
    if (p == 0)
        paragraphs[3] = QStringLiteral("Note the effect of the minus sign on the bracket contents, i.e. positive ") +
                        vb::Chr(215) + QStringLiteral(" negative = negative.");
    if (p == 3)
        paragraphs[1] = QStringLiteral(
                            "The process of cancelling the variables above and below the line can then "
                            "begin. Note the cancellation of a") +
                        vb::Chr(178) + QStringLiteral(" across the division sign.") + vb::Space(10) +
                        QStringLiteral("(a ") + vb::Chr(178) + QStringLiteral(" ") + vb::Chr(247) +
                        QStringLiteral(" a = a)");
    showTheory(paragraphs);
}

}  // namespace topics::algebra
