// Core test helpers.
#include "support/TestCore.h"

#include "platform/vb/Vb.h"

namespace testsupport {

void resetCore(uint32_t seed) {
    vb::Randomize(seed);
    vb::resetSkippedCount();
}

}  // namespace testsupport
