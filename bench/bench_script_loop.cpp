// Benchmark (not a test): a plain counting loop and string appending in the script engine, beside the same loop in
// CPython (when python3 is installed), each timed inside its own interpreter in the same run.
#include "platform/script/ScriptControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

namespace {

constexpr int kLoop = 3000000;

double engineMs(const QString& code) {
    script::ScriptControl engine;
    script::Limits limits = engine.limits();
    limits.timeoutMs = 0;
    engine.setLimits(limits);
    QElapsedTimer timer;
    timer.start();
    engine.AddCode(code);
    return timer.nsecsElapsed() / 1e6;
}

// The loop's time as CPython measures it, or a negative number when python3 cannot be run.
double pythonMs(const QString& code) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import time\nt0 = time.perf_counter()\n") + code +
                                            QStringLiteral("\nprint((time.perf_counter() - t0) * 1000)")});
    if (!python.waitForFinished(120000) || python.exitCode() != 0) return -1;
    return python.readAllStandardOutput().trimmed().toDouble();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const double loop = engineMs(QStringLiteral("t = 0: For i = 1 To %1: t = t + i: Next").arg(kLoop));
    const double pyLoop = pythonMs(QStringLiteral("t = 0\nfor i in range(1, %1 + 1):\n    t = t + i").arg(kLoop));
    std::printf("loop of %d additions: engine %.1f ms, CPython %.1f ms, ratio %.2f\n", kLoop, loop, pyLoop,
                pyLoop > 0 ? loop / pyLoop : 0.0);
    for (int appends : {100000, 300000}) {
        const double ms = engineMs(QStringLiteral("s = \"\": For i = 1 To %1: s = s & \"x\": Next").arg(appends));
        std::printf("%d appends to one string: engine %.1f ms (%.3f us an append)\n", appends, ms, ms * 1000 / appends);
    }
    return 0;
}
