// The topic kit's window: the standard set-up and redraw run from the page descriptions, value entry, timers.
#include "topics/kit/TopicKit.h"

#include "drawing/Context.h"
#include "platform/forms/Desktop.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/kit/LabelPlaces.h"
#include "values/Conversions.h"
#include "values/Formatting.h"
#include "values/ValueEntry.h"
#include "values/InputModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace topics::kit {

namespace {

// currentPage() returns a reference, so its fallback must outlive the call; this one is built on
// first use and then shared. Its defaults leave a set-up with no value buttons, untouched triggers
// and a white picture.
const Page& emptyPage() {
    static const Page page;
    return page;
}

// The drawing context a timer tick finds and leaves.
struct DrawingContext {
    // The initialisers copy the globals when a local is declared and the destructor writes them
    // back, so one declaration covers each way out of the scope. The QPointer turns null if the
    // picture is deleted meanwhile, so no dangling picture is put back.
    QPointer<picture::PictureBox> picture = drawing::CurrentPicture;
    int xOffset = drawing::XOffset;
    double yScale = drawing::YScale;
    forms::Form* form = shell::CurrentForm;
    ~DrawingContext() {
        drawing::CurrentPicture = picture;
        drawing::XOffset = xOffset;
        drawing::YScale = yScale;
        shell::CurrentForm = form;
    }
};

// The key codes the program's key handlers compare with; letters and digits are their own codes.
int vbKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Delete:
            return 46;
        default:
            // Qt::Key_A is 65 and Qt::Key_0 is 48, so these pass through unchanged; the key is the
            // same whether or not Shift makes the letter a capital.
            return qtKey;
    }
}

// The window that last set up or activated a page of each topic number, with the page and toolbar mask it stored.
// Two windows that share a number each keep their own page and toolbar state through it.
struct SharedEntry {
    // Turns null when the window is destroyed, so an entry left by a closed window counts as
    // having no owner.
    QPointer<KitWindow> window;
    int page = 0;
    int mask = 0;
};

// Indexing with a topic number not seen before creates an entry with a null window, which
// claimSharedEntries() takes to mean that nothing has to be won back.
std::map<int, SharedEntry>& sharedEntries() {
    static std::map<int, SharedEntry> entries;
    return entries;
}

}  // namespace

KitWindow::KitWindow(const Frame& frame)
    : shell::TopicWindow(QString::fromUtf8(frame.name), frame.topicNumber, frame.triggers, frame.inputs),
      frame_(frame) {
    // The toolbar's dispatcher reads this to reveal the answers instead of showing the calculations.
    setProperty("hidesAnswers", frame.hidesAnswers);
}

// Only the outermost scope takes a new serial. A click moves the depth from 0 to 1 and the serial
// from, say, 4 to 5; a value change nested in it moves the depth to 2 and leaves the serial at 5,
// so both count as one change.
KitWindow::UserChange::UserChange(KitWindow& window) : window_(&window) {
    if (window.changeDepth_++ == 0) ++window.changeSerial_;
}

// The handler run in this scope may destroy the window; the QPointer is then null and the depth is
// not touched.
KitWindow::UserChange::~UserChange() {
    if (window_) --window_->changeDepth_;
}

// Compares the serial of the running change with the last one answered. With changeSerial_ 5 and
// drawnSerial_ 4 the first call records 5 and returns true, and later calls see 5 and 5. A call
// outside a change returns false without using up the answer.
bool KitWindow::firstDrawOfChange() {
    if (changeDepth_ == 0 || drawnSerial_ == changeSerial_) return false;
    drawnSerial_ = changeSerial_;
    return true;
}

// A page number outside the table gives the shared empty page, so callers can read the result
// without a check of their own. They hold the reference through a whole set-up or drawing, so the
// storage behind pages() has to stay put.
const Page& KitWindow::currentPage() const {
    const std::span<const Page> all = pages();
    const int p = page();
    return p >= 0 && p < int(all.size()) ? all[size_t(p)] : emptyPage();
}

