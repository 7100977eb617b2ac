// The system development window: its pages, theory notes, click-over spots and the view button.
#include "topics/computing/SystemDevelopment.h"

namespace topics::computing {

using kit::Page;
using kit::SpotInfo;
using kit::TheoryNotes;

namespace {

constexpr int kTopicNumber = 113;

enum DevelopmentPage : int {
    kStagesPage = 0,
    kFlowchartingPage = 1,
    kStrategyPage = 2,
    kFilePage = 3,
    kHardwarePage = 4,
    kSoftwarePage = 5,
};

// The number of views of each stepped page.
int viewsOf(int page) {
    switch (page) {
        case kFlowchartingPage:
            return 2;
        case kStrategyPage:
            return 4;
        case kHardwarePage:
            return 3;
        default:
            return 1;
    }
}

const Page kPages[] = {
    {.title = "Stages of System Development.", .triggers = kit::kNoTriggers},
    {.title = "System Flowcharting.", .triggers = kit::Triggers{kit::kShown}},
    {.title = "Processing Strategy.", .triggers = kit::Triggers{kit::kShown}},
    {.title = "File Management System.", .triggers = kit::kNoTriggers},
    {.title = "Computer Hardware.", .triggers = kit::Triggers{kit::kShown}},
    {.title = "Computer Software.", .triggers = kit::kNoTriggers},
};

const TheoryNotes kNotes[] = {
    {"Computer systems reach far beyond the data processing of an office: robotics, banking, the remote monitoring "
     "of the electricity supply by telephone with automatic billing, and the many applications of the Internet. "
     "A knowledge of systems beyond the commonplace also earns marks in an examination.",
     "System design is iterative: at every stage the designer keeps going back to the original concept to check "
     "that the system still meets its objectives.",
     "Almost any manual task could be computerised, even a physical one by a robot; whether it should be is decided "
     "by its social implications.",
     "Before a system is investigated, ask whether it is worth it. A cost/benefit analysis weighs the costs against "
     "the gains, and the development time is measured in person-years."},
    {"A systems flow diagram defines each processing operation with its connecting relationships and dependencies, "
     "in symbols that are commonly understood.",
     "The symbols shown serve both the system flowchart and the program flowchart. A large job is broken into "
     "manageable operations, each "
     "passed to a programmer as a self-contained module that turns known inputs into the desired outputs.",
     "The example lets a customer book cinema seats and pay for them by credit card.",
     "The example uses as many of the symbols as possible. It could run on one PC or on a LAN; today it would most "
     "likely be a secure client/server web site with an automated database on the host."},
    {"Four processing strategies are chosen by the application. Batch processing collects the data and processes "
     "it at one time, as a monthly payroll does, usually on sequential files with the transactions held on magnetic "
     "tape.",
     "Real-time systems are driven by transactions or inputs and respond in the shortest possible time: a robot arm "
     "stopped the moment a sensor responds, or financial applications such as the stock market.",
     "More commercial applications are built around a database than around any other system. Database management "
     "systems store and process large amounts of data of many types, pictures included.",
     "Time sharing is normally found on mainframes that cost millions. Concurrent jobs each get a slice of "
     "processor time, so that no job monopolises the processor, and blank slots are reallocated to the jobs still "
     "waiting."},
    {"Most applications are built around a database, which is itself a large organised file; the others still "
     "access files for the program or for the user's data.",
     "Dedicated software embedded in microchips for control is still a file, held in RAM or ROM instead of on tape "
     "or disk.",
     "The file management system is pivotal to a design, and a good place to start it.",
     "The file hit rate is the percentage of the file's records that are accessed in a run, to be read or updated; "
     "updates need backups. Reading every record once a month, as a payroll does, suits magnetic tape; a low hit "
     "rate at high speed needs magnetic disk."},
    {"The hardware is the most visible concern of a project. The final requirements are hard to fix early, so "
     "monitoring, feedback and review go on throughout the project.",
     "Hardware ranges from the desktop computer to the supercomputer. Support, upgrading and growth with the "
     "business must all be considered and budgeted for.",
     "A computer system is hardware and software configured to give predictable outputs, such as reports and "
     "controls, from the inputs of people or sensors.",
     "Computer systems are not only data processing: control systems need no human intervention. Bar codes on the "
     "stock of a warehouse, for example, are read automatically to drive robots, and people are involved only when "
     "an error is signalled."},
    {"The choice of software is partly set by the user's terms of reference and the objectives of the output. "
     "Packages must co-exist reliably, and support for Object Linking and Embedding (OLE) lets, say, a spreadsheet "
     "table sit in a word-processor document.",
     "The makers of hardware recommend the drivers for their equipment, which must then be configured.",
     "Further questions: how much memory is available, upgrades to the latest version, training for the users, "
     "support from the vendor, and the needs of today and of the foreseeable future.",
     "Buying software usually means buying a licence to use it."},
};

// ---- Page 0: the stages ----

// Each stage's area is its drawn box; the monitoring column's holds its last pixel row, at 390.4 once scaled.
const SpotInfo kStageSpots[] = {
    {284, 10, 132, 35, "Original Concept.",
     "The idea for a computer system comes from a manager, a user or a new opportunity, often a problem with the "
     "way things are done now.",
     "The terms of reference, the computerisation brief, state the purpose, scope, time and budget of the project "
     "and let it go on to the next stage."},
    {280, 55, 140, 35, "Preliminary Study.",
     "Does the job need doing at all? Existing packages, such as a customised office suite, are looked at before "
     "new software is written.",
     "The feasibility study weighs the costs against the benefits; its feasibility report is handed to the systems "
     "analyst."},
    {292, 100, 115, 35, "Investigation.",
     "The feasibility report is the basis of the full investigation, which takes input from the present staff.",
     "The system designer receives the data, files, constraints, staff views and organisation charts found, with a "
     "clear design brief."},
    {290, 145, 120, 35, "System Design.",
     "Design covers the hardware, building work and staff as well as the software.",
     "Project management tools and the systems flowchart break the work into tasks."},
    {263, 190, 174, 35, "Software Development.",
     "The program code is written in one of the many development languages.",
     "Languages and skills are chosen for the task; the code is written as compact, efficient modules."},
    {276, 235, 149, 35, "Application Testing.",
     "The system is tested against the design objectives, by simulation and by pilot running.",
     "Parallel running with the old system, roll-back to a known good state, testing small tasks one at a time and "
     "contingency planning keep the business safe."},
    {286, 280, 127, 35, "Implementation.", "The software is signed off against the design objectives.",
     "The staff accept the system and are trained to use it, and the documentation is handed over."},
    {100, 55, 40, 251, "Monitoring and Review.",
     "Feedback passes between the stages all the time; a flawed design must never reach the programmers.",
     "A senior internal manager often oversees developers brought in from outside."},
};

// ---- Page 1: the flowchart symbols and the booking example ----

// Each symbol's area is the bounds of its drawing.

const SpotInfo kLegendSpots[] = {
    {70, 18, 60, 24, "start or end", "The termination symbol: a flowchart has one start and, ideally, one end.", ""},
    {55, 70, 75, 25, "input or output", "The symbol of an input or an output activity.", ""},
    {70, 125, 60, 25, "computer process", "A self-contained process, a black box, with one input and one output.", ""},
    {62, 180, 76, 25, "manual process",
     "A process that a computer cannot do, such as a telephone call or reading the mail.", ""},
    {62, 230, 76, 44, "decision",
     "There are two kinds of decision symbol: true or false with two exits, and one with three exits. Each has one "
     "input.",
     "Decisions are cascaded to make many selections."},
    {270, 22, 20, 16, "connector",
     "Connectors join the parts of a large flowchart; the two ends of a join carry the same label.", ""},
    {246, 70, 70, 49, "document", "A printed output of any length.", ""},
    {250, 150, 60, 25, "complex process", "A complete subtask, drawn in detail elsewhere.", ""},
    {262, 210, 36, 30, "sort process",
     "Sorting, such as putting a transaction file into the order of the file it updates.", ""},
    {250, 265, 60, 25, "manual input",
     "Input from a printed document, avoided where machine-readable documents can be used.",
     "Manual input is error-prone and costly."},
    {420, 20, 70, 30, "communication link", "Processing spread over a LAN, a WAN, a MAN or the Internet.", ""},
    {430, 77, 40, 45, "magnetic disk", "Where data or programs are stored.", ""},
    {430, 149, 50, 33, "magnetic tape", "Sequential files in mainframe systems, such as a monthly payroll.",
     "Tape is still the best backup medium."},
    {420, 214, 73, 32, "on line storage", "Storage connected to the system.", ""},
    {574, 34, 80, 52, "visual display", "Output to a visual display unit.", ""},
    {600, 120, 40, 27, "off page connector", "A connector to a matching symbol on another page.", ""},
    {605, 200, 30, 20, "off line storage", "Archived data, such as old backup tapes kept in a vault.", ""},
};

const char* const kConnector1 = "Connectors join two points of the diagram without a long flow line.";
const char* const kConnector2 = "Connectors with the same label are joined.";
const char* const kDisplay1 = "The operator's display shows the seating plan and the booking form.";

const SpotInfo kBookingSpots[] = {
    {90, 13, 60, 24, "Start", "The single start symbol of the flowchart.", ""},
    {40, 60, 150, 50, "Input seats and performance?",
     "An input from the customer, whatever the device used: a keyboard, a touch screen or a telephone.",
     "The diagram shows only that an input follows the start."},
    {60, 140, 120, 50, "Access database", "A computer process that needs the hard disk holding the booking database.",
     ""},
    {70, 200, 100, 65, "Accept Booking", "The customer accepts the seats offered, or cancels.",
     "A true or false decision: a no ends the program."},
    {90, 283, 60, 24, "End", "Ideally there is one end point, though earlier exits do happen.", ""},
    {440, 10, 120, 50, "Process Credit Card Payment", "A complex process that asks a bank to authorise the card.",
     "What happens to a rejected card is left out of the diagram."},
    {440, 75, 120, 50, "Confirm Booking", "The confirmation is a manual operation.", ""},
    {440, 140, 120, 50, "Update database", "The seats are reserved in the electronic booking plan.",
     "The database software stops two operators selling the same seat."},
    {420, 210, 150, 50, "Issue tickets", "An output operation to a printer.", ""},
    {210, 227, 20, 16, "Connector A", kConnector1, kConnector2},
    {370, 27, 20, 16, "Connector A", kConnector1, kConnector2},
    {290, 138, 60, 63, "Database", "The database is held on a hard disk; its kind is decided later in the design.", ""},
    {234, 59, 80, 52, "Display", kDisplay1, ""},
    {614, 79, 80, 52, "Display", kDisplay1, ""},
    {626, 210, 70, 49, "Print tickets", "The printing of the tickets, shown by a document symbol.", ""},
};

// ---- Page 3: the file media ----

// The disk drive's and the tape drive's areas are the bounds of their drawings.
const SpotInfo kFileSpots[] = {
    {105, 76, 150, 61, "Hard Disk Drive.",
     "Random access at low or high hit rates suits every kind of file transaction.",
     "Disks cost more per byte than tape, need regular backups to tape, and a head crash can destroy the data."},
    {135, 180, 90, 80, "Magnetic Tape.",
     "Tape is a serial medium: records are found by reading along it, with markers between them.",
     "It is cheap and recoverable, and writing the updated file to a new reel keeps the old one as a backup."},
};

// ---- Page 5: the software ----

// Each kind of software's area is its drawn box.
const SpotInfo kSoftwareSpots[] = {
    {298, 10, 115, 35, "Software.", "The programs that control the computer.",
     "Software held in a chip, as in a calculator or the BIOS of a PC, is called firmware."},
    {98, 60, 115, 50, "Operating System.",
     "The housekeeping programs: input and output, files and memory, several users.",
     "It is the most complex software of all, working unseen in the background."},
    {468, 60, 115, 50, "Applications Software.", "Programs loaded to do the user's own tasks.", ""},
    {28, 140, 115, 50, "File Management.", "Copying, moving and deleting files.",
     "Graphical file managers show the files and folders as pictures to drag and drop."},
    {168, 140, 115, 50, "Utility Software.", "Management tasks run on demand or in the background.",
     "Virus detection, backups, debugging and disk maintenance."},
    {368, 140, 115, 50, "Commercial Packages.", "Configurable packages are the first choice, before bespoke software.",
     "Office suites can be customised by macros."},
    {568, 140, 115, 50, "Bespoke Software.", "Software commissioned for one task.",
     "It is costly, takes time to write and to debug, and is chosen when there is no other way."},
    {428, 215, 115, 35, "Training.", "Training software made in house.",
     "Induction software helps where the turnover of staff is high."},
    {558, 215, 141, 35, "Customer Services.", "Customer-service software, bespoke or customised.",
     "Its screens are linked to the company database and follow the call."},
    {224, 280, 121, 35, "Word processor.", "Editing text documents with graphics.", ""},
    {358, 280, 115, 35, "Database.", "Related information kept in one file; relational databases link its tables.", ""},
    {482, 280, 115, 35, "Spreadsheet.", "Calculations and graphics from numbers.",
     "A common package lets the parts of an organisation share information."},
};

}  // namespace

SystemDevelopment::SystemDevelopment()
    : ClickOverWindow(
          {.name = "SystemDevelopment", .topicNumber = kTopicNumber, .heading = "SYSTEM DEVELOPMENT", .triggers = 3},
          kPages, kNotes) {}

std::span<const SpotInfo> SystemDevelopment::spots(int page, int view) const {
    switch (page) {
        case kStagesPage:
            return kStageSpots;
        case kFlowchartingPage:
            if (view == 0) return kLegendSpots;
            if (view == 1) return kBookingSpots;
            return {};
        case kFilePage:
            return kFileSpots;
        case kSoftwarePage:
            return kSoftwareSpots;
        default:
            return {};
    }
}

void SystemDevelopment::drawPage(int page) {
    switch (page) {
        case kStagesPage:
            DrawStagesOfDevelopment();
            break;
        case kFlowchartingPage:
            DrawSystemFlowcharting();
            break;
        case kStrategyPage:
            DrawProcessingStrategy();
            break;
        case kFilePage:
            DrawFileManagementSystem();
            break;
        case kHardwarePage:
            DrawSystemHardware();
            break;
        case kSoftwarePage:
            DrawSystemSoftware();
            break;
        default:
            break;
    }
}

void SystemDevelopment::Trigger_Click(int) {
    // The next view, after the last the first again; a page without views keeps its one.
    const int views = viewsOf(page());
    if (views > 1) ViewStep = ViewStep >= views - 1 ? 0 : ViewStep + 1;
    results();
}

}  // namespace topics::computing
