// Registers the topic windows of this folder.
#include "topics/supplies/SuppliesWindows.h"

#include "platform/forms/Form.h"
#include "topics/supplies/PowerSupply.h"
#include "topics/supplies/VoltageRegulation.h"

#include <memory>

namespace topics::supplies {

void registerSuppliesWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("PowerSupply"), [] { return std::make_unique<PowerSupply>(); });
    registry.registerForm(QStringLiteral("VoltageRegulation"), [] { return std::make_unique<VoltageRegulation>(); });
}

}  // namespace topics::supplies
