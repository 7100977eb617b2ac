// Opening op-amp pages through the contents, entering values as the user does, reading what a picture holds.
#pragma once

#include <QtTest>

#include "platform/picture/PictureBox.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"
#include "support/Fixture.h"
#include "support/PageChecks.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace opamptest {

using pagecheck::openPage;
using pagecheck::shownValueButtons;
using pagecheck::texts;

inline bool enter(shell::TopicWindow* w, int index, const QString& value) {
    return pagecheck::typeValue(w, index, value);
}

// How far a wire at the diode pair's node height runs on inside the pair's loop (0 when every wire stops at the
// loop's sides). The pair is placed at (x, y) in page units; its "D1" and "D2" names, at (x - 50, y + 14) and
// (x - 50, y + 53), give the page's offset and vertical scale; the loop's sides stand at x - 80 and x.
inline double wireIntoDiodeLoop(const picture::PictureBox* p, int x, int y) {
    const picture::DrawOp* d1 = pagecheck::findText(p, QStringLiteral("D1"));
    const picture::DrawOp* d2 = pagecheck::findText(p, QStringLiteral("D2"));
    if (!d1 || !d2) return -1;
    const double scale = (d2->p1.y() - d1->p1.y()) / 39.0, offset = d1->p1.x() - (x - 50);
    const double node = (y + 20) * scale, left = x - 80 + offset, right = x + offset;
    double into = 0;
    for (const picture::DrawOp& op : p->drawLog()) {
        if (op.kind != picture::DrawOp::Line || std::fabs(op.p1.y() - node) > 0.5 || std::fabs(op.p2.y() - node) > 0.5)
            continue;
        const double from = std::min(op.p1.x(), op.p2.x()), to = std::max(op.p1.x(), op.p2.x());
        if (from < left + 0.5 && to > left + 0.5) into = std::max(into, to - left);
        if (to > right - 0.5 && from < right - 0.5) into = std::max(into, right - from);
    }
    return into;
}

}  // namespace opamptest
