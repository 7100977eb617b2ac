// A look at the next message box before it shows, for code that holds a message of its own back until it knows
// what a callee tells the user.
#pragma once

#include <QString>
#include <functional>

namespace forms {

// Runs once, with the title, just before the next message box shows (the box then shows as usual); an empty
// function removes one still waiting.
void beforeNextMsgBox(std::function<void(const QString& title)> look);

}  // namespace forms
