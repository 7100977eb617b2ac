// The value-entry protocol on a topic window: button, dialog, OK, nested change handler, Cancel and deactivation.
#include "support/TestCore.h"

#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"
#include "values/InputForm.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <QLineEdit>

using namespace values;

namespace {

struct Reading {
    int index;
    QString entry;    // what the change handler read from the dialog
    bool dialogOpen;  // the dialog was still open when it read it
    QString caption;  // the label's caption while the handler ran
};

// A topic window with three value pairs, of which its page uses two.
class EntryTopic : public shell::TopicWindow {
public:
    EntryTopic() : TopicWindow(QStringLiteral("EntryTopic"), 5, 0, 3) {}
    QStringList kinds{QStringLiteral("Resistance."), QStringLiteral("Capacitance."), QStringLiteral("Angle.")};
    std::vector<Reading> readings;
    double values[3] = {100, 1e-6, 0};
    int resultsRuns = 0;
    double limit = 0;  // non-zero: the handler limits the value to it
    int mode = -1;     // how it limits: -1 at most, 0 and 2 at least
    // Below the limit, a handler may tell the user with a box of its own instead.
    enum Own { ThroughLimitInput, RaisesWithItsNote, RefusesKeepingTheValue, WarnsOfItsResult } own = ThroughLimitInput;
    std::function<void()> duringChange;

    void Proc_1() override {
        show();
        shell::CurrentForm = this;
        readPage();
        const char* names[] = {"Resistor", "Capacitor", "Angle"};
        for (int i = 0; i < 3; ++i) SelectButton[size_t(i)]->setText(QLatin1String(names[i]));
        InputLabel[0]->setCaption(ResistanceText(values[0]));
        LastInputIndex = 1;
        finishProc1();
    }
    void results() override {
        beginResults();
        ++resultsRuns;
        endResults();
    }
    void SelectButton_Click(int index) override {
        shell::CurrentForm = this;
        InputLatch = true;
        CurrentInputLabel = InputLabel[size_t(index)];
        CurrentInputKind = kinds[index];
        OpenInputForm(CurrentInputKind, index);
        InputLatch = false;
    }
    void InputLabel_Change(int index) override {
        readings.push_back({index, InputValueText(), InputFormOpen(), InputLabel[size_t(index)]->caption()});
        const double inUse = values[index];
        values[index] = double(InputValueNumber());
        if (duringChange) duringChange();
        if (limit != 0 && own == ThroughLimitInput) values::LimitInput(values[index], limit, mode);
        if (own == WarnsOfItsResult && values[index] < limit)
            forms::MsgBox(QStringLiteral("The result is out of range."), forms::vbOKOnly,
                          QStringLiteral("Result error."));
        if (limit != 0 && (own == RaisesWithItsNote || own == RefusesKeepingTheValue) && values[index] < limit) {
            const bool raises = own == RaisesWithItsNote;
            forms::MsgBox(raises ? QStringLiteral("R is set to ") + ResistanceText(limit) + "."
                                 : QStringLiteral("Your input value is out of range and must be greater than ") +
                                       ResistanceText(limit),
                          forms::vbOKOnly,
                          raises ? QStringLiteral("Input changed.") : QStringLiteral("Input range limited."));
            values[index] = raises ? limit : inUse;
            InputLatch = true;
            InputLabel[size_t(index)]->setCaption(ResistanceText(values[index]));
            InputLatch = false;
        }
        readings.push_back({index, InputValueText(), InputFormOpen(), InputLabel[size_t(index)]->caption()});
        results();
    }
};

InputForm* dialog() {
    return dynamic_cast<InputForm*>(forms::FormRegistry::instance().existing(QStringLiteral("InputForm")));
}

QLineEdit* entryBox() {
    return dialog()->control<QLineEdit>(QStringLiteral("ActualValue"));
}

void click(const QString& control) {
    auto* b = dialog()->control<QAbstractButton>(control);
    QVERIFY2(b, qPrintable(control));
    b->click();
}

// The test class shares the unnamed namespace of the window it holds.
class TestValueEntry : public QObject {
    Q_OBJECT
private:
    struct Box {
        QString title, prompt;
    };
    std::vector<Box> boxes;
    std::function<void()> onBox;
    int loads = 0, unloads = 0;
    EntryTopic* w = nullptr;

private slots:
    void init() {
        testsupport::resetCore();
        auto& registry = forms::FormRegistry::instance();
        registry.reset();
        shell::resetFramework();
        boxes.clear();
        onBox = nullptr;
        loads = unloads = 0;
        forms::setMsgBoxResponder([this](const QString& prompt, int, const QString& title) {
            boxes.push_back({title, prompt});
            if (onBox) onBox();
            return int(forms::vbOK);
        });
        registerValueEntryWindows(registry);
        setInputFormLoadHooks([this] { ++loads; }, [this] { ++unloads; });
        registry.registerForm(QStringLiteral("EntryTopic"), [] { return std::make_unique<EntryTopic>(); });
        w = registry.get<EntryTopic>(QStringLiteral("EntryTopic"));
        w->Proc_1();
    }
    void cleanup() {
        forms::FormRegistry::instance().reset();
        forms::setMsgBoxResponder({});
        setInputFormLoadHooks({}, {});
    }

