#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace Playtest {

/// A player's own luck, which goes on across restarts of the game and leaves the game's generator alone.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _generator(seed) {}

    /// From `min` up to, but not including, `max`.
    int Range(int min, int max) { return min + static_cast<int>(_generator() % static_cast<unsigned>(max - min)); }
    float Range(float min, float max) { return min + (max - min) * static_cast<float>(Range(0, Steps + 1)) / Steps; }
    bool OneIn(int count) { return Range(0, count) == 0; }

    /// One element of a list that is not empty.
    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

private:
    static constexpr int Steps = 10'000;

    std::mt19937 _generator;
};

}  // namespace Playtest
