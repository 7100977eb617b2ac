// Benchmark (not a test): one window's first opening in a fresh process, painted. The program starts as pagedump
// starts it (main window loaded and painted, splash closed) and does the idle-time work the program does once its
// first frame is on screen, as a user's first click finds it; then the target opens and its window is painted at
// once. One line gives the milliseconds from the click to the painted window. With --cold the idle-time work is left
// out, as if the click came in the first turn of the event loop.
// usage: bench_first_opening [--cold] TARGET   (a contents position such as 131, or a window name such as GraphEditor)
#include "app/Registration.h"
#include "contents/Dispatch.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/MainWindow.h"
#include "shell/WarmUp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

struct Opening {
    double openMs = 0, paintMs = 0;
};

// The click and the painted window, in a function of their own that nothing else calls, so that a profiler can
// count them alone (bench/opening_instructions.sh switches its count on here): a contents position when position is
// not 0, otherwise the window called target.
[[gnu::noinline]] Opening openAndPaint(const QString& target, int position) {
    QElapsedTimer timer;
    timer.start();
    forms::Form* opened = nullptr;
    if (position != 0) {
        bool blank = false;
        contents::CurrentPosition = position;
        vb::skip([&] { contents::Contents(position, blank); });
        if (!blank) contents::setUpCurrentForm();
        opened = shell::CurrentForm;
    } else {
        opened = forms::FormRegistry::instance().form(target);
        vb::skip([&] { opened->show(); });
    }
    Opening opening;
    opening.openMs = double(timer.nsecsElapsed()) / 1e6;
    if (QWidget* window = opened ? opened->window() : nullptr) window->repaint();
    opening.paintMs = double(timer.nsecsElapsed()) / 1e6 - opening.openMs;
    return opening;
}

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    const bool cold = argc == 3 && QByteArray(argv[1]) == "--cold";
    if (argc != 2 && !cold) {
        std::fprintf(stderr, "usage: bench_first_opening [--cold] TARGET (a contents position or a window name)\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[argc - 1]);
    QTemporaryDir lockDir;
    shell::setInstanceLockPath(lockDir.filePath(QStringLiteral("voltarune.lock")));
    forms::setMsgBoxResponder([](const QString&, int, const QString&) { return int(forms::vbOK); });
    auto& registry = forms::FormRegistry::instance();
    app::registerAllWindows(registry);
    auto* main = registry.get<shell::MainWindow>(QStringLiteral("MDIForm1"));
    main->load();
    if (main->ended()) return 1;
    shell::closeWindow(QStringLiteral("Copy_right"));
    QCoreApplication::processEvents();
    if (!cold) {
        shell::warmUpWhileIdle(qApp);
        while (!shell::cachesWarmedUp()) QCoreApplication::processEvents();
    }

    bool isPosition = false;
    const int position = target.toInt(&isPosition);
    if (!isPosition && !registry.has(target)) {
        std::fprintf(stderr, "bench_first_opening: no window %s\n", qPrintable(target));
        return 2;
    }
    const Opening opening = openAndPaint(target, isPosition ? position : 0);
    std::printf("%s: first opening with its paint %.1f ms (open %.1f, paint %.1f)\n", qPrintable(target),
                opening.openMs + opening.paintMs, opening.openMs, opening.paintMs);
    registry.reset();
    shell::releaseInstanceLock();
    return 0;
}