void KitWindow::createControls(QWidget* client) {
    // A window with an empty table still counts one page.
    setPageCount(std::max<int>(1, int(pages().size())));
    // Both lists are emptied before the base builds the controls, so that a timer or placement
    // registered during that call is kept.
    timers_.clear();
    placements_.clear();
    shell::TopicWindow::createControls(client);
    for (int i = 0; i < kMaxTriggers; ++i)
        if (const char* caption = frame_.triggerCaptions[size_t(i)])
            if (QPushButton* b = trigger(i)) forms::fitCaption(b, QString::fromUtf8(caption));
    // The standard controls' events run as the user's change.
    for (size_t i = 0; i < Trigger.size(); ++i)
        if (QPushButton* b = Trigger[i]) {
            // Drops the clicked connections made so far; otherwise a click would run the handler a
            // second time, outside the user's change.
            QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
            // The button is the context object, so the connection ends with it. The index is
            // captured by value because the loop variable is gone when the click comes.
            QObject::connect(b, &QPushButton::clicked, b, [this, i] { userHandler([&] { Trigger_Click(int(i)); }); });
        }
    for (size_t i = 0; i < SelectButton.size(); ++i)
        if (QPushButton* b = SelectButton[i]) {
            QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
            QObject::connect(b, &QPushButton::clicked, b,
                             [this, i] { userHandler([&] { SelectButton_Click(int(i)); }); });
        }
    for (const auto& l : InputLabel)
        if (l)
            l->onChange = [this](int index) {
                // Tested before the UserChange is made: a caption written by the program under the
                // latch must not take a new serial.
                if (values::InputLatch) return;
                UserChange change(*this);
                InputLabel_Change(index);
            };
    if (Picture1) {
        Picture1->onClick = [this] { userHandler([&] { Picture1_Click(); }); };
        Picture1->onMouseDown = [this](int button, int shift, double x, double y) {
            userHandler([&] { Picture1_MouseDown(button, shift, x, y); });
        };
        Picture1->onDragDrop = [this](picture::PictureBox* source, double x, double y) {
            userHandler([&] { Picture1_DragDrop(source, x, y); });
        };
    }
}

void KitWindow::enablePictureKeys() {
    if (!Picture1) return;
    // StrongFocus lets both a click and the Tab key give the picture the focus, without which no
    // key press would reach the filter.
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->installEventFilter(this);
}

bool KitWindow::eventFilter(QObject* watched, QEvent* event) {
    // The event's type first: the picture sends events while it is destroyed, when it is no longer a picture box.
    if (event->type() == QEvent::KeyPress && watched == Picture1.data()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The bits add up: Shift with Ctrl gives 1 | 2 = 3.
        const int shift = (key->modifiers() & Qt::ShiftModifier ? 1 : 0) |
                          (key->modifiers() & Qt::ControlModifier ? 2 : 0) |
                          (key->modifiers() & Qt::AltModifier ? 4 : 0);
        // Key-down runs before key-press, as two separate changes when no other is running, so
        // firstDrawOfChange() can answer true once in each.
        userHandler([&] { Picture1_KeyDown(vbKeyCode(key->key()), shift); });
        // Keys without a character, such as the arrows, have empty text and so reach only
        // Picture1_KeyDown.
        if (key->text().size() == 1) {
            const int ascii = key->text().at(0).unicode();
            userHandler([&] { Picture1_KeyPress(ascii); });
        }
        // The press is consumed here, so Qt's own handling does not follow; Tab arrives as code 9
        // instead of moving the focus.
        return true;
    }
    return shell::TopicWindow::eventFilter(watched, event);
}

void KitWindow::Form_Load() {
    TopicHeading = QString::fromUtf8(frame_.heading);
    setPageCount(std::max<int>(1, int(pages().size())));
    // Set before the defaults and the base load, because ownStoredPage() answers differently
    // during a load, both here and in a Proc_1 run from within it. The defaults go in first so
    // that such a set-up already labels and draws with them.
    loadingSetUp_ = true;
    if (frame_.defaults == Defaults::OncePerLoad) applyDefaults(ownStoredPage());
    shell::TopicWindow::Form_Load();
    loadingSetUp_ = false;
}

