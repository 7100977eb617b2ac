// Mathematical rules: six pages, five of them a table of worked rows, the inequalities drawn with their number line.
#include "topics/algebra/MathematicalRules.h"

#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/algebra/Algebra2.h"
#include "topics/kit/Statements.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/kit/frames/AlgebraFrame.h"
#include "values/Formatting.h"

#include <cmath>
#include <vector>

namespace topics::algebra {

namespace {

using namespace kit;

constexpr const char* kWhole = "Integer No.";
constexpr const char* kDecimal = "Decimal No.";
// Entries on the inequalities page keep within the number line.
constexpr double kInequalityLimit = 100;
constexpr int kHintColour = 8;

const std::vector<Page>& pageTable() {
    using W = MathematicalRules;
    static const std::vector<Page> table = {
        calculationPage("Sign Rules.",
                        {{"Number a", kWhole, &W::NumberA, rounded}, {"Number b", kWhole, &W::NumberB, rounded}}),
        calculationPage("Identity Law for Addition.", {{"Real Number", kDecimal, &W::RealX, asTyped}}),
        calculationPage("Identity Multiplication Law.", {{"Real Number", kDecimal, &W::RealN, asTyped}}),
        calculationPage("Inverse Addition.", {{"Value x", kDecimal, &W::RealX, asTyped}}),
        calculationPage("Inverse Multiplication.", {{"Value n", kDecimal, &W::RealN, asTyped}}),
        calculationPage("Inequalities.",
                        {{"Number v1", kDecimal, &W::NumberA, rounded}, {"Number v2", kDecimal, &W::NumberB, rounded}}),
    };
    return table;
}

// The text styles of the pages: the worked example (size 10) and the rule beneath it (size 8), both bold.
Row big(int x, int y, int colour, const char* text) {
    return {.x = x, .y = y, .text = text, .colour = colour, .size = 10, .weight = Weight::Bold};
}
Row small(int x, int y, int colour, const char* text) {
    return {.x = x, .y = y, .text = text, .colour = colour, .weight = Weight::Bold};
}
Row fraction(int x, int y, int colour, int size, const char* name, const char* denominator) {
    return {.x = x,
            .y = y,
            .text = name,
            .colour = colour,
            .size = size,
            .weight = Weight::Bold,
            .piece = Piece::Fraction,
            .numerator = "1",
            .denominator = denominator};
}

// Pages 0 to 4: two rules in the page's colour, the worked rows, and sample values under their heading.
struct RulePage {
    int ruleColour;
    std::vector<Row> rows;
    QPoint exampleAt;
    const char* exampleHeading;
    const char* exampleValues;
};

const std::vector<RulePage>& rulePages() {
    static const std::vector<RulePage> table = {
        {5,
         {big(350, 10, 1, "Number a = {a}"), big(350, 30, 1, "Number b = {b}"), big(200, 80, 9, "{a} {*} {b} = "),
          big(after(10), 80, 13, "{r}"), big(200, 130, 2, "{a} {/} {b} = "), big(after(10), 130, 13, "{s}"),
          small(20, 235, 12, "Multiplying          Dividing"),
          small(20, 250, 12, "(+a) {*} (+b)   and  (+a) {/} (+b)   result positive"),
          small(20, 265, 12, "(-a) {*} (-b)   and  (-a) {/} (-b)   result positive"),
          small(20, 280, 12, "(+a) {*} (-b)   and  (+a) {/} (-b)   result negative"),
          small(20, 295, 12, "(-a) {*} (+b)   and  (-a) {/} (+b)   result negative")},
         {520, 260},
         "Example.",
         "a = -(55) : b = -(63)"},
        {14,
         {big(300, 30, 5, "Real number x = {a}"), big(200, 80, 6, "{a} + 0"), big(after(10), 80, 12, " = {r}"),
          big(200, 120, 4, " 0 + {a}"), big(after(10), 120, 12, " = {r}"),
          small(20, 250, 9, "An identity leaves any number"), small(20, 270, 9, "unchanged when combined with it."),
          small(20, 290, 9, "Identity = 0")},
         {420, 260},
         "Examples.",
         "Numbers = 45.63, 12.96, (-4.5)"},
        {11,
         {big(300, 30, 6, "Real number n = {a}"), big(200, 80, 4, "{a} {*} 1"), big(after(10), 80, 9, " = {r}"),
          big(200, 120, 12, "1 {*} {a}"), big(after(10), 120, 9, " = {r}"),
          small(20, 250, 2, "A real number n multiplied by 1"), small(20, 265, 2, "leaves n unchanged."),
          small(20, 280, 2, "n {*} 1 = n"), small(20, 295, 2, "1 {*} n = n")},
         {420, 260},
         "Examples.",
         "Numbers = 125.96, 5, 145"},
        {13,
         {big(300, 30, 1, "Value x = {a}"), big(200, 80, 12, "{a} + {b}"), big(after(10), 80, 5, " = {r}"),
          big(200, 120, 2, "{b} + {a}"), big(after(10), 120, 5, " = {r}"),
          small(20, 250, 6, "The additive inverse of x is (-x): added to x"),
          small(20, 265, 6, "it gives 0, the identity for addition."), small(20, 280, 6, "x + (-x) = 0"),
          small(20, 295, 6, "(-x) + x = 0")},
         {420, 260},
         "Examples.",
         "Numbers = 18.56, 5.6, 99"},
        {3,
         {big(350, 10, 5, "Value n = {a}"), fraction(150, 90, 12, 10, "{a} {*} ", "{a}"),
          big(after(10), 90, 9, " = {r}"), small(20, 150, 6, "Reciprocal of n = {s}"),
          small(20, 170, 6, "{a} {*} {s} = 1"), small(20, 250, 2, "The multiplicative inverse of (n) is"),
          small(20, 265, 2, "the reciprocal of (n)."), fraction(20, 290, 2, 8, "n {*} ", "n"),
          small(after(10), 290, 2, " = 1")},
         {420, 260},
         "Examples.",
         "Numbers = .0025, 16.6, 82"},
    };
    return table;
}

// What a page's answers read: revealed, the value's text (none when it has no value); hidden, the placeholder.
std::optional<QString> answer(bool revealed, const std::optional<double>& value, const char* hidden) {
    if (!revealed) return QString::fromUtf8(hidden);
    return value ? resultText(*value) : std::nullopt;
}

void example(QPoint at, const char* heading, const char* values) {
    kit::text(at.x(), at.y(), QString::fromUtf8(heading), kHintColour, 8, false, drawing::Underlined);
    kit::text(at.x(), at.y() + 20, QString::fromUtf8(values), kHintColour, 8);
}

const std::array<TheoryNotes, 6> kTheory = {{
    {"A number carries one of two signs, plus or minus; where no sign is shown the number is taken as positive.",
     "The sign rules: when multiplying or dividing, like signs give a positive answer and unlike signs a negative "
     "answer.",
     "Enter values with each sign combination in turn, (+)(+), (-)(-), (+)(-) and (-)(+), and check each answer "
     "against the rules.",
     nullptr},
    {"An identity is the value that leaves any number unchanged when combined with it.",
     "For addition the identity is 0, whereas for multiplication it is 1.", nullptr, nullptr},
    {"Multiplying value of n by 1 always leaves the value of n unchanged.", nullptr, nullptr, nullptr},
    {"If a value is added to the inverse or negative of that value then the two values will cancel leaving a result "
     "of zero.",
     nullptr, nullptr, nullptr},
    {"The reciprocal of n is found by dividing n into 1, or with the reciprocal key of a calculator. The reciprocal "
     "multiplied by n always gives 1.",
     "For a negative n the sign rule applies, negative times negative is positive, so the answer is still 1.", nullptr,
     nullptr},
    {"Inequalities use the relational operators > (greater than), < (less than), >= (greater than or equal to) and "
     "<= (less than or equal to). They compare two expressions like an equation, with the inequality sign in place "
     "of the equals sign.",
     "Enter the two values: a true expression shows TRUE and a false one FALSE. An inequality has more than one "
     "outcome.",
     "The number line shows the relation as a picture, which helps most when both values are negative.", nullptr},
}};

}  // namespace

std::optional<double> signRuleProduct(double a, double b) {
    const double v = a * b;
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> signRuleQuotient(double a, double b) {
    double v = 0;
    if (!divideInto(v, a, b)) return std::nullopt;
    return v;
}

std::array<Relation, 4> inequalityRelations(double v1, double v2) {
    if (v1 < v2) return {{{" < ", " is TRUE"}, {" > ", " is FALSE"}, {" <= ", " is TRUE"}, {" >= ", " is FALSE"}}};
    if (v1 > v2) return {{{" > ", " is TRUE"}, {" < ", " is FALSE"}, {" >= ", " is TRUE"}, {" <= ", " is FALSE"}}};
    return {{{" > ", " is FALSE"}, {" < ", " is FALSE"}, {" >= ", " is TRUE"}, {" <= ", " is TRUE"}}};
}

int numberLineTextX(double value) {
    return int(std::nearbyint(3 * value + 305));
}

MathematicalRules::MathematicalRules() : KitWindow(algebraFrame(AlgebraWindow::MathematicalRules)) {}

std::span<const Page> MathematicalRules::pages() const {
    return pageTable();
}

void MathematicalRules::presetDefaults(int) {
    NumberA = 25;
    NumberB = -30;
    RealX = 86.2;
    RealN = -256.35;
}

void MathematicalRules::createOwnControls(QWidget*) {
    layOutAlgebraPanel(*this);
}

void MathematicalRules::Trigger_Click(int) {
    showEquationEditor();
}

void MathematicalRules::valueEntered(int page, int index) {
    if (page != 5) return;
    limitEntered(index == 0 ? NumberA : NumberB, kInequalityLimit, -1);
}

namespace {

// The reciprocal with the significant figures that, multiplied by n as shown, give 1 to four figures: 1/3 reads
// 0.3333 (3 x 0.33 is only 0.99), 1/256.35 reads 0.00390 (not 0.004, 2.5 % off).
QString reciprocalText(double n, double reciprocal) {
    const auto givesOne = [n](const QString& shown) { return std::fabs(n * worked_detail::valueOf(shown) - 1) < 0.0005; };
    const QString rounded = N(reciprocal);
    if (givesOne(rounded)) return rounded;
    for (int figures = 4; figures <= 15; ++figures) {
        const QString digits = QString::number(std::fabs(reciprocal), 'g', figures);
        if (digits.contains(QLatin1Char('e'))) break;
        const QString shown = reciprocal < 0 ? QStringLiteral("(-") + digits + QStringLiteral(")") : digits;
        if (givesOne(shown)) return shown;
    }
    return rounded;
}

}  // namespace

void MathematicalRules::drawPage(int page) {
    if (Picture1) Picture1->setToolTipText(QStringLiteral("Click Calculations tool bar button for result."));
    if (page == 5) {
        InequalitiesPage();
        return;
    }
    const auto& all = rulePages();
    if (page < 0 || page >= int(all.size())) return;
    const RulePage& d = all[size_t(page)];
    const bool revealed = shell::RevealAnswers;
    Fill fill;
    switch (page) {
        case 0:
            fill = {.a = rounded(NumberA), .b = rounded(NumberB)};
            fill.r = answer(revealed, signRuleProduct(NumberA, NumberB), "?");
            fill.s = answer(revealed, signRuleQuotient(NumberA, NumberB), "?");
            // No number divides by 0: the line says so rather than end at its equals sign.
            if (revealed && NumberB == 0) fill.s = notWorked();
            break;
        // x and n keep every digit they were typed with: adding 0, multiplying by 1 or adding the inverse works
        // with all of them (1.23456789, not 1.23).
        case 1: {
            const QString x = asTyped(RealX);
            fill = {.a = x, .r = revealed ? x : QStringLiteral("x")};
            break;
        }
        case 2: {
            const QString n = asTyped(RealN);
            fill = {.a = n, .r = revealed ? n : QStringLiteral("n")};
            break;
        }
        case 3:
            fill = {.a = asTyped(RealX), .b = asTyped(-RealX),
                    .r = QString::fromUtf8(revealed ? "0" : "?")};
            break;
        case 4: {
            // 0 has no reciprocal: n × 1/n has no value there. n keeps every digit it was typed with, so that
            // n × its reciprocal reads 1 (0.0025 × 400, not 0.003 × 400).
            fill = {.a = values::DecimalText(RealN, 0),
                    .r = !revealed ? QStringLiteral("?") : RealN == 0 ? notWorked() : QStringLiteral("1")};
            // The reciprocal lines show with the answers only, and not for an n of 0.
            double reciprocal = 0;
            if (revealed && divideInto(reciprocal, 1.0, RealN)) fill.s = reciprocalText(RealN, reciprocal);
            break;
        }
    }
    captionPage();
    for (int y : {60, 200}) separatorRule(y, d.ruleColour);
    drawRows(d.rows, fill);
    example(d.exampleAt, d.exampleHeading, d.exampleValues);
}

void MathematicalRules::InequalitiesPage() {
    captionPage();
    const QString v1 = workedValue(NumberA), v2 = workedValue(NumberB);
    kit::text(450, 10, QStringLiteral("Value v1 = ") + v1, 1, 10, true);
    kit::text(450, 30, QStringLiteral("Value v2 = ") + v2, 4, 10, true);
    kit::text(420, 300, QStringLiteral("Select calculations to show the 'number line'."), kHintColour, 8);
    const std::array<int, 4> lineColours = {9, 4, 2, 5};
    // The values compared are the values shown, each with every digit it holds (2.004 > 2.001).
    const std::array<Relation, 4> relations = inequalityRelations(NumberA, NumberB);
    for (size_t i = 0; i < relations.size(); ++i)
        kit::text(150, 30 + 20 * int(i),
                  v1 + QString::fromUtf8(relations[i].relation) + v2 + QString::fromUtf8(relations[i].verdict),
                  lineColours[i], 10, true);

    if (shell::RevealAnswers) {
        lineTo(0, 30, 187, 650, 187, 0);
        kit::text(30, 190, QStringLiteral("More Negative."), kHintColour, 8);
        kit::text(570, 190, QStringLiteral("More Positive."), kHintColour, 8);
        kit::text(550, 205, QStringLiteral("Number Line."), kHintColour, 8, true, drawing::Underlined);
        // Each number of the scale stands centred over its own place on the line, where a marker of that value stands.
        for (int k = 0; k <= 10; ++k)
            kit::centredText(28 + 60 * k, 175, values::NumberText(double(-100 + 20 * k), 0), kHintColour, 8);
        // The left-hand marker's text stands higher, above its line; the right-hand one's lower, to the right of its
        // own line, so that the higher marker's line (at or left of it) never runs through it.
        struct Marker {
            const char* name;
            const QString& text;
            double value;
            int colour;
        };
        const Marker first{"v1 = ", v1, NumberA, 1}, second{"v2 = ", v2, NumberB, 4};
        const bool firstLeft = NumberA <= NumberB;
        const Marker& left = firstLeft ? first : second;
        const Marker& right = firstLeft ? second : first;
        const double leftX = 3 * left.value + 328, rightX = 3 * right.value + 328;
        // A long value near the right-hand end of the scale ends its text at the picture's edge.
        const QString leftLabel = QString::fromUtf8(left.name) + left.text;
        kit::text(kit::startWithin(numberLineTextX(left.value), kit::printedWidth(leftLabel, 8, true)), 120, leftLabel,
                  left.colour, 8, true);
        lineTo(leftX, 135, leftX, 175, left.colour);
        // Where the right-hand text cannot end at the edge clear of the higher line, it ends just left of both lines.
        const QString rightLabel = QString::fromUtf8(right.name) + right.text;
        const double rightWidth = kit::printedWidth(rightLabel, 8, true);
        const int besideLine = int(std::nearbyint(rightX + 3));
        int rightStart = kit::startWithin(besideLine, rightWidth);
        if (rightStart < besideLine && rightStart < leftX + 3) rightStart = int(std::floor(leftX - 3 - rightWidth));
        kit::text(rightStart, 140, rightLabel, right.colour, 8, true);
        lineTo(rightX, 155, rightX, 175, right.colour);
    }

    kit::text(20, 240, QStringLiteral("Where one value is greater or less then another value."), 6, 8, true);
    const std::array<std::pair<const char*, int>, 4> rules = {{{"v1 > v2   v1 greater than v2.", 9},
                                                               {"v1 < v2   v1 less than v2.", 4},
                                                               {"v1 >= v2  v1 greater than or equal to v2.", 2},
                                                               {"v1 <= v2  v1 less than or equal to v2.", 5}}};
    for (size_t i = 0; i < rules.size(); ++i)
        kit::text(20, 255 + 15 * int(i), QString::fromUtf8(rules[i].first), rules[i].second, 8, true);
    example({490, 260}, "Example.", "v1 = -(55) : v2 = -(63)");
}

void MathematicalRules::TheoryButton() {
    const int p = page();
    std::array<QString, 4> paragraphs = pageNoteTexts(kTheory, p);
    // Notes built with the signs: the brackets that keep two signs apart, and the range of decimal parts.
    const QString times = vb::Chr(215);
    if (p == 0)
        paragraphs[3] = QStringLiteral("Negative numbers are best enclosed in brackets where two signs meet: 5 ") +
                        times + QStringLiteral(" -6 = -30 is better written as 5 ") + times +
                        QStringLiteral(" (-6) = (-30).");
    if (p == 5)
        paragraphs[3] = QStringLiteral(
                            "Negative numbers are anything less than zero, and decimal parts lie between "
                            "0 and ") +
                        vb::Chr(177) +
                        QStringLiteral(
                            "1. The calculations button shows the number line, where a negative amount is "
                            "always less than zero or a positive one. The equation editor can test further "
                            "inequalities, whose result is only TRUE or FALSE.");
    showTheory(paragraphs);
}

}  // namespace topics::algebra
