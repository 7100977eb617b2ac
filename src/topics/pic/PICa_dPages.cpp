// The PIC16C71 window's fixed diagrams: the block diagram with its buses, the register file map and the pin
// diagram with the operating features.
#include "topics/pic/PICa_d.h"

#include "drawing/Context.h"
#include "drawing/DiagramPieces.h"
#include "drawing/Drawing.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "topics/pic/PicCoreBuses.h"
#include "values/Formatting.h"

#include <cmath>
#include <numbers>

namespace topics::pic {

using namespace topics::kit;

namespace {

// One labelled box of the block diagram. The three lines are bare pointers that own nothing, so
// text built at run time must outlive the registerBoxes call that reads it. An unused line is
// given as "", not null.
struct Block {
    int x, y, fill, textColour;
    const char *line1, *line2, *line3;
};

// Gives each box a draw call of its own instead of wrapping the loop in one, so every box stays a
// separate statement. Boxes are painted in array order, and the texts are read as UTF-8.
void registerBoxes(std::span<const Block> blocks) {
    for (const Block& b : blocks)
        draw([&] {
            drawing::RegisterBox(b.x, b.y, b.fill, b.textColour, QString::fromUtf8(b.line1), QString::fromUtf8(b.line2),
                                 QString::fromUtf8(b.line3));
        });
}

using Bus = drawing::BusBar;

// Bus bars from (x, y): horizontal 4 high, vertical 5 wide.
const Bus kBuses[] = {
    {true, 256, 10, 133, "Data", 1},
    {false, 384, 14, 250, "Data", 0},
    {false, 320, 14, 10, "Data", 2},
    {true, 389, 75, 30, "Data", 2},
    {true, 356, 145, 27, "Data", 1},
    {true, 362, 175, 21, "Data", 1},
    {true, 363, 195, 20, "Data", 0},
    {false, 358, 195, 15, "Data", 2},
    {true, 389, 185, 30, "Data", 2},
    {true, 330, 265, 190, "Data", 0},
    {false, 520, 250, 35, "Data", 3},
};

// Splits a packed colour into the three components that ColourSwatch takes, lowest byte first:
// 814296 gives 216, 108 and 12. The name has its own y because the two Port B rows print it 2
// units below the swatch top.
void swatchWithName(int y, int colour, const char* name, int textY) {
    draw([&] { drawing::ColourSwatch(494, y, colour & 255, (colour >> 8) & 255, (colour >> 16) & 255); });
    text(513, textY, QString::fromUtf8(name), 0);
}

// Takes its angles in degrees and turns them into radians. A range may run through zero: 339 to 21
// is a 42 degree sector around angle 0, not the 318 degrees left over.
void pie(double x, double y, int colour, double from, double to) {
    constexpr double kDegree = std::numbers::pi_v<double> / 180;
    draw([&] { drawing::DrawCircle(-4, x, y, 7, colour, from * kDegree, to * kDegree, 1); });
}

// One row of the register map, shared by both banks. The text colour is common to the pair, while
// the fills are separate because TMR0 and OPTION differ. Presses are tested against
// adRegisterCells, so a row moved or renamed here has to be changed there too.
struct MapCell {
    int y;
    const char *bank0, *bank1;
    int fill0, fill1, textColour;
};

// Rows stand in address order and 15 apart, so row i lies at 10 + 15 * i and lines up with the
// address labels, which are placed by the same step. ADCON0 at 130 is row 8, hence 08h, with
// ADCON1 beside it at 88h. The nameless row at 115 keeps the place of address 07h.
const MapCell kMapCells[] = {
    {10, "INDF", "INDF", 1, 1, 11},       {25, "TMR0", "OPTION", 2, 12, 10},
    {40, "PCL", "PCL", 4, 4, 14},         {55, "STATUS", "STATUS", 5, 5, 13},
    {70, "FSR", "FSR", 6, 6, 14},         {85, "PORTA", "TRISA", 7, 7, 12},
    {100, "PORTB", "TRISB", 14, 14, 2},   {115, "", "", 3, 3, 15},
    {130, "ADCON0", "ADCON1", 8, 8, 9},   {145, "ADRES", "ADRES", 9, 9, 15},
    {160, "PCLATH", "PCLATH", 10, 10, 5}, {175, "INTCON", "INTCON", 11, 11, 4},
};

// Character 215 is the multiplication sign, used in the memory sizes such as "1K × 14".
QString times() {
    return vb::Chr(215);
}

}  // namespace

// ---- Page 0 ----

void PICa_d::DrawPIC16C71BlockDiagramPage() {
    // Painting order matters on this page, since later shapes cover earlier ones. The A/D and
    // Timer0 boxes come before the buses, and the remaining blocks are laid over the buses
    // afterwards.
    captionPage();
    setToolTip("Click box for details.");
    const Block ports[] = {{490, 225, 2, 11, "A/D", "", ""}, {490, 285, 6, 14, "Timer0", "", ""}};
    registerBoxes(ports);
    // The buses have no trap of their own: a failing bar ends them, and the page goes on.
    vb::skip([this] { DrawPIC16C71Buses(); });
    const QString memory = QStringLiteral("1K ") + times() + QStringLiteral(" 14");
    const QString ram = QStringLiteral("36 ") + times() + QStringLiteral(" 8");
    // These named strings keep the UTF-8 bytes alive while the Block arrays below hold their
    // c_str() pointers. Calling c_str() on a temporary would leave the pointers dangling by the
    // time registerBoxes reads them.
    const std::string memoryText = memory.toStdString(), ramText = ram.toStdString();
    const Block first[] = {{15, 5, 1, 11, "EPROM", "Program Memory", memoryText.c_str()},
                           {40, 120, 9, 15, "Instruction reg.", "", ""},
                           {40, 160, 4, 12, "Instruction", "Decode &", "Control"},
                           {40, 240, 3, 1, "Timing", "Generation", ""}};
    registerBoxes(first);
    // The backing panel of the four timer blocks spans 148 to 263 across and 150 to 310 down. It
    // has to be painted before them or it would hide them.
    box(0, 148, 150, 115, 160, drawing::Rgb(29, 95, 160), drawing::kFilledBox);
    const Block timers[] = {{173, 160, 8, 7, "Power-up", "Timer", ""},
                            {150, 195, 9, 11, "Oscillator", "Start-up Timer", ""},
                            {172, 230, 10, 4, "Power-on", "Reset", ""},
                            {169, 265, 11, 0, "Watchdog", "Timer", ""}};
    registerBoxes(timers);
    const Block registers[] = {{146, 5, 11, 4, "Program Counter", "", ""},
                               {153, 65, 5, 13, "8 Level Stack", "(13 bit)", ""},
                               {278, 25, 12, 14, "RAM", "File Registers", ramText.c_str()},
                               {290, 135, 2, 10, "FSR reg.", "", ""},
                               {290, 165, 5, 15, "Status reg.", "", ""}};
    registerBoxes(registers);

    // Address multiplexer, multiplexer and ALU, one two-unit line per unit of x.
    for (int x = 300; x <= 340; ++x) line(12, double(x), 105, -15, 15, 9);
    // The second sweep leans the other way and overlaps the first, so the two together fill a
    // trapezium: 300 to 345 wide at the top, 285 to 360 at the bottom, 15 lower.
    for (int x = 305; x <= 345; ++x) line(12, double(x), 105, 15, 15, 9);
    text(297, 107, QStringLiteral("Addr Mux"), 14);
    // The same method with the slants reversed gives a shape that narrows downwards, from 295 to
    // 380 at the top to 310 to 370 at the bottom.
    for (int x = 295; x <= 355; ++x) line(12, double(x), 210, 15, 15, 10);
    for (int x = 350; x <= 380; ++x) line(12, double(x), 210, -15, 15, 10);
    text(322, 212, QStringLiteral("MUX"), 1);
    // The two arms start 30 apart at the top and meet at x = 325, 20 units lower. The box drawn
    // after them fills the gap from y = 245 down, which leaves a notch 5 deep in the ALU's top
    // edge and a plain ground for its name.
    for (int x = 280; x <= 310; ++x) line(12, double(x), 240, 15, 20, 6);
    for (int x = 340; x <= 370; ++x) line(12, double(x), 240, -15, 20, 6);
    box(0, 310, 245, 30, 14, 6, drawing::kFilledBox);
    text(315, 246, QStringLiteral("ALU"), 14);
    const Block w[] = {{303, 280, 14, 5, "W reg.  ", "", ""}};
    registerBoxes(w);

    const int portColour = drawing::Rgb(204, 74, 136);
    // Both ports share one layout relative to their top. The line at 445 halves the inner box,
    // which runs from 430 to 460.
    for (int top : {30, 140}) {
        box(0, 420, double(top), 50, 90, portColour, drawing::kFilledBox);
        box(0, 430, double(top + 8), 30, 75, 11, drawing::kFilledBox);
        line(0, 445, double(top + 8), 0, 76, portColour);
    }
    text(430, 15, QStringLiteral("Port A"), 0);
    text(430, 125, QStringLiteral("Port B"), 0);
    swatchWithName(37, drawing::Rgb(216, 108, 12), "RA0/AN0", 37);
    swatchWithName(52, drawing::Rgb(55, 172, 85), "RA1/AN1", 52);
    swatchWithName(67, drawing::Rgb(227, 237, 35), "RA2/AN2", 67);
    // RA3 does not go through swatchWithName because its label needs a subscript, which
    // PrintSubSupText makes from the "sub(REF)" part of the string.
    draw([] { drawing::ColourSwatch(494, 82, 255, 172, 85); });
    draw([] { drawing::PrintSubSupText(513, 82, QStringLiteral("RA3/AN3/Vsub(REF)"), 0, 8, 0); });
    swatchWithName(97, drawing::Rgb(27, 137, 235), "RA4/T0CKI", 97);
    swatchWithName(165, drawing::Rgb(55, 255, 85), "RB0/INT", 167);
    swatchWithName(185, drawing::Rgb(10, 207, 218), "RB7:RB1", 187);
    // Each y is a swatch top plus 7, so 37 gives 44 and 165 gives 172. The swatch at 185 is left
    // out because RB7:RB1 gets the thick bar below.
    for (int y : {44, 59, 74, 89, 104, 172}) {
        line(0, 448, double(y), 45, 0, 0);
        arrowLeft(448, y, 0, 7);
        arrowRight(493, y, 0, 7);
    }
    // RB7:RB1's two-headed bar, in the pins' own colour.
    const int rb = drawing::Rgb(10, 207, 218);
    // Each end of the bar is a pair of sectors 5 units apart, with their points on the bar's end.
    // The ranges around 0 and around 180 degrees make the two ends open in opposite directions.
    pie(446, 189, rb, 339, 21);
    pie(446, 194, rb, 339, 21);
    pie(493, 189, rb, 167, 208);
    pie(493, 194, rb, 167, 208);
    box(0, 446, 190, 47, 4, rb, drawing::kFilledBox);
    // FillStyle belongs to the picture and outlasts a single shape, so it is set back to
    // transparent here; otherwise later outlines could come out filled.
    draw([] {
        if (drawing::CurrentPicture) drawing::CurrentPicture->FillStyle = picture::FillTransparent;
    });

    draw([] { drawing::ColourSwatch(5, 250, 60, 124, 232); });
    text(-50, 270, QStringLiteral("OSC1/CLKIN"), 0);
    text(-50, 280, QStringLiteral("OSC2/CLKOUT"), 0);
    draw([] { drawing::ColourSwatch(115, 280, 60, 168, 154); });
    text(78, 282, QStringLiteral("MCLR"), 0);
    // The bar over MCLR marks the pin as active low. It is a separate line, so it must move
    // together with the label.
    line(0, 78, 282, 35, 0, 0);
    draw([] { drawing::ColourSwatch(115, 300, 151, 77, 114); });
    text(58, 302, QStringLiteral("VDD,VSS"), 0);
    for (int y : {288, 308}) {
        line(0, 130, double(y), 20, 0, 0);
        arrowRight(148, y, 0, 7);
    }
    draw([] { drawing::BusWidthMark(130, 153, QStringLiteral("8")); });
    draw([] { drawing::BusWidthMark(160, 135, QStringLiteral("Direct Addr 7")); });
    draw([] { drawing::BusWidthMark(300, 17, QStringLiteral("Data Bus 8")); });
    draw([] { drawing::BusWidthMark(67, 95, QStringLiteral("Program")); });
    text(80, 88, QStringLiteral("Bus 14"), 0);
    // A short slanted stroke across the bus marks the width written beside it. It is drawn by hand
    // here because the number needs its own colour. The strokes at 318 and 332 have the same
    // slope, and the long lines next to them lead from their labels.
    line(0, 127, 21, 11, -10, 0);
    // The address bus mark stands on the navy program memory: written white to be read there.
    text(128, 22, QStringLiteral("13"), 15);
    text(205, 42, QStringLiteral("RAM Addr 9"), 0);
    line(0, 255, 55, 60, 42, 0);
    line(0, 318, 104, 11, -10, 0);
    text(190, 103, QStringLiteral("Indirect Addr 8"), 0);
    line(0, 332, 133, 11, -10, 0);
    line(0, 276, 113, 60, 12, 0);
}

// Draws this window's own bars first and then the table from PicCoreBuses.h, so a failure in the
// first table also leaves out the second.
void PICa_d::DrawPIC16C71Buses() {
    drawing::DrawBusBars(kBuses);
    drawing::DrawBusBars(kCoreBuses);
}

// ---- Page 1 ----

void PICa_d::DrawRegisterCell(int x, int y, int fillColour, int textColour, const QString& name) {
    // The name is first printed at (1000, 1000), far outside the drawing, just to learn its width.
    // A width of 40 then puts the text at x + 40 in the 120 wide cell. If the measuring fails,
    // width stays 0 and the name starts at the cell's middle.
    int width = 0;
    vb::skip([&] { drawing::PrintText(1000, 1000, name, textColour, 8, width, drawing::PlainText); });
    box(0, double(x), double(y), 120, 15, fillColour, drawing::kShadowFilledBox);
    box(0, double(x), double(y), 120, 15, 0, QStringLiteral("B"));
    text(x + (120 - width) / 2, y + 2, name, textColour);
}

void PICa_d::DrawPIC16C71DataMemoryPage() {
    captionPage();
    // This black box is the map's shadow. The map covers 240 by 280 from (30, 10), so painting the
    // same size 2 units further right and down, before the cells, leaves just a thin edge showing.
    box(0, 32, 12, 240, 280, 0, drawing::kFilledBox);
    for (int bank = 0; bank <= 1; ++bank) {
        const int x = bank == 0 ? 30 : 150;
        for (const MapCell& c : kMapCells)
            DrawRegisterCell(x, c.y, bank == 0 ? c.fill0 : c.fill1, c.textColour,
                             QString::fromUtf8(bank == 0 ? c.bank0 : c.bank1));
        // The general-purpose box starts at 190, directly under the twelve 15 high rows that begin
        // at 10. Its height of 100 is not to scale with its registers.
        box(0, double(x), 190, 120, 100, 13, drawing::kFilledBox);
        box(0, double(x), 190, 120, 100, 0, QStringLiteral("B"));
        if (bank == 0) {
            text(80, 192, QStringLiteral("GPR"), 0);
            text(65, 293, QStringLiteral("Bank 0"), 0);
            // Thirteen labels for twelve rows: the last, 0Ch, falls at y = 192 beside the top of
            // the general-purpose box. The fixed leading "0" works because i stays below 16.
            for (int i = 0; i <= 12; ++i)
                text(5, 12 + 15 * i, QStringLiteral("0") + QString::number(i, 16).toUpper() + u'h', 8);
            // The PIC16C71 has 36 general registers, 0Ch to 2Fh.
            text(5, 278, QStringLiteral("2Fh"), 8);
        } else {
            text(195, 192, QStringLiteral("GPR"), 0);
            text(180, 293, QStringLiteral("Bank 1"), 0);
            text(92, 305, QStringLiteral("REGISTER FILE MAP."), 0);
            // Bank 1 addresses are those of bank 0 plus 128, so the labels run from 80h to 8Ch and
            // the box ends at AFh, which is 2Fh plus 80h.
            for (int i = 128; i <= 140; ++i) text(275, 12 + 15 * (i - 128), QString::number(i, 16).toUpper() + u'h', 8);
            text(275, 278, QStringLiteral("AFh"), 8);
        }
    }
    setToolTip("Click file register map for details.");
    box(0, 302, 30, 395, 30, 15, drawing::kShadowFilledBox);
    box(0, 302, 30, 395, 30, 0, QStringLiteral("B"));
    // Bit 7 is leftmost: the columns are 50 apart, with bit 7 at 313 and bit 0 at 663.
    for (int b = 7; b >= 0; --b) text(313 + 50 * (7 - b), 40, QStringLiteral("Bit ") + values::NumberText(double(b)), 0);
    for (int k = 0; k <= 8; ++k) line(0, double(302 + 50 * k), 30, 0, 30, 0);
    drawSelectedRegister();
}

// ---- Page 6 ----

void PICa_d::DrawPIC16C71PinDiagramPage() {
    captionPage();
    box(0, 240, 50, 100, 145, 0, QStringLiteral("B"));
    // The half circle is centred on the middle of the body's top edge and forms the notch that
    // shows which end has pin 1.
    circle(0, 290, 50, 20, 0, 1, std::numbers::pi_v<double>, 2 * std::numbers::pi_v<double>);
    // Each pass draws two facing pins, i on the left and 19 - i on the right, because numbering
    // goes down one side and up the other. Pass 4 gives pins 4 and 15 at y = 100.
    for (int i = 1; i <= 9; ++i) {
        const int y = 55 + 15 * (i - 1);
        const int right = 19 - i;
        // A head only where the signal goes that way: MCLR, Vss, OSC1 and VDD only take one in, OSC2 only gives
        // one out. The line runs whole between the pin box and its label either way.
        const bool leftOut = i != 4 && i != 5;
        const bool rightIn = right != 15;
        const bool rightOut = right != 14 && right != 16;
        box(0, 230, double(y), 10, 12, 0, QStringLiteral("B"));
        text(244, y, values::NumberText(double(i)), 0);
        line(0, 180, double(y + 6), 40, 0, 0);
        // The same arrowhead means opposite things on the two sides: pointing left is out of the
        // chip here but into it on the right. The inward head on the left has no condition, as all
        // nine of those pins can take a signal in.
        if (leftOut) arrowLeft(180, y + 6, 0, 7);
        arrowRight(225, y + 6, 0, 7);
        text(320, y, values::NumberText(double(right)), 0);
        line(0, 355, double(y + 6), 40, 0, 0);
        if (rightIn) arrowLeft(355, y + 6, 0, 7);
        if (rightOut) arrowRight(395, y + 6, 0, 7);
        box(0, 340, double(y), 10, 12, 0, QStringLiteral("B"));
    }
    text(255, 210, QStringLiteral("PIC16C71"), 0, 10, true);
    struct Name {
        int x, y;
        const char* name;
    };
    // The y values must repeat the pin loop's 55 + 15 * (i - 1), as nothing else ties a name to
    // its pin. The left names run from pin 1 to 9 and the right ones from 18 down to 10. On the
    // left, x is set by hand so that longer names start further out.
    static const Name names[] = {
        {120, 55, "RA2/AN2"},      {90, 70, "RA3/AN3/Vref"}, {110, 85, "RA4/T0CKI"}, {110, 100, "MCLR/Vpp"},
        {150, 115, "Vss"},         {125, 130, "RB0/INT"},    {150, 145, "RB1"},      {150, 160, "RB2"},
        {150, 175, "RB3"},         {400, 55, "RA1/AN1"},     {400, 70, "RA0/AN0"},   {400, 85, "OSC1/CLKIN"},
        {400, 100, "OSC2/CLKOUT"}, {400, 115, "VDD"},        {400, 130, "RB7"},      {400, 145, "RB6"},
        {400, 160, "RB5"},         {400, 175, "RB4"},
    };
    for (const Name& n : names) text(n.x, n.y, QString::fromUtf8(n.name), 0);
    // The line covers just the MCLR part of "MCLR/Vpp", since Vpp is not active low.
    line(0, 110, 100, 35, 0, 0);
    // The feature list starts a little higher and its rows are 13 apart, so that the last rows stay inside the
    // picture (15 apart from 255 they ran past its foot).
    constexpr int kFeatureTop = 224;
    constexpr int kFeatureStep = 13;
    text(-45, kFeatureTop, QStringLiteral("Operating Features"), 1, 8, true, drawing::Underlined);
    const QString micro = vb::Chr(181);
    const QString left[] = {
        QStringLiteral("13 I/O Pins with Individual Direction Control"),
        QStringLiteral("High Sink/Source Current 25/25 mA"),
        QStringLiteral("8-bit multi-channel analog-to-digital converter"),
        QStringLiteral("Timer0: 8-bit timer/counter with 8-bit prescaler"),
        QStringLiteral("Low power, high speed CMOS EPROM"),
        QStringLiteral("Fully static design"),
        QStringLiteral("Wide voltage range 2.5V to 6.0V"),
    };
    const QString right[] = {
        QStringLiteral("Low Power consumption"),
        QStringLiteral("-  < 2mA @ 5V, 4MHz"),
        QStringLiteral("-  15") + micro + QStringLiteral("A typical @ 3V,32kHz"),
        QStringLiteral("-  < 1") + micro + QStringLiteral("A typical standby current"),
        QStringLiteral("Speed: DC - 20MHz clock input"),
        QStringLiteral("DC - 200ns instruction cycle"),
    };
    // The right-hand list starts level with the left one's second row.
    int y = kFeatureTop + 14;
    for (const QString& f : left) {
        text(-45, y, f, 12);
        y += kFeatureStep;
    }
    // Starting one row lower, at 251, the six rows here end at 316, level with the last of the
    // seven on the left. Another entry in either list would run 13 units further down.
    y = kFeatureTop + 14 + kFeatureStep;
    for (const QString& f : right) {
        text(430, y, f, 12);
        y += kFeatureStep;
    }
}

}  // namespace topics::pic
