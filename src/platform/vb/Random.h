// How the program's one generator is reseeded: from the clock, or along a fixed sequence for reproducible runs.
#pragma once

#include <cstdint>

namespace vb {

// RandomizeFromClock (declared with Rnd) mixes the clock into the generator's state rather than replacing it, so
// two reseeds within one clock tick still give different draws.

// Seeds the generator and puts a counter in the clock's place, so the whole sequence, clock reseeds included,
// repeats from run to run (pagedump's --seed, the test fixture).
void fixRandomSequence(uint32_t seed);

}  // namespace vb
