// Benchmark (not a test): start-up to the first frame on screen, then a quit. With --bare, a plain Qt MDI window with
// as many menus, toolbar buttons and tree rows stands in for the program. Run both in turn:
//   farm-bench --vs 'build-release/bench/bench_startup --bare' -- build-release/bench/bench_startup
// With --exit the process ends at the first frame, so whole-process counts (perf stat -e instructions) are its own.
// Two lines: when the main window has first been painted, and the first frame of every window shown (the splash too).
// With --repaints N the process goes on instead: once the program's web page has its browser and has loaded its page
// (the bare window at once), it repaints the whole main window N times, every native window in it drawn again in
// full and flushed to the window system, and prints their wall and processor time (every thread of the process),
// how many native windows and painted widgets a repaint took, and whether the main window is still the window first
// mapped, maximised.
#include "app/Registration.h"
#include "app/WebPage.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kMenus = 9, kMenuItems = 14, kToolbarButtons = 18, kTreeRows = 1051, kTreeChildren = 20;

QMainWindow* bareWindow() {
    auto* window = new QMainWindow;
    for (int m = 0; m < kMenus; ++m) {
        QMenu* menu = window->menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
        for (int i = 0; i < kMenuItems; ++i) menu->addAction(QStringLiteral("Item %1").arg(i));
    }
    QToolBar* toolbar = window->addToolBar(QStringLiteral("Toolbar"));
    for (int b = 0; b < kToolbarButtons; ++b) toolbar->addAction(QStringLiteral("B%1").arg(b));
    auto* area = new QMdiArea;
    window->setCentralWidget(area);
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    QTreeWidgetItem* parent = nullptr;
    for (int i = 0; i < kTreeRows; ++i) {
        if (i % kTreeChildren == 0) {
            parent = new QTreeWidgetItem(tree, {QStringLiteral("Heading %1").arg(i)});
            continue;
        }
        new QTreeWidgetItem(parent, {QStringLiteral("Page %1").arg(i)});
    }
    area->addSubWindow(tree)->show();
    window->showMaximized();
    return window;
}

// Tells when a window's first expose has been handled, that is when the window has been painted: the filter sends
// the expose on to the window itself and notes the time once it returns.
class PaintedWatch : public QObject {
public:
    PaintedWatch(QWindow* window, std::function<void()> painted) : painted_(std::move(painted)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || !window) return QObject::eventFilter(watched, event);
        window->removeEventFilter(this);
        QCoreApplication::sendEvent(window, event);
        if (window->isExposed()) painted_();
        return true;
    }

private:
    std::function<void()> painted_;
};

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Counts the paint events the widgets receive, whichever widget it is.
class PaintCount : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) ++count;
        return QObject::eventFilter(watched, event);
    }
};

// The windows of the window system the main window shows: its own, each widget's with a native window of its own, and
// every other window inside it (the browser's, where it has one), each as the window system knows it.
std::vector<QWindow*> nativeWindows(QWidget* window) {
    std::vector<QWindow*> out;
    QWindow* top = window->windowHandle();
    if (!top) return out;
    for (QWindow* w : QGuiApplication::allWindows()) {
        if (!w->isVisible() || !w->isExposed()) continue;
        for (QWindow* up = w; up; up = up->parent())
            if (up == top) {
                out.push_back(w);
                break;
            }
    }
    return out;
}

