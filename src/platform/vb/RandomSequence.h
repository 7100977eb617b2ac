// Fixing the sequence of the program's one random generator, for tests and dumps that must repeat exactly.
#pragma once

#include <cstdint>

namespace vb {

// Seeds the generator and keeps the clock out from then on. RandomizeFromClock, the program's "Randomize", mixes
// the clock into the generator's state without restarting its sequence (two calls within one clock tick still
// give different draws), and mixes nothing in once the sequence is fixed.
void fixRandomSequence(uint32_t seed);

}  // namespace vb
