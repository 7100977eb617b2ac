// Benchmark (not a test): the loops a student writes in the BASIC programmer beside the same loops in CPython (when
// python3 is installed), each at two sizes and timed inside its own interpreter in the same run. Each loop runs as
// the programmer runs a program: its text goes into the program pane and Run is clicked, so the time is that of the
// translation, the engine's run with the programmer's time limit, output object and event polling, and the PRINT
// of the answer; the Python loop runs inside a function, as the program's variables are its Main's own. Paired runs
// of each loop give the medians and the ratio. Then the string-building loop S = S & CStr(I Mod 10) & "," at four
// sizes, which should take time in proportion to its passes.
// usage: bench_script_loop [PAIRED_RUNS [WORD]]   (default 11; with WORD only the loops whose title holds it)
#include "editors/Programming.h"
#include "shell/Menus.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// The time of a run clicked in the programmer, and the last line it printed.
struct Run {
    double ms = 0;
    QString printed;
};

Run programmerRun(editors::Programming& programmer, const QString& program) {
    programmer.setProgramText(QString(program).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    QElapsedTimer timer;
    timer.start();
    programmer.RunButton_Click();
    const double ms = timer.nsecsElapsed() / 1e6;
    const QStringList lines = programmer.runText().split(QStringLiteral("\n"), Qt::SkipEmptyParts);
    return {ms, lines.isEmpty() ? QString() : lines.last().trimmed()};
}

// The time CPython takes to call main() once the text is compiled, or a negative number when python3 cannot be run.
double pythonMs(const QString& code) {
    QProcess python;
    const QString timed = QStringLiteral("import time\n") + code + QStringLiteral("\nt0 = time.perf_counter()\nmain()\n");
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), timed + QStringLiteral("\nprint((time.perf_counter() - t0) * 1000)")});
    if (!python.waitForFinished(300000) || python.exitCode() != 0) return -1;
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
    QString program;  // as typed into the programmer: START ... FINISH, PRINTing its answer last
    QString python;   // defines main()
    QString expected;
};

qint64 fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

// One loop at a size.
using LoopAt = std::function<Loop(int)>;

