// Registers the AC topic windows.
#include "topics/ac/AcWindows.h"

#include "topics/ac/ACmeasurement.h"
#include "topics/ac/ACtheory.h"
#include "topics/ac/AcVoltsCurrent.h"
#include "topics/ac/RCLparallel.h"
#include "topics/ac/RCLseries.h"

#include <memory>

namespace topics::ac {

void registerAcWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("ACmeasurement"), [] { return std::make_unique<ACmeasurement>(); });
    registry.registerForm(QStringLiteral("AcVoltsCurrent"), [] { return std::make_unique<AcVoltsCurrent>(); });
    registry.registerForm(QStringLiteral("ACtheory"), [] { return std::make_unique<ACtheory>(); });
    registry.registerForm(QStringLiteral("RCLseries"), [] { return std::make_unique<RCLseries>(); });
    registry.registerForm(QStringLiteral("RCLparallel"), [] { return std::make_unique<RCLparallel>(); });
}

}  // namespace topics::ac
