// Registers the capacitance, inductance and impedance topic windows.
#include "topics/reactive/ReactiveWindows.h"

#include "topics/reactive/Capacitance.h"
#include "topics/reactive/Capacitors.h"
#include "topics/reactive/Impedance.h"

#include <memory>

namespace topics::reactive {

void registerReactiveWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Capacitance"), [] { return std::make_unique<Capacitance>(); });
    registry.registerForm(QStringLiteral("Capacitors"), [] { return std::make_unique<Capacitors>(); });
    registry.registerForm(QStringLiteral("Impedance"), [] { return std::make_unique<Impedance>(); });
}

}  // namespace topics::reactive
