// Registers the capacitance, inductance and impedance topic windows.
#include "topics/reactive/ReactiveWindows.h"

#include "topics/reactive/Capacitance.h"

#include <memory>

namespace topics::reactive {

void registerReactiveWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Capacitance"), [] { return std::make_unique<Capacitance>(); });
}

}  // namespace topics::reactive
