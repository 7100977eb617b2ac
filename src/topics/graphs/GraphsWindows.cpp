// Registers the topic windows of this folder.
#include "topics/graphs/GraphsWindows.h"

#include "platform/forms/Form.h"

#include <memory>

namespace topics::graphs {

void registerGraphsWindows(forms::FormRegistry& registry) {
    (void)registry;
}

}  // namespace topics::graphs