int KitWindow::ownStoredPage() {
    // The load's own set-up runs before the opener stores the page chosen; a page the other window of the same
    // number left there is not this window's.
    const auto it = sharedEntries().find(topicNumber());
    if (loadingSetUp_ && it != sharedEntries().end() && it->second.window && it->second.window != this) {
        // Stays -1 if the read fails, which matches no real page number, so the normal readPage()
        // path is taken.
        int stored = -1;
        vb::skip([&] { stored = shell::TopicPage(topicNumber()); });
        // If the other window recorded page 3 and the shared value is still 3, nothing new was
        // chosen and this window keeps its own page. If it now reads 5, someone stored a choice
        // since and readPage() picks it up.
        if (stored == it->second.page) return page();
    }
    return readPage();
}

void KitWindow::claimSharedEntries() {
    SharedEntry& entry = sharedEntries()[topicNumber()];
    if (entry.window && entry.window != this) {
        // Another window of this number stored its page and toolbar since: this window's come back.
        vb::skip([&] { shell::TopicPage(topicNumber()) = page(); });
        vb::skip([&] { shell::ToolbarMask(topicNumber()) = ownMask_; });
    }
    // Written even when this window already owned the entry, so the record follows its current
    // page and mask.
    entry = {this, page(), ownMask_};
}

void KitWindow::Form_Resize() {
    // An origin of (0, 0) leaves the picture's scale as it is; setting either coordinate applies
    // both.
    if (Picture1 && (frame_.origin.x() != 0 || frame_.origin.y() != 0)) {
        Picture1->setScaleLeft(frame_.origin.x());
        Picture1->setScaleTop(frame_.origin.y());
    }
    shell::CurrentForm = this;
    vb::skip([] { shell::LayOutTopicWindow(); });
    // Comes after the layout, since the pixel positions depend on the picture's new size, and
    // before the redraw.
    placeControls();
    redrawPage();
}

void KitWindow::Form_Activate() {
    // The shared page and mask are put back before the base activation, so that it does not work
    // from those of another window with the same number.
    claimSharedEntries();
    resumeTimers();
    shell::TopicWindow::Form_Activate();
}

void KitWindow::Form_Deactivate() {
    // resumeTimers() later switches on at most one timer, and only one named in activationTimers.
    // A window whose other timers must keep going sets timersRunInactive.
    if (!frame_.timersRunInactive) stopTimers();
}

void KitWindow::Form_QueryUnload(bool& cancel) {
    // Stops the timers before the base decides, whether or not it then cancels the closing.
    stopTimers();
    shell::TopicWindow::Form_QueryUnload(cancel);
}

void KitWindow::Proc_1() {
    // The answers show in the drawing that ends this set-up, not in a redraw the set-up itself causes.
    const bool reveal = frame_.hidesAnswers && std::exchange(shell::RevealAnswers, false);
    vb::skip([&] { show(); });
    // Set after show(), whose events can run other handlers, so that the rest of the set-up works
    // on this window.
    shell::CurrentForm = this;
    const int p = ownStoredPage();
    // lastSetUpPage_ starts at -1, so the first set-up counts as a page change. Setting up the
    // same page again leaves a running timer alone.
    if (p != lastSetUpPage_) stopTimers();
    const Page& d = currentPage();
    // The flags are single bits: kCalculationTools is 1 + 2 + 4 + 8 = 15, which turns on the first
    // four and leaves Graph (16) off.
    shell::ToolbarPrint = (d.tools & Print) != 0;
    shell::ToolbarCopy = (d.tools & Copy) != 0;
    shell::ToolbarNotes = (d.tools & Notes) != 0;
    shell::ToolbarCalculations = (d.tools & Calculations) != 0;
    shell::ToolbarGraph = (d.tools & Graph) != 0;
    // Must run before applyValueButtons(), which writes the labels from the variables, and before
    // lastSetUpPage_ is updated, which this test reads. Under NewPageChoice, going from page 2 to
    // page 2 keeps the entered values.
    if (frame_.defaults == Defaults::EveryChoice || (frame_.defaults == Defaults::NewPageChoice && p != lastSetUpPage_))
        applyDefaults(p);
    drawing::CurrentPicture = Picture1.data();
    if (Picture1) Picture1->setBackColor(d.blackPicture ? Qt::black : Qt::white);
    applyTriggers(d.triggers);
    vb::skip([&] { applyValueButtons(d); });
    // Follows the triggers and value buttons, so a window can override here what the page
    // description has just set.
    vb::skip([&] { setUpPage(p); });
    lastSetUpPage_ = p;
    // The drawings of the set-up's tail are the page the user chose: the first of them is the change's.
    UserChange change(*this);
    // The callback records mask and page under this window, which is what claimSharedEntries()
    // later restores. The reveal request taken at the top is handed back only here, so earlier
    // redraws cannot spend it.
    finishProc1([&] {
        vb::skip([&] { ownMask_ = shell::ToolbarMask(topicNumber()); });
        sharedEntries()[topicNumber()] = {this, page(), ownMask_};
        if (reveal) shell::RevealAnswers = true;
    });
}

