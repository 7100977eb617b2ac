// Registers the microprocessor topic windows.
#include "topics/micro/MicroWindows.h"

namespace topics::micro {

void registerMicroWindows(forms::FormRegistry& registry) {}

}  // namespace topics::micro
