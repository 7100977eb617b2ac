// Boolean algebra: postulates, theorems and simplification, each drawn with gates that print their levels.
#include "topics/digital/BooleanAlgebra.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Logic.h"
#include "shell/Framework.h"

#include <QPushButton>
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

namespace topics::digital {

namespace sym = drawing::symbols;

namespace {

constexpr const char* kName = "BooleanAlgebra";
constexpr Triggers kShowA{kShown}, kShowAB{kShown, kShown}, kShowABC{kShown, kShown, kShown};

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table = framePages(
        kName, {
                   {.title = "Boolean Postulates in logic 0 and 1.", .triggers = kShowA},
                   {.title = "Commutative and Associative Rules.", .triggers = kShowABC},
                   {.title = "Identity.", .triggers = kShowA},
                   {.title = "Absorption and Negating Rules.", .triggers = kShowAB},
                   {.title = "Distributive Rules.", .triggers = kShowABC},
                   {.title = "De Morgan's Theorems.", .triggers = kShowAB},
                   {.title = "Simplifying using Boolean Theorem's.", .triggers = kShowABC},
                   {.title = "Simplifying using DeMorgan's Theorem's.", .triggers = kShowAB},
               });
    return table;
}

QString one() { return QStringLiteral("1"); }
QString zero() { return QStringLiteral("0"); }
bool isOne(const QString& level) { return level == QLatin1String("1"); }
QString level(bool b) { return b ? one() : zero(); }

// ---- Bars over terms ----
//
// A mask beside a text marks the characters a bar covers: '_' in the first mask puts a bar along the text's top
// edge, in the second mask a bar 2 units higher (the outer bar of a double negation). Each run of marks is one bar,
// measured on the printed font so the bar stays over its letters at every scale.

void drawBars(int x, int y, const QString& s, int colour, bool bold, const char* mask, int raise) {
    if (!mask) return;
    int lead = 0;
    while (lead < s.size() && s[lead].isSpace()) ++lead;
    const QString printed = s.trimmed();
    const QString marks = QString::fromUtf8(mask).mid(lead);
    draw([&] {
        drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(8), bold);
        const int n = int(std::min(marks.size(), printed.size()));
        for (int i = 0; i < n;) {
            if (marks[i] != u'_') {
                ++i;
                continue;
            }
            int j = i;
            while (j < n && marks[j] == u'_') ++j;
            const double from = drawing::textWidth(printed.left(i));
            const double to = drawing::textWidth(printed.left(j));
            const double left = double(x + from + 0.5);
            const double length = double(std::max(2.0, to - from - 1.5));
            drawing::DrawLine(0, left, double(y - raise), drawing::Relative, length, 0, colour, drawing::kLine);
            i = j;
        }
    });
}

void bars(int x, int y, const QString& s, int colour, bool bold, const char* lower, const char* upper = nullptr) {
    drawBars(x, y, s, colour, bold, lower, 0);
    drawBars(x, y, s, colour, bold, upper, 2);
}

// A text of the page with its bars; returns the printed width.
int barredText(int x, int y, const QString& s, int colour, bool bold, const char* lower = nullptr,
               const char* upper = nullptr) {
    const int width = text(x, y, s, colour, 8, bold);
    bars(x, y, s, colour, bold, lower, upper);
    return width;
}

// ---- The five gate procedures: the symbol, each input's label and level beside it, the output at its nose ----

void twoInputGate(Gate gate, int x, int y, const QString& label1, const QString& level1, const QString& label2,
                  const QString& level2, int colour1, int colour2, int outputColour) {
    draw([&] {
        switch (gate) {
            case Gate::Or: sym::SmallOrGateSymbol(x - 25, y); break;
            case Gate::And: {
                int at = x - 10;
                sym::SmallAndGateSymbol(at, y);
                break;
            }
            case Gate::Nand: {
                int at = x - 15;
                sym::SmallNandGateSymbol(at, y);
                break;
            }
            case Gate::Nor: sym::SmallNorGateSymbol(x - 22, y); break;
            case Gate::Xor: return;
        }
        drawing::PrintText(label1.isEmpty() ? x - 53 : x - 75, y - 12, label1 + level1, colour1, 8, 0, 0);
        drawing::PrintText(label2.isEmpty() ? x - 53 : x - 75, y + 1, label2 + level2, colour2, 8, 0, 0);
        drawing::PrintText(x + 40, y - 6, gateLevel(gate, level1, level2), outputColour, 8, 0, 0);
    });
}

void notGate(int x, int y, const QString& label, const QString& input, int colour, int outputColour) {
    draw([&] {
        sym::SmallInverterSymbol(x - 40, y);
        drawing::PrintText(label.isEmpty() ? x - 53 : x - 75, y - 7, label + input, colour, 8, 0, 0);
        drawing::PrintText(x + 40, y - 6, notLevel(input), outputColour, 8, 0, 0);
    });
}

