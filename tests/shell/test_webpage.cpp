// The web-page window: which addresses it opens, when it shows the notice board, and its browser's events.
#include "ShellTestSupport.h"

#include "app/WebPage.h"
#include "shell/WebPageRules.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>
#include <algorithm>

using namespace shell;

// Checks the address rules as plain functions, then drives the web-page window with and without a
// real browser. Two values tell the story: requestedAddress is what the window was last asked to
// open and can be read at once, while statusText follows what the browser reports. Tests without a
// browser call its event handlers directly. Those with one let it be created, wait for the status
// text or visibility to change, and end with releaseWebEngine.
class TestWebPage : public QObject {
    Q_OBJECT
private slots:
    void addressFilter_data() {
        QTest::addColumn<QString>("typed");
        // An empty string in this column means that the address is refused.
        QTest::addColumn<QString>("opened");
        QTest::newRow("http") << "http://www.example.org/page"
                              << "http://www.example.org/page";
        QTest::newRow("https") << "https://example.org"
                               << "https://example.org";
        // A bare host gets http put in front; an address that already has http or https keeps it.
        QTest::newRow("no scheme") << "www.example.org"
                                   << "http://www.example.org";
        QTest::newRow("blanks around") << "  https://example.org/a  "
                                       << "https://example.org/a";
        QTest::newRow("notice board") << noticeBoardAddress() << noticeBoardAddress();
        QTest::newRow("home page") << homePageAddress() << homePageAddress();
        // The bundled scheme alone is not enough: the notice board and the home page pass, an
        // unknown name under it does not.
        QTest::newRow("unknown bundled page") << "voltarune:secret"
                                              << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
        QTest::newRow("data") << "data:text/html,<b>hi</b>"
                              << "";
        QTest::newRow("ftp") << "ftp://example.org/file"
                             << "";
        // The right scheme without a host is still refused.
        QTest::newRow("http without host") << "http://"
                                           << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void addressFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        const auto url = acceptedAddress(typed);
        // A refusal comes back as no address at all and is turned into an empty string, to match
        // the table.
        QCOMPARE(url ? url->toString() : QString(), opened);
    }

    void keepsUserPage_data() {
        QTest::addColumn<int>("force");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("browsing, force 0") << 0 << "http://www.example.org/" << true;
        // An address without a scheme still counts as a page of the user's own, and capitals make
        // no difference.
        QTest::newRow("www only") << 0 << "WWW.example.org" << true;
        QTest::newRow("browsing, forced") << -1 << "http://www.example.org/" << false;
        QTest::newRow("directory in any case") << 0 << "https://example.org/Sponsor-DIRECTORY" << false;
        // With no page reached yet there is nothing to keep, so the notice board may take over.
        QTest::newRow("empty status") << 0 << "" << false;
        QTest::newRow("bundled page") << 0 << "voltarune:notice-board" << false;
    }
    void keepsUserPage() {
        QFETCH(int, force);
        QFETCH(QString, status);
        QFETCH(bool, keeps);
        // The shell:: is needed: inside this class the bare name finds the test method, which
        // hides the function despite the using directive.
        QCOMPARE(shell::keepsUserPage(force, status), keeps);
    }

    void showNoticeBoardPlacesAndNavigates() {
        shelltest::Shell sh;
        // The window's class has to be registered before the registry can hand it out by name.
        app::registerWebPageWindow(forms::FormRegistry::instance());
        auto* web = forms::FormRegistry::instance().get<app::SponsorWebSite>(QStringLiteral("SponsorWebSite"));
        web->show();
        QCOMPARE(web->requestedAddress().toString(), directoryPageAddress());  // where it starts

        // Not forced, yet it navigates, because the status text is still empty and so no user page
        // is there to keep.
        web->ShowNoticeBoard(0);
        QCOMPARE(web->requestedAddress().toString(), noticeBoardAddress());
        QCOMPARE(QPoint(web->Left(), web->Top()), QPoint(-60, -60));
        // The width is the main window's less 100 twips, brought to whole pixels.
        QCOMPARE(web->Width(), forms::pixelsToTwips(forms::twipsToPixels(sh.main->Width() - 100)));

        // The user reached a page of their own: the menus' steps leave it, a forced call does not.
        web->WebBrowser1_NavigateComplete2(QUrl(QStringLiteral("https://www.example.org/")));
        QCOMPARE(web->statusText(), QStringLiteral("https://www.example.org/"));
        // The completion event above changes the status text but not the requested address. This
        // call moves the request off the notice board, so the next check can tell whether
        // ShowNoticeBoard(0) left it alone.
        web->navigate(QUrl(QStringLiteral("https://www.example.org/")));
        web->ShowNoticeBoard(0);
        QCOMPARE(web->requestedAddress().toString(), QStringLiteral("https://www.example.org/"));
        web->ShowNoticeBoard(-1);
        QCOMPARE(web->requestedAddress().toString(), noticeBoardAddress());

        // Reaching the sponsors directory leaves the status text; a toolbar button clears it.
        web->WebBrowser1_NavigateComplete2(QUrl(directoryPageAddress()));
        QCOMPARE(web->statusText(), QStringLiteral("https://www.example.org/"));
        // Button 3 leads to the sponsors directory, and the request changes at once, without
        // waiting for a browser.
        web->Toolbar1_ButtonClick(3);
        QCOMPARE(web->statusText(), QString());
        QCOMPARE(web->requestedAddress().toString(), directoryPageAddress());
    }

