// Registers the bipolar and field-effect transistor topic windows.
#pragma once

namespace forms {
class FormRegistry;
}

namespace topics::transistors {

void registerTransistorsWindows(forms::FormRegistry& registry);

}  // namespace topics::transistors