std::vector<std::pair<LoopAt, std::pair<int, int>>> loops() {
    std::vector<std::pair<LoopAt, std::pair<int, int>>> out;
    out.push_back({[](int n) {
                       return Loop{QStringLiteral("loop of %1 additions").arg(n),
                                   QStringLiteral("START\nt = 0\nFor i = 1 To %1\n    t = t + i\nNext\nPRINT t\nFINISH")
                                       .arg(n),
                                   QStringLiteral("def main():\n    t = 0\n    for i in range(1, %1 + 1):\n"
                                                  "        t = t + i\n    return t")
                                       .arg(n),
                                   QString::number(qint64(n) * (n + 1) / 2)};
                   },
                   {600000, 3000000}});
    out.push_back({[](int n) {
                       qint64 total = 0;
                       for (int i = 1; i <= n; ++i) total += qint64(std::to_string(i % 1000).size()) + 1;
                       return Loop{QStringLiteral("loop of %1 passes with Mod, &, CStr and Len").arg(n),
                                   QStringLiteral("START\nn = 0\nFor i = 1 To %1\n    s = CStr(i Mod 1000) & \"x\"\n"
                                                  "    n = n + Len(s)\nNext\nPRINT n\nFINISH")
                                       .arg(n),
                                   QStringLiteral("def main():\n    n = 0\n    for i in range(1, %1 + 1):\n"
                                                  "        s = str(i % 1000) + \"x\"\n        n = n + len(s)\n"
                                                  "    return n")
                                       .arg(n),
                                   QString::number(total)};
                   },
                   {200000, 1000000}});
    out.push_back({[](int n) {
                       std::vector<qint64> a(size_t(n) + 1);
                       for (int i = 0; i <= n; ++i) a[size_t(i)] = (qint64(i) * 7919) % 2003;
                       std::sort(a.begin(), a.end());
                       qint64 sum = 0;
                       for (int i = 0; i <= n; ++i) sum += a[size_t(i)] * (i % 7);
                       return Loop{
                           QStringLiteral("bubble sort over Dim A(%1) with nested For").arg(n),
                           QStringLiteral("START\nN = %1\nDim A(%1)\nFor i = 0 To N\n    A(i) = (i * 7919) Mod 2003\nNext\n"
                                          "For i = 0 To N - 1\n    For j = 0 To N - 1 - i\n        If A(j) > A(j + 1) Then\n"
                                          "            t = A(j)\n            A(j) = A(j + 1)\n            A(j + 1) = t\n"
                                          "        End If\n    Next\nNext\n"
                                          "c = 0\nFor i = 0 To N\n    c = c + A(i) * (i Mod 7)\nNext\nPRINT c\nFINISH")
                               .arg(n),
                           QStringLiteral("def main():\n    N = %1\n    A = [0] * (N + 1)\n    for i in range(0, N + 1):\n"
                                          "        A[i] = (i * 7919) % 2003\n"
                                          "    for i in range(0, N):\n        for j in range(0, N - i):\n"
                                          "            if A[j] > A[j + 1]:\n                t = A[j]\n"
                                          "                A[j] = A[j + 1]\n                A[j + 1] = t\n"
                                          "    c = 0\n    for i in range(0, N + 1):\n        c = c + A[i] * (i % 7)\n"
                                          "    return c")
                               .arg(n),
                           QString::number(sum)};
                   },
                   {1000, 2000}});
    out.push_back({[](int n) {
                       qint64 t = 0;
                       for (int i = 1; i <= n; ++i) t += qint64(i % 100) * (i % 100);
                       return Loop{QStringLiteral("loop of %1 Function calls").arg(n),
                                   QStringLiteral("Function Sq(x)\n    Sq = x * x\nEnd Function\nSTART\nt = 0\n"
                                                  "For i = 1 To %1\n    t = t + Sq(i Mod 100)\nNext\nPRINT t\nFINISH")
                                       .arg(n),
                                   QStringLiteral("def sq(x):\n    return x * x\ndef main():\n    t = 0\n"
                                                  "    for i in range(1, %1 + 1):\n        t = t + sq(i % 100)\n"
                                                  "    return t")
                                       .arg(n),
                                   QString::number(t)};
                   },
                   {200000, 1000000}});
    out.push_back({[](int n) {
                       return Loop{QStringLiteral("recursive Fib(%1)").arg(n),
                                   QStringLiteral("Function Fib(n)\n    If n < 2 Then\n        Fib = n\n    Else\n"
                                                  "        Fib = Fib(n - 1) + Fib(n - 2)\n    End If\nEnd Function\n"
                                                  "START\nPRINT Fib(%1)\nFINISH")
                                       .arg(n),
                                   QStringLiteral("def fib(n):\n    if n < 2:\n        return n\n    else:\n"
                                                  "        return fib(n - 1) + fib(n - 2)\ndef main():\n"
                                                  "    return fib(%1)")
                                       .arg(n),
                                   QString::number(fib(n))};
                   },
                   {25, 30}});
    out.push_back({[](int words) {
                       constexpr int kScans = 40;
                       std::string text;
                       for (int i = 1; i <= words; ++i) text += "word" + std::to_string(i % 10) + " ";
                       qint64 blanks = 0, found = 0;
                       for (char c : text) blanks += c == ' ';
                       for (size_t p = text.find("word7"); p != std::string::npos; p = text.find("word7", p + 1))
                           ++found;
                       return Loop{
                           QStringLiteral("%1 scans with Mid and InStr of a text of %2 words").arg(kScans).arg(words),
                           QStringLiteral("START\ns = \"\"\nFor i = 1 To %1\n    s = s & \"word\" & CStr(i Mod 10) & \" \"\n"
                                          "Next\nn = 0\nFor r = 1 To %2\n    For i = 1 To Len(s)\n"
                                          "        If Mid(s, i, 1) = \" \" Then n = n + 1\n    Next\n"
                                          "    p = InStr(1, s, \"word7\")\n    Do While p > 0\n        n = n + 1\n"
                                          "        p = InStr(p + 1, s, \"word7\")\n    Loop\nNext\nPRINT n\nFINISH")
                               .arg(words)
                               .arg(kScans),
                           QStringLiteral("def main():\n    s = \"\"\n    for i in range(1, %1 + 1):\n"
                                          "        s = s + \"word\" + str(i % 10) + \" \"\n    n = 0\n"
                                          "    for r in range(1, %2 + 1):\n        for i in range(1, len(s) + 1):\n"
                                          "            if s[i - 1:i] == \" \":\n                n = n + 1\n"
                                          "        p = s.find(\"word7\") + 1\n        while p > 0:\n            n = n + 1\n"
                                          "            p = s.find(\"word7\", p) + 1\n    return n")
                               .arg(words)
                               .arg(kScans),
                           QString::number(kScans * (blanks + found))};
                   },
                   {1000, 5000}});
    return out;
}

