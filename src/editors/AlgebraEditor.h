// The algebra editor: eight expression rows over fourteen variables, evaluated top to bottom with each row's
// result kept as R1 to R8, and an edit line with its own keypad.
#pragma once

#include "editors/EditorKit.h"
#include "editors/Keypad.h"
#include "platform/forms/Form.h"
#include "platform/script/ScriptControl.h"
#include "shell/UserWork.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace editors {

constexpr int kAlgebraRows = 8;
constexpr int kAlgebraVariables = 14;

const KeypadLayout& algebraKeypad();

// One variable: its letter, its statement prefix and its sample value.
struct AlgebraVariable {
    QString letter;
    QString prefix;
    QString sample;
};
const std::array<AlgebraVariable, kAlgebraVariables>& algebraVariables();
const std::array<QString, kAlgebraRows>& algebraSampleExpressions();

class AlgebraEditor : public forms::Form, public shell::HoldsUserWork {
    Q_OBJECT
public:
    AlgebraEditor();

    // Window variables; they keep their values while the window is closed.
    bool ExpressionsCleared = false;
    bool ValuesCleared = false;
    QString HelpText;
    KeypadState keypad;
    QString& EditBuffer = keypad.EditBuffer;
    bool& ExponentPending = keypad.ExponentPending;
    QString& CopyBuffer = keypad.CopyBuffer;
    int16_t CurrentExpression = 0;

    // Controls; null while unloaded.
    QPointer<QToolBar> Toolbar1;
    std::vector<QPointer<QPushButton>> Command1;
    std::vector<QPointer<QLineEdit>> ExpressionTextBox;
    QPointer<QPushButton> ReFreshButton;
    std::vector<QPointer<QLabel>> Label4;
    std::vector<QPointer<QLabel>> Label11;
    QPointer<QFrame> Panel3D1, SSPanel1, SSPanel2;
    QPointer<QGroupBox> Frame;
    QPointer<QWidget> Picture1;
    QPointer<QLabel> Label12;
    std::vector<QPointer<QPushButton>> SelectButton;
    std::vector<QPointer<forms::ValueLabel>> InputLabel;
    QPointer<QLabel> Label1, Label2, Label3, Label6, Label7, Label8, Label9, Label10;
    std::vector<QPointer<QLabel>> Label5;
    std::vector<QPointer<QPushButton>> Clear;
    QPointer<QLineEdit> TextInputBox;
    QPointer<QPushButton> MoveTo;
    std::vector<QPointer<QPushButton>> Digits;
    std::unique_ptr<script::ScriptControl> ScriptControl1;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload() override;
    bool mayDiscardUserWork() override;

    void SetUpAlgebraEditor();
    // One pass over the eight rows; reports an error only when report is set. False when a row failed.
    bool EvaluateExpressions(bool report = true);
    void LoadSampleExpressions();
    void LoadSampleValues();
    void ClearExpressions();

    // The handlers, public so tests can run them as clicks would.
    void ReFreshButton_Click();
    void Clear_Click(int index);
    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void Toolbar1_ButtonClick(int button);
    void Command1_Click(int row);
    void Digits_Click(int index);
    void MoveTo_Click();
    void TextInputBox_Change();

protected:
    void createControls(QWidget* client) override;

private:
    void RefreshExpressions();
    void zeroValues();
    // Writes a value label without running its change handler.
    void writeValueQuietly(int index, const QString& text);
    void colourRows();
    void CutSelection();
    void PasteText();
    void execute(const QString& statement);

    // The value each row evaluated to in the pass running, which its Rk receives.
    std::array<script::Value, kAlgebraRows> rowValues_;
    bool discardAgreed_ = false;
};

}  // namespace editors
