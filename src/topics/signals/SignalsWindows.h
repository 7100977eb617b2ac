// Registration of the signal-circuit topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::signalcircuits {

void registerSignalsWindows(forms::FormRegistry& registry);

}  // namespace topics::signalcircuits
