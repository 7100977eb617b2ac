// Block-diagram pieces of the microcontroller pages: register boxes, coloured bus bars, bus-width marks, legend
// swatches and one-bit indicator lamps. Coordinates are caller coordinates (XOffset and YScale apply).
#pragma once

#include <QString>
#include <span>

namespace drawing {

// The colour code of an RGB value (red in the lowest byte).
constexpr int Rgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// Arrow codes of HorizontalBus and VerticalBus.
enum BusArrows : int { NoArrow = 0, ArrowAtStart = 1, ArrowAtEnd = 2, ArrowsAtBoth = 3 };

// The colour a named bus is drawn in, horizontally or vertically; a name not known (the match is exact, with
// case) gives black.
int HorizontalBusColour(const QString& busName);
int VerticalBusColour(const QString& busName);

// The slash across a bus from (x, y) by (11, -10), its label at (x + 13, y - 18).
void BusWidthMark(int x, int y, const QString& label);
// A filled 15 x 15 legend square.
void ColourSwatch(int x, int y, int red, int green, int blue);
// A filled, outlined box with one to three centred lines (name, hexValue, binaryValue, top to bottom); its height
// follows the non-empty lines (70, 35 or 25), its width the widest line (at least 50) plus 25. Returns the width.
int RegisterBox(int x, int y, int fillColour, int textColour, const QString& name, const QString& hexValue,
                const QString& binaryValue);
// The operation unit of the instruction diagrams: RegisterBox's box and lines, with lines 1 and 3 printed through
// PrintTextOverbar and the width grown by 5 units per zoom step on top of its larger text (a line of one space
// counts as present). Returns the width.
int RegisterBitBox(int x, int y, int fillColour, int textColour, const QString& line1, const QString& line2,
                   const QString& line3);
// A bus bar 4 high (horizontal) or 5 wide (vertical) from (x, y), arrowheads by the arrow code.
void HorizontalBus(int x, int y, int length, const QString& busName, int arrows);
void VerticalBus(int x, int y, int length, const QString& busName, int arrows);
// One bar of a bus network: horizontal or vertical, from (x, y), named for its colour, with its arrow code.
struct BusBar {
    bool horizontal;
    int x, y, length;
    const char* name;
    int arrows;
};
// Draws each bar with HorizontalBus or VerticalBus.
void DrawBusBars(std::span<const BusBar> bars);
// A round lamp of radius 6 centred at (x, y) with a grey rim and a white highlight; 12 for a set bit, 15 for a
// clear one.
void DrawBitLamp(int x, int y, int colour);

}  // namespace drawing
