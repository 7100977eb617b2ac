// Registers the topic windows of this folder.
#include "topics/statistics/StatisticsWindows.h"

#include "platform/forms/Form.h"

#include <memory>

namespace topics::statistics {

void registerStatisticsWindows(forms::FormRegistry& registry) {
    (void)registry;
}

}  // namespace topics::statistics
