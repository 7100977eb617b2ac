// The port, prescaler, data EEPROM and oscillator pages of the PIC16F84 hardware window.
#include "topics/pic/PIC16F84Hardware.h"

#include "drawing/Arrows.h"
#include "drawing/Context.h"
#include "drawing/DiagramPieces.h"
#include "drawing/Lines.h"
#include "drawing/Text.h"
#include "drawing/symbols/Passives.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "processor/Processor.h"
#include "topics/kit/Statements.h"
#include "topics/pic/PicPageFigures.h"
#include "topics/pic/RegisterPanel.h"
#include "values/Conversions.h"
#include "values/Units.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace topics::pic {

using namespace kit;

namespace {

// The gate arcs are written in degrees; this converts them to the radians that circle is given.
double radians(double degrees) {
    return degrees * drawing::kRadiansPerDegree;
}

// An arc in black, angles in degrees.
void arc(double x, double y, double radius, double aspect, double fromDegrees, double toDegrees) {
    circle(0, x, y, radius, 0, aspect, radians(fromDegrees), radians(toDegrees));
}

// A shadowed box filled in a colour; outlined in another unless the outline is negative.
void shadowedBox(double x, double y, double width, double height, int fill, int outline) {
    box(0, x, y, width, height, fill, drawing::kShadowFilledBox);
    if (outline >= 0) box(0, x, y, width, height, outline, drawing::kBox);
}

// ---- The port pages' pieces ----

// qBarLead: the length of the Q-bar lead; a short one leaves an output the page does not use unconnected.
void DrawPortLatch(int x, int y, int fill, const QString& caption, int qBarLead) {
    shadowedBox(double(x), double(y), 70, 70, fill, 0);
    text(x + 5, y + 8, QStringLiteral("D"), 0);
    text(x + 7, y + 48, QStringLiteral("CK"), 0);
    text(x + 57, y + 8, QStringLiteral("Q"), 0);
    text(x + 57, y + 48, QStringLiteral("Q"), 0, 8, false, drawing::Overbar);
    // In these strings B moves without drawing. After the D lead the pen jumps to the far end of
    // the Q-bar lead and draws back to the box. With a lead of 10 that is BR80, then L10, which
    // returns it to x + 70, so both numbers must come from qBarLead. The rest draws the clock lead
    // and its wedge.
    commands(double(x - 25), double(y + 12),
             QStringLiteral("c0 R25 BR%1 BD47 L%2 BL70 BL25 BU4 R25 BU4 F4 G4").arg(70 + qBarLead).arg(qBarLead));
    commands(double(x + 23), double(y + 45), QStringLiteral("c0 r10 f10 r10"));
    draw([&] { drawing::DrawArrowheadAtAngle(x + 40, y + 52, 105, 0, 8); });
    text(x + 5, y - 15, caption, 0);
}

// This latch is mirrored, with D entering at the right and Q leaving at the left, as input data
// runs from the pin back to the bus. The leads are 15 long; the EN lead lies at y + 59.
void DrawEnableLatch(int x, int y, int fill) {
    shadowedBox(double(x), double(y), 70, 70, fill, 0);
    text(x + 5, y + 8, QStringLiteral("Q"), 0);
    text(x + 57, y + 8, QStringLiteral("D"), 0);
    text(x + 47, y + 48, QStringLiteral("EN"), 0);
    commands(double(x - 15), double(y + 12), QStringLiteral("c0 R15 BR70 R15 BD47 L15"));
}

// The bubble is an offset from the symbol's start point, used when bubble is true. It has to fill
// the gap the string leaves: in kind 1 the tip is at x + 65, the circle of radius 4 is centred at
// x + 69, and the next lead starts at x + 73.
struct BufferKind {
    const char* commands;
    int bubbleDx, bubbleDy;
    bool bubble;
};

// Kinds 1 to 6: inverter right, buffer right, inverter left, buffer left, buffer down, inverter up.
constexpr BufferKind kBufferKinds[6] = {
    {"c0 r30 u15 m35,15 m-35,15 u15 br43 r30", 69, 0, true},   {"c0 r30 u15 m35,15 m-35,15 u15 br37 r36", 0, 0, false},
    {"c0 r38 br8 m35,-15 d30 m-35,-15 br35 r35", 41, 0, true}, {"c0 r46 m35,-15 d30 m-35,-15 br36 r35", 0, 0, false},
    {"c0 d30 l17 m17,30 nd35 m17,-30 l17", 0, 0, false},       {"c0 d22 bd6 m17,30 l34 m17,-30 bd30 d30", 0, 24, true},
};

// (x, y) is the left end of a horizontal symbol's lead or the top end of a vertical one, whichever
// way the signal runs. For the left-pointing kinds 3 and 4 it is therefore the output. Kinds count
// from 1, hence the subtraction; a kind outside 1 to 6 draws nothing.
void DrawBufferSymbol(int x, int y, int kind) {
    if (kind < 1 || kind > 6) return;
    const BufferKind& k = kBufferKinds[size_t(kind - 1)];
    commands(double(x), double(y), QString::fromUtf8(k.commands));
    if (k.bubble) circle(double(x + k.bubbleDx), double(y + k.bubbleDy), 4, 0);
}

// (x, y) is the centre of the nose's arc. The output runs from x + 16 to x + 36. The lower input
// goes left to x - 60 and then drops 75, so a caller gets that vertical wire with the gate.
void DrawAndGate(int x, int y) {
    arc(double(x), double(y), 16, 1, 270, 90);
    commands(double(x), double(y - 13), QStringLiteral("c0 L20 D26 R20 BL20 BU6 L40 nd75 BU13 br20 R20 BR36 BD6 R20"));
}

// The white fill hides the wire already drawn beneath the bubble, so the circle must come after
// its gate. For the gate at (405, 20) the output starts at x 421, and the bubble at x 424 covers
// it up to x 428.
void DrawOpenCircle(int x, int y) {
    picture::PictureBox* p = drawing::CurrentPicture;
    if (!p) return;
    p->FillStyle = picture::FillSolid;
    p->FillColor = Qt::white;
    circle(double(x), double(y), 4, 0);
    // Transparent filling is put back because circles drawn later, such as the buffers' bubbles,
    // use the picture's current fill style and would otherwise hide what lies under them.
    p->FillStyle = picture::FillTransparent;
}

// The gate points left. Two flattened arcs form its sides and meet near x - 71, where the output
// lead from x - 90 ends at x - 70; the third arc is the hollow input side at the right.
void DrawOrGateLeft(int x, int y) {
    arc(double(x), double(y + 2), 71, 0.35, 125, 180);
    arc(double(x), double(y - 2), 71, 0.35, 187, 237);
    arc(double(x - 20), double(y), 25, 1.95, 140, 225);
    commands(double(x - 90), double(y), QStringLiteral("c0 R20 br30 bu14 r10 bd28 l11"));
}

// ---- The port pages: one family drawn from a table ----

// One drawing step of a port page's own elements.
struct Element {
    enum Kind { Cmd, Text, BarText, Dot, Line, Arc, AndGate, OpenCircle, OrGate, ArrowDown } kind;
    int x, y;
    const char* s = "";
    int colour = 0;
    // Arc: radius, aspect, from and to (degrees); Line: dx; ArrowDown: size.
    double a = 0, b = 1, c = 0, d = 0;
};

struct Point {
    int x, y;
};
struct Latch {
    int x, y, fill;
};
// The kind is the number DrawBufferSymbol takes, counted from 1.
struct Buffer {
    int x, y, kind;
};
// A highlighted signal route in two pieces, each ending in an arrowhead. The break between them
// leaves room for the latch or buffer the signal passes through.
struct Path {
    const char* first;
    Point firstFrom;
    Point firstArrow;
    const char* second;
    Point secondFrom;
    Point secondArrow;
};

// The spans do not own their elements. They point at the arrays below, which live as long as the
// program, so a page can be copied or returned by value; a new page needs named arrays of the same
// kind. The five control dots and labels are in the order of kControlSignals, since DrawPortPage
// pairs them by index.
struct PortPage {
    int latchX, dataFill, trisFill;
    std::span<const Latch> enableLatches;
    std::span<const Buffer> buffers;
    Point controlDots[5];
    Point controlLabels[5];
    Point pad;
    int red, green, blue;
    const char* pinLabel;
    Point pinLabelAt;
    std::span<const Element> shared;  // elements the page shares with its pair
    std::span<const Element> own;
    std::span<const Point> smallDots;
    // Port A passes 25, so the lead from x 220 reaches the junction at x 245. Port B passes 10:
    // its lead ends at x 330, short of the vertical wiring at x 345.
    int qBarLead;  // the latches' Q-bar leads
    // The input path (two strings, left-pointing arrowheads) and the output path (a line 80 right from
    // firstFrom, its arrowhead, a string and the arrowhead at the pin).
    Path input, output;
};

using E = Element;

// The second string is the data bus column at x 95. It starts at y 42, taps the TRIS latch's D at
// 132 and the TRIS read-back at 220, and ends at 265, where the port read buffer starts. Moving a
// latch or buffer means changing these lengths too.
const Element portAWiring[] = {
    {E::Cmd, 70, 42, "r60 bd43 l60 bd90 nr60 bd125 r150 br80 r145 u21 l25"},
    {E::Cmd, 95, 42, "c0 d90 nr40 d88 nr40 d45"},
    {E::Cmd, 190, 228, "c0 d10 bl33 bd35 d28"},
};

// The first three arcs and the string after them form an OR gate pointing right, which
// DrawOrGateLeft cannot give. The AND gate below has the strokes of DrawAndGate at (305, 141),
// except for D25 in place of D26, so its lower input lies one unit higher, at y 147.
const Element portA0Elements[] = {
    {E::Arc, 295, 114, "", 0, 41, 1, 32, 90},
    {E::Arc, 295, 80, "", 0, 40, 1, 270, 330},
    {E::Arc, 275, 97, "", 0, 25, 1.95, 315, 48},
    {E::Cmd, 285, 89, "l40 bd15 nd28 r40 bd7 r10 bu29 l10 bd14 br44 r30"},
    {E::Cmd, 220, 132, "r27 br17 bd2 u46"},
    {E::Arc, 305, 141, "", 0, 16, 1, 270, 90},
    {E::Cmd, 305, 128, "c0 L20 D25 R20 BL20 BU6 L40 nd75 BU13 br20 R20 BR36 BD6 R20"},
    {E::Text, 470, 180, "TTL"},
    {E::Text, 470, 190, "input"},
    {E::Text, 470, 200, "buffer"},
    {E::Text, 525, 110, "RA3:RA0"},
    {E::Cmd, 205, 265, "c0 r50 u33 r90 br85 r20 bu95 u20 nr45 l65"},
    {E::Text, 375, 55, "VDD"},
    {E::Cmd, 370, 68, "c0 r15 nr15 d20 l15 d15 r15 d30 l15 d15 r15 d20 bl25 bu20 u8 nl30 u8 bu28 u16"},
    {E::Text, 375, 90, "P"},
    {E::Text, 375, 135, "N"},
    {E::ArrowDown, 385, 175, "", 0, 8},
    {E::Text, 375, 178, "VSS"},
    {E::Text, 410, 75, "Note: I/O pins have protection"},
    {E::Text, 410, 87, "diodes to VDD and Vss."},
};
const Point portA0Dots[] = {{264, 88}, {385, 68}, {449, 117}, {245, 179}, {95, 131}, {95, 220}, {157, 300}};

// The TMR0 clock is tapped at (450, 232), where the Schmitt buffer's lead ends: the symbol starts
// at y 137 and is 95 long. That is ahead of the input latch, so the timer's clock does not pass
// through the latch.
const Element portA4Elements[] = {
    {E::Line, 220, 89, "", 0, 45},
    {E::Cmd, 220, 179, "c0 r25 nu10 d42"},
    {E::AndGate, 305, 95},
    {E::Text, 470, 175, "Schmitt"},
    {E::Text, 470, 185, "Trigger"},
    {E::Text, 470, 195, "input"},
    {E::Text, 470, 205, "buffer"},
    {E::Cmd, 449, 175, "r8 l2 m-4,5 r2 l6 nl2 m4,-5 "},
    {E::Cmd, 205, 265, "c0 r50 u33 r90 br85 r20 bu95 u70 nr45 l65 d20 l15 d15 r15 d25 bl25 bu24 u8 nl25 u8"},
    {E::Cmd, 450, 232, "c0 r45 d30"},
    {E::ArrowDown, 495, 262, "", 0, 7},
    {E::Text, 470, 268, "TMR0"},
    {E::Text, 470, 280, "clock input"},
    {E::Text, 375, 89, "N"},
    {E::ArrowDown, 385, 125, "", 0, 8},
    {E::Text, 375, 128, "VSS"},
    {E::Text, 400, 28, "Note: I/O pins have Protection"},
    {E::Text, 400, 41, "diodes to VSS only."},
};
const Point portA4Dots[] = {{95, 132}, {95, 220}, {157, 300}, {245, 179}, {450, 67}, {450, 232}, {95, 42}};

// The order matters for the open circles at the AND gate: they follow it because their white fill
// has to cover its leads. Signal names carry their own colour here, 4 for RBPU and 9 for RD PORT,
// the latter matching its entry in kControlSignals.
const Element portBShared[] = {
    {E::Text, 430, 145, "Latch"},
    {E::AndGate, 405, 20},
    {E::OpenCircle, 380, 14},
    {E::OpenCircle, 424, 20},
    {E::OpenCircle, 434, 81},
    {E::Text, 540, 105, "TTL"},
    {E::Text, 540, 115, "input"},
    {E::Text, 540, 125, "buffer"},
    {E::Cmd, 170, 42, "r60 bd43 l60 bd90 nr60 "},
    {E::BarText, 70, 20, "RBPU", 4},
    {E::Cmd, 195, 42, "c0 d90 nr40 d88 nr40 d45 r60"},
    {E::Cmd, 290, 228, "c0 d10 bd35 d10"},
    {E::Text, 557, 285, "RD", 9},
    {E::Text, 557, 295, "PORT", 9},
    {E::Cmd, 534, 17, "c0 l20 nl20 d20 l15 d15 r15 d27 bl25 bu26 u8 nl25 u8"},
    {E::Text, 505, 39, "P"},
    {E::Text, 510, 3, "VDD"},
    {E::Text, 530, 23, "weak"},
    {E::Text, 530, 33, "pull-up"},
    {E::Text, 5, 100, "Note: TRISB = 1 enables"},
    {E::Text, 5, 112, "weak pull-up (if RBPU = 0"},
    {E::Text, 5, 124, "in the OPTION register)."},
    {E::Text, 5, 140, "I/O pins have diode"},
    {E::Text, 5, 152, "protection to VDD and VSS."},
    {E::Cmd, 72, 14, "c0 r305 br55 bd6 r32 d26"},
    {E::Dot, 70, 14, "", 4},
    {E::Cmd, 322, 40, "c0 r45 d30 r40 br60 r84 bl117 bd15 d48 l115 br26 nu35 d87 l5"},
};

const Element portB0Elements[] = {
    {E::Text, 545, 50, "RB3:RB0"},
    // RB0's input buffer is a Schmitt trigger while the pin is the external interrupt input.
    {E::Text, 540, 137, "(Schmitt trigger"},
    {E::Text, 540, 147, "for RB0/INT)"},
    {E::Dot, 550, 310, "", 9},
    {E::Text, 130, 285, "RB0/INT", 13},
    {E::Dot, 170, 302, "", 13},
    {E::Cmd, 514, 172, "c0 nl25 d130 l25 nl320 bu83 r62"},
    {E::Cmd, 410, 172, "c0 l40 d93 l40"},
};
// TRIS Q (y 133) feeds the pull-up gate above and the TRIS read-back below; the Q-bar outputs stay unconnected.
const Point portB0Dots[] = {{195, 42}, {195, 132}, {195, 220}, {345, 133}, {514, 17}, {514, 172}, {514, 70}};

// Wires in this table meet the second enable latch at (410, 240), which the page for RB3:RB0 does
// not have. Its D lead is at y 252 and its EN lead at y 299, where the small dot at (550, 299)
// marks the junction.
const Element portB4Elements[] = {
    {E::Text, 545, 50, "RB7:RB4"},
    {E::Dot, 549, 310, "", 9},
    // The change logic: the latched value compared with the new input, ORed with the other pins into RBIF.
    {E::Arc, 131, 252, "", 0, 16, 1, 90, 270},
    {E::Cmd, 130, 240, "c0 r20 D25 l20 "},
    {E::OrGate, 100, 260},
    {E::OrGate, 260, 300},
    {E::Arc, 248, 300, "", 0, 25, 1.95, 140, 225},
    {E::Text, 5, 235, "Set RBIF", 13},
    {E::Dot, 10, 260, "", 13},
    {E::Text, 35, 285, "From other"},
    {E::Text, 35, 297, "RB7:RB4 pins"},
    {E::Cmd, 514, 172, "c0 nl25 d80 l25 bu33 r62 bd80 l62"},
    {E::Cmd, 410, 172, "c0 l40 d93 nl40 d30 l134 bd10 r159 u53"},
    {E::Cmd, 345, 220, "c0 d26 l195 d12 r20 d43 bl100 bu49 nr45 bd5 bl2 r14 bd5 nl14 bd5 nl15"},
};
const Point portB4Dots[] = {{195, 42}, {195, 131}, {195, 220}, {345, 220}, {345, 133},
                            {514, 70}, {514, 171}, {550, 299}, {369, 265}};

const Latch portA0Latches[] = {{350, 220, 10}};
const Latch portA4Latches[] = {{350, 220, 12}};
const Latch portB0Latches[] = {{410, 160, 10}};
const Latch portB4Latches[] = {{410, 160, 14}, {410, 240, 11}};
// The port read buffer passes the input latch's Q to the bus as it is; only the TRIS read-back inverts, as it reads
// the TRIS latch's Q-bar.
const Buffer portA0Buffers[] = {{128, 220, 3}, {95, 265, 4}, {200, 300, 1}, {450, 137, 5}};
// Kind 1 inverts RD PORT on its way to the enable latch's EN input, so the latch is closed while
// RD PORT is high and the value being read holds still.
const Buffer portA4Buffers[] = {{128, 220, 3}, {95, 265, 4}, {200, 300, 1}, {450, 137, 5}};
const Buffer portBBuffers[] = {{228, 220, 4}, {228, 265, 4}, {385, 70, 2}, {514, 78, 5}, {550, 220, 6}};

constexpr Point kPortADots[5] = {{70, 42}, {70, 85}, {70, 175}, {70, 300}, {190, 240}};
constexpr Point kPortALabels[5] = {{30, 22}, {30, 65}, {30, 155}, {30, 280}, {180, 247}};
constexpr Point kPortBDots[5] = {{170, 42}, {170, 85}, {170, 175}, {290, 285}, {290, 240}};
constexpr Point kPortBLabels[5] = {{130, 22}, {130, 65}, {130, 180}, {220, 270}, {220, 227}};

// The input path starts at the pin and ends at the data bus. The first string goes down from y 125
// to 160, jumps 32 over the input buffer and draws on to y 242, level with the latch's D. The
// second starts at the latch's Q side and skips 40 at the read buffer.
constexpr Path kPortAInput0 = {"c12 l30 d35 bd32 d50 l35",          {490, 125}, {425, 242},
                               "c12 l75 d30 l80 bl40 l40 u220 l30", {340, 242}, {70, 52}};
// Only the pin's height differs from the path above: 75 + 85 and 125 + 35 both reach y 160, and
// from there the two routes are the same.
constexpr Path kPortAInput4 = {"c12 l30 d85 bd32 d50 l35",          {490, 75},  {425, 242},
                               "c12 l75 d30 l80 bl40 l40 u220 l30", {340, 242}, {70, 52}};
constexpr Path kPortBInput = {"c12 l15 d25 bd32 d45 l35",          {540, 75},  {485, 177},
                              "c12 l20 d80 l65 bl40 l70 u208 l30", {400, 180}, {170, 52}};
// The first string stays empty in an output path, because DrawPortPage draws that piece as a plain
// line: 165 + 80 puts its end at x 245, where the arrowhead stands. The second string skips from x
// 410 to 450 to leave the output buffer clear.
constexpr Path kPortBOutput = {"", {165, 55}, {245, 55}, "c2 r35 d25 r50 br40 r85", {325, 55}, {542, 80}};

// The two port B pages differ only in their latches' fills, their enable latches and their own elements.
PortPage portBPage(int dataFill, int trisFill, std::span<const Latch> latches, std::span<const Element> own,
                   std::span<const Point> smallDots) {
    // The values follow the order of PortPage's fields, beginning with latchX. The dots and labels
    // are listed one by one because a built-in array member cannot be initialised from another
    // array. The 10 after the small dots is the Q-bar lead.
    return {250,
            dataFill,
            trisFill,
            latches,
            portBBuffers,
            {kPortBDots[0], kPortBDots[1], kPortBDots[2], kPortBDots[3], kPortBDots[4]},
            {kPortBLabels[0], kPortBLabels[1], kPortBLabels[2], kPortBLabels[3], kPortBLabels[4]},
            {550, 63},
            227,
            237,
            35,
            "I/O pin",
            {547, 80},
            portBShared,
            own,
            smallDots,
            10,
            kPortBInput,
            kPortBOutput};
}

// The index is the page number less 8: RA3:RA0, RA4, RB3:RB0, RB7:RB4. Changing the order changes
// which page shows which pin.
const PortPage portPages[4] = {
    {150,
     14,
     11,
     portA0Latches,
     portA0Buffers,
     {kPortADots[0], kPortADots[1], kPortADots[2], kPortADots[3], kPortADots[4]},
     {kPortALabels[0], kPortALabels[1], kPortALabels[2], kPortALabels[3], kPortALabels[4]},
     {494, 110},
     216,
     108,
     12,
     "I/O pin",
     {485, 128},
     portAWiring,
     portA0Elements,
     portA0Dots,
     25,
     kPortAInput0,
     {"", {65, 55}, {145, 55}, "c2 r50 d43 r200", {225, 80}, {475, 123}}},
    {150,
     10,
     11,
     portA4Latches,
     portA4Buffers,
     {kPortADots[0], kPortADots[1], kPortADots[2], kPortADots[3], kPortADots[4]},
     {kPortALabels[0], kPortALabels[1], kPortALabels[2], kPortALabels[3], kPortALabels[4]},
     {494, 60},
     10,
     207,
     218,
     "RA4/T0CKI pin",
     {485, 78},
     portAWiring,
     portA4Elements,
     portA4Dots,
     25,
     kPortAInput4,
     {"", {65, 55}, {145, 55}, "c2 r150 u20 r100", {225, 80}, {475, 60}}},
    portBPage(13, 14, portB0Latches, portB0Elements, portB0Dots),
    portBPage(12, 13, portB4Latches, portB4Elements, portB4Dots),
};

struct ControlSignal {
    const char* label;
    int colour;
};
// These colours tie a signal's dot to its label. The order must match the controlDots and
// controlLabels of each page; index 3, for example, is RD PORT, at (70, 300) on port A and (290,
// 285) on port B.
constexpr ControlSignal kControlSignals[5] = {
    {"Data bus", 6}, {"WR PORT", 5}, {"WR TRIS", 1}, {"RD PORT", 9}, {"RD TRIS", 3}};

// A new kind needs a case here, as an unhandled one would draw nothing.
void drawElement(const Element& e) {
    const QString s = QString::fromUtf8(e.s);
    switch (e.kind) {
        case E::Cmd:
            commands(double(e.x), double(e.y), s);
            break;
        case E::Text:
            text(e.x, e.y, s, e.colour);
            break;
        case E::BarText:
            text(e.x, e.y, s, e.colour, 8, false, drawing::Overbar);
            break;
        case E::Dot:
            dot(e.x, e.y, e.colour);
            break;
        case E::Line:
            // A Line element is horizontal only: a is its length and the vertical extent is fixed
            // at 0.
            line(0, double(e.x), double(e.y), e.a, 0, e.colour);
            break;
        case E::Arc:
            arc(double(e.x), double(e.y), e.a, e.b, e.c, e.d);
            break;
        case E::AndGate:
            DrawAndGate(e.x, e.y);
            break;
        case E::OpenCircle:
            DrawOpenCircle(e.x, e.y);
            break;
        case E::OrGate:
            DrawOrGateLeft(e.x, e.y);
            break;
        case E::ArrowDown:
            // The size is kept in the double a, the field an Arc uses for its radius, so it is
            // turned back into an int here.
            arrowDown(e.x, e.y, e.colour, int(e.a));
            break;
    }
}

}  // namespace

