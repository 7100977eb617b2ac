// The BASIC programmer window: program and run panes, notes page, toolbar, samples, statement and function buttons.
#pragma once

#include "editors/ProgramPane.h"
#include "platform/forms/Form.h"
#include "shell/UserWork.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;

namespace script {
class ScriptControl;
class HostObject;
}  // namespace script

namespace editors {

// A printer chosen in the print dialog and how many copies it is to print.
struct ListingPrinter {
    std::unique_ptr<QPagedPaintDevice> device;
    int copies = 1;
};

class Programming : public forms::Form, public shell::HoldsUserWork {
    Q_OBJECT
public:
    Programming();
    ~Programming() override;

    // Window variables: they keep their values while the window is closed.
    int PendingStatement = 0;
    QString CopyBuffer;
    QString LoadedText;
    // The folder the last file was opened from or saved in: the file dialogs start there.
    QString LastFolder;

    QPointer<QToolBar> Toolbar1;
    QPointer<QComboBox> Combo1;
    QPointer<ProgramPane> Program;
    QPointer<QTextEdit> RunProg;
    QPointer<QTextEdit> ConvertProg;
    QPointer<QLabel> Label1;
    QPointer<forms::ValueLabel> InputLabel;
    QPointer<QPushButton> RunButton;
    std::vector<QPointer<QPushButton>> StateMents;
    std::vector<QPointer<QPushButton>> Functions;

    // The panes' texts with CR LF line ends, as the program and its files have them.
    QString programText() const;
    void setProgramText(const QString& text);
    QString runText() const;

    // The window's script engine; null while the window is closed.
    script::ScriptControl* engine() const { return ScriptControl1.get(); }

    void RunButton_Click();
    void Combo1_Click();
    // Picks the list entry with this text and acts on it as a click; false when there is no such entry.
    bool chooseSample(const QString& entry);
    void StateMents_Click(int index);
    void Functions_Click(int index);
    void InputLabel_Change();
    void Toolbar1_ButtonClick(int button);
    void InsertAtCursor(const QString& text);

    // Files: with the dialog, and the parts after it (which tests and tools drive with a path).
    bool SaveProgramFile();
    void OpenProgramFile();
    bool saveProgramTo(const QString& path);
    bool openProgramFrom(const QString& path);
    void AskToSaveProgram(bool& cancel);

    void PrintWithDialog(bool runPane);
    // Prints one listing of a pane on a device; false (after telling the user) when printing failed.
    bool PrintCode(bool runPane, QPagedPaintDevice& device);

    bool mayDiscardUserWork() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload() override;

    // Stand-ins for the file and print dialogs (tests, tools): a file path (empty for cancel), a printer or none.
    using FileDialog = std::function<QString(bool save, const QString& startFolder)>;
    using PrintDialog = std::function<std::optional<ListingPrinter>()>;
    static void setFileDialog(FileDialog dialog);
    static void setPrintDialog(PrintDialog dialog);

protected:
    void createControls(QWidget* client) override;

private:
    void showPanes(bool panes);
    QString chooseFile(bool save);
    QString runFileDialog(bool save, const QString& start);
    std::optional<ListingPrinter> choosePrinter();
    bool differsFromLoaded() const;

    std::unique_ptr<script::ScriptControl> ScriptControl1;
    bool focusProgramOnActivate_ = false;
    std::shared_ptr<script::HostObject> output_;
};

// Registers the programmer and its program-line entry window.
void registerProgrammingWindows(forms::FormRegistry& registry);

}  // namespace editors
