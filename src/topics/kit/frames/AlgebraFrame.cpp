// The algebra and graph windows' frames, value panel, worked rows and hint block.
#include "topics/kit/frames/AlgebraFrame.h"

#include "drawing/Arrows.h"
#include "drawing/Equations.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace topics::kit {

namespace {

// Three triggers (Trigger(2) is never shown) and four value pairs, unless a row says otherwise.
Frame algebraWindow(const char* name, int topic, const char* heading, Defaults defaults, bool clearsCalcbox,
                    bool hidesAnswers) {
    return {.name = name,
            .topicNumber = topic,
            .heading = heading,
            .triggers = 3,
            .inputs = 4,
            .defaults = defaults,
            .clearsCalcbox = clearsCalcbox,
            .yScaleAfter = kAlgebraYScale,
            .hidesAnswers = hidesAnswers,
            .triggerCaptions = {kEditorCaption}};
}

Frame graphWindow(const char* name, int topic, const char* heading, int inputs, double yScale) {
    return {.name = name,
            .topicNumber = topic,
            .heading = heading,
            .triggers = 0,
            .inputs = inputs,
            .defaults = Defaults::EveryChoice,
            .clearsCalcbox = true,
            .yScaleAfter = yScale};
}

const Frame* frames() {
    static const Frame table[] = {
        [] {
            Frame f = algebraWindow("AlgebraRules", 66, "ALGEBRA", Defaults::OncePerLoad, false, true);
            f.triggerCaptions = {"Next Example", kEditorCaption};
            return f;
        }(),
        algebraWindow("Algebra1", 67, "ALGEBRA 1", Defaults::EveryChoice, true, false),
        algebraWindow("Algebra2", 68, "ALGEBRA 2", Defaults::EveryChoice, true, false),
        algebraWindow("MathematicalRules", 69, "MATHEMATICAL RULES", Defaults::OncePerLoad, false, true),
        algebraWindow("PowersIndices", 70, "POWERS AND INDICES", Defaults::EveryChoice, false, false),
        algebraWindow("Simplifying", 71, "SIMPLIFYING", Defaults::OncePerLoad, false, true),
        algebraWindow("LinearEquations", 72, "LINEAR EQUATIONS", Defaults::EveryChoice, false, false),
        graphWindow("Graphing", 73, "GRAPHING", 4, 1),
        graphWindow("SlopeTranslation", 74, "SLOPE and TRANSLATION", 6, kAlgebraYScale),
        [] {
            Frame f = algebraWindow("Algebra0", 137, "ALGEBRA 0", Defaults::EveryChoice, true, false);
            f.inputs = 8;
            f.triggerCaptions = {};
            return f;
        }(),
    };
    return table;
}

// The panel's places, in twips: the first trigger level with the value buttons, the second with their labels.
const PanelPlace kTriggerPlaces[] = {{8760, 120, 1695, 375}, {8760, 600, 1695, 375}, {8760, 600, 1695, 375}};

constexpr int kHintColour = 8;

void printRow(const Row& row, const QString& s, const QString& numerator, const QString& denominator) {
    const int x = row.x >= kAfter - 10000 ? penX() + (row.x - kAfter) : row.x;
    const bool bold = row.weight == Weight::Bold || row.weight == Weight::BoldUnderlined;
    const bool underlined = row.weight == Weight::Underlined || row.weight == Weight::BoldUnderlined;
    switch (row.piece) {
        case Piece::Text: {
            // A worked line with long values is written smaller rather than past the picture's right edge.
            const double room = drawing::CurrentPicture ? drawing::CurrentPicture->ScaleWidth() - x - 5 : 1e9;
            const int size = sizeWithin(s, row.size, bold, room);
            text(x, row.y, s, row.colour, size, bold, underlined ? drawing::Underlined : drawing::PlainText);
            break;
        }
        case Piece::Fraction:
            fraction(x, row.y, s, row.equals, numerator, denominator, row.colour, row.size, bold);
            break;
        case Piece::Root:
            squareRoot(x, row.y, s, row.equals, numerator, row.colour, row.size, bold);
            break;
    }
}

// The pattern with the page's names put in first, then the fill's markers; none when it names a name without a
// text or a result that failed.
std::optional<QString> filledNamed(const char* pattern, const Names& names, const Fill& fill) {
    if (!pattern) return QString();
    QString s = QString::fromUtf8(pattern);
    for (const auto& [name, value] : names)
        if (s.contains(QLatin1String(name))) {
            if (!value) return std::nullopt;
            s.replace(QLatin1String(name), *value);
        }
    for (const auto& [marker, value] : {std::pair{"{r}", &fill.r}, std::pair{"{s}", &fill.s}})
        if (s.contains(QLatin1String(marker))) {
            if (!*value) return std::nullopt;
            s.replace(QLatin1String(marker), **value);
        }
    s.replace(QLatin1String("{a}"), fill.a);
    s.replace(QLatin1String("{b}"), fill.b);
    s.replace(QLatin1String("{c}"), fill.c);
    s.replace(QLatin1String("{*}"), vb::Chr(215));
    s.replace(QLatin1String("{/}"), vb::Chr(247));
    s.replace(QLatin1String("{^2}"), vb::Chr(178));
    s.replace(QLatin1String("{1/4}"), vb::Chr(188));
    return s;
}

}  // namespace

