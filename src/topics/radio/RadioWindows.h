// Registers the radio and communication topic windows.
#pragma once

namespace forms {
class FormRegistry;
}

namespace topics::radio {

void registerRadioWindows(forms::FormRegistry& registry);

}  // namespace topics::radio
