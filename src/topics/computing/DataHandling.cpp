// The data handling window: its pages, theory notes, click-over spots, the order form's handlers, the view button
// and the scanner animation.
#include "topics/computing/DataHandling.h"

#include "drawing/Context.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/computing/OrderForm.h"
#include "topics/kit/Clock.h"
#include "topics/kit/Statements.h"

#include <QKeyEvent>
#include <utility>

namespace topics::computing {

using kit::Page;
using kit::SpotInfo;
using kit::TheoryNotes;

namespace {

// Runs a window of seven pages, with theory notes, click-over spots, an order form that checks its
// input and a scanner picture driven by a timer. Choosing a page goes through setUpPage, which
// resets the timer, the form and the random data, while drawPage picks the picture. On the two
// stepped pages a trigger click moves ViewStep on, and on the processing page the view also
// decides which spots apply. A key typed into the form is first noted by an event filter and then
// echoed and checked by the key handler. Handlers that draw on the form page borrow the shared
// drawing context through HandlerDrawing.
constexpr int kTopicNumber = 111;

// The values are positions in kPages and kNotes, so a new page needs an entry at the same place in
// both tables as well as cases in spots and drawPage.
enum HandlingPage : int {
    kManualPage = 0,
    kComputerPage = 1,
    kInformationPage = 2,
    kEntryPage = 3,
    kValidationPage = 4,
    kProcessingPage = 5,
    kBackupPage = 6,
};

constexpr int kScannerInterval = 1000;

// The trigger is shown for the last two pages, the same two for which viewsOf returns more than
// one view. Keep the two in step.
const Page kPages[] = {
    {.title = "Manual Data Handling System.", .triggers = kit::kNoTriggers},
    {.title = "Computer Data Handling System.", .triggers = kit::kNoTriggers},
    {.title = "Data and Information.", .triggers = kit::kNoTriggers},
    {.title = "Data Entry and Verification.", .triggers = kit::kNoTriggers},
    {.title = "Data Validation.", .triggers = kit::kNoTriggers},
    {.title = "Methods of Processing Data.", .triggers = kit::Triggers{kit::kShown}},
    {.title = "Data Security - Backups.", .triggers = kit::Triggers{kit::kShown}},
};

// The number of methods each stepped page shows in turn.
int viewsOf(int page) {
    // Must agree with the views that spots handles for this page, 0 to 3.
    if (page == kProcessingPage) return 4;
    if (page == kBackupPage) return 3;
    // A single view tells Trigger_Click that there is nothing to step through.
    return 1;
}

// One entry a page, in page order, with four paragraphs in each. Neighbouring string literals join
// up, so a comma lost between two paragraphs would merge them without an error and leave the last
// one empty.
const TheoryNotes kNotes[] = {
    {"Data handling is an activity of every business, large or small. It is done in a standard way that the company "
     "lays down in its operations manual, so that everyone handles the same data in the same way.",
     "Here a sales clerk totals the previous day's sales receipts from the in tray into a management report, files "
     "the receipts in the filing cabinet and puts a summary of the day in the out tray.",
     "The receipts need human intervention: each is read, and corrected where it is wrong, before the main total is "
     "made. The clerk's report then becomes an input to the manager's own data handling system. The receipts are the "
     "source of the data, which becomes information once it has been compiled.",
     "Compare the office with a simple computer system: each unit of the desk has its counterpart in the computer. "
     "Click over each unit for details."},
    {"An electronic data handling system is built around a central computer with its input and output devices, run "
     "by a system administrator.",
     "Data handling is the design of a system for routine tasks on large amounts of data, such as accounts, wages "
     "and stock control. The data moves between the units of the system as files on disk.",
     "The illustration shows a mainframe with desktop PCs for the administrator and for data entry, printers on its "
     "output ports and a modem that links it to other sites.",
     "The administrator monitors the system, issues passwords to the authorised users and makes regular backups of "
     "the data."},
    {"The purpose of a data handling computer is to produce information from raw data by processing it.",
     "Computers suit processing because they follow rules exactly and work at great speed.",
     "The program is the set of rules that the computer follows.",
     "Information is the basis of decisions. Care is needed in the amount of information presented: too much hides "
     "what matters, too little misleads."},
    {"Data is entered manually, at a keyboard, or automatically, by a reader. Manual entry is prone to errors and "
     "needs verification.",
     "Verification checks that the data is what was meant. A misspelt surname is accepted by the database as valid "
     "data, but it is not the right data.",
     "Customer service departments verify by reading back a customer's known address, asking the customer to "
     "confirm it.",
     "Automatic data entry needs no verification: card payments, bar code readers and magnetic strip readers enter "
     "the data as it is. Forms that a computer reads are the exception."},
    {"Valid data is sensible data within a range: it may still be wrong. Correct data is checked by verification.",
     "A bank card machine accepts any four digits as a PIN, which is validation, but rejects a wrong PIN, which is "
     "verification.",
     "The checks made depend on the application and on how sensitive the data is.",
     "Validation and verification add to the cost of a system and slow data entry down."},
    {"Computers and information technology improve efficiency by removing mundane tasks from people.",
     "There are four types of processing: batch, interactive, real time and distributed.",
     "Typical processing collects, sorts, checks, updates and reports. Some applications need an immediate "
     "response; others are processed periodically, such as an overnight payroll.",
     "Data is often collected locally and then transferred to update the main system files."},
    {"Regular backups are essential: data lost without one may never be recovered.",
     "Three methods are shown. The full and incremental backups are utility software supplied with the operating "
     "system; restoring the files is the reverse of the backup.",
     "An incremental backup copies only the files changed since the last backup. It is faster, but a restore needs "
     "the last full backup and every incremental set since.",
     "Commercial systems back up continuously, to the last change of a record. "
     "The grandfather, father and child generation system suits batch processing: three generations of the master "
     "file are always kept."},
};

// ---- Click-over spots ----

const char* const kDeskText1 = "The desk is the working area of a task or of a department, where the data is handled.";
const char* const kDeskText2 =
    "A computer's desktop is its working area too; its work is moved and shared as files far more easily than "
    "papers.";

// An entry holds left, top, width, height, title and two texts. The desktop's area, 175 to 525
// across and 50 to 250 down, encloses those of the manual, the notepad and the calculator, which
// are listed after it.
const SpotInfo kManualSpots[] = {
    {175, 50, 350, 200, "Desktop", kDeskText1, kDeskText2},
    {200, 60, 75, 75, "Company manual",
     "The manual lays down standard procedures that everybody follows, and is used to train new staff.",
     "Its computer equivalent is the program, which asks for the data in order and in the right format."},
    {300, 155, 60, 60, "Notepad", "The clerk writes working notes of the sub-totals on the notepad.",
     "Random access memory is the computer's notepad, holding the working values."},
    {35, 100, 75, 75, "In tray", "The sales receipts wait in the in tray to be worked on.",
     "An electronic point-of-sale terminal with a bar-code scanner takes its place in a computer system."},
    {575, 60, 75, 75, "Filing cabinet", "The filing cabinet is the data store, filling with receipts.",
     "A hard disk holding a database takes its place."},
    {575, 160, 75, 75, "Out tray", "The management report goes into the out tray when the work is done.",
     "A printer or a display takes its place, with the totals kept up to date as the sales are entered."},
    {400, 140, 45, 55, "Calculator", "The calculator adds up the sub-totals.",
     "The arithmetic and logic unit is the computer's calculator."},
};

// Texts shared by several spots are named once, so the three mainframe cabinets, for instance,
// cannot come to differ in wording.
const char* const kMainframe1 =
    "Mini and mainframe computers have far more processing power and storage than desktop computers.";
const char* const kMainframe2 = "Several processors work at once, so that many tasks run together (multitasking).";
const char* const kStation1 =
    "Display-and-keyboard workstations are used for data entry. Some processing is done locally before the data is "
    "copied to the mainframe.";
const char* const kStation2 =
    "Data is best captured close to its source; automated entry methods reduce the keying needed.";
// Both printers use these texts, and each printer has two areas under one title: the paper, 60
// wide, and right below it the body, 100 wide. The paper's area ends at 250 + 30 = 280, where the
// body's begins.
const char* const kPrinter1 =
    "Dot-matrix printers print multi-part forms; ink-jet and laser printers print quality "
    "documents and graphics.";
const char* const kPrinter2 = "Each printer is given its own output and stationery, such as invoices or payslips.";

// The mainframes' (each cabinet from its top cap), the terminals', the desktop PC's, the printers' (paper and body),
// the modem's, the hard disk's and the tape drive's areas are the bounds of their drawings.
const SpotInfo kComputerSpots[] = {
    {297, 75, 82, 85, "Mainframe Computer", kMainframe1, kMainframe2},
    {322, 95, 82, 84, "Mainframe Computer", kMainframe1, kMainframe2},
    {347, 115, 82, 85, "Mainframe Computer", kMainframe1, kMainframe2},
    {40, 20, 120, 85, "Work Station 'Operator 1.'", kStation1, kStation2},
    {40, 180, 120, 85, "Work Station 'Operator 2.'", kStation1, kStation2},
    {545, 20, 120, 85, "Work Station 'Operator 3.'", kStation1, kStation2},
    {545, 180, 120, 115, "Desktop PC 'Administrator'",
     "The administrator manages the system from a desktop PC, which also does local processing.",
     "Validation, check digits and parity checks keep the data sound as it moves through the system."},
    {230, 250, 60, 30, "Printer 1.", kPrinter1, kPrinter2},
    {210, 280, 100, 30, "Printer 1.", kPrinter1, kPrinter2},
    {412, 250, 60, 30, "Printer 2.", kPrinter1, kPrinter2},
    {392, 280, 100, 30, "Printer 2.", kPrinter1, kPrinter2},
    {230, 200, 85, 20, "Modem",
     "The modem is the interface to the telephone system: it modulates the data onto the line, demodulates what "
     "arrives and isolates the computer from the line.",
     "Modems today are built in, and faster digital lines carry far more data."},
    {190, 20, 100, 36, "Hard Disk",
     "The platters are sealed against dust; the heads write the data as magnetised tracks on their surfaces.",
     "Mini and mainframe computers store their data on many drives."},
    {435, 15, 90, 80, "Tape Backing Store", "Magnetic tape is a cheap backup of large amounts of data.",
     "The data is written in frames across the tape on large reels, and can only be read in sequence."},
};

// The input and output shapes' areas are the bounds of their slanted drawings, the processing boxes' their boxes.
const SpotInfo kInformationSpots[] = {
    {69, 50, 151, 60, "INPUT", "Data is entered automatically or at a keyboard.",
     "Validation and verification are done at the point of entry."},
    {282, 50, 120, 60, "PROCESSING", "A program lists, totals and produces statistics from the data.",
     "The processing is done in the central processing unit, and the results are stored."},
    {469, 50, 151, 60, "OUTPUT", "Output can be files, a display or printed copy.",
     "The output of one system is often the input of the next."},
    {69, 190, 151, 60, "DATA", "The input data is a patient's record at a doctor's surgery.",
     "The data is collected on the surgery's computer."},
    {282, 190, 120, 60, "PROCESSING", "The surgery's data is processed into charts.",
     "Further processing shows the delays that patients meet."},
    {469, 190, 151, 60, "INFORMATION", "Records are kept for the health authority so that the doctor is paid.",
     "The amount of data collected sets the quality of the information."},
};

// The terminal's, the scanner's (from its top to its name plate, not the tag above it) and the computer's (with its
// desk) areas are the bounds of their drawings; each check's area is its printed line, one line pitch deep.
const SpotInfo kEntrySpots[] = {
    {85, 50, 120, 85, "Manual Input Workstation",
     "Keyboard data entry employs a great many people; automated validation checks what they type.",
     "Check digits and control totals catch mistakes in codes and batches."},
    {85, 200, 120, 67, "Automated Bar Code Reader",
     "Supermarket bar codes are automated data entry: the scanner reads each product's code.",
     "When a code cannot be read it is keyed in by hand, and the product name is shown so the operator can check "
     "it."},
    {430, 120, 180, 84, "Mainframe Computer",
     "Head office follows the sales of every store over a permanent data link.",
     "Daily price lists sent to the stores are used to verify the operators' input."},
    {350, 265, 173, 15, "Visually double checking.", "The operator checks each entry by eye as it is made.",
     "The entry is read back from the screen against the document."},
    {350, 280, 253, 16, "Second operator input.", "A second operator enters the same data, and the two are compared.",
     "A spelling checker is a form of verification too."},
    {350, 295, 314, 15, "Echo back before confirmation.",
     "A new password is asked for twice, and the system accepts it only when both entries agree.", ""},
};

// Each method's area is its printed line, one line pitch deep: where rounding lets two lines' areas share a row of
// pixels, the lower line, whose text begins there, takes it.
const SpotInfo kValidationSpots[] = {
    {480, 40, 140, 20, "Number of characters.",
     "An entry has a minimum and a maximum number of characters; some have a fixed length, such as a bank account "
     "number.",
     ""},
    {480, 60, 135, 20, "Format of characters.", "A code has its characters in a set order and of set kinds.", ""},
    {480, 80, 136, 20, "Range of data values.",
     "A value must lie within its range; characters can be range checked too, by their character codes.", ""},
    {480, 100, 172, 20, "Consistency of information.",
     "Entries must agree with each other, such as an employee's code number with the department.", ""},
    {480, 120, 139, 20, "Size or length of data.", "The size of files and databases is checked.",
     "A length number is sent with a file, so the receiver can check that all of it arrived."},
    {480, 140, 148, 20, "Date format.",
     "Some dates can be read two ways: 01/02 is the first of February or January 2nd.",
     "A valid date must still be checked for being the right one."},
};

// The three batches share both texts; just their titles and areas differ.
const char* const kBatchJob1 =
    "A typical batch job is marking the multiple-choice answers of an examination, read from forms.";
const char* const kBatchJob2 = "Batch processing is a planned operation on all of the data collected.";

// Each computer's area, here and on the other processing pages, is the bounds of its drawing: a cabinet from its
// top cap, a terminal to its keyboard's foot; each batch's the bounds of its stack of forms.
const SpotInfo kBatchSpots[] = {
    {137, 75, 82, 85, "Mainframe Computer",
     "Batch processing runs on a mainframe or minicomputer, with the input prepared beforehand.",
     "Transaction files are processed at a planned time, often overnight."},
    {275, 100, 55, 68, "Batch Job 1.", kBatchJob1, kBatchJob2},
    {375, 100, 45, 58, "Batch Job 2.", kBatchJob1, kBatchJob2},
    {475, 100, 65, 78, "Batch Job 3.", kBatchJob1, kBatchJob2},
};

const char* const kInteractiveUser1 = "The users are connected over a local or a wide area network.";
const char* const kInteractiveUser2 =
    "A bank's operator and the customer accept a wait of a few seconds for an answer.";

// The terminals stand 50 apart and their areas are 46 deep, which leaves a gap of 4 between
// neighbours.
const SpotInfo kInteractiveSpots[] = {
    {217, 90, 82, 85, "Central Interactive Processing", "The central computer's time is shared among its users.",
     "Every user is polled in turn and given a slice of processing time."},
    {400, 40, 58, 46, "User 1.", kInteractiveUser1, kInteractiveUser2},
    {400, 90, 58, 46, "User 2.", kInteractiveUser1, kInteractiveUser2},
    {400, 140, 58, 46, "User 3.", kInteractiveUser1, kInteractiveUser2},
    {400, 190, 58, 46, "User 4.", kInteractiveUser1, kInteractiveUser2},
};

const char* const kRealTimeUser1 = "Every user should seem to have sole control of the computer.";
const char* const kRealTimeUser2 = "An interrupt hands control to the user who asks for it.";

// The users are numbered clockwise from the top left, so the lower row, listed from left to right,
// reads 6, 5, 4.
const SpotInfo kRealTimeSpots[] = {
    {307, 110, 82, 85, "Central Real-time Processing",
     "Unlike interactive processing, where the computer polls its users, here the users interrupt the computer.",
     "Faster computers serve each user so quickly that each seems to have the computer alone."},
    {120, 50, 58, 46, "User 1.", kRealTimeUser1, kRealTimeUser2},
    {320, 20, 58, 46, "User 2.", kRealTimeUser1, kRealTimeUser2},
    {520, 50, 58, 46, "User 3.", kRealTimeUser1, kRealTimeUser2},
    {120, 220, 58, 46, "User 6.", kRealTimeUser1, kRealTimeUser2},
    {320, 250, 58, 46, "User 5.", kRealTimeUser1, kRealTimeUser2},
    {520, 220, 58, 46, "User 4.", kRealTimeUser1, kRealTimeUser2},
};

const char* const kDistributedUser1 =
    "Processing has moved from central mini and mainframe computers to networks of low-cost personal computers.";
const char* const kDistributedUser2 = "Departments process their own data and are linked to head office.";

// The terminals stand 75 apart, except for the double step of 150 between user 4 at 290 and user 5
// at 440.
const SpotInfo kDistributedSpots[] = {
    {65, 120, 58, 46, "User 1.", kDistributedUser1, kDistributedUser2},
    {140, 120, 58, 46, "User 2.", kDistributedUser1, kDistributedUser2},
    {215, 120, 58, 46, "User 3.", kDistributedUser1, kDistributedUser2},
    {290, 120, 58, 46, "User 4.", kDistributedUser1, kDistributedUser2},
    {440, 120, 58, 46, "User 5.", kDistributedUser1, kDistributedUser2},
    {515, 120, 58, 46, "User 6.", kDistributedUser1, kDistributedUser2},
    {590, 120, 58, 46, "User 7.", kDistributedUser1, kDistributedUser2},
    {320, 206, 150, 60, "Central filing system.", "A database that every authorised user can reach.",
     "The information is always current."},
};

// ---- The order form's boxes: field places in picture units, their widths and heights from twips ----

struct EntryBox {
    // The limit handed to the text box when it is created.
    int maxLength;
    int widthTwips;
    // Where the box itself is placed, by placeInPicture.
    int top;
    // Where DataEntryBox_Change prints the box's text on the picture. It is drawn with a vertical
    // scale of 1.28, which is why it is smaller than top: in the second entry 90 * 1.28 = 115.2,
    // against a top of 115.
    int mirrorY;
};
// The position in this table is the field's index, used for the boxes and in their handlers. An
// entry left out would still compile, as a zero-filled box with no length and no width.
const std::array<EntryBox, kOrderFields> kEntryBoxes = {{
    {20, 3015, 56, 42},
    {25, 3495, 115, 90},
    {12, 1455, 192, 151},
    {9, 1815, 256, 199},
    {10, 1815, 312, 247},
}};
constexpr int kEntryBoxLeft = 128;
constexpr int kEntryBoxHeightTwips = 375;
constexpr int kLabelHeightTwips = 1335;

// The order form's controls are placed in picture units; a twip size becomes units at the picture's design scale.
double twipsToUnits(int twips) {
    // Fifteen twips make one unit: a width of 3015 becomes 201 and the box height of 375 becomes
    // 25. Dividing by 15.0 keeps fractions that an integer division would drop.
    return twips / 15.0;
}

// The drawing context a handler draws in, restored when it ends.
struct HandlerDrawing {
    // These initialisers run before the constructor's body, so they catch the old values before it
    // overwrites them. The QPointer turns null if the picture box is destroyed meanwhile, so no
    // dangling pointer is put back.
    QPointer<picture::PictureBox> picture = drawing::CurrentPicture;
    int xOffset = drawing::XOffset;
    double yScale = drawing::YScale;
    // Sets the same offset and scale that Timer1_Timer uses, and also directs the drawing to the
    // given picture.
    explicit HandlerDrawing(picture::PictureBox* on) {
        drawing::CurrentPicture = on;
        drawing::XOffset = 0;
        drawing::YScale = 1.28;
    }
    // Runs on every way out of the enclosing block, early returns included, so a handler cannot
    // leave its own settings behind.
    ~HandlerDrawing() {
        drawing::CurrentPicture = picture;
        drawing::XOffset = xOffset;
        drawing::YScale = yScale;
    }
    // A copy would put the old context back a second time, possibly over settings made since.
    HandlerDrawing(const HandlerDrawing&) = delete;
    HandlerDrawing& operator=(const HandlerDrawing&) = delete;
};

}  // namespace

// The page and note tables have static storage, so they outlast the window that is given them.
DataHandling::DataHandling()
    : ClickOverWindow({.name = "DataHandling", .topicNumber = kTopicNumber, .heading = "DATA HANDLING", .triggers = 3},
                      kPages, kNotes) {}

// Returns a view of a static table, so nothing is copied and the result stays valid after the
// call.
std::span<const SpotInfo> DataHandling::spots(int page, int view) const {
    switch (page) {
        case kManualPage:
            return kManualSpots;
        case kComputerPage:
            return kComputerSpots;
        case kInformationPage:
            return kInformationSpots;
        case kEntryPage:
            return kEntrySpots;
        case kValidationPage:
            return kValidationSpots;
        case kProcessingPage:
            // This is the one page where the view matters: its four pictures have different areas.
            switch (view) {
                case 0:
                    return kBatchSpots;
                case 1:
                    return kInteractiveSpots;
                case 2:
                    return kRealTimeSpots;
                case 3:
                    return kDistributedSpots;
                default:
                    // A view outside 0 to 3 gets an empty span, so no spots, instead of another
                    // view's areas.
                    return {};
            }
        default:
            // The backup page ends up here too, as it has no table of spots.
            return {};
    }
}

namespace {

// Keeps the character of each key typed into a box: the key code the box's handler gets holds one byte.
class TypedKeyWatch : public QObject {
public:
    // Keeps a reference, not a copy: what the filter stores lands directly in the string that was
    // passed in.
    TypedKeyWatch(QString& typed, QObject* parent) : QObject(parent), typed_(typed) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The check on the event's type is what makes the cast valid. Qt runs a filter before the
        // watched object sees the event, so the text is in place when the box's own key handler is
        // called. A key without a character, such as Shift, stores an empty string.
        if (event->type() == QEvent::KeyPress) typed_ = static_cast<QKeyEvent*>(event)->text();
        // The base filter returns false, so the key goes on to the box as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    QString& typed_;
};

}  // namespace

// Creates the timer, the five boxes and the message label once; setUpPage later decides which of
// them are in use.
void DataHandling::createOwnControls(QWidget* client) {
    ClickOverWindow::createOwnControls(client);
    // The timer belongs to the entry page: setUpPage stops it whenever a page is chosen and
    // enables it again for that page alone.
    Timer1 = addTimer(QStringLiteral("Timer1"), kScannerInterval, [this] { Timer1_Timer(); });
    const QFont boxFont(picture::mappedFontFamily(QStringLiteral("Arial")), 9, QFont::Bold);
    // One watch serves the five boxes, since they share typedKey_. As a child of the window it is
    // deleted along with it.
    auto* keyWatch = new TypedKeyWatch(typedKey_, this);
    for (int i = 0; i < kOrderFields; ++i) {
        kit::TextBoxEvents events;
        // The index is captured by value; a reference to the loop variable would be dead by the
        // time a handler runs.
        events.keyPress = [this, i](int& key) { DataEntryBox_KeyPress(i, key); };
        events.change = [this, i] { DataEntryBox_Change(i); };
        events.lostFocus = [this, i] { DataEntryBox_LostFocus(i); };
        const EntryBox& b = kEntryBoxes[size_t(i)];
        kit::TextBox* box = kit::addTextBox(*this, nullptr, forms::arrayName(QStringLiteral("DataEntryBox"), i),
                                            b.maxLength, std::move(events));
        box->setFont(boxFont);
        box->installEventFilter(keyWatch);
        // Stays hidden until setUpPage finds that the validation page has been chosen.
        box->hide();
        placeInPicture(box, kEntryBoxLeft, b.top, twipsToUnits(b.widthTwips), twipsToUnits(kEntryBoxHeightTwips));
        // Stored after the box has been set up, so a handler that fires earlier finds a null
        // entry; DataEntryBox_Change tests for that.
        DataEntryBox[size_t(i)] = box;
    }
    // Links neighbours in pairs, 0 to 1 up to 3 to 4, so Tab follows the order of the fields. The
    // bound i + 1 keeps the last pair inside the array.
    for (int i = 0; i + 1 < kOrderFields; ++i)
        QWidget::setTabOrder(DataEntryBox[size_t(i)], DataEntryBox[size_t(i) + 1]);
    // A child of the picture, so it moves with it and is deleted with it.
    auto* label = new QLabel(Picture1.data());
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label stands over "Today's date": only a message fills its white background.
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    // The white has no effect until auto-fill is switched on, which showMessage does.
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    label->hide();
    Label1 = label;
    // Must follow the assignment to Label1, because placeOrderForm returns at once while that is
    // null.
    placeOrderForm();
}

void DataHandling::placeOrderForm() {
    // The message label widens and its font grows with the zoom step.
    const double zoom = drawing::ZoomStep;
    // Lets the method be called before the controls exist.
    if (!Label1) return;
    // The cast cuts the fraction off, so a zoom step of 3 gives 9 + 1.5 = 10.5 and a font size of
    // 10.
    Label1->setFont(QFont(picture::mappedFontFamily(QStringLiteral("Arial")), int(9 + zoom / 2), QFont::Bold));
    // The font is set on every call, but the label is placed again only when the zoom step has
    // changed. An exact comparison of doubles works here because placedZoom_ is a plain copy of
    // the earlier value.
    if (placedZoom_ == zoom) return;
    placedZoom_ = zoom;
    // The width grows by 10 units with each zoom step: at step 2 it is 205. The height stays at
    // 1335 / 15 = 89 units.
    placeInPicture(Label1, 472, 216, 185 + 10 * zoom, twipsToUnits(kLabelHeightTwips));
}

// Puts the page's moving parts into a known state, whether the page is new or chosen again.
void DataHandling::setUpPage(int page) {
    ClickOverWindow::setUpPage(page);
    // Choosing the page again stops the scanner too; only page 3's own choice runs it.
    stopTimers();
    // Fills in the earliest delivery date whichever page is chosen, so a date typed earlier does
    // not survive a change of page.
    if (DataEntryBox[kDeliveryDateField])
        DataEntryBox[kDeliveryDateField]->setText(dateText(earliestDelivery(kit::today())));
    // Drops the tool tip left over from the previous page.
    if (Picture1) Picture1->setToolTipText(QString());
    const bool form = page == kValidationPage;
    if (Label1) {
        // Comes before the label is made visible, so on the form page it starts empty and unfilled
        // and what lies under it shows through.
        hideMessage();
        Label1->setVisible(form);
    }
    for (const auto& box : DataEntryBox)
        if (box) box->setVisible(form);
    if (page == kEntryPage) {
        // A first tag is made here, so the scanner has one without waiting for the timer's first
        // tick.
        scannerTag_ = drawing::symbols::randomBarCodeTag();
        if (Timer1) Timer1->setEnabled(true);
    }
    // A new set of files each time the page is chosen; Trigger_Click does the same for each step.
    if (page == kBackupPage) newChangedFiles();
}

// Chooses the picture by page number; a number outside the seven pages draws nothing.
void DataHandling::drawPage(int page) {
    switch (page) {
        case kManualPage:
            DrawManualDataHandling();
            break;
        case kComputerPage:
            DrawComputerDataHandling();
            break;
        case kInformationPage:
            DrawDataAndInformation();
            break;
        case kEntryPage:
            DrawDataEntryVerification();
            break;
        case kValidationPage:
            DrawDataValidation();
            break;
        case kProcessingPage:
            DrawProcessingMethods();
            break;
        case kBackupPage:
            sub6();
            break;
        default:
            break;
    }
}

// Steps the current page to its next view. The trigger's index is ignored, so whichever trigger is
// clicked has the same effect.
void DataHandling::Trigger_Click(int) {
    const int views = viewsOf(page());
    if (views > 1) {
        // Goes round in a circle: with four views 0, 1, 2, 3 and back to 0. Testing with >= also
        // brings a value that is too large back to 0.
        ViewStep = ViewStep + 1 >= views ? 0 : ViewStep + 1;
        // The new list has to exist before results() is called, so that nothing is shown from the
        // old one.
        if (page() == kBackupPage) newChangedFiles();
        results();
    }
    // Runs on pages with a single view as well, since it stands outside the test.
    shell::closeWindow(QStringLiteral("Theory"));
}

// Replaces the list in changedFiles_ with one to six random numbers from 10 to 120.
void DataHandling::newChangedFiles() {
    vb::RandomizeFromClock();
    // Rnd lies from 0 up to but not including 1, so the value before rounding runs from 1 to just
    // under 6 and n from 1 to 6. A draw of 0.25 gives 2.25 and so 2. The end values 1 and 6 come
    // up half as often as the others, because just half a unit rounds to each.
    const int n = int(vb::roundHalfEven(vb::Rnd() * 5.0 + 1));
    changedFiles_.clear();
    for (int i = 1; i <= n; ++i) {
        vb::RandomizeFromClock();
        // A draw of 0.5 gives 65. Numbers are not compared with those already in the list, so one
        // can occur twice.
        changedFiles_.push_back(int(vb::roundHalfEven(vb::Rnd() * 110.0 + 10)));
    }
}

void DataHandling::Timer1_Timer() {
    // A tick that arrives while another page is up must not paint the scanner over it.
    if (page() != kEntryPage) return;
    scannerTag_ = drawing::symbols::randomBarCodeTag();
    // A tick comes from outside the page's own drawing, so the offset and scale are set here
    // before the symbol is drawn.
    drawing::XOffset = 0;
    drawing::YScale = 1.28;
    // Only the scanner is drawn again, not the page. Its position (85, 200) is also the corner of
    // its area in kEntrySpots, so the two move together.
    kit::draw(
        [this] { drawing::symbols::BarCodeScannerSymbol(85, 200, QStringLiteral("Scanned Input"), scannerTag_); });
}

// ---- The order form ----

void DataHandling::showMessage(const QString& message) {
    if (!Label1) return;
    Label1->setText(message);
    // The fill makes the message readable by covering what is printed on the picture beneath the
    // label.
    Label1->setAutoFillBackground(true);
    Label1->show();
}

// Undoes the three steps of showMessage. Clearing the text and the fill matters as well as hiding,
// because setUpPage can make the label visible again without a message.
void DataHandling::hideMessage() {
    if (!Label1) return;
    Label1->hide();
    Label1->clear();
    Label1->setAutoFillBackground(false);
}

// Echoes the key on the picture, then lets the field's rule accept or refuse it. The key is passed
// by reference, so the handler can change what the box receives.
void DataHandling::DataEntryBox_KeyPress(int index, int& keyAscii) {
    // A message about an earlier key goes as soon as the next one is pressed.
    hideMessage();
    // Takes the noted character and empties the store in one step, ahead of the early return, so a
    // character from this key cannot be matched with a later one.
    const QString typed = std::exchange(typedKey_, QString());
    // Code 13 is the Enter key: it is neither echoed nor checked.
    if (page() != kValidationPage || keyAscii == 13 || !Picture1) return;
    {
        // The inner block ends the borrowed drawing context as soon as the echo is done, before
        // the check below.
        const HandlerDrawing on(Picture1.data());
        // The filled box wipes out the previous key's text, which would otherwise show through the
        // new one.
        kit::box(400, 285, 260, 25, 1, true);
        kit::text(410, 290,
                  QStringLiteral("Last operator key press   '") + typedCharacter(keyAscii, typed) +
                      QStringLiteral("'"),
                  15, 10, true);
    }
    // The check follows the echo, so a refused key still appears as the last key pressed. An empty
    // message means that the key is accepted.
    const QString refused = refusedKeyMessage(index, keyAscii);
    if (refused.isEmpty()) return;
    // Setting the code to zero is how the refusal reaches the box; the message then gives the
    // reason.
    keyAscii = 0;
    showMessage(refused);
}

void DataHandling::DataEntryBox_Change(int index) {
    // The text can also change while another page is up, as when setUpPage fills in the delivery
    // date, and must not be printed there. The index is checked before it is used on the two
    // arrays.
    if (page() != kValidationPage || !Picture1 || index < 0 || index >= kOrderFields) return;
    const kit::TextBox* box = DataEntryBox[size_t(index)];
    // The entry is still null while createOwnControls is building the box.
    if (!box) return;
    const HandlerDrawing on(Picture1.data());
    kit::text(142, kEntryBoxes[size_t(index)].mirrorY, box->text(), 0, 8, true);
}

// The index is ignored: leaving whichever box checks the delivery date, not the field just left.
void DataHandling::DataEntryBox_LostFocus(int) {
    // Removes a message about the box being left, so what shows afterwards concerns the date
    // alone.
    hideMessage();
    if (page() != kValidationPage || !DataEntryBox[kDeliveryDateField]) return;
    const QString refused = deliveryDateMessage(DataEntryBox[kDeliveryDateField]->text(), kit::today());
    // A refused date is reported but the text stays as typed, so the operator can correct it.
    if (!refused.isEmpty()) showMessage(refused);
}

}  // namespace topics::computing
