// Registration of the graphs topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::graphs {

void registerGraphsWindows(forms::FormRegistry& registry);

}  // namespace topics::graphs
