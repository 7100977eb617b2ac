// The logic editor: toggles, evaluation of Q and NOT Q, its error box, the keypad and reopening.
#include <QtTest>

#include "EditorTestSupport.h"
#include "editors/LogicEditor.h"
#include "platform/forms/MsgBox.h"
#include "shell/Menus.h"
#include "values/ValueEntry.h"

using editors::LogicEditor;

// Opens the logic editor in a shell fixture and works it through its own controls: the expression
// box, the six variable toggles, Enter and the keypad. An evaluation writes Q to Label4 and NOT Q
// to Label6, as -1 for true and 0 for false. A failed or stopped evaluation leaves both as they
// were and puts up one message box, which the fixture records in boxes. Several tests therefore
// evaluate something good first, so that kept values can be told from empty ones.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

LogicEditor* openEditor(testsupport::ShellFixture& fx) {
    return editortest::open<LogicEditor>(fx, QStringLiteral("LogicEditor"));
}

}  // namespace

class TestLogicEditor : public QObject {
    Q_OBJECT
private slots:
    // Opens the editor through the shell's click handler, where the other tests use openEditor.
    // The cast is checked before use because the form is looked up by name.
    void opensWithEveryVariableAtZero() {
        testsupport::ShellFixture fx(true);
        shell::editor_Click(8);
        auto* w = dynamic_cast<LogicEditor*>(fx.form(QStringLiteral("LogicEditor")));
        QVERIFY(w && w->isLoaded());
        QCOMPARE(w->Caption(), QStringLiteral("Logic Editor"));
        for (int i = 0; i < 6; ++i) QCOMPARE(w->InputLabel[size_t(i)]->caption(), QStringLiteral("0"));
        QCOMPARE(w->SelectButton[4]->text(), QStringLiteral("X"));
        QVERIFY(fx.boxes.empty());  // the empty expression is evaluated seven times, without a box
        QCOMPARE(w->Label4->text(), QString());
        QCOMPARE(w->Label6->text(), QString());
        QCOMPARE(w->Digits[5]->toolTip(), QStringLiteral("Exclusive OR function"));
    }

    // Escape stops a long evaluation at the engine's next poll, and so does its time limit; the box says which.
    void slowEvaluationEnds_data() { editortest::addSlowEndRows(QStringLiteral("Please re-check your entry")); }
    void slowEvaluationEnds() {
        QFETCH(bool, escape);
        QFETCH(QString, prompt);
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        // A number evaluates to -1 and 0 first; the stopped evaluation below must leave these two
        // values on show.
        w->EquationTextBox->setText(QStringLiteral("5"));
        w->Enter->click();
        QCOMPARE(editortest::evaluateSlowly(w, w->EquationTextBox, w->Enter,
                                            QStringLiteral("Probe.Wait() And Probe.Wait() And Probe.Wait()"), escape),
                 1);
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Logic evaluation error."));
        QCOMPARE(fx.boxes[0].prompt, prompt);
        QCOMPARE(w->Label4->text(), QStringLiteral("-1"));
        QCOMPARE(w->Label6->text(), QStringLiteral("0"));
    }

