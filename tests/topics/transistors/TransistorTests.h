// Helpers of the transistor window tests beyond the shared page checks: the pieces of sub- and superscript texts
// and trigger clicks.
#pragma once

#include <QtTest>

#include "support/PageChecks.h"

#include <QRegularExpression>

namespace transistortest {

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
    const QStringList pieces = subTextPieces(markup), all = pagecheck::texts(p);
    const qsizetype n = pieces.size();
    for (qsizetype i = 0; n > 0 && i + n <= all.size(); ++i) {
        if (all.mid(i, n - 1) != pieces.mid(0, n - 1)) continue;
        if (prefix ? all[i + n - 1].startsWith(pieces.last()) : all[i + n - 1] == pieces.last()) return true;
    }
    return false;
}

inline void click(shell::TopicWindow* w, int trigger) {
    QVERIFY(w && w->trigger(trigger) && !w->trigger(trigger)->isHidden());
    w->trigger(trigger)->click();
}

}  // namespace transistortest

#define VERIFY_SHOWS_SUBTEXT(picture, markup)               \
    QVERIFY2(transistortest::showsSubText(picture, markup), \
             qPrintable(QString(markup) + " in " + pagecheck::joined(picture)))
#define VERIFY_NOT_SHOWS_SUBTEXT_START(picture, markup)            \
    QVERIFY2(!transistortest::showsSubText(picture, markup, true), \
             qPrintable(QString(markup) + " not in " + pagecheck::joined(picture)))
#define VERIFY_NOT_SHOWS_PART(picture, text) \
    QVERIFY2(!pagecheck::showsPart(picture, text), qPrintable(QString(text) + " not in " + pagecheck::joined(picture)))
