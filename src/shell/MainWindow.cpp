// The main window and the start-up sequence.
#include "shell/MainWindow.h"

#include "drawing/Context.h"
#include "platform/forms/Desktop.h"
#include "platform/forms/StandardIcons.h"
#include "platform/forms/MsgBox.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/ToolbarDispatch.h"
#include "shell/UserWork.h"
#include "shell/WebPageRules.h"

#include <functional>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace shell {

namespace {

// The single-instance lock. On Unix it is an advisory lock on a file: the system drops it when the process ends,
// however it ends, so it is never stale, and taking it writes nothing (a lock file's contents are synced to disk,
// which can hold the first frame back for tens of milliseconds).
class InstanceLock {
public:
    explicit InstanceLock(const QString& path) : path_(path) {
#ifdef Q_OS_UNIX
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
#else
        file_ = std::make_unique<QLockFile>(path);
        // No time limit: only a lock whose process has gone counts as stale.
        file_->setStaleLockTime(0);
        if (!file_->tryLock(0)) file_.reset();
#endif
    }
    ~InstanceLock() {
#ifdef Q_OS_UNIX
        if (fd_ < 0) return;
        // Removed while still held, so no later start can lock the file of a lock on its way out.
        QFile::remove(path_);
        ::close(fd_);
#endif
    }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool held() const {
#ifdef Q_OS_UNIX
        return fd_ >= 0;
#else
        return file_ != nullptr;
#endif
    }

private:
    QString path_;
#ifdef Q_OS_UNIX
    int fd_ = -1;
#else
    std::unique_ptr<QLockFile> file_;
#endif
};

std::function<void(MainWindow&)> menuBuilder;
std::vector<std::function<void(QWidget&)>> windowPreparers;
std::function<void(int&)> toolbarHandler;
QString lockPath;
std::unique_ptr<InstanceLock> lock;

// Simple drawn glyphs for the toolbar, so the program ships no image files of its own for them.
QIcon toolbarIcon(int button) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 90), 2));
    switch (button) {
        case 1:  // printer
            p.drawRect(5, 9, 14, 8);
            p.drawRect(8, 4, 8, 5);
            p.drawRect(8, 15, 8, 5);
            break;
        case 2:  // two sheets
            p.drawRect(4, 4, 10, 13);
            p.fillRect(9, 8, 11, 13, Qt::white);
            p.drawRect(9, 8, 11, 13);
            break;
        case 3:  // notes
            p.drawRect(5, 3, 14, 18);
            for (int y = 8; y <= 16; y += 4) p.drawLine(8, y, 16, y);
            break;
        case 4:  // calculator
            p.drawRect(6, 3, 12, 18);
            p.drawRect(8, 5, 8, 4);
            p.drawPoint(9, 13);
            p.drawPoint(12, 13);
            p.drawPoint(15, 13);
            p.drawPoint(9, 17);
            p.drawPoint(12, 17);
            p.drawPoint(15, 17);
            break;
        case 5:  // graph
            p.drawLine(4, 20, 20, 20);
            p.drawLine(4, 20, 4, 4);
            p.drawPolyline(QPolygon({QPoint(5, 17), QPoint(9, 10), QPoint(13, 14), QPoint(19, 6)}));
            break;
        case 6:  // smaller: a magnifying glass with a minus
        case 7:  // larger: the same glass with a plus
            p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
            p.setPen(QPen(QColor(30, 30, 90), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(15, 15), QPointF(21, 21));
            p.setPen(QPen(QColor(30, 30, 90), 2));
            p.drawLine(QPointF(7, 10), QPointF(13, 10));
            if (button == 7) p.drawLine(QPointF(10, 7), QPointF(10, 13));
            break;
        default:
            break;
    }
    return QIcon(pm);
}
}  // namespace

QRect childPlaceInArea(const QRect& child, const QSize& area, bool resizable) {
    QRect placed = child;
    if (resizable) placed.setSize(child.size().boundedTo(area));
    return forms::placedInside(placed, QRect(QPoint(0, 0), area));
}

