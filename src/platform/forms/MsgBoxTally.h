// How many message boxes of a title have been shown, for code that must know whether a callee told the user.
#pragma once

#include <QString>

namespace forms {

// The boxes shown (or answered by the responder) under this title since the run started.
int msgBoxesShown(const QString& title);

}  // namespace forms