// ---- Pages 8 to 11: the port pins ----

void PIC16F84Hardware::DrawPortPage(int page) {
    captionPage();
    const int member = page - 8;
    // A page outside 8 to 11 keeps its caption and gets no diagram; the check also guards the
    // table index below.
    if (member < 0 || member > 3) return;
    const PortPage& m = portPages[size_t(member)];
    DrawPortLatch(m.latchX, 30, m.dataFill, QStringLiteral("Data Latch"), m.qBarLead);
    DrawPortLatch(m.latchX, 120, m.trisFill, QStringLiteral("TRIS Latch"), m.qBarLead);
    for (const Latch& l : m.enableLatches) DrawEnableLatch(l.x, l.y, l.fill);
    for (const Buffer& b : m.buffers) DrawBufferSymbol(b.x, b.y, b.kind);
    for (const Element& e : m.shared) drawElement(e);
    for (const Element& e : m.own) drawElement(e);
    for (size_t i = 0; i < 5; ++i) {
        dot(m.controlDots[i].x, m.controlDots[i].y, kControlSignals[i].colour);
        text(m.controlLabels[i].x, m.controlLabels[i].y, QString::fromUtf8(kControlSignals[i].label),
             kControlSignals[i].colour);
    }
    draw([&] { drawing::ColourSwatch(m.pad.x, m.pad.y, m.red, m.green, m.blue); });
    text(m.pinLabelAt.x, m.pinLabelAt.y, QString::fromUtf8(m.pinLabel), 0);
    for (const Point& d : m.smallDots) smallDot(d.x, d.y, 0);
    // The caption names the direction the button switches to.
    QPushButton* button = trigger(0);
    if (Registers.PageSwitch != 0) {
        if (button) button->setText(QStringLiteral("As Output"));
        commands(double(m.input.firstFrom.x), double(m.input.firstFrom.y), QString::fromUtf8(m.input.first));
        arrowLeft(m.input.firstArrow.x, m.input.firstArrow.y, 12, 7);
        commands(double(m.input.secondFrom.x), double(m.input.secondFrom.y), QString::fromUtf8(m.input.second));
        arrowLeft(m.input.secondArrow.x, m.input.secondArrow.y, 12, 7);
    } else {
        if (button) button->setText(QStringLiteral("As Input"));
        // The 80 is shared by the four pages, so each table entry must put firstArrow at
        // firstFrom.x + 80, as 65 and 145 do on port A.
        line(0, double(m.output.firstFrom.x), double(m.output.firstFrom.y), 80, 0, 2);
        arrowRight(m.output.firstArrow.x, m.output.firstArrow.y, 2, 7);
        commands(double(m.output.secondFrom.x), double(m.output.secondFrom.y), QString::fromUtf8(m.output.second));
        arrowRight(m.output.secondArrow.x, m.output.secondArrow.y, 2, 7);
    }
}