void closeActiveChild(QMdiArea* area) {
    QMdiSubWindow* sub = area ? area->currentSubWindow() : nullptr;
    // A window without a close button (the web-page window) stays open, as it does for the mouse.
    if (!sub || !sub->isVisible() || !(sub->windowFlags() & Qt::WindowCloseButtonHint)) return;
    sub->close();
}

QList<QKeySequence> toolbarShortcuts(int button) {
    switch (button) {
        case ButtonPrint:
            return {QKeySequence::Print};
        case ButtonCopy:
            return {QKeySequence::Copy};
        case ButtonNotes:
            return {QKeySequence(Qt::CTRL | Qt::Key_T)};
        case ButtonCalculations:
            return {QKeySequence(Qt::CTRL | Qt::Key_L)};
        case ButtonGraph:
            return {QKeySequence(Qt::CTRL | Qt::Key_G)};
        case ButtonScaleDown:
            return {QKeySequence::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_0)};
        case ButtonScaleUp:
            return {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)};
        default:
            return {};
    }
}

// A quit asked of the application (the session ending, another program) closes the program as the user's close
// does. It watches the application's events on its own, so the main window's filter never sees the events of its
// own widgets being destroyed.
class QuitRequestFilter : public QObject {
public:
    QuitRequestFilter(QObject* parent, std::function<void()> onQuit) : QObject(parent), onQuit_(std::move(onQuit)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != qApp || event->type() != QEvent::Quit) return false;
        onQuit_();
        return true;
    }

private:
    std::function<void()> onQuit_;
};

// A click into a child window makes it the active window again after the notes, the graph or another top-level
// window had the focus, although the child area never saw a change of its own active child.
class ChildClickFilter : public QObject {
public:
    ChildClickFilter(QObject* parent, QMdiArea* area) : QObject(parent), area_(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType() || !area_) return false;
        for (auto* w = static_cast<QWidget*>(watched); w && w != area_; w = w->parentWidget()) {
            auto* sub = qobject_cast<QMdiSubWindow*>(w);
            if (!sub || !area_->isAncestorOf(sub)) continue;
            auto& reg = forms::FormRegistry::instance();
            if (forms::Form* f = reg.formOfWidget(sub); f && reg.activeForm() != f) vb::guarded([&] { reg.setActive(f); });
            break;
        }
        return false;
    }

private:
    QPointer<QMdiArea> area_;
};

// The child area shows scroll bars only when a child really extends past it: a window placed a few pixels over the
// area's edge (the web-page window's place over the main window) does not make the area scroll.
class ScrollWhenNeeded : public QObject {
public:
    ScrollWhenNeeded(QObject* parent, QMdiArea* area) : QObject(parent), area_(area) {
        area->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (QMdiArea* a = area(); a && watched == a->viewport())
                if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
                    sub->installEventFilter(this);
            break;
        case QEvent::Move:
        case QEvent::Show:
            if (auto* sub = qobject_cast<QMdiSubWindow*>(watched)) keepInside(sub);
            update();
            break;
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::ChildRemoved: update(); break;
        default: break;
        }
        return false;
    }

