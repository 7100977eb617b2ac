// Registration of the statistics topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::statistics {

void registerStatisticsWindows(forms::FormRegistry& registry);

}  // namespace topics::statistics
