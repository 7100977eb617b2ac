// Registers the AC power, thyristor, power-supply, semiconductor and three-phase topic windows.
#pragma once

namespace forms {
class FormRegistry;
}

namespace topics::power {

void registerPowerWindows(forms::FormRegistry& registry);

}  // namespace topics::power
