// What the DC topic windows share beyond the topic kit: the offset and scale their pages draw with.
#pragma once

#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/kit/TopicKit.h"
#include "topics/kit/WorkedFactors.h"

namespace topics::dc {

// The DC pages draw with the kit's statements and value entry.
using namespace topics::kit;

// The x offset and y scale every DC page draws with.
constexpr int kDcXOffset = 60;
constexpr double kDcYScale = 1.28;

}  // namespace topics::dc
