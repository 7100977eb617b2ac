// The algebra editor: the passes over the samples, R1 to R8, the clear toggles, errors, value entry, the edit line.
#include <QtTest>

#include "EditorTestSupport.h"
#include "editors/AlgebraEditor.h"
#include "platform/forms/MsgBox.h"
#include "shell/Framework.h"
#include "shell/Menus.h"
#include "values/ValueEntry.h"

#include <QApplication>
#include <QClipboard>

using editors::AlgebraEditor;

namespace {

// Drives the algebra editor through its own buttons and boxes and compares the texts it then
// shows. The tests get the form from openEditor, which opens it by the shell's menu action as a
// user would. Message boxes are gathered in fx.boxes, so an empty list means that no error was
// reported, and fx.answers holds replies queued beforehand. Setting a row's text evaluates nothing
// by itself: the results change with the refresh button, a value entry, MoveTo or a Clear button.
// Rows count from 0 here and from 1 in prompts and in R1 to R8.
AlgebraEditor* openEditor(testsupport::ShellFixture& fx) {
    shell::editor_Click(6);
    // The cast gives null when the form is missing or of another class. opensCleared checks for
    // that; the other tests use the pointer at once.
    return dynamic_cast<AlgebraEditor*>(fx.form(QStringLiteral("AlgebraEditor")));
}

// Collects what the labels show, not the values behind them, so an empty result compares as an
// empty string and a zero as "0".
QStringList results(AlgebraEditor* w) {
    QStringList out;
    for (auto& l : w->Label4) out << l->text();
    return out;
}

}  // namespace

