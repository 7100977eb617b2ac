// Registers the power-supply and voltage-regulation topic windows.
#pragma once

namespace forms {
class FormRegistry;
}

namespace topics::supplies {

void registerSuppliesWindows(forms::FormRegistry& registry);

}  // namespace topics::supplies
