// Registration of the signal-circuit topic windows.
#include "topics/signals/SignalsWindows.h"

#include "topics/signals/Oscillators.h"

namespace topics::signalcircuits {

void registerSignalsWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Oscillators"), [] { return std::make_unique<Oscillators>(); });
}

}  // namespace topics::signalcircuits
