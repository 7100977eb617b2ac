// The equation editor: an arithmetic expression over a, b, c, d, x and y, evaluated by the window's script engine.
#pragma once

#include "editors/ExpressionEditor.h"

namespace editors {

// The equation editor's keypad.
const KeypadLayout& equationKeypad();

// The text "Rounding" makes of a result: the leading number rounded to two places in double precision, at most
// fifteen significant digits; a truth value or a value that is not finite is returned unchanged.
QString roundedResultText(const QString& result);

class EquationEditor : public ExpressionEditor {
    Q_OBJECT
public:
    EquationEditor();

    QPointer<QPushButton> Rounding;

    void Form_Load() override;
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;
    void Rounding_Click();

    // Evaluates the expression and shows its value.
    Q_INVOKABLE void results();
    void SetUpEquationEditor();
    void EvaluateEquation();

protected:
    void createControls(QWidget* client) override;
    void evaluate() override { results(); }
};

}  // namespace editors
