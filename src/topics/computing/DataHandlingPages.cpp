// The pages of the data handling window: the office and computer systems, data and information, data entry, the
// order form, the processing methods and the backups.
#include "topics/computing/DataHandling.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/ComputingEquipment.h"
#include "topics/computing/OrderForm.h"
#include "topics/kit/Clock.h"
#include "topics/kit/Statements.h"
#include "values/Formatting.h"

namespace topics::computing {

using namespace topics::kit;
namespace sym = drawing::symbols;

namespace {

// The first argument of line() picks the line's style; calls in this file pass 0 directly where
// neither of these two is wanted.
constexpr int kWideLine = 12;
constexpr int kDotted = 2;

// Red goes in the low byte and blue in the third, so rgb(245, 225, 255) is 0xFFE1F5. Nothing is
// masked: a component outside 0 to 255 would spill into its neighbours. A result below 16 has the
// same value as one of the small colour numbers used elsewhere, as rgb(12, 0, 0) does with 12.
constexpr int rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

// A link: a black line of width 2 from a point by an offset.
void link(double x, double y, double dx, double dy) {
    line(kWideLine, x, y, dx, dy, 0);
}

// The lambda refers to the parameters instead of copying them, so it may only run before this
// function returns. userTerminal() and namedUser() depend on the same thing.
void headAtAngle(int x, int y, double angle, int colour, int size) {
    draw([&] { drawing::DrawArrowheadAtAngle(x, y, angle, colour, size); });
}

QString utf8(const char* s) {
    return QString::fromUtf8(s);
}

// A box filled over a black shadow 2 units right of and below it.
void shadowedItem(int x, int y, int width, int height, int fill) {
    // The shadow has to come first: the second box then covers it except for a strip at the right
    // and bottom.
    box(x + 2, y + 2, width, height, 0, true);
    box(x, y, width, height, fill, true);
}

// A note: a grey shadow 3 units right and down under a box of the note's colour, then its lines in black, size 7.
struct NoteLine {
    // Page coordinates, not offsets into the note. Moving a note therefore means moving its lines
    // too.
    int x, y;
    const char* text;
};
// The box is not fitted to its text; the caller chooses a size that holds the lines. The batch
// note, for example, spans y 225 to 260 for lines at 230 and 245.
void note(int x, int y, int width, int height, int colour, std::initializer_list<NoteLine> lines) {
    box(x + 3, y + 3, width, height, 8, true);
    box(x, y, width, height, colour, true);
    for (const NoteLine& l : lines) text(l.x, l.y, utf8(l.text), 0, 7);
}

// The title's place is fixed for both stepped pages, so a diagram must keep clear of y 295 at the
// left. The distributed processing note ends at 278 with its shadow, just above it.
void methodTitle(const char* title, int colour) {
    text(30, 295, utf8(title), colour, 12, true, drawing::Underlined);
}

// A user terminal: a small computer whose first line is "User n.".
void userTerminal(int x, int y, int n) {
    draw([&] {
        sym::SmallComputerSymbol(x, y, QStringLiteral("User ") + values::NumberText(double(n)) + QStringLiteral("."),
                                 QString());
    });
}

void namedUser(int x, int y, const char* name) {
    draw([&] { sym::SmallComputerSymbol(x, y, utf8(name), QString()); });
}

// One method of a stepped page: its title, the title's colour and the button caption naming the next method.
struct Method {
    // The caption names the following row's method, and the last row names the first, so the
    // button's text leads round in a circle.
    const char* title;
    int colour;
    const char* next;
};
// Indexed by ViewStep: the order of the rows must match the cases in DrawProcessingMethods(), and
// the drawing functions also take their own title from here by a fixed index.
const Method kProcessingMethods[] = {
    {"Batch Processing.", 9, "Interactive"},
    {"Interactive Processing.", 12, "Real-Time"},
    {"Real-Time Processing.", 2, "Distributed"},
    {"Distributed Processing.", 5, "Batch"},
};
// Indexed by ViewStep in sub6(), in the order of its cases.
const Method kBackupMethods[] = {
    {"Backup all files.", 9, "Incremental"},
    {"Incremental Backup.", 1, "Generation"},
    {"Generation Backup.", 12, "All files"},
};

// The procedure, advantages and disadvantages of the full and incremental backups.
struct BackupColumns {
    // A shorter list is filled up with nullptr, which drawBackupColumns() skips.
    std::array<const char*, 4> procedure;
    std::array<const char*, 2> advantages;
    std::array<const char*, 2> disadvantages;
};
// Row 0 is the full backup and row 1 the incremental one. The generation backup has no row, so its
// index 2 must not be passed to drawBackupColumns().
const BackupColumns kBackupColumns[] = {
    {{"Create a set of selected files and save as a batch file.", "Run the SET batch file.",
      "Restoring files, select last or any previous SET.", nullptr},
     {"All selected files are backed up.", "Restoring files is straightforward."},
     {"Excessive time to backup.", "Size of total backup SET file."}},
    {{"Create file SET as for a full backup.", "Run SET batch file for all selected files.",
      "Subsequent backups select 'incremental only'.", "Restoring files, search last 'incremental set' first."},
     {"Much faster than a full backup.", "Uses less backup disk or tape space."},
     {"Searching for a previous backup to restore takes longer.", "Need to retain last full and incremental backups."}},
};

}  // namespace

// ---- Page 0 ----

void DataHandling::DrawManualDataHandling() {
    captionPage();
    clickOverTip();
    // The desktop and its shadow go down before the items, since three of the items lie on it and
    // would otherwise be covered.
    box(177, 52, 350, 200, 0, true);
    box(175, 50, 350, 200, 2, true);
    text(340, 60, QStringLiteral("Desktop"), 15, 8, true);
    struct Item {
        int x, y, width, height, fill;
    };
    // The desktop spans x 175 to 525 and y 50 to 250. The items at 200, 300 and 400 fall inside
    // it; those at 35 and 575 stand to its left and right.
    for (const Item& i : {Item{200, 60, 75, 75, 5}, Item{300, 155, 60, 60, 11}, Item{35, 100, 75, 75, 9},
                          Item{575, 60, 75, 75, 13}, Item{575, 160, 75, 75, 14}, Item{400, 140, 45, 55, 8}})
        shadowedItem(i.x, i.y, i.width, i.height, i.fill);
    // Here the entries start with the position and carry their own colour; the other form of
    // labels() starts with the text and takes one colour for the whole list.
    labels({{210, 75, QStringLiteral("Company"), 15},
            {215, 90, QStringLiteral("manual"), 15},
            {305, 175, QStringLiteral("Notepad"), 9},
            {50, 120, QStringLiteral("In tray"), 15, true},
            {590, 80, QStringLiteral("Filing"), 1, true},
            {585, 95, QStringLiteral("cabinet"), 1, true},
            {585, 180, QStringLiteral("Out tray"), 9, true}});
    box(405, 145, 35, 5, 7, true);
    // Both counters start at 1, so the keys run from 406, 157 to 434, 185 in steps of 7. The last
    // ends at 438, 189, inside the item that spans 400 to 445 and 140 to 195.
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) box(399 + 7 * i, 150 + 7 * j, 4, 4, 15, true);
    // The links fill the gaps between shapes: the in tray's shadow ends at x 112 and the desktop
    // starts at 175, while the desktop's shadow ends at 527 and the right-hand items start at 575.
    link(112, 137, 60, 0);
    arrowRight(170, 137, 0, 10);
    link(528, 98, 45, 0);
    arrowRight(573, 97, 0, 10);
    link(528, 198, 45, 0);
    arrowRight(573, 197, 0, 10);
    line(kDotted, 175, 260, 0, 50, 8);
    line(kDotted, 525, 260, 0, 50, 8);
    text(60, 300, QStringLiteral("Input"), 12, 9, true);
    text(315, 300, QStringLiteral("Processing"), 6, 9, true);
    text(580, 300, QStringLiteral("Output"), 1, 9, true);
    // The breaks in this line leave room for the three words above. Adding up the steps from x 25
    // gives gaps at 55 to 103, 306 to 406 and 576 to 636, where the words start at 60, 315 and
    // 580. Changing one step shifts everything after it.
    commands(25, 308, QStringLiteral("w2 c12 r30 br48 r70 c6 r133 br100 r116 c1 r54 br60 r30"));
    arrowRight(175, 308, 12, 8);
    arrowLeft(175, 308, 6, 8);
    arrowRight(525, 308, 6, 8);
    arrowRight(675, 308, 1, 8);
}

