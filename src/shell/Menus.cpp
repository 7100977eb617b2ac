// The main menus: their tables, the windows they open, the window list, cascade, and contents stepping.
#include "shell/Menus.h"

#include "platform/vb/Vb.h"
#include "shell/FormCalls.h"
#include "shell/Framework.h"
#include "shell/HelpTexts.h"
#include "shell/MainWindow.h"
#include "shell/TopicWindow.h"
#include "shell/WebPageRules.h"
#include "values/Formatting.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace shell {

namespace {

// Builds the main window's menu bar from constant tables, opens the windows its items name, and
// steps back and forward through the contents list. A click goes through vb::guarded to a handler;
// the editor and toolbox handlers look the item's index up in the table the menu was built from
// and open the form by name in FormRegistry. Both stepping directions share one position, kept
// here or behind the installed hooks, and pass it to the contents dispatcher until a call reports
// an opened page. They do nothing until setContentsDispatcher has installed one. The Window menu
// refills its list of open windows whenever it is about to show.
std::function<bool(int)> contentsDispatch;
std::function<int()> readPosition;
std::function<void(int)> writePosition;
// Used only while no hooks are installed. Zero lies below StepFirstPosition, so the first forward
// step from it lands on position 9.
int keptPosition = 0;

// An item counts as a separator by this caption alone, so a real item must not be captioned with a
// single hyphen.
const QString kSep = MenuSeparator;

QString objectName(const QString& array, int index) {
    return forms::arrayName(array, index);
}

// Adds a menu's items; a separator is a separator line, anything else calls the handler with its index.
void addItems(QMenu* menu, const QString& array, const std::vector<MenuItem>& items,
              const std::function<void(int)>& handler) {
    for (const MenuItem& item : items) {
        QAction* action = item.caption == kSep ? menu->addSeparator() : menu->addAction(item.caption);
        // Separators are named too, so the object names cover every index of the array, without
        // gaps at the lines.
        action->setObjectName(objectName(array, item.index));
        if (item.caption == kSep) continue;
        // The lambda keeps its own copies of index and handler because some callers pass
        // short-lived lists, such as the help items built inside buildMainMenus.
        const int index = item.index;
        QObject::connect(action, &QAction::triggered, action,
                         [handler, index] { vb::guarded([&] { handler(index); }); });
    }
}

// Puts an action straight on the bar with no drop-down below it, so the click itself runs the
// handler.
QAction* addCommand(QMenuBar* bar, const QString& caption, const QString& name, std::function<void()> handler) {
    QAction* action = bar->addAction(caption);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, action, [handler] { vb::guarded(handler); });
    return action;
}

// Opens the window of the first item that has this index and names a window. Separators, items
// without a window and unknown indexes open nothing, and a form the registry does not supply ends
// the call before the notice board is touched.
void openMenuWindow(const std::vector<MenuItem>& items, int index) {
    // Set before the search, so the flag is cleared even when the index matches no item.
    values::FullPrecision = false;
    for (const MenuItem& item : items) {
        if (item.index != index || item.window.isEmpty()) continue;
        forms::Form* form = forms::FormRegistry::instance().form(item.window);
        if (!form) return;
        form->show();
        form->bringToFront();
        showNoticeBoard(-1);
        return;
    }
}

// Finds a submenu by its array name. The reference stays valid because the table is a static that
// lives as long as the program; a name missing from the table raises a subscript error instead of
// returning.
const Submenu& toolbox(const QString& name) {
    for (const Submenu& s : toolboxSubmenus())
        if (s.name == name) return s;
    vb::raise(vb::ErrorCode::Subscript, name);
}

