// Registers the topic windows of this folder.
#include "topics/graphs/GraphsWindows.h"

#include "platform/forms/Form.h"
#include "topics/graphs/CurvesAngleConversion.h"

#include <memory>

namespace topics::graphs {

void registerGraphsWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("CurvesAngleConversion"),
                          [] { return std::make_unique<CurvesAngleConversion>(); });
}

}  // namespace topics::graphs
