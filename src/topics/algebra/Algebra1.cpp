// Algebra 1: the formula transformation page and the four pages of collecting terms, drawn from tables of rows.
#include "topics/algebra/Algebra1.h"

#include "drawing/Arrows.h"
#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "topics/algebra/Algebra2.h"
#include "topics/kit/Statements.h"
#include "topics/kit/frames/AlgebraFrame.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <array>
#include <vector>

namespace topics::algebra {

namespace {

using namespace kit;

constexpr const char* kLengthKind = "Length.";
constexpr const char* kDecimalKind = "Decimal No.";
// A side of the rectangle is at most this long, and never negative: no side or area is less than nothing.
constexpr double kSideLimit = 9;
// The calculations' height of the collecting pages.
constexpr int kTermsCalcboxHeight = 148;

const ValueButton kVariableA{"Variable a", kDecimalKind, &Algebra1::VariableA, rounded};
const ValueButton kVariableB{"Variable b", kDecimalKind, &Algebra1::VariableB, rounded};

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table = algebra1Pages(kTermsCalcboxHeight);
    return table;
}

// ---- The formula transformation page ----

constexpr int kStepColour = 8;

Row bigText(int x, int y, const char* text, int colour) {
    return {.x = x, .y = y, .text = text, .colour = colour, .size = 10, .weight = Weight::Bold};
}
Row note(int x, int y, const char* text, int colour = 0) {
    return {.x = x, .y = y, .text = text, .colour = colour};
}

// a × b = c over b × b, in one colour.
std::array<Row, 3> timesB(int y, int colour) {
    return {bigText(100, y, "a {*} b = ", colour), fractionRow(after(0), y, "", false, "c", "b", colour),
            bigText(after(10), y, "{*} b", colour)};
}

std::vector<Row> transposeToC() {
    std::vector<Row> rows = {{.x = 270,
                              .y = 25,
                              .text = "Area of rectangle c = length side a {*} length side b",
                              .colour = 0,
                              .weight = Weight::Bold},
                             {.x = 20,
                              .y = 5,
                              .text = "Example 1. Transpose the formula to make c the subject.",
                              .colour = 1,
                              .weight = Weight::Bold},
                             fractionRow(100, 30, "a", true, "c", "b", 12)};
    for (const Row& r : timesB(60, 9)) rows.push_back(r);
    rows.push_back(note(275, 60, "Multiply L.H.S and R.H.S by b."));
    for (const Row& r : timesB(90, 2)) rows.push_back(r);
    for (const Row& r : {note(275, 90, "Cancel variables b on R.H.S."), bigText(100, 120, "a {*} b = c", 5),
                         note(275, 120, "Rewrite with the subject on the L.H.S."), bigText(100, 150, "c = a {*} b", 1),
                         note(275, 150, "Area c = {c}{^2}", 1), note(after(20), 150, "Side a = {a}", 8),
                         note(after(20), 150, "Side b = {b}", 8)})
        rows.push_back(r);
    return rows;
}

const Row kTransposeToB[] = {
    {.x = 20, .y = 175, .text = "Example 2. Now to make b the subject.", .colour = 4, .weight = Weight::Bold},
    bigText(100, 210, "a {*} b = c", 5),
    note(275, 210, "From line 4. above."),
    fractionRow(92, 240, "", false, "a {*} b", "a", 3),
    fractionRow(after(10), 240, "", true, "c", "a", 3),
    note(275, 240, "Divide L.H.S and R.H.S by a and cancel."),
    fractionRow(100, 270, "b", true, "c", "a", 4),
    note(275, 270, "Side b = {b}", 4),
    note(after(20), 270, "Area c = {c}{^2}", 8),
    note(after(20), 270, "Side a = {a}", 8),
};

Row calcText(int x, int y, const char* text) {
    return {.x = x, .y = y, .text = text, .colour = kCalculationColour};
}
Row calcFraction(int x, int y, const char* name, bool equals, const char* numerator, const char* denominator) {
    return fractionRow(x, y, name, equals, numerator, denominator, kCalculationColour, 8, false);
}

const Row kTransposedWithValues[] = {
    calcFraction(10, 30, "1).  {a}", true, "{c}", "{b}"),
    calcText(10, 60, "2).  {a} {*} {b} = "),
    calcFraction(after(0), 60, "", false, "{c}", "{b}"),
    calcText(after(10), 60, "{*} {b}"),
    calcText(10, 90, "3).  {a} {*} {b} = "),
    calcFraction(after(0), 90, "", false, "{c}", "{b}"),
    calcText(after(10), 90, "{*} {b}"),
    calcText(10, 120, "4).  {a} {*} {b} = {c}"),
    calcText(10, 150, "5).  {c} = {a} {*} {b}"),
};
// The rows whose ends place the strokes: the third step's text and its fraction, and the second fraction of the
// second example.
constexpr size_t kThirdStepText = 4, kThirdStepFraction = 5, kSecondExampleQuotient = 2;
const Row kSubjectBWithValues[] = {
    calcText(10, 190, "1).  {a} {*} {b} = {c}"),
    calcFraction(10, 220, "2).  ", false, "{a} {*} {b}", "{a}"),
    calcFraction(after(10), 220, "", true, "{c}", "{a}"),
    calcFraction(10, 250, "3).   {b}", true, "{c}", "{a}"),
};

// Draws the rows in order and gives the pen x after each.
std::vector<int> drawRowsKeepingEnds(std::span<const Row> rows, const Fill& fill) {
    std::vector<int> ends;
    for (const Row& row : rows) {
        drawRows(std::span<const Row>(&row, 1), fill);
        ends.push_back(penX());
    }
    return ends;
}

constexpr int kStrikeColour = 12;

// The width PrintText gives a text, measured without printing it.
int trimmedWidth(const QString& s, int size) {
    int width = 0;
    draw([&] { width = vb::checkedInt16(kit::printedWidth(vb::Trim(s), size, false)); });
    return width;
}

// The short red strokes across the values the formula page's calculations cancel, placed by the ends of the
// rows they cross. Each stroke rises 10 units over the width of the value it crosses; a larger zoom step moves it
// left as the larger text does.
void strikeCancelled(const Fill& shown, int x1, int x2, int x3) {
    const int wB = trimmedWidth(shown.b, 8), wA = trimmedWidth(shown.a, 8);
    const double zoom = drawing::ZoomStep;
    const auto stroke = [](double x, int y, int width) {
        draw([&] { drawing::DrawRelativeLine(vb::roundHalfEven(x), y, width, 10, kStrikeColour); });
    };
    stroke((x2 - x1 - wB) / 2.0 + x1 + 5 - zoom, 109, wB);
    stroke(x2 + 21 - zoom, 102, wB);
    stroke(32 - zoom, 224, wA);
    stroke((x3 - 70 - wA) / 2.0 + 32 - zoom, 239, wA);
}

// The step numbers "1)." on, 30 units apart, each printed 2 lower than its row.
void stepNumbers(int count, int firstRowY) {
    for (int n = 1; n <= count; ++n)
        text(50, firstRowY + 30 * (n - 1) + 2, values::NumberText(double(n), 0) + QStringLiteral(")."), kStepColour);
}

// ---- The pages of collecting terms ----

struct Step {
    const char* text;
    int colour;
    const char* note = nullptr;
    int noteGap = 40;
};

struct TermsPage {
    int ruleColour;
    bool showsA, showsB;
    int valueColour;
    bool boldExample;
    const char* start;
    int startColour;
    std::array<Step, 4> steps;
    std::vector<Row> fixedNotes{};
    const char* sampleValues;
    std::array<const char*, 3> editorLines;
    std::array<const char*, 3> calculation;
};

constexpr const char* kBrackets = "Insert brackets and multiplication signs.";
constexpr const char* kGroupB = "group constants leaving variable b outside the brackets.";
constexpr const char* kGroupA = "group constants leaving variable a outside the brackets.";

const std::vector<TermsPage>& termsPages() {
    static const std::vector<TermsPage> table = {
        {.ruleColour = 12,
         .showsA = true,
         .showsB = true,
         .valueColour = 1,
         .boldExample = true,
         .start = "8a + b + 4b",
         .startColour = 5,
         .steps = {{{" = (8 {*} a) + (1 {*} b) + (4 {*} b)", 2, kBrackets, 20},
                    {"= (8 {*} a) + (1 + 4)b", 4, kGroupB, 10},
                    {"= 8a + 5b", 6},
                    {" = {r}", 9}}},
         .fixedNotes =
             {{.x = 220, .y = 149, .text = "Carry out calculation as mixed variables", .colour = 8, .size = 7},
              {.x = 220, .y = 160, .text = "cannot be simplified further.", .colour = 8, .size = 7}},
         .sampleValues = "a = 7 : b = 3",
         .editorLines = {"(8 {*} a) + (1 {*} b) + (4 {*} b)", "(8 {*} a) + (1 + 4) {*} b", "8 {*} a + 5 {*} b"},
         .calculation = {" = (8 {*} {a} ) + (1 {*} {b}) + (4 {*} {b})", " = (8 {*} {a} ) + (1 + 4) {*} {b}",
                         " = 8 {*} {a} + 5 {*} {b}"}},
        {.ruleColour = 9,
         .showsA = false,
         .showsB = true,
         .valueColour = 5,
         .boldExample = true,
         .start = "7b - 9b",
         .startColour = 12,
         .steps = {{{" = (7 {*} b) - (9 {*} b)", 2, kBrackets},
                    {"= (7 - 9)b", 4, kGroupB},
                    {"= -2b", 6, "subtracting the constants results in a negative value."},
                    {" = {r}", 9, "apply sign rules to multiplication."}}},
         .sampleValues = "b = 12",
         .editorLines = {"(7 {*} b) - (9 {*} b)", "(7 - 9) {*} b", "-2 {*} b"},
         .calculation = {" = (7 {*} {b}) - (9 {*} {b})", " = (7 - 9) {*} {b}", " = -2 {*} {b}"}},
        {.ruleColour = 5,
         .showsA = true,
         .showsB = false,
         .valueColour = 6,
         .boldExample = true,
         .start = "8a + 3a - 4a",
         .startColour = 2,
         .steps = {{{" = (8 {*} a) + (3 {*} a) - (4 {*} a)", 12, kBrackets, 20},
                    {" = (8 + 3 - 4)a", 4, kGroupA},
                    {" = 7a", 2, "calculate constant values and remove brackets."},
                    {" = {r}", 9, "apply sign rules to multiplication."}}},
         .sampleValues = "a = 7 ",
         .editorLines = {"(8 {*} a) + (3 {*} a) - (4 {*} a)", "(8 + 3 - 4) {*} a", "7 {*} a"},
         .calculation = {" = (8 {*} {a} ) + (3 {*} {a} ) - (4 {*} {a})", " = (8 + 3 - 4) {*} {a}", "= 7 {*} {a}"}},
        {.ruleColour = 2,
         .showsA = true,
         .showsB = true,
         .valueColour = 12,
         .boldExample = false,
         .start = "7a - 2b + 4a",
         .startColour = 4,
         .steps = {{{" = (7 {*} a) - (2 {*} b) + (4 {*} a)", 2, kBrackets, 20},
                    {"= (7 + 4)a - 2b", 1, kGroupA},
                    {"= 11a - 2b", 9, "add constant values and remove brackets."},
                    {" = {r}", 5, "apply sign rules to multiplication before subtracting."}}},
         .sampleValues = "a = 7 : b = 2 ",
         .editorLines = {"(7 {*} a) - (2 {*} b) + (4 {*} a)", "(7 + 4) {*} a - 2 {*} b", "11 {*} a - 2 {*} b"},
         .calculation = {" = (7 {*} {a} ) - (2 {*} {b}) + (4 {*} {a})", "= (7 + 4) {*} {a} - 2 {*} {b}",
                         "= 11 {*} {a} - 2 {*} {b}"}},
    };
    return table;
}

constexpr int kNoteColour = 8;

}  // namespace