// ---- Page 1 ----

void DataHandling::DrawComputerDataHandling() {
    captionPage();
    clickOverTip();
    // The three machines step right and down, from 300, 80 to 350, 120, so a later one is drawn
    // over an earlier one.
    for (int i = 0; i < 3; ++i) draw([i] { sym::MainframeSymbol(300 + 25 * i, 80 + 20 * i); });
    draw([] { sym::TerminalSymbol(40, 20, QStringLiteral("Operator 1.")); });
    draw([] { sym::TerminalSymbol(40, 180, QStringLiteral("Operator 2.")); });
    draw([] { sym::TerminalSymbol(545, 20, QStringLiteral("Operator 3.")); });
    draw([] { sym::DesktopComputerSymbol(545, 180, QStringLiteral("Administrator.")); });
    draw([] { sym::PrinterSymbol(230, 250); });
    draw([] { sym::PrinterSymbol(412, 250); });
    draw([] { sym::ModemSymbol(230, 200); });
    draw([] { sym::HardDiskSymbol(240, -15, 1.0); });
    draw([] { sym::TapeDriveSymbol(450, 15); });
    // Data passes both ways here, hence a head at both ends: 165 plus 128 is 293, and for the link
    // on the right 410 plus 125 is 535.
    link(165, 115, 128, 0);
    arrowLeft(165, 115, 0, 10);
    arrowRight(293, 115, 0, 10);
    link(410, 105, 125, 0);
    arrowLeft(410, 105, 0, 10);
    arrowRight(535, 105, 0, 10);
    // Links ending in heads at an angle: the start, the offset, and each end's head.
    struct AngledLink {
        int x, y, dx, dy;
        // The angles are set by hand and not worked out from dx and dy, so a link given a new
        // direction needs new angles as well.
        double startAngle, endAngle;
        // When false, endAngle is not used and its 0 means nothing.
        bool endHead;
    };
    // The first link, for instance, ends at 430 + 104, 180 + 84, which is 534, 264. The two links
    // without an end head run between the printers and the mainframes and have their only head at
    // the printer end.
    for (const AngledLink& l :
         {AngledLink{430, 180, 104, 84, 290, 110, true}, AngledLink{165, 200, 125, -45, 5, 180, true},
          AngledLink{280, 195, 40, -25, 15, 200, true}, AngledLink{300, 275, 40, -88, 44, 0, false},
          AngledLink{402, 275, -20, -70, 80, 0, false}, AngledLink{240, 60, 50, 30, 295, 120, true},
          AngledLink{390, 85, 50, -25, 3, 190, true}}) {
        link(l.x, l.y, l.dx, l.dy);
        headAtAngle(l.x, l.y, l.startAngle, 0, 12);
        if (l.endHead) headAtAngle(l.x + l.dx, l.y + l.dy, l.endAngle, 0, 12);
    }
    text(20, 310, QStringLiteral("Typical Data Processing"), 0, 8, true, drawing::Underlined);
    text(20, 330, QStringLiteral("Hardware Configuration."), 0, 8, true, drawing::Underlined);
}