// QtTest runs the private slots by name and feeds a slot from the one with the same name and _data
// added, so the two must be renamed together. A fresh ShellFixture in every test keeps boxes and
// answers from passing between tests.
class TestAlgebraEditor : public QObject {
    Q_OBJECT
private slots:
    void opensCleared() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        // A failed QVERIFY returns from the test, so the lines below do not run with a null
        // pointer.
        QVERIFY(w && w->isLoaded());
        QCOMPARE(w->Caption(), QStringLiteral("Algebra Editor"));
        QVERIFY(fx.boxes.empty());
        QCOMPARE(shell::CurrentForm, w);
        for (int row = 0; row < 8; ++row) QCOMPARE(w->ExpressionTextBox[size_t(row)]->text(), QString());
        // A newly opened form shows "0" beside its empty rows. After a refresh the same empty rows
        // show nothing, as samplesWithSampleValues checks.
        QCOMPARE(results(w), QStringList(8, QStringLiteral("0")));
        QCOMPARE(w->InputLabel[13]->caption(), QStringLiteral("0"));
        QCOMPARE(w->SelectButton[9]->text(), QStringLiteral("k"));
        QCOMPARE(w->Clear[0]->text(), QStringLiteral("Sample Expressions"));
        QCOMPARE(w->Clear[1]->text(), QStringLiteral("Sample Values"));
        QVERIFY(!w->MoveTo->isEnabled());
        QVERIFY(w->ExpressionsCleared && w->ValuesCleared);
        QCOMPARE(w->Width(), 13155);
    }

    void samplesWithValuesZero() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->Clear[0]->click();
        QCOMPARE(w->Clear[0]->text(), QStringLiteral("Clear Expressions"));
        // With the letters at zero, row 3, which is a * (b + c), gives 0. The 48 and the 12s show
        // that rows need not come to zero when the values do.
        QCOMPARE(results(w), (QStringList{"0", "48", "0", "0", "12", "12", "12", "12"}));
        QVERIFY(fx.boxes.empty());
    }

    void samplesWithSampleValues() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->Clear[1]->click();  // sample values, rows still empty
        QCOMPARE(w->Clear[1]->text(), QStringLiteral("Clear Values"));
        QCOMPARE(w->InputLabel[7]->caption(), QStringLiteral("25.63"));
        QCOMPARE(results(w), QStringList(8, QString()));  // empty rows give empty results, no error
        QVERIFY(fx.boxes.empty());
        w->Clear[0]->click();
        // Filling in the rows evaluates them at once with the values already entered, so no
        // refresh is clicked between the two Clear buttons and this check.
        QCOMPARE(results(w), (QStringList{"-20", "-2836", "-8", "-8", "-700", "-700", "-700", "-700"}));
        // Clearing the values keeps pi and r, at their full values: a radian of pi is 180 degrees (3.142 and 57.3
        // gave 180.0366).
        w->Clear[1]->click();
        // Replaces the first sample, since loading the samples filled the rows. Multiplying the
        // two kept values shows a rounded one at once, because an error in either reaches the
        // product.
        w->ExpressionTextBox[0]->setText(QStringLiteral("pi * r"));
        w->ReFreshButton->click();
        QCOMPARE(w->Label4[0]->text(), QStringLiteral("180"));
        QVERIFY(fx.boxes.empty());
    }

    // A huge result shows cut to what the label holds, with its length.
    void longResultIsCut() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->ExpressionTextBox[0]->setText(QStringLiteral("String(1000000, \"a\")"));
        // This row builds the text anew instead of reading R1. Its length of 1000000 shows that
        // the cut concerns the label and not the evaluated value.
        w->ExpressionTextBox[1]->setText(QStringLiteral("Len(String(1000000, \"a\"))"));
        w->ReFreshButton->click();
        QCOMPARE(w->Label4[0]->text(),
                 QString(editors::kShownResultChars, u'a') + QChar(0x2026) + QStringLiteral(" (1000000 characters)"));
        QCOMPARE(w->Label4[1]->text(), QStringLiteral("1000000"));
        QCOMPARE(editors::shownResult(QStringLiteral("short")), QStringLiteral("short"));
        QVERIFY(fx.boxes.empty());
    }

    // A number's every digit and its exponent stay on show, however long its text.
    void numberResultsShowWhole_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("shown");
        // The power binds tighter than the leading minus, so this is -(2^-1074), and 2^-1074 is
        // the smallest number above zero that a double holds.
        QTest::newRow("smallest double: the exponent E-324 not cut off") << "-2^-1074" << "-4.94065645841247E-324";
        QTest::newRow("E-301 not read as E-30") << "-1 / 3 * 1E-300" << "-3.33333333333333E-301";
        QTest::newRow("fifteen digits of a third") << "1 / 3" << "0.333333333333333";
        QTest::newRow("a short result keeps the label's font") << "2 + 2" << "4";
    }
    void numberResultsShowWhole() {
        QFETCH(QString, expression);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        const QFont design = w->Label4[0]->font();
        w->ExpressionTextBox[0]->setText(expression);
        w->ReFreshButton->click();
        QLabel* l = w->Label4[0];
        QCOMPARE(l->text(), shown);
        // The text has to fit the room left after the label's indent, since a label clips what
        // runs over and a lost last digit of an exponent would show another number.
        QVERIFY(l->fontMetrics().horizontalAdvance(shown) <= l->contentsRect().width() - l->indent());
        // Of the rows above only "4" is shorter than five characters. The longer texts may use
        // another font, so their font is not compared.
        if (shown.size() < 5) QCOMPARE(l->font(), design);
        QVERIFY(fx.boxes.empty());
    }

    void counterRow() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        // A row that reads its own result adds to it once a pass, which makes the number of passes
        // visible.
        w->ExpressionTextBox[7]->setText(QStringLiteral("R8 + 5"));
        w->ExpressionTextBox[0]->setText(QStringLiteral("R8"));
        w->ReFreshButton->click();
        QCOMPARE(w->Label4[7]->text(), QStringLiteral("5"));
        // Rows are evaluated from the top, so row 1 reads R8 before row 8 changes it and still
        // finds 0.
        QCOMPARE(w->Label4[0]->text(), QStringLiteral("0"));
        QVERIFY(editortest::enter(w->SelectButton[0], QStringLiteral("1")));  // a refresh: four passes
        // Row 8 stood at 5 and the four passes take it through 10, 15 and 20 to 25. Row 1 reads it
        // before the last step and so ends at 20.
        QCOMPARE(w->Label4[7]->text(), QStringLiteral("25"));
        QCOMPARE(w->Label4[0]->text(), QStringLiteral("20"));
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("1"));
    }

    void truthValuesAndEmptyRowsFeedR() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->ExpressionTextBox[0]->setText(QStringLiteral("1 + 2 = 2 + 1"));
        w->ExpressionTextBox[1]->setText(QStringLiteral("1 + 2 = 5"));
        w->ExpressionTextBox[3]->setText(QStringLiteral("R1 And Not R2"));
        // R3 is the result of an empty row and counts as 0 in a sum, so this row gives 1 although
        // row 3 shows nothing.
        w->ExpressionTextBox[4]->setText(QStringLiteral("R3 + 1"));
        w->ReFreshButton->click();
        w->ReFreshButton->click();
        QCOMPARE(results(w), (QStringList{"True", "False", "", "True", "1", "", "", ""}));
        QVERIFY(fx.boxes.empty());
    }

    void errorsReportOncePerRefresh_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("suffix");
        // The common part of the prompt already ends in a blank. A suffix that begins with one
        // gives two blanks, and the suffix for row 3 gives one.
        QTest::newRow("row 1, two blanks") << 0 << " No. 1";
        QTest::newRow("row 3, one blank") << 2 << "No. 3";
        QTest::newRow("row 8") << 7 << " No. 8";
    }
    void errorsReportOncePerRefresh() {
        QFETCH(int, row);
        QFETCH(QString, suffix);
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->Clear[0]->click();
        const QStringList before = results(w);
        // An open bracket with nothing after the plus cannot be evaluated, whatever the value of
        // a.
        w->ExpressionTextBox[size_t(row)]->setText(QStringLiteral("(a + "));
        QVERIFY(editortest::enter(w->SelectButton[1], QStringLiteral("2")));
        // Entering a value runs several passes over the rows, as counterRow shows, yet the failing
        // row may bring up one box and not one for each pass.
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Expression evaluation error."));
        QCOMPARE(fx.boxes[0].prompt, QStringLiteral("Please re-check your entry for Expression ") + suffix);
        // The rows before the failing one were evaluated; the rest keep their results.
        const QStringList after = results(w);
        for (int r = row; r < 8; ++r) QCOMPARE(after[r], before[r]);
        // The text is still wrong, so a new refresh reports it again: the limit of one box holds
        // for a refresh, not for an entry.
        w->ReFreshButton->click();
        QCOMPARE(int(fx.boxes.size()), 2);
    }

    // A refresh that Escape stopped or that ran out of time says so, once, under the row's prompt.
    void slowRefreshEnds_data() {
        // The shared helper has to add the columns escape and prompt besides the rows, since the
        // test below fetches both by these names.
        editortest::addSlowEndRows(QStringLiteral("Please re-check your entry for Expression  No. 1"));
    }
    void slowRefreshEnds() {
        QFETCH(bool, escape);
        QFETCH(QString, prompt);
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        QCOMPARE(editortest::evaluateSlowly(w, w->ExpressionTextBox[0], w->ReFreshButton,
                                            QStringLiteral("Probe.Wait() + Probe.Wait()"), escape),
                 1);
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Expression evaluation error."));
        QCOMPARE(fx.boxes[0].prompt, prompt);
    }

    void editLine() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->Clear[0]->click();
        w->Command1[2]->click();
        QCOMPARE(w->TextInputBox->text(), QStringLiteral("a * (b + c)"));
        QCOMPARE(w->Label6->text(), QStringLiteral("Edit Expression 3."));
        QVERIFY(w->MoveTo->isEnabled());
        editortest::press(w, {45, 5});
        QCOMPARE(w->TextInputBox->text(), QStringLiteral("a * (b + c) + 5"));
        w->MoveTo->click();
        QCOMPARE(w->ExpressionTextBox[2]->text(), QStringLiteral("a * (b + c) + 5"));
        // The values are still zero, so 0 * (0 + 0) + 5 gives 5. MoveTo writes the row, evaluates
        // it and empties the edit line in one step.
        QCOMPARE(w->Label4[2]->text(), QStringLiteral("5"));
        QCOMPARE(w->TextInputBox->text(), QString());
        QCOMPARE(w->Label6->text(), QStringLiteral("Select Expression to Edit."));
        // The row stays current: keys and Enter act on it again.
        editortest::press(w, {54, 7, 50, 2});
        QCOMPARE(w->TextInputBox->text(), QStringLiteral(" 7^2"));
        w->MoveTo->click();
        // The leading blank of the edit line does not reach the row.
        QCOMPARE(w->ExpressionTextBox[2]->text(), QStringLiteral("7^2"));
        QCOMPARE(w->Label4[2]->text(), QStringLiteral("49"));
    }

    void typedTextIsKept() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->Command1[0]->click();
        // The text is set past the key pad, as if typed. The next key has to build on what the box
        // holds and not on an older copy in EditBuffer.
        w->TextInputBox->setText(QStringLiteral("3 * x"));
        editortest::press(w, {45, 1});
        QCOMPARE(w->TextInputBox->text(), QStringLiteral("3 * x + 1"));
        w->MoveTo->click();
        QCOMPARE(w->Label4[0]->text(), QStringLiteral("1"));
    }

    void cutCopyPaste() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->Command1[0]->click();
        w->TextInputBox->setText(QStringLiteral("a + b"));
        w->TextInputBox->setSelection(0, 1);
        editortest::press(w, {60});  // Copy
        QCOMPARE(w->CopyBuffer, QStringLiteral("a"));
        // The digit goes to the end of the text, although the selection made for the copy still
        // stands at the start.
        editortest::press(w, {1});
        QCOMPARE(w->TextInputBox->text(), QStringLiteral("a + b1"));
        w->TextInputBox->setSelection(4, 2);
        editortest::press(w, {52});  // Cut
        QCOMPARE(w->TextInputBox->text(), QStringLiteral("a + "));
        QCOMPARE(w->CopyBuffer, QStringLiteral("b1"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("b1"));
        // EditBuffer has to follow the cut, or the next key would bring the removed text back.
        QCOMPARE(w->EditBuffer, QStringLiteral("a + "));
        w->TextInputBox->setSelection(0, 1);
        editortest::press(w, {59});  // Paste before the selection, which stays
        QCOMPARE(w->TextInputBox->text(), QStringLiteral("b1a + "));
        QCOMPARE(w->TextInputBox->cursorPosition(), 2);
        w->TextInputBox->deselect();
        w->TextInputBox->setCursorPosition(3);
        // A cut of nothing still replaces CopyBuffer, so the "b1" held until now is gone while the
        // text stays as it was.
        editortest::press(w, {52});  // Cut without a selection takes nothing
        QCOMPARE(w->CopyBuffer, QString());
        QCOMPARE(w->TextInputBox->text(), QStringLiteral("b1a + "));
    }

    void clearAllEmptiesTheEditLine() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->Clear[1]->click();
        w->Command1[4]->click();
        // These keys leave an exponent half entered. Were ExponentPending to outlast the clearing,
        // it would act on the next text.
        editortest::press(w, {1, 58});
        QVERIFY(w->ExponentPending);
        w->Clear[2]->click();
        QVERIFY(!w->ExponentPending);
        QCOMPARE(w->TextInputBox->text(), QString());
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("0"));
        QCOMPARE(w->Clear[1]->text(), QStringLiteral("Sample Values"));
    }

    void keepsRowAndCopyBufferAcrossReopening() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->Command1[5]->click();
        w->CopyBuffer = QStringLiteral("kept");
        w->unload();
        // Runs the deletions put off until the event loop, so that nothing left over from the
        // first opening can stand in for state that was really kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        openEditor(fx);
        // The pointer from before the unload is used again: unloading closes the form but does not
        // destroy the object, which is why its fields can outlast it.
        QCOMPARE(w->CurrentExpression, int16_t(5));
        QCOMPARE(w->CopyBuffer, QStringLiteral("kept"));
        QCOMPARE(w->Clear[0]->text(), QStringLiteral("Sample Expressions"));
    }

    void asksBeforeClosingTypedRows() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->Clear[0]->click();
        QVERIFY(w->mayDiscardUserWork());  // the samples are not the user's work
        // Differs from the loaded sample row, so it counts as the user's work and closing has to
        // ask.
        w->ExpressionTextBox[3]->setText(QStringLiteral("a * b"));
        fx.answers.push_back(forms::vbCancel);
        w->unload();
        QVERIFY(w->isLoaded());
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Algebra Editor"));
        // The queued Cancel was used up by the first unload, so this one goes through and the form
        // closes.
        w->unload();
        QVERIFY(!w->isLoaded());
    }

    void everyLineFitsItsLabel() {
        testsupport::ShellFixture fx(true);
        for (const char* name : {"EquationEditor", "LogicEditor", "AlgebraEditor"}) {
            forms::Form* w = fx.form(QString::fromLatin1(name));
            w->show();
            // Loading the samples fills the rows and result labels, so those texts are measured
            // too and not just the opening zeros.
            if (auto* algebra = dynamic_cast<AlgebraEditor*>(w)) algebra->Clear[0]->click();
            for (QLabel* l : w->client()->findChildren<QLabel*>()) {
                // A wrapping label breaks its own lines, so the width of its unbroken text says
                // nothing about the fit.
                if (l->wordWrap()) continue;
                for (const QString& line : l->text().split(u'\n'))
                    QVERIFY2(l->fontMetrics().horizontalAdvance(line) <= l->width(), qPrintable(line));
            }
            for (QPushButton* b : w->client()->findChildren<QPushButton*>())
                QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= b->width() - 2, qPrintable(b->text()));
        }
    }

    void helpToolbar() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->Toolbar1_ButtonClick(1);
        // A widget counts as visible only when its parents are shown as well, so this needs the
        // form open and not merely loaded.
        QVERIFY(w->Label12->isVisible() && !w->Frame->isVisible());
        QVERIFY(w->Label12->text().startsWith(QStringLiteral("The Algebra Editor is designed")));
        w->Toolbar1_ButtonClick(2);
        QVERIFY(!w->Picture1->isVisible() && w->Frame->isVisible());
    }
};

// The main made here sets up the application object that widgets and the clipboard need. The
// include after it brings in the code that Q_OBJECT requires for a class declared in a .cpp file.
QTEST_MAIN(TestAlgebraEditor)
#include "test_algebra_editor.moc"
