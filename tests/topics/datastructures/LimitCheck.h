// One value entry through the dialog and what it leaves: the label's text and the one range message, if any.
#pragma once

#include <QtTest>

#include "support/PageChecks.h"
#include "support/Fixture.h"

namespace datastructurestest {

// Enters the value on the window's value button; the label then reads label, and message (empty for none) is the
// only message box shown, titled "Input range limited.".
inline void verifyEntry(testsupport::ShellFixture& fx, shell::TopicWindow* w, int button, const QString& entry,
                        const QString& label, const QString& message) {
    QVERIFY(w);
    QVERIFY(pagecheck::typeValue(w, button, entry));
    QCOMPARE(w->InputLabel[size_t(button)]->caption(), label);
    if (message.isEmpty()) {
        QVERIFY(fx.boxes.empty());
        return;
    }
    QCOMPARE(int(fx.boxes.size()), 1);
    QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
    QCOMPARE(fx.boxes[0].prompt, message);
}

}  // namespace datastructurestest