// ---- Page 2 ----

void DataHandling::DrawDataAndInformation() {
    captionPage();
    clickOverTip();
    // The links lie 30 below the y of their rows, level with the arrowheads. They are drawn first
    // as one long line so that the shapes cover it and leave it showing only in the gaps.
    link(150, 80, 400, 0);
    link(150, 220, 400, 0);
    struct Row {
        int y;
        // In this array and the next two, entries 0, 1 and 2 belong to the left, middle and right
        // shape.
        int fills[3];
        int outlines[3];
        const char* labels[3];
        const char* caption;
        int captionX, captionY;
    };
    for (const Row& r :
         {Row{50, {7, 7, 7}, {8, 8, 8}, {"INPUT", "PROCESSING", "OUTPUT"}, "A Computer System.", 250, 130},
          Row{190,
              {11, 12, 14},
              {1, 14, 4},
              {"DATA", "PROCESSING", "INFORMATION"},
              "An Information System.",
              240,
              280}}) {
        draw([&] { sym::InputOutputShape(100, r.y, r.fills[0], r.outlines[0], utf8(r.labels[0])); });
        draw([&] { sym::ShadowedProcessBox(282, r.y, r.fills[1], r.outlines[1], utf8(r.labels[1])); });
        draw([&] { sym::InputOutputShape(500, r.y, r.fills[2], r.outlines[2], utf8(r.labels[2])); });
        arrowRight(280, r.y + 30, 0, 10);
        arrowRight(480, r.y + 30, 0, 10);
        text(r.captionX, r.captionY, utf8(r.caption), 0, 10, true);
    }
}

