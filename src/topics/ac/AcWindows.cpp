// Registers the AC topic windows.
#include "topics/ac/AcWindows.h"

#include "topics/ac/ACmeasurement.h"
#include "topics/ac/ACtheory.h"
#include "topics/ac/AcVoltsCurrent.h"

#include <memory>

namespace topics::ac {

void registerAcWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("ACmeasurement"), [] { return std::make_unique<ACmeasurement>(); });
    registry.registerForm(QStringLiteral("AcVoltsCurrent"), [] { return std::make_unique<AcVoltsCurrent>(); });
    registry.registerForm(QStringLiteral("ACtheory"), [] { return std::make_unique<ACtheory>(); });
}

}  // namespace topics::ac
