// Registration of the capacitance, inductance and impedance topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::reactive {

void registerReactiveWindows(forms::FormRegistry& registry);

}  // namespace topics::reactive