// ---- Page 3 ----

void DataHandling::DrawDataEntryVerification() {
    captionPage();
    clickOverTip();
    text(50, 10, QStringLiteral("A supermarket data entry system."), 1, 8, true);
    // The upper path runs from the keyboard to the minicomputer at y 140. The lower one is drawn
    // backwards, from the minicomputer at y 175 to the scanner at y 225, so the direction of its
    // data shows only in the arrowhead placed at x 428 below.
    commands(207, 90, QStringLiteral("w2 c1 r120 d50 r120 bd35 c4 l120 d50 l120"));
    commands(480, 120, QStringLiteral("w2 c12 m50,-20 m-30,-10 m50,-20"));
    headAtAngle(550, 70, 190, 12, 10);
    text(500, 50, QStringLiteral("Verified data to head office."), 12);
    draw([] { sym::TerminalSymbol(85, 50, QStringLiteral("Keyboard Input")); });
    text(60, 150, QStringLiteral("Manual methods prone to errors."), 0);
    // The scanner stands where the last tick left its tag; Timer1 moves it once a second.
    draw([this] { sym::BarCodeScannerSymbol(85, 200, QStringLiteral("Scanned Input"), scannerTag_); });
    text(70, 280, QStringLiteral("Bar code scanner error free."), 0);
    draw([] { sym::MinicomputerSymbol(430, 120); });
    text(445, 200, QStringLiteral("Local store mini-computer."), 0);
    arrowRight(428, 139, 1, 7);
    arrowRight(428, 175, 4, 7);
    // The panel reaches left far enough for its longest line.
    box(345, 235, 351, 79, rgb(220, 255, 220), true);
    // The outline follows the fill, which would otherwise paint over it.
    box(345, 235, 351, 79, 8, false);
    text(350, 240, QStringLiteral("Types of data verification."), 4, 10, true, drawing::Underlined);
    labels({{"Visually double checking.", 350, 265},
            {"Compare with second operator input.", 350, 280},
            {"Echo inputs back to operator for confirmation.", 350, 295}},
           0, 8, true);
}

// ---- Page 4 ----

void DataHandling::DrawDataValidation() {
    captionPage();
    // The entry boxes are controls and not part of the drawing, so they have to be brought into
    // line with the labels drawn below whenever the zoom has changed.
    placeOrderForm();
    // This page sets its own tip in place of clickOverTip(). Without a picture the tip is skipped
    // and the drawing goes on.
    if (Picture1)
        Picture1->setToolTipText(
            QStringLiteral("Enter details to complete the form. Tab to next field. Click over methods."));
    box(10, 3, 440, 347, rgb(245, 225, 255), true);
    text(20, 5, QStringLiteral("Simple Product Order Form"), 2, 14, true, drawing::Underlined);
    // The date is read at each draw, so a redraw after midnight shows the new day.
    text(480, 170, QStringLiteral("Today's date ") + dateText(kit::today()), 6, 8, true);
    struct FieldLabel {
        int y;
        const char* text;
    };
    // Six entries serve five boxes: the last two are one label split over two lines, 12 apart.
    for (const FieldLabel& f :
         {FieldLabel{45, "NAME"}, FieldLabel{95, "ADDRESS"}, FieldLabel{155, "TELEPHONE No."},
          FieldLabel{204, "PRODUCT CODE"}, FieldLabel{243, "1st AVAILABLE/"}, FieldLabel{255, "DELIVERY DATE"}})
        draw([&] { drawing::PrintTextRight(123, f.y, utf8(f.text), 0, 8, 1); });
    // Sample entries, one for each of the five boxes. They are drawn on the page and are not the
    // contents of the boxes.
    labels({{"J. Smith", 140, 65},
            {"12 High Street", 140, 115},
            {"0123456789", 140, 175},
            {"COMP-2469", 140, 223},
            {"dd/mm/yyyy", 140, 270}},
           0);
    text(50, 293, QStringLiteral("(dd/mm/yyyy and mm/dd/yyyy are both acceptable date"), 12);
    text(53, 305, QStringLiteral("formats. Therefore further validation will be necessary.)"), 12);
    box(475, 15, 215, 145, 7, true);
    box(475, 15, 215, 145, 8, false);
    text(480, 20, QStringLiteral("Methods of data validation."), 9, 9, true, drawing::Underlined);
    labels({{"Number of characters.", 480, 40},
            {"Format of characters.", 480, 60},
            {"Range of data values.", 480, 80},
            {"Consistency of information.", 480, 100},
            {"Size or length of data.", 480, 120},
            {"Date or number format.", 480, 140}},
           6, 7, true);
    text(480, 260, QStringLiteral("Press, TAB to next field"), 0, 7, true);
}

