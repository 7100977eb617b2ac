// What the algebra and graph windows share: their frames, their value panel and pages, the worked rows their pages
// are tables of, and the equation-editor hint block most algebra pages end with.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace topics::kit {

// The windows built on the algebra frame.
enum class AlgebraWindow {
    AlgebraRules,
    Algebra1,
    Algebra2,
    MathematicalRules,
    PowersIndices,
    Simplifying,
    LinearEquations,
    Graphing,
    SlopeTranslation,
    Algebra0,
};

// A window's frame: its name, topic number, heading, triggers and value pairs, when its defaults are set, whether
// results clears the calculations box, the scale results leaves and whether it hides its answers.
const Frame& algebraFrame(AlgebraWindow window);

inline constexpr const char* kEditorCaption = "Equation Editor";
// The pages whose only trigger is the equation editor's.
inline constexpr Triggers kEditorTrigger{kEditorCaption};
// The y scale of the algebra pages.
inline constexpr double kAlgebraYScale = 1.28;

// The value panel of the algebra windows: the value buttons in a row with their labels below, the triggers stacked
// at the panel's right. Call from createOwnControls.
void layOutAlgebraPanel(shell::TopicWindow& window);

// A value as the algebra pages and their value labels show it: the decimal input kind's text.
QString rounded(double value);
// The same, or every digit the value was typed with where two decimals would cut it: a value label that shows it
// reads the value its page works with (1.234, not 1.23).
QString asTyped(double value);

// A page of worked rows: the calculations tools, the equation editor as its only trigger and the algebra y scale;
// a calcboxHeight of 0 leaves the calculations box as it is.
Page calculationPage(const char* title, std::vector<ValueButton> buttons, int calcboxHeight = 0);

// A separator rule across the page at y, as a skipping statement.
void separatorRule(int y, int colour);

// ---- Worked rows ----

// The texts a row's markers stand for: {a}, {b}, {c} the values' texts, {r} and {s} two results (none when the
// result failed). The signs: {*} the multiplication sign, {/} the division sign, {^2} the superscript two and
// {1/4} the one-quarter sign.
struct Fill {
    QString a{}, b{}, c{};
    std::optional<QString> r{}, s{};
};
// The pattern with its markers replaced; none when it names a result that failed.
std::optional<QString> filled(const char* pattern, const Fill& fill);

// A result for the worked lines: its number text, or none when it is not finite in single precision.
std::optional<QString> resultText(double value);

enum class Weight { Plain, Bold, Underlined, BoldUnderlined };
enum class Piece { Text, Fraction, Root };

// x of a row placed gap units after the current x (where the previous piece ended).
inline constexpr int kAfter = 1 << 20;
constexpr int after(int gap) {
    return kAfter + gap;
}

// One piece of a page: a text, a fraction (text is its name, with " = " after it when equals) or a square root
// (text is its name, numerator the radicand). A row whose text names a failed result is left out.
struct Row {
    int x = 0, y = 0;
    const char* text = "";
    int colour = 0;
    int size = 8;
    Weight weight = Weight::Plain;
    Piece piece = Piece::Text;
    const char* numerator = nullptr;
    const char* denominator = nullptr;
    bool equals = false;
};
// A fraction row: name (with " = " after it when equals) over its bar, numerator above and denominator below.
Row fractionRow(int x, int y, const char* name, bool equals, const char* numerator, const char* denominator, int colour,
                int size = 10, bool bold = true);
// Draws the rows in order, each a skipping statement.
void drawRows(std::span<const Row> rows, const Fill& fill);

// A page's own markers ({n1}, {1}, ...) and their texts; a marker without a text leaves out every row naming it.
using Names = std::vector<std::pair<const char*, std::optional<QString>>>;
// Draws the rows with the names put in first (in the text, numerator and denominator), then as drawRows does.
void drawNamedRows(std::span<const Row> rows, const Names& names, const Fill& fill = {});

// The black box of the rules for removing brackets: its underlined heading and three lines from (x, y), 15 units
// apart, and the four rules from (rulesX, y).
std::array<Row, 8> bracketRules(int x, int y, int rulesX);

// The page's row of a table of theory notes as texts, for pages that build some paragraphs with signs; all four
// empty beyond the table.
std::array<QString, 4> pageNoteTexts(std::span<const TheoryNotes> notes, int page);

// ---- The equation-editor hint block ----

// The sample values under an underlined "Example." heading, and the page's expression in the editor's notation
// (rows 15 units apart, markers as for rows) under an underlined "Equation Editor." heading, all grey at size 8;
// the first line of each stands 20 units below its heading.
struct EditorHint {
    QPoint example{};
    const char* values = "";
    QPoint editor{};
    std::span<const char* const> lines{};
};
void drawEditorHint(const EditorHint& hint);

}  // namespace topics::kit