// ---- The table-drawn parts of the pages ----

// Where a gate input's level comes from: an input, a fixed level, or a node the page works out.
enum class Source { A, B, C, Zero, One, Empty, NotA, NotB, AandB, AorB, BandC, BorC, AandC, AorC, NandAB, NorNotAB };

struct Levels {
    bool a, b, c;
    QString text(Source s, const BooleanAlgebra& w) const {
        switch (s) {
            case Source::A: return w.InputA;
            case Source::B: return w.InputB;
            case Source::C: return w.InputC;
            case Source::Zero: return zero();
            case Source::One: return one();
            case Source::Empty: return {};
            case Source::NotA: return level(!a);
            case Source::NotB: return level(!b);
            case Source::AandB: return level(a && b);
            case Source::AorB: return level(a || b);
            case Source::BandC: return level(b && c);
            case Source::BorC: return level(b || c);
            case Source::AandC: return level(a && c);
            case Source::AorC: return level(a || c);
            case Source::NandAB: return level(!(a && b));
            case Source::NorNotAB: return level(!(!a || b));
        }
        return {};
    }
};

struct Input {
    const char* label;
    Source source;
    int colour;
};
struct GateRow {
    Gate gate;
    int x, y;
    Input in1, in2;
    int outputColour;
};
struct Txt {
    int x, y;
    const char* s;
    int colour;
    bool bold = false;
    const char* bar = nullptr;
    const char* bar2 = nullptr;
};
struct Wire {
    int x, y;
    const char* s;
};

struct Layout {
    std::vector<Txt> texts;
    std::vector<int> rules;  // the light grey rules 530 long from x 20 at these y
    std::vector<GateRow> gates;
    std::vector<Wire> wires;
};

constexpr Source A = Source::A, B = Source::B, C = Source::C;
constexpr const char* kA = "A = ";
constexpr const char* kB = "B = ";
constexpr const char* kC = "C = ";
constexpr const char* kNode = "";

void drawTexts(const std::vector<Txt>& texts) {
    for (const Txt& t : texts) barredText(t.x, t.y, QString::fromUtf8(t.s), t.colour, t.bold, t.bar, t.bar2);
}

void drawLayout(const Layout& l, const BooleanAlgebra& w) {
    const Levels v{isOne(w.InputA), isOne(w.InputB), isOne(w.InputC)};
    drawTexts(l.texts);
    for (int y : l.rules) line(0, 20, double(y), 530, 0, 7);
    for (const GateRow& g : l.gates)
        twoInputGate(g.gate, g.x, g.y, QString::fromUtf8(g.in1.label), v.text(g.in1.source, w),
                     QString::fromUtf8(g.in2.label), v.text(g.in2.source, w), g.in1.colour, g.in2.colour,
                     g.outputColour);
    for (const Wire& wire : l.wires) commands(double(wire.x), double(wire.y), QString::fromUtf8(wire.s));
}

const Layout kCommutative{
    {{20, 20, "Commutative 1a.    A . B = B . A", 5, true},
     {20, 50, "Commutative 1b.    A + B = B + A", 5, true},
     {20, 80, "Associative 2a.   (A . B) . C = A . (B . C)", 2, true},
     {20, 200, "Associative 2b.   (A + B) + C = A + (B + C)", 4, true},
     {20, 35, "Inputs are interchangeable.", 0},
     {20, 100, "Inputs can be grouped in any way.", 0},
     {20, 220, "Inputs can be grouped in any way.", 0},
     {400, 90, "(A . B)", 5},
     {500, 150, "(A . B) . C", 2},
     {130, 173, "(B . C)", 5},
     {230, 145, "A . (B . C)", 2},
     {400, 220, "(A + B)", 2},
     {500, 280, "(A + B) + C", 4},
     {130, 303, "(B + C)", 2},
     {230, 275, "A + (B + C)", 4}},
    {70, 190},
    {{Gate::And, 350, 25, {kA, A, 4}, {kB, B, 1}, 5},
     {Gate::And, 490, 25, {kB, B, 1}, {kA, A, 4}, 5},
     {Gate::Or, 350, 55, {kA, A, 4}, {kB, B, 1}, 5},
     {Gate::Or, 490, 55, {kB, B, 1}, {kA, A, 4}, 5},
     {Gate::And, 380, 110, {kA, A, 4}, {kB, B, 1}, 5},
     {Gate::And, 480, 140, {kNode, Source::AandB, 15}, {kC, C, 9}, 2},
     {Gate::And, 110, 165, {kB, B, 1}, {kC, C, 9}, 5},
     {Gate::And, 210, 135, {kA, A, 4}, {kNode, Source::BandC, 15}, 2},
     {Gate::Or, 380, 240, {kA, A, 6}, {kB, B, 3}, 2},
     {Gate::Or, 480, 270, {kNode, Source::AorB, 15}, {kC, C, 5}, 4},
     {Gate::Or, 110, 295, {kB, B, 3}, {kC, C, 5}, 2},
     {Gate::Or, 210, 265, {kA, A, 6}, {kNode, Source::BorC, 15}, 2}},
    {{415, 110, "c0 d24 r30"}, {415, 240, "c0 d24 r30"}, {145, 165, "c0 u24 r30"}, {145, 295, "c0 u24 r30"}}};

