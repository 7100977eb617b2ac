// Registers the topic windows of this folder.
#include "topics/supplies/SuppliesWindows.h"

#include "platform/forms/Form.h"
#include "topics/supplies/AtomicStructures.h"
#include "topics/supplies/DiodeApplications.h"
#include "topics/supplies/DiodeTheory.h"
#include "topics/supplies/PowerSupply.h"
#include "topics/supplies/VoltageRegulation.h"

#include <memory>

namespace topics::supplies {

void registerSuppliesWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("PowerSupply"), [] { return std::make_unique<PowerSupply>(); });
    registry.registerForm(QStringLiteral("VoltageRegulation"), [] { return std::make_unique<VoltageRegulation>(); });
    registry.registerForm(QStringLiteral("AtomicStructures"), [] { return std::make_unique<AtomicStructures>(); });
    registry.registerForm(QStringLiteral("DiodeTheory"), [] { return std::make_unique<DiodeTheory>(); });
    registry.registerForm(QStringLiteral("DiodeApplications"), [] { return std::make_unique<DiodeApplications>(); });
}

}  // namespace topics::supplies
