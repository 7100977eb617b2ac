// The checks the measures tests share: opening a page, entering a value, reading the drawing.
#pragma once

#include "../signals/SignalsTestSupport.h"

#include <cmath>

namespace measurestest {

using namespace signalstest;

inline QString u(const char* s) {
    return QString::fromUtf8(s);
}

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

}  // namespace measurestest

#define VERIFY_TEXTS(picture, list)                              \
    do {                                                         \
        const QString m_ = measurestest::missing(picture, list); \
        QVERIFY2(m_.isEmpty(), qPrintable(m_));                  \
    } while (0)
