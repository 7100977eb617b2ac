// The program's entry point: the main window's load runs the whole start-up.
#include "app/FirstMap.h"
#include "app/Registration.h"
#include "app/WebPage.h"
#include "app/WidgetMap.h"
#include "shell/MainWindow.h"
#include "shell/WarmUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Voltarune"));
    QApplication::setOrganizationName(QStringLiteral("Voltarune"));

    auto& registry = forms::FormRegistry::instance();
    app::registerAllWindows(registry);
    app::registerWebPageWindow(registry);
    // The main window's own native window shows its background from its first map.
    shell::MainWindow::addWindowPreparer(app::showBackgroundFromFirstMap);

    app::startWidgetMapIfAsked();
    auto* main = registry.get<shell::MainWindow>(QStringLiteral("MDIForm1"));
    main->load();
    if (main->ended()) return 0;
    // Once the first frame is on screen and the start-up's own windows have had their turn, the program readies what
    // first openings would otherwise load.
    app::afterFirstFrame(qApp, [] { shell::warmUpWhileIdle(qApp); });
    const int result = QApplication::exec();
    app::releaseWebEngine();
    return result;
}
