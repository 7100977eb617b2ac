// Registers this group of DC topic windows.
#include "topics/dc/DcWindows.h"

namespace topics::dc {

void registerDcBasicsWindows(forms::FormRegistry& registry) {}

}  // namespace topics::dc