// ---- Page 12: the TMR0/WDT prescaler ----

namespace {

void DrawMuxBox(int x, int y, int fill, int textColour) {
    box(0, double(x), double(y), 30, 60, fill, drawing::kFilledBox);
    box(0, double(x + 3), double(y + 2), 24, 56, textColour, drawing::kBox);
    text(x + 11, y + 10, QStringLiteral("M"), textColour);
    text(x + 11, y + 25, QStringLiteral("U"), textColour);
    text(x + 11, y + 40, QStringLiteral("X"), textColour);
}

struct Label {
    int x, y;
    const char* s;
};

const Label prescalerLabels[] = {
    {40, 25, "CLKOUT (= Fosc/4)"},
    {10, 40, "RA4/T0CKI"},
    {10, 50, "pin"},
    {45, 123, "T0SE"},
    {190, 120, "T0CS"},
    {310, 130, "PSA"},
    {470, 15, "Data bus"},
    {485, 101, "set bit T0IF"},
    {485, 110, "on overflow"},
    {210, 268, "PSA"},
    {180, 235, "PSA"},
    {220, 297, "WDT time-out"},
    {20, 280, "WDT Enable bit"},
    {175, 40, "0"},
    {175, 90, "1"},
    {275, 55, "1"},
    {275, 105, "0"},
    {147, 150, "0"},
    {147, 205, "1"},
    {270, 257, "0"},
    {315, 257, "1"},
};

}  // namespace

