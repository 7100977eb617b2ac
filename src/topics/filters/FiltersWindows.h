// Registration of the tuned-circuit and filter topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::filters {

void registerFiltersWindows(forms::FormRegistry& registry);

}  // namespace topics::filters