// ---- Page 5 ----

void DataHandling::DrawProcessingMethods() {
    captionPage();
    clickOverTip();
    switch (ViewStep) {
        case 0:
            drawBatchProcessing();
            break;
        case 1:
            drawInteractiveProcessing();
            break;
        case 2:
            drawRealTimeProcessing();
            break;
        case 3:
            drawDistributedProcessing();
            break;
        // Leaving here also guards the table lookup below, which has rows only for steps 0 to 3. A
        // new method needs both a case and a row.
        default:
            return;
    }
    const Method& m = kProcessingMethods[ViewStep];
    captionTrigger(m.next);
}

void DataHandling::drawBatchProcessing() {
    methodTitle(kProcessingMethods[0].title, kProcessingMethods[0].colour);
    link(200, 120, 300, 0);
    // The heads point left along the line, showing the jobs moving towards the mainframe at its
    // left end.
    for (int x : {250, 350, 450}) arrowLeft(x, 120, 0, 10);
    draw([] { sym::MainframeSymbol(140, 80); });
    labels({{"Job..n.", 275, 80}, {"Job..n + 1.", 375, 80}, {"Job..n + 2.", 475, 80}}, 1, 7);
    struct Stack {
        int x, documents;
    };
    // The sheets are offset by 5 in both directions, the later ones in front. The stack at 270
    // with 5 documents runs from 275, 100 to 295, 120.
    for (const Stack& s : {Stack{270, 5}, Stack{370, 3}, Stack{470, 7}})
        for (int i = 1; i <= s.documents; ++i) draw([&] { sym::DocumentShape(s.x + 5 * i, 95 + 5 * i); });
    note(340, 225, 245, 35, 13,
         {{350, 230, "A method of processing data from start"}, {350, 245, "to finish without user intervention."}});
}

void DataHandling::drawInteractiveProcessing() {
    methodTitle(kProcessingMethods[1].title, kProcessingMethods[1].colour);
    // Four wires in one string. They leave the mainframe at x 283 and y 120, 130, 140 and 150, and
    // reach x 408 at y 55, 105, 165 and 215, level with the terminals, whose y is 40, 90, 140 and
    // 190.
    commands(283, 120, QStringLiteral("w2 c0 r80 u65 r45 bd50 l35 d25 l90 d10 r90 d25 r35 bd50 l45 u65 l80"));
    // A ring around the four wires. The two heads sit about 20 left and right of its centre, one
    // up and one down, so it reads as turning clockwise: the users being polled in turn.
    circle(12, 325, 134, 50, 12, 2.5);
    arrowUp(305, 130, 12, 12);
    arrowDown(344, 140, 12, 12);
    draw([] { sym::MainframeSymbol(220, 95); });
    for (int n = 1; n <= 4; ++n) userTerminal(400, 50 * n - 10, n);
    note(370, 255, 275, 50, 11,
         {{380, 260, "Each user appears to have exclusive access."},
          {380, 275, "User keyboard buffers are polled for data."},
          {380, 290, "Additional users slow the system response."}});
}

