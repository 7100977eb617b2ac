// Registration of the number topic windows: roots, laws of arithmetic and number conversion.
#pragma once

#include "platform/forms/Form.h"

namespace topics::numbers {

void registerNumbersWindows(forms::FormRegistry& registry);

}  // namespace topics::numbers
