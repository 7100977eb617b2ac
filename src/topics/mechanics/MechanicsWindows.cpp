// Registers the topic windows of this folder.
#include "topics/mechanics/MechanicsWindows.h"

#include "platform/forms/Form.h"
#include "topics/mechanics/MotionForce.h"

#include <memory>

namespace topics::mechanics {

void registerMechanicsWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("MotionForce"), [] { return std::make_unique<MotionForce>(); });
}

}  // namespace topics::mechanics
