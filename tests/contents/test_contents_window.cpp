// The contents window: the built tree, the search list, the title file read once, clicks, activation and size.
#include <QtTest>

#include <QTemporaryDir>

#include "ContentsTestWindows.h"
#include "contents/ContentsTree.h"
#include "contents/TitleFile.h"
#include "shell/ShellWindows.h"

using namespace contents;
using contentstest::assessment;
using contentstest::loadedNames;

namespace {

// Looks the window up by name in the process-wide form registry, so a test holds no window of its
// own. What one test leaves in the registry reaches the next unless init() resets it.
ContentsWindow* contentsWindow() {
    return forms::FormRegistry::instance().get<ContentsWindow>(QLatin1String(ContentsWindowName));
}

// The path has to be set before show(): the first show loads the window, and that load is when the
// title file is looked for.
ContentsWindow* openContents(const QString& titlePath) {
    ContentsWindow* w = contentsWindow();
    w->setTitleFilePath(titlePath);
    w->show();
    return w;
}

// VOLTARUNE_DATA_DIR must expand to a string literal, since it is joined to the "/" at compile
// time.
QString shippedTitleFile() { return QStringLiteral(VOLTARUNE_DATA_DIR "/") + QLatin1String(TitleFileName); }

// Types text into the search box so that its change event runs, also for an empty text.
void search(ContentsWindow* w, const QString& text) {
    // Setting an empty box to an empty text is no change and would start no search. The stray
    // character forces one, and the tests then compare the exact list, so the second search has to
    // replace the result of the first.
    w->Text1->setText(QStringLiteral("\x01"));
    w->Text1->setText(text);
}

// Gives the hits in the order shown. Each list item carries its position, which is its index in
// IndexEntries, as user data.
QList<int> listedPositions(const ContentsWindow* w) {
    QList<int> out;
    for (int i = 0; i < w->List1->count(); ++i) out << w->List1->item(i)->data(Qt::UserRole).toInt();
    return out;
}

// Picks a hit by its position and not by its row, because rows depend on the sort order. A QFAIL
// here leaves this helper only, so the calling test goes on and its own checks run too.
void chooseHit(ContentsWindow* w, int position) {
    for (int i = 0; i < w->List1->count(); ++i)
        if (w->List1->item(i)->data(Qt::UserRole).toInt() == position) {
            w->List1->setCurrentRow(i);
            // Selecting a row from code is not a click, so the handler is called directly.
            w->List1_Click();
            return;
        }
    QFAIL("no hit with that position");
}

}  // namespace

