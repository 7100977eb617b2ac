// Registers the topic windows of this folder.
#include "topics/computing/ComputingWindows.h"

#include "platform/forms/Form.h"

#include <memory>

namespace topics::computing {

void registerComputingWindows(forms::FormRegistry& registry) {
    (void)registry;
}

}  // namespace topics::computing
