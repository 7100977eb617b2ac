/*
 * Builds block-diagram symbols out of the line, circle and text primitives. Buses take their
 * colour from one table by name, get their arrow slices first and the bar after them, and end with
 * the picture's fill switched off. Both register boxes run through one routine that prints each
 * line once to learn its width, sizes and fills the box, and then prints the lines over it; they
 * differ in the printer for the outer lines and in extra width. What is painted later covers what
 * came before, so the order of calls inside each piece matters.
 */
#include "drawing/DiagramPieces.h"

#include "drawing/Lines.h"
#include "drawing/Text.h"

#include <array>
#include <numbers>

namespace drawing {

namespace {

// One colour code for each direction of a bus. A 0 is the code for black, so a bus drawn in a
// direction with 0 looks the same as one with an unknown name.
struct BusColours {
    const char* name;
    int horizontal;
    int vertical;
};

constexpr std::array kBusColours{
    BusColours{"Data", Rgb(158, 163, 143), Rgb(158, 163, 143)},
    BusColours{"Timing", Rgb(19, 63, 238), 0},
    BusColours{"Program Bus", Rgb(58, 163, 13), Rgb(58, 163, 13)},
    BusColours{"Instruction", Rgb(255, 63, 213), Rgb(255, 63, 213)},
    BusColours{"Direct addr", Rgb(181, 190, 242), Rgb(181, 190, 242)},
    BusColours{"Indirect addr", 0, Rgb(176, 68, 131)},
    BusColours{"Program addr", Rgb(231, 45, 86), Rgb(231, 45, 86)},
    BusColours{"Short path", Rgb(245, 94, 101), Rgb(245, 194, 101)},
    BusColours{"MUX output", 0, Rgb(45, 194, 245)},
    BusColours{"ALU input", Rgb(195, 105, 5), Rgb(195, 105, 5)},
    BusColours{"RA input", Rgb(255, 60, 5), 0},
    BusColours{"RB input", Rgb(5, 60, 255), 0},
    BusColours{"Instruction decode", Rgb(136, 251, 255), 0},
};

// The pointer leads into the constant table and stays valid for the whole run; it is null for an
// unknown name, which the two colour functions turn into 0.
const BusColours* busColours(const QString& busName) {
    for (const auto& row : kBusColours)
        if (busName == QLatin1String(row.name)) return &row;
    return nullptr;
}

constexpr double kDegree = double(std::numbers::pi / 180.0);

// A filled pie slice of radius 7 between two angles in degrees.
void slice(double x, double y, int colour, double from, double to) {
    // Angles become radians here. A slice from 339 to 21 passes through 0 and so spans 42 degrees.
    DrawCircle(-4, x, y, 7, colour, from * kDegree, to * kDegree, 1);
}

// Tests the picture itself, so it can follow any drawing step without raising.
void fillOff() {
    if (CurrentPicture) CurrentPicture->FillStyle = picture::FillTransparent;
}

}  // namespace

int HorizontalBusColour(const QString& busName) {
    const auto* row = busColours(busName);
    return row ? row->horizontal : 0;
}

int VerticalBusColour(const QString& busName) {
    const auto* row = busColours(busName);
    return row ? row->vertical : 0;
}

void BusWidthMark(int x, int y, const QString& label) {
    DrawLine(0, double(x), double(y), Relative, 11, -10, 0, kLine);
    PrintText(x + 13, y - 18, label, 0, 8, 0, PlainText);
}

void ColourSwatch(int x, int y, int red, int green, int blue) {
    DrawLine(0, double(x), double(y), Relative, 15, 15, Rgb(red, green, blue), kFilledBox);
}

namespace {

using LinePrinter = void (*)(Int16, Int16, const QString&, int, Int16, int&, Int16);

// Gives PrintText the one signature that LinePrinter needs. The bold argument goes in as the bold
// flag and comes back as the width of the printed text, which drawRegisterBox relies on.
void printPlain(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold, Int16 style) {
    PrintText(x, y, text, colour, size, bold, style);
}

void printOverbar(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold, Int16 style) {
    PrintTextOverbar(x, y, text, colour, size, bold, style);
}

// The box of RegisterBox and RegisterBitBox: its height follows the lines present (70, 35 or 25; 0 for any other
// combination), its width the widest line (at least 50) plus 25 and extraWidth. The outer lines print through
// outerLine.
int drawRegisterBox(int x, int y, int fillColour, int textColour, const QString& line1, const QString& line2,
                    const QString& line3, int extraWidth, LinePrinter outerLine) {
    double h = 0;
    double m = 0;
    // The order of the tests matters: the second is reached with line3 empty, the third with line2
    // empty. For y 100 the three cases give a middle of 129, 118.5 and 120.5, the last two
    // rounding to 118 and 120.
    if (!line1.isEmpty() && !line2.isEmpty() && !line3.isEmpty()) {
        h = 70;
        m = double(y) + 70.0 / 2 - 6;
    } else if (!line1.isEmpty() && !line2.isEmpty()) {
        h = 35;
        m = double(y) + 35.0 / 2 + 1;
    } else if (!line1.isEmpty() && line3.isEmpty()) {
        h = 25;
        m = double(y) + 25.0 / 2 + 8;
    }
    const int middle = Int16(m);
    // Measures by really printing the text at (1000, 1000), because the width comes back only
    // through the printer's bold argument. An empty text is skipped and counts as 0.
    const auto measure = [&](const QString& text, LinePrinter print) {
        if (text.isEmpty()) return 0;
        int width = 0;
        print(1000, 1000, text, textColour, 8, width, PlainText);
        return width;
    };
    const int w1 = measure(line1, outerLine);
    const int w2 = measure(line2, printPlain);
    const int w3 = measure(line3, outerLine);
    // A widest line of 80 gives a box of 105, and one of 30 is lifted to 50 and gives 75, before
    // extraWidth.
    const int a = std::max({w1, w2, w3, 50});
    const int w = a + 25 + extraWidth;
    DrawLine(0, double(x), double(y), Relative, double(w), h, fillColour, kFilledBox);
    // The frame lies inside the filled box, 3 units in from the sides and 2 from top and bottom.
    DrawLine(0, double(x + 3), double(y + 2), Relative, double(w - 6), h - 4, textColour, kBox);
    // Centres a line in the box. With x 200, w 105 and a text 80 wide, shift 0 gives 212.5 and so
    // 212, and the outer lines' shift of 5 gives 207.5 and so 208.
    auto left = [&](int width, int shift) { return Int16(double(w - width) / 2 + double(x) - double(shift)); };
    // Set back to 0 before each print: the previous call left a text width in it, which the next
    // would take as a bold flag.
    int unused = 0;
    outerLine(left(w1, 5), middle - 15, line1, textColour, 8, unused, PlainText);
    unused = 0;
    printPlain(left(w2, 0), middle, line2, textColour, 8, unused, PlainText);
    unused = 0;
    outerLine(left(w3, 5), middle + 15, line3, textColour, 8, unused, PlainText);
    return w;
}

}  // namespace

int RegisterBox(int x, int y, int fillColour, int textColour, const QString& name, const QString& hexValue,
                const QString& binaryValue) {
    return drawRegisterBox(x, y, fillColour, textColour, name, hexValue, binaryValue, 0, printPlain);
}

int RegisterBitBox(int x, int y, int fillColour, int textColour, const QString& line1, const QString& line2,
                   const QString& line3) {
    // The operation unit grows with the zoom step beyond what its larger text takes.
    const int extra = Int16(5 * ZoomStep);
    return drawRegisterBox(x, y, fillColour, textColour, line1, line2, line3, extra, printOverbar);
}

void HorizontalBus(int x, int y, int length, const QString& busName, int arrows) {
    const int c = HorizontalBusColour(busName);
    const double fx = double(x);
    const double fy = double(y);
    // Each end gets two slices, one just above the bar and one at its lower edge, 4 below the top.
    // ArrowsAtBoth is tested here and again for the far end, so it draws four.
    if (arrows == ArrowAtStart || arrows == ArrowsAtBoth) {
        slice(fx, fy - 1, c, 339, 21);
        slice(fx, fy + 4, c, 339, 21);
    }
    if (arrows == ArrowAtEnd || arrows == ArrowsAtBoth) {
        slice(fx + double(length), fy - 1, c, 167, 208);
        slice(fx + double(length), fy + 4, c, 167, 208);
    }
    // The bar goes over the inner parts of the slices, leaving what sticks out beyond its edges as
    // the arrowhead.
    DrawLine(0, fx, fy, Relative, double(length), 4, c, kFilledBox);
    fillOff();
}

void VerticalBus(int x, int y, int length, const QString& busName, int arrows) {
    const int c = VerticalBusColour(busName);
    const double fx = double(x);
    const double fy = double(y);
    // The vertical counterpart: the slices sit on the bar's left and right edges, 5 units apart.
    if (arrows == ArrowAtStart || arrows == ArrowsAtBoth) {
        slice(fx, fy, c, 260, 285);
        slice(fx + 5, fy, c, 260, 285);
    }
    if (arrows == ArrowAtEnd || arrows == ArrowsAtBoth) {
        slice(fx, fy + double(length), c, 70, 105);
        slice(fx + 5, fy + double(length), c, 70, 105);
    }
    DrawLine(0, fx, fy, Relative, 5, double(length), c, kFilledBox);
    fillOff();
}

void DrawBusBars(std::span<const BusBar> bars) {
    // Bars are painted in the order given, so where two cross, the later one lies on top.
    for (const BusBar& b : bars) {
        const QString name = QString::fromUtf8(b.name);
        if (b.horizontal)
            HorizontalBus(b.x, b.y, b.length, name, b.arrows);
        else
            VerticalBus(b.x, b.y, b.length, name, b.arrows);
    }
}

void DrawBitLamp(int x, int y, int colour) {
    // The fill must be set before the first circle, which makes the coloured disc.
    if (CurrentPicture) {
        CurrentPicture->FillColor = colourOf(colour);
        CurrentPicture->FillStyle = picture::FillSolid;
    }
    DrawCircle(0, double(x), double(y), 6, colour, 0, 0, 1);
    // Fill goes off before the rim and the highlights, since a filled rim circle of the same
    // radius would paint over the disc.
    fillOff();
    DrawCircle(0, double(x), double(y), 6, 8, 0, 0, 1);
    DrawCircle(0, double(x), double(y), 4, 15, 110 * kDegree, 220 * kDegree, 1);
    DrawCircle(0, double(x), double(y), 3, 15, 100 * kDegree, 200 * kDegree, 1);
}

}  // namespace drawing
