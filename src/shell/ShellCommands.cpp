// The one place the shell's commands are plugged in.
#include "shell/ShellCommands.h"

#include "drawing/Chart.h"
#include "shell/ChartHolder.h"
#include "shell/Clipboard.h"
#include "shell/Framework.h"
#include "shell/MainWindow.h"
#include "shell/Menus.h"
#include "shell/Printing.h"
#include "shell/SharedWindows.h"
#include "shell/ToolbarDispatch.h"

namespace shell {

void installShellCommands() {
    MainWindow::setMenuBuilder([](MainWindow& main) { buildMainMenus(main); });
    setToolbarHandler([](int& button) { HandleToolbarButton(button); });
    // CurrentForm is read at each call, not captured here, so the drawing library gets the chart
    // of whichever window is current by then.
    drawing::CurrentChart = [] { return chartOf(CurrentForm); };
    registerPrintingWindow(forms::FormRegistry::instance());
}

void resetShellCommands() {
    CurrentCopyKind = CopyPicture;
    resetMenus();
    // An empty function holds no factory at all, which differs from a factory that returns null to
    // say there is no printer.
    setPrinterFactory({});
}

}  // namespace shell