// The string has bit 7 first, so index 4 is bit 3, PSA, and the last three digits are PS2:PS0. 0Ah
// is 00001010: PSA is 1 and PS is 2, giving the watchdog 1 : 4. 06h is 00000110: PSA is 0 and PS
// is 6, giving TMR0 1 << 7, or 1 : 128.
PrescalerSetting prescalerSetting(const QString& optionHex) {
    const QString bits = registerBits(optionHex, 8);
    PrescalerSetting s;
    s.bits = bits;
    s.toWatchdog = bits.mid(4, 1) != QStringLiteral("0");
    // The size is checked so that PS is taken from a full byte; any other length counts as PS 0. A
    // string too short to have a PSA digit also counts as assigned to the watchdog, because the
    // test above is for anything but "0".
    const int ps = bits.size() == 8 ? bits.right(3).toInt(nullptr, 2) : 0;
    // TMR0 rates run 1:2 to 1:256, the watchdog's 1:1 to 1:128.
    s.rate = QStringLiteral("1 : ") + QString::number(1 << (s.toWatchdog ? ps : ps + 1));
    s.colour = s.toWatchdog ? 12 : 9;
    return s;
}

// The static wiring comes first and the multiplexers and blocks are painted over it. The part that
// depends on the OPTION value is near the end: its bits, the assignment, the rate and the pointer,
// all taken from one prescalerSetting result so that they agree.
void PIC16F84Hardware::DrawPrescalerPage() {
    captionPage();
    commands(80, 20, QStringLiteral("c0 r313 d64 nl80 r175 d30"));
    commands(220, 70, QStringLiteral("c0 r20 nr60 d70 l100 d27 r140"));
    commands(290, 100, QStringLiteral("c0 l20 d50 r180 d105 l145 u20 d75"));
    commands(80, 200, QStringLiteral("c0 r40 nr40 d55 r165 d20"));
    // The PSA line runs below the lower row of bit names, not through it.
    commands(487, 300, QStringLiteral("y2 c8 d16 l125 u171 l57 u6 bl130 bd100 d43 nr60 d28 r200"));
    // The first three lines start inside a multiplexer's area and are partly covered by it, so
    // they must be drawn before DrawMuxBox. The one from (205, 80) runs to y 120, and the box
    // ending at y 100 hides its upper half.
    for (const Point& p : {Point{205, 80}, Point{175, 200}, Point{305, 100}, Point{57, 240}})
        line(0, double(p.x), double(p.y), 0, 40, 0);
    line(0, 225, 282, 40, 0, 0);
    draw([] { drawing::ColourSwatch(20, 70, 10, 207, 218); });
    // The T0SE edge select: an exclusive-OR gate.
    arc(115, 104, 40, 1, 35, 90);
    arc(115, 70, 39, 1, 270, 330);
    arc(85, 87, 25, 1.95, 315, 48);
    arc(95, 87, 25, 1.95, 315, 48);
    commands(95, 79, QStringLiteral("l60 bd15 br30 nd28 r30 br10 bd7 r10 bu29 l10 bd14 br44 r40 bu30 l30 u36"));
    DrawMuxBox(190, 40, 6, 15);
    DrawMuxBox(290, 55, 1, 11);
    DrawMuxBox(160, 150, 14, 4);
    struct Block {
        int x, y, fill, textColour;
        const char* lines[3];
    };
    const Block blocks[] = {
        {360, 50, 11, 12, {"SYNC", "2", "Cycles"}},    {450, 70, 7, 0, {"TMR0 register", "", ""}},
        {20, 180, 12, 15, {"Watchdog", "Timer", " "}}, {260, 155, 9, 10, {"8-bit Prescaler", "", ""}},
        {260, 215, 1, 14, {"8 - to - 1 MUX", "", ""}}, {270, 270, 10, 12, {"MUX", "", ""}},
    };
    for (const Block& b : blocks)
        draw([&] {
            drawing::RegisterBox(b.x, b.y, b.fill, b.textColour, QString::fromUtf8(b.lines[0]),
                                 QString::fromUtf8(b.lines[1]), QString::fromUtf8(b.lines[2]));
        });
    for (const Point& p : {Point{159, 20}, Point{240, 70}, Point{120, 200}}) smallDot(p.x, p.y, 0);
    draw([] {
        drawing::VerticalBus(493, 30, 40, QStringLiteral("Data"), drawing::ArrowsAtBoth);
        drawing::BusWidthMark(490, 57, QStringLiteral("8"));
    });
    draw([] {
        drawing::VerticalBus(303, 180, 35, QStringLiteral("Instruction"), drawing::ArrowsAtBoth);
        drawing::BusWidthMark(300, 207, QStringLiteral("8"));
    });
    for (const Point& p : {Point{205, 100}, Point{305, 115}, Point{58, 250}, Point{175, 210}}) arrowUp(p.x, p.y, 0, 8);
    for (const Point& p : {Point{360, 84}, Point{450, 84}, Point{260, 167}, Point{266, 282}})
        arrowRight(p.x, p.y, 0, 8);
    for (const Point& p : {Point{306, 313}, Point{568, 116}, Point{393, 50}}) arrowDown(p.x, p.y, 0, 8);
    for (const Label& l : prescalerLabels) text(l.x, l.y, QString::fromUtf8(l.s), 0);
    // The OPTION register.
    box(0, 375, 280, 200, 20, 3, drawing::kFilledBox);
    box(0, 375, 280, 200, 20, 11, drawing::kBox);
    // Nine lines bound eight cells of 25: the last stands at 375 + 200 = 575, the box's right
    // edge.
    for (int k = 0; k <= 8; ++k) line(0, double(375 + 25 * k), 280, 0, 20, 11);
    text(460, 245, QStringLiteral("OPTION Reg."), 0, 8, true, drawing::Underlined);
    // Each bit's name stands centred on its own cell, bit 7 at the left: the odd bits above, the even below, so the
    // PSA line from the middle of its cell runs down between T0SE and PS2.
    static const char* const kBitNames[8] = {"RBPU", "INTEDG", "T0CS", "T0SE", "PSA", "PS2", "PS1", "PS0"};
    for (int k = 0; k < 8; ++k) centredText(388 + 25 * k, k % 2 == 0 ? 265 : 303, QString::fromUtf8(kBitNames[k]), 0);
    // RBPU is active low: a bar over its name.
    const double rbpu = std::round(printedWidth(QStringLiteral("RBPU")));
    box(0, 388 - rbpu / 2, 264, rbpu, 1, 0, drawing::kFilledBox);
    text(460, 127, QStringLiteral("Example."), 1, 8, false, drawing::Underlined);
    text(460, 145, QStringLiteral("OPTION = 0Ah"), 4);
    text(460, 160, QStringLiteral("OPTION = 0Ch"), 4);
    text(460, 175, QStringLiteral("OPTION = 06h"), 4);
    const PrescalerSetting s = prescalerSetting(Registers.RegisterValue);
    // Digit k is bit 8 - k. The size test stops the loop early when the value gives fewer than
    // eight digits, leaving the remaining cells blank.
    for (int k = 1; k <= 8 && k <= int(s.bits.size()); ++k) text(380 + 25 * (k - 1) + k, 285, s.bits.mid(k - 1, 1), 11);
    text(460, 195, s.toWatchdog ? QStringLiteral("Assigned to WDT") : QStringLiteral("Assigned to TMR0"), s.colour);
    text(500, 210, s.rate, s.colour);
    text(385, 213, QStringLiteral("PS2:PS0"), s.colour);
    commands(370, 227, prescalerPointer(s.colour));
    arrowLeft(368, 227, s.colour, 8);
}