const Layout kIdentity{
    {{20, 20, "Identity 3a.    A.A = A", 5, true},
     {20, 50, "Identity 3b.    A + A = A", 5, true},
     {20, 85, "Defining 4a.    A.1 = A", 6, true},
     {20, 115, "Defining 4b.    A + 0 = A", 6, true},
     {20, 150, "Defining 5a.    A . 0 = 0", 1, true},
     {20, 180, "Defining 5b.    A + 1 = 1", 1, true},
     {20, 35, "Output identical to inputs.", 0},
     {20, 100, "Output reflects state of A.", 0},
     {20, 165, "Output inhibited by fixed logic state.", 0},
     {20, 230, "Output fixed as inputs reversed.", 0}},
    {70, 135, 200, 265},
    {{Gate::And, 350, 25, {kA, A, 4}, {kA, A, 1}, 5},
     {Gate::Or, 350, 55, {kA, A, 1}, {kA, A, 4}, 5},
     {Gate::And, 350, 90, {kA, A, 3}, {kNode, Source::One, 0}, 4},
     {Gate::Or, 350, 120, {kA, A, 3}, {kNode, Source::Zero, 0}, 4},
     {Gate::And, 350, 155, {kA, A, 12}, {kNode, Source::Zero, 0}, 9},
     {Gate::Or, 350, 185, {kA, A, 12}, {kNode, Source::One, 0}, 9},
     {Gate::And, 350, 220, {kA, A, 5}, {kA, Source::NotA, 5}, 12},
     {Gate::Or, 350, 250, {kA, A, 5}, {kA, Source::NotA, 5}, 12}},
    {}};

const Layout kAbsorption{
    {{20, 20, "Absorption 7a,b.   A + A . B = A  :  A . (A + B) = A", 12, true},
     {20, 40, "Output is dependent only on A.", 0},
     {20, 55, "B is don't care.", 0},
     {20, 205, "Double Negation Rule.", 0},
     {360, 93, "(A . B)", 5},
     {460, 65, "A + (A . B)", 12},
     {130, 90, "(A + B)", 5},
     {230, 150, "A . (A + B)", 12}},
    {170},
    {{Gate::And, 340, 85, {kA, A, 1}, {kB, B, 9}, 5},
     {Gate::Or, 440, 55, {kA, A, 1}, {kNode, Source::AandB, 15}, 12},
     {Gate::Or, 110, 110, {kA, A, 1}, {kB, B, 9}, 5},
     {Gate::And, 210, 140, {kNode, Source::AorB, 15}, {kA, A, 1}, 12}},
    {{375, 85, "c0 u24 r30"}, {145, 110, "c0 d24 r30"}}};

const Layout kDistributive{
    {{20, 20, "Distributive 9a.   A . (B + C) = (A . B) + (A . C)", 9, true},
     {20, 170, "Distributive 9b.   (A + B) . (A + C) = A + (B . C)", 4, true},
     {230, 65, "A . (B + C)", 4},
     {130, 93, "(B + C)", 2},
     {420, 40, "(A . B)", 2},
     {420, 130, "(A . C)", 2},
     {485, 60, "(A . B) + (A . C)", 9},
     {140, 210, "(A + B)", 1},
     {140, 300, "(A + C)", 5},
     {200, 230, "(A + B) . (A + C)", 4},
     {480, 245, "A + (B . C)", 4},
     {380, 273, "(B . C)", 2}},
    {160},
    {{Gate::Or, 110, 85, {kB, B, 3}, {kC, C, 5}, 2},
     {Gate::And, 210, 55, {kA, A, 6}, {kNode, Source::BorC, 15}, 4},
     {Gate::And, 390, 60, {kA, A, 12}, {kB, B, 6}, 2},
     {Gate::And, 390, 120, {kA, A, 12}, {kC, C, 5}, 2},
     {Gate::Or, 480, 90, {kNode, Source::AandB, 15}, {kNode, Source::AandC, 15}, 9},
     {Gate::Or, 110, 230, {kA, A, 3}, {kB, B, 9}, 1},
     {Gate::Or, 110, 290, {kA, A, 3}, {kC, C, 12}, 5},
     {Gate::And, 200, 260, {kNode, Source::AorB, 15}, {kNode, Source::AorC, 15}, 4},
     {Gate::And, 360, 265, {kB, B, 9}, {kC, C, 12}, 2},
     {Gate::Or, 460, 235, {kA, A, 3}, {kNode, Source::BandC, 15}, 4}},
    {{145, 85, "c0 u24 r30"},
     {395, 265, "c0 u24 r30"},
     {425, 120, "c0 u24 r30 bu12 l30 u24"},
     {145, 290, "c0 u24 r30 bu12 l30 u24"}}};

