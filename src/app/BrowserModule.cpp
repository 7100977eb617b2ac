// The web engine's side of the browser view: Qt WebEngine's Quick view, drawn in software as a widget like any other
// into the main window's own raster image, so the main window stays one native window whose repaints never go
// through OpenGL and show what the view last drew without drawing the page again; the page is not drawn while the
// web-page window is hidden or covered by other windows. A guarded page in a profile kept in memory, with the
// bundled pages.
#include "app/BrowserModule.h"

#include <QApplication>
#include <QBuffer>
#include <QPointer>
#include <QQuickItem>
#include <QQmlComponent>
#include <QQuickWidget>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QRegion>
#include <QWebEngineLoadingInfo>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QTimer>
#include <QWidget>

namespace {

using app::BrowserHooks;

// Serves the pages that come with the program.
class BundledPages : public QWebEngineUrlSchemeHandler {
public:
    BundledPages(std::function<QByteArray(const QUrl&)> page, QObject* parent)
        : QWebEngineUrlSchemeHandler(parent), page_(std::move(page)) {}
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QByteArray html = page_ ? page_(job->requestUrl()) : QByteArray();
        if (html.isEmpty()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* buffer = new QBuffer(job);
        buffer->setData(html);
        buffer->open(QIODevice::ReadOnly);
        job->reply(QByteArrayLiteral("text/html"), buffer);
    }

private:
    std::function<QByteArray(const QUrl&)> page_;
};

// A scheme is known to the web engine if it is registered before the engine first starts, which the first profile
// does; the module is loaded after the program has started, and this runs just before that profile is made.
void registerBundledScheme(const QByteArray& name) {
    static bool registered = false;
    if (registered) return;
    registered = true;
    QWebEngineUrlScheme scheme{name};
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

// What the page may open, and what the program hears of its loads: the view's QML file calls these.
class PageGuard : public QObject {
    Q_OBJECT
public:
    PageGuard(const BrowserHooks& hooks, QObject* parent) : QObject(parent), hooks_(hooks) {}

    Q_INVOKABLE bool allows(const QUrl& url, bool mainFrame) const {
        if (hooks_.allowedAddress && hooks_.allowedAddress(url)) return true;
        // Frames inside a page may start empty.
        return !mainFrame && url.scheme() == u"about";
    }
    Q_INVOKABLE void loadingChanged(int status, const QUrl& address) const {
        if (status == QWebEngineLoadingInfo::LoadStartedStatus) {
            if (hooks_.loadStarted) hooks_.loadStarted();
        } else if (hooks_.loadFinished) {
            hooks_.loadFinished(address);
        }
    }
    Q_INVOKABLE void progressChanged(int progress) const {
        if (hooks_.loadProgress) hooks_.loadProgress(progress);
    }
    Q_INVOKABLE void addressChanged() const {
        if (hooks_.urlChanged) hooks_.urlChanged();
    }

private:
    BrowserHooks hooks_;
};

// The view draws in software, chosen once, before the first view exists.
void chooseDrawing() {
    static bool chosen = false;
    if (chosen) return;
    chosen = true;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// One profile for the run, kept in memory only, with the bundled pages; the view refuses downloads.
QPointer<QQuickWebEngineProfile>& theProfile() {
    static QPointer<QQuickWebEngineProfile> profile;
    return profile;
}

QQuickWebEngineProfile* guardedProfile(const BrowserHooks& hooks) {
    QPointer<QQuickWebEngineProfile>& profile = theProfile();
    if (profile) return profile;
    registerBundledScheme(hooks.bundledScheme);
    chooseDrawing();
    profile = new QQuickWebEngineProfile(qApp);
    profile->setHttpCacheType(QQuickWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::NoPersistentCookies);
    profile->installUrlSchemeHandler(hooks.bundledScheme, new BundledPages(hooks.bundledPage, profile));
    return profile;
}

// Whether any of the widget is left to see: it is shown, and neither its ancestors' edges nor a sibling of one of
// them stacked above it (another child window in the main window's area) hides all of it.
bool anyOfItSeen(const QWidget* widget) {
    if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0) return false;
    QRegion seen(widget->rect());
    for (const QWidget* w = widget; !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (!parent) break;
        seen &= QRegion(QRect(widget->mapFrom(parent, QPoint()), parent->size()));
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && !above->isWindow() && above->isVisible())
                seen -= QRegion(QRect(widget->mapFrom(parent, above->pos()), above->size()));
        }
        if (seen.isEmpty()) return false;
    }
    return !seen.isEmpty();
}