void KitWindow::applyDefaults(int page) {
    // Runs before the buttons' defaults, so a default given in the page table wins over the one
    // assigned here. Each step is trapped on its own, and a failing one does not hold back the
    // rest.
    vb::skip([&] { presetDefaults(page); });
    const std::span<const Page> all = pages();
    if (page < 0 || page >= int(all.size())) return;
    for (const ValueButton& b : all[size_t(page)].buttons) vb::skip([&] { b.applyDefault(*this); });
}

void KitWindow::applyTriggers(const Triggers& triggers) {
    if (!triggers.applies) return;
    for (int i = 0; i < kMaxTriggers; ++i) {
        const char* caption = triggers.captions[size_t(i)];
        QPushButton* b = trigger(i);
        if (!b) continue;
        // An empty caption is not null: the button counts as shown but keeps the text it had.
        if (caption && *caption) forms::fitCaption(b, QString::fromUtf8(caption));
        // ShowTriggers knows the first three.
        if (i >= 3) {
            b->setEnabled(caption != nullptr);
            b->setVisible(caption != nullptr);
        }
    }
    // ShowTriggers gets -1 for shown and 0 for hidden. Captions {"A", nullptr, ""} give -1, 0, -1.
    const int t0 = triggers.captions[0] ? -1 : 0, t1 = triggers.captions[1] ? -1 : 0,
              t2 = triggers.captions[2] ? -1 : 0;
    vb::skip([&] { shell::ShowTriggers(t0, t1, t2); });
}

void KitWindow::applyValueButtons(const Page& page) {
    // The labels change while InputLatch is set, so nothing recomputes.
    values::InputLatch = true;
    // The page table and the window's controls may differ in number, so each control is checked by
    // itself before it is written.
    for (size_t i = 0; i < page.buttons.size(); ++i) {
        const ValueButton& b = page.buttons[i];
        if (i < SelectButton.size() && SelectButton[i])
            forms::fitCaption(SelectButton[i], QString::fromUtf8(b.caption));
        if (i < InputLabel.size() && InputLabel[i]) InputLabel[i]->setCaption(b.labelText(*this));
    }
    // An index, not a count: three buttons give 2, and a page without buttons gives -1.
    values::LastInputIndex = int(page.buttons.size()) - 1;
}

void KitWindow::results() {
    const Page& d = currentPage();
    shell::CurrentForm = this;
    // A set-up lays the picture out again without a resize when the value panel shows or hides.
    placeControls();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (Picture1) Picture1->Cls();
    if (Calcbox && frame_.clearsCalcbox) Calcbox->Cls();
    // The current picture, offset and scale are globals that any window may have changed, so each
    // drawing sets them again before the page procedure runs.
    drawing::CurrentPicture = Picture1.data();
    drawing::XOffset = d.xOffset;
    drawing::YScale = d.yScale;
    if (d.calcboxHeight > 0 && Calcbox) Calcbox->setPixelHeight(d.calcboxHeight);
    values::InputLatch = false;
    {
        // The inner scope fixes the lifetimes: the drawing and the label collection both last
        // until the waiting labels are placed, and both end before the offset and scale are
        // changed below.
        const picture::PageDrawing drawing;
        // The symbols' value labels wait until the page is drawn, so that a long value keeps clear of what the
        // page draws after its symbol.
        drawing::symbols::ValueLabelCollection valueLabels;
        // The trap lets a failing page still reach the lines below, which place the labels, turn
        // off RevealAnswers, set the closing offset and scale and run endResults().
        vb::skip([&] { drawPage(page()); });
        placeValueLabels(valueLabels.take());
    }
    // The answers showed for this one drawing.
    if (frame_.hidesAnswers) shell::RevealAnswers = false;
    // The frame's default of 0 replaces the page's offset; only the kKeepXOffset marker lets it
    // through. The scale follows the same pattern.
    if (frame_.xOffsetAfter != kKeepXOffset) drawing::XOffset = frame_.xOffsetAfter;
    if (frame_.yScaleAfter != kKeepYScale) drawing::YScale = frame_.yScaleAfter;
    endResults();
}

