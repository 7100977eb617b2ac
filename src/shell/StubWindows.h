// Placeholder windows for names whose real window has not been written yet: each draws its name and page.
#pragma once

#include "shell/ToolboxForm.h"
#include "shell/TopicWindow.h"

#include <memory>

namespace shell {

// A topic window that draws its own name and the page it was opened at.
class StubTopicWindow : public TopicWindow {
    Q_OBJECT
public:
    StubTopicWindow(const QString& name, int topicNumber, int pages);
    void Proc_1() override;
    void results() override;
    void TheoryButton() override;
};

// A calculator or other non-topic window that shows its own name.
class StubToolboxWindow : public ToolboxForm {
    Q_OBJECT
public:
    explicit StubToolboxWindow(const QString& name);
    void Proc_1() override;

protected:
    void setUpFirstCalculation() override;
};

// A plain child window (editors, assessment) that shows its name until it is written.
class StubPlainWindow : public forms::Form {
    Q_OBJECT
public:
    explicit StubPlainWindow(const QString& name);
    void Form_Activate() override;

protected:
    void createControls(QWidget* client) override;
};

}  // namespace shell
