// pagedump's actions: what a user does to an open window (clicks, entries, keys, the mouse, sliders, menus),
// driven headless in the order given.
#pragma once

#include <QString>

namespace forms {
class Form;
}

namespace pagedump {

struct Action {
    QString kind;  // the option's name without its dashes: click, set, tick, slide, ...
    QString value;
};

// Whether --name is an action option; each takes one value.
bool isActionOption(const QString& option);
// The usage lines of the actions.
const char* actionUsage();
// Applies an action to the window f (the main window's for --toolbar and --menu); false, with the reason on
// stderr, when the window has no such control or the value does not fit it.
bool applyAction(forms::Form* f, const Action& a);
// A "Window:page" target: the window by its name, set up at that page as a page choice does; null when the
// target is not of that form.
forms::Form* openWindowAtPage(const QString& target);

}  // namespace pagedump