private:
    static constexpr int kTolerance = 8;  // pixels a child may stand over an edge without scrolling

    // The area while it is whole: its subwindows report their removal while it is being destroyed, when it is no
    // longer a child area.
    QMdiArea* area() const { return qobject_cast<QMdiArea*>(area_.data()); }

    // A child the program places or opens lies inside the area: a doubled screen scale leaves the area too short for
    // the places the windows were designed for. A window larger than the area keeps its top-left corner in view, and
    // one the user may resize is shrunk to the area. The user's own drag goes where the user takes it, and while the
    // area is scrolled the windows move with its contents.
    void keepInside(QMdiSubWindow* sub) {
        QMdiArea* a = area();
        if (!a || placing_ || !sub->isVisible() || sub->isMinimized() || QApplication::mouseButtons() != Qt::NoButton)
            return;
        if (a->horizontalScrollBar()->value() != 0 || a->verticalScrollBar()->value() != 0) return;
        const QRect view = a->viewport()->rect();
        if (view.isEmpty() || withinTolerance(sub->geometry(), view)) return;
        QRect placed = childPlaceInArea(sub->geometry(), view.size(), sub->minimumSize() != sub->maximumSize());
        if (placed == sub->geometry()) return;
        placing_ = true;
        sub->setGeometry(placed);
        placing_ = false;
    }

    void update() {
        QMdiArea* a = area();
        if (!a) return;
        const QRect view = a->viewport()->rect();
        bool past = false;
        for (QMdiSubWindow* sub : a->subWindowList())
            if (sub->isVisible() && !sub->isMinimized() && !withinTolerance(sub->geometry(), view)) past = true;
        const Qt::ScrollBarPolicy policy = past ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        if (a->horizontalScrollBarPolicy() != policy) a->setHorizontalScrollBarPolicy(policy);
        if (a->verticalScrollBarPolicy() != policy) a->setVerticalScrollBarPolicy(policy);
    }

    static bool withinTolerance(const QRect& child, const QRect& view) {
        return view.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(child);
    }

    QPointer<QObject> area_;
    bool placing_ = false;
};

// Escape closes the shared window that has the focus, as a click beside it does.
class SharedWindowEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if (!watched->isWidgetType() || watched != target) return false;
        QWidget* top = static_cast<QWidget*>(watched)->window();
        auto& reg = forms::FormRegistry::instance();
        for (const char* name : {"Theory", "CalcForm", "Plotform", "SubText"}) {
            forms::Form* f = reg.existing(QString::fromLatin1(name));
            if (!f || !f->isLoaded() || f->window() != top) continue;
            vb::guarded([&] {
                if (f->name() == QStringLiteral("Plotform"))
                    hideWindow(f->name());
                else
                    closeWindow(f->name());
            });
            return true;
        }
        return false;
    }
};

// Ctrl+F4, the desktop's key for closing a document window, closes the active child window. Every child's system
// menu offers the key for its own Close, so as a shortcut it is ambiguous and nothing would close: the key is taken
// here before the shortcuts see it. It is taken from whichever control of the main window the window system gives
// it to, the first to see it: the application's own idea of the focus can name another window for a while after
// the activation moved (while a dialog or a menu was open), and a key left to pass then closed nothing.
class CloseChildKey : public QObject {
public:
    CloseChildKey(QObject* parent, QMdiArea* area) : QObject(parent), area_(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F4 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
        if (!area_ || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != area_->window())
            return false;
        event->accept();
        if (type == QEvent::KeyPress && !key->isAutoRepeat()) vb::guarded([&] { closeActiveChild(area_); });
        return true;
    }

private:
    QPointer<QMdiArea> area_;
};

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const double u = size / 16.0;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 128));
        p.drawRoundedRect(QRectF(0.5 * u, 0.5 * u, 15 * u, 15 * u), 3 * u, 3 * u);
        // A lightning stroke over a resistor's zig-zag: the program's subject in one glyph.
        p.setBrush(QColor(255, 255, 0));
        p.drawPolygon(QPolygonF({QPointF(9.5 * u, 1.5 * u), QPointF(4 * u, 9 * u), QPointF(7.5 * u, 9 * u),
                                 QPointF(6 * u, 14.5 * u), QPointF(12 * u, 6.5 * u), QPointF(8.5 * u, 6.5 * u)}));
        icon.addPixmap(pm);
    }
    return icon;
}

void setInstanceLockPath(const QString& path) { lockPath = path; }

QString instanceLockPath() {
    if (!lockPath.isEmpty()) return lockPath;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("voltarune.lock"));
}

void releaseInstanceLock() { lock.reset(); }

void setToolbarHandler(std::function<void(int&)> handler) { toolbarHandler = std::move(handler); }

void runToolbarButton(int button) {
    if (toolbarHandler) vb::guarded([&] { toolbarHandler(button); });
}

void MainWindow::setMenuBuilder(std::function<void(MainWindow&)> builder) { menuBuilder = std::move(builder); }