void KitWindow::showTheory(const std::array<QString, 4>& paragraphs) {
    shell::CurrentForm = this;
    // The notes window may not exist; the texts are stored all the same.
    if (shell::TheoryWindow* t = shell::theoryWindow()) t->setCaption(Caption());
    shell::TheoryText1 = paragraphs[0];
    shell::TheoryText2 = paragraphs[1];
    shell::TheoryText3 = paragraphs[2];
    shell::TheoryText4 = paragraphs[3];
}

void KitWindow::showTheory(const std::array<const char*, 4>& paragraphs) {
    std::array<QString, 4> texts;
    // A null paragraph becomes empty text, which also clears what another page left there.
    for (size_t i = 0; i < 4; ++i) texts[i] = QString::fromUtf8(paragraphs[i] ? paragraphs[i] : "");
    showTheory(texts);
}

void KitWindow::showPageTheory(std::span<const TheoryNotes> notes) {
    const int p = page();
    showTheory(p >= 0 && p < int(notes.size()) ? notes[size_t(p)] : TheoryNotes{});
}

void KitWindow::captionPage() {
    captionPage(QString::fromUtf8(currentPage().title));
}

void KitWindow::captionPage(const QString& title) {
    setPageCaption(pageCaption(TopicHeading, title));
}

void KitWindow::SelectButton_Click(int index) {
    const auto& buttons = currentPage().buttons;
    if (index < 0 || index >= int(buttons.size())) {
        // A button outside the page's table still opens the entry: the empty kind makes
        // openValueEntry() use the current kind.
        openValueEntry(*this, index, QString());
        return;
    }
    const ValueButton& b = buttons[size_t(index)];
    // The width is shared by all hexadecimal values, so it is set for this button before the
    // dialog opens; a button with hexWord(4) sets 4.
    if (b.textValue && b.word.hex) values::HexDigitCount = b.word.digits;
    openValueEntry(*this, index, QString::fromUtf8(b.kind), b.kindStraightToDialog);
}

void KitWindow::InputLabel_Change(int index) {
    if (values::InputLatch) return;
    const int p = page();
    const auto& buttons = currentPage().buttons;
    if (index >= 0 && index < int(buttons.size())) {
        const ValueButton& b = buttons[size_t(index)];
        // The result is not used: after a refused entry the variable keeps its old value, and
        // valueEntered() and results() run with that. The order matters, since valueEntered() may
        // limit the value just stored and the drawing must show the outcome.
        vb::skip([&] { b.store(*this); });
    }
    vb::skip([&] { valueEntered(p, index); });
    vb::skip([&] { results(); });
}

forms::Timer* KitWindow::addTimer(const QString& name, int intervalMs, std::function<void()> tick, int index) {
    // The client area is the timer's Qt parent and deletes it; timers_ only watches through
    // QPointer. Without a client there is nothing to own the timer and null is returned, so
    // callers must check.
    QWidget* owner = client();
    if (!owner) return nullptr;
    auto* t = new forms::Timer(owner, index < 0 ? name : forms::arrayName(name, index), intervalMs);
    t->onTimer = [this, tick = std::move(tick)] {
        if (!isLoaded()) return;
        // Declared before the UserChange, so it is destroyed last: the change ends first, then the
        // drawing context goes back to what the tick found, even if the tick fails.
        const DrawingContext kept;
        shell::CurrentForm = this;
        drawing::CurrentPicture = Picture1.data();
        UserChange change(*this);
        vb::guarded(tick);
    };
    timers_.emplace_back(t);
    return t;
}

void KitWindow::stopTimers() {
    // Switching off keeps the timer object, so it can be enabled again later.
    for (const auto& t : timers_)
        if (t) t->setEnabled(false);
}

