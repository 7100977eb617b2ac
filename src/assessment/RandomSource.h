// The random source the questions draw from: the program's one seedable generator, or a scripted one in tests.
#pragma once

#include <cstddef>
#include <vector>

namespace assessment {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next number, 0 <= r < 1.
    virtual double next() = 0;
    // Mixes the time of day in before a draw; never restarts the sequence.
    virtual void stir() = 0;
};

// The program's generator (Rnd, and Randomize for the stirring).
class ProgramRandom final : public RandomSource {
public:
    double next() override;
    void stir() override;
};

// Gives its numbers in order and then starts over; stirring does nothing. An empty script gives 0.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> numbers) : numbers_(std::move(numbers)) {}
    double next() override;
    void stir() override {}
    int drawn() const { return drawn_; }

private:
    std::vector<double> numbers_;
    size_t at_ = 0;
    int drawn_ = 0;
};

}  // namespace assessment
