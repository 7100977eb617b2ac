// Registers the topic windows of this folder.
#include "topics/transistors/TransistorsWindows.h"

#include "platform/forms/Form.h"

#include <memory>

namespace topics::transistors {

void registerTransistorsWindows([[maybe_unused]] forms::FormRegistry& registry) {
}

}  // namespace topics::transistors
