// Registration of the mechanics topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::mechanics {

void registerMechanicsWindows(forms::FormRegistry& registry);

}  // namespace topics::mechanics
