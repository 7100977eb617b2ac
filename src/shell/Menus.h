// The main window's menus as data, their handlers, the cascade, and back/forward stepping through the contents.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QMenuBar;

namespace shell {

class MainWindow;

// One item of a menu: its index (as the menu's handler tells its items apart), its caption ("-" for a separator)
// and the window it opens, if any.
struct MenuItem {
    int index;
    QString caption;
    QString window;
};

struct Submenu {
    QString name;  // the item array the handler serves ("toolsubmenu3", ...)
    QString caption;
    std::vector<MenuItem> items;
};

inline const QString MenuSeparator = QStringLiteral("-");

// The captions of the menu bar, left to right.
QStringList menuBarCaptions();
const std::vector<MenuItem>& editorMenuItems();
// "DC Calculations", "AC Calculations", "Numbers", "Applications", in that order.
const std::vector<Submenu>& toolboxSubmenus();
const std::vector<MenuItem>& windowMenuItems();

// Builds the whole menu bar of the main window; every item gets an access key.
void buildMainMenus(MainWindow& main);
// A menu item's text as shown, without its access-key marks.
QString withoutAccessKey(const QString& text);

// Menu handlers, by the item index where a menu has several items.
void editor_Click(int index);
void toolsubmenu3_Click(int index);
void toolsubmenu2_Click(int index);
void toolsubmenu4_Click(int index);
void toolsubmenu5_Click(int index);
void ContentsMenu_Click();
void CasWindows_Click(int index);
void Sponsor_Click();
void SearchForward_Click();
void SearchBack_Click();

// Arranges the main window's child windows in cascade by moving them only: every window keeps its size.
void CascadeWindows();

// The contents dispatch the stepping runs on: opens the topic window of a list position at its page (or an
// assessment subject) and returns true, or returns false for a heading or a position that names nothing. The
// contents layer installs it.
void setContentsDispatcher(std::function<bool(int position)> dispatch);
// Where the position chosen last is kept; without hooks the shell keeps it itself.
void setCurrentPositionHooks(std::function<int()> read, std::function<void(int)> write);
int stepPosition();
void setStepPosition(int position);

// The range of list positions the stepping covers.
constexpr int StepFirstPosition = 9;
constexpr int StepLastPosition = 958;

// Clears the hooks and the kept position (tests).
void resetMenus();

}  // namespace shell