// The match is on the full object name; a timer added with an index carries the name made by
// forms::arrayName, not the bare one.
forms::Timer* KitWindow::timerNamed(const char* name) const {
    if (!name) return nullptr;
    const QString n = QString::fromUtf8(name);
    for (const auto& t : timers_)
        if (t && t->objectName() == n) return t;
    return nullptr;
}

void KitWindow::resumeTimers() {
    forms::Timer* first = nullptr;
    for (const char* name : frame_.activationTimers) {
        forms::Timer* t = timerNamed(name);
        // One running member means the chain is under way, and it is left as it is. If the second
        // runs and the first does not, switching on the first would start the chain twice.
        if (t && t->Enabled()) return;
        if (!first) first = t;
    }
    if (first) first->setEnabled(true);
}

void KitWindow::userHandler(const std::function<void()>& handler) {
    // Stands outside the guarded call, so the change stays open for the whole handler and closes
    // even when the handler fails.
    UserChange change(*this);
    vb::guarded(handler);
}

void KitWindow::placeInPicture(QWidget* control, double x, double y, double width, double height) {
    // Placements are applied in the order added, so placing the same control again makes the newer
    // position count.
    placements_.push_back({control, x, y, width, height});
    placeControls();
}

void KitWindow::placeControls() {
    if (!Picture1) return;
    for (const Placement& p : placements_) {
        if (!p.control) continue;
        const QPointF a = Picture1->toPixels(p.x, p.y);
        // Both corners are converted, not the size, because a picture scale can run upwards.
        // Corners at pixels (10, 50) and (40, 20) have a negative height, which normalized() turns
        // into left 10, top 20, 30 by 30.
        const QPointF b = Picture1->toPixels(p.x + p.width, p.y + p.height);
        p.control->setGeometry(QRectF(a, b).toRect().normalized());
    }
}

// ---- Value entry ----

void openValueEntry(shell::TopicWindow& window, int index, const QString& kind, bool straightToDialog) {
    shell::CurrentForm = &window;
    drawing::CurrentPicture = window.Picture1.data();
    // Held while the entry opens, so a label written meanwhile does not store or redraw.
    values::InputLatch = true;
    // An index without a label gives null, and the later label writes then do nothing.
    values::CurrentInputLabel =
        index >= 0 && index < int(window.InputLabel.size()) ? window.InputLabel[size_t(index)].data() : nullptr;
    shell::hideWindow(QStringLiteral("CalcForm"));
    if (forms::Form* theory = forms::FormRegistry::instance().existing(QStringLiteral("Theory")))
        if (theory->isVisible()) theory->bringToFront();
    if (straightToDialog && !kind.isEmpty()) {
        values::OpenInputForm(kind, index);
    } else {
        // Remembered, so that a later call with an empty kind opens the same kind again.
        if (!kind.isEmpty()) values::CurrentInputKind = kind;
        values::OpenInputForm(values::CurrentInputKind, index);
    }
    values::InputLatch = false;
}

double enteredNumber() {
    return values::InputValueNumber();
}

namespace {

// A label's caption written without its change handler running.
void setCaptionQuietly(forms::ValueLabel* label, const QString& text) {
    if (!label) return;
    // The earlier state is put back instead of clearing the latch, so a call made inside a latched
    // stretch does not end it.
    const bool latch = values::InputLatch;
    values::InputLatch = true;
    label->setCaption(text);
    values::InputLatch = latch;
}

// The label shows the value in use again, without the change running a second time.
void restoreLabel(const QString& text) {
    // Writes to the label openValueEntry() chose last, so a value can be stored without knowing
    // its label index.
    setCaptionQuietly(values::CurrentInputLabel.data(), text);
}

}  // namespace

void relabel(shell::TopicWindow& window, int index, const QString& text) {
    if (index >= 0 && index < int(window.InputLabel.size())) setCaptionQuietly(window.InputLabel[size_t(index)], text);
}

bool storeEntered(double& target, Formatter format) {
    const double v = enteredNumber();
    if (!values::withinEntryRange(v)) {
        // target has not been touched yet, so formatting it gives the value still in use.
        restoreLabel(format ? format(target) : values::NumberText(target, 0));
        return false;
    }
    target = v;
    return true;
}

