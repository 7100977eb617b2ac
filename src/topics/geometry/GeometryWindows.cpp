// Registers the topic windows of this folder.
#include "topics/geometry/GeometryWindows.h"

#include "platform/forms/Form.h"

#include <memory>

namespace topics::geometry {

void registerGeometryWindows(forms::FormRegistry& registry) {
    (void)registry;
}

}  // namespace topics::geometry
