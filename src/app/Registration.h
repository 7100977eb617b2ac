// The one place that registers every window of the program.
#pragma once

#include "platform/forms/Form.h"

namespace app {

// Registers every window by name; windows not written yet are registered as placeholders that draw their name.
void registerAllWindows(forms::FormRegistry& registry);

// Names of every calculator, editor and other window the menus open.
QStringList toolboxWindowNames();
QStringList editorWindowNames();

}  // namespace app
