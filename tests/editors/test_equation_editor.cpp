// The equation editor: opening, keypad and typing, evaluation and its error box, value entry, rounding, closing.
#include <QtTest>

#include "EditorTestSupport.h"
#include "drawing/Context.h"
#include "editors/EquationEditor.h"
#include "platform/forms/MsgBox.h"
#include "shell/Menus.h"
#include "values/ValueEntry.h"

using editors::EquationEditor;

namespace {

EquationEditor* openEditor(testsupport::ShellFixture& fx) {
    return editortest::open<EquationEditor>(fx, QStringLiteral("EquationEditor"));
}

// An equation editor whose load evaluates a long expression, as a slow machine would make of any.
class SlowLoadingEditor : public EquationEditor {
public:
    std::shared_ptr<int> calls;

protected:
    void createControls(QWidget* client) override {
        EquationEditor::createControls(client);
        calls = editortest::addSlowProbe(*ScriptControl1);
        EquationTextBox->setText(QStringLiteral("Probe.Wait()"));
    }
};

}  // namespace

class TestEquationEditor : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyWithoutABox() {
        testsupport::ShellFixture fx(true);
        shell::editor_Click(0);
        auto* w = dynamic_cast<EquationEditor*>(fx.form(QStringLiteral("EquationEditor")));
        QVERIFY(w && w->isLoaded());
        QCOMPARE(w->Caption(), QStringLiteral("Equation Editor"));
        QVERIFY(fx.boxes.empty());
        QCOMPARE(w->Label4->text(), QString());
        QCOMPARE(w->SelectButton[4]->text(), QStringLiteral("x"));
        QCOMPARE(w->Digits[58]->toolTip(), QStringLiteral("To write expression in Exponent form."));
        QCOMPARE(w->Label5->text(), QStringLiteral("Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    "
                                                   "e.g. a / b = a * b / c"));
        QVERIFY(values::InputLatch);
        QCOMPARE(drawing::CurrentPicture.data(), w->Picture1.data());
        QVERIFY(w->findControl(QStringLiteral("Digits(45)")));
        QVERIFY(!w->findControl(QStringLiteral("Digits(14)")));
    }

    void evaluates_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");
        QTest::newRow("equation holds") << "1 + 2 = 2 + 1"
                                        << "True";
        QTest::newRow("equation fails") << "1 + 2 = 5"
                                        << "False";
        QTest::newRow("arithmetic") << "3 * (4 + 2) / 4"
                                    << "4.5";
        QTest::newRow("Mod") << "17 Mod 5"
                             << "2";
        QTest::newRow("integer division") << "17 \\ 5"
                                          << "3";
        QTest::newRow("unassigned variable") << "a"
                                             << "";
        QTest::newRow("a huge result is cut")
            << "String(1000000, \"a\")"
            << QString(editors::kShownResultChars, u'a') + QChar(0x2026) + QStringLiteral(" (1000000 characters)");
    }
    void evaluates() {
        QFETCH(QString, expression);
        QFETCH(QString, result);
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->EquationTextBox->setText(expression);
        w->Enter->click();
        QCOMPARE(w->Label4->text(), result);
        QVERIFY(fx.boxes.empty());
    }

    // Return in the expression box evaluates it, as Enter does.
    void returnEvaluates() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->EquationTextBox->setText(QStringLiteral("6 * 7"));
        QTest::keyClick(w->EquationTextBox, Qt::Key_Return);
        QCOMPARE(w->Label4->text(), QStringLiteral("42"));
        w->EquationTextBox->setText(QStringLiteral("1 + 2 = 5"));
        QTest::keyClick(w->EquationTextBox, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(w->Label4->text(), QStringLiteral("False"));
        QVERIFY(fx.boxes.empty());
    }

    void errorKeepsTheResult_data() {
        QTest::addColumn<QString>("expression");
        QTest::newRow("syntax") << "1 +";
        QTest::newRow("unknown function") << "Foo(2)";
        QTest::newRow("division by zero") << "1 / 0";
    }
    void errorKeepsTheResult() {
        QFETCH(QString, expression);
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->EquationTextBox->setText(QStringLiteral("6 * 7"));
        w->Enter->click();
        w->EquationTextBox->setText(expression);
        w->Enter->click();
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Equation evaluation error."));
        QCOMPARE(fx.boxes[0].prompt, QStringLiteral("Please re-check your entry"));
        QCOMPARE(fx.boxes[0].buttons, int(forms::vbOKOnly));
        QCOMPARE(w->Label4->text(), QStringLiteral("42"));
        QVERIFY(values::InputLatch);
    }

    // Escape stops a long evaluation at the engine's next poll, and so does its time limit; the box says which.
    void slowEvaluationEnds_data() { editortest::addSlowEndRows(QStringLiteral("Please re-check your entry")); }
    void slowEvaluationEnds() {
        QFETCH(bool, escape);
        QFETCH(QString, prompt);
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->EquationTextBox->setText(QStringLiteral("6 * 7"));
        w->Enter->click();
        QCOMPARE(editortest::evaluateSlowly(w, w->EquationTextBox, w->Enter,
                                            QStringLiteral("Probe.Wait() + Probe.Wait() + Probe.Wait()"), escape),
                 1);
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Equation evaluation error."));
        QCOMPARE(fx.boxes[0].prompt, prompt);
        QCOMPARE(w->Label4->text(), QStringLiteral("42"));
    }

    // A load runs its evaluation to the end without handling events: a timer due meanwhile runs after the load.
    void loadHandlesNoEvents() {
        testsupport::ShellFixture fx(true);
        forms::FormRegistry::instance().registerForm(QStringLiteral("EquationEditor"),
                                                     [] { return std::make_unique<SlowLoadingEditor>(); });
        bool timerRan = false;
        QTimer::singleShot(0, [&] { timerRan = true; });
        editortest::postEscape(QCoreApplication::instance());
        auto* w = dynamic_cast<SlowLoadingEditor*>(openEditor(fx));
        QVERIFY(w && w->isLoaded());
        QCOMPARE(*w->calls, 1);
        QVERIFY(!timerRan);
        QCOMPARE(w->Label4->text(), QStringLiteral("1"));  // the Escape waiting in the queue did not stop it
        QVERIFY(fx.boxes.empty());
        QCoreApplication::processEvents();
        QVERIFY(timerRan);
    }

    void keysBuildTheBox() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        editortest::press(w, {54, 1, 58, 46, 5});
        QCOMPARE(w->EquationTextBox->text(), QStringLiteral("1E-5"));
        QCOMPARE(w->EditBuffer, QStringLiteral("1E-5"));
        QCOMPARE(w->Label4->text(), QString());  // keys never evaluate
        w->Enter->click();
        QCOMPARE(w->Label4->text(), QStringLiteral("1E-05"));
        // Typed text is kept; the next key appends at the end.
        w->EquationTextBox->setText(QStringLiteral("2 * a"));
        editortest::press(w, {45, 3});
        QCOMPARE(w->EquationTextBox->text(), QStringLiteral("2 * a + 3"));
        editortest::press(w, {52});
        QCOMPARE(w->EquationTextBox->text(), QStringLiteral("2 * a + "));
        editortest::press(w, {53});
        QCOMPARE(w->EquationTextBox->text(), QString());
        QCOMPARE(w->Label4->text(), QString());
        QVERIFY(fx.boxes.empty());
    }

    void clearEmptiesTheResult() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        editortest::press(w, {4, 47, 5});
        w->Enter->click();
        QCOMPARE(w->Label4->text(), QStringLiteral("20"));
        editortest::press(w, {1, 58, 53, 46, 2});
        QCOMPARE(w->EquationTextBox->text(), QStringLiteral("- 2"));
        QCOMPARE(w->Label4->text(), QString());
        w->Enter->click();
        QCOMPARE(w->Label4->text(), QStringLiteral("-2"));
    }

    void valuesThroughTheDialog_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");
        QTest::newRow("bracketed negative") << 0 << "-2.5"
                                            << "(-2.5)"
                                            << "a * 2"
                                            << "-5";
        QTest::newRow("whole number") << 4 << "7"
                                      << "7"
                                      << "x + 1"
                                      << "8";
        QTest::newRow("decimal") << 5 << "0.25"
                                 << "0.25"
                                 << "y * 4 = 1"
                                 << "True";
    }
    void valuesThroughTheDialog() {
        QFETCH(int, button);
        QFETCH(QString, value);
        QFETCH(QString, label);
        QFETCH(QString, expression);
        QFETCH(QString, result);
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->EquationTextBox->setText(expression);
        QVERIFY(editortest::enter(w->SelectButton[size_t(button)], value));
        QCOMPARE(w->InputLabel[size_t(button)]->caption(), label);
        QCOMPARE(w->Label4->text(), result);
        QVERIFY(fx.boxes.empty());
    }

    // A value entered through the dialog shows whole in its narrow label; a short one keeps the label's font.
    void valueShowsWhole_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("(-0.000123) not cut to (-0.00012") << "-0.000123" << "(-0.000123)";
        QTest::newRow("(-1234.56) whole") << "-1234.56" << "(-1234.56)";
    }
    void valueShowsWhole() {
        QFETCH(QString, value);
        QFETCH(QString, label);
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        forms::ValueLabel* l = w->InputLabel[2];
        QVERIFY(editortest::enter(w->SelectButton[2], QStringLiteral("5")));
        const QFont design = l->font();
        QVERIFY(editortest::enter(w->SelectButton[2], value));
        QCOMPARE(l->caption(), label);
        QVERIFY(l->fontMetrics().horizontalAdvance(label) <= l->contentsRect().width() - l->indent());
        QVERIFY(editortest::enter(w->SelectButton[2], QStringLiteral("5")));
        QCOMPARE(l->font(), design);
    }

    void comparisonUsesCurrentValues() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->EquationTextBox->setText(QStringLiteral("a / b = a * b / c"));
        QVERIFY(editortest::enter(w->SelectButton[0], QStringLiteral("6")));
        QVERIFY(editortest::enter(w->SelectButton[1], QStringLiteral("2")));
        QVERIFY(editortest::enter(w->SelectButton[2], QStringLiteral("4")));
        QCOMPARE(w->Label4->text(), QStringLiteral("True"));
        QVERIFY(editortest::enter(w->SelectButton[2], QStringLiteral("5")));
        QCOMPARE(w->Label4->text(), QStringLiteral("False"));
    }

    void zeroDivisorReportsEachEvaluation() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->EquationTextBox->setText(QStringLiteral("a / b"));
        QVERIFY(editortest::enter(w->SelectButton[0], QStringLiteral("3")));
        const size_t before = fx.boxes.size();
        QVERIFY(editortest::enter(w->SelectButton[1], QStringLiteral("0")));
        w->Enter->click();
        QCOMPARE(fx.boxes.size(), before + 2);
        QCOMPARE(fx.boxes.back().title, QStringLiteral("Equation evaluation error."));
    }

    void rounding() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->EquationTextBox->setText(QStringLiteral("Exp(1)"));
        w->Enter->click();
        QCOMPARE(w->Label4->text(), QStringLiteral("2.71828182845905"));
        w->Rounding->click();
        QCOMPARE(w->Label4->text(), QStringLiteral("2.72"));
        w->Enter->click();
        QCOMPARE(w->Label4->text(), QStringLiteral("2.71828182845905"));
    }

    // The result shows every digit and its exponent; after a long one a short one gets the label's own font back.
    void resultShowsWhole_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("shown");
        QTest::newRow("E-301 not cut to E-30") << "-1 / 3 * 1E-300" << "-3.33333333333333E-301";
        QTest::newRow("small fraction not cut") << "-1 / 3 * 1E-3" << "-0.000333333333333333";
    }
    void resultShowsWhole() {
        QFETCH(QString, expression);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        const QFont design = w->Label4->font();
        w->EquationTextBox->setText(expression);
        w->Enter->click();
        QCOMPARE(w->Label4->text(), shown);
        QVERIFY(w->Label4->fontMetrics().horizontalAdvance(shown) <=
                w->Label4->contentsRect().width() - w->Label4->indent());
        w->EquationTextBox->setText(QStringLiteral("1 + 1"));
        w->Enter->click();
        QCOMPARE(w->Label4->font(), design);
    }

    void reopeningStartsAfresh() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        QVERIFY(editortest::enter(w->SelectButton[0], QStringLiteral("5")));
        editortest::press(w, {1, 58});
        fx.answers.push_back(forms::vbCancel);
        w->unload();
        QVERIFY(w->isLoaded());  // the user kept the expression
        QCOMPARE(fx.boxes.back().title, QStringLiteral("Equation Editor"));
        w->unload();
        QVERIFY(!w->isLoaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w->show();
        QCOMPARE(w->EquationTextBox->text(), QString());
        QCOMPARE(w->InputLabel[0]->caption(), QString());
        QVERIFY(!w->ExponentPending);
        editortest::press(w, {46});
        QCOMPARE(w->EquationTextBox->text(), QStringLiteral("- "));
        w->EquationTextBox->setText(QStringLiteral("a"));
        w->Enter->click();
        QCOMPARE(w->Label4->text(), QString());  // a fresh engine: a is empty again
    }

    void programCloseAsksOnlyWithWork() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        QVERIFY(w->mayDiscardUserWork());
        QVERIFY(fx.boxes.empty());
        w->EquationTextBox->setText(QStringLiteral("1 + 1"));
        fx.answers.push_back(forms::vbCancel);
        QVERIFY(!w->mayDiscardUserWork());
        QCOMPARE(fx.boxes.back().buttons, int(forms::vbOKCancel | forms::vbQuestion));
        QVERIFY(w->mayDiscardUserWork());
        const size_t asked = fx.boxes.size();
        w->unload();  // agreed once: closing does not ask again
        QCOMPARE(fx.boxes.size(), asked);
    }
};

QTEST_MAIN(TestEquationEditor)
#include "test_equation_editor.moc"
