// Helpers of the processor topic-window tests: open a page through the contents, enter values, read the picture.
#pragma once

#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "platform/forms/Form.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"
#include "support/PageChecks.h"
#include "support/TopicPages.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>

namespace microtest {

using testsupport::openPage;
using testsupport::positionOf;

// Clicks value button index, types the value into the dialog and presses OK.
inline bool enter(shell::TopicWindow* w, int index, const QString& value) {
    return pagecheck::enterValue(w, index, value);
}

inline bool click(shell::TopicWindow* w, int trigger) {
    QPushButton* b = w ? w->trigger(trigger) : nullptr;
    if (!b) return false;
    b->click();
    return true;
}

// A click on row k of the instruction table, in picture units, as the mouse would give it.
inline void clickRow(shell::TopicWindow* w, int row) {
    if (w && w->Picture1 && w->Picture1->onMouseDown) w->Picture1->onMouseDown(1, 0, 100, (211.5 + 10 * row) * 1.28);
}

// Every text drawn on the window's picture since it was last cleared.
inline QStringList texts(const shell::TopicWindow* w) {
    QStringList out;
    if (!w || !w->Picture1) return out;
    for (const picture::DrawOp* op : w->Picture1->texts()) out << op->text;
    return out;
}

// The text drawn last at a picture position: what the user sees there after redraws in place.
inline QString lastTextAt(const shell::TopicWindow* w, double x, double y) {
    QString found;
    if (!w || !w->Picture1) return found;
    for (const picture::DrawOp* op : w->Picture1->texts())
        if (qAbs(op->p1.x() - x) < 0.6 && qAbs(op->p1.y() - y) < 0.6) found = op->text;
    return found;
}

// The value the accumulator box shows (its value text at (80, 37), with the offset of 30 and the y scale).
inline QString accumulatorShown(const shell::TopicWindow* w) {
    return lastTextAt(w, 110, 47);
}

}  // namespace microtest