// The pointer takes the colour of the rate it belongs to. For colour 9 the string is "c9r165 d15":
// from (370, 227) it goes right to x 535, above the PS bits, and then down 15.
QString prescalerPointer(int colour) {
    return QStringLiteral("c") + QString::number(colour) + QStringLiteral("r165 d15");
}

// ---- Page 13: the data EEPROM ----

int eepromTableFirst(int address) {
    // From 0Dh on the addressed cell is the seventh row; below, the table starts at 00h. The memory ends at 3Fh,
    // so near the top the table stops at 3Fh rather than list locations the device does not have.
    constexpr int rows = 13;
    // Up to 0Ch the table stays at 00h and the addressed row moves down, reaching the last row at
    // 0Ch. At 0Dh the table starts at 07h. From 39h on the start is held at 33h (64 - 13 = 51),
    // and the addressed row moves down again until 3Fh is the last one.
    return address <= 0x0C ? 0 : std::min(address - 6, LastEepromAddress + 1 - rows);
}

// Padding on the left and then keeping the last two characters gives a fixed width: "5" becomes
// "05h" and an empty cell "00h". Longer text loses its leading characters, and the digits are not
// checked to be hex.
QString eepromCellText(const QString& cell) {
    const QString t = QStringLiteral("00") + cell.trimmed();
    return t.right(2) + u'h';
}

