// Registers the topic windows of this folder.
#include "topics/measures/MeasuresWindows.h"

#include "platform/forms/Form.h"
#include "topics/measures/AreaOccupied.h"
#include "topics/measures/CompoundMeasures.h"
#include "topics/measures/Geometry.h"
#include "topics/measures/SurfaceAreaSymmetry.h"
#include "topics/measures/Volume.h"

#include <memory>

namespace topics::measures {

void registerMeasuresWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("AreaOccupied"), [] { return std::make_unique<AreaOccupied>(); });
    registry.registerForm(QStringLiteral("Volume"), [] { return std::make_unique<Volume>(); });
    registry.registerForm(QStringLiteral("CompoundMeasures"), [] { return std::make_unique<CompoundMeasures>(); });
    registry.registerForm(QStringLiteral("SurfaceAreaSymmetry"),
                          [] { return std::make_unique<SurfaceAreaSymmetry>(); });
    registry.registerForm(QStringLiteral("Geometry"), [] { return std::make_unique<Geometry>(); });
}

}  // namespace topics::measures
