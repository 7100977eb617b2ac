// Registration of the algebra topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::algebra {

void registerAlgebraWindows(forms::FormRegistry& registry);

}  // namespace topics::algebra
