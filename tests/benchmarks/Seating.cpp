#include <array>

#include <benchmark/benchmark.h>

#include "tests/Fixtures/SeatMap.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/benchmarks/Allocations.h"

namespace {

constexpr int Columns = 8;

/// Three traits each, most of which scan two rings and find nothing, which is their slowest outcome.
std::string FullVenue(int rows) {
    const std::array passengers{"no-smells,no-talking,no-kids", "sleep,no-cologne,window",
                                "no-music,company,avoid-boss", "no-smoke,see-screen,no-phones",
                                "chat,sunburn,no-smells"};
    std::string map;
    for (int seat = 0; seat < rows * Columns; ++seat) {
        map += passengers[static_cast<std::size_t>(seat) % passengers.size()];
        map += (seat + 1) % Columns == 0 ? " / " : " ";
    }
    return map;
}

/// Times one thing done to one seat of a full venue with as many seats as the benchmark's argument.
template <class Action>
void Measure(benchmark::State& state, Action action) {
    Testing::GameApp app;
    Testing::Number("complain-chance").SetValue(0);
    const int rows = static_cast<int>(state.range(0)) / Columns;
    const Testing::SeatMap venue(app, FullVenue(rows));
    // Among the last to board, so that no search through the venue finds it early, and with the same neighbours
    // in every venue, since the pattern repeats every five rows.
    Seat& seat = venue.At(rows - 2 - (rows - 4) % 5, Columns / 2);

    action(seat);
    const std::size_t before = Benchmarks::AllocationCount();
    for ([[maybe_unused]] auto iteration : state) action(seat);
    const auto allocations = static_cast<double>(Benchmarks::AllocationCount() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

void LiftAndDrop(benchmark::State& state) {
    Measure(state, [](Seat& seat) { Testing::SeatMap::Move(*seat.GetEntity(), seat); });
}

void Rescore(benchmark::State& state) {
    Measure(state, [](Seat& seat) { seat.UpdateNeighbours(); });
}

BENCHMARK(LiftAndDrop)->Arg(48)->Arg(480)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Rescore)->Arg(48)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
