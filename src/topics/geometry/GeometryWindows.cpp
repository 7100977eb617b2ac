// Registers the topic windows of this folder.
#include "topics/geometry/GeometryWindows.h"

#include "platform/forms/Form.h"
#include "topics/geometry/AnglesParallel.h"

#include <memory>

namespace topics::geometry {

void registerGeometryWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("AnglesParallel"), [] { return std::make_unique<AnglesParallel>(); });
}

}  // namespace topics::geometry