bool storeEntered(int16_t& target, Formatter format) {
    // Rounding comes before the range test: 2.5 becomes 2 and 3.5 becomes 4, 32767.4 is accepted
    // as 32767, and 32767.5 becomes 32768 and is refused.
    const double v = vb::roundHalfEven(enteredNumber());
    // The test has to precede the cast, since converting a double outside the 16-bit range is
    // undefined in C++.
    if (!std::isfinite(v) || v < -32768 || v > 32767) {
        restoreLabel(format ? format(double(target)) : QString::number(target));
        return false;
    }
    target = int16_t(v);
    // The label shows the whole number in use, not the fraction typed.
    if (format) restoreLabel(format(double(target)));
    return true;
}

bool storeEntered(QString& target, Word word) {
    const QString entry = values::InputValueText();
    if (word.digits <= 0) {
        target = entry;
        return true;
    }
    // With 8 digits an entry of "101" is stored as "00000101"; the label is then rewritten from
    // the stored word, not from what was typed.
    target = paddedWord(entry, word.digits);
    restoreLabel(word.hex ? values::PaddedHexText(target) : target);
    return true;
}

void limitEntered(int16_t& value, double limit, int mode) {
    values::LimitInput(value, limit, mode);
}

void limitEntered(double& value, double limit, int mode) {
    values::LimitInput(value, limit, mode);
}

QString paddedWord(const QString& text, int digits) {
    if (digits <= 0) return {};
    // Prefixing a full row of zeros and cutting from the right handles short and long text alike:
    // with 4 digits "1F" becomes "00001F" and then "001F", while "12345" becomes "2345".
    return vb::Right(QString(digits, QLatin1Char('0')) + text, digits);
}

void showEquationEditor() {
    forms::Form* editor = forms::FormRegistry::instance().form(QStringLiteral("EquationEditor"));
    // The raise has to leave the function, as the next line uses the pointer.
    if (!editor) vb::raise(vb::ErrorCode::ObjectRequired, QStringLiteral("EquationEditor"));
    editor->show();
    editor->bringToFront();
}

// ---- Value buttons ----

QString ValueButton::labelText(const shell::TopicWindow& w) const {
    // Each constructor binds one of the four kinds of variable, so at most one of these branches
    // applies to a button.
    if (value) return format ? format(w.*value) : values::NumberText(w.*value);
    if (element) {
        // element returns a writable reference and so needs a non-const window; here it is only
        // read.
        const double v = element(const_cast<shell::TopicWindow&>(w));
        return format ? format(v) : values::NumberText(v);
    }
    if (wholeValue) return format ? format(double(w.*wholeValue)) : QString::number(w.*wholeValue);
    if (textValue) {
        if (!word.hex) return w.*textValue;
        // Set before PaddedHexText is called, so that a width left by another button does not
        // shape this label.
        values::HexDigitCount = word.digits;
        return values::PaddedHexText(w.*textValue);
    }
    return {};
}

void ValueButton::applyDefault(shell::TopicWindow& w) const {
    // A text takes its default from defaultText alone; a null one keeps the text, while an empty
    // one clears it.
    if (textValue) {
        if (defaultText) w.*textValue = QString::fromUtf8(defaultText);
        return;
    }
    // kNoDefault is NaN, which compares unequal even to itself, so only isnan can recognise it.
    if (std::isnan(defaultValue)) return;
    if (value) w.*value = defaultValue;
    if (element) element(w) = defaultValue;
    if (wholeValue) w.*wholeValue = vb::checkedInt16(double(defaultValue));
}

bool ValueButton::store(shell::TopicWindow& w) const {
    if (value) return storeEntered(w.*value, format);
    // element looks the entry up with at(), so an index beyond the array throws instead of writing
    // past it; the trap in InputLabel_Change() takes that up.
    if (element) return storeEntered(element(w), format);
    if (wholeValue) return storeEntered(w.*wholeValue, format);
    if (textValue) return storeEntered(w.*textValue, word);
    return false;
}

void backToPicture(KitWindow& window) {
    // Only the drawing state changes; the picture is not cleared, so what follows adds to what is
    // already drawn.
    drawing::CurrentPicture = window.Picture1.data();
    drawing::XOffset = window.currentPage().xOffset;
    drawing::YScale = window.currentPage().yScale;
}

QString pageCaption(const QString& heading, const QString& title) {
    return heading + QStringLiteral(":   ") + title;
}

}  // namespace topics::kit
