// Core test helpers that need nothing beyond the platform layer.
#pragma once

#include <QtTest>

namespace testsupport {

// Fixed seed and cleared counters: call at the start of every test that draws random values or counts skips.
void resetCore(uint32_t seed = 1);

}  // namespace testsupport