const Frame& algebraFrame(AlgebraWindow window) {
    return frames()[int(window)];
}

void layOutAlgebraPanel(shell::TopicWindow& window) {
    layOutValuePanel(window, {.triggers = kTriggerPlaces});
}

QString rounded(double value) {
    return values::DecimalText(value, -1);
}

QString asTyped(double value) {
    return enteredText(value, rounded(value));
}

Page calculationPage(const char* title, std::vector<ValueButton> buttons, int calcboxHeight) {
    return {.title = title,
            .tools = kCalculationTools,
            .triggers = kEditorTrigger,
            .buttons = std::move(buttons),
            .yScale = kAlgebraYScale,
            .calcboxHeight = calcboxHeight};
}

void separatorRule(int y, int colour) {
    draw([&] { drawing::DrawSeparatorLine(y, colour); });
}

std::optional<QString> filled(const char* pattern, const Fill& fill) {
    return filledNamed(pattern, {}, fill);
}

std::optional<QString> resultText(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return values::NumberText(value, 0);
}

Row fractionRow(int x, int y, const char* name, bool equals, const char* numerator, const char* denominator, int colour,
                int size, bool bold) {
    return {.x = x,
            .y = y,
            .text = name,
            .colour = colour,
            .size = size,
            .weight = bold ? Weight::Bold : Weight::Plain,
            .piece = Piece::Fraction,
            .numerator = numerator,
            .denominator = denominator,
            .equals = equals};
}

void drawRows(std::span<const Row> rows, const Fill& fill) {
    drawNamedRows(rows, {}, fill);
}