// The numbered list of open child windows below the Window menu's own items.
void fillWindowList(QMenu* menu) {
    // The loop runs over the list that actions() returned, so taking actions out of the menu does
    // not disturb it. The property marks what an earlier call added, its separator included, and
    // leaves the menu's own items alone.
    for (QAction* a : menu->actions())
        if (a->property("windowList").toBool()) {
            menu->removeAction(a);
            // Deletion waits for the event loop, so an action is not destroyed while its own
            // signal may still be running.
            a->deleteLater();
        }
    auto& reg = forms::FormRegistry::instance();
    QMdiArea* area = reg.mdiArea();
    // Old entries are already gone at this point, so without an MDI area, or with no visible child
    // window, the menu shows just its fixed items.
    if (!area) return;
    std::vector<forms::Form*> open;
    // Creation order keeps a window's number steady when another window comes to the front;
    // stacking order would renumber the list on each switch.
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
        if (forms::Form* f = reg.formOfWidget(sub); f && f->isVisible()) open.push_back(f);
    if (open.empty()) return;
    QAction* separator = menu->addSeparator();
    separator->setProperty("windowList", true);
    int n = 0;
    for (forms::Form* f : open) {
        QString caption = f->Caption();
        // A single ampersand would be taken as an access-key mark: "R&D" has to be passed as
        // "R&&D" to be shown as written.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The first nine windows get the digits 1 to 9 as access keys; from the tenth on (n = 9)
        // the caption stands without a number. The caption is filled in last, so a percent sign in
        // it is not taken for a placeholder.
        QAction* a = menu->addAction(n < 9 ? QStringLiteral("&%1 %2").arg(n + 1).arg(caption) : caption);
        a->setProperty("windowList", true);
        // The active child, whichever top-level window (notes, graph) has the focus at the moment, is ticked; the
        // others are plain items, so no empty check box stands beside them.
        if (area->activeSubWindow() && reg.formOfWidget(area->activeSubWindow()) == f) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        ++n;
        // The window can be destroyed while its entry still stands in the menu; the guarded
        // pointer then reads null and the click does nothing.
        QPointer<forms::Form> target(f);
        QObject::connect(a, &QAction::triggered, a, [target] {
            vb::guarded([&] {
                if (!target) return;
                target->show();
                target->bringToFront();
            });
        });
    }
}

// Gives every item of a menu an access key on its first letter that no item before it uses; the shown texts stay.
void assignAccessKeys(const QList<QAction*>& actions) {
    // Keys need to differ only within one menu, so every recursive call starts with an empty set.
    // In "DC Calculations", "Power" takes p, and "Parallel Resistors" therefore becomes "P&arallel
    // Resistors".
    QString used;
    for (QAction* a : actions) {
        if (a->isSeparator() || a->property("windowList").toBool()) continue;
        QString text = a->text();
        // Descends before the check for an existing mark, so a submenu gets its keys even when its
        // own title already has one.
        if (a->menu()) assignAccessKeys(a->menu()->actions());
        // Doubled ampersands are literal characters and are removed first; one that remains is a
        // real mark, and the item keeps it.
        if (text.remove(QStringLiteral("&&")).contains(QLatin1Char('&'))) continue;
        const QString caption = a->text();
        // A caption without a free letter or digit stays unmarked, as "<" on the menu bar does.
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar c = caption[i].toLower();
            if (!c.isLetterOrNumber() || used.contains(c)) continue;
            used += c;
            a->setText(caption.left(i) + QLatin1Char('&') + caption.mid(i));
            break;
        }
    }
}

// Expects an installed dispatcher; both search handlers check for one before they start stepping.
bool dispatchPosition(int position) {
    bool opened = true;
    // A dispatch that fails counts as an opened page, so the step ends with the window that is current.
    vb::skip([&] { opened = contentsDispatch(position); });
    return opened;
}

// Brings the newly current window forward after a step, moving it to the top left corner first
// when asked. Each action has its own skip, so a failure in one does not keep the later ones from
// running.
void finishStep(bool toCorner) {
    if (toCorner)
        vb::skip([] {
            if (CurrentForm) CurrentForm->move(0, 0);
        });
    vb::skip([] {
        if (CurrentForm) CurrentForm->bringToFront();
    });
    vb::skip([] { callProc1(CurrentForm); });
    vb::skip([] { showNoticeBoard(0); });
}

// Every position of the range once, and the wrap: more steps than that can only mean nothing opens at all.
constexpr int kStepLimit = StepLastPosition - StepFirstPosition + 2;

// Returns false when no page opened within the limit.
bool stepForward() {
    // The limit is 958 - 9 + 2 = 951 for a range of 950 positions, so wherever the step starts,
    // every position is tried before it gives up.
    for (int n = 0; n < kStepLimit; ++n) {
        int position = stepPosition() + 1;
        // Either side of the range leads to its start: 958 steps to 959 and becomes 9, and a kept
        // 0 steps to 1 and becomes 9 as well.
        if (position < StepFirstPosition || position > StepLastPosition) position = StepFirstPosition;
        // Stored before the dispatch, so the position stays on the page that opened and the next
        // step goes on from there.
        setStepPosition(position);
        if (dispatchPosition(position)) {
            finishStep(false);
            return true;
        }
    }
    return false;
}

