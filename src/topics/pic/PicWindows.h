// Registers the pIC microcontroller topic windows.
#pragma once

namespace forms {
class FormRegistry;
}

namespace topics::pic {

void registerPicWindows(forms::FormRegistry& registry);

}  // namespace topics::pic
