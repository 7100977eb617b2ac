// Navigation state and the Contents dispatch: a list position opens a topic window at its page, a subject, or nothing.
#pragma once

namespace forms {
class Form;
}

namespace contents {

// ListFirst and ListLast are indexed 0 to 8; only range 4 is ever set.
constexpr int ListRangeCount = 9;
constexpr int ContentsRange = 4;

// The list position chosen last: set by Contents and the search list, stepped by the back and forward items.
extern int CurrentPosition;
// The range the back and forward items step through.
extern int ListRange;
// A range index outside 0 to 8 raises Subscript.
int& ListFirst(int range);
int& ListLast(int range);

// Opens what a list position names: the group's topic window with the page stored at its topic number, or the
// assessment window at its subject. A heading or a position that names nothing opens nothing and sets BlankNode
// (never clears it). With ShowVal false nothing at all happens. Every step is skipped on failure.
// The assessment window's Proc_1 runs inside the call, when it has one.
void Contents(int ListPosition, bool& BlankNode, bool ShowVal = true);

// What the callers of Contents do once a window is open: CurrentForm to the front and its Proc_1 (when it has one:
// placeholder windows do not). A window the user has closed is left closed. The assessment window that Contents
// has just set up is not set up a second time, so one pick asks one question.
void setUpCurrentForm();

// Lets the main window's back and forward items step through CurrentPosition and dispatch through Contents.
void connectShellNavigation();

// Start-of-run navigation state (tests). Range 4 is in force from the start, so stepping works before the contents
// window was ever activated.
void resetNavigation();

}  // namespace contents
