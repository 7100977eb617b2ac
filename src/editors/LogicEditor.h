// The logic editor: a Boolean expression over A, B, C, D, X and Y, each toggled between logic 0 and logic 1.
#pragma once

#include "editors/ExpressionEditor.h"

#include <array>
#include <cstdint>

namespace editors {

const KeypadLayout& logicKeypad();

class LogicEditor : public ExpressionEditor {
    Q_OBJECT
public:
    LogicEditor();

    // Logic state of each variable, 0 or -1 (index 6 is spare).
    std::array<int16_t, 7> VariableState{};

    QPointer<QLabel> Label6, Label7;

    void Form_Load() override;
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;

    void SetUpLogicEditor();
    void EvaluateLogic();

protected:
    void createControls(QWidget* client) override;
    void evaluate() override { RefreshLogic(); }

private:
    void RefreshLogic();
};

}  // namespace editors
