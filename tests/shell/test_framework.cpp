// The topic-window framework: start-up state, masks, layout, calculations box, window counts and event order.
#include <QtTest>

#include "drawing/Context.h"
#include "platform/forms/Form.h"
#include "shell/Framework.h"
#include "shell/MainWindow.h"
#include "shell/SharedWindows.h"
#include "shell/StubWindows.h"
#include "support/Fixture.h"
#include "values/ValueEntry.h"

#include <QLineEdit>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

using namespace shell;

namespace {

// A topic window that counts what the framework runs on it.
class CountingTopic : public TopicWindow {
public:
    CountingTopic(const QString& name, int topic, int pages, int triggers = 0)
        : TopicWindow(name, topic, triggers, 2) {
        setPageCount(pages);
    }
    // Pages count from 0, so drawnPage starts at -1 to tell a window that has not drawn from one
    // that drew its first page.
    int proc1Runs = 0, resultsRuns = 0, resizeRuns = 0, changes = 0, drawnPage = -1;
    // Follows the order the framework expects of a topic: show the window, make it current, read
    // its page, set the toolbar flags, then finishProc1, which leads to results unless drawing is
    // deferred. The page must be read before finishProc1 or the drawing would use an old one.
    void Proc_1() override {
        ++proc1Runs;
        show();
        CurrentForm = this;
        readPage();
        ToolbarPrint = true;
        ToolbarNotes = true;
        values::LastInputIndex = 1;
        finishProc1();
    }
    // Notes the page between beginResults and endResults, as a real drawing would use it. The
    // caption prints the page from 0, so a first drawing reads "page 0".
    void results() override {
        ++resultsRuns;
        beginResults();
        drawnPage = page();
        setPageCaption(QStringLiteral("Counting :   page %1").arg(page()));
        endResults();
    }
    // Counts first, then hands over to the framework's handler, so layout and redraw still happen
    // and resultsRuns moves along with resizeRuns.
    void Form_Resize() override {
        ++resizeRuns;
        TopicWindow::Form_Resize();
    }

protected:
    // Runs inside the label's caption setter when the input latch is off, which lets a test read
    // the count straight after setting a caption.
    void InputLabel_Change(int) override { ++changes; }
};

// Registers a maker that holds copies of the arguments and has the registry build the window at
// once. The window is created but not loaded, so a test can still choose how it first opens.
CountingTopic* makeTopic(const QString& name, int topic, int pages, int triggers = 0) {
    auto& reg = forms::FormRegistry::instance();
    reg.registerForm(name, [=] { return std::make_unique<CountingTopic>(name, topic, pages, triggers); });
    return dynamic_cast<CountingTopic*>(reg.form(name));
}

// A child window that asks before it goes, as an editor with unsaved work does.
class AskingChild : public forms::Form {
public:
    AskingChild(const QString& name, bool refuse, bool closeButton, int heightTwips = 3000)
        : forms::Form(name, forms::FormKind::MdiChild, 4500, heightTwips), refuse_(refuse), closeButton_(closeButton) {}
    int asked = 0;
    // Writes cancel on both outcomes. True keeps the window loaded, and asked shows whether the
    // question was put at all.
    void Form_QueryUnload(bool& cancel) override {
        ++asked;
        cancel = refuse_;
    }

protected:
    void createControls(QWidget* client) override {
        // CustomizeWindowHint drops the default title bar buttons and only the title is asked
        // back, so the window has no close button. The line edit added next gives the tests
        // something to focus, click and type into.
        if (!closeButton_) window()->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        (new QLineEdit(client))->setObjectName(QStringLiteral("Text1"));
    }

private:
    bool refuse_, closeButton_;
};

}  // namespace