void MainWindow::setWindowPreparer(std::function<void(QWidget&)> preparer) {
    windowPreparers.clear();
    addWindowPreparer(std::move(preparer));
}

void MainWindow::addWindowPreparer(std::function<void(QWidget&)> preparer) {
    if (preparer) windowPreparers.push_back(std::move(preparer));
}

MainWindow::MainWindow() : forms::Form(QStringLiteral("MDIForm1"), forms::FormKind::Main, 15360, 11520) {}

void MainWindow::createControls(QWidget* client) {
    // Before the first child window's frame asks for its icons.
    forms::keepStandardIcons();
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(client);
    menuBar->setObjectName(QStringLiteral("MenuBar"));
    layout->setMenuBar(menuBar);
    Toolbar1 = new QToolBar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(24, 24));
    Toolbar1->setMovable(false);
    for (int b = 1; b <= kToolbarButtons; ++b) {
        auto* action = Toolbar1->addAction(toolbarIcon(b), ToolbarToolTips[size_t(b - 1)]);
        action->setObjectName(forms::arrayName(QStringLiteral("Button"), b));
        QObject::connect(action, &QAction::triggered, action, [this, b] { Toolbar1_ButtonClick(b); });
        // A hidden button is disabled with its key, so the keys act only where the page offers the button.
        action->setShortcuts(toolbarShortcuts(b));
        QString tip = ToolbarToolTips[size_t(b - 1)];
        if (!action->shortcut().isEmpty())
            tip += QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
        action->setToolTip(tip);
        toolbarButtons[size_t(b - 1)] = action;
    }
    // The toolbar keeps its height when every button is hidden.
    Toolbar1->setMinimumHeight(34);
    layout->addWidget(Toolbar1);
    mdiArea = new QMdiArea(client);
    mdiArea->setObjectName(QStringLiteral("MDIClient"));
    mdiArea->setBackground(QColor(212, 208, 200));
    // Closing a child activates the one the user had before it, as a desktop does, not the next one made.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // Child windows larger than the area (a doubled screen scale) can still be scrolled into view.
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->viewport()->installEventFilter(this);
    new ScrollWhenNeeded(mdiArea, mdiArea);
    layout->addWidget(mdiArea, 1);
    client->installEventFilter(this);
    // Unsaved work is asked about, and the windows close through their forms.
    qApp->installEventFilter(new QuitRequestFilter(client, [this] {
        if (isLoaded()) vb::guarded([&] { unload(); });
    }));
    qApp->installEventFilter(new ChildClickFilter(client, mdiArea));
    qApp->installEventFilter(new SharedWindowEscape(client));
    qApp->installEventFilter(new CloseChildKey(client, mdiArea));
    forms::installDesktopKeys();
    const QIcon icon = programIcon();
    QApplication::setWindowIcon(icon);
    // The controls' design font: captions laid out for it fit their buttons and labels.
    QApplication::setFont(QFont(picture::mappedFontFamily(QStringLiteral("MS Sans Serif")), 8));
    client->setWindowIcon(icon);
    forms::FormRegistry::instance().setMdiArea(mdiArea);
    setToolbarObserver([this](int button, bool visible) {
        if (auto a = toolbarButtons[size_t(button - 1)]) a->setVisible(visible);
    });
    if (menuBuilder) menuBuilder(*this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && mdiArea && watched == mdiArea->viewport()) {
        vb::guarded([&] { MDIForm_Click(); });
    }
    // The window manager has maximised the window: start-up no longer asks for it.
    if (watched == client() && event->type() == QEvent::Resize && maximiseRetries_ > 0 &&
        (window()->windowState() & Qt::WindowMaximized) && window()->size() != unmaximisedSize_)
        maximiseRetries_ = 0;
    if (watched == client() && event->type() == QEvent::Resize && isLoaded()) {
        const QSize s = window()->size();
        recordSize(forms::pixelsToTwips(s.width()), forms::pixelsToTwips(s.height()));
        vb::guarded([&] { Form_Resize(); });
    }
    return QObject::eventFilter(watched, event);
}

