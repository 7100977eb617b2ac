// The Contents dispatch and the navigation state it shares with the contents window and the back and forward items.
#include "contents/Dispatch.h"

#include "contents/GroupTable.h"
#include "platform/forms/Form.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/FormCalls.h"
#include "shell/Menus.h"
#include "shell/ToolboxForm.h"
#include "shell/TopicWindow.h"
#include "values/Formatting.h"

#include <QWidget>
#include <array>
#include <optional>
#include <utility>

namespace contents {

namespace {

constexpr std::array<int, ListRangeCount> contentsRangeOnly(int value) {
    std::array<int, ListRangeCount> table{};
    table[ContentsRange] = value;
    return table;
}

// Range 4 is in force from the start of the run, so stepping works before the contents window was ever activated.
std::array<int, ListRangeCount> listFirst = contentsRangeOnly(ListFirstPosition);
std::array<int, ListRangeCount> listLast = contentsRangeOnly(ListLastPosition);

int& checkedRange(std::array<int, ListRangeCount>& table, int range) {
    if (range < 0 || range >= ListRangeCount) vb::raise(vb::ErrorCode::Subscript);
    return table[size_t(range)];
}

forms::Form* windowNamed(const QString& name) {
    forms::Form* form = forms::FormRegistry::instance().form(name);
    if (!form) vb::raise(vb::ErrorCode::ObjectRequired, name);
    return form;
}

// A window the user closed meanwhile is neither closed again nor moved: nothing clears CurrentForm on a close.
forms::Form* loadedCurrentForm() {
    forms::Form* form = shell::CurrentForm;
    return form && form->isLoaded() ? form : nullptr;
}

void closeCurrentForm() {
    forms::Form* form = loadedCurrentForm();
    if (!form) return;
    // Only a topic window or the assessment gives way: a calculator or an editor may hold the user's work, and
    // closing the main window would end the program.
    const bool topic = dynamic_cast<shell::TopicWindow*>(form) != nullptr;
    if (!topic && form->name() != QLatin1String(AssessmentWindowName)) return;
    form->unload();
}

void moveCurrentFormToCorner() {
    if (forms::Form* form = loadedCurrentForm()) form->move(0, 0);
}

// The placeholder windows of areas still to be written have no set-up of their own.
bool offersProc1(const forms::Form* form) {
    return dynamic_cast<const shell::TopicWindow*>(form) || dynamic_cast<const shell::ToolboxForm*>(form) ||
           form->metaObject()->indexOfMethod("Proc_1()") >= 0;
}

void setUp(forms::Form* form) {
    if (form && offersProc1(form)) shell::callProc1(form);
}

// The dispatch sets the assessment up itself; the caller's set-up that follows must not ask a second question.
bool assessmentSetUp = false;

void sendCurrentFormToBack() {
    if (forms::Form* form = loadedCurrentForm())
        if (QWidget* w = form->window()) w->lower();
}

}  // namespace

int CurrentPosition = 0;
int ListRange = ContentsRange;

int& ListFirst(int range) { return checkedRange(listFirst, range); }
int& ListLast(int range) { return checkedRange(listLast, range); }

void setUpCurrentForm() {
    forms::Form* form = loadedCurrentForm();
    const bool alreadySetUp = std::exchange(assessmentSetUp, false);
    if (!form) return;
    vb::skip([&] { form->bringToFront(); });
    if (alreadySetUp && form->name() == QLatin1String(AssessmentWindowName)) return;
    vb::skip([&] { setUp(form); });
}

void Contents(int ListPosition, bool& BlankNode, bool ShowVal) {
    if (!ShowVal) return;
    assessmentSetUp = false;
    values::FullPrecision = false;
    CurrentPosition = ListPosition;
    const ContentsTarget target = resolvePosition(ListPosition);
    switch (target.kind) {
    case TargetKind::Topic: {
        forms::Form* window = nullptr;
        vb::skip([&] { window = windowNamed(target.window); });
        if (window) {
            // A first opening is drawn once, by the set-up that follows the dispatch.
            auto* topic = dynamic_cast<shell::TopicWindow*>(window);
            std::optional<shell::TopicWindow::DeferredDrawing> once;
            if (topic && !topic->isLoaded()) once.emplace(*topic);
            vb::skip([&] { window->show(); });
        }
        // Stored only now, so the window's own load still read the page stored before.
        vb::skip([&] { shell::TopicPage(target.topicNumber) = target.page; });
        if (window) shell::CurrentForm = window;
        break;
    }
    case TargetKind::Assessment: {
        vb::skip([] { closeCurrentForm(); });
        forms::Form* window = nullptr;
        vb::skip([&] { window = windowNamed(QLatin1String(AssessmentWindowName)); });
        if (window) vb::skip([&] { window->show(); });
        vb::skip([&] { shell::TopicPage(AssessmentTopicNumber) = target.page; });
        if (window) shell::CurrentForm = window;
        vb::skip([] { setUp(loadedCurrentForm()); });
        assessmentSetUp = true;
        vb::skip([] { sendCurrentFormToBack(); });
        // The assessment window keeps its place.
        return;
    }
    case TargetKind::Heading:
        BlankNode = true;
        break;
    }
    vb::skip([] { moveCurrentFormToCorner(); });
}

void connectShellNavigation() {
    shell::setContentsDispatcher([](int position) {
        bool blank = false;
        Contents(position, blank, true);
        return !blank;
    });
    shell::setCurrentPositionHooks([] { return CurrentPosition; }, [](int position) { CurrentPosition = position; });
}

void resetNavigation() {
    listFirst = contentsRangeOnly(ListFirstPosition);
    listLast = contentsRangeOnly(ListLastPosition);
    ListRange = ContentsRange;
    CurrentPosition = 0;
}

}  // namespace contents