// Drawing this page also changes state: it may correct EeadrValue, and it sets
// processor::MemoryAddress and PageSwitch. The address has to be settled first, as the bits, the
// hex value and the table all come from it.
void PIC16F84Hardware::DrawEepromPage() {
    captionPage();
    if (Picture1) Picture1->setToolTipText(QStringLiteral("Click over file register/bits for details."));
    draw([] { drawing::HorizontalBus(180, 127, 55, QStringLiteral("Short path"), drawing::ArrowAtEnd); });
    // The stored value itself is replaced, so everything below works with 3Fh. The message belongs
    // to the drawing that made the correction; the next one finds 3F in the register and does not
    // show it.
    if (values::HexValue(Registers.EeadrValue) > LastEepromAddress) {
        text(30, 185, QStringLiteral("Addresses above 3Fh (63d)"), 0);
        text(30, 195, QStringLiteral("are not used."), 0);
        Registers.EeadrValue = QStringLiteral("3F");
    }
    // DrawEepromTable takes no argument and reads this shared address, so it has to be set before
    // the call further down.
    processor::MemoryAddress = values::HexValue(Registers.EeadrValue);
    const QString address = registerBits(Registers.EeadrValue, 8);
    // Index 2 is bit 5, so PageSwitch is 1 for addresses 20h to 3Fh and 0 below. The port pages
    // read the same field as their direction.
    Registers.PageSwitch = address.mid(2, 1) == QStringLiteral("1") ? 1 : 0;
    // EEADR.
    shadowedBox(25, 115, 161, 25, 13, 9);
    text(65, 75, QStringLiteral("EEADR."), 0, 8, true, drawing::Underlined);
    for (int j = 0; j < 8; ++j) text(28 + 20 * j, 100, QString::number(7 - j) + u'b', 0);
    for (int k = 1; k <= 8; ++k) line(0, double(25 + 20 * k), 115, 0, 25, 9);
    // The digits stand 20 apart to match the cells, the first at x 30 in the cell that starts at
    // 25.
    for (int k = 1; k <= 8 && k <= int(address.size()); ++k) text(10 + 20 * k, 120, address.mid(k - 1, 1), 9, 10, true);
    // EEADR and EEDATA are registers the program writes, not fields of an instruction.
    text(45, 145, QStringLiteral("set by the program"), 0);
    text(60, 160, QStringLiteral(" = ") + paddedHex(processor::MemoryAddress, 2) + u'h', 12, 10, true);
    // The fixed example.
    text(25, 202, QStringLiteral("Example."), 1, 8, false, drawing::Underlined);
    text(25, 220, QStringLiteral("EEADR = 3Fh"), 4);
    text(25, 235, QStringLiteral("EEDATA = 20h"), 4);
    // EEDATA.
    const QString data = registerBits(Registers.EedataValue, 8);
    shadowedBox(205, 255, 161, 25, 12, 11);
    text(125, 255, QStringLiteral("EEDATA."), 0, 8, true, drawing::Underlined);
    for (int j = 0; j < 8; ++j) text(208 + 20 * j, 240, QString::number(7 - j) + u'b', 0);
    for (int k = 1; k <= 8; ++k) line(0, double(205 + 20 * k), 255, 0, 25, 11);
    for (int k = 1; k <= 8 && k <= int(data.size()); ++k) text(190 + 20 * k, 260, data.mid(k - 1, 1), 11, 10, true);
    text(225, 285, QStringLiteral("set by the program"), 0);
    // The register's own byte, as its bits read; the table shows the cell at EEADR.
    text(240, 300, QStringLiteral(" = ") + eepromCellText(Registers.EedataValue), 12, 10, true);
    draw([] { drawing::VerticalBus(312, 205, 35, QStringLiteral("Data"), drawing::ArrowAtEnd); });
    DrawEepromTable();
    // EECON1.
    const QString control = registerBits(Registers.Eecon1Value, 8);
    shadowedBox(375, 80, 200, 20, 3, 11);
    for (int k = 0; k <= 8; ++k) line(0, double(375 + 25 * k), 80, 0, 20, 11);
    text(400, 45, QStringLiteral("EECON1 Reg."), 0, 8, true, drawing::Underlined);
    // One string labels three cells, so the run of spaces is part of the layout: the names have to
    // fall over bits 4, 2 and 0. The names of bits 3 and 1 are on the line below the register.
    text(452, 65, QStringLiteral("EEIF      WREN    RD"), 0);
    text(470, 103, QStringLiteral("WRERR   WR"), 0);
    for (int k = 1; k <= 8 && k <= int(control.size()); ++k)
        text(380 + 25 * (k - 1) + k, 85, control.mid(k - 1, 1), 11);
    // A read in progress (RD set) leaves no EEDATA entry.
    if (QPushButton* b = SelectButton.size() > 1 ? SelectButton[1].data() : nullptr)
        b->setEnabled(control.right(1) != QStringLiteral("1"));
    const char* notes[] = {"EEIF: EEPROM Write Operation",   "Interrupt Flag bit.",    "WRERR: EEPROM Error Flag bit.",
                           "WREN: EEPROM Write Enable bit.", "WR: Write Control bit.", "RD: Read Control bit."};
    for (int i = 0; i < 6; ++i) text(375, 120 + 20 * i, QString::fromUtf8(notes[i]), 0);
}

