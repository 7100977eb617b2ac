// A headless shell for the shell's own tests: the main window, the shared windows and topic windows made to count.
#pragma once

#include "support/TestCore.h"

#include "platform/forms/Form.h"
#include "shell/MainWindow.h"
#include "shell/TopicWindow.h"

#include <QTemporaryDir>
#include <vector>

namespace shelltest {

struct Box {
    QString prompt;
    int buttons;
    QString title;
};

// What a topic window saw each time it drew.
struct Draw {
    int width, height;  // window size, twips
    double zoom;
    bool reveal;
};

// A topic window that records its procedure calls and draws a little on its picture and calculations box.
class CountingTopic : public shell::TopicWindow {
    Q_OBJECT
public:
    CountingTopic(const QString& name, int topic, int pages = 10, int mask = 31);
    int mask;
    int proc1Runs = 0;
    std::vector<Draw> draws;
    std::vector<bool> revealAtProc1;
    void Proc_1() override;
    void results() override;
    void TheoryButton() override;
};

// Registers a counting topic window under name and returns it (created, not loaded).
CountingTopic* makeTopic(const QString& name, int topic = 5, int pages = 10, int mask = 31);

// Every test starts from here: state reset, shell windows registered, shell commands installed, message boxes
// recorded, and (unless told otherwise) the main window loaded at 1024 x 768 pixels.
class Shell {
public:
    explicit Shell(bool loadMain = true);
    ~Shell();
    shell::MainWindow* main = nullptr;
    std::vector<Box> boxes;
    // Sets the main window's size in twips as the user resizing it would.
    void setMainSize(int widthPixels, int heightPixels);

private:
    QTemporaryDir dir_;
};

void resetAll();

}  // namespace shelltest
