// Registers the topic windows of this folder.
#include "topics/computing/ComputingWindows.h"

#include "platform/forms/Form.h"
#include "topics/computing/ComputerHardware.h"

#include <memory>

namespace topics::computing {

void registerComputingWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("ComputerHardware"), [] { return std::make_unique<ComputerHardware>(); });
}

}  // namespace topics::computing
