// Benchmark (not a test): the script engine's loops beside the same loops in CPython (when python3 is installed),
// each timed inside its own interpreter in the same run. Each loop runs as the BASIC programmer runs a program: the
// text is added, then its Main is called with a poll hook that processes events; the Python loop runs inside a
// function, as the script's variables are Main's own. Paired runs of each loop give the medians and the ratio.
// usage: bench_script_loop [PAIRED_RUNS]   (default 11)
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
constexpr int kCalls = 1000000;
constexpr int kSortSize = 2000;
constexpr int kFib = 25;
constexpr int kWords = 5000;
constexpr int kScans = 40;

// The time of adding the text and running its Main, or of the global code alone without a Main; the value of the
// global variable result after the run goes to total when one is given.
double engineMs(const QString& code, bool hasMain, bool polling = true, qint64* total = nullptr) {
    script::ScriptControl engine;
    script::Limits limits = engine.limits();
    limits.timeoutMs = 0;
    engine.setLimits(limits);
    if (polling) engine.setPollHook([] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); });
    QElapsedTimer timer;
    timer.start();
    engine.AddCode(code);
    if (hasMain) engine.Run(QStringLiteral("Main"));
    const double ms = timer.nsecsElapsed() / 1e6;
    if (total) *total = qint64(engine.Eval(QStringLiteral("result")).toDouble());
    return ms;
}

// The time CPython takes to call main() once the text is compiled, or a negative number when python3 cannot be run.
double pythonMs(const QString& code, bool hasMain = true) {
    QProcess python;
    const QString timed = hasMain ? QStringLiteral("import time\n") + code +
                                        QStringLiteral("\nt0 = time.perf_counter()\nmain()\n")
                                  : QStringLiteral("import time\nt0 = time.perf_counter()\n") + code;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), timed + QStringLiteral("\nprint((time.perf_counter() - t0) * 1000)")});
    if (!python.waitForFinished(120000) || python.exitCode() != 0) return -1;
    return python.readAllStandardOutput().trimmed().toDouble();
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Loop {
    QString title;
    QString script;  // defines Sub Main, which leaves its answer in the global result
    QString python;  // defines main()
    qint64 expected;
};

// The bubble sort's array filled as both languages fill it, sorted, and summed with weights.
qint64 sortedChecksum() {
    std::vector<qint64> a(kSortSize + 1);
    for (int i = 0; i <= kSortSize; ++i) a[size_t(i)] = (qint64(i) * 7919) % 2003;
    std::sort(a.begin(), a.end());
    qint64 sum = 0;
    for (int i = 0; i <= kSortSize; ++i) sum += a[size_t(i)] * (i % 7);
    return sum;
}

qint64 fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

// The text the scan walks: kWords words "wordD " with D the word's number modulo 10.
qint64 scanAnswer() {
    std::string s;
    for (int i = 1; i <= kWords; ++i) s += "word" + std::to_string(i % 10) + " ";
    qint64 blanks = 0, found = 0;
    for (char c : s) blanks += c == ' ';
    for (size_t p = s.find("word7"); p != std::string::npos; p = s.find("word7", p + 1)) ++found;
    return kScans * (blanks + found);
}