// The string-building loop: each pass appends a digit and a comma.
Loop building(int n) {
    return Loop{QStringLiteral("S = S & CStr(I Mod 10) & \",\", %1 passes").arg(n),
                QStringLiteral("START\nS = \"\"\nFor I = 1 To %1\n    S = S & CStr(I Mod 10) & \",\"\nNext\nPRINT Len(S)\n"
                               "FINISH")
                    .arg(n),
                QStringLiteral("def main():\n    s = \"\"\n    for i in range(1, %1 + 1):\n"
                               "        s = s + str(i % 10) + \",\"\n    return len(s)")
                    .arg(n),
                QString::number(2 * qint64(n))};
}

// Runs the loop and its Python twin in turn; false when the programmer printed another answer.
bool measure(editors::Programming& programmer, const Loop& l, int runs, double* engineMedian = nullptr) {
    std::vector<double> engineRuns, pythonRuns, ratios;
    for (int r = 0; r < runs; ++r) {
        const Run run = programmerRun(programmer, l.program);
        if (run.printed != l.expected) {
            std::printf("%s: the programmer printed \"%s\", not %s\n", qPrintable(l.title), qPrintable(run.printed),
                        qPrintable(l.expected));
            return false;
        }
        const double p = pythonMs(l.python);
        engineRuns.push_back(run.ms);
        if (p > 0) {
            pythonRuns.push_back(p);
            ratios.push_back(run.ms / p);
        }
    }
    const double ratio = median(ratios);
    if (engineMedian) *engineMedian = median(engineRuns);
    std::printf("%-58s median of %d paired runs: programmer %8.1f ms, CPython %8.1f ms, ratio %.2f (%s)\n",
                qPrintable(l.title), runs, median(engineRuns), median(pythonRuns), ratio > 0 ? ratio : 0.0,
                ratio > 0 && ratio <= 1 ? "within" : "OVER");
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 11;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    testsupport::ShellFixture fixture(true);
    shell::editor_Click(10);
    auto* programmer = dynamic_cast<editors::Programming*>(fixture.form(QStringLiteral("Programming")));
    if (!programmer) return 1;

    for (const auto& [loop, sizes] : loops())
        for (int n : {sizes.first, sizes.second})
            if (const Loop l = loop(n); l.title.contains(only) && !measure(*programmer, l, runs)) return 1;

    double first = 0;
    for (int n : {25000, 50000, 100000, 200000}) {
        if (!building(n).title.contains(only)) continue;
        double ms = 0;
        if (!measure(*programmer, building(n), runs, &ms)) return 1;
        if (n == 25000) first = ms;
        std::printf("%-58s %.3f us a pass, %.2f times the time of 25,000 passes for %d times the passes\n", "", ms * 1000 / n,
                    first > 0 ? ms / first : 0.0, n / 25000);
    }
    return 0;
}
