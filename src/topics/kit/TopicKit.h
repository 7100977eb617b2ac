// The topic kit: the one way a topic window is built, from a description of its frame and its pages.
//
// How to write a topic window on the kit
// --------------------------------------
// 1. Derive from kit::KitWindow and give the constructor a Frame: the window's name, topic number, heading, how
//    many Trigger buttons (up to eight, with their captions at load) and value pairs it owns, and the variants its
//    description states (which defaults Proc_1 restores and when: OncePerLoad for values set in Form_Load; whether
//    results clears Calcbox, the x offset and y scale results leaves behind, the picture origin, whether timers
//    run on when the window is inactive and which of them activation resumes, whether it hides its answers).
// 2. Describe each page with a Page: its title (the caption is "HEADING:   title"), the toolbar buttons it
//    offers, which triggers show with which captions, its value buttons (caption, input kind, the window variable
//    it sets, the formatter its label shows the variable with, an optional default), its x offset and y scale,
//    the height of its worked calculation, a black picture. Return them from pages(). A value button binds a
//    double, a 16-bit whole number, a double or a text (as typed, or a binary or hexadecimal word of fixed width);
//    keepingCurrentKind() hands its kind straight to the dialog.
// 3. Override presetDefaults(page) with the plain assignments of the window's defaults; the Frame's rule says
//    when the kit calls it. Override setUpPage(page) only for what a page's set-up does beyond the description
//    (extra controls shown or hidden, a switch reset). Proc_1 itself is the kit's; do not write one.
// 4. Override drawPage(page) with the page dispatch; each page procedure starts with captionPage() and draws with
//    the skipping statements of topics/kit/Statements.h. The kit's results() clears, sets the offset and scale,
//    runs drawPage under the skip trap and leaves the state results promises. A page that shows the value it drew
//    with in its label writes it with relabel.
// 5. Value buttons need no handler: a click opens the value entry with the page's kind and an entered value is
//    stored in the button's variable (refused when the variable cannot hold it) before results runs. Override
//    valueEntered(page, index) for a bound (limitEntered) or a page that does more with the value; override
//    SelectButton_Click only for windows whose entry is not a table (the processor windows).
// 6. Triggers, sliders, up-down buttons, ribbon switches, small pictures, hot-spots, picture keys and drops and
//    timers: see topics/kit/Controls.h. Their handlers run as the user's change. The "Equation Editor" trigger of
//    the mathematics windows calls showEquationEditor().
// 7. The redraw rule: results() runs for redraws too (resize, scale, print, copy, re-activation). State that
//    counts, steps or is random changes only in handlers, or in a page procedure behind firstDrawOfChange(); a
//    page's message box waits for firstDrawOfChange() too, so it shows once. Random numbers come from vb::Rnd();
//    a reseed is vb::RandomizeFromClock(). Controls a window builds itself run their handlers through userHandler
//    so they count as the user's change.
// 8. A window that hides its answers (Frame.hidesAnswers) reads shell::RevealAnswers in its page; the kit turns
//    it off when that drawing ends.
// 9. Theory notes: TheoryButton fills its four paragraphs with showTheory, or showPageTheory with a table of
//    TheoryNotes by page. Charts for the graph window: fillGraphChart (Controls.h) with categories, Double series,
//    pens, axis titles and the dotted reference series, or FillChart with chartRows; setSeriesPenStyle for any other
//    pen style. A chart with a heading: loadedGraphWindow, writeGraphHeading (texts at the graph window's own scale),
//    fillGraphWindow around FillChart, then backToPicture for the page.
// 10. Frames several areas share, in topics/kit/frames/: TheoryTableWindow (theory as a table of four paragraphs a
//    page, entries stored as entered or by magnitude with the label showing the value in use, the value panel of
//    layOutRowPanel); ReactiveWindow (the reactive-component and filter windows: one table row says how each departs)
//    with ReactiveDrawing.h (sources, reactive symbols, phasor diagrams, impedance triangles); SignalWindow (entry
//    checks and theory notes as data, and the texts of the signal-circuit pages). A window that fits one derives
//    from it and gives only its own tables.
// 11. Statements.h also holds the tables a page draws from: wires (drawing-command strings), labels (Label, or
//    PlainLabel with one colour and size for all), smallDots, and fractionThen (a fraction and the text after its
//    bar); and the common signs (times, micro, bars, degree, phi, squared), squareRoot, lineAtAngle, sineCycle and
//    sineChain.
// 12. Register the window in the area's registerXxxWindows; tests open it through the contents as a user does
//    (tests/support/PageChecks.h).
#pragma once

#include "shell/TopicWindow.h"
#include "values/Arithmetic.h"

