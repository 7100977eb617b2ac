// Benchmark (not a test): the BASIC programmer running a program whose one output line is the longest the engine
// allows, then painting its run pane. Prints the time of the run with its output and of the first paint after it.
#include "editors/Programming.h"
#include "shell/Menus.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextEdit>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int length = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1999999;
    // With --spaced the line is words of 99 letters, to compare a line that wraps.
    const bool spaced = argc > 2 && QString::fromLatin1(argv[2]) == u"--spaced";
    testsupport::ShellFixture fixture(true);
    shell::editor_Click(10);
    auto* programmer = dynamic_cast<editors::Programming*>(fixture.form(QStringLiteral("Programming")));
    if (!programmer) return 1;
    programmer->setProgramText(
        spaced
            ? QStringLiteral("w = String(99, \"a\") & \" \"\r\nFor i = 1 To %1\r\ns = s & w\r\nNext\r\nOutput.Show s")
                  .arg(length / 100)
            : QStringLiteral("Output.Show String(%1, \"a\")").arg(length));
    auto* pane = programmer->window()->findChild<QTextEdit*>(QStringLiteral("RunProg"));
    if (!pane) return 1;
    pane->viewport()->grab();

    QElapsedTimer timer;
    timer.start();
    programmer->RunButton_Click();
    const qint64 runNs = timer.nsecsElapsed();
    timer.restart();
    pane->viewport()->grab();
    const qint64 paintNs = timer.nsecsElapsed();

    const qsizetype shown = programmer->runText().size();
    std::printf(
        "run of a %d-character output line: %.0f ms; first paint of the run pane: %.0f ms (%lld characters "
        "shown)\n",
        length, runNs / 1e6, paintNs / 1e6, static_cast<long long>(shown));
    return shown > length ? 0 : 1;
}
