// Registers the topic windows of this folder.
#include "topics/opamps/OpampsWindows.h"

#include "platform/forms/Form.h"

#include <memory>

namespace topics::opamps {

void registerOpampsWindows([[maybe_unused]] forms::FormRegistry& registry) {
}

}  // namespace topics::opamps