double algebra1Result(int page, double a, double b) {
    switch (page) {
        case 1:
            return 8 * a + 5 * b;
        case 2:
            return 7 * b - 9 * b;
        case 3:
            return 7 * a;
        case 4:
            return 7 * a - 2 * b + 4 * a;
        default:
            return 0;
    }
}

double algebra1CalculationResult(int page, double a, double b) {
    return page == 2 ? -2 * b : algebra1Result(page, a, b);
}

std::vector<Page> algebra1Pages(int termsCalcboxHeight) {
    return {
        calculationPage("Formula Transformation.",
                        {{"Side a", kLengthKind, &Algebra1::VariableA, values::LengthText},
                         {"Side b", kLengthKind, &Algebra1::VariableB, values::LengthText}},
                        300),
        calculationPage("Algebra Addition.", {kVariableA, kVariableB}, termsCalcboxHeight),
        calculationPage("Algebra Subtraction.", {kVariableB}, termsCalcboxHeight),
        calculationPage("Algebra Addition and Subtraction.", {kVariableA}, termsCalcboxHeight),
        calculationPage("Algebra Subtraction and Addition.", {kVariableA, kVariableB}, termsCalcboxHeight),
    };
}

Algebra1::Algebra1() : Algebra1(algebraFrame(AlgebraWindow::Algebra1), {}) {}

