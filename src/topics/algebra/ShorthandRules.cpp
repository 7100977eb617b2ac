// The twelve shorthand rules as a table of pieces, one loop drawing the rules shown.
#include "topics/algebra/ShorthandRules.h"

#include "topics/algebra/Algebra2.h"
#include "drawing/Context.h"
#include "drawing/Equations.h"
#include "topics/kit/Statements.h"
#include "topics/kit/frames/AlgebraFrame.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace topics::algebra {

namespace {

using namespace kit;

constexpr int kRuleColour = 5, kLabelColour = 9, kAnswerColour = 12;

// A piece of a rule's own text, after the previous one: size 10, bold, in the rules' colour.
Row rule(int gap, int y, const char* text) {
    return {.x = after(gap), .y = y, .text = text, .colour = kRuleColour, .size = 10, .weight = Weight::Bold};
}
// A smaller piece of a rule (an index or a sign), plain unless bold.
Row small(int gap, int y, const char* text, bool bold = false) {
    return {
        .x = after(gap), .y = y, .text = text, .colour = kRuleColour, .weight = bold ? Weight::Bold : Weight::Plain};
}
// A worked piece, shown only with the answers.
Row answer(int x, int y, const char* text) {
    return {.x = x, .y = y, .text = text, .colour = kAnswerColour};
}

struct ShorthandRule {
    int labelX;
    int y;
    std::vector<Row> pieces;
    std::vector<Row> answers;
};

const std::vector<ShorthandRule>& rules() {
    static const std::vector<ShorthandRule> table = {
        {20,
         20,
         {rule(10, 20, "a = 1 {*} a = 1a")},
         {answer(after(10), 20, " = 1 {*} {a}"), answer(after(10), 20, " = {a}")}},
        {20,
         40,
         {rule(10, 40, "-a = -1 {*} a = -1a")},
         {answer(after(10), 40, " = -1 {*} {a}"), answer(after(10), 40, " = {s}")}},
        {20,
         65,
         {{.x = after(1),
           .y = 65,
           .text = "",
           .colour = kRuleColour,
           .size = 10,
           .weight = Weight::Bold,
           .piece = Piece::Fraction,
           .numerator = "a",
           .denominator = "2"},
          rule(10, 65, "= a {/} 2 = .5 {*} a")},
         {answer(after(10), 65, " = .5 {*} {a} = {r}")}},
        {20, 90, {rule(10, 90, "ab = a {*} b")}, {answer(after(10), 90, " = {a} {*} {b} = {r}")}},
        {20,
         110,
         {rule(10, 110, "a"), small(1, 110, "4"), rule(10, 110, "= a {*} a {*} a {*} a")},
         {answer(after(10), 110, " = {a} {*} {a} {*} {a} {*} {a} = {r}")}},
        {20, 130, {rule(10, 130, "a{^2} = a {*} a")}, {answer(after(10), 130, " = {a} {*} {a} = {r}")}},
        {20,
         150,
         {rule(10, 150, "(2a){^2} = 2a {*} 2a = 2 {*} 2 {*} a {*} a")},
         {answer(after(10), 150, " = 2 {*} 2 {*} {a} {*} {a} = {r}")}},
        {20,
         170,
         {rule(10, 170, "3ab{^2} = 3 {*} ab{^2} = ab{^2} + ab{^2} + ab{^2} = 3 {*} a {*} b {*} b")},
         {answer(after(10), 170, " = 3 {*} {a} {*} {b} {*} {b} = {r}")}},
        {20,
         195,
         {rule(10, 195, "a"),
          small(1, 191, "{1/4}"),
          small(10, 195, " = ", true),
          small(5, 188, "4"),
          // The radical sign starts 10 units left of the end of its index.
          {.x = after(-10),
           .y = 195,
           .text = "",
           .colour = kRuleColour,
           .size = 10,
           .weight = Weight::Bold,
           .piece = Piece::Root,
           .numerator = "a"}},
         {answer(after(15), 195, " = {r}")}},
        {10, 220, {rule(10, 220, "2a = 2 {*} a = a + a")}, {answer(after(10), 220, " = 2 {*} {a} = {a} + {a} = {r}")}},
        {10,
         240,
         {rule(10, 240, "3a{^2} = 3 {*} a{^2} = 3 {*} a {*} a = a{^2} + a{^2} + a{^2}")},
         {answer(after(10), 240, "= {a}{^2} + {a}{^2} + {a}{^2} = {r}")}},
        {10,
         260,
         {rule(10, 260, "5ab = 5 {*} a {*} b = ab + ab + ab + ab + ab")},
         // Worked as 5 × a × b on the rule's own line: the five products in full would run off the picture and
         // onto the notes below it.
         {answer(after(10), 260, " = 5 {*} {a} {*} {b} = {r}")}},
    };
    return table;
}

const kit::PlainLabel kNotes[] = {{"Numbers are constants or fixed amounts.", 20, 278},
                                  {"Letters or alpha characters represent variables.", 20, 290},
                                  {"Substitution is replacing variables with values.", 20, 302}};

}  // namespace