#include <QPointF>
#include <QString>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace forms {
class Timer;
}

namespace topics::kit {

using Formatter = QString (*)(double);

// The toolbar buttons a page offers, besides the scale buttons every page has.
enum Tool : int { Print = 1, Copy = 2, Notes = 4, Calculations = 8, Graph = 16 };
constexpr int kPlainTools = Print | Copy | Notes;
constexpr int kCalculationTools = kPlainTools | Calculations;

// No default: the variable keeps its value.
inline constexpr double kNoDefault = std::numeric_limits<double>::quiet_NaN();

// How a text variable of a value button takes an entry and shows it: as typed (digits 0), or as a word of binary
// or hexadecimal digits padded on the left with "0" to its digits (its rightmost digits kept when longer); a
// hexadecimal word's label is its PaddedHexText, with HexDigitCount set to its digits.
struct Word {
    int digits = 0;
    bool hex = false;
};
inline constexpr Word kAsTyped{};
constexpr Word binaryWord(int digits) {
    return {digits, false};
}
constexpr Word hexWord(int digits) {
    return {digits, true};
}

// One value button of a page. The variable is a member of the window class the table belongs to: a double (the
// usual case), a 16-bit whole number (an entry beyond 16 bits is refused), or a text (see Word).
struct ValueButton {
    template <class W>
    ValueButton(const char* caption, const char* kind, double W::*value, Formatter format,
                double defaultValue = kNoDefault)
        : caption(caption),
          kind(kind),
          value(static_cast<double shell::TopicWindow::*>(value)),
          format(format),
          defaultValue(defaultValue) {}
    template <class W>
    ValueButton(const char* caption, const char* kind, int16_t W::*value, Formatter format,
                double defaultValue = kNoDefault)
        : caption(caption),
          kind(kind),
          wholeValue(static_cast<int16_t shell::TopicWindow::*>(value)),
          format(format),
          defaultValue(defaultValue) {}
    // A double entry of a member array: entry index of the window's array.
    template <class W, size_t N>
    ValueButton(const char* caption, const char* kind, std::array<double, N> W::*array, size_t index, Formatter format,
                double defaultValue = kNoDefault)
        : caption(caption),
          kind(kind),
          element([array, index](shell::TopicWindow& w) -> double& { return (static_cast<W&>(w).*array).at(index); }),
          format(format),
          defaultValue(defaultValue) {}
    template <class W>
    ValueButton(const char* caption, const char* kind, QString W::*value, Word word, const char* defaultText = nullptr)
        : caption(caption),
          kind(kind),
          textValue(static_cast<QString shell::TopicWindow::*>(value)),
          word(word),
          defaultText(defaultText) {}

    // The same button handing its kind straight to the dialog: CurrentInputKind keeps what it held.
    ValueButton keepingCurrentKind() const {
        ValueButton b = *this;
        b.kindStraightToDialog = true;
        return b;
    }

    // The label text of the variable's value in window.
    QString labelText(const shell::TopicWindow& window) const;
    // Sets the variable to its default, when it has one.
    void applyDefault(shell::TopicWindow& window) const;
    // Stores the dialog's entry in the variable; false when it was refused (the label then shows the value in use).
    bool store(shell::TopicWindow& window) const;

