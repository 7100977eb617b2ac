// The web engine's side of the browser view: Qt WebEngine's Quick view in a native window of its own, shown inside
// the web-page window through a window container, so the main window stays a raster window whose repaints never go
// through OpenGL; a guarded page in a profile kept in memory, with the bundled pages.
#include "app/BrowserModule.h"

#include <QApplication>
#include <QBuffer>
#include <QOpenGLContext>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QWebEngineLoadingInfo>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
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

// The view draws through OpenGL when the program made a context it can share before this module was loaded;
// without one (headless, or no OpenGL) it draws in software. Either is chosen once, before the first view exists.
void chooseDrawing() {
    static bool chosen = false;
    if (chosen) return;
    chosen = true;
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (!shared || !shared->isValid()) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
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

// The view's window inside a container widget; the container owns the window, which owns the page, and this.
class QuickBrowser final : public QObject, public app::BrowserView {
public:
    QuickBrowser(QWidget* parent, const BrowserHooks& hooks) {
        QQuickWebEngineProfile* profile = guardedProfile(hooks);
        view_ = new QQuickView;
        view_->setResizeMode(QQuickView::SizeRootObjectToView);
        view_->setInitialProperties(
            {{QStringLiteral("guard"), QVariant::fromValue<QObject*>(new PageGuard(hooks, this))},
             {QStringLiteral("profile"), QVariant::fromValue(profile)}});
        view_->setSource(QUrl(QStringLiteral("qrc:/voltarune/BrowserView.qml")));
        container_ = QWidget::createWindowContainer(view_, parent);
        container_->setFocusPolicy(Qt::StrongFocus);
        setParent(container_);
    }

    // Whether the view's QML file loaded (it needs Qt WebEngine's QML modules at run time).
    bool ready() const { return page() != nullptr; }

    QWidget* widget() override { return container_; }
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

private:
    QQuickItem* page() const { return view_ ? view_->rootObject() : nullptr; }

    QPointer<QQuickView> view_;
    QWidget* container_ = nullptr;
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
