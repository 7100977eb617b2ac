// The program's random source and the scripted one.
#include "assessment/RandomSource.h"

#include "platform/vb/Vb.h"

namespace assessment {

double ProgramRandom::next() {
    return vb::Rnd();
}

void ProgramRandom::stir() {
    vb::RandomizeFromClock();
}

double ScriptedRandom::next() {
    ++drawn_;
    if (numbers_.empty()) return 0;
    const double r = numbers_[at_];
    at_ = (at_ + 1) % numbers_.size();
    return r;
}

}  // namespace assessment
