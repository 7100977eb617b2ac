// Computing-equipment symbols: computers, terminals, peripherals, storage and the system-flowchart shapes.
#pragma once

#include <QString>

namespace drawing::symbols {

// Each draws one fixed picture at an anchor (its top left unless said otherwise), through the drawing primitives,
// so XOffset, YScale and ZoomStep apply as they do to every primitive. Colours are colour codes.

// 85 x 20.
void ModemSymbol(int x, int y);
// 100 x 60, from x - 20 to x + 80.
void PrinterSymbol(int x, int y);
// 120 x 115; the label on the screen. Leaves the picture's fill colour light grey.
void DesktopComputerSymbol(int x, int y, const QString& label);
// 82 x 85 from (x - 3, y - 5).
void MainframeSymbol(int x, int y);
// Platters 100 x scale wide centred on x, their centres from y + 40 x scale to y + 60 x scale.
void HardDiskSymbol(int x, int y, double scale);
// A 60 x 80 cabinet with reels of radius 20 centred at (x + 5, y + 20) and (x + 55, y + 20). Leaves the picture's
// fill colour light grey.
void TapeDriveSymbol(int x, int y);
// 120 x 85; the label on the screen.
void TerminalSymbol(int x, int y, const QString& label);
// The input/output parallelogram, 150 x 60 from x - 31 to x + 119.
void InputOutputShape(int x, int y, int fillColour, int outlineColour, const QString& label);
// The process box, 122 x 62 with its shadow; the label centred by its bold width.
void ShadowedProcessBox(int x, int y, int fillColour, int outlineColour, const QString& label);
// 58 x 46; two lines on the screen.
void SmallComputerSymbol(int x, int y, const QString& line1, const QString& line2);
// Five computers on a diagonal bus, from (x - 30, y + 20) to (x + 158, y + 146); texts in colour. The network's
// name stands left of the bus, or with captionAbove up and left of its top end, from (x - 65, y - 20).
void LocalAreaNetworkPicture(int x, int y, int colour, const QString& caption, bool captionAbove = false);
// 120 x 67 with a bar-code tag up to 12 units above y, placed anew from the clock-seeded generator on every call;
// the strip above the scanner is cleared first, so drawing it again in place moves the tag.
void BarCodeScannerSymbol(int x, int y, const QString& label);
// Where the bar-code tag stands: tag the tag's centre from x (10 to 100), beamEnd where the second scan beam ends
// below y (10 to 40).
struct BarCodeTag {
    int tag = 55;
    int beamEnd = 25;
};
// A tag place drawn from the clock-seeded generator, as the symbol above draws it.
BarCodeTag randomBarCodeTag();
// The same symbol with its tag at a place the caller keeps, so a redraw can show it where it was.
void BarCodeScannerSymbol(int x, int y, const QString& label, BarCodeTag place);
// The flowchart document, 35 x 48.
void DocumentShape(int x, int y);
// The tape-file shape: a circle of radius 30 centred on (x, y) with a tail to x - 30.
void TapeFileSymbol(int x, int y, const QString& line1, const QString& line2, const QString& line3);
// 100 x 60.
void ThreeLineProcessBox(int x, int y, const QString& line1, const QString& line2, const QString& line3);
// 180 x 90.
void MinicomputerSymbol(int x, int y);

}  // namespace drawing::symbols
