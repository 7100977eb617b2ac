// Registers the topic windows of this folder.
#include "topics/radio/RadioWindows.h"

#include "platform/forms/Form.h"

#include <memory>

namespace topics::radio {

void registerRadioWindows([[maybe_unused]] forms::FormRegistry& registry) {
}

}  // namespace topics::radio
