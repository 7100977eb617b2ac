// Small helpers the programmer's two windows share: placing a control in twips and the hourglass pointer.
#pragma once

#include "platform/forms/Form.h"

#include <QApplication>
#include <QWidget>

namespace editors {

inline void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(forms::twipsToPixels(left), forms::twipsToPixels(top), forms::twipsToPixels(width),
                   forms::twipsToPixels(height));
}

// The hourglass pointer for as long as it lives.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace editors