// Example 2 of the Boolean simplification: (A + B) . (A + C) reduces to A + (B . C).
const Layout kSimplifyingExample2{
    {{20, 115, "Example 2.", 0, true},
     {140, 130, "(A + B)", 1},
     {140, 220, "(A + C)", 5},
     {215, 157, "(A + B) . (A + C)", 4},
     {480, 165, "A + (B . C)", 4},
     {380, 193, "(B . C)", 2},
     {50, 240, "Result = (A + B) . (A + C)", 4},
     {89, 255, "= (A . B) + (A . C) + A + (B . C)", 4},
     {300, 255, "Multiply out: Theorem 9a, A . A = A : Theorem 3a", 0},
     {89, 270, "= A . (B + 1 + C) + (B . C)", 4},
     {300, 270, "Reduce variable A by factorising.", 0},
     {89, 285, "= A + (B . C)", 4},
     {300, 285, "B + 1 + C = 1.", 0}},
    {310},
    {{Gate::Or, 110, 150, {kA, A, 3}, {kB, B, 9}, 1},
     {Gate::Or, 110, 211, {kA, A, 3}, {kC, C, 12}, 5},
     {Gate::And, 200, 180, {kNode, Source::AorB, 15}, {kNode, Source::AorC, 15}, 4},
     {Gate::And, 360, 185, {kB, B, 9}, {kC, C, 12}, 2},
     {Gate::Or, 460, 155, {kA, A, 3}, {kNode, Source::BandC, 15}, 4}},
    {{145, 210, "c0 u24 r30 bu12 l30 u24"}, {395, 185, "c0 u24 r30"}}};

// The ten postulate gates of page 0: fixed levels, every text black.
struct PostulateGate {
    int y;
    Gate gate;  // Xor stands for the inverter here
    const char* level1;
    const char* level2;
};
constexpr Gate kNot = Gate::Xor;
constexpr PostulateGate kPostulateGates[] = {
    {25, Gate::And, "0", "0"}, {55, Gate::Or, "1", "1"},  {85, Gate::And, "0", "1"},  {115, Gate::Or, "1", "0"},
    {145, Gate::And, "1", "0"}, {175, Gate::Or, "0", "1"}, {205, Gate::And, "1", "1"}, {235, Gate::Or, "0", "0"},
    // 5a (0 = NOT 1) inverts a 1, 5b (1 = NOT 0) a 0.
    {270, kNot, "1", nullptr},  {300, kNot, "0", nullptr},
};

}  // namespace

QString gateLevel(Gate gate, const QString& level1, const QString& level2) {
    return level(gateOutput(gate, isOne(level1), isOne(level2)));
}

QString notLevel(const QString& input) {
    return level(!isOne(input));
}

BooleanAlgebra::BooleanAlgebra() : KitWindow(digitalFrame(kName)) {}

std::span<const Page> BooleanAlgebra::pages() const {
    return pageTable();
}

void BooleanAlgebra::createOwnControls(QWidget*) {
    layOutDigitalPanel(*this, digitalWindow(kName).layout);
}

void BooleanAlgebra::presetDefaults(int) {
    InputA = one();
    InputB = zero();
    InputC = zero();
}

void BooleanAlgebra::setUpPage(int) {
    static const char* const kCaptions[3] = {"A = 1", "B = 1", "C = 1"};
    for (int i = 0; i < 3; ++i)
        if (QPushButton* b = trigger(i)) b->setText(QString::fromUtf8(kCaptions[i]));
}

void BooleanAlgebra::Trigger_Click(int index) {
    shell::CurrentForm = this;
    if (page() == PostulatesPage) {
        GatesShown = !GatesShown;
    } else {
        QString* const inputs[] = {&InputA, &InputB, &InputC};
        if (index >= 0 && index < 3) *inputs[index] = isOne(*inputs[index]) ? zero() : one();
    }
    results();
}

void BooleanAlgebra::captionTriggers() {
    captionTrigger(*this, 0, isOne(InputA), "A = 0", "A = 1");
    captionTrigger(*this, 1, isOne(InputB), "B = 0", "B = 1");
    captionTrigger(*this, 2, isOne(InputC), "C = 0", "C = 1");
}

