// The web-page window: the maker's bundled pages and the web, with navigation limited to what the window may open.
#include "app/WebPage.h"

#include "app/BrowserModule.h"

#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLibrary>
#include <QMdiArea>
#include <QOpenGLContext>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <set>
#include <utility>
#include <vector>

#ifdef VOLTARUNE_HAS_WEBENGINE
// The toolkit's one context that every OpenGL context of the run shares its textures with.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE
#endif

namespace app {

namespace {

// Waits until every top-level window shown at start-up has been exposed, and so painted, then runs its tasks once,
// in the order they were asked for.
class FirstFrameWatcher : public QObject {
public:
    // The watcher still waiting, which takes a task asked for meanwhile (null once it has run its tasks or gone).
    static QPointer<FirstFrameWatcher>& waiting() {
        static QPointer<FirstFrameWatcher> watcher;
        return watcher;
    }

    explicit FirstFrameWatcher(QObject* parent) : QObject(parent) {
        waiting() = this;
        // The windows the start-up shows are known once it has returned to the event loop.
        QTimer::singleShot(0, this, [this] { collect(); });
        // A window the window manager never maps does not hold the tasks back for good.
        QTimer::singleShot(kFallbackMs, this, [this] { finish(); });
    }
    void add(QObject* context, std::function<void()> task) { tasks_.push_back({context, std::move(task)}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            // The expose paints the window before the event returns: look again on the next turn.
            QTimer::singleShot(0, this, [this, w = QPointer<QObject>(watched)] {
                if (auto* window = qobject_cast<QWindow*>(w.data()); window && window->isExposed()) {
                    window->removeEventFilter(this);
                    windows_.erase(window);
                }
                if (collected_ && windows_.empty()) finish();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kFallbackMs = 3000;

    void collect() {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible() && !window->isExposed()) {
                window->installEventFilter(this);
                windows_.insert(window);
            }
        collected_ = true;
        if (windows_.empty()) finish();
    }

    void finish() {
        if (done_) return;
        done_ = true;
        if (waiting() == this) waiting() = nullptr;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (windows_.count(window)) window->removeEventFilter(this);
        windows_.clear();
        // A task whose context has gone is left out.
        for (auto& [context, task] : tasks_)
            if (context && task) vb::guarded(task);
        tasks_.clear();
        deleteLater();
    }

    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> tasks_;
    std::set<QWindow*> windows_;
    bool collected_ = false;
    bool done_ = false;
};

QIcon drawnIcon(int kind) {
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 90), 2));
    switch (kind) {
        case 0:
            p.drawPolyline(QPolygon({QPoint(12, 4), QPoint(6, 10), QPoint(12, 16)}));
            break;  // back
        case 1:
            p.drawPolyline(QPolygon({QPoint(8, 4), QPoint(14, 10), QPoint(8, 16)}));
            break;  // forward
        case 2:
            p.drawRect(4, 3, 12, 14);
            p.drawLine(7, 7, 13, 7);
            p.drawLine(7, 11, 13, 11);
            break;  // directory
        default:
            p.drawRect(3, 4, 14, 11);
            p.drawLine(6, 8, 14, 8);
            break;  // notice board
    }
    return QIcon(pm);
}

#ifdef VOLTARUNE_HAS_WEBENGINE
QOpenGLContext* sharedContext = nullptr;

void releaseSharedContext() {
    if (QOpenGLContext::globalShareContext() == sharedContext) qt_gl_set_global_share_context(nullptr);
    delete sharedContext;
    sharedContext = nullptr;
}

// The web engine asks for the context every OpenGL context of the run shares its textures with, before its first
// view: the browser draws in software, inside the main window's own raster image, so the context is there but never
// made, and nothing of the run goes through OpenGL.
void shareOpenGLContexts() {
    if (QOpenGLContext::globalShareContext()) return;
    sharedContext = new QOpenGLContext;
    sharedContext->setFormat(QSurfaceFormat::defaultFormat());
    qt_gl_set_global_share_context(sharedContext);
    // Gone with the application, after the web engine's own clean-up, which is registered after this.
    qAddPostRoutine(releaseSharedContext);
}
#endif

// The web engine's module, loaded once, beside the program (or where the build put it).
struct BrowserModule {
    app::CreateBrowserFunction create = nullptr;
    app::ReleaseEngineFunction release = nullptr;
};

// Loads the module on the first call that asks for it; a call with load false only says what was loaded.
const BrowserModule& browserModule(bool load = true) {
    static BrowserModule module;
    static bool tried = false;
    if (tried || !load) return module;
    tried = true;
    module = [] {
        BrowserModule m;
#ifdef VOLTARUNE_HAS_WEBENGINE
        shareOpenGLContexts();
        QStringList folders{QCoreApplication::applicationDirPath()};
#ifdef VOLTARUNE_WEBVIEW_DIR
        folders << QStringLiteral(VOLTARUNE_WEBVIEW_DIR);
#endif
        for (const QString& folder : folders) {
            // The library stays loaded for the rest of the run.
            auto* library = new QLibrary(folder + u'/' + QLatin1String(app::BrowserModuleName), qApp);
            if (!library->load()) {
                delete library;
                continue;
            }
            m.create = reinterpret_cast<app::CreateBrowserFunction>(library->resolve(app::CreateBrowserSymbol));
            m.release = reinterpret_cast<app::ReleaseEngineFunction>(library->resolve(app::ReleaseEngineSymbol));
            if (m.create && m.release) break;
            m = {};
        }
#endif
        return m;
    }();
    return module;
}

}  // namespace

SponsorWebSite::SponsorWebSite()
    : shell::WebPageForm(QStringLiteral("SponsorWebSite"), forms::FormKind::MdiChild, 13680, 10260) {
    setCaption(QStringLiteral("Voltarune on the web"));
}

void SponsorWebSite::createControls(QWidget* client) {
    // No control box: the window stays open for the whole run.
    if (QWidget* w = window(); w && w != client)
        w->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(6);

    Toolbar1 = new QToolBar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setFixedHeight(forms::twipsToPixels(660));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const char* captions[4] = {"Back", "Forward", "Directory", "Notice Board"};
    for (int b = 1; b <= 4; ++b) {
        QAction* a = Toolbar1->addAction(drawnIcon(b - 1), QString::fromLatin1(captions[b - 1]));
        a->setObjectName(forms::arrayName(QStringLiteral("Button"), b));
        QObject::connect(a, &QAction::triggered, a, [this, b] { vb::guarded([&] { Toolbar1_ButtonClick(b); }); });
        ToolbarButtons[size_t(b - 1)] = a;
    }
    ToolbarButtons[0]->setEnabled(false);
    ToolbarButtons[1]->setEnabled(false);

    ProgressBar1 = new QProgressBar(Toolbar1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setFixedWidth(forms::twipsToPixels(2535));
    ProgressBar1->setTextVisible(false);
    // A widget on a toolbar is shown and hidden through its action.
    progressAction_ = Toolbar1->addWidget(ProgressBar1);
    progressAction_->setVisible(false);

    Picture1 = new QLabel(Toolbar1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(drawnIcon(3).pixmap(32, 32));
    Toolbar1->addWidget(Picture1);

    Text1 = new QLineEdit(Toolbar1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMinimumWidth(forms::twipsToPixels(3615));
    Text1->setText(shell::homePageAddress());
    Toolbar1->addWidget(Text1);
    QObject::connect(Text1, &QLineEdit::returnPressed, Text1, [this] { vb::guarded([&] { Command1_Click(); }); });

    Command1 = new QPushButton(QStringLiteral("Check out your website."), Toolbar1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Toolbar1->addWidget(Command1);
    QObject::connect(Command1, &QPushButton::clicked, Command1, [this] { vb::guarded([&] { Command1_Click(); }); });
    layout->addWidget(Toolbar1);

    auto* placeholder = new QLabel(QStringLiteral("Loading..."), client);
    placeholder->setObjectName(QStringLiteral("WebBrowser1"));
    placeholder->setAlignment(Qt::AlignCenter);
    WebBrowser1 = placeholder;
    layout->addWidget(placeholder, 1);

    StatusBar1 = new QStatusBar(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(forms::twipsToPixels(255) + 4);
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel1 = new QLabel(StatusBar1);
    StatusPanel1->setObjectName(QStringLiteral("Panel1"));
    StatusBar1->addWidget(StatusPanel1, 1);
    layout->addWidget(StatusBar1);

    // The web engine takes longer to start than the whole program: the user sees the windows first.
    afterFirstFrame(client, [this] { createView(); });
}

bool SponsorWebSite::hasBrowser() const {
    return browser() != nullptr;
}

bool SponsorWebSite::pageShown() const {
    const BrowserView* view = browser();
    return view && view->pageShown();
}

BrowserView* SponsorWebSite::browser() const {
    // The interface lives as long as its widget.
    return browserWidget_ ? browser_ : nullptr;
}

void SponsorWebSite::createView() {
    if (!client() || hasBrowser()) return;
    const BrowserModule& module = browserModule();
    if (!module.create) {
        if (auto* label = qobject_cast<QLabel*>(WebBrowser1.data()))
            label->setText(QStringLiteral("Web pages are not available in this build."));
        return;
    }
    BrowserHooks hooks;
    hooks.bundledScheme = QByteArray(shell::BundledScheme);
    hooks.bundledPage = [](const QUrl& url) { return shell::bundledPage(url); };
    hooks.allowedAddress = [](const QUrl& url) { return shell::isAllowedAddress(url); };
    hooks.loadStarted = [this] { vb::guarded([&] { WebBrowser1_DownloadBegin(); }); };
    hooks.loadProgress = [this](int p) { vb::guarded([&] { WebBrowser1_ProgressChange(p, 100); }); };
    hooks.loadFinished = [this](const QUrl& address) {
        vb::guarded([&] {
            WebBrowser1_DownloadComplete();
            WebBrowser1_NavigateComplete2(address);
            updateCommandStates();
        });
    };
    hooks.urlChanged = [this] { vb::guarded([&] { updateCommandStates(); }); };
    BrowserView* view = module.create(client(), hooks);
    if (!view) {
        if (auto* label = qobject_cast<QLabel*>(WebBrowser1.data()))
            label->setText(QStringLiteral("Web pages are not available in this build."));
        return;
    }
    QWidget* widget = view->widget();
    widget->setObjectName(QStringLiteral("WebBrowser1"));
    QWidget* placeholder = WebBrowser1;
    if (auto* layout = client()->layout()) layout->replaceWidget(placeholder, widget);
    if (placeholder) placeholder->deleteLater();
    WebBrowser1 = widget;
    browserWidget_ = widget;
    browser_ = view;
    if (pending_.isValid()) {
        const QUrl url = pending_;
        pending_.clear();
        view->load(url);
    }
}

void SponsorWebSite::navigate(const QUrl& url) {
    if (!shell::isAllowedAddress(url)) {
        setStatusText(QStringLiteral("That address cannot be opened here."));
        return;
    }
    requested_ = url;
    if (BrowserView* view = browser()) {
        view->load(url);
        return;
    }
    pending_ = url;
}

void SponsorWebSite::navigateHome() {
    navigate(QUrl(shell::homePageAddress()));
}

QString SponsorWebSite::statusText() const {
    return StatusPanel1 ? StatusPanel1->text() : QString();
}

void SponsorWebSite::setStatusText(const QString& text) {
    if (StatusPanel1) StatusPanel1->setText(text);
}

void SponsorWebSite::fillMdiArea() {
    QMdiArea* area = forms::FormRegistry::instance().mdiArea();
    if (!area) return;
    // Filling the client area rather than maximising: a maximised child would maximise every topic window after it.
    move(0, 0);
    setSize(forms::pixelsToTwips(area->viewport()->width()), forms::pixelsToTwips(area->viewport()->height()));
}

void SponsorWebSite::Form_Load() {
    fillMdiArea();
    // The main window is maximised after this window has loaded: keep filling its area until the program places it.
    fillsArea_ = true;
    if (QMdiArea* area = forms::FormRegistry::instance().mdiArea(); area && client())
        shell::followWindow(area->viewport(), client(), [this] {
            if (fillsArea_) fillMdiArea();
        });
    navigate(QUrl(shell::directoryPageAddress()));
}

void SponsorWebSite::showAtStartUp() {
    afterFirstFrame(this, [this] {
        show();
        bringToFront();
        // The splash stays on top, as start-up left it.
        if (forms::Form* splash = forms::FormRegistry::instance().existing(QStringLiteral("Copy_right")))
            splash->bringToFront();
    });
}

void SponsorWebSite::Form_Activate() {
    shell::CurrentForm = this;
    shell::SetUpNonTopicWindow();
}

void SponsorWebSite::ShowNoticeBoard(int force) {
    fillsArea_ = false;
    if (forms::Form* main = forms::FormRegistry::instance().mainForm()) {
        move(-60, -60);
        setSize(main->Width() - 100, main->Height() - 1200);
    }
    if (shell::keepsUserPage(force, statusText())) return;
    navigate(QUrl(shell::noticeBoardAddress()));
}

void SponsorWebSite::Toolbar1_ButtonClick(int button) {
    vb::skip([&] { setStatusText(QString()); });
    BrowserView* view = browser();
    if (button == 1 && view) view->back();
    if (button == 2 && view) view->forward();
    if (button == 3) navigate(QUrl(shell::directoryPageAddress()));
    if (button == 4) navigate(QUrl(shell::noticeBoardAddress()));
}

void SponsorWebSite::Command1_Click() {
    if (!Text1) return;
    if (const auto url = shell::acceptedAddress(Text1->text()))
        navigate(*url);
    else
        setStatusText(QStringLiteral("That address cannot be opened here."));
}

void SponsorWebSite::WebBrowser1_ProgressChange(int progress, int maximum) {
    if (!ProgressBar1) return;
    const shell::ProgressState state = shell::progressFor(progress, maximum);
    ProgressBar1->setMaximum(state.maximum);
    ProgressBar1->setValue(state.value);
}

void SponsorWebSite::WebBrowser1_CommandStateChange(int command, bool enable) {
    if (command == 1 && ToolbarButtons[1]) ToolbarButtons[1]->setEnabled(enable);
    if (command == 2 && ToolbarButtons[0]) ToolbarButtons[0]->setEnabled(enable);
}

void SponsorWebSite::updateCommandStates() {
    if (BrowserView* view = browser()) {
        WebBrowser1_CommandStateChange(1, view->canGoForward());
        WebBrowser1_CommandStateChange(2, view->canGoBack());
    }
}

void SponsorWebSite::WebBrowser1_DownloadBegin() {
    if (progressAction_) progressAction_->setVisible(true);
}

void SponsorWebSite::WebBrowser1_DownloadComplete() {
    if (progressAction_) progressAction_->setVisible(false);
}

bool SponsorWebSite::progressShown() const {
    return progressAction_ && progressAction_->isVisible();
}

void SponsorWebSite::WebBrowser1_NavigateComplete2(const QUrl& address) {
    const QString text = address.toString();
    if (text == shell::directoryPageAddress()) return;
    setStatusText(text);
}

void afterFirstFrame(QObject* context, std::function<void()> task) {
    FirstFrameWatcher* watcher = FirstFrameWatcher::waiting();
    if (!watcher) watcher = new FirstFrameWatcher(qApp);
    watcher->add(context, std::move(task));
}

void releaseWebEngine() {
    auto* web =
        dynamic_cast<SponsorWebSite*>(forms::FormRegistry::instance().existing(QStringLiteral("SponsorWebSite")));
    if (web) web->releaseView();
    // The profile goes after every page that uses it; a run that never loaded the module has none.
    if (const BrowserModule& module = browserModule(false); module.release) module.release();
}

void SponsorWebSite::releaseView() {
    BrowserView* view = browser();
    if (!view) return;
    QWidget* widget = view->widget();
    // The placeholder takes the view's place, so a later set-up can make a view again.
    auto* placeholder = new QLabel(client());
    placeholder->setObjectName(QStringLiteral("WebBrowser1"));
    if (QLayout* layout = client() ? client()->layout() : nullptr) layout->replaceWidget(widget, placeholder);
    WebBrowser1 = placeholder;
    browser_ = nullptr;
    delete widget;
}

void registerWebPageWindow(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("SponsorWebSite"), [] { return std::make_unique<SponsorWebSite>(); });
}

}  // namespace app
