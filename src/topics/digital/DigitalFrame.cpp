// The digital windows' frame table, their kit frame and panel layout, and the logic-level drawing statements.
#include "topics/digital/DigitalFrame.h"
#include "topics/kit/Controls.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Logic.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"

#include <QPushButton>
#include <array>

namespace topics::digital {

namespace {

constexpr unsigned pagesBit(std::initializer_list<int> pages) {
    unsigned bits = 0;
    for (int p : pages) bits |= 1u << unsigned(p);
    return bits;
}

constexpr TriggerLayout Pair = TriggerLayout::Pair, Row = TriggerLayout::Row;

// name, heading, topic number, contents group, pages, trigger layout, value pairs, timers (ms), x offset at the
// start of results, the pages with their own x offset and that offset, x offset after, y scale while drawing and
// after, picture origin.
const std::array<DigitalWindowInfo, 11> kWindows = {{
    {"LogicGates1", "LOGIC GATES 1", 79, "Logic Gates 1", 12, Pair, 0, 0, 0, 50, pagesBit({11}), 0, 0, 1.28,
     1.28, {0, 0}},
    {"LogicGates2", "LOGIC GATES 2", 80, "Logic Gates 2", 8, Pair, 0, 0, 0, 75, 0, 0, 75, 1.3, 1.28, {0, 0}},
    {"FlipFlop", "FLIP FLOPS", 81, "Flip Flops", 7, Row, 0, 200, 500, 50, 0, 0, 50, 1.28, 1.28, {0, 5}},
    {"CombinationalLogic", "COMBINATIONAL LOGIC", 82, "Combinational Logic", 8, Row, 4, 0, 0, 0,
     pagesBit({0, 1, 3, 6, 7}), 60, 0, 1.28, 1.28, {0, 0}},
    {"Counting", "COUNTING", 83, "Counters", 6, Row, 0, 0, 0, 0, 0, 0, 0, 1.25, 1.25, {0, 0}},
    {"Counters", "COUNTERS", 84, "Counting", 5, Row, 0, 200, 500, 50, pagesBit({1}), 100, 50, 1.28, 1.28, {0, 0}},
    {"ShiftRegister", "SHIFT REGISTERS", 85, "Shift Registers", 3, Row, 4, 200, 500, 60, 0, 0, 0, 1.28, 1.28,
     {0, 0}},
    {"LogicInterfacing", "LOGIC INTERFACING", 86, "Logic Interfacing", 4, Row, 0, 0, 0, 0, 0, 0, 0, 1.28, 1.28,
     {-70, 0}},
    {"Timer555", "TIMERS", 87, "555 Timer", 3, Row, 4, 300, 1000, 50, 0, 0, 0, 1.28, 1.28, {0, 0}},
    {"BooleanAlgebra", "BOOLEAN ALGEBRA", 88, "Boolean and DeMorgan's", 8, Row, 0, 0, 0, 0, 0, 0, 0, 1.28, 1.28,
     {0, 0}},
    {"LogicFamilies", "LOGIC FAMILIES", 115, "Logic Families", 7, Pair, 0, 0, 0, 0, 0, 0, 0, 1.28, 1.28, {0, 0}},
}};



}  // namespace

std::span<const DigitalWindowInfo> digitalWindows() {
    return kWindows;
}

const DigitalWindowInfo& digitalWindow(std::string_view name) {
    for (const DigitalWindowInfo& w : kWindows)
        if (name == w.name) return w;
    return kWindows.front();
}

int pageXOffset(const DigitalWindowInfo& window, int page) {
    const bool own = page >= 0 && page < 32 && (window.offsetPages & (1u << unsigned(page))) != 0;
    return own ? window.pageXOffset : window.xOffset;
}

Frame digitalFrame(std::string_view name) {
    const DigitalWindowInfo& w = digitalWindow(name);
    return {.name = w.name,
            .topicNumber = w.topicNumber,
            .heading = w.heading,
            .triggers = 3,
            .inputs = w.inputs,
            .defaults = Defaults::EveryChoice,
            .clearsCalcbox = false,
            .xOffsetAfter = w.xOffsetAfter,
            .yScaleAfter = w.yScaleAfter,
            .origin = w.origin};
}

std::vector<Page> framePages(std::string_view name, std::vector<Page> pages) {
    const DigitalWindowInfo& w = digitalWindow(name);
    for (size_t p = 0; p < pages.size(); ++p) {
        pages[p].xOffset = pageXOffset(w, int(p));
        pages[p].yScale = w.yScale;
    }
    return pages;
}

void layOutDigitalPanel(shell::TopicWindow& window, TriggerLayout layout) {
    // Value buttons 1440 twips apart in the upper row, each label under its button; the triggers as a pair at the
    // right or as a row from the right.
    static const kit::PanelPlace kPair[] = {{7560, 600, 1455, 375}, {9000, 600, 1455, 375}, {9000, 120, 1455, 375}};
    static const kit::PanelPlace kRow[] = {{9000, 600, 1455, 375}, {7560, 600, 1455, 375}, {6120, 600, 1455, 375}};
    kit::layOutValuePanel(window, {.triggers = layout == TriggerLayout::Pair ? std::span(kPair) : std::span(kRow),
                                   .labelColour = std::nullopt});
}

void captionTrigger(shell::TopicWindow& window, int index, bool state, const char* whenTrue, const char* whenFalse) {
    if (QPushButton* b = window.trigger(index)) b->setText(QString::fromUtf8(state ? whenTrue : whenFalse));
}

void flipInput(int index, std::span<bool* const> inputs) {
    if (index >= 0 && index < int(inputs.size()) && inputs[size_t(index)])
        *inputs[size_t(index)] = !*inputs[size_t(index)];
}

void logicLabels(int x, int y, const QString& labels, int colour, int size) {
    vb::skip([&] { drawing::PrintLogicLabels(x, y, labels, colour, size, 0); });
}

void barredAtPen(int y, const QString& s, int colour, int size, bool bold) {
    text(penX(), y, s, colour, size, bold, drawing::Overbar);
}

QString levelText(bool level) {
    return level ? QStringLiteral("1") : QStringLiteral("0");
}

bool gateOutput(Gate gate, bool a, bool b) {
    switch (gate) {
        case Gate::And: return a && b;
        case Gate::Or: return a || b;
        case Gate::Nand: return !(a && b);
        case Gate::Nor: return !(a || b);
        case Gate::Xor: return a != b;
    }
    return false;
}

}  // namespace topics::digital
