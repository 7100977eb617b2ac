// Registration of the shell's own windows.
#include "shell/ShellWindows.h"

#include "shell/MainWindow.h"
#include "shell/SharedWindows.h"

namespace shell {

void registerShellWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("MDIForm1"), [] { return std::make_unique<MainWindow>(); });
    registry.registerForm(QStringLiteral("Theory"), [] { return std::make_unique<TheoryWindow>(); });
    registry.registerForm(QStringLiteral("CalcForm"), [] { return std::make_unique<CalcWindow>(); });
    registry.registerForm(QStringLiteral("Plotform"), [] { return std::make_unique<PlotWindow>(); });
    registry.registerForm(QStringLiteral("SubText"), [] { return std::make_unique<SubTextWindow>(); });
    registry.registerForm(QStringLiteral("Copy_right"), [] { return std::make_unique<SplashWindow>(); });
}

}  // namespace shell
