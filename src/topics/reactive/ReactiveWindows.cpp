// Registers the capacitance, inductance and impedance topic windows.
#include "topics/reactive/ReactiveWindows.h"

#include "topics/reactive/Capacitance.h"
#include "topics/reactive/Capacitors.h"
#include "topics/reactive/Impedance.h"
#include "topics/reactive/Inductance.h"
#include "topics/reactive/Inductors.h"

#include <memory>

namespace topics::reactive {

void registerReactiveWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Capacitance"), [] { return std::make_unique<Capacitance>(); });
    registry.registerForm(QStringLiteral("Capacitors"), [] { return std::make_unique<Capacitors>(); });
    registry.registerForm(QStringLiteral("Impedance"), [] { return std::make_unique<Impedance>(); });
    registry.registerForm(QStringLiteral("Inductance"), [] { return std::make_unique<Inductance>(); });
    registry.registerForm(QStringLiteral("Inductors"), [] { return std::make_unique<Inductors>(); });
}

}  // namespace topics::reactive