void BooleanAlgebra::drawPage(int page) {
    if (page < 0 || page > DeMorganSimplifyingPage) return;
    captionPage();
    if (page != PostulatesPage) captionTriggers();
    switch (page) {
        case PostulatesPage: drawPostulates(); break;
        case CommutativeAssociativePage: drawLayout(kCommutative, *this); break;
        case IdentityPage: {
            drawLayout(kIdentity, *this);
            // Complementary 6a and 6b: the second A of each carries a bar.
            for (const auto& [y, tail] : {std::pair{215, " = 0"}, std::pair{245, " = 1"}}) {
                text(20, y, QString::fromUtf8(y == 215 ? "Complementary 6a.    A ." : "Complementary 6b.    A +"),
                     9, 8, true);
                text(penX() + 5, y, QStringLiteral("A"), 9, 8, true, drawing::Overbar);
                text(penX() + 5, y, QString::fromUtf8(tail), 9, 8, true);
            }
            // The second input of 6a and 6b is the complement of A: a bar over its label's A.
            const QString notA = QString::fromUtf8(kA) + notLevel(InputA);
            bars(275, 221, notA, 5, false, "_");
            bars(275, 251, notA, 5, false, "_");
            break;
        }
        case AbsorptionNegatingPage: {
            drawLayout(kAbsorption, *this);
            text(20, 185, QStringLiteral("Negate 8.   A = "), 9, 8, true);
            text(penX(), 185, QStringLiteral("A"), 9, 8, true, drawing::DoubleOverbar);
            draw([] { sym::SmallInverterSymbol(90, 250); });
            draw([] { sym::SmallInverterSymbol(160, 250); });
            text(75, 233, QString::fromUtf8(kA) + InputA, 4);
            text(155, 233, notLevel(InputA), 4);
            text(220, 233, level(isOne(InputA)), 4);
            break;
        }
        case DistributivePage: drawLayout(kDistributive, *this); break;
        case DeMorganTheoremsPage: drawDeMorganTheorems(); break;
        case BooleanSimplifyingPage: drawBooleanSimplifying(); break;
        case DeMorganSimplifyingPage: drawDeMorganSimplifying(); break;
    }
}

void BooleanAlgebra::drawPostulates() {
    box(470, 25, 190, 130, 11, true);
    box(470, 25, 190, 130, 1, false);
    for (const Txt& t : std::initializer_list<Txt>{{485, 40, "Boolean Gate Operators", 1, true},
                                                   {485, 60, "AND Gate.   [.]", 1, true},
                                                   {485, 80, "OR Gate.    [+]", 1, true},
                                                   {485, 110, "Logic Inversion", 1, true}})
        text(t.x, t.y, QString::fromUtf8(t.s), t.colour, 8, true);
    text(485, 130, QStringLiteral("NOT Gate."), 1, 8, true);
    text(penX() + 5, 130, zero(), 1, 8, true, drawing::Overbar);
    text(penX() + 5, 130, QStringLiteral("or"), 1, 8, true);
    text(penX() + 5, 130, one(), 1, 8, true, drawing::Overbar);

    static const Txt kPostulates[] = {
        {30, 20, "Postulate 1a.     0 . 0 = 0", 5},  {30, 50, "Postulate 1b.     1 + 1 = 1", 5},
        {30, 80, "Postulate 2a.     0 . 1 = 0", 2},  {30, 110, "Postulate 2b.     1 + 0 = 1", 2},
        {30, 140, "Postulate 3a.     1 . 0 = 0", 6}, {30, 170, "Postulate 3b.     0 + 1 = 1", 6},
        {30, 200, "Postulate 4a.     1 . 1 = 1", 1}, {30, 230, "Postulate 4b.     0 + 0 = 0", 1},
    };
    for (const Txt& t : kPostulates) text(t.x, t.y, QString::fromUtf8(t.s), t.colour, 8, true);
    text(30, 260, QStringLiteral("Postulate 5a.     0 = "), 4, 8, true);
    text(penX() + 5, 260, one(), 4, 8, true, drawing::Overbar);
    text(30, 290, QStringLiteral("Postulate 5b.     1 = "), 4, 8, true);
    text(penX() + 5, 290, zero(), 4, 8, true, drawing::Overbar);
    for (int y : {70, 130, 190, 250}) line(0, 30, double(y), 300, 0, 8);

    captionTrigger(*this, 0, GatesShown, "Clear Gates", "Show Gates");
    if (!GatesShown) return;
    for (const PostulateGate& g : kPostulateGates) {
        const QString level1 = QString::fromUtf8(g.level1);
        if (g.gate == kNot) notGate(280, g.y, QString(), level1, 0, 0);
        else twoInputGate(g.gate, 280, g.y, QString(), level1, QString(), QString::fromUtf8(g.level2), 0, 0, 0);
    }
}