// Leaving a window across a heading closes it, except the first group's window; calculators and editors are never
// closed this way, so no one's work goes with them.
void closeLeftWindow() {
    forms::Form* form = CurrentForm;
    if (!form || form->name() == QStringLiteral("Conductor")) return;
    // Anything that is not a TopicWindow stays open, except the assessment window, which is let
    // through by its name.
    if (!dynamic_cast<TopicWindow*>(form) && form->name() != QStringLiteral("Assessment")) return;
    vb::skip([&] { form->unload(); });
}

}  // namespace

QStringList menuBarCaptions() {
    return {QStringLiteral("Editors and Programming"),
            QStringLiteral("Toolbox"),
            QStringLiteral("Contents"),
            QStringLiteral("Window"),
            QStringLiteral("Zarvelk online"),
            QStringLiteral("<"),
            QStringLiteral("Search   >")};
}

// Indexes are the handler's keys, not row numbers, and may have gaps: the table goes from 4 to 7,
// and editor_Click uses 6 for the algebra editor. Renumbering an item changes what callers of the
// handler open.
const std::vector<MenuItem>& editorMenuItems() {
    static const std::vector<MenuItem> items = {
        {0, QStringLiteral("Equation Editor"), QStringLiteral("EquationEditor")}, {1, kSep, {}},
        {2, QStringLiteral("Graph Editor"), QStringLiteral("GraphEditor")},       {3, kSep, {}},
        {4, QStringLiteral("Statistics Editor"), QStringLiteral("StatsEditor")},  {7, kSep, {}},
        {8, QStringLiteral("Logic Editor"), QStringLiteral("LogicEditor")},       {9, kSep, {}},
        {10, QStringLiteral("BASIC Programmer"), QStringLiteral("Programming")},
    };
    return items;
}

