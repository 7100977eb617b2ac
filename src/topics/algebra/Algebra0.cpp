// Algebra 0: eight pages of worked lines drawn from the window's values or from random whole numbers.
#include "topics/algebra/Algebra0.h"

#include "drawing/Arrows.h"
#include "drawing/Equations.h"
#include "drawing/Lines.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/Menus.h"
#include "topics/algebra/Algebra2.h"
#include "topics/algebra/ShorthandRules.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/kit/frames/AlgebraFrame.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>
#include <vector>

namespace topics::algebra {

namespace {

using namespace kit;

constexpr const char* kAlgebraEditor = "Algebra Editor";
constexpr const char* kDecimalKind = "Decimal No.";

// A value in a worked line: two decimals, a whole number without them, negatives in brackets.
QString num(double value) {
    return values::NumberText(value, 0);
}
QString x() {
    return vb::Chr(215);
}

QString u(const char* s) {
    return QString::fromUtf8(s);
}

ValueButton constant(const char* caption, double Algebra0::*value, double defaultValue, const char* kind = kDecimalKind) {
    return {caption, kind, value, rounded, defaultValue};
}

Page page(const char* title, Triggers triggers, std::vector<ValueButton> buttons, int calcboxHeight = 148,
          int tools = kPlainTools) {
    return {.title = title,
            .tools = tools,
            .triggers = triggers,
            .buttons = std::move(buttons),
            .yScale = kAlgebraYScale,
            .calcboxHeight = calcboxHeight};
}

const std::vector<Page>& pageTable() {
    static const Triggers editor{kAlgebraEditor};
    static const Triggers withNewValues{"New Values", kAlgebraEditor};
    static const std::vector<Page> table = {
        page("Simplest of Algebra.", editor,
             {{"Width [a]", "Length.", &Algebra0::WidthA, values::LengthText, 100},
              {"Height [b]", "Length.", &Algebra0::HeightB, values::LengthText, 75}}),
        page("Balancing an Equation.", editor,
             {constant("N1", &Algebra0::N1, 5), constant("N2", &Algebra0::N2, 10), constant("N3", &Algebra0::N3, 4),
              constant("N4", &Algebra0::N4, 6), constant("N5", &Algebra0::N5, 5), constant("N6", &Algebra0::N6, 10),
              constant("N7", &Algebra0::N7, 4), constant("N8", &Algebra0::N8, 6)},
             167),
        page("Algebra Rules.", {"Next Example", kAlgebraEditor},
             {constant("Variable a", &Algebra0::VariableA, 1.3), constant("Variable b", &Algebra0::VariableB, 2.8)},
             0, kCalculationTools),
        page("Order of Operations.", withNewValues, {}),
        page("Solving Addition and Subtraction Equations.", editor,
             {constant("N1", &Algebra0::N1, 5), constant("N2", &Algebra0::N2, 10)}),
        page("Solving Multiplication and Division Equations.", editor,
             {constant("N1", &Algebra0::N1, 2), constant("N2", &Algebra0::N2, 30)}),
        page("Simplify an Expression by Combining Like Terms.", withNewValues, {}),
        page("Solving more Complex Equations.", editor,
             {constant("N1", &Algebra0::N1, 16, "Integer No."), constant("N2", &Algebra0::N2, 4, "Integer No."),
              constant("N3", &Algebra0::N3, 3, "Integer No."), constant("N4", &Algebra0::N4, 3, "Integer No."),
              constant("N5", &Algebra0::N5, 23, "Integer No."), constant("N6", &Algebra0::N6, 3, "Integer No.")}),
    };
    return table;
}

// The panel: eight value buttons in a row, the triggers stacked at its right.
const PanelPlace kTriggerPlaces[] = {{8760, 120, 1695, 375}, {8760, 600, 1695, 375}, {8760, 600, 1695, 375}};

// A text ending at x; returns its width (0 when it failed).
int textRight(int x, int y, const QString& s, int colour, int size, bool bold) {
    int width = 0;
    draw([&] {
        int b = bold ? 1 : 0;
        drawing::PrintTextRight(x, y, s, colour, size, b);
        width = b;
    });
    return width;
}

// What 0 × a = right means: every a when the right side is 0 too, else none.
QString zeroCoefficientText(double right) {
    return right == 0 ? "0 " + x() + " a = 0 for every a: every value of a is a solution."
                      : "0 " + x() + " a = 0 for every a: no value of a gives " + num(right) +
                            QStringLiteral(", so there is no solution.");
}

// A small note 20 units after where the line ended.
void noteAfter(int y, const QString& s, int colour) {
    if (!s.isEmpty()) text(penX() + 20, y, s, colour, 8);
}

// An equation line: its left side ending at the equals sign's column, its right side after it and its note.
struct Equation {
    int y;
    QString left;
    std::optional<QString> right;
    QString note{};
    int noteY = 0;
};
struct EquationColumns {
    int leftEnd, rightStart, colour, noteColour;
};
void drawEquation(const EquationColumns& c, const Equation& e) {
    textRight(c.leftEnd, e.y, e.left, c.colour, 10, true);
    if (e.right) text(c.rightStart, e.y, *e.right, c.colour, 10, true);
    noteAfter(e.noteY ? e.noteY : e.y, e.note, c.noteColour);
}

// A fraction whose bar ends at end.
void fractionEndingAt(int end, int y, const QString& numerator, const QString& denominator, int colour) {
    draw([&] {
        const int width = drawing::FractionWidth(10, numerator, denominator, 1);
        int b = 1;
        drawing::PrintFraction(vb::checkedInt16(double(end - width)), y, 10, QString(), colour, 0, numerator,
                               denominator, b);
    });
}

// A section's separator line and underlined title.
void section(int y, int titleX, const char* title, int colour) {
    separatorRule(y, colour);
    text(titleX, y + 5, u(title), colour, 10, true, drawing::Underlined);
}

// A whole number from 1 to range drawn from r.
int wholeFrom(double r, int range) {
    return int(std::floor(r * double(range))) + 1;
}

// The hanging weight of the balance: a chain of five links and a trapezium with the value on it.
void DrawBalanceWeight(int wx, int wy, const std::optional<QString>& label) {
    const double y = double(wy + 5);
    for (int i = 1; i <= 5; ++i) {
        const double cy = y + double(10 * i) - 50;
        circle(0, double(wx), cy, 5, 0, 1.5);
        line(0, double(wx), cy, 0, 7, 0);
    }
    box(0, double(wx - 15), y + 5, 30, 40, 8, QStringLiteral("BF"));
    for (int i = 1; i <= 15; ++i) {
        line(12, double(wx - 15), y + 5, double(-i), 41, 8);
        line(12, double(wx + 15), y + 5, double(i), 41, 8);
    }
    if (label) centredText(wx, int(y) + 25, *label, 15, 7);
}

}  // namespace

// ---- Worked values ----

std::optional<double> singleQuotient(double numerator, double denominator) {
    if (denominator == 0) return std::nullopt;
    const double q = numerator / denominator;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

Balance balanceOf(const std::array<double, 8>& n) {
    Balance b;
    b.left = singleQuotient((n[1] + n[2]) * n[0], n[3]);
    b.right = singleQuotient((n[5] + n[6]) * n[4], n[7]);
    if (b.left && b.right) b.tilt = *b.left > *b.right ? 5 : *b.left < *b.right ? -5 : 0;
    return b;
}

OrderNumbers drawOrderNumbers(const std::function<double()>& next) {
    OrderNumbers k;
    k.a = wholeFrom(next(), 8);
    k.b = wholeFrom(next(), 8);
    k.c = wholeFrom(next(), 8);
    k.d = wholeFrom(next(), 8);
    k.n = wholeFrom(next(), 8);
    k.e = wholeFrom(next(), 4);
    return k;
}

QString carriedQuotientText(double value) {
    if (std::fabs(value * 100 - std::round(value * 100)) < 1e-9) return num(double(value));
    const QString t = values::PlainText(std::round(value * 1e4) / 1e4).trimmed();
    return t.startsWith(u'.') ? QStringLiteral("0") + t : t;
}

double orderAnswer(const OrderNumbers& k) {
    return double(k.a + k.b) * k.n / k.c * k.a + (std::pow(double(k.d), k.e) + 6) - 7;
}

LikeTerms drawLikeTerms(const std::function<double()>& next) {
    LikeTerms t;
    for (int* v : {&t.first, &t.second, &t.a, &t.b, &t.constant, &t.subtractedA, &t.subtractedConstant})
        *v = wholeFrom(next(), 8);
    return t;
}

namespace {

// An expression in its simplified form: no term with a coefficient of 0, a coefficient of 1 left out, each sign
// written once (9b, -3a + 8b - 7, a + 4b + 2); 0 when every term is 0.
QString simplifiedTerms(std::initializer_list<std::pair<int, const char*>> terms) {
    QString out;
    for (const auto& [coefficient, variable] : terms) {
        if (coefficient == 0) continue;
        const int size = std::abs(coefficient);
        const QString name = QString::fromUtf8(variable);
        const QString magnitude = size == 1 && !name.isEmpty() ? name : QString::number(size) + name;
        if (out.isEmpty())
            out = coefficient < 0 ? QStringLiteral("-") + magnitude : magnitude;
        else
            out += (coefficient < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + magnitude;
    }
    return out.isEmpty() ? QStringLiteral("0") : out;
}

}  // namespace

std::array<QString, 6> likeTermsLines(const LikeTerms& t) {
    const auto n = [](int v) { return num(double(v)); };
    return {n(t.first) + "a + " + n(t.second) + "a - a",
            "(" + n(t.first) + " + " + n(t.second) + " - 1)a",
            simplifiedTerms({{t.first + t.second - 1, "a"}}),
            n(t.a) + "a + " + n(t.b) + "b + " + n(t.constant) + " - " + n(t.subtractedA) + "a + b - " +
                n(t.subtractedConstant),
            "(" + n(t.a) + "a  - " + n(t.subtractedA) + "a) + (" + n(t.b) + "b + 1b) + (" + n(t.constant) + " - " +
                n(t.subtractedConstant) + ")",
            simplifiedTerms({{t.a - t.subtractedA, "a"}, {t.b + 1, "b"}, {t.constant - t.subtractedConstant, ""}})};
}

std::optional<double> complexAnswer(const std::array<double, 6>& n) {
    return singleQuotient(n[4] - n[1] * n[3], n[1] * n[2] + n[0] - n[5]);
}

QString complexAnswerText(double answer) {
    return answer < 0 ? QStringLiteral("-") + values::NumberText(-answer, 1) : values::NumberText(answer, 1);
}

// ---- The window ----

Algebra0::Algebra0() : KitWindow(algebraFrame(AlgebraWindow::Algebra0)) {}

std::span<const Page> Algebra0::pages() const {
    return pageTable();
}

void Algebra0::createOwnControls(QWidget*) {
    layOutValuePanel(*this, {.firstButton = {120, 120, 1000, 375}, .pitch = 1050, .triggers = kTriggerPlaces});
}

void Algebra0::Proc_1() {
    // The set-up draws the page as it stands and then ends any revealed answers.
    KitWindow::Proc_1();
    answersShown_ = false;
    shell::RevealAnswers = false;
}

void Algebra0::results() {
    // The calculations button reveals the answers through this call; they stay until "Next Example" or a set-up.
    if (shell::RevealAnswers && page() == 2) answersShown_ = true;
    KitWindow::results();
}

void Algebra0::drawPage(int p) {
    switch (p) {
        case 0:
            return DrawPerimeterAreaPage();
        case 1:
            return DrawBalancePage();
        case 2:
            return DrawAlgebraRulesPage();
        case 3:
            return DrawOrderOfOperationsPage();
        case 4:
            return DrawAdditionSubtractionPage();
        case 5:
            return DrawMultiplicationDivisionPage();
        case 6:
            return DrawLikeTermsPage();
        case 7:
            return DrawComplexEquationPage();
        default:
            return;
    }
}

void Algebra0::Trigger_Click(int index) {
    const int p = page();
    if (p < 0 || p > 7) return;
    const bool stepsOrRedraws = p == 2 || p == 3 || p == 6;
    if (stepsOrRedraws && index == 0) {
        if (p == 2) {
            ExampleStep = int16_t(nextShorthandStep(ExampleStep));
            answersShown_ = false;
        }
        results();
    } else if (index == (stepsOrRedraws ? 1 : 0)) {
        shell::editor_Click(6);
    }
}

void Algebra0::DrawPerimeterAreaPage() {
    captionPage();
    const double a = WidthA, b = HeightB;
    const double s = 250 / (a + b), w = s * a, h = s * b * 0.75;
    // Without a width and height to scale by, the rectangle has no size: only its texts are drawn.
    if (a + b != 0 && std::isfinite(w) && std::isfinite(h)) {
        box(0, 250, 25, w, h, 12, QStringLiteral("BF"));
        box(12, 250, 25, w, h, 2, QStringLiteral("B"));
        horizontalDimension(250, 25 + h + 10, int(vb::roundHalfEven(w / 2)), 2, "a = " + values::LengthText(a), true,
                            true);
        verticalDimension(250 + w + 10, 25 + h, h / 2 - 8, 2, false, "b = " + values::LengthText(b), true, true);
    }
    // The worked lines write the values with every digit they hold (1.234 × 5.678), so that they give the results
    // below them, which are worked from the values themselves.
    const QString A = workedValue(a), B = workedValue(b);
    struct Line {
        int x, y, colour;
        QString formula;
        QString worked{};
        int style = drawing::PlainText;
    };
    const Line lines[] = {
        {20, 180, 2, u("Perimeter (c)"), {}, drawing::Underlined},
        {20, 205, 2, u("c = a + b + a + b"), A + " + " + B + " + " + A + " + " + B},
        {20, 225, 2, u("c = 2a + 2b"), "2 " + x() + " " + A + " + 2 " + x() + " " + B},
        {20, 245, 2, u("c = 2(a + b)"), "2 " + x() + " (" + A + " + " + B + ")"},
        {20, 265, 2, "c = " + values::LengthText(2 * a + 2 * b)},
        {380, 180, 12, u("Area (d)"), {}, drawing::Underlined},
        {380, 205, 12, "d = a " + x() + " b", A + " " + x() + " " + B},
        {380, 225, 12, u("d = ab ")},
        {380, 245, 12, "d = " + values::AreaText(a * b)},
    };
    for (const Line& l : lines) {
        text(l.x, l.y, l.formula, l.colour, 10, true, l.style);
        if (!l.worked.isEmpty()) text(penX() + 20, l.y + 2, l.worked, 9, 8);
    }
    text(20, 295,
         "Note. 2a is the same as 2 " + x() + " a   :   2(a + b) = 2 " + x() + " (a + b)   :   ab = a " + x() + " b", 0,
         8);
}

void Algebra0::DrawBalancePage() {
    captionPage();
    const Balance bal = balanceOf({N1, N2, N3, N4, N5, N6, N7, N8});
    const auto weightText = [](const std::optional<double>& e) -> std::optional<QString> {
        if (!e) return std::nullopt;
        return num(*e);
    };
    // Each arm from the pivot, its weight hanging from its end (the tilt is not stretched by the y scale).
    for (const auto& [angle, value] :
         {std::pair{double(bal.tilt), bal.right}, std::pair{double(bal.tilt + 180), bal.left}}) {
        draw([armAngle = angle] { drawing::DrawLineAtAngle(16, 350, 47, 150, armAngle, 3, 0); });
        const double r = radians(angle);
        const int ex = int(vb::roundHalfEven(350 + 150 * std::cos(r)));
        const int ey = int(vb::roundHalfEven(47 - 150 * std::sin(r) / kAlgebraYScale));
        DrawBalanceWeight(ex, ey + 40, weightText(value));
    }
    circle(-2, 350, 47, 5, 12);
    fraction(80, 295, QString(), false, "N1 " + x() + " (N2 + N3)", u("N4"), 9, 8);
    fraction(430, 295, QString(), false, "N5 " + x() + " (N6 + N7)", u("N8"), 12, 8);

    struct Side {
        int x;
        double factor, first, second, denominator;
        std::optional<double> value;
        int colour, resultY;
        const char* cancels;
    };
    const Side sides[] = {{50, N1, N2, N3, N4, bal.left, 9, 250, "N1 and N4 cancel above and below the line."},
                          {400, N5, N6, N7, N8, bal.right, 12, 240, "N5 and N8 cancel above and below the line."}};
    for (size_t i = 0; i < 2; ++i) {
        const Side& s = sides[i];
        fraction(s.x, 200, QStringLiteral("Expression %1.").arg(i + 1), false,
                 num(s.factor) + " " + x() + " (" + num(s.first) + " + " + num(s.second) + ")", num(s.denominator),
                 s.colour, 10, true);
        // A side without a value (a zero denominator) says so in place of its result.
        if (!s.value && s.denominator == 0) {
            text(s.x, s.resultY, "Result " + notWorked(), s.colour, 8, true);
        } else if (s.value && s.factor != s.denominator) {
            text(s.x, s.resultY, "Result = " + values::GeneralText(*s.value), s.colour, 10, true);
        } else if (s.value) {
            text(s.x + 85, 250, num(s.first) + " + " + num(s.second) + " = " + values::GeneralText(*s.value), s.colour,
                 10, true);
            text(s.x, 230, u(s.cancels), 2, 8);
            text(s.x, 268, u("Brackets no longer necessary."), 2, 8);
        }
        // The sign between the sides says how they compare, as the beam does; none where a side has no value.
        if (i == 0 && bal.left && bal.right)
            text(320, 200, bal.tilt > 0 ? u(">") : bal.tilt < 0 ? u("<") : u("="), 0, 20, true);
    }
    text(585, 65, u("Algebra Editor."), 8, 8, false, drawing::Underlined);
    text(585, 85, u("(a * (b + c)) / d "), 8, 8);
    text(585, 105, u("(p * (q + s)) / t "), 8, 8);
}

void Algebra0::DrawAlgebraRulesPage() {
    captionPage();
    drawShorthandRules(ExampleStep, VariableA, VariableB, answersShown_);
}

void Algebra0::DrawOrderOfOperationsPage() {
    captionPage();
    // New numbers for the page choice and "New Values"; any other redraw shows the same expression.
    if (firstDrawOfChange() || LeadingFactor == 0) {
        vb::RandomizeFromClock();
        const OrderNumbers k = drawOrderNumbers(vb::Rnd);
        VariableA = double(k.a);
        VariableB = double(k.b);
        VariableC = double(k.c);
        VariableD = double(k.d);
        LeadingFactor = int16_t(k.n);
        PowerExponent = int16_t(k.e);
    }
    const double a = VariableA, b = VariableB, c = VariableC, d = VariableD, n = LeadingFactor, e = PowerExponent;
    const double s = a + b, p = s * n, q = p / c, m = q * a, w = std::pow(d, e), w6 = w + 6, t = w + m + 6;
    const auto f = [](double v) { return num(double(v)); };
    const QString X = " " + x() + " ";
    const QString power = f(d) + "^" + f(e);
    struct Segment {
        int gap;
        QString text;
        bool marked = false;
    };
    struct Step {
        std::vector<Segment> segments;
        const char* note;
    };
    const Step steps[] = {
        {{{0, f(n)},
          {0, "(" + f(a) + " + " + f(b) + ") ", true},
          {5, " / " + f(c) + X + f(a) + " + (" + power + " + 6) - 7"}},
         "Working Left to right calculate first parenthesis."},
        {{{0, f(n) + X + f(s) + " / " + f(c) + X + f(a) + " + ("}, {1, power, true}, {5, u("+ 6) - 7")}},
         "Find exponent value within parenthesis."},
        {{{0, f(n) + X + f(s) + " / " + f(c) + X + f(a) + " + "}, {5, "(" + f(w) + " + 6)", true}, {5, u(" - 7")}},
         "Add values and remove parenthesis."},
        {{{0, f(n) + X + f(s), true}, {5, " / " + f(c) + X + f(a) + " + " + f(w6) + " - 7"}},
         "Working left to right complete first multiplication."},
        {{{0, f(p) + " / " + f(c), true}, {5, x() + " " + f(a) + " + " + f(w6) + " - 7"}},
         "Left to right carry out division."},
        {{{0, carriedQuotientText(q) + X + f(a), true}, {5, " + " + f(w6) + " - 7"}}, "Complete multiplication."},
        {{{0, f(m) + " + " + f(w6), true}, {5, u(" - 7")}}, "Complete addition."},
        {{{0, f(t) + " - 7", true}}, "Complete subtraction."},
        {{{0, f(t - 7)}}, "Answer."},
    };
    int y = 35;
    for (const Step& step : steps) {
        bool first = true;
        for (const Segment& seg : step.segments) {
            text(first ? 50 : penX() + seg.gap, y, seg.text, seg.marked ? 12 : 0, 10, true);
            first = false;
        }
        text(penX() + 20, y + 5, u(step.note), 9, 8);
        y += 25;
    }
    text(430, 230, u("Parenthesis ( ) or Brackets [ ]."), 6, 8);
    text(430, 250, "Exponents  n^2 same as n" + vb::Chr(178), 6, 8);
    text(430, 270, u("Multiplication and Division from left to right."), 6, 8);
    text(430, 290, u("Addition and Subtraction from left to right."), 6, 8);
}

void Algebra0::DrawAdditionSubtractionPage() {
    captionPage();
    text(500, 270, "N1 = " + num(N1), 12, 10, true);
    text(500, 290, "N2 = " + num(N2), 12, 10, true);
    const QString n1 = num(N1), n2 = num(N2);
    section(10, 500, "Addition", 5);
    const EquationColumns addition{195, 200, 5, 9}, subtraction{195, 200, 2, 9};
    for (const Equation& e : {
             Equation{25, n1 + " = ", n2 + " + a", "Subtract " + n2 + " from each side.", 28},
             Equation{50, n1 + " - " + n2 + " = ", n2 + " + a - " + n2, u("Rearrange R.H. side."), 53},
             Equation{75, n1 + " - " + n2 + " = ", " a + " + n2 + " - " + n2, u("Calculate each side."), 78},
             Equation{100, num(N1 - N2) + " = ", u(" a"), u("Swap variable 'a' to L.H.S."), 103},
             Equation{125, u("a = "), num(N1 - N2)},
         })
        drawEquation(addition, e);
    text(350, 150, u("Insert each line into the Algebra Editor and"), 9, 8);
    text(350, 165, u("modify the value for a. Check for TRUE or FALSE."), 9, 8);
    section(185, 500, "Subtraction", 2);
    for (const Equation& e : {
             Equation{200, "a - " + n1 + " = ", n2, "Add " + n1 + " to each side.", 203},
             Equation{225, "a - " + n1 + " + " + n1 + " = ", n2 + " + " + n1, u("Calculate each side."), 228},
             Equation{250, u("a = "), n2 + " + " + n1, u("Add R.H.S."), 253},
             Equation{275, u("a = "), num(N2 + N1)},
         })
        drawEquation(subtraction, e);
}

void Algebra0::DrawMultiplicationDivisionPage() {
    captionPage();
    text(550, 270, "N1 = " + num(N1), 12, 10, true);
    text(550, 290, "N2 = " + num(N2), 12, 10, true);
    const QString n1 = num(N1), n2 = num(N2);
    const EquationColumns multiplication{200, 205, 2, 4}, division{200, 205, 9, 4};
    const auto rightFraction = [](int y, const QString& numerator, const QString& denominator, int colour) {
        fraction(205, y, QString(), true, numerator, denominator, colour, 10, true);
    };

    section(10, 500, "Multiplication", 2);
    // With a coefficient of 0 there is nothing to divide by: the page says what 0a = N2 means instead.
    if (N1 == 0) {
        drawEquation(multiplication, {25, n1 + "a", " = " + n2, zeroCoefficientText(N2), 30});
    } else {
        drawEquation(multiplication, {25, n1 + "a", " = " + n2, "Divide each side by " + n1, 30});
        fractionEndingAt(200, 60, n1 + "a", n1, 2);
        rightFraction(60, n2, n1, 2);
        noteAfter(65, "Cancel " + n1 + " L.H.S and divide R.H.S. by " + n1, 4);
        drawEquation(multiplication, {90, u("a"), " = " + num(N2 / N1), u("Answer.")});
    }

    section(165, 500, "Division", 9);
    fractionEndingAt(200, 190, u("a"), n1, 9);
    text(205, 190, " = " + n2, 9, 10, true);
    // a ÷ 0 = N2 has no solution: the page says so in place of the steps.
    if (N1 == 0) {
        noteAfter(195, "a " + QString(vb::Chr(247)) + " 0 cannot be worked: division by zero.", 4);
    } else {
        noteAfter(195, "Multiply each side by " + n1, 4);
        const int width = textRight(200, 225, x() + " " + n1, 9, 10, true);
        fractionEndingAt(200 - width - 5, 225, u("a"), n1, 9);
        text(205, 225, " = " + n2 + " " + x() + " " + n1, 9, 10, true);
        noteAfter(230, "Cancel " + n1 + " L.H.S and multiply R.H.S. by " + n1, 4);
        drawEquation(division, {250, u("a"), " = " + num(N2 * N1), u("Answer.")});
    }
    text(20, 295, u("Number rounding has been applied in all topics when comparing in the Algebra Editor."), 0, 8);
}

void Algebra0::DrawLikeTermsPage() {
    captionPage();
    // New numbers for the page choice and "New Values"; any other redraw shows the same expressions.
    if (firstDrawOfChange() || Terms.first == 0) {
        vb::RandomizeFromClock();
        Terms = drawLikeTerms(vb::Rnd);
    }
    const std::array<QString, 6> lines = likeTermsLines(Terms);
    const char* const notes[] = {"Group the coefficients.",        "Calculate the coefficients inside the brackets.",
                                 "Simplified expression.",         "Group the terms with the same variables.",
                                 "Calculate inside the brackets.", "Simplified expression."};
    const int ys[] = {50, 85, 120, 195, 220, 245};
    section(10, 400, "Add and Subtract Coefficients", 12);
    section(165, 400, "Add and Subtract Like Terms", 6);
    for (size_t i = 0; i < lines.size(); ++i) {
        text(100, ys[i], lines[i], i < 3 ? 12 : 6, 10, true);
        text(penX() + 20, ys[i] + 3, u(notes[i]), 9, 8);
    }
    text(20, 295, "Note a = 1 " + x() + " a. : 0a = 0 : negative values are enclosed in brackets.", 0, 8);
}

void Algebra0::DrawComplexEquationPage() {
    captionPage();
    const double n[] = {N1, N2, N3, N4, N5, N6};
    for (int i = 0; i < 6; ++i) text(20, 30 + 20 * i, QStringLiteral("N%1 = ").arg(i + 1) + num(n[i]), 12, 10, true);
    const QString X = " " + x() + " ";
    const QString c = num(N2 * N3 + N1), k = num(N2 * N4), r = num(N5 - N2 * N4), fin = num(N2 * N3 + N1 - N6),
                  n1 = num(N1), n5 = num(N5), n6 = num(N6);
    const QString right = n5 + " + " + n6 + X + "a";
    const EquationColumns columns{300, 305, 6, 9};
    for (const Equation& e : {
             Equation{15, n1 + X + "a + " + num(N2) + X + "(" + num(N3) + X + "a + " + num(N4) + ") = ", right},
             Equation{40, n1 + X + "a + " + num(N2 * N3) + X + "a + " + k + " = ", right,
                      u("Multiply out the brackets."), 43},
             Equation{65, c + X + "a + " + k + " = ", right, u("Add L.H.S coefficients for a."), 68},
             Equation{90, c + X + "a + " + k + " - " + k + " = ", right + " - " + k,
                      "Subtract " + k + " from each side.", 92},
             Equation{115, c + X + "a = ", r + " + " + n6 + X + "a", "Cancel " + k + " from each side.", 118},
             Equation{140, c + X + "a - " + n6 + X + "a = ", r + " + " + n6 + X + "a - " + n6 + X + "a",
                      "Subtract " + n6 + X + "a from each side.", 143},
             Equation{165, fin + X + "a = ", r, "Cancel " + n6 + X + "a from each side.", 168},
         })
        drawEquation(columns, e);
    // With a final coefficient of 0 there is nothing to divide by: the page says what 0 × a = r means instead.
    const std::optional<double> answer = complexAnswer({N1, N2, N3, N4, N5, N6});
    if (N2 * N3 + N1 - N6 == 0) {
        text(100, 203, zeroCoefficientText(N5 - N2 * N4), 9, 8);
    } else {
        fractionEndingAt(280, 200, fin + X + "a", fin, 6);
        fraction(290, 200, QString(), true, r, fin, 6, 10, true);
        noteAfter(203, "Divide each side by " + fin + " and cancel L.H.S.", 9);
        drawEquation(columns,
                     {235, u(" a = "), answer ? std::optional<QString>(complexAnswerText(*answer)) : std::nullopt,
                      u("Best answer that will satisfy [a]."), 238});
    }
    text(10, 250, "Note " + n1 + "a is the same as " + n1 + " " + x() + " a.", 0, 8);
    text(10, 265, u("Using the Algebra Editor insert the complete equation and test"), 0, 8);
    text(10, 280, u("for TRUE or FALSE as only one value for [a] will satisfy both sides."), 0, 8);
    text(10, 295, u("Number rounding may still not completely balance the equation."), 0, 8);
}

void Algebra0::TheoryButton() {
    static const TheoryNotes kTheory[] = {
        {"Algebra is a mathematical sentence: it expresses quantities and the relations between them as a string of "
         "letters and numbers.",
         "A formula states a problem so that it can be reorganised and simplified. Here it is shown on the perimeter "
         "and area of a rectangle or square; once in its simplest form it serves every problem of the same kind.",
         "The two variables are [a] and [b]. The perimeter [c] is the total of the four sides, two of length a and "
         "two of length b; the area [d] is the width a times the height b. The values are applied only at the final "
         "step.",
         "The expression of the perimeter simplifies to a more familiar form, while the area needs no "
         "simplification. By convention the multiplication signs are left out."},
        {"An equation is two expressions separated by an equals sign; solving it needs the two to balance.",
         "The aim is to simplify each expression to its most basic terms while the two still balance.",
         "An exercise: give N1 and N4 the same value, so that they cancel and leave the sum of N2 and N3, and watch "
         "the equation go out of balance; then do the same on the other side to restore it.",
         "An exercise for the Algebra Editor: enter the same expressions with variables in place of N1, N2 and so "
         "on, and find values, different for each expression, that still balance the equation."},
        {"Algebraic rules simplify and solve equations without the actual values, algebra being a shorthand for "
         "numbers. The page shows twelve of the most common forms with their expansion.",
         "An equals sign separates each simplification. Change the variables, work the answer out by hand and "
         "check it on a scientific calculator.",
         "An expression has no [=] sign, for example 2ab^2 + bc + d, [^] being the programming symbol for an "
         "exponent. An equation contains [=]. Variables are the letters that stand for values.",
         nullptr},
        {"The order in which operations are carried out is agreed by convention, so that the same answer always "
         "results.",
         "Calculators and programs apply the same order (precedence), though some very early calculators do not.",
         "Brackets come first, worked inside from left to right; each bracket is a small sub-expression that could "
         "be replaced by its value. [^] stands for an exponent.",
         "Then multiplication and division, and then addition and subtraction, each in the order they appear from "
         "left to right, following the commutative and associative rules. Square roots are handled like brackets "
         "and fractions as divisions. Enter each line into the Algebra Editor to check that every stage gives the "
         "same answer."},
        {"The simplest equations involve only addition and subtraction. Whatever is done to one side of [=] must "
         "be done to the other.",
         "The aim is the variable on one side, usually the left, and the numbers on the right-hand side; its value "
         "is found only after simplifying.",
         "Adding or subtracting a value on both sides lets terms that combine to zero cancel: choose the opposite "
         "of the operation in the given equation.",
         "The upper (addition) example is simplified by subtraction and the lower (subtraction) example by "
         "addition. With constants and variables, the numbers are added or subtracted first to isolate the "
         "variables."},
        {"Multiplication and division equations must balance in the same way.",
         "The same variables or numbers above and below the line cancel; the aim is to isolate the wanted "
         "variable, usually on the left.",
         "N1 serves as a coefficient in a fixed relation to the variable [a]. Coefficients and constants can be "
         "changed here: a coefficient stays a coefficient when it is divided, multiplied or cancelled, whereas a "
         "variable can stand for any value.",
         "A multiplication equation is solved by applying division before cancelling, a division equation by "
         "multiplication."},
        {"Only like terms can be added or subtracted: with a for apples and b for bananas, both together become "
         "[f] for fruit.",
         "A term combines coefficients and variables separated by an operator; 5y and 6y are like terms, and "
         "constants are like terms too.",
         "Like numbers or coefficients combine when they stand on their own or with a common variable; subtraction "
         "is turned into addition by the rules for signed numbers.",
         "This page only simplifies the expression; it does not solve it."},
        {"The aim is the value of [a] that satisfies both sides.",
         "The constants are moved to the right-hand side by subtraction and cancelling, then the terms in [a] are "
         "brought to the left.",
         "[a] is then isolated by dividing each side.",
         "Number rounding may show a balance as FALSE in the Algebra Editor; then enter each side separately and "
         "compare the results for [a]. A small imbalance is acceptable, and for some combinations of N1 to N6 a "
         "near balance is impossible: start from the default values and change them slightly."},
    };
    if (page() == 2) {
        std::array<QString, 4> notes;
        for (int i = 0; i < 3; ++i) notes[size_t(i)] = u(kTheory[2][size_t(i)]);
        notes[3] = u("A solution is the value that makes an equation true, for example x / 25 = 4 gives x = 100. A "
                     "term is a part added or subtracted, a constant a fixed value, and a coefficient the numerical "
                     "part of a term, as in 5x") +
                   vb::Chr(178) + u(", 5 being the coefficient.");
        showTheory(notes);
        return;
    }
    showPageTheory(kTheory);
}

}  // namespace topics::algebra
