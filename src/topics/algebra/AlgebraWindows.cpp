// Registers the topic windows of this folder.
#include "topics/algebra/AlgebraWindows.h"

#include "platform/forms/Form.h"

#include <memory>

namespace topics::algebra {

void registerAlgebraWindows(forms::FormRegistry& registry) {
    (void)registry;
}

}  // namespace topics::algebra
