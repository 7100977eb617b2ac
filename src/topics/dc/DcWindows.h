// Registration of the DC circuit topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::dc {

// Ohm's law, simple circuits, dividers, series and parallel resistors.
void registerDcCircuitWindows(forms::FormRegistry& registry);
// Current flow, basic electronics, switches, variable voltages and the colour-code test.
void registerDcBasicsWindows(forms::FormRegistry& registry);

}  // namespace topics::dc