    void pageShowsItsPairs() {
        QVERIFY(!w->SelectButton[0]->isHidden());
        QVERIFY(!w->InputLabel[1]->isHidden());
        QVERIFY(w->SelectButton[2]->isHidden());
        QVERIFY(w->InputLabel[2]->isHidden());
        QCOMPARE(LastInputIndex, 0);
        LastInputIndex = -1;
        ShowInputs(w, 3);
        QVERIFY(w->SelectButton[0]->isHidden());
        ShowInputs(nullptr, 3);  // a window without pairs
        QCOMPARE(LastInputIndex, 0);
    }

    void okWritesTheLabelAndTheOwnerReadsTheOpenDialog() {
        w->SelectButton[0]->click();
        QTest::qWait(20);  // the window system's own activation events leave it open
        QVERIFY(InputFormOpen());
        QVERIFY(!InputLatch);
        QCOMPARE(loads, 1);
        QCOMPARE(dialog()->Input_Value_Box->title(), QStringLiteral("Resistor"));
        QCOMPARE(dialog()->Heading->text(), QStringLiteral("Resistance."));
        QVERIFY(!dialog()->MultOption[0]->isEnabled());
        click(QStringLiteral("Digits(4)"));
        click(QStringLiteral("Digits(16)"));
        click(QStringLiteral("Digits(7)"));
        QVERIFY(dialog()->MultOption[0]->isEnabled());
        QCOMPARE(dialog()->OutputValue->text(), ResistanceText(4.7));
        click(QStringLiteral("MultOption(2)"));
        QCOMPARE(entryBox()->text(), QStringLiteral("4700"));
        const int runs = w->resultsRuns;
        click(QStringLiteral("OKButton"));

        QCOMPARE(int(w->readings.size()), 2);
        QCOMPARE(w->readings[0].entry, QStringLiteral("4700"));
        QVERIFY(w->readings[0].dialogOpen);
        QCOMPARE(w->readings[0].caption, ResistanceText(4700.0));
        QCOMPARE(w->values[0], 4700.0);
        QCOMPARE(w->resultsRuns, runs + 1);
        QCOMPARE(w->InputLabel[0]->caption(), ResistanceText(4700.0));
        QVERIFY(!InputFormOpen());
        QCOMPARE(InputValueText(), QString());
        QCOMPARE(unloads, 1);
        QVERIFY(InputLatch);  // results left it set
        QVERIFY(boxes.empty());
    }

    void unchangedCaptionStillReachesTheOwner() {
        w->SelectButton[0]->click();
        QTest::keyClicks(entryBox(), QStringLiteral("100"));
        click(QStringLiteral("OKButton"));
        QCOMPARE(w->InputLabel[0]->caption(), ResistanceText(100.0));
        QCOMPARE(int(w->readings.size()), 2);
        QCOMPARE(w->readings[0].entry, QStringLiteral("100"));
    }

    void typingIsFilteredAndEnterIsOk() {
        w->SelectButton[1]->click();
        QTest::keyClicks(entryBox(), QStringLiteral("4-x.7"));
        QCOMPARE(entryBox()->text(), QStringLiteral("4.7"));
        QCOMPARE(dialog()->OutputValue->text(), CapacitanceText(4.7e-6));
        QTest::keyClick(entryBox(), Qt::Key_Return);
        QVERIFY(!InputFormOpen());
        QCOMPARE(w->readings[0].entry, QStringLiteral("4.7E-06"));  // farads
        QCOMPARE(w->InputLabel[1]->caption(), CapacitanceText(4.7e-6));
    }

