// Helpers of the filter window tests: the first contents position of a window's group, and the first of some
// texts that a picture does not show.
#pragma once

#include "contents/GroupTable.h"
#include "platform/picture/PictureBox.h"
#include "topics/dc/DcCircuitTests.h"

#include <QStringList>

namespace filterstest {

inline int firstPosition(const char* window) {
    for (int g = 1; g <= contents::GroupCount; ++g)
        if (contents::groupWindow(g) == QLatin1String(window)) return contents::TopicFirst(g);
    return 0;
}

// Empty when every expected text is drawn; otherwise the missing text and what was drawn.
inline QString missingOf(const picture::PictureBox* p, const QStringList& expected) {
    const QStringList drawn = dctest::texts(p);
    for (const QString& t : expected)
        if (!drawn.contains(t)) return t + QStringLiteral(" in ") + drawn.join(u'|');
    return {};
}

inline bool near(double a, double b, double tolerance) {
    return qAbs(a - b) <= tolerance;
}

}  // namespace filterstest
