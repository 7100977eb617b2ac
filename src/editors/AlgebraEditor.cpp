// The algebra editor: its tables (variables, samples, keypad), then load, the passes, the clear buttons, value
// entry, the toolbar, and the edit line's keypad.
#include "editors/AlgebraEditor.h"

#include "drawing/Context.h"
#include "platform/script/ScriptObject.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "values/ValueEntry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <optional>

namespace editors {

namespace {

// Evaluates eight expression rows in a script engine that lives from createControls to
// Form_Unload. A variable's value goes from its label to the engine as an assignment; a row's text
// goes through Eval to its result label and rowValues_, and from there through a host object to R1
// to R8. Text for a row is built in the edit line, whose buffer the keypad shares, and Enter
// writes it back and refreshes. The shared InputLatch decides whether a changed value label
// triggers evaluation, so code that writes those labels has to respect it.
const std::array<AlgebraVariable, kAlgebraVariables> variables = {{
    {"a", "a = ", "-4"},
    {"b", "b = ", "6"},
    {"c", "c = ", "-4"},
    {"d", "d = ", "25"},
    {"m", "m = ", "0"},
    {"n", "n = ", "5"},
    {"x", "x = ", "10"},
    {"y", "y = ", "25.63"},
    {"j", "j = ", "19.3"},
    {"k", "k = ", "-56.2"},
    {"p", "p = ", "44"},
    {"q", "q = ", "-12"},
    {"s", "s = ", "250"},
    {"t", "t = ", "-42"},
}};
// Position of x in the table above, counted from 0. EvaluateExpressions reads this label for x, so
// reordering the table means changing this number too.
constexpr int kXVariable = 6;

// With the sample values, rows 3 and 4 both give -8 and rows 5 to 8 all give -700, as each group
// is one expression in successive stages. Row 2 adds the other seven results and leaves out its
// own R2, so it settles at -2836 instead of growing with each pass. mayDiscardUserWork compares
// rows with these texts to tell samples from typed work.
const std::array<QString, kAlgebraRows> samples = {
    QStringLiteral("3 * a + 2 * a"),
    QStringLiteral("R1 + R3 + R4 + R5 + R6 + R7 + R8"),
    QStringLiteral("a * (b + c)"),
    QStringLiteral("a * b + a * c"),
    QStringLiteral("(3 * a - 2 * b - 4) * (-a + 4 * b - 3)"),
    QStringLiteral("3 * a * (-a + 4 * b - 3) - 2 * b * (-a + 4 * b - 3) - 4 * (-a + 4 * b - 3)"),
    QStringLiteral("(-3 * a^2 + 12 * a * b - 9 * a) + (2 * a * b - 8 * b^2 + 6 * b) + (4 * a - 16 * b + 12)"),
    QStringLiteral("-3 * a^2 + (12 + 2) * a * b + (-9 + 4) * a + (6 - 16) * b - 8 * b^2 + 12"),
};

// The texts the error box ends with, one per row, as the window has always written them.
const std::array<QString, kAlgebraRows> errorSuffixes = {
    QStringLiteral(" No. 1"), QStringLiteral(" No. 2"), QStringLiteral("No. 3"),  QStringLiteral(" No. 4"),
    QStringLiteral(" No. 5"), QStringLiteral("No. 6"),  QStringLiteral(" No. 7"), QStringLiteral(" No. 8"),
};

// Each key starts with its index, which Digits_Click receives and looks up again. The indexes have
// gaps (17, 18 and 29 are unused, for example), so an index is not a position in the list.
const KeypadLayout keypadLayout = [] {
    KeypadLayout k;
    k.rowTops = {1200, 1680, 2160, 2640};
    // Digits stand 480 apart: 9 lands at 240 + 480 * 9 = 4560, and the key for a continues the row
    // at 5040.
    for (int i = 0; i <= 9; ++i) k.keys.push_back({i, QString::number(i), {}, 1, 240 + 480 * i});
    const std::vector<KeyDef> rest = {
        {10, "a", {}, 1, 5040},
        {11, "b", {}, 1, 5520},
        {12, "c", {}, 1, 6000},
        {13, "d", {}, 1, 6480},
        {14, "m", {}, 1, 6960},
        {15, "n", {}, 1, 7440},
        {16, "x", {}, 2, 240},
        {21, "y", {}, 2, 720},
        {22, "j", {}, 2, 1200},
        {23, "k", {}, 2, 1680},
        {24, "p", {}, 2, 2160},
        {25, "q", {}, 2, 2640},
        {26, "s", {}, 2, 3120},
        {27, "t", {}, 2, 3600},
        {19, "pi", {}, 2, 6000},
        {20, "r", {}, 2, 6480},
        {58, "E", {}, 2, 6960, 375, KeyRole::Exponent},
        {42, "Sqr(", {}, 3, 240, 495},
        {44, ".", {}, 3, 840},
        {45, " + ", {}, 3, 1320, 375, KeyRole::Sign},
        {46, " - ", {}, 3, 1800, 375, KeyRole::Sign},
        {47, " * ", {}, 3, 2280},
        {48, " / ", {}, 3, 2760},
        {49, " \\ ", {}, 3, 3240},
        {50, "^", {}, 3, 3720},
        {30, "(", {}, 3, 4200},
        {31, ")", {}, 3, 4680},
        {54, "Space", {}, 3, 5160, 855, KeyRole::Space},
        {60, "Copy", {}, 3, 6120, 735, KeyRole::Copy},
        {52, "Cut", {}, 3, 6960, 615, KeyRole::Cut},
        {59, "Paste", {}, 3, 7680, 615, KeyRole::Paste},
        {53, "Clear", {}, 4, 4920, 855, KeyRole::Clear},
        {28, "< Delete", "Delete one character left.", 4, 5880, 855, KeyRole::Delete},
    };
    k.keys.insert(k.keys.end(), rest.begin(), rest.end());
    return k;
}();

constexpr int kOuterWidth = 13155, kOuterHeight = 8520;
// The colours are functions, so the palette is consulted at each call and not while the program's
// static objects are being built.
const QColor rowColour() {
    return drawing::paletteColour(9);
}
const QColor resultColour() {
    return drawing::paletteColour(2);
}
const QColor editColour() {
    return drawing::paletteColour(12);
}

const QString kSelectPrompt = QStringLiteral("Select Expression to Edit.");
// The name the engine knows the host object by. EvaluateExpressions writes it into its statements,
// so registration and use have to share this constant.
const QString kResultsObject = QStringLiteral("AlgebraResults");

}  // namespace

const KeypadLayout& algebraKeypad() {
    return keypadLayout;
}
const std::array<AlgebraVariable, kAlgebraVariables>& algebraVariables() {
    return variables;
}
const std::array<QString, kAlgebraRows>& algebraSampleExpressions() {
    return samples;
}

AlgebraEditor::AlgebraEditor()
    : forms::Form(QStringLiteral("AlgebraEditor"), forms::FormKind::MdiChild, kOuterWidth, kOuterHeight) {
    setCaption(QStringLiteral("Algebra Editor"));
}

// Runs on each load and fills every control array from scratch. The index a handler captures is
// the control's place in its array, and for rows and variables also its place in the tables above.
void AlgebraEditor::createControls(QWidget* client) {
    Toolbar1 = new QToolBar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setGeometry(twipsRect(0, 0, 13065, 420));
    const std::pair<QStyle::StandardPixmap, QString> buttons[] = {
        {QStyle::SP_FileDialogInfoView, QStringLiteral("Notes")},
        {QStyle::SP_FileDialogDetailedView, QStringLiteral("Edit Expressions")}};
    for (int b = 0; b < 2; ++b) {
        QAction* a = Toolbar1->addAction(client->style()->standardIcon(buttons[b].first), buttons[b].second);
        a->setToolTip(buttons[b].second);
        if (QWidget* w = Toolbar1->widgetForAction(a))
            w->setObjectName(QStringLiteral("Toolbar1Button(%1)").arg(b + 1));
        // The handler counts buttons from 1, so Notes (b = 0) arrives as 1. The action is also the
        // connection's context object, which ends the connection when the action is destroyed.
        QObject::connect(a, &QAction::triggered, a, [this, b] { vb::guarded([&] { Toolbar1_ButtonClick(b + 1); }); });
    }

    Command1.assign(kAlgebraRows, nullptr);
    ExpressionTextBox.assign(kAlgebraRows, nullptr);
    Label4.assign(kAlgebraRows, nullptr);
    Label11.assign(kAlgebraRows, nullptr);
    for (int i = 0; i < kAlgebraRows; ++i) {
        // The last row starts at 480 + 360 * 7 = 3000 and ends at 3375, which is also where the
        // tall "=" button ends (480 + 2895).
        const int top = 480 + 360 * i;
        Command1[size_t(i)] =
            makeButton(client, forms::arrayName(QStringLiteral("Command1"), i),
                       QStringLiteral("Edit Expression %1.").arg(i + 1), twipsRect(120, top, 2055, 375));
        onClicked(Command1[size_t(i)], [this, i] { Command1_Click(i); });
        ExpressionTextBox[size_t(i)] = makeTextBox(client, forms::arrayName(QStringLiteral("ExpressionTextBox"), i),
                                                   twipsRect(2280, top, 7935, 375));
        QLabel* result =
            makeResultLabel(client, forms::arrayName(QStringLiteral("Label4"), i), twipsRect(10920, top, 1695, 375));
        Label4[size_t(i)] = result;
        Label11[size_t(i)] = makeLabel(client, forms::arrayName(QStringLiteral("Label11"), i),
                                       QStringLiteral("R%1").arg(i + 1), twipsRect(12720, top + 60, 255, 255));
    }
    ReFreshButton =
        makeButton(client, QStringLiteral("ReFreshButton"), QStringLiteral("="), twipsRect(10320, 480, 495, 2895));
    onClicked(ReFreshButton, [this] { ReFreshButton_Click(); });

    Panel3D1 = makePanel(client, QStringLiteral("Panel3D1"), twipsRect(120, 3480, 2055, 3855));
    Label2 = makeLabel(Panel3D1, QStringLiteral("Label2"), QStringLiteral("Variables"), twipsRect(120, 120, 1815, 255));
    SSPanel1 = makePanel(client, QStringLiteral("SSPanel1"), twipsRect(10920, 3480, 2055, 3855));
    Label3 = makeLabel(SSPanel1, QStringLiteral("Label3"), QStringLiteral("Variables"), twipsRect(120, 120, 1815, 255));
    SelectButton.assign(kAlgebraVariables, nullptr);
    InputLabel.assign(kAlgebraVariables, nullptr);
    for (int i = 0; i < kAlgebraVariables; ++i) {
        // Variables 0 to 6 go on the left panel and 7 to 13 on the right, each counted from the
        // top of its panel: k, index 9, is the third on the right at 480 + 480 * 2 = 1440.
        QWidget* panel = i < 7 ? Panel3D1 : SSPanel1;
        const int top = 480 + 480 * (i < 7 ? i : i - 7);
        SelectButton[size_t(i)] = makeButton(panel, forms::arrayName(QStringLiteral("SelectButton"), i), QString(),
                                             twipsRect(120, top, 375, 375));
        onClicked(SelectButton[size_t(i)], [this, i] { SelectButton_Click(i); });
        InputLabel[size_t(i)] =
            makeValueLabel(panel, i, twipsRect(600, top, 1335, 375), [this](int index) { InputLabel_Change(index); });
    }

    Frame = makeFrame(client, QStringLiteral("Frame"), twipsRect(2280, 3480, 8535, 3855));
    TextInputBox = makeTextBox(Frame, QStringLiteral("TextInputBox"), twipsRect(120, 240, 8295, 495));
    // Qt emits textChanged for setText and clear as well as for typing, so TextInputBox_Change
    // also runs when this class writes the box.
    QObject::connect(TextInputBox, &QLineEdit::textChanged, TextInputBox,
                     [this] { vb::guarded([&] { TextInputBox_Change(); }); });
    // Wider than designed, so that the prompt fits in this font; nothing else stands on its line.
    Label6 = makeLabel(Frame, QStringLiteral("Label6"), kSelectPrompt, twipsRect(240, 840, 4095, 255));
    Digits = buildKeypad(Frame, keypadLayout, [this](int i) { Digits_Click(i); });
    MoveTo = makeButton(Frame, QStringLiteral("MoveTo"), QStringLiteral("Enter"), twipsRect(6840, 2640, 1455, 375));
    onClicked(MoveTo, [this] { MoveTo_Click(); });
    Label1 = makeLabel(Frame, QStringLiteral("Label1"), QString(), twipsRect(240, 2640, 4575, 255));
    Label8 = makeLabel(Frame, QStringLiteral("Label8"), QString(), twipsRect(240, 2895, 4575, 255));
    Label9 = makeLabel(Frame, QStringLiteral("Label9"), QString(), twipsRect(240, 3165, 8055, 255));
    Label10 = makeLabel(Frame, QStringLiteral("Label10"), QString(), twipsRect(240, 3420, 8055, 255));

    for (QLabel* hint : {Label1.data(), Label8.data(), Label9.data(), Label10.data()}) useNoteFont(hint);

    // Takes up nearly the same area as Frame, so just one of the two should be visible; Form_Load
    // hides this one and Toolbar1_ButtonClick switches between them.
    Picture1 = makePanel(client, QStringLiteral("Picture1"), twipsRect(2280, 3525, 8535, 3855));
    Label12 = makeLabel(Picture1, QStringLiteral("Label12"), QString(), twipsRect(120, 120, 8175, 3495));
    Label12->setWordWrap(true);
    Label12->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    Label7 = makeLabel(client, QStringLiteral("Label7"), QString(), twipsRect(120, 7440, 5055, 495));
    useNoteFont(Label7);
    Clear.assign(3, nullptr);
    const int clearLeft[3] = {5160, 6840, 8520}, clearWidth[3] = {1575, 1575, 1455};
    const QString clearCaption[3] = {QStringLiteral("Clear Expressions"), QStringLiteral("Clear Values"),
                                     QStringLiteral("Clear All")};
    for (int i = 0; i < 3; ++i) {
        Clear[size_t(i)] = makeButton(client, forms::arrayName(QStringLiteral("Clear"), i), clearCaption[i],
                                      twipsRect(clearLeft[i], 7440, clearWidth[i], 495));
        onClicked(Clear[size_t(i)], [this, i] { Clear_Click(i); });
        useNoteFont(Clear[size_t(i)]);
    }
    SSPanel2 = makePanel(client, QStringLiteral("SSPanel2"), twipsRect(10080, 7440, 2895, 495));
    Label5 = {makeLabel(SSPanel2, forms::arrayName(QStringLiteral("Label5"), 0), QStringLiteral("Constants"),
                        twipsRect(120, 120, 975, 255)),
              makeLabel(SSPanel2, forms::arrayName(QStringLiteral("Label5"), 1),
                        QStringLiteral("pi = 3.142 : r = 57.30"), twipsRect(1200, 120, 1575, 255))};
    for (QLabel* l : Label5) useNoteFont(l);

    ScriptControl1 = newEngine();
    // Each row's result reaches its Rk as the value itself, through this object.
    auto results = std::make_shared<script::HostObject>(kResultsObject);
    // Row counts from 1 as the R names do: Row(1) returns rowValues_[0], and 0 or 9 raises a
    // subscript error in the script. The lambda holds this, which is why the engine must not
    // outlive the editor.
    results->addMethod(QStringLiteral("Row"), 1, 1, [this](const std::vector<script::Value>& args) {
        const int row = args.at(0).toInteger();
        if (row < 1 || row > kAlgebraRows) throw script::ScriptError(script::errc::Subscript);
        return rowValues_[size_t(row - 1)];
    });
    ScriptControl1->AddObject(kResultsObject, results);
    // Consent to discard holds for one loaded window only, so a reopened editor asks again.
    discardAgreed_ = false;
}

// Needs a living engine, so it may be called only between createControls and Form_Unload.
void AlgebraEditor::execute(const QString& statement) {
    ScriptControl1->ExecuteStatement(statement);
}

void AlgebraEditor::Form_Load() {
    const WindowLoading loading;
    move(mainWindowWidth() / 2 - Width() / 2, mainWindowHeight() / 10);
    // Keeps InputLabel_Change from evaluating while the window is still being filled.
    values::InputLatch = true;
    MoveTo->setEnabled(false);
    Picture1->hide();
    Label12->hide();
    vb::skip([&] {
        // Declares the names up front, so a row may mention R5, say, before any pass has given it
        // a value.
        execute(QStringLiteral("Public a, b, c, d, m, n, x, y, j, k, p, q, s, t, R1, R2, R3, R4, R5, R6, R7, R8"));
    });
    Label1->setText(QStringLiteral("Notes:  Include all numerical operators."));
    Label8->setText(QStringLiteral("Radians and degrees multiply or divide by r [57.3]."));
    Label9->setText(
        QStringLiteral("Powers 6^-2 : Scientific notation 1.2E5 : R1 to R8 are resulting variables : "
                       "R3 + 5 as +5 Counter."));
    Label10->setText(
        QStringLiteral("Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b = "
                       "a * b / c = TRUE or FALSE"));
    Label7->setText(
        QStringLiteral("To simplify, enter each stage of expression and compare the results.\nClick upper "
                       "textboxes to edit directly from the keyboard."));
    LoadSampleExpressions();
    // Still needed although the set-up below ends by zeroing the values: this also runs the
    // constant statements, which zeroValues does not.
    LoadSampleValues();
    drawing::YScale = 1;
    HelpText = QStringLiteral(
                   "The Algebra Editor is designed to enable modification and evaluation up to eight levels of "
                   "expression simplification and test each line independently.") +
               shell::ParagraphBreak +
               QStringLiteral(
                   "Your gradually simplified expressions can be typed directly into the eight text boxes or can be "
                   "edited via a series of mouse clicks. This enables the algebra editor to be used on a whiteboard. "
                   "Two values are also given as constants, the first 'pi' the second 'r' used to convert radians "
                   "and degrees. ") +
               shell::ParagraphBreak +
               QStringLiteral(
                   "Normal mathematical rules of precedence apply, syntax errors of not closing brackets for example "
                   "will generate an error. Variables R1 to R8 are reserved to enable the results of one line to be "
                   "re-entered into another expression. This feature enables more complex expressions to be broken "
                   "into smaller strings.") +
               shell::ParagraphBreak +
               QStringLiteral(
                   "When using R1, R2 etc as counters begin with the upper text boxes, as results are evaluated top "
                   "to bottom. For example EQ1. 'R8' : EQ8 'R8 + 5' see that R1 is always the previous R8 count.");
    Label12->setText(HelpText);
    SetUpAlgebraEditor();
}

// Evaluates the samples once and then clears everything, so the window opens with empty rows and
// zero values.
void AlgebraEditor::SetUpAlgebraEditor() {
    vb::skip([&] { shell::CurrentForm = this; });
    vb::skip([&] {
        for (int i = 0; i < kAlgebraVariables; ++i) SelectButton[size_t(i)]->setText(variables[size_t(i)].letter);
    });
    vb::skip([&] { RefreshExpressions(); });
    // Has to come last. It also sets both cleared flags, whatever they were when the window was
    // last closed, so the first click on either toggle button brings the samples in.
    vb::skip([&] { Clear_Click(2); });
}

// Works in two stages: all eight rows are evaluated into rowValues_, and only then are R1 to R8
// assigned. Within a pass every row therefore sees the same R values, whatever its position. A
// failing row ends the pass: earlier rows already show their new results, later ones keep their
// old ones, and no R changes.
bool AlgebraEditor::EvaluateExpressions(bool report) {
    drawing::XOffset = 0;
    QString suffix;
    try {
        // Lives only inside the try block, so on an error it is destroyed before the handler shows
        // its message box.
        std::optional<EscapeInterrupts> escape;
        if (ScriptControl1) escape.emplace(*ScriptControl1);
        // x is read from its label again on every pass, while the other variables keep what their
        // last assignment gave them. A failure here comes before any row, so the message then
        // carries no row number.
        execute(QStringLiteral("x = ") + InputLabel[kXVariable]->caption());
        for (int row = 0; row < kAlgebraRows; ++row) {
            // Set before Eval, so the handler knows which row threw.
            suffix = errorSuffixes[size_t(row)];
            script::Value value = ScriptControl1->Eval(ExpressionTextBox[size_t(row)]->text());
            showResult(Label4[size_t(row)], shownResult(value.toQString()));
            // Keeps the value itself and not the displayed text, so formatting for the label
            // cannot alter what Rk receives. The move must follow toQString, which still needs the
            // value.
            rowValues_[size_t(row)] = std::move(value);
        }
        // Both %1 markers take k, giving for example "R1 = AlgebraResults.Row(1)".
        for (int k = 1; k <= kAlgebraRows; ++k) execute(QStringLiteral("R%1 = %2.Row(%1)").arg(k).arg(kResultsObject));
    } catch (const vb::VbError& e) {
        if (report)
            showEvaluationError(
                evaluationErrorPrompt(QStringLiteral("Please re-check your entry for Expression ") + suffix,
                                      evaluationEnd(e)),
                QStringLiteral("Expression evaluation error."));
        return false;
    }
    return true;
}

// Returns with InputLatch set, whatever it was before. Later label changes are then ignored until
// something clears the latch, as SelectButton_Click does.
void AlgebraEditor::RefreshExpressions() {
    values::InputLatch = false;
    {
        WaitCursor wait;
        drawing::XOffset = 0;
        drawing::YScale = 1;
        // A row that uses another row's R sees the previous pass's value, so four passes settle them; a failing
        // row reports once per refresh. All the passes together get the engine's limit for one call.
        std::optional<script::ScriptControl::SharedBudget> budget;
        if (ScriptControl1) budget.emplace(*ScriptControl1);
        bool reported = false;
        // Take rows holding a, R1 + 1, R2 + 1 and R3 + 1, with a = 5 and every R at 0. The passes
        // give 5, 1, 1, 1, then 5, 6, 2, 2, then 5, 6, 7, 3, and finally 5, 6, 7, 8. A chain of
        // four rows thus needs all four passes.
        for (int pass = 0; pass < 4; ++pass)
            if (!EvaluateExpressions(!reported)) reported = true;
        drawing::XOffset = 0;
        drawing::YScale = 1;
        shell::CurrentForm = this;
    }
    values::InputLatch = true;
}

void AlgebraEditor::LoadSampleExpressions() {
    for (int row = 0; row < kAlgebraRows; ++row) ExpressionTextBox[size_t(row)]->setText(samples[size_t(row)]);
}

// The latch makes InputLabel_Change return at once. Its former state is put back, so a caller that
// already had it set, such as Form_Load, keeps it set. The engine is not told of the new value;
// callers run the assignment themselves.
void AlgebraEditor::writeValueQuietly(int index, const QString& text) {
    const bool latch = values::InputLatch;
    values::InputLatch = true;
    InputLabel[size_t(index)]->setCaption(text);
    values::InputLatch = latch;
}

void AlgebraEditor::LoadSampleValues() {
    {
        WaitCursor wait;
        for (int i = 0; i < kAlgebraVariables; ++i) {
            writeValueQuietly(i, variables[size_t(i)].sample);
            // Prefix and sample join into a statement such as "a = -4", which keeps the engine in
            // step with the label just written.
            vb::skip([&] { execute(variables[size_t(i)].prefix + variables[size_t(i)].sample); });
        }
        for (const QString& statement : constantStatements()) vb::skip([&] { execute(statement); });
    }
}

// Resets labels and engine together, but evaluates nothing: expressions still in their rows show 0
// until the next pass.
void AlgebraEditor::zeroValues() {
    for (int i = 0; i < kAlgebraVariables; ++i) writeValueQuietly(i, QStringLiteral("0"));
    for (auto& result : Label4) result->setText(QStringLiteral("0"));
    for (const AlgebraVariable& v : variables) vb::skip([&] { execute(v.prefix + QStringLiteral("0")); });
    // Without this, a row that refers to an R would carry on from the old result at the next pass.
    for (int k = 1; k <= kAlgebraRows; ++k) vb::skip([&] { execute(QStringLiteral("R%1 = 0").arg(k)); });
}

// Takes the edit highlight off every row, so callers run it before marking the current one.
void AlgebraEditor::colourRows() {
    for (int row = 0; row < kAlgebraRows; ++row) {
        setTextColour(ExpressionTextBox[size_t(row)], rowColour());
        setTextColour(Label4[size_t(row)], resultColour());
    }
}

// Empties the texts only. R1 to R8 keep their values in the engine until zeroValues or another
// pass changes them.
void AlgebraEditor::ClearExpressions() {
    keypad.clear();
    TextInputBox->clear();
    for (int row = 0; row < kAlgebraRows; ++row) {
        ExpressionTextBox[size_t(row)]->clear();
        Label4[size_t(row)]->clear();
    }
    colourRows();
}

// Runs a single pass, unlike RefreshExpressions. With "R3 + 5" in row 3 and R3 at 0, each click
// steps the count once, to 5 and then 10, whereas a refresh would take it straight to 20.
void AlgebraEditor::ReFreshButton_Click() {
    EvaluateExpressions();
}

// Buttons 0 and 1 are toggles and button 2 always clears. A set flag means the items are cleared
// and the button's caption offers the samples, so flag and caption have to change together.
void AlgebraEditor::Clear_Click(int index) {
    if (index == 0) {
        const bool wasSet = ExpressionsCleared;
        ExpressionsCleared = !ExpressionsCleared;
        if (wasSet) {
            LoadSampleExpressions();
            Clear[0]->setText(QStringLiteral("Clear Expressions"));
            // The samples are evaluated with whatever values the variables hold now, which may be
            // zeros if the values were cleared.
            RefreshExpressions();
        } else {
            Clear[0]->setText(QStringLiteral("Sample Expressions"));
            ClearExpressions();
        }
    } else if (index == 1) {
        const bool wasSet = ValuesCleared;
        ValuesCleared = !ValuesCleared;
        if (!wasSet) {
            Clear[1]->setText(QStringLiteral("Sample Values"));
            zeroValues();
        } else {
            LoadSampleValues();
            RefreshExpressions();
            Clear[1]->setText(QStringLiteral("Clear Values"));
        }
    } else if (index == 2) {
        ClearExpressions();
        zeroValues();
        ExpressionsCleared = ValuesCleared = true;
        Clear[0]->setText(QStringLiteral("Sample Expressions"));
        Clear[1]->setText(QStringLiteral("Sample Values"));
    }
}

// Prepares the shared value-entry state before opening the input form: the target label and the
// kind of value must be in place by then. The latch is set meanwhile, so label changes during
// opening start no evaluation.
void AlgebraEditor::SelectButton_Click(int index) {
    shell::CurrentForm = this;
    values::InputLatch = true;
    values::CurrentInputLabel = InputLabel.at(size_t(index));
    shell::hideWindow(QStringLiteral("CalcForm"));
    shell::hideWindow(QStringLiteral("Plotform"));
    if (shell::TheoryWindow* theory = shell::theoryWindow(); theory && theory->isVisible()) theory->bringToFront();
    values::CurrentInputKind = QStringLiteral("Decimal No.");
    values::OpenInputForm(values::CurrentInputKind, index);
    // Cleared last, so that a value written to the label from here on reaches InputLabel_Change.
    values::InputLatch = false;
}

// Passes the new caption to the engine before refreshing, so the rows see it: index 1 with caption
// 7 runs "b = 7".
void AlgebraEditor::InputLabel_Change(int index) {
    if (values::InputLatch) return;
    vb::skip([&] { execute(variables.at(size_t(index)).prefix + InputLabel[size_t(index)]->caption()); });
    RefreshExpressions();
}

void AlgebraEditor::Toolbar1_ButtonClick(int button) {
    vb::skip([&] {
        const bool help = button == 1;
        Picture1->setVisible(help);
        Label12->setVisible(help);
        Frame->setVisible(!help);
    });
}

void AlgebraEditor::Form_Activate() {
    shell::SetUpNonTopicWindow();
    move((mainWindowWidth() - Width()) / 2, (mainWindowHeight() - Height()) / 2);
}

// Holds the window at its designed size. The comparison stops the repetition once setSize has
// restored that size.
void AlgebraEditor::Form_Resize() {
    if (Width() != kOuterWidth || Height() != kOuterHeight) setSize(kOuterWidth, kOuterHeight);
}

// Only the expression rows count as work; changed variable values do not. An agreement is
// remembered until the next load, so the user is not asked twice, while a refusal leads to a new
// question next time.
bool AlgebraEditor::mayDiscardUserWork() {
    if (discardAgreed_ || !isLoaded()) return true;
    bool typed = false;
    for (int row = 0; row < kAlgebraRows; ++row) {
        const QString text = ExpressionTextBox[size_t(row)]->text().trimmed();
        // A row is compared with its own sample only, so a sample text moved to another row counts
        // as typed.
        if (!text.isEmpty() && text != samples[size_t(row)]) typed = true;
    }
    if (!typed) return true;
    discardAgreed_ = askToDiscard(Caption(), QStringLiteral("the expressions you have entered"));
    return discardAgreed_;
}

void AlgebraEditor::Form_QueryUnload(bool& cancel) {
    cancel = !mayDiscardUserWork();
    // The toolbar is touched only when the window really is to close.
    if (!cancel) shell::HideToolbarIfNoTopic();
}

void AlgebraEditor::Form_Unload() {
    // Ends the engine with all its variables; the next load creates a new one.
    ScriptControl1.reset();
}

// ---------------------------------------------------------------------------------------------------------------
// The edit line and its keypad.

void AlgebraEditor::TextInputBox_Change() {
    // Typed text stays part of the expression being edited, so the next key continues after it.
    EditBuffer = TextInputBox->text();
}

// Makes the row the target of the edit line: later keys build on its text, and MoveTo_Click writes
// the result back to this row.
void AlgebraEditor::Command1_Click(int row) {
    TextInputBox->clear();
    colourRows();
    setTextColour(ExpressionTextBox.at(size_t(row)), editColour());
    setTextColour(Label4[size_t(row)], editColour());
    TextInputBox->setText(ExpressionTextBox[size_t(row)]->text());
    // Assigned directly because textChanged is not emitted when the text stays the same, as for an
    // empty row after the clear above.
    EditBuffer = ExpressionTextBox[size_t(row)]->text();
    CurrentExpression = int16_t(row);
    MoveTo->setEnabled(true);
    Label6->setText(Command1[size_t(row)]->text());
}

// Works on CurrentExpression, which starts at 0, so keys pressed before any row was chosen build
// text for the first row. An index without a key is ignored before anything changes.
void AlgebraEditor::Digits_Click(int index) {
    const KeyDef* key = keypadLayout.key(index);
    if (!key) return;
    colourRows();
    setTextColour(ExpressionTextBox[size_t(CurrentExpression)], editColour());
    setTextColour(Label4[size_t(CurrentExpression)], editColour());
    MoveTo->setEnabled(true);
    // Cut, Paste and Copy are finished here because they depend on the selection or cursor in the
    // box. For the other keys, the result is read back from EditBuffer below.
    switch (pressKey(keypad, *key)) {
        case KeyRole::Cut:
            CutSelection();
            EditBuffer = TextInputBox->text();
            return;
        case KeyRole::Paste:
            PasteText();
            EditBuffer = TextInputBox->text();
            return;
        case KeyRole::Copy:
            // Fills CopyBuffer only, whereas Cut also writes to the system clipboard. Paste
            // inserts from CopyBuffer.
            CopyBuffer = TextInputBox->selectedText();
            return;
        default:
            break;
    }
    Label6->setText(Command1[size_t(CurrentExpression)]->text());
    // A copy, because setText runs TextInputBox_Change, which assigns to EditBuffer while the box
    // is still being updated.
    const QString built = EditBuffer;
    TextInputBox->setText(built);
}

void AlgebraEditor::CutSelection() {
    vb::skip([&] {
        const bool selected = TextInputBox->hasSelectedText();
        // Read before setText, which drops the selection and moves the cursor. Cutting "a + " from
        // "3 * a + 2" has start 4 and length 4, leaving "3 * 2" with the cursor back at 4.
        const int start = selected ? TextInputBox->selectionStart() : TextInputBox->cursorPosition();
        CopyBuffer = TextInputBox->selectedText();
        QApplication::clipboard()->setText(CopyBuffer);
        TextInputBox->setText(textWithoutSelection(TextInputBox->text(), start, int(CopyBuffer.size())));
        TextInputBox->setCursorPosition(start);
    });
}

void AlgebraEditor::PasteText() {
    vb::skip([&] {
        const int start =
            TextInputBox->hasSelectedText() ? TextInputBox->selectionStart() : TextInputBox->cursorPosition();
        int caret = 0;
        // Only the start of a selection is passed on, not its length. The caret comes back through
        // the last argument and is applied after setText, which would otherwise leave the cursor
        // at the end.
        TextInputBox->setText(textWithInsertion(TextInputBox->text(), start, CopyBuffer, caret));
        TextInputBox->setCursorPosition(caret);
    });
}

void AlgebraEditor::MoveTo_Click() {
    Label6->setText(kSelectPrompt);
    // Trimmed because operator keys carry spaces: " - 4" is stored as "- 4". The row must be
    // written before the refresh, which evaluates the row boxes and not the edit line.
    ExpressionTextBox[size_t(CurrentExpression)]->setText(vb::Trim(TextInputBox->text()));
    RefreshExpressions();
    // CurrentExpression stays as it is, so the next key starts a new text for the same row.
    EditBuffer.clear();
    TextInputBox->clear();
}

}  // namespace editors
