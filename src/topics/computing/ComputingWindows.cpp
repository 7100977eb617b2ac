// Registers the topic windows of this folder.
#include "topics/computing/ComputingWindows.h"

#include "platform/forms/Form.h"
#include "topics/computing/ComputerHardware.h"
#include "topics/computing/ComputerProgramming.h"
#include "topics/computing/ComputerSystems.h"
#include "topics/computing/DataHandling.h"
#include "topics/computing/SystemDevelopment.h"

#include <memory>

namespace topics::computing {

// Registers a factory under a name for each of the five computing windows. Nothing is built here:
// a window's constructor runs when its factory is called, and the caller of the factory owns the
// result.
void registerComputingWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("ComputerHardware"), [] { return std::make_unique<ComputerHardware>(); });
    registry.registerForm(QStringLiteral("ComputerProgramming"),
                          [] { return std::make_unique<ComputerProgramming>(); });
    registry.registerForm(QStringLiteral("ComputerSystems"), [] { return std::make_unique<ComputerSystems>(); });
    // The same name stands in the settings that DataHandling's constructor passes on, so change
    // both together.
    registry.registerForm(QStringLiteral("DataHandling"), [] { return std::make_unique<DataHandling>(); });
    registry.registerForm(QStringLiteral("SystemDevelopment"), [] { return std::make_unique<SystemDevelopment>(); });
}

}  // namespace topics::computing
