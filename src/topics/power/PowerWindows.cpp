// Registers the topic windows of this folder.
#include "topics/power/PowerWindows.h"

#include "platform/forms/Form.h"
#include "topics/power/ACpower.h"
#include "topics/power/SCR.h"

#include <memory>

namespace topics::power {

void registerPowerWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("ACpower"), [] { return std::make_unique<ACpower>(); });
    registry.registerForm(QStringLiteral("SCR"), [] { return std::make_unique<SCR>(); });
}

}  // namespace topics::power