// Each slot that needs windows builds its own ShellFixture, so no state passes from one test to
// the next; true has the main window loaded first. The slots on plain functions, such as
// childPlaceInArea and panelFreeScale, do without one. A slot ending in _data supplies the rows
// for the slot of the same name.
class TestFramework : public QObject {
    Q_OBJECT
private slots:
    void startUpState() {
        testsupport::ShellFixture fx(true);
        auto* main = dynamic_cast<MainWindow*>(fx.form(QStringLiteral("MDIForm1")));
        QVERIFY(main && !main->ended());
        QCOMPARE(ProgramTitle, QStringLiteral("Voltarune V10"));
        QCOMPARE(main->Caption(),
                 QStringLiteral("Voltarune V10 : FREE download software for Professional Engineers and Hobbyists."));
        QCOMPARE(fx.form(QStringLiteral("ElectronicsTreeIndex"))->Caption(), QStringLiteral("Contents : Voltarune V10"));
        QCOMPARE(ParagraphBreak, QStringLiteral("\n\n"));
        // No topic window is open yet, so none of the seven buttons may show.
        for (int b = 1; b <= 7; ++b) QVERIFY(!toolbarButtonVisible(b));
        QVERIFY(fx.form(QStringLiteral("SponsorWebSite"))->isVisible());
        auto* splash = dynamic_cast<SplashWindow*>(fx.form(QStringLiteral("Copy_right")));
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->Timer1->Interval(), 5000);
        QVERIFY(splash->Timer1->Enabled());
        QCOMPARE(NonTopicFormCount, 4);  // main, contents, web page, splash
        // Firing the timer by hand runs its handler now instead of after the 5000 ms wait. The
        // handler unloads the splash window, which takes the count from 4 to 3.
        splash->Timer1->fire();
        QVERIFY(!splash->isLoaded());
        QCOMPARE(NonTopicFormCount, 3);
        QVERIFY(fx.boxes.empty());
    }

    // Ctrl+F4 closes the active child window the way its close button does: the window is asked first and may
    // stay; a window without a close button stays open.
    void ctrlF4ClosesTheActiveChild_data() {
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<bool>("closeButton");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("closed");
        QTest::newRow("closes") << false << true << 1 << true;
        QTest::newRow("unsaved work kept") << true << true << 1 << false;
        // Without a close button the key stops before the question, so asked stays 0; in the
        // refusing row the question is put once and the answer keeps the window.
        QTest::newRow("no close button") << false << false << 0 << false;
    }
    void ctrlF4ClosesTheActiveChild() {
        QFETCH(bool, refuses);
        QFETCH(bool, closeButton);
        QFETCH(int, asked);
        QFETCH(bool, closed);
        testsupport::ShellFixture fx(true);
        auto& reg = forms::FormRegistry::instance();
        reg.registerForm(QStringLiteral("Asking"), [=] {
            return std::make_unique<AskingChild>(QStringLiteral("Asking"), refuses, closeButton);
        });
        auto* child = dynamic_cast<AskingChild*>(reg.form(QStringLiteral("Asking")));
        child->show();
        QWidget* top = reg.mainForm()->window();
        top->show();
        top->activateWindow();
        // Keyboard focus only takes hold in an active window, so the test waits here before it
        // focuses the text box and sends the key.
        QVERIFY(QTest::qWaitForWindowActive(top));
        auto* text = qobject_cast<QWidget*>(child->findControl(QStringLiteral("Text1")));
        text->setFocus();
        QTest::keyClick(text, Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(child->asked, asked);
        QCOMPARE(!child->isLoaded(), closed);
        // The contents window, active once the child has gone, closes the same way.
        if (closed) {
            // Looks the window up with existing, which does not create it, so a contents window
            // missing after start-up fails the check instead of being made on the spot.
            forms::Form* contents = reg.existing(QStringLiteral("ElectronicsTreeIndex"));
            QVERIFY(contents && contents->isLoaded());
            contents->activate();
            // No widget may hold the focus once the child is gone; the key then goes to the main
            // window itself.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : top, Qt::Key_F4, Qt::ControlModifier);
            QVERIFY(!contents->isLoaded());
        }
    }

    // Closing a child activates the one the user worked in before it, not the next one made: three children made
    // in order, used third, first, second; closing the second brings back the first, then closing that the third.
    void closingActivatesTheWindowUsedBefore() {
        testsupport::ShellFixture fx(true);
        auto& reg = forms::FormRegistry::instance();
        std::vector<AskingChild*> children;
        for (const char* name : {"First", "Second", "Third"}) {
            const QString n = QString::fromLatin1(name);
            reg.registerForm(n, [n] { return std::make_unique<AskingChild>(n, false, true); });
            children.push_back(dynamic_cast<AskingChild*>(reg.form(n)));
            children.back()->show();
        }
        QWidget* top = reg.mainForm()->window();
        top->show();
        top->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(top));
        // Leaves the order of use, latest first, as Second, First, Third. Closing Second must
        // bring back index 0, while a rule based on the order of making would give index 2, so the
        // first expected value tells the two rules apart.
        for (int i : {2, 0, 1}) children[size_t(i)]->activate();
        QCOMPARE(reg.activeForm(), children[1]);
        for (int expected : {0, 2}) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : top, Qt::Key_F4, Qt::ControlModifier);
            QCOMPARE(reg.activeForm(), children[size_t(expected)]);
            // The registry's idea of the active form and the MDI area's own must agree, since
            // either could move without the other.
            QCOMPARE(reg.mdiArea()->activeSubWindow(), children[size_t(expected)]->window());
        }
    }

    // Ctrl+F4 closes the active child, however it was chosen: from the Window menu, with the mouse or with Ctrl+Tab,
    // and while a dialog has just taken the application's focus, the key still going to the main window (as the
    // window system may deliver it while the activation moves). Twelve children, each closed in turn.
    void ctrlF4ClosesTheChildHoweverChosen() {
        testsupport::ShellFixture fx(true);
        auto& reg = forms::FormRegistry::instance();
        // The twelve alone: the contents window the start-up opens goes.
        for (forms::Form* f : reg.loadedForms())
            if (f != reg.mainForm()) f->unload();
        std::vector<AskingChild*> open;
        for (int i = 1; i <= 12; ++i) {
            const QString n = QStringLiteral("Child%1").arg(i);
            reg.registerForm(n, [n] { return std::make_unique<AskingChild>(n, false, true); });
            open.push_back(dynamic_cast<AskingChild*>(reg.form(n)));
            // The Window menu entries are looked up by caption further down, so each child needs a
            // caption of its own.
            open.back()->setCaption(n);
            open.back()->show();
        }
        QWidget* top = reg.mainForm()->window();
        top->show();
        top->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(top));
        QMenu* windowMenu = dynamic_cast<MainWindow*>(reg.mainForm())->menuBar->findChild<QMenu*>("WindowMenu");
        QVERIFY(windowMenu);
        // A top-level widget outside the main window, so activating it takes the application's
        // focus away from the children.
        QWidget dialog;
        (new QLineEdit(&dialog))->setFocus();
        // One child closes each round, so there are twelve rounds, and the way of choosing cycles
        // through menu, mouse and Ctrl+Tab. Steps of five spread the choice: index 0 of 12, then 5
        // of 11, then 10 % 10 = 0, then 15 % 9 = 6.
        for (int round = 0; !open.empty(); ++round) {
            QMdiSubWindow* before = reg.mdiArea()->activeSubWindow();
            AskingChild* chosen = open[size_t(round * 5) % open.size()];
            // A child that is already active would prove nothing, so its neighbour is taken. In
            // the last round one child is left and the index comes back to it; that is round 11, a
            // Ctrl+Tab round, where chosen is not used.
            if (chosen->window() == before) chosen = open[(size_t(round * 5) + 1) % open.size()];
            const int way = round % 3;
            if (way == 0) {
                // Emitting the signal by hand lets the menu bring its window list up to date
                // without popping up.
                emit windowMenu->aboutToShow();
                QAction* entry = nullptr;
                // Matching at the end of the text keeps Child1 from being taken for Child11, which
                // a search anywhere in the text would allow.
                for (QAction* a : windowMenu->actions())
                    if (a->property("windowList").toBool() && a->text().endsWith(u' ' + chosen->Caption())) entry = a;
                QVERIFY(entry);
                entry->trigger();
            } else if (way == 1) {
                QTest::mouseClick(chosen->control<QLineEdit>(QStringLiteral("Text1")), Qt::LeftButton);
            } else {
                // Ctrl+Tab picks the child itself, so the check below asks only that the
                // activation moved, and not even that when a single child is left.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            }
            QMdiSubWindow* active = reg.mdiArea()->activeSubWindow();
            QVERIFY(active);
            if (way == 2 && open.size() > 1)
                QVERIFY(active != before);
            else if (way != 2)
                QCOMPARE(active, chosen->window());
            // The window to be closed is read from the area rather than from chosen, because after
            // Ctrl+Tab the two may differ.
            auto* closing = dynamic_cast<AskingChild*>(reg.formOfWidget(active));
            QVERIFY(closing);
            // Odd rounds give the focus to the dialog, so both the plain case and the one with the
            // focus elsewhere are met.
            if (round % 2) {
                dialog.show();
                dialog.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&dialog));
            }
            // This is the main window's own remembered focus widget. QApplication::focusWidget
            // would name the dialog's line edit in the odd rounds, and the key would miss the main
            // window.
            QWidget* receiver = top->focusWidget() ? top->focusWidget() : top;
            QTest::keyClick(receiver, Qt::Key_F4, Qt::ControlModifier);
            QVERIFY2(!closing->isLoaded(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(closing->name())));
            // The pointer is still good here: unloading a form keeps its object in the registry,
            // so only the list of open children has to shrink.
            open.erase(std::find(open.begin(), open.end(), closing));
            dialog.hide();
            // The next round clicks or types into the main window, so it must be active again
            // before the loop goes on.
            top->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(top));
        }
    }

    // A child window lies inside the child area: moved in, to the top-left corner where it is larger, and shrunk
    // to the area first where the user may resize it.
    void childPlacedInsideTheArea_data() {
        QTest::addColumn<QRect>("child");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("inside stays") << QRect(10, 20, 300, 200) << false << QRect(10, 20, 300, 200);
        // The rows are for an area of 800 x 600. Here 500 + 300 = 800 lies 200 past the bottom, so
        // the top moves up to 300 and x stays.
        QTest::newRow("below the bottom") << QRect(100, 500, 400, 300) << false << QRect(100, 300, 400, 300);
        QTest::newRow("past the right") << QRect(700, 10, 200, 100) << false << QRect(600, 10, 200, 100);
        QTest::newRow("above and left") << QRect(-50, -30, 200, 100) << false << QRect(0, 0, 200, 100);
        // At 700 the window is taller than the area and may not shrink, so its top goes to 0 and
        // 100 pixels hang below; the resizable row cuts the height to 600 instead.
        QTest::newRow("taller, fixed") << QRect(100, 40, 300, 700) << false << QRect(100, 0, 300, 700);
        QTest::newRow("taller, resizable") << QRect(100, 40, 300, 700) << true << QRect(100, 0, 300, 600);
        QTest::newRow("larger, resizable") << QRect(50, 50, 900, 700) << true << QRect(0, 0, 800, 600);
    }
    void childPlacedInsideTheArea() {
        QFETCH(QRect, child);
        QFETCH(bool, resizable);
        QFETCH(QRect, placed);
        QCOMPARE(childPlaceInArea(child, QSize(800, 600), resizable), placed);
    }
    // A window the program places past the area's bottom (a centred window on a doubled screen scale) is shown
    // inside it; the place the program reads back is the one it set.
    void childWindowOpensInsideTheArea() {
        testsupport::ShellFixture fx(true);
        auto& reg = forms::FormRegistry::instance();
        reg.registerForm(QStringLiteral("Asking"),
                         [] { return std::make_unique<AskingChild>(QStringLiteral("Asking"), false, true); });
        forms::Form* child = reg.form(QStringLiteral("Asking"));
        auto* main = dynamic_cast<MainWindow*>(reg.mainForm());
        const QSize area = main->mdiArea->viewport()->size();
        // Puts the top 50 pixels above the area's bottom. The child is 3000 twips tall, far more
        // than that, so it has to be moved up to be seen whole.
        child->move(forms::pixelsToTwips(40), forms::pixelsToTwips(area.height() - 50));
        child->show();
        const QRect shown = child->window()->geometry();
        QVERIFY2(QRect(QPoint(0, 0), area).contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                                      .arg(shown.x()).arg(shown.y())
                                                                      .arg(shown.width()).arg(shown.height())
                                                                      .arg(area.width()).arg(area.height())));
        // The left edge already fits and must not move. Top still gives the value that was set, so
        // code that reads its own position back is not misled by the shift on screen.
        QCOMPARE(shown.x(), 40);
        QCOMPARE(child->Top(), forms::pixelsToTwips(area.height() - 50));
    }
    // A fixed window taller than the area opens with its top in view; scrolling the area then moves it as far as
    // the scroll bar says, so its lower part can be reached.
    void scrollingReachesATallChild() {
        testsupport::ShellFixture fx(true);
        auto& reg = forms::FormRegistry::instance();
        auto* main = dynamic_cast<MainWindow*>(reg.mainForm());
        // Making the child 300 pixels taller than the area leaves ample range for the scroll by
        // 100 below.
        const int tall = forms::pixelsToTwips(main->mdiArea->viewport()->height() + 300);
        reg.registerForm(QStringLiteral("Asking"),
                         [=] { return std::make_unique<AskingChild>(QStringLiteral("Asking"), false, true, tall); });
        forms::Form* child = reg.form(QStringLiteral("Asking"));
        child->move(forms::pixelsToTwips(40), forms::pixelsToTwips(60));
        child->show();
        QCOMPARE(child->window()->y(), 0);
        QScrollBar* bar = main->mdiArea->verticalScrollBar();
        QVERIFY(bar->maximum() >= 100);
        bar->setValue(100);
        // The rule that places a child inside the area applies at opening only. Were it applied
        // again while scrolling, the window would jump back to 0 and its lower part would stay out
        // of reach.
        QCOMPARE(child->window()->y(), -100);
        bar->setValue(0);
        QCOMPARE(child->window()->y(), 0);
    }

    void secondInstanceEnds() {
        // The main window must not load yet: the lock has to be held by someone else first, or
        // loading would take it and no second instance would be seen.
        testsupport::ShellFixture fx(false);
        QLockFile other(fx.lockPath());
        QVERIFY(other.tryLock(0));
        auto* main = dynamic_cast<MainWindow*>(fx.form(QStringLiteral("MDIForm1")));
        main->load();
        QVERIFY(main->ended());
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Invalid User Message."));
        QCOMPARE(fx.boxes[0].prompt, QStringLiteral("Your program is already running"));
        QVERIFY(!main->isVisible());
        // Start-up has to stop before the contents window is made, and existing checks that
        // without creating it.
        QVERIFY(!forms::FormRegistry::instance().existing(QStringLiteral("ElectronicsTreeIndex")));
    }

    // A quit asked of the application closes the program as the user's close does, and its windows then go
    // without anything watching them as they are destroyed.
    void quitRequestClosesTheProgram() {
        testsupport::ShellFixture fx(true);
        auto* main = dynamic_cast<MainWindow*>(fx.form(QStringLiteral("MDIForm1")));
        QVERIFY(main && main->isLoaded());
        QEvent quit(QEvent::Quit);
        // sendEvent delivers the event before it returns, so the result can be read on the next
        // line.
        QCoreApplication::sendEvent(qApp, &quit);
        QVERIFY(!main->isLoaded());
        // Unloaded windows are deleted later, by the event loop. The test has not returned to a
        // loop, so it runs those deletions itself while the fixture can still record a message
        // box.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(fx.boxes.empty());
    }

    void maskDecode_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("shown");
        QTest::newRow("all") << 31 << "11111";
        QTest::newRow("none") << 0 << "00000";
        // 36 is 32 + 4. Of the five mask buttons only the third answers, to bit 4; 32 lights none
        // of them.
        QTest::newRow("32 + notes") << 36 << "00100";
        QTest::newRow("print graph") << 17 << "10001";
    }
    void maskDecode() {
        QFETCH(int, mask);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        auto* w = makeTopic(QStringLiteral("Counting"), 5, 3);
        w->show();
        CurrentForm = w;
        SetUpTopicWindow(mask);
        QString got;
        // Button 1 stands for the lowest bit and comes first in the string, so 17, which is 1 +
        // 16, reads 10001.
        for (int b = 1; b <= 5; ++b) got += toolbarButtonVisible(b) ? u'1' : u'0';
        QCOMPARE(got, shown);
        // The last two buttons are outside the mask and show for a topic window even when the mask
        // is 0.
        QVERIFY(toolbarButtonVisible(6) && toolbarButtonVisible(7));
    }

    void maskRoundTripAndBadTopic() {
        testsupport::ShellFixture fx;
        ToolbarPrint = ToolbarCalculations = ToolbarGraph = true;
        ToolbarCopy = ToolbarNotes = false;
        StoreToolbarMask(137);
        QCOMPARE(ToolbarMask(137), 1 + 8 + 16);
        // 137 was accepted just above and 138 is refused, which fixes the upper end of the topic
        // numbers; -1 lies below the lower end. Both raise an error instead of reaching past the
        // table.
        QVERIFY_THROWS_EXCEPTION(vb::VbError, StoreToolbarMask(138));
        QVERIFY_THROWS_EXCEPTION(vb::VbError, TopicPage(-1));
    }

    void firstTopicGetsDefaultSizeAndLayout() {
        testsupport::ShellFixture fx(true);
        auto* w = makeTopic(QStringLiteral("Counting"), 5, 3);
        w->Proc_1();
        QCOMPARE(TopicWindowWidth, 10875);
        QCOMPARE(TopicWindowHeight, 8055);
        QCOMPARE(w->Width(), 10875);
        QCOMPARE(w->Height(), 8055);
        // With the value panel showing, the picture leaves 100 pixels below it and the panel
        // starts 20 under the picture. At the default size the inner height is 507, so the picture
        // is 407 tall.
        QCOMPARE(w->Picture1->height(), w->ScaleHeight() - 100);
        QCOMPARE(w->Picture1->width(), w->ScaleWidth() - 15);
        QCOMPARE(w->Picture1->ScaleWidth(), 701.0);
        QCOMPARE(w->Picture1->ScaleHeight(), 405.0);
        QCOMPARE(w->Panel3D1->y(), w->Picture1->height() + 20);
        // The caption panel lies beyond the right edge at the default size.
        QVERIFY(w->SSPanel1->x() > w->ScaleWidth());
        // Proc_1 set the print and notes flags but not copy, so buttons 1 and 3 show and 2 does
        // not.
        QVERIFY(toolbarButtonVisible(1) && !toolbarButtonVisible(2) && toolbarButtonVisible(3));
        QCOMPARE(w->Caption(), QStringLiteral("Counting :   page 0"));

        drawing::ZoomStep = 3;
        LayOutTopicWindow();
        QCOMPARE(w->Picture1->ScaleHeight(), 417.0);
        drawing::ZoomStep = 0;
        // Hiding the panel frees 80 pixels: the margin shrinks from 100 to 20, and the picture
        // grows from 407 to 487 pixels.
        w->Panel3D1->hide();
        LayOutTopicWindow();
        QCOMPARE(w->Picture1->height(), w->ScaleHeight() - 20);
        // Units as tall as they are wide, no longer 420 units on the 487 pixels.
        QCOMPARE(w->Picture1->ScaleHeight(), 701.0 * 487 / 702);
        QCOMPARE(w->Picture1->ScaleWidth(), 701.0);
    }

    // Without the value panel the picture's units are as tall as they are wide at any window size: its whole
    // height at the units' width across, within a pixel.
    void layoutWithoutPanelKeepsSquareUnits_data() {
        QTest::addColumn<int>("widthStep");
        QTest::addColumn<int>("heightStep");
        QTest::newRow("first size (was 420 units on 487 px)") << 0 << 0;
        QTest::newRow("scaled up") << 2175 << 1455;
        // The steps are in twips, 15 to a pixel: 3000 is 200 pixels and -900 is -60, so the 702 x
        // 487 picture becomes 902 x 427, one of the sizes in panelFreeScaleFitsTheDrawing_data.
        QTest::newRow("wide and low") << 3000 << -900;
        QTest::newRow("narrow and tall") << -2250 << 1500;
    }
    void layoutWithoutPanelKeepsSquareUnits() {
        QFETCH(int, widthStep);
        QFETCH(int, heightStep);
        testsupport::ShellFixture fx(true);
        auto* w = makeTopic(QStringLiteral("Counting"), 5, 3);
        w->Proc_1();
        // The panel goes before the resizing, so each layout that the two setters cause already
        // works without it.
        w->Panel3D1->hide();
        w->setWidth(w->Width() + widthStep);
        w->setHeight(w->Height() + heightStep);
        LayOutTopicWindow();
        const picture::PictureBox* pic = w->Picture1;
        QCOMPARE(pic->height(), w->ScaleHeight() - 20);
        QCOMPARE(pic->width(), w->ScaleWidth() - 15);
        QVERIFY(pic->ScaleWidth() >= 701 && pic->ScaleHeight() >= 486);
        // Turns the units of height into pixels at the width's rate and compares them with the
        // real height. At the first size 486.31 * 702 / 701 gives 487.
        QVERIFY2(std::abs(pic->ScaleHeight() * pic->width() / pic->ScaleWidth() - pic->height()) < 1,
                 qPrintable(QStringLiteral("%1 units on %2 px").arg(pic->ScaleHeight()).arg(pic->height())));
    }

    // Units as tall as they are wide, and at least 701 x 486 of them, so the whole drawing shows undistorted.
    void panelFreeScaleFitsTheDrawing_data() {
        QTest::addColumn<int>("pixelWidth");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<double>("scaleWidth");
        QTest::addColumn<double>("scaleHeight");
        // Width decides here: 702 / 701 is fewer pixels to a unit than 487 / 486, so the width
        // stays at 701 units and the height becomes 487 * 701 / 702 = 486.31.
        QTest::newRow("first size: 486.31 down (was 420 on 487 px)") << 702 << 487 << 701.0 << 486.31;
        QTest::newRow("scaled up once, a little lower in shape: room at the right") << 847 << 583 << 706.08 << 486.0;
        // Height decides here: 427 / 486 is the smaller rate, so the height stays at 486 and the
        // width grows to 902 * 486 / 427 = 1026.63.
        QTest::newRow("lower than the first shape: room at the right") << 902 << 427 << 1026.63 << 486.0;
        QTest::newRow("narrow and tall: room below") << 552 << 587 << 701.0 << 745.45;
    }
    void panelFreeScaleFitsTheDrawing() {
        QFETCH(int, pixelWidth);
        QFETCH(int, pixelHeight);
        QFETCH(double, scaleWidth);
        QFETCH(double, scaleHeight);
        const QSizeF scale = panelFreeScale(pixelWidth, pixelHeight);
        QVERIFY2(std::abs(scale.width() - scaleWidth) < 0.01, qPrintable(QString::number(scale.width())));
        QVERIFY2(std::abs(scale.height() - scaleHeight) < 0.01, qPrintable(QString::number(scale.height())));
        QVERIFY(std::abs(scale.height() * pixelWidth / scale.width() - pixelHeight) < 1e-9);
        // A width of zero has no scale, and the function raises an error rather than dividing by
        // it.
        QVERIFY_THROWS_EXCEPTION(vb::VbError, panelFreeScale(0, pixelHeight));
    }

    void sizeCalcbox() {
        testsupport::ShellFixture fx(true);
        auto* w = makeTopic(QStringLiteral("Counting"), 5, 3);
        w->Proc_1();
        CurrentForm = w;
        w->Calcbox->setPixelHeight(148);
        SizeCalcbox();
        QCOMPARE(w->Calcbox->width(), 449);
        QCOMPARE(w->Calcbox->height(), 148);
        QCOMPARE(w->Calcbox->ScaleHeight(), 148.0);
        QCOMPARE(w->Calcbox->ScaleWidth(), 449.0);  // no logical width set yet: follows the pixels
        drawing::ZoomStep = 2;
        // Set again before sizing, because SizeCalcbox scales the height it finds: 148 becomes 296
        // at this step, while the logical height stays 148, so drawing code keeps its coordinates.
        w->Calcbox->setPixelHeight(148);
        SizeCalcbox();
        QCOMPARE(w->Calcbox->width(), 641);
        QCOMPARE(w->Calcbox->height(), 296);
        QCOMPARE(w->Calcbox->ScaleHeight(), 148.0);
        // The logical width is now fixed at 417 units over 641 pixels and no longer follows the
        // pixel width.
        QCOMPARE(w->Calcbox->ScaleWidth(), 417.0);
    }

    void resizeRunsInsideSetter() {
        testsupport::ShellFixture fx(true);
        auto* w = makeTopic(QStringLiteral("Counting"), 5, 3);
        w->Proc_1();
        // Opening the window has already run both handlers, so the checks compare with the counts
        // at this point.
        const int before = w->resizeRuns, draws = w->resultsRuns;
        w->setWidth(w->Width() + 300);
        // No events are processed in between, so the handler must have run before setWidth
        // returned; code that reads the layout right after setting a size depends on that.
        QCOMPARE(w->resizeRuns, before + 1);
        QCOMPARE(w->resultsRuns, draws + 1);
        w->setWidth(w->Width());  // no change, no handler
        QCOMPARE(w->resizeRuns, before + 1);
        // Widths are whole pixels at 15 twips each; the default 10875 is 725 pixels.
        QCOMPARE(w->Width() % 15, 0);
    }

    void loadOrderAndActivation() {
        testsupport::ShellFixture fx(true);
        auto* w = makeTopic(QStringLiteral("Counting"), 5, 3);
        w->show();
        // Load runs Proc_1 once; the first display runs the resize handler.
        QCOMPARE(w->proc1Runs, 1);
        // Only a lower bound, since the number of resizes at first display is not part of what is
        // promised.
        QVERIFY(w->resizeRuns >= 1);
        QCOMPARE(forms::FormRegistry::instance().activeForm(), w);
        QCOMPARE(CurrentForm, w);
    }

    // Opened for a set-up that follows, a window draws once: its load's set-up and first resize only note the page.
    void deferredOpeningDrawsOnce() {
        testsupport::ShellFixture fx(true);
        auto* w = makeTopic(QStringLiteral("Counting"), 5, 3);
        {
            // Deferral lasts as long as this guard, so the window must be shown inside its scope.
            TopicWindow::DeferredDrawing once(*w);
            w->show();
            QCOMPARE(w->proc1Runs, 1);
            QCOMPARE(w->resultsRuns, 0);
            QVERIFY(w->drawingDue());
        }
        // Set between opening and set-up, so that the one drawing shows the new page. A window of
        // three pages has pages 0 to 2, so 2 is the last valid one.
        TopicPage(5) = 2;
        w->Proc_1();
        // This set-up comes after the guard has gone, so it draws at once and clears the drawing
        // that was due.
        QCOMPARE(w->resultsRuns, 1);
        QCOMPARE(w->drawnPage, 2);
        QVERIFY(!w->drawingDue());
        // The next turn finds nothing left to draw.
        QCoreApplication::processEvents();
        QCOMPARE(w->resultsRuns, 1);
        // Without deferral every set-up draws.
        w->Proc_1();
        QCOMPARE(w->resultsRuns, 2);
    }

    // An opener that never sets the window up still gets it drawn, on the next turn of the event loop.
    void deferredOpeningWithoutSetUpDrawsLater() {
        testsupport::ShellFixture fx(true);
        auto* w = makeTopic(QStringLiteral("Counting"), 5, 3);
        { TopicWindow::DeferredDrawing once(*w); w->show(); }
        // Leaving the guard's scope does not draw by itself; the drawing waits for the event loop.
        QCOMPARE(w->resultsRuns, 0);
        QCoreApplication::processEvents();
        QCOMPARE(w->resultsRuns, 1);
        QVERIFY(!w->drawingDue());
    }

    void captionChangeNestsAndLatchQuiets() {
        testsupport::ShellFixture fx(true);
        auto* w = makeTopic(QStringLiteral("Counting"), 5, 3);
        w->Proc_1();
        QVERIFY(values::InputLatch);  // results leaves the latch set
        // With the latch set, the caption changes but the change handler stays quiet, so results
        // can fill in labels without setting off input handling.
        w->InputLabel[0]->setCaption(QStringLiteral("10R"));
        QCOMPARE(w->changes, 0);
        values::InputLatch = false;
        w->InputLabel[0]->setCaption(QStringLiteral("20R"));
        QCOMPARE(w->changes, 1);  // ran inside the setter
        // The same text is no change, so the plain setter does not call the handler;
        // setCaptionAndNotify below calls it regardless.
        w->InputLabel[0]->setCaption(QStringLiteral("20R"));
        QCOMPARE(w->changes, 1);
        w->InputLabel[0]->setCaptionAndNotify(QStringLiteral("20R"));
        QCOMPARE(w->changes, 2);
    }

    void sharedTopicNumberKeepsOwnPage() {
        testsupport::ShellFixture fx(true);
        auto* small = makeTopic(QStringLiteral("Small"), 8, 2);
        auto* large = makeTopic(QStringLiteral("Large"), 8, 9);
        // Both windows read their page from the entry of topic 8. Page 6 suits Large, whose pages
        // run from 0 to 8, but not Small, which has only 0 and 1.
        TopicPage(8) = 6;
        large->Proc_1();
        QCOMPARE(large->drawnPage, 6);
        small->Proc_1();
        QCOMPARE(small->drawnPage, 0);  // page 6 is not one of its pages
        TopicPage(8) = 1;
        small->Proc_1();
        QCOMPARE(small->drawnPage, 1);
    }

    void triggersAndMissingOnes() {
        testsupport::ShellFixture fx(true);
        auto* w = makeTopic(QStringLiteral("OneTrigger"), 5, 1, 1);
        w->Proc_1();
        CurrentForm = w;
        // Flags follow the Visual Basic convention, -1 for true and 0 for false.
        ShowTriggers(-1, 0, 0);
        QVERIFY(!w->Trigger[0]->isHidden() && w->Trigger[0]->isEnabled());
        // Asks for two triggers this window does not have. They must be passed over without an
        // error while the one it has is hidden.
        ShowTriggers(0, -1, -1);
        QVERIFY(w->Trigger[0]->isHidden());
    }

    void nonTopicWindowsHideToolbar() {
        testsupport::ShellFixture fx(true);
        auto* w = makeTopic(QStringLiteral("Counting"), 5, 3);
        w->Proc_1();
        QVERIFY(toolbarButtonVisible(7));
        forms::Form* calc = fx.form(QStringLiteral("TB_OhmsLaw"));
        calc->show();
        for (int b = 1; b <= 7; ++b) QVERIFY(!toolbarButtonVisible(b));
        // IsNonTopicWindow judges CurrentForm, so the test sets it by hand for each answer: -1 for
        // the calculator and 0 for the topic.
        CurrentForm = calc;
        QCOMPARE(IsNonTopicWindow(), -1);
        CurrentForm = w;
        QCOMPARE(IsNonTopicWindow(), 0);
        // Activating the topic again must bring its buttons back without another Proc_1.
        w->activate();
        QVERIFY(toolbarButtonVisible(1));
    }

    void closingLastTopicKeepsButtonsWhileItCounts() {
        testsupport::ShellFixture fx(true);
        // With the splash window gone, the main, contents and web page windows remain, so the
        // topic makes the count 4.
        fx.form(QStringLiteral("Copy_right"))->unload();
        auto* w = makeTopic(QStringLiteral("Counting"), 5, 3);
        w->Proc_1();
        QCOMPARE(forms::FormRegistry::instance().loadedCount(), 4);
        bool cancel = false;
        // Calls the handler directly, so the toolbar can be checked at the moment when the window
        // has been asked but is still loaded.
        w->Form_QueryUnload(cancel);
        QVERIFY(toolbarButtonVisible(7));  // the closing window still counts
        w->unload();
        QCOMPARE(forms::FormRegistry::instance().loadedCount(), 3);
        // Only now, with the topic out of the count of loaded windows, does the check hide the
        // buttons.
        HideToolbarIfNoTopic();
        QVERIFY(!toolbarButtonVisible(7));
    }

    void toolboxSetUp() {
        testsupport::ShellFixture fx(true);
        // Set before the toolbox opens, so that a change made by its set-up would show. A toolbox
        // window keeps its own width of 8070 and must leave the topic size and zoom alone.
        drawing::ZoomStep = 3;
        forms::Form* calc = fx.form(QStringLiteral("TB_SeriesR"));
        calc->show();
        QCOMPARE(calc->Width(), 8070);
        QCOMPARE(TopicWindowWidth, 10875);
        QCOMPARE(drawing::ZoomStep, 3.0);
        QCOMPARE(calc->control<QLabel>(QStringLiteral("TestInputBox"))->text(), makerLine());
    }

    void unloadKeepsObjectAndDefersDeletion() {
        testsupport::ShellFixture fx(true);
        auto* w = makeTopic(QStringLiteral("Counting"), 5, 3);
        w->Proc_1();
        // A QPointer turns null when its object is destroyed, which lets the test see the moment
        // of deletion.
        QPointer<picture::PictureBox> pic = w->Picture1;
        w->unload();
        QVERIFY(!w->isLoaded());
        QVERIFY(pic);  // still alive until the event loop runs
        // Runs the pending deletions now. A handler that unloads its own window can finish first,
        // because its controls outlive the unload call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!pic);
        QCOMPARE(forms::FormRegistry::instance().existing(QStringLiteral("Counting")), w);
        // The same form object loads again and makes new controls, so a pointer to a control must
        // not be kept across an unload.
        w->Proc_1();
        QVERIFY(w->isLoaded() && w->Picture1);
    }
};

// Supplies a main with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestFramework)
#include "test_framework.moc"
