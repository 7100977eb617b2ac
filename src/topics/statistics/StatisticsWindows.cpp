// Registers the topic windows of this folder.
#include "topics/statistics/StatisticsWindows.h"

#include "platform/forms/Form.h"
#include "topics/statistics/DataAnalysis.h"

#include <memory>

namespace topics::statistics {

void registerStatisticsWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("DataAnalysis"), [] { return std::make_unique<DataAnalysis>(); });
}

}  // namespace topics::statistics
