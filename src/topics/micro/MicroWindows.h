// Registration of the microprocessor instruction-set and addressing-mode topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::micro {

void registerMicroWindows(forms::FormRegistry& registry);

}  // namespace topics::micro
