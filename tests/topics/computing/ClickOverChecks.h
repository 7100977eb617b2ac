// What the click-over tests of the computing windows share: opening a page and reading the hot-spot window.
#pragma once

#include "shell/SharedWindows.h"
#include "support/PageChecks.h"
#include "topics/computing/ClickOverWindow.h"

namespace clickover {

template <class W>
W* open(const char* window, int page) {
    return pagecheck::openPage<W>(QString::fromLatin1(window), page);
}

inline void step(topics::computing::ClickOverWindow* w) {
    w->Trigger[0]->click();
}

// The title line of the hot-spot window, or empty while it is hidden.
inline QString shownSpot() {
    shell::SubTextWindow* sub = shell::subTextWindow();
    if (!sub || !sub->isVisible()) return {};
    return sub->labelText().section(QStringLiteral("  "), 0, 0);
}

}  // namespace clickover
