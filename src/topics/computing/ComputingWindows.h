// Registration of the computing topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::computing {

void registerComputingWindows(forms::FormRegistry& registry);

}  // namespace topics::computing
