// Registers the tuned-circuit and filter topic windows.
#include "topics/filters/FiltersWindows.h"

#include "topics/filters/TunedCircuits.h"

#include <memory>

namespace topics::filters {

void registerFiltersWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("TunedCircuits"), [] { return std::make_unique<TunedCircuits>(); });
}

}  // namespace topics::filters