void BooleanAlgebra::drawDeMorganTheorems() {
    const bool a = isOne(InputA), b = isOne(InputB);
    // A heading, then the term NOT (left) equal to the dual of its variables, each placed after the text before it.
    const auto heading = [](int y, const char* name, const char* term, const char* op, int colour) {
        text(20, y, QString::fromUtf8(name), colour, 8, true);
        const struct {
            int gap;
            const char* s;
            bool barred;
        } kParts[] = {{20, term, true}, {10, "=", false}, {10, "A", true}, {5, op, false}, {5, "B", true}};
        for (const auto& part : kParts) {
            const QString s = QString::fromUtf8(part.s);
            const int x = penX() + part.gap;
            text(x, y, s, colour, 8, true);
            if (part.barred) bars(x, y, s, colour, true, "_____");
        }
    };

    heading(20, "Dualisation 10a.", "A . B", "+", 12);
    text(20, 40, QStringLiteral("Change AND to OR and invert the variables."), 0);
    twoInputGate(Gate::Nand, 160, 105, QString::fromUtf8(kA), InputA, QString::fromUtf8(kB), InputB, 4, 3, 12);
    barredText(195, 116, QStringLiteral("A . B"), 12, false, "_____");

    // Both diagrams on the right invert A and B before their gate; the page prints the inverter levels itself.
    const auto inverters = [&](int y1, int y2, int notAY, int notBY) {
        draw([&] { sym::SmallInverterSymbol(338, y1); });
        draw([&] { sym::SmallInverterSymbol(338, y2); });
        text(305, y1 - 6, QString::fromUtf8(kA) + InputA, 4);
        text(395, notAY, level(!a), 4);
        text(305, y2 - 6, QString::fromUtf8(kB) + InputB, 3);
        text(395, notBY, level(!b), 3);
    };
    inverters(85, 126, 70, 130);
    twoInputGate(Gate::Or, 450, 105, QString(), level(!a), QString(), level(!b), 15, 15, 12);
    barredText(480, 85, QStringLiteral("A + B"), 12, false, "_   _");
    commands(410, 85, QStringLiteral("c0 d15 bd11 d15"));

    line(0, 20, 150, 530, 0, 7);
    heading(160, "Dualisation 10b.", "A + B", ".", 9);
    text(20, 180, QStringLiteral("Change OR to AND and invert the variables."), 0);
    twoInputGate(Gate::Nor, 160, 235, QString::fromUtf8(kA), InputA, QString::fromUtf8(kB), InputB, 4, 3, 9);
    barredText(195, 246, QStringLiteral("A + B"), 9, false, "_____");
    inverters(215, 256, 200, 260);
    twoInputGate(Gate::And, 450, 235, QString(), level(!a), QString(), level(!b), 15, 15, 9);
    barredText(480, 215, QStringLiteral("A . B"), 9, false, "_   _");
    commands(410, 215, QStringLiteral("c0 d14 nr5 bd12 nr5 d15"));
}

void BooleanAlgebra::drawBooleanSimplifying() {
    // Example 1: (A + NOT A) . B reduces to B.
    text(20, 5, QStringLiteral("Example 1."), 0, 8, true);
    notGate(150, 36, QString::fromUtf8(kA), InputA, 3, 15);
    text(196, 40, notLevel(InputA), 5);
    twoInputGate(Gate::Or, 250, 30, QString::fromUtf8(kA), InputA, QString(), QString(), 3, 15, 15);
    twoInputGate(Gate::And, 375, 36, QString(), one(), QString::fromUtf8(kB), InputB, 15, 4, 9);
    commands(175, 36, QStringLiteral("c0 R50 bu6 br50 r80"));
    barredText(270, 15, QStringLiteral("A + A = 1"), 0, false, "    _");
    barredText(430, 17, QStringLiteral("(A + A) . B"), 9, false, "     _");
    barredText(50, 60, QStringLiteral("Result = (A + A) . B"), 9, false, "              _");
    text(89, 75, QStringLiteral("= 1 . B"), 9);
    barredText(200, 75, QStringLiteral("A + A = 1 : Theorem 6b"), 0, false, "    _");
    text(89, 90, QStringLiteral("= B"), 9);
    text(200, 90, QStringLiteral("1 . B = B  : Theorem 4a"), 0);
    line(0, 20, 110, 530, 0, 7);

    // Example 2: (A + B) . (A + C) reduces to A + (B . C).
    drawLayout(kSimplifyingExample2, *this);
}

