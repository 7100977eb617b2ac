// The computer systems window: its pages, theory notes, click-over spots and the network page's topology button.
#include "topics/computing/ComputerSystems.h"

#include "shell/Framework.h"

namespace topics::computing {

using kit::Page;
using kit::SpotInfo;
using kit::TheoryNotes;

namespace {

constexpr int kTopicNumber = 112;

// These values are also positions: entry 0 of kPages and kNotes belongs to kHardwarePage, entry 4
// to kTelephonePage. The enum is unscoped with an int base, so its names compare directly with the
// int page numbers that spots(), drawPage() and Trigger_Click() work with. Moving a page means
// moving its entry in both arrays as well.
enum SystemsPage : int {
    kHardwarePage = 0,
    kOperatingSystemPage = 1,
    // This page differs from the others in three places that must agree: its kPages entry has a
    // trigger shown, spots() looks at the view for it, and Trigger_Click() acts on it alone.
    kNetworksPage = 2,
    kWideAreaPage = 3,
    kTelephonePage = 4,
};

// One entry per SystemsPage value, in the same order. Nothing ties an entry to its enum name
// except its position, so an entry inserted in the middle would shift the titles and triggers of
// the pages after it without any compile error.
const Page kPages[] = {
    {.title = "Computer Hardware Configuration.", .triggers = kit::kNoTriggers},
    {.title = "Computer Operating System.", .triggers = kit::kNoTriggers},
    {.title = "Local Area Networks.", .triggers = kit::Triggers{kit::kShown}},
    {.title = "Wide Area Network.", .triggers = kit::kNoTriggers},
    {.title = "UK Telephone System.", .triggers = kit::kNoTriggers},
};

// One entry of four paragraphs per page, in the order of kPages. Adjacent literals are joined by
// the compiler, so each continued piece ends with its own space. The commas alone separate
// paragraphs: leaving one out still compiles, but fuses two paragraphs and leaves the entry one
// short.
const TheoryNotes kNotes[] = {
    {"All computers, from the smallest microcomputer to the largest mainframe, share one hardware structure built "
     "round the central processing unit (CPU). They differ in the widths of their buses and registers and in the "
     "speed of the clock that drives them.",
     "Early microcomputers moved data 8 bits at a time; mini and mainframe computers use data buses of 64 bits and "
     "more. The speed of a computer is set by its clock rate and by the number of clock cycles each instruction "
     "takes.",
     "Computers fall into four main groups, or platforms. Desktop and laptop microcomputers serve one user and can be "
     "networked together; minicomputers serve mid-range work for several users in a local office or department.",
     "Mainframes serve banks, insurance companies and airlines with thousands of transactions at once, and "
     "supercomputers do the largest number crunching, such as weather forecasting and scientific simulation."},
    {"An operating system has three main activities: it keeps the configuration of the computer, it automates the "
     "housekeeping tasks, and it links the parts of the system together so that programs can use them.",
     "The operating system is the most complex software in the computer and works unseen in the background. The "
     "hardware lies farthest from the user, the operating system wraps round it, and the applications sit on the "
     "outside, where the user works.",
     "A desktop PC and a mainframe need the same basic functions from their operating systems; the mainframe adds "
     "multiprogramming and time sharing, so that many users and batch jobs share its processor.",
     "When the computer is switched on, a part of the operating system held in ROM (the BIOS on a PC) checks the "
     "machine and then loads the rest of the operating system from disk into RAM. This is called booting."},
    {"A local area network (LAN) joins computers and printers within one building or site, usually with less than "
     "a kilometre of cabling, so that many users can share resources such as files, programs and printers.",
     "The workstations can be connected in several topologies: star, bus, ring, tree and mesh; the first three are "
     "shown here. The server may be a powerful PC, a minicomputer or even a mainframe.",
     "Colleges use LANs so that software is loaded once on the server instead of on every machine. A central "
     "student database can hold the records of every student, with access for teachers to all of them.",
     "Database files shared over a network need record locking, so that two users cannot change one record at the "
     "same time, and passwords with levels of access, so that users see only what they are allowed to."},
    {"A wide area network (WAN) links computers over long distances, for example the offices of one company in "
     "London, New York and Tokyo.",
     "Between the networks a communications protocol is needed, together with priorities for the traffic and "
     "measures for data security.",
     "In a LAN the file server controls the resources of the network; in a WAN that responsibility is spread over "
     "the LANs that make it up.",
     "A metropolitan area network (MAN) joins networks within a town or city, usually over fibre optic cables."},
    {"The UK public switched telephone network is owned by British Telecom. It is made up of telephone exchanges "
     "linked by fibre optic or copper cables, and was first built to carry analogue voice signals.",
     "The network has been upgraded to digital switching, but the links between homes and the local exchange remain "
     "analogue, so a computer needs a modem to send its data over them.",
     "A dial-up line is connected only for the length of a call; a dedicated leased line is connected all the time. "
     "Leased lines are growing with the demand for internet services.",
     "The regulator OFTEL made BT admit the equipment of rival operators into its local exchanges, which brought "
     "broadband and television over the copper last link into the home."},
};

// ---- Page 0: the hardware configuration ----

// Each block's area is its drawn box.
const SpotInfo kHardwareSpots[] = {
    {295, 15, 150, 50, "External Memory (Hard Disk)",
     "The hard disk of a PC and that of a larger computer differ in size, capacity and speed. Data is written in "
     "tracks on a stack of platters.",
     "The disk is secondary storage: what is written there is kept when the power is off, until it is overwritten."},
    {300, 85, 115, 100, "Central Processing Unit (CPU)",
     "The CPU moves data between its registers, the memories and the peripherals under the control of software.",
     "The operating system must be loaded first; below it a disk operating system handles the work with files."},
    {100, 110, 115, 50, "Input Devices",
     "Data comes from many sources: customer details typed in, sensors in a power station, bar codes scanned at a "
     "supermarket check-out, the sensors of a car engine.",
     "Analogue signals are converted into binary before the computer can use them, and so is money, for example by "
     "a card reader."},
    {500, 110, 115, 50, "Output Devices",
     "Printers, plotters and displays show the results; other outputs drive machines, such as a stepper motor that "
     "moves a riveting tool.",
     "Output devices are connected through the serial, parallel and USB ports."},
    {300, 205, 115, 35, "Cache Memory",
     "Cache is fast static RAM, often on the CPU chip itself, which with pipelining keeps the processor supplied "
     "with instructions and data.",
     "It is an intermediate store between the processor and main memory; a secondary cache and a disk cache work "
     "the same way further out."},
    {300, 260, 115, 50, "Main Memory (RAM)", "Main memory is dynamic RAM, addressed word by word by the CPU.",
     "Each bit is stored as the charge on a tiny capacitor, which must be refreshed and is lost when the power is "
     "switched off: this is primary storage. EDO RAM is a faster form of it."},
};

// ---- Page 1: the operating system ----

// Each layer's area is its drawn box.
const SpotInfo kOperatingSystemSpots[] = {
    {250, 40, 218, 50, "Application Programs.",
     "Applications such as word processing, spreadsheets and CAD do the user's work; some computers are dedicated "
     "to one task only.",
     "The application relies on the operating system to answer for it, as when it warns that a file name already "
     "exists."},
    {260, 100, 196, 50, "Utilities.",
     "Utilities are housekeeping programs, such as virus checking and disk defragmenting.",
     "They run in the background and can slow the user's work down, as a compressed disk does."},
    {282, 158, 137, 50, "Operating System.",
     "The operating system schedules the work, keeps the CPU busy while slower peripherals work, and watches the "
     "keyboard and the mouse.",
     "PCs use one family of operating systems; mini and mainframe computers use others, real-time systems among "
     "them."},
    {252, 217, 196, 50, "Basic Input Output System.",
     "The BIOS of a PC, like the kernel of a larger computer, holds the lowest level of the operating system.",
     "It starts the computer from cold and loads the rest of the operating system from disk."},
    {270, 280, 152, 50, "Computer Hardware.",
     "The hardware is the electronic parts of the computer. It was once configured by switches and is now "
     "configured by software.",
     "Software also checks for human error, such as a disk left out of its drive."},
};

// ---- Page 2: the local area networks, by topology ----

const char* const kStarStation =
    "Each workstation has equal access to the server through its network interface card; the server polls the "
    "stations in turn.";
// Second text of the five star stations. The server has two texts of its own, so an edit here does
// not reach it.
const char* const kStarCable = "Three kinds of network cable are in use: coaxial cable, twisted pair and fibre optic.";
// First text of the six numbered bus stations. The file server and the printer server stand on the
// same cable but carry their own wording in kBusSpots.
const char* const kBusStation =
    "Data on the bus reaches every station, so each terminal carries a unique identifier and takes only the data "
    "addressed to it.";
// Goes with kBusStation in the same six entries, so both texts have to read well under any of the
// station titles.
const char* const kBusMix =
    "A bus network may mix dedicated terminals with PCs that do processing of their own and keep their own backups.";
// All six ring entries use this text and kRingToken. The ring has no server entry, which is why
// kRingSpots needs no wording of its own beyond the titles.
const char* const kRingStation =
    "Processing is distributed over the stations of the ring, each passing the data on to the next.";
// Follows kRingStation as the second text, so it can take the passing of data from station to
// station as already explained.
const char* const kRingToken =
    "A token passes round the ring and only the station holding it sends; every frame goes round back to its "
    "sender, which removes it and learns from it whether it was delivered.";

// A desktop computer as DesktopComputerSymbol draws it: the monitor, below it the system unit and the keyboard.
constexpr int kDesktopWidth = 120;
// Width and height must stay equal to the size of the drawn symbol, because the three topology
// tables build every click area from them. For example, the star's server at 295, 160 covers 295
// to 415 across and 160 to 275 down. If the symbol changed size and these did not, the areas would
// no longer match the computers on the page.
constexpr int kDesktopHeight = 115;

// Each row gives left, top, width and height, then the title and two texts. The server comes
// first, followed by the top row from left to right and then the two lower stations, so the number
// of a station is in its title and not in its position: Work Station 1 is the fifth entry. Station
// 3 ends at 10 + 115 = 125, which leaves 35 free above the server at 160.
const SpotInfo kStarSpots[] = {
    {295, 160, kDesktopWidth, kDesktopHeight, "Central Server",
     "The central file or disk server is a host PC with large disks, multi-user software and programs that monitor "
     "the network.",
     "A star needs more cabling than the other topologies but is reliable: a broken cable stops one station only, "
     "though all data passes through the server."},
    {35, 10, kDesktopWidth, kDesktopHeight, "Work Station 2.", kStarStation, kStarCable},
    {295, 10, kDesktopWidth, kDesktopHeight, "Work Station 3.", kStarStation, kStarCable},
    {555, 10, kDesktopWidth, kDesktopHeight, "Work Station 4.", kStarStation, kStarCable},
    {35, 190, kDesktopWidth, kDesktopHeight, "Work Station 1.", kStarStation, kStarCable},
    {555, 190, kDesktopWidth, kDesktopHeight, "Work Station 5.", kStarStation, kStarCable},
};

// The upper row starts at 55 and steps by 165, so computers 120 wide stand 45 apart. The lower row
// steps by 140 from 15 to 155 to 295, a gap of 20, and Work Station 6 stands apart at 570. The
// printer server is listed last although its place at 295 is between stations 5 and 6.
const SpotInfo kBusSpots[] = {
    {55, 10, kDesktopWidth, kDesktopHeight, "File Server.", "The file server of a bus network offers the same services as in the star.",
     "Instead of polling, the stations use identity labels: cheaper, but less secure."},
    {220, 10, kDesktopWidth, kDesktopHeight, "Work Station 1.", kBusStation, kBusMix},
    {385, 10, kDesktopWidth, kDesktopHeight, "Work Station 2.", kBusStation, kBusMix},
    {550, 10, kDesktopWidth, kDesktopHeight, "Work Station 3.", kBusStation, kBusMix},
    {15, 190, kDesktopWidth, kDesktopHeight, "Work Station 4.", kBusStation, kBusMix},
    {155, 190, kDesktopWidth, kDesktopHeight, "Work Station 5.", kBusStation, kBusMix},
    {570, 190, kDesktopWidth, kDesktopHeight, "Work Station 6.", kBusStation, kBusMix},
    {295, 190, kDesktopWidth, kDesktopHeight, "Printer Server.", "A dedicated workstation runs the print jobs of the network on a schedule.",
     "It monitors the paper and printer errors, and can take over very long print runs."},
};

// The stations are numbered clockwise from the top left: 1 to 3 along the top, 4 to 6 back along
// the bottom. The outer upper computers end at 35 + 115 = 150 and the lower ones begin at 179, so
// their areas stay 29 apart. The middle pair is set further out, at 15 and 195, which gives the
// layout its round shape.
const SpotInfo kRingSpots[] = {
    {60, 35, kDesktopWidth, kDesktopHeight, "Work Station 1.", kRingStation, kRingToken},
    {295, 15, kDesktopWidth, kDesktopHeight, "Work Station 2.", kRingStation, kRingToken},
    {535, 35, kDesktopWidth, kDesktopHeight, "Work Station 3.", kRingStation, kRingToken},
    {535, 179, kDesktopWidth, kDesktopHeight, "Work Station 4.", kRingStation, kRingToken},
    {295, 195, kDesktopWidth, kDesktopHeight, "Work Station 5.", kRingStation, kRingToken},
    {60, 179, kDesktopWidth, kDesktopHeight, "Work Station 6.", kRingStation, kRingToken},
};

// ---- Page 3: the wide area network ----

const char* const kLanText = "A LAN joins the computers of one site; its cables are limited to about a kilometre.";
// Second text of all four entries in kWideAreaSpots. Tokyo has two of them, and their areas
// overlap from 495 to 530 across and 70 to 88 down. Since both carry the same title and texts, it
// makes no difference which one answers there; giving them different wording would make it matter.
const char* const kWanText =
    "LANs joined over the public telephone network or over leased lines form a WAN, with extra software on their "
    "servers to route the data between them.";

// Each network's area is the bounds of its drawn computers, cable and drops.
const SpotInfo kWideAreaSpots[] = {
    {35, 30, 173, 126, "Local Area Network London", kLanText, kWanText},
    {495, 70, 173, 126, "Local Area Network Tokyo", kLanText, kWanText},
    // Tokyo's name stands above its network, outside the area of its computers.
    {445, 30, 85, 58, "Local Area Network Tokyo", kLanText, kWanText},
    {245, 185, 173, 126, "Local Area Network New York", kLanText, kWanText},
};

// ---- Page 4: the telephone system ----

const char* const kSharedExchange =
    "The shared exchanges are where the telecom companies join their backbone networks.";
// Used with kLocalExchange2 by all six local exchanges, three around each shared exchange.
const char* const kLocalExchange1 =
    "The local exchange is the hub of the analogue copper links to the homes and offices around it.";
// "There" refers back to the exchange named in kLocalExchange1, so this text only makes sense as
// the second of the pair.
const char* const kLocalExchange2 =
    "There the signals are converted to digital and multiplexed onto the central network.";
// The ten houses share this text and kDomestic2, so it must not mention anything particular to one
// house or its exchange.
const char* const kDomestic1 = "The wall socket is the home's analogue connection to the local exchange.";
// "It" is the connection described in kDomestic1; changing the subject of that sentence would
// break this one.
const char* const kDomestic2 =
    "It is the last link, which the other operators want to reach; over it the home has moved from 56K modems to "
    "broadband.";
// The two businesses share this pair. In kTelephoneSpots the right-hand region repeats the
// left-hand one, moved by 420 across and 160 down: the business at 230, 80 reappears at 650, 240,
// and the shared exchange at 115, 73 reappears at 535, 233. A spot moved in one region needs the
// same move in the other to keep them alike.
const char* const kBusiness1 = "Businesses have fast direct or permanent links to the local exchange.";
// "These" stands for the links in kBusiness1, so the two texts have to be edited together.
const char* const kBusiness2 = "These give a higher bandwidth at a higher cost.";

// Each exchange's, the backbone's, each house's and each business's area is the bounds of its drawing: the
// exchanges' and the backbone's circles, a house from its chimney to its foot, a business's block.
const SpotInfo kTelephoneSpots[] = {
    {115, 73, 70, 55, "Shared Telephone Exchange", kSharedExchange, ""},
    {535, 233, 70, 55, "Shared Telephone Exchange", kSharedExchange, ""},
    {66, 21, 48, 38, "Local Exchange", kLocalExchange1, kLocalExchange2},
    {186, 31, 48, 37, "Local Exchange", kLocalExchange1, kLocalExchange2},
    {36, 76, 48, 38, "Local Exchange", kLocalExchange1, kLocalExchange2},
    {486, 181, 48, 37, "Local Exchange", kLocalExchange1, kLocalExchange2},
    {606, 191, 48, 38, "Local Exchange", kLocalExchange1, kLocalExchange2},
    {456, 236, 48, 38, "Local Exchange", kLocalExchange1, kLocalExchange2},
    {250, 131, 200, 78, "Telephone Cable/Fibre Optic Network.",
     "The main operator's backbone is a high-speed fibre optic network.",
     "Other operators have laid parallel links of their own and compete with it where they meet."},
    {19, 13, 32, 27, "Domestic Connection.", kDomestic1, kDomestic2},
    {139, 33, 32, 27, "Domestic Connection.", kDomestic1, kDomestic2},
    {249, 3, 32, 27, "Domestic Connection.", kDomestic1, kDomestic2},
    {39, 133, 32, 27, "Domestic Connection.", kDomestic1, kDomestic2},
    {159, 143, 32, 27, "Domestic Connection.", kDomestic1, kDomestic2},
    {439, 173, 32, 27, "Domestic Connection.", kDomestic1, kDomestic2},
    {559, 193, 32, 27, "Domestic Connection.", kDomestic1, kDomestic2},
    {669, 163, 32, 27, "Domestic Connection.", kDomestic1, kDomestic2},
    {459, 293, 32, 27, "Domestic Connection.", kDomestic1, kDomestic2},
    {579, 303, 32, 27, "Domestic Connection.", kDomestic1, kDomestic2},
    {230, 80, 45, 41, "Business Connection.", kBusiness1, kBusiness2},
    {650, 240, 45, 40, "Business Connection.", kBusiness1, kBusiness2},
};

}  // namespace

// The pages and notes are handed to the base class here, and the base takes part in choosing what
// the window shows through them. Both arrays have static storage, so they outlive every window,
// even one that keeps only a view of them.
ComputerSystems::ComputerSystems()
    : ClickOverWindow(
          {.name = "ComputerSystems", .topicNumber = kTopicNumber, .heading = "COMPUTER SYSTEMS", .triggers = 3},
          kPages, kNotes) {}

// Chooses the click areas that belong to a page. The view counts only on the networks page: page 2
// with Bus gives the eight bus spots, while page 0 gives its six whatever the view is. The
// returned span points into the constant tables above, so the caller owns nothing and it stays
// valid for as long as the program runs. Its length comes from the array itself, so adding a row
// needs no count to be updated.
std::span<const SpotInfo> ComputerSystems::spots(int page, int view) const {
    switch (page) {
        case kHardwarePage:
            return kHardwareSpots;
        case kOperatingSystemPage:
            return kOperatingSystemSpots;
        case kNetworksPage:
            // The areas must follow the topology being shown, since the same point can belong to
            // different computers: 300, 200 lies in the server of the star but in the printer
            // server of the bus.
            switch (view) {
                case Star:
                    return kStarSpots;
                case Bus:
                    return kBusSpots;
                case Ring:
                    return kRingSpots;
                // An unknown view gives an empty span, so a loop over the spots simply does
                // nothing.
                default:
                    return {};
            }
        case kWideAreaPage:
            return kWideAreaSpots;
        case kTelephonePage:
            return kTelephoneSpots;
        // A page number outside the five also gives an empty span, matching drawPage(), which
        // draws nothing for it.
        default:
            return {};
    }
}

// Passes each page to its own drawing method. The boxes in the spot tables are fixed numbers and
// are not measured from the drawing, so moving a shape in one of these methods means changing its
// row in the matching table too.
void ComputerSystems::drawPage(int page) {
    switch (page) {
        case kHardwarePage:
            DrawHardwareConfiguration();
            break;
        case kOperatingSystemPage:
            DrawOperatingSystem();
            break;
        case kNetworksPage:
            // The topology is not passed on, although spots() receives it as a view. The drawing
            // and the click areas must still agree on which of the three is current.
            DrawLocalAreaNetworks();
            break;
        case kWideAreaPage:
            DrawWideAreaNetwork();
            break;
        case kTelephonePage:
            DrawTelephoneSystem();
            break;
        default:
            break;
    }
}

// Steps the networks page to its next topology. The argument has no name because the step is the
// same whichever trigger reports the click.
void ComputerSystems::Trigger_Click(int) {
    // On any other page the step must stay as it is, and the theory window must stay open.
    if (page() != kNetworksPage) return;
    // Goes from Star to Bus to Ring and back to Star: from Ring, the next value exceeds Ring and
    // is replaced by Star. This relies on the three being consecutive with Ring the highest, so a
    // topology added after Ring has to take its place in this test and gain a case in spots().
    ViewStep = ViewStep + 1 > Ring ? Star : ViewStep + 1;
    // The theory window is found by its name, so this string has to match the name it is
    // registered under.
    shell::closeWindow(QStringLiteral("Theory"));
    // Comes last so that the new ViewStep is already stored when results() runs; called earlier,
    // it would still work with the previous topology.
    results();
}

}  // namespace topics::computing
