// Registers the topic windows of this folder.
#include "topics/instruments/InstrumentsWindows.h"

#include "platform/forms/Form.h"
#include "topics/instruments/Wheatstone.h"

#include <memory>

namespace topics::instruments {

void registerInstrumentsWindows([[maybe_unused]] forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Wheatstone"), [] { return std::make_unique<Wheatstone>(); });
}

}  // namespace topics::instruments
