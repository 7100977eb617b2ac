// Benchmark (not a test): the graph editor's plotting loop through ExecuteStatement and Eval, beside the same
// loop written in C++. Prints the times of both.
#include "platform/script/ScriptControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    constexpr int kPoints = 60000;
    const auto xText = [](int i) { return QString::number((i - kPoints / 2) / 100.0, 'g', 15); };

    script::ScriptControl engine;
    engine.ExecuteStatement(QStringLiteral("Public x"));
    QElapsedTimer timer;
    timer.start();
    double scriptSum = 0;
    for (int i = 0; i < kPoints; ++i) {
        engine.ExecuteStatement(QStringLiteral("x = ") + xText(i));
        scriptSum += engine.Eval(QStringLiteral("Sin(x) * x ^ 2 + 3")).toDouble();
    }
    const qint64 scriptNs = timer.nsecsElapsed();

    timer.restart();
    volatile double nativeSum = 0;
    for (int i = 0; i < kPoints; ++i) {
        const double x = xText(i).toDouble();
        nativeSum = nativeSum + (std::sin(x) * std::pow(x, 2) + 3);
    }
    const qint64 nativeNs = timer.nsecsElapsed();

    timer.restart();
    volatile double pureSum = 0;
    for (int i = 0; i < kPoints; ++i) {
        const double x = (i - kPoints / 2) / 100.0;
        pureSum = pureSum + (std::sin(x) * std::pow(x, 2) + 3);
    }
    const qint64 pureNs = timer.nsecsElapsed();

    std::printf("%d points through ExecuteStatement and Eval: %.1f ms (%.2f us a point), sum %.6f\n", kPoints,
                scriptNs / 1e6, scriptNs / 1e3 / kPoints, scriptSum);
    std::printf("%d points in C++ (same x texts parsed): %.1f ms (%.3f us a point), sum %.6f\n", kPoints,
                nativeNs / 1e6, nativeNs / 1e3 / kPoints, double(nativeSum));
    std::printf("%d points in C++ on doubles: %.2f ms (%.4f us a point), sum %.6f\n", kPoints, pureNs / 1e6,
                pureNs / 1e3 / kPoints, double(pureSum));
    return std::fabs(scriptSum - nativeSum) < 1e-6 * std::fabs(double(nativeSum)) ? 0 : 1;
}
