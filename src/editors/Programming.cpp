// The BASIC programmer window: its tables of buttons, the insertion step, running, files, printing and the
// question that protects an unsaved program.
#include "editors/Programming.h"

#include "editors/BasicSamples.h"
#include "editors/BasicTranslation.h"
#include "editors/InputTextForm.h"
#include "editors/ProgramFiles.h"
#include "editors/ProgramListing.h"
#include "editors/ProgrammingKit.h"
#include "platform/forms/Desktop.h"
#include "platform/forms/MsgBox.h"
#include "platform/picture/PictureBox.h"
#include "platform/script/ScriptControl.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/Printing.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QToolButton>
#include <array>

namespace editors {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kInitialProgram = QStringLiteral("Programming Pane.\r\n");
const QString kInitialRun = QStringLiteral("Run Pane.\r\n");
const QString kStoppedByUser = QStringLiteral("Run stopped by the user.");
constexpr int kWidth = 14235;
constexpr int kHeight = 10665;

// ---- tables ----

struct FunctionButton {
    int index;
    const char* caption;
    const char* inserts;
    const char* tooltip;
};

const std::array<FunctionButton, 36> kFunctions = {{
    {0, "ABS", "ABS(  )", "Returns the absolute value of number."},
    {1, "ATN", "ATN(  )", "Returns the arctangent of value."},
    {2, "COS", "COS(  )", "Returns the cosine of the angle."},
    {3, "EXP", "EXP(  )", "Returns the exponential of the argument."},
    {4, "1", "1", "Number 1."},
    {5, "INT", "INT(  )", "Returns the integer portion of the argument."},
    {6, "LOG", "LOG(  )", "Returns the log of the argument."},
    {7, "RND", "RND(  )", "Returns the next random number in a sequence. "},
    {8, "SIN", "SIN(  )", "Returns the sine of the argument."},
    {9, "SQR", "SQR(  )", "Returns the square root of a given number."},
    {10, "TAN", "TAN(  )", "Returns the tangent of the argument."},
    {11, ".", " .", "Decimal point."},
    {12, "+", " +", "Addition operator."},
    {13, "-", " -", "Subtraction operator."},
    {14, "*", " *", "Multiplication operator."},
    {15, "/", " /", "Division operator."},
    {16, "=", " =", "Equals operator."},
    {17, "^", " ^", "Used to raise a number to the power of an exponent"},
    {18, "&&", " &", "Concatenation. Joins together two string variables."},
    {19, "<", " <", "Less than operator"},
    {20, ">", " >", "Greater than operator."},
    {21, "\"", "\"", "Quotation mark."},
    {22, "2", "2", "Number 2."},
    {23, "CINT", "CINT(  )", "Converts expression or value to integer data type."},
    {24, "DATE", "DATE", "Returns the current system date."},
    {25, "3", "3", "Number 3."},
    {26, "LCASE", "LCASE(  )", "Converts string to all lower case characters."},
    {27, "UCASE", "UCASE(  )", "Converts string to all upper case characters."},
    {28, "4", "4", "Number 4."},
    {29, "CSTR", "CSTR(  )", "Converts value or expression to string data type."},
    {30, "5", "5", "Number 5."},
    {31, "6", "6", "Number 6."},
    {32, "7", "7", "Number 7."},
    {33, "8", "8", "Number 8."},
    {34, "9", "9", "Number 9."},
    {35, "0", "0", "Number 0."},
}};

enum class StatementKind { Entry, Block, Appended };

struct StatementButton {
    int index;
    const char* caption;
    const char* tooltip;
    StatementKind kind;
    const char* frame;    // entry window frame caption
    const char* example;  // after "EXAMPLE : "
};

const char* const kPrintExample =
    "PRINT variable name or \"Message\" or function. Use join '&&' operator and spaces to format line. eg. PRINT "
    "\"Message\"&&ABC&&\" Amount = \"&&123";

const std::array<StatementButton, 17> kStatements = {{
    {0, "INPUT", "Displays a dialog box for user to enter text. ", StatementKind::Entry, "INPUT",
     "INPUT user message, variable name or value. There are no quotation marks around the 'user message'."},
    {1, "PRINT", "Displays dialog box to print result of calculation or message to screen.", StatementKind::Entry,
     "PRINT", kPrintExample},
    {2, "LET", "Assigns value of an expression to a variable.", StatementKind::Entry, "LET",
     "LET variable name or message = variable name or value or function"},
    {3, "DO UNTIL LOOP", "Executes program loop until condition met.", StatementKind::Block, "", ""},
    {4, "ARRAY", "Allocates a number of consecutive memory locations.", StatementKind::Entry, "DIM arrayname (   )",
     "DIM MyArray(n)  where n + 1 is the number of consecutive memory locations, 0 to n."},
    {5, "SUB", "Declares a block of program as a sub procedure.", StatementKind::Appended, "SUB",
     "SUB procedure name."},
    {6, "CALL", "Executes a sub procedure.", StatementKind::Entry, "CALL", "CALL procedure name."},
    {7, "FUNCTION", "Declares a block of program that will return a value.", StatementKind::Appended, "FUNCTION",
     "FUNCTION function name."},
    {9, "FOR/NEXT", "Programmed loop with variable count. ", StatementKind::Block, "", ""},
    {11, "SELECT CASE", "Statement block with conditional exits.", StatementKind::Block, "", ""},
    {12, "CONST", "Declares a constant value or string.", StatementKind::Entry, "CONST",
     "CONST name = number or character string"},
    {14, "IF THEN", "Conditional statement block.", StatementKind::Block, "", ""},
    {16, "LEFT", "Returns a string from left of n characters.", StatementKind::Entry, "LEFT",
     "LEFT(variable name , no characters)"},
    {17, "RIGHT", "Returns a string from right of n characters.", StatementKind::Entry, "RIGHT",
     "RIGHT(variable name, no characters)"},
    {18, "LEN", "Returns the length of a character string.", StatementKind::Entry, "LEN", "LEN(variable name)"},
    {19, "MID", "Returns a string from middle of n characters.", StatementKind::Entry, "MID",
     "MID(variable name, start ,no characters)"},
    {20, "REM", "Program comment Line.", StatementKind::Entry, "REM", "REM Add program notes."},
}};

const StatementButton* statement(int index) {
    for (const StatementButton& s : kStatements)
        if (s.index == index) return &s;
    return nullptr;
}

// Where each button stands: statement or function, its index, and its place in twips.
struct Place {
    bool isStatement;
    int index;
    int left, top, width, height;
};

std::vector<Place> buttonPlaces() {
    std::vector<Place> out;
    // The left column of statements, top to bottom.
    const int column[] = {0, 1, 2, 4, 7, 5, 6, 20, 14, 9, 11, 3};
    for (int row = 0; row < 12; ++row)
        out.push_back({true, column[row], 120, 480 + 480 * row, column[row] == 20 ? 1305 : 1335, 375});
    // The right-hand grid: three narrow columns, then four rows of two wider buttons. Negative: a statement.
    const int grid[11][3] = {{0, 1, 2},    {3, 8, 5},   {6, 10, 7},   {9, 11, 16},  {17, 14, 15},  {12, 21, 13},
                             {18, 19, 20}, {4, 22, 25}, {28, 30, 31}, {32, 33, 34}, {35, -19, -18}};
    for (int row = 0; row < 11; ++row)
        for (int col = 0; col < 3; ++col) {
            const int code = grid[row][col];
            out.push_back({code < 0, code < 0 ? -code : code, 12360 + 600 * col, 480 + 480 * row, 495, 375});
        }
    const int wide[4][2] = {{23, 29}, {-12, 24}, {26, 27}, {-16, -17}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) {
            const int code = wide[row][col];
            out.push_back({code < 0, code < 0 ? -code : code, col == 0 ? 12360 : 13320, 5760 + 480 * row,
                           col == 0 ? 855 : 735, 375});
        }
    return out;
}

const char* const kToolbarTips[9] = {"Open", "Save As", "Print Program", "Print Run", "Cut",
                                     "Copy", "Paste",   "Program",       "Notes"};
// Each command's access key (shown underlined) and its standard key. Cut, Copy and Paste have none: their letters
// are the main menu's (Toolbox, Contents, Search), which a child window's keys would take while it is active, and
// their standard keys, named in their tips, are the ones a user reaches for.
const char* const kToolbarAccessTexts[9] = {"&Open", "Save &As", "&Print Program", "Print &Run", "Cut",
                                            "Copy",  "Paste",    "Pro&gram",       "&Notes"};
// Built on use: the standard keys are the platform's, known only once the application runs.
QKeySequence toolbarKey(int button) {
    switch (button) {
        case 1:
            return QKeySequence::Open;
        case 2:
            return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        case 3:
            return QKeySequence::Print;
        case 4:
            return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
        case 5:
            return QKeySequence::Cut;
        case 6:
            return QKeySequence::Copy;
        case 7:
            return QKeySequence::Paste;
        case 8:
            return QKeySequence(Qt::CTRL | Qt::Key_E);
        default:
            return QKeySequence(Qt::CTRL | Qt::Key_T);
    }
}

// A window of its own that this window opens goes beside it, inside the screen, clear of the main window's title
// and menus.
void placeBeside(forms::Form& opened, const QWidget* opener) {
    if (!opener) return;
    const QRect frame(opener->mapToGlobal(QPoint(0, 0)), opener->size());
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = opener->screen();
    const QSize size(opened.Width() / forms::kTwipsPerPixel, opened.Height() / forms::kTwipsPerPixel);
    const QRect placed = forms::placedBeside(frame, size, screen ? screen->availableGeometry() : QRect());
    opened.move(forms::pixelsToTwips(placed.x()), forms::pixelsToTwips(placed.y()));
}

// The folder a file dialog opens in when none was used yet: the documents folder where there is one, else home.
QString defaultFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QFont arial(double points) {
    QFont font(picture::mappedFontFamily(QStringLiteral("Arial")));
    font.setPointSizeF(points);
    return font;
}

// The pane's text with the CR LF line ends of the program; the document's own separators become CR LF.
QString textWithCrLf(const QString& raw) {
    QString text = raw;
    text.replace(QChar::ParagraphSeparator, QChar::LineFeed).replace(QChar::LineSeparator, QChar::LineFeed);
    return text.replace(QStringLiteral("\n"), kCrLf);
}

QString paneText(const QPointer<QTextEdit>& pane) {
    return pane ? textWithCrLf(pane->document()->toRawText()) : QString();
}

template <class Pane>
void setPaneText(const QPointer<Pane>& pane, const QString& text) {
    if (!pane) return;
    QString plain = text;
    plain.replace(kCrLf, QStringLiteral("\n")).replace(u'\r', u'\n');
    pane->setPlainText(plain);
}

// While a program runs, the program's windows go on painting, the pointer shows that it is busy, and Escape or
// closing a window stops the run at its next step (the close itself follows when the run has ended). Nothing else
// the user does reaches the windows until then, so no handler runs into the middle of the run.
class RunWatch : public QObject {
public:
    explicit RunWatch(script::ScriptControl& engine) : engine_(engine) { qApp->installEventFilter(this); }
    ~RunWatch() override {
        qApp->removeEventFilter(this);
        if (busy_) QApplication::restoreOverrideCursor();
        for (const QPointer<QWidget>& w : closing_)
            if (w) QMetaObject::invokeMethod(w.data(), &QWidget::close, Qt::QueuedConnection);
    }
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    // Called by the engine every 50 ms or so of a run: a short run never gets here.
    void poll() {
        if (!busy_) {
            busy_ = true;
            QApplication::setOverrideCursor(Qt::BusyCursor);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    bool stopped() const { return stopped_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A box the program shows (INPUT, a message) is answered as usual.
        if (QApplication::activeModalWidget()) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) stop();
                return true;
            case QEvent::ShortcutOverride:
                event->accept();
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                // A child window's own frame answers, so its close button can stop the run.
                return !qobject_cast<QMdiSubWindow*>(watched);
            case QEvent::KeyRelease:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::Shortcut:
                return true;
            case QEvent::Close:
                if (closesAWindow(watched)) {
                    stop();
                    closing_.push_back(static_cast<QWidget*>(watched));
                    event->ignore();
                    return true;
                }
                return false;
            default:
                return false;
        }
    }

private:
    // A window the user closes (a child window or one of the program's own), not a tool-tip or a pop-up going.
    static bool closesAWindow(QObject* watched) {
        if (qobject_cast<QMdiSubWindow*>(watched)) return true;
        if (!watched->isWidgetType()) return false;
        const auto* w = static_cast<QWidget*>(watched);
        const Qt::WindowType type = w->windowType();
        return w->isWindow() && type != Qt::ToolTip && type != Qt::Popup && type != Qt::SplashScreen;
    }

