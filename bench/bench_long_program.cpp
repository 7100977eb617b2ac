// Benchmark (not a test): the BASIC programmer opening a program file of a million empty lines, then painting its
// program pane. Prints the time of the opening (read, converted, in the pane) and of the first paint after it.
#include "editors/Programming.h"
#include "shell/Menus.h"
#include "support/Fixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1000000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.QZD"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QByteArray(lines, '\n'));
    file.close();

    testsupport::ShellFixture fixture(true);
    shell::editor_Click(10);
    auto* programmer = dynamic_cast<editors::Programming*>(fixture.form(QStringLiteral("Programming")));
    if (!programmer) return 1;
    auto* pane = programmer->window()->findChild<QAbstractScrollArea*>(QStringLiteral("Program"));
    if (!pane) return 1;
    pane->viewport()->grab();

    QElapsedTimer timer;
    timer.start();
    if (!programmer->openProgramFrom(path)) return 1;
    const qint64 openNs = timer.nsecsElapsed();
    timer.restart();
    pane->viewport()->grab();
    const qint64 paintNs = timer.nsecsElapsed();

    const qsizetype ends = programmer->programText().count(QStringLiteral("\r\n"));
    std::printf("opening a file of %d empty lines: %.0f ms; first paint of the program pane: %.1f ms\n", lines,
                openNs / 1e6, paintNs / 1e6);
    return ends == lines - 1 ? 0 : 1;
}
