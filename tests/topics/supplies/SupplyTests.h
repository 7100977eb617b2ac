// Helpers of the power-supply and voltage-regulation tests: open a window's page through the contents, compare
// numbers, show what a picture holds when a text is missing.
#pragma once

#include <QtTest>

#include "contents/GroupTable.h"
#include "topics/dc/DcCircuitTests.h"

#include <cmath>

namespace supplytest {

// The window shown for a page of the contents group that opens `window`.
template <class W>
W* openPage(const QString& window, int page) {
    for (int g = 1; g <= contents::GroupCount; ++g)
        if (contents::groupWindow(g) == window)
            return dynamic_cast<W*>(dctest::openPosition(contents::TopicFirst(g) + page));
    return nullptr;
}

inline bool near(double actual, double expected, double tolerance) {
    return std::fabs(actual - expected) <= tolerance;
}

inline QString joined(const picture::PictureBox* p) {
    return dctest::texts(p).join(QStringLiteral(" | "));
}

}  // namespace supplytest

#define VERIFY_SHOWS(picture, text)                      \
    QVERIFY2(dctest::findText(picture, text) != nullptr, \
             qPrintable(QString(text) + " in " + supplytest::joined(picture)))