    void zeroIsCorrectedWithItsMessage() {
        w->SelectButton[0]->click();
        QTest::keyClicks(entryBox(), QStringLiteral("0"));
        click(QStringLiteral("OKButton"));
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Input changed."));
        QCOMPARE(boxes[0].prompt, QStringLiteral("Zero resistance is a short-circuit and has been adjusted to 1 Ohm."
                                                 "\n\nSee CHANGING VALUES in 'Additional Information' from Window "
                                                 "Menu."));
        QCOMPARE(w->readings[0].entry, QStringLiteral("1"));
        QCOMPARE(w->InputLabel[0]->caption(), ResistanceText(1.0));
    }

    void ownMessageBoxDoesNotCloseTheDialogInsideOk() {
        // The box takes the activation away from the dialog, as a real one does.
        onBox = [this] { w->activate(); };
        w->SelectButton[0]->click();
        QTest::keyClicks(entryBox(), QStringLiteral("0"));
        click(QStringLiteral("OKButton"));
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(int(w->readings.size()), 2);
        QVERIFY(w->readings[0].dialogOpen);
        QCOMPARE(w->readings[0].entry, QStringLiteral("1"));
        QVERIFY(!InputFormOpen());
        QCOMPARE(unloads, 1);
    }

    void redrawInsideOkDoesNotCloseTheDialog() {
        w->duringChange = [this] { w->activate(); };
        w->SelectButton[0]->click();
        QTest::keyClicks(entryBox(), QStringLiteral("22"));
        click(QStringLiteral("OKButton"));
        QCOMPARE(int(w->readings.size()), 2);
        QVERIFY(w->readings[1].dialogOpen);
        QCOMPARE(w->readings[1].entry, QStringLiteral("22"));
        QCOMPARE(w->InputLabel[0]->caption(), ResistanceText(22.0));
    }

    void limitInputRewritesTheLabel() {
        w->limit = 100;
        onBox = [this] { w->activate(); };
        w->SelectButton[0]->click();
        QTest::keyClicks(entryBox(), QStringLiteral("150"));
        click(QStringLiteral("OKButton"));
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Input range limited."));
        QCOMPARE(boxes[0].prompt,
                 QStringLiteral("Your input value is out of range and has been restricted to ") + ResistanceText(100));
        QCOMPARE(w->values[0], 100.0);
        QCOMPARE(w->InputLabel[0]->caption(), ResistanceText(100.0));
        QVERIFY(w->readings[1].dialogOpen);    // still open after the box
        QCOMPARE(int(w->readings.size()), 2);  // the rewrite ran no second change
    }