std::vector<Loop> loops() {
    std::vector<Loop> out;
    qint64 textTotal = 0;
    for (int i = 1; i <= kTextLoop; ++i) textTotal += qint64(std::to_string(i % 1000).size()) + 1;
    out.push_back({QStringLiteral("loop of %1 passes with Mod, &, CStr and Len").arg(kTextLoop),
                   QStringLiteral("Dim result\nSub Main()\nn = 0\nFor i = 1 To %1\n    s = CStr(i Mod 1000) & \"x\"\n"
                                  "    n = n + Len(s)\nNext\nresult = n\nEnd Sub")
                       .arg(kTextLoop),
                   QStringLiteral("def main():\n    n = 0\n    for i in range(1, %1 + 1):\n"
                                  "        s = str(i % 1000) + \"x\"\n        n = n + len(s)\n    return n")
                       .arg(kTextLoop),
                   textTotal});
    out.push_back({QStringLiteral("bubble sort over Dim A(%1) with nested For").arg(kSortSize),
                   QStringLiteral("Dim result\nSub Main()\nN = %1\nDim A(%1)\nFor i = 0 To N\n"
                                  "    A(i) = (i * 7919) Mod 2003\nNext\n"
                                  "For i = 0 To N - 1\n    For j = 0 To N - 1 - i\n        If A(j) > A(j + 1) Then\n"
                                  "            t = A(j)\n            A(j) = A(j + 1)\n            A(j + 1) = t\n"
                                  "        End If\n    Next\nNext\n"
                                  "c = 0\nFor i = 0 To N\n    c = c + A(i) * (i Mod 7)\nNext\nresult = c\nEnd Sub")
                       .arg(kSortSize),
                   QStringLiteral("def main():\n    N = %1\n    A = [0] * (N + 1)\n    for i in range(0, N + 1):\n"
                                  "        A[i] = (i * 7919) % 2003\n"
                                  "    for i in range(0, N):\n        for j in range(0, N - i):\n"
                                  "            if A[j] > A[j + 1]:\n                t = A[j]\n"
                                  "                A[j] = A[j + 1]\n                A[j + 1] = t\n"
                                  "    c = 0\n    for i in range(0, N + 1):\n        c = c + A[i] * (i % 7)\n"
                                  "    return c")
                       .arg(kSortSize),
                   sortedChecksum()});
    out.push_back({QStringLiteral("loop of %1 Function calls").arg(kCalls),
                   QStringLiteral("Dim result\nFunction Sq(x)\n    Sq = x * x\nEnd Function\nSub Main()\nt = 0\n"
                                  "For i = 1 To %1\n    t = t + Sq(i Mod 100)\nNext\nresult = t\nEnd Sub")
                       .arg(kCalls),
                   QStringLiteral("def sq(x):\n    return x * x\ndef main():\n    t = 0\n"
                                  "    for i in range(1, %1 + 1):\n        t = t + sq(i % 100)\n    return t")
                       .arg(kCalls),
                   [] {
                       qint64 t = 0;
                       for (int i = 1; i <= kCalls; ++i) t += qint64(i % 100) * (i % 100);
                       return t;
                   }()});
    out.push_back({QStringLiteral("recursive Fib(%1)").arg(kFib),
                   QStringLiteral("Dim result\nFunction Fib(n)\n    If n < 2 Then\n        Fib = n\n    Else\n"
                                  "        Fib = Fib(n - 1) + Fib(n - 2)\n    End If\nEnd Function\n"
                                  "Sub Main()\nresult = Fib(%1)\nEnd Sub")
                       .arg(kFib),
                   QStringLiteral("def fib(n):\n    if n < 2:\n        return n\n    else:\n"
                                  "        return fib(n - 1) + fib(n - 2)\ndef main():\n    return fib(%1)")
                       .arg(kFib),
                   fib(kFib)});
    out.push_back({QStringLiteral("%1 scans with Mid and InStr of a text of %2 words").arg(kScans).arg(kWords),
                   QStringLiteral("Dim result\nSub Main()\ns = \"\"\nFor i = 1 To %1\n"
                                  "    s = s & (\"word\" & CStr(i Mod 10) & \" \")\n"
                                  "Next\nn = 0\nFor r = 1 To %2\n    For i = 1 To Len(s)\n"
                                  "        If Mid(s, i, 1) = \" \" Then n = n + 1\n    Next\n"
                                  "    p = InStr(1, s, \"word7\")\n    Do While p > 0\n        n = n + 1\n"
                                  "        p = InStr(p + 1, s, \"word7\")\n    Loop\nNext\nresult = n\nEnd Sub")
                       .arg(kWords)
                       .arg(kScans),
                   QStringLiteral("def main():\n    s = \"\"\n    for i in range(1, %1 + 1):\n"
                                  "        s = s + (\"word\" + str(i % 10) + \" \")\n    n = 0\n"
                                  "    for r in range(1, %2 + 1):\n        for i in range(1, len(s) + 1):\n"
                                  "            if s[i - 1:i] == \" \":\n                n = n + 1\n"
                                  "        p = s.find(\"word7\") + 1\n        while p > 0:\n            n = n + 1\n"
                                  "            p = s.find(\"word7\", p) + 1\n    return n")
                       .arg(kWords)
                       .arg(kScans),
                   scanAnswer()});
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 11;

    const double loop = engineMs(QStringLiteral("t = 0: For i = 1 To %1: t = t + i: Next").arg(kLoop), false, false);
    const double pyLoop =
        pythonMs(QStringLiteral("t = 0\nfor i in range(1, %1 + 1):\n    t = t + i").arg(kLoop), false);
    std::printf("loop of %d additions in global code: engine %.1f ms, CPython %.1f ms, ratio %.2f\n", kLoop, loop,
                pyLoop, pyLoop > 0 ? loop / pyLoop : 0.0);

    for (const Loop& l : loops()) {
        std::vector<double> engineRuns, pythonRuns, ratios;
        for (int r = 0; r < runs; ++r) {
            qint64 total = 0;
            const double e = engineMs(l.script, true, true, &total);
            if (total != l.expected) {
                std::printf("%s: the result is %lld, not %lld\n", qPrintable(l.title), static_cast<long long>(total),
                            static_cast<long long>(l.expected));
                return 1;
            }
            const double p = pythonMs(l.python);
            engineRuns.push_back(e);
            if (p > 0) {
                pythonRuns.push_back(p);
                ratios.push_back(e / p);
            }
        }
        const double ratio = median(ratios);
        std::printf("%s, median of %d paired runs: engine %.1f ms, CPython %.1f ms, ratio %.2f\n",
                    qPrintable(l.title), runs, median(engineRuns), median(pythonRuns), ratio > 0 ? ratio : 0.0);
    }

    for (int appends : {100000, 300000}) {
        const double ms =
            engineMs(QStringLiteral("s = \"\": For i = 1 To %1: s = s & \"x\": Next").arg(appends), false, false);
        std::printf("%d appends to one string: engine %.1f ms (%.3f us an append)\n", appends, ms, ms * 1000 / appends);
    }
    return 0;
}
