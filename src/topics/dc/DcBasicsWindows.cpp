// Registers the current-flow, basic-electronics, switch, variable-voltage and colour-code windows.
#include "topics/dc/BasicElectronics.h"
#include "topics/dc/Conductor.h"
#include "topics/dc/DcWindows.h"
#include "topics/dc/ResistorValueTest.h"
#include "topics/dc/SwitchTypes.h"
#include "topics/dc/VariableVoltages.h"

namespace topics::dc {

void registerDcBasicsWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Conductor"), [] { return std::make_unique<Conductor>(); });
    registry.registerForm(QStringLiteral("BasicElectronics"), [] { return std::make_unique<BasicElectronics>(); });
    registry.registerForm(QStringLiteral("ResistorValueTest"), [] { return std::make_unique<ResistorValueTest>(); });
    registry.registerForm(QStringLiteral("SwitchTypes"), [] { return std::make_unique<SwitchTypes>(); });
    registry.registerForm(QStringLiteral("VariableVoltages"), [] { return std::make_unique<VariableVoltages>(); });
}

}  // namespace topics::dc
