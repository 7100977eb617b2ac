// The pages of the computer systems window: hardware configuration, operating system, local area networks, wide
// area network and telephone system.
#include "topics/computing/ComputerSystems.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/ComputingEquipment.h"
#include "drawing/symbols/Transducers.h"
#include "topics/kit/Statements.h"
#include "values/DigitColumns.h"

namespace topics::computing {

using namespace topics::kit;
namespace sym = drawing::symbols;

namespace {

// Draws the window's five pages from fixed coordinates. Each page method puts its caption first,
// then the lines, then the boxes and symbols that cover the lines' ends, so the order of the calls
// inside a method decides what stays visible. The hardware and operating system pages are built
// from small tables through blocks and list, the network page takes its picture from the table
// that ViewStep selects, and the telephone page repeats one cluster about two centres. Fill
// settings belong to the shared picture and outlast the call that makes them, so they are put back
// after use.
constexpr int kThick = 12;

// Packs red into the lowest byte, green into the next and blue into the third: rgb(150, 250, 200)
// is 150 + 64000 + 13107200 = 13171350. Parts must stay within 0 to 255, or they spill into the
// next colour.
constexpr int rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

// A block box sized to its text, from its top left corner.
struct Block {
    // The page methods pass small numbers such as 2 or 15 here, not rgb() values.
    int x, y, fill, textColour;
    const char* line1;
    const char* line2;
    const char* line3;
};
// Draws the boxes in table order, so where two overlap the later one lies on top. An unused line
// of text is given as "", not as a null pointer.
void blocks(std::initializer_list<Block> table) {
    for (const Block& b : table)
        draw([&] {
            // The box gets a copy of x, so the table's entry, which is const, stays out of the
            // call's reach.
            int x = b.x;
            sym::BlockDiagramBox(x, b.y, b.fill, b.textColour, 0, QString::fromUtf8(b.line1),
                                 QString::fromUtf8(b.line2), QString::fromUtf8(b.line3));
        });
}

// A list of texts one under the other from y, every pitch units.
void list(int x, int y, int pitch, std::initializer_list<const char*> lines, int colour, int size) {
    // The first text stands at y itself and the last at y + (count - 1) * pitch: twelve lines from
    // 190 at a pitch of 15 end at 355.
    for (const char* s : lines) {
        text(x, y, QString::fromUtf8(s), colour, size);
        y += pitch;
    }
}

// An ellipse filled in an RGB colour and outlined in grey.
void filledEllipse(double radius, double aspect, int fill) {
    // The fill has to be set before circle() draws.
    draw([&] {
        auto& p = drawing::picture();
        p.FillColor = drawing::colourOf(fill);
        p.FillStyle = picture::FillSolid;
    });
    circle(0, 355, 305, radius, 8, aspect);
    // Without this reset, shapes drawn later on the same picture would take on the solid fill.
    draw([] { drawing::picture().FillStyle = picture::FillTransparent; });
}

// ---- The local area networks ----

struct Computer {
    const char* label;
    int x, y;
};
struct Link {
    // A start point and a displacement, not two end points: {355, 250, 220, -150} ends at (575,
    // 100).
    int x, y, dx, dy;
};
struct Network {
    const char* title;
    int titleX, titleY, titleColour;
    // The trigger's caption names the view a click leads to, not the one on show, so the ring's
    // entry wraps round to the star.
    const char* nextView;
    std::vector<Link> lines;
    // The order counts on the bus network: the printer is drawn just before the last entry.
    std::vector<Computer> computers;
    const char* captionSuffix;
};

// The table is built once, on the first call, and lives until the program ends, so the returned
// reference stays valid. Its entries must keep the order of Topology, because the value is used
// directly as the index.
const Network& network(int topology) {
    static const Network kNetworks[] = {
        {"Star Local Area Network.",
         260,
         295,
         5,
         "Bus Network",
         {{355, 250, 220, -150},
          {355, 250, -220, -150},
          {355, 250, -220, 40},
          {355, 250, 220, 40},
          {355, 250, 0, -122}},
         {{"Central Server", 295, 160},
          {"Work Station 2.", 35, 10},
          {"Work Station 3.", 295, 10},
          {"Work Station 4.", 555, 10},
          {"Work Station 1.", 35, 190},
          {"Work Station 5.", 555, 190}},
         "  Star Network."},
        {"Bus Local Area Network.",
         395,
         167,
         9,
         "Ring Network",
         {{35, 160, 640, 0},
          {115, 127, 0, 33},
          {280, 127, 0, 33},
          {445, 127, 0, 33},
          {620, 127, 0, 33},
          {75, 190, 0, -30},
          {215, 190, 0, -30},
          {355, 190, 0, -30},
          {630, 190, 0, -30},
          {400, 280, 50, 0}},
         {{"File Server.", 55, 10},
          {"Work Station 1.", 220, 10},
          {"Work Station 2.", 385, 10},
          {"Work Station 3.", 550, 10},
          {"Work Station 4.", 15, 190},
          {"Work Station 5.", 155, 190},
          {"Printer Server.", 295, 190},
          {"Work Station 6.", 570, 190}},
         "  Bus Network."},
        {"Ring Local Area Network.",
         260,
         155,
         12,
         "Star Network",
         {},
         {{"Work Station 1.", 60, 35},
          {"Work Station 2.", 295, 15},
          {"Work Station 3.", 535, 35},
          {"Work Station 4.", 535, 179},
          {"Work Station 5.", 295, 195},
          {"Work Station 6.", 60, 179}},
         "  Ring Network."},
    };
    // There is no range check here; the caller has to rule out values outside Star to Ring first.
    return kNetworks[topology];
}

// ---- The telephone system ----

// The office building label of the first cluster.
const char* const kFirstOfficeLabel = "-R.Hale-";

}  // namespace

// Lays the connecting lines, sets the blocks over them, then adds the arrow heads, which would
// vanish under the blocks if drawn earlier.
void ComputerSystems::DrawHardwareConfiguration() {
    captionPage();
    clickOverTip();
    // Runs from x 220 to 500, behind the CPU, which hides the middle of it.
    line(kThick, 220, 135, 280, 0, 0);
    line(kThick, 330, 35, 0, 250, 0);
    line(kThick, 390, 35, 0, 250, 0);
    blocks({
        {295, 15, 2, 15, "External", "Memory (Hard Disk)", ""},
        {300, 85, 12, 15, "Central", "Processing", "Unit (CPU)"},
        {100, 110, 11, 1, "Input", "Devices", ""},
        {500, 110, 14, 1, "Output", "Devices", ""},
        {300, 205, 3, 15, "Cache Memory", "", ""},
        {300, 260, 9, 11, "Main", "Memory (RAM)", ""},
    });
    arrowRight(300, 135, 0, 9);
    arrowRight(500, 135, 0, 9);
    // The heads on the line at x 390 point towards the CPU: up at 242 and 188 from the memories
    // below, down at 85 from the hard disk above.
    for (const QPoint& p : {QPoint(330, 65), QPoint(390, 188), QPoint(390, 242)}) arrowUp(p.x(), p.y(), 0, 10);
    // On the line at x 330 the heads lead away from the CPU, down into the cache at 205 and the
    // RAM at 260, and up at 65 into the hard disk. Each y is an edge of a block, so moving a block
    // means moving its heads.
    for (const QPoint& p : {QPoint(330, 205), QPoint(330, 260), QPoint(390, 85)}) arrowDown(p.x(), p.y(), 0, 10);
    text(10, 175, QStringLiteral("Typical data entry methods."), 1, 7, false, drawing::Underlined);
    list(10, 190, 15,
         {"Keyboard.", "Voice.", "Touch screen.", "Light pen.", "Mouse.", "Joystick.",
          "Magnetic Ink Character Recognition (cheques).", "Magnetic stripe (credit cards).",
          "Smart cards (embedded microprocessor).", "Optical Mark recognition (multiple-choice).",
          "Bar-code readers and scanners (supermarkets).", "Voltage, temperature and proximity detectors."},
         1, 7);
    text(510, 195, QStringLiteral("Typical data output."), 4, 7, false, drawing::Underlined);
    list(510, 210, 15, {"Printers.", "Plotters.", "Robotics.", "Visual Display.", "Stepper Motors.", "Hydraulics."}, 4,
         7);
}

void ComputerSystems::DrawOperatingSystem() {
    captionPage();
    // Centred below the picture, so only their upper parts show, as three nested arches.
    filledEllipse(360, 0.9, rgb(150, 250, 200));
    // The ellipses go from the largest to the smallest; in the other order the large one would
    // paint over the rest.
    filledEllipse(260, 0.9, rgb(50, 250, 250));
    filledEllipse(180, 0.5, rgb(192, 192, 192));
    blocks({
        {250, 40, 2, 15, "Application Programs", "Word Processor, Spreadsheet.", ""},
        {260, 100, 12, 15, "Utilities", "Disk formatting, Anti Virus", ""},
        {282, 158, 14, 1, "Operating System", "Software", ""},
        {252, 217, 3, 15, "Basic Input Output System", "BIOS", ""},
        {270, 280, 9, 11, "Computer Hardware", "CPU Disk Drives etc.", ""},
    });
    // The pale panel is filled first and outlined second, so the fill cannot cover the frame.
    box(5, 15, 227, 120, rgb(220, 220, 255), true);
    box(5, 15, 227, 120, 0, false);
    text(10, 20, QStringLiteral("Single PC Operating System."), 0, 7, false, drawing::Underlined);
    list(10, 35, 12,
         {"Booting up the System.", "Keyboard / Mouse Communications.", "Disk and File Management.",
          "Maintaining a Memory Map.", "Swapping between Tasks.", "Handling Interrupts.", "Handling Errors."},
         0, 7);
    // This is the eighth line of the list above, printed apart because its size is 8 instead of 7.
    // Its y follows from the list: 35 + 7 * 12 = 119.
    text(10, 119, QStringLiteral("Time and Date Functions."), 0, 8);
    box(470, 15, 224, 120, rgb(220, 255, 220), true);
    box(470, 15, 224, 120, 0, false);
    text(480, 20, QStringLiteral("Large Computer Operating System."), 0, 7, false, drawing::Underlined);
    list(480, 35, 12,
         {"As for single PC plus:", "Control of Multiprogramming.", "Job Priority Assignment.",
          "Other Computer Communications.", "Operations Log.", "Allocation of Batch Jobs.", "Time Sharing.",
          "System Maintenance Recording."},
         0, 7);
    // The tip comes last on this page, after the arches and panels, so nothing drawn here can land
    // on top of it.
    clickOverTip();
}

void ComputerSystems::DrawLocalAreaNetworks() {
    captionPage();
    clickOverTip();
    // Keeps an unknown view from indexing past the network table; such a view shows just the
    // caption and the tip.
    if (ViewStep < Star || ViewStep > Ring) return;
    const Network& n = network(ViewStep);
    text(n.titleX, n.titleY, QString::fromUtf8(n.title), n.titleColour, 10, true, drawing::Underlined);
    captionTrigger(n.nextView);
    // The lines first, so the computers cover their ends.
    for (const Link& l : n.lines) line(kThick, l.x, l.y, l.dx, l.dy, 6);
    // The ring has no entries in its table of lines: this flattened circle is its cable, and it
    // too must come before the computers.
    if (ViewStep == Ring) circle(kThick, 355, 150, 230, 6, 0.5);
    // The heads sit at the two ends of the bus, whose line starts at 35 and is 640 long, so ends
    // at 675. Change them together with that table entry.
    if (ViewStep == Bus) {
        arrowLeft(35, 160, 6, 12);
        arrowRight(675, 160, 6, 12);
    }
    // The loop must take the computers by reference: the test for the last one compares addresses,
    // and a copy would never match.
    for (const Computer& c : n.computers) {
        // The bus network's printer stands behind its last workstation.
        if (ViewStep == Bus && &c == &n.computers.back()) draw([] { sym::PrinterSymbol(465, 235); });
        draw([&] { sym::DesktopComputerSymbol(c.x, c.y, QString::fromUtf8(c.label)); });
    }
    // Captions the page a second time, now with the topology in the text.
    captionPage(QStringLiteral("Local Area Networks.  ") + QString::fromUtf8(n.captionSuffix));
}

void ComputerSystems::DrawWideAreaNetwork() {
    captionPage();
    clickOverTip();
    // The links first: each network's server covers their ends. London's link to Tokyo crosses Tokyo's cable
    // below its last drop, clear of it, on its way into the server.
    struct Span {
        int x, y, length;
        double angle;
    };
    // These two links are given by start, length and angle, so moving a network means working out
    // a new length and angle, not just a new end point.
    for (const Span& s : {Span{177, 126, 449, 350.6}, Span{380, 300, 300, 30}})
        draw([&] { drawing::DrawLineAtAngle(kThick, s.x, s.y, s.length, s.angle, 9, 0); });
    // London's link to New York runs above New York's computers and comes down on the right of them into its
    // server: straight, it would cross New York's cable and drops.
    lineTo(kThick, 190, 137, 460, 195, 9);
    // Starts where the first leg ended, at (460, 195); the bend stays joined only if both change
    // together.
    lineTo(kThick, 460, 195, 412, 280, 9);
    text(260, 115, QStringLiteral("International"), 9, 8, true);
    text(345, 125, QStringLiteral("Telephone"), 9, 8, true);
    text(420, 135, QStringLiteral("Links."), 9, 8, true);
    draw([] { sym::LocalAreaNetworkPicture(50, 10, 12, QStringLiteral("London")); });
    // Tokyo's name goes above its network: the link from London runs in under it.
    draw([] { sym::LocalAreaNetworkPicture(510, 50, 6, QStringLiteral("Tokyo"), true); });
    draw([] { sym::LocalAreaNetworkPicture(260, 165, 4, QStringLiteral("New York")); });
    text(360, 15, QStringLiteral("Wide Area Network."), 5, 10, true, drawing::Underlined);
}

void ComputerSystems::DrawTelephoneSystem() {
    captionPage();
    clickOverTip();
    // The ring and the two sets of lines come before the clusters, whose exchanges then cover the
    // lines' ends.
    circle(2, 350, 170, 100, 6, 0.5);
    // Runs between the two cluster centres, (150, 100) and (570, 260), the same points that are
    // passed to DrawExchangeCluster below.
    lineTo(20, 150, 100, 570, 260, 2);
    line(20, 275, 150, -140, 260, 2);
    // Ends at 187 - 260 = -73, above the picture's top edge, so the link appears to lead on out of
    // view.
    line(20, 379, 187, 140, -260, 2);
    // The second set repeats the three lines above, shifted by 10 across and 20 down. Its colour 5
    // ties it to the text about other operators, as colour 2 ties the first set to the central
    // network's label.
    lineTo(kThick, 160, 120, 580, 280, 5);
    line(kThick, 285, 170, -140, 260, 5);
    line(kThick, 389, 207, 140, -260, 5);
    DrawExchangeCluster(150, 100, QString::fromUtf8(kFirstOfficeLabel));
    DrawExchangeCluster(570, 260, QStringLiteral("-Zarvelk-"));
    text(310, 40, QStringLiteral("BT Central Network"), 2, 7, true);
    // Far enough left that the longest line ends inside the picture.
    text(460, 80, QStringLiteral("Other Telecom Operators"), 5, 7, true);
    list(450, 92, 12,
         {"e.g. Cable & Wireless or Energis.", "De-regulation has allowed their equipment",
          "to be installed in local telephone exchanges,", "enabling the huge growth in Broadband."},
         5, 7);
}

// Builds everything from offsets to (x, y), so both clusters look alike. The lines come first,
// then the exchanges over their ends, then the houses and the office.
void ComputerSystems::DrawExchangeCluster(int x, int y, const QString& label) {
    const QPoint locals[] = {{x + 60, y - 50}, {x - 60, y - 60}, {x - 90, y - 5}};
    for (const QPoint& p : locals) lineTo(14, p.x(), p.y(), x, y, 12);
    // Each pair runs from a subscriber to a local exchange. The first five start on the top edges
    // of the houses drawn below and the sixth on that of the office. The sixth ends 10 units above
    // its exchange's centre, still inside the radius of 24.
    const QPoint subscribers[][2] = {
        {{x + 100, y - 85}, {x + 60, y - 50}}, {{x - 10, y - 55}, {x - 60, y - 60}},
        {{x - 100, y + 45}, {x - 90, y - 5}},  {{x + 30, y + 55}, {x + 60, y - 50}},
        {{x - 100, y - 75}, {x - 60, y - 60}}, {{x + 100, y - 20}, {x + 60, y - 60}},
    };
    for (const auto& s : subscribers) lineTo(kThick, s[0].x(), s[0].y(), s[1].x(), s[1].y(), 9);
    circle(-3, x, y, 35, 14);
    centredText(x, y - 20, QStringLiteral("Shared"), 9);
    centredText(x, y - 8, QStringLiteral("Telephone"), 9);
    centredText(x, y + 4, QStringLiteral("Exchange"), 9);
    for (const QPoint& p : locals) circle(-3, p.x(), p.y(), 24, 13);
    // Puts the shared fill style back before the shapes that follow, as filledEllipse does.
    draw([] { drawing::picture().FillStyle = picture::FillTransparent; });
    for (const QPoint& p : {locals[0], locals[2], locals[1]}) {
        centredText(p.x(), p.y() - 10, QStringLiteral("Local"), 1);
        centredText(p.x(), p.y(), QStringLiteral("Exch"), 1);
    }
    for (const QPoint& p : {QPoint(x + 100, y - 85), QPoint(x - 10, y - 55), QPoint(x - 110, y + 45),
                            QPoint(x + 10, y + 55), QPoint(x - 130, y - 75)})
        DrawHouse(p.x(), p.y());
    box(x + 80, y - 20, 45, 40, 3, false);
    // Seven columns of windows from x + 84 to x + 123 stay inside the office's right edge at x +
    // 125. The rows start at j = 2, which is y - 8, and leave the strip above them free for the
    // label.
    for (int j = 2; j <= 5; ++j)
        for (int i = 1; i <= 7; ++i) box(x + 6 * i + 78, y + 7 * j - 22, 3, 5, 3, true);
    draw([&] {
        // The print call needs a variable for the width; its value is not used afterwards.
        int width = 0;
        values::PrintColouredText(x + 84, y - 19, label, 12, width);
    });
}

// The drawing reaches beyond the wall: from y - 12 at the chimney to y + 15, and one unit out on
// either side at the roof.
void ComputerSystems::DrawHouse(int x, int y) {
    box(x - 1, y - 8, 32, 8, 8, true);
    box(x, y, 30, 15, 4, false);
    // The chimney is 4 high and ends at y - 8, exactly on top of the roof.
    box(x + 24, y - 12, 3, 4, 0, true);
    // The door ends at y + 6 + 9 = y + 15, level with the foot of the wall.
    box(x + 12, y + 6, 5, 9, 12, true);
    const QPoint windows[] = {{x + 4, y + 2}, {x + 21, y + 2}, {x + 4, y + 9}, {x + 21, y + 9}};
    for (const QPoint& w : windows) box(w.x(), w.y(), 4, 4, 11, true);
    // The frames follow the panes, so the fill does not hide them.
    for (const QPoint& w : windows) box(w.x(), w.y(), 4, 4, 8, false);
}

}  // namespace topics::computing
