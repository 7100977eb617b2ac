// Helpers of the digital window tests: open a page through the contents, read the levels drawn on the picture.
#pragma once

#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "drawing/Context.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"
#include "support/TopicPages.h"

#include <QPushButton>
#include <QStringList>
#include <cmath>

namespace digitaltest {

using testsupport::openPage;
using testsupport::positionOf;

// The contents group that opens a window, or 0.
inline int groupOf(const QString& window) {
    for (int g = 1; g <= contents::GroupCount; ++g)
        if (contents::groupWindow(g) == window) return g;
    return 0;
}

inline QStringList texts(const shell::TopicWindow* w) {
    QStringList out;
    if (!w || !w->Picture1) return out;
    for (const picture::DrawOp* op : w->Picture1->texts()) out << op->text;
    return out;
}

// The text drawn last at a drawing position (x before the offset, y before the scale): what the user sees there.
inline const picture::DrawOp* lastTextOpAt(const shell::TopicWindow* w, int x, int y, int xOffset, double yScale) {
    const picture::DrawOp* found = nullptr;
    if (!w || !w->Picture1) return found;
    const double px = x + xOffset, py = std::nearbyint(double(double(y) * double(yScale)));
    for (const picture::DrawOp* op : w->Picture1->texts())
        if (std::abs(op->p1.x() - px) < 0.6 && std::abs(op->p1.y() - py) < 0.6) found = op;
    return found;
}
inline QString lastTextAt(const shell::TopicWindow* w, int x, int y, int xOffset, double yScale) {
    const picture::DrawOp* op = lastTextOpAt(w, x, y, xOffset, yScale);
    return op ? op->text : QString();
}

// Filled boxes drawn with their top-left corner at a drawing position.
inline int filledBoxesAt(const shell::TopicWindow* w, int x, int y, int xOffset, double yScale,
                         QColor* colour = nullptr) {
    int n = 0;
    if (!w || !w->Picture1) return n;
    const double px = x + xOffset, py = y * yScale;
    for (const picture::DrawOp& op : w->Picture1->drawLog())
        if (op.kind == picture::DrawOp::FilledBox && std::abs(std::min(op.p1.x(), op.p2.x()) - px) < 1.1 &&
            std::abs(std::min(op.p1.y(), op.p2.y()) - py) < 1.1) {
            ++n;
            if (colour) *colour = op.colour;
        }
    return n;
}

inline bool click(shell::TopicWindow* w, int trigger) {
    QPushButton* b = w ? w->trigger(trigger) : nullptr;
    if (!b || b->isHidden()) return false;
    b->click();
    return true;
}

inline QString caption(shell::TopicWindow* w, int trigger) {
    QPushButton* b = w ? w->trigger(trigger) : nullptr;
    return b ? b->text() : QString();
}

inline bool shown(shell::TopicWindow* w, int trigger) {
    QPushButton* b = w ? w->trigger(trigger) : nullptr;
    return b && !b->isHidden();
}

}  // namespace digitaltest
