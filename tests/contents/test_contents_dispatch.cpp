// The Contents dispatch: which window and page each position opens, assessment subjects, headings, closed windows.
#include <QtTest>

#include "ContentsTestWindows.h"

using namespace contents;
using contentstest::assessment;
using contentstest::loadedNames;

namespace {

// Calls Contents against placeholder windows and checks what it leaves behind: the opened window,
// the page stored at its topic number, the kept position and the blank flag. Every case starts
// from a full reset, so it must first open whatever it needs. Contents opens the window and stores
// the page; a topic window takes over the new page when the test then calls setUpCurrentForm, as a
// caller would. openAt prepares a state: it drops the flag and returns the current window, which
// for a heading position is the one that was current before.
forms::Form* openAt(int position) {
    bool blank = false;
    Contents(position, blank, true);
    return shell::CurrentForm;
}

}  // namespace

class TestContentsDispatch : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so no open
    // window or stored page passes from one row to the next.
    void init() { contentstest::resetAll(); }
    // The last test leaves windows and shared values behind; this clears them while the
    // application object still exists.
    void cleanupTestCase() { contentstest::resetAll(); }

    // The expected page is the position less the position of the group's first page: 14 - 11 = 3
    // for group 1. Position 15 is the heading of group 2, so that group's pages start at 16.
    void topicPositions_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("page");
        QTest::newRow("first page of group 1") << 11 << "Conductor" << 2 << 0;
        QTest::newRow("last page of group 1") << 14 << "Conductor" << 2 << 3;
        QTest::newRow("first page of group 2") << 16 << "BasicElectronics" << 3 << 0;
        QTest::newRow("only page of group 3") << 26 << "ResistorValueTest" << 4 << 0;
        QTest::newRow("only page of group 52") << 364 << "Wheatstone" << 92 << 0;
        QTest::newRow("last Electronics page") << 373 << "ComponentTesting" << 124 << 7;
        QTest::newRow("first PIC page") << 375 << "PICintroduction" << 105 << 0;
        // OhmsLaw has topic number 8 as well, so the window has to follow from the position and
        // not from the topic number. This group's pages start at 473, and 478 - 473 gives page 5.
        QTest::newRow("shared topic number 8") << 478 << "CompoundMeasures" << 8 << 5;
        QTest::newRow("only page of group 114") << 887 << "AlgebraRules" << 66 << 0;
        QTest::newRow("last topic page") << 958 << "PersonalFinance" << 116 << 5;
    }
    // The group's window opens at the top left with the page stored at its topic number; the caller's set-up then
    // draws that page.
    void topicPositions() {
        QFETCH(int, position);
        QFETCH(QString, window);
        QFETCH(int, topic);
        QFETCH(int, page);
        // Set beforehand so that the later check proves the call switches it off; after the reset
        // it is false anyway.
        values::FullPrecision = true;
        bool blank = false;
        Contents(position, blank, true);
        QVERIFY(!blank);
        QCOMPARE(CurrentPosition, position);
        QVERIFY(!values::FullPrecision);
        QCOMPARE(shell::TopicPage(topic), page);
        QVERIFY(shell::CurrentForm);
        QCOMPARE(shell::CurrentForm->name(), window);
        QVERIFY(shell::CurrentForm->isVisible());
        QCOMPARE(shell::CurrentForm->Left(), 0);
        QCOMPARE(shell::CurrentForm->Top(), 0);
        // Until here the page is only stored. The placeholder takes it over in this call, so
        // page() must be read after it.
        setUpCurrentForm();
        auto* opened = dynamic_cast<shell::StubTopicWindow*>(shell::CurrentForm);
        QVERIFY(opened);
        QCOMPARE(opened->page(), page);
        QCOMPARE(vb::skippedCount(), 0);
    }

    // The page is stored after the window has loaded: its own first set-up still sees the page stored before.
    void pageStoredAfterLoad() {
        bool blank = false;
        // Position 13 is page 2 of group 1 (13 - 11). It has to be a page other than 0, because 0
        // is what the window finds at its topic number after a reset, and storing before or after
        // the load would then look the same.
        Contents(13, blank, true);
        auto* conductor = dynamic_cast<shell::StubTopicWindow*>(shell::CurrentForm);
        QVERIFY(conductor);
        QCOMPARE(conductor->page(), 0);
        QCOMPARE(shell::TopicPage(2), 2);
        setUpCurrentForm();
        QCOMPARE(conductor->page(), 2);
    }

    // Positions 2 to 9 are the eight section roots. The rows below 2 and above 1058 belong to no
    // node or subject, and must be treated just like a heading.
    void headingPositions_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("below the tree") << -1;
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("first section heading") << 2;
        QTest::newRow("last section heading") << 9;
        QTest::newRow("heading of group 1") << 10;
        QTest::newRow("heading of group 2") << 15;
        QTest::newRow("first PIC heading") << 374;
        QTest::newRow("heading of group 124") << 952;
        QTest::newRow("beyond the subjects") << 1059;
        QTest::newRow("largest position") << 32767;
    }
    // Nothing opens; the flag is set and the window that was current moves to the corner.
    void headingPositions() {
        QFETCH(int, position);
        forms::Form* conductor = openAt(11);
        // Moved off the corner first, or the checks for 0 would pass even if Contents never moved
        // it.
        conductor->move(3000, 1500);
        bool blank = false;
        Contents(position, blank, true);
        QVERIFY(blank);
        QCOMPARE(CurrentPosition, position);
        QCOMPARE(shell::CurrentForm, conductor);
        QCOMPARE(conductor->Left(), 0);
        QCOMPARE(conductor->Top(), 0);
        QCOMPARE(loadedNames(), QStringList{"Conductor"});
    }

    void headingWithoutCurrentWindow_data() {
        QTest::addColumn<bool>("closedByUser");
        QTest::newRow("none yet") << false;
        QTest::newRow("closed by the user") << true;
    }
    void headingWithoutCurrentWindow() {
        QFETCH(bool, closedByUser);
        if (closedByUser) {
            openAt(11)->move(3000, 1500);
            // CurrentForm still points to the window after the unload, which gives the case of a
            // current window that is no longer loaded.
            shell::CurrentForm->unload();
        }
        bool blank = false;
        Contents(15, blank, true);
        QVERIFY(blank);
        QVERIFY(loadedNames().isEmpty());
        // Still 3000: a closed window is not moved to the corner as an open one is. The lines
        // after this check that setUpCurrentForm does not load it again either.
        if (closedByUser) QCOMPARE(shell::CurrentForm->Left(), 3000);
        setUpCurrentForm();
        QVERIFY(loadedNames().isEmpty());
    }

    // The flag is only ever set: a caller's True comes back True.
    void flagNeverCleared() {
        bool blank = true;
        Contents(11, blank, true);
        QVERIFY(blank);
        QCOMPARE(shell::CurrentForm->name(), QStringLiteral("Conductor"));
    }

    // With the last argument false a call must leave no trace. One position of each kind is tried:
    // 45 is a page, 15 a heading and 959 an assessment subject. Even the heading leaves the flag
    // false, and the position stays at the 12 that openAt set.
    void showValFalseChangesNothing() {
        forms::Form* conductor = openAt(12);
        conductor->move(3000, 1500);
        values::FullPrecision = true;
        bool blank = false;
        Contents(45, blank, false);
        Contents(15, blank, false);
        Contents(959, blank, false);
        QVERIFY(!blank);
        QCOMPARE(CurrentPosition, 12);
        QVERIFY(values::FullPrecision);
        QCOMPARE(shell::TopicPage(8), 0);
        QCOMPARE(shell::CurrentForm, conductor);
        QCOMPARE(conductor->Left(), 3000);
        QCOMPARE(loadedNames(), QStringList{"Conductor"});
    }

    // The subject is the position less 959, so 1000 gives 41 and 1052 gives 93, the last one in
    // the tree. Positions up to 1058 still count as subjects, hence the row for 99.
    void assessmentSubjects_data() {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("subject");
        QTest::newRow("first subject over OhmsLaw") << "OhmsLaw" << 959 << 0;
        QTest::newRow("last subject over OhmsLaw") << "OhmsLaw" << 1052 << 93;
        QTest::newRow("end of the reach") << "OhmsLaw" << 1058 << 99;
        QTest::newRow("no current window") << "" << 959 << 0;
        QTest::newRow("current window closed") << "closed" << 1000 << 41;
        QTest::newRow("assessment over itself") << "Assessment" << 960 << 1;
    }
    // The current window closes, the assessment window asks the subject once inside the call and keeps its place;
    // the caller's set-up that follows does not ask it again.
    void assessmentSubjects() {
        QFETCH(QString, previous);
        QFETCH(int, position);
        QFETCH(int, subject);
        if (previous == "OhmsLaw") {
            openAt(45);
        } else if (previous == "closed") {
            openAt(45)->unload();
        } else if (previous == "Assessment") {
            openAt(959);
            // Opening 959 has already recorded subject 0; after clearing, the list holds only what
            // the call under test adds.
            assessment()->askedSubjects.clear();
        }
        // A place away from the corner shows that this window, unlike a topic window, is not moved
        // to 0, 0.
        assessment()->move(1500, 900);
        bool blank = false;
        Contents(position, blank, true);
        QVERIFY(!blank);
        QCOMPARE(CurrentPosition, position);
        QCOMPARE(shell::TopicPage(AssessmentTopicNumber), subject);
        QCOMPARE(shell::CurrentForm, assessment());
        // Comparing the whole list checks the count as well as the value, since a second Proc_1
        // would make it longer.
        QCOMPARE(assessment()->askedSubjects, QList<int>{subject});
        QCOMPARE(assessment()->Left(), 1500);
        QCOMPARE(assessment()->Top(), 900);
        QCOMPARE(loadedNames(), QStringList{"Assessment"});
        setUpCurrentForm();
        QCOMPARE(assessment()->askedSubjects, QList<int>{subject});
    }

    // The placeholder assessment window offers no Proc_1: the dispatch still ends with it current.
    void assessmentWithoutProc1() {
        // Replaces the probe that init registered under the same name; the next reset registers
        // the probe again.
        forms::FormRegistry::instance().registerForm(QLatin1String(AssessmentWindowName), [] {
            return std::make_unique<shell::StubPlainWindow>(QLatin1String(AssessmentWindowName));
        });
        openAt(45);
        bool blank = false;
        Contents(962, blank, true);
        setUpCurrentForm();
        QVERIFY(!blank);
        QCOMPARE(shell::TopicPage(AssessmentTopicNumber), 3);
        QCOMPARE(shell::CurrentForm->name(), QLatin1String(AssessmentWindowName));
        QCOMPARE(loadedNames(), QStringList{"Assessment"});
        QCOMPARE(vb::skippedCount(), 0);
    }

    // A calculator the user is working in stays open when a subject is chosen.
    void assessmentKeepsCalculatorOpen() {
        auto& registry = forms::FormRegistry::instance();
        registry.registerForm(QStringLiteral("TB_SeriesR"),
                              [] { return std::make_unique<shell::StubToolboxWindow>(QStringLiteral("TB_SeriesR")); });
        forms::Form* calc = registry.form(QStringLiteral("TB_SeriesR"));
        calc->show();
        // Made current by hand, so the calculator stands exactly where OhmsLaw stands in
        // assessmentSubjects, where the current window is closed.
        shell::CurrentForm = calc;
        bool blank = false;
        Contents(970, blank, true);
        QVERIFY(calc->isLoaded());
        QCOMPARE(shell::CurrentForm->name(), QLatin1String(AssessmentWindowName));
    }

    // Opening another group leaves the first window open; choosing a page of an open window reuses it.
    void windowsStayOpen() {
        forms::Form* ohm = openAt(45);
        forms::Form* conductor = openAt(11);
        // Comparing pointers proves that the same window object is reused, not a new one with the
        // same name. Position 47 is its page 2 (47 - 45).
        QCOMPARE(openAt(47), ohm);
        QCOMPARE(shell::TopicPage(8), 2);
        QVERIFY(conductor->isVisible());
        QCOMPARE(loadedNames(), (QStringList{"Conductor", "OhmsLaw"}));
    }

    // Stepping passes over headings. The range begins at 9, but 9 and 10 are headings, so both a
    // first step forward and the wrap from 958 land on 11. Going back from 16 passes heading 15
    // and stops at 14.
    void stepping_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("loaded");
        QTest::newRow("forward before any choice") << 0 << true << 11 << QStringList{"Conductor"};
        QTest::newRow("forward wraps from the last page")
            << 958 << true << 11 << QStringList{"Conductor", "PersonalFinance"};
        QTest::newRow("back across a group heading") << 16 << false << 14 << QStringList{"Conductor"};
    }
    // The main window's back and forward items step through the position Contents keeps.
    void stepping() {
        QFETCH(int, from);
        QFETCH(bool, forward);
        QFETCH(int, position);
        QFETCH(QStringList, loaded);
        connectShellNavigation();
        // A start of 0 opens nothing, so the step begins from the position the reset left.
        if (from > 0) openAt(from);
        if (forward)
            shell::SearchForward_Click();
        else
            shell::SearchBack_Click();
        QCOMPARE(CurrentPosition, position);
        QCOMPARE(shell::CurrentForm->name(), QStringLiteral("Conductor"));
        QCOMPARE(loadedNames(), loaded);
    }

    // The contents range runs from 9 to 958, the positions the title file covers. An index outside
    // the ranges, such as -1 or 9, raises VbError and gives no bound.
    void rangeState() {
        QCOMPARE(ListRange, ContentsRange);
        QCOMPARE(ListFirst(ContentsRange), 9);
        QCOMPARE(ListLast(ContentsRange), 958);
        QCOMPARE(ListFirst(0), 0);
        QVERIFY_THROWS_EXCEPTION(vb::VbError, ListFirst(9));
        QVERIFY_THROWS_EXCEPTION(vb::VbError, ListLast(-1));
    }
};

// The tests show and move windows, so they need the main function that creates a GUI application,
// not the guiless one.
QTEST_MAIN(TestContentsDispatch)
#include "test_contents_dispatch.moc"
