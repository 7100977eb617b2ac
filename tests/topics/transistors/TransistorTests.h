// Helpers of the transistor window tests: open a window's page through the contents, compare numbers, say what a
// picture holds when a text is missing.
#pragma once

#include <QtTest>

#include "contents/GroupTable.h"
#include "topics/dc/DcCircuitTests.h"

#include <cmath>

namespace transistortest {

// The window shown for a page of the contents group that opens `window`, as a click in the tree opens it.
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

inline bool shows(const picture::PictureBox* p, const QString& text) {
    return dctest::findText(p, text) != nullptr;
}

inline bool showsPart(const picture::PictureBox* p, const QString& part) {
    for (const QString& t : dctest::texts(p))
        if (t.contains(part)) return true;
    return false;
}

inline QString joined(const picture::PictureBox* p) {
    return dctest::texts(p).join(QStringLiteral(" | "));
}

inline void click(shell::TopicWindow* w, int trigger) {
    QVERIFY(w && w->trigger(trigger) && !w->trigger(trigger)->isHidden());
    w->trigger(trigger)->click();
}

}  // namespace transistortest

#define VERIFY_SHOWS(picture, text) \
    QVERIFY2(transistortest::shows(picture, text), qPrintable(QString(text) + " in " + transistortest::joined(picture)))
#define VERIFY_NOT_SHOWS_PART(picture, text)                \
    QVERIFY2(!transistortest::showsPart(picture, text),     \
             qPrintable(QString(text) + " not in " + transistortest::joined(picture)))