Algebra1::Algebra1(const kit::Frame& frame, const Algebra1Layout& layout) : KitWindow(frame), layout_(layout) {}

std::span<const Page> Algebra1::pages() const {
    return pageTable();
}

void Algebra1::presetDefaults(int) {
    VariableA = 9;
    VariableB = 6;
}

void Algebra1::createOwnControls(QWidget*) {
    layOutAlgebraPanel(*this);
}

void Algebra1::drawPage(int page) {
    if (page == 0)
        FormulaTransformationPage();
    else if (page >= 1 && page <= 4)
        CollectingTermsPage(page);
}

void Algebra1::valueEntered(int page, int index) {
    if (page != 0 || index < 0 || index > 1) return;
    double& side = index == 0 ? VariableA : VariableB;
    limitEntered(side, 0, 3);
    limitEntered(side, kSideLimit, -1);
}

void Algebra1::Trigger_Click(int) {
    showEquationEditor();
}

void Algebra1::FormulaTransformationPage() {
    captionPage();
    const double c = VariableA * VariableB;
    const Fill onPicture{
        .a = values::LengthText(VariableA), .b = values::LengthText(VariableB), .c = values::LengthText(c)};
    const std::vector<Row> first = transposeToC();
    drawRows(std::span<const Row>(first).first(1), onPicture);
    stepNumbers(5, 30);
    drawRows(std::span<const Row>(first).subspan(1), onPicture);
    separatorRule(170, 2);
    stepNumbers(3, 210);
    // With a = 0, b = c / a divides by zero: the second example cannot give b back, whatever b was entered.
    Fill bFromC = onPicture;
    if (VariableA == 0) bFromC.b = QStringLiteral("no value (c / 0)");
    drawRows(kTransposeToB, bFromC);

    beginCalculation(*this);
    // The sides with every digit they hold (1.234 × 5.678), and the area c with every digit of their product
    // (7.006652, not 7.01), so that c / b and c / a give back the sides shown.
    const Fill withValues{.a = workedValue(VariableA), .b = workedValue(VariableB), .c = workedValue(c)};
    const std::span<const Row> toCRows(kTransposedWithValues), toBRows(kSubjectBWithValues);
    // A side of 0 leaves nothing to divide by: the line that would divide says so, and the lines that work with its
    // quotient are left out; c = a × b still holds.
    std::vector<int> toC, toB;
    if (VariableB == 0) {
        drawRows(toCRows.first(1), withValues);
        text(penX() + 10, 30, notWorked(), kCalculationColour);
        drawRows(toCRows.last(2), withValues);
    } else {
        toC = drawRowsKeepingEnds(toCRows, withValues);
    }
    line(0, 10, 180, 390, 0, 12);
    if (VariableA == 0) {
        drawRows(toBRows.first(1), withValues);
        text(10, 220, QStringLiteral("2).  Dividing each side by 0 ") + notWorked(), kCalculationColour);
    } else {
        toB = drawRowsKeepingEnds(toBRows, withValues);
    }
    if (layout_.strikesCancelled && !toC.empty() && !toB.empty())
        strikeCancelled(withValues, toC[kThirdStepText], toC[kThirdStepFraction], toB[kSecondExampleQuotient]);
}

