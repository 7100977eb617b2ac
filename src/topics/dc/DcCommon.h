// What the DC topic windows share beyond the topic kit: the value panel's layout and the offset and scale their
// pages draw with.
#pragma once

#include "topics/kit/Statements.h"
#include "topics/kit/TopicKit.h"

namespace topics::dc {

// The DC pages draw with the kit's statements and value entry.
using namespace topics::kit;

// The x offset and y scale every DC page draws with.
constexpr int kDcXOffset = 60;
constexpr float kDcYScale = 1.28f;

// Places the value buttons in one row with their labels under them and the triggers in the lower row from the
// right, as every DC window lays out its panel. Call from createOwnControls.
void layOutDcPanel(shell::TopicWindow& window);

}  // namespace topics::dc
