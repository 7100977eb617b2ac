// The equation editor: its keypad and variables as data, then load, evaluation, value entry and rounding.
#include "editors/EquationEditor.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "values/Formatting.h"
#include "values/ValueEntry.h"

#include <cfloat>
#include <cmath>

namespace editors {

namespace {

const KeypadLayout keypadLayout = [] {
    KeypadLayout k;
    k.rowTops = {840, 1320, 1800, 2280};
    for (int i = 0; i <= 9; ++i)
        k.keys.push_back({i, QString::number(i), QStringLiteral("Numeric %1").arg(i), 1, 240 + 480 * i});
    const std::vector<KeyDef> rest = {
        {10, "a", "Variable a", 1, 5040},
        {11, "b", "Variable b", 1, 5520},
        {12, "c", "Variable c", 1, 6000},
        {13, "d", "variable d", 1, 6480},
        {15, "x", "Variable x", 2, 240},
        {16, "y", "Variable y", 2, 720},
        {58, "E", "To write expression in Exponent form.", 2, 1200, 375, KeyRole::Exponent},
        {32, "Abs(", "The absolute value of a number.", 2, 1680, 495},
        {33, "Atn(", "Inverse trigonometric function of Tan.", 2, 2280, 495},
        {34, "Cos(", "Ratio of two sides of a right triangle.", 2, 2880, 495},
        {35, "Exp(", "Complements the action of Log.", 2, 3480, 495},
        {36, "Fix(", "Removes the fractional part of number.", 2, 4080, 495},
        {37, "Int(", "Removes the fractional part of number.", 2, 4680, 495},
        {38, "Log(", "See Graph Editor for format.", 2, 5280, 495},
        {51, "Mod", "Divide two numbers and return only the remainder", 2, 5880, 495},
        {39, "Rnd(", "Returns a value less than 1 but greater than or equal to zero.", 2, 6480, 495},
        {40, "Sgn(", "Returns value of the Sgn function.", 3, 240, 495},
        {41, "Sin(", "Ratio of two sides of a right triangle", 3, 840, 495},
        {42, "Sqr(", "Square root of a number.", 3, 1440, 495},
        {43, "Tan(", "Ratio of two sides of a right triangle.", 3, 2040, 495},
        {44, ".", "Decimal point.", 3, 2640},
        {45, " + ", "Addition sign.", 3, 3120, 375, KeyRole::Sign},
        {46, " - ", "Subtraction sign.", 3, 3600, 375, KeyRole::Sign},
        {47, " * ", "Multiplication sign.", 3, 4080},
        {48, " / ", "Divides two numbers and returns a floating-point result.", 3, 4560},
        {49, " \\ ", "Divides two numbers and returns an integer result", 3, 5040},
        {50, "^ ", "Raise a number to the power of an exponent", 3, 5520},
        {30, "(", "Open brackets", 3, 6000},
        {31, ")", "Close brackets", 3, 6480},
        {59, " = ", "Equals sign.", 4, 1200},
        {54, "Space", "Insert Space", 4, 1680, 855, KeyRole::Space},
        {53, "Clear", "Clear equation.", 4, 2640, 855, KeyRole::Clear},
        {52, "<Delete", "Delete one character left.", 4, 3600, 1215, KeyRole::Delete},
    };
    k.keys.insert(k.keys.end(), rest.begin(), rest.end());
    return k;
}();

const ExpressionEditorDesign design = {
    QStringLiteral("EquationEditor"),
    QStringLiteral("Equation Editor"),
    9345,
    4290,
    QRect(120, 120, 7575, 4095),
    QRect(120, -120, 7335, 3615),
    QRect(4920, 2280, 1455, 375),
    2760,
    3120,
    QStringLiteral("Notes:  Include numerical operators. :  Radians and degrees multiply or divide by 57.3. "),
    QStringLiteral("Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b = a * b / c"),
    QStringLiteral("Public a, b, c, d, y, x"),
    {{"a", "A = "}, {"b", "B = "}, {"c", "C = "}, {"d", "D = "}, {"x", "x = "}, {"y", "y = "}},
    &keypadLayout,
    735,
};

}  // namespace

const KeypadLayout& equationKeypad() {
    return keypadLayout;
}

QString roundedResultText(const QString& result) {
    // A comparison's truth value is no number to round.
    const QString shown = result.trimmed();
    if (shown.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
        shown.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return result;
    const double value = vb::Val(result);
    if (!std::isfinite(value)) return result;
    // Rounded once, half away from zero, on the shortest decimal of the double shown (2.675 reads 2.68).
    const double rounded = values::Format(value, QStringLiteral("0.00")).toDouble();
    return values::GeneralText(rounded == 0 ? 0.0 : rounded);
}

EquationEditor::EquationEditor() : ExpressionEditor(design) {}

void EquationEditor::createControls(QWidget* client) {
    ExpressionEditor::createControls(client);
    Rounding =
        makeButton(Picture1, QStringLiteral("Rounding"), QStringLiteral("Rounding"), twipsRect(2520, 3600, 1335, 375));
    onClicked(Rounding, [this] { Rounding_Click(); });
    Label3 = makeLabel(Picture1, QStringLiteral("Label3"), QStringLiteral("Result."), twipsRect(4200, 3720, 735, 255));
    Label4 = makeResultLabel(Picture1, QStringLiteral("Label4"), twipsRect(5040, 3600, 2295, 375));
}

void EquationEditor::Form_Load() {
    const WindowLoading loading;
    beginLoad();
    declareAndWriteNotes();
    SetUpEquationEditor();
}

void EquationEditor::SetUpEquationEditor() {
    setUp();
}

void EquationEditor::results() {
    runEvaluation([&] { vb::skip([&] { EvaluateEquation(); }); });
}

void EquationEditor::EvaluateEquation() {
    drawing::XOffset = 0;
    if (!EquationTextBox || !Label4) return;
    try {
        const EscapeInterrupts escape(*ScriptControl1);
        showResult(Label4, shownResult(ScriptControl1->Eval(EquationTextBox->text()).toQString()));
    } catch (const vb::VbError& e) {
        showEvaluationError(evaluationErrorPrompt(QStringLiteral("Please re-check your entry"), evaluationEnd(e)),
                            QStringLiteral("Equation evaluation error."));
    }
}

void EquationEditor::SelectButton_Click(int index) {
    drawing::CurrentPicture = Picture1;
    values::InputLatch = true;
    values::CurrentInputLabel = InputLabel.at(size_t(index));
    if (QPushButton* b = SelectButton.at(size_t(index)))
        values::OpenInputFormCaptioned(b->text(), QStringLiteral("Decimal No."));
    values::InputLatch = false;
}

void EquationEditor::InputLabel_Change(int index) {
    if (values::InputLatch) return;
    assignVariable(index);
    results();
}

void EquationEditor::Rounding_Click() {
    if (Label4) showResult(Label4, roundedResultText(Label4->text()));
}

}  // namespace editors
