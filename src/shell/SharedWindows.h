// The shell's shared windows: theory notes, calculations, graph, hot-spot text and the splash.
#pragma once

#include "platform/forms/Form.h"

#include <QLabel>
#include <QPointer>
#include <QTextEdit>

namespace shell {

// A shell window that counts in NonTopicFormCount while it is loaded.
class CountedForm : public forms::Form {
    Q_OBJECT
public:
    using forms::Form::Form;
    void Form_Load() override;
    void Form_Unload() override;
};

class TheoryWindow : public CountedForm {
    Q_OBJECT
public:
    TheoryWindow();
    QPointer<QTextEdit> Text1;
    // The four paragraphs joined as the window shows them.
    static QString joinedText();
    void Form_Load() override;
    void Form_Activate() override;

protected:
    void createControls(QWidget* client) override;
};

class CalcWindow : public CountedForm {
    Q_OBJECT
public:
    CalcWindow();
    QPointer<QLabel> Image1;
    void Form_Load() override;

protected:
    void createControls(QWidget* client) override;
};

class PlotWindow : public CountedForm {
    Q_OBJECT
public:
    PlotWindow();

protected:
    void createControls(QWidget* client) override;
};

class SubTextWindow : public CountedForm {
    Q_OBJECT
public:
    SubTextWindow();
    QPointer<QLabel> Label1;

protected:
    void createControls(QWidget* client) override;
};

// The splash: closes itself on the first tick of its 5000 ms timer.
class SplashWindow : public CountedForm {
    Q_OBJECT
public:
    SplashWindow();
    QPointer<forms::Timer> Timer1;
    void Form_Load() override;

protected:
    void createControls(QWidget* client) override;
    Qt::WindowFlags windowFlags() const override;
};

// Centres a top-level or tool window on the main window.
void centreOnMainWindow(forms::Form& form);

}  // namespace shell