void Algebra1::CollectingTermsPage(int page) {
    const TermsPage& d = termsPages()[size_t(page - 1)];
    captionPage();
    const double a = VariableA, b = VariableB;
    const Fill fill{.a = workedValue(a),
                    .b = workedValue(b),
                    .r = resultText(algebra1Result(page, a, b)),
                    .s = resultText(layout_.calculationResult(page, a, b))};

    separatorRule(40, d.ruleColour);
    separatorRule(210, d.ruleColour);
    if (d.showsA) text(350, 220, QStringLiteral("Variable a = ") + fill.a, d.valueColour, 10, true);
    if (d.showsB) text(350, 250, QStringLiteral("Variable b = ") + fill.b, d.valueColour, 10, true);
    text(50, 60, QStringLiteral("Example."), kNoteColour, 8, d.boldExample);
    drawRows(
        std::initializer_list<Row>{
            {.x = 135, .y = 60, .text = d.start, .colour = d.startColour, .size = 10, .weight = Weight::Bold}},
        fill);
    int y = 90;
    for (const Step& s : d.steps) {
        std::vector<Row> rows = {
            {.x = 120, .y = y, .text = s.text, .colour = s.colour, .size = 10, .weight = Weight::Bold}};
        if (s.note) rows.push_back({.x = after(s.noteGap), .y = y, .text = s.note, .colour = kNoteColour, .size = 7});
        drawRows(rows, fill);
        y += 30;
    }
    drawRows(d.fixedNotes, fill);
    drawEditorHint({.example = {50, 220}, .values = d.sampleValues, .editor = {150, 220}, .lines = d.editorLines});

    beginCalculation(*this);
    y = 25;
    for (const char* line : d.calculation) {
        drawRows(std::initializer_list<Row>{calcText(10, y, line)}, fill);
        y += 25;
    }
    drawRows(std::initializer_list<Row>{calcText(10, y, " = {s}")}, fill);
}

