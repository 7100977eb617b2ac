// Registers the topic windows of this folder.
#include "topics/mechanics/MechanicsWindows.h"

#include "platform/forms/Form.h"
#include "topics/mechanics/Machines.h"
#include "topics/mechanics/MotionForce.h"
#include "topics/mechanics/Optics.h"

#include <memory>

namespace topics::mechanics {

void registerMechanicsWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("MotionForce"), [] { return std::make_unique<MotionForce>(); });
    registry.registerForm(QStringLiteral("Machines"), [] { return std::make_unique<Machines>(); });
    registry.registerForm(QStringLiteral("Optics"), [] { return std::make_unique<Optics>(); });
}

}  // namespace topics::mechanics