// The tests share globals such as CurrentPosition, ListRange and shell::CurrentForm besides the
// window itself. Positions run one ahead of node indexes: node 10 is position 11.
class TestContentsWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row as well as each test. The title file is read at the first load of
    // a run only, so without this reset the rows of searchList would all see the file of the first
    // one.
    void init() { contentstest::resetAll(); }
    void cleanupTestCase() { contentstest::resetAll(); }

    // Every node with its text, key, parent and depth, built anew (not doubled) at each load.
    void treeComplete() {
        ContentsWindow* w = openContents(shippedTitleFile());
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(w->builtNodeCount(), ContentsNodeCount);
            QCOMPARE(w->TreeView1->topLevelItemCount(), 8);
            for (int index = 1; index <= ContentsNodeCount; ++index) {
                const QTreeWidgetItem* item = w->nodeAt(index);
                QVERIFY(item);
                QCOMPARE(item->text(0), node(index).text);
                QCOMPARE(ContentsWindow::nodeKey(item), node(index).key);
                // A top-level item has a null parent, so nodeKey() is also called with null here
                // and must then give the parent key that node() holds for a root.
                QCOMPARE(ContentsWindow::nodeKey(item->parent()), node(index).parentKey);
                int depth = 0;
                for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent()) ++depth;
                QCOMPARE(depth, nodeDepth(index));
            }
            QCOMPARE(w->TreeView1->topLevelItem(7)->childCount(), 94);
            // The second show() loads the window again. With 1051 nodes, a load that kept the old
            // ones would count 2102 in the next round.
            w->unload();
            w->show();
        }
        QCOMPARE(w->Caption(), QStringLiteral("Contents"));
    }

    void searchList_data() {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("positions");
        // The first entry has position 9, so these lines take 9 to 15. "OHM" finds 9, 11, 12 and
        // 14; the blank line keeps position 13 but is never listed. The two equal "Ohm c" entries
        // stay in file order, 12 before 14.
        const QByteArray ohms = "ohm a\nvolts\nOHM b\nOhm c\n\nOhm c\nwatts\n";
        QTest::newRow("any case, ordered without case") << true << ohms << "OHM" << QList<int>{9, 11, 12, 14};
        QTest::newRow("lower-case text") << true << ohms << "ohm c" << QList<int>{12, 14};
        QTest::newRow("empty text lists every non-empty entry")
            << true << ohms << "" << QList<int>{9, 11, 12, 14, 10, 15};
        QTest::newRow("no match") << true << ohms << "amp" << QList<int>{};
        // Commas part entries just as line ends do: "j" gets position 9 and "a" gets 18, so
        // sorting by text lists the positions backwards.
        QTest::newRow("short file") << true << QByteArray("j,i,h,g,f,e,d,c,b,a\n") << ""
                                    << QList<int>{18, 17, 16, 15, 14, 13, 12, 11, 10, 9};
        QTest::newRow("no file, empty text") << false << QByteArray() << "" << QList<int>{};
        QTest::newRow("no file, any text") << false << QByteArray() << "a" << QList<int>{};
    }
    void searchList() {
        QFETCH(bool, withFile);
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QFETCH(QList<int>, positions);
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(TitleFileName));
        // The file object ends with this block, which closes it and writes its data out before the
        // window reads the path.
        if (withFile) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        ContentsWindow* w = openContents(path);
        // Loading alone lists nothing; the list is filled by a change of the search text.
        QCOMPARE(w->List1->count(), 0);
        search(w, text);
        QCOMPARE(listedPositions(w), positions);
        // The comparison above has returned already if the lengths differ, so positions[i] stays
        // in range.
        for (int i = 0; i < w->List1->count(); ++i)
            QCOMPARE(w->List1->item(i)->text(), w->IndexEntries[positions[i]]);
    }

    // The file is looked for at the first load of the run only; a reopened window starts with an empty search.
    void titleFileReadOncePerRun() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(TitleFileName));
        ContentsWindow* w = openContents(path);
        // The flag is set although no file exists yet. It records that the look-up was made, not
        // that entries were found.
        QVERIFY(w->IndexLoaded);
        w->unload();
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Ohm's Law\n");
        f.close();
        w->show();
        QCOMPARE(w->Text1->text(), QString());
        QCOMPARE(w->List1->count(), 0);
        // An empty search lists every non-empty entry, so a count of zero shows that the file
        // written meanwhile was not read.
        search(w, "");
        QCOMPARE(w->List1->count(), 0);
    }

    void nodeClick_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("page");
        // Pages count from 0 here and from 1 in the caption: page 3 is captioned "Page 4". An
        // empty window name marks a heading, which must open nothing.
        QTest::newRow("first page") << 10 << "Conductor" << 0;
        QTest::newRow("last page of group 1") << 13 << "Conductor" << 3;
        QTest::newRow("last topic page") << 957 << "PersonalFinance" << 5;
        QTest::newRow("section root") << 1 << "" << 0;
        QTest::newRow("group heading") << 14 << "" << 0;
    }
    // A page opens and is set up at that page; a heading opens nothing and brings nothing forward.
    void nodeClick() {
        QFETCH(int, index);
        QFETCH(QString, window);
        QFETCH(int, page);
        ContentsWindow* w = openContents(shippedTitleFile());
        w->TreeView1_NodeClick(w->nodeAt(index));
        // The position is updated for headings too, although no window opens for them.
        QCOMPARE(CurrentPosition, index + 1);
        if (window.isEmpty()) {
            QVERIFY(!shell::CurrentForm);
            QCOMPARE(loadedNames(), QStringList{QLatin1String(ContentsWindowName)});
            return;
        }
        auto* opened = dynamic_cast<shell::StubTopicWindow*>(shell::CurrentForm);
        QVERIFY(opened);
        QCOMPARE(opened->name(), window);
        QCOMPARE(opened->page(), page);
        QCOMPARE(opened->Caption(), QStringLiteral("%1 :   Page %2").arg(window).arg(page + 1));
    }

    // A subject is asked once, inside the dispatch; the click's set-up does not ask it again.
    void nodeClickOnSubject() {
        ContentsWindow* w = openContents(shippedTitleFile());
        w->TreeView1_NodeClick(w->nodeAt(ContentsNodeCount));
        QCOMPARE(shell::CurrentForm, assessment());
        // Compares the whole list, so a second question would show up as {93, 93}. Subjects count
        // from 0: the last of the 94 nodes under the eighth root is 93.
        QCOMPARE(assessment()->askedSubjects, QList<int>{93});
    }

    // A real mouse click on a visible page node goes through the tree's click event.
    void mouseClickOnNode() {
        ContentsWindow* w = openContents(shippedTitleFile());
        QTreeWidgetItem* item = w->nodeAt(11);
        // Page nodes lie two levels deep, so the root is opened first and then the group. An item
        // under a closed parent has no valid rectangle, and one scrolled out of view could not be
        // hit by the click.
        w->TreeView1->expandItem(item->parent()->parent());
        w->TreeView1->expandItem(item->parent());
        w->TreeView1->scrollToItem(item);
        const QRect rect = w->TreeView1->visualItemRect(item);
        QVERIFY(rect.isValid());
        QTest::mouseClick(w->TreeView1->viewport(), Qt::LeftButton, {}, rect.center());
        QVERIFY(shell::CurrentForm);
        QCOMPARE(shell::CurrentForm->name(), QStringLiteral("Conductor"));
        QCOMPARE(shell::TopicPage(2), 1);
    }

    // A hit opens its page as the tree would, and the contents window keeps its size.
    void searchHitOnPage() {
        ContentsWindow* w = openContents(shippedTitleFile());
        search(w, "conductor resistance");
        // Other titles may match this text as well, so only the presence of position 14 is
        // checked. It stands for node 13, page 3 of "Conductor".
        QVERIFY(listedPositions(w).contains(14));
        chooseHit(w, 14);
        auto* opened = dynamic_cast<shell::StubTopicWindow*>(shell::CurrentForm);
        QVERIFY(opened);
        QCOMPARE(opened->name(), QStringLiteral("Conductor"));
        QCOMPARE(opened->page(), 3);
        QCOMPARE(CurrentPosition, 14);
        QCOMPARE(w->Width(), ContentsWindow::FixedWidth);
        QCOMPARE(w->Height(), ContentsWindow::FixedHeight);
    }

    // A heading hit opens nothing: the window that was current moves to the corner and is set up again.
    void searchHitOnHeading() {
        ContentsWindow* w = openContents(shippedTitleFile());
        bool blank = false;
        // Position 12 is node 11, page 1 of "Conductor". This gives the test a current window
        // before the heading is chosen.
        Contents(12, blank, true);
        auto* conductor = dynamic_cast<shell::StubTopicWindow*>(shell::CurrentForm);
        QVERIFY(conductor);
        // Moves the window away from the corner first, or Left() being 0 afterwards would prove
        // nothing.
        conductor->move(3000, 1500);
        search(w, "Basic Electronics");
        chooseHit(w, 15);
        QCOMPARE(CurrentPosition, 15);
        QCOMPARE(shell::CurrentForm, conductor);
        QCOMPARE(conductor->Left(), 0);
        QCOMPARE(conductor->page(), 1);
        QCOMPARE(loadedNames(), (QStringList{"Conductor", QLatin1String(ContentsWindowName)}));
    }

    // Activation hides the toolbar and puts range 4 in force; any size change is undone at once.
    void activationAndFixedSize() {
        ContentsWindow* w = openContents(shippedTitleFile());
        bool blank = false;
        Contents(11, blank, true);
        // Buttons count from 1. All are shown and the range is cleared first, so that the checks
        // below can only pass through what activate() does.
        for (int b = 1; b <= shell::kToolbarButtons; ++b) shell::setToolbarButtonVisible(b, true);
        ListRange = 0;
        w->activate();
        QCOMPARE(ListRange, ContentsRange);
        for (int b = 1; b <= shell::kToolbarButtons; ++b) QVERIFY(!shell::toolbarButtonVisible(b));
        w->setSize(5000, 3000);
        QCOMPARE(w->Width(), ContentsWindow::FixedWidth);
        QCOMPARE(w->Height(), ContentsWindow::FixedHeight);
        // The fixed size is the outer one; the client area is what remains after the frame is
        // taken off.
        QCOMPARE(w->client()->size(), QSize(622 - forms::Form::kFrameWidth, 357 - forms::Form::kFrameHeight));
    }

    // At start-up the main window opens the contents window as its child and captions it.
    void openedByMainWindow() {
        QTemporaryDir dir;
        shell::registerShellWindows(forms::FormRegistry::instance());
        shell::setInstanceLockPath(dir.filePath(QStringLiteral("lock")));
        // Must come before the main window loads, because that load opens the contents window,
        // which then looks for its title file.
        contentsWindow()->setTitleFilePath(shippedTitleFile());
        forms::FormRegistry::instance().form(QStringLiteral("MDIForm1"))->load();
        ContentsWindow* w = contentsWindow();
        QVERIFY(w->isVisible());
        QCOMPARE(w->Caption(), QStringLiteral("Contents : Voltarune V10"));
        // The form has to sit in an MDI subwindow, not float as a window of its own.
        QVERIFY(qobject_cast<QMdiSubWindow*>(w->window()));
        QCOMPARE(w->builtNodeCount(), ContentsNodeCount);
        w->TreeView1_NodeClick(w->nodeAt(44));
        QVERIFY(shell::CurrentForm);
        QCOMPARE(shell::CurrentForm->name(), QStringLiteral("OhmsLaw"));
        QVERIFY(qobject_cast<QMdiSubWindow*>(shell::CurrentForm->window()));
        QCOMPARE(shell::CurrentForm->window()->pos(), QPoint(0, 0));
        QCOMPARE(w->Width(), ContentsWindow::FixedWidth);
        // Resets while the temporary directory holding the lock still exists; it is removed when
        // the test returns.
        contentstest::resetAll();
        shell::setInstanceLockPath(QString());
    }

    // Each line holds position, depth and text, in node order. lines[9] is node 10, so it shows
    // position 11 at depth 2; the last line, position 1052, fixes the node count at 1051.
    void nodeDump() {
        const QStringList lines = nodeDumpLines();
        QCOMPARE(lines.size(), ContentsNodeCount);
        QCOMPARE(lines.first(), QStringLiteral("node: 2 0 Electronics"));
        QCOMPARE(lines[9], QStringLiteral("node: 11 2 Conductor"));
        QCOMPARE(lines.last(), QStringLiteral("node: 1052 1 ") + node(ContentsNodeCount).text);
    }
};

QTEST_MAIN(TestContentsWindow)
#include "test_contents_window.moc"