std::optional<double> shorthandResult(int rule, double a, double b) {
    double v = 0;
    switch (rule) {
        case 3:
            v = a * 0.5;
            break;
        case 4:
            v = a * b;
            break;
        case 5:
            v = std::pow(double(a), 4.0);
            break;
        case 6:
            v = std::pow(double(a), 2.0);
            break;
        case 7:
            v = 4 * a * a;
            break;
        case 8:
            v = 3 * a * b * b;
            break;
        case 9:
            if (a < 0) return std::nullopt;
            v = std::pow(double(a), 0.25);
            break;
        case 10:
            v = 2 * a;
            break;
        case 11:
            v = 3 * a * a;
            break;
        case 12:
            v = 5 * a * b;
            break;
        default:
            return std::nullopt;
    }
    const double f = double(v);
    if (!std::isfinite(v) || !std::isfinite(f)) return std::nullopt;
    return f;
}

int nextShorthandStep(int step) {
    const int next = std::clamp(step, 0, kShorthandRules - 1) + 1;
    return next > kShorthandRules - 1 ? 0 : next;
}

void drawShorthandRules(int step, double a, double b, bool reveal) {
    kit::labels(kNotes, 6);
    // The values with every digit they hold, so that each worked line gives its result (1.234⁴ is 2.32).
    const QString at = workedValue(a), bt = workedValue(b);
    // A long value (12345.678) moves the column left so that it ends within the picture.
    const QString aLine = QStringLiteral("Variable a = ") + at, bLine = QStringLiteral("Variable b = ") + bt;
    const int valuesX =
        kit::startWithin(550, std::max(kit::printedWidth(aLine, 8, true), kit::printedWidth(bLine, 8, true)));
    kit::text(valuesX, 20, aLine, 2, 8, true);
    kit::text(valuesX, 40, bLine, 1, 8, true);

    const auto& all = rules();
    const int shown = std::clamp(step, 0, kShorthandRules - 1) + 1;
    for (int k = 1; k <= shown; ++k) {
        const ShorthandRule& r = all[size_t(k - 1)];
        kit::text(r.labelX, r.y, QString::number(k) + QStringLiteral(".)"), kLabelColour, 10, true);
        // The negative of a: nought has no sign, -1 × 0 is 0 and never "-0".
        Fill fill{.a = at, .b = bt, .s = a == 0 ? at : QStringLiteral("-") + at};
        // A result below one keeps its first significant figures: half of 0.001 is 0.0005, not the 0.001 three
        // decimals would round it to.
        if (const std::optional<double> v = shorthandResult(k, a, b))
            fill.r = values::RoundedWorkedText(*v);
        drawRows(r.pieces, fill);
        if (!reveal) continue;
        // An answer that would run past the picture's right edge keeps only its result.
        int width = 10 * int(r.answers.size());
        for (const Row& row : r.answers)
            if (const std::optional<QString> t = filled(row.text, fill))
                width += drawing::SubSupTextWidth(*t, 8, false);
        if (r.answers.size() == 1 && fill.r && kit::penX() + width > int(drawing::picture().ScaleWidth()) - 5) {
            Row shortAnswer = r.answers.front();
            shortAnswer.text = " = {r}";
            drawRows(std::span<const Row>(&shortAnswer, 1), fill);
        } else {
            drawRows(r.answers, fill);
        }
    }
}

}  // namespace topics::algebra
