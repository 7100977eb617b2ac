// Registration of the AC topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::ac {

// AC measurements, AC voltage and current, AC theory.
void registerAcWindows(forms::FormRegistry& registry);

}  // namespace topics::ac
