// Registration of the signal-circuit topic windows.
#include "topics/signals/SignalsWindows.h"

#include "topics/signals/ComplexNumbers.h"
#include "topics/signals/DCpower.h"
#include "topics/signals/Attenuators.h"
#include "topics/signals/CircuitTheorems.h"
#include "topics/signals/Oscillators.h"

namespace topics::signalcircuits {

// Each line pairs a name with a factory that builds one window on the heap and hands it to its
// caller as a unique_ptr. No window is constructed by the lines themselves, and each run of a
// factory gives a separate window, owned by whoever ran it.
void registerSignalsWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Oscillators"), [] { return std::make_unique<Oscillators>(); });
    registry.registerForm(QStringLiteral("DCpower"), [] { return std::make_unique<DCpower>(); });
    registry.registerForm(QStringLiteral("ComplexNumbers"), [] { return std::make_unique<ComplexNumbers>(); });
    registry.registerForm(QStringLiteral("Attenuators"), [] { return std::make_unique<Attenuators>(); });
    registry.registerForm(QStringLiteral("CircuitTheorems"), [] { return std::make_unique<CircuitTheorems>(); });
}

}  // namespace topics::signalcircuits
