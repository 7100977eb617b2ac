// Registration of the measures topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::measures {

void registerMeasuresWindows(forms::FormRegistry& registry);

}  // namespace topics::measures
