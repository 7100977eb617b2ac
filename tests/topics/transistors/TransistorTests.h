// Helpers of the transistor window tests: open a window's page through the contents, compare numbers, say what a
// picture holds when a text is missing.
#pragma once

#include <QtTest>

#include "contents/GroupTable.h"
#include "topics/dc/DcCircuitTests.h"

#include <QRegularExpression>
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

// The pieces a sub- and superscript text prints as: "Rsub(out) = 2k" shows as "R", "out" and " = 2k".
inline QStringList subTextPieces(const QString& markup) {
    static const QRegularExpression script(QStringLiteral("(sub|sup)\\(([^)]*)\\)"));
    QStringList pieces;
    qsizetype at = 0;
    for (auto it = script.globalMatch(markup); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() > at) pieces << markup.mid(at, m.capturedStart() - at);
        pieces << m.captured(2);
        at = m.capturedEnd();
    }
    if (at < markup.size()) pieces << markup.mid(at);
    return pieces;
}

// Whether the picture shows a sub- and superscript text: its pieces one after another (with prefix, the last
// piece need only begin with the markup's last piece).
inline bool showsSubText(const picture::PictureBox* p, const QString& markup, bool prefix = false) {
    const QStringList pieces = subTextPieces(markup), all = dctest::texts(p);
    const qsizetype n = pieces.size();
    for (qsizetype i = 0; n > 0 && i + n <= all.size(); ++i) {
        if (all.mid(i, n - 1) != pieces.mid(0, n - 1)) continue;
        if (prefix ? all[i + n - 1].startsWith(pieces.last()) : all[i + n - 1] == pieces.last()) return true;
    }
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
#define VERIFY_SHOWS_SUBTEXT(picture, markup)                    \
    QVERIFY2(transistortest::showsSubText(picture, markup),      \
             qPrintable(QString(markup) + " in " + transistortest::joined(picture)))
#define VERIFY_NOT_SHOWS_SUBTEXT_START(picture, markup)               \
    QVERIFY2(!transistortest::showsSubText(picture, markup, true),      \
             qPrintable(QString(markup) + " not in " + transistortest::joined(picture)))
#define VERIFY_NOT_SHOWS_PART(picture, text)                \
    QVERIFY2(!transistortest::showsPart(picture, text),     \
             qPrintable(QString(text) + " not in " + transistortest::joined(picture)))
