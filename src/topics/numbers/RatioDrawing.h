// The ratio pages as functions of their values: the pages' tables, the bar and share arithmetic, the pictures and
// the worked calculations, for every window that shows a ratio of three parts.
#pragma once

#include "topics/kit/TopicKit.h"

#include <array>
#include <vector>

namespace topics::numbers {

// The ratio bar: 620 units shared by the parts in proportion, centred on the picture.
struct RatioBar {
    double total = 0;
    std::array<double, 3> widths{};  // of a, b and c; 0 when the total is 0
    int left = 0;                   // the bar's left edge (350 for a bar of no width)
};
RatioBar ratioBar(double a, double b, double c);

// A quantity divided in the ratio a : b : c, and the scale that makes the three share bars 200 units high together.
struct ProportionalShares {
    double total = 0;
    std::array<double, 3> shares{};  // 0 when the total is 0
    double barScale = 0;             // units per share; 0 when there is nothing to show
};
ProportionalShares proportionalShares(double quantity, double a, double b, double c);

// The picture of the ratio page (a : b : c as a bar with its dimensions) and its calculation, written into the
// current picture; the caller moves to the calculations box in between.
void drawRatioPicture(double a, double b, double c);
void writeRatioCalculation(double a, double b, double c);
// The picture of the proportional-parts page (the shares as bars) and its calculation.
void drawProportionalPartsPicture(double quantity, double a, double b, double c);
void writeProportionalPartsCalculation(double quantity, double a, double b, double c);

// The theory paragraphs of the two pages.
extern const kit::TheoryNotes kRatioTheory[2];

constexpr const char* kRatioKind = "Positive Integer No.";
QString ratioLabel(double value);

// What the windows showing the ratio pages set differently: the ratio page's calculations height and the triggers
// both pages show.
struct RatioPagesLayout {
    int ratioCalcboxHeight = 148;
    kit::Triggers triggers{};
};

// The two pages for a window W with the double members PartA, PartB, PartC and Quantity: every button asks for a
// positive whole number, handed straight to the dialog.
template <class W>
std::vector<kit::Page> ratioPages(const RatioPagesLayout& layout = {}) {
    using kit::ValueButton;
    const auto b = [](const char* caption, double W::*value) {
        return ValueButton(caption, kRatioKind, value, ratioLabel).keepingCurrentKind();
    };
    return {
        {.title = "Ratio.",
         .tools = kit::kCalculationTools,
         .triggers = layout.triggers,
         .buttons = {b("Value a", &W::PartA), b("Value b", &W::PartB), b("Value c", &W::PartC)},
         .calcboxHeight = layout.ratioCalcboxHeight},
        {.title = "Proportional Parts Quantity Division.",
         .tools = kit::kCalculationTools,
         .triggers = layout.triggers,
         .buttons = {b("Quantity", &W::Quantity), b("Value a", &W::PartA), b("Value b", &W::PartB),
                     b("Value c", &W::PartC)},
         .calcboxHeight = 167},
    };
}

}  // namespace topics::numbers
