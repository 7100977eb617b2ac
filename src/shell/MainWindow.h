// The main window: menus, the seven-button toolbar, the child-window area, start-up and shutdown.
#pragma once

#include "platform/forms/Form.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <array>
#include <functional>

namespace shell {

class MainWindow : public forms::Form {
    Q_OBJECT
public:
    MainWindow();

    // Opens the contents window and captions it.
    void LoadContentsList();
    // Ends the program when another instance runs; returns false then.
    bool CheckAlreadyRunning();
    // Set when start-up found another instance: the program ends without showing anything.
    bool ended() const { return ended_; }

    QPointer<QMenuBar> menuBar;
    QPointer<QToolBar> Toolbar1;
    QPointer<QMdiArea> mdiArea;
    std::array<QPointer<QAction>, 7> toolbarButtons;

    void Toolbar1_ButtonClick(int button);

    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload() override;
    void MDIForm_Click();

    // Builds the menus; the menu code installs itself here so the window stays independent of it.
    static void setMenuBuilder(std::function<void(MainWindow&)> builder);
    // Prepares the top-level window just before it is first shown (its background from the first map), so the window
    // is never made again once it is on the screen. Setting one drops those set or added before; added ones run after
    // them, in order.
    static void setWindowPreparer(std::function<void(QWidget& window)> preparer);
    static void addWindowPreparer(std::function<void(QWidget& window)> preparer);

protected:
    void createControls(QWidget* client) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ended_ = false;
    int maximiseRetries_ = 0;
    QSize unmaximisedSize_;
};

// Where a child window at `child` goes in a child area of size `area`: moved inside it, to its top-left corner where
// it is larger; shrunk to the area first when the user may resize the window.
QRect childPlaceInArea(const QRect& child, const QSize& area, bool resizable);

// Closes the area's active child window as its close button does (through its own close handling); a window with no
// close button stays.
void closeActiveChild(QMdiArea* area);

// The keys of toolbar button n (1..7): the first is the one its tool-tip names.
QList<QKeySequence> toolbarShortcuts(int button);

// The program's own icon, shown on the main window and every window it owns.
QIcon programIcon();

// Where the single-instance lock lives; tests point it at a folder of their own.
void setInstanceLockPath(const QString& path);
QString instanceLockPath();
void releaseInstanceLock();

// The handler of toolbar button n (1..7); the toolbar dispatch installs itself here.
void setToolbarHandler(std::function<void(int& button)> handler);
void runToolbarButton(int button);

}  // namespace shell