    void evaluates_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<std::vector<int>>("ones");  // variables toggled to logic 1
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("notQ");
        QTest::newRow("A AND B, B at 0") << "A AND B" << std::vector<int>{0} << "0"
                                         << "-1";
        QTest::newRow("A AND B, both 1") << "A AND B" << std::vector<int>{0, 1} << "-1"
                                         << "0";
        // Any nonzero number counts as true, and NOT Q is the logical opposite, 0, where a bitwise
        // Not of 5 would give -6.
        QTest::newRow("a number") << "5" << std::vector<int>{} << "-1"
                                  << "0";
        // With B and C at 1: (0 OR 1) AND 1 is true, so the outer NOT gives 0.
        QTest::newRow("NAND") << "NOT((A OR B) AND C)" << std::vector<int>{1, 2} << "0"
                              << "-1";
        // Index 4 is X. The four ANDs give 0 and NOT(1 OR 0) gives 0, so Q is 0; with all
        // variables at 0, as in the next row, NOT(0) makes it -1.
        QTest::newRow("example 1") << "A AND B AND C AND D OR NOT( X OR Y)" << std::vector<int>{4} << "0"
                                   << "-1";
        QTest::newRow("example 1, all 0") << "A AND B AND C AND D OR NOT( X OR Y)" << std::vector<int>{} << "-1"
                                          << "0";
        QTest::newRow("XOR") << "A XOR Y" << std::vector<int>{5} << "-1"
                             << "0";
        // A name without a toggle that was given no value reads as 0.
        QTest::newRow("unassigned J") << "J" << std::vector<int>{} << "0"
                                      << "-1";
    }
    void evaluates() {
        QFETCH(QString, expression);
        QFETCH(std::vector<int>, ones);
        QFETCH(QString, q);
        QFETCH(QString, notQ);
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->EquationTextBox->setText(expression);
        // Each toggle click evaluates by itself, so Enter here evaluates the final states once
        // more.
        for (int i : ones) w->SelectButton[size_t(i)]->click();
        w->Enter->click();
        QCOMPARE(w->Label4->text(), q);
        QCOMPARE(w->Label6->text(), notQ);
        QVERIFY(fx.boxes.empty());
    }

    // Enter is not clicked here: the toggle alone must update its label, its stored state and both
    // results. A second click takes all of them back.
    void togglesEvaluateAtOnce() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->EquationTextBox->setText(QStringLiteral("A OR B"));
        w->SelectButton[0]->click();
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("-1"));
        QCOMPARE(w->VariableState[0], int16_t(-1));
        QCOMPARE(w->Label4->text(), QStringLiteral("-1"));
        QVERIFY(!values::InputLatch);
        w->SelectButton[0]->click();
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("0"));
        QCOMPARE(w->Label4->text(), QStringLiteral("0"));
        QCOMPARE(w->Label6->text(), QStringLiteral("-1"));
    }

    void errorKeepsTheDisplays_data() {
        QTest::addColumn<QString>("expression");
        QTest::newRow("syntax") << "A AND";
        QTest::newRow("not a truth value") << "\"yes\"";
    }
    void errorKeepsTheDisplays() {
        QFETCH(QString, expression);
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        // With A at 0, NOT A gives -1 and 0, which the failing expression must not overwrite.
        w->EquationTextBox->setText(QStringLiteral("NOT A"));
        w->Enter->click();
        w->EquationTextBox->setText(expression);
        w->Enter->click();
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Logic evaluation error."));
        QCOMPARE(fx.boxes[0].prompt, QStringLiteral("Please re-check your entry"));
        QCOMPARE(w->Label4->text(), QStringLiteral("-1"));
        QCOMPARE(w->Label6->text(), QStringLiteral("0"));
    }

    void keypadAndClear() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        // The first key's text starts the expression without a leading blank. With A and B at 0 it
        // evaluates to NOT(0), so Q is -1.
        editortest::press(w, {4, 30, 10, 3, 11, 31});
        QCOMPARE(w->EquationTextBox->text(), QStringLiteral("NOT (A OR B)"));
        w->Enter->click();
        QCOMPARE(w->Label4->text(), QStringLiteral("-1"));
        editortest::press(w, {53});
        QCOMPARE(w->EquationTextBox->text(), QString());
        QCOMPARE(w->Label4->text(), QString());
        QCOMPARE(w->Label6->text(), QStringLiteral("0"));  // NOT Q keeps its last value
    }

    void reopeningResetsTheStates() {
        testsupport::ShellFixture fx(true);
        auto* w = openEditor(fx);
        w->SelectButton[2]->click();
        w->unload();
        // Objects handed to deleteLater go when their deferred delete events are delivered, and no
        // event loop runs here, so these are sent by hand before the form is shown again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w->show();
        QCOMPARE(w->InputLabel[2]->caption(), QStringLiteral("0"));
        // The label alone could have been reset. A click that now gives -1 shows that the stored
        // state went back to 0 too, since a leftover -1 would toggle to 0.
        w->SelectButton[2]->click();
        QCOMPARE(w->InputLabel[2]->caption(), QStringLiteral("-1"));
    }
};

QTEST_MAIN(TestLogicEditor)
#include "test_logic_editor.moc"
