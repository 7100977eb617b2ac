// What the op-amp windows share: the frame of their pages, the op-amp symbol and sine curves.
#pragma once

#include "topics/kit/Statements.h"
#include "topics/kit/TopicKit.h"

#include <QPoint>
#include <QString>
#include <array>
#include <initializer_list>
#include <limits>
#include <vector>

namespace topics::opamps {

// The pages of these windows draw 60 units in at the vertical scale 1.28.
constexpr int kOpAmpXOffset = 60;
kit::Page opAmpPage(const char* title, int tools, std::vector<kit::ValueButton> buttons, int calcboxHeight = 148);

// The op-amp triangle with its (-) input lead at (x - 30, y + 15), its (+) input at (x - 30, y + 55) and its output
// at (x + 95, y + 35); swapped puts the (+) sign on the upper input.
void opAmp(int x, int y, bool swapped = false);

// A sine curve of steps line segments from (x, y), step i at (x + i × dx, y + amplitude × sin(-i × degrees)):
// a positive amplitude rises first. A clip flattens the curve that far either side of y, as a saturated output.
void sineCurve(double x, double y, double amplitude, int colour, int steps, int degrees, double dx = 1,
               double clip = std::numeric_limits<double>::infinity());

// A text of the pages' tables, which are UTF-8.
inline QString T(const char* s) {
    return QString::fromUtf8(s);
}

// The label formatters of gains and percentages: two decimals at most.
QString roundedDecimal(double value);
QString percentText(double value);


// The feedback fraction's symbol.
QString beta();

// A page's four theory paragraphs from a window's table, all empty for a page the table does not hold.
template <size_t Pages>
std::array<const char*, 4> pageTheory(const std::array<std::array<const char*, 4>, Pages>& table, int page) {
    if (page < 0 || page >= int(Pages)) return {};
    return table[size_t(page)];
}

}  // namespace topics::opamps
