// Registers the topic windows of this folder.
#include "topics/instruments/InstrumentsWindows.h"

#include "platform/forms/Form.h"
#include "topics/instruments/AnalogueMeter.h"
#include "topics/instruments/ComponentTesting.h"

#include <memory>

namespace topics::instruments {

void registerInstrumentsWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("AnalogueMeter"), [] { return std::make_unique<AnalogueMeter>(); });
    registry.registerForm(QStringLiteral("ComponentTesting"), [] { return std::make_unique<ComponentTesting>(); });
}

}  // namespace topics::instruments
