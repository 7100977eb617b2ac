// A page's layout findings after the user's entries: the texts that run into lines, other texts, filled shapes or
// the picture's edges, and the worked lines past the calculations box's edge. Tests that use it link
// pagedump_layout.
#pragma once

#include "drawing/Context.h"
#include "pagedump/LayoutCheck.h"
#include "support/PageChecks.h"

#include <QStringList>

namespace pagecheck {

// Opens the position, types each "button=value" entry and presses each "click=NAME" button in order, then returns
// every finding that names one of the parts (a part of a label's text), with where it was found; a failure to
// open or enter is returned as a finding too. Solid lines in the grid colours do not count as crossing a label.
inline QStringList findingsAfter(int position, const QStringList& actions, const QStringList& parts,
                                 const QList<int>& gridColours = {}) {
    QStringList found;
    shell::TopicWindow* w = openPosition(position);
    if (!w) return {QStringLiteral("position %1 did not open").arg(position)};
    for (const QString& action : actions) {
        const QString name = action.section(u'=', 0, 0), value = action.section(u'=', 1);
        if (name == QLatin1String("click")) {
            bool clicked = false;
            for (const auto& t : w->Trigger)
                if (t && t->objectName() == value) {
                    t->click();
                    clicked = true;
                }
            if (!clicked) return {QStringLiteral("no button ") + value};
        } else if (!typeValue(w, name.toInt(), value)) {
            return {QStringLiteral("entry ") + action + QStringLiteral(" failed")};
        }
    }
    QList<QColor> grid;
    for (int c : gridColours) grid << drawing::colourOf(c);
    QStringList all = pagedump::layoutFindings(w->Picture1.data(), grid);
    if (w->Calcbox) all << pagedump::pastRightEdgeFindings(w->Calcbox.data());
    for (const QString& finding : all)
        for (const QString& part : parts)
            if (finding.contains(part)) {
                found << QStringLiteral("%1 %2: %3").arg(position).arg(actions.join(u' '), finding);
                break;
            }
    return found;
}

// The same for a page of the window's contents group.
inline QStringList findingsOnPage(const QString& window, int page, const QStringList& actions,
                                  const QStringList& parts, const QList<int>& gridColours = {}) {
    const int first = firstPosition(window.toUtf8().constData());
    if (first == 0) return {QStringLiteral("no contents group opens ") + window};
    return findingsAfter(first + page, actions, parts, gridColours);
}

// A labels-clear table's columns: the window, its page, the actions and the label parts to look for.
inline void labelsClearColumns() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("parts");
}
// Its check for the current row: no finding names one of the parts after the actions.
inline void verifyLabelsClear() {
    QFETCH(QString, window);
    QFETCH(int, page);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, parts);
    testsupport::ShellFixture fx(true);
    const QStringList found = findingsOnPage(window, page, actions, parts);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// The same on a graph: the columns and a last one, the grid's line colours, whose solid lines every label on the
// grid stands across.
inline void labelsClearOnGridColumns() {
    labelsClearColumns();
    QTest::addColumn<QList<int>>("grid");
}
inline void verifyLabelsClearOnGrid() {
    QFETCH(QString, window);
    QFETCH(int, page);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, parts);
    QFETCH(QList<int>, grid);
    testsupport::ShellFixture fx(true);
    const QStringList found = findingsOnPage(window, page, actions, parts, grid);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

}  // namespace pagecheck
