// The frame of the one-line expression editors: their controls, keypad, typing, activation and closing.
#include "editors/ExpressionEditor.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "values/ValueEntry.h"

namespace editors {

ExpressionEditor::ExpressionEditor(const ExpressionEditorDesign& design)
    : forms::Form(design.name, forms::FormKind::MdiChild, outerWidth(design.clientWidth),
                  outerHeight(design.clientHeight)),
      design_(design) {
    setCaption(design.caption);
}

void ExpressionEditor::createControls(QWidget* client) {
    const ExpressionEditorDesign& d = design_;
    Picture1 = new picture::PictureBox(client, QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(d.picture.x(), d.picture.y(), d.picture.width(), d.picture.height()));
    Picture1->setBackColor(drawing::buttonFaceColour());
    Picture1->Cls();
    Frame = makeFrame(Picture1, QStringLiteral("Frame"),
                      twipsRect(d.frame.x(), d.frame.y(), d.frame.width(), d.frame.height()));
    EquationTextBox = makeTextBox(Frame, QStringLiteral("EquationTextBox"), twipsRect(120, 240, 7095, 375));
    QObject::connect(EquationTextBox, &QLineEdit::textChanged, EquationTextBox,
                     [this] { vb::guarded([&] { EquationTextBox_Change(); }); });
    Digits = buildKeypad(Frame, *d.keypad, [this](int i) { Digits_Click(i); });
    Enter = makeButton(Frame, QStringLiteral("Enter"), QStringLiteral("Enter"),
                       twipsRect(d.enter.x(), d.enter.y(), d.enter.width(), d.enter.height()));
    onClicked(Enter, [this] { Enter_Click(); });
    // Return in the expression evaluates it, as the button beside it does.
    QObject::connect(EquationTextBox, &QLineEdit::returnPressed, Enter, &QPushButton::click);
    Label1 = makeLabel(Frame, QStringLiteral("Label1"), QString(), twipsRect(240, d.noteTop1, 6975, 255));
    Label5 = makeLabel(Frame, QStringLiteral("Label5"), QString(), twipsRect(240, d.noteTop2, 6975, 255));
    useNoteFont(Label1);
    useNoteFont(Label5);

    Panel3D1 = makePanel(client, QStringLiteral("Panel3D1"), twipsRect(7800, 120, 1455, d.picture.height()));
    Label2 = makeLabel(Panel3D1, QStringLiteral("Label2"), QStringLiteral("Variables"), twipsRect(120, 120, 1215, 255));
    SelectButton.assign(d.variables.size(), nullptr);
    InputLabel.assign(d.variables.size(), nullptr);
    for (size_t i = 0; i < d.variables.size(); ++i) {
        const int top = 480 + 480 * int(i);
        SelectButton[i] = makeButton(Panel3D1, forms::arrayName(QStringLiteral("SelectButton"), int(i)), QString(),
                                     twipsRect(120, top, 375, 375));
        onClicked(SelectButton[i], [this, i] { SelectButton_Click(int(i)); });
        // A value too long for its narrow label is shown whole in a smaller font, never cut.
        InputLabel[i] = makeValueLabel(Panel3D1, int(i), twipsRect(600, top, d.valueLabelWidth, 375), [this](int index) {
            fitLabelText(InputLabel.at(size_t(index)));
            InputLabel_Change(index);
        });
        keepDesignFont(InputLabel[i]);
    }
    ScriptControl1 = newEngine();
    discardAgreed_ = false;
}

void ExpressionEditor::beginLoad() {
    move(mainWindowWidth() / 2 - 4500, mainWindowHeight() / 5);
    drawing::CurrentPicture = Picture1;
    values::InputLatch = true;
    keypad.clear();
}

void ExpressionEditor::declareAndWriteNotes() {
    vb::skip([&] { ScriptControl1->ExecuteStatement(design_.declaration); });
    Label1->setText(design_.note1);
    Label5->setText(design_.note2);
    drawing::YScale = 1;
}

void ExpressionEditor::setUp() {
    vb::skip([&] { drawing::CurrentPicture = Picture1; });
    vb::skip([&] { captionValueButtons(); });
    vb::skip([&] { evaluate(); });
}

void ExpressionEditor::runEvaluation(const std::function<void()>& evaluation) {
    drawing::CurrentPicture = Picture1;
    values::InputLatch = false;
    {
        WaitCursor wait;
        drawing::XOffset = 0;
        drawing::YScale = 1;
        evaluation();
        drawing::XOffset = 0;
        drawing::YScale = 1;
    }
    values::InputLatch = true;
}

void ExpressionEditor::captionValueButtons() {
    for (size_t i = 0; i < SelectButton.size(); ++i)
        if (SelectButton[i]) SelectButton[i]->setText(design_.variables[i].caption);
}

void ExpressionEditor::assignVariable(int index) {
    if (index < 0 || index >= int(InputLabel.size()) || !InputLabel[size_t(index)]) return;
    const QString statement = design_.variables[size_t(index)].prefix + InputLabel[size_t(index)]->caption();
    vb::skip([&] { ScriptControl1->ExecuteStatement(statement); });
}

void ExpressionEditor::Form_Activate() {
    shell::SetUpNonTopicWindow();
}

void ExpressionEditor::EquationTextBox_Change() {
    if (EquationTextBox) EditBuffer = EquationTextBox->text();
    discardAgreed_ = false;
}

void ExpressionEditor::Digits_Click(int index) {
    const KeyDef* key = design_.keypad->key(index);
    if (!key || !EquationTextBox) return;
    if (pressKey(keypad, *key) == KeyRole::Clear) {
        EquationTextBox->clear();
        clearResults();
    }
    EquationTextBox->setText(vb::LTrim(EditBuffer));
    // The box's change handler copies it back, so leading blanks never survive a key.
    EditBuffer = EquationTextBox->text();
}

void ExpressionEditor::clearResults() {
    if (Label4) Label4->clear();
}

void ExpressionEditor::Enter_Click() {
    ExponentPending = false;
    evaluate();
}

bool ExpressionEditor::mayDiscardUserWork() {
    if (discardAgreed_ || !EquationTextBox || EquationTextBox->text().trimmed().isEmpty()) return true;
    discardAgreed_ = askToDiscard(Caption(), QStringLiteral("the expression you have built"));
    return discardAgreed_;
}

void ExpressionEditor::Form_QueryUnload(bool& cancel) {
    cancel = !mayDiscardUserWork();
}

void ExpressionEditor::Form_Unload() {
    ScriptControl1.reset();
}

}  // namespace editors
