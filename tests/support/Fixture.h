// Headless fixture: every window registered, message boxes recorded and answered, fixed seed, state reset.
#pragma once

#include "support/TestCore.h"

#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>

class QAbstractButton;

namespace forms {
class Form;
}

namespace testsupport {

struct RecordedBox {
    QString title;
    QString prompt;
    int buttons = 0;
};

class ShellFixture {
public:
    // Resets all shared state, registers every window and installs the responders. With startProgram the main
    // window's start-up runs as at program start.
    explicit ShellFixture(bool startProgram = false, uint32_t seed = 1);
    ~ShellFixture();

    // Message boxes shown so far, and the answers the next ones get (vbOK when none is queued).
    std::vector<RecordedBox> boxes;
    std::deque<int> answers;
    // Answers for input boxes, in order (empty text when none is queued).
    std::deque<QString> inputs;

    forms::Form* form(const QString& name);
    QString lockPath() const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// Presses a value button, types the value into the value-entry dialog and presses OK, as the user does; false when
// the button cannot be pressed or the dialog does not open.
bool enterThroughValueEntry(QAbstractButton* button, const QString& value);

// Clears every shared value of the program (framework, drawing context, formatting mode, registry).
void resetProgramState(uint32_t seed = 1);

}  // namespace testsupport
