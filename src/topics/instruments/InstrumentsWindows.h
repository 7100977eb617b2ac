// Registers the measuring and component-testing topic windows.
#pragma once

namespace forms {
class FormRegistry;
}

namespace topics::instruments {

void registerInstrumentsWindows(forms::FormRegistry& registry);

}  // namespace topics::instruments
