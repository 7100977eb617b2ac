// Registers the operational-amplifier topic windows.
#pragma once

namespace forms {
class FormRegistry;
}

namespace topics::opamps {

void registerOpampsWindows(forms::FormRegistry& registry);

}  // namespace topics::opamps
