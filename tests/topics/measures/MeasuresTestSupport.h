// The checks the measures tests share: opening a page, entering a value, reading the drawing.
#pragma once

#include "../signals/SignalsTestSupport.h"
#include "pagedump/LayoutCheck.h"
#include "support/PageChecks.h"

#include <cmath>

namespace measurestest {

using namespace signalstest;

using pagecheck::u;

// Whether every coordinate and radius of the drawing is finite.
inline bool finiteDrawing(const picture::PictureBox* pic) {
    for (const picture::DrawOp& op : pic->drawLog())
        if (!std::isfinite(op.p1.x()) || !std::isfinite(op.p1.y()) || !std::isfinite(op.p2.x()) ||
            !std::isfinite(op.p2.y()) || !std::isfinite(op.radius))
            return false;
    return true;
}

// The number of drawing operations that are not texts: lines, boxes and circles.
inline int figureOps(const picture::PictureBox* pic) {
    int n = 0;
    for (const picture::DrawOp& op : pic->drawLog())
        if (op.kind != picture::DrawOp::Text) ++n;
    return n;
}

// Every text of the picture shows, or the first one missing and what was drawn.
inline QString missing(const picture::PictureBox* pic, const QStringList& expected) {
    const QStringList drawn = texts(pic);
    for (const QString& t : expected)
        if (!drawn.contains(t)) return t + QStringLiteral(" not in ") + drawn.join(QStringLiteral(" | "));
    return {};
}

// The columns of a table of pages with their defaults: the page, its title, the value buttons it shows, texts of its
// picture and of its calculation.
inline void addPageColumns() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("pictureTexts");
    QTest::addColumn<QStringList>("calculation");
}

// Opens the row's page of a measures window through the contents and checks it against the row: caption, value
// buttons, texts, toolbar and the "Equation Editor" trigger alone. opened receives the window.
template <class W>
void checkDefaultPage(const QString& window, const QString& heading, int topicNumber, W*& opened) {
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, pictureTexts);
    QFETCH(QStringList, calculation);
    W* w = openPage<W>(window, page);
    QVERIFY(w);
    opened = w;
    QCOMPARE(w->Caption(), heading + QStringLiteral(":   ") + title);
    QCOMPARE(shownValueButtons(w), buttons);
    const QString pictureMissing = missing(w->Picture1, pictureTexts);
    QVERIFY2(pictureMissing.isEmpty(), qPrintable(pictureMissing));
    const QString calculationMissing = missing(w->Calcbox, calculation);
    QVERIFY2(calculationMissing.isEmpty(), qPrintable(calculationMissing));
    QVERIFY(finiteDrawing(w->Picture1));
    QCOMPARE(shell::ToolbarMask(topicNumber), 15);
    QCOMPARE(w->trigger(0)->text(), QStringLiteral("Equation Editor"));
    QVERIFY(!w->trigger(0)->isHidden());
    QVERIFY(w->trigger(1)->isHidden() && w->trigger(2)->isHidden());
}

// Columns of a table of long entries: the page, index=value entries, and the worked results that must show.
inline void addLongEntryColumns() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("results");
}

// The row's page with its long entries: every worked line stays inside the calculations box, its result shown.
template <class W>
void checkLongEntriesInside(const QString& window) {
    QFETCH(int, page);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, results);
    testsupport::ShellFixture fx(true);
    W* w = openPage<W>(window, page);
    QVERIFY(w);
    for (const QString& e : entries) QVERIFY(enter(w, e.section('=', 0, 0).toInt(), e.section('=', 1)));
    QCOMPARE(pagedump::pastRightEdgeFindings(w->Calcbox), QStringList{});
    QCOMPARE(pagedump::layoutFindings(w->Calcbox), QStringList{});
    const QString absent = missing(w->Calcbox, results);
    QVERIFY2(absent.isEmpty(), qPrintable(absent));
}

}  // namespace measurestest

#define VERIFY_TEXTS(picture, list)                              \
    do {                                                         \
        const QString m_ = measurestest::missing(picture, list); \
        QVERIFY2(m_.isEmpty(), qPrintable(m_));                  \
    } while (0)
