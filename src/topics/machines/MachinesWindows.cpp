// Registers the topic windows of this folder.
#include "topics/machines/MachinesWindows.h"

#include "platform/forms/Form.h"
#include "topics/machines/ThreePhase.h"
#include "topics/machines/Transformers.h"
#include "topics/machines/ElectroMagnetism.h"
#include "topics/machines/ElectricalMachines.h"
#include "topics/machines/ElectricalTariff.h"

#include <memory>

namespace topics::machines {

void registerMachinesWindows([[maybe_unused]] forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("ThreePhase"), [] { return std::make_unique<ThreePhase>(); });
    registry.registerForm(QStringLiteral("Transformers"), [] { return std::make_unique<Transformers>(); });
    registry.registerForm(QStringLiteral("ElectroMagnetism"), [] { return std::make_unique<ElectroMagnetism>(); });
    registry.registerForm(QStringLiteral("ElectricalMachines"), [] { return std::make_unique<ElectricalMachines>(); });
    registry.registerForm(QStringLiteral("ElectricalTariff"), [] { return std::make_unique<ElectricalTariff>(); });
}

}  // namespace topics::machines
