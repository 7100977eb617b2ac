// Helpers for the reactive-component window tests beyond the topic tests' own: points, triggers, expected texts.
#pragma once

#include <QtTest>

#include "support/PageChecks.h"

namespace reactivetest {

using pagecheck::enterValue;
using pagecheck::findText;
using pagecheck::openPosition;
using pagecheck::texts;
using pagecheck::visibleButtons;
using pagecheck::visibleLabels;

// The points drawn in one colour.
inline std::vector<QPointF> points(const picture::PictureBox* p, const QColor& colour) {
    std::vector<QPointF> out;
    for (const picture::DrawOp& op : p->drawLog())
        if (op.kind == picture::DrawOp::Point && op.colour == colour) out.push_back(op.p1);
    return out;
}

// Every text of the picture and calculations box contains each expected text as a whole.
inline bool hasAll(const QStringList& drawn, const QStringList& expected, QString& missing) {
    for (const QString& t : expected)
        if (!drawn.contains(t)) {
            missing = t + QStringLiteral(" in ") + drawn.join(u'|');
            return false;
        }
    return true;
}

}  // namespace reactivetest