// Table order is menu order, which is why toolsubmenu3 stands before toolsubmenu2. Each name is
// also a lookup key, for the handler map in buildMainMenus and for the click handlers, so it has
// to change in all those places together.
const std::vector<Submenu>& toolboxSubmenus() {
    static const std::vector<Submenu> menus = {
        {QStringLiteral("toolsubmenu3"),
         QStringLiteral("DC Calculations"),
         {{0, QStringLiteral("Current Divider"), QStringLiteral("TB_CurrentDiv")},
          {1, QStringLiteral("Power"), QStringLiteral("TB_DCpower")},
          {2, QStringLiteral("Kirchhoff's Laws"), QStringLiteral("TB_Kirchhoffs")},
          {3, QStringLiteral("Ohm's law"), QStringLiteral("TB_OhmsLaw")},
          {4, QStringLiteral("Voltage Divider"), QStringLiteral("TB_VoltsDiv")},
          {5, QStringLiteral("Working Values"), QStringLiteral("TB_WorkingVIR")},
          {6, kSep, {}},
          {7, QStringLiteral("Parallel Resistors"), QStringLiteral("TB_ParallelR")},
          {8, QStringLiteral("Series Resistors"), QStringLiteral("TB_SeriesR")},
          {9, QStringLiteral("Internal, Shunt and Multiplier"), QStringLiteral("TB_Shunts")},
          {10, QStringLiteral("Preferred Resistor Values"), QStringLiteral("TB_PrefRvalues")},
          {11, QStringLiteral("Resistor Colour Codes"), QStringLiteral("TB_ResistorColourCodes")},
          {12, kSep, {}},
          {13, QStringLiteral("Wheatstone Bridge"), QStringLiteral("TB_Wheatstone")},
          {14, QStringLiteral("Star to Delta Networks"), QStringLiteral("TB_StarDelta")}}},
        {QStringLiteral("toolsubmenu2"),
         QStringLiteral("AC Calculations"),
         {{0, QStringLiteral("Sinewave Average Values"), QStringLiteral("TB_AveACVI")},
          {1, QStringLiteral("Peak-to-Peak and RMS"), QStringLiteral("TB_Peak_RMS")},
          {2, QStringLiteral("Instantaneous Values"), QStringLiteral("TB_PhaseAMP")},
          // The caption start-up gives it, with the degree sign.
          {3, QStringLiteral("Phase Advance, Retard and 180") + vb::Chr(176) + QStringLiteral(" Shift."),
           QStringLiteral("TB_Phasecal")},
          {4, kSep, {}},
          {5, QStringLiteral("Capacitor Charge, Reactance and Value"), QStringLiteral("TB_Capscalc")},
          {6, QStringLiteral("Parallel Capacitors"), QStringLiteral("TB_ParallelC")},
          {7, QStringLiteral("Charge on 'C' and RC Time Constant"), QStringLiteral("TB_RCcalc")},
          {8, QStringLiteral("Power Factors in RC Circuit"), QStringLiteral("TB_RCpower")},
          {9, QStringLiteral("Series Capacitors"), QStringLiteral("TB_SeriesCap")},
          {10, kSep, {}},
          {11, QStringLiteral("Induced EMF, Inductance and Reactance"), QStringLiteral("TB_Indcalc")},
          {12, QStringLiteral("Inductor, RL 'TC', Resonant Frequency"), QStringLiteral("TB_RLcalc")},
          {13, QStringLiteral("Power Factors in RL circuit"), QStringLiteral("TB_RLpower")},
          {14, kSep, {}},
          {15, QStringLiteral("Series Impedance"), QStringLiteral("TB_SeriImped")},
          {16, QStringLiteral("Parallel Impedance"), QStringLiteral("TB_ParImped")},
          {17, kSep, {}},
          {18, QStringLiteral("Voltage, Current and Power Ratios"), QStringLiteral("TB_RatioVip")}}},
        {QStringLiteral("toolsubmenu4"),
         QStringLiteral("Numbers"),
         {{0, QStringLiteral("Adding Positive and Negative Values"), QStringLiteral("TB_Addpos")},
          {1, QStringLiteral("Subtracting Positive and Negative Values"), QStringLiteral("TB_Subpos")},
          {2, kSep, {}},
          {3, QStringLiteral("Square Roots and Number Rounding"), QStringLiteral("TB_Rounding")},
          {4, kSep, {}},
          {5, QStringLiteral("Determine Sides of a Right Angle Triangle"), QStringLiteral("TB_Baselen")},
          {6, QStringLiteral("Sine, Cosine and Tangent Angles"), QStringLiteral("TB_SinAngle")},
          {7, QStringLiteral("Degree and Radian Angular Rotation"), QStringLiteral("TB_DegtoRad")},
          {8, kSep, {}},
          {9, QStringLiteral("Decimal, Hexadecimal and Octal Conversion"), QStringLiteral("TB_HextoDec")},
          {10, QStringLiteral("Binary Addition and Subtraction"), QStringLiteral("TB_Binadd")},
          {11, QStringLiteral("Ones and Twos Complement Numbers"), QStringLiteral("TB_Complement")},
          {12, QStringLiteral("Decimal, BCD and Binary Conversion"), QStringLiteral("TB_DecimaltoBCD")},
          {13, QStringLiteral("Rectangular Addition and Subtraction"), QStringLiteral("TB_Rectadd")},
          {14, QStringLiteral("Rectangular and Polar Conversion"), QStringLiteral("TB_Rectpol")}}},
        {QStringLiteral("toolsubmenu5"),
         QStringLiteral("Applications"),
         {{0, QStringLiteral("Operational Amplifiers"), QStringLiteral("TB_Invert")},
          {1, QStringLiteral("Difference Operational Amplifier"), QStringLiteral("TB_Diff")},
          {2, QStringLiteral("Summing Operational Amplifier"), QStringLiteral("TB_Summ")},
          {3, QStringLiteral("Half and Full Wave Rectifiers"), QStringLiteral("TB_Rectif")},
          {4, QStringLiteral("Heatsinks"), QStringLiteral("TB_Heatsink")}}},
    };
    return menus;
}

// The handler for these items, CasWindows_Click, chooses by index and does not read the window
// field, so a new item needs its own branch there. Index 9 becomes a submenu and does not reach
// that handler.
const std::vector<MenuItem>& windowMenuItems() {
    static const std::vector<MenuItem> items = {
        {2, QStringLiteral("Cascade Windows"), {}},
        {3, kSep, {}},
        {4, QStringLiteral("About Voltarune V10 : FREE Download"), QStringLiteral("Copy_right")},
        {5, kSep, {}},
        {9, QStringLiteral("Additional Information"), {}},
    };
    return items;
}