void drawNamedRows(std::span<const Row> rows, const Names& names, const Fill& fill) {
    // Where the rows drawn so far on a line run on under a text set at a fixed place on it (a long result reaching
    // a note beside the working), the text goes a line lower.
    struct Drawn {
        int y, from, to;
    };
    struct Filled {
        Row row;
        QString s, numerator, denominator;
    };
    std::vector<Filled> lines;
    for (const Row& row : rows) {
        const std::optional<QString> s = filledNamed(row.text, names, fill),
                                     numerator = filledNamed(row.numerator, names, fill),
                                     denominator = filledNamed(row.denominator, names, fill);
        if (s && numerator && denominator) lines.push_back({row, *s, *numerator, *denominator});
    }
    // A line of fractions with long values (four five-digit factors over two) is written smaller as a whole rather
    // than run past the picture's right edge: a line is a row at a fixed place and the rows that follow it on.
    const double right = drawing::CurrentPicture ? drawing::CurrentPicture->ScaleWidth() - 5 : 1e9;
    for (size_t first = 0; first < lines.size();) {
        size_t end = first + 1;
        while (end < lines.size() && lines[end].row.x >= kAfter - 10000) ++end;
        const auto widthAt = [&](int less) {
            double width = 0;
            for (size_t i = first; i < end; ++i) {
                const Filled& f = lines[i];
                const int size = std::max(6, f.row.size - less);
                const bool bold = f.row.weight == Weight::Bold || f.row.weight == Weight::BoldUnderlined;
                if (i > first) width += f.row.x - kAfter;
                if (f.row.piece == Piece::Fraction)
                    width += printedWidth(f.row.equals ? f.s + QStringLiteral(" = ") : f.s, size, bold) +
                             drawing::FractionWidth(drawing::Int16(size), f.numerator, f.denominator, bold ? 1 : 0);
                else
                    width += printedWidth(f.s + f.numerator, size, bold);
            }
            return width;
        };
        const bool hasFraction = std::any_of(lines.begin() + std::ptrdiff_t(first), lines.begin() + std::ptrdiff_t(end),
                                             [](const Filled& f) { return f.row.piece == Piece::Fraction; });
        const int startX = lines[first].row.x < kAfter - 10000 ? lines[first].row.x : penX();
        if (hasFraction) {
            int less = 0;
            while (startX + widthAt(less) > right &&
                   std::any_of(lines.begin() + std::ptrdiff_t(first), lines.begin() + std::ptrdiff_t(end),
                               [&](const Filled& f) { return f.row.size - less > 6; }))
                ++less;
            for (size_t i = first; i < end; ++i) lines[i].row.size = std::max(6, lines[i].row.size - less);
        }
        first = end;
    }
    std::vector<Drawn> drawn;
    for (const Filled& line : lines) {
        const Row& row = line.row;
        const std::optional<QString> s = line.s, numerator = line.numerator, denominator = line.denominator;
        Row placed = row;
        const bool fixed = row.x < kAfter - 10000;
        if (fixed && row.piece == Piece::Text)
            for (const Drawn& d : drawn)
                if (std::abs(d.y - row.y) < 10 && d.from < row.x && d.to + 8 > row.x) {
                    placed.y = d.y + 16;
                    break;
                }
        const int from = fixed ? row.x : penX() + (row.x - kAfter);
        printRow(placed, *s, *numerator, *denominator);
        drawn.push_back({placed.y, from, penX()});
    }
}

std::array<Row, 8> bracketRules(int x, int y, int rulesX) {
    return {{
        {.x = x, .y = y, .text = "Rules for removing brackets.", .weight = Weight::BoldUnderlined},
        {.x = x, .y = y + 15, .text = "A minus sign in front of an open"},
        {.x = x, .y = y + 30, .text = "bracket reverses the signs between"},
        {.x = x, .y = y + 45, .text = "the brackets when they are removed."},
        {.x = rulesX, .y = y, .text = "a + (b + c) = a + b + c"},
        {.x = rulesX, .y = y + 15, .text = "a + (b - c) = a + b - c"},
        {.x = rulesX, .y = y + 30, .text = "a - (b + c) = a - b - c"},
        {.x = rulesX, .y = y + 45, .text = "a - (b - c) = a - b + c"},
    }};
}

std::array<QString, 4> pageNoteTexts(std::span<const TheoryNotes> notes, int page) {
    std::array<QString, 4> paragraphs;
    if (page < 0 || page >= int(notes.size())) return paragraphs;
    for (size_t i = 0; i < paragraphs.size(); ++i)
        if (const char* note = notes[size_t(page)][i]) paragraphs[i] = QString::fromUtf8(note);
    return paragraphs;
}

void drawEditorHint(const EditorHint& hint) {
    text(hint.example.x(), hint.example.y(), QStringLiteral("Example."), kHintColour, 8, false, drawing::Underlined);
    text(hint.example.x(), hint.example.y() + 20, QString::fromUtf8(hint.values), kHintColour, 8);
    text(hint.editor.x(), hint.editor.y(), QStringLiteral("Equation Editor."), kHintColour, 8, false,
         drawing::Underlined);
    int y = hint.editor.y() + 20;
    for (const char* line : hint.lines) {
        text(hint.editor.x(), y, filled(line, Fill{}).value_or(QString()), kHintColour, 8);
        y += 15;
    }
}

}  // namespace topics::kit
