// The block-diagram and equipment pages of the system development window: the stages of development, the file
// medium, the classes of computer hardware and the kinds of software.
#include "topics/computing/SystemDevelopment.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/ComputingEquipment.h"
#include "drawing/symbols/Transducers.h"
#include "topics/kit/Statements.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace topics::computing {

using namespace topics::kit;
namespace sym = drawing::symbols;

namespace {

// A block box centred on x with its top at y.
struct CentredBox {
    int x, y;
    const char* line1;
    const char* line2;
    int fill, textColour;
};
void centredBoxes(std::initializer_list<CentredBox> table) {
    for (const CentredBox& b : table)
        draw([&] {
            int x = b.x;
            sym::BlockDiagramBox(x, b.y, b.fill, b.textColour, -1, QString::fromUtf8(b.line1),
                                 QString::fromUtf8(b.line2), QString());
        });
}

// A list, plain, black, one line every 15 units from y: in size 8, or in the largest size below it that keeps its
// longest line inside the picture.
void featureList(int x, int y, const std::vector<const char*>& lines) {
    int size = 8;
    draw([&] {
        const double room = drawing::picture().ScaleWidth() - x - 5;
        const auto widest = [&] {
            drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(size), false);
            double w = 0;
            for (const char* s : lines) w = std::max(w, drawing::textWidth(QString::fromUtf8(s)));
            return w;
        };
        while (size > 6 && widest() > room) --size;
    });
    for (const char* s : lines) {
        text(x, y, QString::fromUtf8(s), 0, size);
        y += 15;
    }
}

void brace(int x, int y, int colour, const char* l1, const char* l2, const char* l3) {
    draw([&] {
        drawing::DrawBrace(x, y, 40, colour, QString::fromUtf8(l1), QString::fromUtf8(l2), QString::fromUtf8(l3), 1);
    });
}

// One view of the hardware page: its heading, the next view's button caption, the equipment and the features.
struct HardwareView {
    const char* heading;
    int headingColour;
    const char* nextView;
    int featuresX;
    std::function<void()> equipment;
    std::vector<const char*> features;
};

const HardwareView& hardwareView(int view) {
    static const HardwareView kViews[] = {
        {"Micro-Computer.",
         12,
         "Mini",
         375,
         [] { draw([] { sym::DesktopComputerSymbol(140, 80, QStringLiteral("Micro-computer")); }); },
         {"Built around 'micro-processor architecture'.", "Designed for desktop single user.",
          "Can be linked with other computers (LAN).", "Mostly use the Windows operating system.",
          "Easy to use requiring minimal training.", "Now referred to as personal computers (PC's).",
          "Available as portable 'lap top' machines.", "Pentium microprocessors with 64bit data bus.",
          "Gbytes of addressable RAM now possible.", "Integral hard and floppy disk drives.",
          "Read and writeable CD / Read DVD drives standard.", "Serial, parallel and USB ports.",
          "Wide range of additional plug-in facilities", "available, television sound cards etc."}},
        {"Mini-Computer.",
         1,
         "Mainframe",
         375,
         [] {
             draw([] { sym::MinicomputerSymbol(90, 90); });
             // The stack's terminals cover each other's screens: only the front one, fully seen, is labelled.
             for (int i = 1; i <= 5; ++i)
                 draw([i] {
                     sym::SmallComputerSymbol(80 + 25 * i, 150 + 15 * i,
                                              i == 5 ? QStringLiteral("Individual") : QString(),
                                              i == 5 ? QStringLiteral("user") : QString());
                 });
         },
         {"Intended to support several individual users.", "Similar to mainframe in architecture, but less expensive.",
          "Not requiring special air conditioning.", "Usually managed as a local office function.",
          "No special power requirements.", "Able to support local area networks.",
          "Market positioning aimed at medium-sized businesses.", "More powerful networked PC's are now taking over",
          "from the mini-computer.", "Many colleges and universities use mini-computers.",
          "32bit or 64bit data busses can provide enormous", "computing power.",
          "Hardware architecture built around more than one", "central 'integrated circuit' microprocessor.",
          "Much faster processor clock speeds.", "Costing up to \u00a3100,000 depending upon",
          "individual customer specifications."}},
        {"Mainframe-Computer.",
         9,
         "Micro",
         375,
         [] {
             for (int i = 1; i <= 5; ++i) draw([i] { sym::MainframeSymbol(80 + 25 * i, 70 + 15 * i); });
         },
         {"Large and powerful computers requiring", "special environmental support i.e. air",
          "conditioning and power supplies.", "Managed by dedicated personnel, sometimes",
          "in secret, secure locations.", "Can cost up to a million pounds or more.",
          "A typical installation would be at a bank, building", "society or internet service provider.",
          "Able to support hundreds of terminals (workstations).", "Very large mainframes are called 'super-computers'",
          "possessing huge computing power for weather predictions", "and scientific calculations and simulations.",
          "Sometimes configured to work in pairs across the world",
          "(mirrored) to provide data protection and security.",
          "Support lots of additional peripherals, tape and disk", "drives printers etc."}},
    };
    return kViews[view];
}

}  // namespace

