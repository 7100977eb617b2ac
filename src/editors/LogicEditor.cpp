// The logic editor: its keypad and variables as data, then load, toggles and evaluation.
#include "editors/LogicEditor.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "values/ValueEntry.h"

namespace editors {

namespace {

const KeypadLayout keypadLayout = {
    {
        {0, "0", "Logic 0", 1, 120},
        {1, "-1", "Logic 1", 1, 600},
        {2, " AND ", "AND function", 1, 1080, 615},
        {3, " OR ", "OR function", 1, 1800, 615},
        {4, " NOT ", "NOT function", 1, 2520, 615},
        {5, " XOR ", "Exclusive OR function", 1, 3240, 615},
        {10, "A", "Logic a", 1, 3960},
        {11, "B", "Logic b", 1, 4440},
        {12, "C", "Logic c", 1, 4920},
        {13, "D", "Logic d", 1, 5400},
        {15, "X", "Logic x", 1, 5880},
        {16, "Y", "Logic y", 1, 6360},
        {30, "(", "Open brackets", 2, 120},
        {31, ")", "Close brackets", 2, 600},
        {54, "Space", "Insert Space", 2, 1080, 855, KeyRole::Space},
        {53, "Clear", "Clear equation.", 2, 2040, 855, KeyRole::Clear},
        {52, "<Delete", "Delete one character left.", 2, 3000, 1215, KeyRole::Delete},
    },
    {840, 1320},
};

const ExpressionEditorDesign design = {
    QStringLiteral("LogicEditor"),
    QStringLiteral("Logic Editor"),
    9345,
    3975,
    QRect(120, 120, 7575, 3735),
    QRect(120, 0, 7335, 3135),
    QRect(4320, 1320, 1455, 375),
    1920,
    2400,
    QStringLiteral("Notes: 0 = FALSE : -1 = logic 1 or TRUE   :   NAND = NOT( X AND Y)   :   NOR = NOT( A OR B)"),
    QStringLiteral("Examples:      A AND B AND C AND D OR NOT( X OR Y)    :    NOT((A OR B) AND C)"),
    QStringLiteral("Public A, B, C, D, Y, X, J, K"),
    {{"A", "A = "}, {"B", "B = "}, {"C", "C = "}, {"D", "D = "}, {"X", "X = "}, {"Y", "Y = "}},
    &keypadLayout,
    375,
};

}  // namespace

const KeypadLayout& logicKeypad() {
    return keypadLayout;
}

LogicEditor::LogicEditor() : ExpressionEditor(design) {}

void LogicEditor::createControls(QWidget* client) {
    ExpressionEditor::createControls(client);
    Label3 = makeLabel(Picture1, QStringLiteral("Label3"), QStringLiteral("Q"), twipsRect(5040, 3360, 255, 255));
    Label4 = makeResultLabel(Picture1, QStringLiteral("Label4"), twipsRect(5400, 3240, 375, 375));
    Label7 = makeLabel(Picture1, QStringLiteral("Label7"), QStringLiteral("NOT Q"), twipsRect(6000, 3360, 615, 255));
    Label6 = makeResultLabel(Picture1, QStringLiteral("Label6"), twipsRect(6720, 3240, 375, 375));
}

void LogicEditor::Form_Load() {
    const WindowLoading loading;
    beginLoad();
    VariableState.fill(0);
    // Each write assigns its variable and evaluates, before the declaration; the engine accepts that order.
    for (auto& label : InputLabel)
        if (label) label->setCaption(QStringLiteral("0"));
    declareAndWriteNotes();
    SetUpLogicEditor();
}

void LogicEditor::SetUpLogicEditor() {
    setUp();
}

void LogicEditor::RefreshLogic() {
    runEvaluation([&] { EvaluateLogic(); });
}

void LogicEditor::EvaluateLogic() {
    drawing::XOffset = 0;
    if (!EquationTextBox || !Label4 || !Label6) return;
    // An empty expression has no value to show, so it shows none rather than a logic level or an error.
    if (EquationTextBox->text().trimmed().isEmpty()) {
        Label4->clear();
        Label6->clear();
        return;
    }
    try {
        const EscapeInterrupts escape(*ScriptControl1);
        const bool q = ScriptControl1->Eval(EquationTextBox->text()).toBool();
        Label4->setText(q ? QStringLiteral("-1") : QStringLiteral("0"));
        Label6->setText(q ? QStringLiteral("0") : QStringLiteral("-1"));
    } catch (const vb::VbError& e) {
        showEvaluationError(evaluationErrorPrompt(QStringLiteral("Please re-check your entry"), evaluationEnd(e)),
                            QStringLiteral("Logic evaluation error."));
    }
}

void LogicEditor::SelectButton_Click(int index) {
    drawing::CurrentPicture = Picture1;
    int16_t& state = VariableState.at(size_t(index));
    state = int16_t(~state);
    if (forms::ValueLabel* label = InputLabel.at(size_t(index)))
        label->setCaption(state == -1 ? QStringLiteral("-1") : QStringLiteral("0"));
    values::InputLatch = false;
}

void LogicEditor::InputLabel_Change(int index) {
    assignVariable(index);
    RefreshLogic();
}

}  // namespace editors
