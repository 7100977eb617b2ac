// Registers the topic windows of this folder.
#include "topics/geometry/GeometryWindows.h"

#include "platform/forms/Form.h"
#include "topics/geometry/TriangleRatios.h"

#include <memory>

namespace topics::geometry {

void registerGeometryWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("TriangleRatios"), [] { return std::make_unique<TriangleRatios>(); });
}

}  // namespace topics::geometry