    void addressBoxAndBrowserEvents() {
        shelltest::Shell sh;
        app::registerWebPageWindow(forms::FormRegistry::instance());
        auto* web = forms::FormRegistry::instance().get<app::SponsorWebSite>(QStringLiteral("SponsorWebSite"));
        web->show();
        web->Text1->setText(QStringLiteral("file:///etc/passwd"));
        web->Command1_Click();
        // The refused address leaves the request where it was at the start; the status text then
        // holds a message instead.
        QCOMPARE(web->requestedAddress().toString(), directoryPageAddress());
        QVERIFY(!web->statusText().isEmpty());
        web->Text1->setText(QStringLiteral("www.example.org"));
        web->Command1_Click();
        QCOMPARE(web->requestedAddress().toString(), QStringLiteral("http://www.example.org"));

        // A maximum of 0 would turn Qt's progress bar into a busy indicator, so 0 of 0 is shown as
        // 1 of 1, a full bar.
        web->WebBrowser1_ProgressChange(0, 0);
        QCOMPARE(web->ProgressBar1->maximum(), 1);
        QCOMPARE(web->ProgressBar1->value(), 1);
        web->WebBrowser1_DownloadBegin();
        QVERIFY(web->progressShown());
        web->WebBrowser1_DownloadComplete();
        QVERIFY(!web->progressShown());
        // The numbers cross over: command 1 is forward and belongs to the second button, command 2
        // is back and belongs to the first.
        web->WebBrowser1_CommandStateChange(1, true);
        QVERIFY(web->ToolbarButtons[1]->isEnabled());
        QVERIFY(!web->ToolbarButtons[0]->isEnabled());
        web->WebBrowser1_CommandStateChange(2, true);
        QVERIFY(web->ToolbarButtons[0]->isEnabled());
    }

    void startUpShowsTheWindowOnceTheMainWindowIsPainted() {
        shelltest::Shell sh(false);
        auto& reg = forms::FormRegistry::instance();
        app::registerWebPageWindow(reg);
        // Registration has to come first, because loading the main window is what later brings up
        // the web page; nothing in this test calls show on it.
        reg.form(QStringLiteral("MDIForm1"))->load();
        auto* web = reg.get<app::SponsorWebSite>(QStringLiteral("SponsorWebSite"));
        // The main window and the splash make the first frame; the web page comes after it.
        QVERIFY(!web->isVisible());
        QVERIFY(reg.form(QStringLiteral("Copy_right"))->isVisible());
        // QTRY_VERIFY keeps the event loop turning until the condition holds, which gives the main
        // window the chance to paint.
        QTRY_VERIFY(web->isVisible());
        QCOMPARE(web->requestedAddress().toString(), directoryPageAddress());
        // In front of the other child windows, with the splash still up.
        const auto stack = reg.mdiArea()->subWindowList(QMdiArea::StackingOrder);
        QVERIFY(!stack.isEmpty());
        // Qt lists the stacking order from the bottom up, so the last entry is the window in
        // front.
        QCOMPARE(stack.last(), web->window());
        QVERIFY(reg.form(QStringLiteral("Copy_right"))->isVisible());
        // Its browser comes next and shows pages; the run ends with the page gone before its profile.
        QTRY_VERIFY_WITH_TIMEOUT(web->hasBrowser(), 60000);
        web->ShowNoticeBoard(-1);
        QTRY_COMPARE_WITH_TIMEOUT(web->statusText(), noticeBoardAddress(), 60000);
        app::releaseWebEngine();
    }