void SystemDevelopment::DrawStagesOfDevelopment() {
    captionPage();
    clickOverTip();
    line(0, 350, 30, 0, 250, 0);
    for (int y = 55; y <= 280; y += 45) {
        arrowDown(350, y, 0, 6);
        line(0, 140, y + 18, 200, 0, 0);
        arrowLeft(140, y + 18, 0, 7);
    }
    underlinedHeading(500, 25, "Considerations.", 0);
    arrowRight(284, 73, 0, 7);
    centredBoxes({
        {350, 10, "Original Concept.", "", 14, 9},
        {350, 55, "Preliminary Study.", "", 1, 15},
        {350, 100, "Investigation.", "", 2, 10},
        {350, 145, "System Design.", "", 13, 5},
        {350, 190, "Software Development.", "", 4, 15},
        {350, 235, "Application Testing.", "", 11, 9},
        {350, 280, "Implementation.", "", 12, 14},
    });
    // Braces pointing left at the stages, 40 high, differing only in colour.
    struct Brace {
        int y, colour;
    };
    for (const Brace& b : {Brace{55, 6}, Brace{98, 2}, Brace{235, 4}, Brace{278, 5}})
        commands(480, b.y, QStringLiteral("c%1 g5 d10 g5 f5 d10 f5").arg(b.colour));
    box(100, 55, 40, 250, 10, true);
    box(105, 60, 30, 240, 2, false);
    draw([] { drawing::PrintTextVertically(115, 85, QStringLiteral("Monitoring and Review"), 2, 0); });
    labels({{500, 55, QStringLiteral("Feasibility."), 6, true},
            {500, 70, QStringLiteral("Costs and benefits."), 6, true},
            {500, 100, QStringLiteral("End user input."), 2, true},
            {500, 115, QStringLiteral("Present methods."), 2, true},
            {500, 235, QStringLiteral("Parallel running."), 4, true},
            {500, 250, QStringLiteral("System documentation."), 4, true},
            {500, 280, QStringLiteral("Operator training."), 5, true},
            {500, 295, QStringLiteral("System maintenance."), 5, true}});
}

void SystemDevelopment::DrawFileManagementSystem() {
    captionPage();
    clickOverTip();
    underlinedHeading(50, 10, "Appropriate File Medium.", 3);
    text(450, 30, QStringLiteral("File Organisation."), 6, 8, true);
    draw([] { sym::HardDiskSymbol(180, 30, 1.5); });
    text(130, 145, QStringLiteral("Hard Disk Drive."), 0, 8);
    brace(270, 55, 1, "Low Hit Rates (real time systems).", "Random Access (database applications).",
          "Indexed sequential addressing (transaction updating).");
    draw([] { sym::TapeDriveSymbol(150, 180); });
    text(130, 270, QStringLiteral("Magnetic Tape."), 0, 8);
    brace(270, 175, 4, "High Hit Rates (i.e. payroll applications).", "Sequential addressing (batch files).",
          "Backup and data archiving.");
}

void SystemDevelopment::DrawSystemHardware() {
    captionPage();
    if (ViewStep < 0 || ViewStep > 2) return;
    const HardwareView& v = hardwareView(ViewStep);
    underlinedHeading(50, 10, v.heading, v.headingColour);
    captionTrigger(v.nextView);
    underlinedHeading(v.featuresX, 40, "Features.", 0);
    v.equipment();
    featureList(v.featuresX, 60, v.features);
}

void SystemDevelopment::DrawSystemSoftware() {
    captionPage();
    clickOverTip();
    // The boxes drawn afterwards cover the parts of the tree inside them.
    commands(355, 30, QStringLiteral("w2 c0 d25 l200 d75 l70 d45 br140 u45 l70"));
    commands(355, 30,
             QStringLiteral("w2 c0 d25 r175 d75 r95 d75 d35 u35 l140 d30 bu105 nr45 l65 d140 l130 nd25 br130 nd25 "
                            "r130 d25"));
    centredBoxes({
        {355, 10, "Software", "", 9, 15},
        {155, 60, "Operating", "System", 2, 10},
        {525, 60, "Applications", "Software", 11, 1},
        {425, 140, "Commercial", "Packages", 5, 15},
        {625, 140, "Bespoke", "Software", 7, 4},
        {485, 215, "Training", "", 12, 15},
        {628, 215, "Customer Services", "", 14, 1},
        {85, 140, "File", "Management", 3, 11},
        {225, 140, "Utility", "Packages", 13, 1},
        {285, 280, "Word Processor", "", 1, 15},
        {415, 280, "Database", "", 7, 1},
        {540, 280, "Spreadsheet", "", 10, 4},
    });
}

}  // namespace topics::computing
