// The shell tests' headless set-up.
#include "ShellTestSupport.h"

#include "drawing/Context.h"
#include "platform/forms/MsgBox.h"
#include "shell/Framework.h"
#include "shell/ShellCommands.h"
#include "shell/ShellWindows.h"
#include "values/Formatting.h"
#include "values/ValueEntry.h"

namespace shelltest {

CountingTopic::CountingTopic(const QString& name, int topic, int pages, int m)
    : shell::TopicWindow(name, topic, 0, 2), mask(m) {
    setPageCount(pages);
}

// Records RevealAnswers on entry, because the last step clears it. The show call comes before
// Picture1 is read, as the picture exists only while the window is loaded.
void CountingTopic::Proc_1() {
    ++proc1Runs;
    revealAtProc1.push_back(shell::RevealAnswers);
    show();
    shell::CurrentForm = this;
    drawing::CurrentPicture = Picture1.data();
    readPage();
    // One mask bit for each button: 31 turns all five on, while 5, which is 4 + 1, leaves only
    // print and notes.
    shell::ToolbarPrint = mask & 1;
    shell::ToolbarCopy = mask & 2;
    shell::ToolbarNotes = mask & 4;
    shell::ToolbarCalculations = mask & 8;
    shell::ToolbarGraph = mask & 16;
    values::LastInputIndex = 1;
    finishProc1();
    // The answers are shown for one drawing only.
    shell::RevealAnswers = false;
}

void CountingTopic::results() {
    beginResults();
    draws.push_back({Width(), Height(), drawing::ZoomStep, shell::RevealAnswers});
    setPageCaption(QStringLiteral("%1 :   Page %2").arg(name()).arg(page() + 1));
    drawing::XOffset = 0;
    drawing::YScale = 1;
    if (Picture1) Picture1->Line(10, 10, 200, 100, Qt::blue, true, true);
    if (Calcbox) {
        // The height goes back to 120 before each sizing, so SizeCalcbox starts from the unscaled
        // height and not from its own last result.
        Calcbox->setPixelHeight(120);
        vb::skip([] { shell::SizeCalcbox(); });
        Calcbox->Line(5, 5, 50, 50, Qt::red, true, true);
    }
    endResults();
}

void CountingTopic::TheoryButton() {
    shell::TheoryText1 = QStringLiteral("First paragraph of %1.").arg(name());
    shell::TheoryText2 = QStringLiteral("Second paragraph.");
    shell::TheoryText3 = QStringLiteral("Third paragraph.");
    shell::TheoryText4 = QStringLiteral("Fourth paragraph.");
    if (forms::Form* theory = forms::FormRegistry::instance().form(QStringLiteral("Theory")))
        theory->setCaption(Caption());
}

CountingTopic* makeTopic(const QString& name, int topic, int pages, int mask) {
    auto& reg = forms::FormRegistry::instance();
    // The maker captures by value, since the registry holds it after these parameters are gone.
    reg.registerForm(name, [=] { return std::make_unique<CountingTopic>(name, topic, pages, mask); });
    return dynamic_cast<CountingTopic*>(reg.form(name));
}

void resetAll() {
    forms::FormRegistry::instance().reset();
    shell::releaseInstanceLock();
    shell::resetFramework();
    shell::resetShellCommands();
    values::FullPrecision = false;
    testsupport::resetCore();
}

Shell::Shell(bool loadMain) {
    resetAll();
    // Boxes are answered with OK at once, so a test does not wait for a user. The responder holds
    // this, so the destructor has to replace it.
    forms::setMsgBoxResponder([this](const QString& prompt, int buttons, const QString& title) {
        boxes.push_back({prompt, buttons, title});
        return int(forms::vbOK);
    });
    auto& reg = forms::FormRegistry::instance();
    shell::registerShellWindows(reg);
    shell::installShellCommands();
    // The path has to be set before the main window loads, because loading is what checks the
    // instance lock.
    shell::setInstanceLockPath(dir_.filePath(QStringLiteral("lock")));
    if (!loadMain) return;
    main = reg.get<shell::MainWindow>(QStringLiteral("MDIForm1"));
    main->load();
    setMainSize(1024, 768);
    if (forms::Form* splash = reg.existing(QStringLiteral("Copy_right"))) splash->unload();
}

void Shell::setMainSize(int widthPixels, int heightPixels) {
    QCoreApplication::processEvents();
    main->window()->showNormal();
    main->window()->resize(widthPixels, heightPixels);
    QCoreApplication::processEvents();
}

Shell::~Shell() {
    // Runs while the responder is still in place, so a box raised by a closing window is recorded
    // in boxes, which is still alive here.
    resetAll();
    forms::setMsgBoxResponder({});
    shell::setInstanceLockPath(QString());
}

}  // namespace shelltest