// Only adds to the bar, so a second call on the same window would double every menu. The numbers
// used on captions rely on the order in menuBarCaptions.
void buildMainMenus(MainWindow& main) {
    QMenuBar* bar = main.menuBar;
    if (!bar) return;
    const QStringList captions = menuBarCaptions();

    QMenu* editors = bar->addMenu(captions[0]);
    editors->setObjectName(QStringLiteral("EditorsMenu"));
    addItems(editors, QStringLiteral("editor"), editorMenuItems(), editor_Click);

    QMenu* tools = bar->addMenu(captions[1]);
    tools->setObjectName(QStringLiteral("ToolboxMenu"));
    const std::map<QString, std::function<void(int)>> handlers = {{QStringLiteral("toolsubmenu3"), toolsubmenu3_Click},
                                                                  {QStringLiteral("toolsubmenu2"), toolsubmenu2_Click},
                                                                  {QStringLiteral("toolsubmenu4"), toolsubmenu4_Click},
                                                                  {QStringLiteral("toolsubmenu5"), toolsubmenu5_Click}};
    for (const Submenu& s : toolboxSubmenus()) {
        QMenu* sub = tools->addMenu(s.caption);
        sub->setObjectName(s.name);
        // at() throws for a name without a handler, so a submenu added to the table but not to the
        // map stops the build of the menus here.
        addItems(sub, s.name, s.items, handlers.at(s.name));
    }

    addCommand(bar, captions[2], QStringLiteral("ContentsMenu"), ContentsMenu_Click);

    QMenu* window = bar->addMenu(captions[3]);
    window->setObjectName(QStringLiteral("WindowMenu"));
    // Items are added one by one, so the help submenu lands at its own place in the table's order.
    // It is recognised by its caption, which must stay the same in both places.
    for (const MenuItem& item : windowMenuItems()) {
        if (item.caption == QStringLiteral("Additional Information")) {
            QMenu* info = window->addMenu(item.caption);
            info->setObjectName(objectName(QStringLiteral("CasWindows"), item.index));
            std::vector<MenuItem> helpItems;
            for (const HelpText& h : helpTexts()) helpItems.push_back({h.index, h.menuCaption, {}});
            addItems(info, QStringLiteral("InfoSubMenu"), helpItems, InfoSubMenu_Click);
        } else {
            addItems(window, QStringLiteral("CasWindows"), {item}, CasWindows_Click);
        }
    }
    // Windows open and close all the time, so the list is made afresh just before the menu appears
    // instead of being kept up to date.
    QObject::connect(window, &QMenu::aboutToShow, window, [window] { vb::guarded([&] { fillWindowList(window); }); });

    addCommand(bar, captions[4], QStringLiteral("Sponsor"), Sponsor_Click);
    addCommand(bar, captions[5], QStringLiteral("SearchBack"), SearchBack_Click);
    addCommand(bar, captions[6], QStringLiteral("SearchForward"), SearchForward_Click);
    // Runs last because it needs all the bar's entries and submenus in place to tell which letters
    // are taken.
    assignAccessKeys(bar->actions());
}

