// The main menus: their tree, the windows they open, the Window menu, help texts, stepping, and closing with work.
#include "ShellTestSupport.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/HelpTexts.h"
#include "shell/Menus.h"
#include "shell/SharedWindows.h"
#include "shell/StubWindows.h"
#include "shell/UserWork.h"
#include "shell/WebPageRules.h"
#include "values/Formatting.h"

#include <QMenu>
#include <QMenuBar>

using namespace shell;

namespace {

// The web-page window as the menus see it: records what it was asked.
class RecordingWebPage : public WebPageForm {
public:
    RecordingWebPage() : WebPageForm(QStringLiteral("SponsorWebSite"), forms::FormKind::MdiChild, 9000, 6000) {}
    std::vector<int> forces;
    int homes = 0;
    void ShowNoticeBoard(int force) override { forces.push_back(force); }
    void navigateHome() override { ++homes; }
};

class PlainWindow : public forms::Form {
public:
    explicit PlainWindow(const QString& name) : forms::Form(name, forms::FormKind::MdiChild, 6000, 4500) {}
};

class UnsavedEditor : public forms::Form, public HoldsUserWork {
public:
    UnsavedEditor() : forms::Form(QStringLiteral("EquationEditor"), forms::FormKind::MdiChild, 6000, 4500) {}
    bool keep = true;
    int asked = 0;
    bool mayDiscardUserWork() override {
        ++asked;
        return !keep;
    }
};

RecordingWebPage* installWebPage() {
    auto& reg = forms::FormRegistry::instance();
    reg.registerForm(QStringLiteral("SponsorWebSite"), [] { return std::make_unique<RecordingWebPage>(); });
    auto* web = reg.get<RecordingWebPage>(QStringLiteral("SponsorWebSite"));
    web->show();
    return web;
}

void registerPlain(const QString& name) {
    forms::FormRegistry::instance().registerForm(name, [name] { return std::make_unique<PlainWindow>(name); });
}

// The menu tree as text, one line per item, two blanks deeper per submenu; separators as "-".
void describe(const QList<QAction*>& actions, int depth, QStringList& out) {
    for (QAction* a : actions) {
        if (a->property("windowList").toBool()) continue;
        out << QString(depth * 2, u' ') + (a->isSeparator() ? QStringLiteral("-") : withoutAccessKey(a->text()));
        if (a->menu()) describe(a->menu()->actions(), depth + 1, out);
    }
}

QAction* findAction(QMenuBar* bar, const QString& objectName) {
    return bar->findChild<QAction*>(objectName);
}

// A contents of a few groups: 9 a section heading, 10 the heading of group 1 ("Conductor", pages 11 to 14), 15 the
// heading of group 2 ("Second", 16 to 18), headings up to 957, "Last" at 958, and subjects from 959 to 1052.
struct FakeContents {
    std::vector<int> asked;
    static QString windowAt(int position, int& page) {
        if (position >= 11 && position <= 14) {
            page = position - 11;
            return QStringLiteral("Conductor");
        }
        if (position >= 16 && position <= 18) {
            page = position - 16;
            return QStringLiteral("Second");
        }
        if (position == 958) {
            page = 0;
            return QStringLiteral("Last");
        }
        if (position >= 959 && position <= 1052) {
            page = position - 959;
            return QStringLiteral("Assessment");
        }
        return {};
    }
    bool dispatch(int position) {
        asked.push_back(position);
        setStepPosition(position);
        int page = 0;
        const QString name = windowAt(position, page);
        auto& reg = forms::FormRegistry::instance();
        if (name.isEmpty()) {
            if (CurrentForm) CurrentForm->move(0, 0);
            return false;
        }
        auto* w = dynamic_cast<shelltest::CountingTopic*>(reg.form(name));
        w->show();
        TopicPage(w->topicNumber()) = page;
        CurrentForm = w;
        w->move(0, 0);
        return true;
    }
};

// The test class shares the unnamed namespace of the windows and dispatcher its cases capture.
class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void menuTree() {
        shelltest::Shell sh;
        QStringList got;
        describe(sh.main->menuBar->actions(), 0, got);
        const QString expected = QStringLiteral(R"(Editors and Programming
  Equation Editor
  -
  Graph Editor
  -
  Statistics Editor
  -
  Logic Editor
  -
  BASIC Programmer
Toolbox
  DC Calculations
    Current Divider
    Power
    Kirchhoff's Laws
    Ohm's law
    Voltage Divider
    Working Values
    -
    Parallel Resistors
    Series Resistors
    Internal, Shunt and Multiplier
    Preferred Resistor Values
    Resistor Colour Codes
    -
    Wheatstone Bridge
    Star to Delta Networks
  AC Calculations
    Sinewave Average Values
    Peak-to-Peak and RMS
    Instantaneous Values
    Phase Advance, Retard and 180%1 Shift.
    -
    Capacitor Charge, Reactance and Value
    Parallel Capacitors
    Charge on 'C' and RC Time Constant
    Power Factors in RC Circuit
    Series Capacitors
    -
    Induced EMF, Inductance and Reactance
    Inductor, RL 'TC', Resonant Frequency
    Power Factors in RL circuit
    -
    Series Impedance
    Parallel Impedance
    -
    Voltage, Current and Power Ratios
  Numbers
    Adding Positive and Negative Values
    Subtracting Positive and Negative Values
    -
    Square Roots and Number Rounding
    -
    Determine Sides of a Right Angle Triangle
    Sine, Cosine and Tangent Angles
    Degree and Radian Angular Rotation
    -
    Decimal, Hexadecimal and Octal Conversion
    Binary Addition and Subtraction
    Ones and Twos Complement Numbers
    Decimal, BCD and Binary Conversion
    Rectangular Addition and Subtraction
    Rectangular and Polar Conversion
  Applications
    Operational Amplifiers
    Difference Operational Amplifier
    Summing Operational Amplifier
    Half and Full Wave Rectifiers
    Heatsinks
Contents
Window
  Cascade Windows
  -
  About Voltarune V10 : FREE Download
  -
  Additional Information
    Selecting Topics
    Open Window List
    Changing Values
    Output Results
    Toolbox Calculations
    Closing Windows
    Printing
    Display Settings
    Overseas Users
    Disclaimer
Zarvelk online
<
Search   >)")
                                     .arg(vb::Chr(176));
        QCOMPARE(got.join(u'\n'), expected);
        int calculators = 0;
        for (const Submenu& s : toolboxSubmenus())
            for (const MenuItem& i : s.items) calculators += i.window.startsWith(QStringLiteral("TB_")) ? 1 : 0;
        QCOMPARE(calculators, 45);
    }