void MainWindow::Toolbar1_ButtonClick(int button) { runToolbarButton(button); }

bool MainWindow::CheckAlreadyRunning() {
    lock.reset();
    lock = std::make_unique<InstanceLock>(instanceLockPath());
    if (lock->held()) return true;
    lock.reset();
    forms::MsgBox(QStringLiteral("Your program is already running"), forms::vbOKOnly,
                  QStringLiteral("Invalid User Message."));
    ended_ = true;
    return false;
}

void MainWindow::LoadContentsList() {
    auto& reg = forms::FormRegistry::instance();
    forms::Form* contents = reg.form(QStringLiteral("ElectronicsTreeIndex"));
    if (!contents) return;
    contents->show();
    contents->bringToFront();
    contents->setCaption(QStringLiteral("Contents : ") + ProgramTitle);
}

void MainWindow::Form_Load() {
    forms::FormRegistry::instance().setMainForm(this);
    drawing::YScale = 1;
    ProgramTitle = QStringLiteral("Voltarune V10");
    if (!CheckAlreadyRunning()) return;
    setCaption(ProgramTitle + QStringLiteral(" : FREE download software for Professional Engineers and Hobbyists."));
    window()->setWindowTitle(Caption());
    LoadContentsList();
    ParagraphBreak = QStringLiteral("\n\n");
    NonTopicFormCount = 3;
    for (int b = 1; b <= kToolbarButtons; ++b) setToolbarButtonVisible(b, false);
    for (const auto& prepare : windowPreparers) prepare(*window());
    // Maximised before it is first mapped, so the window manager never places it at its design size.
    window()->setWindowState(window()->windowState() | Qt::WindowMaximized);
    // Only a window manager drops the state; headless there is none to ask again.
    maximiseRetries_ = QGuiApplication::platformName() == QStringLiteral("offscreen") ? 0 : 25;
    unmaximisedSize_ = window()->size();
    show();
    // Some window managers drop the state the window was mapped with when they first manage it: ask again until
    // the window is maximised, for a few seconds at most.
    auto* retry = new QTimer(client());
    retry->setInterval(400);
    QObject::connect(retry, &QTimer::timeout, retry, [this, retry] {
        if (maximiseRetries_-- <= 0 || !window()) {
            retry->deleteLater();
            return;
        }
        if (!(window()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
            window()->setWindowState(window()->windowState() | Qt::WindowMaximized);
    });
    retry->start();
    auto& reg = forms::FormRegistry::instance();
    if (forms::Form* web = reg.form(QStringLiteral("SponsorWebSite"))) {
        if (auto* page = dynamic_cast<WebPageForm*>(web)) {
            page->showAtStartUp();
        } else {
            web->show();
            web->bringToFront();
        }
    }
    if (forms::Form* splash = reg.form(QStringLiteral("Copy_right"))) {
        splash->show();
        splash->bringToFront();
    }
}

void MainWindow::Form_Resize() {
    closeWindow(QStringLiteral("InputForm"));
    closeWindow(QStringLiteral("Theory"));
    closeWindow(QStringLiteral("CalcForm"));
    hideWindow(QStringLiteral("Plotform"));
    closeWindow(QStringLiteral("SubText"));
}

void MainWindow::MDIForm_Click() {
    closeWindow(QStringLiteral("Theory"));
    closeWindow(QStringLiteral("CalcForm"));
    hideWindow(QStringLiteral("Plotform"));
    closeWindow(QStringLiteral("SubText"));
}

void MainWindow::Form_QueryUnload(bool& cancel) {
    // Unsaved work in an editor is never closed away without asking.
    if (!mayCloseProgram()) {
        cancel = true;
        return;
    }
    for (const char* name : {"CalcForm", "SubText", "Plotform", "InputForm", "Theory"})
        closeWindow(QString::fromLatin1(name));
}

void MainWindow::Form_Unload() {
    releaseInstanceLock();
    // Leaves the event loop at once: a quit would first ask every window to close, and the windows close through
    // their forms rather than accept a close event, which would cancel it.
    QCoreApplication::exit(0);
}

}  // namespace shell
