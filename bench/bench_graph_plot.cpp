// Benchmark (not a test): the graph editor's largest plot, three default expressions over -1000 to 1000 with
// "Range x/10" (60,000 evaluations), through the editor's point feeder. Prints the time of one plot.
#include "editors/GraphPlot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    script::ScriptControl engine;
    for (const char* statement : {"Public a, b, c, d, m, n, x1, x2, k(6), q(2)", "a = -4", "b = 6", "c = -4", "d = 25",
                                  "pi = 3.142", "k(5) = 32", "q(2) = 8"})
        engine.ExecuteStatement(QString::fromLatin1(statement));
    const QString expressions[] = {QStringLiteral("k(5) * (x * q(2))"),
                                   QStringLiteral("(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6"),
                                   QStringLiteral("-a * x^2 + b * x + c")};
    editors::GraphPointFeeder feeder(engine);
    const std::vector<double> xs = editors::graphXs(-1000, 1000, true);
    QElapsedTimer timer;
    timer.start();
    size_t points = 0;
    for (const QString& e : expressions) points += feeder.series(e, xs).size();
    const qint64 ns = timer.nsecsElapsed();
    std::printf("largest graph plot, one series at a time: %zu evaluations in %.1f ms\n", points, ns / 1e6);
    // The editor's way: x set once per point for the three expressions, numbers kept as numbers.
    timer.restart();
    const auto plotted = feeder.plot({expressions[0], expressions[1], expressions[2]}, xs);
    const qint64 ns2 = timer.nsecsElapsed();
    std::printf("largest graph plot, the editor's plot: %zu evaluations in %.1f ms\n",
                plotted.size() * plotted[0].size(), ns2 / 1e6);
    return 0;
}
