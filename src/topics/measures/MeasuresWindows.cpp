// Registers the topic windows of this folder.
#include "topics/measures/MeasuresWindows.h"

#include "platform/forms/Form.h"

#include <memory>

namespace topics::measures {

void registerMeasuresWindows(forms::FormRegistry& registry) {
    (void)registry;
}

}  // namespace topics::measures
