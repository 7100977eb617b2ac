// Registers the topic windows of this folder.
#include "topics/instruments/InstrumentsWindows.h"

#include "platform/forms/Form.h"

#include <memory>

namespace topics::instruments {

void registerInstrumentsWindows([[maybe_unused]] forms::FormRegistry& registry) {
}

}  // namespace topics::instruments
