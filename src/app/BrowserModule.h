// The browser view the web-page window shows: the web engine lives in a module of its own, loaded when first needed.
#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>

class QWidget;

namespace app {

// What the program tells the browser: the pages it bundles and the addresses it may open, and what it hears back.
struct BrowserHooks {
    QByteArray bundledScheme;
    std::function<QByteArray(const QUrl&)> bundledPage;
    std::function<bool(const QUrl&)> allowedAddress;
    std::function<void()> loadStarted;
    std::function<void(int)> loadProgress;
    std::function<void(const QUrl&)> loadFinished;
    std::function<void()> urlChanged;
};

// One browser view; deleting its widget deletes the view, its page and this interface with it.
class BrowserView {
public:
    virtual ~BrowserView() = default;
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    // Whether the page is drawn: it is not while no part of the view can be seen.
    virtual bool pageShown() const = 0;
};

// The module's two entry points, looked up by these names.
using CreateBrowserFunction = BrowserView* (*)(QWidget* parent, const BrowserHooks& hooks);
using ReleaseEngineFunction = void (*)();
inline constexpr char CreateBrowserSymbol[] = "voltarune_create_browser";
inline constexpr char ReleaseEngineSymbol[] = "voltarune_release_web_engine";
// The module's file, beside the program.
inline constexpr char BrowserModuleName[] = "voltarune_webview";

}  // namespace app
