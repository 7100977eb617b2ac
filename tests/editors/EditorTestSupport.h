// Helpers of the editor tests: open an editor, press its keys, enter a value through the value-entry dialog.
#pragma once

#include "platform/forms/Form.h"
#include "support/Fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>
#include <vector>

namespace editortest {

template <class W>
W* open(testsupport::ShellFixture& fx, const QString& name) {
    auto* w = dynamic_cast<W*>(fx.form(name));
    if (w) w->show();
    return w;
}

// Clicks the keypad keys of the window in order.
template <class W>
void press(W* w, std::initializer_list<int> keys) {
    for (int k : keys) w->Digits.at(size_t(k))->click();
}

// Clicks a value button, types the value into the dialog and presses OK.
inline bool enter(QPushButton* select, const QString& value) { return testsupport::enterThroughValueEntry(select, value); }

}  // namespace editortest
