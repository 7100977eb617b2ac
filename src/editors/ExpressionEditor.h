// The one-line expression editors (equation and logic): an expression box with a keypad, six variables on value
// buttons, and a window-owned script engine that evaluates the expression.
#pragma once

#include "editors/EditorKit.h"
#include "editors/Keypad.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "platform/script/ScriptControl.h"
#include "shell/UserWork.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>
#include <vector>

namespace editors {

// One variable: its value button's caption and the statement prefix its value is assigned with.
struct EditorVariable {
    QString caption;
    QString prefix;
};

// What tells the two one-line editors apart, as data.
struct ExpressionEditorDesign {
    QString name, caption;
    int clientWidth, clientHeight;  // twips
    QRect picture, frame, enter;    // twips: Picture1 in the window, Frame in Picture1, Enter in Frame
    int noteTop1, noteTop2;         // twips in Frame: Label1 and Label5
    QString note1, note2;
    QString declaration;
    std::vector<EditorVariable> variables;
    const KeypadLayout* keypad;
    int valueLabelWidth;  // twips
};

class ExpressionEditor : public forms::Form, public shell::HoldsUserWork {
    Q_OBJECT
public:
    explicit ExpressionEditor(const ExpressionEditorDesign& design);

    // Window variables.
    KeypadState keypad;
    QString& EditBuffer = keypad.EditBuffer;
    bool& ExponentPending = keypad.ExponentPending;

    // Controls; null while unloaded.
    QPointer<picture::PictureBox> Picture1;
    QPointer<QGroupBox> Frame;
    QPointer<QLineEdit> EquationTextBox;
    std::vector<QPointer<QPushButton>> Digits;
    QPointer<QPushButton> Enter;
    QPointer<QLabel> Label1, Label2, Label3, Label4, Label5;
    QPointer<QFrame> Panel3D1;
    std::vector<QPointer<QPushButton>> SelectButton;
    std::vector<QPointer<forms::ValueLabel>> InputLabel;
    std::unique_ptr<script::ScriptControl> ScriptControl1;

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload() override;
    bool mayDiscardUserWork() override;

    // The handlers, public so tests can run them as clicks would.
    void EquationTextBox_Change();
    void Digits_Click(int index);
    void Enter_Click();
    virtual void SelectButton_Click(int index) = 0;
    virtual void InputLabel_Change(int index) = 0;

protected:
    void createControls(QWidget* client) override;
    // The first steps of every load: place the window, take the picture, hold the latch, empty the keypad.
    void beginLoad();
    // Declares the engine's variables and writes the note lines.
    void declareAndWriteNotes();
    // The set-up every opening ends with: caption the value buttons and evaluate, skipping a failing step.
    void setUp();
    // Runs one evaluation with the picture, latch, pointer and scale handling around it.
    void runEvaluation(const std::function<void()>& evaluation);
    // The evaluation the window runs for "Enter".
    virtual void evaluate() = 0;
    // "Clear" empties the expression box and the result display Label4.
    void clearResults();
    // Executes the assignment of variable i, skipping one the engine rejects.
    void assignVariable(int index);
    void captionValueButtons();

    const ExpressionEditorDesign& design_;

private:
    bool discardAgreed_ = false;
};

}  // namespace editors
