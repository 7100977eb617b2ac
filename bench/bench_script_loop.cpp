// Benchmark (not a test): a plain counting loop, a loop of remainders, text and lengths, a loop calling a Function,
// and string appending in the script engine, beside the same loops in CPython (when python3 is installed), each
// timed inside its own interpreter in the same run. Several paired runs of the text loop give the medians.
// usage: bench_script_loop [PAIRED_RUNS]   (default 5)
#include "platform/script/ScriptControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kLoop = 3000000;
constexpr int kTextLoop = 1000000;

// With polling, the engine calls a hook that processes events while it runs, as the editors have it. The value of
// the variable n after the run goes to total when one is given.
double engineMs(const QString& code, bool polling = false, qint64* total = nullptr) {
    script::ScriptControl engine;
    script::Limits limits = engine.limits();
    limits.timeoutMs = 0;
    engine.setLimits(limits);
    if (polling) engine.setPollHook([] { QCoreApplication::processEvents(); });
    QElapsedTimer timer;
    timer.start();
    engine.AddCode(code);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (total) *total = qint64(engine.Eval(QStringLiteral("n")).toDouble());
    return ms;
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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    const double loop = engineMs(QStringLiteral("t = 0: For i = 1 To %1: t = t + i: Next").arg(kLoop));
    const double pyLoop = pythonMs(QStringLiteral("t = 0\nfor i in range(1, %1 + 1):\n    t = t + i").arg(kLoop));
    std::printf("loop of %d additions: engine %.1f ms, CPython %.1f ms, ratio %.2f\n", kLoop, loop, pyLoop,
                pyLoop > 0 ? loop / pyLoop : 0.0);

    // Each pass takes a remainder, turns it into text, joins a text to it and adds up the lengths; events are
    // processed while it runs.
    const QString textLoop = QStringLiteral("n = 0\nFor i = 1 To %1\n    s = CStr(i Mod 1000) & \"x\"\n"
                                            "    n = n + Len(s)\nNext")
                                 .arg(kTextLoop);
    const QString pyTextLoop = QStringLiteral("n = 0\nfor i in range(1, %1 + 1):\n    s = str(i % 1000) + \"x\"\n"
                                              "    n = n + len(s)")
                                   .arg(kTextLoop);
    qint64 expected = 0;
    for (int i = 1; i <= kTextLoop; ++i) expected += qint64(std::to_string(i % 1000).size()) + 1;
    std::vector<double> engineRuns, pythonRuns, ratios;
    for (int r = 0; r < runs; ++r) {
        qint64 total = 0;
        const double e = engineMs(textLoop, true, &total);
        if (total != expected) {
            std::printf("the text loop's total is %lld, not %lld\n", static_cast<long long>(total),
                        static_cast<long long>(expected));
            return 1;
        }
        const double p = pythonMs(pyTextLoop);
        engineRuns.push_back(e);
        if (p > 0) {
            pythonRuns.push_back(p);
            ratios.push_back(e / p);
        }
        std::printf("  run %d: engine %.1f ms, CPython %.1f ms\n", r + 1, e, p);
    }
    std::printf("loop of %d passes with Mod, &, CStr and Len, median of %d paired runs: engine %.1f ms, "
                "CPython %.1f ms, ratio %.2f\n",
                kTextLoop, runs, median(engineRuns), pythonRuns.empty() ? -1.0 : median(pythonRuns),
                ratios.empty() ? 0.0 : median(ratios));

    const double calls = engineMs(QStringLiteral("Function sq(x)\nsq = x * x\nEnd Function\nt = 0\n"
                                                 "For i = 1 To %1\n    t = t + sq(i Mod 100)\nNext")
                                      .arg(kTextLoop));
    const double pyCalls = pythonMs(QStringLiteral("def sq(x):\n    return x * x\nt = 0\nfor i in range(1, %1 + 1):\n"
                                                   "    t = t + sq(i % 100)")
                                        .arg(kTextLoop));
    std::printf("loop of %d Function calls: engine %.1f ms, CPython %.1f ms, ratio %.2f\n", kTextLoop, calls, pyCalls,
                pyCalls > 0 ? calls / pyCalls : 0.0);

    for (int appends : {100000, 300000}) {
        const double ms = engineMs(QStringLiteral("s = \"\": For i = 1 To %1: s = s & \"x\": Next").arg(appends));
        std::printf("%d appends to one string: engine %.1f ms (%.3f us an append)\n", appends, ms, ms * 1000 / appends);
    }
    return 0;
}
