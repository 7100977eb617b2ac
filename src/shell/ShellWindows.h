// Registration of the shell's own windows.
#pragma once

#include "platform/forms/Form.h"

namespace shell {

// Registers the main window and the shared windows (notes, calculations, graph, hot-spot text, splash).
void registerShellWindows(forms::FormRegistry& registry);

}  // namespace shell
