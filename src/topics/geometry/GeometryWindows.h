// Registration of the geometry topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::geometry {

void registerGeometryWindows(forms::FormRegistry& registry);

}  // namespace topics::geometry
