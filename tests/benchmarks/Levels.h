#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// What is measured in each level. docs/performance.md explains the figures.
namespace Benchmarks {

/// A frame without drawing, while the pointer goes from one passenger to the next.
void Point(benchmark::State& state, const std::string& level);
/// The same while it carries a passenger from seat to seat.
void Drag(benchmark::State& state, const std::string& level);
/// A drawn frame at the busiest stop, and the most draw calls at any.
void Draw(benchmark::State& state, const std::string& level);
/// From the closed curtain to the level's first drawn frame, as the first level after the menu.
void Load(benchmark::State& state, const std::string& level);
/// The memory in use as one level after another is loaded and drawn.
void Memory(benchmark::State& state, const std::vector<std::string>& levels);

}  // namespace Benchmarks