    void stop() {
        stopped_ = true;
        engine_.interrupt();
    }

    script::ScriptControl& engine_;
    bool busy_ = false;
    bool stopped_ = false;
    std::vector<QPointer<QWidget>> closing_;
};

// The box that shows a run's translation. It is hidden, and laying out a long program's translation would cost
// about as much as running it, so the text goes in when the box is shown.
class TranslationBox : public QTextEdit {
public:
    using QTextEdit::QTextEdit;
    void setTranslation(const QString& text) {
        pending_ = text;
        if (isVisible()) fill();
    }

protected:
    void showEvent(QShowEvent* event) override {
        fill();
        QTextEdit::showEvent(event);
    }

private:
    void fill() {
        if (!pending_) return;
        setPlainText(*pending_);
        pending_.reset();
    }
    std::optional<QString> pending_;
};

Programming::FileDialog fileDialogStandIn;
Programming::PrintDialog printDialogStandIn;

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
Programming::Programming() : forms::Form(QStringLiteral("Programming"), forms::FormKind::MdiChild, kWidth, kHeight) {
    setCaption(QStringLiteral("BASIC Programming."));
}

Programming::~Programming() = default;

void Programming::setFileDialog(FileDialog dialog) {
    fileDialogStandIn = std::move(dialog);
}
void Programming::setPrintDialog(PrintDialog dialog) {
    printDialogStandIn = std::move(dialog);
}

void Programming::createControls(QWidget* client) {
    Toolbar1 = new QToolBar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Toolbar1->setGeometry(0, 0, forms::twipsToPixels(kWidth) - kFrameWidth, forms::twipsToPixels(480) - 2);
    for (int b = 1; b <= 9; ++b) {
        if (b == 5 || b == 8) Toolbar1->addSeparator();
        QAction* action = Toolbar1->addAction(QString::fromLatin1(kToolbarTips[b - 1]));
        action->setIconText(QString::fromLatin1(kToolbarAccessTexts[b - 1]));
        action->setShortcut(toolbarKey(b));
        // The keys belong to this window: they act while the focus is anywhere in it, and nowhere else.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        client->addAction(action);
        action->setToolTip(
            QStringLiteral("%1 (%2)").arg(action->text(), action->shortcut().toString(QKeySequence::NativeText)));
        if (QWidget* w = Toolbar1->widgetForAction(action))
            w->setObjectName(forms::arrayName(QStringLiteral("Toolbar1"), b));
        connect(action, &QAction::triggered, this, [this, b] { vb::guarded([&] { Toolbar1_ButtonClick(b); }); });
    }
    Toolbar1->addSeparator();
    Combo1 = new QComboBox(Toolbar1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(forms::twipsToPixels(2400));
    Toolbar1->addWidget(Combo1);
    connect(Combo1, &QComboBox::activated, this, [this] { vb::guarded([&] { Combo1_Click(); }); });

    Program = new ProgramPane(client);
    Program->setObjectName(QStringLiteral("Program"));
    Program->setAccessibleName(QStringLiteral("Program"));
    Program->setFont(arial(9));
    placeTwips(Program, 1560, 480, 10695, 5295);
    RunProg = new QTextEdit(client);
    RunProg->setObjectName(QStringLiteral("RunProg"));
    RunProg->setAcceptRichText(false);
    RunProg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines wrap between words only: breaking a long word anywhere makes laying out a line cost its length squared
    // (a line of a million letters took minutes); such a word scrolls sideways instead.
    RunProg->setWordWrapMode(QTextOption::WordWrap);
    RunProg->setFont(arial(9));
    placeTwips(RunProg, 1560, 5880, 10695, 4125);
    Label1 = new QLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAutoFillBackground(true);
    Label1->setStyleSheet(QStringLiteral("background: white; color: black; padding: 6px"));
    Label1->setFont(arial(11.25));
    placeTwips(Label1, 1560, 480, 10695, 9615);
    ConvertProg = new TranslationBox(client);
    ConvertProg->setObjectName(QStringLiteral("ConvertProg"));
    ConvertProg->hide();
    InputLabel = new forms::ValueLabel(client, QStringLiteral("InputLabel"));
    InputLabel->hide();
    InputLabel->onChange = [this](int) { InputLabel_Change(); };

    StateMents.assign(22, nullptr);
    Functions.assign(kFunctions.size(), nullptr);
    QFont buttonFont(picture::mappedFontFamily(QStringLiteral("MS Sans Serif")));
    buttonFont.setPointSizeF(8);
    for (const Place& p : buttonPlaces()) {
        auto* button = new QPushButton(client);
        button->setFont(buttonFont);
        // A click types into the program pane and leaves the keyboard there, as the toolbar's buttons do; Tab still
        // reaches the button.
        button->setFocusPolicy(Qt::TabFocus);
        placeTwips(button, p.left, p.top, p.width, p.height);
        const int index = p.index;
        if (p.isStatement) {
            const StatementButton* s = statement(index);
            button->setObjectName(forms::arrayName(QStringLiteral("StateMents"), index));
            button->setText(QString::fromLatin1(s->caption));
            button->setToolTip(QString::fromLatin1(s->tooltip));
            connect(button, &QPushButton::clicked, this,
                    [this, index] { vb::guarded([&] { StateMents_Click(index); }); });
            StateMents[size_t(index)] = button;
        } else {
            const FunctionButton& f = kFunctions[size_t(index)];
            button->setObjectName(forms::arrayName(QStringLiteral("Functions"), index));
            button->setText(QString::fromLatin1(f.caption));
            button->setToolTip(QString::fromLatin1(f.tooltip));
            connect(button, &QPushButton::clicked, this,
                    [this, index] { vb::guarded([&] { Functions_Click(index); }); });
            Functions[size_t(index)] = button;
        }
    }
    RunButton = new QPushButton(QStringLiteral("RUN"), client);
    RunButton->setObjectName(QStringLiteral("RunButton"));
    placeTwips(RunButton, 120, 6240, 1305, 525);
    connect(RunButton, &QPushButton::clicked, this, [this] { vb::guarded([&] { RunButton_Click(); }); });
    // RUN has its key like the toolbar's commands; a button only answers while it is enabled, so the key does too.
    auto* runKey = new QAction(RunButton->text(), client);
    runKey->setShortcut(QKeySequence(Qt::Key_F5));
    runKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    runKey->setToolTip(
        QStringLiteral("Executes the program. (%1)").arg(runKey->shortcut().toString(QKeySequence::NativeText)));
    RunButton->setToolTip(runKey->toolTip());
    client->addAction(runKey);
    connect(runKey, &QAction::triggered, RunButton, &QPushButton::click);
    // The program is written, then run: RUN is the next stop after the program pane, before the run pane.
    QWidget::setTabOrder(Program, RunButton);
    QWidget::setTabOrder(RunButton, RunProg);

    const auto panel = [client](const QString& name, const QString& caption, int l, int t, int w, int h) {
        auto* label = new QLabel(caption, client);
        label->setObjectName(name);
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setLineWidth(2);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(arial(10));
        placeTwips(label, l, t, w, h);
    };
    panel(QStringLiteral("SSPanel1"), QStringLiteral("Apply the powerful features of VBScript to your project."), 120,
          6840, 1335, 3255);
    panel(QStringLiteral("SSPanel2"), QStringLiteral("BASIC Programming."), 12360, 7680, 1695, 2415);

    // The engine lives with the controls: created with them, discarded when the window closes.
    ScriptControl1 = std::make_unique<script::ScriptControl>();
}

// ---- life of the window ----

void Programming::Form_Load() {
    if (!output_) {
        output_ = std::make_shared<script::HostObject>(QStringLiteral("ProgramClass"));
        output_->addMethod(QStringLiteral("Show"), 1, 1, [this](const std::vector<script::Value>& args) {
            if (RunProg) {
                QTextCursor end(RunProg->document());
                end.movePosition(QTextCursor::End);
                end.insertText(QStringLiteral("\n") + args[0].toQString());
            }
            return script::Value();
        });
        output_->addMethod(QStringLiteral("Clear"), 0, 0, [this](const std::vector<script::Value>&) {
            if (RunProg) RunProg->clear();
            return script::Value();
        });
    }
    ScriptControl1->AddObject(QStringLiteral("Output"), output_, true);
    setPaneText(Program, kInitialProgram);
    setPaneText(RunProg, kInitialRun);
    // The greeting is selected, so the first key typed replaces it.
    Program->selectAll();
    showPanes(true);

    const QStringList notes = programmingNotes();
    shell::CurrentForm = this;
    shell::TheoryText1 = notes[0];
    shell::TheoryText2 = notes[1];
    shell::TheoryText3 = notes[2];
    shell::TheoryText4 = notes[3];
    Label1->setText(notes.join(QStringLiteral("\n\n")));

    Combo1->addItems(sampleListEntries());
    Combo1->setCurrentIndex(0);
    // The window opens ready for typing: keys go to the program, not to the sample list.
    focusProgramOnActivate_ = true;
    Program->setFocus();
}

void Programming::Form_Activate() {
    shell::SetUpNonTopicWindow();
    if (focusProgramOnActivate_ && Program) {
        focusProgramOnActivate_ = false;
        Program->setFocus(Qt::OtherFocusReason);
    }
    if (forms::Form* main = forms::FormRegistry::instance().mainForm())
        move(std::max(0, (main->Width() - Width()) / 2), std::max(0, (main->Height() - Height()) / 2));
}

void Programming::Form_Resize() {
    setSize(kWidth, kHeight);
}

void Programming::Form_QueryUnload(bool& cancel) {
    cancel = !mayDiscardUserWork();
}

void Programming::Form_Unload() {
    ScriptControl1.reset();
}

bool Programming::mayDiscardUserWork() {
    if (!isLoaded() || !differsFromLoaded()) return true;
    bool cancel = false;
    AskToSaveProgram(cancel);
    return !cancel;
}

void Programming::showPanes(bool panes) {
    if (Program) Program->setVisible(panes);
    if (RunProg) RunProg->setVisible(panes);
    if (Label1) Label1->setVisible(!panes);
}

QString Programming::programText() const {
    // The pane's lines hold no line ends of their own: joined with CR LF, they are the program.
    return Program ? Program->lines().text(kCrLf) : QString();
}
void Programming::setProgramText(const QString& text) {
    setPaneText(Program, text);
}
QString Programming::runText() const {
    return paneText(RunProg);
}

// A change of case is a change too: the comparison is exact so no edit is closed away unasked.
bool Programming::differsFromLoaded() const {
    return programText() != LoadedText;
}

// ---- building the program ----

void Programming::InsertAtCursor(const QString& text) {
    if (!Program || text.isEmpty()) return;
    Program->setCursorPosition(Program->selectionStart());
    QString plain = text;
    Program->insertPlainText(plain.replace(kCrLf, QStringLiteral("\n")));
}

void Programming::Functions_Click(int index) {
    if (index < 0 || index >= int(kFunctions.size())) return;
    InsertAtCursor(QString::fromLatin1(kFunctions[size_t(index)].inserts));
}

void Programming::StateMents_Click(int index) {
    const StatementButton* s = statement(index);
    if (!s) return;
    PendingStatement = index;
    if (s->kind == StatementKind::Block) {
        const char* caption = index == 3    ? "DO UNTIL LOOP"
                              : index == 9  ? "FOR/NEXT"
                              : index == 11 ? "SELECT CASE"
                                            : "IF  THEN ";
        if (InputLabel) InputLabel->setCaptionAndNotify(QString::fromLatin1(caption));
        return;
    }
    auto* entry = forms::FormRegistry::instance().get<InputTextForm>(QStringLiteral("InputTextForm"));
    if (!entry) return;
    // OpenLineEntry: the entry window opens beside this one, with an empty line and the focus in it.
    entry->load();
    if (!entry->isLoaded()) return;
    placeBeside(*entry, window());
    entry->show();
    if (!entry->isLoaded()) return;
    entry->InputValue->clear();
    entry->InputValue->setFocus();
    const QString frame = QString::fromLatin1(s->frame);
    entry->Input_Value_Box->setTitle(frame);
    entry->Message->setText(QStringLiteral("EXAMPLE : ") +
                            QString::fromLatin1(s->example).replace(QStringLiteral("&&"), QStringLiteral("&")));
    entry->InputValue->setText(QStringLiteral(" ") + frame);
    entry->InputValue->setCursorPosition(int(entry->InputValue->text().size()));
    entry->Label1->setText(QStringLiteral(
        "Note: Line formatting and Syntax of Statements.  Upper and Lower Case, spaces, brackets and comma separations "
        "and \"\" around strings where shown. You can use both Keyboard or Button Click for entry."));
    QPointer<forms::ValueLabel> label = InputLabel;
    entry->handOver = [label](const QString& line) {
        if (label) label->setCaptionAndNotify(line);
    };
}

void Programming::InputLabel_Change() {
    if (!InputLabel) return;
    const QString line = vb::Trim(InputLabel->caption());
    const QString code = QStringLiteral("Add your code here ...");
    switch (PendingStatement) {
        case 3:
            InsertAtCursor(QStringList{"DO  UNTIL ", "", code, "", "LOOP"}.join(kCrLf));
            break;
        case 9:
            InsertAtCursor(QStringList{"FOR    =   TO", "", code, "", "NEXT", ""}.join(kCrLf));
            break;
        case 11:
            InsertAtCursor(QStringList{"SELECT CASE", "CASE", code, "CASE", code, "END SELECT", ""}.join(kCrLf));
            break;
        case 14:
            InsertAtCursor(QStringList{"IF     THEN", "", code, "", "ELSE ", "", code, "", "END IF", ""}.join(kCrLf));
            break;
        case 5:
        case 7: {
            // A procedure goes after the last line of the program, wherever the cursor stands.
            const QString block = QStringList{"",
                                              "",
                                              line,
                                              "",
                                              "     Add your code here....",
                                              "",
                                              PendingStatement == 5 ? "END SUB" : "END FUNCTION"}
                                      .join(kCrLf);
            Program->setCursorPosition(Program->textLength());
            InsertAtCursor(block);
            break;
        }
        default:
            InsertAtCursor(line);
            break;
    }
}

void Programming::Toolbar1_ButtonClick(int button) {
    switch (button) {
        case 1:
            showPanes(true);
            OpenProgramFile();
            break;
        case 2:
            SaveProgramFile();
            break;
        case 3:
            PrintWithDialog(false);
            break;
        case 4:
            PrintWithDialog(true);
            break;
        case 5:
        case 6:
            if (Program) {
                CopyBuffer = textWithCrLf(Program->selectedText());
                QApplication::clipboard()->setText(CopyBuffer);
                if (button == 5) Program->removeSelectedText();
            }
            break;
        case 7:
            // Paste takes what the keys' paste takes: the system clipboard, which the toolbar's Cut and Copy fill.
            InsertAtCursor(QApplication::clipboard()->text());
            break;
        case 8:
            showPanes(true);
            break;
        case 9:
            showPanes(false);
            break;
        default:
            break;
    }
}

void Programming::Combo1_Click() {
    const int k = Combo1 ? Combo1->currentIndex() : 0;
    if (k <= 0) return;
    showPanes(true);
    bool cancel = false;
    AskToSaveProgram(cancel);
    if (cancel) {
        // The list does not name a sample the pane does not hold.
        Combo1->setCurrentIndex(0);
        return;
    }
    setProgramText(sampleProgram(k));
}

bool Programming::chooseSample(const QString& entry) {
    const int k = Combo1 ? Combo1->findText(entry) : -1;
    if (k < 0) return false;
    Combo1->setCurrentIndex(k);
    Combo1_Click();
    return true;
}

// ---- running ----

void Programming::RunButton_Click() {
    if (!RunProg || !ScriptControl1) return;
    RunProg->clear();
    const QString program = programText();
    const QString code = TranslateProgram(program);
    // The hidden box shows the translation once it is shown; the engine gets the text itself, with its CR LF line
    // ends.
    static_cast<TranslationBox*>(ConvertProg.data())->setTranslation(code);
    script::ScriptControl& engine = *ScriptControl1;
    RunWatch watch(engine);
    engine.setPollHook([&watch] { watch.poll(); });
    try {
        engine.AddCode(code);
        engine.Run(QStringLiteral("Main"));
    } catch (const vb::VbError& e) {
        // A run the user stopped ends without a message box: its output so far stays in the run pane, and a last
        // line says why it ends there.
        const auto* error = dynamic_cast<const script::ScriptError*>(&e);
        if (watch.stopped() && error && error->Number() == script::errc::Interrupted) {
            QTextCursor end(RunProg->document());
            end.movePosition(QTextCursor::End);
            end.insertText(QStringLiteral("\n") + kStoppedByUser);
        } else {
            engine.setPollHook({});
            const RunErrorBox box = runErrorBox(e, program);
            forms::MsgBox(box.prompt, forms::vbOKOnly, box.title);
        }
    }
    engine.setPollHook({});
}

// ---- files ----

QString Programming::chooseFile(bool save) {
    // The folder last used, while it still exists; a new name is typed, not suggested.
    const QString start = !LastFolder.isEmpty() && QFileInfo(LastFolder).isDir() ? LastFolder : defaultFolder();
    const QString chosen = fileDialogStandIn ? fileDialogStandIn(save, start) : runFileDialog(save, start);
    if (!chosen.isEmpty()) LastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

QString Programming::runFileDialog(bool save, const QString& start) {
    QFileDialog dialog(window(), save ? QStringLiteral("Save As") : QStringLiteral("Open"), start,
                       QString::fromLatin1(ProgramFileFilter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromLatin1(ProgramFileExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

bool Programming::SaveProgramFile() {
    const QString path = chooseFile(true);
    return !path.isEmpty() && saveProgramTo(path);
}

bool Programming::saveProgramTo(const QString& path) {
    const QString program = programText();
    // Characters the file cannot hold are named before anything is written; the user may go back and keep them.
    if (const QStringList lost = charactersAProgramFileCannotHold(program); !lost.isEmpty() &&
        forms::MsgBox(unsavableCharactersQuestion(lost), forms::vbOKCancel | forms::vbExclamation,
                      QStringLiteral("Save As")) != forms::vbOK)
        return false;
    QString failure;
    if (writeProgramFile(path, program, &failure)) return true;
    forms::MsgBox(failure, forms::vbOKOnly | forms::vbExclamation);
    return false;
}

void Programming::OpenProgramFile() {
    if (differsFromLoaded()) {
        bool cancel = false;
        AskToSaveProgram(cancel);
        if (cancel) return;
    }
    const QString path = chooseFile(false);
    if (!path.isEmpty()) openProgramFrom(path);
}

bool Programming::openProgramFrom(const QString& path) {
    QString failure;
    const std::optional<QString> program = readProgramFile(path, &failure);
    if (!program) {
        forms::MsgBox(failure, forms::vbOKOnly | forms::vbExclamation);
        return false;
    }
    showPanes(true);
    setProgramText(*program);
    LoadedText = programText();
    return true;
}

void Programming::AskToSaveProgram(bool& cancel) {
    const QString text = programText();
    if (text == kInitialProgram || isSampleProgram(text)) return;
    const int answer = forms::MsgBox(QStringLiteral("Do you want to save your existing program?"), forms::vbYesNoCancel,
                                     QStringLiteral("New Program or Change?"));
    // A save that did not happen keeps the program, as Cancel does.
    if (answer == forms::vbCancel || (answer == forms::vbYes && !SaveProgramFile())) cancel = true;
}

// ---- printing ----

std::optional<ListingPrinter> Programming::choosePrinter() {
    if (printDialogStandIn) return printDialogStandIn();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QString name = Caption();
    while (name.endsWith(QLatin1Char('.'))) name.chop(1);
    printer->setDocName(name);
    // Without a printer the dialog prints to a file: it suggests one in a folder that exists.
    if (QPrinterInfo::availablePrinters().isEmpty()) printer->setOutputFileName(shell::suggestedPdfPath(Caption()));
    QPrintDialog dialog(printer.get(), window());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Each copy is a document of its own; a file holds one.
    const int copies = printer->outputFileName().isEmpty() ? std::max(1, printer->copyCount()) : 1;
    printer->setCopyCount(1);
    return ListingPrinter{std::move(printer), copies};
}

void Programming::PrintWithDialog(bool runPane) {
    std::optional<ListingPrinter> printer = choosePrinter();
    if (!printer || !printer->device) return;
    for (int copy = 0; copy < printer->copies; ++copy) {
        WaitCursor wait;
        if (!PrintCode(runPane, *printer->device)) return;
    }
    shell::reportPrintedFile(*printer->device);
}

bool Programming::PrintCode(bool runPane, QPagedPaintDevice& device) {
    bool printed = false;
    QString failure;
    try {
        const shell::PrintSheet sheet =
            layOutListing(runPane ? runText() : programText(), runPane, Caption(), QDateTime::currentDateTime());
        printed = shell::paintSheet(sheet, device, &failure);
    } catch (const std::exception&) {
        printed = false;
    }
    if (!printed) {
        if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->abort();
        if (!failure.isEmpty())
            forms::MsgBox(failure, forms::vbOKOnly | forms::vbExclamation);
        else
            forms::MsgBox(QStringLiteral("There was a problem printing to your printer."), forms::vbOKOnly);
    }
    return printed;
}

// ---------------------------------------------------------------------------------------------------------------
void registerProgrammingWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Programming"), [] { return std::make_unique<Programming>(); });
    registry.registerForm(QStringLiteral("InputTextForm"), [] { return std::make_unique<InputTextForm>(); });
}

}  // namespace editors