    // One entry, one message: where the page's own limit moves a zero raised to 1 again, only the page's message
    // shows, with the value the entry ends at; otherwise the dialog's 1 note shows as before.
    void oneEntryGivesOneMessage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("own");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<double>("value");
        const QString note = QStringLiteral(
            "Zero resistance is a short-circuit and has been adjusted to 1 Ohm.\n\n"
            "See CHANGING VALUES in 'Additional Information' from Window Menu.");
        const QString changed = QStringLiteral("Input changed.");
        const QString limited = QStringLiteral("Input range limited.");
        const QString out = QStringLiteral("Your input value is out of range and ");
        QTest::newRow("zero, no page limit: the 1 note") << "0" << 0.0 << -1 << 0 << changed << note << 1.0;
        QTest::newRow("zero, page at most 100: 1 passes, the 1 note")
            << "0" << 100.0 << -1 << 0 << changed << note << 1.0;
        QTest::newRow("zero, page at least 0.5: 1 passes, the 1 note")
            << "0" << 0.5 << 0 << 0 << changed << note << 1.0;
        QTest::newRow("zero, page at least 1k: only its message, at 1k")
            << "0" << 1000.0 << 0 << 0 << limited << out + "must be at least " + ResistanceText(1000) << 1000.0;
        QTest::newRow("zero, page at least 10: only its message, at 10")
            << "0" << 10.0 << 2 << 0 << limited << out + "must be greater than or equal to " + ResistanceText(10)
            << 10.0;
        QTest::newRow("zero, page at most 0.5: only its message, at 0.5")
            << "0" << 0.5 << -1 << 0 << limited << out + "has been restricted to " + ResistanceText(0.5) << 0.5;
        QTest::newRow("5, page at least 1k: its message")
            << "5" << 1000.0 << 0 << 0 << limited << out + "must be at least " + ResistanceText(1000) << 1000.0;
        QTest::newRow("zero, page raises to 1k with its own note: only that note")
            << "0" << 1000.0 << 0 << 1 << changed << "R is set to " + ResistanceText(1000) + "." << 1000.0;
        QTest::newRow("zero, page refuses below 1k keeping 100: only its refusal")
            << "0" << 1000.0 << 0 << 2 << limited << out + "must be greater than " + ResistanceText(1000) << 100.0;
        QTest::newRow("zero, page warns of its result at 1: the 1 note, then the warning")
            << "0" << 1000.0 << 0 << 3 << changed << note << 1.0;
    }
    void oneEntryGivesOneMessage() {
        QFETCH(QString, typed);
        QFETCH(double, limit);
        QFETCH(int, mode);
        QFETCH(int, own);
        QFETCH(QString, title);
        QFETCH(QString, prompt);
        QFETCH(double, value);
        w->limit = limit;
        w->mode = mode;
        w->own = EntryTopic::Own(own);
        onBox = [this] { w->activate(); };
        w->SelectButton[0]->click();
        QTest::keyClicks(entryBox(), typed);
        click(QStringLiteral("OKButton"));
        const bool warns = own == EntryTopic::WarnsOfItsResult;
        QCOMPARE(int(boxes.size()), warns ? 2 : 1);
        QCOMPARE(boxes[0].title, title);
        QCOMPARE(boxes[0].prompt, prompt);
        if (warns) QCOMPARE(boxes[1].title, QStringLiteral("Result error."));
        QCOMPARE(w->values[0], value);
        QCOMPARE(w->InputLabel[0]->caption(), ResistanceText(value));
        QCOMPARE(int(w->readings.size()), 2);  // the rewrite ran no second change
        QVERIFY(!InputFormOpen());
    }

    void cancelAndDeactivationChangeNothing_data() {
        QTest::addColumn<int>("how");  // 0 Cancel, 1 another window activated, 2 Escape, 3 empty OK
        QTest::newRow("cancel") << 0;
        QTest::newRow("deactivation") << 1;
        QTest::newRow("escape") << 2;
        QTest::newRow("empty OK") << 3;
    }
    void cancelAndDeactivationChangeNothing() {
        QFETCH(int, how);
        const QString before = w->InputLabel[0]->caption();
        const int runs = w->resultsRuns;
        w->SelectButton[0]->click();
        if (how != 3) QTest::keyClicks(entryBox(), QStringLiteral("47"));
        switch (how) {
            case 0:
                click(QStringLiteral("Cancel"));
                break;
            case 1:
                w->activate();
                break;
            case 2:
                QTest::keyClick(entryBox(), Qt::Key_Escape);
                break;
            case 3:
                click(QStringLiteral("OKButton"));
                break;
        }
        QVERIFY(!InputFormOpen());
        QCOMPARE(InputLatch, how != 3);
        QCOMPARE(w->InputLabel[0]->caption(), before);
        QVERIFY(w->readings.empty());
        QCOMPARE(w->resultsRuns, runs);
        QCOMPARE(loads, 1);
        QCOMPARE(unloads, 1);
    }

    void reopeningStartsClean() {
        w->SelectButton[0]->click();
        QTest::keyClicks(entryBox(), QStringLiteral("47"));
        click(QStringLiteral("Cancel"));
        w->SelectButton[2]->click();
        QCOMPARE(dialog()->Heading->text(), QStringLiteral("Angle."));
        QCOMPARE(entryBox()->text(), QString());
        QCOMPARE(dialog()->OutputValue->text(), QString());
        QVERIFY(dialog()->MultOption[0]->isHidden());
        QVERIFY(!dialog()->Digits[18]->isEnabled());
        QTest::keyClicks(entryBox(), QStringLiteral("400"));
        click(QStringLiteral("OKButton"));
        QCOMPARE(w->readings[0].entry, QStringLiteral("360"));
    }
};

}  // namespace

QTEST_MAIN(TestValueEntry)
#include "test_value_entry.moc"