void DataHandling::drawRealTimeProcessing() {
    methodTitle(kProcessingMethods[2].title, kProcessingMethods[2].colour);
    // The diagonals start at 347, 156, behind the mainframe, and the vertical line below passes
    // through the same point, so one line serves both the top and the bottom user. The symbols
    // come later and cover the ends.
    for (const QPoint& d : {QPoint(200, -80), QPoint(-200, -80), QPoint(200, 80), QPoint(-200, 80)})
        link(347, 156, d.x(), d.y());
    link(347, 36, 0, 240);
    draw([] { sym::MainframeSymbol(310, 115); });
    struct User {
        int x, y;
        const char* name;
    };
    // The numbers run clockwise from the top left, while the entries are listed row by row, so the
    // names are written out and not counted.
    for (const User& u : {User{120, 50, "User 1."}, User{320, 20, "User 2."}, User{520, 50, "User 3."},
                          User{120, 220, "User 6."}, User{320, 250, "User 5."}, User{520, 220, "User 4."}})
        namedUser(u.x, u.y, u.name);
    note(390, 270, 295, 45, 10,
         {{400, 270, "Users request processing time by causing an"},
          {400, 285, "interrupt. The processor stops what it's currently"},
          {400, 300, "doing and services the user."}});
}

void DataHandling::drawDistributedProcessing() {
    methodTitle(kProcessingMethods[3].title, kProcessingMethods[3].colour);
    link(65, 70, 590, 0);
    link(395, 70, 0, 180);
    // The drops stand at x 95, 170 and so on to 620. The fifth, at 395, falls on the longer line
    // down to the hard disk and has no terminal.
    for (int i = 1; i <= 8; ++i) link(20 + 75 * i, 70, 0, 60);
    for (int n = 1; n <= 4; ++n) userTerminal(75 * n - 10, 120, n);
    // Adding 65 where the first loop subtracts 10 skips one place of 75, the one above the disk.
    // Terminals 1 to 4 stand at x 65 to 290 and 5 to 7 at 440 to 590, 30 left of their drops.
    for (int n = 5; n <= 7; ++n) userTerminal(75 * n + 65, 120, n);
    draw([] { sym::HardDiskSymbol(395, 160, 1.5); });
    note(30, 195, 280, 80, 14,
         {{40, 200, "A computer network where several users"},
          {40, 215, "have access to a central filing system."},
          {40, 230, "A method of sharing computer resources."},
          {40, 245, "Can also be used to speed up a processing"},
          {40, 260, "task by using the power of more than one PC."}});
}

// ---- Page 6 ----

void DataHandling::sub6() {
    captionPage();
    switch (ViewStep) {
        case 0:
            drawFullBackup();
            break;
        case 1:
            drawIncrementalBackup();
            break;
        case 2:
            drawGenerationBackup();
            break;
        // An unknown step leaves just the page's caption, and keeps the index below within the
        // three rows.
        default:
            return;
    }
    const Method& m = kBackupMethods[ViewStep];
    methodTitle(m.title, m.colour);
    captionTrigger(m.next);
}

// The method must be 0 or 1, since it indexes kBackupColumns unchecked.
void DataHandling::drawBackupColumns(int method) {
    const BackupColumns& c = kBackupColumns[method];
    struct Heading {
        const char* text;
        int y, colour;
        // A view and not a copy, which lets lists of four and of two share one loop. It stays
        // valid because the arrays live in the constant table.
        std::span<const char* const> lines;
    };
    for (const Heading& h : {Heading{"Procedure.", 10, 5, c.procedure}, Heading{"Advantages.", 110, 1, c.advantages},
                             Heading{"Disadvantages.", 210, 4, c.disadvantages}}) {
        text(20, h.y, utf8(h.text), h.colour, 8, true, drawing::Underlined);
        int y = h.y + 20;
        for (const char* l : h.lines) {
            if (l) text(20, y, utf8(l), h.colour, 8);
            // The step is taken for a null line too, so a null between two texts would leave a
            // blank line. Four lines below the first heading stand at y 30 to 75, clear of the
            // next heading at 110.
            y += 15;
        }
    }
    draw([] { sym::HardDiskSymbol(330, 50, 1.5); });
    draw([] { sym::TapeDriveSymbol(540, 80); });
}