    void menuItemOpensItsWindow_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::newRow("Ohm's law") << "toolsubmenu3(3)"
                                   << "TB_OhmsLaw";
        QTest::newRow("phase shift") << "toolsubmenu2(3)"
                                     << "TB_Phasecal";
        QTest::newRow("polar") << "toolsubmenu4(14)"
                               << "TB_Rectpol";
        QTest::newRow("heatsinks") << "toolsubmenu5(4)"
                                   << "TB_Heatsink";
        QTest::newRow("BASIC programmer") << "editor(10)"
                                          << "Programming";
    }
    void menuItemOpensItsWindow() {
        QFETCH(QString, action);
        QFETCH(QString, window);
        shelltest::Shell sh;
        RecordingWebPage* web = installWebPage();
        registerPlain(window);
        values::FullPrecision = true;
        QAction* a = findAction(sh.main->menuBar, action);
        QVERIFY(a);
        a->trigger();
        forms::Form* opened = forms::FormRegistry::instance().existing(window);
        QVERIFY(opened && opened->isVisible());
        QCOMPARE(forms::FormRegistry::instance().activeForm(), opened);
        QVERIFY(!values::FullPrecision);
        QCOMPARE(web->forces, std::vector<int>{-1});
    }

    void separatorsAndUnknownIndexesOpenNothing() {
        shelltest::Shell sh;
        RecordingWebPage* web = installWebPage();
        const int loaded = forms::FormRegistry::instance().loadedCount();
        editor_Click(1);
        toolsubmenu3_Click(6);
        toolsubmenu2_Click(99);
        QCOMPARE(forms::FormRegistry::instance().loadedCount(), loaded);
        QVERIFY(web->forces.empty());
    }

    void contentsCascadesKeepingSizes() {
        shelltest::Shell sh;
        RecordingWebPage* web = installWebPage();
        registerPlain(QStringLiteral("ElectronicsTreeIndex"));
        auto* a = shelltest::makeTopic(QStringLiteral("First"), 5);
        auto* b = shelltest::makeTopic(QStringLiteral("Secondary"), 6);
        a->Proc_1();
        b->Proc_1();
        b->setSize(12000, 9000);  // windows of different sizes keep them
        const QSize sizeA(a->Width(), a->Height()), sizeB(b->Width(), b->Height());
        web->forces.clear();
        findAction(sh.main->menuBar, QStringLiteral("ContentsMenu"))->trigger();
        forms::Form* contents = forms::FormRegistry::instance().existing(QStringLiteral("ElectronicsTreeIndex"));
        QVERIFY(contents->isVisible());
        QCOMPARE(QSize(a->Width(), a->Height()), sizeA);
        QCOMPARE(QSize(b->Width(), b->Height()), sizeB);
        // Each window stands one step further down and right than the one beneath it.
        std::vector<int> lefts = {web->Left(), a->Left(), b->Left(), contents->Left()};
        for (size_t i = 1; i < lefts.size(); ++i) QVERIFY(lefts[i] > lefts[i - 1]);
        QCOMPARE(web->Left(), 0);
        QCOMPARE(b->Top(), b->Left());
        QCOMPARE(web->forces, std::vector<int>{-1});
    }

    void windowMenuAboutAndWindowList() {
        shelltest::Shell sh;
        auto* a = shelltest::makeTopic(QStringLiteral("First"), 5);
        auto* b = shelltest::makeTopic(QStringLiteral("Secondary"), 6);
        a->Proc_1();
        b->Proc_1();
        findAction(sh.main->menuBar, QStringLiteral("CasWindows(4)"))->trigger();
        QVERIFY(forms::FormRegistry::instance().existing(QStringLiteral("Copy_right"))->isVisible());

        QMenu* window = sh.main->menuBar->findChild<QMenu*>(QStringLiteral("WindowMenu"));
        emit window->aboutToShow();
        // Windows other tests registered (contents, web page) may stand before them.
        QStringList listed;
        QAction* entryOfA = nullptr;
        for (QAction* act : window->actions())
            if (act->property("windowList").toBool() && !act->isSeparator()) {
                listed << act->text().section(u' ', 1);
                QCOMPARE(act->text().section(u' ', 0, 0), QStringLiteral("&%1").arg(listed.size()));
                if (act->text().endsWith(a->Caption())) entryOfA = act;
            }
        QVERIFY(listed.indexOf(a->Caption()) >= 0);
        QCOMPARE(listed.indexOf(b->Caption()), listed.indexOf(a->Caption()) + 1);
        QVERIFY(entryOfA);
        entryOfA->trigger();
        QCOMPARE(forms::FormRegistry::instance().activeForm(), a);
        emit window->aboutToShow();  // the list is built afresh, not added to
        int count = 0;
        // The active window alone is ticked; the others have no check box at all.
        QStringList ticked;
        for (QAction* act : window->actions()) {
            if (!act->property("windowList").toBool() || act->isSeparator()) continue;
            ++count;
            QCOMPARE(act->isCheckable(), act->isChecked());
            if (act->isChecked()) ticked << act->text().section(u' ', 1);
        }
        QCOMPARE(count, int(listed.size()));
        QCOMPARE(ticked, QStringList{a->Caption()});
        b->activate();
        emit window->aboutToShow();
        ticked.clear();
        for (QAction* act : window->actions())
            if (act->property("windowList").toBool() && act->isChecked()) ticked << act->text().section(u' ', 1);
        QCOMPARE(ticked, QStringList{b->Caption()});
    }

    void onlineOpensTheHomePage() {
        shelltest::Shell sh;
        RecordingWebPage* web = installWebPage();
        findAction(sh.main->menuBar, QStringLiteral("Sponsor"))->trigger();
        QCOMPARE(web->homes, 1);
    }

    void helpTexts_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("2") << 2 << "SELECTING TOPICS" << 2;
        QTest::newRow("3") << 3 << "OPEN WINDOW LIST" << 2;
        QTest::newRow("4") << 4 << "CHANGING VALUES" << 4;
        QTest::newRow("5") << 5 << "OUTPUT RESULTS" << 3;
        QTest::newRow("6") << 6 << "TOOLBOX CALCULATION RESULTS" << 1;
        QTest::newRow("7") << 7 << "CLOSING WINDOWS" << 1;
        QTest::newRow("8") << 8 << "PRINTING" << 4;
        QTest::newRow("11") << 11 << "DISPLAY SETTINGS" << 3;
        QTest::newRow("12") << 12 << "OVERSEAS USERS" << 2;
        QTest::newRow("13") << 13 << "DISCLAIMER" << 1;
    }
    void helpTexts() {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(int, paragraphs);
        shelltest::Shell sh;
        // Shown over a topic's open notes, the help text takes their place in the same window.
        auto* w = shelltest::makeTopic(QStringLiteral("Counting"));
        w->Proc_1();
        w->TheoryButton();
        showAndActivate(*theoryWindow());
        findAction(sh.main->menuBar, forms::arrayName(QStringLiteral("InfoSubMenu"), index))->trigger();
        TheoryWindow* theory = theoryWindow();
        QVERIFY(theory->isVisible());
        QCOMPARE(theory->Caption(), caption);
        const QStringList parts = theory->labelText().split(QStringLiteral("\n\n"));
        if (index != 13) {
            QCOMPARE(int(parts.size()), 4);
            for (int i = 0; i < 4; ++i) QCOMPARE(parts[i].isEmpty(), i >= paragraphs);
        }
        QVERIFY(!theory->labelText().contains(QStringLiteral("Counting")));
        if (index == 6)
            QCOMPARE(theory->labelText(), QStringLiteral("Select output in SI units or up to fifteen decimal places "
                                                         "with small button at the top right of the results "
                                                         "box.\n\n\n\n\n\n"));
        if (index == 11)
            QVERIFY(TheoryText1.contains(QStringLiteral("1024 ") + vb::Chr(215) + QStringLiteral(" 768 or greater.")));
        if (index == 13) QVERIFY(TheoryText1.contains(QStringLiteral(".example")));
    }

    void stepping_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("page");
        QTest::newRow("forward from the last page wraps") << 958 << true << 11 << "Conductor" << 0;
        QTest::newRow("forward before anything was chosen") << 0 << true << 11 << "Conductor" << 0;
        QTest::newRow("back before anything was chosen") << 0 << false << 11 << "Conductor" << 0;
        QTest::newRow("back from the first page") << 11 << false << 11 << "Conductor" << 0;
        QTest::newRow("back across a group heading") << 16 << false << 14 << "Conductor" << 3;
        QTest::newRow("forward across a group heading") << 14 << true << 16 << "Second" << 0;
        QTest::newRow("forward from a subject") << 960 << true << 11 << "Conductor" << 0;
        QTest::newRow("back to the previous subject") << 960 << false << 959 << "Assessment" << 0;
        QTest::newRow("back from the first subject") << 959 << false << 958 << "Last" << 0;
    }
    void stepping() {
        QFETCH(int, start);
        QFETCH(bool, forward);
        QFETCH(int, end);
        QFETCH(QString, window);
        QFETCH(int, page);
        shelltest::Shell sh;
        RecordingWebPage* web = installWebPage();
        auto* conductor = shelltest::makeTopic(QStringLiteral("Conductor"), 2);
        auto* second = shelltest::makeTopic(QStringLiteral("Second"), 3);
        shelltest::makeTopic(QStringLiteral("Last"), 116);
        shelltest::makeTopic(QStringLiteral("Assessment"), 127);
        FakeContents contents;
        setContentsDispatcher([&](int p) { return contents.dispatch(p); });
        if (start > 0) contents.dispatch(start);
        int page0 = 0;
        if (forms::Form* f = forms::FormRegistry::instance().existing(FakeContents::windowAt(start, page0)))
            callProc1Helper(f);
        const int conductorRuns = conductor->proc1Runs;
        web->forces.clear();

        if (forward)
            SearchForward_Click();
        else
            SearchBack_Click();

        QCOMPARE(stepPosition(), end);
        QCOMPARE(CurrentForm->name(), window);
        QCOMPARE(TopicPage(dynamic_cast<TopicWindow*>(CurrentForm)->topicNumber()), page);
        QCOMPARE(CurrentForm->Left(), 0);
        QVERIFY(!web->forces.empty() && web->forces.back() == 0);
        if (start == 11 && !forward) {
            // 10 and 9 are headings: the forward step opens 11 and sets it up, then the back step does so again.
            QVERIFY(conductor->isLoaded());
            QCOMPARE(conductor->proc1Runs, conductorRuns + 2);
        }
        if (start == 16 && !forward) QVERIFY(!second->isLoaded());  // the window left across the heading closes
        if (start == 14 && forward) QVERIFY(conductor->isLoaded());
    }

    void steppingNeverLoops() {
        shelltest::Shell sh;
        int asked = 0;
        setContentsDispatcher([&](int) {
            ++asked;
            return false;  // nothing ever opens
        });
        SearchForward_Click();
        QVERIFY(asked > 900 && asked < 1000);
        asked = 0;
        setStepPosition(500);
        SearchBack_Click();
        QVERIFY(asked < 2000);
    }

    void backAcrossHeadingKeepsCalculatorsOpen() {
        shelltest::Shell sh;
        shelltest::makeTopic(QStringLiteral("Conductor"), 2);
        FakeContents contents;
        setContentsDispatcher([&](int p) { return contents.dispatch(p); });
        auto& reg = forms::FormRegistry::instance();
        reg.registerForm(QStringLiteral("TB_SeriesR"),
                         [] { return std::make_unique<StubToolboxWindow>(QStringLiteral("TB_SeriesR")); });
        forms::Form* calc = reg.form(QStringLiteral("TB_SeriesR"));
        calc->show();
        // The user's calculator is current when the back step from 16 meets the heading at 15.
        CurrentForm = calc;
        setStepPosition(16);
        SearchBack_Click();
        QVERIFY(calc->isLoaded());
        QCOMPARE(stepPosition(), 14);
        QCOMPARE(CurrentForm->name(), QStringLiteral("Conductor"));
    }

    void closingTheProgramAsksAboutUnsavedWork() {
        shelltest::Shell sh;
        auto& reg = forms::FormRegistry::instance();
        reg.registerForm(QStringLiteral("EquationEditor"), [] { return std::make_unique<UnsavedEditor>(); });
        auto* editor = reg.get<UnsavedEditor>(QStringLiteral("EquationEditor"));
        editor->show();
        sh.main->unload();
        QCOMPARE(editor->asked, 1);
        QVERIFY(sh.main->isLoaded());
        QVERIFY(editor->isLoaded());
        editor->keep = false;
        sh.main->unload();
        QVERIFY(!sh.main->isLoaded());
    }

private:
    static void callProc1Helper(forms::Form* f) {
        if (auto* t = dynamic_cast<TopicWindow*>(f)) t->Proc_1();
    }
};

}  // namespace

QTEST_MAIN(TestMenus)
#include "test_menus.moc"
