// Registers the topic windows of this folder.
#include "topics/mechanics/MechanicsWindows.h"

#include "platform/forms/Form.h"

#include <memory>

namespace topics::mechanics {

void registerMechanicsWindows(forms::FormRegistry& registry) {
    (void)registry;
}

}  // namespace topics::mechanics