void DataHandling::drawFullBackup() {
    drawBackupColumns(0);
    line(0, 410, 130, 120, 0, 6);
    arrowRight(535, 130, 6, 10);
    text(300, 200, QStringLiteral("Full backup of all selected files."), 0, 10, true);
}

void DataHandling::drawIncrementalBackup() {
    drawBackupColumns(1);
    // The changed files were drawn when the page was chosen or the button pressed; a redraw shows the same.
    for (size_t i = 1; i <= changedFiles_.size(); ++i) {
        // The count starts at 1, so the first line is at y 115 and the next at 120. A length of 60
        // ends at x 470 with its head there; one above 130 would pass the tape drive's x of 540.
        // With no changed files no line is drawn.
        const int y = 110 + 5 * int(i);
        const int length = changedFiles_[i - 1];
        line(0, 410, y, length, 0, 2);
        arrowRight(410 + length, y, 2, 8);
    }
    text(300, 185, QStringLiteral("Backup of all selected files that have"), 0, 10, true);
    text(300, 200, QStringLiteral("changed since the last backup."), 0, 10, true);
}

void DataHandling::drawGenerationBackup() {
    labels({{"GRANDFATHER", 60, 15}, {"FATHER", 280, 15}, {"CHILD", 500, 15}}, 0, 8, true);
    labels({{"Day 1.", 90, 215}, {"Day 2.", 310, 215}, {"Day 3.", 530, 215}}, 9, 8, true);
    line(kWideLine, 225, 30, 0, 210, 1);
    line(kWideLine, 445, 30, 0, 210, 1);
    struct Dotted {
        int x, y, dx, dy;
    };
    // The first two lines lead from one day's CF tape up to the next day's BF tape, 150, 180 to
    // 260, 90 and 360, 180 to 470, 90. The other three join a BF tape to its update box.
    for (const Dotted& d : {Dotted{150, 180, 110, -90}, Dotted{360, 180, 110, -90}, Dotted{60, 60, 60, 30},
                            Dotted{280, 60, 60, 30}, Dotted{500, 58, 60, 30}})
        line(kDotted, d.x, d.y, d.dx, d.dy, 8);
    // Closes the cycle: from the third day's CF tape the line goes right, down to y 280, back left
    // to x 60 and up to the first day's BF tape, where the upward head below marks its direction.
    commands(600, 180, QStringLiteral("c8 r60 d100 l600 u230"));
    for (int x : {150, 370, 600}) line(0, x, 100, 0, 60, 8);
    // The columns are 220 apart and the symbols are placed relative to x0, but the lines and heads
    // use fixed coordinates and do not follow if a column is moved.
    for (int x0 : {60, 280, 500}) {
        draw([x0] {
            sym::TapeFileSymbol(x0, 60, QStringLiteral("BF"), QStringLiteral("Master"), QStringLiteral("File"));
        });
        draw([x0] {
            sym::ThreeLineProcessBox(x0 + 40, 80, QStringLiteral("Daily"), QStringLiteral("Transactions"),
                                     QStringLiteral("Update"));
        });
        draw([x0] {
            sym::TapeFileSymbol(x0 + 90, 180, QStringLiteral("CF"), QStringLiteral("Master"), QStringLiteral("File"));
        });
    }
    // The heads come after the symbols so that these cannot cover them.
    headAtAngle(100, 80, 125, 8, 8);
    headAtAngle(320, 80, 125, 8, 8);
    headAtAngle(550, 82, 125, 8, 8);
    headAtAngle(263, 85, 215, 8, 8);
    headAtAngle(473, 85, 215, 8, 8);
    for (int x : {150, 370, 600}) arrowDown(x, 153, 8, 8);
    arrowUp(60, 85, 8, 8);
    text(180, 250, QStringLiteral("Automatic backup with transaction changes."), 0, 10, true);
    labels({{"BF:- brought forward.", 460, 290}, {"CF:- carried forward.", 460, 305}}, 0);
}

}  // namespace topics::computing
