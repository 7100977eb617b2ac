// Headless fixture.
#include "support/Fixture.h"

#include "app/Registration.h"
#include "contents/Dispatch.h"
#include "processor/PicStack.h"
#include "processor/Processor.h"
#include "values/Conversions.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "shell/Framework.h"
#include "shell/MainWindow.h"
#include "shell/Menus.h"
#include "shell/ShellCommands.h"
#include "values/Formatting.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace testsupport {

void resetProgramState(uint32_t seed) {
    forms::FormRegistry::instance().reset();
    shell::releaseInstanceLock();
    shell::resetFramework();
    values::FullPrecision = false;
    values::HexDigitCount = 2;
    contents::resetNavigation();
    shell::resetMenus();
    shell::resetShellCommands();
    processor::resetProcessor();
    processor::resetPicStack();
    resetCore(seed);
}

// The reset comes first, so the lock path, responders and windows set below are not undone by it.
// The main window loads last: boxes its start-up shows are recorded, but answers is still empty
// then, so each gets vbOK.
ShellFixture::ShellFixture(bool startProgram, uint32_t seed) : dir_(std::make_unique<QTemporaryDir>()) {
    resetProgramState(seed);
    shell::setInstanceLockPath(dir_->filePath(QStringLiteral("voltarune.lock")));
    // The responder holds this fixture's address, so the destructor has to replace it. With
    // answers 6, 7 queued, the first box gets 6, the second 7 and the third vbOK.
    forms::setMsgBoxResponder([this](const QString& prompt, int buttons, const QString& title) {
        boxes.push_back({title, prompt, buttons});
        if (answers.empty()) return int(forms::vbOK);
        const int a = answers.front();
        answers.pop_front();
        return a;
    });
    forms::setInputBoxResponder([this](const QString&, const QString&, const QString&) {
        if (inputs.empty()) return QString();
        const QString a = inputs.front();
        inputs.pop_front();
        return a;
    });
    app::registerAllWindows(forms::FormRegistry::instance());
    if (startProgram) forms::FormRegistry::instance().form(QStringLiteral("MDIForm1"))->load();
}

// The reset releases the instance lock while the temporary directory still exists, since dir_ is
// destroyed only after this body.
ShellFixture::~ShellFixture() {
    resetProgramState();
    forms::setMsgBoxResponder({});
    forms::setInputBoxResponder({});
    shell::setInstanceLockPath(QString());
}

forms::Form* ShellFixture::form(const QString& name) { return forms::FormRegistry::instance().form(name); }

QString ShellFixture::lockPath() const { return dir_->filePath(QStringLiteral("voltarune.lock")); }

bool enterThroughValueEntry(QAbstractButton* button, const QString& value) {
    // isHidden() is true only for a widget hidden itself, so a button in a window that is not on
    // screen can still be pressed.
    if (!button || button->isHidden() || !button->isEnabled()) return false;
    button->click();
    // click() runs directly connected slots before it returns, so the dialog has to be loaded by
    // now.
    forms::Form* entry = forms::FormRegistry::instance().existing(QStringLiteral("InputForm"));
    if (!entry || !entry->isLoaded()) return false;
    auto* box = entry->control<QLineEdit>(QStringLiteral("ActualValue"));
    auto* ok = entry->control<QAbstractButton>(QStringLiteral("OKButton"));
    if (!box || !ok) return false;
    box->setText(value);
    ok->click();
    // True means OK was pressed, not that the value was accepted unchanged.
    return true;
}

}  // namespace testsupport