    const char* caption;
    const char* kind;
    double shell::TopicWindow::*value = nullptr;
    int16_t shell::TopicWindow::*wholeValue = nullptr;
    QString shell::TopicWindow::*textValue = nullptr;
    std::function<double&(shell::TopicWindow&)> element;
    Formatter format = nullptr;
    Word word{};
    double defaultValue = kNoDefault;
    const char* defaultText = nullptr;
    bool kindStraightToDialog = false;
};

// The trigger buttons a page shows. Each caption: nullptr hides the button, kShown ("") shows it as captioned
// before, any other text shows it with that caption. A page that leaves its triggers alone uses the default.
// ShowTriggers sets the first three; the kit shows and hides the others itself.
inline constexpr int kMaxTriggers = 8;
struct Triggers {
    constexpr Triggers() = default;
    constexpr Triggers(const char* t0, const char* t1 = nullptr, const char* t2 = nullptr, const char* t3 = nullptr,
                       const char* t4 = nullptr, const char* t5 = nullptr, const char* t6 = nullptr,
                       const char* t7 = nullptr)
        : applies(true), captions{t0, t1, t2, t3, t4, t5, t6, t7} {}
    bool applies = false;
    std::array<const char*, kMaxTriggers> captions{};
};
inline constexpr const char* kShown = "";
// Every trigger hidden.
inline constexpr Triggers kNoTriggers{nullptr};

// A page of a window, as its set-up and its redraw use it.
struct Page {
    const char* title = "";
    int tools = kPlainTools;
    Triggers triggers{};
    std::vector<ValueButton> buttons{};
    int xOffset = 0;
    double yScale = 1.28;
    // The worked calculation's height in pixels (0 leaves Calcbox as it is).
    int calcboxHeight = 0;
    // A black picture background instead of white.
    bool blackPicture = false;
};

// The four theory paragraphs of a page; null leaves a paragraph empty.
using TheoryNotes = std::array<const char*, 4>;

// When Proc_1 restores the window's defaults (presetDefaults and the buttons' defaults).
enum class Defaults {
    EveryChoice,    // every set-up: every page choice, from the contents or by stepping
    OncePerLoad,    // once, when the window loads; later set-ups keep the values
    NewPageChoice,  // when the page differs from the one last set up; choosing the same page again keeps them
};

// Leaves XOffset or YScale as the page drew it.
inline constexpr int kKeepXOffset = std::numeric_limits<int>::min();
inline constexpr double kKeepYScale = -1;

// What a window states once about its frame.
struct Frame {
    const char* name;
    int topicNumber;
    const char* heading;
    int triggers = 0;  // Trigger(0..triggers - 1), at most kMaxTriggers
    int inputs = 0;    // SelectButton/InputLabel pairs
    Defaults defaults = Defaults::EveryChoice;
    bool clearsCalcbox = true;
    int xOffsetAfter = 0;
    double yScaleAfter = 1.28;
    QPointF origin{0, 0};  // the picture's top-left in drawing units
    bool timersRunInactive = false;
    // The calculations button runs Proc_1 with RevealAnswers set instead of showing the calculations window; the
    // page's drawing at the end of that set-up shows the answers and turns RevealAnswers off.
    bool hidesAnswers = false;
    // The triggers' captions when the window loads (nullptr: none).
    std::array<const char*, kMaxTriggers> triggerCaptions{};
    // Timers (by name) that activation resumes, as one chain: when none of them runs, the first is switched on.
    std::array<const char*, 2> activationTimers{};
};

class KitWindow : public shell::TopicWindow {
    Q_OBJECT
public:
    explicit KitWindow(const Frame& frame);

    // The standard set-up, in this order: show; CurrentForm; the stored page; stop the timers on a page change;
    // the page's toolbar flags; the defaults (by the frame's rule); CurrentPicture and its background; the
    // triggers; the value buttons and LastInputIndex; setUpPage; StoreToolbarMask, SetUpTopicWindow, ShowInputs,
    // results.
    void Proc_1() override;
    // Clears, sets the page's offset and scale, draws the page under the skip trap and ends as results must.
    void results() override;

    // The heading every caption starts with; a window whose description calls it otherwise binds a reference.
    QString TopicHeading;

    // The current page's description (an empty page when the window has none for it).
    const Page& currentPage() const;

    // The redraw rule: state changes only on the user's change. A click, key, value entry, slider move, timer
    // tick or page choice runs inside a UserChange; a redraw for a resize, scaling, print, copy or re-activation
    // does not. Pages that count, step or draw random figures ask firstDrawOfChange() before they do.
    class UserChange {
    public:
        explicit UserChange(KitWindow& window);
        ~UserChange();
        UserChange(const UserChange&) = delete;
        UserChange& operator=(const UserChange&) = delete;

    private:
        QPointer<KitWindow> window_;
    };
    // Whether a change the user made is running.
    bool userChanging() const { return changeDepth_ > 0; }
    // True the first time it is asked during one user change; false on every other call and in every redraw.
    bool firstDrawOfChange();

    void Form_Load() override;
    void Form_Resize() override;
    // The standard activation, with the frame's activation timers resumed first.
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_QueryUnload(bool& cancel) override;

    // Runs a handler of one of the window's own controls as the user's change, with no exception escaping.
    void userHandler(const std::function<void()>& handler);
    // Keeps a control placed in picture units over Picture1, placed again after every layout.
    void placeInPicture(QWidget* control, double x, double y, double width, double height);

    // Picture events, in picture units, each run as the user's change. The right button arrives as button 2;
    // hot-spot pages treat it as the left. Keys reach the picture once enablePictureKeys has run.
    virtual void Picture1_MouseDown(int button, int shift, double x, double y) {}
    virtual void Picture1_KeyPress(int keyAscii) {}
    // keyCode: the program's key codes (37 to 40 the arrows, 13 Enter, letters and digits their own codes);
    // shift: 1 Shift, 2 Ctrl, 4 Alt.
    virtual void Picture1_KeyDown(int keyCode, int shift) {}
    // A control dropped on the picture (a small picture with DragEnabled), at the drop position.
    virtual void Picture1_DragDrop(QWidget* source, double x, double y) {}

protected:
    // The pages, indexed by page number. Their count is the window's page count.
    virtual std::span<const Page> pages() const = 0;
    // Sets the window's variables to their defaults for the page being set up.
    virtual void presetDefaults(int page) {}
    // What the page's set-up does beyond its description; runs just before the standard tail.
    virtual void setUpPage(int page) {}
    // The page dispatch of results.
    virtual void drawPage(int page) = 0;
    // After the entered value is stored in the page's button variable, before results.
    virtual void valueEntered(int page, int index) {}

