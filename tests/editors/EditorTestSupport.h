// Helpers of the editor tests: open an editor, press its keys, enter a value through the value-entry dialog.
#pragma once

#include "platform/forms/Form.h"
#include "platform/script/ScriptControl.h"
#include "platform/script/ScriptObject.h"
#include "support/Fixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <functional>
#include <initializer_list>
#include <memory>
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
inline bool enter(QPushButton* select, const QString& value) {
    return testsupport::enterThroughValueEntry(select, value);
}

// Adds "Probe" to an engine: Probe.Wait() runs during() (when given), then outlasts the engine's 50 ms between
// polls, so the call that evaluates it polls as a long evaluation does. The count of calls is returned.
inline std::shared_ptr<int> addSlowProbe(script::ScriptControl& engine, std::function<void()> during = {}) {
    auto calls = std::make_shared<int>(0);
    auto probe = std::make_shared<script::HostObject>(QStringLiteral("Probe"));
    probe->addMethod(QStringLiteral("Wait"), 0, 0, [calls, during](const std::vector<script::Value>&) {
        ++*calls;
        if (during) during();
        QThread::msleep(60);
        return script::Value::number(1);
    });
    engine.AddObject(QStringLiteral("Probe"), probe);
    return calls;
}

// Posts an Escape key press to a widget, as the user's key would arrive during a long evaluation.
inline void postEscape(QObject* receiver) {
    QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
}

// The two ways a long evaluation ends, as rows: Escape, or the engine's time limit; the box says which under prompt.
inline void addSlowEndRows(const QString& prompt) {
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("Escape") << true << prompt + QStringLiteral("\nThe evaluation was stopped.");
    QTest::newRow("out of time") << false << prompt + QStringLiteral("\nThe evaluation ran out of time.");
}

// Types a slow expression into box and presses run: Escape typed to the box, or a short time limit, ends it.
// Returns how often the probe was called.
template <class W>
int evaluateSlowly(W* w, QLineEdit* box, QAbstractButton* run, const QString& expression, bool escape) {
    const auto calls = addSlowProbe(*w->ScriptControl1, [&] {
        if (escape) postEscape(box);
    });
    if (!escape) w->ScriptControl1->setTimeout(50);
    box->setText(expression);
    run->click();
    return *calls;
}

}  // namespace editortest
