// Registers the data-structure, data-file and binary-arithmetic topic windows.
#pragma once

namespace forms {
class FormRegistry;
}

namespace topics::datastructures {

void registerDatastructuresWindows(forms::FormRegistry& registry);

}  // namespace topics::datastructures