    // TheoryButton's steps: CurrentForm, the notes window captioned as this window, then the four paragraphs in
    // order (the ones not given empty).
    void showTheory(const std::array<QString, 4>& paragraphs);
    void showTheory(const std::array<const char*, 4>& paragraphs);
    // showTheory with the current page's row of a table by page; a page beyond the table has all four empty.
    void showPageTheory(std::span<const TheoryNotes> notes);

    // The caption "heading:   title" of the current page (or of the title given).
    void captionPage();
    void captionPage(const QString& title);

    // The value buttons open the value entry with the page's kind; the change stores the value and redraws.
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;

    // Window timers (Timer controls under the given name, array index -1 for none) built in createOwnControls:
    // a tick draws on this window's picture as the user's change and restores the drawing context it found.
    // The kit stops them on deactivation (unless the frame says they run on), on a page change and on closing.
    forms::Timer* addTimer(const QString& name, int intervalMs, std::function<void()> tick, int index = -1);
    void stopTimers();
    // The frame's activation timers as one chain: the first switched on unless one of them runs already.
    void resumeTimers();

    // The picture takes the keyboard focus and passes key presses to Picture1_KeyPress and Picture1_KeyDown.
    void enablePictureKeys();

    void createControls(QWidget* client) override;

    const Frame& frame() const { return frame_; }

private:
    void applyDefaults(int page);
    void applyTriggers(const Triggers& triggers);
    forms::Timer* timerNamed(const char* name) const;
    void applyValueButtons(const Page& page);
    void placeControls();
    // Windows sharing a topic number: the page to set up (the stored one, unless it is the other window's and
    // this window is loading), and taking the shared page and toolbar entries back on activation.
    int ownStoredPage();
    void claimSharedEntries();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Frame frame_;
    int lastSetUpPage_ = -1;
    int ownMask_ = 0;
    bool loadingSetUp_ = false;
    int changeDepth_ = 0;
    int changeSerial_ = 0;
    int drawnSerial_ = 0;
    std::vector<QPointer<forms::Timer>> timers_;
    struct Placement {
        QPointer<QWidget> control;
        double x, y, width, height;
    };
    std::vector<Placement> placements_;
};

// ---- Value entry, shared by every window ----

// What a value button does: the label of the same index receives the entry, the calculations window hides, open
// theory notes come to the front, and the value-entry dialog opens with kind (an empty kind leaves the current one).
// Straight to the dialog, the kind leaves CurrentInputKind as it was.
void openValueEntry(shell::TopicWindow& window, int index, const QString& kind, bool straightToDialog = false);
// The value the dialog hands over (its entry in the base unit).
double enteredNumber();
// Stores the entered value into target, or refuses it when the variable cannot hold it (beyond single precision
// or 16 bits): the label then goes back to the value in use, written with format, and false is returned.
bool storeEntered(double& target, Formatter format);
bool storeEntered(int16_t& target, Formatter format = nullptr);
// Stores the entry as typed, or as a word padded to its digits; the label then shows the stored word.
bool storeEntered(QString& target, Word word);
// Rewrites value label index without its change running (the label then shows the value the page works with).
void relabel(shell::TopicWindow& window, int index, const QString& text);
// Limits a value just stored from the value-entry dialog, rewriting the label and telling the user when it changed.
// A double keeps its precision: it becomes the limit exactly.
void limitEntered(double& value, double limit, int mode);
void limitEntered(int16_t& value, double limit, int mode);

// A word of digits: the text padded on the left with "0" to digits characters, or its rightmost digits.
QString paddedWord(const QString& text, int digits);

// The "Equation Editor" trigger of the mathematics windows: the equation editor is shown and brought to the front;
// the topic window hands nothing over.
void showEquationEditor();

// The divisions of the pages: a zero divisor or a result that is not finite leaves target as it was.
using values::divideInto;

// Back to the window's picture with its page's offset and scale, after a stretch in the calculations box.
void backToPicture(KitWindow& window);

// The caption of a page: the heading, a colon, three spaces and the title.
QString pageCaption(const QString& heading, const QString& title);

}  // namespace topics::kit
