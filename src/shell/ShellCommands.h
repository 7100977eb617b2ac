// Plugs the shell's menus, toolbar dispatch and chart lookup into the main window and the drawing library.
#pragma once

namespace shell {

// Installs the menu builder and the toolbar handler of the main window, tells the drawing library where the current
// window's chart is, and registers the hidden print window. Call once, before the main window loads.
void installShellCommands();

// Puts the shell's own state back to its start-of-run values: copy kind, stepping position and hooks, printer
// (tests).
void resetShellCommands();

}  // namespace shell
