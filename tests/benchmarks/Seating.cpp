#include <array>

#include <benchmark/benchmark.h>

#include "game/Events/Variables.h"
#include "tests/Fixtures/SeatMap.h"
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

/// Picks a passenger out of a full venue of this many seats and puts it back.
void LiftAndDrop(benchmark::State& state) {
    Testing::GameApp app;
    Engine::GetAsset<Events::FloatVariable>("variables/complain-chance").SetValue(0);
    const int rows = static_cast<int>(state.range(0)) / Columns;
    const Testing::SeatMap venue(app, FullVenue(rows));
    // Among the last to board, so that no search through the venue finds it early, and with the same neighbours
    // in both venues, since the pattern repeats every five rows.
    Seat& seat = venue.At(rows - 2 - (rows - 4) % 5, Columns / 2);
    People::MovableEntity& passenger = *seat.GetEntity();

    const std::size_t allocationsBefore = Benchmarks::AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        passenger.LeaveSeat();
        seat.FillSeat(passenger);
    }
    state.counters["allocations"] = {static_cast<double>(Benchmarks::AllocationCount() - allocationsBefore),
                                     benchmark::Counter::kAvgIterations};
}

BENCHMARK(LiftAndDrop)->Arg(48)->Arg(480)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