void BooleanAlgebra::drawDeMorganSimplifying() {
    const bool a = isOne(InputA), b = isOne(InputB);
    const QString nandAB = level(!(a && b));
    const QString notA = level(!a);
    const QString norNotAB = level(!(!a || b));

    // Example 1: NOR of NAND(A, B) and B is always 0.
    text(20, 5, QStringLiteral("Example 1."), 0, 8, true);
    twoInputGate(Gate::Nand, 250, 30, QString::fromUtf8(kA), InputA, QString::fromUtf8(kB), InputB, 3, 4, 15);
    const int nandWidth = barredText(270, 15, QStringLiteral("(A . B) = "), 12, false, " _____");
    text(std::max(322, 270 + nandWidth + 5), 15, nandAB, 12);
    twoInputGate(Gate::Nor, 375, 36, QString(), nandAB, QString::fromUtf8(kB), InputB, 15, 4, 9);
    line(0, 275, 30, 70, 0, 0);
    barredText(440, 42, QStringLiteral("(A . B) + B"), 9, false, " _____", "___________");

    text(40, 60, QStringLiteral("Result = "), 9);
    const int x1 = penX() + 5;
    barredText(x1, 60, QStringLiteral("(A . B) + B"), 9, false, " _____", "___________");
    barredText(x1 - 12, 75, QStringLiteral("= (A . B) . B"), 9, false, "   _____    _", "   _____");
    text(200, 75, QStringLiteral("Change NOR to AND invert variables : DeMorgan's Theorem."), 0);
    barredText(79, 90, QStringLiteral("= (A . B) . B"), 9, false, "            _");
    text(200, 90, QStringLiteral("Cancel double negation. : Theorem 8."), 0);
    text(79, 105, QStringLiteral("= A . 0"), 9);
    barredText(200, 105, QStringLiteral("B . B  = 0 : Theorem 6a."), 0, false, "    _");
    text(79, 120, QStringLiteral("= 0"), 9);
    text(200, 120, QStringLiteral("A . 0  = 0 : Theorem 5a."), 0);
    line(0, 20, 140, 530, 0, 7);

    // Example 2: NAND(A, B) OR NOR(NOT A, B) is NAND(A, B) itself.
    text(20, 145, QStringLiteral("Example 2."), 0, 8, true);
    twoInputGate(Gate::Nand, 215, 170, QString::fromUtf8(kA), InputA, QString::fromUtf8(kB), InputB, 3, 9, 15);
    barredText(245, 155, QStringLiteral("(A . B) = ") + nandAB, 1, false, " _____");
    notGate(250, 224, QString::fromUtf8(kA), InputA, 3, 15);
    barredText(265, 210, QString::fromUtf8(kA) + notA, 6, false, "_");
    twoInputGate(Gate::Nor, 340, 230, QString(), notA, QString::fromUtf8(kB), InputB, 15, 9, 15);
    barredText(370, 240, QStringLiteral("(A + B) = ") + norNotAB, 5, false, " _", " _____");
    twoInputGate(Gate::Or, 440, 200, QString(), nandAB, QString(), norNotAB, 15, 15, 12);
    static const char* const kTermLower = " _____     _";
    static const char* const kTermUpper = "           _____";
    barredText(470, 180, QStringLiteral("(A . B) + (A + B)"), 12, false, kTermLower, kTermUpper);
    commands(245, 170, QStringLiteral("c0 r155 d25 bd11 nr5 d24 l35 bl45 bu6 nl45"));
    twoInputGate(Gate::Nand, 450, 290, QString::fromUtf8(kA), InputA, QString::fromUtf8(kB), InputB, 3, 9, 12);
    barredText(480, 300, QStringLiteral("(A . B)"), 12, false, " _____");

    text(20, 240, QStringLiteral("Result = "), 12);
    const int x2 = penX();
    barredText(x2 + 5, 240, QStringLiteral("(A . B) + (A + B)"), 12, false, kTermLower, kTermUpper);
    static const Txt kWorking[] = {
        {0, 255, "= (A + B) + (A . B)", 12, false, "   _   _         _"},
        {0, 270, "= A + B . (1 + A)", 12, false, "  _   _"},
        {0, 285, "= (A + B)", 12, false, "   _   _"},
        {0, 300, "= (A . B)", 12, false, "   _____"},
    };
    static const char* const kReasons[] = {"DeMorgan's Theorem.", "Distribution rule: Theorem 9.",
                                           "1 + A = 1: Theorem 5b.", "DeMorgan's Theorem."};
    for (size_t i = 0; i < std::size(kWorking); ++i) {
        const Txt& t = kWorking[i];
        // The reason keeps clear of a working line that the font prints wider.
        const int width = barredText(x2 - 5, t.y, QString::fromUtf8(t.s), t.colour, false, t.bar);
        text(std::max(180, x2 - 5 + width + 8), t.y, QString::fromUtf8(kReasons[i]), 0);
    }
}

