// The tables of the PIC introduction window: the basic application's switch mapping, the texts and shapes its
// pages draw, the program listing, the hot-spot rows of every page and the theory notes. No widget is needed.
#pragma once

#include <QString>
#include <array>
#include <span>

namespace topics::pic {

// ---- The basic application ----

// What the switch last clicked chooses: its label, the port B pattern (RB0 first) and the levels of RA0 to RA2.
struct SwitchChoice {
    const char* label;
    const char* pattern;
    std::array<const char*, 3> portA;
};
inline constexpr int kSwitchCount = 4;
// The choice of switch 0 to 3; any other index gives the last switch's (all dark).
const SwitchChoice& switchChoice(int activeSwitch);
// Whether lamp RBk is lit by the pattern of the switch.
bool lampLit(int activeSwitch, int k);

// ---- Drawn texts and shapes ----

// A text of a page: PrintText at (x, y) with its colour, style (0 plain, 1 underlined, 2 barred), size and weight.
struct TextRow {
    int x, y;
    const char* text;
    int colour;
    int style = 0;
    int size = 8;
    bool bold = false;
};
// A block with its black shadow, 2 units right and below, then its outline in black.
struct BlockRow {
    int x, y, width, height, colour;
};
// A drawing-command string from a point (braces, rails, wiring).
struct CommandRow {
    int x, y;
    const char* commands;
};
// A signal arrow: a horizontal dimension line with its label in a gap at the middle.
struct ArrowRow {
    int x, y, half, colour;
    const char* label;
    bool left, right;
};
// A flow-chart box: shadowed, kFlowBoxHeight high, with its text inside.
inline constexpr int kFlowBoxHeight = 20;
struct FlowBox {
    int x, y, width, colour;
    int textX, textY;
    const char* text;
    int textColour;
};

std::span<const TextRow> microprocessorTexts();
std::span<const CommandRow> microprocessorBraces();
std::span<const TextRow> microcontrollerTexts();
std::span<const CommandRow> microcontrollerBraces();
std::span<const TextRow> operationTexts();
std::span<const ArrowRow> operationArrows();
std::span<const TextRow> instructionSetTexts();
std::span<const FlowBox> straightRunBoxes();
std::span<const FlowBox> repeatingRunBoxes();

// The register file summary: the cell names of row r (0 to 11) of each bank.
inline constexpr int kRegisterRows = 12;
// A register's cell on the register file page, the cells one under another from y 10, and the general-purpose
// registers' box below them.
inline constexpr int kRegisterCellWidth = 120;
inline constexpr int kRegisterCellHeight = 15;
inline constexpr int kGprTop = 10 + kRegisterRows * kRegisterCellHeight;
inline constexpr int kGprHeight = 100;
std::span<const std::array<const char*, 2>> registerCells();
// The address label of the register file summary: bank 0 (i from 0) "0" & upper-case hex & "h", bank 1 (i from
// 128) upper-case hex & "h".
QString bankAddressLabel(int bank, int i);

// The 25 rows of the code example's listing, three columns each (label, instruction, comment).
inline constexpr int kListingRows = 25;
using ListingRow = std::array<QString, 3>;
std::array<ListingRow, kListingRows> codeListing();
// Every text the code example prints beside its chip: the listing's columns row by row, then the header comment and
// the comment that marks the place of the user's code.
std::span<const TextRow> listingTexts();

// ---- Hot-spots ----

// One row of a page's press test. Item: an area 100 wide and 15 high from the scaled point (a, b). Box: the
// corners a, b, c, d in drawing units. PictureArea: corners a, b, c, d in picture units, passed back through the
// offset and scale so that the press covers that area whatever the offset. Line: the text the page prints at
// (a, b), as wide as it prints and c units (its line pitch) deep.
struct HotSpot {
    enum Kind { Item, Box, PictureArea, Line };
    Kind kind;
    int a, b, c, d;
    const char* caption;
    const char* text1;
    const char* text2;
};
// The rows of a page in test order; pages without hot-spots have none.
std::span<const HotSpot> hotSpots(int page);
// The text page prints at (x, y) in drawing units, or null when it prints none there.
const TextRow* printedTextAt(int page, int x, int y);
// A printed line's press area in drawing units (left, top, right, bottom): from its start to the end of its text in
// its font at the current zoom, and one line pitch down from its top, so that the lines of a list meet without gap.
std::array<int, 4> lineArea(const TextRow& t, int pitch);

// ---- Notes ----

// The four theory paragraphs of a page (empty ones for a page without notes).
std::array<const char*, 4> theoryNotes(int page);

}  // namespace topics::pic