kit::TheoryNotes algebra1Theory(int page) {
    static const TheoryNotes kTheory[] = {
        {"The subject of an equation is the variable being found: the area c in the first example and side b in the "
         "second. The expressions are kept in algebraic form, and a formula is transformed before the final values "
         "are put in, unlike the calculations window, which shows the same process with actual values.",
         "Variables are moved across the equals sign, between the L.H.S. and the R.H.S. (the left- and right-hand "
         "sides), and above and below the division line. Variables with the same sign above and below the line can "
         "be cancelled.",
         nullptr, nullptr},
        {"These pages are a series of examples of numbers in algebraic form. A fixed value, the numeric coefficient "
         "or constant, placed next to a variable (here a or b) means that the variable is multiplied by it.",
         "Shorthand leaves out the multiplication sign. Each expression is expanded to show its multiplication "
         "signs, and the contents of brackets are worked out first.",
         "Where the same variable occurs more than once, the coefficients can be kept together in brackets with the "
         "variable placed outside them. Change the values and follow the expression through to the answer.",
         "Mixed variables must not be combined, since different symbols stand for different things."},
    };
    return page == 0 ? kTheory[0] : page >= 1 && page <= 4 ? kTheory[1] : TheoryNotes{};
}

void Algebra1::TheoryButton() {
    showTheory(algebra1Theory(page()));
}

}  // namespace topics::algebra