// The 13 rows here must match the row count in eepromTableFirst, which keeps the last row at 3Fh
// or below. The box is sized to them as well: 60 + 13 × 11 = 203, and 30 + 173 = 203.
void PIC16F84Hardware::DrawEepromTable() {
    shadowedBox(235, 30, 110, 173, 10, 2);
    lineTo(290, 60, 290, 202, 2);
    text(265, 32, QStringLiteral("EEPROM"), 1);
    text(243, 46, QStringLiteral("EEADR"), 1);
    text(295, 46, QStringLiteral("Content."), 1);
    for (int j = 0; j < 13; ++j) line(0, 235, double(60 + 11 * j), 110, 0, 2);
    const int first = eepromTableFirst(processor::MemoryAddress);
    for (int j = 0; j < 13; ++j) {
        const int a = first + j;
        const int y = 60 + 11 * j;
        // The addressed cell stands out by colour alone, in both columns; its row is not fixed, so
        // it is found by comparing addresses.
        const int colour = a == processor::MemoryAddress ? 12 : 9;
        text(250, y, paddedHex(a, 2) + u'h', colour);
        const QString cell = eepromCellText(Registers.eepromByte(a));
        draw([&] { drawing::PrintTextOverbar(310, y, cell, colour, 8, 0, drawing::PlainText); });
    }
}

// ---- Pages 14 and 15: the oscillators ----

namespace {

// picofarads is the lower end of the range printed in c1 and c2, 68 for "68-100pF", and is the
// value the drawn capacitors get. The texts and the number are separate, so a change to one needs
// a change to the other.
struct CrystalRow {
    const char* mode;  // on the first row of its group
    const char* frequency;
    const char* c1;
    const char* c2;
    int picofarads;
    int y;
};

// The rows of a group are 15 apart and a new group starts 20 lower, leaving room for the lines at
// y 225 and 275. crystalChoice relies on there being exactly seven rows.
const CrystalRow crystalRows[7] = {
    {"LP", "32kHz", "68-100pF", "68-100pF", 68, 195},     {"", "200kHz", "15-33pF", "15-33pF", 15, 210},
    {"XT", "100kHz", "100-150pF", "100-150pF", 100, 230}, {"", "2MHz", "15-33pF", "15-33pF", 15, 245},
    {"", "4MHz", "15-33pF", "15-33pF", 15, 260},          {"HS", "4MHz", "15-33pF", "15-33pF", 15, 280},
    {"", "10MHz", "15-33pF", "15-33pF", 15, 295},
};

// The pin names take their colours from the caller so that they can match the wiring: on the RC
// page OSC2 has colour 3, like the Fosc/4 wire leaving it.
void chip(int fill, int osc1Colour, int osc2Colour) {
    shadowedBox(250, 50, 100, 150, fill, 0);
    text(268, 80, QStringLiteral("PIC16F84"), 15, 8, true);
    text(200, 98, QStringLiteral("OSC1/"), osc1Colour);
    text(200, 110, QStringLiteral("CLKIN"), osc1Colour);
    text(200, 188, QStringLiteral("OSC2/"), osc2Colour);
    text(200, 200, QStringLiteral("CLKOUT"), osc2Colour);
    text(255, 120, QStringLiteral("16"), 15);
    text(255, 180, QStringLiteral("15"), 15);
}

}  // namespace

// A row outside 0 to 6 falls back to row 0, 32kHz, so the table is not read out of bounds. Row 3
// gives 15 × 1e-12 farads, "2MHz" and y 245.
CrystalChoice crystalChoice(int row) {
    const CrystalRow& r = crystalRows[size_t(row < 0 || row > 6 ? 0 : row)];
    return {double(r.picofarads) * 1e-12, QString::fromUtf8(r.frequency), r.y};
}

// This gives either a frequency or a note. 10 kOhm and 100 pF make a product of 1e-6 s, so Fosc is
// 1 MHz and CLKOUT 250 kHz. 2.2 kOhm with 100 pF would give about 4.5 MHz and gets the second
// note.
RcFrequencies rcOscillator(double ohms, double farads) {
    // The data sheet's limits of the RC mode: Rext of 2.2 kOhm at least, and DC to 4 MHz.
    constexpr double kLeastOhms = 2200;
    constexpr double kHighestFosc = 4e6;
    RcFrequencies out;
    const double product = ohms * farads;
    const double fosc = 1.0 / product;
    // The resistor is tested first, so a resistance of 0 gets the note about the resistor rather
    // than the one about the frequency. A capacitance of 0 with a large enough resistor makes the
    // product 0 and falls into the second case, as the reciprocal is not finite.
    if (ohms < kLeastOhms)
        out.note =
            QStringList{QStringLiteral("Below 2.2 kOhm the RC oscillator"),
                        QStringLiteral("may be unstable or stop: no"), QStringLiteral("frequency can be given.")};
    else if (product == 0 || !std::isfinite(fosc) || fosc > kHighestFosc)
        out.note = QStringList{QStringLiteral("1 / (R \u00d7 C) is above 4 MHz, the"),
                               QStringLiteral("highest frequency of the RC"),
                               QStringLiteral("oscillator: it cannot run there.")};
    // With a note, fosc and clkoutText keep their initial values, and the text for Fosc points the
    // reader to the note.
    if (!out.note.isEmpty()) {
        out.foscText = QStringLiteral("(see note)");
        return out;
    }
    out.fosc = fosc;
    out.foscText = values::FrequencyText(out.fosc);
    out.clkoutText = values::FrequencyText(out.fosc / 4);
    return out;
}

