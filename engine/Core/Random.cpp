#include "engine/Core/Random.h"

#include <random>

#include "engine/Core/Global.h"

namespace Engine::Random {
namespace {

struct Generator {
    std::mt19937_64 bits;
};

// The standard distributions differ between libraries, so the draws are shaped here.
std::uint64_t Draw() {
    return Global<Generator>().bits();
}

}  // namespace

void Seed(std::uint64_t seed) {
    Global<Generator>().bits.seed(seed);
}

float Value() {
    constexpr std::uint64_t Steps = 1U << 24U;
    return static_cast<float>(Draw() % Steps) / Steps;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int max) {
    return max > min ? min + static_cast<int>(Draw() % static_cast<std::uint64_t>(max - min)) : min;
}

}  // namespace Engine::Random
