// Registers the tuned-circuit and filter topic windows.
#include "topics/filters/FiltersWindows.h"

#include "topics/filters/ActiveFilters.h"
#include "topics/filters/PassiveFilters.h"
#include "topics/filters/TunedCircuits.h"

#include <memory>

namespace topics::filters {

void registerFiltersWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("TunedCircuits"), [] { return std::make_unique<TunedCircuits>(); });
    registry.registerForm(QStringLiteral("PassiveFilters"), [] { return std::make_unique<PassiveFilters>(); });
    registry.registerForm(QStringLiteral("ActiveFilters"), [] { return std::make_unique<ActiveFilters>(); });
}

}  // namespace topics::filters