    void browserGoesBackAndForwardInsideTheMainWindow() {
        shelltest::Shell sh;
        app::registerWebPageWindow(forms::FormRegistry::instance());
        auto* web = forms::FormRegistry::instance().get<app::SponsorWebSite>(QStringLiteral("SponsorWebSite"));
        web->show();
        // The first window() is the form's own child window, the second climbs from there to the
        // top-level main window.
        QWidget* top = web->window()->window();
        // Read before the browser exists. If adding the browser made Qt rebuild the native window,
        // the id would differ afterwards.
        const WId mapped = top->winId();
        web->createView();
        QVERIFY(web->hasBrowser());
        // The main window stays the one raster window it was first shown as: the browser draws inside it, and no
        // widget in it has a native window of its own.
        QCOMPARE(top->windowHandle()->surfaceType(), QSurface::RasterSurface);
        QCOMPARE(top->winId(), mapped);
        // internalWinId reports a native window without making one. winId would create it and so
        // spoil the check.
        for (const QWidget* w : top->findChildren<QWidget*>())
            if (!w->isWindow()) QVERIFY2(!w->internalWinId(), w->metaObject()->className());
        const auto windows = QGuiApplication::allWindows();
        QVERIFY(std::none_of(windows.begin(), windows.end(), [top](const QWindow* w) {
            // Climbs through all the parents, so a window nested several levels down inside the
            // main window is found as well.
            for (const QWindow* up = w->parent(); up; up = up->parent())
                if (up == top->windowHandle()) return true;
            return false;
        }));

        web->ShowNoticeBoard(-1);
        QTRY_COMPARE_WITH_TIMEOUT(web->statusText(), noticeBoardAddress(), 60000);
        // Checked at once, without waiting, so the button states have to be up to date by the time
        // the status text changes.
        QVERIFY(!web->ToolbarButtons[0]->isEnabled());
        web->navigate(QUrl(homePageAddress()));
        QTRY_COMPARE_WITH_TIMEOUT(web->statusText(), homePageAddress(), 60000);
        QVERIFY(web->ToolbarButtons[0]->isEnabled());
        QVERIFY(!web->ToolbarButtons[1]->isEnabled());
        // Button numbers start at 1 and the array at 0: button 1 is back and is ToolbarButtons[0],
        // button 2 is forward and is ToolbarButtons[1].
        web->Toolbar1_ButtonClick(1);
        QTRY_COMPARE_WITH_TIMEOUT(web->statusText(), noticeBoardAddress(), 60000);
        // Going back opens the way forward again, and going forward to the last page closes it.
        QVERIFY(web->ToolbarButtons[1]->isEnabled());
        web->Toolbar1_ButtonClick(2);
        QTRY_COMPARE_WITH_TIMEOUT(web->statusText(), homePageAddress(), 60000);
        QVERIFY(!web->ToolbarButtons[1]->isEnabled());
        app::releaseWebEngine();
    }

    // The page is drawn only while some of it can be seen: not under a child window that covers all of it, nor
    // while its window is hidden.
    void browserDrawsNothingWhileCoveredOrHidden() {
        shelltest::Shell sh;
        auto& reg = forms::FormRegistry::instance();
        app::registerWebPageWindow(reg);
        auto* web = reg.get<app::SponsorWebSite>(QStringLiteral("SponsorWebSite"));
        web->show();
        web->createView();
        QVERIFY(web->hasBrowser());
        QTRY_VERIFY(web->pageShown());
        QMdiSubWindow* cover = reg.mdiArea()->addSubWindow(new QWidget);
        // Reaches 20 pixels past the window on each side, so nothing of the page can show at an
        // edge.
        cover->setGeometry(web->window()->geometry().adjusted(-20, -20, 20, 20));
        cover->show();
        cover->raise();
        QTRY_VERIFY(!web->pageShown());
        // Half of it seen again.
        cover->move(cover->x() + web->window()->width() / 2, cover->y());
        // For a window 800 wide the cover now starts at -20 + 400 = 380, which leaves the left 380
        // pixels in view.
        QTRY_VERIFY(web->pageShown());
        cover->raise();
        // Raised after the cover, so the page is in front however the two overlap.
        web->window()->raise();
        QTRY_VERIFY(web->pageShown());
        web->hide();
        QTRY_VERIFY(!web->pageShown());
        // Showing the window again is enough to resume drawing; the browser is not created anew.
        web->show();
        QTRY_VERIFY(web->pageShown());
        app::releaseWebEngine();
    }

    void browserShowsTheBundledPages() {
        shelltest::Shell sh;
        app::registerWebPageWindow(forms::FormRegistry::instance());
        auto* web = forms::FormRegistry::instance().get<app::SponsorWebSite>(QStringLiteral("SponsorWebSite"));
        web->show();
        web->createView();
        QVERIFY(web->hasBrowser());
        web->ShowNoticeBoard(-1);
        QTRY_COMPARE_WITH_TIMEOUT(web->statusText(), noticeBoardAddress(), 60000);
        // By the time the status text names the page, the progress display must be gone too.
        QVERIFY(!web->progressShown());
        // At the end of the run the page goes before its profile, and the window can still be set up again.
        app::releaseWebEngine();
        QVERIFY(!web->hasBrowser());
        // Makes a second browser in the same window, which has to work after a release.
        web->createView();
        QVERIFY(web->hasBrowser());
        // The second browser needs its own release, or its page would still be there when the run
        // ends.
        app::releaseWebEngine();
    }
};

QTEST_MAIN(TestWebPage)
#include "test_webpage.moc"
