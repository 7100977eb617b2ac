// The frame every digital topic window shares: one table of the eleven windows' constants (heading, topic number,
// contents group, pages, trigger layout, timers, offsets and scales, picture origin), the kit Frame and page
// offsets built from it, the button panel's layout, and the drawing statements of logic levels and truth tables.
//
// A digital window states only its pages: it passes digitalFrame("Name") to KitWindow (changing a field of the
// Frame only where the window departs from the frame), builds its page table with framePages, and lays out its
// panel with layOutDigitalPanel from createOwnControls.
#pragma once

#include "topics/kit/Statements.h"
#include "topics/kit/TopicKit.h"

#include <QPointF>
#include <QString>
#include <span>
#include <string_view>
#include <vector>

namespace topics::digital {

// The digital pages draw with the kit's statements.
using namespace topics::kit;

// Where the three triggers stand in the button panel.
enum class TriggerLayout {
    Pair,  // Trigger(0) left of Trigger(1) in the lower row, Trigger(2) above Trigger(1)
    Row,   // Trigger(0) at the right of the lower row, Trigger(1) and Trigger(2) to its left
};

// One digital window's constants.
struct DigitalWindowInfo {
    const char* name;
    const char* heading;
    int topicNumber;
    const char* contentsGroup;  // the group's text in the contents tree
    int pages;
    TriggerLayout layout;
    int inputs;  // value button and label pairs (0 or 4)
    int timer1Ms, timer2Ms;  // the clock pulse's two timers (0: none)
    int xOffset;             // at the start of results, for every page not listed below
    unsigned offsetPages;    // bit p set: page p draws with pageXOffset
    int pageXOffset;
    int xOffsetAfter;
    double yScale;  // while the page draws
    double yScaleAfter;
    QPointF origin;  // the picture's top-left in drawing units
};

// The eleven digital windows.
std::span<const DigitalWindowInfo> digitalWindows();
// The window of that name; an unknown name is a programming error (the first entry is returned).
const DigitalWindowInfo& digitalWindow(std::string_view name);
// The x offset the window's page draws with.
int pageXOffset(const DigitalWindowInfo& window, int page);

// The kit frame of a digital window: three triggers, its value pairs, defaults restored on every set-up, Calcbox
// left alone by results, the offset and scale results leaves, the picture origin.
Frame digitalFrame(std::string_view name);
// The window's pages with the offset and scale of the table filled in.
std::vector<Page> framePages(std::string_view name, std::vector<Page> pages);

// Places the triggers (and the value buttons with their labels under them) in the button panel.
void layOutDigitalPanel(shell::TopicWindow& window, TriggerLayout layout);

// A trigger that toggles an input: its caption names what the next press does.
void captionTrigger(shell::TopicWindow& window, int index, bool state, const char* whenTrue, const char* whenFalse);
// Flips the input that belongs to a trigger index; an index without an input changes nothing.
void flipInput(int index, std::span<bool* const> inputs);

// ---- Drawing statements of the digital pages (each skips on failure) ----

// PrintLogicLabels: the "-"-separated parts centred 36 apart, never bold.
void logicLabels(int x, int y, const QString& labels, int colour, int size = 8);
// A text with a bar over it (TextStyle 2), printed at the pen's x where the text before it ended.
void barredAtPen(int y, const QString& s, int colour, int size = 8, bool bold = false);
// The level digit of a Boolean.
QString levelText(bool level);

// A gate symbol procedure of the drawing library.
using GateSymbol = void (*)(int x, int y);

// The two-input gate functions of the gate pages.
enum class Gate { And, Or, Nand, Nor, Xor };
bool gateOutput(Gate gate, bool a, bool b);

}  // namespace topics::digital
