// Registration of the digital logic topic windows.
#pragma once

#include "platform/forms/Form.h"

namespace topics::digital {

// The logic gate, flip-flop, counter, register, combinational, interfacing, timer, Boolean and family windows.
void registerDigitalWindows(forms::FormRegistry& registry);

}  // namespace topics::digital