// Repaints the whole window `count` times, every native window in it in full: every widget shown in it marked for
// repainting all over, then each native window (the main window's, its native widgets', the browser's where it has
// one) told to update, so that all of them draw and show themselves again; then the events that follow are
// handled. Prints the time taken (every thread of the process counted, so the browser's drawing too) and the widgets
// painted a repaint, then quits.
void timeRepaints(QWidget* window, WId firstWindow, int count, const char* who) {
    const std::vector<QWindow*> surfaces = nativeWindows(window);
    std::vector<QWidget*> widgets{window};
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisible()) widgets.push_back(w);
    PaintCount painted;
    qApp->installEventFilter(&painted);
    const auto repaint = [&](int times) {
        for (int round = 0; round < times; ++round) {
            for (QWidget* w : widgets) w->update();
            for (QWindow* w : surfaces) {
                QEvent request(QEvent::UpdateRequest);
                QCoreApplication::sendEvent(w, &request);
            }
            QCoreApplication::processEvents();
        }
    };
    repaint(2);  // caches and buffers warm
    painted.count = 0;
    QElapsedTimer wall;
    const double cpu = processSeconds();
    wall.start();
    repaint(count);
    const double wallMs = double(wall.nsecsElapsed()) * 1e-6, cpuMs = (processSeconds() - cpu) * 1e3;
    qApp->removeEventFilter(&painted);
    const QRect available = window->screen() ? window->screen()->availableGeometry() : QRect();
    const bool maximised =
        (window->windowState() & Qt::WindowMaximized) && window->frameGeometry().width() >= available.width();
    std::printf(
        "%s: %d full repaints of the main window (%dx%d, %d native windows, %d widgets painted a repaint) in %.1f ms "
        "wall, %.1f ms CPU; %s, %s\n",
        who, count, window->width(), window->height(), int(surfaces.size()), count > 0 ? painted.count / count : 0,
        wallMs, cpuMs, window->windowHandle() && window->winId() == firstWindow ? "the window first mapped" : "MADE AGAIN",
        maximised ? "maximised" : "NOT MAXIMISED");
    std::fflush(stdout);
    QCoreApplication::quit();
}

// True once the web page has its browser and its page has loaded (or the program has no web page).
bool pageLoaded() {
    auto* web =
        dynamic_cast<app::SponsorWebSite*>(forms::FormRegistry::instance().existing(QStringLiteral("SponsorWebSite")));
    // The progress bar stays full once a load has ended.
    return !web || (web->hasBrowser() && !web->progressShown() && web->ProgressBar1 &&
                    web->ProgressBar1->value() == web->ProgressBar1->maximum());
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    bool bare = false, exitAtFrame = false;
    int repaints = 0;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--repaints") == 0 && a + 1 < argc) repaints = std::atoi(argv[++a]);
        bare = bare || std::strcmp(argv[a], "--bare") == 0;
        exitAtFrame = exitAtFrame || std::strcmp(argv[a], "--exit") == 0;
    }
    QApplication application(argc, argv);
    const char* who = bare ? "bare window" : "program";
    QWidget* mainWidget = nullptr;
    // Asked for before the start-up, so it is told of the first frame before the web engine starts.
    app::afterFirstFrame(&application, [&] {
        std::printf("%s: first frame after %lld ms\n", who, sinceStart.elapsed());
        std::fflush(stdout);
        // A whole-process count (instructions, processor time) then ends at the first frame.
        if (exitAtFrame) std::_Exit(0);
        if (repaints <= 0 || !mainWidget) {
            QCoreApplication::quit();
            return;
        }
        const WId first = mainWidget->winId();
        // The browser draws its first frames after its page has loaded: a second more lets them settle.
        auto* poll = new QTimer(&application);
        QElapsedTimer waited, loaded;
        waited.start();
        QObject::connect(poll, &QTimer::timeout, poll, [&, poll, first, waited, loaded]() mutable {
            if (!loaded.isValid() && (pageLoaded() || waited.elapsed() > 30000)) loaded.start();
            if (!loaded.isValid() || loaded.elapsed() < 1000) return;
            poll->stop();
            timeRepaints(mainWidget, first, repaints, who);
        });
        poll->start(50);
    });
    std::unique_ptr<QMainWindow> plain;
    if (bare) {
        plain.reset(bareWindow());
    } else {
        auto& registry = forms::FormRegistry::instance();
        app::registerAllWindows(registry);
        app::registerWebPageWindow(registry);
        auto* main = registry.get<shell::MainWindow>(QStringLiteral("MDIForm1"));
        main->load();
        if (main->ended()) return 1;
    }
    // The main window's first paint, on its own: the program shows more windows than the main one (the splash).
    mainWidget = bare ? plain.get() : forms::FormRegistry::instance().mainForm()->window();
    std::unique_ptr<PaintedWatch> watch;
    if (QWindow* handle = mainWidget ? mainWidget->windowHandle() : nullptr)
        watch = std::make_unique<PaintedWatch>(handle, [&] {
            std::printf("%s: main window painted after %lld ms\n", bare ? "bare window" : "program",
                        sinceStart.elapsed());
        });
    const int result = QApplication::exec();
    app::releaseWebEngine();
    return result;
}
