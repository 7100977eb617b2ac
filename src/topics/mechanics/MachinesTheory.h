// The theory notes of the Machines window, four paragraphs a page.
#pragma once

#include "topics/kit/TopicKit.h"

#include <span>

namespace topics::mechanics {

std::span<const kit::TheoryNotes> machinesTheory();

}  // namespace topics::mechanics