// The view inside the web-page window; the widget owns the view and its page, and this. The page is told it is
// hidden while no part of the widget can be seen, and the view then draws nothing.
class QuickBrowser final : public QObject, public app::BrowserView {
public:
    QuickBrowser(QWidget* parent, const BrowserHooks& hooks) {
        QQuickWebEngineProfile* profile = guardedProfile(hooks);
        const QUrl source(QStringLiteral("qrc:/voltarune/BrowserView.qml"));
        view_ = new QQuickWidget(parent);
        view_->setResizeMode(QQuickWidget::SizeRootObjectToView);
        auto* component = new QQmlComponent(view_->engine(), source, view_);
        if (QObject* root = component->createWithInitialProperties(
                {{QStringLiteral("guard"), QVariant::fromValue<QObject*>(new PageGuard(hooks, this))},
                 {QStringLiteral("profile"), QVariant::fromValue(profile)}}))
            view_->setContent(source, component, root);
        view_->setFocusPolicy(Qt::StrongFocus);
        setParent(view_);
        // Anything that moves, shows, hides or restacks a widget may uncover the view or cover it: it looks again
        // once the change is done.
        qApp->installEventFilter(this);
        lookAgain();
    }
    ~QuickBrowser() override { qApp->removeEventFilter(this); }

    // Whether the view's QML file loaded (it needs Qt WebEngine's QML modules at run time).
    bool ready() const { return page() != nullptr; }

    QWidget* widget() override { return view_; }
    void load(const QUrl& url) override {
        if (QQuickItem* p = page()) p->setProperty("url", url);
    }
    void back() override {
        if (QQuickItem* p = page()) QMetaObject::invokeMethod(p, "goBack");
    }
    void forward() override {
        if (QQuickItem* p = page()) QMetaObject::invokeMethod(p, "goForward");
    }
    bool canGoBack() const override { return page() && page()->property("canGoBack").toBool(); }
    bool canGoForward() const override { return page() && page()->property("canGoForward").toBool(); }
    bool pageShown() const override { return page() && page()->isVisible(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::ZOrderChange:
            case QEvent::WindowStateChange:
            case QEvent::ParentChange:
                if (watched->isWidgetType()) lookAgain();
                break;
            default:
                break;
        }
        return false;
    }

private:
    QQuickItem* page() const { return view_ ? view_->rootObject() : nullptr; }

    void lookAgain() {
        if (looking_) return;
        looking_ = true;
        QTimer::singleShot(0, this, [this] {
            looking_ = false;
            if (QQuickItem* p = page()) {
                const bool seen = anyOfItSeen(view_);
                if (p->isVisible() != seen) p->setVisible(seen);
            }
        });
    }

    QPointer<QQuickWidget> view_;
    bool looking_ = false;
};

}  // namespace

// Null when the view cannot be made: the window then says that web pages are not available.
extern "C" Q_DECL_EXPORT app::BrowserView* voltarune_create_browser(QWidget* parent, const BrowserHooks& hooks) {
    auto* browser = new QuickBrowser(parent, hooks);
    if (browser->ready()) return browser;
    delete browser->widget();
    return nullptr;
}

// The profile goes after every page that uses it.
extern "C" Q_DECL_EXPORT void voltarune_release_web_engine() {
    delete theProfile().data();
}

#include "BrowserModule.moc"