QString withoutAccessKey(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Drops the mark and keeps the character after it: "P&arallel" gives "Parallel" and "R&&D"
        // gives "R&D". An ampersand at the very end has nothing to mark and is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

void editor_Click(int index) {
    // The algebra editor has no item of its own; the algebra introduction opens it through index 6.
    static const std::vector<MenuItem> algebra = {{6, {}, QStringLiteral("AlgebraEditor")}};
    // Index 6 is looked up in the one-item list, since the editor table has no such index and
    // would open nothing.
    openMenuWindow(index == 6 ? algebra : editorMenuItems(), index);
}
// This handler and the three after it differ only in the table they search; the literal has to
// match a name in toolboxSubmenus, or the lookup raises an error.
void toolsubmenu3_Click(int index) {
    openMenuWindow(toolbox(QStringLiteral("toolsubmenu3")).items, index);
}
void toolsubmenu2_Click(int index) {
    openMenuWindow(toolbox(QStringLiteral("toolsubmenu2")).items, index);
}
void toolsubmenu4_Click(int index) {
    openMenuWindow(toolbox(QStringLiteral("toolsubmenu4")).items, index);
}
void toolsubmenu5_Click(int index) {
    openMenuWindow(toolbox(QStringLiteral("toolsubmenu5")).items, index);
}

// Shows the contents window before cascading, because the cascade passes over hidden windows. When
// the registry has no such form, the other windows are still cascaded.
void ContentsMenu_Click() {
    if (forms::Form* contents = forms::FormRegistry::instance().form(QStringLiteral("ElectronicsTreeIndex"))) {
        contents->show();
        contents->bringToFront();
    }
    CascadeWindows();
    showNoticeBoard(-1);
}

void CasWindows_Click(int index) {
    if (index == 2) {
        vb::skip([] { CascadeWindows(); });
    } else if (index == 4) {
        vb::skip([] {
            if (forms::Form* splash = forms::FormRegistry::instance().form(QStringLiteral("Copy_right"))) {
                splash->show();
                splash->bringToFront();
            }
        });
    }
}

// Goes to the home page on every click, even when the window is already open on another page.
void Sponsor_Click() {
    WebPageForm* web = webPageWindow();
    if (!web) return;
    if (!web->isVisible()) web->show();
    web->navigateHome();
}

// Places the windows from the bottom of the stack to the top, so each one lies over the one before
// it and the front window comes last.
void CascadeWindows() {
    auto& reg = forms::FormRegistry::instance();
    QMdiArea* area = reg.mdiArea();
    if (!area) return;
    // One title bar per step leaves the title of the window beneath visible; the minimum of 20
    // pixels also keeps the divisor below from being zero.
    const int step = std::max(area->style()->pixelMetric(QStyle::PM_TitleBarHeight), 20);
    // Offsets stay within the upper half of the area and then start again. With a height of 700
    // and a step of 24, room is 350 / 24 = 14, so the fifteenth window is back at 0. In a very low
    // area room is still 1, which keeps the modulo valid.
    const int room = std::max(1, area->viewport()->height() / 2 / step);
    int n = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder)) {
        // Skipped before n counts up, so hidden and minimized windows leave no gaps in the
        // cascade.
        if (sub->isHidden() || sub->isMinimized()) continue;
        const int offset = (n % room) * step;
        ++n;
        // A form is moved in twips, while a bare subwindow takes the pixel offset as it is.
        if (forms::Form* f = reg.formOfWidget(sub))
            f->move(forms::pixelsToTwips(offset), forms::pixelsToTwips(offset));
        else
            sub->move(offset, offset);
    }
}

// Ends quietly when no position in the range opens a page, since the result of the step is not
// used.
void SearchForward_Click() {
    if (!contentsDispatch) return;
    stepForward();
}

// Walks down until a position opens a page, closing the window it leaves at each position that
// opens none. Below the range it wraps by way of stepForward, so going back from the first page
// ends on the first page again, not on the last.
void SearchBack_Click() {
    if (!contentsDispatch) return;
    bool wrapped = false;
    // A kept position above the range needs more rounds. From 2000, round 1991 reaches 9 and round
    // 1992 falls below the range, within the limit of 2000 - 9 + 3 = 1994. From inside the range
    // the limit is 952.
    const int limit = std::max(stepPosition(), StepLastPosition) - StepFirstPosition + 3;
    for (int n = 0; n < limit; ++n) {
        // The position is read back after the write, here and below, because the setter or an
        // installed hook decides what is really kept.
        setStepPosition(stepPosition() - 1);
        if (stepPosition() < StepFirstPosition) {
            // Below the range the forward step opens the first page; a second time means nothing opens anywhere.
            if (wrapped || !stepForward()) return;
            // The position now names the page the forward step opened. The dispatch below runs for
            // it once more, and the step ends in the corner like any other step back.
            wrapped = true;
        }
        if (dispatchPosition(stepPosition())) {
            finishStep(true);
            return;
        }
        // Reached only when the position opened nothing, as a heading does. Forward steps have no
        // such call and leave the earlier window open.
        closeLeftWindow();
    }
}

// Replaces any earlier dispatcher; an empty function turns stepping off, because both search
// handlers test for it.
void setContentsDispatcher(std::function<bool(int)> dispatch) {
    contentsDispatch = std::move(dispatch);
}

// Install both or neither: each is tested on its own, so with only one of them reads and writes
// would go to different places.
void setCurrentPositionHooks(std::function<int()> read, std::function<void(int)> write) {
    readPosition = std::move(read);
    writePosition = std::move(write);
}

int stepPosition() {
    return readPosition ? readPosition() : keptPosition;
}

void setStepPosition(int position) {
    // The position is a 16-bit value; beyond its range it stays where it was, as a failing step would leave it.
    if (position < -32768 || position > 32767) return;
    if (writePosition)
        writePosition(position);
    else
        keptPosition = position;
}

// Touches only the stepping state, which otherwise lasts as long as the program; menus already
// built keep their items and handlers.
void resetMenus() {
    contentsDispatch = nullptr;
    readPosition = nullptr;
    writePosition = nullptr;
    keptPosition = 0;
}

}  // namespace shell
