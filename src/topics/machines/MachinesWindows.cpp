// Registers the topic windows of this folder.
#include "topics/machines/MachinesWindows.h"

#include "platform/forms/Form.h"

#include <memory>

namespace topics::machines {

void registerMachinesWindows([[maybe_unused]] forms::FormRegistry& registry) {
}

}  // namespace topics::machines
