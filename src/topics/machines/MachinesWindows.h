// Registers the three-phase, transformer, magnetism and electrical-machine topic windows.
#pragma once

namespace forms {
class FormRegistry;
}

namespace topics::machines {

void registerMachinesWindows(forms::FormRegistry& registry);

}  // namespace topics::machines
