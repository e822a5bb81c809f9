#pragma once

#include <cstddef>
#include <cstdint>

/// The application's one random generator. The same seed gives the same draws on every machine.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// From 0 to 1.
float Value();
/// From `min` to `max`.
float Range(float min, float max);
/// From `min` up to, but not including, `max`; `min` when that range is empty.
int Range(int min, int max);

/// One element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(list.size())))];
}

}  // namespace Engine::Random
