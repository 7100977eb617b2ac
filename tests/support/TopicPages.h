// Opening a topic page through the contents, as a click on its node does.
#pragma once

#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"

#include <QString>

namespace testsupport {

// The contents position of a window's page, or 0 when it has none.
inline int positionOf(const QString& window, int page) {
    for (int p = contents::ListFirstPosition; p <= contents::ListLastPosition; ++p) {
        const auto t = contents::resolvePosition(p);
        if (t.kind == contents::TargetKind::Topic && t.window == window && t.page == page) return p;
    }
    return 0;
}

// Chooses the page in the contents and returns the window it opened (null when the page has no position or the
// window is not a W).
template <class W>
W* openPage(const QString& window, int page) {
    const int position = positionOf(window, page);
    if (position == 0) return nullptr;
    bool blank = false;
    contents::CurrentPosition = position;
    contents::Contents(position, blank);
    if (blank) return nullptr;
    contents::setUpCurrentForm();
    return dynamic_cast<W*>(shell::CurrentForm);
}

}  // namespace testsupport