void BooleanAlgebra::TheoryButton() {
    static const std::array<const char*, 4> kTheory[8] = {
        {"A postulate is a logic assumption. Boolean logic rests on ten such assumptions about the AND, OR and NOT "
         "functions, where the output of a NOT gate is shown by an over-bar. Each function gives a defined output for "
         "given inputs, as the logic gate topics confirm.",
         "Boolean algebra is therefore a short-hand way of writing and simplifying combinations of logic symbols.",
         "The postulates are shown as pairs, where inverting the input(s) and changing the symbol (exception being "
         "the NOT gate) results in the opposite logic output.",
         "To become familiar with these postulates derive each equivalent gate and its logic inputs and compare with "
         "those shown by selecting the gate symbols. Later simplification needs no drawn gates, only the operators "
         "[.], [+] and the over-bar."},
        {"Boolean algebra theorems are the basic rules as applied to combinations of logic gates. The rules predict "
         "the outputs of the gates for each binary input condition.",
         "Note the use of Boolean symbols [.] and [+] to represent the logic gates.",
         "The Commutative rule states that the single AND and OR gate inputs are interchangeable. The Associative "
         "rule lets the inputs of an AND or OR expression be grouped in any way with the same output.",
         "However, it is worth comparing the outputs from gates at the intermediate stage as this gives a clue to the "
         "advantages of using Boolean algebra where different combinations of gates will arrive at the same "
         "solution. Later pages simplify such expressions to fewer gates."},
        {"Theorems 3 to 6 have only one binary value. The value is labelled A, and in 3a and 3b both inputs take the "
         "same level.",
         "If you write out the truth table or compare it with those derived in the logic gates topics you will "
         "confirm that for each of the gates the output will always be equal to A and so replacement with either "
         "type would work in this given situation.",
         "In theorems 4a and 4b one of the inputs has a fixed logic state, made by taking that input permanently HIGH "
         "or LOW. The output follows A, while a LOW input inhibits an AND gate, as 5a shows.",
         "For 6a and 6b, apply both logic and inverse logic or complement of A inputs (note the over-bar). A then "
         "has no effect on the output, so such a gate may be redundant or replaced by another type."},
        {"Theorems 7a,b can be proved by examination of the logic gates. Input B is a don't care: it must be held at "
         "1 or 0 (not left floating) but has no effect on the output.",
         "When we go on to look at logic simplification we will show that these gate combinations could be replaced "
         "by a continuous piece of wire.",
         "Double negation is arriving at the original logic state after passing through two inverter gates. The "
         "equation carries two over-bars and this circuit too could be replaced by a wire; double negation often "
         "arises while simplifying.",
         "If the inverted output from a logic gate needs a further inversion, then why not design the circuit to "
         "avoid the first one? Thereby cancelling the double negation."},
        {"This Boolean topic looks at finding an equivalent circuit by applying the distributive laws. In ordinary "
         "algebra this would be called factoring, which is shown later.",
         "For the moment change the logic inputs to familiarise yourself with the circuit and prove that the logic "
         "gate combinations provide the same output for the same logic input conditions and therefore one could be "
         "replaced by the other.",
         "Where there is more than one occurrence of say the A input, in a practical circuit, these would normally "
         "be connected together. A logic gate circuit can be written as an algebraic expression, and Boolean algebra "
         "simplifies the circuit by mathematical rules.",
         nullptr},
        {"Applying DeMorgan's theorems is the best way to begin simplifying combinations of logic gates. They are "
         "easy to remember: change the gate type and invert the input and output variables.",
         "For the upper diagrams the left circuit is an AND gate with an inverted output. The first theorem gives an "
         "OR gate with inverted inputs; removing the circle on the nose inverts the output too, so all the variables "
         "are inverted.",
         "In the second theorem the left gate is an OR type with an inverted output. Change it to an AND gate with "
         "two inverters on the inputs and drop the output inversion; the over-bars mark the negated expressions.",
         nullptr},
        {"Example 1. The result is derived from the expression that represents the logic diagram. By theorem 6b A OR "
         "NOT A is always 1, so the first two gates can go, and since (B . 1) is always B the AND gate goes too.",
         "Example 2. Note that variable A is applied to both OR gates. In practice the two A inputs are joined; the "
         "second line multiplies out every input combination, and A AND A = A removes one A.",
         "As variable A occurs more than once it can be reduced or taken out by factoring (similar to ordinary "
         "algebra). An OR gate with one input held at 1 always gives 1 and can be removed, leaving the expression of "
         "the right-hand diagram.",
         nullptr},
        {"DeMorgan's theorems are used to simplify the gate combinations in these two examples. The first circuit is "
         "redundant: whatever A and B, its output is always 0, so it can be removed.",
         "The second example is a logic circuit which simulates the conditions of a NAND function and therefore "
         "could be replaced with one single gate. Follow the steps and note how each expression mirrors the gate "
         "type, the over-bars inverting inputs or outputs.",
         nullptr, nullptr},
    };
    const int p = page();
    showTheory(p >= 0 && p < 8 ? kTheory[p] : std::array<const char*, 4>{});
}

}  // namespace topics::digital