void PIC16F84Hardware::DrawCrystalOscillatorPage() {
    captionPage();
    if (QPushButton* b = trigger(0)) b->setText(QStringLiteral("Select Freq"));
    chip(12, 0, 0);
    box(0, 180, 150, 30, 10, 6, drawing::kFilledBox);
    commands(195, 125, QStringLiteral("c6 d20 r15 l30 bd20 r30 l15 d20"));
    text(205, 167, QStringLiteral("XTAL"), 6);
    draw([] { drawing::symbols::EarthSymbol(35, 155); });
    for (const Point& p : {Point{195, 125}, Point{195, 185}, Point{65, 155}}) smallDot(p.x, p.y, 0);
    commands(250, 125, QStringLiteral("c0 l100 bl40 l45 d30 nl30 d30 r45 br40 r100"));
    text(430, 140, QStringLiteral("Capacitor Selection for"), 0, 8, true);
    text(450, 155, QStringLiteral("Crystal Oscillator"), 0, 8, true);
    shadowedBox(395, 170, 210, 140, 11, -1);
    // This must come after the table's background and before its texts: it paints the bar behind
    // the chosen row, which would cover text already written there.
    DrawCrystalSelection();
    // Texts that would run onto their column's right line step down a size, keeping a gap before it.
    const auto fitted = [](int x, int y, const QString& s, int colour, int right) {
        int size = 8;
        // The width allowed is that of the column less a gap of 4: from x 483 to the line at 542
        // it is 55. size is read right after this call, so the measuring has to be finished when
        // draw returns.
        draw([&] { size = textSizeWithin(s, right - x - 4); });
        text(x, y, s, colour, size);
    };
    // The heading in its four columns, each between its lines.
    fitted(398, 175, QStringLiteral("Mode"), 0, 430);
    fitted(440, 175, QStringLiteral("Freq"), 0, 480);
    fitted(483, 175, QStringLiteral("OSC1/C1"), 0, 542);
    fitted(545, 175, QStringLiteral("OSC2/C2"), 0, 605);
    for (const CrystalRow& r : crystalRows) {
        if (*r.mode) text(405, r.y, QString::fromUtf8(r.mode), 5);
        fitted(433, r.y, QString::fromUtf8(r.frequency), 6, 480);
        fitted(481, r.y, QString::fromUtf8(r.c1), 12, 542);
        fitted(544, r.y, QString::fromUtf8(r.c2), 9, 605);
    }
    for (int y : {225, 275, 310}) line(0, 395, double(y), 210, 0, 0);
    text(150, 230, QStringLiteral("LP Low Power Crystal."), 5);
    text(150, 250, QStringLiteral("XT Crystal/Resonator."), 5);
    text(150, 270, QStringLiteral("HS High Speed Crystal/Resonator."), 5);
}

// The chosen row sets three things at once: both capacitors, the frequency beside the crystal and
// the highlighted row. The two capacitors share one value.
void PIC16F84Hardware::DrawCrystalSelection() {
    const CrystalChoice c = crystalChoice(Registers.CrystalRow);
    // The RC page draws its capacitor and works out its frequency from this same field, so a
    // crystal choice also changes the value held for that page.
    Registers.CapacitorValue = c.farads;
    draw([&] { drawing::symbols::HorizontalCapacitorSymbol(100, 125, QStringLiteral("1"), 12, c.farads, 0); });
    draw([&] { drawing::symbols::HorizontalCapacitorSymbol(100, 185, QStringLiteral("2"), 9, c.farads, 0); });
    text(200, 130, c.frequency, 6);
    // The bar is 15 high, the spacing of the rows, so it covers a single row. It starts one unit
    // inside the frame, and the frame and column lines are drawn after it so that they stay whole.
    shadowedBox(396, double(c.rowY - 2), 208, 15, 14, -1);
    box(0, 395, 170, 210, 140, 0, drawing::kBox);
    for (int x : {430, 480, 542}) line(0, double(x), 170, 0, 140, 0);
    line(0, 395, 190, 210, 0, 0);
}

void PIC16F84Hardware::DrawRcOscillatorPage() {
    captionPage();
    if (QPushButton* b = trigger(0)) b->setText(QStringLiteral("Select Freq"));
    chip(2, 4, 3);
    draw(
        [&] { drawing::symbols::VerticalResistorSymbol(140, 65, QStringLiteral("ext"), 12, Registers.ResistorValue); });
    draw([&] {
        drawing::symbols::VerticalCapacitorSymbol(140, 120, QStringLiteral("ext"), 5, Registers.CapacitorValue);
    });
    text(110, 40, QStringLiteral("VDD"), 0);
    text(110, 210, QStringLiteral("VSS"), 0);
    // The jump of 50 leaves room for the resistor and the jump of 45 for the capacitor. Between
    // them, at y 125, a branch of 110 runs from x 140 to the chip's edge at x 250, joining the RC
    // node to OSC1.
    commands(125, 55, QStringLiteral("c0 r30 l15 d20 bd50 nr110 bd45 d30"));
    draw([] { drawing::symbols::EarthSymbol(140, 190); });
    commands(250, 185, QStringLiteral("c3 l70 d50"));
    arrowDown(180, 235, 3, 7);
    text(190, 225, QStringLiteral("Fosc/4"), 3);
    const RcFrequencies rc = rcOscillator(Registers.ResistorValue, Registers.CapacitorValue);
    fraction(270, 280, QStringLiteral("'Approximate' Fosc"), true, QStringLiteral("1"),
             QStringLiteral("R ") + times() + QStringLiteral(" C"), 1, 8, true);
    // The result is placed from where the pen stopped after the fraction, so nothing that moves
    // the pen may come between the two calls.
    text(penX() + 10, 280, QStringLiteral(" = ") + rc.foscText, 1, 8, true);
    text(170, 240, rc.clkoutText, 3);
    // The note's lines go one under another, 15 apart from y 110; when a frequency was found the
    // list is empty and nothing is drawn.
    for (int i = 0; i < int(rc.note.size()); ++i) text(400, 110 + 15 * i, rc.note[i], 12);
    for (const Point& p : {Point{140, 55}, Point{140, 125}}) smallDot(p.x, p.y, 0);
    text(250, 300, QStringLiteral("See Topic Notes."), 8);
}

}  // namespace topics::pic
